// The main window's MDI area: module windows open in it as maximised frameless children (no control
// box), dialogs stay top-level; "giving the focus" to a window loads it once or brings it to the
// front; and the Activate of a window that fires only when the active window really changes.
#pragma once

#include "platform/ui/Jendela.h"

#include <QString>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace wp::ui {

// Windows that stay top-level while the main window places the others in its MDI area. Holds the
// shell's dialogs from the start; a later subsystem adds its entry dialogs before they first load.
void tetapTopLevel(const QString& nama);
bool termasukTopLevel(const QString& nama);

// The placement for aturPenempatan: every newly loaded window whose name is not kept top-level
// becomes a maximised frameless subwindow of the area. Once the area is gone it places nothing.
Penempatan penempatanMdi(QMdiArea* area);

// The MDI frame of a window, or nullptr for a top-level window.
QMdiSubWindow* bingkaiMdi(QWidget* w);

// Gives the focus to a registered window: loads it on first use and shows it (maximised child of
// the MDI area, or top-level), or brings the loaded one to the front and makes it the active window
// without loading it again. nullptr for a name not registered.
QWidget* beriFokus(const QString& nama);

// Runs f each time w really becomes the active window: an MDI child when the area's active child
// changes to it; a top-level window when it takes the activation over from another window of the
// program's registry (not from a message box, a file dialog or another application), or on its
// first activation. Runs from the event loop, just after the change. Replaces an earlier f.
void saatAktif(QWidget* w, std::function<void()> f);

}  // namespace wp::ui
