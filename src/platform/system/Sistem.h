// What the program needs of the operating system: the clock, the folder beside the program,
// starting and ending programs, and writing bytes to a device port (the cash drawer).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace wp::sys {

// ---- clock --------------------------------------------------------------------------------------
// Invoice numbers, due dates and the event log read the clock here; tests may fix it.
QDateTime Sekarang();
QDate HariIni();
void aturJam(std::optional<QDateTime> tetap);  // nullopt returns to the real clock

// ---- the folder beside the program ---------------------------------------------------------------
// WIRAPASAR_HOME when set; else the executable's folder when writable; else the per-user data folder.
QString folderProgram();
QString fileProgram(const QString& nama);  // folderProgram() + "/" + nama

// ---- programs ------------------------------------------------------------------------------------
class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the process at once: settings flushed by the caller's hook, no close handler runs.
    [[noreturn]] virtual void endNow(int kode) = 0;
    // Starts this program's own executable anew (a normal window), without waiting.
    virtual bool restartSelf() = 0;
    // Starts a program by absolute path without waiting; minimized is a hint for GUI programs.
    virtual bool startDetached(const QString& program, const QStringList& args, bool minimized) = 0;
    // Opens a file with the desktop's default program; false when nothing could open it: no opener,
    // or the opener's answer (its exit status, waited for a few seconds) says it failed.
    virtual bool openWithDefault(const QString& path) = 0;
};

ProcessControl& proses();
// Installs another ProcessControl (tests install recorders); returns the previous one.
std::shared_ptr<ProcessControl> aturProses(std::shared_ptr<ProcessControl> baru);
// The allocator as the program uses it, set once at the start before any thread: blocks of 1 MiB and
// more (a big list's columns and bytes, a read's buffers) are mapped apart and go back to the system
// when freed. Left alone, the allocator raises that threshold after the first big block is freed, and
// every later big list then stays in its heap when it is let go. Threads share two arenas, so that
// what a pool's threads leave in arenas of their own does not stay resident.
void aturMemoriProses();
// Gives the pages the allocator keeps free back to the system, in every thread's arena: called once a
// big list was shown or let go, whose reading threads' blocks would otherwise stay resident.
void kembalikanMemoriBebas();
// The same once the window's thread has painted what it was showing: a trim takes some 10 ms (its
// pages handed back one run at a time), which a list just filled would otherwise wait for before it
// is drawn. Several asks before it runs give one trim. Without an event loop, at once.
void kembalikanMemoriBebasNanti();
// Lists of at least this many rows are big in that sense.
constexpr int kBarisDaftarBesar = 20000;
// After a list (a sheet, an export's rows) of baris rows was shown or let go: the trim above, once
// the window's thread has painted, when the list was big.
void kembalikanMemoriSesudahDaftar(qsizetype baris);

// Run by endNow before the process ends (the settings store and the database register theirs).
void tambahSebelumAkhir(std::function<void()> langkah);
void jalankanSebelumAkhir();

// A program beside the program, by absolute path: the exact name, then the name without ".exe".
// Empty when neither exists.
QString cariProgramDiFolder(const QString& nama);
// The first of the names found on PATH, as an absolute path; empty when none is.
QString cariDiPath(const QStringList& nama);

// ---- device port ---------------------------------------------------------------------------------
class GalatPort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "NO" (any case, blanks around) is no device. LPTn (1..25) maps to /dev/usb/lp(n-1) when that exists,
// else /dev/lp(n-1); COMn (1..25) to /dev/ttyS(n-1); on Windows they are the ports themselves.
// Any other text is taken as a device path. Returns the path to open; empty for "NO".
QString petaPort(const QString& port);
// True when the text is "NO", LPTn, COMn (n 1..25) or a path ("/..." or "\\\\...").
bool portSah(const QString& port);
// The test of a port to be stored: "NO", LPTn or COMn (n 1..25), or the path of a character device
// that exists now (a regular file, a folder or a missing path is refused).
bool portPerangkatSah(const QString& port);
// The form to store: "NO", LPTn and COMn upper-cased and trimmed; a device path only trimmed.
QString portDisimpan(const QString& port);

// Writes all bytes to the port or none: "NO" sends nothing; otherwise only an existing character
// device is opened (never created, never truncated), non-blocking, and the write gives up after
// batasMs. Throws GalatPort with an Indonesian reason on failure.
void kirimKePort(const QString& port, const QByteArray& data, int batasMs = 2000);

}  // namespace wp::sys
