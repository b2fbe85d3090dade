// The list windows' search: the rows whose columns, joined end to end, contain the typed text.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QStringList>

namespace wp {

// The LIKE pattern for "contains": the typed text between two "%"; its own "%" and "_" stay wildcards,
// its "!" (the pattern's escape character) is escaped.
QString polaMengandung(const QString& teks);

// Every column of tabel for the rows whose joined columns (a NULL adds nothing) contain teks,
// without regard to case, in the database's own order. pilih replaces the selected "*" (a list that
// also carries the row id: "rowid AS IdBaris, Kas.*"); syarat, when given, is one more condition
// joined with AND (the caller's constant text with "?" marks for paramSyarat, bound after the text).
db::Rows cariGabungan(db::Koneksi& k, const QString& tabel, const QStringList& kolom, const QString& teks,
                      const QString& pilih = QStringLiteral("*"), const QString& syarat = QString(),
                      const QVariantList& paramSyarat = {});

// The same search as a statement and its values, for a list that streams its result.
struct QueryCari {
    QString sql;
    QVariantList param;
};
QueryCari queryCariGabungan(db::Koneksi& k, const QString& tabel, const QStringList& kolom,
                            const QString& teks, const QString& pilih = QStringLiteral("*"),
                            const QString& syarat = QString(), const QVariantList& paramSyarat = {});

// Scanner safety of the entry windows: true when a stored item code longer than kode begins with it
// (a scanner may still be sending), and when that cannot be read (wait for Enter rather than take
// the shorter code). The next code in key order is the only candidate, so the check is one index step.
bool adaKodeLebihPanjang(db::Koneksi& k, const QString& kode);

}  // namespace wp
