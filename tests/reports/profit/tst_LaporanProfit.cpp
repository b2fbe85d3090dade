// The cash flow, profit and loss and customer sales reads on both engines: the statement's four sums
// and thirteen rows each rounded by itself; the cash book by direction and operator ("SEMUA" never a
// literal value, expenses for all operators as "not income") with its cells and three totals; the
// customer sales by terms (the cash rule) and customer with the shown cells' totals.
#include "reports/profit/LaporanProfit.h"

#include "../BacaSama.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QtTest>

using namespace wp;

// Puts the statement's totals into Qt's meta type system, which addColumn and QFETCH in
// bulatSendiri need to carry a TotalLabaRugi through a QVariant. The macro must stand at global
// scope, so the type is named with its namespace.
Q_DECLARE_METATYPE(wp::TotalLabaRugi)

namespace {

// Both ends belong to the range: rows dated D1 and D2 are expected in the results, while
// D2.addDays(1) is the nearest row that must stay out.
const QDate D1(2024, 3, 1);
const QDate D2(2024, 3, 31);

// One engine's database with its tables, plus short insert helpers. The reference from k() lasts
// only as long as the Db, which the hash below keeps alive between tests.
struct Db {
    explicit Db(const QString& jenis) : db(jenis)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
    }
    db::Koneksi& k() { return *db.koneksi(); }
    void sisip(const QString& tabel, const QVariantMap& kolom) { sisipBaris(k(), tabel, kolom); }
    // Amounts are passed as text so that a test can store an empty one; date and terms are
    // QVariant so that they can be NULL. The due date repeats the sale date and the customer name
    // is derived from the code, P1 giving "Nama P1", which the cell checks rely on.
    void jual(const QString& faktur, const QVariant& tanggal, const QVariant& terms, const QString& total,
              const QString& hpp, const QString& laba, const QString& pelanggan = QStringLiteral("P1"))
    {
        sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", faktur},
                                                  {"Tanggal", tanggal},
                                                  {"TunaiKredit", terms},
                                                  {"JatuhTempo", tanggal},
                                                  {"GrandTotal", total},
                                                  {"HPP", hpp},
                                                  {"Laba", laba},
                                                  {"PelangganKode", pelanggan},
                                                  {"PelangganNama", QStringLiteral("Nama ") + pelanggan}});
    }
    // Direction, category and both amounts are QVariant because the tests need NULLs and text that
    // is no number, such as "abc", in these columns.
    void kas(const QString& faktur, const QVariant& tanggal, const QVariant& arah, const QVariant& kategori,
             const QVariant& masuk, const QVariant& keluar, const QString& op = QStringLiteral("ani"),
             const QString& ket = QStringLiteral("ket"))
    {
        sisip(QStringLiteral("Kas"), {{"Faktur", faktur},
                                      {"Tanggal", tanggal},
                                      {"PemasukanPengeluaran", arah},
                                      {"Kategori", kategori},
                                      {"Pemasukan", masuk},
                                      {"Pengeluaran", keluar},
                                      {"Keterangan", ket},
                                      {"Operator", op}});
    }
    DatabaseUji db;
};

// One database per engine, built once and shared by all tests. It is emptied in cleanupTestCase,
// while the application object still exists, rather than by static destruction after main.
QHash<QString, std::shared_ptr<Db>> semua;

// Gives a test its engine's database with the three tables it fills empty. Every data row starts
// here, so rows from an earlier one never reach the next result.
Db& dbUntuk(const QString& jenis)
{
    // operator[] adds a null pointer for an engine not seen yet, which the next check fills. The
    // returned Db lives on the heap, so a later rehash does not move it.
    std::shared_ptr<Db>& d = semua[jenis];
    if (!d)
        d = std::make_shared<Db>(jenis);
    // A test that fills a further table must add it to this list, or its rows pile up from one
    // data row to the next.
    for (const char* t : {"PenjualanGlobal", "Biaya", "Kas"})
        d->k().execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    return *d;
}

// One column of the result, top to bottom. value(k) yields an empty string for a row that is too
// short, so a missing cell fails the comparison instead of stopping the program.
QStringList kolom(const QList<QStringList>& baris, int k)
{
    QStringList h;
    for (const QStringList& b : baris)
        h << b.value(k);
    return h;
}

} // namespace

// Qt Test runs each private slot once per row of its "_data" partner. Apart from bulatSendiri, the
// tests fill a fresh database, read the report through the production call and compare the cells
// as text.
class TstLaporanProfit : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { semua.clear(); }

    void labaRugi_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows the figures from stored rows to the printed statement, with a row beside each limit
    // that must not count.
    void labaRugi()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.jual("F1", D1, "TUNAI", "100", "0.4", "0");
        // The empty HPP counts as 0, so the cost of goods is F1's 0.4 alone.
        d.jual("F2", D2, "1 Minggu", "1.5", "", "0");
        d.jual("F3", D2.addDays(1), "TUNAI", "5000", "1", "0");
        d.sisip(QStringLiteral("Biaya"), {{"Tanggal", D2}, {"Pengeluaran", "136.1"}});
        d.sisip(QStringLiteral("Biaya"), {{"Tanggal", D2.addDays(1)}, {"Pengeluaran", "9"}});
        // Of the five cash rows only this one counts as other income. K2 has the category
        // "penjualan", K3 has none, K4 is an expense and K5 lies past the end, so the sum is 50
        // and not 1126.
        d.kas("K1", D1, "PEMASUKAN", "Modal", "50", "0");
        d.kas("K2", D1, "Pemasukan", "penjualan", "999", "0");
        d.kas("K3", D1, "Pemasukan", QVariant(), "70", "0");
        d.kas("K4", D1, "PENGELUARAN", "Listrik", "0", "40");
        d.kas("K5", QDateTime(D2, QTime(0, 0, 1)), "Pemasukan", "Modal", "7",
              "0"); // after the end's midnight

        const TotalLabaRugi t = HitungLabaRugi(d.k(), D1, D2);
        // QCOMPARE compares doubles with a relative tolerance, so sums such as 136.1 need not be
        // bit for bit equal.
        QCOMPARE(t.penjualan, 101.5);
        // Only the Biaya row inside the range counts: neither the 9 of the day after nor the 40 of
        // cash expense K4 is in it.
        QCOMPARE(t.biaya, 136.1);
        QCOMPARE(t.pemasukan, 50.0);
        const QList<QStringList> b = BarisLabaRugi(t);
        QCOMPARE(b.size(), 13);
        for (const QStringList& r : b)
            QCOMPARE(r.size(), 7);
        // 101.5 shows as 102 and 0.4 as 0, yet the gross line is 101, because 101.1 is rounded and
        // not 102 - 0. Then 101.1 - 136.1 = -35 and -35 + 50 = 15.
        QCOMPARE(kolom(b, 5), (QStringList{"", "102", "0", "----------- (-)", "101", "", "136",
                                           "----------- (-)", "-35", "", "50", "----------- (+)", "15"}));
        // "Rp" stands exactly on the seven rows that carry an amount: 1, 2, 4, 6, 8, 10 and 12.
        // bulatSendiri picks its cells by the same indexes.
        QCOMPARE(kolom(b, 2),
                 (QStringList{"", "Rp", "Rp", "", "Rp", "", "Rp", "", "Rp", "", "Rp", "", "Rp"}));
        QCOMPARE(b[1][1], QStringLiteral("  Pendapatan dari penjualan"));
        QCOMPARE(b[12][1], QStringLiteral("  Laba Bersih (*Mengabaikan unsur pajak)"));
        QCOMPARE(kolom(b, 3), QStringList(13, QString()));

        // A start after the end: every amount 0.
        QCOMPARE(kolom(BarisLabaRugi(HitungLabaRugi(d.k(), D2, D1)), 5).mid(1, 2), (QStringList{"0", "0"}));
    }

    // Each amount rounded by itself, a half to the even neighbour.
    void bulatSendiri_data()
    {
        QTest::addColumn<TotalLabaRugi>("t");
        QTest::addColumn<QStringList>("nominal");
        QTest::newRow("halves") << TotalLabaRugi{2.5, 0, 0, 0}
                                << QStringList{"2", "0", "2", "0", "2", "0", "2"};
        // 3.5 goes up to 4, but 3.5 - 1 = 2.5 goes down to 2. Subtracting the rounded figures
        // would give 3.
        QTest::newRow("odd halves") << TotalLabaRugi{3.5, 1, 0, 0}
                                    << QStringList{"4", "1", "2", "0", "2", "0", "2"};
        // The rule holds below zero as well: -2.5 becomes -2.
        QTest::newRow("negative half")
            << TotalLabaRugi{0, 2.5, 0, 0} << QStringList{"0", "2", "-2", "0", "-2", "0", "-2"};
    }
    // Feeds hand-made totals straight to BarisLabaRugi, so only the rounding is tested and no
    // database is needed.
    void bulatSendiri()
    {
        QFETCH(TotalLabaRugi, t);
        QFETCH(QStringList, nominal);
        const QList<QStringList> b = BarisLabaRugi(t);
        QCOMPARE((QStringList{b[1][5], b[2][5], b[4][5], b[6][5], b[8][5], b[10][5], b[12][5]}), nominal);
    }

    // Repeats the filter cases for each available engine. The engine's name begins the row tag, so
    // a failure tells which one it was.
    void kasArahDanOperator_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("arah");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("faktur");
        QTest::addColumn<QString>("judul");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const QByteArray n = j.toLatin1();
            QTest::newRow(n + " all") << j << "SEMUA"
                                      << "semua" << QStringList{"M1", "M2", "L1", "L2", "K1"} << "CASH FLOW";
            // The padded " kasir " also finds L1, stored as "KASIR": blanks around the filter and
            // letter case do not matter.
            QTest::newRow(n + " one operator") << j << " semua "
                                               << " kasir " << QStringList{"M2", "L1", "K1"} << "CASH FLOW";
            QTest::newRow(n + " income") << j << "pemasukan"
                                         << "SEMUA" << QStringList{"M1", "M2"} << "KAS MASUK";
            // L1 with the direction "Lain" counts as an expense here because it is not income. L2
            // is in this list but has no direction, and the test body takes it out again.
            QTest::newRow(n + " expense, all: not income")
                << j << " pengeluaran "
                << "SEMUA" << QStringList{"L1", "L2", "K1"} << "KAS KELUAR";
            // With an operator named, the direction must equal the stored one, so L1 of the same
            // operator drops out and K1 alone remains.
            QTest::newRow(n + " expense, one operator: as stored")
                << j << "PENGELUARAN"
                << "KASIR" << QStringList{"K1"} << "KAS KELUAR";
            // A direction that is neither of the two known ones is matched as typed, and the
            // report then gets an empty title.
            QTest::newRow(n + " typed direction, all operators") << j << "Lain"
                                                                 << "SEMUA" << QStringList{"L1"} << "";
            QTest::newRow(n + " typed pair") << j << "Lain"
                                             << "budi" << QStringList{} << "";
            // Part of a direction finds nothing: there is no prefix match.
            QTest::newRow(n + " half-typed") << j << "PEM"
                                             << "SEMUA" << QStringList{} << "";
        }
    }
    void kasArahDanOperator()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, arah);
        QFETCH(QString, op);
        QFETCH(QStringList, faktur);
        QFETCH(QString, judul);
        Db& d = dbUntuk(jenis);
        d.kas("M1", D1, "PEMASUKAN", "Modal", "100", "0", "ani");
        d.kas("M2", D2, "Pemasukan", "Penjualan", "50", "0", "kasir");
        d.kas("L1", D1, "Lain", "X", "0", "5", "KASIR");
        d.kas("L2", D1, QVariant(), "X", "0", "5", "ani"); // no direction: only with every direction
        d.kas("K1", D1, "pengeluaran", "Listrik", "0", "10", "kasir");
        d.kas("N1", D2.addDays(1), "PEMASUKAN", "Modal", "1", "0", "ani");
        // A NULL direction is not income, but it is not listed as an expense either.
        if (arah.trimmed().compare("PENGELUARAN", Qt::CaseInsensitive) == 0 && FilterSemua(op))
            faktur.removeAll("L2");
        const HasilLaporan h = BacaKas(d.k(), D1, D2, arah, op);
        QStringList f = kolom(h.baris, 1);
        // Both lists are sorted because this test is about which rows are chosen, not about their
        // order.
        f.sort();
        faktur.sort();
        QCOMPARE(f, faktur);
        // The title is optional. The "?" keeps a title that was never set apart from one set to an
        // empty string, which is what the typed directions expect.
        QCOMPARE(h.judul.value_or("?"), judul);
    }

    void kasSelDanTotal_data() { DatabaseUji::tambahKolomJenis(); }
    void kasSelDanTotal()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        // The NULL outflow must come out as an empty cell and not as "0".
        d.kas("M1", D1, "Pemasukan", "Modal", "1250000", QVariant(), "ani", "modal awal");
        d.kas("K1", D2, "PENGELUARAN", "Listrik", "0", "1500000.5", "ani");
        d.kas("K2", D2, "PENGELUARAN", "Air", "1,500", "abc", "ani");
        HasilLaporan h = BacaKas(d.k(), D1, D2, "SEMUA", "SEMUA");
        QCOMPARE(h.baris.size(), 3);
        QStringList m1;
        // M1 is looked up by its invoice, and its running number is skipped below, so its place in
        // the list does not matter.
        for (const QStringList& b : h.baris)
            if (b[1] == "M1")
                m1 = b;
        QCOMPARE(m1.mid(1),
                 (QStringList{"M1", "01-03-2024", "PEMASUKAN", "Modal", "1250000", "", "modal awal", "ani"}));
        QCOMPARE(kolom(h.baris, 0), (QStringList{"1", "2", "3"}));
        // 1,250,001 in (the "1,500" reads 1), 1,500,000.5 out.
        QCOMPARE(h.total, (QStringList{"1,250,001", "1,500,001", "-250,000"}));

        // The totals are taken from the shown cells, inflow at index 5 and outflow at index 6, so
        // rows of seven cells are enough.
        QCOMPARE(TotalKasDari({{"1", "", "", "", "", "1250000", "0"}, {"2", "", "", "", "", "0", "1500000"}}),
                 (QStringList{"1,250,000", "1,500,000", "-250,000"}));
        QCOMPARE(TotalKasDari({{"1", "", "", "", "", "1234.5", ""}}), (QStringList{"1,235", "0", "1,235"}));
        h = BacaKas(d.k(), D2, D1, "SEMUA", "SEMUA");
        QVERIFY(h.baris.isEmpty());
        // Without rows the three totals are empty strings; a "0" would be wrong.
        QCOMPARE(h.total, (QStringList{"", "", ""}));
    }

    // Expected invoices must be written in sorted order, since the test sorts only what it reads.
    void jualPelanggan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("pelanggan");
        QTest::addColumn<QStringList>("faktur");
        QTest::addColumn<QString>("judul");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const QByteArray n = j.toLatin1();
            QTest::newRow(n + " all")
                << j << "SEMUA"
                << "SEMUA" << QStringList{"F1", "F2", "F3", "F4", "F6"} << "LAPORAN PENJUALAN PER PELANGGAN";
            QTest::newRow(n + " cash, any case and blanks")
                << j << " tunai "
                << "SEMUA" << QStringList{"F1", "F3"} << "LAPORAN PENJUALAN TUNAI";
            // Credit is whatever has terms other than cash, so "Custom" qualifies. F3 of the same
            // customer is cash and F6 has no terms.
            QTest::newRow(n + " credit of one customer")
                << j << "KREDIT"
                << " p2 " << QStringList{"F4"} << "LAPORAN PENJUALAN KREDIT";
            // Terms that hold no value are listed only under "SEMUA".
            QTest::newRow(n + " credit, every customer")
                << j << "kredit"
                << "SEMUA" << QStringList{"F2", "F4"} << "LAPORAN PENJUALAN KREDIT";
            QTest::newRow(n + " typed terms, every customer") << j << "1 Minggu"
                                                              << "SEMUA" << QStringList{"F2"} << "";
            QTest::newRow(n + " typed terms and customer") << j << "1 minggu"
                                                           << "P1" << QStringList{"F2"} << "";
            // An unknown customer gives no rows, but the title still follows from the terms.
            QTest::newRow(n + " no such customer")
                << j << "SEMUA"
                << "XYZ" << QStringList{} << "LAPORAN PENJUALAN PER PELANGGAN";
        }
    }
    void jualPelanggan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, terms);
        QFETCH(QString, pelanggan);
        QFETCH(QStringList, faktur);
        QFETCH(QString, judul);
        Db& d = dbUntuk(jenis);
        d.jual("F1", D1, "TUNAI", "1234.5", "0", "100.5", "P1");
        d.jual("F2", D2, "1 Minggu", "1235.5", "0", "99.5", "P1");
        d.jual("F3", D2, "tunai", "1000", "0", "100", "P2");
        d.jual("F4", D2, "Custom", "5", "0", "1", "P2");
        d.jual("F5", D2.addDays(1), "TUNAI", "7", "0", "1", "P1");
        d.jual("F6", D2, QVariant(), "9", "0", "1", "P2");
        // The filter values go in by position, terms first and customer second.
        const HasilLaporan h = bacaSama(d.k(), LaporanJualPelanggan(), D1, D2, {terms, pelanggan});
        QStringList f = kolom(h.baris, 1);
        f.sort();
        QCOMPARE(f, faktur);
        QCOMPARE(h.judul.value_or("?"), judul);
        if (faktur.isEmpty())
            QCOMPARE(h.total, (QStringList{"", ""}));
    }

    void jualPelangganSel_data() { DatabaseUji::tambahKolomJenis(); }
    // Checks the cells of single sales, with amounts chosen on the half: 1234.5 shows as 1234 and
    // 1235.5 as 1236, while 100.5 and 99.5 both show as 100.
    void jualPelangganSel()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.jual("F1", D1, "TUNAI", "1234.5", "0", "100.5", "P1");
        d.jual("F2", D1, "1 Minggu", "1235.5", "0", "99.5", "P1");
        d.jual("F3", D1, "tunai", "1000", "0", "100", "P2");
        d.jual("F4", D1, QVariant(), "5", "0", "", "P3"); // no terms: an empty cell
        const HasilLaporan h = bacaSama(d.k(), LaporanJualPelanggan(), D1, D2, {"SEMUA", "SEMUA"});
        QMap<QString, QStringList> per;
        // Keyed by invoice without the running number, so in each value index 2 is the terms, 3
        // the due date, 4 the total and 5 the profit.
        for (const QStringList& b : h.baris)
            per[b[1]] = b.mid(1);
        QCOMPARE(per["F1"],
                 (QStringList{"F1", "01-03-2024", "TUNAI", "01-03-2024", "1234", "100", "P1", "Nama P1"}));
        QCOMPARE(per["F2"].mid(4, 2), (QStringList{"1236", "100"}));
        QCOMPARE(per["F3"].mid(4, 2), (QStringList{"1000", "100"}));
        // The empty profit shows as "0", whereas the NULL terms stay an empty cell.
        QCOMPARE(per["F4"].mid(2, 4), (QStringList{"", "01-03-2024", "5", "0"}));
        // The shown cells add up to 1234 + 1236 + 1000 + 5 = 3475 and 100 + 100 + 100 + 0 = 300.
        QCOMPARE(h.total, (QStringList{"3,475", "300"}));
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TstLaporanProfit)
#include "tst_LaporanProfit.moc"
