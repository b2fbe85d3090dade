// The reads of the Service table the register, the pick-up window and the open-order picker share,
// and the list cells they show an order with.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QStringList>

namespace wp {

enum class UrutanService { TerbaruDulu, TerlamaDulu };

// Every open order (StatusAmbil "belum", compared without regard to case), newest date first; orders
// of one date by number, the later first.
db::Rows bacaServiceTerbuka(db::Koneksi& k);

// The open orders of one customer, matched on the stored code trimmed against kode trimmed, so an
// order taken in under " PLG0000007" belongs to PLG0000007. TerlamaDulu is the pick-up window's
// choice of "the first open order": the one waiting longest.
db::Rows bacaServiceTerbukaPelanggan(db::Koneksi& k, const QString& kode, UrutanService urutan);

// The order of a number (none or one row).
db::Rows bacaServiceFaktur(db::Koneksi& k, const QString& faktur);

// Every order, open or picked up, whose number, customer code, name, address, telephone and
// description joined contain teks (case ignored).
db::Rows cariService(db::Koneksi& k, const QString& teks);

// The seven cells after "No" of the register and the open-order picker: Faktur, Tanggal as
// dd-mm-yyyy, PelangganKode, PelangganNama, Deskripsi, UangMuka rounded half to even, StatusAmbil.
QStringList selDaftarService(const db::Baris& b);

// The columns of those lists, "No" included, with their widths in twips.
QList<QPair<QString, int>> kolomDaftarService();

} // namespace wp
