// What the sales analysis reports share: the invoice-header columns that the shipped schema does not
// carry, found once, when a window loads, from the table's own column list (the report frame then
// leaves their cells empty rather than reading them as a zero: TanpaKolom).
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QStringList>

namespace wp {

// The names of kolom that tabel lacks, compared without regard to case. When the table's columns
// cannot be listed (no connection, no such table), none counts as missing: the report's own read
// then fails and says so.
QStringList KolomTiada(db::Koneksi& k, const QString& tabel, const QStringList& kolom);

} // namespace wp
