// The sales register: the posted sales of a date range by terms and operator, or those matching a
// search text, with the sum of their grand totals. Its selected row is the sale that "Tampilkan di
// Kasir" reopens in the cashier, "Lihat Detail" lists and "Hapus" voids.
#pragma once

#include "documents/TabelTransaksi.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace wp {

class CcJualTabel : public TabelTransaksi {
    Q_OBJECT
public:
    explicit CcJualTabel(QWidget* parent = nullptr);

    // ---- operations, in the order of the window's method table ------------------------------------
    // IsiLV1, LakukanPencarian and Header come from the register's shape.
    Q_INVOKABLE void LIHAT() override;
    Q_INVOKABLE void TampilkanUserName();
    Q_INVOKABLE void AturKetersediaanTombol();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdDetail_Click();
    void CmdHapus_Click();

    // ---- controls (the shared ones are in TabelTransaksi) -------------------------------------------
    QLabel* Label3;
    QComboBox* TxtTunaiKredit;
    QLabel* Label5;
    QComboBox* TxtOperator;
    QPushButton* CmdLihat;
    QPushButton* CmdDetail;
    QPushButton* CmdHapus;

protected:
    void saatAktifkan() override;
    void saatPilihBerubah() override;  // the detail window follows the selected row
};

}  // namespace wp
