// The change-aware label.
#include "platform/ui/LabelBerubah.h"

namespace wp::ui {

// A label that emits teksBerubah only when its text really changes, with a helper that writes any
// label.
LabelBerubah::LabelBerubah(QWidget* induk) : QLabel(induk) {}

LabelBerubah::LabelBerubah(const QString& nama, QWidget* induk) : QLabel(induk) { setObjectName(nama); }

void tulisLabel(QLabel* label, const QString& teks, bool pas)
{
    if (!label || label->text() == teks)
        return;
    // QLabel::setText is not virtual, so a call through the base pointer would skip the signal.
    if (auto* berubah = qobject_cast<LabelBerubah*>(label))
        berubah->setText(teks);
    else
        label->setText(teks);
    if (pas)
        label->adjustSize();
}

void LabelBerubah::setText(const QString& teks)
{
    if (teks == text())
        return;
    // The text is stored first, so receivers reading the label see the new value.
    QLabel::setText(teks);
    emit teksBerubah(teks);
}

}  // namespace wp::ui
