// A stand-in for the reading process: locks itself in as the real one does, then tries what its
// first argument names and says on standard output whether the system let it.
#include "platform/system/Terpisah.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The answer goes out as a word without a line break, and the exit code is 0 either way. A refusal
// is thus a normal result, distinct from the codes 1, 2 and 3 used below.
int kata(bool boleh)
{
    std::fputs(boleh ? "boleh" : "ditolak", stdout);
    return 0;
}
}  // namespace

// Apart from "cucu", each task runs after the lock has been requested. A task that is refused
// still needs standard output to report it.
int main(int argc, char** argv)
{
    const char* tugas = argc > 1 ? argv[1] : "";
    const char* arg = argc > 2 ? argv[2] : "";
    if (!std::strcmp(tugas, "cucu")) {
        // Before the lock, as a library's own helper might: a grandchild that outlives its parent
        // and holds none of its outputs.
        const pid_t p = ::fork();
        if (p == 0) {
            ::close(1);
            ::close(2);
            ::sleep(30);
            ::_exit(0);
        }
        // Prints the grandchild's process number so that the caller can look for it after this
        // process has ended.
        std::printf("%d", int(p));
        return 0;
    }
    const bool terkunci = wp::sys::kunciProsesIni();
    if (!std::strcmp(tugas, "terkunci"))
        return kata(terkunci);
    if (!std::strcmp(tugas, "gema")) {
        char buf[4096];
        ssize_t n;
        // Echoes standard input until read returns 0 at its end, or a negative number on an error.
        while ((n = ::read(0, buf, sizeof buf)) > 0)
            std::fwrite(buf, 1, size_t(n), stdout);
        return 0;
    }
    if (!std::strcmp(tugas, "baca")) {
        const int fd = ::open(arg, O_RDONLY);
        return kata(fd >= 0);
    }
    if (!std::strcmp(tugas, "tulis")) {
        const int fd = ::open(arg, O_WRONLY | O_CREAT, 0600);
        return kata(fd >= 0 && ::write(fd, "x", 1) == 1);
    }
    if (!std::strcmp(tugas, "hapus"))
        return kata(::unlink(arg) == 0);
    if (!std::strcmp(tugas, "soket"))
        return kata(::socket(AF_INET, SOCK_STREAM, 0) >= 0);
    if (!std::strcmp(tugas, "jalankan")) {
        char* const a[] = {const_cast<char*>("/bin/true"), nullptr};
        ::execv("/bin/true", a);
        // execv returns only when it fails, so reaching this line means the program was not
        // started.
        return kata(false);
    }
    if (!std::strcmp(tugas, "fork")) {
        const pid_t p = ::fork();
        if (p == 0)
            ::_exit(0);
        return kata(p > 0);
    }
    // Signal 0 delivers nothing; kill only checks whether the target exists and may be signalled.
    if (!std::strcmp(tugas, "sinyalInduk"))
        return kata(::kill(::getppid(), 0) == 0);
    // Process number 0 addresses the whole process group of the caller.
    if (!std::strcmp(tugas, "sinyalKelompok"))
        return kata(::kill(0, 0) == 0);
    if (!std::strcmp(tugas, "sinyalDiri"))
        return kata(::kill(::getpid(), 0) == 0);
    if (!std::strcmp(tugas, "xattr"))
        return kata(::setxattr(arg, "user.wp", "x", 1, 0) == 0);
    if (!std::strcmp(tugas, "waktuFile")) {
        const timespec t[2] = {{1, 0}, {1, 0}};
        return kata(::utimensat(AT_FDCWD, arg, t, 0) == 0);
    }
    if (!std::strcmp(tugas, "pidfd"))
        return kata(::syscall(SYS_pidfd_open, ::getppid(), 0) >= 0);
    if (!std::strcmp(tugas, "diam"))
        return 0;
    if (!std::strcmp(tugas, "makan")) {
        std::vector<std::vector<char>> simpan;
        try {
            // Each block is 1 << 20 bytes, so an argument of 64 asks for 64 MiB. Filling it with
            // 'x' touches the memory, so it is really used and not just reserved.
            for (int i = 0; i < std::atoi(arg); ++i)
                simpan.emplace_back(1 << 20, 'x');
        } catch (const std::bad_alloc&) {
            return 3;
        }
        return kata(true);
    }
    if (!std::strcmp(tugas, "crash"))
        std::raise(SIGSEGV);
    if (!std::strcmp(tugas, "tidur"))
        ::sleep(30);
    // The volatile counter keeps the endless loop from being optimised away, so it goes on using
    // processor time.
    if (!std::strcmp(tugas, "putar"))
        for (volatile unsigned long i = 0;;)
            i = i + 1;
    if (!std::strcmp(tugas, "banjir")) {
        static char buf[65536];
        for (;;)
            if (::write(1, buf, sizeof buf) < 0)
                return 1;
    }
    // An unknown task ends here, and so does "tidur" once its sleep is over.
    return 2;
}
