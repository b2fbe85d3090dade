// How a master list window opens its entry form or delete dialog: loaded afresh, filled, shown owned
// by the main window, and the main window disabled until the dialog unloads.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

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

// Edit from a list: the entry form in edit mode, filled from the row of the selected code; a code no
// longer in the table opens the form with empty boxes.
template <class Form>
void bukaFormEditMaster(const QString& nama, const db::Rows& rows)
{
    bukaDialogMaster<Form>(nama, [&](auto& form) {
        if (!rows.empty())
            form.isiDari(rows.at(0));
        form.aturModeEdit();
    });
}

// Delete from a list: the confirmation shows the row of the selected code (nothing when it is gone).
template <class Dialog>
void bukaDialogHapusMaster(const QString& nama, const db::Rows& rows)
{
    bukaDialogMaster<Dialog>(nama, [&](auto& dialog) {
        if (!rows.empty())
            dialog.isiDari(rows.at(0));
    });
}

// The rows a read on the shared connection gives; nullopt when the database cannot be reached, said
// with induk ("Database tidak bisa diakses: ...") so that no window acts as if the row were gone. A
// lookup at every typed letter passes none and stays silent.
std::optional<db::Rows> bacaMasterAman(const std::function<db::Rows(db::Koneksi&)>& baca, QWidget* induk);
std::optional<db::Rows> bacaMasterAman(const std::function<db::Rows(db::Koneksi&, const QString&)>& baca,
                                       const QString& kode, QWidget* induk);

// The delete dialog's HAPUS on a list's selected row: deletes it and says so, or says that no row was
// found, or why the database refused. The caller refills its list afterwards.
void hapusMasterTerpilih(bool adaBaris, const QString& kode,
                         const std::function<bool(db::Koneksi&, const QString&)>& hapus, const QString& teksBerhasil,
                         QWidget* induk);

}  // namespace wp
