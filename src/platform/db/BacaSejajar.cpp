// Reads of a table's row ids in parts, side by side.
#include "platform/db/BacaSejajar.h"

#include "platform/db/sqlite/KoneksiSqlite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <exception>

namespace wp::db {

namespace {

// At most as many readers as a small server has cores: each a session of the server's own.
constexpr int kPembacaMaks = 8;

// The readers' pool belongs to the program, whichever thread reads first: it has no parent, lives on
// the main thread, and the application's end waits for its readers (they stop after their part once
// their read is dropped) before the connections and the rest go.
QThreadPool& kolam()
{
    static QThreadPool pool;
    static const bool siap = [] {
        pool.setMaxThreadCount(kPembacaMaks);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            pool.moveToThread(app->thread());
            qAddPostRoutine([] { BacaSejajar::tungguSemua(-1); });
        }
        return true;
    }();
    Q_UNUSED(siap);
    return pool;
}

} // namespace

struct BacaSejajar::Keadaan {
    qint64 sebelumAwal = 0;
    qint64 akhir = 0;
    qint64 lebar = 1;
    qint64 jumlahBagian = 0;
    bool mundur = false;
    std::atomic<qint64> berikut{0};
    std::atomic<bool> berhenti{false};
    mutable QMutex kunci;
    QWaitCondition berubah;
    int berjalan = 0;
    std::exception_ptr galat;

    std::optional<std::pair<qint64, qint64>> ambil()
    {
        if (berhenti.load(std::memory_order_relaxed))
            return std::nullopt;
        const qint64 j = berikut.fetch_add(1);
        if (j >= jumlahBagian)
            return std::nullopt;
        const qint64 dari = sebelumAwal + (mundur ? jumlahBagian - 1 - j : j) * lebar;
        return std::pair{dari, std::min(dari + lebar, akhir)};
    }
};

bool BacaSejajar::tungguSemua(int ms)
{
    return kolam().waitForDone(ms);
}

int BacaSejajar::jumlahPembaca()
{
    return std::clamp(QThread::idealThreadCount(), 1, kPembacaMaks);
}

std::shared_ptr<BacaSejajar> BacaSejajar::mulai(std::function<KoneksiPtr()> buka, int pembaca, qint64 awal,
                                                qint64 akhir, qint64 lebar, Kerja kerja, bool mundur)
{
    auto s = std::make_shared<Keadaan>();
    s->sebelumAwal = awal - 1;
    s->akhir = akhir;
    s->lebar = std::max<qint64>(lebar, 1);
    s->jumlahBagian = akhir < awal ? 0 : (akhir - s->sebelumAwal + s->lebar - 1) / s->lebar;
    s->mundur = mundur;
    // No reader opens a connection for no part.
    pembaca = int(std::clamp<qint64>(s->jumlahBagian, 1, std::max(pembaca, 1)));
    s->berjalan = pembaca;
    for (int i = 0; i < pembaca; ++i) {
        kolam().start([s, buka, kerja, i] {
            try {
                // Taken, read and let go here.
                const KoneksiPtr sendiri = buka();
                // Each part passes its range of the table once: a file's reader keeps a few of its
                // pages, not its 16 MB (the readers together held a year's table a second time, beside
                // the list's own rows, until the trim after it).
                const KoneksiSqlite::SekaliLewat lewat(*sendiri);
                while (const auto p = s->ambil())
                    kerja(*sendiri, i, p->first, p->second);
            } catch (...) {
                s->berhenti = true;
                const QMutexLocker l(&s->kunci);
                if (!s->galat)
                    s->galat = std::current_exception();
            }
            const QMutexLocker l(&s->kunci);
            --s->berjalan;
            s->berubah.wakeAll();
        });
    }
    return std::shared_ptr<BacaSejajar>(new BacaSejajar(std::move(s)));
}

BacaSejajar::~BacaSejajar()
{
    k_->berhenti = true;
}

bool BacaSejajar::selesai() const
{
    const QMutexLocker l(&k_->kunci);
    return k_->berjalan == 0;
}

void BacaSejajar::tunggu(const std::function<void()>& sela) const
{
    QMutexLocker l(&k_->kunci);
    while (k_->berjalan > 0) {
        k_->berubah.wait(&k_->kunci, QDeadlineTimer(20));
        if (sela && k_->berjalan > 0) {
            l.unlock();
            sela();
            l.relock();
        }
    }
    if (k_->galat)
        std::rethrow_exception(k_->galat);
}

std::optional<std::pair<qint64, qint64>> ujungIdBaris(Koneksi& k, const QString& tabel, const QString& kondisi,
                                                      const QVariantList& params)
{
    // Without a condition each end is its own query, which the file's engine answers from the table's
    // first and last page; MIN and MAX together make it scan every row (a year's 30,000 invoices, a
    // tenth of a report's read).
    const Rows r =
        kondisi.isEmpty()
            ? k.query(QStringLiteral("SELECT (SELECT MIN(%1) FROM %2), (SELECT MAX(%1) FROM %2)")
                          .arg(k.kolomIdBaris(), tabel))
            : k.query(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2").arg(k.kolomIdBaris(), tabel) + kondisi,
                      params);
    if (r.empty())
        return std::nullopt;
    const SelBaris b = r.mentah(0);
    if (adalahNull(b.at(0)) || adalahNull(b.at(1)))
        return std::nullopt;
    return std::pair{b.at(0).toLongLong(), b.at(1).toLongLong()};
}

bool tabelKecil(Koneksi& k, const QString& tabel)
{
    try {
        try {
            const std::optional<std::pair<qint64, qint64>> ujung = ujungIdBaris(k, tabel);
            return !ujung || ujung->second - ujung->first + 1 < kIdSejajar;
        } catch (const DbError& e) {
            if (k.dialek() != Dialek::MariaDb || e.jenis() != JenisGalat::TidakAdaTabelKolom)
                throw;
        }
        // A keyed table on the server: the estimate its statistics keep, found by its name.
        const Rows r = k.query(QStringLiteral("SELECT TABLE_ROWS FROM information_schema.TABLES "
                                              "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                               {tabel});
        return !r.empty() && !adalahNull(r.mentah(0).at(0)) && r.mentah(0).at(0).toLongLong() < kIdSejajar;
    } catch (const DbError&) {
        return false; // the read itself then says what failed
    }
}

qint64 lebarBagian(qint64 awal, qint64 akhir, int pembaca)
{
    const qint64 rentang = akhir - awal + 1;
    const qint64 bagian = 4 * std::max(pembaca, 1);
    // Ids left sparse by deletions still make at most some 64 reads.
    return std::max({kIdPerBagian, rentang / 64 + 1, (rentang + bagian - 1) / bagian});
}

namespace {

// The parts' sums, added up once every reader ended.
class TanyaJumlahSejajar final : public TanyaSamping {
public:
    TanyaJumlahSejajar(std::shared_ptr<BacaSejajar> baca, std::shared_ptr<std::vector<std::vector<double>>> jumlah,
                       QStringList kolom)
        : baca_(std::move(baca)), jumlah_(std::move(jumlah)), kolom_(std::move(kolom))
    {
    }
    bool siap() override { return baca_->selesai(); }
    Rows hasil() override
    {
        baca_->tunggu();
        QVariantList sel;
        for (int c = 0; c < kolom_.size(); ++c) {
            double v = 0;
            for (const std::vector<double>& milik : *jumlah_)
                v += milik[size_t(c)];
            sel << v;
        }
        return Rows::dariSel(kolom_, sel);
    }

private:
    std::shared_ptr<BacaSejajar> baca_;
    std::shared_ptr<std::vector<std::vector<double>>> jumlah_;
    QStringList kolom_;
};

bool namaTabel(const QString& t)
{
    if (t.isEmpty() || !(t[0].isLetter() || t[0] == u'_'))
        return false;
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

} // namespace

std::unique_ptr<TanyaSamping> tanyaJumlah(Koneksi& k, const QStringList& pilih, const QString& tabel,
                                          const QString& sql, const QVariantList& params)
{
    const QString kolom = pilih.join(QStringLiteral(", "));
    const QString semua = QStringLiteral("SELECT %1 FROM (%2) AS j").arg(kolom, sql);
    std::function<KoneksiPtr()> buka = k.pembukaSerupa();
    const int pembaca = BacaSejajar::jumlahPembaca();
    if (!buka || pembaca < 2 || k.kedalamanTransaksi() > 0 || !namaTabel(tabel))
        return tanyaSamping(k, semua, params);
    std::optional<std::pair<qint64, qint64>> ujung;
    try {
        ujung = ujungIdBaris(k, tabel);
    } catch (const DbError&) {
        return tanyaSamping(k, semua, params);
    }
    if (!ujung || ujung->second - ujung->first + 1 < kIdSejajar)
        return tanyaSamping(k, semua, params);
    // Each part: the same rows with their ids in the part.
    const QString bagian = QStringLiteral("SELECT %1 FROM (%2 AND %3 > ? AND %3 <= ?) AS j")
                               .arg(kolom, sql, k.kolomIdBaris());
    auto jumlah = std::make_shared<std::vector<std::vector<double>>>(
        size_t(pembaca), std::vector<double>(size_t(pilih.size()), 0.0));
    auto baca = BacaSejajar::mulai(
        std::move(buka), pembaca, ujung->first, ujung->second,
        lebarBagian(ujung->first, ujung->second, pembaca),
        [bagian, params, jumlah](Koneksi& sendiri, int i, qint64 dari, qint64 sampai) {
            QVariantList p = params;
            p << dari << sampai;
            const Rows r = sendiri.query(bagian, p);
            std::vector<double>& milik = (*jumlah)[size_t(i)];
            if (r.empty())
                return;
            const SelBaris b = r.mentah(0);
            for (int c = 0; c < std::min(int(b.size()), int(milik.size())); ++c)
                if (!adalahNull(b.at(c)))
                    milik[size_t(c)] += b.at(c).toDouble();
        },
        // From the table's end: the pages the parts read last are those the rows' stream beside them
        // reads next, still in the server's buffer pool when the stream comes to them.
        true);
    return std::make_unique<TanyaJumlahSejajar>(std::move(baca), std::move(jumlah), pilih);
}

} // namespace wp::db
