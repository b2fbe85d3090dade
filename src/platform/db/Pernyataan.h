// What both drivers' statement caches share: which statements are kept, and how many.
#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace wp::db::detail {

// Prepared statements kept per connection; the least recently used goes when a new one would pass it.
// A posting uses about fifteen texts (its multi-row inserts come in a few fixed sizes).
constexpr int batasPernyataan = 128;

inline bool diawali(const QString& sql, std::initializer_list<const char*> kata)
{
    int i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    const QStringView awal = QStringView(sql).mid(i);
    for (const char* k : kata)
        if (awal.startsWith(QLatin1String(k), Qt::CaseInsensitive))
            return true;
    return false;
}

// Statements that change the schema are run once and not kept; after one, every kept statement is
// finalised, so none runs against a schema it was not prepared for.
inline bool ubahSkema(const QString& sql)
{
    return diawali(
        sql, {"CREATE", "ALTER", "DROP", "RENAME", "TRUNCATE", "ATTACH", "DETACH", "VACUUM", "REINDEX"});
}

// A PRAGMA may act when it is prepared rather than when it runs, and SET changes the session: neither
// is kept.
inline bool bolehDisimpan(const QString& sql)
{
    return !ubahSkema(sql) && !diawali(sql, {"PRAGMA", "SET"});
}

// A plain read, safe to send again on a new session when the link was lost before its answer came.
// A locking read belongs to a transaction, which a lost link has ended anyway.
inline bool bacaan(const QString& sql)
{
    return diawali(sql, {"SELECT", "SHOW", "WITH", "DESCRIBE", "EXPLAIN"}) &&
           !sql.contains(QLatin1String("FOR UPDATE"), Qt::CaseInsensitive) &&
           !sql.contains(QLatin1String("LOCK IN SHARE MODE"), Qt::CaseInsensitive);
}

} // namespace wp::db::detail
