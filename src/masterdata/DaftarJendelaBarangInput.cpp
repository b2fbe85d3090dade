// Registers the item entry form and its category and unit dialogs; all three stay top-level windows.
#include "masterdata/AaBarangInputDaftar.h"

#include "masterdata/AaBarangInput.h"
#include "masterdata/AaBarangKategori.h"
#include "masterdata/AaBarangSatuan.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

void DaftarJendelaBarangInput()
{
    ui::daftarJendela(QStringLiteral("AaBarangInput"), [] { return new AaBarangInput; });
    ui::daftarJendela(QStringLiteral("AaBarangKategori"), [] { return new AaBarangKategori; });
    ui::daftarJendela(QStringLiteral("AaBarangSatuan"), [] { return new AaBarangSatuan; });
    for (const char* nama : {"AaBarangInput", "AaBarangKategori", "AaBarangSatuan"})
        ui::tetapTopLevel(QString::fromLatin1(nama));
}

}  // namespace wp
