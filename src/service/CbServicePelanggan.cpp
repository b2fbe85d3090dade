// The service windows' customer picker.
#include "service/CbServicePelanggan.h"

#include "platform/ui/Modal.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace wp {

// Adapts the shared customer picker to its caller: pemanggil yields both window names passed to
// the base class and later decides which field receives the focus.
CbServicePelanggan::CbServicePelanggan(TabService pemanggil, QWidget* parent)
    : CcJualPelanggan(namaJendelaService(pemanggil) + QStringLiteral("Pelanggan"),
                      namaJendelaService(pemanggil), parent),
      pemanggil_(pemanggil)
{
}

void CbServicePelanggan::kembaliKePemilik(QWidget* pemilik, bool aktifkan)
{
    // The caller disabled the main window, not itself.
    ui::aturUtamaAktif(true);
    // The main window has been enabled by now, even when the owner is gone or must not be
    // activated.
    if (!pemilik || !aktifkan)
        return;
    pemilik->window()->activateWindow();
    QWidget* fokus =
        pemanggil_ == TabService::Terima
            ? static_cast<QWidget*>(pemilik->findChild<QPlainTextEdit*>(QStringLiteral("TxtDeskripsi")))
            : static_cast<QWidget*>(pemilik->findChild<QLineEdit*>(QStringLiteral("TxtFaktur")));
    if (fokus)
        fokus->setFocus();
}

} // namespace wp
