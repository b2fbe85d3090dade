// The entry windows' backdrop.
#include "documents/LatarEntri.h"

#include "platform/ui/Bingkai.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"

#include <QEvent>
#include <QTimer>

namespace wp {

LatarEntri::LatarEntri(const QString& nama, QString jendela, QWidget* parent)
    // A tool window stays out of the task bar; the entry window in front of it is the one listed there.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), jendela_(std::move(jendela))
{
    setObjectName(nama);
    setFocusPolicy(Qt::ClickFocus);
    ui::penuhiLayar(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        ui::bongkarJendela(this);
    });
}

QWidget* LatarEntri::muatEntri()
{
    QWidget* entri = ui::muatJendela(jendela_);
    if (entri)
        ui::tampilkanDimiliki(entri, this);
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(this, true);
    return entri;
}

void LatarEntri::Keluar()
{
    Timer1->start();
}

void LatarEntri::fokusKeEntri()
{
    QWidget* entri = ui::jendela(jendela_);
    // While a picker has the entry window disabled, the picker keeps the activation.
    if (!entri || !entri->isVisible() || !entri->isEnabled())
        return;
    entri->raise();
    entri->activateWindow();
}

void LatarEntri::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fokusKeEntri();
}

void LatarEntri::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fokusKeEntri();
}

void LatarEntri::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    fokusKeEntri();
}

void LatarEntri::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        fokusKeEntri();
}

} // namespace wp
