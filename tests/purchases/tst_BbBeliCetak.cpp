// The purchase invoice: the print checks, the A4 set-up, 40 rows on a page with the totals alone on
// the second page, 41 rows with the titles again, the totals lines that depend on the amounts, and
// a failed print reported with the purchase kept.
#include "support/DuniaBeli.h"

#include "platform/print/Printer.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// A saved purchase as the register leaves it in the window: rows, totals, the save button disabled.
void isi(BbBeli* b, int baris, const QString& terms, const QString& diskon, const QString& tunai)
{
    // The terms go in before the cash, because credit terms empty the cash field.
    b->TxtTunaiKredit->setEditText(terms);
    b->TxtSuplierKode->setText(QStringLiteral("S1"));
    for (int i = 1; i <= baris; ++i) {
        auto* r = new QTreeWidgetItem(b->LV1);
        // The rows are put into the list directly, without the entry keys or a posting. Row 1 gets
        // a total with a fraction and the others 2000, so the printed sums show how fractions are
        // treated.
        const QStringList sel{QStringLiteral("K%1").arg(i), QStringLiteral("Barang %1").arg(i), "2", "Pcs", "1000", "0",
                              "1000", i == 1 ? "12036.375" : "2000"};
        // Shifted by one, since column 0 carries no data here.
        for (int c = 0; c < sel.size(); ++c)
            r->setText(c + 1, sel[c]);
    }
    b->TxtDiskonPersen->setText(diskon);
    b->TxtTunai->setText(tunai);
    // Has to run after the rows, discount and cash are set, so that the totals fields hold the
    // sums the print takes.
    b->AturHitungan();
    b->DisableIsian();
    // The print takes the disabled save button as the sign of a saved purchase; belumDisimpan()
    // enables it again and is refused.
    b->CmdSimpan->setEnabled(false);
}

}  // namespace

// Fills the window as if a purchase had been saved, prints into a recorder instead of a printer
// and compares the recorded lines. A line reads "column:text", with "|" between the pieces that
// stand on the same line.
class TstBbBeliCetak : public QObject {
    Q_OBJECT

    std::unique_ptr<DuniaBeli> d;
    // Shared with the print side; init() installs it and cleanup() takes it out again before
    // letting go of it.
    std::shared_ptr<print::TujuanRekam> rekam;
    BbBeli* b = nullptr;

    // Prints and returns the new document, or null if none was added, so a refused print cannot be
    // mistaken for the previous one. The pointer leads into the recorder's list; use it before
    // printing again.
    const print::Dokumen* cetak()
    {
        const int sebelum = rekam->dokumen.size();
        b->CmdCetak_Click();
        return rekam->dokumen.size() > sebelum ? &rekam->dokumen.last() : nullptr;
    }

private slots:
    void init()
    {
        rekam = print::aturTujuanUji();
        d = std::make_unique<DuniaBeli>();
        d->suplier({{"Kode", "S1"}, {"Nama", "Toko Sumber"}, {"Alamat", "Jl. Pasar 2"}, {"Telpon", "555"}});
        // Nilai01 to Nilai03 are the lines at the top of the invoice, Nilai11 the one at the
        // bottom.
        d->pengaturan(QStringLiteral("Header"), {{"Nilai01", "TOKO MAJU"}, {"Nilai02", "Jl. Pasar 1"},
                                                 {"Nilai03", "Telp 123"}, {"Nilai11", "Terima kasih"}});
        d->masuk();
        b = d->bukaBeli();
        QVERIFY(b);
    }
    void cleanup()
    {
        print::aturTujuan(nullptr);
        rekam.reset();
        b = nullptr;
        d.reset();
    }

    void belumDisimpan()
    {
        isi(b, 1, "TUNAI", "", "20000");
        // Undoes the last step of isi(), so the purchase counts as not saved although its rows and
        // totals are there.
        b->CmdSimpan->setEnabled(true);
        QTest::keyClick(b, Qt::Key_F9);
        QCOMPARE(d->pesan.jumlah(), 1);
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        QCOMPARE(d->pesan.terakhir().judul, QString());
        QVERIFY(rekam->dokumen.isEmpty());
    }

    void halaman_data()
    {
        QTest::addColumn<int>("baris");
        // 40 rows fill the first page exactly; 41 is the first number that carries a row over to
        // the second.
        QTest::newRow("40") << 40;
        QTest::newRow("41") << 41;
    }
    void halaman()
    {
        QFETCH(int, baris);
        isi(b, baris, "TUNAI", "", "100000");
        const print::Dokumen* dok = cetak();
        QVERIFY(dok);
        QCOMPARE(dok->kualitas, -2);
        QCOMPARE(dok->halaman.size(), 2);
        QCOMPARE(dok->halaman[0].kertas.ukuran.id(), QPageSize::A4);
        const QStringList satu = dok->baris(0);
        QCOMPARE(satu.mid(0, 6), (QStringList{"0: ", "0: ", "5:TOKO MAJU", "5:Jl. Pasar 1", "5:Telp 123", "0: "}));
        QCOMPARE(satu.at(6), QStringLiteral("5:Suplier:|15:S1"));
        QCOMPARE(satu.at(7), QStringLiteral("15:Toko Sumber"));
        QCOMPARE(satu.at(11), QStringLiteral("5:No.|15:Nama|60:Jumlah|70:Satuan|80:HargaBeli|90:Diskon|100:Netto|110:Total"));
        // Row n stands at index 12 + n: the first at 13, the fortieth at 52, which is the last
        // line of the page and gives the size of 53.
        QCOMPARE(satu.at(13), QStringLiteral("5: 1 |15:Barang 1|60:2|70:Pcs|80:1000|90:0|100:1000|110:12036.375"));
        QCOMPARE(satu.at(52), QStringLiteral("5: 40 |15:Barang 40|60:2|70:Pcs|80:1000|90:0|100:1000|110:2000"));
        QCOMPARE(satu.size(), 53);
        const QStringList dua = dok->baris(1);
        if (baris == 40) {
            // The totals alone, without column titles.
            QVERIFY(dua.at(0).startsWith(QStringLiteral("5:") + QString(120, QLatin1Char('_'))));
            // 12036.375 + 39 x 2000 = 90036.375, printed without the fraction.
            QCOMPARE(dua.at(1), QStringLiteral("5:Total--- 40 ---item(s).|32:Rp.|37:90,036,-"));
        } else {
            // With a row left over, the titles are repeated ahead of it, and the numbering goes on
            // at 41.
            QCOMPARE(dua.at(1), satu.at(11));
            QCOMPARE(dua.at(3), QStringLiteral("5: 41 |15:Barang 41|60:2|70:Pcs|80:1000|90:0|100:1000|110:2000"));
        }
    }

    // Which totals lines stand: Diskon and GrandTotal with an invoice discount, Tunai with cash,
    // Kembali with a change of 0 or more; the due date at the end of the last one.
    void baristotal_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("diskon");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QStringList>("label");
        QTest::newRow("kredit tanpa diskon") << "1 Minggu" << "" << "" << QStringList{"Total---"};
        // Cash equal to the total leaves a change of 0, and the Kembali line must still be
        // printed.
        QTest::newRow("tunai pas") << "TUNAI" << "" << "12036.375" << QStringList{"Total---", "Tunai", "Kembali"};
        // 12036.375 less 10 % is 10832.7375, which the invoice shows as 10,833.
        QTest::newRow("tunai dengan diskon")
            << "TUNAI" << "10" << "20000" << QStringList{"Total---", "Diskon", "GrandTotal", "Tunai", "Kembali"};
    }
    void baristotal()
    {
        QFETCH(QString, terms);
        QFETCH(QString, diskon);
        QFETCH(QString, tunai);
        QFETCH(QStringList, label);
        isi(b, 1, terms, diskon, tunai);
        const print::Dokumen* dok = cetak();
        QVERIFY(dok);
        QStringList ada;
        QString akhir;
        for (const QString& r : dok->baris(0)) {
            // Collects the labels in the order of printing, so the comparison checks their order
            // as well as their presence; akhir ends up as the last totals line.
            for (const char* l : {"Total---", "Diskon", "GrandTotal", "Tunai", "Kembali"})
                if (r.startsWith(QStringLiteral("5:") + l)) {
                    ada << l;
                    akhir = r;
                }
        }
        QCOMPARE(ada, label);
        QVERIFY2(akhir.contains(QStringLiteral("|75:Jatuh Tempo :|90:")), qPrintable(akhir));
        if (tunai == QLatin1String("12036.375"))
            QVERIFY(akhir.startsWith(QStringLiteral("5:Kembali|32:Rp.|37:0,-")));
        if (diskon == QLatin1String("10"))
            QVERIFY(dok->baris(0).contains(QStringLiteral("5:GrandTotal|32:Rp.|37:10,833")));
        QVERIFY(dok->baris(0).filter(QStringLiteral("5:Total--- 1 ---item(s).|32:Rp.|37:12,036,-")).size() == 1);
    }

    // A fresh database has no 'Header' row: its three lines at the top and the bottom are left
    // out, the empty lines around them stay.
    void tanpaHeader()
    {
        // Deleted after the window was opened, so the invoice must read the header at the time of
        // printing.
        d->db.koneksi()->execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = 'Header'"));
        isi(b, 1, "TUNAI", "", "20000");
        const print::Dokumen* dok = cetak();
        QVERIFY(dok);
        const QStringList satu = dok->baris(0);
        // Three empty lines stay where the header would be, and the supplier moves up from index 6
        // to 3.
        QCOMPARE(satu.mid(0, 4), (QStringList{"0: ", "0: ", "0: ", "5:Suplier:|15:S1"}));
        QCOMPARE(satu.mid(satu.size() - 2), (QStringList{"5:  ", "0: "}));
    }

    void gagalCetak()
    {
        isi(b, 1, "TUNAI", "", "20000");
        // Makes the recorder report this failure in place of taking the document.
        rekam->gagal = QStringLiteral("Printer tidak siap");
        b->CmdCetak_Click();
        QCOMPARE(d->pesan.jumlah(), 1);
        // The purchase still counts as saved after the failure, so it can be printed again but not
        // posted twice.
        QVERIFY(!b->CmdSimpan->isEnabled());
        QCOMPARE(b->LV1->topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TstBbBeliCetak)
#include "tst_BbBeliCetak.moc"
