// The stock count without widgets: the record StokOpname and the item's stock, written together in
// one transaction by the count, its edit and its delete; and the list of records by dates and filters.
#pragma once

#include "masterdata/CariMaster.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace wp {

// The record's key: the day of the save as "ddMMyyyy" followed by the code without its outer blanks
// (BRG0001 saved on 5 March 2026: "05032026BRG0001").
QString IdStokOpname(const QDate& hariSimpan, const QString& kode);

// One record as the entry dialog saves it. Kode, Nama, Satuan and Alasan are stored trimmed; the
// numbers as their number text.
struct DataStokOpname {
    QString Kode;
    QString Nama;
    QString Satuan;
    double HargaBeli = 0;
    double StokKomputer = 0;
    double StokNyata = 0;
    double Selisih = 0;
    double TotalSelisih = 0;
    QString Alasan;
    QDate Tanggal;
    QString Operator;
};

enum class HasilStokOpname {
    Tersimpan,
    SudahAda,       // a count: the item already has a record of the save day; nothing changed
    TidakDitemukan, // the item, or (edit and delete) the record, is gone; nothing changed
};

struct HasilPostingStokOpname {
    HasilStokOpname hasil = HasilStokOpname::TidakDitemukan;
    double stok = 0; // the item's stock after the posting (Tersimpan only)
};

// A new count, saved on hariSimpan: the record's key is checked first (under lock), then the item is
// re-read under lock, its stock set to the counted stock (set, not adjusted) and the record added with
// the stock found under lock as StokKomputer and the correction made as Selisih (and TotalSelisih), so a
// sale committed while the dialog was open stays when the count is deleted.
// No KeluarMasuk row. On failure nothing of it stays and db::DbError is thrown.
HasilPostingStokOpname SimpanStokOpname(db::Koneksi& k, const DataStokOpname& data, const QDate& hariSimpan);

// The edit of the record opened (by its Id): every column rewritten from data. The stock follows the
// change of the count: when the code is the record's own the item's stock moves by the new minus the
// stored counted stock (the Id stays); a record moved to another code gives its old item back its
// correction (stock - stored Selisih), sets the new item's stock to the count and takes the new
// item's key of hariSimpan (invalid: the record's own day), refused as SudahAda when that item has a
// record of the day. The record stores the system stock and correction the posting made. All in one
// transaction, the records and the items re-read under lock.
HasilPostingStokOpname SimpanEditStokOpname(db::Koneksi& k, const QString& id, const DataStokOpname& data,
                                            const QDate& hariSimpan = QDate());
// The delete of a record: the item's stock loses the record's correction (stock - Selisih, the stock
// re-read under lock, so sales and purchases since the count stay) and the record goes, together.
// A record or item gone changes nothing.
HasilPostingStokOpname HapusStokOpname(db::Koneksi& k, const QString& id);

// The record of a key, or no row.
db::Rows BacaStokOpname(db::Koneksi& k, const QString& id);

// The records whose Tanggal lies from d1 through d2 (both whole days), narrowed by the whole reason and
// the whole operator (trimmed, without regard to case; "SEMUA" in any case and blanks means no
// filter), in the database's order.
db::Rows DaftarStokOpname(db::Koneksi& k, const QDate& d1, const QDate& d2, const QString& alasan,
                          const QString& operatorFilter);
QueryCari queryDaftarStokOpname(const QDate& d1, const QDate& d2, const QString& alasan,
                                const QString& operatorFilter); // the same as a statement

// The records whose Alasan, Kode and Nama joined end to end contain the text, whatever their date.
db::Rows CariStokOpname(db::Koneksi& k, const QString& teks);
QueryCari queryCariStokOpname(db::Koneksi& k, const QString& teks);

// The total of the listed TotalSelisih texts (each read by its leading number), as "#,##0".
QString TotalSelisihDaftar(const QStringList& totalSelisih);

} // namespace wp
