// The open payables and receivables lists.
#include "debts/DaftarUtang.h"

#include "cashbook/BukuKas.h"
#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"

namespace wp {

using convert::Val;

namespace {

// The row id column is named by the connection, and the alias lets the callers read it as
// "IdBaris" whatever its real name. The star carries the table name because not every SQL engine
// takes a bare star after another column.
QString pilihDenganId(const db::Koneksi& k, const QString& tabel)
{
    return k.kolomIdBaris() + QStringLiteral(" AS IdBaris, ") + tabel + QStringLiteral(".*");
}

// The period and the open status; the text columns compare without regard to case on both engines.
const QString kSyaratTerbuka = QStringLiteral("Tanggal >= ? AND Tanggal <= ? AND Status <> ?");

// The order is that of the three placeholders in kSyaratTerbuka. Both bounds are midnight, so the
// last day is covered for dates stored without a time of day.
QVariantList paramTerbuka(const QDate& mulai, const QDate& akhir)
{
    return {QDateTime(mulai, QTime(0, 0)), QDateTime(akhir, QTime(0, 0)), teksLunas()};
}

// NULL gives an empty cell; a value that cannot be read as a date is shown as it is stored.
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

// Table and column names come from sifatUtang and are put into the text, while the dates, status
// and party code are bound as parameters.
QueryCari queryDaftarUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                           const QString& pihak)
{
    const SifatUtang& s = sifatUtang(j);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(pilihDenganId(k, s.tabel), s.tabel) + kSyaratTerbuka;
    QVariantList p = paramTerbuka(mulai, akhir);
    // Only the comparison with "semua" trims: " Semua " lists every party, but "S01 " is looked
    // for with its space.
    if (pihak.trimmed().compare(QLatin1String("semua"), Qt::CaseInsensitive) != 0) {
        sql += QStringLiteral(" AND %1 = ?").arg(s.kolomKode);
        // Must come after the three period parameters, as its condition is appended after theirs.
        p << pihak;
    }
    sql += QStringLiteral(" ORDER BY Faktur");
    return {sql, p};
}

db::Rows daftarUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                     const QString& pihak)
{
    const QueryCari q = queryDaftarUtang(k, j, mulai, akhir, pihak);
    return k.query(q.sql, q.param);
}

// Uses the same period and open status as the list, but no party condition.
QueryCari queryCariUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir,
                         const QString& teks)
{
    const SifatUtang& s = sifatUtang(j);
    return queryCariGabungan(
        k, s.tabel, {QStringLiteral("Faktur"), s.kolomKode, s.kolomNama, QStringLiteral("Keterangan")}, teks,
        pilihDenganId(k, s.tabel), kSyaratTerbuka, paramTerbuka(mulai, akhir));
}

db::Rows cariUtang(db::Koneksi& k, JenisUtang j, const QDate& mulai, const QDate& akhir, const QString& teks)
{
    const QueryCari q = queryCariUtang(k, j, mulai, akhir, teks);
    return k.query(q.sql, q.param);
}

namespace {

// A row's list columns in cell order.
QStringList kolomBarisUtang(JenisUtang j)
{
    const SifatUtang& s = sifatUtang(j);
    return {QStringLiteral("Faktur"),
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
}

// ambil(c): the value of list column c (12 for the row id); an absent column gives NULL.
template <class Ambil> BarisUtang barisUtang(const Ambil& ambil, const QDate& hariIni)
{
    BarisUtang b;
    for (int c = 0; c < 12; ++c) {
        // Cells 1 and 3 are the dates, 6 to 8 the three amounts.
        if (c == 1 || c == 3)
            b.sel << teksTanggal(ambil(c));
        else if (c >= 6 && c <= 8)
            b.sel << teksJumlah(ambil(c));
        else
            b.sel << teksNilai(ambil(c));
    }
    b.idBaris = ambil(12);
    const QDate jatuh = tanggalSel(ambil(3));
    // Due today gives 0 days and is red, due yesterday gives -1 and is red, due tomorrow gives 1
    // and is not. Without a readable due date the row is never red.
    b.merah = jatuh.isValid() && hariIni.daysTo(jatuh) <= 0;
    return b;
}

} // namespace

// Looks up the 13 column positions once and reuses them for each row; the appended "IdBaris" takes
// index 12, where barisUtang asks for the row id.
QList<BarisUtang> barisDaftarUtang(const db::Rows& rows, JenisUtang j, const QDate& hariIni)
{
    QStringList kolom = kolomBarisUtang(j);
    kolom << QStringLiteral("IdBaris");
    int ix[13];
    for (int c = 0; c < 13; ++c)
        ix[c] = rows.indexKolom(kolom[c]);
    QList<BarisUtang> hasil;
    hasil.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris r = rows.mentah(i);
        hasil << barisUtang([&](int c) { return ix[c] >= 0 ? r.at(ix[c]) : QVariant(); }, hariIni);
    }
    return hasil;
}

// Finds the columns by name for its single row, with the same cell rules as the whole list.
BarisUtang barisUtang(const db::Baris& b, JenisUtang j, const QDate& hariIni)
{
    QStringList kolom = kolomBarisUtang(j);
    kolom << QStringLiteral("IdBaris");
    return barisUtang([&](int c) { return b.ada(kolom[c]) ? b.nilai(kolom[c]) : QVariant(); }, hariIni);
}

TotalUtang hitungTotalUtang(const db::Rows& rows, JenisUtang j)
{
    const SifatUtang& s = sifatUtang(j);
    JumlahUtang jumlah;
    for (const db::Baris b : rows)
        jumlah.tambah(b.teks(s.kolomAwal), b.teks(s.kolomDibayar), b.teks(s.kolomSisa));
    return jumlah.total();
}

// Empty texts add nothing. Because the remainder is rounded at each step, it can differ from a
// rounded sum: 0.5 and 0.5 give 0 and again 0, not 1.
void JumlahUtang::tambah(const QString& a, const QString& d, const QString& r)
{
    if (!a.isEmpty())
        awal_ += Val(a);
    if (!d.isEmpty())
        dibayar_ += Val(d);
    // Each step rounds half to even, as the running whole-number total always has; a double holds
    // it without the old 32-bit limit.
    if (!r.isEmpty())
        sisa_ = convert::Round(sisa_ + Val(r));
}

void JumlahUtang::tambah(const db::TabelSel& t, int r, JenisUtang j)
{
    // -2 means not looked up yet, and a negative result of the lookup means the column is absent.
    // The positions are kept after the first row, so one object serves one table layout and one
    // side.
    if (ix_[0] == -2) {
        const SifatUtang& s = sifatUtang(j);
        // An empty row set made from the table's head, needed only for its search by column name.
        const db::Rows kosong = db::Rows::dariSel(t.kepala(), QVariantList());
        ix_[0] = kosong.indexKolom(s.kolomAwal);
        ix_[1] = kosong.indexKolom(s.kolomDibayar);
        ix_[2] = kosong.indexKolom(s.kolomSisa);
    }
    // An absent column leaves its text empty, which the other tambah skips.
    QString teks[3];
    for (int i = 0; i < 3; ++i)
        if (ix_[i] >= 0)
            teks[i] = db::teksNilai(t.nilai(r, ix_[i]));
    tambah(teks[0], teks[1], teks[2]);
}

TotalUtang JumlahUtang::total() const
{
    return {convert::formatRibuan(awal_), convert::formatRibuan(dibayar_), convert::formatRibuan(sisa_)};
}

QStringList kodePihakUtang(db::Koneksi& k, JenisUtang j)
{
    QStringList kode;
    for (const db::Baris b : k.query(QStringLiteral("SELECT Kode FROM ") + sifatUtang(j).tabelPihak))
        kode << b.teks(QStringLiteral("Kode"));
    return kode;
}

// The code is trimmed here, unlike in the list's filter. If several rows match, the first one
// counts.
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
