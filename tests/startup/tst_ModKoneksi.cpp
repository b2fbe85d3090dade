// The desktop road: database.ini, the three key attempts, the shared connection and the
// database-location window.
#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/PemilihFile.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PeriksaDatabase.h"
#include "startup/Skema.h"
#include "support/DatabaseBuatan.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {
// The trailing spaces belong to the message: lokasiGagalMulaiUlangTanpaMenyimpan compares the
// whole text, so trimming them here makes that test fail.
const QString kTeksGagal =
    QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         ");

// Stores one database key under the application name that konstantaGlobalDanPilihanServer expects
// in NamaAplikasiRegistry. kunci is one of the names urutanKunciPassword lists; a name that does
// not match leaves that attempt without its password.
void simpanPassword(const QString& kunci, const QString& nilai)
{
    settings::SaveSettingRahasia(QStringLiteral("Wirapasar_K7"), QStringLiteral("Password"), kunci, nilai);
}

// Windows the later subsystems register; here they only need to exist.
void daftarJendelaDummy()
{
    // The factory runs later, after the loop has ended, so it must capture the name by value; a
    // reference would dangle by then.
    for (const QString& n : {QStringLiteral("frmLogin"), QStringLiteral("FrmUtama")})
        ui::daftarJendela(n, [n] {
            auto* w = new QWidget;
            w->setObjectName(n);
            return w;
        });
    // The location window is the real class, not a bare QWidget: the tests cast it to
    // FrmLokasiDatabase, call its Cmd... methods and look up TxtLokasi and CmdOK inside it.
    ui::daftarJendela(QStringLiteral("FrmLokasiDatabase"), [] { return new FrmLokasiDatabase; });
}
}  // namespace

// Drives the start-up code through its process-wide state: a test sets PathDatabase, JenisDatabase
// or database.ini, calls BukaKoneksi, MulaiAccess or a button of the location window, then looks
// at the globals, the loaded windows, the recorded messages and the bytes on disk. QtTest calls
// init and cleanup around every test function and every data row, so rows do not depend on each
// other through the globals reset there.
class TstModKoneksi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The environment comes first because the tests take their file paths from it. The globals
        // below outlive a test object's method, so what the previous row left in them has to be
        // overwritten here.
        env_ = std::make_unique<LingkunganUji>();
        PathDatabase.clear();
        JenisDatabase = QStringLiteral("access");
        KoneksiDatabase = db::koneksiTertutup();
        daftarJendelaDummy();
    }
    void cleanup()
    {
        // Windows and the shared connection are let go before the environment that gave them their
        // paths, so nothing still holds a file open when env_ is destroyed.
        ui::tutupSemuaJendela();
        KoneksiDatabase = db::koneksiTertutup();
        env_.reset();
    }

    void bacaDatabaseIni_data()
    {
        // isi is empty both for a missing file and for an empty one; the column ada tells the two
        // apart, since only with true is the file written at all.
        QTest::addColumn<QByteArray>("isi");
        QTest::addColumn<bool>("ada");
        QTest::addColumn<QString>("hasil");
        // "awal" is the value PathDatabase holds before the call, so this result means that
        // reading left it alone. An empty file behaves like a missing one.
        QTest::newRow("tidak ada file") << QByteArray() << false << "awal";
        QTest::newRow("file kosong") << QByteArray() << true << "awal";
        QTest::newRow("satu baris") << QByteArray("/data/toko.db\r\n") << true << "/data/toko.db";
        // The last line wins: with /lama.db followed by /baru.db the result is /baru.db. The line
        // end that closes the file does not count as a further empty line, or this row would give
        // an empty path.
        QTest::newRow("dua baris: yang kedua") << QByteArray("/lama.db\r\n/baru.db\r\n") << true << "/baru.db";
        // The last line counts even when nothing is left of it after trimming. The result is an
        // empty path, neither the earlier /a.db nor the untouched "awal".
        QTest::newRow("baris terakhir spasi") << QByteArray("/a.db\r\n   \r\n") << true << "";
        QTest::newRow("baris kosong sebelum akhir") << QByteArray("/a.db\r\n\r\n") << true << "";
        // A comma is an ordinary character of the path. Reading the line as comma-separated fields
        // would cut this one to /data/toko.
        QTest::newRow("koma di path") << QByteArray("/data/toko, cabang 2.db\r\n") << true
                                      << "/data/toko, cabang 2.db";
        QTest::newRow("tanpa akhir baris, spasi") << QByteArray("  /x/y.db  ") << true << "/x/y.db";
        QTest::newRow("akhir baris LF saja") << QByteArray("/a.db\n/b.db\n") << true << "/b.db";
    }
    void bacaDatabaseIni()
    {
        QFETCH(QByteArray, isi);
        QFETCH(bool, ada);
        QFETCH(QString, hasil);
        if (ada)
            env_->tulisFile(QStringLiteral("program/database.ini"), isi);
        // A visible starting value, so that "left untouched" and "set to empty" give different
        // results in the comparison below.
        PathDatabase = QStringLiteral("awal");
        BacaDatabaseIni();
        QCOMPARE(PathDatabase, hasil);
    }

    void simpanDatabaseIniSatuBarisCrLf()
    {
        PathDatabase = QStringLiteral("/data/toko, cabang.db");
        SimpanDatabaseIni();
        // Compared as raw bytes, so the CR LF ending, the unquoted comma and the absence of any
        // further line are all fixed by the test.
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), QByteArray("/data/toko, cabang.db\r\n"));
        // Cleared so that the comparison after reading can only pass if the path really came back
        // from the file.
        PathDatabase.clear();
        BacaDatabaseIni();
        QCOMPARE(PathDatabase, QStringLiteral("/data/toko, cabang.db"));
    }

    void urutanKunci_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pertama");
        // The three mdb rows fix the rule for the first key: after trimming and without regard to
        // case the path has to end in "mdb", with or without a dot. /a.accdb ends in "cdb", so it
        // falls to Password2 like /a.db.
        QTest::newRow("mdb huruf besar") << "C:/TOKO.MDB" << "Password";
        QTest::newRow("mdb tanpa titik") << "/data/tokomdb" << "Password";
        QTest::newRow("mdb dengan spasi") << " /a.mdb  " << "Password";
        QTest::newRow("accdb") << "/a.accdb" << "Password2";
        QTest::newRow("db") << "/a.db" << "Password2";
    }
    void urutanKunci()
    {
        QFETCH(QString, path);
        QFETCH(QString, pertama);
        // Only the first entry depends on the path. An mdb path gives Password, Password,
        // Password3, so Password2 is not tried for it; other paths give Password2, Password,
        // Password3.
        QCOMPARE(urutanKunciPassword(path), (QStringList{pertama, "Password", "Password3"}));
    }

    void percobaanKunciBerurutan_data()
    {
        QTest::addColumn<QString>("kunciFile");
        QTest::addColumn<QString>("ekor");  // the driver text of the attempt that opened it
        // The test file is toko.db, so the order is Password2, Password, Password3. A file keyed
        // with k2 therefore opens at once, k1 needs one failed attempt before it and k3 needs two.
        QTest::newRow("percobaan 1 (Password2)") << "k2" << "(*.mdb, *.accdb)";
        QTest::newRow("percobaan 2 (Password)") << "k1" << "(*.mdb)}";
        QTest::newRow("percobaan 3 (Password3)") << "k3" << "(*.mdb)}";
        // An unencrypted file opens on the first attempt, with no password stored, and so carries
        // the driver text of that attempt.
        QTest::newRow("file polos, tanpa password") << "" << "(*.mdb, *.accdb)";
    }
    void percobaanKunciBerurutan()
    {
        QFETCH(QString, kunciFile);
        QFETCH(QString, ekor);
        const QString path = env_->file(QStringLiteral("toko.db"));
        db::buatSqlite(path, kunciFile)->close();
        // The unencrypted row stores no passwords at all. In the other rows all three are stored,
        // so which attempt succeeds depends only on the key the file was made with.
        if (!kunciFile.isEmpty()) {
            simpanPassword(QStringLiteral("Password"), QStringLiteral("k1"));
            simpanPassword(QStringLiteral("Password2"), QStringLiteral("k2"));
            simpanPassword(QStringLiteral("Password3"), QStringLiteral("k3"));
        }
        PathDatabase = path;
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
        // The column is named x in the statement and read back as X: looking up a column ignores
        // case.
        QVERIFY(KoneksiDatabase->query(QStringLiteral("SELECT 1 AS x")).at(0).teks("X") == "1");
        // The text tells the first attempt from the later ones. It does not separate the second
        // from the third, because both expect "(*.mdb)}"; there the proof is that the file opened
        // with its own key.
        QVERIFY2(StringKoneksi.contains(ekor), qPrintable(StringKoneksi));
        QVERIFY(StringKoneksi.contains(QStringLiteral("DBQ=") + path + QLatin1Char(';')));
        // The closing double quote is part of the connection string, so the expected ending
        // includes it after the last semicolon.
        QVERIFY(StringKoneksi.endsWith(QLatin1String("UserCommitSync=Yes;\"")));
        QCOMPARE(UserDatabase, QStringLiteral("admin"));
        // The string must not reveal the key that opened the file. The row without a key is left
        // out because every string contains the empty string, which would make the check fail.
        if (!kunciFile.isEmpty())
            QVERIFY(!StringKoneksi.contains(kunciFile));
    }

    void gagalTidakMenggantiKoneksiDanTidakMembuatFile()
    {
        const QString baik = env_->file(QStringLiteral("baik.db"));
        db::buatSqlite(baik, QString())->close();
        PathDatabase = baik;
        BukaKoneksi();
        // A second owner of the good connection. Comparing pointers later shows that a failed
        // BukaKoneksi kept the very same object, not an equal new one.
        db::KoneksiPtr lama = KoneksiDatabase;

        const QString hilang = env_->file(QStringLiteral("tidak-ada.db"));
        PathDatabase = hilang;
        QVERIFY_THROWS_EXCEPTION(db::DbError, BukaKoneksi());
        // SQLite by default creates a file that does not exist when it opens it. A mistyped path
        // must give an error and not an empty database under that name.
        QVERIFY(!QFileInfo::exists(hilang));
        QCOMPARE(KoneksiDatabase, lama);
        QVERIFY(KoneksiDatabase->isOpen());

        // An empty name would have SQLite open a private temporary database, so it has to be an
        // error too, and again the shared connection stays as it was.
        PathDatabase.clear();
        QVERIFY_THROWS_EXCEPTION(db::DbError, BukaKoneksi());
        QCOMPARE(KoneksiDatabase, lama);
    }

    void kunciSalahGagal()
    {
        const QString path = env_->file(QStringLiteral("rahasia.db"));
        db::buatSqlite(path, QStringLiteral("benar"))->close();
        // Only one of the three keys is stored, with a wrong value. Every attempt fails, and the
        // error that reaches the caller must still say BukanDatabase, which is how SQLite reports
        // a file it cannot decrypt.
        simpanPassword(QStringLiteral("Password"), QStringLiteral("salah"));
        PathDatabase = path;
        try {
            BukaKoneksi();
            QFAIL("kunci salah diterima");
        } catch (const db::DbError& e) {
            QCOMPARE(e.jenis(), db::JenisGalat::BukanDatabase);
        }
    }

    void koneksiLamaTetapHidupSelamaDipakai()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        // The connection returned here is a temporary and is released at the end of the statement;
        // the table stays in the file for the two connections below.
        db::buatSqlite(path, QString())->execute(QStringLiteral("CREATE TABLE t (a TEXT)"));
        PathDatabase = path;
        BukaKoneksi();
        // Holding this pointer keeps the first connection alive after BukaKoneksi puts a new one
        // into KoneksiDatabase, so code in the middle of its work is not cut off by a reopen.
        db::KoneksiPtr dipegang = KoneksiDatabase;
        BukaKoneksi();
        QVERIFY(dipegang != KoneksiDatabase);
        // execute returns the number of changed rows, here 1. The row written through the old
        // connection is then found through the new one, since both have the same file open.
        QCOMPARE(dipegang->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("x")}), 1);
        QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT a FROM t")).size(), 1);
    }

    void jalurDatabase_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("mysql");
        // The whole word has to match, in any case: "MYSQL" counts, while "mysql2" does not,
        // although it begins the same way. An empty value does not select MySQL.
        QTest::newRow("mysql") << "mysql" << true;
        QTest::newRow("MySQL") << "MySQL" << true;
        QTest::newRow("MYSQL") << "MYSQL" << true;
        QTest::newRow("access") << "access" << false;
        QTest::newRow("kosong") << "" << false;
        QTest::newRow("lain") << "mysql2" << false;
    }
    void jalurDatabase()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, mysql);
        JenisDatabase = jenis;
        QCOMPARE(JalurMySQL(), mysql);
    }

    void konstantaGlobalDanPilihanServer()
    {
        // A value other than the expected 1, to show that AturKonstantaGlobal overwrites the
        // global and does not merely leave a fitting default.
        NomorTema = 7;
        AturKonstantaGlobal();
        QCOMPARE(NomorTema, qint16(1));
        QCOMPARE(JenisDatabase, QStringLiteral("access"));
        QCOMPARE(JudulDefault, QStringLiteral("SOFTWARE WIRAPASAR"));
        QCOMPARE(NamaAplikasiRegistry, QStringLiteral("Wirapasar_K7"));

        // The stored server choice replaces the default "access" on the next call. It is taken
        // over as written, with its capitals, which is why JalurMySQL has to compare without
        // regard to case.
        settings::SaveSetting(QStringLiteral("Wirapasar_K7"), QStringLiteral("SERVER"), QStringLiteral("JenisDatabase"),
                              QStringLiteral("MySQL"));
        AturKonstantaGlobal();
        QCOMPARE(JenisDatabase, QStringLiteral("MySQL"));
        QVERIFY(JalurMySQL());
    }

    void mulaiTanpaDatabaseIniMembukaJendelaLokasi()
    {
        // No database.ini has been written at this point, so there is no path to open: start-up
        // must end in the location window with an empty field, not in the login.
        MulaiAccess();
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        auto* lokasi = ui::jendela(QStringLiteral("FrmLokasiDatabase"));
        QVERIFY(lokasi && lokasi->isVisible());
        QCOMPARE(lokasi->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->text(), QString());
        QCOMPARE(lokasi->windowTitle(), QStringLiteral("Select Database Location"));
    }

    void mulaiDenganDatabaseMembukaLogin()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        db::buatSqlite(path, QString())->close();
        PathDatabase = path;
        // The path goes into database.ini and is then cleared from the global, so MulaiAccess can
        // only find the database by reading the file itself.
        SimpanDatabaseIni();
        PathDatabase.clear();
        MulaiAccess();
        QVERIFY(ui::jendela(QStringLiteral("frmLogin")) && ui::jendela(QStringLiteral("frmLogin"))->isVisible());
        QVERIFY(!ui::termuat(QStringLiteral("FrmLokasiDatabase")));
        QVERIFY(KoneksiDatabase->isOpen());
    }

    // A restore cut off by a crash: the start-up finishes it when the checked copy had taken or was
    // about to take the name, else puts the old file back, and the program reaches its login.
    void mulaiMenyelesaikanRestoreTerputus_data()
    {
        QTest::addColumn<QStringList>("ada"); // the files there: "" the name itself, ".lama", ".pulih"
        QTest::addColumn<QString>("dipakai"); // the table the opened file holds
        // The old file has been moved aside and the copy has not yet taken its name. Because the
        // copy is there, start-up completes the swap and opens the restored data.
        QTest::newRow("nama kosong, file lama dan salinan") << QStringList{".lama", ".pulih"} << "pulih";
        // Without a copy there is nothing to complete, so the old file goes back to its name.
        QTest::newRow("nama kosong, hanya file lama") << QStringList{".lama"} << "lama";
        // The presence of .pulih decides what the name itself holds. With it the swap has not
        // happened and the old data is kept; without it, as in the next row, the name already
        // holds the restored file.
        QTest::newRow("salinan belum memakai nama") << QStringList{"", ".lama", ".pulih"} << "lama";
        QTest::newRow("salinan sudah memakai nama") << QStringList{"", ".lama"} << "pulih";
    }
    void mulaiMenyelesaikanRestoreTerputus()
    {
        QFETCH(QStringList, ada);
        QFETCH(QString, dipakai);
        const QString path = env_->file(QStringLiteral("toko.db"));
        for (const QString& akhiran : std::as_const(ada)) {
            // The name itself holds the old file before the swap, the restored one after it.
            const bool pulih = akhiran == QLatin1String(".pulih") ||
                               (akhiran.isEmpty() && !ada.contains(QStringLiteral(".pulih")));
            // Every file gets one table named after its content. For {"", ".lama"} the bare name
            // has no .pulih beside it, so toko.db gets the table pulih and toko.db.lama the table
            // lama; with .pulih in the list the bare name gets lama.
            db::buatSqlite(path + akhiran, QString())
                ->execute(pulih ? QStringLiteral("CREATE TABLE pulih (a)")
                                : QStringLiteral("CREATE TABLE lama (a)"));
        }
        PathDatabase = path;
        SimpanDatabaseIni();
        PathDatabase.clear();
        MulaiAccess();
        QVERIFY(ui::jendela(QStringLiteral("frmLogin")) &&
                ui::jendela(QStringLiteral("frmLogin"))->isVisible());
        QVERIFY(!ui::termuat(QStringLiteral("FrmLokasiDatabase")));
        // The single table name shows which of the files ended up under the real name. The side
        // files must be gone afterwards, or the next start would find an unfinished swap again.
        QCOMPARE(KoneksiDatabase->daftarTabel(), QStringList{dipakai});
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lama")));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".pulih")));
    }

    void lokasiMenutupJendelaUtamaDanLogin()
    {
        ui::tampilkanJendela(QStringLiteral("FrmUtama"));
        ui::tampilkanJendela(QStringLiteral("frmLogin"));
        // Set to 1 beforehand so that the 0 below is known to be the work of opening the location
        // window, which also unloads the main window and the login.
        KonfirmasiKeluar = 1;
        ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase"));
        QCOMPARE(KonfirmasiKeluar, qint16(0));
        QVERIFY(!ui::termuat(QStringLiteral("FrmUtama")));
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
    }

    void lokasiKosongDitolak()
    {
        // Has to exist before the click, since it records the message boxes shown from then on;
        // the count and the last box are read from it.
        PesanUji pesan;
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CmdOK")), Qt::LeftButton);
        QCOMPARE(pesan.jumlah(), 1);
        QCOMPARE(pesan.terakhir().teks, QStringLiteral("Please select the database location"));
        QCOMPARE(pesan.terakhir().judul, QString());
        QCOMPARE(pesan.terakhir().ikon, ui::Ikon::Tidak);
        // An empty field is only a reminder: the window stays and the user can try again. Compare
        // the rows of the next test, where a failed open ends the program.
        QVERIFY(ui::termuat(QStringLiteral("FrmLokasiDatabase")));
    }

    void lokasiGagalMulaiUlangTanpaMenyimpan_data()
    {
        QTest::addColumn<QString>("teks");
        // Spaces are not treated as an empty field. They pass that first check and fail as a path,
        // so the user gets the connection error and a restart, not the request to choose a
        // location.
        QTest::newRow("spasi saja") << "   ";
        QTest::newRow("file tidak ada") << "/tidak/ada/toko.db";
    }
    void lokasiGagalMulaiUlangTanpaMenyimpan()
    {
        QFETCH(QString, teks);
        // An earlier path is put in place so the test can show at the end that a failed choice
        // does not overwrite it.
        env_->tulisFile(QStringLiteral("program/database.ini"), "/lama.db\r\n");
        PesanUji pesan;
        // Stands in for the real restart and exit: both are counted, and the end of the program
        // arrives as an AkhirProgram exception that the test can catch.
        PasangProsesUji proses;
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->setText(teks);
        try {
            // Called directly and not through a mouse click, because the exception that marks the
            // program's end would otherwise have to pass through Qt's event handling, which does
            // not support that.
            w->CmdOK_Click();
            QFAIL("program tidak berakhir");
        } catch (const AkhirProgram&) {
        }
        QCOMPARE(pesan.jumlah(), 1);
        QCOMPARE(pesan.terakhir().teks, kTeksGagal);
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(pesan.terakhir().ikon, ui::Ikon::Peringatan);
        // One restart is requested and this process ends once, without the login having been
        // loaded.
        QCOMPARE(proses->dimulaiUlang, 1);
        QCOMPARE(proses->berakhir, 1);
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), QByteArray("/lama.db\r\n"));
    }

    void lokasiBerhasilMembukaLoginDanMenyimpan()
    {
        const QString path = env_->file(QStringLiteral("toko baru.db"));
        db::buatSqlite(path, QString())->close();
        PesanUji pesan;
        auto* w = ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase"));
        // Only the outer spaces are dropped. The space inside "toko baru.db" belongs to the name
        // and must reach both PathDatabase and database.ini.
        w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->setText(QStringLiteral("  ") + path + QStringLiteral(" "));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CmdOK")), Qt::LeftButton);
        QCOMPARE(pesan.jumlah(), 0);
        QVERIFY(ui::termuat(QStringLiteral("frmLogin")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmLokasiDatabase")));
        QCOMPARE(PathDatabase, path);
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), (path + QStringLiteral("\r\n")).toUtf8());
    }

    // A file picked in the location window is checked apart before this process opens it: a file whose
    // schema crashes the engine, or that carries objects this program never makes, is refused in one
    // sentence and nothing changes.
    void lokasiMenolakFileYangTidakBisaDipakai_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QByteArray>("diWal");  // statements left in a -wal beside the file
        QTest::addColumn<QString>("alasan");
        // With writable_schema on, the UPDATE replaces the stored definition of Satuan by text
        // that is not valid there, so the file fails as soon as its schema is read.
        QTest::newRow("skema ditulis ulang")
            << QStringList{"PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET sql = 'CREATE TABLE b AS SELECT 1' WHERE name = 'Satuan'"}
            << QByteArray() << "file rusak";
        QTest::newRow("trigger")
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON Kas BEGIN DELETE FROM Kas; END"} << QByteArray()
            << "file memuat objek yang tidak dibuat program ini: trigger t";
        // The main file is clean and the foreign objects exist only in the -wal. A check that
        // looked at the main file alone would accept it; this one must find both and name both.
        QTest::newRow("trigger dan view di -wal")
            << QStringList() << QByteArray("CREATE TRIGGER t AFTER INSERT ON Kas BEGIN DELETE FROM Kas; END; "
                                          "CREATE VIEW v AS SELECT 1;")
            << "file memuat objek yang tidak dibuat program ini: trigger t, view v";
        QTest::newRow("skema ditulis ulang di -wal")
            << QStringList() << QByteArray("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                          "'CREATE TABLE x AS SELECT 1' WHERE name = 'Satuan';")
            << "file rusak";
        // ANALYZE comes first because it creates sqlite_stat1, the table the INSERT writes to. The
        // planted statistics row is reported under its table name, Kas.
        QTest::newRow("statistik sz=1")
            << QStringList{"ANALYZE", "INSERT INTO sqlite_stat1 VALUES ('Kas', NULL, '1000 sz=1')"} << QByteArray()
            << "file memuat objek yang tidak dibuat program ini: statistik Kas";
        // The reason stays null here because the test body builds this case and fills in the
        // expected text by the row's name.
        QTest::newRow("database program lain") << QStringList() << QByteArray() << QString();
        // No stored key opens it: refused here, not left to an open that would touch its -wal.
        QTest::newRow("kata kunci lain") << QStringList() << QByteArray() << "kunci";
    }
    void lokasiMenolakFileYangTidakBisaDipakai()
    {
        QFETCH(QStringList, sql);
        QFETCH(QByteArray, diWal);
        QFETCH(QString, alasan);
        const QString path = env_->file(QStringLiteral("asing.db"));
        // "kunci" is only a marker for this row; it is replaced below by the full sentence the
        // user sees. The marker also makes the file get a key that is not stored anywhere.
        const bool kunciLain = alasan == QLatin1String("kunci");
        QVERIFY(buatDatabaseProgramDi(path, kunciLain ? QStringLiteral("kunci toko lain") : QString()));
        if (QTest::currentDataTag() == QLatin1String("database program lain")) {
            // Adds two tables of another kind of program, then drops every table DaftarTabel
            // lists, so the file is a valid database that no longer looks like one of this
            // program.
            QVERIFY(jalankanSqlMentah(path, "CREATE TABLE places (url); CREATE TABLE bookmarks (id);"));
            for (const DefinisiTabel& t : DaftarTabel())
                QVERIFY(jalankanSqlMentah(path, "DROP TABLE IF EXISTS \"" + t.nama.toUtf8() + "\""));
            alasan = QStringLiteral("file itu database program lain, bukan database program ini");
        }
        if (kunciLain)
            alasan = QStringLiteral("file rusak, bukan database program ini, atau kata kuncinya lain");
        {
            // The inner block closes this connection before the -wal is prepared and the file is
            // judged. The row with a foreign key uses a closed connection, as the file cannot be
            // opened without its key; its sql list is empty, so nothing is executed on it.
            const db::KoneksiPtr k = kunciLain ? db::koneksiTertutup() : db::bukaSqlite(path, QString());
            for (const QString& s : sql)
                k->execute(s);
            // Leaving WAL mode writes everything into the main file and removes the -wal. Only
            // what tulisDiWal adds afterwards is then in a -wal.
            if (k->isOpen())
                k->execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        if (!diWal.isEmpty())
            QVERIFY(tulisDiWal(path, diWal));
        const QByteArray walSebelum = env_->bacaFile(QStringLiteral("asing.db-wal"));
        env_->tulisFile(QStringLiteral("program/database.ini"), "/lama.db\r\n");
        PathDatabase = QStringLiteral("/lama.db");
        PesanUji pesan;
        PasangProsesUji proses;
        // Only the rows with a broken schema log this warning. QtTest fails a test when an
        // expected message does not appear, so it must not be announced for the other rows.
        if (alasan == QLatin1String("file rusak"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->setText(path);
        w->CmdOK_Click();
        QCOMPARE(pesan.jumlah(), 1);
        // A wrong key has its own advice, because storing the right password may make the same
        // file usable; for the other reasons only another file helps.
        const QString saran = kunciLain ? QStringLiteral(". Pilih file database lain, atau simpan dulu kata kunci "
                                                         "database itu dengan wirapasar --set-database-password.")
                                        : QStringLiteral(". Pilih file database lain.");
        QCOMPARE(pesan.terakhir().teks, QStringLiteral("File database yang dipilih tidak bisa dipakai: ") + alasan + saran);
        // Nothing of the chosen file was touched: its -wal is as it was, no -shm was made.
        QCOMPARE(env_->bacaFile(QStringLiteral("asing.db-wal")), walSebelum);
        // SQLite makes a -shm file when it opens a database in WAL mode in the usual way, so its
        // absence shows that the chosen file was not opened in place.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
        // Unlike a failed connection, a refusal does not restart the program: the location window
        // stays, and both PathDatabase and database.ini keep the earlier path.
        QCOMPARE(proses->dimulaiUlang, 0);
        QVERIFY(!KoneksiDatabase->isOpen());
        QVERIFY(ui::termuat(QStringLiteral("FrmLokasiDatabase")));
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        QCOMPARE(PathDatabase, QStringLiteral("/lama.db"));
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), QByteArray("/lama.db\r\n"));
    }

    // A file swapped for another between its check and its open is not the one opened: it is checked
    // again, and refused for what it is.
    void lokasiMemeriksaUlangFileYangDitukar()
    {
        const QString path = env_->file(QStringLiteral("pilihan.db"));
        const QString palsu = env_->file(QStringLiteral("palsu.db"));
        QVERIFY(buatDatabaseProgramDi(path));
        QVERIFY(buatDatabaseProgramDi(palsu));
        // Both files start out as proper program databases; only the second is then given a broken
        // definition. The first check therefore passes on the original and the swapped-in file is
        // the one to be refused.
        QVERIFY(jalankanSqlMentah(palsu, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                         "'CREATE TABLE b AS SELECT 1' WHERE name = 'Satuan';"));
        int diperiksa = 0;
        // The hook runs after a check and before the open. On its first call it puts the broken
        // file under the name that has just been approved, which is the moment the test is about.
        titikUjiSesudahPeriksa() = [&](const QString& p) {
            if (++diperiksa == 1)
                QVERIFY(QFile::remove(p) && QFile::rename(palsu, p));
        };
        env_->tulisFile(QStringLiteral("program/database.ini"), "/lama.db\r\n");
        PathDatabase = QStringLiteral("/lama.db");
        PesanUji pesan;
        PasangProsesUji proses;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->setText(path);
        w->CmdOK_Click();
        // The hook refers to local variables of this test, so it has to be removed before they go
        // out of scope.
        titikUjiSesudahPeriksa() = nullptr;
        // The hook is reached once, after the check that passed; the repeated check ends in the
        // refusal.
        QCOMPARE(diperiksa, 1);
        QCOMPARE(pesan.jumlah(), 1);
        QCOMPARE(pesan.terakhir().teks,
                 QStringLiteral("File database yang dipilih tidak bisa dipakai: file rusak. Pilih file database lain."));
        QVERIFY(!KoneksiDatabase->isOpen());
        QCOMPARE(proses->dimulaiUlang, 0);
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), QByteArray("/lama.db\r\n"));
    }

    // What a copy of a running shop holds in its -wal is what the chosen file opens with.
    void lokasiMembukaBersamaWal()
    {
        const QString path = env_->file(QStringLiteral("salinan.db"));
        QVERIFY(buatDatabaseProgramDi(path));
        // The row W1 is written to the -wal only. Finding it through KoneksiDatabase below shows
        // that the -wal was taken along when the file was opened, not dropped or ignored.
        QVERIFY(tulisDiWal(path, "INSERT INTO MASTERBARANG (Kode) VALUES ('W1');"));
        PesanUji pesan;
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"))->setText(path);
        w->CmdOK_Click();
        QCOMPARE(pesan.jumlah(), 0);
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT Kode FROM MASTERBARANG")).at(0).teks(QStringLiteral("Kode")),
                 QStringLiteral("W1"));
    }

    // The mark beside database.ini: a start that finds it (the last one died opening the database)
    // checks the file apart with its -wal first; one that cannot be used is told once and the location
    // window opens, and that is known again at the next start; a sound one, a torn checkpoint
    // included, opens as always. A start that reaches the login leaves no mark.
    void mulaiSetelahGagalMembuka_data()
    {
        QTest::addColumn<bool>("tanda");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("judul");  // empty: opened without a word
        QTest::addColumn<QString>("alasan");
        QTest::newRow("start biasa") << false << "baik" << QString() << QString();
        QTest::newRow("tanda, file baik") << true << "baik" << QString() << QString();
        QTest::newRow("tanda, checkpoint terpotong") << true << "robek" << QString() << QString();
        // For this row "rusak" is a marker and not a piece of the message; the body then only
        // checks that the message names the file.
        QTest::newRow("tanda, file rusak") << true << "rusak" << "Database Rusak" << "rusak";
        QTest::newRow("tanda, trigger di -wal")
            << true << "trigger" << "Database Tidak Dibuka"
            << " dan file itu tidak bisa dipakai: file memuat objek yang tidak dibuat program ini: trigger t. ";
        QTest::newRow("tanda, statistik sz=1")
            << true << "stat" << "Database Tidak Dibuka"
            << " dan file itu tidak bisa dipakai: file memuat objek yang tidak dibuat program ini: statistik Kas. ";
    }
    void mulaiSetelahGagalMembuka()
    {
        QFETCH(bool, tanda);
        QFETCH(QString, file);
        QFETCH(QString, judul);
        QFETCH(QString, alasan);
        const QString path = env_->file(QStringLiteral("toko.db"));
        QVERIFY(buatDatabaseProgramDi(path));
        // One known row, so that every case that opens can be checked for its data; the count of 1
        // below must also hold after the torn checkpoint.
        QVERIFY(jalankanSqlMentah(path, "INSERT INTO MASTERBARANG (Kode) VALUES ('B1');"));
        if (file == QLatin1String("rusak"))
            QVERIFY(jalankanSqlMentah(path, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                            "'CREATE TABLE b AS SELECT 1' WHERE name = 'Satuan';"));
        else if (file == QLatin1String("trigger"))
            QVERIFY(tulisDiWal(path, "CREATE TRIGGER t AFTER INSERT ON Kas BEGIN DELETE FROM Kas; END;"));
        else if (file == QLatin1String("stat"))
            QVERIFY(jalankanSqlMentah(path, "ANALYZE; INSERT INTO sqlite_stat1 VALUES ('Kas', NULL, '1000 sz=1');"));
        else if (file == QLatin1String("robek"))
            QVERIFY(checkpointTerpotong(path));
        PathDatabase = path;
        SimpanDatabaseIni();
        PathDatabase.clear();
        // The mark is empty here: its mere existence triggers the separate check.
        // matiDuaKaliTidakDibukaLagi covers a mark with content, which is what lets a second death
        // be recognised.
        if (tanda)
            env_->tulisFile(QStringLiteral("program/database.membuka"), QByteArray());
        QCOMPARE(FileTandaMembuka(), env_->file(QStringLiteral("program/database.membuka")));
        if (file == QLatin1String("rusak"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
        PesanUji pesan;
        MulaiAccess();
        if (!judul.isEmpty()) {
            QCOMPARE(pesan.jumlah(), 1);
            QCOMPARE(pesan.terakhir().judul, judul);
            QVERIFY(pesan.terakhir().teks.contains(path + alasan) ||
                    (alasan == QLatin1String("rusak") && pesan.terakhir().teks.contains(path)));
            QVERIFY(!KoneksiDatabase->isOpen());
            QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
            QVERIFY(ui::jendela(QStringLiteral("FrmLokasiDatabase")) &&
                    ui::jendela(QStringLiteral("FrmLokasiDatabase"))->isVisible());
            // Known at the next start too, which checks it again apart and says the same.
            QVERIFY(QFileInfo::exists(FileTandaMembuka()));
            // Plays the next start: the windows are closed and registered anew, while the mark on
            // disk is left exactly as the first start left it.
            ui::tutupSemuaJendela();
            daftarJendelaDummy();
            // An announced message is used up by one occurrence, so the second check needs its own
            // announcement.
            if (file == QLatin1String("rusak"))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
            MulaiAccess();
            QCOMPARE(pesan.jumlah(), 2);
            // The second start must say word for word what the first one said, hence the
            // comparison with the first recorded box.
            QCOMPARE(pesan.terakhir().teks, pesan.kotak().at(0).teks);
            QVERIFY(!KoneksiDatabase->isOpen());
        } else {
            QCOMPARE(pesan.jumlah(), 0);
            QVERIFY(KoneksiDatabase->isOpen());
            QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT count(*) FROM MASTERBARANG")).at(0).nilai(0).toInt(), 1);
            QVERIFY(ui::jendela(QStringLiteral("frmLogin")) && ui::jendela(QStringLiteral("frmLogin"))->isVisible());
            // Reaching the login counts as a successful open, so the mark has to be gone, whether
            // it was there from before or made by this start.
            QVERIFY(!QFileInfo::exists(FileTandaMembuka()));
        }
    }

    // A file that ends a start a second time, unchanged, whatever the cause the check cannot see, is
    // not opened again by the start: one message and the location window, again at the start after
    // that, until the file changes.
    void matiDuaKaliTidakDibukaLagi()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        QVERIFY(buatDatabaseProgramDi(path));
        PathDatabase = path;
        SimpanDatabaseIni();
        // The login window is where this program dies: what the mark holds then is what the next start
        // finds.
        QByteArray tandaSaatMati;
        // Replaces the dummy login. Its factory runs while MulaiAccess is still at work, before
        // the mark is removed, so it can copy the content that a crash at this moment would leave
        // behind.
        ui::daftarJendela(QStringLiteral("frmLogin"), [&tandaSaatMati, this] {
            tandaSaatMati = env_->bacaFile(QStringLiteral("program/database.membuka"));
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmLogin"));
            return w;
        });
        // Imitates a crash after a start that in fact ran through: windows and connection go away,
        // and the mark, which the finished start has removed, is written back with the content it
        // had when the login was created.
        const auto mati = [&] {
            ui::tutupSemuaJendela();
            KoneksiDatabase = db::koneksiTertutup();
            env_->tulisFile(QStringLiteral("program/database.membuka"), tandaSaatMati);
        };
        PesanUji pesan;
        MulaiAccess();  // the first death: no mark yet
        QVERIFY(KoneksiDatabase->isOpen());
        // The content must not be empty: it is what the following start relies on to know the file
        // again.
        QVERIFY(!tandaSaatMati.isEmpty());
        mati();
        MulaiAccess();  // checked apart, sound: opened once more
        QCOMPARE(pesan.jumlah(), 0);
        QVERIFY(KoneksiDatabase->isOpen());
        mati();
        // From here the login is the plain dummy again, so the factory that refers to the local
        // tandaSaatMati is no longer registered when this test ends.
        daftarJendelaDummy();
        // Two deaths have been recorded, so both of these starts refuse without opening, each
        // adding one message: the count is 1 after the first pass and 2 after the second.
        for (int start = 0; start < 2; ++start) {
            MulaiAccess();
            QCOMPARE(pesan.jumlah(), start + 1);
            QCOMPARE(pesan.terakhir().judul, QStringLiteral("Database Tidak Dibuka"));
            QVERIFY2(pesan.terakhir().teks.startsWith(QStringLiteral("Program sudah 2 kali berhenti saat membuka file "
                                                                     "database ") + path),
                     qPrintable(pesan.terakhir().teks));
            QVERIFY(!KoneksiDatabase->isOpen());
            QVERIFY(ui::jendela(QStringLiteral("FrmLokasiDatabase")) &&
                    ui::jendela(QStringLiteral("FrmLokasiDatabase"))->isVisible());
            ui::tutupSemuaJendela();  // the location window cancelled
            daftarJendelaDummy();
        }
        // The file changed: it is checked again and opens.
        QVERIFY(jalankanSqlMentah(path, "INSERT INTO MASTERBARANG (Kode) VALUES ('B2');"));
        MulaiAccess();
        QCOMPARE(pesan.jumlah(), 2);
        QVERIFY(KoneksiDatabase->isOpen());
    }

    void lokasiBatalMengakhiriProgram()
    {
        PasangProsesUji proses;
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        // Cancelling ends the program without a restart, in contrast to a failed connection. The
        // method is called directly so the exception reaches the test.
        QVERIFY_THROWS_EXCEPTION(AkhirProgram, w->CmdKeluar_Click());
        QCOMPARE(proses->berakhir, 1);
        QCOMPARE(proses->dimulaiUlang, 0);
    }

    void browseMengingatFileTerakhir()
    {
        // The answers for three presses of the browse button, an empty one meaning cancelled. Each
        // call takes one from the front, so a fourth call would find the list empty.
        QStringList jawaban = {QString(), QStringLiteral("/data/pilihan.db"), QString()};
        ui::PermintaanFile diminta;
        // The previous picker is kept and put back at the end, because this one refers to local
        // variables and would outlive them.
        auto lama = ui::aturPemilihFile([&](const ui::PermintaanFile& p, bool) {
            diminta = p;
            return jawaban.takeFirst();
        });
        auto* w = static_cast<FrmLokasiDatabase*>(ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")));
        auto* txt = w->findChild<QLineEdit*>(QStringLiteral("TxtLokasi"));
        txt->setText(QStringLiteral("/diketik.db"));
        w->CmdCari_Click();  // cancelled before anything was chosen: the field empties
        QCOMPARE(txt->text(), QString());
        QCOMPARE(diminta.judul, QStringLiteral("Lokasi File Database"));
        w->CmdCari_Click();
        QCOMPARE(txt->text(), QStringLiteral("/data/pilihan.db"));
        w->CmdCari_Click();  // cancelled: the last chosen file comes back
        QCOMPARE(txt->text(), QStringLiteral("/data/pilihan.db"));
        // The file chosen on the second press is also offered as the starting file on the third,
        // so the dialog opens where the user last was.
        QCOMPARE(diminta.fileAwal, QStringLiteral("/data/pilihan.db"));
        ui::aturPemilihFile(lama);
    }

private:
    // Exists only between init and cleanup; every test body may use it without a check.
    std::unique_ptr<LingkunganUji> env_;
};

// Supplies main with an application object, which the windows in these tests need. The moc file is
// included after it because a Q_OBJECT class defined in a .cpp file has its generated code
// compiled in the same unit.
QTEST_MAIN(TstModKoneksi)
#include "tst_ModKoneksi.moc"
