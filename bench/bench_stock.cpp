// The stock and item reports over the bench shop: a year of stock movements (about 300,000
// KeluarMasuk rows) with every filter "SEMUA" and for one item, the 20,000 items and the low-stock
// test over them, query to totals beside the bare engine; and the movement window's whole reload of
// the year, list included, which is what an owner waits for when a filter changes.
#include "JendelaBench.h"
#include "TokoBench.h"

#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "platform/system/Sistem.h"
#include "reports/stock/LaporanStok.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

#include <cstdlib>


namespace {

using namespace wpbench;

// Query to totals; the bare side runs the same statement and sums (or tests) the same columns from
// the texts it copied out.
void laporanStok(benchmark::State& st, QString jenis, int laporan)
{
    Toko& t = toko(jenis, 20000);
    const QDate awal = kHariBench.addDays(-365), akhir = kHariBench;
    BentukLaporan b;
    QStringList filter;
    if (laporan == 0 || laporan == 1) {
        b = LaporanKeluarMasuk();
        filter = {QStringLiteral("SEMUA"), QStringLiteral("SEMUA"),
                  laporan == 0 ? QStringLiteral("SEMUA") : kodeBarang(77)};
    } else if (laporan == 2) {
        b = LaporanBarang();
        filter = {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    } else {
        b = LaporanBarangStokLimit();
        filter = {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    }
    const KondisiQuery q = QueryLaporan(b, awal, akhir, filter);
    const Teks param = teksParam(q.param);
    int baris = 0;
    // The list's read (rows made as they are shown) gives the whole read's rows and totals.
    {
        const HasilLaporan utuh = BacaLaporan(*t.k, b, awal, akhir, filter);
        const HasilLaporan malas = BacaLaporanMalas(*t.k, b, awal, akhir, filter);
        if (utuh.total != malas.total || malas.malas->jumlah() != utuh.baris.size())
            throw std::runtime_error("total laporan berbeda");
        for (int i : {0, int(utuh.baris.size()) / 2, int(utuh.baris.size()) - 1})
            if (i >= 0 && i < malas.malas->jumlah() && malas.malas->baris(i) != utuh.baris.value(i))
                throw std::runtime_error("sel laporan berbeda");
    }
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
                    {"lapisan",
                     [&] {
                         // The statement alone through our layer: the rest of "kami" is the cells.
                         const db::Rows r = t.k->query(q.sql, q.param);
                         benchmark::DoNotOptimize(r.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), param, &h);
                         // By position in the statement's columns: Masuk 4 and Keluar 5 of the movements;
                         // Jumlah 7 times HargaBeli 3 and HargaJual 4 of the items; StokMin 5 against
                         // Jumlah 6 of the low-stock test.
                         double total[2] = {0, 0};
                         int rendah = 0;
                         auto v = [](const std::string& t) { return std::strtod(t.c_str(), nullptr); };
                         for (const Teks& r : h) {
                             if (laporan <= 1) {
                                 total[0] += v(r[4]);
                                 total[1] += v(r[5]);
                             } else if (laporan == 2) {
                                 total[0] += v(r[7]) * v(r[3]);
                                 total[1] += v(r[7]) * v(r[4]);
                             } else {
                                 rendah += v(r[5]) > v(r[6]);
                             }
                         }
                         benchmark::DoNotOptimize(total);
                         benchmark::DoNotOptimize(rendah);
                     }}});
    st.counters["baris"] = baris;
}

// The movement window's reload of the year with every filter "SEMUA": item labels, query, cells,
// totals and the list filled, as one typed letter or date change costs.
void jendelaGerakSetahun(benchmark::State& st, QString jenis)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    EeLaporanKeluarMasuk w;
    aturRentangDiam(w, kHariBench.addDays(-365), kHariBench);
    int baris = 0;
    // The resident size above the idle window: the year listed, listed again, then three days. The
    // shop's build left free pages behind, given back first so that idle is what an idle program
    // holds.
    sys::kembalikanMemoriBebas();
    const double diam = residentMb();
    const HeapMuat heap = ukurHeapDuaMuat([&] {
        muatSampaiTampil(w);
        st.counters[st.counters.count("rss1_mb") ? "rss2_mb" : "rss1_mb"] = residentMb() - diam;
    });
    aturRentangDiam(w, kHariBench.addDays(-2), kHariBench);
    muatSampaiTampil(w);
    st.counters["rss_pendek_mb"] = residentMb() - diam;
    aturRentangDiam(w, kHariBench.addDays(-365), kHariBench);
    // A probe asking the program every 20 ms during one reload: the longest wait between its answers.
    double tungguMaks = 0;
    tungguMaks = ukurDenganProbe([&] { muatSampaiTampil(w); }).tungguMs;
    bergantian(st, {{"kami",
                     [&] {
                         muatSampaiTampil(w);
                         baris = w.LV1->topLevelItemCount();
                     }},
                    {"baca", [&] {
                         // The reload without the list: the rest of "kami" is the widget's fill.
                         const HasilLaporan h = BacaLaporan(
                             *t.k, w.bentuk(), w.TxtTanggal1->date(), w.TxtTanggal2->date(),
                             {QStringLiteral("SEMUA"), QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
                         if (static_cast<int>(h.baris.size()) != baris)
                             throw std::runtime_error("isi gerak berbeda");
                     }}});
    st.counters["baris"] = baris;
    // The heap in use above the window before its first reload, after it and after a second one;
    // rss1_mb, rss2_mb and rss_pendek_mb (after three days) are the resident size beside it.
    st.counters["heap1_mb"] = heap.pertama;
    st.counters["heap2_mb"] = heap.kedua;
    st.counters["tunggu_ms"] = tungguMaks;
}

void daftarStok(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis) {
        const std::string e = j.toStdString();
        daftar("i_gerak/" + e, [j](benchmark::State& st) { laporanStok(st, j, 0); });
        daftar("i_gerakbarang/" + e, [j](benchmark::State& st) { laporanStok(st, j, 1); });
        daftar("i_barang/" + e, [j](benchmark::State& st) { laporanStok(st, j, 2); });
        daftar("i_stoklimit/" + e, [j](benchmark::State& st) { laporanStok(st, j, 3); });
        daftar("i_gerakjendela/" + e, [j](benchmark::State& st) { jendelaGerakSetahun(st, j); });
    }
}

} // namespace

DAFTAR_BENCH(daftarStok);
