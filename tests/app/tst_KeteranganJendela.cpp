// Every registered window opens offscreen with each label's, button's and check box's caption
// whole: a caption wider than its control loses letters on screen, and so does a label's text that
// a control stacked above it covers.
#include "app/DaftarSemuaJendela.h"

#include "platform/ui/Jendela.h"
#include "startup/Global.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

// The width a label or button needs against the width it shows, or nullopt when it has no caption
// of the kind checked (pictures, rich text, empty).
std::optional<std::pair<int, int>> ukuran(QWidget* w)
{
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
            const QString teks = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                          : qobject_cast<QAbstractButton*>(w)->text();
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

// Labels whose text a visible sibling stacked above them covers.
QStringList tertutup(QWidget* jendela)
{
    QStringList hasil;
    QList<QWidget*> induk = jendela->findChildren<QWidget*>();
    induk.prepend(jendela);
    for (QWidget* p : induk) {
        if (!p->isVisibleTo(jendela) && p != jendela)
            continue;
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

}  // namespace

class TstKeteranganJendela : public QObject {
    Q_OBJECT

    LingkunganUji env;
    PasangProsesUji proses;
    std::unique_ptr<DatabaseUji> db;

private slots:
    void initTestCase()
    {
        db = databaseDenganSkema(QStringLiteral("sqlite"));
        pakaiSebagaiDatabaseProgram(*db);
        NamaUserAktif.clear();
        DaftarSemuaJendela();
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
                    cacat << terpotong(atas) << tertutup(atas);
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
