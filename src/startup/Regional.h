// The regional-settings check at login and its enforcement when the main window loads.
#pragma once

#include <QString>

#include <functional>

namespace wp {

void CekRegionalSetting();
void PaksaRegionalEnglish();
// The two guards with their input given (tests): the date reading used by the check, which returns
// true when every month text was read; the country name the enforcement compares.
bool cekRegionalDengan(const std::function<bool(const QString&)>& bisaDibaca);
void paksaRegionalUntuk(const QString& negara);
void BukaControlPanel(int nomor);
QString AmbilFolderSystem();
// Writes one string value under HKEY_CURRENT_USER (on other systems into the settings store, app
// "HKCU", the key path as section).
void TulisRegistry(const QString& pathKunci, const QString& namaNilai, const QString& data);
QString BacaRegistry(const QString& pathKunci, const QString& namaNilai);
// LOCALE_SENGCOUNTRY (0x1002) and the few other items used; empty when unknown.
QString AmbilLocaleInfo(int item);

// Proper case of a folder text without a trailing "\" (the system-folder rule).
QString FolderProperCase(const QString& mentah);

}  // namespace wp
