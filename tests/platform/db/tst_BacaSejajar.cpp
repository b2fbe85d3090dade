// The sums of a long table's rows asked in parts of its row ids, side by side on connections of their
// own: the same answer as the whole read, on both engines, also where parts are empty or ids sparse;
// a reader that fails makes the answer fail.
#include "platform/db/BacaSejajar.h"

#include "support/DatabaseUji.h"
#include "support/KoneksiDepan.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>

using namespace wp::db;

namespace {

const QString kSql = QStringLiteral("SELECT Jumlah, Harga FROM Uji WHERE Tanggal >= ? AND Tanggal < ?");
const QStringList kPilih{QStringLiteral("COUNT(*)"), QStringLiteral("SUM(Jumlah + 0e0)"),
                         QStringLiteral("SUM((Jumlah + 0e0) * (Harga + 0e0))"), QStringLiteral("0")};

void isi(DatabaseUji& db)
{
    Koneksi& k = *db.koneksi();
    k.execute(db.sqlite() ? QStringLiteral("CREATE TABLE Uji (Tanggal TEXT, Jumlah TEXT, Harga TEXT)")
                          : QStringLiteral("CREATE TABLE Uji (`_rid` BIGINT AUTO_INCREMENT PRIMARY KEY, "
                                           "Tanggal DATETIME, Jumlah VARCHAR(20), Harga VARCHAR(20))"));
    // Sparse ids, rows on both sides of the parts' edges, and texts the engine reads by its own rules.
    const qint64 l = lebarBagian(1, 900000, BacaSejajar::jumlahPembaca());
    const QList<qint64> id{1, l, l + 1, 2 * l, 2 * l + 1, 3 * l - 1, 5 * l, 5 * l + 1, 9 * l, 9 * l + 1, 500001, 900000};
    const QStringList jumlah{"3", "2.5", "", "abc", "12 kg", "-4", "7", "1", "10", "0.25", "5", "9"};
    for (int i = 0; i < id.size(); ++i)
        k.execute(QStringLiteral("INSERT INTO Uji (%1, Tanggal, Jumlah, Harga) VALUES (?, ?, ?, ?)")
                      .arg(k.kolomIdBaris()),
                  {id[i], QDateTime(QDate(2024, 1, 1).addDays(i * 30), QTime(10, 0), Qt::UTC),
                   jumlah[i].isEmpty() ? QVariant() : QVariant(jumlah[i]), QString::number(1000 + i)});
}

QMutex kunciPesan;
QStringList pesanQt;
void tangkapPesan(QtMsgType, const QMessageLogContext&, const QString& pesan)
{
    const QMutexLocker l(&kunciPesan);
    pesanQt << pesan;
}

QList<double> angka(const Rows& r)
{
    QList<double> a;
    for (int c = 0; c < r.kolom().size(); ++c)
        a << (r.empty() ? 0 : r.at(0).nilai(c).toDouble());
    return a;
}

} // namespace

class TstBacaSejajar : public QObject {
    Q_OBJECT

private slots:
    // First of all: the process's first read in parts, started on a thread of its own as a report's
    // background read starts it, makes the readers' pool without a word from Qt.
    void bacaPertamaDariThreadLain()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        isi(db);
        const QtMessageHandler lama = qInstallMessageHandler(tangkapPesan);
        std::atomic<int> bagian{0};
        QThread* t = QThread::create([&db, &bagian] {
            BacaSejajar::mulai([&db] { return db.bukaLagi(); }, 2, 1, 100, 10,
                               [&bagian](Koneksi& k, int, qint64, qint64) {
                                   k.query(QStringLiteral("SELECT COUNT(*) FROM Uji"));
                                   ++bagian;
                               })
                ->tunggu();
        });
        t->start();
        QVERIFY(t->wait(30000));
        delete t;
        qInstallMessageHandler(lama);
        QCOMPARE(bagian.load(), 10);
        const QMutexLocker l(&kunciPesan);
        QVERIFY2(pesanQt.isEmpty(), qPrintable(pesanQt.join(QLatin1Char('\n'))));
    }

    void samaDenganSeluruh_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QDate>("mulai");
        QTest::addColumn<QDate>("akhir");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " every row")) << j << QDate(2023, 1, 1) << QDate(2026, 1, 1);
            QTest::newRow(qPrintable(j + " some rows")) << j << QDate(2024, 3, 1) << QDate(2024, 9, 1);
            QTest::newRow(qPrintable(j + " none")) << j << QDate(2020, 1, 1) << QDate(2020, 2, 1);
        }
    }
    void samaDenganSeluruh()
    {
        QFETCH(QString, jenis);
        QFETCH(QDate, mulai);
        QFETCH(QDate, akhir);
        DatabaseUji db(jenis);
        isi(db);
        std::atomic<int> dibuka{0};
        KoneksiDepan depan(db.koneksi());
        depan.pembuka_ = [&db, &dibuka] {
            ++dibuka;
            return db.bukaLagi();
        };
        const QVariantList p{mulai, akhir};
        const Rows seluruh = db.koneksi()->query(
            QStringLiteral("SELECT %1 FROM (%2) AS j").arg(kPilih.join(QStringLiteral(", ")), kSql), p);
        const std::unique_ptr<TanyaSamping> t = tanyaJumlah(depan, kPilih, QStringLiteral("Uji"), kSql, p);
        QVERIFY(t);
        QCOMPARE(angka(t->hasil()), angka(seluruh));
        QVERIFY(t->siap());
        // The parts were read side by side, each reader on a connection of its own.
        QCOMPARE(dibuka.load(), BacaSejajar::jumlahPembaca());
        if (QThread::idealThreadCount() > 1)
            QVERIFY(dibuka.load() > 1);
    }

    // The parts cover the ids from the first to the last once, without gaps, the last one cut at the
    // end; mundur hands them out from the last.
    void bagianMenutupi_data()
    {
        QTest::addColumn<bool>("mundur");
        QTest::newRow("forward") << false;
        QTest::newRow("from the end") << true;
    }
    void bagianMenutupi()
    {
        QFETCH(bool, mundur);
        DatabaseUji db(QStringLiteral("sqlite"));
        QMutex kunci;
        QList<QPair<qint64, qint64>> bagian;
        const auto baca = BacaSejajar::mulai(
            [&db] { return db.bukaLagi(); }, 1, 5, 100, 25,
            [&](Koneksi&, int, qint64 dari, qint64 sampai) {
                const QMutexLocker l(&kunci);
                bagian << qMakePair(dari, sampai);
            },
            mundur);
        baca->tunggu();
        QList<QPair<qint64, qint64>> harap{{4, 29}, {29, 54}, {54, 79}, {79, 100}};
        if (mundur)
            std::reverse(harap.begin(), harap.end());
        QCOMPARE(bagian, harap);
        QVERIFY(baca->selesai());
    }

    void pembacaGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void pembacaGagal()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        isi(db);
        KoneksiDepan depan(db.koneksi());
        std::atomic<int> dibuka{0};
        depan.pembuka_ = [&db, &dibuka]() -> KoneksiPtr {
            if (++dibuka == 2)
                throw DbError(JenisGalat::KoneksiPutus, 2013, QStringLiteral("Lost connection"));
            return db.bukaLagi();
        };
        if (BacaSejajar::jumlahPembaca() < 2)
            QSKIP("satu inti: tidak ada pembaca kedua");
        const std::unique_ptr<TanyaSamping> t = tanyaJumlah(
            depan, kPilih, QStringLiteral("Uji"), kSql, {QDate(2023, 1, 1), QDate(2026, 1, 1)});
        QVERIFY(t);
        QVERIFY_THROWS_EXCEPTION(DbError, t->hasil());
    }
};

QTEST_GUILESS_MAIN(TstBacaSejajar)
#include "tst_BacaSejajar.moc"
