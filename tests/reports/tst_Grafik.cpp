// The monthly charts: the day values from one month's read (sums of the leading numbers, empty fields
// adding nothing, per thousand; the number of sales), the days a month lacks, the kind a typed text
// chooses with its colour and header, a voided sale gone, and a month that could not be read said once
// and not drawn as zeros.
#include "reports/EeLaporanGrafik.h"

#include "DuniaLaporan.h"

#include "platform/ui/Twips.h"
#include "sales/BatalPenjualan.h"

#include <QBarSet>
#include <QChartView>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Checks the chart's numbers first through NilaiGrafik on a database, then through the open window
// that shows them. The first test runs once per database engine and keeps adding sales, a purchase
// and a void to the same tables, so its later expectations rest on the earlier steps. The second
// opens one window, types into its fields and reads back the header, colour, labels and values of
// the last drawing. It renames the sales table near its end, so a check that needs readable sales
// must stand before that.
class TstGrafik : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with nilaiHari by the _data suffix; without it QFETCH finds no "jenis"
    // column.
    void nilaiHari_data() { DatabaseUji::tambahKolomJenis(); }
    void nilaiHari()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        const QDate hari(2014, 3, 7);
        d.jual("F1", hari, "TUNAI", "150000", "1000");
        d.jual("F2", hari, "TUNAI", "2500.5", "-250");
        // F3 has neither GrandTotal nor Laba: it adds nothing to the sums but still counts as a
        // sale, hence the 3 below.
        d.sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", "F3"}, {"Tanggal", hari}});
        d.jual("F4", hari.addMonths(1), "TUNAI", "999"); // another month
        db::Koneksi& k = *d.db.koneksi();
        QList<double> omzet =
            NilaiGrafik(k, JenisGrafik::Omzet, QStringLiteral("March"), QStringLiteral("2014"));
        QCOMPARE(omzet.size(), 31);
        // The index is the day minus one, so 6 is the 7th: (150000 + 2500.5) / 1000.
        QCOMPARE(omzet[6], 152.5005);
        QCOMPARE(omzet[5], 0.0);
        QCOMPARE(NilaiGrafik(k, JenisGrafik::JumlahTransaksi, "march", "2014")[6], 3.0);
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Laba, " Maret ", "2014")[6], 0.75);
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Omzet, "xyz", "2014"), QList<double>(31, 0.0));
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Omzet, "3", "14"), QList<double>(31, 0.0));

        // February: days 29 to 31 are 0 in 2015; in 2016 day 29 is read.
        d.jual("G1", QDate(2015, 3, 1), "TUNAI", "5000");
        d.jual("G2", QDate(2016, 2, 29), "TUNAI", "7000");
        // G1 lies on 1 March 2015, where a 29 February rolled over would land, so its 5 must not
        // show up here.
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Omzet, "February", "2015").mid(28), (QList<double>{0, 0, 0}));
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Omzet, "February", "2016").mid(28), (QList<double>{7, 0, 0}));

        d.sisip(QStringLiteral("PembelianGlobal"),
                {{"Faktur", "B1"}, {"Tanggal", hari}, {"GrandTotal", "2000"}});
        QCOMPARE(NilaiGrafik(k, JenisGrafik::TotalPembelian, "Mar", "2014")[6], 2.0);

        // A voided sale no longer counts.
        QCOMPARE(BatalkanPenjualan(k, QStringLiteral("F1")), HasilBatalPenjualan::Dibatalkan);
        // 152.5005 less the 150 of F1.
        QCOMPARE(NilaiGrafik(k, JenisGrafik::Omzet, "March", "2014")[6], 2.5005);
    }

    void jenisDanJendela()
    {
        DuniaLaporan d;
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "150000", "4000");
        auto* w = d.bukaLaporan<EeLaporanGrafik>(QStringLiteral("EeLaporanGrafik"));
        QVERIFY(w);
        QCOMPARE(w->TxtBulan->currentText(), QStringLiteral("March"));
        QCOMPARE(w->TxtTahun->currentText(), QStringLiteral("2024"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("GRAFIK OMZET PENJUALAN"));
        QCOMPARE(w->labelTerakhir().size(), 31);
        QCOMPARE(w->labelTerakhir().first(), QStringLiteral("Tgl 1"));
        QCOMPARE(w->nilaiTerakhir()[9], 150.0);
        QCOMPARE(w->judulGrafik(), QStringLiteral("GRAFIK OMZET PENJUALAN March 2024 (dalam ribuan)"));
        QCOMPARE(w->warnaBatang(), QColor(250, 0, 0));

        DuniaLaporan::ketik(w->TxtJenis, QStringLiteral(" laba penjualan "));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("GRAFIK LABA PENJUALAN"));
        QCOMPARE(w->warnaBatang(), QColor(0, 250, 0));
        QCOMPARE(w->nilaiTerakhir()[9], 4.0);
        DuniaLaporan::ketik(w->TxtJenis, QStringLiteral("JUMLAH TANSAKSI PENJUALAN"));
        // A count is not divided by a thousand, so this title has no "(dalam ribuan)" and ends in
        // a space.
        QCOMPARE(w->judulGrafik(), QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN March 2024 "));
        QCOMPARE(w->nilaiTerakhir()[9], 1.0);
        DuniaLaporan::ketik(w->TxtJenis, QStringLiteral("xyz"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("GRAFIK OMZET PENJUALAN"));

        // A month that cannot be read: said once, no bars.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        // Emptied first so that the 1 below counts only the read set off by typing the year.
        d.pesan.bersihkan();
        DuniaLaporan::ketik(w->TxtTahun, QStringLiteral("2023"));
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QVERIFY(w->nilaiTerakhir().isEmpty());
        QVERIFY(w->labelTerakhir().isEmpty());

        w->CmdKopi_Click();
        // The failed read's message is still in the count; the copy adds one.
        QCOMPARE(d.pesan.jumlah(), 2);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Grafik berhasil dicopy ke clipboard")));

        // Height comes first, then width: the line takes the full 15000, and the button's top lies
        // 1000 above the bottom.
        w->aturTata(9000, 15000);
        QCOMPARE(w->Grafik1->size(), QSize(ui::twip(14500), ui::twip(6300)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        QCOMPARE(w->Line1->width(), ui::twip(15000));
    }
};

QTEST_MAIN(TstGrafik)
#include "tst_Grafik.moc"
