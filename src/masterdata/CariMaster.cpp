// The list windows' search.
#include "masterdata/CariMaster.h"

namespace wp {

QString polaMengandung(const QString& teks)
{
    // The typed "%" and "_" keep their meaning in the pattern ("gula%500" finds "Gula Pasir 500").
    // "!" is the escape character on both engines (so a backslash is a plain character on MariaDB too) and
    // stands for itself.
    QString t = teks;
    t.replace(QLatin1Char('!'), QStringLiteral("!!"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

QueryCari queryCariGabungan(db::Koneksi& k, const QString& tabel, const QStringList& kolom,
                            const QString& teks, const QString& pilih, const QString& syarat,
                            const QVariantList& paramSyarat)
{
    QStringList bagian;
    for (const QString& c : kolom)
        bagian << QStringLiteral("COALESCE(%1, '')").arg(c);
    // Table and column names come from the callers' constants; only the typed text is a value.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(pilih, tabel) + k.gabung(bagian) +
                  QStringLiteral(" LIKE ? ESCAPE '!'");
    QVariantList param{polaMengandung(teks)};
    if (!syarat.isEmpty()) {
        sql += QStringLiteral(" AND (") + syarat + QLatin1Char(')');
        param += paramSyarat;
    }
    return {sql, param};
}

db::Rows cariGabungan(db::Koneksi& k, const QString& tabel, const QStringList& kolom, const QString& teks,
                      const QString& pilih, const QString& syarat, const QVariantList& paramSyarat)
{
    const QueryCari q = queryCariGabungan(k, tabel, kolom, teks, pilih, syarat, paramSyarat);
    return k.query(q.sql, q.param);
}

bool adaKodeLebihPanjang(db::Koneksi& k, const QString& kode)
{
    try {
        const db::Rows r =
            k.query(QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode > ? ORDER BY Kode LIMIT 1"), {kode});
        return !r.empty() && r.at(0).teks(QStringLiteral("Kode")).startsWith(kode, Qt::CaseInsensitive);
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace wp
