// The cash flow window: the cash book of a period by direction and operator, with the income, the
// expense and their difference; the title and the one print button follow the direction. Every
// activation resets the operator filter to "SEMUA" and reloads.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanKas : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanKas(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void Header() override;
    // No control of this window depends on a right.
    Q_INVOKABLE void AturKetersediaanTombol() {}
    // The whole cash flow, without a question; the button asks first.
    Q_INVOKABLE void CetakLAPORAN();
    Q_INVOKABLE void CmdCetak_Click();
    Q_INVOKABLE void CmdCetakPemasukan_Click();
    Q_INVOKABLE void CmdCetakPengeluaran_Click();

    QLabel* LblTunaiKredit;
    QComboBox* TxtPemasukanPengeluaran;
    QLabel* LblOperator;
    QComboBox* TxtOperator;
    QLabel* TxtPemasukan;
    QLabel* TxtPengeluaran;
    QLabel* TxtSaldo;
    QPushButton* CmdCetakPemasukan;
    QPushButton* CmdCetakPengeluaran;

private:
    void cetak(int jenis);
};

} // namespace wp
