// The purchase register: the saved purchases of a date range and operator, or those matching a
// search text, with the sum of their grand totals; "Show" or a double-click reopens the selected
// purchase in the purchase window, locked, over its backdrop.
#pragma once

#include "documents/TabelTransaksi.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace wp {

class BbBeliTabel : public TabelTransaksi {
    Q_OBJECT
public:
    explicit BbBeliTabel(QWidget* parent = nullptr);

    Q_INVOKABLE void LIHAT() override;
    // The operator list: "Semua" and every operator's name; the text becomes "Semua" (a reload).
    Q_INVOKABLE void TampilkanUserName();

    QLabel* Label3;
    QComboBox* TxtOperator;
    QPushButton* CmdLihat;
};

} // namespace wp
