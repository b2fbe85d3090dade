// Registers the stock opname windows in the window registry.
#pragma once

namespace wp {

// DjStokOpname (a maximised child of the main window, given the focus by the back office), its entry
// dialog with the item picker, and its delete dialog.
void DaftarJendelaStokOpname();

} // namespace wp
