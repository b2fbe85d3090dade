// The streamed read off the window's thread, on both engines: it returns before its rows are read,
// they come on a connection of its own exactly as the whole read holds them (order, NULLs, numbers,
// dates), a failure ends it with the engine's kind, a stand-in connection is read whole at once, and
// a read that is let go stops instead of reading on.
#include "platform/db/BacaLatar.h"
#include "platform/db/BacaanJendela.h"

#include "platform/db/mariadb/KoneksiMariaDb.h"
#include "support/DatabaseUji.h"
#include "support/KoneksiDepan.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

using namespace wp::db;

namespace {

void isiTabel(Koneksi& k, int n)
{
    k.execute(
        QStringLiteral("CREATE TABLE Uji (Id INTEGER, Kode VARCHAR(20), Harga DOUBLE, Tanggal DATETIME)"));
    Transaksi tr(k);
    // Stored out of the code's order, so an order of its own would show.
    for (int i = 0; i < n; ++i) {
        const int j = (i * 7919) % n;
        sisipBaris(k, QStringLiteral("Uji"), {"Id", "Kode", "Harga", "Tanggal"},
                   {j, j % 5 == 0 ? QVariant() : QVariant(QStringLiteral("K%1").arg(j)), j * 1.5,
                    QDateTime(QDate(2024, 1, 1).addDays(j % 300), QTime(j % 24, 0), Qt::UTC)});
    }
    tr.commit();
}

void samaDenganQuery(Koneksi& k, const BacaLatar& b, const QString& sql)
{
    const Rows semua = k.query(sql);
    QCOMPARE(b.jumlah(), semua.size());
    for (int r = 0; r < semua.size(); ++r) {
        const Rows satu = b.baris(r);
        QCOMPARE(satu.kolom(), semua.kolom());
        for (int c = 0; c < semua.kolom().size(); ++c)
            QCOMPARE(satu.at(0).nilai(c), semua.at(r).nilai(c));
    }
}

// What a read on the reading thread finds of its session on the server.
struct SesiBaca {
    qint64 id = -1;
    QString database, user;
    int baris = -1;
    bool operator==(const SesiBaca&) const = default;
};

SesiBaca bacaSesi(Koneksi& k)
{
    auto hasil = std::make_shared<SesiBaca>();
    const auto kerja = KerjaLatar::mulai(k, [hasil](Koneksi& sendiri, const KerjaLatar::Kendali&) {
        const Rows r = sendiri.query(QStringLiteral("SELECT CONNECTION_ID() AS id, DATABASE() AS d, "
                                                    "CURRENT_USER() AS u, (SELECT COUNT(*) FROM Uji) AS n"));
        const Baris b = r.at(0);
        *hasil = {b.nilai(0).toLongLong(), b.teks(1), b.teks(2).section(QLatin1Char('@'), 0, 0), b.nilai(3).toInt()};
    });
    kerja->tunggu();
    if (kerja->galat())
        qWarning("%s", qPrintable(kerja->galat()->pesan()));
    return *hasil;
}

// The session a read on the reading thread runs on.
qint64 idSesiBaca(Koneksi& k)
{
    auto id = std::make_shared<qint64>(-1);
    KerjaLatar::mulai(k, [id](Koneksi& sendiri, const KerjaLatar::Kendali&) {
        *id = sendiri.query(QStringLiteral("SELECT CONNECTION_ID()")).at(0).nilai(0).toLongLong();
    })->tunggu();
    return *id;
}

bool sesiAda(Koneksi& admin, qint64 id)
{
    return !admin.query(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE ID = ?"), {id}).empty();
}

} // namespace

class TstBacaLatar : public QObject {
    Q_OBJECT

private slots:
    // The file encrypted as well: its connection of its own opens with the same key.
    void samaDenganBacaanUtuh_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kunci");
        for (const QString& j : DatabaseUji::jenisTersedia())
            QTest::newRow(j.toUtf8().constData()) << j << QString();
        QTest::newRow("sqlite bersandi") << QStringLiteral("sqlite") << QStringLiteral("rahasia toko");
    }
    void samaDenganBacaanUtuh()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kunci);
        DatabaseUji db(jenis, kunci);
        isiTabel(*db.koneksi(), 1200);
        const QString sql = QStringLiteral("SELECT * FROM Uji WHERE Id >= ?");
        const std::shared_ptr<BacaLatar> b = BacaLatar::mulai(*db.koneksi(), sql, {100});
        b->tunggu();
        QVERIFY(b->selesai());
        QVERIFY(!b->galat());
        samaDenganQuery(*db.koneksi(), *b, QStringLiteral("SELECT * FROM Uji WHERE Id >= 100"));
    }

    void gagalDenganJenisnya_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalDenganJenisnya()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        const std::shared_ptr<BacaLatar> b =
            BacaLatar::mulai(*db.koneksi(), QStringLiteral("SELECT * FROM TidakAda"), {});
        b->tunggu();
        QVERIFY(b->selesai());
        QVERIFY(b->galat());
        QCOMPARE(int(b->galat()->jenis()), int(JenisGalat::TidakAdaTabelKolom));
        QCOMPARE(b->jumlah(), 0);
    }

    // A connection that cannot be opened again is read on itself, whole, before mulai returns.
    void tanpaPembukaDibacaLangsung_data() { DatabaseUji::tambahKolomJenis(); }
    void tanpaPembukaDibacaLangsung()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        isiTabel(*db.koneksi(), 50);
        KoneksiDepan depan(db.koneksi());
        QVERIFY(!depan.pembukaSerupa());
        QVERIFY(db.koneksi()->pembukaSerupa());
        const std::shared_ptr<BacaLatar> b = BacaLatar::mulai(depan, QStringLiteral("SELECT * FROM Uji"), {});
        QVERIFY(b->selesai());
        samaDenganQuery(*db.koneksi(), *b, QStringLiteral("SELECT * FROM Uji"));
    }

    // Let go while it reads, the read stops at its next row (or its next wait for the server) and
    // makes way: the read started next ends long before the first would have.
    void dilepasBerhenti_data() { DatabaseUji::tambahKolomJenis(); }
    void dilepasBerhenti()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        // The file counts to a billion (a row kept every 100,000: a minute or more in all; the file
        // lets a read go at its next row, the engine giving no moment between rows); the server waits
        // 30 s before its row.
        const QString sql = db.sqlite()
                                ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                                 "FROM n WHERE i < 1000000000) "
                                                 "SELECT i FROM n WHERE i % 100000 = 0")
                                : QStringLiteral("SELECT SLEEP(30) AS i");
        const qint64 sesi = db.sqlite() ? -1 : idSesiBaca(*db.koneksi());
        std::shared_ptr<BacaLatar> b = BacaLatar::mulai(*db.koneksi(), sql, {});
        if (db.sqlite())
            QTRY_VERIFY_WITH_TIMEOUT(b->jumlah() > 0, 20000);
        else
            QTest::qWait(200);
        QVERIFY(!b->selesai());
        QElapsedTimer jam;
        jam.start();
        b.reset();
        const std::shared_ptr<BacaLatar> berikut =
            BacaLatar::mulai(*db.koneksi(), QStringLiteral("SELECT 1 AS i"), {});
        berikut->tunggu();
        // The dropped read ends within half a second; the bound leaves room for a loaded machine, and
        // is far below the server's read limit of 10 s.
        QVERIFY2(jam.elapsed() < 2000, qPrintable(QString::number(jam.elapsed())));
        QCOMPARE(berikut->jumlah(), 1);
        QVERIFY(!berikut->galat());
        // The stop left the reading connection's own session as it was: it is kept, and read on.
        if (!db.sqlite())
            QCOMPARE(idSesiBaca(*db.koneksi()), sesi);
        // It was stopped on the server, not only let go here.
        if (!db.sqlite())
            QCOMPARE(db.koneksi()
                         ->query(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST "
                                                "WHERE DB = DATABASE() AND INFO LIKE ? AND ID <> CONNECTION_ID()"),
                                 {QStringLiteral("%SLEEP(30)%")})
                         .at(0)
                         .nilai(0)
                         .toInt(),
                     0);
    }

    // A job let go while a statement before its row read waits on the server (a table another
    // workstation locked) stops that statement on the server at once, and sends nothing more: no
    // statement of it is sent again on a new session, none after it is sent at all.
    void dilepasSaatPernyataanMenunggu_data() { DatabaseUji::tambahKolomJenis(); }
    void dilepasSaatPernyataanMenunggu()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        if (db.sqlite())
            QSKIP("a file's reader waits for no lock: the file road's drop is dilepasBerhenti's");
        isiTabel(*db.koneksi(), 20);
        const KoneksiPtr pengunci = db.koneksi()->pembukaSerupa()();
        pengunci->execute(QStringLiteral("LOCK TABLES Uji WRITE"));
        std::atomic<bool> keduaDikirim{false};
        // This database's sessions only: tests beside this one on the server read tables of that name.
        const auto hitungMenunggu = [&] {
            return db.koneksi()
                ->query(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST "
                                       "WHERE DB = DATABASE() AND INFO LIKE ? AND ID <> CONNECTION_ID()"),
                        {QStringLiteral("%FROM Uji%")})
                .at(0)
                .nilai(0)
                .toInt();
        };
        std::shared_ptr<KerjaLatar> kerja =
            KerjaLatar::mulai(*db.koneksi(), [&keduaDikirim](Koneksi& k, const KerjaLatar::Kendali& kendali) {
                // The statements a list runs before its rows: without and with parameters.
                k.query(QStringLiteral("SELECT MIN(Tanggal) AS a, MAX(Tanggal) AS b FROM Uji"));
                kendali.periksa();
                keduaDikirim = true;
                k.query(QStringLiteral("SELECT SUM(Harga) AS n FROM Uji WHERE Id >= ?"), {0});
            });
        QTRY_COMPARE_WITH_TIMEOUT(hitungMenunggu(), 1, 5000);
        QTest::qWait(200);
        QVERIFY(!kerja->selesai());
        QElapsedTimer jam;
        jam.start();
        kerja.reset();
        const std::shared_ptr<BacaLatar> berikut =
            BacaLatar::mulai(*db.koneksi(), QStringLiteral("SELECT 1 AS i"), {});
        berikut->tunggu();
        // Within half a second of the drop; the bound leaves room for a loaded machine, and is far
        // below the server's read limit of 10 s that the statement would otherwise wait out.
        QVERIFY2(jam.elapsed() < 2000, qPrintable(QString::number(jam.elapsed())));
        QVERIFY(!berikut->galat());
        // The server takes the killed statement off its list a moment after it answered the kill: its
        // end is awaited within the same bound from the drop.
        QTRY_COMPARE_WITH_TIMEOUT(hitungMenunggu(), 0, std::max<int>(0, 2000 - int(jam.elapsed())));
        QTest::qWait(300);
        QCOMPARE(hitungMenunggu(), 0);
        QVERIFY(!keduaDikirim);
        pengunci->execute(QStringLiteral("UNLOCK TABLES"));
    }

    // The file's reading connection stays open between reads, and only while its file is the shop's:
    // after a restore, a new key or a database opened anew, a read on the shop's connection and one
    // through an opener taken before the change read the file now under the name (the old key opens
    // it no more), never the file it replaced. Between reads the kept connection holds no read (the
    // checkpoint copies every page), and it closes with the connection it came from.
    void bacaanTersimpanMengikutiFile_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("restore") << QStringLiteral("pulih");
        QTest::newRow("password baru") << QStringLiteral("kunci");
        QTest::newRow("database dibuka lagi") << QStringLiteral("buka");
    }
    void bacaanTersimpanMengikutiFile()
    {
        QFETCH(QString, cara);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("toko.db"));
        const QString lain = folder.filePath(QStringLiteral("lain.db"));
        const QString kunci = QStringLiteral("rahasia toko"), kunciBaru = QStringLiteral("rahasia baru");
        for (const auto& [p, isi] : {std::pair{path, QStringLiteral("lama")}, std::pair{lain, QStringLiteral("baru")}}) {
            const KoneksiPtr k = buatSqlite(p, kunci);
            k->execute(QStringLiteral("CREATE TABLE Uji (Nama VARCHAR(20))"));
            k->execute(QStringLiteral("INSERT INTO Uji (Nama) VALUES (?)"), {isi});
            k->close();
        }
        const QString sql = QStringLiteral("SELECT group_concat(Nama, ',') AS n FROM (SELECT Nama FROM Uji ORDER BY Nama)");
        // A read on the reading thread, as a window's list reads: its rows, or its failure.
        const auto baca = [&sql](Koneksi& k) {
            auto hasil = std::make_shared<QString>();
            const auto kerja = KerjaLatar::mulai(k, [hasil, sql](Koneksi& sendiri, const KerjaLatar::Kendali&) {
                *hasil = sendiri.query(sql).at(0).teks(QStringLiteral("n"));
            });
            kerja->tunggu();
            return kerja->galat() ? QStringLiteral("gagal") : *hasil;
        };
        const auto bacaLewat = [&sql](const std::function<KoneksiPtr()>& buka) {
            try {
                return buka()->query(sql).at(0).teks(QStringLiteral("n"));
            } catch (const DbError&) {
                return QStringLiteral("gagal");
            }
        };

        KoneksiPtr k = bukaSqlite(path, kunci);
        QCOMPARE(jumlahBacaanTersimpan(), 0);
        QCOMPARE(baca(*k), QStringLiteral("lama"));
        QCOMPARE(jumlahBacaanTersimpan(), 1);
        // A write, then a checkpoint that no read open on the kept connection holds back.
        k->execute(QStringLiteral("INSERT INTO Uji (Nama) VALUES (?)"), {QStringLiteral("lama2")});
        const Rows titik = k->query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        QCOMPARE(titik.at(0).nilai(0).toInt(), 0);
        QVERIFY(titik.at(0).nilai(1).toInt() > 0);
        QCOMPARE(titik.at(0).nilai(2).toInt(), titik.at(0).nilai(1).toInt());
        QCOMPARE(baca(*k), QStringLiteral("lama,lama2"));
        QCOMPARE(jumlahBacaanTersimpan(), 1);
        const std::function<KoneksiPtr()> pembukaLama = k->pembukaSerupa();

        QString harus;
        if (cara == QLatin1String("pulih")) {
            const QString p = siapkanPulihSqlite(*k, lain, {}, {});
            k->close();
            QCOMPARE(jumlahBacaanTersimpan(), 0);
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
            tukarPulihSqlite(p);
            k = bukaSqlite(path, kunci);
            selesaiPulihSqlite(p);
            harus = QStringLiteral("baru");
        } else if (cara == QLatin1String("kunci")) {
            k->close();
            QCOMPARE(jumlahBacaanTersimpan(), 0);
            gantiKunciSqlite(path, kunci, kunciBaru);
            k = bukaSqlite(path, kunciBaru);
            k->execute(QStringLiteral("INSERT INTO Uji (Nama) VALUES (?)"), {QStringLiteral("sesudah")});
            harus = QStringLiteral("lama,lama2,sesudah");
        } else {
            // Another database taken while the old connection stays open: its readers go at once.
            const KoneksiPtr lama = k;
            k = bukaSqlite(lain, kunci);
            QCOMPARE(jumlahBacaanTersimpan(), 0);
            QCOMPARE(baca(*k), QStringLiteral("baru"));
            QCOMPARE(bacaLewat(pembukaLama), QStringLiteral("lama,lama2"));
            lama->close();
            QCOMPARE(jumlahBacaanTersimpan(), 0);
            return;
        }
        QCOMPARE(baca(*k), harus);
        QCOMPARE(jumlahBacaanTersimpan(), 1);
        // The opener from before: the new file, or (with the old key) nothing at all.
        QCOMPARE(bacaLewat(pembukaLama), cara == QLatin1String("kunci") ? QStringLiteral("gagal") : harus);
        k->close();
        QCOMPARE(jumlahBacaanTersimpan(), 0);
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    // The server's reading sessions are kept between reads as the file's connections are: a read takes
    // back the session of the same parameters that the last one left, never one of another database
    // or another account, nor one from before a database was opened anew (a login, BukaKoneksi), and
    // none is left once the connection they came from closed. A kept session the server ended
    // meanwhile (KILL) is found as it is taken: the read, a streamed one as well, answers on a new one.
    void sesiTersimpanDiServer()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("server MariaDB uji tidak tersedia");
        DatabaseUji a(QStringLiteral("mariadb"));
        isiTabel(*a.koneksi(), 300);
        DatabaseUji b(QStringLiteral("mariadb"));
        isiTabel(*b.koneksi(), 40);
        const AkunData akun(a);
        // Opened last: this opening begins the round every read below reads in.
        const KoneksiPtr kasir = bukaMariaDb(akun.parameter());
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 0);
        Koneksi& admin = *a.koneksi();

        const SesiBaca a1 = bacaSesi(admin);
        QCOMPARE(a1.database, a.namaDatabase());
        QCOMPARE(a1.baris, 300);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 1);
        const SesiBaca b1 = bacaSesi(*b.koneksi());
        QCOMPARE(b1.database, b.namaDatabase());
        QCOMPARE(b1.baris, 40);
        const SesiBaca k1 = bacaSesi(*kasir);
        QCOMPARE(k1.user, akun.nama);
        QCOMPARE(k1.database, a.namaDatabase());
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 3);
        QVERIFY(a1.id != b1.id && a1.id != k1.id && b1.id != k1.id);
        // Each takes back its own.
        QCOMPARE(bacaSesi(*kasir), k1);
        QCOMPARE(bacaSesi(*b.koneksi()), b1);
        QCOMPARE(bacaSesi(admin), a1);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 3);

        // A streamed read (its rows on the kept connection's second session), then every session on
        // the database but admin's killed: the next reads answer on new sessions, rows and all.
        const QString sql = QStringLiteral("SELECT * FROM Uji WHERE Id >= ?");
        const auto alir = [&] {
            const std::shared_ptr<BacaLatar> r = BacaLatar::mulai(admin, sql, {100});
            r->tunggu();
            QVERIFY(!r->galat());
            samaDenganQuery(admin, *r, QStringLiteral("SELECT * FROM Uji WHERE Id >= 100"));
        };
        alir();
        QVERIFY(sesiLain(admin).size() >= 3); // the kept reading connections of a: admin's, its stream, kasir's
        for (const qint64 id : sesiLain(admin))
            admin.execute(QStringLiteral("KILL CONNECTION ?"), {id});
        QTRY_VERIFY(sesiLain(admin).isEmpty());
        alir();
        const SesiBaca a2 = bacaSesi(admin);
        QVERIFY(a2.id != a1.id);
        QCOMPARE(a2.baris, 300);
        const SesiBaca k2 = bacaSesi(*kasir);
        QVERIFY(k2.id != k1.id);
        QCOMPARE(k2.user, akun.nama);
        QCOMPARE(bacaSesi(*b.koneksi()), b1); // another database's session was not touched

        // A database opened anew, with the very same parameters: none of the sessions from before.
        const KoneksiPtr lagi = bukaMariaDb(a.parameter());
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 0);
        QTRY_VERIFY(!sesiAda(admin, a2.id) && !sesiAda(admin, k2.id) && !sesiAda(admin, b1.id));
        const SesiBaca a3 = bacaSesi(*lagi);
        QVERIFY(a3.id != a2.id);
        QCOMPARE(a3.database, a.namaDatabase());
        // An opener taken before it reads on a session of this round.
        const SesiBaca a4 = bacaSesi(admin);
        QCOMPARE(a4, a3);

        // The connection they came from closed: nothing kept, no session left on the server.
        bacaSesi(*kasir);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 2);
        lagi->close();
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 0);
        QTRY_VERIFY(sesiLain(admin).isEmpty());
    }

    // A read that changed its session (a variable, a setting, a lock, a transaction left open) or
    // was stopped on the server is not kept for the next: that one reads on a session as it opens.
    void sesiBerubahTidakDisimpan_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("variabel") << QStringLiteral("SET @toko = 1");
        QTest::newRow("variabel dari SELECT") << QStringLiteral("SELECT @toko := 1");
        QTest::newRow("pengaturan sesi") << QStringLiteral("SET SESSION sql_mode = ''");
        QTest::newRow("kunci tabel") << QStringLiteral("LOCK TABLES Uji READ");
        QTest::newRow("kunci nama") << QStringLiteral("SELECT GET_LOCK('wp_uji_toko', 0)");
        QTest::newRow("transaksi terbuka") << QStringLiteral("START TRANSACTION");
    }
    void sesiBerubahTidakDisimpan()
    {
        QFETCH(QString, sql);
        if (!DatabaseUji::adaMariaDb())
            QSKIP("server MariaDB uji tidak tersedia");
        DatabaseUji db(QStringLiteral("mariadb"));
        isiTabel(*db.koneksi(), 10);
        Koneksi& admin = *db.koneksi();
        const SesiBaca awal = bacaSesi(admin);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 1);
        auto id = std::make_shared<qint64>(-1);
        const auto kerja = KerjaLatar::mulai(admin, [sql, id](Koneksi& k, const KerjaLatar::Kendali&) {
            *id = k.query(QStringLiteral("SELECT CONNECTION_ID()")).at(0).nilai(0).toLongLong();
            k.query(sql);
        });
        kerja->tunggu();
        QVERIFY(!kerja->galat());
        QCOMPARE(*id, awal.id);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 0);
        QTRY_VERIFY(!sesiAda(admin, awal.id));
        const SesiBaca berikut = bacaSesi(admin);
        QVERIFY(berikut.id != awal.id);
        QCOMPARE(berikut.baris, 10);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 1);
    }

    // Jobs take the reading thread in turn: one let go before its turn never runs, the next one runs
    // once the one before ends; a wait can be bounded, and a job's own failure ends it as such.
    void kerjaBergiliran()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        QSemaphore lepas;
        std::atomic<bool> keduaJalan{false};
        auto pertama = KerjaLatar::mulai(*db.koneksi(), [&lepas](Koneksi&, const KerjaLatar::Kendali&) {
            lepas.acquire();
        });
        auto kedua = KerjaLatar::mulai(*db.koneksi(), [&keduaJalan](Koneksi&, const KerjaLatar::Kendali&) {
            keduaJalan = true;
        });
        auto ketiga = KerjaLatar::mulai(*db.koneksi(), [](Koneksi& k, const KerjaLatar::Kendali&) {
            k.query(QStringLiteral("SELECT 1"));
            throw std::runtime_error("rusak");
        });
        QVERIFY(!pertama->tunggu(50));
        QVERIFY(!ketiga->selesai());
        kedua.reset();
        lepas.release();
        QVERIFY(ketiga->tunggu(10000));
        QVERIFY(pertama->selesai());
        QVERIFY(!pertama->galat());
        QVERIFY(!keduaJalan);
        QVERIFY(ketiga->galat());
        QCOMPARE(int(ketiga->galat()->jenis()), int(JenisGalat::Lain));
        QCOMPARE(ketiga->galat()->pesan(), QStringLiteral("rusak"));
    }

    // A window's read: one that ends within the change's wait is shown before the change returns, one
    // that outlasts the wait as it ends; each is shown once (nothing of it comes later), and one
    // overtaken by the next is never shown.
    void bacaanJendelaSekaliTampil()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        Koneksi& k = *db.koneksi();
        const int lama = BacaanJendela::tungguMs();
        const auto pulih = qScopeGuard([lama] { BacaanJendela::aturTungguMs(lama); });
        QObject induk;
        auto* b = new BacaanJendela(&induk);
        int tampil = 0, berhenti = 0;
        connect(b, &BacaanJendela::berhenti, &induk, [&berhenti] { ++berhenti; });
        const auto hitung = [&tampil](int n) {
            return [&tampil, n](const std::optional<DbError>& galat) {
                QVERIFY(!galat);
                tampil += n;
            };
        };

        BacaanJendela::aturTungguMs(5000);
        b->mulai(k, [](Koneksi& sendiri, const KerjaLatar::Kendali&) { sendiri.query(QStringLiteral("SELECT 1")); },
                 {}, hitung(1));
        QCOMPARE(tampil, 1);
        QVERIFY(!b->sedangMembaca());

        BacaanJendela::aturTungguMs(20);
        b->mulai(k, [](Koneksi&, const KerjaLatar::Kendali&) { QThread::msleep(150); }, {}, hitung(1));
        QVERIFY(b->sedangMembaca());
        QCOMPARE(tampil, 1);
        b->tungguSelesai();
        QCOMPARE(tampil, 2);

        auto lepas = std::make_shared<QSemaphore>();
        b->mulai(
            k,
            [lepas](Koneksi&, const KerjaLatar::Kendali& kendali) {
                while (!lepas->tryAcquire(1, 5))
                    kendali.periksa();
            },
            {}, hitung(100));
        BacaanJendela::aturTungguMs(5000);
        b->mulai(k, [](Koneksi& sendiri, const KerjaLatar::Kendali&) { sendiri.query(QStringLiteral("SELECT 1")); },
                 {}, hitung(1));
        b->tungguSelesai();
        QTest::qWait(50);
        QCOMPARE(tampil, 3);
        QCOMPARE(berhenti, 4); // two shown, the one overtaken let go, the last shown
        QVERIFY(!b->sedangMembaca());
    }
};

QTEST_MAIN(TstBacaLatar)
#include "tst_BacaLatar.moc"
