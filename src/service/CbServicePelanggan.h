// The customer picker of the service windows: the cashier's customer picker with the intake window
// (registered as CbServiceTerimaPelanggan) or the pick-up window (CbServiceAmbilPelanggan) as its
// caller. The picked code goes into the caller's TxtPelangganKode; the unload enables the main window
// and the caller and puts the focus in the caller's description (intake) or order number (pick-up).
#pragma once

#include "sales/CcJualPelanggan.h"
#include "service/JendelaService.h"

namespace wp {

class CbServicePelanggan : public CcJualPelanggan {
    Q_OBJECT
public:
    // pemanggil: TabService::Terima or TabService::Ambil.
    explicit CbServicePelanggan(TabService pemanggil, QWidget* parent = nullptr);

protected:
    void kembaliKePemilik(QWidget* pemilik, bool aktifkan) override;

private:
    TabService pemanggil_;
};

} // namespace wp
