// Automatic codes: the next code of a kind drawn from its counter row in KodeAuto and stored back at
// once, for the "Auto" buttons of the item and customer entries and the cashier's quick customer.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace wp {

// The kinds of code with their prefix and width.
struct JenisKodeAuto {
    const char* jenis;
    const char* prefix;
    int lebar;
};
inline constexpr JenisKodeAuto kKodeBarang{"KodeBarang", "BRG", 4};
inline constexpr JenisKodeAuto kKodePelanggan{"KodePelanggan", "PLG", 7};

// The code after the counter value nilai (the last code drawn; empty when none was): prefix and the
// number read from the lebar characters after the first three, plus one, padded to lebar digits.
// nullopt when that number would need more than lebar digits, or the value there is no whole number.
std::optional<QString> kodeSesudah(const QString& nilai, const QString& prefix, int lebar);

// Draws and stores the next code on k inside one transaction (the counter row re-read under lock;
// the row added at a kind's first draw). nullopt, with nothing stored, when the code would not fit.
// Throws db::DbError when the counter cannot be read or written.
std::optional<QString> ambilKodeAutoPada(db::Koneksi& k, const QString& jenis, const QString& prefix, int lebar);

// What an "Auto" button calls: renews the shared connection (a failure skipped), draws on it, and
// when no code can be given says so ("Kode otomatis tidak bisa dibuat, ..." [GAGAL]) and gives nullopt;
// the caller then leaves its code box as it is.
std::optional<QString> AmbilKodeAuto(const QString& jenis, const QString& prefix, int lebar,
                                     QWidget* induk = nullptr);
std::optional<QString> AmbilKodeAuto(const JenisKodeAuto& jenis, QWidget* induk = nullptr);

}  // namespace wp
