// The per-user settings store and its protected values, always in a temporary folder.
#include "platform/settings/PengaturanPengguna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>

using namespace wp::settings;

namespace {
const QString kApp = QStringLiteral("Wirapasar_K7");

// Gives an empty array both for a missing file and for an empty one, so a test that must tell the
// two apart checks QFile::exists itself.
QByteArray isiFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tulisFile(const QString &path, const QByteArray &isi) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
}

// Returns the permission bits, or -1 when stat fails, which matches no real mode and so fails a
// comparison such as the one with 0600.
int modeFile(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits that st_mode also carries and keeps the permission,
    // setuid, setgid and sticky bits.
    return int(st.st_mode & 07777);
}
} // namespace

// Exercises the settings functions through real files. QtTest calls init and cleanup around each
// test function and each data row, so every row starts with an empty folder of its own. The
// functions work on one process-wide folder set with aturFolder. Calling it again with the same
// path makes the next read come from disk, and the tests use that to stand in for a program
// restart.
class tst_PengaturanPengguna : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString ini(const QString &app = kApp) const { return dir_->filePath(app + QStringLiteral(".ini")); }
    QString fileKunci() const { return dir_->filePath(QStringLiteral("kunci-rahasia.bin")); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderBawaan();
    void namaTanpaBedaHuruf_data();
    void namaTanpaBedaHuruf();
    void fileBuatanTanganBedaHuruf();
    void tersimpanDiDisk();
    void bawaanDanHapus();
    void satuFilePerAplikasi();
    void namaAplikasiTanpaBedaHuruf();
    void nilaiApaAdanya_data();
    void nilaiApaAdanya();
    void rahasiaBolakBalik_data();
    void rahasiaBolakBalik();
    void rahasiaRusakTerbacaKosong_data();
    void rahasiaRusakTerbacaKosong();
    void rahasiaTanpaKunciTerbacaKosong();
    void fileKunciHanyaPemilik();
    void kunciRusakTidakDitimpa();
    void folderTakBisaDitulis();
    void fileIniTakBisaDitulis();
};

void tst_PengaturanPengguna::initTestCase() {
    // A safety net: even the default folder never reaches the real user's configuration.
    static QTemporaryDir xdg;
    // The folder object is static, so it lives until the program ends and a second call of this
    // function sets the same path again. folderBawaan relies on that to put the variable back.
    qputenv("XDG_CONFIG_HOME", xdg.path().toUtf8());
}

void tst_PengaturanPengguna::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Must come after the isValid check, since the path of a folder that could not be made is no
    // use to the store.
    aturFolder(dir_->path());
}

void tst_PengaturanPengguna::cleanup() {
    // The store is pointed elsewhere before the folder is deleted, so it does not keep a path that
    // is about to vanish.
    aturFolder(QStringLiteral("/nonexistent-wirapasar-test"));
    dir_.reset();
}

// Checks the order in which the folder is chosen: the one set by aturFolder, then XDG_CONFIG_HOME
// with "/wirapasar" added, then the generic configuration location of QStandardPaths with the same
// ending.
void tst_PengaturanPengguna::folderBawaan() {
    QCOMPARE(folder(), dir_->path());
    // An empty path takes the override away. folder() then works out the default on each call,
    // which is why the changes to the environment below show at once.
    aturFolder(QString());
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-uji");
    QCOMPARE(folder(), QStringLiteral("/tmp/xdg-uji/wirapasar"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(folder(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/wirapasar"));
    // Called by hand to put the temporary XDG_CONFIG_HOME back, because the lines above replaced
    // and then removed it.
    initTestCase();
    aturFolder(dir_->path());
    QCOMPARE(folder(), dir_->path());
}

// Each row gives a section and key as saved and the same pair as read, differing in letter case
// alone.
void tst_PengaturanPengguna::namaTanpaBedaHuruf_data() {
    QTest::addColumn<QString>("sectionSimpan");
    QTest::addColumn<QString>("keySimpan");
    QTest::addColumn<QString>("sectionBaca");
    QTest::addColumn<QString>("keyBaca");
    QTest::newRow("campuran ke besar") << "Database"
                                       << "Password"
                                       << "DATABASE"
                                       << "PASSWORD";
    QTest::newRow("kecil ke campuran") << "program"
                                       << "kalkulator"
                                       << "Program"
                                       << "Kalkulator";
    QTest::newRow("dengan blank") << "Nama Toko"
                                  << "Alamat Satu"
                                  << "NAMA TOKO"
                                  << "alamat satu";
    // QSettings takes a slash as the separator between groups, so names holding a slash or
    // backslash are the ones that could split into several levels. They must still work as one
    // section and one key, in any letter case.
    QTest::newRow("garis miring tetap satu nama") << "A/b"
                                                  << "c\\D"
                                                  << "a/B"
                                                  << "C\\d";
}

// Saves under one spelling, reads and overwrites under the other, then deletes under a third. For
// the first row that is Database/Password, DATABASE/PASSWORD and DATABASE/password.
void tst_PengaturanPengguna::namaTanpaBedaHuruf() {
    QFETCH(QString, sectionSimpan);
    QFETCH(QString, keySimpan);
    QFETCH(QString, sectionBaca);
    QFETCH(QString, keyBaca);
    SaveSetting(kApp, sectionSimpan, keySimpan, QStringLiteral("satu"));
    QCOMPARE(GetSetting(kApp, sectionBaca, keyBaca), QStringLiteral("satu"));
    QVERIFY(AdaSetting(kApp, sectionBaca, keyBaca));

    // A save under another spelling replaces the value, it does not add a second one.
    SaveSetting(kApp, sectionBaca, keyBaca, QStringLiteral("dua"));
    QCOMPARE(GetSetting(kApp, sectionSimpan, keySimpan), QStringLiteral("dua"));
    QSettings segar(ini(), QSettings::IniFormat);
    // Counts the entries in the file itself. GetSetting returns a single value and could not show
    // that "satu" was still stored beside "dua".
    QCOMPARE(segar.allKeys().size(), 1);

    DeleteSetting(kApp, sectionSimpan.toUpper(), keySimpan.toLower());
    QVERIFY(!AdaSetting(kApp, sectionBaca, keyBaca));
}

// A file written by hand may hold capital letters in its names, unlike the lower-case names the
// store writes. Such an entry must be readable, replaceable and deletable too.
void tst_PengaturanPengguna::fileBuatanTanganBedaHuruf() {
    tulisFile(ini(), "[Database]\nPassword=lama\n");
    // Sets the same folder again so that the next read parses the file just written.
    aturFolder(dir_->path());
    QCOMPARE(GetSetting(kApp, QStringLiteral("database"), QStringLiteral("PASSWORD")),
             QStringLiteral("lama"));

    SaveSetting(kApp, QStringLiteral("DATABASE"), QStringLiteral("password"), QStringLiteral("baru"));
    QCOMPARE(GetSetting(kApp, QStringLiteral("Database"), QStringLiteral("Password")),
             QStringLiteral("baru"));
    const QByteArray isi = isiFile(ini());
    // The old value must be gone from the file text. If the save had added a lower-case entry
    // beside Password=lama, GetSetting could return "baru" while the old password stayed on disk.
    QVERIFY2(!isi.contains("lama"), isi.constData());

    DeleteSetting(kApp, QStringLiteral("Database"), QStringLiteral("Password"));
    QVERIFY(!AdaSetting(kApp, QStringLiteral("database"), QStringLiteral("password")));
}

// Looks at the file in three ways: as raw bytes, through a separate QSettings object, and through
// the store after it has been reopened.
void tst_PengaturanPengguna::tersimpanDiDisk() {
    SaveSetting(kApp, QStringLiteral("Database"), QStringLiteral("Server"), QStringLiteral("192.168.1.5"));
    flush();
    QVERIFY(isiFile(ini()).contains("192.168.1.5"));
    QSettings segar(ini(), QSettings::IniFormat);
    // QSettings keys are case-sensitive on Unix, so this lookup shows that Database/Server was
    // stored as database/server.
    QCOMPARE(segar.value(QStringLiteral("database/server")).toString(), QStringLiteral("192.168.1.5"));

    aturFolder(dir_->path()); // drops every open store
    QCOMPARE(GetSetting(kApp, QStringLiteral("DATABASE"), QStringLiteral("server")),
             QStringLiteral("192.168.1.5"));
}

// Follows one key through absent, saved as empty, and deleted. The default belongs to the absent
// state alone.
void tst_PengaturanPengguna::bawaanDanHapus() {
    const QString s = QStringLiteral("Struk"), k = QStringLiteral("Baris1");
    QCOMPARE(GetSetting(kApp, s, k, QStringLiteral("bawaan")), QStringLiteral("bawaan"));
    QVERIFY(!AdaSetting(kApp, s, k));
    QVERIFY(!QFile::exists(ini())); // reading makes no file

    // An empty value is still a stored value. AdaSetting must report it, and GetSetting must
    // return the empty text instead of "bawaan".
    SaveSetting(kApp, s, k, QString());
    QVERIFY(AdaSetting(kApp, s, k));
    QCOMPARE(GetSetting(kApp, s, k, QStringLiteral("bawaan")), QString());

    DeleteSetting(kApp, s, k);
    QCOMPARE(GetSetting(kApp, s, k, QStringLiteral("bawaan")), QStringLiteral("bawaan"));
    DeleteSetting(kApp, s, k); // deleting what is not there is no error
}

// The application name selects the file, so the same section and key hold "satu" for one
// application and "COM1" for another.
void tst_PengaturanPengguna::satuFilePerAplikasi() {
    const QString s = QStringLiteral("Setting"), k = QStringLiteral("Port");
    SaveSetting(kApp, s, k, QStringLiteral("satu"));
    SaveSetting(QStringLiteral("CashDrawer"), s, k, QStringLiteral("COM1"));
    // A blank in the application name stays in the file name, giving "Control Panel.ini".
    SaveSetting(QStringLiteral("Control Panel"), QStringLiteral("International"), QStringLiteral("sDecimal"),
                QStringLiteral("."));
    QCOMPARE(GetSetting(kApp, s, k), QStringLiteral("satu"));
    QCOMPARE(GetSetting(QStringLiteral("CashDrawer"), s, k), QStringLiteral("COM1"));
    QVERIFY(QFile::exists(ini(QStringLiteral("CashDrawer"))));
    QVERIFY(QFile::exists(ini(QStringLiteral("Control Panel"))));
    QVERIFY(!AdaSetting(QStringLiteral("Struk"), s, k));
}

// Any spelling of the application name reaches the file the program itself reads.
void tst_PengaturanPengguna::namaAplikasiTanpaBedaHuruf()
{
    SaveSetting(QStringLiteral("WIRAPASAR_K7"), QStringLiteral("SERVER"), QStringLiteral("JenisDatabase"),
                QStringLiteral("mysql"));
    aturFolder(dir_->path()); // a new start reads the file afresh
    QCOMPARE(GetSetting(kApp, QStringLiteral("Server"), QStringLiteral("jenisdatabase")),
             QStringLiteral("mysql"));
    // The secret is saved under a lower-case application name and read under kApp, so the spelling
    // of that name must not affect decryption.
    SaveSettingRahasia(QStringLiteral("wirapasar_k7"), QStringLiteral("Password"),
                       QStringLiteral("Password2"), QStringLiteral("r"));
    QCOMPARE(GetSettingRahasia(kApp, QStringLiteral("Password"), QStringLiteral("Password2")),
             QStringLiteral("r"));
    // Three spellings have been used by now. A count above one would mean that some spelling had
    // opened a file of its own.
    QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("*.ini")}, QDir::Files).size(), 1);

    // A file stored in another case than the program's spelling is found and kept.
    aturFolder(dir_->path());
    // Takes the name from the folder listing, so the test does not depend on which spelling the
    // store chose for the file.
    const QString lama =
        dir_->filePath(QDir(dir_->path()).entryList({QStringLiteral("*.ini")}, QDir::Files).first());
    QVERIFY(QFile::rename(lama, dir_->filePath(QStringLiteral("wIRAPASAR_k7.ini"))));
    aturFolder(dir_->path());
    QCOMPARE(GetSetting(kApp, QStringLiteral("SERVER"), QStringLiteral("JenisDatabase")),
             QStringLiteral("mysql"));
    // A save must go into the renamed file. The check below would list a second name if the store
    // had created one in its own spelling.
    SaveSetting(kApp, QStringLiteral("SERVER"), QStringLiteral("MySQLPORT"), QStringLiteral("3307"));
    QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("*.ini")}, QDir::Files),
             QStringList{QStringLiteral("wIRAPASAR_k7.ini")});
}

// These values have a meaning of their own in an INI file: a comma separates list items, a leading
// @ marks an encoded variant, a semicolon can start a comment, and blanks, quotes and line breaks
// can be lost in parsing.
void tst_PengaturanPengguna::nilaiApaAdanya_data() {
    QTest::addColumn<QString>("nilai");
    QTest::newRow("koma") << "1,2,3";
    QTest::newRow("blank di sekitar") << "  Toko Maju  ";
    QTest::newRow("sama dengan dan titik koma") << "a=b;c";
    QTest::newRow("baris baru") << "baris satu\nbaris dua";
    QTest::newRow("unicode") << QStringLiteral("Rp 1.500 — ✓ é");
    QTest::newRow("awalan @") << "@Variant(x)";
    QTest::newRow("kutip") << "\"dikutip\"";
}

void tst_PengaturanPengguna::nilaiApaAdanya() {
    QFETCH(QString, nilai);
    SaveSetting(kApp, QStringLiteral("Toko"), QStringLiteral("Nama"), nilai);
    // Without this the value could come from memory, and the escaping on disk would go untested.
    aturFolder(dir_->path());
    QCOMPARE(GetSetting(kApp, QStringLiteral("Toko"), QStringLiteral("Nama")), nilai);
}

void tst_PengaturanPengguna::rahasiaBolakBalik_data() {
    QTest::addColumn<QString>("nilai");
    QTest::newRow("sandi") << "rahasia-123";
    QTest::newRow("kosong") << "";
    QTest::newRow("unicode") << QStringLiteral("kata sandi ✓ é");
}

// Checks that a protected value is stored as marked, unreadable text and comes back unchanged,
// also after the store is reopened.
void tst_PengaturanPengguna::rahasiaBolakBalik() {
    QFETCH(QString, nilai);
    const QString s = QStringLiteral("Database"), k = QStringLiteral("Password");
    SaveSettingRahasia(kApp, s, k, nilai);
    const QString tersimpan = GetSetting(kApp, s, k);
    QVERIFY(tersimpan.startsWith(QStringLiteral("enc1:")));
    // The empty secret is left out because any byte array contains the empty one, so the check
    // below would fail for it.
    if (!nilai.isEmpty())
        QVERIFY(!isiFile(ini()).contains(nilai.toUtf8()));
    // With the "kosong" row this also shows that an empty secret comes back as empty and is not
    // replaced by "bawaan".
    QCOMPARE(GetSettingRahasia(kApp, s.toUpper(), k.toLower(), QStringLiteral("bawaan")), nilai);

    // A fresh nonce each time: the same secret never gives the same stored text.
    SaveSettingRahasia(kApp, s, k, nilai);
    QVERIFY(GetSetting(kApp, s, k) != tersimpan);
    aturFolder(dir_->path());
    QCOMPARE(GetSettingRahasia(kApp, s, k), nilai);
}

void tst_PengaturanPengguna::rahasiaRusakTerbacaKosong_data() {
    QTest::addColumn<int>("cara");
    QTest::newRow("satu huruf diubah") << 0;
    QTest::newRow("tanpa awalan") << 1;
    QTest::newRow("dipotong") << 2;
    QTest::newRow("bukan base64") << 3;
    QTest::newRow("teks biasa") << 4;
}

// Saves a good secret, damages the stored text in the way that cara selects, writes it back with
// the plain SaveSetting and reads it as a secret.
void tst_PengaturanPengguna::rahasiaRusakTerbacaKosong() {
    QFETCH(int, cara);
    const QString s = QStringLiteral("Database"), k = QStringLiteral("Password");
    SaveSettingRahasia(kApp, s, k, QStringLiteral("rahasia-123"));
    QString t = GetSetting(kApp, s, k);
    switch (cara) {
    case 0: {
        // The fifth character from the end lies before the last base64 group. Characters in that
        // last group can be padding or hold unused bits, where a change might not alter the
        // decoded bytes.
        const int i = t.size() - 5; // inside the MAC-protected cipher text
        // Picks a letter that differs from the present one: A becomes B, anything else becomes A.
        // Both are valid base64, so the text still decodes.
        t[i] = t[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        break;
    }
    case 1:
        // Five is the length of "enc1:", so the rest of the text stays whole and only the marker
        // is missing.
        t = t.mid(5);
        break;
    case 2:
        // Leaves "enc1:" and 15 further characters, so the marker is right but the data is too
        // short.
        t = t.left(20);
        break;
    case 3:
        t = QStringLiteral("enc1:***not base64***");
        break;
    case 4:
        // An unprotected password in the file must not be accepted as a secret, even though it is
        // the very text that was saved.
        t = QStringLiteral("rahasia-123");
        break;
    }
    SaveSetting(kApp, s, k, t);
    // Damaged means empty, not "bawaan". The default would hide that something was stored but
    // could not be read.
    QCOMPARE(GetSettingRahasia(kApp, s, k, QStringLiteral("bawaan")), QString());
}

// Separates a secret that was never stored, which gives the default, from one whose key is wrong
// or gone, which gives empty text.
void tst_PengaturanPengguna::rahasiaTanpaKunciTerbacaKosong() {
    const QString s = QStringLiteral("Database"), k = QStringLiteral("Password");
    QCOMPARE(GetSettingRahasia(kApp, s, k, QStringLiteral("bawaan")), QStringLiteral("bawaan"));
    SaveSettingRahasia(kApp, s, k, QStringLiteral("rahasia-123"));

    const QByteArray kunciAsli = isiFile(fileKunci());
    // The replacement has the proper length of 32 bytes, so a length check alone would let it pass
    // and the failure has to come from the decryption.
    tulisFile(fileKunci(), QByteArray(32, 'x')); // another user's key
    QCOMPARE(GetSettingRahasia(kApp, s, k, QStringLiteral("bawaan")), QString());

    QVERIFY(QFile::remove(fileKunci()));
    QCOMPARE(GetSettingRahasia(kApp, s, k, QStringLiteral("bawaan")), QString());

    // With the first key back the secret is readable again, so the failed reads neither changed
    // the stored value nor left a new key in use. The folder is not set again in between, so the
    // key file must be looked at afresh.
    tulisFile(fileKunci(), kunciAsli);
    QCOMPARE(GetSettingRahasia(kApp, s, k), QStringLiteral("rahasia-123"));
}

void tst_PengaturanPengguna::fileKunciHanyaPemilik() {
    // Two levels that do not exist yet, so the first save has to make the folder as well as the
    // key.
    const QString baru = dir_->filePath(QStringLiteral("belum/ada"));
    aturFolder(baru);
    SaveSettingRahasia(kApp, QStringLiteral("Database"), QStringLiteral("Password"), QStringLiteral("x"));
    const QString kunci = baru + QStringLiteral("/kunci-rahasia.bin");
    // Exact modes are compared because files and folders made with the usual defaults would often
    // be readable by others.
    QCOMPARE(modeFile(kunci), 0600);
    QCOMPARE(QFileInfo(kunci).size(), qint64(32));
    QCOMPARE(modeFile(baru), 0700);

    // The key stays the one made first.
    const QByteArray isi = isiFile(kunci);
    // A second secret must use the existing key. A new key here would make the first secret
    // unreadable.
    SaveSettingRahasia(kApp, QStringLiteral("Database"), QStringLiteral("Password2"), QStringLiteral("y"));
    QCOMPARE(isiFile(kunci), isi);
}

// A key file of 6 bytes instead of 32 makes the save throw. Writing a new key over it would
// destroy any chance of repairing the file and reading older secrets.
void tst_PengaturanPengguna::kunciRusakTidakDitimpa() {
    tulisFile(fileKunci(), "pendek");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             SaveSettingRahasia(kApp, QStringLiteral("Database"), QStringLiteral("Password"),
                                                QStringLiteral("x")));
    QCOMPARE(isiFile(fileKunci()), QByteArray("pendek"));
    // The failed save must leave no entry behind, neither an empty one nor the secret as plain
    // text.
    QVERIFY(!AdaSetting(kApp, QStringLiteral("Database"), QStringLiteral("Password")));
}

// The tests may run as root, so "unwritable" is a folder below a plain file.
void tst_PengaturanPengguna::folderTakBisaDitulis() {
    const QString file = dir_->filePath(QStringLiteral("file-biasa"));
    tulisFile(file, "x");
    // Nothing can be created below a regular file, and the system refuses this to root as well,
    // unlike a folder that merely lacks write permission.
    aturFolder(file + QStringLiteral("/wirapasar"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSetting(kApp, QStringLiteral("Database"),
                                                             QStringLiteral("Server"), QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             SaveSettingRahasia(kApp, QStringLiteral("Database"), QStringLiteral("Password"),
                                                QStringLiteral("x")));
}

// A folder standing at the name of the INI file makes the save fail although the settings folder
// itself is writable.
void tst_PengaturanPengguna::fileIniTakBisaDitulis() {
    QVERIFY(QDir().mkpath(ini())); // a folder where the file should be
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSetting(kApp, QStringLiteral("Database"),
                                                             QStringLiteral("Server"), QStringLiteral("x")));
    // With the obstacle gone the next save must succeed, so an earlier failure may not stick to
    // the store. The reopened store must give "y", the value from the save that worked.
    QVERIFY(QDir().rmdir(ini()));
    SaveSetting(kApp, QStringLiteral("Database"), QStringLiteral("Server"), QStringLiteral("y"));
    aturFolder(dir_->path());
    QCOMPARE(GetSetting(kApp, QStringLiteral("Database"), QStringLiteral("Server")), QStringLiteral("y"));
}

QTEST_GUILESS_MAIN(tst_PengaturanPengguna)
#include "tst_PengaturanPengguna.moc"
