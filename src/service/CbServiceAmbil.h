// The pick-up window: an order brought up by its number or through its customer, the settlement
// typed and saved (the order marked picked up and the settlement booked in one transaction), and the
// pick-up receipt.
#pragma once

#include "service/JendelaService.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wp {

class CbServiceAmbil : public JendelaService {
    Q_OBJECT
public:
    explicit CbServiceAmbil(QWidget* parent = nullptr);

    Q_INVOKABLE void BersihkanIsian();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void TampilkanService();
    Q_INVOKABLE void TampilkanPelanggan();
    Q_INVOKABLE void TampilkanServiceAuto();
    Q_INVOKABLE void CetakStrukKECIL();

    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void CmdPelanggan_Click();
    void CmdFaktur_Click();

    QGroupBox* Frame1;
    QLineEdit* TxtPelangganKode;
    QPushButton* CmdPelanggan;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QGroupBox* Frame2;
    QLineEdit* TxtFaktur;
    QPushButton* CmdFaktur;
    QPlainTextEdit* TxtDeskripsi;
    QLineEdit* TxtBiaya;
    QFrame* Line1;
    QLineEdit* TxtUangMuka;
    QLineEdit* TxtPelunasan;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;

    // The focus after an order is shown: the settlement, or the cost when it reads 0.
    void fokusSetelahOrder();

private:
    void aturIsian(bool aktif);
    void isiOrder(const QString& deskripsi, const QString& biaya, const QString& uangMuka);
};

} // namespace wp
