// The window registry: every folder registers its windows under their names, and windows open,
// find and close each other only through here, so no folder links against a later one.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace wp::ui {

using PembuatJendela = std::function<QWidget*()>;

void daftarJendela(const QString& nama, PembuatJendela pembuat);
bool terdaftar(const QString& nama);
// Every registered name, sorted.
QStringList namaTerdaftar();

// Loads the window once (created hidden) and returns it; nullptr for a name not registered.
QWidget* muatJendela(const QString& nama);
// Loads when needed, shows it and brings it to the front; nullptr for a name not registered.
QWidget* tampilkanJendela(const QString& nama);
// The loaded window, or nullptr.
QWidget* jendela(const QString& nama);
template <class T>
T* jendela(const QString& nama) { return qobject_cast<T*>(jendela(nama)); }
bool termuat(const QString& nama);
// Unloads a loaded window: closes it and deletes it (later, so a window may unload itself from its
// own handler). Returns false when the window refused to close (its close handler cancelled it).
bool tutupJendela(const QString& nama);

// A window's own "Keluar": unloads it through the registry when it is the loaded window of its name
// (its objectName), otherwise (a window made outside the registry, as tests do) just closes it.
void bongkarJendela(QWidget* w);

// Where a newly loaded window is placed before it is shown (the main window's MDI area installs
// itself here); by default windows are top-level.
using Penempatan = std::function<void(const QString& nama, QWidget* w)>;
void aturPenempatan(Penempatan p);

// Unloads every loaded window (tests).
void tutupSemuaJendela();

}  // namespace wp::ui
