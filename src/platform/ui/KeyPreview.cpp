// Key preview of a window.
#include "platform/ui/KeyPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace wp::ui {

// Routes a window's keys to registered actions through one filter on the application. A key first
// passes as ShortcutOverride, where a matching combination is claimed, and then as KeyPress, where
// the window's own handler comes first and the combinations after it. Events for other windows or
// a disabled window pass untouched. Modifiers are compared exactly, so Ctrl+Shift+K does not match
// Ctrl+K.
Pengubah pengubahTepat(Qt::KeyboardModifiers m)
{
    m &= ~Qt::KeypadModifier;
    if (m == Qt::NoModifier)
        return Pengubah::Tidak;
    if (m == Qt::ControlModifier)
        return Pengubah::Ctrl;
    if (m == Qt::AltModifier)
        return Pengubah::Alt;
    return Pengubah::Lain;
}

KeyPreview::KeyPreview(QWidget* jendela) : QObject(jendela), jendela_(jendela)
{
    // On the application, so that keys reach the filter before the focused control, whichever
    // control of the window has the focus and whenever controls are added later.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    // qApp is null when the window outlives the application object.
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyPreview::kombinasi(Qt::Key tombol, Aksi aksi, Syarat syarat)
{
    // The Ctrl entry takes copies; only the Alt entry, made last, may move the arguments.
    kombinasiCtrl(tombol, aksi, syarat);
    kombinasiAlt(tombol, std::move(aksi), std::move(syarat));
}

void KeyPreview::kombinasiCtrl(Qt::Key tombol, Aksi aksi, Syarat syarat)
{
    entri_.push_back({tombol, Pengubah::Ctrl, std::move(aksi), std::move(syarat)});
}

void KeyPreview::kombinasiAlt(Qt::Key tombol, Aksi aksi, Syarat syarat)
{
    entri_.push_back({tombol, Pengubah::Alt, std::move(aksi), std::move(syarat)});
}

void KeyPreview::aturPenangan(std::function<bool(QKeyEvent*)> penangan) { penangan_ = std::move(penangan); }

KeyPreview::Syarat KeyPreview::bisaDiklik(QAbstractButton* b)
{
    // The guarded pointer makes the condition false once the button is deleted, instead of leaving
    // it dangling.
    QPointer<QAbstractButton> p(b);
    return [p] { return p && !p->isHidden() && p->isEnabled(); };
}

void KeyPreview::lepasMnemonik(QAbstractButton* b)
{
    if (b)
        b->setShortcut(QKeySequence());
}

void KeyPreview::lepasSemuaMnemonik(QWidget* w)
{
    if (!w)
        return;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        lepasMnemonik(b);
}

const KeyPreview::Entri* KeyPreview::cari(const QKeyEvent* ke) const
{
    const Pengubah p = pengubahTepat(ke->modifiers());
    if (p != Pengubah::Ctrl && p != Pengubah::Alt)
        return nullptr;
    // The first match wins, so a combination added again later has no effect while the earlier one
    // stands.
    for (const Entri& e : entri_)
        if (e.tombol == ke->key() && e.pengubah == p)
            return &e;
    return nullptr;
}

bool KeyPreview::milikJendela(QObject* o) const
{
    if (!jendela_ || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    // isAncestorOf stops at window borders, so keys typed in a dialog opened over this window are
    // left alone.
    return w == jendela_ || jendela_->isAncestorOf(w);
}

bool KeyPreview::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::ShortcutOverride)
        return false;
    if (!milikJendela(o) || !jendela_->isEnabled())
        return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    if (t == QEvent::ShortcutOverride) {
        // Claims our combinations before any application shortcut can take them from the window.
        if (cari(ke)) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which runs
            // the action below.
            ke->accept();
            return true;
        }
        return false;
    }
    if (penangan_ && penangan_(ke))
        return true;
    const Entri* en = cari(ke);
    if (!en)
        return false;
    if (!en->syarat || en->syarat()) {
        const Aksi aksi = en->aksi;  // the action may delete the window and with it this filter
        aksi();
    }
    // Consumed even when the condition failed, so the focused control never receives the
    // combination.
    return true;
}

}  // namespace wp::ui
