// The cash drawer kick: ESC "@" and the configured byte codes to the drawer's port.
#include "startup/CahDrawer.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"

#include <stdexcept>

namespace wp {

namespace {

// Turns a comma-separated list of codes into bytes and sends them to a port. BytesCashDrawer is
// the one parser, used by the check KodeCashDrawerSah and by KirimKodeCashDrawer, so both accept
// the same lists. BukaCashDrawerSetelahTransaksi feeds it from the stored settings and swallows
// whatever is thrown.
bool hanyaAngka(const QString &teks) {
    for (const QChar c : teks) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> BytesCashDrawer(const QString &kode) {
    QByteArray bytes;
    bytes.append(char(27));
    bytes.append('@');
    // An empty list is no item at all, while an empty item inside a list is a zero byte.
    if (kode.trimmed().isEmpty())
        return bytes;
    const QStringList items = kode.split(QLatin1Char(','));
    for (const QString &mentah : items) {
        const QString item = mentah.trimmed();
        if (item.isEmpty()) {
            bytes.append(char(0));
            continue;
        }
        // A sign or an inner blank, as in "+5" or "1 2", rejects the whole list, not just the
        // item.
        if (!hanyaAngka(item))
            return std::nullopt;
        bool ok = false;
        const uint nilai = item.toUInt(&ok);
        // ok is false when the digits overflow a uint; 256 converts well but does not fit in a
        // byte.
        if (!ok || nilai > 255)
            return std::nullopt;
        bytes.append(static_cast<char>(static_cast<unsigned char>(nilai)));
    }
    return bytes;
}

bool KodeCashDrawerSah(const QString &kode) {
    return BytesCashDrawer(kode).has_value();
}

bool KirimKodeCashDrawer(const QString &port, const QString &kode) {
    // Tested before the codes are parsed, so with "NO" even a bad list does not throw.
    if (port.trimmed().compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<QByteArray> bytes = BytesCashDrawer(kode);
    if (!bytes)
        throw std::invalid_argument("Kode cash drawer harus angka 0 sampai 255 dipisah koma");
    sys::kirimKePort(port, *bytes);
    return true;
}

void BukaCashDrawerSetelahTransaksi() {
    try {
        const QString app = QStringLiteral("CashDrawer");
        // Without a stored port the default "NO" makes the kick do nothing.
        const QString port = settings::GetSetting(app, app, QStringLiteral("Port"), QStringLiteral("NO"));
        const QString kode =
            settings::GetSetting(app, app, QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
        KirimKodeCashDrawer(port.trimmed(), kode.trimmed());
    } catch (...) {
    }
}

} // namespace wp
