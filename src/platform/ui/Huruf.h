// The fonts the layouts name and the free fonts that stand in for them, on screen and on paper alike.
// The controls keep the sizes the layouts give them, so a substitute must be no wider than the font
// those sizes were made for: the sans fonts take the Arial-metric Liberation Sans.
//   MS Sans Serif, Microsoft Sans Serif, Tahoma, Arial, Arial Black -> Liberation Sans
//   Arial Narrow -> Liberation Sans Narrow;  Verdana -> DejaVu Sans (Verdana-like widths)
//   Times New Roman -> Liberation Serif;      Courier New -> Liberation Mono
#pragma once

#include <QFont>
#include <QString>

namespace wp::ui {

// The family for a font a layout names; names are compared without regard to case and surrounding
// blanks; any other name is kept.
QString hurufPengganti(const QString& nama);

// The screen font for a layout's font name and size in points (Arial Black shows as the heaviest
// weight of its substitute).
QFont hurufLayar(const QString& nama, double ukuran, bool tebal = false);

// The font the forms use unless a layout names another: MS Sans Serif.
inline QFont hurufSans(double ukuran, bool tebal = false)
{
    return hurufLayar(QStringLiteral("MS Sans Serif"), ukuran, tebal);
}

// The application's font for every control that sets none of its own: the forms' MS Sans Serif 8.25.
void aturHurufAplikasi();

}  // namespace wp::ui
