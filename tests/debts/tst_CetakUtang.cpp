// The list print and the instalment receipt as recorded: pages of 60 rows with the head and foot on
// every page and no empty page after a last page of 50 or more, nothing for an empty list; the
// receipt's 27 lines, the amount on the "Tunai" line, the date form and the receivables' texts.
#include "debts/CetakUtang.h"
#include "support/CetakUji.h"

#include <QRegularExpression>
#include <QtTest>

using namespace wp;

namespace {

// The totals are fixed at 61,000 whatever n is. Finding them unchanged on a printout of 50 or 121
// rows shows that the print code takes the totals it is given and does not add up the rows.
IsiCetakDaftarUtang isi(int n)
{
    IsiCetakDaftarUtang i;
    // Rows count from 1, and the number is padded to three digits, so row 1 is F001 and row 121 is
    // F121. Of the 13 cells the one for the amount paid is left empty.
    for (int r = 1; r <= n; ++r)
        i.baris << QStringList{QString::number(r),
                               QStringLiteral("F%1").arg(r, 3, 10, QLatin1Char('0')),
                               QStringLiteral("01-05-2025"),
                               QStringLiteral("1 Minggu"),
                               QStringLiteral("08-05-2025"),
                               QStringLiteral("SUP001"),
                               QStringLiteral("TOKO MAJU"),
                               QStringLiteral("1,000"),
                               QString(),
                               QStringLiteral("1,000"),
                               QStringLiteral("ket"),
                               QStringLiteral("Ani"),
                               QStringLiteral("Belum lunas")};
    i.tanggal1 = QStringLiteral("20 May 2024");
    i.tanggal2 = QStringLiteral("15 May 2025");
    i.pihak = QStringLiteral("SEMUA -  -  - ");
    i.totalAwal = QStringLiteral("61,000");
    i.totalDibayar = QStringLiteral("0");
    i.totalSisa = QStringLiteral("61,000");
    // The middle line is empty and the first has spaces around it: isiHalaman expects the empty
    // one to be skipped and the other to be trimmed.
    i.kepala =
        std::array<QString, 3>{QStringLiteral(" TOKO KITA "), QString(), QStringLiteral("Jl. Pasar 1")};
    i.oleh = QStringLiteral("Budi");
    i.waktu = QDateTime(QDate(2025, 5, 15), QTime(9, 5, 41));
    return i;
}

// The recorder is shared between the printer and the caller, so the recorded pages remain readable
// after the local Printer is gone.
std::shared_ptr<print::TujuanRekam> cetakDaftar(JenisUtang j, const IsiCetakDaftarUtang& i)
{
    auto rekam = std::make_shared<print::TujuanRekam>();
    print::Printer p(rekam);
    cetakDaftarUtang(p, j, i);
    return rekam;
}

QStringList barisData(const print::Dokumen& d, int halaman)
{
    return barisBernomor(d, halaman, 2);
}

// Without kepala the optional header and footer stay unset, which is the case of a shop with no
// such setting. The amount is plain digits here; the grouping seen on the receipt comes from the
// print code.
IsiNotaAngsuran nota(bool kepala = true)
{
    IsiNotaAngsuran n;
    n.nomor = QStringLiteral("BH-20250501-090000-INV77-020514-0905");
    n.tanggal = QDate(2014, 5, 2);
    n.faktur = QStringLiteral("20250501-090000-INV77");
    n.pihakKode = QStringLiteral("SUP001");
    n.pihakNama = QStringLiteral("TOKO MAJU");
    n.tunai = QStringLiteral("1500000");
    if (kepala)
        n.kepalaKaki = std::array<QString, 6>{QStringLiteral(" TOKO KITA "), QStringLiteral("Jl. Pasar 1"),
                                              QStringLiteral("0812"),        QStringLiteral("Terima kasih"),
                                              QStringLiteral("-"),           QStringLiteral("~")};
    n.oleh = QStringLiteral("Budi");
    return n;
}

// value(0) gives an empty document when nothing was printed, so the caller's page count fails
// cleanly instead of an index running out of range.
print::Dokumen cetakNota(JenisUtang j, const IsiNotaAngsuran& n)
{
    auto rekam = std::make_shared<print::TujuanRekam>();
    print::Printer p(rekam);
    cetakNotaAngsuran(p, j, n);
    return rekam->dokumen.value(0);
}

} // namespace

class TstCetakUtang : public QObject {
    Q_OBJECT

private slots:
    // The sizes sit around the page limit of 60. 50 and 110 (60 + 50) leave a last page full
    // enough to tempt an extra empty one, 60 fills a page exactly, and 61 and 121 carry a single
    // row over.
    void halaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("50: satu, tanpa halaman kosong") << 50 << 1;
        QTest::newRow("59") << 59 << 1;
        QTest::newRow("60: satu") << 60 << 1;
        QTest::newRow("61: dua") << 61 << 2;
        QTest::newRow("110: dua, tanpa halaman kosong") << 110 << 2;
        QTest::newRow("121: tiga") << 121 << 3;
    }
    void halaman()
    {
        QFETCH(int, baris);
        QFETCH(int, halaman);
        const auto rekam = cetakDaftar(JenisUtang::Hutang, isi(baris));
        // All pages belong to one job, however long the list is.
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& d = rekam->terakhir();
        QCOMPARE(d.halaman.size(), halaman);
        int n = 0;
        for (int h = 0; h < halaman; ++h) {
            const QStringList b = d.baris(h);
            // The full head and foot on every page, the totals of the whole list.
            QVERIFY(b.contains(QStringLiteral("2:HUTANG KE SUPLIER YANG BELUM LUNAS ")));
            QVERIFY(b.contains(QStringLiteral("2:MULAI TANGGAL|25:20 May 2024")));
            QVERIFY(b.contains(QStringLiteral("2:TOTAL  >>") + QString(90, QLatin1Char('-')) +
                               QStringLiteral(">>>>>|110:61,000|125:0|140:61,000")));
            QCOMPARE(b.last(), QStringLiteral("2:Cetak: 15-05-2025 09:05  Oleh: Budi"));
            const QStringList data = barisData(d, h);
            // Every page but the last holds 60 rows, and the last holds the rest: with 121 rows
            // that is 60, 60 and 121 - 60 * 2 = 1.
            QCOMPARE(data.size(), h + 1 < halaman ? 60 : baris - 60 * h);
            n += data.size();
            // Row numbers go on across pages.
            QVERIFY(data.first().startsWith(QStringLiteral("2: %1 |").arg(60 * h + 1)));
        }
        // Together with the first number checked on each page, the sum shows that no row is lost
        // or printed twice at a page break.
        QCOMPARE(n, baris);
    }

    void isiHalaman()
    {
        const QStringList b = cetakDaftar(JenisUtang::Hutang, isi(1))->terakhir().baris(0);
        // An empty header line takes no line; the cells at their columns; columns 3, 10-12 are not printed.
        QCOMPARE(b.mid(0, 7), (QStringList{"0: ", "2:TOKO KITA", "2:Jl. Pasar 1 ",
                                           "0: ", "2:HUTANG KE SUPLIER YANG BELUM LUNAS ",
                                           "0: ", "2:MULAI TANGGAL|25:20 May 2024"}));
        QVERIFY(b.contains(QStringLiteral("2:Suplier|25:SEMUA -  -  - ")));
        QVERIFY(b.contains(QStringLiteral("2:No.|8:Faktur|34:Tanggal|50:Jth.Tempo|65:Spl.Kode|80:Spl.Nama|"
                                          "110:HutangAwal|125:TelahDibayar|140:SisaHutang")));
        // The empty paid amount leaves no cell at column 125, so the line goes from 110 straight
        // to 140 and the remaining amount keeps its place.
        QVERIFY(b.contains(QStringLiteral(
            "2: 1 |8:F001|34:01-05-2025|50:08-05-2025|65:SUP001|80:TOKO MAJU|110:1,000|140:1,000 ")));
        // The same data printed as receivables: only the title and the labels for the party and
        // the amounts differ, the columns stay where they are.
        const QStringList p = cetakDaftar(JenisUtang::Piutang, isi(1))->terakhir().baris(0);
        QVERIFY(p.contains(QStringLiteral("2:PIUTANG PELANGGAN YANG BELUM LUNAS ")));
        QVERIFY(p.contains(QStringLiteral("2:Pelanggan|25:SEMUA -  -  - ")));
        QVERIFY(p.contains(QStringLiteral("2:No.|8:Faktur|34:Tanggal|50:Jth.Tempo|65:Plg.Kode|80:Plg.Nama|"
                                          "110:PiutangAwal|125:TelahDibayar|140:SisaPiutang")));
    }

    void kosongTanpaPekerjaan()
    {
        // The header, period and totals are all filled in; it is the lack of rows alone that must
        // prevent the job, and not even an attempt may be recorded.
        const auto rekam = cetakDaftar(JenisUtang::Hutang, isi(0));
        QVERIFY(rekam->dicoba.isEmpty());
    }

    void nota()
    {
        // The :: is needed: inside the class the plain name nota means this test slot, which hides
        // the helper function of the same name.
        const print::Dokumen d = cetakNota(JenisUtang::Hutang, ::nota());
        QCOMPARE(d.halaman.size(), 1);
        const QStringList b = d.baris(0);
        // The three slices below cover all 27 lines: 8 for the head and title, 11 for the details
        // and 8 for the foot. The spaces around the shop name are kept here, while the list print
        // trims them.
        QCOMPARE(b.size(), 27);
        QCOMPARE(b.mid(0, 8), (QStringList{"0: ", "0: ", "3: TOKO KITA ", "3:Jl. Pasar 1", "3:0812", "0: ",
                                           "3:NOTA BAYAR HUTANG ", "3:" + QString(30, QLatin1Char('_'))}));
        QCOMPARE(b.mid(8, 11),
                 (QStringList{"3:Faktur Pembayaran", "10::|12:BH-20250501-090000-INV77-020514-0905",
                              "3:Tanggal Pembayaran", "10::|12:02-May-2014", "3:Faktur Hutang",
                              "10::|12:20250501-090000-INV77", "3:Kode Suplier", "10::|12:SUP001",
                              "3:Nama Suplier", "10::|12:TOKO MAJU", "3:Tunai|10::|12:1,500,000"}));
        QCOMPARE(b.mid(19), (QStringList{"3:" + QString(30, QLatin1Char('_')), "3:Opr: Budi",
                                         "3:  ", "3:Terima kasih", "3:-", "3:~", "0: ", "0: "}));
        // A text with letters after its number prints the number; the receivables' own texts.
        IsiNotaAngsuran n = ::nota(false);
        // Only the leading number counts, giving 2,500. The entry dialogs may refuse such a text,
        // but a receipt for a stored one must still print.
        n.tunai = QStringLiteral("2500abc");
        const QStringList p = cetakNota(JenisUtang::Piutang, n).baris(0);
        // The six header and footer texts are the whole difference: 27 - 6 = 21, so the blank and
        // ruled lines around them stay.
        QCOMPARE(p.size(), 21); // no 'Header' row: no header and footer lines
        QVERIFY(p.contains(QStringLiteral("3:NOTA BAYAR Piutang ")));
        QVERIFY(p.contains(QStringLiteral("3:Faktur Piutang")));
        QVERIFY(p.contains(QStringLiteral("3:Kode Pelanggan")));
        QVERIFY(p.contains(QStringLiteral("3:Nama Pelanggan")));
        QVERIFY(p.contains(QStringLiteral("3:Tunai|10::|12:2,500")));
    }
};

QTEST_MAIN(TstCetakUtang)
#include "tst_CetakUtang.moc"
