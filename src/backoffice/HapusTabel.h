// Emptying one table of the database as one transaction.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

struct TabelHapus {
    const char* label; // A1..A14
    const char* caption;
    const char* tabel;
    const char* subjek; // as the question names it, its blanks included
};

// The fourteen commands of the table-clearing window, A1 to A14.
const TabelHapus (&daftarTabelHapus())[14];

// The question of a command.
QString tanyaHapus(const TabelHapus& t);

// Deletes every row of the table in one transaction: all or nothing. Throws db::DbError.
void hapusIsiTabel(db::Koneksi& k, const TabelHapus& t);

} // namespace wp
