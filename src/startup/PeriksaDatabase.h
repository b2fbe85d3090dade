// The check of a database file from outside, as the windows run it: in the reading process, behind a
// modal progress window with Batal, and the reason a file is refused in the windows' words. A file
// that passes is opened by this process only in the state the check saw.
#pragma once

#include "platform/db/sqlite/PeriksaDb.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QWidget;

namespace wp {

// Runs kerja on a thread of its own behind a modal window (objectName namaObjek) with a bar from 0 to
// total (none when total is 0) and Batal, which sets batal; kerja moves the bar through selesai. The
// event loop runs meanwhile. Without a widget application kerja runs at once. False when Batal was
// pressed.
bool JalankanDenganKemajuan(const QString& namaObjek, const QString& judul, const QString& teks, qint64 total,
                            const std::function<void(const std::atomic_bool& batal, std::atomic<qint64>& selesai)>& kerja,
                            QWidget* induk);

// Checks path apart with each key in turn behind a modal window showing teks, whose Batal stops the
// check (Status::Dibatalkan).
db::HasilPeriksaDb PeriksaDatabaseTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                           const QString& teks, QWidget* induk);

// Why the checked file cannot be taken, as a clause for the caller's sentence; empty when it can.
// Objects this program never makes (ObjekBukanProgram) and another program's database are a refusal
// as well when periksaObjek.
QString AlasanTolakDatabase(const db::HasilPeriksaDb& h, bool periksaObjek);

// At most eight names, then "dan N lainnya".
QString DaftarNamaObjek(const QStringList& nama);

// The keys a database file of this program may have, in the order the start tries them.
QStringList KunciDatabaseFile(const QString& path);

// A file this process is about to open as the shop's database (chosen in the location window, or the
// shop's own file at a start after one that died): checked apart with its -wal, and when it passes
// the next open of path (BukaKoneksi) takes it only in the state checked, with the key that opened
// it. The refusal clause, empty when it may be opened; *dibatalkan when Batal was pressed. *rusak
// tells a damaged file apart from the other refusals.
QString PeriksaUntukDibuka(const QString& path, QWidget* induk, bool* dibatalkan, bool* rusak = nullptr);
// Test seam: called with the path once a check passed, before anything opens the file.
std::function<void(const QString&)>& titikUjiSesudahPeriksa();

}  // namespace wp
