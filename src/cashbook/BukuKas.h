// The cash book (Kas) and the expense book (Biaya) without widgets: the lists of the filters and of
// the search, their cells and totals, the checks of an entry, the saves (an expense with its Kas
// mirror in one transaction), edits and deletes by row id, and the category lists.
#pragma once

#include "masterdata/CariMaster.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace wp {

namespace db {
class TabelSel;
}

enum class Buku { Kas, Biaya };

// What the two books differ in as tables.
struct SifatBuku {
    QString tabel;       // "Kas" / "Biaya"
    QString kategori1;   // the first category table (income in the cash book)
    QString kategori2;   // the second (expenses)
    QString awalanNomor; // the Auto number's prefix: "KAS-" / "Biaya-"
};
const SifatBuku& sifatBuku(Buku b);

inline QString teksSemua()
{
    return QStringLiteral("SEMUA");
}
inline QString teksPemasukan()
{
    return QStringLiteral("PEMASUKAN");
}
inline QString teksPengeluaran()
{
    return QStringLiteral("PENGELUARAN");
}

// A filter reload: the date range and the two text filters as typed (trimmed here). pilihan is the
// direction in the cash book and the category in the expense book.
struct FilterBuku {
    QDate mulai;
    QDate akhir;
    QString pilihan;
    QString operatorNama;
};

// The rows of the filters, each with its row id as "IdBaris" and every column of the table, in the
// database's own order. Text comparisons ignore case, as the stored direction words need.
db::Rows daftarBuku(db::Koneksi& k, Buku b, const FilterBuku& f);
QueryCari queryDaftarBuku(db::Koneksi& k, Buku b, const FilterBuku& f); // the same as a statement
// The rows whose Faktur, Keterangan and Kategori joined contain the text; no other filter applies.
db::Rows cariBuku(db::Koneksi& k, Buku b, const QString& teks);
QueryCari queryCariBuku(db::Koneksi& k, Buku b, const QString& teks);
// One row by its row id (no row when it is gone).
db::Rows bacaBarisBuku(db::Koneksi& k, Buku b, const QVariant& idBaris);

// The eight list cells after the number (columns 1 to 8) of every row: Faktur, the date
// "dd-mm-yyyy", the direction (upper case after a filter reload, as stored after a search),
// Kategori, the amounts read as numbers in plain digits, Keterangan, Operator. A NULL gives an empty
// cell.
QList<QStringList> selDaftarBuku(const db::Rows& rows, bool dariCari);
QStringList selBarisBuku(const db::Baris& b, bool dariCari); // one row's cells, the same way
// The date a stored cell holds (a date-time, a date or a date text); invalid for NULL or an unreadable
// text. The open-items lists read their dates the same way.
QDate tanggalSel(const QVariant& v);

// The list's totals as the labels show them: whole numbers grouped with ","; all three empty for an
// empty list.
struct TotalBuku {
    QString pemasukan;
    QString pengeluaran;
    QString saldo;
};
TotalBuku hitungTotalBuku(const QList<QStringList>& sel); // sel: the cells as selDaftarBuku gives them

// The same totals summed as a streamed read's rows are kept, from the cells they would show.
class JumlahBuku {
public:
    void tambah(const db::TabelSel& t, int r);
    TotalBuku total() const;

private:
    int ixMasuk_ = -2;
    int ixKeluar_ = -2;
    double masuk_ = 0;
    double keluar_ = 0;
    int baris_ = 0;
};

// The row an entry dialog writes (Status is never written).
struct EntriBuku {
    QString Faktur;
    QDate Tanggal;
    QString PemasukanPengeluaran;
    QString Kategori;
    QString Keterangan;
    double Pemasukan = 0;
    double Pengeluaran = 0;
    QString Operator;
};

// The boxes of an entry dialog as typed.
struct MasukanBuku {
    QString faktur;
    QString arah;
    QString kategori;
    QString keterangan;
    QString pemasukan;
    QString pengeluaran;
};

// Which check refused an entry; its message and the box that takes the focus belong to the dialog.
// Pemasukan/Pengeluaran: that amount has the grouped-thousands shape or too many digits, refused
// with the shared money rule's message (convert::pesanAngka).
enum class TolakBuku { Faktur, Jenis, Kategori, Keterangan, Nominal, Pemasukan, Pengeluaran };

// The checks of a save in their order. The number, the category and the description must not be
// empty once trimmed; the direction must be "PEMASUKAN" or "PENGELUARAN" (any case, blanks around);
// each amount is empty (0) or a plain number without sign by the shared money rule, and one of them
// above 0. On success the
// entry's texts are trimmed (the description is kept as typed) and the amounts read.
std::optional<TolakBuku> periksaMasukanBuku(const MasukanBuku& m, EntriBuku& hasil);

// A new cash row, in one transaction.
void simpanKasBaru(db::Koneksi& k, const EntriBuku& e);
// The cash row another posting leaves (an instalment, ...), with its Status, written inside that
// posting's own transaction.
void sisipKasPosting(db::Koneksi& k, const EntriBuku& e, const QString& status);
// Rewrites the cash row of the row id (Status stays); false when that row is gone (nothing written).
bool ubahKas(db::Koneksi& k, const QVariant& idBaris, const EntriBuku& e);

// A new expense and its cash book mirror, both rows or neither.
void simpanBiayaBaru(db::Koneksi& k, const EntriBuku& e);
enum class HasilUbahBiaya {
    Diubah,         // the expense and its mirror rewritten
    TanpaCermin,    // the expense rewritten; no Kas row still held its old number and values
    TidakDitemukan, // the expense row is gone: nothing written
};
// Rewrites the expense of the row id and its mirror, the first Kas row that still holds the expense's
// old number, date, category, direction and amounts (whoever saved it last, whatever its description),
// in one transaction.
HasilUbahBiaya ubahBiaya(db::Koneksi& k, const QVariant& idBaris, const EntriBuku& e);

// Deletes the row of the row id; false when no row went. Deleting an expense leaves its mirror.
bool hapusBarisBuku(db::Koneksi& k, Buku b, const QVariant& idBaris);

// Category lists: every name in the table's own order; an add of a name the key already holds (any
// case) adds nothing and returns false; a delete returns whether a row went.
QStringList bacaKategoriBuku(db::Koneksi& k, const QString& tabel);
bool tambahKategoriBuku(db::Koneksi& k, const QString& tabel, const QString& nama);
bool hapusKategoriBuku(db::Koneksi& k, const QString& tabel, const QString& nama);

} // namespace wp
