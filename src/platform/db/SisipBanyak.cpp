#include "platform/db/SisipBanyak.h"

#include <algorithm>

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

// The statement texts of one table and row shape: the first chunk's and, when it differs, the last's.
struct TeksSisip {
    int perInsert;
    QString awal, satuBaris;
    TeksSisip(const QString& tabel, const QStringList& kolom)
        // At most 50 rows a statement; fewer when the rows are wide.
        : perInsert(std::clamp<int>(900 / static_cast<int>(kolom.size()), 1, 50)),
          awal(QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (") + kolom.join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES ")),
          satuBaris(QLatin1Char('(') + QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                    QLatin1Char(')'))
    {
    }
    void tulis(QString& sql, int baris) const
    {
        sql.clear();
        sql.reserve(awal.size() + baris * (satuBaris.size() + 2));
        sql += awal;
        for (int i = 0; i < baris; ++i) {
            if (i > 0)
                sql += QStringLiteral(", ");
            sql += satuBaris;
        }
    }
};

} // namespace

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom,
                 const QList<QVariantList>& nilaiBaris)
{
    if (kolom.isEmpty())
        return;
    const TeksSisip t(tabel, kolom);
    // One list of values for every statement, its room taken once: a 20-line posting's values grew
    // it value by value, a reallocation and a copy of every value at each doubling.
    QVariantList nilai;
    nilai.reserve(qsizetype(std::min<int>(t.perInsert, int(nilaiBaris.size()))) * kolom.size());
    QString sql;
    for (int mulai = 0, akhir = 0; mulai < nilaiBaris.size(); mulai = akhir) {
        akhir = mulai + barisSekali(static_cast<int>(nilaiBaris.size()) - mulai, t.perInsert);
        nilai.clear();
        t.tulis(sql, akhir - mulai);
        for (int i = mulai; i < akhir; ++i)
            nilai += nilaiBaris[i];
        k.execute(sql, nilai);
    }
}

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom, std::span<const NilaiIkat> nilai)
{
    const size_t lebar = size_t(kolom.size());
    if (lebar == 0 || nilai.empty())
        return;
    if (nilai.size() % lebar != 0)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Jumlah nilai bukan kelipatan jumlah kolom"));
    const TeksSisip t(tabel, kolom);
    const int semua = int(nilai.size() / lebar);
    QString sql;
    for (int mulai = 0, akhir = 0; mulai < semua; mulai = akhir) {
        akhir = mulai + barisSekali(semua - mulai, t.perInsert);
        t.tulis(sql, akhir - mulai);
        k.executeNilai(sql, nilai.subspan(size_t(mulai) * lebar, size_t(akhir - mulai) * lebar));
    }
}

} // namespace wp::db
