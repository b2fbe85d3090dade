/*
 * Points WIRAPASAR_HOME and the settings store at two folders inside a temporary directory, and
 * puts the variable back at destruction.
 */
#include "support/LingkunganUji.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"

#include <QApplication>
#include <QDir>
#include <QFile>

LingkunganUji::LingkunganUji()
{
    // Null here means the variable was unset, which the destructor tells apart from set but empty.
    homeLama_ = qgetenv("WIRAPASAR_HOME");
    QDir().mkpath(dir_.filePath(QStringLiteral("program")));
    QDir().mkpath(dir_.filePath(QStringLiteral("config")));
    qputenv("WIRAPASAR_HOME", dir_.filePath(QStringLiteral("program")).toUtf8());
    wp::settings::aturFolder(dir_.filePath(QStringLiteral("config")));
    // The windows show in the program's own font, as they do when the program starts.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        wp::ui::aturHurufAplikasi();
}

LingkunganUji::~LingkunganUji()
{
    wp::sys::aturJam(std::nullopt);
    if (homeLama_.isNull())
        qunsetenv("WIRAPASAR_HOME");
    else
        qputenv("WIRAPASAR_HOME", homeLama_);
}

void LingkunganUji::tulisFile(const QString& nama, const QByteArray& isi) const
{
    // Names are relative to the temporary root, and open() creates no folders: "config/x" works
    // because the constructor made config.
    QFile f(dir_.filePath(nama));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(isi);
}

QByteArray LingkunganUji::bacaFile(const QString& nama) const
{
    QFile f(dir_.filePath(nama));
    // A file that cannot be opened reads like an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
