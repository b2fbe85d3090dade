// The cashier's quick customer entry.
#include "sales/CcJualPelangganUmumInput.h"

#include "platform/ui/Jendela.h"
#include "sales/CcJual.h"

#include <QLineEdit>

namespace wp {

namespace {

// Connects the shared quick-entry window to the cashier through four callbacks: the code field,
// showing the customer, enabling the cashier and bringing it forward. Each looks the cashier up
// again when it runs. One closed meanwhile gives null, and the step is passed over.
CcJual* kasir() { return ui::jendela<CcJual>(QStringLiteral("CcJual")); }

PemilikPelangganCepat pemilikKasir()
{
    return {[]() -> QLineEdit* {
                CcJual* k = kasir();
                return k ? k->TxtPelangganKode : nullptr;
            },
            [] {
                if (CcJual* k = kasir())
                    k->TampilkanPelanggan();
            },
            [] {
                if (CcJual* k = kasir())
                    k->setEnabled(true);
            },
            [] {
                if (CcJual* k = kasir())
                    k->activateWindow();
            }};
}

}  // namespace

// TxtLevel is another name for the base's level box, which exists once the base constructor has
// run.
CcJualPelangganUmumInput::CcJualPelangganUmumInput(QWidget* parent)
    // A customer added at the till is always retail.
    : JendelaPelangganCepat(parent,
                            {QStringLiteral("CcJualPelangganUmumInput"), 5550, {4080, 5055, true}, 6360, 4680, 5280,
                             4800, QStringLiteral("ECER"), true},
                            pemilikKasir()),
      TxtLevel(kotakLevel_)
{
}

}  // namespace wp
