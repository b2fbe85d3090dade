// The regional-settings check at login and its enforcement when the main window loads.
#include "startup/Regional.h"

#include "platform/convert/Konversi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace wp {

namespace {

// The numbers are the ones GetLocaleInfoW takes. They are defined here because AmbilLocaleInfo
// also uses them on other platforms to tell which item is wanted.
constexpr int kLocaleSEngCountry = 0x1002;
constexpr int kLocaleSEngLanguage = 0x1001;

// English names on purpose: cekRegionalDengan builds its test dates from them, and a reader tied
// to another language fails on at least one.
const char *const kBulan[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};

// One registry value: the key path below HKEY_CURRENT_USER, the name of the value, and its data.
struct NilaiRegional {
    const char *kunci;
    const char *nama;
    const char *data;
};

const char kInternational[] = "Control Panel\\International";

// Everything is text, numbers included, because TulisRegistry writes strings only. The last row
// goes to a key of its own, which is why each row carries its path.
const NilaiRegional kNilaiEnglish[] = {
    {kInternational, "iCountry", "1"},
    {kInternational, "iCurrDigits", "2"},
    {kInternational, "iCurrency", "0"},
    {kInternational, "iDate", "0"},
    {kInternational, "iDigits", "2"},
    {kInternational, "iLZero", "1"},
    {kInternational, "iMeasure", "1"},
    {kInternational, "iNegCurr", "0"},
    {kInternational, "iTime", "0"},
    {kInternational, "iTLZero", "0"},
    {kInternational, "Locale", "00000409"},
    {kInternational, "s1159", "AM"},
    {kInternational, "s2359", "PM"},
    {kInternational, "sCountry", "United States"},
    {kInternational, "sCurrency", "$"},
    {kInternational, "sDate", "/"},
    {kInternational, "sDecimal", "."},
    {kInternational, "sLanguage", "ENU"},
    {kInternational, "sList", ","},
    {kInternational, "sLongDate", "dddd, MMMM dd, yyyy"},
    {kInternational, "sShortDate", "M/d/yyyy"},
    {kInternational, "sThousand", ","},
    {kInternational, "sTime", ":"},
    {kInternational, "sTimeFormat", "h:mm:ss tt"},
    {kInternational, "iTimePrefix", "0"},
    {kInternational, "sMonDecimalSep", "."},
    {kInternational, "sMonThousandSep", ","},
    {kInternational, "iNegNumber", "1"},
    {kInternational, "sNativeDigits", "0123456789"},
    {kInternational, "NumShape", "1"},
    {kInternational, "iCalendarType", "1"},
    {kInternational, "iFirstDayOfWeek", "6"},
    {kInternational, "iFirstWeekOfYear", "0"},
    {kInternational, "sGrouping", "3;0"},
    {kInternational, "sMonGrouping", "3;0"},
    {kInternational, "sPositiveSign", ""},
    {kInternational, "sNegativeSign", "-"},
    {"Control Panel\\International\\Geo", "Nation", "244"},
};

#ifdef Q_OS_WIN
// The applets by number; 5, 6 and 20 are handled apart.
const char *perintahApplet(int nomor) {
    switch (nomor) {
    case 0:
        return "rundll32.exe shell32.dll,Control_RunDLL access.cpl";
    case 1:
        return "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl @1";
    case 2:
        return "rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl,,1";
    case 3:
        return "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0";
    case 4:
        return "rundll32.exe shell32.dll,Control_RunDLL themes.cpl,,0";
    case 7:
        return "rundll32.exe shell32.dll,Control_RunDLL main.cpl @3";
    case 8:
        return "rundll32.exe shell32.dll,Control_RunDLL inetcpl.cpl,,0";
    case 9:
        return "rundll32.exe shell32.dll,Control_RunDLL main.cpl @1";
    case 10:
        return "rundll32.exe shell32.dll,Control_RunDLL modem.cpl";
    case 11:
        return "rundll32.exe shell32.dll,Control_RunDLL main.cpl @0";
    case 12:
        return "rundll32.exe shell32.dll,Control_RunDLL netcpl.cpl";
    case 13:
        return "rundll32.exe shell32.dll,Control_RunDLL password.cpl";
    case 14:
        return "rundll32.exe shell32.dll,Control_RunDLL powercfg.cpl";
    case 15:
        return "rundll32.exe shell32.dll,Control_RunDLL main.cpl @2";
    case 16:
        return "rundll32.exe shell32.dll,Control_RunDLL intl.cpl,,0";
    case 17:
        return "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl @1";
    case 18:
        return "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl,,0";
    case 19:
        return "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl";
    // nullptr stands for an unknown number as well as for those handled apart; BukaControlPanel
    // then goes on to its own branches.
    default:
        return nullptr;
    }
}

// startDetached wants an absolute program path: rundll32.exe is taken from the system folder.
void jalankanPerintah(const QString &baris) {
    // The first word is the program and the rest its arguments: for number 1 these are
    // "shell32.dll,Control_RunDLL", "sysdm.cpl" and "@1".
    QStringList bagian = QProcess::splitCommand(baris);
    if (bagian.isEmpty())
        return;
    // AmbilFolderSystem gives the folder without a closing backslash, so one is added here.
    const QString program = AmbilFolderSystem() + QLatin1Char('\\') + bagian.takeFirst();
    sys::proses().startDetached(program, bagian, false);
}

// Sends one half of a key stroke, down or up; the caller has to pair them, or the key stays
// pressed for the whole desktop.
void tekan(BYTE tombol, bool lepas) {
    keybd_event(tombol, 0, lepas ? KEYEVENTF_KEYUP : 0, 0);
}

const char kAlamatTweakUI[] = "https://www.microsoft.com/en-us/download/search?q=tweakui";
#endif

} // namespace

// Tries "01 January 2010" and so on through December, and stops at the first date the given reader
// cannot read, so the user gets one message and one settings window, not twelve. The reader is a
// parameter, so the outcome can be decided without changing the system's locale.
bool cekRegionalDengan(const std::function<bool(const QString &)> &bisaDibaca) {
    for (const char *bulan : kBulan) {
        if (bisaDibaca(QStringLiteral("01 ") + QLatin1String(bulan) + QStringLiteral(" 2010")))
            continue;
        ui::info(QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - "
                                "English (United States). Demi kelancaran, ubahlah settingan Regional "
                                "Setting ke English (United States)"),
                 QStringLiteral("Pengaturan Regional Setting"));
        BukaControlPanel(16);
        return false;
    }
    return true;
}

void CekRegionalSetting() {
    // Our date reading does not follow the system locale, so this passes wherever it runs.
    cekRegionalDengan([](const QString &teks) { return convert::bacaTanggal(teks).has_value(); });
}

// The comparison is exact. An empty name, which AmbilLocaleInfo gives when the country is unknown,
// therefore also has the English values written.
void paksaRegionalUntuk(const QString &negara) {
    if (negara == QLatin1String("United States"))
        return;
    // Each value is written by itself; one that fails does not hold back the rest.
    for (const NilaiRegional &n : kNilaiEnglish) {
        TulisRegistry(QLatin1String(n.kunci), QLatin1String(n.nama), QLatin1String(n.data));
    }
}

void PaksaRegionalEnglish() {
    paksaRegionalUntuk(AmbilLocaleInfo(kLocaleSEngCountry));
}

void BukaControlPanel(int nomor) {
#ifdef Q_OS_WIN
    // The numbers that are plain commands end here; the rest need key strokes or a look at the
    // disk.
    if (const char *baris = perintahApplet(nomor)) {
        jalankanPerintah(QLatin1String(baris));
        return;
    }
    if (nomor == 5) {
        // Ctrl, Win and F go down in turn, then come up in reverse order, so no modifier is left
        // pressed.
        tekan(VK_CONTROL, false);
        tekan(VK_LWIN, false);
        tekan('F', false);
        tekan('F', true);
        tekan(VK_LWIN, true);
        tekan(VK_CONTROL, true);
    } else if (nomor == 6) {
        // Ctrl is released first: if it were still held, this Win+F would become the Ctrl+Win+F of
        // number 5.
        tekan(VK_CONTROL, true);
        tekan(VK_LWIN, false);
        tekan('F', false);
        tekan('F', true);
        tekan(VK_LWIN, true);
    } else if (nomor == 20) {
        // An applet file of zero bytes counts as not installed, and the user is then asked about
        // the download.
        const QFileInfo applet(AmbilFolderSystem() + QStringLiteral("\\tweakui.cpl"));
        if (applet.exists() && applet.size() > 0) {
            jalankanPerintah(QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL tweakui.cpl"));
        } else if (ui::tanya(QStringLiteral("It appears that you do not have TweakUI installed on your "
                                            "machine.") +
                                 QStringLiteral("\r\n") +
                                 QStringLiteral("Would you like to download this component now?"),
                             QStringLiteral("Missing Component"))) {
            sys::proses().openWithDefault(QLatin1String(kAlamatTweakUI));
        }
    }
#else
    // Only the regional applet has a counterpart on the desktops; a missing one is skipped.
    if (nomor != 16)
        return;
    // GNOME's settings are looked for first and KDE's only if they are absent, so at most one
    // window opens.
    QString program = sys::cariDiPath({QStringLiteral("gnome-control-center")});
    if (!program.isEmpty()) {
        sys::proses().startDetached(program, {QStringLiteral("region")}, false);
        return;
    }
    program = sys::cariDiPath({QStringLiteral("systemsettings")});
    if (!program.isEmpty())
        sys::proses().startDetached(program, {QStringLiteral("kcm_regionandlang")}, false);
#endif
}

QString AmbilFolderSystem() {
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT n = GetSystemDirectoryW(buffer, MAX_PATH + 1);
    // GetSystemDirectoryW gives 0 on failure and the size it needs when the buffer is too small.
    // Both are ruled out before n is used as a length, and the folder is then empty.
    const QString folder = (n > 0 && n <= MAX_PATH) ? QString::fromWCharArray(buffer, int(n)) : QString();
    return FolderProperCase(folder);
#else
    return FolderProperCase(QStringLiteral("/usr/lib"));
#endif
}

QString FolderProperCase(const QString &mentah) {
    // Only the start and a space begin a word, a backslash does not: "C:\WINDOWS\System32" becomes
    // "C:\windows\system32", and "C:\Program Files\" becomes "C:\program Files".
    QString hasil = mentah.toLower();
    bool awalKata = true;
    for (QChar &c : hasil) {
        if (awalKata)
            c = c.toUpper();
        awalKata = (c == QLatin1Char(' '));
    }
    // Callers add their own backslash before a file name, so a closing one is dropped.
    if (hasil.endsWith(QLatin1Char('\\')))
        hasil.chop(1);
    return hasil;
}

void TulisRegistry(const QString &pathKunci, const QString &namaNilai, const QString &data) {
#ifdef Q_OS_WIN
    HKEY kunci = nullptr;
    // Creates the key when it is missing and opens it otherwise, asking only for the right to set
    // values. On failure the value is skipped without a message.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(pathKunci.utf16()), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &kunci, nullptr) != ERROR_SUCCESS)
        return;
    // The size is in bytes and includes the closing null that REG_SZ data should have: "ENU" gives
    // (3 + 1) * 2 = 8.
    const DWORD ukuran = DWORD((data.size() + 1) * sizeof(wchar_t));
    RegSetValueExW(kunci, reinterpret_cast<LPCWSTR>(namaNilai.utf16()), 0, REG_SZ,
                   reinterpret_cast<const BYTE *>(data.utf16()), ukuran);
    RegCloseKey(kunci);
#else
    try {
        // Outside Windows the settings store stands in for the registry, with "HKCU" as
        // application and the key path as section; BacaRegistry has to use the same three names.
        settings::SaveSetting(QStringLiteral("HKCU"), pathKunci, namaNilai, data);
    } catch (...) {
        // A value that cannot be written is skipped; the others still go in.
    }
#endif
}

QString BacaRegistry(const QString &pathKunci, const QString &namaNilai) {
#ifdef Q_OS_WIN
    // Room for 1024 characters with the closing null. A longer value makes the call fail, and so
    // does one that is not a string; both read as an empty string, just like a missing value.
    wchar_t buffer[1024] = {};
    DWORD ukuran = sizeof(buffer);
    if (RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(pathKunci.utf16()),
                     reinterpret_cast<LPCWSTR>(namaNilai.utf16()), RRF_RT_REG_SZ, nullptr, buffer,
                     &ukuran) != ERROR_SUCCESS)
        return QString();
    return QString::fromWCharArray(buffer);
#else
    return settings::GetSetting(QStringLiteral("HKCU"), pathKunci, namaNilai);
#endif
}

QString AmbilLocaleInfo(int item) {
#ifdef Q_OS_WIN
    wchar_t buffer[256] = {};
    // The length returned counts the closing null, hence n - 1 below: "United States" comes back
    // as 14 and 13 characters are kept. 0 means failure.
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LCTYPE(item), buffer, 256);
    return n > 0 ? QString::fromWCharArray(buffer, n - 1) : QString();
#else
    // Only the two items named above are known here; any other gives an empty string. An
    // undetermined country or language is also returned empty, so it is not taken for a real name.
    const QLocale sistem = QLocale::system();
    if (item == kLocaleSEngCountry) {
        return sistem.territory() == QLocale::AnyTerritory ? QString()
                                                           : QLocale::territoryToString(sistem.territory());
    }
    if (item == kLocaleSEngLanguage) {
        return sistem.language() == QLocale::AnyLanguage ? QString()
                                                         : QLocale::languageToString(sistem.language());
    }
    return QString();
#endif
}

} // namespace wp
