// The prints of the cash flow, the statement, the ranking and the customer sales on the recorded page
// model: pages and rows per page, the totals block and period on every page, the description cut by
// the print, lines that begin only because their column lies left of the position (an empty title
// takes none), the statement's 25 lines with "Rp" at 80 and the amount at 90.
#include "reports/profit/CetakProfit.h"
#include "support/CetakUji.h"

#include <QtTest>

using namespace wp;

namespace {

// The spaces around the first value are deliberate: the prints are expected to give "TOKO MAJU"
// without them, so the header values are trimmed on the way to the page.
const std::array<QString, 3> kKepala{QStringLiteral(" TOKO MAJU "), QStringLiteral("Jl. Pasar 1"),
                                     QStringLiteral("Telp 1")};

// Builds n rows of nine cells with the frame texts a cash print needs. The totals are fixed texts,
// not sums: 51 rows of 1000 would make 51,000, yet the print must show "61,000", which proves that
// it copies the given texts and adds nothing up itself.
IsiCetakLaporan isiKas(int n, const QString& ket = QStringLiteral("bayar"))
{
    IsiCetakLaporan i;
    for (int b = 1; b <= n; ++b)
        i.baris << QStringList{QString::number(b),
                               QStringLiteral("KAS%1").arg(b),
                               "09-03-2024",
                               "PEMASUKAN",
                               "Modal",
                               "1000",
                               "0",
                               ket,
                               "ani"};
    i.judul = QStringLiteral("Cash Flow");
    i.teks = {{"TxtTgl1", "09 February 2024"}, {"TxtTgl2", "10 March 2024"}, {"TxtOperator", "SEMUA"},
              {"TxtPemasukan", "61,000"},      {"TxtPengeluaran", "0"},      {"TxtSaldo", "61,000"}};
    i.kepala = kKepala;
    i.oleh = QStringLiteral("Budi");
    // The nine seconds must not show: the foot is expected to read "14:05".
    i.waktu = QDateTime(QDate(2024, 3, 10), QTime(14, 5, 9));
    return i;
}

// The page's lines by their height: the text runs of each line ("" for a line without text).
QStringList barisPenuh(const print::Dokumen& d, int h, const QString& font, double ukuran)
{
    // The font and size must be those the print itself uses, since a line's number is found by
    // dividing its height on the page by this value; another font would shift every index below.
    const double tinggi = tinggiBaris(font, ukuran);
    QStringList baris;
    for (const print::Item& it : d.teks(h)) {
        // Rounding takes up the small fractions in y, so that all runs of one line fall on the
        // same index.
        const int n = qRound(it.y / tinggi);
        // Lines without text are filled in as empty strings, which keeps an index in the list
        // equal to the line's number on the page.
        while (baris.size() <= n)
            baris << QString();
        // The reference is taken only after the list has grown, because appending may move its
        // strings.
        QString& b = baris[n];
        if (!b.isEmpty())
            b += QLatin1Char('|');
        // A run is written as column, colon, text, so a printed colon at column 23 gives "23::",
        // and the balance line reads "3:Saldo|23::|25:61,000".
        b += QString::number(it.kolom) + QLatin1Char(':') + it.teks;
    }
    return baris;
}

// Counts the data rows of a page. The space after "3:" comes from the row number's leading blank,
// and the second run must begin with "KAS", so the heading "3:No.|10:Faktur" is not counted.
int barisData(const QStringList& b)
{
    int n = 0;
    for (const QString& s : b)
        if (s.startsWith(QStringLiteral("3: ")) && s.contains(QStringLiteral("|10:KAS")))
            ++n;
    return n;
}

} // namespace

// The tests print through rekamCetak, which hands back the job count and the pages as recorded
// runs, so expectations can name exact columns. A slot ending in _data fills the table for the
// test of the same name, which then runs once per row.
class TstCetakProfit : public QObject {
    Q_OBJECT

private slots:
    void kasHalaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<QList<int>>("perHalaman");
        // An empty list must start no job at all, not a job with an empty page.
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("39: no blank sheet after") << 39 << QList<int>{39};
        // 50 rows fill a page exactly; the next case adds one and must give a second page holding
        // that row alone.
        QTest::newRow("50") << 50 << QList<int>{50};
        QTest::newRow("51") << 51 << QList<int>{50, 1};
    }
    void kasHalaman()
    {
        QFETCH(int, baris);
        QFETCH(QList<int>, perHalaman);
        const Cetakan c =
            rekamCetak([&](print::Printer& p) { CetakKas(p, CetakanKas::Semua, isiKas(baris)); });
        QCOMPARE(c.job, baris ? 1 : 0);
        QCOMPARE(c.dok.halaman.size(), perHalaman.size());
        for (int h = 0; h < perHalaman.size(); ++h) {
            // Index access through value() gives an empty string past the end, so a short page
            // fails its comparison instead of breaking the run.
            const QStringList b = barisPenuh(c.dok, h, "Arial", 8);
            QCOMPARE(barisData(b), perHalaman[h]);
            // The whole frame on every page, the totals of the whole list included.
            QCOMPARE(b.value(0), QStringLiteral("0: "));
            QCOMPARE(b.value(1), QStringLiteral("3:TOKO MAJU"));
            // The extra run at column 0 shares the line with the third header value; the print
            // leaves it there after the header block.
            QCOMPARE(b.value(3), QStringLiteral("3:Telp 1|0: "));
            QCOMPARE(b.value(4), QStringLiteral("3:CASH FLOW"));
            QCOMPARE(b.value(5), QStringLiteral("3:Periode|24::|26:09 February 2024 - 10 March 2024"));
            QCOMPARE(b.value(6), QStringLiteral("3:Operator|24::|26:SEMUA"));
            QCOMPARE(b.value(7), QStringLiteral("3:") + QString(210, '-'));
            QCOMPARE(b.value(8), QStringLiteral("3:No.|10:Faktur|55:Tanggal|70:Pemasukan|85:Pengeluaran|"
                                                "100:Keterangan|148:Operator"));
            const int akhir = 10 + perHalaman[h];
            QCOMPARE(b.value(akhir + 1), QStringLiteral("3:Pemasukan|23::|25:61,000"));
            QCOMPARE(b.value(akhir + 2), QStringLiteral("3:Pengeluaran|23::|25:0"));
            QCOMPARE(b.value(akhir + 3), QStringLiteral("3:Saldo|23::|25:61,000"));
            QCOMPARE(b.value(akhir + 5), QStringLiteral("3:Cetak: 10-03-2024 14:05  Oleh: Budi"));
            QCOMPARE(b.size(), akhir + 6);
        }
        // The numbering runs on over the page break: the second page begins with row 51, not with
        // 1 again.
        if (baris == 51)
            QVERIFY(
                barisPenuh(c.dok, 1, "Arial", 8).value(10).startsWith(QStringLiteral("3: 51 |10:KAS51|")));
        if (baris)
            QCOMPARE(c.dok.kualitas, -2);
    }

    // The description is 41 characters, one more than the limit, so a cut shows as exactly one
    // missing letter.
    void kasPotongKeterangan_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("baris");
        const QString k41 = QString(41, 'k');
        QTest::newRow("whole") << int(CetakanKas::Semua)
                               << QStringLiteral("3: 1 |10:KAS1|55:09-03-2024|70:1000|85:0|100:") +
                                      k41.left(40) + QStringLiteral("|148:ani|0: ");
        // This print has a single amount column at 70, so the description moves to 85, where the
        // whole print has its second amount. It is still cut to 40.
        QTest::newRow("income") << int(CetakanKas::Pemasukan)
                                << QStringLiteral("3: 1 |10:KAS1|55:09-03-2024|70:1000|85:") + k41.left(40) +
                                       QStringLiteral("|148:ani|0: ");
        // Here column 70 takes the outgoing cell, "0" in the sample row, instead of the incoming
        // 1000, and all 41 letters stay.
        QTest::newRow("expense") << int(CetakanKas::Pengeluaran)
                                 << QStringLiteral("3: 1 |10:KAS1|55:09-03-2024|70:0|85:") + k41 +
                                        QStringLiteral("|148:ani|0: ");
    }
    void kasPotongKeterangan()
    {
        QFETCH(int, jenis);
        QFETCH(QString, baris);
        const Cetakan c = rekamCetak([&](print::Printer& p) {
            CetakKas(p, static_cast<CetakanKas>(jenis), isiKas(1, QString(41, 'k')));
        });
        QCOMPARE(barisPenuh(c.dok, 0, "Arial", 8).value(10), baris);
    }

    // Without a 'Header' row the title stands on the third line; an empty title takes no line.
    void kasKepalaDanJudul()
    {
        IsiCetakLaporan i = isiKas(1);
        i.kepala.reset();
        QStringList b = barisPenuh(
            rekamCetak([&](print::Printer& p) { CetakKas(p, CetakanKas::Semua, i); }).dok, 0, "Arial", 8);
        QCOMPARE(b.value(2), QStringLiteral("3:CASH FLOW"));
        i = isiKas(1);
        i.kepala = std::array<QString, 3>{QString(), QStringLiteral("Jl"), QString()};
        i.judul.clear();
        b = barisPenuh(rekamCetak([&](print::Printer& p) { CetakKas(p, CetakanKas::Semua, i); }).dok, 0,
                       "Arial", 8);
        // The empty first value gives its place to the second; the empty third leaves its line blank.
        QCOMPARE(b.value(1), QStringLiteral("3:Jl"));
        QCOMPARE(b.value(2), QStringLiteral("0: "));
        QCOMPARE(b.value(3), QStringLiteral("3:Periode|24::|26:09 February 2024 - 10 March 2024"));
    }

    void labaRugi25Baris()
    {
        IsiCetakLaporan i;
        // Only five texts are given; value() yields an empty string for the rows from index 5 on.
        const QStringList ket{"", "  Pendapatan dari penjualan", "  Harga pokok penjualan", "",
                              "  Laba kotor"};
        for (int r = 0; r < 13; ++r) {
            const QString nilai = r == 3   ? QStringLiteral("----------- (-)")
                                  : r == 8 ? QStringLiteral("-35")
                                           : "";
            i.baris << QStringList{QString::number(r + 1),
                                   ket.value(r),
                                   r == 1 || r == 8 ? "Rp" : "",
                                   "",
                                   "",
                                   r == 1 ? QStringLiteral("102") : nilai,
                                   ""};
        }
        i.judul = QStringLiteral("Laporan Laba Rugi");
        i.teks = {{"TxtTgl1", "09 February 2024"}, {"TxtTgl2", "10 March 2024"}};
        i.kepala = kKepala;
        i.oleh = QString();
        i.waktu = QDateTime(QDate(2024, 3, 10), QTime(9, 1));
        const Cetakan c = rekamCetak([&](print::Printer& p) { CetakLabaRugi(p, i); });
        QCOMPARE(c.dok.halaman.size(), 1);
        const QStringList b = barisPenuh(c.dok, 0, "Verdana", 10);
        // The size is checked first, because a failed QCOMPARE leaves the test and the direct
        // indexes below need all 25 lines.
        QCOMPARE(b.size(), 25);
        QCOMPARE(b[0], QStringLiteral("0: "));
        QCOMPARE(b[1], QStringLiteral("5:TOKO MAJU"));
        QCOMPARE(b[3], QStringLiteral("5:Telp 1|0: "));
        QCOMPARE(b[4], QStringLiteral("5:LAPORAN LABA RUGI"));
        QCOMPARE(b[5], QStringLiteral("0: "));
        QCOMPARE(b[6], QStringLiteral("5:MULAI TANGGAL|30:09 February 2024"));
        QCOMPARE(b[7], QStringLiteral("5:S/D TANGGAL|30:10 March 2024"));
        QCOMPARE(b[8], QStringLiteral("5:") + QString(80, '_'));
        QCOMPARE(b[9], QStringLiteral("5:") + QString(80, '_'));
        QCOMPARE(b[10], QStringLiteral("0: "));
        QCOMPARE(b[11], QStringLiteral("5:  Pendapatan dari penjualan|80:Rp|90:102|0: "));
        // An empty cell prints no run, so this line starts at column 90.
        QCOMPARE(b[13], QStringLiteral("90:----------- (-)|0: "));
        QCOMPARE(b[18], QStringLiteral("80:Rp|90:-35|0: "));
        QCOMPARE(b[23], QStringLiteral("5:") + QString(80, '_'));
        // With no user name the label stays and nothing follows it.
        QCOMPARE(b[24], QStringLiteral("5:Cetak: 10-03-2024 09:01  Oleh: "));
    }

    void ratingHalaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<QList<int>>("perHalaman");
        QTest::newRow("11 on one page") << 11 << QList<int>{11};
        // 60 is the last count that fits one page in this layout, against 50 for the cash print.
        QTest::newRow("60") << 60 << QList<int>{60};
        QTest::newRow("61") << 61 << QList<int>{60, 1};
    }
    void ratingHalaman()
    {
        QFETCH(int, baris);
        QFETCH(QList<int>, perHalaman);
        IsiCetakLaporan i;
        for (int b = 1; b <= baris; ++b)
            i.baris << QStringList{
                QString::number(b), QStringLiteral("BRG%1").arg(b), "Kopi", "MINUMAN", "2", "5"};
        i.judul = QStringLiteral("Laporan Rating Barang");
        i.teks = {{"TxtTgl1", "09 February 2024"}, {"TxtTgl2", "10 March 2024"}};
        i.kepala = kKepala;
        i.waktu = QDateTime(QDate(2024, 3, 10), QTime(9, 1));
        const Cetakan c = rekamCetak([&](print::Printer& p) { CetakLaporan(p, CetakanRating(), i); });
        QCOMPARE(c.dok.halaman.size(), perHalaman.size());
        for (int h = 0; h < perHalaman.size(); ++h) {
            const QStringList b = c.dok.baris(h);
            int data = 0;
            // The comparison adds 0 or 1. The heading has "Kode" at column 15, so it does not
            // count as a row.
            for (const QString& s : b)
                data += s.contains(QStringLiteral("|15:BRG"));
            QCOMPARE(data, perHalaman[h]);
            QVERIFY(b.contains(
                QStringLiteral("5:No.|15:Kode|40:Nama|80:Kategori|100:Jml Trs|120:Jumlah Item Terjual")));
            // The period at the foot of every page, between two rules.
            const int m = int(b.indexOf(QStringLiteral("5:MULAI TANGGAL|30:09 February 2024")));
            // indexOf gives -1 for a missing line, and the rule before it needs a line above,
            // hence greater than 0.
            QVERIFY(m > 0);
            QCOMPARE(b.value(m - 1), QStringLiteral("5:") + QString(130, '_'));
            QCOMPARE(b.value(m + 1), QStringLiteral("5:S/D TANGGAL|30:10 March 2024"));
            QCOMPARE(b.value(m + 2), QStringLiteral("5:") + QString(130, '_'));
        }
        QVERIFY(c.dok.baris(0).contains(QStringLiteral("5: 1 |15:BRG1|40:Kopi|80:MINUMAN|100:2|120:5")));
    }

    void jualPelangganKaki()
    {
        IsiCetakLaporan i;
        i.baris << QStringList{"1",    "F1",  "01-03-2024", "TUNAI",  "01-03-2024",
                               "1234", "100", "P1",         "Nama P1"};
        i.judul = QStringLiteral("Laporan Penjualan Tunai");
        // The customer code keeps its spaces on the page, as " P1 " at column 30, unlike the
        // shop's header values, which are trimmed.
        i.teks = {{"TxtTgl1", "01 March 2024"},
                  {"TxtTgl2", "31 March 2024"},
                  {"TxtPelangganKode", " P1 "},
                  {"TxtTotalGrandTotal", "1,234"},
                  {"TxtTotalLaba", "100"}};
        i.waktu = QDateTime(QDate(2024, 3, 10), QTime(9, 1));
        const QStringList b =
            rekamCetak([&](print::Printer& p) { CetakLaporan(p, CetakanJualPelanggan(), i); }).dok.baris(0);
        QVERIFY(b.contains(QStringLiteral("5:LAPORAN PENJUALAN TUNAI")));
        QVERIFY(b.contains(
            QStringLiteral("5: 1 |15:F1|35:01-03-2024|55:TUNAI|75:01-03-2024|95:1234|110:100|130:P1|"
                           "145:Nama P1")));
        // The totals share the foot's lines with the filters: period end and grand total on one,
        // customer code and profit on the next. contains() on a list matches whole lines, so each
        // run and column must agree.
        QVERIFY(b.contains(QStringLiteral("5:S/D TANGGAL|30:31 March 2024|100:Total GrandTotal|120:1,234")));
        QVERIFY(b.contains(QStringLiteral("5:PelangganKode|30: P1 |100:Total Laba|120:100")));
    }
};

// The class is declared in a source file, so its generated meta-object code is included after it.
QTEST_MAIN(TstCetakProfit)
#include "tst_CetakProfit.moc"
