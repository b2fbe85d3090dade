// The commission report without widgets: the invoices of a date range of the two customer kinds,
// UMUM first and then RS, each kind numbered from 1 and in invoice order; each kind's profit sum; and
// the beneficiaries' shares of it, all ten labels whole numbers (half to even).
#pragma once

#include "platform/db/Koneksi.h"
#include "reports/Laporan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace wp {

// The value labels in the order NilaiKomisi fills them: TxtTotalLabaUMUM, TxtTotalLabaRS, then the
// six shares of the UMUM profit and the two of the RS profit.
const std::array<QString, 10>& LabelKomisi();

// The ten label texts of two profit sums.
std::array<QString, 10> NilaiKomisi(double labaUmum, double labaRs);

struct HasilKomisi {
    QList<QStringList> baris; // No, Faktur, Tanggal, HPP, Laba, JenisPelanggan
    std::array<QString, 10> nilai;
};

// Reads both kinds (the table must carry PelangganJenis); a failing query reaches the caller.
HasilKomisi BacaKomisi(db::Koneksi& k, const QDate& mulai, const QDate& akhir);

// The window's shape on the report frame: its list columns, no filters, the month back to today.
BentukLaporan LaporanKomisi();

} // namespace wp
