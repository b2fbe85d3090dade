// The program's own command line, run as a shop owner runs it: --help and a refused option answer
// without a display, and Qt's options still start the program.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

Jalan jalankan(const QStringList& args, const QTemporaryDir& dir)
{
    QProcess p;
    p.setProcessEnvironment(lingkungan(dir));
    p.start(QStringLiteral(WP_PROGRAM_WIRAPASAR), args);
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
};

QTEST_GUILESS_MAIN(TstProgramWirapasar)
#include "tst_ProgramWirapasar.moc"
