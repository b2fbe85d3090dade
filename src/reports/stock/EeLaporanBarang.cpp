// The item, low-stock and expiry reports.
#include "reports/stock/EeLaporanBarang.h"

#include "reports/stock/LaporanStok.h"

namespace wp {

// Three report windows that hand a report shape and a default print layout to JendelaLaporan and
// then name its controls by position: filter(0) is the first entry of the shape's filter list,
// labelTotal(0) its first total. Reordering those lists in LaporanStok.cpp means changing the
// indexes here. muat() comes last, once the pointers are set.
EeLaporanBarang::EeLaporanBarang(QWidget* parent)
    : JendelaLaporan(LaporanBarang(), CetakanDataBarang(), parent)
{
    TxtKategori = filter(0);
    TxtSuplier = filter(1);
    TxtTotalNilaiBeli = labelTotal(0);
    TxtTotalNilaiJual = labelTotal(1);
    CmdCetakKatalog = tombol(QStringLiteral("CmdCetakKatalog"));
    CmdCetakStok = tombol(QStringLiteral("CmdCetakStok"));
    CmdCetakStok2 = tombol(QStringLiteral("CmdCetakStok2"));
    muat();
}

void EeLaporanBarang::CmdCetakKatalog_Click()
{
    cetakDengan(CetakanKatalogHarga());
}

void EeLaporanBarang::CetakLAPORANStok()
{
    // The flag picks the stock-count sheet: false for 50 lines a page, true for 25.
    cetakDengan(CetakanKartuStok(false));
}

void EeLaporanBarang::CetakLAPORANStok2()
{
    cetakDengan(CetakanKartuStok(true));
}

EeLaporanBarangStokLimit::EeLaporanBarangStokLimit(QWidget* parent)
    : JendelaLaporan(LaporanBarangStokLimit(), CetakanStokLimit(), parent)
{
    TxtKategori = filter(0);
    TxtSuplier = filter(1);
    muat();
}

EeLaporanBarangExpired::EeLaporanBarangExpired(QWidget* parent)
    : JendelaLaporan(LaporanBarangExpired(), CetakanBarangExpired(), parent)
{
    TxtJudul = TxtHeader;
    TxtKategori = filter(0);
    TxtSuplierKode = filter(1);
    TxtTotalGrandTotal = labelTotal(0);
    muat();
}

} // namespace wp
