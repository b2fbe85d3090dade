// The server window: the stored password goes only to the server, port and user it was stored with,
// and a server that asks for an unprotected login is named in a message rather than given it.
#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "startup/FrmLokasiServer.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"
#include "startup/SandiServer.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ServerPalsu.h"

#include <QLineEdit>
#include <QtTest>

using namespace wp;

namespace {

const QString kSandi = QStringLiteral("SrvRahasia-77");

QLineEdit* kotak(QWidget* w, const QString& nama) { return w->findChild<QLineEdit*>(nama); }

FrmLokasiServer* jendelaServer()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<FrmLokasiServer*>(ui::jendela(QStringLiteral("FrmLokasiServer")));
}

} // namespace

class TstFrmLokasiServer : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env_ = std::make_unique<LingkunganUji>();
        JenisDatabase = QStringLiteral("mysql");
        // What the shop stored; nothing listens on that port, so the window opens at the start.
        ServerMySQL = QStringLiteral("127.0.0.1");
        PortMySQL = QStringLiteral("1");
        UserMySQL = QStringLiteral("kasir");
        PasswordMySQL = kSandi;
        SocketMySQL.clear();
        KoneksiDatabase = db::koneksiTertutup();
        DaftarJendelaStartup();
        ui::daftarJendela(QStringLiteral("frmLogin"), [] { return new QWidget; });
        ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new QWidget; });
    }
    void cleanup()
    {
        ui::tutupSemuaJendela();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KoneksiDatabase = db::koneksiTertutup();
        KoneksiServerMySQL = db::koneksiTertutup();
        env_.reset();
    }

    void gantiServerMengosongkanPassword_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("nilai");
        QTest::addColumn<bool>("diketik"); // typed key by key rather than set whole
        QTest::addColumn<bool>("kosong");
        QTest::newRow("server lain") << "TxtDatabaseServer" << "192.0.2.7" << false << true;
        QTest::newRow("port lain") << "TxtDatabasePort" << "3307" << false << true;
        QTest::newRow("user lain") << "TxtDatabaseUser" << "root" << false << true;
        QTest::newRow("port diketik") << "TxtDatabasePort" << "0" << true << true;
        QTest::newRow("user diketik") << "TxtDatabaseUser" << "2" << true << true;
        QTest::newRow("server sama") << "TxtDatabaseServer" << "127.0.0.1" << false << false;
        QTest::newRow("user sama") << "TxtDatabaseUser" << "kasir" << false << false;
        QTest::newRow("spasi di sekitar server") << "TxtDatabaseServer" << "  127.0.0.1 " << false << false;
        QTest::newRow("user spasi") << "TxtDatabaseUser" << "kasir " << false << false;
    }
    void gantiServerMengosongkanPassword()
    {
        QFETCH(QString, nama);
        QFETCH(QString, nilai);
        QFETCH(bool, diketik);
        QFETCH(bool, kosong);
        FrmLokasiServer w;
        QLineEdit* sandi = kotak(&w, QStringLiteral("TxtDatabasePassword"));
        QCOMPARE(sandi->text(), kSandi);
        if (diketik)
            QTest::keyClicks(kotak(&w, nama), nilai);
        else
            kotak(&w, nama)->setText(nilai);
        QCOMPARE(sandi->text(), kosong ? QString() : kSandi);
    }

    // Changed and changed back, key by key: the box holds the stored password again and Ok keeps it
    // for the same server (the values at Ok decide, not whether a box was touched).
    void gantiLaluKembaliMenyimpanPassword_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("sementara");
        QTest::newRow("port") << "TxtDatabasePort" << "3307";
        QTest::newRow("server") << "TxtDatabaseServer" << "192.0.2.7";
        QTest::newRow("user") << "TxtDatabaseUser" << "root";
    }
    void gantiLaluKembaliMenyimpanPassword()
    {
        QFETCH(QString, nama);
        QFETCH(QString, sementara);
        PesanUji pesan;
        SiapkanDatabaseMySQL();
        FrmLokasiServer* w = jendelaServer();
        QVERIFY(w && w->isVisible());
        QLineEdit* isian = kotak(w, nama);
        const QString asli = isian->text();
        isian->selectAll();
        QTest::keyClicks(isian, sementara);
        QCOMPARE(kotak(w, QStringLiteral("TxtDatabasePassword"))->text(), QString());
        isian->selectAll();
        QTest::keyClicks(isian, QStringLiteral(" ") + asli + QStringLiteral(" "));
        QCOMPARE(kotak(w, QStringLiteral("TxtDatabasePassword"))->text(), kSandi);
        w->CmdOk_Click();
        QCOMPARE(PasswordMySQL, kSandi);
        QCOMPARE(BacaSandiServer({QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("kasir"), QString()}),
                 kSandi);
    }

    // A password typed after the change is the one used; a change after it empties it again.
    void passwordDiketikSesudahGanti()
    {
        FrmLokasiServer w;
        QLineEdit* sandi = kotak(&w, QStringLiteral("TxtDatabasePassword"));
        kotak(&w, QStringLiteral("TxtDatabaseServer"))->setText(QStringLiteral("192.0.2.7"));
        QTest::keyClicks(sandi, QStringLiteral("baru-1"));
        QCOMPARE(sandi->text(), QStringLiteral("baru-1"));
        kotak(&w, QStringLiteral("TxtDatabaseUser"))->setText(QStringLiteral("root"));
        QCOMPARE(sandi->text(), QString());
        QTest::keyClicks(sandi, QStringLiteral("baru-2"));
        kotak(&w, QStringLiteral("TxtDatabasePort"))->setText(QStringLiteral("2"));
        QCOMPARE(sandi->text(), QString());
    }

    // The window opened at the start (the stored server down); only the port is changed, to another
    // server, and Ok pressed: that server gets no scramble of the stored password, and what is
    // stored now is the new port with no password.
    void okKeServerLainTanpaPasswordTersimpan()
    {
        PesanUji pesan;
        SiapkanDatabaseMySQL();
        FrmLokasiServer* w = jendelaServer();
        QVERIFY(w && w->isVisible());
        QCOMPARE(kotak(w, QStringLiteral("TxtDatabasePassword"))->text(), kSandi);

        ServerPalsu server("mysql_native_password");
        kotak(w, QStringLiteral("TxtDatabasePort"))->setText(QString::number(server.port()));
        w->CmdOk_Click();
        QCOMPARE(server.jumlahPaket(), 1);
        QCOMPARE(server.jawabanLogin(), QByteArray());
        QVERIFY(!server.diterima().contains(kSandi.toUtf8()));
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "MySQLPORT"), QString::number(server.port()));
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "SERVER", "MySQLPASSWORD"), QString());
        w = jendelaServer();
        QVERIFY(w && w->isVisible());
        QCOMPARE(pesan.jumlah(), 0);
    }

    // The stored password is kept with the server, port and user it was stored for: another port
    // set from the command line gets no proof of it at the next start; back on its own port it is
    // there again. A password stored by an earlier version, bare, is bound at its first read.
    void passwordTerikatPadaAlamatnya()
    {
        SimpanServerMySQL();
        ServerPalsu server("mysql_native_password");
        auto setel = [](const QString& isi) {
            QString masuk, keluar, galat;
            QTextStream in(&masuk), out(&keluar), err(&galat);
            return JalankanPerintahBaris({QStringLiteral("wirapasar"), QStringLiteral("--set-setting"), isi}, in, out,
                                         err);
        };
        QCOMPARE(setel(QStringLiteral("Wirapasar_K7/SERVER/MySQLPORT=") + QString::number(server.port())),
                 std::optional<int>(0));
        PesanUji pesan;
        MulaiMySQL();
        QCOMPARE(PasswordMySQL, QString());
        QCOMPARE(server.jumlahPaket(), 1);
        QCOMPARE(server.jawabanLogin(), QByteArray());
        QVERIFY(!server.diterima().contains(kSandi.toUtf8()));
        QCOMPARE(setel(QStringLiteral("Wirapasar_K7/SERVER/MySQLPORT=1")), std::optional<int>(0));
        BacaServerMySQL();
        QCOMPARE(PasswordMySQL, kSandi);

        settings::SaveSettingRahasia("Wirapasar_K7", "SERVER", "MySQLPASSWORD", QStringLiteral("lama-1"));
        BacaServerMySQL();
        QCOMPARE(PasswordMySQL, QStringLiteral("lama-1"));
        QVERIFY(settings::GetSettingRahasia("Wirapasar_K7", "SERVER", "MySQLPASSWORD") != QStringLiteral("lama-1"));
        QCOMPARE(setel(QStringLiteral("Wirapasar_K7/SERVER/MySQLUSER=root")), std::optional<int>(0));
        BacaServerMySQL();
        QCOMPARE(PasswordMySQL, QString());
    }

    // A server that asks for the clear-text login, or one without TLS where the CA setting asks for
    // it, is told of in one message, the window opens again, and the password never reaches it.
    void loginDitolakDiberitahukan_data()
    {
        QTest::addColumn<QByteArray>("pindahKe");
        QTest::addColumn<bool>("denganCa");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<int>("paket"); // what the client sent before it refused
        QTest::newRow("teks biasa") << QByteArray("mysql_clear_password") << false << "tanpa perlindungan" << 1;
        QTest::newRow("CA, server tanpa TLS") << QByteArray("caching_sha2_password") << true << "TLS" << 0;
    }
    void loginDitolakDiberitahukan()
    {
        QFETCH(QByteArray, pindahKe);
        QFETCH(bool, denganCa);
        QFETCH(QString, kata);
        QFETCH(int, paket);
        if (denganCa) {
            env_->tulisFile(QStringLiteral("ca.pem"), QByteArray());
            settings::SaveSetting("Wirapasar_K7", "SERVER", "MySQLTLSCA", env_->file(QStringLiteral("ca.pem")));
        }
        ServerPalsu server("mysql_native_password", pindahKe);
        PortMySQL = QString::number(server.port());
        PesanUji pesan;
        SiapkanDatabaseMySQL();
        QCOMPARE(pesan.jumlah(), 1);
        QVERIFY2(pesan.terakhir().teks.contains(kata), qPrintable(pesan.terakhir().teks));
        QVERIFY(!pesan.terakhir().teks.contains(kSandi));
        QVERIFY(!server.diterima().contains(kSandi.toUtf8()));
        QCOMPARE(server.jumlahPaket(), paket);
        FrmLokasiServer* w = jendelaServer();
        QVERIFY(w && w->isVisible());
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
    }

private:
    std::unique_ptr<LingkunganUji> env_;
};

QTEST_MAIN(TstFrmLokasiServer)
#include "tst_FrmLokasiServer.moc"
