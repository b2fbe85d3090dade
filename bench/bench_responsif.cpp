// What an owner waits for when a register or the movements report reloads a long range, and whether
// the window keeps answering meanwhile: the sales register (CcJualTabel) and the movement window
// (EeLaporanKeluarMasuk) over the bench's year and over three years (the year copied twice into the
// two years before it, removed again at the end). Each figure gives the time from the reload's start
// to its first rows and totals on screen, the longest gap between the answers of a probe timer of
// 20 ms during one reload, and the heap in use above the idle window after one and after two reloads.
// Each window's list and totals over the bench's year are checked against the whole read's (the
// register's before timing, the movements' after it). The report windows (the movements and the
// sale lines per item, every item) show their first rows with the engine's totals while the rest
// still streams in, where the engine allows it (the server): the figure's time is then the time to
// that first showing (the shown totals checked equal to the same-pass ones the list ends with), and
// akhir_ms the time to the last row on screen.
#include "startup/Skema.h"
#include "JendelaBench.h"
#include "TokoBench.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "reports/EeLaporanJual.h"
#include "reports/analysis/EeLaporanJualPerBarang.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "sales/CcJualTabel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace wpbench;

// The register's rows and total as the whole read gives them, against the window's list: the count,
// the total and the cells of the first, middle and last rows.
void periksaRegister(Toko& t, const CcJualTabel& w)
{
    const db::Rows r =
        t.k->query(QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                       .arg(DariRentang(*t.k, QStringLiteral("PenjualanGlobal"), QStringLiteral("Tanggal"),
                                        w.TxtTanggal1->date(), w.TxtTanggal2->date())),
                   {w.TxtTanggal1->date(), w.TxtTanggal2->date()});
    if (r.size() != w.LV1->topLevelItemCount())
        throw std::runtime_error("baris register berbeda");
    const int grand = r.indexKolom(QStringLiteral("GrandTotal"));
    double total = 0;
    for (int i = 0; i < r.size(); ++i)
        total += convert::Val(r.at(i).teks(grand));
    if (total != w.jumlah(8) || w.TxtTotalGrandTotal->text() != convert::formatRibuan(total))
        throw std::runtime_error("total register berbeda");
    for (int i : {0, r.size() / 2, r.size() - 1}) {
        if (i < 0)
            continue;
        const db::Baris b = r.at(i);
        if (w.LV1->teks(i, 1) != b.teks(QStringLiteral("Faktur")) ||
            w.LV1->teks(i, 2) != convert::teksTanggalPendek(b.waktuTersimpan(QStringLiteral("Tanggal"))) ||
            w.LV1->teks(i, 8) != b.teks(QStringLiteral("GrandTotal")))
            throw std::runtime_error("sel register berbeda");
    }
}

// The totals' texts of a report window as they stand.
QStringList teksTotal(const JendelaLaporan& w)
{
    QStringList t;
    for (int i = 0; i < w.bentuk().total.size(); ++i)
        t << w.labelTotal(i)->text();
    return t;
}

// A report window's list and totals as the whole read of its shape, range and filters (every cell
// made at once) gives them: the count, every total and every cell of the first, middle and last rows.
void periksaLaporan(Toko& t, const JendelaLaporan& w)
{
    QStringList filter;
    for (int i = 0; i < w.bentuk().filter.size(); ++i)
        filter << w.filter(i)->currentText();
    const HasilLaporan h =
        BacaLaporan(*t.k, w.bentuk(), w.TxtTanggal1->date(), w.TxtTanggal2->date(), filter);
    const int n = int(h.baris.size());
    if (n != w.LV1->topLevelItemCount())
        throw std::runtime_error("baris laporan berbeda");
    if (h.total != teksTotal(w))
        throw std::runtime_error("total laporan berbeda");
    for (int i : {0, n / 2, n - 1}) {
        if (i < 0)
            continue;
        for (int c = 0; c < h.baris[i].size(); ++c)
            if (w.LV1->teks(i, c) != h.baris[i][c])
                throw std::runtime_error("sel laporan berbeda");
    }
}

// The table whose year a window lists (copied into the years before it for the three years' figures).
template <class Jendela> QString tabelTahun()
{
    if constexpr (std::is_same_v<Jendela, CcJualTabel> || std::is_same_v<Jendela, EeLaporanJual>)
        return QStringLiteral("PenjualanGlobal");
    else if constexpr (std::is_same_v<Jendela, EeLaporanBeli>)
        return QStringLiteral("PembelianGlobal");
    else if constexpr (std::is_same_v<Jendela, EeLaporanJualPerBarang>)
        return QStringLiteral("PenjualanDetail");
    else
        return QStringLiteral("KeluarMasuk");
}

template <class Jendela> void responsif(benchmark::State& st, QString jenis, int tahun, int hari = 0)
{
    constexpr bool adalahRegister = std::is_same_v<Jendela, CcJualTabel>;
    constexpr bool perBarang = std::is_same_v<Jendela, EeLaporanJualPerBarang>;
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const TahunSalinan salinan(t, tabelTahun<Jendela>(), tahun - 1);
    Jendela w;
    aturRentangDiam(w, hari > 0 ? kHariBench.addDays(-hari) : kHariBench.addDays(-365 - kGeser * (tahun - 1)),
                    adalahRegister ? kHariBench.addDays(-1) : kHariBench);
    if constexpr (perBarang) {
        const QSignalBlocker b(w.TxtBarangKode);
        w.TxtBarangKode->setEditText(QStringLiteral("SEMUA"));
    }
    const HeapMuat heap = ukurHeapDuaMuat([&] { muatSampaiTampil(w); });
    if constexpr (adalahRegister)
        periksaRegister(t, w);
    // The resident size above the idle window at the peak of one reload (every reading connection's
    // page cache, the parallel sums' included) and after it.
    // Idle is the window listing its last two days.
    double puncak = 0, rssSetelah = 0;
    if constexpr (!adalahRegister) {
        const QDate mulai = w.TxtTanggal1->date(), akhir = w.TxtTanggal2->date();
        aturRentangDiam(w, akhir.addDays(-2), akhir);
        muatSampaiTampil(w);
        sys::kembalikanMemoriBebas();
        const double diam = residentMb();
        aturRentangDiam(w, mulai, akhir);
        ulangPuncak();
        muatSampaiTampil(w);
        puncak = puncakMb() - diam;
        rssSetelah = residentMb() - diam;
    }
    // The reference: the bare engine running the window's very statement whole (on the server
    // streamed, the rows taken as they come), every cell's text copied out, as the whole read of the
    // report figures does (one in turns with each reload).
    std::vector<double> bareMs, awalMs, akhirMs;
    KondisiQuery qBare;
    if constexpr (!adalahRegister) {
        QStringList filter;
        for (int i = 0; i < w.bentuk().filter.size(); ++i)
            filter << w.filter(i)->currentText();
        qBare = QueryLaporan(*t.k, w.bentuk(), w.TxtTanggal1->date(), w.TxtTanggal2->date(), filter);
    } else {
        // The register's range as periksaRegister reads it whole.
        qBare.sql = QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                        .arg(DariRentang(*t.k, QStringLiteral("PenjualanGlobal"), QStringLiteral("Tanggal"),
                                         w.TxtTanggal1->date(), w.TxtTanggal2->date()));
        qBare.param = {w.TxtTanggal1->date(), w.TxtTanggal2->date()};
    }
    const Teks paramBare = teksParam(qBare.param);
    double tungguMaks = 0, awalMaks = 0, akhirMaks = 0, barisAwal = 0;
    int baris = 0;
    for (auto _ : st) {
        bareMs.push_back(bacaBareMs(t, qBare.sql, paramBare));
        QElapsedTimer jam;
        // In fractions of a ms: a small report's whole reload is a few.
        double awal = -1;
        int nAwal = 0;
        QStringList totalAwal;
        QMetaObject::Connection c;
        if constexpr (!adalahRegister)
            c = QObject::connect(&w, &JendelaLaporan::daftarTampil, [&](bool) {
                if (awal >= 0)
                    return;
                awal = double(jam.nsecsElapsed()) / 1e6;
                nAwal = w.LV1->topLevelItemCount();
                totalAwal = teksTotal(w);
            });
        const UkuranMuat u = ukurDenganProbe([&] {
            jam.start();
            muatSampaiTampil(w);
        });
        QObject::disconnect(c);
        if (awal < 0)
            awal = u.ms;
        if constexpr (!adalahRegister)
            if (totalAwal != teksTotal(w))
                throw std::runtime_error("total mesin berbeda dari total sepintas");
        st.SetIterationTime(double(awal) / 1000.0);
        awalMs.push_back(double(awal));
        akhirMs.push_back(double(u.ms));
        tungguMaks = std::max(tungguMaks, u.tungguMs);
        awalMaks = std::max(awalMaks, double(awal));
        akhirMaks = std::max(akhirMaks, double(u.ms));
        barisAwal = std::max(barisAwal, double(nAwal));
        baris = w.LV1->topLevelItemCount();
    }
    // After the timed reloads: the whole read's memory, freed, would slow the reloads that follow it.
    // Three years' whole read would hold some 10 times the list's memory.
    if constexpr (!adalahRegister)
        if (tahun == 1 || hari > 0)
            periksaLaporan(t, w);
    st.counters["baris"] = baris;
    st.counters["tunggu_ms"] = tungguMaks;
    st.counters["awal_ms"] = awalMaks;
    st.counters["akhir_ms"] = akhirMaks;
    st.counters["baris_awal"] = barisAwal;
    st.counters["heap1_mb"] = heap.pertama;
    st.counters["heap2_mb"] = heap.kedua;
    const double bare = median(bareMs);
    st.counters["bare_ms"] = bare;
    st.counters["awal/bare"] = bare > 0 ? median(awalMs) / bare : 0;
    st.counters["akhir/bare"] = bare > 0 ? median(akhirMs) / bare : 0;
    if constexpr (!adalahRegister) {
        st.counters["rss_puncak_mb"] = puncak;
        st.counters["rss_mb"] = rssSetelah;
    }
}

void daftarResponsif(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis) {
        const std::string e = j.toStdString();
        // Each window over a year, over three, and (the reports) over a month at the end of three
        // years: what a history that grows costs the reads of a short range.
        const struct {
            int tahun, hari;
        } rentang[] = {{1, 0}, {3, 0}, {3, 30}};
        for (const auto [tahun, hari] : rentang) {
            const std::string th = "/" + std::to_string(tahun) + "th" + (hari > 0 ? "_30hari" : "");
            auto daftar = [&](const std::string& nama, void (*f)(benchmark::State&, QString, int, int)) {
                benchmark::RegisterBenchmark(
                    (nama + "/" + e + th).c_str(),
                    [f, j, tahun, hari](benchmark::State& st) { f(st, j, tahun, hari); })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            };
            if (hari == 0)
                daftar("r_register", &responsif<CcJualTabel>);
            daftar("r_gerak", &responsif<EeLaporanKeluarMasuk>);
            daftar("r_perbarang", &responsif<EeLaporanJualPerBarang>);
            if (hari == 0) {
                daftar("r_laporanjual", &responsif<EeLaporanJual>);
                daftar("r_laporanbeli", &responsif<EeLaporanBeli>);
            }
        }
    }
}

} // namespace

DAFTAR_BENCH(daftarResponsif);
