// A report's read that failed says so once: "Database tidak bisa diakses: " + the reason [Koneksi
// Gagal]. The same failure again (at the next typed letter, date change or activation) says nothing
// more; once a read has worked, a new failure is said again.
#pragma once

#include <exception>

class QWidget;

namespace wp {

class PesanGagalBaca {
public:
    void gagal(const std::exception& e, QWidget* induk);
    void berhasil() { terlapor_ = false; }

private:
    bool terlapor_ = false;
};

} // namespace wp
