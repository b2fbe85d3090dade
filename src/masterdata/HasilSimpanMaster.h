// The outcome of a supplier or customer save.
#pragma once

#include "platform/db/Koneksi.h"

namespace wp {

enum class HasilSimpanMaster {
    Tersimpan,
    KodeGanda,       // the primary key refused the code
    TidakDitemukan,  // the edited row is gone
};

// A save's INSERT: stored, or the same code refused by the primary key; other failures throw.
HasilSimpanMaster tambahBerkode(db::Koneksi& k, const QString& sql, const QVariantList& nilai);
// A save's UPDATE of the row stored under the old code: stored when a row changed, not found when
// none did, the same code refused; other failures throw.
HasilSimpanMaster ubahBerkode(db::Koneksi& k, const QString& sql, const QVariantList& nilai);

}  // namespace wp
