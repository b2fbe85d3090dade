// Registers the report windows in the window registry.
#pragma once

namespace wp {

// EeLaporan (the report menu), EeLaporanJual, EeLaporanBeli, EeLaporanHutang, EeLaporanPiutang,
// EeLaporanBayarHutang, EeLaporanBayarPiutang and EeLaporanGrafik.
void DaftarJendelaLaporan();

} // namespace wp
