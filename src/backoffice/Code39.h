// Code 39 labels drawn without widgets: the pattern table, the module width a label's height gives,
// and the label image itself at 15 twips per pixel, ready for the screen and for PaintPicture.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace wp {

// The pattern of a character code 0..90 in the label notation: "1" a narrow bar, "2" a wide bar,
// a blank before a bar whose preceding space is wide; empty for a code without a pattern. The codes
// 1 and 2 hold the start/stop pattern of "*".
QString polaCode39(int kode);

// The module width: the bar area's height in pixels / 40, half to even, at least 1.
int lebarModul(int tinggiPx);

// The width in pixels of a finished label: (13 x characters with a pattern, markers included, + 2) x w.
int lebarLabelCode39(const QString& teks, int modul);

// The font the label pictures write with ("MS Sans Serif" 8.25 pt).
QFont hurufLabel();

// One label: the text in capitals between the start and stop markers as bars from the top down to
// 1.5 text lines above the bar area's bottom (tinggiBatangPx high), the capitals centred a quarter
// line below the bars. tambahanPx adds white below the bar area; baris2, when given, is written from
// the left edge one text line below the code line. An empty text gives a null image.
QImage GambarBarcode(const QString& teks, int tinggiBatangPx, int tambahanPx = 0,
                     const QString& baris2 = QString());

} // namespace wp
