// The font substitution.
#include "platform/ui/Huruf.h"

#include <QApplication>

namespace wp::ui {

namespace {

struct Pengganti {
    const char* nama;
    const char* ganti;
};

// Tahoma is a little wider than Arial and DejaVu Sans a fifth wider still: in DejaVu Sans the
// captions the layouts sized for Tahoma lose their ends, in Liberation Sans they fit.
const Pengganti kPengganti[] = {
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"verdana", "DejaVu Sans"},
    {"arial", "Liberation Sans"},
    {"arial black", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
};

}  // namespace

QString hurufPengganti(const QString& nama)
{
    const QString kunci = nama.trimmed().toLower();
    for (const Pengganti& p : kPengganti) {
        if (kunci == QLatin1String(p.nama))
            return QString::fromLatin1(p.ganti);
    }
    return nama.trimmed();
}

QFont hurufLayar(const QString& nama, double ukuran, bool tebal)
{
    QFont f(hurufPengganti(nama));
    f.setPointSizeF(ukuran > 0 ? ukuran : 8.25);
    if (nama.trimmed().compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
        f.setWeight(QFont::Black);
    else
        f.setBold(tebal);
    return f;
}

void aturHurufAplikasi()
{
    QApplication::setFont(hurufSans(8.25));
}

}  // namespace wp::ui
