// The stock per supplier report: the items of one supplier (or of all) with their stock as stored,
// the supplier's block and the total stock; no date range. Every change of the supplier text and
// every activation reloads.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanStokPerSuplier : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanStokPerSuplier(QWidget* parent = nullptr);

    // The block first, then the list and the total.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void TampilkanDataSuplierTerpilih();

    QLabel* LblOperator;
    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalStok;
};

} // namespace wp
