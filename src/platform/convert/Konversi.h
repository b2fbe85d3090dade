// Numbers, dates and texts as the program reads, stores, shows and prints them.
// Nothing here depends on the system locale.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace wp::convert {

// The leading number of a stored text: blanks skipped wherever they stand ("1 2" reads 12), optional
// sign, digits with one ".", an optional exponent ("E" or "D", optional sign, digits: "1.5E3" reads
// 1500, "2D2" 200); reading stops at the first other character ("1,500" reads 1); empty or no number
// reads 0. Typed input is read strictly instead (angkaKetat).
double Val(const QString& teks);

// The plain number text written to the database and to cells: at most 15 significant digits, "." as
// decimal point, no grouping, no trailing zeros, "-" for negatives ("1500", "2.5", "-0.25", "0").
QString teksAngka(double nilai);

// Half to even, to a whole number or to the given number of decimals (the forms runtime's Round).
double Round(double nilai, int desimal = 0);

// Half away from zero (what Format does when it drops decimals).
double bulatkanJauhNol(double nilai, int desimal = 0);

// Format with the pattern "#,##0" (decimals = 0) or "#,##0.00" (decimals = 2): "," groups, "."
// decimals, rounded half away from zero, "-" in front of a negative amount that is not zero once rounded.
QString formatRibuan(double nilai, int desimal = 0);

// Formats a moment with the forms runtime's date patterns, English names:
//   d dd ddd dddd   day, two-digit day, "Mon", "Monday"
//   m mm mmm mmmm   month (as minutes right after h/hh), "Jan", "January"
//   M MM MMM MMMM   month as .NET-style patterns write it ("M/d/yyyy", "dd-MMM-yyyy")
//   yy yyyy         year;  h hh H HH  hour (24 h);  n nn  minutes;  s ss  seconds
//   tt AM/PM am/pm  "AM"/"PM" (lower case for am/pm); with one of them in the pattern h hh are 12-hour
//   \x copies x, "..." copies the quoted text; any other character is copied.
QString formatTanggal(const QDateTime& waktu, const QString& pola);
QString formatTanggal(const QDate& tanggal, const QString& pola);

// The regional short date of a stored moment as the lists show it: formatTanggal's "M/d/yyyy" at
// midnight, else "M/d/yyyy h:nn:ss AM/PM"; "" for an invalid moment. Made directly, for lists of a
// year of rows (formatTanggal reads its pattern anew at every call).
QString teksTanggalPendek(const QDateTime& waktu);

// The last stored moment of a day, for a period's end taken whole ("<= akhirHari(d)"): the day
// after 31-12-9999 has no stored form (year 10000 sorts before 9999 as text).
QDateTime akhirHari(const QDate& hari);

// English month and day names (January..December, Sunday..Saturday); 1-based month, Qt day of week.
QString namaBulan(int bulan);
QString namaHari(int hariQt);

// Reads a date text such as "01 January 2010", "1/15/2010", "2010-01-15", "15-01-2010" (day first
// when separated by "-") or "15 Jan 2010", a trailing time of day ("10:20:30", "2:30:00 PM") taken
// and left out; nullopt when it is not a date.
std::optional<QDate> bacaTanggal(const QString& teks);

// The text cut to at most jumlah characters (a character outside the 16-bit range counts once), never
// inside a character as shown: an emoji, an accented letter or a flag across the cut is left out whole.
QString potongKarakter(const QString& teks, int jumlah);

// Control characters (NUL and the others, tab and line ends aside) that no stored text takes and that
// cut a message short: whether a text holds one, and the text with each shown as U+FFFD.
bool adaKendali(const QString& teks);
QString tanpaKendali(const QString& teks);

// What a typed number stands for: a quantity, count or percentage, or an amount of money, which
// refuses the grouped-thousands shape as well.
enum class JenisAngka { Jumlah, Uang };

// Why a typed number is refused.
enum class SalahAngka {
    Tidak,          // read
    BukanAngka,     // empty, letters, "Rp", ",", a second ".", a sign the box does not allow
    Ribuan,         // "150.000", "1,500,000": digits in groups of three after "." or ","
    TerlaluPanjang, // more digits than a double holds exactly (and a column stores)
};

// Digits a typed number may have: those of the whole part without its leading zeros plus those of
// the decimals without their trailing zeros. 15 digits are held exactly and fit every column.
constexpr int kDigitAngkaMaks = 15;

struct BacaanAngka {
    std::optional<double> nilai;
    SalahAngka salah = SalahAngka::Tidak;
    explicit operator bool() const { return nilai.has_value(); }
};

// The one strict rule for a typed number that feeds a posting or a stored amount, whether typed key
// by key or pasted: blanks around are allowed, an optional "-" only when bolehNegatif, digits, at
// most one "." with digits around or after it, at most kDigitAngkaMaks digits; an amount of money
// (JenisAngka::Uang) must not have the grouped-thousands shape. Anything else is refused with its
// reason; an empty text is refused too (boxes that take empty as 0 say so before reading).
BacaanAngka bacaAngka(const QString& teks, JenisAngka jenis, bool bolehNegatif = false);

// The refusal every box shows for a refused reading, with the form to use:
//   BukanAngka      "Isikan angka yang benar, contoh: 1500 atau 2.5"
//   Ribuan          "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)"
//   TerlaluPanjang  "Angka terlalu panjang, paling banyak 15 digit, contoh: 1500 atau 2.5"
QString pesanAngka(const BacaanAngka& bacaan);

// bacaAngka's value for a quantity, count or percentage; nullopt when refused.
std::optional<double> angkaKetat(const QString& teks, bool bolehNegatif = false);
// bacaAngka's value for an amount of money; nullopt when refused.
std::optional<double> uangKetat(const QString& teks, bool bolehNegatif = false);
// What a box computed from a money box (a change, a split, a new remainder) takes from it while it
// is typed: an empty box is 0, a refused text is nullopt, so no computed box shows its leading number.
std::optional<double> uangBerjalan(const QString& teks, bool bolehNegatif = false);

// Characters a text(250) column of the schema stores.
constexpr int kPanjangTeksMaks = 250;

// The refusal of a typed text longer than its column: "<nama> terlalu panjang, paling banyak 250
// karakter (sekarang 300)".
QString pesanTeksPanjang(const QString& namaIsian, qsizetype panjang, int batas = kPanjangTeksMaks);

}  // namespace wp::convert
