// Filter conditions of the registers and the reports.
#include "documents/KondisiFilter.h"

namespace wp {

namespace {
const QString kSemua = QStringLiteral("SEMUA");
const QString kTunai = QStringLiteral("TUNAI");
const QString kKredit = QStringLiteral("KREDIT");
} // namespace

bool FilterSemua(const QString& teks)
{
    return teks.trimmed().compare(kSemua, Qt::CaseInsensitive) == 0;
}

// kolom goes into the SQL text as it stands and only the value is bound, so it must be a column
// name and not typed text. The placeholder and its value are added together, which keeps param in
// the order of the question marks.
void KondisiTeks(const QString& kolom, const QString& teks, QString& sql, QVariantList& param, bool potong)
{
    if (FilterSemua(teks))
        return;
    sql += QStringLiteral(" AND ") + kolom + QStringLiteral(" = ?");
    param << (potong ? teks.trimmed() : teks);
}

PembuatKondisi KondisiSama(const QString& kolom, bool potong)
{
    // Both arguments are captured by value, so the returned function can outlive this call.
    return [kolom, potong](const QString& teks, QString& sql, QVariantList& param) {
        KondisiTeks(kolom, teks, sql, param, potong);
    };
}

void KondisiTunaiKredit(const QString& teks, QString& sql, QVariantList& param, const QString& kolom,
                        bool nullKredit)
{
    const QString terms = teks.trimmed();
    // The stored terms as the cashier decides them: trimmed, any case, NULL read as "".
    const QString disimpan = QStringLiteral("UPPER(TRIM(COALESCE(%1, '')))").arg(kolom);
    if (terms.compare(kTunai, Qt::CaseInsensitive) == 0) {
        sql += QStringLiteral(" AND ") + disimpan + QStringLiteral(" = ?");
        param << kTunai;
    } else if (terms.compare(kKredit, Qt::CaseInsensitive) == 0) {
        // COALESCE turns NULL into '', which passes <> 'TUNAI', so without this test NULL rows
        // would count as credit.
        if (!nullKredit)
            sql += QStringLiteral(" AND ") + kolom + QStringLiteral(" IS NOT NULL");
        sql += QStringLiteral(" AND ") + disimpan + QStringLiteral(" <> ?");
        param << kTunai;
    } else {
        // "SEMUA" also ends up here and adds nothing.
        KondisiTeks(kolom, terms, sql, param);
    }
}

} // namespace wp
