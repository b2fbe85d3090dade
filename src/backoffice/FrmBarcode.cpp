/*
 * Draws one typed code as six barcode labels of different heights and prints the one whose button
 * is clicked. A change in Text1 goes through Text1_Change to GambarBarcode for each picture, which
 * keeps the drawn image in gambar_ and shows it on screen. CmdCetak_Click takes its image from
 * gambar_ and not from the widget, so paper and screen come from the same drawing. Picture[k],
 * CmdCetak[k], kBaris[k] and gambar_[k] belong together by index, while the print handler counts
 * from 1.
 */
#include "backoffice/FrmBarcode.h"

#include "backoffice/Code39.h"
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

using ui::letakkan;

namespace {

// One row of the window in twips. The two tops merely place widgets; tinggi also sets the height
// the barcode is drawn for.
struct BarisLabel {
    int atasTombol;
    int atasGambar;
    int tinggi;
};
// A picture has to end above the next row's button: the first ends at 1800 + 500 = 2300 and the
// second button starts at 2400. The last ends at 7200 + 1000 = 8200, inside the window height of
// 9300.
constexpr BarisLabel kBaris[6] = {{1560, 1800, 500}, {2400, 2640, 600}, {3360, 3600, 700},
                                  {4440, 4680, 850}, {5640, 5880, 900}, {6960, 7200, 1000}};

// The print window's picture area: 9495 x 1935 twips at 120, 240 of its 9915 x 3060 client area.
constexpr int kLebarCetakPx = 9495 / 15;
// With 15 twips to the pixel the area is 633 x 129 pixels, and both divisions come out even.
constexpr int kTinggiCetakPx = 1935 / 15;

} // namespace

FrmBarcode::FrmBarcode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBarcode"));
    ui::aturLatar(this, QColor(0x8E, 0xB0, 0xDA));
    QFont f975(QStringLiteral("MS Sans Serif"));
    f975.setPointSizeF(9.75);

    Label2 = new QLabel(QStringLiteral("Isikan kode yang akan dibuat label barcodenya, lalu klik Cetak pada "
                                       "ukuran Barcode yang dikehendaki"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(f975);
    Label2->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    Label2->move(ui::twip(240), ui::twip(120));
    Label2->adjustSize();
    Label1 = new QLabel(QStringLiteral("Nomor Barcode"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(f975);
    Label1->setStyleSheet(QStringLiteral("background: transparent;"));
    Label1->move(ui::twip(240), ui::twip(840));
    Label1->adjustSize();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont f12(QStringLiteral("MS Sans Serif"));
    f12.setPointSize(12);
    Text1->setFont(f12);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(23);
    letakkan(Text1, 1800, 840, 3735, 420);

    for (int i = 0; i < 6; ++i) {
        // The first button has no number in its object name (CmdCetak, then CmdCetak2 to
        // CmdCetak6), unlike the pictures, which start at Picture1.
        const QString akhir = i == 0 ? QString() : QString::number(i + 1);
        CmdCetak[i] = buatTombol(this, QStringLiteral("CmdCetak") + akhir, QStringLiteral("Cetak"));
        letakkan(CmdCetak[i], 1800, kBaris[i].atasTombol, 1095, 255);
        Picture[i] = new QLabel(this);
        Picture[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Picture[i]->setAutoFillBackground(true);
        Picture[i]->setStyleSheet(QStringLiteral("background: white;"));
        Picture[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        letakkan(Picture[i], 1800, kBaris[i].atasGambar, 3000, kBaris[i].tinggi);
        // The lambda copies i, because the loop variable is gone when a click arrives. Button 0
        // asks for label 1.
        connect(CmdCetak[i], &QPushButton::clicked, this, [this, i] { CmdCetak_Click(i + 1); });
    }
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    // Only the size is set here; the place follows from the window size in resizeEvent.
    CmdKeluar->resize(ui::twip(1095), ui::twip(375));
    setTabOrder(Text1, CmdCetak[0]);

    connect(Text1, &QLineEdit::textChanged, this, &FrmBarcode::Text1_Change);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmBarcode::CmdKeluar_Click);

    resize(ui::twip(13605), ui::twip(9300));
    // Load: the ribbon's picture and colour, then the labels from the (empty) code.
    ui::terapkanLatarUtama(this, true);
    GambarBarcode(Text1->text(), Picture[0]);
    Text1_Change();
}

// The picture is turned back into its index so that the image lands in the matching slot of
// gambar_. A pointer that is none of the six is ignored.
void FrmBarcode::GambarBarcode(const QString& teks, QLabel* picture)
{
    int k = 0;
    while (k < 6 && Picture[k] != picture)
        ++k;
    if (k == 6)
        return;
    // The wp:: is needed: inside the class the plain name finds this member and hides the free
    // drawing function.
    const QImage img = wp::GambarBarcode(teks, picture->height());
    // Stored before the null test, so clearing the code also clears the slot and a later print
    // cannot bring back the previous label.
    gambar_[k] = img;
    if (img.isNull()) {
        // Cleared: the picture keeps the width the last drawing left.
        picture->clear();
        return;
    }
    // The width follows the image but the height must stay, since the next drawing reads it as its
    // input.
    picture->resize(img.width(), picture->height());
    picture->setPixmap(QPixmap::fromImage(img));
}

void FrmBarcode::Text1_Change()
{
    for (QLabel* p : Picture)
        GambarBarcode(Text1->text(), p);
}

void FrmBarcode::CmdCetak_Click(int k)
{
    if (k < 1 || k > 6)
        return;
    // The area is always the full size and starts white, so a cleared label prints as an empty
    // area.
    QImage area(kLebarCetakPx, kTinggiCetakPx, QImage::Format_RGB32);
    area.fill(Qt::white);
    const QImage& img = gambar_[k - 1];
    if (!img.isNull()) {
        // The image at its own size at the top left; what lies beyond the area is cut off.
        QPainter lukis(&area);
        // The painter ends with this block, so the drawing on area is finished before the printer
        // gets it.
        lukis.drawImage(0, 0, img);
    }
    try {
        print::Printer p;
        p.DocName(QStringLiteral("Barcode"));
        p.PaintPicture(area, 120, 240);
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, this);
    }
}

void FrmBarcode::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void FrmBarcode::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ui::letakkanKeluar(CmdKeluar, e->size());
}

} // namespace wp
