// The server password kept together with the server, port, user and socket it was stored for, all
// inside the one protected value: a setting changed afterwards (another port by --set-setting, a
// server typed by hand in the store) leaves the password unsent rather than handing a proof of it to
// whatever listens there.
#pragma once

#include <QString>

namespace wp {

struct AlamatServer {
    QString server, port, user, socket;
};

// The protected value's text: the password with the address it belongs to.
QString kemasSandiServer(const AlamatServer& alamat, const QString& sandi);
// The password of a stored text for that address (blanks around each value aside); empty when it was
// stored for another. A text from before the address was kept with it (no mark) is its password as
// it stands; terikat then says false.
QString bukaSandiServer(const QString& tersimpan, const AlamatServer& alamat, bool* terikat = nullptr);

// The settings store's Wirapasar_K7/SERVER/MySQLPASSWORD for that address.
void SimpanSandiServer(const AlamatServer& alamat, const QString& sandi);
// The password stored for that address; an old unbound one is bound to it on the way (stored again).
QString BacaSandiServer(const AlamatServer& alamat);
// The address the settings store holds now (with the program's defaults).
AlamatServer AlamatServerTersimpan();

}  // namespace wp
