// The returns' arithmetic: the next number, the line value, the open quantity and the split checks.
#include "returns/HitunganRetur.h"

#include <QtTest>

using namespace wp;

// Checks the plain arithmetic behind a return, from texts and numbers alone, with no database or
// window. Qt Test runs each function ending in _data first and then calls its partner once per
// row, so the column names must match the QFETCH names exactly. The split cases go through two
// steps as a user would: SisaBagian fills one box from the other, then PeriksaBagian judges both
// texts and fills a BagianRetur.
class TstHitunganRetur : public QObject {
    Q_OBJECT

private slots:
    void nomor_data()
    {
        QTest::addColumn<QString>("nilai");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("harap");
        QTest::newRow("belum ada") << QString() << "RTJ"
                                   << "RTJ0000001";
        // The number grows by value while the zero padding shrinks: 0000009 + 1 is 10, padded back
        // to seven digits as 0000010.
        QTest::newRow("09 ke 10") << "RTJ0000009"
                                  << "RTJ"
                                  << "RTJ0000010";
        QTest::newRow("99 ke 100 beli") << "RTB0000099"
                                        << "RTB"
                                        << "RTB0000100";
        // 9999999 + 1 needs eight digits, so no number is built and the bare prefix comes back.
        // The next row feeds that prefix in again and gets 0000001.
        QTest::newRow("lewat 7 digit") << "RTJ9999999"
                                       << "RTJ"
                                       << "RTJ";
        QTest::newRow("prefix polos mulai lagi") << "RTJ"
                                                 << "RTJ"
                                                 << "RTJ0000001";
        QTest::newRow("bukan angka") << "RTJabc"
                                     << "RTJ"
                                     << "RTJ0000001";
        // The part after the prefix must be a whole number without a sign. 1.5 is not cut down to
        // 1, which would give RTJ0000002; the count starts over, as it does for letters and for
        // -5.
        QTest::newRow("pecahan") << "RTJ00001.5"
                                 << "RTJ"
                                 << "RTJ0000001";
        QTest::newRow("negatif") << "RTJ-5"
                                 << "RTJ"
                                 << "RTJ0000001";
    }
    void nomor()
    {
        QFETCH(QString, nilai);
        QFETCH(QString, prefix);
        QFETCH(QString, harap);
        QCOMPARE(NomorReturSesudah(nilai, prefix), harap);
    }

    void totalBaris_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("harap");
        // A half goes to the even neighbour. 0.5 x 5 = 2.5 gives 2 where rounding half up would
        // give 3, and 1.5 x 5 = 7.5 gives 8, which rules out plain cutting.
        QTest::newRow("0.5 x 5 ke genap") << "0.5"
                                          << "5"
                                          << "2";
        QTest::newRow("1.5 x 5 ke genap") << "1.5"
                                          << "5"
                                          << "8";
        QTest::newRow("2 x 2500") << "2"
                                  << "2500"
                                  << "5000";
        // 3 x 1250.5 = 3751.5, and the even neighbour is 3752.
        QTest::newRow("3 x 1250.5") << "3"
                                    << "1250.5"
                                    << "3752";
    }
    void totalBaris()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, harga);
        QFETCH(QString, harap);
        QCOMPARE(TotalBarisRetur(jumlah, harga), harap);
    }

    void terbuka()
    {
        QCOMPARE(JumlahTerbuka(QStringLiteral("5"), {}), 5.0);
        QCOMPARE(JumlahTerbuka(QStringLiteral("5"), {QStringLiteral("5")}), 0.0);
        // The result is not held at 0: 5 - 5 - 0.5 is -0.5, and the sign shows that too much was
        // taken.
        QVERIFY(JumlahTerbuka(QStringLiteral("5"), {QStringLiteral("5"), QStringLiteral("0.5")}) < 0);
        // Plain double subtraction leaves a tiny negative remainder here, and QCOMPARE against 0.0
        // has no tolerance to hide it, so the result must be exactly 0.
        QCOMPARE(JumlahTerbuka(QStringLiteral("0.3"), {QStringLiteral("0.1"), QStringLiteral("0.2")}), 0.0);
        QCOMPARE(TeksJumlahMelebihi(0, QStringLiteral("PCS")),
                 QStringLiteral("Jumlah melebihi          \r\njumlah = 0 PCS"));
        // No quantity differs from a quantity of 0: number and unit are left blank, but the spaces
        // around them stay.
        QCOMPARE(TeksJumlahMelebihi(std::nullopt, QString()),
                 QStringLiteral("Jumlah melebihi          \r\njumlah =  "));
        // No lines give an empty text, not "0".
        QCOMPARE(NilaiRetur({}), QString());
        QCOMPARE(NilaiRetur({QStringLiteral("900"), QStringLiteral("2.5")}), QStringLiteral("902.5"));
    }

    // The two boxes follow each other while the text is one the money rule reads; the save then
    // reads them strictly.
    void bagian_data()
    {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<bool>("fakturTunai");
        QTest::addColumn<bool>("diikuti"); // the other box takes the value less this one
        QTest::addColumn<bool>("boleh");
        QTest::addColumn<double>("hasilTunai");
        QTest::addColumn<double>("hasilKurang");
        QTest::newRow("tunai kosong") << 50000.0 << "" << false << true << true << 0.0 << 50000.0;
        QTest::newRow("tunai 20000") << 50000.0 << "20000" << false << true << true << 20000.0 << 30000.0;
        QTest::newRow("tunai semua") << 50000.0 << "50000" << false << true << true << 50000.0 << 0.0;
        // Following and saving are judged apart: 60000 is a readable number, so the other box
        // follows, but it exceeds 50000 and the save refuses it.
        QTest::newRow("di atas nilai") << 50000.0 << "60000" << false << true << false << 0.0 << 0.0;
        QTest::newRow("negatif") << 50000.0 << "-5" << false << true << false << 0.0 << 0.0;
        QTest::newRow("koma ribuan") << 50000.0 << "1,000" << false << false << false << 0.0 << 0.0;
        // A dot before three digits is neither read as 1 nor taken as 1000; the text is refused.
        QTest::newRow("titik ribuan") << 50000.0 << "1.000" << false << false << false << 0.0 << 0.0;
        QTest::newRow("20 digit") << 50000.0 << "12345678901234567890" << false << false << false << 0.0
                                  << 0.0;
        QTest::newRow("Rp") << 50000.0 << "Rp 500" << false << false << false << 0.0 << 0.0;
        // On a cash invoice the reduction comes out as 0 although its box shows 900, since there
        // is no debt to lower.
        QTest::newRow("faktur tunai kosong") << 900.0 << "" << true << true << true << 0.0 << 0.0;
        QTest::newRow("faktur tunai di atas") << 900.0 << "901" << true << true << false << 0.0 << 0.0;
    }
    void bagian()
    {
        QFETCH(double, nilai);
        QFETCH(QString, tunai);
        QFETCH(bool, fakturTunai);
        QFETCH(bool, diikuti);
        QFETCH(bool, boleh);
        QFETCH(double, hasilTunai);
        QFETCH(double, hasilKurang);
        // What the boxes show at rest: the reduction box follows the cash box, or keeps the whole
        // value it showed while the cash box was empty.
        const std::optional<QString> sisa = SisaBagian(QString::number(nilai), tunai);
        QCOMPARE(sisa.has_value(), diikuti);
        // QString::number writes a double with six significant digits, so a larger nilai in the
        // table could reach both functions rounded or as an exponent.
        const QString kurang = sisa.value_or(QString::number(nilai));
        if (tunai.isEmpty())
            QCOMPARE(SisaBagian(QString::number(nilai), kurang), std::optional<QString>(QStringLiteral("0")));
        BagianRetur b;
        const std::optional<SalahBagian> salah = PeriksaBagian(nilai, tunai, kurang, fakturTunai, b);
        QCOMPARE(!salah.has_value(), boleh);
        if (salah) {
            // In the unreadable rows the reduction box still holds the whole value, a good number,
            // so the blame must fall on the cash box.
            QCOMPARE(salah->kotak, SalahBagian::Kotak::Tunai);
            QCOMPARE(salah->judul, QStringLiteral("Input Salah"));
            // Refused rows end here, so their two expected amounts are only fillers.
            return;
        }
        QCOMPARE(b.tunai, hasilTunai);
        QCOMPARE(b.mengurangi, hasilKurang);
    }
    void bagianKurangDiketik()
    {
        BagianRetur b;
        // A reduction typed over that no longer completes the value, or is no number, is refused there.
        std::optional<SalahBagian> s =
            PeriksaBagian(50000, QStringLiteral("20000"), QStringLiteral("3o000"), false, b);
        // The second character is the letter o. The cash text is good, so the error must name the
        // reduction box instead.
        QVERIFY(s);
        QCOMPARE(s->kotak, SalahBagian::Kotak::Mengurangi);
        s = PeriksaBagian(50000, QStringLiteral("20000"), QStringLiteral("30000"), false, b);
        QVERIFY(!s);
    }
};

// No application object is created, so a test that needs an event loop or a window does not fit
// here.
QTEST_APPLESS_MAIN(TstHitunganRetur)
#include "tst_HitunganRetur.moc"
