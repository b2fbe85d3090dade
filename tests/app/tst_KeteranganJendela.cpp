// Every registered window opens offscreen with each label's, button's and check box's caption
// whole, each text box's text and each date box's longest date in its format: a caption wider than
// its control loses letters on screen, and so does a label's text that a control stacked above it
// covers. A caption beside a value on its line keeps a gap from it. Every button has a name that an
// assistive tool reads (a picture button too).
#include "app/SemuaJendelaUji.h"

#include "platform/ui/Jendela.h"
#include "support/PesanUji.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QtTest>

using namespace wp;

namespace {

// The caption as shown: a single "&" marks the underlined letter and takes no room.
QString tanpaMnemonik(const QString& t)
{
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) {
            r += t[++i];
            continue;
        }
        r += t[i];
    }
    return r;
}

int lebarTeks(const QFontMetrics& fm, const QString& teks)
{
    int lebar = 0;
    for (const QString& baris : teks.split(QLatin1Char('\n')))
        lebar = std::max(lebar, fm.horizontalAdvance(baris));
    return lebar;
}

// The width a text box gives its text: the frame's contents less the text margins and the two pixels
// the box keeps clear on either side.
int ruangKotak(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    const QRect isi = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    return isi.width() - e->textMargins().left() - e->textMargins().right() - 4;
}

// The widest text a date box's format gives over a year's days (every month and weekday name).
QString tanggalTerlebar(const QDateTimeEdit* d)
{
    const QFontMetrics fm = d->fontMetrics();
    QString terlebar;
    for (QDate t(2000, 1, 1); t.year() == 2000; t = t.addDays(1)) {
        const QString s = d->locale().toString(QDateTime(t, QTime(23, 59, 59)), d->displayFormat());
        if (fm.horizontalAdvance(s) > fm.horizontalAdvance(terlebar))
            terlebar = s;
    }
    return terlebar;
}

// The text a text box or date box must show whole: a date box's widest date, a text box's own text.
QString teksKotak(QWidget* w)
{
    if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        return tanggalTerlebar(d);
    auto* e = qobject_cast<QLineEdit*>(w);
    // The line inside a date box is measured as its box's.
    if (!e || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || e->echoMode() != QLineEdit::Normal)
        return {};
    return e->text();
}

// The width a label or button needs against the width it shows, or nullopt when it has no caption
// of the kind checked (pictures, rich text, empty).
std::optional<std::pair<int, int>> ukuran(QWidget* w)
{
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        const QLineEdit* e = d->findChild<QLineEdit*>();
        if (!e)
            return std::nullopt;
        return std::pair{d->fontMetrics().horizontalAdvance(teksKotak(d)), ruangKotak(e)};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString t = teksKotak(e);
        if (t.isEmpty())
            return std::nullopt;
        return std::pair{e->fontMetrics().horizontalAdvance(t), ruangKotak(e)};
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->text();
        if (t.trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
            return std::nullopt;
        const QRect isi = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QString tampil = l->buddy() ? tanpaMnemonik(t) : t;
        if (l->wordWrap()) {
            // Wrapped: every word must fit the width and the lines the height.
            const QRect perlu = l->fontMetrics().boundingRect(isi, Qt::TextWordWrap | l->alignment(), tampil);
            if (perlu.height() > isi.height())
                return std::pair{perlu.height(), isi.height()};
            int kata = 0;
            static const QRegularExpression blank(QStringLiteral("\\s+"));
            for (const QString& k : tampil.split(blank, Qt::SkipEmptyParts))
                kata = std::max(kata, l->fontMetrics().horizontalAdvance(k));
            return std::pair{kata, isi.width()};
        }
        return std::pair{lebarTeks(l->fontMetrics(), tampil), isi.width()};
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement bagian;
    if (qobject_cast<QPushButton*>(b))
        bagian = QStyle::SE_PushButtonContents;
    else if (qobject_cast<QCheckBox*>(b))
        bagian = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        bagian = QStyle::SE_RadioButtonContents;
    else
        return std::nullopt;  // the ribbon's tool buttons draw their own captions
    int lebar = b->style()->subElementRect(bagian, &opt, b).width();
    if (!b->icon().isNull())
        lebar -= b->iconSize().width() + 4;
    return std::pair{lebarTeks(b->fontMetrics(), tanpaMnemonik(b->text())), lebar};
}

QStringList terpotong(QWidget* jendela)
{
    QStringList hasil;
    QList<QWidget*> semua = jendela->findChildren<QWidget*>();
    semua.prepend(jendela);
    for (QWidget* w : semua) {
        if (w->isHidden() || w->width() <= 0)
            continue;
        const auto u = ukuran(w);
        if (u && u->first > u->second) {
            QString teks = teksKotak(w);
            if (auto* l = qobject_cast<QLabel*>(w))
                teks = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                teks = b->text();
            hasil << QStringLiteral("%1/%2 \"%3\": perlu %4, ada %5")
                         .arg(jendela->objectName(), w->objectName(), teks)
                         .arg(u->first)
                         .arg(u->second);
        }
    }
    return hasil;
}

// Where a plain-text label draws its text, in its parent's coordinates; empty when it has none.
QRect tempatTeks(const QLabel* l)
{
    const QString t = l->text();
    if (t.trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return {};
    const QRect isi = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int tanda = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QString tampil = l->buddy() ? tanpaMnemonik(t) : t;
    return l->fontMetrics().boundingRect(isi, tanda, tampil).intersected(isi).translated(l->pos());
}

// What a sibling hides of what lies below it: a box, a list or a button its whole face, a label
// without a background only its text, a frame only when it paints a background.
QRect penutup(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->autoFillBackground() ? l->geometry() : tempatTeks(l);
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return w->geometry();
    if ((qobject_cast<const QFrame*>(w) || qobject_cast<const QGroupBox*>(w)) && w->autoFillBackground())
        return w->geometry();
    return {};
}

// Whether the cover hides a letter of the label's text (by more than a pixel each way); blanks that
// a box covers on purpose (a caption running on to a "%" behind the box) do not count.
bool hurufTertutup(const QLabel* l, const QRect& teks, const QRect& tutup)
{
    auto kena = [&](const QRect& r) {
        const QRect i = r.intersected(tutup);
        return i.width() > 1 && i.height() > 1;
    };
    const QString tampil = l->buddy() ? tanpaMnemonik(l->text()) : l->text();
    if (l->wordWrap() || tampil.contains(QLatin1Char('\n')))
        return kena(teks);
    const QFontMetrics& fm = l->fontMetrics();
    for (qsizetype i = 0; i < tampil.size(); ++i) {
        if (tampil[i].isSpace())
            continue;
        const int x0 = teks.left() + fm.horizontalAdvance(tampil.left(i));
        const int x1 = teks.left() + fm.horizontalAdvance(tampil.left(i + 1));
        if (kena(QRect(x0, teks.top(), x1 - x0, teks.height())))
            return true;
    }
    return false;
}

// The window and every widget in it that shows: the parents whose children are laid side by side.
QList<QWidget*> indukTampak(QWidget* jendela)
{
    QList<QWidget*> induk{jendela};
    for (QWidget* p : jendela->findChildren<QWidget*>())
        if (p->isVisibleTo(jendela))
            induk << p;
    return induk;
}

// Labels whose text a visible sibling stacked above them covers.
QStringList tertutup(QWidget* jendela)
{
    QStringList hasil;
    for (QWidget* p : indukTampak(jendela)) {
        QList<QWidget*> anak;
        for (QObject* o : p->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
                anak << w; // in stacking order, the lowest first
        for (int i = 0; i < anak.size(); ++i) {
            auto* l = qobject_cast<QLabel*>(anak[i]);
            if (!l)
                continue;
            const QRect teks = tempatTeks(l);
            if (teks.isEmpty())
                continue;
            for (int j = i + 1; j < anak.size(); ++j) {
                if (hurufTertutup(l, teks, penutup(anak[j])))
                    hasil << QStringLiteral("%1/%2 \"%3\" tertutup %4")
                                 .arg(jendela->objectName(), l->objectName(), l->text(),
                                      anak[j]->objectName());
            }
        }
    }
    return hasil;
}

// Where a one-line label's letters are, from its first to its last non-blank one.
QRect tintaTeks(const QLabel* l)
{
    const QRect r = tempatTeks(l);
    const QString t = l->buddy() ? tanpaMnemonik(l->text()) : l->text();
    if (r.isEmpty() || l->wordWrap() || t.contains(QLatin1Char('\n')))
        return {};
    qsizetype awal = 0;
    while (awal < t.size() && t[awal].isSpace())
        ++awal;
    qsizetype akhir = t.size();
    while (akhir > awal && t[akhir - 1].isSpace())
        --akhir;
    const QFontMetrics& fm = l->fontMetrics();
    const int kiri = r.left() + fm.horizontalAdvance(t.left(awal));
    return QRect(QPoint(kiri, r.top()),
                 QPoint(r.left() + fm.horizontalAdvance(t.left(akhir)) - 1, r.bottom()));
}

// Labels on one line whose letters come closer to the next label's than a blank of their font: a
// caption and the value beside it then read as one word.
QStringList rapat(QWidget* jendela)
{
    QStringList hasil;
    for (QWidget* p : indukTampak(jendela)) {
        QList<std::pair<QLabel*, QRect>> label;
        for (QObject* o : p->children())
            if (auto* l = qobject_cast<QLabel*>(o); l && !l->isWindow() && !l->isHidden())
                if (const QRect r = tintaTeks(l); !r.isEmpty())
                    label.append({l, r});
        for (const auto& [a, ta] : label) {
            for (const auto& [b, tb] : label) {
                if (a == b || tb.left() < ta.left())
                    continue;
                const int bersama = qMin(ta.bottom(), tb.bottom()) - qMax(ta.top(), tb.top());
                if (bersama < qMin(ta.height(), tb.height()) / 2)
                    continue; // not on one line
                if (tb.left() - ta.right() - 1 < a->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
                    hasil << QStringLiteral("%1/%2 \"%3\" rapat dengan %4 \"%5\"")
                                 .arg(jendela->objectName(), a->objectName(), a->text(), b->objectName(),
                                      b->text());
            }
        }
    }
    return hasil;
}

// Buttons of the window that an assistive tool finds without a name, shown or not (a ribbon's other
// pages); a date box's calendar is a window of its own, Qt's.
QStringList tanpaNama(QWidget* jendela)
{
    QStringList hasil;
    for (QAbstractButton* b : jendela->findChildren<QAbstractButton*>()) {
        if (b->window() != jendela)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            hasil << QStringLiteral("%1/%2 (%3) tanpa nama")
                         .arg(jendela->objectName(), b->objectName(),
                              QString::fromLatin1(b->metaObject()->className()));
    }
    return hasil;
}

}  // namespace

class TstKeteranganJendela : public QObject {
    Q_OBJECT

    SemuaJendelaUji program;

private slots:
    void initTestCase()
    {
        program.siapkan();
        QVERIFY(ui::namaTerdaftar().size() > 20);
    }

    void semuaJendela_data()
    {
        QTest::addColumn<QString>("nama");
        for (const QString& n : ui::namaTerdaftar())
            QTest::newRow(n.toUtf8().constData()) << n;
    }

    // Each window as it opens, with whatever it opens itself (its owner, a dialog it shows).
    void semuaJendela()
    {
        QFETCH(QString, nama);
        PesanUji pesan;
        QStringList cacat;
        try {
            QWidget* w = ui::tampilkanJendela(nama);
            QVERIFY(w);
            QApplication::processEvents();
            for (QWidget* atas : QApplication::topLevelWidgets())
                if (atas->isVisible())
                    cacat << terpotong(atas) << tertutup(atas) << rapat(atas) << tanpaNama(atas);
        } catch (const AkhirProgram&) {
            // A window that ends the program on load has shown nothing to measure.
        }
        ui::tutupSemuaJendela();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cacat.removeDuplicates();
        QVERIFY2(cacat.isEmpty(), qPrintable(cacat.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstKeteranganJendela)
#include "tst_KeteranganJendela.moc"
