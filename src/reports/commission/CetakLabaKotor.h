// The gross profit report's print on the report print skeleton: up to 60 rows a page with the amounts
// as whole numbers, and on every page the totals of the whole list and "Halaman--" with the page's
// number in italics.
#pragma once

#include "reports/CetakLaporan.h"

namespace wp {

// The layout for the window's texts as they stand (the totals are read from its labels).
TataCetakLaporan CetakanLabaKotor(const IsiCetakLaporan& isi);

} // namespace wp
