// Registers the open-items lists and their payment dialogs.
#include "debts/DaftarJendelaDebts.h"

#include "debts/DdUtang.h"
#include "debts/DialogBayar.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

namespace {
// The registry receives a function that makes a T, so registering builds no window.
template <class T> void daftar(const char* nama, bool dialog)
{
    const QString n = QString::fromLatin1(nama);
    ui::daftarJendela(n, [] { return new T(); });
    if (dialog)
        ui::tetapTopLevel(n);
}
} // namespace

// The dialog names must equal those in the BentukDdUtang constants, since CmdBayar_Click opens the
// dialogs by name.
void DaftarJendelaDebts()
{
    daftar<DdHutang>("DdHutang", false);
    daftar<DdPiutang>("DdPiutang", false);
    daftar<DdHutangBayar>("DdHutangBayar", true);
    daftar<DdPiutangBayar>("DdPiutangBayar", true);
}

} // namespace wp
