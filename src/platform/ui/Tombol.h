// The push buttons of the windows: one factory, so every button looks and answers the same. Enter or
// Return on the focused button clicks it, as the forms runtime does for a command button (after a
// sale the focus rests on "Cetak [F9]" so that Enter prints); a window whose key preview takes Enter
// first keeps it, so a click never runs twice.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace wp::ui {

// A push button named nama with caption teks in huruf, in the gradient look whose top colour is terang;
// it is no automatic default button and Enter clicks it (klikDenganEnter).
QPushButton* buatTombol(QWidget* induk, const QString& nama, const QString& teks, const QFont& huruf,
                        const QColor& terang = QColor(176, 237, 255));

// A picture button without caption gets what it does as its name: the name an assistive tool reads
// and the tip shown under the mouse.
void namaiTombolGambar(QAbstractButton* b, const QString& nama);

// Enter or Return (no modifier but the keypad's) on the focused, enabled button clicks it once. For
// buttons made elsewhere; buatTombol already does it.
void klikDenganEnter(QAbstractButton* b);

}  // namespace wp::ui
