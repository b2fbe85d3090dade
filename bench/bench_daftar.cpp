// What an owner waits for when one of the list windows reloads: the items (20,000), the suppliers and
// the customers (2,000 each), the cash book and the expense book over the year, the stock counts of the
// year (every item counted once) and the open receivables over 360 days; each also three times as long
// (three times the master rows, or the year copied into the two years before it), removed again at the
// end. Each figure gives the time from the reload's start to its rows and totals on screen, the longest
// gap between the answers of a probe timer of 20 ms during one reload, and the heap in use above the
// idle window after one and after two reloads. After the timing, every row's cells and the totals are
// checked against the whole read's of the same rows.
#include "JendelaBench.h"
#include "TokoBench.h"

#include "cashbook/JendelaBuku.h"
#include "debts/DaftarUtang.h"
#include "debts/DdUtang.h"
#include "masterdata/AaBarang.h"
#include "masterdata/AaPelanggan.h"
#include "masterdata/AaSuplier.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "stockopname/DjStokOpname.h"
#include "stockopname/PostingStokOpname.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using namespace wpbench;

void tambahSuplier(Toko& t, int n)
{
    db::Transaksi tr(*t.k);
    {
        Sisip s(
            *t.k, QStringLiteral("MASTERSUPLIER"),
            {"Kode", "Nama", "Alamat", "Telpon", "Email", "Kontak", "Rekening", "SaldoHutang", "Keterangan"});
        for (int i = 1; i <= n; ++i)
            s.tambah({QStringLiteral("LXS%1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("Suplier %1").arg(i), QStringLiteral("Jl. Gudang %1").arg(i),
                      QStringLiteral("0813%1").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("s%1@toko.id").arg(i), QStringLiteral("Bapak %1").arg(i),
                      QStringLiteral("BCA %1").arg(i), QStringLiteral("0"), QString()});
    }
    tr.commit();
    rapikanWal(t);
}

void tambahPelanggan(Toko& t, int kali)
{
    if (kali == 1)
        return;
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, QStringLiteral("MASTERPELANGGAN"),
                {"Kode", "Nama", "Alamat", "Telpon", "SaldoPiutang", "RatingTransaksi", "RatingAkumulasi",
                 "Jenis", "Level"});
        for (int i = 1; i <= t.jumlahPelanggan * (kali - 1); ++i)
            s.tambah({QStringLiteral("LXP%1").arg(i, 7, 10, QLatin1Char('0')),
                      QStringLiteral("Pelanggan L%1").arg(i), QStringLiteral("Jl. Pasar %1").arg(i),
                      QStringLiteral("0812%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("UMUM"),
                      QStringLiteral("ECER")});
    }
    tr.commit();
    rapikanWal(t);
}

const char* const kKategoriBiaya[] = {"Listrik", "Air", "Gaji", "Transport", "Konsumsi", "Sewa", "Plastik"};

// Ten expenses a day over the bench's year (Faktur "LXB..."), each mirrored nowhere: the expense
// book's list reads its own table.
void tambahBiaya(Toko& t)
{
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, QStringLiteral("Biaya"),
                {"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator",
                 "Status", "PemasukanPengeluaran"});
        int n = 0;
        for (QDate hari = kHariBench.addDays(-365); hari < kHariBench; hari = hari.addDays(1))
            for (int i = 0; i < 10; ++i, ++n)
                s.tambah({QStringLiteral("LXB%1").arg(n, 6, 10, QLatin1Char('0')), hari,
                          QLatin1String(kKategoriBiaya[n % 7]), QStringLiteral("0"),
                          QString::number(5000 + 250 * (n % 97)), QStringLiteral("Biaya %1").arg(n),
                          QStringLiteral("kasir"), QStringLiteral("Pengeluaran"),
                          QStringLiteral("Pengeluaran")});
    }
    tr.commit();
    rapikanWal(t);
}

const char* const kAlasan[] = {"Hilang", "Rusak", "Dipakai sendiri"};

// Every item counted once a year (Id "LXO..."): the year's counts, and with kali 3 the two years
// before it as well.
void tambahOpname(Toko& t, int kali)
{
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, QStringLiteral("StokOpname"),
                {"Id", "Kode", "Nama", "Satuan", "HargaBeli", "StokKomputer", "StokNyata", "Selisih",
                 "TotalSelisih", "Alasan", "Tanggal", "Operator"});
        int n = 0;
        for (int th = 0; th < kali; ++th)
            for (size_t i = 0; i < t.barang.size(); ++i, ++n) {
                const Barang& g = t.barang[i];
                const int selisih = -1 - int(i % 3);
                const QDate hari = kHariBench.addDays(-365 - kGeser * th + int(i % 365));
                s.tambah({QStringLiteral("LXO%1").arg(n, 7, 10, QLatin1Char('0')), g.kode, g.nama, g.satuan,
                          convert::teksAngka(g.beli), QStringLiteral("100"), QString::number(100 + selisih),
                          QString::number(selisih), convert::teksAngka(selisih * g.beli),
                          QLatin1String(kAlasan[i % 3]), hari, QStringLiteral("kasir")});
            }
    }
    tr.commit();
    rapikanWal(t);
}

QAbstractItemView* daftarDi(QWidget& w)
{
    return w.findChild<QAbstractItemView*>(QStringLiteral("LV1"));
}

void aturTanggal(QDateEdit* d1, QDateEdit* d2, const QDate& awal, const QDate& akhir)
{
    const QSignalBlocker b1(d1), b2(d2);
    d1->setDate(awal);
    d2->setDate(akhir);
}

// One window's reload measured: rows, the probe's longest gap, the heap above the idle window; the
// list is checked (cocokkan) after the timing.
void ukur(benchmark::State& st, QWidget& w, const std::function<void()>& muatUlang,
          const std::function<void()>& cocokkan)
{
    const HeapMuat heap = ukurHeapDuaMuat(muatUlang);
    double tungguMaks = 0;
    for (auto _ : st) {
        const UkuranMuat u = ukurDenganProbe(muatUlang);
        st.SetIterationTime(double(u.ms) / 1000.0);
        tungguMaks = std::max(tungguMaks, u.tungguMs);
    }
    // After the timed reloads: the whole read's memory, made and freed just before them, slowed the
    // first of them.
    try {
        cocokkan();
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
        return;
    }
    st.counters["baris"] = daftarDi(w)->model()->rowCount();
    st.counters["tunggu_ms"] = tungguMaks;
    st.counters["heap1_mb"] = heap.pertama;
    st.counters["heap2_mb"] = heap.kedua;
}

// The list's cells (after "No") against the whole read's, every row, and the totals' labels against
// the whole read's totals; throws on a difference.
void periksa(QWidget& w, const QList<QStringList>& harap,
             const QList<std::pair<QLabel*, QString>>& total = {})
{
    // Through the list's model: what the view shows, cell by cell.
    const QAbstractItemView* lv = daftarDi(w);
    const QAbstractItemModel* m = lv ? lv->model() : nullptr;
    if (!m || m->rowCount() != harap.size())
        throw std::runtime_error("jumlah baris daftar berbeda");
    for (int i = 0; i < harap.size(); ++i) {
        if (m->index(i, 0).data().toString() != QString::number(i + 1))
            throw std::runtime_error("nomor baris berbeda");
        for (int c = 0; c < harap[i].size(); ++c)
            if (m->index(i, c + 1).data().toString() != harap[i][c])
                throw std::runtime_error("sel daftar berbeda");
    }
    for (const auto& [label, teks] : total)
        if (label->text() != teks)
            throw std::runtime_error("total daftar berbeda");
}

QList<QStringList> selDari(const db::Rows& rows, QStringList (*sel)(const db::Baris&))
{
    QList<QStringList> hasil;
    for (const db::Baris b : rows)
        hasil << sel(b);
    return hasil;
}

template <class Jendela>
void ukurJendela(benchmark::State& st, void (*siapkan)(Jendela&, int), int kali,
                 const std::function<void(Jendela&)>& cocokkan)
{
    Jendela w;
    siapkan(w, kali);
    ukur(
        st, w, [&w] { muatSampaiTampil(w); }, [&] { cocokkan(w); });
}

void figurBarang(benchmark::State& st, const QString& jenis, int kali)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur bersih(t, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode"), QStringLiteral("LX"));
    tambahBarang(t, kali);
    ukurJendela<AaBarang>(
        st, [](AaBarang&, int) {}, kali,
        [&t](AaBarang& w) {
            periksa(w, selDari(t.k->query(QStringLiteral("SELECT * FROM MASTERBARANG ORDER BY Nama, Kode")),
                               &AaBarang::selBarang));
        });
}

void figurSuplier(benchmark::State& st, const QString& jenis, int kali)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur bersih(t, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode"), QStringLiteral("LX"));
    tambahSuplier(t, 2000 * kali);
    ukurJendela<AaSuplier>(
        st, [](AaSuplier&, int) {}, kali,
        [&t](AaSuplier& w) {
            periksa(w, selDari(t.k->query(QStringLiteral("SELECT * FROM MASTERSUPLIER ORDER BY Kode")),
                               &AaSuplier::selSuplier));
        });
}

void figurPelanggan(benchmark::State& st, const QString& jenis, int kali)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur bersih(t, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode"),
                            QStringLiteral("LX"));
    tambahPelanggan(t, kali);
    ukurJendela<AaPelanggan>(
        st, [](AaPelanggan&, int) {}, kali,
        [&t](AaPelanggan& w) {
            periksa(w, selDari(t.k->query(QStringLiteral("SELECT * FROM MASTERPELANGGAN ORDER BY Kode DESC")),
                               &selPelanggan));
        });
}

template <class Buku> void figurBuku(benchmark::State& st, const QString& jenis, int kali)
{
    constexpr bool kas = std::is_same_v<Buku, FrmKas>;
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const QString tabel = kas ? QStringLiteral("Kas") : QStringLiteral("Biaya");
    const BarisFigur bersih(t, tabel, QStringLiteral("Faktur"), QStringLiteral("LX"));
    if (!kas)
        tambahBiaya(t);
    const TahunSalinan salinan(t, tabel, kali - 1);
    ukurJendela<Buku>(
        st,
        [](Buku& w, int k) {
            aturTanggal(w.TxtTanggal1, w.TxtTanggal2, kHariBench.addDays(-365 - kGeser * (k - 1)),
                        kHariBench.addDays(-1));
        },
        kali,
        [&t](Buku& w) {
            const db::Rows r = daftarBuku(
                *t.k, w.buku(), {w.TxtTanggal1->date(), w.TxtTanggal2->date(), teksSemua(), teksSemua()});
            const QList<QStringList> sel = selDaftarBuku(r, false);
            const TotalBuku total = hitungTotalBuku(sel);
            QList<std::pair<QLabel*, QString>> label{{w.TxtPengeluaran, total.pengeluaran}};
            if (w.TxtPemasukan)
                label << std::pair{w.TxtPemasukan, total.pemasukan} << std::pair{w.TxtSaldo, total.saldo};
            periksa(w, sel, label);
        });
}

void figurOpname(benchmark::State& st, const QString& jenis, int kali)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur bersih(t, QStringLiteral("StokOpname"), QStringLiteral("Id"), QStringLiteral("LX"));
    tambahOpname(t, kali);
    ukurJendela<DjStokOpname>(
        st,
        [](DjStokOpname& w, int k) {
            aturTanggal(w.TxtTanggal1, w.TxtTanggal2, kHariBench.addDays(-365 - kGeser * (k - 1)),
                        kHariBench.addDays(-1));
        },
        kali,
        [&t](DjStokOpname& w) {
            const db::Rows r = DaftarStokOpname(*t.k, w.TxtTanggal1->date(), w.TxtTanggal2->date(),
                                                QStringLiteral("SEMUA"), QStringLiteral("SEMUA"));
            QStringList total;
            for (const db::Baris b : r)
                total << b.teks(QStringLiteral("TotalSelisih"));
            periksa(w, selDari(r, &DjStokOpname::selOpname),
                    {{w.TxtTotalGrandTotal, TotalSelisihDaftar(total)}});
        });
}

void figurPiutang(benchmark::State& st, const QString& jenis, int kali)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const TahunSalinan salinan(t, QStringLiteral("Piutang"), kali - 1);
    ukurJendela<DdPiutang>(
        st,
        [](DdPiutang& w, int k) {
            aturTanggal(w.TxtTanggal1, w.TxtTanggal2, kHariBench.addDays(-360 - kGeser * (k - 1)),
                        kHariBench);
        },
        kali,
        [&t](DdPiutang& w) {
            const db::Rows r = daftarUtang(*t.k, JenisUtang::Piutang, w.TxtTanggal1->date(),
                                           w.TxtTanggal2->date(), QStringLiteral("SEMUA"));
            QList<QStringList> sel;
            for (const BarisUtang& b : barisDaftarUtang(r, JenisUtang::Piutang, sys::HariIni()))
                sel << b.sel;
            const TotalUtang total = hitungTotalUtang(r, JenisUtang::Piutang);
            periksa(w, sel,
                    {{w.TxtTotalAwal, total.awal},
                     {w.TxtTotalDibayar, total.dibayar},
                     {w.TxtTotalSisa, total.sisa}});
        });
}

void daftarFigurDaftar(const std::vector<QString>& jenis)
{
    using Figur = void (*)(benchmark::State&, const QString&, int);
    const std::vector<std::pair<const char*, Figur>> figur{
        {"l_barang", figurBarang},    {"l_suplier", figurSuplier},     {"l_pelanggan", figurPelanggan},
        {"l_kas", figurBuku<FrmKas>}, {"l_biaya", figurBuku<CdBiaya>}, {"l_opname", figurOpname},
        {"l_piutang", figurPiutang}};
    for (const QString& j : jenis)
        for (const auto& [nama, f] : figur)
            for (int kali : {1, 3}) {
                const std::string n =
                    std::string(nama) + "/" + j.toStdString() + "/" + std::to_string(kali) + "x";
                benchmark::RegisterBenchmark(n.c_str(),
                                             [j, f, kali](benchmark::State& st) { f(st, j, kali); })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(3);
            }
}

} // namespace

DAFTAR_BENCH(daftarFigurDaftar);
