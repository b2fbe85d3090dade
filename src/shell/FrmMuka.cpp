// The background window.
#include "shell/FrmMuka.h"
#include "platform/image/GambarTerpisah.h"

#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/ModFungsi.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace wp {

namespace {
// Paints the backdrop: a picture stretched by a label, with a clock text above it. Construction
// shows a drawn placeholder, then Form_Load sets the colours, tries the wallpaper file and starts
// a timer that refreshes the clock every 500 ms. If the wallpaper cannot be read, the placeholder
// simply stays. Each resize places the clock again and fits the picture to the new size. These
// constants are the clock's width, height and top distance in twips.
constexpr int LebarJam = 3615;
constexpr int TinggiJam = 375;
constexpr int AtasJam = 240;
}  // namespace

FrmMuka::FrmMuka(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMuka"));
    setWindowTitle(QString());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(gambarPengganti());

    LblLihatSekarang = new QLabel(this);
    LblLihatSekarang->setObjectName(QStringLiteral("LblLihatSekarang"));
    LblLihatSekarang->setAttribute(Qt::WA_TranslucentBackground);
    LblLihatSekarang->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblLihatSekarang->setFont(ui::hurufSans(13.5));
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LblLihatSekarang->resize(ui::twip(LebarJam), ui::twip(TinggiJam));
    // White type stays readable over light wallpapers too.
    auto* bayangan = new QGraphicsDropShadowEffect(LblLihatSekarang);
    bayangan->setColor(QColor(0, 0, 0, 170));
    bayangan->setBlurRadius(4);
    bayangan->setOffset(1, 1);
    LblLihatSekarang->setGraphicsEffect(bayangan);
    // Stays hidden until AturPenampilanJam has given it a text, at the first tick of the timer.
    LblLihatSekarang->hide();

    TimerJam = new QTimer(this);
    TimerJam->setObjectName(QStringLiteral("TimerJam"));
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);

    ui::saatAktif(this, [this] { letakkanJam(); });
    // Last, because it needs the picture label and the timer to exist.
    Form_Load();
}

void FrmMuka::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    // The ribbon's picture, then its colour over the palette colour; whatever it cannot give stays.
    ui::terapkanLatarUtama(this, true);
    AturBackground();
    TimerJam->start();
}

// Both early returns leave Image1 and adaWallpaper_ as they are, so a failed second call keeps a
// wallpaper loaded before.
void FrmMuka::AturBackground()
{
    // By content: earlier versions copied any picture under this name. Decoded apart from this
    // process, at most at the screen's size: a bad file costs the start nothing.
    const QString path = sys::fileProgram(QStringLiteral("wallpaper.jpg"));
    if (!QFileInfo(path).isFile())
        return;
    QString alasan;
    const QImage gambar = gambar::bacaGambarTerpisah(path, ukuranLayar(), false, &alasan);
    if (gambar.isNull()) {
        qWarning().noquote() << "Wallpaper tidak dipakai:" << path << alasan;
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(gambar));
    adaWallpaper_ = true;
}

// Qt gives the size in device-independent pixels: 1536 x 864 at a ratio of 1.25 becomes 1920 x
// 1080. expandedTo takes the larger value of each side, so the result is at least 640 x 480.
QSize FrmMuka::ukuranLayar()
{
    const QScreen* layar = QGuiApplication::primaryScreen();
    if (!layar)
        return QSize(1920, 1080);
    return (QSizeF(layar->size()) * layar->devicePixelRatio()).toSize().expandedTo(QSize(640, 480));
}

// Ticks twice a second, but sets the text only when it differs, which spares needless repaints of
// the label and its shadow.
void FrmMuka::AturPenampilanJam()
{
    const QString teks = FormatHariTanggal(sys::Sekarang());
    if (LblLihatSekarang->text() != teks)
        LblLihatSekarang->setText(teks);
    LblLihatSekarang->setVisible(true);
}

// The left edge follows from the right one, so the clock keeps its place as the width changes.
// raise() keeps it above Image1, which covers the whole window.
void FrmMuka::letakkanJam()
{
    LblLihatSekarang->move(width() - ui::twip(LebarJam), ui::twip(AtasJam));
    LblLihatSekarang->raise();
}

void FrmMuka::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    letakkanJam();
    Image1->setGeometry(0, 0, width(), height());
}

// The static image is drawn on the first call and reused; each call makes a new pixmap from it.
QPixmap FrmMuka::gambarPengganti()
{
    // Drawn once at a generous size; the label stretches it over the window like the wallpaper.
    static const QImage gambar = [] {
        QImage pm(1200, 750, QImage::Format_ARGB32_Premultiplied);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);

        const QRectF kuning(250, 220, 820, 290);
        QLinearGradient gk(kuning.topLeft(), kuning.bottomLeft());
        gk.setColorAt(0, QColor(255, 222, 60));
        gk.setColorAt(1, QColor(240, 190, 20));
        p.setBrush(gk);
        p.drawRoundedRect(kuning, 28, 28);

        const QRectF oranye(150, 262, 860, 258);
        QLinearGradient go(oranye.topLeft(), oranye.bottomLeft());
        go.setColorAt(0, QColor(255, 150, 40));
        go.setColorAt(1, QColor(226, 96, 10));
        p.setBrush(go);
        p.drawRoundedRect(oranye, 28, 28);

        QFont judul(QStringLiteral("DejaVu Sans"));
        judul.setWeight(QFont::Black);
        // Starting size. The title may take 860 - 90 = 770 pixels; each round takes off 2, and 20
        // is the smallest size the loop can reach.
        judul.setPixelSize(64);
        // The heavy type is wide: shrink it until the title fits the panel with a margin.
        while (judul.pixelSize() > 20 && QFontMetrics(judul).horizontalAdvance(
                                             QStringLiteral("SOFTWARE WIRAPASAR")) > oranye.width() - 90)
            judul.setPixelSize(judul.pixelSize() - 2);
        QFont baris(QStringLiteral("DejaVu Sans"));
        baris.setWeight(QFont::DemiBold);
        baris.setPixelSize(30);

        // The title takes rows 312 to 402 and the line below it 412 to 462, both inside the panel
        // that ends at 520.
        const QRectF areaJudul(oranye.left(), oranye.top() + 50, oranye.width(), 90);
        const QRectF areaBaris(oranye.left(), oranye.top() + 150, oranye.width(), 50);
        // A soft shadow keeps the white type readable on the light parts of the panels.
        p.setPen(QColor(120, 50, 0, 140));
        // The dark copies, shifted by 3 and 2 pixels, are drawn first so that the white text lies
        // over them.
        p.setFont(judul);
        p.drawText(areaJudul.translated(3, 3), Qt::AlignCenter, QStringLiteral("SOFTWARE WIRAPASAR"));
        p.setFont(baris);
        p.drawText(areaBaris.translated(2, 2), Qt::AlignCenter, QStringLiteral("Jaringan - barcode support"));
        p.setPen(Qt::white);
        p.setFont(judul);
        p.drawText(areaJudul, Qt::AlignCenter, QStringLiteral("SOFTWARE WIRAPASAR"));
        p.setFont(baris);
        p.drawText(areaBaris, Qt::AlignCenter, QStringLiteral("Jaringan - barcode support"));
        return pm;
    }();
    return QPixmap::fromImage(gambar);
}

}  // namespace wp
