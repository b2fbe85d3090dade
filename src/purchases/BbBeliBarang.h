// The purchase window's pickers: every item with its stock, and every supplier, each narrowed by a
// search text; the picked code goes back into the purchase window's code box.
#pragma once

#include "documents/PemilihJual.h"

namespace wp {

class BbBeliBarang : public PemilihJual {
    Q_OBJECT
public:
    explicit BbBeliBarang(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    void pilih() override;
};

class BbBeliSuplier : public PemilihJual {
    Q_OBJECT
public:
    explicit BbBeliSuplier(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    void pilih() override;
};

} // namespace wp
