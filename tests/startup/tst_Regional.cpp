// The regional-settings check and its enforcement, with recorded message boxes and program starts.
#include "platform/settings/PengaturanPengguna.h"
#include "startup/Regional.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {

const QString kInternational = QStringLiteral("Control Panel\\International");
// The location is kept in a subkey of its own, and for that reason nilaiEnglish adds it apart from
// the table.
const QString kGeo = QStringLiteral("Control Panel\\International\\Geo");

struct Nilai {
    QString kunci;
    QString nama;
    QString data;
};

// The values the program must write when it forces the English settings: 37 from the table under
// kInternational and one under kGeo, 38 in all. paksaNegaraLainMenulisSemua checks that number, so
// a change here must be made there too.
QList<Nilai> nilaiEnglish() {
    QList<Nilai> n;
    const char *const daftar[][2] = {
        {"iCountry", "1"},
        {"iCurrDigits", "2"},
        {"iCurrency", "0"},
        {"iDate", "0"},
        {"iDigits", "2"},
        {"iLZero", "1"},
        {"iMeasure", "1"},
        {"iNegCurr", "0"},
        {"iTime", "0"},
        {"iTLZero", "0"},
        {"Locale", "00000409"},
        {"s1159", "AM"},
        {"s2359", "PM"},
        {"sCountry", "United States"},
        {"sCurrency", "$"},
        {"sDate", "/"},
        {"sDecimal", "."},
        {"sLanguage", "ENU"},
        {"sList", ","},
        {"sLongDate", "dddd, MMMM dd, yyyy"},
        {"sShortDate", "M/d/yyyy"},
        {"sThousand", ","},
        {"sTime", ":"},
        {"sTimeFormat", "h:mm:ss tt"},
        {"iTimePrefix", "0"},
        {"sMonDecimalSep", "."},
        {"sMonThousandSep", ","},
        {"iNegNumber", "1"},
        {"sNativeDigits", "0123456789"},
        {"NumShape", "1"},
        {"iCalendarType", "1"},
        {"iFirstDayOfWeek", "6"},
        {"iFirstWeekOfYear", "0"},
        {"sGrouping", "3;0"},
        {"sMonGrouping", "3;0"},
        {"sPositiveSign", ""},
        {"sNegativeSign", "-"},
    };
    for (const auto &d : daftar)
        n.append({kInternational, QString::fromLatin1(d[0]), QString::fromLatin1(d[1])});
    n.append({kGeo, QStringLiteral("Nation"), QStringLiteral("244")});
    return n;
}

// Compared whole with the text of the message box, so a change of wording in the program must be
// repeated here letter for letter.
const QString kTeksRegional = QStringLiteral(
    "Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - English (United States). Demi "
    "kelancaran, ubahlah settingan Regional Setting ke English (United States)");

} // namespace

// Each test gets an empty settings folder and a PATH with just one empty folder in it. A program
// can be found only if the test has created it with buatProgram, so the result does not depend on
// the desktop installed.
class TstRegional : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cekLolosTanpaPesan();
    void cekGagalSekaliPesanLaluApplet();
    void cekGagalSemuaBulanTetapSekali();
    void cekSungguhanTidakBergantungLocale();
    void appletRegionalDiDesktop();

    void bukaControlPanelNomorLainDiam_data();
    void bukaControlPanelNomorLainDiam();

    void paksaUnitedStatesTidakMenulis();
    void paksaNegaraLainMenulisSemua_data();
    void paksaNegaraLainMenulisSemua();
    void paksaMengikutiLocale();

    void folderProperCase_data();
    void folderProperCase();
    void ambilFolderSystem();

private:
    void buatProgram(const QString &nama);
    std::unique_ptr<QTemporaryDir> folder_;
    QString binDir_;
    QByteArray pathLama_;
};

// Runs once before the first init, which is the last moment the real PATH can still be read.
void TstRegional::initTestCase() {
    pathLama_ = qgetenv("PATH");
}

void TstRegional::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The settings go to a new folder for each test and data row, so the values under HKCU start
    // out absent.
    settings::aturFolder(folder_->path());
    binDir_ = folder_->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(binDir_));
    qputenv("PATH", binDir_.toLocal8Bit());
}

// Runs after a failed test too, which is why the locale is put back here and not at the end of
// cekSungguhanTidakBergantungLocale.
void TstRegional::cleanup() {
    qputenv("PATH", pathLama_);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstRegional::buatProgram(const QString &nama) {
    QFile f(binDir_ + QLatin1Char('/') + nama);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // A search along PATH passes over files that may not be executed, so without this permission
    // the program would seem not to be installed.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The applet program is present on purpose: that nothing is started then follows from the
// successful check and not from a missing program.
void TstRegional::cekLolosTanpaPesan() {
    buatProgram(QStringLiteral("gnome-control-center"));
    PesanUji pesan;
    PasangProsesUji proses;
    QStringList dibaca;
    QVERIFY(cekRegionalDengan([&](const QString &t) {
        dibaca << t;
        return true;
    }));
    // One date for each month, the first day of each in 2010, so every English month name is
    // tried.
    QCOMPARE(dibaca.size(), 12);
    QCOMPARE(dibaca.first(), QStringLiteral("01 January 2010"));
    QCOMPARE(dibaca.last(), QStringLiteral("01 December 2010"));
    QCOMPARE(pesan.jumlah(), 0);
    QCOMPARE(proses->dimulai.size(), 0);
}

void TstRegional::cekGagalSekaliPesanLaluApplet() {
    buatProgram(QStringLiteral("gnome-control-center"));
    PesanUji pesan;
    PasangProsesUji proses;
    QStringList dibaca;
    // Starts at -1 so that a message box that never appeared is not confused with 0 programs
    // started.
    int dimulaiSaatPesan = -1;
    pesan.saatKotak([&](const ui::KotakPesan &) { dimulaiSaatPesan = int(proses->dimulai.size()); });
    // The reader refuses only March, so January and February pass and the third date ends the
    // check.
    QVERIFY(!cekRegionalDengan([&](const QString &t) {
        dibaca << t;
        return !t.contains(QLatin1String("March"));
    }));

    // The months after the first failure are not tried.
    QCOMPARE(dibaca, (QStringList{"01 January 2010", "01 February 2010", "01 March 2010"}));
    QCOMPARE(pesan.jumlah(), 1);
    const ui::KotakPesan &k = pesan.terakhir();
    QCOMPARE(k.teks, kTeksRegional);
    QCOMPARE(k.judul, QStringLiteral("Pengaturan Regional Setting"));
    QCOMPARE(k.ikon, ui::Ikon::Informasi);
    QCOMPARE(k.tombol, ui::Tombol::Ok);
    // The applet comes after the message has been answered.
    QCOMPARE(dimulaiSaatPesan, 0);
    QCOMPARE(proses->dimulai.size(), 1);
    QCOMPARE(proses->dimulai[0].program, binDir_ + QStringLiteral("/gnome-control-center"));
    QCOMPARE(proses->dimulai[0].args, QStringList{QStringLiteral("region")});
}

void TstRegional::cekGagalSemuaBulanTetapSekali() {
    PesanUji pesan;
    PasangProsesUji proses;
    int dibaca = 0;
    QVERIFY(!cekRegionalDengan([&](const QString &) {
        ++dibaca;
        return false;
    }));
    QCOMPARE(dibaca, 1);
    QCOMPARE(pesan.jumlah(), 1);
    // No applet program on the path: the start is skipped.
    QCOMPARE(proses->dimulai.size(), 0);

    // A second failing check shows the message again, so "once" holds for one check and not for
    // the whole run of the program.
    QVERIFY(!cekRegionalDengan([](const QString &) { return false; }));
    QCOMPARE(pesan.jumlah(), 2);
}

void TstRegional::cekSungguhanTidakBergantungLocale() {
    buatProgram(QStringLiteral("gnome-control-center"));
    // Indonesian has other month names (Januari for January), so a check that read the dates with
    // the default locale would fail here and show the message.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    PesanUji pesan;
    PasangProsesUji proses;
    CekRegionalSetting();
    QCOMPARE(pesan.jumlah(), 0);
    QCOMPARE(proses->dimulai.size(), 0);
}

void TstRegional::appletRegionalDiDesktop() {
#ifdef Q_OS_WIN
    QSKIP("the desktop applets are the fallback of other systems");
#else
    PasangProsesUji proses;
    buatProgram(QStringLiteral("systemsettings"));
    BukaControlPanel(16);
    QCOMPARE(proses->dimulai.size(), 1);
    QCOMPARE(proses->dimulai[0].program, binDir_ + QStringLiteral("/systemsettings"));
    QCOMPARE(proses->dimulai[0].args, QStringList{QStringLiteral("kcm_regionandlang")});

    // With both present the GNOME one is taken first.
    buatProgram(QStringLiteral("gnome-control-center"));
    BukaControlPanel(16);
    // The recorder keeps the earlier start, so the new one is the second entry. systemsettings is
    // still there, and the choice is really between the two.
    QCOMPARE(proses->dimulai.size(), 2);
    QCOMPARE(proses->dimulai[1].program, binDir_ + QStringLiteral("/gnome-control-center"));
    QCOMPARE(proses->dimulai[1].args, QStringList{QStringLiteral("region")});
#endif
}

// These numbers must do nothing at all. On Windows only 21 and -1 are tried; the other rows are
// left out there.
void TstRegional::bukaControlPanelNomorLainDiam_data() {
    QTest::addColumn<int>("nomor");
    QTest::newRow("21") << 21;
    QTest::newRow("-1") << -1;
#ifndef Q_OS_WIN
    QTest::newRow("0") << 0;
    QTest::newRow("5 tombol") << 5;
    QTest::newRow("6 tombol") << 6;
    QTest::newRow("19") << 19;
    QTest::newRow("20 tweakui") << 20;
#endif
}

void TstRegional::bukaControlPanelNomorLainDiam() {
    QFETCH(int, nomor);
    // Both desktop programs exist, so if nothing starts it is because of the number and not
    // because no program was found.
    buatProgram(QStringLiteral("gnome-control-center"));
    buatProgram(QStringLiteral("systemsettings"));
    PesanUji pesan;
    PasangProsesUji proses;
    BukaControlPanel(nomor);
    QCOMPARE(proses->dimulai.size(), 0);
    QCOMPARE(proses->dibuka.size(), 0);
    QCOMPARE(pesan.jumlah(), 0);
}

// The exact name "United States" counts as already right, and not one of the 38 values may be
// written.
void TstRegional::paksaUnitedStatesTidakMenulis() {
    paksaRegionalUntuk(QStringLiteral("United States"));
    for (const Nilai &n : nilaiEnglish())
        QVERIFY2(!settings::AdaSetting(QStringLiteral("HKCU"), n.kunci, n.nama), qPrintable(n.nama));
}

void TstRegional::paksaNegaraLainMenulisSemua_data() {
    QTest::addColumn<QString>("negara");
    // The country is compared with its case: "united states" is not "United States" and is handled
    // like any other country.
    QTest::newRow("beda huruf") << "united states";
    QTest::newRow("Indonesia") << "Indonesia";
    QTest::newRow("tidak diketahui") << "";
}

void TstRegional::paksaNegaraLainMenulisSemua() {
    QFETCH(QString, negara);
    paksaRegionalUntuk(negara);
    const QList<Nilai> semua = nilaiEnglish();
    QCOMPARE(semua.size(), 38);
    for (const Nilai &n : semua) {
        // Presence is checked apart from the contents, because an empty value read back would look
        // the same as a missing one.
        QVERIFY2(settings::AdaSetting(QStringLiteral("HKCU"), n.kunci, n.nama), qPrintable(n.nama));
        QCOMPARE(BacaRegistry(n.kunci, n.nama), n.data);
    }
    // The empty sign is written, not left out, and the location sits in its own key.
    QCOMPARE(settings::GetSetting(QStringLiteral("HKCU"), kInternational, QStringLiteral("sPositiveSign"),
                                  QStringLiteral("hilang")),
             QString());
    // Nation must not turn up under the parent key as well, which would mean the two keys had been
    // mixed up.
    QVERIFY(!settings::AdaSetting(QStringLiteral("HKCU"), kInternational, QStringLiteral("Nation")));
    QCOMPARE(settings::GetSetting(QStringLiteral("HKCU"), kGeo, QStringLiteral("Nation")),
             QStringLiteral("244"));
}

void TstRegional::paksaMengikutiLocale() {
    PaksaRegionalEnglish();
    const bool tertulis =
        settings::AdaSetting(QStringLiteral("HKCU"), kInternational, QStringLiteral("sDecimal"));
    // Both results are valid, depending on the machine that runs the test. What has to hold is
    // that the values are written exactly when the country is not "United States"; sDecimal stands
    // for all of them.
    QCOMPARE(tertulis, AmbilLocaleInfo(0x1002) != QLatin1String("United States"));
}

void TstRegional::folderProperCase_data() {
    QTest::addColumn<QString>("mentah");
    QTest::addColumn<QString>("hasil");
    // Words are separated by blanks, not by backslashes. This whole path is one word, so only its
    // first letter is upper case and WINDOWS becomes windows.
    QTest::newRow("windows") << "C:\\WINDOWS\\system32"
                             << "C:\\windows\\system32";
    QTest::newRow("garis miring akhir") << "C:\\WINDOWS\\SYSTEM32\\"
                                        << "C:\\windows\\system32";
    // Three words, "c:\program", "files\my" and "APP", give "C:\program", "Files\my" and "App".
    QTest::newRow("kata dipisah blank") << "c:\\program files\\my APP"
                                        << "C:\\program Files\\my App";
    // Both blanks are kept, so the path is not rebuilt with single ones; the backslash at the end
    // is dropped.
    QTest::newRow("dua blank") << "d:\\a  b\\"
                               << "D:\\a  B";
    QTest::newRow("unix") << "/usr/lib"
                          << "/usr/lib";
    // Dropping the last backslash leaves nothing here, and the result is empty rather than an
    // error.
    QTest::newRow("hanya garis miring") << "\\"
                                        << "";
    QTest::newRow("kosong") << ""
                            << "";
}

void TstRegional::folderProperCase() {
    QFETCH(QString, mentah);
    QFETCH(QString, hasil);
    QCOMPARE(FolderProperCase(mentah), hasil);
}

void TstRegional::ambilFolderSystem() {
#ifdef Q_OS_WIN
    QVERIFY(!AmbilFolderSystem().isEmpty());
    // Without a backslash at the end, as in FolderProperCase, a caller can add one and a file
    // name.
    QVERIFY(!AmbilFolderSystem().endsWith(QLatin1Char('\\')));
#else
    QCOMPARE(AmbilFolderSystem(), QStringLiteral("/usr/lib"));
#endif
}

QTEST_MAIN(TstRegional)
#include "tst_Regional.moc"
