// The purchase posting without widgets: each item's stock, weighted-average cost and rescaled
// selling prices, the supplier's payable balance (credit), the header, lines, stock movements and
// the cash book or payable row, all in one transaction. The purchase window collects its controls
// into a DataPembelian and calls SimpanPembelian; readers of the terms use PenjualanTunai
// (documents/Termin), the one
// rule for cash (the trimmed terms equal "TUNAI" without regard to case).
#pragma once

#include "platform/db/Koneksi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace wp {

// One line of the purchase list, its cells as the list holds them (plain number texts).
struct BarisPembelian {
    QString Kode;
    QString Nama;
    QString Jumlah;
    QString Satuan;
    QString HargaBeli;   // unit price before the line discount
    QString Diskon;      // discount per unit, in money
    QString HargaBersih; // net unit price
    QString Total;
};

struct DataPembelian {
    QString Faktur;      // as typed; stored trimmed
    QDate Tanggal;       // the purchase date (no time of day)
    QString TunaiKredit; // the terms as typed; decided on and stored trimmed
    QString nHari;       // the days text; stored trimmed
    QString SuplierKode; // stored trimmed
    QString SuplierNama; // the name shown; stored trimmed
    double DiskonFakturPersen = 0;
    double GrandTotal = 0;
    double Tunai = 0; // cash handed over (0 for credit)
    QString Operator; // NamaUserAktif
    QList<BarisPembelian> baris;
};

// A line whose item is not in MASTERBARANG any more (deleted since it was entered): the posting
// refuses the whole purchase. kode is the line's code.
class BarangTidakAda : public std::runtime_error {
public:
    explicit BarangTidakAda(const QString& kode)
        : std::runtime_error(("Barang tidak ditemukan: " + kode).toStdString()), kode_(kode)
    {
    }
    const QString& kode() const { return kode_; }

private:
    QString kode_;
};

// The due date of the stored days: the date plus the leading number of the days text.
QDate JatuhTempoPembelian(const QDate& tanggal, const QString& nHari);

// Posts the purchase in one transaction on k. Each line's item is re-read under lock (in code order)
// and averaged from its stored values, line by line in list order; the supplier's SaldoHutang is
// re-read under lock (credit). A deadlock or lock time-out retries the whole posting. On any failure
// nothing of the purchase stays and db::DbError, BarangTidakAda or std::exception is thrown.
void SimpanPembelian(db::Koneksi& k, const DataPembelian& data);

} // namespace wp
