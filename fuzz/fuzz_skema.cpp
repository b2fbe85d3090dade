// The judgement of a database file's schema by its SQL, fed what a crafted file's sqlite_master and
// sqlite_stat1 could hold: it must end and name what it refuses, whatever the text. Records are split
// by \x01, fields by \x02; a record of four fields is a schema row, "S" and three fields a statistics
// row. The program's own schema comes first, so that a mutation lands next to what is accepted.
#include "startup/SkemaProgram.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString masukan = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<wp::db::ObjekSkema> skema;
    std::vector<wp::db::BarisStatistik> stat;
    for (const wp::DefinisiTabel& t : wp::DaftarTabel()) {
        QString sql = QStringLiteral("CREATE TABLE \"%1\" (").arg(t.nama);
        for (qsizetype i = 0; i < t.kolom.size(); ++i)
            sql += (i ? QStringLiteral(", \"") : QStringLiteral("\"")) + t.kolom[i].nama + QStringLiteral("\" DATETIME");
        skema.push_back({QStringLiteral("table"), t.nama, t.nama, sql + QLatin1Char(')')});
    }
    for (const QString& r : masukan.split(QChar(1))) {
        const QStringList f = r.split(QChar(2));
        if (f.size() == 4 && f[0] == QLatin1String("S"))
            stat.push_back({f[1], f[2], f[3], f[2].isEmpty(), false});
        else if (f.size() == 4)
            skema.push_back({f[0], f[1], f[2], f[3]});
    }
    const QStringList asing = wp::ObjekBukanProgram(skema, stat);
    // Every refusal names something; none can come from nothing.
    if (asing.size() > qsizetype(skema.size() + stat.size()))
        std::abort();
    for (const QString& a : asing)
        if (a.isEmpty())
            std::abort();
    wp::SkemaTanpaTabelProgram(skema);
    return 0;
}
