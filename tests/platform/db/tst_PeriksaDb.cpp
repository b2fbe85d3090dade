// The check of a database file apart: what the child finds in sound, encrypted, damaged and crafted
// files, that a crash or a limit of the child is a damaged file and the parent goes on, and that the
// verdict's decoder holds its bounds.
#include "platform/db/sqlite/PeriksaDb.h"
#include "platform/system/Terpisah.h"
#include "support/DatabaseBuatan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

using wp::db::HasilPeriksaDb;
using wp::db::VonisDb;

namespace {

// Runs sql on a new file at path (encrypted when kunci is given).
void buat(const QString& path, const QByteArray& sql, const QByteArray& kunci = {})
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
             SQLITE_OK);
    QByteArray semua;
    if (!kunci.isEmpty())
        semua = "PRAGMA key = '" + kunci + "';";
    semua += sql;
    char* galat = nullptr;
    const int rc = sqlite3_exec(db, semua.constData(), nullptr, nullptr, &galat);
    // Copied out before sqlite3_free releases the text; galat is null when nothing failed.
    const QString pesan = QString::fromUtf8(galat ? galat : "");
    sqlite3_free(galat);
    // Closed before the result is judged, since QVERIFY2 returns from this helper on failure. That
    // return leaves only buat(), not the test that called it.
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(pesan));
}

// Two schema rows, the table and its index: the baseline for the schema counts and names expected
// below.
const QByteArray kTabel = "CREATE TABLE Kas(Faktur TEXT, Pemasukan TEXT); CREATE INDEX ix_Kas_Faktur ON Kas(Faktur);"
                          "INSERT INTO Kas VALUES('F1', '1000');";

}  // namespace

class tst_PeriksaDb : public QObject {
    Q_OBJECT

private slots:
    void periksa_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QByteArray>("kunciFile");
        QTest::addColumn<QStringList>("kunci");
        QTest::addColumn<int>("status");
        // Position in kunci of the key that opened the file, counted from 0, or -1 when no key is
        // reported.
        QTest::addColumn<int>("kunciKe");
        QTest::addColumn<int>("jumlahSkema");

        const int baik = int(HasilPeriksaDb::Status::Baik), rusak = int(HasilPeriksaDb::Status::Rusak),
                  kunciLain = int(HasilPeriksaDb::Status::KunciLain);
        QTest::newRow("file biasa") << kTabel << QByteArray() << QStringList{QString()} << baik << 0 << 2;
        // The first candidate fails and the second opens the file, hence key 1; the 2 is the table
        // and its index.
        QTest::newRow("terenkripsi, kunci kedua") << kTabel << QByteArray("rahasia")
                                                  << QStringList{"salah", "rahasia"} << baik << 1 << 2;
        // A file that none of the given keys opens is told apart from damage: no key, no schema
        // rows, and a status of its own.
        QTest::newRow("kunci lain") << kTabel << QByteArray("rahasia") << QStringList{"salah", QString()}
                                    << kunciLain << -1 << 0;
        // The old engine crashes parsing this row: the child dies, the parent refuses the file.
        QTest::newRow("skema ditulis ulang")
            << (kTabel + "PRAGMA writable_schema = ON;"
                         "UPDATE sqlite_master SET sql = 'CREATE TABLE b AS SELECT 1' WHERE name = 'Kas';")
            << QByteArray() << QStringList{QString()} << rusak << -1 << 0;
        // The right key does not help when the child dies while parsing. For a damaged row with
        // key -1, periksa() compares the status alone, so the -1 and 0 here are not checked.
        QTest::newRow("skema terenkripsi ditulis ulang")
            << (kTabel + "PRAGMA writable_schema = ON;"
                         "UPDATE sqlite_master SET sql = 'CREATE TABLE b AS SELECT 1' WHERE name = 'Kas';")
            << QByteArray("rahasia") << QStringList{"rahasia"} << rusak << -1 << 0;
        // An index that no longer matches its table: the integrity check's finding.
        QTest::newRow("indeks tidak cocok")
            << (kTabel + "PRAGMA writable_schema = ON;"
                         "UPDATE sqlite_master SET sql = 'CREATE INDEX ix_Kas_Faktur ON Kas(Pemasukan)' "
                         "WHERE name = 'ix_Kas_Faktur';")
            << QByteArray() << QStringList{QString()} << rusak << 0 << 2;
        // Table, index, trigger and view make 4. Triggers and views are reported in the schema and
        // do not by themselves make the file damaged.
        QTest::newRow("trigger dan view terdaftar")
            << (kTabel + "CREATE TRIGGER hapus AFTER INSERT ON Kas BEGIN DELETE FROM Kas; END;"
                         "CREATE VIEW v AS SELECT 1;")
            << QByteArray() << QStringList{QString()} << baik << 0 << 4;
    }

    // What the -wal beside a file holds is what the check reads, as the shop's engine would replay
    // it; nothing is written beside the file, and the verdict names the state it read.
    void periksaWal_data()
    {
        QTest::addColumn<QByteArray>("kunciFile");
        // SQL whose effect is to be found in the -wal; unused when robek is set, as periksaWal()
        // then prepares the file with checkpointTerpotong instead.
        QTest::addColumn<QByteArray>("diWal");
        QTest::addColumn<bool>("robek");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("nama");  // the schema's names as read, in order
        const int baik = int(HasilPeriksaDb::Status::Baik), rusak = int(HasilPeriksaDb::Status::Rusak);
        QTest::newRow("trigger dan view di -wal")
            << QByteArray() << QByteArray("CREATE TRIGGER t AFTER INSERT ON Kas BEGIN DELETE FROM Kas; END;"
                                          "CREATE VIEW v AS SELECT 1;")
            << false << baik << QStringList{"Kas", "ix_Kas_Faktur", "t", "v"};
        QTest::newRow("trigger di -wal terenkripsi")
            << QByteArray("rahasia") << QByteArray("CREATE TRIGGER t AFTER INSERT ON Kas BEGIN SELECT 1; END;") << false
            << baik << QStringList{"Kas", "ix_Kas_Faktur", "t"};
        // The old engine crashes parsing this row once the -wal is replayed.
        QTest::newRow("skema ditulis ulang di -wal")
            << QByteArray() << QByteArray("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                          "'CREATE TABLE x AS SELECT 1' WHERE name = 'Kas';")
            << false << rusak << QStringList();
        // Baru is created after the main file was built and closed, so its name in the verdict
        // shows that the -wal was read.
        QTest::newRow("baris di -wal") << QByteArray() << QByteArray("CREATE TABLE Baru (x); INSERT INTO Baru VALUES (1);")
                                       << false << baik << QStringList{"Kas", "ix_Kas_Faktur", "Baru"};
        // Main file torn by a checkpoint cut short; with its -wal it is whole.
        QTest::newRow("checkpoint terpotong") << QByteArray() << QByteArray() << true << baik
                                              << QStringList{"Kas", "ix_Kas_Faktur"};
        // The same tear under encryption: the pages from the -wal have to be decrypted with the
        // key as well.
        QTest::newRow("checkpoint terpotong, terenkripsi") << QByteArray("rahasia") << QByteArray() << true << baik
                                                           << QStringList{"Kas", "ix_Kas_Faktur"};
    }
    void periksaWal()
    {
        QFETCH(QByteArray, kunciFile);
        QFETCH(QByteArray, diWal);
        QFETCH(bool, robek);
        QFETCH(int, status);
        QFETCH(QStringList, nama);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        QByteArray isi = kTabel;
        // 200 rows of 200 characters, about 40,000 bytes of text, so that the table does not fit
        // in one small page and a cut checkpoint has something to leave half done.
        for (int i = 0; i < 200; ++i)
            isi += "INSERT INTO Kas VALUES('F" + QByteArray::number(i) + "', '" + QByteArray(200, 'x') + "');";
        buat(path, isi, kunciFile);
        QVERIFY(robek ? checkpointTerpotong(path, kunciFile) : tulisDiWal(path, diWal, kunciFile));
        // Without this a helper that left no -wal would go unnoticed, and the check would be tried
        // on the main file alone.
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        // One line per file with name, size and modification time, sorted by name so that two
        // listings compare directly. Hidden files count too, so a journal or shared memory file
        // left behind shows up as an extra line.
        const auto isiFolder = [&dir] {
            QStringList hasil;
            for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
                hasil << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') +
                             QString::number(f.lastModified().toMSecsSinceEpoch());
            return hasil;
        };
        const QStringList sebelum = isiFolder();
        // Taken before the check, so that the state named in the verdict can be compared with one
        // obtained independently of the child.
        const wp::db::KeadaanDb keadaan = wp::db::keadaanDb(path);
        QVERIFY(keadaan.wal.ada);

        // Must be set before the call that logs. QTest also fails the test when an expected
        // message never comes, so this requires the warning as well as hiding it.
        if (status == int(HasilPeriksaDb::Status::Rusak))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(path, {QString::fromLatin1(kunciFile)}, false);
        QCOMPARE(int(h.status), status);
        QStringList dibaca;
        for (const wp::db::ObjekSkema& o : h.vonis.skema)
            dibaca << o.nama;
        QCOMPARE(dibaca, nama);
        if (status == int(HasilPeriksaDb::Status::Baik))
            QVERIFY(h.vonis.keadaan == keadaan);
        // Compared before the branch below removes the -wal, which changes the folder itself.
        QCOMPARE(isiFolder(), sebelum);
        if (robek) {
            // The main file alone is what the old check read: malformed.
            QFile::remove(path + QStringLiteral("-wal"));
            // An expectation is used up by one message, so the second check needs its own.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));
            // Same file and key, now damaged: this shows that the main file really was torn and
            // that the sound verdict above came from the -wal.
            QCOMPARE(wp::db::periksaDbTerpisah(path, {QString::fromLatin1(kunciFile)}, false).status,
                     HasilPeriksaDb::Status::Rusak);
        }
    }

    // A -wal that cannot be read is told as such, not as damage.
    void walTakTerbaca()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        buat(path, kTabel);
        // A directory under the -wal's name exists but cannot be read as a file, whatever rights
        // the test runs with.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("toko.db-wal")));
        // The entry inside keeps the directory from being removed by a plain rmdir.
        QFile isi(path + QStringLiteral("-wal/x"));
        QVERIFY(isi.open(QIODevice::WriteOnly));
        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(path, {QString()}, false);
        QCOMPARE(h.status, HasilPeriksaDb::Status::TakTerbaca);
        QVERIFY2(h.rincian.contains(QStringLiteral("toko.db-wal")), qPrintable(h.rincian));
    }

    // Planner statistics reach the verdict as stored, with their types, for the parent to judge.
    void statistikTerbaca()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        // ANALYZE has to come first, since it creates sqlite_stat1 and writes the row for
        // ix_Kas_Faktur. The two inserts follow it, giving 3 rows: 0 from ANALYZE, 1 with a NULL
        // index, 2 with a number as its stat. The table's columns have no declared type, so the 7
        // stays an integer.
        buat(path, kTabel + "ANALYZE; INSERT INTO sqlite_stat1 VALUES ('Kas', NULL, '1000 sz=1');"
                            "INSERT INTO sqlite_stat1 VALUES ('Kas', 'ix_Kas_Faktur', 7);");
        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(path, {QString()}, false);
        QCOMPARE(h.status, HasilPeriksaDb::Status::Baik);
        QCOMPARE(int(h.vonis.statistik.size()), 3);
        const wp::db::BarisStatistik& sz = h.vonis.statistik.at(1);
        QCOMPARE(sz.tabel, QStringLiteral("Kas"));
        QVERIFY(sz.indeksNull);
        QCOMPARE(sz.stat, QStringLiteral("1000 sz=1"));
        QVERIFY(!sz.bukanTeks);
        QVERIFY(h.vonis.statistik.at(2).bukanTeks);
        QVERIFY(!h.vonis.statistik.at(0).bukanTeks && !h.vonis.statistik.at(0).indeksNull);
    }
    // Runs once for each row of periksa_data() above.
    void periksa()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QByteArray, kunciFile);
        QFETCH(QStringList, kunci);
        QFETCH(int, status);
        QFETCH(int, kunciKe);
        QFETCH(int, jumlahSkema);
        QTemporaryDir dir;
        // In an SQLite URI, ? starts the parameters, # the fragment and % an escape. A path put
        // into one unescaped would name another file, and the check would miss this one.
        const QString path = dir.filePath(QStringLiteral("toko ?#%.db"));
        buat(path, sql, kunciFile);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray sebelum = f.readAll();
        f.close();

        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(path, kunci, false);
        QCOMPARE(int(h.status), status);
        // A damaged file with a key of 0 or more was opened and its schema read before the fault
        // was found, as with the mismatched index, so its verdict is compared too. With -1 the
        // child gave nothing to compare.
        if (status != int(HasilPeriksaDb::Status::Rusak) || kunciKe >= 0) {
            QCOMPARE(h.vonis.kunciKe, kunciKe);
            QCOMPARE(int(h.vonis.skema.size()), jumlahSkema);
        }
        // Read only: the file is as it was and nothing was made beside it.
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, as a size or a time could hide a rewritten page.
        QCOMPARE(f.readAll(), sebelum);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The quick check agrees on a sound file.
        if (status == int(HasilPeriksaDb::Status::Baik))
            QCOMPARE(wp::db::periksaDbTerpisah(path, kunci, true).status, HasilPeriksaDb::Status::Baik);
    }

    // A child that is killed, runs out of its limits or is cancelled gives no verdict of a sound file.
    void anakBerhenti_data()
    {
        QTest::addColumn<qint64>("memori");
        QTest::addColumn<int>("batasMs");
        QTest::addColumn<bool>("batal");
        QTest::addColumn<int>("status");
        // One millisecond is too short for a child to start and derive the key, so the time limit
        // ends it.
        QTest::newRow("waktu") << qint64(768) << 1 << false << int(HasilPeriksaDb::Status::Rusak);
        // The limit of a minute is out of reach here, leaving the flag to end the check.
        QTest::newRow("dibatalkan") << qint64(768) << 60000 << true << int(HasilPeriksaDb::Status::Dibatalkan);
    }
    void anakBerhenti()
    {
        QFETCH(qint64, memori);
        QFETCH(int, batasMs);
        QFETCH(bool, batal);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.db"));
        // Encrypted because SQLCipher derives the key from a passphrase in many rounds, which
        // keeps the child busy even on a tiny file.
        buat(path, kTabel, "rahasia");
        wp::db::BatasPeriksaDb b;
        // The column is in MiB: 768 << 20 is 805306368 bytes.
        b.memori = memori << 20;
        b.batasWaktuMs = batasMs;
        // Already set before the call in the cancelled row, so this covers a cancellation that
        // comes before the check starts.
        std::atomic_bool tanda{batal};
        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(path, {"rahasia"}, false, &tanda, b);
        QCOMPARE(int(h.status), status);
    }

    void programPembacaTidakAda()
    {
        wp::sys::aturProgramPembaca(QStringLiteral("/tidak/ada"));
        const HasilPeriksaDb h = wp::db::periksaDbTerpisah(QStringLiteral("/tmp/x.db"), {QString()}, false);
        // Put back before the comparison: a failing QCOMPARE returns at once, and the tests after
        // this one would be left with a reader program that does not exist.
        wp::sys::aturProgramPembaca(QString());
        QCOMPARE(h.status, HasilPeriksaDb::Status::TidakBisaDiperiksa);
    }

    // The decoder takes only the form the child writes, within its bounds.
    void dekoder_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("diterima");

        // A small valid verdict. The rows below copy it or its bytes and change one aspect, so
        // that a refusal can be traced to that change.
        VonisDb v;
        v.hasil = VonisDb::Hasil::Dibaca;
        v.kunciKe = 2;
        v.keadaan.utama = {true, 1, 2, 3, 4};
        v.temuan = QStringList{QStringLiteral("ok")};
        v.skema.push_back({QStringLiteral("table"), QStringLiteral("Kas"), QStringLiteral("Kas"),
                           QStringLiteral("CREATE TABLE Kas(x)")});
        const QByteArray sah = wp::db::tulisVonis(v);
        QTest::newRow("sah") << sah << true;
        QTest::newRow("kosong") << QByteArray() << false;
        QTest::newRow("terpotong") << sah.left(sah.size() - 1) << false;
        // The end record is the last 17 bytes. Without it the remaining records are all whole, yet
        // the data is refused, so a child that stops between two records does not pass for one
        // that finished.
        QTest::newRow("tanpa akhir") << sah.left(sah.size() - 17) << false;
        QTest::newRow("sisa sesudah akhir") << sah + 'x' << false;
        QTest::newRow("akhir dua kali") << sah + sah.right(17) << false;
        QByteArray hitung = sah;
        // Changes one byte inside the end record; the record lengths still fit, so only its
        // content disagrees with what came before.
        hitung[hitung.size() - 5] = 1;
        QTest::newRow("jumlah tidak cocok") << hitung << false;
        QByteArray besar = sah;
        // Bytes 1 to 4 after the tag hold the record's length. Read little-endian they now say
        // 0x7fffffff, 2147483647 bytes, far more than the data has.
        besar[1] = char(0xff);
        besar[2] = char(0xff);
        besar[3] = char(0xff);
        besar[4] = char(0x7f);
        QTest::newRow("panjang rekaman palsu") << besar << false;
        QByteArray tag = sah;
        tag[0] = 'Q';
        QTest::newRow("tag tak dikenal") << tag << false;

        VonisDb banyak = v;
        banyak.skema.clear();
        // The loop adds kBarisPeriksaMaks + 1 lines to the "ok" already there, two over the limit;
        // the resize below cuts them to exactly the limit, which is still accepted.
        for (int i = 0; i <= wp::db::kBarisPeriksaMaks; ++i)
            banyak.temuan << QStringLiteral("baris %1").arg(i);
        QTest::newRow("baris periksa berlebih") << wp::db::tulisVonis(banyak) << false;
        banyak.temuan.resize(wp::db::kBarisPeriksaMaks);
        QTest::newRow("baris periksa pada batas") << wp::db::tulisVonis(banyak) << true;

        VonisDb skema = v;
        // One row over the limit.
        skema.skema.assign(size_t(wp::db::kBarisSkemaMaks) + 1, v.skema.front());
        QTest::newRow("skema berlebih") << wp::db::tulisVonis(skema) << false;

        VonisDb kunci = v;
        // Keys count from 0, so kKunciMaks - 1 is the last valid position and this is the first
        // one outside.
        kunci.kunciKe = wp::db::kKunciMaks;
        QTest::newRow("kunci di luar batas") << wp::db::tulisVonis(kunci) << false;

        VonisDb tanpaFile = v;
        tanpaFile.keadaan.utama = {};
        QTest::newRow("tanpa file utama") << wp::db::tulisVonis(tanpaFile) << false;
        VonisDb walHantu = v;
        // Only the number is set; the -wal is still marked absent, and the two contradict each
        // other.
        walHantu.keadaan.wal.ino = 5;
        QTest::newRow("-wal tak ada bernomor") << wp::db::tulisVonis(walHantu) << false;
        VonisDb stat = v;
        stat.statistik.push_back({QStringLiteral("Kas"), QString(), QStringLiteral("1"), true, false});
        QTest::newRow("statistik") << wp::db::tulisVonis(stat) << true;
        // The row is still marked as having a NULL index, so a name beside that mark is refused.
        stat.statistik.back().indeks = QStringLiteral("x");
        QTest::newRow("statistik null bernama") << wp::db::tulisVonis(stat) << false;
        // A verdict that the file changed is accepted with the state alone, without findings or
        // schema.
        VonisDb berubah;
        berubah.hasil = VonisDb::Hasil::Berubah;
        berubah.keadaan = v.keadaan;
        QTest::newRow("berubah") << wp::db::tulisVonis(berubah) << true;

        // A schema row's fields that claim more than the record holds.
        QByteArray medan = sah;
        // Finds the schema record by its tag; this relies on no earlier byte being an 'S', which
        // holds for the small numbers and the "ok" before it.
        const qsizetype s = medan.indexOf('S');
        // Past the tag and four length bytes, s + 5 is the first byte of the first field's length.
        // It now claims at least 127, while the row's four texts have 30 characters together. The
        // record's own length is left right, so the bound inside the record is what gets tested.
        medan[s + 5] = char(0x7f);
        QTest::newRow("medan skema palsu") << medan << false;
    }
    void dekoder()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, diterima);
        // Only acceptance is compared, not the decoded content.
        QCOMPARE(wp::db::bacaVonis(data).has_value(), diterima);
    }
};

QTEST_GUILESS_MAIN(tst_PeriksaDb)
#include "tst_PeriksaDb.moc"
