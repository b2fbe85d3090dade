/*
 * Lays out the purchase menu as two framed pairs of buttons and a leave button, and turns each
 * click into opening or focusing a window by its registered name. The constructor builds and
 * places the controls, connects them, then applies the theme colours and last the operator's
 * rights. Those rights act twice: they decide which buttons show, and the four opening handlers
 * ask IzinkanAksi again before they open anything.
 */
#include "purchases/BbBeli0.h"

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

// Both frames share this one size, which fits the buttons put in them: 240 + 3855 + 240 = 4335
// leaves equal margins left and right. The frame belongs to induk, which deletes it.
QFrame* buatFrame(QWidget* induk, const char* nama, int kiri, int atas)
{
    auto* f = new QFrame(induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    letakkan(f, kiri, atas, 4335, 1815);
    return f;
}

} // namespace

BbBeli0::BbBeli0(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BbBeli0"));
    const QColor awal(142, 176, 218);
    ui::aturLatar(this, awal);

    Label7 = new QLabel(QStringLiteral("PEMBELIAN"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont judul(QStringLiteral("Arial Black"));
    judul.setPointSizeF(26.25);
    judul.setWeight(QFont::Black);
    Label7->setFont(judul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    letakkan(Label7, 120, 0, 3735, 735);

    Frame1 = buatFrame(this, "Frame1", 3600, 1080);
    CmdBeli = buatTombol(Frame1, QStringLiteral("CmdBeli"), QStringLiteral("PEMBELIAN (KASIR)"));
    letakkan(CmdBeli, 240, 240, 3855, 735);
    CmdBeliTabel = buatTombol(Frame1, QStringLiteral("CmdBeliTabel"), QStringLiteral("Tabel Pembelian"));
    letakkan(CmdBeliTabel, 240, 1080, 3855, 495);
    Frame3 = buatFrame(this, "Frame3", 3600, 3120);
    CmdReturBeli = buatTombol(Frame3, QStringLiteral("CmdReturBeli"), QStringLiteral("RETUR PEMBELIAN"));
    letakkan(CmdReturBeli, 240, 240, 3855, 735);
    CmdReturBeliTabel =
        buatTombol(Frame3, QStringLiteral("CmdReturBeliTabel"), QStringLiteral("Tabel Retur Pembelian"));
    letakkan(CmdReturBeliTabel, 240, 1080, 3855, 495);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    letakkan(CmdKeluar, 12360, 6480, 1095, 375);
    // The frames get the starting colour first, because the Registrasi colour below is applied
    // only when it is valid; otherwise this one stays.
    for (QFrame* f : {Frame1, Frame3})
        ui::aturLatar(f, awal);

    connect(CmdBeli, &QPushButton::clicked, this, &BbBeli0::CmdBeli_Click);
    connect(CmdBeliTabel, &QPushButton::clicked, this, &BbBeli0::CmdBeliTabel_Click);
    connect(CmdReturBeli, &QPushButton::clicked, this, &BbBeli0::CmdReturBeli_Click);
    connect(CmdReturBeliTabel, &QPushButton::clicked, this, &BbBeli0::CmdReturBeliTabel_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &BbBeli0::CmdKeluar_Click);

    resize(ui::twip(15150), ui::twip(9390));
    // Load: the palette's Transaksi colour, the ribbon's picture and colour, the Registrasi frames.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
    if (registrasi.isValid())
        for (QFrame* f : {Frame1, Frame3})
            ui::aturLatar(f, registrasi);
    AturKetersediaanTombol();
    // The menu can stay open while another window is in use, so the rights are read again whenever
    // it becomes active, not just at load.
    ui::saatAktif(this, [this] { AturKetersediaanTombol(); });
}

void BbBeli0::AturKetersediaanTombol()
{
    // Rights fail closed: only the start without any operator grants every button.
    const HakOperator hak = HakOperator::Baca();
    // One reading of the rights decides all four buttons, so they agree with each other. This only
    // hides buttons: the click methods are public and can run without a visible button, so they
    // keep their own check.
    CmdBeli->setVisible(hak.boleh(QStringLiteral("PembelianA")));
    CmdBeliTabel->setVisible(hak.boleh(QStringLiteral("PembelianB")));
    CmdReturBeli->setVisible(hak.boleh(QStringLiteral("PembelianC")));
    CmdReturBeliTabel->setVisible(hak.boleh(QStringLiteral("PembelianD")));
}

void BbBeli0::CmdBeli_Click()
{
    if (!IzinkanAksi(this, "CmdBeli"))
        return;
    // A backdrop already open is brought to the front with its purchase window; none is loaded twice.
    ui::tampilkanJendela(QStringLiteral("BbBeliBack"));
    // The backdrop comes first and the purchase window is raised after it; the other way round the
    // full-screen backdrop could cover the entry window. When no purchase window is loaded the
    // lookup gives null and nothing is raised.
    if (QWidget* beli = ui::jendela(QStringLiteral("BbBeli"))) {
        beli->raise();
        beli->activateWindow();
    }
}

void BbBeli0::CmdBeliTabel_Click()
{
    if (!IzinkanAksi(this, "CmdBeliTabel"))
        return;
    ui::beriFokus(QStringLiteral("BbBeliTabel"));
}

void BbBeli0::CmdReturBeli_Click()
{
    if (!IzinkanAksi(this, "CmdReturBeli"))
        return;
    // A return window that cannot be opened must not leave the main window disabled.
    ui::bukaDimilikiUtama(QStringLiteral("BbReturBeli"));
}

void BbBeli0::CmdReturBeliTabel_Click()
{
    if (!IzinkanAksi(this, "CmdReturBeliTabel"))
        return;
    ui::beriFokus(QStringLiteral("BbReturBeliTabel"));
}

void BbBeli0::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

// The leave button is placed from the new size each time, so its position from the constructor
// holds only until the first resize. CmdKeluar must therefore exist before the constructor calls
// resize().
void BbBeli0::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ui::letakkanKeluar(CmdKeluar, e->size());
}

} // namespace wp
