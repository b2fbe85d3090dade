// Registers the sales windows: the menu, the cashier with its backdrop, the cashier's three small
// windows, and the sales register with its detail and void windows.
#include "sales/DaftarJendelaSales.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "sales/CcJual0.h"
#include "sales/CcJualBarang.h"
#include "sales/CcJualPelanggan.h"
#include "sales/CcJualPelangganUmumInput.h"
#include "sales/DaftarJendelaKasir.h"
#include "sales/DaftarJendelaRiwayat.h"

namespace wp {

void DaftarJendelaSales()
{
    // The menu lives in the main window's MDI area; the windows over the cashier stay top-level,
    // since the cashier hides the main window.
    ui::daftarJendela(QStringLiteral("CcJual0"), [] { return new CcJual0(); });
    ui::daftarJendela(QStringLiteral("CcJualBarang"), [] { return new CcJualBarang(); });
    ui::daftarJendela(QStringLiteral("CcJualPelanggan"), [] { return new CcJualPelanggan(); });
    ui::daftarJendela(QStringLiteral("CcJualPelangganUmumInput"), [] { return new CcJualPelangganUmumInput(); });
    ui::tetapTopLevel(QStringLiteral("CcJualBarang"));
    ui::tetapTopLevel(QStringLiteral("CcJualPelanggan"));
    ui::tetapTopLevel(QStringLiteral("CcJualPelangganUmumInput"));
    DaftarJendelaKasir();
    DaftarJendelaRiwayat();
}

}  // namespace wp
