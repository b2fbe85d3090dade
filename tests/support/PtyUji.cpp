/*
 * Opens a pseudo-terminal pair and drains its master side until the line goes quiet. A failed step
 * ends the constructor early without throwing, so ok() has to be checked before the path is used.
 */
#include "support/PtyUji.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyUji::PtyUji() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ::close(master_);
        master_ = -1;
        return;
    }
    const char *nama = ::ptsname(master_);
    if (!nama)
        return;
    pathSlave_ = QFile::decodeName(nama);
    slave_ = ::open(nama, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return;
    // In the default mode the terminal could turn a written \n into \r\n before the master reads
    // it.
    termios tio{};
    if (::tcgetattr(slave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyUji::~PtyUji() {
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

QByteArray PtyUji::bacaSemua(int tungguMs) {
    QByteArray hasil;
    if (master_ < 0)
        return hasil;
    int tunggu = tungguMs;
    for (;;) {
        pollfd pfd{master_, POLLIN, 0};
        const int r = ::poll(&pfd, 1, tunggu);
        // An interrupted poll starts the current wait again in full.
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0 || !(pfd.revents & POLLIN))
            break;
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            break;
        hasil.append(buf, n);
        // tungguMs bounds only the wait for the first bytes; from then on 100 ms of silence ends
        // the read, so steady output can outlast it.
        tunggu = 100;
    }
    return hasil;
}
