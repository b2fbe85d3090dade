// ukur-impor: the time and peak memory of a workbook import as the import window does it (read,
// preview, store into a new SQLite file), on workbooks it writes itself.
//   ukur-impor buat barang <N> <file.xlsx>   N item rows of the item import's 15 columns
//   ukur-impor buat dua <N> <file.xlsx>      N rows of two cells (Kode, Nama)
//   ukur-impor buat <buatan> 0 <file>       a crafted file: ukuran-palsu, kembung, kanan, pojok,
//                                            xls-penuh, xls-tanpa-kolom
//   ukur-impor impor <file>                  read (in the reading process) + preview + store, with
//                                            the figures on stdout
//   ukur-impor simpan <file> <N>             the store alone (from the sheet, as the window calls it),
//                                            N rounds in turns with the bare side
//                                            (the same rows' stored values inserted by the engine's C
//                                            API, one statement prepared once, one transaction, on a
//                                            file opened as the program opens it); medians, and the
//                                            stored table's digest, equal on both sides
//   ukur-impor xml <file> <N> [pembaca lain]  the reading process alone (its output to /dev/null)
//                                            against a plain expat pass over the same parts inflated
//                                            as it inflates them, and against the inflation alone;
//                                            N rounds in turns, medians (with a second reading
//                                            program, that one too, in the same turns)
#include "backoffice/TataImpor.h"
#include "platform/db/Koneksi.h"
#include "platform/db/sqlite/KoneksiSqlite.h"
#include "platform/workbook/Workbook.h"
#include "startup/Skema.h"
#include "support/WorkbookBuatan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QProcess>

#include "platform/system/Terpisah.h"
#include "platform/workbook/Zip.h"

#include <expat.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include <cstdio>

using namespace wp;

namespace {

long rssKb(const char* kunci)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& b : f.readAll().split('\n'))
        if (b.startsWith(kunci))
            return b.mid(qstrlen(kunci)).trimmed().split(' ').value(0).toLong();
    return -1;
}

int buat(const QString& jenis, int n, const QString& path)
{
    QByteArray buatan;
    const QByteArray kode = "<row r=\"1\">" + buatan::selTeks("A1", "Kode") + "</row>";
    if (jenis == QLatin1String("ukuran-palsu"))
        buatan = buatan::xlsx(kode, 0xFFFFFF00u);
    else if (jenis == QLatin1String("kembung"))
        buatan = buatan::xlsxKembung(1LL << 30);
    else if (jenis == QLatin1String("kanan")) {
        buatan = kode;
        for (int r = 2; r <= 2001; ++r)
            buatan += "<row r=\"" + QByteArray::number(r) + "\">" +
                      buatan::selAngka(QStringLiteral("XFD%1").arg(r), r) + "</row>";
        buatan = buatan::xlsx(buatan);
    } else if (jenis == QLatin1String("pojok"))
        buatan = buatan::xlsx(kode + "<row r=\"1048576\">" + buatan::selTeks("XFD1048576", "jauh") + "</row>");
    else if (jenis == QLatin1String("xls-penuh"))
        buatan = buatan::xlsDimensi(12, 65536, 256);
    else if (jenis == QLatin1String("xls-tanpa-kolom"))
        buatan = buatan::xlsDimensi(1, 0xFFFFFFFFu, 0);
    if (!buatan.isEmpty()) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(buatan) == buatan.size() ? 0 : 1;
    }
    workbook::PenulisXlsx p(path);
    const int l = p.tambahLembar(QStringLiteral("Sheet1"));
    if (jenis == QLatin1String("dua")) {
        p.tulis(l, 0, 0, workbook::Sel::dariTeks(QStringLiteral("Kode")));
        p.tulis(l, 0, 1, workbook::Sel::dariTeks(QStringLiteral("Nama")));
        for (int r = 1; r <= n; ++r) {
            p.tulis(l, r, 0, workbook::Sel::dariTeks(QStringLiteral("K%1").arg(r, 7, 10, QLatin1Char('0'))));
            p.tulis(l, r, 1, workbook::Sel::dariTeks(QStringLiteral("Barang nomor %1").arg(r)));
        }
    } else {
        const TataImpor& t = tataImporBarang();
        for (int c = 0; c < t.kolom.size(); ++c)
            p.tulis(l, 0, c, workbook::Sel::dariTeks(t.kolom[c].header));
        for (int r = 1; r <= n; ++r) {
            using workbook::Sel;
            const QList<Sel> b{Sel::dariTeks(QStringLiteral("BRG%1").arg(r, 6, 10, QLatin1Char('0'))),
                               Sel::dariTeks(QStringLiteral("Barang dagangan nomor %1").arg(r)),
                               Sel::dariTeks(QStringLiteral("KATEGORI %1").arg(r % 40)),
                               Sel::dariTeks(QStringLiteral("PCS")),
                               Sel::dariAngka(1000 + r % 5000),
                               Sel::dariAngka(1500 + r % 5000),
                               Sel::dariAngka(1400 + r % 5000),
                               Sel::dariAngka(r % 300),
                               Sel::dariAngka(r % 300),
                               Sel::dariTeks(QStringLiteral("SUP%1").arg(r % 200)),
                               Sel::dariTeks(QStringLiteral("Suplier %1").arg(r % 200)),
                               Sel::dariTeks(QStringLiteral("5")),
                               Sel::dariTanggal(QDate(2027, 1, 1).addDays(r % 700)),
                               Sel::dariTeks(QStringLiteral("RAK %1").arg(r % 30)),
                               Sel::dariAngka(r % 10)};
            for (int c = 0; c < b.size(); ++c)
                p.tulis(l, r, c, b[c]);
        }
    }
    p.simpan();
    return 0;
}

int impor(const QString& path)
{
    QTemporaryDir dir;
    db::KoneksiPtr k = db::buatSqlite(dir.filePath(QStringLiteral("ukur.db")), QString());
    buatTabelPada(*k);
    tambahKolomPada(*k);
    QTreeView lv;
    ModelPratinjau model(tataImporBarang());
    lv.setUniformRowHeights(true);
    lv.setModel(&model);
    lv.resize(1000, 600);
    lv.show();
    QCoreApplication::processEvents();
    const long diam = rssKb("VmRSS:");
    QElapsedTimer jam;
    jam.start();
    const TataImpor& t = tataImporBarang();
    qint64 baca = 0, pratinjau = 0, simpan = 0;
    int baris = 0, tersimpan = 0;
    try {
        const workbook::Workbook wb = workbook::bacaWorkbookTerpisah(path);
        baca = jam.restart();
        model.aturLembar(&wb.lembar[0]);
        QCoreApplication::processEvents();
        lv.scrollToBottom();
        QCoreApplication::processEvents();
        baris = model.rowCount();
        pratinjau = jam.restart();
        tersimpan = simpanImpor(*k, t, wb.lembar[0]).tersimpan;
        simpan = jam.restart();
        qint64 bytes = 0, sel = 0;
        for (const workbook::Lembar& l : wb.lembar) {
            bytes += l.bytesIsi();
            sel += l.jumlahSel();
        }
        std::printf("sel %lld, bytes isi lembar %lld (%.1f a cell)\n", sel, bytes, sel ? double(bytes) / double(sel) : 0.0);
        model.aturLembar(nullptr);
    } catch (const workbook::GalatWorkbook& e) {
        std::printf("ditolak: %s (%lld ms)\n", qPrintable(e.alasan()), qint64(jam.elapsed()));
    }
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    std::printf("puncak proses pembaca %ld MB\n", r.ru_maxrss / 1024);
    std::printf("baca %lld ms, pratinjau %lld ms, simpan %lld ms; baris %d, tersimpan %d\n", baca, pratinjau,
                simpan, baris, tersimpan);
    std::printf("diam %ld KB, puncak %ld KB, puncak di atas diam %ld MB\n", diam, rssKb("VmHWM:"),
                (rssKb("VmHWM:") - diam) / 1024);
    return 0;
}

// A new file with the program's schema, opened as the program opens it.
db::KoneksiPtr fileBaru(const QTemporaryDir& dir, const QString& nama)
{
    const QString path = dir.filePath(nama);
    {
        db::KoneksiPtr k = db::buatSqlite(path, QString());
        buatTabelPada(*k);
        tambahKolomPada(*k);
    }
    return db::bukaSqlite(path, QString());
}

sqlite3* mesin(db::Koneksi& k)
{
    return dynamic_cast<db::KoneksiSqlite&>(k).mesin();
}

// The stored item rows, in their order, as the engine holds them (type and bytes of every cell).
struct Tersimpan {
    std::vector<std::vector<std::pair<int, QByteArray>>> baris;
    QByteArray sidik;
};

Tersimpan bacaTersimpan(db::Koneksi& k, const QStringList& kolom)
{
    Tersimpan t;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = "SELECT " + kolom.join(QStringLiteral(", ")).toUtf8() + " FROM MASTERBARANG ORDER BY rowid";
    sqlite3_prepare_v2(mesin(k), sql.constData(), -1, &st, nullptr);
    QCryptographicHash h(QCryptographicHash::Sha256);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::pair<int, QByteArray>> b;
        for (int i = 0; i < kolom.size(); ++i) {
            const int jenis = sqlite3_column_type(st, i);
            const QByteArray isi(reinterpret_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
            h.addData(QByteArray::number(jenis) + ':' + QByteArray::number(isi.size()) + ':' + isi);
            b.emplace_back(jenis, isi);
        }
        t.baris.push_back(std::move(b));
    }
    sqlite3_finalize(st);
    t.sidik = h.result().toHex().left(16);
    return t;
}

// The bare side: the same values bound as the engine stored them, one prepared statement.
void simpanBare(db::Koneksi& k, const QStringList& kolom, const Tersimpan& isi)
{
    sqlite3* d = mesin(k);
    QStringList tanda;
    for (int i = 0; i < kolom.size(); ++i)
        tanda << QStringLiteral("?");
    const QByteArray sql = "INSERT INTO MASTERBARANG (" + kolom.join(QStringLiteral(", ")).toUtf8() + ") VALUES (" +
                           tanda.join(QStringLiteral(", ")).toUtf8() + ")";
    sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d, sql.constData(), -1, &st, nullptr);
    for (const auto& b : isi.baris) {
        for (int i = 0; i < int(b.size()); ++i) {
            const auto& [jenis, teks] = b[size_t(i)];
            if (jenis == SQLITE_NULL)
                sqlite3_bind_null(st, i + 1);
            else
                sqlite3_bind_text(st, i + 1, teks.constData(), int(teks.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(d));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The calling thread's CPU time in ms: what the side itself computes, apart from waiting on the disk.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int simpanBergantian(const QString& path, int putaran)
{
    const workbook::Workbook wb = workbook::bacaWorkbookTerpisah(path);
    ModelPratinjau model(tataImporBarang());
    model.aturLembar(&wb.lembar[0]);
    const TataImpor& t = tataImporBarang();
    QStringList kolom;
    for (const KolomImpor& c : t.kolom)
        kolom << c.field;
    std::vector<double> kami, bare, baris, cpuKami, cpuBare;
    QByteArray sidikKami, sidikBare;
    Tersimpan isi;
    // The first round stores ours first (the bare side inserts what ours stored); after it the
    // sides take turns at going first, so neither always meets the disk after the other.
    for (int p = 0; p < putaran; ++p) {
        QTemporaryDir dir;
        auto sisiKami = [&] {
            db::KoneksiPtr k = fileBaru(dir, QStringLiteral("kami.db"));
            QElapsedTimer jam;
            const double cpu = cpuMs();
            jam.start();
            const HasilImpor h = simpanImpor(*k, t, wb.lembar[0]);
            kami.push_back(double(jam.nsecsElapsed()) / 1e6);
            cpuKami.push_back(cpuMs() - cpu);
            Tersimpan baca = bacaTersimpan(*k, kolom);
            if (p == 0) {
                sidikKami = baca.sidik;
                isi = std::move(baca);
                std::printf("tersimpan %d, ditolak %d\n", h.tersimpan, h.ditolak);
            } else if (baca.sidik != sidikKami) {
                sidikKami = "berubah";
            }
        };
        auto sisiBare = [&] {
            db::KoneksiPtr k = fileBaru(dir, QStringLiteral("bare.db"));
            QElapsedTimer jam;
            const double cpu = cpuMs();
            jam.start();
            simpanBare(*k, kolom, isi);
            bare.push_back(double(jam.nsecsElapsed()) / 1e6);
            cpuBare.push_back(cpuMs() - cpu);
            if (p == 0)
                sidikBare = bacaTersimpan(*k, kolom).sidik;
        };
        if (p % 2 == 0) {
            sisiKami();
            sisiBare();
        } else {
            sisiBare();
            sisiKami();
        }
        // The preview rows' texts made from the sheet, for comparison: the store reads the cells instead.
        QElapsedTimer jam;
        jam.start();
        qsizetype n = 0;
        for (int i = 0; i < model.rowCount(); ++i)
            n += model.baris(i).size();
        baris.push_back(double(jam.nsecsElapsed()) / 1e6);
        std::printf("putaran %d: kami %.0f ms (baris dari lembar %.0f ms; cpu %.0f), bare %.0f ms (cpu %.0f) (%.2f; cpu %.2f)\n",
                    p + 1, kami.back(), baris.back(), cpuKami.back(), bare.back(), cpuBare.back(),
                    kami.back() / bare.back(), cpuKami.back() / cpuBare.back());
        std::fflush(stdout);
    }
    std::printf("median: kami %.0f ms (baris dari lembar %.0f ms), bare %.0f ms, rasio %.2f; cpu kami %.0f ms, bare %.0f ms, "
                "rasio %.2f; sidik kami %s, bare %s%s\n",
                median(kami), median(baris), median(bare), median(kami) / median(bare), median(cpuKami),
                median(cpuBare), median(cpuKami) / median(cpuBare), sidikKami.constData(), sidikBare.constData(),
                sidikKami == sidikBare ? "" : " BERBEDA");
    return sidikKami == sidikBare ? 0 : 1;
}

// The XML parts of the package (the relationships included), as the reader meets them.
std::vector<int> partXml(workbook::ArsipZip& arsip)
{
    std::vector<int> p;
    for (int i = 0; i < arsip.jumlah(); ++i)
        if (arsip.nama(i).endsWith(QLatin1String(".xml")) || arsip.nama(i).endsWith(QLatin1String(".rels")))
            p.push_back(i);
    return p;
}

// Every XML part inflated in 64 KB pieces and, with expat, handed to a plain SAX pass whose handlers
// count the events (start, end, character data); the bytes inflated, or -1 on an XML error.
qint64 lewatiPart(const QString& path, bool expat, qint64& peristiwa)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    workbook::ArsipZip arsip(&f);
    qint64 bytes = 0;
    std::vector<char> buf(1 << 16);
    for (const int i : partXml(arsip)) {
        std::unique_ptr<QIODevice> e = arsip.buka(i);
        XML_Parser x = expat ? XML_ParserCreate("UTF-8") : nullptr;
        if (x) {
            XML_SetUserData(x, &peristiwa);
            XML_SetElementHandler(
                x, [](void* d, const XML_Char*, const XML_Char**) { ++*static_cast<qint64*>(d); },
                [](void* d, const XML_Char*) { ++*static_cast<qint64*>(d); });
            XML_SetCharacterDataHandler(x, [](void* d, const XML_Char*, int) { ++*static_cast<qint64*>(d); });
        }
        for (;;) {
            const qint64 n = e->read(buf.data(), qint64(buf.size()));
            if (n < 0)
                return -1;
            bytes += n;
            if (x && XML_Parse(x, buf.data(), int(n), n == 0) != XML_STATUS_OK) {
                std::fprintf(stderr, "expat: %s\n", XML_ErrorString(XML_GetErrorCode(x)));
                XML_ParserFree(x);
                return -1;
            }
            if (n == 0)
                break;
        }
        if (x)
            XML_ParserFree(x);
    }
    return bytes;
}

// The reading process as the import starts it, its output thrown away: wall and CPU milliseconds.
std::pair<double, double> jalankanPembaca(const QString& program, const QString& path)
{
    rusage sebelum{}, sesudah{};
    getrusage(RUSAGE_CHILDREN, &sebelum);
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer jam;
    jam.start();
    p.start(program, {QStringLiteral("workbook"), path});
    p.waitForFinished(-1);
    const double dinding = double(jam.nsecsElapsed()) / 1e6;
    getrusage(RUSAGE_CHILDREN, &sesudah);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), p.readAllStandardError().constData());
    return {dinding, ms(sesudah.ru_utime) - ms(sebelum.ru_utime) + ms(sesudah.ru_stime) - ms(sebelum.ru_stime)};
}

int xmlBergantian(const QString& path, int putaran, const QString& lain)
{
    const QString program = sys::programPembaca();
    std::vector<double> kami, kamiCpu, lainnya, lainCpu, expat, inflasi;
    qint64 bytes = 0, peristiwa = 0;
    for (int p = 0; p < putaran; ++p) {
        const auto [d, c] = jalankanPembaca(program, path);
        kami.push_back(d);
        kamiCpu.push_back(c);
        if (!lain.isEmpty()) {
            const auto [d2, c2] = jalankanPembaca(lain, path);
            lainnya.push_back(d2);
            lainCpu.push_back(c2);
        }
        QElapsedTimer jam;
        jam.start();
        peristiwa = 0;
        if (lewatiPart(path, true, peristiwa) < 0)
            return 1;
        expat.push_back(double(jam.nsecsElapsed()) / 1e6);
        jam.restart();
        qint64 tak = 0;
        bytes = lewatiPart(path, false, tak);
        inflasi.push_back(double(jam.nsecsElapsed()) / 1e6);
        std::printf("putaran %d: pembaca %.0f ms (CPU %.0f)%s, expat %.0f ms, inflasi %.0f ms\n", p + 1, kami.back(),
                    kamiCpu.back(),
                    lain.isEmpty() ? "" : qPrintable(QStringLiteral(", pembaca lain %1 ms (CPU %2)")
                                                         .arg(lainnya.back(), 0, 'f', 0)
                                                         .arg(lainCpu.back(), 0, 'f', 0)),
                    expat.back(), inflasi.back());
        std::fflush(stdout);
    }
    std::printf("%lld bytes XML, %lld peristiwa expat\n", bytes, peristiwa);
    std::printf("median: pembaca %.0f ms (CPU %.0f), expat %.0f ms, inflasi %.0f ms; pembaca / expat %.2f, "
                "pembaca / inflasi %.2f\n",
                median(kami), median(kamiCpu), median(expat), median(inflasi), median(kami) / median(expat),
                median(kami) / median(inflasi));
    if (!lain.isEmpty())
        std::printf("median pembaca lain %.0f ms (CPU %.0f); lain / expat %.2f\n", median(lainnya), median(lainCpu),
                    median(lainnya) / median(expat));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == QLatin1String("buat"))
        return buat(a[2], a[3].toInt(), a[4]);
    if (a.size() == 3 && a[1] == QLatin1String("impor"))
        return impor(a[2]);
    if ((a.size() == 4 || a.size() == 5) && a[1] == QLatin1String("xml"))
        return xmlBergantian(a[2], a[3].toInt(), a.value(4));
    if (a.size() == 4 && a[1] == QLatin1String("simpan"))
        return simpanBergantian(a[2], a[3].toInt());
    std::fputs("Pakai: ukur-impor buat barang|dua N file.xlsx | ukur-impor impor file | ukur-impor simpan file N | ukur-impor xml file N [pembaca]\n", stderr);
    return 2;
}
