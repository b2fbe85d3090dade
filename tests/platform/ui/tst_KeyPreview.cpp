// The key preview: exact modifiers, keys seen before the focused control, no second click by mnemonic.
#include "platform/ui/KeyPreview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Presses keys in a line edit that holds the focus while a key preview is set on its window, and
// counts what they set off. init() builds a fresh window before each test row. The preview's
// handler for T raises aksi and clicks the button, and the button's own clicked signal raises
// klik. So the two counters must stay equal: klik ahead of aksi would mean that the caption's
// mnemonic had clicked as well.
class TstKeyPreview : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;
    QLineEdit* isian = nullptr;
    QPushButton* tombol = nullptr;
    int aksi = 0;
    int klik = 0;

private slots:
    void init()
    {
        aksi = klik = 0;
        w = new QWidget;
        isian = new QLineEdit(w);
        tombol = new QPushButton(QStringLiteral("&Tambah"), w);
        tombol->move(0, 40);
        ui::KeyPreview::lepasMnemonik(tombol);
        connect(tombol, &QPushButton::clicked, this, [this] { ++klik; });
        auto* kp = new ui::KeyPreview(w);
        kp->kombinasi(Qt::Key_T, [this] { ++aksi; tombol->click(); }, ui::KeyPreview::bisaDiklik(tombol));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        isian->setFocus();
    }
    void cleanup()
    {
        // isian and tombol are children of w and go with it; the next init() sets both pointers
        // anew.
        delete w;
        w = nullptr;
    }

    void modifierHarusTepat_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("jalan");
        QTest::newRow("T saja") << int(Qt::NoModifier) << 0;
        QTest::newRow("Ctrl+T") << int(Qt::ControlModifier) << 1;
        QTest::newRow("Alt+T") << int(Qt::AltModifier) << 1;
        QTest::newRow("Ctrl+Shift+T") << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("Alt+Shift+T") << int(Qt::AltModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Alt+T") << int(Qt::ControlModifier | Qt::AltModifier) << 0;
        QTest::newRow("Shift+T") << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Meta+T") << int(Qt::MetaModifier) << 0;
        // The keypad modifier only tells where the key sits, so it must not spoil the exact match:
        // Ctrl with it still counts as Ctrl alone.
        QTest::newRow("Ctrl+T di keypad") << int(Qt::ControlModifier | Qt::KeypadModifier) << 1;
    }
    void modifierHarusTepat()
    {
        QFETCH(int, mod);
        QFETCH(int, jalan);
        QTest::keyClick(isian, Qt::Key_T, Qt::KeyboardModifiers(mod));
        QCOMPARE(aksi, jalan);
        QCOMPARE(klik, jalan);  // the caption's "&" adds no second click
    }

    void kombinasiTidakSampaiKeIsian()
    {
        QTest::keyClick(isian, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(isian, Qt::Key_T);
        QCOMPARE(isian->text(), QStringLiteral("t"));
    }

    void tombolTersembunyiAtauMatiTidakJalan_data()
    {
        QTest::addColumn<bool>("sembunyi");
        QTest::addColumn<bool>("mati");
        QTest::newRow("tersembunyi") << true << false;
        QTest::newRow("tidak aktif") << false << true;
    }
    void tombolTersembunyiAtauMatiTidakJalan()
    {
        QFETCH(bool, sembunyi);
        QFETCH(bool, mati);
        // Changed after the combination was registered, so the condition from bisaDiklik() has to
        // be asked at each key press.
        tombol->setHidden(sembunyi);
        tombol->setDisabled(mati);
        QTest::keyClick(isian, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(isian, Qt::Key_T, Qt::ControlModifier);
        // A disabled button ignores click() by itself, so klik would stay 0 even if the handler
        // ran; aksi is the count that tells.
        QCOMPARE(aksi, 0);
        QCOMPARE(klik, 0);
    }

    void jendelaLainTidakTerpengaruh()
    {
        QWidget lain;
        auto* e = new QLineEdit(&lain);
        lain.show();
        QTest::keyClick(e, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(aksi, 0);
    }
};

QTEST_MAIN(TstKeyPreview)
#include "tst_KeyPreview.moc"
