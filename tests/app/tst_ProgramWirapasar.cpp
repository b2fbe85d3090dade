// The program's own command line, run as a shop owner runs it: --help and a refused option answer
// without a display, a set-up option's failure is told on standard error and its success on standard
// output, and Qt's options still start the program.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include <signal.h>
#include <sys/resource.h>

namespace {

struct Jalan {
    int kode = -1;
    QByteArray keluar, galat;
};

// A world of its own: no display, settings and the folder beside the program in a temporary folder.
QProcessEnvironment lingkungan(const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nama : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(nama));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("WIRAPASAR_HOME"), dir.path());
    return env;
}

Jalan jalankan(const QStringList& args, const QTemporaryDir& dir, const QByteArray& masukan = QByteArray())
{
    QProcess p;
    p.setProcessEnvironment(lingkungan(dir));
    p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR), args);
    p.write(masukan);
    p.closeWriteChannel();
    Jalan j;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return j;
    }
    j.kode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    j.keluar = p.readAllStandardOutput();
    j.galat = p.readAllStandardError();
    return j;
}

} // namespace

class TstProgramWirapasar : public QObject {
    Q_OBJECT
private slots:
    void bantuanDanPenolakan_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kode");
        QTest::addColumn<QByteArray>("galat"); // the whole of stderr
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray();
        QTest::newRow("opsi tidak dikenal")
            << QStringList{QStringLiteral("--bogus")} << 2
            << QByteArray("wirapasar: opsi tidak dikenal: --bogus (lihat wirapasar --help)\n");
        QTest::newRow("sesudah opsi Qt")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("--bogus")}
            << 2 << QByteArray("wirapasar: opsi tidak dikenal: --bogus (lihat wirapasar --help)\n");
        QTest::newRow("salah ketik pada perintah")
            << QStringList{QStringLiteral("--new-database"), QStringLiteral("baru.db"),
                           QStringLiteral("--pasword-stdin")}
            << 2 << QByteArray("wirapasar: opsi tidak dikenal: --pasword-stdin (lihat wirapasar --help)\n");
    }
    void bantuanDanPenolakan()
    {
        QFETCH(QStringList, args);
        QFETCH(int, kode);
        QFETCH(QByteArray, galat);
        QTemporaryDir dir;
        const Jalan j = jalankan(args, dir);
        QCOMPARE(j.kode, kode);
        QCOMPARE(j.galat, galat);
        if (kode == 0) {
            for (const char* opsi : {"--new-database", "--set-database-password", "--set-setting", "--help"})
                QVERIFY2(j.keluar.contains(opsi), j.keluar.constData());
        } else {
            QCOMPARE(j.keluar, QByteArray());
        }
        // Nothing was made: no database, no database.ini.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // Each set-up option: a failure or refusal is one line on stderr and nothing on stdout, a success
    // the other way round; the exit codes are 0, 1 for a failure and 2 for an option written wrong.
    // "@" in an argument stands for the test's folder.
    void perintahGagalKeStderr_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("siapkan"); // "file": @/ada.db exists; "ini": database.ini cannot be written
        QTest::addColumn<int>("kode");
        QTest::addColumn<QByteArray>("awalKeluar"); // the start of stdout, or of stderr when kode != 0
        const auto s = [](const char* t) { return QString::fromUtf8(t).split(QLatin1Char(' ')); };
        QTest::newRow("database sudah ada")
            << s("--new-database @/ada.db") << QStringLiteral("file") << 1
            << QByteArray("Gagal: file sudah ada dan tidak ditimpa: ");
        QTest::newRow("database.ini tidak bisa ditulis")
            << s("--new-database @/baru.db") << QStringLiteral("ini") << 1
            << QByteArray("Gagal: database.ini tidak bisa ditulis: ");
        QTest::newRow("database tanpa path")
            << s("--new-database") << QString() << 2 << QByteArray("Gagal: sebutkan lokasi file database baru");
        QTest::newRow("setting tanpa nilai")
            << s("--set-setting") << QString() << 2 << QByteArray("Gagal: tulis --set-setting");
        QTest::newRow("setting tanpa =")
            << s("--set-setting A/B/C") << QString() << 2 << QByteArray("Gagal: tulis --set-setting");
        QTest::newRow("database baru")
            << s("--new-database @/baru.db") << QString() << 0 << QByteArray("Database baru sudah dibuat: ");
        QTest::newRow("setting") << s("--set-setting A/B/C=1") << QString() << 0
                                 << QByteArray("Setting A/B/C sudah disimpan\n");
    }
    void perintahGagalKeStderr()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, siapkan);
        QFETCH(int, kode);
        QFETCH(QByteArray, awalKeluar);
        QTemporaryDir dir;
        if (siapkan == QLatin1String("file")) {
            QFile f(dir.filePath(QStringLiteral("ada.db")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isi lama");
        } else if (siapkan == QLatin1String("ini")) {
            // A folder in its place: the tests may run as root, who writes any file.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("database.ini")));
        }
        args.replaceInStrings(QStringLiteral("@"), dir.path());
        const Jalan j = jalankan(args, dir);
        QCOMPARE(j.kode, kode);
        const QByteArray& dilihat = kode == 0 ? j.keluar : j.galat;
        const QByteArray& kosong = kode == 0 ? j.galat : j.keluar;
        QVERIFY2(dilihat.startsWith(awalKeluar), dilihat.constData());
        QVERIFY2(dilihat.endsWith('\n') && dilihat.count('\n') == 1, dilihat.constData());
        QCOMPARE(kosong, QByteArray());
    }

    // The database password and the server password reach the program through standard input only;
    // a password change that no stored key allows is refused on stderr.
    void passwordLewatStdin()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("toko.db"));
        Jalan j = jalankan({QStringLiteral("--new-database"), db, QStringLiteral("--password-stdin")}, dir,
                           "kunci toko\n");
        QVERIFY2(j.kode == 0, j.galat.constData());

        j = jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/MySQLPASSWORD"),
                      QStringLiteral("--value-stdin")},
                     dir, "SrvRahasia-77\n");
        QCOMPARE(j.kode, 0);
        QCOMPARE(j.keluar, QByteArray("Setting Wirapasar_K7/SERVER/MySQLPASSWORD sudah disimpan\n"));
        QCOMPARE(j.galat, QByteArray());

        // Every stored key made wrong: the file's key cannot be changed from any of them.
        for (const char* slot : {"Password", "Password2", "Password3"})
            QCOMPARE(jalankan({QStringLiteral("--set-setting"),
                               QStringLiteral("Wirapasar_K7/Password/") + QLatin1String(slot),
                               QStringLiteral("--value-stdin")},
                              dir, "bukan kuncinya")
                         .kode,
                     0);
        j = jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")}, dir,
                     "kunci lain\n");
        QCOMPARE(j.kode, 1);
        QCOMPARE(j.keluar, QByteArray());
        QVERIFY2(j.galat.startsWith("Gagal: database ") &&
                     j.galat.contains("tidak bisa dibuka dengan password yang tersimpan"),
                 j.galat.constData());

        // No secret stands in the clear in any file the program wrote.
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray isi = f.readAll();
            QVERIFY2(!isi.contains("SrvRahasia") && !isi.contains("bukan kuncinya"), qPrintable(f.fileName()));
        }
    }

    // Qt's own options start the program as before: it is still running (at its database location
    // window, there being no database.ini) until it is stopped.
    void opsiQtTetapBerlaku()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setProcessEnvironment(lingkungan(dir));
        p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR),
                {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                 QStringLiteral("Fusion"), QStringLiteral("-reverse")});
        QVERIFY(p.waitForStarted());
        QVERIFY2(!p.waitForFinished(3000), p.readAllStandardError().constData());
        p.kill();
        p.waitForFinished();
    }

    // A database whose schema crashes the engine, named in database.ini: the first start dies opening
    // it and leaves its mark; the next one checks the file apart, says so and stays up, and so does
    // the one after it: the mark keeps what is known of the file.
    void mulaiSesudahMatiSaatMembukaDatabase()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("toko.db"));
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(db.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(h,
                              "CREATE TABLE a (x); PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                              "'CREATE TABLE b AS SELECT 1' WHERE name = 'a';",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(h);
        QFile ini(dir.filePath(QStringLiteral("database.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(db.toUtf8() + "\r\n");
        ini.close();
        const QString tanda = dir.filePath(QStringLiteral("database.membuka"));

        QProcess p;
        p.setProcessEnvironment(lingkungan(dir));
        p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(tanda));

        for (int start = 0; start < 2; ++start) {
            const QDateTime sebelum = QFileInfo(tanda).lastModified();
            QTest::qWait(20);
            p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
            QVERIFY(p.waitForStarted());
            // Up at its message: the check ends within a moment and the mark is written anew, and it
            // does not die.
            QElapsedTimer t;
            t.start();
            while (QFileInfo(tanda).lastModified() == sebelum && t.elapsed() < 15000)
                QTest::qWait(50);
            QVERIFY(QFileInfo(tanda).lastModified() != sebelum);
            QVERIFY2(!p.waitForFinished(2000), p.readAllStandardError().constData());
            p.kill();
            p.waitForFinished();
        }
    }

    // The program leaves no core file, even where the shell allows them: the process holds the
    // database key and the server password.
    void tanpaCoreDump()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setProcessEnvironment(lingkungan(dir));
        p.setWorkingDirectory(dir.path());
        p.setChildProcessModifier([] {
            struct rlimit r {};
            r.rlim_cur = r.rlim_max = RLIM_INFINITY;
            ::setrlimit(RLIMIT_CORE, &r);
        });
        p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(p.waitForStarted());
        QVERIFY(!p.waitForFinished(1500));
        QFile batas(QStringLiteral("/proc/%1/limits").arg(p.processId()));
        if (batas.open(QIODevice::ReadOnly)) {
            const QByteArray isi = batas.readAll();
            const qsizetype i = isi.indexOf("Max core file size");
            QVERIFY(i >= 0);
            QVERIFY2(isi.mid(i, 60).simplified().startsWith("Max core file size 0 "), isi.mid(i, 60).constData());
        }
        ::kill(pid_t(p.processId()), SIGABRT);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QStringList inti;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            if (f.startsWith(QLatin1String("core")))
                inti << f;
        QVERIFY2(inti.isEmpty(), qPrintable(inti.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TstProgramWirapasar)
#include "tst_ProgramWirapasar.moc"
