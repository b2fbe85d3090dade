// The bench's shared ground: the bare engines (the C APIs doing the same statements as our layer),
// the generated shop of a real size (20,000 items, 2,000 customers, a year of sales and of purchases)
// built once per engine and size, the measuring of ours beside the bare side in turns, and the list
// of figures. A file of figures adds its own with DAFTAR_BENCH; main registers them all.
#pragma once

#include "platform/db/Koneksi.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wpbench {

using namespace wp;

using Teks = std::vector<std::string>;
using Hasil = std::vector<Teks>;

// The generated year ends the day before this one.
inline const QDate kHariBench(2024, 6, 1);

// ---- the bare engines ----------------------------------------------------------------------------
// Thin wrappers over the C APIs: every statement prepared, bound as text, stepped and finalised,
// every column copied out, as our layer does for each call.
class Bare {
public:
    virtual ~Bare() = default;
    virtual void jalankan(const std::string& sql, const Teks& param, Hasil* hasil) = 0;
    // The same, on a statement prepared once and kept: what a statement cache would give.
    virtual void jalankanSiap(const std::string& sql, const Teks& param, Hasil* hasil) = 0;
    // The same, the rows taken as the server sends them (on the file, as jalankan): the server's
    // streamed read (a prepared statement fetched unbuffered, as mysql_use_result reads a query).
    virtual void jalankanAlir(const std::string& sql, const Teks& param, Hasil* hasil)
    {
        jalankan(sql, param, hasil);
    }
    virtual std::string kunci() const = 0;
    virtual std::string mulai() const = 0;
};

// ---- the generated shop --------------------------------------------------------------------------

QString kodeBarang(int i);    // BRG00001
QString kodePelanggan(int i); // PLG0000001

// Multi-row inserts in one transaction, as many rows per statement as the engine's limits allow.
class Sisip {
public:
    Sisip(db::Koneksi& k, const QString& tabel, const QStringList& kolom);
    ~Sisip() noexcept(false) { kirim(); }
    void tambah(const QVariantList& baris);
    void kirim();

private:
    db::Koneksi& k_;
    int kolom_;
    int perPernyataan_;
    QString awal_, satu_;
    QVariantList nilai_;
    int baris_ = 0;
};

struct Barang {
    QString kode, nama, satuan;
    double beli, jual;
};

struct Toko {
    QString jenis;
    int jumlahBarang = 0;
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    db::ParameterMariaDb param;
    db::KoneksiPtr k;
    std::unique_ptr<Bare> bare;
    std::vector<Barang> barang;
    int jumlahPelanggan = 0;
    ~Toko();
};

QString socketMariaDb();

// One shop per engine ("sqlite", "mariadb") and size, built at the first figure that needs it and
// kept for the run; 20,000 items or more come with the year of sales and purchases.
Toko& toko(const QString& jenis, int jumlahBarang);

// The program's shared connection pointed at a shop for one figure's windows; at the end it is a closed
// connection again (never null: the next figure's windows open on it before they are pointed).
class KoneksiProgram {
public:
    explicit KoneksiProgram(const Toko& t);
    ~KoneksiProgram();
    KoneksiProgram(const KoneksiProgram&) = delete;
    KoneksiProgram& operator=(const KoneksiProgram&) = delete;
};

// The year of ratings the rating figures read: one row per sale line, as the sale posting writes them.
// Rebuilt whenever the table no longer holds exactly that (an earlier figure's postings wrote some).
void siapkanRating(Toko& t);

// Removes what a writing figure posted on the bench's day (kHariBench), so that the figures after it
// read the generated year only. The items' stock and costs the postings changed stay.
void hapusHariBench(Toko& t);

// On the file, the WAL copied into the database and emptied, as the program's idle timer leaves a
// shop between sales: a figure that wrote or removed many rows leaves no long WAL for the next
// figure's reads to look through (a read checks the WAL's index for every page). Nothing on the server.
void rapikanWal(Toko& t);

// n item codes drawn with a fixed seed.
std::vector<QString> kodeAcak(const Toko& t, int n);

// A bare engine on another database of the run: a SQLite file by its path, or a database of the
// bench's server by its name.
std::unique_ptr<Bare> bareDi(const QString& jenis, const QString& pathAtauDatabase);

std::string s(const QString& q);

// Our bound values as the bare side's texts (a date as the stored "yyyy-MM-dd 00:00:00").
Teks teksParam(const QVariantList& param);

// One run of a floor program (bare-posting, bare-posting-toko) with its arguments (each quoted): the
// mean of its postings (ms, checkpoints included) and, where it prints them, the WAL frames a
// posting commits; zeros when it cannot run.
struct HasilLantai {
    double ms = 0, frame = 0;
};
HasilLantai jalankanLantai(const QString& program, const QStringList& argumen);

// ---- measuring ours beside the bare engine ------------------------------------------------------
// Both sides run in the same benchmark iteration, one after the other and in turns, so that the load
// of a shared machine falls on both alike; each side's time is a counter ("kami_us", "bare_us").

struct Langkah {
    const char* nama;
    std::function<void()> kerja;
    int kali = 1; // repeats within one timing, for steps shorter than the clock's own cost
};

void bergantian(benchmark::State& st, const std::vector<Langkah>& langkah);

// Registers one figure (microseconds, real time).
void daftar(const std::string& nama, std::function<void(benchmark::State&)> f);

// A file of figures registers its figures for the engines of the run through one of these.
using PendaftarBench = void (*)(const std::vector<QString>& jenis);
bool tambahPendaftar(PendaftarBench p);
const std::vector<PendaftarBench>& semuaPendaftar();

} // namespace wpbench

// In a file of figures, at namespace scope: DAFTAR_BENCH(daftarStok) with
// void daftarStok(const std::vector<QString>& jenis) defined above it.
#define DAFTAR_BENCH(fungsi)                                                                                 \
    [[maybe_unused]] static const bool terdaftar_##fungsi = ::wpbench::tambahPendaftar(&fungsi)
