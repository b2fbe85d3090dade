// The MDI placement, giving the focus, the Activate of children, and the main window's background.
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace wp;

// Opens windows by name through the ui functions and checks where they land: modules as maximised
// frameless children of an MDI area, DialogX as a window of its own. init() sets the placement for
// a new area and registers three names, whose factories count creations in dibuat and activations
// in aktif. Placement and open windows are held outside this object, so cleanup() has to undo them
// before the main window goes. The background test works on plain widgets and a provider it sets
// and clears itself.
class TestMdi : public QObject {
    Q_OBJECT

    QMainWindow* utama = nullptr;
    QMdiArea* area = nullptr;
    // How often each name's factory ran; still 1 after a second focus means that the open window
    // was reused.
    QHash<QString, int> dibuat;
    QHash<QString, int> aktif;

    void daftar(const QString& nama)
    {
        ui::daftarJendela(nama, [this, nama] {
            ++dibuat[nama];
            auto* w = new QWidget(nullptr, Qt::Window);
            w->setObjectName(nama);
            ui::saatAktif(w, [this, nama] { ++aktif[nama]; });
            return w;
        });
    }

private slots:
    void init()
    {
        dibuat.clear();
        aktif.clear();
        utama = new QMainWindow;
        area = new QMdiArea(utama);
        utama->setCentralWidget(area);
        utama->resize(800, 600);
        utama->show();
        QVERIFY(QTest::qWaitForWindowExposed(utama));
        ui::aturPenempatan(ui::penempatanMdi(area));
        daftar("ModulA");
        daftar("ModulB");
        daftar("DialogX");
        ui::tetapTopLevel("DialogX");
    }
    void cleanup()
    {
        // The windows are closed while their area still exists, and the placement made from that
        // area is dropped before deleting utama destroys it.
        ui::tutupSemuaJendela();
        ui::aturPenempatan({});
        delete utama;
        utama = nullptr;
    }

    void modulJadiAnakMaksimal()
    {
        QWidget* a = ui::beriFokus("ModulA");
        QVERIFY(a);
        QMdiSubWindow* sub = ui::bingkaiMdi(a);
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), area);
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
        QTRY_VERIFY(sub->isMaximized());
        QTRY_COMPARE(sub->geometry(), area->viewport()->rect());
        QCOMPARE(area->activeSubWindow(), sub);

        QWidget* d = ui::beriFokus("DialogX");
        QVERIFY(d->isWindow());
        QVERIFY(!ui::bingkaiMdi(d));
        // None of these three names is registered or marked in init(), so the answers come from
        // the ui code's own rule.
        QVERIFY(ui::termasukTopLevel("FrmUKeluar"));
        QVERIFY(!ui::termasukTopLevel("FrmPassword"));
        QVERIFY(!ui::termasukTopLevel("AaBarang"));
    }

    void fokusKeduaKaliTanpaMuatUlang()
    {
        QWidget* a = ui::beriFokus("ModulA");
        QWidget* b = ui::beriFokus("ModulB");
        QCOMPARE(area->activeSubWindow(), ui::bingkaiMdi(b));
        QCOMPARE(ui::beriFokus("ModulA"), a);
        QCOMPARE(dibuat.value("ModulA"), 1);
        QCOMPARE(area->activeSubWindow(), ui::bingkaiMdi(a));
        QVERIFY(ui::beriFokus("BelumAda") == nullptr);
    }

    void tutupLewatRegistryMembuangBingkai()
    {
        QWidget* a = ui::beriFokus("ModulA");
        // The frame may be deleted only once events run, so a guarded pointer is watched until it
        // turns null.
        QPointer<QMdiSubWindow> sub = ui::bingkaiMdi(a);
        QVERIFY(ui::tutupJendela("ModulA"));
        QTRY_VERIFY(sub.isNull());
        QVERIFY(area->subWindowList().isEmpty());
        // Loads anew on the next focus.
        QVERIFY(ui::beriFokus("ModulA"));
        QCOMPARE(dibuat.value("ModulA"), 2);
    }

    void aktifHanyaSaatBerganti()
    {
        QWidget* a = ui::beriFokus("ModulA");
        QTRY_COMPARE(aktif.value("ModulA"), 1);
        ui::beriFokus("ModulB");
        QTRY_COMPARE(aktif.value("ModulB"), 1);
        ui::beriFokus("ModulA");
        QTRY_COMPARE(aktif.value("ModulA"), 2);
        // The same child again, or the area giving the activation back to it, is no change.
        ui::beriFokus("ModulA");
        area->setActiveSubWindow(nullptr);
        area->setActiveSubWindow(ui::bingkaiMdi(a));
        // Gives a late activation time to arrive; without the wait, an extra count could come
        // after the comparison and go unseen.
        QTest::qWait(20);
        QCOMPARE(aktif.value("ModulA"), 2);
        QCOMPARE(aktif.value("ModulB"), 1);
    }

    void latarUtama()
    {
        QWidget w;
        w.resize(40, 40);
        ui::aturLatar(&w, QColor(10, 20, 30));
        ui::aturPenyediaLatar({});
        // With no provider there is neither picture nor valid colour, and applying the background
        // must leave the colour set by aturLatar().
        QVERIFY(ui::latarUtama().gambar.isNull());
        QVERIFY(!ui::latarUtama().warna.isValid());
        ui::terapkanLatarUtama(&w, true);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(10, 20, 30));

        QPixmap merah(10, 10);
        merah.fill(Qt::red);
        ui::aturPenyediaLatar([merah] { return ui::LatarUtama{merah, QColor(Qt::blue)}; });
        ui::terapkanLatarUtama(&w, true);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::blue));
        // The picture at its natural size at the top-left corner, the colour around it.
        const QImage tampak = w.grab().toImage();
        // The picture is 10 by 10 on a widget of 40 by 40: (3, 3) lies inside it, (30, 30)
        // outside. Tiled or stretched, it would turn the second point red.
        QCOMPARE(QColor(tampak.pixel(3, 3)), QColor(Qt::red));
        QCOMPARE(QColor(tampak.pixel(30, 30)), QColor(Qt::blue));

        QWidget tanpaGambar;
        tanpaGambar.resize(40, 40);
        // With false the same provider gives its colour only, so (3, 3), red above, is blue here.
        ui::terapkanLatarUtama(&tanpaGambar, false);
        QCOMPARE(QColor(tanpaGambar.grab().toImage().pixel(3, 3)), QColor(Qt::blue));
        ui::aturPenyediaLatar({});
    }
};

QTEST_MAIN(TestMdi)
#include "tst_Mdi.moc"
