// The server road: MariaDB/MySQL through Connector/C, every value bound in a server-side statement.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/db/Telusuri.h"

#include <QDeadlineTimer>
#include <QHash>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

typedef struct st_mysql MYSQL;
typedef struct st_mysql_stmt MYSQL_STMT;
typedef struct st_mysql_bind MYSQL_BIND;

namespace wp::db {

class KoneksiMariaDb final : public Koneksi {
public:
    // Connects with the values as separate arguments; throws DbError (KoneksiPutus when unreachable,
    // refused or the database is unknown).
    static std::shared_ptr<KoneksiMariaDb> buka(const ParameterMariaDb& p);
    ~KoneksiMariaDb() override;

    bool isOpen() const override { return db_ != nullptr; }
    void close() override;
    Dialek dialek() const override { return Dialek::MariaDb; }

    Rows query(const QString& sql, const QVariantList& params = {}) override;
    qint64 execute(const QString& sql, const QVariantList& params = {}) override;
    QString lastError() const override { return lastError_; }

    void mulai() override;
    void simpan() override;
    void batal() override;

    QStringList daftarTabel() override;
    QStringList daftarKolom(const QString& tabel) override;
    bool sambungUlang() override;
    // A connection of its own for a read on another thread, with the same parameters. The readers
    // keep theirs open between reads (a few per set of parameters, the streamed reads' second session
    // with it): the next read with the same parameters takes one back when it was opened in the same
    // round (lepasBacaanTersimpan) and the server has not ended it meanwhile (a look at its socket,
    // no round trip), else it opens a new one.
    std::function<KoneksiPtr()> pembukaSerupa() const override;
    // Closes every kept reading session and makes those in use close when their read ends: a database
    // was opened anew (bukaMariaDb: a new login, another database, other parameters) or the connection
    // the readers came from closed. The program's end runs it by itself, by endNow's steps and at exit.
    static void lepasBacaanTersimpan();
    // The reading connections kept open between reads now (a test's look).
    static int jumlahBacaanTersimpan();

    // db::telusuri on the server: outside a transaction the rows stream on the second session as the
    // server makes them; within one (or while the second session streams already) they come from a
    // read-only cursor on this one, a batch at a time. Each is handed over from the fetch buffers;
    // while the server works, sela is called every 20 ms. With kursor false the client library takes
    // the result whole on this session first and the rows are handed over from its buffers
    // (db::telusuriTampung).
    void telusuri(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                  const PenerimaBaris& terima, const SelaTunggu& sela = {}, bool kursor = true);
    // db::tanyaSamping on the server: sent at once when a read would stream on the second session.
    std::unique_ptr<TanyaSamping> tanyaSamping(const QString& sql, const QVariantList& params);
    // db::bacaBerbatas on the server.
    Rows bacaBerbatas(const QString& sql, const QVariantList& params, int batasMs,
                      const std::function<void()>& sela);

    // A background job's stop: while it is set, a statement waiting for the server is stopped there
    // (KILL QUERY) and BerhentiBaca thrown in its place, never sent again; reads without parameters
    // take the prepared road for it. Set by the job on its own connection; it outlives the job.
    void aturTandaBerhenti(const std::atomic<bool>* tanda) { berhenti_ = tanda; }

    // The case-insensitive text collation of this server (kolasiUntukServer of its version).
    const QString& kolasi() const { return kolasi_; }

    // The sessions being opened off the window's thread for bacaBerbatas: each is stopped (its waits for
    // the server end within a slice) and this waits at most batasMs until no such thread is left in
    // the client library; true when none is. The program's end runs it by itself, by endNow's steps
    // and at exit; a connection closed or destroyed stops its own opening without waiting.
    static bool hentikanPembukaanLatar(int batasMs);
    // How many such openings are under way (their threads not yet out of the client library).
    static int jumlahPembukaanLatar();
    struct Pembukaan;

private:
    class Tanya;
    friend class Tanya;
    struct IkatanParam;
    struct IkatanHasil;

    KoneksiMariaDb() = default;
    // The kept reading connection of these parameters that may read on, or none.
    static std::shared_ptr<KoneksiMariaDb> ambilBacaan(const ParameterMariaDb& p);
    // A reading connection whose read ended: kept when its session is as it was opened (no statement
    // or result pending, no transaction, nothing but plain reads sent), else closed.
    static void simpanBacaan(std::shared_ptr<KoneksiMariaDb> k);
    bool bolehDisimpan() const;
    // A statement that may change the session's state (anything but a plain read) marks it: such a
    // session is never kept for another read.
    void catatPernyataan(const QString& sql);
    void sambung();
    // Ends both sessions (close() without marking the connection as closed by the program).
    void tutup();
    // No transaction is open on this session and no statement is in flight: a lost link loses nothing.
    bool bebasTransaksi() const;
    // Outside a transaction: a session that is gone (a reconnect that failed before, or one the
    // server ended while idle) is opened again, so that the next statement reaches the server.
    void pastikanTersambung();
    // This session closed and opened again with the same parameters; the second session stays.
    void sambungUlangSesi();
    Rows jalankanSekali(const QString& sql, const QVariantList& params, qint64& terpengaruh);
    void telusuriSekali(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                        const PenerimaBaris& terima, const SelaTunggu& sela, bool kursor);
    // Whether a streamed read now takes the second session: outside a transaction, and not while one
    // streams there already (a read started from within its waits).
    bool alirTerpisah() const;
    // The cursor road of telusuri, on this session (kursor false: the result taken whole instead).
    void telusuriKursor(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                        const PenerimaBaris& terima, const SelaTunggu& sela, bool kursor = true);
    // The streamed road, run on the second session itself: no cursor, the rows read as they come.
    void alirkan(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                 const PenerimaBaris& terima, const SelaTunggu& sela);
    // Ends this session at once, unread rows and all (closing it in order would read them first).
    void putus();
    // A session being opened off the window's thread for bacaBerbatas (the last one was lost or given
    // up): a read waits for it at most its own limit, and one that ran out leaves it to the next.
    struct SambungLatar;
    std::shared_ptr<SambungLatar> sambungLatar_;
    // Starts s's opening on a thread of its own, registered among the openings under way.
    void mulaiSambungLatar(const std::shared_ptr<SambungLatar>& s);
    // Lets go of the opening, stopped: nothing takes its session any more.
    void lepasSambungLatar();
    // Opens this session again within batas, calling sela every 20 ms meanwhile; past it DbError
    // KoneksiPutus is thrown and the opening goes on for the next read to take.
    void sambungBerbatas(const QDeadlineTimer& batas, int batasMs, const std::function<void()>& sela);
    // Takes lain's open session (and its prepared statements) as this one's.
    void ambilSesi(KoneksiMariaDb& lain);
    const std::atomic<bool>* berhenti_ = nullptr;
    // Throws BerhentiBaca once berhenti_ is set (the sela of this connection's waits).
    SelaTunggu selaBerhenti() const;
    // Stops on the server what the second session was ending with (after its putus).
    void hentikanAlir();
    // Stops on the server, from a session of its own, the statement this session waits for.
    void hentikanDiServer();
    // The columns of st's executed read bound in a result of their own and handed to kepala; nullptr
    // for a statement with no result (kepala then gets no columns).
    std::unique_ptr<IkatanHasil> ikatKepala(MYSQL_STMT* st, const PenerimaKepala& kepala);
    // The current row's cells as the streamed rows hand them over.
    void isiAlir(MYSQL_STMT* st, const IkatanHasil& h, std::vector<SelAlir>& alir,
                 std::vector<QByteArray>& panjang, std::vector<QVariant>& varian);
    // Each row ambil fetches, handed to terima from the fetch buffers; a failing fetch is thrown.
    void serahkanBaris(MYSQL_STMT* st, const IkatanHasil& h, const PenerimaBaris& terima,
                       const std::function<int()>& ambil);
    // The next row of an unbuffered result, waiting for the server in slices with sela between them.
    int ambilSambilMenunggu(MYSQL_STMT* st, const SelaTunggu& sela);
    Rows jalankan(const QString& sql, const QVariantList& params, qint64& terpengaruh);
    Rows jalankanTeks(const QByteArray& sql, qint64& terpengaruh);
    Rows jalankanSiap(const QString& sql, const QVariantList& params, qint64& terpengaruh);
    Rows jalankanPada(MYSQL_STMT* st, const QVariantList& params, qint64& terpengaruh,
                      const SelaTunggu* sela = nullptr);
    // Binds params to st's marks and executes it. With sela, the execute waits for the server in
    // slices of 20 ms and calls sela between them.
    void ikatDanJalankan(MYSQL_STMT* st, const QVariantList& params, const SelaTunggu* sela = nullptr);
    void ikat(MYSQL_STMT* st, const QVariantList& params, IkatanParam& ikatan);
    // A call that waits for the server while sela runs: the state of the statement in flight.
    struct Tertunda {
        MYSQL_STMT* st = nullptr;
        int status = 0;       // what the client library waits for; 0 once the call is done
        int hasil = 0;        // the call's own result once done
        bool ditutup = false; // the connection was closed meanwhile
        std::chrono::steady_clock::time_point batas; // the library's own time limit, when it asks for one
        int (*lanjut)(int*, MYSQL_STMT*, int) = nullptr; // the library's _cont of the call
        bool simpanSesudah = false; // an execute whose result is then stored, also without waiting
    };
    void jalankanSambilMenunggu(MYSQL_STMT* st, const SelaTunggu& sela);
    // Waits for t in slices of 20 ms, sela between them (none: to its end); t.status as the _start left it.
    void tungguSambil(Tertunda& t, const SelaTunggu& sela);
    // After a call of t was started or went on: notes the library's time limit, and moves an execute
    // that is done on to storing its result.
    void sesudahLangkah(Tertunda& t);
    // One step of the statement in flight: waits up to batasMs (-1: as long as the read limit) for
    // the socket, then lets the client library go on. Returns whether it went on.
    bool lanjutkanTertunda(Tertunda& t, int batasMs);
    // Whatever uses the connection while a statement is in flight (sela's own reads) finishes that
    // statement first: the server answers one statement at a time.
    void tuntaskanTertunda();
    // The rows of an executed statement, its result stored and its columns bound in h.
    Rows barisTersimpan(MYSQL_STMT* st, IkatanHasil& h);
    // A fetched cell longer than its bound buffer, read again in full.
    QByteArray ambilKolomPanjang(MYSQL_STMT* st, const MYSQL_BIND& ikat, unsigned kolom,
                                 unsigned long panjang);
    MYSQL_STMT* siapkanBaru(const QString& sql, const SelaTunggu* sela = nullptr);
    // The prepared statement of sql: from the connection's cache, or prepared (and kept when it may be).
    MYSQL_STMT* ambilPernyataan(const QString& sql, bool& disimpan, const SelaTunggu* sela = nullptr);
    void buangPernyataan(const QString& sql);
    void lupakanPernyataan();
    [[noreturn]] void gagal(unsigned kode, const char* pesan);
    [[noreturn]] void gagal();
    [[noreturn]] void gagal(MYSQL_STMT* st);

    MYSQL* db_ = nullptr;
    Tertunda* tertunda_ = nullptr;
    // The second session of the streamed reads, opened at the first; alirDipakai_ while one streams.
    std::shared_ptr<KoneksiMariaDb> alir_;
    bool alirDipakai_ = false;
    bool menyambung_ = false; // within sambung: its own statements do not reconnect
    bool ditutup_ = false;    // closed by the program (close()), not lost
    unsigned long idSesi_ = 0; // the server's id of this session, noted as putus ends it
    QString lastError_;
    QString kolasi_;
    ParameterMariaDb parameter_;
    // A reading connection (pembukaSerupa): the round it was opened in, and whether its session has
    // seen more than plain reads since it was opened.
    bool bacaan_ = false;
    quint64 generasiBaca_ = 0;
    bool sesiBerubah_ = false;
    // Readers were given an opener of this connection: its close lets their kept sessions go.
    mutable std::atomic<bool> adaPembaca_{false};

    // Server-side prepared statements by their SQL text, bounded, the least recently used dropped first.
    struct Tersimpan {
        MYSQL_STMT* st;
        quint64 dipakai;
    };
    QHash<QString, Tersimpan> pernyataan_;
    quint64 jam_ = 0;
};

}  // namespace wp::db
