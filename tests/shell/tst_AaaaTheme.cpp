// The palette window: five colours per theme number, fixed at its load.
#include "shell/AaaaTheme.h"
#include "shell/DaftarJendelaShell.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/Tema.h"
#include "startup/Global.h"

#include <QtTest>

using namespace wp;

// Loads the palette window under different theme numbers and checks that its five Picture widgets,
// the ribbon and the lookup ui::warnaTema agree. NomorTema must be set before the window loads,
// because the colours are worked out at that moment and later changes do not reach them. Open
// windows, the colour provider and the theme number are global, so cleanup resets all three after
// each test.
class TstAaaaTheme : public QObject {
    Q_OBJECT

private slots:
    // Registers the windows by name; muatJendela finds AaaaTheme through this.
    void initTestCase() { DaftarJendelaUtama(); }
    void cleanup()
    {
        ui::tutupSemuaJendela();
        ui::aturPenyediaWarna({});
        NomorTema = 1;
    }

    void warna_data()
    {
        QTest::addColumn<int>("nomor");
        QTest::addColumn<int>("temaRibbon");
        // The colours must stand in the same order as nama in warna(), which picks them by index.
        QTest::addColumn<QList<QColor>>("warna");  // Input, Transaksi, Laporan, Konfirmasi, Registrasi
        const QList<QColor> biru{
            {200, 226, 255}, {140, 170, 210}, {216, 229, 248}, {200, 226, 255}, {160, 200, 240}};
        QTest::newRow("0") << 0 << 0
                           << QList<QColor>{{130, 130, 130},
                                            {130, 130, 130},
                                            {170, 170, 170},
                                            {180, 180, 180},
                                            {180, 180, 180}};
        QTest::newRow("1") << 1 << 1 << biru;
        QTest::newRow("2") << 2 << 2
                           << QList<QColor>{{200, 200, 200},
                                            {180, 180, 180},
                                            {220, 220, 220},
                                            {230, 230, 230},
                                            {220, 220, 220}};
        // Any other number: the ribbon takes it as 0, the palette as the blue column.
        QTest::newRow("7") << 7 << 0 << biru;
        QTest::newRow("-3") << -3 << 0 << biru;
    }
    void warna()
    {
        QFETCH(int, nomor);
        QFETCH(int, temaRibbon);
        QFETCH(QList<QColor>, warna);
        NomorTema = qint16(nomor);
        auto* t = qobject_cast<AaaaTheme*>(ui::muatJendela(QStringLiteral("AaaaTheme")));
        QVERIFY(t);
        QCOMPARE(int(t->ribbon()->Theme()), temaRibbon);
        const char* nama[] = {"Input", "Transaksi", "Laporan", "Konfirmasi", "Registrasi"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t->findChild<QWidget*>(QStringLiteral("Picture") + nama[i])
                         ->palette()
                         .color(QPalette::Window),
                     warna.at(i));
            // Every window reads it through the theme service, by any spelling of the name.
            QCOMPARE(ui::warnaTema(QString::fromLatin1(nama[i]).toUpper()), warna.at(i));
        }
        // Loading alone does not show the window, so the colours are served while it stays hidden.
        QVERIFY(!t->isVisible());
    }

    void dihitungSekaliSaatDimuat()
    {
        NomorTema = 0;
        ui::muatJendela(QStringLiteral("AaaaTheme"));
        NomorTema = 2;
        // Theme 2 would give 200 here; 130 belongs to theme 0, which was set at the load. Showing
        // the window afterwards does not recompute the colours either.
        QCOMPARE(ui::warnaTema(QStringLiteral("Input")), QColor(130, 130, 130));
        ui::tampilkanJendela(QStringLiteral("AaaaTheme"));
        QCOMPARE(ui::warnaTema(QStringLiteral("Transaksi")), QColor(130, 130, 130));
    }
};

QTEST_MAIN(TstAaaaTheme)
#include "tst_AaaaTheme.moc"
