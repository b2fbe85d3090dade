// The customer record and its saves.
#include "masterdata/MasterPelanggan.h"

namespace wp {

db::Rows bacaPelanggan(db::Koneksi& k, const QString& kode)
{
    return k.query(QStringLiteral("SELECT * FROM MASTERPELANGGAN WHERE Kode = ?"), {kode});
}

HasilSimpanMaster tambahPelanggan(db::Koneksi& k, const DataPelanggan& p, bool tulisJenis, bool tulisLevel)
{
    try {
        k.execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon, SaldoPiutang, Keterangan, "
                                 "Jenis, Level) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {p.Kode, p.Nama, p.Alamat, p.Telpon, QString(""), p.Keterangan,
                   tulisJenis ? QVariant(QString("")) : db::Null(),
                   tulisLevel ? QVariant(p.Level.trimmed()) : db::Null()});
    } catch (const db::DbError& e) {
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return HasilSimpanMaster::KodeGanda;
        throw;
    }
    return HasilSimpanMaster::Tersimpan;
}

HasilSimpanMaster ubahPelanggan(db::Koneksi& k, const QString& kodeLama, const DataPelanggan& p)
{
    qint64 berubah = 0;
    try {
        berubah = k.execute(QStringLiteral("UPDATE MASTERPELANGGAN SET Kode = ?, Nama = ?, Alamat = ?, Telpon = ?, "
                                           "Keterangan = ?, Jenis = ?, Level = ? WHERE Kode = ?"),
                            {p.Kode, p.Nama, p.Alamat, p.Telpon, p.Keterangan, QString(""), p.Level.trimmed(),
                             kodeLama});
    } catch (const db::DbError& e) {
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return HasilSimpanMaster::KodeGanda;
        throw;
    }
    return berubah > 0 ? HasilSimpanMaster::Tersimpan : HasilSimpanMaster::TidakDitemukan;
}

bool hapusPelanggan(db::Koneksi& k, const QString& kode)
{
    return k.execute(QStringLiteral("DELETE FROM MASTERPELANGGAN WHERE Kode = ?"), {kode}) > 0;
}

bool levelGrosir(const QString& level) { return level.toUpper() == QLatin1String("GROSIR"); }

}  // namespace wp
