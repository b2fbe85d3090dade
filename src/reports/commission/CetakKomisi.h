// The commission report's print on the report print skeleton: the shop's header lines, the title and
// the summary block in bold, the profit of each customer kind and the shares (the two shared ones as
// "a+b = Rp. c"), then the whole list under one head; the page model carries rows past the sheet's
// bottom onto further sheets, without a head.
#pragma once

#include "reports/CetakLaporan.h"

namespace wp {

// The layout for the window's texts as they stand (the summary values are read from its labels).
TataCetakLaporan CetakanKomisi(const IsiCetakLaporan& isi);

} // namespace wp
