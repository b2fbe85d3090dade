// Dialogs owned by a window. An owned dialog is a top-level window of its own that stays in front
// of its owner (transient for it) without being the owner's child, so disabling the owner, as the
// windows do while their dialog is open, leaves the dialog itself usable.
#pragma once

#include <QWidget>

namespace wp::ui {

// Shows the dialog (not modal) in front of the owner's window.
void tampilkanDimiliki(QWidget* dialog, QWidget* pemilik);

// Loads the registered window `nama`, shows it owned by `pemilik` and disables the owner until the
// dialog enables it again. A name not registered opens nothing and leaves the owner usable.
void bukaDimiliki(const QString& nama, QWidget* pemilik);

// The same over the main window: the dialog owned by it, the main window disabled (the dialog enables
// it on unload). A name not registered opens nothing and disables nothing.
void tampilkanDimilikiUtama(QWidget* dialog);
void bukaDimilikiUtama(const QString& nama);

// The main window ("FrmUtama" of the registry), or nullptr when it is not loaded.
QWidget* jendelaUtama();
// Sets the main window's Enabled when it is loaded; does nothing otherwise.
void aturUtamaAktif(bool aktif);

}  // namespace wp::ui
