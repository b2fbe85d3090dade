// The stock count's postings on both engines: a count sets the stock and adds its record together, a
// second count of the day changes nothing, an edit rewrites the record opened and moves the stock by
// the change of the count, a delete takes the record's correction back out of the stock as it stands,
// and a failure in the middle leaves everything as it was. Then the list's filters and search.
#include "platform/convert/Konversi.h"
#include "startup/Skema.h"
#include "stockopname/PostingStokOpname.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

// Ids made on this day begin with 05032026; day and month differ, so swapping them would show.
const QDate kHari(2026, 3, 5);

// Builds what the entry dialog would hand over, with the difference and its value derived from the
// two stocks: 10 in the system and 7 counted at 12500 give -3 and -37500. The code and reason are
// passed on untrimmed, so that the postings have to trim them.
DataStokOpname hitungan(const QString& kode, double komputer, double nyata, double harga = 12500,
                        const QString& alasan = QStringLiteral("Rusak"), const QDate& tanggal = kHari)
{
    DataStokOpname d;
    d.Kode = kode;
    d.Nama = QStringLiteral("Barang ") + kode.trimmed();
    d.Satuan = QStringLiteral("PCS");
    d.HargaBeli = harga;
    d.StokKomputer = komputer;
    d.StokNyata = nyata;
    d.Selisih = nyata - komputer;
    d.TotalSelisih = d.Selisih * harga;
    d.Alasan = alasan;
    d.Tanggal = tanggal;
    d.Operator = QStringLiteral("budi");
    return d;
}

// Makes a trigger that refuses each INSERT or DELETE (saat) on StokOpname with the message 'uji',
// in the syntax of the connection's engine. The refusal fails only that statement and leaves the
// transaction open, so undoing a stock change made earlier in the same posting is up to the
// posting's own rollback.
QString pemicuGagal(db::Koneksi& k, const QString& saat)
{
    return k.dialek() == db::Dialek::Sqlite
               ? QStringLiteral(
                     "CREATE TRIGGER gagal_uji BEFORE %1 ON StokOpname BEGIN SELECT RAISE(ABORT, 'uji'); END")
                     .arg(saat)
               : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE %1 ON StokOpname FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'")
                     .arg(saat);
}

} // namespace

// The databases in db_ outlive a single case, so each case that touches one begins with siapkan
// and removes any trigger it made. The _data functions repeat those cases for each engine through
// the jenis column.
class TstPostingStokOpname : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // Leaves no counts and no movements, and just two items, each with stock 10 and price 12500;
    // the expected numbers in the posting cases start from these.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, {"StokOpname", "MASTERBARANG", "KeluarMasuk"});
        for (const char* kode : {"BRG0001", "BRG0002"})
            k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Satuan, HargaBeli, Jumlah) "
                                     "VALUES (?, ?, 'PCS', '12500', '10')"),
                      {QString::fromLatin1(kode), QStringLiteral("Barang ") + QLatin1String(kode)});
        return k;
    }
    // Returns the stock as its stored text, so the comparisons also fix how it is written: "7",
    // not "7.0". A missing item gives a marker that cannot be taken for an empty stock.
    static QString stok(db::Koneksi& k, const QString& kode)
    {
        const db::Rows r = k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
        return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].teks(QStringLiteral("Jumlah"));
    }
    static int jumlahRecord(db::Koneksi& k)
    {
        return k.query(QStringLiteral("SELECT COUNT(*) FROM StokOpname"))[0].nilai(0).toInt();
    }
    // An empty list means the record does not exist. Otherwise the order is fixed and the cases
    // index into it: 0 is the id, 1 the code, 5 to 8 the system stock, counted stock, difference
    // and its value, and the date comes last. A column added in the middle would shift those
    // indexes.
    static QStringList record(db::Koneksi& k, const QString& id)
    {
        const db::Rows r = BacaStokOpname(k, id);
        if (r.empty())
            return {};
        QStringList isi;
        for (const char* c : {"Id", "Kode", "Nama", "Satuan", "HargaBeli", "StokKomputer", "StokNyata",
                              "Selisih", "TotalSelisih", "Alasan", "Operator"})
            isi << r[0].teks(QString::fromLatin1(c));
        isi << r[0].waktu(QStringLiteral("Tanggal")).toString(Qt::ISODate);
        return isi;
    }

private slots:
    // Released once after the last case; doing it in cleanup() would build the tables again for
    // each row.
    void cleanupTestCase() { db_.lepas(); }

    void idDariHariSimpanDanKodeTerpotong()
    {
        // The id is the day as two digits each for day and month and four for the year, followed
        // by the trimmed code. It identifies one item on one day, which is what makes a second
        // count of the day detectable.
        QCOMPARE(IdStokOpname(kHari, QStringLiteral("  BRG0001 ")), QStringLiteral("05032026BRG0001"));
        QCOMPARE(IdStokOpname(QDate(2026, 12, 31), QStringLiteral("A1")), QStringLiteral("31122026A1"));
    }

    // QTest pairs this with the case below by the _data suffix; it supplies the jenis column
    // fetched there.
    void hitunganMenyetelStokDanMenambahRecord_data() { DatabaseUji::tambahKolomJenis(); }
    void hitunganMenyetelStokDanMenambahRecord()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Picked on another date than the save day: Tanggal is the picker's, Id the save day's.
        const HasilPostingStokOpname h = SimpanStokOpname(
            k,
            hitungan(QStringLiteral(" BRG0001 "), 10, 7, 12500, QStringLiteral(" Rusak "), QDate(2026, 3, 4)),
            kHari);
        QCOMPARE(h.hasil, HasilStokOpname::Tersimpan);
        QCOMPARE(h.stok, 7.0);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("7"));
        // Code and reason are stored without the spaces they were given with. The difference is 7
        // - 10 = -3 and its value -3 x 12500 = -37500.
        QCOMPARE(record(k, "05032026BRG0001"),
                 QStringList({"05032026BRG0001", "BRG0001", "Barang BRG0001", "PCS", "12500", "10", "7", "-3",
                              "-37500", "Rusak", "budi", "2026-03-04T00:00:00"}));
        // A count corrects the stock directly and writes no row to KeluarMasuk.
        QCOMPARE(k.query(QStringLiteral("SELECT COUNT(*) FROM KeluarMasuk"))[0].nilai(0).toInt(), 0);

        // The second count of the day: refused before the stock moves.
        const HasilPostingStokOpname kedua =
            SimpanStokOpname(k, hitungan(QStringLiteral("brg0001"), 7, 3), kHari);
        // The code comes in lower case this time and must still meet the record of BRG0001, on
        // either engine.
        QCOMPARE(kedua.hasil, HasilStokOpname::SudahAda);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("7"));
        QCOMPARE(jumlahRecord(k), 1);
        // Index 6 is the counted stock: still the first count's 7, not the refused 3.
        QCOMPARE(record(k, "05032026BRG0001").at(6), QStringLiteral("7"));

        // The next day counts again; an item that is gone counts nothing.
        QCOMPARE(SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 7, 6.5), kHari.addDays(1)).stok,
                 6.5);
        // Without an item row there is no stock to set, so no record may be added either; the two
        // records counted below are those of BRG0001 on two days.
        QCOMPARE(SimpanStokOpname(k, hitungan(QStringLiteral("BRG9"), 1, 2), kHari).hasil,
                 HasilStokOpname::TidakDitemukan);
        QCOMPARE(jumlahRecord(k), 2);
        // Refused postings must close their transaction like successful ones. One left open would
        // draw the next posting on this shared connection into it.
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    void hitunganGagalTidakMengubahStok_data() { DatabaseUji::tambahKolomJenis(); }
    void hitunganGagalTidakMengubahStok()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // With inserts refused, the posting can set the stock but not add its record, so the two
        // must be undone together.
        k.execute(pemicuGagal(k, QStringLiteral("INSERT")));
        bool gagal = false;
        try {
            SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 7), kHari);
        } catch (const db::DbError& e) {
            // The text shows that the trigger stopped the posting, not some unrelated SQL error.
            gagal = QString::fromUtf8(e.what()).contains(QLatin1String("uji"));
        }
        // Dropped before any check is made: a failing QVERIFY returns at once, and the trigger
        // would stay in the shared database and break the cases after it.
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        // Still the 10 set by siapkan; 7 would mean the stock was changed without a record.
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("10"));
        QCOMPARE(jumlahRecord(k), 0);
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    void editMengubahRecordYangDibuka_data() { DatabaseUji::tambahKolomJenis(); }
    void editMengubahRecordYangDibuka()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Two records in a row: yesterday's takes the stock from 10 to 8 under 04032026BRG0001,
        // today's from 8 to 7 under 05032026BRG0001.
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 8), kHari.addDays(-1));
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 8, 7), kHari);
        // Kept to show afterwards that editing yesterday's record leaves today's untouched.
        const QStringList hariIni = record(k, "05032026BRG0001");
        k.execute(
            QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '6' WHERE Kode = 'BRG0001'")); // a sale of 1

        // The earlier day's record, recounted 9 instead of 8: the stock moves by the change, +1.
        DataStokOpname d =
            hitungan(QStringLiteral("BRG0001"), 10, 9, 12500, QStringLiteral("Hilang"), QDate(2026, 3, 3));
        d.Operator = QStringLiteral("ani");
        // The record is found by the id given. Rebuilding the id from d, whose date is now 3
        // March, would look for 03032026BRG0001 and miss it.
        const HasilPostingStokOpname h = SimpanEditStokOpname(k, QStringLiteral("04032026BRG0001"), d);
        QCOMPARE(h.hasil, HasilStokOpname::Tersimpan);
        // The stock is 6 after the sale, and the count changed by 9 - 8 = 1, giving 7. Writing the
        // new count outright would give 9 and lose both the later count and the sale.
        QCOMPARE(h.stok, 7.0);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("7"));
        // The id keeps its day while the date, reason and operator change. The difference is taken
        // anew against the record's system stock: 9 - 10 = -1, worth -12500.
        QCOMPARE(record(k, "04032026BRG0001"),
                 QStringList({"04032026BRG0001", "BRG0001", "Barang BRG0001", "PCS", "12500", "10", "9", "-1",
                              "-12500", "Hilang", "ani", "2026-03-03T00:00:00"}));
        QCOMPARE(record(k, "05032026BRG0001"), hariIni);
        QCOMPARE(jumlahRecord(k), 2);

        // A record gone changes nothing.
        QCOMPARE(SimpanEditStokOpname(k, QStringLiteral("01012026BRG0001"), d).hasil,
                 HasilStokOpname::TidakDitemukan);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("7"));
    }

    void editKeBarangLain_data() { DatabaseUji::tambahKolomJenis(); }
    void editKeBarangLain()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Takes BRG0001 from 10 to 7, so its record carries the -3 that the move has to give back.
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 7), kHari);
        // The record moved to the other item: BRG0001 gets its -3 back, BRG0002 takes the count, and
        // the record takes BRG0002's key of the day.
        const HasilPostingStokOpname h = SimpanEditStokOpname(
            k, QStringLiteral("05032026BRG0001"), hitungan(QStringLiteral(" BRG0002 "), 10, 4), kHari);
        QCOMPARE(h.hasil, HasilStokOpname::Tersimpan);
        // Taking the difference back out: 7 - (-3) = 10, the stock before the count.
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("10"));
        // The new item is treated as freshly counted: its own stock of 10 is set to 4, a
        // difference of -6.
        QCOMPARE(stok(k, "BRG0002"), QStringLiteral("4"));
        QVERIFY(record(k, "05032026BRG0001").isEmpty());
        QCOMPARE(record(k, "05032026BRG0002").mid(0, 2), (QStringList{"05032026BRG0002", "BRG0002"}));
        // The record was moved to its new key, not copied, so there is still one.
        QCOMPARE(jumlahRecord(k), 1);
        // BRG0001 may be counted that day again; BRG0002 may not.
        QCOMPARE(SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 9), kHari).hasil,
                 HasilStokOpname::Tersimpan);
        // The moved record now occupies 05032026BRG0002, so that item counts as done for the day.
        QCOMPARE(SimpanStokOpname(k, hitungan(QStringLiteral("BRG0002"), 4, 5), kHari).hasil,
                 HasilStokOpname::SudahAda);
        // Moving BRG0001's record onto BRG0002, which has its record of the day: refused, nothing moves.
        QCOMPARE(SimpanEditStokOpname(k, QStringLiteral("05032026BRG0001"),
                                      hitungan(QStringLiteral("BRG0002"), 9, 1), kHari)
                     .hasil,
                 HasilStokOpname::SudahAda);
        // BRG0001 was just counted from 10 to 9. Had the refused move already returned its -1, the
        // stock would read 10 here, so the check for an existing record must come before any
        // change or be rolled back.
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("9"));
        QCOMPARE(stok(k, "BRG0002"), QStringLiteral("4"));
        QCOMPARE(record(k, "05032026BRG0001").at(1), QStringLiteral("BRG0001"));
        // The new item gone: nothing moves.
        QCOMPARE(SimpanEditStokOpname(k, QStringLiteral("05032026BRG0002"),
                                      hitungan(QStringLiteral("BRG9"), 1, 2), kHari)
                     .hasil,
                 HasilStokOpname::TidakDitemukan);
        // Likewise, giving back BRG0002's -6 before finding that BRG9 does not exist would leave
        // 10 instead of 4.
        QCOMPARE(stok(k, "BRG0002"), QStringLiteral("4"));
        QCOMPARE(record(k, "05032026BRG0002").at(1), QStringLiteral("BRG0002"));
    }

    // A sale committed while the count's dialog was open: the count stores the correction it made on
    // the stock it found, and its delete takes back exactly that, so the sale stays.
    void hapusSetelahPenjualanSaatDialogTerbuka_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusSetelahPenjualanSaatDialogTerbuka()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // The stock the posting will find differs from the 100000 handed over by the dialog, so
        // the two possible sources of the system stock can be told apart.
        k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '99995' WHERE Kode = 'BRG0001'"));
        // The dialog read 100000 before the sale of 5.
        QCOMPARE(SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 100000, 100000), kHari).stok,
                 100000.0);
        const QStringList r = record(k, "05032026BRG0001");
        // The dialog passed a difference of 0, but the record holds what was found on saving:
        // system stock 99995, count 100000, difference 5, value 5 x 12500 = 62500.
        QCOMPARE(r.mid(5, 4), (QStringList{"99995", "100000", "5", "62500"}));
        // 100000 - 5 = 99995. With the dialog's difference of 0 stored instead, the delete would
        // leave 100000 and the sale would vanish from the stock.
        QCOMPARE(HapusStokOpname(k, QStringLiteral("05032026BRG0001")).stok, 99995.0);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("99995"));
    }

    void hapusMembalikKoreksi_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusMembalikKoreksi()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 7), kHari);
        // A count above the system stock, +2.5, beside the -3 of BRG0001, so the reversal is
        // checked for both signs and for a fraction.
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0002"), 10, 12.5), kHari);
        k.execute(
            QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '6' WHERE Kode = 'BRG0001'")); // a sale of 1

        HasilPostingStokOpname h = HapusStokOpname(k, QStringLiteral("05032026BRG0001"));
        QCOMPARE(h.hasil, HasilStokOpname::Tersimpan);
        // 6 - (-3) = 9, so the sale stays in. Restoring the record's system stock instead would
        // give 10.
        QCOMPARE(h.stok, 9.0);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("9"));
        QVERIFY(record(k, "05032026BRG0001").isEmpty());
        // Nothing moved since the count: the stock returns to the system stock of the record.
        QCOMPARE(HapusStokOpname(k, QStringLiteral("05032026BRG0002")).stok, 10.0);
        // 12.5 - 2.5 is written back as "10", without decimals.
        QCOMPARE(stok(k, "BRG0002"), QStringLiteral("10"));
        // Gone already: nothing changes.
        QCOMPARE(HapusStokOpname(k, QStringLiteral("05032026BRG0001")).hasil,
                 HasilStokOpname::TidakDitemukan);
        // A repeated delete must not apply the correction twice, which would raise the stock to
        // 12.
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("9"));
    }

    void hapusTanpaBarangAtauGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusTanpaBarangAtauGagal()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 7), kHari);
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0002"), 10, 8), kHari);
        k.execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = 'BRG0002'"));
        // With the item gone there is no stock to take the correction out of, so the delete is
        // refused and the record stays: both are still counted below.
        QCOMPARE(HapusStokOpname(k, QStringLiteral("05032026BRG0002")).hasil,
                 HasilStokOpname::TidakDitemukan);
        QCOMPARE(jumlahRecord(k), 2);

        // Now it is the record's deletion that fails, so a stock already corrected to 10 has to
        // fall back to 7.
        k.execute(pemicuGagal(k, QStringLiteral("DELETE")));
        bool gagal = false;
        try {
            HapusStokOpname(k, QStringLiteral("05032026BRG0001"));
        } catch (const db::DbError&) {
            gagal = true;
        }
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        QCOMPARE(stok(k, "BRG0001"), QStringLiteral("7"));
        QCOMPARE(jumlahRecord(k), 2);
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    // Each engine gets the same rows over the four records inserted by the case. Reason and
    // operator are compared whole, ignoring case and outer spaces, so " rusak " matches and "Rus"
    // finds nothing. A start after the end gives an empty list, not an error. The last row ends on
    // the highest date MariaDB can store, where an upper bound made by adding a day would run out
    // of range.
    void daftarMenurutFilter_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QDate>("d1");
        QTest::addColumn<QDate>("d2");
        QTest::addColumn<QString>("alasan");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("kode");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            // Returns a pointer because auto would deduce a value from newRow's reference, and
            // QTestData cannot be copied. The engine in front keeps the row names distinct.
            auto baris = [&](const char* nama) {
                return &QTest::newRow(qPrintable(j + QLatin1Char(' ') + nama));
            };
            // A4 is missing because it is dated 6 March, after these rows' end: SEMUA lifts the
            // filter on reason or operator, not the dates.
            const QStringList semua{"A1", "A2", "A3"};
            *baris("semua") << j << kHari.addDays(-1) << kHari << "SEMUA"
                            << "SEMUA" << semua;
            *baris("semua huruf kecil berspasi") << j << kHari.addDays(-1) << kHari << " semua "
                                                 << "Semua" << semua;
            *baris("satu hari") << j << kHari << kHari << "SEMUA"
                                << "SEMUA" << QStringList{"A2", "A3"};
            *baris("alasan utuh") << j << kHari.addDays(-1) << kHari << " rusak "
                                  << "SEMUA" << QStringList{"A1", "A2"};
            *baris("sebagian alasan") << j << kHari.addDays(-1) << kHari << "Rus"
                                      << "SEMUA" << QStringList{};
            *baris("operator") << j << kHari.addDays(-1) << kHari << "SEMUA"
                               << "ANI" << QStringList{"A2"};
            *baris("alasan dan operator") << j << kHari.addDays(-1) << kHari << "Rusak"
                                          << "budi" << QStringList{"A1"};
            *baris("mulai sesudah akhir") << j << kHari << kHari.addDays(-1) << "SEMUA"
                                          << "SEMUA" << QStringList{};
            *baris("sampai 31-12-9999") << j << kHari << QDate(9999, 12, 31) << "SEMUA"
                                        << "SEMUA" << QStringList{"A2", "A3", "A4"};
        }
    }
    void daftarMenurutFilter()
    {
        QFETCH(QString, jenis);
        QFETCH(QDate, d1);
        QFETCH(QDate, d2);
        QFETCH(QString, alasan);
        QFETCH(QString, op);
        QFETCH(QStringList, kode);
        db::Koneksi& k = siapkan(jenis);
        // Inserted directly rather than posted, since these codes are not in MASTERBARANG and
        // SimpanStokOpname would refuse them.
        const struct {
            const char* kode;
            const char* alasan;
            const char* op;
            QDate tanggal;
        } isi[] = {{"A1", "Rusak", "budi", kHari.addDays(-1)},
                   {"A2", "Rusak", "ani", kHari},
                   {"A3", "Hilang", "budi", kHari},
                   {"A4", "Rusak", "budi", kHari.addDays(1)}};
        for (const auto& r : isi)
            k.execute(
                QStringLiteral(
                    "INSERT INTO StokOpname (Id, Kode, Alasan, Operator, Tanggal) VALUES (?, ?, ?, ?, ?)"),
                {QLatin1String(r.kode), QLatin1String(r.kode), QLatin1String(r.alasan), QLatin1String(r.op),
                 r.tanggal});
        QStringList hasil;
        for (const db::Baris b : DaftarStokOpname(k, d1, d2, alasan, op))
            hasil << b.teks(QStringLiteral("Kode"));
        // The order of the list is not checked here; both sides are compared in code order.
        hasil.sort();
        QCOMPARE(hasil, kode);
    }

    void cariLintasSambunganSemuaTanggal_data() { DatabaseUji::tambahKolomJenis(); }
    void cariLintasSambunganSemuaTanggal()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Dated years before the other record: the search takes no dates and must reach both.
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0001"), 10, 7), QDate(2020, 1, 1));
        SimpanStokOpname(k, hitungan(QStringLiteral("BRG0002"), 10, 7, 100, QStringLiteral("Hilang")), kHari);
        // "Rusak" + "BRG0001": the reason's end runs into the code.
        QCOMPARE(CariStokOpname(k, QStringLiteral("sakbrg0001")).size(), 1);
        // An empty search text matches each record instead of none.
        QCOMPARE(CariStokOpname(k, QString()).size(), 2);
        // The apostrophe must reach the query as plain text; if it ended the SQL string early, the
        // DbError would fail the case.
        QCOMPARE(CariStokOpname(k, QStringLiteral("o'ne")).size(), 0);
    }

    void totalMengikutiBaris_data()
    {
        QTest::addColumn<QStringList>("sel");
        QTest::addColumn<QString>("total");
        QTest::newRow("kosong") << QStringList{} << "0";
        QTest::newRow("satu") << QStringList{"-37500"} << "-37,500";
        // Cells that are not numbers add nothing: -37500 + 1250000 = 1212500, shown with thousands
        // separators.
        QTest::newRow("jumlah") << QStringList{"-37500", "1250000", "abc", ""} << "1,212,500";
        // 987 + 0.5 = 987.5 is shown as 988; cutting the fraction off would show 987.
        QTest::newRow("setengah menjauhi nol") << QStringList{"987", "0.5"} << "988";
    }
    void totalMengikutiBaris()
    {
        QFETCH(QStringList, sel);
        QFETCH(QString, total);
        QCOMPARE(TotalSelisihDaftar(sel), total);
    }
};

// No window is opened here, so a core application is enough and the cases run without a display.
QTEST_GUILESS_MAIN(TstPostingStokOpname)
#include "tst_PostingStokOpname.moc"
