// The server's login: whatever the server that answers asks for, the password goes only to a login
// that never sends it unprotected.
#include "platform/db/Koneksi.h"
#include "support/ServerPalsu.h"

#include <QTemporaryFile>
#include <QTest>

#include <optional>

using namespace wp::db;

namespace {

const QString kSandi = QStringLiteral("SrvRahasia-77");

ParameterMariaDb keServer(quint16 port, const QString& password)
{
    ParameterMariaDb p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = port;
    p.user = QStringLiteral("uji");
    p.password = password;
    p.batasWaktuDetik = 5;
    return p;
}

} // namespace

class TstLoginMariaDb : public QObject {
    Q_OBJECT

private slots:
    void loginTakAmanDitolak_data()
    {
        QTest::addColumn<QByteArray>("sapaan");
        QTest::addColumn<QByteArray>("pindahKe");
        QTest::addColumn<bool>("denganCa");
        QTest::addColumn<int>("kode");
        QTest::addColumn<int>("paket"); // what the client sent before it refused
        const QByteArray asli("mysql_native_password");
        QTest::newRow("pindah ke teks biasa") << asli << QByteArray("mysql_clear_password") << false << 5010 << 1;
        QTest::newRow("pindah ke dialog") << asli << QByteArray("dialog") << false << 5010 << 1;
        QTest::newRow("pindah ke sha256 tanpa TLS") << asli << QByteArray("sha256_password") << false << 5010 << 1;
        QTest::newRow("pindah ke caching_sha2 tanpa TLS")
            << asli << QByteArray("caching_sha2_password") << false << 5010 << 1;
        QTest::newRow("teks biasa sejak salam") << QByteArray("mysql_clear_password") << QByteArray() << false << 5010 << 0;
        // With a CA named the link must be TLS: a server that offers none gets nothing at all.
        QTest::newRow("CA, server tanpa TLS") << asli << QByteArray("caching_sha2_password") << true << 2026 << 0;
    }
    void loginTakAmanDitolak()
    {
        QFETCH(QByteArray, sapaan);
        QFETCH(QByteArray, pindahKe);
        QFETCH(bool, denganCa);
        QFETCH(int, kode);
        QFETCH(int, paket);
        QTemporaryFile ca;
        QVERIFY(ca.open());
        ServerPalsu server(sapaan, pindahKe);
        ParameterMariaDb p = keServer(server.port(), kSandi);
        if (denganCa)
            p.tlsCa = ca.fileName();
        std::optional<DbError> galat;
        try {
            bukaMariaDb(p);
        } catch (const DbError& e) {
            galat = e;
        }
        QVERIFY(!server.diterima().contains(kSandi.toUtf8()));
        QVERIFY2(galat, "tersambung");
        QCOMPARE(galat->kode(), kode);
        QCOMPARE(static_cast<int>(galat->jenis()), static_cast<int>(JenisGalat::KoneksiPutus));
        QVERIFY(loginDitolakDemiSandi(*galat));
        QVERIFY2(galat->pesan().contains(denganCa ? QStringLiteral("TLS") : QStringLiteral("tanpa perlindungan")),
                 qPrintable(galat->pesan()));
        QVERIFY(!galat->pesan().contains(kSandi));
        QCOMPARE(server.jumlahPaket(), paket);
    }

    // A server that turns the login away as a wrong password is no refusal of the program's own.
    void passwordSalahBukanPenolakan()
    {
        ServerPalsu server("mysql_native_password");
        try {
            bukaMariaDb(keServer(server.port(), kSandi));
            QFAIL("tersambung");
        } catch (const DbError& e) {
            QCOMPARE(e.kode(), 1045);
            QVERIFY(!loginDitolakDemiSandi(e));
        }
        QCOMPARE(server.jawabanLogin().size(), 20);
    }

    // The private test server's accounts (root on its socket, uji's mysql_native_password over TCP)
    // log in as before; with a CA named, that server, which has no TLS, is refused.
    void akunServerUji()
    {
        if (qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QSKIP("server MariaDB uji tidak tersedia");
        ParameterMariaDb soket;
        soket.socket = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_SOCKET");
        soket.user = QStringLiteral("root");
        QVERIFY(bukaMariaDb(soket)->isOpen());
        ParameterMariaDb tcp = keServer(qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").toUShort(),
                                        qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PASSWORD"));
        tcp.user = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_USER");
        const KoneksiPtr k = bukaMariaDb(tcp);
        QCOMPARE(k->query(QStringLiteral("SELECT 1 AS n")).at(0).teks("n"), QStringLiteral("1"));

        QTemporaryFile ca;
        QVERIFY(ca.open());
        tcp.tlsCa = ca.fileName();
        try {
            bukaMariaDb(tcp);
            QFAIL("tersambung tanpa TLS");
        } catch (const DbError& e) {
            QCOMPARE(e.kode(), 2026);
            QVERIFY(loginDitolakDemiSandi(e));
        }
    }
};

QTEST_GUILESS_MAIN(TstLoginMariaDb)
#include "tst_LoginMariaDb.moc"
