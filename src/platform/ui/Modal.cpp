// Owned dialogs.
#include "platform/ui/Modal.h"

#include "platform/ui/Jendela.h"

#include <QWindow>

namespace wp::ui {

void tampilkanDimiliki(QWidget* dialog, QWidget* pemilik)
{
    if (!dialog)
        return;
    // Disabling a widget also disables its children, so a parented dialog is first made top-level.
    // setParent hides it, which show() below undoes.
    if (dialog->parentWidget())
        dialog->setParent(nullptr, dialog->windowFlags() | Qt::Window);
    dialog->setAttribute(Qt::WA_NativeWindow);
    dialog->winId();  // makes the native window so that it can be given its owner
    if (pemilik) {
        QWidget* atas = pemilik->window();
        atas->winId();
        // Both handles exist only after the winId() calls above; without them there would be
        // nothing to link.
        if (dialog->windowHandle() && atas->windowHandle())
            dialog->windowHandle()->setTransientParent(atas->windowHandle());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void bukaDimiliki(const QString& nama, QWidget* pemilik)
{
    QWidget* w = muatJendela(nama);
    if (!w)
        return;
    tampilkanDimiliki(w, pemilik);
    // Done only once the dialog has been loaded and shown, so an unknown name returns earlier with
    // the owner still enabled. pemilik must not be null here.
    pemilik->setEnabled(false);
}

void tampilkanDimilikiUtama(QWidget* dialog)
{
    // With no main window loaded the dialog is shown without an owner, and the next call does
    // nothing.
    tampilkanDimiliki(dialog, jendelaUtama());
    aturUtamaAktif(false);
}

void bukaDimilikiUtama(const QString& nama)
{
    if (QWidget* w = muatJendela(nama))
        tampilkanDimilikiUtama(w);
}

QWidget* jendelaUtama() { return jendela(QStringLiteral("FrmUtama")); }

void aturUtamaAktif(bool aktif)
{
    if (QWidget* w = jendelaUtama())
        w->setEnabled(aktif);
}

}  // namespace wp::ui
