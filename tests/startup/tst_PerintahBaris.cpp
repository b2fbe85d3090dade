// The set-up options: a first database, the database password and single settings.
#include "platform/settings/PengaturanPengguna.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"
#include "startup/Skema.h"
#include "support/LingkunganUji.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace wp;

namespace {
struct Hasil {
    std::optional<int> kode;
    QString keluaran;
};

Hasil jalankan(const QStringList& args, const QString& masukan = QString())
{
    QString in = masukan, out;
    QTextStream sin(&in), sout(&out);
    Hasil h;
    h.kode = JalankanPerintahBaris(QStringList{QStringLiteral("wirapasar")} + args, sin, sout);
    sout.flush();
    h.keluaran = out;
    return h;
}

QByteArray semuaIsiFolder(const QString& folder)
{
    QByteArray semua;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        f.open(QIODevice::ReadOnly);
        semua += f.readAll();
    }
    return semua;
}
}  // namespace

class TstPerintahBaris : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env_ = std::make_unique<LingkunganUji>();
        PathDatabase.clear();
    }
    void cleanup() { env_.reset(); }

    void tanpaOpsiProgramBerjalanBiasa() { QVERIFY(!jalankan({}).kode.has_value()); }

    void databaseBaruPolos()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(0));
        QVERIFY(h.keluaran.startsWith(QLatin1String("Database baru sudah dibuat")));
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), (path + QStringLiteral("\r\n")).toUtf8());

        db::KoneksiPtr k = db::bukaSqlite(path, QString());
        QCOMPARE(k->daftarTabel().size(), DaftarTabel().size());
        // The program's own first start reaches the database through database.ini.
        PathDatabase.clear();
        BacaDatabaseIni();
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
    }

    void databaseBaruDenganPassword()
    {
        const QString path = env_->file(QStringLiteral("rahasia.db"));
        Hasil h = jalankan({QStringLiteral("--new-database"), path, QStringLiteral("--password-stdin")},
                           QStringLiteral("s3cret toko\n"));
        QCOMPARE(h.kode, std::optional<int>(0));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::bukaSqlite(path, QString()));
        QVERIFY(db::bukaSqlite(path, QStringLiteral("s3cret toko"))->isOpen());
        for (const char* kunci : {"Password", "Password2", "Password3"})
            QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", kunci), QStringLiteral("s3cret toko"));
        QVERIFY(!semuaIsiFolder(settings::folder()).contains("s3cret"));
        BacaDatabaseIni();
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
    }

    void databaseBaruMenolakMenimpa()
    {
        const QString path = env_->file(QStringLiteral("ada.db"));
        env_->tulisFile(QStringLiteral("ada.db"), "isi lama");
        Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(1));
        QCOMPARE(env_->bacaFile(QStringLiteral("ada.db")), QByteArray("isi lama"));
        QVERIFY(env_->bacaFile(QStringLiteral("program/database.ini")).isEmpty());
        QCOMPARE(jalankan({QStringLiteral("--new-database")}).kode, std::optional<int>(2));
    }

    void gantiPasswordDatabase()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        QCOMPARE(jalankan({QStringLiteral("--new-database"), path}).kode, std::optional<int>(0));
        db::bukaSqlite(path, QString())->execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"),
                                                 {QStringLiteral("SEMBAKO")});
        Hasil h = jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")},
                           QStringLiteral("baru\n"));
        QCOMPARE(h.kode, std::optional<int>(0));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::bukaSqlite(path, QString()));
        QCOMPARE(db::bukaSqlite(path, QStringLiteral("baru"))
                     ->query(QStringLiteral("SELECT Kategori FROM Kategori"))
                     .at(0)
                     .teks("kategori"),
                 QStringLiteral("SEMBAKO"));
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", "Password3"), QStringLiteral("baru"));

        // And back to a plain file.
        Hasil polos = jalankan({QStringLiteral("--set-database-password")});
        QVERIFY2(polos.kode == std::optional<int>(0), qPrintable(polos.keluaran));
        QVERIFY(db::bukaSqlite(path, QString())->isOpen());
    }

    void simpanSetting()
    {
        Hasil h = jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/JenisDatabase=mysql")});
        QCOMPARE(h.kode, std::optional<int>(0));
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "server", "jenisdatabase"), QStringLiteral("mysql"));

        QCOMPARE(jalankan({QStringLiteral("--set-setting"), QStringLiteral("Struk/Printer/Perangkat=/dev/usb/lp0")}).kode,
                 std::optional<int>(0));
        QCOMPARE(settings::GetSetting("Struk", "Printer", "Perangkat"), QStringLiteral("/dev/usb/lp0"));

        // A password given this way is protected like every other.
        QCOMPARE(jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/MySQLPASSWORD=a=b")}).kode,
                 std::optional<int>(0));
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "SERVER", "MySQLPASSWORD"), QStringLiteral("a=b"));
        QVERIFY(!semuaIsiFolder(settings::folder()).contains("a=b"));

        for (const char* salah : {"tanpa-sama-dengan", "A/B=1", "A//C=1", "/B/C=1"})
            QCOMPARE(jalankan({QStringLiteral("--set-setting"), salah}).kode, std::optional<int>(2));
    }

private:
    std::unique_ptr<LingkunganUji> env_;
};

QTEST_MAIN(TstPerintahBaris)
#include "tst_PerintahBaris.moc"
