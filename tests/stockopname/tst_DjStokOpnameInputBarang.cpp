// The item picker of the stock opname entry: its cells, the entry dialog disabled while it is open and
// enabled however it closes, and a pick that shows the item afresh (a typed count emptied).
#include "DuniaStokOpname.h"

#include "platform/ui/DaftarLaporan.h"
#include "stockopname/DjStokOpnameInputBarang.h"

#include <QPointer>
#include <QtTest>

using namespace wp;

class TstDjStokOpnameInputBarang : public QObject {
    Q_OBJECT

    static DjStokOpnameInputBarang* bukaPemilih(DuniaStokOpname& d, DjStokOpnameInput* in)
    {
        // The picker is opened as a user would, by the entry's own code button, and looked up by
        // name only after d.proses() has let the click take effect.
        in->CmdKodeBarang->click();
        d.proses();
        return ui::jendela<DjStokOpnameInputBarang>(QStringLiteral("DjStokOpnameInputBarang"));
    }

private slots:
    // QTest runs this after each case, also one that a failed check ended early, so a window left
    // open cannot be found by name in the next case.
    void cleanup() { ui::tutupSemuaJendela(); }

    void sel_data()
    {
        QTest::addColumn<QVariant>("kode");
        QTest::addColumn<QVariant>("harga");
        QTest::addColumn<QVariant>("jumlah");
        QTest::addColumn<QStringList>("sel");
        // A count of 2.5 shows 2 and the next row's 3.5 shows 4: halves go to the even neighbour,
        // where plain half-up would give 3 and 4.
        QTest::newRow("setengah ke genap 2.5") << QVariant("B1") << QVariant("1234567") << QVariant("2.5")
                                               << QStringList{"B1", "Nama", "Kat", "1,234,567", "2"};
        // The price 2.5 becomes 3 although the count 2.5 above becomes 2, so the two columns round
        // by different rules and must not share one. The code also loses its spaces.
        QTest::newRow("setengah ke genap 3.5") << QVariant(" B2 ") << QVariant("2.5") << QVariant("3.5")
                                               << QStringList{"B2", "Nama", "Kat", "3", "4"};
        // A price that is no number shows 0, but a null count leaves its cell empty.
        QTest::newRow("bukan angka dan null")
            << QVariant("B3") << QVariant("abc") << QVariant() << QStringList{"B3", "Nama", "Kat", "0", ""};
    }
    void sel()
    {
        QFETCH(QVariant, kode);
        QFETCH(QVariant, harga);
        QFETCH(QVariant, jumlah);
        QFETCH(QStringList, sel);
        const db::Rows r({"Kode", "Nama", "Kategori", "HargaBeli", "Jumlah"},
                         {{kode, QStringLiteral(" Nama "), QStringLiteral("Kat"), harga, jumlah}});
        QCOMPARE(selBarangStokOpname(r.at(0)), sel);
    }

    void pilihBarangYangTampilMengosongkanHitungan()
    {
        DuniaStokOpname d;
        // Only the second item is added here; BRG0001 (Beras) comes with the DuniaStokOpname
        // fixture, hence two rows in the list below.
        d.barang({{"Kode", "BRG0002"}, {"Nama", "Gula"}, {"Kategori", "Sembako"}, {"Jumlah", "3"}});
        DjStokOpnameInput* in = d.tambah(d.buka());
        d.ketik(in->TxtKode, QStringLiteral("BRG0001"));
        d.ketik(in->TxtStokNyata, QStringLiteral("7"));
        DjStokOpnameInputBarang* p = bukaPemilih(d, in);
        QVERIFY(p);
        QVERIFY(!in->isEnabled());
        QCOMPARE(p->LV1->topLevelItemCount(), 2);
        QVERIFY(p->TxtCari->text().isEmpty());

        // Ctrl+P gives the list the focus without a pick; Ctrl+Shift+K does not close.
        QTest::keyClick(p->TxtCari, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(p->LV1->hasFocus());
        QTest::keyClick(p->LV1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        d.proses();
        QVERIFY(ui::termuat(QStringLiteral("DjStokOpnameInputBarang")));

        // The guarded pointer turns null when the window is destroyed, so it can be asked about
        // the picker after the pick, when p may dangle.
        QPointer<DjStokOpnameInputBarang> jaga(p);
        // This is the code already typed in the entry, so the pick must refresh the item and empty
        // the 7 even though the code itself does not change.
        p->LV1->pilihBaris(p->LV1->cariBaris(QStringLiteral("BRG0001"), 1));
        p->CmdPilih->click();
        d.proses();
        QTRY_VERIFY(!jaga);
        QVERIFY(in->isEnabled());
        QCOMPARE(in->TxtKode->text(), QStringLiteral("BRG0001"));
        QCOMPARE(in->TxtNama->text(), QStringLiteral("Beras"));
        QCOMPARE(in->TxtStokNyata->text(), QString());

        // A search, then Enter in the list picks the other item.
        p = bukaPemilih(d, in);
        // The text joins the end of "Gula" to the start of "Sembako": the search runs over name
        // and category without a gap and ignores case.
        d.ketik(p->TxtCari, QStringLiteral("gulasem"));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        // The rows are counted only once the list's read has finished.
        p->tungguDaftar();
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        QVERIFY(p->LV1->hasFocus());
        QTest::keyClick(p->LV1, Qt::Key_Return);
        d.proses();
        QCOMPARE(in->TxtKode->text(), QStringLiteral("BRG0002"));
        QCOMPARE(in->TxtStokKomputer->text(), QStringLiteral("3"));
    }

    void tutupTanpaPilihan()
    {
        DuniaStokOpname d;
        DjStokOpnameInput* in = d.tambah(d.buka());
        d.ketik(in->TxtKode, QStringLiteral("BRG0001"));
        QPointer<DjStokOpnameInputBarang> p(bukaPemilih(d, in));
        QTest::keyClick(p->TxtCari, Qt::Key_Escape);
        d.proses();
        QTRY_VERIFY(!p);
        QVERIFY(in->isEnabled());
        // Closing with Escape leaves the item of the typed code as it was, unlike the empty pick
        // below.
        QCOMPARE(in->TxtNama->text(), QStringLiteral("Beras"));

        // A pick from an empty list empties the code and the item.
        p = bukaPemilih(d, in);
        d.ketik(p->TxtCari, QStringLiteral("tidak ada"));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        p->CmdPilih->click();
        d.proses();
        QTRY_VERIFY(!p);
        QVERIFY(in->isEnabled());
        QCOMPARE(in->TxtKode->text(), QString());
        QCOMPARE(in->TxtNama->text(), QString());
    }
};

QTEST_MAIN(TstDjStokOpnameInputBarang)
#include "tst_DjStokOpnameInputBarang.moc"
