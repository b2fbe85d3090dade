// The four windows of the cash, profit, ranking and customer reports on both engines, opened through
// the report menu as the program opens them: the ranking's question, rebuild, failure and export; the
// customer sales' filters; the statement's rows, fixed width and print; the cash flow's direction
// preset, title and button, the operator reset at activation, the question before the whole print,
// and a failing read said once with nothing invented.
#include "reports/EeLaporan.h"
#include "reports/profit/EeLaporanKas.h"
#include "reports/profit/EeLaporanLabaRugi.h"
#include "reports/profit/EeLaporanRatingBarang.h"

#include "../DuniaLaporan.h"

#include "reports/profit/BangunRating.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"
#include "platform/workbook/Workbook.h"
#include "support/ProsesUji.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace wp;

namespace {

// A fixed "today" that the test data and the expected default dates are both counted from, so the
// results do not depend on the day the tests run.
const QDate H = DuniaLaporan::kHariIni;

// Opens the report menu and clicks the label with the given name. A failed QVERIFY in here only
// leaves this helper, not the test that called it, which is why the tests check the window pointer
// after the first click.
void klikMenu(DuniaLaporan& d, const QString& nama)
{
    auto* m = d.buka<EeLaporan>(QStringLiteral("laporan"), QStringLiteral("EeLaporan"));
    QVERIFY(m);
    QLabel* l = m->findChild<QLabel*>(nama);
    QVERIFY2(l, qPrintable(nama));
    QTest::mouseClick(l, Qt::LeftButton);
    // The click's events must be worked off before the caller looks for the new window.
    DuniaLaporan::proses();
}

// Adds one sale to the ranking's source table. Each row counts as one transaction, and the
// quantity is passed as text so that a test can also store something that is no number.
void barisRating(DuniaLaporan& d, const QString& kode, const QDate& t, const QString& qty)
{
    d.sisip(QStringLiteral("RatingBarang"),
            {{"Kode", kode}, {"Nama", kode}, {"Tanggal", t}, {"Rating1", "1"}, {"Rating2", qty}});
}

// Direction and amounts are set apart from each other, so a test can store a direction that is
// neither income nor expense.
void barisKas(DuniaLaporan& d, const QString& faktur, const QDate& t, const QString& arah,
              const QString& masuk, const QString& keluar, const QString& op = QStringLiteral("ani"),
              const QString& ket = QStringLiteral("ket"))
{
    d.sisip(QStringLiteral("Kas"), {{"Faktur", faktur},
                                    {"Tanggal", t},
                                    {"PemasukanPengeluaran", arah},
                                    {"Kategori", "Umum"},
                                    {"Pemasukan", masuk},
                                    {"Pengeluaran", keluar},
                                    {"Keterangan", ket},
                                    {"Operator", op}});
}

// A press of "PROSES LIHAT" and the scratch table's write it started, to its end (the window lists
// before the table is written; a failed write is said when it ends).
void tekanProses(QPushButton* tombol)
{
    QTest::mouseClick(tombol, Qt::LeftButton);
    // Without this wait a test could read the scratch table while the write is still under way, or
    // miss the message of a failed one.
    TungguTulisRating();
}

QStringList kodeTemp(DuniaLaporan& d)
{
    QStringList k;
    // Sorting by the engine's own row id gives the codes in the order they were written, so the
    // ranking's order in the table can be checked as well as its contents.
    for (const db::Baris b : d.baca(QStringLiteral("SELECT Kode FROM RatingBarang_Temp ORDER BY %1")
                                        .arg(d.db.koneksi()->kolomIdBaris())))
        k << b.teks(QStringLiteral("Kode"));
    return k;
}

} // namespace

// Each test builds its own DuniaLaporan for the engine named in its data row, fills the tables,
// and only then opens the window from the menu, because some windows list their rows as they open.
class TstJendelaProfit : public QObject {
    Q_OBJECT

private slots:
    void rating_data() { DatabaseUji::tambahKolomJenis(); }
    void rating()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        for (const char* k : {"A", "B", "C"})
            d.barang({{"Kode", k}, {"Nama", QStringLiteral("Nama ") + k}, {"Kategori", "MAKANAN"}});
        // The period the window is expected to propose, today and the 30 days before it; A has
        // sales on both end days to show that both belong to it.
        const QDate D1 = H.addDays(-30), D2 = H;
        barisRating(d, "A", D1, "0.5");
        barisRating(d, "A", D2, "1");
        barisRating(d, "A", D2, "1");
        // One day past the period, so B must be listed with 0 transactions and 0 pieces, not left
        // out.
        barisRating(d, "B", D2.addDays(1), "5");
        // A quantity that is no number still counts as a transaction but adds 0 pieces, hence "1"
        // and "0" for C.
        barisRating(d, "C", D1, "abc");
        // A row of an earlier build (the quantity report's, with its stock): the export copies it as it is.
        d.sisip(QStringLiteral("RatingBarang_Temp"), {{"Kode", "LAMA"},
                                                      {"Nama", "n"},
                                                      {"Kategori", "k"},
                                                      {"SuplierKode", "s"},
                                                      {"SuplierNama", "sn"},
                                                      {"Tanggal", H},
                                                      {"Rating1", "1"},
                                                      {"Rating2", "9"},
                                                      {"StokAkhir", "4"}});
        klikMenu(d, QStringLiteral("A26"));
        auto* w = ui::jendela<EeLaporanRatingBarang>(QStringLiteral("EeLaporanRatingBarang"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), D1);
        // Opening the window lists nothing; the ranking is built only after the button and a Yes.
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QVERIFY(w->TxtSuplier->isHidden());

        // The export before any press: the table as an earlier build left it, nine columns, no header.
        {
            // Takes the place of the real opening of files, so the exported workbook's path can be
            // read from dibuka.
            PasangProsesUji proses;
            QTest::mouseClick(w->CmdEksport, Qt::LeftButton);
            QCOMPARE(proses->dibuka.size(), 1);
            const workbook::Workbook wb = workbook::bacaWorkbook(proses->dibuka[0]);
            const workbook::Lembar& l = wb.lembar[0];
            QCOMPARE(l.nama, QStringLiteral("Sheet1"));
            QCOMPARE(l.jumlahBaris(), 1);
            QCOMPARE(l.jumlahKolom(), 9);
            QCOMPARE(l.sel(0, 0).teks(), QStringLiteral("LAMA"));
            QCOMPARE(l.sel(0, 4).teks(), QStringLiteral("sn"));
            // The date must arrive as a date cell, not as text, while the other cells checked here
            // are read as text.
            QCOMPARE(l.sel(0, 5), workbook::Sel::dariTanggal(H));
            QCOMPARE(l.sel(0, 8).teks(), QStringLiteral("4"));
            // The export leaves a real file behind, which the test has to clear away.
            QFile::remove(proses->dibuka[0]);
        }

        // No: nothing changes.
        d.pesan.jawab(ui::Jawaban::Tidak);
        tekanProses(w->CmdProses);
        // One box only, the question itself, with No as its default because a Yes replaces the
        // table.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Konfirmasi"));
        QCOMPARE(d.pesan.terakhir().bawaan, ui::Jawaban::Tidak);
        QCOMPARE(kodeTemp(d), QStringList{"LAMA"});
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT"));

        // Yes: this press's build, ranked; while it runs the button and the main window are off.
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        // "LAMA" is gone: a build replaces the old content and does not add to it.
        QCOMPARE(kodeTemp(d), (QStringList{"A", "B", "C"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"A", "B", "C"}));
        // A has three sales in the period, 0.5 + 1 + 1 = 2.5 pieces. B's only sale lies outside
        // it, and C's one sale has an unreadable quantity.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 4), (QStringList{"3", "0", "1"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5), (QStringList{"2.5", "0", "0"}));
        QVERIFY(d.utama()->isEnabled());
        QVERIFY(w->CmdProses->isEnabled());
        const db::Rows r = d.baca(QStringLiteral("SELECT Tanggal, StokAkhir FROM RatingBarang_Temp"));
        // This report leaves date and stock empty, unlike the older row, which carried both.
        for (const db::Baris b : r)
            QVERIFY(b.isNull(QStringLiteral("Tanggal")) && b.isNull(QStringLiteral("StokAkhir")));

        // A date or category change reloads nothing.
        w->TxtTanggal1->setDate(D2.addDays(1));
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("MINUMAN"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);

        // A failing insert: the old rows stay, the failure is said, everything is back.
        if (d.db.sqlite())
            d.db.koneksi()->execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp "
                               "WHEN NEW.Kode = 'B' BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
        else
            d.db.koneksi()->execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp FOR EACH "
                               "ROW BEGIN IF NEW.Kode = 'B' THEN SIGNAL SQLSTATE '45000' "
                               "SET MESSAGE_TEXT = 'ditolak'; END IF; END"));
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Ya);
        // The category goes back to all products, since the trigger fires only if B is among the
        // rows to write.
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("SEMUA"));
        // The failure's message comes after the button, the main window and the cursor are back.
        QString keadaan;
        // The outer handler runs at the question and sets the inner one for the next box, the
        // failure. The state is therefore taken while the failure is on screen, not after the
        // press has ended.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            d.pesan.saatKotak([&](const ui::KotakPesan&) {
                keadaan = QStringLiteral("%1 %2 %3 %4")
                              .arg(w->CmdProses->text())
                              .arg(w->CmdProses->isEnabled())
                              .arg(d.utama()->isEnabled())
                              .arg(QGuiApplication::overrideCursor() != nullptr);
            });
        });
        tekanProses(w->CmdProses);
        QCOMPARE(d.pesan.jumlah(), 2);
        // Button text, button enabled, main window enabled, wait cursor set: the booleans are
        // written as 1 or 0.
        QCOMPARE(keadaan, QStringLiteral("PROSES LIHAT 1 1 0"));
        // Only the fixed beginning is compared; what follows it is left open.
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        // Had the emptying of the table not been undone with the failed insert, codes would be
        // missing here.
        QCOMPARE(kodeTemp(d), (QStringList{"A", "B", "C"}));
        // The start date now lies after both of A's sale days, so a 3 for A can only come from the
        // earlier, successful press.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 4), (QStringList{"3", "0", "1"}));
        QVERIFY(d.utama()->isEnabled());
        QVERIFY(w->CmdProses->isEnabled());
        QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void jualPelanggan_data() { DatabaseUji::tambahKolomJenis(); }
    void jualPelanggan()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        d.sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", "F1"},
                                                    {"Tanggal", H},
                                                    {"TunaiKredit", "TUNAI"},
                                                    {"JatuhTempo", H},
                                                    {"GrandTotal", "1234.5"},
                                                    {"Laba", "100.5"},
                                                    {"PelangganKode", "P1"}});
        d.sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", "F2"},
                                                    {"Tanggal", H},
                                                    {"TunaiKredit", "1 Minggu"},
                                                    {"JatuhTempo", H.addDays(7)},
                                                    {"GrandTotal", "1235.5"},
                                                    {"Laba", "99.5"},
                                                    {"PelangganKode", "P1"}});
        // P2 has no customer record, yet its sale must be listed and counted; the lower-case
        // "tunai" serves the filter check further down.
        d.sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", "F3"},
                                                    {"Tanggal", H},
                                                    {"TunaiKredit", "tunai"},
                                                    {"JatuhTempo", H},
                                                    {"GrandTotal", "1000"},
                                                    {"Laba", "100"},
                                                    {"PelangganKode", "P2"}});
        klikMenu(d, QStringLiteral("A27"));
        auto* w = ui::jendela<EeLaporanJualPelanggan>(QStringLiteral("EeLaporanJualPelanggan"));
        QVERIFY(w);
        QCOMPARE(w->TxtPelangganKode->count(), 2);
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        // 1234.5 + 1235.5 + 1000 = 3470 and 100.5 + 99.5 + 100 = 300. Rounding each amount up at
        // the half before adding would give 3,471 and 301.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("3,470"));
        QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("300"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER PELANGGAN"));
        // The typed filter is trimmed and compared without regard to case, so it finds both F1
        // ("TUNAI") and F3 ("tunai").
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral(" tunai "));
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN TUNAI"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("1 Minggu"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});
        // A credit term typed as the filter has no title of its own, so the heading becomes empty.
        QCOMPARE(w->TxtHeader->text(), QString());
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("SEMUA"));
        DuniaLaporan::ketik(w->TxtPelangganKode, QStringLiteral("XYZ"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        // With no rows the totals are blank, not "0".
        QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
        QCOMPARE(w->TxtTotalLaba->text(), QString());
    }

    void labaRugi_data() { DatabaseUji::tambahKolomJenis(); }
    void labaRugi()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", "TOKO"}, {"Nilai02", "Jl. Pasar"}, {"Nilai03", "Telp"}});
        d.jual("F1", H, "TUNAI", "100");
        // Runs before F2 is added, so only F1 gets the cost of 0.4.
        d.db.koneksi()->execute(QStringLiteral("UPDATE PenjualanGlobal SET HPP = '0.4'"));
        d.jual("F2", H.addDays(-30), "1 Minggu", "1.5");
        d.sisip(QStringLiteral("Biaya"), {{"Tanggal", H}, {"Pengeluaran", "136.1"}});
        barisKas(d, "K1", H, "PEMASUKAN", "50", "0");
        // Must be set before the print button is pressed, so that the pages are recorded in rekam.
        auto rekam = print::aturTujuanUji();
        klikMenu(d, QStringLiteral("A28"));
        auto* w = ui::jendela<EeLaporanLabaRugi>(QStringLiteral("EeLaporanLabaRugi"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), H.addDays(-30));
        // Each line is worked out from the unrounded amounts and rounded only for display: 100 +
        // 1.5 = 101.5 shows as 102, less 0.4 is 101.1 and shows as 101, less 136.1 is -35, plus 50
        // is 15. From the rounded figures the third amount would have been 102.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5),
                 (QStringList{"", "102", "0", "----------- (-)", "101", "", "136", "----------- (-)", "-35",
                              "", "50", "----------- (+)", "15"}));
        // The list keeps its designed width, whatever the window's.
        const int lebar = w->LV1->width();
        w->resize(w->width() + 200, w->height());
        DuniaLaporan::proses();
        QCOMPARE(w->LV1->width(), lebar);
        // The timer's slot is called directly, so the test need not wait for a tick.
        w->Timer1_Timer();
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const QStringList b = rekam->terakhir().baris(0);
        QVERIFY(b.contains(QStringLiteral("5:  Pendapatan dari penjualan|80:Rp|90:102 ")));
        QVERIFY(b.contains(QStringLiteral("5:MULAI TANGGAL|30:") + w->TxtTgl1->text()));
        // A date change reloads; so does a click on the same day.
        w->TxtTanggal1->setDate(H);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5).value(1), QStringLiteral("100"));
        d.jual("F3", H, "TUNAI", "50");
        // The calendar shows H already, so setting the date again would signal no change; the
        // click signal is sent by hand. F3's 50, stored after the last load, then makes 150.
        emit w->TxtTanggal2->calendarWidget()->clicked(H);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5).value(1), QStringLiteral("150"));
    }

    void kas_data() { DatabaseUji::tambahKolomJenis(); }
    void kas()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.operatorDengan(QStringLiteral("ani"), {});
        d.operatorDengan(QStringLiteral("kasir"), {});
        // The directions are stored in mixed case, and "Lain" is neither of the two known ones;
        // the filter checks below depend on both.
        barisKas(d, "M1", H, "Pemasukan", "1250000", "0", "ani");
        barisKas(d, "K1", H.addDays(-30), "PENGELUARAN", "0", "1500000", "ani", QString(41, 'k'));
        barisKas(d, "L1", H, "Lain", "0", "5", "KASIR");
        auto rekam = print::aturTujuanUji();
        klikMenu(d, QStringLiteral("A1"));
        auto* w = ui::jendela<EeLaporanKas>(QStringLiteral("EeLaporanKas"));
        QVERIFY(w);
        QVERIFY(w->TxtPemasukanPengeluaran->isEnabled());
        QCOMPARE(w->Timer1->interval(), 300);
        // The sizes are in twips and the first argument is the height: the list gets 9000 - 2500 =
        // 6500 and the buttons stand at 8000.
        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->height(), ui::twip(9000 - 2500));
        QCOMPARE(w->CmdCetakPemasukan->y(), ui::twip(9000 - 1000));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("CASH FLOW"));
        // isVisibleTo asks whether the button itself is hidden within the window, whatever the
        // state of the window on screen.
        QVERIFY(w->CmdCetak->isVisibleTo(w) && !w->CmdCetakPemasukan->isVisibleTo(w));

        // Spaces and case do not matter for the direction, and whatever is not income counts as
        // expense here, so L1 with "Lain" is listed beside K1.
        DuniaLaporan::ketik(w->TxtPemasukanPengeluaran, QStringLiteral(" pengeluaran "));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS KELUAR"));
        QVERIFY(w->CmdCetakPengeluaran->isVisibleTo(w));
        QVERIFY(!w->CmdCetak->isVisibleTo(w) && !w->CmdCetakPemasukan->isVisibleTo(w));
        QStringList f = DuniaLaporan::kolom(w->LV1, 1);
        // Sorted first, because this check is about which rows are listed and not about their
        // order.
        f.sort();
        QCOMPARE(f, (QStringList{"K1", "L1"}));
        DuniaLaporan::ketik(w->TxtOperator, QStringLiteral("KASIR"));
        // With this operator chosen the list is expected to be empty, L1 included, and the totals
        // go blank.
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtPemasukan->text(), QString());
        QCOMPARE(w->TxtSaldo->text(), QString());

        // Back from another window: the operator is "SEMUA" again, the direction stays.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        ui::beriFokus(QStringLiteral("EeLaporanKas"));
        DuniaLaporan::proses();
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtPemasukanPengeluaran->currentText(), QStringLiteral(" pengeluaran "));
        QCOMPARE(w->LV1->topLevelItemCount(), 2);

        // The expense print prints the whole description.
        QTest::mouseClick(w->CmdCetakPengeluaran, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        bool utuh = false;
        // The closing bar in the searched text makes sure that the run ends after exactly 41
        // letters.
        for (const QString& b : rekam->terakhir().baris(0))
            utuh = utuh || b.contains(QStringLiteral("|85:") + QString(41, 'k') + QLatin1Char('|'));
        QVERIFY(utuh);

        // The report menu's expense entry: a fresh window, the direction locked.
        klikMenu(d, QStringLiteral("A2"));
        w = ui::jendela<EeLaporanKas>(QStringLiteral("EeLaporanKas"));
        QCOMPARE(w->TxtPemasukanPengeluaran->currentText(), QStringLiteral("PEMASUKAN"));
        QVERIFY(!w->TxtPemasukanPengeluaran->isEnabled());
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"M1"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS MASUK"));
        QCOMPARE(w->TxtPemasukan->text(), QStringLiteral("1,250,000"));

        klikMenu(d, QStringLiteral("A1"));
        w = ui::jendela<EeLaporanKas>(QStringLiteral("EeLaporanKas"));
        // All three rows count: 1,250,000 less 1,500,000 and less 5 gives -250,005.
        QCOMPARE(w->TxtSaldo->text(), QStringLiteral("-250,005"));
        // "Cetak" asks first, Yes the default; No prints nothing.
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Tidak);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Cetak Laporan ke printer ?         "));
        QCOMPARE(d.pesan.terakhir().bawaan, ui::Jawaban::Ya);
        // Still the one document of the expense print above; the Yes below makes it two.
        QCOMPARE(rekam->dokumen.size(), 1);
        d.pesan.jawab(ui::Jawaban::Ya);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 2);

        // A failing read: said once, an empty list and blank totals.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE Kas RENAME TO KasX"));
        d.pesan.bersihkan();
        // Loaded twice in a row, since a second failure must not bring a second message.
        w->IsiLV1();
        w->IsiLV1();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtPemasukan->text(), QString());
        // The heading follows the chosen direction and not the rows, so it stands even when the
        // read fails.
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("CASH FLOW"));
        // The table gets its name back before the test's objects are torn down.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE KasX RENAME TO Kas"));
    }
};

// The tests open real widgets, which need the application object that this macro creates before it
// runs them.
QTEST_MAIN(TstJendelaProfit)
#include "tst_JendelaProfit.moc"
