// The intake's quick customer entry.
#include "service/CbServiceTerimaPelangganInput.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "service/CbServiceTerima.h"

#include <QLineEdit>

namespace wp {

namespace {

// Ties the shared quick customer entry to the intake window through callbacks: one supplies the
// code box, one shows the customer there, and one enables the windows again. Each looks the intake
// up by name when it is called, so no pointer to it is held in between.
CbServiceTerima* terima()
{
    return ui::jendela<CbServiceTerima>(QStringLiteral("CbServiceTerima"));
}

PemilikPelangganCepat pemilikTerima()
{
    return {[]() -> QLineEdit* {
                CbServiceTerima* t = terima();
                return t ? t->TxtPelangganKode : nullptr;
            },
            [] {
                if (CbServiceTerima* t = terima())
                    t->TampilkanPelanggan();
            },
            [] {
                // Done even when the intake window is gone, so that the main window does not stay
                // disabled.
                ui::aturUtamaAktif(true);
                if (CbServiceTerima* t = terima())
                    t->setEnabled(true);
            },
            {}};
}

} // namespace

CbServiceTerimaPelangganInput::CbServiceTerimaPelangganInput(QWidget* parent)
    // Jenis and Level stay unset.
    : JendelaPelangganCepat(parent,
                            {QStringLiteral("CbServiceTerimaPelangganInput"), 5100, {4200, 2775, false}, 6480, 4200,
                             4800, 4320, QString(), false},
                            pemilikTerima())
{
}

} // namespace wp
