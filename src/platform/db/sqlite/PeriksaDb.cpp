// The check of a database file apart: the child's reading of the file, the verdict's records and
// their bounded decoding, and the parent's run of the child.
#include "platform/db/sqlite/PeriksaDb.h"

#include "platform/db/sqlite/VfsSalinan.h"
#include "platform/system/Terpisah.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::db {

namespace {

// The records: a tag byte, a 4-byte little-endian length, the payload.
constexpr char kTagAwal = 'V';     // the form's name, first
// The payload is 99 bytes: main file, -wal, -journal, in that order.
constexpr char kTagKeadaan = 'I';  // the files' state, second: three times flag, dev, ino, size, mtime
constexpr char kTagKunci = 'K';    // the index of the key that opened the file (4 bytes)
// N, T, L and B each stand where K would: a verdict carries exactly one of these five, and after
// one of these four only the end record may follow.
constexpr char kTagKunciLain = 'N';  // no key opened it; the engine's words
constexpr char kTagTolak = 'T';    // the engine refused to open or read it; its words
constexpr char kTagBerubah = 'B';  // a file changed while it was read (no payload)
constexpr char kTagTakTerbaca = 'L'; // a file beside it cannot be read; which, and why
constexpr char kTagTemuan = 'C';   // one line of the integrity check
constexpr char kTagSkema = 'S';    // one schema row: four length-prefixed fields
constexpr char kTagStatistik = 'A'; // one row of sqlite_stat1: a flag byte, three length-prefixed fields
// The counts let the reader tell a complete verdict from one that lost a record on the way.
constexpr char kTagAkhir = 'Z';    // the end: the count of check lines, schema and statistics rows (4 bytes each)
// Compared as a whole by bacaVonis, so output in another form is refused instead of misread. A
// change to the layout of a record needs a new name here.
const QByteArray kNamaBentuk("wirapasar-periksa-db/2");
// One file's state: the flag byte and four 8-byte numbers, 33 bytes. bacaKeadaan reads at offsets
// 1, 9, 17 and 25, so a field added in tulisKeadaan must move both.
constexpr int kUkuranSidik = 1 + 4 * 8;

// What the child cuts a text to before it goes into a record.
constexpr qsizetype kTeksMaks = 64 << 10;

// Lowest byte first, whatever the machine's own order: 300 (0x12c) becomes 2c 01 00 00.
void tambahU32(QByteArray& b, quint32 n)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((n >> (8 * i)) & 0xff));
}

// Reads exactly four bytes and checks no bound; the caller makes sure they are there. The cast to
// unsigned char keeps a byte such as 0xff from being sign-extended and setting the higher bits of
// the number.
quint32 bacaU32(const char* p)
{
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(static_cast<unsigned char>(p[i])) << (8 * i);
    return n;
}

// The low half goes first, so the eight bytes together are little-endian too, as bacaU64 expects.
void tambahU64(QByteArray& b, quint64 n)
{
    tambahU32(b, quint32(n & 0xffffffffu));
    tambahU32(b, quint32(n >> 32));
}

quint64 bacaU64(const char* p)
{
    return quint64(bacaU32(p)) | (quint64(bacaU32(p + 4)) << 32);
}

// The signed size and time go out as their 64-bit patterns and come back unchanged through the
// casts in bacaKeadaan. An absent file still takes its full 33 bytes, so the payload has one fixed
// size.
QByteArray tulisKeadaan(const KeadaanDb& k)
{
    QByteArray b;
    for (const SidikBerkas* s : {&k.utama, &k.wal, &k.jurnal}) {
        b.append(char(s->ada ? 1 : 0));
        tambahU64(b, s->dev);
        tambahU64(b, s->ino);
        tambahU64(b, quint64(s->ukuran));
        tambahU64(b, quint64(s->mtimeNs));
    }
    return b;
}

// Accepts only what tulisKeadaan can have written for a database that exists: exactly 99 bytes,
// flags of 0 or 1, no numbers for an absent file. On false, k may be partly filled, so the caller
// must drop it.
bool bacaKeadaan(const QByteArray& isi, KeadaanDb& k)
{
    if (isi.size() != 3 * kUkuranSidik)
        return false;
    const char* p = isi.constData();
    for (SidikBerkas* s : {&k.utama, &k.wal, &k.jurnal}) {
        if (p[0] != 0 && p[0] != 1)
            return false;
        s->ada = p[0] == 1;
        s->dev = bacaU64(p + 1);
        s->ino = bacaU64(p + 9);
        s->ukuran = qint64(bacaU64(p + 17));
        s->mtimeNs = qint64(bacaU64(p + 25));
        // An absent file has nothing of its own; a size below zero never comes from stat.
        if (s->ukuran < 0 || (!s->ada && (s->dev || s->ino || s->ukuran || s->mtimeNs)))
            return false;
        p += kUkuranSidik;
    }
    // A -wal or -journal may be missing, the database file itself may not.
    return k.utama.ada;
}

// The one place where a record's frame is made; bacaVonis takes the same 5 bytes of header apart.
// A payload of 4 bytes makes a record of 9.
void rekam(QByteArray& keluar, char tag, const QByteArray& isi)
{
    keluar.append(tag);
    tambahU32(keluar, quint32(isi.size()));
    keluar.append(isi);
}

// The bound counts UTF-8 bytes, not characters. It keeps one long text, such as the SQL of a huge
// view, from swelling its record.
QByteArray potong(const QString& s)
{
    QByteArray b = s.toUtf8();
    if (b.size() > kTeksMaks)
        b.truncate(kTeksMaks);
    return b;
}

// The length written is that of the text after the cut, so that bacaMedan finds the next field
// where it looks for it.
void tambahMedan(QByteArray& isi, const QString& m)
{
    const QByteArray u = potong(m);
    tambahU32(isi, quint32(u.size()));
    isi.append(u);
}

// The fields of a record, each with its length, from pos; false when they do not fill the payload
// exactly.
bool bacaMedan(const QByteArray& isi, QString* const* medan, int jumlah, qsizetype pos = 0)
{
    // Each length is checked against what is left before anything is read: with 10 bytes left, a
    // length takes 4 and a text of at most 6 may follow. The fields already read stay filled when
    // a later one fails.
    for (int i = 0; i < jumlah; ++i) {
        if (isi.size() - pos < 4)
            return false;
        const quint32 n = bacaU32(isi.constData() + pos);
        pos += 4;
        if (n > quint32(isi.size() - pos))
            return false;
        *medan[i] = QString::fromUtf8(isi.constData() + pos, qsizetype(n));
        pos += qsizetype(n);
    }
    // Bytes left over after the last field make the record invalid as well.
    return pos == isi.size();
}

// The connection's own message says more than the text for the code, but there may be no
// connection when the open failed for want of memory. The text belongs to the engine and is copied
// here, so this must run before sqlite3_close.
QString pesanMesin(sqlite3* db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

#ifndef _WIN32
// With tambahan, for a file beside the database, an empty file gives the same fingerprint as none.
// An empty -wal that comes or goes during the check is then no change. The database file itself is
// not treated so: at zero bytes it still exists.
SidikBerkas sidikDari(const struct stat& st, bool tambahan)
{
    SidikBerkas s;
    // The engine takes a -wal or -journal of no bytes for none.
    if (tambahan && st.st_size == 0)
        return s;
    s.ada = true;
    s.dev = quint64(st.st_dev);
    s.ino = quint64(st.st_ino);
    s.ukuran = qint64(st.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns become 2000000005.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}
#endif

// A path that stat fails on counts as absent. The result is compared field by field later, so both
// calls for one file must pass the same tambahan.
SidikBerkas sidikBerkas(const QString& path, bool tambahan)
{
#ifndef _WIN32
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return sidikDari(st, tambahan);
#else
    const QFileInfo fi(path);
    SidikBerkas s;
    if (!fi.exists() || (tambahan && fi.size() == 0))
        return s;
    s.ada = true;
    s.ukuran = fi.size();
    // Qt gives milliseconds here; they are scaled to the nanoseconds the field holds. Device and
    // inode stay unset on this road, so size and time carry the comparison.
    s.mtimeNs = fi.lastModified().toMSecsSinceEpoch() * 1000000LL;
    return s;
#endif
}


}  // namespace

// Three separate looks at the file system, not one atomic view. The names are the database's path
// with SQLite's own suffixes appended, so path must be the name the engine opens.
KeadaanDb keadaanDb(const QString& path)
{
    KeadaanDb k;
    k.utama = sidikBerkas(path, false);
    k.wal = sidikBerkas(path + QStringLiteral("-wal"), true);
    k.jurnal = sidikBerkas(path + QStringLiteral("-journal"), true);
    return k;
}

// The child's input: for each key its length and its UTF-8 bytes, so "ab" becomes 02 00 00 00 61
// 62. The order matters, as the verdict names the key by its index in this list. An empty key is
// four zero bytes and makes the child try the file without a key; an empty list gives no bytes,
// which the child takes the same way.
QByteArray kodekanKunci(const QStringList& kunci)
{
    QByteArray b;
    for (const QString& k : kunci) {
        const QByteArray u = k.toUtf8();
        tambahU32(b, quint32(u.size()));
        b.append(u);
    }
    return b;
}

// Writes the records in the one order bacaVonis accepts: name, state, outcome, then check lines,
// schema and statistics, then the end. For a file that changed that makes 27 + 104 + 5 + 17 = 153
// bytes.
QByteArray tulisVonis(const VonisDb& v)
{
    QByteArray b;
    rekam(b, kTagAwal, kNamaBentuk);
    rekam(b, kTagKeadaan, tulisKeadaan(v.keadaan));
    switch (v.hasil) {
    case VonisDb::Hasil::Dibaca: {
        QByteArray k;
        tambahU32(k, quint32(v.kunciKe));
        rekam(b, kTagKunci, k);
        for (const QString& t : v.temuan)
            rekam(b, kTagTemuan, potong(t));
        for (const ObjekSkema& o : v.skema) {
            QByteArray isi;
            for (const QString* m : {&o.jenis, &o.nama, &o.tabel, &o.sql})
                tambahMedan(isi, *m);
            rekam(b, kTagSkema, isi);
        }
        for (const BarisStatistik& s : v.statistik) {
            // Bit 0 is a NULL index name, bit 1 a value that was not text. The flag is needed
            // because a NULL name and an empty one look alike once written as a field.
            QByteArray isi(1, char((s.indeksNull ? 1 : 0) | (s.bukanTeks ? 2 : 0)));
            for (const QString* m : {&s.tabel, &s.indeks, &s.stat})
                tambahMedan(isi, *m);
            rekam(b, kTagStatistik, isi);
        }
        break;
    }
    case VonisDb::Hasil::KunciLain:
        rekam(b, kTagKunciLain, potong(v.alasan));
        break;
    case VonisDb::Hasil::TidakTerbuka:
        rekam(b, kTagTolak, potong(v.alasan));
        break;
    case VonisDb::Hasil::Berubah:
        rekam(b, kTagBerubah, {});
        break;
    case VonisDb::Hasil::TakTerbaca:
        rekam(b, kTagTakTerbaca, potong(v.alasan));
        break;
    }
    // Written for every outcome. Where the file was not read the lists are empty and the three
    // counts are 0.
    QByteArray akhir;
    tambahU32(akhir, quint32(v.temuan.size()));
    tambahU32(akhir, quint32(v.skema.size()));
    tambahU32(akhir, quint32(v.statistik.size()));
    rekam(b, kTagAkhir, akhir);
    return b;
}

// Decodes the child's output as a small state machine: tahap says what has been seen, and each tag
// is taken only in the states where the writer can produce it. Whatever does not fit, be it an
// unknown tag, a wrong order, a size over a bound or a short end, refuses the whole verdict; no
// part of it is handed out.
std::optional<VonisDb> bacaVonis(const QByteArray& data)
{
    if (data.size() > kVonisMaks)
        return std::nullopt;
    VonisDb v;
    // The road is Awal, SesudahAwal, SesudahKeadaan, then Dibaca when a key opened the file or
    // Putus when none of it was read, then Selesai. Putus takes nothing but the end record.
    enum class Tahap { Awal, SesudahAwal, SesudahKeadaan, Dibaca, Putus, Selesai };
    Tahap tahap = Tahap::Awal;
    qsizetype pos = 0;
    while (pos < data.size()) {
        // Nothing may follow the end record, and a record needs its 5 bytes of tag and length
        // before they are read.
        if (tahap == Tahap::Selesai || data.size() - pos < 5)
            return std::nullopt;
        const char tag = data.at(pos);
        const quint32 n = bacaU32(data.constData() + pos + 1);
        pos += 5;
        // Checked before the payload is copied, so a false length costs no memory and reads
        // nothing past the data.
        if (n > quint32(kRekamanVonisMaks) || n > quint32(data.size() - pos))
            return std::nullopt;
        const QByteArray isi = data.mid(pos, qsizetype(n));
        pos += qsizetype(n);
        switch (tag) {
        case kTagAwal:
            if (tahap != Tahap::Awal || isi != kNamaBentuk)
                return std::nullopt;
            tahap = Tahap::SesudahAwal;
            break;
        case kTagKeadaan:
            if (tahap != Tahap::SesudahAwal || !bacaKeadaan(isi, v.keadaan))
                return std::nullopt;
            tahap = Tahap::SesudahKeadaan;
            break;
        case kTagKunci: {
            if (tahap != Tahap::SesudahKeadaan || n != 4)
                return std::nullopt;
            const quint32 ke = bacaU32(isi.constData());
            // Only the absolute bound is checked here; this function does not know how many keys
            // were sent. A caller that looks up its key by kunciKe must compare it with its own
            // list.
            if (ke >= quint32(kKunciMaks))
                return std::nullopt;
            v.hasil = VonisDb::Hasil::Dibaca;
            v.kunciKe = int(ke);
            tahap = Tahap::Dibaca;
            break;
        }
        case kTagKunciLain:
        case kTagTolak:
        case kTagTakTerbaca:
            if (tahap != Tahap::SesudahKeadaan)
                return std::nullopt;
            v.hasil = tag == kTagKunciLain ? VonisDb::Hasil::KunciLain
                      : tag == kTagTolak   ? VonisDb::Hasil::TidakTerbuka
                                           : VonisDb::Hasil::TakTerbaca;
            v.alasan = QString::fromUtf8(isi);
            tahap = Tahap::Putus;
            break;
        case kTagBerubah:
            if (tahap != Tahap::SesudahKeadaan || n != 0)
                return std::nullopt;
            v.hasil = VonisDb::Hasil::Berubah;
            tahap = Tahap::Putus;
            break;
        case kTagTemuan:
            // The check's lines come before the schema, the schema before the statistics.
            if (tahap != Tahap::Dibaca || !v.skema.empty() || !v.statistik.empty() ||
                v.temuan.size() >= kBarisPeriksaMaks)
                return std::nullopt;
            v.temuan << QString::fromUtf8(isi);
            break;
        case kTagSkema: {
            // The child may send one row more than the bound. That row is refused here, and the
            // whole verdict with it, so a schema is never taken in part.
            if (tahap != Tahap::Dibaca || !v.statistik.empty() || v.skema.size() >= size_t(kBarisSkemaMaks))
                return std::nullopt;
            ObjekSkema o;
            QString* const medan[4] = {&o.jenis, &o.nama, &o.tabel, &o.sql};
            if (!bacaMedan(isi, medan, 4))
                return std::nullopt;
            v.skema.push_back(std::move(o));
            break;
        }
        case kTagStatistik: {
            if (tahap != Tahap::Dibaca || v.statistik.size() >= size_t(kBarisStatistikMaks) || isi.isEmpty())
                return std::nullopt;
            BarisStatistik s;
            const int tanda = static_cast<unsigned char>(isi.at(0));
            // Only the two known bits may be set, so 0 to 3 is the whole range.
            if (tanda > 3)
                return std::nullopt;
            s.indeksNull = tanda & 1;
            s.bukanTeks = tanda & 2;
            QString* const medan[3] = {&s.tabel, &s.indeks, &s.stat};
            // The fields begin at 1, behind the flag byte. A row that says its index name is NULL
            // and yet carries one contradicts itself.
            if (!bacaMedan(isi, medan, 3, 1) || (s.indeksNull && !s.indeks.isEmpty()))
                return std::nullopt;
            v.statistik.push_back(std::move(s));
            break;
        }
        case kTagAkhir:
            // The counts must equal what was decoded, so records dropped in between show even when
            // the end arrived. After Putus all three must be 0.
            if ((tahap != Tahap::Dibaca && tahap != Tahap::Putus) || n != 12 ||
                bacaU32(isi.constData()) != quint32(v.temuan.size()) ||
                bacaU32(isi.constData() + 4) != quint32(v.skema.size()) ||
                bacaU32(isi.constData() + 8) != quint32(v.statistik.size()))
                return std::nullopt;
            tahap = Tahap::Selesai;
            break;
        default:
            return std::nullopt;
        }
    }
    // Empty output ends here too, as does output that breaks off cleanly between two records.
    if (tahap != Tahap::Selesai)
        return std::nullopt;
    return v;
}

namespace {

// The child's reading: each key in turn on a fresh view of the files, then the check, the schema and
// the statistics of the first that opens it. The connection that read is never closed: closing it
// could checkpoint, which would only cost memory here.
void bacaDenganKunci(const QString& path, const QList<QByteArray>& kunci, bool cepat, VonisDb& v)
{
    // Absolute, and in UTF-8 as sqlite3_open_v2 expects its name.
    const QByteArray nama = QFileInfo(path).absoluteFilePath().toUtf8();
    for (int i = 0; i < kunci.size(); ++i) {
        aturUlangVfsSalinan();
        sqlite3* db = nullptr;
        // Opened for writing because the first read may have to roll back a -journal, which a
        // read-only connection cannot do.
        int rc = sqlite3_open_v2(nama.constData(), &db, SQLITE_OPEN_READWRITE, namaVfsSalinan());
        if (rc != SQLITE_OK) {
            // Another key would not make the open succeed, so the loop ends. A failed open can
            // still leave a handle that has to be closed, and closing a null one does nothing.
            v.hasil = VonisDb::Hasil::TidakTerbuka;
            v.alasan = pesanMesin(db, rc);
            sqlite3_close(db);
            break;
        }
        // Whatever the check sorts stays in memory.
        sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
        // An empty key leaves the file to be read as an unencrypted one. The key must be set
        // before the first read of the file, and a wrong one shows only at that read.
        if (!kunci.at(i).isEmpty())
            sqlite3_key(db, kunci.at(i).constData(), int(kunci.at(i).size()));
        // The first read recovers the -wal or rolls back a -journal, reads page 1 (whether the key
        // fits) and parses the schema.
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        QString takTerbaca;
        // Asked before the engine's own code is looked at, since a file that could not be read can
        // surface there as some other error. Trying further keys would not help, so the search
        // ends.
        if (!vfsSalinanUtuh(&takTerbaca) && !takTerbaca.isEmpty()) {
            v.hasil = VonisDb::Hasil::TakTerbaca;
            v.alasan = takTerbaca;
            return;
        }
        // The low byte is the primary code; an extended one such as 266 (SQLITE_IOERR_READ) is 10
        // with a detail above it. NOTADB is how a wrong key shows. v.hasil is left alone, so the
        // caller must have set it to KunciLain, which then stands when no key fits; alasan holds
        // the words for the last key tried.
        if ((rc & 0xff) == SQLITE_NOTADB) {
            v.alasan = pesanMesin(db, rc);
            sqlite3_close(db);
            continue;
        }
        // A count(*) gives one row even for an empty schema, so anything else is a failure of the
        // file and not of the key.
        if (rc != SQLITE_ROW) {
            v.hasil = VonisDb::Hasil::TidakTerbuka;
            v.alasan = pesanMesin(db, rc);
            return;
        }
        v.hasil = VonisDb::Hasil::Dibaca;
        v.kunciKe = i;
        // quick_check is the faster one: it leaves out comparing the contents of the indexes with
        // their tables. The number in brackets makes the engine itself stop after that many lines.
        const QByteArray periksa = QByteArray(cepat ? "PRAGMA quick_check(" : "PRAGMA integrity_check(") +
                                   QByteArray::number(kBarisPeriksaMaks) + ')';
        rc = sqlite3_prepare_v2(db, periksa.constData(), -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // A check that broke off must not pass as a good one. The added line makes the list differ
        // from the single "ok" that periksaDbTerpisah looks for; a failed prepare, which leaves st
        // null, ends here too.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QStringLiteral("pemeriksaan berhenti: ") + pesanMesin(db, rc);
        sqlite3_finalize(st);
        st = nullptr;
        bool adaStat1 = false;
        rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &st, nullptr);
        // One row past the bound, so that the parent refuses a schema larger than it takes.
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW && v.skema.size() <= size_t(kBarisSkemaMaks)) {
            ObjekSkema o;
            QString* medan[4] = {&o.jenis, &o.nama, &o.tabel, &o.sql};
            // The sql column is NULL for the indexes SQLite makes for itself, and fromUtf8 turns
            // the null pointer into an empty text.
            for (int c = 0; c < 4; ++c)
                *medan[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            // Remembered so that the statistics are asked for only when their table exists.
            // Without it a database never analysed would fail to prepare that query and be
            // reported as damaged.
            adaStat1 = adaStat1 || (o.jenis == QLatin1String("table") &&
                                    o.nama.compare(QLatin1String("sqlite_stat1"), Qt::CaseInsensitive) == 0);
            v.skema.push_back(std::move(o));
        }
        // Goes in with the check's lines: "ok" followed by this line makes two, and the file no
        // longer counts as good.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QStringLiteral("skema tidak terbaca: ") + pesanMesin(db, rc);
        sqlite3_finalize(st);
        st = nullptr;
        if (!adaStat1)
            return;
        // The rows as stored, read by a plain scan: the planner never plans with them here.
        rc = sqlite3_prepare_v2(db, "SELECT tbl, idx, stat, typeof(tbl), typeof(idx), typeof(stat) FROM sqlite_stat1",
                                -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW &&
               v.statistik.size() <= size_t(kBarisStatistikMaks)) {
            BarisStatistik b;
            // Columns 3 to 5 are the typeof texts of columns 0 to 2: "text", "null", "integer",
            // "real" or "blob".
            const auto jenis = [st](int c) { return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
            b.indeksNull = jenis(4) == "null";
            // A NULL idx is normal, SQLite stores it for a table's row count without an index. So
            // text, null, text sets only indeksNull, while a blob in stat sets bukanTeks.
            b.bukanTeks = jenis(3) != "text" || jenis(5) != "text" || (!b.indeksNull && jenis(4) != "text");
            b.tabel = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (!b.indeksNull)
                b.indeks = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            b.stat = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            v.statistik.push_back(std::move(b));
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QStringLiteral("statistik tidak terbaca: ") + pesanMesin(db, rc);
        sqlite3_finalize(st);
        // The first key that opens the file ends the loop; the keys after it are not tried.
        return;
    }
}

}  // namespace

// The child's entry point. Keys come on standard input and not as arguments, and the verdict goes
// to standard output. It returns 2 for wrong arguments or input, 1 when the verdict could not be
// written, and 0 once it is written, whatever it says about the file.
int tugasPeriksaDb(const QStringList& argumen)
{
    if (argumen.isEmpty() || argumen.size() > 2 ||
        (argumen.size() == 2 && argumen.at(1) != QLatin1String("cepat"))) {
        std::fputs("Pemakaian: periksa-db PATH [cepat]\n", stderr);
        return 2;
    }
    const QString path = argumen.at(0);
    const bool cepat = argumen.size() == 2;

    QByteArray masukan;
#ifndef _WIN32
    char buf[4096];
    // Reads until the end of the input, so the parent has to close its side before the check can
    // begin. The bound is tested after each piece, so at most one buffer more than it is held.
    for (;;) {
        const ssize_t r = ::read(0, buf, sizeof buf);
        if (r <= 0)
            break;
        masukan.append(buf, qsizetype(r));
        if (masukan.size() > kMasukanKunciMaks) {
            std::fputs("Masukan kunci terlalu besar\n", stderr);
            return 2;
        }
    }
#endif
    QList<QByteArray> kunci;
    // The reverse of kodekanKunci. A broken length or one key too many refuses the whole input,
    // since skipping a key would shift the indexes the parent relies on.
    for (qsizetype pos = 0; pos < masukan.size();) {
        if (masukan.size() - pos < 4 || kunci.size() >= kKunciMaks) {
            std::fputs("Masukan kunci tidak sah\n", stderr);
            return 2;
        }
        const quint32 n = bacaU32(masukan.constData() + pos);
        pos += 4;
        if (n > quint32(masukan.size() - pos)) {
            std::fputs("Masukan kunci tidak sah\n", stderr);
            return 2;
        }
        kunci << masukan.mid(pos, qsizetype(n));
        pos += qsizetype(n);
    }
    if (kunci.isEmpty())
        kunci << QByteArray();

    VonisDb v;
    // Taken before the first read, so that the comparison after it covers the whole time of
    // reading.
    v.keadaan = keadaanDb(path);
    // The outcome when every key fails: bacaDenganKunci overwrites it in each other case but not
    // in that one.
    v.hasil = VonisDb::Hasil::KunciLain;
    bacaDenganKunci(path, kunci, cepat, v);
    // What was read is what lies there now: the same files, unchanged while the child read them.
    if (v.hasil != VonisDb::Hasil::TakTerbaca && (!vfsSalinanUtuh() || keadaanDb(path) != v.keadaan)) {
        // A fresh verdict drops the findings of a reading that no longer counts, but keeps the
        // state from before it, as the form demands a state record for every outcome.
        const KeadaanDb semula = v.keadaan;
        v = VonisDb();
        v.keadaan = semula;
        v.hasil = VonisDb::Hasil::Berubah;
    }
    const QByteArray keluar = tulisVonis(v);
    // The flush matters as much as the write: buffered output can fail only there, and the parent
    // would get a verdict cut short with a 0.
    if (std::fwrite(keluar.constData(), 1, size_t(keluar.size()), stdout) != size_t(keluar.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}

// Runs the check in a child process, so that a file which crashes the engine takes only the child
// down. First it is settled how the run ended, and only a completed run has its output decoded;
// then the verdict is turned into a status and words for it.
HasilPeriksaDb periksaDbTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                 const std::atomic_bool* batal, const BatasPeriksaDb& batas)
{
    HasilPeriksaDb h;
    const QByteArray masukan = kodekanKunci(kunci);
    // The child holds its input to the same bounds and would refuse it without a verdict, so it is
    // not started at all.
    if (kunci.size() > kKunciMaks || masukan.size() > kMasukanKunciMaks) {
        h.rincian = QStringLiteral("kunci terlalu banyak untuk pemeriksaan");
        return h;
    }
    const QString program = sys::programPembaca();
    if (program.isEmpty()) {
        h.rincian = QStringLiteral("program pembaca tidak ditemukan");
        return h;
    }
    sys::BatasTerpisah b = batas;
    b.keluaranMaks = std::min(b.keluaranMaks, kVonisMaks);  // no verdict above it decodes
    QByteArray keluaran;
    // Made absolute, so the child finds the same file whatever its working directory is.
    QStringList argumen{QStringLiteral("periksa-db"), QFileInfo(path).absoluteFilePath()};
    if (cepat)
        argumen << QStringLiteral("cepat");
    const sys::HasilTerpisah r = sys::jalankanTerpisah(
        program, argumen, masukan, b,
        [&keluaran](const char* d, qsizetype n) {
            keluaran.append(d, n);
            return true;
        },
        batal);
    // The run's own summary and what the child wrote to its error stream. It stands as the reason
    // when the run did not complete; after a completed run each branch below replaces it.
    h.rincian = r.ringkasan();
    if (!r.galat.isEmpty())
        h.rincian += QStringLiteral(": ") + QString::fromUtf8(r.galat).trimmed();
    // A cancelled run and one that could not start say nothing about the file, so they get
    // statuses of their own and not that of damage.
    switch (r.akhir) {
    case sys::HasilTerpisah::Akhir::Selesai:
        break;
    case sys::HasilTerpisah::Akhir::Dihentikan:
        h.status = HasilPeriksaDb::Status::Dibatalkan;
        return h;
    case sys::HasilTerpisah::Akhir::TidakBisaMulai:
        h.status = HasilPeriksaDb::Status::TidakBisaDiperiksa;
        return h;
    default:
        // A crash, a limit, a kill: the file is taken as a damaged one.
        h.status = HasilPeriksaDb::Status::Rusak;
        qWarning().noquote() << QStringLiteral("File database rusak: %1 (kode %2)\npemeriksaan %3")
                                    .arg(path)
                                    .arg(r.sinyal)
                                    .arg(h.rincian);
        return h;
    }
    // A child that ended normally but gave no complete verdict is treated like one that crashed.
    const std::optional<VonisDb> v = bacaVonis(keluaran);
    if (!v) {
        h.status = HasilPeriksaDb::Status::Rusak;
        h.rincian = QStringLiteral("keluaran pemeriksaan tidak sah");
        return h;
    }
    // Handed on whole: besides the status the caller gets the index of the key, the schema, the
    // statistics and the state of the files they were read in.
    h.vonis = *v;
    switch (v->hasil) {
    case VonisDb::Hasil::KunciLain:
        h.status = HasilPeriksaDb::Status::KunciLain;
        h.rincian = v->alasan;
        break;
    case VonisDb::Hasil::TidakTerbuka:
        // A file the engine refuses for another reason than its key counts as damaged, with the
        // engine's words as the reason.
        h.status = HasilPeriksaDb::Status::Rusak;
        h.rincian = v->alasan;
        break;
    case VonisDb::Hasil::Berubah:
        h.status = HasilPeriksaDb::Status::Berubah;
        h.rincian = QStringLiteral("file berubah selama diperiksa");
        break;
    case VonisDb::Hasil::TakTerbaca:
        h.status = HasilPeriksaDb::Status::TakTerbaca;
        h.rincian = v->alasan;
        break;
    case VonisDb::Hasil::Dibaca: {
        // A clean check is exactly one line, "ok". No line at all, or "ok" followed by a line
        // about an unreadable schema, is damage.
        const bool ok = v->temuan.size() == 1 && v->temuan.at(0).compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
        h.status = ok ? HasilPeriksaDb::Status::Baik : HasilPeriksaDb::Status::Rusak;
        h.rincian = v->temuan.join(QLatin1Char('\n'));
        break;
    }
    }
    // Reached only with a decoded verdict; a run that broke off has logged its own line above,
    // with the signal in place of SQLITE_CORRUPT. The details can be empty, when the check gave no
    // line, and a dash then stands for them.
    if (h.status == HasilPeriksaDb::Status::Rusak)
        qWarning().noquote() << QStringLiteral("File database rusak: %1 (kode %2)\n%3")
                                    .arg(path)
                                    .arg(SQLITE_CORRUPT)
                                    .arg(h.rincian.isEmpty() ? QStringLiteral("-") : h.rincian);
    return h;
}

}  // namespace wp::db
