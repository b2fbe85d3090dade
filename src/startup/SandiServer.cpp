// The server password bound to its address.
#include "startup/SandiServer.h"

#include "platform/settings/PengaturanPengguna.h"
#include "startup/Global.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace wp {

namespace {

// Marks a bound value; an old value is a bare password, which never starts with a control character
// typed into the window.
const QString kTanda = QStringLiteral("\x01wp-sandi-server-1:");
const QString kBagian = QStringLiteral("SERVER");
const QString kKunci = QStringLiteral("MySQLPASSWORD");

// The match is exact and case-sensitive once blanks are trimmed. A field missing from the object
// reads as empty text, so it matches only a blank part of the address.
bool samaAlamat(const QJsonObject& o, const AlamatServer& a)
{
    return o.value(QStringLiteral("server")).toString().trimmed() == a.server.trimmed() &&
           o.value(QStringLiteral("port")).toString().trimmed() == a.port.trimmed() &&
           o.value(QStringLiteral("user")).toString().trimmed() == a.user.trimmed() &&
           o.value(QStringLiteral("socket")).toString().trimmed() == a.socket.trimmed();
}

}  // namespace

QString kemasSandiServer(const AlamatServer& a, const QString& sandi)
{
    // No mark is written for an empty password; bukaSandiServer counts empty text as bound, so
    // reading it back causes no second store.
    if (sandi.isEmpty())
        return {};
    // The address parts are trimmed, so " 3306 " and "3306" bind alike; the password keeps its
    // blanks.
    const QJsonObject o{{QStringLiteral("server"), a.server.trimmed()},
                        {QStringLiteral("port"), a.port.trimmed()},
                        {QStringLiteral("user"), a.user.trimmed()},
                        {QStringLiteral("socket"), a.socket.trimmed()},
                        {QStringLiteral("password"), sandi}};
    return kTanda + QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString bukaSandiServer(const QString& tersimpan, const AlamatServer& a, bool* terikat)
{
    // Tells only whether the text carries the mark, not whether the address matched. A password
    // bound to another address gives true with an empty result, which keeps BacaSandiServer from
    // storing that empty result over it.
    if (terikat)
        *terikat = tersimpan.startsWith(kTanda) || tersimpan.isEmpty();
    if (!tersimpan.startsWith(kTanda))
        return tersimpan;
    // Text after the mark that does not parse gives an empty object, and so an empty password.
    const QJsonObject o = QJsonDocument::fromJson(tersimpan.mid(kTanda.size()).toUtf8()).object();
    return samaAlamat(o, a) ? o.value(QStringLiteral("password")).toString() : QString();
}

void SimpanSandiServer(const AlamatServer& a, const QString& sandi)
{
    settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagian, kKunci, kemasSandiServer(a, sandi));
}

QString BacaSandiServer(const AlamatServer& a)
{
    bool terikat = true;
    const QString sandi =
        bukaSandiServer(settings::GetSettingRahasia(NamaAplikasiRegistry, kBagian, kKunci), a, &terikat);
    if (!terikat) {
        // Stored by an earlier version: from now on it belongs to the address it is used with.
        try {
            // A failed store is swallowed: the caller still gets the password, and a later read
            // that finds the bare text tries again.
            SimpanSandiServer(a, sandi);
        } catch (const std::exception&) {
        }
    }
    return sandi;
}

AlamatServer AlamatServerTersimpan()
{
    const QString app = NamaAplikasiRegistry;
    // The values follow the field order of AlamatServer; all four are QString, so a swapped pair
    // would still compile.
    return {settings::GetSetting(app, kBagian, QStringLiteral("MySQLSERVER"), QStringLiteral("localhost")),
            settings::GetSetting(app, kBagian, QStringLiteral("MySQLPORT"), QStringLiteral("3306")),
            settings::GetSetting(app, kBagian, QStringLiteral("MySQLUSER"), QStringLiteral("root")),
            settings::GetSetting(app, kBagian, QStringLiteral("MySQLSOCKET"))};
}

}  // namespace wp
