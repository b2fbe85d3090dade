// Registers the back-office windows.
#include "backoffice/DaftarJendelaBackoffice.h"

#include "backoffice/FrmBackOffice.h"
#include "backoffice/FrmBarcode.h"
#include "backoffice/FrmBarcode2.h"
#include "backoffice/FrmKodeOtomatis.h"
#include "backoffice/FrmPengaturanDBHapus.h"
#include "backoffice/JendelaImpor.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

// Registering only stores a lambda under each name; the window is constructed when that lambda
// runs. The names are a contract with the callers: FrmBackOffice asks for "FfImport1",
// "FrmBarcode2" and others by the same text, so a name changed here must change there too.
void DaftarJendelaBackoffice()
{
    ui::daftarJendela(QStringLiteral("FrmBackOffice"), [] { return new FrmBackOffice(); });
    ui::daftarJendela(QStringLiteral("FrmBarcode"), [] { return new FrmBarcode(); });
    ui::daftarJendela(QStringLiteral("FrmBarcode2"), [] { return new FrmBarcode2(); });
    ui::daftarJendela(QStringLiteral("FrmKodeOtomatis"), [] { return new FrmKodeOtomatis(); });
    ui::daftarJendela(QStringLiteral("FrmPengaturanDBHapus"), [] { return new FrmPengaturanDBHapus(); });
    ui::daftarJendela(QStringLiteral("FfImport1"), [] { return new FfImport1(); });
    ui::daftarJendela(QStringLiteral("FfImportSuplier"), [] { return new FfImportSuplier(); });
    ui::daftarJendela(QStringLiteral("FfImportPelanggan"), [] { return new FfImportPelanggan(); });
    ui::daftarJendela(QStringLiteral("FfImportDokter"), [] { return new FfImportDokter(); });
    // These marks go by name and must repeat the registered spelling. FrmBarcode2 is shown by
    // FrmBackOffice as a window of its own, owned by the main window.
    ui::tetapTopLevel(QStringLiteral("FrmBarcode2"));
    ui::tetapTopLevel(QStringLiteral("FrmPengaturanDBHapus"));
}

} // namespace wp
