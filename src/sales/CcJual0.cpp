// The sales menu.
#include "sales/CcJual0.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "startup/FrmLokasiDatabase.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

using ui::letakkan;

namespace {

const QString kNama = QStringLiteral("CcJual0");

QFrame* buatFrame(QWidget* induk, const char* nama, int kiri, int atas)
{
    auto* f = new QFrame(induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    letakkan(f, kiri, atas, 4335, 1815);
    return f;
}

}  // namespace

CcJual0::CcJual0(QWidget* parent) : QWidget(parent)
{
    setObjectName(kNama);
    const QColor awal(142, 176, 218);
    ui::aturLatar(this, awal);

    Label7 = new QLabel(QStringLiteral("PENJUALAN"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    // Liberation Sans stands in for the Arial family, which the machine does not carry.
    QFont judul(QStringLiteral("Liberation Sans"));
    judul.setPointSizeF(26.25);
    judul.setBold(true);
    Label7->setFont(judul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    letakkan(Label7, 120, 0, 3735, 735);

    Frame2 = buatFrame(this, "Frame2", 3600, 1080);
    ui::aturLatar(Frame2, awal);
    CmdJual = buatTombol(Frame2, QStringLiteral("CmdJual"), QStringLiteral("PENJUALAN (KASIR)"));
    letakkan(CmdJual, 240, 240, 3855, 735);
    CmdJualTabel = buatTombol(Frame2, QStringLiteral("CmdJualTabel"), QStringLiteral("Tabel Penjualan"));
    letakkan(CmdJualTabel, 240, 1080, 3855, 495);

    Frame1 = buatFrame(this, "Frame1", 3600, 3120);
    ui::aturLatar(Frame1, awal);
    CmdReturJual = buatTombol(Frame1, QStringLiteral("CmdReturJual"), QStringLiteral("RETUR PENJUALAN"));
    letakkan(CmdReturJual, 240, 240, 3855, 735);
    CmdReturJualTabel = buatTombol(Frame1, QStringLiteral("CmdReturJualTabel"), QStringLiteral("Tabel Retur Jual"));
    letakkan(CmdReturJualTabel, 240, 1080, 3855, 495);

    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(CmdJual, &QPushButton::clicked, this, &CcJual0::CmdJual_Click);
    connect(CmdJualTabel, &QPushButton::clicked, this, &CcJual0::CmdJualTabel_Click);
    connect(CmdReturJual, &QPushButton::clicked, this, &CcJual0::CmdReturJual_Click);
    connect(CmdReturJualTabel, &QPushButton::clicked, this, &CcJual0::CmdReturJualTabel_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJual0::CmdKeluar_Click);

    resize(ui::twip(12000), ui::twip(8000));
    Form_Load();
    // Rights taken away while the menu is open show at its next activation.
    ui::saatAktif(this, [this] { AturKetersediaanTombol(); });
}

void CcJual0::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    // The ribbon's picture and colour replace the palette colour when the main window can give them.
    ui::terapkanLatarUtama(this, true);
    ui::aturLatar(Frame1, QColor(140, 170, 210));
    ui::aturLatar(Frame2, Frame1->palette().color(QPalette::Window));
    const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
    if (registrasi.isValid()) {
        ui::aturLatar(Frame1, registrasi);
        ui::aturLatar(Frame2, registrasi);
    }
    AturKetersediaanTombol();
}

void CcJual0::AturKetersediaanTombol()
{
    // Rights fail closed: only the start without any operator grants every button.
    const HakOperator hak = HakOperator::Baca();
    CmdJual->setVisible(hak.boleh(QStringLiteral("PenjualanA")));
    CmdJualTabel->setVisible(hak.boleh(QStringLiteral("PenjualanB")));
    CmdReturJual->setVisible(hak.boleh(QStringLiteral("PenjualanC")));
    CmdReturJualTabel->setVisible(hak.boleh(QStringLiteral("PenjualanD")));
}

void CcJual0::CmdJual_Click()
{
    if (!IzinkanAksi(this, "CmdJual"))
        return;
    // The backdrop shows the cashier, and the cashier hides the main window with this menu in it.
    ui::tampilkanJendela(QStringLiteral("CcJualBack"));
}

void CcJual0::CmdJualTabel_Click()
{
    if (IzinkanAksi(this, "CmdJualTabel"))
        ui::beriFokus(QStringLiteral("CcJualTabel"));
}

void CcJual0::CmdReturJual_Click()
{
    if (!IzinkanAksi(this, "CmdReturJual"))
        return;
    // A return window that cannot be opened must not leave the main window disabled.
    ui::bukaDimilikiUtama(QStringLiteral("CcReturJual"));
}

void CcJual0::CmdReturJualTabel_Click()
{
    if (IzinkanAksi(this, "CmdReturJualTabel"))
        ui::beriFokus(QStringLiteral("CcReturJualTabel"));
}

void CcJual0::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void CcJual0::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ui::letakkanKeluar(CmdKeluar, e->size());
}

}  // namespace wp
