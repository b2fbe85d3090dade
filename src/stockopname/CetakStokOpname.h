// The printed stock opname report: the rows the window lists, 60 to a page, each page with the shop's
// header lines, the column heads and closing lines that repeat the window's filters and total.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wp {

struct LaporanStokOpname {
    // The list rows in list order, their cells as the window's list holds them: the position, Id,
    // Kode, Nama, Satuan, HargaBeli, StokKomputer, StokNyata, Selisih, TotalSelisih, Alasan, Tanggal,
    // Operator.
    QList<QStringList> baris;
    QString tanggal1; // the range as the window mirrors it ("dd mmmm yyyy")
    QString tanggal2;
    QString total;  // the window's total label
    QString alasan; // the filters as shown
    QString operatorFilter;
};

// Prints on the default printer; an empty list prints nothing. Throws print::GagalCetak.
void CetakLaporanStokOpname(const LaporanStokOpname& laporan);

} // namespace wp
