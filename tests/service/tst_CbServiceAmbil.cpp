// The pick-up window: an order by its number or through its customer, the settlement saved once,
// the refusals, the open-order picker and the pick-up receipt.
#include "service/CbServiceAmbil.h"
#include "service/CbServiceAmbilFaktur.h"

#include "DuniaService.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {
// The three trailing blanks belong to the message. The tests compare whole texts, so trimming them
// here or in the window alone breaks the match.
const QString kBerhasil = QStringLiteral("Transaksi Penerimaan Service Berhasil Disimpan   ");
}

// Each test builds its own DuniaService over a database taken from the shared member, stores
// orders, opens the pick-up window and works it through its fields and buttons. Results are then
// read from two sides: the messages collected in d.pesan and the rows fetched by SQL. The expected
// row counts hold only when a test finds no rows left by an earlier one.
class TstCbServiceAmbil : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    // Qt Test runs this once after the last test, so the databases stay available between tests
    // and are let go together.
    void cleanupTestCase() { bersama.lepas(); }

    // Qt Test calls this before the test of the same name and runs that test once for each row.
    // The rows supply the "jenis" value that picks the database.
    void ambilDenganNomor_data() { DatabaseUji::tambahKolomJenis(); }
    void ambilDenganNomor()
    {
        QFETCH(QString, jenis);
        DuniaService d(bersama.untuk(jenis));
        // The customer code is stored with a leading blank on purpose: the window has to show it
        // unchanged, not trimmed.
        d.order(QStringLiteral("SVS0000012"), QDate(2024, 3, 1), QStringLiteral(" PLG0000007"),
                QStringLiteral("belum"));
        CbServiceAmbil* a = d.bukaAmbil();
        QVERIFY(a);
        d.ketik(a->TxtFaktur, QStringLiteral("SVS0000012"));
        QCOMPARE(a->TxtPelangganKode->text(), QStringLiteral(" PLG0000007"));
        QCOMPARE(a->TxtPelangganNama->text(), QStringLiteral("Pelanggan Satu"));
        QCOMPARE(a->TxtDeskripsi->toPlainText(), QStringLiteral("Laptop mati total"));
        QCOMPARE(a->TxtBiaya->text(), QStringLiteral("150000"));
        QCOMPARE(a->TxtUangMuka->text(), QStringLiteral("50000"));
        // With a cost already on the order, the cursor goes straight to the settlement. An order
        // with cost 0 stops at the cost instead.
        QCOMPARE(a->focusWidget(), a->TxtPelunasan);

        // This is exactly what is left to pay: 150000 cost less 50000 down payment.
        d.ketik(a->TxtPelunasan, QStringLiteral("100000"));
        a->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kBerhasil});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        // A saved settlement locks the button, so a second click cannot post it again.
        QVERIFY(!a->CmdSimpan->isEnabled());
        QCOMPARE(a->focusWidget(), a->CmdCetak);
        const db::Rows s = d.baca(QStringLiteral("SELECT * FROM Service"));
        QCOMPARE(s[0].teks("Pelunasan"), QStringLiteral("100000"));
        QCOMPARE(s[0].teks("StatusAmbil"), QStringLiteral("sudah"));
        QCOMPARE(s[0].teks("Biaya"), QStringLiteral("150000"));
        const db::Rows kas = d.baca(QStringLiteral("SELECT Faktur, Pemasukan FROM Kas"));
        QCOMPARE(kas.size(), 1);
        // The cash row carries the order number with "-PLS" added, and its amount is the 100000
        // paid now, not the full cost of 150000.
        QCOMPARE(kas[0].teks("Faktur"), QStringLiteral("SVS0000012-PLS"));
        QCOMPARE(kas[0].teks("Pemasukan"), QStringLiteral("100000"));

        // Brought up again, the order picked up cannot be settled a second time.
        d.pesan.bersihkan();
        // This also enables the save button again. Without it the click below would do nothing,
        // because Qt ignores click() on a disabled button, and the refusal would go untested.
        a->CmdBaru->click();
        d.ketik(a->TxtFaktur, QStringLiteral("SVS0000012"));
        d.ketik(a->TxtPelunasan, QStringLiteral("5000"));
        a->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(),
                 QStringList{QStringLiteral(
                     "Service SVS0000012 sudah diambil, pelunasannya tidak bisa disimpan lagi")});
        QVERIFY(a->CmdSimpan->isEnabled());
        // Still one cash row, and the settlement is still 100000: the refused 5000 reached neither
        // table.
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Kas")).size(), 1);
        QCOMPARE(d.baca(QStringLiteral("SELECT Pelunasan FROM Service"))[0].teks("Pelunasan"),
                 QStringLiteral("100000"));
    }

    void tanpaPelunasanDanBiayaNol()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        // The last two arguments are the cost and the down payment, both 0 here in place of the
        // helper's defaults.
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 1), QStringLiteral("P1"),
                QStringLiteral("belum"), QStringLiteral("0"), QStringLiteral("0"));
        CbServiceAmbil* a = d.bukaAmbil();
        QVERIFY(a);
        d.ketik(a->TxtFaktur, QStringLiteral("SVS0000001"));
        // A cost of 0 asks for the cost first.
        QCOMPARE(a->focusWidget(), a->TxtBiaya);
        d.ketik(a->TxtBiaya, QStringLiteral("75000"));
        a->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kBerhasil});
        const db::Rows s = d.baca(QStringLiteral("SELECT * FROM Service"));
        QCOMPARE(s[0].teks("StatusAmbil"), QStringLiteral("sudah"));
        // The settlement was never typed. A blank one does not stop the pick-up: it is stored as
        // 0, and no cash row is written for it.
        QCOMPARE(s[0].teks("Pelunasan"), QStringLiteral("0"));
        QCOMPARE(s[0].teks("Biaya"), QStringLiteral("0")); // the typed cost is printed, not stored
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Kas")).size(), 0);

        a->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 1);
        const QStringList b = d.rekam->terakhir().baris(0);
        QCOMPARE(b.first(), QStringLiteral("1:-----------------NOTA AMBIL SERVICE----------------"));
        // The typed 75000 comes out as "75,000,-". A receipt built from the stored row would show
        // 0 here, so this line proves the amount is taken from the window.
        QVERIFY(b.contains(QStringLiteral("1:Total Biaya|25:Rp.|30:75,000,-")));
        QVERIFY(b.contains(QStringLiteral("1:Uang Muka|25:Rp.|30:0,-")));
        QVERIFY(b.contains(QStringLiteral("1:Pelunasan|25:Rp.|30:0,-")));
        QVERIFY(b.contains(QStringLiteral("1:Nomor Referensi: SVS0000001-PLS")));
        // The checks above only prove that the lines exist. The index shows that cost, down
        // payment and settlement follow one another directly.
        const int total = b.indexOf(QStringLiteral("1:Total Biaya|25:Rp.|30:75,000,-"));
        QCOMPARE(b.at(total + 1), QStringLiteral("1:Uang Muka|25:Rp.|30:0,-"));
        QCOMPARE(b.at(total + 2), QStringLiteral("1:Pelunasan|25:Rp.|30:0,-"));
    }

    void penolakan_data()
    {
        QTest::addColumn<QString>("faktur");
        QTest::addColumn<QString>("pelunasan");
        QTest::addColumn<QString>("pesan");
        // Only SVS0000001 is stored, so SVS9 finds nothing. The refusal asks for customer data,
        // since no order has filled it in.
        QTest::newRow("tanpa order") << "SVS9"
                                     << "1000"
                                     << "    Isikan data pelanggan     ";
        // A dot is also the decimal sign, as in 2.5, so "100.000" could be taken for 100. It is
        // refused with its own message, not converted.
        QTest::newRow("titik ribuan")
            << "SVS0000001"
            << "100.000"
            << "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)";
        QTest::newRow("negatif") << "SVS0000001"
                                 << "-5000"
                                 << "Isikan angka yang benar, contoh: 1500 atau 2.5";
    }
    // Each row must give exactly one message, leave the button enabled for another try, and change
    // neither the order's status nor the cash table.
    void penolakan()
    {
        QFETCH(QString, faktur);
        QFETCH(QString, pelunasan);
        QFETCH(QString, pesan);
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 1), QStringLiteral("P1"),
                QStringLiteral("belum"));
        CbServiceAmbil* a = d.bukaAmbil();
        QVERIFY(a);
        d.ketik(a->TxtFaktur, faktur);
        d.ketik(a->TxtPelunasan, pelunasan);
        a->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QVERIFY(a->CmdSimpan->isEnabled());
        QCOMPARE(d.baca(QStringLiteral("SELECT StatusAmbil FROM Service"))[0].teks("StatusAmbil"),
                 QStringLiteral("belum"));
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Kas")).size(), 0);
    }

    // The stored code " PLG0000007" belongs to customer PLG0000007: chosen by customer, the order
    // waiting longest comes up, and the picker lists that customer's open orders.
    void lewatPelanggan_data() { DatabaseUji::tambahKolomJenis(); }
    void lewatPelanggan()
    {
        QFETCH(QString, jenis);
        DuniaService d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "PLG0000007"}, {"Nama", "Pelanggan Satu"}});
        // Of the four orders only SVS0000003 (4 March) and SVS0000001 (2 March) are open and
        // belong to this customer. SVS0000002 is older but picked up, and SVS0000004 is another
        // customer's, so SVS0000001 has to come up.
        d.order(QStringLiteral("SVS0000003"), QDate(2024, 3, 4), QStringLiteral("PLG0000007"),
                QStringLiteral("belum"));
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 2), QStringLiteral(" PLG0000007"),
                QStringLiteral("belum"));
        d.order(QStringLiteral("SVS0000002"), QDate(2024, 3, 1), QStringLiteral("PLG0000007"),
                QStringLiteral("sudah"));
        d.order(QStringLiteral("SVS0000004"), QDate(2024, 3, 1), QStringLiteral("PLG0000008"),
                QStringLiteral("belum"));
        CbServiceAmbil* a = d.bukaAmbil();
        QVERIFY(a);
        d.ketik(a->TxtPelangganKode, QStringLiteral("PLG0000007"));
        QCOMPARE(a->TxtFaktur->text(), QStringLiteral("SVS0000001"));
        QCOMPARE(a->TxtDeskripsi->toPlainText(), QStringLiteral("Laptop mati total"));
        QCOMPARE(a->TxtPelangganNama->text(), QStringLiteral("Pelanggan Satu"));
        QCOMPARE(a->focusWidget(), a->TxtPelunasan);

        a->CmdFaktur->click();
        d.proses();
        // The QPointer turns null when the picker is destroyed, which is what the wait after the
        // choice looks for.
        QPointer<CbServiceAmbilFaktur> p =
            ui::jendela<CbServiceAmbilFaktur>(QStringLiteral("CbServiceAmbilFaktur"));
        QVERIFY(p);
        QVERIFY(!ui::jendelaUtama()->isEnabled());
        QCOMPARE(p->TxtCari->text(), QStringLiteral("Cari..."));
        QCOMPARE(p->LV1->topLevelItemCount(), 2);
        QCOMPARE(p->LV1->topLevelItem(0)->text(1), QStringLiteral("SVS0000003")); // newest first
        QCOMPARE(p->LV1->topLevelItem(1)->text(1), QStringLiteral("SVS0000001"));

        // The search finds every order, picked up or not, of any customer.
        p->TxtCari->setFocus();
        // "Cari..." is real text in the field, not a placeholder, so it must be gone on focus or
        // it would become part of the search.
        QCOMPARE(p->TxtCari->text(), QString());
        // Part of a number is enough: only SVS0000002 contains these digits.
        d.ketik(p->TxtCari, QStringLiteral("0000002"));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        QCOMPARE(p->LV1->topLevelItem(0)->text(7), QStringLiteral("sudah"));
        p->TxtCari->setText(QString());
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QCOMPARE(p->LV1->topLevelItemCount(), 4);

        // Column 1 holds the order number. The chosen order differs from the one already shown, so
        // the checks below can tell that the choice was carried over.
        p->LV1->setCurrentItem(p->LV1->findItems(QStringLiteral("SVS0000003"), Qt::MatchExactly, 1).value(0));
        p->CmdPilih->click();
        QTRY_VERIFY(p.isNull());
        QVERIFY(ui::jendelaUtama()->isEnabled());
        QCOMPARE(a->TxtFaktur->text(), QStringLiteral("SVS0000003"));
        QCOMPARE(a->TxtPelangganKode->text(), QStringLiteral("PLG0000007"));
        QCOMPARE(a->focusWidget(), a->TxtPelunasan);
    }

    void pelangganTanpaOrder()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P9"}, {"Nama", "Tanpa Order"}});
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 1), QStringLiteral("P1"),
                QStringLiteral("belum"));
        CbServiceAmbil* a = d.bukaAmbil();
        QVERIFY(a);
        d.ketik(a->TxtFaktur, QStringLiteral("SVS0000001"));
        QCOMPARE(a->TxtPelangganKode->text(), QStringLiteral("P1"));
        // Another customer without an open order empties the order, and with it the customer.
        a->TxtPelangganKode->setText(QStringLiteral("P9"));
        // setText sends no key presses, so the window must react to the change of text itself. P9
        // has a customer record, yet its name stays empty because no open order was found.
        QCOMPARE(a->TxtFaktur->text(), QString());
        QCOMPARE(a->TxtDeskripsi->toPlainText(), QString());
        QCOMPARE(a->TxtPelangganNama->text(), QString());
        a->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{QStringLiteral("    Isikan data pelanggan     ")});
    }
};

// This supplies main(). The moc file is included after the class because a Q_OBJECT class defined
// in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TstCbServiceAmbil)
#include "tst_CbServiceAmbil.moc"
