// The customer record MASTERPELANGGAN: reading one customer, the entry form's two saves and the delete.
#pragma once

#include "masterdata/HasilSimpanMaster.h"
#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

// What the entry form stores: texts as typed; the level is trimmed when stored.
struct DataPelanggan {
    QString Kode;
    QString Nama;
    QString Alamat;
    QString Telpon;
    QString Keterangan;
    QString Level;
};

// The row of that code (none or one); the code is compared by equality, without regard to case.
db::Rows bacaPelanggan(db::Koneksi& k, const QString& kode);

// A new row with SaldoPiutang as empty text, Jenis as empty text (or left unset when tulisJenis is
// false, as the cashier's quick entry leaves it), the level (left unset when tulisLevel is false, as
// the service intake's quick entry leaves it) and no ratings. Failures other than a duplicate code
// throw.
HasilSimpanMaster tambahPelanggan(db::Koneksi& k, const DataPelanggan& p, bool tulisJenis = true,
                                  bool tulisLevel = true);
// Rewrites code, name, address, telephone, remarks, Jenis (empty) and level of the row stored under
// kodeLama; balance and ratings stay, so a sale posted meanwhile is not undone.
HasilSimpanMaster ubahPelanggan(db::Koneksi& k, const QString& kodeLama, const DataPelanggan& p);
// True when a row was removed.
bool hapusPelanggan(db::Koneksi& k, const QString& kode);

// The wholesale level as the customer list colours it: upper-cased, blanks around count.
bool levelGrosir(const QString& level);

}  // namespace wp
