// The cashier's customer picker: cells as stored, the search over the joined code and name (not the
// address) that keeps the focus in the search box, the pick into the cashier's customer field, and
// the focus in the cashier's item code however the picker closes.
#include "sales/CcJualPelanggan.h"

#include "platform/ui/DaftarLaporan.h"

#include "support/DuniaJual.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace wp;

namespace {

// Finds the open picker by its window name, however it was opened. The callers check the result
// for null before using it.
CcJualPelanggan* pemilih() { return ui::jendela<CcJualPelanggan>(QStringLiteral("CcJualPelanggan")); }

// Collects one column from top to bottom in the order shown. An empty list gives an empty
// QStringList, which is what the search without a match expects.
QStringList kolom(DaftarLaporan* lv, int c)
{
    QStringList isi;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        isi << lv->teks(i, c);
    return isi;
}

// Puts the whole text in at once and presses Return. The focus is set first, so a later check that
// it is still in the search box says something about the search itself.
void cari(CcJualPelanggan* p, const QString& teks)
{
    p->TxtCari->setFocus();
    p->TxtCari->setText(teks);
    DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
}

}  // namespace

// The tests share one DatabaseBersama and ask it for a database by engine. They expect exact
// customer lists, such as the single row in selApaAdanya, so untuk() must not hand on customers
// from an earlier test.
class TstCcJualPelanggan : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    // Opens the cashier and then the picker through the cashier's own button. The cashier is
    // handed back through k, and null is returned when it did not open, so one check of the result
    // covers both pointers.
    CcJualPelanggan* bukaDariKasir(DuniaJual& d, CcJual*& k)
    {
        k = d.bukaKasir();
        if (!k)
            return nullptr;
        k->CmdPelanggan->click();
        DuniaJual::proses();
        return pemilih();
    }

private slots:
    void cleanup() { ui::tutupSemuaJendela(); }
    // Runs once, after the cleanup of the last test, so the windows are closed before the shared
    // database is let go.
    void cleanupTestCase() { bersama.lepas(); }

    // Blanks around the code and the name must reach the cells untrimmed, and a NULL address shows
    // as an empty cell.
    void selApaAdanya()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", " P1 "}, {"Nama", " Ani "}, {"Alamat", db::Null()}});
        auto* p = qobject_cast<CcJualPelanggan*>(ui::tampilkanJendela(QStringLiteral("CcJualPelanggan")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        QStringList judul;
        for (int c = 0; c < p->LV1->columnCount(); ++c)
            judul << p->LV1->judulKolom(c);
        // The blank after "Nama" belongs to the heading and is compared too.
        QCOMPARE(judul, (QStringList{"No", "Kode", "Nama ", "Alamat"}));
        QVERIFY(p->LV1->isColumnHidden(0));
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        QCOMPARE(
            (QStringList{p->LV1->teks(0, 0), p->LV1->teks(0, 1), p->LV1->teks(0, 2), p->LV1->teks(0, 3)}),
            (QStringList{"1", " P1 ", " Ani ", ""}));
        // The first row is selected on opening, so Pilih works at once; kodeSamaTidakMenyegarkan
        // relies on this.
        QCOMPARE(p->LV1->barisTerpilih(), 0);
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString("Cari"));
    }

    void cariKodeDanNama_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        for (const QString& jenis : DatabaseUji::jenisTersedia()) {
            const QByteArray j = jenis.toLatin1();
            // Code and name are searched as one text with nothing between them: "01bU" matches
            // across the joint of "PLG01" and "Budi", and upper and lower case are treated alike.
            QTest::newRow(j + " lintas sambungan") << jenis << "01bU" << QStringList{"PLG01"};
            // PLG02 has "Budi" in its address only, so it must not be found.
            QTest::newRow(j + " nama, bukan alamat") << jenis << "budi" << QStringList{"PLG01"};
            QTest::newRow(j + " hanya alamat") << jenis << "mawar" << QStringList{};
            // An empty search is not a search without a result: it brings back the full list.
            QTest::newRow(j + " kosong semua") << jenis << "" << QStringList{"PLG01", "PLG02"};
        }
    }
    void cariKodeDanNama()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        DuniaJual d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "PLG01"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}});
        d.pelanggan({{"Kode", "PLG02"}, {"Nama", "Ani"}, {"Alamat", "Gg. Budi Raya"}});
        auto* p = qobject_cast<CcJualPelanggan*>(ui::tampilkanJendela(QStringLiteral("CcJualPelanggan")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        cari(p, teks);
        QStringList dapat = kolom(p->LV1, 1);
        // Sorted because this test is about which customers are found, not about the order they
        // are listed in.
        std::sort(dapat.begin(), dapat.end());
        QCOMPARE(dapat, kode);
        QCOMPARE(p->TxtCari->text(), teks);
        QCOMPARE(p->focusWidget(), p->TxtCari);
    }

    void pilihMenulisKodePelanggan_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("tombol Pilih") << "tombol";
        QTest::newRow("klik ganda") << "ganda";
        QTest::newRow("Enter di daftar") << "enter";
    }
    // Takes the three ways of picking to the same end. The search first narrows the list to PLG02,
    // so row 0 is no longer the customer with the lowest code, and the pick has to follow the
    // filtered list.
    void pilihMenulisKodePelanggan()
    {
        QFETCH(QString, cara);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "PLG01"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}, {"Level", "GROSIR"}});
        d.pelanggan({{"Kode", "PLG02"}, {"Nama", "Ani"}, {"Alamat", "Jl. Melati"}, {"Level", "ECER"}});
        CcJual* k = nullptr;
        QPointer<CcJualPelanggan> p = bukaDariKasir(d, k);
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        cari(p, QStringLiteral("ani"));
        // Alt+P moves the focus into the list and does not pick yet, so the picker must still be
        // there.
        DuniaJual::tekan(p->TxtCari, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(p->focusWidget(), p->LV1);
        DaftarLaporan* lv = p->LV1;
        // The double click goes to the viewport because a Qt item view receives its mouse events
        // there, and kotakBaris(0) gives the place of the only row left.
        if (cara == QLatin1String("tombol"))
            p->CmdPilih->click();
        else if (cara == QLatin1String("ganda"))
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->kotakBaris(0).center());
        else
            DuniaJual::tekan(lv, Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        // The cashier has to show the name, address and level of the same customer whose code it
        // received.
        QCOMPARE(k->TxtPelangganKode->text(), QString("PLG02"));
        QCOMPARE(k->TxtPelangganNama->text(), QString("Ani"));
        QCOMPARE(k->TxtPelangganAlamat->text(), QString("Jl. Melati"));
        QCOMPARE(k->TxtPelangganLevel->text(), QString("ECER"));
        QCOMPARE(k->focusWidget(), k->TxtKode);
    }

    // Picking the customer the cashier already has must not change the code field, which would
    // load the same customer again.
    void kodeSamaTidakMenyegarkan()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "PLG01"}, {"Nama", "Budi"}});
        CcJual* k = nullptr;
        QPointer<CcJualPelanggan> p = bukaDariKasir(d, k);
        QVERIFY(p);
        k->TxtPelangganKode->setText(QStringLiteral("PLG01"));
        // The spy is created after the code is set, so it counts only what the pick does.
        QSignalSpy tulis(k->TxtPelangganKode, &QLineEdit::textChanged);
        p->CmdPilih->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(tulis.size(), 0);
        QCOMPARE(k->TxtPelangganKode->text(), QString("PLG01"));
    }

    // The second column says whether the picker should be gone afterwards. Shift+Ctrl+K is the
    // counterexample: the extra Shift must keep the Ctrl+K shortcut from firing.
    void tutupTanpaPilih_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("tutup");
        QTest::newRow("Keluar") << "keluar" << true;
        QTest::newRow("Ctrl+K") << "ctrlk" << true;
        QTest::newRow("Alt+K") << "altk" << true;
        QTest::newRow("Esc") << "esc" << true;
        QTest::newRow("kotak tutup") << "kotak" << true;
        QTest::newRow("pilih dari daftar kosong") << "kosong" << true;
        QTest::newRow("Shift+Ctrl+K") << "shiftctrlk" << false;
    }
    void tutupTanpaPilih()
    {
        QFETCH(QString, cara);
        QFETCH(bool, tutup);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "PLG01"}, {"Nama", "Budi"}});
        d.pelanggan({{"Kode", "PLG02"}, {"Nama", "Ani"}});
        // Does not use bukaDariKasir, because the cashier needs a customer and the focus in the
        // customer field before the picker opens. That way the focus found in the item code at the
        // end must have been moved there.
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        k->TxtPelangganKode->setText(QStringLiteral("PLG01"));
        k->TxtPelangganKode->setFocus();
        k->CmdPelanggan->click();
        DuniaJual::proses();
        QPointer<CcJualPelanggan> p = pemilih();
        QVERIFY(p);
        // The keys are sent to different widgets, Ctrl+K and Esc to the search box and Alt+K to
        // the list, so closing is tried from both places.
        if (cara == QLatin1String("keluar"))
            p->CmdKeluar->click();
        else if (cara == QLatin1String("ctrlk"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("altk"))
            DuniaJual::tekan(p->LV1, Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("esc"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_Escape);
        else if (cara == QLatin1String("kotak"))
            p->close();
        else if (cara == QLatin1String("kosong")) {
            // With no row to pick, Pilih acts like leaving: the picker closes and the cashier
            // keeps its customer.
            cari(p, QStringLiteral("tidak ada"));
            QCOMPARE(p->LV1->topLevelItemCount(), 0);
            p->CmdPilih->click();
        } else
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        DuniaJual::proses();
        QCOMPARE(p.isNull(), tutup);
        // The cashier is blocked exactly as long as the picker is open, so one expected value
        // serves both checks.
        QCOMPARE(k->isEnabled(), tutup);
        QCOMPARE(k->TxtPelangganKode->text(), QString("PLG01"));
        QCOMPARE(k->TxtPelangganNama->text(), QString("Budi"));
        if (tutup)
            QCOMPARE(k->focusWidget(), k->TxtKode);
        // None of these ways may show a message, not even Pilih on an empty list.
        QCOMPARE(d.pesan.jumlah(), 0);
    }
};

QTEST_MAIN(TstCcJualPelanggan)
#include "tst_CcJualPelanggan.moc"
