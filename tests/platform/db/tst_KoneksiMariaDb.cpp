// The MariaDB road: refused and unreachable connections, invisible row ids, lock waits, lost sessions.
#include "platform/db/Koneksi.h"
#include "support/DatabaseUji.h"

#include <QElapsedTimer>
#include <QTest>

using namespace wp::db;

namespace {

ParameterMariaDb lewatTcp(const QString& password)
{
    ParameterMariaDb p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").toUInt();
    p.user = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_USER");
    p.password = password;
    p.batasWaktuDetik = 5;
    return p;
}

}  // namespace

class TestKoneksiMariaDb : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
    }

    void lewatTcpDenganPassword()
    {
        if (qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QSKIP("WIRAPASAR_TEST_MYSQL_PORT tidak diisi");
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE Akun (NoAkun VARCHAR(20))"));
        ParameterMariaDb p = lewatTcp(qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PASSWORD"));
        p.database = db.namaDatabase();
        const KoneksiPtr k = bukaMariaDb(p);
        QCOMPARE(k->daftarTabel(), QStringList{QStringLiteral("Akun")});
    }

    void gagalTersambung_data()
    {
        QTest::addColumn<ParameterMariaDb>("parameter");
        QTest::addColumn<int>("kode");
        if (!qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QTest::newRow("password salah") << lewatTcp(QStringLiteral("bukan-rahasia-XYZ")) << 1045;
        ParameterMariaDb tutup = lewatTcp(QString());
        tutup.port = 1; // nothing listens on a privileged port here
        tutup.user = QStringLiteral("uji");
        // Connector/C reports a refused TCP port as 2002 or 2003 depending on its version.
        QTest::newRow("port tidak terjangkau") << tutup << 0;
        ParameterMariaDb socket = DatabaseUji::parameterServer();
        socket.socket += QStringLiteral(".tidak-ada");
        QTest::newRow("socket tidak ada") << socket << 0;
        ParameterMariaDb database = DatabaseUji::parameterServer();
        database.database = QStringLiteral("tidak_ada_database_ini");
        QTest::newRow("database tidak ada") << database << 1049;
    }
    void gagalTersambung()
    {
        QFETCH(ParameterMariaDb, parameter);
        QFETCH(int, kode);
        QElapsedTimer jam;
        jam.start();
        try {
            bukaMariaDb(parameter);
            QFAIL("tersambung");
        } catch (const DbError& e) {
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::KoneksiPutus));
            if (kode)
                QCOMPARE(e.kode(), kode);
            QVERIFY(!e.pesan().isEmpty());
            if (!parameter.password.isEmpty())
                QVERIFY(!e.pesan().contains(parameter.password));
        }
        QVERIFY(jam.elapsed() < 5000);
    }

    void kolomTersembunyiTidakDidaftar()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& k = *db.koneksi();
        k.execute(QStringLiteral("CREATE TABLE Kas (Id BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY, "
                                 "Faktur VARCHAR(50), Jumlah DOUBLE) ENGINE=InnoDB"));
        k.execute(QStringLiteral("INSERT INTO Kas (Faktur, Jumlah) VALUES (?, ?)"),
                  {QStringLiteral("F1"), 2.5});
        const QStringList terlihat{QStringLiteral("Faktur"), QStringLiteral("Jumlah")};
        QCOMPARE(k.daftarKolom(QStringLiteral("Kas")), terlihat);
        QCOMPARE(k.query(QStringLiteral("SELECT * FROM Kas")).kolom(), terlihat);
        // The row id is still there for an edit that must hit the exact row.
        QCOMPARE(k.query(QStringLiteral("SELECT Id FROM Kas WHERE Faktur = ?"), {QStringLiteral("F1")})
                     .at(0)
                     .nilai(0)
                     .toLongLong(),
                 1);
    }

    void kunciBarisDitungguLaluSibuk()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& a = *db.koneksi();
        a.execute(
            QStringLiteral("CREATE TABLE Stok (Kode VARCHAR(20) PRIMARY KEY, Jumlah DOUBLE) ENGINE=InnoDB"));
        a.execute(QStringLiteral("INSERT INTO Stok VALUES (?, ?)"), {QStringLiteral("B01"), 10.0});
        ParameterMariaDb p = db.parameter();
        p.batasWaktuDetik = 2;
        const KoneksiPtr b = bukaMariaDb(p);

        Transaksi t(a);
        QCOMPARE(a.query(QStringLiteral("SELECT Jumlah FROM Stok WHERE Kode = ?") + a.kunciBaris(),
                         {QStringLiteral("B01")})
                     .size(),
                 1);
        QElapsedTimer jam;
        jam.start();
        WP_HARUS_GAGAL(JenisGalat::Sibuk,
                       b->execute(QStringLiteral("UPDATE Stok SET Jumlah = ? WHERE Kode = ?"),
                                  {5.0, QStringLiteral("B01")}));
        QVERIFY2(jam.elapsed() >= 800, qPrintable(QString::number(jam.elapsed())));
        t.commit();
        // After the first writer's commit the second one goes through on the same connection.
        QCOMPARE(b->execute(QStringLiteral("UPDATE Stok SET Jumlah = ? WHERE Kode = ?"),
                            {5.0, QStringLiteral("B01")}),
                 1);
    }

    void sesiTerputus()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        const KoneksiPtr k = db.bukaLagi();
        const qint64 id = k->query(QStringLiteral("SELECT CONNECTION_ID()")).at(0).nilai(0).toLongLong();
        db.koneksi()->execute(QStringLiteral("KILL CONNECTION ?"), {id});
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, k->query(QStringLiteral("SELECT 1")));
    }
};

QTEST_GUILESS_MAIN(TestKoneksiMariaDb)
#include "tst_KoneksiMariaDb.moc"
