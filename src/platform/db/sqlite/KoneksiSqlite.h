// The desktop road: one SQLite file, encrypted by SQLCipher when it has a key.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/db/Telusuri.h"

#include <QElapsedTimer>
#include <QHash>

#include <atomic>
#include <exception>
#include <memory>

class QTimer;

struct sqlite3;
struct sqlite3_stmt;

namespace wp::db {

class KoneksiSqlite final : public Koneksi {
public:
    // Opens an existing file; throws DbError. A key that does not fit is caught by the probe.
    // With harus, only in that state of the files (bukaSqliteTerperiksa).
    static std::shared_ptr<KoneksiSqlite> buka(const QString& path, const QString& kunci,
                                               const KeadaanDb* harus = nullptr);
    ~KoneksiSqlite() override;

    bool isOpen() const override { return db_ != nullptr; }
    void close() override;
    Dialek dialek() const override { return Dialek::Sqlite; }

    Rows query(const QString& sql, const QVariantList& params = {}) override;
    qint64 execute(const QString& sql, const QVariantList& params = {}) override;
    qint64 executeNilai(const QString& sql, std::span<const NilaiIkat> nilai) override;
    std::optional<qint64> executeUbah(const QString& sql, std::span<const NilaiIkat> nilai,
                                      const UbahTeks& ubah) override;
    // db::telusuri on the file: each row handed over from the engine's own buffers.
    void telusuri(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                  const PenerimaBaris& baris);
    QString lastError() const override { return lastError_; }

    void mulai() override;
    void simpan() override;
    void batal() override;

    QStringList daftarTabel() override;
    QStringList daftarKolom(const QString& tabel) override;
    // A connection of its own for a read on another thread. The file's readers keep theirs open
    // between reads (up to a few, their page caches cut to 1 MB): the next read takes one back when its
    // file is still the one under the path and nothing replaced or reopened the database meanwhile
    // (lepasBacaanTersimpan), else it opens a new one.
    std::function<KoneksiPtr()> pembukaSerupa() const override;

    // The file lies on a network share: it runs without WAL, and the program should warn once.
    bool diJaringan() const { return diJaringan_; }
    const QString& path() const { return path_; }
    // The key the file was opened with (kept for the backup, which writes its copy with it).
    const QString& kunci() const { return kunci_; }
    // The engine's handle, for the backup's page-by-page copy; used on this connection's thread only.
    sqlite3* mesin() const { return db_; }

    // Checkpoints the WAL into the file when no transaction is open: the idle timer's work, so the
    // cashier's commits never pay for it. Returns false when a reader or writer kept it from finishing.
    bool checkpoint();
    int halamanWal() const { return halamanWal_; } // pages written to the WAL since the last checkpoint

    // Closes every kept reading connection and makes those in use close when their read ends: the
    // database was replaced (a new key, a restore), opened anew or closed.
    static void lepasBacaanTersimpan();
    static int jumlahBacaanTersimpan();

    // While it lives, every read of k (when k is a file's reading connection) passes each page of its
    // table once, as a range of the row ids read in the table's order does: the connection holds its
    // page cache to a few pages during each read, as for a scan telusuri and query tell from its text.
    class SekaliLewat {
    public:
        explicit SekaliLewat(Koneksi& k);
        ~SekaliLewat();
        SekaliLewat(const SekaliLewat&) = delete;
        SekaliLewat& operator=(const SekaliLewat&) = delete;

    private:
        KoneksiSqlite* k_;
        bool lalu_ = false;
    };

private:
    KoneksiSqlite() = default;
    // The kept reading connection of path and kunci that may read on, or none.
    static std::shared_ptr<KoneksiSqlite> ambilBacaan(const QString& path, const QString& kunci);
    // A reading connection whose read ended: kept when it holds no transaction and its file is
    // still current, else closed.
    static void simpanBacaan(std::shared_ptr<KoneksiSqlite> k);
    void pastikanTerbuka() const;
    // The statement of sql with params bound: from the connection's cache, or prepared anew. The
    // guard hands it back reset (no read or write lock held by it) on every way out.
    // The bound texts live in a TeksIkat of the caller's until the guard has handed the statement back.
    struct Pakai;
    struct Tersimpan;
    class TeksIkat;
    sqlite3_stmt* ambil(const QString& sql, bool& disimpan, Tersimpan** simpan);
    sqlite3_stmt* siapkan(const QString& sql, const QVariantList& params, TeksIkat& teks, bool& disimpan,
                          Tersimpan** simpan = nullptr);
    sqlite3_stmt* siapkan(const QString& sql, std::span<const NilaiIkat> nilai, TeksIkat& teks,
                          bool& disimpan);
    void ikat(sqlite3_stmt* st, const QVariantList& params, TeksIkat& teks);
    void ikat(sqlite3_stmt* st, std::span<const NilaiIkat> nilai, TeksIkat& teks);
    void ikatTeks(sqlite3_stmt* st, int pos, const QString& t, TeksIkat& teks);
    void ikatTanggal(sqlite3_stmt* st, int pos, const QDate& d, const QTime& jam, TeksIkat& teks);
    qint64 jalankan(sqlite3_stmt* st, const QString& sql, bool disimpan);
    // The columns of a stepped statement: the kept ones while the engine reports the same; kolomWaktu
    // points at which of them are date-times (into waktuBaru or the kept statement).
    KepalaPtr kepalaHasil(sqlite3_stmt* st, Tersimpan* simpan, std::vector<bool>& waktuBaru,
                          const std::vector<bool>*& kolomWaktu);
    void lupakanPernyataan(); // finalises every cached statement
    void aturTitikWal();
    static int kaitWal(void* diri, sqlite3* db, const char* nama, int halaman);
    friend struct FungsiUbah; // the engine's side of wp_ubah (executeUbah)
    // A reading connection's one pass over a table (a scan or its sums) holds its page cache to a few
    // pages while the statement runs, and has its own back after it.
    struct CacheLewat;
    [[noreturn]] void gagal(int rc);

    sqlite3* db_ = nullptr;
    QString path_;
    QString kunci_;
    QString lastError_;
    bool diJaringan_ = false;
    // The page cache this connection was given (KiB), 0 for the engine's own default.
    int cacheKb_ = 0;
    // A reading connection's page cache as the engine holds it now, and as its next statement is to
    // have it (0: leave it): set as the connection is taken and as a one-pass read begins and ends,
    // given to the engine only as a statement is prepared (ambil) or the connection is kept. A
    // reload's read then changes it twice, not four times (each change is a PRAGMA compiled anew).
    int cacheKiniKb_ = 0;
    int cacheInginKb_ = 0;
    void aturCache(int kb);
    // The last streamed read's SQL and whether it reads one table in one pass (sekaliLewat).
    QString lewatSql_;
    bool lewatIni_ = false;
    bool sekaliLewat_ = false; // within a SekaliLewat
    // A reading connection (pembukaSerupa): the round of replacements it was opened in (0: never
    // kept) and the device and inode its file had under the path, before and after the open.
    bool bacaan_ = false;
    quint64 generasiBaca_ = 0;
    quint64 devBaca_ = 0, inoBaca_ = 0;
    // Readers were given an opener of this connection: its close lets their kept connections go.
    mutable std::atomic<bool> adaPembaca_{false};

    // Prepared statements by their SQL text, the most recently used last; bounded. A statement with
    // a result keeps its columns as the engine last reported them (names and declared types) with
    // the lookup made from them.
    struct Tersimpan {
        sqlite3_stmt* st;
        quint64 dipakai;
        KepalaPtr kepala;
        std::vector<QByteArray> nama, jenis;
        std::vector<bool> waktu; // the date-time columns
    };
    QHash<QString, Tersimpan> pernyataan_;
    quint64 jam_ = 0;

    // executeUbah's row in the making: its change, the texts made of the row (filled by the row's
    // first wp_ubah, handed out by its others) and what the change threw.
    bool adaUbah_ = false; // wp_ubah is known to the engine
    const UbahTeks* ubah_ = nullptr;
    QStringList ubahTeks_;
    int ubahSisa_ = 0; // the row's wp_ubah calls still to come
    std::exception_ptr galatUbah_;

    int halamanWal_ = 0;
    QElapsedTimer tulisTerakhir_; // since the last commit that wrote to the WAL
    std::unique_ptr<QTimer> pemeliharaan_;
};

}  // namespace wp::db
