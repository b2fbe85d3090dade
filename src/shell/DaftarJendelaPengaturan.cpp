// Registers the settings window.
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmPengaturan.h"

#include "platform/ui/Jendela.h"

// Pairs the name FrmPengaturan with a lambda that builds a fresh window.
void DaftarJendelaPengaturan()
{
    wp::ui::daftarJendela(QStringLiteral("FrmPengaturan"), [] { return new wp::FrmPengaturan(); });
}
