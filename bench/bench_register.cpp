// The year-long registers and the cash book beside the bare engine reading the same statement: the
// purchase register (BbBeliTabel, the bench's 3,650 purchases a year), the returns registers
// (CcReturJualTabel, BbReturBeliTabel: four sales returns and one purchase return a day, written for
// the figure), the sales register (CcJualTabel, 29,930 sales) and the cash book (FrmKas: the sales'
// cash rows and eight cash purchases a day, 29,806 rows), each over a year and over three (the year
// copied into the two years before it), everything written for a figure removed at its end.
// In turns within each iteration: the bare engine's read of the window's very statement (on the
// file sqlite3 stepping it, on the server Connector/C streaming the prepared statement's rows, every
// cell's text copied out), then the window's reload to its rows and totals on screen with a 20 ms
// probe beside it. Counters: bare_ms, awal/bare and akhir/bare (medians; these lists show their
// rows with their totals, so the two are the same), the probe's longest gap, the peak resident
// size of one reload above the idle window (rss_puncak_mb, the window listing its last two days)
// and what stays after it (rss_mb). After the timing every row's cells and the totals are checked
// against the whole read of the same rows.
#include "JendelaBench.h"
#include "TokoBench.h"

#include "cashbook/JendelaBuku.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "purchases/BbBeliTabel.h"
#include "returns/RegisterRetur.h"
#include "sales/CcJualTabel.h"
#include "sales/PostingPenjualan.h"
#include "startup/Skema.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace wpbench;

// Four sales returns a day (about one sale in twenty), each of one of that day's sales, and one
// purchase return a day; the return numbers begin with "LX" for a BarisFigur to remove. A return of
// a credit sale or purchase reduces its open item, one of a cash one is paid out.
void tambahRetur(Toko& t, bool jual)
{
    QRandomGenerator acak(jual ? 4101u : 4102u);
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, jual ? QStringLiteral("ReturJualGlobal") : QStringLiteral("ReturBeliGlobal"),
                {"NoRetur", "Faktur", "Tanggal", jual ? "PelangganKode" : "SuplierKode",
                 jual ? "PelangganNama" : "SuplierNama", "TotalNilaiRetur", "TotalDibayar",
                 jual ? "TotalMengurangiPiutang" : "TotalMengurangiHutang", "Operator"});
        int n = 0;
        for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1))
            for (int i = 0; i < (jual ? 4 : 1); ++i, ++n) {
                const int urut = 1 + acak.bounded(jual ? 82 : 10);
                const bool kredit = jual ? acak.bounded(10) == 0 : urut % 5 == 0;
                const QString faktur = jual ? NomorFakturPenjualan(hari, urut)
                                            : hari.toString(QStringLiteral("yyyyMMdd")) +
                                                  QStringLiteral("-10%1-SUP").arg(urut);
                const QString pihak = jual ? kodePelanggan(1 + acak.bounded(t.jumlahPelanggan))
                                           : QStringLiteral("SUP001");
                const QString nilai = convert::teksAngka(100.0 * (50 + acak.bounded(2000)));
                s.tambah({QStringLiteral("LX%1%2").arg(jual ? "RJ" : "RB").arg(n, 6, 10, QLatin1Char('0')),
                          faktur, hari, pihak, jual ? QStringLiteral("Pelanggan ") + pihak.mid(3)
                                                    : QStringLiteral("Suplier Utama"),
                          nilai, kredit ? QStringLiteral("0") : nilai,
                          kredit ? nilai : (jual ? QStringLiteral("non piutang") : QStringLiteral("non Hutang")),
                          QStringLiteral("kasir")});
            }
    }
    tr.commit();
    rapikanWal(t);
}

// Eight cash purchases a day paid out of the cash book (Faktur "LX..."), beside the sales' cash rows
// the bench's year already holds.
void tambahKasKeluar(Toko& t)
{
    QRandomGenerator acak(4103u);
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, QStringLiteral("Kas"),
                {"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator",
                 "Status", "PemasukanPengeluaran"});
        int n = 0;
        for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1))
            for (int i = 0; i < 8; ++i, ++n) {
                const QString faktur = QStringLiteral("LXK%1").arg(n, 6, 10, QLatin1Char('0'));
                s.tambah({faktur, hari, QStringLiteral("Pembelian"), QStringLiteral("0"),
                          convert::teksAngka(500.0 * (10 + acak.bounded(4000))),
                          QStringLiteral("Pembelian tunai ") + faktur, QStringLiteral("kasir"),
                          QStringLiteral("Pengeluaran"), QStringLiteral("Pengeluaran")});
            }
    }
    tr.commit();
    rapikanWal(t);
}

// One window's year-long figure: how to set its range, reload it to the screen and check it, and the
// statement its reload reads (for the bare side).
struct FigurTahun {
    std::function<void(const QDate&, const QDate&)> atur;
    std::function<void()> muat;
    std::function<std::pair<QString, QVariantList>()> pernyataan;
    std::function<void()> periksa;
};

void ukurTahun(benchmark::State& st, Toko& t, const QDate& mulai, const QDate& akhir, const FigurTahun& f)
{
    f.atur(mulai, akhir);
    const HeapMuat heap = ukurHeapDuaMuat(f.muat);
    // The peak resident size of one reload above the idle window (the window listing its last two days,
    // the allocator's free pages given back): every reading connection's page cache and the list's rows.
    f.atur(akhir.addDays(-2), akhir);
    f.muat();
    sys::kembalikanMemoriBebas();
    const double diam = residentMb();
    f.atur(mulai, akhir);
    ulangPuncak();
    f.muat();
    const double puncak = puncakMb() - diam;
    const double rssSetelah = residentMb() - diam;

    const auto [sql, param] = f.pernyataan();
    const Teks paramBare = teksParam(param);
    std::vector<double> bareMs, kamiMs;
    double tungguMaks = 0;
    for (auto _ : st) {
        bareMs.push_back(bacaBareMs(t, sql, paramBare));
        // Timed to the nanosecond: the short registers take a few milliseconds.
        QElapsedTimer jam;
        double ms = 0;
        const UkuranMuat u = ukurDenganProbe([&] {
            jam.start();
            f.muat();
            ms = double(jam.nsecsElapsed()) / 1e6;
        });
        st.SetIterationTime(ms / 1000.0);
        kamiMs.push_back(ms);
        tungguMaks = std::max(tungguMaks, u.tungguMs);
    }
    // After the timed reloads: the whole read's memory, made and freed just before them, would slow
    // the first of them.
    try {
        f.periksa();
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
        return;
    }
    const double bare = median(bareMs);
    st.counters["bare_ms"] = bare;
    st.counters["kami_ms"] = median(kamiMs);
    st.counters["awal/bare"] = bare > 0 ? median(kamiMs) / bare : 0;
    st.counters["akhir/bare"] = bare > 0 ? median(kamiMs) / bare : 0;
    st.counters["tunggu_ms"] = tungguMaks;
    st.counters["heap1_mb"] = heap.pertama;
    st.counters["heap2_mb"] = heap.kedua;
    st.counters["rss_puncak_mb"] = puncak;
    st.counters["rss_mb"] = rssSetelah;
}

// A register's stored columns as its list shows them after "No" (a date column by the short date).
struct KolomRegister {
    const char* kolom;
    bool tanggal;
};

// A register's list against the whole read of its range: the count, every row's cells, and each
// summed list column (its sum and, where one is given, its label's text).
template <class Jendela>
void periksaRegister(Toko& t, const Jendela& w, const QString& tabel, const std::vector<KolomRegister>& kolom,
                     const std::vector<std::pair<int, const QLabel*>>& total)
{
    const QDate mulai = w.TxtTanggal1->date(), akhir = w.TxtTanggal2->date();
    const db::Rows r = t.k->query(QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                                      .arg(DariRentang(*t.k, tabel, QStringLiteral("Tanggal"), mulai, akhir)),
                                  {mulai, akhir});
    if (r.size() != w.LV1->topLevelItemCount())
        throw std::runtime_error("baris register berbeda");
    std::vector<double> jumlah(total.size());
    for (int i = 0; i < r.size(); ++i) {
        const db::Baris b = r.at(i);
        for (size_t c = 0; c < kolom.size(); ++c) {
            const QString n = QString::fromLatin1(kolom[c].kolom);
            const QString harap =
                kolom[c].tanggal ? convert::teksTanggalPendek(b.waktuTersimpan(n)) : b.teks(n);
            if (w.LV1->teks(i, int(c) + 1) != harap)
                throw std::runtime_error("sel register berbeda");
        }
        for (size_t j = 0; j < total.size(); ++j)
            jumlah[j] += convert::Val(b.teks(QString::fromLatin1(kolom[size_t(total[j].first - 1)].kolom)));
    }
    for (size_t j = 0; j < total.size(); ++j)
        if (jumlah[j] != w.jumlah(total[j].first) ||
            (total[j].second && total[j].second->text() != convert::formatRibuan(jumlah[j])))
            throw std::runtime_error("total register berbeda");
}

const std::vector<KolomRegister> kKolomJual{{"Faktur", false},        {"Tanggal", true},
                                            {"TunaiKredit", false},   {"nHari", false},
                                            {"JatuhTempo", true},     {"PelangganKode", false},
                                            {"PelangganNama", false}, {"GrandTotal", false},
                                            {"Operator", false}};
const std::vector<KolomRegister> kKolomBeli{{"Faktur", false},      {"Tanggal", true},
                                            {"TunaiKredit", false}, {"nHari", false},
                                            {"JatuhTempo", true},   {"SuplierKode", false},
                                            {"SuplierNama", false}, {"GrandTotal", false},
                                            {"Operator", false}};
const std::vector<KolomRegister> kKolomReturJual{
    {"NoRetur", false},         {"Faktur", false},       {"Tanggal", true},
    {"PelangganKode", false},   {"PelangganNama", false}, {"TotalNilaiRetur", false},
    {"TotalDibayar", false},    {"TotalMengurangiPiutang", false}, {"Operator", false}};
const std::vector<KolomRegister> kKolomReturBeli{
    {"NoRetur", false},       {"Faktur", false},      {"Tanggal", true},
    {"SuplierKode", false},   {"SuplierNama", false}, {"TotalNilaiRetur", false},
    {"TotalDibayar", false},  {"TotalMengurangiHutang", false}, {"Operator", false}};

template <class Jendela> void figurRegister(benchmark::State& st, const QString& jenis, int tahun)
{
    constexpr bool jual = std::is_same_v<Jendela, CcJualTabel>;
    constexpr bool beli = std::is_same_v<Jendela, BbBeliTabel>;
    constexpr bool returJual = std::is_same_v<Jendela, CcReturJualTabel>;
    const QString tabel = jual                ? QStringLiteral("PenjualanGlobal")
                          : beli              ? QStringLiteral("PembelianGlobal")
                          : returJual         ? QStringLiteral("ReturJualGlobal")
                                              : QStringLiteral("ReturBeliGlobal");
    const std::vector<KolomRegister>& kolom = jual ? kKolomJual : beli ? kKolomBeli : returJual ? kKolomReturJual
                                                                                               : kKolomReturBeli;
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    std::unique_ptr<BarisFigur> retur;
    if constexpr (!jual && !beli) {
        retur = std::make_unique<BarisFigur>(t, tabel, QStringLiteral("NoRetur"), QStringLiteral("LX"));
        tambahRetur(t, returJual);
    }
    const TahunSalinan salinan(t, tabel, tahun - 1);
    Jendela w;
    std::vector<std::pair<int, const QLabel*>> total;
    if constexpr (jual || beli)
        total = {{8, w.TxtTotalGrandTotal}};
    else
        total = {{6, w.TxtTotalNilaiRetur}, {7, w.TxtTotalDibayar}, {8, w.TxtTotalMengurangi}};
    FigurTahun f;
    f.atur = [&w](const QDate& a, const QDate& b) { aturRentangDiam(w, a, b); };
    f.muat = [&w] { muatSampaiTampil(w); };
    f.pernyataan = [&] {
        const QDate a = w.TxtTanggal1->date(), b = w.TxtTanggal2->date();
        return std::pair{QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                             .arg(DariRentang(*t.k, tabel, QStringLiteral("Tanggal"), a, b)),
                         QVariantList{a, b}};
    };
    f.periksa = [&] { periksaRegister(t, w, tabel, kolom, total); };
    ukurTahun(st, t, kHariBench.addDays(-365 - kGeser * (tahun - 1)), kHariBench.addDays(-1), f);
}

// The cash book's list (every column after "No") and its three totals against the whole read's.
void periksaKas(Toko& t, const FrmKas& w)
{
    // Through the list's model: what the view shows, cell by cell.
    const auto* lv = w.findChild<const QAbstractItemView*>(QStringLiteral("LV1"));
    const QAbstractItemModel* m = lv ? lv->model() : nullptr;
    const db::Rows r = daftarBuku(*t.k, Buku::Kas,
                                  {w.TxtTanggal1->date(), w.TxtTanggal2->date(), teksSemua(), teksSemua()});
    const QList<QStringList> sel = selDaftarBuku(r, false);
    if (!m || sel.size() != m->rowCount())
        throw std::runtime_error("baris buku kas berbeda");
    for (int i = 0; i < sel.size(); ++i) {
        if (m->index(i, 0).data().toString() != QString::number(i + 1))
            throw std::runtime_error("nomor baris buku kas berbeda");
        for (int c = 0; c < sel[i].size(); ++c)
            if (m->index(i, c + 1).data().toString() != sel[i][c])
                throw std::runtime_error("sel buku kas berbeda");
    }
    const TotalBuku total = hitungTotalBuku(sel);
    if (w.TxtPemasukan->text() != total.pemasukan || w.TxtPengeluaran->text() != total.pengeluaran ||
        w.TxtSaldo->text() != total.saldo)
        throw std::runtime_error("total buku kas berbeda");
}

void figurKas(benchmark::State& st, const QString& jenis, int tahun)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur keluar(t, QStringLiteral("Kas"), QStringLiteral("Faktur"), QStringLiteral("LX"));
    tambahKasKeluar(t);
    const TahunSalinan salinan(t, QStringLiteral("Kas"), tahun - 1);
    FrmKas w;
    FigurTahun f;
    f.atur = [&w](const QDate& a, const QDate& b) { aturRentangDiam(w, a, b); };
    f.muat = [&w] { muatSampaiTampil(w); };
    f.pernyataan = [&] {
        const QueryCari q = queryDaftarBuku(
            *t.k, Buku::Kas, {w.TxtTanggal1->date(), w.TxtTanggal2->date(), teksSemua(), teksSemua()});
        return std::pair{q.sql, q.param};
    };
    f.periksa = [&] { periksaKas(t, w); };
    ukurTahun(st, t, kHariBench.addDays(-365 - kGeser * (tahun - 1)), kHariBench.addDays(-1), f);
}

void daftarRegisterTahun(const std::vector<QString>& jenis)
{
    using Figur = void (*)(benchmark::State&, const QString&, int);
    const std::vector<std::pair<const char*, Figur>> figur{{"t_beli", figurRegister<BbBeliTabel>},
                                                           {"t_returjual", figurRegister<CcReturJualTabel>},
                                                           {"t_returbeli", figurRegister<BbReturBeliTabel>},
                                                           {"t_jual", figurRegister<CcJualTabel>},
                                                           {"t_kas", figurKas}};
    for (const QString& j : jenis)
        for (const auto& [nama, f] : figur)
            for (int tahun : {1, 3}) {
                const std::string n =
                    std::string(nama) + "/" + j.toStdString() + "/" + std::to_string(tahun) + "th";
                benchmark::RegisterBenchmark(n.c_str(), [j, f, tahun](benchmark::State& st) { f(st, j, tahun); })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(5);
            }
}

} // namespace

DAFTAR_BENCH(daftarRegisterTahun);
