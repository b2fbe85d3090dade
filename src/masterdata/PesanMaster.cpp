// Failure messages of the supplier and customer windows.
#include "masterdata/PesanMaster.h"

#include "platform/db/Koneksi.h"
#include "platform/ui/Pesan.h"

namespace wp {

void pesanTidakDitemukan(QWidget* induk)
{
    ui::galat(QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"),
              QStringLiteral("GAGAL"), induk);
}

void pesanGagalSimpan(const std::exception& e, QWidget* induk)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    const QString alasan = d ? d->pesan() : QString::fromLocal8Bit(e.what());
    if (d && d->jenis() == db::JenisGalat::KoneksiPutus)
        ui::galat(QStringLiteral("Database tidak bisa diakses: ") + alasan, QStringLiteral("Koneksi Gagal"), induk);
    else
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + alasan,
                  QStringLiteral("GAGAL"), induk);
}

bool laporHasilSimpan(HasilSimpanMaster hasil, const QString& teksKodeGanda, const QString& teksBerhasil,
                      QWidget* induk, QWidget* fokusGagal)
{
    switch (hasil) {
    case HasilSimpanMaster::KodeGanda:
        ui::tampilkan({teksKodeGanda, QString(), ui::Ikon::Tidak}, induk);
        break;
    case HasilSimpanMaster::TidakDitemukan:
        pesanTidakDitemukan(induk);
        break;
    case HasilSimpanMaster::Tersimpan:
        ui::tampilkan({teksBerhasil, QString(), ui::Ikon::Informasi}, induk);
        return true;
    }
    if (fokusGagal)
        fokusGagal->setFocus();
    return false;
}

}  // namespace wp
