// The shell's windows in the window registry.
#include "shell/DaftarJendelaShell.h"

#include "platform/ui/Jendela.h"
#include "shell/AaAbout.h"
#include "shell/AaaaTheme.h"
#include "shell/FrmMuka.h"
#include "shell/FrmUKeluar.h"
#include "shell/FrmUtama.h"

// Fills the window registry group by group; the main group, defined below, pairs five names with
// lambdas that build the windows. Windows are opened by these strings, so a changed name must
// change at its callers too.
void DaftarJendelaShell()
{
    DaftarJendelaUtama();
    DaftarJendelaLogin();
    DaftarJendelaPengaturan();
}

void DaftarJendelaUtama()
{
    using namespace wp;
    ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new FrmUtama; });
    ui::daftarJendela(QStringLiteral("FrmMuka"), [] { return new FrmMuka; });
    ui::daftarJendela(QStringLiteral("AaaaTheme"), [] { return new AaaaTheme; });
    ui::daftarJendela(QStringLiteral("FrmUKeluar"), [] { return new FrmUKeluar; });
    ui::daftarJendela(QStringLiteral("AaAbout"), [] { return new AaAbout; });
}
