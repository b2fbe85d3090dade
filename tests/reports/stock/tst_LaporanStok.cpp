// The stock and item reports without widgets, on both engines: the movements of a period by
// direction, operator and item code (a later time on the last day out, NULL quantities empty and 0,
// halves of the totals away from zero, titles and buttons by direction), the item lookup, the items
// with their stock values and category filter ("SEMUA" in any case, other case, the empty text), the
// low-stock test on the read texts with NULL listed and the numbers with gaps, and the expiry range.
#include "reports/stock/LaporanStok.h"

#include "../BacaSama.h"
#include "support/DuniaMaster.h"

#include <QtTest>

using namespace wp;

namespace {

// The day the movement tests revolve around. Rows stored at its midnight fall inside a period
// ending on it, while a row at 10:30 the same day does not.
const QDate k5Maret(2024, 3, 5);

// Inserts one stock movement. Quantities come in as QVariant so that a caller can store a number
// text, letters or db::Null() in the same column, which the cell and total checks depend on.
void gerak(db::Koneksi& k, const char* faktur, const QDateTime& t, const char* kode, const QVariant& masuk,
           const QVariant& keluar, const char* status, const char* op = "ani")
{
    // Nama and Keterangan are derived from the code and the status, so an expected row can be
    // written down without passing them: BRG0001 with status Masuk gives "Nama BRG0001" and
    // "Pembelian".
    sisipBaris(
        k, QStringLiteral("KeluarMasuk"),
        {{"Faktur", QString::fromUtf8(faktur)},
         {"Tanggal", t},
         {"Kode", QString::fromUtf8(kode)},
         {"Nama", QStringLiteral("Nama ") + QString::fromUtf8(kode)},
         {"Masuk", masuk},
         {"Keluar", keluar},
         {"Operator", QString::fromUtf8(op)},
         {"Status", QString::fromUtf8(status)},
         {"Keterangan", QString::fromUtf8(QByteArray(status) == "Masuk" ? "Pembelian" : "Penjualan")}});
}

// Takes cell k of each report row as a list, so that one QCOMPARE checks which rows were listed
// and in what order.
QStringList kolom(const HasilLaporan& h, int k)
{
    QStringList hasil;
    // value(k) gives an empty text for a row that is too short, so a missing cell shows up as a
    // failed comparison and not as an out-of-range access.
    for (const QStringList& s : h.baris)
        hasil << s.value(k);
    return hasil;
}

} // namespace

// Runs each report on the engines DatabaseUji offers. The _data slots only describe the cases; the
// tables are filled anew in the test slots, so no case depends on rows left by another.
class TstLaporanStok : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    // Gives the shared connection of one engine with the four stock tables emptied. The connection
    // outlives a single test, so without these deletes rows from the previous case would be
    // counted again. Don't use the reference after cleanupTestCase.
    db::Koneksi& kosong(const QString& jenis)
    {
        db::Koneksi& k = *bersama.untuk(jenis)->koneksi();
        for (const char* t : {"KeluarMasuk", "MASTERBARANG", "Kategori", "MASTERSUPLIER"})
            k.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        return k;
    }

    // Fills the movement fixture: three rows at midnight of 5 March, one later that day and one at
    // midnight of the next, plus two items for the lookup. Invoice numbers rise with time, so the
    // expected lists read F1 to F5.
    db::Koneksi& gerakan(const QString& jenis)
    {
        db::Koneksi& k = kosong(jenis);
        const QDateTime pagi(k5Maret, QTime(0, 0));
        gerak(k, "F1", pagi, "BRG0001", QStringLiteral("2.5"), QStringLiteral("0"), "Masuk");
        // The outgoing quantity is NULL, not "0" as in F1: its cell must stay empty although it
        // adds 0 to the total. It is also the one row of operator budi.
        gerak(k, "F2", pagi, "BRG0001", QStringLiteral("2.5"), db::Null(), "Masuk", "budi");
        gerak(k, "F3", pagi, "BRG0002", QStringLiteral("0"), QStringLiteral("3"), "Keluar");
        // Falls on the last day of the one-day period but after midnight, so it is left out there
        // and comes in once the period ends a day later.
        gerak(k, "F4", QDateTime(k5Maret, QTime(10, 30)), "BRG0001", QStringLiteral("7"), QStringLiteral("0"),
              "Masuk");
        // "05" and "abc" check how quantity texts are read: they count as 5 and 0, which makes the
        // two-day incoming total 2.5 + 2.5 + 0 + 7 + 5 = 17.
        gerak(k, "F5", QDateTime(k5Maret.addDays(1), QTime(0, 0)), "BRG0002", QStringLiteral("05"),
              QStringLiteral("abc"), "Masuk");
        sisipBaris(k, QStringLiteral("MASTERBARANG"),
                   {{"Kode", "BRG0001"}, {"Nama", " Beras "}, {"Kategori", "SEMBAKO"}});
        // An item whose code is the filter word itself, needed to show that the lookup treats it
        // as a plain code.
        sisipBaris(k, QStringLiteral("MASTERBARANG"),
                   {{"Kode", "SEMUA"}, {"Nama", "Aneh"}, {"Kategori", "X"}});
        return k;
    }

private slots:
    // QtTest calls this once after the last test slot; the shared databases are released here and
    // not between tests.
    void cleanupTestCase() { bersama.lepas(); }

    void keluarMasuk_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QStringList>("filter"); // direction, operator, item code
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<QStringList>("faktur");
        QTest::addColumn<QStringList>("total");
        QTest::addColumn<QString>("judul");
        QTest::addColumn<QString>("tombol"); // "-": the buttons stay
        const QString km = QStringLiteral("LAPORAN BARANG KELUAR-MASUK");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            // Builds one data row per call. The engine's name goes in front of the tag, which
            // keeps tags distinct between engines and tells from a failure which one it was.
            auto baris = [&](const char* nama, QStringList f, QDate a, QStringList fk, QStringList t,
                             const QString& judul, const char* tombol) {
                QTest::newRow(qPrintable(j + QLatin1Char(' ') + QLatin1String(nama)))
                    << j << f << a << fk << t << judul << QString::fromLatin1(tombol);
            };
            const QStringList semua{"SEMUA", "SEMUA", "SEMUA"};
            // F4 is out because of its time and F5 because of its day, leaving incoming 2.5 + 2.5
            // + 0 = 5 and outgoing 0 + NULL + 3 = 3.
            baris("semua satu hari", semua, k5Maret, {"F1", "F2", "F3"}, {"5", "3"}, km, "CmdCetak");
            baris("dua hari", semua, k5Maret.addDays(1), {"F1", "F2", "F3", "F4", "F5"}, {"17", "3"}, km,
                  "CmdCetak");
            // The direction is matched without regard to case or surrounding blanks, and it picks
            // the title and the button as well as the rows.
            baris("masuk kecil berspasi", {" masuk ", "SEMUA", "SEMUA"}, k5Maret, {"F1", "F2"}, {"5", "0"},
                  "LAPORAN BARANG MASUK", "CmdCetakMasuk");
            baris("keluar", {"KELUAR", "SEMUA", "SEMUA"}, k5Maret, {"F3"}, {"0", "3"},
                  "LAPORAN BARANG KELUAR", "CmdCetakKeluar");
            // Part of a word is no direction: nothing is listed, both totals are empty texts, the
            // title is set but empty, and no button is named.
            baris("setengah kata", {"MAS", "SEMUA", "SEMUA"}, k5Maret, {}, {"", ""}, QString(), "-");
            baris("kode kecil", {"SEMUA", "SEMUA", "brg0001"}, k5Maret, {"F1", "F2"}, {"5", "0"}, km,
                  "CmdCetak");
            // A lone 2.5 rounds half away from zero.
            baris("operator", {"SEMUA", " BUDI ", "SEMUA"}, k5Maret, {"F2"}, {"3", "0"}, km, "CmdCetak");
            // An empty code is a filter that matches no row here, unlike "SEMUA", which switches
            // the filter off. The title and button still follow the direction.
            baris("kode kosong", {"SEMUA", "SEMUA", ""}, k5Maret, {}, {"", ""}, km, "CmdCetak");
            baris("kode SEMUA tidak menyaring", {"SEMUA", "SEMUA", " semua "}, k5Maret, {"F1", "F2", "F3"},
                  {"5", "3"}, km, "CmdCetak");
            // A period that ends before it starts is not an error; it gives an empty list with
            // empty totals under the usual title.
            baris("mulai setelah akhir", semua, k5Maret.addDays(-1), {}, {"", ""}, km, "CmdCetak");
        }
    }
    void keluarMasuk()
    {
        QFETCH(QString, jenis);
        QFETCH(QStringList, filter);
        QFETCH(QDate, akhir);
        QFETCH(QStringList, faktur);
        QFETCH(QStringList, total);
        QFETCH(QString, judul);
        QFETCH(QString, tombol);
        db::Koneksi& k = gerakan(jenis);
        const HasilLaporan h = bacaSama(k, LaporanKeluarMasuk(), k5Maret, akhir, filter);
        // Cell 1 holds the invoice number and cell 0 the running number, which has to count from 1
        // without gaps over the listed rows.
        QCOMPARE(kolom(h, 1), faktur);
        QStringList nomor;
        for (int i = 1; i <= faktur.size(); ++i)
            nomor << QString::number(i);
        QCOMPARE(kolom(h, 0), nomor);
        QCOMPARE(h.total, total);
        QCOMPARE(h.judul, std::optional<QString>(judul));
        // The dash from the data table is turned into nullopt, so "leave the buttons alone" is
        // told apart from a button with an empty name.
        QCOMPARE(h.tombol, tombol == QLatin1String("-") ? std::nullopt : std::optional<QString>(tombol));
    }

    void selKeluarMasuk()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            db::Koneksi& k = gerakan(j);
            const HasilLaporan h =
                bacaSama(k, LaporanKeluarMasuk(), k5Maret, k5Maret.addDays(1), {"SEMUA", "SEMUA", "SEMUA"});
            // The whole F2 row, to pin the cell order: number, invoice, date, code, name, in, out,
            // operator, status, remark. The 2.5 stays unrounded in its cell; only totals are
            // rounded.
            QCOMPARE(h.baris.value(1), (QStringList{"2", "F2", "05-03-2024", "BRG0001", "Nama BRG0001", "2.5",
                                                    "", "budi", "Masuk", "Pembelian"}));
            // "05" shows 5, letters 0.
            QCOMPARE(h.baris.value(4).mid(5, 2), (QStringList{"5", "0"}));
        }
    }

    // Looks items up by code. The given code may differ in case and have blanks around it, the
    // name comes back trimmed (" Beras " becomes "Beras"), and an unknown code yields an empty
    // optional.
    void barangTerpilih()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            db::Koneksi& k = gerakan(j);
            const std::optional<BarangTerpilih> b = BacaBarangTerpilih(k, QStringLiteral(" brg0001 "));
            QVERIFY(b);
            QCOMPARE(b->kode, QStringLiteral("BRG0001"));
            QCOMPARE(b->nama, QStringLiteral("Beras"));
            QCOMPARE(b->kategori, QStringLiteral("SEMBAKO"));
            // "SEMUA" is looked up like any code: an item may have it.
            QCOMPARE(BacaBarangTerpilih(k, QStringLiteral("SEMUA"))->nama, QStringLiteral("Aneh"));
            QVERIFY(!BacaBarangTerpilih(k, QStringLiteral("BRG9")));
        }
    }

    void barang_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("suplier");
        QTest::addColumn<QStringList>("kode");
        QTest::addColumn<QStringList>("total");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&](const char* nama, const char* kat, const char* sup, QStringList kode,
                             QStringList t) {
                QTest::newRow(qPrintable(j + QLatin1Char(' ') + QLatin1String(nama)))
                    << j << QString::fromUtf8(kat) << QString::fromUtf8(sup) << kode << t;
            };
            // Stock values over B1 to B5: buying 3751.5 + 12.5 + 5 + 7 = 3776 and selling 4500 + 0
            // + 3 = 4503. B3 adds nothing because its stock is NULL.
            const QStringList semua{"Total Nilai Beli : 3,776", "Total Nilai Jual : 4,503"};
            baris("semua", "SEMUA", "SEMUA", {"B1", "B2", "B3", "B4", "B5"}, semua);
            baris("semua kecil berspasi", " semua ", "Semua", {"B1", "B2", "B3", "B4", "B5"}, semua);
            // Finds both "OBAT" and "Obat": 3751.5 + 12.5 = 3764.
            baris("kategori lain huruf", "obat", "SEMUA", {"B1", "B2"},
                  {"Total Nilai Beli : 3,764", "Total Nilai Jual : 4,500"});
            // The empty text is a real category filter and finds B4, which stores an empty
            // category: 2.5 x 2 = 5 and 1.5 x 2 = 3.
            baris("kategori kosong", "", "SEMUA", {"B4"}, {"Total Nilai Beli : 5", "Total Nilai Jual : 3"});
            baris("suplier", "SEMUA", "s01", {"B1", "B3"},
                  {"Total Nilai Beli : 3,752", "Total Nilai Jual : 4,500"});
            // Both filters have to hold together. The lone 12.5 becomes 13, which shows the half
            // going away from zero, as rounding to even would give 12.
            baris("keduanya", "OBAT", "S02", {"B2"}, {"Total Nilai Beli : 13", "Total Nilai Jual : 0"});
            baris("tak ada", "MAKANAN", "SEMUA", {}, {"", ""});
        }
    }
    // Stores five items whose texts are awkward on purpose, reads them through one pair of filters
    // and compares codes and totals. The cells are checked only when neither filter is active.
    void barang()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kategori);
        QFETCH(QString, suplier);
        QFETCH(QStringList, kode);
        QFETCH(QStringList, total);
        db::Koneksi& k = kosong(jenis);
        sisipBaris(k, QStringLiteral("MASTERBARANG"),
                   {{"Kode", " B1 "},
                    {"Nama", "Obat Batuk "},
                    {"Kategori", "OBAT"},
                    {"HargaBeli", "1250.5"},
                    {"HargaJual", "1500"},
                    {"HargaJual2", "1400"},
                    {"Qty", "12"},
                    {"Jumlah", "3"},
                    {"Satuan", " PCS"},
                    {"SuplierKode", "S01"}});
        // "12.500" reads as 12.5 because the point is a decimal point, and "1,500" reads as 1
        // because reading stops at the comma. The buying value is therefore 12.5 and not 18750.
        sisipBaris(k, QStringLiteral("MASTERBARANG"),
                   {{"Kode", "B2"},
                    {"Kategori", "Obat"},
                    {"HargaBeli", "12.500"},
                    {"HargaJual", "abc"},
                    {"Jumlah", "1,500"},
                    {"SuplierKode", "S02"}});
        sisipBaris(k, QStringLiteral("MASTERBARANG"),
                   {{"Kode", "B3"},
                    {"Kategori", "ALAT"},
                    {"HargaBeli", "9"},
                    {"Jumlah", db::Null()},
                    {"SuplierKode", "S01"}});
        sisipBaris(
            k, QStringLiteral("MASTERBARANG"),
            {{"Kode", "B4"}, {"Kategori", ""}, {"HargaBeli", "2.5"}, {"HargaJual", "1.5"}, {"Jumlah", "2"}});
        sisipBaris(k, QStringLiteral("MASTERBARANG"), {{"Kode", "B5"}, {"HargaBeli", "7"}, {"Jumlah", "1"}});
        // B5 has no category (NULL): neither the empty text nor a category finds it, "SEMUA" does.
        const HasilLaporan h = bacaSama(k, LaporanBarang(), QDate(), QDate(), {kategori, suplier});
        QCOMPARE(kolom(h, 1), kode);
        QCOMPARE(h.total, total);
        // The row positions below hold only for the unfiltered list, where B1, B2 and B3 are rows
        // 0, 1 and 2.
        if (FilterSemua(kategori) && FilterSemua(suplier)) {
            QCOMPARE(h.baris.value(0), (QStringList{"1", "B1", "Obat Batuk", "OBAT", "1250.5", "1500", "1400",
                                                    "12", "3", "PCS", "3751.5", "4500"}));
            QCOMPARE(h.baris.value(1).mid(4), (QStringList{"12.5", "0", "", "", "1", "", "12.5", "0"}));
            // A NULL stock leaves its cell and both products empty.
            QCOMPARE(h.baris.value(2).mid(8), (QStringList{"", "", "", ""}));
        }
        QCOMPARE(h.judul, std::optional<QString>(QStringLiteral("LAPORAN DATA BARANG")));
    }

    // Checks which items count as below their minimum. An item is listed when its stock number is
    // less than its minimum or when the minimum is NULL.
    void stokLimit()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            db::Koneksi& k = kosong(j);
            // Pairs of minimum and stock. 10 and 9 is listed because numbers are compared, not
            // texts; 10 and 10 is not, since equal is enough; "abc" counts as 0, below 5; "1,5"
            // reads as 1 and so is not above a stock of 1.
            const QList<QPair<QVariant, QVariant>> barang{{"10", "11"}, {"10", "9"},  {"", "0"},
                                                          {"10", "10"}, {"5", "abc"}, {db::Null(), "3"},
                                                          {"2.5", "2"}, {"1,5", "1"}};
            for (int i = 0; i < barang.size(); ++i)
                sisipBaris(k, QStringLiteral("MASTERBARANG"),
                           {{"Kode", QStringLiteral("B%1").arg(i + 1)},
                            {"StokMin", barang[i].first},
                            {"Jumlah", barang[i].second},
                            {"Nama", QStringLiteral(" Nama ")}});
            const HasilLaporan h =
                bacaSama(k, LaporanBarangStokLimit(), QDate(), QDate(), {"SEMUA", "SEMUA"});
            // The running number is the item's place among the items read, not among those listed,
            // so B1, B3, B4 and B8 leave gaps.
            QCOMPARE(kolom(h, 0), (QStringList{"2", "5", "6", "7"}));
            QCOMPARE(kolom(h, 1), (QStringList{"B2", "B5", "B6", "B7"}));
            // Cells as stored: untrimmed, NULL empty.
            QCOMPARE(h.baris.value(1).mid(2), (QStringList{" Nama ", "", "", "", "5", "abc"}));
            QCOMPARE(h.baris.value(2).value(6), QString());
            QCOMPARE(h.judul, std::optional<QString>(QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM")));
            QVERIFY(h.total.isEmpty());
        }
    }

    void expired_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("kode");
        QTest::addColumn<QString>("total");
        const QDate hari(2016, 3, 1);
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&](const char* nama, QDate a, QStringList f, QStringList kode, const char* t) {
                QTest::newRow(qPrintable(j + QLatin1Char(' ') + QLatin1String(nama)))
                    << j << a << f << kode << QString::fromLatin1(t);
            };
            // 10 + 2.5 = 12.5 is shown as 13. With no rows the total is "0", whereas the movement
            // and item reports above leave theirs empty.
            baris("semua", hari, {"SEMUA", "SEMUA"}, {"E1", "E2"}, "13");
            // Widening the end adds E4 and E5 but leaves the total at 13, because a NULL stock and
            // the text "x" both add 0.
            baris("sampai 9999", QDate(9999, 12, 31), {"SEMUA", "SEMUA"}, {"E1", "E2", "E4", "E5"}, "13");
            baris("kategori lain huruf", hari, {"obat", " SEMUA "}, {"E1"}, "10");
            baris("suplier", hari, {"SEMUA", "s02"}, {"E2"}, "3");
            baris("tak ada", hari, {"MAKANAN", "SEMUA"}, {}, "0");
        }
    }
    // Places items on the first day, on the last day and just outside both, to show that the two
    // ends of the expiry range are included.
    void expired()
    {
        QFETCH(QString, jenis);
        QFETCH(QDate, akhir);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, kode);
        QFETCH(QString, total);
        db::Koneksi& k = kosong(jenis);
        // 1095 days are three times 365, and the span contains 29 February 2016, so the start is 2
        // March 2013 and not 1 March.
        const QDate mulai = QDate(2016, 3, 1).addDays(-1095);
        QCOMPARE(mulai, QDate(2013, 3, 2));
        auto item = [&](const char* kd, QDate e, const char* kat, const char* sup, const QVariant& jumlah) {
            sisipBaris(k, QStringLiteral("MASTERBARANG"),
                       {{"Kode", QString::fromLatin1(kd)},
                        {"Expired", e},
                        {"Kategori", QString::fromLatin1(kat)},
                        {"SuplierKode", QString::fromLatin1(sup)},
                        {"Jumlah", jumlah},
                        {"Satuan", "PCS"}});
        };
        item("E1", mulai, "OBAT", "S01", QStringLiteral("10"));
        item("E2", QDate(2016, 3, 1), "ALAT", "S02", QStringLiteral("2.5"));
        item("E3", mulai.addDays(-1), "OBAT", "S01", QStringLiteral("100"));
        item("E4", QDate(9999, 12, 31), "ALAT", "S01", db::Null());
        item("E5", QDate(2016, 3, 2), "ALAT", "S01", QStringLiteral("x"));
        const HasilLaporan h = bacaSama(k, LaporanBarangExpired(), mulai, akhir, filter);
        QCOMPARE(kolom(h, 1), kode);
        QCOMPARE(h.total, QStringList{total});
        // Checked only when E1 leads the list. Its expiry shows as month/day/year without leading
        // zeros: 2 March 2013 is "3/2/2013".
        if (!kode.isEmpty() && kode.first() == QLatin1String("E1"))
            QCOMPARE(h.baris.value(0).value(6), QStringLiteral("3/2/2013"));
    }
};

// The test class is declared in this .cpp, so the moc output included below has to stay; it
// defines the meta object through which QtTest finds the slots.
QTEST_MAIN(TstLaporanStok)
#include "tst_LaporanStok.moc"
