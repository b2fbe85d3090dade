// The SQLite file: opening only what exists, keys and re-keying, file settings, two writers.
#include "platform/db/BacaSejajar.h"
#include "platform/db/Koneksi.h"
#include "platform/db/Telusuri.h"
#include "platform/db/sqlite/KoneksiSqlite.h"
#include "support/DatabaseUji.h"
#include "support/ModeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <future>
#include <thread>

using namespace wp::db;

namespace {

// This text goes into the sample row and is then searched for in the raw bytes of the file. A
// plain database holds it readable and an encrypted one does not, so its presence tells whether
// the content was encrypted.
const QByteArray penandaIsi("RAHASIA-TOKO-123");

// Makes a database with one row and closes it on return, since k is the only connection. That
// close brings the WAL into the main file, which the tests need before they read its raw bytes or
// list the folder. An empty kunci makes a plain file.
void isiContoh(const QString& path, const QString& kunci)
{
    KoneksiPtr k = buatSqlite(path, kunci);
    // NOCASE on the key makes "b01" and "B01" the same code. The lookup in namaBarang and the
    // duplicate check in gantiKunci both depend on it.
    k->execute(QStringLiteral(
        "CREATE TABLE Barang (Kode TEXT COLLATE NOCASE PRIMARY KEY, Nama TEXT COLLATE NOCASE)"));
    k->execute(QStringLiteral("INSERT INTO Barang (Kode, Nama) VALUES (?, ?)"),
               {QStringLiteral("B01"), QString::fromLatin1(penandaIsi)});
    // The number lives in the database header and not in a table, so copying only the tables would
    // lose it. gantiKunci expects to read 3 again after the change.
    k->execute(QStringLiteral("PRAGMA user_version = 3"));
}

// Asks for "b01" while the stored code is "B01", so it finds the row only if the NOCASE collation
// works as well as the key. The row must exist, because the first result is taken without a check.
QString namaBarang(Koneksi& k)
{
    return k.query(QStringLiteral("SELECT Nama FROM Barang WHERE Kode = ?"), {QStringLiteral("b01")})
        .at(0)
        .teks(QStringLiteral("Nama"));
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray bacaFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The poster of the key-change test, run as this program with "--penulis PATH KUNCI1 KUNCI2": one
// sale per connection, opened with whichever of the two keys fits, until PATH.berhenti exists. It
// prints "ok N" for each sale whose commit succeeded.
int jalankanPenulis(const QString& path, const QStringList& kunci)
{
    // n rises even when the open or the commit failed, so a code is not tried twice and the
    // printed numbers may have gaps. The test therefore counts lines where it needs the number of
    // sales.
    for (int n = 1;; ++n) {
        KoneksiPtr k;
        // A key that does not fit throws and the next one is tried. If neither opens the file, k
        // stays null and this round posts nothing.
        for (const QString& c : kunci) {
            try {
                k = bukaSqlite(path, c);
                break;
            } catch (const DbError&) {
            }
        }
        if (k) {
            try {
                // A failed transaction throws past the printf, so "ok" is printed only after the
                // commit has returned.
                dalamTransaksi(*k, [&] {
                    k->execute(QStringLiteral("INSERT INTO Barang (Kode, Nama) VALUES (?, ?)"),
                               {QStringLiteral("P%1").arg(n), QStringLiteral("jual")});
                });
                std::printf("ok %d\n", n);
                // The output is a pipe here and is buffered in blocks. Without the flush the test
                // would see no sales until a whole block had filled.
                std::fflush(stdout);
            } catch (const DbError&) {
            }
        }
        // The connection is closed before the next round opens another. This gap is the moment in
        // which gantiKunciSqlite can find the file unused.
        k.reset();
        if (QFile::exists(path + QStringLiteral(".berhenti")))
            return 0;
    }
}

}  // namespace

// Qt Test runs each private slot without parameters, once for each row that the slot with the same
// name and "_data" supplies. The static helpers among the slots take parameters, so it does not
// run them as tests. The tests make their own folder or DatabaseUji, so none depends on what
// another left.
class TestKoneksiSqlite : public QObject {
    Q_OBJECT

private slots:
    void fileTidakAdaTidakDibuat_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::newRow("tanpa kunci") << QString();
        QTest::newRow("dengan kunci") << QStringLiteral("rahasia");
    }
    void fileTidakAdaTidakDibuat()
    {
        QFETCH(QString, kunci);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("salah-ketik.db"));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, bukaSqlite(path, kunci));
        // Here the folder is missing too. It must not be created on the way to the failure.
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus,
                       bukaSqlite(dir.filePath(QStringLiteral("tidak/ada/sini.db")), kunci));
        // Hidden entries and folders are listed as well, so a stray journal file or the folder
        // "tidak" would also fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void pathKosongAtauFolder()
    {
        QTemporaryDir dir;
        // SQLite itself accepts an empty name and opens a temporary database that vanishes on
        // close. Work saved there would be lost, so the empty path has to be refused before it
        // gets that far.
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, bukaSqlite(QString(), QString()));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, bukaSqlite(QString(), QStringLiteral("rahasia")));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, buatSqlite(QString(), QString()));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, bukaSqlite(dir.path(), QString()));
    }

    void kunci_data()
    {
        QTest::addColumn<QString>("kunciBuat");
        QTest::addColumn<QString>("kunciBuka");
        QTest::addColumn<bool>("terbuka");
        QTest::newRow("terenkripsi, kunci benar") << "rahasia"
                                                  << "rahasia" << true;
        // The two keys differ only in the case of one letter, which shows that keys are compared
        // exactly, unlike the codes in the table.
        QTest::newRow("terenkripsi, kunci salah") << "rahasia"
                                                  << "Rahasia" << false;
        QTest::newRow("terenkripsi, tanpa kunci") << "rahasia"
                                                  << "" << false;
        QTest::newRow("file biasa, dengan kunci") << ""
                                                  << "rahasia" << false;
        QTest::newRow("file biasa, tanpa kunci") << ""
                                                 << "" << true;
        // A key outside ASCII must become the same bytes when the file is created and when it is
        // opened, or its owner would be locked out.
        QTest::newRow("kunci unicode") << "sandi-ñ-中"
                                       << "sandi-ñ-中" << true;
    }
    void kunci()
    {
        QFETCH(QString, kunciBuat);
        QFETCH(QString, kunciBuka);
        QFETCH(bool, terbuka);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, kunciBuat);

        const QByteArray mentah = bacaFile(path);
        // A plain file begins with SQLite's readable header and an encrypted one does not, because
        // the first page is encrypted too. With "rahasia" both this check and the next expect
        // false; with an empty key both expect true.
        QCOMPARE(mentah.startsWith("SQLite format 3"), kunciBuat.isEmpty());
        QCOMPARE(mentah.contains(penandaIsi), kunciBuat.isEmpty());

        // Twice each way: a later open reuses the key derived by an earlier one.
        for (int kali = 0; kali < 2; ++kali) {
            if (terbuka) {
                KoneksiPtr k = bukaSqlite(path, kunciBuka);
                QCOMPARE(namaBarang(*k), QString::fromLatin1(penandaIsi));
            } else {
                WP_HARUS_GAGAL(JenisGalat::BukanDatabase, bukaSqlite(path, kunciBuka));
            }
            // Opening with the right key after each attempt shows that a refused key did no harm.
            // In the second round the wrong key must fail again, even though the right one has
            // been used in between.
            QCOMPARE(namaBarang(*bukaSqlite(path, kunciBuat)), QString::fromLatin1(penandaIsi));
        }
    }

    void bukanDatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("catatan.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file needs real content, since SQLite takes an empty file for a new, empty database
        // and would open it.
        f.write(QByteArray(4096, 'x'));
        f.close();
        WP_HARUS_GAGAL(JenisGalat::BukanDatabase, bukaSqlite(path, QString()));
        // The refused file must keep its bytes: it may be someone's document picked by mistake.
        QCOMPARE(bacaFile(path), QByteArray(4096, 'x'));
    }

    void buatMenolakFileYangAda()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ada.db"));
        isiContoh(path, QString());
        const QByteArray sebelum = bacaFile(path);
        // Written out instead of using WP_HARUS_GAGAL because the message is checked as well as
        // the kind of error.
        try {
            buatSqlite(path, QStringLiteral("rahasia"));
            QFAIL("file yang ada ditimpa");
        } catch (const DbError& e) {
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::Lain));
            QCOMPARE(e.pesan(), QStringLiteral("File sudah ada: ") + path);
        }
        // Comparing all bytes catches a change that a successful open would hide, such as a
        // rewritten header.
        QCOMPARE(bacaFile(path), sebelum);
        QCOMPARE(namaBarang(*bukaSqlite(path, QString())), QString::fromLatin1(penandaIsi));
    }

    void gantiKunci_data()
    {
        QTest::addColumn<QString>("lama");
        QTest::addColumn<QString>("baru");
        QTest::newRow("biasa ke terenkripsi") << ""
                                              << "kunci-baru";
        QTest::newRow("terenkripsi ke biasa") << "kunci-lama"
                                              << "";
        QTest::newRow("terenkripsi ke kunci lain") << "kunci-lama"
                                                   << "kunci-baru";
        // Equal keys are a valid request: the call must succeed and leave the file usable.
        QTest::newRow("biasa tetap biasa") << ""
                                           << "";
    }
    void gantiKunci()
    {
        QFETCH(QString, lama);
        QFETCH(QString, baru);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, lama);

        gantiKunciSqlite(path, lama, baru);

        KoneksiPtr k = bukaSqlite(path, baru);
        QCOMPARE(namaBarang(*k), QString::fromLatin1(penandaIsi));
        // sample value set by isiContoh; it comes back only if the header number was carried over
        // along with the tables.
        QCOMPARE(k->query(QStringLiteral("PRAGMA user_version")).at(0).nilai(0).toInt(), 3);
        QCOMPARE(k->query(QStringLiteral("PRAGMA journal_mode")).at(0).teks(QStringLiteral("journal_mode")),
                 QStringLiteral("wal"));
        // Keys and the table's NOCASE collation came along.
        WP_HARUS_GAGAL(
            JenisGalat::KunciGanda,
            k->execute(QStringLiteral("INSERT INTO Barang (Kode) VALUES (?)"), {QStringLiteral("B01")}));
        // The last close brings the WAL into the main file and removes the files beside it.
        // Without it the raw search below could miss the row, and the folder listing would show
        // more than toko.db.
        k.reset();
        // When both keys are equal the old key still opens the file, so the refusal is expected
        // only for a real change.
        if (lama != baru)
            WP_HARUS_GAGAL(JenisGalat::BukanDatabase, bukaSqlite(path, lama));
        QCOMPARE(bacaFile(path).contains(penandaIsi), baru.isEmpty());
        // Only the database may remain. A work copy left behind could hold the content under the
        // other key, or with none.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("toko.db")});
    }

    void gantiKunciDenganKunciLamaSalah()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, QStringLiteral("benar"));
        // The wrong old key has to be noticed before anything is written. The file must still open
        // with "benar" afterwards and have no leftovers beside it.
        WP_HARUS_GAGAL(JenisGalat::BukanDatabase, gantiKunciSqlite(path, QStringLiteral("salah"), QString()));
        QCOMPARE(namaBarang(*bukaSqlite(path, QStringLiteral("benar"))), QString::fromLatin1(penandaIsi));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("toko.db")});
    }

    void gantiKunciSaatMasihDipakai()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, QString());
        KoneksiPtr lain = bukaSqlite(path, QString());
        // The row is committed while lain stays open, so it can still stand in the WAL. A change
        // that ignored the other connection could lose it.
        lain->execute(QStringLiteral("INSERT INTO Barang (Kode) VALUES (?)"), {QStringLiteral("B02")});
        WP_HARUS_GAGAL(JenisGalat::Lain, gantiKunciSqlite(path, QString(), QStringLiteral("baru")));
        lain.reset();
        const KoneksiPtr k = bukaSqlite(path, QString());
        // Two rows are B01 from isiContoh and B02 from the other connection: the refused change
        // kept both.
        QCOMPARE(k->query(QStringLiteral("SELECT Kode FROM Barang")).size(), 2);
    }

    // Another process posts one sale per connection the whole time the key changes: every sale it was
    // told was saved is in the file that remains.
    void gantiKunciSaatPenulisLainBekerja_data()
    {
        QTest::addColumn<QString>("lama");
        QTest::addColumn<QString>("baru");
        QTest::newRow("biasa ke terenkripsi") << ""
                                              << "kunci-baru";
        QTest::newRow("terenkripsi ke kunci lain") << "kunci-lama"
                                                   << "kunci-baru";
        QTest::newRow("terenkripsi ke biasa") << "kunci-lama"
                                              << "";
    }
    void gantiKunciSaatPenulisLainBekerja()
    {
        QFETCH(QString, lama);
        QFETCH(QString, baru);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, lama);

        QProcess penulis;
        // Only the error output is passed on to the console. The standard output stays with the
        // test, which reads the "ok" lines from it.
        penulis.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        penulis.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--penulis"), path, lama, baru});
        QVERIFY(penulis.waitForStarted());
        QByteArray keluaran;
        QElapsedTimer jam;
        jam.start();
        // The key change starts only once the poster is well under way, so that the two really
        // overlap. The limit of 20 seconds keeps a poster that cannot work from hanging the test.
        while (!keluaran.contains("ok 20") && jam.elapsed() < 20000) {
            penulis.waitForReadyRead(100);
            keluaran += penulis.readAllStandardOutput();
        }
        QVERIFY2(keluaran.contains("ok 20"), keluaran.constData());

        // The poster leaves the file now and then; the change waits for such a moment.
        bool berhasil = false;
        QString galat;
        // An attempt throws if the poster has the file open just then, so up to 20 are made. The
        // last message is kept for the report if all of them fail.
        for (int coba = 0; coba < 20 && !berhasil; ++coba) {
            try {
                gantiKunciSqlite(path, lama, baru);
                berhasil = true;
            } catch (const DbError& e) {
                galat = e.pesan();
            }
            keluaran += penulis.readAllStandardOutput();
        }
        QVERIFY2(berhasil, qPrintable(galat));
        // Counts the sales reported so far, to show that the poster goes on afterwards. With 35
        // lines here, the loop below waits until there are 55 or the time is up.
        const int sebelum = int(keluaran.count('\n'));
        jam.restart();
        while (keluaran.count('\n') < sebelum + 20 && jam.elapsed() < 20000) {
            penulis.waitForReadyRead(100);
            keluaran += penulis.readAllStandardOutput();
        }
        // Opening for writing creates the empty file the poster looks for after each round. The
        // temporary QFile closes at once and the file stays.
        QFile(path + QStringLiteral(".berhenti")).open(QIODevice::WriteOnly);
        QVERIFY(penulis.waitForFinished(20000));
        // Sales posted between the last read and the poster's exit are still in the pipe. Without
        // this read they would be in the database but missing from the count.
        keluaran += penulis.readAllStandardOutput();
        QVERIFY2(keluaran.count('\n') >= sebelum + 20, "the poster stopped posting after the change");

        QSet<QString> tersimpan;
        const KoneksiPtr k = bukaSqlite(path, baru);
        // The filter on "jual" leaves out the sample row, so only the poster's sales are compared
        // with its reports.
        for (const Baris b :
             k->query(QStringLiteral("SELECT Kode FROM Barang WHERE Nama = ?"), {QStringLiteral("jual")}))
            tersimpan.insert(b.teks(QStringLiteral("Kode")));
        int dilaporkan = 0;
        for (const QByteArray& baris : keluaran.split('\n')) {
            if (!baris.startsWith("ok "))
                continue;
            ++dilaporkan;
            // The line "ok 7" gives "7" from its fourth character on, and so the code P7 that the
            // poster inserted.
            const QString kode = QStringLiteral("P") + QString::fromLatin1(baris.mid(3));
            QVERIFY2(tersimpan.contains(kode), qPrintable(kode + QStringLiteral(" hilang")));
        }
        // The loop shows that no reported sale is lost. Equal counts add the reverse: no sale is
        // stored that the poster was not told was saved.
        QCOMPARE(tersimpan.size(), dilaporkan);
        QCOMPARE(namaBarang(*k), QString::fromLatin1(penandaIsi));
    }

    // The database and the files the engine keeps beside it are the owner's alone from the start,
    // and a key change that writes the file anew keeps it so.
    void fileMilikPemilik_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QString>("kunciBaru");
        QTest::newRow("file biasa, lalu terenkripsi") << QString() << QStringLiteral("rahasia");
        QTest::newRow("terenkripsi, lalu kunci lain") << QStringLiteral("rahasia") << QStringLiteral("lain");
    }
    void fileMilikPemilik()
    {
        QFETCH(QString, kunci);
        QFETCH(QString, kunciBaru);
        const UmaskBiasa umask;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        // The files whose mode is not 0600 while a committed row still stands in the WAL.
        const auto bukanMilikPemilik = [&path](const QString& kunci) {
            // The connection stays open until the modes have been read, because SQLite removes the
            // -wal and -shm files when the last one closes.
            const KoneksiPtr k = bukaSqlite(path, kunci);
            // The code is built from the key's length so that the two calls in one test do not
            // collide on the primary key: an empty key gives W0, "rahasia" W7 and "lain" W4.
            k->execute(QStringLiteral("INSERT INTO Barang (Kode) VALUES (?)"),
                       {QStringLiteral("W%1").arg(kunci.size())});
            QStringList salah;
            // The empty suffix stands for the database itself. Each wrong mode is listed in octal,
            // so a failure names the file and the mode it has.
            for (const char* akhiran : {"", "-wal", "-shm"})
                if (const int m = modeFile(path + QLatin1String(akhiran)); m != 0600)
                    salah << QStringLiteral("toko.db%1 %2").arg(QLatin1String(akhiran)).arg(m, 0, 8);
            return salah.join(QStringLiteral(", "));
        };
        isiContoh(path, kunci);
        QString salah = bukanMilikPemilik(kunci);
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
        gantiKunciSqlite(path, kunci, kunciBaru);
        // Checked before anything opens the file again, so this is the mode the key change itself
        // left.
        QCOMPARE(modeFile(path), 0600);
        salah = bukanMilikPemilik(kunciBaru);
        QVERIFY2(salah.isEmpty(), qPrintable(salah));
    }

    // A file marked read-only is refused with a clear message and left without journal files.
    void fileHanyaBaca()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        isiContoh(path, QString());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        try {
            bukaSqlite(path, QString());
            QFAIL("a read-only file opened");
        } catch (const DbError& e) {
            QCOMPARE(e.jenis(), JenisGalat::KoneksiPutus);
            QVERIFY2(e.pesan().contains(QLatin1String("hanya bisa dibaca")), qPrintable(e.pesan()));
        }
        // Even a failed open could leave a -wal or -shm file behind. Only the database may be
        // there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("toko.db")});
        // Writable again, it opens as before.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(namaBarang(*bukaSqlite(path, QString())), QString::fromLatin1(penandaIsi));
    }

    void pengaturanFile_data()
    {
        QTest::addColumn<QString>("pragma");
        QTest::addColumn<QString>("nilai");
        QTest::newRow("WAL") << "journal_mode"
                             << "wal";
        // SQLite reports this setting as a number, and 2 is FULL.
        QTest::newRow("synchronous FULL") << "synchronous"
                                          << "2";
        QTest::newRow("foreign keys mati") << "foreign_keys"
                                           << "0";
        // Milliseconds. penulisKeduaMenyerahSebagaiSibuk depends on this wait when it measures how
        // long the second writer held out.
        QTest::newRow("busy timeout") << "busy_timeout"
                                      << "5000";
    }
    void pengaturanFile()
    {
        QFETCH(QString, pragma);
        QFETCH(QString, nilai);
        DatabaseUji db(QStringLiteral("sqlite"), QStringLiteral("rahasia"));
        // Each connection sets them again; check one opened later, not only the creating one.
        const KoneksiPtr k = db.bukaLagi();
        QCOMPARE(k->query(QStringLiteral("PRAGMA ") + pragma).at(0).nilai(0).toString(), nilai);
        QVERIFY(!static_cast<KoneksiSqlite&>(*k).diJaringan());
    }

    // A reading connection passes a year's table once when it scans it in its own order: its page
    // cache stays a few pages instead of holding the table (16 MB resident beside a year's list),
    // and is its own again after the read. A read through an index or with a sort keeps it.
    void pindaiTanpaMenahanHalaman_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("kecil");
        // NOT INDEXED keeps SQLite from using the date index, so the table is passed in its own
        // order.
        QTest::newRow("pindai") << QStringLiteral("SELECT Id, Isi FROM Gerak NOT INDEXED WHERE Tanggal >= ?") << true;
        QTest::newRow("indeks") << QStringLiteral("SELECT Id, Isi FROM Gerak WHERE Tanggal >= ?") << false;
        // No index covers Isi, so these rows have to be sorted before the first one comes out.
        QTest::newRow("urut") << QStringLiteral("SELECT Id, Isi FROM Gerak NOT INDEXED WHERE Tanggal >= ? ORDER BY Isi")
                              << false;
    }
    // Some 5 MB of rows of n ids from 0, in a table with a date index.
    static void isiGerak(Koneksi& k, int n)
    {
        // An INTEGER PRIMARY KEY is the row id itself, which is why the tests can limit rowid and
        // sum Id for the same range.
        k.execute(QStringLiteral("CREATE TABLE Gerak (Id INTEGER PRIMARY KEY, Tanggal TEXT, Isi TEXT)"));
        k.execute(QStringLiteral("CREATE INDEX ix_Gerak_Tanggal ON Gerak (Tanggal)"));
        // One transaction for all rows. Otherwise each insert would commit by itself and wait for
        // the disk.
        Transaksi tr(k);
        // Neighbouring ids get dates far apart: 0, 1 and 2 give 2025-0000, 2025-0919 and
        // 2025-0838, so reading by date jumps about the table. All of them sort after "2025", so
        // the tests' date condition matches every row. 12000 texts of 400 letters make about 4.8
        // MB.
        for (int i = 0; i < n; ++i)
            k.execute(QStringLiteral("INSERT INTO Gerak (Id, Tanggal, Isi) VALUES (?, ?, ?)"),
                      {i, QStringLiteral("2025-%1").arg((i * 7919) % 1000, 4, 10, QLatin1Char('0')),
                       QString(400, QLatin1Char('a' + i % 26))});
        tr.commit();
    }
    // The bytes of a connection's page cache in use now.
    static int cacheTerpakai(Koneksi& k)
    {
        int kini = 0, puncak = 0;
        // The closing 0 asks SQLite not to reset its counters. Only the current value is used; a
        // caller that needs the peak has to ask repeatedly and keep the largest answer.
        sqlite3_db_status(static_cast<KoneksiSqlite&>(k).mesin(), SQLITE_DBSTATUS_CACHE_USED, &kini, &puncak, 0);
        return kini;
    }
    // A one-pass read held the reading connection's cache to a few of the table's pages (kecil) or let
    // it keep them (over 4 MB of the 5 MB table), and left it its own cache size.
    static void periksaCacheBaca(Koneksi& baca, int terpakai, bool kecil)
    {
        // The limits lie well apart, 2 MB and 4 MB against a table of about 5 MB, so small
        // differences in page use do not tip the result.
        if (kecil)
            QVERIFY2(terpakai < 2 * 1024 * 1024, qPrintable(QString::number(terpakai)));
        else
            QVERIFY2(terpakai > 4 * 1024 * 1024, qPrintable(QString::number(terpakai)));
        // A negative cache_size counts KiB, so this is 16 MB. The whole table fits in it, and a
        // small figure above therefore comes from the way of reading and not from a small cache. A
        // reduced size left behind would slow later reads.
        QCOMPARE(baca.query(QStringLiteral("PRAGMA cache_size")).at(0).nilai(0).toLongLong(), -16384);
    }
    void pindaiTanpaMenahanHalaman()
    {
        QFETCH(QString, sql);
        QFETCH(bool, kecil);
        DatabaseUji db(QStringLiteral("sqlite"), QStringLiteral("rahasia"));
        Koneksi& k = *db.koneksi();
        const int n = 12000;
        isiGerak(k, n);
        // A new connection starts with an empty cache. k still holds pages from filling the table,
        // which would spoil the measurement.
        const KoneksiPtr baca = k.pembukaSerupa()();
        int baris = 0, tertinggi = 0;
        qint64 jumlahId = 0;
        telusuri(
            *baca, sql, {QStringLiteral("2025")}, [](const KepalaPtr&) {},
            [&](const SelAlir* sel) {
                ++baris;
                jumlahId += sel[0].bulat;
                // Measured at each row because the cache could fill during the read and be emptied
                // at its end.
                tertinggi = std::max(tertinggi, cacheTerpakai(*baca));
            });
        QCOMPARE(baris, n);
        // The ids run from 0 to n - 1, so 12000 rows sum to 71,994,000. Together with the row
        // count this shows that no row was skipped or delivered twice.
        QCOMPARE(jumlahId, qint64(n) * (n - 1) / 2);
        periksaCacheBaca(*baca, tertinggi, kecil);
    }

    // The sums of such a scan taken whole (a side query of a report), and a part of the row ids summed
    // within a SekaliLewat (as the parts side by side are) pass the table once too: the reading
    // connection keeps a few of its pages, not the table, and has its own cache back. The same part
    // outside it, the sums of a read through the index, and a second subquery keep theirs.
    void jumlahTanpaMenahanHalaman_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("bagian");
        QTest::addColumn<bool>("kecil");
        // Adding 0e0 makes the sum a floating-point one, which is why the test reads it as a
        // double.
        const QString pindai = QStringLiteral("SELECT COUNT(*), SUM(Id + 0e0) FROM (SELECT Id, Isi FROM Gerak NOT INDEXED "
                                              "WHERE Tanggal >= ? AND rowid > ? AND rowid <= ?) AS j");
        // The plus sign before Tanggal makes it an expression, which the date index cannot serve.
        // The limits on rowid can still be used to find the part.
        const QString bagian = QStringLiteral("SELECT COUNT(*), SUM(Id + 0e0) FROM (SELECT Id, Isi FROM Gerak "
                                              "WHERE +Tanggal >= ? AND rowid > ? AND rowid <= ?) AS j");
        QTest::newRow("jumlah pindai") << pindai << false << true;
        QTest::newRow("bagian") << bagian << true << true;
        // The same statement as the row above but without the SekaliLewat, which shows that the
        // object makes the difference and not the SQL.
        QTest::newRow("bagian tanpa tanda") << bagian << false << false;
        QTest::newRow("jumlah indeks")
            << QStringLiteral("SELECT COUNT(*), SUM(Id + 0e0) FROM (SELECT Id, Isi FROM Gerak "
                              "WHERE Tanggal >= ? AND Id > ? AND Id <= ?) AS j")
            << false << false;
        // The second subquery is multiplied by 0, so it leaves the sum as it was but makes the
        // statement read the table in a second place.
        QTest::newRow("subquery kedua")
            << QStringLiteral("SELECT COUNT(*), SUM(Id + 0e0) + (SELECT COUNT(*) FROM Gerak WHERE Tanggal < ?) * 0 "
                              "FROM (SELECT Id, Isi FROM Gerak NOT INDEXED WHERE Tanggal >= ? AND rowid > ? AND rowid <= ?) AS j")
            << false << false;
    }
    void jumlahTanpaMenahanHalaman()
    {
        QFETCH(QString, sql);
        QFETCH(bool, bagian);
        QFETCH(bool, kecil);
        DatabaseUji db(QStringLiteral("sqlite"), QStringLiteral("rahasia"));
        Koneksi& k = *db.koneksi();
        const int n = 12000;
        isiGerak(k, n);
        const KoneksiPtr baca = k.pembukaSerupa()();
        auto& file = static_cast<KoneksiSqlite&>(*baca);
        // The lower limit is exclusive and the upper one inclusive, so -1 and 12000 take in all
        // ids from 0 to 11999.
        QVariantList p{QStringLiteral("2025"), -1, n};
        // The extra placeholder stands first in the SQL, so its value goes in front. No date sorts
        // before "0", so that subquery counts nothing.
        if (sql.count(QStringLiteral("?")) == 4)
            p.prepend(QStringLiteral("0"));
        // The optional lets the object exist only for the rows that ask for it, from before the
        // query until the reset.
        std::optional<KoneksiSqlite::SekaliLewat> lewat;
        if (bagian)
            lewat.emplace(*baca);
        const Rows r = file.query(sql, p);
        // Ended before the check, which expects the connection to have its own cache size back.
        lewat.reset();
        QCOMPARE(r.at(0).nilai(0).toLongLong(), qint64(n));
        QCOMPARE(r.at(0).nilai(1).toDouble(), double(n) * (n - 1) / 2);
        periksaCacheBaca(*baca, cacheTerpakai(*baca), kecil);
    }

    // The readers side by side read their parts so: a part over the whole 5 MB table leaves its reader
    // a few of its pages, and the sums are the table's.
    void bagianSejajarTanpaMenahanHalaman()
    {
        DatabaseUji db(QStringLiteral("sqlite"), QStringLiteral("rahasia"));
        Koneksi& k = *db.koneksi();
        const int n = 12000;
        isiGerak(k, n);
        std::atomic<int> tertinggi{0};
        std::atomic<qint64> jumlah{0};
        // Each part takes ids above dari up to and including sampai, so parts that meet at a limit
        // do not count a row twice. Each reader works on the connection it is handed, and so with
        // a cache of its own.
        const auto baca = BacaSejajar::mulai(
            k.pembukaSerupa(), 2, 0, n - 1, n, [&](Koneksi& sendiri, int, qint64 dari, qint64 sampai) {
                const Rows r = sendiri.query(
                    QStringLiteral("SELECT COUNT(*), SUM(Id + 0e0) FROM (SELECT Id, Isi FROM Gerak "
                                   "WHERE +Tanggal >= ? AND rowid > ? AND rowid <= ?) AS j"),
                    {QStringLiteral("2025"), dari, sampai});
                jumlah += qint64(r.at(0).nilai(1).toDouble());
                tertinggi = std::max(tertinggi.load(), cacheTerpakai(sendiri));
            });
        // The totals are complete only after this wait; read earlier, they could lack a part.
        baca->tunggu();
        QCOMPARE(jumlah.load(), qint64(n) * (n - 1) / 2);
        QVERIFY2(tertinggi < 2 * 1024 * 1024, qPrintable(QString::number(tertinggi)));
    }

    void penulisKeduaMenunggu()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE Kas (No INTEGER PRIMARY KEY)"));
        std::promise<void> terkunci;
        std::atomic<bool> dilepas{false};
        std::thread penulis([&db, &terkunci, &dilepas] {
            const KoneksiPtr k = db.bukaLagi();
            Transaksi t(*k);
            k->execute(QStringLiteral("INSERT INTO Kas (No) VALUES (?)"), {1});
            // Signalled after the insert, when the writer certainly holds the write lock.
            // Signalled earlier, the main thread could get in first.
            terkunci.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // Set before the commit on purpose. The second writer may get in the moment the commit
            // is done, and would read false if the flag were set only afterwards.
            dilepas = true;
            t.commit();
        });
        terkunci.get_future().wait();
        Koneksi& k = *db.koneksi();
        {
            // The second writer gets in only after the first one let go: by order, not by a time
            // measured here, which a loaded machine may start late.
            Transaksi t(k);
            // Read as soon as the transaction has begun, since that is where the second writer has
            // to wait. The 400 ms hold is well within the busy timeout of 5000 ms.
            const bool sesudahLepas = dilepas;
            k.execute(QStringLiteral("INSERT INTO Kas (No) VALUES (?)"), {2});
            t.commit();
            // Joined before the check, because a failing QVERIFY returns at once and destroying a
            // thread that is still joinable ends the program.
            penulis.join();
            QVERIFY(sesudahLepas);
        }
        QCOMPARE(k.query(QStringLiteral("SELECT count(*) FROM Kas")).at(0).nilai(0).toInt(), 2);
    }

    void penulisKeduaMenyerahSebagaiSibuk()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        db.koneksi()->execute(QStringLiteral("CREATE TABLE Kas (No INTEGER PRIMARY KEY)"));
        std::promise<void> terkunci, lepas;
        std::thread penulis([&] {
            const KoneksiPtr k = db.bukaLagi();
            Transaksi t(*k);
            terkunci.set_value();
            // The lock is held until the main thread has its answer, so the second writer's wait
            // can end only by its timeout. Nothing is written: beginning the transaction must be
            // enough to keep others out.
            lepas.get_future().wait();
        });
        terkunci.get_future().wait();
        QElapsedTimer jam;
        jam.start();
        try {
            Transaksi t(*db.koneksi());
            // The thread is released and joined before QFAIL, which returns from the function. The
            // catch branch does the same before its checks.
            lepas.set_value();
            penulis.join();
            QFAIL("penulis kedua tidak menunggu");
        } catch (const DbError& e) {
            lepas.set_value();
            penulis.join();
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::Sibuk));
            // Slightly under the timeout of 5000 ms, to allow for coarse timers. There is no upper
            // limit, since a busy machine may take longer.
            QVERIFY2(jam.elapsed() >= 4500, qPrintable(QString::number(jam.elapsed())));
        }
    }
};

int main(int argc, char* argv[])
{
    // Handled before Qt Test sees the arguments, as it would reject the unknown option. Five
    // arguments are the program, the option, the path and the two keys; an empty key is passed as
    // an empty argument and still counts.
    if (argc >= 5 && qstrcmp(argv[1], "--penulis") == 0)
        return jalankanPenulis(QString::fromLocal8Bit(argv[2]),
                               {QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])});
    QCoreApplication app(argc, argv);
    TestKoneksiSqlite t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_KoneksiSqlite.moc"
