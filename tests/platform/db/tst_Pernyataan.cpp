// The prepared statements each connection keeps: right rows after the schema changes (on this
// connection or another) and after a statement failed, on both engines.
#include "platform/db/Koneksi.h"
#include "support/DatabaseUji.h"

#include <QTest>

using namespace wp::db;

namespace {

QString ddl(const Koneksi& k, const char* sqlite, const char* mariadb)
{
    return QString::fromUtf8(k.dialek() == Dialek::Sqlite ? sqlite : mariadb);
}

void buatTabel(Koneksi& k)
{
    k.execute(ddl(k, "CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT COLLATE NOCASE CHECK(length(a)<=5))",
                  "CREATE TABLE t (id BIGINT PRIMARY KEY, a VARCHAR(5)) ENGINE=InnoDB"));
}

QStringList baris(const Rows& r)
{
    QStringList hasil;
    for (const Baris b : r) {
        QStringList sel;
        for (int i = 0; i < r.kolom().size(); ++i)
            sel << r.kolom().at(i) + QLatin1Char('=') + b.teks(i);
        hasil << sel.join(QLatin1Char(' '));
    }
    return hasil;
}

const QString kPilih = QStringLiteral("SELECT * FROM t WHERE id = ?");
const QString kSisip = QStringLiteral("INSERT INTO t (id, a) VALUES (?, ?)");

} // namespace

class TestPernyataan : public QObject {
    Q_OBJECT

private slots:
    void setelahSkemaBerubah_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("koneksiLain");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: koneksi sendiri", qPrintable(j)) << j << false;
            QTest::addRow("%s: koneksi lain", qPrintable(j)) << j << true;
        }
    }
    void setelahSkemaBerubah()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, koneksiLain);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        const KoneksiPtr lain = koneksiLain ? db.bukaLagi() : db.koneksi();
        buatTabel(k);
        k.execute(kSisip, {1, QStringLiteral("x")});
        QCOMPARE(baris(k.query(kPilih, {1})), QStringList{"id=1 a=x"});

        // A column added: the kept "SELECT *" has it, with its value.
        lain->execute(ddl(k, "ALTER TABLE t ADD COLUMN b TEXT", "ALTER TABLE t ADD COLUMN b VARCHAR(5)"));
        lain->execute(QStringLiteral("UPDATE t SET b = ? WHERE id = ?"), {QStringLiteral("y"), 1});
        QCOMPARE(baris(k.query(kPilih, {1})), QStringList{"id=1 a=x b=y"});

        // The table made anew with its columns in another order and other rows.
        lain->execute(QStringLiteral("DROP TABLE t"));
        lain->execute(ddl(k, "CREATE TABLE t (a TEXT, id INTEGER PRIMARY KEY)",
                          "CREATE TABLE t (a VARCHAR(5), id BIGINT PRIMARY KEY) ENGINE=InnoDB"));
        lain->execute(kSisip, {2, QStringLiteral("z")});
        QCOMPARE(baris(k.query(kPilih, {1})), QStringList{});
        QCOMPARE(baris(k.query(kPilih, {2})), QStringList{"a=z id=2"});
        QCOMPARE(k.execute(kSisip, {3, QStringLiteral("w")}), 1);
        QCOMPARE(baris(k.query(kPilih, {3})), QStringList{"a=w id=3"});

        // The same column names with another type: a date column reads as a date-time again.
        lain->execute(QStringLiteral("DROP TABLE t"));
        lain->execute(ddl(k, "CREATE TABLE t (a DATETIME, id INTEGER PRIMARY KEY)",
                          "CREATE TABLE t (a DATETIME, id BIGINT PRIMARY KEY) ENGINE=InnoDB"));
        lain->execute(kSisip, {4, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8))});
        const Rows waktu = k.query(kPilih, {4});
        QCOMPARE(baris(waktu), QStringList{"a=2024-03-05 06:07:08 id=4"});
        QCOMPARE(waktu.at(0).nilai(0).typeId(), static_cast<int>(QMetaType::QDateTime));

        // A table gone is reported as such by the kept statement, not answered from before.
        lain->execute(QStringLiteral("DROP TABLE t"));
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, k.query(kPilih, {2}));
    }

    void setelahGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void setelahGagal()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabel(k);
        QCOMPARE(k.execute(kSisip, {1, QStringLiteral("x")}), 1);

        // Each failure of the kept insert leaves it usable, with none of the failed values bound.
        WP_HARUS_GAGAL(JenisGalat::KunciGanda, k.execute(kSisip, {1, QStringLiteral("y")}));
        WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, k.execute(kSisip, {2, QStringLiteral("panjang")}));
        WP_HARUS_GAGAL(JenisGalat::Lain, k.execute(kSisip, {2}));
        QCOMPARE(k.execute(kSisip, {2, QStringLiteral("z")}), 1);
        QCOMPARE(k.execute(kSisip, {3, Null()}), 1);

        // A failure inside a transaction: rolled back, and the kept statements still right after it.
        try {
            Transaksi tr(k);
            k.execute(kSisip, {4, QStringLiteral("v")});
            QCOMPARE(baris(k.query(kPilih, {4})), QStringList{"id=4 a=v"});
            k.execute(kSisip, {1, QStringLiteral("u")});
            tr.commit();
            QFAIL("kunci ganda tidak ditolak");
        } catch (const DbError& e) {
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::KunciGanda));
        }
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(baris(k.query(QStringLiteral("SELECT * FROM t WHERE id >= ? ORDER BY id"), {0})),
                 (QStringList{"id=1 a=x", "id=2 a=z", "id=3 a="}));
        QCOMPARE(baris(k.query(kPilih, {4})), QStringList{});
        QCOMPARE(baris(k.query(kPilih, {3})), QStringList{"id=3 a="});
        QVERIFY(k.query(kPilih, {3}).at(0).isNull(QStringLiteral("a")));
    }

    // More statement texts than the cache keeps: the oldest are dropped and prepared again.
    void lebihDariBatas_data() { DatabaseUji::tambahKolomJenis(); }
    void lebihDariBatas()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabel(k);
        for (int i = 1; i <= 300; ++i)
            k.execute(QStringLiteral("INSERT INTO t (id, a) VALUES (?, ?) -- %1").arg(i),
                      {i, QString::number(i)});
        for (int i = 300; i >= 1; i -= 7)
            QCOMPARE(k.query(QStringLiteral("SELECT a FROM t WHERE id = ? -- %1").arg(i), {i})
                         .at(0)
                         .teks(QStringLiteral("a")),
                     QString::number(i));
    }
};

QTEST_GUILESS_MAIN(TestPernyataan)
#include "tst_Pernyataan.moc"
