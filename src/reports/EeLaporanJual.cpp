// The sales and purchase reports.
#include "reports/EeLaporanJual.h"

namespace wp {

// Connects the sales and purchase windows to the report frame: each constructor passes its
// descriptions on, fetches filters and totals by index, then calls muat last. Only sales has a
// second total, TxtTotalLaba.
EeLaporanJual::EeLaporanJual(QWidget* parent) : JendelaLaporan(LaporanJual(), CetakanJual(), parent)
{
    LblTunaiKredit = labelFilter(0);
    TxtTunaiKredit = filter(0);
    LblOperator = labelFilter(1);
    TxtOperator = filter(1);
    TxtTotalGrandTotal = labelTotal(0);
    TxtTotalLaba = labelTotal(1);
    muat();
}

EeLaporanBeli::EeLaporanBeli(QWidget* parent) : JendelaLaporan(LaporanBeli(), CetakanBeli(), parent)
{
    LblTunaiKredit = labelFilter(0);
    TxtTunaiKredit = filter(0);
    LblOperator = labelFilter(1);
    TxtOperator = filter(1);
    TxtTotalGrandTotal = labelTotal(0);
    muat();
}

} // namespace wp
