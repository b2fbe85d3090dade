// The process-wide state every window shares; read and written on the user-interface thread only.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

extern QString NamaUserAktif;
extern QString StrSQL;
extern db::KoneksiPtr KoneksiDatabase;   // never null: a closed connection until BukaKoneksi succeeds
extern QString PathDatabase;
extern QString StringKoneksi;            // the last connection description built; never holds a password
extern QString UserDatabase;
extern QString JenisDatabase;            // "access" or "mysql"
extern qint16 NomorTema;
extern qint16 KonfirmasiKeluar;
extern QString JudulDefault;
extern QString MerekEdisi;
extern QString NamaAplikasiRegistry;

// MySQL road
extern db::KoneksiPtr KoneksiServerMySQL;
extern QString ServerMySQL;
extern QString PortMySQL;
extern QString UserMySQL;
extern QString PasswordMySQL;
extern QString NamaDatabaseMySQL;
// Local socket of the server; when set it is used instead of host and port (tests, local servers).
extern QString SocketMySQL;

// Spreadsheet import
extern QString PathFileExcel;

// True when JenisDatabase names the server road ("mysql" in any case).
bool JalurMySQL();

}  // namespace wp
