// Command-line options.
#include "startup/PerintahBaris.h"

#include "platform/db/Koneksi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/FrmLokasiServer.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/Skema.h"

#include <QFileInfo>

namespace wp {

namespace {

const QString kBagianPassword = QStringLiteral("Password");
const QStringList kKunciPassword = {QStringLiteral("Password"), QStringLiteral("Password2"),
                                    QStringLiteral("Password3")};

QString bacaPassword(QTextStream& masukan)
{
    QString teks = masukan.readAll();
    if (teks.endsWith(QLatin1String("\r\n")))
        teks.chop(2);
    else if (teks.endsWith(QLatin1Char('\n')))
        teks.chop(1);
    return teks;
}

void simpanPasswordDatabase(const QString& password)
{
    for (const QString& k : kKunciPassword)
        settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, k, password);
    settings::flush();
}

int databaseBaru(const QStringList& args, QTextStream& masukan, QTextStream& keluaran)
{
    const int i = args.indexOf(QStringLiteral("--new-database"));
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
        keluaran << "Gagal: sebutkan lokasi file database baru sesudah --new-database\n";
        return 2;
    }
    const QString path = QFileInfo(args[i + 1]).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        keluaran << "Gagal: file sudah ada dan tidak ditimpa: " << path << "\n";
        return 1;
    }
    const QString password = args.contains(QStringLiteral("--password-stdin")) ? bacaPassword(masukan) : QString();
    try {
        db::KoneksiPtr k = db::buatSqlite(path, password);
        buatTabelPada(*k);
        tambahKolomPada(*k);
        k->close();
        simpanPasswordDatabase(password);
        PathDatabase = path;
        SimpanDatabaseIni();
    } catch (const std::exception& e) {
        keluaran << "Gagal membuat database: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    keluaran << "Database baru sudah dibuat: " << path << "\n";
    return 0;
}

int gantiPassword(const QStringList& args, QTextStream& masukan, QTextStream& keluaran)
{
    const QString baru = args.contains(QStringLiteral("--password-stdin")) ? bacaPassword(masukan) : QString();
    BacaDatabaseIni();
    if (!PathDatabase.isEmpty() && QFileInfo::exists(PathDatabase)) {
        // The key that opens the file now, tried in the order the program itself tries them.
        QString lama;
        bool terbuka = false;
        for (const QString& kunci : urutanKunciPassword(PathDatabase)) {
            lama = settings::GetSettingRahasia(NamaAplikasiRegistry, kBagianPassword, kunci);
            try {
                db::bukaSqlite(PathDatabase, lama)->close();
                terbuka = true;
                break;
            } catch (const db::DbError&) {
            }
        }
        if (!terbuka) {
            keluaran << "Gagal: database " << PathDatabase << " tidak bisa dibuka dengan password yang tersimpan\n";
            return 1;
        }
        try {
            if (lama != baru)
                db::gantiKunciSqlite(PathDatabase, lama, baru);
        } catch (const std::exception& e) {
            keluaran << "Gagal mengganti password database: " << QString::fromUtf8(e.what()) << "\n";
            return 1;
        }
    }
    try {
        simpanPasswordDatabase(baru);
    } catch (const std::exception& e) {
        keluaran << "Gagal menyimpan password: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    keluaran << "Password database sudah disimpan\n";
    return 0;
}

int simpanSatuSetting(const QStringList& args, QTextStream& keluaran)
{
    const int i = args.indexOf(QStringLiteral("--set-setting"));
    const QString isi = i + 1 < args.size() ? args[i + 1] : QString();
    const int sama = isi.indexOf(QLatin1Char('='));
    const QStringList nama = isi.left(sama).split(QLatin1Char('/'));
    if (sama < 0 || nama.size() != 3 || nama[0].trimmed().isEmpty() || nama[1].trimmed().isEmpty() ||
        nama[2].trimmed().isEmpty()) {
        keluaran << "Gagal: tulis --set-setting APLIKASI/BAGIAN/KUNCI=NILAI\n";
        return 2;
    }
    const QString app = nama[0].trimmed(), bagian = nama[1].trimmed(), kunci = nama[2].trimmed();
    const QString nilai = isi.mid(sama + 1);
    // Passwords are never stored in the clear, whichever road writes them.
    const bool rahasia = app.compare(NamaAplikasiRegistry, Qt::CaseInsensitive) == 0 &&
                         (bagian.compare(kBagianPassword, Qt::CaseInsensitive) == 0 ||
                          kunci.compare(QLatin1String("MySQLPASSWORD"), Qt::CaseInsensitive) == 0);
    try {
        if (rahasia)
            settings::SaveSettingRahasia(app, bagian, kunci, nilai);
        else
            settings::SaveSetting(app, bagian, kunci, nilai);
        settings::flush();
    } catch (const std::exception& e) {
        keluaran << "Gagal menyimpan setting: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    keluaran << "Setting " << app << "/" << bagian << "/" << kunci << " sudah disimpan\n";
    return 0;
}

}  // namespace

std::optional<int> JalankanPerintahBaris(const QStringList& args, QTextStream& masukan, QTextStream& keluaran)
{
    if (args.contains(QStringLiteral("--new-database")))
        return databaseBaru(args, masukan, keluaran);
    if (args.contains(QStringLiteral("--set-database-password")))
        return gantiPassword(args, masukan, keluaran);
    if (args.contains(QStringLiteral("--set-setting")))
        return simpanSatuSetting(args, keluaran);
    return std::nullopt;
}

void DaftarJendelaStartup()
{
    ui::daftarJendela(QStringLiteral("FrmLokasiDatabase"), [] { return new FrmLokasiDatabase(); });
    ui::daftarJendela(QStringLiteral("FrmLokasiServer"), [] { return new FrmLokasiServer(); });
}

}  // namespace wp
