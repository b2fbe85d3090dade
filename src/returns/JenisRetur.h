// The two returns side by side: goods of a sales invoice come back from a customer, goods of a
// purchase invoice go back to a supplier. Everything the shared routines need to tell them apart
// (tables, columns, words, the direction of stock and cash) is one value of JenisRetur, so the
// numbering, the split, the open quantities, the posting, the receipts, the picker and the register
// exist once.
#pragma once

#include <QString>

namespace wp {

struct JenisRetur {
    // numbering: the counter table, the Jenis of its one row and the number's prefix
    QString tabelNomor;
    QString prefix;
    // the returns' own header rows
    QString tabelRetur;
    // the invoice returned against: header and lines
    QString tabelFaktur;
    QString tabelDetail;
    // the party as the invoice and the return header store it
    QString kolomPihakKode;
    QString kolomPihakNama;
    // the party record and its open balance
    QString tabelPihak;
    QString kolomSaldo;
    // the invoice's open item (receivable or payable): table and its two amounts
    QString tabelTagihan;
    QString kolomTagihanAwal;
    QString kolomTagihan;
    // header column of the part that reduces that item, and the word it holds on a cash invoice
    QString kolomMengurangi;
    QString kataNonTagihan;
    // the note appended to the open item: "; mengurangi piutang=" / "; mengurangi Hutang="
    QString kataCatatanMengurangi;
    // the open item's name in the refusals: "piutang" / "hutang"
    QString kataTagihan;
    // stock: +1 when the goods come back in, -1 when they go out
    int arahStok;
    QString keteranganGerak; // KeluarMasuk.Keterangan
    // cash book: the refund leaves the till (sales) or comes in (purchases)
    bool kasMasuk;
    QString keteranganKas; // "Retur dari penjualan: " / "Retur dari Pembelian: "
    QString statusKas;
    QString arahKas; // PemasukanPengeluaran as the posting stores it
    // whether a saved return lowers the quantities of the invoice's lines
    bool kurangiBarisFaktur;
    // the receipt size key of setting "Struk"/"Ukuran"
    QString kunciUkuranStruk;
};

// The sales return (subsystem 10) and the purchase return (subsystem 11).
const JenisRetur& ReturJual();
const JenisRetur& ReturBeli();

} // namespace wp
