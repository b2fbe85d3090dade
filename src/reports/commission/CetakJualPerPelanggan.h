// The detailed sales-per-customer report's prints on the report print skeleton: the six one-measure
// prints (one routine over four values: title suffix, measure head, amount column, totals label),
// the all-measures print "GLOBAL" and the plain print. Rows print 60 to a page with the amounts as
// whole numbers; the totals print once after the last page, on a page of their own when that page
// holds 50 rows or more, and alone for an empty list.
#pragma once

#include "platform/print/Printer.h"
#include "reports/CetakLaporan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wp {

// One member of the one-measure family.
struct UkuranCetak {
    QString tombol;  // its button's objectName
    QString caption; // the button's caption
    QString akhiran; // title suffix, after the window's title
    QString kepala;  // the measure's column head
    QString sumber;  // the amount column (PenjualanGlobal's name)
    QString label;   // the totals label
};
const QList<UkuranCetak>& UkuranCetakPerPelanggan();

// The layouts for a list of jumlahBaris rows; the amounts of the columns in tiada print blank.
TataCetakLaporan CetakanSatuUkuran(const UkuranCetak& u, int jumlahBaris);
TataCetakLaporan CetakanGlobal(int jumlahBaris, const QStringList& tiada);
// The plain print carries GrandTotal throughout: its head, its cells and its total.
TataCetakLaporan CetakanPolos(int jumlahBaris);

// The three prints of the window's texts as they stand.
void CetakSatuUkuran(print::Printer& p, const UkuranCetak& u, IsiCetakLaporan isi);
void CetakGlobal(print::Printer& p, const IsiCetakLaporan& isi, const QStringList& tiada);
void CetakPolos(print::Printer& p, const IsiCetakLaporan& isi);

} // namespace wp
