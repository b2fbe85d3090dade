// Registers the item entry form AaBarangInput and its category and unit dialogs (kept top-level);
// called by DaftarJendelaBarang.
#pragma once

namespace wp {

void DaftarJendelaBarangInput();

}  // namespace wp
