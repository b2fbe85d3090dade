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
#include <QThread>

namespace wp {

// How often cobaLagiSkema tries.
inline constexpr int kCobaSkema = 4;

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
// One statement of the schema; true when it ran. Every other refusal is skipped by the callers: the
// object is there already, or this database cannot take it.
bool jalankanSkema(db::Koneksi& k, const QString& sql);

// A refusal that says nothing of the statement and ends at once: the server's deadlock (1213, the
// statement undone, to be sent again) or its link lost while it worked (gone away, lost during the
// query or its reading), which the connection makes again at its next statement. A lock that was
// waited for until its time ran out (the file's busy time-out, the server's 1205) is not tried again:
// each try would wait as long again, for every statement of the start. Nor is a link that cannot be
// made, or one the program closed.
inline bool galatSebentar(const db::DbError& e)
{
    if (e.jenis() == db::JenisGalat::Sibuk)
        return e.kode() == 1213;
    return e.jenis() == db::JenisGalat::KoneksiPutus && (e.kode() == 2006 || e.kode() == 2013 || e.kode() == 2055);
}

// A read or statement of the schema refused for a passing reason is tried again, a few times and a
// moment apart; only then does the refusal reach the caller, which skips the table or column and
// would leave the database short of it until the next start.
template <class F>
auto cobaLagiSkema(F kerja)
{
    for (int coba = 1;; ++coba) {
        try {
            return kerja();
        } catch (const db::DbError& e) {
            if (coba >= kCobaSkema || !galatSebentar(e))
                throw;
        }
        QThread::msleep(50 * coba);
    }
}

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
