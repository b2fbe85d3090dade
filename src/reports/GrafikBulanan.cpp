// The monthly charts' kinds, dates, values and titles.
#include "startup/Skema.h"
#include "reports/GrafikBulanan.h"

#include "platform/convert/Konversi.h"

#include <QRegularExpression>

namespace wp {

// Turns a kind, a month text and a year text into bar values and a title. The table in DataGrafik
// drives the rest: it supplies the texts to match, the table and column to read, the scaling and
// the title parts. Its rows must keep the order of JenisGrafik, whose value is the index.
// NilaiGrafik gets the month's first day from TanggalGrafik, which needs both BacaBulan and
// BacaTahun to succeed.
const DataJenisGrafik& DataGrafik(JenisGrafik j)
{
    static const DataJenisGrafik data[] = {
        {QStringLiteral("OMZET PENJUALAN"), QStringLiteral("GRAFIK OMZET PENJUALAN"),
         QStringLiteral(" (dalam ribuan)"), QStringLiteral("PenjualanGlobal"), QStringLiteral("GrandTotal"),
         true, QColor(250, 0, 0)},
        {QStringLiteral("LABA PENJUALAN"), QStringLiteral("GRAFIK LABA PENJUALAN"),
         QStringLiteral(" (dalam ribuan)"), QStringLiteral("PenjualanGlobal"), QStringLiteral("Laba"), true,
         QColor(0, 250, 0)},
        {QStringLiteral("JUMLAH TANSAKSI PENJUALAN"), QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN"),
         QStringLiteral(" "), QStringLiteral("PenjualanGlobal"), QString(), false, QColor(250, 250, 0)},
        {QStringLiteral("TOTAL NILAI PEMBELIAN"), QStringLiteral("GRAFIK TOTAL NILAI PEMBELIAN"),
         QStringLiteral(" (dalam ribuan)"), QStringLiteral("PembelianGlobal"), QStringLiteral("GrandTotal"),
         true, QColor(0, 0, 250)},
    };
    return data[static_cast<int>(j)];
}

JenisGrafik PilihJenisGrafik(const QString& teks)
{
    const QString t = teks.trimmed();
    for (JenisGrafik j :
         {JenisGrafik::Omzet, JenisGrafik::Laba, JenisGrafik::JumlahTransaksi, JenisGrafik::TotalPembelian})
        if (t.compare(DataGrafik(j).teks, Qt::CaseInsensitive) == 0)
            return j;
    return JenisGrafik::Omzet;
}

std::optional<int> BacaBulan(const QString& teks)
{
    static const char* indonesia[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                      "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    const QString t = teks.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (int b = 1; b <= 12; ++b) {
        const QString inggris = convert::namaBulan(b);
        if (t.compare(inggris, Qt::CaseInsensitive) == 0 ||
            t.compare(inggris.left(3), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String(indonesia[b - 1]), Qt::CaseInsensitive) == 0)
            return b;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    // The length limit refuses padded numbers: "05" is May, "005" is nothing.
    if (ok && n >= 1 && n <= 12 && t.size() <= 2)
        return n;
    return std::nullopt;
}

std::optional<int> BacaTahun(const QString& teks)
{
    static const QRegularExpression empat(QStringLiteral("^\\d{4}$"));
    const QString t = teks.trimmed();
    // Four digits may still make a small number: "0099" is 99 and refused.
    if (!empat.match(t).hasMatch() || t.toInt() < 100)
        return std::nullopt;
    return t.toInt();
}

std::optional<QDate> TanggalGrafik(int hari, const QString& bulan, const QString& tahun)
{
    const std::optional<int> b = BacaBulan(bulan);
    const std::optional<int> y = BacaTahun(tahun);
    if (!b || !y)
        return std::nullopt;
    // Days the month lacks fail here, such as 30 February.
    const QDate d(*y, *b, hari);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QList<double> NilaiGrafik(db::Koneksi& k, JenisGrafik j, const QString& bulan, const QString& tahun)
{
    QList<double> nilai(31, 0.0);
    const std::optional<QDate> awal = TanggalGrafik(1, bulan, tahun);
    if (!awal)
        return nilai;
    const DataJenisGrafik& d = DataGrafik(j);
    // The counting kind has no column, yet the query must name one; its value is never read.
    const QString kolom = d.kolom.isEmpty() ? QStringLiteral("Faktur") : d.kolom;
    // The whole month in one read; each row falls on the day of its stored date.
    const db::Rows rows = k.query(
        QStringLiteral("SELECT Tanggal, %1 FROM %2 WHERE Tanggal >= ? AND Tanggal < ?")
            .arg(kolom, DariRentang(k, d.tabel, QStringLiteral("Tanggal"), *awal, awal->addMonths(1).addDays(-1))),
        {*awal, awal->addMonths(1)});
    // The query stops before the next month's first day, so in February 2024 a row from late on
    // the 29th still counts.
    for (const db::Baris b : rows) {
        const QDateTime t = b.waktu(QStringLiteral("Tanggal"));
        // An invalid date has day 0 and would index before the list.
        if (!t.isValid())
            continue;
        const int hari = t.date().day();
        if (d.kolom.isEmpty())
            nilai[hari - 1] += 1;
        else if (!b.isNull(kolom))
            nilai[hari - 1] += convert::Val(b.teks(kolom));
    }
    // Scaled after summing, fractions kept: 1250500 becomes 1250.5.
    if (d.ribuan)
        for (double& v : nilai)
            v /= 1000;
    return nilai;
}

QString JudulGrafik(JenisGrafik j, const QString& bulan, const QString& tahun)
{
    const DataJenisGrafik& d = DataGrafik(j);
    // The ending brings its own leading blank, as in "GRAFIK LABA PENJUALAN March 2024 (dalam
    // ribuan)".
    return d.namaGrafik + QLatin1Char(' ') + bulan + QLatin1Char(' ') + tahun + d.akhirJudul;
}

} // namespace wp
