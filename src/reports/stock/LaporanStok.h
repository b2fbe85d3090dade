// The stock and item reports as data, without widgets: the stock movements of a period, the items
// with their stock values, the items below their minimum stock and the items by expiry date (their
// tables, cells, filters, totals, titles and buttons), the item named by the movements' code filter,
// and their print layouts: the three movement prints, the item list, the price catalogue, the two
// stock-count sheets, the low-stock list and the expiry list.
#pragma once

#include "reports/CetakLaporan.h"
#include "reports/Laporan.h"

#include <optional>

namespace wp {

BentukLaporan LaporanKeluarMasuk();
BentukLaporan LaporanBarang();
BentukLaporan LaporanBarangStokLimit();
BentukLaporan LaporanBarangExpired();

// The low-stock test of one item: its minimum's leading number above its stock's; an item whose
// StokMin or Jumlah is NULL cannot be tested and is listed.
bool DiBawahStokMin(const db::Baris& barang);

// The item whose Kode equals the trimmed text (without regard to case, "SEMUA" looked up as it is):
// its code, name and category, trimmed; nullopt when none has it.
struct BarangTerpilih {
    QString kode, nama, kategori;
};
std::optional<BarangTerpilih> BacaBarangTerpilih(db::Koneksi& k, const QString& teksKode);

enum class ArahCetak { Semua, Masuk, Keluar };
TataCetakLaporan CetakanKeluarMasuk(ArahCetak arah);
TataCetakLaporan CetakanDataBarang();
TataCetakLaporan CetakanKatalogHarga();
TataCetakLaporan CetakanKartuStok(bool duaBaris);
TataCetakLaporan CetakanStokLimit();
TataCetakLaporan CetakanBarangExpired();

} // namespace wp
