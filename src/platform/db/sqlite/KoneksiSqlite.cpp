// SQLite/SQLCipher connection: opening and keying a file, binding values, reading typed results.
#include "platform/db/sqlite/KoneksiSqlite.h"

#include "platform/db/sqlite/PeriksaDb.h"
#include "platform/system/FileAman.h"

#include "platform/db/Pernyataan.h"
#include "platform/db/SimpananBacaan.h"
#include "platform/db/TeksWaktu.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>

#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/vfs.h>
#endif
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::db {

namespace {

constexpr int batasTungguMs = 5000;

using detail::batasPernyataan;
using detail::bolehDisimpan;
using detail::ubahSkema;

// A write without the engine's statement journal (Koneksi::tanpaJurnalPernyataan): what it wrote
// before it failed is not undone with it.
bool tanpaJurnal(const QString& sql)
{
    return detail::diawali(sql, {"INSERT OR FAIL ", "UPDATE OR FAIL "});
}

// 64 MB of page cache (the engine takes it as it reads, not at once): a year's file is over 100 MB, and
// a posting's item and index pages then stay in memory between sales.
constexpr int cacheKb = 65536;
// The page cache of a connection opened again for one read off the window's thread (pembukaSerupa):
// freed when the read ends. An ordered read through an index (the item list by name) fetches rows all
// over the table, and 2 MB took three times the items from 114 to 265-293 ms; a plain scan needs no
// more than a few pages.
constexpr int cacheKbBaca = 16384;
// The page cache while such a connection streams a table in its own order, with no join and no sort
// (the NOT INDEXED scan of a wide date range): each page is passed once, and the 16 MB above only
// held a year's pages that no one read again, beside the list's own rows at the read's end.
constexpr int cacheKbLewat = 1024;

// Whether sql reads one table in its own order and passes each page once: the scan a wide date range
// asks for (dariRentang's NOT INDEXED), with nothing that looks rows up elsewhere or sorts them; or the
// sums of such a scan taken whole (tanyaSamping's and tanyaJumlah's parts: "SELECT COUNT(*), SUM(...)
// FROM (scan) AS j", one row of aggregates the engine adds up as it passes the rows).
bool sekaliLewat(const QString& sql)
{
    if (!sql.contains(QLatin1String("INDEXED"), Qt::CaseInsensitive))
        return false;
    static const QRegularExpression pindai(
        QStringLiteral("^\\s*SELECT\\b[^;]*?\\bFROM\\s+\\w+\\s+NOT\\s+INDEXED\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lain(
        QStringLiteral("\\b(JOIN|ORDER\\s+BY|GROUP\\s+BY|DISTINCT|UNION|INTERSECT|EXCEPT)\\b|NOT\\s+INDEXED\\s*,"),
        QRegularExpression::CaseInsensitiveOption);
    // The sums of one scan: the outer SELECT's one FROM opens the scan, which only its name follows.
    static const QRegularExpression luar(QStringLiteral("^\\s*SELECT\\b[^;]*\\bFROM\\s*\\(\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression dari(QStringLiteral("\\bFROM\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dalam(QStringLiteral("^(.*)\\)\\s*(AS\\s+)?\\w+\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    if (lain.match(sql).hasMatch())
        return false;
    // One SELECT only, or the sums of one: a subquery elsewhere would look rows up in another table.
    const qsizetype pilih = sql.count(QStringLiteral("SELECT"), Qt::CaseInsensitive);
    if (pilih == 1)
        return pindai.match(sql).hasMatch();
    if (pilih != 2)
        return false;
    const qsizetype pertama = sql.indexOf(QStringLiteral("SELECT"), 0, Qt::CaseInsensitive);
    const qsizetype kedua = sql.indexOf(QStringLiteral("SELECT"), pertama + 6, Qt::CaseInsensitive);
    const QStringView kepala = QStringView(sql).left(kedua), ekor = QStringView(sql).mid(kedua);
    QRegularExpressionMatchIterator satuDari = dari.globalMatch(kepala);
    if (!luar.match(kepala).hasMatch() || !satuDari.hasNext() || (satuDari.next(), satuDari.hasNext()))
        return false;
    const QRegularExpressionMatch m = dalam.match(ekor);
    return m.hasMatch() && pindai.match(m.capturedView(1)).hasMatch();
}

// The WAL is checkpointed by the idle timer (every second, once the last commit is two seconds old).
// Should it never get the chance (no event loop), a commit checkpoints when the WAL passes this many
// pages, as the engine's own automatic checkpoint does at 1,000.
constexpr int intervalPemeliharaanMs = 1000;
constexpr int tenangMs = 2000;
constexpr int batasHalamanWal = 20000;

// Before the engine's first use: no count of its memory, which every allocation would otherwise
// take one lock for, across the connections of every thread (the reads off the window's thread run
// beside the window's own).
void aturMesinSekali()
{
    static const bool diatur = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)diatur;
}

JenisGalat jenisDari(int rc, const char* pesan)
{
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return JenisGalat::KunciGanda;
    case SQLITE_CONSTRAINT_CHECK: // text(250) columns carry CHECK(length(col)<=250)
        return JenisGalat::TerlaluPanjang;
    default:
        break;
    }
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return JenisGalat::Sibuk;
    case SQLITE_NOTADB:
        return JenisGalat::BukanDatabase;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return JenisGalat::KoneksiPutus;
    default:
        break;
    }
    const QByteArray m(pesan ? pesan : "");
    if (m.contains("no such table") || m.contains("no such column") || m.contains("has no column named"))
        return JenisGalat::TidakAdaTabelKolom;
    return JenisGalat::Lain;
}

// A text with a NUL character would pass the length check (length() stops at the NUL) and end early
// in every reader: no column takes one.
DbError galatNul()
{
    return DbError(JenisGalat::TerlaluPanjang, 0, QStringLiteral("Teks tidak boleh berisi karakter NUL"));
}

// WAL needs shared memory that network file systems do not provide.
bool diJaringanPath(const QString& path)
{
#ifdef __linux__
    struct statfs s {};
    if (statfs(QFile::encodeName(path).constData(), &s) != 0)
        return false;
    switch (static_cast<unsigned long>(s.f_type) & 0xffffffffUL) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
        return true;
    default:
        return false;
    }
#else
    Q_UNUSED(path);
    return false;
#endif
}

// The rename of a replaced file reaches the disk with its folder.
void sinkronkanFolder(const QString& path)
{
#ifndef _WIN32
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

// A file its mode marks read-only (even for root) or that this user may not write: SQLite would open
// it read-only and leave read-only -wal/-shm files behind that stop the next start.
bool hanyaBaca(const QString& path)
{
#ifndef _WIN32
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::stat(p.constData(), &st) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(p.constData(), W_OK) != 0;
#else
    return !QFileInfo(path).isWritable();
#endif
}

void hapusFile(const QString& path)
{
    for (const char* akhiran : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(akhiran));
}

// Every file of the shop's data is readable by its owner alone; the engine gives the -wal, -shm and
// -journal files the mode of their database.
constexpr QFileDevice::Permissions hakPemilik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An empty file is an empty database; creating it exclusively closes the race with another creator.
// It is made with the owner's mode at once, so no umask leaves it open to other accounts.
void buatFileKosong(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, hakPemilik)) {
        f.setPermissions(hakPemilik); // a umask that also takes the owner's bits does not decide either
        return;
    }
    if (QFileInfo::exists(path))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("File sudah ada: ") + path);
    throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                  QStringLiteral("File database tidak bisa dibuat: ") + path + QStringLiteral(" (") +
                      f.errorString() + QLatin1Char(')'));
}

std::atomic<bool> cipherDiperiksa{false};

// SQLCipher 3 derives the page key with PBKDF2-HMAC-SHA1 (64000 rounds) over the 16-byte salt that
// opens the file, about 50 ms on every open. The key derived once per password and salt is handed back
// as a raw key ("x'...'"), which SQLCipher uses as is; a file that does not fit still fails the probe.
constexpr int panjangGaram = 16;
constexpr int panjangKunci = 32;
constexpr int putaranKdf = 64000;

std::mutex kunciMutex;
QHash<QByteArray, QByteArray> kunciTurunan;

QByteArray idKunci(const QByteArray& sandi, const QByteArray& garam)
{
    return QCryptographicHash::hash(garam + sandi, QCryptographicHash::Sha256);
}

QByteArray kunciMentah(const QByteArray& sandi, const QByteArray& garam)
{
    const QByteArray id = idKunci(sandi, garam);
    std::lock_guard<std::mutex> kunci(kunciMutex);
    const auto ada = kunciTurunan.constFind(id);
    if (ada != kunciTurunan.constEnd())
        return *ada;
    unsigned char hasil[panjangKunci];
    if (PKCS5_PBKDF2_HMAC_SHA1(sandi.constData(), static_cast<int>(sandi.size()),
                               reinterpret_cast<const unsigned char*>(garam.constData()), panjangGaram,
                               putaranKdf, panjangKunci, hasil) != 1)
        return QByteArray();
    const QByteArray mentah =
        "x'" + QByteArray(reinterpret_cast<const char*>(hasil), panjangKunci).toHex() + "'";
    kunciTurunan.insert(id, mentah);
    return mentah;
}

void lupakanKunci(const QByteArray& sandi, const QByteArray& garam)
{
    std::lock_guard<std::mutex> kunci(kunciMutex);
    kunciTurunan.remove(idKunci(sandi, garam));
}

// The salt of an encrypted file; empty for a new, empty file or one with a plain SQLite header.
QByteArray garamFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray awal = f.read(panjangGaram);
    if (awal.size() != panjangGaram || awal == QByteArray("SQLite format 3\0", panjangGaram))
        return QByteArray();
    return awal;
}

// The device and inode of the file under path now (following a symlink, as the engine opens it).
std::optional<std::pair<quint64, quint64>> identitasFile(const QString& path)
{
#ifndef _WIN32
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::pair{quint64(st.st_dev), quint64(st.st_ino)};
#else
    Q_UNUSED(path);
    return std::nullopt; // nothing to compare: a reading connection is then never kept
#endif
}

// The reading connections kept between reads, and the round of replacements: every replacement of
// the file, new open of a database or close of the connection the readers came from starts a new one,
// and a connection opened in an earlier round is never used again. Never destroyed: the shop's
// connection, a global, lets them go in its close at the program's end.
SimpananBacaan<KoneksiSqlite>& simpananBaca()
{
    static auto* s = new SimpananBacaan<KoneksiSqlite>;
    return *s;
}

// As many as the readers of a table's parts side by side (BacaSejajar); each holds its schema and
// cached statements, its page cache cut to a one-pass read's (cacheKbLewat).
constexpr size_t kBacaanSimpanMaks = 8;

}  // namespace

// wp_ubah(i, c0, ..., cn): the i-th of the texts executeUbah's change makes of the row's c0..cn. The
// row's first call makes them all, its others hand them out; the engine calls it for the row written.
struct FungsiUbah {
    // A stored value as a read hands it to Baris::teks (query's cells, a text column's text).
    static QString teks(sqlite3_value* v)
    {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qint64>(sqlite3_value_int64(v))).toString();
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(v)).toString();
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)))
                .toString();
        default:
            return QString();
        }
    }

    static void jalan(sqlite3_context* ctx, int n, sqlite3_value** arg)
    {
        auto* k = static_cast<KoneksiSqlite*>(sqlite3_user_data(ctx));
        const int lebar = n - 1;
        const qint64 i = n > 0 ? sqlite3_value_int64(arg[0]) : -1;
        if (!k->ubah_ || lebar < 1 || i < 0 || i >= lebar) {
            sqlite3_result_error(ctx, "wp_ubah hanya berlaku di dalam executeUbah", -1);
            return;
        }
        try {
            if (k->ubahSisa_ == 0) {
                QStringList t;
                t.reserve(lebar);
                for (int c = 1; c < n; ++c)
                    t << teks(arg[c]);
                (*k->ubah_)(t);
                if (t.size() != lebar)
                    throw DbError(JenisGalat::Lain, 0, QStringLiteral("Jumlah nilai ubahan tidak cocok"));
                // What a bound text may not hold, a text written here may not either.
                for (const QString& x : std::as_const(t))
                    if (x.contains(QChar(0)))
                        throw galatNul();
                k->ubahTeks_ = std::move(t);
                k->ubahSisa_ = lebar;
            }
            --k->ubahSisa_;
            const QByteArray u = k->ubahTeks_.at(qsizetype(i)).toUtf8();
            sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } catch (...) {
            k->galatUbah_ = std::current_exception();
            k->ubahSisa_ = 0;
            sqlite3_result_error(ctx, "wp_ubah gagal", -1);
        }
    }
};

std::shared_ptr<KoneksiSqlite> KoneksiSqlite::buka(const QString& path, const QString& kunci, const KeadaanDb* harus)
{
    const auto tetap = [&path, harus] {
        if (harus && keadaanDb(path) != *harus)
            throw DbError(JenisGalat::Berubah, 0,
                          QStringLiteral("file database berubah sesudah diperiksa: ") + path);
    };
    tetap();
    if (path.isEmpty())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN, QStringLiteral("Nama file database kosong"));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                      QStringLiteral("File database tidak ditemukan: ") + path);

    if (hanyaBaca(path))
        throw DbError(
            JenisGalat::KoneksiPutus, SQLITE_READONLY,
            QStringLiteral("File database hanya bisa dibaca (read-only), program memerlukan izin tulis: ") +
                path);

    aturMesinSekali();
    std::shared_ptr<KoneksiSqlite> k(new KoneksiSqlite);
    k->path_ = path;
    k->kunci_ = kunci;
    // Never SQLITE_OPEN_CREATE: a mistyped path must not leave an empty database behind. A connection
    // is only ever used by the thread that opened it: without the engine's lock around every call a
    // year's streamed read takes some 40 % less.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &k->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine holds the main file from here, and reads it (and opens its -wal) only at the first
    // statement: what it holds is still what the check read.
    if (rc == SQLITE_OK && harus) {
        try {
            tetap();
        } catch (...) {
            sqlite3_close(k->db_);
            k->db_ = nullptr;
            throw;
        }
    }
    if (rc != SQLITE_OK) {
        const DbError e(jenisDari(rc, nullptr), rc,
                        k->db_ ? QString::fromUtf8(sqlite3_errmsg(k->db_))
                               : QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(k->db_);
        k->db_ = nullptr;
        throw e;
    }
    sqlite3_extended_result_codes(k->db_, 1);
    // Without it (the engine short of memory) executeUbah leaves the caller its read and write apart.
    k->adaUbah_ = sqlite3_create_function_v2(k->db_, "wp_ubah", -1, SQLITE_UTF8, k.get(), &FungsiUbah::jalan,
                                             nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(k->db_, batasTungguMs);

    const QByteArray sandi = kunci.toUtf8();
    const QByteArray garam = sandi.isEmpty() ? QByteArray() : garamFile(path);
    if (!sandi.isEmpty()) {
        const QByteArray mentah = garam.isEmpty() ? QByteArray() : kunciMentah(sandi, garam);
        const QByteArray& pakai = mentah.isEmpty() ? sandi : mentah;
        const int rk = sqlite3_key(k->db_, pakai.constData(), static_cast<int>(pakai.size()));
        if (rk != SQLITE_OK)
            k->gagal(rk);
    }
    // sqlite3_key accepts any key; only the first read of page 1 tells a wrong one (SQLITE_NOTADB).
    try {
        k->query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError&) {
        if (!garam.isEmpty())
            lupakanKunci(sandi, garam);
        throw;
    }

    if (!cipherDiperiksa.load()) {
        // Linking the plain libsqlite3 as well would silently win and open no encrypted file.
        const Rows v = k->query(QStringLiteral("PRAGMA cipher_version"));
        if (v.empty() || v.at(0).teks(v.kolom().value(0)).isEmpty())
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("Pustaka SQLCipher tidak terpasang"));
        cipherDiperiksa = true;
    }

    k->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    k->execute(QStringLiteral("PRAGMA synchronous = FULL"));
    k->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKb));
    k->diJaringan_ = diJaringanPath(path);
    const QString mauMode = k->diJaringan_ ? QStringLiteral("delete") : QStringLiteral("wal");
    const Rows mode = k->query(QStringLiteral("PRAGMA journal_mode"));
    if (mode.empty() || mode.at(0).teks(QStringLiteral("journal_mode")).toLower() != mauMode) {
        try {
            k->query(k->diJaringan_ ? QStringLiteral("PRAGMA journal_mode = DELETE")
                                    : QStringLiteral("PRAGMA journal_mode = WAL"));
        } catch (const DbError& e) {
            // Another workstation holds the file: keep the mode it already has.
            if (e.jenis() != JenisGalat::Sibuk)
                throw;
        }
    }
    k->aturTitikWal();
    return k;
}

void KoneksiSqlite::aturTitikWal()
{
    // Our hook takes the place of the engine's automatic checkpoint, which would run inside a commit.
    sqlite3_wal_hook(db_, &KoneksiSqlite::kaitWal, this);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    pemeliharaan_ = std::make_unique<QTimer>();
    pemeliharaan_->setInterval(intervalPemeliharaanMs);
    QObject::connect(pemeliharaan_.get(), &QTimer::timeout, [this] {
        if (halamanWal_ > 0 && tulisTerakhir_.isValid() && tulisTerakhir_.elapsed() >= tenangMs)
            checkpoint();
    });
    pemeliharaan_->start();
}

int KoneksiSqlite::kaitWal(void* diri, sqlite3* db, const char* nama, int halaman)
{
    auto* k = static_cast<KoneksiSqlite*>(diri);
    k->halamanWal_ = halaman;
    k->tulisTerakhir_.start();
    if (halaman >= batasHalamanWal)
        sqlite3_wal_checkpoint_v2(db, nama, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

bool KoneksiSqlite::checkpoint()
{
    if (!db_ || kedalamanTransaksi() > 0 || !sqlite3_get_autocommit(db_))
        return false;
    int log = 0, disalin = 0;
    // PASSIVE waits for no one: a reader's snapshot only leaves part of the WAL for the next round.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &disalin);
    if (rc != SQLITE_OK || disalin < log)
        return false;
    halamanWal_ = 0;
    return true;
}

KoneksiSqlite::~KoneksiSqlite()
{
    close();
}

void KoneksiSqlite::close()
{
    pemeliharaan_.reset();
    // The kept readers close first: this connection, the file's last, then folds the WAL in and
    // removes it, as a close always did.
    if (adaPembaca_.exchange(false))
        lepasBacaanTersimpan();
    if (db_) {
        lupakanPernyataan();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void KoneksiSqlite::lupakanPernyataan()
{
    for (const Tersimpan& t : std::as_const(pernyataan_))
        sqlite3_finalize(t.st);
    pernyataan_.clear();
}

void KoneksiSqlite::pastikanTerbuka() const
{
    if (!db_)
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database belum terbuka"));
}

void KoneksiSqlite::gagal(int rc)
{
    const char* pesan = sqlite3_errmsg(db_);
    const int kode = db_ ? sqlite3_extended_errcode(db_) : rc;
    lastError_ = QString::fromUtf8(pesan);
    throw DbError(jenisDari(kode, pesan), kode, lastError_);
}

// Hands a statement back on every way out: a kept one reset with its values unbound (a statement
// left stepping would hold its read snapshot and keep writers or the checkpoint waiting), one that is
// not kept finalised.
struct KoneksiSqlite::Pakai {
    sqlite3_stmt* st;
    bool disimpan;
    ~Pakai()
    {
        if (disimpan) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        } else {
            sqlite3_finalize(st);
        }
    }
};

// The bytes of one call's bound texts and dates, in one block taken once for all of them: the engine
// keeps pointers into it (SQLITE_STATIC) instead of a copy of each value on its heap. It outlives
// the statement's bindings (the Pakai guard clears them before it goes).
class KoneksiSqlite::TeksIkat {
public:
    // A text takes at most three bytes of UTF-8 per UTF-16 unit; a date-time 20.
    static constexpr size_t kWaktu = 32;
    static size_t perlu(const QVariantList& params)
    {
        size_t n = 0;
        for (const QVariant& v : params) {
            switch (v.typeId()) {
            case QMetaType::QString:
                n += 3 * size_t(static_cast<const QString*>(v.constData())->size());
                break;
            case QMetaType::QChar:
                n += 3;
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                n += kWaktu;
                break;
            default:
                break;
            }
        }
        return n;
    }
    static size_t perlu(std::span<const NilaiIkat> nilai)
    {
        size_t n = 0;
        for (const NilaiIkat& v : nilai) {
            if (v.jenis() == NilaiIkat::Jenis::Teks)
                n += 3 * size_t(v.teks().size());
            else if (v.jenis() == NilaiIkat::Jenis::Tanggal)
                n += kWaktu;
        }
        return n;
    }
    explicit TeksIkat(size_t perlu)
        : awal_(perlu <= sizeof tumpuk_ ? tumpuk_ : (lebih_ = std::make_unique_for_overwrite<char[]>(perlu)).get())
    {
    }
    TeksIkat(const TeksIkat&) = delete;
    TeksIkat& operator=(const TeksIkat&) = delete;
    char* sisa() { return awal_ + dipakai_; }
    void pakai(size_t n) { dipakai_ += n; }

private:
    char tumpuk_[4096];
    std::unique_ptr<char[]> lebih_;
    char* awal_;
    size_t dipakai_ = 0;
};

void KoneksiSqlite::aturCache(int kb)
{
    if (kb == cacheKiniKb_)
        return;
    sqlite3_exec(db_, QStringLiteral("PRAGMA cache_size = -%1").arg(kb).toUtf8().constData(), nullptr, nullptr,
                 nullptr);
    cacheKiniKb_ = kb;
}

sqlite3_stmt* KoneksiSqlite::ambil(const QString& sql, bool& disimpan, Tersimpan** simpan)
{
    pastikanTerbuka();
    if (cacheInginKb_ > 0) // a PRAGMA only when it changes (aturCache)
        aturCache(cacheInginKb_);
    disimpan = false;
    if (simpan)
        *simpan = nullptr;
    sqlite3_stmt* st = nullptr;
    const auto ada = pernyataan_.find(sql);
    if (ada != pernyataan_.end()) {
        st = ada->st;
        ada->dipakai = ++jam_;
        disimpan = true;
        if (simpan)
            *simpan = &ada.value();
        return st;
    }
    const QByteArray teks = sql.toUtf8();
    const char* sisa = nullptr;
    const int rc = sqlite3_prepare_v2(db_, teks.constData(), static_cast<int>(teks.size()) + 1, &st, &sisa);
    if (rc != SQLITE_OK)
        gagal(rc);
    if (!st)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Perintah SQL kosong"));
    // One statement per call, as on MariaDB: a second one would silently be dropped otherwise.
    while (sisa && *sisa && QChar::isSpace(static_cast<unsigned char>(*sisa)))
        ++sisa;
    if (sisa && *sisa) {
        sqlite3_stmt* lagi = nullptr;
        sqlite3_prepare_v2(db_, sisa, -1, &lagi, nullptr);
        if (lagi) {
            sqlite3_finalize(lagi);
            sqlite3_finalize(st);
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("Hanya satu perintah SQL per panggilan"));
        }
    }
    if (bolehDisimpan(sql)) {
        if (pernyataan_.size() >= batasPernyataan) {
            auto tertua = pernyataan_.begin();
            for (auto it = pernyataan_.begin(); it != pernyataan_.end(); ++it)
                if (it->dipakai < tertua->dipakai)
                    tertua = it;
            sqlite3_finalize(tertua->st);
            pernyataan_.erase(tertua);
        }
        const auto baru = pernyataan_.insert(sql, {st, ++jam_, {}, {}, {}, {}});
        disimpan = true;
        if (simpan)
            *simpan = &baru.value();
    }
    return st;
}

namespace {

// Binds with ikat; a failure hands the statement back (unbound when kept, finalised when not).
template <class F> void ikatAtauLepas(sqlite3_stmt* st, bool disimpan, F&& ikat)
{
    try {
        ikat();
    } catch (...) {
        if (disimpan)
            sqlite3_clear_bindings(st);
        else
            sqlite3_finalize(st);
        throw;
    }
}

DbError galatJumlahParameter(int diminta, qsizetype diberikan)
{
    return DbError(JenisGalat::Lain, 0,
                   QStringLiteral("Jumlah parameter tidak cocok: perintah meminta %1, diberikan %2")
                       .arg(diminta)
                       .arg(diberikan));
}

} // namespace

sqlite3_stmt* KoneksiSqlite::siapkan(const QString& sql, const QVariantList& params, TeksIkat& teks,
                                    bool& disimpan, Tersimpan** simpan)
{
    sqlite3_stmt* st = ambil(sql, disimpan, simpan);
    ikatAtauLepas(st, disimpan, [&] { ikat(st, params, teks); });
    return st;
}

sqlite3_stmt* KoneksiSqlite::siapkan(const QString& sql, std::span<const NilaiIkat> nilai, TeksIkat& teks,
                                    bool& disimpan)
{
    sqlite3_stmt* st = ambil(sql, disimpan, nullptr);
    ikatAtauLepas(st, disimpan, [&] { ikat(st, nilai, teks); });
    return st;
}

void KoneksiSqlite::ikatTeks(sqlite3_stmt* st, int pos, const QString& t, TeksIkat& teks)
{
    // Most values are short ASCII (codes, amounts, names): copied byte by byte into the block, with
    // no UTF-8 copy on the heap.
    char* ke = teks.sisa();
    const qsizetype n = t.size();
    const char16_t* dari = reinterpret_cast<const char16_t*>(t.constData());
    bool polos = true;
    for (qsizetype c = 0; c < n; ++c) {
        const char16_t h = dari[c];
        if (h == 0 || h >= 0x80) {
            polos = false;
            break;
        }
        ke[c] = char(h);
    }
    int panjang = int(n);
    if (!polos) {
        if (t.contains(QChar(0)))
            throw galatNul(); // siapkan hands the statement back
        const QByteArray u = t.toUtf8();
        panjang = int(u.size());
        std::memcpy(ke, u.constData(), size_t(u.size()));
    }
    teks.pakai(size_t(panjang));
    const int rb = sqlite3_bind_text(st, pos, ke, panjang, SQLITE_STATIC);
    if (rb != SQLITE_OK)
        gagal(rb);
}

void KoneksiSqlite::ikatTanggal(sqlite3_stmt* st, int pos, const QDate& d, const QTime& jam, TeksIkat& teks)
{
    // The value's own date and time fields: no zone conversion on the way to the text.
    if (!d.isValid()) {
        const int rb = sqlite3_bind_null(st, pos);
        if (rb != SQLITE_OK)
            gagal(rb);
        return;
    }
    char* ke = teks.sisa();
    const int n = detail::tulisWaktu(ke, d, jam);
    teks.pakai(size_t(n));
    const int rb = sqlite3_bind_text(st, pos, ke, n, SQLITE_STATIC);
    if (rb != SQLITE_OK)
        gagal(rb);
}

void KoneksiSqlite::ikat(sqlite3_stmt* st, std::span<const NilaiIkat> nilai, TeksIkat& teks)
{
    const int jumlah = sqlite3_bind_parameter_count(st);
    if (jumlah != qsizetype(nilai.size()))
        throw galatJumlahParameter(jumlah, qsizetype(nilai.size()));
    // A posting binds its one date on every line: the text of the last day written is bound again
    // from where it stands, which stays for the statement's run.
    QDate hariTertulis;
    const char* teksHari = nullptr;
    int panjangHari = 0;
    for (int i = 0; i < jumlah; ++i) {
        const NilaiIkat& v = nilai[size_t(i)];
        const int pos = i + 1;
        int rb = SQLITE_OK;
        switch (v.jenis()) {
        case NilaiIkat::Jenis::Teks:
            ikatTeks(st, pos, v.teks(), teks);
            break;
        case NilaiIkat::Jenis::Bulat:
            rb = sqlite3_bind_int64(st, pos, v.bulat());
            break;
        case NilaiIkat::Jenis::Tanggal:
            if (teksHari && v.tanggal() == hariTertulis) {
                rb = sqlite3_bind_text(st, pos, teksHari, panjangHari, SQLITE_STATIC);
            } else if (v.tanggal().isValid()) {
                teksHari = teks.sisa();
                ikatTanggal(st, pos, v.tanggal(), QTime(0, 0), teks);
                panjangHari = int(teks.sisa() - teksHari);
                hariTertulis = v.tanggal();
            } else {
                rb = sqlite3_bind_null(st, pos);
            }
            break;
        case NilaiIkat::Jenis::Null:
            rb = sqlite3_bind_null(st, pos);
            break;
        }
        if (rb != SQLITE_OK)
            gagal(rb);
    }
}

void KoneksiSqlite::ikat(sqlite3_stmt* st, const QVariantList& params, TeksIkat& teks)
{
    const int jumlah = sqlite3_bind_parameter_count(st);
    if (jumlah != params.size())
        throw galatJumlahParameter(jumlah, params.size());
    for (int i = 0; i < jumlah; ++i) {
        const QVariant& v = params.at(i);
        const int pos = i + 1;
        int rb = SQLITE_OK;
        if (adalahNull(v)) {
            rb = sqlite3_bind_null(st, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::QString:
                // Read in place: no copy of the value, no count taken on its characters.
                ikatTeks(st, pos, *static_cast<const QString*>(v.constData()), teks);
                break;
            case QMetaType::QChar:
                ikatTeks(st, pos, v.toString(), teks);
                break;
            case QMetaType::Bool:
                rb = sqlite3_bind_int(st, pos, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rb = sqlite3_bind_int64(st, pos, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rb = sqlite3_bind_double(st, pos, v.toDouble());
                break;
            case QMetaType::QDate:
                ikatTanggal(st, pos, *static_cast<const QDate*>(v.constData()), QTime(0, 0), teks);
                break;
            case QMetaType::QDateTime: {
                const QDateTime& w = *static_cast<const QDateTime*>(v.constData());
                if (w.isValid())
                    ikatTanggal(st, pos, w.date(), w.time(), teks);
                else
                    rb = sqlite3_bind_null(st, pos);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rb = sqlite3_bind_blob(st, pos, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                throw DbError(JenisGalat::Lain, 0,
                              QStringLiteral("Jenis parameter tidak didukung: ") +
                                  QString::fromLatin1(v.typeName()));
            }
        }
        if (rb != SQLITE_OK)
            gagal(rb);
    }
}

KepalaPtr KoneksiSqlite::kepalaHasil(sqlite3_stmt* st, Tersimpan* simpan, std::vector<bool>& waktuBaru,
                                     const std::vector<bool>*& kolomWaktu)
{
    const int n = sqlite3_column_count(st);
    auto jenisKolom = [st](int i) {
        const char* j = sqlite3_column_decltype(st, i);
        return QByteArray(j ? j : "");
    };
    bool sama = simpan && simpan->kepala && static_cast<int>(simpan->nama.size()) == n;
    for (int i = 0; sama && i < n; ++i) {
        const char* j = sqlite3_column_decltype(st, i);
        sama = simpan->nama[static_cast<size_t>(i)] == sqlite3_column_name(st, i) &&
               simpan->jenis[static_cast<size_t>(i)] == (j ? j : "");
    }
    if (sama) {
        kolomWaktu = &simpan->waktu;
        return simpan->kepala;
    }
    QStringList kolom;
    std::vector<QByteArray> nama, jenis;
    waktuBaru.assign(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        nama.emplace_back(sqlite3_column_name(st, i));
        jenis.push_back(jenisKolom(i));
        kolom << QString::fromUtf8(nama.back());
        const QByteArray besar = jenis.back().toUpper();
        waktuBaru[static_cast<size_t>(i)] = besar == "DATETIME" || besar == "DATE" || besar == "TIMESTAMP";
    }
    KepalaPtr kepala = std::make_shared<const KepalaRows>(std::move(kolom));
    kolomWaktu = &waktuBaru;
    if (simpan) {
        simpan->kepala = kepala;
        simpan->nama = std::move(nama);
        simpan->jenis = std::move(jenis);
        simpan->waktu = waktuBaru;
        kolomWaktu = &simpan->waktu;
    }
    return kepala;
}

// Set before the statement is prepared: the engine is given the cut as the statement is taken
// (ambil), and the next statement has the connection's own cache again.
struct KoneksiSqlite::CacheLewat {
    KoneksiSqlite* k = nullptr;
    // Only a reading connection's cache is cut (the shop's own keeps its pages between postings), and
    // only it has its statement's text looked at.
    CacheLewat(KoneksiSqlite& koneksi, const QString& sql)
    {
        if (koneksi.cacheKb_ <= cacheKbLewat)
            return;
        bool lewat = koneksi.sekaliLewat_;
        if (!lewat) {
            if (sql != koneksi.lewatSql_) {
                koneksi.lewatSql_ = sql;
                koneksi.lewatIni_ = sekaliLewat(sql);
            }
            lewat = koneksi.lewatIni_;
        }
        if (lewat) {
            koneksi.cacheInginKb_ = cacheKbLewat;
            k = &koneksi;
        }
    }
    ~CacheLewat()
    {
        if (k)
            k->cacheInginKb_ = k->cacheKb_;
    }
    CacheLewat(const CacheLewat&) = delete;
    CacheLewat& operator=(const CacheLewat&) = delete;
};

Rows KoneksiSqlite::query(const QString& sql, const QVariantList& params)
{
    const CacheLewat lewat(*this, sql);
    bool disimpan = false;
    Tersimpan* simpan = nullptr;
    TeksIkat teks(TeksIkat::perlu(params));
    sqlite3_stmt* st = siapkan(sql, params, teks, disimpan, &simpan);
    const Pakai pakai{st, disimpan};
    const bool skema = !disimpan && ubahSkema(sql);

    // The columns are read after the first step: a kept statement whose table another connection has
    // altered is prepared again inside it, and "SELECT *" then has the new columns. A kept statement
    // keeps its columns' names and lookup for its next results while the engine reports the same ones.
    int rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    std::vector<bool> waktuBaru;
    const std::vector<bool>* waktu = nullptr;
    KepalaPtr kepala = kepalaHasil(st, simpan, waktuBaru, waktu);
    const std::vector<bool>& kolomWaktu = *waktu;

    QVariantList baris; // every row's cells, one after the other
    if (rc == SQLITE_ROW)
        baris.reserve(n); // the first row's room at once: most reads of a posting are one row
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                baris << QVariant(static_cast<qint64>(sqlite3_column_int64(st, i)));
                break;
            case SQLITE_FLOAT:
                baris << QVariant(sqlite3_column_double(st, i));
                break;
            case SQLITE_TEXT: {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const int len = sqlite3_column_bytes(st, i);
                if (kolomWaktu[static_cast<size_t>(i)]) {
                    const QDateTime w = detail::bacaWaktu(p, len);
                    if (w.isValid()) {
                        baris << QVariant(w);
                        break;
                    }
                }
                baris << QVariant(QString::fromUtf8(p, len));
                break;
            }
            case SQLITE_BLOB: {
                const void* p = sqlite3_column_blob(st, i);
                baris << QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, i)));
                break;
            }
            default:
                baris << QVariant();
                break;
            }
        }
    }
    if (rc != SQLITE_DONE)
        gagal(rc);
    if (skema)
        lupakanPernyataan();
    return Rows::dariSel(std::move(kepala), std::move(baris));
}

void KoneksiSqlite::telusuri(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                             const PenerimaBaris& terima)
{
    // A reading connection's one pass over a table holds its page cache to a few pages meanwhile.
    const CacheLewat lewat(*this, sql);
    bool disimpan = false;
    Tersimpan* simpan = nullptr;
    TeksIkat teks(TeksIkat::perlu(params));
    sqlite3_stmt* st = siapkan(sql, params, teks, disimpan, &simpan);
    const Pakai pakai{st, disimpan};
    const bool skema = !disimpan && ubahSkema(sql);

    // As query(), but each row handed over from the engine's own buffers: no QVariant, no QString.
    int rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    std::vector<bool> waktuBaru;
    const std::vector<bool>* waktu = nullptr;
    kepala(kepalaHasil(st, simpan, waktuBaru, waktu));
    const std::vector<bool> kolomWaktu = *waktu;
    std::vector<SelAlir> sel(static_cast<size_t>(n));
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        for (int i = 0; i < n; ++i) {
            SelAlir& c = sel[static_cast<size_t>(i)];
            // The cell's value taken once, its kind and contents read from it: each sqlite3_column_*
            // call looks the column up again, and a year of rows makes some hundred thousand. This
            // connection is used by one thread at a time (it is opened without the engine's mutex), the
            // only use the engine's unprotected value asks for.
            sqlite3_value* v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER:
                c.jenis = SelAlir::Jenis::Bulat;
                c.bulat = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                c.jenis = SelAlir::Jenis::Pecahan;
                c.pecahan = sqlite3_value_double(v);
                break;
            case SQLITE_TEXT: {
                c.p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                if (!c.p) // the engine could not make the text (out of memory)
                    throw DbError(jenisDari(SQLITE_NOMEM, nullptr), SQLITE_NOMEM,
                                  QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)));
                c.n = sqlite3_value_bytes(v);
                c.jenis = kolomWaktu[static_cast<size_t>(i)] && detail::bacaHariJam(c.p, c.n, c.hari, c.ms)
                              ? SelAlir::Jenis::Waktu
                              : SelAlir::Jenis::Teks;
                break;
            }
            case SQLITE_BLOB:
                c.p = static_cast<const char*>(sqlite3_value_blob(v));
                c.n = sqlite3_value_bytes(v);
                c.jenis = SelAlir::Jenis::Biner;
                break;
            default:
                c.jenis = SelAlir::Jenis::Null;
                break;
            }
        }
        terima(sel.data());
    }
    if (rc != SQLITE_DONE)
        gagal(rc);
    if (skema)
        lupakanPernyataan();
}

KoneksiSqlite::SekaliLewat::SekaliLewat(Koneksi& k) : k_(dynamic_cast<KoneksiSqlite*>(&k))
{
    if (k_)
        lalu_ = std::exchange(k_->sekaliLewat_, true);
}

KoneksiSqlite::SekaliLewat::~SekaliLewat()
{
    if (k_)
        k_->sekaliLewat_ = lalu_;
}

qint64 KoneksiSqlite::execute(const QString& sql, const QVariantList& params)
{
    bool disimpan = false;
    TeksIkat teks(TeksIkat::perlu(params));
    sqlite3_stmt* st = siapkan(sql, params, teks, disimpan);
    return jalankan(st, sql, disimpan);
}

qint64 KoneksiSqlite::executeNilai(const QString& sql, std::span<const NilaiIkat> nilai)
{
    bool disimpan = false;
    TeksIkat teks(TeksIkat::perlu(nilai));
    sqlite3_stmt* st = siapkan(sql, nilai, teks, disimpan);
    return jalankan(st, sql, disimpan);
}

std::optional<qint64> KoneksiSqlite::executeUbah(const QString& sql, std::span<const NilaiIkat> nilai,
                                                 const UbahTeks& ubah)
{
    if (!adaUbah_)
        return std::nullopt;
    bool disimpan = false;
    TeksIkat teks(TeksIkat::perlu(nilai));
    sqlite3_stmt* st = siapkan(sql, nilai, teks, disimpan);
    // The change in force while the statement steps; one made inside it (a change that writes) has
    // its own and gives this one back.
    struct Pasang {
        KoneksiSqlite* k;
        const UbahTeks* lalu;
        QStringList teksLalu;
        int sisaLalu;
        ~Pasang()
        {
            k->ubah_ = lalu;
            k->ubahTeks_ = std::move(teksLalu);
            k->ubahSisa_ = sisaLalu;
        }
    } pasang{this, ubah_, std::move(ubahTeks_), ubahSisa_};
    ubah_ = &ubah;
    ubahTeks_.clear();
    ubahSisa_ = 0;
    galatUbah_ = nullptr;
    try {
        return jalankan(st, sql, disimpan);
    } catch (const DbError&) {
        // The change's own failure, not the engine's word for it.
        if (galatUbah_)
            std::rethrow_exception(std::exchange(galatUbah_, nullptr));
        throw;
    }
}

qint64 KoneksiSqlite::jalankan(sqlite3_stmt* st, const QString& sql, bool disimpan)
{
    const Pakai pakai{st, disimpan};
    const bool bacaSaja = sqlite3_stmt_readonly(st) != 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // What such a statement wrote before it failed stays (OR FAIL: no statement journal), and a
        // transaction the engine rolled back itself is gone: either way the transaction may only roll back.
        if (!bacaSaja && (sqlite3_get_autocommit(db_) || tanpaJurnal(sql)))
            hanyaBisaBatal();
        gagal(rc);
    }
    if (!disimpan && ubahSkema(sql))
        lupakanPernyataan();
    return bacaSaja ? 0 : sqlite3_changes(db_);
}

void KoneksiSqlite::mulai()
{
    // IMMEDIATE takes the write lock now, so a second writer queues on the busy timeout instead of
    // failing half-way through its posting.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void KoneksiSqlite::simpan()
{
    execute(QStringLiteral("COMMIT"));
}

void KoneksiSqlite::batal()
{
    execute(QStringLiteral("ROLLBACK"));
}

QStringList KoneksiSqlite::daftarTabel()
{
    const Rows r = query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QStringList hasil;
    for (const Baris b : r)
        hasil << b.teks(QStringLiteral("name"));
    // The layer's own posting marks are none of the shop's tables.
    hasil.removeIf([](const QString& t) { return t.compare(tabelTandaPosting(), Qt::CaseInsensitive) == 0; });
    hasil.sort(Qt::CaseInsensitive);
    return hasil;
}

QStringList KoneksiSqlite::daftarKolom(const QString& tabel)
{
    const Rows t = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                        "AND name = ? COLLATE NOCASE"),
                         {tabel});
    if (t.empty())
        return {};
    // PRAGMA takes no bound parameters (and 3.15 has no pragma_table_info()); the name spliced here is
    // the one the file itself stores, quoted as an identifier.
    QString nama = t.at(0).teks(QStringLiteral("name"));
    nama.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const Rows r = query(QStringLiteral("PRAGMA table_info(\"") + nama + QStringLiteral("\")"));
    QStringList hasil;
    for (const Baris b : r)
        hasil << b.teks(QStringLiteral("name"));
    return hasil;
}

std::function<KoneksiPtr()> KoneksiSqlite::pembukaSerupa() const
{
    if (!db_)
        return {};
    // A reader's own reader (a side query of a read off the window's thread) comes from the same
    // database: the connection the first came from decides.
    if (!bacaan_)
        adaPembaca_ = true;
    // The key derived for this file is kept: a second open costs no key derivation, and a connection
    // kept from an earlier read not even the open (the engine's open, its probe, its first read of the
    // schema: 2-2.5 ms a reload). Such a connection reads a list at a time: a page cache smaller than
    // the shared connection's serves that pass (cacheKbBaca), and a reading thread's fresh pages cost
    // a fault each. It goes back (simpanBacaan) when the last holder lets it go.
    return [path = path_, kunci = kunci_]() -> KoneksiPtr {
        std::shared_ptr<KoneksiSqlite> k = ambilBacaan(path, kunci);
        if (!k) {
            const quint64 generasi = simpananBaca().generasi();
            // The engine holds the file from its open on: the same file under the path before and
            // after is the one it holds.
            const std::optional<std::pair<quint64, quint64>> sebelum = identitasFile(path);
            k = buka(path, kunci);
            k->aturCache(cacheKbBaca);
            k->cacheKb_ = k->cacheInginKb_ = cacheKbBaca;
            k->bacaan_ = true;
            // Its commits are none of the idle timer's: it runs on whichever thread reads next.
            k->pemeliharaan_.reset();
            if (sebelum && identitasFile(path) == sebelum) {
                k->generasiBaca_ = generasi;
                k->devBaca_ = sebelum->first;
                k->inoBaca_ = sebelum->second;
            }
        }
        KoneksiSqlite* p = k.get();
        return KoneksiPtr(p, [k = std::move(k)](Koneksi*) mutable { simpanBacaan(std::move(k)); });
    };
}

std::shared_ptr<KoneksiSqlite> KoneksiSqlite::ambilBacaan(const QString& path, const QString& kunci)
{
    quint64 generasi;
    std::shared_ptr<KoneksiSqlite> k = simpananBaca().ambil(
        [&](const KoneksiSqlite& lain) { return lain.path_ == path && lain.kunci_ == kunci; }, generasi);
    if (!k)
        return k;
    // Looked at as it is taken: the round, and the file under the path (a file replaced by another
    // program, which this one was not told of).
    const std::optional<std::pair<quint64, quint64>> kini = identitasFile(path);
    if (k->generasiBaca_ != generasi || !kini || kini->first != k->devBaca_ || kini->second != k->inoBaca_) {
        k.reset(); // closed here, and a new one opened
        return k;
    }
    k->cacheInginKb_ = k->cacheKb_; // given to the engine with its first statement
    return k;
}

void KoneksiSqlite::simpanBacaan(std::shared_ptr<KoneksiSqlite> k)
{
    if (!k || !k->db_ || k->generasiBaca_ == 0)
        return;
    // No read snapshot stays between reads: a statement left stepping is reset, and a connection in a
    // transaction is not kept (either would hold the checkpoint back and let the -wal grow).
    for (sqlite3_stmt* st = sqlite3_next_stmt(k->db_, nullptr); st; st = sqlite3_next_stmt(k->db_, st))
        if (sqlite3_stmt_busy(st))
            sqlite3_reset(st);
    if (k->kedalamanTransaksi() > 0 || !sqlite3_get_autocommit(k->db_))
        return;
    // Its page cache is cut to what a one-pass read holds (the pages read last stay): a month's or a
    // small table's year of pages is then read again from memory, the engine keeping them while the
    // file did not change, and eight kept connections hold at most 8 MB.
    k->cacheInginKb_ = cacheKbLewat;
    k->aturCache(cacheKbLewat);
    const quint64 generasi = k->generasiBaca_;
    simpananBaca().simpan(std::move(k), generasi, kBacaanSimpanMaks, [](const KoneksiSqlite&) { return true; },
                          kBacaanSimpanMaks);
}

void KoneksiSqlite::lepasBacaanTersimpan()
{
    simpananBaca().lepas();
}

int KoneksiSqlite::jumlahBacaanTersimpan()
{
    return simpananBaca().jumlah();
}

int jumlahBacaanTersimpan()
{
    return KoneksiSqlite::jumlahBacaanTersimpan();
}

// A database opened anew (the program's own connection, BukaKoneksi) may be another file or another
// key: no reader goes on with a connection from before it.
KoneksiPtr bukaSqlite(const QString& path, const QString& kunci)
{
    KoneksiSqlite::lepasBacaanTersimpan();
    return KoneksiSqlite::buka(path, kunci);
}

KoneksiPtr bukaSqliteTerperiksa(const QString& path, const QString& kunci, const KeadaanDb& harus)
{
    KoneksiSqlite::lepasBacaanTersimpan();
    return KoneksiSqlite::buka(path, kunci, &harus);
}

KoneksiPtr buatSqlite(const QString& path, const QString& kunci)
{
    if (path.isEmpty())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN, QStringLiteral("Nama file database kosong"));
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("File sudah ada: ") + path);
    // Journal files without their database belong to nothing; SQLite would replay them into the new file.
    hapusFile(path);
    buatFileKosong(path);
    try {
        return KoneksiSqlite::buka(path, kunci);
    } catch (...) {
        hapusFile(path);
        throw;
    }
}

void gantiKunciSqlite(const QString& path, const QString& kunciLama, const QString& kunciBaru)
{
    // A kept reader would hold the file (and keep it in WAL), and must never read the old file after.
    KoneksiSqlite::lepasBacaanTersimpan();
    std::shared_ptr<KoneksiSqlite> lama = KoneksiSqlite::buka(path, kunciLama);
    if (kunciLama == kunciBaru)
        return;

    // From here on no other connection may read or write the old file: in exclusive locking mode the
    // lock taken below stays until this connection closes. Leaving WAL needs this connection to be
    // the only one on the file (every open WAL connection holds a shared lock while it lives).
    lama->query(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // Leaving WAL does not wait on the busy timeout: it is tried again for as long as that timeout.
    for (int ke = 0;; ++ke) {
        try {
            const Rows mode = lama->query(QStringLiteral("PRAGMA journal_mode = DELETE"));
            if (mode.empty() ||
                mode.at(0).nilai(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive))
                throw DbError(JenisGalat::Sibuk, SQLITE_BUSY, QStringLiteral("journal_mode"));
            lama->execute(QStringLiteral("BEGIN EXCLUSIVE"));
            lama->execute(QStringLiteral("COMMIT"));
            break;
        } catch (const DbError& e) {
            if (e.jenis() != JenisGalat::Sibuk)
                throw;
            if (ke * 10 >= batasTungguMs)
                throw DbError(JenisGalat::Lain, e.kode(),
                              QStringLiteral("File database masih dibuka oleh koneksi lain; tutup program di "
                                             "komputer lain lalu coba lagi"));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A second handle on the old file, kept open until the file is spoiled below: closing any handle
    // on it would drop this process's locks.
    QFile racun(path);
    if (!racun.open(QIODevice::ReadWrite))
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                      QStringLiteral("File database tidak bisa ditulis: ") + racun.errorString());

    const QString baru = path + QStringLiteral(".kunci-baru");
    hapusFile(baru);
    try {
        if (auto t = titikUjiGantiKunci())
            t(1);
        // ATTACH inherits the connection's flags, which never include CREATE: make the empty file here.
        buatFileKosong(baru);
        // An empty KEY attaches a plain file; without KEY the attached file would take the old key.
        lama->execute(QStringLiteral("ATTACH DATABASE ? AS baru KEY ?"), {baru, kunciBaru});
        lama->query(QStringLiteral("SELECT sqlcipher_export('baru')"));
        const Rows versi = lama->query(QStringLiteral("PRAGMA main.user_version"));
        const qint64 userVersion = versi.empty() ? 0 : versi.at(0).nilai(0).toLongLong();
        if (userVersion != 0)
            // PRAGMA takes no bound parameter; the value is an integer read from the file itself.
            lama->execute(QStringLiteral("PRAGMA baru.user_version = ") + QString::number(userVersion));
        lama->execute(QStringLiteral("DETACH DATABASE baru"));

        // The copy opens with the new key (and is set to WAL) before it takes the old one's place.
        KoneksiSqlite::buka(baru, kunciBaru)->close();
        if (auto t = titikUjiGantiKunci())
            t(2);

        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(baru.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), ec);
        if (ec)
            throw DbError(JenisGalat::Lain, ec.value(),
                          QStringLiteral("File database tidak bisa diganti: ") +
                              QString::fromStdString(ec.message()));
    } catch (...) {
        racun.close();
        lama.reset();
        hapusFile(baru);
        throw;
    }
    sinkronkanFolder(path);
    // A connection that opened the old file before the rename and now waits for the lock would write
    // into a file no one reads again: its first pages are wiped, so it finds no database and fails.
    const qint64 panjang = std::min<qint64>(racun.size(), 65536);
    racun.seek(0);
    racun.write(QByteArray(panjang, '\0'));
    racun.flush();
#ifndef _WIN32
    ::fsync(racun.handle());
#endif
    racun.close();
    lama.reset();
}

std::function<void(int)>& titikUjiGantiKunci()
{
    static std::function<void(int)> titik;
    return titik;
}

namespace {

bool fileSama(const QString& a, const QString& b)
{
    const QFileInfo ia(a), ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

KoneksiSqlite& fileHidup(Koneksi& hidup)
{
    auto* s = dynamic_cast<KoneksiSqlite*>(&hidup);
    if (!s || !s->isOpen())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_MISUSE, QStringLiteral("Database file tidak terbuka"));
    return *s;
}

// A damaged file's refusal is one short reason; what the engine found (up to a hundred lines of page
// errors, a schema it cannot parse) goes to the log.
DbError galatFileRusak(const QString& path, int kode, const QString& rincian)
{
    qWarning().noquote()
        << QStringLiteral("File database rusak: %1 (kode %2)\n%3").arg(path).arg(kode).arg(rincian);
    return DbError(JenisGalat::Lain, SQLITE_CORRUPT, QStringLiteral("file cadangan rusak"));
}

// The file opens with the key and the engine finds nothing wrong in it. Reading a private copy, the
// engine fails only on what the bytes hold, unless the file cannot be read at all or is held by
// another program.
void periksaFile(const QString& path, const QString& kunci, const QStringList& tabelWajib,
                 const KeadaanDb* harus = nullptr)
{
    const auto dariMesin = [&path](const DbError& e) {
        if (e.jenis() == JenisGalat::Sibuk || e.jenis() == JenisGalat::KoneksiPutus ||
            e.jenis() == JenisGalat::Berubah)
            return e;
        // Page 1 of an encrypted file that does not decrypt: another key or damage, which look alike.
        if (e.jenis() == JenisGalat::BukanDatabase)
            return DbError(JenisGalat::BukanDatabase, e.kode(),
                           QStringLiteral("file rusak, bukan database program ini, atau kata kuncinya lain"));
        return galatFileRusak(path, e.kode(), e.pesan());
    };
    std::shared_ptr<KoneksiSqlite> c;
    QStringList temuan, ada;
    try {
        c = KoneksiSqlite::buka(path, kunci, harus);
        // A file the reading process checked in this very state was checked whole there.
        if (harus)
            temuan << QStringLiteral("ok");
        else
            for (const Baris b : c->query(QStringLiteral("PRAGMA integrity_check")))
                temuan << b.nilai(0).toString();
        ada = c->daftarTabel();
    } catch (const DbError& e) {
        throw dariMesin(e);
    }
    const QString hasil = temuan.join(QLatin1Char('\n'));
    if (hasil.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        throw galatFileRusak(path, SQLITE_CORRUPT, hasil);
    for (const QString& t : tabelWajib) {
        bool ketemu = false;
        for (const QString& a : ada)
            ketemu = ketemu || a.compare(t, Qt::CaseInsensitive) == 0;
        if (!ketemu)
            throw DbError(JenisGalat::TidakAdaTabelKolom, 0,
                          QStringLiteral("file tidak memuat tabel ") + t + QStringLiteral(" dari database program ini"));
    }
    if (harus) {
        // The copy becomes one file of this program's own writing: planner statistics from elsewhere
        // go (the program never makes them; the planner's defaults serve the shop's queries), and
        // what its -wal holds is folded into it.
        try {
            for (const Baris b : c->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                         "name IN ('sqlite_stat1', 'sqlite_stat2', 'sqlite_stat3', "
                                                         "'sqlite_stat4')")))
                // The name is one of the four read just above, never text from the file.
                c->execute(QStringLiteral("DELETE FROM ") + b.teks(QStringLiteral("name")));
            c->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        } catch (const DbError& e) {
            throw dariMesin(e);
        }
    }
    c->close();
}

QString pathLama(const QString& path)
{
    return path + QStringLiteral(".lama");
}

QString pathPulih(const QString& path)
{
    return path + QStringLiteral(".pulih");
}

bool ganti(const QString& dari, const QString& ke, QString* galat)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(dari.toStdU16String()), std::filesystem::path(ke.toStdU16String()),
                            ec);
    if (ec && galat)
        *galat = QString::fromStdString(ec.message());
    return !ec;
}

// The SHA-256 of a file's bytes in hex; empty when it cannot be read.
QByteArray sidikFile(const QString& path)
{
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return QByteArray();
    return h.result().toHex();
}

// A second handle on the old file, made before the restored copy takes its name: a hard link where
// the file system has them, else a full copy written to disk.
bool salinanLama(const QString& path, const QString& lama, QString* galat)
{
    std::error_code ec;
    const std::filesystem::path dari(path.toStdU16String()), ke(lama.toStdU16String());
    std::filesystem::create_hard_link(dari, ke, ec);
    if (!ec)
        return true;
    std::filesystem::remove(ke, ec);
    return sys::salinFileAman(path, lama, galat);
}

void titikPulih(int langkah)
{
    if (auto t = titikUjiPulih())
        t(langkah);
}

}  // namespace

namespace {

// The backup's page copy (where the file's own bytes cannot be taken): the engine's page-by-page
// copy, 2,048 pages a step (2-8 MB), the window answering between steps.
constexpr int halamanPerLangkah = 2048;
constexpr qint64 batasCachePeriksaKb = 262144;
constexpr int permilSalin = permilSalinCadangan;
// The byte copy: 1 MB a read, the window answering between them; how long it looks for a snapshot
// that is the main file alone before it copies page by page, and how long each look waits for the
// readers and the writer that keep the WAL from being emptied (another process's checkpoint under
// way makes it look again a little later).
constexpr qint64 blokBerkas = 1 << 20;
constexpr int cariBerkasMs = 3000;
constexpr int tungguCheckpointMs = 500;

// A file made exclusively under a random name beside tujuan (never through an existing name or a
// symlink, the owner's alone); its descriptor stays open so that what the engine opens can be told
// to be this file.
struct FileSementara {
    QString path;
    int fd = -1;
    ~FileSementara()
    {
#ifndef _WIN32
        if (fd >= 0)
            ::close(fd);
#endif
    }
};

void buatSementaraCadangan(const QString& tujuan, FileSementara& f)
{
#ifndef _WIN32
    for (int coba = 0; coba < 16 && f.fd < 0; ++coba) {
        f.path = tujuan + QStringLiteral(".%1.menyalin").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                             QLatin1Char('0'));
        f.fd = sys::bukaEksklusif(f.path);
        if (f.fd < 0 && errno != EEXIST)
            break;
    }
    if (f.fd < 0)
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                      QStringLiteral("File database tidak bisa dibuat: ") + f.path + QStringLiteral(" (") +
                          QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')'));
#else
    f.path = tujuan + QStringLiteral(".%1.menyalin").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                         QLatin1Char('0'));
    buatFileKosong(f.path);
#endif
}

// The name still leads to the file made above (nothing put another file or a link in its place).
bool masihFileSementara(const FileSementara& f)
{
#ifndef _WIN32
    struct stat a {}, b {};
    return ::fstat(f.fd, &a) == 0 && ::lstat(QFile::encodeName(f.path).constData(), &b) == 0 &&
           S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    Q_UNUSED(f);
    return true;
#endif
}

DbError galatMesin(sqlite3* d, int rc)
{
    const int kode = d ? sqlite3_extended_errcode(d) : rc;
    const char* pesan = d ? sqlite3_errmsg(d) : sqlite3_errstr(rc);
    return DbError(jenisDari(kode, pesan), kode, QString::fromUtf8(pesan));
}

// Every page of the live connection's database (the WAL's included) into the empty file ke, keyed
// with kunci when the live file has one, committed with a sync.
void salinHalaman(KoneksiSqlite& s, const FileSementara& ke, const std::function<void(int)>& kemajuan)
{
    sqlite3* d = nullptr;
    struct Tutup {
        sqlite3*& d;
        ~Tutup() { sqlite3_close_v2(d); }
    } tutup{d};
    int rc = sqlite3_open_v2(ke.path.toUtf8().constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        throw galatMesin(d, rc);
    sqlite3_extended_result_codes(d, 1);
    const QByteArray sandi = s.kunci().toUtf8();
    if (!sandi.isEmpty() && (rc = sqlite3_key(d, sandi.constData(), static_cast<int>(sandi.size()))) != SQLITE_OK)
        throw galatMesin(d, rc);
    // A copy that fails is thrown away whole, so it needs no journal; its commit still syncs the file.
    for (const char* pragma : {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = FULL"})
        if ((rc = sqlite3_exec(d, pragma, nullptr, nullptr, nullptr)) != SQLITE_OK)
            throw galatMesin(d, rc);
    if (!masihFileSementara(ke))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("file sementara diganti saat menyalin: ") + ke.path);
    sqlite3_backup* b = sqlite3_backup_init(d, "main", s.mesin(), "main");
    if (!b)
        throw galatMesin(d, sqlite3_errcode(d));
    struct Akhiri {
        sqlite3_backup*& b;
        ~Akhiri() { if (b) sqlite3_backup_finish(b); }
    } akhiri{b};
    QElapsedTimer sibuk;
    do {
        rc = sqlite3_backup_step(b, halamanPerLangkah);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            if (!sibuk.isValid())
                sibuk.start();
            else if (sibuk.elapsed() > batasTungguMs)
                break;
            sqlite3_sleep(5);
            continue;
        }
        sibuk.invalidate();
        if (rc == SQLITE_OK && kemajuan) {
            const int semua = sqlite3_backup_pagecount(b);
            kemajuan(semua > 0 ? int(qint64(permilSalin) * (semua - sqlite3_backup_remaining(b)) / semua) : 0);
        }
    } while (rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED);
    const int selesai = sqlite3_backup_finish(b);
    b = nullptr;
    if (rc != SQLITE_DONE)
        throw galatMesin(nullptr, rc);
    if (selesai != SQLITE_OK)
        throw galatMesin(d, selesai);
    rc = sqlite3_close(d);
    if (rc != SQLITE_OK)
        throw galatMesin(d, rc);
    d = nullptr;
#ifndef _WIN32
    if (::fsync(ke.fd) != 0)
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_IOERR,
                      QStringLiteral("file cadangan tidak bisa ditulis ke disk: ") +
                          QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (kemajuan)
        kemajuan(permilSalin);
}

// The shop's file copied as its own bytes into ke (a keyed file's pages as the cipher wrote them, so
// the copy opens with the same key and nothing is decrypted or encrypted), synced. The bytes are read
// under a read transaction whose snapshot is the main file alone: the WAL is emptied (checkpoint
// TRUNCATE), the read begins, and only when the -wal is still empty after that is the snapshot the
// main file (a WAL truncated to nothing has no frame, and the engine then reads the main file alone
// under read-lock 0). While that lock is held no checkpointer of any process writes into the main
// file (it needs read-lock 0 exclusively to copy frames back, tst_CadanganDatabase holds it against
// another process), and writers only append to the WAL, so the bytes copied are that snapshot's. The
// bytes are read through the engine's own handle of the file: a descriptor of our own, closed, would
// drop the process's locks on it. Returns false, having written nothing, where no such snapshot was
// had (writers never stopping, a reader keeping the WAL, a file without WAL): the page copy then
// runs.
bool salinBerkas(KoneksiSqlite& s, const FileSementara& ke, const std::function<void(int)>& kemajuan)
{
#ifdef _WIN32
    Q_UNUSED(s);
    Q_UNUSED(ke);
    Q_UNUSED(kemajuan);
    return false;
#else
    if (s.diJaringan())
        return false;
    // A connection of its own: the live one stays free for the window's work during the copy. Where
    // no second one opens, the page copy runs on the live one.
    std::shared_ptr<KoneksiSqlite> c;
    try {
        c = KoneksiSqlite::buka(s.path(), s.kunci());
    } catch (const DbError&) {
        return false;
    }
    sqlite3* d = c->mesin();
    const Rows mode = c->query(QStringLiteral("PRAGMA journal_mode"));
    if (mode.empty() || mode.at(0).nilai(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return false;
    sqlite3_busy_timeout(d, tungguCheckpointMs);
    const QByteArray wal = QFile::encodeName(s.path() + QStringLiteral("-wal"));
    const auto walKosong = [&wal] {
        struct stat w {};
        return ::stat(wal.constData(), &w) == 0 ? w.st_size == 0 : errno == ENOENT;
    };
    struct AkhiriBaca {
        sqlite3* d;
        bool jalan = false;
        ~AkhiriBaca()
        {
            if (jalan)
                sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } baca{d};
    QElapsedTimer cari;
    cari.start();
    while (cari.elapsed() < cariBerkasMs) {
        if (baca.jalan) {
            sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
            baca.jalan = false;
        }
        int log = 0, disalin = 0;
        const int rc = sqlite3_wal_checkpoint_v2(d, "main", SQLITE_CHECKPOINT_TRUNCATE, &log, &disalin);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            sqlite3_sleep(10);
            continue;
        }
        if (rc != SQLITE_OK)
            throw galatMesin(d, rc);
        if (sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw galatMesin(d, sqlite3_errcode(d));
        baca.jalan = true;
        // The snapshot is taken at the first read of the transaction.
        c->query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        const Rows n = c->query(QStringLiteral("PRAGMA page_count"));
        const Rows u = c->query(QStringLiteral("PRAGMA page_size"));
        if (!walKosong())
            continue;
        const qint64 panjang = n.at(0).nilai(0).toLongLong() * u.at(0).nilai(0).toLongLong();
        sqlite3_file* f = nullptr;
        if (sqlite3_file_control(d, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
            return false;
        sqlite3_int64 ukuran = 0;
        if (f->pMethods->xFileSize(f, &ukuran) != SQLITE_OK || ukuran < panjang || panjang <= 0)
            return false;
        if (!masihFileSementara(ke))
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file sementara diganti saat menyalin: ") + ke.path);
        QByteArray blok(int(blokBerkas), Qt::Uninitialized);
        for (qint64 di = 0; di < panjang; di += blokBerkas) {
            const int bagian = int(std::min(blokBerkas, panjang - di));
            const int rb = f->pMethods->xRead(f, blok.data(), bagian, di);
            if (rb != SQLITE_OK)
                throw galatMesin(nullptr, rb);
            if (!sys::tulisSemua(ke.fd, blok.constData(), bagian, di))
                throw DbError(JenisGalat::KoneksiPutus, SQLITE_IOERR,
                              QStringLiteral("file cadangan tidak bisa ditulis: ") +
                                  QString::fromLocal8Bit(std::strerror(errno)));
            if (kemajuan)
                kemajuan(int(qint64(permilSalin) * (di + bagian) / panjang));
        }
        sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
        baca.jalan = false;
        c->close();
        if (::fsync(ke.fd) != 0)
            throw DbError(JenisGalat::KoneksiPutus, SQLITE_IOERR,
                          QStringLiteral("file cadangan tidak bisa ditulis ke disk: ") +
                              QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    return false;
#endif
}

// The copy read back by the engine: it opens with the key and its integrity check finds nothing wrong.
// The share of the file's pages the check has read so far goes to kemajuan.
void periksaSalinan(const QString& path, const QString& kunci, const std::function<void(int)>& kemajuan)
{
    struct Detak {
        sqlite3* d;
        qint64 halaman;
        const std::function<void(int)>& kemajuan;
        int terakhir = -1;
    };
    QStringList temuan;
    try {
        const std::shared_ptr<KoneksiSqlite> c = KoneksiSqlite::buka(path, kunci);
        const Rows n = c->query(QStringLiteral("PRAGMA page_count"));
        const Rows ukuran = c->query(QStringLiteral("PRAGMA page_size"));
        Detak detak{c->mesin(), n.empty() ? 0 : n.at(0).nilai(0).toLongLong(), kemajuan};
        // The check looks up every index entry in its table: with a cache smaller than the file it
        // reads (and on an encrypted file decrypts) most pages again, each page twice on a year-old
        // shop's file with the usual 64 MB.
        // The file's pages (with the cache's own share per page) up to 256 MB, taken as they are read
        // and freed with the connection.
        const qint64 kb = detak.halaman * (ukuran.empty() ? 4096 : ukuran.at(0).nilai(0).toLongLong()) / 1024;
        if (kb > cacheKb)
            c->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(std::min<qint64>(kb + kb / 4 + 1024, batasCachePeriksaKb)));
        if (kemajuan && detak.halaman > 0)
            sqlite3_progress_handler(
                c->mesin(), 100000,
                [](void* p) {
                    auto* t = static_cast<Detak*>(p);
                    int dibaca = 0, puncak = 0;
                    sqlite3_db_status(t->d, SQLITE_DBSTATUS_CACHE_MISS, &dibaca, &puncak, 0);
                    const int permil = permilSalin + int(std::min<qint64>(dibaca, t->halaman) *
                                                         (999 - permilSalin) / t->halaman);
                    if (permil != t->terakhir) {
                        t->terakhir = permil;
                        t->kemajuan(permil);
                    }
                    return 0;
                },
                &detak);
        for (const Baris b : c->query(QStringLiteral("PRAGMA integrity_check")))
            temuan << b.nilai(0).toString();
        sqlite3_progress_handler(c->mesin(), 0, nullptr, nullptr);
        c->close();
    } catch (const DbError& e) {
        if (e.jenis() == JenisGalat::Sibuk || e.jenis() == JenisGalat::KoneksiPutus)
            throw;
        if (e.jenis() == JenisGalat::BukanDatabase)
            throw DbError(JenisGalat::BukanDatabase, e.kode(),
                          QStringLiteral("file rusak, bukan database program ini, atau kata kuncinya lain"));
        throw galatFileRusak(path, e.kode(), e.pesan());
    }
    const QString hasil = temuan.join(QLatin1Char('\n'));
    if (hasil.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        throw galatFileRusak(path, SQLITE_CORRUPT, hasil);
}

// The SHA-256 of a file's bytes in hex (OpenSSL's, which uses the processor's own instructions where
// it has them); empty when it cannot be read.
QByteArray sidikSha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> h(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!h || EVP_DigestInit_ex(h.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    QByteArray blok(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(blok.data(), blok.size());
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        if (EVP_DigestUpdate(h.get(), blok.constData(), size_t(n)) != 1)
            return QByteArray();
    }
    unsigned char hasil[EVP_MAX_MD_SIZE];
    unsigned int panjang = 0;
    if (EVP_DigestFinal_ex(h.get(), hasil, &panjang) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(hasil), int(panjang)).toHex();
}

}  // namespace

CaraCadangan cadangkanSqlite(Koneksi& hidup, const QString& tujuan, const std::function<void(int)>& kemajuan)
{
    KoneksiSqlite& s = fileHidup(hidup);
    for (const char* akhiran : {"", "-wal", "-shm", "-journal"})
        if (fileSama(tujuan, s.path() + QLatin1String(akhiran)))
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file tujuan adalah file database yang sedang dipakai"));
    if (tujuan.isEmpty() || !QFileInfo(tujuan).absoluteDir().exists())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                      QStringLiteral("folder tujuan tidak ada: ") + QFileInfo(tujuan).absolutePath());
    // What a transaction has not committed is no part of the shop yet.
    if (!sqlite3_get_autocommit(s.mesin()))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("database sedang dalam transaksi"));
    // A name that holds something other than a regular file is refused before anything is written.
    const QString catatan = fileSidikCadangan(tujuan);
    for (const QString& t : {tujuan, catatan}) {
        QString g;
        if (!sys::bolehDiganti(t, &g))
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file tujuan ") + g);
    }
    FileSementara sementara;
    buatSementaraCadangan(tujuan, sementara);
    try {
        const CaraCadangan cara = salinBerkas(s, sementara, kemajuan) ? CaraCadangan::Berkas : CaraCadangan::Halaman;
        if (cara == CaraCadangan::Halaman)
            salinHalaman(s, sementara, kemajuan);
        // The check opens the copy as the program opens a file; where that keeps its journal mode it
        // writes nothing, and the checksum is read beside the check.
        const bool modeSama = s.diJaringan() == diJaringanPath(sementara.path);
        QByteArray sidik;
        std::thread hitung;
        if (modeSama)
            hitung = std::thread([&sidik, path = sementara.path] { sidik = sidikSha256(path); });
        try {
            periksaSalinan(sementara.path, s.kunci(), kemajuan);
        } catch (...) {
            if (hitung.joinable())
                hitung.join();
            throw;
        }
        if (hitung.joinable())
            hitung.join();
        else
            sidik = sidikSha256(sementara.path);
        // The checksum of what was written: a plain file's damaged page passes the engine's check.
        if (sidik.isEmpty())
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file cadangan tidak bisa dibaca ulang"));
        if (!masihFileSementara(sementara))
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file sementara diganti saat menyalin: ") + sementara.path);
        QString galat;
        for (const QString& t : {tujuan, catatan})
            if (!sys::bolehDiganti(t, &galat))
                throw DbError(JenisGalat::Lain, 0, QStringLiteral("file tujuan ") + galat);
        // An older checksum beside tujuan goes first, so it never stands beside the new file.
        QFile::remove(catatan);
        if (!ganti(sementara.path, tujuan, &galat))
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("file tujuan tidak bisa ditulis: ") + galat);
        // In the form sha256sum writes and checks, made as the backup is: under a new name of its own,
        // then renamed into place.
        if (!sys::tulisFileAman(catatan, sidik + "  " + QFileInfo(tujuan).fileName().toUtf8() + '\n', &galat))
            qWarning().noquote() << QStringLiteral("Checksum backup tidak ditulis: ") + galat;
        sinkronkanFolder(tujuan);
        if (kemajuan)
            kemajuan(1000);
        return cara;
    } catch (...) {
        hapusFile(sementara.path);
        throw;
    }
}

QString fileSidikCadangan(const QString& cadangan)
{
    return cadangan + QStringLiteral(".sha256");
}

namespace {

QString mb(qint64 bita)
{
    return QString::number((bita + (1 << 20) - 1) >> 20);
}

const char* const kAkhiranDb[] = {"", "-wal", "-journal"};

void hapusSalinanPulih(const QString& baru)
{
    for (const char* akhiran : {"", "-wal", "-journal", "-shm"})
        hapusFile(baru + QLatin1String(akhiran));
}

}  // namespace

QString siapkanPulihSqlite(Koneksi& hidup, const QString& sumber, const QStringList& tabelWajib,
                           const LangkahPulih& langkah)
{
    KoneksiSqlite& s = fileHidup(hidup);
    const QString path = s.path();
    if (fileSama(sumber, path))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("file yang dipilih adalah file database yang sedang dipakai"));
    if (!QFileInfo(sumber).isFile())
        throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN, QStringLiteral("file tidak ditemukan: ") + sumber);
    // Looked at before a byte is copied: a file far above any shop's database, or one the disk
    // cannot take beside the live file, is refused while the disk is as it was.
    const KeadaanDb asal = keadaanDb(sumber);
    const qint64 total = asal.ukuranSemua();
    if (total > kUkuranPulihMaks)
        throw DbError(JenisGalat::Lain, 0,
                      QStringLiteral("file backup terlalu besar (%1 MB, paling besar %2 MB); pilih file backup "
                                     "database program ini")
                          .arg(mb(total), mb(kUkuranPulihMaks)));
    const QString folder = QFileInfo(path).absolutePath();
    const qint64 bebas = QStorageInfo(folder).bytesAvailable();
    if (bebas >= 0 && bebas < total + kRuangPulihLebih)
        throw DbError(JenisGalat::Lain, 0,
                      QStringLiteral("ruang disk tidak cukup (perlu %1 MB, tersedia %2 MB di %3); kosongkan ruang "
                                     "disk lalu coba lagi")
                          .arg(mb(total + kRuangPulihLebih), mb(bebas), folder));
    const QString baru = pathPulih(path);
    hapusSalinanPulih(baru);
    try {
        // The backup with what the engine reads beside it, each file exactly as long as it was when
        // looked at.
        QString galat;
        const KerjaSalin kerja = [&](const std::function<bool(qint64)>& maju) {
            qint64 sebelum = 0;
            for (const char* akhiran : kAkhiranDb) {
                const SidikBerkas& f = akhiran[0] == 0 ? asal.utama : akhiran[1] == 'w' ? asal.wal : asal.jurnal;
                if (!f.ada)
                    continue;
                if (!sys::salinFileAman(sumber + QLatin1String(akhiran), baru + QLatin1String(akhiran), &galat,
                                        f.ukuran, [&](qint64 n) { return !maju || maju(sebelum + n); }))
                    return false;
                sebelum += f.ukuran;
            }
            return true;
        };
        const bool jalan = langkah.salin ? langkah.salin(total, kerja) : kerja({});
        if (!jalan)
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("restore dibatalkan"));
        if (!galat.isEmpty() || !QFileInfo::exists(baru))
            throw DbError(JenisGalat::KoneksiPutus, SQLITE_CANTOPEN,
                          galat.isEmpty() ? QStringLiteral("file backup tidak bisa disalin") : galat);
        // The copy takes the backup's mode; as the live database it is the owner's alone.
        for (const char* akhiran : kAkhiranDb)
            if (QFileInfo::exists(baru + QLatin1String(akhiran)) &&
                !QFile::setPermissions(baru + QLatin1String(akhiran), hakPemilik))
                throw DbError(JenisGalat::Lain, 0,
                              QStringLiteral("izin file salinan tidak bisa diatur: ") + baru + QLatin1String(akhiran));
        // The copy is checked against the checksum its backup recorded, when there is one.
        QFile catatan(fileSidikCadangan(sumber));
        if (catatan.exists()) {
            if (!catatan.open(QIODevice::ReadOnly))
                throw DbError(JenisGalat::Lain, 0,
                              QStringLiteral("catatan checksum file cadangan tidak bisa dibaca: ") +
                                  catatan.errorString());
            const QByteArray dicatat = catatan.read(64).toLower();
            if (dicatat.size() != 64 || QByteArray::fromHex(dicatat).toHex() != dicatat)
                throw DbError(JenisGalat::Lain, 0,
                              QStringLiteral("catatan checksum file cadangan rusak: ") + catatan.fileName());
            if (sidikFile(baru) != dicatat)
                throw DbError(
                    JenisGalat::Lain, SQLITE_CORRUPT,
                    QStringLiteral("file cadangan rusak: isinya tidak sama dengan checksum yang dicatat "
                                   "saat dibackup (") +
                        catatan.fileName() + QLatin1Char(')'));
        }
        if (langkah.periksaTerpisah) {
            // The engine of this process opens the copy only in the state the reading process saw.
            const KeadaanDb diperiksa = langkah.periksaTerpisah(baru, s.kunci());
            periksaFile(baru, s.kunci(), tabelWajib, &diperiksa);
        } else {
            periksaFile(baru, s.kunci(), tabelWajib);
        }
        for (const char* akhiran : {"-wal", "-journal"})
            if (QFileInfo(baru + QLatin1String(akhiran)).size() > 0)
                throw DbError(JenisGalat::Lain, 0, QStringLiteral("salinan backup tidak bisa disatukan: ") + baru +
                                                       QLatin1String(akhiran));
        for (const char* akhiran : {"-wal", "-journal", "-shm"})
            hapusFile(baru + QLatin1String(akhiran));
    } catch (...) {
        hapusSalinanPulih(baru);
        throw;
    }
    return path;
}

void tukarPulihSqlite(const QString& path)
{
    // Kept readers hold the file's -wal and -shm open, and would read the old file after the swap.
    KoneksiSqlite::lepasBacaanTersimpan();
    const QString baru = pathPulih(path);
    for (const char* akhiran : {"-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(akhiran))) {
            hapusFile(baru);
            throw DbError(JenisGalat::Sibuk, SQLITE_BUSY,
                          QStringLiteral("file database masih dibuka oleh koneksi lain; tutup program di komputer "
                                         "lain lalu coba lagi"));
        }
    // The old file gets a second name first, and the restored copy is then renamed over the database's
    // name in one step: at any moment that name holds the old file or the restored one.
    hapusFile(pathLama(path));
    QString galat;
    if (!salinanLama(path, pathLama(path), &galat)) {
        hapusFile(pathLama(path));
        hapusFile(baru);
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("file database tidak bisa diganti: ") + galat);
    }
    sinkronkanFolder(path);
    titikPulih(1);
    if (!ganti(baru, path, &galat)) {
        hapusFile(pathLama(path));
        hapusFile(baru);
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("file database tidak bisa diganti: ") + galat);
    }
    sinkronkanFolder(path);
    titikPulih(2);
}

void selesaiPulihSqlite(const QString& path)
{
    hapusFile(pathLama(path));
    sinkronkanFolder(path);
}

void batalPulihSqlite(const QString& path)
{
    if (!QFileInfo::exists(pathLama(path)))
        return;
    KoneksiSqlite::lepasBacaanTersimpan();
    for (const char* akhiran : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(akhiran));
    ganti(pathLama(path), path, nullptr);
    sinkronkanFolder(path);
}

bool rampungkanPulihSqlite(const QString& path)
{
    if (path.isEmpty())
        return false;
    KoneksiSqlite::lepasBacaanTersimpan();
    // A copy a kill cut off before it had its name: nothing will ever read it.
    const QFileInfo fi(path);
    const QStringList sisa = QDir(fi.absolutePath())
                                 .entryList({fi.fileName() + QStringLiteral(".pulih*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QString& f : sisa)
        QFile::remove(fi.absolutePath() + QLatin1Char('/') + f);
    const bool ada = QFileInfo::exists(path), adaLama = QFileInfo::exists(pathLama(path)),
               adaPulih = QFileInfo::exists(pathPulih(path));
    if (!ada) {
        // Left by a swap that renamed the database away before the copy took its name: the checked
        // copy takes it now, else the old file goes back.
        if (adaPulih && adaLama) {
            ganti(pathPulih(path), path, nullptr);
        } else if (adaLama) {
            ganti(pathLama(path), path, nullptr);
            sinkronkanFolder(path);
            return false;
        }
        sinkronkanFolder(path);
        return QFileInfo::exists(path) && QFileInfo::exists(pathLama(path));
    }
    if (adaPulih) {
        // The copy never took the name: the old file is still the database.
        hapusSalinanPulih(pathPulih(path));
        hapusFile(pathLama(path));
        sinkronkanFolder(path);
        return false;
    }
    return adaLama;
}

std::function<void(int)>& titikUjiPulih()
{
    static std::function<void(int)> titik;
    return titik;
}

}  // namespace wp::db
