// The analysis reports as data of the report frame: stock and purchases per supplier, the quantity
// sold and bought per item (over their scratch tables) and the sale and purchase lines per item, each
// with its print layout, and the reads behind them that need no widget.
#pragma once

#include "reports/CetakLaporan.h"
#include "reports/Laporan.h"
#include "reports/profit/BangunRating.h"

namespace wp {

// ---- shapes ------------------------------------------------------------------------------------------
BentukLaporan LaporanStokPerSuplier();
BentukLaporan LaporanBeliPerSuplier();
// The quantity sold (RatingBarang_Temp) or bought (RatingBeliBarang_Temp) per item.
BentukLaporan LaporanJumlah(bool beli);
// The sale lines (PenjualanDetail) or purchase lines (PembelianDetail) per item.
BentukLaporan LaporanPerBarang(bool beli);

// ---- print layouts -----------------------------------------------------------------------------------
TataCetakLaporan CetakanStokPerSuplier();
TataCetakLaporan CetakanBeliPerSuplier();
TataCetakLaporan CetakanJumlah(bool beli);
TataCetakLaporan CetakanPerBarang(bool beli);

// ---- reads -------------------------------------------------------------------------------------------
// The list of a quantity report: the scratch table's rows through the category and supplier filters,
// largest quantity first by its number (ties by code), numbered in that order. No build runs here.
HasilLaporan BacaJumlah(db::Koneksi& k, bool beli, const QStringList& teksFilter);
// The same list as the window reads it (BacaLaporanMalas): the same rows, cells and totals, the cells
// made when shown; sela as there.
HasilLaporan BacaJumlahMalas(db::Koneksi& k, bool beli, const QStringList& teksFilter,
                             const std::function<void()>& sela = {});
// The shape both read: the scratch table has no period of its own.
BentukLaporan BacaanJumlah(bool beli);
// Both first wait for the scratch table's writes started off the window's thread (TungguTulisRating).

// The conditions of the quantity list's filters on the columns of the same names of MASTERBARANG,
// for the build's HitungRating.
KondisiQuery SaringanJumlah(bool beli, const QStringList& teksFilter);
// The list BacaJumlahMalas will read from the table once isi (a build with SaringanJumlah's
// conditions) is written: the same rows, cells, order and totals, made from the build's rows.
// nullopt where the engine's order is not known from memory (no urutKode, or a quantity the
// engine's DECIMAL(30,6) would round): the list is then read from the written table.
std::optional<HasilLaporan> HasilJumlahDari(const IsiRating& isi, bool beli, const QStringList& teksFilter);

// The export of a per-item report: every column of the window's table, in the table's order, for the
// same period and item filter as its list, read from the table as the list reads it, every value bound.
KondisiQuery QueryEksportPerBarang(db::Koneksi& k, bool beli, const QDate& mulai, const QDate& akhir,
                                   const QString& kode);

// The export of a quantity report: the whole scratch table as it stands.
QString QueryEksportJumlah(bool beli);

// The item shown in a per-item report's block: code, name and category trimmed; nullopt when no item
// has the trimmed code.
struct DataBarangBlok {
    QString kode, nama, kategori;
};
std::optional<DataBarangBlok> BacaBarangBlok(db::Koneksi& k, const QString& kode);

} // namespace wp
