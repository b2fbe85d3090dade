// A process apart from the shop's own: files that come from outside (a workbook to import, a backup
// to restore, a database file someone picked) are read by the program's reading process under limits
// on memory, CPU time, files and system calls, so a parser we cannot patch never runs inside the
// process that holds the shop's windows, connections and secrets. The parent takes only what the
// child writes on its standard output; a child that crashes, hits a limit or is killed is told as
// such, and the caller refuses the file as a damaged one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace wp::sys {

struct BatasTerpisah {
    qint64 memori = 512LL << 20;         // the child's address space (RLIMIT_AS), bytes
    int detikCpu = 30;                   // CPU seconds (RLIMIT_CPU), then SIGXCPU/SIGKILL
    int batasWaktuMs = 60000;            // wall clock, then the parent kills it
    qint64 keluaranMaks = 2LL << 30;     // bytes of standard output the parent takes at most
};

struct HasilTerpisah {
    enum class Akhir {
        Selesai,          // exit status 0
        KeluarGagal,      // another exit status: the child refused the file itself
        Mati,             // ended by a signal (a crash, the CPU or memory limit)
        WaktuHabis,       // killed by the parent after batasWaktuMs
        KeluaranBerlebih, // wrote more than keluaranMaks
        Dihentikan,       // the receiver or the cancel flag asked to stop
        TidakBisaMulai,   // the program could not be started
    };
    Akhir akhir = Akhir::TidakBisaMulai;
    int kodeKeluar = -1;
    int sinyal = 0;
    QByteArray galat;  // the last 16 KB of the child's standard error, for the log
    bool berhasil() const { return akhir == Akhir::Selesai; }
    // A short account for the log (English and Indonesian words alike; never shown as the reason).
    QString ringkasan() const;
};

// Runs program with argumen under the limits, in a process group of its own that is killed as a
// whole when it ends. masukan goes to its standard input (secrets travel here, never in argv), then
// the input is closed; a child that stops reading early costs the parent no SIGPIPE. Each piece of standard output is handed to terima
// as it arrives; terima returning false kills the child (Dihentikan). batal, when given, is looked
// at about every 50 ms. The environment is the parent's. Blocks the calling thread: call it from a
// reading thread when a window must stay live.
HasilTerpisah jalankanTerpisah(const QString& program, const QStringList& argumen, const QByteArray& masukan,
                               const BatasTerpisah& batas,
                               const std::function<bool(const char* data, qsizetype n)>& terima,
                               const std::atomic_bool* batal = nullptr);

// The program's reading process: wirapasar-pembaca beside the running program, else the one this
// build made. Empty when neither exists. nama: another reading program of the same folder (the
// pictures' wirapasar-pembaca-gambar, which alone loads the image libraries).
QString programPembaca(const QString& nama = QStringLiteral("wirapasar-pembaca"));
// Test seam: another program in the place of every reading program (empty returns to the default).
void aturProgramPembaca(const QString& path);

// No core file of this process, and no other process of the user may read its memory (ptrace, /proc):
// the shop's process holds the database key and the server password. The first thing its main does.
void tanpaCoreDump();

// In the reading process, before it opens the file from outside: no new privileges, no core file,
// and a system-call filter that refuses writing or creating files, deleting or renaming them,
// changing their attributes or times, sockets, starting programs, forking, tracing and signalling
// any process but itself. The file to read may still be opened to read.
// Returns false where the kernel has no such filter (the limits still hold).
bool kunciProsesIni();

}  // namespace wp::sys
