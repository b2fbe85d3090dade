// The shared save road of the supplier and customer entry forms.
#include "masterdata/SimpanFormMaster.h"

#include "masterdata/HubunganDaftar.h"
#include "masterdata/PesanMaster.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QLineEdit>
#include <QPushButton>

namespace wp {

// Carries a supplier or customer entry form from a button press to a stored row. Both save buttons
// and the shortcuts end in the same simpan callback, and the visible button decides which save
// Ctrl+S starts. simpanFormMaster then runs the form's own callbacks in a fixed order: check,
// store, report, refill, leave. A failure at one step returns before the later ones, so the list
// is not refilled and keluar is not called.
bool periksaKodeNama(QLineEdit* kode, const QString& pesanKode, QLineEdit* nama, const QString& pesanNama,
                     QWidget* induk)
{
    // The code is tested first, so with both boxes empty only its message appears. The pairs point
    // at the messages instead of copying them.
    for (const auto& [kotak, pesan] : {std::pair{kode, &pesanKode}, std::pair{nama, &pesanNama}}) {
        if (kotak->text().trimmed().isEmpty()) {
            ui::tampilkan({*pesan, QString(), ui::Ikon::Tidak}, induk);
            kotak->setFocus();
            return false;
        }
    }
    return true;
}

TombolFormMaster buatTombolFormMaster(QWidget* form, int kiri, int atas, int kiriKeluar,
                                      const std::function<void(bool edit)>& simpan,
                                      const std::function<void()>& keluar)
{
    TombolFormMaster t;
    t.simpanEdit = buatTombol(form, QStringLiteral("CmdSimpanEdit"), QStringLiteral("&Simpan"));
    ui::letakkan(t.simpanEdit, kiri, atas, 1215, 375);
    t.simpan = buatTombol(form, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    ui::letakkan(t.simpan, kiri, atas, 1215, 375);
    t.keluar = buatTombol(form, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    ui::letakkan(t.keluar, kiriKeluar, atas, 1215, 375);
    ui::KeyPreview::lepasSemuaMnemonik(form);

    QObject::connect(t.simpan, &QPushButton::clicked, form, [simpan] { simpan(false); });
    QObject::connect(t.simpanEdit, &QPushButton::clicked, form, [simpan] { simpan(true); });
    QObject::connect(t.keluar, &QPushButton::clicked, form, [keluar] { keluar(); });

    auto* kp = new ui::KeyPreview(form);
    kp->kombinasi(Qt::Key_K, keluar);
    // t is captured by value because the local struct is gone once this function returns, while
    // the buttons it points to live on with the form.
    kp->kombinasi(Qt::Key_S, [t, simpan] {
        if (!t.simpan->isHidden())
            simpan(false);
        else if (!t.simpanEdit->isHidden())
            simpan(true);
    });
    return t;
}

// Opposite flags leave exactly one of the two overlapping buttons shown, which the Ctrl+S handler
// relies on.
void aturModeFormMaster(const TombolFormMaster& tombol, bool edit)
{
    tombol.simpan->setVisible(!edit);
    tombol.simpanEdit->setVisible(edit);
}

void simpanFormMaster(bool& menyimpan, bool edit, const LangkahSimpanMaster& langkah, QWidget* form,
                      QWidget* fokusGagal)
{
    if (menyimpan)
        return;
    menyimpan = true;
    // The destructor clears the flag on each way out, be it a refused check, a caught error or an
    // exception from a callback, so a failed save can be tried again.
    struct Selesai {
        bool* f;
        ~Selesai() { *f = false; }
    } selesai{&menyimpan};

    if (!langkah.periksa())
        return;
    // This value stands when an edit finds no selected row: ubah is then skipped and the outcome
    // is reported as not found.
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
