// The hover link menu.
#include "platform/ui/MenuTautan.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

namespace wp::ui {

// The label is parented to induk, while menu is only a borrowed pointer that mouseMoveEvent
// dereferences, so the menu must outlive pointer moves over its links.
LabelTautan::LabelTautan(MenuTautan* menu, const QString& nama, const QString& teks, QWidget* induk)
    : QLabel(teks, induk), menu_(menu)
{
    setObjectName(nama);
    // Without tracking, moves would arrive only while a button is held, and hovering would never
    // light the link.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    setFont(f);
}

QColor LabelTautan::warna() const
{
    return palette().color(QPalette::WindowText);
}

void LabelTautan::mouseMoveEvent(QMouseEvent* e)
{
    menu_->sorot(this);
    // An accepted move stops here. If it went on to the parent it could reach latar_, whose filter
    // would paint the link resting again at once.
    e->accept();
}

void LabelTautan::mousePressEvent(QMouseEvent* e)
{
    ditekan_ = e->button() == Qt::LeftButton;
    e->accept();
}

void LabelTautan::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the label that got the press even when the pointer has left it,
    // hence the rect() test.
    const bool klik = ditekan_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    ditekan_ = false;
    e->accept();
    if (klik)
        emit Click();
}

MenuTautan::MenuTautan(QWidget* latar, QColor biasa, QColor sorot)
    : QObject(latar), latar_(latar), biasa_(biasa), sorot_(sorot)
{
    latar_->setMouseTracking(true);
    latar_->installEventFilter(this);
}

LabelTautan* MenuTautan::tambah(QWidget* induk, const QString& nama, const QString& teks)
{
    auto* t = new LabelTautan(this, nama, teks, induk);
    tautan_.append(t);
    warnai(t, biasa_);
    return t;
}

void MenuTautan::warnai(LabelTautan* t, const QColor& c)
{
    QPalette p = t->palette();
    // Runs for every link on every move, so an unchanged colour is skipped to spare a palette
    // change and repaint.
    if (p.color(QPalette::WindowText) == c)
        return;
    p.setColor(QPalette::WindowText, c);
    t->setPalette(p);
}

void MenuTautan::biruSemua()
{
    for (LabelTautan* t : std::as_const(tautan_))
        warnai(t, biasa_);
}

void MenuTautan::sorot(LabelTautan* tautan)
{
    biruSemua();
    warnai(tautan, sorot_);
}

bool MenuTautan::eventFilter(QObject* o, QEvent* e)
{
    // Only moves that reach the window itself: a child without mouse tracking swallows its own.
    if (o == latar_ && e->type() == QEvent::MouseMove)
        biruSemua();
    return QObject::eventFilter(o, e);
}

} // namespace wp::ui
