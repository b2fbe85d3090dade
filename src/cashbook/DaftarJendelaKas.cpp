// Registers the cash book and expense book windows.
#include "cashbook/DaftarJendelaKas.h"

#include "cashbook/DialogEntriBuku.h"
#include "cashbook/EditorKategori.h"
#include "cashbook/JendelaBuku.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"

namespace wp {

namespace {
// Stores a factory under the name; it builds T without arguments, so T needs a default parent. The
// name must equal the one other windows open it by, such as namaKategori in the entry forms. Only
// the two full-size windows pass false.
template <class T> void daftar(const char* nama, bool dialog = true)
{
    const QString n = QString::fromLatin1(nama);
    ui::daftarJendela(n, [] { return new T(); });
    if (dialog)
        ui::tetapTopLevel(n);
}
} // namespace

void DaftarJendelaKas()
{
    daftar<FrmKas>("FrmKas", false);
    daftar<FrmKasInput>("FrmKasInput");
    daftar<FrmKasHapus>("FrmKasHapus");
    daftar<FrmKasInputKategori>("FrmKasInputKategori");
    daftar<CdBiaya>("CdBiaya", false);
    daftar<CdBiayaInput>("CdBiayaInput");
    daftar<CdBiayaHapus>("CdBiayaHapus");
    daftar<CdBiayaInputKategori>("CdBiayaInputKategori");
}

} // namespace wp
