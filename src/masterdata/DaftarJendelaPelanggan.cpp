// Registers the customer windows.
#include "masterdata/AaPelanggan.h"
#include "masterdata/AaPelangganInput.h"
#include "masterdata/DaftarJendelaMasterdata.h"
#include "masterdata/DialogHapusMaster.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

// Gives the registry a factory for each customer window, so a window can be created from its name
// alone. The entry form and the delete dialog are also marked to stay top-level; the list is not.
void DaftarJendelaPelanggan()
{
    ui::daftarJendela(QStringLiteral("AaPelanggan"), [] { return new AaPelanggan(); });
    ui::daftarJendela(QStringLiteral("AaPelangganInput"), [] { return new AaPelangganInput(); });
    ui::daftarJendela(QStringLiteral("AaPelangganHapus"), [] { return new AaPelangganHapus(); });
    ui::tetapTopLevel(QStringLiteral("AaPelangganInput"));
    ui::tetapTopLevel(QStringLiteral("AaPelangganHapus"));
}

}  // namespace wp
