// Registration of the sales register, its detail window and its void window.
#include "sales/DaftarJendelaRiwayat.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"

namespace wp {

void DaftarJendelaRiwayat()
{
    ui::tetapTopLevel(QStringLiteral("CcJualTabelDetail"));
    ui::tetapTopLevel(QStringLiteral("CcJualHapus"));
    ui::daftarJendela(QStringLiteral("CcJualTabel"), [] { return new CcJualTabel(); });
    ui::daftarJendela(QStringLiteral("CcJualTabelDetail"), [] { return new CcJualTabelDetail(); });
    ui::daftarJendela(QStringLiteral("CcJualHapus"), [] { return new CcJualHapus(); });
}

}  // namespace wp
