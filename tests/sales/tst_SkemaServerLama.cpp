// A shop moving to the server road with tables another program made there by the server create list
// (MyISAM, utf8, no row id, MASTERUSER keyed by kode), holding rows: the schema step brings them into
// the program's shape, keeps every row, and the reads and saves of the built windows then work.
#include "masterdata/KodeOtomatis.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Pesan.h"
#include "sales/BatalPenjualan.h"
#include "sales/PostingPenjualan.h"
#include "shell/FrmOperator.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/PesanUji.h"

#include <QtTest>

using namespace wp;

namespace {

// Builds a MariaDB database in the old shape, fills it, runs the schema step on it and checks the
// result through information_schema and the program's own read and save functions. The helpers
// below create the old tables and a one-line cash sale; each test opens its own DatabaseUji, so no
// rows pass between them. Within a test the order counts: rows go in before the step, and later
// checks build on what earlier ones left. The fixed time here dates the sales, so no result
// depends on the clock.
const QDateTime kSekarang(QDate(2024, 5, 2), QTime(9, 0));

// The create list as the other program sends it, with MASTERUSER shaped like MASTERBARANG.
const char* const kBuatLama[][3] = {
    {"MASTERUSER", "kode", "K"},           {"MASTERBARANG", "kode", "K"},       {"MASTERPELANGGAN", "kode", "K"},
    {"MASTERSUPLIER", "kode", "K"},        {"MASTERDOKTER", "kode", "K"},       {"Kategori", "kode", ""},
    {"KodeAuto", "kode", ""},              {"KeluarMasuk", "kode", ""},         {"Kas", "kode", ""},
    {"PenjualanGlobal", "faktur", ""},     {"PenjualanDetail", "faktur", ""},   {"PembelianGlobal", "faktur", ""},
    {"PembelianDetail", "faktur", ""},     {"ReturJualGlobal", "faktur", ""},   {"ReturBeliGlobal", "faktur", ""},
    {"Hutang", "faktur", ""},              {"Piutang", "faktur", ""},           {"BayarHutang", "faktur", ""},
    {"BayarPiutang", "faktur", ""},        {"Pengaturan", "jenis", ""},         {"FakturPembelian", "faktur", ""},
    {"FakturReturBeli", "faktur", ""},     {"FakturPenjualan", "faktur", ""},   {"FakturReturJual", "faktur", ""},
    {"HistoryProgram", "kode", ""},        {"RatingBarang", "kode", ""},        {"RatingBarang_Temp", "kode", ""},
    {"RatingBeliBarang", "kode", ""},      {"RatingBeliBarang_Temp", "kode", ""}, {"KodeOtomatis", "kode", ""},
};

// A "K" in the third field of kBuatLama gives a VARCHAR(50) primary key; an empty one gives a
// plain VARCHAR(100) column that accepts NULL and duplicates. The columns from DaftarTabel are
// then added one by one, which leaves engine, charset and keys as they were.
void buatDatabaseLama(db::Koneksi& k)
{
    k.execute(QStringLiteral("ALTER DATABASE CHARACTER SET utf8 COLLATE utf8_general_ci"));
    for (const auto& t : kBuatLama) {
        const QString tabel = QString::fromLatin1(t[0]), kolom = QString::fromLatin1(t[1]);
        k.execute(t[2][0] ? QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` VARCHAR(50), PRIMARY KEY (`%2`)) "
                                           "ENGINE=MyISAM DEFAULT CHARSET=utf8;")
                                .arg(tabel, kolom)
                          : QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` VARCHAR(100)) ENGINE=MyISAM "
                                           "DEFAULT CHARSET=utf8;")
                                .arg(tabel, kolom));
    }
    // The columns as the column step of an earlier version added them, without touching the tables.
    for (const DefinisiTabel& t : DaftarTabel()) {
        QStringList ada;
        try {
            ada = k.daftarKolom(t.nama);
        } catch (const db::DbError&) {
            // DaftarTabel may name a table that kBuatLama does not create. Whether reading its
            // columns throws or gives an empty list, the table is passed over and stays absent for
            // the schema step to deal with.
            continue;
        }
        if (ada.isEmpty())
            continue;
        for (const DefinisiKolom& c : t.kolom) {
            // MariaDB ignores case in column names, so adding "Kode" beside an existing "kode"
            // would fail as a duplicate column.
            if (ada.contains(c.nama, Qt::CaseInsensitive))
                continue;
            // Only dates and memos get a type of their own. Everything else, amounts and
            // quantities included, becomes text, which is why the tests insert and compare values
            // such as "10" as strings.
            const QString tipe = c.tipe.compare(QLatin1String("DateTime"), Qt::CaseInsensitive) == 0
                                     ? QStringLiteral("DATETIME")
                                 : c.tipe.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0
                                     ? QStringLiteral("LONGTEXT")
                                     : QStringLiteral("VARCHAR(250)");
            k.execute(QStringLiteral("ALTER TABLE `%1` ADD COLUMN `%2` %3").arg(t.nama, c.nama, tipe));
        }
    }
}

// HargaJual is the price of one unit, while HargaBeli, Total and Laba cover the whole line. For 2
// units at 1000: HargaBeli 1600, Total 2000, Laba 400.
BarisPenjualan baris(const QString& kode, double jumlah, double harga)
{
    BarisPenjualan b;
    b.Kode = kode;
    b.Nama = QStringLiteral("Barang ") + kode;
    b.Jumlah = convert::teksAngka(jumlah);
    b.Satuan = QStringLiteral("PCS");
    b.HargaBeli = convert::teksAngka(jumlah * harga * 0.8);
    b.HargaJual = convert::teksAngka(harga);
    b.Diskon = QStringLiteral("0");
    b.HargaBersih = b.HargaJual;
    b.Total = convert::teksAngka(jumlah * harga);
    b.Laba = convert::teksAngka(jumlah * harga * 0.2);
    b.Level = QStringLiteral("ECER");
    return b;
}

DataPenjualan penjualan(double jumlah)
{
    DataPenjualan d;
    d.Tanggal = kSekarang.date();
    d.TunaiKredit = QStringLiteral("TUNAI");
    d.nHari = QStringLiteral("0");
    d.Operator = QStringLiteral("Budi");
    d.baris = {baris(QStringLiteral("B1"), jumlah, 1000)};
    d.GrandTotal = jumlah * 1000;
    // Paid in full, in cash, so nothing is left owing: 2 units give a GrandTotal and a Tunai of
    // 2000.
    d.Tunai = d.GrandTotal;
    return d;
}

int jumlah(db::Koneksi& k, const QString& tabel)
{
    // A table name cannot be a bound parameter, so it is put into the text between backquotes.
    // COUNT(*) returns one row even for an empty table, which keeps at(0) valid.
    return k.query(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(tabel)).at(0).nilai(0).toInt();
}

}  // namespace

class TstSkemaServerLama : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("server MariaDB uji tidak tersedia (scripts/test menjalankannya)");
    }
    // A failed QCOMPARE or QVERIFY returns from the test at once, so the global connection is
    // reset here and not at the end of the test. Otherwise it would still point to the database of
    // a finished test.
    void cleanup() { KoneksiDatabase = db::koneksiTertutup(); }

    void tabelLamaDirapikanBarisTetap()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        db::Koneksi& k = *db.koneksi();
        buatDatabaseLama(k);
        k.execute(QStringLiteral("INSERT INTO MASTERBARANG (kode, Nama, Jumlah) VALUES (?, ?, ?)"),
                  {QStringLiteral("B1"), QStringLiteral("Gula"), QStringLiteral("10")});
        k.execute(QStringLiteral("INSERT INTO MASTERUSER (kode, Nama, Password) VALUES (?, ?, ?)"),
                  {QStringLiteral("1"), QStringLiteral("Budi"), QStringLiteral("x")});
        // kode is left NULL in both rows, which the table takes because it has no key. Rows like
        // these have nothing but a row id to tell them apart.
        k.execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?), (?)"),
                  {QStringLiteral("SEMBAKO"), QStringLiteral("MINUMAN")});
        k.execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES (?, ?)"),
                  {QStringLiteral("Header"), QStringLiteral("TOKO LAMA")});
        k.execute(QStringLiteral("INSERT INTO KodeAuto (Jenis, Nilai) VALUES (?, ?)"),
                  {QStringLiteral("KodeBarang"), QStringLiteral("BRG0007")});
        // Posted while the tables still have the old shape; the invoice number is kept so that the
        // same sale can be cancelled after the step.
        const QString fakturLama = SimpanPenjualan(k, penjualan(2), kSekarang);
        // Counted after all the inserts and before the step. Tables the step creates itself are
        // not in this map and so are not compared.
        QHash<QString, int> sebelum;
        for (const QString& t : k.daftarTabel())
            sebelum.insert(t, jumlah(k, t));

        PesanUji pesan;
        buatTabelMySQLPada(k);
        tambahKolomPada(k);
        QCOMPARE(pesan.jumlah(), 0);

        for (auto it = sebelum.cbegin(); it != sebelum.cend(); ++it)
            QVERIFY2(jumlah(k, it.key()) == it.value(), qPrintable(it.key()));
        // The query looks for tables that break the rule, so an empty result is the pass. The
        // conditional in the message keeps at(0) from being read when there is no row.
        const db::Rows bentuk = k.query(
            QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                           "AND (ENGINE <> ? OR TABLE_COLLATION <> ?)"),
            {QStringLiteral("InnoDB"), QStringLiteral("utf8mb4_unicode_nopad_ci")});
        QVERIFY2(bentuk.empty(), qPrintable(bentuk.empty() ? QString() : bentuk.at(0).nilai(0).toString()));
        QCOMPARE(k.query(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE "
                                        "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND CONSTRAINT_NAME = ?"),
                         {QStringLiteral("MASTERUSER"), QStringLiteral("PRIMARY")})
                     .at(0)
                     .nilai(0)
                     .toString(),
                 QStringLiteral("Nama"));
        // SELECT * shows no row id.
        QCOMPARE(k.query(QStringLiteral("SELECT * FROM Kategori")).kolom(),
                 QStringList({QStringLiteral("kode"), QStringLiteral("Kategori")}));
        // A second start changes nothing.
        QCOMPARE(tambahKolomPada(k), 0);

        // The reads and saves of the built windows.
        KoneksiDatabase = db.koneksi();
        // BacaPengaturan takes no connection and so needs the global one set just above. A missing
        // setting turns into an empty string here and fails the comparison instead of crashing.
        QCOMPARE(BacaPengaturan(QStringLiteral("Header")).value_or(QStringList()).value(0),
                 QStringLiteral("TOKO LAMA"));
        // The row id is hidden from SELECT * but can be read when named, and both old rows must
        // have received one.
        QCOMPARE(k.query(QStringLiteral("SELECT `_rid` AS IdBaris, Kategori FROM Kategori ORDER BY `_rid`")).size(), 2);
        // Numbering goes on from the stored BRG0007: prefix BRG, four digits, next number 8, hence
        // BRG0008.
        QCOMPARE(ambilKodeAutoPada(k, QStringLiteral("KodeBarang"), QStringLiteral("BRG"), 4),
                 std::optional<QString>(QStringLiteral("BRG0008")));
        TambahOperator(k, {QStringLiteral("Ani"), QStringLiteral("hash"), {}});
        // The key is now on Nama under a collation that ignores case, so "budi" collides with the
        // old "Budi".
        WP_HARUS_GAGAL(db::JenisGalat::KunciGanda, TambahOperator(k, {QStringLiteral("budi"), QStringLiteral("h"), {}}));
        // Cancels the sale posted before the step. Stock started at 10, so it must read 10 again
        // once the 2 units are back.
        QCOMPARE(BatalkanPenjualan(k, fakturLama), HasilBatalPenjualan::Dibatalkan);
        QCOMPARE(k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {QStringLiteral("B1")})
                     .at(0)
                     .teks(QStringLiteral("Jumlah")),
                 QStringLiteral("10"));

        // A posting that fails half-way leaves nothing behind (the tables are transactional now).
        k.execute(QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON RatingBarang FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'"));
        // The trigger makes the insert into RatingBarang fail. Under MyISAM, rows already written
        // to other tables would have stayed.
        QVERIFY_THROWS_EXCEPTION(db::DbError, SimpanPenjualan(k, penjualan(3), kSekarang));
        // Zero is the right count only because the old sale was cancelled above; without that
        // cancel its rows would still be here.
        QCOMPARE(jumlah(k, QStringLiteral("PenjualanGlobal")), 0);
        QCOMPARE(jumlah(k, QStringLiteral("KeluarMasuk")), 0);
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        // The same sale goes through once the trigger is gone, so the failed attempt has not left
        // the connection or the tables unusable.
        SimpanPenjualan(k, penjualan(3), kSekarang);
        QCOMPARE(jumlah(k, QStringLiteral("PenjualanGlobal")), 1);
    }

    // Two operators whose names differ only in case cannot share the key: the step says so and leaves
    // MASTERUSER with both rows; every other table is brought into shape.
    void namaOperatorBedaHurufSajaDitolak()
    {
        DatabaseUji db(QStringLiteral("mariadb"));
        db::Koneksi& k = *db.koneksi();
        buatDatabaseLama(k);
        // The old key on kode accepts both rows, as 1 and 2 differ. They clash only when the key
        // moves to Nama.
        k.execute(QStringLiteral("INSERT INTO MASTERUSER (kode, Nama) VALUES (?, ?), (?, ?)"),
                  {QStringLiteral("1"), QStringLiteral("Budi"), QStringLiteral("2"), QStringLiteral("BUDI")});
        PesanUji pesan;
        // Called without buatTabelMySQLPada, so the change of engine checked below is the work of
        // this step alone.
        tambahKolomPada(k);
        QCOMPARE(pesan.jumlah(), 1);
        QVERIFY2(pesan.terakhir().teks.contains(QLatin1String("MASTERUSER")), qPrintable(pesan.terakhir().teks));
        // Case is ignored because the message may quote either spelling.
        QVERIFY(pesan.terakhir().teks.contains(QLatin1String("Budi"), Qt::CaseInsensitive));
        QCOMPARE(jumlah(k, QStringLiteral("MASTERUSER")), 2);
        // Kategori stands for the other tables: the trouble with MASTERUSER must not stop their
        // conversion.
        QCOMPARE(k.query(QStringLiteral("SELECT ENGINE FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                        "DATABASE() AND TABLE_NAME = ?"),
                         {QStringLiteral("Kategori")})
                     .at(0)
                     .nilai(0)
                     .toString(),
                 QStringLiteral("InnoDB"));
    }
};

QTEST_MAIN(TstSkemaServerLama)
#include "tst_SkemaServerLama.moc"
