// The compact held result of a streamed read past the size of its blocks: every cell reads back as
// it was streamed in (texts of every length, one longer than a block, NULLs, numbers and times, a
// cell equal to the one above), across the blocks of cells and of bytes. A plain amount read as a
// number is what every reading of its text gives, and a text read as 0 without its cell reads 0 in
// every form.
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
        // 40,000 rows of three cells: past many blocks of 8,192 cells, the growing blocks of bytes up to
        // 1 MB, and a value longer than a block between them.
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

    // A text whose first character after Val's blanks is an ASCII letter is summed as 0 without a text
    // made of its cell: so it reads as it is, trimmed, in capitals and rounded. Anything else (a
    // sign, a point, a digit, another blank, a letter beyond ASCII) is read the long way.
    void hurufDulu_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("huruf");
        QTest::newRow("non piutang") << QStringLiteral("non piutang") << true;
        QTest::newRow("non Hutang") << QStringLiteral("non Hutang") << true;
        QTest::newRow("blanks before") << QStringLiteral(" \t\r\nabc 12") << true;
        QTest::newRow("exponent letter") << QStringLiteral("E5") << true;
        QTest::newRow("letter then digits") << QStringLiteral("x12") << true;
        QTest::newRow("digits then letters") << QStringLiteral("5 buah") << false;
        QTest::newRow("sign") << QStringLiteral("-x") << false;
        QTest::newRow("point") << QStringLiteral(".5") << false;
        QTest::newRow("ampersand") << QStringLiteral("&H10") << false;
        QTest::newRow("vertical tab") << QStringLiteral("\v5") << false;
        QTest::newRow("no-break space") << QStringLiteral("\u00a05") << false;
        QTest::newRow("accented letter") << QStringLiteral("\u00e9l") << false;
        QTest::newRow("blanks only") << QStringLiteral("  ") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void hurufDulu()
    {
        QFETCH(QString, teks);
        QFETCH(bool, huruf);
        const QByteArray b = teks.toUtf8();
        QCOMPARE(wp::db::hurufDulu(b.constData(), int(b.size())), huruf);
        if (huruf)
            for (const QString& bentuk : {teks, teks.trimmed(), teks.toUpper(),
                                          wp::convert::teksAngka(wp::convert::Round(wp::convert::Val(teks)))})
                QCOMPARE(wp::convert::Val(bentuk), 0.0);
    }
};

QTEST_MAIN(TstTabelSel)
#include "tst_TabelSel.moc"
