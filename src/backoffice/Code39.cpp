// Code 39 as published in ISO/IEC 16388: a wide element twice a narrow one, no check character, no
// full-ASCII extension.
#include "backoffice/Code39.h"

#include "platform/convert/Konversi.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace wp {

namespace {

// Element widths of the 44 characters, bar, space, bar ... bar (n narrow, w wide).
const QHash<QChar, QString>& elemen()
{
    static const QHash<QChar, QString> t = [] {
        const char* daftar[][2] = {
            {"0", "nnnwwnwnn"}, {"1", "wnnwnnnnw"}, {"2", "nnwwnnnnw"}, {"3", "wnwwnnnnn"},
            {"4", "nnnwwnnnw"}, {"5", "wnnwwnnnn"}, {"6", "nnwwwnnnn"}, {"7", "nnnwnnwnw"},
            {"8", "wnnwnnwnn"}, {"9", "nnwwnnwnn"}, {"A", "wnnnnwnnw"}, {"B", "nnwnnwnnw"},
            {"C", "wnwnnwnnn"}, {"D", "nnnnwwnnw"}, {"E", "wnnnwwnnn"}, {"F", "nnwnwwnnn"},
            {"G", "nnnnnwwnw"}, {"H", "wnnnnwwnn"}, {"I", "nnwnnwwnn"}, {"J", "nnnnwwwnn"},
            {"K", "wnnnnnnww"}, {"L", "nnwnnnnww"}, {"M", "wnwnnnnwn"}, {"N", "nnnnwnnww"},
            {"O", "wnnnwnnwn"}, {"P", "nnwnwnnwn"}, {"Q", "nnnnnnwww"}, {"R", "wnnnnnwwn"},
            {"S", "nnwnnnwwn"}, {"T", "nnnnwnwwn"}, {"U", "wwnnnnnnw"}, {"V", "nwwnnnnnw"},
            {"W", "wwwnnnnnn"}, {"X", "nwnnwnnnw"}, {"Y", "wwnnwnnnn"}, {"Z", "nwwnwnnnn"},
            {"-", "nwnnnnwnw"}, {".", "wwnnnnwnn"}, {" ", "nwwnnnwnn"}, {"*", "nwnnwnwnn"},
            {"$", "nwnwnwnnn"}, {"/", "nwnwnnnwn"}, {"+", "nwnnnwnwn"}, {"%", "nnnwnwnwn"},
        };
        QHash<QChar, QString> h;
        for (const auto& d : daftar)
            h.insert(QLatin1Char(d[0][0]), QString::fromLatin1(d[1]));
        return h;
    }();
    return t;
}

// Even positions of el are bars and odd ones spaces, so the loop steps over bars and looks back
// one place for a wide space. "nwnnwnwnn", the marker, becomes "1 1221".
QString notasi(const QString& el)
{
    QString p;
    for (int i = 0; i < el.size(); i += 2) {
        if (i > 0 && el[i - 1] == QLatin1Char('w'))
            p += QLatin1Char(' ');
        p += el[i] == QLatin1Char('w') ? QLatin1Char('2') : QLatin1Char('1');
    }
    return p;
}

// The markers go in as codes 1 and 2, which polaCode39 turns into the pattern of "*"; they are not
// part of the text printed under the bars.
QString urutan(const QString& kapital)
{
    return QChar(1) + kapital + QChar(2);
}

// Codes above 90 become 0, which has no pattern, so such a character adds no bars and no width
// although it is still printed in the text line.
int kodeKarakter(QChar c)
{
    const int k = c.unicode();
    return k > 90 ? 0 : k;
}

// Each bar brings its own leading white module: "1" counts 2, "2" counts 3 and a blank 1. The
// marker "1 1221" gives 2+1+2+3+3+2 = 13 modules. The sum must match the steps of x in
// GambarBarcode, or the bars no longer fit the image width.
int modulPola(const QString& pola, int w)
{
    int x = 0;
    for (const QChar c : pola)
        x += (c == QLatin1Char('1') ? 2 : c == QLatin1Char('2') ? 3 : 1) * w;
    return x;
}

} // namespace

QString polaCode39(int kode)
{
    if (kode < 0 || kode > 90)
        return QString();
    if (kode == 1 || kode == 2)
        kode = '*';
    const QChar c(kode);
    if (c == QLatin1Char('#') || c == QLatin1Char('@'))
        return QString();
    const auto it = elemen().constFind(c);
    return it == elemen().cend() ? QString() : notasi(*it);
}

int lebarModul(int tinggiPx)
{
    // A height of 100 gives 2.5 and rounds to 2, while 140 gives 3.5 and rounds to 4; heights that
    // round to 0 still get one pixel.
    const int w = int(convert::Round(tinggiPx / 40.0));
    return w < 1 ? 1 : w;
}

// "A" with its two markers is 3 x 13 + 2 = 41 modules, so 82 pixels at a module of 2.
int lebarLabelCode39(const QString& teks, int modul)
{
    int x = 0;
    for (const QChar c : urutan(teks.toUpper()))
        x += modulPola(polaCode39(kodeKarakter(c)), modul);
    // One white module drawn after the stop character and one of the background.
    return x + 2 * modul;
}

QFont hurufLabel()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

QImage GambarBarcode(const QString& teks, int tinggiBatangPx, int tambahanPx, const QString& baris2)
{
    if (teks.isEmpty())
        return QImage();
    const QString kapital = teks.toUpper();
    const int w = lebarModul(tinggiBatangPx);
    const int lebar = lebarLabelCode39(kapital, w);
    // A negative tambahanPx could bring the height to zero or below, which QImage cannot hold, so
    // at least one row is kept.
    const int tinggi = std::max(1, tinggiBatangPx + tambahanPx);
    QImage img(lebar, tinggi, QImage::Format_RGB32);
    img.fill(Qt::white);

    QPainter p(&img);
    const QFont huruf = hurufLabel();
    p.setFont(huruf);
    const QFontMetricsF fm(huruf, &img);
    const double th = fm.height();
    const double tw = fm.horizontalAdvance(kapital);
    // On a low label this can reach zero or less; the bars are then left out, while x still
    // advances and the text is still drawn.
    const int bawahBatang = int(std::lround(tinggiBatangPx - 1.5 * th));

    int x = 0;
    for (const QChar c : urutan(kapital)) {
        for (const QChar s : polaCode39(kodeKarakter(c))) {
            x += w; // every symbol opens with a one-module white box
            // The blank has only its white module, which joins the one of the next bar to make a
            // space two modules wide.
            if (s == QLatin1Char(' '))
                continue;
            const int batang = s == QLatin1Char('2') ? 2 * w : w;
            if (bawahBatang > 0)
                p.fillRect(x, 0, batang, bawahBatang, Qt::black);
            x += batang;
        }
    }
    p.setPen(Qt::black);
    const double atasTeks = bawahBatang + 0.25 * th;
    p.drawText(QPointF((lebar - tw) / 2, atasTeks + fm.ascent()), kapital);
    // The default argument is a null string, which means no second line.
    if (!baris2.isNull())
        p.drawText(QPointF(0, atasTeks + th + fm.ascent()), baris2);
    return img;
}

} // namespace wp
