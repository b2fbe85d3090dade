// The cash book and expense book records on both engines: the filter cases over mixed spellings of
// the direction, the search, the totals, the checks of an entry, the saves and edits by row id (two
// rows of one number), an expense with its mirror in one transaction, and the category lists.
#include "cashbook/BukuKas.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

// The dates of the stored rows and the filters are counted from this fixed day, so the results do
// not depend on the day the tests run.
const QDate kHari(2026, 3, 5);

// Starts a data row named after its engine and fills in the first column. The caller streams the
// remaining values in the order the columns were added, so "jenis" has to stay the first column.
QTestData& kasus(const QString& jenis, const char* nama)
{
    return QTest::newRow(qPrintable(jenis + QStringLiteral(": ") + QLatin1String(nama))) << jenis;
}

// Builds an entry directly, without the checks of periksaMasukanBuku. Date, category and operator
// are the same in every entry, so tests tell their rows apart by number, description or amount.
EntriBuku entri(const QString& faktur, const QString& arah, double masuk, double keluar,
                const QString& ket = QStringLiteral("Ket"))
{
    EntriBuku e;
    e.Faktur = faktur;
    e.Tanggal = kHari;
    e.PemasukanPengeluaran = arah;
    e.Kategori = QStringLiteral("Sewa");
    e.Keterangan = ket;
    e.Pemasukan = masuk;
    e.Pengeluaran = keluar;
    e.Operator = QStringLiteral("Budi");
    return e;
}

// Sorted, so a comparison does not depend on the order in which the query returns rows. Repeated
// numbers are kept, so a row too many still shows.
QStringList faktur(const db::Rows& rows)
{
    QStringList f;
    for (const db::Baris b : rows)
        f << b.teks(QStringLiteral("Faktur"));
    f.sort();
    return f;
}

int hitung(db::Koneksi& k, const QString& tabel)
{
    return k.query(QStringLiteral("SELECT COUNT(*) FROM ") + tabel).at(0).nilai(0).toInt();
}

} // namespace

// The tests share the databases held by db_, and those that use one begin with kosong(), which
// empties the book and category tables. Anything else a test creates there, such as a trigger, it
// has to remove itself. The date and entry checks need no database.
class TstBukuKas : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // The reference belongs to db_ and must not be kept past lepas(). A test that writes to a
    // table not in this list has to add it here, or its rows stay for the next test.
    db::Koneksi& kosong(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(
            jenis, {"Kas", "Biaya", "KasKategori1", "KasKategori2", "BiayaKategori1", "BiayaKategori2"});
        return k;
    }

    // The fixture: the direction in five spellings, one row dated tomorrow, two operators.
    void campuran(db::Koneksi& k)
    {
        // The amounts are stored as text. The category "Lain" and the description "Catatan " with
        // the number are what the search tests look for, so changing them changes the expected
        // matches.
        auto sisip = [&k](const char* f, const char* arah, const char* masuk, const char* keluar,
                          const char* op, const QDate& tgl) {
            k.execute(
                QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, "
                               "Keterangan, Operator, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(f), tgl, QStringLiteral("Lain"), QString::fromLatin1(masuk),
                 QString::fromLatin1(keluar), QStringLiteral("Catatan ") + QString::fromLatin1(f),
                 QString::fromLatin1(op), QString::fromLatin1(arah)});
        };
        // Up to kHari the income is 1500 + 1000 + 200 = 2700 and the expenses 250 + 300 = 550,
        // which leaves 2150. The filter cases below are parts of these sums.
        sisip("K1", "PEMASUKAN", "1500", "0", "Budi", kHari);
        sisip("K2", "pemasukan", "1000", "0", "Ani", kHari);
        sisip("K3", "pengeluaran", "0", "250", "Budi", kHari);
        sisip("K4", "PENGELUARAN", "0", "300", "Ani", kHari.addDays(-3));
        sisip("K5", "Pemasukan", "200", "0", "Budi", kHari);
        // Tomorrow's row: if the end date were ignored, its 999 would turn up in the income total.
        sisip("K6", "PEMASUKAN", "999", "0", "Budi", kHari.addDays(1));
    }

private slots:
    // QtTest calls this slot once, after the last test, so the shared databases last through the
    // whole run.
    void cleanupTestCase() { db_.lepas(); }

    void filter_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("arah");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("akhir"); // days from the fixture's day
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<QStringList>("total");
        // The engine is a column of its own here because each case also needs a filter and its
        // expected results, so the cases are repeated for each available engine.
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            // SEMUA sets no limit for either the direction or the operator. Totals are display
            // text with grouped thousands: 2700 - 550 gives "2,150".
            kasus(j, "semua") << "SEMUA"
                              << "SEMUA" << 0 << QStringList{"K1", "K2", "K3", "K4", "K5"}
                              << QStringList{"2,700", "550", "2,150"};
            // PEMASUKAN, pemasukan and Pemasukan count as one direction. The total for the other
            // direction is "0", not empty, because there are rows.
            kasus(j, "pemasukan tiga ejaan")
                << "PEMASUKAN"
                << "SEMUA" << 0 << QStringList{"K1", "K2", "K5"} << QStringList{"2,700", "0", "2,700"};
            kasus(j, "pengeluaran") << "PENGELUARAN"
                                    << "SEMUA" << 0 << QStringList{"K3", "K4"}
                                    << QStringList{"0", "550", "-550"};
            // The filter text itself is trimmed and compared without regard to case. K4 is an
            // expense too, but it is Ani's.
            kasus(j, "pengeluaran berblank satu operator")
                << " pengeluaran "
                << "Budi" << 0 << QStringList{"K3"} << QStringList{"0", "250", "-250"};
            // " ani " finds the rows of Ani, K2 and K4: 1000 - 300 = 700. Lower-case "semua" also
            // means no limit.
            kasus(j, "semua satu operator")
                << "semua"
                << " ani " << 0 << QStringList{"K2", "K4"} << QStringList{"1,000", "300", "700"};
            // The operator is compared as a whole name, so "Bud" does not find Budi. Without rows
            // the totals are empty texts, not "0".
            kasus(j, "sebagian nama operator") << "SEMUA"
                                               << "Bud" << 0 << QStringList{} << QStringList{"", "", ""};
            // The end falls one day before the start (-5 against -4). The range is taken as empty
            // and the two dates are not swapped.
            kasus(j, "mulai sesudah akhir") << "SEMUA"
                                            << "SEMUA" << -5 << QStringList{} << QStringList{"", "", ""};
            // An unknown direction lists nothing; it is not treated as SEMUA.
            kasus(j, "arah lain") << "XYZ"
                                  << "SEMUA" << 0 << QStringList{} << QStringList{"", "", ""};
        }
    }
    void filter()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, arah);
        QFETCH(QString, op);
        QFETCH(int, akhir);
        QFETCH(QStringList, hasil);
        QFETCH(QStringList, total);
        db::Koneksi& k = kosong(jenis);
        campuran(k);
        // The range starts four days before kHari, so K4, dated three days before, lies inside it.
        const db::Rows rows = daftarBuku(k, Buku::Kas, {kHari.addDays(-4), kHari.addDays(akhir), arah, op});
        QCOMPARE(faktur(rows), hasil);
        // The totals are computed from the cells of the list, not by a second query, so they cover
        // just the rows listed.
        const TotalBuku t = hitungTotalBuku(selDaftarBuku(rows, false));
        QCOMPARE((QStringList{t.pemasukan, t.pengeluaran, t.saldo}), total);
    }

    // A row whose direction is neither word is listed as an expense whatever its amount, and the
    // cells: upper-cased direction after a reload, as stored after a search; a NULL amount is empty.
    void selDanCari_data() { DatabaseUji::tambahKolomJenis(); }
    void selDanCari()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        campuran(k);
        // The row leaves out the expense amount, category and operator, so they are NULL, and its
        // income starts with a number but goes on with letters.
        k.execute(
            QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Pemasukan, PemasukanPengeluaran, Keterangan) "
                           "VALUES ('X1', ?, '12abc', 'XYZ', 'Bayar 50% lunas')"),
            {kHari});
        // The range is the single day kHari, which leaves out K4. X1 is listed because its
        // direction is not income, even though its amount stands in the income column.
        const db::Rows keluar =
            daftarBuku(k, Buku::Kas, {kHari, kHari, QStringLiteral("PENGELUARAN"), teksSemua()});
        QCOMPARE(faktur(keluar), (QStringList{"K3", "X1"}));
        const db::Rows masuk =
            daftarBuku(k, Buku::Kas, {kHari, kHari, QStringLiteral("pemasukan"), teksSemua()});
        const QList<QStringList> sel = selDaftarBuku(masuk, false);
        // K2's direction is stored as "pemasukan" and shown in capitals, because false asks for
        // the cells as they appear after a reload.
        QVERIFY(sel.contains(
            QStringList{"K2", "05-03-2026", "PEMASUKAN", "Lain", "1000", "0", "Catatan K2", "Ani"}));
        const db::Rows x = cariBuku(k, Buku::Kas, QStringLiteral("50%"));
        QCOMPARE(x.size(), 1);
        // With true the direction stays as stored. "12abc" shows its leading number, 12, and the
        // columns that were left out show as empty cells.
        QCOMPARE(selDaftarBuku(x, true).value(0),
                 (QStringList{"X1", "05-03-2026", "XYZ", "", "12", "", "Bayar 50% lunas", ""}));
        // The search ignores the dates and the case, and finds the rows by number, text and category.
        QCOMPARE(faktur(cariBuku(k, Buku::Kas, QStringLiteral("catatan k"))),
                 (QStringList{"K1", "K2", "K3", "K4", "K5", "K6"}));
        // The six fixture rows match by their category. X1 has none, and its description does not
        // contain the word.
        QCOMPARE(cariBuku(k, Buku::Kas, QStringLiteral("lain")).size(), 6);
    }

    // A stored cell's date as both the book lists and the open-items lists read it.
    void tanggalSel_data()
    {
        QTest::addColumn<QVariant>("sel");
        QTest::addColumn<QDate>("harap");
        QTest::newRow("NULL") << QVariant() << QDate();
        // A variant holding nullptr is another form of NULL, different from an invalid QVariant.
        // Both must give an invalid date.
        QTest::newRow("nullptr") << QVariant::fromValue(nullptr) << QDate();
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 3, 5), QTime(14, 15, 3)))
                                   << QDate(2026, 3, 5);
        QTest::newRow("date") << QVariant(QDate(9999, 12, 31)) << QDate(9999, 12, 31);
        QTest::newRow("stored text") << QVariant(QStringLiteral("2026-03-05 00:00:00")) << QDate(2026, 3, 5);
        // A dashed date with the year last is day first: 05-03-2026 is 5 March, not 3 May.
        QTest::newRow("shop's day first") << QVariant(QStringLiteral("05-03-2026")) << QDate(2026, 3, 5);
        QTest::newRow("no date") << QVariant(QStringLiteral("kemarin")) << QDate();
        QTest::newRow("empty") << QVariant(QString()) << QDate();
    }
    void tanggalSel()
    {
        QFETCH(QVariant, sel);
        QFETCH(QDate, harap);
        // Needs the wp:: prefix: inside the class the plain name finds this test slot, which hides
        // the function.
        QCOMPARE(wp::tanggalSel(sel), harap);
    }

    void periksa_data()
    {
        QTest::addColumn<QStringList>("masukan"); // faktur, arah, kategori, keterangan, masuk, keluar
        QTest::addColumn<int>("tolak");           // -1: accepted
        // One amount is enough. The empty income box counts as 0, and blanks around the number,
        // direction and category are no reason for refusal.
        QTest::newRow("sah") << QStringList{" F1 ", " pengeluaran ", " Sewa ", " Ket ", "", "1500.5"} << -1;
        QTest::newRow("faktur kosong")
            << QStringList{"", "PEMASUKAN", "A", "B", "5", ""} << int(TolakBuku::Faktur);
        QTest::newRow("faktur blank")
            << QStringList{"   ", "PEMASUKAN", "A", "B", "5", ""} << int(TolakBuku::Faktur);
        QTest::newRow("jenis kosong") << QStringList{"F", "", "A", "B", "5", ""} << int(TolakBuku::Jenis);
        QTest::newRow("jenis lain") << QStringList{"F", "XYZ", "A", "B", "5", ""} << int(TolakBuku::Jenis);
        QTest::newRow("kategori kosong")
            << QStringList{"F", "PEMASUKAN", "", "B", "5", ""} << int(TolakBuku::Kategori);
        QTest::newRow("keterangan blank")
            << QStringList{"F", "PEMASUKAN", "A", "   ", "5", ""} << int(TolakBuku::Keterangan);
        QTest::newRow("nominal kosong")
            << QStringList{"F", "PEMASUKAN", "A", "B", "", ""} << int(TolakBuku::Nominal);
        // Amounts that are negative, or not a number as a whole, are refused under Nominal.
        // "12abc" is not cut to 12 here, unlike a stored cell shown in the list.
        QTest::newRow("nominal negatif")
            << QStringList{"F", "PEMASUKAN", "A", "B", "-5", ""} << int(TolakBuku::Nominal);
        QTest::newRow("nominal huruf")
            << QStringList{"F", "PEMASUKAN", "A", "B", "12abc", ""} << int(TolakBuku::Nominal);
        // "1,5" is refused as no amount, whereas "1,500" in the next case looks like grouped
        // thousands and is refused at its own box.
        QTest::newRow("nominal koma")
            << QStringList{"F", "PENGELUARAN", "A", "B", "", "1,5"} << int(TolakBuku::Nominal);
        // Grouped thousands and overlong amounts are refused at their own box with the money rule.
        QTest::newRow("koma ribuan") << QStringList{"F", "PENGELUARAN", "A", "B", "", "1,500"}
                                     << int(TolakBuku::Pengeluaran);
        // Read as a plain number, "150.000" would be 150, a thousand times less than a writer of
        // grouped thousands means. A point followed by three digits is refused, while "1500.5" in
        // the first case passes.
        QTest::newRow("titik ribuan")
            << QStringList{"F", "PEMASUKAN", "A", "B", "150.000", ""} << int(TolakBuku::Pemasukan);
        // Both boxes are checked, whatever the direction: the income of 5 is valid, yet "2.500" in
        // the expense box still refuses the entry.
        QTest::newRow("titik ribuan di kotak lain")
            << QStringList{"F", "PEMASUKAN", "A", "B", "5", "2.500"} << int(TolakBuku::Pengeluaran);
        QTest::newRow("20 digit") << QStringList{"F", "PEMASUKAN", "A", "B", "12345678901234567890", ""}
                                  << int(TolakBuku::Pemasukan);
        // Zero can be read as an amount but is not enough; one of the two has to be above zero.
        QTest::newRow("nol") << QStringList{"F", "PENGELUARAN", "A", "B", "0", "0"}
                             << int(TolakBuku::Nominal);
    }
    void periksa()
    {
        QFETCH(QStringList, masukan);
        QFETCH(int, tolak);
        EntriBuku e;
        const auto hasil =
            periksaMasukanBuku({masukan[0], masukan[1], masukan[2], masukan[3], masukan[4], masukan[5]}, e);
        // An empty result means the entry was accepted and is mapped to -1, which is apart from
        // the refusals as long as no TolakBuku value is -1. The contents of e are checked only in
        // the accepted case.
        QCOMPARE(hasil ? int(*hasil) : -1, tolak);
        if (tolak < 0) {
            QCOMPARE(e.Faktur, QStringLiteral("F1"));
            QCOMPARE(e.PemasukanPengeluaran, QStringLiteral("pengeluaran")); // trimmed, case as typed
            QCOMPARE(e.Kategori, QStringLiteral("Sewa"));
            // The description keeps its blanks, although one made up of blanks alone is refused;
            // the number and category are trimmed.
            QCOMPARE(e.Keterangan, QStringLiteral(" Ket "));
            QCOMPARE(e.Pemasukan, 0.0);
            QCOMPARE(e.Pengeluaran, 1500.5);
        }
    }

    // Two rows of one number: the edit and the delete act on the row of the id, the other stays.
    void ubahHapusPerId_data() { DatabaseUji::tambahKolomJenis(); }
    void ubahHapusPerId()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        simpanKasBaru(
            k, entri(QStringLiteral("SAMA"), QStringLiteral("PEMASUKAN"), 100, 0, QStringLiteral("satu")));
        simpanKasBaru(
            k, entri(QStringLiteral("SAMA"), QStringLiteral("PEMASUKAN"), 200, 0, QStringLiteral("dua")));
        // The two rows share their number, so the description is what picks the second one. The
        // search result carries the row's id in its IdBaris column.
        const db::Rows rows = cariBuku(k, Buku::Kas, QStringLiteral("dua"));
        QCOMPARE(rows.size(), 1);
        const QVariant id = rows.at(0).nilai(QStringLiteral("IdBaris"));
        QVERIFY(ubahKas(
            k, id,
            entri(QStringLiteral("BARU"), QStringLiteral("PENGELUARAN"), 0, 75, QStringLiteral("dua"))));
        // The edit kept the description "dua", so this order puts the edited row first and the
        // untouched "satu" second.
        const db::Rows semua = k.query(QStringLiteral("SELECT * FROM Kas ORDER BY Keterangan"));
        QCOMPARE(semua.size(), 2);
        QCOMPARE(semua.at(0).teks(QStringLiteral("Faktur")), QStringLiteral("BARU"));
        QCOMPARE(semua.at(0).teks(QStringLiteral("Pengeluaran")), QStringLiteral("75"));
        QCOMPARE(semua.at(0).teks(QStringLiteral("Pemasukan")), QStringLiteral("0"));
        QCOMPARE(semua.at(1).teks(QStringLiteral("Faktur")), QStringLiteral("SAMA"));
        QCOMPARE(semua.at(1).teks(QStringLiteral("Pemasukan")), QStringLiteral("100"));
        QVERIFY(semua.at(1).isNull(QStringLiteral("Status")));

        QVERIFY(hapusBarisBuku(k, Buku::Kas, id));
        QCOMPARE(faktur(k.query(QStringLiteral("SELECT * FROM Kas"))), QStringList{"SAMA"});
        // The row is gone: neither a second delete nor an edit finds anything, nothing is written.
        QVERIFY(!hapusBarisBuku(k, Buku::Kas, id));
        // An edit of a missing row returns false and does not insert the entry: LAGI must not
        // appear below.
        QVERIFY(!ubahKas(k, id, entri(QStringLiteral("LAGI"), QStringLiteral("PEMASUKAN"), 1, 0)));
        QCOMPARE(faktur(k.query(QStringLiteral("SELECT * FROM Kas"))), QStringList{"SAMA"});
    }

    // An expense writes two equal rows; a failing Kas insert leaves neither; an edit rewrites the
    // expense and its mirror (the Kas row with the old number and values, not a posting's row of the
    // same number); with the mirror gone only the expense; deleting the expense keeps the mirror.
    void biaya_data() { DatabaseUji::tambahKolomJenis(); }
    void biaya()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        // A posting's row of the same number, written first, is not the mirror.
        k.execute(QStringLiteral(
            "INSERT INTO Kas (Faktur, Pemasukan, Pengeluaran, Keterangan, PemasukanPengeluaran) "
            "VALUES ('Biaya-1', '9', '0', 'lain', 'Pemasukan')"));
        const EntriBuku e = entri(QStringLiteral("Biaya-1"), teksPengeluaran(), 0, 1500);
        simpanBiayaBaru(k, e);
        const QString kolom =
            QStringLiteral("SELECT Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                           "Operator, Status, PemasukanPengeluaran FROM ");
        const db::Rows b = k.query(kolom + QStringLiteral("Biaya"));
        // The description separates the mirror from the earlier row of the same number, whose
        // description is "lain".
        const db::Rows c = k.query(kolom + QStringLiteral("Kas WHERE Keterangan = 'Ket'"));
        QCOMPARE(b.size(), 1);
        QCOMPARE(c.size(), 1);
        // Compares the nine selected columns by position, Status included. The row id is not
        // selected, since each table numbers its own rows.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(c.at(0).nilai(i).toString(), b.at(0).nilai(i).toString());
        QCOMPARE(b.at(0).teks(QStringLiteral("Pengeluaran")), QStringLiteral("1500"));
        QCOMPARE(b.at(0).waktu(QStringLiteral("Tanggal")), QDateTime(kHari, QTime(0, 0)));

        const QVariant id = daftarBuku(k, Buku::Biaya, {kHari, kHari, teksSemua(), teksSemua()})
                                .at(0)
                                .nilai(QStringLiteral("IdBaris"));
        EntriBuku baru = entri(QStringLiteral("Biaya-2"), teksPengeluaran(), 0, 2000, QStringLiteral("ubah"));
        // Diubah means that the expense and its mirror were both rewritten. In Kas the mirror now
        // has the new number, while the earlier row keeps Biaya-1 and its description.
        QCOMPARE(ubahBiaya(k, id, baru), HasilUbahBiaya::Diubah);
        QCOMPARE(faktur(k.query(QStringLiteral("SELECT * FROM Kas"))), (QStringList{"Biaya-1", "Biaya-2"}));
        QCOMPARE(k.query(QStringLiteral("SELECT Pengeluaran FROM Kas WHERE Faktur = 'Biaya-2'"))
                     .at(0)
                     .teks(QStringLiteral("Pengeluaran")),
                 QStringLiteral("2000"));
        QCOMPARE(k.query(QStringLiteral("SELECT Keterangan FROM Kas WHERE Faktur = 'Biaya-1'"))
                     .at(0)
                     .teks(QStringLiteral("Keterangan")),
                 QStringLiteral("lain"));

        // The mirror saved again in the cash book by another operator, its description's typo fixed,
        // is still the expense's: the next edit reaches it.
        const QVariant idKas = k.query(QStringLiteral("SELECT %1 FROM Kas WHERE Faktur = 'Biaya-2'")
                                           .arg(k.kolomIdBaris()))
                                   .at(0)
                                   .nilai(0);
        // Number, date, category and amount stay as they were; just the operator and the
        // description change. The mirror therefore has to be recognised without those two.
        EntriBuku diKas = baru;
        diKas.Operator = QStringLiteral("Sari");
        diKas.Keterangan = QStringLiteral("ubah, dibetulkan");
        QVERIFY(ubahKas(k, idKas, diKas));
        // The expense still holds 2000, as does its mirror, so the two match before 2500 is
        // written. The edit then puts back the expense's own description and operator in the
        // mirror.
        baru.Pengeluaran = 2500;
        QCOMPARE(ubahBiaya(k, id, baru), HasilUbahBiaya::Diubah);
        const db::Rows cermin = k.query(
            QStringLiteral("SELECT Pengeluaran, Keterangan, Operator FROM Kas WHERE Faktur = 'Biaya-2'"));
        QCOMPARE(cermin.size(), 1);
        QCOMPARE(cermin.at(0).teks(QStringLiteral("Pengeluaran")), QStringLiteral("2500"));
        QCOMPARE(cermin.at(0).teks(QStringLiteral("Keterangan")), QStringLiteral("ubah"));
        QCOMPARE(cermin.at(0).teks(QStringLiteral("Operator")), QStringLiteral("Budi"));

        // The mirror's amount edited in the cash book is no longer the expense's: only Biaya is
        // rewritten.
        k.execute(QStringLiteral("UPDATE Kas SET Pengeluaran = '1' WHERE Faktur = 'Biaya-2'"));
        baru.Pengeluaran = 3000;
        QCOMPARE(ubahBiaya(k, id, baru), HasilUbahBiaya::TanpaCermin);
        QCOMPARE(k.query(QStringLiteral("SELECT Pengeluaran FROM Biaya"))
                     .at(0)
                     .teks(QStringLiteral("Pengeluaran")),
                 QStringLiteral("3000"));
        QCOMPARE(k.query(QStringLiteral("SELECT Pengeluaran FROM Kas WHERE Faktur = 'Biaya-2'"))
                     .at(0)
                     .teks(QStringLiteral("Pengeluaran")),
                 QStringLiteral("1"));

        QVERIFY(hapusBarisBuku(k, Buku::Biaya, id));
        QCOMPARE(hitung(k, QStringLiteral("Biaya")), 0);
        // Deleting the expense takes nothing out of the cash book: the earlier row and the former
        // mirror both stay.
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 2);
        // With the expense gone the edit reports TidakDitemukan and does not write the entry as a
        // new row.
        QCOMPARE(ubahBiaya(k, id, baru), HasilUbahBiaya::TidakDitemukan);
        QCOMPARE(hitung(k, QStringLiteral("Biaya")), 0);
    }

    void biayaGagalTanpaSisa_data() { DatabaseUji::tambahKolomJenis(); }
    void biayaGagalTanpaSisa()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        // The trigger refuses any insert into Kas, so the expense is accepted but its mirror
        // fails. The two engines need different statements to raise the error.
        if (k.dialek() == db::Dialek::Sqlite)
            k.execute(QStringLiteral(
                "CREATE TRIGGER tolakKas BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'tolak'); END"));
        else
            k.execute(QStringLiteral("CREATE TRIGGER tolakKas BEFORE INSERT ON Kas FOR EACH ROW "
                                     "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tolak'"));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 simpanBiayaBaru(k, entri(QStringLiteral("B1"), teksPengeluaran(), 0, 5)));
        // The database is shared, so a trigger left behind would make the inserts into Kas fail in
        // later tests.
        k.execute(QStringLiteral("DROP TRIGGER tolakKas"));
        // This count shows the rollback. Kas would be empty anyway, since the trigger refused its
        // row.
        QCOMPARE(hitung(k, QStringLiteral("Biaya")), 0);
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 0);
    }

    void kategori_data() { DatabaseUji::tambahKolomJenis(); }
    void kategori()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        const QString t = QStringLiteral("KasKategori1");
        QVERIFY(tambahKategoriBuku(k, t, QStringLiteral("Sewa")));
        // A category that differs only in case counts as already present: the call returns false
        // and does not throw.
        QVERIFY(!tambahKategoriBuku(k, t, QStringLiteral("sewa")));
        // The apostrophe must arrive as part of the name. Joined into the statement unescaped, it
        // would end the SQL text early.
        QVERIFY(tambahKategoriBuku(k, t, QStringLiteral("Toko O'Neil")));
        QCOMPARE(bacaKategoriBuku(k, t).size(), 2);
        // The lists are kept apart by table, so a category of the first is not found in the
        // second.
        QVERIFY(bacaKategoriBuku(k, QStringLiteral("KasKategori2")).isEmpty());
        QVERIFY(hapusKategoriBuku(k, t, QStringLiteral("Toko O'Neil")));
        // Deleting a name that is no longer there returns false and is not an error.
        QVERIFY(!hapusKategoriBuku(k, t, QStringLiteral("Toko O'Neil")));
        QCOMPARE(bacaKategoriBuku(k, t), QStringList{"Sewa"});
        // The table is passed by name, and a name that is not a category table, such as
        // MASTERUSER, is refused with std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bacaKategoriBuku(k, QStringLiteral("MASTERUSER")));
    }
};

// Runs with a QCoreApplication, so these tests must not create widgets.
QTEST_GUILESS_MAIN(TstBukuKas)
#include "tst_BukuKas.moc"
