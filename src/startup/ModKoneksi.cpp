// Start-up roads and the shared connection.
#include "startup/ModKoneksi.h"

#include "platform/db/sqlite/KoneksiSqlite.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/FileAman.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"
#include "startup/PeriksaDatabase.h"
#include "startup/Skema.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif
#include <QStringDecoder>
#include <QStringEncoder>

namespace wp {

namespace {

const QString kPrefiksAccess =
    QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=");
const QString kEkorA = QStringLiteral(
    ";Driver={Microsoft Access Driver (*.mdb, *.accdb)};DriverId=25;FIL=MS Access;FILEDSN=;MaxBufferSize=2048;"
    "MaxScanRows=8;PageTimeout=5;SafeTransactions=0;Threads=3;UID=admin;UserCommitSync=Yes;");
const QString kEkorB = QStringLiteral(
    ";Driver={Microsoft Access Driver (*.mdb)};DriverId=25;FIL=MS Access;FILEDSN=;MaxBufferSize=2048;"
    "MaxScanRows=8;PageTimeout=5;SafeTransactions=0;Threads=3;UID=admin;UserCommitSync=Yes;");
const QString kPrefiksMySQL = QStringLiteral(
    "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=Driver=MySQL ODBC 5.1 Driver;SERVER=");

// Every step of a start-up road that may fail is tried on its own.
template <class F>
void coba(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Several writers on a shared file can corrupt it; the server road is the safe way for them.
void peringatkanJikaDiJaringan(db::Koneksi& k)
{
    static bool sudah = false;
    auto* file = dynamic_cast<db::KoneksiSqlite*>(&k);
    if (sudah || !file || !file->diJaringan())
        return;
    sudah = true;
    ui::peringatan(QStringLiteral("File database berada di folder jaringan. Jika beberapa komputer memakai data "
                                  "yang sama, gunakan server database MySQL agar data tetap aman."),
                   QStringLiteral("Database di Jaringan"));
}

}  // namespace

QStringList urutanKunciPassword(const QString& path)
{
    const bool mdb = path.trimmed().right(3).compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0;
    return {mdb ? QStringLiteral("Password") : QStringLiteral("Password2"), QStringLiteral("Password"),
            QStringLiteral("Password3")};
}

void AturKonstantaGlobal()
{
    NomorTema = 1;
    coba([] { ui::muatJendela(QStringLiteral("AaaaTheme")); });
    NamaAplikasiRegistry = QStringLiteral("Wirapasar_K7");
    JudulDefault = QStringLiteral("SOFTWARE WIRAPASAR");
    JenisDatabase = QStringLiteral("access");
    // A shop with several workstations chooses the server road in the settings store.
    coba([] {
        const QString jenis = settings::GetSetting(NamaAplikasiRegistry, QStringLiteral("SERVER"),
                                                   QStringLiteral("JenisDatabase"))
                                  .trimmed();
        if (!jenis.isEmpty())
            JenisDatabase = jenis;
    });
    MerekEdisi = QStringLiteral("PASAR");
}

void MulaiProgram()
{
    coba([] { AturKonstantaGlobal(); });
    coba([] {
        if (JalurMySQL())
            MulaiMySQL();
        else
            MulaiAccess();
    });
}

QString FileTandaMembuka()
{
    return sys::fileProgram(QStringLiteral("database.membuka"));
}

namespace {

const QByteArray kBentukTanda("wirapasar-membuka/2");
constexpr qint64 kTandaMaks = 16 << 10;

// How many starts died with the file now named, unchanged: read from the mark at this start.
int jumlahMati = 0;

struct BukaTerperiksa {
    QString path, kunci;
    db::KeadaanDb keadaan;
};
std::optional<BukaTerperiksa> berikutnya;

QByteArray teksKeadaan(const db::KeadaanDb& k)
{
    QByteArray b;
    for (const db::SidikBerkas* s : {&k.utama, &k.wal, &k.jurnal})
        b += QByteArray::number(s->ada ? 1 : 0) + ' ' + QByteArray::number(s->dev) + ' ' +
             QByteArray::number(s->ino) + ' ' + QByteArray::number(s->ukuran) + ' ' +
             QByteArray::number(s->mtimeNs) + ' ';
    return b.trimmed();
}

struct Tanda {
    bool dikenal = false;  // false: a mark of an earlier version, or one cut short
    QString path;
    int mati = 0;
    QByteArray keadaan;
};

std::optional<Tanda> bacaTanda()
{
    QFile f(FileTandaMembuka());
    if (!f.exists())
        return std::nullopt;
    Tanda t;
    if (!f.open(QIODevice::ReadOnly))
        return t;
    const QList<QByteArray> baris = f.read(kTandaMaks).split('\n');
    bool ok = false;
    if (baris.size() >= 4 && baris[0] == kBentukTanda) {
        t.path = QUrl::fromPercentEncoding(baris[1]);
        t.mati = baris[2].toInt(&ok);
        t.keadaan = baris[3];
    }
    t.dikenal = ok && t.mati >= 0 && t.mati < 1000 && !t.path.isEmpty();
    return t;
}

void hapusTandaMembuka()
{
    QFile::remove(FileTandaMembuka());
}

// A start that died with this file unchanged twice is not sent into it again by itself.
constexpr int kMatiMaks = 2;

// A start after one that died opening the database: that file is checked apart with its -wal before
// this process opens it, and it is not opened again by itself after the second death. False when the
// start must not open it; the shop is then told why once and the location window opens.
bool databaseSelamatSetelahGagal()
{
    jumlahMati = 0;
    const std::optional<Tanda> t = bacaTanda();
    if (!t || PathDatabase.isEmpty() || !QFileInfo(PathDatabase).isFile())
        return true;
    if (!t->dikenal)
        jumlahMati = 1;
    else if (t->path != PathDatabase)
        return true;
    else
        jumlahMati = t->keadaan == teksKeadaan(db::keadaanDb(PathDatabase)) ? t->mati + 1 : 1;
    const auto kelokasi = [] { coba([] { ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")); }); };
    if (jumlahMati >= kMatiMaks) {
        // The knowledge stays in the mark: a start after the location window is cancelled says the same.
        --jumlahMati;
        TandaiMembukaDatabase();
        ui::galat(QStringLiteral("Program sudah %1 kali berhenti saat membuka file database ").arg(jumlahMati + 1) +
                      PathDatabase +
                      QStringLiteral(", walaupun pemeriksaan tidak menemukan kerusakan. File itu tidak dibuka lagi "
                                     "sampai file database lain dipilih atau file itu berubah. Pilih file database "
                                     "lain, pilih file ini lagi bila Anda yakin file ini baik, atau pulihkan database "
                                     "dari file backup."),
                  QStringLiteral("Database Tidak Dibuka"));
        kelokasi();
        return false;
    }
    bool batal = false, rusak = false;
    const QString alasan = PeriksaUntukDibuka(PathDatabase, nullptr, &batal, &rusak);
    if (alasan.isEmpty())
        return true;
    // Looked at again at the next start, in the reading process: it cannot crash this one.
    jumlahMati = 0;
    TandaiMembukaDatabase();
    if (!batal) {
        if (rusak)
            ui::galat(QStringLiteral("Program berhenti saat membuka file database ") + PathDatabase +
                          QStringLiteral(" dan pemeriksaan menemukan file itu rusak. Pilih file database lain, atau "
                                         "pulihkan database dari file backup."),
                      QStringLiteral("Database Rusak"));
        else
            ui::galat(QStringLiteral("Program berhenti saat membuka file database ") + PathDatabase +
                          QStringLiteral(" dan file itu tidak bisa dipakai: ") + alasan +
                          QStringLiteral(". Pilih file database lain, atau pulihkan database dari file backup."),
                      QStringLiteral("Database Tidak Dibuka"));
    }
    kelokasi();
    return false;
}

}  // namespace

void TandaiMembukaDatabase()
{
    if (JalurMySQL() || PathDatabase.isEmpty())
        return;
    const QByteArray isi = kBentukTanda + '\n' + QUrl::toPercentEncoding(PathDatabase) + '\n' +
                           QByteArray::number(jumlahMati) + '\n' + teksKeadaan(db::keadaanDb(PathDatabase)) + '\n';
#ifndef _WIN32
    // Not synced: a mark a power cut loses costs one more start into the file, one cut short reads
    // as a death with a changed file, which is checked.
    const QByteArray nama = QFile::encodeName(FileTandaMembuka());
    const int fd = ::open(nama.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t n = ::write(fd, isi.constData(), size_t(isi.size()));
    (void)n;
    ::close(fd);
#else
    QFile f(FileTandaMembuka());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(isi);
#endif
}

void LepasTandaMembuka()
{
    hapusTandaMembuka();
}

void SelesaiMembukaDatabase()
{
    jumlahMati = 0;
    hapusTandaMembuka();
}

void BukaBerikutnyaTerperiksa(const QString& path, const QString& kunci, const db::KeadaanDb& keadaan)
{
    berikutnya = BukaTerperiksa{path, kunci, keadaan};
}

void MulaiAccess()
{
    BacaDatabaseIni();
    // A restore that a crash cut off is finished or undone before the file is looked at or opened.
    const bool pulihTertunda = db::rampungkanPulihSqlite(PathDatabase);
    if (!databaseSelamatSetelahGagal())
        return;
    TandaiMembukaDatabase();
    try {
        if (pulihTertunda) {
            try {
                BukaKoneksi();
                db::selesaiPulihSqlite(PathDatabase);
            } catch (const db::DbError&) {
                db::batalPulihSqlite(PathDatabase);
                BukaKoneksi();
            }
        } else {
            // A file checked apart that another workstation wrote before this one opened it is
            // checked again.
            for (int ke = 1;; ++ke) {
                try {
                    BukaKoneksi();
                    break;
                } catch (const db::DbError& e) {
                    bool batal = false;
                    if (e.jenis() != db::JenisGalat::Berubah || ke >= 3 ||
                        !PeriksaUntukDibuka(PathDatabase, nullptr, &batal).isEmpty() || batal)
                        throw;
                }
            }
        }
        // The open may have written the file (its journal mode): a death from here on is one with
        // the file as it is now.
        TandaiMembukaDatabase();
        ui::tampilkanJendela(QStringLiteral("frmLogin"));
        LepasTandaMembuka();
    } catch (const std::exception&) {
        LepasTandaMembuka();
        coba([] { ui::tampilkanJendela(QStringLiteral("FrmLokasiDatabase")); });
    }
}

void BukaKoneksi()
{
    if (JalurMySQL())
        BukaKoneksiMySQL();
    else
        BukaKoneksiAccess();
}

void BukaKoneksiAccess()
{
    const QStringList kunci = urutanKunciPassword(PathDatabase);
    const QString ekor[3] = {kEkorA, kEkorB, kEkorB};
    QString password[3];
    for (int i = 0; i < 3; ++i)
        password[i] = settings::GetSettingRahasia(NamaAplikasiRegistry, QStringLiteral("Password"), kunci[i]);

    // A file a check apart found sound opens only as it was checked, with the key that opened it there.
    if (berikutnya && berikutnya->path == PathDatabase) {
        const BukaTerperiksa b = *berikutnya;
        berikutnya.reset();
        StringKoneksi = kPrefiksAccess + QStringLiteral("DBQ=") + PathDatabase + ekor[0] + QLatin1Char('"');
        UserDatabase = QStringLiteral("admin");
        KoneksiDatabase = db::bukaSqliteTerperiksa(PathDatabase, b.kunci, b.keadaan);
        peringatkanJikaDiJaringan(*KoneksiDatabase);
        return;
    }
    berikutnya.reset();
    db::DbError terakhir(db::JenisGalat::KoneksiPutus, 0, QString());
    for (int i = 0; i < 3; ++i) {
        StringKoneksi = kPrefiksAccess + QStringLiteral("DBQ=") + PathDatabase + ekor[i] + QLatin1Char('"');
        UserDatabase = QStringLiteral("admin");
        // Two attempts with the same key give the same answer: skip the repeated open.
        bool sudahDicoba = false;
        for (int j = 0; j < i; ++j)
            sudahDicoba = sudahDicoba || password[j] == password[i];
        if (sudahDicoba)
            continue;
        try {
            KoneksiDatabase = db::bukaSqlite(PathDatabase, password[i]);
            peringatkanJikaDiJaringan(*KoneksiDatabase);
            return;
        } catch (const db::DbError& e) {
            terakhir = e;
        }
    }
    throw terakhir;
}

void BacaDatabaseIni()
{
    QFile f(sys::fileProgram(QStringLiteral("database.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray isi = f.readAll();
    if (isi.isEmpty())
        return;
    QStringDecoder dekoder(QStringDecoder::System);
    QString teks = dekoder.decode(isi);
    // A line end at the very end does not begin another line.
    if (teks.endsWith(QLatin1String("\r\n")))
        teks.chop(2);
    else if (teks.endsWith(QLatin1Char('\n')) || teks.endsWith(QLatin1Char('\r')))
        teks.chop(1);
    teks.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    teks.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList baris = teks.split(QLatin1Char('\n'));
    PathDatabase = baris.last().trimmed();
}

void SimpanDatabaseIni()
{
    // The location window reports nothing of a failed write.
    QString galat;
    TulisDatabaseIni(&galat);
}

bool TulisDatabaseIni(QString* galat)
{
    QStringEncoder enkoder(QStringEncoder::System);
    QByteArray data = enkoder.encode(PathDatabase);
    data += "\r\n";
    return sys::tulisFileAman(sys::fileProgram(QStringLiteral("database.ini")), data, galat);
}

bool DatabaseIniBisaDitulis(QString* galat)
{
    const QString path = sys::fileProgram(QStringLiteral("database.ini"));
    const bool ada = QFileInfo::exists(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *galat = path + QStringLiteral(" (") + f.errorString() + QLatin1Char(')');
        return false;
    }
    f.close();
    if (!ada)
        QFile::remove(path);
    return true;
}

void KoneksiGagal()
{
    ui::tampilkan({QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "),
                   QStringLiteral("Koneksi Gagal"), ui::Ikon::Peringatan, ui::Tombol::Ok, ui::Jawaban::Ok});
    sys::proses().restartSelf();
    sys::proses().endNow(0);
    std::_Exit(0);  // endNow never returns; this only tells the compiler so
}

// ---- MySQL road ---------------------------------------------------------------------------------

void MulaiMySQL()
{
    BacaServerMySQL();
    SiapkanDatabaseMySQL();
}

void BacaServerMySQL()
{
    const QString app = NamaAplikasiRegistry;
    const QString bagian = QStringLiteral("SERVER");
    coba([&] { ServerMySQL = settings::GetSetting(app, bagian, QStringLiteral("MySQLSERVER"), QStringLiteral("localhost")); });
    coba([&] { PortMySQL = settings::GetSetting(app, bagian, QStringLiteral("MySQLPORT"), QStringLiteral("3306")); });
    coba([&] { UserMySQL = settings::GetSetting(app, bagian, QStringLiteral("MySQLUSER"), QStringLiteral("root")); });
    coba([&] { PasswordMySQL = settings::GetSettingRahasia(app, bagian, QStringLiteral("MySQLPASSWORD")); });
    coba([&] { SocketMySQL = settings::GetSetting(app, bagian, QStringLiteral("MySQLSOCKET")); });
    NamaDatabaseMySQL = QStringLiteral("NamaDatabase");
}

namespace {
db::ParameterMariaDb parameterMySQL(const QString& database)
{
    bool ok = false;
    const uint port = PortMySQL.trimmed().toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        throw db::DbError(db::JenisGalat::KoneksiPutus, 0, QStringLiteral("Port server tidak sah: ") + PortMySQL);
    db::ParameterMariaDb p;
    p.host = ServerMySQL;
    p.port = port;
    p.user = UserMySQL;
    p.password = PasswordMySQL;
    p.database = database;
    p.socket = SocketMySQL;
    p.tlsCa = settings::GetSetting(NamaAplikasiRegistry, QStringLiteral("SERVER"), QStringLiteral("MySQLTLSCA"));
    return p;
}
}  // namespace

void SiapkanDatabaseMySQL()
{
    try {
        BukaKoneksiServerMySQL();
    } catch (const std::exception& e) {
        // The program itself kept the password from that server: the window alone would not say why.
        const auto* galat = dynamic_cast<const db::DbError*>(&e);
        if (galat && db::loginDitolakDemiSandi(*galat)) {
            const QString pesan = galat->pesan();
            coba([&] { ui::peringatan(pesan, QStringLiteral("Login Server Ditolak")); });
        }
        coba([] { ui::tutupJendela(QStringLiteral("FrmLokasiServer")); });
        coba([] { ui::tampilkanJendela(QStringLiteral("FrmLokasiServer")); });
        return;
    }
    coba([] { BuatDatabaseMySQL(); });
    coba([] { BukaKoneksi(); });
    coba([] { BuatTabelMySQL(); });
    coba([] { TambahKolom(); });
    coba([] { ui::tutupJendela(QStringLiteral("FrmLokasiServer")); });
    coba([] { ui::tampilkanJendela(QStringLiteral("frmLogin")); });
}

void BukaKoneksiServerMySQL()
{
    StringKoneksi = kPrefiksMySQL + ServerMySQL + QStringLiteral(";UID=") + UserMySQL + QStringLiteral(";PORT=") +
                    PortMySQL;
    KoneksiServerMySQL = db::koneksiTertutup();
    KoneksiServerMySQL = db::bukaMariaDb(parameterMySQL(QString()));
}

void BuatDatabaseMySQL()
{
    coba([] {
        KoneksiServerMySQL->execute(
            QStringLiteral("CREATE DATABASE IF NOT EXISTS NamaDatabase CHARACTER SET utf8mb4 COLLATE ") +
            db::kolasiTeks(*KoneksiServerMySQL));
    });
}

void BukaKoneksiMySQL()
{
    StringKoneksi = kPrefiksMySQL + ServerMySQL + QStringLiteral(";UID=") + UserMySQL + QStringLiteral(";DATABASE=") +
                    NamaDatabaseMySQL + QStringLiteral(";PORT=") + PortMySQL;
    // A failed open is reported to nobody; the connection in use stays.
    coba([] { KoneksiDatabase = db::bukaMariaDb(parameterMySQL(NamaDatabaseMySQL)); });
}

}  // namespace wp
