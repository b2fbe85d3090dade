// The open payables and receivables without widgets: the rows of a period and party, the search
// over every party, the list cells, the red marking of what is due, the three totals, and the party
// box's codes and labels.
#pragma once

#include "debts/JenisUtang.h"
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

// The open items of the side dated from mulai to akhir (both days at 00:00, both included), every
// column with the row id as "IdBaris", in number order. Open: a status that is not "Lunas" (any
// case); a row without status is not listed. Unless the party text trimmed is "semua" (any case),
// only the rows whose party code equals the untrimmed text.
db::Rows daftarUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                     const QString& pihak);
QueryCari queryDaftarUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                           const QString& pihak); // the same as a statement
// The open items of the period whose number, party code, party name and note joined contain the
// text, of every party, in the database's own order.
db::Rows cariUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir, const QString& teks);
QueryCari queryCariUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                         const QString& teks);

// One list row: the twelve cells after the row number (number, date "dd-mm-yyyy", terms, due date,
// party code and name, the three amounts as whole numbers grouped with ",", note, operator,
// status; a stored value that is empty leaves its cell empty), the row id, and whether it is red
// (due today or earlier).
struct BarisUtang {
    QStringList sel;
    QVariant idBaris;
    bool merah = false;
};
QList<BarisUtang> barisDaftarUtang(const db::Rows& rows, JenisUtang j, const QDate& hariIni);
BarisUtang barisUtang(const db::Baris& b, JenisUtang j, const QDate& hariIni); // one row, the same way

// The totals of a reload as the labels show them: the initial and paid amounts summed as numbers,
// the remainder rounded to a whole number (half to even) after each addition; "0" for no rows.
struct TotalUtang {
    QString awal;
    QString dibayar;
    QString sisa;
};
TotalUtang hitungTotalUtang(const db::Rows& rows, JenisUtang j);
// The same totals summed as a streamed read's rows are kept.
class JumlahUtang {
public:
    void tambah(const QString& awal, const QString& dibayar, const QString& sisa);
    void tambah(const db::TabelSel& t, int r, JenisUtang j);
    TotalUtang total() const;

private:
    int ix_[3] = {-2, -2, -2};
    double awal_ = 0;
    double dibayar_ = 0;
    double sisa_ = 0;
};

// The party box's list: every code of the party table in its own order.
QStringList kodePihakUtang(db::Koneksi& k, JenisUtang j);
// The party of a code (trimmed): name, address, telephone; nullopt when there is none.
struct PihakUtang {
    QString nama;
    QString alamat;
    QString telpon;
};
std::optional<PihakUtang> bacaPihakUtang(db::Koneksi& k, JenisUtang j, const QString& kode);

} // namespace wp
