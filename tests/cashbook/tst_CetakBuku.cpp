// The printouts of the cash book and the expense book on the recorded page model: the page head with
// and without the shop's header lines, the rows of each member with their columns and cuts, the page
// breaks (50 and 60 rows) with the whole head and the totals of the whole list on every page, and no
// job for an empty list.
#include "cashbook/CetakBuku.h"
#include "support/CetakUji.h"

#include <QRegularExpression>
#include <QtTest>

using namespace wp;

namespace {

IsiCetakanBuku isi(int baris, const QString& ket = QStringLiteral("Sewa bulan Maret"), bool kepala = true)
{
    IsiCetakanBuku i;
    for (int n = 1; n <= baris; ++n)
        i.baris << QStringList{QString::number(n),           QStringLiteral("K%1").arg(n),
                               QStringLiteral("05-03-2026"), QStringLiteral("PEMASUKAN"),
                               QStringLiteral("Sewa"),       QStringLiteral("1500"),
                               QStringLiteral("250"),        ket,
                               QStringLiteral("Ani")};
    i.judul = QStringLiteral("cash flow");
    i.tanggal1 = QStringLiteral("03 February 2026");
    i.tanggal2 = QStringLiteral("05 March 2026");
    i.operatorFilter = QStringLiteral("SEMUA");
    i.pemasukan = QStringLiteral("2,700");
    i.pengeluaran = QStringLiteral("550");
    i.saldo = QStringLiteral("2,150");
    if (kepala)
        i.kepala =
            std::array<QString, 3>{QStringLiteral(" TOKO MAJU "), QString(), QStringLiteral("Jl. Pasar 1")};
    i.oleh = QStringLiteral("Budi");
    i.waktu = QDateTime(QDate(2026, 3, 5), QTime(14, 15, 3));
    return i;
}

print::Dokumen cetak(CetakanBuku c, const IsiCetakanBuku& i)
{
    return rekamCetak([&](print::Printer& p) { cetakBuku(p, c, i); }).dok;
}

// The row lines of a page: those that begin with the running number.
QStringList barisData(const print::Dokumen& d, int halaman)
{
    return barisBernomor(d, halaman, 3);
}

} // namespace

class TstCetakBuku : public QObject {
    Q_OBJECT

private slots:
    void halamanSemua()
    {
        const print::Dokumen d = cetak(CetakanBuku::Semua, isi(51));
        QCOMPARE(d.halaman.size(), 2);
        const QString garis = QStringLiteral("3:") + QString(210, QLatin1Char('-'));
        for (int h = 0; h < 2; ++h) {
            const QStringList b = d.baris(h);
            // The empty second header line takes no line; the head, headings and totals on every page.
            QCOMPARE(
                b.mid(0, 9),
                (QStringList{
                    "0: ", "3:TOKO MAJU", "3:Jl. Pasar 1 ", "3:CASH FLOW",
                    "3:Periode|24::|26:03 February 2026 - 05 March 2026", "3:Operator|24::|26:SEMUA", garis,
                    "3:No.|10:Faktur|55:Tanggal|70:Pemasukan|85:Pengeluaran|100:Keterangan|148:Operator",
                    garis}));
            QCOMPARE(b.mid(b.size() - 6),
                     (QStringList{garis, "3:Pemasukan|23::|25:2,700", "3:Pengeluaran|23::|25:550",
                                  "3:Saldo|23::|25:2,150", garis, "3:Cetak: 05-03-2026 14:15  Oleh: Budi"}));
        }
        const QStringList satu = barisData(d, 0);
        QCOMPARE(satu.size(), 50);
        QCOMPARE(satu.first(),
                 QStringLiteral("3: 1 |10:K1|55:05-03-2026|70:1500|85:250|100:Sewa bulan Maret|148:Ani "));
        QCOMPARE(barisData(d, 1),
                 QStringList{"3: 51 |10:K51|55:05-03-2026|70:1500|85:250|100:Sewa bulan Maret|148:Ani "});
        QCOMPARE(d.teks(0).first().huruf.ukuran, 8.0);
        QCOMPARE(d.teks(0).first().huruf.nama, QStringLiteral("Arial"));
        QCOMPARE(cetak(CetakanBuku::Semua, isi(50)).halaman.size(), 1);
    }

    void halamanBiaya()
    {
        const print::Dokumen d = cetak(CetakanBuku::Biaya, isi(61));
        QCOMPARE(d.halaman.size(), 2);
        QCOMPARE(barisData(d, 0).size(), 60);
        QCOMPARE(barisData(d, 1), QStringList{"3: 61 |15:K61|55:05-03-2026|75:250|95:Sewa bulan Maret "});
        const QString garis = QStringLiteral("3:") + QString(130, QLatin1Char('-'));
        for (int h = 0; h < 2; ++h) {
            const QStringList b = d.baris(h);
            // An empty header line keeps its line; the row count is that of the whole list.
            QCOMPARE(b.mid(0, 8),
                     (QStringList{"0: ", "0: ", "0: ", "3:TOKO MAJU", "3:Jl. Pasar 1", "0: ", "3:CASH FLOW",
                                  "3:Periode|24::|26:03 February 2026 - 05 March 2026"}));
            QVERIFY(b.contains("3:No.|15:Faktur|55:Tanggal|75:Biaya Rp.|95:Keterangan"));
            QVERIFY(b.contains(garis));
            QVERIFY(b.contains("3:Total Biaya----------------------61 record------------------|75:550"));
            QVERIFY(b.contains("3:Cetak: 05-03-2026 14:15  Oleh: Budi "));
        }
        QCOMPARE(d.teks(0).first().huruf.ukuran, 7.0);
    }

    // The description: 40 characters in the all-rows and income lists, 55 in the expense list, whole
    // in the expense book; the income and expense lists print their one amount.
    void potongKeterangan_data()
    {
        QTest::addColumn<int>("cetakan");
        QTest::addColumn<QString>("baris");
        const QString k41 = QString(41, QLatin1Char('x'));
        QTest::newRow("semua") << int(CetakanBuku::Semua)
                               << "3: 1 |10:K1|55:05-03-2026|70:1500|85:250|100:" + k41.left(40) +
                                      "|148:Ani ";
        QTest::newRow("pemasukan") << int(CetakanBuku::Pemasukan)
                                   << "3: 1 |10:K1|55:05-03-2026|70:1500|85:" + k41.left(40) + "|148:Ani ";
        QTest::newRow("pengeluaran") << int(CetakanBuku::Pengeluaran)
                                     << "3: 1 |10:K1|55:05-03-2026|70:250|85:" + k41 + "|148:Ani ";
        QTest::newRow("biaya") << int(CetakanBuku::Biaya)
                               << "3: 1 |15:K1|55:05-03-2026|75:250|95:" + k41 + " ";
    }
    void potongKeterangan()
    {
        QFETCH(int, cetakan);
        QFETCH(QString, baris);
        const print::Dokumen d = cetak(CetakanBuku(cetakan), isi(1, QString(41, QLatin1Char('x'))));
        QCOMPARE(barisData(d, 0), QStringList{baris});
    }

    void tanpaHeader()
    {
        const QStringList semua = cetak(CetakanBuku::Semua, isi(1, QStringLiteral("a"), false)).baris(0);
        QCOMPARE(semua.mid(0, 3), (QStringList{"0: ", "0: ", "3:CASH FLOW"}));
        const QStringList biaya = cetak(CetakanBuku::Biaya, isi(1, QStringLiteral("a"), false)).baris(0);
        QCOMPARE(biaya.mid(0, 5), (QStringList{"0: ", "0: ", "0: ", "0: ", "3:CASH FLOW"}));
    }

    void daftarKosongTanpaPekerjaan()
    {
        auto rekam = std::make_shared<print::TujuanRekam>();
        print::Printer p(rekam);
        for (CetakanBuku c : {CetakanBuku::Semua, CetakanBuku::Biaya})
            cetakBuku(p, c, isi(0));
        QVERIFY(rekam->dicoba.isEmpty());
        QVERIFY(cetakanBertanya(CetakanBuku::Semua) && cetakanBertanya(CetakanBuku::Biaya));
        QVERIFY(!cetakanBertanya(CetakanBuku::Pemasukan) && !cetakanBertanya(CetakanBuku::Pengeluaran));
    }
};

QTEST_MAIN(TstCetakBuku)
#include "tst_CetakBuku.moc"
