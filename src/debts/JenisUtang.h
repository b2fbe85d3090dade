// The two sides of payables and receivables as data: what the open payables (Hutang, to suppliers)
// and the open receivables (Piutang, from customers) differ in as tables, columns and stored words.
// Every routine of this folder takes the side and reads its differences from here.
#pragma once

#include <QString>

namespace wp {

enum class JenisUtang { Hutang, Piutang };

struct SifatUtang {
    QString tabel;     // the open items: "Hutang" / "Piutang"
    QString kolomKode; // the party columns of an open item
    QString kolomNama;
    QString kolomAwal; // the amounts: initial, paid so far, still open
    QString kolomDibayar;
    QString kolomSisa;
    QString tabelPihak; // the party record and its balance
    QString kolomSaldo;
    QString tabelBayar; // the payment history and its column of the paid item's number
    QString kolomFakturBayar;
    QString awalanNomor;   // of the payment number: "BH-" / "BP-"
    QString kategoriKas;   // the cash book row: "Pembelian" / "Penjualan"
    bool kasKeluar;        // a payable's instalment is cash paid out
    QString keteranganKas; // "Bayar Hutang: " / "Bayar Piutang: "
};

const SifatUtang& sifatUtang(JenisUtang j);

// The stored status words.
inline QString teksLunas()
{
    return QStringLiteral("Lunas");
}
inline QString teksBelumLunas()
{
    return QStringLiteral("Belum lunas");
}

} // namespace wp
