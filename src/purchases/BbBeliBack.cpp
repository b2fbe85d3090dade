#include "purchases/BbBeliBack.h"

#include "platform/ui/Twips.h"

#include <QLabel>

namespace wp {

namespace {
const QString kPembelian = QStringLiteral("BbBeli");
}

BbBeliBack::BbBeliBack(QWidget* parent) : LatarEntri(QStringLiteral("BbBeliBack"), kPembelian, parent)
{
    Label7 = new QLabel(QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont f(QStringLiteral("Arial Black"));
    f.setPointSizeF(9.75);
    f.setWeight(QFont::Black);
    Label7->setFont(f);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    ui::letakkan(Label7, 120, 0, 5295, 375);

    // Load: the purchase window over the backdrop (its own Load runs first when it is not loaded;
    // the register has loaded and filled it already), then the colours.
    muatEntri();
}

} // namespace wp
