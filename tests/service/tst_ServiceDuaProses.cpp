// Two workstations take service orders into one database at the same time (the SQLite file and the
// MariaDB server), starting without a counter row. The test starts this program twice as a worker:
//   tst_ServiceDuaProses --pekerja <sqlite|mariadb> <file path|database name> <count> <worker number>
// Each worker connects, says "siap", waits for "mulai", posts its intakes and prints one
// "<service number> <worker> <order number>" line per intake.
#include "platform/convert/Konversi.h"
#include "service/PostingService.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/DuaProses.h"

#include <QCoreApplication>
#include <QHash>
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
        const db::KoneksiPtr k = bukaDatabasePekerja(arg[0], arg[1]);
        if (!tungguMulai())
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

        DuaPekerja pekerja;
        pekerja.mulai(db, kOrderPerPekerja, [](int w) { return QString::number(w + 1); });
        if (QTest::currentTestFailed())
            return;
        const auto keluaran = pekerja.selesai(240000);
        if (QTest::currentTestFailed())
            return;

        QHash<QString, QPair<int, int>> asal; // service number -> (worker, order number)
        for (int w = 0; w < 2; ++w) {
            for (const QList<QByteArray>& bagian : keluaran[w]) {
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

WP_MAIN_DUA_PROSES(TstServiceDuaProses, jalankanPekerja)

#include "tst_ServiceDuaProses.moc"
