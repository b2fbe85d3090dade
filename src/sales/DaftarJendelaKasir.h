// Registers the cashier window and its backdrop in the window registry.
#pragma once

namespace wp {

// "CcJualBack" and "CcJual", both kept top-level: the cashier hides the main window and its MDI area.
void DaftarJendelaKasir();

} // namespace wp
