// The ranking scratch-table rebuild and the ranking list.
#include "reports/profit/BangunRating.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"
#include "documents/KondisiFilter.h"

#include <QHash>

#include <algorithm>

namespace wp {

using convert::teksAngka;
using convert::Val;

QString TabelRating(JenisRating j)
{
    return j == JenisRating::Beli ? QStringLiteral("RatingBeliBarang") : QStringLiteral("RatingBarang");
}

QString TabelRatingTemp(JenisRating j)
{
    return j == JenisRating::Beli ? QStringLiteral("RatingBeliBarang_Temp")
                                  : QStringLiteral("RatingBarang_Temp");
}

namespace {

struct Jumlah {
    qint64 baris = 0;
    double unit = 0;
};

// Codes match as the database compares them, without regard to case.
QString kunciKode(const QString& kode)
{
    return kode.toCaseFolded();
}

} // namespace

void BangunRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                  const std::function<void()>& bacaBaru)
{
    const QString sumber = TabelRating(aturan.jenis);
    const QString temp = TabelRatingTemp(aturan.jenis);
    const bool stok = aturan.stokAkhir == StokAkhirRating::Stok;
    db::dalamTransaksi(k, [&] {
        const db::Rows barang = k.query(QStringLiteral(
            "SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG"));
        // One read of the period's rows, summed here: each quantity counts as the number its text begins
        // with (convert::Val), as the stored texts are read everywhere. Grouping them in the engine
        // costs more than it saves (a case-insensitive sort of a year of rows, seconds on the server).
        const db::Rows rating = k.query(
            QStringLiteral("SELECT Kode, Rating2 FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?").arg(sumber),
            {mulai, akhir});
        // Summed by the code as stored, then folded: one case fold per distinct code, not per row.
        QHash<QString, Jumlah> perTeks;
        perTeks.reserve(barang.size());
        for (int i = 0; i < rating.size(); ++i) {
            const db::SelBaris sel = rating.mentah(i);
            Jumlah& j = perTeks[sel.at(0).toString()];
            ++j.baris;
            if (!db::adalahNull(sel.at(1)))
                j.unit += Val(sel.at(1).toString());
        }
        QHash<QString, Jumlah> per;
        per.reserve(perTeks.size());
        for (auto it = perTeks.cbegin(); it != perTeks.cend(); ++it) {
            Jumlah& j = per[kunciKode(it.key())];
            j.baris += it->baris;
            j.unit += it->unit;
        }

        QStringList kolom{QStringLiteral("Kode"),        QStringLiteral("Nama"),
                          QStringLiteral("Kategori"),    QStringLiteral("SuplierKode"),
                          QStringLiteral("SuplierNama"), QStringLiteral("Rating1"),
                          QStringLiteral("Rating2")};
        if (stok)
            kolom << QStringLiteral("StokAkhir");
        QList<QVariantList> isi;
        isi.reserve(barang.size());
        for (int i = 0; i < barang.size(); ++i) {
            const db::SelBaris b = barang.mentah(i);
            const Jumlah j = per.value(kunciKode(b.at(0).toString()));
            QVariantList baris{b.at(0),          b.at(1), b.at(2), b.at(3), b.at(4), QString::number(j.baris),
                               teksAngka(j.unit)};
            if (stok)
                baris << teksAngka(db::adalahNull(b.at(5)) ? 0.0 : Val(b.at(5).toString()));
            isi << baris;
        }
        k.execute(QStringLiteral("DELETE FROM ") + temp);
        db::sisipBanyak(k, temp, kolom, isi);
        if (bacaBaru)
            bacaBaru();
    });
}

QList<QStringList> BacaDaftarRating(db::Koneksi& k, const QString& kategori, const QString& suplier)
{
    KondisiQuery q;
    q.sql =
        QStringLiteral("SELECT Kode, Nama, Kategori, Rating1, Rating2 FROM RatingBarang_Temp WHERE 1 = 1");
    KondisiTeks(QStringLiteral("SuplierKode"), suplier, q.sql, q.param);
    KondisiTeks(QStringLiteral("Kategori"), kategori, q.sql, q.param);
    const db::Rows rows = k.query(q.sql, q.param);

    struct Baris {
        QStringList sel;
        double unit;
    };
    auto angka = [](const QVariant& v) {
        return db::adalahNull(v) ? QString() : teksAngka(Val(v.toString()));
    };
    QList<Baris> daftar;
    daftar.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        auto teks = [](const QVariant& v) { return db::adalahNull(v) ? QString() : v.toString(); };
        daftar.append(
            {{QString(), teks(s.at(0)), teks(s.at(1)), teks(s.at(2)), angka(s.at(3)), angka(s.at(4))},
             db::adalahNull(s.at(4)) ? 0.0 : Val(s.at(4).toString())});
    }
    // Ranked by the units sold as numbers (not as texts), equal ones by code, filtered or not.
    std::stable_sort(daftar.begin(), daftar.end(), [](const Baris& a, const Baris& b) {
        if (a.unit != b.unit)
            return a.unit > b.unit;
        const int c = a.sel[1].compare(b.sel[1], Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.sel[1] < b.sel[1];
    });
    QList<QStringList> hasil;
    hasil.reserve(daftar.size());
    for (int i = 0; i < daftar.size(); ++i) {
        daftar[i].sel[0] = QString::number(i + 1);
        hasil << std::move(daftar[i].sel);
    }
    return hasil;
}

} // namespace wp
