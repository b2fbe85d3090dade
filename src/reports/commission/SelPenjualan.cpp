// The missing columns and the cells of the sales analysis reports.
#include "reports/commission/SelPenjualan.h"

#include "platform/convert/Konversi.h"

namespace wp {

QStringList KolomTiada(db::Koneksi& k, const QString& tabel, const QStringList& kolom)
{
    QStringList ada;
    try {
        ada = k.daftarKolom(tabel);
    } catch (const std::exception&) {
        return {};
    }
    if (ada.isEmpty())
        return {};
    QStringList tiada;
    for (const QString& c : kolom)
        if (!ada.contains(c, Qt::CaseInsensitive))
            tiada << c;
    return tiada;
}

QString DaftarPilih(const QList<KolomJual>& kolom, const QStringList& tiada)
{
    QStringList pilih;
    for (const KolomJual& k : kolom)
        if (!tiada.contains(k.sumber, Qt::CaseInsensitive) && !pilih.contains(k.sumber, Qt::CaseInsensitive))
            pilih << k.sumber;
    return pilih.join(QStringLiteral(", "));
}

namespace {

// "dd-mm-yyyy", built directly: a year's list formats one date per row.
QString tanggalStrip(const QDate& d)
{
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy"));
    const QChar c[10] = {
        QChar(u'0' + d.day() / 10),   QChar(u'0' + d.day() % 10),   QChar(u'-'),
        QChar(u'0' + d.month() / 10), QChar(u'0' + d.month() % 10), QChar(u'-'),
        QChar(u'0' + y / 1000),       QChar(u'0' + y / 100 % 10),   QChar(u'0' + y / 10 % 10),
        QChar(u'0' + y % 10)};
    return QString(c, 10);
}

} // namespace

QList<QStringList> SelJual(const db::Rows& rows, const QList<KolomJual>& kolom, const QStringList& tiada,
                           int nomorAwal)
{
    QList<int> posisi;
    for (const KolomJual& k : kolom) {
        const int p = tiada.contains(k.sumber, Qt::CaseInsensitive) ? -1 : rows.indexKolom(k.sumber);
        if (p < 0 && !tiada.contains(k.sumber, Qt::CaseInsensitive) && !rows.empty())
            throw db::DbError(db::JenisGalat::TidakAdaTabelKolom, 0,
                              QStringLiteral("Kolom tidak ada: ") + k.sumber);
        posisi << p;
    }
    QList<QStringList> hasil;
    hasil.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::Baris baris = rows.at(i);
        const db::SelBaris mentah = rows.mentah(i);
        QStringList sel;
        sel.reserve(kolom.size() + 1);
        sel << QString::number(nomorAwal + i);
        for (qsizetype c = 0; c < kolom.size(); ++c) {
            const int p = posisi[c];
            if (p < 0 || db::adalahNull(mentah.at(p))) {
                sel << QString();
                continue;
            }
            const QVariant& v = mentah.at(p);
            switch (kolom[c].bentuk) {
            case BentukSelJual::Teks:
                sel << (v.typeId() == QMetaType::QString ? v.toString() : baris.teks(p));
                break;
            case BentukSelJual::TanggalStrip: {
                const QDateTime w = baris.waktuTersimpan(p);
                sel << (w.isValid() ? tanggalStrip(w.date()) : baris.teks(p));
                break;
            }
            case BentukSelJual::TanggalPendek: {
                const QDateTime w = baris.waktuTersimpan(p);
                sel << (w.isValid() ? convert::teksTanggalPendek(w) : baris.teks(p));
                break;
            }
            case BentukSelJual::Angka:
                sel << convert::teksAngka(
                    convert::Val(v.typeId() == QMetaType::QString ? v.toString() : baris.teks(p)));
                break;
            }
        }
        hasil << sel;
    }
    return hasil;
}

} // namespace wp
