// A window's long read as the shop sees it: while a TanpaTunggu stands, a change that starts a read
// returns to the events at once, however short the read (the suite otherwise waits for each read, so
// that a change shows its rows before it returns).
#pragma once

#include "platform/db/BacaanJendela.h"

#include <QSemaphore>

#include <memory>

namespace wp {

class TanpaTunggu {
public:
    TanpaTunggu() : lama_(db::BacaanJendela::tungguMs()) { db::BacaanJendela::aturTungguMs(0); }
    ~TanpaTunggu() { db::BacaanJendela::aturTungguMs(lama_); }
    TanpaTunggu(const TanpaTunggu&) = delete;
    TanpaTunggu& operator=(const TanpaTunggu&) = delete;

private:
    int lama_;
};

// The reading thread held by a job of its own until lepas (or the end of the scope): a window's read
// started meanwhile waits its turn, so that it surely reads on after the change that asked for it.
class PembacaTertahan {
public:
    explicit PembacaTertahan(db::Koneksi& k)
        : tahan_(std::make_shared<QSemaphore>()),
          kerja_(db::KerjaLatar::mulai(k, [t = tahan_](db::Koneksi&, const db::KerjaLatar::Kendali&) { t->acquire(); }))
    {
    }
    ~PembacaTertahan() { lepas(); }
    void lepas()
    {
        if (!dilepas_)
            tahan_->release();
        dilepas_ = true;
    }
    PembacaTertahan(const PembacaTertahan&) = delete;
    PembacaTertahan& operator=(const PembacaTertahan&) = delete;

private:
    std::shared_ptr<QSemaphore> tahan_;
    std::shared_ptr<db::KerjaLatar> kerja_;
    bool dilepas_ = false;
};

} // namespace wp
