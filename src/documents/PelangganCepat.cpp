// The quick customer entry's shared layout, load and save.
#include "documents/PelangganCepat.h"

#include "masterdata/KodeOtomatis.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/SimpanFormMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/ModKoneksi.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace wp {

using ui::letakkan;

IsianPelangganCepat buatIsianPelangganCepat(QWidget* form, const TataPelangganCepat& bentuk)
{
    struct Baris {
        const char* label;
        const char* teks;
        int atas;
    };
    std::vector<Baris> baris{{"Label1", "Kode *", 360},
                             {"Label8", "Nama *", 840},
                             {"Label7", "Alamat", 1320},
                             {"Label6", "Telpon", 2040},
                             {"Label2", "Keterangan", 2520}};
    if (bentuk.keteranganLevel)
        baris.push_back({"Label4", "Level  :", 4080});
    for (const Baris& b : baris)
        tata::label(form, b.label, QString::fromLatin1(b.teks), 120, b.atas, 1155, 360);

    IsianPelangganCepat i;
    i.kode = tata::kotak(form, "TxtKode", 1320, 360, 2775, 360);
    i.kodeAuto = buatTombol(form, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    letakkan(i.kodeAuto, bentuk.kiriAuto, 360, 735, 255);
    i.kodeAuto->setFocusPolicy(Qt::NoFocus); // outside the tab order
    i.nama = tata::kotak(form, "TxtNama", 1320, 840, 5055, 360);
    i.alamat = tata::kotakBaris(form, "TxtAlamat", 1320, 1320, 5055, 600);
    i.telpon = tata::kotak(form, "TxtTelpon", 1320, 2040, bentuk.lebarTelpon, 360);
    i.keterangan = tata::kotakBaris(form, "TxtKeterangan", 1320, 2520, 5055, 1440);
    return i;
}

TombolPelangganCepat buatTombolPelangganCepat(QWidget* form, const IsianPelangganCepat& isian, int kananGaris,
                                              int atasGaris1, int atasGaris2, int atasTombol,
                                              const std::function<void()>& simpan,
                                              const std::function<void()>& keluar)
{
    tata::garisMerah(form, "Line1", 120, kananGaris, atasGaris1);
    tata::garisMerah(form, "Line2", 120, kananGaris, atasGaris2);

    TombolPelangganCepat t;
    t.simpan = buatTombol(form, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    letakkan(t.simpan, 1320, atasTombol, 1215, 375);
    t.keluar = buatTombol(form, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    letakkan(t.keluar, 4680, atasTombol, 1215, 375);
    ui::KeyPreview::lepasSemuaMnemonik(form);

    QWidget::setTabOrder(isian.kode, isian.nama);
    QWidget::setTabOrder(isian.nama, isian.alamat);
    QWidget::setTabOrder(isian.alamat, isian.telpon);
    QWidget::setTabOrder(isian.telpon, isian.keterangan);
    QWidget::setTabOrder(isian.keterangan, t.simpan);
    QWidget::setTabOrder(t.simpan, t.keluar);

    QObject::connect(t.simpan, &QPushButton::clicked, form, [simpan] { simpan(); });
    QObject::connect(t.keluar, &QPushButton::clicked, form, [keluar] { keluar(); });

    auto* kp = new ui::KeyPreview(form);
    kp->kombinasi(Qt::Key_K, keluar);
    kp->kombinasi(Qt::Key_S, simpan);
    return t;
}

void muatPelangganCepat(QWidget* form, const IsianPelangganCepat& isian)
{
    isian.kode->setFocus();
    ui::aturLatar(form, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
}

void kodeAutoPelangganCepat(const IsianPelangganCepat& isian, QWidget* form)
{
    if (const auto kode = AmbilKodeAuto(kKodePelanggan, form))
        isian.kode->setText(*kode);
}

void simpanPelangganCepat(bool& menyimpan, QWidget* form, const IsianPelangganCepat& isian,
                          const QString& level, bool tulisLevel, const std::function<void()>& setelahSimpan)
{
    const auto data = [isian, level] {
        return DataPelanggan{isian.kode->text(),
                             isian.nama->text(),
                             isian.alamat->toPlainText(),
                             isian.telpon->text(),
                             isian.keterangan->toPlainText(),
                             level};
    };
    simpanFormMaster(
        menyimpan, false,
        {QString(), QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "),
         QStringLiteral("Data pelanggan berhasil disimpan  "),
         [isian, form] {
             return periksaKodeNama(isian.kode, QStringLiteral("isi kode pelanggan "), isian.nama,
                                    QStringLiteral("isi nama pelanggan "), form);
         },
         [data, tulisLevel](db::Koneksi& k) { return tambahPelanggan(k, data(), false, tulisLevel); },
         nullptr, setelahSimpan},
        form, isian.kode);
}

} // namespace wp
