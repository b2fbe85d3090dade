// Theme colours.
#include "platform/ui/Tema.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QWidget>

namespace wp::ui {

namespace {
// Two replaceable functions held here decide the look of windows: one answers a name with a
// colour, the other gives a picture with its surrounding colour. The lookups call them anew each
// time, so a replacement affects only later calls. An unset function leads to fixed colours or to
// an empty result, and applying an empty result changes nothing on the widget.
std::function<QColor(const QString&)>& penyedia()
{
    static std::function<QColor(const QString&)> p;
    return p;
}
std::function<LatarUtama()>& penyediaLatar()
{
    static std::function<LatarUtama()> p;
    return p;
}

// Paints the picture before the widget paints itself; the auto-filled colour is already down by then.
class GambarLatar : public QObject {
public:
    // The widget is the parent, so the filter is deleted together with it and needs no other
    // owner.
    GambarLatar(QWidget* w, const QPixmap& gambar) : QObject(w), gambar_(gambar)
    {
        w->installEventFilter(this);
    }
    void ganti(const QPixmap& gambar) { gambar_ = gambar; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !gambar_.isNull()) {
            QPainter p(static_cast<QWidget*>(o));
            p.drawPixmap(0, 0, gambar_);
        }
        // Returning false lets the paint event go on to the widget, which then draws over the
        // picture.
        return false;
    }

private:
    QPixmap gambar_;
};
}  // namespace

QColor warnaTema(const QString& nama)
{
    if (penyedia()) {
        QColor c = penyedia()(nama);
        // A provider may decline a name by returning an invalid colour; the fixed colours below
        // then apply.
        if (c.isValid())
            return c;
    }
    if (nama.compare(QLatin1String("Konfirmasi"), Qt::CaseInsensitive) == 0)
        return QColor(255, 255, 255);
    return QColor(221, 235, 250);
}

void aturPenyediaWarna(std::function<QColor(const QString&)> p) { penyedia() = std::move(p); }

void aturLatar(QWidget* w, const QColor& warna)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, warna);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

LatarUtama latarUtama()
{
    if (!penyediaLatar())
        return {};
    return penyediaLatar()();
}

void aturPenyediaLatar(std::function<LatarUtama()> p) { penyediaLatar() = std::move(p); }

void aturGambarLatar(QWidget* w, const QPixmap& gambar)
{
    if (!w)
        return;
    GambarLatar* ada = nullptr;
    // The filter is looked up among the direct children, so repeated calls reuse one and never
    // stack pictures.
    for (QObject* anak : w->children())
        if (auto* g = dynamic_cast<GambarLatar*>(anak))
            ada = g;
    if (gambar.isNull()) {
        delete ada;
    } else if (ada) {
        ada->ganti(gambar);
    } else {
        new GambarLatar(w, gambar);
    }
    w->update();
}

void terapkanLatarUtama(QWidget* w, bool denganGambar)
{
    if (!w)
        return;
    const LatarUtama latar = latarUtama();
    if (denganGambar && !latar.gambar.isNull())
        aturGambarLatar(w, latar.gambar);
    if (latar.warna.isValid())
        aturLatar(w, latar.warna);
}

void batasiCacheGaya()
{
    QPixmapCache::setCacheLimit(kBatasCacheGayaKb);
}

}  // namespace wp::ui
