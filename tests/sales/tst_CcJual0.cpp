// The sales menu: the four buttons by the operator's rights (fail closed, read again at activation),
// the colours of the load, the cashier road that hides the main window, the other buttons, Keluar.
#include "sales/CcJual0.h"

#include "support/DuniaJual.h"

#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// The cast gives null for a null pointer as well as for a window of another class, so a QVERIFY on
// the result catches both.
CcJual0* menuDari(QWidget* w) { return qobject_cast<CcJual0*>(w); }

// Reads the palette entry of the widget's own background role, so it compares the colour that was
// set, not painted pixels.
QColor latar(QWidget* w) { return w->palette().color(w->backgroundRole()); }

}  // namespace

class TstCcJual0 : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and each data row. Windows are looked up by name
    // through ui, so one left open could be found by the next test.
    void cleanup() { ui::tutupSemuaJendela(); }

    void hakTombol_data()
    {
        // Columns a to d fill PenjualanA to PenjualanD in that order.
        QTest::addColumn<QString>("operatorAktif");
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<QVariant>("c");
        QTest::addColumn<QVariant>("d");
        QTest::addColumn<QString>("tampil");  // the letters of the visible buttons
        const QVariant ya = QStringLiteral("True"), tidak = QStringLiteral("False"), null;
        // With an empty name no rights row is written, and all four buttons are expected to show.
        QTest::newRow("tanpa operator") << "" << null << null << null << null << "ABCD";
        QTest::newRow("semua diberi") << "Budi" << ya << ya << ya << ya << "ABCD";
        QTest::newRow("semua tidak") << "Budi" << tidak << tidak << tidak << tidak << "";
        QTest::newRow("semua NULL") << "Budi" << null << null << null << null << "";
        // Lower-case "true" counts as granted and null as refused, so b and d leave "BD".
        QTest::newRow("hanya tabel") << "Budi" << tidak << ya << null << QVariant("true") << "BD";
        QTest::newRow("hanya kasir") << "Budi" << ya << tidak << tidak << tidak << "A";
        // The row full of "True" belongs to Budi while Tamu logs in, so another operator's rights
        // must not show any button.
        QTest::newRow("operator tanpa baris") << "Tamu" << ya << ya << ya << ya << "";
    }
    void hakTombol()
    {
        QFETCH(QString, operatorAktif);
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(QVariant, c);
        QFETCH(QVariant, d);
        QFETCH(QString, tampil);
        DuniaJual dunia;
        // The rights row is written for Budi whichever operator logs in below.
        if (!operatorAktif.isEmpty())
            dunia.operatorDengan(QStringLiteral("Budi"),
                                 {{"penjualan", "True"}, {"PenjualanA", a}, {"PenjualanB", b}, {"PenjualanC", c},
                                  {"PenjualanD", d}});
        dunia.masuk(operatorAktif);
        CcJual0* m = menuDari(dunia.bukaMenu());
        if (operatorAktif == QLatin1String("Tamu")) {
            // Without a rights row the ribbon refuses the sales module; the menu itself shows nothing.
            m = menuDari(ui::beriFokus(QStringLiteral("CcJual0")));
        }
        QVERIFY(m);
        const QList<QPair<QPushButton*, char>> tombol{
            {m->CmdJual, 'A'}, {m->CmdJualTabel, 'B'}, {m->CmdReturJual, 'C'}, {m->CmdReturJualTabel, 'D'}};
        // isHidden() looks at the button's own flag, whereas isVisible() would also be false under
        // a hidden parent. In the row "BD", A and C must be hidden, B and D not.
        for (const auto& [t, huruf] : tombol)
            QCOMPARE(!t->isHidden(), tampil.contains(QLatin1Char(huruf)));
        QVERIFY(!m->CmdKeluar->isHidden());
        // A hidden button leaves its place empty: the ones below it stay where the design puts them.
        QCOMPARE(m->CmdJualTabel->geometry(), ui::twipRect(240, 1080, 3855, 495));
        // Geometry is relative to the parent, so this can equal the rectangle of CmdJualTabel. The
        // parent check that follows fixes which frame it is measured in.
        QCOMPARE(m->CmdReturJualTabel->geometry(), ui::twipRect(240, 1080, 3855, 495));
        QCOMPARE(m->CmdReturJualTabel->parentWidget(), m->Frame1);
    }

    void hakDibacaLagiSaatAktif()
    {
        DuniaJual d;
        // The pelanggan right is there for the customer window opened further down to take the
        // focus from the menu.
        d.operatorDengan(QStringLiteral("Budi"), {{"penjualan", "True"}, {"pelanggan", "True"},
                                                  {"PenjualanA", "True"}, {"PenjualanB", "True"},
                                                  {"PenjualanC", "True"}, {"PenjualanD", "True"}});
        d.masuk(QStringLiteral("Budi"));
        QPointer<CcJual0> m = menuDari(d.bukaMenu());
        QVERIFY(m);
        // Changes the stored right directly, without telling the open menu.
        d.db.koneksi()->execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanA = ? WHERE Nama = ?"),
                                {"False", "Budi"});
        d.proses();
        QVERIFY(!m->CmdJual->isHidden());  // not before the next activation
        QVERIFY(d.buka<QWidget>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan")));
        // Getting the same pointer back shows that the menu was activated again and not rebuilt,
        // so the hidden button comes from a new reading of the rights.
        QVERIFY(d.bukaMenu() == m);
        QTRY_VERIFY(m->CmdJual->isHidden());
        QVERIFY(!m->CmdJualTabel->isHidden());
    }

    void warnaSetelahMuat()
    {
        DuniaJual d;
        CcJual0* m = menuDari(d.bukaMenu());
        QVERIFY(m);
        QCOMPARE(m->Label7->text(), QString("PENJUALAN"));
        // QFontInfo reports the font really used, not the one asked for, so this fails where
        // Liberation Sans is not installed.
        QCOMPARE(QFontInfo(m->Label7->font()).family(), QString("Liberation Sans"));
        QVERIFY(m->Label7->font().bold());
        QCOMPARE(latar(m->Frame1), ui::warnaTema(QStringLiteral("Registrasi")));
        QCOMPARE(latar(m->Frame2), ui::warnaTema(QStringLiteral("Registrasi")));
        const QColor pita = ui::latarUtama().warna;
        // The main window's background colour wins when it is valid; otherwise the Transaksi theme
        // colour is expected.
        QCOMPARE(latar(m), pita.isValid() ? pita : ui::warnaTema(QStringLiteral("Transaksi")));
    }

    void kasirMenyembunyikanUtama()
    {
        DuniaJual d;
        FrmUtama* u = d.masuk();
        // QPointer turns null if the menu is deleted, so the "m &&" checks below detect an unload
        // instead of comparing a dangling pointer.
        QPointer<QWidget> m = d.bukaMenu();
        QVERIFY(m);
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        QVERIFY(k->isVisible());
        QVERIFY(ui::termuat(QStringLiteral("CcJualBack")));
        QVERIFY(!u->isVisible());
        QVERIFY(m && ui::jendela(QStringLiteral("CcJual0")) == m);  // hidden with the main window, not unloaded

        k->close();
        // QTRY_VERIFY keeps processing events until the condition holds or time runs out, so the
        // return of the main window need not be finished when close() returns.
        QTRY_VERIFY(u->isVisible());
        QTRY_VERIFY(!ui::termuat(QStringLiteral("CcJualBack")));
        QVERIFY(m && ui::jendela(QStringLiteral("CcJual0")) == m);
    }

    void tombolMembukaJendelaTerdaftar()
    {
        DuniaJual d;
        FrmUtama* u = d.masuk();
        CcJual0* m = menuDari(d.bukaMenu());
        QVERIFY(m);
        // A window nobody has registered opens nothing, and the main window stays usable.
        if (!ui::terdaftar(QStringLiteral("CcReturJual"))) {
            // This has to run before the registration below, while the name still opens nothing.
            m->CmdReturJual->click();
            QVERIFY(u->isEnabled());
            QVERIFY(ui::jendela(QStringLiteral("CcJual0")) == m);
        }

        ui::daftarJendela(QStringLiteral("CcReturJual"), [] {
            auto* w = new QWidget(nullptr, Qt::Dialog);
            w->setObjectName(QStringLiteral("CcReturJual"));
            return w;
        });
        // Marks the name to stay a window of its own; the two table windows below lack this mark
        // and are expected inside an MDI frame.
        ui::tetapTopLevel(QStringLiteral("CcReturJual"));
        m->CmdReturJual->click();
        QWidget* retur = ui::jendela(QStringLiteral("CcReturJual"));
        QVERIFY(retur && retur->isVisible());
        QVERIFY(retur->isWindow());
        QVERIFY(!u->isEnabled());
        ui::tutupJendela(QStringLiteral("CcReturJual"));
        // The stub dialog was closed by name, so the main window is enabled explicitly here. A
        // disabled window disables its child widgets, and click() does nothing on a disabled
        // button.
        ui::aturUtamaAktif(true);

        for (const char* nama : {"CcJualTabel", "CcReturJualTabel"})
            ui::daftarJendela(QString::fromLatin1(nama), [nama] {
                // The lambda copies only the pointer, which stays valid after the loop because
                // string literals live as long as the program.
                auto* w = new QWidget;
                w->setObjectName(QString::fromLatin1(nama));
                return w;
            });
        m->CmdJualTabel->click();
        d.proses();
        QVERIFY(ui::jendela(QStringLiteral("CcJualTabel"))->isVisible());
        QVERIFY(ui::bingkaiMdi(ui::jendela(QStringLiteral("CcJualTabel"))));
        m->CmdReturJualTabel->click();
        d.proses();
        QVERIFY(ui::jendela(QStringLiteral("CcReturJualTabel"))->isVisible());
        QVERIFY(ui::jendela(QStringLiteral("CcJual0")) == m);  // the menu stays loaded behind them
    }

    void keluarMembukaMukaDanMemuatUlang()
    {
        DuniaJual d;
        d.masuk();
        QPointer<CcJual0> m = menuDari(d.bukaMenu());
        QVERIFY(m);
        const QSize ukuran = m->size();
        // The place follows the menu's size, counted in twips at 15 per pixel: a width of 800
        // gives 12000 - 1600 = 10400 twips, about 693 pixels from the left.
        QCOMPARE(m->CmdKeluar->pos(),
                 QPoint(ui::twip(ukuran.width() * 15 - 1600), ui::twip(ukuran.height() * 15 - 1000)));
        m->CmdKeluar->click();
        // Waits for the menu to be really deleted; m must not be dereferenced from here on, and
        // the last check needs a newly loaded menu.
        QTRY_VERIFY(m.isNull());
        QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
        QVERIFY(!ui::termuat(QStringLiteral("CcJual0")));
        QVERIFY(menuDari(d.bukaMenu()));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// and it must come after the class.
QTEST_MAIN(TstCcJual0)
#include "tst_CcJual0.moc"
