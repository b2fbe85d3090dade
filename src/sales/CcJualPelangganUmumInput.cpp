// The cashier's quick customer entry.
#include "sales/CcJualPelangganUmumInput.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "sales/CcJual.h"
#include "documents/PelangganCepat.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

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

    isian_ = buatIsianPelangganCepat(this, {4080, 5055, true});
    TxtKode = isian_.kode;
    CmdKodeAuto = isian_.kodeAuto;
    TxtNama = isian_.nama;
    TxtAlamat = isian_.alamat;
    TxtTelpon = isian_.telpon;
    TxtKeterangan = isian_.keterangan;

    // The level of a customer added at the till is always retail; the customer list changes it.
    TxtLevel = tata::kotakLevel(this, 1320, 4080, 1095, 315);
    TxtLevel->setEnabled(false);
    // Placed without a size: as wide as its text, which the window still holds.
    tata::label(this, "Label5", QStringLiteral("Level hanya bisa dirubah di database pelanggan"), 2520, 4080, 4095,
                315)
        ->adjustSize();

    const TombolPelangganCepat tombol = buatTombolPelangganCepat(
        this, isian_, 6360, 4680, 5280, 4800, [this] { CmdSimpan_Click(); }, [this] { CmdKeluar_Click(); });
    CmdSimpan = tombol.simpan;
    CmdKeluar = tombol.keluar;

    connect(TxtKode, &QLineEdit::textChanged, this, &CcJualPelangganUmumInput::TxtKode_Change);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdKodeAuto_Click);

    muatPelangganCepat(this, isian_);
}

CcJualPelangganUmumInput::~CcJualPelangganUmumInput()
{
    // However the window goes, the cashier must not stay disabled behind it.
    if (!kasirKembali_)
        kembalikanKasir();
}

void CcJualPelangganUmumInput::TxtKode_Change(const QString& teks)
{
    // The cashier follows the code box whether or not the customer is ever saved.
    if (CcJual* k = kasir())
        k->TxtPelangganKode->setText(teks);
}

void CcJualPelangganUmumInput::CmdKodeAuto_Click()
{
    kodeAutoPelangganCepat(isian_, this);
}

void CcJualPelangganUmumInput::CmdSimpan_Click()
{
    // The customer goes onto the sale: the code is usually there already through the copy; the
    // explicit call shows the customer now stored.
    simpanPelangganCepat(menyimpan_, this, isian_, kEcer, true, [this] {
        if (CcJual* k = kasir()) {
            k->TxtPelangganKode->setText(TxtKode->text());
            k->TampilkanPelanggan();
        }
        CmdKeluar_Click();
    });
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
