// The cash book and expense book records.
#include "startup/Skema.h"
#include "cashbook/BukuKas.h"

#include "masterdata/CariMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"

#include <stdexcept>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

const SifatBuku kKas{QStringLiteral("Kas"), QStringLiteral("KasKategori1"), QStringLiteral("KasKategori2"),
                     QStringLiteral("KAS-")};
const SifatBuku kBiaya{QStringLiteral("Biaya"), QStringLiteral("BiayaKategori1"),
                       QStringLiteral("BiayaKategori2"), QStringLiteral("Biaya-")};

// The column order is a contract: nilaiTulis gives its values in this order and kUbah repeats it.
// Placeholders are matched by position, so a column moved or added here must move in all three,
// and in the count of "?" in both INSERT statements.
const QString kKolomTulis = QStringLiteral(
    "Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, PemasukanPengeluaran");
const QString kUbah = QStringLiteral("Faktur = ?, Tanggal = ?, Kategori = ?, Pemasukan = ?, Pengeluaran = ?, "
                                     "Keterangan = ?, Operator = ?, PemasukanPengeluaran = ?");

bool sama(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Every column with the row id in front; "Kas.*" because the server takes no bare "*" after a column.
QString pilihDenganId(const db::Koneksi& k, const QString& tabel)
{
    return k.kolomIdBaris() + QStringLiteral(" AS IdBaris, ") + tabel + QStringLiteral(".*");
}

// Amounts are handed over as plain number text from teksAngka, not as doubles; the other fields go
// as they are.
QVariantList nilaiTulis(const EntriBuku& e)
{
    return {e.Faktur,
            e.Tanggal,
            e.Kategori,
            teksAngka(e.Pemasukan),
            teksAngka(e.Pengeluaran),
            e.Keterangan,
            e.Operator,
            e.PemasukanPengeluaran};
}

void sisipBaris(db::Koneksi& k, const QString& tabel, const EntriBuku& e)
{
    k.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(tabel, kKolomTulis),
              nilaiTulis(e));
}

bool ubahBaris(db::Koneksi& k, const QString& tabel, const QVariant& idBaris, const EntriBuku& e)
{
    QVariantList p = nilaiTulis(e);
    // The row id goes last because its placeholder stands in the WHERE, after the eight of the SET
    // list.
    p << idBaris;
    return k.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tabel, kUbah, k.kolomIdBaris()), p) >
           0;
}

// Reads rows that are about to be changed, with the connection's lock clause at the end of the
// statement, so it belongs inside a transaction. syarat becomes part of the SQL text; values go
// through p. The order by row id makes "the first match" the same row on every run.
db::Rows bacaTerkunci(db::Koneksi& k, const QString& tabel, const QString& syarat, const QVariantList& p)
{
    return k.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                           .arg(pilihDenganId(k, tabel), tabel, syarat, k.kolomIdBaris()) +
                       k.kunciBaris(),
                   p);
}

// A Kas row that still holds what the expense held before the edit: the same value, or NULL, in the
// date, category, direction and amounts. The operator and the description are left out: saving the row
// in the cash book writes the saving operator and may fix a typo, and the row is still the expense's.
bool masihCermin(const db::Baris& kas, const db::Baris& biaya)
{
    for (const char* c : {"Kategori", "Pemasukan", "Pengeluaran", "PemasukanPengeluaran"}) {
        const QString kolom = QString::fromLatin1(c);
        // The null flags are compared besides the texts, so a NULL matches only a NULL and not an
        // empty text.
        if (kas.isNull(kolom) != biaya.isNull(kolom) || kas.teks(kolom) != biaya.teks(kolom))
            return false;
    }
    const QString t = QStringLiteral("Tanggal");
    return kas.isNull(t) == biaya.isNull(t) && kas.waktu(t) == biaya.waktu(t);
}

// Table names cannot be bound as parameters, so the category functions join them into the SQL
// text. This check comes first in each of them and lets through only the four names held in kKas
// and kBiaya, compared with case; anything else throws before a statement is built.
void periksaTabelKategori(const QString& tabel)
{
    for (const SifatBuku* s : {&kKas, &kBiaya})
        if (tabel == s->kategori1 || tabel == s->kategori2)
            return;
    throw std::invalid_argument("bukan tabel kategori");
}

} // namespace

const SifatBuku& sifatBuku(Buku b)
{
    return b == Buku::Kas ? kKas : kBiaya;
}

// Starts from the date range, both ends included, and adds conditions. Each added "?" gets its
// value in p at the same step, which keeps text and parameters aligned. For the expense book with
// category "Listrik" and operator "SEMUA" the statement ends in "AND Kategori = ?" with three
// parameters: start, end, "Listrik".
QueryCari queryDaftarBuku(db::Koneksi& k, Buku b, const FilterBuku& f)
{
    const QString tabel = sifatBuku(b).tabel;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE Tanggal >= ? AND Tanggal <= ?")
                      .arg(pilihDenganId(k, tabel),
                           DariRentang(k, tabel, QStringLiteral("Tanggal"), f.mulai, f.akhir));
    QVariantList p{f.mulai, f.akhir};
    const QString pilihan = f.pilihan.trimmed();
    const QString op = f.operatorNama.trimmed();
    // "SEMUA" in any case switches a filter off. An empty box does not: it is compared as an empty
    // text.
    const bool semuaPilihan = sama(pilihan, teksSemua());
    const bool semuaOp = sama(op, teksSemua());
    if (b == Buku::Kas) {
        if (semuaPilihan && semuaOp) {
        } else if (semuaPilihan) {
            sql += QStringLiteral(" AND Operator = ?");
            p << op;
        } else if (semuaOp && sama(pilihan, teksPemasukan())) {
            sql += QStringLiteral(" AND PemasukanPengeluaran = ?");
            p << teksPemasukan();
        } else if (semuaOp && sama(pilihan, teksPengeluaran())) {
            // Every direction but income, whatever word it holds.
            sql += QStringLiteral(" AND PemasukanPengeluaran <> ?");
            p << teksPemasukan();
        } else {
            sql += QStringLiteral(" AND PemasukanPengeluaran = ? AND Operator = ?");
            p << pilihan << op;
        }
    } else {
        // The two expense filters are independent, so none, one or both conditions may be added.
        if (!semuaPilihan) {
            sql += QStringLiteral(" AND Kategori = ?");
            p << pilihan;
        }
        if (!semuaOp) {
            sql += QStringLiteral(" AND Operator = ?");
            p << op;
        }
    }
    return {sql, p};
}

db::Rows daftarBuku(db::Koneksi& k, Buku b, const FilterBuku& f)
{
    const QueryCari q = queryDaftarBuku(k, b, f);
    return k.query(q.sql, q.param);
}

QueryCari queryCariBuku(db::Koneksi& k, Buku b, const QString& teks)
{
    const QString tabel = sifatBuku(b).tabel;
    return queryCariGabungan(
        k, tabel, {QStringLiteral("Faktur"), QStringLiteral("Keterangan"), QStringLiteral("Kategori")}, teks,
        pilihDenganId(k, tabel));
}

db::Rows cariBuku(db::Koneksi& k, Buku b, const QString& teks)
{
    const QueryCari q = queryCariBuku(k, b, teks);
    return k.query(q.sql, q.param);
}

db::Rows bacaBarisBuku(db::Koneksi& k, Buku b, const QVariant& idBaris)
{
    const QString tabel = sifatBuku(b).tabel;
    return k.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                       .arg(pilihDenganId(k, tabel), tabel, k.kolomIdBaris()),
                   {idBaris});
}

namespace {

// The columns the cells show, in cell order, looked up once per result.
constexpr const char* kKolomSel[] = {"Faktur",    "Tanggal",     "PemasukanPengeluaran", "Kategori",
                                     "Pemasukan", "Pengeluaran", "Keterangan",           "Operator"};

QString teksNilai(const QVariant& v)
{
    if (db::adalahNull(v))
        return QString();
    // Dates get a fixed form instead of Qt's default text; a plain date gains a midnight time, as
    // in "2024-03-05 00:00:00".
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

// The amount as the number it begins with, in plain digits; a plain whole number is that already.
QString teksJumlah(const QVariant& v)
{
    if (db::adalahNull(v))
        return QString();
    const QString t = v.toString();
    // Short cut for the common case: up to 15 ASCII digits without a leading zero are returned
    // untouched, skipping the trip through a double. "15000" and "0" pass; "007" does not and
    // comes back as "7". The limit of 15 stays within what a double holds exactly, so both paths
    // agree.
    bool polos = !t.isEmpty() && t.size() <= 15 && (t.size() == 1 || t.front() != QLatin1Char('0'));
    for (const QChar c : t)
        polos = polos && c.isDigit() && c.unicode() < 128;
    return polos ? t : teksAngka(Val(t));
}

QString teksTanggalSel(const QVariant& v)
{
    if (db::adalahNull(v))
        return QString();
    // A text that cannot be read as a date is shown as stored, so the user still sees what the row
    // holds.
    const QDate d = tanggalSel(v);
    return d.isValid() ? QStringLiteral("%1-%2-%3")
                             .arg(d.day(), 2, 10, QLatin1Char('0'))
                             .arg(d.month(), 2, 10, QLatin1Char('0'))
                             .arg(d.year(), 4, 10, QLatin1Char('0'))
                       : v.toString();
}

// Builds the eight cells for both the list and a single row, so the two cannot drift apart.
// ambil(k) must give the value of column k of kKolomSel. Only the direction depends on dariCari: a
// stored "Pemasukan" shows as "PEMASUKAN" after a filter reload and unchanged after a search.
template <class Ambil> QStringList sel(const Ambil& ambil, bool dariCari)
{
    const QString arah = teksNilai(ambil(2));
    return {teksNilai(ambil(0)), teksTanggalSel(ambil(1)), dariCari ? arah : arah.toUpper(),
            teksNilai(ambil(3)), teksJumlah(ambil(4)),     teksJumlah(ambil(5)),
            teksNilai(ambil(6)), teksNilai(ambil(7))};
}

} // namespace

QList<QStringList> selDaftarBuku(const db::Rows& rows, bool dariCari)
{
    // Column positions are found once for the whole result, and the rows are then read by index. A
    // column the result lacks has a negative index and yields an empty QVariant instead of an
    // out-of-range read.
    int ix[8];
    for (int k = 0; k < 8; ++k)
        ix[k] = rows.indexKolom(QString::fromLatin1(kKolomSel[k]));
    QList<QStringList> hasil;
    hasil.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris& baris = rows.mentah(i);
        hasil << sel([&](int k) { return ix[k] >= 0 ? baris.at(ix[k]) : QVariant(); }, dariCari);
    }
    return hasil;
}

QStringList selBarisBuku(const db::Baris& b, bool dariCari)
{
    return sel(
        [&](int k) {
            // A single row is looked up by name, cell by cell; the index table of selDaftarBuku
            // would gain nothing here.
            const QString kolom = QString::fromLatin1(kKolomSel[k]);
            return b.ada(kolom) ? b.nilai(kolom) : QVariant();
        },
        dariCari);
}

// Cells 4 and 5 are the amounts in kKolomSel order, so a change of that order must be followed
// here. Rows of 15000 in and 4000 out give "15,000", "4,000" and "11,000". An empty list gives
// empty texts, not zeros.
TotalBuku hitungTotalBuku(const QList<QStringList>& sel)
{
    if (sel.isEmpty())
        return {};
    double masuk = 0, keluar = 0;
    for (const QStringList& s : sel) {
        masuk += Val(s.value(4));
        keluar += Val(s.value(5));
    }
    return {convert::formatRibuan(masuk), convert::formatRibuan(keluar),
            convert::formatRibuan(masuk - keluar)};
}

void JumlahBuku::tambah(const db::TabelSel& t, int r)
{
    // -2 means "not looked up yet", distinct from the negative index of a missing column. The
    // header is wrapped in an empty Rows so that names are matched by the same lookup as in
    // selDaftarBuku. The positions then stay for the object's life, so one JumlahBuku serves one
    // result layout.
    if (ixMasuk_ == -2) {
        const db::Rows kosong = db::Rows::dariSel(t.kepala(), QVariantList());
        ixMasuk_ = kosong.indexKolom(QString::fromLatin1(kKolomSel[4]));
        ixKeluar_ = kosong.indexKolom(QString::fromLatin1(kKolomSel[5]));
    }
    // Summed as the listed cells read (hitungTotalBuku); a plain amount reads as itself.
    const auto jumlah = [&t, r](int c) {
        // The number is taken directly when the cell is a plain one; otherwise it goes through the
        // cell text, so that the sum matches what the list shows.
        const std::optional<double> a = t.angkaPolos(r, c);
        return a ? *a : Val(teksJumlah(t.nilai(r, c)));
    };
    if (ixMasuk_ >= 0)
        masuk_ += jumlah(ixMasuk_);
    if (ixKeluar_ >= 0)
        keluar_ += jumlah(ixKeluar_);
    // Counted even when an amount column is missing: total() uses the count to tell an empty list
    // from one whose amounts add up to 0.
    ++baris_;
}

TotalBuku JumlahBuku::total() const
{
    if (baris_ == 0)
        return {};
    return {convert::formatRibuan(masuk_), convert::formatRibuan(keluar_),
            convert::formatRibuan(masuk_ - keluar_)};
}

// The first failed check decides the answer. hasil is written only after all checks have passed,
// so a refusal leaves it untouched. Tanggal and Operator are not set here; the caller fills them
// in.
std::optional<TolakBuku> periksaMasukanBuku(const MasukanBuku& m, EntriBuku& hasil)
{
    if (m.faktur.trimmed().isEmpty())
        return TolakBuku::Faktur;
    const QString arah = m.arah.trimmed();
    if (!sama(arah, teksPemasukan()) && !sama(arah, teksPengeluaran()))
        return TolakBuku::Jenis;
    if (m.kategori.trimmed().isEmpty())
        return TolakBuku::Kategori;
    if (m.keterangan.trimmed().isEmpty())
        return TolakBuku::Keterangan;
    // Typed amounts are read by the money rule: "12abc" is no amount, "150.000" not 150, an empty box
    // is 0.
    auto baca = [](const QString& teks) { return convert::bacaAngka(teks, convert::JenisAngka::Uang); };
    // Only these two misreadings are reported against their own box. Other unreadable amounts fall
    // through to the Nominal refusal below.
    auto bentukSalah = [](const QString& teks, const convert::BacaanAngka& b) {
        return !teks.trimmed().isEmpty() &&
               (b.salah == convert::SalahAngka::Ribuan || b.salah == convert::SalahAngka::TerlaluPanjang);
    };
    const convert::BacaanAngka masuk = baca(m.pemasukan);
    const convert::BacaanAngka keluar = baca(m.pengeluaran);
    if (bentukSalah(m.pemasukan, masuk))
        return TolakBuku::Pemasukan;
    if (bentukSalah(m.pengeluaran, keluar))
        return TolakBuku::Pengeluaran;
    // -1 stands for "typed but unreadable", so the test for negative amounts catches it too.
    // "12abc" becomes -1 and is refused; "5000" beside an empty box gives 5000 and 0 and passes;
    // two empty boxes give 0 and 0 and are refused.
    const double nilaiMasuk = m.pemasukan.trimmed().isEmpty() ? 0 : masuk.nilai.value_or(-1);
    const double nilaiKeluar = m.pengeluaran.trimmed().isEmpty() ? 0 : keluar.nilai.value_or(-1);
    if (nilaiMasuk < 0 || nilaiKeluar < 0 || (nilaiMasuk <= 0 && nilaiKeluar <= 0))
        return TolakBuku::Nominal;
    hasil.Faktur = m.faktur.trimmed();
    // Kept in the case it was typed in, which is why the direction is compared without regard to
    // case elsewhere.
    hasil.PemasukanPengeluaran = arah;
    hasil.Kategori = m.kategori.trimmed();
    hasil.Keterangan = m.keterangan;
    hasil.Pemasukan = nilaiMasuk;
    hasil.Pengeluaran = nilaiKeluar;
    return std::nullopt;
}

namespace {

// A new entry saved again after a lost answer is the same entry when every typed value is the same.
QString sidikEntriBuku(const QString& buku, const EntriBuku& e)
{
    // The book's name comes first, so equal values in Kas and Biaya do not share a fingerprint.
    // With 17 significant digits two different doubles cannot give the same text.
    return db::sidikEntri({buku, e.Faktur, e.Tanggal.toString(Qt::ISODate), e.PemasukanPengeluaran,
                           e.Kategori, e.Keterangan, QString::number(e.Pemasukan, 'g', 17),
                           QString::number(e.Pengeluaran, 'g', 17), e.Operator});
}

} // namespace

void simpanKasBaru(db::Koneksi& k, const EntriBuku& e)
{
    db::postingSekali(k, sidikEntriBuku(QStringLiteral("Kas"), e), [&] {
        sisipBaris(k, kKas.tabel, e);
        return QString();
    });
}

// Opens no transaction of its own: an error thrown here reaches the caller, whose rollback then
// takes the cash row along with the rest. Status is the ninth value, after the eight of
// nilaiTulis.
void sisipKasPosting(db::Koneksi& k, const EntriBuku& e, const QString& status)
{
    QVariantList p = nilaiTulis(e);
    p << status;
    k.execute(
        QStringLiteral("INSERT INTO Kas (%1, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kKolomTulis),
        p);
}

bool ubahKas(db::Koneksi& k, const QVariant& idBaris, const EntriBuku& e)
{
    bool ada = false;
    db::dalamTransaksi(k, [&] { ada = ubahBaris(k, kKas.tabel, idBaris, e); });
    return ada;
}

void simpanBiayaBaru(db::Koneksi& k, const EntriBuku& e)
{
    db::postingSekali(k, sidikEntriBuku(QStringLiteral("Biaya"), e), [&] {
        sisipBaris(k, kBiaya.tabel, e);
        // The mirror gets the same eight values as the expense. No link between the rows is
        // stored, so these equal values are what ubahBiaya later finds the mirror by.
        sisipBaris(k, kKas.tabel, e);
        return QString();
    });
}

// The order matters: the old expense is read under lock, its mirror is searched with those old
// values, and only then are the rows written. Once the expense is rewritten, nothing would be left
// to recognise the mirror by.
HasilUbahBiaya ubahBiaya(db::Koneksi& k, const QVariant& idBaris, const EntriBuku& e)
{
    HasilUbahBiaya hasil = HasilUbahBiaya::TidakDitemukan;
    db::dalamTransaksi(k, [&] {
        // Set again inside the body, so a repeated run would not start from an earlier run's
        // result.
        hasil = HasilUbahBiaya::TidakDitemukan;
        const db::Rows lama =
            bacaTerkunci(k, kBiaya.tabel, k.kolomIdBaris() + QStringLiteral(" = ?"), {idBaris});
        if (lama.empty())
            return;
        const db::Baris biaya = lama.at(0);
        // Kas rows may share a number, so this only narrows the candidates; masihCermin decides.
        // An expense whose number is NULL finds none, as "=" does not match NULL in SQL.
        const db::Rows kas = bacaTerkunci(k, kKas.tabel, QStringLiteral("Faktur = ?"),
                                          {biaya.nilai(QStringLiteral("Faktur"))});
        QVariant idCermin;
        for (const db::Baris b : kas) {
            // At most one row is taken, the lowest row id that matches. If the expense holds 50000
            // and its Kas row was since changed to 60000, that row no longer matches and stays as
            // it is.
            if (masihCermin(b, biaya)) {
                idCermin = b.nilai(QStringLiteral("IdBaris"));
                break;
            }
        }
        ubahBaris(k, kBiaya.tabel, idBaris, e);
        hasil = HasilUbahBiaya::TanpaCermin;
        // The mirror takes all the new values, operator and description included. If no Kas row
        // was found or updated, the result stays TanpaCermin and the expense edit still stands.
        if (idCermin.isValid() && ubahBaris(k, kKas.tabel, idCermin, e))
            hasil = HasilUbahBiaya::Diubah;
    });
    return hasil;
}

bool hapusBarisBuku(db::Koneksi& k, Buku b, const QVariant& idBaris)
{
    qint64 n = 0;
    db::dalamTransaksi(k, [&] {
        n = k.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sifatBuku(b).tabel, k.kolomIdBaris()),
                      {idBaris});
    });
    return n > 0;
}

QStringList bacaKategoriBuku(db::Koneksi& k, const QString& tabel)
{
    periksaTabelKategori(tabel);
    QStringList nama;
    for (const db::Baris b : k.query(QStringLiteral("SELECT Nilai FROM ") + tabel))
        nama << b.teks(QStringLiteral("Nilai"));
    return nama;
}

bool tambahKategoriBuku(db::Koneksi& k, const QString& tabel, const QString& nama)
{
    periksaTabelKategori(tabel);
    try {
        k.execute(QStringLiteral("INSERT INTO %1 (Nilai) VALUES (?)").arg(tabel), {nama});
        return true;
    } catch (const db::DbError& e) {
        // The table's key detects the duplicate, not a SELECT beforehand, so two users adding the
        // same name at once cannot both succeed. Every other database error goes on to the caller.
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return false;
        throw;
    }
}

bool hapusKategoriBuku(db::Koneksi& k, const QString& tabel, const QString& nama)
{
    periksaTabelKategori(tabel);
    return k.execute(QStringLiteral("DELETE FROM %1 WHERE Nilai = ?").arg(tabel), {nama}) > 0;
}

QDate tanggalSel(const QVariant& v)
{
    if (db::adalahNull(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    // An unreadable text becomes an invalid QDate, not an error; teksTanggalSel relies on that to
    // fall back to the stored text.
    return convert::bacaTanggal(v.toString()).value_or(QDate());
}

} // namespace wp
