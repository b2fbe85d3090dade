// Registers the login, the operator window and the password change.
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmLogin.h"
#include "shell/FrmOperator.h"
#include "shell/FrmPassword.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

void DaftarJendelaLogin()
{
    using namespace wp;
    // The login and the operator window are windows of their own, never children of the main window.
    ui::tetapTopLevel(QStringLiteral("frmLogin"));
    ui::tetapTopLevel(QStringLiteral("FrmOperator"));
    ui::tetapTopLevel(QStringLiteral("FrmLogin2"));
    ui::daftarJendela(QStringLiteral("frmLogin"), [] { return new frmLogin(); });
    ui::daftarJendela(QStringLiteral("FrmOperator"), [] { return new FrmOperator(); });
    ui::daftarJendela(QStringLiteral("FrmPassword"), [] { return new FrmPassword(); });
    if (!ui::terdaftar(QStringLiteral("FrmLogin2")))
        ui::daftarJendela(QStringLiteral("FrmLogin2"), [] { return new FrmLogin2(); });
}
