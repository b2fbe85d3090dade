// Rows and Baris: lookup by name, NULL apart from "", and reading date-times from every stored form.
#include "platform/db/Koneksi.h"
#include "support/DatabaseUji.h"

#include <QTest>

using namespace wp::db;

// Rows are built by hand from column names and cell values, so these checks run without a database
// connection. Each test then reads cells back through the Baris that at() returns, by column name
// or by index, and compares the value, its null state or the kind of error raised.
class TestRows : public QObject {
    Q_OBJECT

private slots:
    // Cells that hold no readable date expect an invalid QDateTime; two invalid ones compare
    // equal, so no separate flag is needed.
    void waktu_data()
    {
        QTest::addColumn<QVariant>("nilai");
        QTest::addColumn<QDateTime>("harapan");
        const QDateTime siang(QDate(2024, 3, 1), QTime(13, 45, 10));
        const QDateTime tengahMalam(QDate(2024, 3, 1), QTime(0, 0));
        QTest::newRow("QDateTime") << QVariant(siang) << siang;
        QTest::newRow("QDate di tengah malam") << QVariant(QDate(2024, 3, 1)) << tengahMalam;
        QTest::newRow("teks tanggal dan jam") << QVariant(QStringLiteral("2024-03-01 13:45:10")) << siang;
        QTest::newRow("teks tanggal saja") << QVariant(QStringLiteral("2024-03-01")) << tengahMalam;
        // The fraction is zero, so the result must equal the plain 13:45:10.
        QTest::newRow("teks dengan pecahan detik")
            << QVariant(QStringLiteral("2024-03-01 13:45:10.000000")) << siang;
        QTest::newRow("9999-12-31") << QVariant(QStringLiteral("9999-12-31 23:59:59"))
                                    << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
        QTest::newRow("bukan tanggal") << QVariant(QStringLiteral("besok sore")) << QDateTime();
        // 2023 is not a leap year: the result must be invalid, not rolled over to 1 March.
        QTest::newRow("tanggal mustahil") << QVariant(QStringLiteral("2023-02-29 10:00:00")) << QDateTime();
        QTest::newRow("kosong") << QVariant(QString()) << QDateTime();
        QTest::newRow("NULL") << Null() << QDateTime();
    }
    void waktu()
    {
        QFETCH(QVariant, nilai);
        QFETCH(QDateTime, harapan);
        // The header is capitalised and the lookup below is not, so each data row also relies on
        // case-insensitive names.
        const Rows r({QStringLiteral("Tanggal")}, {{nilai}});
        QCOMPARE(r.at(0).waktu(QStringLiteral("tanggal")), harapan);
    }

    void kolomMenurutNama()
    {
        // A QString built from a literal is non-null, unlike QString(); the Nama checks need that
        // difference.
        const Rows r({QStringLiteral("KodeBarang"), QStringLiteral("Nama"), QStringLiteral("Catatan")},
                     {{QStringLiteral("B01"), QString(QLatin1String("")), Null()}});
        const Baris b = r.at(0);
        QCOMPARE(b.teks(QStringLiteral("kodebarang")), QStringLiteral("B01"));
        QCOMPARE(b.teks(QStringLiteral("KODEBARANG")), QStringLiteral("B01"));
        QCOMPARE(r.indexKolom(QStringLiteral("CATATAN")), 2);
        QVERIFY(!b.isNull(QStringLiteral("Nama")));
        QVERIFY(b.nilai(QStringLiteral("Nama")).isValid());
        QVERIFY(b.isNull(QStringLiteral("catatan")));
        // QString equality treats null and empty alike, so only isNull() above tells them apart.
        QCOMPARE(b.teks(QStringLiteral("Catatan")), QString());
        QVERIFY(!b.ada(QStringLiteral("Harga")));
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, b.nilai(QStringLiteral("Harga")));
        // Three columns have indexes 0 to 2, so 3 is the first one past the end.
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, b.nilai(3));
    }

    void teksWaktuDalamBentukSimpan()
    {
        const Rows r({QStringLiteral("w")}, {{QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))}});
        QCOMPARE(r.at(0).teks(QStringLiteral("w")), QStringLiteral("2024-01-02 03:04:05"));
    }
};

QTEST_GUILESS_MAIN(TestRows)
#include "tst_Rows.moc"
