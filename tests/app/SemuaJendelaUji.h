// What the tests over every registered window start from: a private world, the process recorder,
// a fresh desktop database with the whole schema as the program's own, no operator, and every
// folder's windows registered.
#pragma once

#include "app/DaftarSemuaJendela.h"

#include "startup/Global.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/ProsesUji.h"

#include <memory>

class SemuaJendelaUji {
public:
    // Run in initTestCase: the database and the registry.
    void siapkan()
    {
        db_ = databaseDenganSkema(QStringLiteral("sqlite"));
        pakaiSebagaiDatabaseProgram(*db_);
        wp::NamaUserAktif.clear();
        wp::DaftarSemuaJendela();
    }

private:
    LingkunganUji env_;
    PasangProsesUji proses_;
    std::unique_ptr<DatabaseUji> db_;
};
