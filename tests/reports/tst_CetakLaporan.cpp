// The report print skeleton on the recorded page model: no job for an empty list, 60 lines on one
// page and 61 on two with the whole head and the totals of all lines on both, no blank sheet at the
// new-page threshold, a missing 'Header' row apart from empty values on the sales and purchase page
// tops, the purchase supplier cell, and the instalment history's head block, cut names and bare foot.
#include "reports/CetakLaporan.h"
#include "support/CetakUji.h"

#include <QtTest>

using namespace wp;

namespace {

IsiCetakLaporan isiJual(int n, std::optional<std::array<QString, 3>> kepala = std::array<QString, 3>{
                                   QStringLiteral(" TOKO MAJU "), QString(), QStringLiteral("Jl. Pasar 1")})
{
    IsiCetakLaporan i;
    for (int b = 1; b <= n; ++b)
        i.baris << QStringList{QString::number(b),
                               QStringLiteral("PJL%1").arg(b),
                               "09-03-2024",
                               "TUNAI",
                               "09-03-2024",
                               "10000",
                               "2000",
                               "ani"};
    i.judul = QStringLiteral("Laporan Penjualan");
    i.teks = {{"TxtTgl1", "09 March 2024"},
              {"TxtTgl2", "10 March 2024"},
              {"TxtOperator", "SEMUA"},
              {"TxtTotalGrandTotal", "610,000"},
              {"TxtTotalLaba", "122,000"}};
    i.kepala = kepala;
    i.oleh = QStringLiteral("Budi");
    i.waktu = QDateTime(QDate(2024, 3, 10), QTime(14, 5, 9));
    return i;
}

print::Dokumen cetak(const TataCetakLaporan& t, const IsiCetakLaporan& i, int* jumlahJob = nullptr)
{
    const Cetakan c = rekamCetak([&](print::Printer& p) { CetakLaporan(p, t, i); });
    if (jumlahJob)
        *jumlahJob = c.job;
    return c.dok;
}

// Lines of a page that begin with the running number.
QStringList barisData(const print::Dokumen& d, int h)
{
    return barisBernomor(d, h, 5);
}

// The line number (0 for the first line of the page) at which a text item stands.
int nomorBaris(const TataCetakLaporan& t, const print::Dokumen& d, const QString& teks)
{
    const double tinggi = tinggiBaris(t.font, t.ukuran);
    for (const print::Item& it : d.teks(0))
        if (it.teks == teks)
            return qRound(it.y / tinggi);
    return -1;
}

} // namespace

class TstCetakLaporan : public QObject {
    Q_OBJECT

private slots:
    // The skeleton's later values: everything at column 1, the header's open line kept without a
    // 'Header' row, a fixed title, one rule before the footer, a dashed line under every row and the
    // list's line count in a foot line.
    void tataLain_data()
    {
        QTest::addColumn<bool>("adaKepala");
        QTest::addColumn<int>("judul"); // the title's line
        QTest::newRow("dengan Header") << true << 3;
        QTest::newRow("tanpa Header") << false << 2;
    }
    void tataLain()
    {
        QFETCH(bool, adaKepala);
        QFETCH(int, judul);
        TataCetakLaporan t;
        t.font = QStringLiteral("Arial");
        t.ukuran = 10;
        t.kosongAtas = 0;
        t.kolomKiri = 1;
        t.kepalaTetapSebaris = true;
        t.kosongSetelahKepala = 1;
        t.garis = 3;
        t.judulTetap = QStringLiteral("STOK OPNAME");
        t.kolom = {{QStringLiteral("Kode"), 10, 1}};
        t.garisPutus = 4;
        t.garisPenutup = false;
        t.kaki = {{{1, QStringLiteral("Jumlah {JumlahBaris} record")}}};
        IsiCetakLaporan i = isiJual(2);
        if (!adaKepala)
            i.kepala.reset();
        else
            i.kepala = std::array<QString, 3>{QString(), QStringLiteral("TOKO"), QStringLiteral("JALAN")};
        const print::Dokumen d = cetak(t, i);
        const QStringList b = d.baris(0);
        // An empty first value takes no line; without the row its line stays, empty, and a blank follows.
        QCOMPARE(nomorBaris(t, d, QStringLiteral("STOK OPNAME")), judul);
        const QStringList atas = adaKepala ? QStringList{"1:TOKO", "1:JALAN"} : QStringList{};
        const QStringList sisa{"1:STOK OPNAME",
                               "1:___",
                               "1:No.|10:Kode",
                               "1:___",
                               "1: 1 |10:PJL1",
                               "1:----",
                               "1: 2 |10:PJL2",
                               "1:----",
                               "1:___",
                               "1:Jumlah 2 record",
                               "1:Cetak: 10-03-2024 14:05  Oleh: Budi"};
        QCOMPARE(b, atas + sisa);
    }

    void kosongTanpaJob()
    {
        int job = -1;
        cetak(CetakanJual(), isiJual(0), &job);
        QCOMPARE(job, 0);
    }

    void halaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("ambang") << 50 << 1; // the new page begun at the threshold leaves no sheet
        QTest::newRow("60") << 60 << 1;
        QTest::newRow("61") << 61 << 2;
        QTest::newRow("121") << 121 << 3;
    }
    void halaman()
    {
        QFETCH(int, baris);
        QFETCH(int, halaman);
        const print::Dokumen d = cetak(CetakanJual(), isiJual(baris));
        QCOMPARE(d.halaman.size(), halaman);
        const QString garis = QStringLiteral("5:") + QString(80, QLatin1Char('_'));
        int semua = 0;
        for (int h = 0; h < halaman; ++h) {
            const QStringList b = d.baris(h);
            QCOMPARE(b.mid(0, 6),
                     (QStringList{
                         "5:TOKO MAJU", "5:Jl. Pasar 1", "5:LAPORAN PENJUALAN", garis,
                         "5:No.|15:Faktur|35:Tanggal|55:Tunai/Kredit|75:Jth. Tempo|95:GrandTotal|110:Laba|"
                         "130:Operator",
                         garis}));
            QCOMPARE(b.mid(b.size() - 6),
                     (QStringList{garis, "5:MULAI TANGGAL|30:09 March 2024",
                                  "5:S/D TANGGAL|30:10 March 2024|100:Total GrandTotal|120:610,000",
                                  "5:Operator|30:SEMUA|100:Total Laba|120:122,000", garis,
                                  "5:Cetak: 10-03-2024 14:05  Oleh: Budi"}));
            semua += barisData(d, h).size();
        }
        QCOMPARE(semua, baris);
        QCOMPARE(
            barisData(d, 0).value(0),
            QStringLiteral("5: 1 |15:PJL1|35:09-03-2024|55:TUNAI|75:09-03-2024|95:10000|110:2000|130:ani"));
        if (halaman == 2)
            QCOMPARE(barisData(d, 1),
                     QStringList{"5: 61 |15:PJL61|35:09-03-2024|55:TUNAI|75:09-03-2024|95:10000|"
                                 "110:2000|130:ani"});
    }

    // Blank lines before the title: a missing 'Header' row prints no header line, where empty values
    // still give the sales page one blank line and the purchase page one blank line each.
    void kepalaHalaman_data()
    {
        QTest::addColumn<bool>("beli");
        QTest::addColumn<int>("kepala"); // 0 missing row, 1 three empty values, 2 values with an empty one
        QTest::addColumn<int>("judul");
        QTest::newRow("jual tanpa baris") << false << 0 << 2;
        QTest::newRow("jual kosong") << false << 1 << 3;
        QTest::newRow("jual satu kosong") << false << 2 << 4;
        QTest::newRow("beli tanpa baris") << true << 0 << 4;
        QTest::newRow("beli kosong") << true << 1 << 7;
        QTest::newRow("beli satu kosong") << true << 2 << 7;
    }
    void kepalaHalaman()
    {
        QFETCH(bool, beli);
        QFETCH(int, kepala);
        QFETCH(int, judul);
        std::optional<std::array<QString, 3>> k;
        if (kepala == 1)
            k = std::array<QString, 3>{QString(), QStringLiteral("  "), QString()};
        else if (kepala == 2)
            k = std::array<QString, 3>{QStringLiteral("TOKO"), QString(), QStringLiteral("Jl. Pasar")};
        const TataCetakLaporan t = beli ? CetakanBeli() : CetakanJual();
        const print::Dokumen d = cetak(t, isiJual(1, k));
        QCOMPARE(nomorBaris(t, d, QStringLiteral("LAPORAN PENJUALAN")), judul);
        if (kepala == 2) {
            QCOMPARE(nomorBaris(t, d, QStringLiteral("TOKO")), beli ? 3 : 2);
            QCOMPARE(nomorBaris(t, d, QStringLiteral("Jl. Pasar")), beli ? 5 : 3);
        }
    }

    void suplierBeli()
    {
        IsiCetakLaporan i = isiJual(0);
        i.baris << QStringList{"1",   "B1",         "09-03-2024", "TUNAI", "09-03-2024",
                               "S01", "Sinar Jaya", "250000.25",  "ani"}
                << QStringList{"2", "B2", "09-03-2024", "TUNAI", "09-03-2024", "", "", "5000", "ani"};
        const print::Dokumen d = cetak(CetakanBeli(), i);
        const QStringList b = barisData(d, 0);
        QCOMPARE(b.value(0), QStringLiteral("5: 1 |15:B1|35:09-03-2024|55:TUNAI|75:09-03-2024|95:S01/Sina|"
                                            "125:250000.25|145:ani"));
        QVERIFY2(b.value(1).contains(QStringLiteral("|95:/|125:5000|")), qPrintable(b.value(1)));
        // The closing line ends with a blank; a blank line follows it.
        QVERIFY(d.baris(0).last().startsWith(QStringLiteral("5:Cetak: 10-03-2024 14:05  Oleh: Budi")));
    }

    void riwayatAngsuran()
    {
        IsiCetakLaporan i;
        for (int b = 1; b <= 61; ++b)
            i.baris << QStringList{QString::number(b),          "BH-1",   "09-03-2024", "B1", "S01",
                                   " Sinar Jaya Abadi Makmur ", "150000", "ani"};
        i.judul = QStringLiteral("HISTORY ANGSURAN HUTANG");
        i.teks = {{"TxtTgl1", "09 March 2024"},      {"TxtTgl2", "10 March 2024"},
                  {"TxtSuplierKode", " s01 "},       {"TxtSuplierNama", "Sinar Jaya"},
                  {"TxtSuplierAlamat", "Jl. Pasar"}, {"TxtSuplierTelpon", "0812"},
                  {"TxtTotalTunai", "9,150,000"}};
        i.kepala = std::array<QString, 3>{QStringLiteral("TOKO"), QString(), QString()};
        i.oleh = QStringLiteral("Budi");
        i.waktu = QDateTime(QDate(2024, 3, 10), QTime(14, 5));
        const print::Dokumen d = cetak(CetakanBayar(false), i);
        QCOMPARE(d.halaman.size(), 2);
        QCOMPARE(d.kualitas, -2);
        const QString garis = QStringLiteral("5:") + QString(119, QLatin1Char('_'));
        for (int h = 0; h < 2; ++h) {
            const QStringList b = d.baris(h);
            QCOMPARE(b.mid(0, 10),
                     (QStringList{"5:TOKO", "5:HISTORY ANGSURAN HUTANG",
                                  "5:Periode|24::|26:09 March 2024 - 10 March 2024",
                                  "5:Kode Suplier|24::|26: s01 ", "5:Nama Suplier|24::|26:Sinar Jaya",
                                  "5:Alamat Suplier|24::|26:Jl. Pasar", "5:Telp. Suplier|24::|26:0812", garis,
                                  "5:No.|12:Faktur|52:Tanggal|70:FakturHutang|95:KodeSuplier|115:NamaSuplier|"
                                  "135:Tunai|147:Operator",
                                  garis}));
            // No total, no print date, no operator: the rule closes the page.
            QCOMPARE(b.last(), garis);
        }
        QCOMPARE(barisData(d, 1).size(), 1);
        QVERIFY2(
            barisData(d, 0).value(0).contains(QStringLiteral("|115:Sinar Jaya Abad|135:150000|147:ani ")),
            qPrintable(barisData(d, 0).value(0)));
    }

    void hutangA4()
    {
        IsiCetakLaporan i = isiJual(0);
        i.baris << QStringList{"1",    "B1", "09-03-2024", "1 Minggu",    "16-03-2024",
                               "1250", "",   "1250",       "Belum lunas", "Pembelian: B1"};
        i.teks = {{"TxtTgl1", "a"},
                  {"TxtTgl2", "b"},
                  {"TxtHutangAwal", "1,250"},
                  {"TxtHutangDibayar", "0"},
                  {"TxtHutang", "1,250"}};
        const print::Dokumen d = cetak(CetakanHutang(false), i);
        QCOMPARE(d.kualitas, -2);
        QCOMPARE(d.halaman[0].kertas.ukuran.id(), QPageSize::A4);
        const QStringList b = d.baris(0);
        QVERIFY(b.contains(QStringLiteral("5:MULAI TANGGAL|30:a|95:Total Hutang Awal|120:1,250")));
        QVERIFY(b.contains(QStringLiteral("5:S/D TANGGAL|30:b|95:Total Telah Dibayar|120:0")));
        QVERIFY(b.contains(QStringLiteral("95:Total Sisa Hutang|120:1,250")));
    }
};

QTEST_MAIN(TstCetakLaporan)
#include "tst_CetakLaporan.moc"
