// The push-button factory and Enter on a focused button.
#include "platform/ui/Tombol.h"

#include "platform/ui/KeyPreview.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace wp::ui {

namespace {

// One filter for every button. It sits on the button itself, so a window's key preview (an
// application filter) sees the key first and may keep it.
class KlikEnter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) ||
            pengubahTepat(ke->modifiers()) != Pengubah::Tidak)
            return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b)
            return false;
        if (b->isEnabled() && !ke->isAutoRepeat())
            b->click();
        return true;  // also a button's own default handling must not click a second time
    }
};

KlikEnter& penyaring()
{
    static KlikEnter* f = new KlikEnter;  // lives as long as the program; buttons outlive no filter
    return *f;
}

}  // namespace

void klikDenganEnter(QAbstractButton* b)
{
    if (b)
        b->installEventFilter(&penyaring());
}

void namaiTombolGambar(QAbstractButton* b, const QString& nama)
{
    b->setAccessibleName(nama);
    b->setToolTip(nama);
}

QPushButton* buatTombol(QWidget* induk, const QString& nama, const QString& teks, const QFont& huruf,
                        const QColor& terang)
{
    auto* b = new QPushButton(teks, induk);
    b->setObjectName(nama);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFont(huruf);
    b->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %1, stop:1 rgb(80,153,233));"
            " border: 1px solid rgb(80,153,233); border-radius: 4px; color: black; padding: 1px 2px; }"
            "QPushButton:hover { background: rgb(144,192,255); }"
            "QPushButton:pressed { background: rgb(80,153,233); }"
            "QPushButton:disabled { color: gray; }")
            .arg(terang.name()));
    klikDenganEnter(b);
    return b;
}

}  // namespace wp::ui
