// The intake's quick customer entry.
#include "service/CbServiceTerimaPelangganInput.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "documents/PelangganCepat.h"
#include "service/CbServiceTerima.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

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

    isian_ = buatIsianPelangganCepat(this, {4200, 2775, false});
    TxtKode = isian_.kode;
    CmdKodeAuto = isian_.kodeAuto;
    TxtNama = isian_.nama;
    TxtAlamat = isian_.alamat;
    TxtTelpon = isian_.telpon;
    TxtKeterangan = isian_.keterangan;

    const TombolPelangganCepat tombol = buatTombolPelangganCepat(
        this, isian_, 6480, 4200, 4800, 4320, [this] { CmdSimpan_Click(); }, [this] { CmdKeluar_Click(); });
    CmdSimpan = tombol.simpan;
    CmdKeluar = tombol.keluar;

    connect(TxtKode, &QLineEdit::textChanged, this, &CbServiceTerimaPelangganInput::TxtKode_Change);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &CbServiceTerimaPelangganInput::CmdKodeAuto_Click);

    muatPelangganCepat(this, isian_);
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
    kodeAutoPelangganCepat(isian_, this);
}

void CbServiceTerimaPelangganInput::CmdSimpan_Click()
{
    // Jenis and Level stay unset, as for a customer added at the till.
    simpanPelangganCepat(menyimpan_, this, isian_, QString(), false, [this] {
        if (CbServiceTerima* t = terima()) {
            t->TxtPelangganKode->setText(TxtKode->text());
            t->TampilkanPelanggan();
        }
        CmdKeluar_Click();
    });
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
