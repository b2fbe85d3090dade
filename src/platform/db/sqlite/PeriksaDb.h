// A database file that did not come from this program's own writing (a backup to restore, a file
// picked in the location window, the file a start died opening) is checked in the reading process,
// apart from the shop's own: the engine under us is an old one that a crafted schema row, a crafted
// -wal or planner statistics can crash. The child opens the file as the shop's engine would, with its
// -wal and -journal, through a layer that keeps every write in memory (VfsSalinan.h), tries the keys
// it was given on its standard input, runs the engine's integrity check, lists the schema and the
// planner statistics, and reports the state of the files it read (KeadaanDb). The parent takes only
// that verdict, decoded within bounds; the shop's engine then opens the file only in that state. A
// child that crashes, hits a limit or is killed is a damaged file.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/system/Terpisah.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

namespace wp::db {

// One row of the file's schema as the engine lists it.
struct ObjekSkema {
    QString jenis;  // table, index, view, trigger
    QString nama;
    QString tabel;  // the table an index or trigger belongs to
    QString sql;    // empty for the engine's own autoindexes
};

// One row of sqlite_stat1.
struct BarisStatistik {
    QString tabel;
    QString indeks;  // empty with indeksNull for a table's own row
    QString stat;
    bool indeksNull = false;
    bool bukanTeks = false;  // a field of another type than the engine's ANALYZE writes
    bool operator==(const BarisStatistik&) const = default;
};

// What the child wrote, decoded.
struct VonisDb {
    enum class Hasil {
        Dibaca,        // a key (or none) opened it: kunciKe, temuan, skema and statistik hold what the engine found
        KunciLain,     // no key given opens it: another key, damage to page 1, or no database at all
        TidakTerbuka,  // the engine refused to open or read it (alasan)
        Berubah,       // a file changed while it was read
        TakTerbaca,    // a file beside it (the -wal, the -journal) exists but cannot be read (alasan)
    };
    Hasil hasil = Hasil::TidakTerbuka;
    int kunciKe = -1;        // the index of the key that opened it
    QStringList temuan;      // the integrity check's lines ("ok" alone for a sound file)
    std::vector<ObjekSkema> skema;
    std::vector<BarisStatistik> statistik;
    QString alasan;          // the engine's own words, for the log
    KeadaanDb keadaan;       // the files as the child found them before it read them
};

// Bounds the parent holds the child's output to.
inline constexpr qint64 kRekamanVonisMaks = 1 << 20;         // bytes of one record
inline constexpr int kBarisPeriksaMaks = 200;                // integrity check lines
inline constexpr int kBarisSkemaMaks = 20000;                // schema rows
inline constexpr int kBarisStatistikMaks = 20000;            // rows of sqlite_stat1
inline constexpr qint64 kVonisMaks = 64LL << 20;             // bytes in all
// Bounds of what the child takes on its standard input.
inline constexpr int kKunciMaks = 8;
inline constexpr qint64 kMasukanKunciMaks = 64 << 10;

// The child's side, for wirapasar-pembaca: argumen is PATH [cepat]; the keys come on standard input
// (kodekanKunci). Writes the verdict on standard output; returns the exit status.
int tugasPeriksaDb(const QStringList& argumen);

// The keys as the child reads them: each a 4-byte little-endian length and its UTF-8 bytes.
QByteArray kodekanKunci(const QStringList& kunci);

// The verdict's records, as the child writes them and the parent decodes them. nullopt for anything
// that breaks a bound or the form: the parent then takes the file as damaged.
std::optional<VonisDb> bacaVonis(const QByteArray& data);
QByteArray tulisVonis(const VonisDb& v);

struct HasilPeriksaDb {
    enum class Status {
        Baik,           // opened with kunciKe; the check found nothing wrong
        Rusak,          // the check found damage, or the child crashed, hit a limit or wrote nonsense
        KunciLain,      // no key opened it
        Dibatalkan,     // the cancel flag was set
        TidakBisaDiperiksa,  // the reading process is missing or could not start
        Berubah,        // the file or its -wal changed while being checked
        TakTerbaca,     // its -wal or -journal cannot be read (rincian names it)
    };
    Status status = Status::TidakBisaDiperiksa;
    VonisDb vonis;
    QString rincian;  // for the log: how the child ended, what the engine said
    bool baik() const { return status == Status::Baik; }
};

// The limits the check runs under.
struct BatasPeriksaDb : sys::BatasTerpisah {
    BatasPeriksaDb()
    {
        memori = 768LL << 20;
        detikCpu = 600;
        batasWaktuMs = 15 * 60 * 1000;
        keluaranMaks = kVonisMaks;  // the most a verdict decodes
    }
};

// Checks path in the reading process with each key in turn (at most kKunciMaks; an empty key opens a
// plain file). cepat runs the quick check instead of the full one. Blocks: run it from a thread when
// a window must stay live; batal is looked at about every 50 ms.
HasilPeriksaDb periksaDbTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                 const std::atomic_bool* batal = nullptr, const BatasPeriksaDb& batas = {});

}  // namespace wp::db
