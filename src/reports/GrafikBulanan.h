// The monthly charts without widgets: the four kinds (sales turnover, sales profit, number of sales,
// purchase value), the kind a typed text chooses, the reading of the day, month and year texts as a
// date, the month's 31 day values read in one query, and the chart's title.
#pragma once

#include "platform/db/Koneksi.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace wp {

enum class JenisGrafik { Omzet, Laba, JumlahTransaksi, TotalPembelian };

struct DataJenisGrafik {
    QString teks;       // the kind text of the combo
    QString namaGrafik; // the chart name
    QString akhirJudul; // the title ending
    QString tabel;
    QString kolom; // empty: the number of rows
    bool ribuan;   // divided by 1000
    QColor warna;
};

const DataJenisGrafik& DataGrafik(JenisGrafik j);
// The first kind whose text equals the trimmed text without regard to case; any other text, the
// empty one included, is the sales turnover.
JenisGrafik PilihJenisGrafik(const QString& teks);

// The month a text names: the English names of the list (January ..), their first three letters,
// the Indonesian names (Januari, Februari, Maret, Mei, Juni, Juli, Agustus, Oktober, Desember) and the
// numbers 1 to 12, trimmed, in any case; nullopt for anything else.
std::optional<int> BacaBulan(const QString& teks);
// The year a text names: four digits, trimmed.
std::optional<int> BacaTahun(const QString& teks);
// Day d of the named month and year, when that date exists.
std::optional<QDate> TanggalGrafik(int hari, const QString& bulan, const QString& tahun);

// The 31 values of days 1 to 31 (index 0 is day 1): the sum of the kind's column (its leading number,
// an empty field adding nothing) or the number of rows, per thousand for the money kinds, without
// rounding; a day the month lacks, or a month or year text that names none, is 0. One query reads the
// whole month; its failure (db::DbError) reaches the caller.
QList<double> NilaiGrafik(db::Koneksi& k, JenisGrafik j, const QString& bulan, const QString& tahun);

// The chart name, a blank, the month and year texts as they stand, and the title ending.
QString JudulGrafik(JenisGrafik j, const QString& bulan, const QString& tahun);

} // namespace wp
