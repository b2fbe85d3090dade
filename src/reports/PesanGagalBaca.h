// A report's read that failed says so once, as a list's fill does: "Database tidak bisa diakses: " +
// the reason [Koneksi Gagal]; once a read has worked, a new failure is said again.
#pragma once

#include "platform/ui/JendelaDaftar.h"

namespace wp {

using PesanGagalBaca = ui::LaporanMuat;

} // namespace wp
