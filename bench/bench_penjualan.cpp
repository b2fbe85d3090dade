// What a cashier, a buyer and an owner wait for, on a generated shop of a real size (20,000 items,
// 2,000 customers, a year of sales and of purchases): item lookup by code, the picker search, posting a
// 20-line sale, the recompute pass of the cashier's timer, posting a 20-line purchase, and the sales and
// purchase registers over a year, query to filled list, and the open receivables over 360 days. Each
// database figure stands beside the bare engine API doing the same statements, because the ratio is
// what holds from one machine to another;
// the sale posting also stands beside bare-posting, the least a sale's writes cost.
//
//   build/bench/bench_penjualan                          SQLite file only
//   WIRAPASAR_TEST_MYSQL_SOCKET=/path/mysqld.sock build/bench/bench_penjualan    also MariaDB (root)
#include "JendelaBench.h"
#include "TokoBench.h"

#include "debts/DaftarUtang.h"
#include "platform/ui/DaftarLaporan.h"
#include "documents/HitunganPenjualan.h"
#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "platform/db/sqlite/KoneksiSqlite.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "purchases/BbBeliTabel.h"
#include "purchases/PostingPembelian.h"
#include "reports/GrafikBulanan.h"
#include "reports/Laporan.h"
#include "returns/PemilihFakturRetur.h"
#include "sales/CcJualTabel.h"
#include "sales/PostingPenjualan.h"
#include "startup/Global.h"
#include "startup/Skema.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>

#include <sched.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace wp;
using namespace wpbench;

namespace {

// ---- (a) lookup by code --------------------------------------------------------------------------

const QString kSqlKode = QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = ?");

void cariKode(benchmark::State& st, QString jenis, int jumlah)
{
    Toko& t = toko(jenis, jumlah);
    const std::vector<QString> kode = kodeAcak(t, 1000);
    std::vector<std::string> kodeS;
    for (const QString& q : kode)
        kodeS.push_back(s(q));
    const std::string sql = s(kSqlKode);
    size_t a = 0, b = 333, c = 666; // each side looks up other codes than the one before it
    auto satu = [](size_t n) {
        if (n != 1)
            throw std::runtime_error("barang tidak ditemukan");
    };
    bergantian(st, {{"kami",
                     [&] {
                         const db::Rows r = t.k->query(kSqlKode, {kode[a++ % kode.size()]});
                         satu(static_cast<size_t>(r.size()));
                     }},
                    {"bare",
                     [&] {
                         Hasil h;
                         t.bare->jalankan(sql, {kodeS[b++ % kodeS.size()]}, &h);
                         satu(h.size());
                     }},
                    {"siap", [&] {
                         Hasil h;
                         t.bare->jalankanSiap(sql, {kodeS[c++ % kodeS.size()]}, &h);
                         satu(h.size());
                     }}});
}

// The same lookup in the shop of 2,000 items and in the one of 20,000, in turns: the index keeps it flat.
void skalaKode(benchmark::State& st, QString jenis)
{
    Toko& kecil = toko(jenis, 2000);
    Toko& besar = toko(jenis, 20000);
    const std::vector<QString> kodeKecil = kodeAcak(kecil, 1000), kodeBesar = kodeAcak(besar, 1000);
    size_t a = 0, b = 0;
    bergantian(st, {{"b2000",
                     [&] {
                         if (kecil.k->query(kSqlKode, {kodeKecil[a++ % kodeKecil.size()]}).size() != 1)
                             throw std::runtime_error("barang tidak ditemukan");
                     }},
                    {"b20000", [&] {
                         if (besar.k->query(kSqlKode, {kodeBesar[b++ % kodeBesar.size()]}).size() != 1)
                             throw std::runtime_error("barang tidak ditemukan");
                     }}});
}

// ---- (b) the picker search -----------------------------------------------------------------------

const QStringList kKolomCari{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")};

void cariPemilih(benchmark::State& st, QString jenis, QString ketik)
{
    Toko& t = toko(jenis, 20000);
    QStringList bagian;
    for (const QString& c : kKolomCari)
        bagian << QStringLiteral("COALESCE(%1, '')").arg(c);
    const std::string sql = s(QStringLiteral("SELECT * FROM MASTERBARANG WHERE ") + t.k->gabung(bagian) +
                              QStringLiteral(" LIKE ? ESCAPE '!'"));
    const std::string pola = s(polaMengandung(ketik));
    size_t baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const db::Rows r =
                             cariGabungan(*t.k, QStringLiteral("MASTERBARANG"), kKolomCari, ketik);
                         baris = static_cast<size_t>(r.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(sql, {pola}, &h);
                         if (h.size() != baris)
                             throw std::runtime_error("hasil cari berbeda");
                     }}});
    st.counters["baris"] = static_cast<double>(baris);
}

// ---- (h) the sales-return invoice picker over a year of sales -------------------------------------
// Ours fills the picker's list (every invoice, or the search's rows) as the window shows it; the bare
// engine only runs the same query and copies the columns out.

void pemilihFaktur(benchmark::State& st, QString jenis, QString ketik)
{
    Toko& t = toko(jenis, 20000);
    // The picker reads at its load: the program's connection is the generated shop's first.
    const KoneksiProgram program(t);
    CcReturJualBarang pemilih;
    const QString kolom = QStringLiteral("Faktur, Tanggal, PelangganKode, PelangganNama, TunaiKredit");
    std::string sql = s(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM PenjualanGlobal"));
    Teks param;
    if (!ketik.isEmpty()) {
        QStringList bagian;
        for (const char* c : {"Faktur", "PelangganKode", "PelangganNama", "TunaiKredit"})
            bagian << QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(c));
        sql = s(QStringLiteral("SELECT * FROM PenjualanGlobal WHERE ") + t.k->gabung(bagian) +
                QStringLiteral(" LIKE ? ESCAPE '!'"));
        param = {s(polaMengandung(ketik))};
        pemilih.TxtCari->setText(ketik);
    }
    size_t baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         if (ketik.isEmpty())
                             pemilih.IsiLV1();
                         else
                             pemilih.LakukanPencarian();
                         pemilih.tungguDaftar();
                         baris = static_cast<size_t>(pemilih.LV1->topLevelItemCount());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(sql, param, &h);
                         if (h.size() != baris)
                             throw std::runtime_error("jumlah faktur berbeda");
                     }}});
    st.counters["baris"] = static_cast<double>(baris);
}

// ---- (c) posting a 20-line sale ------------------------------------------------------------------

DataPenjualan penjualan20(const Toko& t, QRandomGenerator& acak)
{
    DataPenjualan d;
    d.Tanggal = kHariBench;
    d.TunaiKredit = QStringLiteral("TUNAI");
    d.nHari = QStringLiteral("0");
    const int p = 1 + acak.bounded(t.jumlahPelanggan);
    d.PelangganKode = kodePelanggan(p);
    d.PelangganNama = QStringLiteral("Pelanggan %1").arg(p);
    d.Operator = QStringLiteral("kasir");
    for (int i = 0; i < 20; ++i) {
        const Barang& g = t.barang[static_cast<size_t>(acak.bounded(t.jumlahBarang))];
        const double q = 1 + acak.bounded(5);
        BarisPenjualan b{g.kode,
                         g.nama,
                         convert::teksAngka(q),
                         g.satuan,
                         convert::teksAngka(q * g.beli),
                         convert::teksAngka(g.jual),
                         QStringLiteral("0"),
                         convert::teksAngka(g.jual),
                         convert::teksAngka(q * g.jual),
                         convert::teksAngka(q * (g.jual - g.beli)),
                         QStringLiteral("ECER")};
        d.baris << b;
        d.HPP += q * g.beli;
        d.GrandTotal += q * g.jual;
        d.Laba += q * (g.jual - g.beli);
    }
    d.Tunai = d.GrandTotal;
    return d;
}

std::string angka(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

// The same statements as the posting, written straight against the engine.
std::string postingBare(Bare& e, const DataPenjualan& d)
{
    const std::string hari = "2024-06-01 00:00:00", besok = "2024-06-02 00:00:00", op = s(d.Operator);
    const auto kunci = e.kunci();
    e.jalankan(e.mulai(), {}, nullptr);
    try {
        Hasil h;
        e.jalankan("SELECT Nilai FROM FakturPenjualan WHERE Tanggal >= ? AND Tanggal < ?" + kunci,
                   {hari, besok}, &h);
        long long urutan = 1;
        if (h.empty()) {
            e.jalankan("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)", {hari, "1"}, nullptr);
        } else {
            urutan = std::atoll(h[0][0].c_str()) + 1;
            e.jalankan("UPDATE FakturPenjualan SET Nilai = ? WHERE Tanggal >= ? AND Tanggal < ?",
                       {std::to_string(urutan), hari, besok}, nullptr);
        }
        char nomor[40];
        std::snprintf(nomor, sizeof nomor, "PJL20240601-%04lld", urutan);
        const std::string faktur = nomor;

        std::map<std::string, double> perKode;
        for (const BarisPenjualan& b : d.baris)
            perKode[s(b.Kode)] += std::strtod(s(b.Jumlah).c_str(), nullptr);
        for (const auto& [kode, jumlah] : perKode) {
            Hasil r;
            e.jalankan("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?" + kunci, {kode}, &r);
            if (!r.empty())
                e.jalankan("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?",
                           {angka(std::strtod(r[0][0].c_str(), nullptr) - jumlah), kode}, nullptr);
        }
        const std::string pk = s(d.PelangganKode), gt = angka(d.GrandTotal);
        Hasil p;
        e.jalankan(
            "SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi FROM MASTERPELANGGAN WHERE Kode = ?" +
                kunci,
            {pk}, &p);
        if (!p.empty())
            e.jalankan("UPDATE MASTERPELANGGAN SET RatingTransaksi = ?, RatingAkumulasi = ? WHERE Kode = ?",
                       {angka(std::strtod(p[0][1].c_str(), nullptr) + 1),
                        angka(std::strtod(p[0][2].c_str(), nullptr) + d.GrandTotal), pk},
                       nullptr);
        e.jalankan(
            "INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, PelangganKode, "
            "PelangganNama, HPP, GrandTotal, Laba, DiskonFakturPersen, DiskonFaktur, Tunai, Operator) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {faktur, hari, "TUNAI", "0", hari, pk, s(d.PelangganNama), angka(d.HPP), gt, angka(d.Laba), "0",
             "0", angka(d.Tunai), op},
            nullptr);
        auto banyakBaris = [&](const std::string& awal, int kolom,
                               const std::function<void(const BarisPenjualan&, Teks&)>& isi) {
            std::string sql = awal;
            std::string satu = "(";
            for (int c = 0; c < kolom; ++c)
                satu += c ? ", ?" : "?";
            satu += ")";
            Teks nilai;
            for (int i = 0; i < d.baris.size(); ++i) {
                sql += i ? ", " + satu : satu;
                isi(d.baris[i], nilai);
            }
            e.jalankan(sql, nilai, nullptr);
        };
        banyakBaris(
            "INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, "
            "Diskon, HargaBersih, Total, Laba, Level, Operator) VALUES ",
            14, [&](const BarisPenjualan& b, Teks& n) {
                n.insert(n.end(), {faktur, hari, s(b.Kode), s(b.Nama), s(b.Jumlah), s(b.Satuan),
                                   s(b.HargaBeli), s(b.HargaJual), s(b.Diskon), s(b.HargaBersih), s(b.Total),
                                   s(b.Laba), s(b.Level), op});
            });
        banyakBaris("INSERT INTO KeluarMasuk (Faktur, Tanggal, Kode, Nama, Masuk, Keluar, Operator, Status, "
                    "Keterangan) VALUES ",
                    9, [&](const BarisPenjualan& b, Teks& n) {
                        n.insert(n.end(), {faktur, hari, s(b.Kode), s(b.Nama), "0", s(b.Jumlah), op, "Keluar",
                                           "Penjualan"});
                    });
        e.jalankan("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                   "Operator, Status, "
                   "PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {faktur, hari, "Penjualan", gt, "0", faktur, op, "Pemasukan", "Pemasukan"}, nullptr);
        banyakBaris("INSERT INTO RatingBarang (Kode, Nama, Tanggal, Rating1, Rating2) VALUES ", 5,
                    [&](const BarisPenjualan& b, Teks& n) {
                        n.insert(n.end(), {s(b.Kode), s(b.Nama), hari, "1", s(b.Jumlah)});
                    });
        e.jalankan("COMMIT", {}, nullptr);
        return faktur;
    } catch (...) {
        e.jalankan("ROLLBACK", {}, nullptr);
        throw;
    }
}

// ---- the floor of a posting ---------------------------------------------------------------------
// bare-posting (built beside this program) writes a 20-line sale with prepared statements on a file of
// 20,000 items, plain and encrypted; its mean includes the WAL checkpoints, as ours does. It runs
// right after each repetition of our posting, so both meet the same load of the machine.

QString gProgramLantai; // bare-posting beside the bench, set by main

} // namespace

// bare-posting-toko's run as a function of the bench's own (lantai_dalam.c): the mean in ms, below 0
// when refused.
extern "C" double lantai_toko(int argc, char** argv);

namespace {

struct Lantai {
    double polos = 0, sandi = 0;
    double toko = 0; // bare-posting-toko: the same writes on a file shaped like the year-old shop
    double skema = 0; // the same with the columns as the program stores them (bare-posting-toko --skema)
};

// A folder of its own under dasar (the system's temporary folder when empty).
std::unique_ptr<QTemporaryDir> folderDi(const QString& dasar)
{
    return dasar.isEmpty() ? std::make_unique<QTemporaryDir>()
                           : std::make_unique<QTemporaryDir>(dasar + QStringLiteral("/wpbench-XXXXXX"));
}

// The RAM disk of the posting figure's second run: no sync costs anything there, so what is left is
// the CPU of ours against the floor's.
const QString kRamDisk = QStringLiteral("/dev/shm");

Lantai ukurLantai(const QString& dasar = QString())
{
    const QString& program = gProgramLantai;
    Lantai l;
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "bare-posting tidak ada di samping bench: lantai posting dilewati\n");
        return l;
    }
    const std::unique_ptr<QTemporaryDir> tempat = folderDi(dasar);
    QTemporaryDir& folder = *tempat;
    l.polos = jalankanLantai(program, {folder.filePath(QStringLiteral("polos.db"))}).ms;
    l.sandi =
        jalankanLantai(program, {folder.filePath(QStringLiteral("sandi.db")), QStringLiteral("kunci-bench")})
            .ms;
    const QString toko = program + QStringLiteral("-toko");
    if (QFileInfo(toko).isExecutable()) {
        l.toko = jalankanLantai(toko, {folder.filePath(QStringLiteral("toko.db"))}).ms;
        l.skema = jalankanLantai(toko, {folder.filePath(QStringLiteral("skema.db")), QStringLiteral("--skema")}).ms;
    }
    return l;
}

// ---- (c) posting a 20-line sale, continued ------------------------------------------------------

// The bare side of a posting figure. On the file it posts onto its own copy of the shop: sharing one
// file, each side's commit emptied the other's page cache and our checkpoint copied the bare side's
// pages as well as ours, which the till's one connection never meets (the floor has a file of its own).
class SisiBare {
public:
    explicit SisiBare(Toko& t, const QString& dasar = QString()) : t_(t), folder_(folderDi(dasar))
    {
        auto* file = dynamic_cast<db::KoneksiSqlite*>(t.k.get());
        if (!file)
            return;
        rapikanWal(t);
        const QString salinan = folder_->filePath(QStringLiteral("bare.db"));
        if (!QFile::copy(t.path, salinan))
            throw std::runtime_error("salinan toko untuk sisi bare gagal");
        salinan_ = bareDi(t.jenis, salinan);
    }
    Bare& bare() { return salinan_ ? *salinan_ : *t_.bare; }

private:
    Toko& t_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<Bare> salinan_;
};

// Each side posts this many sales in a row before the other's turn. A commit on the other connection
// to the file empties this connection's page cache (WAL mode), which the program's one connection never
// meets; the floor runs alone with its cache warm. In a run of ten, nine find the cache as the till does.
constexpr int kPostingBeruntun = 10;

// The turns of ours and the shop-shaped floor (bare-posting-toko, a process of its own): the floor's
// whole run is a fifth of a second, so the machine's load at that moment moved it by more than half
// between runs, while ours was averaged over seconds. Here ours posts as many sales as the floor does
// right before or after each floor run (the order changes each turn), its baskets made before its
// timing starts (the floor's are made in its loop at no cost), and each turn's ratio compares the two
// windows side by side; the median of a repetition's turns is reported.
constexpr int kGiliranLantai = 3;
constexpr int kPostingGiliran = 200; // as many as the floor posts

struct GiliranLantai {
    double rasio = 0, kami = 0, lantai = 0; // medians over the turns (ms)
    // The same floor run as a function in the bench's own process (lantai_toko), in the same turns:
    // its mean and ours' ratio to it (medians).
    double dalam = 0, rasioDalam = 0;
    // The floor on a file stored as the program stores it (--skema --barang-penuh: every text
    // column with its length CHECK, the items' columns filled), in the same turns.
    double format = 0, rasioFormat = 0;
};

// The turns run on one processor: this machine's processors ran the same loop at speeds up to 1.7x
// apart, and a side moved between them in the middle of a turn; the floor's process inherits it.
class SatuProsesor {
public:
    SatuProsesor()
    {
        const int cpu = sched_getcpu();
        if (cpu < 0 || sched_getaffinity(0, sizeof lama_, &lama_) != 0)
            return;
        cpu_set_t satu;
        CPU_ZERO(&satu);
        CPU_SET(cpu, &satu);
        aktif_ = sched_setaffinity(0, sizeof satu, &satu) == 0;
    }
    ~SatuProsesor()
    {
        if (aktif_)
            sched_setaffinity(0, sizeof lama_, &lama_);
    }
    SatuProsesor(const SatuProsesor&) = delete;
    SatuProsesor& operator=(const SatuProsesor&) = delete;

private:
    cpu_set_t lama_{};
    bool aktif_ = false;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

GiliranLantai giliranLantai(Toko& t, QRandomGenerator& acak, const QDateTime& sekarang, const QString& dasar)
{
    GiliranLantai g;
    auto* file = dynamic_cast<db::KoneksiSqlite*>(t.k.get());
    const QString program = gProgramLantai + QStringLiteral("-toko");
    if (!file || !QFileInfo(program).isExecutable())
        return g;
    // Ours' mean over kPostingGiliran sales, each one's checkpoint included as in the figure.
    const auto kami = [&] {
        std::vector<DataPenjualan> data;
        data.reserve(kPostingGiliran);
        for (int i = 0; i < kPostingGiliran; ++i)
            data.push_back(penjualan20(t, acak));
        double total = 0;
        for (const DataPenjualan& d : data) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SimpanPenjualan(*t.k, d, sekarang));
            if (file->halamanWal() >= 1000)
                file->checkpoint();
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
        return total / kPostingGiliran;
    };
    const auto lantai = [&](const QStringList& pilihan) {
        const std::unique_ptr<QTemporaryDir> folder = folderDi(dasar);
        return jalankanLantai(program, QStringList{folder->filePath(QStringLiteral("toko.db"))} + pilihan).ms;
    };
    const QStringList formatProgram{QStringLiteral("--skema"), QStringLiteral("--barang-penuh")};
    const auto dalam = [&] {
        const std::unique_ptr<QTemporaryDir> folder = folderDi(dasar);
        std::string path = folder->filePath(QStringLiteral("toko.db")).toStdString(), nama = "lantai";
        char* argv[] = {nama.data(), path.data(), nullptr};
        return lantai_toko(2, argv);
    };
    const SatuProsesor pin;
    std::vector<double> rasio, msKami, msLantai, msDalam, rasioDalam, msFormat, rasioFormat;
    for (int i = 0; i < kGiliranLantai; ++i) {
        double k = 0, l = 0, d = 0, f = 0;
        if (i % 2 == 0) {
            k = kami();
            l = lantai({});
            f = lantai(formatProgram);
            d = dalam();
        } else {
            d = dalam();
            f = lantai(formatProgram);
            l = lantai({});
            k = kami();
        }
        if (l <= 0 || d <= 0 || f <= 0)
            return g;
        rasio.push_back(k / l);
        rasioDalam.push_back(k / d);
        rasioFormat.push_back(k / f);
        std::fprintf(stderr,
                     "giliran %d: kami %.3f lantai %.3f rasio %.3f; lantai dalam proses %.3f rasio %.3f; "
                     "lantai format program %.3f rasio %.3f\n",
                     i, k, l, k / l, d, k / d, f, k / f);
        msKami.push_back(k);
        msLantai.push_back(l);
        msDalam.push_back(d);
        msFormat.push_back(f);
    }
    g.dalam = median(msDalam);
    g.rasioDalam = median(rasioDalam);
    g.format = median(msFormat);
    g.rasioFormat = median(rasioFormat);
    g.rasio = median(rasio);
    g.kami = median(msKami);
    g.lantai = median(msLantai);
    return g;
}

// On the RAM disk (ram) the shop's file is copied there first and ours, the bare side and the floor
// all post onto files in it.
void posting20(benchmark::State& st, QString jenis, bool ram = false)
{
    Toko& asal = toko(jenis, 20000);
    const QString dasar = ram ? kRamDisk : QString();
    std::unique_ptr<QTemporaryDir> folderRam;
    std::unique_ptr<Toko> salinanRam;
    if (ram) {
        folderRam = folderDi(dasar);
        if (!folderRam->isValid()) {
            st.SkipWithError("tidak ada RAM disk di /dev/shm");
            return;
        }
        rapikanWal(asal);
        salinanRam = std::make_unique<Toko>();
        salinanRam->jenis = asal.jenis;
        salinanRam->jumlahBarang = asal.jumlahBarang;
        salinanRam->barang = asal.barang;
        salinanRam->jumlahPelanggan = asal.jumlahPelanggan;
        salinanRam->path = folderRam->filePath(QStringLiteral("toko.db"));
        if (!QFile::copy(asal.path, salinanRam->path))
            throw std::runtime_error("salinan toko ke RAM disk gagal");
        salinanRam->k = db::bukaSqlite(salinanRam->path, QString());
        salinanRam->bare = bareDi(asal.jenis, salinanRam->path);
    }
    Toko& t = ram ? *salinanRam : asal;
    QRandomGenerator acak(11);
    const QDateTime sekarang(kHariBench, QTime(10, 0));
    DataPenjualan dKami = penjualan20(t, acak), dBare = penjualan20(t, acak);
    // The program checkpoints the WAL from its idle timer, which a bench loop never lets run: ours pays
    // the checkpoint here instead, as the engine's automatic one would (every 1,000 WAL pages), so the
    // mean includes it as the floor's does. Its share is reported apart ("titik_us").
    auto* file = dynamic_cast<db::KoneksiSqlite*>(t.k.get());
    double titik = 0;
    SisiBare sisi(t, dasar);
    Bare& bare = sisi.bare();
    bergantian(st, {{"kami",
                     [&] {
                         benchmark::DoNotOptimize(SimpanPenjualan(*t.k, dKami, sekarang));
                         if (file && file->halamanWal() >= 1000) {
                             const auto t0 = std::chrono::steady_clock::now();
                             file->checkpoint();
                             titik += std::chrono::duration<double, std::micro>(
                                          std::chrono::steady_clock::now() - t0)
                                          .count();
                         }
                         dKami = penjualan20(t, acak);
                     },
                     kPostingBeruntun},
                    {"bare",
                     [&] {
                         benchmark::DoNotOptimize(postingBare(bare, dBare));
                         dBare = penjualan20(t, acak);
                     },
                     kPostingBeruntun}});
    if (st.iterations() > 0)
        st.counters["titik_us"] = titik / static_cast<double>(st.iterations() * kPostingBeruntun);
    if (file) {
        const Lantai l = ukurLantai(dasar);
        st.counters["lantai_us"] = l.polos * 1000;
        st.counters["lantai_sandi_us"] = l.sandi * 1000;
        st.counters["lantai_toko_us"] = l.toko * 1000;
        st.counters["lantai_skema_us"] = l.skema * 1000;
        const GiliranLantai g = giliranLantai(t, acak, sekarang, dasar);
        st.counters["giliran_rasio"] = g.rasio;
        st.counters["giliran_kami_us"] = g.kami * 1000;
        st.counters["giliran_lantai_us"] = g.lantai * 1000;
        st.counters["giliran_dalam_us"] = g.dalam * 1000;
        st.counters["giliran_rasio_dalam"] = g.rasioDalam;
        st.counters["giliran_format_us"] = g.format * 1000;
        st.counters["giliran_rasio_format"] = g.rasioFormat;
    }
    hapusHariBench(t);
}

// ---- (e) posting a 20-line purchase ---------------------------------------------------------------

DataPembelian pembelian20(const Toko& t, QRandomGenerator& acak)
{
    DataPembelian d;
    d.Faktur = QStringLiteral("20240601-100000-BENCH");
    d.Tanggal = kHariBench;
    d.TunaiKredit = QStringLiteral("TUNAI");
    d.nHari = QStringLiteral("0");
    d.SuplierKode = QStringLiteral("SUP001");
    d.SuplierNama = QStringLiteral("Suplier Utama");
    d.Operator = QStringLiteral("pembeli");
    for (int i = 0; i < 20; ++i) {
        const Barang& g = t.barang[static_cast<size_t>(acak.bounded(t.jumlahBarang))];
        const double q = 1 + acak.bounded(20);
        const double n = g.beli + 100 * acak.bounded(3);
        d.baris << BarisPembelian{g.kode,
                                  g.nama,
                                  convert::teksAngka(q),
                                  g.satuan,
                                  convert::teksAngka(n),
                                  QStringLiteral("0"),
                                  convert::teksAngka(n),
                                  convert::teksAngka(q * n)};
        d.GrandTotal += q * n;
    }
    d.Tunai = d.GrandTotal;
    return d;
}

// The same statements as the purchase posting, straight against the engine.
void postingBeliBare(Bare& e, const DataPembelian& d)
{
    const std::string hari = "2024-06-01 00:00:00", op = s(d.Operator), faktur = s(d.Faktur);
    const auto kunci = e.kunci();
    e.jalankan(e.mulai(), {}, nullptr);
    try {
        std::map<std::string, std::vector<const BarisPembelian*>> perKode;
        for (const BarisPembelian& b : d.baris)
            perKode[s(b.Kode)].push_back(&b);
        for (const auto& [kode, baris] : perKode) {
            Hasil r;
            e.jalankan(
                "SELECT Kode, Jumlah, HargaBeli, HargaJual, HargaJual2 FROM MASTERBARANG WHERE Kode = ?" +
                    kunci,
                {kode}, &r);
            if (r.empty())
                continue;
            double S = std::strtod(r[0][1].c_str(), nullptr), C = std::strtod(r[0][2].c_str(), nullptr),
                   P1 = std::strtod(r[0][3].c_str(), nullptr), P2 = std::strtod(r[0][4].c_str(), nullptr);
            for (const BarisPembelian* b : baris) {
                const double q = std::strtod(s(b->Jumlah).c_str(), nullptr),
                             n = std::strtod(s(b->HargaBersih).c_str(), nullptr);
                const double c = (C * S + n * q) / (S + q);
                P1 = std::nearbyint(c + c * (P1 - C) / C);
                P2 = std::nearbyint(c + c * (P2 - C) / C);
                C = std::nearbyint(c);
                S += q;
            }
            e.jalankan("UPDATE MASTERBARANG SET Jumlah = ?, HargaBeli = ?, HargaJual = ?, HargaJual2 = ? "
                       "WHERE Kode = ?",
                       {angka(S), angka(C), angka(P1), angka(P2), r[0][0]}, nullptr);
        }
        const std::string gt = angka(d.GrandTotal);
        e.jalankan(
            "INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, SuplierKode, "
            "SuplierNama, DiskonFakturPersen, GrandTotal, Tunai, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, "
            "?, ?)",
            {faktur, hari, "TUNAI", "0", hari, s(d.SuplierKode), s(d.SuplierNama), "0", gt, angka(d.Tunai),
             op},
            nullptr);
        auto banyakBaris = [&](const std::string& awal, int kolom,
                               const std::function<void(const BarisPembelian&, Teks&)>& isi) {
            std::string sql = awal, satu = "(";
            for (int c = 0; c < kolom; ++c)
                satu += c ? ", ?" : "?";
            satu += ")";
            Teks nilai;
            for (int i = 0; i < d.baris.size(); ++i) {
                sql += i ? ", " + satu : satu;
                isi(d.baris[i], nilai);
            }
            e.jalankan(sql, nilai, nullptr);
        };
        banyakBaris(
            "INSERT INTO PembelianDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, Diskon, "
            "HargaBersih, Total, Operator) VALUES ",
            11, [&](const BarisPembelian& b, Teks& n) {
                n.insert(n.end(), {faktur, hari, s(b.Kode), s(b.Nama), s(b.Jumlah), s(b.Satuan),
                                   s(b.HargaBeli), s(b.Diskon), s(b.HargaBersih), s(b.Total), op});
            });
        banyakBaris(
            "INSERT INTO KeluarMasuk (Faktur, Tanggal, Kode, Nama, Masuk, Operator, Status, Keterangan) "
            "VALUES ",
            8, [&](const BarisPembelian& b, Teks& n) {
                n.insert(n.end(),
                         {faktur, hari, s(b.Kode), s(b.Nama), s(b.Jumlah), op, "Masuk", "Pembelian"});
            });
        e.jalankan(
            "INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
            "Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {faktur, hari, "Pembelian", "0", gt, "Pembelian: " + faktur, op, "Pengeluaran", "pengeluaran"},
            nullptr);
        e.jalankan("COMMIT", {}, nullptr);
    } catch (...) {
        e.jalankan("ROLLBACK", {}, nullptr);
        throw;
    }
}

void pembelian20Bench(benchmark::State& st, QString jenis)
{
    Toko& t = toko(jenis, 20000);
    QRandomGenerator acak(13);
    DataPembelian dKami = pembelian20(t, acak), dBare = pembelian20(t, acak);
    SisiBare sisi(t);
    bergantian(st, {{"kami",
                     [&] {
                         SimpanPembelian(*t.k, dKami);
                         dKami = pembelian20(t, acak);
                     }},
                    {"bare", [&] {
                         postingBeliBare(sisi.bare(), dBare);
                         dBare = pembelian20(t, acak);
                     }}});
    hapusHariBench(t);
}

// ---- (g) the open receivables over 360 days: query, cells, red marking and totals ------------------

void piutangSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = toko(jenis, 20000);
    const QDate awal = kHariBench.addDays(-360), akhir = kHariBench;
    const QString sql = QStringLiteral("SELECT %1 AS IdBaris, Piutang.* FROM Piutang WHERE Tanggal >= ? AND "
                                       "Tanggal <= ? AND Status <> ? ORDER BY Faktur")
                            .arg(t.k->kolomIdBaris());
    const std::string mulai = s(convert::formatTanggal(awal, QStringLiteral("yyyy-MM-dd"))) + " 00:00:00";
    const std::string akhirTeks =
        s(convert::formatTanggal(akhir, QStringLiteral("yyyy-MM-dd"))) + " 00:00:00";
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const db::Rows r =
                             daftarUtang(*t.k, JenisUtang::Piutang, awal, akhir, QStringLiteral("SEMUA"));
                         const QList<BarisUtang> sel = barisDaftarUtang(r, JenisUtang::Piutang, akhir);
                         const TotalUtang total = hitungTotalUtang(r, JenisUtang::Piutang);
                         benchmark::DoNotOptimize(total.sisa.size() + sel.size());
                         baris = r.size();
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(sql), {mulai, akhirTeks, "Lunas"}, &h);
                         double awalTotal = 0, sisa = 0;
                         for (const Teks& r : h) {
                             awalTotal += std::strtod(r[7].c_str(), nullptr);
                             sisa = std::nearbyint(sisa + std::strtod(r[9].c_str(), nullptr));
                         }
                         benchmark::DoNotOptimize(awalTotal + sisa);
                     }}});
    st.counters["baris"] = baris;
}

// ---- (h) the reports over a year: query, cells and totals, beside the bare engine ----------------
// The bare side runs the same statement and sums the same columns from the texts it copied out; the
// figure is what the report adds between the rows and the totals (the list widget comes on top).

void laporanSetahun(benchmark::State& st, QString jenis, int laporan)
{
    Toko& t = toko(jenis, 20000);
    const QDate awal = kHariBench.addDays(-365), akhir = kHariBench;
    BentukLaporan b;
    QStringList filter;
    if (laporan == 0 || laporan == 3) {
        b = LaporanJual();
        filter = laporan == 0 ? QStringList{QStringLiteral("KREDIT"), QStringLiteral("kasir")}
                              : QStringList{QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    } else if (laporan == 1) {
        b = LaporanBeli();
        filter = {QStringLiteral("SEMUA"), QStringLiteral("kasir")};
    } else {
        b = LaporanHutang(true);
        filter = {QStringLiteral("SEMUA")};
    }
    const KondisiQuery q = QueryLaporan(b, awal, akhir, filter);
    const Teks param = teksParam(q.param);
    std::vector<int> kolomTotal;
    for (const TotalLaporan& tl : b.total)
        kolomTotal.push_back(tl.kolom - 1);
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLaporan h = BacaLaporan(*t.k, b, awal, akhir, filter);
                         benchmark::DoNotOptimize(h.total);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), param, &h);
                         std::vector<double> total(kolomTotal.size(), 0);
                         for (const Teks& r : h)
                             for (size_t i = 0; i < kolomTotal.size(); ++i)
                                 total[i] +=
                                     std::strtod(r[static_cast<size_t>(kolomTotal[i])].c_str(), nullptr);
                         benchmark::DoNotOptimize(total);
                     }}});
    st.counters["baris"] = baris;
}

// The chart's month: one read of the month's headers, summed per day.
void grafikBulan(benchmark::State& st, QString jenis)
{
    Toko& t = toko(jenis, 20000);
    const std::string sql =
        "SELECT Tanggal, GrandTotal FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal < ?";
    bergantian(st, {{"kami",
                     [&] {
                         benchmark::DoNotOptimize(NilaiGrafik(
                             *t.k, JenisGrafik::Omzet, QStringLiteral("March"), QStringLiteral("2024")));
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(sql, {"2024-03-01 00:00:00", "2024-04-01 00:00:00"}, &h);
                         double total[31] = {};
                         for (const Teks& r : h)
                             total[std::atoi(r[0].c_str() + 8) - 1] += std::strtod(r[1].c_str(), nullptr);
                         benchmark::DoNotOptimize(total);
                     }}});
}

// ---- (d) the cashier's recompute pass (every 30 ms) ----------------------------------------------

struct Keranjang {
    QList<SelJumlah> sel;
    std::vector<double> biaya, total, laba;
};

Keranjang keranjang20()
{
    Keranjang k;
    for (int i = 0; i < 20; ++i) {
        const double q = 1 + i % 5, beli = 1500 + 250 * i, jual = 1900 + 300 * i;
        k.sel << SelJumlah{convert::teksAngka(q * beli), convert::teksAngka(q * jual),
                           convert::teksAngka(q * (jual - beli))};
        k.biaya.push_back(q * beli);
        k.total.push_back(q * jual);
        k.laba.push_back(q * (jual - beli));
    }
    return k;
}

void hitungan20(benchmark::State& st)
{
    const Keranjang k = keranjang20();
    const QString jumlah = QStringLiteral("3"), nama = QStringLiteral("KOPI SUSU 200ML"),
                  hari = QStringLiteral("0");
    const QString tunai = QStringLiteral("500000"), diskon = QStringLiteral("2.5");
    double qty = 3, tunaiAngka = 500000, diskonAngka = 2.5;
    bergantian(st, {{"kami",
                     [&] {
                         const LevelHarga lv =
                             HitungLevelHarga(jumlah, nama, QStringLiteral("ECER"), QStringLiteral("12"),
                                              QStringLiteral("6500"), QStringLiteral("6200"));
                         const HasilBaris b =
                             HitungBaris(jumlah, nama, lv.harga, QStringLiteral("5"), QStringLiteral("5000"));
                         const HasilKeranjang h = HitungKeranjang(k.sel, diskon, tunai);
                         const TampilanBesar t = PilihTampilanBesar(
                             static_cast<int>(k.sel.size()), *h.grandTotal, tunai, *h.kembali, hari, true);
                         benchmark::DoNotOptimize(b);
                         benchmark::DoNotOptimize(TeksTampilan(t.nilai));
                     },
                     100},
                    // The same sums on numbers held as doubles, without the texts the window keeps.
                    {"bare",
                     [&] {
                         benchmark::DoNotOptimize(qty);
                         benchmark::ClobberMemory();
                         const double harga = qty >= 12 ? 6200 : 6500;
                         const double disk = std::nearbyint(harga * 5) / 100;
                         const double total = qty * std::nearbyint(harga - disk);
                         double biaya = 0, laba = 0, sub = 0;
                         for (size_t i = 0; i < k.total.size(); ++i) {
                             biaya += k.biaya[i];
                             laba += k.laba[i];
                             sub += k.total[i];
                         }
                         const double grand = sub - diskonAngka / 100 * sub;
                         benchmark::DoNotOptimize(total);
                         benchmark::DoNotOptimize(biaya + laba + tunaiAngka - grand);
                     },
                     100}});
}

// ---- (f, g) the purchase and sales registers over a year ----------------------------------------
// A register window's own fill, query to filled list, over the bench year (29,930 sales, 4,206
// purchases); bare is the engine's query alone, every column copied out.

template <class Jendela> void registerTahun(benchmark::State& st, QString jenis, const char* tabel)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    Jendela w;
    aturRentangDiam(w, kHariBench.addDays(-365), kHariBench.addDays(-1));
    const std::string sql = std::string("SELECT * FROM ") + tabel + " WHERE Tanggal >= ? AND Tanggal <= ?";
    const Teks rentang{s(QDateTime(kHariBench.addDays(-365), QTime(0, 0), Qt::UTC)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                       s(QDateTime(kHariBench.addDays(-1), QTime(0, 0), Qt::UTC)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))};
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         muatSampaiTampil(w);
                         baris = w.LV1->topLevelItemCount();
                     }},
                    {"lapisan",
                     [&] {
                         // The window's query alone through our layer: the rest of "kami" is the
                         // cells' texts and the list.
                         const db::Rows r = t.k->query(QString::fromStdString(sql),
                                                       {kHariBench.addDays(-365), kHariBench.addDays(-1)});
                         if (r.size() != baris)
                             throw std::runtime_error("query register berbeda");
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(sql, rentang, &h);
                         if (static_cast<int>(h.size()) != baris)
                             throw std::runtime_error("isi register berbeda");
                     }}});
    st.counters["baris"] = baris;
}

// ---- report --------------------------------------------------------------------------------------

// The console output, then one table of the two sides' times (medians with --benchmark_repetitions),
// the posting's means beside its floor, and the register's fill.
class LaporanRasio : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string nama = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration && !agregat_.count(nama)) {
                catat(median_, nama, r);
                catat(mean_, nama, r);
            } else if (r.run_type == Run::RT_Aggregate &&
                       (r.aggregate_name == "median" || r.aggregate_name == "mean")) {
                if (agregat_.insert(nama).second) {
                    median_.erase(nama);
                    mean_.erase(nama);
                }
                catat(r.aggregate_name == "median" ? median_ : mean_, nama, r);
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %12s %12s %7s %12s\n", "median (us)", "kami", "bare", "rasio", "bare siap");
        for (const auto& [nama, c] : median_) {
            const double kami = nilai(c, "kami_us"), bare = nilai(c, "bare_us");
            if (kami <= 0 || bare <= 0)
                continue;
            std::printf("%-28s %12.2f %12.2f %7.2f", nama.c_str(), kami, bare, kami / bare);
            if (c.count("siap_us"))
                std::printf(" %12.2f", c.at("siap_us"));
            std::printf("\n");
        }
        std::printf("\n%-28s %12s %12s\n", "kode (us, kami)", "2000 barang", "20000 barang");
        for (const auto& [nama, c] : median_)
            if (c.count("b2000_us") && c.count("b20000_us"))
                std::printf("%-28s %12.2f %12.2f\n", nama.c_str(), c.at("b2000_us"), c.at("b20000_us"));

        // The posting: means, WAL checkpoints included, against bare-posting's mean on the plain file
        // (measured right after each repetition); "kasir" is ours without the checkpoint's share;
        // "lantai toko" is the floor's writes on a file shaped like the year-old shop, "lantai skema" the
        // same with the program's stored column types (every text column's length CHECK).
        std::printf("\n%-28s %9s %9s %9s %9s %12s %10s %12s %16s %12s %17s\n", "posting 20 baris (ms, mean)",
                    "kami", "kasir", "bare", "lantai", "lantai sandi", "kami/lantai", "lantai toko",
                    "kami/lantai toko", "lantai skema", "kami/lantai skema");
        for (const auto& [nama, c] : mean_) {
            if (nama.rfind("c_posting20/", 0) != 0)
                continue;
            const double kami = nilai(c, "kami_us") / 1000, bare = nilai(c, "bare_us") / 1000;
            const double kasir = kami - nilai(c, "titik_us") / 1000;
            const double lantai = nilai(c, "lantai_us") / 1000, sandi = nilai(c, "lantai_sandi_us") / 1000;
            std::printf("%-28s %9.2f %9.2f %9.2f", nama.c_str(), kami, kasir, bare);
            const double toko = nilai(c, "lantai_toko_us") / 1000;
            if (lantai > 0)
                std::printf(" %9.2f %12.2f %10.2f", lantai, sandi, kami / lantai);
            else
                std::printf(" %9s %12s %10s", "-", "-", "-");
            if (toko > 0)
                std::printf(" %12.2f %16.2f", toko, kami / toko);
            else
                std::printf(" %12s %16s", "-", "-");
            const double skema = nilai(c, "lantai_skema_us") / 1000;
            if (skema > 0)
                std::printf(" %12.2f %17.2f\n", skema, kami / skema);
            else
                std::printf(" %12s %17s\n", "-", "-");
        }
        // The same in turns with the shop-shaped floor (giliranLantai): ours and the floor each posting
        // 200 sales side by side, the median over the turns of a repetition, then over the repetitions.
        // lantai dalam: the same floor run in the bench's own process; lantai format: the floor on a file
        // stored as the program stores it (the length CHECKs, the items filled). All on one processor.
        std::printf("\n%-28s %9s %12s %16s %13s %17s %14s %18s\n", "posting bergiliran (ms)", "kami",
                    "lantai toko", "kami/lantai toko", "lantai dalam", "kami/lantai dalam", "lantai format",
                    "kami/lantai format");
        for (const auto& [nama, c] : median_) {
            if (nama.rfind("c_posting20/", 0) != 0 || nilai(c, "giliran_rasio") <= 0)
                continue;
            std::printf("%-28s %9.3f %12.3f %16.2f %13.3f %17.2f %14.3f %18.2f\n", nama.c_str(),
                        nilai(c, "giliran_kami_us") / 1000, nilai(c, "giliran_lantai_us") / 1000,
                        nilai(c, "giliran_rasio"), nilai(c, "giliran_dalam_us") / 1000,
                        nilai(c, "giliran_rasio_dalam"), nilai(c, "giliran_format_us") / 1000,
                        nilai(c, "giliran_rasio_format"));
        }
        // A register: query to filled list, our query alone, the engine's query alone.
        std::printf("\n%-28s %9s %9s %9s %9s %9s\n", "register setahun (ms, median)", "kami", "lapisan",
                    "bare", "kami/bare", "baris");
        for (const auto& [nama, c] : median_)
            if (nama.rfind("g_register/", 0) == 0 || nama.rfind("f_tabelbeli/", 0) == 0) {
                const double kami = nilai(c, "kami_us") / 1000, bare = nilai(c, "bare_us") / 1000;
                std::printf("%-28s %9.1f %9.1f %9.1f %9.2f %9.0f\n", nama.c_str(), kami,
                            nilai(c, "lapisan_us") / 1000, bare, bare > 0 ? kami / bare : 0.0,
                            nilai(c, "baris"));
            }
    }

private:
    using Angka = std::map<std::string, double>;
    static double nilai(const Angka& c, const char* k) { return c.count(k) ? c.at(k) : 0; }
    static void catat(std::map<std::string, Angka>& ke, const std::string& nama, const Run& r)
    {
        for (const auto& [k, v] : r.counters)
            ke[nama][k] = v.value;
    }
    std::map<std::string, Angka> median_, mean_;
    std::set<std::string> agregat_;
};

} // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    sys::aturMemoriProses();
    // The register is a window: offscreen, with settings and "beside the program" in a folder of
    // their own, so no shop's database.ini or settings reach the bench.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir rumah;
    qputenv("WIRAPASAR_HOME", rumah.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", rumah.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // No message box may wait for a click that never comes: each is answered at once and said here.
    ui::aturPenjawab([](const ui::KotakPesan& k) {
        std::fprintf(stderr, "pesan [%s]: %s\n", qPrintable(k.judul), qPrintable(k.teks));
        return k.bawaan;
    });
    gProgramLantai =
        QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("bare-posting"));
    std::vector<QString> jenis{QStringLiteral("sqlite")};
    if (!socketMariaDb().isEmpty())
        jenis.push_back(QStringLiteral("mariadb"));
    else
        std::fprintf(stderr, "WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi: MariaDB dilewati\n");

    for (const QString& j : jenis) {
        const std::string e = s(j);
        for (int n : {2000, 20000})
            daftar("a_kode/" + e + "/" + std::to_string(n),
                   [j, n](benchmark::State& st) { cariKode(st, j, n); });
        daftar("a_skala/" + e, [j](benchmark::State& st) { skalaKode(st, j); });
        for (const char* ketik : {"kopi", "BRG1234"}) {
            const QString k = QString::fromLatin1(ketik);
            daftar("b_cari/" + e + "/" + ketik, [j, k](benchmark::State& st) { cariPemilih(st, j, k); });
        }
        daftar("c_posting20/" + e, [j](benchmark::State& st) { posting20(st, j); });
        if (j == QLatin1String("sqlite"))
            daftar("c_posting20/" + e + "-ram", [j](benchmark::State& st) { posting20(st, j, true); });
        daftar("e_pembelian20/" + e, [j](benchmark::State& st) { pembelian20Bench(st, j); });
        daftar("f_tabelbeli/" + e,
               [j](benchmark::State& st) { registerTahun<BbBeliTabel>(st, j, "PembelianGlobal"); });
        daftar("g_register/" + e,
               [j](benchmark::State& st) { registerTahun<CcJualTabel>(st, j, "PenjualanGlobal"); });
        daftar("g_piutang/" + e, [j](benchmark::State& st) { piutangSetahun(st, j); });
        for (const char* ketik : {"", "Pelanggan 12"}) {
            const QString k = QString::fromLatin1(ketik);
            daftar(std::string("h_pemilih_faktur/") + e + "/" + (*ketik ? ketik : "semua"),
                   [j, k](benchmark::State& st) { pemilihFaktur(st, j, k); });
        }
        daftar("h_laporanjual/" + e, [j](benchmark::State& st) { laporanSetahun(st, j, 0); });
        daftar("h_laporanjualsemua/" + e, [j](benchmark::State& st) { laporanSetahun(st, j, 3); });
        daftar("h_laporanbeli/" + e, [j](benchmark::State& st) { laporanSetahun(st, j, 1); });
        daftar("h_laporanpiutang/" + e, [j](benchmark::State& st) { laporanSetahun(st, j, 2); });
        daftar("h_grafikbulan/" + e, [j](benchmark::State& st) { grafikBulan(st, j); });
    }
    daftar("d_hitungan20", hitungan20);
    for (PendaftarBench p : semuaPendaftar())
        p(jenis);

    LaporanRasio laporan;
    benchmark::RunSpecifiedBenchmarks(&laporan);
    benchmark::Shutdown();
    return 0;
}
