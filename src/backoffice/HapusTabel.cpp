/*
 * Holds the fixed list of tables that may be emptied and builds from one entry both its question
 * and its DELETE. hapusIsiTabel asks nothing itself, so the caller puts the question first.
 */
#include "backoffice/HapusTabel.h"

namespace wp {

// The 14 is part of the returned type, so another entry means changing it here, in the header and
// in the array.
const TabelHapus (&daftarTabelHapus())[14]
{
    static const TabelHapus t[14] = {
        {"A1", "Hapus Data BARANG", "MASTERBARANG", " BARANG "},
        {"A2", "Hapus Data PELANGGAN", "MASTERPELANGGAN", " PELANGGAN "},
        {"A3", "Hapus Data SUPLIER", "MASTERSUPLIER", " SUPLIER "},
        {"A4", "Hapus Data PEMBELIAN", "PembelianGlobal", " PEMBELIAN "},
        {"A5", "Hapus Data DETAIL PEMBELIAN", "PembelianDetail", " DETAIL PEMBELIAN "},
        {"A6", "Hapus Data PENJUALAN", "PenjualanGlobal", " PENJUALAN "},
        {"A7", "Hapus Data DETAIL PENJUALAN", "PenjualanDetail", " DETAIL PENJUALAN "},
        {"A8", "Hapus Data KAS", "Kas", " KAS (Cash Flow) "},
        {"A9", "Hapus Data HUTANG", "Hutang", " Hutang  "},
        {"A10", "Hapus Data PIUTANG", "Piutang", " Piutang  "},
        {"A11", "Hapus Data Keluar Masuk Barang", "KeluarMasuk", " KeluarMasuk  "},
        {"A12", "Hapus Data STOK OPNAME", "StokOpname", " StokOpname  "},
        {"A13", "Hapus Data Retur Pembelian", "ReturBeliGlobal", " Retur Pembelian  "},
        {"A14", "Hapus Data Retur Penjualan", "ReturJualGlobal", " Retur Penjualan  "},
    };
    return t;
}

QString tanyaHapus(const TabelHapus& t)
{
    // The subject brings its own blanks: " BARANG " gives "data:  BARANG ?   ".
    return QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data: ") +
           QString::fromLatin1(t.subjek) + QStringLiteral("?   ");
}

// One entry empties one named table: PembelianGlobal and PembelianDetail are separate entries,
// each with its own DELETE.
void hapusIsiTabel(db::Koneksi& k, const TabelHapus& t)
{
    // The table name comes from the list above, never from input.
    db::dalamTransaksi(k, [&] { k.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t.tabel)); });
}

} // namespace wp
