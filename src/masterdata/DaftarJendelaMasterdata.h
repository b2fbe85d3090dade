// Registers the master-data windows in the window registry.
#pragma once

namespace wp {

void DaftarJendelaMasterdata();  // calls the three below
void DaftarJendelaBarang();      // AaBarang, AaBarangInput, AaBarangHapus, the category and unit dialogs
void DaftarJendelaSuplier();     // AaSuplier, AaSuplierInput, AaSuplierHapus
void DaftarJendelaPelanggan();   // AaPelanggan, AaPelangganInput, AaPelangganHapus

}  // namespace wp
