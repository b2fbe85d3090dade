// The reading process apart: started with fork/exec under setrlimit, fed on standard input, read on
// standard output; the child locks itself in with no_new_privs and a seccomp filter.
#include "platform/system/Terpisah.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
// The child gets this environment through execve, so it runs with the same variables as the
// parent.
extern char** environ;
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC tells of the address sanitizer by that macro, Clang through __has_feature. The mark drops
// the address-space limit and the refusals of clone, fork and ptrace further down.
#define WP_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WP_SANITIZER 1
#endif
#endif

namespace wp::sys {

namespace {

// Guards the path behind programUji(): programPembaca reads it and aturProgramPembaca writes it,
// possibly from different threads.
QMutex kunciProgram;
// Hands out a reference to the one stored path, so callers hold kunciProgram for as long as they
// touch it.
QString& programUji()
{
    static QString p;
    return p;
}

#ifndef _WIN32
// Leaves -1 behind, so a second call does nothing and the loops in jalankanTerpisah can read -1 as
// "this end is finished".
void tutupFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Everything the child does between fork and exec is async-signal-safe: the arrays are made before.
[[noreturn]] void jalankanAnak(int masuk, int keluar, int salah, const char* program, char* const* argv,
                               const BatasTerpisah& batas)
{
    // A parent started with a standard stream closed gets pipe ends among 0-2: each is moved above
    // them first, so no dup2 below overwrites another end or keeps its close-on-exec mark.
    for (int* fd : {&masuk, &keluar, &salah})
        if (*fd <= 2)
            *fd = ::fcntl(*fd, F_DUPFD, 3);
    // F_DUPFD gives -1 on failure. Status 127 is the one the parent reports as TidakBisaMulai, as
    // it does after a failed execve.
    if (masuk < 0 || keluar < 0 || salah < 0)
        ::_exit(127);
    ::dup2(masuk, 0);
    ::dup2(keluar, 1);
    ::dup2(salah, 2);
#ifdef SYS_close_range
    // The copies made by F_DUPFD carry no close-on-exec mark, so they must be closed here. The
    // loop takes over when the kernel refuses close_range or the headers do not know it.
    if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
#endif
        for (int fd = 3; fd < 4096; ++fd)
            ::close(fd);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::setpgid(0, 0);
    struct rlimit r {};
    // The hard limit goes down with the soft one, so the child cannot raise it again without
    // privilege.
    r.rlim_cur = r.rlim_max = 0;
    ::setrlimit(RLIMIT_CORE, &r);
    // No regular file grows by the child's hand (a pipe is not limited by this).
    ::setrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = r.rlim_max = 64;
    ::setrlimit(RLIMIT_NOFILE, &r);
    // Passing the soft limit sends SIGXCPU, the hard one SIGKILL. With detikCpu 30 the signal
    // comes at 30 CPU seconds and the kill at 31, even if the child ignores the first.
    r.rlim_cur = rlim_t(batas.detikCpu);
    r.rlim_max = rlim_t(batas.detikCpu) + 1;
    ::setrlimit(RLIMIT_CPU, &r);
#ifndef WP_SANITIZER
    // A sanitizer's shadow memory is terabytes of address space: its builds go without this limit.
    r.rlim_cur = r.rlim_max = rlim_t(batas.memori);
    ::setrlimit(RLIMIT_AS, &r);
#endif
    ::execve(program, argv, environ);
    ::_exit(127);
}

// A write to the child's input that finds the child gone gives EPIPE here instead of a SIGPIPE that
// would end the shop's process: the signal is held for this thread around the write alone, and one
// the write raised is taken before the mask goes back.
ssize_t tulisTanpaSigpipe(int fd, const char* data, size_t n)
{
    sigset_t pipa, lama;
    sigemptyset(&pipa);
    sigaddset(&pipa, SIGPIPE);
    sigset_t tertunda;
    sigpending(&tertunda);
    // A SIGPIPE that was already waiting came from elsewhere; it is remembered here so that it is
    // not swallowed below.
    const bool sudahTertunda = sigismember(&tertunda, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipa, &lama);
    const ssize_t w = ::write(fd, data, n);
    // The signal calls that follow may change errno, and the caller decides by it whether to try
    // again or close the pipe.
    const int e = errno;
    if (w < 0 && e == EPIPE && !sudahTertunda) {
        // A zero timeout takes the pending signal without waiting for one.
        const timespec nol{0, 0};
        while (sigtimedwait(&pipa, nullptr, &nol) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &lama, nullptr);
    errno = e;
    return w;
}

// Kills the child's whole process group, then reaps the child.
void akhiriKelompok(pid_t pid, int& status)
{
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    // Reaping comes after both kills: once the child is reaped its number may be given to another
    // process, and a kill would then hit a stranger.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
#endif

}  // namespace

QString HasilTerpisah::ringkasan() const
{
    switch (akhir) {
    case Akhir::Selesai:
        return QStringLiteral("selesai");
    case Akhir::KeluarGagal:
        return QStringLiteral("keluar dengan kode %1").arg(kodeKeluar);
    case Akhir::Mati:
        return QStringLiteral("berhenti oleh sinyal %1").arg(sinyal);
    case Akhir::WaktuHabis:
        return QStringLiteral("melewati batas waktu");
    case Akhir::KeluaranBerlebih:
        return QStringLiteral("keluaran melewati batas");
    case Akhir::Dihentikan:
        return QStringLiteral("dihentikan");
    case Akhir::TidakBisaMulai:
        break;
    }
    return QStringLiteral("tidak bisa dimulai");
}

// One thread serves all three pipes through poll, so a child that writes before it has read all
// its input cannot lock up with the parent. The pipes are pumped until both outputs close, then
// the exit is awaited. Each return after a successful fork passes through akhiriKelompok, which
// leaves neither a zombie nor a running group.
HasilTerpisah jalankanTerpisah(const QString& program, const QStringList& argumen, const QByteArray& masukan,
                               const BatasTerpisah& batas,
                               const std::function<bool(const char* data, qsizetype n)>& terima,
                               const std::atomic_bool* batal)
{
    // Starts as TidakBisaMulai, so the early returns before a child exists need set nothing.
    HasilTerpisah hasil;
#ifdef _WIN32
    Q_UNUSED(program);
    Q_UNUSED(argumen);
    Q_UNUSED(masukan);
    Q_UNUSED(batas);
    Q_UNUSED(terima);
    Q_UNUSED(batal);
    return hasil;
#else
    const QByteArray prog = QFile::encodeName(program);
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return hasil;
    // Owns the bytes that argv points into, so it must outlive the fork. Calling data() may detach
    // and allocate (the first entry shares its bytes with prog), which the child may not do, so
    // the whole array is finished beforehand.
    std::vector<QByteArray> simpan;
    simpan.push_back(prog);
    for (const QString& a : argumen)
        simpan.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& s : simpan)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // Starting at -1 lets the failure path close just the ends that were opened.
    int pIn[2] = {-1, -1}, pOut[2] = {-1, -1}, pErr[2] = {-1, -1};
    // With O_CLOEXEC from the start, a program that another thread starts meanwhile does not keep
    // an end across its exec, which would hold back the end of file here.
    if (::pipe2(pIn, O_CLOEXEC) != 0 || ::pipe2(pOut, O_CLOEXEC) != 0 || ::pipe2(pErr, O_CLOEXEC) != 0) {
        for (int* p : {pIn, pOut, pErr}) {
            tutupFd(p[0]);
            tutupFd(p[1]);
        }
        return hasil;
    }
    const pid_t pid = ::fork();
    if (pid == 0)
        jalankanAnak(pIn[0], pOut[1], pErr[1], prog.constData(), argv.data(), batas);
    // Its own process group, set on both sides so that no kill of the group below comes before it.
    if (pid > 0)
        ::setpgid(pid, pid);
    // The child's ends are closed in the parent; while the parent still held a write end, its
    // reads would never see the end of the output.
    tutupFd(pIn[0]);
    tutupFd(pOut[1]);
    tutupFd(pErr[1]);
    if (pid < 0) {
        tutupFd(pIn[1]);
        tutupFd(pOut[0]);
        tutupFd(pErr[0]);
        return hasil;
    }
    // References, so that tutupFd sets the array entries themselves to -1 and the loop conditions
    // notice it.
    int& tulisMasuk = pIn[1];
    int& bacaKeluar = pOut[0];
    int& bacaSalah = pErr[0];
    ::fcntl(tulisMasuk, F_SETFL, O_NONBLOCK);
    // Without input the pipe is closed at once and the child reads end of file.
    if (masukan.isEmpty())
        tutupFd(tulisMasuk);

    using Jam = std::chrono::steady_clock;
    // A steady clock, so setting the system's time neither shortens nor stretches the limit.
    const auto akhirWaktu = Jam::now() + std::chrono::milliseconds(batas.batasWaktuMs);
    qsizetype terkirim = 0;
    qint64 diterima = 0;
    // Filled when the parent decides to end the child; still empty when the outputs closed by
    // themselves.
    std::optional<HasilTerpisah::Akhir> dihentikan;
    std::vector<char> buf(1 << 16);
    // Only the outputs keep the loop going: input still unsent when both have closed is dropped.
    while (bacaKeluar >= 0 || bacaSalah >= 0) {
        if (Jam::now() >= akhirWaktu) {
            dihentikan = HasilTerpisah::Akhir::WaktuHabis;
            break;
        }
        if (batal && batal->load()) {
            dihentikan = HasilTerpisah::Akhir::Dihentikan;
            break;
        }
        pollfd fds[3];
        int n = 0;
        const auto tambah = [&](int fd, short ev) {
            if (fd >= 0)
                fds[n++] = pollfd{fd, ev, 0};
        };
        tambah(bacaKeluar, POLLIN);
        tambah(bacaSalah, POLLIN);
        tambah(tulisMasuk, POLLOUT);
        // The 50 ms wait bounds how late the deadline and batal are noticed. After a timeout or an
        // interruption all revents are still 0, so the loop below does nothing.
        if (::poll(fds, nfds_t(n), 50) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n; ++i) {
            // Hang-ups and errors are reported here unasked; the read or write that follows then
            // returns 0 or fails, and that end is closed.
            if (!fds[i].revents)
                continue;
            const int fd = fds[i].fd;
            if (fd == tulisMasuk) {
                // A write may take only part. With 100,000 bytes and a pipe holding 65,536,
                // terkirim becomes 65,536 and the other 34,464 follow as the child makes room.
                const ssize_t w = tulisTanpaSigpipe(fd, masukan.constData() + terkirim,
                                                    size_t(masukan.size() - terkirim));
                if (w > 0)
                    terkirim += w;
                // A child that stopped reading (EPIPE) only closes the input; its output and exit
                // status still decide the result.
                if ((w < 0 && errno != EAGAIN && errno != EINTR) || terkirim >= masukan.size())
                    tutupFd(tulisMasuk);
                continue;
            }
            const ssize_t r = ::read(fd, buf.data(), buf.size());
            if (r < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (r <= 0) {
                tutupFd(fd == bacaKeluar ? bacaKeluar : bacaSalah);
                continue;
            }
            if (fd == bacaSalah) {
                hasil.galat.append(buf.data(), qsizetype(r));
                // Keeps the tail: 16,000 bytes held plus 1,000 new make 17,000, and the oldest 616
                // are dropped.
                if (hasil.galat.size() > 16384)
                    hasil.galat.remove(0, hasil.galat.size() - 16384);
                continue;
            }
            diterima += r;
            // Counted before the hand-over, so terima never gets a byte past the limit. With a
            // limit of 100,000, a piece of 65,536 is passed on, and a next one of 40,000 is
            // dropped whole.
            if (diterima > batas.keluaranMaks) {
                dihentikan = HasilTerpisah::Akhir::KeluaranBerlebih;
                break;
            }
            if (terima && !terima(buf.data(), qsizetype(r))) {
                dihentikan = HasilTerpisah::Akhir::Dihentikan;
                break;
            }
        }
        // The breaks above leave only the inner loop.
        if (dihentikan)
            break;
    }
    tutupFd(tulisMasuk);
    tutupFd(bacaKeluar);
    tutupFd(bacaSalah);

    int status = 0;
    if (dihentikan) {
        akhiriKelompok(pid, status);
        hasil.akhir = *dihentikan;
        return hasil;
    }
    // Its outputs closed: the child ends now, or is ended at the time limit.
    for (;;) {
        siginfo_t info{};
        // WNOWAIT leaves the ended child unreaped, so its number stays taken. WNOHANG also returns
        // 0 while the child runs, but with si_pid 0, hence the test below.
        const int w = ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (w == 0 && info.si_pid == pid)
            break;
        if (w < 0 && errno != EINTR) {
            akhiriKelompok(pid, status);
            hasil.akhir = HasilTerpisah::Akhir::Mati;
            return hasil;
        }
        if (Jam::now() >= akhirWaktu || (batal && batal->load())) {
            akhiriKelompok(pid, status);
            hasil.akhir = Jam::now() >= akhirWaktu ? HasilTerpisah::Akhir::WaktuHabis
                                                   : HasilTerpisah::Akhir::Dihentikan;
            return hasil;
        }
        ::usleep(2000);
    }
    // Ended but not yet reaped, so its group id is still its own: whatever it left in the group goes too.
    akhiriKelompok(pid, status);
    // The kill just sent does not alter the status of a child that had already ended.
    if (WIFSIGNALED(status)) {
        hasil.akhir = HasilTerpisah::Akhir::Mati;
        hasil.sinyal = WTERMSIG(status);
    } else {
        hasil.kodeKeluar = WEXITSTATUS(status);
        hasil.akhir = hasil.kodeKeluar == 0 ? HasilTerpisah::Akhir::Selesai
                      : hasil.kodeKeluar == 127 ? HasilTerpisah::Akhir::TidakBisaMulai
                                                : HasilTerpisah::Akhir::KeluarGagal;
    }
    return hasil;
#endif
}

QString programPembaca(const QString& nama)
{
    {
        QMutexLocker l(&kunciProgram);
        // The test path wins whatever nama asks for, and is copied out while the lock is held.
        if (!programUji().isEmpty())
            return programUji();
    }
    QStringList folder;
    // applicationDirPath needs an application object; without one, only the build's folder can be
    // searched.
    if (QCoreApplication::instance())
        folder << QCoreApplication::applicationDirPath();
#ifdef WP_FOLDER_PEMBACA
    folder << QStringLiteral(WP_FOLDER_PEMBACA);
#endif
    for (const QString& f : folder) {
        const QFileInfo fi(QDir(f).filePath(nama));
        // A folder can count as executable too, so isFile is asked as well.
        if (fi.isFile() && fi.isExecutable())
            return fi.absoluteFilePath();
    }
    return QString();
}

void aturProgramPembaca(const QString& path)
{
    QMutexLocker l(&kunciProgram);
    programUji() = path;
}

void tanpaCoreDump()
{
#ifndef _WIN32
    // Soft and hard limit are both 0. A program started later does not inherit the dumpable mark
    // through exec, so the reading process sets its own in kunciProsesIni.
    struct rlimit r {};
    ::setrlimit(RLIMIT_CORE, &r);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

// Builds a BPF program, one flat list of instructions, and installs it for the calling thread.
// Threads started afterwards inherit it, so the call belongs before any are started.
bool kunciProsesIni()
{
#ifdef _WIN32
    return false;
#else
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    struct rlimit r {};
    ::setrlimit(RLIMIT_CORE, &r);
#if defined(__x86_64__)
    constexpr unsigned arsitektur = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arsitektur = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    // The low 16 bits carry the errno: EPERM (1) gives 0x00050001. The refused call fails with
    // that error and the process goes on.
    const auto ERR = [](int e) { return SECCOMP_RET_ERRNO | (unsigned(e) & SECCOMP_RET_DATA); };
    std::vector<sock_filter> f;
    const auto stmt = [&f](unsigned short code, unsigned k) { f.push_back(BPF_STMT(code, k)); };
    // jt and jf count the instructions to skip after this one, so adding or removing a line in a
    // rule means recounting its jumps.
    const auto jump = [&f](unsigned short code, unsigned k, unsigned char jt, unsigned char jf) {
        f.push_back(BPF_JUMP(code, k, jt, jf));
    };
    const unsigned nr = offsetof(seccomp_data, nr);
    // Arguments are 8 bytes each, from offset 16: arg(0) is 16, arg(2) is 32. The 4-byte load
    // there takes the low half on these little-endian machines.
    const auto arg = [](int i) { return unsigned(offsetof(seccomp_data, args) + size_t(i) * 8); };

    // The architecture comes first, because the same call number means another call elsewhere; a
    // mismatch kills the process.
    stmt(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    jump(BPF_JMP | BPF_JEQ | BPF_K, arsitektur, 1, 0);
    stmt(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    stmt(BPF_LD | BPF_W | BPF_ABS, nr);
#if defined(__x86_64__)
    // The x32 calls are another numbering of the same calls.
    jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000U, 0, 1);
    stmt(BPF_RET | BPF_K, ERR(EPERM));
#endif
    // Each rule starts with the call number in the accumulator and must leave it there for the
    // next.
    const auto tolak = [&](long no, int e) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, unsigned(no), 0, 1);
        stmt(BPF_RET | BPF_K, ERR(e));
    };
    // A call allowed only when its flags argument has none of these bits.
    const auto tolakBila = [&](long no, int argumen, unsigned bit, int e) {
        // Another call skips all four instructions, its number still loaded. For the right call,
        // any one of the bits leads to the refusal: O_WRONLY | O_CREAT is refused, O_RDONLY |
        // O_CLOEXEC passes.
        jump(BPF_JMP | BPF_JEQ | BPF_K, unsigned(no), 0, 4);
        stmt(BPF_LD | BPF_W | BPF_ABS, arg(argumen));
        jump(BPF_JMP | BPF_JSET | BPF_K, bit, 0, 1);
        stmt(BPF_RET | BPF_K, ERR(e));
        // The argument replaced the call number, which is loaded again for the following rules.
        stmt(BPF_LD | BPF_W | BPF_ABS, nr);
    };
    const unsigned tulis = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
#ifdef SYS_open
    tolakBila(SYS_open, 1, tulis, EACCES);
#endif
    tolakBila(SYS_openat, 2, tulis, EACCES);
#ifdef SYS_openat2
    // Its flags lie in a structure behind a pointer, which a filter cannot read. ENOSYS looks like
    // an old kernel, so callers can fall back to openat.
    tolak(SYS_openat2, ENOSYS);
#endif
#ifndef WP_SANITIZER
    // Threads only: a new process would be outside this filter's reach of purpose. (A sanitizer's
    // leak check at exit forks and traces itself.)
    jump(BPF_JMP | BPF_JEQ | BPF_K, unsigned(SYS_clone), 0, 4);
    stmt(BPF_LD | BPF_W | BPF_ABS, arg(0));
    // The jumps run the other way from tolakBila: here the bit being set skips the refusal.
    jump(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 1, 0);
    stmt(BPF_RET | BPF_K, ERR(EPERM));
    stmt(BPF_LD | BPF_W | BPF_ABS, nr);
#ifdef SYS_clone3
    // Its flags are behind a pointer as well; on ENOSYS the C library starts threads with clone,
    // which the rule above can judge.
    tolak(SYS_clone3, ENOSYS);
#endif
    tolak(SYS_ptrace, EPERM);
#ifdef SYS_fork
    tolak(SYS_fork, EPERM);
#endif
#ifdef SYS_vfork
    tolak(SYS_vfork, EPERM);
#endif
#endif
    // Signals to itself alone (raise, abort and a crash handler send them), to no other process.
    const unsigned diri = unsigned(::getpid());
    // Compares the first argument with this process's number. Zero or a negative number, which
    // kill takes as a group, differs from it and is refused too.
    const auto hanyaDiri = [&](long no) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, unsigned(no), 0, 4);
        stmt(BPF_LD | BPF_W | BPF_ABS, arg(0));
        jump(BPF_JMP | BPF_JEQ | BPF_K, diri, 1, 0);
        stmt(BPF_RET | BPF_K, ERR(EPERM));
        stmt(BPF_LD | BPF_W | BPF_ABS, nr);
    };
    hanyaDiri(SYS_kill);
    hanyaDiri(SYS_tgkill);
    hanyaDiri(SYS_rt_sigqueueinfo);
    hanyaDiri(SYS_rt_tgsigqueueinfo);
    // tkill is refused outright because it names only a thread, with no process number to compare.
    // The conditions are needed since arm64 has no unlink or mkdir and older headers lack the
    // newer calls.
    const long ditolak[] = {
        SYS_tkill, SYS_setxattr, SYS_lsetxattr, SYS_fsetxattr, SYS_removexattr, SYS_lremovexattr,
        SYS_fremovexattr, SYS_utimensat,
#ifdef SYS_utime
        SYS_utime, SYS_utimes, SYS_futimesat,
#endif
#ifdef SYS_pidfd_open
        SYS_pidfd_open,
#endif
#ifdef SYS_pidfd_send_signal
        SYS_pidfd_send_signal,
#endif
#ifdef SYS_pidfd_getfd
        SYS_pidfd_getfd,
#endif
        SYS_socket, SYS_socketpair, SYS_connect, SYS_bind, SYS_listen, SYS_accept4, SYS_execve,
        SYS_execveat, SYS_process_vm_writev, SYS_process_vm_readv, SYS_unlinkat, SYS_renameat,
#ifdef SYS_renameat2
        SYS_renameat2,
#endif
        SYS_mkdirat, SYS_mknodat, SYS_fchmod, SYS_fchmodat, SYS_fchown, SYS_fchownat, SYS_linkat,
        SYS_symlinkat, SYS_truncate, SYS_ftruncate, SYS_mount, SYS_umount2, SYS_chroot, SYS_pivot_root,
        SYS_unshare, SYS_setns, SYS_io_uring_setup, SYS_open_by_handle_at, SYS_name_to_handle_at,
        SYS_bpf, SYS_perf_event_open, SYS_keyctl, SYS_add_key, SYS_request_key, SYS_userfaultfd,
        SYS_init_module, SYS_finit_module, SYS_setuid, SYS_setgid, SYS_setreuid, SYS_setregid,
        SYS_setresuid, SYS_setresgid,
#ifdef SYS_accept
        SYS_accept,
#endif
#ifdef SYS_unlink
        SYS_unlink, SYS_rename, SYS_mkdir, SYS_rmdir, SYS_mknod, SYS_chmod, SYS_chown, SYS_lchown,
        SYS_link, SYS_symlink, SYS_creat,
#endif
    };
    for (const long no : ditolak)
        tolak(no, EPERM);
    // Reached by each call that no rule has refused, so a new refusal must be added before this
    // line.
    stmt(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);

    sock_fprog prog{};
    prog.len = static_cast<unsigned short>(f.size());
    // Points into f, which must not grow from here on.
    prog.filter = f.data();
    // Without privilege the kernel accepts a filter only after PR_SET_NO_NEW_PRIVS, set at the
    // top. It copies the program, so f may go when the function returns.
    return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog, 0, 0) == 0;
#endif
}

}  // namespace wp::sys
