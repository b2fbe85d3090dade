// The check of a database file from outside, as the windows run it: in the reading process, behind a
// modal progress window with Batal, and the reason a file is refused in the windows' words.
#pragma once

#include "platform/db/sqlite/PeriksaDb.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace wp {

// Checks path apart with each key in turn behind a modal window showing teks, whose Batal stops the
// check (Status::Dibatalkan). The event loop runs meanwhile.
db::HasilPeriksaDb PeriksaDatabaseTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                           const QString& teks, QWidget* induk);

// Why the checked file cannot be taken, as a clause for the caller's sentence; empty when it can.
// Objects this program never makes (ObjekBukanProgram) are a refusal as well when periksaObjek.
QString AlasanTolakDatabase(const db::HasilPeriksaDb& h, bool periksaObjek);

// At most eight names, then "dan N lainnya".
QString DaftarNamaObjek(const QStringList& nama);

// The keys a database file of this program may have, in the order the start tries them.
QStringList KunciDatabaseFile(const QString& path);

}  // namespace wp
