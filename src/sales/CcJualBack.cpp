// The cashier's backdrop.
#include "sales/CcJualBack.h"

#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "shell/PengaturanToko.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace wp {

namespace {
const QString kNama = QStringLiteral("CcJualBack");
const QString kKasir = QStringLiteral("CcJual");
} // namespace

CcJualBack::CcJualBack(QWidget* parent)
    // A tool window stays out of the task bar; the cashier in front of it is the one listed there.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(kNama);
    setFocusPolicy(Qt::ClickFocus);
    if (QScreen* layar = QGuiApplication::primaryScreen())
        setGeometry(layar->geometry());

    TxtHeader1 = new QLabel(QStringLiteral("-"), this);
    TxtHeader1->setObjectName(QStringLiteral("TxtHeader1"));
    TxtHeader1->setFont(ui::hurufLayar(QStringLiteral("Verdana"), 9.75, true));
    QPalette pal = TxtHeader1->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    TxtHeader1->setPalette(pal);
    TxtHeader1->setAutoFillBackground(false);
    TxtHeader1->adjustSize();
    TxtHeader1->move(0, 0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &CcJualBack::Timer1_Timer);

    Form_Load();
}

CcJualBack::~CcJualBack() = default;

void CcJualBack::Form_Load()
{
    // On the sales menu's road this loads the cashier (its own Load runs first); the sales register
    // has loaded and filled it already and it is only shown.
    if (QWidget* kasir = ui::muatJendela(kKasir))
        ui::tampilkanDimiliki(kasir, this);
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(this, true);
    MenampilkanHeaderFooter();
}

void CcJualBack::MenampilkanHeaderFooter()
{
    const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("Header"));
    const QString sela = QStringLiteral("  ");
    if (nilai)
        TxtHeader1->setText(nilai->at(0) + sela + nilai->at(1) + sela + nilai->at(2));
    else
        TxtHeader1->setText(sela + sela);
    TxtHeader1->adjustSize();
    int kiri = 0;
    if (QWidget* kasir = ui::jendela(kKasir))
        kiri = kasir->x() - x();
    TxtHeader1->move(kiri, 0);
}

void CcJualBack::Keluar()
{
    Timer1->start();
}

void CcJualBack::Timer1_Timer()
{
    Timer1->stop();
    ui::bongkarJendela(this);
}

void CcJualBack::fokusKeKasir()
{
    QWidget* kasir = ui::jendela(kKasir);
    // While a picker has the cashier disabled, the picker keeps the activation.
    if (!kasir || !kasir->isVisible() || !kasir->isEnabled())
        return;
    kasir->raise();
    kasir->activateWindow();
}

void CcJualBack::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fokusKeKasir();
}

void CcJualBack::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fokusKeKasir();
}

void CcJualBack::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    fokusKeKasir();
}

void CcJualBack::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        fokusKeKasir();
}

} // namespace wp
