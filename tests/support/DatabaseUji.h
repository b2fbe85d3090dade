// A temporary database on either engine, so the same test runs on the SQLite file and on MariaDB.
#pragma once

#include "platform/db/Koneksi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class DatabaseUji {
public:
    // "sqlite" always; "mariadb" when WIRAPASAR_TEST_MYSQL_SOCKET names a running test server.
    static QList<QString> jenisTersedia();
    static bool adaMariaDb();

    // Adds the column "jenis" and one row per available engine to the current _data() table.
    static void tambahKolomJenis();

    // The test server as root over its socket, without a database selected.
    static wp::db::ParameterMariaDb parameterServer();

    // Makes an empty database: a new SQLite file (encrypted when kunci is given) or a MariaDB database
    // with a random name, dropped again by the destructor. Throws DbError when it cannot.
    explicit DatabaseUji(const QString& jenis, const QString& kunci = QString());
    ~DatabaseUji();
    DatabaseUji(const DatabaseUji&) = delete;
    DatabaseUji& operator=(const DatabaseUji&) = delete;

    const QString& jenis() const { return jenis_; }
    bool sqlite() const { return jenis_ == QLatin1String("sqlite"); }
    wp::db::KoneksiPtr koneksi() const { return koneksi_; }
    // A second, independent connection to the same database.
    wp::db::KoneksiPtr bukaLagi() const;

    QString path() const { return path_; }                            // SQLite
    const QString& kunci() const { return kunci_; }                   // SQLite
    wp::db::ParameterMariaDb parameter() const { return parameter_; } // MariaDB, with its database
    QString namaDatabase() const { return parameter_.database; }      // MariaDB

private:
    QString jenis_;
    QString kunci_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    wp::db::ParameterMariaDb parameter_;
    wp::db::KoneksiPtr koneksi_;
};

// A workstation's daily account on a test server database: SELECT, INSERT, UPDATE and DELETE on it and
// nothing else, as a shop grants its cashiers; dropped again by the destructor.
struct AkunData {
    explicit AkunData(const DatabaseUji& db);
    ~AkunData();
    AkunData(const AkunData&) = delete;
    AkunData& operator=(const AkunData&) = delete;
    // The database's own parameters with this account (over the server's socket: 'nama'@'localhost').
    wp::db::ParameterMariaDb parameter() const;

    QString nama;
    QString password;
    wp::db::ParameterMariaDb dasar;
};

// A row of the given columns, values bound: sisipBaris(k, "Kas", {{"Faktur", "K1"}, {"Tanggal", hari}}).
void sisipBaris(wp::db::Koneksi& k, const QString& tabel, const QStringList& kolom,
                const QVariantList& nilai);
void sisipBaris(wp::db::Koneksi& k, const QString& tabel, const QVariantMap& kolom);

// The server's sessions on admin's database other than admin's own.
QList<qint64> sesiLain(wp::db::Koneksi& admin);

// Fails the test unless the statement throws wp::db::DbError of the given kind.
#define WP_HARUS_GAGAL(jenisGalat, pernyataan)                                                               \
    do {                                                                                                     \
        try {                                                                                                \
            pernyataan;                                                                                      \
        } catch (const wp::db::DbError& galat_) {                                                            \
            QCOMPARE(static_cast<int>(galat_.jenis()), static_cast<int>(jenisGalat));                        \
            break;                                                                                           \
        }                                                                                                    \
        QFAIL("Tidak gagal: " #pernyataan);                                                                  \
    } while (0)
