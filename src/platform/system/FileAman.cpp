/*
 * Replaces a file in one step, so that on POSIX systems a reader finds either the old content or
 * the complete new one. The public writers there pass a callback to tulisLewatSementara, which
 * opens a temporary file through bukaEksklusif, lets the callback fill it, syncs it and renames it
 * over the target. bolehDiganti is asked both before the file is made and just before the rename.
 * The Windows branches work through QFile instead and do not use that path. Apart from
 * bolehDiganti, the functions that take galat write to it unchecked on failure, so it must not be
 * null.
 */
#include "platform/system/FileAman.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <functional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::sys {

namespace {

QString pesanErrno(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

#ifndef _WIN32
// Makes a temporary file beside tujuan, hands its descriptor to isi, syncs it and renames it over
// tujuan.
bool tulisLewatSementara(const QString& tujuan,
                         const std::function<bool(int fd, const QString& sementara, QString* galat)>& isi,
                         QString* galat)
{
    // Asked first so that a refused target costs no temporary file.
    if (!bolehDiganti(tujuan, galat))
        return false;
    QString sementara;
    int fd = -1;
    // Only a name already taken is worth another try; any other error, such as a missing folder,
    // would come back each time and ends the loop.
    for (int coba = 0; coba < 16 && fd < 0; ++coba) {
        // The 64-bit number is padded to 16 hex digits, so 255 gives
        // "<tujuan>.00000000000000ff.tmp". The file lies beside the target because rename cannot
        // cross file systems.
        sementara = tujuan + QStringLiteral(".%1.tmp").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                           QLatin1Char('0'));
        fd = bukaEksklusif(sementara);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *galat = QStringLiteral("file sementara tidak bisa dibuat: ") + sementara + QStringLiteral(" (") +
                 pesanErrno(errno) + QLatin1Char(')');
        return false;
    }
    const QByteArray nama = QFile::encodeName(sementara);
    bool ok = isi(fd, sementara, galat);
    // Synced before the rename; otherwise a crash could leave the final name on content that never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) {
        *galat = QStringLiteral("file tidak bisa ditulis ke disk: ") + pesanErrno(errno);
        ok = false;
    }
    ::close(fd);
    // The name is looked at once more just before the rename: what appeared there meanwhile is refused.
    if (ok && !bolehDiganti(tujuan, galat))
        ok = false;
    if (ok && ::rename(nama.constData(), QFile::encodeName(tujuan).constData()) != 0) {
        *galat = QStringLiteral("file tidak bisa diganti: ") + tujuan + QStringLiteral(" (") + pesanErrno(errno) +
                 QLatin1Char(')');
        ok = false;
    }
    // Every failure after the file was created ends here, so the temporary name is removed
    // whichever step failed.
    if (!ok)
        ::unlink(nama.constData());
    return ok;
}
#endif

}  // namespace

#ifndef _WIN32
// Loops because the system may take fewer bytes than offered. With n = 10 and di = 100, a first
// write of 4 leaves n = 6 and di = 104. When n is 0 it succeeds without a system call.
bool tulisSemua(int fd, const char* data, qint64 n, qint64 di)
{
    while (n > 0) {
        const ssize_t w = di < 0 ? ::write(fd, data, size_t(n)) : ::pwrite(fd, data, size_t(n), off_t(di));
        if (w < 0 && errno == EINTR)
            continue;
        // Zero bytes taken counts as a refusal as well, or the loop could run without end.
        if (w <= 0)
            return false;
        data += w;
        n -= w;
        if (di >= 0)
            di += w;
    }
    return true;
}
#endif

int bukaEksklusif(const QString& path)
{
#ifdef _WIN32
    Q_UNUSED(path);
    // There is no descriptor to give here; tulisFileAmanDengan passes -1 and a name to its writer
    // on this platform.
    errno = ENOSYS;
    return -1;
#else
    const QByteArray p = QFile::encodeName(path);
    int fd;
    do {
        // An existing name, even a dangling symlink, gives EEXIST, which tulisLewatSementara takes
        // as the sign to draw another name.
        fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    // A umask that takes the owner's bits does not decide either.
    if (fd >= 0)
        ::fchmod(fd, 0600);
    return fd;
#endif
}

bool bolehDiganti(const QString& tujuan, QString* galat)
{
#ifdef _WIN32
    const QFileInfo fi(tujuan);
    if (!fi.exists() || fi.isFile())
        return true;
#else
    struct stat st {};
    // lstat looks at the name itself, so a symlink is refused even when it leads to a regular
    // file.
    if (::lstat(QFile::encodeName(tujuan).constData(), &st) != 0) {
        // Only a missing name is free to use. With any other error, such as a folder that may not
        // be searched, nothing is known about the target and it is refused.
        if (errno == ENOENT)
            return true;
        if (galat)
            *galat = tujuan + QStringLiteral(" (") + pesanErrno(errno) + QLatin1Char(')');
        return false;
    }
    if (S_ISREG(st.st_mode))
        return true;
    QString jenis = QStringLiteral("jenis lain");
    if (S_ISLNK(st.st_mode))
        jenis = QStringLiteral("tautan simbolik");
    else if (S_ISDIR(st.st_mode))
        jenis = QStringLiteral("folder");
    else if (S_ISFIFO(st.st_mode))
        jenis = QStringLiteral("FIFO");
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        jenis = QStringLiteral("perangkat");
    else if (S_ISSOCK(st.st_mode))
        jenis = QStringLiteral("soket");
#endif
    if (galat)
        *galat = tujuan + QStringLiteral(" bukan file biasa (") + jenis + QLatin1Char(')');
    return false;
}

bool tulisFileAman(const QString& tujuan, const QByteArray& isi, QString* galat)
{
#ifdef _WIN32
    QFile f(tujuan);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(isi) != isi.size()) {
        *galat = f.errorString();
        return false;
    }
    return true;
#else
    return tulisLewatSementara(
        tujuan,
        [&isi](int fd, const QString&, QString* g) {
            if (tulisSemua(fd, isi.constData(), isi.size()))
                return true;
            *g = QStringLiteral("file tidak bisa ditulis: ") + pesanErrno(errno);
            return false;
        },
        galat);
#endif
}

bool tulisFileAmanDengan(const QString& tujuan,
                         const std::function<bool(int fd, const QString& sementara, QString* galat)>& tulis,
                         QString* galat)
{
#ifdef _WIN32
    // The writer gets only this name and has to create the file itself, since the descriptor is
    // -1.
    const QString sementara = tujuan + QStringLiteral(".%1.tmp").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                                    QLatin1Char('0'));
    if (!tulis(-1, sementara, galat)) {
        QFile::remove(sementara);
        return false;
    }
    // QFile::rename does not replace an existing file, so the name has to be free first.
    QFile::remove(tujuan);
    if (!QFile::rename(sementara, tujuan)) {
        QFile::remove(sementara);
        *galat = QStringLiteral("file tidak bisa diganti: ") + tujuan;
        return false;
    }
    return true;
#else
    return tulisLewatSementara(tujuan, tulis, galat);
#endif
}

bool salinFileAman(const QString& sumber, const QString& tujuan, QString* galat, qint64 panjang,
                   const std::function<bool(qint64)>& maju)
{
#ifdef _WIN32
    Q_UNUSED(panjang);
    Q_UNUSED(maju);
    QFile::remove(tujuan);
    if (!QFile::copy(sumber, tujuan)) {
        *galat = QStringLiteral("file tidak bisa disalin: ") + sumber;
        return false;
    }
    return true;
#else
    // Opened before any temporary file is made, so an unreadable source changes nothing beside the
    // target.
    QFile dari(sumber);
    if (!dari.open(QIODevice::ReadOnly)) {
        *galat = QStringLiteral("file tidak bisa dibaca: ") + sumber + QStringLiteral(" (") + dari.errorString() +
                 QLatin1Char(')');
        return false;
    }
    return tulisLewatSementara(
        tujuan,
        [&](int fd, const QString&, QString* g) {
            QByteArray buf;
            qint64 selesai = 0;
            for (;;) {
                // Blocks are 1 MiB at most. A panjang of 2,500,000 gives two blocks of 1,048,576
                // and one of 402,848, and the next size is 0, which ends the loop. Bytes added to
                // the source beyond panjang are thus left out.
                const qint64 blok = panjang < 0 ? qint64(1) << 20 : std::min<qint64>(qint64(1) << 20, panjang - selesai);
                if (blok <= 0)
                    break;
                buf = dari.read(blok);
                // Empty means either the end of the file or a read error; dari.error() tells them
                // apart after the loop.
                if (buf.isEmpty())
                    break;
                if (!tulisSemua(fd, buf.constData(), buf.size())) {
                    *g = QStringLiteral("file tidak bisa ditulis: ") + pesanErrno(errno);
                    return false;
                }
                selesai += buf.size();
                // Told only after the block is written, with the running total. Stopping here
                // makes tulisLewatSementara drop the partial copy.
                if (maju && !maju(selesai)) {
                    *g = QStringLiteral("penyalinan dibatalkan");
                    return false;
                }
            }
            if (dari.error() != QFileDevice::NoError) {
                *g = QStringLiteral("file tidak bisa dibaca: ") + sumber + QStringLiteral(" (") + dari.errorString() +
                     QLatin1Char(')');
                return false;
            }
            // The source ended early, so the short copy is refused and never takes the target's
            // name.
            if (panjang >= 0 && selesai != panjang) {
                *g = QStringLiteral("file berubah selama disalin: ") + sumber;
                return false;
            }
            return true;
        },
        galat);
#endif
}

}  // namespace wp::sys
