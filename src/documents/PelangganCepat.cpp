// The quick customer entry's shared layout, load and save.
#include "documents/PelangganCepat.h"

#include "masterdata/KodeOtomatis.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/SimpanFormMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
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
    // Each top here matches the top of its box below, so a row has to be moved in both places. The
    // captions end at 120 + 1155 = 1275 twips, 45 short of the boxes at 1320.
    std::vector<Baris> baris{{"Label1", "Kode *", 360},
                             {"Label8", "Nama *", 840},
                             {"Label7", "Alamat", 1320},
                             {"Label6", "Telpon", 2040},
                             {"Label2", "Keterangan", 2520}};
    // The notes box ends at 2520 + 1440 = 3960, which leaves 120 twips above this row.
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

    // Each call puts its second widget right after its first, so the pairs must run from the start
    // of the chain to its end; in another order a later call could break a link already made.
    QWidget::setTabOrder(isian.kode, isian.nama);
    QWidget::setTabOrder(isian.nama, isian.alamat);
    QWidget::setTabOrder(isian.alamat, isian.telpon);
    QWidget::setTabOrder(isian.telpon, isian.keterangan);
    QWidget::setTabOrder(isian.keterangan, t.simpan);
    QWidget::setTabOrder(t.simpan, t.keluar);

    // The lambdas hold copies of the callbacks, so the caller may pass temporaries. With form as
    // context the connections end with the window.
    QObject::connect(t.simpan, &QPushButton::clicked, form, [simpan] { simpan(); });
    QObject::connect(t.keluar, &QPushButton::clicked, form, [keluar] { keluar(); });

    auto* kp = new ui::KeyPreview(form);
    // The shortcuts get the same callbacks as the buttons, so a key and a click take the same
    // path.
    kp->kombinasi(Qt::Key_K, keluar);
    kp->kombinasi(Qt::Key_S, simpan);
    return t;
}

void muatPelangganCepat(QWidget* form, const IsianPelangganCepat& isian)
{
    isian.kode->setFocus();
    ui::aturLatar(form, ui::warnaTema(QStringLiteral("Input")));
    // A std::exception is dropped here so that the window's constructor, which calls this last,
    // still completes.
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
}

void kodeAutoPelangganCepat(const IsianPelangganCepat& isian, QWidget* form)
{
    // Without a code the box keeps what it holds. Setting one fires textChanged, so in
    // JendelaPelangganCepat the owner receives the automatic code as well.
    if (const auto kode = AmbilKodeAuto(kKodePelanggan, form))
        isian.kode->setText(*kode);
}

void simpanPelangganCepat(bool& menyimpan, QWidget* form, const IsianPelangganCepat& isian,
                          const QString& level, bool tulisLevel, const std::function<void()>& setelahSimpan)
{
    // The boxes are read when data() is called inside the store step, not when the lambda is made.
    // It copies the widget pointers and the level, so it does not depend on this function's
    // arguments staying alive.
    const auto data = [isian, level] {
        return DataPelanggan{isian.kode->text(),
                             isian.nama->text(),
                             isian.alamat->toPlainText(),
                             isian.telpon->text(),
                             isian.keterangan->toPlainText(),
                             level};
    };
    // menyimpan is the caller's own flag passed by reference, so its state carries over from one
    // call to the next; a local copy would lose it.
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

JendelaPelangganCepat::JendelaPelangganCepat(QWidget* parent, const BentukPelangganCepat& bentuk,
                                             PemilikPelangganCepat pemilik)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      bentuk_(bentuk), pemilik_(std::move(pemilik))
{
    setObjectName(bentuk_.nama);
    setAttribute(Qt::WA_DeleteOnClose); // the close box unloads the window as "Keluar" does
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    tata::ukuranTetapTengah(this, 6720, bentuk_.tinggi);

    isian_ = buatIsianPelangganCepat(this, bentuk_.tata);
    // The public members name the same widgets as isian_, which is what the shared functions take;
    // both must keep pointing to the same boxes.
    TxtKode = isian_.kode;
    CmdKodeAuto = isian_.kodeAuto;
    TxtNama = isian_.nama;
    TxtAlamat = isian_.alamat;
    TxtTelpon = isian_.telpon;
    TxtKeterangan = isian_.keterangan;

    if (bentuk_.tata.keteranganLevel) {
        // The level of a customer added at the till is always the stored one; the customer list
        // changes it.
        kotakLevel_ = tata::kotakLevel(this, 1320, 4080, 1095, 315);
        // The save does not read this box: the level stored is bentuk_.level, so the two have to
        // agree for the window to show what is written.
        kotakLevel_->setEnabled(false);
        // Placed without a size: as wide as its text, which the window still holds.
        tata::label(this, "Label5", QStringLiteral("Level hanya bisa dirubah di database pelanggan"), 2520, 4080,
                    4095, 315)
            ->adjustSize();
    }

    // This needs isian_ filled, because the tab order is chained through its boxes.
    const TombolPelangganCepat tombol =
        buatTombolPelangganCepat(this, isian_, bentuk_.kananGaris, bentuk_.atasGaris1, bentuk_.atasGaris2,
                                 bentuk_.atasTombol, [this] { CmdSimpan_Click(); }, [this] { CmdKeluar_Click(); });
    CmdSimpan = tombol.simpan;
    CmdKeluar = tombol.keluar;

    // textChanged also fires for text set by code, unlike textEdited, so a code from "Auto"
    // reaches the owner just as a typed one does.
    connect(TxtKode, &QLineEdit::textChanged, this, &JendelaPelangganCepat::TxtKode_Change);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &JendelaPelangganCepat::CmdKodeAuto_Click);

    muatPelangganCepat(this, isian_);
}

// kembali_ is already set when closeEvent has handed the owner back, so this covers a window
// deleted without closing. setelahTutup does not run on this path. pemilik_.kembalikan is called
// unchecked and must be set, since an exception from an empty std::function would end the program
// here.
JendelaPelangganCepat::~JendelaPelangganCepat()
{
    // However the window goes, the owner must not stay disabled behind it.
    if (!kembali_)
        kembalikan();
}

void JendelaPelangganCepat::TxtKode_Change(const QString& teks)
{
    // The owner follows the code box whether or not the customer is ever saved.
    if (QLineEdit* kode = pemilik_.kode())
        kode->setText(teks);
}

void JendelaPelangganCepat::CmdKodeAuto_Click()
{
    kodeAutoPelangganCepat(isian_, this);
}

void JendelaPelangganCepat::CmdSimpan_Click()
{
    // The code is usually in the owner already through the copy; the explicit write and show put
    // the customer now stored there.
    simpanPelangganCepat(menyimpan_, this, isian_, bentuk_.level, bentuk_.tulisLevel, [this] {
        // The owner may have closed in the meantime; then there is no box to fill and nothing to
        // show, but this window still closes.
        if (QLineEdit* kode = pemilik_.kode()) {
            // The code is written before tampilkan, which shows whichever customer the owner's box
            // names at that moment.
            kode->setText(TxtKode->text());
            pemilik_.tampilkan();
        }
        // Closing comes last because the window deletes itself once closed, and TxtKode is still
        // read above.
        CmdKeluar_Click();
    });
}

void JendelaPelangganCepat::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void JendelaPelangganCepat::kembalikan()
{
    // The flag is set before the callback, so if the window is destroyed during or after it, the
    // destructor does not hand the owner back a second time.
    kembali_ = true;
    pemilik_.kembalikan();
}

void JendelaPelangganCepat::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close leaves this window open, so the owner must not be enabled yet. Once
    // accepted, the owner is enabled first, and setelahTutup can then work with a usable window.
    if (e->isAccepted()) {
        kembalikan();
        if (pemilik_.setelahTutup)
            pemilik_.setelahTutup();
    }
}

} // namespace wp
