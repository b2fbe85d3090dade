// The check of a database file apart: the child's reading of the file, the verdict's records and
// their bounded decoding, and the parent's run of the child.
#include "platform/db/sqlite/PeriksaDb.h"

#include "platform/system/Terpisah.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace wp::db {

namespace {

// The records: a tag byte, a 4-byte little-endian length, the payload.
constexpr char kTagAwal = 'V';     // the form's name, first
constexpr char kTagWal = 'W';      // a -wal with content lay beside the file
constexpr char kTagKunci = 'K';    // the index of the key that opened the file (4 bytes)
constexpr char kTagKunciLain = 'N';  // no key opened it; the engine's words
constexpr char kTagTolak = 'T';    // the engine refused to open or read it; its words
constexpr char kTagTemuan = 'C';   // one line of the integrity check
constexpr char kTagSkema = 'S';    // one schema row: four length-prefixed fields
constexpr char kTagAkhir = 'Z';    // the end: the count of check lines and of schema rows (4 bytes each)
const QByteArray kNamaBentuk("wirapasar-periksa-db/1");

// What the child cuts a text to before it goes into a record.
constexpr qsizetype kTeksMaks = 64 << 10;

void tambahU32(QByteArray& b, quint32 n)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((n >> (8 * i)) & 0xff));
}

quint32 bacaU32(const char* p)
{
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(static_cast<unsigned char>(p[i])) << (8 * i);
    return n;
}

void rekam(QByteArray& keluar, char tag, const QByteArray& isi)
{
    keluar.append(tag);
    tambahU32(keluar, quint32(isi.size()));
    keluar.append(isi);
}

QByteArray potong(const QString& s)
{
    QByteArray b = s.toUtf8();
    if (b.size() > kTeksMaks)
        b.truncate(kTeksMaks);
    return b;
}

// The fields of a schema row, each with its length; false when they do not fill the payload exactly.
bool bacaMedan(const QByteArray& isi, QString* medan[4])
{
    qsizetype pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (isi.size() - pos < 4)
            return false;
        const quint32 n = bacaU32(isi.constData() + pos);
        pos += 4;
        if (n > quint32(isi.size() - pos))
            return false;
        *medan[i] = QString::fromUtf8(isi.constData() + pos, qsizetype(n));
        pos += qsizetype(n);
    }
    return pos == isi.size();
}

QString pesanMesin(sqlite3* db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// The file as a read-only, immutable URI: the engine takes no lock, writes no -shm and reads no
// journal beside it.
QByteArray uriBacaSaja(const QString& path)
{
    return "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") + "?mode=ro&immutable=1";
}

}  // namespace

QByteArray kodekanKunci(const QStringList& kunci)
{
    QByteArray b;
    for (const QString& k : kunci) {
        const QByteArray u = k.toUtf8();
        tambahU32(b, quint32(u.size()));
        b.append(u);
    }
    return b;
}

QByteArray tulisVonis(const VonisDb& v)
{
    QByteArray b;
    rekam(b, kTagAwal, kNamaBentuk);
    if (v.adaWal)
        rekam(b, kTagWal, {});
    switch (v.hasil) {
    case VonisDb::Hasil::Dibaca: {
        QByteArray k;
        tambahU32(k, quint32(v.kunciKe));
        rekam(b, kTagKunci, k);
        for (const QString& t : v.temuan)
            rekam(b, kTagTemuan, potong(t));
        for (const ObjekSkema& o : v.skema) {
            QByteArray isi;
            for (const QString* m : {&o.jenis, &o.nama, &o.tabel, &o.sql}) {
                const QByteArray u = potong(*m);
                tambahU32(isi, quint32(u.size()));
                isi.append(u);
            }
            rekam(b, kTagSkema, isi);
        }
        break;
    }
    case VonisDb::Hasil::KunciLain:
        rekam(b, kTagKunciLain, potong(v.alasan));
        break;
    case VonisDb::Hasil::TidakTerbuka:
        rekam(b, kTagTolak, potong(v.alasan));
        break;
    }
    QByteArray akhir;
    tambahU32(akhir, quint32(v.temuan.size()));
    tambahU32(akhir, quint32(v.skema.size()));
    rekam(b, kTagAkhir, akhir);
    return b;
}

std::optional<VonisDb> bacaVonis(const QByteArray& data)
{
    if (data.size() > kVonisMaks)
        return std::nullopt;
    VonisDb v;
    enum class Tahap { Awal, SesudahAwal, Dibaca, Putus, Selesai };
    Tahap tahap = Tahap::Awal;
    qsizetype pos = 0;
    while (pos < data.size()) {
        if (tahap == Tahap::Selesai || data.size() - pos < 5)
            return std::nullopt;
        const char tag = data.at(pos);
        const quint32 n = bacaU32(data.constData() + pos + 1);
        pos += 5;
        if (n > quint32(kRekamanVonisMaks) || n > quint32(data.size() - pos))
            return std::nullopt;
        const QByteArray isi = data.mid(pos, qsizetype(n));
        pos += qsizetype(n);
        switch (tag) {
        case kTagAwal:
            if (tahap != Tahap::Awal || isi != kNamaBentuk)
                return std::nullopt;
            tahap = Tahap::SesudahAwal;
            break;
        case kTagWal:
            if (tahap != Tahap::SesudahAwal || !isi.isEmpty() || v.adaWal)
                return std::nullopt;
            v.adaWal = true;
            break;
        case kTagKunci: {
            if (tahap != Tahap::SesudahAwal || n != 4)
                return std::nullopt;
            const quint32 ke = bacaU32(isi.constData());
            if (ke >= quint32(kKunciMaks))
                return std::nullopt;
            v.hasil = VonisDb::Hasil::Dibaca;
            v.kunciKe = int(ke);
            tahap = Tahap::Dibaca;
            break;
        }
        case kTagKunciLain:
        case kTagTolak:
            if (tahap != Tahap::SesudahAwal)
                return std::nullopt;
            v.hasil = tag == kTagKunciLain ? VonisDb::Hasil::KunciLain : VonisDb::Hasil::TidakTerbuka;
            v.alasan = QString::fromUtf8(isi);
            tahap = Tahap::Putus;
            break;
        case kTagTemuan:
            // The check's lines come before the schema.
            if (tahap != Tahap::Dibaca || !v.skema.empty() || v.temuan.size() >= kBarisPeriksaMaks)
                return std::nullopt;
            v.temuan << QString::fromUtf8(isi);
            break;
        case kTagSkema: {
            if (tahap != Tahap::Dibaca || v.skema.size() >= size_t(kBarisSkemaMaks))
                return std::nullopt;
            ObjekSkema o;
            QString* medan[4] = {&o.jenis, &o.nama, &o.tabel, &o.sql};
            if (!bacaMedan(isi, medan))
                return std::nullopt;
            v.skema.push_back(std::move(o));
            break;
        }
        case kTagAkhir:
            if ((tahap != Tahap::Dibaca && tahap != Tahap::Putus) || n != 8 ||
                bacaU32(isi.constData()) != quint32(v.temuan.size()) ||
                bacaU32(isi.constData() + 4) != quint32(v.skema.size()))
                return std::nullopt;
            tahap = Tahap::Selesai;
            break;
        default:
            return std::nullopt;
        }
    }
    if (tahap != Tahap::Selesai)
        return std::nullopt;
    return v;
}

int tugasPeriksaDb(const QStringList& argumen)
{
    if (argumen.isEmpty() || argumen.size() > 2 ||
        (argumen.size() == 2 && argumen.at(1) != QLatin1String("cepat"))) {
        std::fputs("Pemakaian: periksa-db PATH [cepat]\n", stderr);
        return 2;
    }
    const QString path = argumen.at(0);
    const bool cepat = argumen.size() == 2;

    QByteArray masukan;
#ifndef _WIN32
    char buf[4096];
    for (;;) {
        const ssize_t r = ::read(0, buf, sizeof buf);
        if (r <= 0)
            break;
        masukan.append(buf, qsizetype(r));
        if (masukan.size() > kMasukanKunciMaks) {
            std::fputs("Masukan kunci terlalu besar\n", stderr);
            return 2;
        }
    }
#endif
    QList<QByteArray> kunci;
    for (qsizetype pos = 0; pos < masukan.size();) {
        if (masukan.size() - pos < 4 || kunci.size() >= kKunciMaks) {
            std::fputs("Masukan kunci tidak sah\n", stderr);
            return 2;
        }
        const quint32 n = bacaU32(masukan.constData() + pos);
        pos += 4;
        if (n > quint32(masukan.size() - pos)) {
            std::fputs("Masukan kunci tidak sah\n", stderr);
            return 2;
        }
        kunci << masukan.mid(pos, qsizetype(n));
        pos += qsizetype(n);
    }
    if (kunci.isEmpty())
        kunci << QByteArray();

    VonisDb v;
    v.adaWal = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    v.hasil = VonisDb::Hasil::KunciLain;
    const QByteArray uri = uriBacaSaja(path);
    for (int i = 0; i < kunci.size(); ++i) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            v.hasil = VonisDb::Hasil::TidakTerbuka;
            v.alasan = pesanMesin(db, rc);
            sqlite3_close(db);
            break;
        }
        if (!kunci.at(i).isEmpty())
            sqlite3_key(db, kunci.at(i).constData(), int(kunci.at(i).size()));
        // The first read of page 1 tells whether the key fits, and parses the schema.
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if ((rc & 0xff) == SQLITE_NOTADB) {
            v.alasan = pesanMesin(db, rc);
            sqlite3_close(db);
            continue;
        }
        if (rc != SQLITE_ROW) {
            v.hasil = VonisDb::Hasil::TidakTerbuka;
            v.alasan = pesanMesin(db, rc);
            sqlite3_close(db);
            break;
        }
        v.hasil = VonisDb::Hasil::Dibaca;
        v.kunciKe = i;
        // Whatever the check sorts stays in memory: the child may create no file.
        sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
        const QByteArray periksa = QByteArray(cepat ? "PRAGMA quick_check(" : "PRAGMA integrity_check(") +
                                   QByteArray::number(kBarisPeriksaMaks) + ')';
        rc = sqlite3_prepare_v2(db, periksa.constData(), -1, &st, nullptr);
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE && rc != SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QStringLiteral("pemeriksaan berhenti: ") + pesanMesin(db, rc);
        sqlite3_finalize(st);
        st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &st, nullptr);
        // One row past the bound, so that the parent refuses a schema larger than it takes.
        while (st && (rc = sqlite3_step(st)) == SQLITE_ROW && v.skema.size() <= size_t(kBarisSkemaMaks)) {
            ObjekSkema o;
            QString* medan[4] = {&o.jenis, &o.nama, &o.tabel, &o.sql};
            for (int c = 0; c < 4; ++c)
                *medan[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            v.skema.push_back(std::move(o));
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW && v.temuan.size() < kBarisPeriksaMaks)
            v.temuan << QStringLiteral("skema tidak terbaca: ") + pesanMesin(db, rc);
        sqlite3_finalize(st);
        sqlite3_close(db);
        break;
    }
    const QByteArray keluar = tulisVonis(v);
    if (std::fwrite(keluar.constData(), 1, size_t(keluar.size()), stdout) != size_t(keluar.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}

HasilPeriksaDb periksaDbTerpisah(const QString& path, const QStringList& kunci, bool cepat,
                                 const std::atomic_bool* batal, const BatasPeriksaDb& batas)
{
    HasilPeriksaDb h;
    const QByteArray masukan = kodekanKunci(kunci);
    if (kunci.size() > kKunciMaks || masukan.size() > kMasukanKunciMaks) {
        h.rincian = QStringLiteral("kunci terlalu banyak untuk pemeriksaan");
        return h;
    }
    const QString program = sys::programPembaca();
    if (program.isEmpty()) {
        h.rincian = QStringLiteral("program pembaca tidak ditemukan");
        return h;
    }
    sys::BatasTerpisah b = batas;
    b.keluaranMaks = std::min(b.keluaranMaks, kVonisMaks);  // no verdict above it decodes
    QByteArray keluaran;
    QStringList argumen{QStringLiteral("periksa-db"), QFileInfo(path).absoluteFilePath()};
    if (cepat)
        argumen << QStringLiteral("cepat");
    const sys::HasilTerpisah r = sys::jalankanTerpisah(
        program, argumen, masukan, b,
        [&keluaran](const char* d, qsizetype n) {
            keluaran.append(d, n);
            return true;
        },
        batal);
    h.rincian = r.ringkasan();
    if (!r.galat.isEmpty())
        h.rincian += QStringLiteral(": ") + QString::fromUtf8(r.galat).trimmed();
    switch (r.akhir) {
    case sys::HasilTerpisah::Akhir::Selesai:
        break;
    case sys::HasilTerpisah::Akhir::Dihentikan:
        h.status = HasilPeriksaDb::Status::Dibatalkan;
        return h;
    case sys::HasilTerpisah::Akhir::TidakBisaMulai:
        h.status = HasilPeriksaDb::Status::TidakBisaDiperiksa;
        return h;
    default:
        // A crash, a limit, a kill: the file is taken as a damaged one.
        h.status = HasilPeriksaDb::Status::Rusak;
        qWarning().noquote() << QStringLiteral("File database rusak: %1 (kode %2)\npemeriksaan %3")
                                    .arg(path)
                                    .arg(r.sinyal)
                                    .arg(h.rincian);
        return h;
    }
    const std::optional<VonisDb> v = bacaVonis(keluaran);
    if (!v) {
        h.status = HasilPeriksaDb::Status::Rusak;
        h.rincian = QStringLiteral("keluaran pemeriksaan tidak sah");
        return h;
    }
    h.vonis = *v;
    switch (v->hasil) {
    case VonisDb::Hasil::KunciLain:
        h.status = HasilPeriksaDb::Status::KunciLain;
        h.rincian = v->alasan;
        break;
    case VonisDb::Hasil::TidakTerbuka:
        h.status = HasilPeriksaDb::Status::Rusak;
        h.rincian = v->alasan;
        break;
    case VonisDb::Hasil::Dibaca: {
        const bool ok = v->temuan.size() == 1 && v->temuan.at(0).compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
        h.status = ok ? HasilPeriksaDb::Status::Baik : HasilPeriksaDb::Status::Rusak;
        h.rincian = v->temuan.join(QLatin1Char('\n'));
        break;
    }
    }
    if (h.status == HasilPeriksaDb::Status::Rusak)
        qWarning().noquote() << QStringLiteral("File database rusak: %1 (kode %2)\n%3")
                                    .arg(path)
                                    .arg(SQLITE_CORRUPT)
                                    .arg(h.rincian.isEmpty() ? QStringLiteral("-") : h.rincian);
    return h;
}

}  // namespace wp::db
