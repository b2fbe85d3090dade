// Registers the purchase windows in the window registry.
#pragma once

namespace wp {

// BbBeli0 (the purchase menu), BbBeliBack and BbBeli, the item and supplier pickers and the
// purchase register.
void DaftarJendelaPurchases();

} // namespace wp
