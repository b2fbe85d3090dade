// The back office's backup of the year-old shop, through the window (the progress shown), beside
// what the same bytes cost bare: a durable copy of the file (read, written, synced) and the engine's
// integrity check of that copy. The old road (the encrypted engine's export of every row into an
// attached file, then the same check and checksum) runs in the same iterations. Each figure runs on
// the plain shop and on an encrypted copy of it, whose WAL is empty as the copy's source must be.
#include "TokoBench.h"

#include "backoffice/CadanganDatabase.h"
#include "startup/Global.h"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace wpbench;

const QString kKunciBench = QStringLiteral("kunci bench");

void buang(const QString& path)
{
    for (const char* akhiran : {"", "-wal", "-shm", "-journal", ".sha256"})
        QFile::remove(path + QLatin1String(akhiran));
}

// The durable copy: every byte read and written in 1 MB blocks, then synced.
void salinTahanLama(const QString& dari, const QString& ke)
{
    const int a = ::open(QFile::encodeName(dari).constData(), O_RDONLY | O_CLOEXEC);
    const int b = ::open(QFile::encodeName(ke).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (a < 0 || b < 0)
        throw std::runtime_error("salinan tidak bisa dibuka");
    std::vector<char> blok(1 << 20);
    for (;;) {
        const ssize_t n = ::read(a, blok.data(), blok.size());
        if (n < 0)
            throw std::runtime_error("salinan tidak terbaca");
        if (n == 0)
            break;
        if (::write(b, blok.data(), size_t(n)) != n)
            throw std::runtime_error("salinan tidak tertulis");
    }
    if (::fsync(b) != 0)
        throw std::runtime_error("salinan tidak tersinkron");
    ::close(a);
    ::close(b);
}

// The engine's integrity check of a file, bare: opened, keyed with the password, checked.
void periksaBare(const QString& path, const QString& kunci)
{
    sqlite3* d = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("salinan tidak terbuka");
    const QByteArray k = kunci.toUtf8();
    if (!k.isEmpty())
        sqlite3_key(d, k.constData(), int(k.size()));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d, "PRAGMA integrity_check", -1, &st, nullptr);
    const bool ok = st && sqlite3_step(st) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    sqlite3_close(d);
    if (!ok)
        throw std::runtime_error("salinan tidak lolos pemeriksaan");
}

// The road before: the export into an attached file keyed alike, the same check and checksum.
void cadangkanLewatEkspor(db::Koneksi& k, const QString& kunci, const QString& tujuan)
{
    QFile(tujuan).open(QIODevice::WriteOnly);
    k.execute(QStringLiteral("ATTACH DATABASE ? AS lama KEY ?"), {tujuan, kunci});
    k.query(QStringLiteral("SELECT sqlcipher_export('lama')"));
    k.execute(QStringLiteral("DETACH DATABASE lama"));
    periksaBare(tujuan, kunci);
    QFile f(tujuan);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        throw std::runtime_error("checksum gagal");
}

// The shop as it stands (plain) or an encrypted copy of it made once, its WAL emptied.
QString fileToko(Toko& t, bool terkunci)
{
    rapikanWal(t);
    if (!terkunci)
        return t.path;
    static QString path;
    if (path.isEmpty()) {
        path = t.folder->filePath(QStringLiteral("toko-terkunci.db"));
        buang(path);
        QFile(path).open(QIODevice::WriteOnly);
        t.k->execute(QStringLiteral("ATTACH DATABASE ? AS terkunci KEY ?"), {path, kKunciBench});
        t.k->query(QStringLiteral("SELECT sqlcipher_export('terkunci')"));
        t.k->execute(QStringLiteral("DETACH DATABASE terkunci"));
    }
    return path;
}

void cadangan(benchmark::State& st, bool terkunci)
{
    Toko& t = toko(QStringLiteral("sqlite"), 20000);
    const QString sumber = fileToko(t, terkunci);
    const QString kunci = terkunci ? kKunciBench : QString();
    // The program's shared connection on the file, as the back office's window finds it.
    const db::KoneksiPtr lama = KoneksiDatabase;
    KoneksiDatabase = db::bukaSqlite(sumber, kunci);
    const QString kami = t.folder->filePath(QStringLiteral("cadangan.db"));
    const QString bare = t.folder->filePath(QStringLiteral("salinan.db"));
    const QString ekspor = t.folder->filePath(QStringLiteral("ekspor.db"));
    // What the backup holds is the shop: the same tables' rows as the live file.
    {
        if (!cadangkanDatabaseKe(kami, false, nullptr))
            throw std::runtime_error("backup gagal");
        const QString hitung = QStringLiteral("SELECT (SELECT count(*) FROM PenjualanDetail), (SELECT "
                                              "count(*) FROM KeluarMasuk), (SELECT total(Pemasukan) FROM Kas)");
        const db::Rows a = KoneksiDatabase->query(hitung);
        const db::Rows b = db::bukaSqlite(kami, kunci)->query(hitung);
        for (int i = 0; i < 3; ++i)
            if (a.at(0).nilai(i) != b.at(0).nilai(i))
                throw std::runtime_error("isi backup berbeda");
        buang(kami);
    }
    bergantian(st, {{"kami",
                     [&] {
                         if (!cadangkanDatabaseKe(kami, false, nullptr))
                             throw std::runtime_error("backup gagal");
                         buang(kami);
                     }},
                    {"bare",
                     [&] {
                         salinTahanLama(sumber, bare);
                         periksaBare(bare, kunci);
                         buang(bare);
                     }},
                    {"ekspor", [&] {
                         cadangkanLewatEkspor(*KoneksiDatabase, kunci, ekspor);
                         buang(ekspor);
                     }}});
    st.counters["mb"] = double(QFileInfo(sumber).size()) / (1024.0 * 1024.0);
    KoneksiDatabase->close();
    KoneksiDatabase = lama;
}

void daftarCadangan(const std::vector<QString>& jenis)
{
    if (std::find(jenis.begin(), jenis.end(), QStringLiteral("sqlite")) == jenis.end())
        return;
    daftar("z_cadangan/sqlite/polos", [](benchmark::State& st) { cadangan(st, false); });
    daftar("z_cadangan/sqlite/terkunci", [](benchmark::State& st) { cadangan(st, true); });
}

} // namespace

DAFTAR_BENCH(daftarCadangan);
