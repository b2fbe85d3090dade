// The purchases per supplier report on both engines: the load lists the purchases saved with an
// empty supplier code, the terms and supplier filters together ("KREDIT" is any terms but "TUNAI",
// a typed terms text with "SEMUA" filters on the terms alone), the total and the title, the period's
// both end days; and the print of 61 lines on two pages, each closing with the count and the total.
#include "reports/analysis/EeLaporanBeliPerSuplier.h"

#include "../DuniaLaporan.h"

#include "platform/print/Tujuan.h"

#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Seeds purchases straight into PembelianGlobal, opens the report through the registry and types
// into its boxes, then reads the outcome from the list, the labels and a recorded print. Opening
// the window already loads the list, so the rows go in first; after that a typed filter or a
// changed date reloads it without a button press. Each test builds its own DuniaLaporan, so no
// rows pass from one test to the next, and the clock it fixes at noon on 10 March 2024 decides the
// default period and the printed time.
const QDate kHari = DuniaLaporan::kHariIni;

// Terms and supplier are QVariant so that a test can store NULL as well as text. The due date is
// derived as seven days after the purchase, which is why the print expects 17-03-2024 for a
// purchase of 10-03-2024.
void beli(DuniaLaporan& d, const QString& faktur, const QDate& tanggal, const QVariant& terms,
          const QVariant& suplier, const QString& total, const QString& nama = QStringLiteral("Sinar Jaya"))
{
    d.sisip(QStringLiteral("PembelianGlobal"), {{"Faktur", faktur},
                                                {"Tanggal", tanggal},
                                                {"TunaiKredit", terms},
                                                {"JatuhTempo", tanggal.addDays(7)},
                                                {"SuplierKode", suplier},
                                                {"SuplierNama", nama},
                                                {"GrandTotal", total},
                                                {"Operator", "ani"}});
}

// Sorted by invoice number, so the filter checks do not depend on the order in which the list
// shows its rows.
QStringList faktur(const DaftarLaporan* lv)
{
    QStringList f = DuniaLaporan::kolom(lv, 1);
    f.sort();
    return f;
}

} // namespace

class TstEeLaporanBeliPerSuplier : public QObject {
    Q_OBJECT

private slots:
    void saring_data() { DatabaseUji::tambahKolomJenis(); }
    void saring()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        // SUP01 is the one supplier in the master data; SUP02 below exists on a purchase alone.
        // The blanks around the address are there to show that the window trims it.
        d.suplier({{"Kode", "SUP01"}, {"Nama", "Sinar Jaya"}, {"Alamat", " Jl. Pasar "}, {"Telpon", "0361"}});
        beli(d, "P0", kHari, "TUNAI", "", "500", "");
        beli(d, "P1", kHari.addDays(-30), "TUNAI", "SUP01", "1000");
        beli(d, "P2", kHari, "1 Minggu", "SUP01", "250000");
        beli(d, "P3", kHari, "Custom", "SUP01", "7");
        beli(d, "P4", kHari, "1 Minggu", "SUP02", "3");
        beli(d, "P5", kHari.addDays(1), "TUNAI", "SUP01", "9");
        beli(d, "P6", kHari.addDays(-31), "TUNAI", "SUP01", "9");
        beli(d, "P7", kHari, QVariant(), "SUP01", "0"); // no terms: only under "SEMUA"
        auto* w = d.bukaLaporan<EeLaporanBeliPerSuplier>(QStringLiteral("EeLaporanBeliPerSuplier"));
        QVERIFY(w);
        // The default period is today and the thirty days before it: 10 March less 30 days is 9
        // February, as 2024 has a 29 February. P1 sits on that first day, P6 one day before it and
        // P5 one day after the last.
        QCOMPARE(w->TxtTanggal1->date(), kHari.addDays(-30));
        QCOMPARE(w->TxtTanggal2->date(), kHari);
        QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtSuplierKode->currentText(), QString());
        // One master supplier and one further entry; SUP02, known from a purchase alone, adds
        // none.
        QCOMPARE(w->TxtSuplierKode->count(), 2);
        // An empty supplier box: the purchases saved without a supplier.
        QCOMPARE(faktur(w->LV1), QStringList{"P0"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER"));
        QCOMPARE(w->TxtSuplierKode2->text(), QString());

        // Typed in small letters, the code still finds the purchases of SUP01, and the box beside
        // it shows the code as the master data spells it.
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("sup01"));
        QCOMPARE(faktur(w->LV1), (QStringList{"P1", "P2", "P3", "P7"})); // both end days, not beyond
        QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral("SUP01"));
        QCOMPARE(w->TxtSuplierAlamat->text(), QStringLiteral("Jl. Pasar"));
        // 1,000 + 250,000 + 7 + 0 = 251,007; the 9s of P5 and P6 would show here if an end day
        // slipped.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("251,007"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("kredit"));
        // P7 stays out although its terms are not "TUNAI": NULL terms do not count as credit.
        QCOMPARE(faktur(w->LV1), (QStringList{"P2", "P3"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER KREDIT"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("TUNAI"));
        QCOMPARE(faktur(w->LV1), QStringList{"P1"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER TUNAI"));

        // A typed terms text with "SEMUA": the terms alone decide, of every supplier.
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral(" Semua "));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("1 Minggu"));
        // P2 belongs to SUP01 and P4 to SUP02, so the supplier really is left out of the filter.
        // The title is empty for such a typed terms text.
        QCOMPARE(faktur(w->LV1), (QStringList{"P2", "P4"}));
        QCOMPARE(w->TxtHeader->text(), QString());
        // With no supplier matched, the typed text is shown as it stands, blanks included, and the
        // name is cleared.
        QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral(" Semua "));
        QCOMPARE(w->TxtSuplierNama->text(), QString());

        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("SEMUA"));
        // With both filters at "SEMUA" the period alone decides: P0, P1, P2, P3, P4 and P7, the
        // empty supplier and the NULL terms included.
        QCOMPARE(w->LV1->topLevelItemCount(), 6);
        // A first day after the last: nothing, an empty total.
        w->TxtTanggal1->setDate(kHari.addDays(1));
        // The period now runs from 11 March back to 10 March, so even P5, dated 11 March, is not
        // listed.
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
    }

    // S1 has no master record here, and its purchases are still found by the code stored on them.
    // Both rows carry the same terms and date, so the column checks hold in either order.
    void totalDuaFaktur()
    {
        DuniaLaporan d;
        beli(d, "A", kHari, "TUNAI", "S1", "1000");
        beli(d, "B", kHari, "TUNAI", "S1", "250000");
        auto* w = d.bukaLaporan<EeLaporanBeliPerSuplier>(QStringLiteral("EeLaporanBeliPerSuplier"));
        QVERIFY(w);
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("S1"));
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("251,000"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 3), (QStringList{"TUNAI", "TUNAI"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 2).value(0), QStringLiteral("10-03-2024"));
    }

    void cetak()
    {
        DuniaLaporan d;
        // Signing in comes before opening the window, because bukaLaporan signs in with the
        // current user if FrmUtama is not open yet; the footer below expects Budi.
        d.masuk(QStringLiteral("Budi"));
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", " TOKO "}, {"Nilai02", "A"}, {"Nilai03", "B"}});
        d.suplier({{"Kode", "SUP01"}, {"Nama", "Sinar Jaya"}});
        // Numbers padded to two digits make text order equal to numeric order, F01 to F61. The
        // first supplier name has two letters, to try the print's cut to four characters on a name
        // shorter than that.
        for (int i = 1; i <= 61; ++i)
            beli(d, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), kHari, "TUNAI", "SUP01", "1000",
                 i == 1 ? QStringLiteral("Si") : QStringLiteral("Sinar Jaya"));
        // The recorder must be in place before the button is clicked, so that the document lands
        // in rekam.
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanBeliPerSuplier>(QStringLiteral("EeLaporanBeliPerSuplier"));
        QVERIFY(w);
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("sup01"));
        w->Timer1_Timer();
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("61,000"));
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 2);
        const QString garis = QStringLiteral("5:") + QString(119, QLatin1Char('_'));
        const QString strip(39, QLatin1Char('-'));
        // Heading and footer are the same on both pages: the count and total are those of the
        // whole report, not of the page. The heading prints the code as typed, "sup01", and an
        // empty address or telephone ends its line at the colon.
        for (int h = 0; h < 2; ++h) {
            const QStringList b = dok.baris(h);
            QCOMPARE(b.mid(0, 10),
                     (QStringList{"5:TOKO", "5:A", "5:B", "5:LAPORAN PEMBELIAN PERSUPLIER",
                                  "5:Periode|24::|26:09 February 2024 - 10 March 2024",
                                  "5:Kode Suplier|24::|26:sup01", "5:Nama Suplier|24::|26:Sinar Jaya",
                                  "5:Alamat Suplier|24::", "5:Telp. Suplier|24::", garis}));
            QCOMPARE(b.mid(b.size() - 4),
                     (QStringList{garis, "5:Total GrandTotal" + strip + "61 record" + strip + "|125:61,000",
                                  garis, "5:Cetak: 10-03-2024 12:00  Oleh: Budi "}));
        }
        QCOMPARE(dok.baris(0).value(12),
                 QStringLiteral(
                     "5: 1 |15:F01|35:10-03-2024|55:TUNAI|75:17-03-2024|95:SUP01/Si|125:1000|145:ani "));
        QCOMPARE(dok.baris(1).value(12),
                 QStringLiteral(
                     "5: 61 |15:F61|35:10-03-2024|55:TUNAI|75:17-03-2024|95:SUP01/Sina|125:1000|145:ani "));
        print::aturTujuan(nullptr);
    }
};

// The Q_OBJECT class lives in this .cpp, so its generated .moc has to be included after it or the
// program does not link.
QTEST_MAIN(TstEeLaporanBeliPerSuplier)
#include "tst_EeLaporanBeliPerSuplier.moc"
