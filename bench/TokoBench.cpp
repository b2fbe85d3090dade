// The bench's shared ground: bare engines, the generated shop, measuring in turns, the figure list.
#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <mysql.h>

#include "TokoBench.h"

#include <QScopeGuard>

#include "platform/convert/Konversi.h"
#include "platform/db/sqlite/KoneksiSqlite.h"
#include "sales/PostingPenjualan.h"
#include "startup/Global.h"
#include "startup/Skema.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace wpbench {

namespace {

// The bare SQLite engine on the C API. Values go in and cells come out as text. A statement run
// through jalankan is prepared and finalized within the call, so its preparation is paid each
// time; one run through jalankanSiap is prepared once and kept in siap_.
class BareSqlite : public Bare {
public:
    explicit BareSqlite(const QString& path)
    {
        // Without SQLITE_OPEN_CREATE a path with no file fails here instead of quietly making an
        // empty database.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("sqlite3_open_v2");
        // Another connection, such as the shop's own, can hold the same file's lock: a statement
        // waits up to 5 seconds for it before it fails as busy.
        sqlite3_busy_timeout(db_, 5000);
        // The same durability as our connection, or the comparison of commits would be unfair.
        jalankan("PRAGMA synchronous = FULL", {}, nullptr);
        // Set outright because the default depends on how the library was built.
        jalankan("PRAGMA foreign_keys = OFF", {}, nullptr);
    }
    ~BareSqlite() override
    {
        // The kept statements go before the connection: sqlite3_close_v2 would otherwise leave it
        // open behind the scenes until the last of them was finalized.
        for (auto& [sql, st] : siap_)
            sqlite3_finalize(st);
        sqlite3_close_v2(db_);
    }

    void jalankan(const std::string& sql, const Teks& param, Hasil* hasil) override
    {
        sqlite3_stmt* st = siapkan(sql);
        try {
            jalankanPada(st, param, hasil);
        } catch (...) {
            // The failed statement is finalized here because nothing else holds it; the error's
            // text was already copied into the exception.
            sqlite3_finalize(st);
            throw;
        }
        sqlite3_finalize(st);
    }
    void jalankanSiap(const std::string& sql, const Teks& param, Hasil* hasil) override
    {
        // A reference into the map: new SQL gets a null slot that siapkan fills. If the
        // preparation throws, the slot stays null and the next call prepares again.
        sqlite3_stmt*& st = siap_[sql];
        if (!st)
            st = siapkan(sql);
        jalankanPada(st, param, hasil);
        // A statement that has been stepped takes new values only after a reset; without this the
        // next call's binds would be refused.
        sqlite3_reset(st);
    }
    // SQLite has no row locks to ask for in a SELECT; the write lock comes from mulai instead.
    std::string kunci() const override { return {}; }
    // IMMEDIATE takes the write lock at the start, so a transaction that reads first and writes
    // later cannot fail halfway when it asks for the lock.
    std::string mulai() const override { return "BEGIN IMMEDIATE"; }

private:
    sqlite3_stmt* siapkan(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        // The length counts the closing zero too, which spares SQLite a copy of the text.
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()) + 1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return st;
    }
    // Binds the values, then steps to the end even when hasil is null: the engine still produces
    // every row, and only the copying is left out. The caller finalizes or resets the statement.
    void jalankanPada(sqlite3_stmt* st, const Teks& param, Hasil* hasil)
    {
        // SQLite numbers its parameters from 1, the vector from 0. SQLITE_STATIC means the bytes
        // are not copied, so param must stay alive and unchanged while the statement is stepped.
        for (size_t i = 0; i < param.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i) + 1, param[i].data(), static_cast<int>(param[i].size()),
                              SQLITE_STATIC);
        const int n = sqlite3_column_count(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (!hasil)
                continue;
            Teks baris(static_cast<size_t>(n));
            for (int c = 0; c < n; ++c) {
                // The text is asked for before its length, since the call may convert the cell: an
                // integer 12 becomes the text "12", and only then are its bytes 2. A NULL cell
                // gives no pointer and stays an empty string, so it reads the same as empty text.
                const unsigned char* p = sqlite3_column_text(st, c);
                if (p)
                    baris[static_cast<size_t>(c)].assign(reinterpret_cast<const char*>(p),
                                                         static_cast<size_t>(sqlite3_column_bytes(st, c)));
            }
            hasil->push_back(std::move(baris));
        }
        // The loop stops at anything that is not a row, and only SQLITE_DONE is a normal end; a
        // busy file or a broken constraint arrives here too. Rows read before the error remain in
        // hasil.
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
    // Keyed by the exact SQL text, so two spellings of one statement are prepared separately. The
    // statements belong to this object.
    std::map<std::string, sqlite3_stmt*> siap_;
};

// The bare MariaDB engine on the C client. It keeps prepared statements as BareSqlite does, sends
// plain statements as text, and can read a result either stored whole on the client or streamed
// row by row, as alir_ says.
class BareMariaDb : public Bare {
public:
    BareMariaDb(const QString& socket, const QString& database)
    {
        my_ = mysql_init(nullptr);
        // The character set has to be chosen before the connection is made, as the handshake
        // carries it.
        mysql_optionsv(my_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        // CLIENT_FOUND_ROWS makes an UPDATE count the rows it matched, not just those whose values
        // changed.
        if (!mysql_real_connect(my_, nullptr, "root", "", database.toUtf8().constData(), 0,
                                socket.toUtf8().constData(), CLIENT_FOUND_ROWS))
            throw std::runtime_error(mysql_error(my_));
        teks("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION'");
        // The same collation as toko() gives the shop's database, so literals compare as the
        // columns do; with a nopad collation trailing spaces count.
        teks("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_nopad_ci");
    }
    ~BareMariaDb() override
    {
        for (auto& [sql, st] : siap_)
            mysql_stmt_close(st);
        mysql_close(my_);
    }

    // Runs one statement over the text protocol. A result, if there is one, is fetched and
    // dropped, because the connection refuses the next command while rows are still waiting.
    void teks(const std::string& sql)
    {
        if (mysql_real_query(my_, sql.data(), sql.size()))
            throw std::runtime_error(mysql_error(my_));
        if (MYSQL_RES* r = mysql_store_result(my_))
            mysql_free_result(r);
    }

    void jalankan(const std::string& sql, const Teks& param, Hasil* hasil) override
    {
        // A statement without values whose rows are not wanted goes as plain text; one whose rows are
        // read goes through a prepared statement like every other.
        if (param.empty() && !hasil) {
            teks(sql);
            return;
        }
        MYSQL_STMT* st = siapkan(sql);
        try {
            jalankanPada(st, param, hasil);
        } catch (...) {
            mysql_stmt_close(st);
            throw;
        }
        mysql_stmt_close(st);
    }
    void jalankanSiap(const std::string& sql, const Teks& param, Hasil* hasil) override
    {
        // As in BareSqlite, a slot left null by a failed preparation is tried again at the next
        // call.
        MYSQL_STMT*& st = siap_[sql];
        if (!st)
            st = siapkan(sql);
        jalankanPada(st, param, hasil);
        // Frees the rows stored on the client but keeps the statement prepared for the next call.
        mysql_stmt_free_result(st);
    }
    void jalankanAlir(const std::string& sql, const Teks& param, Hasil* hasil) override
    {
        alir_ = true;
        // The flag belongs to the connection object, so it is put back even when the statement
        // throws; otherwise later calls would stream as well.
        const auto pulih = qScopeGuard([this] { alir_ = false; });
        jalankan(sql, param, hasil);
    }
    // START TRANSACTION locks no rows by itself, so a SELECT has to ask for its locks. The leading
    // space lets the words follow the statement directly.
    std::string kunci() const override { return " FOR UPDATE"; }
    std::string mulai() const override { return "START TRANSACTION"; }

private:
    MYSQL_STMT* siapkan(const std::string& sql)
    {
        MYSQL_STMT* st = mysql_stmt_init(my_);
        if (mysql_stmt_prepare(st, sql.data(), sql.size())) {
            // The message is copied first, since closing the statement frees the buffer it lives
            // in.
            const std::string pesan = mysql_stmt_error(st);
            mysql_stmt_close(st);
            throw std::runtime_error(pesan);
        }
        return st;
    }
    // Throws with the statement still open, as its message lives there; jalankan closes it on the
    // way out, while a kept statement stays in siap_.
    static void gagal(MYSQL_STMT* st) { throw std::runtime_error(mysql_stmt_error(st)); }

    // Binds every value as a string, executes, then fetches each row into fixed buffers and copies
    // it into hasil. A null hasil still fetches all rows but copies none.
    void jalankanPada(MYSQL_STMT* st, const Teks& param, Hasil* hasil)
    {
        std::vector<MYSQL_BIND> b(param.size());
        // The client library reads members that are not set below, such as is_null, so they must
        // start as zero.
        std::memset(b.data(), 0, b.size() * sizeof(MYSQL_BIND));
        // The binds keep pointers into this vector, so it is sized once and must live until the
        // execute is over.
        std::vector<unsigned long> pj(param.size());
        for (size_t i = 0; i < param.size(); ++i) {
            pj[i] = param[i].size();
            b[i].buffer_type = MYSQL_TYPE_STRING;
            b[i].buffer = const_cast<char*>(param[i].data());
            b[i].buffer_length = pj[i];
            b[i].length = &pj[i];
        }
        if (mysql_stmt_bind_param(st, b.data()) || mysql_stmt_execute(st))
            gagal(st);
        MYSQL_RES* meta = mysql_stmt_result_metadata(st);
        // No metadata means the statement has no result set, as with an INSERT: there is nothing
        // to fetch.
        if (!meta)
            return;
        const unsigned n = mysql_num_fields(meta);
        std::vector<MYSQL_BIND> rb(n);
        std::memset(rb.data(), 0, n * sizeof(MYSQL_BIND));
        // Each column gets 1024 bytes. A longer cell makes the fetch report MYSQL_DATA_TRUNCATED,
        // which the loop accepts, and its start is kept: for a length of 1500, min(1500, 1024)
        // copies 1024 bytes.
        std::vector<std::vector<char>> buf(n, std::vector<char>(1024));
        std::vector<unsigned long> len(n);
        std::vector<my_bool> kosong(n), potong(n);
        for (unsigned c = 0; c < n; ++c) {
            rb[c].buffer_type = MYSQL_TYPE_STRING;
            rb[c].buffer = buf[c].data();
            rb[c].buffer_length = buf[c].size();
            rb[c].length = &len[c];
            rb[c].is_null = &kosong[c];
            rb[c].error = &potong[c];
        }
        // Storing brings the whole result to the client before the first fetch. When streaming,
        // the rows stay on the wire and must be read to the end before the connection can run
        // another command, which the loop below does.
        if (mysql_stmt_bind_result(st, rb.data()) || (!alir_ && mysql_stmt_store_result(st))) {
            mysql_free_result(meta);
            gagal(st);
        }
        int rc;
        while ((rc = mysql_stmt_fetch(st)) == 0 || rc == MYSQL_DATA_TRUNCATED) {
            if (!hasil)
                continue;
            Teks baris(n);
            // A NULL cell stays an empty string, as in BareSqlite, so both engines' rows read
            // alike.
            for (unsigned c = 0; c < n; ++c)
                if (!kosong[c])
                    baris[c].assign(buf[c].data(), std::min<unsigned long>(len[c], buf[c].size()));
            hasil->push_back(std::move(baris));
        }
        mysql_free_result(meta);
    }

    MYSQL* my_ = nullptr;
    bool alir_ = false; // jalankanAlir: the rows fetched as they come, never stored first
    std::map<std::string, MYSQL_STMT*> siap_;
};

// ---- the generated shop --------------------------------------------------------------------------

const char* const kBenda[] = {
    "SABUN",   "BERAS",  "GULA",        "KOPI",     "TEH",     "MINYAK", "SUSU",     "ROTI",
    "MIE",     "SAMPO",  "PASTA GIGI",  "DETERJEN", "KECAP",   "SAUS",   "GARAM",    "TEPUNG",
    "BISKUIT", "PERMEN", "AIR MINERAL", "SIRUP",    "MENTEGA", "KEJU",   "SARDEN",   "TISU",
    "POPOK",   "LAMPU",  "BATERAI",     "KOREK",    "LILIN",   "SIKAT",  "PEMBALUT", "OBAT NYAMUK",
    "PEWANGI", "SENDAL", "BUKU",        "PENSIL",   "ROKOK",   "KACANG", "TELUR",    "MADU"};
// Runs parallel to kBenda: one index picks both, so 0 is SABUN in KEBERSIHAN and 3 is KOPI in
// MINUMAN. The assertion below compares only the lengths; a new kind needs its category at the
// same position.
const char* const kKategori[] = {
    "KEBERSIHAN",   "SEMBAKO",    "SEMBAKO",      "MINUMAN",      "MINUMAN",    "SEMBAKO", "MINUMAN",
    "MAKANAN",      "MAKANAN",    "KEBERSIHAN",   "KEBERSIHAN",   "KEBERSIHAN", "BUMBU",   "BUMBU",
    "BUMBU",        "SEMBAKO",    "MAKANAN",      "MAKANAN",      "MINUMAN",    "MINUMAN", "MAKANAN",
    "MAKANAN",      "MAKANAN",    "RUMAH TANGGA", "BAYI",         "LISTRIK",    "LISTRIK", "RUMAH TANGGA",
    "RUMAH TANGGA", "KEBERSIHAN", "KEBERSIHAN",   "RUMAH TANGGA", "KEBERSIHAN", "PAKAIAN", "ALAT TULIS",
    "ALAT TULIS",   "LAIN",       "MAKANAN",      "SEMBAKO",      "MINUMAN"};
const char* const kMerek[] = {"INDO",  "SARI",   "MAJU",   "SEHAT",  "BINTANG", "MAWAR",  "RAJA",
                              "SURYA", "CAHAYA", "MURNI",  "JAYA",   "SEGAR",   "KUAT",   "HARUM",
                              "PRIMA", "ALAM",   "BERKAH", "SUMBER", "ANEKA",   "LESTARI"};
const char* const kVarian[] = {"ORIGINAL", "MANIS", "WANGI", "PEDAS",   "SUPER",
                               "LITE",     "GOLD",  "HEMAT", "SPESIAL", "EKSTRA"};
const char* const kUkuran[] = {"50G", "100G", "250G", "500G", "1KG", "5KG", "200ML", "600ML", "1L", "ISI 10"};

static_assert(std::size(kBenda) == std::size(kKategori), "one category per kind of goods");

template <class T, size_t N> constexpr int banyak(const T (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

// Padded to five digits, so 42 gives BRG00042 and codes up to 99999 sort as text in the order of
// their numbers.
QString kodeBarang(int i)
{
    return QStringLiteral("BRG%1").arg(i, 5, 10, QLatin1Char('0'));
}
QString kodePelanggan(int i)
{
    return QStringLiteral("PLG%1").arg(i, 7, 10, QLatin1Char('0'));
}

// Collects rows and writes them with multi-row INSERTs. The texts of the statement's head and of
// one row's placeholders are built once here; kolom must not be empty, as its size is divided by.
Sisip::Sisip(db::Koneksi& k, const QString& tabel, const QStringList& kolom) : k_(k), kolom_(kolom.size())
{
    // SQLite's traditional limit is 999 bound values a statement: with 14 columns 999 / 14 = 71
    // rows go together, binding 994 values. MariaDB takes 500 rows at a time.
    perPernyataan_ = k.dialek() == db::Dialek::Sqlite ? std::max(1, 999 / kolom_) : 500;
    awal_ = QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (") + kolom.join(QStringLiteral(", ")) +
            QStringLiteral(") VALUES ");
    satu_ = QLatin1Char('(') + QStringList(kolom_, QStringLiteral("?")).join(QStringLiteral(", ")) +
            QLatin1Char(')');
}

// The row's values must match the constructor's columns in number and order; they join one flat
// list, and nothing checks them here. A full batch is sent at once.
void Sisip::tambah(const QVariantList& baris)
{
    nilai_ << baris;
    if (++baris_ == perPernyataan_)
        kirim();
}

void Sisip::kirim()
{
    // With no rows the statement would end at VALUES, which is a syntax error.
    if (baris_ == 0)
        return;
    // The placeholders are repeated for the rows at hand, so a last, partly filled batch simply
    // makes a shorter statement.
    k_.execute(awal_ + QStringList(baris_, satu_).join(QStringLiteral(", ")), nilai_);
    nilai_.clear();
    baris_ = 0;
}

Toko::~Toko()
{
    // Both connections are let go before the database they use is dropped.
    bare.reset();
    k.reset();
    if (jenis == QLatin1String("mariadb") && !param.database.isEmpty()) {
        // An exception leaving a destructor would end the program, so a failed drop is only
        // reported.
        try {
            db::ParameterMariaDb admin = param;
            admin.database.clear();
            // A database name cannot be bound; this one is our own generated name.
            db::bukaMariaDb(admin)->execute(
                QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(param.database));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "database bench tidak terhapus: %s\n", e.what());
        }
    }
}

QString socketMariaDb()
{
    return qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_SOCKET");
}

namespace {

// Fills a new shop: tables, items and, if asked, customers with a year of sales and purchases
// ending the day before kHariBench.
void isiToko(Toko& t, bool denganPenjualan)
{
    // The seed depends on the size alone, so both engines get the same shop for the same number of
    // items. Each draw shifts all later ones: adding, removing or reordering one changes the rest
    // of the data.
    QRandomGenerator acak(20240601u + static_cast<unsigned>(t.jumlahBarang));
    db::Koneksi& k = *t.k;
    buatTabelPada(k);
    tambahKolomPada(k);
    // A large page cache while the year is written (random item codes hit every index page); the
    // measured connection is opened afresh afterwards, as the program opens it.
    if (k.dialek() == db::Dialek::Sqlite)
        k.execute(QStringLiteral("PRAGMA cache_size = -262144"));
    // One transaction around the whole fill; otherwise each INSERT would be committed by itself.
    db::Transaksi tr(k);
    {
        Sisip s(k, QStringLiteral("MASTERBARANG"),
                {"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "HargaJual2", "Qty",
                 "Jumlah", "SuplierKode", "SuplierNama", "StokMin", "Lokasi", "DiskonPersen"});
        for (int i = 1; i <= t.jumlahBarang; ++i) {
            const int b = acak.bounded(banyak(kBenda));
            Barang g;
            g.kode = kodeBarang(i);
            g.nama = QStringLiteral("%1 %2 %3 %4")
                         .arg(QLatin1String(kMerek[acak.bounded(banyak(kMerek))]), QLatin1String(kBenda[b]),
                              QLatin1String(kVarian[acak.bounded(banyak(kVarian))]),
                              QLatin1String(kUkuran[acak.bounded(banyak(kUkuran))]));
            g.satuan = QStringLiteral("PCS");
            // Cost prices run from 500 to 100000 in steps of 500.
            g.beli = 500 * (1 + acak.bounded(200));
            // A markup of 20 percent: 3500 gives 4200. The cost is a multiple of 500, so the
            // rounding only removes floating-point residue. The second price is 100 lower, which
            // for the cheapest item (500, sold at 600) equals its cost.
            g.jual = std::round(g.beli * 1.2 / 100) * 100;
            s.tambah({g.kode, g.nama, QLatin1String(kKategori[b]), g.satuan, convert::teksAngka(g.beli),
                      convert::teksAngka(g.jual), convert::teksAngka(g.jual - 100), QStringLiteral("12"),
                      QString::number(100 + acak.bounded(900)), QStringLiteral("SUP001"),
                      QStringLiteral("Suplier Utama"), QStringLiteral("5"), QStringLiteral("RAK %1").arg(b),
                      QStringLiteral("0")});
            // Item i lands at index i - 1. The draws below index this list by jumlahBarang, so it
            // must hold exactly that many.
            t.barang.push_back(g);
        }
    }
    if (denganPenjualan) {
        t.jumlahPelanggan = 2000;
        {
            Sisip s(k, QStringLiteral("MASTERPELANGGAN"),
                    {"Kode", "Nama", "Alamat", "Telpon", "SaldoPiutang", "RatingTransaksi", "RatingAkumulasi",
                     "Jenis", "Level"});
            for (int i = 1; i <= t.jumlahPelanggan; ++i)
                s.tambah({kodePelanggan(i), QStringLiteral("Pelanggan %1").arg(i),
                          QStringLiteral("Jl. Pasar %1").arg(i),
                          QStringLiteral("0812%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("UMUM"),
                          i % 10 == 0 ? QStringLiteral("GROSIR") : QStringLiteral("ECER")});
        }
        Sisip global(k, QStringLiteral("PenjualanGlobal"),
                     {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "PelangganKode",
                      "PelangganNama", "DiskonFakturPersen", "DiskonFaktur", "HPP", "GrandTotal", "Laba",
                      "Tunai", "Operator"});
        Sisip detail(k, QStringLiteral("PenjualanDetail"),
                     {"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HargaBeli", "HargaJual",
                      "Diskon", "HargaBersih", "Total", "Laba", "Level", "Operator"});
        Sisip gerak(
            k, QStringLiteral("KeluarMasuk"),
            {"Faktur", "Tanggal", "Kode", "Nama", "Masuk", "Keluar", "Operator", "Status", "Keterangan"});
        Sisip kas(k, QStringLiteral("Kas"),
                  {"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator",
                   "Status", "PemasukanPengeluaran"});
        Sisip piutang(k, QStringLiteral("Piutang"),
                      {"Faktur", "Tanggal", "Tempo", "JatuhTempo", "PelangganKode", "PelangganNama",
                       "PiutangAwal", "Piutang", "Keterangan", "Operator", "Status"});
        Sisip hitung(k, QStringLiteral("FakturPenjualan"), {"Tanggal", "Nilai"});
        const QString op = QStringLiteral("kasir");
        // 82 sales a day of 1 to 19 lines: about 300,000 lines over the year before the bench day.
        for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1)) {
            // 365 days of 82 sales with 10 lines on average make 365 * 82 * 10 = 299300 lines.
            constexpr int perHari = 82;
            for (int n = 1; n <= perHari; ++n) {
                const QString faktur = NomorFakturPenjualan(hari, n);
                const int baris = 1 + acak.bounded(19);
                double hpp = 0, total = 0;
                for (int b = 0; b < baris; ++b) {
                    // Drawn anew for every line, so one sale can hold the same item twice; such
                    // lines are not merged.
                    const Barang& g = t.barang[static_cast<size_t>(acak.bounded(t.jumlahBarang))];
                    const double q = 1 + acak.bounded(5);
                    hpp += q * g.beli;
                    total += q * g.jual;
                    // HargaBeli here is the cost of the whole line, while HargaJual is for one
                    // unit. Three units bought at 500 and sold at 600 give HargaBeli 1500, Total
                    // 1800 and Laba 300.
                    detail.tambah({faktur, hari, g.kode, g.nama, convert::teksAngka(q), g.satuan,
                                   convert::teksAngka(q * g.beli), convert::teksAngka(g.jual),
                                   QStringLiteral("0"), convert::teksAngka(g.jual),
                                   convert::teksAngka(q * g.jual), convert::teksAngka(q * (g.jual - g.beli)),
                                   QStringLiteral("ECER"), op});
                    // Each sale line has its matching movement out of stock; the purchases below
                    // write no movements.
                    gerak.tambah({faktur, hari, g.kode, g.nama, QStringLiteral("0"), convert::teksAngka(q),
                                  op, QStringLiteral("Keluar"), QStringLiteral("Penjualan")});
                }
                const bool kredit = acak.bounded(10) == 0;
                // A credit sale must name its customer; of the cash sales about half do, so some
                // 55 percent have one. Codes start at 1, which leaves 0 free to mean no customer.
                const int p = kredit || acak.bounded(2) ? 1 + acak.bounded(t.jumlahPelanggan) : 0;
                const QString pk = p ? kodePelanggan(p) : QString();
                const QString pn = p ? QStringLiteral("Pelanggan %1").arg(p) : QString();
                const QString gt = convert::teksAngka(total);
                global.tambah({faktur, hari, kredit ? QStringLiteral("1 Minggu") : QStringLiteral("TUNAI"),
                               kredit ? QStringLiteral("7") : QStringLiteral("0"),
                               kredit ? hari.addDays(7) : hari, pk, pn, QStringLiteral("0"),
                               QStringLiteral("0"), convert::teksAngka(hpp), gt,
                               convert::teksAngka(total - hpp), kredit ? QStringLiteral("0") : gt, op});
                // A sale's full amount goes to exactly one place: Piutang on credit, Kas when
                // paid.
                if (kredit)
                    piutang.tambah({faktur, hari, QStringLiteral("1 Minggu"), hari.addDays(7), pk, pn, gt, gt,
                                    faktur, op, QStringLiteral("Belum lunas")});
                else
                    kas.tambah({faktur, hari, QStringLiteral("Penjualan"), gt, QStringLiteral("0"), faktur,
                                op, QStringLiteral("Pemasukan"), QStringLiteral("Pemasukan")});
            }
            // The day's numbers ran from 1 to perHari, so the stored value equals the last one
            // used.
            hitung.tambah({hari, QString::number(perHari)});
        }
        // 10 purchases a day of 1 to 19 lines, every fifth on credit.
        Sisip beli(k, QStringLiteral("PembelianGlobal"),
                   {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "SuplierKode", "SuplierNama",
                    "DiskonFakturPersen", "GrandTotal", "Tunai", "Operator"});
        Sisip beliDetail(k, QStringLiteral("PembelianDetail"),
                         {"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HargaBeli", "Diskon",
                          "HargaBersih", "Total", "Operator"});
        for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1)) {
            for (int n = 1; n <= 10; ++n) {
                // The sequence number follows a fixed 10: n = 3 ends in -103-SUP and n = 10 in
                // -1010-SUP, so the ten numbers of a day stay distinct.
                const QString faktur =
                    hari.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-10%1-SUP").arg(n);
                double total = 0;
                // The number of lines is drawn once, in the loop's start, and counted down; a draw
                // in the condition would be repeated at every line.
                for (int b = 1 + acak.bounded(19); b > 0; --b) {
                    const Barang& g = t.barang[static_cast<size_t>(acak.bounded(t.jumlahBarang))];
                    const double q = 1 + acak.bounded(20);
                    total += q * g.beli;
                    beliDetail.tambah({faktur, hari, g.kode, g.nama, convert::teksAngka(q), g.satuan,
                                       convert::teksAngka(g.beli), QStringLiteral("0"),
                                       convert::teksAngka(g.beli), convert::teksAngka(q * g.beli), op});
                }
                // The fifth and the tenth purchase of each day. Credit shows only in the header
                // row: no Hutang or Kas rows are written for purchases.
                const bool kredit = n % 5 == 0;
                beli.tambah({faktur, hari, kredit ? QStringLiteral("2 Minggu") : QStringLiteral("TUNAI"),
                             kredit ? QStringLiteral("14") : QStringLiteral("0"),
                             kredit ? hari.addDays(14) : hari, QStringLiteral("SUP001"),
                             QStringLiteral("Suplier Utama"), QStringLiteral("0"), convert::teksAngka(total),
                             kredit ? QStringLiteral("0") : convert::teksAngka(total), op});
            }
        }
    }
    tr.commit();
}

} // namespace

// One shop per engine and size, built at the first benchmark that needs it and kept for the run.
Toko& toko(const QString& jenis, int jumlahBarang)
{
    // Lives until the program's normal exit, when each ~Toko drops its MariaDB database. The shops
    // sit behind pointers, so a returned reference stays valid as others are added.
    static std::map<std::pair<QString, int>, std::unique_ptr<Toko>> semua;
    std::unique_ptr<Toko>& t = semua[{jenis, jumlahBarang}];
    if (t)
        return *t;
    t = std::make_unique<Toko>();
    t->jenis = jenis;
    t->jumlahBarang = jumlahBarang;
    QElapsedTimer jam;
    jam.start();
    if (jenis == QLatin1String("sqlite")) {
        t->folder = std::make_unique<QTemporaryDir>();
        t->path = t->folder->filePath(QStringLiteral("toko.db"));
        t->k = db::buatSqlite(t->path, QString());
    } else {
        t->param.socket = socketMariaDb();
        t->param.user = QStringLiteral("root");
        t->param.batasWaktuDetik = 600;
        // The random part, eight hex digits from the global generator and not the seeded one,
        // keeps runs on the same server apart.
        t->param.database = QStringLiteral("wpbench_%1_%2")
                                .arg(jumlahBarang)
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        db::ParameterMariaDb admin = t->param;
        // The connection that creates the database cannot name it, as it does not exist yet.
        admin.database.clear();
        db::bukaMariaDb(admin)->execute(
            QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_nopad_ci")
                .arg(t->param.database));
        t->k = db::bukaMariaDb(t->param);
    }
    // Shops under 20000 items get only their items, so the line printed below shows 0 sales rows
    // for them.
    isiToko(*t, jumlahBarang >= 20000);
    if (jenis == QLatin1String("sqlite"))
        t->k = db::bukaSqlite(t->path, QString());
    // Opened after the fill: BareSqlite does not create a file, and the bare engine is to find the
    // finished tables.
    if (jenis == QLatin1String("sqlite"))
        t->bare = std::make_unique<BareSqlite>(t->path);
    else
        t->bare = std::make_unique<BareMariaDb>(t->param.socket, t->param.database);
    const db::Rows n = t->k->query(QStringLiteral("SELECT COUNT(*) FROM PenjualanDetail"));
    std::fprintf(stderr, "toko %s: %d barang, %s baris penjualan, dibangun dalam %.1f s\n", qPrintable(jenis),
                 jumlahBarang, qPrintable(n[0].nilai(0).toString()), jam.elapsed() / 1000.0);
    return *t;
}

// A separate bare connection, owned by the caller. The second argument is a file path for sqlite;
// with any other jenis it is a database name on the test server.
std::unique_ptr<Bare> bareDi(const QString& jenis, const QString& pathAtauDatabase)
{
    if (jenis == QLatin1String("sqlite"))
        return std::make_unique<BareSqlite>(pathAtauDatabase);
    return std::make_unique<BareMariaDb>(socketMariaDb(), pathAtauDatabase);
}

// Makes the program's global connection the shop's for as long as this object lives. The end sets
// a closed connection, not the earlier one, so of two nested objects the inner one's end also cuts
// off the outer.
KoneksiProgram::KoneksiProgram(const Toko& t)
{
    KoneksiDatabase = t.k;
}

KoneksiProgram::~KoneksiProgram()
{
    KoneksiDatabase = db::koneksiTertutup();
}

// Gives RatingBarang one row for each sales line before the bench day, with the line's quantity as
// Rating2.
void siapkanRating(Toko& t)
{
    db::Koneksi& k = *t.k;
    const QVariantList hari{kHariBench};
    const qint64 baris =
        k.query(QStringLiteral("SELECT COUNT(*) FROM PenjualanDetail WHERE Tanggal < ?"), hari)[0]
            .nilai(0)
            .toLongLong();
    const qint64 rating =
        k.query(QStringLiteral("SELECT COUNT(*) FROM RatingBarang"))[0].nilai(0).toLongLong();
    const qint64 lewat =
        k.query(QStringLiteral("SELECT COUNT(*) FROM RatingBarang WHERE Tanggal >= ?"), hari)[0]
            .nilai(0)
            .toLongLong();
    // The table is kept when it has as many rows as there are lines and none from the bench day
    // on. Only counts are compared, which spares a rebuild before every figure; ten ratings posted
    // on the bench day make lewat 10 and force one.
    if (rating == baris && lewat == 0)
        return;
    db::Transaksi tr(k);
    k.execute(QStringLiteral("DELETE FROM RatingBarang"));
    // In the lines' own order, as the postings wrote them (on the file not through the date index).
    k.execute(
        QStringLiteral("INSERT INTO RatingBarang (Kode, Nama, Tanggal, Rating1, Rating2) "
                       "SELECT Kode, Nama, Tanggal, '1', Jumlah FROM PenjualanDetail%1 WHERE Tanggal < ?")
            .arg(k.dialek() == db::Dialek::Sqlite ? QStringLiteral(" NOT INDEXED") : QString()),
        hari);
    tr.commit();
    rapikanWal(t);
}

// Moves the write-ahead log into the database file and cuts the log to zero length, so a figure
// does not start with the log of the one before. On MariaDB the cast gives null and nothing
// happens.
void rapikanWal(Toko& t)
{
    auto* file = dynamic_cast<db::KoneksiSqlite*>(t.k.get());
    if (!file)
        return;
    file->checkpoint();
    t.k->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// Takes away what the figures wrote: the generated year lies wholly before kHariBench, so deleting
// from that day on leaves it untouched.
void hapusHariBench(Toko& t)
{
    db::Koneksi& k = *t.k;
    const QStringList ada = k.daftarTabel();
    db::Transaksi tr(k);
    for (const char* tabel : {"PenjualanGlobal", "PenjualanDetail", "PembelianGlobal", "PembelianDetail",
                              "KeluarMasuk", "Kas", "RatingBarang", "FakturPenjualan", "Piutang", "Hutang"}) {
        const QString nama = QString::fromLatin1(tabel);
        // A table that the shop lacks, or that has no Tanggal column, is passed over; the DELETE
        // would fail on it.
        if (!ada.contains(nama, Qt::CaseInsensitive) ||
            !k.daftarKolom(nama).contains(QStringLiteral("Tanggal"), Qt::CaseInsensitive))
            continue;
        k.execute(QStringLiteral("DELETE FROM %1 WHERE Tanggal >= ?").arg(nama), {kHariBench});
    }
    tr.commit();
    rapikanWal(t);
}

std::vector<QString> kodeAcak(const Toko& t, int n)
{
    // A fixed seed gives the same codes on every run and on both engines; a shorter list is the
    // beginning of a longer one. Codes can repeat.
    QRandomGenerator acak(7);
    std::vector<QString> hasil;
    for (int i = 0; i < n; ++i)
        hasil.push_back(t.barang[static_cast<size_t>(acak.bounded(t.jumlahBarang))].kode);
    return hasil;
}

std::string s(const QString& q)
{
    return q.toStdString();
}

Teks teksParam(const QVariantList& param)
{
    Teks t;
    // A date gets its midnight time written out, since QVariant's own text for it has the day
    // alone, and as text that sorts before the same day with a time.
    for (const QVariant& v : param)
        t.push_back(v.typeId() == QMetaType::QDate
                        ? s(v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
                        : s(v.toString()));
    return t;
}

// Runs another program through the shell and picks its figures from what it prints. Each argument
// is wrapped in single quotes, so neither it nor the program's path may contain one. If the pipe
// cannot be opened, the result keeps its defaults.
HasilLantai jalankanLantai(const QString& program, const QStringList& argumen)
{
    QString perintah = QLatin1Char('\'') + program + QLatin1Char('\'');
    for (const QString& a : argumen)
        perintah += QStringLiteral(" '%1'").arg(a);
    HasilLantai l;
    FILE* p = popen(perintah.toLocal8Bit().constData(), "r");
    if (!p)
        return l;
    char baris[512];
    while (std::fgets(baris, sizeof baris, p)) {
        // Skips the five characters of "mean " and reads the number behind them; if several lines
        // match, the last one counts.
        if (const char* m = std::strstr(baris, "mean "))
            l.ms = std::atof(m + 5);
        // "..., 48.9 WAL frames a posting": the number before the words
        if (const char* w = std::strstr(baris, " WAL frames")) {
            // Starts at the space before WAL and steps back to the number's first digit: in ",
            // 48.9 WAL frames" it stops on the 4, and atof reads 48.9 up to the next space.
            const char* f = w;
            while (f > baris && f[-1] != ' ')
                --f;
            l.frame = std::atof(f);
        }
    }
    pclose(p);
    return l;
}

// Times several sides of one comparison within the same benchmark loop. The benchmark's own time
// covers all of them together; each side's result is its counter, named after it with _us.
void bergantian(benchmark::State& st, const std::vector<Langkah>& langkah)
{
    using Jam = std::chrono::steady_clock;
    std::vector<double> total(langkah.size());
    size_t putaran = 0;
    try {
        for (auto _ : st) {
            for (size_t j = 0; j < langkah.size(); ++j) {
                // Another side goes first each time, so none always finds the other's warm cache.
                const size_t i = (j + putaran) % langkah.size();
                const auto t0 = Jam::now();
                for (int n = 0; n < langkah[i].kali; ++n)
                    langkah[i].kerja();
                // Adds the mean time of one call: 10 calls taking 500 microseconds add 50. So kali
                // must be at least 1, and sides with different kali stay comparable.
                total[i] +=
                    std::chrono::duration<double, std::micro>(Jam::now() - t0).count() / langkah[i].kali;
            }
            ++putaran;
        }
    } catch (const std::exception& e) {
        // An error in any side ends the whole figure, without counters for the others.
        st.SkipWithError(e.what());
        return;
    }
    // Each round added one mean, so dividing by the rounds gives the mean time of a call.
    for (size_t i = 0; i < langkah.size(); ++i)
        st.counters[std::string(langkah[i].nama) + "_us"] = total[i] / static_cast<double>(st.iterations());
}

void daftar(const std::string& nama, std::function<void(benchmark::State&)> f)
{
    // The lambda holds its own copy of f, as the benchmark runs long after this returns. Real time
    // is used because waiting for the disk or the server does not show in the thread's CPU time.
    benchmark::RegisterBenchmark(nama.c_str(), [f](benchmark::State& st) { f(st); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

namespace {
std::vector<PendaftarBench>& pendaftar()
{
    // Built at the first call, so registrations made while other files' static objects are being
    // set up find a ready list, whatever order those files come in.
    static std::vector<PendaftarBench> p;
    return p;
}
} // namespace

// The result is always true; it gives a static variable something to be initialized with, so that
// a registration can run before main.
bool tambahPendaftar(PendaftarBench p)
{
    pendaftar().push_back(p);
    return true;
}

const std::vector<PendaftarBench>& semuaPendaftar()
{
    return pendaftar();
}

} // namespace wpbench
