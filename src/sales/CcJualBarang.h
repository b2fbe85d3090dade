// The cashier's item picker: every item with its prices and stock, narrowed by a search text; the
// picked code goes back into the cashier's item code field.
#pragma once

#include "documents/PemilihJual.h"

namespace wp {

// The cells of one MASTERBARANG row after "NO": code, name and category trimmed, the two prices as
// grouped whole numbers, the stock rounded; a NULL leaves its cell empty.
QStringList selBarangPemilih(const db::Baris& b);

class CcJualBarang : public PemilihJual {
    Q_OBJECT
public:
    explicit CcJualBarang(QWidget* parent = nullptr);

    Q_INVOKABLE void Header();
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    void pilih() override;
};

}  // namespace wp
