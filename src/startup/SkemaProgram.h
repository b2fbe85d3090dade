// This program's schema as data and the judgement of a file's schema against it; no connection, no
// window.
#pragma once

#include "platform/db/sqlite/PeriksaDb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace wp {

struct DefinisiKolom {
    QString nama;
    QString tipe;  // as the schema writes it: "text(250)", "DateTime", "MEMO" or "Memo"
    bool kunci = false;
};

struct DefinisiTabel {
    QString nama;
    QList<DefinisiKolom> kolom;
};

// The 37 tables of the desktop database in the order their columns are added, then MASTERDOKTER.
const QList<DefinisiTabel>& DaftarTabel();
const DefinisiTabel* CariTabel(const QString& nama);  // without regard to case; nullptr when unknown

// An index of the schema: named ix_<tabel>_<kolom>[_<kolom2>].
struct IndeksProgram {
    const char* tabel;
    const char* kolom;
    const char* kolom2 = nullptr; // a second column, for an order of two
};
std::span<const IndeksProgram> indeksProgram(); // made on every database
std::span<const IndeksProgram> indeksLama();    // made by earlier versions, dropped where found
QString namaIndeks(const IndeksProgram& ix);

// The objects of a database file's schema that this program never makes, each told as "trigger X",
// "view X", "tabel virtual X", "tabel X", "indeks X", "statistik T.I", or with " (definisi lain)"
// when it carries a name of ours with SQL the program never wrote. Compared by the SQL itself
// (whatever its blanks, comments and quoting): the tables of DaftarTabel() as this and every earlier
// version made and upgraded them, the posting marks, the indexes this and earlier versions made on
// them, the engine's key indexes of those tables, the engine's own tables in the engine's form, and
// planner statistics only in the form ANALYZE writes for tables and indexes that are ours.
QStringList ObjekBukanProgram(const std::vector<db::ObjekSkema>& skema,
                              const std::vector<db::BarisStatistik>& statistik = {});
// A schema with objects and none of this program's tables: another program's database.
bool SkemaTanpaTabelProgram(const std::vector<db::ObjekSkema>& skema);

}  // namespace wp
