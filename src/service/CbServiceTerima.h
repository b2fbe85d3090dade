// The intake window: a customer by code (typed, picked or entered new), the description, the total
// cost and the down payment; the save posts the order and its down payment in one transaction, and
// the intake receipt prints the saved order.
#pragma once

#include "service/JendelaOrderService.h"

namespace wp {

class CbServiceTerima : public JendelaOrderService {
    Q_OBJECT
public:
    explicit CbServiceTerima(QWidget* parent = nullptr);

    Q_INVOKABLE void TampilkanPelanggan() override;
    Q_INVOKABLE void CetakStrukKECIL() override;

    void CmdSimpan_Click() override;
    void CmdPelangganInput_Click();

    QPushButton* CmdPelangganInput;
    // TxtFaktur is hidden here: the number of the order saved last.
};

} // namespace wp
