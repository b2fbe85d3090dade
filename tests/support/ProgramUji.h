// The program's global state as the start-up leaves it on a test database: the shared connection, the
// desktop road (on MariaDB a window's reconnection to the desktop file fails and the test's connection
// stays), no operator, the default title and edition, the first theme, no exit question, and the
// shell's windows registered with the theme window loaded.
#pragma once

#include "platform/ui/Jendela.h"
#include "shell/DaftarJendelaShell.h"
#include "startup/Global.h"
#include "support/DatabaseUji.h"

inline void aturProgramUji(DatabaseUji& db)
{
    using namespace wp;
    KoneksiDatabase = db.koneksi();
    JenisDatabase = QStringLiteral("access");
    PathDatabase = db.sqlite() ? db.path() : QString();
    NamaUserAktif.clear();
    JudulDefault = QStringLiteral("SOFTWARE WIRAPASAR");
    MerekEdisi = QStringLiteral("PASAR");
    NomorTema = 1;
    KonfirmasiKeluar = 0;
    DaftarJendelaUtama();
    ui::muatJendela(QStringLiteral("AaaaTheme"));
}
