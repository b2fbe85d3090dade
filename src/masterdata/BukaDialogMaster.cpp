// The shared steps of the supplier and customer lists' edit and delete.
#include "masterdata/BukaDialogMaster.h"

#include "masterdata/PesanMaster.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"

namespace wp {

db::Rows bacaMasterAman(const std::function<db::Rows(db::Koneksi&, const QString&)>& baca, const QString& kode)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        return baca(*k, kode);
    } catch (const std::exception&) {
        return {};
    }
}

void hapusMasterTerpilih(bool adaBaris, const QString& kode,
                         const std::function<bool(db::Koneksi&, const QString&)>& hapus, const QString& teksBerhasil,
                         QWidget* induk)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        if (adaBaris && hapus(*k, kode))
            ui::tampilkan({teksBerhasil, QString(), ui::Ikon::Informasi}, induk);
        else
            pesanTidakDitemukan(induk);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, induk);
    }
}

}  // namespace wp
