// The server road against a real MariaDB server: the database "NamaDatabase", its tables, the
// server window on a failing server and the stored (protected) settings.
#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "startup/FrmLokasiServer.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"
#include "startup/Skema.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace wp;

namespace {
// An unset variable reads as an empty string, so a single isEmpty() covers both unset and empty.
QString env(const char* n) { return qEnvironmentVariable(n); }

// Opens a new root connection through the socket at each call. Setup and clean-up therefore work
// without KoneksiDatabase and without the account that the test logs in with.
db::KoneksiPtr koneksiRoot()
{
    db::ParameterMariaDb p;
    p.socket = env("WIRAPASAR_TEST_MYSQL_SOCKET");
    p.user = QStringLiteral("root");
    return db::bukaMariaDb(p);
}

// Fills the globals that SiapkanDatabaseMySQL() starts from. Tests call this first and then spoil
// one value, such as PortMySQL = "1", so a failure has one known cause.
void isiServerBenar()
{
    ServerMySQL = QStringLiteral("127.0.0.1");
    PortMySQL = env("WIRAPASAR_TEST_MYSQL_PORT");
    UserMySQL = env("WIRAPASAR_TEST_MYSQL_USER");
    PasswordMySQL = env("WIRAPASAR_TEST_MYSQL_PASSWORD");
    SocketMySQL.clear();
}
}  // namespace

// Runs the program's start against a live server, with the connection values held in globals. A
// test fills the globals, calls SiapkanDatabaseMySQL() and looks at which window is loaded:
// frmLogin after a good start, FrmLokasiServer after a failed connection. Globals such as
// ServerMySQL outlive a test, so a test sets or reads them itself before relying on them.
class TstJalurMySQL : public QObject {
    Q_OBJECT

private slots:
    // A skip here makes Qt Test pass over all the test functions, so none of them needs to check
    // for the server.
    void initTestCase()
    {
        if (env("WIRAPASAR_TEST_MYSQL_SOCKET").isEmpty())
            QSKIP("server MariaDB uji tidak tersedia");
    }
    // Each test starts with its own environment, no database on the server and a closed
    // KoneksiDatabase. An open connection or a table seen later was therefore made by the test
    // itself.
    void init()
    {
        env_ = std::make_unique<LingkunganUji>();
        koneksiRoot()->execute(QStringLiteral("DROP DATABASE IF EXISTS NamaDatabase"));
        JenisDatabase = QStringLiteral("mysql");
        NamaDatabaseMySQL = QStringLiteral("NamaDatabase");
        KoneksiDatabase = db::koneksiTertutup();
        DaftarJendelaStartup();
        // Plain widgets serve as login and main window: the tests only ask whether these are
        // loaded, not what they contain.
        ui::daftarJendela(QStringLiteral("frmLogin"), [] { return new QWidget; });
        ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new QWidget; });
    }
    void cleanup()
    {
        // Windows go first and the environment last, so nothing that is still open outlives the
        // settings and files it may use.
        ui::tutupSemuaJendela();
        KoneksiDatabase = db::koneksiTertutup();
        KoneksiServerMySQL = db::koneksiTertutup();
        env_.reset();
    }
    void cleanupTestCase()
    {
        // Qt Test calls cleanupTestCase() even after initTestCase() has skipped, so the check is
        // repeated before connecting.
        if (!env("WIRAPASAR_TEST_MYSQL_SOCKET").isEmpty())
            koneksiRoot()->execute(QStringLiteral("DROP DATABASE IF EXISTS NamaDatabase"));
    }

    // Nothing is stored in the new environment, so BacaServerMySQL() has to replace whatever the
    // globals held with the defaults.
    void bawaanServer()
    {
        BacaServerMySQL();
        QCOMPARE(ServerMySQL, QStringLiteral("localhost"));
        QCOMPARE(PortMySQL, QStringLiteral("3306"));
        QCOMPARE(UserMySQL, QStringLiteral("root"));
        QCOMPARE(PasswordMySQL, QString());
        QCOMPARE(NamaDatabaseMySQL, QStringLiteral("NamaDatabase"));
    }

    void siapkanMembuatDatabaseDanTabel()
    {
        isiServerBenar();
        SiapkanDatabaseMySQL();
        QVERIFY(ui::termuat(QStringLiteral("frmLogin")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmLokasiServer")));
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(KoneksiDatabase->dialek(), db::Dialek::MariaDb);
        QVERIFY(StringKoneksi.contains(QStringLiteral(";DATABASE=NamaDatabase;PORT=")));
        // Needs a test password that is not empty: every string contains the empty one, and the
        // check would fail.
        QVERIFY(!StringKoneksi.contains(PasswordMySQL));

        QStringList tabel = KoneksiDatabase->daftarTabel();
        for (const DefinisiTabel& t : DaftarTabel())
            QVERIFY2(tabel.contains(t.nama), qPrintable(t.nama));
        // Counts the tables that use another engine than InnoDB; a single one would turn the "0"
        // into "1".
        const db::Rows mesin = KoneksiDatabase->query(
            QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND ENGINE <> ?"),
            {QStringLiteral("NamaDatabase"), QStringLiteral("InnoDB")});
        QCOMPARE(mesin.at(0).teks("n"), QStringLiteral("0"));

        // A second start changes nothing and keeps the rows.
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES (?, ?)"),
                                 {QStringLiteral("B1"), QStringLiteral("Gula")});
        ui::tutupSemuaJendela();
        SiapkanDatabaseMySQL();
        QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT Nama FROM MASTERBARANG")).at(0).teks("nama"),
                 QStringLiteral("Gula"));
    }

    // An account granted on another database only: the start says, in one message, that it has no
    // rights on the database NamaDatabase, rather than reaching a login with no operator and no word.
    void akunTanpaHakPadaNamaDatabase()
    {
        {
            const db::KoneksiPtr root = koneksiRoot();
            // The database is made beforehand, so the start fails over missing rights and not over
            // a missing database.
            root->execute(QStringLiteral("CREATE DATABASE NamaDatabase"));
            // A run that was broken off may have left the account behind, and CREATE USER fails on
            // an existing one.
            root->execute(QStringLiteral("DROP USER IF EXISTS 'tanpahak57'@'127.0.0.1'"));
            root->execute(QStringLiteral("CREATE USER 'tanpahak57'@'127.0.0.1' IDENTIFIED BY 'sandi-57'"));
            root->execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON lain_57.* TO 'tanpahak57'@'127.0.0.1'"));
        }
        // A failing QCOMPARE returns from the function at once; the guard still drops the account
        // then.
        const auto hapus = qScopeGuard(
            [] { koneksiRoot()->execute(QStringLiteral("DROP USER IF EXISTS 'tanpahak57'@'127.0.0.1'")); });
        isiServerBenar();
        UserMySQL = QStringLiteral("tanpahak57");
        PasswordMySQL = QStringLiteral("sandi-57");
        PesanUji pesan;
        SiapkanDatabaseMySQL();
        QCOMPARE(pesan.jumlah(), 1);
        QVERIFY2(pesan.terakhir().teks.contains(QStringLiteral("'tanpahak57'")) &&
                     pesan.terakhir().teks.contains(QStringLiteral("tidak punya hak pada database 'NamaDatabase'")),
                 qPrintable(pesan.terakhir().teks));
        QVERIFY(!KoneksiDatabase->isOpen());
    }

    void serverGagalMembukaJendelaServer()
    {
        isiServerBenar();
        PortMySQL = QStringLiteral("1");  // nothing listens there
        // The main window is shown and KonfirmasiKeluar set to 1 beforehand, so the checks below
        // prove that the failed start closes the one and resets the other to 0.
        ui::tampilkanJendela(QStringLiteral("FrmUtama"));
        KonfirmasiKeluar = 1;
        SiapkanDatabaseMySQL();
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmUtama")));
        QCOMPARE(KonfirmasiKeluar, qint16(0));
        auto* w = ui::jendela(QStringLiteral("FrmLokasiServer"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePort"))->text(), QStringLiteral("1"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDatabaseServer"))->text(), QStringLiteral("127.0.0.1"));
        auto* sandi = w->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePassword"));
        QCOMPARE(sandi->echoMode(), QLineEdit::Password);
        // Every character shows as "#".
        sandi->setText(QStringLiteral("rahasia"));
        // Seven characters typed, seven "#" shown: displayText() gives what the user sees, text()
        // the real content.
        QCOMPARE(sandi->displayText(), QStringLiteral("#######"));
    }

    void okMenyimpanSetiapPercobaan()
    {
        isiServerBenar();
        // Keeps the working port, which the second half of the test types into the window.
        const QString port = PortMySQL;
        PortMySQL = QStringLiteral("1");
        SiapkanDatabaseMySQL();
        auto* w = static_cast<FrmLokasiServer*>(ui::jendela(QStringLiteral("FrmLokasiServer")));
        QVERIFY(w);

        // A failing Ok saves what was typed and shows the window again with it.
        w->findChild<QLineEdit*>(QStringLiteral("TxtDatabaseServer"))->setText(QStringLiteral("  127.0.0.1 "));
        w->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePort"))->setText(QStringLiteral(" 2 "));
        w->findChild<QLineEdit*>(QStringLiteral("TxtDatabaseUser"))->setText(QStringLiteral(" uji"));
        w->CmdOk_Click();
        // No event loop runs here, so a window released with deleteLater() stays until these
        // events are sent. Do not use w after this; the window is looked up again as w2.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "MySQLPORT"), QStringLiteral("2"));
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "MySQLSERVER"), QStringLiteral("127.0.0.1"));
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "MySQLUSER"), QStringLiteral(" uji"));
        auto* w2 = static_cast<FrmLokasiServer*>(ui::jendela(QStringLiteral("FrmLokasiServer")));
        QVERIFY(w2 && w2->isVisible());
        QCOMPARE(w2->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePort"))->text(), QStringLiteral("2"));

        // The right values: login shown, password stored protected and read back at the next start.
        // The changed port and user empty the password box: the password is typed again for them.
        w2->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePort"))->setText(port);
        w2->findChild<QLineEdit*>(QStringLiteral("TxtDatabaseUser"))->setText(env("WIRAPASAR_TEST_MYSQL_USER"));
        QLineEdit* sandi = w2->findChild<QLineEdit*>(QStringLiteral("TxtDatabasePassword"));
        QCOMPARE(sandi->text(), QString());
        sandi->setText(env("WIRAPASAR_TEST_MYSQL_PASSWORD"));
        // A real click also proves that the button is wired to its handler, which the direct call
        // above does not.
        QTest::mouseClick(w2->findChild<QPushButton*>(QStringLiteral("CmdOk")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui::termuat(QStringLiteral("frmLogin")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmLokasiServer")));
        QVERIFY(KoneksiDatabase->isOpen());

        QDir d(settings::folder());
        // Searches the raw bytes of each file in the settings folder, so the password may not
        // appear there in plain UTF-8, whatever the file is called.
        for (const QString& f : d.entryList(QDir::Files)) {
            QFile file(d.filePath(f));
            file.open(QIODevice::ReadOnly);
            QVERIFY(!file.readAll().contains(env("WIRAPASAR_TEST_MYSQL_PASSWORD").toUtf8()));
        }
        // Emptied first, so the value compared below can only come from the stored settings.
        PasswordMySQL.clear();
        BacaServerMySQL();
        QCOMPARE(PasswordMySQL, env("WIRAPASAR_TEST_MYSQL_PASSWORD"));
    }

    // The same handler widens the window and narrows it again; the second click must give back
    // exactly the first width.
    void tombolBantuanBolakBalik()
    {
        isiServerBenar();
        PortMySQL = QStringLiteral("1");
        SiapkanDatabaseMySQL();
        auto* w = static_cast<FrmLokasiServer*>(ui::jendela(QStringLiteral("FrmLokasiServer")));
        const int awal = w->width();
        w->CandyButton1_Click();
        QVERIFY(w->width() > awal);
        w->CandyButton1_Click();
        QCOMPARE(w->width(), awal);
    }

    void batalMengakhiriProgram()
    {
        // Must be in place before CmdCancel_Click(): ending the program then arrives as an
        // AkhirProgram exception and a count in proses, and the test process lives on.
        PasangProsesUji proses;
        isiServerBenar();
        PortMySQL = QStringLiteral("1");
        SiapkanDatabaseMySQL();
        auto* w = static_cast<FrmLokasiServer*>(ui::jendela(QStringLiteral("FrmLokasiServer")));
        QVERIFY_THROWS_EXCEPTION(AkhirProgram, w->CmdCancel_Click());
        QCOMPARE(proses->berakhir, 1);
        // Cancel stores nothing, unlike Ok, which saves even values that fail.
        QVERIFY(!AdaSettingServer());
    }

private:
    static bool AdaSettingServer() { return settings::AdaSetting("Wirapasar_K7", "SERVER", "MySQLSERVER"); }
    std::unique_ptr<LingkunganUji> env_;
};

QTEST_MAIN(TstJalurMySQL)
#include "tst_JalurMySQL.moc"
