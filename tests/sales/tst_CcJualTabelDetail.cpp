// The sale detail window: it lists the stored lines of the register's selected sale and follows the
// register's clicks and keys, prints its own image, exports the sale selected at the click, and leaves
// the main window's enabled state alone.
#include "sales/CcJualTabelDetail.h"

#include "support/DuniaJual.h"

#include "platform/print/Tujuan.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "platform/workbook/Workbook.h"
#include "sales/CcJualTabel.h"
#include "support/ProsesUji.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// Both stored sales carry this date and the program's clock is set to it, so the expected rows do
// not depend on the day the test runs.
const QDate kHariIni(2024, 3, 10);

// Fixture built afresh by each test: it sets the clock, stores two sales and offers the steps that
// open the register and find the detail window.
struct Dunia : DuniaJual {
    Dunia()
    {
        sys::aturJam(QDateTime(kHariIni, QTime(12, 0)));
        // Two sales of the day: the first of three lines (one item twice, texts stored oddly).
        header("PJL20240310-0001", "PLG1", "Toko Maju");
        // This sale has neither customer code nor name, so the tests can see the customer boxes go
        // empty when it is shown.
        header("PJL20240310-0002", "", "");
        // The odd texts are deliberate: " 2" keeps a leading space and "15000.50" a trailing zero.
        // The discount counts per unit: 2 x (15000.50 - 500) = 29001.
        baris("PJL20240310-0001", "B1", "Beras", " 2", "15000.50", "500", "29001");
        baris("PJL20240310-0001", "B2", "Gula ", "1", "12000", "0", "12000");
        baris("PJL20240310-0001", "B1", "Beras", "3", "15000.50", "0", "45001.5");
        baris("PJL20240310-0002", "B9", "Kopi", "4", "2500", "0", "10000");
    }
    // Takes back the clock set in the constructor, so the fixed noon does not outlive this
    // fixture.
    ~Dunia() { sys::aturJam(std::nullopt); }

    // Stores a cash sale's header. GrandTotal is a plain "1" that does not match the lines; no
    // test here compares it.
    void header(const QString& faktur, const QString& kode, const QString& nama)
    {
        sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", faktur},
                                                  {"Tanggal", kHariIni},
                                                  {"TunaiKredit", "TUNAI"},
                                                  {"PelangganKode", kode},
                                                  {"PelangganNama", nama},
                                                  {"GrandTotal", "1"},
                                                  {"Operator", "Budi"}});
    }
    // Quantities and amounts come in as text, not numbers, so that a spelling such as " 2" can be
    // handed over unconverted.
    void baris(const QString& faktur, const QString& kode, const QString& nama, const QString& jumlah,
               const QString& harga, const QString& diskon, const QString& total)
    {
        sisip(QStringLiteral("PenjualanDetail"), {{"Faktur", faktur},
                                                  {"Kode", kode},
                                                  {"Nama", nama},
                                                  {"Jumlah", jumlah},
                                                  {"Satuan", "KG"},
                                                  {"HargaJual", harga},
                                                  {"Diskon", diskon},
                                                  {"Total", total}});
    }
    // Reaches the register the way a user does, through the button on the menu, and runs the
    // pending events before looking the window up by name. Callers check the result for null
    // before using it.
    CcJualTabel* bukaRegister()
    {
        masuk();
        QWidget* menu = bukaMenu();
        menu->findChild<QPushButton*>(QStringLiteral("CmdJualTabel"))->click();
        proses();
        return ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel"));
    }
    // Looks the window up without creating it: the result is null until the register has made one,
    // which mengikutiRegister relies on.
    static CcJualTabelDetail* detail()
    {
        return ui::jendela<CcJualTabelDetail>(QStringLiteral("CcJualTabelDetail"));
    }
};

// Finds the row by the invoice number in column 1, so the tests need not assume in which order the
// register lists its sales.
int barisFaktur(CcJualTabel* t, const QString& faktur)
{
    return t->LV1->cariBaris(faktur, 1);
}

// Collects the texts of one row over all columns. The row must exist, because topLevelItem returns
// null outside the list; compare the row count first.
QStringList isi(QTreeWidget* lv, int baris)
{
    QStringList s;
    for (int c = 0; c < lv->columnCount(); ++c)
        s << lv->topLevelItem(baris)->text(c);
    return s;
}

}  // namespace

class TstCcJualTabelDetail : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, including one that stopped at a failed check, so no window is left for
    // the next test to find by name.
    void cleanup() { ui::tutupSemuaJendela(); }

    void barisTersimpanApaAdanya()
    {
        Dunia d;
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->LV1->pilihBaris(barisFaktur(t, "PJL20240310-0001"));
        t->CmdDetail->click();
        d.proses();
        CcJualTabelDetail* w = Dunia::detail();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Daftar Detail "));
        QCOMPARE(w->LV1->columnCount(), 9);
        QCOMPARE(w->LV1->headerItem()->text(7), QStringLiteral("Disc"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        // The whole row is compared as text: a running number first, then the stored values with
        // the space in " 2" and the zero in "15000.50" intact.
        QCOMPARE(isi(w->LV1, 0), (QStringList{"1", "PJL20240310-0001", "B1", "Beras", " 2", "KG", "15000.50",
                                              "500", "29001"}));
        QCOMPARE(isi(w->LV1, 1)[3], QStringLiteral("Gula "));
        // Item B1 occurs twice in this sale. The third row keeps its own number 3, which shows
        // that equal items are not merged.
        QCOMPARE(isi(w->LV1, 2)[0], QStringLiteral("3"));
        QCOMPARE(isi(w->LV1, 2)[2], QStringLiteral("B1"));
        QCOMPARE(w->TxtPelangganKode->text(), QStringLiteral("PLG1"));
        QCOMPARE(w->TxtPelangganNama->text(), QStringLiteral("Toko Maju"));
        QCOMPARE(w->pos(), QPoint(0, 0));
    }

    void mengikutiRegister()
    {
        Dunia d;
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        // A click before the window was ever shown creates it hidden and fills it.
        QVERIFY(!Dunia::detail());
        const int kedua = barisFaktur(t, "PJL20240310-0002");
        // The click goes to the viewport, since that is the widget which receives an item view's
        // mouse events; the row's centre is the point hit.
        QTest::mouseClick(t->LV1->viewport(), Qt::LeftButton, {}, t->LV1->kotakBaris(kedua).center());
        CcJualTabelDetail* w = Dunia::detail();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(w->TxtPelangganKode->text(), QString());

        t->CmdDetail->click();
        d.proses();
        QVERIFY(w->isVisible());
        // The arrow key in the register's list moves the selection; its release refills the window.
        t->LV1->setFocus();
        t->LV1->pilihBaris(kedua);
        // The list holds two sales in an order the test does not fix. If the second sale is at row
        // 1, Up leads to the other one at row 0; otherwise Down leads from row 0 to row 1.
        const bool keAtas = kedua == 1;
        QTest::keyClick(t->LV1, keAtas ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(t->LV1->teks(t->LV1->barisTerpilih(), 1), QStringLiteral("PJL20240310-0001"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QCOMPARE(w->TxtPelangganNama->text(), QStringLiteral("Toko Maju"));

        // OK hides it; the next "Lihat Detail" shows the sale selected then, without new columns.
        w->CmdOk->click();
        QVERIFY(!w->isVisible());
        // The same pointer comes back, so OK has hidden the window and not destroyed it.
        QCOMPARE(Dunia::detail(), w);
        t->LV1->pilihBaris(kedua);
        t->CmdDetail->click();
        d.proses();
        QVERIFY(w->isVisible());
        // Still 9 and not 18: showing the window again must not append its columns a second time.
        QCOMPARE(w->LV1->columnCount(), 9);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(w->LV1->topLevelItem(0)->text(2), QStringLiteral("B9"));

        // A key released in an empty register list leaves the window without a sale.
        t->TxtTanggal1->setDate(kHariIni.addDays(1));
        QCOMPARE(t->LV1->topLevelItemCount(), 0);
        QTest::keyClick(t->LV1, Qt::Key_Down);
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtPelangganKode->text(), QString());
    }

    void eksportMembacaRegisterSaatKlik()
    {
        Dunia d;
        // Records the paths the program asks to open, which is how the test learns where the
        // exported workbook was written.
        PasangProsesUji proses;
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->LV1->pilihBaris(barisFaktur(t, "PJL20240310-0002"));
        t->CmdDetail->click();
        d.proses();
        CcJualTabelDetail* w = Dunia::detail();
        QVERIFY(w);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        // Selected in code: the window has not followed, the export still reads the register.
        t->LV1->pilihBaris(barisFaktur(t, "PJL20240310-0001"));
        w->CmdEksport->click();
        // The window still shows the single line of sale 0002, while the workbook checked below
        // holds the three lines of sale 0001.
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(proses->dibuka.size(), 1);
        const QString path = proses->dibuka.first();
        const workbook::Workbook wb = workbook::bacaWorkbook(path);
        // Removed as soon as it is read and ahead of the comparisons, so a failing check does not
        // leave the file behind.
        QFile::remove(path);
        QCOMPARE(wb.lembar.size(), 1);
        const workbook::Lembar& l = wb.lembar[0];
        QCOMPARE(l.nama, QStringLiteral("Sheet1"));
        // Three rows for three lines, with data from row 0 on: the sheet has no heading row.
        QCOMPARE(l.jumlahBaris(), 3);
        // The sheet is read by the table's own column order, so positions are looked up by name
        // instead of being written as fixed numbers.
        const QStringList kolom = d.db.koneksi()->daftarKolom(QStringLiteral("PenjualanDetail"));
        const int cFaktur = int(kolom.indexOf(QStringLiteral("Faktur")));
        const int cJumlah = int(kolom.indexOf(QStringLiteral("Jumlah")));
        const int cHarga = int(kolom.indexOf(QStringLiteral("HargaJual")));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(l.sel(r, cFaktur).teks(), QStringLiteral("PJL20240310-0001"));
        // Quantity and price must arrive as text cells; a conversion to numbers would lose the
        // space and the trailing zero.
        QCOMPARE(l.sel(0, cJumlah), workbook::Sel::dariTeks(QStringLiteral(" 2")));
        QCOMPARE(l.sel(0, cHarga), workbook::Sel::dariTeks(QStringLiteral("15000.50")));
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    void cetakGambarJendela()
    {
        Dunia d;
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->CmdDetail->click();
        d.proses();
        CcJualTabelDetail* w = Dunia::detail();
        QVERIFY(w);
        // The recording target must be in place before the click, as it catches the document that
        // would otherwise go to a printer.
        std::shared_ptr<print::TujuanRekam> rekam = print::aturTujuanUji();
        w->CmdCetak->click();
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 1);
        QCOMPARE(dok.halaman[0].item.size(), 1);
        const print::Item& gambar = dok.halaman[0].item[0];
        QCOMPARE(int(gambar.jenis), int(print::JenisItem::Gambar));
        QCOMPARE(gambar.gambar.size(), w->grab().size());
        // The image has to fit the page width; the half unit leaves room for rounding.
        QVERIFY(gambar.lebar <= dok.halaman[0].lebar + 0.5);
        QCOMPARE(d.pesan.jumlah(), 0);

        // With this text set the target reports a failure, and the same text must reappear inside
        // the message shown to the user.
        rekam->gagal = QStringLiteral("Printer tidak siap");
        w->CmdCetak->click();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(
            d.pesan.terakhir().teks,
            QStringLiteral("Dokumen tidak bisa dicetak: Printer tidak siap. Data tetap tersimpan dan bisa "
                           "dicetak ulang."));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Cetak Gagal"));
        print::aturTujuan(nullptr);
    }

    void utamaTidakDisentuh()
    {
        Dunia d;
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QWidget* utama = ui::jendelaUtama();
        t->CmdDetail->click();
        d.proses();
        // A QPointer turns null when its window is deleted, so the check after closing does not
        // touch a dangling pointer.
        QPointer<CcJualTabelDetail> w = Dunia::detail();
        QVERIFY(w && w->isVisible());
        QVERIFY(utama->isEnabled());
        QVERIFY(t->isEnabled());
        // Closing it by its close box unloads it and does not enable a main window someone else disabled.
        utama->setEnabled(false);
        QVERIFY(w->close());
        // The window may be deleted only once events run, so this check keeps the event loop going
        // until the pointer is null or time runs out.
        QTRY_VERIFY(!w);
        QVERIFY(!utama->isEnabled());
        utama->setEnabled(true);
    }
};

QTEST_MAIN(TstCcJualTabelDetail)
#include "tst_CcJualTabelDetail.moc"
