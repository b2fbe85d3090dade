// The purchase backdrop: a borderless full-screen window that the purchase entry window lies over;
// it unloads itself 200 ms after that window has closed.
#pragma once

#include "documents/LatarEntri.h"

class QLabel;

namespace wp {

class BbBeliBack : public LatarEntri {
    Q_OBJECT
public:
    explicit BbBeliBack(QWidget* parent = nullptr);

    QLabel* Label7;
};

} // namespace wp
