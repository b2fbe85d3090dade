// The copy-on-write file layer of the reading process: real files opened read-only, every write kept
// in memory in 4 KiB pieces, the shared-memory index in memory, locks always granted (the process is
// alone with its copy).
#include "platform/db/sqlite/VfsSalinan.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wp::db {

namespace {

constexpr sqlite3_int64 kPotong = 4096;

struct Berkas {
    int fd = -1;              // the real file, read-only; -1 when there is none
    sqlite3_int64 asli = 0;   // the real bytes still visible (a truncate hides the rest)
    sqlite3_int64 ukuran = 0; // the size the engine sees
    bool ada = true;
    struct stat awal {};
    std::unordered_map<sqlite3_int64, std::vector<char>> potongan;
    std::vector<std::unique_ptr<char[]>> shm;
    int szShm = 0;
};

struct Keadaan {
    std::map<std::string, std::shared_ptr<Berkas>> berkas;
    std::vector<std::shared_ptr<Berkas>> sementara; // temporary files without a name
    bool rusak = false;   // a real read came short, or a real file changed under us
    std::string gagalBuka;
};

Keadaan& keadaan()
{
    static Keadaan k;
    return k;
}

struct FileSalinan {
    sqlite3_file dasar;
    std::shared_ptr<Berkas>* berkas; // owned: a heap copy of the shared pointer
};

Berkas& dari(sqlite3_file* f) { return **reinterpret_cast<FileSalinan*>(f)->berkas; }

sqlite3_vfs* asal()
{
    static sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
    return v;
}

// The real bytes of [off, off+n) below b.asli, read whole; the rest zero.
void bacaAsli(Berkas& b, char* ke, sqlite3_int64 off, int n)
{
    std::memset(ke, 0, size_t(n));
    if (b.fd < 0 || off >= b.asli)
        return;
    const sqlite3_int64 sampai = std::min<sqlite3_int64>(off + n, b.asli);
    sqlite3_int64 pos = off;
    while (pos < sampai) {
        const ssize_t r = ::pread(b.fd, ke + (pos - off), size_t(sampai - pos), off_t(pos));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            // The file is shorter than it was when opened: it changed while being read.
            keadaan().rusak = true;
            return;
        }
        pos += r;
    }
}

int xClose(sqlite3_file* f)
{
    auto* s = reinterpret_cast<FileSalinan*>(f);
    delete s->berkas;
    s->berkas = nullptr;
    return SQLITE_OK;
}

int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off)
{
    Berkas& b = dari(f);
    char* ke = static_cast<char*>(buf);
    int pendek = 0;
    if (off + n > b.ukuran) {
        const sqlite3_int64 ada = std::max<sqlite3_int64>(0, b.ukuran - off);
        std::memset(ke + ada, 0, size_t(n - ada));
        pendek = 1;
        n = int(ada);
    }
    sqlite3_int64 pos = off;
    while (pos < off + n) {
        const sqlite3_int64 no = pos / kPotong, dalam = pos % kPotong;
        const int panjang = int(std::min<sqlite3_int64>(kPotong - dalam, off + n - pos));
        const auto it = b.potongan.find(no);
        if (it != b.potongan.end())
            std::memcpy(ke + (pos - off), it->second.data() + dalam, size_t(panjang));
        else
            bacaAsli(b, ke + (pos - off), pos, panjang);
        pos += panjang;
    }
    return pendek ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off)
{
    Berkas& b = dari(f);
    const char* dari_ = static_cast<const char*>(buf);
    sqlite3_int64 pos = off;
    while (pos < off + n) {
        const sqlite3_int64 no = pos / kPotong, dalam = pos % kPotong;
        const int panjang = int(std::min<sqlite3_int64>(kPotong - dalam, off + n - pos));
        auto it = b.potongan.find(no);
        if (it == b.potongan.end()) {
            std::vector<char> p(static_cast<size_t>(kPotong));
            // What the engine sees of this piece now: the real bytes below the visible size.
            if (no * kPotong < b.ukuran)
                bacaAsli(b, p.data(), no * kPotong, int(std::min<sqlite3_int64>(kPotong, b.ukuran - no * kPotong)));
            it = b.potongan.emplace(no, std::move(p)).first;
        }
        std::memcpy(it->second.data() + dalam, dari_ + (pos - off), size_t(panjang));
        pos += panjang;
    }
    b.ukuran = std::max(b.ukuran, off + n);
    return SQLITE_OK;
}

int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    Berkas& b = dari(f);
    b.ukuran = size;
    b.asli = std::min(b.asli, size);
    for (auto it = b.potongan.begin(); it != b.potongan.end();) {
        if (it->first * kPotong >= size) {
            it = b.potongan.erase(it);
        } else {
            // A later growth reads zeros past the cut, as a file cut and grown again does.
            const sqlite3_int64 dalam = size - it->first * kPotong;
            if (dalam < kPotong)
                std::memset(it->second.data() + dalam, 0, size_t(kPotong - dalam));
            ++it;
        }
    }
    return SQLITE_OK;
}

int xSync(sqlite3_file*, int) { return SQLITE_OK; }

int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    *size = dari(f).ukuran;
    return SQLITE_OK;
}

int xLock(sqlite3_file*, int) { return SQLITE_OK; }
int xUnlock(sqlite3_file*, int) { return SQLITE_OK; }

int xCheckReservedLock(sqlite3_file*, int* res)
{
    *res = 0;
    return SQLITE_OK;
}

int xFileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
// What the engine's own layer reports on an ordinary disk.
int xSectorSize(sqlite3_file*) { return 4096; }
int xDeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

int xShmMap(sqlite3_file* f, int iRegion, int szRegion, int bExtend, void volatile** pp)
{
    Berkas& b = dari(f);
    if (b.szShm != 0 && b.szShm != szRegion)
        return SQLITE_IOERR_SHMMAP;
    b.szShm = szRegion;
    if (iRegion >= int(b.shm.size())) {
        if (!bExtend) {
            *pp = nullptr;
            return SQLITE_OK;
        }
        while (int(b.shm.size()) <= iRegion) {
            b.shm.emplace_back(new char[size_t(szRegion)]);
            std::memset(b.shm.back().get(), 0, size_t(szRegion));
        }
    }
    *pp = b.shm[size_t(iRegion)].get();
    return SQLITE_OK;
}

int xShmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void xShmBarrier(sqlite3_file*) { __sync_synchronize(); }

int xShmUnmap(sqlite3_file* f, int hapus)
{
    if (hapus) {
        Berkas& b = dari(f);
        b.shm.clear();
        b.szShm = 0;
    }
    return SQLITE_OK;
}

const sqlite3_io_methods kMetode = {
    2,          xClose,      xRead,   xWrite,        xTruncate, xSync,
    xFileSize,  xLock,       xUnlock, xCheckReservedLock,       xFileControl,
    xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap,
    nullptr,    nullptr,
};

// The real file at name, read-only; nullptr when it does not exist. Records a file that exists but
// cannot be read.
std::shared_ptr<Berkas> bukaAsli(const std::string& nama)
{
    auto b = std::make_shared<Berkas>();
    const int fd = ::open(nama.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && keadaan().gagalBuka.empty())
            keadaan().gagalBuka = nama + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    if (::fstat(fd, &b->awal) != 0 || !S_ISREG(b->awal.st_mode)) {
        ::close(fd);
        if (keadaan().gagalBuka.empty())
            keadaan().gagalBuka = nama + " (bukan file biasa)";
        return nullptr;
    }
    b->fd = fd;
    b->asli = b->ukuran = b->awal.st_size;
    return b;
}

int xOpen(sqlite3_vfs*, const char* zName, sqlite3_file* file, int flags, int* outFlags)
{
    auto* s = reinterpret_cast<FileSalinan*>(file);
    s->dasar.pMethods = nullptr;
    s->berkas = nullptr;
    std::shared_ptr<Berkas> b;
    Keadaan& k = keadaan();
    if (!zName) {
        b = std::make_shared<Berkas>();
        k.sementara.push_back(b);
    } else {
        const std::string nama(zName);
        auto it = k.berkas.find(nama);
        if (it != k.berkas.end() && (it->second->ada || (flags & SQLITE_OPEN_CREATE))) {
            b = it->second;
            if (!b->ada) {
                b->ada = true;
                b->ukuran = b->asli = 0;
                b->potongan.clear();
            }
        } else if (it == k.berkas.end()) {
            const bool gagalSebelum = !k.gagalBuka.empty();
            b = bukaAsli(nama);
            if (!b && !gagalSebelum && !k.gagalBuka.empty())
                return SQLITE_CANTOPEN;
            if (!b) {
                if (!(flags & SQLITE_OPEN_CREATE))
                    return SQLITE_CANTOPEN;
                b = std::make_shared<Berkas>();
            }
            k.berkas.emplace(nama, b);
        } else {
            return SQLITE_CANTOPEN;
        }
    }
    s->berkas = new std::shared_ptr<Berkas>(std::move(b));
    s->dasar.pMethods = &kMetode;
    if (outFlags)
        *outFlags = (flags & ~SQLITE_OPEN_READONLY) | SQLITE_OPEN_READWRITE;
    return SQLITE_OK;
}

// The state of name as the engine asks for it: a real file the layer has not opened yet is looked up
// on disk.
bool adaBerkas(const std::string& nama, sqlite3_int64* ukuran)
{
    const auto it = keadaan().berkas.find(nama);
    if (it != keadaan().berkas.end()) {
        *ukuran = it->second->ukuran;
        return it->second->ada;
    }
    struct stat st {};
    if (::stat(nama.c_str(), &st) != 0)
        return false;
    *ukuran = st.st_size;
    return true;
}

int xDelete(sqlite3_vfs*, const char* zName, int)
{
    const std::string nama(zName);
    sqlite3_int64 ukuran = 0;
    if (!adaBerkas(nama, &ukuran))
        return SQLITE_IOERR_DELETE_NOENT;
    auto& peta = keadaan().berkas;
    auto it = peta.find(nama);
    if (it == peta.end())
        it = peta.emplace(nama, std::make_shared<Berkas>()).first;
    Berkas& b = *it->second;
    b.ada = false;
    b.ukuran = b.asli = 0;
    b.potongan.clear();
    return SQLITE_OK;
}

int xAccess(sqlite3_vfs*, const char* zName, int flags, int* res)
{
    sqlite3_int64 ukuran = 0;
    const bool ada = adaBerkas(zName, &ukuran);
    // As the engine's own layer answers: a file of no bytes does not exist.
    *res = flags == SQLITE_ACCESS_EXISTS ? (ada && ukuran > 0) : ada;
    return SQLITE_OK;
}

int xFullPathname(sqlite3_vfs*, const char* zName, int n, char* zOut)
{
    return asal()->xFullPathname(asal(), zName, n, zOut);
}

int xRandomness(sqlite3_vfs*, int n, char* z) { return asal()->xRandomness(asal(), n, z); }
int xSleep(sqlite3_vfs*, int us) { return asal()->xSleep(asal(), us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return asal()->xCurrentTime(asal(), t); }
int xGetLastError(sqlite3_vfs*, int n, char* z) { return asal()->xGetLastError ? asal()->xGetLastError(asal(), n, z) : 0; }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return asal()->xCurrentTimeInt64(asal(), t); }

sqlite3_vfs* vfs()
{
    // The engine keeps the pointer it is given: the structure lives as long as the process.
    static sqlite3_vfs v{};
    if (v.zName)
        return &v;
    v.iVersion = 2;
    v.szOsFile = int(sizeof(FileSalinan));
    v.mxPathname = asal()->mxPathname;
    v.xOpen = xOpen;
    v.xDelete = xDelete;
    v.xAccess = xAccess;
    v.xFullPathname = xFullPathname;
    v.xRandomness = xRandomness;
    v.xSleep = xSleep;
    v.xCurrentTime = xCurrentTime;
    v.xGetLastError = xGetLastError;
    v.xCurrentTimeInt64 = xCurrentTimeInt64;
    v.zName = "wirapasar-salinan";
    sqlite3_vfs_register(&v, 0);
    return &v;
}

}  // namespace

const char* namaVfsSalinan()
{
    return vfs()->zName;
}

void aturUlangVfsSalinan()
{
    Keadaan& k = keadaan();
    for (auto& [nama, b] : k.berkas)
        if (b->fd >= 0) {
            ::close(b->fd);
            b->fd = -1;
        }
    k.berkas.clear();
    k.sementara.clear();
}

bool vfsSalinanUtuh(QString* gagalBuka)
{
    Keadaan& k = keadaan();
    if (!k.gagalBuka.empty()) {
        if (gagalBuka)
            *gagalBuka = QString::fromStdString(k.gagalBuka);
        return false;
    }
    if (k.rusak)
        return false;
    for (const auto& [nama, b] : k.berkas) {
        if (b->fd < 0)
            continue;
        struct stat kini {};
        if (::fstat(b->fd, &kini) != 0 || kini.st_size != b->awal.st_size ||
            kini.st_mtim.tv_sec != b->awal.st_mtim.tv_sec || kini.st_mtim.tv_nsec != b->awal.st_mtim.tv_nsec)
            return false;
    }
    return true;
}

}  // namespace wp::db
