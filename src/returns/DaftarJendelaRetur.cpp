// Registration of the return windows.
#include "returns/DaftarJendelaRetur.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "returns/CcReturJual.h"

namespace wp {

void DaftarJendelaRetur()
{
    ui::tetapTopLevel(QStringLiteral("CcReturJual"));
    ui::daftarJendela(QStringLiteral("CcReturJual"), [] { return new CcReturJual(); });
}

} // namespace wp
