// The recorded document and the font substitution.
#include "platform/print/Dokumen.h"

#include "platform/ui/Huruf.h"

namespace wp::print {

QString hurufPengganti(const QString& nama)
{
    return ui::hurufPengganti(nama);
}

QFont Huruf::qfont() const
{
    QFont f(hurufPengganti(nama));
    // Qt does not accept a point size of 0 or below, so such a size falls back to 10.
    f.setPointSizeF(ukuran > 0 ? ukuran : 10);
    // Arial Black is a weight of its own; its substitute shows it as the heaviest weight.
    if (nama.trimmed().compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
        f.setWeight(QFont::Black);
    else
        f.setBold(tebal);
    f.setItalic(miring);
    f.setUnderline(garisBawah);
    return f;
}

// Builds each line in one pass over the page's items and stores it when y changes. Items "Total"
// at column 1, " 3 " at 0 and "x" at 28 on the same y give "1:Total 3 |28:x".
QStringList Dokumen::baris(int h) const
{
    QStringList hasil;
    if (h < 0 || h >= halaman.size())
        return hasil;
    QString baris;
    bool ada = false;
    double y = 0;
    for (const Item& it : halaman[h].item) {
        if (it.jenis != JenisItem::Teks)
            continue;
        // ada marks that a line has begun; without it a first item at y = 0 would equal the
        // starting y and miss its "0:". Only neighbouring items are joined, so a y that returns
        // later starts another line.
        if (!ada || it.y != y) {
            if (ada)
                hasil << baris;
            baris.clear();
            ada = true;
            y = it.y;
            if (it.kolom <= 0) {
                baris = QStringLiteral("0:") + it.teks;
                continue;
            }
        }
        if (it.kolom > 0) {
            if (!baris.isEmpty())
                baris += QLatin1Char('|');
            baris += QString::number(it.kolom) + QLatin1Char(':') + it.teks;
        } else {
            baris += it.teks;
        }
    }
    // The loop stores a line only when the next begins, so the last one is added here.
    if (ada)
        hasil << baris;
    return hasil;
}

QByteArray Dokumen::mentah() const
{
    QByteArray b;
    for (const Halaman& h : halaman) {
        for (const Item& it : h.item) {
            if (it.jenis == JenisItem::Mentah)
                b += it.mentah;
        }
    }
    return b;
}

// Returns copies; a page number out of range gives an empty list.
QList<Item> Dokumen::teks(int h) const
{
    QList<Item> hasil;
    if (h < 0 || h >= halaman.size())
        return hasil;
    for (const Item& it : halaman[h].item) {
        if (it.jenis == JenisItem::Teks)
            hasil << it;
    }
    return hasil;
}

}  // namespace wp::print
