// The supplier record MASTERSUPLIER: reading one supplier, the entry form's two saves and the delete.
#pragma once

#include "masterdata/HasilSimpanMaster.h"
#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

// What the entry form stores; every text exactly as typed (blanks and line breaks kept).
struct DataSuplier {
    QString Kode;
    QString Nama;
    QString Alamat;
    QString Telpon;
    QString Email;
    QString Kontak;
    QString Rekening;
    QString Keterangan;
};

// The row of that code (none or one); the code is compared by equality, without regard to case.
db::Rows bacaSuplier(db::Koneksi& k, const QString& kode);

// A new row with the payable balance as empty text. Failures other than a duplicate code throw.
HasilSimpanMaster tambahSuplier(db::Koneksi& k, const DataSuplier& s);
// Rewrites the eight columns of the row stored under kodeLama (the code too); SaldoHutang stays.
HasilSimpanMaster ubahSuplier(db::Koneksi& k, const QString& kodeLama, const DataSuplier& s);
// True when a row was removed.
bool hapusSuplier(db::Koneksi& k, const QString& kode);

}  // namespace wp
