// The tables and columns of the database and the routines that bring a database into that shape:
// they create what is missing and never drop what exists. On the server, tables of another program's
// shape are converted in place (engine, character set, row id, the operators' key), rows kept.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/db/sqlite/PeriksaDb.h"
#include "startup/SkemaProgram.h"

#include <QDate>
#include <QList>
#include <QString>

namespace wp {

// Desktop road: reopen the shared connection, then create the missing tables / add the missing
// columns on it. Every failure is skipped; they never throw.
void BuatTabel();
void TambahKolom();
// MySQL road: the server's create list on KoneksiDatabase as it stands (no reopening).
void BuatTabelMySQL();

// The same work on a given connection; each returns how many statements changed the database.
int buatTabelPada(db::Koneksi& k);
int tambahKolomPada(db::Koneksi& k);
int buatTabelMySQLPada(db::Koneksi& k);
// Server road: tables another program's create list made (MyISAM, utf8, keyless without a row id,
// MASTERUSER keyed by kode) brought into this program's shape, rows kept; what cannot be done safely
// is described in tolak. Part of tambahKolomPada; nothing on the desktop file.
int rapikanTabelServerPada(db::Koneksi& k, QStringList& tolak);
// The search indexes (document numbers and dates, item codes of movements and sale lines).
int buatIndeksPada(db::Koneksi& k);
// Whether the schema gives tabel (a plain table name, without regard to case) an index that leads
// with kolom.
bool adaIndeks(const QString& tabel, const QString& kolom);
// The FROM of a read of tabel over the days mulai to akhir of kolom: where kolom has an index, a range
// over most of the table's days reads the file's table in its own order, cheaper there than a lookup
// per row through the index (db::dariRentang); else the table itself.
QString DariRentang(db::Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                    const QDate& akhir);

}  // namespace wp
