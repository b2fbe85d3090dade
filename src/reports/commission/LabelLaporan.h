// A caption or value label of the sales analysis windows: its font and colour, sized to its text,
// transparent, at a place in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace wp {

QLabel* labelLaporan(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas,
                     const QFont& huruf, const QColor& warna);

} // namespace wp
