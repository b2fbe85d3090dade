// The purchase menu: its buttons by the operator's rights (fail closed; every button only at the
// start without operators), read again at activation; the return buttons open nothing yet and
// leave the main window usable; "PEMBELIAN (KASIR)" twice gives one purchase window; Keluar.
#include "support/DuniaBeli.h"

#include "platform/ui/Modal.h"
#include "purchases/BbBeli0.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Opens the purchase menu through the main window under different operators and checks which
// buttons stand, when the rights are read again and what the buttons open. Each test builds its
// own world as a local, so no cleanup is needed.
class TstBbBeli0 : public QObject {
    Q_OBJECT

private slots:
    // a and b are the stored values of PembelianA and PembelianB; tampil lists the letters of the
    // buttons that must show, with A to D matched to the buttons in hak().
    void hak_data()
    {
        QTest::addColumn<QString>("operatorAktif");
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<QString>("tampil");
        // A default QVariant is written as NULL, which is a different case from the text "False";
        // both must hide the button.
        const QVariant ya = QStringLiteral("True"), tidak = QStringLiteral("False"), null;
        QTest::newRow("tanpa operator") << "" << null << null << "ABCD";
        QTest::newRow("NULL") << "Budi" << null << ya << "B";
        // The lower-case "true" has to count as granted too.
        QTest::newRow("False") << "Budi" << tidak << QVariant("true") << "B";
        QTest::newRow("diberi") << "Budi" << ya << tidak << "A";
        // The rights row is written for Budi while Tamu logs in, so full rights of someone else
        // must not help.
        QTest::newRow("tanpa baris") << "Tamu" << ya << ya << "";
    }
    void hak()
    {
        QFETCH(QString, operatorAktif);
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(QString, tampil);
        DuniaBeli d;
        // Without an operator name no row is created at all, and that is the state in which the
        // four buttons show.
        if (!operatorAktif.isEmpty())
            d.operatorDengan(QStringLiteral("Budi"), {{"Pembelian", "True"}, {"PembelianA", a}, {"PembelianB", b}});
        d.masuk(operatorAktif);
        BbBeli0* m = d.buka<BbBeli0>(QStringLiteral("pembelian"), QStringLiteral("BbBeli0"));
        if (operatorAktif == QLatin1String("Tamu")) {
            // Without a rights row the ribbon offers no purchase button; the menu itself shows none.
            m = qobject_cast<BbBeli0*>(ui::beriFokus(QStringLiteral("BbBeli0")));
        }
        QVERIFY(m);
        const QList<QPair<QPushButton*, char>> tombol{
            {m->CmdBeli, 'A'}, {m->CmdBeliTabel, 'B'}, {m->CmdReturBeli, 'C'}, {m->CmdReturBeliTabel, 'D'}};
        // C and D are never granted by these rows, so with an operator they must stay hidden.
        for (const auto& [t, huruf] : tombol)
            QCOMPARE(!t->isHidden(), tampil.contains(QLatin1Char(huruf)));
        QVERIFY(!m->CmdKeluar->isHidden());
    }

    void hakDibacaLagiSaatAktif()
    {
        DuniaBeli d;
        // The right "pelanggan" is there to open a second window, which takes the activation away
        // from the menu.
        d.operatorDengan(QStringLiteral("Budi"), {{"Pembelian", "True"}, {"pelanggan", "True"},
                                                  {"PembelianA", "True"}, {"PembelianB", "True"}});
        d.masuk(QStringLiteral("Budi"));
        QPointer<BbBeli0> m = d.bukaMenuBeli();
        QVERIFY(m);
        // Withdraws the right behind the menu's back; the button must still show just after, as
        // nothing has made the menu read again.
        d.db.koneksi()->execute(QStringLiteral("UPDATE MASTERUSER SET PembelianA = NULL WHERE Nama = ?"), {"Budi"});
        QVERIFY(!m->CmdBeli->isHidden());
        QVERIFY(d.buka<QWidget>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan")));
        // Going back activates the same menu instead of building a new one, so the change below
        // comes from reading again, not from a fresh start.
        QVERIFY(d.bukaMenuBeli() == m);
        // The activation reaches the menu through the event loop, hence the wait.
        QTRY_VERIFY(m->CmdBeli->isHidden());
    }

    void tombolLain()
    {
        DuniaBeli d;
        QWidget* u = d.masuk();
        BbBeli0* m = d.bukaMenuBeli();
        QVERIFY(m);
        m->CmdReturBeli->click();
        m->CmdReturBeliTabel->click();
        d.proses();
        QVERIFY(u->isEnabled());
        BbBeli* b = d.bukaBeli();
        QVERIFY(b);
        QVERIFY(u->isVisible());
        // A second request gives back the very same window.
        QVERIFY(d.bukaBeli() == b);
        m->CmdKeluar->click();
        d.proses();
        QVERIFY(!ui::termuat(QStringLiteral("BbBeli0")));
    }
};

QTEST_MAIN(TstBbBeli0)
#include "tst_BbBeli0.moc"
