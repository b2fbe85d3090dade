// The process's resident size as the system sees it from outside (VmRSS), for the tests that check
// what a window gives back.
#pragma once

#include <QByteArray>
#include <QFile>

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
