// The customer record and its saves.
#include "masterdata/MasterPelanggan.h"

namespace wp {

// Runs one statement with bound values per call on MASTERPELANGGAN, over the caller's connection.
// The saves go through tambahBerkode and ubahBerkode, which turn a refused key or a row count of
// zero into an outcome; the delete answers from its row count.
db::Rows bacaPelanggan(db::Koneksi& k, const QString& kode)
{
    return k.query(QStringLiteral("SELECT * FROM MASTERPELANGGAN WHERE Kode = ?"), {kode});
}

HasilSimpanMaster tambahPelanggan(db::Koneksi& k, const DataPelanggan& p, bool tulisJenis, bool tulisLevel)
{
    return tambahBerkode(
        k,
        QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon, SaldoPiutang, "
                       "Keterangan, Jenis, Level) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.Kode, p.Nama, p.Alamat, p.Telpon, QString(""), p.Keterangan,
         tulisJenis ? QVariant(QString("")) : db::Null(),
         tulisLevel ? QVariant(p.Level.trimmed()) : db::Null()});
}

// The new code is bound first and kodeLama last, for the WHERE, so the code itself can be changed
// in the same statement.
HasilSimpanMaster ubahPelanggan(db::Koneksi& k, const QString& kodeLama, const DataPelanggan& p)
{
    return ubahBerkode(
        k,
        QStringLiteral("UPDATE MASTERPELANGGAN SET Kode = ?, Nama = ?, Alamat = ?, Telpon = ?, "
                       "Keterangan = ?, Jenis = ?, Level = ? WHERE Kode = ?"),
        {p.Kode, p.Nama, p.Alamat, p.Telpon, p.Keterangan, QString(""), p.Level.trimmed(), kodeLama});
}

bool hapusPelanggan(db::Koneksi& k, const QString& kode)
{
    return k.execute(QStringLiteral("DELETE FROM MASTERPELANGGAN WHERE Kode = ?"), {kode}) > 0;
}

// "Grosir" matches but "GROSIR " does not; both saves above trim the level before storing it.
bool levelGrosir(const QString& level) { return level.toUpper() == QLatin1String("GROSIR"); }

}  // namespace wp
