// wirapasar-pembaca: the program's reading process. It reads a file from outside (a workbook to
// import, a database file to check) apart from the shop's own process, under the limits its parent
// set, locked in before it touches the file; it writes only its result on standard output.
#include "platform/db/sqlite/PeriksaDb.h"
#include "platform/system/Terpisah.h"
#include "platform/workbook/Workbook.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

struct Tugas {
    const char* nama;
    int (*jalankan)(const QStringList& argumen);
};

// Each task reads its arguments, writes its result to standard output and returns 0; a refusal
// returns 1 with its Indonesian reason as the last line on standard error.
const Tugas kTugas[] = {
    {"siap", [](const QStringList&) { return 0; }},
    // workbook <path>: the cells of an .xlsx or .xls in the form the import window decodes.
    {"workbook",
     [](const QStringList& a) {
         if (a.size() != 1)
             return 2;
         return wp::workbook::tugasBacaWorkbook(a[0], stdout, stderr);
     }},
    // periksa-db PATH [cepat], the keys on standard input: the verdict on a database file.
    {"periksa-db", wp::db::tugasPeriksaDb},
};

}  // namespace

int main(int argc, char** argv)
{
    wp::sys::kunciProsesIni();
    if (argc < 2) {
        std::fputs("Tugas pembaca tidak disebut\n", stderr);
        return 2;
    }
    QStringList argumen;
    for (int i = 2; i < argc; ++i)
        argumen << QString::fromUtf8(argv[i]);
    for (const Tugas& t : kTugas) {
        if (std::strcmp(argv[1], t.nama) != 0)
            continue;
        try {
            return t.jalankan(argumen);
        } catch (const std::bad_alloc&) {
            std::fputs("Memori tidak cukup untuk membaca file\n", stderr);
            return 3;
        }
    }
    std::fprintf(stderr, "Tugas pembaca tidak dikenal: %s\n", argv[1]);
    return 2;
}
