// Registration of the item windows.
#include "masterdata/AaBarang.h"
#include "masterdata/AaBarangInputDaftar.h"
#include "masterdata/DaftarJendelaMasterdata.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

// Registers factories for the item list and its delete dialog and keeps the dialog a top-level
// window. DaftarJendelaBarangInput does the same for the entry form and its two dialogs.
void DaftarJendelaBarang()
{
    ui::daftarJendela(QStringLiteral("AaBarang"), [] { return new AaBarang; });
    ui::daftarJendela(QStringLiteral("AaBarangHapus"), [] { return new AaBarangHapus; });
    ui::tetapTopLevel(QStringLiteral("AaBarangHapus"));
    DaftarJendelaBarangInput();
}

}  // namespace wp
