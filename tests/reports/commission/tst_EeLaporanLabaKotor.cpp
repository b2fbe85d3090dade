// The gross profit report on both engines: the invoices in invoice order whatever their dates, the
// cost of goods as a plain number and the profit as stored, the two totals rounded half to even from
// their plain text, the customer kind the shipped schema lacks left empty; its print with the totals
// and "Halaman--" in italics on every page, and no empty page.
#include "reports/commission/CetakLabaKotor.h"
#include "reports/commission/EeLaporanLabaKotor.h"
#include "reports/commission/LaporanLabaKotor.h"

#include "DuniaAnalisis.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

// Drives the report at three levels: the open window on a seeded database, the totalling function
// on bare rows, and the printing function on a hand-made content record. The window tests insert
// sales headers first and then open the report, since its first load is what they check. Printing
// goes to a recorder instead of a printer, so pages can be compared as text, one string per
// printed line with its items as position:text joined by bars. Slots ending in _data supply the
// rows that the slot of the same name fetches.
class TstEeLaporanLabaKotor : public QObject {
    Q_OBJECT

private slots:
    void jendela_data() { DatabaseUji::tambahKolomJenis(); }
    void jendela()
    {
        QFETCH(QString, jenis);
        DuniaAnalisis d(jenis);
        const QDate hari = DuniaLaporan::kHariIni;
        // Stored out of order on purpose, so a list in insertion order or date order would fail.
        // PJL3 lies on the first day of the period and must be listed.
        d.header(QStringLiteral("PJL3"), hari.addDays(-30), {{"HPP", "15000"}, {"Laba", "2500"}});
        d.header(QStringLiteral("PJL1"), hari, {{"HPP", "0.5"}, {"Laba", "abc"}});
        d.header(QStringLiteral("PJL2"), hari.addDays(-2), {{"HPP", "x"}, {"Laba", QVariant()}});
        // One day before the default start, so it stays out of both list and totals.
        d.header(QStringLiteral("PJL0"), hari.addDays(-31), {{"HPP", "1"}, {"Laba", "1"}});
        // On the end day but at 08:00: the upper bound is midnight at the start of that day, so a
        // time of day after it drops the row.
        d.header(QStringLiteral("PJL4"), QDateTime(hari, QTime(8, 0)), {{"HPP", "1"}, {"Laba", "1"}});
        auto* w = d.bukaLaporan<EeLaporanLabaKotor>(QStringLiteral("EeLaporanLabaKotor"));
        QVERIFY(w);
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(w->TxtTanggal1->date(), hari.addDays(-30));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN RUGI LABA KOTOR"));
        QCOMPARE(w->Label11->text(), QStringLiteral("Total Rugi Laba Kotor"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"PJL1", "PJL2", "PJL3"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 2), (QStringList{"10-03-2024", "08-03-2024", "09-02-2024"}));
        // Cost text that is no number shows as 0, while the profit column below keeps "abc" as it
        // stands and a NULL as empty.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 3), (QStringList{"0.5", "0", "15000"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 4), (QStringList{"abc", "", "2500"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5), (QStringList{"", "", ""}));
        QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("15000")); // 15000.5 to the even neighbour
        // "abc" and the NULL add nothing, leaving PJL3's 2500 alone.
        QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("2500"));

        // The print of what the window shows; one that cannot reach its printer says so.
        auto rekam = print::aturTujuanUji();
        w->Timer1_Timer();
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const QStringList b = rekam->terakhir().baris(0);
        QVERIFY(b.contains(QStringLiteral("5:Periode  :  09 February 2024 - 10 March 2024")));
        // The print groups thousands where the window shows plain digits: 15000 becomes 15,000.
        QVERIFY(b.contains(QStringLiteral("5: 3 |15:PJL3|40:09-02-2024|60:15,000|80:2,500 ")));
        QVERIFY(b.contains(QStringLiteral("5:Total Laba Kotor-----------------------------------|60:2,500")));
        rekam->gagal = QStringLiteral("printer mati");
        w->CetakLaporanDetail();
        // Still zero before this call, so the successful print above raised no message.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Cetak Gagal"));
        rekam->gagal.clear();
        // Emptied so that the count of attempts further down can only come from the click on an
        // empty list.
        rekam->dicoba.clear();

        // The end now falls five days before the start. Changing the date alone reloads the list,
        // and an empty period totals 0.
        w->TxtTanggal2->setDate(hari.addDays(-35));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalHPP->text(), QStringLiteral("0"));
        QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("0"));
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dicoba.size(), 0);
        print::aturTujuan(nullptr);
    }

    void jenisAda()
    {
        DuniaAnalisis d;
        // The column must exist before the header row that fills it is inserted.
        d.tambahKolom(QStringLiteral("PelangganJenis"));
        d.header(QStringLiteral("PJL1"), DuniaLaporan::kHariIni, {{"PelangganJenis", "RS"}});
        auto* w = d.bukaLaporan<EeLaporanLabaKotor>(QStringLiteral("EeLaporanLabaKotor"));
        QVERIFY(w);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5), QStringList{"RS"});
    }

    void total_data()
    {
        QTest::addColumn<QStringList>("hpp");
        QTest::addColumn<QString>("total");
        // Halves are exact in binary, so each case is a true tie: 0.5 + 2 = 2.5 goes down to 2,
        // while 1.5 + 2 = 3.5 goes up to 4. Rounding halves away from zero would give 3 for the
        // first.
        QTest::newRow("2.5") << QStringList{"0.5", "2"} << QStringLiteral("2");
        QTest::newRow("3.5") << QStringList{"1.5", "2"} << QStringLiteral("4");
        QTest::newRow("-2.5") << QStringList{"-0.5", "-2"} << QStringLiteral("-2");
        QTest::newRow("kosong") << QStringList{} << QStringLiteral("0");
    }
    void total()
    {
        QFETCH(QStringList, hpp);
        QFETCH(QString, total);
        QList<QStringList> baris;
        for (const QString& h : hpp)
            baris << QStringList{"1", "F", "01-01-2024", h, h, ""};
        // Each row carries the same text as cost and as profit, so both totals must come out
        // equal.
        const auto [tHpp, tLaba] = TotalLabaKotor(baris);
        QCOMPARE(tHpp, total);
        QCOMPARE(tLaba, total);
    }

    void gagal()
    {
        DuniaAnalisis d;
        d.header(QStringLiteral("PJL1"), DuniaLaporan::kHariIni, {{"HPP", "5"}});
        auto* w = d.bukaLaporan<EeLaporanLabaKotor>(QStringLiteral("EeLaporanLabaKotor"));
        QVERIFY(w);
        // Renamed only after the window has loaded, so the reload below is the read that fails.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        w->IsiLV1();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        // A failed read leaves the totals blank, unlike the 0 of a period without invoices.
        QCOMPARE(w->TxtTotalHPP->text(), QString());
        QCOMPARE(w->TxtTotalLaba->text(), QString());
    }

    void cetak_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("55") << 55 << 1;
        // A page holds 60 rows; exactly 60 must not open a second page, and 61 puts a single row
        // on it.
        QTest::newRow("60") << 60 << 1;
        QTest::newRow("61") << 61 << 2;
    }
    void cetak()
    {
        QFETCH(int, baris);
        QFETCH(int, halaman);
        IsiCetakLaporan isi;
        isi.judul = QStringLiteral("LAPORAN RUGI LABA KOTOR");
        // The totals are printed as given, not summed again from the rows: 915000 fits 61 rows of
        // 15000 but is expected for 55 and 60 rows too, and the loss of -2500 stands beside rows
        // that each show a gain.
        isi.teks = {{"TxtTgl1", "09 February 2024"},
                    {"TxtTgl2", "10 March 2024"},
                    {"TxtTotalHPP", "915000"},
                    {"TxtTotalLaba", "-2500"}};
        for (int i = 1; i <= baris; ++i)
            isi.baris << QStringList{QString::number(i),           QStringLiteral("PJL%1").arg(i),
                                     QStringLiteral("10-03-2024"), QStringLiteral("15000"),
                                     QStringLiteral("2500"),       QString()};
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            // The inner block ends the printer's life before the recording is read, so whatever
            // its destructor does is already included.
            print::Printer p(rekam);
            CetakLaporan(p, CetakanLabaKotor(isi), isi);
        }
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), halaman);
        const QString garis(100, QLatin1Char('_'));
        // Counts the rows of the whole report, not of the page: with 61 rows both pages say 61.
        const QString record = QStringLiteral("5:Total HPP---------------") + QString::number(baris) +
                               QStringLiteral(" record---------------|60:915,000");
        int semua = 0;
        for (int h = 0; h < halaman; ++h) {
            const QStringList l = dok.baris(h);
            // Without a 'Header' row the page begins with the title.
            QCOMPARE(l.value(0), QStringLiteral("5:LAPORAN RUGI LABA KOTOR"));
            QCOMPARE(l.value(1), QStringLiteral("5:Periode  :  09 February 2024 - 10 March 2024"));
            QCOMPARE(l.value(3), QStringLiteral("5:No.|15:Faktur|40:Tanggal|60:HPP|80:Laba|100:Jenis Pel"));
            // Ten lines of each page are fixed, five above the rows and five below. With 61 rows
            // the pages have 70 and 11 lines, giving 60 and 1.
            const int n = static_cast<int>(l.size()) - 10;
            semua += n;
            // Numbering runs on across pages, so the second page starts at 1 * 60 + 1 = 61.
            QCOMPARE(l.value(5),
                     QStringLiteral("5: %1 |15:PJL%1|40:10-03-2024|60:15,000|80:2,500 ").arg(h * 60 + 1));
            QCOMPARE(l.mid(l.size() - 5),
                     (QStringList{"5:" + garis, record,
                                  "5:Total Laba Kotor" + QString(35, QLatin1Char('-')) + "|60:-2,500",
                                  "5:" + garis, QStringLiteral("5:Halaman--%1 ").arg(h + 1)}));
            // The page number in italics, the blank after it not.
            const QList<print::Item> t = dok.teks(h);
            QCOMPARE(t.value(t.size() - 2).teks, QStringLiteral("Halaman--%1").arg(h + 1));
            QVERIFY(t.value(t.size() - 2).huruf.miring);
            QVERIFY(!t.last().huruf.miring);
            QCOMPARE(t.first().huruf.ukuran, 8.0);
        }
        // Together with the first-row check, this catches rows lost or printed twice at a page
        // break.
        QCOMPARE(semua, baris);
    }
};

QTEST_MAIN(TstEeLaporanLabaKotor)
#include "tst_EeLaporanLabaKotor.moc"
