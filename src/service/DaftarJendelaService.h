// Registers the service windows in the window registry.
#pragma once

namespace wp {

// The register, intake and pick-up windows (children of the main window), the open-order picker,
// the two customer pickers and the quick customer entry (top-level, owned by the main window).
void DaftarJendelaService();

} // namespace wp
