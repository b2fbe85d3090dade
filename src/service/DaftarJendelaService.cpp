// Registration of the service windows.
#include "service/DaftarJendelaService.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "service/CbServiceAmbil.h"
#include "service/CbServiceAmbilFaktur.h"
#include "service/CbServiceDaftar.h"
#include "service/CbServicePelanggan.h"
#include "service/CbServiceTerima.h"
#include "service/CbServiceTerimaPelangganInput.h"

namespace wp {

// Fills the window registry with a factory for each service window, so that a window can be
// created from its name. The names must match the strings used for lookups elsewhere, such as
// "CbServiceAmbil" in the open-order picker, and the names CbServicePelanggan builds from its
// caller.
void DaftarJendelaService()
{
    ui::daftarJendela(QStringLiteral("CbServiceDaftar"), [] { return new CbServiceDaftar(); });
    ui::daftarJendela(QStringLiteral("CbServiceTerima"), [] { return new CbServiceTerima(); });
    ui::daftarJendela(QStringLiteral("CbServiceAmbil"), [] { return new CbServiceAmbil(); });
    for (const char* nama : {"CbServiceAmbilFaktur", "CbServiceTerimaPelanggan", "CbServiceAmbilPelanggan",
                             "CbServiceTerimaPelangganInput"})
        ui::tetapTopLevel(QString::fromLatin1(nama));
    ui::daftarJendela(QStringLiteral("CbServiceAmbilFaktur"), [] { return new CbServiceAmbilFaktur(); });
    // One class serves two names. The TabService argument has to fit the name, because the picker
    // derives its own name and its caller's from it.
    ui::daftarJendela(QStringLiteral("CbServiceTerimaPelanggan"),
                      [] { return new CbServicePelanggan(TabService::Terima); });
    ui::daftarJendela(QStringLiteral("CbServiceAmbilPelanggan"),
                      [] { return new CbServicePelanggan(TabService::Ambil); });
    ui::daftarJendela(QStringLiteral("CbServiceTerimaPelangganInput"),
                      [] { return new CbServiceTerimaPelangganInput(); });
}

} // namespace wp
