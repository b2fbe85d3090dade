// Registers the report windows.
#include "reports/DaftarJendelaLaporan.h"

#include "platform/ui/Jendela.h"
#include "reports/EeLaporan.h"
#include "reports/EeLaporanGrafik.h"
#include "reports/EeLaporanHutang.h"
#include "reports/EeLaporanJual.h"
#include "reports/commission/EeLaporanJualPerPelanggan.h"
#include "reports/commission/EeLaporanKomisi.h"
#include "reports/commission/EeLaporanLabaKotor.h"
#include "reports/stock/EeLaporanBarang.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "reports/analysis/EeLaporanBeliPerSuplier.h"
#include "reports/analysis/EeLaporanJualJumlahTerjual.h"
#include "reports/analysis/EeLaporanJualPerBarang.h"
#include "reports/analysis/EeLaporanStokPerSuplier.h"
#include "reports/profit/EeLaporanKas.h"
#include "reports/profit/EeLaporanLabaRugi.h"
#include "reports/profit/EeLaporanRatingBarang.h"
#include "reports/commission/EeLaporanJualPerPelanggan.h"
#include "reports/commission/EeLaporanKomisi.h"
#include "reports/commission/EeLaporanLabaKotor.h"

namespace wp {

// Fills the window registry with the report windows, pairing a name with a function that creates
// the window. The creating functions capture nothing and make a window only when called, so they
// stay valid after this function returns. The report menu opens its targets by these names through
// ui::beriFokus, so a name here must match the target text in DaftarTautanLaporan letter for
// letter. Registration therefore has to come before the first click on a link.
void DaftarJendelaLaporan()
{
    // The window gets no parent here; whoever calls the function takes over placing and closing
    // it.
    ui::daftarJendela(QStringLiteral("EeLaporan"), [] { return new EeLaporan(); });
    // The menu fills this window through GambarGrafik, where its other preset links call IsiLV1.
    ui::daftarJendela(QStringLiteral("EeLaporanGrafik"), [] { return new EeLaporanGrafik(); });
    // One window serves three menu links, which differ only in the terms they preset: all, cash or
    // credit.
    ui::daftarJendela(QStringLiteral("EeLaporanJual"), [] { return new EeLaporanJual(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBeli"), [] { return new EeLaporanBeli(); });
    ui::daftarJendela(QStringLiteral("EeLaporanHutang"), [] { return new EeLaporanHutang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanPiutang"), [] { return new EeLaporanPiutang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBayarHutang"), [] { return new EeLaporanBayarHutang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBayarPiutang"), [] { return new EeLaporanBayarPiutang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanKomisi"), [] { return new EeLaporanKomisi(); });
    ui::daftarJendela(QStringLiteral("EeLaporanJualPerPelanggan"), [] { return new EeLaporanJualPerPelanggan(); });
    ui::daftarJendela(QStringLiteral("EeLaporanLabaKotor"), [] { return new EeLaporanLabaKotor(); });
    // Serves the links for both directions, for incoming and for outgoing goods; the preset in
    // TxtKeluarMasuk tells them apart.
    ui::daftarJendela(QStringLiteral("EeLaporanKeluarMasuk"), [] { return new EeLaporanKeluarMasuk(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBarang"), [] { return new EeLaporanBarang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBarangStokLimit"),
                      [] { return new EeLaporanBarangStokLimit(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBarangExpired"), [] { return new EeLaporanBarangExpired(); });
    // The report menu has no link to this name or to the five registered after it, so checking the
    // menu's targets will not reveal a misspelling in them.
    ui::daftarJendela(QStringLiteral("EeLaporanStokPerSuplier"),
                      [] { return new EeLaporanStokPerSuplier(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBeliPerSuplier"),
                      [] { return new EeLaporanBeliPerSuplier(); });
    ui::daftarJendela(QStringLiteral("EeLaporanJualPerBarang"), [] { return new EeLaporanJualPerBarang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBeliPerBarang"), [] { return new EeLaporanBeliPerBarang(); });
    ui::daftarJendela(QStringLiteral("EeLaporanJualJumlahTerjual"),
                      [] { return new EeLaporanJualJumlahTerjual(); });
    ui::daftarJendela(QStringLiteral("EeLaporanBeliJumlahDibeli"),
                      [] { return new EeLaporanBeliJumlahDibeli(); });
    ui::daftarJendela(QStringLiteral("EeLaporanKas"), [] { return new EeLaporanKas(); });
    // Its menu link only brings the window to the front and does not close an open one first.
    ui::daftarJendela(QStringLiteral("EeLaporanLabaRugi"), [] { return new EeLaporanLabaRugi(); });
    // Its menu link closes an open window first, so this function must be able to run many times
    // in one session.
    ui::daftarJendela(QStringLiteral("EeLaporanRatingBarang"), [] { return new EeLaporanRatingBarang(); });
    // Not the same window as EeLaporanJualPerPelanggan: the menu's "Laporan Penjualan
    // Per-Pelanggan" opens this one.
    ui::daftarJendela(QStringLiteral("EeLaporanJualPelanggan"), [] { return new EeLaporanJualPelanggan(); });
    ui::daftarJendela(QStringLiteral("EeLaporanKomisi"), [] { return new EeLaporanKomisi(); });
    ui::daftarJendela(QStringLiteral("EeLaporanJualPerPelanggan"), [] { return new EeLaporanJualPerPelanggan(); });
    ui::daftarJendela(QStringLiteral("EeLaporanLabaKotor"), [] { return new EeLaporanLabaKotor(); });
}

} // namespace wp
