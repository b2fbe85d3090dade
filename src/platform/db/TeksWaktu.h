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

// An invalid QDateTime when the text is not one of the stored forms.
inline QDateTime bacaWaktu(const char* p, int n)
{
    int y, m, d, h = 0, mi = 0, s = 0;
    if (n < 10 || p[4] != '-' || p[7] != '-' || !angka(p, 4, y) || !angka(p + 5, 2, m) || !angka(p + 8, 2, d))
        return QDateTime();
    if (n > 10) {
        if (n < 19 || (p[10] != ' ' && p[10] != 'T') || p[13] != ':' || p[16] != ':' ||
            !angka(p + 11, 2, h) || !angka(p + 14, 2, mi) || !angka(p + 17, 2, s))
            return QDateTime();
        if (n > 19 && p[19] != '.')
            return QDateTime();
    }
    const QDate tanggal(y, m, d);
    const QTime jam(h, mi, s);
    if (!tanggal.isValid() || !jam.isValid())
        return QDateTime();
    return waktuDinding(tanggal, jam);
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
    // One calendar conversion for the three fields (each of year(), month() and day() makes its own).
    int y = 0, bulan = 0, hari = 0;
    tanggal.getDate(&y, &bulan, &hari);
    if (y < 0)
        y = 0;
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
