// The shop settings rows: readers and the save, on both engines.
#include "shell/PengaturanToko.h"

#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QtTest>

#include <map>

using namespace wp;

namespace {

// One database per engine for the whole run (building the schema is the slow part); each test
// starts from an empty Pengaturan.
std::map<QString, std::unique_ptr<DatabaseUji>> semuaDb;

// Finds the engine's database, or builds it on first use: operator[] puts an empty pointer in the
// map for a new engine, and that triggers the build. Tables come before the added columns, which
// need them. The returned pointer stays owned by the map and is valid until cleanupTestCase().
DatabaseUji* siapkan(const QString& jenis)
{
    std::unique_ptr<DatabaseUji>& db = semuaDb[jenis];
    if (!db) {
        db = std::make_unique<DatabaseUji>(jenis);
        buatTabelPada(*db->koneksi());
        tambahKolomPada(*db->koneksi());
    }
    // Clearing at the start rather than at the end also covers a previous test that stopped
    // halfway.
    db->koneksi()->execute(QStringLiteral("DELETE FROM Pengaturan"));
    KoneksiDatabase = db->koneksi();
    return db.get();
}

// Counts the rows of one kind through the global connection, so siapkan() must have run. COUNT
// returns a row even when nothing matches, so at(0) exists and the result is then 0.
int jumlahBaris(const QString& jenis)
{
    return KoneksiDatabase->query(QStringLiteral("SELECT COUNT(*) AS n FROM Pengaturan WHERE Jenis = ?"), {jenis})
        .at(0)
        .nilai(0)
        .toInt();
}

// Inserts without going through SimpanPengaturan. It always adds a row, which lets tests create
// duplicates, and columns other than the named one stay unset. A column name cannot be a bound
// parameter, so it is put into the text, while the values are bound.
void simpanMentah(const QString& jenis, const QString& kolom, const QVariant& nilai)
{
    KoneksiDatabase->execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, %1) VALUES (?, ?)").arg(kolom),
                             {jenis, nilai});
}

}  // namespace

// Checks the functions that read and save the Pengaturan table, where a row is found by its Jenis
// and carries numbered columns Nilai01 onward. Tests call siapkan() first, because it empties the
// table and sets the global connection that readers, save and helpers share. Rows are then made
// with SimpanPengaturan, or with simpanMentah for states that a save would not produce, and read
// back through the general readers or the special ones for title, permissions and header.
class TstPengaturanToko : public QObject {
    Q_OBJECT

private slots:
    // JudulJendelaUtama falls back to this global, so the title rows need a known value in it.
    void init() { JudulDefault = QStringLiteral("SOFTWARE WIRAPASAR"); }
    void cleanup() { KoneksiDatabase = db::koneksiTertutup(); }
    // Destroys the databases while the application object still exists; left to the static map,
    // that would happen only after main() has returned.
    void cleanupTestCase() { semuaDb.clear(); }

    void barisHilangDibacaKosong_data() { DatabaseUji::tambahKolomJenis(); }
    void barisHilangDibacaKosong();
    void simpanDuaKaliSatuBaris_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanDuaKaliSatuBaris();
    void kolomLainTidakBerubah_data() { DatabaseUji::tambahKolomJenis(); }
    void kolomLainTidakBerubah();
    void barisPertamaDipakaiBersama_data() { DatabaseUji::tambahKolomJenis(); }
    void barisPertamaDipakaiBersama();
    void simpanDitolakTidakMenambahBaris_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanDitolakTidakMenambahBaris();

    void izinRubah_data();
    void izinRubah();
    void judul_data();
    void judul();
    void headerToko_data() { DatabaseUji::tambahKolomJenis(); }
    void headerToko();
};

// A missing row gives no value at all from the general reader and the title, a refusal for each of
// the six permissions, and empty texts in the header. A missing title row thus differs from a row
// with a title too short, which gives JudulDefault.
void TstPengaturanToko::barisHilangDibacaKosong()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    QVERIFY(!BacaPengaturan(QStringLiteral("TitleBar")));
    QVERIFY(!JudulJendelaUtama());
    for (int i = 0; i < 6; ++i)
        QVERIFY(!IzinRubahDiberikan(static_cast<IzinRubah>(i)));
    const HeaderToko h = BacaHeaderToko();
    QVERIFY(h.header[0].isEmpty() && h.footer[0].isEmpty());

    // A database that cannot be read reads as a missing row, never as an error reaching the caller.
    KoneksiDatabase = db::koneksiTertutup();
    QVERIFY(!BacaPengaturan(QStringLiteral("Header")));
    QVERIFY(!IzinRubahDiberikan(IzinRubah::HargaPenjualan));
}

// The return value is the number of rows written: 1 for the insert, for the update and for the
// repeat. MySQL by default counts only rows whose content changed, so the repeat is the case where
// a plain affected-row count could give 0.
void TstPengaturanToko::simpanDuaKaliSatuBaris()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    QCOMPARE(SimpanPengaturan(QStringLiteral("TitleBar"), {{1, QStringLiteral("  Toko Maju  ")}}), 1);
    QCOMPARE(SimpanPengaturan(QStringLiteral("TitleBar"), {{1, QStringLiteral("  Toko Jaya  ")}}), 1);
    // Saving the same values again still counts the row as written.
    QCOMPARE(SimpanPengaturan(QStringLiteral("TitleBar"), {{1, QStringLiteral("  Toko Jaya  ")}}), 1);
    QCOMPARE(jumlahBaris(QStringLiteral("TitleBar")), 1);
    QCOMPARE(BacaPengaturan(QStringLiteral("TitleBar"))->at(0), QStringLiteral("  Toko Jaya  "));
    // The kind is matched as the database compares text.
    QCOMPARE(BacaPengaturan(QStringLiteral("titlebar"))->at(0), QStringLiteral("  Toko Jaya  "));
}

// Saving a few columns must leave the others in the row, and rows of other kinds, as they were.
// The save numbers columns from 1 while the lists count from 0, so columns 1, 11 and 14 are read
// at 0, 10 and 13, and the untouched Nilai05 at 4.
void TstPengaturanToko::kolomLainTidakBerubah()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    simpanMentah(QStringLiteral("Header"), QStringLiteral("Nilai05"), QStringLiteral("tetap"));
    simpanMentah(QStringLiteral("TitleBar"), QStringLiteral("Nilai01"), QStringLiteral("Judul lain"));
    QCOMPARE(SimpanPengaturan(QStringLiteral("Header"),
                              {{1, QStringLiteral(" Toko A")}, {11, QStringLiteral("Terima kasih")}, {14, QString()}}),
             1);
    const QStringList v = *BacaPengaturan(QStringLiteral("Header"));
    QCOMPARE(v.size(), 20);
    QCOMPARE(v.at(0), QStringLiteral(" Toko A"));
    QCOMPARE(v.at(4), QStringLiteral("tetap"));
    QCOMPARE(v.at(10), QStringLiteral("Terima kasih"));
    QCOMPARE(v.at(13), QString());
    QCOMPARE(BacaPengaturan(QStringLiteral("TitleBar"))->at(0), QStringLiteral("Judul lain"));
    // The text reader shows NULL and empty alike; this reader keeps them apart. Saving QString()
    // must store empty text, not NULL.
    const auto nilai = *BacaNilaiPengaturan(QStringLiteral("Header"));
    QVERIFY(db::adalahNull(nilai.at(1)));   // never written
    QVERIFY(!db::adalahNull(nilai.at(13))); // written empty
}

// With two rows of the same kind, save and reader must choose the same one. If they differed, a
// saved title would seem to be ignored.
void TstPengaturanToko::barisPertamaDipakaiBersama()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    simpanMentah(QStringLiteral("TitleBar"), QStringLiteral("Nilai01"), QStringLiteral("Pertama sekali"));
    simpanMentah(QStringLiteral("TitleBar"), QStringLiteral("Nilai01"), QStringLiteral("Kedua sekali"));
    QCOMPARE(SimpanPengaturan(QStringLiteral("TitleBar"), {{1, QStringLiteral("Sudah diganti")}}), 1);
    QCOMPARE(*JudulJendelaUtama(), QStringLiteral("Sudah diganti"));
    // Looks for the second row by its old value, which proves that the save did not write to both.
    const db::Rows rows = KoneksiDatabase->query(
        QStringLiteral("SELECT Nilai01 FROM Pengaturan WHERE Jenis = ? AND Nilai01 = ?"),
        {QStringLiteral("TitleBar"), QStringLiteral("Kedua sekali")});
    QCOMPARE(rows.size(), 1);
}

// A save is all or nothing: one text of 251 characters refuses the whole call. With no row yet,
// none may be left behind; with a row present, the valid first column must keep "lama" although
// "baru" would fit.
void TstPengaturanToko::simpanDitolakTidakMenambahBaris()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    WP_HARUS_GAGAL(db::JenisGalat::TerlaluPanjang,
                   SimpanPengaturan(QStringLiteral("Header"), {{1, QStringLiteral("a")}, {2, QString(251, 'x')}}));
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 0);

    QCOMPARE(SimpanPengaturan(QStringLiteral("Header"), {{1, QStringLiteral("lama")}}), 1);
    WP_HARUS_GAGAL(db::JenisGalat::TerlaluPanjang,
                   SimpanPengaturan(QStringLiteral("Header"), {{1, QStringLiteral("baru")}, {2, QString(251, 'x')}}));
    QCOMPARE(BacaPengaturan(QStringLiteral("Header"))->at(0), QStringLiteral("lama"));
}

// Only the complete granting text of the permission grants, whatever its capitals and outer
// blanks. Anything else refuses, including a text that belongs to another permission. The
// permission travels as an int, so the enum needs no metatype.
void TstPengaturanToko::izinRubah_data()
{
    QTest::addColumn<int>("izin");
    QTest::addColumn<QVariant>("nilai");
    QTest::addColumn<bool>("boleh");
    const auto tanggalBeli = int(IzinRubah::TanggalPembelian);
    const auto hargaJual = int(IzinRubah::HargaPenjualan);
    const auto diskonJual = int(IzinRubah::DiskonPenjualan);
    QTest::newRow("teks boleh") << hargaJual << QVariant(QStringLiteral("HARGA PENJUALAN BISA DIRUBAH")) << true;
    QTest::newRow("huruf kecil") << hargaJual << QVariant(QStringLiteral("harga penjualan bisa dirubah")) << true;
    QTest::newRow("blank di sekitar") << tanggalBeli << QVariant(QStringLiteral("  TANGGAL PEMBELIAN BISA DIRUBAH "))
                                      << true;
    QTest::newRow("diskon") << diskonJual << QVariant(QStringLiteral("Dapat Memberi Diskon Penjualan Perfaktur"))
                            << true;
    QTest::newRow("teks tolak") << hargaJual << QVariant(QStringLiteral("HARGA PENJUALAN TIDAK BISA DIRUBAH")) << false;
    QTest::newRow("beda satu huruf") << hargaJual << QVariant(QStringLiteral("HARGA PENJUALAN BISA DIRUBAX")) << false;
    QTest::newRow("teks kolom lain") << hargaJual << QVariant(QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH")) << false;
    QTest::newRow("kosong") << hargaJual << QVariant(QString()) << false;
    QTest::newRow("NULL") << hargaJual << QVariant() << false;
}

void TstPengaturanToko::izinRubah()
{
    QFETCH(int, izin);
    QFETCH(QVariant, nilai);
    QFETCH(bool, boleh);
    for (const QString& jenis : DatabaseUji::jenisTersedia()) {
        siapkan(jenis);
        // The column number is the enum value plus one, padded to two digits: value 0 gives
        // Nilai01 and value 5 gives Nilai06.
        simpanMentah(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai%1").arg(izin + 1, 2, 10, QLatin1Char('0')),
                     nilai);
        QVERIFY2(IzinRubahDiberikan(static_cast<IzinRubah>(izin)) == boleh, qPrintable(jenis));
        // Only the column of the permission decides it.
        for (int lain = 0; lain < 6; ++lain)
            if (lain != izin)
                QVERIFY(!IzinRubahDiberikan(static_cast<IzinRubah>(lain)));
    }
}

// The length is judged without outer blanks and needs at least five characters, but an accepted
// title is returned as stored. "  Toko   " counts as 4 and gives the default, while " Toko Z "
// counts as 6 and keeps its blanks.
void TstPengaturanToko::judul_data()
{
    QTest::addColumn<QVariant>("nilai");
    QTest::addColumn<QString>("judul");
    QTest::newRow("empat huruf") << QVariant(QStringLiteral("Toko")) << QStringLiteral("SOFTWARE WIRAPASAR");
    QTest::newRow("empat dengan blank") << QVariant(QStringLiteral("  Toko   ")) << QStringLiteral("SOFTWARE WIRAPASAR");
    QTest::newRow("lima huruf") << QVariant(QStringLiteral("Tokoh")) << QStringLiteral("Tokoh");
    QTest::newRow("lima dengan blank") << QVariant(QStringLiteral(" Toko Z ")) << QStringLiteral(" Toko Z ");
    QTest::newRow("kosong") << QVariant(QString()) << QStringLiteral("SOFTWARE WIRAPASAR");
    QTest::newRow("NULL") << QVariant() << QStringLiteral("SOFTWARE WIRAPASAR");
}

void TstPengaturanToko::judul()
{
    QFETCH(QVariant, nilai);
    QFETCH(QString, judul);
    for (const QString& jenis : DatabaseUji::jenisTersedia()) {
        siapkan(jenis);
        simpanMentah(QStringLiteral("TitleBar"), QStringLiteral("Nilai01"), nilai);
        // The expected text is wrapped in an optional because a row exists here: even a rejected
        // value must give the default title, not an absent one.
        QCOMPARE(JudulJendelaUtama(), std::optional<QString>(judul));
    }
}

// Columns 1 to 4 fill the header array and 11 to 14 the footer array, so column 4 is read as
// header[3] and column 14 as footer[3]. The leading blank of an address line must survive.
void TstPengaturanToko::headerToko()
{
    QFETCH(QString, jenis);
    siapkan(jenis);
    SimpanPengaturan(QStringLiteral("Header"), {{1, QStringLiteral("TOKO MAJU")}, {2, QStringLiteral(" Jl. Pasar 1")},
                                                {3, QStringLiteral("Telp 123")}, {4, QStringLiteral("Promo")},
                                                {11, QStringLiteral("Terima kasih")}, {12, QStringLiteral("B")},
                                                {13, QStringLiteral("C")}, {14, QStringLiteral("SJ")}});
    const HeaderToko h = BacaHeaderToko();
    QCOMPARE(h.header[0], QStringLiteral("TOKO MAJU"));
    QCOMPARE(h.header[1], QStringLiteral(" Jl. Pasar 1"));
    QCOMPARE(h.header[3], QStringLiteral("Promo"));
    QCOMPARE(h.footer[0], QStringLiteral("Terima kasih"));
    QCOMPARE(h.footer[2], QStringLiteral("C"));
    QCOMPARE(h.footer[3], QStringLiteral("SJ"));
}

// No test here opens a window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstPengaturanToko)
#include "tst_PengaturanToko.moc"
