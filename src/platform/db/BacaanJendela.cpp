// A window's long read.
#include "platform/db/BacaanJendela.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

namespace wp::db {

namespace {

int& tunggu()
{
    static int ms = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("WIRAPASAR_TUNGGU_BACA_MS", &ok);
        return ok && v >= 0 ? v : 10;
    }();
    return ms;
}

} // namespace

// The window's reader as the reading thread may reach it: cleared under kunci as the reader goes, so
// that a ring posts to a live object (a posted call dies with it). While the window waits for a short
// read with its change (menunggu, under kunci), it sees the end itself and is not rung: a ring that
// comes after its wait, or after a wait that gave up, posts as before.
struct BacaanJendela::Bel {
    QMutex kunci;
    BacaanJendela* milik = nullptr;
    bool menunggu = false;
};

BacaanJendela::BacaanJendela(QObject* parent)
    : QObject(parent), jam_(new QTimer(this)), bel_(std::make_shared<Bel>())
{
    bel_->milik = this;
    jam_->setInterval(5);
    connect(jam_, &QTimer::timeout, this, &BacaanJendela::periksa);
}

BacaanJendela::~BacaanJendela()
{
    const QMutexLocker l(&bel_->kunci);
    bel_->milik = nullptr;
}

int BacaanJendela::tungguMs()
{
    return tunggu();
}

void BacaanJendela::aturTungguMs(int ms)
{
    tunggu() = ms;
}

void BacaanJendela::mulai(Koneksi& k, KerjaLatar::Kerja kerja, std::function<void()> pantau, Selesai selesai)
{
    lepas();
    pantau_ = std::move(pantau);
    selesai_ = std::move(selesai);
    kerja_ = KerjaLatar::mulai(k, std::move(kerja), [bel = bel_] {
        const QMutexLocker l(&bel->kunci);
        // A ring for a job let go meanwhile looks at the next one, which goes on if still reading.
        if (BacaanJendela* b = bel->milik; b && !bel->menunggu)
            QMetaObject::invokeMethod(b, &BacaanJendela::periksa, Qt::QueuedConnection);
    });
    {
        const QMutexLocker l(&bel_->kunci);
        bel_->menunggu = true;
    }
    kerja_->tunggu(tungguMs());
    {
        // Whatever ends after this is rung; what ended before is seen just below.
        const QMutexLocker l(&bel_->kunci);
        bel_->menunggu = false;
    }
    periksa();
    if (kerja_)
        jam_->start();
}

void BacaanJendela::lepas()
{
    jam_->stop();
    const bool ada = bool(kerja_);
    kerja_.reset();
    pantau_ = nullptr;
    selesai_ = nullptr;
    if (ada)
        emit berhenti();
}

void BacaanJendela::periksa()
{
    if (!kerja_)
        return;
    // Asked before the rows are shown: rows that come after are shown at the next look.
    const bool akhir = kerja_->selesai();
    if (!akhir) {
        // A copy: what it shows may start the next read, which drops the one held here.
        if (const std::function<void()> pantau = pantau_)
            pantau();
        return;
    }
    jam_->stop();
    const std::optional<DbError> galat = kerja_->galat();
    const Selesai selesai = std::move(selesai_);
    kerja_.reset();
    pantau_ = nullptr;
    selesai_ = nullptr;
    // selesai may start the next read.
    if (selesai)
        selesai(galat);
    emit berhenti();
}

void BacaanJendela::tungguSelesai()
{
    // The window's own event loop meanwhile, as the shop's window runs it: its timers come on time.
    QEventLoop loop;
    connect(this, &BacaanJendela::berhenti, &loop, &QEventLoop::quit);
    while (kerja_)
        loop.exec();
}

} // namespace wp::db
