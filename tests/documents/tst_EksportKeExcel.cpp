// The spreadsheet export on both engines: the query's rows land in "Sheet1" from A1 without a header,
// each value with its kind, the file opens with the default program, and the failures say so.
#include "platform/workbook/Workbook.h"
#include "documents/EksportKeExcel.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace wp;
using workbook::Sel;

namespace {

// The invoice number is bound to the single placeholder on each call. With SELECT * the sheet
// columns follow the table's own order, so the checks find a column by its name and not by a fixed
// position.
const QString kQuery = QStringLiteral("SELECT * FROM PenjualanDetail WHERE Faktur = ?");

// Stores one sale line with a fixed date, unit, price, total and level, so a test varies only what
// it checks. The name is a QVariant because one case needs a null there, and the quantity is
// passed as text.
void detail(db::Koneksi& k, const QString& faktur, const QString& kode, const QVariant& nama,
            const QString& jumlah)
{
    k.execute(
        QStringLiteral("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaJual, "
                       "Total, Level) VALUES (?, ?, ?, ?, ?, 'PCS', '1500', '3000', 'ECER')"),
        {faktur, QDate(2024, 2, 29), kode, nama, jumlah});
}

}  // namespace

// Each case builds its own database and puts the process and message doubles in place before it
// exports, then reads what was opened and said from them. The paths in dibuat_ are the only state
// carried between a case and its cleanup.
class TstEksportKeExcel : public QObject {
    Q_OBJECT

    QStringList dibuat_;

private slots:
    // QtTest runs this after each case and each data row, also when a check has failed and
    // returned early. A file is therefore removed only if its path was put in dibuat_ before the
    // first check that could fail.
    void cleanup()
    {
        for (const QString& p : std::as_const(dibuat_))
            QFile::remove(p);
        dibuat_.clear();
    }

    // Gives one row per database engine in the column "jenis", so the case below runs whole on
    // each of them.
    void barisKeSheet1TanpaHeader_data() { DatabaseUji::tambahKolomJenis(); }
    void barisKeSheet1TanpaHeader()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        db::Koneksi& k = *db.koneksi();
        // The line of another invoice stands between the two wanted ones, so a missing filter or a
        // gap in the sheet would show. The code "0012" must keep its zeros, the name holds a
        // character outside Latin-1, and the third line has a null name.
        detail(k, "PJL20240229-0001", "0012", QStringLiteral("Kopi \u2615"), "2");
        detail(k, "PJL20240229-0002", "B9", QStringLiteral("lain"), "1");
        detail(k, "PJL20240229-0001", "B2", QVariant(), "1.5");
        PasangProsesUji proses;
        PesanUji pesan;

        const QString path = EksportKeExcel(k, kQuery, {QStringLiteral("PJL20240229-0001")});
        dibuat_ << path;

        QCOMPARE(pesan.jumlah(), 0);
        QCOMPARE(proses->dibuka, QStringList{path});
        QVERIFY(path.endsWith(QStringLiteral(".xlsx")));
        // The file is read back from disk, so the checks see what was really written and not what
        // the export held in memory.
        const workbook::Workbook wb = workbook::bacaWorkbook(path);
        QCOMPARE(wb.lembar.size(), 1);
        const workbook::Lembar& l = wb.lembar[0];
        QCOMPARE(l.nama, QStringLiteral("Sheet1"));
        // No header: the first sheet row is the first line; every column of the table in its order.
        QCOMPARE(l.jumlahBaris(), 2);
        const QStringList kolom = k.daftarKolom(QStringLiteral("PenjualanDetail"));
        const int cKode = int(kolom.indexOf(QStringLiteral("Kode")));
        const int cNama = int(kolom.indexOf(QStringLiteral("Nama")));
        QCOMPARE(l.sel(0, int(kolom.indexOf(QStringLiteral("Faktur")))),
                 Sel::dariTeks(QStringLiteral("PJL20240229-0001")));
        // The date has to arrive as a date cell, not as its text.
        QCOMPARE(l.sel(0, int(kolom.indexOf(QStringLiteral("Tanggal")))),
                 Sel::dariTanggal(QDate(2024, 2, 29)));
        QCOMPARE(l.sel(0, cKode), Sel::dariTeks(QStringLiteral("0012")));
        QCOMPARE(l.sel(0, cNama), Sel::dariTeks(QStringLiteral("Kopi \u2615")));
        // Quantity and price are expected as text cells, "2" and "1500", although they look like
        // numbers.
        QCOMPARE(l.sel(0, int(kolom.indexOf(QStringLiteral("Jumlah")))), Sel::dariTeks(QStringLiteral("2")));
        QCOMPARE(l.sel(0, int(kolom.indexOf(QStringLiteral("HargaJual")))),
                 Sel::dariTeks(QStringLiteral("1500")));
        // Sheet row 1 is the third inserted line, B2: the other invoice's B9 was left out and no
        // empty row took its place.
        QCOMPARE(l.sel(1, cKode), Sel::dariTeks(QStringLiteral("B2")));
        QVERIFY(l.sel(1, cNama).isKosong());
        // detail() gives no value for Operator, so a column left unset ends as an empty cell just
        // like the null name above.
        QVERIFY(l.sel(0, int(kolom.indexOf(QStringLiteral("Operator")))).isKosong());
        // Widths fitted to the content: the invoice column to its 16 characters, a short one to the default.
        const int cFaktur = int(kolom.indexOf(QStringLiteral("Faktur")));
        QVERIFY(l.lebarKolom.value(cFaktur) >= 17.5 && l.lebarKolom.value(cFaktur) < 19);
        QVERIFY(l.lebarKolom.value(cKode) >= 8.43 && l.lebarKolom.value(cKode) < 10);
        // No hidden row id and nothing beyond the table's columns.
        QVERIFY(l.jumlahKolom() <= kolom.size());
    }

    // A query without rows is not a failure: the workbook is still written with an empty "Sheet1",
    // opened once, and no message is shown.
    void tanpaBarisTetapDibuka()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        PasangProsesUji proses;
        PesanUji pesan;
        const QString path = EksportKeExcel(*db.koneksi(), kQuery, {QStringLiteral("tidak ada")});
        dibuat_ << path;
        QCOMPARE(proses->dibuka.size(), 1);
        const workbook::Workbook wb = workbook::bacaWorkbook(path);
        QCOMPARE(wb.lembar.size(), 1);
        QCOMPARE(wb.lembar[0].nama, QStringLiteral("Sheet1"));
        QCOMPARE(wb.lembar[0].jumlahBaris(), 0);
        QCOMPARE(pesan.jumlah(), 0);
    }

    // When no program takes the file, the export still counts as done: the path is returned, the
    // file stays, and a single information message tells where it is.
    void tanpaProgramPembuka()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        detail(*db.koneksi(), "F1", "B1", QStringLiteral("Beras"), "1");
        PasangProsesUji proses;
        proses->bisaMembuka = false;
        PesanUji pesan;
        const QString path = EksportKeExcel(*db.koneksi(), kQuery, {QStringLiteral("F1")});
        dibuat_ << path;
        QVERIFY(QFile::exists(path));
        QCOMPARE(pesan.jumlah(), 1);
        QCOMPARE(pesan.terakhir().teks, QStringLiteral("File sudah dibuat: ") +
                                            QDir::toNativeSeparators(path) +
                                            QStringLiteral(", tetapi tidak ada program untuk membukanya"));
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("Eksport"));
        QCOMPARE(int(pesan.terakhir().ikon), int(ui::Ikon::Informasi));
        // overrideCursor() is null only when no override is left, so a wait cursor set during the
        // export must be gone on return.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void folderPemilikSajaDanEksportLamaDihapus()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        QVERIFY(QDir().mkpath(FolderEksport()));
        // A folder left open to everyone by an older version, an old export and a recent one in it.
        const QFileDevice::Permissions semua =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // Group and others get read and execute here, so the later check fails unless the export
        // itself narrows a folder that already exists.
        QVERIFY(QFile::setPermissions(FolderEksport(), semua));
        const QString lama = FolderEksport() + QStringLiteral("/Eksport-20000101-000000.xlsx");
        const QString baru = FolderEksport() + QStringLiteral("/Eksport-20000101-000001.xlsx");
        for (const QString& p : {lama, baru}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.flush();
            // The old file is one day past kHariSimpanEksport and the recent one is a day old.
            // Both names carry the same day in 2000, so only the modification time can tell them
            // apart. The flush comes first because a later write would set the time anew.
            const QDateTime waktu =
                QDateTime::currentDateTime().addDays(p == lama ? -kHariSimpanEksport - 1 : -1);
            QVERIFY(f.setFileTime(waktu, QFileDevice::FileModificationTime));
        }
        dibuat_ << lama << baru;
        PasangProsesUji proses;
        PesanUji pesan;
        const QString path = EksportKeExcel(*db.koneksi(), kQuery, {QStringLiteral("F1")});
        dibuat_ << path;
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(FolderEksport()).absoluteFilePath());
        QVERIFY(!path.startsWith(QDir::tempPath()));
        const QFileDevice::Permissions lain = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther;
        // The mask holds the group and other bits alone, so zero means that only the owner has
        // access, on the folder and on the new file alike.
        QCOMPARE(int(QFile::permissions(FolderEksport()) & lain), 0);
        QCOMPARE(int(QFile::permissions(path) & lain), 0);
        QVERIFY(QFile::permissions(path) & QFileDevice::ReadOwner);
        QVERIFY(!QFile::exists(lama));
        QVERIFY(QFile::exists(baru));
    }

    // A query that fails gives an empty path, opens nothing and shows one critical message, with
    // the cursor restored on this way out too.
    void queryGagal()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        PasangProsesUji proses;
        PesanUji pesan;
        const QString path = EksportKeExcel(
            *db.koneksi(), QStringLiteral("SELECT * FROM TabelTidakAda WHERE x = ?"), {QStringLiteral("a")});
        QVERIFY(path.isEmpty());
        QVERIFY(proses->dibuka.isEmpty());
        QCOMPARE(pesan.jumlah(), 1);
        QVERIFY2(pesan.terakhir().teks.startsWith(QStringLiteral("Data tidak bisa dibaca: ")),
                 qPrintable(pesan.terakhir().teks));
        QCOMPARE(int(pesan.terakhir().ikon), int(ui::Ikon::Kritis));
        QVERIFY(!QGuiApplication::overrideCursor());

        // A closed connection is the connection message of the catalogue.
        pesan.bersihkan();
        EksportKeExcel(*db::koneksiTertutup(), kQuery, {QStringLiteral("a")});
        QCOMPARE(pesan.jumlah(), 1);
        QVERIFY(pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
    }

    // The two exports follow each other at once, so a file name that differs only by the second
    // would collide and the second would overwrite the first.
    void duaEksportDuaFile()
    {
        DatabaseUji db(QStringLiteral("sqlite"));
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        detail(*db.koneksi(), "F1", "B1", QStringLiteral("Beras"), "1");
        PasangProsesUji proses;
        PesanUji pesan;
        // The shared connection is what the export commands of the windows use.
        KoneksiDatabase = db.koneksi();
        const QString a = EksportKeExcel(kQuery, {QStringLiteral("F1")});
        const QString b = EksportKeExcel(kQuery, {QStringLiteral("F1")});
        // The shared connection is put back before the checks, since a failing check returns at
        // once and would leave later cases with this database.
        KoneksiDatabase = db::koneksiTertutup();
        dibuat_ << a << b;
        QVERIFY(a != b);
        QVERIFY(QFile::exists(a) && QFile::exists(b));
        QCOMPARE(proses->dibuka, (QStringList{a, b}));
    }
};

QTEST_MAIN(TstEksportKeExcel)
#include "tst_EksportKeExcel.moc"
