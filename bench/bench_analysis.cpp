// The analysis reports over a year of the generated shop, query to totals beside the bare engine: the stock
// of every item per supplier, a year of purchases per supplier, a year of sale lines of every item and of
// one item, and the quantity sold: one press of "PROSES LIHAT", the build of the scratch table from a year
// of ratings and its list (the bare side reads the same list). Then the windows themselves: the sale lines
// per item reloaded over one year and over three (the year's lines copied into the two years before it,
// removed again at the end), and one "PROSES LIHAT" of the quantity sold and of the item ranking, each
// with a probe timer of 20 ms whose longest gap says whether the window kept answering.
#include "JendelaBench.h"
#include "TokoBench.h"

#include "reports/analysis/EeLaporanJualJumlahTerjual.h"
#include "reports/analysis/EeLaporanJualPerBarang.h"
#include "reports/analysis/LaporanAnalisis.h"
#include "reports/profit/BangunRating.h"
#include "platform/ui/Pesan.h"
#include "reports/profit/EeLaporanRatingBarang.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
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
    const KondisiQuery q = QueryLaporan(BacaanJumlah(false), QDate(), QDate(), filter);
    const AturanRating aturan{JenisRating::Jual, StokAkhirRating::Stok};
    int baris = 0;
    {
        // The window's list of the build equals the whole read's.
        HasilLaporan utuh, malas;
        BangunRating(*t.k, awal, akhir, aturan, [&] {
            utuh = BacaJumlah(*t.k, false, filter);
            malas = BacaJumlahMalas(*t.k, false, filter);
        });
        QList<QStringList> sel;
        for (int i = 0; i < malas.jumlahBaris(); ++i)
            sel << malas.malas->baris(i);
        if (sel != utuh.baris || malas.total != utuh.total)
            throw std::runtime_error("daftar jumlah berbeda");
    }
    bergantian(st, {{"kami",
                     [&] {
                         // As the window builds and reads it (the list made when shown).
                         HasilLaporan h;
                         BangunRating(*t.k, awal, akhir, aturan,
                                      [&] { h = BacaJumlahMalas(*t.k, false, filter); });
                         baris = h.jumlahBaris();
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(q.sql), {}, &h);
                         benchmark::DoNotOptimize(h);
                     }}});
    st.counters["baris"] = baris;
}

// ---- the windows -------------------------------------------------------------------------------------

// A probe asking the program every 20 ms while kerja runs: the longest gap between its answers, and
// kerja's time (ms).
struct Probe {
    double tunggu = 0;
    double lama = 0;
};
// A message the window shows while a figure runs is answered at once and ends the figure with its
// text, rather than waiting for a click that never comes.
class TanpaPesan {
public:
    TanpaPesan()
    {
        lama_ = ui::aturPenjawab([this](const ui::KotakPesan& k) {
            teks_ = k.teks;
            return k.bawaan;
        });
    }
    ~TanpaPesan() { ui::aturPenjawab(lama_); }
    void periksa() const
    {
        if (!teks_.isEmpty())
            throw std::runtime_error("pesan: " + teks_.toStdString());
    }
    TanpaPesan(const TanpaPesan&) = delete;
    TanpaPesan& operator=(const TanpaPesan&) = delete;

private:
    ui::Penjawab lama_;
    QString teks_;
};

Probe denganProbe(const std::function<void()>& kerja)
{
    const TanpaPesan pesan;
    const UkuranMuat u = ukurDenganProbe(kerja);
    pesan.periksa();
    return Probe{u.tungguMs, double(u.ms)};
}

// The sale lines per item window over one year or three, every item: its reload to rows and totals
// on screen, the probe's longest gap, the heap above the idle window after one and two reloads. The
// totals and the first and last rows are checked against the whole read first.
void jendelaPerBarang(benchmark::State& st, const QString& jenis, int tahun)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const TahunSalinan salinan(t, QStringLiteral("PenjualanDetail"), tahun - 1);
    EeLaporanJualPerBarang w;
    const QDate mulai = kHariBench.addDays(-365 - kGeser * (tahun - 1)), akhir = kHariBench;
    aturRentangDiam(w, mulai, akhir);
    {
        const QSignalBlocker b(w.TxtBarangKode);
        w.TxtBarangKode->setEditText(QStringLiteral("SEMUA"));
    }
    const HeapMuat heap = ukurHeapDuaMuat([&] { muatSampaiTampil(w); });
    double tungguMaks = 0;
    for (auto _ : st) {
        const Probe p = denganProbe([&] { muatSampaiTampil(w); });
        st.SetIterationTime(p.lama / 1000.0);
        tungguMaks = std::max(tungguMaks, p.tunggu);
    }
    // After the timed reloads: the whole read's memory, freed just before them, slowed the first of
    // them and held the window in one piece as its pages came back.
    {
        const HasilLaporan h =
            BacaLaporan(*t.k, LaporanPerBarang(false), mulai, akhir, {QStringLiteral("SEMUA")});
        const int n = w.LV1->topLevelItemCount();
        auto sama = [&](int i) {
            for (int c = 0; c < h.baris.value(i).size(); ++c)
                if (w.LV1->teks(i, c) != h.baris[i][c])
                    return false;
            return true;
        };
        if (n != h.baris.size() || w.TxtTotalTotal->text() != h.total.value(5) ||
            w.TxtTotalJumlah->text() != h.total.value(0) || !sama(0) || !sama(n / 2) || !sama(n - 1))
            throw std::runtime_error("jendela per barang berbeda");
    }
    st.counters["baris"] = w.LV1->topLevelItemCount();
    st.counters["tunggu_ms"] = tungguMaks;
    st.counters["heap1_mb"] = heap.pertama;
    st.counters["heap2_mb"] = heap.kedua;
}

// One "PROSES LIHAT" of a building window over the bench's year (or tahun years): the build, its list
// on screen and the probe's longest gap. Each press is of another period than the one before (the
// start a day later or earlier), as a shop changes the dates between presses. tulis_ms: the longest
// from a press to its rows committed in the table, which the window does not wait for.
// hari > 0: the last hari days of three years of ratings (the year copied into the two before it).
template <class Jendela>
void jendelaProses(benchmark::State& st, const QString& jenis, int hari = 0, int tahun = 1)
{
    Toko& t = toko(jenis, 20000);
    siapkanRating(t);
    const KoneksiProgram program(t);
    // Rating1 is read by no build.
    const TahunSalinan salinan(t, QStringLiteral("RatingBarang"), hari > 0 ? 2 : tahun - 1,
                               QStringLiteral("Rating1"));
    Jendela w;
    const QDate mulai = hari > 0 ? kHariBench.addDays(-hari) : kHariBench.addDays(-365 - kGeser * (tahun - 1));
    double tungguMaks = 0, tulisMaks = 0;
    int tekan = 0;
    for (auto _ : st) {
        aturRentangDiam(w, mulai.addDays(tekan++ % 2), kHariBench);
        bool jadi = false;
        QElapsedTimer jam;
        jam.start();
        const Probe p = denganProbe([&] { jadi = w.ProsesLihat(); });
        if (!jadi)
            throw std::runtime_error("proses lihat gagal");
        TungguTulisRating([] { QCoreApplication::processEvents(); });
        tulisMaks = std::max(tulisMaks, double(jam.elapsed()));
        st.SetIterationTime(p.lama / 1000.0);
        tungguMaks = std::max(tungguMaks, p.tunggu);
    }
    st.counters["baris"] = w.LV1->topLevelItemCount();
    st.counters["tunggu_ms"] = tungguMaks;
    st.counters["tulis_ms"] = tulisMaks;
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
        for (int tahun : {1, 3})
            benchmark::RegisterBenchmark(
                ("i_jendelaperbarang/" + e + "/" + std::to_string(tahun) + "th").c_str(),
                [j, tahun](benchmark::State& st) { jendelaPerBarang(st, j, tahun); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        benchmark::RegisterBenchmark(
            ("i_jendelajumlah/" + e).c_str(),
            [j](benchmark::State& st) { jendelaProses<EeLaporanJualJumlahTerjual>(st, j); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(
            ("i_jendelarating/" + e).c_str(),
            [j](benchmark::State& st) { jendelaProses<EeLaporanRatingBarang>(st, j); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        for (const bool rating : {false, true}) {
            const std::string nama = rating ? "i_jendelarating/" : "i_jendelajumlah/";
            benchmark::RegisterBenchmark((nama + e + "/3th").c_str(),
                                         [j, rating](benchmark::State& st) {
                                             if (rating)
                                                 jendelaProses<EeLaporanRatingBarang>(st, j, 0, 3);
                                             else
                                                 jendelaProses<EeLaporanJualJumlahTerjual>(st, j, 0, 3);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
        // A month at the end of three years of ratings.
        benchmark::RegisterBenchmark(
            ("i_jendelarating/" + e + "/3th_30hari").c_str(),
            [j](benchmark::State& st) { jendelaProses<EeLaporanRatingBarang>(st, j, 30); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
}

} // namespace

DAFTAR_BENCH(daftarAnalisis);
