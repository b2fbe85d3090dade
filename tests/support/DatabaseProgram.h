// Makes a test database the program's own: the shared connection and the globals by which every
// window's BukaKoneksi reopens it, on either road.
#pragma once

#include "support/DatabaseUji.h"

#include <memory>

// A test database of the kind with the whole schema.
std::unique_ptr<DatabaseUji> databaseDenganSkema(const QString& jenis);

// KoneksiDatabase, JenisDatabase and the path (desktop) or server globals (MySQL road) for the database.
void pakaiSebagaiDatabaseProgram(const DatabaseUji& d);
