// Tables on the server that another program's create list made (MyISAM, utf8, no row id, MASTERUSER
// keyed by kode) brought into the program's shape without losing a row: InnoDB for atomic postings,
// utf8mb4 with the server's case-insensitive collation, an invisible row id in every keyless table,
// and MASTERUSER keyed by Nama.
#include "startup/Skema.h"

#include "platform/ui/Pesan.h"

#include <QHash>
#include <QSet>

namespace wp {

namespace {

QString kutipServer(const QString& nama)
{
    QString n = nama;
    n.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

struct InfoTabel {
    QString nama;  // as stored
    QString mesin;
    QString kolasi;
    QStringList kunci;               // primary key columns, in order
    QHash<QString, QString> kolom;   // lower-cased name -> COLUMN_TYPE
};

// The tables of the program's schema as the server stores them, keyed by lower-cased name.
QHash<QString, InfoTabel> bacaInfo(db::Koneksi& k)
{
    QHash<QString, InfoTabel> info;
    for (const db::Baris b : k.query(QStringLiteral("SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM "
                                                    "information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                                    "AND TABLE_TYPE = ?"),
                                     {QStringLiteral("BASE TABLE")})) {
        const QString nama = b.nilai(0).toString();
        if (!CariTabel(nama))
            continue;
        info.insert(nama.toLower(), {nama, b.nilai(1).toString(), b.nilai(2).toString(), {}, {}});
    }
    for (const db::Baris b : k.query(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE FROM "
                                                    "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                                    "ORDER BY TABLE_NAME, ORDINAL_POSITION"))) {
        auto it = info.find(b.nilai(0).toString().toLower());
        if (it != info.end())
            it->kolom.insert(b.nilai(1).toString().toLower(), b.nilai(2).toString());
    }
    for (const db::Baris b : k.query(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM "
                                                    "information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = "
                                                    "DATABASE() AND CONSTRAINT_NAME = ? ORDER BY TABLE_NAME, "
                                                    "ORDINAL_POSITION"),
                                     {QStringLiteral("PRIMARY")})) {
        auto it = info.find(b.nilai(0).toString().toLower());
        if (it != info.end())
            it->kunci << b.nilai(1).toString();
    }
    return info;
}

// MASTERUSER keyed by Nama, as every reader and writer of operators expects. The old key column stays
// with its values and takes NULL, so an operator can be added without it; an operator without a name
// takes the old key as name. Two names that differ only in case cannot both be a key: refused.
int kunciMasterUser(db::Koneksi& k, const InfoTabel& t, QStringList& tolak)
{
    if (t.kunci.size() == 1 && t.kunci.first().compare(QLatin1String("Nama"), Qt::CaseInsensitive) == 0)
        return 0;
    if (!t.kolom.contains(QStringLiteral("nama")))
        return 0;
    const QString tabel = kutipServer(t.nama);
    if (t.kunci.size() == 1 && t.kolom.contains(t.kunci.first().toLower()))
        jalankanSkema(k, QStringLiteral("UPDATE ") + tabel + QStringLiteral(" SET `Nama` = ") +
                             kutipServer(t.kunci.first()) + QStringLiteral(" WHERE `Nama` IS NULL"));
    QStringList ganda;
    try {
        ganda = cobaLagiSkema([&] {
            QStringList g;
            for (const db::Baris b : k.query(QStringLiteral("SELECT MIN(`Nama`) FROM ") + tabel +
                                             QStringLiteral(" GROUP BY `Nama` HAVING COUNT(*) > 1 ORDER BY 1")))
                g << b.nilai(0).toString();
            if (!k.query(QStringLiteral("SELECT 1 FROM ") + tabel + QStringLiteral(" WHERE `Nama` IS NULL")).empty())
                g << QStringLiteral("(tanpa nama)");
            return g;
        });
    } catch (const db::DbError&) {
        return 0;
    }
    if (!ganda.isEmpty()) {
        tolak << QStringLiteral("Tabel MASTERUSER belum bisa memakai Nama sebagai kunci karena nama operator "
                                "berikut ada lebih dari satu (huruf besar dan kecil dianggap sama): ") +
                     ganda.join(QStringLiteral(", ")) +
                     QStringLiteral(". Ganti atau hapus salah satunya, lalu jalankan program lagi.");
        return 0;
    }
    QStringList bagian;
    if (!t.kunci.isEmpty())
        bagian << QStringLiteral("DROP PRIMARY KEY");
    for (const QString& c : t.kunci)
        if (c.compare(QLatin1String("Nama"), Qt::CaseInsensitive) != 0)
            bagian << QStringLiteral("MODIFY ") + kutipServer(c) + QLatin1Char(' ') + t.kolom.value(c.toLower()) +
                          QStringLiteral(" NULL DEFAULT NULL");
    bagian << QStringLiteral("MODIFY `Nama` VARCHAR(250) NOT NULL") << QStringLiteral("ADD PRIMARY KEY (`Nama`)");
    return jalankanSkema(k, QStringLiteral("ALTER TABLE ") + tabel + QLatin1Char(' ') +
                                bagian.join(QStringLiteral(", ")))
               ? 1
               : 0;
}

}  // namespace

int rapikanTabelServerPada(db::Koneksi& k, QStringList& tolak)
{
    if (k.dialek() != db::Dialek::MariaDb)
        return 0;
    const QString kolasi = db::kolasiTeks(k);
    QHash<QString, InfoTabel> info;
    try {
        info = cobaLagiSkema([&k] { return bacaInfo(k); });
        const db::Rows d = cobaLagiSkema([&k] { return k.query(QStringLiteral("SELECT @@collation_database")); });
        if (!d.empty() && d.at(0).nilai(0).toString() != kolasi)
            jalankanSkema(k, QStringLiteral("ALTER DATABASE CHARACTER SET utf8mb4 COLLATE ") + kolasi);
    } catch (const db::DbError&) {
        return 0;
    }
    int berhasil = 0;
    for (const InfoTabel& t : std::as_const(info)) {
        const DefinisiTabel* def = CariTabel(t.nama);
        QStringList bagian;
        if (t.mesin.compare(QLatin1String("InnoDB"), Qt::CaseInsensitive) != 0)
            bagian << QStringLiteral("ENGINE=InnoDB");
        if (t.kolasi != kolasi)
            bagian << QStringLiteral("CONVERT TO CHARACTER SET utf8mb4 COLLATE ") + kolasi;
        // A keyless table of the schema gets the row id that edits and deletes name a row by.
        const bool tanpaKunci = def && !def->kolom.isEmpty() && !def->kolom.first().kunci;
        if (tanpaKunci && t.kunci.isEmpty() && !t.kolom.contains(QStringLiteral("_rid")))
            bagian << QStringLiteral("ADD COLUMN `_rid` BIGINT NOT NULL AUTO_INCREMENT INVISIBLE")
                   << QStringLiteral("ADD PRIMARY KEY (`_rid`)");
        // Each table in one statement: the server copies it once, and a failure leaves it as it was.
        if (!bagian.isEmpty() && jalankanSkema(k, QStringLiteral("ALTER TABLE ") + kutipServer(t.nama) +
                                                      QLatin1Char(' ') + bagian.join(QStringLiteral(", "))))
            ++berhasil;
        if (t.nama.compare(QLatin1String("MASTERUSER"), Qt::CaseInsensitive) == 0)
            berhasil += kunciMasterUser(k, t, tolak);
    }
    return berhasil;
}

}  // namespace wp
