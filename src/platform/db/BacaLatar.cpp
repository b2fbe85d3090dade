// Reads off the window's thread.
#include "platform/db/BacaLatar.h"

#include "platform/db/BacaAlir.h"
#include "platform/db/mariadb/KoneksiMariaDb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

namespace wp::db {

struct KerjaLatar::Keadaan {
    mutable QMutex kunci;
    mutable QWaitCondition berakhir;
    std::optional<DbError> galat; // under kunci
    bool selesai = false;         // under kunci
    // selesai as a waiter that looks without the lock sees it (set with it, after galat).
    std::atomic<bool> usai{false};
    std::atomic<bool> berhenti{false};
};

namespace {

// How long a short wait for a job looks for its end before it sleeps (KerjaLatar::tunggu).
constexpr int kPutarMs = 2;

// The one reading thread of every window. The pool belongs to the program, whichever thread reads
// first: it has no parent, lives on the main thread, and the application's end waits for its job (a
// job let go stops at its next row). The thread, once started, waits for the next job as long as
// the program runs: a reload after a pause (the pool's own 30 s) does not start a thread again.
QThreadPool& pembaca()
{
    static QThreadPool pool;
    static const bool siap = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            pool.moveToThread(app->thread());
            qAddPostRoutine([] { pembaca().waitForDone(); });
        }
        return true;
    }();
    Q_UNUSED(siap);
    return pool;
}

// The job with its end noted: every way out wakes whoever waits.
void jalankanSampaiAkhir(KerjaLatar::Keadaan& s, const std::function<void()>& isi)
{
    std::optional<DbError> galat;
    try {
        isi();
    } catch (const BerhentiBaca&) {
    } catch (const DbError& e) {
        galat = e;
    } catch (const std::exception& e) {
        galat = DbError(JenisGalat::Lain, 0, QString::fromUtf8(e.what()));
    }
    const QMutexLocker l(&s.kunci);
    s.galat = std::move(galat);
    s.selesai = true;
    s.usai.store(true, std::memory_order_release);
    s.berakhir.wakeAll();
}

} // namespace

std::shared_ptr<KerjaLatar> KerjaLatar::mulai(Koneksi& k, Kerja kerja, std::function<void()> berakhir)
{
    auto s = std::make_shared<Keadaan>();
    std::shared_ptr<KerjaLatar> b(new KerjaLatar(s));
    std::function<KoneksiPtr()> buka = k.pembukaSerupa();
    if (!buka) {
        jalankanSampaiAkhir(*s, [&] { kerja(k, Kendali(s->berhenti)); });
        return b;
    }
    pembaca().start([s, buka = std::move(buka), kerja = std::move(kerja), berakhir = std::move(berakhir)]() mutable {
        jalankanSampaiAkhir(*s, [&] {
            if (s->berhenti.load(std::memory_order_relaxed))
                return; // let go before its turn
            // Taken, used and let go here, before the end is noted: a job that ended holds no
            // connection (the desktop file's goes back to be kept, with no read open on it).
            const KoneksiPtr sendiri = buka();
            // On the server a statement waiting there (a locked table) is stopped when the job is
            // let go, instead of being waited out to the read limit and sent again.
            if (auto* server = dynamic_cast<KoneksiMariaDb*>(sendiri.get()))
                server->aturTandaBerhenti(&s->berhenti);
            kerja(*sendiri, Kendali(s->berhenti));
        });
        // What the job captured goes here too, on this thread.
        kerja = nullptr;
        if (berakhir)
            berakhir();
    });
    return b;
}

void KerjaLatar::Kendali::periksa() const
{
    if (berhenti())
        throw BerhentiBaca{};
}

KerjaLatar::~KerjaLatar()
{
    k_->berhenti.store(true, std::memory_order_relaxed);
}

bool KerjaLatar::selesai() const
{
    const QMutexLocker l(&k_->kunci);
    return k_->selesai;
}

std::optional<DbError> KerjaLatar::galat() const
{
    const QMutexLocker l(&k_->kunci);
    return k_->galat;
}

void KerjaLatar::tunggu() const
{
    QMutexLocker l(&k_->kunci);
    while (!k_->selesai)
        k_->berakhir.wait(&k_->kunci);
}

bool KerjaLatar::tunggu(int ms) const
{
    const QDeadlineTimer batas(ms);
    // A job of a millisecond or two is looked for without sleeping: waking a sleeping thread costs
    // 10-30 µs on a busy or virtual machine, a twentieth of a small register's read. The waiter
    // yields its processor at each look, so a reading thread that shares it still runs. Past that
    // it sleeps until the end or ms.
    static const bool bolehPutar = QThread::idealThreadCount() > 1;
    if (bolehPutar) {
        const QDeadlineTimer putar(std::min(ms, kPutarMs), Qt::PreciseTimer);
        while (!k_->usai.load(std::memory_order_acquire)) {
            if (putar.hasExpired())
                break;
            QThread::yieldCurrentThread();
        }
        if (k_->usai.load(std::memory_order_acquire))
            return true;
    }
    QMutexLocker l(&k_->kunci);
    while (!k_->selesai)
        if (!k_->berakhir.wait(&k_->kunci, batas))
            return k_->selesai;
    return true;
}

struct BacaLatar::Isi {
    mutable QMutex kunci;
    TabelSel tabel;             // under kunci
    std::atomic<int> jumlah{0}; // rows of tabel the window may read
};

std::shared_ptr<BacaLatar> BacaLatar::mulai(Koneksi& k, const QString& sql, const QVariantList& param)
{
    auto isi = std::make_shared<Isi>();
    std::shared_ptr<KerjaLatar> kerja =
        KerjaLatar::mulai(k, [isi, sql, param](Koneksi& sendiri, const KerjaLatar::Kendali& kendali) {
            std::vector<JumlahAlir> tiada;
            AturanAlir aturan;
            aturan.kunci = &isi->kunci;
            aturan.berhenti = kendali.tanda();
            aturan.disimpan = [&isi](const TabelSel& t, int r) {
                isi->jumlah.store(r + 1, std::memory_order_release);
            };
            BacaAlir(sendiri, sql, param, isi->tabel, tiada, aturan);
        });
    return std::shared_ptr<BacaLatar>(new BacaLatar(std::move(isi), std::move(kerja)));
}

int BacaLatar::jumlah() const
{
    return isi_->jumlah.load(std::memory_order_acquire);
}

Rows BacaLatar::baris(int r) const
{
    const QMutexLocker l(&isi_->kunci);
    const TabelSel& t = isi_->tabel;
    QVariantList sel;
    sel.reserve(t.lebar());
    for (int c = 0; c < t.lebar(); ++c)
        sel << t.nilai(r, c);
    return Rows::dariSel(t.kepala(), std::move(sel));
}

} // namespace wp::db
