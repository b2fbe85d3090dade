// The list windows whose rows are made when shown (items, suppliers, customers, the cash and expense
// books, the stock counts, the open payables and receivables), on both engines: every cell of every
// row, the row ids, the colours and the totals equal what the whole read of the same rows gives
// through the same cell routines.
#include "DuniaUtang.h"

#include "cashbook/BukuKas.h"
#include "cashbook/JendelaBuku.h"
#include "debts/DaftarUtang.h"
#include "masterdata/AaBarang.h"
#include "masterdata/AaPelanggan.h"
#include "masterdata/AaSuplier.h"
#include "platform/convert/Konversi.h"
#include "platform/db/BacaanJendela.h"
#include "stockopname/DjStokOpname.h"
#include "stockopname/PostingStokOpname.h"

#include <QDateEdit>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using namespace wp;

namespace {

constexpr int kBaris = 300; // more than one batch of streamed rows between two looks at the clock

// A value that is sometimes NULL, sometimes blank-padded or a grouped number, as stored data can be.
QVariant ragam(int i, const QString& teks)
{
    // The remainder picks the stored form: i = 7 gives NULL, i = 8 the text with two blanks before
    // and one after, i = 9 the text 1,500 whatever teks is, and 10 to 13 teks as it stands.
    // Callers add an offset of their own to i, so within one row the NULLs fall on some columns
    // and not on others.
    switch (i % 7) {
    case 0:
        return QVariant();
    case 1:
        return QStringLiteral("  ") + teks + QStringLiteral(" ");
    case 2:
        return QStringLiteral("1,500");
    default:
        return teks;
    }
}

// Fills the item, supplier, customer, cash, expense, stock count, payable and receivable tables
// with kBaris rows each. The values depend on i and the dates count from DuniaUtang::hari(), so
// both engines get the same data and a failing row can be worked out from its index.
void isiDunia(DuniaUtang& d)
{
    const QDate hari = DuniaUtang::hari();
    for (int i = 0; i < kBaris; ++i) {
        const QString n = QString::number(i);
        // The 300 rows share 50 names, six rows to a name, so ORDER BY Nama leaves ties that Kode
        // has to settle. The code is padded to four digits so that its text order is also its
        // number order. Expired takes turns between NULL, a day i days ahead and the year 9999.
        d.barang({{"Kode", QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'))},
                  {"Nama", QStringLiteral("Barang %1").arg(i % 50)},
                  {"Kategori", ragam(i, QStringLiteral("UMUM"))},
                  {"Satuan", QStringLiteral("PCS")},
                  {"HargaBeli", ragam(i + 3, QString::number(1000 + i) + QStringLiteral(".5"))},
                  {"HargaJual", QString::number(1250 + i)},
                  {"HargaJual2", ragam(i + 1, n)},
                  {"Qty", QStringLiteral("12")},
                  {"Jumlah", ragam(i + 4, QString::number(i - 20))},
                  {"StokMin", ragam(i + 5, QStringLiteral("2.50"))},
                  {"Expired", i % 3 == 0   ? QVariant()
                              : i % 3 == 1 ? QVariant(QDateTime(hari.addDays(i), QTime(0, 0)))
                                           : QVariant(QDateTime(QDate(9999, 12, 31), QTime(0, 0)))},
                  {"Lokasi", ragam(i + 6, QStringLiteral("RAK 1"))},
                  {"DiskonPersen", ragam(i, QStringLiteral("10"))}});
        d.suplier({{"Kode", QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'))},
                   {"Nama", ragam(i + 3, QStringLiteral("Suplier ") + n)},
                   {"Alamat", ragam(i, QStringLiteral("Jl. ") + n)},
                   {"Email", ragam(i + 1, QStringLiteral("a@b.id"))},
                   {"Keterangan", ragam(i + 2, QStringLiteral("catatan"))}});
        d.pelanggan({{"Kode", QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'))},
                     {"Nama", QStringLiteral("Pelanggan ") + n},
                     {"RatingTransaksi", ragam(i, n)},
                     {"RatingAkumulasi", ragam(i + 2, QString::number(i * 1000.25))},
                     {"Level", i % 4 == 0 ? QStringLiteral("GROSIR") : QStringLiteral("ECER")}});
        // The rows fall on today and the 29 days before it, ten rows to a day, at the full hour i
        // % 24. Row 31 is one day old and stamped 07:00. A period that starts 40 days back
        // therefore begins before the oldest row.
        const QDateTime tanggal(hari.addDays(-(i % 30)), QTime(i % 24, 0));
        for (const char* tabel : {"Kas", "Biaya"})
            d.sisip(
                QLatin1String(tabel),
                {{"Faktur", QStringLiteral("K%1").arg(i)},
                 {"Tanggal", tanggal},
                 {"Kategori", ragam(i + 3, QStringLiteral("Listrik"))},
                 {"Pemasukan", i % 2 ? ragam(i, QString::number(i * 100)) : QVariant(QStringLiteral("0"))},
                 {"Pengeluaran", ragam(i + 1, QString::number(i * 7) + QStringLiteral(".25"))},
                 {"Keterangan", ragam(i + 2, QStringLiteral("baris ") + n)},
                 {"Operator", QStringLiteral("Ani")},
                 {"PemasukanPengeluaran",
                  i % 2 ? QStringLiteral("Pemasukan") : QStringLiteral("pengeluaran")}});
        d.sisip(QStringLiteral("StokOpname"),
                {{"Id", QStringLiteral("O%1").arg(i, 4, 10, QLatin1Char('0'))},
                 {"Kode", QStringLiteral("B%1").arg(i)},
                 {"Nama", ragam(i, QStringLiteral("Barang"))},
                 {"HargaBeli", ragam(i + 2, QStringLiteral("1000"))},
                 {"Selisih", QString::number(-(i % 5))},
                 {"TotalSelisih", ragam(i + 3, QString::number(-(i % 5) * 1000.5))},
                 {"Alasan", QStringLiteral("Rusak")},
                 {"Tanggal", tanggal},
                 {"Operator", QStringLiteral("Ani")}});
        // i stays below 300, so the items are 0 to 299 days old and lie inside the 360 days the
        // cases ask for. The last argument is the due day counted from today: i % 5 - 2 runs from
        // -2 to 2, which gives both red and black rows. toString turns a NULL amount into an empty
        // text.
        d.hutang(QStringLiteral("H%1").arg(i), -(i % 300), QStringLiteral("SUP%1").arg(i % 3),
                 ragam(i + 3, QString::number(i * 10.5)).toString(), i % 5 - 2);
        d.piutang(QStringLiteral("R%1").arg(i), -(i % 300), QStringLiteral("PLG%1").arg(i % 3),
                  QString::number(i * 100 + 0.5), i % 5 - 2);
    }
}

// Every cell of every row of a list (column 0 included).
QList<QStringList> selDaftar(QAbstractItemView* lv)
{
    return uji::semuaSel(lv);
}

// The whole read's rows as the list numbers them.
QList<QStringList> bernomor(const QList<QStringList>& sel)
{
    QList<QStringList> hasil;
    // The cell routines leave out the number column that the list shows first. Numbers start at 1,
    // so the row at index 0 gets the text 1 in front.
    for (int i = 0; i < sel.size(); ++i)
        hasil << (QStringList{QString::number(i + 1)} + sel[i]);
    return hasil;
}

QString label(QWidget* w, const char* nama)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(nama));
    return l ? l->text() : QStringLiteral("<tidak ada>");
}

// Sets the period from mundur days ago up to today. W must have both date boxes as members. They
// are set one after the other, so a window that reloads on a date change can see the new start
// with the old end in between.
template <class W> void tanggal(W& w, int mundur)
{
    w.TxtTanggal1->setDate(DuniaUtang::hari().addDays(-mundur));
    w.TxtTanggal2->setDate(DuniaUtang::hari());
}

// One window of the comparison: how to open it filled, what its cells must be, and what else to
// check. selSamaDenganBacaanUtuh calls the three functions in that order.
struct Kasus {
    const char* nama;
    std::function<std::unique_ptr<QWidget>()> buka;
    // The whole read's cells (numbered), and the extra checks of the window against it.
    std::function<QList<QStringList>(db::Koneksi&, QWidget&)> harap;
    // May stay empty, and is then skipped. It is called after the cells have matched, so it can
    // index the list's rows by the rows of its own read.
    std::function<void(db::Koneksi&, QWidget&, QAbstractItemView*)> periksa = {};
};

// atur runs before IsiLV1 so that the fill already uses the period it sets. The window is handed
// back as a plain QWidget, which lets one list of cases hold windows of different classes.
template <class W> std::unique_ptr<QWidget> jendela(const std::function<void(W&)>& atur = {})
{
    auto w = std::make_unique<W>();
    if (atur)
        atur(*w);
    w->IsiLV1();
    return w;
}

QList<QStringList> selDari(const db::Rows& rows, const std::function<QStringList(const db::Baris&)>& sel)
{
    QList<QStringList> hasil;
    for (const db::Baris b : rows)
        hasil << sel(b);
    return bernomor(hasil);
}

QList<Kasus> semuaKasus()
{
    // awal, dibayar and sisa are the object names of the three total labels. The inner lambdas
    // capture j and these pointers by value because they are called after this one has returned.
    const auto utang = [](JenisUtang j, const char* awal, const char* dibayar, const char* sisa) {
        return Kasus{
            j == JenisUtang::Hutang ? "hutang" : "piutang",
            [j] {
                if (j == JenisUtang::Hutang)
                    return jendela<DdHutang>([](DdHutang& w) { tanggal(w, 360); });
                return jendela<DdPiutang>([](DdPiutang& w) { tanggal(w, 360); });
            },
            [j](db::Koneksi& k, QWidget&) {
                QList<QStringList> sel;
                for (const BarisUtang& b : barisDaftarUtang(
                         daftarUtang(k, j, DuniaUtang::hari().addDays(-360), DuniaUtang::hari(), "SEMUA"), j,
                         DuniaUtang::hari()))
                    sel << b.sel;
                return bernomor(sel);
            },
            [j, awal, dibayar, sisa](db::Koneksi& k, QWidget& w, QAbstractItemView* lv) {
                const db::Rows rows =
                    daftarUtang(k, j, DuniaUtang::hari().addDays(-360), DuniaUtang::hari(), "SEMUA");
                const QList<BarisUtang> b = barisDaftarUtang(rows, j, DuniaUtang::hari());
                for (int i = 0; i < b.size(); ++i) {
                    // The list keeps the stored row id under UserRole in column 0; a wrong id here
                    // would mean that a picked row stands for another record.
                    QCOMPARE(uji::data(lv, i, 0, Qt::UserRole), b[i].idBaris);
                    for (int c = 0; c < uji::jumlahKolom(lv); ++c)
                        QCOMPARE(uji::warna(lv, i, c), QColor(b[i].merah ? Qt::red : Qt::black));
                }
                // The expected totals are worked out from the rows as read, unlike those of the
                // cash and expense books, which are taken from the formatted cells.
                const TotalUtang t = hitungTotalUtang(rows, j);
                QCOMPARE(label(&w, awal), t.awal);
                QCOMPARE(label(&w, dibayar), t.dibayar);
                QCOMPARE(label(&w, sisa), t.sisa);
            }};
    };
    // The two books share the reading functions and differ by the Buku value. The bounds and the
    // two SEMUA filters must equal what the opened window uses, or the lists would differ for that
    // reason alone.
    const auto buku = [](Buku bk) {
        return Kasus{bk == Buku::Kas ? "kas" : "biaya",
                     [bk] {
                         if (bk == Buku::Kas)
                             return jendela<FrmKas>([](FrmKas& w) { tanggal(w, 40); });
                         return jendela<CdBiaya>([](CdBiaya& w) { tanggal(w, 40); });
                     },
                     [bk](db::Koneksi& k, QWidget&) {
                         return bernomor(selDaftarBuku(daftarBuku(k, bk,
                                                                  {DuniaUtang::hari().addDays(-40),
                                                                   DuniaUtang::hari(), "SEMUA", "SEMUA"}),
                                                       false));
                     },
                     [bk](db::Koneksi& k, QWidget& w, QAbstractItemView* lv) {
                         const db::Rows rows = daftarBuku(
                             k, bk, {DuniaUtang::hari().addDays(-40), DuniaUtang::hari(), "SEMUA", "SEMUA"});
                         const int id = rows.indexKolom(QStringLiteral("IdBaris"));
                         for (int i = 0; i < rows.size(); ++i)
                             QCOMPARE(uji::data(lv, i, 0, Qt::UserRole), rows.mentah(i).at(id));
                         const TotalBuku t = hitungTotalBuku(selDaftarBuku(rows, false));
                         QCOMPARE(label(&w, "TxtPengeluaran"), t.pengeluaran);
                         // Only the cash book is checked for income and balance; the expense
                         // window is compared on its expense total.
                         if (bk == Buku::Kas) {
                             QCOMPARE(label(&w, "TxtPemasukan"), t.pemasukan);
                             QCOMPARE(label(&w, "TxtSaldo"), t.saldo);
                         }
                     }};
    };
    return {
        {"barang", [] { return jendela<AaBarang>(); },
         [](db::Koneksi& k, QWidget&) {
             return selDari(k.query(QStringLiteral("SELECT * FROM MASTERBARANG ORDER BY Nama, Kode")),
                            &AaBarang::selBarang);
         }},
        {"suplier", [] { return jendela<AaSuplier>(); },
         [](db::Koneksi& k, QWidget&) {
             return selDari(k.query(QStringLiteral("SELECT * FROM MASTERSUPLIER ORDER BY Kode")),
                            &AaSuplier::selSuplier);
         }},
        {"pelanggan", [] { return jendela<AaPelanggan>(); },
         [](db::Koneksi& k, QWidget&) {
             return selDari(k.query(QStringLiteral("SELECT * FROM MASTERPELANGGAN ORDER BY Kode DESC")),
                            &selPelanggan);
         },
         [](db::Koneksi& k, QWidget&, QAbstractItemView* lv) {
             const db::Rows rows =
                 k.query(QStringLiteral("SELECT * FROM MASTERPELANGGAN ORDER BY Kode DESC"));
             for (int i = 0; i < rows.size(); ++i) {
                 // Customer P0296 is GROSIR and expected blue, P0297 is ECER and expected black,
                 // in each column of the row.
                 const QColor warna = rows.at(i).teks(QStringLiteral("Level")) == QLatin1String("GROSIR")
                                          ? QColor(0, 0, 255)
                                          : QColor(0, 0, 0);
                 for (int c = 0; c < uji::jumlahKolom(lv); ++c)
                     QCOMPARE(uji::warna(lv, i, c), warna);
             }
         }},
        buku(Buku::Kas),
        buku(Buku::Biaya),
        {"opname", [] { return jendela<DjStokOpname>([](DjStokOpname& w) { tanggal(w, 40); }); },
         [](db::Koneksi& k, QWidget&) {
             return selDari(
                 DaftarStokOpname(k, DuniaUtang::hari().addDays(-40), DuniaUtang::hari(), "SEMUA", "SEMUA"),
                 &DjStokOpname::selOpname);
         },
         [](db::Koneksi& k, QWidget& w, QAbstractItemView*) {
             QStringList total;
             for (const db::Baris b :
                  DaftarStokOpname(k, DuniaUtang::hari().addDays(-40), DuniaUtang::hari(), "SEMUA", "SEMUA"))
                 total << b.teks(QStringLiteral("TotalSelisih"));
             QCOMPARE(label(&w, "TxtTotalGrandTotal"), TotalSelisihDaftar(total));
         }},
        utang(JenisUtang::Hutang, "TxtTotalHutangAwal", "TxtTotalHutangDibayar", "TxtTotalHutang"),
        utang(JenisUtang::Piutang, "TxtTotalPiutangAwal", "TxtTotalPiutangDibayar", "TxtTotalPiutang"),
    };
}

} // namespace

class TstDaftarMalas : public QObject {
    Q_OBJECT

private slots:
    void selSamaDenganBacaanUtuh_data() { DatabaseUji::tambahKolomJenis(); }
    void selSamaDenganBacaanUtuh()
    {
        QFETCH(QString, jenis);
        DuniaUtang d(jenis);
        isiDunia(d);
        db::Koneksi& k = *d.db.koneksi();
        for (const Kasus& kasus : semuaKasus()) {
            const std::unique_ptr<QWidget> w = kasus.buka();
            QAbstractItemView* lv = w->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
            QVERIFY2(lv, kasus.nama);
            const QList<QStringList> harap = kasus.harap(k, *w);
            // Guards against a comparison of two empty lists, which would pass without testing
            // anything.
            QVERIFY2(harap.size() > 10, kasus.nama);
            const QList<QStringList> ada = selDaftar(lv);
            QCOMPARE(ada.size(), harap.size());
            for (int i = 0; i < harap.size(); ++i)
                QVERIFY2(ada[i] == harap[i], qPrintable(QStringLiteral("%1 baris %2: %3 / %4")
                                                            .arg(QLatin1String(kasus.nama))
                                                            .arg(i)
                                                            .arg(ada[i].join(QLatin1Char('|')),
                                                                 harap[i].join(QLatin1Char('|')))));
            QCOMPARE(uji::terpilih(lv), 0);
            if (kasus.periksa)
                kasus.periksa(k, *w, lv);
            // A QCOMPARE that fails inside periksa returns from that lambda only, so the failure
            // is looked up here and reported with the window's name before the next case starts.
            if (QTest::currentTestFailed())
                QFAIL(kasus.nama);
        }
        QCOMPARE(d.pesan.teks(), QStringList());
    }

    // A reload lists its own read's rows: the same range again, a shorter, a longer, an empty one, and
    // a reload let go by the next before it ended each list every row of their own read, with its row
    // ids, the first row selected and the totals.
    void muatUlangBerturutSamaDenganBacaanUtuh_data() { DatabaseUji::tambahKolomJenis(); }
    void muatUlangBerturutSamaDenganBacaanUtuh()
    {
        QFETCH(QString, jenis);
        DuniaUtang d(jenis);
        isiDunia(d);
        db::Koneksi& k = *d.db.koneksi();
        // The same window stays through all the reloads, so rows, ids or a selection left over
        // from an earlier list would show up in periksa.
        FrmKas w;
        auto* lv = w.findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        QVERIFY(lv);
        // Compares the window with a whole read of the same period made now. It must be called
        // after tungguDaftar, when the list's own read has ended.
        const auto periksa = [&](const QDate& mulai, const QDate& akhir) {
            const db::Rows rows = daftarBuku(k, Buku::Kas, {mulai, akhir, "SEMUA", "SEMUA"});
            const QList<QStringList> sel = selDaftarBuku(rows, false);
            QCOMPARE(selDaftar(lv), bernomor(sel));
            const int id = rows.indexKolom(QStringLiteral("IdBaris"));
            for (int i = 0; i < rows.size(); ++i)
                QCOMPARE(uji::data(lv, i, 0, Qt::UserRole), rows.mentah(i).at(id));
            // Every reload starts again at its first row, whichever row was picked before it, and
            // edit and delete act on the id of the row picked in this list.
            QCOMPARE(uji::terpilih(lv), rows.empty() ? -1 : 0);
            QCOMPARE(w.idTerpilih().value_or(QVariant()), rows.empty() ? QVariant() : rows.mentah(0).at(id));
            if (rows.size() > 1) {
                // Picks the last row but one, index 298 of 300, so the id is checked far from the
                // start. It also leaves the selection away from row 0 for the next reload to
                // reset.
                const int r = int(rows.size()) - 2;
                uji::pilih(lv, r);
                QCOMPARE(w.idTerpilih().value_or(QVariant()), rows.mentah(r).at(id));
            }
            const TotalBuku t = hitungTotalBuku(sel);
            QCOMPARE(label(&w, "TxtPemasukan"), t.pemasukan);
            QCOMPARE(label(&w, "TxtPengeluaran"), t.pengeluaran);
            QCOMPARE(label(&w, "TxtSaldo"), t.saldo);
        };
        const QDate hari = DuniaUtang::hari();
        // In turn: a first fill, the same range again, a shorter one, a longer one and a shorter
        // one. Going from many rows to few and back would show rows kept from the previous list.
        for (const int mundur : {40, 40, 3, 40, 10}) {
            // The same range again changes no date: the reload is asked for as a save asks for it.
            const bool sama = w.TxtTanggal1->date() == hari.addDays(-mundur);
            tanggal(w, mundur);
            if (sama)
                w.IsiLV1();
            // The read may still be running when the date change returns, so the rows, ids and
            // totals are compared after this wait.
            w.tungguDaftar();
            periksa(hari.addDays(-mundur), hari);
            QVERIFY(uji::jumlahBaris(lv) > 10 || mundur < 10);
        }
        // No fixture row is dated after today, so a period from 5 to 6 days ahead is empty.
        // Between the two calls the start already lies after the end.
        w.TxtTanggal1->setDate(hari.addDays(5));
        w.TxtTanggal2->setDate(hari.addDays(6));
        w.tungguDaftar();
        QCOMPARE(uji::jumlahBaris(lv), 0);
        tanggal(w, 40);
        w.tungguDaftar();
        periksa(hari.addDays(-40), hari);
        // Two changes before the first read ended: only the second's list is shown.
        const int tunggu = db::BacaanJendela::tungguMs();
        // With a wait of 0 the setDate calls below are meant to return before their read has
        // ended, so that the second one meets the first still open. The setting belongs to the
        // class and not to w, so the old value is kept and put back.
        db::BacaanJendela::aturTungguMs(0);
        w.TxtTanggal1->setDate(hari.addDays(-2));
        w.TxtTanggal1->setDate(hari.addDays(-20));
        db::BacaanJendela::aturTungguMs(tunggu);
        w.tungguDaftar();
        periksa(hari.addDays(-20), hari);
        QCOMPARE(d.pesan.teks(), QStringList());
    }
};

QTEST_MAIN(TstDaftarMalas)
#include "tst_DaftarMalas.moc"
