// Registers the sales windows in the window registry.
#pragma once

namespace wp {

// CcJual0 (the sales menu), CcJualBack and CcJual (the cashier), the item and customer pickers and
// the quick customer entry.
void DaftarJendelaSales();

}  // namespace wp
