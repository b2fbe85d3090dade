// Reads off the window's thread: the window asks for a long list and goes back to its events at once,
// while one reading thread works on a connection of its own to the same database.
#pragma once

#include "platform/db/TabelSel.h"

#include <QString>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace wp::db {

// One job on the reading thread. Jobs run one after the other: a job let go stops at its next row (it
// asks Kendali) and makes way, and one let go before its turn does not run. The memory a job held is
// then the next one's as well (the allocator keeps each thread's blocks apart), so a second list costs
// what the first did, not that again.
class KerjaLatar {
public:
    // What a job asks while it works.
    class Kendali {
    public:
        explicit Kendali(const std::atomic<bool>& berhenti) : berhenti_(berhenti) {}
        bool berhenti() const { return berhenti_.load(std::memory_order_relaxed); }
        // Between a read's rows: leaves the job (BerhentiBaca) once it was let go.
        void periksa() const;
        const std::atomic<bool>* tanda() const { return &berhenti_; }

    private:
        const std::atomic<bool>& berhenti_;
    };
    using Kerja = std::function<void(Koneksi&, const Kendali&)>;

    // Starts kerja on a connection of its own to k's database (Koneksi::pembukaSerupa), taken, used
    // and let go on the reading thread. Where k has no such connection (a stand-in), kerja runs on k
    // itself before this returns. kerja holds what it uses by value: it may outlive its caller.
    // berakhir, when given, is called on the reading thread once the job's end is noted (whoever
    // watches it is woken then instead of at its next look).
    static std::shared_ptr<KerjaLatar> mulai(Koneksi& k, Kerja kerja, std::function<void()> berakhir = {});
    // Lets the job go (see above); what it held is freed on the reading thread.
    ~KerjaLatar();
    KerjaLatar(const KerjaLatar&) = delete;
    KerjaLatar& operator=(const KerjaLatar&) = delete;

    // Whether the job ended, and its connection was let go: done, failed or let go.
    bool selesai() const;
    // The failure that ended it (read once selesai() is true).
    std::optional<DbError> galat() const;
    // Waits for its end; with ms, at most that long (true when it ended). The first 2 ms of a wait
    // with ms look for the end without sleeping, giving the processor up at each look.
    void tunggu() const;
    bool tunggu(int ms) const;

    struct Keadaan;

private:
    explicit KerjaLatar(std::shared_ptr<Keadaan> k) : k_(std::move(k)) {}
    std::shared_ptr<Keadaan> k_;
};

// A streamed read on the reading thread into a compact table (TabelSel) that the window reads, under
// one lock, as it grows: the pickers' lists.
class BacaLatar {
public:
    // Starts reading sql as KerjaLatar::mulai starts a job.
    static std::shared_ptr<BacaLatar> mulai(Koneksi& k, const QString& sql, const QVariantList& param);
    // Lets the read go at its next row (or its next wait for the server).
    ~BacaLatar() = default;
    BacaLatar(const BacaLatar&) = delete;
    BacaLatar& operator=(const BacaLatar&) = delete;

    // The rows held so far; they never change once held.
    int jumlah() const;
    // Whether the read ended: every row read, or a failure. Its connection was let go by then.
    bool selesai() const { return kerja_->selesai(); }
    // The failure that ended the read (read once selesai() is true); a failure leaves the rows read
    // before it.
    std::optional<DbError> galat() const { return kerja_->galat(); }
    // Row r (0 <= r < jumlah()) as a one-row result, as the whole read would have held it.
    Rows baris(int r) const;
    // Waits until the read ended (a test or a measurement that needs the whole result).
    void tunggu() const { kerja_->tunggu(); }

    struct Isi;

private:
    BacaLatar(std::shared_ptr<Isi> isi, std::shared_ptr<KerjaLatar> kerja)
        : isi_(std::move(isi)), kerja_(std::move(kerja))
    {
    }
    std::shared_ptr<Isi> isi_;
    std::shared_ptr<KerjaLatar> kerja_;
};

} // namespace wp::db
