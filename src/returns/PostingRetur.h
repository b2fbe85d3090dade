// The return posting without widgets: its number drawn from the counter, and the save of one
// return against one invoice in one transaction: the invoice, its lines, the items and (credit)
// the party and the open item re-read under lock; quantities never above what is open on a line;
// stock, party balance, open item with its note, the header row, the invoice lines, the stock
// movements and the cash book. The return window collects its controls into a DataRetur and calls
// SimpanReturJual (or SimpanRetur with the purchase return's JenisRetur).
#pragma once

#include "platform/db/Koneksi.h"
#include "returns/JenisRetur.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace wp {

// One basket row as the posting needs it.
struct BarisRetur {
    QString Kode; // trimmed once here, used and stored so
    QString Nama;
    QString Jumlah;     // in the invoice line's unit
    QString JumlahStok; // the stock units (the purchase return's TotalIsi); empty: Jumlah
    QString Total;      // the line value
    QVariant IdBaris;   // the row id of the invoice line it is taken from; invalid: the code's first line
};

struct DataRetur {
    QDate Tanggal;    // the return date (no time of day)
    QString NoRetur;  // as typed or drawn; trimmed once and stored so
    QString Faktur;   // the invoice returned against; trimmed once
    double Tunai = 0; // cash paid back (sales) or received back (purchases)
    QString Operator; // NamaUserAktif
    QList<BarisRetur> baris;
};

// A return the posting refuses, with nothing written: what the operator must mend first.
class TolakRetur : public std::runtime_error {
public:
    enum class Sebab {
        NomorKosong,
        NomorDipakai,    // the number is in the header table already
        FakturTidakAda,  // no invoice of that number
        TanpaBaris,      // an empty basket
        BarisTidakAda,   // a basket row names no line of this invoice (a basket of another invoice)
        JumlahMelebihi,  // more than is open on a line
        BarangTidakAda,  // an item missing from MASTERBARANG
        PihakTidakAda,   // credit: the customer or supplier record is missing
        TagihanTidakAda, // credit: the invoice's receivable or payable row is missing
        TagihanMelebihi, // credit: the reduction is above what is open on it
        TunaiSalah,      // cash below 0 or above the value
    };
    TolakRetur(Sebab sebab, const QString& pesan, int baris = -1)
        : std::runtime_error(pesan.toStdString()), sebab_(sebab), pesan_(pesan), baris_(baris)
    {
    }
    Sebab sebab() const { return sebab_; }
    const QString& pesan() const { return pesan_; }
    int baris() const { return baris_; } // the basket row concerned, or -1

private:
    Sebab sebab_;
    QString pesan_;
    int baris_;
};

// Draws the next return number of the kind on k in one transaction (the counter row re-read under
// lock, the row added at the first draw) and stores it at once. Throws db::DbError when the counter
// cannot be read or written.
QString AmbilNomorRetur(db::Koneksi& k, const JenisRetur& jenis);

// The invoice lines as the window lists them: row id and the stored columns, in row-id order, so a
// code standing twice is found on the same line every time.
db::Rows BacaBarisFaktur(db::Koneksi& k, const JenisRetur& jenis, const QString& faktur);

// What each line of the invoice (rows as BacaBarisFaktur reads them) still holds for a return, by
// row id, before any basket. A sales line is lowered by every saved return, so it is its Jumlah; a
// purchase line is never lowered, so it is its Jumlah less what earlier returns of the invoice took
// out of its code (their "Keluar" movements), taken from the code's lines in row-id order. With
// kunci the movements are read under lock, as the posting reads them.
QHash<qint64, double> TerbukaPerBaris(db::Koneksi& k, const JenisRetur& jenis, const QString& faktur,
                                      const db::Rows& baris, bool kunci = false);

// Posts the return in one transaction on k (a deadlock or lock time-out retries the whole posting).
// Returns the stored return number. Throws TolakRetur for a return that cannot be posted as it
// stands, db::DbError (or std::exception) for a failure of the database; either way nothing stays.
QString SimpanRetur(db::Koneksi& k, const JenisRetur& jenis, const DataRetur& data);
QString SimpanReturJual(db::Koneksi& k, const DataRetur& data);

} // namespace wp
