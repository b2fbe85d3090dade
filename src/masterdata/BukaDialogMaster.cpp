// The shared steps of the supplier and customer lists' edit and delete.
#include "masterdata/BukaDialogMaster.h"

#include "masterdata/PesanMaster.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"

namespace wp {

// Runs the database steps behind edit and delete and turns exceptions into messages, so callers
// need no try block. The overload with a code binds it and uses this one. An empty optional means
// the read threw, not that no row matched.
std::optional<db::Rows> bacaMasterAman(const std::function<db::Rows(db::Koneksi&)>& baca, QWidget* induk)
{
    try {
        // The local copy holds the connection for the whole read.
        const db::KoneksiPtr k = KoneksiDatabase;
        return baca(*k);
    } catch (const std::exception& e) {
        if (induk)
            ui::pesanKoneksiGagal(e, induk);
        return std::nullopt;
    }
}

std::optional<db::Rows> bacaMasterAman(const std::function<db::Rows(db::Koneksi&, const QString&)>& baca,
                                       const QString& kode, QWidget* induk)
{
    return bacaMasterAman([&](db::Koneksi& k) { return baca(k, kode); }, induk);
}

void hapusMasterTerpilih(bool adaBaris, const QString& kode,
                         const std::function<bool(db::Koneksi&, const QString&)>& hapus, const QString& teksBerhasil,
                         QWidget* induk)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // A missing selection and a deletion that returns false end in the same message.
        if (adaBaris && hapus(*k, kode))
            ui::tampilkan({teksBerhasil, QString(), ui::Ikon::Informasi}, induk);
        else
            pesanTidakDitemukan(induk);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, induk);
    }
}

}  // namespace wp
