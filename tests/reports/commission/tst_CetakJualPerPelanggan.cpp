// The detailed sales-per-customer prints, recorded: 60 rows a page, a page of 50 or more followed by
// the totals on a page of their own, the totals alone for an empty list, the amounts as whole
// numbers, the one-measure title, GLOBAL's blank absent measures and the plain print's GrandTotal.
#include "reports/commission/CetakJualPerPelanggan.h"

#include "DuniaAnalisis.h"

#include <QtTest>

using namespace wp;

namespace {

// Feeds hand-made print content to CetakSatuUkuran, CetakGlobal and CetakPolos, records the
// resulting documents instead of printing them, and compares their text lines page by page.
// isiJual builds the rows and labels that every test starts from; the tests then read the pages
// back from the recorder, which is declared before its Printer and so outlives it. A recorded line
// is a chain of position:text cells joined by bars, such as "5:No.|13:Faktur". Expected lines are
// matched exactly, so a moved column or one dash more fails a test.
const QString kGaris(119, QLatin1Char('_'));

// Builds content with the given number of rows. The thirteen cells stand in the order of the
// window's list, and the prints pick their amounts from them by position, so a cell added or moved
// here shifts the measures.
IsiCetakLaporan isiJual(int baris, const QString& hpp = QStringLiteral("1000"))
{
    IsiCetakLaporan isi;
    isi.judul = QStringLiteral("LAPORAN PENJUALAN TUNAI PER-PELANGGAN");
    isi.kepala = std::array<QString, 3>{QStringLiteral(" TOKO "), QStringLiteral("Jl. Pasar"), QString()};
    // The prints take their totals from these labels and do not add up the rows: 49 rows of 1000
    // still print 1,235. The PPN total is left empty on purpose, for the blank total in global().
    isi.teks = {
        {"TxtTgl1", "10 March 2024"},    {"TxtTgl2", "10 March 2024"}, {"TxtTunaiKredit", "TUNAI"},
        {"TxtPelangganKode", "P01"},     {"TxtPelangganNama", "Budi"}, {"TxtPelangganAlamat", "Jl. Mawar"},
        {"TxtPelangganTelpon", "0812"},  {"TxtTotalHPP", "1,235"},     {"TxtTotalPPN", ""},
        {"TxtTotalGrandTotal", "99,000"}};
    // Cell 0 holds "x" because the print numbers the rows itself. The amounts cover the edge
    // cases: cells 6, 8 and 10 are empty, cell 7 is negative, cell 9 holds letters and cell 11
    // ends in a half.
    for (int i = 1; i <= baris; ++i)
        isi.baris << QStringList{QStringLiteral("x"),
                                 QStringLiteral("F%1").arg(i),
                                 QStringLiteral("3/10/2024"),
                                 QStringLiteral("TUNAI"),
                                 QStringLiteral("3/10/2024"),
                                 hpp,
                                 QString(),
                                 QStringLiteral("-1500"),
                                 QString(),
                                 QStringLiteral("abc"),
                                 QString(),
                                 QStringLiteral("15000.5"),
                                 QStringLiteral("ani")};
    return isi;
}

// Prints the first measure, HPP, and returns its recording. If nothing was recorded, value(0)
// gives an empty document, so the caller fails on the page count instead of crashing here.
print::Dokumen cetakHpp(const IsiCetakLaporan& isi)
{
    auto rekam = std::make_shared<print::TujuanRekam>();
    print::Printer p(rekam);
    CetakSatuUkuran(p, UkuranCetakPerPelanggan().at(0), isi);
    // The document is copied out while the Printer is still alive, so CetakSatuUkuran must have
    // finished it by the time it returns.
    return rekam->dokumen.value(0);
}

// Counts a page's sales rows by the fixture's date at position 37. The column head has "Tanggal"
// there and the totals have nothing there, so neither is counted.
int barisData(const QStringList& halaman)
{
    int n = 0;
    for (const QString& l : halaman)
        if (l.contains(QStringLiteral("|37:3/10/2024")))
            ++n;
    return n;
}

} // namespace

class TstCetakJualPerPelanggan : public QObject {
    Q_OBJECT

private slots:
    void halaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<QList<int>>("perHalaman"); // rows on each page; -1 marks the totals' own page
        // 49 is the largest last page that keeps its totals. At 50 they move to a page of their
        // own, and at 61 the last page holds one row and has room for them again.
        QTest::newRow("49") << 49 << QList<int>{49};
        QTest::newRow("50") << 50 << QList<int>{50, -1};
        QTest::newRow("60") << 60 << QList<int>{60, -1};
        QTest::newRow("61") << 61 << QList<int>{60, 1};
        QTest::newRow("110") << 110 << QList<int>{60, 50, -1};
        QTest::newRow("kosong") << 0 << QList<int>{-1};
    }
    void halaman()
    {
        QFETCH(int, baris);
        QFETCH(QList<int>, perHalaman);
        const print::Dokumen dok = cetakHpp(isiJual(baris));
        // Must come before the loop, which indexes the pages by the expected list; a failed
        // comparison leaves the test here.
        QCOMPARE(dok.halaman.size(), perHalaman.size());
        // The dashes are a fixed 34 on each side whatever the count, and the word stays "record"
        // for 0 as for 110.
        const QString total = QStringLiteral("5:Total") + QString(34, QLatin1Char('-')) +
                              QString::number(baris) + QStringLiteral(" record") +
                              QString(34, QLatin1Char('-')) + QStringLiteral("|90:1,235");
        for (int h = 0; h < perHalaman.size(); ++h) {
            const QStringList l = dok.baris(h);
            const bool terakhir = h == perHalaman.size() - 1;
            if (perHalaman[h] < 0) {
                // The totals alone: no head, no rows.
                QCOMPARE(l, (QStringList{total, "5:" + kGaris}));
                continue;
            }
            // The head is repeated on each page that has rows, with the blanks around " TOKO "
            // trimmed.
            QCOMPARE(l.value(0), QStringLiteral("5:TOKO"));
            QCOMPARE(barisData(l), perHalaman[h]);
            // Checks both ways: the totals stand on the last page and on no earlier one. With 110
            // rows the second page holds 50 rows and must not show them.
            QCOMPARE(l.contains(total), terakhir);
        }
    }

    void kepalaDanSel()
    {
        const print::Dokumen dok = cetakHpp(isiJual(2, QStringLiteral("1234.6")));
        const QStringList l = dok.baris(0);
        // The empty third line of kepala leaves no text line, so the title follows the address
        // directly. These twelve lines put the first row at index 12, which the later checks rely
        // on.
        QCOMPARE(l.mid(0, 12),
                 (QStringList{
                     "5:TOKO", "5:Jl. Pasar", "5:LAPORAN PENJUALAN TUNAI PER-PELANGGAN- TOTAL HPP",
                     "5:Periode|24::|26:10 March 2024 - 10 March 2024", "5:TunaiKredit|24::|26:TUNAI",
                     "5:Kode Pelanggan|24::|26:P01", "5:Nama Pelanggan|24::|26:Budi",
                     "5:Alamat Pelanggan|24::|26:Jl. Mawar", "5:Telp. Pelanggan|24::|26:0812", "5:" + kGaris,
                     "5:No.|13:Faktur|37:Tanggal|53:Tunai/Kredit|70:JatuhTempo|90:HPP", "5:" + kGaris}));
        // 1234.6 prints as 1,235, and the "x" of cell 0 gives way to the print's own number.
        QCOMPARE(l.value(12), QStringLiteral("5: 1 |13:F1|37:3/10/2024|53:TUNAI|70:3/10/2024|90:1,235"));
        QCOMPARE(dok.kualitas, -2);
        QCOMPARE(dok.teks(0).first().huruf.nama, QStringLiteral("Verdana"));
        QCOMPARE(dok.teks(0).first().huruf.ukuran, 7.0);

        // An empty amount, or one that begins with a letter, prints 0; a title left empty prints
        // the suffix alone.
        IsiCetakLaporan isi = isiJual(1);
        isi.judul.clear();
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            print::Printer p(rekam);
            // Entries 1 and 4 of the measure list are PPN and DiskonFaktur. Two prints through one
            // Printer give two separate documents.
            CetakSatuUkuran(p, UkuranCetakPerPelanggan().at(1), isi); // PPN: an empty cell
            CetakSatuUkuran(p, UkuranCetakPerPelanggan().at(4), isi); // DiskonFaktur "abc"
        }
        QCOMPARE(rekam->dokumen.size(), 2);
        QVERIFY(rekam->dokumen[0].baris(0).contains(QStringLiteral("5:- TOTAL PPN")));
        // The row is still at index 12, because the emptied title keeps its line through the
        // suffix.
        QVERIFY(rekam->dokumen[0].baris(0).value(12).endsWith(QStringLiteral("|90:0")));
        QVERIFY(rekam->dokumen[1].baris(0).value(12).endsWith(QStringLiteral("|90:0")));
        QVERIFY(
            rekam->dokumen[1].baris(0).contains(QStringLiteral("5:No.|13:Faktur|37:Tanggal|53:Tunai/Kredit|"
                                                               "70:JatuhTempo|90:DiskonFaktur")));
    }

    // GLOBAL: seven measures; those the table lacks stay blank in rows and totals.
    void global()
    {
        IsiCetakLaporan isi = isiJual(1);
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            print::Printer p(rekam);
            // The list names the columns the table lacks. It is what tells a blank from a zero:
            // PPN is left out of the row, while DiskonFaktur's "abc", not being listed, prints 0
            // at position 130.
            CetakGlobal(p, isi,
                        {QStringLiteral("PPN"), QStringLiteral("DiskonItem"), QStringLiteral("BiayaResep")});
        }
        const QStringList l = rekam->terakhir().baris(0);
        QCOMPARE(l.value(2), QStringLiteral("5:LAPORAN PENJUALAN TUNAI PER-PELANGGAN"));
        QCOMPARE(l.value(10),
                 QStringLiteral("5:No.|13:Faktur|37:Tanggal|53:Tunai/Kredit|70:JatuhTempo|90:HPP|100:PPN|"
                                "110:Laba|120:DiskItem|130:DiskF|140:BiayaRsp|150:GrandT"));
        // Positions 100, 120 and 140 are missing altogether. 15000.5 rounds up to 15,001, where
        // half to even would give 15,000.
        QCOMPARE(l.value(12),
                 QStringLiteral(
                     "5: 1 |13:F1|37:3/10/2024|53:TUNAI|70:3/10/2024|90:1,000|110:-1,500|130:0|150:15,001"));
        // Twelve head lines, one row and the line after it come first, so the totals start at
        // index 14: seven measures and a closing rule.
        const QStringList total = l.mid(14);
        QCOMPARE(total.size(), 8);
        // The HPP total carries the record count. The totals with an amount show it at position
        // 90, even GrandTotal, whose row cell stands at 150.
        QCOMPARE(total.value(0), QStringLiteral("5:Total HPP") + QString(34, QLatin1Char('-')) +
                                     QStringLiteral("1 record") + QString(33, QLatin1Char('-')) +
                                     QStringLiteral("|90:1,235"));
        // A total without a value is dashes to the end, with no cell at 90.
        QCOMPARE(total.value(1), QStringLiteral("5:Total PPN") + QString(77, QLatin1Char('-')));
        QCOMPARE(total.value(5), QStringLiteral("5:Total Biaya Resep") + QString(68, QLatin1Char('-')));
        QCOMPARE(total.value(6), QStringLiteral("5:Total GrandTotal") + QString(69, QLatin1Char('-')) +
                                     QStringLiteral("|90:99,000"));
        QCOMPARE(total.value(7), "5:" + kGaris);
    }

    // The plain print: three filter lines, the printer's own paper, GrandTotal throughout.
    void polos()
    {
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            print::Printer p(rekam);
            CetakPolos(p, isiJual(1));
        }
        const print::Dokumen& dok = rekam->terakhir();
        // The one-measure print sets -2 in this field; the plain print leaves it at 0.
        QCOMPARE(dok.kualitas, 0);
        const QStringList l = dok.baris(0);
        QCOMPARE(l.value(2), QStringLiteral("5:LAPORAN PENJUALAN TUNAI PER-PELANGGAN"));
        QCOMPARE(l.value(5), QStringLiteral("5:PelangganKode|24::|26:P01"));
        // The column head is at index 7 instead of 10, as the customer's name, address and
        // telephone are not printed.
        QCOMPARE(l.value(7),
                 QStringLiteral("5:No.|13:Faktur|37:Tanggal|53:Tunai/Kredit|70:JatuhTempo|90:GrandTotal"));
        QCOMPARE(l.value(9), QStringLiteral("5: 1 |13:F1|37:3/10/2024|53:TUNAI|70:3/10/2024|90:15,001"));
        QCOMPARE(l.value(11), QStringLiteral("5:Total") + QString(34, QLatin1Char('-')) +
                                  QStringLiteral("1 record") + QString(34, QLatin1Char('-')) +
                                  QStringLiteral("|90:99,000"));
    }
};

// Supplies main and runs each slot, once per row of its _data slot if it has one. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TstCetakJualPerPelanggan)
#include "tst_CetakJualPerPelanggan.moc"
