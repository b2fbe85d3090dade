// Backup and restore of an encrypted database file: the copy holds what the write-ahead log holds,
// a cancel or the live file as target writes nothing, a file that is not this database restores
// nothing, and a good restore brings the backup's rows with the connection open again.
#include "backoffice/DaftarJendelaBackoffice.h"
#include "platform/ui/PemilihFile.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"

#include "backoffice/CadanganDatabase.h"
#include "backoffice/FrmPengaturanDBHapus.h"
#include "platform/settings/PengaturanPengguna.h"
#include "startup/ModKoneksi.h"

#include <QFile>
#include <QtTest>

using namespace wp;

namespace {

const QString kKunci = QStringLiteral("rahasia toko");

int jumlahBarang(db::Koneksi& k)
{
    return k.query(QStringLiteral("SELECT count(*) FROM MASTERBARANG")).at(0).nilai(0).toInt();
}

// The program's own encrypted database: its key in the settings store, its connection opened as the
// program opens it.
struct DuniaTerkunci {
    DuniaTerkunci() : db(QStringLiteral("sqlite"), kKunci)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        settings::SaveSettingRahasia(QStringLiteral("Wirapasar_K7"), QStringLiteral("Password"),
                                     QStringLiteral("Password"), kKunci);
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
