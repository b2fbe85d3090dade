// The cashier's quick customer entry.
#include "sales/CcJualPelangganUmumInput.h"

#include "masterdata/KodeOtomatis.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/SimpanFormMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "sales/CcJual.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

const QString kNama = QStringLiteral("CcJualPelangganUmumInput");
const QString kEcer = QStringLiteral("ECER");

CcJual* kasir() { return ui::jendela<CcJual>(QStringLiteral("CcJual")); }

}  // namespace

CcJualPelangganUmumInput::CcJualPelangganUmumInput(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kNama);
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads the window as "Keluar" does
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    tata::ukuranTetapTengah(this, 6720, 5550);

    struct Baris {
        const char* label;
        const char* teks;
        int atas;
    };
    const Baris baris[] = {{"Label1", "Kode *", 360},    {"Label8", "Nama *", 840},
                           {"Label7", "Alamat", 1320},   {"Label6", "Telpon", 2040},
                           {"Label2", "Keterangan", 2520}, {"Label4", "Level  :", 4080}};
    for (const Baris& b : baris)
        tata::label(this, b.label, QString::fromLatin1(b.teks), 120, b.atas, 1155, 360);

    TxtKode = tata::kotak(this, "TxtKode", 1320, 360, 2775, 360);
    CmdKodeAuto = buatTombol(this, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    letakkan(CmdKodeAuto, 4080, 360, 735, 255);
    CmdKodeAuto->setFocusPolicy(Qt::NoFocus);  // outside the tab order
    TxtNama = tata::kotak(this, "TxtNama", 1320, 840, 5055, 360);
    TxtAlamat = tata::kotakBaris(this, "TxtAlamat", 1320, 1320, 5055, 600);
    TxtTelpon = tata::kotak(this, "TxtTelpon", 1320, 2040, 5055, 360);
    TxtKeterangan = tata::kotakBaris(this, "TxtKeterangan", 1320, 2520, 5055, 1440);

    // The level of a customer added at the till is always retail; the customer list changes it.
    TxtLevel = tata::kotakLevel(this, 1320, 4080, 1095, 315);
    TxtLevel->setEnabled(false);
    // Placed without a size: as wide as its text, which the window still holds.
    tata::label(this, "Label5", QStringLiteral("Level hanya bisa dirubah di database pelanggan"), 2520, 4080, 4095,
                315)
        ->adjustSize();

    tata::garisMerah(this, "Line1", 120, 6360, 4680);
    tata::garisMerah(this, "Line2", 120, 6360, 5280);

    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    letakkan(CmdSimpan, 1320, 4800, 1215, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    letakkan(CmdKeluar, 4680, 4800, 1215, 375);
    ui::KeyPreview::lepasSemuaMnemonik(this);

    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtKeterangan);
    setTabOrder(TxtKeterangan, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    connect(TxtKode, &QLineEdit::textChanged, this, &CcJualPelangganUmumInput::TxtKode_Change);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdKodeAuto_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdSimpan_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdKeluar_Click);

    // Esc is left alone: a half-typed customer is not thrown away by a stray key.
    auto* kp = new ui::KeyPreview(this);
    kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    kp->kombinasi(Qt::Key_S, [this] { CmdSimpan_Click(); });

    TxtKode->setFocus();
    Form_Load();
}

CcJualPelangganUmumInput::~CcJualPelangganUmumInput()
{
    // However the window goes, the cashier must not stay disabled behind it.
    if (!kasirKembali_)
        kembalikanKasir();
}

void CcJualPelangganUmumInput::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; a dead connection shows up as the failed store.
    }
}

void CcJualPelangganUmumInput::TxtKode_Change(const QString& teks)
{
    // The cashier follows the code box whether or not the customer is ever saved.
    if (CcJual* k = kasir())
        k->TxtPelangganKode->setText(teks);
}

void CcJualPelangganUmumInput::CmdKodeAuto_Click()
{
    // The counter moves on at once, whether or not this customer is ever saved.
    if (const auto kode = AmbilKodeAuto(kKodePelanggan, this))
        TxtKode->setText(*kode);
}

bool CcJualPelangganUmumInput::periksa()
{
    return periksaKodeNama(TxtKode, QStringLiteral("isi kode pelanggan "), TxtNama, QStringLiteral("isi nama pelanggan "), this);
}

void CcJualPelangganUmumInput::CmdSimpan_Click()
{
    // Only a new customer; no list window to refill: the stored customer goes onto the sale instead.
    const auto data = [this] {
        return DataPelanggan{TxtKode->text(),          TxtNama->text(), TxtAlamat->toPlainText(), TxtTelpon->text(),
                             TxtKeterangan->toPlainText(), kEcer};
    };
    simpanFormMaster(menyimpan_, false,
                     {QString(), QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "),
                      QStringLiteral("Data pelanggan berhasil disimpan  "), [this] { return periksa(); },
                      [data](db::Koneksi& k) {
                          // Unlike the customer entry form, the till leaves Jenis unset.
                          return tambahPelanggan(k, data(), false);
                      }, nullptr,
                      [this] {
                          // The code is usually there already through the copy; the explicit call shows
                          // the customer now stored.
                          if (CcJual* k = kasir()) {
                              k->TxtPelangganKode->setText(TxtKode->text());
                              k->TampilkanPelanggan();
                          }
                          CmdKeluar_Click();
                      }},
                     this, TxtKode);
}

void CcJualPelangganUmumInput::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void CcJualPelangganUmumInput::kembalikanKasir()
{
    kasirKembali_ = true;
    if (CcJual* k = kasir())
        k->setEnabled(true);
}

void CcJualPelangganUmumInput::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted()) {
        kembalikanKasir();
        if (CcJual* k = kasir())
            k->activateWindow();
    }
}

}  // namespace wp
