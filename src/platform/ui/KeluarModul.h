// "Keluar" of a module window in the main window's area: the focus goes back to the background
// FrmMuka and the window unloads; the button stands 1600 twips from the right and 1000 from the
// bottom whatever the window's size.
#pragma once

class QSize;
class QWidget;

namespace wp::ui {

void keluarKeMuka(QWidget* jendela);
void letakkanKeluar(QWidget* keluar, const QSize& ukuran);

} // namespace wp::ui
