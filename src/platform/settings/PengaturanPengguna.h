// The per-user settings store (what the registry's application settings are on Windows) and the
// protected secrets kept in it.
#pragma once

#include <QString>
#include <QStringList>

namespace wp::settings {

// Section and key names are compared without regard to case. Values are strings.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& bawaan = QString());
// Throws std::runtime_error when the store cannot be written.
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& nilai);
void DeleteSetting(const QString& app, const QString& section, const QString& key);
bool AdaSetting(const QString& app, const QString& section, const QString& key);

// Protected values: stored as libsodium secretbox under a per-user key file (readable only by the
// user); a value that cannot be unprotected reads as empty, a missing one as bawaan.
QString GetSettingRahasia(const QString& app, const QString& section, const QString& key,
                          const QString& bawaan = QString());
void SaveSettingRahasia(const QString& app, const QString& section, const QString& key,
                        const QString& nilai);

// Writes everything still buffered to disk (before the program ends at once).
void flush();

// The folder holding the store and the key file: $XDG_CONFIG_HOME/wirapasar (or the platform's
// per-user configuration folder). Tests point it elsewhere with aturFolder.
QString folder();
void aturFolder(const QString& path);

}  // namespace wp::settings
