// The rebuild of an item-ranking scratch table, shared by the item ranking and the quantity
// sold/bought reports: every item of MASTERBARANG with the count and the sum of its rating rows in a
// period, written in one transaction so that a failure keeps the rows of the last build.
//
// A window's "PROSES LIHAT" does it in two steps: HitungRating reads and sums the period and gives the
// rows the table will hold, from which the window lists at once (the same rows, cells and order as a
// read of the written table), and TulisRatingLatar writes them on a connection of its own while the
// window goes on. Every reader of the table in the program waits for that write first
// (TungguTulisRating), so what it reads is the last build.
#pragma once

#include "documents/KondisiFilter.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace wp {

class SumberBaris;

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
// It first waits for the writes TulisRatingLatar started (TungguTulisRating).
void BangunRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                  const std::function<void()>& bacaBaru = {}, const std::function<void()>& sela = {});

// The scratch rows of one build, as they are written, and the order a list of them needs.
struct IsiRating {
    JenisRating jenis = JenisRating::Jual;
    QStringList kolom; // the columns written: Kode ... Rating2 (and StokAkhir by the rule)
    // The items as read (Kode, Nama, Kategori, SuplierKode, SuplierNama first), one scratch row each
    // in this order, and per item the texts counted: Rating1, Rating2 (and StokAkhir).
    db::Rows barang;
    QStringList hitung;
    int jumlah() const { return barang.size(); }
    // Cell c (a position in kolom) of scratch row i, as it is written.
    QVariant sel(int i, int c) const
    {
        return c < 5 ? barang.mentah(i).at(c) : QVariant(hitung.at(qsizetype(i) * (kolom.size() - 5) + c - 5));
    }
    QVariantList baris(int i) const;
    // The rows the build's conditions chose (positions of rows), ordered by their Kode as the engine
    // orders the column; nullopt when a code could not be placed (NULL, or not met again): a list
    // must then be read from the written table.
    std::optional<QList<int>> urutKode;
};

// The reads and sums of BangunRating, in one transaction, writing nothing. saring: conditions on
// MASTERBARANG's columns (" AND Kategori = ?", values bound) choosing urutKode's rows; the scratch
// table's columns of the same names hold the same values, compared by the same collation. Without
// saring, urutKode stays nullopt.
IsiRating HitungRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                       const std::optional<KondisiQuery>& saring = std::nullopt,
                       const std::function<void()>& sela = {});

// Empties isi's table and writes its rows in one transaction; bacaBaru runs inside it after the
// inserts. A failure rolls back: the table keeps the rows it had. sela as for BangunRating.
void TulisRating(db::Koneksi& k, const IsiRating& isi, const std::function<void()>& bacaBaru = {},
                 const std::function<void()>& sela = {});

// TulisRating off the window's thread, on a connection of its own to k's database (opened and closed
// there), after every write started before it. selesai then runs on the window's thread, from its
// event loop or from TungguTulisRating, with the failure that rolled the write back (nullopt: it was
// committed). Where k cannot be opened again (a stand-in), the write runs on k before this returns.
using SelesaiTulisRating = std::function<void(const std::optional<db::DbError>&)>;
void TulisRatingLatar(db::Koneksi& k, IsiRating isi, SelesaiTulisRating selesai = {});

// Waits until every write TulisRatingLatar started has ended, then runs their selesai that have not
// run yet. sela, when given, is called about every 25 ms meanwhile.
void TungguTulisRating(const std::function<void()>& sela = {});

// The item ranking's list from RatingBarang_Temp: "No", Kode, Nama, Kategori, Rating1 and Rating2
// each read as a number in plain form (NULL: an empty cell). With both filters "SEMUA" every row,
// otherwise the rows whose Kategori and/or SuplierKode equal the trimmed filter text; either way
// ranked by the units sold (Rating2 as a number) descending, equal ones by Kode.
// It first waits for the writes TulisRatingLatar started.
QList<QStringList> BacaDaftarRating(db::Koneksi& k, const QString& kategori, const QString& suplier);

// The conditions of BacaDaftarRating's filters, for HitungRating's saring.
KondisiQuery SaringanRating(const QString& kategori, const QString& suplier);

// BacaDaftarRating's list made from a build's rows, those that isi.urutKode chose (a build of the
// sales' ratings with SaringanRating's conditions), as the table will hold them. Needs isi.urutKode.
QList<QStringList> DaftarRatingDari(const IsiRating& isi);
// The same list with each row's cells made when it is shown.
std::shared_ptr<const SumberBaris> DaftarRatingMalasDari(const IsiRating& isi);

} // namespace wp
