// The reading process's copy-on-write file layer against a plain model: a real file read through it
// with writes, truncations and deletes over it, as the engine replays a -wal or rolls back a
// -journal, must read back what the model holds, and the real file must never change.
#include "platform/db/sqlite/VfsSalinan.h"

#include <sqlcipher/sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Gives the path of one scratch file per process. The static initialiser runs on the first call
// only; mkstemp creates the file, and its descriptor is closed because later opens go by name.
// Each input overwrites the contents.
std::string pathDasar()
{
    static const std::string p = [] {
        char nama[] = "/tmp/fuzz-vfs-XXXXXX";
        const int fd = mkstemp(nama);
        if (fd < 0)
            std::abort();
        close(fd);
        return std::string(nama);
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The length is big-endian: bytes 1 and 2 give 258.
    const size_t panjang = std::min<size_t>(size_t(data[0]) << 8 | data[1], 1 << 16);
    std::string dasar(panjang, '\0');
    // The pattern starts 7, 138, 13 and repeats only every 256 bytes, so data read from a slightly
    // wrong offset does not match.
    for (size_t i = 0; i < panjang; ++i)
        dasar[i] = char(i * 131 + 7);
    FILE* f = std::fopen(pathDasar().c_str(), "wb");
    std::fwrite(dasar.data(), 1, dasar.size(), f);
    std::fclose(f);

    sqlite3_vfs* vfs = sqlite3_vfs_find(wp::db::namaVfsSalinan());
    wp::db::aturUlangVfsSalinan();
    // SQLite leaves the memory of the file object to the caller; szOsFile says how many bytes this
    // layer needs.
    std::vector<char> buf(size_t(vfs->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(buf.data());
    int keluar = 0;
    if (vfs->xOpen(vfs, pathDasar().c_str(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &keluar) != SQLITE_OK)
        std::abort();
    std::string model = dasar;
    size_t pos = 2;
    std::vector<char> baca;
    // One operation takes six bytes: kind, three of offset, two of length. A shorter tail is
    // dropped.
    while (pos + 6 <= size) {
        const int op = data[pos] % 4;
        // Offsets run to 139999 while the real file ends by 65535, so operations also land wholly
        // beyond it.
        const sqlite3_int64 off = (sqlite3_int64(data[pos + 1]) << 16 | data[pos + 2] << 8 | data[pos + 3]) % 140000;
        const int n = (data[pos + 4] << 8 | data[pos + 5]) % 9000 + 1;
        pos += 6;
        switch (op) {
        case 0: {  // write
            std::string isi(size_t(n), char(off ^ n));
            file->pMethods->xWrite(file, isi.data(), n, off);
            // A write past the end leaves a gap of zeros: with 100 bytes held, 10 bytes written at
            // 200 make the size 210 and bytes 100 to 199 zero.
            if (model.size() < size_t(off + n))
                model.resize(size_t(off + n), '\0');
            model.replace(size_t(off), size_t(n), isi);
            break;
        }
        case 1: {  // read
            // The filler is not zero, so a short read that leaves the tail of the buffer unfilled
            // fails the comparison below.
            baca.assign(size_t(n), char(0x55));
            const int rc = file->pMethods->xRead(file, baca.data(), n, off);
            std::string harap(size_t(n), '\0');
            if (size_t(off) < model.size())
                harap.replace(0, std::min(size_t(n), model.size() - size_t(off)), model, size_t(off), size_t(n));
            // A read that stops exactly at the end is still whole: with 100 bytes held, 4 bytes at
            // 96 succeed, while 5 must report a short read and give a zero last byte.
            const bool pendek = size_t(off + n) > model.size();
            if ((rc == SQLITE_IOERR_SHORT_READ) != pendek || (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) ||
                std::memcmp(baca.data(), harap.data(), size_t(n)) != 0)
                std::abort();
            break;
        }
        case 2:  // truncate
            file->pMethods->xTruncate(file, off);
            // An offset beyond the end makes the model grow with zeros, and the layer is held to
            // the same.
            model.resize(size_t(off), '\0');
            break;
        default: {  // size
            sqlite3_int64 ukuran = -1;
            file->pMethods->xFileSize(file, &ukuran);
            if (ukuran != sqlite3_int64(model.size()))
                std::abort();
        }
        }
    }
    file->pMethods->xClose(file);
    // The real file is as it was written.
    f = std::fopen(pathDasar().c_str(), "rb");
    // The extra byte reveals growth: a longer file would make fread return more than panjang.
    std::string kini(panjang + 1, '\0');
    const size_t terbaca = std::fread(kini.data(), 1, kini.size(), f);
    std::fclose(f);
    if (terbaca != panjang || kini.compare(0, panjang, dasar) != 0)
        std::abort();
    return 0;
}
