// Two workstations at once: a test starts its own program twice as a worker on one database,
//   <test> --pekerja <sqlite|mariadb> <file path|database name> <count> <the worker's own argument>
// each worker connects, says "siap" and waits for "mulai", so that the two postings really overlap;
// the test then reads what each printed.
#pragma once

#include "platform/db/Koneksi.h"
#include "support/DatabaseUji.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// ---- the worker ------------------------------------------------------------------------------------

// The worker's connection: the SQLite file at `info`, or the MariaDB database `info` on the test server.
wp::db::KoneksiPtr bukaDatabasePekerja(const QString& jenis, const QString& info);
// Says "siap" and waits for the test's line; false when the input ends first.
bool tungguMulai();

// A worker's whole run from its arguments: connects, runs `siapkan` (what it reads before the start,
// like a dialog opened early), says "siap" and waits, then calls `langkah` for each of its turns and
// prints every line it returns (a null text prints nothing), pausing `jedaMs` between turns: the
// moment an operator takes for the next customer, without which one process can hold the file's
// write lock for all its turns while the other only waits. An exception ends it with 1 and the
// error on stderr; the result is the worker's exit code.
using LangkahPekerja = std::function<QString(wp::db::Koneksi& k, const QString& milik, int i)>;
using SiapkanPekerja = std::function<void(wp::db::Koneksi& k, const QString& milik)>;
int jalankanPekerjaan(const QStringList& arg, int jedaMs, const LangkahPekerja& langkah,
                      const SiapkanPekerja& siapkan = {});

// ---- the test --------------------------------------------------------------------------------------

class DuaPekerja {
public:
    // Starts both workers on the database with `jumlah` and argumen(w) (w = 0, 1), waits until both
    // are connected, then lets them go together. Fails the current test when a worker does not start.
    void mulai(const DatabaseUji& db, int jumlah, const std::function<QString(int)>& argumen);
    // Waits for both to end normally with 0 (else fails the current test with the worker's errors) and
    // gives each worker's output lines split at blanks, empty lines left out.
    std::array<QList<QList<QByteArray>>, 2> selesai(int batasMs);
    // Both steps at once; check QTest::currentTestFailed() afterwards.
    std::array<QList<QList<QByteArray>>, 2> jalankan(const DatabaseUji& db, int jumlah,
                                                     const std::function<QString(int)>& argumen, int batasMs);

private:
    std::array<std::unique_ptr<QProcess>, 2> proses_;
};

// The rows "sqlite" and "mariadb" of the column "jenis": a two-worker test shows as skipped, not
// absent, on a machine without a test server.
void tambahKolomJenisDuaProses();
// The row's empty test database with the program's tables; nullptr (the test skipped) when the row
// is MariaDB's and no test server is set.
std::unique_ptr<DatabaseUji> databaseDuaProses(const QString& jenis);

// The main of such a test: with --pekerja it runs `pekerja` on the arguments after it, else the tests.
#define WP_MAIN_DUA_PROSES(KelasUji, pekerja)                                                                \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        const QStringList arg = app.arguments();                                                             \
        const int i = arg.indexOf(QStringLiteral("--pekerja"));                                              \
        if (i >= 0)                                                                                          \
            return pekerja(arg.mid(i + 1));                                                                  \
        KelasUji uji;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&uji, argc, argv);                                                               \
    }
