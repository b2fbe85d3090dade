// The stored date-time text of both engines ("yyyy-MM-dd HH:mm:ss", optionally with fractions, or
// "yyyy-MM-dd"), read and written without QDateTime::fromString/toString, which are slow over a year of
// rows. The stored text is the shop's wall clock: it is carried as a QDateTime in Qt::UTC, which holds
// a date and a time with no zone behind them, so reading costs no zone lookup and a time that the
// machine's zone skips or repeats at a daylight-saving change reads back exactly as it was written.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <cstdio>

namespace wp::db::detail {

inline bool angka(const char* p, int n, int& hasil)
{
    hasil = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        hasil = hasil * 10 + (p[i] - '0');
    }
    return true;
}

// The wall clock of a stored value, zone-free.
inline QDateTime waktuDinding(const QDate& tanggal, const QTime& jam)
{
    return QDateTime(tanggal, jam, Qt::UTC);
}

// The fields of a stored form; false when the text is not one (the fields are then unchecked).
inline bool bagianWaktu(const char* p, int n, int& y, int& m, int& d, int& h, int& mi, int& s)
{
    h = mi = s = 0;
    if (n < 10 || p[4] != '-' || p[7] != '-' || !angka(p, 4, y) || !angka(p + 5, 2, m) || !angka(p + 8, 2, d))
        return false;
    if (n > 10) {
        if (n < 19 || (p[10] != ' ' && p[10] != 'T') || p[13] != ':' || p[16] != ':' ||
            !angka(p + 11, 2, h) || !angka(p + 14, 2, mi) || !angka(p + 17, 2, s))
            return false;
        if (n > 19 && p[19] != '.')
            return false;
    }
    return true;
}

// An invalid QDateTime when the text is not one of the stored forms.
inline QDateTime bacaWaktu(const char* p, int n)
{
    int y, m, d, h, mi, s;
    if (!bagianWaktu(p, n, y, m, d, h, mi, s))
        return QDateTime();
    const QDate tanggal(y, m, d);
    const QTime jam(h, mi, s);
    if (!tanggal.isValid() || !jam.isValid())
        return QDateTime();
    return waktuDinding(tanggal, jam);
}

// The day of a date of the years 1 to 9999 as QDate::toJulianDay gives it, worked out without the
// calendar's object (a year of rows reads two dates a row); false where QDate(y, m, d) is not valid.
inline bool hariJulian(int y, int m, int d, qint64& hari)
{
    static constexpr int kHariBulan[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    const bool kabisat = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kHariBulan[m - 1] + (m == 2 && kabisat ? 1 : 0))
        return false;
    // The count of days from March of the year 4801 before the era (the year's leap day at its end).
    const int a = (14 - m) / 12;
    const qint64 yy = qint64(y) + 4800 - a;
    const int mm = m + 12 * a - 3;
    hari = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return true;
}

// A date and a time of day as the day (QDate::toJulianDay) and the milliseconds since its midnight;
// false where QDate(y, m, d) or QTime(h, mi, s) is not valid.
inline bool hariJam(int y, int m, int d, int h, int mi, int s, qint64& hari, int& ms)
{
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || !hariJulian(y, m, d, hari))
        return false;
    ms = ((h * 60 + mi) * 60 + s) * 1000;
    return true;
}

// A stored form read as its day and milliseconds (hariJam), which is what bacaWaktu's QDateTime
// holds: false exactly where bacaWaktu gives an invalid one, without the calendar's objects (two
// dates a row of a year's list).
inline bool bacaHariJam(const char* p, int n, qint64& hari, int& ms)
{
    int y, m, d, h, mi, s;
    return bagianWaktu(p, n, y, m, d, h, mi, s) && hariJam(y, m, d, h, mi, s, hari, ms);
}

inline QDateTime bacaWaktu(const QString& teks)
{
    const QByteArray b = teks.toLatin1();
    return bacaWaktu(b.constData(), static_cast<int>(b.size()));
}

// "yyyy-MM-dd HH:mm:ss" of a date and a time into b (at least 32 bytes), as the engines store it;
// returns its length. Only the fields are read: a local QDateTime is written as its own wall clock,
// with no conversion. Digits are written by hand: a posting binds some sixty dates.
inline int tulisWaktu(char* b, const QDate& tanggal, const QTime& jam)
{
    // The fields in one reading of the calendar, not one each.
    int tahun = 0, bulan = 0, hari = 0;
    tanggal.getDate(&tahun, &bulan, &hari);
    const int y = tahun < 0 ? 0 : tahun;
    if (y > 9999)
        return std::snprintf(b, 32, "%04d-%02d-%02d %02d:%02d:%02d", y, bulan, hari, jam.hour(), jam.minute(),
                             jam.second());
    auto dua = [](char* p, int v) {
        p[0] = char('0' + v / 10);
        p[1] = char('0' + v % 10);
    };
    dua(b, y / 100);
    dua(b + 2, y % 100);
    b[4] = '-';
    dua(b + 5, bulan);
    b[7] = '-';
    dua(b + 8, hari);
    b[10] = ' ';
    dua(b + 11, jam.hour());
    b[13] = ':';
    dua(b + 14, jam.minute());
    b[16] = ':';
    dua(b + 17, jam.second());
    b[19] = 0;
    return 19;
}

inline QByteArray teksWaktu(const QDate& tanggal, const QTime& jam)
{
    char b[32];
    const int n = tulisWaktu(b, tanggal, jam);
    return QByteArray(b, n);
}

inline QByteArray teksWaktu(const QDateTime& w)
{
    return teksWaktu(w.date(), w.time());
}

}  // namespace wp::db::detail
