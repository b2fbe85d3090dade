#include "purchases/DaftarJendelaPurchases.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "purchases/BbBeli.h"
#include "purchases/BbBeli0.h"
#include "purchases/BbBeliBack.h"
#include "purchases/BbBeliBarang.h"
#include "purchases/BbBeliTabel.h"

namespace wp {

void DaftarJendelaPurchases()
{
    // The menu and the register live in the main window's MDI area; the backdrop, the purchase
    // window over it and its pickers stay top-level.
    ui::daftarJendela(QStringLiteral("BbBeli0"), [] { return new BbBeli0(); });
    ui::daftarJendela(QStringLiteral("BbBeliTabel"), [] { return new BbBeliTabel(); });
    ui::daftarJendela(QStringLiteral("BbBeliBack"), [] { return new BbBeliBack(); });
    ui::daftarJendela(QStringLiteral("BbBeli"), [] { return new BbBeli(); });
    ui::daftarJendela(QStringLiteral("BbBeliBarang"), [] { return new BbBeliBarang(); });
    ui::daftarJendela(QStringLiteral("BbBeliSuplier"), [] { return new BbBeliSuplier(); });
    for (const char* n : {"BbBeliBack", "BbBeli", "BbBeliBarang", "BbBeliSuplier"})
        ui::tetapTopLevel(QString::fromLatin1(n));
}

} // namespace wp
