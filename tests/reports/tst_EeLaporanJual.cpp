// The report frame on the sales and purchase reports: the default day, the operator list, a reload at
// every typed letter and at activation (not behind a message box), the totals and titles, the print
// of what the list shows with the mirrored dates, a failing read said once with list and totals
// empty, and "Keluar".
#include "reports/EeLaporanJual.h"

#include "DuniaLaporan.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// The sales report carries the checks of the shared report frame; the purchase report is tested
// only where its columns and totals are its own.
class TstEeLaporanJual : public QObject {
    Q_OBJECT

private slots:
    // The rows come from the shared database helper and fill the "jenis" column, so the test runs
    // once for each kind of database it lists.
    void hariIniDanFilter_data() { DatabaseUji::tambahKolomJenis(); }
    void hariIniDanFilter()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        // Two operators and SEMUA make the three entries expected in the combo further down.
        d.operatorDengan(QStringLiteral("ani"), {});
        d.operatorDengan(QStringLiteral("budi"), {});
        d.jual("F0", DuniaLaporan::kHariIni.addDays(-1), "TUNAI", "999");
        // The halves are chosen for the total: 10000.5 and 10001.5 give exactly 20,002, while
        // rounding each up first would give 20,003. The profit of 2000 and the loss of 500 leave
        // 1,500, so negative values must count.
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "10000.5", "2000", "ani");
        d.jual("F2", DuniaLaporan::kHariIni, "1 Minggu", "10001.5", "-500", "budi");
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtTanggal2->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtOperator->count(), 3);
        QStringList f = DuniaLaporan::kolom(w->LV1, 1);
        f.sort();
        QCOMPARE(f, (QStringList{"F1", "F2"}));
        // The number column runs 1, 2 down the list as shown, whichever sale comes first, so it is
        // compared without sorting.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2"}));
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("20,002"));
        QCOMPARE(w->TxtTotalLaba->text(), QStringLiteral("1,500"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));

        // Every letter reloads: "1 M" already finds nothing typed so far but the exact text.
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("1 Minggu"));
        // The stored term itself finds its sale, but it is none of the words the title knows, so
        // the title goes empty while the list doesn't.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});
        QCOMPARE(w->TxtHeader->text(), QString());
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("KREDIT"));
        DuniaLaporan::ketik(w->TxtOperator, QStringLiteral(" ani "));
        // The filters work together: ani has only the cash sale F1, so nothing is left under
        // KREDIT. An empty list gives an empty total, not "0". The title depends on the payment
        // word alone and stays.
        QVERIFY(DuniaLaporan::kolom(w->LV1, 1).isEmpty());
        QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT"));
        DuniaLaporan::ketik(w->TxtOperator, QStringLiteral("BUDI"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});

        // A pick from the list reloads and sends the focus to "Keluar".
        w->TxtTunaiKredit->setCurrentIndex(0);
        // setCurrentIndex doesn't emit activated, which Qt sends only when the user picks an
        // entry. The test emits it by hand to stand for the pick.
        emit w->TxtTunaiKredit->activated(0);
        DuniaLaporan::proses();
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN"));
        QCOMPARE(QApplication::focusWidget(), w->CmdKeluar);

        // A date change reloads.
        w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"}); // operator BUDI still chosen
        // With the operator filter lifted, yesterday's F0 joins F1 and F2, which makes three.
        DuniaLaporan::ketik(w->TxtOperator, QStringLiteral("SEMUA"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
    }

    // The sale is added behind the report's back, after its first load. The old, empty list
    // therefore serves as the sign that no reload took place, and a count of 1 as the sign that
    // one did.
    void aktifDanKotakPesan()
    {
        DuniaLaporan d;
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "500");
        // A message box over the report and back: no reload.
        auto* kotak = new QMessageBox(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"),
                                      QMessageBox::Ok, d.utama());
        // Shown with show() and not exec(), which would hold the test until somebody answered the
        // box.
        kotak->show();
        kotak->activateWindow();
        DuniaLaporan::proses(10);
        kotak->close();
        delete kotak;
        // The main window becomes active again here, just as it does after a real message box. A
        // report that reloaded on this would list F1 and fail the next check.
        d.utama()->activateWindow();
        DuniaLaporan::proses(10);
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        // Another window in front and the report again: the activation reloads.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        ui::beriFokus(QStringLiteral("EeLaporanJual"));
        DuniaLaporan::proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("500"));
    }

    void gagalSekali_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalSekali()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "500");
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        // Renaming the table makes the report's query fail while the connection stays usable, and
        // renaming it back heals it. That lets the test switch the failure on and off.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        d.pesan.bersihkan();
        // Typing five letters sets off a reload for each, and each one fails. Still just one
        // message may appear.
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("TUNAI"));
        QCOMPARE(d.pesan.jumlah(), 1);
        // Only the beginning is compared, because what follows the colon is the cause of the
        // failure and can differ between the kinds of database.
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
        QCOMPARE(w->TxtTotalLaba->text(), QString());
        // The title comes from the typed word and not from the rows read, so it is right even
        // after a failed read.
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN TUNAI"));
        w->IsiLV1();
        QCOMPARE(d.pesan.jumlah(), 1); // the same failure again: said once
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobalX RENAME TO PenjualanGlobal"));
        // This good read ends the silence: the next failure counts as a new one and brings the
        // second message.
        w->IsiLV1();
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        w->IsiLV1();
        QCOMPARE(d.pesan.jumlah(), 2); // a new failure after a good read is said again
    }

    void cetakDanKeluar()
    {
        DuniaLaporan d;
        // The name logged in here is the one expected after "Oleh:" on the last line of both
        // pages.
        d.masuk(QStringLiteral("Budi"));
        // The shop's name is stored with spaces around it, and the print must show it without
        // them.
        d.sisip(QStringLiteral("Pengaturan"), {{"Jenis", "Header"}, {"Nilai01", " TOKO "}, {"Nilai02", ""}});
        // Numbers are padded to two digits, F01 to F61. At 1000 each the total is 61,000, and the
        // list is long enough for a second page.
        for (int i = 1; i <= 61; ++i)
            d.jual(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), DuniaLaporan::kHariIni, "TUNAI",
                   "1000");
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        // Called directly so that the date texts are filled without waiting for the timer. The
        // print shows the dates in this long form.
        w->Timer1_Timer();
        QCOMPARE(w->TxtTgl1->text(), QStringLiteral("10 March 2024"));
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 2);
        // The heading is repeated on both pages, and its totals are those of the whole report:
        // page one also says 61,000, not a sum of its own rows. A profit of nothing over existing
        // rows prints as 0, unlike the empty total of an empty list.
        for (int h = 0; h < 2; ++h) {
            const QStringList b = dok.baris(h);
            QCOMPARE(b.value(0), QStringLiteral("5:TOKO"));
            QVERIFY(
                b.contains(QStringLiteral("5:S/D TANGGAL|30:10 March 2024|100:Total GrandTotal|120:61,000")));
            QVERIFY(b.contains(QStringLiteral("5:Operator|30:SEMUA|100:Total Laba|120:0")));
            QVERIFY(b.last().endsWith(QStringLiteral("Oleh: Budi")));
        }
        // A failed print says so, and why; a report has no saved document to speak of.
        rekam->gagal = QStringLiteral("printer mati");
        // Cleared so that the count of 1 below belongs to the failed print alone.
        d.pesan.bersihkan();
        w->CetakLAPORAN();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Cetak Gagal"));
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Dokumen tidak bisa dicetak: printer mati"));
        // The target is global and must be reset before the next test. It stays until here because
        // the failed print needs it as well.
        print::aturTujuan(nullptr);

        QTest::mouseClick(w->CmdKeluar, Qt::LeftButton);
        DuniaLaporan::proses();
        QVERIFY(!ui::termuat(QStringLiteral("EeLaporanJual")));
    }

    void tataUlang()
    {
        DuniaLaporan d;
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        // For 9000 by 15000 the list gets 14500 by 5900, that is 500 less in width and 3100 less
        // in height, and both buttons stand at y 8000 beneath it.
        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->size(), QSize(ui::twip(14500), ui::twip(5900)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        QCOMPARE(w->CmdCetak->pos(), QPoint(ui::twip(4800), ui::twip(8000)));
    }

    void pembelian()
    {
        DuniaLaporan d;
        d.sisip(QStringLiteral("PembelianGlobal"), {{"Faktur", "B1"},
                                                    {"Tanggal", DuniaLaporan::kHariIni},
                                                    {"TunaiKredit", "TUNAI"},
                                                    {"GrandTotal", "1500000"},
                                                    {"SuplierKode", "S01"},
                                                    {"SuplierNama", "Sinar Jaya"}});
        // A sale term such as Custom counts as credit here too, since everything but TUNAI does in
        // these rows. The quarter in the amount shows in the cell, while the total of 1750000.25
        // is displayed as 1,750,000.
        d.sisip(QStringLiteral("PembelianGlobal"), {{"Faktur", "B2"},
                                                    {"Tanggal", DuniaLaporan::kHariIni},
                                                    {"TunaiKredit", "Custom"},
                                                    {"GrandTotal", "250000.25"}});
        auto* w = d.bukaLaporan<EeLaporanBeli>(QStringLiteral("EeLaporanBeli"));
        QVERIFY(w);
        QCOMPARE(w->LV1->columnCount(), 9);
        QStringList t = DuniaLaporan::kolom(w->LV1, 7);
        t.sort();
        QCOMPARE(t, (QStringList{"1500000", "250000.25"}));
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("1,750,000"));
        DuniaLaporan::ketik(w->TxtTunaiKredit, QStringLiteral("kredit"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"B2"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN KREDIT"));
    }

    // A reload after the shop's file was replaced (a restore, a new password) lists the file now under
    // the name, though the reload before kept its reading connection open.
    void sesudahFileDigantiMembacaFileBaru_data()
    {
        // Two ways to replace the file, with different expected totals: the restore brings back F2
        // for 1000 + 2000 = 3,000, and the new password is followed by F3 for 1000 + 4000 = 5,000.
        QTest::addColumn<bool>("pulih");
        QTest::newRow("restore") << true;
        QTest::newRow("password baru") << false;
    }
    void sesudahFileDigantiMembacaFileBaru()
    {
        QFETCH(bool, pulih);
        DuniaLaporan d;
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "1000");
        const QString cadangan = QFileInfo(d.db.path()).absoluteDir().filePath(QStringLiteral("cadangan.db"));
        if (pulih) {
            d.jual("F2", DuniaLaporan::kHariIni, "TUNAI", "2000");
            // The copy is made between adding F2 and deleting it, so only the copy holds both
            // sales. Seeing F2 after the restore proves that the restored file was read.
            db::cadangkanSqlite(*d.db.koneksi(), cadangan);
            d.db.koneksi()->execute(QStringLiteral("DELETE FROM PenjualanGlobal WHERE Faktur = ?"),
                                    {QStringLiteral("F2")});
        }
        auto* w = d.bukaLaporan<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        w->IsiLV1();
        // The list must be waited for before the total is read; IsiLV1 alone doesn't promise that
        // it is filled.
        w->tungguDaftar();
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("1,000"));
        // The condition that gives the test its meaning: without a kept reading connection the
        // later reload would open the file anew in any case.
        QVERIFY(db::jumlahBacaanTersimpan() > 0);

        // The program's steps: every connection on the file closed, the file replaced, the program's
        // connection opened again.
        const QString path = d.db.path();
        QString kunci;
        // The restore is prepared while the program's connection is still open, as it is handed in
        // here; the files are swapped only after the closing below.
        if (pulih)
            db::siapkanPulihSqlite(*KoneksiDatabase, cadangan, {}, {});
        KoneksiDatabase->close();
        d.db.koneksi()->close();
        if (pulih) {
            db::tukarPulihSqlite(path);
            db::selesaiPulihSqlite(path);
        } else {
            kunci = QStringLiteral("sandi baru");
            db::gantiKunciSqlite(path, QString(), kunci);
        }
        // The global connection must point to the replaced file before the next reload, opened
        // with the key that now belongs to it.
        KoneksiDatabase = db::bukaSqlite(path, kunci);
        if (!pulih)
            sisipBaris(*KoneksiDatabase, QStringLiteral("PenjualanGlobal"),
                       {{"Faktur", "F3"}, {"Tanggal", DuniaLaporan::kHariIni}, {"TunaiKredit", "TUNAI"},
                        {"GrandTotal", "4000"}, {"Laba", "0"}, {"Operator", "ani"}});
        w->IsiLV1();
        w->tungguDaftar();
        // Both cases list two sales, so the total is what tells the right file and rows from the
        // wrong ones.
        QCOMPARE(w->TxtTotalGrandTotal->text(), pulih ? QStringLiteral("3,000") : QStringLiteral("5,000"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1).size(), 2);
    }
};

QTEST_MAIN(TstEeLaporanJual)
#include "tst_EeLaporanJual.moc"
