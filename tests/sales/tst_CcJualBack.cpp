// The cashier's backdrop: the shop's header line at the cashier's left edge, the focus handed to the
// cashier, the cashier already loaded by the sales register, and the close 200 ms after Keluar.
#include "sales/CcJualBack.h"

#include "platform/ui/Modal.h"
#include "support/DuniaJual.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

using namespace wp;

namespace {

// Looked up by class name at each call, so a test works with the window loaded now. The result is
// null when none is loaded, so callers check it first.
CcJualBack* latar()
{
    return ui::jendela<CcJualBack>(QStringLiteral("CcJualBack"));
}
CcJual* kasir()
{
    return ui::jendela<CcJual>(QStringLiteral("CcJual"));
}

} // namespace

class TstCcJualBack : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row too, and also when a check has returned early, so no window is
    // carried into the next run. The test's own DuniaJual has already gone out of scope by then.
    void cleanup() { ui::tutupSemuaJendela(); }

    void header_data()
    {
        QTest::addColumn<bool>("adaBaris");
        QTest::addColumn<QVariant>("n1");
        QTest::addColumn<QVariant>("n2");
        QTest::addColumn<QVariant>("n3");
        QTest::addColumn<QString>("teks");
        QTest::newRow("tiga baris") << true << QVariant("TOKO MAJU") << QVariant("Jl. Pasar 1")
                                    << QVariant("0812") << "TOKO MAJU  Jl. Pasar 1  0812";
        QTest::newRow("baris kedua kosong")
            << true << QVariant("A") << QVariant("") << QVariant("C") << "A    C";
        QTest::newRow("baris kedua NULL") << true << QVariant("A") << QVariant() << QVariant("C") << "A    C";
        // Spaces inside the values stay: " A " plus the two-space separator gives three spaces
        // before B.
        QTest::newRow("tidak dipangkas")
            << true << QVariant(" A ") << QVariant("B") << QVariant("C ") << " A   B  C ";
        // With no settings row the three parts count as empty and only the two separators remain,
        // which makes four spaces.
        QTest::newRow("tanpa baris Header") << false << QVariant() << QVariant() << QVariant() << "    ";
    }
    void header()
    {
        QFETCH(bool, adaBaris);
        QFETCH(QVariant, n1);
        QFETCH(QVariant, n2);
        QFETCH(QVariant, n3);
        DuniaJual d;
        // Stored before the login and the opening of the cashier, so whichever step reads the
        // setting finds it.
        if (adaBaris)
            d.pengaturan(QStringLiteral("Header"), {{"Nilai01", n1}, {"Nilai02", n2}, {"Nilai03", n3}});
        d.masuk();
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        CcJualBack* b = latar();
        QVERIFY(b && b->isVisible());
        QTEST(b->TxtHeader1->text(), "teks");
        // The label's x is relative to the backdrop while the cashier's is a screen position. With
        // the backdrop at 0 and the cashier at 300, the label must stand at 300.
        QCOMPARE(b->TxtHeader1->x(), k->x() - b->x());
        QCOMPARE(b->TxtHeader1->y(), 0);
        QCOMPARE(b->TxtHeader1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(b->TxtHeader1->font().bold());
        QVERIFY(!b->TxtHeader1->autoFillBackground());
    }

    void jendelaLatar()
    {
        DuniaJual d;
        d.masuk();
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        CcJualBack* b = latar();
        QVERIFY(b);
        QVERIFY(b->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(b->geometry(), QGuiApplication::primaryScreen()->geometry());
        // The cashier is owned by the backdrop: in front of it, not inside it.
        QVERIFY(!k->parentWidget());
        // A widget has no window handle until its native window exists, hence the null check
        // before the owner is compared.
        QVERIFY(k->windowHandle() && k->windowHandle()->transientParent() == b->windowHandle());
        QVERIFY(!b->Timer1->isActive());
        QCOMPARE(b->Timer1->interval(), 200);
    }

    void klikMemberiFokusKeKasir()
    {
        DuniaJual d;
        d.masuk();
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        CcJualBack* b = latar();
        // Lets the cashier's own first activation finish, so that a late one is not taken for the
        // focus coming back from the backdrop.
        QVERIFY(QTest::qWaitForWindowActive(k));
        // The click is sent to the backdrop widget itself, five pixels inside its bottom right
        // corner and so away from the header at the top edge.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 5, b->height() - 5));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(k));
        b->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(k));
    }

    void kasirYangSudahTermuat()
    {
        // The sales register's road: the cashier is loaded and filled before the backdrop shows it.
        DuniaJual d;
        d.masuk();
        auto* k = qobject_cast<CcJual*>(ui::muatJendela(QStringLiteral("CcJual")));
        QVERIFY(k);
        QVERIFY(!k->isVisible());
        QVERIFY(ui::jendelaUtama()->isHidden());
        // The tree takes ownership of the row when it is added, so nothing here deletes it.
        auto* row = new QTreeWidgetItem(QStringList{"1", "B1", "Beras"});
        k->LV1->addTopLevelItem(row);
        // The row and the disabled code field serve as marks: a cashier created or initialised
        // again would lose them.
        k->DisableIsian();
        ui::tampilkanJendela(QStringLiteral("CcJualBack"));
        DuniaJual::proses();
        QCOMPARE(kasir(), k);
        QVERIFY(k->isVisible());
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        QCOMPARE(k->LV1->topLevelItem(0)->text(0), QString("1"));
        QVERIFY(!k->TxtKode->isEnabled());
    }

    void keluarMenutupSetelah200ms()
    {
        DuniaJual d;
        d.masuk();
        QVERIFY(d.bukaKasir());
        // The close destroys the backdrop; the QPointer turns null then, where a plain pointer
        // would dangle.
        QPointer<CcJualBack> b(latar());
        QVERIFY(b);
        // Started before Keluar, so the measured time includes the timer's whole run and the 200
        // ms lower bound can be checked.
        QElapsedTimer jam;
        jam.start();
        b->Keluar();
        QVERIFY(b->Timer1->isActive());
        DuniaJual::proses();
        // A loaded machine may oversleep past the timer at either check; the lower bound below holds.
        bool masihAda = b && ui::jendela(QStringLiteral("CcJualBack"));
        // The state is sampled before the clock is read. If the clock still shows less than 180
        // ms, the sample was taken before the 200 ms were up.
        if (jam.elapsed() < 180)
            QVERIFY(masihAda);
        QTest::qWait(120);
        masihAda = b && ui::jendela(QStringLiteral("CcJualBack"));
        if (jam.elapsed() < 180)
            QVERIFY(masihAda);
        // Ends as soon as the window is gone; the ten seconds are only a limit for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!b, 10000);
        QVERIFY(jam.elapsed() >= 200);
        QVERIFY(!ui::jendela(QStringLiteral("CcJualBack")));
    }
};

QTEST_MAIN(TstCcJualBack)
#include "tst_CcJualBack.moc"
