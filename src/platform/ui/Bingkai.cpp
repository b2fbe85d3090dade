// Placing windows by their real frame.
#include "platform/ui/Bingkai.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace wp::ui {

namespace {

// After a show the frame is looked for at this pace until it is there or the time is up; a window
// manager frames a window within a few hundred milliseconds, later only on a loaded machine.
constexpr int kJedaCari = 15;
constexpr int kBatasCari = 5000 / kJedaCari;

class PenjagaBingkai : public QObject {
public:
    PenjagaBingkai(QWidget* jendela, std::function<void()> tata)
        : QObject(jendela), jendela_(jendela), tata_(std::move(tata))
    {
        cari_.setInterval(kJedaCari);
        connect(&cari_, &QTimer::timeout, this, [this] {
            periksa();
            if (++detak_ >= kBatasCari || !bingkai(jendela_).isNull())
                cari_.stop();
        });
        jendela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != jendela_)
            return false;
        switch (e->type()) {
        case QEvent::Show:
            jalankan();
            detak_ = 0;
            cari_.start();
            break;
        case QEvent::Hide:
            cari_.stop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            if (jendela_->isVisible())
                periksa();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void periksa()
    {
        if (bingkai(jendela_) != terakhir_)
            jalankan();
    }

    void jalankan()
    {
        // The rule's own moves and resizes come back here as events: they do not run it again.
        if (sedang_)
            return;
        sedang_ = true;
        terakhir_ = bingkai(jendela_);
        tata_();
        sedang_ = false;
    }

    QWidget* jendela_;
    std::function<void()> tata_;
    QTimer cari_;
    int detak_ = 0;
    QMargins terakhir_;
    bool sedang_ = false;
};

} // namespace

QMargins bingkai(const QWidget* jendela)
{
    // The platform window's own margins: QWidget::frameGeometry() keeps the frame it knew at the last
    // move or resize, which may have come in before the window manager framed the window.
    const QWindow* w = jendela->isWindow() ? jendela->windowHandle() : nullptr;
    return w ? w->frameMargins() : QMargins();
}

QRect bingkaiJendela(const QWidget* jendela)
{
    return jendela->geometry() + bingkai(jendela);
}

void letakkanBingkai(QWidget* jendela, const QPoint& kiriAtas)
{
    const QMargins m = bingkai(jendela);
    const QRect klien(kiriAtas + QPoint(m.left(), m.top()), jendela->size());
    if (jendela->geometry() != klien)
        jendela->setGeometry(klien);
}

QScreen* layarJendela(const QWidget* jendela)
{
    return jendela->screen() ? jendela->screen() : QGuiApplication::primaryScreen();
}

void tataDariBingkai(QWidget* jendela, std::function<void()> tata)
{
    new PenjagaBingkai(jendela, std::move(tata));
}

void pusatkanSekali(QWidget* jendela, Qt::Orientations arah, std::optional<QMargins>& sudah)
{
    const QMargins m = bingkai(jendela);
    if (sudah == m)
        return;
    sudah = m;
    QScreen* layar = layarJendela(jendela);
    if (!layar)
        return;
    const QRect g = layar->availableGeometry();
    const QRect f = bingkaiJendela(jendela);
    QPoint p = f.topLeft();
    if (arah & Qt::Horizontal)
        p.setX(qMax(g.left(), g.left() + (g.width() - f.width()) / 2));
    if (arah & Qt::Vertical)
        p.setY(qMax(g.top(), g.top() + (g.height() - f.height()) / 2));
    letakkanBingkai(jendela, p);
}

void pusatkanDiLayar(QWidget* jendela)
{
    auto sudah = std::make_shared<std::optional<QMargins>>();
    tataDariBingkai(jendela,
                    [jendela, sudah] { pusatkanSekali(jendela, Qt::Horizontal | Qt::Vertical, *sudah); });
}

void penuhiLayar(QWidget* jendela)
{
    auto tata = [jendela] {
        QScreen* layar = layarJendela(jendela);
        if (!layar)
            return;
        const QRect klien = layar->geometry() - bingkai(jendela);
        if (jendela->geometry() != klien)
            jendela->setGeometry(klien);
    };
    tata();
    tataDariBingkai(jendela, tata);
}

} // namespace wp::ui
