// The sale posting without widgets: the invoice number of the day, the stock, the customer's balance
// and ratings, the header, lines, stock movements, cash book or receivable and item ratings, all in
// one transaction. The cashier window collects its controls into a DataPenjualan and calls
// SimpanPenjualan; the terms rules are in documents/Termin.
#pragma once

#include "documents/Termin.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wp {

// The invoice number of a count on a day: "PJL" yyyyMMdd "-" and the count with at least four digits
// (past 9999 it grows to five, never repeating a number of the day).
QString NomorFakturPenjualan(const QDate& hari, qint64 urutan);

// One basket row, its cells as the basket holds them (plain number texts).
struct BarisPenjualan {
    QString Kode;
    QString Nama;
    QString Jumlah;
    QString Satuan;
    QString HargaBeli;   // the line's cost: quantity x unit buy price
    QString HargaJual;
    QString Diskon;      // per unit, in money
    QString HargaBersih;
    QString Total;
    QString Laba;        // the line's profit
    QString Level;
};

struct DataPenjualan {
    QDate Tanggal;              // the sale date (no time of day)
    QString TunaiKredit;        // the terms text as typed; trimmed once and stored so everywhere
    QString nHari;              // the days text as typed; stored trimmed
    QString PelangganKode;      // as typed; looked up and stored trimmed
    QString PelangganNama;      // the name shown; stored trimmed
    double HPP = 0;             // the sum of the line costs
    double GrandTotal = 0;
    double Laba = 0;            // the sum of the line profits, before the invoice discount
    double DiskonFakturPersen = 0;
    double DiskonFaktur = 0;    // the invoice discount in money
    double Tunai = 0;           // cash tendered (0 for a credit sale)
    QString Operator;           // NamaUserAktif
    QList<BarisPenjualan> baris;
};

// Posts the sale in one transaction on k: draws the next number of the day of `sekarang` (the
// counter row re-read under lock), lowers each item's stock (rows locked in code order), raises the
// customer's balance (credit) and ratings, and adds the header, lines, movements, Kas or Piutang row
// and the item ratings. A deadlock or lock time-out retries the whole posting. Returns the invoice
// number. On any failure nothing of the sale stays and db::DbError (or std::exception) is thrown.
// A commit whose answer was lost is decided by the posting's mark (db::postingSekali): a sale found
// stored counts as saved and its number is returned; when the database cannot be reached to look,
// the next save of the same basket looks for that sale before posting.
QString SimpanPenjualan(db::Koneksi& k, const DataPenjualan& data, const QDateTime& sekarang);

}  // namespace wp
