// The sales and purchase reports: the posted invoices of a date range by terms and operator, with
// their totals, on the report frame.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanJual : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanJual(QWidget* parent = nullptr);

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblOperator;
    QComboBox* TxtOperator;
    QLabel* TxtTotalGrandTotal;
    QLabel* TxtTotalLaba;
};

class EeLaporanBeli : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBeli(QWidget* parent = nullptr);

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblOperator;
    QComboBox* TxtOperator;
    QLabel* TxtTotalGrandTotal;
};

} // namespace wp
