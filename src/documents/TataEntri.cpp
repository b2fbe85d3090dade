// The entry windows' screen rule.
#include "documents/TataEntri.h"

#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace wp {

namespace {
QScreen* layarDari(QWidget* w)
{
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}
} // namespace

QColor aturLatarEntri(QWidget* jendela, std::initializer_list<QWidget*> bingkai)
{
    ui::aturLatar(jendela, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(jendela, false);
    const QColor latar = jendela->palette().color(QPalette::Window);
    for (QWidget* w : bingkai)
        ui::aturLatar(w, latar);
    return latar;
}

TinggiEntri aturTinggiEntri(QWidget* jendela, QWidget* daftar)
{
    QScreen* layar = layarDari(jendela);
    const int s = layar ? layar->geometry().height() : 600;
    // The window's height counts its frame; the list and the bottom frame are placed in the client area.
    const int tinggi = qRound(s * 14 / 15.0);
    const int bingkai =
        jendela->isVisible() ? jendela->frameGeometry().height() - jendela->geometry().height() : 0;
    TinggiEntri t;
    t.klien = tinggi - bingkai;
    if (jendela->height() != t.klien)
        jendela->setFixedHeight(t.klien);
    daftar->setFixedHeight(qMax(0, tinggi - ui::twip(5925)));
    t.atasBawah = tinggi - ui::twip(3060);
    const int atas = (s - tinggi) / 2 + (layar ? layar->geometry().top() : 0);
    if (jendela->y() != atas)
        jendela->move(jendela->x(), atas);
    return t;
}

void pusatkanMendatarSekali(QWidget* jendela, bool& sudah)
{
    if (sudah)
        return;
    sudah = true;
    if (QScreen* layar = layarDari(jendela)) {
        const QRect g = layar->availableGeometry();
        jendela->move(qMax(g.left(), g.left() + (g.width() - jendela->frameGeometry().width()) / 2),
                      jendela->y());
    }
}

} // namespace wp
