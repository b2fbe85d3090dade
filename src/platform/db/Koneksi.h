// One interface over the two database engines (the SQLCipher file and the MariaDB server).
// Every value reaches the engine as a bound parameter; rows come back materialised in memory.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace wp::db {

// What kind of failure an engine reported; windows choose their message by it.
enum class JenisGalat {
    Lain,
    KunciGanda,          // duplicate primary key
    TidakAdaTabelKolom,  // no such table or column
    Sibuk,               // busy, lock time-out or deadlock: the whole posting may be retried
    BukanDatabase,       // not a database, or the wrong key
    TerlaluPanjang,      // a text longer than its column allows
    KoneksiPutus,        // not open, cannot connect, connection lost
    TanpaHak,            // the account lacks a right the statement needs (the message names it)
    Berubah,             // a database file from outside changed after it was checked: check it again
};

class DbError : public std::runtime_error {
public:
    DbError(JenisGalat jenis, int kode, const QString& pesan)
        : std::runtime_error(pesan.toStdString()), jenis_(jenis), kode_(kode), pesan_(pesan) {}
    JenisGalat jenis() const { return jenis_; }
    int kode() const { return kode_; }           // the engine's own error number
    const QString& pesan() const { return pesan_; }  // the engine's message

private:
    JenisGalat jenis_;
    int kode_;
    QString pesan_;
};

enum class Dialek { Sqlite, MariaDb };

// A NULL value is an invalid QVariant; "" is a valid empty QString.
inline QVariant Null() { return QVariant(); }
inline bool adalahNull(const QVariant& v) { return !v.isValid() || v.typeId() == QMetaType::Nullptr; }

class Rows;

// A value bound without a QVariant, for statements that bind many values (a posting's lines): a
// text read in place from a QString the caller keeps alive for the call, a whole number, a date
// (stored at midnight) or NULL.
class NilaiIkat {
public:
    enum class Jenis : quint8 { Null, Teks, Bulat, Tanggal };
    NilaiIkat() = default;
    NilaiIkat(const QString& teks) : jenis_(Jenis::Teks), teks_(&teks) {} // NOLINT: a text is a value
    NilaiIkat(QString&&) = delete; // it would point at a text gone before the statement runs
    static NilaiIkat bulat(qint64 v)
    {
        NilaiIkat n;
        n.jenis_ = Jenis::Bulat;
        n.bulat_ = v;
        return n;
    }
    static NilaiIkat tanggal(const QDate& d)
    {
        NilaiIkat n;
        n.jenis_ = Jenis::Tanggal;
        n.hari_ = d.toJulianDay();
        return n;
    }
    Jenis jenis() const { return jenis_; }
    const QString& teks() const { return *teks_; }
    qint64 bulat() const { return bulat_; }
    QDate tanggal() const { return QDate::fromJulianDay(hari_); }
    QVariant keVariant() const;

private:
    Jenis jenis_ = Jenis::Null;
    union {
        const QString* teks_;
        qint64 bulat_;
        qint64 hari_;
    };
};

// One row of a result; fields by column name without regard to case, or by position (Rows::indexKolom
// once, then by position, for a list of many rows).
// A date-time cell holds the stored wall clock as a zone-free QDateTime (Qt::UTC): its date() and
// time() are the stored text's, whatever the machine's zone.
class Baris {
public:
    Baris(const Rows* rows, int index) : rows_(rows), index_(index) {}
    QVariant nilai(const QString& kolom) const;  // throws DbError(TidakAdaTabelKolom) for an unknown column
    QVariant nilai(int kolom) const;
    bool isNull(const QString& kolom) const { return adalahNull(nilai(kolom)); }
    QString teks(const QString& kolom) const; // NULL reads as ""; a date-time as "yyyy-MM-dd HH:mm:ss"
    QString teks(int kolom) const;
    // As local time, to compare with the clock (one zone lookup per call). NULL or unreadable gives an
    // invalid QDateTime, and so does a time the machine's zone skips.
    QDateTime waktu(const QString& kolom) const;
    // The stored wall clock, zone-free and without a zone lookup: for showing many rows.
    QDateTime waktuTersimpan(const QString& kolom) const;
    QDateTime waktuTersimpan(int kolom) const;
    bool ada(const QString& kolom) const;

private:
    const Rows* rows_;
    int index_;
};

// The cells of one result row, by position, as the engine gave them (a view into the result).
class SelBaris {
public:
    SelBaris(const QVariant* awal, int jumlah) : awal_(awal), jumlah_(jumlah) {}
    int size() const { return jumlah_; }
    const QVariant& operator[](int i) const { return awal_[i]; }
    const QVariant& at(int i) const { return awal_[i]; }
    const QVariant* begin() const { return awal_; }
    const QVariant* end() const { return awal_ + jumlah_; }

private:
    const QVariant* awal_;
    int jumlah_;
};

// The columns of a result and their lookup by name (lower-cased; the first of two equal names wins,
// as a by-name lookup does in the engines' own APIs). A kept statement hands the same one to each of
// its results.
struct KepalaRows {
    explicit KepalaRows(QStringList nama);
    QStringList kolom;
    QHash<QString, int> index;
};
using KepalaPtr = std::shared_ptr<const KepalaRows>;

// A result held as one run of cells, row after row: a year of rows costs one allocation that grows,
// not one per row, to make and to free.
class Rows {
public:
    Rows() = default;
    Rows(QStringList kolom, std::vector<QVariantList> data); // short rows are filled up with NULLs
    static Rows dariSel(QStringList kolom, QVariantList sel); // sel: kolom.size() cells per row
    static Rows dariSel(KepalaPtr kepala, QVariantList sel);

    const QStringList& kolom() const;
    int indexKolom(const QString& nama) const;  // -1 when absent
    int size() const { return baris_; }
    bool empty() const { return baris_ == 0; }
    Baris at(int i) const { return Baris(this, i); }
    Baris operator[](int i) const { return at(i); }
    SelBaris mentah(int i) const
    {
        return SelBaris(sel_.constData() + static_cast<qsizetype>(i) * lebar_, lebar_);
    }

    class Iter {
    public:
        Iter(const Rows* r, int i) : r_(r), i_(i) {}
        Baris operator*() const { return r_->at(i_); }
        Iter& operator++() { ++i_; return *this; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }
    private:
        const Rows* r_;
        int i_;
    };
    Iter begin() const { return Iter(this, 0); }
    Iter end() const { return Iter(this, size()); }

private:
    KepalaPtr kepala_; // null for an empty result without columns
    QVariantList sel_;
    int baris_ = 0;
    int lebar_ = 0;
};

// Parameters are bound positionally to the "?" marks of the statement. Accepted values: QString,
// integers, double, bool, QDate (stored at midnight), QDateTime (stored as its own date and time, in
// whatever zone it is given), QByteArray and Null().
class Koneksi {
public:
    virtual ~Koneksi() = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual Dialek dialek() const = 0;

    virtual Rows query(const QString& sql, const QVariantList& params = {}) = 0;
    virtual qint64 execute(const QString& sql, const QVariantList& params = {}) = 0;  // affected rows
    // execute with values bound as they are, without a QVariant each; the desktop file binds them
    // straight from the caller's texts. By default they go through execute.
    virtual qint64 executeNilai(const QString& sql, std::span<const NilaiIkat> nilai);
    // A row's read and its write in one statement: in sql, wp_ubah(i, c0, ..., cn) stands for the
    // i-th text that ubah makes of the row's stored c0..cn (as a read gives them: NULL as empty, a
    // number as its text, a date-time column's text as stored), and each of the n + 1 values is set
    // by its own wp_ubah(i, ...), once per row. ubah is called once per row written, with the stored
    // texts in teks, which it changes into the texts to write. What ubah throws leaves the statement
    // undone and reaches the caller. Returns the rows written, or nothing where the engine has no such
    // function (the server, a connection that hands its calls on): the caller reads and writes apart.
    using UbahTeks = std::function<void(QStringList& teks)>;
    virtual std::optional<qint64> executeUbah(const QString& sql, std::span<const NilaiIkat> nilai,
                                              const UbahTeks& ubah)
    {
        (void)sql, (void)nilai, (void)ubah;
        return std::nullopt;
    }

    virtual QString lastError() const = 0;

    // Transaction primitives; use the Transaksi guard rather than these.
    virtual void mulai() = 0;
    virtual void simpan() = 0;
    virtual void batal() = 0;

    // Opens the same database again after the connection was lost, in place, so that holders of this
    // object go on with it. False where the engine has nothing to reconnect (the desktop file).
    virtual bool sambungUlang() { return false; }

    // How to open this database once more as a connection of its own, with the same parameters: for a
    // read on another thread, which opens, uses and lets it go there (one thread at a time uses a
    // connection). Both engines' may hand back one kept from an earlier read with the same parameters
    // (the same file and key; the same server, account, password and database). Empty where there is
    // nothing to open again.
    virtual std::function<std::shared_ptr<Koneksi>()> pembukaSerupa() const { return {}; }

    // The names of the tables and of one table's columns, in their stored order.
    virtual QStringList daftarTabel() = 0;
    virtual QStringList daftarKolom(const QString& tabel) = 0;

    // Dialect helpers for the few places where SQL differs.
    QString gabung(const QStringList& bagian) const;  // string concatenation of expressions
    QString kunciBaris() const { return dialek() == Dialek::MariaDb ? QStringLiteral(" FOR UPDATE") : QString(); }
    // The row id of a keyless table (SQLite's rowid, the server's invisible auto-increment column):
    // an edit or delete names the exact row that was read, never "the first row with this number".
    QString kolomIdBaris() const
    {
        return dialek() == Dialek::MariaDb ? QStringLiteral("`_rid`") : QStringLiteral("rowid");
    }

    // A comparison on a function of a text column (TRIM(Kode) = ?) with the column's case-insensitive
    // collation: SQLite drops a column's collation once a function wraps it, the server keeps it.
    QString denganKolasi(const QString& ekspresi) const
    {
        return dialek() == Dialek::Sqlite ? ekspresi + QStringLiteral(" COLLATE NOCASE") : ekspresi;
    }

    // Whether a write of several rows takes OR FAIL ("INSERT OR FAIL INTO ..."): inside a transaction
    // on the file it spares the engine its statement journal, a copy of every page the statement
    // changes, kept so that the statement's own failure alone could be undone. Here a failure rolls
    // the whole transaction back instead: the connection refuses to commit it. Not outside a
    // transaction, nor on the server (which undoes a failed statement itself, and has no OR FAIL).
    bool tanpaJurnalPernyataan() const { return dialek() == Dialek::Sqlite && kedalaman_ > 0; }

    int kedalamanTransaksi() const { return kedalaman_; }

protected:
    // A statement of the open transaction failed and cannot be undone alone: it may only roll back.
    void hanyaBisaBatal()
    {
        if (kedalaman_ > 0)
            hanyaBatal_ = true;
    }

private:
    friend class Transaksi;
    int kedalaman_ = 0;
    bool hanyaBatal_ = false;  // an inner guard rolled back: the outer one may not commit
    bool tandaSiap_ = false;   // the posting marks' table is known to exist
};

// The layer's own table of posting marks (see postingSekali); not one of the shop's tables, so
// daftarTabel leaves it out.
inline QString tabelTandaPosting()
{
    return QStringLiteral("TandaPosting");
}

// Makes the table of posting marks when the database lacks it (part of the schema: a workstation's
// daily account need not be able to make tables). True when it was made; throws DbError.
bool buatTabelTandaPosting(Koneksi& k);

using KoneksiPtr = std::shared_ptr<Koneksi>;

// The executeUbah statement that changes kolom of tabel's first row of a code (bound as its one
// value), each column set by its own wp_ubah over all of kolom: the same row a read of the code under
// lock finds. One row, so it goes without the statement journal (OR FAIL) in or out of a transaction:
// its checks all come before its one write.
QString teksUbahPerKode(const QString& tabel, const QStringList& kolom);

// A connection object that was never opened: every statement fails as "not connected".
KoneksiPtr koneksiTertutup();

// Opens an existing SQLite/SQLCipher file. An empty key opens a plain file; a wrong key is caught by a
// probe right after keying. A path that names no existing file fails without creating one.
KoneksiPtr bukaSqlite(const QString& path, const QString& kunci);

// One file as the engine finds it. A -wal or -journal of no bytes counts as absent, as the engine
// counts it.
struct SidikBerkas {
    bool ada = false;
    quint64 dev = 0, ino = 0;
    qint64 ukuran = 0, mtimeNs = 0;
    bool operator==(const SidikBerkas&) const = default;
};

// A database file with the files the engine reads beside it.
struct KeadaanDb {
    SidikBerkas utama, wal, jurnal;
    bool operator==(const KeadaanDb&) const = default;
    qint64 ukuranSemua() const { return utama.ukuran + wal.ukuran + jurnal.ukuran; }
};

// The state of path, its -wal and its -journal now (stat, following a symlink as the engine does).
KeadaanDb keadaanDb(const QString& path);

// The same for a file from outside that the reading process checked: opened only while the file and
// its -wal and -journal are in the state the check saw (just before and just after the engine takes
// the file, before its first read); else JenisGalat::Berubah and nothing was read.
KoneksiPtr bukaSqliteTerperiksa(const QString& path, const QString& kunci, const KeadaanDb& harus);

// Creates a new, empty database file (refuses an existing path). An empty key makes a plain file.
KoneksiPtr buatSqlite(const QString& path, const QString& kunci);

// Changes the key of a database file (plain to encrypted, back, or to another key) by exporting into a
// new file beside it, probing that file with the new key, then renaming it over the old one. The old
// file is held under an exclusive lock throughout and wiped after the rename, so a connection opened
// before or during the change fails instead of writing into the replaced file. Refused (JenisGalat::Lain)
// while another connection has the file open.
void gantiKunciSqlite(const QString& path, const QString& kunciLama, const QString& kunciBaru);
// Test seam: called with 1 before the copy starts and 2 just before the rename.
std::function<void(int)>& titikUjiGantiKunci();
// The desktop file's reading connections kept open between reads now (a test's look).
int jumlahBacaanTersimpan();

// Backup and restore of a desktop file (the back office).
//
// A consistent copy of the open connection's database, its pages still in the write-ahead log
// included, with the connection's own key (a plain file gives a plain copy), into a file made
// exclusively under a random name beside tujuan, synced, reopened with the key and checked (PRAGMA
// integrity_check), then renamed to tujuan (a file there is replaced). The copy is the file's own
// bytes read from a snapshot that is the main file alone (CaraCadangan::Berkas: the WAL emptied
// first, the state when the copy began); where no such snapshot is had (writers never pausing, a
// reader holding the WAL, a file without WAL) the engine copies it page by page (Halaman: what the
// connection writes between the steps is in the copy). The live file itself is refused, as is a
// connection inside a transaction. Throws DbError; the connection stays open. The file is its
// owner's alone, and its SHA-256 is recorded beside it in fileSidikCadangan(tujuan). kemajuan, when
// given, is called on the calling thread between steps with the share done (0-1000: the copy up to
// permilSalinCadangan, the check after it); the connection may be used on that thread meanwhile.
enum class CaraCadangan { Berkas, Halaman };
constexpr int permilSalinCadangan = 300;
CaraCadangan cadangkanSqlite(Koneksi& hidup, const QString& tujuan,
                             const std::function<void(int permil)>& kemajuan = {});
QString fileSidikCadangan(const QString& cadangan); // cadangan + ".sha256"
// A restore in three steps around the closing of every connection on the file:
// 1. siapkanPulihSqlite copies sumber, with the -wal and -journal the engine would read beside it,
//    beside the live file and checks the copy: it must be within kUkuranPulihMaks and fit the free
//    space before anything is copied, match the checksum its backup recorded (when
//    fileSidikCadangan(sumber) exists), pass the check apart (periksaTerpisah, handed the copy and the
//    key; it throws DbError to refuse and returns the state of the files it checked), open in that
//    state with the live connection's key and hold every table of tabelWajib. The copy's -wal is then
//    folded into it and planner statistics from elsewhere are dropped, so that the copy is one file
//    this program wrote. Nothing of the live file changes; a refused copy is removed. Returns the
//    live file's path. salin runs the copy (it is handed the bytes in all and the work, which reports
//    the bytes copied and stops when told false); it returns false when the copy was cancelled.
// 2. (the caller closes every connection) tukarPulihSqlite keeps the old file aside (path + ".lama")
//    and renames the copy over the live file's name in one step; refused while a connection still has
//    the file open (its -wal or -shm beside it). On failure the live file is as it was. A crash at
//    any moment leaves the old file or the restored one under the name.
// 3. after the caller reopened: selesaiPulihSqlite drops the old file, or batalPulihSqlite puts it back.
inline constexpr qint64 kUkuranPulihMaks = 16LL << 30; // a shop's database is a few hundred MB a year
inline constexpr qint64 kRuangPulihLebih = 64LL << 20;  // free space kept above the copy
using KerjaSalin = std::function<bool(const std::function<bool(qint64 selesai)>& maju)>;
struct LangkahPulih {
    std::function<bool(qint64 total, const KerjaSalin& kerja)> salin;
    std::function<KeadaanDb(const QString& salinan, const QString& kunci)> periksaTerpisah;
};
QString siapkanPulihSqlite(Koneksi& hidup, const QString& sumber, const QStringList& tabelWajib,
                           const LangkahPulih& langkah);
void tukarPulihSqlite(const QString& path);
void selesaiPulihSqlite(const QString& path);
void batalPulihSqlite(const QString& path);
// At start-up, before the file is opened: a restore a crash cut off is undone when its copy had not
// taken the name yet, and carried on when it had. True when the restored file stands under the name
// with the old one still aside: the caller then ends step 3 after its open (selesai, or batal).
bool rampungkanPulihSqlite(const QString& path);
// Test seam: called with 1 once the old file has its second name, 2 once the copy has the name.
std::function<void(int)>& titikUjiPulih();

struct ParameterMariaDb {
    QString host = QStringLiteral("localhost");
    unsigned port = 3306;
    QString user = QStringLiteral("root");
    QString password;
    QString database;  // empty: connect to the server without a database
    QString socket;    // a local socket path; when set it is used instead of host and port
    int batasWaktuDetik = 10;
    // A CA certificate file: the link must then be TLS with a server certificate it signed, for the
    // server's name, and caching_sha2_password may log in over it. Empty: no TLS is asked for.
    QString tlsCa;
    // Every field: a reading session kept from one opening is handed only to an opening equal to it.
    bool operator==(const ParameterMariaDb&) const = default;
};

KoneksiPtr bukaMariaDb(const ParameterMariaDb& p);
// Whether a connect failed because the program kept the password from that server: it asked for a
// login that would send the password unprotected, or the TLS link a CA asks for could not be made.
// Its message says so in the user's words.
bool loginDitolakDemiSandi(const DbError& e);

// The case-insensitive collation of texts on a server that reports this version string: MariaDB's
// utf8mb4_unicode_nopad_ci, MySQL 8's utf8mb4_0900_ai_ci (both keep trailing blanks significant, as
// the desktop file does); an older MySQL has only utf8mb4_unicode_ci.
QString kolasiUntukServer(const QString& versiServer);
// The collation chosen for the connection's server; empty on the desktop file.
QString kolasiTeks(const Koneksi& k);

// RAII guard: begins (or joins the transaction already open on the connection), commit() ends it,
// the destructor rolls back whatever was not committed, even on an early return or exception.
// SQLite begins IMMEDIATE (writers queue on the busy timeout); MariaDB starts a transaction whose
// writers take row locks with "SELECT ... FOR UPDATE" in a fixed order.
class Transaksi {
public:
    explicit Transaksi(Koneksi& k);
    ~Transaksi();
    Transaksi(const Transaksi&) = delete;
    Transaksi& operator=(const Transaksi&) = delete;
    void commit();

    // The body of dalamTransaksi and postingSekali (which see).
    static QString jalankan(Koneksi& k, const QString& sidik, const std::function<QString()>& body,
                            int percobaan);

private:
    static void siapkanTanda(Koneksi& k);
    Koneksi& k_;
    bool selesai_ = false;
};

// Runs a whole posting in one transaction and retries it a few times when the engine reports a
// deadlock or a lock time-out. Any other failure, or the last retry's, is thrown to the caller.
// A mark written inside the transaction tells, when the answer to COMMIT is lost, whether the server
// stored it: the connection reconnects and looks for the mark, and a posting found stored returns
// as a normal save does. A connection lost before the commit reconnects too, and the failure is
// thrown (the server rolled it back).
template <class F>
void dalamTransaksi(Koneksi& k, F&& body, int percobaan = 4);

// dalamTransaksi for a document the operator saves again after a failure: body runs inside the
// transaction and returns the posting's result as text (its number, or what the caller needs to
// report it), which is stored with the mark and returned. sidik names the entry (the same entry
// saved again gives the same sidik; leave out what a second save may draw anew, such as a number).
// When the lost commit cannot be decided (the database cannot be reached), the failure is thrown
// and the next postingSekali of the same sidik in this program looks for that mark first: found, it
// returns the stored result without running body; not found, it posts.
template <class F> QString postingSekali(Koneksi& k, const QString& sidik, F&& body, int percobaan = 4);

// The sidik of an entry from its parts (kind first).
QString sidikEntri(const QStringList& bagian);

// Whether a posting of this sidik lost the answer to its commit and is still undecided: its next
// postingSekali looks for its mark first (a window asks, to let that save run even where the entry
// it acted on seems gone: a void that was stored).
bool postingBelumPasti(const QString& sidik);

}  // namespace wp::db

#include "platform/db/Transaksi.inl"
