// The cashier's quick customer entry: a new retail customer stored without leaving the sale, and put
// on the sale in progress.
#pragma once

#include "documents/PelangganCepat.h"

class QComboBox;

namespace wp {

class CcJualPelangganUmumInput : public JendelaPelangganCepat {
    Q_OBJECT
public:
    explicit CcJualPelangganUmumInput(QWidget* parent = nullptr);

    QComboBox* TxtLevel;
};

}  // namespace wp
