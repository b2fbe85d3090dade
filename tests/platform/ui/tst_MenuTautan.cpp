// The hover link menu: one lit link at a time, the background rests them all, and the parts that
// take no part (a group, a heading) leave the lit link as it is.
#include "platform/ui/MenuTautan.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using wp::ui::LabelTautan;
using wp::ui::MenuTautan;

namespace {

void gerak(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestMenuTautan : public QObject {
    Q_OBJECT
private slots:
    void satuMerahLatarMembiru()
    {
        QWidget jendela;
        auto* grup = new QFrame(&jendela);
        grup->setGeometry(10, 10, 200, 100);
        auto* judul = new QLabel(QStringLiteral("Judul"), grup);
        MenuTautan menu(&jendela);
        LabelTautan* a = menu.tambah(grup, QStringLiteral("A1"), QStringLiteral("Satu"));
        LabelTautan* b = menu.tambah(grup, QStringLiteral("A2"), QStringLiteral("Dua"));
        a->setGeometry(0, 40, 100, 20);
        b->setGeometry(0, 60, 100, 20);
        jendela.show();
        const QColor biru(0, 0, 255), merah(255, 0, 0);
        QCOMPARE(a->warna(), biru);
        QCOMPARE(b->warna(), biru);

        gerak(a);
        QCOMPARE(a->warna(), merah);
        gerak(b);
        QCOMPARE(a->warna(), biru);
        QCOMPARE(b->warna(), merah);
        // The group's blank part and its heading take no part.
        gerak(grup);
        gerak(judul);
        QCOMPARE(b->warna(), merah);
        gerak(&jendela);
        QCOMPARE(b->warna(), biru);
    }

    void klikSaatDilepasDiAtasnya()
    {
        QWidget jendela;
        MenuTautan menu(&jendela);
        LabelTautan* a = menu.tambah(&jendela, QStringLiteral("A1"), QStringLiteral("Satu"));
        a->setGeometry(0, 0, 100, 20);
        jendela.show();
        QSignalSpy klik(a, &LabelTautan::Click);
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(klik.count(), 1);
        QTest::mouseClick(a, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(klik.count(), 1);
    }
};

QTEST_MAIN(TestMenuTautan)
#include "tst_MenuTautan.moc"
