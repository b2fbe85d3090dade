// The main window a dialog disabled comes back: kembalikan() enables it (at the dialog's accepted
// close), and the destructor does when no close did, however the dialog goes.
#pragma once

#include "platform/ui/Modal.h"

namespace wp::ui {

class UtamaKembali {
public:
    UtamaKembali() = default;
    ~UtamaKembali()
    {
        if (!kembali_)
            aturUtamaAktif(true);
    }
    UtamaKembali(const UtamaKembali&) = delete;
    UtamaKembali& operator=(const UtamaKembali&) = delete;

    void kembalikan()
    {
        kembali_ = true;
        aturUtamaAktif(true);
    }

private:
    bool kembali_ = false;
};

} // namespace wp::ui
