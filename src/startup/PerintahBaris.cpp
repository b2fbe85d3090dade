// Command-line options.
#include "startup/PerintahBaris.h"

#include "platform/db/Koneksi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/FrmLokasiServer.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/SandiServer.h"
#include "startup/Skema.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <stdexcept>

namespace wp {

namespace {

// The section of the three database password slots; simpanSatuSetting also compares with it to
// decide that a value must be stored as a secret.
const QString kBagianPassword = QStringLiteral("Password");
// A new database and a password change write the same password into all three slots. The order in
// which they are tried comes from urutanKunciPassword, not from this list.
const QStringList kKunciPassword = {QStringLiteral("Password"), QStringLiteral("Password2"),
                                    QStringLiteral("Password3")};

// Takes the input to its end and drops one line end only: "abc\r\n" gives "abc", while "abc\n\n"
// keeps one newline. Spaces stay, as they may belong to the password. The \r\n case is tested
// first, or its \r would remain in the password.
QString bacaPassword(QTextStream& masukan)
{
    QString teks = masukan.readAll();
    if (teks.endsWith(QLatin1String("\r\n")))
        teks.chop(2);
    else if (teks.endsWith(QLatin1Char('\n')))
        teks.chop(1);
    return teks;
}

// Throws when the store fails, possibly with some slots already written; databaseBaru therefore
// keeps the old values and puts them back.
void simpanPasswordDatabase(const QString& password)
{
    for (const QString& k : kKunciPassword)
        settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, k, password);
    settings::flush();
}

QString passwordTersimpan(const QString& kunci)
{
    return settings::GetSettingRahasia(NamaAplikasiRegistry, kBagianPassword, kunci);
}

// A trial open that counts every DbError as a no, whatever its cause; other exceptions pass to the
// caller.
bool bisaDibuka(const QString& path, const QString& password)
{
    try {
        // Closed at once, so the trial does not hold the file when gantiPassword goes on to re-key
        // it.
        db::bukaSqlite(path, password)->close();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void titik(int langkah)
{
    if (auto& t = titikUjiPerintahBaris())
        t(langkah);
}

// Every table and column of the schema is there: a full disk leaves the create statements failing
// one by one, silently.
void periksaSkemaLengkap(db::Koneksi& k)
{
    // Names are compared without regard to case, and tables or columns beyond the definition are
    // ignored. The first one missing throws, which makes databaseBaru delete the file.
    const QStringList tabel = k.daftarTabel();
    for (const DefinisiTabel& t : DaftarTabel()) {
        if (!tabel.contains(t.nama, Qt::CaseInsensitive))
            throw db::DbError(db::JenisGalat::Lain, 0,
                              QStringLiteral("tabel %1 tidak terbentuk").arg(t.nama));
        const QStringList kolom = k.daftarKolom(t.nama);
        for (const DefinisiKolom& c : t.kolom)
            if (!kolom.contains(c.nama, Qt::CaseInsensitive))
                throw db::DbError(db::JenisGalat::Lain, 0,
                                  QStringLiteral("kolom %1.%2 tidak terbentuk").arg(t.nama, c.nama));
    }
}

// After a failed create: whether the disk is what failed. The engine says "database or disk is full"
// at the statement that met it, and the create statements' failures are silent (the schema check
// names only the first table or column missing), so the folder's free space decides as well.
QString alasanDiskPenuh(const QString& path, const QString& galatMesin)
{
    // The folder is measured, not the file, because the failed database may already have been
    // deleted.
    const QString folder = QFileInfo(path).absolutePath();
    QStorageInfo disk(folder);
    disk.refresh();
    // 32 MiB, or 33554432 bytes. With 20 MiB left the answer is a full disk whatever the engine
    // said, and the message shows 20971520 / 1024 = 20480 KB.
    constexpr qint64 kRuangCukup = 32LL << 20;
    // -1 means the space is unknown; then only the engine's own text can decide, and the message
    // leaves the figure out.
    const qint64 sisa = disk.isValid() ? disk.bytesAvailable() : -1;
    if (!galatMesin.contains(QLatin1String("disk is full"), Qt::CaseInsensitive) &&
        (sisa < 0 || sisa >= kRuangCukup))
        return {};
    QString t = QStringLiteral("disk penuh");
    if (sisa >= 0)
        t += QStringLiteral(" (sisa ruang di %1: %2 KB)").arg(folder).arg(sisa / 1024);
    return t + QStringLiteral("; kosongkan ruang disk lalu coba lagi");
}

// The connection must be closed before this, since Windows does not delete an open file. The side
// files go too, because SQLite would look at a -wal or -journal left beside a later database of
// the same name. Removing one that does not exist just returns false.
void hapusDatabaseGagal(const QString& path)
{
    for (const char* akhiran : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(akhiran));
}

// Works in an order that keeps the undoing small: refusals first, then the file, then the
// passwords, and database.ini last. A failure after the file exists deletes it again, and one
// after the passwords were touched puts those back as well. Returns 2 for a badly written command,
// 1 for a failure and 0 when done.
int databaseBaru(const QStringList& args, QTextStream& masukan, QTextStream& keluaran, QTextStream& galat)
{
    // The dispatcher has already found the option, so i is not -1; the size test comes first so
    // that args[i + 1] is read only when it exists.
    const int i = args.indexOf(QStringLiteral("--new-database"));
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
        galat << "Gagal: sebutkan lokasi file database baru sesudah --new-database\n";
        return 2;
    }
    // Made absolute because database.ini keeps the path and the program may later start in another
    // folder.
    const QString path = QFileInfo(args[i + 1]).absoluteFilePath();
    // This refusal is also what allows hapusDatabaseGagal further down: whatever it deletes at
    // path was not there when the command began.
    if (QFileInfo::exists(path)) {
        galat << "Gagal: file sudah ada dan tidak ditimpa: " << path << "\n";
        return 1;
    }
    // A shop already set up keeps its database.ini and its stored passwords unless asked otherwise.
    PathDatabase.clear();
    // PathDatabase is emptied first, so what it holds afterwards comes from database.ini and not
    // from earlier in the process. An ini that names a file no longer there does not block the
    // command.
    BacaDatabaseIni();
    if (!PathDatabase.isEmpty() && QFileInfo::exists(PathDatabase) &&
        !args.contains(QStringLiteral("--replace-config"))) {
        galat << "Gagal: database.ini sudah menunjuk database " << PathDatabase
                 << "; password dan database.ini toko itu tidak ditimpa. Tambahkan --replace-config untuk "
                    "menggantinya\n";
        return 1;
    }
    // The path kembalikan puts back into the global when a later step fails.
    const QString iniLama = PathDatabase;
    const QString password = args.contains(QStringLiteral("--password-stdin")) ? bacaPassword(masukan) : QString();
    QString sebab;
    // Asked before anything is created or stored, so an ini that cannot be written ends the
    // command with nothing to undo.
    if (!DatabaseIniBisaDitulis(&sebab)) {
        galat << "Gagal: database.ini tidak bisa ditulis: " << sebab << "\n";
        return 1;
    }

    // Lives outside the try blocks because the outer handler needs the engine's text after the
    // connection is gone.
    QString galatMesin;
    try {
        db::KoneksiPtr k = db::buatSqlite(path, password);
        try {
            buatTabelPada(*k);
            tambahKolomPada(*k);
            periksaSkemaLengkap(*k);
            k->close();
        } catch (...) {
            // The order matters: lastError has to be read while the connection exists, the
            // connection released before the files can be deleted, and the exception passed on for
            // the message.
            galatMesin = k->lastError();
            k.reset();
            hapusDatabaseGagal(path);
            throw;
        }
    } catch (const std::exception& e) {
        // e.what() is searched as well, because a failure inside buatSqlite never reaches the
        // inner handler and leaves galatMesin empty.
        const QString penuh = alasanDiskPenuh(path, galatMesin + QLatin1Char(' ') + QString::fromUtf8(e.what()));
        galat << "Gagal membuat database: " << (penuh.isEmpty() ? QString::fromUtf8(e.what()) : penuh) << "\n";
        return 1;
    }

    // The passwords of the shop replaced come back when the new one cannot be set up in full.
    QStringList passwordLama;
    // Read before the first slot is overwritten; the positions match kKunciPassword, which
    // kembalikan relies on.
    for (const QString& k : kKunciPassword)
        passwordLama << passwordTersimpan(k);
    // Undoes the file, the slots and the global path. A store that fails again here is passed
    // over, so the caller still reports the failure that started the undoing.
    auto kembalikan = [&] {
        hapusDatabaseGagal(path);
        try {
            for (int n = 0; n < kKunciPassword.size(); ++n)
                settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, kKunciPassword[n],
                                             passwordLama[n]);
            settings::flush();
        } catch (const std::exception&) {
        }
        PathDatabase = iniLama;
    };
    try {
        simpanPasswordDatabase(password);
    } catch (const std::exception& e) {
        kembalikan();
        galat << "Gagal menyimpan password: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    // TulisDatabaseIni takes no path, so the global has to hold the new one before the call.
    PathDatabase = path;
    if (!TulisDatabaseIni(&sebab)) {
        kembalikan();
        galat << "Gagal menulis database.ini: " << sebab << "\n";
        return 1;
    }
    keluaran << "Database baru sudah dibuat: " << path << "\n";
    return 0;
}

// Either stores the password alone, when there is no file or the password already opens it, or
// re-keys the file as well. Re-keying passes through a spare slot, so that a stop at any step
// leaves a stored key that fits the file.
int gantiPassword(const QStringList& args, QTextStream& masukan, QTextStream& keluaran, QTextStream& galat)
{
    const QString baru = args.contains(QStringLiteral("--password-stdin")) ? bacaPassword(masukan) : QString();
    PathDatabase.clear();
    BacaDatabaseIni();
    const bool adaFile = !PathDatabase.isEmpty() && QFileInfo::exists(PathDatabase);
    // The given password opens the file already (a new workstation, a store set up afresh): store it.
    if (!adaFile || bisaDibuka(PathDatabase, baru)) {
        // This road also completes a change that was cut short after the re-key: the file then
        // opens with the new password, and a second run fills the remaining slots.
        try {
            simpanPasswordDatabase(baru);
        } catch (const std::exception& e) {
            galat << "Gagal menyimpan password: " << QString::fromUtf8(e.what()) << "\n";
            return 1;
        }
        keluaran << "Password database sudah disimpan\n";
        return 0;
    }

    // The key that opens the file now, tried in the order the program itself tries them.
    const QStringList urutan = urutanKunciPassword(PathDatabase);
    QString slotLama, lama;
    // Takes the first slot whose password opens the file; other slots may hold the same password.
    for (const QString& kunci : urutan) {
        const QString p = passwordTersimpan(kunci);
        if (bisaDibuka(PathDatabase, p)) {
            slotLama = kunci;
            lama = p;
            break;
        }
    }
    // The slot name is tested and not lama, because an empty password can be the one that opens
    // the file.
    if (slotLama.isEmpty()) {
        galat << "Gagal: database " << PathDatabase
                 << " tidak bisa dibuka dengan password yang tersimpan\n";
        return 1;
    }

    // Every moment leaves a stored key that opens the file: the new key goes first into a slot of the
    // three attempts that the old key does not hold, then the file is re-keyed, then every slot takes
    // the new key.
    QString slotBaru;
    // There is no break, so the last slot other than slotLama wins. If the order is Password,
    // Password2, Password3 and the first one opens the file, Password3 is used; if the third one
    // does, Password2.
    for (const QString& kunci : urutan)
        if (kunci.compare(slotLama, Qt::CaseInsensitive) != 0)
            slotBaru = kunci;
    // Kept so the slot can be put back when the re-key fails.
    const QString isiSlotBaru = passwordTersimpan(slotBaru);
    try {
        settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, slotBaru, baru);
        settings::flush();
        // Read back before the file is touched: once the file is re-keyed, this slot may hold the
        // only password that opens it.
        if (passwordTersimpan(slotBaru) != baru)
            throw std::runtime_error("password baru tidak terbaca kembali");
    } catch (const std::exception& e) {
        galat << "Gagal menyimpan password: " << QString::fromUtf8(e.what())
                 << ". Password database tidak diganti\n";
        return 1;
    }
    titik(1);
    try {
        // From here on the old password in slotLama no longer opens the file; the copy in slotBaru
        // does.
        db::gantiKunciSqlite(PathDatabase, lama, baru);
    } catch (const std::exception& e) {
        // The re-key failed, so the spare slot gets its former content back. If even that fails,
        // slotLama has not been changed and still holds the old password.
        try {
            settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, slotBaru, isiSlotBaru);
            settings::flush();
        } catch (const std::exception&) {
        }
        galat << "Gagal mengganti password database: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    titik(2);
    try {
        // Each slot is flushed by itself, so a stop between two rounds loses no slot already
        // written. slotBaru is written once more with the value it already has.
        for (const QString& k : kKunciPassword) {
            settings::SaveSettingRahasia(NamaAplikasiRegistry, kBagianPassword, k, baru);
            settings::flush();
            titik(3);
        }
    } catch (const std::exception& e) {
        // The file has its new key and slot slotBaru holds it: the program still opens the file.
        galat << "Password database sudah diganti, tetapi tidak semua tempat penyimpanan password bisa "
                    "ditulis: "
                 << QString::fromUtf8(e.what()) << ". Jalankan perintah ini sekali lagi\n";
        return 1;
    }
    keluaran << "Password database sudah disimpan\n";
    return 0;
}

// Checks the whole name before it reads or stores anything. A malformed argument gives 2, a
// refused name or a failed store 1.
int simpanSatuSetting(const QStringList& args, QTextStream& masukan, QTextStream& keluaran, QTextStream& galat)
{
    const int i = args.indexOf(QStringLiteral("--set-setting"));
    // Stays empty when nothing follows or another option does; the name test below then prints how
    // to write it.
    const QString isi = i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")) ? args[i + 1] : QString();
    // With --value-stdin the value comes from standard input (a password then never reaches the
    // process list or the shell's history), and the argument names only the setting.
    const bool dariStdin = args.contains(QStringLiteral("--value-stdin"));
    // The first "=" divides name from value, so the value may hold more of them. In
    // Wirapasar_K7/SERVER/JenisDatabase=mysql it stands at index 33, and mid(34) gives "mysql".
    const int sama = dariStdin ? int(isi.size()) : int(isi.indexOf(QLatin1Char('=')));
    // Only the part before the "=" is split, so slashes in the value do no harm.
    const QStringList nama = isi.left(sama).split(QLatin1Char('/'));
    // An "=" beside --value-stdin is refused, since the value would then have been given on the
    // command line after all.
    if ((dariStdin && isi.contains(QLatin1Char('='))) || sama < 0 || nama.size() != 3 ||
        nama[0].trimmed().isEmpty() || nama[1].trimmed().isEmpty() || nama[2].trimmed().isEmpty()) {
        if (dariStdin)
            galat << "Gagal: tulis --set-setting APLIKASI/BAGIAN/KUNCI --value-stdin, nilainya dari standard "
                     "input\n";
        else
            galat << "Gagal: tulis --set-setting APLIKASI/BAGIAN/KUNCI=NILAI\n";
        return 2;
    }
    // The application is named without regard to case, as the store names it.
    QString app = nama[0].trimmed();
    if (app.compare(NamaAplikasiRegistry, Qt::CaseInsensitive) == 0)
        app = NamaAplikasiRegistry;
    const QString bagian = nama[1].trimmed(), kunci = nama[2].trimmed();
    // The server's database has one fixed name, NamaDatabase itself: a setting of that name would be
    // stored and never read, and the shop would think it had moved the data.
    if (app == NamaAplikasiRegistry && kunci.compare(QLatin1String("NamaDatabase"), Qt::CaseInsensitive) == 0) {
        galat << "Gagal: database di server selalu bernama NamaDatabase (itulah namanya, bukan contoh); "
                 "nama itu tidak bisa diubah lewat setting, dan tidak ada yang disimpan\n";
        return 1;
    }
    // Read only after the name has passed, so a refused command does not wait for input. The three
    // names are trimmed, the value is not.
    const QString nilai = dariStdin ? bacaPassword(masukan) : isi.mid(sama + 1);
    // Passwords are never stored in the clear, whichever road writes them.
    const bool rahasia = app.compare(NamaAplikasiRegistry, Qt::CaseInsensitive) == 0 &&
                         (bagian.compare(kBagianPassword, Qt::CaseInsensitive) == 0 ||
                          kunci.compare(QLatin1String("MySQLPASSWORD"), Qt::CaseInsensitive) == 0);
    // Narrower than rahasia, which takes MySQLPASSWORD in any section of this program. A server
    // password meets both conditions, so the store below has to test this one first.
    const bool sandiServer = app == NamaAplikasiRegistry && bagian.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0 &&
                             kunci.compare(QLatin1String("MySQLPASSWORD"), Qt::CaseInsensitive) == 0;
    try {
        // The password is tied to the address stored at this moment, so the settings for server,
        // port and user have to be in place before it.
        if (sandiServer)
            SimpanSandiServer(AlamatServerTersimpan(), nilai); // for the server, port and user stored now
        else if (rahasia)
            settings::SaveSettingRahasia(app, bagian, kunci, nilai);
        else
            settings::SaveSetting(app, bagian, kunci, nilai);
        settings::flush();
    } catch (const std::exception& e) {
        galat << "Gagal menyimpan setting: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    // Names the setting but not its value, so a password does not show up in the output.
    keluaran << "Setting " << app << "/" << bagian << "/" << kunci << " sudah disimpan\n";
    return 0;
}

const QString kNamaProgram = QStringLiteral("wirapasar");

// Qt's application object takes these (with "--" as well as "-"); what a platform plugin does not
// use it leaves alone, so they are let through whether or not this platform knows them.
const QStringList kOpsiQtBernilai = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                     QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                     QStringLiteral("style"),           QStringLiteral("stylesheet"),
                                     QStringLiteral("display"),         QStringLiteral("geometry"),
                                     QStringLiteral("title"),           QStringLiteral("name"),
                                     QStringLiteral("visual")};
// These stand alone, so periksaArgumen does not skip the argument after them.
const QStringList kOpsiQtTunggal = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("nograb"), QStringLiteral("dograb"),
                                    QStringLiteral("testability")};
// The forms "-style=Fusion", "-stylesheet=file", "-qmljsdebugger=port:1234".
const QStringList kOpsiQtSamaDengan = {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                       QStringLiteral("qmljsdebugger=")};

// JalankanPerintahBaris and the option functions spell these names out again as literals; a
// renamed option has to change there and in teksBantuan too.
const QString kOpsiBaru = QStringLiteral("--new-database");
const QString kOpsiPassword = QStringLiteral("--set-database-password");
const QString kOpsiSetting = QStringLiteral("--set-setting");
const QString kOpsiStdin = QStringLiteral("--password-stdin");
const QString kOpsiGantiIni = QStringLiteral("--replace-config");
const QString kOpsiNilaiStdin = QStringLiteral("--value-stdin");

ArgumenProgram salah(const QString& pesan)
{
    return {ArgumenProgram::Jenis::Salah, kNamaProgram + QStringLiteral(": ") + pesan +
                                              QStringLiteral(" (lihat ") + kNamaProgram +
                                              QStringLiteral(" --help)")};
}

}  // namespace

// Only sorts the command line; nothing is run or stored here. An unknown argument ends the scan at
// once, even after --help. Past the scan, help comes before everything else, then misplaced
// modifiers and set-up options, and a line with none of these gives the default, Mulai.
ArgumenProgram periksaArgumen(const QStringList& args)
{
    bool perintah = false, bantuan = false;
    bool setting = false;
    QString tambahan, tambahanSetting; // a set-up modifier, which needs its set-up option beside it
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("-?")) {
            bantuan = true;
        } else if (a == kOpsiBaru || a == kOpsiSetting) {
            // The value after the option is stepped over below, or a path such as toko.db would be
            // refused as an unknown argument.
            perintah = true;
            setting = setting || a == kOpsiSetting;
            // The value is checked by the option itself, which names what is missing.
            if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
                ++i;
        } else if (a == kOpsiPassword) {
            perintah = true;
        } else if (a == kOpsiStdin || a == kOpsiGantiIni) {
            tambahan = a;
        } else if (a == kOpsiNilaiStdin) {
            tambahanSetting = a;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            // One or two dashes are cut off, so "-style" and "--style" are the same.
            // "-style=Fusion" becomes "style=Fusion", which passes by its beginning "style=".
            const QString qt = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
            if (kOpsiQtBernilai.contains(qt)) {
                // The value is not looked at, even when it starts with a dash. If the option is
                // the last argument, the loop simply ends.
                ++i; // Qt takes the next argument as its value
            } else if (!kOpsiQtTunggal.contains(qt) &&
                       std::none_of(kOpsiQtSamaDengan.cbegin(), kOpsiQtSamaDengan.cend(),
                                    [&qt](const QString& o) { return qt.startsWith(o); })) {
                return salah(QStringLiteral("opsi tidak dikenal: ") + a);
            }
        } else {
            // A bare word comes here, and so does a single "-", because the branch above wants
            // more than one character.
            return salah(QStringLiteral("argumen tidak dikenal: ") + a);
        }
    }
    if (bantuan)
        return {ArgumenProgram::Jenis::Bantuan, QString()};
    // Tested before perintah, because another set-up option does not make it valid: --new-database
    // with --value-stdin is refused.
    if (!tambahanSetting.isEmpty() && !setting)
        return salah(tambahanSetting + QStringLiteral(" hanya dipakai bersama ") + kOpsiSetting);
    if (perintah)
        return {ArgumenProgram::Jenis::Perintah, QString()};
    // Reached only when no set-up option was given, so the modifier has nothing to modify.
    if (!tambahan.isEmpty())
        return salah(tambahan + QStringLiteral(" hanya dipakai bersama ") + kOpsiBaru +
                     QStringLiteral(" atau ") + kOpsiPassword);
    return {};
}

// The option names and exit codes described here are fixed text and have to be kept in step with
// periksaArgumen and the option functions.
QString teksBantuan()
{
    return QStringLiteral(
        "Pakai: wirapasar [OPSI]\n"
        "Tanpa opsi, program toko dibuka seperti biasa.\n"
        "\n"
        "Menyiapkan toko (tanpa tampilan layar):\n"
        "  --new-database PATH [--password-stdin] [--replace-config]\n"
        "        membuat database baru yang kosong di PATH dan menulis database.ini\n"
        "  --set-database-password [--password-stdin]\n"
        "        menyimpan password database, atau mengganti kunci file database\n"
        "  --set-setting APLIKASI/BAGIAN/KUNCI=NILAI\n"
        "        menyimpan satu setting, misalnya Wirapasar_K7/SERVER/JenisDatabase=mysql\n"
        "  --set-setting APLIKASI/BAGIAN/KUNCI --value-stdin\n"
        "        sama, tetapi NILAI dibaca dari standard input (tanpa akhir baris terakhir), misalnya\n"
        "        password server: Wirapasar_K7/SERVER/MySQLPASSWORD\n"
        "  --password-stdin\n"
        "        password dibaca dari standard input (tanpa akhir baris terakhir); tanpa opsi ini\n"
        "        passwordnya kosong\n"
        "  --replace-config\n"
        "        --new-database boleh mengganti database.ini yang sudah menunjuk database lain\n"
        "  -h, --help\n"
        "        menampilkan daftar opsi ini\n"
        "\n"
        "Opsi Qt seperti -platform, -style, -stylesheet, -display dan -reverse tetap diterima.\n"
        "Opsi yang tidak dikenal ditolak dengan status keluar 2.\n"
        "Pesan gagal dan penolakan ditulis ke standard error, pesan berhasil ke standard output;\n"
        "status keluar 0 berarti berhasil, 1 gagal, 2 perintahnya salah tulis.\n");
}

std::function<void(int)>& titikUjiPerintahBaris()
{
    // Empty unless a test assigns it; titik checks for that before each call.
    static std::function<void(int)> t;
    return t;
}

std::optional<int> JalankanPerintahBaris(const QStringList& args, QTextStream& masukan, QTextStream& keluaran,
                                         QTextStream& galat)
{
    // One option runs per start: when several are given, the first found in this order wins and
    // the others are not carried out.
    if (args.contains(QStringLiteral("--new-database")))
        return databaseBaru(args, masukan, keluaran, galat);
    if (args.contains(QStringLiteral("--set-database-password")))
        return gantiPassword(args, masukan, keluaran, galat);
    if (args.contains(QStringLiteral("--set-setting")))
        return simpanSatuSetting(args, masukan, keluaran, galat);
    return std::nullopt;
}

// Each lambda makes its window only when it is called, so registering builds no widget yet.
void DaftarJendelaStartup()
{
    ui::daftarJendela(QStringLiteral("FrmLokasiDatabase"), [] { return new FrmLokasiDatabase(); });
    ui::daftarJendela(QStringLiteral("FrmLokasiServer"), [] { return new FrmLokasiServer(); });
}

}  // namespace wp
