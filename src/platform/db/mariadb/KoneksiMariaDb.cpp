// MariaDB connection: session setup, text and prepared statements, typed results, error kinds.
#include "platform/db/mariadb/KoneksiMariaDb.h"

#include "platform/db/BacaAlir.h"
#include "platform/db/Pernyataan.h"
#include "platform/db/SimpananBacaan.h"
#include "platform/db/TeksWaktu.h"
#include "platform/system/Sistem.h"

#include <mysql.h>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#endif

namespace {
// Waits for the connection's socket, at most ms (-1: without a limit).
int tungguSoket(pollfd* p, int ms)
{
#ifdef _WIN32
    return WSAPoll(p, 1, ms);
#else
    return poll(p, 1, ms);
#endif
}
} // namespace

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace wp::db {

namespace {

constexpr unsigned charsetBiner = 63;

JenisGalat jenisDari(unsigned kode)
{
    switch (kode) {
    case 1062: // ER_DUP_ENTRY
        return JenisGalat::KunciGanda;
    case 1146: // ER_NO_SUCH_TABLE
    case 1054: // ER_BAD_FIELD_ERROR
    case 1176: // ER_KEY_DOES_NOT_EXITS, an index a read names
        return JenisGalat::TidakAdaTabelKolom;
    case 1213: // ER_LOCK_DEADLOCK
    case 1205: // ER_LOCK_WAIT_TIMEOUT
        return JenisGalat::Sibuk;
    case 1406: // ER_DATA_TOO_LONG
    case 4025: // ER_CONSTRAINT_FAILED, a CHECK as the desktop file uses for text lengths
        return JenisGalat::TerlaluPanjang;
    case 1045: // access denied
    case 1049: // unknown database
    case 2002: // no local socket
    case 2003: // cannot reach host and port
    case 2005: // unknown host
    case 2006: // server gone
    case 2013: // lost during query
    case 2055: // lost while reading
    case 4031: // disconnected for inactivity
    case 1927: // the session was killed while it sent a result (a streamed read's)
    case 5010: // CR_PLUGIN_NOT_ALLOWED: a login the program does not use (sambung)
    case 2026: // CR_SSL_CONNECTION_ERROR: no TLS link, or not with a certificate the CA signed
        return JenisGalat::KoneksiPutus;
    case 1044: // no right on the database
    case 1142: // no right on a table (CREATE, DELETE, ...)
    case 1143: // no right on a column
    case 1227: // a right of the server's own (SUPER, PROCESS, ...)
    case 1370: // no right on a routine
        return JenisGalat::TanpaHak;
    default:
        return JenisGalat::Lain;
    }
}

enum class Bentuk { Bulat, Pecahan, Desimal, Waktu, Teks, Biner };

Bentuk bentukDari(const MYSQL_FIELD& f)
{
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        return Bentuk::Bulat;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return Bentuk::Pecahan;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return Bentuk::Desimal;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return Bentuk::Waktu;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_BIT:
        return f.charsetnr == charsetBiner ? Bentuk::Biner : Bentuk::Teks;
    default:
        return Bentuk::Teks;
    }
}

// A DECIMAL without fractions (SUM of an integer column) reads as an integer, as SQLite gives it.
QVariant desimal(const QByteArray& s)
{
    if (!s.contains('.') && !s.contains('e') && !s.contains('E')) {
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        if (ok)
            return QVariant(static_cast<qint64>(v));
    }
    return QVariant(s.toDouble());
}

QVariant dariTeks(Bentuk b, const MYSQL_FIELD& f, const char* p, unsigned long n)
{
    switch (b) {
    case Bentuk::Bulat: {
        const QByteArray s = QByteArray::fromRawData(p, static_cast<qsizetype>(n));
        if (f.flags & UNSIGNED_FLAG) {
            const qulonglong u = s.toULongLong();
            if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                return QVariant(static_cast<quint64>(u));
            return QVariant(static_cast<qint64>(u));
        }
        return QVariant(static_cast<qint64>(s.toLongLong()));
    }
    case Bentuk::Pecahan:
        return QVariant(QByteArray::fromRawData(p, static_cast<qsizetype>(n)).toDouble());
    case Bentuk::Desimal:
        return desimal(QByteArray(p, static_cast<qsizetype>(n)));
    case Bentuk::Waktu: {
        const QDateTime w = detail::bacaWaktu(p, static_cast<int>(n));
        return w.isValid() ? QVariant(w) : QVariant(); // a zero date reads as no date
    }
    case Bentuk::Biner:
        return QVariant(QByteArray(p, static_cast<qsizetype>(n)));
    case Bentuk::Teks:
        break;
    }
    return QVariant(QString::fromUtf8(p, static_cast<qsizetype>(n)));
}

QVariant dariWaktu(const MYSQL_TIME& t)
{
    const QDate d(static_cast<int>(t.year), static_cast<int>(t.month), static_cast<int>(t.day));
    const QTime j(static_cast<int>(t.hour), static_cast<int>(t.minute), static_cast<int>(t.second));
    if (!d.isValid() || !j.isValid())
        return QVariant();
    return QVariant(detail::waktuDinding(d, j));
}

// Errors after which the connection, and every statement prepared on it, is gone.
bool koneksiHilang(unsigned kode)
{
    return kode == 2006 || kode == 2013 || kode == 2055 || kode == 4031 || kode == 1927;
}

constexpr unsigned perluSiapUlang = 1615; // ER_NEED_REPREPARE

struct BebasHasil {
    MYSQL_RES* res;
    ~BebasHasil()
    {
        if (res)
            mysql_free_result(res);
    }
};

// The server's refusal of a right, said in the program's words: which right, on what, and what the
// shop does about it. The daily account needs only the four data rights; a table, index or column
// is made by the owner's account when the program starts with it.
QString pesanTanpaHak(unsigned kode, const QString& asli)
{
    static const QRegularExpression tabel(
        QStringLiteral("^(\\w+) command denied to user '([^']*)'@'[^']*' for (?:column '([^']*)' in )?table (.+)$"));
    static const QRegularExpression database(
        QStringLiteral("^Access denied for user '([^']*)'@'[^']*' to database (.+)$"));
    const QString saran = QStringLiteral(
        " Akun harian membutuhkan hak SELECT, INSERT, UPDATE dan DELETE pada database ini; tabel, indeks "
        "dan kolom dibuat oleh akun pemilik database saat program dijalankan dengan akun itu.");
    if (kode == 1142 || kode == 1143) {
        const QRegularExpressionMatch m = tabel.match(asli);
        if (m.hasMatch()) {
            const QString pada = m.captured(3).isEmpty()
                                     ? QStringLiteral("tabel ") + m.captured(4)
                                     : QStringLiteral("kolom ") + m.captured(3) + QStringLiteral(" di tabel ") +
                                           m.captured(4);
            return QStringLiteral("Akun database '%1' tidak punya hak %2 pada %3.")
                       .arg(m.captured(2), m.captured(1).toUpper(), pada) +
                   saran;
        }
    }
    if (kode == 1044) {
        const QRegularExpressionMatch m = database.match(asli);
        if (m.hasMatch())
            return QStringLiteral("Akun database '%1' tidak punya hak pada database %2.")
                       .arg(m.captured(1), m.captured(2)) +
                   saran;
    }
    return QStringLiteral("Akun database tidak punya hak yang dibutuhkan (") + asli + QStringLiteral(").") + saran;
}

// Whether the server has closed this idle session (its wait_timeout passed, it restarted, the session
// was killed): the socket then reads as ended, or holds a farewell nobody asked for. Only asked
// between statements, when nothing is due from the server.
bool sesiBerakhir(MYSQL* db)
{
#ifdef _WIN32
    (void)db;
    return false;
#else
    const my_socket fd = mysql_get_socket(db);
    if (fd < 0)
        return true;
    pollfd p{};
    p.fd = fd;
    p.events = POLLIN;
    if (tungguSoket(&p, 0) <= 0)
        return false;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
        return true;
    char c = 0;
    const ssize_t n = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0)
        return true;
    if (n < 0)
        return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    // Bytes on a plain session are the server's last error before it closed (inactivity); on an
    // encrypted one they may be the protocol's own, so the statement finds out instead.
    return mysql_get_ssl_cipher(db) == nullptr;
#endif
}

} // namespace

namespace {
// The logins the password may go to. mysql_native_password and ed25519 send only a proof made from
// the server's random bytes. caching_sha2_password, on a link that is not TLS, sends the password
// under a public key the server hands over itself, so it is allowed only where a CA is named and
// the link is TLS with that CA's certificate. The clear-text, dialog and sha256 logins (and any
// other) are refused before anything of the password leaves.
constexpr const char* kLoginAman = "mysql_native_password,client_ed25519";
constexpr const char* kLoginAmanTls = "mysql_native_password,client_ed25519,caching_sha2_password";

QString pesanLoginDitolak(unsigned kode, const ParameterMariaDb& p, const QString& asli)
{
    const QString server = p.socket.isEmpty() ? p.host + QLatin1Char(':') + QString::number(p.port) : p.socket;
    if (kode == 5010)
        return QStringLiteral("Server %1 meminta cara login yang mengirim password tanpa perlindungan. Password "
                              "tidak dikirim ke server itu. Periksa alamat server; akun server harus memakai "
                              "mysql_native_password atau ed25519 (caching_sha2_password hanya lewat TLS dengan "
                              "sertifikat CA yang ditetapkan).")
            .arg(server);
    if (kode == 2026 && !p.tlsCa.isEmpty())
        return QStringLiteral("Sambungan aman (TLS) ke server %1 tidak bisa dibuat dengan sertifikat CA %2: %3. "
                              "Password tidak dikirim ke server itu.")
            .arg(server, p.tlsCa, asli);
    return {};
}
} // namespace

bool loginDitolakDemiSandi(const DbError& e)
{
    return e.jenis() == JenisGalat::KoneksiPutus && (e.kode() == 5010 || e.kode() == 2026);
}

// One opening of a session off the window's thread (sambungBerbatas), from before its thread starts
// until that thread's last call into the client library.
struct KoneksiMariaDb::Pembukaan {
    std::atomic<bool> berhenti{false};
};

namespace {

// The openings under way. The program's end stops them and waits for their threads to leave the
// client library: otherwise one could still be inside it (a server that took the connection and says
// nothing holds it for the read limit) while the process tears down its statics and the libraries
// under the client (the TLS library's own destructor among them).
struct DaftarPembukaan {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::shared_ptr<KoneksiMariaDb::Pembukaan>> berjalan;
};

// Never destroyed: a thread leaves it after the last static of the program may be gone.
DaftarPembukaan& daftarPembukaan()
{
    static DaftarPembukaan* const d = new DaftarPembukaan;
    return *d;
}

// As long as the program's end waits for the openings still under way: their waits end within a slice
// of the socket wait below once stopped; what cannot be stopped is a host name's lookup.
constexpr int kTungguPembukaanMs = 1000;

// The stop of the opening this thread runs; none elsewhere.
thread_local const std::atomic<bool>* tandaPembukaan = nullptr;

// The client library's every wait for the socket of a session opened off the window's thread. There it
// waits in slices and ends as a wait that ran out once the opening is stopped; on the thread that took
// the session afterwards it waits as the library's own does.
int tungguSoketPembukaan(my_socket fd, my_bool baca, int batasMs)
{
    using namespace std::chrono;
    pollfd p{};
    p.fd = fd;
    p.events = baca ? POLLIN : POLLOUT;
    const bool tanpaBatas = batasMs <= 0;
    const auto akhir = steady_clock::now() + milliseconds(batasMs);
    for (;;) {
        int selang = tanpaBatas ? -1 : static_cast<int>(std::max<long long>(
                                           0, duration_cast<milliseconds>(akhir - steady_clock::now()).count()));
        if (tandaPembukaan) {
            if (tandaPembukaan->load())
                selang = 0;
            else if (selang < 0 || selang > 20)
                selang = 20;
        }
        const int r = tungguSoket(&p, selang);
#ifndef _WIN32
        if (r < 0 && errno == EINTR)
            continue;
#endif
        if (r != 0)
            return r;
        if ((tandaPembukaan && tandaPembukaan->load()) || (!tanpaBatas && steady_clock::now() >= akhir)) {
#ifndef _WIN32
            errno = ETIMEDOUT;
#endif
            return 0;
        }
    }
}

} // namespace

bool KoneksiMariaDb::hentikanPembukaanLatar(int batasMs)
{
    DaftarPembukaan& d = daftarPembukaan();
    std::unique_lock kunci(d.m);
    for (const auto& b : d.berjalan)
        b->berhenti = true;
    return d.cv.wait_for(kunci, std::chrono::milliseconds(std::max(0, batasMs)), [&] { return d.berjalan.empty(); });
}

int KoneksiMariaDb::jumlahPembukaanLatar()
{
    DaftarPembukaan& d = daftarPembukaan();
    const std::lock_guard kunci(d.m);
    return static_cast<int>(d.berjalan.size());
}

std::shared_ptr<KoneksiMariaDb> KoneksiMariaDb::buka(const ParameterMariaDb& p)
{
    static std::once_flag sekali;
    std::call_once(sekali, [] { mysql_library_init(0, nullptr, nullptr); });

    std::shared_ptr<KoneksiMariaDb> k(new KoneksiMariaDb);
    k->parameter_ = p;
    k->sambung();
    return k;
}

namespace {

// A read that leaves the session as it found it: no lock, no variable, no transaction of its own.
bool bacaanPolos(const QString& sql)
{
    static const QRegularExpression ubah(QStringLiteral("@|\\bINTO\\b|\\b(GET|RELEASE)_LOCK\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return detail::bacaan(sql) && !ubah.match(sql).hasMatch();
}

// The reading connections kept between reads, and the round: every new opening of a database
// (bukaMariaDb) and every close of the connection the readers came from starts a new one, and a
// connection opened in an earlier round is never used again. Never destroyed: a reading thread may
// hand its connection back after the program's statics are gone.
SimpananBacaan<KoneksiMariaDb>& simpananBaca()
{
    static auto* s = new SimpananBacaan<KoneksiMariaDb>;
    return *s;
}

// A few per set of parameters (the readers of a table's parts side by side, BacaSejajar, and a
// window's list), each with its streamed reads' second session: the server counts every one against
// its connection limit, for every workstation of the shop.
constexpr size_t kBacaanPerParameter = 4;
constexpr size_t kBacaanSimpanMaks = 8;

} // namespace

std::function<KoneksiPtr()> KoneksiMariaDb::pembukaSerupa() const
{
    if (!db_)
        return {};
    // A reader's own reader (a side query of a read off the window's thread) comes from the same
    // database: the connection the first came from decides.
    if (!bacaan_)
        adaPembaca_ = true;
    // A session kept from an earlier read saves its opening (0.7-0.9 ms on a local socket, the login
    // and the session's settings). It goes back (simpanBacaan) when the last holder lets it go.
    return [p = parameter_]() -> KoneksiPtr {
        std::shared_ptr<KoneksiMariaDb> k = ambilBacaan(p);
        if (!k) {
            const quint64 generasi = simpananBaca().generasi();
            k = buka(p);
            k->bacaan_ = true;
            k->generasiBaca_ = generasi;
        }
        KoneksiMariaDb* diri = k.get();
        return KoneksiPtr(diri, [k = std::move(k)](Koneksi*) mutable { simpanBacaan(std::move(k)); });
    };
}

std::shared_ptr<KoneksiMariaDb> KoneksiMariaDb::ambilBacaan(const ParameterMariaDb& p)
{
    for (;;) {
        // Only for the very same parameters: the password and the read limit included.
        quint64 generasi;
        std::shared_ptr<KoneksiMariaDb> k =
            simpananBaca().ambil([&p](const KoneksiMariaDb& lain) { return lain.parameter_ == p; }, generasi);
        if (!k)
            return k;
        // Looked at as it is taken, without a round trip: a session the server ended meanwhile (its
        // wait_timeout, a restart, a KILL) reads as ended or holds the server's farewell. Such a one
        // is closed here and the next one looked at; a read whose link is lost after this is sent
        // once more on a new session (jalankan, telusuri).
        if (k->generasiBaca_ != generasi || !k->db_ || sesiBerakhir(k->db_))
            continue;
        if (k->alir_ && (!k->alir_->db_ || sesiBerakhir(k->alir_->db_))) {
            k->alir_->putus();
            k->alir_.reset(); // opened again at the next streamed read
        }
        k->lastError_.clear();
        return k;
    }
}

bool KoneksiMariaDb::bolehDisimpan() const
{
    return db_ && !ditutup_ && !sesiBerubah_ && !menyambung_ && !tertunda_ && !alirDipakai_ && !sambungLatar_ &&
           kedalamanTransaksi() == 0 && db_->status == MYSQL_STATUS_READY &&
           !(db_->server_status & (SERVER_STATUS_IN_TRANS | SERVER_MORE_RESULTS_EXIST));
}

void KoneksiMariaDb::simpanBacaan(std::shared_ptr<KoneksiMariaDb> k)
{
    if (!k)
        return;
    // The stop belonged to the job that ends here.
    k->berhenti_ = nullptr;
    if (k->generasiBaca_ == 0 || !k->bolehDisimpan())
        return; // closed as k goes
    // The second session holds nothing between reads either: a stream left mid-way is never kept.
    if (k->alir_ && (!k->alir_->db_ || k->alir_->tertunda_ || k->alir_->db_->status != MYSQL_STATUS_READY ||
                     (k->alir_->db_->server_status & (SERVER_STATUS_IN_TRANS | SERVER_MORE_RESULTS_EXIST)))) {
        k->alir_->putus();
        k->alir_.reset();
    }
    // The program's end, at once (endNow) or in order (exit, before the client library's own
    // teardown, which was set up before the first session), closes what is kept.
    static std::once_flag sekali;
    std::call_once(sekali, [] {
        sys::tambahSebelumAkhir([] { lepasBacaanTersimpan(); });
        std::atexit([] { lepasBacaanTersimpan(); });
    });
    const quint64 generasi = k->generasiBaca_;
    const ParameterMariaDb& p = k->parameter_; // k lives until simpan returns
    simpananBaca().simpan(std::move(k), generasi, kBacaanSimpanMaks,
                          [&p](const KoneksiMariaDb& lain) { return lain.parameter_ == p; }, kBacaanPerParameter);
}

void KoneksiMariaDb::lepasBacaanTersimpan()
{
    // An idle session's close only sends its farewell, whatever the server does.
    simpananBaca().lepas();
}

int KoneksiMariaDb::jumlahBacaanTersimpan()
{
    return simpananBaca().jumlah();
}

void KoneksiMariaDb::catatPernyataan(const QString& sql)
{
    if (bacaan_ && !menyambung_ && !sesiBerubah_ && !bacaanPolos(sql))
        sesiBerubah_ = true;
}

bool KoneksiMariaDb::sambungUlang()
{
    tutup();
    ditutup_ = false;
    sambung();
    return true;
}

void KoneksiMariaDb::sambung()
{
    lepasSambungLatar();
    menyambung_ = true;
    const auto selesai = qScopeGuard([this] { menyambung_ = false; });
    const ParameterMariaDb& p = parameter_;
    KoneksiMariaDb* k = this;
    k->db_ = mysql_init(nullptr);
    if (!k->db_)
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Pustaka MariaDB tidak bisa dimulai"));
    if (p.batasWaktuDetik > 0) {
        // The read limit also bounds a row-lock wait; the session's lock wait is set below it so a
        // waiting writer gets "lock wait timeout" (retryable) rather than a dropped connection.
        const unsigned batas = static_cast<unsigned>(std::max(2, p.batasWaktuDetik));
        mysql_optionsv(k->db_, MYSQL_OPT_CONNECT_TIMEOUT, &batas);
        mysql_optionsv(k->db_, MYSQL_OPT_READ_TIMEOUT, &batas);
        mysql_optionsv(k->db_, MYSQL_OPT_WRITE_TIMEOUT, &batas);
    }
    mysql_optionsv(k->db_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const unsigned tanpaBerkasLokal = 0;
    mysql_optionsv(k->db_, MYSQL_OPT_LOCAL_INFILE, &tanpaBerkasLokal);
    // Lets a streamed read wait for the server in slices (mysql_stmt_execute_start); every other
    // call stays blocking as before.
    mysql_options(k->db_, MYSQL_OPT_NONBLOCK, nullptr);
    // An opening off the window's thread waits for the server through its own wait, which its stop ends.
    if (tandaPembukaan)
        mysql_optionsv(k->db_, MARIADB_OPT_IO_WAIT, tungguSoketPembukaan);
    const bool denganCa = !p.tlsCa.isEmpty();
    const QByteArray ca = QFile::encodeName(p.tlsCa);
    const my_bool ya = 1;
    // A library that cannot keep to these would hand the password to whatever the server asks for.
    if (mysql_optionsv(k->db_, MARIADB_OPT_RESTRICTED_AUTH, denganCa ? kLoginAmanTls : kLoginAman) ||
        (denganCa && (mysql_optionsv(k->db_, MYSQL_OPT_SSL_CA, ca.constData()) ||
                      mysql_optionsv(k->db_, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &ya) ||
                      mysql_optionsv(k->db_, MYSQL_OPT_SSL_ENFORCE, &ya)))) {
        tutup();
        throw DbError(JenisGalat::KoneksiPutus, 0,
                      QStringLiteral("Pustaka MariaDB tidak bisa membatasi cara login ke server"));
    }

    const QByteArray host = p.host.toUtf8();
    const QByteArray user = p.user.toUtf8();
    const QByteArray password = p.password.toUtf8();
    const QByteArray database = p.database.toUtf8();
    const QByteArray socket = p.socket.toUtf8();
    const bool lewatSocket = !socket.isEmpty();
    if (!mysql_real_connect(k->db_, lewatSocket || host.isEmpty() ? nullptr : host.constData(),
                            user.constData(), password.constData(),
                            database.isEmpty() ? nullptr : database.constData(), lewatSocket ? 0 : p.port,
                            lewatSocket ? socket.constData() : nullptr, CLIENT_FOUND_ROWS)) {
        const unsigned kode = mysql_errno(k->db_);
        const QByteArray pesan(mysql_error(k->db_));
        tutup();
        const QString ditolak = pesanLoginDitolak(kode, p, QString::fromUtf8(pesan));
        if (!ditolak.isEmpty()) {
            lastError_ = ditolak;
            throw DbError(JenisGalat::KoneksiPutus, static_cast<int>(kode), ditolak);
        }
        gagal(kode, pesan.constData());
    }

    // CLIENT_FOUND_ROWS above: an UPDATE that matches a row with equal values counts it, as SQLite does.
    // The session's settings go in one statement: every reload off the window's thread opens a
    // session of its own, and each statement more was a round trip more before its read.
    k->kolasi_ = kolasiUntukServer(QString::fromUtf8(mysql_get_server_info(k->db_)));
    // The collation is one of our own three names, never outside text.
    QString atur = QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION', "
                                  "NAMES utf8mb4 COLLATE ") +
                   k->kolasi_ + QStringLiteral(", autocommit = 1");
    QVariantList nilai;
    if (p.batasWaktuDetik > 0) {
        atur += QStringLiteral(", SESSION innodb_lock_wait_timeout = ?");
        nilai << std::max(1, p.batasWaktuDetik / 2);
    }
    k->execute(atur, nilai);
    // A session just opened holds nothing of what was sent on the one before it.
    sesiBerubah_ = false;
}

KoneksiMariaDb::~KoneksiMariaDb()
{
    if (adaPembaca_.exchange(false))
        lepasBacaanTersimpan();
    tutup();
}

void KoneksiMariaDb::close()
{
    // Closed by the program: no statement opens it again on its own (sambungUlang does), and its
    // readers' kept sessions go with it.
    ditutup_ = true;
    if (adaPembaca_.exchange(false))
        lepasBacaanTersimpan();
    tutup();
}

void KoneksiMariaDb::tutup()
{
    lepasSambungLatar();
    if (alir_) {
        // A read streaming there (from within whose waits this runs) holds the session itself and
        // ends as a lost connection.
        if (alirDipakai_)
            hentikanAlir();
        alir_->putus();
        alir_.reset();
    }
    if (tertunda_) {
        // Closed from within a read's wait: that read ends as a lost connection.
        tertunda_->status = 0;
        tertunda_->ditutup = true;
        tertunda_ = nullptr;
    }
    if (db_) {
        lupakanPernyataan();
        mysql_close(db_);
        db_ = nullptr;
    }
}

void KoneksiMariaDb::gagal(unsigned kode, const char* pesan)
{
    lastError_ = QString::fromUtf8(pesan ? pesan : "");
    const JenisGalat jenis = jenisDari(kode);
    if (jenis == JenisGalat::TanpaHak)
        lastError_ = pesanTanpaHak(kode, lastError_);
    throw DbError(jenis, static_cast<int>(kode), lastError_);
}

bool KoneksiMariaDb::bebasTransaksi() const
{
    return !tertunda_ && kedalamanTransaksi() == 0 && !(db_ && (db_->server_status & SERVER_STATUS_IN_TRANS));
}

void KoneksiMariaDb::sambungUlangSesi()
{
    // This session only: a read streaming on the second one (whose waits this may run in) goes on.
    if (db_) {
        lupakanPernyataan();
        mysql_close(db_);
        db_ = nullptr;
    }
    sambung();
}

void KoneksiMariaDb::pastikanTersambung()
{
    if (menyambung_ || !bebasTransaksi())
        return;
    // A session lost (a reconnect that failed while the server was away) is tried again; one the
    // program closed stays closed.
    if (db_ ? sesiBerakhir(db_) : !ditutup_)
        sambungUlangSesi();
}

void KoneksiMariaDb::gagal()
{
    gagal(mysql_errno(db_), mysql_error(db_));
}

void KoneksiMariaDb::gagal(MYSQL_STMT* st)
{
    // An unbuffered fetch that loses the session notes it on the connection only.
    if (mysql_stmt_errno(st) == 0 && db_ && mysql_errno(db_) != 0)
        gagal();
    gagal(mysql_stmt_errno(st), mysql_stmt_error(st));
}

Rows KoneksiMariaDb::query(const QString& sql, const QVariantList& params)
{
    qint64 terpengaruh = 0;
    return jalankan(sql, params, terpengaruh);
}

qint64 KoneksiMariaDb::execute(const QString& sql, const QVariantList& params)
{
    qint64 terpengaruh = 0;
    jalankan(sql, params, terpengaruh);
    return terpengaruh;
}

Rows KoneksiMariaDb::jalankan(const QString& sql, const QVariantList& params, qint64& terpengaruh)
{
    // Outside a transaction a session the server ended is opened again before anything is sent, and
    // a read whose answer the lost link took is sent once more on the new session.
    const bool bebas = bebasTransaksi();
    pastikanTersambung();
    try {
        return jalankanSekali(sql, params, terpengaruh);
    } catch (const DbError& e) {
        if (!bebas || menyambung_ || !koneksiHilang(static_cast<unsigned>(e.kode())) || !detail::bacaan(sql))
            throw;
    }
    sambungUlangSesi();
    return jalankanSekali(sql, params, terpengaruh);
}

Rows KoneksiMariaDb::jalankanSekali(const QString& sql, const QVariantList& params, qint64& terpengaruh)
{
    if (!db_)
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database belum terbuka"));
    catatPernyataan(sql);
    tuntaskanTertunda();
    if (!params.isEmpty() || (berhenti_ && detail::bacaan(sql)))
        return jalankanSiap(sql, params, terpengaruh);
    Rows hasil = jalankanTeks(sql.toUtf8(), terpengaruh);
    if (detail::ubahSkema(sql))
        lupakanPernyataan();
    return hasil;
}

void KoneksiMariaDb::lupakanPernyataan()
{
    for (const Tersimpan& t : std::as_const(pernyataan_))
        mysql_stmt_close(t.st);
    pernyataan_.clear();
}

void KoneksiMariaDb::buangPernyataan(const QString& sql)
{
    const auto it = pernyataan_.find(sql);
    if (it == pernyataan_.end())
        return;
    mysql_stmt_close(it->st);
    pernyataan_.erase(it);
}

MYSQL_STMT* KoneksiMariaDb::siapkanBaru(const QString& sql, const SelaTunggu* sela)
{
    MYSQL_STMT* st = mysql_stmt_init(db_);
    if (!st)
        gagal();
    const QByteArray teks = sql.toUtf8();
    bool gagalSiap = false;
    if (sela && *sela) {
        // A prepare waits for the server too (a table another session locked, for one).
        Tertunda t;
        t.st = st;
        t.lanjut = mysql_stmt_prepare_cont;
        t.status = mysql_stmt_prepare_start(&t.hasil, st, teks.constData(), static_cast<unsigned long>(teks.size()));
        sesudahLangkah(t);
        try {
            tungguSambil(t, *sela);
        } catch (...) {
            mysql_stmt_close(st);
            throw;
        }
        gagalSiap = t.hasil != 0;
    } else {
        gagalSiap = mysql_stmt_prepare(st, teks.constData(), static_cast<unsigned long>(teks.size())) != 0;
    }
    if (gagalSiap) {
        const unsigned kode = mysql_stmt_errno(st);
        const QByteArray pesan(mysql_stmt_error(st));
        mysql_stmt_close(st);
        gagal(kode, pesan.constData());
    }
    return st;
}

MYSQL_STMT* KoneksiMariaDb::ambilPernyataan(const QString& sql, bool& disimpan, const SelaTunggu* sela)
{
    const auto ada = pernyataan_.find(sql);
    if (ada != pernyataan_.end()) {
        ada->dipakai = ++jam_;
        disimpan = true;
        return ada->st;
    }
    disimpan = false;
    MYSQL_STMT* st = siapkanBaru(sql, sela);
    // Only statements without a result set are kept: when a table changes under a kept SELECT, the server
    // answers with other columns than the client library prepared for, and the library then fails the
    // execute and leaves the connection out of step. Writes, the bulk of a posting, have no columns.
    if (detail::bolehDisimpan(sql) && mysql_stmt_field_count(st) == 0) {
        if (pernyataan_.size() >= detail::batasPernyataan) {
            auto tertua = pernyataan_.begin();
            for (auto it = pernyataan_.begin(); it != pernyataan_.end(); ++it)
                if (it->dipakai < tertua->dipakai)
                    tertua = it;
            mysql_stmt_close(tertua->st);
            pernyataan_.erase(tertua);
        }
        pernyataan_.insert(sql, {st, ++jam_});
        disimpan = true;
    }
    return st;
}

Rows KoneksiMariaDb::jalankanTeks(const QByteArray& sql, qint64& terpengaruh)
{
    if (mysql_real_query(db_, sql.constData(), static_cast<unsigned long>(sql.size())))
        gagal();
    BebasHasil hasil{mysql_store_result(db_)};
    if (!hasil.res) {
        if (mysql_field_count(db_) != 0)
            gagal();
        terpengaruh = static_cast<qint64>(mysql_affected_rows(db_));
        return Rows();
    }
    terpengaruh = 0;
    const unsigned n = mysql_num_fields(hasil.res);
    const MYSQL_FIELD* fields = mysql_fetch_fields(hasil.res);
    QStringList kolom;
    std::vector<Bentuk> bentuk;
    for (unsigned i = 0; i < n; ++i) {
        kolom << QString::fromUtf8(fields[i].name, fields[i].name_length);
        bentuk.push_back(bentukDari(fields[i]));
    }
    QVariantList baris; // every row's cells, one after the other
    baris.reserve(static_cast<qsizetype>(mysql_num_rows(hasil.res)) * n);
    while (MYSQL_ROW row = mysql_fetch_row(hasil.res)) {
        const unsigned long* panjang = mysql_fetch_lengths(hasil.res);
        for (unsigned i = 0; i < n; ++i)
            baris << (row[i] ? dariTeks(bentuk[i], fields[i], row[i], panjang[i]) : QVariant());
    }
    return Rows::dariSel(std::move(kolom), std::move(baris));
}

SelaTunggu KoneksiMariaDb::selaBerhenti() const
{
    const std::atomic<bool>* tanda = berhenti_;
    return [tanda] {
        if (tanda->load(std::memory_order_relaxed))
            throw BerhentiBaca{};
    };
}

Rows KoneksiMariaDb::jalankanSiap(const QString& sql, const QVariantList& params, qint64& terpengaruh)
{
    // A read of a job that was let go is not sent at all, and one that waits is stopped when it is.
    // Writes are never cut short (a rollback on the way out of a job must run through).
    const bool berhentikan = berhenti_ && detail::bacaan(sql);
    if (berhentikan && berhenti_->load(std::memory_order_relaxed))
        throw BerhentiBaca{};
    const SelaTunggu sela = berhentikan ? selaBerhenti() : SelaTunggu();
    for (int ke = 1;; ++ke) {
        bool disimpan = false;
        MYSQL_STMT* st = ambilPernyataan(sql, disimpan, berhentikan ? &sela : nullptr);
        try {
            Rows hasil = jalankanPada(st, params, terpengaruh, berhentikan ? &sela : nullptr);
            if (disimpan)
                mysql_stmt_free_result(st);
            else
                mysql_stmt_close(st);
            if (detail::ubahSkema(sql))
                lupakanPernyataan();
            return hasil;
        } catch (const DbError& e) {
            const unsigned kode = static_cast<unsigned>(e.kode());
            if (koneksiHilang(kode)) {
                // The statements died with the session; closing them sends nothing that matters.
                if (!disimpan)
                    mysql_stmt_close(st);
                lupakanPernyataan();
                throw;
            }
            if (disimpan) {
                // A failed statement is handed back clean: no pending result, no cursor, no error state.
                mysql_stmt_free_result(st);
                mysql_stmt_reset(st);
            } else {
                mysql_stmt_close(st);
            }
            // The server could not prepare a kept statement again after a table changed: prepare anew.
            if (kode == perluSiapUlang && disimpan && ke == 1) {
                buangPernyataan(sql);
                continue;
            }
            throw;
        } catch (const BerhentiBaca&) {
            // Stopped on the server and its answer taken in: the statement is handed back clean.
            if (disimpan) {
                mysql_stmt_free_result(st);
                mysql_stmt_reset(st);
            } else {
                mysql_stmt_close(st);
            }
            throw;
        }
    }
}

// The parameters' buffers, alive until the execute has sent them.
struct KoneksiMariaDb::IkatanParam {
    std::vector<MYSQL_BIND> pb;
    std::vector<QByteArray> teks;
    std::vector<long long> bulat;
    std::vector<double> pecahan;
    std::vector<MYSQL_TIME> waktu;
    std::vector<unsigned long> panjang;
};

void KoneksiMariaDb::ikatDanJalankan(MYSQL_STMT* st, const QVariantList& params, const SelaTunggu* sela)
{
    IkatanParam ikatan;
    ikat(st, params, ikatan);
    if (sela && *sela)
        jalankanSambilMenunggu(st, *sela);
    else if (mysql_stmt_execute(st))
        gagal(st);
}

void KoneksiMariaDb::ikat(MYSQL_STMT* st, const QVariantList& params, IkatanParam& ik)
{
    const int jumlah = static_cast<int>(mysql_stmt_param_count(st));
    if (jumlah != params.size())
        throw DbError(JenisGalat::Lain, 0,
                      QStringLiteral("Jumlah parameter tidak cocok: perintah meminta %1, diberikan %2")
                          .arg(jumlah)
                          .arg(params.size()));

    const size_t np = static_cast<size_t>(jumlah);
    // Every binding starts zeroed (a statement without parameters has none to clear).
    ik.pb.assign(np, MYSQL_BIND{});
    ik.teks.assign(np, QByteArray());
    ik.bulat.assign(np, 0);
    ik.pecahan.assign(np, 0.0);
    ik.waktu.assign(np, MYSQL_TIME{});
    ik.panjang.assign(np, 0);
    std::vector<MYSQL_BIND>& pb = ik.pb;
    std::vector<QByteArray>& teks = ik.teks;
    std::vector<long long>& bulat = ik.bulat;
    std::vector<double>& pecahan = ik.pecahan;
    std::vector<MYSQL_TIME>& waktu = ik.waktu;
    std::vector<unsigned long>& panjang = ik.panjang;
    for (size_t i = 0; i < np; ++i) {
        const QVariant& v = params.at(static_cast<qsizetype>(i));
        MYSQL_BIND& b = pb[i];
        if (adalahNull(v)) {
            b.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::QString:
        case QMetaType::QChar:
        case QMetaType::QByteArray:
            if (v.typeId() != QMetaType::QByteArray && v.toString().contains(QChar(0)))
                // As on the desktop file: a NUL would cut the text short in every reader.
                throw DbError(JenisGalat::TerlaluPanjang, 0,
                              QStringLiteral("Teks tidak boleh berisi karakter NUL"));
            teks[i] = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            b.buffer_type = v.typeId() == QMetaType::QByteArray ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
            b.buffer = teks[i].data();
            b.buffer_length = static_cast<unsigned long>(teks[i].size());
            panjang[i] = b.buffer_length;
            b.length = &panjang[i];
            break;
        case QMetaType::Bool:
            bulat[i] = v.toBool() ? 1 : 0;
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &bulat[i];
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            bulat[i] = static_cast<long long>(v.toULongLong());
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &bulat[i];
            b.is_unsigned = 1;
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            bulat[i] = v.toLongLong();
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &bulat[i];
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            pecahan[i] = v.toDouble();
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &pecahan[i];
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // The value's own date and time fields: no zone conversion on the way to the server.
            QDate d;
            QTime j(0, 0);
            if (v.typeId() == QMetaType::QDate) {
                d = v.toDate();
            } else if (const QDateTime w = v.toDateTime(); w.isValid()) {
                d = w.date();
                j = w.time();
            }
            if (!d.isValid()) {
                b.buffer_type = MYSQL_TYPE_NULL;
                break;
            }
            MYSQL_TIME& t = waktu[i];
            t.year = static_cast<unsigned>(d.year());
            t.month = static_cast<unsigned>(d.month());
            t.day = static_cast<unsigned>(d.day());
            t.hour = static_cast<unsigned>(j.hour());
            t.minute = static_cast<unsigned>(j.minute());
            t.second = static_cast<unsigned>(j.second());
            t.time_type = MYSQL_TIMESTAMP_DATETIME;
            b.buffer_type = MYSQL_TYPE_DATETIME;
            b.buffer = &t;
            b.buffer_length = sizeof(MYSQL_TIME);
            break;
        }
        default:
            throw DbError(JenisGalat::Lain, 0,
                          QStringLiteral("Jenis parameter tidak didukung: ") +
                              QString::fromLatin1(v.typeName()));
        }
    }
    if (mysql_stmt_bind_param(st, pb.data()))
        gagal(st);
}

bool KoneksiMariaDb::lanjutkanTertunda(Tertunda& t, int batasMs)
{
    using namespace std::chrono;
    int siap = 0;
    int tunggu = batasMs;
    bool habis = false; // the wait below runs to the library's own time limit
    if (t.status & MYSQL_WAIT_TIMEOUT) {
        const auto sisa = duration_cast<milliseconds>(t.batas - steady_clock::now()).count();
        if (tunggu < 0 || sisa <= tunggu) {
            tunggu = static_cast<int>(std::max<long long>(0, sisa));
            habis = true;
        }
    }
    pollfd p{};
    p.fd = mysql_get_socket(db_);
    if (t.status & MYSQL_WAIT_READ)
        p.events |= POLLIN;
    if (t.status & MYSQL_WAIT_WRITE)
        p.events |= POLLOUT;
    if (t.status & MYSQL_WAIT_EXCEPT)
        p.events |= POLLPRI;
    const int r = tungguSoket(&p, tunggu);
    if (r > 0) {
        if (p.revents & (POLLIN | POLLHUP | POLLERR))
            siap |= MYSQL_WAIT_READ;
        if (p.revents & POLLOUT)
            siap |= MYSQL_WAIT_WRITE;
        if (p.revents & POLLPRI)
            siap |= MYSQL_WAIT_EXCEPT;
    }
    if (!siap) {
        if (!habis)
            return false; // a slice passed (or a signal came): nothing for the library yet
        siap = MYSQL_WAIT_TIMEOUT;
    }
    t.status = t.lanjut(&t.hasil, t.st, siap);
    sesudahLangkah(t);
    return true;
}

void KoneksiMariaDb::sesudahLangkah(Tertunda& t)
{
    using namespace std::chrono;
    if (t.status == 0 && t.simpanSesudah && t.hasil == 0) {
        // The server may send the columns before it has worked out the rows: storing them waits too.
        t.simpanSesudah = false;
        t.lanjut = mysql_stmt_store_result_cont;
        t.status = mysql_stmt_store_result_start(&t.hasil, t.st);
    }
    if (t.status & MYSQL_WAIT_TIMEOUT)
        t.batas = steady_clock::now() + milliseconds(mysql_get_timeout_value_ms(db_));
}

void KoneksiMariaDb::jalankanSambilMenunggu(MYSQL_STMT* st, const SelaTunggu& sela)
{
    Tertunda t;
    t.st = st;
    t.lanjut = mysql_stmt_execute_cont;
    t.status = mysql_stmt_execute_start(&t.hasil, st);
    sesudahLangkah(t);
    tungguSambil(t, sela);
    if (t.hasil)
        gagal(st);
}

void KoneksiMariaDb::tungguSambil(Tertunda& t, const SelaTunggu& sela)
{
    using namespace std::chrono;
    if (t.status) {
        tertunda_ = &t;
        const auto lepas = qScopeGuard([&] {
            if (tertunda_ == &t)
                tertunda_ = nullptr;
        });
        constexpr auto selang = milliseconds(20);
        auto berikut = steady_clock::now() + selang;
        while (t.status) {
            if (!sela) {
                lanjutkanTertunda(t, -1);
                continue;
            }
            const auto sisa = duration_cast<milliseconds>(berikut - steady_clock::now()).count();
            if (sisa > 0) {
                lanjutkanTertunda(t, static_cast<int>(sisa));
                continue;
            }
            try {
                sela();
            } catch (...) {
                // The read is dropped: the server stops it at once, and its answer (the interruption)
                // is taken in, so the statement can close without waiting out the read limit.
                hentikanDiServer();
                tuntaskanTertunda();
                throw;
            }
            berikut = steady_clock::now() + selang;
        }
    }
    if (t.ditutup)
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
}

void KoneksiMariaDb::tuntaskanTertunda()
{
    if (!tertunda_)
        return;
    Tertunda& t = *tertunda_;
    tertunda_ = nullptr;
    while (t.status)
        lanjutkanTertunda(t, -1);
}

// The result columns of a prepared statement bound to buffers of their own kind; shared by the whole
// read and the streamed one, so both give a cell the same value.
struct KoneksiMariaDb::IkatanHasil {
    struct Sel {
        Bentuk bentuk;
        long long bulat;
        double pecahan;
        MYSQL_TIME waktu;
        QByteArray buf;
        unsigned long panjang;
        my_bool kosong;
        my_bool potong;
    };

    explicit IkatanHasil(MYSQL_RES* meta)
    {
        const unsigned n = mysql_num_fields(meta);
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta);
        sel.resize(n);
        rb.assign(n, MYSQL_BIND{});
        for (unsigned i = 0; i < n; ++i) {
            kolom << QString::fromUtf8(fields[i].name, fields[i].name_length);
            Sel& s = sel[i];
            s = Sel{bentukDari(fields[i]), 0, 0.0, {}, {}, 0, 0, 0};
            MYSQL_BIND& b = rb[i];
            b.is_null = &s.kosong;
            b.error = &s.potong;
            b.length = &s.panjang;
            switch (s.bentuk) {
            case Bentuk::Bulat:
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &s.bulat;
                b.is_unsigned = (fields[i].flags & UNSIGNED_FLAG) ? 1 : 0;
                break;
            case Bentuk::Pecahan:
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &s.pecahan;
                break;
            case Bentuk::Waktu:
                b.buffer_type = MYSQL_TYPE_DATETIME;
                b.buffer = &s.waktu;
                b.buffer_length = sizeof(MYSQL_TIME);
                break;
            case Bentuk::Desimal:
            case Bentuk::Teks:
            case Bentuk::Biner:
                // Long texts are fetched again in full; most columns fit this first buffer.
                s.buf.resize(
                    static_cast<qsizetype>(std::clamp<unsigned long>(fields[i].length + 1, 64, 1024)));
                b.buffer_type = s.bentuk == Bentuk::Biner ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
                b.buffer = s.buf.data();
                b.buffer_length = static_cast<unsigned long>(s.buf.size());
                break;
            }
        }
    }

    unsigned lebar() const { return static_cast<unsigned>(sel.size()); }
    bool muat(unsigned i) const { return sel[i].panjang <= static_cast<unsigned long>(sel[i].buf.size()); }
    // A whole number cell; above qint64 an unsigned column's value stays unsigned, as query() holds it.
    bool besar(unsigned i) const
    {
        return rb[i].is_unsigned && static_cast<unsigned long long>(sel[i].bulat) >
                                        static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    }

    std::vector<Sel> sel;
    std::vector<MYSQL_BIND> rb;
    QStringList kolom;
};

QByteArray KoneksiMariaDb::ambilKolomPanjang(MYSQL_STMT* st, const MYSQL_BIND& ikat, unsigned kolom,
                                             unsigned long panjang)
{
    QByteArray isi(static_cast<qsizetype>(panjang), Qt::Uninitialized);
    MYSQL_BIND besar;
    std::memset(&besar, 0, sizeof besar);
    unsigned long dapat = 0;
    besar.buffer_type = ikat.buffer_type;
    besar.buffer = isi.data();
    besar.buffer_length = panjang;
    besar.length = &dapat;
    if (mysql_stmt_fetch_column(st, &besar, kolom, 0))
        gagal(st);
    return isi;
}

Rows KoneksiMariaDb::jalankanPada(MYSQL_STMT* st, const QVariantList& params, qint64& terpengaruh,
                                  const SelaTunggu* sela)
{
    ikatDanJalankan(st, params, sela);

    BebasHasil meta{mysql_stmt_result_metadata(st)};
    if (!meta.res) {
        if (mysql_stmt_field_count(st) != 0)
            gagal(st);
        terpengaruh = static_cast<qint64>(mysql_stmt_affected_rows(st));
        return Rows();
    }
    terpengaruh = 0;

    IkatanHasil h(meta.res);
    if (mysql_stmt_bind_result(st, h.rb.data()))
        gagal(st);
    if (mysql_stmt_store_result(st))
        gagal(st);
    return barisTersimpan(st, h);
}

Rows KoneksiMariaDb::barisTersimpan(MYSQL_STMT* st, IkatanHasil& h)
{
    const unsigned n = h.lebar();
    QVariantList baris; // every row's cells, one after the other
    baris.reserve(static_cast<qsizetype>(mysql_stmt_num_rows(st)) * n);
    int r;
    while ((r = mysql_stmt_fetch(st)) == 0 || r == MYSQL_DATA_TRUNCATED) {
        for (unsigned i = 0; i < n; ++i) {
            const IkatanHasil::Sel& s = h.sel[i];
            if (s.kosong) {
                baris << QVariant();
                continue;
            }
            switch (s.bentuk) {
            case Bentuk::Bulat:
                if (h.besar(i))
                    baris << QVariant(static_cast<quint64>(s.bulat));
                else
                    baris << QVariant(static_cast<qint64>(s.bulat));
                break;
            case Bentuk::Pecahan:
                baris << QVariant(s.pecahan);
                break;
            case Bentuk::Waktu:
                baris << dariWaktu(s.waktu);
                break;
            case Bentuk::Desimal:
            case Bentuk::Teks:
            case Bentuk::Biner: {
                if (h.muat(i) && s.bentuk != Bentuk::Biner) {
                    // Read straight from the fetch buffer: no copy of the cell before its text.
                    const qsizetype m = static_cast<qsizetype>(s.panjang);
                    if (s.bentuk == Bentuk::Desimal)
                        baris << desimal(QByteArray::fromRawData(s.buf.constData(), m));
                    else
                        baris << QVariant(QString::fromUtf8(s.buf.constData(), m));
                    break;
                }
                const QByteArray isi = h.muat(i)
                                           ? QByteArray(s.buf.constData(), static_cast<qsizetype>(s.panjang))
                                           : ambilKolomPanjang(st, h.rb[i], i, s.panjang);
                if (s.bentuk == Bentuk::Biner)
                    baris << QVariant(isi);
                else if (s.bentuk == Bentuk::Desimal)
                    baris << desimal(isi);
                else
                    baris << QVariant(QString::fromUtf8(isi));
                break;
            }
            }
        }
    }
    if (r != MYSQL_NO_DATA)
        gagal(st);
    mysql_stmt_free_result(st);
    return Rows::dariSel(std::move(h.kolom), std::move(baris));
}

void KoneksiMariaDb::isiAlir(MYSQL_STMT* st, const IkatanHasil& h, std::vector<SelAlir>& alir,
                             std::vector<QByteArray>& panjang, std::vector<QVariant>& varian)
{
    const unsigned n = h.lebar();
    for (unsigned i = 0; i < n; ++i) {
        const IkatanHasil::Sel& s = h.sel[i];
        SelAlir& c = alir[i];
        c.jenis = SelAlir::Jenis::Null;
        if (s.kosong)
            continue;
        switch (s.bentuk) {
        case Bentuk::Bulat:
            if (h.besar(i)) {
                varian[i] = QVariant(static_cast<quint64>(s.bulat));
                c.varian = &varian[i];
                c.jenis = SelAlir::Jenis::Varian;
            } else {
                c.bulat = static_cast<qint64>(s.bulat);
                c.jenis = SelAlir::Jenis::Bulat;
            }
            break;
        case Bentuk::Pecahan:
            c.pecahan = s.pecahan;
            c.jenis = SelAlir::Jenis::Pecahan;
            break;
        case Bentuk::Waktu: {
            // The day and time taken as they are; a zero date (or one the day count does not take)
            // the long way, which reads a zero date as no date.
            const MYSQL_TIME& t = s.waktu;
            if (detail::hariJam(int(t.year), int(t.month), int(t.day), int(t.hour), int(t.minute), int(t.second),
                                c.hari, c.ms)) {
                c.jenis = SelAlir::Jenis::Waktu;
            } else if (const QVariant w = dariWaktu(t); w.isValid()) {
                c.aturWaktu(w.toDateTime());
            }
            break;
        }
        case Bentuk::Desimal:
        case Bentuk::Teks:
        case Bentuk::Biner: {
            if (h.muat(i)) {
                c.p = s.buf.constData();
                c.n = static_cast<int>(s.panjang);
            } else {
                panjang[i] = ambilKolomPanjang(st, h.rb[i], i, s.panjang);
                c.p = panjang[i].constData();
                c.n = static_cast<int>(panjang[i].size());
            }
            if (s.bentuk == Bentuk::Desimal) {
                const QVariant v = desimal(QByteArray::fromRawData(c.p, c.n));
                if (v.typeId() == QMetaType::LongLong) {
                    c.bulat = v.toLongLong();
                    c.jenis = SelAlir::Jenis::Bulat;
                } else {
                    c.pecahan = v.toDouble();
                    c.jenis = SelAlir::Jenis::Pecahan;
                }
            } else {
                c.jenis = s.bentuk == Bentuk::Biner ? SelAlir::Jenis::Biner : SelAlir::Jenis::Teks;
            }
            break;
        }
        }
    }
}

void KoneksiMariaDb::serahkanBaris(MYSQL_STMT* st, const IkatanHasil& h, const PenerimaBaris& terima,
                                   const std::function<int()>& ambil)
{
    // The cells point into the fetch buffers (or a long cell's own copy) until the next row.
    const unsigned n = h.lebar();
    std::vector<SelAlir> alir(n);
    std::vector<QByteArray> panjang(n);
    std::vector<QVariant> varian(n);
    int r;
    while ((r = ambil()) == 0 || r == MYSQL_DATA_TRUNCATED) {
        isiAlir(st, h, alir, panjang, varian);
        terima(alir.data());
    }
    if (r != MYSQL_NO_DATA)
        gagal(st);
}

bool KoneksiMariaDb::alirTerpisah() const
{
    return !alirDipakai_ && kedalamanTransaksi() == 0 && !(db_->server_status & SERVER_STATUS_IN_TRANS);
}

void KoneksiMariaDb::telusuri(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                              const PenerimaBaris& terima, const SelaTunggu& sela, bool kursor)
{
    // As a plain read: outside a transaction a lost link is mended and the read sent again, as long
    // as nothing of its answer has been handed over.
    const bool bebas = bebasTransaksi();
    pastikanTersambung();
    bool diserahkan = false;
    const PenerimaKepala catat = [&](const KepalaPtr& kp) {
        diserahkan = true;
        kepala(kp);
    };
    try {
        telusuriSekali(sql, params, catat, terima, sela, kursor);
        return;
    } catch (const DbError& e) {
        if (!bebas || diserahkan || !koneksiHilang(static_cast<unsigned>(e.kode())) || !detail::bacaan(sql))
            throw;
    }
    if (!db_ || sesiBerakhir(db_))
        sambungUlangSesi();
    telusuriSekali(sql, params, catat, terima, sela, kursor);
}

void KoneksiMariaDb::telusuriSekali(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                                    const PenerimaBaris& terima, const SelaTunggu& sela, bool kursor)
{
    if (!db_)
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database belum terbuka"));
    catatPernyataan(sql);
    if (!kursor || !alirTerpisah()) {
        telusuriKursor(sql, params, kepala, terima, sela, kursor);
        return;
    }
    // This session stays free for what the window runs meanwhile (a query sent ahead included).
    alirDipakai_ = true;
    const auto lepas = qScopeGuard([this] { alirDipakai_ = false; });
    if (alir_ && (!alir_->db_ || sesiBerakhir(alir_->db_))) {
        // The second session sat idle past the server's limit, or the server restarted: a new one.
        alir_->putus();
        alir_.reset();
    }
    if (!alir_) {
        try {
            alir_ = buka(parameter_);
        } catch (const DbError& e) {
            // A server that takes no second session (its connection limit reached) still answers
            // this one; a server out of reach fails here as it would there.
            if (e.jenis() == JenisGalat::KoneksiPutus)
                throw;
            alirDipakai_ = false;
            telusuriKursor(sql, params, kepala, terima, sela);
            return;
        }
    }
    // Held here: a close of this connection from within the read's waits ends the session, not the object.
    const std::shared_ptr<KoneksiMariaDb> alir = alir_;
    const auto lepasSesi = [&] {
        if (alir->db_ || alir_ != alir)
            return;
        hentikanAlir();
        alir_.reset(); // opened again at the next read
    };
    try {
        alir->alirkan(sql, params, kepala, terima, sela);
    } catch (const DbError&) {
        lastError_ = alir->lastError_;
        lepasSesi();
        throw;
    } catch (...) {
        lepasSesi();
        throw;
    }
}

void KoneksiMariaDb::hentikanAlir()
{
    // The server would go on making the rows of a session that is gone until it next sends some.
    const unsigned long id = !alir_ ? 0 : alir_->db_ ? mysql_thread_id(alir_->db_) : alir_->idSesi_;
    if (!db_ || id == 0)
        return;
    // The stop of the second session's read leaves this session as it was: a reading connection whose
    // read was let go (a picker's search typed on) is still kept.
    const bool berubah = sesiBerubah_;
    try {
        execute(QStringLiteral("KILL QUERY ?"), {static_cast<qulonglong>(id)});
    } catch (const DbError&) {
        // Its session already ended, or this one is lost: nothing is left to stop.
    }
    sesiBerubah_ = berubah;
}

void KoneksiMariaDb::hentikanDiServer()
{
    // This session waits for its own answer, so the stop goes on a second one.
    const unsigned long id = db_ ? mysql_thread_id(db_) : 0;
    if (id == 0)
        return;
    // A session whose statement was stopped under it is not kept for another read.
    sesiBerubah_ = true;
    try {
        buka(parameter_)->execute(QStringLiteral("KILL QUERY ?"), {static_cast<qulonglong>(id)});
    } catch (const DbError&) {
        // The server is out of reach or the statement ended meanwhile: the answer comes as it would.
    }
}

void KoneksiMariaDb::putus()
{
    if (!db_)
        return;
    // COM_QUIT first: the statements are then let go without reading what the server still sends.
    idSesi_ = mysql_thread_id(db_);
    MYSQL* d = db_;
    db_ = nullptr;
    mysql_close(d);
    lupakanPernyataan();
    if (tertunda_) {
        tertunda_->status = 0;
        tertunda_->ditutup = true;
        tertunda_ = nullptr;
    }
}

int KoneksiMariaDb::ambilSambilMenunggu(MYSQL_STMT* st, const SelaTunggu& sela)
{
    Tertunda t;
    t.st = st;
    t.lanjut = mysql_stmt_fetch_cont;
    t.status = mysql_stmt_fetch_start(&t.hasil, st);
    if (t.status) {
        sesudahLangkah(t);
        tungguSambil(t, sela);
    }
    return t.hasil;
}

std::unique_ptr<KoneksiMariaDb::IkatanHasil> KoneksiMariaDb::ikatKepala(MYSQL_STMT* st,
                                                                        const PenerimaKepala& kepala)
{
    BebasHasil meta{mysql_stmt_result_metadata(st)};
    if (!meta.res) {
        if (mysql_stmt_field_count(st) != 0)
            gagal(st);
        kepala(std::make_shared<const KepalaRows>(QStringList()));
        return nullptr;
    }
    auto h = std::make_unique<IkatanHasil>(meta.res);
    if (mysql_stmt_bind_result(st, h->rb.data()))
        gagal(st);
    kepala(std::make_shared<const KepalaRows>(h->kolom));
    return h;
}

void KoneksiMariaDb::alirkan(const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                             const PenerimaBaris& terima, const SelaTunggu& sela)
{
    MYSQL_STMT* st = siapkanBaru(sql);
    try {
        // No cursor: the server sends the rows as it makes them and the fetches take them in turn.
        ikatDanJalankan(st, params, &sela);
        const std::unique_ptr<IkatanHasil> hasil = ikatKepala(st, kepala);
        if (!hasil) {
            mysql_stmt_close(st);
            return;
        }
        serahkanBaris(st, *hasil, terima, [&] { return ambilSambilMenunggu(st, sela); });
        mysql_stmt_close(st);
    } catch (...) {
        // The session goes with the rows still unsent: a failure or an abandoned read costs no
        // wait for them, and the next read opens a session anew.
        putus();
        mysql_stmt_close(st);
        throw;
    }
}

void KoneksiMariaDb::telusuriKursor(const QString& sql, const QVariantList& params,
                                    const PenerimaKepala& kepala, const PenerimaBaris& terima,
                                    const SelaTunggu& sela, bool kursor)
{
    tuntaskanTertunda();
    // A statement of its own, never a kept one: it is closed, with its cursor, however the read ends.
    MYSQL_STMT* st = siapkanBaru(sql);
    try {
        // A read-only cursor: the server holds the result and hands it over a batch at a time, so
        // the program holds one batch, and the connection stays free between batches for whatever
        // a window's timer runs while the rows are taken in.
        const unsigned long jenisKursor = CURSOR_TYPE_READ_ONLY;
        const unsigned long perAmbil = 1000;
        if (kursor) {
            mysql_stmt_attr_set(st, STMT_ATTR_CURSOR_TYPE, &jenisKursor);
            mysql_stmt_attr_set(st, STMT_ATTR_PREFETCH_ROWS, &perAmbil);
        }
        // The server fills the cursor whole before it opens: the window waits in slices meanwhile.
        ikatDanJalankan(st, params, &sela);

        const std::unique_ptr<IkatanHasil> hasil = ikatKepala(st, kepala);
        if (!hasil) {
            mysql_stmt_close(st);
            return;
        }
        if (!kursor && mysql_stmt_store_result(st))
            gagal(st);
        serahkanBaris(st, *hasil, terima, [st] { return mysql_stmt_fetch(st); });
        mysql_stmt_close(st);
    } catch (const DbError& e) {
        // Closing the statement closes its cursor on the server: the connection is ready for the
        // next statement, also when a receiver gave up half-way.
        mysql_stmt_close(st);
        if (koneksiHilang(static_cast<unsigned>(e.kode())))
            lupakanPernyataan();
        throw;
    } catch (...) {
        mysql_stmt_close(st);
        throw;
    }
}

// A query sent ahead: its execute and the storing of its result go on whenever siap() looks, so the
// answer waits on the client once the server gave it.
class KoneksiMariaDb::Tanya final : public TanyaSamping {
public:
    Tanya(KoneksiMariaDb& k, MYSQL_STMT* st) : k_(k), st_(st) {}
    ~Tanya() override
    {
        // Dropped unanswered: the answer is taken in, so the connection is in step for what follows.
        if (k_.tertunda_ == &t)
            k_.tuntaskanTertunda();
        mysql_stmt_close(st_);
    }
    Tanya(const Tanya&) = delete;
    Tanya& operator=(const Tanya&) = delete;

    bool siap() override
    {
        if (k_.tertunda_ == &t) {
            k_.lanjutkanTertunda(t, 0);
            if (!t.status)
                k_.tertunda_ = nullptr;
        }
        return !t.status;
    }

    Rows hasil() override
    {
        if (k_.tertunda_ == &t)
            k_.tuntaskanTertunda();
        if (t.ditutup || !k_.db_)
            throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
        try {
            if (t.hasil)
                k_.gagal(st_);
            BebasHasil meta{mysql_stmt_result_metadata(st_)};
            if (!meta.res)
                return Rows();
            IkatanHasil h(meta.res);
            if (mysql_stmt_bind_result(st_, h.rb.data()))
                k_.gagal(st_);
            return k_.barisTersimpan(st_, h);
        } catch (const DbError& e) {
            if (koneksiHilang(static_cast<unsigned>(e.kode())))
                k_.lupakanPernyataan();
            throw;
        }
    }

    MYSQL_STMT* st() const { return st_; }
    Tertunda t;
    IkatanParam ikatan;

private:
    KoneksiMariaDb& k_;
    MYSQL_STMT* st_;
};

std::unique_ptr<TanyaSamping> KoneksiMariaDb::tanyaSamping(const QString& sql, const QVariantList& params)
{
    pastikanTersambung();
    if (!db_ || !alirTerpisah())
        return nullptr;
    catatPernyataan(sql);
    tuntaskanTertunda();
    auto tanya = std::make_unique<Tanya>(*this, siapkanBaru(sql));
    Tertunda& t = tanya->t;
    t.st = tanya->st();
    ikat(t.st, params, tanya->ikatan);
    t.lanjut = mysql_stmt_execute_cont;
    t.simpanSesudah = true;
    t.status = mysql_stmt_execute_start(&t.hasil, t.st);
    sesudahLangkah(t);
    if (t.status)
        tertunda_ = &t;
    return tanya;
}

namespace {
DbError tidakMenjawab(int batasMs)
{
    return DbError(JenisGalat::KoneksiPutus, 0,
                   QStringLiteral("server tidak menjawab dalam %1 detik").arg((batasMs + 999) / 1000));
}
} // namespace

// The opening's state, shared by the opening thread and the connection that waits for it.
struct KoneksiMariaDb::SambungLatar {
    std::mutex m;
    std::condition_variable cv;
    bool selesai = false;
    std::shared_ptr<KoneksiMariaDb> hasil; // the open session, until a read takes it
    std::exception_ptr galat;
    const std::shared_ptr<Pembukaan> pembukaan = std::make_shared<Pembukaan>();
};

void KoneksiMariaDb::mulaiSambungLatar(const std::shared_ptr<SambungLatar>& s)
{
    // The program's end, at once (endNow) or in order (exit), stops what is still under way.
    static std::once_flag sekali;
    std::call_once(sekali, [] {
        sys::tambahSebelumAkhir([] { hentikanPembukaanLatar(kTungguPembukaanMs); });
        std::atexit([] { hentikanPembukaanLatar(kTungguPembukaanMs); });
    });
    DaftarPembukaan& d = daftarPembukaan();
    const std::shared_ptr<Pembukaan> b = s->pembukaan;
    const auto lepas = [&d, b] {
        {
            const std::lock_guard kunci(d.m);
            d.berjalan.erase(std::find(d.berjalan.begin(), d.berjalan.end(), b));
        }
        d.cv.notify_all();
    };
    {
        const std::lock_guard kunci(d.m);
        d.berjalan.push_back(b);
    }
    // The thread holds only the state and the parameters: a read that ran out leaves it to the next
    // read; a connection gone meanwhile stops it, and it closes whatever it opened.
    try {
        std::thread([s = s, p = parameter_, lepas]() mutable {
            {
                mysql_thread_init();
                const ParameterMariaDb q = std::move(p);
                std::shared_ptr<KoneksiMariaDb> k;
                std::exception_ptr galat;
                tandaPembukaan = &s->pembukaan->berhenti;
                try {
                    if (tandaPembukaan->load())
                        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
                    k = buka(q);
                } catch (...) {
                    galat = std::current_exception();
                }
                {
                    const std::lock_guard kunci(s->m);
                    s->hasil = std::move(k);
                    s->galat = galat;
                    s->selesai = true;
                }
                s->cv.notify_all();
                // Closes a session nobody waits for any more, still under the stop.
                s.reset();
                tandaPembukaan = nullptr;
                mysql_thread_end();
            }
            lepas();
        }).detach();
    } catch (...) {
        lepas();
        throw;
    }
}

void KoneksiMariaDb::lepasSambungLatar()
{
    // Nothing takes its session any more: stopped, its thread ends within a slice of its wait.
    if (sambungLatar_)
        sambungLatar_->pembukaan->berhenti = true;
    sambungLatar_.reset();
}

void KoneksiMariaDb::ambilSesi(KoneksiMariaDb& lain)
{
    lupakanPernyataan();
    db_ = std::exchange(lain.db_, nullptr);
    kolasi_ = lain.kolasi_;
    pernyataan_.swap(lain.pernyataan_);
    jam_ = lain.jam_;
    lastError_.clear();
}

void KoneksiMariaDb::sambungBerbatas(const QDeadlineTimer& batas, int batasMs, const std::function<void()>& sela)
{
    for (;;) {
        std::shared_ptr<SambungLatar> s = sambungLatar_;
        bool lama = false; // ended before this read came: what it found may be old
        if (s) {
            const std::lock_guard kunci(s->m);
            lama = s->selesai;
            if (lama && !s->hasil)
                s.reset(); // a failure an earlier read may have shown: this read asks again
        }
        if (!s) {
            s = std::make_shared<SambungLatar>();
            mulaiSambungLatar(s);
            sambungLatar_ = s;
        }
        std::shared_ptr<KoneksiMariaDb> baru;
        {
            std::unique_lock kunci(s->m);
            while (!s->selesai) {
                const qint64 sisa = batas.remainingTime();
                if (sisa == 0)
                    throw tidakMenjawab(batasMs);
                s->cv.wait_for(kunci, std::chrono::milliseconds(std::min<qint64>(sisa, 20)));
                if (!s->selesai && sela) {
                    kunci.unlock();
                    sela();
                    kunci.lock();
                }
            }
            baru = std::move(s->hasil);
            if (!baru) {
                if (sambungLatar_ == s)
                    sambungLatar_.reset();
                const std::exception_ptr galat = s->galat;
                const bool dihentikan = s->pembukaan->berhenti;
                kunci.unlock();
                // Stopped as what ran between the slices opened or closed this connection itself.
                if (dihentikan && db_)
                    return;
                if (dihentikan && ditutup_)
                    throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
                try {
                    std::rethrow_exception(galat);
                } catch (const std::exception& e) {
                    lastError_ = QString::fromUtf8(e.what());
                    throw;
                }
            }
        }
        if (sambungLatar_ == s)
            sambungLatar_.reset();
        // What ran between the slices may have opened or closed this connection itself.
        if (db_)
            return;
        if (ditutup_)
            throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
        ambilSesi(*baru);
        if (!lama || !sesiBerakhir(db_))
            return;
        // Opened long before this read, and ended by the server since: once more.
        lupakanPernyataan();
        mysql_close(db_);
        db_ = nullptr;
    }
}

Rows KoneksiMariaDb::bacaBerbatas(const QString& sql, const QVariantList& params, int batasMs,
                                  const std::function<void()>& sela)
{
    const QDeadlineTimer batas(batasMs);
    catatPernyataan(sql);
    if (!ditutup_ && !menyambung_ && bebasTransaksi() && (!db_ || sesiBerakhir(db_))) {
        // A session lost, ended by the server or given up at the last such read is opened again off
        // the window's thread: whether the server answers is found out within this read's own limit.
        if (db_) {
            lupakanPernyataan();
            mysql_close(db_);
            db_ = nullptr;
        }
        sambungBerbatas(batas, batasMs, sela);
    }
    pastikanTersambung();
    if (!db_ || !bebasTransaksi() || !alirTerpisah())
        return query(sql, params);
    // Waits for t within the limit, sela between slices; past it the session is given up: its answer
    // is never waited for, and the next statement opens a new one.
    const auto tunggu = [&](Tertunda& t) {
        if (!t.status)
            return;
        tertunda_ = &t;
        while (t.status) {
            const qint64 sisa = batas.remainingTime();
            if (sisa == 0) {
                tutup();
                throw tidakMenjawab(batasMs);
            }
            lanjutkanTertunda(t, static_cast<int>(std::min<qint64>(sisa, 20)));
            if (t.status && sela)
                sela();
        }
        if (tertunda_ == &t)
            tertunda_ = nullptr;
        if (t.ditutup)
            throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Koneksi database ditutup"));
    };
    MYSQL_STMT* st = mysql_stmt_init(db_);
    if (!st)
        gagal();
    auto tanya = std::make_unique<Tanya>(*this, st); // closes st on every way out
    // The statement is prepared without waiting as well: a prepare is a round trip too.
    const QByteArray teks = sql.toUtf8();
    Tertunda siap;
    siap.st = st;
    siap.lanjut = mysql_stmt_prepare_cont;
    siap.status = mysql_stmt_prepare_start(&siap.hasil, st, teks.constData(), static_cast<unsigned long>(teks.size()));
    sesudahLangkah(siap);
    tunggu(siap);
    if (siap.hasil)
        gagal(st);
    Tertunda& t = tanya->t;
    t.st = st;
    ikat(st, params, tanya->ikatan);
    t.lanjut = mysql_stmt_execute_cont;
    t.simpanSesudah = true;
    t.status = mysql_stmt_execute_start(&t.hasil, st);
    sesudahLangkah(t);
    tunggu(t);
    return tanya->hasil();
}

void KoneksiMariaDb::mulai()
{
    execute(QStringLiteral("START TRANSACTION"));
}

void KoneksiMariaDb::simpan()
{
    execute(QStringLiteral("COMMIT"));
}

void KoneksiMariaDb::batal()
{
    execute(QStringLiteral("ROLLBACK"));
}

QStringList KoneksiMariaDb::daftarTabel()
{
    const Rows r = query(QStringLiteral("SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'"));
    QStringList hasil;
    for (const Baris b : r)
        hasil << b.nilai(0).toString();
    // The layer's own posting marks are none of the shop's tables.
    hasil.removeIf([](const QString& t) { return t.compare(tabelTandaPosting(), Qt::CaseInsensitive) == 0; });
    hasil.sort(Qt::CaseInsensitive);
    return hasil;
}

QStringList KoneksiMariaDb::daftarKolom(const QString& tabel)
{
    // INVISIBLE columns are the row ids of keyless tables: no reader or export may see them.
    const Rows r = query(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS "
                                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                        "AND EXTRA NOT LIKE '%INVISIBLE%' ORDER BY ORDINAL_POSITION"),
                         {tabel});
    QStringList hasil;
    for (const Baris b : r)
        hasil << b.nilai(0).toString();
    return hasil;
}

// A database opened anew (the program's own connection, BukaKoneksi after a login or a change of
// server) may be another database, another account or another password: no reader goes on with a
// session from before it.
KoneksiPtr bukaMariaDb(const ParameterMariaDb& p)
{
    KoneksiMariaDb::lepasBacaanTersimpan();
    return KoneksiMariaDb::buka(p);
}

QString kolasiUntukServer(const QString& versiServer)
{
    if (versiServer.contains(QLatin1String("mariadb"), Qt::CaseInsensitive))
        return QStringLiteral("utf8mb4_unicode_nopad_ci");
    bool ok = false;
    const int utama = versiServer.section(QLatin1Char('.'), 0, 0).trimmed().toInt(&ok);
    if (ok && utama >= 8)
        return QStringLiteral("utf8mb4_0900_ai_ci");
    if (ok && utama == 5)
        return QStringLiteral("utf8mb4_unicode_ci");
    // An unknown report: the collation this road has always used.
    return QStringLiteral("utf8mb4_unicode_nopad_ci");
}

QString kolasiTeks(const Koneksi& k)
{
    const auto* server = dynamic_cast<const KoneksiMariaDb*>(&k);
    return server ? server->kolasi() : QString();
}

} // namespace wp::db
