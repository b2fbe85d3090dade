// Window registry.
#include "platform/ui/Jendela.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace wp::ui {

namespace {
// Makes windows on demand by name and keeps one live widget per name. The first load runs the
// registered maker, names the widget, records it and passes it to the placement hook; later calls
// find the same widget until it is closed or deleted. The functions share one static registry
// without a lock, so they belong on the GUI thread. Showing and closing act on the MDI frame when
// the widget sits in one, otherwise on the widget itself.
struct Registry {
    QHash<QString, PembuatJendela> pembuat;
    QHash<QString, QPointer<QWidget>> termuat;
    Penempatan penempatan;
};
Registry& reg()
{
    static Registry r;
    return r;
}
}  // namespace

void daftarJendela(const QString& nama, PembuatJendela pembuat) { reg().pembuat.insert(nama, std::move(pembuat)); }

bool terdaftar(const QString& nama) { return reg().pembuat.contains(nama); }

QStringList namaTerdaftar()
{
    QStringList nama = reg().pembuat.keys();
    nama.sort();
    return nama;
}

QWidget* jendela(const QString& nama)
{
    auto it = reg().termuat.find(nama);
    if (it == reg().termuat.end())
        return nullptr;
    // The QPointer turns null when the widget was deleted elsewhere; dropping the entry lets
    // muatJendela make a new one.
    if (it->isNull()) {
        reg().termuat.erase(it);
        return nullptr;
    }
    return it->data();
}

bool termuat(const QString& nama) { return jendela(nama) != nullptr; }

QWidget* muatJendela(const QString& nama)
{
    if (QWidget* w = jendela(nama))
        return w;
    auto it = reg().pembuat.find(nama);
    if (it == reg().pembuat.end())
        return nullptr;
    QWidget* w = (*it)();
    if (!w)
        return nullptr;
    // bongkarJendela looks a window up by its objectName, so one whose maker set none takes the
    // registry name.
    if (w->objectName().isEmpty())
        w->setObjectName(nama);
    // Recorded before the placement hook runs, so the hook can already find the window by name.
    reg().termuat.insert(nama, w);
    if (reg().penempatan)
        reg().penempatan(nama, w);
    return w;
}

QWidget* tampilkanJendela(const QString& nama)
{
    QWidget* w = muatJendela(nama);
    if (!w)
        return nullptr;
    // An MDI child comes to the front through its subwindow frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    w->show();
    if (sub) {
        if (!sub->isVisible() || !sub->isMaximized())
            sub->showMaximized();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        if (!w->window()->isActiveWindow())
            w->window()->activateWindow();
    } else {
        w->raise();
        w->activateWindow();
    }
    return w;
}

bool tutupJendela(const QString& nama)
{
    QWidget* w = jendela(nama);
    if (!w)
        return true;
    // An MDI child closes through its subwindow frame.
    QWidget* bingkai = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    if (!bingkai->close())
        return false;
    // Forgotten at once although the deletion waits for the event loop, so a load in between makes
    // a fresh window.
    reg().termuat.remove(nama);
    bingkai->deleteLater();
    return true;
}

void aturPenempatan(Penempatan p) { reg().penempatan = std::move(p); }

void tutupSemuaJendela()
{
    // A copy of the keys, because the loop removes entries as it goes.
    const auto nama = reg().termuat.keys();
    for (const QString& n : nama) {
        QWidget* w = jendela(n);
        reg().termuat.remove(n);
        if (w) {
            QWidget* bingkai = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
            bingkai->hide();
            // Deleted without close(), so no close handler can refuse.
            delete bingkai;
        }
    }
}

void bongkarJendela(QWidget* w)
{
    const QString nama = w->objectName();
    if (jendela(nama) == w)
        tutupJendela(nama);
    else
        w->close();
}

}  // namespace wp::ui
