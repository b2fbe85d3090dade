// Nesting-aware transaction guard: only the outermost guard talks to the engine.
#include "platform/db/Koneksi.h"

namespace wp::db {

Transaksi::Transaksi(Koneksi& k) : k_(k)
{
    if (k_.kedalaman_ == 0) {
        k_.mulai();
        k_.hanyaBatal_ = false;
    }
    ++k_.kedalaman_;
}

Transaksi::~Transaksi()
{
    if (selesai_)
        return;
    if (k_.kedalaman_ > 1) {
        // An inner part gave up: the posting as a whole must not be committed by the outer guard.
        --k_.kedalaman_;
        k_.hanyaBatal_ = true;
        return;
    }
    k_.kedalaman_ = 0;
    k_.hanyaBatal_ = false;
    try {
        k_.batal();
    } catch (...) {
        // A rollback that fails (connection lost) leaves nothing to undo on our side.
    }
}

void Transaksi::commit()
{
    if (selesai_)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Transaksi sudah selesai"));
    selesai_ = true;
    if (k_.kedalaman_ > 1) {
        --k_.kedalaman_;
        return;
    }
    k_.kedalaman_ = 0;
    if (k_.hanyaBatal_) {
        k_.hanyaBatal_ = false;
        try {
            k_.batal();
        } catch (...) {
        }
        throw DbError(JenisGalat::Lain, 0,
                      QStringLiteral("Transaksi dibatalkan karena sebagian prosesnya gagal"));
    }
    try {
        k_.simpan();
    } catch (...) {
        try {
            k_.batal();
        } catch (...) {
        }
        throw;
    }
}

}  // namespace wp::db
