// The conditions that the filter combos of the registers and the reports add to their queries, as
// SQL text with bound values: "SEMUA" (any case, blanks around) adds nothing, the payment terms
// follow the cashier's cash rule, any other text is an equality on its column.
#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace wp {

// One query's conditions, each added as " AND ..." with its values bound.
struct KondisiQuery {
    QString sql;
    QVariantList param;
};

using PembuatKondisi = std::function<void(const QString& teks, QString& sql, QVariantList& param)>;

// "SEMUA" compared trimmed without regard to case: the filter adds no condition.
bool FilterSemua(const QString& teks);

// Unless "SEMUA": kolom = the text (trimmed when potong). Any other text, the empty one included,
// is compared as it stands, so a half-typed word finds nothing rather than everything.
void KondisiTeks(const QString& kolom, const QString& teks, QString& sql, QVariantList& param,
                 bool potong = true);
PembuatKondisi KondisiSama(const QString& kolom, bool potong);

// The payment terms filter over a TunaiKredit column, by the cashier's rule (PenjualanTunai): the
// stored terms trimmed equal "TUNAI" in any case is a cash document, anything else (NULL and the
// empty text included) is credit. "TUNAI" and "KREDIT" (trimmed, any case) select those; "SEMUA"
// adds nothing; any other text selects the documents with exactly that (trimmed) terms text.
// Without nullKredit, terms that hold no value (NULL) are neither cash nor credit: only "SEMUA"
// lists them, as the reports per customer and per supplier do.
void KondisiTunaiKredit(const QString& teks, QString& sql, QVariantList& param,
                        const QString& kolom = QStringLiteral("TunaiKredit"), bool nullKredit = true);

} // namespace wp
