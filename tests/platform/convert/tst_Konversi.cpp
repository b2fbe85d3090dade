// Numbers, dates and texts as they are read, stored and shown.
#include "platform/convert/Konversi.h"

#include <QtTest>

#include <cmath>

using namespace wp::convert;

// Lets the enum travel through QVariant, which the columns and QFETCH of bacaAngka rely on. The
// macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(wp::convert::SalahAngka)

class tst_Konversi : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the plain slot once per
    // row, so the two names of a pair must change together.
    void val_data();
    void val();
    void teksAngka_data();
    void teksAngka();
    void teksAngkaDibacaValSama_data();
    void teksAngkaDibacaValSama();
    void round_data();
    void round();
    void bulatkanJauhNol_data();
    void bulatkanJauhNol();
    void formatRibuan_data();
    void formatRibuan();
    void formatTanggal_data();
    void formatTanggal();
    void formatTanggalDariTanggal();
    void teksTanggalPendek();
    void namaBulanHari();
    void bacaTanggal_data();
    void bacaTanggal();
    void potongKarakter_data();
    void potongKarakter();
    void kendali();
    void bacaAngka_data();
    void bacaAngka();
};

// Val reads from the left, skips blanks and stops at the first character that cannot continue the
// number, keeping what it has so far. "  -12.5abc" gives -12.5, and a text with no number at its
// start gives 0 instead of an error.
void tst_Konversi::val_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("nilai");
    QTest::newRow("kosong") << "" << 0.0;
    QTest::newRow("bulat") << "1500" << 1500.0;
    QTest::newRow("blank, minus, huruf") << "  -12.5abc" << -12.5;
    QTest::newRow("titik di depan") << ".5" << 0.5;
    QTest::newRow("minus titik") << "-.25" << -0.25;
    QTest::newRow("eksponen e") << "1e3" << 1000.0;
    QTest::newRow("eksponen E pecahan") << "1.5E3" << 1500.0;
    QTest::newRow("eksponen D") << "2D2" << 200.0;
    QTest::newRow("eksponen minus") << "25E-2" << 0.25;
    QTest::newRow("eksponen plus") << "3e+2x" << 300.0;
    // An exponent letter without digits after it is dropped, and the number before it stands: both
    // "7E" and "7E-" are 7.
    QTest::newRow("eksponen tanpa digit") << "7E" << 7.0;
    QTest::newRow("eksponen tanda saja") << "7E-" << 7.0;
    QTest::newRow("eksponen nol di depan") << "4E002" << 400.0;
    // An exponent out of range is no error: a huge one gives infinity and a tiny one gives 0.
    QTest::newRow("eksponen sangat besar") << "1E99999" << HUGE_VAL;
    QTest::newRow("eksponen sangat kecil") << "1E-99999" << 0.0;
    QTest::newRow("huruf E tanpa angka") << "E5" << 0.0;
    // Blanks are skipped even between digits, so "1 2" is 12 and not 1. bacaAngka differs here and
    // refuses "1 000".
    QTest::newRow("blank di antara digit") << "1 2" << 12.0;
    QTest::newRow("blank di pecahan dan eksponen") << " 1 . 5 E 3" << 1500.0;
    QTest::newRow("heksa") << "&H10" << 0.0;
    // A comma is not part of a number for Val, so "1,500" stops after the 1. Text with grouped
    // thousands must not be passed to it.
    QTest::newRow("koma berhenti") << "1,500" << 1.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("minus saja") << "-" << 0.0;
    QTest::newRow("huruf") << "abc" << 0.0;
    QTest::newRow("titik kedua berhenti") << "12.3.4" << 12.3;
    QTest::newRow("titik di belakang") << "5." << 5.0;
    QTest::newRow("tab") << "\t 42" << 42.0;
    QTest::newRow("blank setelah tanda") << "- 5" << -5.0;
    // U+0663 is a digit by its Unicode category, so this row fails if the digit test accepts more
    // than 0 to 9.
    QTest::newRow("angka arab bukan digit") << QString(QChar(0x0663)) << 0.0;
    QTest::newRow("minus nol") << "-0" << 0.0;
    QTest::newRow("angka panjang") << "123456789012.75" << 123456789012.75;
}

void tst_Konversi::val() {
    QFETCH(QString, teks);
    QFETCH(double, nilai);
    const double v = Val(teks);
    QCOMPARE(v, nilai);
    // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is checked separately. The "-0" row
    // needs this: its result must be a plain zero, while -12.5 may keep its sign.
    QVERIFY(!std::signbit(v) || nilai < 0);
}

// The text has at most 15 significant digits, a point as decimal mark, no trailing zeros in the
// decimals and no exponent, however large or small the value is in these rows.
void tst_Konversi::teksAngka_data() {
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("teks");
    QTest::newRow("bulat") << 1500.0 << "1500";
    QTest::newRow("setengah") << 2.5 << "2.5";
    QTest::newRow("negatif") << -0.25 << "-0.25";
    QTest::newRow("nol") << 0.0 << "0";
    QTest::newRow("minus nol") << -0.0 << "0";
    QTest::newRow("kecil") << 0.0001 << "0.0001";
    // The usual shortest number formats switch to an exponent at this size; the zeros must be
    // written out instead.
    QTest::newRow("sangat kecil") << 1e-7 << "0.0000001";
    QTest::newRow("1e15") << 1e15 << "1000000000000000";
    // The sum is held as 0.30000000000000004; cutting at 15 significant digits brings back 0.3.
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("sepertiga") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("dua pertiga") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("15 digit") << 123456789.123456789 << "123456789.123457";
    // Rounding to 15 digits carries through all the nines and makes the number one digit longer,
    // so the length has to be settled after rounding.
    QTest::newRow("dibulatkan naik ke 1e15") << 999999999999999.9 << "1000000000000000";
    QTest::newRow("negatif ribuan") << -1234.5 << "-1234.5";
    QTest::newRow("tanpa nol di belakang") << 12.50 << "12.5";
    // Whole numbers on either side of the 15 digits that are written straight.
    QTest::newRow("15 digit bulat") << 999999999999999.0 << "999999999999999";
    QTest::newRow("15 digit bulat negatif") << -999999999999999.0 << "-999999999999999";
    // The first 15 digits are rounded to 123456789012346 and the 16th place is filled with a zero,
    // which gives 1234567890123460.
    QTest::newRow("16 digit bulat dibulatkan") << 1234567890123456.0 << "1234567890123460";
    QTest::newRow("bulat negatif") << -1500.0 << "-1500";
}

void tst_Konversi::teksAngka() {
    QFETCH(double, nilai);
    QFETCH(QString, teks);
    // The namespace is spelled out because the test slot of the same name hides the function
    // inside the class. The same holds for the other tests that qualify their call.
    QCOMPARE(wp::convert::teksAngka(nilai), teks);
}

void tst_Konversi::teksAngkaDibacaValSama_data() {
    QTest::addColumn<double>("nilai");
    QTest::newRow("harga") << 12345.75;
    QTest::newRow("kecil") << 0.000125;
    QTest::newRow("negatif") << -98765.4321;
    QTest::newRow("besar") << 123456789012345.0;
}

// The stored text must read back with Val to the same amount.
void tst_Konversi::teksAngkaDibacaValSama() {
    QFETCH(double, nilai);
    QCOMPARE(Val(wp::convert::teksAngka(nilai)), nilai);
}

// Round sends an exact half to the even neighbour: 2.5 gives 2 and 3.5 gives 4, with negatives
// mirrored. bulatkanJauhNol treats the same halves differently, so the two cannot replace each
// other.
void tst_Konversi::round_data() {
    QTest::addColumn<double>("nilai");
    QTest::addColumn<int>("desimal");
    QTest::addColumn<double>("hasil");
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("-3.5") << -3.5 << 0 << -4.0;
    QTest::newRow("2.51") << 2.51 << 0 << 3.0;
    // 0.125 and 0.375 are held exactly in binary, so they are true halves at two decimals: 12.5
    // goes to the even 12 and 37.5 to the even 38.
    QTest::newRow("0.125 ke 2") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 ke 2") << 0.375 << 2 << 0.38;
    QTest::newRow("-0.125 ke 2") << -0.125 << 2 << -0.12;
    QTest::newRow("0.0625 ke 3") << 0.0625 << 3 << 0.062;
    // The double nearest to 2.675 lies slightly below it, so this is no half for Round and it goes
    // down to 2.67. bulatkanJauhNol gives 2.68 for the same value.
    QTest::newRow("2.675 di bawah setengah") << 2.675 << 2 << 2.67;
    QTest::newRow("1234.5678 ke 2") << 1234.5678 << 2 << 1234.57;
    QTest::newRow("1234567.5") << 1234567.5 << 0 << 1234568.0;
    QTest::newRow("-0.4 jadi nol") << -0.4 << 0 << 0.0;
}

void tst_Konversi::round() {
    QFETCH(double, nilai);
    QFETCH(int, desimal);
    QFETCH(double, hasil);
    const double r = Round(nilai, desimal);
    QCOMPARE(r, hasil);
    // As in val, a result of zero must not carry a minus sign, which QCOMPARE alone would let
    // through: -0.4 has to become plain 0.
    QVERIFY(!std::signbit(r) || hasil < 0);
}

// Halves go away from zero, and what counts as a half is decided by the decimal number as it is
// shown, not by its binary value.
void tst_Konversi::bulatkanJauhNol_data() {
    QTest::addColumn<double>("nilai");
    QTest::addColumn<int>("desimal");
    QTest::addColumn<double>("hasil");
    QTest::newRow("2.5") << 2.5 << 0 << 3.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -3.0;
    QTest::newRow("0.5") << 0.5 << 0 << 1.0;
    QTest::newRow("-0.5") << -0.5 << 0 << -1.0;
    QTest::newRow("9.5") << 9.5 << 0 << 10.0;
    // Rounded in one step from the full value. Going through one decimal first would make it 1.5
    // and then 2.
    QTest::newRow("1.4999") << 1.4999 << 0 << 1.0;
    QTest::newRow("0.125 ke 2") << 0.125 << 2 << 0.13;
    QTest::newRow("-0.125 ke 2") << -0.125 << 2 << -0.13;
    // Both 2.675 and 0.285 are held slightly below the half they show, so multiplying by 100 and
    // rounding is not dependable; the result must follow the digits the user sees.
    QTest::newRow("2.675 seperti tampilnya") << 2.675 << 2 << 2.68;
    QTest::newRow("0.285 seperti tampilnya") << 0.285 << 2 << 0.29;
    // The carry runs through both decimals into the whole part: 99.995 becomes 100.
    QTest::newRow("99.995 ke 2") << 99.995 << 2 << 100.0;
    QTest::newRow("-0.4") << -0.4 << 0 << 0.0;
    QTest::newRow("1234567.5") << 1234567.5 << 0 << 1234568.0;
    QTest::newRow("sudah bulat") << 42.0 << 2 << 42.0;
}

void tst_Konversi::bulatkanJauhNol() {
    QFETCH(double, nilai);
    QFETCH(int, desimal);
    QFETCH(double, hasil);
    QCOMPARE(wp::convert::bulatkanJauhNol(nilai, desimal), hasil);
}

// The value is rounded with halves away from zero, then written with a fixed number of decimals, a
// comma between groups of three and a point before the decimals.
void tst_Konversi::formatRibuan_data() {
    QTest::addColumn<double>("nilai");
    QTest::addColumn<int>("desimal");
    QTest::addColumn<QString>("teks");
    QTest::newRow("jutaan setengah") << 1234567.5 << 0 << "1,234,568";
    QTest::newRow("negatif jutaan") << -1234567.5 << 0 << "-1,234,568";
    // The sign belongs to the rounded result, not to the input: -0.4 shows as "0", while -0.5
    // rounds to -1 and keeps its minus.
    QTest::newRow("negatif jadi nol") << -0.4 << 0 << "0";
    QTest::newRow("setengah negatif") << -0.5 << 0 << "-1";
    QTest::newRow("dua desimal") << 1234.5 << 2 << "1,234.50";
    QTest::newRow("nol") << 0.0 << 0 << "0";
    QTest::newRow("nol dua desimal") << 0.0 << 2 << "0.00";
    QTest::newRow("ratusan") << 100.0 << 0 << "100";
    QTest::newRow("ribuan pas") << 1000.0 << 0 << "1,000";
    // Rounding comes before grouping. 999.5 becomes 1000 and gains a comma that its own three
    // whole digits would not have called for.
    QTest::newRow("naik ke ribuan") << 999.5 << 0 << "1,000";
    QTest::newRow("sen naik") << 0.005 << 2 << "0.01";
    QTest::newRow("sen negatif jadi nol") << -0.004 << 2 << "0.00";
    // Agrees with bulatkanJauhNol and not with Round, which would give 2.67.
    QTest::newRow("seperti tampilnya") << 2.675 << 2 << "2.68";
    QTest::newRow("triliunan") << 12345678901234.0 << 0 << "12,345,678,901,234";
}

void tst_Konversi::formatRibuan() {
    QFETCH(double, nilai);
    QFETCH(int, desimal);
    QFETCH(QString, teks);
    QCOMPARE(wp::convert::formatRibuan(nilai, desimal), teks);
}

void tst_Konversi::formatTanggal_data() {
    QTest::addColumn<QDateTime>("waktu");
    QTest::addColumn<QString>("pola");
    QTest::addColumn<QString>("teks");
    // Day, month, hour, minute and second are all below ten here, so a missing or surplus leading
    // zero shows up in the rows using this value.
    const QDateTime pagi(QDate(2026, 1, 5), QTime(9, 7, 3));      // a Monday
    const QDateTime malam(QDate(2025, 12, 14), QTime(21, 45, 0)); // a Sunday
    const QDateTime tengahMalam(QDate(2025, 3, 1), QTime(0, 0, 0));
    QTest::newRow("dd mmmm yyyy") << pagi << "dd mmmm yyyy"
                                  << "05 January 2026";
    QTest::newRow("dd-mm-yyyy") << pagi << "dd-mm-yyyy"
                                << "05-01-2026";
    QTest::newRow("dd-mmmm-yyyy") << malam << "dd-mmmm-yyyy"
                                  << "14-December-2025";
    // The letter m means month or minute depending on what precedes it: after an hour it is the
    // minute, so this gives 09:07 and not 09:01.
    QTest::newRow("hh:mm") << pagi << "hh:mm"
                           << "09:07";
    QTest::newRow("hh:mm 24 jam") << malam << "hh:mm"
                                  << "21:45";
    // Both meanings in one pattern: the first mm follows the day and gives month 01, the second
    // follows hh and gives minute 07.
    QTest::newRow("dd-mm-yyyy hh:mm") << pagi << "dd-mm-yyyy hh:mm"
                                      << "05-01-2026 09:07";
    QTest::newRow("dd/mm/yyyy hh:mm") << malam << "dd/mm/yyyy hh:mm"
                                      << "14/12/2025 21:45";
    QTest::newRow("M/d/yyyy") << pagi << "M/d/yyyy"
                              << "1/5/2026";
    QTest::newRow("dd-MMM-yyyy") << pagi << "dd-MMM-yyyy"
                                 << "05-Jan-2026";
    QTest::newRow("dd-MMMM-yyyy") << pagi << "dd-MMMM-yyyy"
                                  << "05-January-2026";
    QTest::newRow("dddd") << pagi << "dddd"
                          << "Monday";
    QTest::newRow("ddd") << malam << "ddd"
                         << "Sun";
    QTest::newRow("ddMMyyyy") << pagi << "ddMMyyyy"
                              << "05012026";
    // Without separators the rule still holds, and capital MM is the month: 20260105, then 09, 07
    // and 03.
    QTest::newRow("yyyyMMdd-hhmmss") << pagi << "yyyyMMdd-hhmmss"
                                     << "20260105-090703";
    QTest::newRow("hhmmss") << malam << "hhmmss"
                            << "214500";
    QTest::newRow("yyyy-MM-dd") << pagi << "yyyy-MM-dd"
                                << "2026-01-05";
    // nn is the minute wherever it stands, so a pattern using it does not depend on a preceding
    // hour.
    QTest::newRow("HH:nn:ss") << pagi << "HH:nn:ss"
                              << "09:07:03";
    QTest::newRow("d mmm yy") << pagi << "d mmm yy"
                              << "5 Jan 26";
    // tt switches the hour to the 12-hour clock. The marker stands after the hour in the pattern,
    // so it has to be known before the hour is written.
    QTest::newRow("h:mm:ss tt pagi") << pagi << "h:mm:ss tt"
                                     << "9:07:03 AM";
    QTest::newRow("h:mm:ss tt malam") << malam << "h:mm:ss tt"
                                      << "9:45:00 PM";
    // Hour 0 is written as 12 with AM, not as 0.
    QTest::newRow("tengah malam tt") << tengahMalam << "h:mm:ss tt"
                                     << "12:00:00 AM";
    QTest::newRow("hh:nn AM/PM") << malam << "hh:nn AM/PM"
                                 << "09:45 PM";
    // Pattern letters inside ordinary words are replaced as well: the m of "Jam" becomes month 1,
    // giving "Ja1". Words in a pattern therefore need quotes, as in the next row.
    QTest::newRow("huruf pola di dalam teks tetap dibaca") << pagi << "dd.mm.yyyy, Jam hh"
                                        << "05.01.2026, Ja1 09";
    // The quotes themselves are dropped and the text between them is copied as it is; only the d
    // outside them is replaced.
    QTest::newRow("kutip disalin") << pagi << "\"Tanggal\" d"
                                   << "Tanggal 5";
}

void tst_Konversi::formatTanggal() {
    QFETCH(QDateTime, waktu);
    QFETCH(QString, pola);
    QFETCH(QString, teks);
    QCOMPARE(wp::convert::formatTanggal(waktu, pola), teks);
}

void tst_Konversi::formatTanggalDariTanggal() {
    // A date without a time counts as midnight, so the hour and minute parts give 00:00.
    QCOMPARE(wp::convert::formatTanggal(QDate(2025, 12, 14), QStringLiteral("dddd, dd mmmm yyyy hh:nn")),
             QStringLiteral("Sunday, 14 December 2025 00:00"));
    // An invalid date gives an empty text, whatever the pattern.
    QCOMPARE(wp::convert::formatTanggal(QDate(), QStringLiteral("dd-mm-yyyy")), QString());
}

// The lists' direct date text is formatTanggal's, at every hour of the day, both digit counts of
// month and day, midnight and a second past it.
void tst_Konversi::teksTanggalPendek() {
    const QString tanggalSaja = QStringLiteral("M/d/yyyy");
    const QString denganJam = QStringLiteral("M/d/yyyy h:nn:ss AM/PM");
    // The four dates combine one and two digits for month and day: 1/5, 12/31, 10/9 and 2/28.
    for (const QDate t : {QDate(2024, 1, 5), QDate(2023, 12, 31), QDate(2025, 10, 9), QDate(1999, 2, 28)}) {
        // Exactly at midnight only the date is shown, as for a date stored without a time. UTC is
        // used because local time can skip an hour when clocks change, and then some of the times
        // below would not exist.
        QCOMPARE(wp::convert::teksTanggalPendek(QDateTime(t, QTime(0, 0), Qt::UTC)),
                 wp::convert::formatTanggal(t, tanggalSaja));
        for (int h = 0; h < 24; ++h)
            for (const QTime j : {QTime(h, 0, 0), QTime(h, 0, 1), QTime(h, 7, 3), QTime(h, 59, 59)}) {
                // Midnight itself was compared above against the pattern without a time; one
                // second later, 0:00:01, the time must appear.
                if (j == QTime(0, 0))
                    continue;
                const QDateTime w(t, j, Qt::UTC);
                QCOMPARE(wp::convert::teksTanggalPendek(w), wp::convert::formatTanggal(w, denganJam));
            }
    }
    QCOMPARE(wp::convert::teksTanggalPendek(QDateTime()), QString());
}

void tst_Konversi::namaBulanHari() {
    QCOMPARE(namaBulan(1), QStringLiteral("January"));
    QCOMPARE(namaBulan(6), QStringLiteral("June"));
    QCOMPARE(namaBulan(12), QStringLiteral("December"));
    // Months count from 1 to 12, and a number outside that gives an empty text instead of reading
    // past the names. Days follow Qt, with Monday as 1 and Sunday as 7.
    QCOMPARE(namaBulan(0), QString());
    QCOMPARE(namaBulan(13), QString());
    QCOMPARE(namaHari(Qt::Monday), QStringLiteral("Monday"));
    QCOMPARE(namaHari(Qt::Sunday), QStringLiteral("Sunday"));
    QCOMPARE(namaHari(0), QString());
}

// The separator decides the order: slashes mean month first, dashes mean day first, and a leading
// four-digit year means year, month, day. So 1/15/2010 and 15-01-2010 are the same day.
void tst_Konversi::bacaTanggal_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QDate>("tanggal"); // invalid: not a date
    QTest::newRow("nama bulan penuh") << "01 January 2010" << QDate(2010, 1, 1);
    QTest::newRow("nama bulan pendek") << "15 Jan 2010" << QDate(2010, 1, 15);
    QTest::newRow("huruf kecil") << "15 jan 2010" << QDate(2010, 1, 15);
    QTest::newRow("huruf besar") << "5 SEPTEMBER 2010" << QDate(2010, 9, 5);
    QTest::newRow("nama dengan strip") << "15-Jan-2010" << QDate(2010, 1, 15);
    QTest::newRow("bulan dulu dengan garis miring") << "1/15/2010" << QDate(2010, 1, 15);
    QTest::newRow("iso") << "2010-01-15" << QDate(2010, 1, 15);
    QTest::newRow("iso dengan jam") << " 2010-01-15 10:20:30 " << QDate(2010, 1, 15);
    QTest::newRow("hari dulu dengan strip") << "15-01-2010" << QDate(2010, 1, 15);
    QTest::newRow("hari dulu satu digit") << "5-3-2026" << QDate(2026, 3, 5);
    QTest::newRow("kosong") << "" << QDate();
    QTest::newRow("huruf") << "abc" << QDate();
    // Month 15 does not exist, and the text is refused instead of being tried again with the day
    // first.
    QTest::newRow("bulan 15 dengan garis miring") << "15/1/2010" << QDate();
    QTest::newRow("30 Februari") << "30 February 2010" << QDate();
    // A month name must be the full name or its three-letter form; a part in between is refused.
    QTest::newRow("nama bulan salah") << "15 Janu 2010" << QDate();
    QTest::newRow("bulan 13") << "2010-13-01" << QDate();
    // The year needs four digits, so no century is ever guessed.
    QTest::newRow("tahun dua digit") << "15-01-10" << QDate();
    // Only the date is returned, yet the time after it is still checked, and a wrong hour refuses
    // the whole text.
    QTest::newRow("jam salah") << "1/15/2010 25:00" << QDate();
    // The program's own lists and previews show a date and time as "M/d/yyyy h:mm:ss AM/PM".
    QTest::newRow("jam 12 jam sore") << "1/15/2027 2:30:00 PM" << QDate(2027, 1, 15);
    QTest::newRow("jam 12 jam tengah malam") << "1/15/2027 12:00:00 AM" << QDate(2027, 1, 15);
    QTest::newRow("jam 12 jam tanpa detik") << "2027-01-15 9:05 am" << QDate(2027, 1, 15);
    QTest::newRow("nama bulan dan jam 12 jam") << "15 Jan 2027 2:30 PM" << QDate(2027, 1, 15);
    // With AM or PM the hour runs from 1 to 12, so both 13 PM and 0 AM are refused.
    QTest::newRow("jam 13 dengan PM") << "1/15/2027 13:00:00 PM" << QDate();
    QTest::newRow("jam 0 dengan AM") << "1/15/2027 0:30 AM" << QDate();
    QTest::newRow("PM saja") << "1/15/2027 PM" << QDate();
    QTest::newRow("sisa teks") << "2010-01-15x" << QDate();
}

void tst_Konversi::potongKarakter_data() {
    QTest::addColumn<QString>("teks");
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<QString>("hasil");
    const QString x49(49, QLatin1Char('x'));
    QTest::newRow("pendek") << "Beras" << 50 << "Beras";
    QTest::newRow("tepat") << QString(50, QLatin1Char('a')) << 50 << QString(50, QLatin1Char('a'));
    QTest::newRow("dipotong") << QString(60, QLatin1Char('a')) << 50 << QString(50, QLatin1Char('a'));
    // An emoji is one character, two 16-bit units: at the 50th place it stays whole.
    QTest::newRow("emoji di tempat ke-50") << x49 + QStringLiteral("\U0001F600yz") << 50 << x49 + QStringLiteral("\U0001F600");
    // The limit counts characters, not 16-bit units: 49 x and one a make 50, so the emoji after
    // them is dropped whole.
    QTest::newRow("emoji sesudah tempat ke-50") << x49 + QStringLiteral("a\U0001F600") << 50 << x49 + QStringLiteral("a");
    // Fifty emoji are kept, which is 100 16-bit units; a cut by QString length would keep only 25.
    QTest::newRow("emoji berderet") << QString(QStringLiteral("\U0001F600")).repeated(60) << 50
                                    << QString(QStringLiteral("\U0001F600")).repeated(50);
    // A letter with its combining accent, a flag of two regional letters: never cut in between.
    QTest::newRow("huruf dan aksen") << x49 + QStringLiteral("e\u0301z") << 50 << x49;
    // The flag is two code points and both are counted: 49 + 2 is 51, over the limit, so the whole
    // flag goes and the result is shorter than 50. The letter with its accent in the row before is
    // dropped for the same reason.
    QTest::newRow("bendera") << x49 + QStringLiteral("\U0001F1EE\U0001F1E9") << 50 << x49;
    QTest::newRow("nol") << "abc" << 0 << "";
}

void tst_Konversi::potongKarakter() {
    QFETCH(QString, teks);
    QFETCH(int, jumlah);
    QFETCH(QString, hasil);
    QCOMPARE(wp::convert::potongKarakter(teks, jumlah), hasil);
}

// NUL and escape count as control characters; tab, carriage return and line feed do not.
// tanpaKendali puts U+FFFD in place of a control character, so the place stays visible and the
// length is kept.
void tst_Konversi::kendali() {
    QVERIFY(wp::convert::adaKendali(QStringLiteral("T0") + QChar(0) + QStringLiteral("2")));
    QVERIFY(wp::convert::adaKendali(QStringLiteral("a\x1b")));
    QVERIFY(!wp::convert::adaKendali(QStringLiteral("baris\tdua\r\n")));
    QCOMPARE(wp::convert::tanpaKendali(QStringLiteral("T0") + QChar(0) + QStringLiteral("2\t")),
             QStringLiteral("T0\uFFFD2\t"));
}

void tst_Konversi::bacaTanggal() {
    QFETCH(QString, teks);
    QFETCH(QDate, tanggal);
    const std::optional<QDate> hasil = wp::convert::bacaTanggal(teks);
    // Checks first that both sides agree on whether there is a date. A failed QCOMPARE leaves the
    // test, so the dereference below is reached only with a value in hasil.
    QCOMPARE(hasil.has_value(), tanggal.isValid());
    if (hasil)
        QCOMPARE(*hasil, tanggal);
}

// One table for every typed number: the value a quantity box and a money box read, or why each
// refuses it, and the message shown.
void tst_Konversi::bacaAngka_data() {
    using S = wp::convert::SalahAngka;
    // salahJumlah and salahUang are the expected verdicts for the same text read as a quantity and
    // as money. nilai is compared just where a reading is accepted, and pesanUang just where money
    // refuses.
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("bolehNegatif");
    QTest::addColumn<S>("salahJumlah");
    QTest::addColumn<S>("salahUang");
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("pesanUang");
    const QString salah = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
    const QString panjang =
        QStringLiteral("Angka terlalu panjang, paling banyak 15 digit, contoh: 1500 atau 2.5");
    const QString ribuan =
        QStringLiteral("Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
    const S ok = S::Tidak, bukan = S::BukanAngka;
    // typed
    QTest::newRow("bulat") << "1500" << false << ok << ok << 1500.0 << QString();
    QTest::newRow("desimal") << "2.5" << false << ok << ok << 2.5 << QString();
    QTest::newRow("dua desimal") << "2.50" << false << ok << ok << 2.5 << QString();
    QTest::newRow("empat desimal") << "1.2500" << false << ok << ok << 1.25 << QString();
    QTest::newRow("titik di depan") << ".5" << false << ok << ok << 0.5 << QString();
    QTest::newRow("titik di belakang") << "5." << false << ok << ok << 5.0 << QString();
    QTest::newRow("nol di depan") << "007" << false << ok << ok << 7.0 << QString();
    // Exactly three digits after a single point are taken as a thousands group by money, even with
    // four digits before the point. A quantity reads the same text as 1500.
    QTest::newRow("empat digit lalu tiga") << "1500.000" << false << ok << S::Ribuan << 1500.0 << ribuan;
    QTest::newRow("dua titik") << "1.2.3" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("huruf") << "abc" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("huruf di belakang") << "12a" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("eksponen") << "1e3" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("koma desimal") << "1,5" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("angka arab") << QString(QChar(0x0663)) << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("Rp") << "Rp 5000" << false << bukan << bukan << 0.0 << salah;
    // The letters decide before the grouping is looked at, so the user gets the general message
    // and not the one about thousands.
    QTest::newRow("Rp titik") << "Rp.150.000" << false << bukan << bukan << 0.0 << salah;
    // pasted: the whole text arrives at once, with what the clipboard brings around it
    QTest::newRow("tempel koma ribuan") << "1,000" << false << bukan << S::Ribuan << 0.0 << ribuan;
    // A quantity has no use for commas and calls this no number, while money recognises the group
    // of three and can give the more helpful message.
    QTest::newRow("tempel 50,000") << "50,000" << false << bukan << S::Ribuan << 0.0 << ribuan;
    QTest::newRow("tempel baris baru") << "150000\n" << false << ok << ok << 150000.0 << QString();
    QTest::newRow("tempel tab") << "\t2.5\t" << false << ok << ok << 2.5 << QString();
    // grouped thousands: an amount refuses them, a quantity of kilograms reads a decimal
    QTest::newRow("titik ribuan") << "150.000" << false << ok << S::Ribuan << 150.0 << ribuan;
    // Two points can never be one decimal number, so the quantity refuses as well, unlike
    // "150.000", which it reads as 150.
    QTest::newRow("titik jutaan") << "1.500.000" << false << bukan << S::Ribuan << 0.0 << ribuan;
    QTest::newRow("koma jutaan") << "1,500,000" << false << bukan << S::Ribuan << 0.0 << ribuan;
    QTest::newRow("campuran") << "1.500,000" << false << bukan << S::Ribuan << 0.0 << ribuan;
    // Two or four digits after the point are no thousands group, so money accepts both this and
    // the next row as decimals.
    QTest::newRow("kelompok dua digit") << "1.50" << false << ok << ok << 1.5 << QString();
    QTest::newRow("kelompok empat digit") << "1.5000" << false << ok << ok << 1.5 << QString();
    // The last part has two digits, so the text is not made of groups of three throughout and
    // falls back to the general message.
    QTest::newRow("ribuan lalu desimal") << "1,500.50" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("ribuan negatif") << "-2.500" << true << ok << S::Ribuan << -2.5 << ribuan;
    // long: more digits than are held exactly
    QTest::newRow("15 digit") << "123456789012345" << false << ok << ok << 123456789012345.0 << QString();
    QTest::newRow("15 digit desimal") << "1234567890123.45" << false << ok << ok << 1234567890123.45
                                      << QString();
    // A double holds 15 decimal digits without loss; the sixteenth is refused instead of being
    // rounded unseen.
    QTest::newRow("16 digit") << "1234567890123456" << false << S::TerlaluPanjang << S::TerlaluPanjang << 0.0
                              << panjang;
    QTest::newRow("20 digit") << "12345678901234567890" << false << S::TerlaluPanjang << S::TerlaluPanjang
                              << 0.0 << panjang;
    // Zeros at the end of a whole number count towards the 15 digits, while zeros in front of it
    // and at the end of the decimals do not.
    QTest::newRow("nol di belakang bulat dihitung") << "1000000000000000" << false << S::TerlaluPanjang
                                                    << S::TerlaluPanjang << 0.0 << panjang;
    QTest::newRow("nol di depan tidak dihitung") << "000000123456789012345" << false << ok << ok
                                                 << 123456789012345.0 << QString();
    QTest::newRow("nol di belakang desimal tidak dihitung") << "1.50000000000000000000" << false << ok << ok
                                                            << 1.5 << QString();
    // Zeros directly after the point do count: the decimals are 16 digits long, although only one
    // of them is not zero.
    QTest::newRow("nol di depan desimal dihitung") << "0.0000000000000001" << false << S::TerlaluPanjang
                                                   << S::TerlaluPanjang << 0.0 << panjang;
    // A number this large does not fit in a double, but the answer must still be that it is too
    // long, not that it is no number.
    QTest::newRow("309 digit") << QString(309, QLatin1Char('9')) << false << S::TerlaluPanjang
                               << S::TerlaluPanjang << 0.0 << panjang;
    // signed
    QTest::newRow("negatif boleh") << "-3" << true << ok << ok << -3.0 << QString();
    QTest::newRow("negatif desimal boleh") << "-0.25" << true << ok << ok << -0.25 << QString();
    QTest::newRow("negatif tidak boleh") << "-3" << false << bukan << bukan << 0.0 << salah;
    // The forbidden minus is reported before the grouping, so the general message appears. With
    // negatives allowed, "-2.500" above gets the thousands message.
    QTest::newRow("ribuan negatif tidak boleh") << "-150.000" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("minus saja") << "-" << true << bukan << bukan << 0.0 << salah;
    QTest::newRow("minus titik") << "-." << true << bukan << bukan << 0.0 << salah;
    QTest::newRow("minus nol") << "-0" << true << ok << ok << 0.0 << QString();
    // A plus sign is refused even where a sign is allowed, although Val reads "+7" as 7.
    QTest::newRow("plus") << "+5" << true << bukan << bukan << 0.0 << salah;
    QTest::newRow("plus saja") << "+" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("dua minus") << "--1" << true << bukan << bukan << 0.0 << salah;
    // blanks
    QTest::newRow("blank di sekitar") << " 7 " << false << ok << ok << 7.0 << QString();
    // An empty box is no number for bacaAngka; treating it as 0 is left to uangBerjalan.
    QTest::newRow("kosong") << "" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("blank saja") << "   " << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("titik saja") << "." << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("blank di tengah") << "1 000" << false << bukan << bukan << 0.0 << salah;
    QTest::newRow("blank ribuan") << " 150.000 " << false << ok << S::Ribuan << 150.0 << ribuan;
}

void tst_Konversi::bacaAngka() {
    using namespace wp::convert;
    QFETCH(QString, teks);
    QFETCH(bool, bolehNegatif);
    QFETCH(SalahAngka, salahJumlah);
    QFETCH(SalahAngka, salahUang);
    QFETCH(double, nilai);
    QFETCH(QString, pesanUang);
    const BacaanAngka jumlah = wp::convert::bacaAngka(teks, JenisAngka::Jumlah, bolehNegatif);
    const BacaanAngka uang = wp::convert::bacaAngka(teks, JenisAngka::Uang, bolehNegatif);
    QCOMPARE(jumlah.salah, salahJumlah);
    QCOMPARE(uang.salah, salahUang);
    // A reading holds either a value or an error, never both and never neither.
    QCOMPARE(jumlah.nilai.has_value(), salahJumlah == SalahAngka::Tidak);
    QCOMPARE(uang.nilai.has_value(), salahUang == SalahAngka::Tidak);
    // angkaKetat must accept exactly what the quantity reading accepts, and uangKetat exactly what
    // the money reading accepts, so the short forms cannot drift from bacaAngka.
    QCOMPARE(wp::convert::angkaKetat(teks, bolehNegatif).has_value(), bool(jumlah));
    QCOMPARE(uangKetat(teks, bolehNegatif).has_value(), bool(uang));
    if (jumlah)
        QCOMPARE(*jumlah.nilai, nilai);
    if (uang)
        QCOMPARE(*uang.nilai, nilai);
    else
        QCOMPARE(pesanAngka(uang), pesanUang);
    // A computed box takes an empty box as 0 and nothing from a refused text.
    const std::optional<double> berjalan = uangBerjalan(teks, bolehNegatif);
    // Trimmed first, so a box holding only blanks also counts as 0. For any other text the result
    // must equal the money reading, which is empty for a refused text such as "150.000".
    if (teks.trimmed().isEmpty())
        QCOMPARE(berjalan, std::optional<double>(0.0));
    else
        QCOMPARE(berjalan, uang.nilai);
    // What is read is stored as it was typed, digit for digit.
    if (uang && nilai != 0)
        QCOMPARE(wp::convert::Val(wp::convert::teksAngka(*uang.nilai)), *uang.nilai);
}

// The conversions need no window, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(tst_Konversi)
#include "tst_Konversi.moc"
