// Locale-free number and date conversions: every text goes through std::to_chars/from_chars.
#include "platform/convert/Konversi.h"
#include <QTextBoundaryFinder>

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace wp::convert {

namespace {

bool digitAscii(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

double bacaAscii(const std::string &s) {
    double hasil = 0;
    auto [ujung, galat] = std::from_chars(s.data(), s.data() + s.size(), hasil);
    if (galat == std::errc::result_out_of_range) {
        // Denormal underflow reads as zero; anything else that far out is an overflow.
        const std::size_t e = s.find('e');
        const std::string mantisa = s.substr(0, e);
        bool kecil = e != std::string::npos ? s.compare(e, 2, "e-") == 0
                                            : mantisa.find('.') != std::string::npos &&
                                                  mantisa.find_first_of("123456789") > mantisa.find('.');
        hasil = kecil ? 0.0 : HUGE_VAL;
        if (!s.empty() && s[0] == '-')
            hasil = -hasil;
    }
    (void)ujung;
    return hasil;
}

// A finite value as at most 15 significant digits: nilai = 0.digit × 10^titik, digits without trailing
// zeros ("" for zero).
struct Desimal {
    bool negatif = false;
    std::string digit;
    int titik = 0;
};

Desimal urai15(double nilai) {
    Desimal d;
    if (nilai == 0 || !std::isfinite(nilai))
        return d;
    char buf[64];
    auto hasil = std::to_chars(buf, buf + sizeof buf, nilai, std::chars_format::scientific, 14);
    std::string s(buf, hasil.ptr);
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negatif = true;
        ++i;
    }
    std::size_t e = s.find('e');
    for (std::size_t j = i; j < e; ++j)
        if (s[j] != '.')
            d.digit += s[j];
    d.titik = std::stoi(s.substr(e + 1)) + 1;
    while (!d.digit.empty() && d.digit.back() == '0')
        d.digit.pop_back();
    return d;
}

// Plain digits of a decomposed value: integer part and the fraction (at least minPecahan digits).
void tulisBiasa(const Desimal &d, std::string &bulat, std::string &pecahan, int minPecahan) {
    bulat.clear();
    pecahan.clear();
    const int n = int(d.digit.size());
    if (d.titik <= 0) {
        bulat = "0";
        pecahan.assign(std::size_t(-d.titik), '0');
        pecahan += d.digit;
    } else if (d.titik >= n) {
        bulat = d.digit + std::string(std::size_t(d.titik - n), '0');
    } else {
        bulat = d.digit.substr(0, std::size_t(d.titik));
        pecahan = d.digit.substr(std::size_t(d.titik));
    }
    if (bulat.empty())
        bulat = "0";
    if (int(pecahan.size()) < minPecahan)
        pecahan.append(std::size_t(minPecahan - int(pecahan.size())), '0');
}

const char *const kBulan[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};

} // namespace

double Val(const QString &teks) {
    // Blanks, tabs and line ends are skipped wherever they stand ("1 2" reads 12), as rows written by
    // the earlier program may hold such texts.
    const int n = teks.size();
    int i = 0;
    auto lewatiBlank = [&] {
        while (i < n && (teks[i] == QLatin1Char(' ') || teks[i] == QLatin1Char('\t') ||
                         teks[i] == QLatin1Char('\n') || teks[i] == QLatin1Char('\r')))
            ++i;
    };
    lewatiBlank();
    std::string s;
    if (i < n && (teks[i] == QLatin1Char('-') || teks[i] == QLatin1Char('+'))) {
        if (teks[i] == QLatin1Char('-'))
            s += '-';
        ++i;
    }
    bool adaDigit = false, adaTitik = false;
    for (lewatiBlank(); i < n; ++i, lewatiBlank()) {
        QChar c = teks[i];
        if (digitAscii(c)) {
            s += char(c.unicode());
            adaDigit = true;
        } else if (c == QLatin1Char('.') && !adaTitik) {
            s += '.';
            adaTitik = true;
        } else {
            break;
        }
    }
    if (!adaDigit)
        return 0;
    // An exponent: "E" or "D", an optional sign and its digits ("1.5E3" 1500, "2D2" 200); without
    // digits behind it the letter ends the number.
    if (i < n && (teks[i].toUpper() == QLatin1Char('E') || teks[i].toUpper() == QLatin1Char('D'))) {
        ++i;
        lewatiBlank();
        std::string e = "e";
        if (i < n && (teks[i] == QLatin1Char('-') || teks[i] == QLatin1Char('+'))) {
            if (teks[i] == QLatin1Char('-'))
                e += '-';
            ++i;
        }
        int digitE = 0;
        for (lewatiBlank(); i < n && digitAscii(teks[i]); ++i, lewatiBlank()) {
            // Leading zeros add nothing, and more than five digits lie far beyond a double either way.
            if (digitE == 0 && teks[i] == QLatin1Char('0'))
                continue;
            if (digitE < 6)
                e += char(teks[i].unicode());
            ++digitE;
        }
        if (digitE > 0)
            s += e;  // "1E", "1E-" and "1E00" read as the mantissa alone
    }
    return bacaAscii(s) + 0.0; // "-0" reads as 0
}

QString teksAngka(double nilai) {
    // A whole number of at most 15 digits is its own digits: written straight, as the general road
    // below would write it (a stock, a price, a count: most of what is stored).
    if (std::abs(nilai) < 1e15 && nilai == std::trunc(nilai)) {
        char buf[24];
        const auto hasil = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(nilai));
        return QString::fromLatin1(buf, qsizetype(hasil.ptr - buf));
    }
    // Never an exponent, so that every reader of the stored text sees the plain digits.
    Desimal d = urai15(nilai);
    if (d.digit.empty())
        return QStringLiteral("0");
    std::string bulat, pecahan;
    tulisBiasa(d, bulat, pecahan, 0);
    std::string s = d.negatif ? "-" : "";
    s += bulat;
    if (!pecahan.empty())
        s += "." + pecahan;
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

double Round(double nilai, int desimal) {
    // to_chars rounds the exact binary value, ties to even: 2.5 -> 2 and 0.125 -> 0.12, while 2.675
    // (really 2.67499...) goes down as the runtime's Round does.
    if (!std::isfinite(nilai))
        return nilai;
    desimal = std::clamp(desimal, 0, 400);
    std::string buf(std::size_t(340 + desimal), '\0');
    auto hasil = std::to_chars(buf.data(), buf.data() + buf.size(), nilai, std::chars_format::fixed, desimal);
    return bacaAscii(std::string(buf.data(), hasil.ptr)) + 0.0;
}

double bulatkanJauhNol(double nilai, int desimal) {
    // Format rounds the 15-digit decimal it shows, not the binary value: 2.675 -> 2.68, 0.285 -> 0.29.
    if (!std::isfinite(nilai))
        return nilai;
    desimal = std::clamp(desimal, 0, 400);
    Desimal d = urai15(nilai);
    const int simpan = d.titik + desimal; // digits that stay
    if (d.digit.empty() || simpan >= int(d.digit.size()))
        return nilai + 0.0;
    if (simpan < 0)
        return 0.0;
    std::string digit = d.digit.substr(0, std::size_t(simpan));
    int titik = d.titik;
    if (d.digit[std::size_t(simpan)] >= '5') {
        int j = simpan - 1;
        while (j >= 0 && digit[std::size_t(j)] == '9')
            digit[std::size_t(j--)] = '0';
        if (j >= 0) {
            ++digit[std::size_t(j)];
        } else {
            digit.insert(digit.begin(), '1');
            ++titik;
        }
    }
    if (digit.empty() || digit.find_first_not_of('0') == std::string::npos)
        return 0.0;
    std::string s = d.negatif ? "-0." : "0.";
    s += digit + "e" + std::to_string(titik);
    return bacaAscii(s);
}

QString formatRibuan(double nilai, int desimal) {
    desimal = std::clamp(desimal, 0, 30);
    const double r = bulatkanJauhNol(nilai, desimal);
    Desimal d = urai15(r);
    std::string bulat, pecahan;
    tulisBiasa(d, bulat, pecahan, desimal);
    pecahan.resize(std::size_t(desimal), '0');
    std::string s;
    if (d.negatif && !d.digit.empty())
        s += '-';
    const int n = int(bulat.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            s += ',';
        s += bulat[std::size_t(i)];
    }
    if (desimal > 0)
        s += "." + pecahan;
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString namaBulan(int bulan) {
    if (bulan < 1 || bulan > 12)
        return QString();
    return QString::fromLatin1(kBulan[bulan - 1]);
}

QString namaHari(int hariQt) {
    static const char *const hari[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    if (hariQt < 1 || hariQt > 7)
        return QString();
    return QString::fromLatin1(hari[hariQt - 1]);
}

QString formatTanggal(const QDateTime &waktu, const QString &pola) {
    if (!waktu.isValid())
        return QString();
    const QDate t = waktu.date();
    const QTime j = waktu.time();
    const bool duaBelas =
        pola.contains(QLatin1String("tt")) || pola.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    auto dua = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    auto jam = [&](bool duaBelasJam) {
        int h = j.hour();
        if (duaBelasJam) {
            h %= 12;
            if (h == 0)
                h = 12;
        }
        return h;
    };

    QString hasil;
    bool sesudahJam = false; // the last token was an hour, so "m"/"mm" mean minutes
    const int n = pola.size();
    int i = 0;
    while (i < n) {
        const QChar c = pola[i];
        if (pola.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            const bool besar = pola[i].isUpper();
            QString ampm = j.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            hasil += besar ? ampm : ampm.toLower();
            i += 5;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < n) {
            hasil += pola[i + 1];
            i += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            int tutup = pola.indexOf(QLatin1Char('"'), i + 1);
            if (tutup < 0)
                tutup = n;
            hasil += pola.mid(i + 1, tutup - i - 1);
            i = tutup + 1;
            continue;
        }
        int run = 1;
        while (i + run < n && pola[i + run] == c)
            ++run;
        const char k = c.unicode() < 128 ? char(c.unicode()) : '\0';
        int pakai = 0;
        switch (k) {
        case 'd':
            pakai = std::min(run, 4);
            hasil += pakai == 1   ? QString::number(t.day())
                     : pakai == 2 ? dua(t.day())
                     : pakai == 3 ? namaHari(t.dayOfWeek()).left(3)
                                  : namaHari(t.dayOfWeek());
            sesudahJam = false;
            break;
        case 'm':
            if (sesudahJam) {
                pakai = std::min(run, 2);
                hasil += pakai == 1 ? QString::number(j.minute()) : dua(j.minute());
                sesudahJam = false;
                break;
            }
            [[fallthrough]];
        case 'M':
            pakai = std::min(run, 4);
            hasil += pakai == 1   ? QString::number(t.month())
                     : pakai == 2 ? dua(t.month())
                     : pakai == 3 ? namaBulan(t.month()).left(3)
                                  : namaBulan(t.month());
            sesudahJam = false;
            break;
        case 'y':
            pakai = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            hasil += pakai == 4   ? QStringLiteral("%1").arg(t.year(), 4, 10, QLatin1Char('0'))
                     : pakai == 2 ? dua(t.year() % 100)
                                  : QString::number(t.dayOfYear());
            sesudahJam = false;
            break;
        case 'h':
        case 'H':
            pakai = std::min(run, 2);
            hasil += pakai == 1 ? QString::number(jam(k == 'h' && duaBelas)) : dua(jam(k == 'h' && duaBelas));
            sesudahJam = true;
            break;
        case 'n':
            pakai = std::min(run, 2);
            hasil += pakai == 1 ? QString::number(j.minute()) : dua(j.minute());
            sesudahJam = false;
            break;
        case 's':
            pakai = std::min(run, 2);
            hasil += pakai == 1 ? QString::number(j.second()) : dua(j.second());
            sesudahJam = false;
            break;
        case 't':
            if (run >= 2) {
                pakai = 2;
                hasil += j.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                break;
            }
            [[fallthrough]];
        default:
            pakai = 1;
            hasil += c;
            break;
        }
        i += pakai;
    }
    return hasil;
}

QString teksTanggalPendek(const QDateTime &waktu) {
    if (!waktu.isValid())
        return QString();
    const QDate t = waktu.date();
    const QTime j = waktu.time();
    const bool tengahMalam = j == QTime(0, 0);
    int tahun = 0, bulan = 0, hari = 0;
    t.getDate(&tahun, &bulan, &hari);
    if (tahun < 1000 || tahun > 9999)
        return formatTanggal(waktu, tengahMalam ? QStringLiteral("M/d/yyyy")
                                                : QStringLiteral("M/d/yyyy h:nn:ss AM/PM"));
    // Digits by hand: a preview or a list writes one of these a row.
    char b[32];
    int n = 0;
    auto tulis = [&](int v, bool duaDigit) {
        if (v >= 10 || duaDigit)
            b[n++] = char('0' + v / 10);
        b[n++] = char('0' + v % 10);
    };
    tulis(bulan, false);
    b[n++] = '/';
    tulis(hari, false);
    b[n++] = '/';
    tulis(tahun / 100, true);
    tulis(tahun % 100, true);
    if (!tengahMalam) {
        b[n++] = ' ';
        tulis(j.hour() % 12 == 0 ? 12 : j.hour() % 12, false);
        b[n++] = ':';
        tulis(j.minute(), true);
        b[n++] = ':';
        tulis(j.second(), true);
        b[n++] = ' ';
        b[n++] = j.hour() < 12 ? 'A' : 'P';
        b[n++] = 'M';
    }
    return QString::fromLatin1(b, n);
}

QDateTime akhirHari(const QDate &hari) { return QDateTime(hari, QTime(23, 59, 59)); }

QString formatTanggal(const QDate &tanggal, const QString &pola) {
    // Only the fields are formatted: a zone-free value needs no zone lookup.
    return formatTanggal(QDateTime(tanggal, QTime(0, 0), Qt::UTC), pola);
}

namespace {

int bulanDariNama(const QString &nama) {
    for (int b = 1; b <= 12; ++b) {
        const QString penuh = namaBulan(b);
        if (nama.compare(penuh, Qt::CaseInsensitive) == 0 ||
            nama.compare(penuh.left(3), Qt::CaseInsensitive) == 0)
            return b;
    }
    return 0;
}

bool semuaDigit(const QString &s, int minPanjang, int maksPanjang) {
    if (s.size() < minPanjang || s.size() > maksPanjang)
        return false;
    for (QChar c : s)
        if (!digitAscii(c))
            return false;
    return true;
}

std::optional<QDate> jadiTanggal(int tahun, int bulan, int hari) {
    QDate d(tahun, bulan, hari);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// A trailing time of day is allowed after a date and then ignored: 24-hour ("10:20", "10:20:30") or
// 12-hour with AM/PM ("2:30:00 PM"), the form the program's own lists and previews show.
bool waktuSah(const QString &teks) {
    QString s = teks.trimmed();
    int jamMaks = 23, jamMin = 0;
    if (s.endsWith(QLatin1String("AM"), Qt::CaseInsensitive) || s.endsWith(QLatin1String("PM"), Qt::CaseInsensitive)) {
        s = s.chopped(2).trimmed();
        jamMaks = 12;
        jamMin = 1;
    }
    const QStringList b = s.split(QLatin1Char(':'));
    if (b.size() < 2 || b.size() > 3)
        return false;
    for (const QString &x : b)
        if (!semuaDigit(x, 1, 2))
            return false;
    return b[0].toInt() >= jamMin && b[0].toInt() <= jamMaks && b[1].toInt() < 60 &&
           (b.size() < 3 || b[2].toInt() < 60);
}

// The US short date the program's own lists and previews write ("1/15/2010", or with its time of
// day "1/15/2010 2:30:00 PM"), read straight: the same reading as the general road of bacaTanggal
// gives it (a first part of digits is never a month's name), without its splits. Not engaged when
// the text has another shape.
std::optional<std::optional<QDate>> tanggalPendek(const QString &s) {
    qsizetype i = 0;
    auto angka = [&](int paling, int sedikit) {
        int nilai = 0, n = 0;
        for (; i < s.size() && n < paling && digitAscii(s[i]); ++i, ++n)
            nilai = nilai * 10 + (s[i].unicode() - u'0');
        return n >= sedikit ? nilai : -1;
    };
    const int bulan = angka(2, 1);
    if (bulan < 0 || i >= s.size() || s[i] != QLatin1Char('/'))
        return std::nullopt;
    ++i;
    const int hari = angka(2, 1);
    if (hari < 0 || i >= s.size() || s[i] != QLatin1Char('/'))
        return std::nullopt;
    ++i;
    const int tahun = angka(4, 4);
    if (tahun < 0 || (i < s.size() && s[i] != QLatin1Char(' ')))
        return std::nullopt;
    if (i < s.size() && !waktuSah(s.mid(i + 1)))
        return std::optional<QDate>();
    return jadiTanggal(tahun, bulan, hari);
}

} // namespace

std::optional<QDate> bacaTanggal(const QString &teks) {
    QString s = teks.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (const std::optional<std::optional<QDate>> pendek = tanggalPendek(s))
        return *pendek;

    // Names: "15 Jan 2010", "01 January 2010", "15-Jan-2010".
    {
        // Compiled once: made anew per call it cost more than the rest of the reading.
        static const QRegularExpression pemisah(QStringLiteral("[ \\-]+"));
        QStringList b = s.split(pemisah, Qt::SkipEmptyParts);
        if (b.size() == 5 && waktuSah(b[3] + QLatin1Char(' ') + b[4]))
            b.resize(3);
        if (b.size() == 4 && waktuSah(b[3]))
            b.removeLast();
        if (b.size() == 3 && semuaDigit(b[0], 1, 2) && semuaDigit(b[2], 4, 4)) {
            if (int bulan = bulanDariNama(b[1]))
                return jadiTanggal(b[2].toInt(), bulan, b[0].toInt());
        }
    }

    QString tanggal = s;
    const int spasi = s.indexOf(QLatin1Char(' '));
    if (spasi > 0) {
        if (!waktuSah(s.mid(spasi + 1).trimmed()))
            return std::nullopt;
        tanggal = s.left(spasi);
    }
    for (QChar pemisah : {QLatin1Char('/'), QLatin1Char('-')}) {
        const QStringList b = tanggal.split(pemisah);
        if (b.size() != 3)
            continue;
        if (semuaDigit(b[0], 4, 4) && semuaDigit(b[1], 1, 2) && semuaDigit(b[2], 1, 2))
            return jadiTanggal(b[0].toInt(), b[1].toInt(), b[2].toInt());
        if (semuaDigit(b[0], 1, 2) && semuaDigit(b[1], 1, 2) && semuaDigit(b[2], 4, 4)) {
            // "/" is the US short date (month first); "-" is the shop's own day-first form.
            if (pemisah == QLatin1Char('/'))
                return jadiTanggal(b[2].toInt(), b[0].toInt(), b[1].toInt());
            return jadiTanggal(b[2].toInt(), b[1].toInt(), b[0].toInt());
        }
    }
    return std::nullopt;
}

BacaanAngka bacaAngka(const QString &teks, JenisAngka jenis, bool bolehNegatif) {
    BacaanAngka hasil;
    hasil.salah = SalahAngka::BukanAngka;
    const QString s = teks.trimmed();
    int i = 0;
    std::string ascii;
    if (i < s.size() && s[i] == QLatin1Char('-')) {
        if (!bolehNegatif)
            return hasil;
        ascii += '-';
        ++i;
    }
    const int awal = i;
    if (jenis == JenisAngka::Uang) {
        // Operators write 150.000 for a hundred and fifty thousand: refused with the form to use,
        // never read as 150.
        static const QRegularExpression ribuan(QStringLiteral("^[0-9]+([.,][0-9]{3})+$"));
        const QString angka = s.mid(awal);
        if (ribuan.match(angka).hasMatch()) {
            hasil.salah = SalahAngka::Ribuan;
            return hasil;
        }
    }
    std::string bulat, pecahan;
    bool adaTitik = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (digitAscii(c)) {
            (adaTitik ? pecahan : bulat) += char(c.unicode());
        } else if (c == QLatin1Char('.') && !adaTitik) {
            adaTitik = true;
        } else {
            return hasil;
        }
    }
    if (bulat.empty() && pecahan.empty())
        return hasil;
    const std::size_t nolDepan = std::min(bulat.find_first_not_of('0'), bulat.size());
    const std::size_t akhirPecahan = pecahan.find_last_not_of('0');
    const std::size_t digit =
        (bulat.size() - nolDepan) + (akhirPecahan == std::string::npos ? 0 : akhirPecahan + 1);
    if (digit > std::size_t(kDigitAngkaMaks)) {
        hasil.salah = SalahAngka::TerlaluPanjang;
        return hasil;
    }
    ascii += bulat.empty() ? std::string("0") : bulat;
    if (!pecahan.empty())
        ascii += '.' + pecahan;
    double nilai = 0;
    auto [ujung, galat] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), nilai);
    if (galat != std::errc() || ujung != ascii.data() + ascii.size() || !std::isfinite(nilai))
        return hasil;
    hasil.nilai = nilai + 0.0;
    hasil.salah = SalahAngka::Tidak;
    return hasil;
}

QString pesanAngka(const BacaanAngka &bacaan) {
    switch (bacaan.salah) {
    case SalahAngka::Ribuan:
        return QStringLiteral(
            "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
    case SalahAngka::TerlaluPanjang:
        return QStringLiteral("Angka terlalu panjang, paling banyak %1 digit, contoh: 1500 atau 2.5")
            .arg(kDigitAngkaMaks);
    case SalahAngka::Tidak:
    case SalahAngka::BukanAngka:
        break;
    }
    return QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
}

std::optional<double> angkaKetat(const QString &teks, bool bolehNegatif) {
    return bacaAngka(teks, JenisAngka::Jumlah, bolehNegatif).nilai;
}

std::optional<double> uangKetat(const QString &teks, bool bolehNegatif) {
    return bacaAngka(teks, JenisAngka::Uang, bolehNegatif).nilai;
}

std::optional<double> uangBerjalan(const QString &teks, bool bolehNegatif) {
    if (teks.trimmed().isEmpty())
        return 0.0;
    return uangKetat(teks, bolehNegatif);
}

QString pesanTeksPanjang(const QString &namaIsian, qsizetype panjang, int batas) {
    return QStringLiteral("%1 terlalu panjang, paling banyak %2 karakter (sekarang %3)")
        .arg(namaIsian)
        .arg(batas)
        .arg(panjang);
}

QString potongKarakter(const QString &teks, int jumlah) {
    if (jumlah <= 0)
        return QString();
    if (teks.size() <= jumlah)
        return teks;
    // The place after the jumlah-th character (a surrogate pair is one).
    qsizetype akhir = 0;
    for (int n = 0; n < jumlah && akhir < teks.size(); ++n)
        akhir += (teks[akhir].isHighSurrogate() && akhir + 1 < teks.size() && teks[akhir + 1].isLowSurrogate()) ? 2 : 1;
    if (akhir >= teks.size())
        return teks;
    // Back to the last boundary of a whole character as shown (an accent, a flag, a joined emoji).
    QTextBoundaryFinder batas(QTextBoundaryFinder::Grapheme, teks);
    batas.setPosition(akhir);
    if (!batas.isAtBoundary())
        akhir = std::max<qsizetype>(0, batas.toPreviousBoundary());
    return teks.left(akhir);
}

namespace {

// The control characters (Unicode's Cc: U+0000-001F and U+007F-009F), tab and line ends aside; by
// range, as the import looks at every character of every row.
bool kendali(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u < 0xA0);
}

} // namespace

QString tanpaKendali(const QString &teks) {
    QString hasil = teks;
    for (QChar &c : hasil)
        if (kendali(c))
            c = QChar(0xFFFD);
    return hasil;
}

bool adaKendali(const QString &teks) {
    return std::any_of(teks.cbegin(), teks.cend(), kendali);
}

} // namespace wp::convert
