/*
 * Works out label positions in twips and turns typed or stored text into a price line or label
 * height, with functions that share no state.
 */
#include "backoffice/TataLabel.h"

#include "platform/convert/Konversi.h"

#include <cmath>

namespace wp {

QList<QPoint> tataLabel(int lebarTwips, int tinggiTwips)
{
    const int w = lebarTwips + 200;
    const int h = tinggiTwips + 300;
    QList<QPoint> letak;
    // Filled row by row: index 4 (r = 1, c = 1) lies at (120 + w, 1200 + h).
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            letak.append(QPoint(120 + c * w, 1200 + r * h));
    return letak;
}

QString teksHargaLabel(const QString& hargaJual)
{
    return QStringLiteral("Rp.") + convert::formatRibuan(convert::Val(hargaJual));
}

int tinggiDariUkuran(const QString& teks)
{
    const double v = convert::Val(teks);
    // A size far beyond any label is held back rather than overflowing.
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, -1e6, 1e6));
}

} // namespace wp
