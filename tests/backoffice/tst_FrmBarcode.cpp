// The label windows: the single label in six heights and its print, the sheet's lookup, layout and
// print of all fifteen labels at their laid-out places.
#include "DuniaBackoffice.h"

#include "backoffice/Code39.h"
#include "backoffice/FrmBarcode.h"
#include "backoffice/FrmBarcode2.h"
#include "backoffice/TataLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Opens the two label windows as an operator would, enters item codes and compares the images on
// the screen with the jobs recorded in d.cetak. Each test builds its own DuniaBackoffice, with its
// own items and print record. Image widths are in pixels, places on the paper in twips. Labels
// count from 1 in gambar() and letak(), while the Picture and CmdCetak arrays and the printed
// items count from 0.
class TstFrmBarcode : public QObject {
    Q_OBJECT
private slots:
    void enamUkuranDanCetakSatu()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FrmBarcode>(QStringLiteral("FrmBarcode"));
        QVERIFY(w);
        QVERIFY(w->gambar(1).isNull());
        w->Text1->setFocus();
        QTest::keyClicks(w->Text1, QStringLiteral("abc"));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(w->gambar(k).isNull(), false);
        // Typing abc gives the image for ABC, so the input is upper-cased before it is encoded.
        QCOMPARE(w->gambar(1), GambarBarcode(QStringLiteral("ABC"), w->Picture[0]->height()));
        // Heights 500..850 twips draw with w = 1, 900 and 1000 with w = 2.
        QCOMPARE(w->gambar(4).width(), lebarLabelCode39(QStringLiteral("ABC"), 1));
        QCOMPARE(w->gambar(5).width(), lebarLabelCode39(QStringLiteral("ABC"), 2));
        QCOMPARE(w->Picture[4]->width(), w->gambar(5).width());

        w->CmdCetak[0]->click();
        QCOMPARE(d.cetak->dokumen.size(), 1);
        const print::Item& item = d.cetak->terakhir().halaman.at(0).item.at(0);
        QCOMPARE(item.jenis, print::JenisItem::Gambar);
        QCOMPARE(item.x, 120.0);
        QCOMPARE(item.y, 240.0);
        // The print has a fixed width: 633 pixels for this short label, and the same for the 654
        // pixel one in the next test.
        QCOMPARE(item.gambar.width(), 633);

        // Emptying the box clears every label and keeps its width.
        const int lebar = w->Picture[5]->width();
        w->Text1->clear();
        QVERIFY(w->gambar(6).isNull());
        QCOMPARE(w->Picture[5]->width(), lebar);
    }

    void duaPuluhTigaKarakterTerpotong()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FrmBarcode>(QStringLiteral("FrmBarcode"));
        w->Text1->setText(QString(23, QLatin1Char('1')) + QStringLiteral("9"));
        QCOMPARE(w->Text1->text().size(), 23);
        QCOMPARE(w->gambar(6).width(), 654);
        w->CmdCetak[5]->click();
        const QImage cetak = d.cetak->terakhir().halaman.at(0).item.at(0).gambar;
        QCOMPARE(cetak.width(), 633);
        // From 654 pixels to 633 the last 21 columns are lost. Column 632 is the same on paper and
        // screen, as it is when the image is cut at the right and not scaled.
        QCOMPARE(cetak.pixel(632, 0), w->gambar(6).pixel(632, 0));
        w->Text1->setText(QString(22, QLatin1Char('1')));
        // One character less takes 26 pixels off, which is 13 modules of 2 pixels. At 628 the
        // label fits the 633 printed, so 22 characters are the most that print whole.
        QCOMPARE(w->gambar(6).width(), 628);
    }

    void lembarCariBarangDanLetak()
    {
        DuniaBackoffice d;
        d.barang({{"Kode", "BRG01"}, {"Nama", " Beras "}, {"HargaJual", "15000"}});
        // A price that is no number shows as Rp.0, unlike a missing one, which leaves the box
        // empty.
        d.barang({{"Kode", "BRG02"}, {"Nama", "Gula"}, {"HargaJual", "x"}});
        d.barang({{"Kode", "BRG03"}});
        d.masuk();
        auto* w = d.bukaLewat<FrmBarcode2>(QStringLiteral("FrmBarcode2"));
        QVERIFY(w && w->isWindow());
        QCOMPARE(w->Text1->count(), 3);
        QCOMPARE(w->Text1->currentText(), QString());
        // Lower case finds BRG01 too, and the name arrives without its outer blanks.
        w->Text1->setEditText(QStringLiteral("brg01"));
        QCOMPARE(w->TxtNama->text(), QStringLiteral("Beras"));
        QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.15,000"));
        w->Text1->setEditText(QStringLiteral("BRG02"));
        QCOMPARE(w->TxtHargaJual->text(), QStringLiteral("Rp.0"));
        // A NULL name and price empty their boxes: no label keeps the previous item's.
        w->Text1->setEditText(QStringLiteral("BRG03"));
        QCOMPARE(w->TxtNama->text(), QString());
        QCOMPARE(w->TxtHargaJual->text(), QString());

        // Size 2000 by a pick from the list: 1800 twips of bars (120 px, w = 3), rows 2300 apart.
        w->TxtUkuran->setCurrentText(QStringLiteral("2000"));
        w->TxtUkuran_Click();
        QCOMPARE(w->tinggiLabel(), 2000);
        const int lebar = lebarLabelCode39(QStringLiteral("BRG03"), 3);
        QCOMPARE(w->gambar(1).width(), lebar);
        QCOMPARE(w->letak(4), QPoint(120, 3500));
        // Three labels to a row make 4 and 13 the first of rows two and five: 3500 + 3 * 2300 =
        // 10400.
        QCOMPARE(w->letak(13), QPoint(120, 10400));
        // A pixel counts 15 twips, so the second label starts after the left margin of 120, the
        // first label's full width and a gap of 200.
        QCOMPARE(w->letak(2).x(), 120 + lebar * 15 + 200);

        w->CmdCetak->click();
        const QList<print::Item>& item = d.cetak->terakhir().halaman.at(0).item;
        QCOMPARE(item.size(), 15);
        for (int k = 1; k <= 15; ++k) {
            QCOMPARE(item[k - 1].x, double(w->letak(k).x()));
            QCOMPARE(item[k - 1].y, double(w->letak(k).y()));
            QCOMPARE(item[k - 1].gambar, w->gambar(k));
        }
        // The second prints on the window's background: one filled box under the labels.
        w->CmdCetak2->click();
        const QList<print::Item>& latar = d.cetak->terakhir().halaman.at(0).item;
        QCOMPARE(latar.size(), 16);
        QCOMPARE(latar[0].jenis, print::JenisItem::Garis);
        QVERIFY(latar[0].isi);
    }
};

QTEST_MAIN(TstFrmBarcode)
#include "tst_FrmBarcode.moc"
