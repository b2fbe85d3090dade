// The pick-up window: an order brought up by its number or through its customer, the settlement
// typed and saved (the order marked picked up and the settlement booked in one transaction), and the
// pick-up receipt.
#pragma once

#include "service/JendelaOrderService.h"

class QFrame;

namespace wp {

class CbServiceAmbil : public JendelaOrderService {
    Q_OBJECT
public:
    explicit CbServiceAmbil(QWidget* parent = nullptr);

    Q_INVOKABLE void BersihkanIsian() override;
    Q_INVOKABLE void TampilkanService();
    Q_INVOKABLE void TampilkanPelanggan() override;
    Q_INVOKABLE void TampilkanServiceAuto();
    Q_INVOKABLE void CetakStrukKECIL() override;

    void CmdSimpan_Click() override;
    void CmdFaktur_Click();

    QPushButton* CmdFaktur;
    QFrame* Line1;
    QLineEdit* TxtPelunasan;

    // The focus after an order is shown: the settlement, or the cost when it reads 0.
    void fokusSetelahOrder();

private:
    void isiOrder(const QString& deskripsi, const QString& biaya, const QString& uangMuka);
};

} // namespace wp
