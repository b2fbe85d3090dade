// Two workers on one test database.
#include "support/DuaProses.h"

#include "support/DatabaseUji.h"

#include "startup/Skema.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <cstdio>

wp::db::KoneksiPtr bukaDatabasePekerja(const QString& jenis, const QString& info)
{
    if (jenis == QLatin1String("sqlite"))
        return wp::db::bukaSqlite(info, QString());
    // Socket and login come from the environment, which the worker inherits from the test; only
    // the database name travels as an argument.
    wp::db::ParameterMariaDb p = DatabaseUji::parameterServer();
    p.database = info;
    return wp::db::bukaMariaDb(p);
}

bool tungguMulai()
{
    std::fputs("siap\n", stdout);
    // Standard output is buffered when it is a pipe. Without the flush "siap" would stay here
    // while the worker blocks on its input and the test waits for that word.
    std::fflush(stdout);
    char baris[64];
    return std::fgets(baris, sizeof baris, stdin) != nullptr;
}

// Exit codes: 0 when all turns ran, 1 on an exception, 2 for too few arguments, 3 when the input
// closed before the start line.
int jalankanPekerjaan(const QStringList& arg, int jedaMs, const LangkahPekerja& langkah,
                      const SiapkanPekerja& siapkan)
{
    if (arg.size() < 4) {
        std::fputs("argumen pekerja kurang\n", stderr);
        return 2;
    }
    const int jumlah = arg[2].toInt();
    const QString& milik = arg[3];
    try {
        const wp::db::KoneksiPtr k = bukaDatabasePekerja(arg[0], arg[1]);
        // Runs before "siap", so whatever it reads dates from before either worker's first turn.
        if (siapkan)
            siapkan(*k, milik);
        if (!tungguMulai())
            return 3;
        for (int i = 0; i < jumlah; ++i) {
            const QString baris = langkah(*k, milik, i);
            // Null and empty differ here: an empty text still prints a blank line, which selesai()
            // later drops.
            if (!baris.isNull()) {
                std::fprintf(stdout, "%s\n", qPrintable(baris));
                std::fflush(stdout);
            }
            QThread::msleep(jedaMs);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galat pekerja %s: %s\n", qPrintable(milik), e.what());
        return 1;
    }
    return 0;
}

void tambahKolomJenisDuaProses()
{
    QTest::addColumn<QString>("jenis");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("mariadb") << QStringLiteral("mariadb");
}

std::unique_ptr<DatabaseUji> databaseDuaProses(const QString& jenis)
{
    if (jenis == QLatin1String("mariadb") && !DatabaseUji::adaMariaDb()) {
        // qSkip only marks the test as skipped and does not leave this function, hence the return;
        // the caller must stop on nullptr too.
        QTest::qSkip("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi", __FILE__, __LINE__);
        return nullptr;
    }
    auto db = std::make_unique<DatabaseUji>(jenis);
    wp::buatTabelPada(*db->koneksi());
    wp::tambahKolomPada(*db->koneksi());
    return db;
}

std::array<QList<QList<QByteArray>>, 2> DuaPekerja::jalankan(const DatabaseUji& db, int jumlah,
                                                             const std::function<QString(int)>& argumen,
                                                             int batasMs)
{
    mulai(db, jumlah, argumen);
    // A failed check inside mulai() returns from mulai() alone, so the failure has to be asked for
    // before waiting on the workers.
    if (QTest::currentTestFailed())
        return {};
    return selesai(batasMs);
}

void DuaPekerja::mulai(const DatabaseUji& db, int jumlah, const std::function<QString(int)>& argumen)
{
    const QString info = db.sqlite() ? db.path() : db.namaDatabase();
    for (int w = 0; w < 2; ++w) {
        proses_[w] = std::make_unique<QProcess>();
        proses_[w]->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--pekerja"), db.jenis(), info, QString::number(jumlah), argumen(w)});
    }
    // Both connected before either starts.
    for (auto& p : proses_) {
        QVERIFY2(p->waitForStarted(10000), qPrintable(p->errorString()));
        // Output may arrive in pieces, so it waits for a full line. A worker that dies early ends
        // the loop, and the comparison below then fails.
        while (!p->canReadLine() && p->state() == QProcess::Running)
            p->waitForReadyRead(10000);
        QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
    }
    // Both lines are queued before either is waited for, which keeps the two starts close
    // together.
    for (auto& p : proses_)
        p->write("mulai\n");
    for (auto& p : proses_)
        QVERIFY(p->waitForBytesWritten(10000));
}

std::array<QList<QList<QByteArray>>, 2> DuaPekerja::selesai(int batasMs)
{
    std::array<QList<QList<QByteArray>>, 2> hasil;
    for (int w = 0; w < 2; ++w) {
        QProcess& p = *proses_[w];
        // QVERIFY expands to a bare return, which a function with a result cannot contain; the
        // lambda gives it a void body.
        [&] {
            // The limit applies to each worker in turn, so both together may take up to twice
            // batasMs.
            QVERIFY(p.waitForFinished(batasMs));
            const QByteArray galat = p.readAllStandardError();
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, galat.constData());
        }();
        if (QTest::currentTestFailed())
            return hasil;
        // "siap" was already read in mulai(), so only the turns' lines remain: "K1 15000" becomes
        // the two items K1 and 15000.
        for (const QByteArray& baris : p.readAllStandardOutput().split('\n'))
            if (!baris.trimmed().isEmpty())
                hasil[w] << baris.trimmed().split(' ');
    }
    return hasil;
}
