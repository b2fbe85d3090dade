// Temporary databases for the tests on both engines.
#include "support/DatabaseUji.h"

#include <QRandomGenerator>
#include <QTest>

using namespace wp::db;

namespace {

QString env(const char* nama)
{
    return qEnvironmentVariable(nama);
}

}  // namespace

QList<QString> DatabaseUji::jenisTersedia()
{
    QList<QString> hasil{QStringLiteral("sqlite")};
    if (adaMariaDb())
        hasil << QStringLiteral("mariadb");
    return hasil;
}

bool DatabaseUji::adaMariaDb()
{
    // Looks at the variable alone and tries no connection. An unset variable and a blank one both
    // count as no server.
    return !env("WIRAPASAR_TEST_MYSQL_SOCKET").isEmpty();
}

void DatabaseUji::tambahKolomJenis()
{
    // The column has to be declared before the rows, since each newRow is filled against the
    // columns known by then.
    QTest::addColumn<QString>("jenis");
    for (const QString& j : jenisTersedia())
        QTest::newRow(j.toUtf8().constData()) << j;
}

ParameterMariaDb DatabaseUji::parameterServer()
{
    ParameterMariaDb p;
    p.socket = env("WIRAPASAR_TEST_MYSQL_SOCKET");
    p.user = QStringLiteral("root");
    return p;
}

// SQLite gets a file in its own temporary folder, MariaDB a new schema made by a short-lived root
// connection. A throw from here means the destructor never runs.
DatabaseUji::DatabaseUji(const QString& jenis, const QString& kunci) : jenis_(jenis), kunci_(kunci)
{
    if (sqlite()) {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid())
            throw DbError(JenisGalat::Lain, 0, QStringLiteral("Folder sementara tidak bisa dibuat"));
        path_ = folder_->filePath(QStringLiteral("uji.db"));
        koneksi_ = buatSqlite(path_, kunci_);
        return;
    }
    // An unknown kind ends in the same error as a missing server, because anything other than
    // "sqlite" falls through to this test.
    if (jenis_ != QLatin1String("mariadb") || !adaMariaDb())
        throw DbError(JenisGalat::KoneksiPutus, 0, QStringLiteral("Server MariaDB uji tidak tersedia"));

    parameter_ = parameterServer();
    // The random 64-bit suffix, written in hex, keeps test runs sharing one server apart: a draw
    // of 255 would give uji_ff.
    parameter_.database =
        QStringLiteral("uji_") + QString::number(QRandomGenerator::global()->generate64(), 16);
    {
        // A database name is an identifier, not a value: it cannot be bound, and this one is our own.
        KoneksiPtr admin = bukaMariaDb(parameterServer());
        // Under a nopad collation trailing blanks count in comparisons, so 'B1' and 'B1 ' are
        // different keys.
        admin->execute(
            QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_nopad_ci")
                .arg(parameter_.database));
    }
    // The admin connection had no database selected; this one opens straight into the new schema.
    koneksi_ = bukaMariaDb(parameter_);
}

DatabaseUji::~DatabaseUji()
{
    // Our own handle goes first: a transaction still open on it would hold locks that the DROP
    // below waits for. For SQLite nothing more is needed, as folder_ removes the file with its
    // folder.
    koneksi_.reset();
    if (sqlite() || parameter_.database.isEmpty())
        return;
    try {
        KoneksiPtr admin = bukaMariaDb(parameterServer());
        // A test that left a transaction open on another connection must not hang the drop.
        admin->execute(QStringLiteral("SET SESSION lock_wait_timeout = ?"), {10});
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(parameter_.database));
    } catch (const DbError& e) {
        // A destructor is noexcept by default, so a DbError leaving it would terminate the whole
        // test program; it becomes a warning instead.
        qWarning("Database uji %s tidak bisa dihapus: %s", qPrintable(parameter_.database), e.what());
    }
}

KoneksiPtr DatabaseUji::bukaLagi() const
{
    return sqlite() ? bukaSqlite(path_, kunci_) : bukaMariaDb(parameter_);
}

// Expects a MariaDB test database: for SQLite, parameter() carries no database name for the GRANT
// to use.
AkunData::AkunData(const DatabaseUji& db)
    : nama(QStringLiteral("kasir_") + QString::number(QRandomGenerator::global()->generate(), 16)),
      password(QStringLiteral("sandi-") + QString::number(QRandomGenerator::global()->generate(), 16)),
      dasar(db.parameter())
{
    KoneksiPtr admin = bukaMariaDb(DatabaseUji::parameterServer());
    // Account and database names are identifiers, and these are our own random ones: the server takes
    // no bound values in account statements.
    admin->execute(QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY '%2'").arg(nama, password));
    // The rights cover rows only, so a CREATE or ALTER run under this account is refused by the
    // server.
    admin->execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO '%2'@'localhost'")
                       .arg(dasar.database, nama));
}

AkunData::~AkunData()
{
    try {
        KoneksiPtr admin = bukaMariaDb(DatabaseUji::parameterServer());
        admin->execute(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(nama));
    } catch (const DbError& e) {
        qWarning("Akun uji %s tidak bisa dihapus: %s", qPrintable(nama), e.what());
    }
}

ParameterMariaDb AkunData::parameter() const
{
    // Socket and database stay those of the test database; only the login changes.
    ParameterMariaDb p = dasar;
    p.user = nama;
    p.password = password;
    return p;
}

// Table and column names go into the text as they are, and only the values are bound. Columns
// Faktur and Tanggal give "(Faktur, Tanggal) VALUES (?, ?)", so nilai needs one value per column,
// in the same order.
void sisipBaris(wp::db::Koneksi& k, const QString& tabel, const QStringList& kolom, const QVariantList& nilai)
{
    const QStringList tanda(kolom.size(), QStringLiteral("?"));
    k.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabel, kolom.join(QStringLiteral(", ")), tanda.join(QStringLiteral(", "))),
              nilai);
}

void sisipBaris(wp::db::Koneksi& k, const QString& tabel, const QVariantMap& kolom)
{
    // keys() and values() of a QMap both run in key order, so each name still meets its own value.
    sisipBaris(k, tabel, kolom.keys(), kolom.values());
}

// admin needs a database selected: without one DATABASE() is NULL, the comparison matches no row
// and the list comes back empty.
QList<qint64> sesiLain(wp::db::Koneksi& admin)
{
    QList<qint64> id;
    const QString sql = QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                       "AND ID <> CONNECTION_ID()");
    for (const wp::db::Baris b : admin.query(sql))
        id << b.nilai(0).toLongLong();
    return id;
}
