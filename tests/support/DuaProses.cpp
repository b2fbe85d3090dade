// Two workers on one test database.
#include "support/DuaProses.h"

#include "support/DatabaseUji.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdio>

wp::db::KoneksiPtr bukaDatabasePekerja(const QString& jenis, const QString& info)
{
    if (jenis == QLatin1String("sqlite"))
        return wp::db::bukaSqlite(info, QString());
    wp::db::ParameterMariaDb p = DatabaseUji::parameterServer();
    p.database = info;
    return wp::db::bukaMariaDb(p);
}

bool tungguMulai()
{
    std::fputs("siap\n", stdout);
    std::fflush(stdout);
    char baris[64];
    return std::fgets(baris, sizeof baris, stdin) != nullptr;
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
        while (!p->canReadLine() && p->state() == QProcess::Running)
            p->waitForReadyRead(10000);
        QCOMPARE(p->readLine().trimmed(), QByteArray("siap"));
    }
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
        [&] {
            QVERIFY(p.waitForFinished(batasMs));
            const QByteArray galat = p.readAllStandardError();
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, galat.constData());
        }();
        if (QTest::currentTestFailed())
            return hasil;
        for (const QByteArray& baris : p.readAllStandardOutput().split('\n'))
            if (!baris.trimmed().isEmpty())
                hasil[w] << baris.trimmed().split(' ');
    }
    return hasil;
}
