/*
 * Builds a test database with the full schema, and separately points the program's globals at a
 * given test database so that code reading those globals works on it.
 */
#include "support/DatabaseProgram.h"

#include "startup/Global.h"
#include "startup/Skema.h"

std::unique_ptr<DatabaseUji> databaseDenganSkema(const QString& jenis)
{
    auto d = std::make_unique<DatabaseUji>(jenis);
    wp::buatTabelPada(*d->koneksi());
    wp::tambahKolomPada(*d->koneksi());
    return d;
}

void pakaiSebagaiDatabaseProgram(const DatabaseUji& d)
{
    // The global and d now hold the same connection, so a transaction begun through one is visible
    // through the other.
    wp::KoneksiDatabase = d.koneksi();
    if (d.sqlite()) {
        wp::JenisDatabase = QStringLiteral("access");
        wp::PathDatabase = d.path();
        return;
    }
    const wp::db::ParameterMariaDb p = d.parameter();
    wp::JenisDatabase = QStringLiteral("mysql");
    wp::ServerMySQL = QStringLiteral("localhost");
    wp::PortMySQL = QStringLiteral("3306");
    wp::UserMySQL = p.user;
    wp::PasswordMySQL = p.password;
    wp::SocketMySQL = p.socket;
    wp::NamaDatabaseMySQL = p.database;
}
