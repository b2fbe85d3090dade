// Backup and restore of the desktop database file, from the back-office menu and the table-clearing
// window. The server road has no file here: both refuse there with a message.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace wp {

// The tables a file must hold to be taken back as the shop's database.
const QStringList& tabelWajibDatabase();

// The dated backup of the menu: yyyy-MM-dd-Database.db in the folder beside the program.
QString fileBackupBertanggal();

// A consistent copy of the open database (its pages still in the write-ahead log included) at
// tujuan, checked before it takes that name. The live file itself is refused. Tells a failure (and
// a success when pesanBerhasil); the connection stays open either way. True when the copy stands.
bool cadangkanDatabaseKe(const QString& tujuan, bool pesanBerhasil, QWidget* induk);

// The menu's backup to fileBackupBertanggal(); a second one on the same day replaces the first.
bool cadangkanBertanggal(QWidget* induk);

// Replaces the database file by a checked copy of sumber: it must open with the database's key,
// pass the integrity check and hold tabelWajibDatabase() before anything changes; every connection
// is closed first, the old file kept until the reopened connection works, else put back; the restored
// file then gets the start's schema upgrade. Tells the outcome; true after a restore whose reopen
// succeeded.
bool pulihkanDatabaseDari(const QString& sumber, QWidget* induk);

} // namespace wp
