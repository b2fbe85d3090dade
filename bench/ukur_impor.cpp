// ukur-impor: the time and peak memory of a workbook import as the import window does it (read,
// preview, store into a new SQLite file), on workbooks it writes itself.
//   ukur-impor buat barang <N> <file.xlsx>   N item rows of the item import's 15 columns
//   ukur-impor buat dua <N> <file.xlsx>      N rows of two cells (Kode, Nama)
//   ukur-impor buat <buatan> 0 <file>       a crafted file: ukuran-palsu, kembung, kanan, pojok,
//                                            xls-penuh, xls-tanpa-kolom
//   ukur-impor impor <file>                  read (in the reading process) + preview + store, with
//                                            the figures on stdout
#include "backoffice/TataImpor.h"
#include "platform/db/Koneksi.h"
#include "platform/workbook/Workbook.h"
#include "startup/Skema.h"
#include "support/WorkbookBuatan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <sys/resource.h>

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
        tersimpan = simpanImpor(*k, t, model.rowCount(), [&model](int i) { return model.baris(i); }).tersimpan;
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
    std::fputs("Pakai: ukur-impor buat barang|dua N file.xlsx | ukur-impor impor file\n", stderr);
    return 2;
}
