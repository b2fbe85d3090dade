/*
 * Checks a database file on a worker thread while a modal progress window keeps the event loop
 * alive, then turns the result into either a refusal clause or a permit for the next open.
 * PeriksaUntukDibuka collects the candidate keys, has the check run through
 * PeriksaDatabaseTerpisah and JalankanDenganKemajuan, and lets AlasanTolakDatabase judge the
 * result. Only an empty clause leads on to BukaBerikutnyaTerperiksa, which is given the path, the
 * key that worked and the file state seen. Window and worker share just two atomics, a cancel flag
 * and a progress count.
 */
#include "startup/PeriksaDatabase.h"

#include "platform/settings/PengaturanPengguna.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/Skema.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace wp {

bool JalankanDenganKemajuan(const QString& namaObjek, const QString& judul, const QString& teks, qint64 total,
                            const std::function<void(const std::atomic_bool& batal, std::atomic<qint64>& selesai)>& kerja,
                            QWidget* induk)
{
    // Both fields are atomic because the window's thread and the worker touch them at the same
    // time.
    struct Bersama {
        std::atomic_bool batal{false};
        std::atomic<qint64> selesai{0};
    };
    auto bersama = std::make_shared<Bersama>();
    // Without widgets (a command-line road) the work runs without its window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No window exists here to raise batal, and kerja sees it as const, so the answer is true.
        kerja(bersama->batal, bersama->selesai);
        return true;
    }
    // The bar counts in thousandths: a file's bytes do not fit the window's int.
    constexpr int kSkala = 1000;
    // With total 0 the range is 0 to 0, which Qt draws as a busy bar without a percentage.
    QProgressDialog jendela(teks, QStringLiteral("Batal"), 0, total > 0 ? kSkala : 0, induk);
    jendela.setObjectName(namaObjek);
    jendela.setWindowTitle(judul);
    jendela.setWindowModality(Qt::ApplicationModal);
    // Otherwise the window would reset and hide itself on reaching 1000, while kerja may still be
    // finishing.
    jendela.setAutoClose(false);
    jendela.setAutoReset(false);
    // Shown at once: no second press of the window behind reaches it while the work runs.
    jendela.setMinimumDuration(0);
    jendela.show();
    QEventLoop loop;
    QPointer<QEventLoop> penunggu(&loop);
    // Batal only raises the flag; the loop below goes on until kerja notices it and returns.
    QObject::connect(&jendela, &QProgressDialog::canceled, [bersama] { bersama->batal = true; });
    QTimer jam;
    if (total > 0) {
        QObject::connect(&jam, &QTimer::timeout, &jendela, [&jendela, bersama, total] {
            // With total 2000000 and selesai 500000 this gives 500000 * 1000 / 2000000 = 250, a
            // quarter of the bar. The cap holds when kerja reports more than total.
            jendela.setValue(int(std::min<qint64>(kSkala, bersama->selesai.load() * kSkala / total)));
        });
        jam.start(100);
    }
    // kerja is captured by reference, which holds because the join below comes before the return.
    // It must not let an exception out: on a std::thread that ends the process.
    std::thread jalan([bersama, &kerja, penunggu] {
        kerja(bersama->batal, bersama->selesai);
        // Queued to the loop's own thread, so a kerja that ends before exec starts is not missed:
        // the quit waits in the event queue until the loop runs.
        QMetaObject::invokeMethod(
            penunggu.data(), [penunggu] { if (penunggu) penunggu->quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    jalan.join();
    // Closing the window counts as its Batal: the answer is the one given while the work ran.
    const bool dibatalkan = bersama->batal;
    jendela.close();
    return !dibatalkan;
}

db::HasilPeriksaDb PeriksaDatabaseTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                           const QString& teks, QWidget* induk)
{
    db::HasilPeriksaDb hasil;
    JalankanDenganKemajuan(QStringLiteral("FrmPeriksaDatabase"), QStringLiteral("Memeriksa Database"), teks, 0,
                           [&](const std::atomic_bool& batal, std::atomic<qint64>&) {
                               // Written on the worker and read only after the join. Cancelling is
                               // told by the status in hasil, so the bool returned is not needed.
                               hasil = db::periksaDbTerpisah(path, kunci, cepat, &batal);
                           },
                           induk);
    return hasil;
}

QString DaftarNamaObjek(const QStringList& nama)
{
    constexpr int paling = 8;
    if (nama.size() <= paling)
        return nama.join(QStringLiteral(", "));
    // Ten names give the first eight and then " dan 2 lainnya".
    return nama.mid(0, paling).join(QStringLiteral(", ")) +
           QStringLiteral(" dan %1 lainnya").arg(nama.size() - paling);
}

QString AlasanTolakDatabase(const db::HasilPeriksaDb& h, bool periksaObjek)
{
    using S = db::HasilPeriksaDb::Status;
    // Only Baik gets past the switch, so the schema in h.vonis is judged only for a file that
    // passed.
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
    case S::Berubah:
        return QStringLiteral("file berubah selama diperiksa, mungkin masih dipakai program lain; tutup program "
                              "itu lalu coba lagi");
    case S::TakTerbaca:
        return QStringLiteral("file di sampingnya yang memuat data terakhir database itu tidak bisa dibaca (") +
               h.rincian +
               QStringLiteral("); berikan izin baca untuk file itu, atau salin file database bersama file -wal-nya "
                              "lagi");
    }
    if (periksaObjek) {
        if (SkemaTanpaTabelProgram(h.vonis.skema))
            return QStringLiteral("file itu database program lain, bukan database program ini");
        const QStringList asing = ObjekBukanProgram(h.vonis.skema, h.vonis.statistik);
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
        // Slots holding the same password give one key, at its first place. A slot that cannot be
        // read counts as an empty key, which is tried too.
        if (!hasil.contains(k))
            hasil << k;
    }
    return hasil;
}

}  // namespace wp

namespace wp {

QString PeriksaUntukDibuka(const QString& path, QWidget* induk, bool* dibatalkan, bool* rusak)
{
    *dibatalkan = false;
    if (rusak)
        *rusak = false;
    const QStringList kunci = KunciDatabaseFile(path);
    const db::HasilPeriksaDb h =
        PeriksaDatabaseTerpisah(path, kunci, false, QStringLiteral("Memeriksa file database..."), induk);
    if (h.status == db::HasilPeriksaDb::Status::Dibatalkan) {
        *dibatalkan = true;
        return AlasanTolakDatabase(h, true);
    }
    // Only Rusak sets it; KunciLain does not, though its clause also mentions damage, because
    // there the key may be the cause.
    if (rusak)
        *rusak = h.status == db::HasilPeriksaDb::Status::Rusak;
    const QString alasan = AlasanTolakDatabase(h, true);
    if (alasan.isEmpty()) {
        // kunciKe is an index into the same list that was given to the check. The permit is
        // registered before the test seam runs, so a change the seam makes to the file comes after
        // the recorded state.
        BukaBerikutnyaTerperiksa(path, kunci.value(h.vonis.kunciKe), h.vonis.keadaan);
        if (titikUjiSesudahPeriksa())
            titikUjiSesudahPeriksa()(path);
    }
    return alasan;
}

std::function<void(const QString&)>& titikUjiSesudahPeriksa()
{
    // Empty until a test assigns it through the reference, hence the check before the call.
    static std::function<void(const QString&)> titik;
    return titik;
}

}  // namespace wp
