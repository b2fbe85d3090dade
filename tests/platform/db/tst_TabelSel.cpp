// The compact held result of a streamed read past the size of its blocks: every cell reads back as
// it was streamed in (texts of every length, one longer than a block, NULLs, numbers and times, a
// cell equal to the one above), across the blocks of cells and of bytes. A plain amount read as a
// number is what every reading of its text gives.
#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"
#include "platform/db/Telusuri.h"

#include <QtTest>

using namespace wp::db;

class TstTabelSel : public QObject {
    Q_OBJECT

private slots:
    void melewatiBlok()
    {
        // 40,000 rows of three cells: past the 65,536 cells of a block and the 1 MB of bytes.
        constexpr int kBaris = 40000;
        const QByteArray panjang(3 * 1024 * 1024, 'x'); // longer than a block of bytes
        auto teks = [&panjang](int r) -> QByteArray {
            if (r == 30000)
                return panjang;
            return QByteArray::number(r) + QByteArray(r % 61, 'a' + char(r % 26));
        };
        TabelSel t;
        t.mulai(std::make_shared<const KepalaRows>(QStringList{"Teks", "Angka", "Waktu"}));
        const QDateTime waktu(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC);
        for (int r = 0; r < kBaris; ++r) {
            const QByteArray b = teks(r);
            SelAlir sel[3];
            if (r % 7 != 3) {
                sel[0].jenis = SelAlir::Jenis::Teks;
                sel[0].p = b.constData();
                sel[0].n = int(b.size());
            }
            sel[1].jenis = SelAlir::Jenis::Bulat;
            sel[1].bulat = r / 3; // equal to the cell above in two rows of three
            sel[2].jenis = SelAlir::Jenis::Waktu;
            sel[2].waktu = waktu.addSecs(r / 100);
            t.tambah(sel);
        }
        QCOMPARE(t.baris(), kBaris);
        for (int r = 0; r < kBaris; ++r) {
            const QVariant v = t.nilai(r, 0);
            if (r % 7 == 3)
                QVERIFY2(v.isNull(), qPrintable(QString::number(r)));
            else
                QCOMPARE(v.toString().toUtf8(), teks(r));
            QCOMPARE(t.nilai(r, 1).toLongLong(), qint64(r / 3));
            QCOMPARE(t.nilai(r, 2).toDateTime(), waktu.addSecs(r / 100));
        }
    }

    void angkaPolos_data()
    {
        QTest::addColumn<QVariant>("sel");
        QTest::addColumn<bool>("polos");
        QTest::addColumn<double>("angka");
        QTest::newRow("digits") << QVariant(QStringLiteral("150000")) << true << 150000.0;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << true << 0.0;
        QTest::newRow("negative") << QVariant(QStringLiteral("-2500")) << true << -2500.0;
        QTest::newRow("15 digits") << QVariant(QStringLiteral("999999999999999")) << true << 999999999999999.0;
        QTest::newRow("16 digits") << QVariant(QStringLiteral("1234567890123456")) << false << 0.0;
        QTest::newRow("leading zero") << QVariant(QStringLiteral("0150")) << false << 0.0;
        QTest::newRow("minus zero") << QVariant(QStringLiteral("-0")) << false << 0.0;
        QTest::newRow("decimal") << QVariant(QStringLiteral("12.5")) << false << 0.0;
        QTest::newRow("grouped") << QVariant(QStringLiteral("1,500")) << false << 0.0;
        QTest::newRow("blank before") << QVariant(QStringLiteral(" 15")) << false << 0.0;
        QTest::newRow("exponent") << QVariant(QStringLiteral("1e3")) << false << 0.0;
        QTest::newRow("Arabic-Indic digit") << QVariant(QStringLiteral("1\u0662")) << false << 0.0;
        QTest::newRow("empty") << QVariant(QString()) << false << 0.0;
        QTest::newRow("null") << QVariant() << false << 0.0;
        QTest::newRow("whole") << QVariant(qint64(-42)) << true << -42.0;
        QTest::newRow("whole, 15 digits") << QVariant(qint64(-999999999999999)) << true << -999999999999999.0;
        QTest::newRow("whole, 16 digits") << QVariant(qint64(1000000000000000)) << false << 0.0;
        QTest::newRow("fraction") << QVariant(2.5) << false << 0.0;
    }
    void angkaPolos()
    {
        QFETCH(QVariant, sel);
        QFETCH(bool, polos);
        QFETCH(double, angka);
        const QByteArray b = sel.toString().toUtf8();
        SelAlir s;
        if (sel.typeId() == QMetaType::QString && !b.isEmpty()) {
            s.jenis = SelAlir::Jenis::Teks;
            s.p = b.constData();
            s.n = int(b.size());
        } else if (sel.typeId() == QMetaType::LongLong) {
            s.jenis = SelAlir::Jenis::Bulat;
            s.bulat = sel.toLongLong();
        } else if (sel.typeId() == QMetaType::Double) {
            s.jenis = SelAlir::Jenis::Pecahan;
            s.pecahan = sel.toDouble();
        }
        TabelSel t;
        t.mulai(std::make_shared<const KepalaRows>(QStringList{"Jumlah"}));
        t.tambah(&s);
        const std::optional<double> a = t.angkaPolos(0, 0);
        QCOMPARE(a.has_value(), polos);
        if (a) {
            QCOMPARE(*a, angka);
            // What the listed text reads and what its plain number text reads back.
            const double val = wp::convert::Val(teksNilai(t.nilai(0, 0)));
            QCOMPARE(*a, val);
            QCOMPARE(wp::convert::Val(wp::convert::teksAngka(val)), val);
        }
    }
};

QTEST_MAIN(TstTabelSel)
#include "tst_TabelSel.moc"
