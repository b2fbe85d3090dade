#include "backoffice/CadanganDatabase.h"

#include "platform/db/Koneksi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PeriksaDatabase.h"
#include "startup/Skema.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProgressDialog>

#include <memory>

namespace wp {

namespace {

const QString kJudulGagal = QStringLiteral("GAGAL");

bool tolakJalurServer(QWidget* induk)
{
    if (!JalurMySQL() && KoneksiDatabase->dialek() == db::Dialek::Sqlite)
        return false;
    ui::peringatan(
        QStringLiteral("Backup dan restore hanya untuk database file; database server dibackup dengan "
                       "alat dari server database"),
        kJudulGagal, induk);
    return true;
}

} // namespace

const QStringList& tabelWajibDatabase()
{
    static const QStringList t{QStringLiteral("MASTERBARANG"),    QStringLiteral("MASTERSUPLIER"),
                               QStringLiteral("MASTERPELANGGAN"), QStringLiteral("MASTERUSER"),
                               QStringLiteral("Pengaturan"),      QStringLiteral("PenjualanGlobal"),
                               QStringLiteral("PenjualanDetail"), QStringLiteral("PembelianGlobal"),
                               QStringLiteral("PembelianDetail"), QStringLiteral("Kas"),
                               QStringLiteral("Hutang"),          QStringLiteral("Piutang"),
                               QStringLiteral("KeluarMasuk")};
    return t;
}

QString fileBackupBertanggal()
{
    return sys::fileProgram(sys::HariIni().toString(QStringLiteral("yyyy-MM-dd")) +
                            QStringLiteral("-Database.db"));
}

bool cadangkanDatabaseKe(const QString& tujuan, bool pesanBerhasil, QWidget* induk)
{
    if (tolakJalurServer(induk))
        return false;
    // The copy and its check show how far they are; the window takes no input meanwhile, and only
    // what it paints and its timers run between the copy's steps.
    std::unique_ptr<QProgressDialog> jendela;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        jendela = std::make_unique<QProgressDialog>(QStringLiteral("Membackup database..."), QString(), 0, 1000, induk);
        jendela->setObjectName(QStringLiteral("FrmBackupDatabase"));
        jendela->setWindowTitle(QStringLiteral("Backup Database"));
        jendela->setWindowModality(Qt::ApplicationModal);
        jendela->setCancelButton(nullptr);
        jendela->setAutoClose(false);
        jendela->setAutoReset(false);
        jendela->setMinimumDuration(0);
        jendela->setValue(0);
        jendela->show();
    }
    const auto kemajuan = [&jendela](int permil) {
        if (!jendela)
            return;
        if (permil >= db::permilSalinCadangan && jendela->labelText() != QLatin1String("Memeriksa file backup..."))
            jendela->setLabelText(QStringLiteral("Memeriksa file backup..."));
        jendela->setValue(permil);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const db::KoneksiPtr k = KoneksiDatabase;
        db::cadangkanSqlite(*k, tujuan, kemajuan);
        QGuiApplication::restoreOverrideCursor();
    } catch (const db::DbError& e) {
        QGuiApplication::restoreOverrideCursor();
        jendela.reset();
        ui::galat(QStringLiteral("Database tidak bisa dibackup: ") + e.pesan(), kJudulGagal, induk);
        return false;
    }
    jendela.reset();
    if (pesanBerhasil)
        ui::info(QStringLiteral("Database berhasil dibackup"), QString(), induk);
    return true;
}

bool cadangkanBertanggal(QWidget* induk)
{
    return cadangkanDatabaseKe(fileBackupBertanggal(), false, induk);
}

bool pulihkanDatabaseDari(const QString& sumber, QWidget* induk)
{
    if (tolakJalurServer(induk))
        return false;
    const auto gagal = [induk](const QString& alasan) {
        // One sentence: why, and that the database in use is as it was.
        ui::galat(QStringLiteral("Database tidak bisa di-Restore: ") + alasan +
                      QStringLiteral("; database yang ada tidak diubah."),
                  kJudulGagal, induk);
        return false;
    };
    QString path;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        db::LangkahPulih langkah;
        // The copy runs off the window's thread with its bar and Batal.
        langkah.salin = [induk](qint64 total, const db::KerjaSalin& kerja) {
            // A failed copy tells its reason through the work itself; only Batal is answered here.
            return JalankanDenganKemajuan(
                QStringLiteral("FrmSalinBackup"), QStringLiteral("Restore Database"),
                QStringLiteral("Menyalin file backup..."), total,
                [&](const std::atomic_bool& batal, std::atomic<qint64>& selesai) {
                    kerja([&](qint64 n) {
                        selesai = n;
                        return !batal.load();
                    });
                },
                induk);
        };
        // The copy is checked apart first: the engine of this process opens it only in the state the
        // reading process found sound and holding nothing but this program's own tables and indexes.
        langkah.periksaTerpisah = [induk](const QString& salinan, const QString& kunci) {
            const db::HasilPeriksaDb h = PeriksaDatabaseTerpisah(
                salinan, {kunci}, false, QStringLiteral("Memeriksa file backup..."), induk);
            if (h.status == db::HasilPeriksaDb::Status::Rusak)
                throw db::DbError(db::JenisGalat::Lain, 11, QStringLiteral("file cadangan rusak"));
            const QString alasan = AlasanTolakDatabase(h, true);
            if (!alasan.isEmpty())
                throw db::DbError(db::JenisGalat::Lain, 0, alasan);
            return h.vonis.keadaan;
        };
        path = db::siapkanPulihSqlite(*k, sumber, tabelWajibDatabase(), langkah);
    } catch (const db::DbError& e) {
        return gagal(e.pesan());
    }

    KoneksiDatabase->close();
    KoneksiDatabase = db::koneksiTertutup();
    try {
        db::tukarPulihSqlite(path);
    } catch (const db::DbError& e) {
        try {
            BukaKoneksi();
        } catch (const db::DbError&) {
        }
        return gagal(e.pesan());
    }
    try {
        BukaKoneksi();
    } catch (const db::DbError& e) {
        // The restored file does not open as the database: the old one goes back.
        db::batalPulihSqlite(path);
        try {
            BukaKoneksi();
        } catch (const db::DbError&) {
        }
        return gagal(e.pesan());
    }
    // A backup from before a table or a column was added is upgraded as the start upgrades the
    // database, before any window reads or writes it.
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        buatTabelPada(*k);
        tambahKolomPada(*k);
    } catch (const std::exception&) {
    }
    db::selesaiPulihSqlite(path);
    ui::info(QStringLiteral("Database berhasil di-Restore  "), QStringLiteral("Berhasil"), induk);
    return true;
}

} // namespace wp
