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
    for (int mulai = 0, akhir = 0; mulai < nilaiBaris.size(); mulai = akhir) {
        akhir = mulai + barisSekali(static_cast<int>(nilaiBaris.size()) - mulai, perInsert);
        QStringList tanda;
        QVariantList nilai;
        for (int i = mulai; i < akhir; ++i) {
            tanda << satuBaris;
            nilai << nilaiBaris[i];
        }
        k.execute(awal + tanda.join(QStringLiteral(", ")), nilai);
    }
}

} // namespace wp::db
