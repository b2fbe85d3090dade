// Two workstations take service orders into one database at the same time (the SQLite file and the
// MariaDB server), starting without a counter row. The test starts this program twice as a worker:
//   tst_ServiceDuaProses --pekerja <sqlite|mariadb> <file path|database name> <count> <worker number>
// Each worker connects, says "siap", waits for "mulai", posts its intakes and prints one
// "<service number> <worker> <order number>" line per intake.
#include "platform/convert/Konversi.h"
#include "service/PostingService.h"
#include "support/DatabaseUji.h"
#include "support/DuaProses.h"

#include <QCoreApplication>
#include <QHash>
#include <QtTest>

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
    return jalankanPekerjaan(arg, 3, [](db::Koneksi& k, const QString& milik, int i) {
        const int pekerja = milik.toInt();
        DataTerimaService d;
        d.PelangganKode = QStringLiteral("P%1").arg(pekerja);
        d.PelangganNama = QStringLiteral("Pelanggan %1").arg(pekerja);
        d.Deskripsi = QStringLiteral("Order %1").arg(i);
        d.Biaya = 100000;
        d.UangMuka = uangMuka(pekerja, i);
        d.Operator = QStringLiteral("pekerja%1").arg(pekerja);
        const QString faktur = SimpanTerimaService(k, d, kHari);
        return QStringLiteral("%1 %2 %3").arg(faktur).arg(pekerja).arg(i);
    });
}

} // namespace

class TstServiceDuaProses : public QObject {
    Q_OBJECT

private slots:
    void duaPekerja_data() { tambahKolomJenisDuaProses(); }
    void duaPekerja()
    {
        QFETCH(QString, jenis);
        const std::unique_ptr<DatabaseUji> db = databaseDuaProses(jenis);
        if (!db)
            return;
        db::Koneksi& k = *db->koneksi();

        const auto keluaran = DuaPekerja().jalankan(
            *db, kOrderPerPekerja, [](int w) { return QString::number(w + 1); }, 240000);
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
