// The purchases per supplier report: the purchase invoices of a period by terms and supplier, the
// supplier's block, the sum of their grand totals and a title by the terms.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanBeliPerSuplier : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBeliPerSuplier(QWidget* parent = nullptr);

    // The block first, then the list, the total and the title.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void TampilkanDataSuplierTerpilih();

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblOperator;
    QComboBox* TxtSuplierKode;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label3;
    QLabel* Label8;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* Label7;
    QLabel* TxtTotalGrandTotal;
};

} // namespace wp
