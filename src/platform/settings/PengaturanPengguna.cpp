// The settings store: one INI file per application name in folder(), names kept lower-cased so
// that any spelling of a section or key finds the same value.
#include "platform/settings/PengaturanPengguna.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <sodium.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::settings {

namespace {

// Marks a stored value as protected; the base64 text of nonce and box follows it.
// GetSettingRahasia reads a value without this prefix as empty, so changing it would blank the
// secrets already saved.
const QString kAwalanRahasia = QStringLiteral("enc1:");
// The name does not end in ".ini", so fileAplikasi can never pick the key file as an application's
// store.
const QString kFileKunci = QStringLiteral("kunci-rahasia.bin");

// One lock covers the folder choice, the open stores and the key file. The public functions take
// it once and the helpers that touch this state expect it held. QMutex is not recursive by
// default, so a helper calling folder() or SaveSetting() would block for ever.
QMutex &kunciMutex() {
    static QMutex m;
    return m;
}

// Empty means that no folder was set and the environment decides.
QString &folderDiatur() {
    static QString f;
    return f;
}

// The open stores, owned here and keyed by lower-cased application name. References from store()
// die when an entry is erased.
std::map<QString, std::unique_ptr<QSettings>> &terbuka() {
    static std::map<QString, std::unique_ptr<QSettings>> m;
    return m;
}

// The body of folder() without the lock, for code that already holds it. It is worked out anew on
// each call, so the stores and the key file follow aturFolder together.
QString folderTanpaKunci() {
    if (!folderDiatur().isEmpty())
        return folderDiatur();
    // A relative XDG_CONFIG_HOME is passed over, because it would mean a different folder for each
    // working directory.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg) + QStringLiteral("/wirapasar");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/wirapasar");
}

// The folder holds secrets' key, so a missing one is made private to the user.
bool pastikanFolder(const QString &path) {
    QFileInfo fi(path);
    if (fi.isDir())
        return true;
    // Something other than a folder has the name, so nothing can be made there.
    if (fi.exists())
        return false;
#ifdef _WIN32
    return QDir().mkpath(path);
#else
    // Parents get the usual mode and only the last folder gets 0700. cleanPath drops a trailing
    // slash first; without that, the parent of "/a/b/" would come out as "/a/b" itself.
    const QString induk = QFileInfo(QDir::cleanPath(path)).path();
    if (!QDir().mkpath(induk))
        return false;
    // A failed mkdir still counts as success if the folder is there now, as when another program
    // made it in between.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir();
#endif
}

// Application names are compared without regard to case, as section and key names are: every
// spelling reaches the one file, the one already stored when there is one.
QString fileAplikasi(const QString& app)
{
    const QString folder = folderTanpaKunci();
    const QString nama = app + QStringLiteral(".ini");
    // The exact spelling wins. Otherwise the first match in name order is taken, so "Kasir" opens
    // an existing "KASIR.ini", and a new name is returned only when nothing matches.
    if (!QFileInfo::exists(folder + QLatin1Char('/') + nama)) {
        const QStringList ada =
            QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& f : ada)
            if (f.compare(nama, Qt::CaseInsensitive) == 0)
                return folder + QLatin1Char('/') + f;
    }
    return folder + QLatin1Char('/') + nama;
}

// The file is chosen at the first use of a name and kept until the entry is dropped, by a failed
// save or by aturFolder.
QSettings &store(const QString &app) {
    auto &m = terbuka();
    const QString kunci = app.toLower();
    auto it = m.find(kunci);
    if (it == m.end())
        it = m.emplace(kunci, std::make_unique<QSettings>(fileAplikasi(app), QSettings::IniFormat)).first;
    return *it->second;
}

// QSettings takes "/" and "\" as nesting; escape them so a name stays one name.
QString namaSimpan(const QString &nama) {
    QString s = nama.toLower();
    // "%" has to go first, or the "%" of a fresh "%2F" would be escaped again. For example "A/B%"
    // becomes "a/b%", then "a/b%25", then "a%2Fb%25".
    s.replace(QLatin1Char('%'), QLatin1String("%25"));
    s.replace(QLatin1Char('/'), QLatin1String("%2F"));
    s.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return s;
}

QString jalur(const QString &group, const QString &key) {
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// Every stored spelling of section/key (files edited by hand may hold mixed case).
QStringList semuaJalur(QSettings &s, const QString &section, const QString &key) {
    const QString g = namaSimpan(section), k = namaSimpan(key);
    QStringList hasil;
    QStringList groups;
    // An empty section means the keys at the top level, which the empty group name below selects.
    if (g.isEmpty()) {
        groups << QString();
    } else {
        for (const QString &x : s.childGroups())
            if (x.compare(g, Qt::CaseInsensitive) == 0)
                groups << x;
    }
    for (const QString &grp : groups) {
        s.beginGroup(grp);
        const QStringList keys = s.childKeys();
        s.endGroup();
        for (const QString &x : keys)
            if (x.compare(k, Qt::CaseInsensitive) == 0)
                hasil << jalur(grp, x);
    }
    return hasil;
}

// Gives nullopt only for a missing or empty key, so a value stored as an empty string still counts
// as present.
std::optional<QString> baca(const QString &app, const QString &section, const QString &key) {
    if (key.isEmpty())
        return std::nullopt;
    QSettings &s = store(app);
    // The normalised path is tried first and wins over other spellings. The slower search through
    // all groups runs only when it is absent.
    QString path = jalur(namaSimpan(section), namaSimpan(key));
    if (!s.contains(path)) {
        const QStringList lain = semuaJalur(s, section, key);
        if (lain.isEmpty())
            return std::nullopt;
        path = lain.first();
    }
    const QVariant v = s.value(path);
    // An unquoted "a,b" in a hand-edited file reads back as a list.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void tulis(const QString &app, const QString &section, const QString &key, const QString &nilai) {
    if (key.isEmpty())
        throw std::runtime_error("Nama pengaturan kosong");
    const QString folder = folderTanpaKunci();
    // The folder must be there before sync() writes into it, and making it here gives it the mode
    // chosen by pastikanFolder.
    if (!pastikanFolder(folder))
        throw std::runtime_error(
            QStringLiteral("Pengaturan tidak bisa disimpan di %1").arg(folder).toStdString());
    QSettings &s = store(app);
    const QString path = jalur(namaSimpan(section), namaSimpan(key));
    // Other spellings are removed so that one value remains. With "Warna" edited in by hand,
    // saving "warna" would otherwise leave two entries.
    for (const QString &lain : semuaJalur(s, section, key))
        if (lain != path)
            s.remove(lain);
    s.setValue(path, nilai);
    // Written out at once, so that a failure shows in status() and reaches the caller as an
    // exception.
    s.sync();
    if (s.status() != QSettings::NoError) {
        // Copied before the erase below, which destroys the object that s refers to.
        const QString file = s.fileName();
        // Drop the object so a later save starts from a clean status.
        terbuka().erase(app.toLower());
        throw std::runtime_error(
            QStringLiteral("Pengaturan tidak bisa disimpan di %1").arg(file).toStdString());
    }
}

void mulaiSodium() {
    static std::once_flag sekali;
    // If the initialisation throws, call_once leaves the flag unset and the next call tries again.
    // sodium_init returns 1 when it was already done, so only a negative result is a failure.
    std::call_once(sekali, [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium tidak bisa dimulai");
    });
}

using Kunci = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The key of this user; false when there is none (or the file is not a key).
bool bacaKunci(Kunci &kunci) {
    QFile f(folderTanpaKunci() + QLatin1Char('/') + kFileKunci);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 n = f.read(reinterpret_cast<char *>(kunci.data()), qint64(kunci.size()));
    char lebih;
    // The length must match exactly: a short read fails the first test, and one extra byte in the
    // file fails the second.
    return n == qint64(kunci.size()) && f.read(&lebih, 1) == 0;
}

// Fills kunci with a new random key and stores it, or throws. It expects that no key file exists
// yet.
void buatKunci(Kunci &kunci) {
    const QString folder = folderTanpaKunci();
    if (!pastikanFolder(folder))
        throw std::runtime_error(
            QStringLiteral("Kunci rahasia tidak bisa dibuat di %1").arg(folder).toStdString());
    const QString path = folder + QLatin1Char('/') + kFileKunci;
    randombytes_buf(kunci.data(), kunci.size());
#ifdef _WIN32
    QFile f(path);
    if (!f.open(QIODevice::NewOnly) ||
        f.write(reinterpret_cast<const char *>(kunci.data()), qint64(kunci.size())) != qint64(kunci.size()))
        throw std::runtime_error(
            QStringLiteral("Kunci rahasia tidak bisa dibuat di %1").arg(path).toStdString());
#else
    // O_EXCL: two programs saving at once must not each write a key of their own.
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(
            QStringLiteral("Kunci rahasia tidak bisa dibuat di %1").arg(path).toStdString());
    ::fchmod(fd, 0600);
    std::size_t tertulis = 0;
    while (tertulis < kunci.size()) {
        const ssize_t n = ::write(fd, kunci.data() + tertulis, kunci.size() - tertulis);
        if (n <= 0)
            break;
        tertulis += std::size_t(n);
    }
    // The key has to reach the disk before a value encrypted with it is saved, since that value is
    // unreadable without it.
    const bool ok = tertulis == kunci.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written file is removed, or kunciUntukSimpan would take it for a damaged key and
    // refuse later saves.
    if (!ok) {
        ::unlink(p.constData());
        throw std::runtime_error(
            QStringLiteral("Kunci rahasia tidak bisa dibuat di %1").arg(path).toStdString());
    }
#endif
}

// Loads the key for a save and creates one only when no key file exists. Reading never creates a
// key; GetSettingRahasia calls bacaKunci directly.
void kunciUntukSimpan(Kunci &kunci) {
    if (bacaKunci(kunci))
        return;
    const QString path = folderTanpaKunci() + QLatin1Char('/') + kFileKunci;
    if (QFileInfo::exists(path))
        // Replacing a damaged key would make every other protected value unreadable without notice.
        throw std::runtime_error(QStringLiteral("Kunci rahasia rusak: %1").arg(path).toStdString());
    try {
        buatKunci(kunci);
    } catch (const std::runtime_error &) {
        // Losing the race is no error as long as the winner's key can be read; otherwise the first
        // exception goes on to the caller.
        if (!bacaKunci(kunci)) // another program made it first
            throw;
    }
}

} // namespace

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &bawaan) {
    QMutexLocker l(&kunciMutex());
    return baca(app, section, key).value_or(bawaan);
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &nilai) {
    QMutexLocker l(&kunciMutex());
    tulis(app, section, key, nilai);
}

void DeleteSetting(const QString &app, const QString &section, const QString &key) {
    QMutexLocker l(&kunciMutex());
    QSettings &s = store(app);
    // All spellings go, since one left behind would be found by the fallback in baca and the
    // setting would seem to return.
    const QStringList semua = semuaJalur(s, section, key);
    if (semua.isEmpty())
        return;
    for (const QString &p : semua)
        s.remove(p);
    s.sync();
}

bool AdaSetting(const QString &app, const QString &section, const QString &key) {
    QMutexLocker l(&kunciMutex());
    return baca(app, section, key).has_value();
}

QString GetSettingRahasia(const QString &app, const QString &section, const QString &key,
                          const QString &bawaan) {
    QMutexLocker l(&kunciMutex());
    const std::optional<QString> tersimpan = baca(app, section, key);
    if (!tersimpan)
        return bawaan;
    // A value stored without protection is not passed off as a secret.
    if (!tersimpan->startsWith(kAwalanRahasia))
        return QString();
    const auto dekode = QByteArray::fromBase64Encoding(tersimpan->mid(kAwalanRahasia.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    // At least 24 bytes of nonce and 16 of authentication tag are needed. This keeps the size
    // computed for polos from going below zero; exactly 40 bytes is an empty secret.
    if (!dekode || dekode.decoded.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return QString();
    mulaiSodium();
    Kunci kunci;
    if (!bacaKunci(kunci))
        return QString();
    const auto *data = reinterpret_cast<const unsigned char *>(dekode.decoded.constData());
    const auto *sandi = data + crypto_secretbox_NONCEBYTES;
    const auto panjangSandi = std::size_t(dekode.decoded.size()) - crypto_secretbox_NONCEBYTES;
    // With 45 decoded bytes, 21 follow the nonce, and less the 16-byte tag that leaves 5 bytes of
    // text.
    QByteArray polos(qsizetype(panjangSandi - crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // Fails when the tag does not fit, as with another key or altered data; polos is then not
    // used.
    const bool ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(polos.data()), sandi,
                                               panjangSandi, data, kunci.data()) == 0;
    // Wiped before ok is looked at, so that both outcomes clear the key.
    sodium_memzero(kunci.data(), kunci.size());
    if (!ok)
        return QString();
    QString hasil = QString::fromUtf8(polos);
    sodium_memzero(polos.data(), std::size_t(polos.size()));
    return hasil;
}

void SaveSettingRahasia(const QString &app, const QString &section, const QString &key,
                        const QString &nilai) {
    QMutexLocker l(&kunciMutex());
    mulaiSodium();
    Kunci kunci;
    // Comes before the stored value is touched: when no key can be had, the exception leaves the
    // old secret in place.
    kunciUntukSimpan(kunci);
    QByteArray polos = nilai.toUtf8();
    // The nonce comes first, then tag and ciphertext. A 5-byte value gives 24 + 16 + 5 = 45 bytes,
    // which is 60 base64 characters, or 65 with the prefix.
    QByteArray kotak(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + polos.size(),
                     Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(kotak.data());
    // Each save needs a fresh nonce, because using one twice under the same key breaks secretbox's
    // protection. It is not secret and is stored with the box.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(polos.constData()),
                          std::size_t(polos.size()), nonce, kunci.data());
    sodium_memzero(kunci.data(), kunci.size());
    sodium_memzero(polos.data(), std::size_t(polos.size()));
    tulis(app, section, key, kAwalanRahasia + QString::fromLatin1(kotak.toBase64()));
}

void flush() {
    QMutexLocker l(&kunciMutex());
    for (auto &[app, s] : terbuka())
        s->sync();
}

QString folder() {
    QMutexLocker l(&kunciMutex());
    return folderTanpaKunci();
}

void aturFolder(const QString &path) {
    QMutexLocker l(&kunciMutex());
    // Pending changes are written to the old files before the objects go. Clearing the map makes
    // the next store() open its file in the new folder.
    for (auto &[app, s] : terbuka())
        s->sync();
    terbuka().clear();
    folderDiatur() = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace wp::settings
