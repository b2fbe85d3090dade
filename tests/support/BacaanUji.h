// A window's long read as the shop sees it: while a TanpaTunggu stands, a change that starts a read
// returns to the events at once, however short the read (the suite otherwise waits for each read, so
// that a change shows its rows before it returns).
#pragma once

#include "platform/db/BacaanJendela.h"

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

} // namespace wp
