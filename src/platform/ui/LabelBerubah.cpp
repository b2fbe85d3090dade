// The change-aware label.
#include "platform/ui/LabelBerubah.h"

namespace wp::ui {

LabelBerubah::LabelBerubah(QWidget* induk) : QLabel(induk) {}

LabelBerubah::LabelBerubah(const QString& nama, QWidget* induk) : QLabel(induk) { setObjectName(nama); }

void LabelBerubah::setText(const QString& teks)
{
    if (teks == text())
        return;
    QLabel::setText(teks);
    emit teksBerubah(teks);
}

}  // namespace wp::ui
