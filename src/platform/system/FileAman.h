// Files written beside a backup or the database, made as the backup itself is: exclusively under a
// name of their own (never through an existing name or a symlink, the owner's alone), written and
// synced, then renamed into place. A target that exists and is not a regular file (a symlink, a FIFO,
// a device, a folder) is refused with its own message, before anything is written.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace wp::sys {

// Creates path exclusively for writing (O_CREAT | O_EXCL | O_NOFOLLOW, mode 0600). The descriptor,
// or -1 with errno set; the caller closes it.
int bukaEksklusif(const QString& path);

// True when tujuan is absent or a regular file; else galat gets "<path> bukan file biasa (...)".
bool bolehDiganti(const QString& tujuan, QString* galat);

#ifndef _WIN32
// All n bytes of data written to fd, a write interrupted by a signal taken up again: at the file's
// position, or at offset di when di is not negative (the position then unchanged). False with errno
// set when the system takes no more.
bool tulisSemua(int fd, const char* data, qint64 n, qint64 di = -1);
#endif

// isi written to a new temporary name beside tujuan, synced, then renamed over tujuan. False with the
// reason in galat; nothing is left behind then and tujuan is as it was.
bool tulisFileAman(const QString& tujuan, const QByteArray& isi, QString* galat);

// The same for what tulis writes: it gets the descriptor of the new temporary file (and its name, for
// a writer that can only open by name where the system has no /proc/self/fd); false with the reason
// in its galat ends it, and nothing is left behind.
bool tulisFileAmanDengan(const QString& tujuan,
                         const std::function<bool(int fd, const QString& sementara, QString* galat)>& tulis,
                         QString* galat);

// The same for a copy of the file sumber: its first panjang bytes when panjang is not negative (a
// file shorter than that is refused), with maju told the bytes copied so far after each block; a
// maju that answers false stops the copy (galat "penyalinan dibatalkan").
bool salinFileAman(const QString& sumber, const QString& tujuan, QString* galat, qint64 panjang = -1,
                   const std::function<bool(qint64)>& maju = {});

}  // namespace wp::sys
