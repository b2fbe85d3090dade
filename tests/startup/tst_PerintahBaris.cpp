// The set-up options: a first database, the database password and single settings.
#include "platform/settings/PengaturanPengguna.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"
#include "startup/SandiServer.h"
#include "startup/Skema.h"
#include "support/LingkunganUji.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wp;

namespace {
// kode is an optional because JalankanPerintahBaris can come back with no exit code at all. The
// tests therefore compare with std::optional<int>(0), (1) or (2): an empty value equals none of
// them, so "nothing was run" is never mistaken for success.
struct Hasil {
    std::optional<int> kode;
    QString keluaran, galat; // what a success prints, what a failure prints
};

// Runs the set-up options inside the test process, with strings in place of the three standard
// streams. The program name goes in front of args, as in a real argument list. An exception thrown
// by the command is not caught here but reaches the caller, which gantiPasswordTerbunuh relies on.
Hasil jalankan(const QStringList& args, const QString& masukan = QString())
{
    // QTextStream needs a pointer to a string it may modify, so masukan is copied; in, out and err
    // must live as long as the streams built on them.
    QString in = masukan, out, err;
    QTextStream sin(&in), sout(&out), serr(&err);
    Hasil h;
    h.kode = JalankanPerintahBaris(QStringList{QStringLiteral("wirapasar")} + args, sin, sout, serr);
    sout.flush();
    serr.flush();
    h.keluaran = out;
    h.galat = err;
    return h;
}

// Runs the options in a child process whose files may not grow past batasByte (a full disk).
Hasil jalankanDiskPenuh(const QStringList& args, rlim_t batasByte)
{
    // After the fork the child fills its own copies of the strings, so its output can reach the
    // parent only through this pipe.
    int pipa[2];
    if (::pipe(pipa) != 0)
        return {};
    // The limit belongs to a process, and once the hard limit is lowered an ordinary process
    // cannot raise it again. Setting it in a child leaves the test program able to write its own
    // files.
    const pid_t anak = ::fork();
    if (anak == 0) {
        ::close(pipa[0]);
        // The default action of SIGXFSZ ends the process, and the command would then die before it
        // could report the failure or clean up.
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit batas{batasByte, batasByte};
        ::setrlimit(RLIMIT_FSIZE, &batas);
        const Hasil h = jalankan(args);
        // A zero byte separates the two texts so the parent can split them again. An empty
        // keluaran with galat "Gagal" is sent as a zero byte followed by "Gagal"; pisah is then 0
        // and mid(1) gives "Gagal".
        const QByteArray keluar = h.keluaran.toUtf8() + '\0' + h.galat.toUtf8();
        // _exit is used so the child does not run the exit handlers or flush the stdio buffers it
        // inherited from the test program. The codes 99 (the write failed) and 98 (the command
        // gave no code) lie outside the 0, 1 and 2 the tests expect.
        if (::write(pipa[1], keluar.constData(), size_t(keluar.size())) < 0)
            ::_exit(99);
        ::_exit(h.kode.value_or(98));
    }
    ::close(pipa[1]);
    // Reading goes on until end of file, which comes only when every write end is closed, hence
    // the close of the parent's own copy just before. Waiting for the child first could hang if it
    // were blocked on a full pipe.
    QByteArray keluar;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipa[0], buf, sizeof buf)) > 0;)
        keluar.append(buf, n);
    ::close(pipa[0]);
    int status = 0;
    ::waitpid(anak, &status, 0);
    Hasil h;
    // WEXITSTATUS means something only after a normal exit. A child ended by a signal gives -1,
    // which matches no expected code.
    h.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const qsizetype pisah = keluar.indexOf('\0');
    h.keluaran = QString::fromUtf8(keluar.left(pisah));
    // A child that died before writing sends no zero byte and pisah is -1. Without this check
    // mid(0) would return the whole buffer as the error text.
    h.galat = pisah < 0 ? QString() : QString::fromUtf8(keluar.mid(pisah + 1));
    return h;
}

// A kill at a step of the password change, as the seam sees it.
struct Terbunuh {
    // Uses the numbering of gantiPasswordTerbunuh_data: 1 to 3 as they come, the steps inside the
    // key change with 10 added.
    int langkah;
};

// Joins the raw bytes of the files directly in the folder, so one contains() can show that a
// password is not readable in any of them. Subfolders and hidden files are not visited.
QByteArray semuaIsiFolder(const QString& folder)
{
    QByteArray semua;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        f.open(QIODevice::ReadOnly);
        semua += f.readAll();
    }
    return semua;
}
}  // namespace

// Each test works in its own LingkunganUji, but PathDatabase, KoneksiDatabase and the two step
// hooks are shared by the whole process. A test that changes one of them has to leave it harmless
// for the next.
class TstPerintahBaris : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row, so the 15 rows of
    // gantiPasswordTerbunuh do not share files.
    void init()
    {
        env_ = std::make_unique<LingkunganUji>();
        // The path is global and would otherwise still name the database of the previous test.
        PathDatabase.clear();
    }
    void cleanup() { env_.reset(); }

    // Without options the code is absent, not 0: that is how the caller can tell "go on with the
    // normal start" from "a command was done, now leave".
    void tanpaOpsiProgramBerjalanBiasa() { QVERIFY(!jalankan({}).kode.has_value()); }

    void databaseBaruPolos()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(0));
        QVERIFY(h.keluaran.startsWith(QLatin1String("Database baru sudah dibuat")));
        // database.ini is exactly one line, the path in UTF-8 ended by CR LF. The whole file is
        // compared, so extra lines or a bare LF would fail.
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), (path + QStringLiteral("\r\n")).toUtf8());

        db::KoneksiPtr k = db::bukaSqlite(path, QString());
        // Compares the count with the program's own table list, so a new table in the schema needs
        // no change here.
        QCOMPARE(k->daftarTabel().size(), DaftarTabel().size());
        // The program's own first start reaches the database through database.ini.
        PathDatabase.clear();
        // BacaDatabaseIni has to come before BukaKoneksi: PathDatabase has just been emptied, and
        // the path can come only from the file.
        BacaDatabaseIni();
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
    }

    void databaseBaruDenganPassword()
    {
        const QString path = env_->file(QStringLiteral("rahasia.db"));
        // The line feed ends the input line and is not part of the password, while the blank
        // inside is kept: "s3cret toko\n" must give the key "s3cret toko".
        Hasil h = jalankan({QStringLiteral("--new-database"), path, QStringLiteral("--password-stdin")},
                           QStringLiteral("s3cret toko\n"));
        QCOMPARE(h.kode, std::optional<int>(0));
        // The failed opening shows the file really is encrypted; opening it with the right
        // password would not prove that alone.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::bukaSqlite(path, QString()));
        QVERIFY(db::bukaSqlite(path, QStringLiteral("s3cret toko"))->isOpen());
        // The password is kept under three names, and the program's start tries them in turn.
        // After a finished command all three must agree.
        for (const char* kunci : {"Password", "Password2", "Password3"})
            QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", kunci), QStringLiteral("s3cret toko"));
        // GetSettingRahasia returns the plain text, so only the bytes on disk can show that the
        // password is stored in a protected form.
        QVERIFY(!semuaIsiFolder(settings::folder()).contains("s3cret"));
        BacaDatabaseIni();
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
    }

    // A file already at the path is never replaced, whatever it holds: "isi lama" is not even a
    // database. The refusal also has to leave database.ini unwritten, or the next start would open
    // the wrong file.
    void databaseBaruMenolakMenimpa()
    {
        const QString path = env_->file(QStringLiteral("ada.db"));
        env_->tulisFile(QStringLiteral("ada.db"), "isi lama");
        Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(1));
        QCOMPARE(env_->bacaFile(QStringLiteral("ada.db")), QByteArray("isi lama"));
        QVERIFY(env_->bacaFile(QStringLiteral("program/database.ini")).isEmpty());
        // Code 2 stands for a command written wrongly, here without its path. Code 1 stands for a
        // well-formed command that was refused or failed.
        QCOMPARE(jalankan({QStringLiteral("--new-database")}).kode, std::optional<int>(2));
    }

    void gantiPasswordDatabase()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        QCOMPARE(jalankan({QStringLiteral("--new-database"), path}).kode, std::optional<int>(0));
        // The row is there to show that the password change keeps the contents, and does not just
        // leave some file that opens with the new key.
        db::bukaSqlite(path, QString())->execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"),
                                                 {QStringLiteral("SEMBAKO")});
        // No path is given, so the command has to work on the database that --new-database set up
        // before.
        Hasil h = jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")},
                           QStringLiteral("baru\n"));
        QCOMPARE(h.kode, std::optional<int>(0));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::bukaSqlite(path, QString()));
        // The column is asked for as "kategori" here and as "Kategori" in gantiPasswordTerbunuh;
        // both must find it, so the lookup may not depend on case.
        QCOMPARE(db::bukaSqlite(path, QStringLiteral("baru"))
                     ->query(QStringLiteral("SELECT Kategori FROM Kategori"))
                     .at(0)
                     .teks("kategori"),
                 QStringLiteral("SEMBAKO"));
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", "Password3"), QStringLiteral("baru"));

        // And back to a plain file.
        Hasil polos = jalankan({QStringLiteral("--set-database-password")});
        // Leaving out --password-stdin asks for a file without a password. The old key "baru" is
        // not given either, so the command has to take it from the settings.
        QVERIFY2(polos.kode == std::optional<int>(0), qPrintable(polos.galat));
        QVERIFY(db::bukaSqlite(path, QString())->isOpen());
    }

    // A new workstation: nothing stored yet, database.ini names an encrypted file, the right key given.
    void passwordYangMembukaFileDisimpan()
    {
        const QString path = env_->file(QStringLiteral("toko.db"));
        QCOMPARE(jalankan({QStringLiteral("--new-database"), path, QStringLiteral("--password-stdin")},
                          QStringLiteral("kunci toko\n"))
                     .kode,
                 std::optional<int>(0));
        // Emptying the settings file removes the password that --new-database stored, while
        // database.ini and the encrypted file stay. The folder has to be set again afterwards, so
        // that values held in memory do not hide the change.
        env_->tulisFile(QStringLiteral("config/Wirapasar_K7.ini"), QByteArray());
        settings::aturFolder(settings::folder()); // a fresh store
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", "Password2"), QString());

        Hasil salah =
            jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")},
                     QStringLiteral("bukan kuncinya\n"));
        // Neither the stored password nor the given one opens the file, so the command must fail
        // without printing anything on the success stream.
        QCOMPARE(salah.kode, std::optional<int>(1));
        QVERIFY(salah.galat.contains(QLatin1String("tidak bisa dibuka dengan password yang tersimpan")));
        QCOMPARE(salah.keluaran, QString());

        // The file already has this key, so there is nothing to re-encrypt: the command has to
        // notice that the given password fits and store it under all three names.
        Hasil h = jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")},
                           QStringLiteral("kunci toko\n"));
        QVERIFY2(h.kode == std::optional<int>(0), qPrintable(h.galat));
        for (const char* kunci : {"Password", "Password2", "Password3"})
            QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", kunci),
                     QStringLiteral("kunci toko"));
        BacaDatabaseIni();
        BukaKoneksi();
        QVERIFY(KoneksiDatabase->isOpen());
        // The connection is global and outlives the test, so it is replaced by a closed one before
        // cleanup drops the environment that holds its file.
        KoneksiDatabase = db::koneksiTertutup();
    }

    // A second --new-database leaves the shop already set up alone unless told to replace it.
    void databaseBaruTidakMenimpaTokoLain()
    {
        const QString toko = env_->file(QStringLiteral("toko.db"));
        QCOMPARE(jalankan({QStringLiteral("--new-database"), toko, QStringLiteral("--password-stdin")},
                          QStringLiteral("lama\n"))
                     .kode,
                 std::optional<int>(0));
        const QByteArray ini = env_->bacaFile(QStringLiteral("program/database.ini"));

        const QString lain = env_->file(QStringLiteral("lain.db"));
        // lain.db does not exist yet, so the refusal can come only from the shop already
        // configured and not from the check for an existing file.
        Hasil h = jalankan({QStringLiteral("--new-database"), lain, QStringLiteral("--password-stdin")},
                           QStringLiteral("baru\n"));
        QCOMPARE(h.kode, std::optional<int>(1));
        QVERIFY2(h.galat.contains(QLatin1String("--replace-config")), qPrintable(h.galat));
        QVERIFY(!QFileInfo::exists(lain));
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")), ini);
        // toko.db is still encrypted with "lama". Had the refused command stored "baru", the shop
        // could no longer open its own database.
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", "Password2"),
                 QStringLiteral("lama"));

        Hasil ganti = jalankan({QStringLiteral("--new-database"), lain, QStringLiteral("--password-stdin"),
                                QStringLiteral("--replace-config")},
                               QStringLiteral("baru\n"));
        QVERIFY2(ganti.kode == std::optional<int>(0), qPrintable(ganti.galat));
        // database.ini and the stored password must change together, since the path of one shop
        // with the password of the other cannot be opened.
        QCOMPARE(env_->bacaFile(QStringLiteral("program/database.ini")),
                 (lain + QStringLiteral("\r\n")).toUtf8());
        QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", "Password2"),
                 QStringLiteral("baru"));
    }

    // Success is printed only when the file, its schema and database.ini are all there.
    void databaseBaruMelaporkanLangkahGagal()
    {
        // database.ini cannot be written (a folder stands in its place: the tests may run as root).
        QVERIFY(QDir().mkpath(env_->file(QStringLiteral("program/database.ini"))));
        const QString path = env_->file(QStringLiteral("toko.db"));
        Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(1));
        QVERIFY2(h.galat.startsWith(QLatin1String("Gagal")), qPrintable(h.galat));
        QCOMPARE(h.keluaran, QString());
        // The database made before the failure has to be removed. If it stayed, a second try on
        // the same path would be refused because the file exists.
        QVERIFY(!QFileInfo::exists(path));
        // rmdir removes only an empty folder, so this also shows that nothing was written into it.
        // It has to go before the next part, which needs the name free.
        QVERIFY(QDir().rmdir(env_->file(QStringLiteral("program/database.ini"))));

        // A disk that fills up while the tables are made.
        Hasil penuh = jalankanDiskPenuh({QStringLiteral("--new-database"), path}, 24 * 1024);
        // The limit of 24 * 1024 = 24576 bytes holds for each file by itself. The short
        // database.ini would fit, so it is the growing database that runs into it.
        QCOMPARE(penuh.kode, std::optional<int>(1));
        QVERIFY2(penuh.galat.startsWith(QLatin1String("Gagal")), qPrintable(penuh.galat));
        QCOMPARE(penuh.keluaran, QString());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(env_->bacaFile(QStringLiteral("program/database.ini")).isEmpty());

        // With room it works, on the same path.
        QCOMPARE(jalankan({QStringLiteral("--new-database"), path}).kode, std::optional<int>(0));
    }

    // A disk with a few MB free: the failure says the disk is full, not which column failed first;
    // nothing is left on it. A real small file system (tmpfs), where the test may mount one.
    void databaseBaruDiskHampirPenuh()
    {
        const QString titik = env_->file(QStringLiteral("kecil"));
        QVERIFY(QDir().mkpath(titik));
        QProcess mount;
        // Here the limit is on all files together, 2600 * 1024 = 2662400 bytes, and a write over
        // it fails as on a really full disk. In jalankanDiskPenuh each file has its own limit.
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=2600k"), QStringLiteral("tmpfs"), titik});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            QSKIP("no small file system can be mounted here (needs root)");
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the unmount is tied
        // to the scope. It is set up only after the mount succeeded, and runs before cleanup drops
        // the environment.
        const auto lepas = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {titik}); });
        const QString path = titik + QStringLiteral("/toko.db");
        const Hasil h = jalankan({QStringLiteral("--new-database"), path});
        QCOMPARE(h.kode, std::optional<int>(1));
        QVERIFY2(h.galat.startsWith(QLatin1String("Gagal membuat database: disk penuh")), qPrintable(h.galat));
        QVERIFY2(!h.galat.contains(QLatin1String("tidak terbentuk")), qPrintable(h.galat));
        // The file system starts out empty, so any entry is left over from the command. Hidden
        // files are listed too, or a temporary file starting with a dot would go unnoticed.
        QCOMPARE(QDir(titik).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A kill at any step of a password change leaves a stored password that opens the file.
    void gantiPasswordTerbunuh_data()
    {
        QTest::addColumn<QString>("lama");
        QTest::addColumn<QString>("baru");
        QTest::addColumn<int>("langkah"); // 1-3: the command's steps; 11, 12: inside the key change
        const struct {
            const char* nama;
            const char* lama;
            const char* baru;
        } ganti[] = {{"biasa ke terenkripsi", "", "baru"},
                     {"terenkripsi ke lain", "lama", "baru"},
                     {"terenkripsi ke biasa", "lama", ""}};
        // Three kinds of change with five steps each give 15 rows, named for instance "terenkripsi
        // ke lain, langkah 11".
        for (const auto& g : ganti)
            for (int langkah : {1, 11, 12, 2, 3})
                QTest::addRow("%s, langkah %d", g.nama, langkah) << g.lama << g.baru << langkah;
    }
    void gantiPasswordTerbunuh()
    {
        QFETCH(QString, lama);
        QFETCH(QString, baru);
        QFETCH(int, langkah);
        const QString path = env_->file(QStringLiteral("toko.db"));
        // The password comes without a line feed here, so input that simply ends has to be
        // accepted as well.
        QCOMPARE(
            jalankan({QStringLiteral("--new-database"), path, QStringLiteral("--password-stdin")}, lama).kode,
            std::optional<int>(0));
        db::bukaSqlite(path, lama)
            ->execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"),
                      {QStringLiteral("SEMBAKO")});

        // The hook throws instead of ending the process, so the command stops at step n and the
        // test can look at what is on disk.
        titikUjiPerintahBaris() = [langkah](int n) {
            if (n == langkah)
                throw Terbunuh{n};
        };
        // Adding 10 keeps the two hooks apart, so one number picks one place. With langkah 11 only
        // this hook fires, at its step 1; with langkah 2 it stays silent, because 2 + 10 is 12.
        db::titikUjiGantiKunci() = [langkah](int n) {
            if (n + 10 == langkah)
                throw Terbunuh{n + 10};
        };
        bool terbunuh = false;
        try {
            jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")}, baru);
        } catch (const Terbunuh&) {
            // Records that the chosen step was really reached. Without it a row whose step no
            // longer exists would pass without testing a kill.
            terbunuh = true;
        }
        // Both hooks are cleared before the first check that may return early. Left in place they
        // would also stop the repeated change below and the tests that follow.
        titikUjiPerintahBaris() = nullptr;
        db::titikUjiGantiKunci() = nullptr;
        QVERIFY(terbunuh);

        // The next start reads the store from disk and opens the file with one of its three attempts.
        settings::aturFolder(settings::folder());
        PathDatabase.clear();
        BacaDatabaseIni();
        BukaKoneksi();
        // Reading the row proves more than an open connection: the key fits and the contents
        // survived the interrupted change.
        QCOMPARE(
            KoneksiDatabase->query(QStringLiteral("SELECT Kategori FROM Kategori")).at(0).teks("Kategori"),
            QStringLiteral("SEMBAKO"));
        // Closes the program's connection, so the repeated change does not run while the same file
        // is still open here.
        KoneksiDatabase = db::koneksiTertutup();

        // Running the change again finishes it.
        Hasil h =
            jalankan({QStringLiteral("--set-database-password"), QStringLiteral("--password-stdin")}, baru);
        // The repeat must succeed wherever the first run stopped, whether the file has the old key
        // or already the new one.
        QVERIFY2(h.kode == std::optional<int>(0), qPrintable(h.galat));
        QVERIFY(db::bukaSqlite(path, baru)->isOpen());
        // Only now do the three names have to agree. Right after the kill the test asks no more
        // than that one of them opens the file.
        for (const char* kunci : {"Password", "Password2", "Password3"})
            QCOMPARE(settings::GetSettingRahasia("Wirapasar_K7", "Password", kunci), baru);
    }

    void simpanSetting()
    {
        Hasil h = jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/JenisDatabase=mysql")});
        QCOMPARE(h.kode, std::optional<int>(0));
        // Written as SERVER/JenisDatabase and read as server/jenisdatabase: section and name are
        // found without regard to case.
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "server", "jenisdatabase"), QStringLiteral("mysql"));

        QCOMPARE(jalankan({QStringLiteral("--set-setting"), QStringLiteral("Struk/Printer/Perangkat=/dev/usb/lp0")}).kode,
                 std::optional<int>(0));
        // The value has slashes of its own, so the argument must be cut at the "=" before the part
        // in front of it is split into application, section and name.
        QCOMPARE(settings::GetSetting("Struk", "Printer", "Perangkat"), QStringLiteral("/dev/usb/lp0"));

        // A password given this way is protected like every other.
        QCOMPARE(jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/MySQLPASSWORD=a=b")}).kode,
                 std::optional<int>(0));
        // Only the first "=" separates: "MySQLPASSWORD=a=b" gives the name MySQLPASSWORD and the
        // value "a=b".
        QCOMPARE(BacaSandiServer(AlamatServerTersimpan()), QStringLiteral("a=b"));
        QVERIFY(!semuaIsiFolder(settings::folder()).contains("a=b"));

        // The application name in another case reaches the store the program reads.
        QCOMPARE(
            jalankan({QStringLiteral("--set-setting"), QStringLiteral("WIRAPASAR_K7/Server/MySQLPORT=3307")})
                .kode,
            std::optional<int>(0));
        // Makes the store read its files again. Otherwise the value might come from memory, even
        // if the other spelling had created a second file.
        settings::aturFolder(settings::folder());
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "MySQLPORT"), QStringLiteral("3307"));
        // The setting stored earlier is still there, so the new one was added to the same store
        // and did not replace it.
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "JenisDatabase"), QStringLiteral("mysql"));

        // Four wrong forms: no "=", only two parts before it, an empty section, an empty
        // application. Each is a mistake of writing and gives 2.
        for (const char* salah : {"tanpa-sama-dengan", "A/B=1", "A//C=1", "/B/C=1"})
            QCOMPARE(jalankan({QStringLiteral("--set-setting"), salah}).kode, std::optional<int>(2));

        // The server's database is NamaDatabase by name: a setting for it would change nothing, so it
        // is refused with the reason and nothing is stored.
        const Hasil nama =
            jalankan({QStringLiteral("--set-setting"), QStringLiteral("wirapasar_k7/SERVER/namadatabase=toko")});
        // The form is right, so the code is 1 and not 2. The argument is in lower case to show
        // that other spelling does not get round the refusal.
        QCOMPARE(nama.kode, std::optional<int>(1));
        QVERIFY2(nama.galat.contains(QLatin1String("selalu bernama NamaDatabase")), qPrintable(nama.galat));
        QCOMPARE(nama.keluaran, QString());
        settings::aturFolder(settings::folder());
        QCOMPARE(settings::GetSetting("Wirapasar_K7", "SERVER", "NamaDatabase"), QString());
    }

    // The value from standard input: the server password never stands on the command line.
    void simpanSettingDariStdin()
    {
        // With --value-stdin the argument ends at the name. The input is taken whole except for
        // its line feed, so the "=" and the blank in "Srv=Rahasia 77" belong to the value.
        Hasil h = jalankan({QStringLiteral("--set-setting"), QStringLiteral("Wirapasar_K7/SERVER/MySQLPASSWORD"),
                            QStringLiteral("--value-stdin")},
                           QStringLiteral("Srv=Rahasia 77\n"));
        QVERIFY2(h.kode == std::optional<int>(0), qPrintable(h.galat));
        // The complete output is compared, which shows that the message names the setting but does
        // not repeat the password.
        QCOMPARE(h.keluaran, QStringLiteral("Setting Wirapasar_K7/SERVER/MySQLPASSWORD sudah disimpan\n"));
        QCOMPARE(BacaSandiServer(AlamatServerTersimpan()), QStringLiteral("Srv=Rahasia 77"));
        QVERIFY(!semuaIsiFolder(settings::folder()).contains("Rahasia"));

        QCOMPARE(jalankan({QStringLiteral("--set-setting"), QStringLiteral("Struk/Printer/Kolom"),
                           QStringLiteral("--value-stdin")},
                          QStringLiteral("42"))
                     .kode,
                 std::optional<int>(0));
        QCOMPARE(settings::GetSetting("Struk", "Printer", "Kolom"), QStringLiteral("42"));

        // A value on the command line as well is a mistake of writing, and nothing is stored.
        Hasil dua = jalankan({QStringLiteral("--set-setting"), QStringLiteral("Struk/Printer/Kolom=30"),
                              QStringLiteral("--value-stdin")},
                             QStringLiteral("40"));
        QCOMPARE(dua.kode, std::optional<int>(2));
        QVERIFY2(dua.galat.contains(QLatin1String("--value-stdin")), qPrintable(dua.galat));
        // Still 42 from the step before: neither 30 from the argument nor 40 from the input was
        // taken.
        QCOMPARE(settings::GetSetting("Struk", "Printer", "Kolom"), QStringLiteral("42"));
    }

    // What the command line asks for: the set-up options with their values and modifiers, Qt's own
    // options left to Qt, and anything else refused in one line that points at --help.
    void periksaArgumen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("pesan");
        const int mulai = int(ArgumenProgram::Jenis::Mulai), bantuan = int(ArgumenProgram::Jenis::Bantuan),
                  perintah = int(ArgumenProgram::Jenis::Perintah), salah = int(ArgumenProgram::Jenis::Salah);
        // Splits at blanks, so "-platform offscreen -h" becomes three arguments. An argument that
        // itself contains a blank cannot be written this way.
        const auto s = [](const char* t) {
            return QString::fromUtf8(t).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        QTest::newRow("tanpa opsi") << QStringList() << mulai << QString();
        QTest::newRow("--help") << s("--help") << bantuan << QString();
        QTest::newRow("-h di antara opsi Qt") << s("-platform offscreen -h") << bantuan << QString();
        // Help wins even after a complete command, so asking for it never creates a database.
        QTest::newRow("--help mendahului perintah")
            << s("--new-database /tmp/x.db --help") << bantuan << QString();
        QTest::newRow("database baru")
            << s("--new-database /tmp/x.db --password-stdin --replace-config") << perintah << QString();
        // The missing path is not reported at this stage: the kind is still Perintah, and the
        // error comes when the command runs.
        QTest::newRow("database baru tanpa path")
            << s("--new-database --password-stdin") << perintah << QString();
        QTest::newRow("password") << s("--set-database-password --password-stdin") << perintah << QString();
        QTest::newRow("setting") << s("--set-setting A/B/C=1") << perintah << QString();
        QTest::newRow("setting dari stdin") << s("--set-setting A/B/C --value-stdin") << perintah << QString();
        // Each of these options takes the next argument as its value. If one were missing from the
        // program's list, its value (x.qss, say) would be refused as a loose argument, like
        // toko.db below.
        QTest::newRow("opsi Qt bernilai")
            << s("-platform offscreen -style Fusion -stylesheet x.qss -display :1 "
                 "-geometry 800x600 -session abc -qwindowtitle T")
            << mulai << QString();
        QTest::newRow("opsi Qt dua garis") << s("--platform offscreen --style Fusion") << mulai << QString();
        // With "=" the value is already attached, so the argument after it must be looked at as an
        // option of its own.
        QTest::newRow("opsi Qt dengan =")
            << s("-style=Fusion -stylesheet=x.qss -qmljsdebugger=port:1") << mulai << QString();
        // These take no value; treating them as if they did would swallow the next argument.
        QTest::newRow("opsi Qt tunggal") << s("-reverse -widgetcount -nograb") << mulai << QString();
        // The value of a Qt option is Qt's, even when it looks like an option.
        QTest::newRow("nilai opsi Qt") << s("-style --aneh") << mulai << QString();
        QTest::newRow("opsi tidak dikenal")
            << s("--bogus") << salah
            << QStringLiteral("wirapasar: opsi tidak dikenal: --bogus (lihat wirapasar --help)");
        // offscreen is used up as the value of -platform, and checking goes on with -x, which the
        // message must name.
        QTest::newRow("opsi tidak dikenal sesudah opsi Qt")
            << s("-platform offscreen -x") << salah
            << QStringLiteral("wirapasar: opsi tidak dikenal: -x (lihat wirapasar --help)");
        // A mistyped modifier has to stop the whole command. If it were ignored, the database
        // would be created without the password the user meant to give.
        QTest::newRow("salah ketik sesudah perintah")
            << s("--new-database /tmp/x.db --pasword-stdin") << salah
            << QStringLiteral("wirapasar: opsi tidak dikenal: --pasword-stdin (lihat wirapasar --help)");
        // The wording depends on the form: a word without a dash is called "argumen", one with a
        // dash "opsi".
        QTest::newRow("argumen lepas")
            << s("toko.db") << salah
            << QStringLiteral("wirapasar: argumen tidak dikenal: toko.db (lihat wirapasar --help)");
        QTest::newRow("pengubah tanpa perintah")
            << s("--password-stdin") << salah
            << QStringLiteral("wirapasar: --password-stdin hanya dipakai bersama --new-database atau "
                              "--set-database-password (lihat wirapasar --help)");
        // A known modifier next to a valid command is still refused when it belongs to another
        // command.
        QTest::newRow("nilai dari stdin tanpa setting")
            << s("--new-database /tmp/x.db --value-stdin") << salah
            << QStringLiteral("wirapasar: --value-stdin hanya dipakai bersama --set-setting (lihat wirapasar --help)");
    }
    void periksaArgumen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, jenis);
        QFETCH(QString, pesan);
        // The wp:: is needed: inside the class the plain name finds the test method
        // periksaArgumen, which hides the function of the namespace.
        const ArgumenProgram a = wp::periksaArgumen(QStringList{QStringLiteral("wirapasar")} + args);
        QCOMPARE(int(a.jenis), jenis);
        QCOMPARE(a.pesan, pesan);
    }

    // The help names every option the program takes.
    void bantuanMenyebutSemuaOpsi()
    {
        const QString t = teksBantuan();
        // The list is kept by hand, so a new option has to be added here as well before this test
        // can miss it in the help.
        for (const char* opsi : {"--new-database", "--set-database-password", "--set-setting",
                                 "--password-stdin", "--replace-config", "--value-stdin", "--help"})
            QVERIFY2(t.contains(QLatin1String(opsi)), opsi);
    }

private:
    // Holds the environment of the running test only; init replaces it and cleanup destroys it, so
    // nothing may keep a reference to it between tests.
    std::unique_ptr<LingkunganUji> env_;
};

// Supplies main() with an application object and runs the private slots. The class with Q_OBJECT
// is declared in a .cpp file, so the .moc include has to follow it.
QTEST_MAIN(TstPerintahBaris)
#include "tst_PerintahBaris.moc"
