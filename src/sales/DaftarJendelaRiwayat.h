// Registers the sales register and its two windows in the window registry.
#pragma once

namespace wp {

// "CcJualTabel" (a child of the main window's MDI area), "CcJualTabelDetail" and "CcJualHapus"
// (top-level windows owned by the main window).
void DaftarJendelaRiwayat();

}  // namespace wp
