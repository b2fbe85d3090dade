// The rebuild of an item-ranking scratch table, shared by the item ranking and the quantity
// sold/bought reports: every item of MASTERBARANG with the count and the sum of its rating rows in a
// period, written in one transaction so that a failure keeps the rows of the last build.
#pragma once

#include "platform/db/Koneksi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace wp {

// Which rating rows are counted, and so which scratch table is filled: the sales ratings into
// RatingBarang_Temp, the purchase ratings into RatingBeliBarang_Temp.
enum class JenisRating { Jual, Beli };

QString TabelRating(JenisRating j);     // "RatingBarang" / "RatingBeliBarang"
QString TabelRatingTemp(JenisRating j); // "RatingBarang_Temp" / "RatingBeliBarang_Temp"

// What a scratch row's StokAkhir gets: nothing (NULL), or the item's Jumlah read as a number.
enum class StokAkhirRating { Kosong, Stok };

struct AturanRating {
    JenisRating jenis = JenisRating::Jual;
    StokAkhirRating stokAkhir = StokAkhirRating::Kosong;
};

// Empties the scratch table and writes one row per item, in the order MASTERBARANG returns them:
// Kode, Nama, Kategori, SuplierKode, SuplierNama as stored, Rating1 the number of the item's rating
// rows dated from mulai to akhir (both at midnight, both included), Rating2 the sum of their Rating2
// read as numbers (convert::Val), both in plain number text, Tanggal NULL, StokAkhir by the rule.
// The period's rating rows are read in one pass (never one query per item; on the server in ranges
// of the row id) and summed in memory; the code matches without regard to case. Everything runs in
// one transaction; bacaBaru runs inside it after the inserts, so that what it reads is this build.
// A failure (db::DbError, or whatever bacaBaru throws) rolls back: the table keeps the rows it had.
// sela, when given, is called about every 25 ms of the build (between streamed rows and between
// statements) so that the window answers its events meanwhile; it may not use the connection.
void BangunRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                  const std::function<void()>& bacaBaru = {}, const std::function<void()>& sela = {});

// The item ranking's list from RatingBarang_Temp: "No", Kode, Nama, Kategori, Rating1 and Rating2
// each read as a number in plain form (NULL: an empty cell). With both filters "SEMUA" every row,
// otherwise the rows whose Kategori and/or SuplierKode equal the trimmed filter text; either way
// ranked by the units sold (Rating2 as a number) descending, equal ones by Kode.
QList<QStringList> BacaDaftarRating(db::Koneksi& k, const QString& kategori, const QString& suplier);

} // namespace wp
