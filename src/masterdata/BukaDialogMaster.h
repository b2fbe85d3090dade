// How a master list window opens its entry form or delete dialog: loaded afresh, filled, shown owned
// by the main window, and the main window disabled until the dialog unloads.
#pragma once

#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"

namespace wp {

template <class T, class F>
void bukaDialogMaster(const QString& nama, F&& isi)
{
    ui::tutupJendela(nama);
    auto* dialog = qobject_cast<T*>(ui::muatJendela(nama));
    if (!dialog)
        return;
    isi(*dialog);
    ui::tampilkanDimiliki(dialog, ui::jendelaUtama());
    ui::aturUtamaAktif(false);
}

}  // namespace wp
