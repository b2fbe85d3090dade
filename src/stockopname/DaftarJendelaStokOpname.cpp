// Registers the stock opname windows.
#include "stockopname/DaftarJendelaStokOpname.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "stockopname/DjStokOpname.h"
#include "stockopname/DjStokOpnameHapus.h"
#include "stockopname/DjStokOpnameInput.h"
#include "stockopname/DjStokOpnameInputBarang.h"

namespace wp {

// Ties window names to functions that create the windows, so that other code can open a window by
// name. The names must match the strings the list and the dialogs pass when they open or look up
// one another.
void DaftarJendelaStokOpname()
{
    ui::daftarJendela(QStringLiteral("DjStokOpname"), [] { return new DjStokOpname(); });
    ui::daftarJendela(QStringLiteral("DjStokOpnameInput"), [] { return new DjStokOpnameInput(); });
    ui::daftarJendela(QStringLiteral("DjStokOpnameHapus"), [] { return new DjStokOpnameHapus(); });
    ui::daftarJendela(QStringLiteral("DjStokOpnameInputBarang"),
                      [] { return new DjStokOpnameInputBarang(); });
    // The list window is left out here, because it lives inside the main window.
    ui::tetapTopLevel(QStringLiteral("DjStokOpnameInput"));
    ui::tetapTopLevel(QStringLiteral("DjStokOpnameInputBarang"));
    ui::tetapTopLevel(QStringLiteral("DjStokOpnameHapus"));
}

} // namespace wp
