// A password box as the forms runtime shows one: every character as the layout's own sign ("*" or
// "#") instead of the style's bullet.
#pragma once

#include <QChar>

class QLineEdit;

namespace wp::ui {

void aturKotakSandi(QLineEdit* e, QChar tanda = QLatin1Char('*'));

}  // namespace wp::ui
