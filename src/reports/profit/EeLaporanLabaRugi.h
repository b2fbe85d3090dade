// The profit and loss window: the thirteen rows of the statement of a period, recomputed at every
// activation and date change, and its one-page print.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanLabaRugi : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanLabaRugi(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void CetakLAPORAN();
};

class EeLaporanJualPelanggan : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanJualPelanggan(QWidget* parent = nullptr);

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblPelanggan;
    QComboBox* TxtPelangganKode;
    QLabel* TxtTotalGrandTotal;
    QLabel* TxtTotalLaba;
};

} // namespace wp
