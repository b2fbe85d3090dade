// The shared save road of the supplier and customer entry forms.
#include "masterdata/SimpanFormMaster.h"

#include "masterdata/HubunganDaftar.h"
#include "masterdata/PesanMaster.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"

#include <QLineEdit>

namespace wp {

bool periksaKodeNama(QLineEdit* kode, const QString& pesanKode, QLineEdit* nama, const QString& pesanNama,
                     QWidget* induk)
{
    for (const auto& [kotak, pesan] : {std::pair{kode, &pesanKode}, std::pair{nama, &pesanNama}}) {
        if (kotak->text().trimmed().isEmpty()) {
            ui::tampilkan({*pesan, QString(), ui::Ikon::Tidak}, induk);
            kotak->setFocus();
            return false;
        }
    }
    return true;
}

void simpanFormMaster(bool& menyimpan, bool edit, const LangkahSimpanMaster& langkah, QWidget* form,
                      QWidget* fokusGagal)
{
    if (menyimpan)
        return;
    menyimpan = true;
    struct Selesai {
        bool* f;
        ~Selesai() { *f = false; }
    } selesai{&menyimpan};

    if (!langkah.periksa())
        return;
    HasilSimpanMaster hasil = HasilSimpanMaster::TidakDitemukan;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        if (!edit)
            hasil = langkah.tambah(*k);
        else if (const auto kodeLama = kodeTerpilihDaftar(langkah.daftar))
            hasil = langkah.ubah(*k, *kodeLama);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, form);
        fokusGagal->setFocus();
        return;
    }
    if (!laporHasilSimpan(hasil, langkah.teksKodeGanda, langkah.teksBerhasil, form, fokusGagal))
        return;
    isiUlangDaftar(langkah.daftar);
    langkah.keluar();
}

}  // namespace wp
