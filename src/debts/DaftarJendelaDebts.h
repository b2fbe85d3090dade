// Registers the payables and receivables windows.
#pragma once

namespace wp {

void DaftarJendelaDebts();

} // namespace wp
