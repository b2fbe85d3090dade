/*
 * Builds a sheet of fifteen equal barcode labels for one item and prints it. A new code goes
 * through gantiKode, which looks up name and price, draws the labels and lays them out; an edit of
 * name, price or size repeats the last two steps. Drawing has to come before Ukuran, because the
 * grid is computed from lebarTw_ and tinggiTw_, which the first label's drawing sets. Printing
 * redraws nothing: it pairs the images in gambar_ with the places in letak_.
 */
#include "backoffice/FrmBarcode2.h"

#include "backoffice/Code39.h"
#include "backoffice/TataLabel.h"
#include "platform/db/Koneksi.h"
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

// The font is set before adjustSize, so the label is measured with the font it is shown in.
QLabel* buatLabel(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    l->move(ui::twip(kiri), ui::twip(atas));
    l->adjustSize();
    return l;
}

QComboBox* buatCombo(QWidget* induk, const char* nama, int kiri, int lebar)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(QString::fromLatin1(nama));
    c->setEditable(true);
    // Typed text is used as it stands and does not join the list when Enter is pressed.
    c->setInsertPolicy(QComboBox::NoInsert);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    c->setFont(f);
    letakkan(c, kiri, 360, lebar, 420);
    return c;
}

} // namespace

FrmBarcode2::FrmBarcode2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBarcode2"));
    setWindowTitle(QStringLiteral("Wirapasar - Cetak Barcode"));
    ui::aturLatar(this, QColor(0x8E, 0xB0, 0xDA));

    Label1 = buatLabel(this, "Label1", QStringLiteral("Kode"), 120, 120);
    Text1 = buatCombo(this, "Text1", 120, 3015);
    Label2 = buatLabel(this, "Label2", QStringLiteral("Ukuran"), 3240, 120);
    TxtUkuran = buatCombo(this, "TxtUkuran", 3240, 1335);
    // Fourteen heights in twips, from 700 to 2000.
    for (int u = 700; u <= 2000; u += 100)
        TxtUkuran->addItem(QString::number(u));
    // Set before the signals are connected, so it starts no drawing. tinggi_ keeps its initial
    // 1095 until TxtUkuran_Click reads this text.
    TxtUkuran->setEditText(QStringLiteral("1000"));
    CmdCetak = buatTombol(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"));
    letakkan(CmdCetak, 4680, 360, 855, 420);
    CmdCetak2 = buatTombol(this, QStringLiteral("CmdCetak2"), QStringLiteral("Cetak"));
    letakkan(CmdCetak2, 5640, 360, 855, 420);
    TxtNama = new QLineEdit(this);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    letakkan(TxtNama, 6720, 240, 2655, 285);
    TxtHargaJual = new QLineEdit(this);
    TxtHargaJual->setObjectName(QStringLiteral("TxtHargaJual"));
    letakkan(TxtHargaJual, 6720, 600, 1335, 285);
    for (int i = 0; i < 15; ++i) {
        Picture[i] = new QLabel(this);
        Picture[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Picture[i]->setAutoFillBackground(true);
        Picture[i]->setStyleSheet(QStringLiteral("background: white;"));
        Picture[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Three columns and five rows: picture index 4 is column 1, row 1, at 120 + 3120 = 3240
        // and 1200 + 1200 = 2400.
        letakkan(Picture[i], 120 + (i % 3) * 3120, 1200 + (i / 3) * 1200, 3000, 1095);
    }
    resize(ui::twip(12270), ui::twip(8595));
    // The design places stand until the first layout: the pitch of the design size (3200 x 1395).
    Ukuran();

    connect(Text1, &QComboBox::editTextChanged, this, [this] { gantiKode(); });
    // Choosing the entry that is already shown changes no text, so this signal is needed to look
    // the item up again.
    connect(Text1, &QComboBox::activated, this, [this] { gantiKode(); });
    // This also fires while a lookup fills the boxes, when the new name still stands beside the
    // old price. The drawing at the end of gantiKode comes after both boxes are set and shows the
    // final pair.
    connect(TxtNama, &QLineEdit::textChanged, this, [this] {
        Gambar();
        Ukuran();
    });
    connect(TxtHargaJual, &QLineEdit::textChanged, this, [this] {
        Gambar();
        Ukuran();
    });
    connect(TxtUkuran, &QComboBox::editTextChanged, this, [this] {
        Gambar();
        Ukuran();
    });
    // Choosing an entry takes over a new height; the edit signal above redraws with the height
    // already in tinggi_.
    connect(TxtUkuran, &QComboBox::activated, this, [this] { TxtUkuran_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, &FrmBarcode2::CmdCetak_Click);
    connect(CmdCetak2, &QPushButton::clicked, this, &FrmBarcode2::CmdCetak2_Click);

    // Load: a fresh connection (a failure leaves the old one), the code list, the change handling,
    // then the ribbon's picture and colour.
    try {
        BukaKoneksi();
    } catch (const db::DbError&) {
    }
    TampilkanBarang();
    gantiKode();
    ui::terapkanLatarUtama(this, true);
    ui::pusatkanDiLayar(this);
    ui::saatAktif(this, [this] {
        TxtUkuran_Click();
        Text1->setFocus();
    });
}

// The lookup comes first because the text line of the label is made from the two boxes it fills.
void FrmBarcode2::gantiKode()
{
    TampilkanDataBarang();
    Gambar();
    Ukuran();
}

void FrmBarcode2::TampilkanBarang()
{
    // Filling an editable combo changes its text, as the first item added becomes the current one.
    // Blocking the signals keeps that from starting lookups while the list is being built.
    Text1->blockSignals(true);
    Text1->clear();
    try {
        const db::Rows rows = KoneksiDatabase->query(QStringLiteral("SELECT Kode FROM MASTERBARANG"));
        for (const db::Baris b : rows)
            Text1->addItem(b.teks(QStringLiteral("Kode")).trimmed());
    } catch (const db::DbError&) {
        // The list stays empty; codes can still be typed.
    }
    // Removes the first item's code from the edit field so that no item is preselected. The
    // signals are still blocked, so a caller has to run gantiKode itself, as the constructor does.
    Text1->setEditText(QString());
    Text1->blockSignals(false);
}

void FrmBarcode2::TampilkanDataBarang()
{
    // Both start empty, so an unknown code, a null field and a database error all end with the box
    // emptied.
    QString nama, harga;
    try {
        // The code is bound as a parameter, so a quote character in it cannot break the statement.
        const db::Rows rows =
            KoneksiDatabase->query(QStringLiteral("SELECT Nama, HargaJual FROM MASTERBARANG WHERE Kode = ?"),
                                   {Text1->currentText().trimmed()});
        if (!rows.empty()) {
            // A missing name or price empties its box: no label keeps the previous item's.
            const db::Baris b = rows.at(0);
            nama = b.teks(QStringLiteral("Nama")).trimmed();
            if (!b.isNull(QStringLiteral("HargaJual")))
                harga = teksHargaLabel(b.teks(QStringLiteral("HargaJual")));
        }
    } catch (const db::DbError&) {
    }
    TxtNama->setText(nama);
    TxtHargaJual->setText(harga);
}

void FrmBarcode2::Gambar()
{
    // With an empty code the last labels stay on screen and in gambar_, and a print would still
    // use them.
    if (Text1->currentText().trimmed().isEmpty())
        return;
    for (QLabel* p : Picture)
        GambarBarcode(Text1->currentText(), p);
}

void FrmBarcode2::GambarBarcode(const QString& teks, QLabel* picture)
{
    int k = 0;
    while (k < 15 && Picture[k] != picture)
        ++k;
    if (k == 15 || teks.isEmpty())
        return;
    // The bars take the label less 200 twips; the strip below carries the price-and-name line. A label
    // under 200 twips is not lowered, so it ends 200 twips taller than its size.
    const int batang = tinggi_ >= 200 ? tinggi_ - 200 : tinggi_;
    const int batangPx = ui::twip(batang);
    // The strip is the difference of two converted values, so bars and strip add up to totalPx
    // however the conversion rounds. A height of 1000 gives 800 twips of bars and 1000 in total; a
    // height of 150 gives 150 and 350.
    const int totalPx = ui::twip(batang + 200);
    const QImage img =
        wp::GambarBarcode(teks, batangPx, totalPx - batangPx,
                          TxtHargaJual->text() + QStringLiteral("  ") + TxtNama->text().trimmed());
    gambar_[k] = img;
    // All fifteen labels are drawn from the same texts and height, so the first can stand for the
    // grid. Its width goes back to twips at 15 per pixel: 200 pixels become 3000.
    if (k == 0) {
        lebarTw_ = img.width() * 15;
        tinggiTw_ = batang + 200;
    }
    picture->resize(img.width(), totalPx);
    picture->setPixmap(QPixmap::fromImage(img));
}

void FrmBarcode2::Ukuran()
{
    // The loop below and the printing index fifteen places without a check, so tataLabel has to
    // return at least that many. The constructor's first call fills letak_ before a button can be
    // clicked.
    letak_ = tataLabel(lebarTw_, tinggiTw_);
    for (int i = 0; i < 15; ++i)
        Picture[i]->move(ui::twip(letak_[i].x()), ui::twip(letak_[i].y()));
}

void FrmBarcode2::TxtUkuran_Click()
{
    const int t = tinggiDariUkuran(TxtUkuran->currentText());
    // A negative result leaves the old height in force, and the labels are still redrawn with it.
    if (t >= 0) {
        tinggi_ = t;
        // Needed when the code is empty: Gambar then returns early and the grid would otherwise
        // keep the old pitch. With a code present, the drawing overwrites this value.
        tinggiTw_ = t;
        for (QLabel* p : Picture)
            p->resize(p->width(), ui::twip(t));
    }
    Gambar();
    Ukuran();
}

void FrmBarcode2::AturUkuranDanPosisi()
{
    // Rebuilt for every print, since images and places may have changed. Slots without an image
    // are left out, so a window that has drawn nothing yet prints no labels.
    cetakan_.clear();
    for (int i = 0; i < 15; ++i)
        if (!gambar_[i].isNull())
            cetakan_.append({gambar_[i], letak_[i]});
}

void FrmBarcode2::cetak(bool latarJendela)
{
    try {
        print::Printer p;
        p.DocName(windowTitle());
        if (latarJendela) {
            // The window's own background behind the labels: its colour over the sheet's extent.
            int kanan = 0, bawah = 0;
            // The extent comes from the widgets' present sizes, so it includes pictures without an
            // image. The fill reaches 120 twips past the outermost edges.
            for (int i = 0; i < 15; ++i) {
                kanan = std::max(kanan, letak_[i].x() + Picture[i]->width() * 15);
                bawah = std::max(bawah, letak_[i].y() + Picture[i]->height() * 15);
            }
            p.ForeColor(palette().color(QPalette::Window));
            // Painted before the labels, which would otherwise be covered by it.
            p.Line(0, 0, kanan + 120, bawah + 120, true, true);
        }
        AturUkuranDanPosisi();
        // Every label at its laid-out place in twips, at its own size: nothing is cut at the window.
        for (const auto& [img, letak] : std::as_const(cetakan_))
            p.PaintPicture(img, letak.x(), letak.y());
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, this);
    }
}

void FrmBarcode2::CmdCetak_Click()
{
    cetak(false);
}

void FrmBarcode2::CmdCetak2_Click()
{
    cetak(true);
}

} // namespace wp
