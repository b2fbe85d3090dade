// Backup and restore of a database file: the copy holds what the write-ahead log holds, a cancel or
// the live file as target writes nothing, a file that is not this database or whose bytes changed
// since the backup restores nothing, a good restore brings the backup's rows with the connection open
// again, and a restore cut off at any step leaves the old or the restored file under the name.
#include "backoffice/DaftarJendelaBackoffice.h"
#include "platform/ui/PemilihFile.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseBuatan.h"
#include "support/DatabaseUji.h"
#include "support/LingkunganUji.h"
#include "support/ModeFile.h"
#include "support/PesanUji.h"

#include "backoffice/CadanganDatabase.h"
#include "backoffice/FrmPengaturanDBHapus.h"
#include "platform/settings/PengaturanPengguna.h"
#include "startup/ModKoneksi.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

QByteArray sidikFile(const QString& path)
{
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return QByteArray();
    return h.result();
}

// kerja run in a child process of its own (its own locks on the files); its exit code, 8 when it threw.
int diProsesLain(const std::function<int()>& kerja)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int hasil = 8;
        try {
            hasil = kerja();
        } catch (...) {
        }
        ::_exit(hasil);
    }
    int status = -1;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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

    // The copy takes many steps, the window showing how far it is; the program's connection writes
    // meanwhile, and the copy is the shop as it was when the copy began: whole, with the file's own
    // header fields, encrypted exactly when the shop's file is.
    void backupSalinHalamanDenganKemajuan_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::newRow("terkunci") << kKunci;
        QTest::newRow("polos") << QString();
    }
    void backupSalinHalamanDenganKemajuan()
    {
        QFETCH(QString, kunci);
        DuniaTerkunci d{kunci};
        // About 12 MB: several steps of 2,048 pages on either page size.
        db::dalamTransaksi(*KoneksiDatabase, [] {
            const QString isi(200, QLatin1Char('x'));
            for (int i = 0; i < 6000; ++i)
                KoneksiDatabase->execute(
                    QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Kategori, Satuan, SuplierKode, "
                                   "SuplierNama, StokMin, Lokasi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("B%1").arg(i), isi, isi, isi, isi, isi, isi, isi});
        });
        KoneksiDatabase->execute(QStringLiteral("PRAGMA user_version = 7"));
        QList<int> nilai;
        int tulis = 0;
        QTimer jam;
        jam.setInterval(0);
        connect(&jam, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w);
                    p && p->objectName() == QLatin1String("FrmBackupDatabase") && p->isVisible()) {
                    nilai << p->value();
                    // Written while the copy runs (the check comes after it).
                    if (p->value() < db::permilSalinCadangan && tulis == 0) {
                        ++tulis;
                        KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('SELAMA')"));
                    }
                }
        });
        jam.start();
        const QString tujuan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(tujuan, false, nullptr));
        jam.stop();
        QVERIFY2(nilai.size() >= 2, qPrintable(QString::number(nilai.size())));
        QCOMPARE(tulis, 1);
        QVERIFY(std::is_sorted(nilai.begin(), nilai.end()));
        QVERIFY(nilai.first() < 1000);

        const db::KoneksiPtr c = db::bukaSqlite(tujuan, kunci);
        QCOMPARE(c->query(QStringLiteral("PRAGMA integrity_check")).at(0).nilai(0).toString(), QStringLiteral("ok"));
        QCOMPARE(jumlahBarang(*c), 6000);
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 6001);
        QCOMPARE(c->query(QStringLiteral("PRAGMA user_version")).at(0).nilai(0).toInt(), 7);
        c->close();
        QFile f(tujuan);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(16) == QByteArray("SQLite format 3\0", 16), kunci.isEmpty());
        // Nothing else is left beside the backup and its checksum.
        QCOMPARE(QDir(d.env.folder()).entryList({QStringLiteral("cadangan.db*")}, QDir::Files | QDir::System),
                 (QStringList{QStringLiteral("cadangan.db"), QStringLiteral("cadangan.db.sha256")}));
    }

    // What the byte copy rests on: a read whose snapshot is the main file alone (taken with the WAL
    // empty) keeps every checkpoint of another process, in every mode, out of the main file, while
    // that process's writers go on into the WAL; once the read ends, a checkpoint writes the file.
    void bacaanBerkasUtamaMenahanCheckpoint_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::newRow("terkunci") << kKunci;
        QTest::newRow("polos") << QString();
    }
    void bacaanBerkasUtamaMenahanCheckpoint()
    {
        QFETCH(QString, kunci);
        DuniaTerkunci d{kunci};
        d.barang(QStringLiteral("B1"));
        const QString path = d.db.path();
        const db::KoneksiPtr baca = db::bukaSqlite(path, kunci);
        QCOMPARE(baca->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).at(0).nilai(0).toInt(), 0);
        baca->execute(QStringLiteral("BEGIN"));
        QCOMPARE(jumlahBarang(*baca), 1);
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        const QByteArray sebelum = sidikFile(path);
        const int hasil = diProsesLain([&] {
            const db::KoneksiPtr k = db::bukaSqlite(path, kunci);
            k->query(QStringLiteral("PRAGMA busy_timeout = 100"));
            for (int i = 0; i < 20; ++i)
                k->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES (?)"), {QStringLiteral("A%1").arg(i)});
            int salah = 0;
            for (const char* mode : {"PASSIVE", "FULL", "RESTART", "TRUNCATE"}) {
                // busy, frames in the WAL, frames written back into the main file
                const db::Rows r = k->query(QStringLiteral("PRAGMA wal_checkpoint(%1)").arg(QLatin1String(mode)));
                if (r.at(0).nilai(1).toInt() <= 0 || r.at(0).nilai(2).toInt() != 0)
                    salah |= 1;
            }
            return salah | (jumlahBarang(*k) == 21 ? 0 : 2);
        });
        QCOMPARE(hasil, 0);
        QCOMPARE(sidikFile(path), sebelum);
        QCOMPARE(jumlahBarang(*baca), 1);
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        baca->execute(QStringLiteral("ROLLBACK"));
        baca->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(sidikFile(path) != sebelum);
        QCOMPARE(jumlahBarang(*db::bukaSqlite(path, kunci)), 21);
    }

    // Another process posts all the while (and checkpoints after every posting) as backups are made
    // of the file's bytes: each backup opens, passes the integrity check and holds a state that
    // existed (every posting whole: its item with its count), and the postings go on meanwhile.
    void backupSelamaPenulisLain_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::newRow("terkunci") << kKunci;
        QTest::newRow("polos") << QString();
    }
    void backupSelamaPenulisLain()
    {
        QFETCH(QString, kunci);
        DuniaTerkunci d{kunci};
        KoneksiDatabase->execute(QStringLiteral("CREATE TABLE UjiHitung (n INTEGER)"));
        KoneksiDatabase->execute(QStringLiteral("INSERT INTO UjiHitung VALUES (0)"));
        db::dalamTransaksi(*KoneksiDatabase, [] {
            const QString isi(240, QLatin1Char('x'));
            for (int i = 0; i < 8000; ++i)
                KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Lokasi) VALUES (?, ?, ?)"),
                                         {QStringLiteral("B%1").arg(i), isi, isi});
        });
        const QString path = d.db.path();
        const auto posting = [](db::Koneksi& k) {
            return k.query(QStringLiteral("SELECT n FROM UjiHitung")).at(0).nilai(0).toInt();
        };
        int henti[2];
        QVERIFY(::pipe(henti) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int salah = 0;
            try {
                ::close(henti[1]);
                ::fcntl(henti[0], F_SETFL, O_NONBLOCK);
                const db::KoneksiPtr k = db::bukaSqlite(path, kunci);
                QElapsedTimer jam;
                jam.start();
                char c;
                for (int i = 0; ::read(henti[0], &c, 1) < 0 && jam.elapsed() < 30000; ++i) {
                    db::dalamTransaksi(*k, [&] {
                        k->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES (?)"), {QStringLiteral("W%1").arg(i)});
                        k->execute(QStringLiteral("UPDATE UjiHitung SET n = n + 1"));
                    });
                    k->query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                    ::usleep(5000);
                }
            } catch (...) {
                salah = 1;
            }
            ::_exit(salah);
        }
        ::close(henti[0]);
        QElapsedTimer tunggu;
        tunggu.start();
        while (posting(*KoneksiDatabase) < 5 && tunggu.elapsed() < 10000)
            QTest::qWait(5);
        int lewatBerkas = 0;
        for (int i = 0; i < 3; ++i) {
            const QString tujuan = d.env.file(QStringLiteral("cadangan%1.db").arg(i));
            const int sebelum = posting(*KoneksiDatabase);
            lewatBerkas += db::cadangkanSqlite(*KoneksiDatabase, tujuan) == db::CaraCadangan::Berkas;
            const db::KoneksiPtr c = db::bukaSqlite(tujuan, kunci);
            QCOMPARE(c->query(QStringLiteral("PRAGMA integrity_check")).at(0).nilai(0).toString(), QStringLiteral("ok"));
            const int n = posting(*c);
            QVERIFY2(n >= sebelum && n <= posting(*KoneksiDatabase), qPrintable(QString::number(n)));
            const db::Rows w = c->query(QStringLiteral("SELECT count(*), max(CAST(substr(Kode, 2) AS INTEGER)) FROM "
                                                       "MASTERBARANG WHERE Kode LIKE 'W%'"));
            QCOMPARE(w.at(0).nilai(0).toInt(), n);
            QCOMPARE(w.at(0).nilai(1).toInt(), n - 1);
            QCOMPARE(jumlahBarang(*c), 8000 + n);
        }
        const int akhir = posting(*KoneksiDatabase);
        QVERIFY(::write(henti[1], "x", 1) == 1);
        ::close(henti[1]);
        int status = -1;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The writer was not held back by the copies.
        QVERIFY2(akhir > 5, qPrintable(QString::number(akhir)));
        QVERIFY2(lewatBerkas > 0, "no backup was made of the file's bytes");
    }

    // Inside a transaction the shop is not whole yet: the backup is refused and writes nothing.
    void backupDalamTransaksiDitolak()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        KoneksiDatabase->mulai();
        d.barang(QStringLiteral("B2"));
        QVERIFY(!cadangkanDatabaseKe(d.env.file(QStringLiteral("cadangan.db")), true, nullptr));
        KoneksiDatabase->batal();
        QCOMPARE(d.pesan.terakhir().teks,
                 QStringLiteral("Database tidak bisa dibackup: database sedang dalam transaksi"));
        QCOMPARE(QDir(d.env.folder()).entryList({QStringLiteral("cadangan.db*")}, QDir::Files | QDir::System).size(), 0);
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

    // A shared backup folder where someone planted names: a symlink at the checksum's temporary name is
    // not followed, and a backup or checksum name that is not a regular file is refused by its own
    // message with nothing written.
    void backupTidakMengikutiNamaTertanam_data()
    {
        QTest::addColumn<QString>("tanam");   // the name beside cadangan.db
        QTest::addColumn<QString>("jenis");   // symlink or fifo
        QTest::addColumn<QString>("pesan");   // empty: the backup is written
        QTest::newRow("symlink di nama sementara checksum") << ".sha256.menyalin" << "symlink" << QString();
        QTest::newRow("symlink di nama checksum")
            << ".sha256" << "symlink" << "bukan file biasa (tautan simbolik)";
        QTest::newRow("fifo di nama backup") << "" << "fifo" << "bukan file biasa (FIFO)";
        QTest::newRow("fifo di nama checksum") << ".sha256" << "fifo" << "bukan file biasa (FIFO)";
    }
    void backupTidakMengikutiNamaTertanam()
    {
        QFETCH(QString, tanam);
        QFETCH(QString, jenis);
        QFETCH(QString, pesan);
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        const QString korban = d.env.file(QStringLiteral("korban.txt"));
        d.env.tulisFile(QStringLiteral("korban.txt"), "milik orang lain");
        QVERIFY(QFile::setPermissions(korban, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther));
        const QString nama = cadangan + tanam;
        if (jenis == QLatin1String("symlink"))
            QVERIFY(QFile::link(korban, nama));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(nama).constData(), 0600), 0);

        const bool ok = cadangkanDatabaseKe(cadangan, true, nullptr);
        QCOMPARE(d.env.bacaFile(QStringLiteral("korban.txt")), QByteArray("milik orang lain"));
        QVERIFY(QFile::permissions(korban) & QFileDevice::ReadOther);
        if (pesan.isEmpty()) {
            QVERIFY(ok);
            QVERIFY(hanyaPemilik(db::fileSidikCadangan(cadangan)));
            QVERIFY(QFileInfo(db::fileSidikCadangan(cadangan)).isFile() &&
                    !QFileInfo(db::fileSidikCadangan(cadangan)).isSymLink());
            return;
        }
        QVERIFY(!ok);
        QVERIFY2(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa dibackup: file tujuan ")) &&
                     d.pesan.terakhir().teks.endsWith(pesan),
                 qPrintable(d.pesan.terakhir().teks));
        // The planted name stands as it was; no backup was written beside it.
        QVERIFY(QFileInfo(nama).isSymLink() || !QFileInfo(nama).isFile());
        if (!tanam.isEmpty())
            QVERIFY(!QFileInfo::exists(cadangan));
    }

    // The window asks in its own words before an existing backup is replaced, and refuses a name
    // that is not a regular file before any question.
    void jendelaBackupBertanyaSendiri()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("ada.db"));
        d.env.tulisFile(QStringLiteral("ada.db"), "lama");
        FrmPengaturanDBHapus w;
        QString dipilih = cadangan;
        bool tanyaTimpa = true;
        auto lama = ui::aturPemilihFile([&](const ui::PermintaanFile& p, bool) {
            tanyaTimpa = p.tanyaTimpa;
            return dipilih;
        });
        d.pesan.jawab(ui::Jawaban::Tidak);
        w.FungsiBackUpDatabase();
        QVERIFY(!tanyaTimpa);
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("File ada.db sudah ada. Ganti file itu dengan backup yang baru?"));
        QCOMPARE(d.env.bacaFile(QStringLiteral("ada.db")), QByteArray("lama"));
        d.pesan.jawab(ui::Jawaban::Ya);
        w.FungsiBackUpDatabase();
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil dibackup"));
        QCOMPARE(jumlahBarang(*db::bukaSqlite(cadangan, kKunci)), 1);

        dipilih = d.env.file(QStringLiteral("pipa.db"));
        QCOMPARE(::mkfifo(QFile::encodeName(dipilih).constData(), 0600), 0);
        d.pesan.bersihkan();
        w.FungsiBackUpDatabase();
        ui::aturPemilihFile(lama);
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY2(d.pesan.terakhir().teks.contains(QStringLiteral("bukan file biasa (FIFO)")),
                 qPrintable(d.pesan.terakhir().teks));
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

    // A backup is the program's own database: what it holds beyond this program's tables and indexes
    // is refused by name before anything replaces the live file, and a file whose schema crashes the
    // engine is refused as damaged while this process goes on.
    void restoreHanyaObjekProgram_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("alasan"); // empty: restored
        QTest::newRow("trigger") << QStringList{"CREATE TRIGGER hapus_kas AFTER INSERT ON Kas BEGIN "
                                                "DELETE FROM Kas WHERE rowid = new.rowid; END"}
                                 << "file memuat objek yang tidak dibuat program ini: trigger hapus_kas";
        QTest::newRow("trigger dan view")
            << QStringList{"CREATE VIEW v_kas AS SELECT * FROM Kas",
                           "CREATE TRIGGER t1 AFTER UPDATE ON MASTERBARANG BEGIN SELECT 1; END"}
            << "file memuat objek yang tidak dibuat program ini: view v_kas, trigger t1";
        QTest::newRow("tabel dan indeks asing")
            << QStringList{"CREATE TABLE Rahasia (x)", "CREATE INDEX ix_Kas_Status ON Kas (Status)",
                           "CREATE INDEX ix_Kas_Faktur2 ON Kas (Faktur)"}
            << "file memuat objek yang tidak dibuat program ini: tabel Rahasia, indeks ix_Kas_Status, indeks "
               "ix_Kas_Faktur2";
        // An index of ours under another table's name is not ours.
        QTest::newRow("indeks program pada tabel lain")
            << QStringList{"DROP INDEX ix_Kas_Tanggal", "CREATE INDEX ix_Kas_Tanggal ON Biaya (Tanggal)"}
            << "file memuat objek yang tidak dibuat program ini: indeks ix_Kas_Tanggal (definisi lain)";
        // Each insert into this Kas would silently replace the last one of its category.
        QTest::newRow("Kas dengan ON CONFLICT REPLACE")
            << QStringList{"ALTER TABLE Kas RENAME TO Kas_lama",
                           "CREATE TABLE Kas (Faktur TEXT, Tanggal DATETIME, Kategori TEXT, Pemasukan TEXT, "
                           "Pengeluaran TEXT, Keterangan TEXT, Operator TEXT, Status TEXT, PemasukanPengeluaran TEXT, "
                           "UNIQUE(Kategori) ON CONFLICT REPLACE)",
                           "DROP TABLE Kas_lama"}
            << "file memuat objek yang tidak dibuat program ini: tabel Kas (definisi lain), indeks "
               "sqlite_autoindex_Kas_1";
        QTest::newRow("indeks UNIQUE bernama program")
            << QStringList{"DROP INDEX ix_Kas_Faktur", "CREATE UNIQUE INDEX ix_Kas_Faktur ON Kas (Faktur)"}
            << "file memuat objek yang tidak dibuat program ini: indeks ix_Kas_Faktur (definisi lain)";
        // A row-size estimate of zero divides by zero in this engine's planner at every start.
        QTest::newRow("statistik sz=1")
            << QStringList{"ANALYZE", "INSERT INTO sqlite_stat1 VALUES ('Kas', NULL, '1000 sz=1')"}
            << "file memuat objek yang tidak dibuat program ini: statistik Kas";
        QStringList banyak;
        for (int i = 1; i <= 10; ++i)
            banyak << QStringLiteral("CREATE VIEW v%1 AS SELECT %1").arg(i);
        QTest::newRow("sepuluh view") << banyak
                                      << "file memuat objek yang tidak dibuat program ini: view v1, view v2, "
                                         "view v3, view v4, view v5, view v6, view v7, view v8 dan 2 lainnya";
        QTest::newRow("skema ditulis ulang")
            << QStringList{"PRAGMA writable_schema = ON",
                           "UPDATE sqlite_master SET sql = 'CREATE TABLE b AS SELECT 1' WHERE name = 'Satuan'"}
            << "file cadangan rusak";
        // What an older backup of this program holds: an index a later version dropped, the engine's
        // statistics, the posting marks.
        QTest::newRow("cadangan lama")
            << QStringList{"CREATE INDEX ix_PenjualanDetail_Kode ON PenjualanDetail (Kode)",
                           "CREATE INDEX ix_BayarHutang_Tanggal ON BayarHutang (Tanggal)", "ANALYZE"}
            << QString();
    }
    void restoreHanyaObjekProgram()
    {
        QFETCH(QStringList, sql);
        QFETCH(QString, alasan);
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        {
            const db::KoneksiPtr k = db::bukaSqlite(cadangan, kKunci);
            k->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode) VALUES ('C1')"));
            for (const QString& s : sql)
                k->execute(s);
            k->execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        QVERIFY(QFile::remove(db::fileSidikCadangan(cadangan)));
        d.barang(QStringLiteral("B2"));
        if (alasan == QLatin1String("file cadangan rusak"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^File database rusak: ")));

        const bool pulih = pulihkanDatabaseDari(cadangan, nullptr);
        QVERIFY(KoneksiDatabase->isOpen());
        if (alasan.isEmpty()) {
            QVERIFY(pulih);
            QCOMPARE(jumlahBarang(*KoneksiDatabase), 2);
            // Planner statistics from the backup are not kept.
            for (const db::Baris b : KoneksiDatabase->query(
                     QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'sqlite_stat1'")))
                QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT count(*) FROM ") + b.teks(QStringLiteral("name")))
                             .at(0)
                             .nilai(0)
                             .toInt(),
                         0);
            return;
        }
        QVERIFY(!pulih);
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database tidak bisa di-Restore: ") + alasan +
                                              QStringLiteral("; database yang ada tidak diubah."));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 2);
        QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN "
                                                       "('trigger', 'view')"))
                     .at(0)
                     .nilai(0)
                     .toInt(),
                 0);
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

    // A copy of a running shop's folder: what its -wal holds is restored with it.
    void restoreMembawaIsiWal()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("salinan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        QVERIFY(QFile::remove(db::fileSidikCadangan(cadangan)));
        QByteArray sql;
        for (int i = 0; i < 50; ++i)
            sql += "INSERT INTO MASTERBARANG (Kode) VALUES ('W" + QByteArray::number(i) + "');";
        QVERIFY(tulisDiWal(cadangan, sql, kKunci.toUtf8()));
        QVERIFY(QFileInfo(cadangan + QStringLiteral("-wal")).size() > 0);
        QVERIFY(pulihkanDatabaseDari(cadangan, nullptr));
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil di-Restore  "));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 51);
        // The copy was folded into one file before it took the name: nothing of it is left beside.
        const QStringList sisa = QDir(QFileInfo(d.db.path()).absolutePath()).entryList({QStringLiteral("*.pulih*")}, QDir::Files);
        QVERIFY2(sisa.isEmpty(), qPrintable(sisa.join(QLatin1Char(' '))));
    }

    // A file far above any shop's database is refused before a byte of it is copied.
    void restoreFileRaksasaDitolakSebelumDisalin()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString besar = d.env.file(QStringLiteral("besar.db"));
        QFile f(besar);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3\0", 16));
        QVERIFY(f.resize(20LL << 30));  // sparse: no disk is used
        f.close();
        QElapsedTimer t;
        t.start();
        QVERIFY(!pulihkanDatabaseDari(besar, nullptr));
        QVERIFY(t.elapsed() < 2000);
        QCOMPARE(d.pesan.terakhir().teks,
                 QStringLiteral("Database tidak bisa di-Restore: file backup terlalu besar (20480 MB, paling besar "
                                "16384 MB); pilih file backup database program ini; database yang ada tidak diubah."));
        QVERIFY(QDir(QFileInfo(d.db.path()).absolutePath()).entryList({QStringLiteral("*.pulih*")}, QDir::Files).isEmpty());
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
    }

    // A copy stopped by Batal midway restores nothing and leaves nothing beside the live file.
    void salinanDibatalkanTidakMeninggalkanApaPun()
    {
        DuniaTerkunci d;
        d.barang(QStringLiteral("B1"));
        const QString cadangan = d.env.file(QStringLiteral("cadangan.db"));
        QVERIFY(cadangkanDatabaseKe(cadangan, false, nullptr));
        qint64 dilaporkan = -1, semua = -1;
        db::LangkahPulih langkah;
        langkah.salin = [&](qint64 total, const db::KerjaSalin& kerja) {
            semua = total;
            kerja([&](qint64 n) {
                dilaporkan = n;
                return false;  // Batal at the first block
            });
            return false;
        };
        try {
            db::siapkanPulihSqlite(*KoneksiDatabase, cadangan, tabelWajibDatabase(), langkah);
            QFAIL("restore tidak dibatalkan");
        } catch (const db::DbError& e) {
            QCOMPARE(e.pesan(), QStringLiteral("restore dibatalkan"));
        }
        QCOMPARE(semua, QFileInfo(cadangan).size());
        QVERIFY(dilaporkan > 0);
        const QStringList sisa =
            QDir(QFileInfo(d.db.path()).absolutePath()).entryList({QStringLiteral("*.pulih*")}, QDir::Files);
        QVERIFY2(sisa.isEmpty(), qPrintable(sisa.join(QLatin1Char(' '))));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), 1);
    }

    // A copy a kill cut off under its temporary name is removed at the next start.
    void salinanTerpotongDihapusSaatMulai()
    {
        DuniaTerkunci d;
        const QString sisa = d.db.path() + QStringLiteral(".pulih.0123456789abcdef.tmp");
        const QString lain = d.db.path() + QStringLiteral(".bukan-sisa.tmp");
        for (const QString& p : {sisa, lain}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(!db::rampungkanPulihSqlite(d.db.path()));
        QVERIFY(!QFileInfo::exists(sisa));
        QVERIFY(QFileInfo::exists(lain));
    }

    // Real databases of earlier versions, as their own --new-database made them, restore and are
    // brought to this version's schema.
    void restoreCadanganVersiLama_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<int>("barang");
        for (const char* versi : {"5cc441d", "dfdb745"}) {
            QTest::newRow(QByteArray(versi) + " polos") << QString::fromLatin1(versi) + "-polos.db" << QString() << 1;
            QTest::newRow(QByteArray(versi) + " terkunci")
                << QString::fromLatin1(versi) + "-terkunci.db" << QStringLiteral("kunci lama") << 0;
        }
    }
    void restoreCadanganVersiLama()
    {
        QFETCH(QString, file);
        QFETCH(QString, kunci);
        QFETCH(int, barang);
        DuniaTerkunci d(kunci);
        const QString cadangan = d.env.file(file);
        QVERIFY(QFile::copy(QStringLiteral(FOLDER_CADANGAN_LAMA "/") + file, cadangan));
        QVERIFY(QFile::setPermissions(cadangan, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY2(pulihkanDatabaseDari(cadangan, nullptr), qPrintable(d.pesan.jumlah() ? d.pesan.terakhir().teks : QString()));
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Database berhasil di-Restore  "));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), barang);
        for (const DefinisiTabel& t : DaftarTabel())
            for (const DefinisiKolom& c : t.kolom)
                QVERIFY2(KoneksiDatabase->daftarKolom(t.nama).contains(c.nama, Qt::CaseInsensitive),
                         qPrintable(t.nama + QLatin1Char('.') + c.nama));
        d.barang(QStringLiteral("BARU"));
        QCOMPARE(jumlahBarang(*KoneksiDatabase), barang + 1);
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
