// The stock opname item picker: every item with its category, cost and stock, narrowed by a search
// text; the pick goes into the entry dialog's code field, which then shows the item.
#pragma once

#include "documents/PemilihJual.h"

namespace wp {

// The cells of one MASTERBARANG row after "NO": code, name and category trimmed, the cost as a
// grouped whole number, the stock rounded half to even; a NULL leaves its cell empty.
QStringList selBarangStokOpname(const db::Baris& b);

class DjStokOpnameInputBarang : public PemilihJual {
    Q_OBJECT
public:
    explicit DjStokOpnameInputBarang(QWidget* parent = nullptr);

    Q_INVOKABLE void Header();
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    void pilih() override;
};

} // namespace wp
