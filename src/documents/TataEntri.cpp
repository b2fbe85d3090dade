// The entry windows' screen rule.
#include "documents/TataEntri.h"

#include "platform/convert/Konversi.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QDate>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace wp {

// Returns the window colour, read back after theming, so that frames and caller use the same one.
QColor aturLatarEntri(QWidget* jendela, std::initializer_list<QWidget*> bingkai)
{
    ui::aturLatar(jendela, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(jendela, false);
    const QColor latar = jendela->palette().color(QPalette::Window);
    for (QWidget* w : bingkai)
        ui::aturLatar(w, latar);
    return latar;
}

void muatTanggalTerlebar(QLabel* label, const QString& pola)
{
    const QFontMetrics fm = label->fontMetrics();
    int teks = 0;
    // Measures all 366 days of a leap year, because the widest text depends on the font and the
    // pattern. The label only ever grows.
    for (QDate t(2000, 1, 1); t.year() == 2000; t = t.addDays(1))
        teks = qMax(teks, fm.horizontalAdvance(convert::formatTanggal(t, pola)));
    const QMargins m = label->contentsMargins();
    const int perlu = teks + m.left() + m.right() + 2 * label->margin();
    if (label->width() < perlu)
        label->resize(perlu, label->height());
}

TinggiEntri aturTinggiEntri(QWidget* jendela, QWidget* daftar)
{
    QScreen* layar = ui::layarJendela(jendela);
    const int s = layar ? layar->geometry().height() : 600;
    // The window's height counts its frame; the list and the bottom frame are placed in the client area.
    const int tinggi = qRound(s * 14 / 15.0);
    const QMargins bingkai = ui::bingkai(jendela);
    TinggiEntri t;
    t.klien = tinggi - bingkai.top() - bingkai.bottom();
    if (jendela->height() != t.klien)
        jendela->setFixedHeight(t.klien);
    // Clamped at 0 because a very low screen would make the height negative.
    daftar->setFixedHeight(qMax(0, tinggi - ui::twip(5925)));
    t.atasBawah = tinggi - ui::twip(3060);
    // Centres vertically: (1080 - 1008) / 2 puts the frame 36 pixels below the screen's top.
    const int atas = (s - tinggi) / 2 + (layar ? layar->geometry().top() : 0);
    const QRect f = ui::bingkaiJendela(jendela);
    // Checked after the height is set; the left edge stays where it was.
    if (f.top() != atas)
        ui::letakkanBingkai(jendela, QPoint(f.left(), atas));
    return t;
}

} // namespace wp
