// The cashier's arithmetic from tables of cases: the price level, the line results, the basket row,
// the basket sums with the invoice discount, and the choice of the large display.
#include "documents/HitunganPenjualan.h"

#include <QtTest>

using namespace wp;

// The test tables carry their values in QVariant, so both enums are declared as metatypes for
// addColumn and QFETCH. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(wp::TampilanBesar::Isi)
Q_DECLARE_METATYPE(wp::TampilanBesar::Petunjuk)

class TstHitunganPenjualan : public QObject {
    Q_OBJECT

private slots:
    // The wholesale price applies when the customer's level is GROSIR or the quantity reaches the
    // wholesale quantity; otherwise the retail price does. The chosen price is rounded to a whole
    // number, halves to the even one. Without a positive quantity and a name that is more than
    // spaces, level and price are both empty.
    void levelHarga_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("levelPelanggan");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("ecer");
        QTest::addColumn<QString>("grosir");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("harga");
        QTest::newRow("di bawah qty grosir") << "2"
                                             << "Beras"
                                             << ""
                                             << "10"
                                             << "15000"
                                             << "14000"
                                             << "ECER"
                                             << "15000";
        // The limit is inclusive: 10 bought against a wholesale quantity of 10 is already GROSIR.
        QTest::newRow("sama dengan qty grosir") << "10"
                                                << "Beras"
                                                << ""
                                                << "10"
                                                << "15000"
                                                << "14000"
                                                << "GROSIR"
                                                << "14000";
        QTest::newRow("di atas qty grosir") << "11"
                                            << "Beras"
                                            << ""
                                            << "10"
                                            << "15000"
                                            << "14000"
                                            << "GROSIR"
                                            << "14000";
        // A wholesale quantity of 0 is reached by any positive quantity, so such an item sells at
        // the wholesale price from the first piece.
        QTest::newRow("qty grosir 0") << "1"
                                      << "Beras"
                                      << ""
                                      << "0"
                                      << "15000"
                                      << "14000"
                                      << "GROSIR"
                                      << "14000";
        // An empty wholesale quantity counts as 0 and not as "no wholesale price", so the result
        // is that of the row above.
        QTest::newRow("qty grosir kosong") << "1"
                                           << "Beras"
                                           << ""
                                           << ""
                                           << "15000"
                                           << "14000"
                                           << "GROSIR"
                                           << "14000";
        // The customer's level is trimmed and compared without regard to case. It wins alone here,
        // as 1 is far below the 10 needed.
        QTest::newRow("pelanggan grosir kecil berspasi") << "1"
                                                         << "Beras"
                                                         << " grosir "
                                                         << "10"
                                                         << "15000"
                                                         << "14000"
                                                         << "GROSIR"
                                                         << "14000";
        QTest::newRow("pelanggan ecer") << "1"
                                        << "Beras"
                                        << "ECER"
                                        << "10"
                                        << "15000"
                                        << "14000"
                                        << "ECER"
                                        << "15000";
        // The level must match whole: "GROSIR2" merely begins with the word, so the quantity
        // decides and 1 < 10 gives ECER.
        QTest::newRow("pelanggan lain") << "1"
                                        << "Beras"
                                        << "GROSIR2"
                                        << "10"
                                        << "15000"
                                        << "14000"
                                        << "ECER"
                                        << "15000";
        // 12500.5 lies halfway and goes down to the even 12500. Together with the next row, where
        // 12501.5 goes up to 12502, this rules out both plain rounding up and cutting off.
        QTest::newRow("grosir 12500.5 genap ke bawah") << "5"
                                                       << "Gula"
                                                       << ""
                                                       << "5"
                                                       << "13000"
                                                       << "12500.5"
                                                       << "GROSIR"
                                                       << "12500";
        QTest::newRow("grosir 12501.5 genap ke atas") << "5"
                                                      << "Gula"
                                                      << ""
                                                      << "5"
                                                      << "13000"
                                                      << "12501.5"
                                                      << "GROSIR"
                                                      << "12502";
        // The retail price is rounded by the same rule as the wholesale one.
        QTest::newRow("ecer 12500.5") << "1"
                                      << "Gula"
                                      << ""
                                      << "5"
                                      << "12500.5"
                                      << "12000"
                                      << "ECER"
                                      << "12500";
        // Half a unit is a valid quantity. Cut to a whole number it would be 0, and the result
        // would be empty instead of ECER.
        QTest::newRow("jumlah setengah") << "0.5"
                                         << "Gula"
                                         << ""
                                         << "1"
                                         << "13000"
                                         << "12000"
                                         << "ECER"
                                         << "13000";
        // Reading the number stops at the comma, so "2,5" counts as 2. That just reaches the
        // wholesale quantity of 2; were the text refused, level and price would be empty.
        QTest::newRow("jumlah dengan koma dibaca 2") << "2,5"
                                                     << "Gula"
                                                     << ""
                                                     << "2"
                                                     << "13000"
                                                     << "12000"
                                                     << "GROSIR"
                                                     << "12000";
        // The check for a positive quantity comes before the comparison: 0 would reach the
        // wholesale quantity of 0, yet nothing is priced.
        QTest::newRow("jumlah 0") << "0"
                                  << "Gula"
                                  << ""
                                  << "0"
                                  << "13000"
                                  << "12000"
                                  << ""
                                  << "";
        QTest::newRow("jumlah negatif") << "-1"
                                        << "Gula"
                                        << ""
                                        << "0"
                                        << "13000"
                                        << "12000"
                                        << ""
                                        << "";
        // An empty quantity gives nothing even for a GROSIR customer, so the customer's level does
        // not get past the check on the quantity.
        QTest::newRow("jumlah kosong") << ""
                                       << "Gula"
                                       << "GROSIR"
                                       << "0"
                                       << "13000"
                                       << "12000"
                                       << ""
                                       << "";
        // The name is trimmed for this check, so two spaces count as no name.
        QTest::newRow("nama hanya spasi") << "3"
                                          << "  "
                                          << ""
                                          << "0"
                                          << "13000"
                                          << "12000"
                                          << ""
                                          << "";
    }
    void levelHarga()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, nama);
        QFETCH(QString, levelPelanggan);
        QFETCH(QString, qty);
        QFETCH(QString, ecer);
        QFETCH(QString, grosir);
        QFETCH(QString, level);
        QFETCH(QString, harga);
        const LevelHarga l = HitungLevelHarga(jumlah, nama, levelPelanggan, qty, ecer, grosir);
        QCOMPARE(l.level, level);
        QCOMPARE(l.harga, harga);
    }

    // The discount is price x percent / 100, kept to two decimals. The net price is price less
    // discount, rounded to a whole number with halves to even, and the line total is that rounded
    // net price x quantity, rounded the same way. The profit comes from the net price before
    // rounding: 12345 - 925.88 with no cost gives 11419.12, while the net price shown is 11419.
    void baris_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QString>("beli");
        QTest::addColumn<QString>("diskRp");
        QTest::addColumn<QString>("laba");
        QTest::addColumn<QString>("bersih");
        QTest::addColumn<QString>("total");
        // 10% of 15000 is 1500, which leaves 13500 net. Less the cost of 12000 the profit is 1500,
        // for one unit and not for the line, and two units come to 27000.
        QTest::newRow("15000 10% x2") << "2"
                                      << "Beras"
                                      << "15000"
                                      << "10"
                                      << "12000"
                                      << "1500"
                                      << "1500"
                                      << "13500"
                                      << "27000";
        // 12345 x 7.5 = 92587.5 rounds to the even 92588.
        QTest::newRow("12345 7.5% x3") << "3"
                                       << "Gula"
                                       << "12345"
                                       << "7.5"
                                       << ""
                                       << "925.88"
                                       << "11419.12"
                                       << "11419"
                                       << "34257";
        // Discount and profit keep their half at 50.5, while the net price falls to the even 50.
        // The total follows the rounded 50.
        QTest::newRow("101 50% bersih genap") << "1"
                                              << "Kopi"
                                              << "101"
                                              << "50"
                                              << "0"
                                              << "50.5"
                                              << "50.5"
                                              << "50"
                                              << "50";
        // 25 x 0.5 = 12.5 goes down to the even 12, and in the next row 25 x 1.5 = 37.5 goes up to
        // the even 38. An empty percent counts as 0.
        QTest::newRow("bersih 25 x0.5") << "0.5"
                                        << "Teh"
                                        << "25"
                                        << ""
                                        << "20"
                                        << "0"
                                        << "5"
                                        << "25"
                                        << "12";
        QTest::newRow("bersih 25 x1.5") << "1.5"
                                        << "Teh"
                                        << "25"
                                        << "0"
                                        << "20"
                                        << "0"
                                        << "5"
                                        << "25"
                                        << "38";
        // Selling below cost is not refused: 1000 - 1200 gives a profit of -200 and the other
        // results are as usual.
        QTest::newRow("laba negatif") << "1"
                                      << "Teh"
                                      << "1000"
                                      << "0"
                                      << "1200"
                                      << "0"
                                      << "-200"
                                      << "1000"
                                      << "1000";
        // Without a quantity the four results are empty texts rather than "0", so an unfinished
        // line shows no amounts. A quantity of 0 and an empty name do the same in the rows below.
        QTest::newRow("jumlah kosong") << ""
                                       << "Teh"
                                       << "25"
                                       << "0"
                                       << "20"
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("jumlah 0") << "0"
                                  << "Teh"
                                  << "25"
                                  << "0"
                                  << "20"
                                  << ""
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("nama kosong") << "2"
                                     << ""
                                     << "25"
                                     << "0"
                                     << "20"
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        // The name is not trimmed here, unlike the price level.
        QTest::newRow("nama spasi dihitung") << "2"
                                             << " "
                                             << "25"
                                             << "0"
                                             << "20"
                                             << "0"
                                             << "5"
                                             << "25"
                                             << "50";
    }
    // QTEST takes the expected value from the named column of the current row, so only the inputs
    // have to be fetched.
    void baris()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, nama);
        QFETCH(QString, harga);
        QFETCH(QString, persen);
        QFETCH(QString, beli);
        const HasilBaris h = HitungBaris(jumlah, nama, harga, persen, beli);
        QTEST(h.diskRp, "diskRp");
        QTEST(h.laba, "laba");
        QTEST(h.hargaBersih, "bersih");
        QTEST(h.total, "total");
    }

    // The basket row holds cost and profit for the whole line, where the entry fields hold them
    // for one unit: both are multiplied by the quantity.
    void selBaris_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("beli");
        QTest::addColumn<QString>("laba");
        QTest::addColumn<QString>("biaya");
        QTest::addColumn<QString>("labaBaris");
        QTest::newRow("15000 10% x2") << "2"
                                      << "12000"
                                      << "1500"
                                      << "24000"
                                      << "3000";
        // 333.33 x 0.5 = 166.665 and 0.25 x 0.5 = 0.125 stay as they are. Rounding here would add
        // up to an error in the basket sums.
        QTest::newRow("tidak dibulatkan") << "0.5"
                                          << "333.33"
                                          << "0.25"
                                          << "166.665"
                                          << "0.125";
        // The comma ends the number here as it does for the price level, so the factor is 2: 100
        // becomes 200 and 10 becomes 20.
        QTest::newRow("jumlah dengan koma") << "2,5"
                                            << "100"
                                            << "10"
                                            << "200"
                                            << "20";
    }
    // Code, name, unit and level are given with spaces around them to show that they are trimmed.
    // The code keeps its small letters.
    void selBaris()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, beli);
        QFETCH(QString, laba);
        // The eleven values stand in the order of the basket's columns: code, name, quantity,
        // unit, cost, price, discount, net price, total, profit, level. Only the cells at 4 and 9
        // are calculated; the price and the total are checked to pass through unchanged.
        const QStringList sel = SelBarisKeranjang(
            {QStringLiteral(" brg01 "), QStringLiteral(" Beras "), jumlah, QStringLiteral(" KG "), beli,
             QStringLiteral("15000"), QStringLiteral("1500"), QStringLiteral("13500"),
             QStringLiteral("27000"), laba, QStringLiteral(" GROSIR ")});
        QCOMPARE(sel.size(), 11);
        QCOMPARE(sel.at(0), QString("brg01"));
        QCOMPARE(sel.at(1), QString("Beras"));
        QCOMPARE(sel.at(3), QString("KG"));
        QTEST(sel.at(4), "biaya");
        QCOMPARE(sel.at(5), QString("15000"));
        QCOMPARE(sel.at(8), QString("27000"));
        QTEST(sel.at(9), "labaBaris");
        QCOMPARE(sel.at(10), QString("GROSIR"));
    }

    // The line totals add up to the subtotal, the percent of it is the invoice discount, and the
    // rest is the grand total. Change is cash less grand total, with empty cash as 0. A percent
    // above 100 is first rounded, halves to even, and replaced by its remainder after division by
    // 100; the new percent is handed back for the field.
    void keranjang_data()
    {
        QTest::addColumn<QStringList>("total"); // one line total per row; cost and profit below
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("persenBaru"); // "-" when the percent is left as typed
        QTest::addColumn<QString>("diskonRp");
        QTest::addColumn<QString>("grand");
        QTest::addColumn<QString>("kembali");
        // Invoice amounts are not rounded: 10% of 12345 is 1234.5 and leaves 11110.5. Without cash
        // the change is the whole amount below zero.
        QTest::newRow("12345 10%") << QStringList{"12345"} << "10"
                                   << ""
                                   << "12345"
                                   << "-"
                                   << "1234.5"
                                   << "11110.5"
                                   << "-11110.5";
        // The two lines are added first, 60000 + 40000, and the discount of 2.5% is taken from the
        // sum.
        QTest::newRow("100000 2.5% tanpa tunai") << QStringList{"60000", "40000"} << "2.5"
                                                 << ""
                                                 << "100000"
                                                 << "-"
                                                 << "2500"
                                                 << "97500"
                                                 << "-97500";
        // Too little cash gives a negative change, 50000 - 97500 = -47500, not an empty one. Empty
        // is kept for cash that cannot be read.
        QTest::newRow("tunai kurang") << QStringList{"100000"} << "2.5"
                                      << "50000"
                                      << "100000"
                                      << "-"
                                      << "2500"
                                      << "97500"
                                      << "-47500";
        QTest::newRow("tunai lebih") << QStringList{"100000"} << "2.5"
                                     << "100000"
                                     << "100000"
                                     << "-"
                                     << "2500"
                                     << "97500"
                                     << "2500";
        // A cash text the money rule refuses gives no change, never the change of its leading number.
        QTest::newRow("tunai titik ribuan tanpa kembali") << QStringList{"120"} << ""
                                                          << "150.000"
                                                          << "120"
                                                          << "-"
                                                          << "0"
                                                          << "120"
                                                          << "";
        // Reading up to the comma would make this 100 and the change -900; the cash is refused
        // instead. Quantities are read more loosely, as "2,5" counts as 2 there.
        QTest::newRow("tunai koma ribuan tanpa kembali") << QStringList{"1000"} << ""
                                                         << "100,000"
                                                         << "1000"
                                                         << "-"
                                                         << "0"
                                                         << "1000"
                                                         << "";
        // A number can also be refused for its length: twenty digits give no change although each
        // character is a digit.
        QTest::newRow("tunai 20 digit tanpa kembali") << QStringList{"1000"} << ""
                                                      << "12345678901234567890"
                                                      << "1000"
                                                      << "-"
                                                      << "0"
                                                      << "1000"
                                                      << "";
        // Text before the number is not skipped, so "Rp 5000" is refused like the others. Subtotal
        // and grand total do not depend on the cash and are still given.
        QTest::newRow("tunai huruf tanpa kembali") << QStringList{"1000"} << ""
                                                   << "Rp 5000"
                                                   << "1000"
                                                   << "-"
                                                   << "0"
                                                   << "1000"
                                                   << "";
        // 150 leaves a remainder of 50, so the discount is 500 of 1000 and "50" replaces what was
        // typed.
        QTest::newRow("persen 150") << QStringList{"1000"} << "150"
                                    << ""
                                    << "1000"
                                    << "50"
                                    << "500"
                                    << "500"
                                    << "-500";
        // An exact multiple of 100 leaves 0, so 200 percent ends as no discount at all.
        QTest::newRow("persen 200") << QStringList{"1000"} << "200"
                                    << ""
                                    << "1000"
                                    << "0"
                                    << "0"
                                    << "1000"
                                    << "-1000";
        // Rounding comes before the remainder: 100.4 becomes 100 and leaves 0, not 0.4.
        QTest::newRow("persen 100.4") << QStringList{"1000"} << "100.4"
                                      << ""
                                      << "1000"
                                      << "0"
                                      << "0"
                                      << "1000"
                                      << "-1000";
        // 100.5 is above 100, so it is reduced; the half goes to the even 100 and leaves 0.
        // Rounded up it would be 101 and leave 1.
        QTest::newRow("persen 100.5 genap") << QStringList{"1000"} << "100.5"
                                            << ""
                                            << "1000"
                                            << "0"
                                            << "0"
                                            << "1000"
                                            << "-1000";
        // Here the even neighbour is above: 101.5 becomes 102, which leaves 2 and a discount of
        // 20.
        QTest::newRow("persen 101.5") << QStringList{"1000"} << "101.5"
                                      << ""
                                      << "1000"
                                      << "2"
                                      << "20"
                                      << "980"
                                      << "-980";
        // 250.5 goes to the even 250 and leaves 50. The remainder is taken, not just 100
        // subtracted once, which would give 150.
        QTest::newRow("persen 250.5") << QStringList{"1000"} << "250.5"
                                      << ""
                                      << "1000"
                                      << "50"
                                      << "500"
                                      << "500"
                                      << "-500";
        // Exactly 100 is not above the limit, so it stays as typed and makes the invoice free:
        // grand total 0, and change 0 without cash.
        QTest::newRow("persen 100 tetap") << QStringList{"1000"} << "100"
                                          << ""
                                          << "1000"
                                          << "-"
                                          << "1000"
                                          << "0"
                                          << "0";
        // A negative percent is neither refused nor reduced. It works as a surcharge: -100 of
        // discount lifts the grand total to 1100.
        QTest::newRow("persen -10") << QStringList{"1000"} << "-10"
                                    << ""
                                    << "1000"
                                    << "-"
                                    << "-100"
                                    << "1100"
                                    << "-1100";
    }
    // Each row of the table becomes a basket whose lines all have a cost of 10 and a profit of
    // 2.5, so those two sums follow from the number of lines: two lines give 20 and 5.
    void keranjang()
    {
        QFETCH(QStringList, total);
        QFETCH(QString, persen);
        QFETCH(QString, tunai);
        QFETCH(QString, persenBaru);
        QList<SelJumlah> sel;
        for (const QString& t : total)
            sel.append({QStringLiteral("10"), t, QStringLiteral("2.5")});
        const HasilKeranjang h = HitungKeranjang(sel, persen, tunai);
        // A failed QVERIFY leaves the function, which keeps the dereferences below from reading an
        // optional without a value. It also shows that refused cash gives a change that is set to
        // an empty text, not one that is missing.
        QVERIFY(h.subTotal && h.diskonRp && h.grandTotal && h.kembali && h.totalHargaBeli && h.totalLaba);
        QTEST(*h.subTotal, "sub");
        // An optional without a value means that the field is to be left alone. The percent is set
        // only when it was reduced, so the user's own text is not rewritten in the other cases.
        if (persenBaru == QLatin1String("-"))
            QVERIFY(!h.diskonPersen);
        else
            QCOMPARE(h.diskonPersen.value_or(QStringLiteral("(tetap)")), persenBaru);
        QTEST(*h.diskonRp, "diskonRp");
        QTEST(*h.grandTotal, "grand");
        QTEST(*h.kembali, "kembali");
        QCOMPARE(*h.totalHargaBeli, convert(10 * total.size()));
        QCOMPARE(*h.totalLaba, convert(2.5 * total.size()));
    }

    // The three fields of a line are cost, total and profit, in this order. The sums differ,
    // 24100.5, 27050 and 3000.25, so a swapped column is noticed. With no percent and no cash
    // given, the sums still come out.
    void keranjangMenjumlahKolomnya()
    {
        const HasilKeranjang h =
            HitungKeranjang({{"24000", "27000", "3000"}, {"100.5", "50", "0.25"}}, "", "");
        QCOMPARE(h.totalHargaBeli.value(), QString("24100.5"));
        QCOMPARE(h.totalLaba.value(), QString("3000.25"));
        QCOMPARE(h.subTotal.value(), QString("27050"));
    }

    // With no lines the percent and cash passed in have no effect: six fields are set to an empty
    // text, which clears them, the typed percent included.
    void keranjangKosong()
    {
        const HasilKeranjang h = HitungKeranjang({}, QStringLiteral("10"), QStringLiteral("5000"));
        for (const std::optional<QString>* f :
             {&h.subTotal, &h.diskonPersen, &h.diskonRp, &h.grandTotal, &h.kembali, &h.totalHargaBeli})
            QCOMPARE(f->value_or(QStringLiteral("(tetap)")), QString());
        QVERIFY(!h.totalLaba); // the profit sum keeps its last value
    }

    // The display rounds halves away from zero, unlike the prices, and puts commas between
    // thousands. 11110.5 shows as 11,111 where the even rule would give 11,110, and -2.5 shows as
    // -3 where it would give -2. The stored amount keeps its half; only the shown text is rounded.
    void teksTampilan_data()
    {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("teks");
        QTest::newRow("1234567.5") << 1234567.5 << "1,234,568";
        QTest::newRow("11110.5") << 11110.5 << "11,111";
        QTest::newRow("-2.5") << -2.5 << "-3";
        QTest::newRow("97500") << 97500.0 << "97,500";
        QTest::newRow("0.4") << 0.4 << "0";
    }
    void teksTampilan()
    {
        QFETCH(double, nilai);
        QTEST(TeksTampilan(nilai), "teks");
    }

    // The display follows the state of the sale. While it is open it shows the cash once that can
    // be read, and otherwise the total; after saving it shows the change. An empty basket clears
    // it, and in two cases it stays as it is. The hint is chosen separately from the amount.
    void tampilanBesar_data()
    {
        using Isi = TampilanBesar::Isi;
        using P = TampilanBesar::Petunjuk;
        QTest::addColumn<int>("baris");
        QTest::addColumn<QString>("grand");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("kembali");
        QTest::addColumn<QString>("hari");
        QTest::addColumn<bool>("terbuka");
        QTest::addColumn<Isi>("isi");
        QTest::addColumn<double>("nilai");
        QTest::addColumn<P>("petunjuk");
        // The change of -97500 is there, but with no cash typed the total is what is shown.
        QTest::newRow("belum ada tunai") << 1 << "97500"
                                         << ""
                                         << "-97500"
                                         << "0" << true << Isi::Total << 97500.0 << P::Tidak;
        // The cash is shown as soon as it is readable, even when it falls short; the negative
        // change only holds back the hint that it is enough.
        QTest::newRow("tunai kurang") << 1 << "97500"
                                      << "50000"
                                      << "-47500"
                                      << "0" << true << Isi::Tunai << 50000.0 << P::Tidak;
        // Refused cash comes with an empty change, and the display stays on the total of 120
        // rather than showing a misread 150.
        QTest::newRow("tunai titik ribuan") << 1 << "120"
                                            << "150.000"
                                            << ""
                                            << "0" << true << Isi::Total << 120.0 << P::Tidak;
        QTest::newRow("tunai cukup") << 1 << "97500"
                                     << "100000"
                                     << "2500"
                                     << "0" << true << Isi::Tunai << 100000.0 << P::Cukup;
        // A change of exactly 0 still counts as enough, so the limit for the hint includes zero.
        QTest::newRow("kembali pas") << 1 << "100"
                                     << "100"
                                     << "0"
                                     << "0" << true << Isi::Tunai << 100.0 << P::Cukup;
        // The texts are those of the row "tunai cukup"; only the sale is no longer open. That
        // alone turns the display from the cash to the change of 2500 and the hint from enough to
        // saved.
        QTest::newRow("tersimpan") << 1 << "97500"
                                   << "100000"
                                   << "2500"
                                   << "0" << false << Isi::Kembali << 2500.0 << P::Tersimpan;
        // A sale with 14 days of credit has no change to show once it is saved, so the display is
        // left as it was, while the hint still says saved.
        QTest::newRow("kredit tersimpan") << 1 << "97500"
                                          << ""
                                          << ""
                                          << "14" << false << Isi::Tetap << 0.0 << P::Tersimpan;
        // As long as it is open, a credit sale shows its total like one without cash.
        QTest::newRow("kredit terbuka") << 1 << "97500"
                                        << ""
                                        << ""
                                        << "14" << true << Isi::Total << 97500.0 << P::Tidak;
        // The number of lines decides this, not the empty texts: without lines the display is
        // cleared.
        QTest::newRow("keranjang kosong") << 0 << ""
                                          << ""
                                          << ""
                                          << "0" << true << Isi::Kosong << 0.0 << P::Tidak;
        // A grand total of 0 with no cash leaves the display unchanged. No hint is given either,
        // although a change of 0 would be enough for one if cash had been typed.
        QTest::newRow("grand total 0") << 1 << "0"
                                       << ""
                                       << "0"
                                       << "0" << true << Isi::Tetap << 0.0 << P::Tidak;
    }
    // The choice is made from the texts of the fields, with the number of lines and the open state
    // beside them, so no window is needed to test it.
    void tampilanBesar()
    {
        QFETCH(int, baris);
        QFETCH(QString, grand);
        QFETCH(QString, tunai);
        QFETCH(QString, kembali);
        QFETCH(QString, hari);
        QFETCH(bool, terbuka);
        QFETCH(TampilanBesar::Isi, isi);
        QFETCH(double, nilai);
        QFETCH(TampilanBesar::Petunjuk, petunjuk);
        const TampilanBesar t = PilihTampilanBesar(baris, grand, tunai, kembali, hari, terbuka);
        QCOMPARE(t.isi, isi);
        // An amount has a meaning only for these three contents. For the cleared and the unchanged
        // display the 0.0 in the table is a filler and is not compared.
        if (isi == TampilanBesar::Isi::Total || isi == TampilanBesar::Isi::Tunai ||
            isi == TampilanBesar::Isi::Kembali)
            QCOMPARE(t.nilai, nilai);
        QCOMPARE(t.petunjuk, petunjuk);
    }

    // The three leading spaces belong to the captions and are compared too. Red stands for the
    // total, blue for the cash and green for the change, so what the number means can be told by
    // colour as well.
    void keteranganDanWarna()
    {
        QCOMPARE(KeteranganTampilan(TampilanBesar::Isi::Total), QString("   Total"));
        QCOMPARE(KeteranganTampilan(TampilanBesar::Isi::Tunai), QString("   Tunai"));
        QCOMPARE(KeteranganTampilan(TampilanBesar::Isi::Kembali), QString("   Kembali"));
        QCOMPARE(WarnaTampilan(TampilanBesar::Isi::Total), QColor(255, 0, 0));
        QCOMPARE(WarnaTampilan(TampilanBesar::Isi::Tunai), QColor(0, 0, 255));
        QCOMPARE(WarnaTampilan(TampilanBesar::Isi::Kembali), QColor(0, 255, 0));
    }

private:
    // Fifteen significant digits hide the noise of binary fractions and drop trailing zeros: 2.5 x
    // 2 becomes "5", not "5.0". It is a plain private function and not a slot, so QtTest does not
    // run it as a case.
    static QString convert(double v) { return QString::number(v, 'g', 15); }
};

// Supplies main() with an application object and runs the private slots in the order they are
// declared. The moc file is included after it because the class with Q_OBJECT is defined in this
// source and not in a header.
QTEST_MAIN(TstHitunganPenjualan)
#include "tst_HitunganPenjualan.moc"
