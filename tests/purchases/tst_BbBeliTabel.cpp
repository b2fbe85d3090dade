// The purchase register: inclusive dates, the operator filter with "Semua" in any case, the search
// across the joints of the searched columns, the total, and the reopening of a cash purchase, a
// "Custom" credit purchase of 45 days and one number stored twice.
#include "support/DuniaBeli.h"

#include "purchases/BbBeliTabel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

// Drives the purchase register over a prepared set of four purchases, opening it from the menu
// button as a user would. Before each test init stores the purchases and finds the window; the
// tests then change dates, operator or search text and read back the listed numbers and the total.
// Three of them go on to reopen a listed purchase and inspect the purchase window it fills. Each
// test starts from fresh data, because cleanup discards the whole world afterwards.
class TstBbBeliTabel : public QObject {
    Q_OBJECT

    std::unique_ptr<DuniaBeli> d;
    BbBeliTabel* t = nullptr;

    // The due date is derived from the date and the days, so 3 May with "45" stores 17 June. The
    // stored supplier name, "Toko Lama", differs from the supplier record's "Toko Sumber", which
    // lets bukaTunai tell which of the two a reopened purchase shows.
    void header(const QString& faktur, const QDate& tanggal, const QString& terms, const QString& hari,
                const QString& grand, const QString& tunai, const QString& op = QStringLiteral("Budi"))
    {
        d->sisip(QStringLiteral("PembelianGlobal"),
                 {{"Faktur", faktur}, {"Tanggal", tanggal}, {"TunaiKredit", terms}, {"nHari", hari},
                  {"JatuhTempo", tanggal.addDays(hari.toInt())}, {"SuplierKode", "S1"}, {"SuplierNama", "Toko Lama"},
                  {"DiskonFakturPersen", "0"}, {"GrandTotal", grand}, {"Tunai", tunai}, {"Operator", op}});
    }
    // The stored name begins with a space, while bukaTunai expects "Barang B2" without it. Price
    // and net price simply repeat the total whatever the quantity is, so a sum over the lines must
    // use Total.
    void detail(const QString& faktur, const QString& kode, const QString& jumlah, const QString& total)
    {
        d->sisip(QStringLiteral("PembelianDetail"),
                 {{"Faktur", faktur}, {"Kode", kode}, {"Nama", QStringLiteral(" Barang ") + kode}, {"Jumlah", jumlah},
                  {"Satuan", "Pcs"}, {"HargaBeli", total}, {"Diskon", "0"}, {"HargaBersih", total}, {"Total", total}});
    }
    // Returns the numbers in displayed order, so comparing the list checks the order of the rows
    // as well as the filter.
    QStringList faktur()
    {
        QStringList f;
        for (int i = 0; i < t->LV1->topLevelItemCount(); ++i)
            f << t->LV1->teks(i, 1);
        return f;
    }
    // Callers read the list right after this without d->proses(), so the register has to refilter
    // within the date change itself.
    void tanggal(const QDate& a, const QDate& b)
    {
        t->TxtTanggal1->setDate(a);
        t->TxtTanggal2->setDate(b);
    }

private slots:
    void init()
    {
        d = std::make_unique<DuniaBeli>();
        d->suplier({{"Kode", "S1"}, {"Nama", "Toko Sumber"}, {"Alamat", "Jl. Pasar 2"}, {"Telpon", "555"}});
        header("F-0430", QDate(2024, 4, 30), "TUNAI", "0", "100", "100");
        // The stored grand total of 1000 does not match the lines below, which add up to 500.
        // F-0503 differs in the same way, 2500.5 against 500.1, so a test can see which figure a
        // window uses.
        header("F-0501", QDate(2024, 5, 1), "TUNAI", "0", "1000", "1500");
        header("F-0503", QDate(2024, 5, 3), "Custom", "45", "2500.5", "0", "Ani");
        header("F-0504", QDate(2024, 5, 4), "TUNAI", "0", "abc", "0");
        detail("F-0501", "B1", "2", "500");
        detail("F-0501", "B2", "1.5", "0");
        detail("F-0503", "B1", "5", "500.1");
        d->masuk();
        BbBeli0* m = d->bukaMenuBeli();
        QVERIFY(m);
        m->CmdBeliTabel->click();
        d->proses();
        t = ui::jendela<BbBeliTabel>(QStringLiteral("BbBeliTabel"));
        QVERIFY(t);
        QCOMPARE(t->TxtOperator->currentText(), QStringLiteral("Semua"));
        m->CmdBeliTabel->click();
        d->proses();
        QCOMPARE(ui::jendela<BbBeliTabel>(QStringLiteral("BbBeliTabel")), t);  // never opened twice
    }
    void cleanup()
    {
        // The pointer belongs to the window of this world and must not outlive it.
        t = nullptr;
        d.reset();
    }

    void tanggalDanOperator()
    {
        // Both end dates count: 1 May and 3 May are listed, 30 April and 4 May are not. The total
        // is 1000 + 2500.5 = 3500.5, shown as 3,501, so the half goes up here.
        tanggal(QDate(2024, 5, 1), QDate(2024, 5, 3));
        QCOMPARE(faktur(), QStringList({"F-0501", "F-0503"}));
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("3,501"));
        QCOMPARE(t->LV1->teks(0, 2), QStringLiteral("5/1/2024"));
        QCOMPARE(t->LV1->teks(1, 8), QStringLiteral("2500.5"));
        t->TxtOperator->setEditText(QStringLiteral(" sEMUA "));
        QCOMPARE(faktur().size(), 2);
        // Part of a name finds nothing: "an" occurs in "Ani" but the whole name has to match,
        // though in any case, as "ani" shows next.
        t->TxtOperator->setEditText(QStringLiteral("an"));
        QCOMPARE(faktur(), QStringList());
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("0"));
        t->TxtOperator->setEditText(QStringLiteral("ani"));
        QCOMPARE(faktur(), QStringList({"F-0503"}));
        t->TxtOperator->setEditText(QStringLiteral("Semua"));
        tanggal(QDate(2024, 5, 4), QDate(2024, 5, 4));
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("0"));  // "abc" counts 0
        // A range whose start lies after its end is not swapped; it lists nothing.
        tanggal(QDate(2024, 5, 5), QDate(2024, 5, 1));
        QCOMPARE(faktur(), QStringList());
    }

    void cari()
    {
        t->TxtCari->setText(QStringLiteral("0503cus"));  // the end of the number and the start of the terms
        t->LakukanPencarian();
        QCOMPARE(faktur(), QStringList({"F-0503"}));
        t->TxtCari->clear();
        t->LakukanPencarian();
        QCOMPARE(faktur().size(), 4);
    }

    void bukaTunai()
    {
        // Narrowing the range to one day leaves F-0501 as the single row, so the test needs no
        // selection before opening it.
        tanggal(QDate(2024, 5, 1), QDate(2024, 5, 1));
        t->CmdLihat_Click();
        d->proses();
        auto* b = ui::jendela<BbBeli>(QStringLiteral("BbBeli"));
        QVERIFY(b);
        QVERIFY(ui::termuat(QStringLiteral("BbBeliBack")));
        QCOMPARE(b->LV1->topLevelItemCount(), 2);
        QCOMPARE(b->LV1->topLevelItem(1)->text(2), QStringLiteral("Barang B2"));
        QCOMPARE(b->LV1->topLevelItem(1)->text(3), QStringLiteral("1.5"));
        QCOMPARE(b->windowTitle(), QStringLiteral("Pembelian TUNAI"));
        QCOMPARE(b->TxtSuplierNama->text(), QStringLiteral("Toko Lama"));  // the stored name
        QCOMPARE(b->TxtSuplierAlamat->text(), QStringLiteral("Jl. Pasar 2"));
        QCOMPARE(b->TxtTunai->text(), QStringLiteral("1500"));
        // 1500 - (500 + 0) = 1000; the stored grand total of 1000 would have given 500.
        QCOMPARE(b->TxtKembali->text(), QStringLiteral("1000"));  // cash less the grand total the lines give
        QVERIFY(!b->CmdSimpan->isEnabled());
        QVERIFY(!b->TxtTunai->isEnabled());
        // Called directly, so the large display is refreshed without waiting for the timer.
        b->Timer1_Timer();
        QCOMPARE(b->LblTampilKet->text(), QStringLiteral("   Kembali"));
        QVERIFY(!b->LblTersimpan->isHidden());
        // F8 on a reopened purchase must not store it again, so the count stays at the four from
        // init. F5 then starts an empty purchase that can be saved.
        QTest::keyClick(b, Qt::Key_F8);
        QCOMPARE(d->baca(QStringLiteral("SELECT COUNT(*) FROM PembelianGlobal"))[0].nilai(0).toInt(), 4);
        QTest::keyClick(b, Qt::Key_F5);
        QVERIFY(b->CmdSimpan->isEnabled());
        QCOMPARE(b->LV1->topLevelItemCount(), 0);
    }

    void bukaCustom45()
    {
        tanggal(QDate(2024, 5, 3), QDate(2024, 5, 3));
        t->LIHAT();
        auto* b = ui::jendela<BbBeli>(QStringLiteral("BbBeli"));
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), QStringLiteral("Pembelian KREDIT"));
        QCOMPARE(b->TxtHari->text(), QStringLiteral("45"));
        // 3 May plus 28 days is 31 May, and the remaining 17 of the 45 days lead to 17 June.
        QCOMPARE(b->TxtJatuhTempo->text(), QStringLiteral("17-June-2024"));
        QVERIFY(b->TxtTunai->isHidden());
        QCOMPARE(b->TxtGrandTotal->text(), QStringLiteral("500.1"));
    }

    void nomorKembar()
    {
        // Lines are gathered by number alone, so opening the 1 May purchase shows its two lines
        // and the one added here, while date and terms come from the 1 May header.
        header("F-0501", QDate(2024, 5, 2), "1 Minggu", "7", "99", "0");
        detail("F-0501", "B3", "1", "99");
        tanggal(QDate(2024, 5, 1), QDate(2024, 5, 1));
        t->LIHAT();
        auto* b = ui::jendela<BbBeli>(QStringLiteral("BbBeli"));
        QVERIFY(b);
        QCOMPARE(b->LV1->topLevelItemCount(), 3);
        QCOMPARE(b->TxtTanggal->date(), QDate(2024, 5, 1));
        QCOMPARE(b->windowTitle(), QStringLiteral("Pembelian TUNAI"));
    }
};

QTEST_MAIN(TstBbBeliTabel)
#include "tst_BbBeliTabel.moc"
