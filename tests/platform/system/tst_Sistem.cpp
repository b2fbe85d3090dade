// The clock, the folder beside the program, starting and ending programs, and the drawer port.
#include "platform/system/Sistem.h"
#include "support/ProsesUji.h"
#include "support/PtyUji.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace wp::sys;

namespace {

void tulisFile(const QString &path, const QByteArray &isi, bool jalan = false) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
    // Closing writes out the buffered text before the file is made executable. Linux also refuses
    // to run a file that is still open for writing.
    f.close();
    if (jalan)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

QByteArray isiFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets an environment variable for one scope.
class EnvSementara {
public:
    // The old value is read in the initialiser, before the body changes the variable. A null value
    // removes the variable instead of setting it to empty text.
    EnvSementara(const char *nama, const QByteArray &nilai) : nama_(nama), lama_(qgetenv(nama)) {
        if (nilai.isNull())
            qunsetenv(nama);
        else
            qputenv(nama, nilai);
    }
    // A null old value means the variable was not set before, so it is removed again.
    ~EnvSementara() {
        if (lama_.isNull())
            qunsetenv(nama_);
        else
            qputenv(nama_, lama_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *nama_;
    QByteArray lama_;
};

// Turns a GalatPort into its message so a test can compare it in one line. Empty text means the
// data was sent, and an exception of another type passes through and fails the test.
QString pesanGalat(const QString &port, const QByteArray &data, int batasMs = 2000) {
    try {
        kirimKePort(port, data, batasMs);
    } catch (const GalatPort &e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

} // namespace

// Tests functions that lean on process-wide state: environment variables, the settable clock, the
// current directory and the object behind proses(). A test that changes one of these puts the
// former value back, through EnvSementara or by hand, so that later tests start from the real one.
// The program also has a second role, chosen in main, as the child that endNow brings to an end.
class tst_Sistem : public QObject {
    Q_OBJECT

private slots:
    void jamBisaDitetapkan();
    void folderProgramDariEnv();
    void folderProgramDiSampingProgram();
    void cariProgramDiFolder_data();
    void cariProgramDiFolder();
    void cariDiPath();
    void aturProsesMenukar();
    void endNowMenjalankanLangkahLaluBerhenti();
    void startDetachedHanyaPathAbsolut();
    void openWithDefaultMemakaiXdgOpen();
    void openWithDefaultMenungguJawaban_data();
    void openWithDefaultMenungguJawaban();
    void petaPort_data();
    void petaPort();
    void portSah_data();
    void portSah();
    void portDisimpan_data();
    void portDisimpan();
    void kirimKePtyTepatBytenya();
    void kirimKePerangkatNull();
    void kirimNoTidakMengirim();
    void kirimDitolak_data();
    void kirimDitolak();
    void kirimBerhentiSetelahBatas();
};

void tst_Sistem::jamBisaDitetapkan() {
    const QDateTime tetap(QDate(2026, 3, 5), QTime(23, 59, 58));
    aturJam(tetap);
    QCOMPARE(Sekarang(), tetap);
    QCOMPARE(HariIni(), QDate(2026, 3, 5));
    // Without a value the real clock applies again. The check below allows five seconds, because
    // the two readings are taken at slightly different moments.
    aturJam(std::nullopt);
    QVERIFY(qAbs(Sekarang().secsTo(QDateTime::currentDateTime())) < 5);
}

void tst_Sistem::folderProgramDariEnv() {
    QTemporaryDir d;
    // The slash at the end is deliberate: folderProgram must drop it, so that fileProgram does not
    // produce a double slash.
    EnvSementara env("WIRAPASAR_HOME", (d.path() + QStringLiteral("/")).toUtf8());
    QCOMPARE(folderProgram(), d.path());
    QCOMPARE(fileProgram(QStringLiteral("database.ini")), d.path() + QStringLiteral("/database.ini"));
}

void tst_Sistem::folderProgramDiSampingProgram() {
    // A null array unsets WIRAPASAR_HOME, so the folder has to come from the running program's own
    // location.
    EnvSementara env("WIRAPASAR_HOME", QByteArray());
    QCOMPARE(folderProgram(), QCoreApplication::applicationDirPath()); // the build folder is writable
}

// Each row is a name to look for among the files that the test below lays out in the folder
// "prog".
void tst_Sistem::cariProgramDiFolder_data() {
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("ditemukan"); // the file name found, empty for none
    QTest::newRow("tanpa .exe") << "BackupDb.exe"
                                << "BackupDb";
    // Both Tool.exe and Tool exist, so this row shows that the exact name wins over the one
    // without its ending.
    QTest::newRow("nama persis dulu") << "Tool.exe"
                                      << "Tool.exe";
    QTest::newRow("nama tanpa akhiran") << "BackupDb"
                                        << "BackupDb";
    QTest::newRow("tidak bisa dijalankan") << "Catatan"
                                           << "";
    QTest::newRow("tidak ada") << "TidakAda.exe"
                               << "";
    // An executable BackupDb really exists one level up, so an empty result can only come from
    // refusing to leave the folder.
    QTest::newRow("keluar folder") << "../BackupDb"
                                   << "";
    QTest::newRow("kosong") << ""
                            << "";
    // Dropping ".exe" leads to the folder Sub. Folders carry execute permission too, so testing
    // that permission alone would accept it.
    QTest::newRow("folder") << "Sub.exe"
                            << "";
}

void tst_Sistem::cariProgramDiFolder() {
    QFETCH(QString, nama);
    QFETCH(QString, ditemukan);
    QTemporaryDir d;
    const QString prog = d.filePath(QStringLiteral("prog"));
    QVERIFY(QDir().mkpath(prog + QStringLiteral("/Sub")));
    tulisFile(prog + QStringLiteral("/BackupDb"), "#!/bin/sh\n", true);
    tulisFile(prog + QStringLiteral("/Tool.exe"), "#!/bin/sh\n", true);
    tulisFile(prog + QStringLiteral("/Tool"), "#!/bin/sh\n", true);
    tulisFile(prog + QStringLiteral("/Catatan"), "teks\n");
    tulisFile(d.filePath(QStringLiteral("BackupDb")), "#!/bin/sh\n", true);
    EnvSementara env("WIRAPASAR_HOME", prog.toUtf8());
    QCOMPARE(wp::sys::cariProgramDiFolder(nama),
             ditemukan.isEmpty() ? QString() : prog + QLatin1Char('/') + ditemukan);
}

void tst_Sistem::cariDiPath() {
    QTemporaryDir d;
    tulisFile(d.filePath(QStringLiteral("kalk-b")), "#!/bin/sh\n", true);
    tulisFile(d.filePath(QStringLiteral("kalk-c")), "#!/bin/sh\n", true);
    tulisFile(d.filePath(QStringLiteral("kalk-teks")), "teks\n");
    // PATH holds just this folder, so programs installed on the machine cannot affect the result.
    EnvSementara env("PATH", d.path().toUtf8());
    // The order of the list decides: kalk-a does not exist, and kalk-c comes before kalk-b
    // although both could be run.
    QCOMPARE(
        wp::sys::cariDiPath({QStringLiteral("kalk-a"), QStringLiteral("kalk-c"), QStringLiteral("kalk-b")}),
        d.filePath(QStringLiteral("kalk-c")));
    QCOMPARE(wp::sys::cariDiPath({QStringLiteral("kalk-a"), QStringLiteral("kalk-teks")}), QString());
    QCOMPARE(wp::sys::cariDiPath({}), QString());
}

// aturProses installs the given object and returns the one that was active, which makes the swap
// reversible.
void tst_Sistem::aturProsesMenukar() {
    auto perekam = std::make_shared<ProsesUji>();
    auto asli = aturProses(perekam);
    QVERIFY(asli);
    QCOMPARE(&proses(), perekam.get());
    // The call reaches the recorder, which counts it, so the test program is not really restarted.
    QVERIFY(proses().restartSelf());
    QCOMPARE(perekam->dimulaiUlang, 1);
    QCOMPARE(aturProses(asli), perekam);
    QCOMPARE(&proses(), asli.get());
}

// Run in a child copy of this test program (see main): the step must run, no destructor may.
void tst_Sistem::endNowMenjalankanLangkahLaluBerhenti() {
    QTemporaryDir d;
    const QString jejak = d.filePath(QStringLiteral("jejak"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This variable makes main in the child go to akhiriSekarang instead of running the tests,
    // which would otherwise start further children.
    env.insert(QStringLiteral("WP_UJI_AKHIR"), jejak);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 7);
    // Both steps must be there in the order they were registered. A normal exit would also have
    // added "destruktor " from the static object in the child.
    QCOMPARE(isiFile(jejak), QByteArray("langkah1 langkah2 "));
}

void tst_Sistem::startDetachedHanyaPathAbsolut() {
    QTemporaryDir d;
    const QString skrip = d.filePath(QStringLiteral("catat"));
    const QString hasil = d.filePath(QStringLiteral("hasil"));
    // The script prints each argument followed by a bar. It writes to a temporary name and renames
    // that, so the polling below cannot see a half-written result.
    tulisFile(skrip,
              "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + hasil.toUtf8() + "\"\n",
              true);
    // A bare name is refused even though a script called "catat" exists in the temporary folder.
    QVERIFY(!proses().startDetached(QStringLiteral("catat"), {}, false));
    // The blank and the semicolon would split the text if a shell read it. The expected "satu
    // dua|a;b|" shows two whole arguments.
    QVERIFY(proses().startDetached(skrip, {QStringLiteral("satu dua"), QStringLiteral("a;b")}, true));
    // The started program runs on its own, so the result is polled for up to five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(isiFile(hasil), QByteArray("satu dua|a;b|"), 5000);
}

void tst_Sistem::openWithDefaultMemakaiXdgOpen() {
    QTemporaryDir d;
    const QString hasil = d.filePath(QStringLiteral("dibuka"));
    // The blank and the ampersand in the name check that the path reaches the opener as a single
    // argument.
    const QString dok = d.filePath(QStringLiteral("laporan & data.xlsx"));
    tulisFile(dok, "x");
    QVERIFY(QDir().mkpath(d.filePath(QStringLiteral("bin"))));
    {
        // PATH names a folder that does not exist, so no xdg-open can be found. The block ends the
        // object's life and restores PATH before the second one is made.
        EnvSementara env("PATH", d.filePath(QStringLiteral("kosong")).toUtf8());
        QVERIFY(!proses().openWithDefault(dok));
    }
    tulisFile(d.filePath(QStringLiteral("bin/xdg-open")),
              "#!/bin/sh\nprintf '%s' \"$1\" > \"" + hasil.toUtf8() + "\"\n", true);
    // The replacement opener works with so bare a PATH because it names /bin/sh in full and printf
    // is built into the common shells.
    EnvSementara env("PATH", d.filePath(QStringLiteral("bin")).toUtf8());
    // The opener is available now, so the refusal here is due to the missing document alone.
    QVERIFY(!proses().openWithDefault(d.filePath(QStringLiteral("tidak-ada.xlsx"))));
    QVERIFY(proses().openWithDefault(dok));
    QTRY_COMPARE_WITH_TIMEOUT(isiFile(hasil), dok.toUtf8(), 5000);
}

void tst_Sistem::openWithDefaultMenungguJawaban_data()
{
    QTest::addColumn<QByteArray>("akhir");
    QTest::addColumn<bool>("dibuka");
    QTest::newRow("dibuka") << QByteArray("exit 0") << true;
    QTest::newRow("tidak ada program") << QByteArray("exit 3") << false;
    QTest::newRow("gagal membuka") << QByteArray("exit 4") << false;
    // The script kills itself with signal 9, so it ends without an exit code of its own. That must
    // not be taken for success.
    QTest::newRow("dihentikan") << QByteArray("kill -9 $$") << false;
}

// The opener's own answer decides, not that it started.
void tst_Sistem::openWithDefaultMenungguJawaban()
{
    QFETCH(QByteArray, akhir);
    QFETCH(bool, dibuka);
    QTemporaryDir d;
    const QString dok = d.filePath(QStringLiteral("eksport.xlsx"));
    tulisFile(dok, "x");
    QVERIFY(QDir().mkpath(d.filePath(QStringLiteral("bin"))));
    tulisFile(d.filePath(QStringLiteral("bin/xdg-open")), "#!/bin/sh\n" + akhir + "\n", true);
    EnvSementara env("PATH", d.filePath(QStringLiteral("bin")).toUtf8());
    QCOMPARE(proses().openWithDefault(dok), dibuka);
}

void tst_Sistem::petaPort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("path");
    // The expected LPT1 path depends on the machine: the USB printer device if it exists,
    // otherwise /dev/lp0.
    const QString lp0 = QFileInfo::exists(QStringLiteral("/dev/usb/lp0")) ? QStringLiteral("/dev/usb/lp0")
                                                                          : QStringLiteral("/dev/lp0");
    QTest::newRow("NO") << "NO"
                        << "";
    QTest::newRow("no dengan blank") << " no "
                                     << "";
    // COM numbers start at 1 and ttyS numbers at 0, so COM1 is ttyS0 and COM25 below is ttyS24.
    QTest::newRow("COM1") << "COM1"
                          << "/dev/ttyS0";
    QTest::newRow("com25") << "com25"
                           << "/dev/ttyS24";
    QTest::newRow("LPT1") << "LPT1" << lp0;
    QTest::newRow("alamat dipangkas") << " /dev/usb/lp1 "
                                      << "/dev/usb/lp1";
    // Device paths are case-sensitive on Linux, so an address is trimmed but its letters stay as
    // they are.
    QTest::newRow("alamat tetap hurufnya") << "/dev/Laci"
                                           << "/dev/Laci";
    // 26 is beyond the highest port number, so the text is not translated and comes back
    // unchanged. kirimBerhentiSetelahBatas shows what sending to it then reports.
    QTest::newRow("COM26 bukan port") << "COM26"
                                      << "COM26";
}

void tst_Sistem::petaPort() {
    QFETCH(QString, port);
    QFETCH(QString, path);
    QCOMPARE(wp::sys::petaPort(port), path);
}

// Accepts NO, LPT and COM with a number from 1 to 25, and addresses that start with a slash or two
// backslashes and have more text after that.
void tst_Sistem::portSah_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("sah");
    QTest::newRow("NO") << "NO" << true;
    QTest::newRow("No blank") << " No " << true;
    QTest::newRow("LPT1") << "LPT1" << true;
    QTest::newRow("lpt25") << "lpt25" << true;
    QTest::newRow("COM1") << "COM1" << true;
    QTest::newRow("Com25") << "Com25" << true;
    QTest::newRow("alamat") << "/dev/ttyUSB0" << true;
    QTest::newRow("unc") << "\\\\kasir\\printer" << true;
    QTest::newRow("kosong") << "" << false;
    // COM0 and COM26 lie just outside the two ends of the range.
    QTest::newRow("COM0") << "COM0" << false;
    QTest::newRow("COM26") << "COM26" << false;
    QTest::newRow("LPT26") << "LPT26" << false;
    // A leading zero is refused, so each port has one spelling apart from letter case and outer
    // blanks.
    QTest::newRow("nol di depan") << "COM01" << false;
    QTest::newRow("tanpa nomor") << "COM" << false;
    QTest::newRow("COM 1") << "COM 1" << false;
    QTest::newRow("teks") << "laci" << false;
    QTest::newRow("relatif") << "dev/ttyS0" << false;
    QTest::newRow("garis miring saja") << "/" << false;
    QTest::newRow("dua garis balik saja") << "\\\\" << false;
    QTest::newRow("huruf drive di Linux") << "C:\\laci" << false;
    // A line break inside an address is refused even though the text starts like a proper device
    // path.
    QTest::newRow("baris baru") << "/dev/tty\nS0" << false;
}

void tst_Sistem::portSah() {
    QFETCH(QString, port);
    QFETCH(bool, sah);
    QCOMPARE(wp::sys::portSah(port), sah);
}

// Port names are stored trimmed and in capitals, while addresses are only trimmed.
void tst_Sistem::portDisimpan_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("disimpan");
    QTest::newRow("no") << " no "
                        << "NO";
    QTest::newRow("com3") << "com3"
                          << "COM3";
    QTest::newRow("lpt2") << " lpt2 "
                          << "LPT2";
    QTest::newRow("alamat tetap hurufnya") << "/dev/Usb/Lp0 "
                                           << "/dev/Usb/Lp0";
    // Since 26 is out of range this is not a port name, so it keeps its small letters.
    QTest::newRow("com26 hanya dipangkas") << " com26"
                                           << "com26";
}

void tst_Sistem::portDisimpan() {
    QFETCH(QString, port);
    QFETCH(QString, disimpan);
    QCOMPARE(wp::sys::portDisimpan(port), disimpan);
}

void tst_Sistem::kirimKePtyTepatBytenya() {
    PtyUji pty;
    QVERIFY(pty.ok());
    QByteArray data;
    // All 256 byte values are sent because a terminal in its usual mode changes or acts on some of
    // them, such as line feed, carriage return and the flow control characters.
    for (int i = 0; i < 256; ++i)
        data.append(char(i));
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // Together with the loop this makes 263 bytes.
    data.append("\x1bp\x00\x19\xfa\n\r", 7);
    // The blank in front checks that the port text is trimmed before the device is opened.
    kirimKePort(QStringLiteral(" ") + pty.pathSlave(), data);
    QCOMPARE(pty.bacaSemua(2000), data);
}

// /dev/null is a character device but not a terminal, so sending must also work where terminal
// settings cannot be applied. The test passes when no exception is thrown.
void tst_Sistem::kirimKePerangkatNull() {
    kirimKePort(QStringLiteral("/dev/null"), QByteArray("\x1bp\x00", 3));
}

void tst_Sistem::kirimNoTidakMengirim() {
    QTemporaryDir d;
    const QString lama = QDir::currentPath();
    // The current directory becomes an empty folder, so a file made by mistake under the name "NO"
    // would show up in the listing below.
    QDir::setCurrent(d.path());
    kirimKePort(QStringLiteral("NO"), "abc");
    kirimKePort(QStringLiteral(" no "), "abc");
    // Restored before the check, because a failed QVERIFY leaves the function at once and would
    // skip it.
    QDir::setCurrent(lama);
    QVERIFY(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void tst_Sistem::kirimDitolak_data() {
    QTest::addColumn<QString>("nama"); // made in a temporary folder
    QTest::addColumn<QString>("awalPesan");
    QTest::newRow("file biasa") << "biasa.txt"
                                << "Port bukan perangkat: ";
    QTest::newRow("tidak ada") << "tidak-ada"
                               << "Port tidak ditemukan: ";
    QTest::newRow("folder") << "folder"
                            << "Port bukan perangkat: ";
    // Opening a FIFO for writing can block until somebody reads it, so it has to be refused by its
    // type.
    QTest::newRow("fifo") << "fifo"
                          << "Port bukan perangkat: ";
    // The link leads to a regular file, so what counts is the type of its target.
    QTest::newRow("tautan ke file") << "tautan"
                                    << "Port bukan perangkat: ";
}

void tst_Sistem::kirimDitolak() {
    QFETCH(QString, nama);
    QFETCH(QString, awalPesan);
    QTemporaryDir d;
    tulisFile(d.filePath(QStringLiteral("biasa.txt")), "isi lama");
    QVERIFY(QDir().mkpath(d.filePath(QStringLiteral("folder"))));
    QCOMPARE(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    QVERIFY(QFile::link(d.filePath(QStringLiteral("biasa.txt")), d.filePath(QStringLiteral("tautan"))));
    const QString path = d.filePath(nama);

    // The message must end with the full path, so the user can see which port was meant.
    QCOMPARE(pesanGalat(path, "\x1bp"), awalPesan + path);
    // A refused send must neither alter the regular file, which the link also points to, nor
    // create the missing one.
    QCOMPARE(isiFile(d.filePath(QStringLiteral("biasa.txt"))), QByteArray("isi lama"));
    QVERIFY(!QFileInfo::exists(d.filePath(QStringLiteral("tidak-ada"))));
}

void tst_Sistem::kirimBerhentiSetelahBatas() {
    // COM26 is not translated to a device, so it is looked up under that very text and not found.
    QCOMPARE(pesanGalat(QStringLiteral("COM26"), "x"), QStringLiteral("Port tidak ditemukan: COM26"));
    PtyUji pty;
    QVERIFY(pty.ok());
    // Nobody reads the master side, so the terminal's buffer fills and the write must give up.
    QElapsedTimer t;
    t.start();
    // 8 << 20 is 8 MiB, far more than a terminal buffers, so the write cannot finish and has to
    // stop at the limit of 300 ms.
    QCOMPARE(pesanGalat(pty.pathSlave(), QByteArray(8 << 20, 'x'), 300),
             QStringLiteral("Perangkat tidak menjawab: ") + pty.pathSlave());
    // The lower bound shows that it really waited, with 50 ms of slack for timing. The upper bound
    // shows that it did not hang.
    QVERIFY(t.elapsed() >= 250);
    QVERIFY(t.elapsed() < 5000);
}

// The child copy run by endNowMenjalankanLangkahLaluBerhenti.
[[noreturn]] static void akhiriSekarang(const QString &jejak) {
    // Leaves a mark in the trace file if it is ever destroyed, which is how the parent test
    // notices a normal exit.
    struct Penjaga {
        QString jejak;
        ~Penjaga() {
            QFile f(jejak);
            if (f.open(QIODevice::Append))
                f.write("destruktor ");
        }
    };
    // Static, because exit runs the destructors of static objects, whereas a local object would
    // prove nothing about how the process ended.
    static Penjaga penjaga{jejak};
    // The steps append to the file, so its text shows their order. The lambda copies the path and
    // holds a pointer to a literal, and both stay valid until endNow runs the steps.
    for (const char *langkah : {"langkah1 ", "langkah2 "})
        tambahSebelumAkhir([jejak, langkah] {
            QFile f(jejak);
            if (f.open(QIODevice::Append))
                f.write(langkah);
        });
    // The parent compares the exit code with this 7, a value that neither success nor the abort
    // below would give.
    proses().endNow(7);
    std::abort(); // endNow never returns
}

// Written out instead of using the QtTest macro, because the program must be able to act as the
// child before any test starts.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Set only by endNowMenjalankanLangkahLaluBerhenti for its child. In an ordinary run it is
    // empty and the tests follow.
    const QString jejak = qEnvironmentVariable("WP_UJI_AKHIR");
    if (!jejak.isEmpty())
        akhiriSekarang(jejak);
    tst_Sistem t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Sistem.moc"
