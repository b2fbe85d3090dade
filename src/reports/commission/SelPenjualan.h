// What the sales analysis reports share: the invoice-header columns that the shipped schema does not
// carry (found once, when a window loads, from the table's own column list), and the cells of the
// headers they list, with a missing column leaving its cell empty rather than reading as a zero.
#pragma once

#include "platform/db/Koneksi.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wp {

// The names of kolom that tabel lacks, compared without regard to case. When the table's columns
// cannot be listed (no connection, no such table), none counts as missing: the report's own read
// then fails and says so.
QStringList KolomTiada(db::Koneksi& k, const QString& tabel, const QStringList& kolom);

// How a stored field shows in its cell; a NULL or a missing column leaves the cell empty.
enum class BentukSelJual {
    Teks,          // as stored
    TanggalStrip,  // "dd-mm-yyyy"
    TanggalPendek, // the short date "M/d/yyyy", with the time of day only when it is not midnight
    Angka,         // the leading number, as the plain number text (no grouping, no rounding)
};

struct KolomJual {
    QString sumber;
    BentukSelJual bentuk = BentukSelJual::Teks;
};

// The present columns of kolom joined for a SELECT list.
QString DaftarPilih(const QList<KolomJual>& kolom, const QStringList& tiada);

// The cells of every row of rows: the number (nomorAwal, then on) first, then one cell per kolom;
// a column of tiada gives an empty cell in every row.
QList<QStringList> SelJual(const db::Rows& rows, const QList<KolomJual>& kolom, const QStringList& tiada,
                           int nomorAwal = 1);

} // namespace wp
