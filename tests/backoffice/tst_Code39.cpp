// Code 39 labels without widgets: the modules of a known code, capitals, characters without a pattern,
// the module width by height, the sheet's grid and its price line.
#include "backoffice/Code39.h"
#include "backoffice/TataLabel.h"

#include <QtTest>

using namespace wp;

namespace {

// The top row of the bars as "W"/"B" per pixel.
QString batang(const QImage& img)
{
    // Anything that is not pure black counts as "W". Row 0 is enough, since the tests that use
    // this read only the bars there, not the written text.
    QString s;
    for (int x = 0; x < img.width(); ++x)
        s += img.pixelColor(x, 0) == QColor(Qt::black) ? QLatin1Char('B') : QLatin1Char('W');
    return s;
}

} // namespace

class TstCode39 : public QObject {
    Q_OBJECT
private slots:
    void polaContoh_data()
    {
        // A digit n stands for n black modules and one white, a space for one more white. The
        // markers 1 and 2 share the pattern of "*", and an empty pattern means the code cannot be
        // drawn.
        QTest::addColumn<int>("kode");
        QTest::addColumn<QString>("pola");
        QTest::newRow("A") << int('A') << "211 12";
        QTest::newRow("0") << int('0') << "11 221";
        QTest::newRow("-") << int('-') << "1 1122";
        QTest::newRow("$") << int('$') << "1 1 1 11";
        QTest::newRow("*") << int('*') << "1 1221";
        QTest::newRow("start") << 1 << "1 1221";
        QTest::newRow("stop") << 2 << "1 1221";
        QTest::newRow("#") << int('#') << "";
        QTest::newRow("@") << int('@') << "";
        QTest::newRow("0 code") << 0 << "";
    }
    void polaContoh()
    {
        QFETCH(int, kode);
        QFETCH(QString, pola);
        QCOMPARE(polaCode39(kode), pola);
    }

    void setiapKarakterTigaBelasModul()
    {
        // Codes stop at 90, "Z", so lower case is not covered here. "A" is "211 12": 3 + 2 + 2 + 1
        // + 2 + 3 = 13 modules, with the closing white gap counted in.
        int ada = 0;
        for (int c = 0; c <= 90; ++c) {
            const QString p = polaCode39(c);
            if (p.isEmpty())
                continue;
            ++ada;
            int m = 0;
            for (QChar s : p)
                m += s == QLatin1Char('1') ? 2 : s == QLatin1Char('2') ? 3 : 1;
            QVERIFY2(m == 13, qPrintable(QString::number(c)));
        }
        QCOMPARE(ada, 44 + 2); // 43 data characters, "*", and the two markers
    }

    void a1LimaPuluhEmpatPiksel()
    {
        // Height 33 gives a module of one pixel, so the width is start, "A", "1" and stop at 13
        // each, 52, plus a margin of 1 on both sides.
        const QImage img = GambarBarcode(QStringLiteral("A1"), 33);
        QCOMPARE(img.width(), 54);
        QCOMPARE(lebarLabelCode39(QStringLiteral("A1"), 1), 54);
        // The start character: the margin, then "1 1221".
        QCOMPARE(batang(img).left(13), QStringLiteral("WBWWBWBBWBBWB"));
        // The last two pixels are the stop character's closing gap and the right margin.
        QCOMPARE(batang(img).right(2), QStringLiteral("WW"));
    }

    void kapitalDanTanpaPola()
    {
        // Whole images are compared, so the written text must be in capitals too, not just the
        // bars.
        QCOMPARE(GambarBarcode(QStringLiteral("abc1"), 40), GambarBarcode(QStringLiteral("ABC1"), 40));
        // "#" draws nothing and takes no room; only the written text differs.
        const QImage a = GambarBarcode(QStringLiteral("A#1"), 40);
        const QImage b = GambarBarcode(QStringLiteral("A1"), 40);
        QCOMPARE(a.width(), b.width());
        QCOMPARE(batang(a), batang(b));
        // Empty text gives a null image, not a label of bare start and stop characters.
        QVERIFY(GambarBarcode(QString(), 40).isNull());
    }

    void modulMenurutTinggi_data()
    {
        // The rows fit height / 40 rounded half to even, never below 1: 60 gives 1.5 and so 2, 100
        // gives 2.5 and so 2, 19 gives 0.475 and is raised to 1.
        QTest::addColumn<int>("tinggi");
        QTest::addColumn<int>("w");
        QTest::newRow("33") << 33 << 1;
        QTest::newRow("60 half to even") << 60 << 2;
        QTest::newRow("19 at least 1") << 19 << 1;
        QTest::newRow("66") << 66 << 2;
        QTest::newRow("100: 2.5 to 2") << 100 << 2;
        QTest::newRow("120") << 120 << 3;
    }
    void modulMenurutTinggi()
    {
        QFETCH(int, tinggi);
        QFETCH(int, w);
        QCOMPARE(lebarModul(tinggi), w);
        // Margins grow with the module as well, so all 54 modules scale by w.
        QCOMPARE(GambarBarcode(QStringLiteral("A1"), tinggi).width(), 54 * w);
    }

    void gridLembar()
    {
        // Points run row by row, three to a row and five rows. The step is the label's size plus a
        // gap: 1785 + 200 = 1985 across, 1000 + 300 = 1300 down.
        const QList<QPoint> p = tataLabel(1785, 1000);
        QCOMPARE(p.size(), 15);
        QCOMPARE(p[0], QPoint(120, 1200));
        QCOMPARE(p[1], QPoint(2105, 1200));
        QCOMPARE(p[2], QPoint(4090, 1200));
        QCOMPARE(p[3], QPoint(120, 2500));
        QCOMPARE(p[14], QPoint(4090, 6400));
        // Only the height differs, so each row moves by 2000 + 300 = 2300, from 1200 to 3500 and
        // on.
        const QList<QPoint> besar = tataLabel(1785, 2000);
        QCOMPARE(besar[3].y(), 3500);
        QCOMPARE(besar[6].y(), 5800);
        QCOMPARE(besar[9].y(), 8100);
        QCOMPARE(besar[12].y(), 10400);
    }

    void baris2Harga_data()
    {
        // The price comes in as text: what cannot be read as a number is shown as zero, and a
        // fraction is rounded to whole rupiah before grouping.
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("teks");
        QTest::newRow("15000") << "15000"
                               << "Rp.15,000";
        QTest::newRow("not a number") << "abc"
                                      << "Rp.0";
        QTest::newRow("1234567.5") << "1234567.5"
                                   << "Rp.1,234,568";
    }
    void baris2Harga()
    {
        QFETCH(QString, harga);
        QFETCH(QString, teks);
        QCOMPARE(teksHargaLabel(harga), teks);
    }
};

// Writing text into an image needs a running GUI application object, which QTEST_MAIN creates.
QTEST_MAIN(TstCode39)
#include "tst_Code39.moc"
