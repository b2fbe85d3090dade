// What both workbook readers share about dates: which number formats show a date or a time, and the
// date and time a number of such a format shows, so that one cell reads alike from .xlsx and .xls.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <utility>

namespace wp::workbook {

// Excel's built-in number formats that show a date or a time.
inline bool idTanggalBawaan(size_t id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) ||
           (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted text, escapes and [..] sections, it holds one of
// the date or time letters.
inline bool kodeTanggal(QStringView kode)
{
    bool kutip = false;
    int kurung = 0;
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const QChar c = kode[i];
        if (kutip) {
            if (c == QLatin1Char('"'))
                kutip = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            kutip = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;
        else if (c == QLatin1Char('['))
            ++kurung;
        else if (c == QLatin1Char(']'))
            kurung = std::max(0, kurung - 1);
        else if (kurung == 0 && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// The serials a date cell may hold: day 0 up to 31 December 9999.
inline bool serialTanggal(double angka)
{
    return std::isfinite(angka) && angka >= 0 && angka < 2958466;
}

// A number of a date format as the date and time it shows, in the workbook's date system (asal is
// day 0: 30 December 1899, or 1 January 1904). A time alone (a serial under 1) sits on day 0 of the
// 1900 system on both roads.
inline std::pair<QDate, QTime> waktuDariSerial(double angka, const QDate& asal)
{
    const double hari = std::floor(angka);
    qint64 ms = std::llround((angka - hari) * 86400000.0);
    QDate d = asal.addDays(qint64(hari));
    // Excel's 1900 system counts a 29 February 1900 that never was: serials before it start a
    // day later, and the phantom day itself reads as the 28th.
    if (asal == QDate(1899, 12, 30) && hari < 61 && hari >= 1)
        d = hari < 60 ? d.addDays(1) : QDate(1900, 2, 28);
    if (ms >= 86400000) {
        d = d.addDays(1);
        ms -= 86400000;
    }
    // Time of day to the second, as the cells were written; fractions of a second are noise.
    const int detik = int((ms + 500) / 1000);
    if (detik >= 86400)
        return {d.addDays(1), QTime(0, 0)};
    return {d, QTime(0, 0).addSecs(detik)};
}

// A day and time of day as milliseconds counted as if the shop's clock were UTC (how a sheet keeps a
// date, and how the reading process hands it on), and back: plain arithmetic on the fields, so no
// zone is looked up and no local time is ever shifted by one.
inline constexpr qint64 kMsSehari = 86400000;
inline qint64 msDariTanggal(QDate hari, QTime jam)
{
    return (hari.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * kMsSehari + jam.msecsSinceStartOfDay();
}
inline std::pair<QDate, QTime> tanggalDariMs(qint64 ms)
{
    const qint64 hari = ms >= 0 ? ms / kMsSehari : -((kMsSehari - 1 - ms) / kMsSehari);
    return {QDate(1970, 1, 1).addDays(hari), QTime::fromMSecsSinceStartOfDay(int(ms - hari * kMsSehari))};
}

}  // namespace wp::workbook
