// What an entry form needs of the list window that opened it.
#pragma once

#include <QString>

#include <optional>

namespace wp {

// The code in the second column of the selected row of a loaded list window (AaSuplier, AaPelanggan);
// nullopt when that window is not loaded or its list holds no row.
std::optional<QString> kodeTerpilihDaftar(const QString& namaJendela);
// Refills a loaded list window (its IsiLV1); nothing when it is not loaded.
void isiUlangDaftar(const QString& namaJendela);

}  // namespace wp
