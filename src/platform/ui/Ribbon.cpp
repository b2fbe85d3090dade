// The ribbon widget.
#include "platform/ui/Ribbon.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace wp::ui {

namespace {

// warnaUntuk fills this by position, so reordering the fields means reordering each of its colour
// lists too.
struct Warna {
    QColor latar;  // the strip behind the tab headers; BackColor
    QColor atas;   // the body's gradient
    QColor bawah;
    QColor garis;
    QColor teks;     // captions inside the body and on the current tab
    QColor teksTab;  // the other tab headers, on the strip
    QColor sorot1;   // a button under the mouse
    QColor sorot2;
};

// Themes 1 and 2 have their own palettes; any other number gets the default one, so callers need
// no range check.
Warna warnaUntuk(qint16 tema)
{
    switch (tema) {
    case 1:
        return {QColor(142, 176, 218), QColor(236, 244, 255), QColor(201, 222, 250), QColor(141, 178, 227),
                QColor(21, 66, 139),   QColor(21, 66, 139),   QColor(255, 241, 190), QColor(255, 213, 105)};
    case 2:
        return {QColor(208, 212, 221), QColor(247, 248, 249), QColor(218, 222, 229), QColor(160, 168, 179),
                QColor(60, 66, 74),    QColor(60, 66, 74),    QColor(255, 241, 190), QColor(255, 213, 105)};
    default:
        return {QColor(83, 83, 83), QColor(240, 240, 240), QColor(204, 204, 204), QColor(115, 115, 115),
                QColor(35, 35, 35), QColor(255, 255, 255), QColor(255, 241, 190), QColor(255, 213, 105)};
    }
}

// Writes a colour in style sheet syntax, e.g. rgb(83,83,83); alpha is dropped.
QString rgb(const QColor& c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Pixel heights of the header row and of the body. The ribbon is fixed at their sum, 24 + 80 =
// 104, with or without tabs.
constexpr int TinggiTab = 24;
constexpr int TinggiBadan = 80;

}  // namespace

Ribbon::Ribbon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ribbon"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(TinggiTab + TinggiBadan);

    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->setSpacing(0);

    barisTab_ = new QWidget(this);
    barisTab_->setFixedHeight(TinggiTab);
    tataTab_ = new QHBoxLayout(barisTab_);
    tataTab_->setContentsMargins(6, 2, 6, 0);
    tataTab_->setSpacing(2);
    // This trailing stretch pushes the headers to the left. It must stay the last item, because
    // AddTab inserts just before it.
    tataTab_->addStretch(1);
    tata->addWidget(barisTab_);

    grupTab_ = new QButtonGroup(this);
    // Checking one header unchecks the previous one, so one page at a time is selected.
    grupTab_->setExclusive(true);

    halaman_ = new QStackedWidget(this);
    halaman_->setFixedHeight(TinggiBadan);
    tata->addWidget(halaman_);
    tata->addStretch(1);
    // Without tabs the ribbon is a plain themed bar that may hold widgets of its owner.
    barisTab_->hide();
    halaman_->hide();

    terapkanGaya();
}

void Ribbon::setTheme(qint16 tema)
{
    // An unknown theme is stored as 0, e.g. 5 becomes 0.
    tema_ = (tema == 0 || tema == 1 || tema == 2) ? tema : qint16(0);
    terapkanGaya();
    update();
}

QColor Ribbon::warnaTema(qint16 tema) { return warnaUntuk(tema).latar; }

QPixmap Ribbon::latarTema(qint16 tema)
{
    const Warna w = warnaUntuk(tema);
    // Wide enough for any screen; a window wider than this shows plain BackColor beyond it, which
    // matches the picture's own right edge because the band varies only from top to bottom.
    QPixmap gambar(2560, 180);
    QPainter p(&gambar);
    QLinearGradient g(0, 0, 0, gambar.height());
    // Mixes 45% of the strip colour with 55% white: a channel of 83 becomes about 178.
    const QColor terang = QColor::fromRgbF(w.latar.redF() * 0.45 + 0.55, w.latar.greenF() * 0.45 + 0.55,
                                           w.latar.blueF() * 0.45 + 0.55);
    g.setColorAt(0.0, terang);
    g.setColorAt(0.35, w.latar.lighter(108));
    // The gradient ends in the plain strip colour, so the picture runs into BackColor below it
    // without an edge.
    g.setColorAt(1.0, w.latar);
    p.fillRect(gambar.rect(), g);
    return gambar;
}

QPixmap Ribbon::LoadBackground() const { return latarTema(tema_); }

QColor Ribbon::BackColor() const { return warnaUntuk(tema_).latar; }

// Only stores the icons. AddButton reads the list when it creates a button, so set the list before
// adding buttons; existing ones keep their icon.
void Ribbon::setImageList(const QList<QIcon>& daftar) { ikon_ = daftar; }

void Ribbon::setButtonCenter(bool tengah)
{
    tengah_ = tengah;
    aturTengah();
}

// The pointer leads into tab_ itself, so use it before the next AddTab: appending may move the
// entries.
Ribbon::Tab* Ribbon::cariTab(const QString& id)
{
    for (Tab& t : tab_)
        if (t.id == id)
            return &t;
    return nullptr;
}

const Ribbon::Tab* Ribbon::cariTab(const QString& id) const
{
    for (const Tab& t : tab_)
        if (t.id == id)
            return &t;
    return nullptr;
}

Ribbon::Kategori* Ribbon::cariKategori(const QString& id)
{
    for (Kategori& k : kategori_)
        if (k.id == id)
            return &k;
    return nullptr;
}

bool Ribbon::AddTab(const QString& id, const QString& caption)
{
    // Tab ids are unique; a repeated one changes nothing and returns false.
    if (cariTab(id))
        return false;
    Tab t;
    t.id = id;
    t.caption = caption;
    t.kepala = new QToolButton(barisTab_);
    t.kepala->setObjectName(QStringLiteral("tab:") + id);
    t.kepala->setText(caption);
    t.kepala->setCheckable(true);
    t.kepala->setAutoRaise(true);
    t.kepala->setFixedHeight(TinggiTab - 2);
    t.kepala->setCursor(Qt::PointingHandCursor);
    // count() - 1 is the index of the trailing stretch: with two headers present count() is 3, and
    // the new one goes in at 2, after both.
    tataTab_->insertWidget(tataTab_->count() - 1, t.kepala);
    grupTab_->addButton(t.kepala);

    t.halaman = new QWidget(halaman_);
    t.halaman->setObjectName(QStringLiteral("halaman:") + id);
    auto* luar = new QHBoxLayout(t.halaman);
    luar->setContentsMargins(4, 3, 4, 1);
    luar->setSpacing(0);
    // Zero-width spacer left of the content. The pointer is kept so that aturTengah can let it
    // grow when the content is centred.
    t.kiri = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    luar->addSpacerItem(t.kiri);
    t.isi = new QHBoxLayout;
    t.isi->setSpacing(0);
    luar->addLayout(t.isi);
    luar->addStretch(1);
    halaman_->addWidget(t.halaman);

    // The slot captures the page pointer by value, since t is a local that is only copied into
    // tab_ further down.
    QWidget* halaman = t.halaman;
    // The page follows the header's checked state, however it is checked: a click, an assistive tool's
    // toggle, pilihTab.
    connect(t.kepala, &QToolButton::toggled, this, [this, halaman](bool dipilih) {
        if (dipilih)
            halaman_->setCurrentWidget(halaman);
    });
    // The first tab selects itself and reveals the header row and the pages, which the constructor
    // hid. The toggled connection already exists here, so the page follows.
    if (tab_.isEmpty()) {
        t.kepala->setChecked(true);
        barisTab_->show();
        halaman_->show();
    }
    tab_.append(t);
    // Must come after the append, because aturTengah walks tab_ and would otherwise miss the new
    // page.
    aturTengah();
    terapkanGaya();
    return true;
}

bool Ribbon::AddCat(const QString& id, const QString& tab, const QString& caption, bool dialogButton)
{
    Tab* t = cariTab(tab);
    // Category ids are unique across the whole ribbon, not per tab, because AddButton finds its
    // category by id alone.
    if (!t || cariKategori(id))
        return false;
    Kategori k;
    k.id = id;
    k.tab = tab;
    k.panel = new QWidget(t->halaman);
    k.panel->setObjectName(QStringLiteral("kategori:") + id);
    auto* tata = new QVBoxLayout(k.panel);
    tata->setContentsMargins(2, 0, 2, 0);
    tata->setSpacing(0);
    k.baris = new QHBoxLayout;
    k.baris->setSpacing(1);
    // Stretch 1 gives the button row all the height that the caption row leaves.
    tata->addLayout(k.baris, 1);

    auto* bawah = new QHBoxLayout;
    bawah->setContentsMargins(0, 0, 0, 0);
    auto* judul = new QLabel(caption, k.panel);
    judul->setObjectName(QStringLiteral("judul"));
    judul->setAlignment(Qt::AlignCenter);
    judul->setFixedHeight(15);
    bawah->addWidget(judul, 1);
    if (dialogButton) {
        auto* peluncur = new QToolButton(k.panel);
        peluncur->setObjectName(QStringLiteral("dlg:") + id);
        peluncur->setText(QStringLiteral("\u2198"));
        peluncur->setAutoRaise(true);
        peluncur->setFixedSize(15, 15);
        // id is captured by value, as the reference parameter is gone by the time of the click.
        connect(peluncur, &QToolButton::clicked, this, [this, id] { emit DialogClick(id); });
        bawah->addWidget(peluncur);
    }
    tata->addLayout(bawah);

    // Categories sit side by side, divided by a thin line.
    if (!t->kategori.isEmpty()) {
        // Added before each category but the first, so three categories get two lines.
        auto* garis = new QFrame(t->halaman);
        garis->setObjectName(QStringLiteral("pemisah"));
        garis->setFrameShape(QFrame::VLine);
        garis->setFixedWidth(1);
        t->isi->addWidget(garis);
    }
    t->isi->addWidget(k.panel);
    // The tab keeps only the id; the record itself lives in kategori_, and tombolDiTab joins the
    // two.
    t->kategori.append(id);
    kategori_.append(k);
    return true;
}

bool Ribbon::AddButton(const QString& id, const QString& category, const QString& caption, qint16 icon)
{
    Kategori* k = cariKategori(category);
    // Button ids are unique across all categories, since tombol_ is keyed by id.
    if (!k || tombol_.contains(id))
        return false;
    auto* b = new QToolButton(k->panel);
    b->setObjectName(id);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setIconSize(QSize(38, 38));
    b->setMinimumWidth(56);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    // Icon numbers start at 1: icon 1 takes entry 0 of the list. Zero, a negative number or one
    // past the end leaves the button without an icon.
    if (icon >= 1 && icon <= ikon_.size())
        b->setIcon(ikon_.at(icon - 1));
    // The signal carries the caption given here, even if the button's text is changed later;
    // captionTombol reads the current text.
    connect(b, &QToolButton::clicked, this, [this, id, caption] { emit ButtonClick(id, caption); });
    k->baris->addWidget(b);
    k->tombol.append(id);
    tombol_.insert(id, b);
    return true;
}

// Centres or left-aligns the content of every page. When centred, the left spacer gets stretch 1,
// equal to the stretch at the right end, so 300 spare pixels split into 150 on each side.
// Otherwise its stretch is 0 and all spare width goes to the right.
void Ribbon::aturTengah()
{
    for (Tab& t : tab_) {
        t.kiri->changeSize(0, 0, tengah_ ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Minimum);
        // The cast holds because AddTab gives every page a QHBoxLayout, with the spacer as item 0.
        auto* luar = static_cast<QHBoxLayout*>(t.halaman->layout());
        luar->setStretch(0, tengah_ ? 1 : 0);
        // A spacer's changeSize takes effect only after its layout is invalidated.
        luar->invalidate();
    }
}

void Ribbon::Refresh()
{
    aturTengah();
    terapkanGaya();
    updateGeometry();
    update();
}

// Builds one style sheet for the whole ribbon from the current theme. Its selectors rely on object
// names set elsewhere in this class: the "tab:" prefix from AddTab, "judul" and "pemisah" from
// AddCat. Renaming any of those drops its styling.
void Ribbon::terapkanGaya()
{
    const Warna w = warnaUntuk(tema_);
    const QString tanda =
        QStringLiteral(
            "QToolButton[objectName^=\"tab:\"] { color: %1; border: 1px solid transparent; border-bottom: "
            "none;"
            " border-top-left-radius: 3px; border-top-right-radius: 3px; padding: 1px 12px; font-weight: "
            "bold; }"
            "QToolButton[objectName^=\"tab:\"]:hover { border-color: %2; }"
            "QToolButton[objectName^=\"tab:\"]:checked { color: %3; background: %4; border-color: %2; }")
            .arg(rgb(w.teksTab), rgb(w.garis), rgb(w.teks), rgb(w.atas));
    // Limited to descendants of the page stack, so the tab headers and any widgets the owner
    // places on the bar are not matched.
    const QString badan =
        QStringLiteral(
            "QStackedWidget QToolButton { color: %1; border: 1px solid transparent; border-radius: 3px;"
            " padding: 2px 3px; font-size: 8pt; }"
            "QStackedWidget QToolButton:hover { border-color: %2; background: "
            "qlineargradient(x1:0,y1:0,x2:0,y2:1,"
            " stop:0 %3, stop:1 %4); }"
            "QStackedWidget QToolButton:pressed { background: %4; }"
            "QStackedWidget QLabel#judul { color: %1; font-size: 7pt; }"
            "QStackedWidget QFrame#pemisah { color: %5; }")
            .arg(rgb(w.teks), rgb(w.sorot2.darker(120)), rgb(w.sorot1), rgb(w.sorot2), rgb(w.garis));
    setStyleSheet(tanda + badan);
}

void Ribbon::paintEvent(QPaintEvent*)
{
    const Warna w = warnaUntuk(tema_);
    QPainter p(this);
    p.fillRect(rect(), w.latar);
    // Without tabs the body gradient covers the full height. With tabs it starts below the header
    // row, at 24, and is 80 high.
    const int atas = tab_.isEmpty() ? 0 : TinggiTab;
    const QRect badan(0, atas, width(), height() - atas);
    QLinearGradient g(badan.topLeft(), badan.bottomLeft());
    g.setColorAt(0.0, w.atas);
    g.setColorAt(0.25, w.atas.darker(102));
    g.setColorAt(1.0, w.bawah);
    p.fillRect(badan, g);
    p.setPen(w.garis);
    // Drawn after the gradient, which would otherwise cover both border lines.
    p.drawLine(badan.topLeft(), badan.topRight());
    p.drawLine(badan.bottomLeft(), badan.bottomRight());
}

QStringList Ribbon::daftarTab() const
{
    QStringList hasil;
    for (const Tab& t : tab_)
        hasil << t.id;
    return hasil;
}

QString Ribbon::captionTab(const QString& tabId) const
{
    const Tab* t = cariTab(tabId);
    return t ? t->caption : QString();
}

QStringList Ribbon::kategoriDiTab(const QString& tabId) const
{
    const Tab* t = cariTab(tabId);
    return t ? t->kategori : QStringList();
}

// Buttons come out category by category in the order the categories were added, and within each in
// the order of AddButton. An unknown tab gives an empty list.
QStringList Ribbon::tombolDiTab(const QString& tabId) const
{
    QStringList hasil;
    for (const QString& kat : kategoriDiTab(tabId))
        for (const Kategori& k : kategori_)
            if (k.id == kat)
                hasil << k.tombol;
    return hasil;
}

QString Ribbon::captionTombol(const QString& id) const
{
    // value() yields nullptr for an unknown id, which becomes an empty caption here and is
    // returned as it is by tombol().
    QToolButton* b = tombol_.value(id);
    return b ? b->text() : QString();
}

QToolButton* Ribbon::tombol(const QString& id) const { return tombol_.value(id); }

// Derived from the page on show and not stored separately; empty while there are no tabs.
QString Ribbon::tabAktif() const
{
    for (const Tab& t : tab_)
        if (halaman_->currentWidget() == t.halaman)
            return t.id;
    return QString();
}

void Ribbon::pilihTab(const QString& tabId)
{
    if (const Tab* t = cariTab(tabId)) {
        // toggled fires only on a change, so a header that is already checked would not switch the
        // page; the next line sets it directly.
        t->kepala->setChecked(true);
        halaman_->setCurrentWidget(t->halaman);
    }
}

}  // namespace wp::ui
