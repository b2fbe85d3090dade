// The gross profit report without widgets: the invoices of a date range in invoice order with their
// cost of goods (as a plain number) and profit (as stored), and the two totals, each first written as
// the plain number text of its sum, then read back and rounded half to even.
#pragma once

#include "platform/db/Koneksi.h"
#include "reports/Laporan.h"

#include <QDate>
#include <QStringList>

namespace wp {

// The window's shape on the report frame: columns, no filters, the month back to today.
BentukLaporan LaporanLabaKotor();

struct HasilLabaKotor {
    QList<QStringList> baris; // No, Faktur, Tanggal, HPP, Laba, JenisPelanggan
    QString totalHpp, totalLaba;
};

// The totals of shown rows (columns 3 and 4); "0" each for an empty list.
std::pair<QString, QString> TotalLabaKotor(const QList<QStringList>& baris);

// What a reload reads: the window's shape with the two totals (the window shows them in labels of its
// own), "0" each for an empty list; a PelangganJenis in tiada is left out and its cells stay empty.
BentukLaporan BacaanLabaKotor(const QStringList& tiada);

// One reload held whole (the window reads BacaanLabaKotor through BacaLaporanMalas).
HasilLabaKotor BacaLabaKotor(db::Koneksi& k, const QDate& mulai, const QDate& akhir,
                             const QStringList& tiada);

} // namespace wp
