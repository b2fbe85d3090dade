// Layout helpers of the supplier and customer windows.
#include "masterdata/TataForm.h"

#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace wp::tata {

// Builds the parts of the supplier and customer windows from positions and sizes in twips. Each
// builder makes the widget as a child of induk, gives it its object name and geometry, and returns
// it; Qt deletes it with that parent, so callers need not. The text widgets share one font through
// sans, so a change there reaches them all.
QFont sans(double ukuran, bool tebal)
{
    return ui::hurufSans(ukuran, tebal);
}

QLineEdit* kotak(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi)
{
    auto* e = new QLineEdit(induk);
    e->setObjectName(QString::fromLatin1(nama));
    e->setFont(sans(9.75));
    QPalette pal = e->palette();
    // Base is the colour painted behind the typed text. The palette is changed as a copy and has
    // to be set back to take effect.
    pal.setColor(QPalette::Base, Qt::white);
    e->setPalette(pal);
    ui::letakkan(e, kiri, atas, lebar, tinggi);
    return e;
}

QPlainTextEdit* kotakBaris(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi)
{
    auto* e = new QPlainTextEdit(induk);
    e->setObjectName(QString::fromLatin1(nama));
    e->setFont(sans(9.75));
    e->setTabChangesFocus(true);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::white);
    e->setPalette(pal);
    ui::letakkan(e, kiri, atas, lebar, tinggi);
    return e;
}

QLabel* label(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas, int lebar, int tinggi)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(sans(9.75));
    ui::letakkan(l, kiri, atas, lebar, tinggi);
    return l;
}

QFrame* garisMerah(QWidget* induk, const char* nama, int kiri, int kanan, int atas)
{
    auto* g = new QFrame(induk);
    g->setObjectName(QString::fromLatin1(nama));
    ui::aturLatar(g, Qt::red);
    // The arguments are two edges, so the width is their difference: 120 to 5120 gives 5000 twips.
    // The height is already in pixels and skips the conversion.
    g->setGeometry(ui::twip(kiri), ui::twip(atas), ui::twip(kanan - kiri), 2);
    return g;
}

void ukuranTetapTengah(QWidget* w, int lebar, int tinggi)
{
    // The size is set before centring, since the centred position depends on it.
    w->setFixedSize(ui::twip(lebar), ui::twip(tinggi));
    ui::pusatkanDiLayar(w);
}

QComboBox* kotakLevel(QWidget* induk, int kiri, int atas, int lebar, int tinggi)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(QStringLiteral("TxtLevel"));
    c->setEditable(true);
    // Enter on a typed text does not add it to the list, but the box can still hold a text other
    // than the two entries.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(sans(9.75));
    c->addItems({QStringLiteral("ECER"), QStringLiteral("GROSIR")});
    c->setEditText(QStringLiteral("ECER"));
    ui::letakkan(c, kiri, atas, lebar, tinggi);
    return c;
}

}  // namespace wp::tata
