// Registration of the cashier and its backdrop.
#include "sales/DaftarJendelaKasir.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "sales/CcJual.h"
#include "sales/CcJualBack.h"

namespace wp {

// Both names are marked top-level before their factories are registered; the constructors sit
// inside lambdas, so a window is built only when its factory is called.
void DaftarJendelaKasir() {
    ui::tetapTopLevel(QStringLiteral("CcJualBack"));
    ui::tetapTopLevel(QStringLiteral("CcJual"));
    ui::daftarJendela(QStringLiteral("CcJualBack"), [] { return new CcJualBack(); });
    ui::daftarJendela(QStringLiteral("CcJual"), [] { return new CcJual(); });
}

} // namespace wp
