// Reads the stored date-time text of both engines ("yyyy-MM-dd HH:mm:ss", optionally with fractions, or
// "yyyy-MM-dd") without QDateTime::fromString, which is slow over a year of rows.
#pragma once

#include <QDateTime>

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
    return QDateTime(tanggal, jam);
}

inline QDateTime bacaWaktu(const QString& teks)
{
    const QByteArray b = teks.toLatin1();
    return bacaWaktu(b.constData(), static_cast<int>(b.size()));
}

}  // namespace wp::db::detail
