// The intake's quick customer entry.
#include "service/CbServiceTerimaPelangganInput.h"

#include "masterdata/KodeOtomatis.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/SimpanFormMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "service/CbServiceTerima.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {
CbServiceTerima* terima()
{
    return ui::jendela<CbServiceTerima>(QStringLiteral("CbServiceTerima"));
}
} // namespace

CbServiceTerimaPelangganInput::CbServiceTerimaPelangganInput(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("CbServiceTerimaPelangganInput"));
    setAttribute(Qt::WA_DeleteOnClose); // the close box unloads the dialog as "Keluar" does
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    tata::ukuranTetapTengah(this, 6720, 5100);

    struct Baris {
        const char* label;
        const char* teks;
        int atas;
    };
    const Baris baris[] = {{"Label1", "Kode *", 360},
                           {"Label8", "Nama *", 840},
                           {"Label7", "Alamat", 1320},
                           {"Label6", "Telpon", 2040},
                           {"Label2", "Keterangan", 2520}};
    for (const Baris& b : baris)
        tata::label(this, b.label, QString::fromLatin1(b.teks), 120, b.atas, 1155, 360);

    TxtKode = tata::kotak(this, "TxtKode", 1320, 360, 2775, 360);
    CmdKodeAuto = buatTombol(this, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    letakkan(CmdKodeAuto, 4200, 360, 735, 255);
    CmdKodeAuto->setFocusPolicy(Qt::NoFocus); // outside the tab order
    TxtNama = tata::kotak(this, "TxtNama", 1320, 840, 5055, 360);
    TxtAlamat = tata::kotakBaris(this, "TxtAlamat", 1320, 1320, 5055, 600);
    TxtTelpon = tata::kotak(this, "TxtTelpon", 1320, 2040, 2775, 360);
    TxtKeterangan = tata::kotakBaris(this, "TxtKeterangan", 1320, 2520, 5055, 1440);

    tata::garisMerah(this, "Line1", 120, 6480, 4200);
    tata::garisMerah(this, "Line2", 120, 6480, 4800);
    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    letakkan(CmdSimpan, 1320, 4320, 1215, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    letakkan(CmdKeluar, 4680, 4320, 1215, 375);
    ui::KeyPreview::lepasSemuaMnemonik(this);

    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtKeterangan);
    setTabOrder(TxtKeterangan, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    connect(TxtKode, &QLineEdit::textChanged, this, &CbServiceTerimaPelangganInput::TxtKode_Change);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &CbServiceTerimaPelangganInput::CmdKodeAuto_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CbServiceTerimaPelangganInput::CmdSimpan_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CbServiceTerimaPelangganInput::CmdKeluar_Click);

    // Esc is left alone: a half-typed customer is not thrown away by a stray key.
    auto* kp = new ui::KeyPreview(this);
    kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    kp->kombinasi(Qt::Key_S, [this] { CmdSimpan_Click(); });

    TxtKode->setFocus();
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The dialog opens all the same; a dead connection shows up as the failed store.
    }
}

CbServiceTerimaPelangganInput::~CbServiceTerimaPelangganInput()
{
    if (!kembali_)
        kembalikan();
}

void CbServiceTerimaPelangganInput::TxtKode_Change(const QString& teks)
{
    // The intake follows the code box whether or not the customer is ever saved.
    if (CbServiceTerima* t = terima())
        t->TxtPelangganKode->setText(teks);
}

void CbServiceTerimaPelangganInput::CmdKodeAuto_Click()
{
    // The counter moves on at once, whether or not this customer is ever saved.
    if (const auto kode = AmbilKodeAuto(kKodePelanggan, this))
        TxtKode->setText(*kode);
}

void CbServiceTerimaPelangganInput::CmdSimpan_Click()
{
    const auto data = [this] {
        return DataPelanggan{TxtKode->text(),
                             TxtNama->text(),
                             TxtAlamat->toPlainText(),
                             TxtTelpon->text(),
                             TxtKeterangan->toPlainText(),
                             QString()};
    };
    simpanFormMaster(menyimpan_, false,
                     {QString(), QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "),
                      QStringLiteral("Data pelanggan berhasil disimpan  "),
                      [this] {
                          return periksaKodeNama(TxtKode, QStringLiteral("isi kode pelanggan "), TxtNama,
                                                 QStringLiteral("isi nama pelanggan "), this);
                      },
                      [data](db::Koneksi& k) {
                          // Jenis and Level stay unset, as for a customer added at the till.
                          return tambahPelanggan(k, data(), false, false);
                      },
                      nullptr,
                      [this] {
                          if (CbServiceTerima* t = terima()) {
                              t->TxtPelangganKode->setText(TxtKode->text());
                              t->TampilkanPelanggan();
                          }
                          CmdKeluar_Click();
                      }},
                     this, TxtKode);
}

void CbServiceTerimaPelangganInput::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void CbServiceTerimaPelangganInput::kembalikan()
{
    kembali_ = true;
    ui::aturUtamaAktif(true);
    if (CbServiceTerima* t = terima())
        t->setEnabled(true);
}

void CbServiceTerimaPelangganInput::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        kembalikan();
}

} // namespace wp
