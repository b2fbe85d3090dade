// The screen rule the cashier and the purchase entry share: the window stands 14/15 of the screen high
// and centred vertically, frame included, its list and bottom frame following the height; it is
// centred across the screen the first time it shows (again when the window manager frames it) and
// keeps its left edge afterwards.
#pragma once

#include <QColor>

#include <initializer_list>

class QLabel;
class QWidget;

namespace wp {

// The window's height (frame counted) and where the bottom frame starts in the client area.
struct TinggiEntri {
    int klien = 0;
    int atasBawah = 0;
};

// Sets the window's client height (its frame as the window manager draws it taken off), the list's
// height and the window's top; the caller places its bottom frame at atasBawah.
TinggiEntri aturTinggiEntri(QWidget* jendela, QWidget* daftar);

// Widens the label, when it is narrower, to hold the widest date the pattern (formatTanggal's) gives
// in the label's font: every month's and weekday's name in it.
void muatTanggalTerlebar(QLabel* label, const QString& pola);

// The entry window's colours at load: the input theme's background (with the main window's picture
// off) and the same colour on the frames and labels given; returns that colour.
QColor aturLatarEntri(QWidget* jendela, std::initializer_list<QWidget*> bingkai);

} // namespace wp
