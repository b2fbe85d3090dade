// Registers the supplier windows.
#include "masterdata/AaSuplier.h"
#include "masterdata/AaSuplierInput.h"
#include "masterdata/DaftarJendelaMasterdata.h"
#include "masterdata/DialogHapusMaster.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

// Puts the supplier windows in the registry by name and keeps the form and dialog top-level. The
// name "AaSuplier" must match the one AaSuplierHapus gives as its list, since HAPUS finds the list
// by it.
void DaftarJendelaSuplier()
{
    ui::daftarJendela(QStringLiteral("AaSuplier"), [] { return new AaSuplier(); });
    ui::daftarJendela(QStringLiteral("AaSuplierInput"), [] { return new AaSuplierInput(); });
    ui::daftarJendela(QStringLiteral("AaSuplierHapus"), [] { return new AaSuplierHapus(); });
    ui::tetapTopLevel(QStringLiteral("AaSuplierInput"));
    ui::tetapTopLevel(QStringLiteral("AaSuplierHapus"));
}

}  // namespace wp
