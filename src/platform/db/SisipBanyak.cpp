#include "platform/db/SisipBanyak.h"

#include <algorithm>
#include <vector>

namespace wp::db {

namespace {

// The rows of one INSERT: full chunks, then the rest in powers of two (20 rows go as 16 + 4), so a
// basket of any size uses one of a few statement texts that the connection keeps prepared.
int barisSekali(int sisa, int perInsert)
{
    if (sisa >= perInsert)
        return perInsert;
    int n = 1;
    while (n * 2 <= sisa)
        n *= 2;
    return n;
}

} // namespace

namespace {

// At most 50 rows a statement; fewer when the rows are wide.
int perInsert(const QStringList& kolom)
{
    return std::clamp<int>(900 / static_cast<int>(kolom.size()), 1, 50);
}

QString tulisSisip(const QString& awal, const QString& tabel, const QStringList& kolom, int baris)
{
    const QString satuBaris =
        QLatin1Char('(') + QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    QString sql = awal + QStringLiteral(" INTO ") + tabel + QStringLiteral(" (") + kolom.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES ");
    sql.reserve(sql.size() + baris * (satuBaris.size() + 2));
    for (int i = 0; i < baris; ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += satuBaris;
    }
    return sql;
}

// The statement text for a table, its columns and a number of rows, made once per thread: a posting
// writes the same few shapes at every sale, and the text of 16 lines runs to a thousand characters.
// Inside a transaction on the file the rows go without the engine's statement journal
// (Koneksi::tanpaJurnalPernyataan).
QString teksSisip(const Koneksi& k, const QString& tabel, const QStringList& kolom, int baris)
{
    static const QString biasa = QStringLiteral("INSERT"), tanpaJurnal = QStringLiteral("INSERT OR FAIL");
    const QString& awal = k.tanpaJurnalPernyataan() ? tanpaJurnal : biasa;
    struct Teks {
        QString awal, tabel;
        QStringList kolom;
        int baris;
        QString sql;
    };
    thread_local std::vector<Teks> simpan;
    for (const Teks& t : simpan)
        if (t.baris == baris && t.tabel == tabel && t.kolom == kolom && t.awal == awal)
            return t.sql;
    constexpr size_t batas = 64; // a few shapes of a few tables; a stranger one is made each time
    QString sql = tulisSisip(awal, tabel, kolom, baris);
    if (simpan.size() < batas)
        simpan.push_back({awal, tabel, kolom, baris, sql});
    return sql;
}

} // namespace

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom,
                 const QList<QVariantList>& nilaiBaris)
{
    if (kolom.isEmpty())
        return;
    const int per = perInsert(kolom);
    // One list of values for every statement, its room taken once: a 20-line posting's values grew
    // it value by value, a reallocation and a copy of every value at each doubling.
    QVariantList nilai;
    nilai.reserve(qsizetype(std::min<int>(per, int(nilaiBaris.size()))) * kolom.size());
    for (int mulai = 0, akhir = 0; mulai < nilaiBaris.size(); mulai = akhir) {
        akhir = mulai + barisSekali(static_cast<int>(nilaiBaris.size()) - mulai, per);
        nilai.clear();
        for (int i = mulai; i < akhir; ++i)
            nilai += nilaiBaris[i];
        k.execute(teksSisip(k, tabel, kolom, akhir - mulai), nilai);
    }
}

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom, std::span<const NilaiIkat> nilai)
{
    const size_t lebar = size_t(kolom.size());
    if (lebar == 0 || nilai.empty())
        return;
    if (nilai.size() % lebar != 0)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Jumlah nilai bukan kelipatan jumlah kolom"));
    const int per = perInsert(kolom);
    const int semua = int(nilai.size() / lebar);
    for (int mulai = 0, akhir = 0; mulai < semua; mulai = akhir) {
        akhir = mulai + barisSekali(semua - mulai, per);
        k.executeNilai(teksSisip(k, tabel, kolom, akhir - mulai),
                       nilai.subspan(size_t(mulai) * lebar, size_t(akhir - mulai) * lebar));
    }
}

} // namespace wp::db
