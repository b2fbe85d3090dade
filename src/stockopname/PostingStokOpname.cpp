// The stock count's postings and list.
#include "stockopname/PostingStokOpname.h"

#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"

#include <algorithm>
#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

const QString kSemua = QStringLiteral("SEMUA");

// The item's stock read under lock; nullopt when the item is gone.
std::optional<double> stokTerkunci(db::Koneksi& k, const QString& kode)
{
    const db::Rows r =
        k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?") + k.kunciBaris(), {kode});
    if (r.empty())
        return std::nullopt;
    return Val(r.at(0).teks(QStringLiteral("Jumlah")));
}

// Writes the stock as its number text and gives back the value stored.
double tulisStok(db::Koneksi& k, const QString& kode, double stok)
{
    const QString teks = teksAngka(stok);
    k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"), {teks, kode});
    return Val(teks);
}

db::Rows recordTerkunci(db::Koneksi& k, const QString& id)
{
    return k.query(QStringLiteral("SELECT * FROM StokOpname WHERE Id = ?") + k.kunciBaris(), {id});
}

QVariantList nilaiKolom(const DataStokOpname& d)
{
    return {d.Kode.trimmed(),
            d.Nama.trimmed(),
            d.Satuan.trimmed(),
            teksAngka(d.HargaBeli),
            teksAngka(d.StokKomputer),
            teksAngka(d.StokNyata),
            teksAngka(d.Selisih),
            teksAngka(d.TotalSelisih),
            d.Alasan.trimmed(),
            d.Tanggal,
            d.Operator};
}

bool filterAktif(const QString& teks)
{
    return teks.trimmed().compare(kSemua, Qt::CaseInsensitive) != 0;
}

} // namespace

QString IdStokOpname(const QDate& hariSimpan, const QString& kode)
{
    return hariSimpan.toString(QStringLiteral("ddMMyyyy")) + kode.trimmed();
}

HasilPostingStokOpname SimpanStokOpname(db::Koneksi& k, const DataStokOpname& data, const QDate& hariSimpan)
{
    const QString kode = data.Kode.trimmed();
    const QString id = IdStokOpname(hariSimpan, kode);
    HasilPostingStokOpname h;
    try {
        db::dalamTransaksi(k, [&] {
            h = {};
            // The key first: a second count of the day must not move the stock either.
            if (!recordTerkunci(k, id).empty()) {
                h.hasil = HasilStokOpname::SudahAda;
                return;
            }
            if (!stokTerkunci(k, kode))
                return;
            h.stok = tulisStok(k, kode, data.StokNyata);
            QVariantList nilai{id};
            nilai << nilaiKolom(data);
            k.execute(
                QStringLiteral("INSERT INTO StokOpname (Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, "
                               "StokNyata, Selisih, TotalSelisih, Alasan, Tanggal, Operator) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                nilai);
            h.hasil = HasilStokOpname::Tersimpan;
        });
    } catch (const db::DbError& e) {
        // Another workstation saved the item's record of the day in between: rolled back, stock included.
        if (e.jenis() != db::JenisGalat::KunciGanda)
            throw;
        h = {HasilStokOpname::SudahAda, 0};
    }
    return h;
}

HasilPostingStokOpname SimpanEditStokOpname(db::Koneksi& k, const QString& id, const DataStokOpname& data)
{
    const QString kodeBaru = data.Kode.trimmed();
    HasilPostingStokOpname h;
    db::dalamTransaksi(k, [&] {
        h = {};
        const db::Rows rec = recordTerkunci(k, id);
        if (rec.empty())
            return;
        const db::Baris lama = rec.at(0);
        const QString kodeLama = lama.teks(QStringLiteral("Kode")).trimmed();
        const bool kodeSama = kodeLama.compare(kodeBaru, Qt::CaseInsensitive) == 0;
        // Items locked in code order, as every posting takes them.
        QStringList kode{kodeBaru};
        if (!kodeSama)
            kode << kodeLama;
        std::sort(kode.begin(), kode.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        std::optional<double> stokBaru, stokLama;
        for (const QString& c : kode) {
            const std::optional<double> s = stokTerkunci(k, c);
            (c == kodeBaru ? stokBaru : stokLama) = s;
        }
        if (!stokBaru)
            return;
        if (kodeSama) {
            const double geser = data.StokNyata - Val(lama.teks(QStringLiteral("StokNyata")));
            h.stok = tulisStok(k, kodeBaru, *stokBaru + geser);
        } else {
            if (stokLama)
                tulisStok(k, kodeLama, *stokLama - Val(lama.teks(QStringLiteral("Selisih"))));
            h.stok = tulisStok(k, kodeBaru, data.StokNyata);
        }
        QVariantList nilai = nilaiKolom(data);
        nilai << id;
        k.execute(
            QStringLiteral("UPDATE StokOpname SET Kode = ?, Nama = ?, Satuan = ?, HargaBeli = ?, "
                           "StokKomputer = ?, StokNyata = ?, Selisih = ?, TotalSelisih = ?, Alasan = ?, "
                           "Tanggal = ?, Operator = ? WHERE Id = ?"),
            nilai);
        h.hasil = HasilStokOpname::Tersimpan;
    });
    return h;
}

HasilPostingStokOpname HapusStokOpname(db::Koneksi& k, const QString& id)
{
    HasilPostingStokOpname h;
    db::dalamTransaksi(k, [&] {
        h = {};
        const db::Rows rec = recordTerkunci(k, id);
        if (rec.empty())
            return;
        const QString kode = rec.at(0).teks(QStringLiteral("Kode")).trimmed();
        const std::optional<double> stok = stokTerkunci(k, kode);
        if (!stok)
            return;
        h.stok = tulisStok(k, kode, *stok - Val(rec.at(0).teks(QStringLiteral("Selisih"))));
        k.execute(QStringLiteral("DELETE FROM StokOpname WHERE Id = ?"), {id});
        h.hasil = HasilStokOpname::Tersimpan;
    });
    return h;
}

db::Rows BacaStokOpname(db::Koneksi& k, const QString& id)
{
    return k.query(QStringLiteral("SELECT * FROM StokOpname WHERE Id = ?"), {id});
}

db::Rows DaftarStokOpname(db::Koneksi& k, const QDate& d1, const QDate& d2, const QString& alasan,
                          const QString& operatorFilter)
{
    // Whole days: a stored time of day still falls within its date.
    QString sql = QStringLiteral("SELECT * FROM StokOpname WHERE Tanggal >= ? AND Tanggal < ?");
    QVariantList params{d1, d2.addDays(1)};
    if (filterAktif(alasan)) {
        sql += QStringLiteral(" AND Alasan = ?");
        params << alasan.trimmed();
    }
    if (filterAktif(operatorFilter)) {
        sql += QStringLiteral(" AND Operator = ?");
        params << operatorFilter.trimmed();
    }
    return k.query(sql, params);
}

db::Rows CariStokOpname(db::Koneksi& k, const QString& teks)
{
    return cariGabungan(k, QStringLiteral("StokOpname"),
                        {QStringLiteral("Alasan"), QStringLiteral("Kode"), QStringLiteral("Nama")}, teks);
}

QString TotalSelisihDaftar(const QStringList& totalSelisih)
{
    double total = 0;
    for (const QString& t : totalSelisih)
        total += Val(t);
    return convert::formatRibuan(total);
}

} // namespace wp
