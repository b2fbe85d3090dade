// Registers the return windows in the window registry.
#pragma once

namespace wp {

// CcReturJual (the sales return window, kept top-level over the main window it disables), its
// invoice picker CcReturJualBarang and the register CcReturJualTabel.
void DaftarJendelaRetur();

} // namespace wp
