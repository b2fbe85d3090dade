// MDI placement, focus and activation.
#include "platform/ui/Mdi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace wp::ui {

namespace {

QSet<QString>& namaTopLevel()
{
    static QSet<QString> nama{
        QStringLiteral("FrmUtama"),        QStringLiteral("AaaaTheme"),
        QStringLiteral("frmLogin"),        QStringLiteral("FrmOperator"),
        QStringLiteral("FrmUKeluar"),
        QStringLiteral("AaAbout"),         QStringLiteral("FrmLokasiDatabase"),
        QStringLiteral("FrmLokasiServer"), QStringLiteral("FrmPengaturanDBHapus"),
    };
    return nama;
}

// A window's frame in the MDI area. A window deleted directly takes its frame with it; the frame's own
// tear-down, which deletes its window, first lets go of that window's end, so nothing reaches a frame
// already half gone.
class BingkaiMdi final : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    ~BingkaiMdi() override
    {
        if (QWidget* w = widget())
            QObject::disconnect(w, &QObject::destroyed, this, nullptr);
    }
};

class PemantauAktif : public QObject {
public:
    explicit PemantauAktif(QWidget* w) : QObject(w) {}
    std::function<void()> f;
};

PemantauAktif* pemantau(QObject* w)
{
    if (!w)
        return nullptr;
    for (QObject* anak : w->children())
        if (auto* p = dynamic_cast<PemantauAktif*>(anak))
            return p;
    return nullptr;
}

void jalankanAktif(QWidget* w)
{
    if (!pemantau(w))
        return;
    QTimer::singleShot(0, w, [w] {
        if (PemantauAktif* p = pemantau(w); p && p->f)
            p->f();
    });
}

// The active child of one area, so that giving the activation back to the same child (after a
// message box, or after the whole program was in the background) runs nothing.
class PelacakArea : public QObject {
public:
    explicit PelacakArea(QMdiArea* area) : QObject(area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (!sub || sub == terakhir_)
                return;
            terakhir_ = sub;
            if (QWidget* w = sub->widget())
                jalankanAktif(w);
        });
    }

private:
    QPointer<QMdiSubWindow> terakhir_;
};

bool jendelaProgram(QWidget* w) { return w && !w->objectName().isEmpty() && jendela(w->objectName()) == w; }

QWidget* widgetUntuk(QWindow* jw)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == jw)
            return t;
    return nullptr;
}

// Which top-level window of ours has the activation, and whether the one before it was a window of
// the registry: only then is the new activation a change the windows' Activate cares about.
class PelacakFokus : public QObject {
public:
    PelacakFokus() : QObject(qApp)
    {
        if (QWindow* jw = QGuiApplication::focusWindow())
            catat(widgetUntuk(jw));
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &PelacakFokus::berubah);
    }

private:
    void catat(QWidget* w)
    {
        sekarang_ = w;
        sekarangProgram_ = jendelaProgram(w);
        adaSebelumnya_ = w != nullptr;
    }

    void berubah(QWindow* jw)
    {
        if (!jw)
            return;  // the program went to the background; what comes back is judged then
        const Qt::WindowType jenis = jw->type();
        if (jenis == Qt::Popup || jenis == Qt::ToolTip || jenis == Qt::SplashScreen)
            return;
        QWidget* w = widgetUntuk(jw);
        if (!w || w == sekarang_)
            return;
        const bool pertama = !adaSebelumnya_;
        const bool dariProgram = sekarangProgram_;
        catat(w);
        if (pertama || dariProgram)
            jalankanAktif(w);
    }

    QPointer<QWidget> sekarang_;
    bool sekarangProgram_ = false;
    bool adaSebelumnya_ = false;
};

void pastikanPelacakFokus()
{
    static QPointer<PelacakFokus> pelacak;
    if (!pelacak && qApp)
        pelacak = new PelacakFokus;  // lives with the application
}

}  // namespace

void tetapTopLevel(const QString& nama) { namaTopLevel().insert(nama); }

bool termasukTopLevel(const QString& nama) { return namaTopLevel().contains(nama); }

QMdiSubWindow* bingkaiMdi(QWidget* w)
{
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

Penempatan penempatanMdi(QMdiArea* area)
{
    pastikanPelacakFokus();
    if (area && !area->findChild<QObject*>(QStringLiteral("wp_pelacakArea"), Qt::FindDirectChildrenOnly)) {
        auto* p = new PelacakArea(area);
        p->setObjectName(QStringLiteral("wp_pelacakArea"));
    }
    QPointer<QMdiArea> a(area);
    return [a](const QString& nama, QWidget* w) {
        if (!a || !w || termasukTopLevel(nama) || w == a->window() || bingkaiMdi(w))
            return;
        auto* sub = new BingkaiMdi(nullptr, Qt::FramelessWindowHint);
        sub->setWidget(w);
        a->addSubWindow(sub, Qt::FramelessWindowHint);
        sub->setObjectName(QStringLiteral("bingkai:") + nama);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setSystemMenu(nullptr);
        sub->setWindowState(Qt::WindowMaximized);
        // A window deleted directly must not leave its empty frame behind.
        QObject::connect(w, &QObject::destroyed, sub, [sub] { sub->deleteLater(); });
    };
}

QWidget* beriFokus(const QString& nama) { return tampilkanJendela(nama); }

void saatAktif(QWidget* w, std::function<void()> f)
{
    if (!w)
        return;
    pastikanPelacakFokus();
    PemantauAktif* p = pemantau(w);
    if (!p)
        p = new PemantauAktif(w);
    p->f = std::move(f);
}

}  // namespace wp::ui
