#include "startup/PeriksaDatabase.h"

#include "platform/settings/PengaturanPengguna.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/Skema.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>

#include <atomic>
#include <memory>
#include <thread>

namespace wp {

db::HasilPeriksaDb PeriksaDatabaseTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                           const QString& teks, QWidget* induk)
{
    struct Bersama {
        std::atomic_bool batal{false};
        db::HasilPeriksaDb hasil;
    };
    // Without widgets (a command-line road) the check runs without its window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return db::periksaDbTerpisah(path, kunci, cepat);
    auto bersama = std::make_shared<Bersama>();
    QProgressDialog jendela(teks, QStringLiteral("Batal"), 0, 0, induk);
    jendela.setObjectName(QStringLiteral("FrmPeriksaDatabase"));
    jendela.setWindowTitle(QStringLiteral("Memeriksa Database"));
    jendela.setWindowModality(Qt::ApplicationModal);
    jendela.setAutoClose(false);
    jendela.setAutoReset(false);
    // Shown at once: no second press of the window behind reaches it while the check runs.
    jendela.setMinimumDuration(0);
    jendela.show();
    QEventLoop loop;
    QPointer<QEventLoop> penunggu(&loop);
    QObject::connect(&jendela, &QProgressDialog::canceled, [bersama] { bersama->batal = true; });
    std::thread kerja([bersama, path, kunci, cepat, penunggu] {
        bersama->hasil = db::periksaDbTerpisah(path, kunci, cepat, &bersama->batal);
        QMetaObject::invokeMethod(
            penunggu.data(), [penunggu] { if (penunggu) penunggu->quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    kerja.join();
    jendela.close();
    return bersama->hasil;
}

QString DaftarNamaObjek(const QStringList& nama)
{
    constexpr int paling = 8;
    if (nama.size() <= paling)
        return nama.join(QStringLiteral(", "));
    return nama.mid(0, paling).join(QStringLiteral(", ")) +
           QStringLiteral(" dan %1 lainnya").arg(nama.size() - paling);
}

QString AlasanTolakDatabase(const db::HasilPeriksaDb& h, bool periksaObjek)
{
    using S = db::HasilPeriksaDb::Status;
    switch (h.status) {
    case S::Baik:
        break;
    case S::Rusak:
        return QStringLiteral("file rusak");
    case S::KunciLain:
        return QStringLiteral("file rusak, bukan database program ini, atau kata kuncinya lain");
    case S::Dibatalkan:
        return QStringLiteral("pemeriksaan file dibatalkan");
    case S::TidakBisaDiperiksa:
        return QStringLiteral("file tidak bisa diperiksa (") + h.rincian + QLatin1Char(')');
    }
    if (periksaObjek) {
        const QStringList asing = ObjekBukanProgram(h.vonis.skema);
        if (!asing.isEmpty())
            return QStringLiteral("file memuat objek yang tidak dibuat program ini: ") + DaftarNamaObjek(asing);
    }
    return QString();
}

QStringList KunciDatabaseFile(const QString& path)
{
    QStringList hasil;
    for (const QString& nama : urutanKunciPassword(path)) {
        QString k;
        try {
            k = settings::GetSettingRahasia(NamaAplikasiRegistry, QStringLiteral("Password"), nama);
        } catch (const std::exception&) {
        }
        if (!hasil.contains(k))
            hasil << k;
    }
    return hasil;
}

}  // namespace wp
