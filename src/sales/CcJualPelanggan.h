// The cashier's customer picker: every customer with code, name and address, narrowed by a search
// text; the picked code goes into the customer code field TxtPelangganKode of the window that opened
// it (the cashier, or the owner a subclass names), whose change shows the customer.
#pragma once

#include "documents/PemilihJual.h"

namespace wp {

class CcJualPelanggan : public PemilihJual {
    Q_OBJECT
public:
    explicit CcJualPelanggan(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    // The same picker under another registry name, for another owner window.
    CcJualPelanggan(const QString& nama, const QString& pemilik, QWidget* parent);

    void pilih() override;
};

}  // namespace wp
