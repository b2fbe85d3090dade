// The detailed sales-per-customer report on both engines: a fresh window's empty customer code, the
// filters through the shared builder and cash rule ("SEMUA" never asked for as a code), the
// customer's record, the cells as stored with the short dates, the seven totals, and the amount
// columns the shipped schema lacks: empty cells and totals, their print buttons disabled.
#include "reports/commission/EeLaporanJualPerPelanggan.h"
#include "reports/commission/LaporanJualPerPelanggan.h"

#include "DuniaAnalisis.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

// Writes sales into a fresh test database, opens the report window on them and compares its list,
// labels and buttons after each change of a filter. Opening the window already loads the list, so
// the tables and sales a test needs are set up first; later edits of the filter fields reload it.
// The totals are also checked without a window, by calling BacaJualPerPelanggan directly. One rule
// runs through the tests: an empty total means nothing was there to add, while "0" means that
// values or a real column were there and came to nothing.
class TstEeLaporanJualPerPelanggan : public QObject {
    Q_OBJECT

    static QStringList urut(QStringList l)
    {
        // The filter checks compare which sales are listed, not their order, so the expected lists
        // are written already sorted.
        l.sort();
        return l;
    }

private slots:
    void filter_data() { DatabaseUji::tambahKolomJenis(); }
    // One window is taken through a chain of filter changes, and each step starts from the fields
    // the last one left. Moving or removing a step changes what the following ones should list.
    void filter()
    {
        QFETCH(QString, jenis);
        DuniaAnalisis d(jenis);
        const QDate hari = DuniaLaporan::kHariIni;
        d.pelanggan({{"Kode", "P01"}, {"Nama", " Budi "}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"}});
        d.pelanggan({{"Kode", "P02"}, {"Nama", "Sari"}, {"Alamat", "Jl. Melati"}});
        // A customer whose code equals the "SEMUA" choice. It shows whether the choice is wrongly
        // used as a code: that would list F5 alone.
        d.pelanggan({{"Kode", "SEMUA"}, {"Nama", "Bukan pelanggan"}});
        // Each sale made here is worth 1000, so a GrandTotal tells how many of them were added up.
        auto jual = [&](const char* f, const QDate& tgl, const char* kode, const char* terms) {
            d.header(QString::fromLatin1(f), tgl,
                     {{"PelangganKode", QString::fromLatin1(kode)},
                      {"TunaiKredit", QString::fromLatin1(terms)},
                      {"GrandTotal", "1000"}});
        };
        jual("F1", hari, "", "TUNAI");
        jual("F2", hari, "P01", "1 Minggu");
        jual("F3", hari, "P01", "TUNAI");
        jual("F4", hari, "P02", "Custom");
        jual("F5", hari, "SEMUA", "1 Minggu");
        // Dated the day before: outside the range until the start date is moved back at the end of
        // the test.
        jual("F6", hari.addDays(-1), "", "TUNAI");
        // Later than the end day's midnight: outside the range.
        d.header(QStringLiteral("F7"), QDateTime(hari, QTime(9, 30)), {{"PelangganKode", ""}});
        // Terms that hold no value: listed only under "SEMUA".
        d.header(QStringLiteral("F8"), hari, {{"PelangganKode", "P02"}});
        auto* w = d.bukaLaporan<EeLaporanJualPerPelanggan>(QStringLiteral("EeLaporanJualPerPelanggan"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), hari);
        QCOMPARE(w->TxtTanggal2->date(), hari);
        QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtPelangganKode->currentText(), QString());
        QCOMPARE(w->TxtPelangganKode->itemText(0), QStringLiteral("SEMUA"));
        // The "SEMUA" choice on top and the three customers, one of whom has that same code.
        QCOMPARE(w->TxtPelangganKode->count(), 4);
        // A fresh window: the empty code lists only the sales without a customer.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F1"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER-PELANGGAN"));
        QCOMPARE(w->TxtPelangganKode2->text(), QString());
        QCOMPARE(w->TxtPelangganNama->text(), QString());

        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("SEMUA"));
        // F6 is a day too early and F7 lies past the end day's midnight. F8 has no terms but is
        // listed, since "SEMUA" puts no condition on them.
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 1)), (QStringList{"F1", "F2", "F3", "F4", "F5", "F8"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(w->TxtPelangganKode2->text(), QStringLiteral("SEMUA"));
        // Six sales are listed but only five have a GrandTotal; F8 was written without one and
        // adds nothing.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("5,000"));

        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("KREDIT"));
        // "KREDIT" takes terms other than TUNAI, here "1 Minggu" and "Custom". F8 drops out
        // because its missing terms match neither side.
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 1)), (QStringList{"F2", "F4", "F5"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT PER-PELANGGAN"));
        // The typed code matches despite its blanks and small letters. The block then shows the
        // code as the record has it, "P01", and the name " Budi " trimmed.
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral(" p01 "));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});
        QCOMPARE(w->TxtPelangganKode2->text(), QStringLiteral("P01"));
        QCOMPARE(w->TxtPelangganNama->text(), QStringLiteral("Budi"));
        QCOMPARE(w->TxtPelangganTelpon->text(), QStringLiteral("0812"));
        // The next customer has no telephone: the label empties.
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("P02"));
        QCOMPARE(w->TxtPelangganNama->text(), QStringLiteral("Sari"));
        QCOMPARE(w->TxtPelangganTelpon->text(), QString());
        // P02 has only F4 on credit and F8 without terms, so no cash sale is left. With no rows
        // the totals are empty, not 0.
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("tunai "));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN TUNAI PER-PELANGGAN"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalHPP->text(), QString());

        // Terms typed by hand with "SEMUA": those terms alone, never the code "SEMUA".
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("semua"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("1 Minggu"));
        // F2 belongs to P01 and F5 to the customer coded "SEMUA"; both appear because the code
        // field puts no condition on the query.
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 1)), (QStringList{"F2", "F5"}));
        // Terms outside the three fixed choices have no title of their own, so the header is
        // empty.
        QCOMPARE(w->TxtHeader->text(), QString());
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("P01"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});

        // An unknown code: the block shows the typed text, the list that code's sales (none).
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("zz9 "));
        // Without a record the text is shown as typed, its trailing blank included, unlike the
        // found " p01 ".
        QCOMPARE(w->TxtPelangganKode2->text(), QStringLiteral("zz9 "));
        QCOMPARE(w->TxtPelangganNama->text(), QString());
        QCOMPARE(w->TxtPelangganAlamat->text(), QString());
        QCOMPARE(w->LV1->topLevelItemCount(), 0);

        // A pick from a list reloads and sends the focus to "Keluar"; a date change reloads.
        w->TxtTunaiKredit->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the
        // test emits it itself.
        emit w->TxtTunaiKredit->activated(0);
        // Lets pending events run before the focus is checked.
        DuniaLaporan::proses();
        QCOMPARE(QApplication::focusWidget(), w->CmdKeluar);
        w->TxtPelangganKode->setEditText(QString());
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        w->TxtTanggal1->setDate(hari.addDays(-1));
        // Moving the start back one day brings in F6. F7 stays out, as the end day has not
        // changed.
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 1)), (QStringList{"F1", "F6"}));
    }

    void total_data()
    {
        QTest::addColumn<QVariantList>("hpp");
        QTest::addColumn<QString>("total");
        // 1000.5 + 2000 = 3000.5, shown as 3,001: the sum is rounded, with the half going up.
        QTest::newRow("pecahan") << QVariantList{"1000.5", "2000"} << QStringLiteral("3,001");
        // A sale without HPP adds nothing to the sum.
        QTest::newRow("negatif dan kosong") << QVariantList{"-1500", QVariant()} << QStringLiteral("-1,500");
        QTest::newRow("nol") << QVariantList{"0"} << QStringLiteral("0");
        // Letters count as 0 and do not spoil the rest: "abc" and "7" give 7.
        QTest::newRow("huruf") << QVariantList{"abc", "7"} << QStringLiteral("7");
        // No sales at all give an empty total, while the single "0" above gives "0".
        QTest::newRow("kosong") << QVariantList{} << QString();
    }
    void total()
    {
        QFETCH(QVariantList, hpp);
        QFETCH(QString, total);
        DuniaAnalisis d;
        for (int i = 0; i < hpp.size(); ++i)
            d.header(QStringLiteral("F%1").arg(i), DuniaLaporan::kHariIni,
                     {{"HPP", hpp[i]}, {"PelangganKode", ""}, {"Laba", "1"}});
        // "SEMUA" for both terms and customer leaves the dates as the only condition. The last
        // argument names the columns that may be absent from the table, so the reader can do
        // without them.
        const HasilLaporan h = BacaJualPerPelanggan(
            *d.db.koneksi(), LaporanJualPerPelanggan(), DuniaLaporan::kHariIni, DuniaLaporan::kHariIni,
            {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")}, KolomMungkinTiadaPerPelanggan());
        // The totals follow the order of the list's amount columns: 0 is HPP, 1 PPN, 2 Laba and 5
        // BiayaResep.
        QCOMPARE(h.total.value(0), total);
        // The columns the table lacks have no total at all, not 0; Laba has its own.
        QCOMPARE(h.total.value(1), QString());
        // Each sale has a Laba of 1, so its total equals the number of sales: "2" for two, empty
        // for none.
        QCOMPARE(h.total.value(2), hpp.isEmpty() ? QString() : QString::number(hpp.size()));
        QCOMPARE(h.total.value(5), QString());
    }

    void sel_data() { DatabaseUji::tambahKolomJenis(); }
    void sel()
    {
        QFETCH(QString, jenis);
        DuniaAnalisis d(jenis);
        d.header(QStringLiteral("F1"), QDate(2014, 3, 5),
                 {{"PelangganKode", ""},
                  {"TunaiKredit", "TUNAI"},
                  {"JatuhTempo", QDateTime(QDate(2014, 3, 12), QTime(14, 30, 15))},
                  {"HPP", "1500.50"},
                  {"Laba", "abc"},
                  {"DiskonFaktur", "250"},
                  {"GrandTotal", "15000"},
                  {"Operator", "ani"}});
        auto* w = d.bukaLaporan<EeLaporanJualPerPelanggan>(QStringLiteral("EeLaporanJualPerPelanggan"));
        QVERIFY(w);
        // The window opens on today's range, so both dates must move to the sale's day before it
        // is listed.
        w->TxtTanggal1->setDate(QDate(2014, 3, 5));
        w->TxtTanggal2->setDate(QDate(2014, 3, 5));
        QCOMPARE(w->LV1->columnCount(), 13);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QStringList sel;
        for (int c = 0; c < 13; ++c)
            sel << DuniaLaporan::kolom(w->LV1, c).value(0);
        // Amounts appear as stored, so "1500.50" keeps its last zero and "abc" its letters. A date
        // at midnight shows the day alone, while JatuhTempo also shows its time. Cells 6, 8 and 10
        // belong to the absent columns and are empty.
        QCOMPARE(sel, (QStringList{"1", "F1", "3/5/2014", "TUNAI", "3/12/2014 2:30:15 PM", "1500.50", "",
                                   "abc", "", "250", "", "15000", "ani"}));
        // Only the total is rounded: 1500.50 becomes 1,501 while the cell keeps its decimals.
        QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("1,501"));
        // "abc" is a stored value worth 0, so the total is "0"; the absent PPN column below leaves
        // its total empty.
        QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("0"));
        QCOMPARE(w->TxtTotalDiskonFAKTUR->text(), QStringLiteral("250"));
        QCOMPARE(w->TxtTotalPPN->text(), QString());
        QCOMPARE(w->TxtTotalDiskonITEM->text(), QString());
        QCOMPARE(w->TxtTotalBiayaRESEP->text(), QString());
        QVERIFY(!w->CmdCetakPPN->isEnabled());
        QVERIFY(!w->CmdCetakDiskonItem->isEnabled());
        QVERIFY(!w->CmdCetakBiayaResep->isEnabled());
        QVERIFY(w->CmdCetakHPP->isEnabled());
        QVERIFY(w->CandyButton1->isEnabled());
        QVERIFY(w->CmdCetakzzz->isEnabled());
    }

    // Once the owner adds the columns, the measures are real.
    void kolomDitambah_data() { DatabaseUji::tambahKolomJenis(); }
    void kolomDitambah()
    {
        QFETCH(QString, jenis);
        DuniaAnalisis d(jenis);
        // The columns must exist before the sale is written, since it fills PPN and DiskonItem,
        // and before the window opens and loads.
        for (const QString& k : KolomMungkinTiadaPerPelanggan())
            d.tambahKolom(k);
        d.header(QStringLiteral("F1"), DuniaLaporan::kHariIni,
                 {{"PelangganKode", ""}, {"PPN", "110"}, {"DiskonItem", "5.5"}});
        auto* w = d.bukaLaporan<EeLaporanJualPerPelanggan>(QStringLiteral("EeLaporanJualPerPelanggan"));
        QVERIFY(w);
        // No column counts as absent any more, and the buttons checked below are enabled
        // accordingly.
        QVERIFY(w->kolomTiada().isEmpty());
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 6), QStringList{"110"});
        QCOMPARE(w->TxtTotalPPN->text(), QStringLiteral("110"));
        QCOMPARE(w->TxtTotalDiskonITEM->text(), QStringLiteral("6"));
        // The sale has no BiayaResep value, yet the total is "0" and not empty because the column
        // now exists.
        QCOMPARE(w->TxtTotalBiayaRESEP->text(), QStringLiteral("0"));
        QVERIFY(w->CmdCetakPPN->isEnabled());
        QVERIFY(w->CmdCetakBiayaResep->isEnabled());
    }

    // A read that fails after a good one must not leave the old figures standing under the new
    // filter.
    void gagal()
    {
        DuniaAnalisis d;
        d.header(QStringLiteral("F1"), DuniaLaporan::kHariIni, {{"PelangganKode", ""}, {"HPP", "5"}});
        auto* w = d.bukaLaporan<EeLaporanJualPerPelanggan>(QStringLiteral("EeLaporanJualPerPelanggan"));
        QVERIFY(w);
        // Makes sure a total is on show first; otherwise the empty label at the end would prove
        // nothing.
        QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("5"));
        // Renaming the table makes the next read fail while the connection itself stays open.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("KREDIT"));
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalHPP->text(), QString());
        // The title follows the chosen terms even though the read failed; only the rows and totals
        // are cleared.
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT PER-PELANGGAN"));
    }

    void tata()
    {
        DuniaAnalisis d;
        auto* w = d.bukaLaporan<EeLaporanJualPerPelanggan>(QStringLiteral("EeLaporanJualPerPelanggan"));
        QVERIFY(w);
        // The expected places go with a height of 9000 and a width of 15000: the list is 500
        // narrower than the window, and the button row sits 1000 above the bottom.
        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->size(), QSize(ui::twip(14500), ui::twip(5900)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        QCOMPARE(w->CmdCetak->pos(), QPoint(ui::twip(10080), ui::twip(8000)));
        QCOMPARE(w->FrameCetak->pos(), QPoint(0, ui::twip(8000)));
        QCOMPARE(w->CmdCetakBiayaResep->pos(), QPoint(ui::twip(11040), ui::twip(120)));
        // The button's name does not tell its measure; the caption shows it prints DiskonFaktur.
        QCOMPARE(w->CandyButton1->text(), QStringLiteral("Cetak Diskon Faktur"));
    }
};

QTEST_MAIN(TstEeLaporanJualPerPelanggan)
#include "tst_EeLaporanJualPerPelanggan.moc"
