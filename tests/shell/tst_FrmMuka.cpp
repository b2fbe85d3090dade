// The background window: the wallpaper read by content, the placeholder, and the clock.
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmMuka.h"

#include "platform/system/Sistem.h"
#include "platform/system/Terpisah.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "support/LingkunganUji.h"

#include <QBuffer>
#include <QLabel>
#include <QtTest>

using namespace wp;

namespace {
// Builds the bytes of a solid green picture file in memory. The format name picks the encoder, so
// a test can store PNG or BMP data under a jpg file name.
QByteArray gambar(const QSize& ukuran, const char* format)
{
    QImage img(ukuran, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray isi;
    QBuffer b(&isi);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return isi;
}
}  // namespace

class TstFrmMuka : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DaftarJendelaUtama(); }
    // Runs after each test row, also after a failed one, so a colour or background provider set in
    // one test never reaches the next.
    void cleanup()
    {
        ui::tutupSemuaJendela();
        ui::aturPenyediaLatar({});
        ui::aturPenyediaWarna({});
    }

    // Each row pairs the bytes of the file with the size the label's picture must have. A default
    // QSize is invalid, and that marks the rows where the placeholder is expected.
    void wallpaper_data()
    {
        QTest::addColumn<QByteArray>("isi");  // empty: no file
        QTest::addColumn<QSize>("ukuran");    // the picture shown; empty for the placeholder
        QTest::newRow("PNG bernama jpg") << gambar({37, 23}, "PNG") << QSize(37, 23);
        QTest::newRow("JPEG") << gambar({40, 30}, "JPG") << QSize(40, 30);
        QTest::newRow("bukan gambar") << QByteArray("ini bukan gambar\n") << QSize();
        // A small file that is a huge picture is decoded and scaled apart from the shop's process:
        // no more than the screen is kept.
        const QSize layar = FrmMuka::ukuranLayar();
        // A square is bound by the shorter side of the screen: on a screen of 1920 x 1080 the
        // expected picture is 1080 x 1080.
        QTest::newRow("PNG 5600 x 5600") << gambar({5600, 5600}, "PNG") << QSize(5600, 5600).scaled(layar, Qt::KeepAspectRatio);
        // Here the width is the limit: on a screen of 1920 x 1080 the file is 5760 x 1080 and the
        // expected picture 1920 x 360.
        QTest::newRow("JPEG lebih lebar dari layar")
            << gambar({layar.width() * 3, layar.height()}, "JPG")
            << QSize(layar.width() * 3, layar.height()).scaled(layar, Qt::KeepAspectRatio);
        QByteArray raksasa = gambar({16, 16}, "JPG");
        // The frame header (SOF0) of a JPEG saying 65,000 x 65,000 pixels.
        const qsizetype sof = raksasa.indexOf("\xFF\xC0");
        // After the two marker bytes come two of length and one of precision, so the height starts
        // at offset 5 and the width at 7, high byte first: 0xFD * 256 + 0xE8 = 65,000.
        raksasa[sof + 5] = char(0xFD);
        raksasa[sof + 6] = char(0xE8);
        raksasa[sof + 7] = char(0xFD);
        raksasa[sof + 8] = char(0xE8);
        QTest::newRow("JPEG mengaku 65000 x 65000") << raksasa << QSize();
        QTest::newRow("tidak ada") << QByteArray() << QSize();
    }
    void wallpaper()
    {
        QFETCH(QByteArray, isi);
        QFETCH(QSize, ukuran);
        LingkunganUji env;
        // The file has to be there before the window opens, because the picture is checked right
        // after showing it.
        if (!isi.isEmpty())
            env.tulisFile(QStringLiteral("program/wallpaper.jpg"), isi);
        auto* muka = qobject_cast<FrmMuka*>(ui::tampilkanJendela(QStringLiteral("FrmMuka")));
        QVERIFY(muka);
        auto* image1 = muka->findChild<QLabel*>(QStringLiteral("Image1"));
        QCOMPARE(muka->adaWallpaper(), ukuran.isValid());
        // The pixmap keeps its own size; only the label stretches it. A picture of 37 x 23 still
        // reports 37 x 23 when drawn over 640 x 400.
        QCOMPARE(image1->pixmap().size(), ukuran.isValid() ? ukuran : FrmMuka::gambarPengganti().size());
        // Stretched over the whole window, resized with it.
        muka->resize(640, 400);
        QCOMPARE(image1->geometry(), QRect(0, 0, 640, 400));
        QVERIFY(image1->hasScaledContents());
    }

    // A reading process that dies on the picture (a decoder fault) costs the start nothing.
    void pembacaMati()
    {
        LingkunganUji env;
        env.tulisFile(QStringLiteral("program/wallpaper.jpg"), gambar({10, 10}, "JPG"));
        const QString program = env.file(QStringLiteral("pembaca-mati"));
        // The shell sends the signal to its own process id, so the reader ends as a crashed
        // decoder would.
        env.tulisFile(QStringLiteral("pembaca-mati"), QByteArray("#!/bin/sh\nkill -SEGV $$\n"));
        QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        sys::aturProgramPembaca(program);
        // Both warnings are announced before the window opens. QtTest also fails the test when an
        // announced message never comes, so both are required.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Pembaca gambar: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Wallpaper tidak dipakai: ")));
        auto* muka = qobject_cast<FrmMuka*>(ui::tampilkanJendela(QStringLiteral("FrmMuka")));
        // Taken back before the checks: a failing check leaves the test at once, and later tests
        // would then still use the dying reader.
        sys::aturProgramPembaca(QString());
        QVERIFY(muka);
        QVERIFY(!muka->adaWallpaper());
        QCOMPARE(muka->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), FrmMuka::gambarPengganti().size());
    }

    void gantiWallpaper()
    {
        LingkunganUji env;
        env.tulisFile(QStringLiteral("program/wallpaper.jpg"), gambar({10, 10}, "PNG"));
        auto* muka = qobject_cast<FrmMuka*>(ui::tampilkanJendela(QStringLiteral("FrmMuka")));
        auto* image1 = muka->findChild<QLabel*>(QStringLiteral("Image1"));
        env.tulisFile(QStringLiteral("program/wallpaper.jpg"), gambar({20, 15}, "BMP"));
        // Called by name through the meta-object, so AturBackground must stay a slot or an
        // invokable method.
        QMetaObject::invokeMethod(muka, "AturBackground");
        QCOMPARE(image1->pixmap().size(), QSize(20, 15));
        // A file that is not a picture keeps the previous one.
        env.tulisFile(QStringLiteral("program/wallpaper.jpg"), QByteArray("\x89PNG rusak", 10));
        muka->AturBackground();
        QCOMPARE(image1->pixmap().size(), QSize(20, 15));
    }

    void jam()
    {
        LingkunganUji env;
        // Fixed before the window opens, so that the first tick already reads this time.
        sys::aturJam(QDateTime(QDate(2025, 12, 14), QTime(9, 5, 30)));
        auto* muka = qobject_cast<FrmMuka*>(ui::tampilkanJendela(QStringLiteral("FrmMuka")));
        auto* jam = muka->findChild<QLabel*>(QStringLiteral("LblLihatSekarang"));
        QVERIFY(jam);
        // Hidden until the first tick, then the day, the date and the time.
        QVERIFY(!jam->isVisible());
        // The first tick comes from the event loop, so the test polls for it instead of checking
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(jam->isVisible(), 10000);
        QCOMPARE(jam->text(), QString("Minggu  14-12-2025  09:05"));
        sys::aturJam(QDateTime(QDate(2025, 12, 15), QTime(23, 59)));
        // Called directly, so the new time shows without waiting for another tick. The seconds are
        // not part of the text.
        muka->AturPenampilanJam();
        QCOMPARE(jam->text(), QString("Senin  15-12-2025  23:59"));

        // A box of fixed width against the right edge, 240 twips from the top, text left-justified.
        muka->resize(900, 500);
        QCOMPARE(jam->geometry(), QRect(900 - ui::twip(3615), ui::twip(240), ui::twip(3615), ui::twip(375)));
        QVERIFY(jam->alignment() & Qt::AlignLeft);
        muka->resize(700, 500);
        QCOMPARE(jam->x(), 700 - ui::twip(3615));
    }

    void warnaLatar()
    {
        LingkunganUji env;
        // Answers for one name only and gives an invalid colour for others, so the colour found
        // below proves which name the window asked for.
        ui::aturPenyediaWarna(
            [](const QString& n) { return n == QLatin1String("Transaksi") ? QColor(1, 2, 3) : QColor(); });
        QWidget* muka = ui::tampilkanJendela(QStringLiteral("FrmMuka"));
        QCOMPARE(muka->palette().color(QPalette::Window), QColor(1, 2, 3));
        ui::tutupJendela(QStringLiteral("FrmMuka"));

        // The colour provider is still set here, so this also shows that the background's colour
        // wins over it.
        ui::aturPenyediaLatar([] { return ui::LatarUtama{QPixmap(), QColor(4, 5, 6)}; });
        muka = ui::tampilkanJendela(QStringLiteral("FrmMuka"));
        QCOMPARE(muka->palette().color(QPalette::Window), QColor(4, 5, 6));
    }
};

QTEST_MAIN(TstFrmMuka)
#include "tst_FrmMuka.moc"
