// The analysis reports over a year of the generated shop, query to totals beside the bare engine: the stock
// of every item per supplier, a year of purchases per supplier, a year of sale lines of every item and of
// one item, and the quantity sold: one press of "PROSES LIHAT", the build of the scratch table from a year
// of ratings and its list (the bare side reads the same list).
#include "TokoBench.h"

#include "reports/analysis/LaporanAnalisis.h"
#include "reports/profit/BangunRating.h"

#include <cstdlib>
#include <stdexcept>

using namespace wp;
using namespace wpbench;

namespace {

// Query to totals of one report, ours beside the bare engine summing the same columns.
void daftarSetahun(benchmark::State& st, const QString& jenis, const BentukLaporan& b,
                   const QStringList& filter)
{
    Toko& t = toko(jenis, 20000);
    const QDate awal = kHariBench.addDays(-365), akhir = kHariBench;
    const KondisiQuery q = QueryLaporan(b, awal, akhir, filter);
    const Teks param = teksParam(q.param);
    // The bare side's columns are the query's: the sources of the list columns, each once.
    QStringList pilih;
    for (const KolomLaporan& k : b.kolom)
        if (!k.sumber.isEmpty() && !pilih.contains(k.sumber, Qt::CaseInsensitive))
            pilih << k.sumber;
    std::vector<size_t> kolomTotal;
    for (const TotalLaporan& tl : b.total) {
        const QString& sumber = b.kolom[tl.kolom - 1].sumber;
        if (!sumber.isEmpty())
            kolomTotal.push_back(static_cast<size_t>(pilih.indexOf(sumber)));
    }
    int baris = 0;
    if (BacaLaporan(*t.k, b, awal, akhir, filter).total !=
        BacaLaporanMalas(*t.k, b, awal, akhir, filter).total)
        throw std::runtime_error("total laporan berbeda");
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLaporan h = BacaLaporan(*t.k, b, awal, akhir, filter);
                         benchmark::DoNotOptimize(h.total);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"malas",
                     [&] {
                         // The report list's read: totals in the same pass, the cells made when shown.
                         const HasilLaporan h = BacaLaporanMalas(*t.k, b, awal, akhir, filter);
                         benchmark::DoNotOptimize(h.total);
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), param, &h);
                         std::vector<double> total(kolomTotal.size(), 0);
                         for (const Teks& r : h)
                             for (size_t i = 0; i < kolomTotal.size(); ++i)
                                 total[i] += std::strtod(r[kolomTotal[i]].c_str(), nullptr);
                         benchmark::DoNotOptimize(total);
                     }}});
    st.counters["baris"] = baris;
}

void prosesJumlah(benchmark::State& st, const QString& jenis)
{
    Toko& t = toko(jenis, 20000);
    siapkanRating(t);
    const QDate awal = kHariBench.addDays(-365), akhir = kHariBench;
    const QStringList filter{QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    BentukLaporan b = LaporanJumlah(false);
    b.kolomTanggal.clear();
    const KondisiQuery q = QueryLaporan(b, QDate(), QDate(), filter);
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         HasilLaporan h;
                         BangunRating(*t.k, awal, akhir, {JenisRating::Jual, StokAkhirRating::Stok},
                                      [&] { h = BacaJumlah(*t.k, false, filter); });
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), {}, &h);
                         benchmark::DoNotOptimize(h);
                     }}});
    st.counters["baris"] = baris;
}

void daftarAnalisis(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis) {
        const std::string e = s(j);
        daftar("i_stoksuplier/" + e, [j](benchmark::State& st) {
            daftarSetahun(st, j, LaporanStokPerSuplier(), {QStringLiteral("SEMUA")});
        });
        daftar("i_belisuplier/" + e, [j](benchmark::State& st) {
            daftarSetahun(st, j, LaporanBeliPerSuplier(), {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
        });
        daftar("i_jualperbarang/" + e, [j](benchmark::State& st) {
            daftarSetahun(st, j, LaporanPerBarang(false), {QStringLiteral("SEMUA")});
        });
        daftar("i_jualperbarang1/" + e,
               [j](benchmark::State& st) { daftarSetahun(st, j, LaporanPerBarang(false), {kodeBarang(7)}); });
        daftar("i_jumlahterjual/" + e, [j](benchmark::State& st) { prosesJumlah(st, j); });
    }
}

} // namespace

DAFTAR_BENCH(daftarAnalisis);
