// Two workstations take service orders into one database at the same time (the SQLite file and the
// MariaDB server), starting without a counter row. The test starts this program twice as a worker:
//   tst_ServiceDuaProses --pekerja <sqlite|mariadb> <file path|database name> <count> <worker number>
// Each worker connects, says "siap", waits for "mulai", posts its intakes and prints one
// "<service number> <worker> <order number>" line per intake.
#include "platform/convert/Konversi.h"
#include "service/PostingService.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace wp;

namespace {

constexpr int kOrderPerPekerja = 30;
const QDate kHari(2024, 3, 5);

// The down payment of order i of a worker, unique over both workers.
double uangMuka(int pekerja, int i)
{
    return 1000 * pekerja + i + 1;
}

int jalankanPekerja(const QStringList& arg)
{
    if (arg.size() < 4) {
        std::fputs("argumen pekerja kurang\n", stderr);
        return 2;
    }
    const int jumlah = arg[2].toInt();
    const int pekerja = arg[3].toInt();
    try {
        db::KoneksiPtr k;
        if (arg[0] == QLatin1String("sqlite")) {
            k = db::bukaSqlite(arg[1], QString());
        } else {
            db::ParameterMariaDb p = DatabaseUji::parameterServer();
            p.database = arg[1];
            k = db::bukaMariaDb(p);
        }
        std::fputs("siap\n", stdout);
        std::fflush(stdout);
        char baris[64];
        if (!std::fgets(baris, sizeof baris, stdin))
            return 3;
        for (int i = 0; i < jumlah; ++i) {
            DataTerimaService d;
            d.PelangganKode = QStringLiteral("P%1").arg(pekerja);
            d.PelangganNama = QStringLiteral("Pelanggan %1").arg(pekerja);
            d.Deskripsi = QStringLiteral("Order %1").arg(i);
            d.Biaya = 100000;
            d.UangMuka = uangMuka(pekerja, i);
            d.Operator = QStringLiteral("pekerja%1").arg(pekerja);
            const QString faktur = SimpanTerimaService(*k, d, kHari);
            std::fprintf(stdout, "%s %d %d\n", qPrintable(faktur), pekerja, i);
            std::fflush(stdout);
            QThread::msleep(3); // the moment the operator takes for the next customer
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galat pekerja %d: %s\n", pekerja, e.what());
        return 1;
    }
    return 0;
}

} // namespace

class TstServiceDuaProses : public QObject {
    Q_OBJECT

private slots:
    void duaPekerja_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("mariadb") << QStringLiteral("mariadb");
    }
    void duaPekerja()
    {
        QFETCH(QString, jenis);
        if (jenis == QLatin1String("mariadb") && !DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        DatabaseUji db(jenis);
        db::Koneksi& k = *db.koneksi();
        buatTabelPada(k);
        tambahKolomPada(k);

        const QString info = db.sqlite() ? db.path() : db.namaDatabase();
        std::unique_ptr<QProcess> proses[2];
        for (int w = 0; w < 2; ++w) {
            proses[w] = std::make_unique<QProcess>();
            proses[w]->start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--pekerja"), jenis, info, QString::number(kOrderPerPekerja),
                              QString::number(w + 1)});
        }
        for (int w = 0; w < 2; ++w) {
            QVERIFY2(proses[w]->waitForStarted(10000), qPrintable(proses[w]->errorString()));
            while (!proses[w]->canReadLine() && proses[w]->state() == QProcess::Running)
                proses[w]->waitForReadyRead(10000);
            QCOMPARE(proses[w]->readLine().trimmed(), QByteArray("siap"));
        }
        for (int w = 0; w < 2; ++w)
            proses[w]->write("mulai\n");
        for (int w = 0; w < 2; ++w)
            QVERIFY(proses[w]->waitForBytesWritten(10000));

        QHash<QString, QPair<int, int>> asal; // service number -> (worker, order number)
        for (int w = 0; w < 2; ++w) {
            QVERIFY(proses[w]->waitForFinished(240000));
            const QByteArray galat = proses[w]->readAllStandardError();
            QVERIFY2(proses[w]->exitStatus() == QProcess::NormalExit && proses[w]->exitCode() == 0,
                     galat.constData());
            for (const QByteArray& baris : proses[w]->readAllStandardOutput().split('\n')) {
                const QList<QByteArray> bagian = baris.trimmed().split(' ');
                if (bagian.size() != 3)
                    continue;
                const QString faktur = QString::fromLatin1(bagian[0]);
                QVERIFY2(!asal.contains(faktur), qPrintable(QStringLiteral("nomor ganda ") + faktur));
                asal.insert(faktur, {bagian[1].toInt(), bagian[2].toInt()});
            }
        }
        const int total = 2 * kOrderPerPekerja;
        QCOMPARE(asal.size(), total);

        // Every number once, 1 to 2N without a gap, one counter row at the last.
        QStringList nomor = asal.keys();
        nomor.sort();
        for (int n = 1; n <= total; ++n)
            QCOMPARE(nomor[n - 1], QStringLiteral("SVS%1").arg(n, 7, 10, QLatin1Char('0')));
        const db::Rows hitung = k.query(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = ?"),
                                        {QStringLiteral("KodeService")});
        QCOMPARE(hitung.size(), 1);
        QCOMPARE(hitung[0].teks(QStringLiteral("Nilai")), nomor.last());

        // Each order with its own down payment, and exactly one cash row carrying it.
        QHash<QString, QString> kas;
        for (const db::Baris b : k.query(QStringLiteral("SELECT Faktur, Pemasukan FROM Kas"))) {
            QVERIFY2(!kas.contains(b.teks(QStringLiteral("Faktur"))),
                     qPrintable(b.teks(QStringLiteral("Faktur"))));
            kas.insert(b.teks(QStringLiteral("Faktur")), b.teks(QStringLiteral("Pemasukan")));
        }
        QCOMPARE(kas.size(), total);
        const db::Rows order = k.query(QStringLiteral("SELECT Faktur, UangMuka, Operator FROM Service"));
        QCOMPARE(order.size(), total);
        for (const db::Baris b : order) {
            const QString faktur = b.teks(QStringLiteral("Faktur"));
            const auto [pekerja, i] = asal.value(faktur);
            const QString jumlah = convert::teksAngka(uangMuka(pekerja, i));
            QCOMPARE(b.teks(QStringLiteral("UangMuka")), jumlah);
            QCOMPARE(b.teks(QStringLiteral("Operator")), QStringLiteral("pekerja%1").arg(pekerja));
            QCOMPARE(kas.value(faktur + QStringLiteral("-UM")), jumlah);
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    const int i = arg.indexOf(QStringLiteral("--pekerja"));
    if (i >= 0)
        return jalankanPekerja(arg.mid(i + 1));
    TstServiceDuaProses uji;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&uji, argc, argv);
}

#include "tst_ServiceDuaProses.moc"
