// A file's mode bits, and the usual umask of a desktop session for the life of one test: what the
// tests of the files the program writes for their owner alone read.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// -1 when the file is not there.
inline int modeFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

struct UmaskBiasa {
    mode_t lama = ::umask(022);
    ~UmaskBiasa() { ::umask(lama); }
    UmaskBiasa() = default;
    UmaskBiasa(const UmaskBiasa&) = delete;
    UmaskBiasa& operator=(const UmaskBiasa&) = delete;
};
