// The analysis reports without widgets, on both engines: the stock list with its total by supplier
// code, the quantity list in the order of its numbers (ties by code) through its filters, the item
// block, and the per-item export's query over every column of the lines of the period and item. Each
// list is read both ways, whole and as the window reads it (made when shown), and must be the same.
#include "reports/analysis/LaporanAnalisis.h"

#include "platform/db/Telusuri.h"

#include "../BacaSama.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QtTest>

using namespace wp;

namespace {

// A test database with the program's tables. The tables are made first and the further columns
// added to them after, since a column can only be added to a table that exists.
struct Db {
    explicit Db(const QString& jenis) : db(jenis)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
    }
    db::Koneksi& k() { return *db.koneksi(); }
    // The member has the name of the namespace; db::Koneksi above still works because a name
    // before "::" is looked up among namespaces and types only.
    DatabaseUji db;
};

// The quantity list as the whole read gives it, checked against the window's read.
HasilLaporan jumlah(db::Koneksi& k, bool beli, const QStringList& filter)
{
    // The quantity list has no period, hence the two null dates.
    HasilLaporan h = bacaSama(k, BacaanJumlah(beli), QDate(), QDate(), filter);
    // This read makes its rows on request, so each one is fetched by its index before the lists
    // can be compared.
    const HasilLaporan m = BacaJumlahMalas(k, beli, filter);
    QList<QStringList> baris;
    for (int i = 0; i < m.jumlahBaris(); ++i)
        baris << m.malas->baris(i);
    // qFail is called directly because QFAIL and QCOMPARE return without a value, which does not
    // compile in a function that gives back a result. It marks the test as failed and the function
    // goes on.
    if (baris != h.baris || m.total != h.total || m.judul != h.judul)
        QTest::qFail("BacaJumlahMalas berbeda", __FILE__, __LINE__);
    if (BacaJumlah(k, beli, filter).baris != h.baris)
        QTest::qFail("BacaJumlah berbeda", __FILE__, __LINE__);
    return h;
}

// Takes one column out of the rows; a row that is too short gives an empty text instead of
// stopping the test.
QStringList kolom(const QList<QStringList>& baris, int i)
{
    QStringList h;
    for (const QStringList& b : baris)
        h << b.value(i);
    return h;
}

} // namespace

class TstLaporanAnalisis : public QObject {
    Q_OBJECT

private slots:
    void stokPerSuplier_data() { DatabaseUji::tambahKolomJenis(); }
    void stokPerSuplier()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        const QStringList k{"Kode", "Nama", "SuplierKode", "Jumlah", "Satuan"};
        // The unit keeps its blanks to show that cells come out as stored, although the supplier
        // code is compared trimmed.
        sisipBaris(d.k(), "MASTERBARANG", k, {"B1", "Beras", "SUP01", "10", " kg "});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B2", "Gula", "SUP01", "2.5", "kg"});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B3", "Kopi", "SUP01", "-3", "kg"});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B4", "Teh", "SUP02", "0.4", QVariant()});
        // A quantity that is no number, on an item with an empty supplier code: the row is listed
        // and counts as 0 in the total.
        sisipBaris(d.k(), "MASTERBARANG", k, {"B5", "Garam", "", "abc", "kg"});
        const BentukLaporan b = LaporanStokPerSuplier();
        // Blanks and small letters in the filter still find SUP01. The total is 10 + 2.5 - 3 =
        // 9.5, rounded to 10.
        HasilLaporan h = bacaSama(d.k(), b, QDate(), QDate(), {QStringLiteral(" sup01 ")});
        QCOMPARE(h.baris.size(), 3);
        QCOMPARE(h.total, QStringList{"10"});
        QVERIFY(kolom(h.baris, 5).contains(QStringLiteral(" kg "))); // as stored
        h = bacaSama(d.k(), b, QDate(), QDate(), {QStringLiteral("SUP02")});
        QCOMPARE(h.total, QStringList{"0"});
        // A NULL unit becomes an empty cell.
        QCOMPARE(h.baris.value(0).value(5), QString());
        h = bacaSama(d.k(), b, QDate(), QDate(), {QString()});
        QCOMPARE(kolom(h.baris, 1), QStringList{"B5"});
        QCOMPARE(h.total, QStringList{"0"});
        // No rows give an empty total, whereas the single row with "abc" just above gives "0".
        h = bacaSama(d.k(), b, QDate(), QDate(), {QStringLiteral("XX")});
        QCOMPARE(h.total, QStringList{QString()});
        // This report sets no title of its own, so reading *h.judul here would be wrong; the
        // quantity list below does set one.
        QVERIFY(!h.judul);
    }

    void urutanJumlah_data() { DatabaseUji::tambahKolomJenis(); }
    void urutanJumlah()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        const QStringList k{"Kode", "Nama", "Kategori", "SuplierKode", "Rating1", "Rating2", "StokAkhir"};
        // Saved out of order, with values that sort differently as text, where 9 would come before
        // 80 and 100 near the end. B01 and B04 share 80 so that the tie is settled by code.
        const QList<QPair<QString, QString>> isi{{"B07", "10"}, {"B02", "9"},  {"B05", "100"},
                                                 {"B01", "80"}, {"B06", "12"}, {"B04", "80"},
                                                 {"B03", "0"},  {"B08", "1"},  {"B09", "2.5"}};
        // B05 alone is in OBAT, and B01 to B04 belong to S1, the rest to S2, so that each filter
        // below cuts the list in a different way.
        for (const auto& [kode, r2] : isi)
            sisipBaris(d.k(), "RatingBarang_Temp", k,
                       {kode, "N" + kode, kode == "B05" ? "OBAT" : "LAIN", kode < "B05" ? "S1" : "S2", "1",
                        r2, "3.5"});
        HasilLaporan h = jumlah(d.k(), false, {QStringLiteral("SEMUA"), QStringLiteral(" semua ")});
        QCOMPARE(kolom(h.baris, 1),
                 (QStringList{"B05", "B01", "B04", "B06", "B07", "B02", "B09", "B08", "B03"}));
        QCOMPARE(kolom(h.baris, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(h.baris.value(6).mid(6), (QStringList{"1", "2", "4"})); // 2.5 and 3.5 to the even neighbour
        QCOMPARE(*h.judul, QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
        // The filters are the category and then the supplier, and both ignore case.
        h = jumlah(d.k(), false, {QStringLiteral("obat"), QStringLiteral("SEMUA")});
        QCOMPARE(kolom(h.baris, 1), QStringList{"B05"});
        h = jumlah(d.k(), false, {QStringLiteral("LAIN"), QStringLiteral("s1")});
        // B01 to B04 pass both filters, and the order by number holds within them: 80, 80, 9, 0,
        // with the tie again by code.
        QCOMPARE(kolom(h.baris, 1), (QStringList{"B01", "B04", "B02", "B03"}));
        // An empty category is not a wish for all: it looks for items with an empty one, and there
        // are none.
        h = jumlah(d.k(), false, {QString(), QStringLiteral("SEMUA")});
        QVERIFY(h.baris.isEmpty());
        // The rows saved above belong to the sales side and must not show up among the purchases.
        // The title is set even when the list is empty.
        h = jumlah(d.k(), true, {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
        QVERIFY(h.baris.isEmpty());
        QCOMPARE(*h.judul, QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"));
    }

    // The year-long lists as the windows read them (rows made when shown, totals in the one pass) equal
    // the whole read: cells, totals and title, through every filter text, over dates with and without a
    // time, NULLs, decimals, padded and lower-case codes and texts that are no number.
    void perBarangSama_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("beli");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + QStringLiteral(" jual"))) << j << false;
            QTest::newRow(qPrintable(j + QStringLiteral(" beli"))) << j << true;
        }
    }
    void perBarangSama()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, beli);
        Db d(jenis);
        const QString tabel = beli ? QStringLiteral("PembelianDetail") : QStringLiteral("PenjualanDetail");
        const QDate hari(2024, 3, 10);
        // The purchase columns are the first five of the sales columns, in the same order, so one
        // set of rows serves both tables once it is cut to length.
        const QStringList k =
            beli ? QStringList{"Faktur", "Tanggal", "Kode", "Nama", "Jumlah"}
                 : QStringList{"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "Diskon", "Total"};
        // The period used below ends on hari and starts 30 days before. F2, one second before
        // midnight, is still in it; F4, a day later, and F7, 40 days back, are not. That leaves
        // F1, F2, F3, F5 and F6.
        const QList<QVariantList> isi{
            {"F1", hari, "BRG1", "Beras", "2", "kg", "500", "15000.5"},
            {"F2", QDateTime(hari, QTime(23, 59, 59)), "brg1", "Beras", "1.5", " kg ", QVariant(), "2.5"},
            {"F3", hari.addDays(-1), " BRG1 ", QVariant(), "05", QVariant(), "", "3.5"},
            {"F4", hari.addDays(1), "BRG2", "Gula", "abc", "kg", "-1", QVariant()},
            {"F5", hari, "BRG2", "Gula", QVariant(), "kg", "1,000", "1e3"},
            {"F6", QDateTime(hari.addDays(-2), QTime(8, 0)), "BRG3", "Kopi", " 3", "", "0", "-7"},
            {"F7", hari.addDays(-40), "BRG1", "Beras", "9", "kg", "1", "1"}};
        for (const QVariantList& b : isi)
            sisipBaris(d.k(), tabel, k, b.mid(0, k.size()));
        const BentukLaporan b = LaporanPerBarang(beli);
        // For the single codes no count is fixed; what is tested is that both ways of reading
        // agree, for an empty code and for one that no line has too.
        for (const QString& kode : {QStringLiteral("SEMUA"), QStringLiteral(" brg1 "), QStringLiteral("BRG2"),
                                    QString(), QStringLiteral("TIADA")}) {
            const HasilLaporan h = bacaSama(d.k(), b, hari.addDays(-30), hari, {kode});
            if (kode == QLatin1String("SEMUA"))
                QCOMPARE(h.baris.size(), 5);
        }
        // From 60 days back to a day after hari, all seven lines are in.
        QCOMPARE(
            bacaSama(d.k(), b, hari.addDays(-60), hari.addDays(1), {QStringLiteral("semua")}).baris.size(),
            7);

        // The purchases per supplier over the same days, by terms and supplier.
        const QStringList g{"Faktur",      "Tanggal",     "TunaiKredit", "JatuhTempo",
                            "SuplierKode", "SuplierNama", "GrandTotal",  "Operator"};
        // The four purchases mix the spelling of the terms, padded and NULL supplier data, and an
        // amount that is no number, as the lines per item did.
        sisipBaris(d.k(), "PembelianGlobal", g,
                   {"B1", hari, "TUNAI", QVariant(), "SUP1", "Sinar", "1000", "ani"});
        sisipBaris(d.k(), "PembelianGlobal", g,
                   {"B2", QDateTime(hari, QTime(9, 30)), "kredit", hari.addDays(30), " sup1 ", "Sinar", "2.5",
                    "ani"});
        sisipBaris(d.k(), "PembelianGlobal", g,
                   {"B3", hari, QVariant(), QVariant(), "SUP2", QVariant(), QVariant(), "budi"});
        sisipBaris(d.k(), "PembelianGlobal", g,
                   {"B4", hari.addDays(-3), " Tunai ", QVariant(), "SUP2", "Jaya", "abc", "budi"});
        // Each pair is the terms and then the supplier. The outcome is not compared with fixed
        // values; bacaSama checks the two reads against each other.
        for (const QStringList& f : QList<QStringList>{
                 {"SEMUA", "SEMUA"}, {"tunai", "SEMUA"}, {"KREDIT", " sup1 "}, {"", ""}, {"SEMUA", "SUP2"}})
            bacaSama(d.k(), LaporanBeliPerSuplier(), hari.addDays(-30), hari, f);
    }

    void blokDanEksport_data() { DatabaseUji::tambahKolomJenis(); }
    void blokDanEksport()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        sisipBaris(d.k(), "MASTERBARANG", {"Kode", "Nama", "Kategori"},
                   {"BRG0001", " Paracetamol ", " OBAT "});
        // The code is found in spite of blanks and case, and the block returns the stored code
        // with name and category trimmed. A text that is no item's code, like "SEMUA", gives an
        // empty optional.
        const std::optional<DataBarangBlok> b = BacaBarangBlok(d.k(), QStringLiteral(" brg0001 "));
        QVERIFY(b);
        QCOMPARE(b->kode, QStringLiteral("BRG0001"));
        QCOMPARE(b->nama, QStringLiteral("Paracetamol"));
        QCOMPARE(b->kategori, QStringLiteral("OBAT"));
        QVERIFY(!BacaBarangBlok(d.k(), QStringLiteral("SEMUA")));

        const QDate hari(2024, 3, 10);
        const QStringList k{"Faktur", "Tanggal", "Kode", "Jumlah", "Operator"};
        sisipBaris(d.k(), "PenjualanDetail", k, {"J1", hari.addDays(-1), "BRG0001", "1", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J2", hari, "brg0001", "2", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J3", hari.addDays(1), "BRG0001", "3", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J4", hari, "", "3", "ani"});
        // Builds the export's query for the sales and runs it with its values bound. The dates are
        // both inclusive, and the inner b is the end date, not the item block above.
        auto baca = [&](const QDate& a, const QDate& b, const QString& kode) {
            const KondisiQuery q = QueryEksportPerBarang(d.k(), false, a, b, kode);
            return d.k().query(q.sql, q.param);
        };
        const db::Rows semua = baca(hari.addDays(-1), hari, QStringLiteral(" Semua "));
        // J1, J2 and J4, the one with the empty code; J3 is a day too late.
        QCOMPARE(semua.size(), 3);
        // The columns are the table's own, in its order, including those that these lines leave
        // unset.
        QCOMPARE(semua.kolom(), d.k().daftarKolom(QStringLiteral("PenjualanDetail")));
        QCOMPARE(semua.kolom().size(), 14);
        // J2, although it was saved as brg0001; the empty code below finds J4 alone.
        QCOMPARE(baca(hari, hari, QStringLiteral("BRG0001")).size(), 1);
        QCOMPARE(baca(hari, hari, QString()).size(), 1);
        // An end before the start is simply an empty range.
        QCOMPARE(baca(hari, hari.addDays(-1), QStringLiteral("SEMUA")).size(), 0);
        // No purchase is saved, yet the result still names its 13 columns, which the export relies
        // on for an empty list.
        const KondisiQuery q = QueryEksportPerBarang(d.k(), true, hari, hari, QStringLiteral("B1"));
        QCOMPARE(d.k().query(q.sql, q.param).kolom().size(), 13);

        // The lines span three days: a range over at least half of them reads the file's table in its
        // order, a shorter one through the date index; the server's planner weighs the range itself.
        const bool file = d.k().dialek() == db::Dialek::Sqlite;
        const QString tabel = QStringLiteral("PenjualanDetail"),
                      tanpa = tabel + QStringLiteral(" NOT INDEXED");
        // The lines lie on 9, 10 and 11 March, so half the span is a day and a half. One day is
        // short and two are wide. What counts is the overlap, not the length: the range of 40 days
        // from 11 March meets the lines on one day and is short, and the last one meets none.
        const struct {
            QDate mulai, akhir;
            bool lebar;
        } rentang[] = {{hari, hari, false},
                       {hari.addDays(-1), hari, true},
                       {hari.addDays(-100), hari.addDays(100), true},
                       {hari.addDays(1), hari.addDays(40), false},
                       {hari.addDays(5), hari.addDays(9), false}};
        // On the server the plain table name is expected for each range, as NOT INDEXED is a
        // clause of SQLite alone.
        for (const auto& r : rentang)
            QCOMPARE(db::dariRentang(d.k(), tabel, QStringLiteral("Tanggal"), r.mulai, r.akhir),
                     file && r.lebar ? tanpa : tabel);
        // An empty table and an open range name the table as it is.
        QCOMPARE(
            db::dariRentang(d.k(), QStringLiteral("RatingBarang"), QStringLiteral("Tanggal"), hari, hari),
            QStringLiteral("RatingBarang"));
        // Without a start date there is no range to measure.
        QCOMPARE(db::dariRentang(d.k(), tabel, QStringLiteral("Tanggal"), QDate(), hari), tabel);
        // EXPLAIN QUERY PLAN is SQLite's own, so this runs for the file engine only. It shows that
        // the date index exists under this name and that a one-day range uses it; the bound is
        // "before the next day", so that times during the last day are included.
        if (file) {
            QString rencana;
            for (const db::Baris b :
                 d.k().query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM PenjualanDetail WHERE Tanggal "
                                            ">= ? AND Tanggal < ?"),
                             {hari, hari.addDays(1)}))
                rencana += b.teks(QStringLiteral("detail"));
            QVERIFY2(rencana.contains(QStringLiteral("ix_PenjualanDetail_Tanggal")), qPrintable(rencana));
        }
    }
};

QTEST_MAIN(TstLaporanAnalisis)
#include "tst_LaporanAnalisis.moc"
