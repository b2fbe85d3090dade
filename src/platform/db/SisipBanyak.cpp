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

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom,
                 const QList<QVariantList>& nilaiBaris)
{
    if (kolom.isEmpty())
        return;
    // At most 50 rows a statement; fewer when the rows are wide.
    const int perInsert = std::clamp<int>(900 / static_cast<int>(kolom.size()), 1, 50);
    const QString satuBaris = QLatin1Char('(') +
                              QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                              QLatin1Char(')');
    const QString awal = QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (") +
                         kolom.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    // One list of values for every statement, its room taken once: a 20-line posting's values grew
    // it value by value, a reallocation and a copy of every value at each doubling.
    QVariantList nilai;
    nilai.reserve(qsizetype(std::min<int>(perInsert, int(nilaiBaris.size()))) * kolom.size());
    QString sql;
    for (int mulai = 0, akhir = 0; mulai < nilaiBaris.size(); mulai = akhir) {
        akhir = mulai + barisSekali(static_cast<int>(nilaiBaris.size()) - mulai, perInsert);
        nilai.clear();
        sql.clear();
        sql.reserve(awal.size() + (akhir - mulai) * (satuBaris.size() + 2));
        sql += awal;
        for (int i = mulai; i < akhir; ++i) {
            if (i > mulai)
                sql += QStringLiteral(", ");
            sql += satuBaris;
            nilai += nilaiBaris[i];
        }
        k.execute(sql, nilai);
    }
}

} // namespace wp::db
