// The supplier record and its saves.
#include "masterdata/MasterSuplier.h"

namespace wp {

// Reads, adds, rewrites and deletes suppliers by code, each with a single statement on the
// connection passed in. The two saves report a duplicate code or a vanished row as an outcome
// instead of an exception.
db::Rows bacaSuplier(db::Koneksi& k, const QString& kode)
{
    return k.query(QStringLiteral("SELECT * FROM MASTERSUPLIER WHERE Kode = ?"), {kode});
}

HasilSimpanMaster tambahSuplier(db::Koneksi& k, const DataSuplier& s)
{
    return tambahBerkode(
        k,
        QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, Alamat, Telpon, Email, Kontak, "
                       "Rekening, SaldoHutang, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {s.Kode, s.Nama, s.Alamat, s.Telpon, s.Email, s.Kontak, s.Rekening, QString(""), s.Keterangan});
}

// Values are bound by position, so their order must follow the SET list, with kodeLama last for
// the WHERE. SaldoHutang is left out so that an edit cannot overwrite the balance.
HasilSimpanMaster ubahSuplier(db::Koneksi& k, const QString& kodeLama, const DataSuplier& s)
{
    return ubahBerkode(
        k,
        QStringLiteral("UPDATE MASTERSUPLIER SET Kode = ?, Nama = ?, Alamat = ?, Telpon = ?, "
                       "Email = ?, Kontak = ?, Rekening = ?, Keterangan = ? WHERE Kode = ?"),
        {s.Kode, s.Nama, s.Alamat, s.Telpon, s.Email, s.Kontak, s.Rekening, s.Keterangan, kodeLama});
}

bool hapusSuplier(db::Koneksi& k, const QString& kode)
{
    return k.execute(QStringLiteral("DELETE FROM MASTERSUPLIER WHERE Kode = ?"), {kode}) > 0;
}

}  // namespace wp
