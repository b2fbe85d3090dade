// The process's resident size as the system sees it from outside (VmRSS), for the tests that check
// what a window gives back.
#pragma once

#include "platform/system/Sistem.h"

#include <QByteArray>
#include <QFile>

#include <functional>

inline double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray baris = f.readLine(); !baris.isEmpty(); baris = f.readLine())
        if (baris.startsWith("VmRSS:"))
            return baris.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A round (a window opened, used and closed) run twice: the first fills what every later one
// shares (fonts, the reading thread, caches); the resident size before the second, the allocator's
// free pages given back, and after it, with no trim of the test's own.
struct SisaPutaran {
    double sebelum = 0, sesudah = 0;
    double naik() const { return sesudah - sebelum; }
};

inline SisaPutaran ukurPutaranKedua(const std::function<void()>& putaran)
{
    putaran();
    wp::sys::kembalikanMemoriBebas();
    SisaPutaran s;
    s.sebelum = residentMb();
    putaran();
    s.sesudah = residentMb();
    return s;
}
