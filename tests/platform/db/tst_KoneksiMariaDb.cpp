// The MariaDB road: refused and unreachable connections, invisible row ids, lock waits, lost sessions.
#include "platform/db/Koneksi.h"
#include "platform/db/TabelSel.h"
#include "platform/db/Telusuri.h"
#include "support/DatabaseUji.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <optional>
#include <thread>

using namespace wp::db;

namespace {

ParameterMariaDb lewatTcp(const QString& password)
{
    ParameterMariaDb p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").toUInt();
    p.user = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_USER");
    p.password = password;
    p.batasWaktuDetik = 5;
    return p;
}

// Every streamed row's cells as query() would hold them.
struct HasilAlir {
    QStringList kolom;
    QList<QVariantList> baris;
};

// tampung: the result taken whole by the client first (telusuriTampung) instead of the cursor.
HasilAlir alirkan(Koneksi& k, const QString& sql, const QVariantList& params = {}, bool tampung = false)
{
    HasilAlir h;
    int lebar = 0;
    const PenerimaKepala kepala = [&](const KepalaPtr& kp) {
        h.kolom = kp->kolom;
        lebar = int(kp->kolom.size());
    };
    const PenerimaBaris baris = [&](const SelAlir* sel) {
        QVariantList b;
        for (int c = 0; c < lebar; ++c)
            b << nilaiAlir(sel[c]);
        h.baris << b;
    };
    if (tampung)
        telusuriTampung(k, sql, params, kepala, baris);
    else
        telusuri(k, sql, params, kepala, baris);
    return h;
}

void samaSel(const QVariant& alir, const QVariant& query, const QByteArray& tempat)
{
    QVERIFY2(adalahNull(alir) == adalahNull(query), tempat.constData());
    if (adalahNull(query))
        return;
    QVERIFY2(alir.typeId() == query.typeId(),
             (tempat + ": " + alir.typeName() + " bukan " + query.typeName()).constData());
    QVERIFY2(alir == query, (tempat + ": " + alir.toString().left(40).toUtf8() + " bukan " +
                             query.toString().left(40).toUtf8())
                                .constData());
}

// A result of some thousands of rows, more than one batch of the server's cursor.
constexpr int kBarisBanyak = 2500;

void isiBanyak(Koneksi& k)
{
    k.execute(QStringLiteral("CREATE TABLE Banyak (Id BIGINT PRIMARY KEY, Nama VARCHAR(40)) ENGINE=InnoDB"));
    QVariantList nilai;
    QStringList tanda;
    for (int i = 1; i <= kBarisBanyak; ++i) {
        tanda << QStringLiteral("(?, ?)");
        nilai << i << QStringLiteral("Barang ké-%1").arg(i);
        if (tanda.size() == 250) {
            k.execute(QStringLiteral("INSERT INTO Banyak VALUES ") + tanda.join(QLatin1Char(',')), nilai);
            tanda.clear();
            nilai.clear();
        }
    }
}

// A test database holding Banyak, its connection within a transaction or not (a case's
// dalamTransaksi).
struct BanyakUji {
    explicit BanyakUji(bool dalamTransaksi) : k(*db.koneksi())
    {
        isiBanyak(k);
        if (dalamTransaksi)
            t.emplace(k);
    }
    DatabaseUji db{QStringLiteral("mariadb")};
    Koneksi& k;
    std::optional<Transaksi> t;
};

// The session that runs a statement beginning with awal in the test's database, seen from lain; -1
// while none does. A streamed read runs on a session of its own.
qint64 sesiYangMenjalankan(Koneksi& lain, const QString& awal)
{
    const Rows r =
        lain.query(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                  "AND ID <> CONNECTION_ID() AND INFO LIKE ?"),
                   {awal + QLatin1Char('%')});
    return r.empty() ? -1 : r.at(0).nilai(0).toLongLong();
}

// The sessions open on the test's database, lain's own left out.
int sesiDatabase(Koneksi& lain)
{
    return lain
        .query(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                              "AND ID <> CONNECTION_ID()"))
        .at(0)
        .nilai(0)
        .toInt();
}

qint64 idSesi(Koneksi& k)
{
    return k.query(QStringLiteral("SELECT CONNECTION_ID()")).at(0).nilai(0).toLongLong();
}

} // namespace

class TestKoneksiMariaDb : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
    }

    void lewatTcpDenganPassword()
    {
        if (qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QSKIP("WIRAPASAR_TEST_MYSQL_PORT tidak diisi");
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE Akun (NoAkun VARCHAR(20))"));
        ParameterMariaDb p = lewatTcp(qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PASSWORD"));
        p.database = db.namaDatabase();
        const KoneksiPtr k = bukaMariaDb(p);
        QCOMPARE(k->daftarTabel(), QStringList{QStringLiteral("Akun")});
    }

    void gagalTersambung_data()
    {
        QTest::addColumn<ParameterMariaDb>("parameter");
        QTest::addColumn<int>("kode");
        if (!qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QTest::newRow("password salah") << lewatTcp(QStringLiteral("bukan-rahasia-XYZ")) << 1045;
        ParameterMariaDb tutup = lewatTcp(QString());
        tutup.port = 1; // nothing listens on a privileged port here
        tutup.user = QStringLiteral("uji");
        // Connector/C reports a refused TCP port as 2002 or 2003 depending on its version.
        QTest::newRow("port tidak terjangkau") << tutup << 0;
        ParameterMariaDb socket = DatabaseUji::parameterServer();
        socket.socket += QStringLiteral(".tidak-ada");
        QTest::newRow("socket tidak ada") << socket << 0;
        ParameterMariaDb database = DatabaseUji::parameterServer();
        database.database = QStringLiteral("tidak_ada_database_ini");
        QTest::newRow("database tidak ada") << database << 1049;
    }
    void gagalTersambung()
    {
        QFETCH(ParameterMariaDb, parameter);
        QFETCH(int, kode);
        QElapsedTimer jam;
        jam.start();
        try {
            bukaMariaDb(parameter);
            QFAIL("tersambung");
        } catch (const DbError& e) {
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::KoneksiPutus));
            if (kode)
                QCOMPARE(e.kode(), kode);
            QVERIFY(!e.pesan().isEmpty());
            if (!parameter.password.isEmpty())
                QVERIFY(!e.pesan().contains(parameter.password));
        }
        QVERIFY(jam.elapsed() < 5000);
    }

    void kolomTersembunyiTidakDidaftar()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& k = *db.koneksi();
        k.execute(QStringLiteral("CREATE TABLE Kas (Id BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY, "
                                 "Faktur VARCHAR(50), Jumlah DOUBLE) ENGINE=InnoDB"));
        k.execute(QStringLiteral("INSERT INTO Kas (Faktur, Jumlah) VALUES (?, ?)"),
                  {QStringLiteral("F1"), 2.5});
        const QStringList terlihat{QStringLiteral("Faktur"), QStringLiteral("Jumlah")};
        QCOMPARE(k.daftarKolom(QStringLiteral("Kas")), terlihat);
        QCOMPARE(k.query(QStringLiteral("SELECT * FROM Kas")).kolom(), terlihat);
        // The row id is still there for an edit that must hit the exact row.
        QCOMPARE(k.query(QStringLiteral("SELECT Id FROM Kas WHERE Faktur = ?"), {QStringLiteral("F1")})
                     .at(0)
                     .nilai(0)
                     .toLongLong(),
                 1);
    }

    // A session's settings as it opens, with and without a read limit, also on a session opened again
    // for a read off the window's thread.
    void pengaturanSesi_data()
    {
        QTest::addColumn<int>("batas");
        QTest::newRow("batas waktu 6 detik") << 6;
        QTest::newRow("tanpa batas waktu") << 0;
    }

    void pengaturanSesi()
    {
        QFETCH(int, batas);
        DatabaseUji db(QStringLiteral("mariadb"));
        ParameterMariaDb p = db.parameter();
        p.batasWaktuDetik = batas;
        const KoneksiPtr k = bukaMariaDb(p);
        const KoneksiPtr lagi = k->pembukaSerupa()();
        const Rows global = db.koneksi()->query(QStringLiteral("SELECT @@GLOBAL.innodb_lock_wait_timeout"));
        const QString tunggu = batas > 0 ? QString::number(batas / 2) : global.at(0).teks(0);
        for (const KoneksiPtr& s : {k, lagi}) {
            const Rows r = s->query(QStringLiteral("SELECT @@SESSION.sql_mode, @@character_set_connection, "
                                                   "@@character_set_client, @@character_set_results, "
                                                   "@@collation_connection, @@SESSION.innodb_lock_wait_timeout, "
                                                   "@@autocommit"));
            const Baris b = r.at(0);
            QCOMPARE(b.teks(0), QStringLiteral("STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION"));
            QCOMPARE(b.teks(1), QStringLiteral("utf8mb4"));
            QCOMPARE(b.teks(2), QStringLiteral("utf8mb4"));
            QCOMPARE(b.teks(3), QStringLiteral("utf8mb4"));
            QCOMPARE(b.teks(4), QStringLiteral("utf8mb4_unicode_nopad_ci"));
            QCOMPARE(b.teks(5), tunggu);
            QCOMPARE(b.teks(6), QStringLiteral("1"));
        }
    }

    void kunciBarisDitungguLaluSibuk()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& a = *db.koneksi();
        a.execute(
            QStringLiteral("CREATE TABLE Stok (Kode VARCHAR(20) PRIMARY KEY, Jumlah DOUBLE) ENGINE=InnoDB"));
        a.execute(QStringLiteral("INSERT INTO Stok VALUES (?, ?)"), {QStringLiteral("B01"), 10.0});
        ParameterMariaDb p = db.parameter();
        p.batasWaktuDetik = 2;
        const KoneksiPtr b = bukaMariaDb(p);

        Transaksi t(a);
        QCOMPARE(a.query(QStringLiteral("SELECT Jumlah FROM Stok WHERE Kode = ?") + a.kunciBaris(),
                         {QStringLiteral("B01")})
                     .size(),
                 1);
        QElapsedTimer jam;
        jam.start();
        WP_HARUS_GAGAL(JenisGalat::Sibuk,
                       b->execute(QStringLiteral("UPDATE Stok SET Jumlah = ? WHERE Kode = ?"),
                                  {5.0, QStringLiteral("B01")}));
        QVERIFY2(jam.elapsed() >= 800, qPrintable(QString::number(jam.elapsed())));
        t.commit();
        // After the first writer's commit the second one goes through on the same connection.
        QCOMPARE(b->execute(QStringLiteral("UPDATE Stok SET Jumlah = ? WHERE Kode = ?"),
                            {5.0, QStringLiteral("B01")}),
                 1);
    }

    // The streamed read gives every cell as query() does, with bound values (a prepared statement)
    // and without them, for every kind of column the schema uses or a query makes.
    void telusuriSamaDenganQuery_data()
    {
        QTest::addColumn<QString>("definisi");
        QTest::addColumn<QString>("ekspresi"); // the cell read, over the stored column c
        QTest::addColumn<QVariant>("nilai");
        QString panjang;
        for (int i = 0; i < 3000; ++i)
            panjang += QStringLiteral("baris %1 é\n").arg(i);
        const QByteArray biner("\x00\x01\xff\x00teks", 8);
        auto baris = [](const char* nama, const char* def, const char* ekspr, const QVariant& v) {
            QTest::newRow(nama) << QString::fromLatin1(def) << QString::fromLatin1(ekspr) << v;
        };
        baris("teks bukan ASCII", "VARCHAR(250)", "c", QStringLiteral("Kopi ☕ Gayo — Ñandú 中文 😀"));
        baris("teks kosong", "VARCHAR(250)", "c", QString(QLatin1String("")));
        baris("teks panjang lewat buffer", "LONGTEXT", "c", panjang);
        baris("teks NULL", "VARCHAR(250)", "c", Null());
        baris("bulat", "BIGINT", "c", qint64(-9007199254740993));
        baris("bulat kecil", "INT", "c", 42);
        baris("bulat tak bertanda besar", "BIGINT UNSIGNED", "c", quint64(18446744073709551000ull));
        baris("bulat NULL", "BIGINT", "c", Null());
        baris("desimal", "DECIMAL(18,2)", "c", 1234.5);
        baris("desimal tanpa pecahan", "DECIMAL(18,0)", "c", 987654321);
        baris("jumlah bulat", "BIGINT", "SUM(c)", 77);
        baris("pecahan", "DOUBLE", "c", -0.125);
        baris("tanggal", "DATE", "c", QDate(2024, 2, 29));
        baris("tanggal dan jam", "DATETIME", "c", QDateTime(QDate(2024, 7, 1), QTime(13, 45, 59)));
        baris("waktu NULL", "DATETIME", "c", Null());
        baris("biner", "LONGBLOB", "c", biner);
        baris("biner panjang lewat buffer", "LONGBLOB", "c", QByteArray(5000, '\xfe'));
    }
    void telusuriSamaDenganQuery()
    {
        QFETCH(QString, definisi);
        QFETCH(QString, ekspresi);
        QFETCH(QVariant, nilai);
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& k = *db.koneksi();
        // The definitions come from this table of cases; the values are bound.
        k.execute(
            QStringLiteral("CREATE TABLE Jenis (Id BIGINT PRIMARY KEY, c %1) ENGINE=InnoDB").arg(definisi));
        k.execute(QStringLiteral("INSERT INTO Jenis VALUES (?, ?), (?, ?)"), {1, nilai, 2, nilai});
        const QString grup =
            ekspresi.startsWith(QLatin1String("SUM")) ? QStringLiteral(" GROUP BY Id") : QString();
        for (const bool dgnParameter : {true, false}) {
            const QString sql = QStringLiteral("SELECT Id, %1 AS c FROM Jenis").arg(ekspresi) +
                                (dgnParameter ? QStringLiteral(" WHERE Id >= ?") : QString()) + grup +
                                QStringLiteral(" ORDER BY Id");
            const QVariantList params = dgnParameter ? QVariantList{1} : QVariantList{};
            const Rows q = k.query(sql, params);
            for (const bool tampung : {false, true}) {
                const HasilAlir a = alirkan(k, sql, params, tampung);
                QCOMPARE(a.kolom, q.kolom());
                QCOMPARE(a.baris.size(), q.size());
                QCOMPARE(q.size(), 2);
                for (int r = 0; r < q.size(); ++r)
                    for (int c = 0; c < q.kolom().size(); ++c) {
                        samaSel(a.baris[r][c], q.at(r).nilai(c),
                                QStringLiteral("%1%2 baris %3 kolom %4")
                                    .arg(dgnParameter ? QStringLiteral("dengan parameter")
                                                      : QStringLiteral("tanpa parameter"),
                                         tampung ? QStringLiteral(", ditampung") : QString())
                                    .arg(r)
                                    .arg(c)
                                    .toUtf8());
                        if (QTest::currentTestFailed())
                            return;
                    }
            }
            // The compact held result keeps the same value.
            TabelSel t;
            telusuri(
                k, sql, params, [&](const KepalaPtr& kepala) { t.mulai(kepala); },
                [&](const SelAlir* sel) { t.tambah(sel); });
            QCOMPARE(t.baris(), 2);
            samaSel(t.nilai(1, 1), q.at(1).nilai(1), "TabelSel");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Outside a transaction a read streams on a session of its own; within one it reads a cursor of the
    // transaction's own session (its locks and snapshot).
    void dalamTransaksi_data()
    {
        QTest::addColumn<bool>("dalamTransaksi");
        QTest::newRow("sesi alir") << false;
        QTest::newRow("kursor dalam transaksi") << true;
    }

    // More rows than one batch of the cursor, in order; the connection takes other statements
    // between rows (a window's timer while a year's list is read).
    void telusuriBanyakBaris_data() { dalamTransaksi_data(); }
    void telusuriBanyakBaris()
    {
        QFETCH(bool, dalamTransaksi);
        BanyakUji uji(dalamTransaksi);
        Koneksi& k = uji.k;
        int n = 0;
        bool urut = true;
        telusuri(
            k, QStringLiteral("SELECT Id, Nama FROM Banyak WHERE Id > ? ORDER BY Id"), {0},
            [](const KepalaPtr&) {},
            [&](const SelAlir* sel) {
                ++n;
                urut = urut && sel[0].bulat == n &&
                       QString::fromUtf8(sel[1].p, sel[1].n) == QStringLiteral("Barang ké-%1").arg(n);
                if (n % 700 == 0)
                    QCOMPARE(k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id <= ?"), {n})
                                 .at(0)
                                 .nilai(0)
                                 .toInt(),
                             n);
            });
        QCOMPARE(n, kBarisBanyak);
        QVERIFY(urut);

        // Taken whole by the client first: the same rows in order, the connection free meanwhile.
        const HasilAlir h =
            alirkan(k, QStringLiteral("SELECT Id, Nama FROM Banyak WHERE Id > ? ORDER BY Id"), {0}, true);
        QCOMPARE(h.baris.size(), kBarisBanyak);
        QCOMPARE(h.baris.last(),
                 (QVariantList{qint64(kBarisBanyak), QStringLiteral("Barang ké-%1").arg(kBarisBanyak)}));
        n = 0;
        telusuriTampung(
            k, QStringLiteral("SELECT Id FROM Banyak ORDER BY Id"), {}, [](const KepalaPtr&) {},
            [&](const SelAlir* sel) {
                if (++n == 1200)
                    QCOMPARE(
                        k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id <= ?"), {sel[0].bulat})
                            .at(0)
                            .nilai(0)
                            .toInt(),
                        n);
            });
        QCOMPARE(n, kBarisBanyak);
    }

    // The streamed rows come as the server sends them: here one every 50 ms (each longer than the
    // server's network buffer, so none waits for the next), the window answering between them; a
    // cursor is filled whole first, every answer coming before its first row.
    void telusuriBarisPertamaSebelumSelesai_data() { dalamTransaksi_data(); }
    void telusuriBarisPertamaSebelumSelesai()
    {
        QFETCH(bool, dalamTransaksi);
        BanyakUji uji(dalamTransaksi);
        Koneksi& k = uji.k;
        int baris = 0, selaSetelahBaris = 0;
        telusuri(
            k,
            QStringLiteral("SELECT Id, SLEEP(?), REPEAT(Nama, 3000) FROM Banyak WHERE Id <= ? ORDER BY Id"),
            {0.05, 5}, [](const KepalaPtr&) {}, [&](const SelAlir*) { ++baris; },
            [&] {
                if (baris > 0)
                    ++selaSetelahBaris;
            });
        QCOMPARE(baris, 5);
        if (dalamTransaksi)
            QCOMPARE(selaSetelahBaris, 0);
        else
            QVERIFY2(selaSetelahBaris >= 4, QByteArray::number(selaSetelahBaris).constData());
    }

    // A query sent ahead on the connection is answered while a read streams on its own session; in a
    // transaction (and on a connection the read would share) none is sent.
    void tanyaSampingSaatMengalir()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& k = *db.koneksi();
        isiBanyak(k);
        std::unique_ptr<TanyaSamping> tanya =
            tanyaSamping(k, QStringLiteral("SELECT COUNT(*), SUM(Id) FROM Banyak WHERE Id > ?"), {0});
        QVERIFY(tanya);
        int baris = 0, barisSaatSiap = -1;
        telusuri(
            k,
            QStringLiteral("SELECT Id, SLEEP(?), REPEAT(Nama, 3000) FROM Banyak WHERE Id <= ? ORDER BY Id"),
            {0.05, 6}, [](const KepalaPtr&) {}, [&](const SelAlir*) { ++baris; },
            [&] {
                if (barisSaatSiap < 0 && tanya->siap())
                    barisSaatSiap = baris;
            });
        QVERIFY2(barisSaatSiap >= 0 && barisSaatSiap < 6, QByteArray::number(barisSaatSiap).constData());
        const Rows r = tanya->hasil();
        QCOMPARE(r.at(0).nilai(0).toInt(), kBarisBanyak);
        QCOMPARE(r.at(0).nilai(1).toLongLong(), qint64(kBarisBanyak) * (kBarisBanyak + 1) / 2);
        // The connection is in step after it.
        QCOMPARE(k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak")).at(0).nilai(0).toInt(), kBarisBanyak);

        // Dropped unanswered: the next statement still gets its own answer.
        tanya = tanyaSamping(k, QStringLiteral("SELECT SLEEP(?), COUNT(*) FROM Banyak"), {0.05});
        tanya.reset();
        QCOMPARE(
            k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id <= ?"), {7}).at(0).nilai(0).toInt(),
            7);
        // A failing one fails when sent (here: the server refuses to prepare it) or at its answer;
        // the connection goes on.
        const auto gagal = [&] {
            tanya = tanyaSamping(k, QStringLiteral("SELECT TidakAda FROM Banyak WHERE Id = ?"), {1});
            return tanya ? tanya->hasil() : Rows();
        };
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, gagal());
        tanya.reset();
        QCOMPARE(k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak")).at(0).nilai(0).toInt(), kBarisBanyak);

        Transaksi t(k);
        QVERIFY(!tanyaSamping(k, QStringLiteral("SELECT COUNT(*) FROM Banyak"), {}));
    }

    // The streaming session is the connection's: closed with it (also from within a read's wait, the
    // read then ending as a lost connection), and opened again by the next read.
    void sesiAlirDitutupBersamaKoneksi()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        const KoneksiPtr k = db.bukaLagi();
        isiBanyak(*k);
        const KoneksiPtr lain = db.bukaLagi();
        const int awal = sesiDatabase(*lain); // the fixture's own and k
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT COUNT(*) FROM Banyak")).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));
        QCOMPARE(sesiDatabase(*lain), awal + 1);

        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus,
                       telusuri(
                           *k, QStringLiteral("SELECT Id, SLEEP(?) FROM Banyak ORDER BY Id"), {0.05},
                           [](const KepalaPtr&) {}, [](const SelAlir*) {}, [&] { k->close(); }));
        QTRY_COMPARE(sesiDatabase(*lain), awal - 1);
        QVERIFY(k->sambungUlang());
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id > ?"), {0}).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));
        QCOMPARE(sesiDatabase(*lain), awal + 1);
    }

    // A server that takes no second session (here the user's limit of one) still streams the rows, by
    // a cursor of the one session.
    void telusuriTanpaSesiKedua()
    {
        if (qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PORT").isEmpty())
            QSKIP("WIRAPASAR_TEST_MYSQL_PORT tidak diisi");
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& admin = *db.koneksi();
        isiBanyak(admin);
        const QString user = QStringLiteral("s") + db.namaDatabase().right(12);
        // Account statements take no bound names: these are the test's own, made from its generated name.
        admin.execute(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'rahasia-satu' "
                                     "WITH MAX_USER_CONNECTIONS 1")
                          .arg(user));
        const auto hapus =
            qScopeGuard([&] { admin.execute(QStringLiteral("DROP USER '%1'@'127.0.0.1'").arg(user)); });
        admin.execute(
            QStringLiteral("GRANT SELECT ON `%1`.* TO '%2'@'127.0.0.1'").arg(db.namaDatabase(), user));
        ParameterMariaDb p = lewatTcp(QStringLiteral("rahasia-satu"));
        p.user = user;
        p.database = db.namaDatabase();
        const KoneksiPtr k = bukaMariaDb(p);
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id > ?"), {0}).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));
        int n = 0;
        telusuri(
            *k, QStringLiteral("SELECT Id FROM Banyak ORDER BY Id"), {}, [](const KepalaPtr&) {},
            [&](const SelAlir* sel) { n += sel[0].bulat == n + 1 ? 1 : 0; });
        QCOMPARE(n, kBarisBanyak);
    }

    // While the server works out the rows (here it sleeps before each), the read hands the window a
    // moment every 20 ms. What runs then may use the connection (where the read shares it, a cursor's,
    // the statement in flight is finished first); a moment that throws, or a query stopped by the
    // server meanwhile, ends the read with its failure and leaves the connection ready.
    void telusuriMenungguServer_data() { dalamTransaksi_data(); }
    void telusuriMenungguServer()
    {
        QFETCH(bool, dalamTransaksi);
        BanyakUji uji(dalamTransaksi);
        Koneksi& k = uji.k;
        const QString sql = QStringLiteral("SELECT Id, Nama, SLEEP(?) FROM Banyak WHERE Id <= ? ORDER BY Id");
        const auto baca = [&](const QVariantList& params, const SelaTunggu& sela) {
            QList<qint64> id;
            telusuri(
                k, sql, params, [](const KepalaPtr&) {}, [&](const SelAlir* sel) { id << sel[0].bulat; },
                sela);
            return id;
        };

        int sela = 0;
        QCOMPARE(baca({0.1, 6}, [&] { ++sela; }), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        QVERIFY2(sela >= 3, QByteArray::number(sela).constData());

        sela = 0;
        qint64 tengah = -1;
        QCOMPARE(baca({0.1, 4},
                      [&] {
                          if (++sela == 2)
                              tengah =
                                  k.query(QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id > ?"), {10})
                                      .at(0)
                                      .nilai(0)
                                      .toLongLong();
                      }),
                 (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(tengah, qint64(kBarisBanyak - 10));
        if (dalamTransaksi)
            QCOMPARE(sela, 2); // the nested read took the cursor's answer in: no wait was left
        else
            QVERIFY2(sela > 2, QByteArray::number(sela).constData()); // the stream went on answering

        WP_HARUS_GAGAL(JenisGalat::Lain, baca({0.1, 5}, [] {
                           throw DbError(JenisGalat::Lain, 0, QStringLiteral("jendela ditutup"));
                       }));
        QCOMPARE(alirkan(k, QStringLiteral("SELECT COUNT(*) FROM Banyak")).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));

        const KoneksiPtr lain = uji.db.bukaLagi();
        bool dihentikan = false;
        try {
            baca({0.2, 20}, [&] {
                if (dihentikan)
                    return;
                const qint64 id = sesiYangMenjalankan(*lain, QStringLiteral("SELECT Id, Nama, SLEEP"));
                if (id >= 0) {
                    dihentikan = true;
                    lain->execute(QStringLiteral("KILL QUERY ?"), {id});
                }
            });
            QFAIL("bacaan yang dihentikan server tidak gagal");
        } catch (const DbError& e) {
            QVERIFY2(e.jenis() != JenisGalat::KoneksiPutus, qPrintable(e.pesan()));
        }
        QVERIFY(dihentikan);
        QCOMPARE(alirkan(k, QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id > ?"), {0}).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));
    }

    // A read that fails half-way (the receiver gives up, or the session dies between batches) raises
    // its failure; the connection then goes on: at once after a receiver's failure, after the
    // reconnect every lost session needs otherwise.
    void telusuriGagalDiTengah()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        Koneksi& k = *db.koneksi();
        isiBanyak(k);
        int n = 0;
        WP_HARUS_GAGAL(JenisGalat::Lain, telusuri(
                                             k, QStringLiteral("SELECT Id, Nama FROM Banyak ORDER BY Id"), {},
                                             [](const KepalaPtr&) {},
                                             [&](const SelAlir*) {
                                                 if (++n == 1500)
                                                     throw DbError(JenisGalat::Lain, 0,
                                                                   QStringLiteral("terlalu besar"));
                                             }));
        QCOMPARE(n, 1500);
        n = 0;
        WP_HARUS_GAGAL(JenisGalat::Lain, telusuriTampung(
                                             k, QStringLiteral("SELECT Id, Nama FROM Banyak ORDER BY Id"), {},
                                             [](const KepalaPtr&) {},
                                             [&](const SelAlir*) {
                                                 if (++n == 1500)
                                                     throw DbError(JenisGalat::Lain, 0,
                                                                   QStringLiteral("terlalu besar"));
                                             }));
        QCOMPARE(n, 1500);
        {
            Transaksi t(k);
            QCOMPARE(k.execute(QStringLiteral("UPDATE Banyak SET Nama = ? WHERE Id = ?"),
                               {QStringLiteral("baru"), 1}),
                     1);
            t.commit();
        }
        QCOMPARE(alirkan(k, QStringLiteral("SELECT Nama FROM Banyak WHERE Id = ?"), {1}).baris,
                 (QList<QVariantList>{{QStringLiteral("baru")}}));
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom,
                       alirkan(k, QStringLiteral("SELECT TidakAda FROM Banyak WHERE Id = ?"), {1}));
        QCOMPARE(alirkan(k, QStringLiteral("SELECT COUNT(*) FROM Banyak")).baris,
                 (QList<QVariantList>{{qint64(kBarisBanyak)}}));

        // The session of the read lost: a cursor's between its batches (within a transaction), a
        // stream's between its rows (each made slowly, so the kill comes before the last is sent).
        for (const bool dalamTransaksi : {true, false}) {
            const KoneksiPtr lain = db.bukaLagi();
            const qint64 sendiri =
                lain->query(QStringLiteral("SELECT CONNECTION_ID()")).at(0).nilai(0).toLongLong();
            std::optional<Transaksi> t;
            if (dalamTransaksi)
                t.emplace(*lain);
            const QString sql =
                dalamTransaksi
                    ? QStringLiteral("SELECT Id FROM Banyak WHERE Id > ? ORDER BY Id")
                    : QStringLiteral("SELECT Id, SLEEP(0.002) FROM Banyak WHERE Id > ? ORDER BY Id");
            n = 0;
            WP_HARUS_GAGAL(JenisGalat::KoneksiPutus,
                           telusuri(
                               *lain, sql, {0}, [](const KepalaPtr&) {},
                               [&](const SelAlir*) {
                                   if (++n == 10)
                                       k.execute(
                                           QStringLiteral("KILL CONNECTION ?"),
                                           {dalamTransaksi ? sendiri : sesiYangMenjalankan(k, sql.left(20))});
                               }));
            QVERIFY(n < kBarisBanyak);
            t.reset();
            QVERIFY(lain->sambungUlang());
            QCOMPARE(alirkan(*lain, QStringLiteral("SELECT COUNT(*) FROM Banyak WHERE Id > ?"), {0}).baris,
                     (QList<QVariantList>{{qint64(kBarisBanyak)}}));
        }
    }

    // A session the server ended while it sat idle (killed, or past wait_timeout) is found before the
    // next statement is sent and opened again: a read, a write outside a transaction, a posting at its
    // first try and a streamed read all reach the server, and the session's settings are set anew.
    void sesiBerakhirDisambungUlang_data()
    {
        QTest::addColumn<bool>("batasWaktu");
        QTest::newRow("KILL CONNECTION") << false;
        QTest::newRow("wait_timeout") << true;
    }
    void sesiBerakhirDisambungUlang()
    {
        QFETCH(bool, batasWaktu);
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE T (Id INT PRIMARY KEY) ENGINE=InnoDB"));
        const KoneksiPtr k = db.bukaLagi();
        const auto akhiri = [&] {
            if (batasWaktu) {
                k->execute(QStringLiteral("SET SESSION wait_timeout = 1"));
                QTest::qWait(2500);
            } else {
                for (const qint64 id : sesiLain(*db.koneksi()))
                    db.koneksi()->execute(QStringLiteral("KILL CONNECTION ?"), {id});
            }
        };
        const qint64 idAwal = idSesi(*k);
        akhiri();
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).nilai(0).toInt(), 0);
        QVERIFY(idSesi(*k) != idAwal);
        QCOMPARE(k->query(QStringLiteral("SELECT @@SESSION.sql_mode")).at(0).teks(0),
                 QStringLiteral("STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION"));
        akhiri();
        QCOMPARE(k->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1}), qint64(1));
        akhiri();
        int kali = 0;
        dalamTransaksi(*k, [&] {
            ++kali;
            k->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {2});
        });
        QCOMPARE(kali, 1);
        // The streamed read's second session was idle as well.
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT Id FROM T ORDER BY Id")).baris,
                 (QList<QVariantList>{{qint64(1)}, {qint64(2)}}));
        akhiri();
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT Id FROM T WHERE Id > ? ORDER BY Id"), {0}).baris,
                 (QList<QVariantList>{{qint64(1)}, {qint64(2)}}));
        QCOMPARE(alirkan(*k, QStringLiteral("SELECT Id FROM T ORDER BY Id"), {}, true).baris.size(), 2);
    }

    // The link lost while the server works on a read: the read is sent again on a new session and
    // answers; a write outside a transaction is not repeated (its fate is unknown) and says so.
    void bacaanTerputusDiulang()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE T (Id INT PRIMARY KEY) ENGINE=InnoDB"));
        const KoneksiPtr k = db.bukaLagi();
        const KoneksiPtr admin = db.bukaLagi();
        const auto bunuhNanti = [&](qint64 id) {
            return std::thread([&admin, id] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                admin->execute(QStringLiteral("KILL CONNECTION ?"), {id});
            });
        };
        std::thread t = bunuhNanti(idSesi(*k));
        const Rows r = k->query(QStringLiteral("SELECT SLEEP(?) AS s, 7 AS n"), {1.5});
        t.join();
        QCOMPARE(r.at(0).nilai(QStringLiteral("n")).toInt(), 7);

        t = bunuhNanti(idSesi(*k));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus,
                       k->execute(QStringLiteral("INSERT INTO T SELECT ? FROM (SELECT SLEEP(?)) x"), {1, 1.5}));
        t.join();
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).nilai(0).toInt(), 0);
    }

    // A link lost inside a posting, before its COMMIT was sent: the server rolled it all back, so the
    // posting runs again on a new session and is stored once, at the operator's first save.
    void putusSebelumCommitDipostingUlang()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE T (Id INT PRIMARY KEY) ENGINE=InnoDB"));
        const KoneksiPtr k = db.bukaLagi();
        int kali = 0;
        const QString hasil = postingSekali(*k, sidikEntri({QStringLiteral("uji"), QStringLiteral("1")}), [&] {
            ++kali;
            k->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1});
            if (kali == 1)
                db.koneksi()->execute(QStringLiteral("KILL CONNECTION ?"), {idSesi(*k)});
            k->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {2});
            return QStringLiteral("ok");
        });
        QCOMPARE(hasil, QStringLiteral("ok"));
        QCOMPARE(kali, 2);
        QCOMPARE(db.koneksi()->query(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).nilai(0).toInt(), 2);
    }

    // An account with the four data rights only: a table made on the way is refused with one message
    // in the program's words that names the right and the table; reads and writes go through.
    void tanpaHakDisebut()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE T (Id INT PRIMARY KEY) ENGINE=InnoDB"));
        AkunData akun(db);
        const KoneksiPtr kasir = bukaMariaDb(akun.parameter());
        QCOMPARE(kasir->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1}), qint64(1));
        try {
            kasir->execute(QStringLiteral("CREATE TABLE U (Id INT) ENGINE=InnoDB"));
            QFAIL("CREATE diterima");
        } catch (const DbError& e) {
            QCOMPARE(e.jenis(), JenisGalat::TanpaHak);
            QVERIFY2(e.pesan().startsWith(QStringLiteral("Akun database '") + akun.nama +
                                          QStringLiteral("' tidak punya hak CREATE pada tabel ")),
                     qPrintable(e.pesan()));
            QVERIFY2(e.pesan().contains(QLatin1String("U")), qPrintable(e.pesan()));
            QVERIFY2(e.pesan().contains(QLatin1String("SELECT, INSERT, UPDATE dan DELETE")), qPrintable(e.pesan()));
        }
    }
};

QTEST_GUILESS_MAIN(TestKoneksiMariaDb)
#include "tst_KoneksiMariaDb.moc"
