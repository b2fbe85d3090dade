// The main window.
#include "shell/FrmUtama.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/Tema.h"
#include "shell/AaaaTheme.h"
#include "shell/HakAkses.h"
#include "shell/PengaturanToko.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/Regional.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace wp {

namespace {

// Every step of the load, activation, click and close runs with its errors ignored.
template <class F> void coba(F&& f)
{
    // A throw ends only the step it happens in, and nothing is reported. Later steps therefore run
    // with whatever the failed one left behind, such as an unchanged title or a ribbon without
    // buttons.
    try {
        f();
    } catch (...) {
    }
}

// Each button's right is the one DaftarAksiBerhak gives its id.
struct TombolRibbon {
    // The key that ties the tables together: HakUntukAksi, jendelaModul and ACPRibbon1_ButtonClick
    // all go by it, so a new or renamed id has to be carried through each of them.
    const char* id;
    // Key of the ribbon category added in Form_Load: "1" for the one with transactions, "2" for
    // the one with master data.
    const char* kategori;
    const char* caption;
    // Picture number counted from 1, so picture 6 is the element at index 5 of ImageList1.
    qint16 ikon;
};

// The order in which the buttons are added, and the blanks of each caption, are part of the look.
const TombolRibbon DaftarTombol[] = {
    {"barang", "2", " BARANG ", 6},
    {"suplier", "2", "  SUPLIER  ", 7},
    {"pelanggan", "2", "PELANGGAN", 24},
    {"pembelian", "1", "PEMBELIAN", 11},
    {"penjualan", "1", "PENJUALAN", 12},
    {"hutang", "1", " HUTANG ", 13},
    {"piutang", "1", " PIUTANG ", 14},
    {"biaya", "1", "   BIAYA   ", 26},
    {"kas", "1", "      KAS      ", 23},
    {"laporan", "1", "LAPORAN", 16},
    {"backoffice", "2", "BACKOFFICE", 17},
    {"kalkulator", "2", "KALKULATOR", 18},
    {"password", "2", "PASSWORD", 19},
    {"pengaturan", "2", "PENGATURAN", 25},
};

// Maps a button id to the window it opens. The table is built on the first call and then reused.
// The calculator has no entry, since it starts a program instead of a window and has its own
// branch in the click handler.
const QHash<QString, QString>& jendelaModul()
{
    static const QHash<QString, QString> peta{
        {QStringLiteral("barang"), QStringLiteral("AaBarang")},
        {QStringLiteral("suplier"), QStringLiteral("AaSuplier")},
        {QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan")},
        {QStringLiteral("pembelian"), QStringLiteral("BbBeli0")},
        {QStringLiteral("penjualan"), QStringLiteral("CcJual0")},
        {QStringLiteral("service"), QStringLiteral("CbServiceDaftar")},
        {QStringLiteral("hutang"), QStringLiteral("DdHutang")},
        {QStringLiteral("piutang"), QStringLiteral("DdPiutang")},
        {QStringLiteral("biaya"), QStringLiteral("CdBiaya")},
        {QStringLiteral("kas"), QStringLiteral("FrmKas")},
        {QStringLiteral("laporan"), QStringLiteral("EeLaporan")},
        {QStringLiteral("backoffice"), QStringLiteral("FrmBackOffice")},
        {QStringLiteral("password"), QStringLiteral("FrmPassword")},
        {QStringLiteral("pengaturan"), QStringLiteral("FrmPengaturan")},
    };
    return peta;
}

// ---- the pictures of ImageList1 ------------------------------------------------------------------
// Simple pictograms drawn on a 64-pixel grid; the ribbon shows them at 32 pixels.

using Lukis = void (*)(QPainter&);

// Lines are centred on their points and the round caps reach half a width further: a line of width
// 4 from x = 42 to 54 covers 40 to 56. Shapes near the edge of the grid need that much room.
QPen garis(const QColor& c, qreal tebal = 3)
{
    return QPen(c, tebal, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor Tinta(45, 55, 72);

void lukisKotakBarang(QPainter& p)
{
    QPainterPath depan, atas, sisi;
    depan.addPolygon(QPolygonF({{8, 24}, {34, 32}, {34, 58}, {8, 48}}));
    sisi.addPolygon(QPolygonF({{34, 32}, {56, 22}, {56, 46}, {34, 58}}));
    atas.addPolygon(QPolygonF({{8, 24}, {30, 14}, {56, 22}, {34, 32}}));
    p.setPen(garis(QColor(120, 72, 28), 2));
    p.setBrush(QColor(214, 160, 92));
    p.drawPath(depan);
    p.setBrush(QColor(190, 134, 70));
    p.drawPath(sisi);
    p.setBrush(QColor(236, 190, 126));
    p.drawPath(atas);
    // The tape goes on after the faces so that it lies on top. It starts at (19, 19), the middle
    // of the lid's left edge, crosses to (45, 27), the middle of the opposite edge, and runs down
    // the right side.
    p.setPen(garis(QColor(250, 236, 200), 4));
    p.drawLine(QPointF(19, 19), QPointF(45, 27));
    p.drawLine(QPointF(45, 27), QPointF(45, 51));
}

void lukisTruk(QPainter& p)
{
    p.setPen(garis(Tinta, 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(4, 16, 36, 28), 3, 3);
    p.setBrush(QColor(52, 120, 210));
    QPainterPath kabin;
    kabin.addPolygon(QPolygonF({{40, 24}, {52, 24}, {60, 34}, {60, 44}, {40, 44}}));
    // A polygon added to a path stays open unless its last point repeats the first; closing it
    // draws the outline's final edge.
    kabin.closeSubpath();
    p.drawPath(kabin);
    p.setBrush(QColor(200, 230, 255));
    p.drawPolygon(QPolygonF({{44, 27}, {51, 27}, {56, 34}, {44, 34}}));
    p.setBrush(QColor(60, 60, 60));
    // The wheels come after the body: they reach from y = 41 to 53 and cover part of its lower
    // edge at 44.
    p.drawEllipse(QPointF(16, 47), 6, 6);
    p.drawEllipse(QPointF(50, 47), 6, 6);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(QPointF(16, 47), 2.5, 2.5);
    p.drawEllipse(QPointF(50, 47), 2.5, 2.5);
}

// All measures grow with the head radius r: the body is 4r wide and ends 4.2r below the head's
// centre. With r = 9 and the head at (24, 26) it spans x from 6 to 42 and ends at 63.8, just
// inside the 64-pixel grid.
void lukisOrang(QPainter& p, QPointF kepala, qreal r, const QColor& warna)
{
    p.setPen(garis(warna.darker(150), 2));
    p.setBrush(warna);
    QPainterPath badan;
    badan.moveTo(kepala.x() - r * 2, kepala.y() + r * 4.2);
    badan.cubicTo(kepala.x() - r * 2, kepala.y() + r * 1.2, kepala.x() + r * 2, kepala.y() + r * 1.2,
                  kepala.x() + r * 2, kepala.y() + r * 4.2);
    badan.closeSubpath();
    p.drawPath(badan);
    p.setBrush(warna.lighter(125));
    p.drawEllipse(kepala, r, r);
}

void lukisPelanggan(QPainter& p)
{
    // The figure at the back is painted first, so the green one overlaps it.
    lukisOrang(p, {40, 18}, 8, QColor(70, 130, 200));
    lukisOrang(p, {24, 26}, 9, QColor(60, 170, 90));
}

void lukisTroli(QPainter& p)
{
    p.setPen(garis(Tinta, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{4, 10}, {14, 10}, {22, 42}, {52, 42}}));
    p.setPen(garis(Tinta, 2));
    p.setBrush(QColor(80, 160, 230));
    p.drawPolygon(QPolygonF({{16, 16}, {58, 16}, {52, 36}, {21, 36}}));
    p.setPen(garis(QColor(255, 255, 255), 2));
    p.drawLine(QPointF(29, 18), QPointF(31, 34));
    p.drawLine(QPointF(42, 18), QPointF(41, 34));
    p.setPen(garis(Tinta, 2));
    p.setBrush(Tinta);
    p.drawEllipse(QPointF(26, 52), 5, 5);
    p.drawEllipse(QPointF(48, 52), 5, 5);
}

void lukisMesinKasir(QPainter& p)
{
    p.setPen(garis(Tinta, 2));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(30, 6, 26, 14));
    p.setBrush(QColor(120, 230, 140));
    p.drawRect(QRectF(33, 9, 20, 8));
    p.setBrush(QColor(230, 120, 40));
    QPainterPath badan;
    badan.addPolygon(QPolygonF({{10, 26}, {54, 26}, {60, 46}, {4, 46}}));
    badan.closeSubpath();
    p.drawPath(badan);
    p.setBrush(QColor(255, 235, 210));
    // The second row is moved 2 to the left, following the housing, which widens downwards. The
    // last key, b = 1 and k = 3, lands at (42, 37).
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(14 + k * 10 - b * 2, 30 + b * 7, 7, 4));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(4, 46, 56, 12));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(24, 50, 16, 3));
}

// Draws a sheet with its top right corner cut off by 10 and text lines every 7. For a top of 4 and
// a bottom of 54 the lines fall at 18, 25, 32, 39 and 46; the next, 53, would pass the limit of
// 48.
void lukisDokumen(QPainter& p, const QRectF& r)
{
    p.setPen(garis(Tinta, 2));
    p.setBrush(Qt::white);
    QPainterPath kertas;
    kertas.moveTo(r.topLeft());
    kertas.lineTo(r.right() - 10, r.top());
    kertas.lineTo(r.right(), r.top() + 10);
    kertas.lineTo(r.bottomRight());
    kertas.lineTo(r.bottomLeft());
    kertas.closeSubpath();
    p.drawPath(kertas);
    p.setPen(garis(QColor(150, 160, 175), 2));
    for (qreal y = r.top() + 14; y < r.bottom() - 6; y += 7)
        p.drawLine(QPointF(r.left() + 6, y), QPointF(r.right() - 6, y));
}

void lukisPanah(QPainter& p, const QPointF& pusat, const QColor& warna, bool keluar)
{
    p.setPen(garis(warna.darker(140), 2));
    p.setBrush(warna);
    p.drawEllipse(pusat, 13, 13);
    p.setPen(garis(Qt::white, 4));
    // Horizontal offsets are multiplied by this sign, so one set of points draws both directions.
    // Around x = 46 the tip lies at 53 for keluar and at 39 otherwise.
    const qreal a = keluar ? -1 : 1;  // keluar points right, masuk points left
    p.drawLine(QPointF(pusat.x() + 7 * a, pusat.y()), QPointF(pusat.x() - 7 * a, pusat.y()));
    p.drawPolyline(QPolygonF({{pusat.x() - 1 * a, pusat.y() - 6},
                              {pusat.x() - 7 * a, pusat.y()},
                              {pusat.x() - 1 * a, pusat.y() + 6}}));
}

void lukisHutang(QPainter& p)
{
    lukisDokumen(p, QRectF(6, 4, 36, 50));
    // Painted after the sheet, so the disc covers its lower right corner.
    lukisPanah(p, {46, 46}, QColor(220, 60, 50), false);
}

void lukisPiutang(QPainter& p)
{
    lukisDokumen(p, QRectF(6, 4, 36, 50));
    lukisPanah(p, {46, 46}, QColor(50, 160, 70), true);
}

void lukisUang(QPainter& p, const QRectF& r)
{
    p.setPen(garis(QColor(30, 110, 50), 2));
    p.setBrush(QColor(120, 200, 120));
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(200, 240, 200));
    p.drawEllipse(r.center(), r.height() / 3.2, r.height() / 3.2);
}

void lukisBiaya(QPainter& p)
{
    lukisUang(p, QRectF(4, 12, 46, 26));
    lukisUang(p, QRectF(8, 20, 46, 26));
    p.setPen(garis(QColor(160, 30, 30), 2));
    p.setBrush(QColor(225, 60, 50));
    p.drawEllipse(QPointF(48, 48), 12, 12);
    p.setPen(garis(Qt::white, 4));
    p.drawLine(QPointF(42, 48), QPointF(54, 48));
}

void lukisKas(QPainter& p)
{
    p.setPen(garis(QColor(150, 100, 10), 2));
    // Builds the stack from the bottom up at y = 50, 42, 34 and 26. Each new coin hides the upper
    // half of the top below it and leaves the lower curve visible as a rim.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 50 - i * 8;
        p.setBrush(QColor(240, 196, 50));
        p.drawRect(QRectF(8, y - 4, 30, 8));
        p.setBrush(QColor(255, 222, 90));
        p.drawEllipse(QRectF(8, y - 8, 30, 8));
    }
    lukisUang(p, QRectF(30, 30, 30, 22));
}

void lukisGrafik(QPainter& p)
{
    p.setPen(garis(Tinta, 3));
    p.drawLine(QPointF(8, 6), QPointF(8, 56));
    p.drawLine(QPointF(8, 56), QPointF(58, 56));
    p.setPen(garis(Tinta, 1.5));
    const QColor warna[] = {QColor(70, 130, 220), QColor(240, 150, 40), QColor(70, 180, 90)};
    const qreal tinggi[] = {22, 40, 30};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(warna[i]);
        // The bars stand on y = 54 and grow upwards, so a height of 40 puts the top at 14.
        p.drawRect(QRectF(14 + i * 15, 54 - tinggi[i], 11, tinggi[i]));
    }
}

void lukisGir(QPainter& p)
{
    QPainterPath gir;
    const QPointF c(32, 32);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        // The shift is set before the turn, so each tooth is first rotated about the origin and
        // then moved to the centre. The eight teeth are 45 degrees apart and reach inwards to 15,
        // under the disc of radius 19.
        t.translate(c.x(), c.y());
        t.rotate(i * 45);
        gir.addPolygon(t.map(QPolygonF(QRectF(-5, -27, 10, 12))));
    }
    gir.addEllipse(c, 19, 19);
    // Teeth and disc overlap. Winding fill keeps the overlaps solid, where the default odd-even
    // rule would turn them into holes, and simplified() then merges everything into one outline
    // without inner lines.
    gir.setFillRule(Qt::WindingFill);
    QPainterPath penuh = gir.simplified();
    QPainterPath lubang;
    lubang.addEllipse(c, 8, 8);
    p.setPen(garis(QColor(60, 70, 85), 2));
    p.setBrush(QColor(150, 160, 175));
    // The hole is cut out of the shape rather than painted over it, so the button's background
    // shows through.
    p.drawPath(penuh.subtracted(lubang));
}

void lukisKalkulator(QPainter& p)
{
    p.setPen(garis(Tinta, 2));
    p.setBrush(QColor(70, 80, 95));
    p.drawRoundedRect(QRectF(12, 4, 40, 56), 5, 5);
    p.setBrush(QColor(190, 230, 200));
    p.drawRect(QRectF(17, 9, 30, 12));
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 3; ++k) {
            p.setBrush(k == 2 ? QColor(240, 150, 40) : QColor(235, 235, 235));
            p.drawRoundedRect(QRectF(17 + k * 11, 26 + b * 11, 8, 8), 1.5, 1.5);
        }
}

void lukisKunci(QPainter& p)
{
    p.setPen(garis(QColor(150, 100, 10), 2));
    p.setBrush(QColor(245, 200, 60));
    QPainterPath kunci;
    // Ring, shaft and bits overlap and are merged in the same way as the gear, with the hole taken
    // out last.
    kunci.addEllipse(QPointF(20, 24), 14, 14);
    kunci.addRect(QRectF(28, 20, 30, 8));
    kunci.addRect(QRectF(46, 28, 6, 10));
    kunci.addRect(QRectF(54, 28, 4, 7));
    kunci.setFillRule(Qt::WindingFill);
    QPainterPath lubang;
    lubang.addEllipse(QPointF(16, 22), 4.5, 4.5);
    p.drawPath(kunci.simplified().subtracted(lubang));
}

void lukisPengaturan(QPainter& p)
{
    const qreal posisi[] = {22, 42, 30};
    for (int i = 0; i < 3; ++i) {
        // The three sliders lie at y = 14, 32 and 50, each with its knob centred on the matching
        // entry of posisi.
        const qreal y = 14 + i * 18;
        p.setPen(garis(Tinta, 4));
        p.drawLine(QPointF(8, y), QPointF(56, y));
        p.setPen(garis(QColor(30, 80, 150), 2));
        p.setBrush(QColor(90, 160, 230));
        p.drawRoundedRect(QRectF(posisi[i] - 5, y - 7, 10, 14), 3, 3);
    }
}

// Stands in for picture numbers that have no drawing of their own.
void lukisUmum(QPainter& p) { lukisDokumen(p, QRectF(14, 6, 36, 52)); }

QIcon ikonDari(Lukis lukis)
{
    QPixmap gambar(64, 64);
    // A new pixmap has undefined contents, so it must be cleared before drawing, or the unpainted
    // parts would not be transparent.
    gambar.fill(Qt::transparent);
    QPainter p(&gambar);
    p.setRenderHint(QPainter::Antialiasing);
    lukis(p);
    // Painting has to be finished before the pixmap is handed on, because the painter must not
    // still be active on it.
    p.end();
    return QIcon(gambar);
}

}  // namespace

// Form_Load compares this word with MerekEdisi, ignoring case, to choose which of the two button
// bars is shown.
QString FrmUtama::kataEdisiRibbon() { return QStringLiteral("PASAR"); }

QList<QIcon> FrmUtama::buatImageList()
{
    QHash<int, Lukis> dipakai{
        {6, lukisKotakBarang}, {7, lukisTruk},     {11, lukisTroli},  {12, lukisMesinKasir},
        {13, lukisHutang},     {14, lukisPiutang}, {16, lukisGrafik}, {17, lukisGir},
        {18, lukisKalkulator}, {19, lukisKunci},   {23, lukisKas},    {24, lukisPelanggan},
        {25, lukisPengaturan}, {26, lukisBiaya},
    };
    QList<QIcon> daftar;
    // Yields 26 pictures without gaps, so that a number always finds its place: number 8, say, has
    // no entry above and gets the general document.
    for (int i = 1; i <= 26; ++i)
        daftar << ikonDari(dipakai.value(i, lukisUmum));
    return daftar;
}

// Both button bars are always built; Form_Load decides which one is visible. Loading comes last
// because it uses the bars, the MDI area and the picture list.
FrmUtama::FrmUtama(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmUtama"));
    setWindowTitle(QStringLiteral("-"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 700);

    auto* isi = new QWidget(this);
    isi->setObjectName(QStringLiteral("isi"));
    auto* tata = new QVBoxLayout(isi);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->setSpacing(0);

    ACPRibbon1 = new ui::Ribbon(isi);
    ACPRibbon1->setObjectName(QStringLiteral("ACPRibbon1"));
    tata->addWidget(ACPRibbon1);

    ACPRibbonB1 = new ui::Ribbon(isi);
    ACPRibbonB1->setObjectName(QStringLiteral("ACPRibbonB1"));
    tata->addWidget(ACPRibbonB1);
    buatBarAlternatif();

    MdiArea = new QMdiArea(isi);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The stretch factor gives the MDI area the height the bars leave free.
    tata->addWidget(MdiArea, 1);
    setCentralWidget(isi);

    ImageList1 = buatImageList();

    connect(ACPRibbon1, &ui::Ribbon::ButtonClick, this, &FrmUtama::ACPRibbon1_ButtonClick);
    ui::saatAktif(this, [this] { Form_Activate(); });
    Form_Load();
}

void FrmUtama::buatBarAlternatif()
{
    struct Baris {
        // Address of the member that is to receive the button; the loop stores the created button
        // through it.
        QPushButton** tombol;
        const char* nama;
        const char* caption;
        const char* id;
    };
    const Baris daftar[] = {
        {&CmdBarang, "CmdBarang", "BARANG", "barang"},
        {&CmdSuplier, "CmdSuplier", "SUPLIER", "suplier"},
        {&CmdPelanggan, "CmdPelanggan", "PELANGGAN", "pelanggan"},
        {&CmdPembelian, "CmdPembelian", "PEMBELIAN", "pembelian"},
        {&CmdPenjualan, "CmdPenjualan", "PENJUALAN", "penjualan"},
        {&CmdHutang, "CmdHutang", "HUTANG", "hutang"},
        {&CmdPiutang, "CmdPiutang", "PIUTANG", "piutang"},
        {&CmdLaporan, "CmdLaporan", "LAPORAN", "laporan"},
        {&CmdKas, "CmdKas", "KAS", "kas"},
        {&CmdBackOffice, "CmdBackOffice", "BACKOFFICE", "backoffice"},
        {&CmdPassword, "CmdPassword", "PASSWORD", "password"},
        {&CmdPengaturan, "CmdPengaturan", "PENGATURAN", "pengaturan"},
        {&CmdKalkulator, "CmdKalkulator", "KALKULATOR", "kalkulator"},
    };
    const int lebar = 96, tinggi = 70, jarak = 4, kiri = 8, atas = 6;
    // Half of what remains without the gap: (70 - 4) / 2 = 33, so two short buttons and their gap
    // are as high as a tall one.
    const int setengah = (tinggi - jarak) / 2;
    // Five tall buttons, then columns of two half-height ones: HUTANG/PIUTANG, LAPORAN/KAS,
    // BACKOFFICE/PASSWORD, PENGATURAN/KALKULATOR.
    for (int i = 0; i < 13; ++i) {
        const Baris& b = daftar[i];
        QPushButton* t = buatTombol(ACPRibbonB1, QString::fromLatin1(b.nama), QString::fromLatin1(b.caption));
        // AturTombol reads this property later to decide whether the button stays enabled.
        t->setProperty("hak", HakUntukAksi(QStringLiteral("FrmUtama"), QString::fromLatin1(b.id)));
        if (i < 5) {
            t->setGeometry(kiri + i * (lebar + jarak), atas, lebar, tinggi);
        } else {
            // KAS, for example, is i = 8: column 1, row 1, so x = 8 + 6 * 100 = 608 and y = 6 + 37
            // = 43, right below LAPORAN.
            const int kolom = (i - 5) / 2, baris = (i - 5) % 2;
            t->setGeometry(kiri + (5 + kolom) * (lebar + jarak), atas + baris * (setengah + jarak), lebar,
                           setengah);
        }
        // The lambda keeps its own copies of both texts, because the table is local to this
        // function. The click goes to the ribbon's handler, so both bars share one rights check.
        const QString id = QString::fromLatin1(b.id), caption = QString::fromLatin1(b.caption);
        connect(t, &QPushButton::clicked, this, [this, id, caption] { ACPRibbon1_ButtonClick(id, caption); });
        *b.tombol = t;
    }
    ACPRibbonB1->setFixedHeight(atas * 2 + tinggi);
}

// Each step may fail alone, so the window still comes up when, for example, the database cannot be
// reached. The order matters on the ribbon: theme before colours, then tabs, categories, buttons
// and the refresh.
void FrmUtama::Form_Load()
{
    // Module windows open inside this window from now on; full-size windows take its ribbon's looks.
    ui::aturPenempatan(ui::penempatanMdi(MdiArea));
    // The provider stays registered outside this object and may be asked after the window is gone.
    // The guarded pointer is null by then and an empty background is returned.
    QPointer<FrmUtama> diri(this);
    ui::aturPenyediaLatar([diri]() -> ui::LatarUtama {
        if (!diri)
            return {};
        return {diri->ACPRibbon1->LoadBackground(), diri->ACPRibbon1->BackColor()};
    });

    // Set first so that it remains when MenampilkanTitleBar finds no title or fails.
    coba([this] { setWindowTitle(JudulDefault); });
    coba([this] { MenampilkanTitleBar(); });
    coba([this] {
        // The two calls use opposite values, so exactly one bar is visible.
        const bool edisiRibbon = MerekEdisi.compare(kataEdisiRibbon(), Qt::CaseInsensitive) == 0;
        ACPRibbon1->setVisible(edisiRibbon);
        ACPRibbonB1->setVisible(!edisiRibbon);
    });
    coba([this] { AturTombol(); });
    // Any value but 0 makes closeEvent ask before the program ends.
    KonfirmasiKeluar = 1;
    coba([] { BukaKoneksi(); });
    coba([] { PaksaRegionalEnglish(); });
    coba([this] {
        // The cast gives null when the theme window is missing or of another class; NomorTema then
        // keeps its value and both bars still get the same theme.
        if (auto* tema = qobject_cast<AaaaTheme*>(ui::muatJendela(QStringLiteral("AaaaTheme"))))
            NomorTema = tema->ribbon()->Theme();
        ACPRibbonB1->setTheme(NomorTema);
        ACPRibbon1->setTheme(NomorTema);
    });
    coba([this] {
        // Read after setTheme, so that window and MDI area take the look of the theme just chosen.
        ui::aturGambarLatar(this, ACPRibbon1->LoadBackground());
        ui::aturLatar(this, ACPRibbon1->BackColor());
        MdiArea->setBackground(ACPRibbon1->BackColor());
    });
    coba([this] {
        ACPRibbon1->setImageList(ImageList1);
        ACPRibbon1->setButtonCenter(false);
    });
    coba([this] {
        ACPRibbon1->AddTab(QStringLiteral("1"), QStringLiteral("TRANSAKSI"));
        ACPRibbon1->AddTab(QStringLiteral("2"), QStringLiteral("  MASTER  "));
    });
    coba([this] {
        // These keys must match the kategori values in DaftarTombol, or the buttons would have no
        // category to go into.
        ACPRibbon1->AddCat(QStringLiteral("1"), QStringLiteral("1"), QString(), false);
        ACPRibbon1->AddCat(QStringLiteral("2"), QStringLiteral("2"), QString(), false);
    });
    coba([this] {
        // The rights are read once for the whole list. If that throws, the step ends before the
        // first button is added and the ribbon stays empty.
        const HakOperator hak = HakOperator::Baca();
        for (const TombolRibbon& t : DaftarTombol)
            if (hak.boleh(HakUntukAksi(objectName(), QString::fromLatin1(t.id))))
                ACPRibbon1->AddButton(QString::fromLatin1(t.id), QString::fromLatin1(t.kategori),
                                      QString::fromLatin1(t.caption), t.ikon);
    });
    coba([this] { ACPRibbon1->Refresh(); });
    coba([] {
        // The login window is only hidden here; Form_Activate closes it.
        if (QWidget* login = ui::jendela(QStringLiteral("frmLogin")))
            login->setVisible(false);
    });
    coba([] { ui::beriFokus(QStringLiteral("FrmMuka")); });
}

void FrmUtama::MenampilkanTitleBar()
{
    coba([this] {
        // Without a title from the settings the current one is left standing.
        if (const auto judul = JudulJendelaUtama())
            setWindowTitle(*judul);
    });
}

void FrmUtama::AturTombol()
{
    // Buttons start enabled and are only ever disabled here.
    HakOperator hak;
    try {
        hak = HakOperator::Baca();
    } catch (...) {
    }
    // Looks only at buttons placed directly on the bar, which are those of buatBarAlternatif, each
    // carrying its right in the property "hak". If the rights could not be read, the loop works
    // with a default-constructed HakOperator.
    for (QPushButton* t : ACPRibbonB1->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!hak.boleh(t->property("hak").toString()))
            t->setEnabled(false);
}

// Can run many times: once the login window is closed the first step does nothing, while the title
// is read anew, so a changed setting shows up on the next activation.
void FrmUtama::Form_Activate()
{
    coba([] {
        if (ui::termuat(QStringLiteral("frmLogin")))
            ui::tutupJendela(QStringLiteral("frmLogin"));
    });
    MenampilkanTitleBar();
}

// Both bars end here, and the id alone decides what happens. An id without a right goes straight
// on, one with a right needs the consent of IzinkanAksi, and an id that matches no branch does
// nothing.
void FrmUtama::ACPRibbon1_ButtonClick(const QString& id, const QString&)
{
    // A button the operator's rights left out or disabled can still be pressed from outside the window.
    if (!HakUntukAksi(objectName(), id).isEmpty() && !IzinkanAksi(this, qPrintable(id)))
        return;
    coba([this, id] {
        if (const auto it = jendelaModul().constFind(id); it != jendelaModul().constEnd()) {
            ui::beriFokus(*it);
        } else if (id == QLatin1String("kalkulator")) {
            jalankanKalkulator();
        } else if (id == QLatin1String("about")) {
            // Owned by the main window, which stays enabled.
            if (QWidget* about = ui::muatJendela(QStringLiteral("AaAbout")))
                ui::tampilkanDimiliki(about, this);
        }
    });
}

// The stored choice has three forms: empty takes a match from the four known calculators, an
// absolute path is used as it is, and a bare name such as "kcalc" is looked up in the search path.
// If nothing is found, no program starts and no message appears.
void FrmUtama::jalankanKalkulator()
{
    const QString pilihan =
        settings::GetSetting(NamaAplikasiRegistry, QStringLiteral("Program"), QStringLiteral("Kalkulator"))
            .trimmed();
    QString program;
    if (pilihan.isEmpty()) {
        program = sys::cariDiPath({QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"), QStringLiteral("xcalc")});
    } else if (QFileInfo(pilihan).isAbsolute()) {
        const QFileInfo fi(pilihan);
        // Directories usually carry the execute permission too, so being executable is not enough.
        if (fi.isFile() && fi.isExecutable())
            program = fi.absoluteFilePath();
    } else {
        program = sys::cariDiPath({pilihan});
    }
    if (!program.isEmpty())
        sys::proses().startDetached(program, {}, false);
}

void FrmUtama::closeEvent(QCloseEvent* e)
{
    // The children close before their frame; one that refuses keeps the whole program open.
    bool semuaTertutup = true;
    coba([this, &semuaTertutup] {
        // The list is a copy, so closing windows inside the loop does not disturb it.
        for (QMdiSubWindow* sub : MdiArea->subWindowList()) {
            QWidget* w = sub->widget();
            const QString nama = w ? w->objectName() : QString();
            // A window registered under its own name is closed through the registry, another
            // through its frame. The pointer is tested first because a frame may have no content.
            const bool tertutup = (w && ui::jendela(nama) == w) ? ui::tutupJendela(nama) : sub->close();
            // The closing above has already been tried, so the remaining windows are still asked
            // after one has refused.
            semuaTertutup = semuaTertutup && tertutup;
        }
    });
    if (!semuaTertutup) {
        e->ignore();
        return;
    }
    // The close is refused and the question shown instead. Ya in FrmUKeluar ends the process
    // itself, so the answer does not come back through this handler.
    if (KonfirmasiKeluar != 0) {
        e->ignore();
        coba([this] { ui::bukaDimiliki(QStringLiteral("FrmUKeluar"), this); });
        return;
    }
    e->accept();
}

}  // namespace wp
