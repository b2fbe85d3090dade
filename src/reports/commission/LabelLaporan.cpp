// The labels of the sales analysis windows.
#include "reports/commission/LabelLaporan.h"

#include "platform/ui/Twips.h"

#include <QLabel>

namespace wp {

// Makes a label owned by induk, coloured by style sheet and sized once to its first text in the
// given font. A caller that changes the text later must call adjustSize() again, or longer text is
// cut off.
QLabel* labelLaporan(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas,
                     const QFont& huruf, const QColor& warna)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(huruf);
    l->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3); background: transparent;")
                         .arg(warna.red())
                         .arg(warna.green())
                         .arg(warna.blue()));
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

} // namespace wp
