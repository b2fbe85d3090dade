// The open payables and receivables lists.
#include "debts/DaftarUtang.h"

#include "cashbook/BukuKas.h"
#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"

namespace wp {

using convert::Val;

namespace {

QString pilihDenganId(const db::Koneksi& k, const QString& tabel)
{
    return k.kolomIdBaris() + QStringLiteral(" AS IdBaris, ") + tabel + QStringLiteral(".*");
}

// The period and the open status; the text columns compare without regard to case on both engines.
const QString kSyaratTerbuka = QStringLiteral("Tanggal >= ? AND Tanggal <= ? AND Status <> ?");

QVariantList paramTerbuka(const QDate& mulai, const QDate& akhir)
{
    return {QDateTime(mulai, QTime(0, 0)), QDateTime(akhir, QTime(0, 0)), teksLunas()};
}

QString teksTanggal(const QVariant& v)
{
    if (db::adalahNull(v))
        return QString();
    const QDate d = tanggalSel(v);
    return d.isValid() ? convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy")) : v.toString();
}

QString teksNilai(const QVariant& v)
{
    return db::adalahNull(v) ? QString() : v.toString();
}

// A stored amount in display form; an empty one stays empty.
QString teksJumlah(const QVariant& v)
{
    const QString t = teksNilai(v);
    return t.isEmpty() ? QString() : convert::formatRibuan(Val(t));
}

} // namespace

db::Rows daftarUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                     const QString& pihak)
{
    const SifatUtang& s = sifatUtang(j);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(pilihDenganId(k, s.tabel), s.tabel) + kSyaratTerbuka;
    QVariantList p = paramTerbuka(mulai, akhir);
    if (pihak.trimmed().compare(QLatin1String("semua"), Qt::CaseInsensitive) != 0) {
        sql += QStringLiteral(" AND %1 = ?").arg(s.kolomKode);
        p << pihak;
    }
    sql += QStringLiteral(" ORDER BY Faktur");
    return k.query(sql, p);
}

db::Rows cariUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir, const QString& teks)
{
    const SifatUtang& s = sifatUtang(j);
    return cariGabungan(k, s.tabel,
                        {QStringLiteral("Faktur"), s.kolomKode, s.kolomNama, QStringLiteral("Keterangan")},
                        teks, pilihDenganId(k, s.tabel), kSyaratTerbuka, paramTerbuka(mulai, akhir));
}

QList<BarisUtang> barisDaftarUtang(const db::Rows& rows, JenisUtang j, const QDate& hariIni)
{
    const SifatUtang& s = sifatUtang(j);
    const QStringList kolom{QStringLiteral("Faktur"),
                            QStringLiteral("Tanggal"),
                            QStringLiteral("Tempo"),
                            QStringLiteral("JatuhTempo"),
                            s.kolomKode,
                            s.kolomNama,
                            s.kolomAwal,
                            s.kolomDibayar,
                            s.kolomSisa,
                            QStringLiteral("Keterangan"),
                            QStringLiteral("Operator"),
                            QStringLiteral("Status")};
    int ix[12];
    for (int c = 0; c < 12; ++c)
        ix[c] = rows.indexKolom(kolom[c]);
    const int id = rows.indexKolom(QStringLiteral("IdBaris"));
    QList<BarisUtang> hasil;
    hasil.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris r = rows.mentah(i);
        auto ambil = [&](int c) { return ix[c] >= 0 ? r.at(ix[c]) : QVariant(); };
        BarisUtang b;
        for (int c = 0; c < 12; ++c) {
            if (c == 1 || c == 3)
                b.sel << teksTanggal(ambil(c));
            else if (c >= 6 && c <= 8)
                b.sel << teksJumlah(ambil(c));
            else
                b.sel << teksNilai(ambil(c));
        }
        b.idBaris = id >= 0 ? r.at(id) : QVariant();
        const QDate jatuh = tanggalSel(ambil(3));
        b.merah = jatuh.isValid() && hariIni.daysTo(jatuh) <= 0;
        hasil << b;
    }
    return hasil;
}

TotalUtang hitungTotalUtang(const db::Rows& rows, JenisUtang j)
{
    const SifatUtang& s = sifatUtang(j);
    double awal = 0, dibayar = 0, sisa = 0;
    for (const db::Baris b : rows) {
        const QString a = b.teks(s.kolomAwal), d = b.teks(s.kolomDibayar), r = b.teks(s.kolomSisa);
        if (!a.isEmpty())
            awal += Val(a);
        if (!d.isEmpty())
            dibayar += Val(d);
        // Each step rounds half to even, as the running whole-number total always has; a double holds
        // it without the old 32-bit limit.
        if (!r.isEmpty())
            sisa = convert::Round(sisa + Val(r));
    }
    return {convert::formatRibuan(awal), convert::formatRibuan(dibayar), convert::formatRibuan(sisa)};
}

QStringList kodePihakUtang(db::Koneksi& k, JenisUtang j)
{
    QStringList kode;
    for (const db::Baris b : k.query(QStringLiteral("SELECT Kode FROM ") + sifatUtang(j).tabelPihak))
        kode << b.teks(QStringLiteral("Kode"));
    return kode;
}

std::optional<PihakUtang> bacaPihakUtang(db::Koneksi& k, JenisUtang j, const QString& kode)
{
    const db::Rows r = k.query(
        QStringLiteral("SELECT Nama, Alamat, Telpon FROM %1 WHERE Kode = ?").arg(sifatUtang(j).tabelPihak),
        {kode.trimmed()});
    if (r.empty())
        return std::nullopt;
    return PihakUtang{r[0].teks(QStringLiteral("Nama")), r[0].teks(QStringLiteral("Alamat")),
                      r[0].teks(QStringLiteral("Telpon"))};
}

} // namespace wp
