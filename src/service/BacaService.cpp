// Reads of the Service table.
#include "service/BacaService.h"

#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"
#include "service/PostingService.h"

namespace wp {

// Runs parameterised queries on a connection the caller supplies and turns a fetched row into list
// text. The order reads select whole rows, so one result can fill a form as well as a list;
// selDaftarService picks the cells out by column name, and kolomDaftarService supplies the headers
// they go under. Errors are not handled here, so a failed query is the caller's to catch.
db::Rows bacaServiceTerbuka(db::Koneksi& k)
{
    return k.query(
        QStringLiteral("SELECT * FROM Service WHERE StatusAmbil = ? ORDER BY Tanggal DESC, Faktur DESC"),
        {kBelum});
}

db::Rows bacaServiceTerbukaPelanggan(db::Koneksi& k, const QString& kode, UrutanService urutan)
{
    // The direction is one of two fixed words, so it can be put into the SQL text, while the
    // status and the code stay bound values. Both sort keys take the same direction.
    const QString arah =
        urutan == UrutanService::TerbaruDulu ? QStringLiteral("DESC") : QStringLiteral("ASC");
    // The code compared trimmed and, as the column compares, without regard to case on both engines.
    return k.query(QStringLiteral("SELECT * FROM Service WHERE StatusAmbil = ? AND ") +
                       k.denganKolasi(QStringLiteral("TRIM(PelangganKode)")) +
                       QStringLiteral(" = ? ORDER BY Tanggal %1, Faktur %1").arg(arah),
                   {kBelum, kode.trimmed()});
}

// The number is bound as given; TampilkanService trims it before calling.
db::Rows bacaServiceFaktur(db::Koneksi& k, const QString& faktur)
{
    return k.query(QStringLiteral("SELECT * FROM Service WHERE Faktur = ?"), {faktur});
}

db::Rows cariService(db::Koneksi& k, const QString& teks)
{
    return cariGabungan(k, QStringLiteral("Service"),
                        {QStringLiteral("Faktur"), QStringLiteral("PelangganKode"),
                         QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"),
                         QStringLiteral("PelangganTelpon"), QStringLiteral("Deskripsi")},
                        teks);
}

QStringList selDaftarService(const db::Baris& b)
{
    const QDateTime tanggal = b.waktu(QStringLiteral("Tanggal"));
    // A null advance gives an empty cell rather than a zero; a stored 2.5 shows as 2.
    const QString uangMuka =
        b.isNull(QStringLiteral("UangMuka"))
            ? QString()
            : convert::teksAngka(convert::Round(convert::Val(b.teks(QStringLiteral("UangMuka")))));
    return {b.teks(QStringLiteral("Faktur")),
            tanggal.isValid() ? convert::formatTanggal(tanggal, QStringLiteral("dd-mm-yyyy")) : QString(),
            b.teks(QStringLiteral("PelangganKode")),
            b.teks(QStringLiteral("PelangganNama")),
            b.teks(QStringLiteral("Deskripsi")),
            uangMuka,
            b.teks(QStringLiteral("StatusAmbil"))};
}

QList<QPair<QString, int>> kolomDaftarService()
{
    // The order must follow selDaftarService: its first cell, Faktur, belongs under the second
    // column here.
    return {{QStringLiteral("No"), 800},
            {QStringLiteral("Faktur"), 1500},
            {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("PelangganKode"), 1800},
            {QStringLiteral("PelangganNama"), 1800},
            {QStringLiteral("Deskripsi"), 5000},
            {QStringLiteral("UangMuka"), 1500},
            {QStringLiteral("StatusAmbil"), 2000}};
}

} // namespace wp
