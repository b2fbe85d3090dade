#include "platform/db/SisipBanyak.h"

#include <algorithm>

namespace wp::db {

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
    for (int mulai = 0; mulai < nilaiBaris.size(); mulai += perInsert) {
        const int akhir = std::min<int>(nilaiBaris.size(), mulai + perInsert);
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
