// The purchase arithmetic on the boxes' texts: the entry line, the invoice totals, the large display
// and the weighted average with its rescaled prices.
#include "purchases/HitunganPembelian.h"

#include <QtTest>

using namespace wp;

// Checks the purchase calculations as plain functions from texts to texts, without a window or a
// database. Each data method lists named cases and the test method of the same name runs once per
// case, comparing the result fields as one list. The cases also fix how unreadable, blank, zero,
// negative and oversized input is treated. Rounding is part of the contract: line and invoice
// amounts keep their fractions, while averaged costs and prices become whole numbers.
class TstHitunganPembelian : public QObject {
    Q_OBJECT

private slots:
    void baris_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QStringList>("hasil"); // disk, netto, total
        // The discount is taken per unit before multiplying: 10 % of 10000 is 1000, leaving 9000,
        // times 3 is 27000.
        QTest::newRow("10 %") << "3"
                              << "Beras"
                              << "10000"
                              << "10" << QStringList{"1000", "9000", "27000"};
        // 2.5 % of 12345 is 308.625, and the fraction is carried into the net price and the total.
        QTest::newRow("2.5 % tanpa pembulatan") << "1"
                                                << "Gula"
                                                << "12345"
                                                << "2.5" << QStringList{"308.625", "12036.375", "12036.375"};
        QTest::newRow("tanpa persen") << "2"
                                      << "Kopi"
                                      << "1500"
                                      << "" << QStringList{"0", "1500", "3000"};
        // A price of zero is a valid line and gives zeros, unlike the blank results for a missing
        // name or a quantity that is not positive.
        QTest::newRow("harga 0") << "4"
                                 << "Gratis"
                                 << "0"
                                 << "" << QStringList{"0", "0", "0"};
        // Reading stops at the first character that does not fit a number, and the point is a
        // decimal point, so "12.000" is 12 and not twelve thousand: 2 x 12 = 24.
        QTest::newRow("2a dibaca 2, 12.000 dibaca 12") << "2a"
                                                       << "Teh"
                                                       << "12.000"
                                                       << "" << QStringList{"0", "12", "24"};
        // A comma ends the number as well, so the quantity is 1 and the total 100.
        QTest::newRow("1,5 dibaca 1") << "1,5"
                                      << "Teh"
                                      << "100"
                                      << "" << QStringList{"0", "100", "100"};
        // Without a positive quantity all three results are empty texts, not "0".
        QTest::newRow("jumlah 0") << "0"
                                  << "Teh"
                                  << "100"
                                  << "" << QStringList{"", "", ""};
        QTest::newRow("jumlah negatif") << "-1"
                                        << "Teh"
                                        << "100"
                                        << "" << QStringList{"", "", ""};
        QTest::newRow("nama kosong") << "3"
                                     << ""
                                     << "100"
                                     << "" << QStringList{"", "", ""};
    }
    void baris()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, nama);
        QFETCH(QString, harga);
        QFETCH(QString, persen);
        QFETCH(QStringList, hasil);
        const HasilBarisBeli h = HitungBarisBeli(jumlah, nama, harga, persen);
        QCOMPARE(QStringList({h.disk, h.hargaBersih, h.total}), hasil);
    }

    void faktur_data()
    {
        QTest::addColumn<QStringList>("total");
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("persenBaru"); // "-" when the percent is left as typed
        QTest::addColumn<QStringList>("hasil");  // sub, diskonRp, grand, kembali
        // 27000 less 2700 is 24300, and 30000 in cash leaves 5700 to give back.
        QTest::newRow("10 %, tunai 30000") << QStringList{"27000"} << "10"
                                           << "30000"
                                           << "-" << QStringList{"27000", "2700", "24300", "5700"};
        // Blank cash counts as 0, so the change is the whole grand total as a negative number.
        QTest::newRow("dua baris") << QStringList{"12036.375", "100"} << ""
                                   << ""
                                   << "-" << QStringList{"12136.375", "0", "12136.375", "-12136.375"};
        // A percent above 100 is reduced to its remainder after division by 100.
        QTest::newRow("150 jadi 50") << QStringList{"1000"} << "150"
                                     << ""
                                     << "50" << QStringList{"1000", "500", "500", "-500"};
        // The percent is made whole as well: 101.5 becomes 102, remainder 2. With 250.5 below,
        // which becomes 250 and then 50, this shows that halves go to the even number.
        QTest::newRow("101.5 jadi 2") << QStringList{"1000"} << "101.5"
                                      << ""
                                      << "2" << QStringList{"1000", "20", "980", "-980"};
        QTest::newRow("100.4 jadi 0") << QStringList{"1000"} << "100.4"
                                      << ""
                                      << "0" << QStringList{"1000", "0", "1000", "-1000"};
        QTest::newRow("250.5 jadi 50") << QStringList{"1000"} << "250.5"
                                       << ""
                                       << "50" << QStringList{"1000", "500", "500", "-500"};
        // Exactly 100 is still allowed and makes the invoice free; the reduction starts above it.
        QTest::newRow("100 tetap") << QStringList{"1000"} << "100"
                                   << ""
                                   << "-" << QStringList{"1000", "1000", "0", "0"};
        // There is no lower limit: -10 % gives a discount of -100, which raises 1000 to 1100.
        QTest::newRow("negatif menaikkan") << QStringList{"1000"} << "-10"
                                           << ""
                                           << "-" << QStringList{"1000", "-100", "1100", "-1100"};
        // With no lines everything is blanked, the percent box included, and the cash of 500 is
        // ignored.
        QTest::newRow("daftar kosong") << QStringList{} << "10"
                                       << "500"
                                       << "" << QStringList{"", "", "", ""};
    }
    void faktur()
    {
        QFETCH(QStringList, total);
        QFETCH(QString, persen);
        QFETCH(QString, tunai);
        QFETCH(QString, persenBaru);
        QFETCH(QStringList, hasil);
        HasilKeranjang h = HitungFakturBeli(total, persen, tunai);
        // The result type also has fields for total cost and profit, which a purchase must leave
        // unset.
        QVERIFY(!h.totalHargaBeli && !h.totalLaba);
        if (persenBaru == QLatin1String("-")) {
            QVERIFY(!h.diskonPersen);
        } else {
            // The fallback text makes a missing percent fail the comparison with a readable
            // message.
            QCOMPARE(h.diskonPersen.value_or("<tetap>"), persenBaru);
            // The window writes the reduced percent back and the next pass reads it.
            if (!total.isEmpty())
                h = HitungFakturBeli(total, persenBaru, tunai);
        }
        // Dereferencing needs all four amounts to be set, even for an empty list, where they hold
        // empty texts.
        QCOMPARE(QStringList({*h.subTotal, *h.diskonRp, *h.grandTotal, *h.kembali}), hasil);
    }

    // 27000 less 10 %, cash 30000: blue 30,000 while the purchase is open, green 5,700 once saved.
    void tampilan()
    {
        TampilanBesar t = PilihTampilanBesar(1, "24300", "30000", "5700", "0", true);
        QCOMPARE(int(t.isi), int(TampilanBesar::Isi::Tunai));
        QCOMPARE(TeksTampilan(t.nilai), QStringLiteral("30,000"));
        QCOMPARE(WarnaTampilan(t.isi), QColor(0, 0, 255));
        QCOMPARE(int(t.petunjuk), int(TampilanBesar::Petunjuk::Cukup));
        // Only the last argument differs from the call above; it alone switches the display from
        // the cash to the change.
        t = PilihTampilanBesar(1, "24300", "30000", "5700", "0", false);
        QCOMPARE(int(t.isi), int(TampilanBesar::Isi::Kembali));
        QCOMPARE(TeksTampilan(t.nilai), QStringLiteral("5,700"));
        QCOMPARE(WarnaTampilan(t.isi), QColor(0, 255, 0));
        QCOMPARE(int(t.petunjuk), int(TampilanBesar::Petunjuk::Tersimpan));
        // The display shows whole numbers with a comma between thousands; the fraction .375 is
        // dropped from view.
        QCOMPARE(TeksTampilan(12036.375), QStringLiteral("12,036"));
    }

    void rataRata_data()
    {
        QTest::addColumn<QStringList>("lama"); // Jumlah, HargaBeli, HargaJual, HargaJual2
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("n");
        QTest::addColumn<QStringList>("baru");
        // The new cost is (10 x 1000 + 10 x 1100) / 20 = 1050. Both selling prices grow by the
        // same ratio, 1050 / 1000, so 1200 becomes 1260 and 1100 becomes 1155.
        QTest::newRow("10 @1000 + 10 @1100") << QStringList{"10", "1000", "1200", "1100"} << 10.0 << 1100.0
                                             << QStringList{"20", "1050", "1260", "1155"};
        // The average of 2000.5 is stored as 2000, the half going to the even number. The prices
        // use the unrounded ratio: 2600 x 2000.5 / 2000 = 2600.65, stored as 2601; the rounded
        // cost would have left 2600.
        QTest::newRow("2000.5 ke 2000, harga dari yang tak dibulatkan")
            << QStringList{"1", "2000", "2600", "2400"} << 1.0 << 2001.0
            << QStringList{"2", "2000", "2601", "2401"};
        QTest::newRow("2001.5 ke 2002") << QStringList{"1", "2000", "2600", "2400"} << 1.0 << 2003.0
                                        << QStringList{"2", "2002", "2602", "2402"};
        // A negative stock enters the formula as it is: (-5000 + 12000) / 5 = 1400, a ratio of
        // 1.4.
        QTest::newRow("stok negatif") << QStringList{"-5", "1000", "1200", "1100"} << 10.0 << 1200.0
                                      << QStringList{"5", "1400", "1680", "1540"};
        // Quantities keep their fraction; the rounding applies to costs and prices.
        QTest::newRow("stok pecahan tak dibulatkan") << QStringList{"0.5", "1000", "1000", "1000"} << 0.25
                                                     << 1000.0 << QStringList{"0.75", "1000", "1000", "1000"};
        QTest::newRow("teks kosong dibaca 0, biaya 0: harga tetap")
            << QStringList{"", "", "1500", ""} << 4.0 << 900.0 << QStringList{"4", "900", "1500", ""};
        // The cost becomes 10000 / 20 = 500, but an old cost of 0 gives no ratio to scale by, so
        // the prices stay.
        QTest::newRow("biaya 0 dengan stok: rumus, harga tetap")
            << QStringList{"10", "0", "1500", "1400"} << 10.0 << 1000.0
            << QStringList{"20", "500", "1500", "1400"};
        // A new stock of 0 cannot divide the sum, so the net price of 2000 becomes the cost and
        // the prices follow the ratio 2000 / 1000.
        QTest::newRow("stok jadi 0: harga bersih, markup tetap")
            << QStringList{"-3", "1000", "1200", "1100"} << 3.0 << 2000.0
            << QStringList{"0", "2000", "2400", "2200"};
        // Both exceptions together: the cost is the net price and the prices stay as stored.
        QTest::newRow("stok jadi 0 dan biaya 0") << QStringList{"-3", "0", "1200", "1100"} << 3.0 << 2000.0
                                                 << QStringList{"0", "2000", "1200", "1100"};
    }
    void rataRata()
    {
        QFETCH(QStringList, lama);
        QFETCH(double, q);
        QFETCH(double, n);
        QFETCH(QStringList, baru);
        // The four texts must be in the order Jumlah, HargaBeli, HargaJual, HargaJual2, the order
        // of the comparison below.
        const HargaBarang h = HargaRataRata({lama[0], lama[1], lama[2], lama[3]}, q, n);
        QCOMPARE(QStringList({h.Jumlah, h.HargaBeli, h.HargaJual, h.HargaJual2}), baru);
    }
};

// No window is created here, and QColor values need no GUI application.
QTEST_GUILESS_MAIN(TstHitunganPembelian)
#include "tst_HitunganPembelian.moc"
