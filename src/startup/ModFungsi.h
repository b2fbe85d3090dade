// Shared helper routines: the clock text, amounts in words and the event log.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class QComboBox;

namespace wp {

// "Minggu  14-12-2025  09:05": Indonesian day name, two blanks, dd-mm-yyyy, two blanks, hh:mm.
QString FormatHariTanggal(const QDateTime& waktu);

// An amount in Indonesian words with the blanks callers trim (" Dua Puluh ", " Seratus  Ribu ").
// Rounded once to a whole number, half away from zero; 64-bit; a negative amount gives " Minus" + words.
QString Terbilang(double jumlah);
QString Terbilang(qint64 jumlah);
inline QString Terbilang(int jumlah) { return Terbilang(static_cast<qint64>(jumlah)); }  // no ambiguity for literals

// One row in HistoryProgram on KoneksiDatabase; a failure adds nothing and shows nothing.
void SimpanHistory(const QDate& tanggal, const QDateTime& waktu, const QString& operatorNama,
                   const QString& aksi, const QVariant& keterangan);

// A register's operator filter: `semua` first, then every operator name; a failed read leaves `semua`
// alone. The list is refilled silently; setting the text to `semua` at the end fires one change.
void IsiPilihanOperator(QComboBox* kotak, const QString& semua);

void ProsedurKosong();

}  // namespace wp
