// The stock count's postings and list.
#include "stockopname/PostingStokOpname.h"

#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// Turns a counted stock into database changes and lists the stored counts. Saving, editing and
// deleting each pass a lambda to posting, which runs it under a fingerprint and hands back a stock
// and a result. Inside the lambda the StokOpname record is locked first and the item's row after
// it, then the stock is written and last the record. The link between the two tables is Selisih,
// the signed correction a posting made, which a later edit or delete takes back from the current
// stock. The list and search functions only build and run SELECTs, without locks.
const QString kSemua = QStringLiteral("SEMUA");

// The item's stock read under lock; nullopt when the item is gone.
std::optional<double> stokTerkunci(db::Koneksi& k, const QString& kode)
{
    // The lock clause goes at the end of the SELECT, and the stock computed from this read is
    // right only while the lock holds, so call this inside the posting's transaction.
    const db::Rows r =
        k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?") + k.kunciBaris(), {kode});
    if (r.empty())
        return std::nullopt;
    return Val(r.at(0).teks(QStringLiteral("Jumlah")));
}

// Writes the stock as its number text and gives back the value stored.
double tulisStok(db::Koneksi& k, const QString& kode, double stok)
{
    // The number is read back from the very text written, so a correction computed from the result
    // matches what the row holds, even where the text form shortens the number.
    const QString teks = teksAngka(stok);
    k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"), {teks, kode});
    return Val(teks);
}

// The record of a key under lock, or no row. A new count takes "no row" as leave to insert, while
// the edit and the delete take it as a record that is gone.
db::Rows recordTerkunci(db::Koneksi& k, const QString& id)
{
    return k.query(QStringLiteral("SELECT * FROM StokOpname WHERE Id = ?") + k.kunciBaris(), {id});
}

// Eleven values in the column order of both the INSERT and the UPDATE. The callers put the Id in
// front, so a column added or moved here must change in both statements too.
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

// The record as the posting stores it: the stock it found under lock and the correction it made, so
// that a delete or an edit takes back exactly that correction.
DataStokOpname koreksiTersimpan(const DataStokOpname& d, double stokKomputer, double selisih)
{
    DataStokOpname r = d;
    r.StokKomputer = stokKomputer;
    // Passed through its number text, so that the total below is built on the same correction the
    // column stores. With 12 found, 10 counted and a cost of 5000, Selisih is -2 and TotalSelisih
    // -10000.
    r.Selisih = Val(teksAngka(selisih));
    r.TotalSelisih = r.Selisih * d.HargaBeli;
    return r;
}

// The identity of a save. The system stock and the differences stay out of it, because they can
// change once the first save has moved the stock, and a repeat must still give the same
// fingerprint.
QString sidikStokOpname(const QString& jenis, const QString& id, const DataStokOpname& d)
{
    return db::sidikEntri({jenis, id, d.Kode.trimmed(), teksAngka(d.StokNyata), d.Alasan.trimmed(),
                           d.Tanggal.toString(Qt::ISODate), d.Operator});
}

// The result as the posting's mark keeps it.
QString teksHasil(const HasilPostingStokOpname& h)
{
    // Seventeen significant digits bring a double back unchanged. The result is kept as its enum
    // number, so a saved count with stock 10 reads "0;10", and reordering HasilStokOpname would
    // change the meaning of marks already kept.
    return QString::number(static_cast<int>(h.hasil)) + QLatin1Char(';') + QString::number(h.stok, 'g', 17);
}

HasilPostingStokOpname bacaHasil(const QString& t)
{
    const QStringList b = t.split(QLatin1Char(';'));
    HasilPostingStokOpname h;
    // Text that is not exactly two parts leaves the defaults, TidakDitemukan with stock 0.
    if (b.size() == 2) {
        h.hasil = static_cast<HasilStokOpname>(b[0].toInt());
        h.stok = b[1].toDouble();
    }
    return h;
}

// Runs a posting once under its mark, `isi` filling the result inside the transaction. With
// gandaSudahAda a duplicate key (another workstation saved the item's record of the day in between)
// has rolled everything back, stock included, and reads as SudahAda.
HasilPostingStokOpname posting(db::Koneksi& k, const QString& sidik,
                               const std::function<void(HasilPostingStokOpname&)>& isi, bool gandaSudahAda)
{
    HasilPostingStokOpname h;
    try {
        h = bacaHasil(db::postingSekali(k, sidik, [&] {
            // Starts from the defaults, so a lambda that returns early without setting a result
            // reports TidakDitemukan.
            h = {};
            isi(h);
            return teksHasil(h);
        }));
    } catch (const db::DbError& e) {
        // Other database errors go on to the caller, as does a duplicate key in a posting that did
        // not ask for this reading.
        if (!gandaSudahAda || e.jenis() != db::JenisGalat::KunciGanda)
            throw;
        h = {HasilStokOpname::SudahAda, 0};
    }
    return h;
}

bool filterAktif(const QString& teks)
{
    // Only the word SEMUA switches a filter off; an empty text still filters, for an empty column.
    return teks.trimmed().compare(kSemua, Qt::CaseInsensitive) != 0;
}

} // namespace

QString IdStokOpname(const QDate& hariSimpan, const QString& kode)
{
    // The day takes eight characters with its leading zeros, which the edit relies on when it cuts
    // the day back out of a key.
    return hariSimpan.toString(QStringLiteral("ddMMyyyy")) + kode.trimmed();
}

HasilPostingStokOpname SimpanStokOpname(db::Koneksi& k, const DataStokOpname& data, const QDate& hariSimpan)
{
    const QString kode = data.Kode.trimmed();
    const QString id = IdStokOpname(hariSimpan, kode);
    return posting(
        k, sidikStokOpname(QStringLiteral("StokOpname"), id, data),
        [&](HasilPostingStokOpname& h) {
            // The key first: a second count of the day must not move the stock either.
            if (!recordTerkunci(k, id).empty()) {
                h.hasil = HasilStokOpname::SudahAda;
                return;
            }
            const std::optional<double> stok = stokTerkunci(k, kode);
            if (!stok)
                return;
            // With 11 found under lock and 10 counted, the stock becomes 10 and the stored
            // correction -1, whatever system stock the dialog showed. If two more are sold, a
            // delete turns 8 into 9.
            h.stok = tulisStok(k, kode, data.StokNyata);
            QVariantList nilai{id};
            nilai << nilaiKolom(koreksiTersimpan(data, *stok, h.stok - *stok));
            k.execute(
                QStringLiteral("INSERT INTO StokOpname (Id, Kode, Nama, Satuan, HargaBeli, StokKomputer, "
                               "StokNyata, Selisih, TotalSelisih, Alasan, Tanggal, Operator) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                nilai);
            h.hasil = HasilStokOpname::Tersimpan;
        },
        true);
}

HasilPostingStokOpname SimpanEditStokOpname(db::Koneksi& k, const QString& id, const DataStokOpname& data,
                                            const QDate& hariSimpan)
{
    const QString kodeBaru = data.Kode.trimmed();
    return posting(
        k, sidikStokOpname(QStringLiteral("EditStokOpname"), id, data),
        [&](HasilPostingStokOpname& h) {
            const db::Rows rec = recordTerkunci(k, id);
            if (rec.empty())
                return;
            const db::Baris lama = rec.at(0);
            const QString kodeLama = lama.teks(QStringLiteral("Kode")).trimmed();
            const bool kodeSama = kodeLama.compare(kodeBaru, Qt::CaseInsensitive) == 0;
            // Another item's record moves to that item's key of the day, refused like a new count when
            // the item has one already.
            QString idBaru = id;
            if (!kodeSama) {
                // Without a valid save day the record keeps its own, read from the first eight
                // characters of its key.
                QDate hari = hariSimpan;
                if (!hari.isValid())
                    hari = QDate::fromString(id.left(8), QStringLiteral("ddMMyyyy"));
                idBaru = IdStokOpname(hari, kodeBaru);
                // A new key equal to the one opened is the record itself, already locked above,
                // and must not count as a duplicate.
                if (idBaru.compare(id, Qt::CaseInsensitive) != 0 && !recordTerkunci(k, idBaru).empty()) {
                    h.hasil = HasilStokOpname::SudahAda;
                    return;
                }
            }
            // Items locked in code order, as every posting takes them.
            QStringList kode{kodeBaru};
            if (!kodeSama)
                kode << kodeLama;
            std::sort(kode.begin(), kode.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            // With an unchanged code the list holds one item and stokLama stays empty.
            std::optional<double> stokBaru, stokLama;
            for (const QString& c : kode) {
                const std::optional<double> s = stokTerkunci(k, c);
                (c == kodeBaru ? stokBaru : stokLama) = s;
            }
            if (!stokBaru)
                return;
            const double selisihLama = Val(lama.teks(QStringLiteral("Selisih")));
            DataStokOpname simpan;
            if (kodeSama) {
                // The correction grows by the change of the count; the record keeps its system stock.
                const double geser = data.StokNyata - Val(lama.teks(QStringLiteral("StokNyata")));
                // Say the record has system stock 12, count 10 and correction -2, and the item now
                // stands at 8. Editing the count to 13 moves the stock by 3 to 11 and the
                // correction to 1, which is again 13 - 12.
                h.stok = tulisStok(k, kodeBaru, *stokBaru + geser);
                simpan = koreksiTersimpan(data, Val(lama.teks(QStringLiteral("StokKomputer"))),
                                          selisihLama + (h.stok - *stokBaru));
            } else {
                // An old item that is gone has no stock to give back, and the move still goes on.
                // Otherwise a stock of 8 with a correction of -2 returns to 10.
                if (stokLama)
                    tulisStok(k, kodeLama, *stokLama - selisihLama);
                h.stok = tulisStok(k, kodeBaru, data.StokNyata);
                simpan = koreksiTersimpan(data, *stokBaru, h.stok - *stokBaru);
            }
            QVariantList nilai{idBaru};
            nilai << nilaiKolom(simpan);
            // The opened key comes last, for the WHERE, since the same statement may replace the
            // Id with a new one.
            nilai << id;
            k.execute(
                QStringLiteral("UPDATE StokOpname SET Id = ?, Kode = ?, Nama = ?, Satuan = ?, HargaBeli = ?, "
                               "StokKomputer = ?, StokNyata = ?, Selisih = ?, TotalSelisih = ?, Alasan = ?, "
                               "Tanggal = ?, Operator = ? WHERE Id = ?"),
                nilai);
            h.hasil = HasilStokOpname::Tersimpan;
        },
        true);
}

HasilPostingStokOpname HapusStokOpname(db::Koneksi& k, const QString& id)
{
    return posting(
        k, db::sidikEntri({QStringLiteral("HapusStokOpname"), id}),
        [&](HasilPostingStokOpname& h) {
            const db::Rows rec = recordTerkunci(k, id);
            if (rec.empty())
                return;
            const QString kode = rec.at(0).teks(QStringLiteral("Kode")).trimmed();
            const std::optional<double> stok = stokTerkunci(k, kode);
            // A record whose item is gone stays, as its correction can no longer be taken back.
            if (!stok)
                return;
            // Subtracting the signed correction works both ways: 8 with -2 gives 10, and 8 with 3
            // gives 5.
            h.stok = tulisStok(k, kode, *stok - Val(rec.at(0).teks(QStringLiteral("Selisih"))));
            k.execute(QStringLiteral("DELETE FROM StokOpname WHERE Id = ?"), {id});
            h.hasil = HasilStokOpname::Tersimpan;
        },
        false);
}

db::Rows BacaStokOpname(db::Koneksi& k, const QString& id)
{
    return k.query(QStringLiteral("SELECT * FROM StokOpname WHERE Id = ?"), {id});
}

QueryCari queryDaftarStokOpname(const QDate& d1, const QDate& d2, const QString& alasan,
                                const QString& operatorFilter)
{
    // Whole days: a stored time of day still falls within its date, 31-12-9999 included.
    QString sql = QStringLiteral("SELECT * FROM StokOpname WHERE Tanggal >= ? AND Tanggal <= ?");
    QVariantList params{d1, convert::akhirHari(d2)};
    // Each condition appends its value together with its placeholder, which keeps the parameters
    // in the order of the question marks.
    if (filterAktif(alasan)) {
        sql += QStringLiteral(" AND Alasan = ?");
        params << alasan.trimmed();
    }
    if (filterAktif(operatorFilter)) {
        sql += QStringLiteral(" AND Operator = ?");
        params << operatorFilter.trimmed();
    }
    return {sql, params};
}

db::Rows DaftarStokOpname(db::Koneksi& k, const QDate& d1, const QDate& d2, const QString& alasan,
                          const QString& operatorFilter)
{
    const QueryCari q = queryDaftarStokOpname(d1, d2, alasan, operatorFilter);
    return k.query(q.sql, q.param);
}

QueryCari queryCariStokOpname(db::Koneksi& k, const QString& teks)
{
    // The column order matters because the texts are joined: reason "Rusak" before code "BRG0001"
    // is also found by "sakBRG".
    return queryCariGabungan(k, QStringLiteral("StokOpname"),
                             {QStringLiteral("Alasan"), QStringLiteral("Kode"), QStringLiteral("Nama")},
                             teks);
}

db::Rows CariStokOpname(db::Koneksi& k, const QString& teks)
{
    const QueryCari q = queryCariStokOpname(k, teks);
    return k.query(q.sql, q.param);
}

QString TotalSelisihDaftar(const QStringList& totalSelisih)
{
    // Fractions are added up before the one rounding at the end: three texts of 0.4 give 1, not 0.
    // An empty list gives 0.
    double total = 0;
    for (const QString& t : totalSelisih)
        total += Val(t);
    return convert::formatRibuan(total);
}

} // namespace wp
