// Password boxes.
#include "platform/ui/KotakSandi.h"

#include <QLineEdit>

namespace wp::ui {

void aturKotakSandi(QLineEdit* e, QChar tanda)
{
    e->setEchoMode(QLineEdit::Password);
    // The sign is a style hint; the box's own style sheet sets it without touching its other rules.
    e->setStyleSheet(e->styleSheet() +
                     QStringLiteral(" QLineEdit { lineedit-password-character: %1; }").arg(tanda.unicode()));
}

}  // namespace wp::ui
