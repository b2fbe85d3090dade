// The streamed read off the window's thread.
#include "platform/db/BacaLatar.h"

#include "platform/db/Telusuri.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

namespace wp::db {

struct BacaLatar::Keadaan {
    mutable QMutex kunci;
    mutable QWaitCondition berakhir;
    TabelSel tabel;               // under kunci
    std::optional<DbError> galat; // under kunci
    bool selesai = false;         // under kunci
    std::atomic<int> jumlah{0};   // rows of tabel the window may read
    std::atomic<bool> berhenti{false};
};

namespace {

// Thrown from the row receiver (or a wait for the server) once the window let the read go.
struct Berhenti {};

void baca(BacaLatar::Keadaan& s, Koneksi& k, const QString& sql, const QVariantList& param)
{
    telusuri(
        k, sql, param,
        [&s](const KepalaPtr& kepala) {
            const QMutexLocker l(&s.kunci);
            s.tabel.mulai(kepala);
        },
        [&s](const SelAlir* sel) {
            if (s.berhenti.load(std::memory_order_relaxed))
                throw Berhenti{};
            const QMutexLocker l(&s.kunci);
            s.tabel.tambah(sel);
            s.jumlah.store(s.tabel.baris(), std::memory_order_release);
        },
        [&s] {
            if (s.berhenti.load(std::memory_order_relaxed))
                throw Berhenti{};
        });
}

// One thread reads for every window, one read after the other: a read let go stops at its next row
// and makes way. The memory a read held is then the next one's as well (the allocator keeps each
// thread's blocks apart), so a second list costs what the first did, not that again.
QThreadPool& pembaca()
{
    static QThreadPool* const p = [] {
        auto* pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *p;
}

// The read with its end noted: every way out wakes whoever waits.
void bacaSampaiAkhir(BacaLatar::Keadaan& s, const std::function<void()>& isi)
{
    std::optional<DbError> galat;
    try {
        isi();
    } catch (const Berhenti&) {
    } catch (const DbError& e) {
        galat = e;
    } catch (const std::exception& e) {
        galat = DbError(JenisGalat::Lain, 0, QString::fromUtf8(e.what()));
    }
    const QMutexLocker l(&s.kunci);
    s.galat = std::move(galat);
    s.selesai = true;
    s.berakhir.wakeAll();
}

} // namespace

std::shared_ptr<BacaLatar> BacaLatar::mulai(Koneksi& k, const QString& sql, const QVariantList& param)
{
    auto s = std::make_shared<Keadaan>();
    std::shared_ptr<BacaLatar> b(new BacaLatar(s));
    std::function<KoneksiPtr()> buka = k.pembukaSerupa();
    if (!buka) {
        bacaSampaiAkhir(*s, [&] { baca(*s, k, sql, param); });
        return b;
    }
    pembaca().start([s, buka = std::move(buka), sql, param] {
        bacaSampaiAkhir(*s, [&] {
            // Opened, read and closed here, before the end is noted: a read that ended holds nothing.
            const KoneksiPtr sendiri = buka();
            baca(*s, *sendiri, sql, param);
        });
    });
    return b;
}

BacaLatar::~BacaLatar()
{
    k_->berhenti.store(true, std::memory_order_relaxed);
}

int BacaLatar::jumlah() const
{
    return k_->jumlah.load(std::memory_order_acquire);
}

bool BacaLatar::selesai() const
{
    const QMutexLocker l(&k_->kunci);
    return k_->selesai;
}

std::optional<DbError> BacaLatar::galat() const
{
    const QMutexLocker l(&k_->kunci);
    return k_->galat;
}

Rows BacaLatar::baris(int r) const
{
    const QMutexLocker l(&k_->kunci);
    const TabelSel& t = k_->tabel;
    QVariantList sel;
    sel.reserve(t.lebar());
    for (int c = 0; c < t.lebar(); ++c)
        sel << t.nilai(r, c);
    return Rows::dariSel(t.kepala(), std::move(sel));
}

void BacaLatar::tunggu() const
{
    QMutexLocker l(&k_->kunci);
    while (!k_->selesai)
        k_->berakhir.wait(&k_->kunci);
}

} // namespace wp::db
