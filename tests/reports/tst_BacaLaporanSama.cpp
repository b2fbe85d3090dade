// The reports of the later windows read through the report frame: their cells, totals and titles on
// both engines equal those of the readers they had of their own (kept here as they were), over one
// fixture of dates with and without a time, NULLs, decimals, terms and kinds in any case.
#include "reports/commission/LaporanJualPerPelanggan.h"
#include "reports/commission/LaporanKomisi.h"
#include "reports/commission/LaporanLabaKotor.h"
#include "reports/commission/SelPenjualan.h"
#include "reports/profit/LaporanProfit.h"

#include "BacaSama.h"
#include "platform/convert/Konversi.h"
#include "support/DatabaseBersama.h"

#include <QtTest>

using namespace wp;

namespace lama {

using convert::Round;
using convert::teksAngka;
using convert::Val;
using wp::HasilKomisi;
using wp::HasilLabaKotor;
using wp::HasilLaporan;
using wp::KondisiQuery;
namespace db = wp::db;

const QString kSemua = QStringLiteral("SEMUA");

// Short form for the column tables below, turning a UTF-8 literal into a QString.
QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// How a stored field shows in its cell; a NULL or a missing column leaves the cell empty.
enum class BentukSelJual {
    Teks,          // as stored
    TanggalStrip,  // "dd-mm-yyyy"
    TanggalPendek, // the short date "M/d/yyyy", with the time of day only when it is not midnight
    Angka,         // the leading number, as the plain number text (no grouping, no rounding)
};

// One column of an old list: the stored name to select and how its value is shown. The position in
// a list of these decides the cell, with the running number in front.
struct KolomJual {
    QString sumber;
    BentukSelJual bentuk = BentukSelJual::Teks;
};

// Builds the column list of a SELECT, leaving out columns the table lacks and names already taken,
// both without regard to case. With PelangganJenis missing, the gross profit list becomes "Faktur,
// Tanggal, HPP, Laba".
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
    // The array below has room for exactly four year digits, so other years take the general
    // formatter.
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy"));
    // Each digit is computed on its own: for 5 March 2024 the day gives 0 and 5, the month 0 and
    // 3, and the year 2024/1000 = 2, 2024/100%10 = 0, 2024/10%10 = 2 and 2024%10 = 4, so
    // "05-03-2024".
    const QChar c[10] = {
        QChar(u'0' + d.day() / 10),   QChar(u'0' + d.day() % 10),   QChar(u'-'),
        QChar(u'0' + d.month() / 10), QChar(u'0' + d.month() % 10), QChar(u'-'),
        QChar(u'0' + y / 1000),       QChar(u'0' + y / 100 % 10),   QChar(u'0' + y / 10 % 10),
        QChar(u'0' + y % 10)};
    return QString(c, 10);
}

} // namespace

// Turns read rows into cell texts. Column positions are resolved once before the loop; every row
// then gets its number plus one cell per entry of kolom, empty for a missing column, so cell
// indexes stay the same whatever the table lacks.
QList<QStringList> SelJual(const db::Rows& rows, const QList<KolomJual>& kolom, const QStringList& tiada,
                           int nomorAwal = 1)
{
    QList<int> posisi;
    for (const KolomJual& k : kolom) {
        const int p = tiada.contains(k.sumber, Qt::CaseInsensitive) ? -1 : rows.indexKolom(k.sumber);
        // A column that is neither found nor announced in tiada is an error, but only once there
        // are rows: an empty result passes without a check of its names.
        if (p < 0 && !tiada.contains(k.sumber, Qt::CaseInsensitive) && !rows.empty())
            throw db::DbError(db::JenisGalat::TidakAdaTabelKolom, 0,
                              QStringLiteral("Kolom tidak ada: ") + k.sumber);
        // Kept in step with kolom, so posisi[c] belongs to kolom[c]; -1 marks a column to be left
        // empty.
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
            // NULL is settled before the switch, so the formats below need not handle it and a
            // NULL number stays empty and does not turn into "0".
            if (p < 0 || db::adalahNull(mentah.at(p))) {
                sel << QString();
                continue;
            }
            const QVariant& v = mentah.at(p);
            switch (kolom[c].bentuk) {
            case BentukSelJual::Teks:
                // A value that arrives as text is taken unchanged; other types go through the
                // row's own text conversion.
                sel << (v.typeId() == QMetaType::QString ? v.toString() : baris.teks(p));
                break;
            case BentukSelJual::TanggalStrip: {
                const QDateTime w = baris.waktuTersimpan(p);
                // A stored value that is no valid date is still shown, as its text, so the cell
                // does not lose it.
                sel << (w.isValid() ? tanggalStrip(w.date()) : baris.teks(p));
                break;
            }
            case BentukSelJual::TanggalPendek: {
                const QDateTime w = baris.waktuTersimpan(p);
                sel << (w.isValid() ? convert::teksTanggalPendek(w) : baris.teks(p));
                break;
            }
            case BentukSelJual::Angka:
                // Val reads the leading number, so a stored "05" shows as "5".
                sel << convert::teksAngka(
                    convert::Val(v.typeId() == QMetaType::QString ? v.toString() : baris.teks(p)));
                break;
            }
        }
        hasil << sel;
    }
    return hasil;
}

// Cell text of a raw value, with NULL as an empty text; used by the two readers that build their
// rows by hand.
QString teks(const QVariant& v)
{
    return db::adalahNull(v) ? QString() : v.toString();
}

// "dd-mm-yyyy" of the stored date in column c of a read row, built directly (a year's list makes two
// a line); NULL is an empty cell, a cell that is no date shows as stored.
QString tanggal(const db::Rows& rows, int i, int c)
{
    if (db::adalahNull(rows.mentah(i).at(c)))
        return QString();
    const db::Baris b = rows.at(i);
    // Checks for NULL first, then for a valid date, and only then formats. The order matters,
    // because the fallback shows the stored text while NULL has to give an empty cell.
    const QDateTime w = b.waktuTersimpan(c);
    if (!w.isValid())
        return b.teks(c);
    const QDate d = w.date();
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy"));
    const QChar t[10] = {
        QChar(u'0' + d.day() / 10),   QChar(u'0' + d.day() % 10),   QChar(u'-'),
        QChar(u'0' + d.month() / 10), QChar(u'0' + d.month() % 10), QChar(u'-'),
        QChar(u'0' + y / 1000),       QChar(u'0' + y / 100 % 10),   QChar(u'0' + y / 10 % 10),
        QChar(u'0' + y % 10)};
    return QString(t, 10);
}

// Builds the cash query together with its parameters. Each condition appends its text and its
// value at the same step, so the question marks and q.param stay in the same order; keep to that
// when adding one.
KondisiQuery QueryKas(const QDate& mulai, const QDate& akhir, const QString& arah, const QString& op)
{
    KondisiQuery q;
    // BacaKas addresses the result by position, so this column order is tied to the indexes 0 to 7
    // there.
    q.sql = QStringLiteral("SELECT Faktur, Tanggal, PemasukanPengeluaran, Kategori, Pemasukan, Pengeluaran, "
                           "Keterangan, Operator FROM Kas WHERE Tanggal >= ? AND Tanggal <= ?");
    q.param << mulai << akhir;
    const std::optional<ArahKas> a = ArahKasDari(arah);
    // Outgoing cash for all operators is selected as "not income". Once a single operator is
    // chosen the direction is compared as a text like any other, so the two cases can list
    // different rows.
    if (a == ArahKas::Pengeluaran && FilterSemua(op)) {
        // Every row that is not income (a NULL direction compares to nothing and is left out).
        q.sql += QStringLiteral(" AND PemasukanPengeluaran <> ?");
        q.param << QStringLiteral("PEMASUKAN");
    } else {
        KondisiTeks(QStringLiteral("PemasukanPengeluaran"), arah, q.sql, q.param);
    }
    KondisiTeks(QStringLiteral("Operator"), op, q.sql, q.param);
    return q;
}

// Adds up the finished cells, not the database values: cell 5 is Pemasukan and cell 6 Pengeluaran.
// The result is income, expense and their difference.
QStringList TotalKasDari(const QList<QStringList>& baris)
{
    // No rows means three empty texts and not zeros.
    if (baris.isEmpty())
        return {QString(), QString(), QString()};
    double masuk = 0, keluar = 0;
    for (const QStringList& s : baris) {
        // An empty or non-numeric cell adds 0. For the whole fixture period income is 50 + 999.5 +
        // 70 + 0 = 1119.5 and expense 40.25 + 7 = 47.25.
        masuk += Val(s.value(5));
        keluar += Val(s.value(6));
    }
    // The difference is taken from the full sums before formatting, 1072.25 in that example, and
    // not from the two texts already formatted.
    return {convert::formatRibuan(masuk), convert::formatRibuan(keluar),
            convert::formatRibuan(masuk - keluar)};
}

// The old cash reader: title from the direction, query from QueryKas, nine cells per row, then
// totals from those cells.
HasilLaporan BacaKas(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& arah,
                     const QString& op)
{
    HasilLaporan h;
    h.judul = JudulKas(arah);
    const KondisiQuery q = QueryKas(mulai, akhir, arah, op);
    const db::Rows rows = k.query(q.sql, q.param);
    h.baris.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        // Keeps an unknown amount apart from zero: NULL gives an empty cell, "07" gives "7" and
        // "x" gives "0".
        auto jumlah = [](const QVariant& v) {
            return db::adalahNull(v) ? QString() : teksAngka(Val(v.toString()));
        };
        // Cell 0 is the running number, so stored column n lands in cell n + 1. The direction is
        // put in capitals for display only; "Pemasukan" and "PEMASUKAN" look alike in the list.
        h.baris << QStringList{QString::number(i + 1),  teks(s.at(0)), tanggal(rows, i, 1),
                               teks(s.at(2)).toUpper(), teks(s.at(3)), jumlah(s.at(4)),
                               jumlah(s.at(5)),         teks(s.at(6)), teks(s.at(7))};
    }
    h.total = TotalKasDari(h.baris);
    return h;
}

// The old sales-by-customer reader. Title, query and totals come from the shared report shape, so
// what it checks on its own is how the cells are formed.
HasilLaporan BacaJualPelanggan(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& terms,
                               const QString& pelanggan)
{
    const BentukLaporan b = LaporanJualPelanggan();
    const QStringList teksFilter{terms, pelanggan};
    HasilLaporan h;
    h.judul = b.judul(teksFilter);
    // The frame's query and conditions; the columns in the shape's order.
    const KondisiQuery q = QueryLaporan(k, b, mulai, akhir, teksFilter);
    const db::Rows rows = k.query(q.sql, q.param);
    h.baris.reserve(rows.size());
    // Rounds each amount in its cell, and the totals are then built from those rounded cells.
    // Adding the stored decimals first could give another sum.
    auto bulat = [](const QVariant& v) {
        return db::adalahNull(v) ? QString() : teksAngka(Round(Val(v.toString())));
    };
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        // Columns 1 and 3 are dates and 4 and 5 are rounded amounts. These positions follow the
        // column order of LaporanJualPelanggan(), so a change of order there has to be made here
        // too.
        h.baris << QStringList{QString::number(i + 1), teks(s.at(0)),       tanggal(rows, i, 1),
                               teks(s.at(2)),          tanggal(rows, i, 3), bulat(s.at(4)),
                               bulat(s.at(5)),         teks(s.at(6)),       teks(s.at(7))};
    }
    h.total = TotalLaporanDari(b, h.baris);
    return h;
}

// The stored columns of the list, cell 1 on, and how each shows.
const QList<KolomJual>& kolomJual()
{
    // Twelve columns for cells 1 to 12. The order must agree with the shape passed to
    // BacaJualPerPelanggan, because its totals name their column by cell number.
    static const QList<KolomJual> k{{L("Faktur")},       {L("Tanggal"), BentukSelJual::TanggalPendek},
                                    {L("TunaiKredit")},  {L("JatuhTempo"), BentukSelJual::TanggalPendek},
                                    {L("HPP")},          {L("PPN")},
                                    {L("Laba")},         {L("DiskonItem")},
                                    {L("DiskonFaktur")}, {L("BiayaResep")},
                                    {L("GrandTotal")},   {L("Operator")}};
    return k;
}

// The old per-customer sales reader for tables that may lack some columns. A missing column is
// left out of the query but keeps its empty cell, and its total is blanked at the end.
HasilLaporan BacaJualPerPelanggan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai,
                                  const QDate& akhir, const QStringList& teksFilter, const QStringList& tiada)
{
    HasilLaporan h;
    if (b.judul)
        h.judul = b.judul(teksFilter);
    // The query names only the columns the table has; the conditions are the shared builder's.
    BentukLaporan q = b;
    q.kolom.removeIf(
        [&tiada](const KolomLaporan& c) { return tiada.contains(c.sumber, Qt::CaseInsensitive); });
    const KondisiQuery kq = QueryLaporan(k, q, mulai, akhir, teksFilter);
    const db::Rows rows = k.query(kq.sql, kq.param);
    h.baris = SelJual(rows, kolomJual(), tiada);
    // Uses the full shape b and not the shortened q: the cells still have their full-width
    // positions, and the column numbers in b.total refer to those.
    h.total = TotalLaporanDari(b, h.baris);
    // Clears the total of a column the table lacks, so that a sum over nothing but empty cells is
    // not shown as a figure.
    for (int i = 0; i < b.total.size(); ++i) {
        const int c = b.total[i].kolom;
        // Cell c belongs to kolomJual()[c - 1] because cell 0 is the running number; the range
        // check keeps that index valid.
        if (c >= 1 && c <= kolomJual().size() &&
            tiada.contains(kolomJual()[c - 1].sumber, Qt::CaseInsensitive))
            h.total[i].clear();
    }
    return h;
}

const QList<KolomJual>& kolomLabaKotor()
{
    // HPP is reduced to its number while Laba is shown as stored. A Laba of "12a" therefore stays
    // "12a" in its cell, yet counts as 12 in the total.
    static const QList<KolomJual> k{{QStringLiteral("Faktur"), BentukSelJual::Teks},
                                    {QStringLiteral("Tanggal"), BentukSelJual::TanggalStrip},
                                    {QStringLiteral("HPP"), BentukSelJual::Angka},
                                    {QStringLiteral("Laba"), BentukSelJual::Teks},
                                    {QStringLiteral("PelangganJenis"), BentukSelJual::Teks}};
    return k;
}

// The sum as its caption first holds it, then that caption's number rounded half to even.
QString totalBulat(double jumlah)
{
    // The sum goes to text and back before it is rounded, so the rounding sees the number the
    // caption would show and not digits beyond it.
    return convert::teksAngka(convert::Round(convert::Val(convert::teksAngka(jumlah))));
}

// Sums cell 3 (HPP) and cell 4 (Laba) of the finished rows. With no rows both sums stay 0 and are
// shown as "0", unlike the cash totals, which are empty then.
std::pair<QString, QString> TotalLabaKotor(const QList<QStringList>& baris)
{
    double hpp = 0, laba = 0;
    for (const QStringList& sel : baris) {
        hpp += convert::Val(sel.value(3));
        laba += convert::Val(sel.value(4));
    }
    return {totalBulat(hpp), totalBulat(laba)};
}

// The old gross profit reader. The columns named in tiada are dropped from the SELECT but keep
// their empty cell, so the two summed cells do not move.
HasilLabaKotor BacaLabaKotor(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QStringList& tiada)
{
    // Both days at midnight: a stored time of day later than that on the end day falls outside.
    const db::Rows rows = k.query(QStringLiteral("SELECT %1 FROM PenjualanGlobal WHERE Tanggal >= ? AND "
                                                 "Tanggal <= ? ORDER BY Faktur")
                                      .arg(DaftarPilih(kolomLabaKotor(), tiada)),
                                  {mulai, akhir});
    HasilLabaKotor h;
    h.baris = SelJual(rows, kolomLabaKotor(), tiada);
    std::tie(h.totalHpp, h.totalLaba) = TotalLabaKotor(h.baris);
    return h;
}

// The same five columns as the gross profit list, kept separately; Laba has to stay the fourth
// entry because BacaKomisi sums cell 4.
const QList<KolomJual>& kolomKomisi()
{
    static const QList<KolomJual> k{{QStringLiteral("Faktur"), BentukSelJual::Teks},
                                    {QStringLiteral("Tanggal"), BentukSelJual::TanggalStrip},
                                    {QStringLiteral("HPP"), BentukSelJual::Angka},
                                    {QStringLiteral("Laba"), BentukSelJual::Teks},
                                    {QStringLiteral("PelangganJenis"), BentukSelJual::Teks}};
    return k;
}

// The old commission reader: one query per customer kind, the rows put one group after the other,
// and the commission worked out from the two profit sums.
HasilKomisi BacaKomisi(db::Koneksi& k, const QDate& mulai, const QDate& akhir)
{
    HasilKomisi h;
    double laba[2] = {0, 0};
    // The kind as the words UMUM and RS mean it: any case, blanks around, whatever the column's
    // collation (a column added by hand may compare by case).
    const QString sql = QStringLiteral("SELECT %1 FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal <= ? "
                                       "AND UPPER(TRIM(PelangganJenis)) = ? ORDER BY Faktur")
                            .arg(DaftarPilih(kolomKomisi(), {}));
    // This order fixes both the order of the groups in the list and which sum is handed to
    // NilaiKomisi first.
    const QString jenis[2] = {QStringLiteral("UMUM"), QStringLiteral("RS")};
    for (int g = 0; g < 2; ++g) {
        // Both days at midnight: a stored time of day later than that on the end day falls outside.
        const db::Rows rows = k.query(sql, {mulai, akhir, jenis[g]});
        // The numbering is left at its default start, so the running number begins at 1 again for
        // the RS group.
        const QList<QStringList> baris = SelJual(rows, kolomKomisi(), {});
        // Sums profit per kind. In the fixture the RS group holds F03 and F04, so -40 + 1000.5 =
        // 960.5; F08 has a NULL kind and falls in neither group.
        for (const QStringList& sel : baris)
            laba[g] += Val(sel.value(4));
        h.baris += baris;
    }
    h.nilai = NilaiKomisi(laba[0], laba[1]);
    return h;
}

} // namespace lama

namespace {

// First and last day of the period. The fixture has rows at midnight of both, later on both, and
// on the days just outside.
const QDate D1(2024, 3, 1);
const QDate D2(2024, 3, 31);

// Inserts one row from a map of column names to values. Names are written into the SQL text, since
// placeholders can stand only for values.
void sisip(db::Koneksi& k, const QString& tabel, const QVariantMap& kolom)
{
    QStringList nama, tanda;
    QVariantList nilai;
    // Names, question marks and values are collected in one pass, so their positions match
    // whatever order the map yields.
    for (auto it = kolom.begin(); it != kolom.end(); ++it) {
        nama << it.key();
        tanda << QStringLiteral("?");
        nilai << it.value();
    }
    k.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabel, nama.join(QStringLiteral(", ")), tanda.join(QStringLiteral(", "))),
              nilai);
}

// Sales and cash rows of every kind the readers tell apart.
void isi(db::Koneksi& k)
{
    // A default QVariant has no value and stands for a NULL field in the rows below.
    const QVariant kosong;
    const QList<QVariantList> jual{
        // Faktur, Tanggal, TunaiKredit, JatuhTempo, GrandTotal, HPP, Laba, PelangganKode, Jenis
        {"F01", D1, "TUNAI", D1, "1000", "700.5", "299.5", "P1", "UMUM"},
        {"F02", QDateTime(D1, QTime(9, 30)), "tunai ", QDateTime(D2, QTime(13, 5)), "2500.5", "05", "12a",
         "P1", " umum"},
        {"F03", D2, "1 Minggu", kosong, "abc", kosong, "-40", "P2", "RS"},
        {"F04", D2, kosong, D2, "15000.5", "14000", "1000.5", "", "rs "},
        {"F05", QDateTime(D2, QTime(23, 59)), "KREDIT", D2, "1", "2", "3", "P2", "UMUM"},
        {"F06", D1.addDays(-1), "TUNAI", D1, "9", "9", "9", "P1", "UMUM"},
        {"F07", D2.addDays(1), "TUNAI", D1, "9", "9", "9", "P1", "RS"},
        {"F08", D1, "Custom", D1, "-7.25", "1e3", "", "SEMUA", kosong},
        {"F09", QDateTime(D1, QTime(0, 0, 1)), "TUNAI", D1, "123456789012345", "3", "999999999999999", "P1",
         "Umum"},
    };
    // The lists above are read by position, so their order is tied to the indexes here. PPN,
    // DiskonItem and BiayaResep are not set, which leaves them out of the INSERT.
    for (const QVariantList& j : jual)
        sisip(k, QStringLiteral("PenjualanGlobal"),
              {{"Faktur", j[0]},
               {"Tanggal", j[1]},
               {"TunaiKredit", j[2]},
               {"JatuhTempo", j[3]},
               {"GrandTotal", j[4]},
               {"HPP", j[5]},
               {"Laba", j[6]},
               {"PelangganKode", j[7]},
               {"PelangganNama", QStringLiteral("Nama ") + j[7].toString()},
               {"DiskonFaktur", "2.5"},
               {"Operator", "ani"},
               {"PelangganJenis", j[8]}});
    // K3 has neither direction nor category, K2 has no expense, K5 has letters for income and a
    // leading zero for expense, and K6 lies one day past the period.
    const QList<QVariantList> kas{
        // Faktur, Tanggal, arah, Kategori, Pemasukan, Pengeluaran, Operator
        {"K1", D1, "PEMASUKAN", "Modal", "50", "0", "ani"},
        {"K2", D1, "Pemasukan", "penjualan", "999.5", kosong, "budi"},
        {"K3", QDateTime(D1, QTime(8, 0)), kosong, kosong, "70", "0", "ani"},
        {"K4", D2, "PENGELUARAN", "Listrik", "0", "40.25", "ani"},
        {"K5", D2, "pengeluaran", "Air", "x", "07", "budi"},
        {"K6", D2.addDays(1), "PEMASUKAN", "Modal", "1", "0", "ani"},
    };
    for (const QVariantList& r : kas)
        sisip(k, QStringLiteral("Kas"),
              {{"Faktur", r[0]},
               {"Tanggal", r[1]},
               {"PemasukanPengeluaran", r[2]},
               {"Kategori", r[3]},
               {"Pemasukan", r[4]},
               {"Pengeluaran", r[5]},
               {"Keterangan", "ket"},
               {"Operator", r[6]}});
}

// Payment terms tried against both readers: no filter, stored terms in more than one case, a
// custom term and the empty text.
QStringList filterJual()
{
    return {"SEMUA", "TUNAI", "KREDIT", "tunai", "1 Minggu", "Custom", ""};
}

} // namespace

// Compares three routes to each list on the same rows: the old reader in namespace lama, the
// report frame through bacaSama, and the public reader of the same name.
class TstBacaLaporanSama : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // Empties the two tables, makes sure PelangganJenis exists and fills the fixture. It is called
    // once per engine and test, before any reading.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, {"PenjualanGlobal", "Kas"});
        // The database is shared between tests, so the column may be there already from an earlier
        // one; adding it a second time would be an SQL error.
        if (!k.daftarKolom(QStringLiteral("PenjualanGlobal"))
                 .contains(QStringLiteral("PelangganJenis"), Qt::CaseInsensitive))
            k.execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis VARCHAR(250)"));
        isi(k);
        return k;
    }

private slots:
    void cleanupTestCase() { db_.lepas(); }

    void kas_data() { DatabaseUji::tambahKolomJenis(); }
    // Runs 6 directions against 4 operators, 24 pairs per engine. QCOMPARE leaves the slot at the
    // first difference, so later pairs are not tried after a failure.
    void kas()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Besides the plain words, the directions include a lower-case one, an unknown one and the
        // empty text. "PENGELUARAN" with "SEMUA" reaches the "not income" branch of QueryKas,
        // while with "ani" it reaches the text comparison.
        for (const char* arah : {"SEMUA", "PEMASUKAN", "pengeluaran", "PENGELUARAN", "Lain", ""})
            for (const char* op : {"SEMUA", "ani", " budi ", ""}) {
                const HasilLaporan l = lama::BacaKas(k, D1, D2, arah, op);
                const HasilLaporan b = bacaSama(k, LaporanKas(), D1, D2, {arah, op});
                QCOMPARE(b.baris, l.baris);
                QCOMPARE(b.total, l.total);
                QCOMPARE(b.judul, l.judul);
                // Without the lama qualifier this is the reader from namespace wp. Only its rows
                // are compared here; totals and title are covered by the three checks above.
                QCOMPARE(BacaKas(k, D1, D2, arah, op).baris, l.baris);
            }
    }

    void jualPelanggan_data() { DatabaseUji::tambahKolomJenis(); }
    // Runs 7 terms against 4 customers. "SEMUA " with a blank behind it is tried because F08
    // belongs to a customer whose code is "SEMUA", a case where filter word and code could be
    // mixed up.
    void jualPelanggan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        for (const QString& terms : filterJual())
            for (const char* p : {"SEMUA", "P1", "", "SEMUA "}) {
                const HasilLaporan l = lama::BacaJualPelanggan(k, D1, D2, terms, p);
                const HasilLaporan b = bacaSama(k, LaporanJualPelanggan(), D1, D2, {terms, p});
                QCOMPARE(b.baris, l.baris);
                QCOMPARE(b.total, l.total);
                QCOMPARE(b.judul, l.judul);
                QCOMPARE(BacaJualPelanggan(k, D1, D2, terms, p).baris, l.baris);
            }
    }

    void jualPerPelanggan_data() { DatabaseUji::tambahKolomJenis(); }
    void jualPerPelanggan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const BentukLaporan b = LaporanJualPerPelanggan();
        // Asks the real table which of the optional columns it lacks, so the test follows the
        // schema and not a fixed list.
        const QStringList tiada =
            KolomTiada(k, QStringLiteral("PenjualanGlobal"), KolomMungkinTiadaPerPelanggan());
        // Without at least one missing column the blanked cells and totals would not be exercised,
        // and the comparison would pass without showing anything about them.
        QVERIFY(!tiada.isEmpty());
        for (const QString& terms : filterJual())
            for (const char* p : {"SEMUA", "P1", "", "P2"}) {
                const HasilLaporan l = lama::BacaJualPerPelanggan(k, b, D1, D2, {terms, p}, tiada);
                // The frame gets a shape already adapted by TanpaKolom, while the old reader takes
                // the full shape and the list of missing columns. Cells, totals and title must
                // still agree.
                const HasilLaporan n = bacaSama(k, TanpaKolom(b, tiada), D1, D2, {terms, p});
                QCOMPARE(n.baris, l.baris);
                QCOMPARE(n.total, l.total);
                QCOMPARE(n.judul, l.judul);
                QCOMPARE(BacaJualPerPelanggan(k, b, D1, D2, {terms, p}, tiada).baris, l.baris);
            }
    }

    void labaKotorKomisi_data() { DatabaseUji::tambahKolomJenis(); }
    void labaKotorKomisi()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Reads once with all columns and once as if PelangganJenis were missing. The column does
        // exist here; naming it in tiada is enough to leave it out of the query.
        for (const QStringList& tiada : {QStringList(), QStringList{QStringLiteral("PelangganJenis")}}) {
            const HasilLabaKotor l = lama::BacaLabaKotor(k, D1, D2, tiada);
            const HasilLaporan n = bacaSama(k, BacaanLabaKotor(tiada), D1, D2, {});
            QCOMPARE(n.baris, l.baris);
            // The frame returns its totals as a list, cost first and then profit, where the old
            // result has two separate fields.
            QCOMPARE(n.total, (QStringList{l.totalHpp, l.totalLaba}));
            const HasilLabaKotor h = BacaLabaKotor(k, D1, D2, tiada);
            QCOMPARE(h.baris, l.baris);
            QCOMPARE(h.totalHpp, l.totalHpp);
            QCOMPARE(h.totalLaba, l.totalLaba);
        }
        const HasilKomisi lk = lama::BacaKomisi(k, D1, D2);
        // Commission is compared between the old and the public reader only. The row check also
        // covers the order of the groups and their numbering, the value check the amounts computed
        // from the two sums.
        const HasilKomisi nk = BacaKomisi(k, D1, D2);
        QCOMPARE(nk.baris, lk.baris);
        QCOMPARE(nk.nilai, lk.nilai);
        // An empty period: "0" totals on both.
        const HasilLabaKotor lo = lama::BacaLabaKotor(k, D2.addDays(5), D2.addDays(6), {});
        // Five and six days after D2 is past the last fixture row, which lies one day after it, so
        // this period has no sales.
        const HasilLaporan no = bacaSama(k, BacaanLabaKotor({}), D2.addDays(5), D2.addDays(6), {});
        QCOMPARE(no.total, (QStringList{lo.totalHpp, lo.totalLaba}));
    }
};

QTEST_MAIN(TstBacaLaporanSama)
#include "tst_BacaLaporanSama.moc"
