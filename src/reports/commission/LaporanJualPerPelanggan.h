// The detailed sales-per-customer report without widgets: the invoices of a date range by customer
// code and payment terms (the shared filter builder: "SEMUA" adds no condition, the terms follow the
// cashier's cash rule), thirteen cells a row, the seven amount totals and the title by the terms.
// The amounts the schema may lack (PPN, DiskonItem, BiayaResep) are left out of the query; their
// cells and totals stay empty.
#pragma once

#include "platform/db/Koneksi.h"
#include "reports/Laporan.h"

#include <QDate>
#include <QStringList>

namespace wp {

// The window's shape on the report frame: columns, the terms and customer filters, the seven totals.
BentukLaporan LaporanJualPerPelanggan();

// The amount columns that may be missing from PenjualanGlobal.
const QStringList& KolomMungkinTiadaPerPelanggan();

// The list column (0 is "No") of each of the seven amounts, in the order of the totals.
int KolomUkuranPerPelanggan(const QString& sumber);

// One reload held whole (the window reads the same through BacaLaporanMalas): rows, totals and title;
// teksFilter holds the terms and the customer code as typed, the columns of tiada stay empty.
HasilLaporan BacaJualPerPelanggan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai,
                                  const QDate& akhir, const QStringList& teksFilter,
                                  const QStringList& tiada);

} // namespace wp
