// Backup and restore of a database file: the copy holds what the write-ahead log holds, a cancel or
// the live file as target writes nothing, a file that is not this database or whose bytes changed
// since the backup restores nothing, a good restore brings the backup's rows with the connection open
// again, and a restore cut off at any step leaves the old or the restored file under the name.
#include "backoffice/DaftarJendelaBackoffice.h"
#include "platform/ui/PemilihFile.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/LingkunganUji.h"
#include "support/ModeFile.h"
#include "support/PesanUji.h"

#include "backoffice/CadanganDatabase.h"
#include "backoffice/FrmPengaturanDBHapus.h"
#include "platform/settings/PengaturanPengguna.h"
#include "startup/ModKoneksi.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {

const QString kKunci = QStringLiteral("rahasia toko");

int jumlahBarang(db::Koneksi& k)
{
    return k.query(QStringLiteral("SELECT count(*) FROM MASTERBARANG")).at(0).nilai(0).toInt();
}

// The program's own database (encrypted unless kunci is empty): its key in the settings store, its
// connection opened as the program opens it.
struct DuniaTerkunci {
    explicit DuniaTerkunci(const QString& kunci = kKunci) : db(QStringLiteral("sqlite"), kunci)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        settings::SaveSettingRahasia(QStringLiteral("Wirapasar_K7"), QStringLiteral("Password"),
                                     QStringLiteral("Password"), kunci);
        NamaAplikasiRegistry = QStringLiteral("Wirapasar_K7");
        JenisDatabase = QStringLiteral("access");
        PathDatabase = db.path();
        // The fixture's own connection closes, so that the program's is the only one on the file.
        db.koneksi()->close();
        BukaKoneksi();
    }
    ~DuniaTerkunci() { KoneksiDatabase = db::koneksiTertutup(); }
    void barang(const QString& kode)
    {
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES (?)"), {kode});
    }

    LingkunganUji env;
    PesanUji pesan;
    DatabaseUji db;
};

bool hanyaPemilik(const QString& path)
{
    const QFileDevice::Permissions lain = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo::exists(path) && !(QFile::permissions(path) & lain);
}

void balikSatuByte(const QString& path, qint64 di)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(di));
    const char c = f.read(1).at(0);
    QVERIFY(f.seek(di));
    f.write(QByteArray(1, char(c ^ 0x10)));
}

// What a crash would leave on disk at this moment: every file of the database's name copied.
void salinKeadaan(const QString& pathDb, const QString& keFolder)
{
    const QFileInfo fi(pathDb);
    QDirIterator it(fi.absolutePath(), {fi.fileName() + QLatin1Char('*')}, QDir::Files);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile::copy(f, keFolder + QLatin1Char('/') + QFileInfo(f).fileName());
    }
}

} // namespace

class TstCadanganDatabase : public QObject {
    Q_OBJECT
private slots:
    void backupMemuatIsiWal()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        d.barang(QStringLiteral("B2"));
        // The rows are committed but still in the write-ahead log.
        QVERIFY(QFileInfo(d.db.path() + QStringLiteral("-wal")).size() > 0);
        const QString tujuan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(tujuan, true, nullptr));
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil dibackup"));
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(jumlahBarang(*db::bukaSqlite(tujuan, kKunci)), 2);
        bool kunciSalah = false;
        try {
            db::bukaSqlite(tujuan, QStringLiteral("salah"));
        } catch (const db::DbError&) {
            kunciSalah = true;
        }
        QVERIFY(kunciSalah);
    }

    void batalDanFileHidupTidakMenulis()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        FrmPengaturanDBHapus w;
        auto lama = ui::aturPemilihFile([](const ui::PermintaanFile& p, bool simpan) {
            Q_ASSERT(simpan);
            Q_ASSERT(p.fileAwal.endsWith(QStringLiteral("-DatabaseWirapasar.db")));
            return QString();
        });
        w.FungsiBackUpDatabase();
        ui::aturPemilihFile(lama);
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(QDir(d.env.folder()).entryList(QStringList{"*.db"}).size(), 0);

        QVERIFY(!cadangkanDatabaseKe(d.db.path(), true, nullptr));
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa dibackup: ")));
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
    }

    void restoreMenolakFileAsing()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        // A picture, a database with another key, one without the shop's tables, the live file.
        d.env.tulisFile(QStringLiteral("gambar.db"), QByteArray("\xff\xd8\xff\xe0 JFIF bukan database"));
        const QString lain = d.env.file(QStringLiteral("lain.db"));
        db::buatSqlite(lain, QStringLiteral("kunci lain"))->execute(QStringLiteral("CREATE TABLE x (a)"));
        const QString kosong = d.env.file(QStringLiteral("kosong.db"));
        db::buatSqlite(kosong, kKunci)->execute(QStringLiteral("CREATE TABLE MASTERBARANG (Kode)"));
        for (const QString& sumber : {d.env.file(QStringLiteral("gambar.db")), lain, kosong, d.db.path()}) {
            d.pesan.bersihkan();
            QVERIFY2(!pulihkanDatabaseDari(sumber, nullptr), qPrintable(sumber));
            QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa di-Restore: ")));
            QVERIFY(KoneksiDatabase->isOpen());
            QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
        }
        QVERIFY(!QFile::exists(d.db.path() + QStringLiteral(".pulih")));
    }

    void restoreMembawaIsiCadangan()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        d.barang(QStringLiteral("B2"));
        d.barang(QStringLiteral("B3"));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 3);

        FrmPengaturanDBHapus w;
        auto lama = ui::aturPemilihFile([&](const ui::PermintaanFile&, bool) { return cadangan; });
        // No at the first question, then Cancel at the second: nothing changes.
        d.pesan.jawab(ui::Jawaban::Tidak);
        w.FungsiRestoreDatabase();
        d.pesan.jawab(ui::Jawaban::Ya);
        d.pesan.jawab(ui::Jawaban::Batal);
        w.FungsiRestoreDatabase();
        QCOMPARE(d.pesan.jumlah(), 3);
        QCOMPARE(d.pesan.kotak().at(2).bawaan, ui::Jawaban::Batal);
        // The texts name the buttons: "tekan YES ... tekan NO", "tekan OK ... tekan CANCEL".
        QCOMPARE(d.pesan.kotak().at(1).tombol, ui::Tombol::YesNo);
        QCOMPARE(d.pesan.kotak().at(2).tombol, ui::Tombol::OkCancel);
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 3);

        d.pesan.jawab(ui::Jawaban::Ya);
        d.pesan.jawab(ui::Jawaban::Ok);
        w.FungsiRestoreDatabase();
        ui::aturPemilihFile(lama);
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil di-Restore  "));
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
        QVERIFY(!QFile::exists(d.db.path() + QStringLiteral(".lama")));
        // The restored file still opens with the shop's key.
        KoneksiDatabase->close();
        QCOMPARE(jumlahBarang(*db::bukaSqlite(d.db.path(), kKunci)), 1);
    }

    void backupPolosMencatatChecksum()
    {
        DuniaTerkunci d{QString()};
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES (?, ?)"),
                                 {QStringLiteral("B1"), QStringLiteral("Beras Premium Pulen")});
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        // The backup and its checksum are the owner's alone; the checksum in sha256sum's form.
        const QString catatan = db::fileSidikCadangan(cadangan);
        QVERIFY(hanyaPemilik(cadangan));
        QVERIFY(hanyaPemilik(catatan));
        QFile fc(cadangan);
        QVERIFY(fc.open(QIODevice::ReadOnly));
        QByteArray isi = fc.readAll();
        fc.close();
        QCOMPARE(d.env.bacaFile(QStringLiteral("cadangan.db.sha256")),
                 QCryptographicHash::hash(isi, QCryptographicHash::Sha256).toHex() + "  cadangan.db\n");

        // Eight bytes of the stored name overwritten: the engine's own check finds nothing wrong.
        const qsizetype di = isi.indexOf("Beras Premium");
        QVERIFY(di > 0);
        isi.replace(di, 8, "XXXXXXXX");
        QVERIFY(fc.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fc.write(isi);
        fc.close();
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('B2')"));
        QVERIFY(!pulihkanDatabaseDari(cadangan, nullptr));
        QVERIFY2(d.pesan.terakhir().teks.startsWith(
                     QStringLiteral("Database tidak bisa di-Restore: file cadangan rusak: isinya tidak sama "
                                    "dengan checksum")),
                 qPrintable(d.pesan.terakhir().teks));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 2);
        QVERIFY(!QFile::exists(d.db.path() + QStringLiteral(".pulih")));

        // Without its checksum the file is checked as before, and a good backup restores.
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        QVERIFY(QFile::remove(catatan));
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('B3')"));
        QVERIFY(pulihkanDatabaseDari(cadangan, nullptr));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 2);
    }

    void restoreTerputusDiselesaikanSaatMulai_data()
    {
        QTest::addColumn<int>("langkah");        // the step after which the crash came
        QTest::addColumn<QStringList>("hilang"); // the names then empty (suffixes of the database's)
        QTest::addColumn<int>("barang");         // the rows of the file under the name afterwards
        QTest::addColumn<bool>("menungguBuka");  // the old file waits aside for the open
        QTest::newRow("file lama diberi nama kedua") << 1 << QStringList() << 3 << false;
        QTest::newRow("salinan sudah memakai nama") << 2 << QStringList() << 1 << true;
        QTest::newRow("salinan belum selesai disiapkan") << 1 << QStringList{".lama"} << 3 << false;
        // What a swap by two renames left when cut off between them, or before its second.
        QTest::newRow("nama kosong, file lama dan salinan ada") << 1 << QStringList{""} << 1 << true;
        QTest::newRow("nama kosong, hanya file lama") << 1 << QStringList{"", ".pulih"} << 3 << false;
    }

    void restoreTerputusDiselesaikanSaatMulai()
    {
        QFETCH(int, langkah);
        QFETCH(QStringList, hilang);
        QFETCH(int, barang);
        QFETCH(bool, menungguBuka);
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        d.barang(QStringLiteral("B2"));
        d.barang(QStringLiteral("B3"));

        QTemporaryDir keadaan;
        db::titikUjiPulih() = [&](int l) {
            if (l == langkah)
                salinKeadaan(d.db.path(), keadaan.path());
        };
        const bool pulih = pulihkanDatabaseDari(cadangan, nullptr);
        db::titikUjiPulih() = nullptr;
        QVERIFY(pulih);
        KoneksiDatabase->close();

        const QString path = keadaan.filePath(QFileInfo(d.db.path()).fileName());
        QVERIFY(QFile::exists(path));
        for (const QString& akhiran : std::as_const(hilang))
            QVERIFY(QFile::remove(path + akhiran));
        QCOMPARE(db::rampungkanPulihSqlite(path), menungguBuka);
        QVERIFY(!QFile::exists(path + QStringLiteral(".pulih")));
        QCOMPARE(jumlahBarang(*db::bukaSqlite(path, kKunci)), barang);
        if (menungguBuka)
            db::selesaiPulihSqlite(path);
        QVERIFY(!QFile::exists(path + QStringLiteral(".lama")));
    }

    // A damaged backup is refused in one sentence; what the engine found goes to the log.
    void restoreCadanganRusakSatuKalimat_data()
    {
        // Where the flipped byte lies, in quarters of the file's pages (4: its last page; -1: the root page
        // of the items). Depending on the page the engine lists up to a hundred page errors, cannot
        // parse the schema, or fails the read: each goes to the log, and the refusal is one sentence.
        QTest::addColumn<int>("perempat");
        QTest::addColumn<bool>("dicatat"); // what the engine found is in the log
        QTest::addColumn<QString>("alasan");
        const QString rusak = QStringLiteral("file cadangan rusak");
        QTest::newRow("seperempat") << 1 << true << rusak;
        QTest::newRow("setengah") << 2 << true << rusak;
        QTest::newRow("tiga perempat") << 3 << true << rusak;
        QTest::newRow("halaman terakhir") << 4 << true << rusak;
        QTest::newRow("akar tabel barang") << -1 << true << rusak;
        // Page 1 holds the schema and the key's check: it reads as another key would.
        QTest::newRow("halaman pertama")
            << 0 << false
            << QStringLiteral("file rusak, bukan database program ini, atau kata kuncinya lain");
    }
    void restoreCadanganRusakSatuKalimat()
    {
        QFETCH(int, perempat);
        QFETCH(bool, dicatat);
        QFETCH(QString, alasan);
        DuniaTerkunci d;
        // Enough rows for the file to have many pages whose damage the engine reports one by one.
        for (int i = 0; i < 400; ++i)
            KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES (?, ?)"),
                                     {QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')),
                                      QStringLiteral("Barang nomor %1 dengan nama panjang").arg(i)});
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        QVERIFY(QFile::remove(db::fileSidikCadangan(cadangan)));
        int halaman = 1;
        {
            const db::KoneksiPtr k = db::bukaSqlite(cadangan, kKunci);
            const auto angka = [&k](const char* sql) {
                return k->query(QString::fromLatin1(sql)).at(0).nilai(0).toInt();
            };
            if (perempat < 0)
                halaman = angka("SELECT rootpage FROM sqlite_master WHERE name = 'MASTERBARANG'");
            else if (perempat > 0)
                halaman = angka("PRAGMA page_count") * perempat / 4;
        }
        // SQLCipher's pages are 1 KB.
        balikSatuByte(cadangan, qint64(halaman - 1) * 1024 + 100);
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('BARU')"));

        if (dicatat)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "^File database rusak: .*\\(kode \\d+\\)\n.")));
        QVERIFY(!pulihkanDatabaseDari(cadangan, nullptr));
        const QString teks = d.pesan.terakhir().teks;
        QCOMPARE(teks, QStringLiteral("Database tidak bisa di-Restore: ") + alasan +
                           QStringLiteral("; database yang ada tidak diubah."));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 401);
        QVERIFY(!QFile::exists(d.db.path() + QStringLiteral(".pulih")));
    }

    // Under the usual umask the restored file and the files the engine keeps beside it are the
    // owner's alone, whatever mode the chosen backup has.
    void restoreMilikPemilik()
    {
        const UmaskBiasa umask;
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        QCOMPARE(modeFile(cadangan), 0600);
        QVERIFY(QFile::setPermissions(cadangan, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(pulihkanDatabaseDari(cadangan, nullptr));
        d.barang(QStringLiteral("B2"));
        QStringList salah;
        for (const char* akhiran : {"", "-wal", "-shm"})
            if (const int m = modeFile(d.db.path() + QLatin1String(akhiran)); m != 0600)
                salah << QStringLiteral("%1 %2").arg(QLatin1String(akhiran)).arg(m, 0, 8);
        QVERIFY2(salah.isEmpty(), qPrintable(salah.join(QStringLiteral(", "))));
    }

    // A backup made before tables and columns were added is brought to the program's schema by the
    // restore itself, as the start does, so the item import writes its columns at once.
    void restoreCadanganLamaDitingkatkan()
    {
        DuniaTerkunci d;
        const QString cadangan = d.env.file(QStringLiteral("lama.db"));
        {
            // The tables with their first columns only, as an old version of the program made them.
            const db::KoneksiPtr lama = db::buatSqlite(cadangan, kKunci);
            buatTabelPada(*lama);
            lama->execute(QStringLiteral("DROP TABLE HistoryProgram"));
            lama->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('LAMA')"));
        }
        QVERIFY(!db::bukaSqlite(cadangan, kKunci)
                     ->daftarKolom(QStringLiteral("MASTERBARANG"))
                     .contains(QStringLiteral("DiskonPersen"), Qt::CaseInsensitive));
        QVERIFY(pulihkanDatabaseDari(cadangan, nullptr));
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil di-Restore  "));
        QVERIFY(
            KoneksiDatabase->daftarTabel().contains(QStringLiteral("HistoryProgram"), Qt::CaseInsensitive));
        for (const DefinisiTabel& t : DaftarTabel())
            for (const DefinisiKolom& c : t.kolom)
                QVERIFY2(KoneksiDatabase->daftarKolom(t.nama).contains(c.nama, Qt::CaseInsensitive),
                         qPrintable(t.nama + QLatin1Char('.') + c.nama));
        KoneksiDatabase->execute(
            QStringLiteral("UPDATE MASTERBARANG SET Nama = ?, DiskonPersen = ? WHERE Kode = ?"),
            {QStringLiteral("Beras"), QStringLiteral("5"), QStringLiteral("LAMA")});
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
    }

    void jalurServerMenolak()
    {
        DuniaTerkunci d;
        JenisDatabase = QStringLiteral("mysql");
        QVERIFY(!cadangkanDatabaseKe(d.env.file(QStringLiteral("x.db")), true, nullptr));
        QVERIFY(!pulihkanDatabaseDari(d.env.file(QStringLiteral("x.db")), nullptr));
        QCOMPARE(d.pesan.jumlah(), 2);
        QVERIFY(!QFile::exists(d.env.file(QStringLiteral("x.db"))));
        JenisDatabase = QStringLiteral("access");
    }
};

QTEST_MAIN(TstCadanganDatabase)
#include "tst_CadanganDatabase.moc"
