// Registration of the return windows.
#include "returns/DaftarJendelaRetur.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "returns/CcReturJual.h"
#include "returns/PemilihFakturRetur.h"
#include "returns/RegisterRetur.h"

namespace wp {

// Ties each return window's name to a factory, so that a window can be opened by name alone, as
// the return window does with its picker. The return windows and their pickers are also passed to
// ui::tetapTopLevel under the same name; the two Tabel windows are not.
void DaftarJendelaRetur()
{
    ui::tetapTopLevel(QStringLiteral("CcReturJual"));
    ui::daftarJendela(QStringLiteral("CcReturJual"), [] { return new CcReturJual(); });
    ui::tetapTopLevel(QStringLiteral("CcReturJualBarang"));
    ui::daftarJendela(QStringLiteral("CcReturJualBarang"), [] { return new CcReturJualBarang(); });
    ui::daftarJendela(QStringLiteral("CcReturJualTabel"), [] { return new CcReturJualTabel(); });

    ui::tetapTopLevel(QStringLiteral("BbReturBeli"));
    ui::daftarJendela(QStringLiteral("BbReturBeli"), [] { return new BbReturBeli(); });
    ui::tetapTopLevel(QStringLiteral("BbReturBeliBarang"));
    ui::daftarJendela(QStringLiteral("BbReturBeliBarang"), [] { return new BbReturBeliBarang(); });
    ui::daftarJendela(QStringLiteral("BbReturBeliTabel"), [] { return new BbReturBeliTabel(); });
}

} // namespace wp
