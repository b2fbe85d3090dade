// A list as a test reads it: through the view's model, so a list widget with its items and the list
// windows' view over their rows (DaftarLaporan) are read, selected and pointed at alike. A row or a
// column outside the list reads as an empty cell.
#pragma once

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace uji {

// The list named nama (LV1 unless given) in w.
inline QAbstractItemView* daftar(const QObject* w, const QString& nama = QStringLiteral("LV1"))
{
    return w ? w->findChild<QAbstractItemView*>(nama) : nullptr;
}

inline int jumlahBaris(const QAbstractItemView* lv) { return lv->model()->rowCount(); }
inline int jumlahKolom(const QAbstractItemView* lv) { return lv->model()->columnCount(); }

inline QVariant data(const QAbstractItemView* lv, int baris, int kolom, int peran)
{
    return lv->model()->index(baris, kolom).data(peran);
}

inline QString teks(const QAbstractItemView* lv, int baris, int kolom)
{
    return data(lv, baris, kolom, Qt::DisplayRole).toString();
}

// A cell's text colour (black where the list sets none, as a list item's foreground reads).
inline QColor warna(const QAbstractItemView* lv, int baris, int kolom)
{
    return data(lv, baris, kolom, Qt::ForegroundRole).value<QBrush>().color();
}

// Column c of every row.
inline QStringList kolom(const QAbstractItemView* lv, int c)
{
    QStringList h;
    for (int i = 0; i < jumlahBaris(lv); ++i)
        h << teks(lv, i, c);
    return h;
}

// Every cell of every row, column 0 included.
inline QList<QStringList> semuaSel(const QAbstractItemView* lv)
{
    QList<QStringList> semua;
    for (int i = 0; i < jumlahBaris(lv); ++i) {
        QStringList s;
        for (int c = 0; c < jumlahKolom(lv); ++c)
            s << teks(lv, i, c);
        semua << s;
    }
    return semua;
}

inline QString judul(const QAbstractItemView* lv, int kolom)
{
    return lv->model()->headerData(kolom, Qt::Horizontal).toString();
}

// The current row, -1 when none.
inline int terpilih(const QAbstractItemView* lv)
{
    const QModelIndex i = lv->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Row r made the current and selected one, as a click on it makes it.
inline void pilih(QAbstractItemView* lv, int baris)
{
    lv->setCurrentIndex(lv->model()->index(baris, 0));
}

// The first row whose cell in kolom is exactly t, -1 when none.
inline int cari(const QAbstractItemView* lv, const QString& t, int kolom)
{
    for (int i = 0; i < jumlahBaris(lv); ++i)
        if (teks(lv, i, kolom) == t)
            return i;
    return -1;
}

// Selects the first row whose cell in kolom is t; false when there is none.
inline bool pilihTeks(QAbstractItemView* lv, const QString& t, int kolom)
{
    const int r = cari(lv, t, kolom);
    if (r >= 0)
        pilih(lv, r);
    return r >= 0;
}

// Where row r lies in the viewport (empty when it is not laid out).
inline QRect kotak(const QAbstractItemView* lv, int baris)
{
    return lv->visualRect(lv->model()->index(baris, 0));
}

} // namespace uji
