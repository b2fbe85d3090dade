// The windows that place themselves from the screen, shown under a real window manager (openbox on
// the Xvfb display scripts/test starts and names in WIRAPASAR_TEST_DISPLAY): each stands where its
// rule puts it with the frame the window manager gives it, not with the no frame of its first show.
// Offscreen there is no frame, so without that display every case is skipped.
#include "app/SemuaJendelaUji.h"

#include "platform/ui/Jendela.h"
#include "support/PesanUji.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace wp;

namespace {

enum class Aturan {
    Entri,  // 14/15 of the screen high and centred down it, frame counted; centred across
    Tengah, // centred on the screen's available area, frame counted
    Utama,  // maximised: the whole frame, title bar included, within the available area
};

// A window manager frames a window within a second; a loaded machine may take longer.
constexpr int kTunggu = 15000;

QString teks(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstBingkaiJendela : public QObject {
    Q_OBJECT

    SemuaJendelaUji program;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("no X display with a window manager (scripts/test starts one)");
        QWidget coba;
        coba.resize(200, 100);
        coba.show();
        if (!QTest::qWaitFor([&] { return !coba.windowHandle()->frameMargins().isNull(); }, kTunggu))
            QSKIP("the display has no window manager that frames windows");
        program.siapkan();
    }

    void cleanup()
    {
        ui::tutupSemuaJendela();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void letak_data()
    {
        QTest::addColumn<QString>("buka");    // the registry name shown
        QTest::addColumn<QString>("jendela"); // the window placed (an entry lies over its backdrop)
        QTest::addColumn<Aturan>("aturan");
        QTest::newRow("kasir") << "CcJualBack"
                               << "CcJual" << Aturan::Entri;
        QTest::newRow("pembelian") << "BbBeliBack"
                                   << "BbBeli" << Aturan::Entri;
        QTest::newRow("retur jual") << "CcReturJual"
                                    << "CcReturJual" << Aturan::Tengah;
        QTest::newRow("retur beli") << "BbReturBeli"
                                    << "BbReturBeli" << Aturan::Tengah;
        QTest::newRow("input barang") << "AaBarangInput"
                                      << "AaBarangInput" << Aturan::Tengah;
        QTest::newRow("utama") << "FrmUtama"
                               << "FrmUtama" << Aturan::Utama;
    }

    void letak()
    {
        QFETCH(QString, buka);
        QFETCH(QString, jendela);
        QFETCH(Aturan, aturan);
        PesanUji pesan;
        QVERIFY(ui::tampilkanJendela(buka));
        QWidget* w = ui::jendela(jendela);
        QVERIFY(w && w->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(w, kTunggu));
        // The frame as the platform window knows it (the widget's own copy may lag behind).
        QWindow* asli = w->windowHandle();
        QVERIFY(asli);
        QTRY_VERIFY_WITH_TIMEOUT(!asli->frameMargins().isNull(), kTunggu);
        QVERIFY2(asli->frameMargins().top() > 0, "the window manager gives the window a title bar");
        auto bingkai = [asli] { return asli->frameGeometry(); };

        const QRect layar = w->screen()->geometry();
        const QRect tersedia = w->screen()->availableGeometry();
        switch (aturan) {
        case Aturan::Entri: {
            const int tinggi = qRound(layar.height() * 14 / 15.0);
            const QRect harus(tersedia.left() + (tersedia.width() - bingkai().width()) / 2,
                              layar.top() + (layar.height() - tinggi) / 2, bingkai().width(), tinggi);
            QTRY_COMPARE_WITH_TIMEOUT(teks(bingkai()), teks(harus), kTunggu);
            // The title bar stays clear of what the backdrop shows above the window (the shop's header).
            QWidget* latar = ui::jendela(buka);
            for (QLabel* l : latar->findChildren<QLabel*>()) {
                if (!l->isVisible())
                    continue;
                const QRect r(l->mapToGlobal(QPoint(0, 0)), l->size());
                QVERIFY2(!r.intersects(bingkai()),
                         qPrintable(QStringLiteral("%1 %2 under the frame %3")
                                        .arg(l->objectName(), teks(r), teks(bingkai()))));
            }
            break;
        }
        case Aturan::Tengah: {
            auto tengah = [&] {
                const QPoint selisih = bingkai().center() - tersedia.center();
                return qAbs(selisih.x()) <= 1 && qAbs(selisih.y()) <= 1;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(
                tengah(), qPrintable(teks(bingkai()) + QStringLiteral(" in ") + teks(tersedia)), kTunggu);
            break;
        }
        case Aturan::Utama:
            QTRY_VERIFY2_WITH_TIMEOUT(tersedia.contains(bingkai()) && bingkai().width() == tersedia.width(),
                                      qPrintable(teks(bingkai()) + QStringLiteral(" in ") + teks(tersedia)),
                                      kTunggu);
            break;
        }
    }
};

int main(int argc, char** argv)
{
    // The test display, when there is one; the offscreen platform otherwise, where every case skips.
    const QByteArray layar = qgetenv("WIRAPASAR_TEST_DISPLAY");
    if (!layar.isEmpty()) {
        qputenv("DISPLAY", layar);
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstBingkaiJendela t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_BingkaiJendela.moc"
