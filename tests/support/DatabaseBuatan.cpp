/*
 * Makes SQLite files in chosen states for the tests: changed by raw SQL, with changes held only in
 * the write-ahead log, torn halfway, or with the program's full schema. The raw helpers use the
 * sqlite3 API directly, each opening and closing its own connection, and an empty key means an
 * unencrypted file. Failures come back as false.
 */
#include "support/DatabaseBuatan.h"

#include "platform/db/Koneksi.h"
#include "startup/Skema.h"

#include <QDebug>
#include <QFile>

#include <sqlcipher/sqlite3.h>

namespace {

// The caller closes the handle. The key has to be set before anything reads the file; a wrong one
// shows up only at the first real read, not here.
sqlite3* bukaMentah(const QString& path, const QByteArray& kunci)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still hand back a handle that must be released; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    if (!kunci.isEmpty())
        sqlite3_exec(db, ("PRAGMA key = '" + kunci + "'").constData(), nullptr, nullptr, nullptr);
    return db;
}

bool jalankan(sqlite3* db, const QByteArray& sql)
{
    char* galat = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &galat);
    if (rc != SQLITE_OK)
        qWarning().noquote() << "SQL buatan gagal:" << (galat ? galat : "") << sql;
    sqlite3_free(galat);
    return rc == SQLITE_OK;
}

bool salinTimpa(const QString& dari, const QString& ke)
{
    // QFile::copy does not overwrite, so the target has to go first.
    QFile::remove(ke);
    return QFile::copy(dari, ke);
}

}  // namespace

bool jalankanSqlMentah(const QString& path, const QByteArray& sql, const QByteArray& kunci)
{
    sqlite3* db = bukaMentah(path, kunci);
    if (!db)
        return false;
    const bool ok = jalankan(db, sql);
    sqlite3_close(db);
    return ok;
}

bool tulisDiWal(const QString& path, const QByteArray& sql, const QByteArray& kunci)
{
    const QString kerja = path + QStringLiteral(".buat");
    // A log left by an interrupted run would otherwise be read as part of the new copy.
    for (const char* a : {"", "-wal", "-shm"})
        QFile::remove(kerja + QLatin1String(a));
    if (!QFile::copy(path, kerja))
        return false;
    sqlite3* db = bukaMentah(kerja, kunci);
    if (!db)
        return false;
    // Automatic checkpoints are off so that the frames stay in the log however much sql writes.
    bool ok = jalankan(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;") && jalankan(db, sql);
    // Copied while the connection still holds the frames: its close would fold them into the file.
    ok = ok && salinTimpa(kerja, path) && salinTimpa(kerja + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
    sqlite3_close(db);
    for (const char* a : {"", "-wal", "-shm"})
        QFile::remove(kerja + QLatin1String(a));
    return ok;
}

bool checkpointTerpotong(const QString& path, const QByteArray& kunci)
{
    // VACUUM rewrites the whole database through the log, so the log holds what is torn from the
    // file below.
    if (!tulisDiWal(path, "VACUUM", kunci))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // Pages of 1 KiB (the encrypted engine's) or more: everything past the first 4 KiB up to the
    // middle of the file is torn.
    const qint64 akhir = f.size() / 2;
    // For 40960 bytes akhir is 20480, and 16384 bytes are overwritten from 4096 on; a file of 8
    // KiB or less has nothing to tear.
    if (akhir <= 4096)
        return false;
    f.seek(4096);
    f.write(QByteArray(akhir - 4096, char(0x5a)));
    return true;
}

bool buatDatabaseProgramDi(const QString& path, const QString& kunci)
{
    try {
        const wp::db::KoneksiPtr k = wp::db::buatSqlite(path, kunci);
        wp::buatTabelPada(*k);
        wp::tambahKolomPada(*k);
        k->execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        k->close();
    } catch (const wp::db::DbError& e) {
        qWarning().noquote() << "Database program tidak terbentuk:" << e.pesan();
        return false;
    }
    return true;
}
