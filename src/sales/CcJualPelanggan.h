// The cashier's customer picker: every customer with code, name and address, narrowed by a search
// text; the picked code goes into the cashier's customer code field, which shows the customer.
#pragma once

#include "sales/PemilihJual.h"

namespace wp {

class CcJualPelanggan : public PemilihJual {
    Q_OBJECT
public:
    explicit CcJualPelanggan(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    void pilih() override;
};

}  // namespace wp
