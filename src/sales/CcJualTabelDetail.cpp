// The sale detail window.
#include "sales/CcJualTabelDetail.h"

#include "masterdata/TataForm.h"
#include "platform/print/CetakGambar.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "sales/CcJualTabel.h"
#include "documents/EksportKeExcel.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace wp {

namespace {

// Shows the stored lines of the sale selected in the register, with the customer's code and name
// below. The window keeps no invoice number of its own: the list and the export each ask the open
// register for it when they run. Refills come from activation and from the register when its
// selection moves. The layout is worked out in twips from the window's size in pixels.
const QString kNama = QStringLiteral("CcJualTabelDetail");
// Shared by the list and the export, so both read the same lines.
const QString kQueryBaris = QStringLiteral("SELECT * FROM PenjualanDetail WHERE Faktur = ?");

// Null when the register is not open, which callers must test.
CcJualTabel* register_()
{
    return ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel"));
}

// Sets the position only; IsiLV1 fits the size with adjustSize once there is a text.
QLabel* labelPelanggan(QWidget* induk, const char* nama, int atas)
{
    auto* l = new QLabel(induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(9.75));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    l->move(ui::twip(120), ui::twip(atas));
    return l;
}

}  // namespace

CcJualTabelDetail::CcJualTabelDetail(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(kNama);
    // The close box unloads the window; OK only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Daftar Detail "));

    LV1 = ui::buatDaftarLaporan(this);
    ui::letakkan(LV1, 0, 0, 14295, 2775);

    TxtPelangganKode = labelPelanggan(this, "TxtPelangganKode", 2880);
    TxtPelangganNama = labelPelanggan(this, "TxtPelangganNama", 3120);

    CmdOk = ui::buatTombolDaftar(this, QStringLiteral("CmdOk"), QStringLiteral("OK"), 9);
    ui::letakkan(CmdOk, 6360, 2880, 1455, 375);
    CmdCetak = ui::buatTombolDaftar(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 9);
    ui::letakkan(CmdCetak, 9120, 3000, 975, 255);
    CmdEksport = ui::buatTombolDaftar(this, QStringLiteral("CmdEksport"), QStringLiteral("Eksport"), 9);
    ui::letakkan(CmdEksport, 10200, 3000, 975, 255);
    for (QPushButton* b : {CmdCetak, CmdEksport})
        b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { color: rgb(0,0,192); }"));

    connect(CmdOk, &QPushButton::clicked, this, &CcJualTabelDetail::CmdOk_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcJualTabelDetail::CmdCetak_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &CcJualTabelDetail::CmdEksport_Click);

    // Comes after the controls are made, because resizeEvent moves and sizes them.
    resize(ui::twip(14295), ui::twip(3330));
    Form_Load();
}

void CcJualTabelDetail::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    Header();
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The list then stays empty.
    }
    ui::saatAktif(this, [this] { Form_Activate(); });
}

void CcJualTabelDetail::Form_Activate()
{
    // Each activation puts the window back at the origin, even if the user had moved it.
    move(0, 0);
    IsiLV1();
}

void CcJualTabelDetail::Header()
{
    const QList<QPair<QString, int>> kolom{
        {QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400}, {QStringLiteral("Kode"), 2000},
        {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000}, {QStringLiteral("Satuan"), 1000},
        {QStringLiteral("Harga"), 1200}, {QStringLiteral("Disc"), 1200},   {QStringLiteral("Total"), 1200}};
    ui::aturKolomDaftar(LV1, kolom);
}

void CcJualTabelDetail::IsiLV1()
{
    LV1->clear();
    CcJualTabel* reg = register_();
    QString faktur;
    if (!reg || !reg->selTerpilih(1, faktur))
        return;  // no sale selected: the list stays empty, the labels keep their text
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = k->query(kQueryBaris, {faktur});
        // Every cell as stored: no trimming, no number formatting.
        for (const db::Baris b : rows) {
            auto* item = new QTreeWidgetItem(LV1);
            // The item is already in the tree, so the count includes it and the first row gets 1.
            item->setText(0, QString::number(LV1->topLevelItemCount()));
            int c = 1;
            // The order must match Header: Faktur goes to column 1, HargaJual to 6 under "Harga",
            // Total to 8.
            for (const char* kolom :
                 {"Faktur", "Kode", "Nama", "Jumlah", "Satuan", "HargaJual", "Diskon", "Total"})
                item->setText(c++, b.teks(QString::fromLatin1(kolom)));
        }
        laporanMuat_.berhasil();
    } catch (const std::exception& e) {
        // Drops the rows added before the failure. The labels below are still set, since they come
        // from the register and not from this query.
        LV1->clear();
        laporanMuat_.gagal(e, this);
    }
    QString kode, nama;
    reg->selTerpilih(6, kode);
    reg->selTerpilih(7, nama);
    TxtPelangganKode->setText(kode);
    TxtPelangganKode->adjustSize();
    TxtPelangganNama->setText(nama);
    TxtPelangganNama->adjustSize();
}

void CcJualTabelDetail::CmdOk_Click()
{
    // The window stays loaded, so the register goes on refilling it.
    hide();
}

void CcJualTabelDetail::CmdCetak_Click()
{
    print::cetakGambarJendela(this);
}

void CcJualTabelDetail::CmdEksport_Click()
{
    // The sale selected in the register at this moment, read again from the register.
    CcJualTabel* reg = register_();
    QString faktur;
    if (!reg || !reg->selTerpilih(1, faktur))
        return;
    // Hands over the query and not the list's cells, so the export does not depend on what the
    // list holds.
    EksportKeExcel(kQueryBaris, {faktur}, this);
}

// H and W are in twips. At 3330 by 14295 the list becomes 2330 high and 14195 wide, and the
// buttons start at 2430. With H at 900 the list height would be -100, so the present height is
// kept.
void CcJualTabelDetail::aturTata(int H, int W)
{
    const int lebar = W - 100;
    const int tinggi = H - 1000;
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    // The button's width is in pixels, hence the 15: 97 pixels are 1455 twips, and at W 14295 the
    // left edge is (14295 - 1455) / 2 = 6420.
    CmdOk->move(ui::twip((W - CmdOk->width() * 15) / 2), ui::twip(H - 900));
    CmdCetak->move(CmdCetak->x(), ui::twip(H - 900));
    CmdEksport->move(CmdEksport->x(), ui::twip(H - 900));
}

void CcJualTabelDetail::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Qt gives pixels, and 15 twips make one: 953 pixels become 14295.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

}  // namespace wp
