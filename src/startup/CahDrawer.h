// The cash drawer kick: ESC "@" and the configured byte codes to the drawer's port.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wp {

// The bytes of a kick for a code list ("27,112,0,25,250"): ESC, "@", then one byte per item; an
// empty item is 0. nullopt when an item is neither empty nor a whole number 0-255.
std::optional<QByteArray> BytesCashDrawer(const QString& kode);
bool KodeCashDrawerSah(const QString& kode);

// Sends the kick; "NO" sends nothing. Every code is checked before any byte goes out, and the bytes
// go out all or none. Returns true; throws wp::sys::GalatPort (or std::invalid_argument for a bad
// code list) with an Indonesian reason.
bool KirimKodeCashDrawer(const QString& port, const QString& kode);

// The kick after a saved posting: port and codes from the settings store (defaults "NO" and
// "27,112,0,25,250"), trimmed; every failure is ignored, as the postings do not wait on the drawer.
void BukaCashDrawerSetelahTransaksi();

}  // namespace wp
