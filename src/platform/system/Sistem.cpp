// Clock, program folder, programs and the device port, each replaceable or checkable by tests.
#include "platform/system/Sistem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::sys {

// ---- clock --------------------------------------------------------------------------------------

namespace {
QMutex &mutexJam() {
    static QMutex m;
    return m;
}
std::optional<QDateTime> &jamTetap() {
    static std::optional<QDateTime> t;
    return t;
}
} // namespace

QDateTime Sekarang() {
    QMutexLocker l(&mutexJam());
    return jamTetap() ? *jamTetap() : QDateTime::currentDateTime();
}

QDate HariIni() {
    return Sekarang().date();
}

void aturJam(std::optional<QDateTime> tetap) {
    QMutexLocker l(&mutexJam());
    jamTetap() = std::move(tetap);
}

// ---- the folder beside the program ---------------------------------------------------------------

QString folderProgram() {
    const QString home = qEnvironmentVariable("WIRAPASAR_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        if (!dir.isEmpty() && QFileInfo(dir).isWritable())
            return QDir::cleanPath(dir);
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir::cleanPath(data);
}

QString fileProgram(const QString &nama) {
    return folderProgram() + QLatin1Char('/') + nama;
}

// ---- programs ------------------------------------------------------------------------------------

namespace {

class ProsesAsli : public ProcessControl {
public:
    [[noreturn]] void endNow(int kode) override {
        jalankanSebelumAkhir();
        std::_Exit(kode);
    }

    bool restartSelf() override {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    }

    bool startDetached(const QString &program, const QStringList &args, bool minimized) override {
        if (!QFileInfo(program).isAbsolute())
            return false;
        QProcess p;
        p.setProgram(program);
        p.setArguments(args);
#ifdef _WIN32
        if (minimized)
            p.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *a) {
                a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
                a->startupInfo->wShowWindow = SW_SHOWMINNOACTIVE;
            });
#endif
        return p.startDetached();
    }

    bool openWithDefault(const QString &path) override {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
#ifdef _WIN32
        // ShellExecute rather than "cmd /c start": cmd would expand "%" and "^" in the file name.
        const std::wstring w = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
        auto h = ShellExecuteW(nullptr, L"open", w.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return reinterpret_cast<INT_PTR>(h) > 32;
#elif defined(__APPLE__)
        return tungguPembuka(QStringLiteral("/usr/bin/open"), path);
#else
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty())
            return false;
        return tungguPembuka(opener, QFileInfo(path).absoluteFilePath());
#endif
    }

private:
    // The opener answers by its exit status once it has handed the file to a program (or found none).
    // One that runs the program itself in the foreground is still running after a while: that program
    // has the file, and the opener is left to end on its own.
    static bool tungguPembuka(const QString& opener, const QString& path)
    {
        auto* p = new QProcess;
        p->setProgram(opener);
        p->setArguments({path});
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start();
        if (!p->waitForStarted()) {
            delete p;
            return false;
        }
        if (!p->waitForFinished(batasTungguPembukaMs)) {
            QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
            return true;
        }
        const bool berhasil = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        delete p;
        return berhasil;
    }
    static constexpr int batasTungguPembukaMs = 5000;
};

QMutex &mutexProses() {
    static QMutex m;
    return m;
}

std::shared_ptr<ProcessControl> &prosesAktif() {
    static std::shared_ptr<ProcessControl> p = std::make_shared<ProsesAsli>();
    return p;
}

std::vector<std::function<void()>> &langkahAkhir() {
    static std::vector<std::function<void()>> v;
    return v;
}

bool berkasProgram(const QString &path) {
    QFileInfo fi(path);
    return fi.exists() && fi.isFile() && fi.isExecutable();
}

} // namespace

ProcessControl &proses() {
    QMutexLocker l(&mutexProses());
    return *prosesAktif();
}

std::shared_ptr<ProcessControl> aturProses(std::shared_ptr<ProcessControl> baru) {
    QMutexLocker l(&mutexProses());
    if (!baru)
        baru = std::make_shared<ProsesAsli>();
    std::swap(prosesAktif(), baru);
    return baru;
}

void aturMemoriProses() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Every thread that allocates would otherwise get an arena of its own (up to eight a core), and a
    // thread arena's top and part-used pages stay resident after malloc_trim: the toolkit paints a big
    // picture with a pool of one thread a core, so the first windows left some 350 KB in each of eight
    // arenas. Two arenas: the main thread's, and one the other threads share.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void kembalikanMemoriBebas() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

// The trim asked for after the paint: posted at the priority of the toolkit's own paint requests,
// behind the one a list's refill posted, so it runs once the list is on screen.
class TrimNanti final : public QObject {
public:
    static constexpr QEvent::Type kJenis = QEvent::Type(QEvent::User + 731);
    std::atomic<bool> menunggu{false};
    bool event(QEvent* e) override
    {
        if (e->type() != kJenis)
            return QObject::event(e);
        menunggu = false;
        kembalikanMemoriBebas();
        return true;
    }
};

} // namespace

void kembalikanMemoriBebasNanti() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        kembalikanMemoriBebas();
        return;
    }
    // A child of the application: it goes with it, and a later application gets one of its own.
    static QPointer<TrimNanti> trim;
    if (!trim) {
        trim = new TrimNanti;
        trim->setParent(app);
    }
    if (trim->menunggu.exchange(true))
        return;
    QCoreApplication::postEvent(trim, new QEvent(TrimNanti::kJenis), Qt::LowEventPriority);
}

void kembalikanMemoriSesudahDaftar(qsizetype baris) {
    if (baris >= kBarisDaftarBesar)
        kembalikanMemoriBebasNanti();
}

void tambahSebelumAkhir(std::function<void()> langkah) {
    QMutexLocker l(&mutexProses());
    langkahAkhir().push_back(std::move(langkah));
}

void jalankanSebelumAkhir() {
    std::vector<std::function<void()>> langkah;
    {
        QMutexLocker l(&mutexProses());
        langkah = langkahAkhir();
    }
    for (auto &f : langkah) {
        // The process ends whatever one step does; the others still get their turn.
        try {
            if (f)
                f();
        } catch (...) {
        }
    }
}

QString cariProgramDiFolder(const QString &nama) {
    // Only a name: a path would leave the program's folder.
    if (nama.isEmpty() || nama.contains(QLatin1Char('/')) || nama.contains(QLatin1Char('\\')) ||
        nama == QLatin1String("..") || nama == QLatin1String("."))
        return QString();
    QStringList calon{nama};
    if (nama.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && nama.size() > 4)
        calon << nama.left(nama.size() - 4);
    const QString dir = folderProgram();
    for (const QString &c : calon) {
        const QString path = dir + QLatin1Char('/') + c;
        if (berkasProgram(path))
            return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

QString cariDiPath(const QStringList &nama) {
    for (const QString &n : nama) {
        if (n.isEmpty())
            continue;
        const QString path = QStandardPaths::findExecutable(n);
        if (!path.isEmpty())
            return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

// ---- device port ---------------------------------------------------------------------------------

namespace {

// LPTn / COMn with n 1..25: the kind ("LPT" or "COM") and n; n is 0 for any other text.
int nomorPort(const QString &t, QString *jenis = nullptr) {
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-9][0-9]?)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(t);
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(2).toInt();
    if (n > 25)
        return 0;
    if (jenis)
        *jenis = m.captured(1).toUpper();
    return n;
}

bool portTidakAda(const QString &t) {
    return t.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0;
}

bool alamatPerangkat(const QString &t) {
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    if (t.startsWith(QLatin1Char('/')))
        return t.size() > 1;
    if (t.startsWith(QLatin1String("\\\\")))
        return t.size() > 2;
#ifdef _WIN32
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/].+"));
    if (drive.match(t).hasMatch())
        return true;
#endif
    return false;
}

} // namespace

QString petaPort(const QString &port) {
    const QString t = port.trimmed();
    if (portTidakAda(t))
        return QString();
    QString jenis;
    if (const int n = nomorPort(t, &jenis)) {
#ifdef _WIN32
        return QStringLiteral("\\\\.\\") + jenis + QString::number(n);
#else
        if (jenis == QLatin1String("LPT")) {
            const QString usb = QStringLiteral("/dev/usb/lp%1").arg(n - 1);
            return QFileInfo::exists(usb) ? usb : QStringLiteral("/dev/lp%1").arg(n - 1);
        }
        return QStringLiteral("/dev/ttyS%1").arg(n - 1);
#endif
    }
    return t;
}

bool portSah(const QString &port) {
    const QString t = port.trimmed();
    return portTidakAda(t) || nomorPort(t) > 0 || alamatPerangkat(t);
}

bool portPerangkatSah(const QString &port) {
    const QString t = port.trimmed();
    if (portTidakAda(t) || nomorPort(t) > 0)
        return true;
    if (!alamatPerangkat(t))
        return false;
#ifdef _WIN32
    return t.startsWith(QLatin1String("\\\\.\\"));
#else
    struct stat st {};
    return ::stat(QFile::encodeName(t).constData(), &st) == 0 && S_ISCHR(st.st_mode);
#endif
}

QString portDisimpan(const QString &port) {
    const QString t = port.trimmed();
    if (portTidakAda(t) || nomorPort(t) > 0)
        return t.toUpper();
    return t;
}

namespace {
[[noreturn]] void gagal(const char *alasan, const QString &port) {
    throw GalatPort((QString::fromLatin1(alasan) + port).toStdString());
}
} // namespace

void kirimKePort(const QString &port, const QByteArray &data, int batasMs) {
    const QString t = port.trimmed();
    if (portTidakAda(t))
        return;
    if (!portSah(t))
        gagal("Port tidak ditemukan: ", t);
    const QString path = petaPort(t);
    const auto batas = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(batasMs, 0));
    auto sisaMs = [&] {
        const auto d =
            std::chrono::duration_cast<std::chrono::milliseconds>(batas - std::chrono::steady_clock::now());
        return int(std::max<long long>(d.count(), 0));
    };

#ifdef _WIN32
    const std::wstring w = path.toStdWString();
    HANDLE h =
        CreateFileW(w.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND || e == ERROR_BAD_NETPATH ||
            e == ERROR_BAD_NET_NAME)
            gagal("Port tidak ditemukan: ", t);
        gagal("Port tidak bisa dibuka: ", t);
    }
    struct Tutup {
        HANDLE h, ev;
        ~Tutup() {
            if (ev)
                CloseHandle(ev);
            CloseHandle(h);
        }
    } tutup{h, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // A file on disk is not a port (writing would overwrite its start); a shared printer opens as a
    // disk-type handle too but has no file attributes.
    if (GetFileType(h) == FILE_TYPE_DISK && GetFileAttributesW(w.c_str()) != INVALID_FILE_ATTRIBUTES)
        gagal("Port bukan perangkat: ", t);
    if (!tutup.ev)
        gagal("Port tidak bisa ditulis: ", t);
    qsizetype terkirim = 0;
    while (terkirim < data.size()) {
        OVERLAPPED ov{};
        ov.hEvent = tutup.ev;
        ResetEvent(tutup.ev);
        DWORD n = 0;
        const DWORD mau = DWORD(std::min<qsizetype>(data.size() - terkirim, 1 << 20));
        if (!WriteFile(h, data.constData() + terkirim, mau, &n, &ov)) {
            if (GetLastError() != ERROR_IO_PENDING)
                gagal("Port tidak bisa ditulis: ", t);
            if (WaitForSingleObject(tutup.ev, DWORD(sisaMs())) != WAIT_OBJECT_0) {
                CancelIoEx(h, &ov);
                GetOverlappedResult(h, &ov, &n, TRUE);
                gagal("Perangkat tidak menjawab: ", t);
            }
            if (!GetOverlappedResult(h, &ov, &n, FALSE))
                gagal("Port tidak bisa ditulis: ", t);
        }
        terkirim += qsizetype(n);
        if (n == 0 && sisaMs() == 0)
            gagal("Perangkat tidak menjawab: ", t);
    }
#else
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0)
        gagal("Port tidak ditemukan: ", t);
    if (!S_ISCHR(st.st_mode))
        gagal("Port bukan perangkat: ", t);
    // No O_CREAT and no O_TRUNC: a typed path can never make or empty a file.
    const int fd = ::open(p.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        gagal(errno == ENOENT ? "Port tidak ditemukan: " : "Port tidak bisa dibuka: ", t);
    struct Tutup {
        int fd;
        ~Tutup() { ::close(fd); }
    } tutup{fd};
    // The path may have been swapped between stat and open.
    struct stat st2 {};
    if (::fstat(fd, &st2) != 0 || !S_ISCHR(st2.st_mode))
        gagal("Port bukan perangkat: ", t);

    qsizetype terkirim = 0;
    while (terkirim < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + terkirim, std::size_t(data.size() - terkirim));
        if (n > 0) {
            terkirim += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            gagal("Port tidak bisa ditulis: ", t);
        const int sisa = sisaMs();
        if (sisa == 0)
            gagal("Perangkat tidak menjawab: ", t);
        pollfd pfd{fd, POLLOUT, 0};
        const int r = ::poll(&pfd, 1, sisa);
        if (r < 0 && errno != EINTR)
            gagal("Port tidak bisa ditulis: ", t);
        if (r == 0)
            gagal("Perangkat tidak menjawab: ", t);
        if (r > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)))
            gagal("Port tidak bisa ditulis: ", t);
    }
#endif
}

} // namespace wp::sys
