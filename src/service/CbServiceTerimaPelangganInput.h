// The intake's quick customer entry: a new customer stored without leaving the intake, its code
// followed by the intake window at every change and the stored customer shown there.
#pragma once

#include "documents/PelangganCepat.h"

namespace wp {

class CbServiceTerimaPelangganInput : public JendelaPelangganCepat {
    Q_OBJECT
public:
    explicit CbServiceTerimaPelangganInput(QWidget* parent = nullptr);
};

} // namespace wp
