// Start-up roads and the shared connection: the desktop file and the MySQL server.
#pragma once

#include <QString>

namespace wp {

void MulaiProgram();
void AturKonstantaGlobal();
void MulaiAccess();
// database.membuka beside database.ini: made before the start opens the database, removed once the
// login shows; a start that finds it checks the database apart before opening it.
QString FileTandaMembuka();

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
