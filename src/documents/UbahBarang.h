// The one routine by which every posting changes items: a sale, its void, a purchase, the returns
// and the stock count. The items are locked in code order (the fixed order every posting takes, so
// two workstations never wait on each other in a circle), each is read under lock, changed by the
// lines that name it in list order, one stored text per line, and written back before the next
// item is read.
#pragma once

#include "platform/db/Koneksi.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace wp {

// An item's stored values as texts by column (a NULL reads as ""); a line changes them in place.
using NilaiBarang = QMap<QString, QString>;
// Called once per line whose item exists, in list order for each item; baris is the line's index.
using UbahPerBaris = std::function<void(int baris, NilaiBarang& nilai)>;

// kodeBaris holds each line's item code (trimmed here; codes compare as the database compares them,
// without regard to case). kolom are the MASTERBARANG columns read and written back. Returns, for
// each line, whether its item was found. Runs inside the caller's transaction.
QList<bool> UbahBarangPerBaris(db::Koneksi& k, const QStringList& kodeBaris, const QStringList& kolom,
                               const UbahPerBaris& ubah);

// The stock alone: each line adds its amount (negative to take out) to Jumlah, the sum stored as
// its number text after every line.
QList<bool> TambahStokPerBaris(db::Koneksi& k, const QStringList& kodeBaris, const QList<double>& tambah);

} // namespace wp
