// The sale and purchase lines per item on both engines: the load lists the lines saved with an empty
// code, a code in small letters finds its item and lines, the totals (the per-unit discounts summed
// as stored) with the columns the tables lack left empty, not "0"; the print with its page numbers
// in italics, the cut cells and 60 / 61 / 120 lines; the export of the table's own columns.
#include "reports/analysis/EeLaporanJualPerBarang.h"

#include "../DuniaLaporan.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Twips.h"
#include "platform/workbook/Workbook.h"
#include "support/ProsesUji.h"

#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Today for this whole file is 10 March 2024, as the printed period in cetak shows. The windows
// open on a period that starts 30 days earlier, on 9 February, so a line at addDays(-30) is on the
// first day still listed, and one at addDays(1) falls just outside.
const QDate kHari = DuniaLaporan::kHariIni;

// Saves one sale line; the prices, level and operator are the same for all of them, so the tests
// differ only in what they pass. Laba holds 400 on each line, and daftarDanTotal still expects an
// empty TxtTotalLABA, so that total must not be filled from this column.
void jualBaris(DuniaLaporan& d, const QString& faktur, const QDate& tanggal, const QString& kode,
               const QString& jumlah, const QString& diskon, const QString& total,
               const QString& nama = QStringLiteral("Paracetamol"),
               const QString& satuan = QStringLiteral("STRIP"))
{
    d.sisip(QStringLiteral("PenjualanDetail"), {{"Faktur", faktur},
                                                {"Tanggal", tanggal},
                                                {"Kode", kode},
                                                {"Nama", nama},
                                                {"Jumlah", jumlah},
                                                {"Satuan", satuan},
                                                {"HargaBeli", "1000"},
                                                {"HargaJual", "5500"},
                                                {"Diskon", diskon},
                                                {"HargaBersih", "5000"},
                                                {"Total", total},
                                                {"Laba", "400"},
                                                {"Level", "ECER"},
                                                {"Operator", "ani"}});
}

// Saves one purchase line with neither a discount nor a total, because the purchase tests look at
// the quantity, the date and the code.
void beliBaris(DuniaLaporan& d, const QString& faktur, const QDate& tanggal, const QString& kode,
               const QString& jumlah)
{
    d.sisip(QStringLiteral("PembelianDetail"), {{"Faktur", faktur},
                                                {"Tanggal", tanggal},
                                                {"Kode", kode},
                                                {"Nama", "Paracetamol"},
                                                {"Jumlah", jumlah},
                                                {"Satuan", "BOX"},
                                                {"HargaBeli", "900"},
                                                {"Operator", "ani"}});
}

} // namespace

// The tests share dibuat_, the paths of the workbooks that eksport has made. They are kept in the
// object rather than in the test function so that cleanup can still delete them when a check has
// ended the test early.
class TstEeLaporanJualPerBarang : public QObject {
    Q_OBJECT

    QStringList dibuat_;

private slots:
    // QtTest runs this after each test function and each of its data rows, also after a failed
    // one, so neither files nor the print target reach the next run.
    void cleanup()
    {
        // as_const keeps the range loop from detaching, and so copying, the shared list.
        for (const QString& p : std::as_const(dibuat_))
            QFile::remove(p);
        dibuat_.clear();
        // Drops the recording target that cetak installs; without this a later test would still
        // print into a recording that belongs to a finished one.
        print::aturTujuan(nullptr);
    }

    // Gives one data row per database engine, fetched below as jenis.
    void daftarDanTotal_data() { DatabaseUji::tambahKolomJenis(); }
    void daftarDanTotal()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.barang({{"Kode", "BRG0001"}, {"Nama", " Paracetamol "}, {"Kategori", "OBAT"}});
        // J0 has an empty code and is the one line that the empty text of a freshly opened window
        // matches.
        jualBaris(d, "J0", kHari, "", "1", "0", "100");
        jualBaris(d, "J1", kHari.addDays(-30), "BRG0001", "3", "500", "15000");
        // The code is saved in small letters here, so the item's lines are found only if the
        // comparison ignores case on the stored side as well as on the typed side.
        jualBaris(d, "J2", kHari, "brg0001", "2", "250", "10000");
        // J3 is dated tomorrow; its nines would show at once in the totals if the end of the
        // period were not kept.
        jualBaris(d, "J3", kHari.addDays(1), "BRG0001", "9", "9", "9");
        // BRG0002 has no item record in this test, so J4 shows that a sale line is listed without
        // one.
        jualBaris(d, "J4", kHari, "BRG0002", "4", "0", "4000");
        auto* w = d.bukaLaporan<EeLaporanJualPerBarang>(QStringLiteral("EeLaporanJualPerBarang"));
        QVERIFY(w);
        QCOMPARE(w->LV1->columnCount(), 13);
        QCOMPARE(w->TxtBarangKode->currentText(), QString());
        QCOMPARE(w->TxtBarangKode->count(), 2);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"J0"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN PER-OBAT"));
        QCOMPARE(w->TxtBarangKode2->text(), QString());

        // Typing the code is enough to reload the list, the item block and the totals; no button
        // is pressed.
        DuniaLaporan::ketik(w->TxtBarangKode, QStringLiteral("brg0001"));
        QStringList f = DuniaLaporan::kolom(w->LV1, 1);
        // The order of the rows is not part of this check, so the invoices are sorted before they
        // are compared.
        f.sort();
        QCOMPARE(f, (QStringList{"J1", "J2"}));
        // The block shows the code as stored with the item, not as typed, and the name without the
        // blanks it was saved with.
        QCOMPARE(w->TxtBarangKode2->text(), QStringLiteral("BRG0001"));
        QCOMPARE(w->TxtBarangNama->text(), QStringLiteral("Paracetamol"));
        QCOMPARE(w->TxtBarangKategori->text(), QStringLiteral("OBAT"));
        // Quantities are 3 + 2 = 5. The discounts are 500 + 250 = 750; multiplied by the
        // quantities they would give 2,000. The totals are 15000 + 10000, shown grouped as 25,000.
        QCOMPARE(w->TxtTotalJumlah->text(), QStringLiteral("5"));
        QCOMPARE(w->TxtTotalDiskonITEM->text(), QStringLiteral("750"));
        QCOMPARE(w->TxtTotalTotal->text(), QStringLiteral("25,000"));
        // Columns the table lacks: no cell and no total, rather than a zero nobody computed.
        QCOMPARE(w->TxtTotalHPP->text(), QString());
        QCOMPARE(w->TxtTotalPPN->text(), QString());
        QCOMPARE(w->TxtTotalLABA->text(), QString());
        for (int k : {7, 8, 9, 11})
            QCOMPARE(DuniaLaporan::kolom(w->LV1, k), (QStringList{QString(), QString()}));
        // The cell puts the month first and has no leading zeros, so 10 March is 3/10/2024. The
        // search goes through both rows because their order is left open.
        QVERIFY(DuniaLaporan::kolom(w->LV1, 2).contains(QStringLiteral("3/10/2024")));

        // The word for all items counts with blanks around it and in any case. The four rows are
        // J0, J1, J2 and J4; J3 stays outside the period. No single item is chosen, so the item
        // block is emptied.
        DuniaLaporan::ketik(w->TxtBarangKode, QStringLiteral(" Semua "));
        QCOMPARE(w->LV1->topLevelItemCount(), 4);
        QCOMPARE(w->TxtBarangNama->text(), QString());
        // Moving the start to tomorrow puts it after the end, which stays on today, so even J3 on
        // that very day is not listed. The date change reloads the list by itself.
        w->TxtTanggal1->setDate(kHari.addDays(1));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        // A list with no rows leaves its totals empty rather than at 0.
        QCOMPARE(w->TxtTotalJumlah->text(), QString());
        QCOMPARE(w->TxtTotalHPP->text(), QString());
        // None of the steps above, the empty period included, may raise a message.
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    void pembelian_data() { DatabaseUji::tambahKolomJenis(); }
    void pembelian()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        // The two quantities add up to 5.5, which is shown below as 6. The sum is rounded, not its
        // parts: 2.5 rounded to the even neighbour first would give 3 + 2 = 5.
        beliBaris(d, "B1", kHari, "BRG0001", "3");
        beliBaris(d, "B2", kHari, "BRG0001", "2.5");
        auto* w = d.bukaLaporan<EeLaporanBeliPerBarang>(QStringLiteral("EeLaporanBeliPerBarang"));
        QVERIFY(w);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PEMBELIAN PER-OBAT"));
        QCOMPARE(w->LV1->columnCount(), 7);
        DuniaLaporan::ketik(w->TxtBarangKode, QStringLiteral("BRG0001"));
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QCOMPARE(w->TxtTotalJumlah->text(), QStringLiteral("6"));
        QCOMPARE(w->TxtTotalIsi->text(), QString());
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 6), (QStringList{QString(), QString()}));
        // The purchase window has no such field and leaves the pointer null, so code shared with
        // the sales window has to test it before use.
        QVERIFY(!w->TxtTotalHPP);
    }

    // A printed page takes 60 rows: 61 rows put a single one on a second page, and 120 fill two
    // pages exactly without starting a third.
    void cetak_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::newRow("60") << 60 << 1;
        QTest::newRow("61") << 61 << 2;
        QTest::newRow("120") << 120 << 2;
    }
    void cetak()
    {
        QFETCH(int, baris);
        QFETCH(int, halaman);
        DuniaLaporan d;
        d.masuk(QStringLiteral("Budi"));
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", "TOKO"}, {"Nilai02", "A"}, {"Nilai03", "B"}});
        // The first 15 characters, 899312345678901, are what the row prints, while the head of the
        // page prints the code in full.
        const QString kode = QStringLiteral("89931234567890123"); // 17 characters
        d.barang({{"Kode", kode}, {"Nama", "Obat"}, {"Kategori", "OBAT"}});
        // The empty discount counts as 0 in the rows and in the total, unlike the columns the
        // table lacks, which stay blank. Invoices are padded to three digits, J001 to J120.
        for (int i = 1; i <= baris; ++i)
            jualBaris(d, QStringLiteral("J%1").arg(i, 3, 10, QLatin1Char('0')), kHari, kode, "1500.4", "",
                      "2000", QStringLiteral("Nama yang sangat panjang"), QStringLiteral("KAPSUL10"));
        // The recording target has to be in place before the print button is clicked, or there
        // would be no document to look at.
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanJualPerBarang>(QStringLiteral("EeLaporanJualPerBarang"));
        QVERIFY(w);
        DuniaLaporan::ketik(w->TxtBarangKode, kode.toLower());
        w->Timer1_Timer();
        QCOMPARE(w->LV1->topLevelItemCount(), baris);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        // A page of 60 lines is longer than an A4 sheet at 7 points: the text flows on to the next
        // sheet, so the pages are counted by their heads.
        QStringList semuaBaris;
        for (int h = 0; h < dok.halaman.size(); ++h)
            semuaBaris << dok.baris(h);
        QList<QStringList> halamanCetak;
        // The shop name is the first line of a head, so each "5:TOKO" opens a new page and the
        // lines after it are added to that page, whatever sheet they were drawn on.
        for (const QString& l : std::as_const(semuaBaris)) {
            if (l == QStringLiteral("5:TOKO"))
                halamanCetak << QStringList();
            if (!halamanCetak.isEmpty())
                halamanCetak.last() << l;
        }
        QCOMPARE(halamanCetak.size(), halaman);
        // A recorded line is made of pieces joined by "|", each being a column, a colon and the
        // text. "5:Kode|24::|26:x" is Kode at column 5, a colon at 24 and x at 26.
        const QString garis = QStringLiteral("5:") + QString(125, QLatin1Char('_'));
        int semua = 0;
        for (int h = 0; h < halaman; ++h) {
            const QStringList b = halamanCetak[h];
            // The head is 11 lines long, so the first row of a page is at index 11. The code is
            // printed as typed, but the name and the category come from the item found.
            QCOMPARE(b.mid(0, 11),
                     (QStringList{"5:TOKO", "5:A", "5:B", "5:LAPORAN PENJUALAN PER-OBAT",
                                  "5:Periode|24::|26:09 February 2024 - 10 March 2024",
                                  "5:Kode|24::|26:" + kode.toLower(), "5:Nama|24::|26:Obat",
                                  "5:Kategori|24::|26:OBAT", garis,
                                  "5:No.|13:Faktur|37:Tanggal|53:Kode|70:Nama|90:Jumlah|100:Satuan|110:T.HPP|"
                                  "120:T.PPN|130:T.LABA|140:T.DISK|150:TOTAL",
                                  garis}));
            const QString n = QString::number(baris);
            // Each page closes with the totals and the record count of the whole list, not of its
            // own rows: with 61 rows both pages say 61 records. The lines for HPP, PPN and Laba
            // end without a figure, as their totals are empty.
            QCOMPARE(b.mid(b.size() - 9),
                     (QStringList{garis,
                                  "5:Total Unit Jumlah Barang Terjual" + QString(51, '-') +
                                      "|90:" + w->TxtTotalJumlah->text(),
                                  "5:Total HPP" + QString(34, '-') + n + " record" + QString(32, '-'),
                                  "5:Total PPN" + QString(77, '-'), "5:Total Laba" + QString(76, '-'),
                                  "5:Total Disk Item" + QString(71, '-') + "|90:0",
                                  "5:Total total" + QString(76, '-') + "|90:" + w->TxtTotalTotal->text(),
                                  garis, QStringLiteral("5:Halaman--%1 ").arg(h + 1)}));
            // A row starts with its number after a blank, as in "5: 1 ", whereas heads, rules and
            // totals have no blank there. The second half of a wrapped row starts at column 70 and
            // is not counted twice.
            for (const QString& l : b)
                if (l.startsWith(QStringLiteral("5: ")))
                    ++semua;
        }
        QCOMPARE(semua, baris);
        for (int h = 0; h < dok.halaman.size(); ++h)
            for (const print::Item& it : dok.teks(h))
                QCOMPARE(it.huruf.miring, it.teks.startsWith(QStringLiteral("Halaman--")));
        // Code and name cut to 15, the unit to 6, the numbers grouped, the missing columns blank; a
        // code of 15 wide digits reaches past column 70, so the row goes on at 70 on the next line.
        QCOMPARE(halamanCetak[0].value(11) + QLatin1Char('|') + halamanCetak[0].value(12),
                 QStringLiteral("5: 1 |13:J001|37:3/10/2024|53:899312345678901|70:Nama yang sanga|"
                                "90:1,500|100:KAPSUL|140:0|150:2,000 "));
        // The numbering goes on over the pages, so the first row under the second head is 61, not
        // 1.
        if (halaman == 2)
            QVERIFY(halamanCetak[1].value(11).startsWith(QStringLiteral("5: 61 |13:J061|")));
    }

    void eksport_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("beli");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " jual")) << j << false;
            QTest::newRow(qPrintable(j + " beli")) << j << true;
        }
    }
    void eksport()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, beli);
        DuniaLaporan d(jenis);
        if (beli) {
            beliBaris(d, "B1", kHari, "BRG0001", "3");
            beliBaris(d, "B2", kHari.addDays(-30), "BRG0002", "2");
            beliBaris(d, "B3", kHari.addDays(1), "BRG0001", "2");
        } else {
            jualBaris(d, "J1", kHari, "BRG0001", "3", "500", "15000");
            jualBaris(d, "J2", kHari.addDays(-30), "BRG0002", "2", "0", "10000");
            jualBaris(d, "J3", kHari.addDays(1), "BRG0001", "2", "0", "10000");
        }
        const QString nama =
            beli ? QStringLiteral("EeLaporanBeliPerBarang") : QStringLiteral("EeLaporanJualPerBarang");
        // Both windows are used through the sales type here, so the test keeps to the code box and
        // the export button.
        auto* w = d.bukaLaporan<EeLaporanJualPerBarang>(nama);
        QVERIFY(w);
        // Must stand before the first click: it records the files the export opens, which is how
        // the test learns their paths.
        PasangProsesUji proses;
        // Exports for one code and reads back the first sheet. If no file has been opened yet it
        // returns an empty sheet, so the checks fail instead of reading a path that does not
        // exist.
        auto eksport = [&](const QString& kode) {
            if (kode.isEmpty())
                w->TxtBarangKode->setEditText(kode);
            else
                DuniaLaporan::ketik(w->TxtBarangKode, kode);
            QTest::mouseClick(w->CmdEksport, Qt::LeftButton);
            if (proses->dibuka.isEmpty())
                return workbook::Lembar();
            dibuat_ << proses->dibuka.last();
            const workbook::Workbook wb = workbook::bacaWorkbook(proses->dibuka.last());
            return wb.lembar.value(0);
        };
        const workbook::Lembar semua = eksport(QStringLiteral(" Semua "));
        QCOMPARE(semua.nama, QStringLiteral("Sheet1"));
        QCOMPARE(semua.jumlahBaris(), 2);
        // The export has the columns of the table itself, 13 or 14, not those of the list, which
        // are 7 and 13.
        QCOMPARE(semua.jumlahKolom(), beli ? 13 : 14);
        const QStringList kolom = d.db.koneksi()->daftarKolom(beli ? QStringLiteral("PembelianDetail")
                                                                   : QStringLiteral("PenjualanDetail"));
        QCOMPARE(kolom.mid(0, 6), (QStringList{"Faktur", "Tanggal", "Kode", "Nama", "Jumlah", "Satuan"}));
        QCOMPARE(kolom.last(), QStringLiteral("Operator"));
        // Row 0 already holds an invoice: two lines in the period give two rows, and no row of
        // column names is counted.
        QStringList f{semua.sel(0, 0).teks(), semua.sel(1, 0).teks()};
        f.sort();
        QCOMPARE(f, beli ? (QStringList{"B1", "B2"}) : (QStringList{"J1", "J2"}));
        QCOMPARE(semua.sel(0, int(kolom.size()) - 1), workbook::Sel::dariTeks(QStringLiteral("ani")));
        const workbook::Lembar satu = eksport(QStringLiteral("brg0001"));
        // The other line with this code is dated tomorrow, which leaves one row.
        QCOMPARE(satu.jumlahBaris(), 1);
        QCOMPARE(satu.sel(0, 2).teks(), QStringLiteral("BRG0001"));
        // No line here has an empty code, so the sheet is empty, but a file is written all the
        // same.
        const workbook::Lembar kosong = eksport(QString());
        QCOMPARE(kosong.jumlahBaris(), 0);
        // One file per click. Without this count a click that wrote nothing would go unnoticed,
        // because last() would give the former file again.
        QCOMPARE(proses->dibuka.size(), 3);
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    void tata()
    {
        DuniaLaporan d;
        auto* w = d.bukaLaporan<EeLaporanJualPerBarang>(QStringLiteral("EeLaporanJualPerBarang"));
        QVERIFY(w);
        w->resize(ui::twip(15000), ui::twip(9000));
        // Lets the pending resize be handled; the positions below are set in answer to it.
        DuniaLaporan::proses();
        // The frame sits 1000 twips above the bottom edge, at 8000 for a height of 9000. The
        // buttons are its children, so their positions are relative to it and do not change with
        // the window's height.
        QCOMPARE(w->FrameCetak->pos(), QPoint(0, ui::twip(9000 - 1000)));
        QCOMPARE(w->CmdCetak->parentWidget(), w->FrameCetak);
        QCOMPARE(w->CmdCetak->pos(), QPoint(ui::twip(480), ui::twip(120)));
        QCOMPARE(w->CmdEksport->pos(), QPoint(ui::twip(2520), ui::twip(120)));
    }
};

QTEST_MAIN(TstEeLaporanJualPerBarang)
#include "tst_EeLaporanJualPerBarang.moc"
