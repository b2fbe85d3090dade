// What the owner waits for in the cash, profit, ranking and customer reports over the bench year:
// the ranking rebuild of 20,000 items from a year of rating rows (about 300,000, one per sale line),
// the cash flow, the profit and loss statement and the customer sales, each beside the bare engine
// running the same statements.
#include "TokoBench.h"

#include "platform/convert/Konversi.h"
#include "reports/profit/BangunRating.h"
#include "reports/profit/LaporanProfit.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

using namespace wp;
using namespace wpbench;

namespace {

// The rating rows the sale posting writes (one per line) and a few expenses a day, added to the
// shared shop once per run when it has none.
Toko& tokoLaporan(const QString& jenis)
{
    Toko& t = toko(jenis, 20000);
    db::Koneksi& k = *t.k;
    siapkanRating(t);
    // The count guards the insert: the four figures below all come through here, and once Biaya
    // holds a row, later calls leave it alone. siapkanRating sits outside this guard and is called
    // every time.
    if (k.query(QStringLiteral("SELECT COUNT(*) FROM Biaya")).at(0).nilai(0).toLongLong() == 0) {
        db::Transaksi tr(k);
        {
            // The inner block ends the life of s before tr.commit(), so anything its destructor
            // still does falls inside the transaction.
            Sisip s(k, QStringLiteral("Biaya"),
                    {"Faktur", "Tanggal", "Kategori", "Pengeluaran", "Keterangan", "Operator",
                     "PemasukanPengeluaran"});
            // n runs on across the days, so each expense gets its own number: 365 days of 3 rows
            // give BY1 to BY1095, with amounts of 25000, 25500 and 26000 on each day.
            int n = 0;
            for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1))
                for (int i = 0; i < 3; ++i)
                    s.tambah({QStringLiteral("BY%1").arg(++n), hari, QStringLiteral("Listrik"),
                              QString::number(25000 + 500 * i), QStringLiteral("biaya"),
                              QStringLiteral("kasir"), QStringLiteral("PENGELUARAN")});
        }
        tr.commit();
    }
    return t;
}

// Both ends are inclusive in the statements below, so the period is 365 days, the same days the
// expense loop fills; kHariBench itself is outside it.
const QDate kAwal = kHariBench.addDays(-365);
const QDate kAkhir = kHariBench.addDays(-1);

// The rebuild as the bare engine does the same statements: the two reads, the sums, one DELETE and
// the 50-row inserts in one transaction.
void ratingBare(Toko& t)
{
    Bare& b = *t.bare;
    const Teks periode = teksParam({kAwal, kAkhir});
    // The transaction opened here also covers the two reads and ends at the COMMIT below, so
    // emptying and refilling RatingBarang_Temp take effect together.
    b.jalankan(b.mulai(), {}, nullptr);
    Hasil barang, rating;
    b.jalankan("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG", {},
               &barang);
    b.jalankan("SELECT Kode, Rating2 FROM RatingBarang WHERE Tanggal >= ? AND Tanggal <= ?", periode,
               &rating);
    // Per item code, the number of rating rows and the sum of Rating2. A code's first use creates
    // the pair as zeros, so two rows with 2 and 3 leave 2 and 5.0.
    std::unordered_map<std::string, std::pair<long long, double>> per;
    for (const Teks& r : rating) {
        auto& j = per[r[0]];
        ++j.first;
        j.second += std::strtod(r[1].c_str(), nullptr);
    }
    b.jalankan("DELETE FROM RatingBarang_Temp", {}, nullptr);
    std::string satu = "(?, ?, ?, ?, ?, ?, ?)";
    std::string awal =
        "INSERT INTO RatingBarang_Temp (Kode, Nama, Kategori, SuplierKode, SuplierNama, Rating1, "
        "Rating2) VALUES ";
    // The text for a full batch is built once, with 50 groups of 7 placeholders, or 350
    // parameters, so full batches all send the same statement.
    std::string sql50 = awal;
    for (int i = 0; i < 50; ++i)
        sql50 += (i ? ", " : "") + satu;
    Teks param;
    int dalam = 0;
    auto kirim = [&](bool akhir) {
        // When the item count is a multiple of 50, the last call finds nothing pending; without
        // this return it would send an INSERT with no row after VALUES.
        if (!dalam)
            return;
        std::string sql = sql50;
        // A short last batch needs as many placeholder groups as rows. With 120 items, two full
        // batches go out from the loop and this branch builds a statement for the remaining 20.
        if (akhir && dalam < 50) {
            sql = awal;
            for (int i = 0; i < dalam; ++i)
                sql += (i ? ", " : "") + satu;
        }
        b.jalankan(sql, param, nullptr);
        // param and dalam are reset together, since param must hold exactly 7 values for each
        // pending row.
        param.clear();
        dalam = 0;
    };
    for (const Teks& r : barang) {
        // An item with no rating row in the period is still written, with 0 for both ratings, so
        // the table gets one row for each item read.
        const auto it = per.find(r[0]);
        const long long n = it == per.end() ? 0 : it->second.first;
        const double u = it == per.end() ? 0 : it->second.second;
        param.insert(param.end(), {r[0], r[1], r[2], r[3], r[4], std::to_string(n), std::to_string(u)});
        if (++dalam == 50)
            kirim(false);
    }
    kirim(true);
    b.jalankan("COMMIT", {}, nullptr);
}

void ratingSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = tokoLaporan(jenis);
    bergantian(st,
               {{"kami", [&] { BangunRating(*t.k, kAwal, kAkhir, {}); }}, {"bare", [&] { ratingBare(t); }}});
    st.counters["barang"] = static_cast<double>(t.barang.size());
}

void kasSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = tokoLaporan(jenis);
    const KondisiQuery q = QueryKas(kAwal, kAkhir, QStringLiteral("SEMUA"), QStringLiteral("SEMUA"));
    // The statement and its parameters are prepared once, ahead of both sides, so the bare side
    // only runs the query and adds up the cells.
    const Teks param = teksParam(q.param);
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLaporan h =
                             BacaKas(*t.k, kAwal, kAkhir, QStringLiteral("SEMUA"), QStringLiteral("SEMUA"));
                         benchmark::DoNotOptimize(h.total);
                         // Kept outside the lambda so that the counter can report the row count of
                         // the last run.
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), param, &h);
                         double masuk = 0, keluar = 0;
                         for (const Teks& r : h) {
                             // Cells arrive as text and are picked by position, so these indexes
                             // depend on the column order of QueryKas. strtod gives 0 for an empty
                             // cell, which then adds nothing.
                             masuk += std::strtod(r[4].c_str(), nullptr);
                             keluar += std::strtod(r[5].c_str(), nullptr);
                         }
                         benchmark::DoNotOptimize(masuk - keluar);
                     }}});
    st.counters["baris"] = baris;
}

void labaRugiSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = tokoLaporan(jenis);
    const Teks periode = teksParam({kAwal, kAkhir});
    // The order follows the placeholders of the Kas statement: two dates, the direction wanted,
    // then the category left out. Sales are excluded there because their GrandTotal is already
    // counted from PenjualanGlobal.
    const Teks periodeKas =
        teksParam({kAwal, kAkhir, QStringLiteral("Pemasukan"), QStringLiteral("Penjualan")});
    bergantian(st,
               {{"kami",
                 [&] {
                     const QList<QStringList> b = BarisLabaRugi(HitungLabaRugi(*t.k, kAwal, kAkhir));
                     benchmark::DoNotOptimize(b);
                 }},
                {"bare", [&] {
                     // One running result over three reads: a sale of 10000 with HPP 7000, an
                     // expense of 500 and other income of 200 give 3000 - 500 + 200 = 2700.
                     double jumlah = 0;
                     Hasil h;
                     t.bare->jalankan("SELECT GrandTotal, HPP FROM PenjualanGlobal WHERE Tanggal >= ? AND "
                                      "Tanggal <= ?",
                                      periode, &h);
                     for (const Teks& r : h)
                         jumlah += std::strtod(r[0].c_str(), nullptr) - std::strtod(r[1].c_str(), nullptr);
                     // h is reused, and emptying it ensures the next loop adds only the rows of
                     // its own statement.
                     h.clear();
                     t.bare->jalankan("SELECT Pengeluaran FROM Biaya WHERE Tanggal >= ? AND Tanggal <= ?",
                                      periode, &h);
                     for (const Teks& r : h)
                         jumlah -= std::strtod(r[0].c_str(), nullptr);
                     h.clear();
                     t.bare->jalankan("SELECT Pemasukan FROM Kas WHERE Tanggal >= ? AND Tanggal <= ? AND "
                                      "PemasukanPengeluaran = ? AND Kategori <> ?",
                                      periodeKas, &h);
                     for (const Teks& r : h)
                         jumlah += std::strtod(r[0].c_str(), nullptr);
                     benchmark::DoNotOptimize(jumlah);
                 }}});
}

void jualPelangganSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = tokoLaporan(jenis);
    const BentukLaporan b = LaporanJualPelanggan();
    const QStringList filter{QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    // Built from the same form, dates and filter values that the other side is given, so both
    // cover the same selection.
    const KondisiQuery q = QueryLaporan(b, kAwal, kAkhir, filter);
    const Teks param = teksParam(q.param);
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLaporan h = BacaJualPelanggan(*t.k, kAwal, kAkhir, filter[0], filter[1]);
                         benchmark::DoNotOptimize(h.total);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), param, &h);
                         double total = 0, laba = 0;
                         for (const Teks& r : h) {
                             total += std::strtod(r[4].c_str(), nullptr);
                             laba += std::strtod(r[5].c_str(), nullptr);
                         }
                         // Adding the two sums has no meaning as a figure; it makes the compiler
                         // keep both loops' results.
                         benchmark::DoNotOptimize(total + laba);
                     }}});
    st.counters["baris"] = baris;
}

void daftarProfit(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis) {
        const std::string e = s(j);
        // j is copied into each lambda, so a figure that runs after this loop has ended does not
        // hold a reference to the loop variable.
        daftar("p_rating/" + e, [j](benchmark::State& st) { ratingSetahun(st, j); });
        daftar("p_kas/" + e, [j](benchmark::State& st) { kasSetahun(st, j); });
        daftar("p_labarugi/" + e, [j](benchmark::State& st) { labaRugiSetahun(st, j); });
        daftar("p_jualpelanggan/" + e, [j](benchmark::State& st) { jualPelangganSetahun(st, j); });
    }
}

} // namespace

DAFTAR_BENCH(daftarProfit);
