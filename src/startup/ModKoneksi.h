// Start-up roads and the shared connection: the desktop file and the MySQL server.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

void MulaiProgram();
void AturKonstantaGlobal();
void MulaiAccess();
// database.membuka beside database.ini: the mark of a start under way, standing from just before the
// database file opens until the login window has shown with its first read, and again around the
// login's own reads until the main window shows. It names the file, its state and how many starts
// already died with it unchanged. A start that finds it checks the file apart with its -wal before
// opening it; the second time the same unchanged file ends a start, it is not opened again by itself
// (the location window opens) until another file is chosen or the file changes.
QString FileTandaMembuka();
void TandaiMembukaDatabase();
// The mark removed while the login waits; the count of deaths stays for the login's own reads.
void LepasTandaMembuka();
// The main window showed: the file opened well, the count is forgotten with the mark.
void SelesaiMembukaDatabase();
// The next open of path by BukaKoneksiAccess takes it only in state keadaan and with kunci (the state
// and key a check apart found); forgotten after that one open.
void BukaBerikutnyaTerperiksa(const QString& path, const QString& kunci, const db::KeadaanDb& keadaan);

// Opens a new connection for JenisDatabase and makes it KoneksiDatabase only when it opened. On the
// desktop road a failure of the last attempt is thrown (db::DbError) and KoneksiDatabase stays as it
// was; on the MySQL road nothing is thrown.
void BukaKoneksi();
void BukaKoneksiAccess();

// database.ini beside the program: the last line, trimmed, is the path.
void BacaDatabaseIni();
void SimpanDatabaseIni();
// The same write, checked: false with the reason when database.ini could not be written in full.
bool TulisDatabaseIni(QString* galat);
// database.ini can be created or overwritten (checked before a new database is made).
bool DatabaseIniBisaDitulis(QString* galat);
// Tells the user the chosen database cannot be reached, starts the program anew and ends this one.
[[noreturn]] void KoneksiGagal();

// The key of the settings store used by each of the three attempts, in order.
QStringList urutanKunciPassword(const QString& path);

// MySQL road
void MulaiMySQL();
void BacaServerMySQL();
void SiapkanDatabaseMySQL();
void BukaKoneksiServerMySQL();
void BuatDatabaseMySQL();
void BukaKoneksiMySQL();

}  // namespace wp
