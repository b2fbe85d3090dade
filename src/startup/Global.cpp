// Definitions of the shared globals.
#include "startup/Global.h"

namespace wp {

// Holds the state the start-up roads fill in and the windows read; both connections start closed,
// and the desktop road stands until AturKonstantaGlobal reads a stored choice.
QString NamaUserAktif;
QString StrSQL;
db::KoneksiPtr KoneksiDatabase = db::koneksiTertutup();
QString PathDatabase;
QString StringKoneksi;
QString UserDatabase;
QString JenisDatabase = QStringLiteral("access");
qint16 NomorTema = 1;
qint16 KonfirmasiKeluar = 0;
QString JudulDefault = QStringLiteral("SOFTWARE WIRAPASAR");
QString MerekEdisi = QStringLiteral("PASAR");
QString NamaAplikasiRegistry = QStringLiteral("Wirapasar_K7");

db::KoneksiPtr KoneksiServerMySQL = db::koneksiTertutup();
QString ServerMySQL;
QString PortMySQL;
QString UserMySQL;
QString PasswordMySQL;
QString NamaDatabaseMySQL;
QString SocketMySQL;

QString PathFileExcel;

// Any other text, even empty or misspelt, takes the desktop road: "MySQL" gives true, "mysql5"
// false.
bool JalurMySQL() { return JenisDatabase.compare(QLatin1String("mysql"), Qt::CaseInsensitive) == 0; }

}  // namespace wp
