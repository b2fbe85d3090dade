#include "purchases/BbBeliBack.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace wp {

namespace {
const QString kPembelian = QStringLiteral("BbBeli");
}

BbBeliBack::BbBeliBack(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BbBeliBack"));
    setFocusPolicy(Qt::ClickFocus);
    if (QScreen* layar = QGuiApplication::primaryScreen())
        setGeometry(layar->geometry());

    Label7 = new QLabel(QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont f(QStringLiteral("Arial Black"));
    f.setPointSizeF(9.75);
    f.setWeight(QFont::Black);
    Label7->setFont(f);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    ui::letakkan(Label7, 120, 0, 5295, 375);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        ui::bongkarJendela(this);
    });

    // Load: the purchase window over the backdrop (its own Load runs first when it is not loaded;
    // the register has loaded and filled it already), then the colours.
    if (QWidget* beli = ui::muatJendela(kPembelian))
        ui::tampilkanDimiliki(beli, this);
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(this, true);
}

void BbBeliBack::Keluar()
{
    Timer1->start();
}

void BbBeliBack::fokusKePembelian()
{
    QWidget* beli = ui::jendela(kPembelian);
    // While a picker has the purchase window disabled, the picker keeps the activation.
    if (!beli || !beli->isVisible() || !beli->isEnabled())
        return;
    beli->raise();
    beli->activateWindow();
}

void BbBeliBack::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fokusKePembelian();
}

void BbBeliBack::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fokusKePembelian();
}

void BbBeliBack::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    fokusKePembelian();
}

void BbBeliBack::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        fokusKePembelian();
}

} // namespace wp
