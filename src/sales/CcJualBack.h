// The cashier's backdrop: a borderless full-screen window behind the cashier window that owns it,
// carrying the main window's background and the shop's header line just above the cashier.
#pragma once

#include "documents/LatarEntri.h"

class QLabel;

namespace wp {

class CcJualBack : public LatarEntri {
    Q_OBJECT
public:
    explicit CcJualBack(QWidget* parent = nullptr);
    ~CcJualBack() override;

    Q_INVOKABLE void MenampilkanHeaderFooter();

    QLabel* TxtHeader1;

private:
    void Form_Load();
};

} // namespace wp
