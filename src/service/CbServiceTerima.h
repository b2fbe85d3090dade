// The intake window: a customer by code (typed, picked or entered new), the description, the total
// cost and the down payment; the save posts the order and its down payment in one transaction, and
// the intake receipt prints the saved order.
#pragma once

#include "service/JendelaService.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wp {

class CbServiceTerima : public JendelaService {
    Q_OBJECT
public:
    explicit CbServiceTerima(QWidget* parent = nullptr);

    Q_INVOKABLE void BersihkanIsian();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void TampilkanPelanggan();
    Q_INVOKABLE void CetakStrukKECIL();

    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void CmdPelanggan_Click();
    void CmdPelangganInput_Click();

    QGroupBox* Frame1;
    QLineEdit* TxtPelangganKode;
    QPushButton* CmdPelanggan;
    QPushButton* CmdPelangganInput;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QGroupBox* Frame2;
    QPlainTextEdit* TxtDeskripsi;
    QLineEdit* TxtBiaya;
    QLineEdit* TxtUangMuka;
    QLineEdit* TxtFaktur; // hidden: the number of the order saved last
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;

private:
    void aturIsian(bool aktif);
};

} // namespace wp
