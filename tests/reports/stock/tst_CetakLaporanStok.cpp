// The stock and item prints on the recorded page model: the movement prints' pages (80/81 rows, 60/61
// for in or out, no blank sheet after a page of 50), the whole head and the totals with the list's
// count on every page, the cut names and operators, four blank lines without a 'Header' row, a long
// invoice pushing its row on; the item list and catalogue (80/81, an empty first header value takes no
// line, 80 rows of 8 points on A4 all printed); the count sheets (50/51, 25/26, a dashed line under
// every item, the stock at column 70); the low-stock list renumbered and cut; the expiry list.
#include "reports/stock/LaporanStok.h"
#include "support/CetakUji.h"

#include <QRegularExpression>
#include <QtTest>

using namespace wp;

namespace {

using Kepala = std::optional<std::array<QString, 3>>;

// The blanks around the shop name are deliberate: the pages are expected to show "TOKO MAJU"
// trimmed.
const Kepala kKepala = std::array<QString, 3>{QStringLiteral(" TOKO MAJU "), QStringLiteral("Jl. Pasar 1"),
                                              QStringLiteral("0274")};

// Common part of every print's input. User and time are fixed so that the footer can be compared
// as text; its 14:05 drops the seconds. An empty optional for kepala stands for a missing 'Header'
// row.
IsiCetakLaporan isiDasar(const QString& judul, Kepala kepala = kKepala)
{
    IsiCetakLaporan i;
    i.judul = judul;
    i.kepala = kepala;
    i.oleh = QStringLiteral("Budi");
    i.waktu = QDateTime(QDate(2024, 3, 10), QTime(14, 5, 9));
    return i;
}

// Movement rows as the list shows them.
IsiCetakLaporan isiGerak(int n, const QString& judul = QStringLiteral("LAPORAN BARANG KELUAR-MASUK"))
{
    // Rows differ only in number and invoice, PJL1 to PJLn, so the row that opens a page can be
    // recognised. The outflow cell is left empty in all of them.
    IsiCetakLaporan i = isiDasar(judul);
    for (int b = 1; b <= n; ++b)
        i.baris << QStringList{QString::number(b),
                               QStringLiteral("PJL%1").arg(b),
                               "05-03-2024",
                               "BRG0001",
                               "Beras",
                               "2.5",
                               "",
                               "ani",
                               "Masuk",
                               "Pembelian"};
    // Values for the head and the totals, looked up by field name. They are finished text: "1,234"
    // is printed as given and not summed from the rows. The empty ones leave a label and colon
    // without a value.
    i.teks = {{"TxtTgl1", "05 March 2024"}, {"TxtTgl2", "06 March 2024"},
              {"TxtBarangKode", "SEMUA"},   {"TxtBarangNama", ""},
              {"TxtBarangKategori", ""},    {"TxtOperator", "SEMUA"},
              {"TxtMasuk", "1,234"},        {"TxtKeluar", "3"}};
    return i;
}

// Item rows as the item report shows them (12 cells).
IsiCetakLaporan isiBarang(int n, Kepala kepala = kKepala)
{
    // The same twelve cells feed the item list, the catalogue and the count sheets, each of which
    // picks its own columns from them.
    IsiCetakLaporan i = isiDasar(QStringLiteral("LAPORAN DATA BARANG"), kepala);
    for (int b = 1; b <= n; ++b)
        i.baris << QStringList{QString::number(b),
                               QStringLiteral("B%1").arg(b),
                               "Beras",
                               "SEMBAKO",
                               "1250.5",
                               "1500",
                               "1400",
                               "12",
                               "3",
                               "PCS",
                               "3751.5",
                               "4500"};
    return i;
}

// Runs the production CetakLaporan against the recording printer and returns the pages. The number
// of jobs started is handed back only when a caller passes a pointer for it.
print::Dokumen cetak(const TataCetakLaporan& t, const IsiCetakLaporan& i, int* jumlahJob = nullptr)
{
    const Cetakan c = rekamCetak([&](print::Printer& p) { CetakLaporan(p, t, i); });
    if (jumlahJob)
        *jumlahJob = c.job;
    return c.dok;
}

// The lines of a page that begin with a row number at the given column.
QStringList barisData(const print::Dokumen& d, int h, int kolom = 5)
{
    // A recorded line reads "column:text|column:text", so a row is known by the number at its
    // first column: 5 on most prints, 1 on the count sheets.
    return barisBernomor(d, h, kolom, QString());
}

// Joins the rows of all pages in order. Its size shows whether a page break lost or repeated a
// row, and its last entry is the last row printed.
QStringList semuaBarisData(const print::Dokumen& d, int kolom = 5)
{
    QStringList hasil;
    for (int h = 0; h < d.halaman.size(); ++h)
        hasil << barisData(d, h, kolom);
    return hasil;
}

// The line (0 for the page's first) at which a text item stands.
int nomorBaris(const TataCetakLaporan& t, const print::Dokumen& d, const QString& teks)
{
    // Turns the item's vertical position back into a line number, using the line height of the
    // layout's own font and size. Rounding absorbs small fractions. Only the first page is
    // searched for the whole text, and -1 means it is not there.
    const double tinggi = tinggiBaris(t.font, t.ukuran);
    for (const print::Item& it : d.teks(0))
        if (it.teks == teks)
            return qRound(it.y / tinggi);
    return -1;
}

QString strip(int n)
{
    return QString(n, QLatin1Char('-'));
}

} // namespace

// Needs no database: each test builds the input a list would hand over, prints it through cetak
// and compares the recorded lines, so both the text and its column are checked.
class TstCetakLaporanStok : public QObject {
    Q_OBJECT

private slots:
    // The direction is passed as a number and cast to ArahCetak in the test, so 0, 1 and 2 must
    // stay in step with that enum. Each limit is tried with the last count that fits and the first
    // that does not.
    void gerakHalaman_data()
    {
        QTest::addColumn<int>("arah");
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("semua 50: no blank sheet") << 0 << 50 << 1;
        QTest::newRow("semua 80") << 0 << 80 << 1;
        QTest::newRow("semua 81") << 0 << 81 << 2;
        QTest::newRow("masuk 60") << 1 << 60 << 1;
        QTest::newRow("masuk 61") << 1 << 61 << 2;
        QTest::newRow("keluar 60") << 2 << 60 << 1;
        QTest::newRow("keluar 61") << 2 << 61 << 2;
    }
    void gerakHalaman()
    {
        QFETCH(int, arah);
        QFETCH(int, baris);
        QFETCH(int, halaman);
        const ArahCetak a = static_cast<ArahCetak>(arah);
        const print::Dokumen d = cetak(CetakanKeluarMasuk(a), isiGerak(baris));
        QCOMPARE(d.halaman.size(), halaman);
        // The rule is longer on the print of both directions, which has more columns.
        const int L = a == ArahCetak::Semua ? 145 : 120;
        const QString garis = QStringLiteral("5:") + QString(L, QLatin1Char('_'));
        const QString n = QString::number(baris);
        // Expected total lines, built from dashes, the row count and the amount at column 105. For
        // 81 rows "Total Masuk" is followed by 34 dashes, "81 record" and 33 dashes. With both
        // directions the two lines carry the same count, that of the whole list.
        QStringList kaki;
        if (a == ArahCetak::Semua)
            kaki << QStringLiteral("5:Total Masuk") + strip(34) + n + " record" + strip(33) + "|105:1,234"
                 << QStringLiteral("5:Total Keluar") + strip(34) + n + " record" + strip(33) + "|105:3";
        else if (a == ArahCetak::Masuk)
            kaki << QStringLiteral("5:Total Masuk") + strip(35) + n + " record" + strip(34) + "|105:1,234";
        else
            kaki << QStringLiteral("5:Total Keluar") + strip(35) + n + " record" + strip(34) + "|105:3";
        // A print of one direction has a single amount column at 105 and drops operator and
        // status, which moves the remarks from column 165 to 120.
        const QString kepalaKolom =
            a == ArahCetak::Semua
                ? QStringLiteral(
                      "5:No.|15:Faktur|40:Tanggal|55:Kode|75:Nama|105:Masuk|115:Keluar|130:Operator|"
                      "150:Status|165:Keterangan")
                : QStringLiteral("5:No.|15:Faktur|40:Tanggal|55:Kode|75:Nama|") +
                      (a == ArahCetak::Masuk ? "105:Masuk" : "105:Keluar") + "|120:Keterangan";
        const QString judul = a == ArahCetak::Semua ? QStringLiteral("5:LAPORAN BARANG KELUAR-MASUK")
                                                    : QStringLiteral("5:LAPORAN BARANG KELUAR-MASUK");
        // Head and foot are compared on each page in turn, so the first of two pages must already
        // show the full count and the final totals.
        for (int h = 0; h < halaman; ++h) {
            const QStringList b = d.baris(h);
            // "24::" is a colon standing at column 24. Where the value is empty, nothing follows
            // at column 26, but the line itself stays.
            QCOMPARE(b.mid(0, 12),
                     (QStringList{"5:TOKO MAJU", "5:Jl. Pasar 1", "5:0274", judul,
                                  "5:Periode|24::|26:05 March 2024 - 06 March 2024",
                                  "5:Kode Barang|24::|26:SEMUA", "5:Nama Barang|24::", "5:Kategori|24::",
                                  "5:Operator|24::|26:SEMUA", garis, kepalaKolom, garis}));
            // The foot is a rule, the total lines, another rule and the print line, hence the
            // three besides kaki: five lines for both directions, four for one.
            QCOMPARE(
                b.mid(b.size() - kaki.size() - 3),
                (QStringList{garis} + kaki + QStringList{garis, "5:Cetak: 10-03-2024 14:05  Oleh: Budi"}));
        }
        QCOMPARE(semuaBarisData(d).size(), baris);
        // The one row too many opens the second page: with 81 rows that is number 81 with PJL81.
        if (halaman == 2)
            QVERIFY(barisData(d, 1).value(0).startsWith(QStringLiteral("5: ") + n + " |15:PJL" + n + "|"));
        // Rows are the list's: the cells left-aligned at their columns.
        QCOMPARE(
            barisData(d, 0).value(0),
            a == ArahCetak::Semua
                ? QStringLiteral("5: 1 |15:PJL1|40:05-03-2024|55:BRG0001|75:Beras|105:2.5|130:ani|150:Masuk|"
                                 "165:Pembelian")
                : QStringLiteral("5: 1 |15:PJL1|40:05-03-2024|55:BRG0001|75:Beras|") +
                      (a == ArahCetak::Masuk ? "105:2.5|" : "") + "120:Pembelian");
    }

    // Names are cut to 20 characters and operators to 10, so a long value cannot run into the next
    // column.
    void gerakPotong()
    {
        IsiCetakLaporan i = isiGerak(1);
        i.baris[0][4] = QStringLiteral("Beras Pandan Wangi 25kg"); // 23 characters
        i.baris[0][4] += QStringLiteral("AB");                     // 25
        i.baris[0][7] = QStringLiteral("ADMINISTRATOR");
        const QString b = barisData(cetak(CetakanKeluarMasuk(ArahCetak::Semua), i), 0).value(0);
        // The bars on both sides make the match exact: the cut text must end right there. The
        // whole line is printed if the check fails.
        QVERIFY2(b.contains(QStringLiteral("|75:Beras Pandan Wangi 2|")), qPrintable(b));
        QVERIFY2(b.contains(QStringLiteral("|130:ADMINISTRA|")), qPrintable(b));
        // These prints have no operator column, so only the name is checked.
        for (ArahCetak a : {ArahCetak::Masuk, ArahCetak::Keluar}) {
            const QString m = barisData(cetak(CetakanKeluarMasuk(a), i), 0).value(0);
            QVERIFY2(m.contains(QStringLiteral("|75:Beras Pandan Wangi 2|")), qPrintable(m));
        }
    }

    // No 'Header' row: four blank lines above the title; an empty or NULL value keeps its line.
    void gerakKepala_data()
    {
        QTest::addColumn<int>("kepala"); // 0 no row, 1 the second value empty
        QTest::addColumn<int>("judul");
        QTest::newRow("tanpa Header") << 0 << 4;
        QTest::newRow("nilai kosong") << 1 << 7;
    }
    void gerakKepala()
    {
        QFETCH(int, kepala);
        QFETCH(int, judul);
        IsiCetakLaporan i = isiGerak(1);
        if (kepala == 0)
            i.kepala.reset();
        else
            i.kepala = std::array<QString, 3>{QStringLiteral("TOKO"), QString(), QStringLiteral("0274")};
        const TataCetakLaporan t = CetakanKeluarMasuk(ArahCetak::Semua);
        const print::Dokumen d = cetak(t, i);
        QCOMPARE(nomorBaris(t, d, QStringLiteral("LAPORAN BARANG KELUAR-MASUK")), judul);
        if (kepala == 1)
            QCOMPARE(nomorBaris(t, d, QStringLiteral("0274")), 5);
    }

    // The invoice starts at column 15 and the date at 40, which leaves 25 characters; this one has
    // 44. The rest of the row must go on in the next line, and the 80 rows must still fit one
    // page.
    void gerakFakturPanjang()
    {
        IsiCetakLaporan i = isiGerak(80);
        i.baris[0][1] = QStringLiteral("PJL-2024-03-05-0001-CABANG-UTAMA-JALAN-PASAR"); // past column 40
        const print::Dokumen d = cetak(CetakanKeluarMasuk(ArahCetak::Semua), i);
        QCOMPARE(d.halaman.size(), 1);
        const QStringList b = d.baris(0);
        // The pattern is anchored at the end, so it matches only if nothing follows the invoice on
        // its line.
        const int k =
            b.indexOf(QRegularExpression(QStringLiteral("^5: 1 \\|15:PJL-2024.*CABANG-UTAMA-JALAN-PASAR$")));
        QVERIFY(k > 0);
        // The remaining cells keep their own columns on the line below, beginning with the date at
        // 40.
        QCOMPARE(b.value(k + 1), QStringLiteral("40:05-03-2024|55:BRG0001|75:Beras|105:2.5|130:ani|150:Masuk|"
                                                "165:Pembelian"));
    }

    // A list without rows must not start a print job at all. job begins at -1, so the 0 can only
    // come from the recording.
    void kosongTanpaJob()
    {
        int job = -1;
        cetak(CetakanKeluarMasuk(ArahCetak::Semua), isiGerak(0), &job);
        QCOMPARE(job, 0);
        cetak(CetakanKartuStok(true), isiBarang(0), &job);
        QCOMPARE(job, 0);
    }

    void barangHalaman_data()
    {
        QTest::addColumn<bool>("katalog");
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("lembar"); // sheets of A4
        QTest::newRow("daftar 80") << false << 80 << 1;
        QTest::newRow("daftar 81") << false << 81 << 2;
        QTest::newRow("katalog 80") << true << 80 << 1;
        QTest::newRow("katalog 81") << true << 81 << 2;
    }
    // Since the sheets may flow on to more pages, heads and feet are counted over the joined text
    // and not looked up page by page.
    void barangHalaman()
    {
        QFETCH(bool, katalog);
        QFETCH(int, baris);
        QFETCH(int, lembar);
        const TataCetakLaporan t = katalog ? CetakanKatalogHarga() : CetakanDataBarang();
        const print::Dokumen d = cetak(t, isiBarang(baris));
        // 92 lines of 8 points may not fit an A4 sheet: the page model flows them on, losing none.
        QVERIFY(d.halaman.size() >= lembar);
        const QStringList data = semuaBarisData(d);
        QCOMPARE(data.size(), baris);
        QVERIFY(data.last().startsWith(QStringLiteral("5: %1 |15:B%1|").arg(baris)));
        QStringList semua;
        for (int h = 0; h < d.halaman.size(); ++h)
            semua << d.baris(h);
        const QString garis = QStringLiteral("5:") + QString(150, QLatin1Char('_'));
        // The foot appears once for each block of 80 rows, so 81 rows give two however many pages
        // the text fills.
        QCOMPARE(semua.count(QStringLiteral("5:Cetak: 10-03-2024 14:05  Oleh: Budi")), lembar);
        QCOMPARE(semua.count(katalog ? QStringLiteral("5:KATALOG HARGA")
                                     : QStringLiteral("5:LAPORAN DATA BARANG")),
                 lembar);
        // Three rules for each block: 3 for 80 rows and 6 for 81.
        QCOMPARE(semua.count(garis), 3 * lembar);
        QCOMPARE(semua.value(0), QStringLiteral("5:TOKO MAJU"));
        // The catalogue leaves out the purchase price 1250.5 and the quantity 3 that the item list
        // shows. The last two cells, 3751.5 and 4500, are on neither print.
        QCOMPARE(data.value(0), katalog ? QStringLiteral("5: 1 |15:B1|35:Beras|75:SEMBAKO|100:1500|120:1400|"
                                                         "140:12|155:PCS")
                                        : QStringLiteral("5: 1 |15:B1|35:Beras|75:SEMBAKO|95:1250.5|110:1500|"
                                                         "125:1400|140:12|147:3|155:PCS"));
        QVERIFY(semua.contains(katalog ? QStringLiteral("5:No.|15:Kode|35:Nama|75:Kategori|100:Harga Ecer|"
                                                        "120:Harga Grosir|140:Qty Grosir|155:Satuan")
                                       : QStringLiteral("5:No.|15:Kode|35:Nama|75:Kategori|95:HargaBeli|"
                                                        "110:HargaJual|125:HargaJual2|140:Qty|147:Jumlah|"
                                                        "155:Satuan")));
    }

    // Blank lines above the title: two, the header's own line (none for an empty value), one more.
    void barangKepala_data()
    {
        // With the first value empty the title comes one line lower than without a header, since
        // the other two values are still printed. Three empty values give the same place as no
        // header row.
        QTest::addColumn<int>("kepala"); // 0 no row, 1 all three empty, 2 the first empty
        QTest::addColumn<int>("judul");
        QTest::newRow("tanpa Header") << 0 << 4;
        QTest::newRow("semua kosong") << 1 << 4;
        QTest::newRow("pertama kosong") << 2 << 5;
    }
    void barangKepala()
    {
        QFETCH(int, kepala);
        QFETCH(int, judul);
        Kepala k;
        if (kepala == 1)
            k = std::array<QString, 3>{};
        else if (kepala == 2)
            k = std::array<QString, 3>{QString(), QStringLiteral("TOKO"), QStringLiteral("0274")};
        const TataCetakLaporan t = CetakanDataBarang();
        const print::Dokumen d = cetak(t, isiBarang(1, k));
        QCOMPARE(nomorBaris(t, d, QStringLiteral("LAPORAN DATA BARANG")), judul);
        if (kepala == 2)
            QCOMPARE(nomorBaris(t, d, QStringLiteral("TOKO")), 2);
    }

    // With dua each item takes two lines, its own and a dashed one, so a page holds 25 items
    // instead of 50.
    void kartuStok_data()
    {
        QTest::addColumn<bool>("dua");
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("satu baris 30: no blank sheet") << false << 30 << 1;
        QTest::newRow("satu baris 50") << false << 50 << 1;
        QTest::newRow("satu baris 51") << false << 51 << 2;
        QTest::newRow("dua baris 25") << true << 25 << 1;
        QTest::newRow("dua baris 26") << true << 26 << 2;
    }
    void kartuStok()
    {
        QFETCH(bool, dua);
        QFETCH(int, baris);
        QFETCH(int, halaman);
        const print::Dokumen d = cetak(CetakanKartuStok(dua), isiBarang(baris));
        QCOMPARE(d.halaman.size(), halaman);
        const QString garis = QStringLiteral("1:") + QString(110, QLatin1Char('_'));
        // The dashed line is longer than the page's own rule, 200 characters against 110, so the
        // two cannot be mistaken for each other.
        const QString putus = QStringLiteral("1:") + QString(200, QLatin1Char('-'));
        int semua = 0;
        for (int h = 0; h < halaman; ++h) {
            const QStringList b = d.baris(h);
            QCOMPARE(b.mid(0, 7),
                     (QStringList{"1:TOKO MAJU", "1:Jl. Pasar 1", "1:0274", "1:STOK OPNAME", garis,
                                  "1:No.|10:Kode|30:Nama|65:Stok Komputer|85:Stok Nyata|100:Selisih|"
                                  "115:Satuan",
                                  garis}));
            // On these sheets the row number stands at column 1 and not at the usual 5.
            const QStringList data = barisData(d, h, 1);
            semua += data.size();
            for (const QString& r : data) {
                // The row number makes each line unique, so indexOf finds this very item and k + 1
                // is the line right below it.
                const int k = b.indexOf(r);
                // With dua the line below the item must be the dashed one. Without it the line is
                // compared with itself, and the check that follows rules the dashes out.
                QCOMPARE(b.value(k + 1), dua ? putus : b.value(k + 1));
                if (!dua)
                    QVERIFY(b.value(k + 1) != putus);
            }
            // The closing rule follows the last item's dashed line.
            QCOMPARE(b.mid(b.size() - 3), (QStringList{dua ? putus : data.last(), garis,
                                                       "1:Cetak: 10-03-2024 14:05  Oleh: Budi"}));
        }
        QCOMPARE(semua, baris);
        // The stock 3 stands at column 70, five to the right of its heading at 65. Counted stock
        // and difference are empty brackets, and no price is printed.
        QCOMPARE(barisData(d, 0, 1).value(0),
                 QStringLiteral("1: 1 |10:B1|30:Beras|70:3|85:(             )|100:(        )|115:PCS"));
        // The second page opens with item 51, or item 26 with dua.
        if (halaman == 2)
            QVERIFY(barisData(d, 1, 1).value(0).startsWith(QStringLiteral("1: %1 |10:B%1|").arg(baris)));
    }

    // The rows carry the numbers 2, 5 and 6 and must be printed as 1, 2 and 3. The first has a
    // value too long for each text column that is cut.
    void stokLimit()
    {
        IsiCetakLaporan i = isiDasar(QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
        const QString nama40 = QStringLiteral("Minyak Goreng Kemasan Pouch Dua Liter XY"); // 40
        i.baris
            << QStringList{"2",  "B2", nama40, "MINYAK DAN LEMAK", "SUPLIER-0000001X", "PT Sinar Jaya Abadi",
                           "10", "9"}
            << QStringList{"5", "B5", "Gula", "SEMBAKO", "S01", "Sinar", "5", "abc"}
            << QStringList{"6", "B6", "Teh", "", "", "", "", "3"};
        const TataCetakLaporan t = CetakanStokLimit();
        const print::Dokumen d = cetak(t, i);
        const QStringList b = d.baris(0);
        // This list has a rule length of its own, so it cannot share the strings of the other
        // prints.
        const QString garis = QStringLiteral("5:") + QString(139, QLatin1Char('_'));
        QCOMPARE(b.mid(0, 7),
                 (QStringList{"5:TOKO MAJU", "5:Jl. Pasar 1", "5:0274",
                              "5:LAPORAN BARANG DI BAWAH STOK MINIMUM", garis,
                              "5:No.|15:Kode|40:Nama|80:Kategori|100:Kode Suplier|120:Nama Suplier|"
                              "160:Jumlah",
                              garis}));
        // The name is cut to 35 characters; category, supplier code and supplier name are cut to
        // 15 each. The seventh cell, such as 10, is not printed. The eighth goes to column 160 as
        // text, even when it is "abc", and empty cells leave no item.
        QCOMPARE(barisData(d, 0),
                 (QStringList{"5: 1 |15:B2|40:" + nama40.left(35) +
                                  "|80:MINYAK DAN LEMA|100:SUPLIER-0000001|120:PT Sinar Jaya A|160:9",
                              "5: 2 |15:B5|40:Gula|80:SEMBAKO|100:S01|120:Sinar|160:abc",
                              "5: 3 |15:B6|40:Teh|160:3"}));
        // One rule above the footer: there are no total lines.
        QCOMPARE(b.mid(b.size() - 2), (QStringList{garis, "5:Cetak: 10-03-2024 14:05  Oleh: Budi"}));
        QCOMPARE(nomorBaris(t, d, QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM")), 7);
    }

    // The rows are numbered 3, 6 and so on up to 243. The one that opens the second page must read
    // 81, so the new numbering follows the position in the list and runs on across the page break.
    void stokLimitHalaman()
    {
        IsiCetakLaporan i = isiDasar(QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
        for (int n = 1; n <= 81; ++n)
            i.baris << QStringList{QString::number(3 * n), "B", "N", "K", "S", "SN", "1", "0"};
        const print::Dokumen d = cetak(CetakanStokLimit(), i);
        QCOMPARE(d.halaman.size(), 2);
        QCOMPARE(barisData(d, 1), QStringList{"5: 81 |15:B|40:N|80:K|100:S|120:SN|160:0"});
    }

    // The expiry date is passed and printed as the text "3/2/2013", without the reformatting a
    // date value would need.
    void expired()
    {
        IsiCetakLaporan i = isiDasar(QStringLiteral("LAPORAN BARANG EXPIRED"));
        i.baris << QStringList{"1", "E1", "Obat", "OBAT", "S01", "Sinar", "3/2/2013", "10", "PCS"};
        i.teks = {{"TxtTgl1", "02 March 2013"},
                  {"TxtTgl2", "01 March 2016"},
                  {"TxtKategori", "SEMUA"},
                  {"TxtSuplierKode", "S01"},
                  {"TxtTotalGrandTotal", "10"}};
        const QStringList b = cetak(CetakanBarangExpired(), i).baris(0);
        // contains compares whole lines, so each expected string must match a recorded line
        // completely, columns included; only the line's place on the page is left open.
        QVERIFY(b.contains(QStringLiteral("5:Periode|24::|26:02 March 2013 - 01 March 2016")));
        QVERIFY(b.contains(QStringLiteral("5:Suplier|24::|26:S01")));
        QVERIFY(b.contains(
            QStringLiteral("5: 1 |15:E1|35:Obat|70:OBAT|87:S01|102:Sinar|120:3/2/2013|135:10|150:PCS")));
        // The total comes from TxtTotalGrandTotal and stands at column 135, below the quantities
        // it belongs to.
        QVERIFY(b.contains(QStringLiteral("5:Total Jumlah|135:10")));
    }
};

// Supplies main(). The moc output has to follow the class, because Q_OBJECT is used in this source
// file itself.
QTEST_MAIN(TstCetakLaporanStok)
#include "tst_CetakLaporanStok.moc"
