// The cashier's item picker: the columns and cell formats, the rows in the engine's own order with
// the whole read's cells, a catalogue of 100,000 items listed without making every row's cells, the
// search across the joined code, name and category, the pick (empty list, the code already in the
// cashier, Enter before the rows came), a second search or Esc while a read streams, the keys, and
// the cashier enabled again however the picker closes.
#include "sales/CcJualBarang.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/CariMaster.h"

#include "support/DuniaJual.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <utility>

using namespace wp;

namespace {

CcJualBarang* pemilih() { return ui::jendela<CcJualBarang>(QStringLiteral("CcJualBarang")); }

// Column c from top to bottom, in the order the list shows it.
QStringList kolom(DaftarLaporan* lv, int c)
{
    QStringList isi;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        isi << lv->teks(i, c);
    return isi;
}

// Works on a copy. It is for checks where only the set of rows matters; the expected lists must
// then be written in sorted order.
QStringList urut(QStringList s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// n items on the file in one statement: codes B000001.., every seventh a sugar ("Gula"), stored in
// an order of neither their codes nor their names.
void isiBanyak(DuniaJual& d, int n)
{
    // 7919 is prime, so the codes are all different as long as n is not a multiple of it. With n =
    // 100000, row 1 gets B007920, row 2 B015839 and the last row B000001; row 7 is named "Gula
    // 217". The first bound n ends the recursion and the second is the modulus.
    d.db.koneksi()->execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO MASTERBARANG (Kode, Nama, Kategori, HargaJual, HargaJual2, Jumlah) "
                       "SELECT printf('B%06d', (i * 7919) % ? + 1), "
                       "CASE WHEN i % 7 = 0 THEN 'Gula ' ELSE 'Barang ' END || (i * 31 % 1000), "
                       "'Pokok', i * 100, i * 90, i % 50 FROM n"),
        {n, n});
}

// The engine's whole read of the picker's search: every column, in the engine's own order.
db::Rows cariBarang(DuniaJual& d, const QString& teks)
{
    // Reads through the test's own connection and returns all rows at once, which gives the tests
    // an expected result that does not come from the picker's list.
    return wp::cariGabungan(*d.db.koneksi(), QStringLiteral("MASTERBARANG"),
                            {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")},
                            teks);
}

// The list's every row (its position and cells) against a whole read's, in its order.
void samaDenganBacaanUtuh(CcJualBarang* p, const db::Rows& r)
{
    // The sizes are compared first, so the loop does not run past either side. A failing QCOMPARE
    // returns from this helper only: the test is marked as failed, but its caller carries on.
    QCOMPARE(p->LV1->topLevelItemCount(), r.size());
    for (int i = 0; i < r.size(); ++i) {
        // selBarangPemilih gives the cells without the running number, so the hidden first
        // column's value, counted from 1, is put in front before the rows are compared.
        QStringList harap = selBarangPemilih(r.at(i));
        harap.prepend(QString::number(i + 1));
        QStringList ada;
        for (int c = 0; c < p->LV1->columnCount(); ++c)
            ada << p->LV1->teks(i, c);
        QCOMPARE(ada, harap);
    }
}

// Types the text, presses Enter and waits until the read is done, so callers can check the rows at
// once. Tests that must act while rows are still coming send the keys themselves instead.
void cari(CcJualBarang* p, const QString& teks)
{
    p->TxtCari->setFocus();
    p->TxtCari->setText(teks);
    DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
    p->tungguDaftar();
}

}  // namespace

// Each test builds its own DuniaJual over a database taken from the shared bersama, then opens the
// picker either directly or from the cashier. The shared databases are released once, after the
// last test, when cleanup has already closed the windows.
class TstCcJualBarang : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    // The cashier with the picker opened from it, as a double-click on the code field opens it; with
    // banyak, over that many items made first (isiBanyak).
    CcJualBarang* bukaDariKasir(DuniaJual& d, CcJual*& k, int banyak = 0)
    {
        // The items must be in the table before the picker opens, since its first fill is what
        // reads them.
        if (banyak > 0)
            isiBanyak(d, banyak);
        k = d.bukaKasir();
        // On this path k is null as well, so callers check the returned picker before they touch
        // the cashier.
        if (!k)
            return nullptr;
        k->bukaPemilihBarang();
        DuniaJual::proses();
        if (CcJualBarang* p = pemilih())
            p->tungguDaftar();
        return pemilih();
    }

private slots:
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    void kolomDanFormat_data()
    {
        QTest::addColumn<QVariant>("ecer");
        QTest::addColumn<QVariant>("grosir");
        QTest::addColumn<QVariant>("jumlah");
        QTest::addColumn<QStringList>("sel");  // H.Ecer, H.Grosir, Jumlah
        const QVariant null;
        QTest::newRow("dikelompokkan") << QVariant("12500") << QVariant("1250000") << QVariant("7")
                                       << QStringList{"12,500", "1,250,000", "7"};
        // Text is read as a number up to the first character that does not fit: "12,500" gives 12,
        // while "" and "abc" give 0.
        QTest::newRow("koma menghentikan bacaan") << QVariant("12,500") << QVariant("") << QVariant("abc")
                                                  << QStringList{"12", "0", "0"};
        // Prices round a half away from zero, so -1500.5 becomes -1,501, but the stock 2.5 becomes
        // 2.
        QTest::newRow("setengah menjauhi nol") << QVariant("1234.5") << QVariant("-1500.5") << QVariant("2.5")
                                               << QStringList{"1,235", "-1,501", "2"};
        // Together with 2.5 giving 2 above, 3.5 giving 4 shows that stock halves go to the even
        // neighbour. The price 0.5 still rounds up to 1.
        QTest::newRow("stok setengah ke genap") << QVariant("999.4") << QVariant("0.5") << QVariant("3.5")
                                                << QStringList{"999", "1", "4"};
        // NULL leaves the cell blank, unlike empty text, which shows as 0.
        QTest::newRow("NULL kosong") << null << null << null << QStringList{"", "", ""};
    }
    void kolomDanFormat()
    {
        QFETCH(QVariant, ecer);
        QFETCH(QVariant, grosir);
        QFETCH(QVariant, jumlah);
        QFETCH(QStringList, sel);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        // The padded values show that the cells are trimmed: " B1 " must appear as "B1".
        d.barang({{"Kode", " B1 "}, {"Nama", " Beras "}, {"Kategori", "Pokok "}, {"HargaJual", ecer},
                  {"HargaJual2", grosir}, {"Jumlah", jumlah}});
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        p->tungguDaftar();
        DaftarLaporan* lv = p->LV1;
        QStringList judul;
        for (int c = 0; c < lv->columnCount(); ++c)
            judul << lv->judulKolom(c);
        QCOMPARE(judul, (QStringList{"NO", "Kode", "Nama", "Kategori", "H.Ecer", "H.Grosir", "Jumlah"}));
        // The number column is hidden but still filled, as the check of its text below shows.
        QVERIFY(lv->isColumnHidden(0));
        QCOMPARE(lv->topLevelItemCount(), 1);
        QCOMPARE(lv->teks(0, 0), QString("1"));
        QCOMPARE((QStringList{lv->teks(0, 1), lv->teks(0, 2), lv->teks(0, 3)}),
                 (QStringList{"B1", "Beras", "Pokok"}));
        QCOMPARE((QStringList{lv->teks(0, 4), lv->teks(0, 5), lv->teks(0, 6)}), sel);
        // The first row is selected once the fill is done, without any key or click.
        QCOMPARE(lv->barisTerpilih(), 0);
    }

    void cariGabungan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        // The eight cases are repeated for every engine on hand, with the engine's name in front
        // so that a failure tells which one it was.
        for (const QString& jenis : DatabaseUji::jenisTersedia()) {
            const QByteArray j = jenis.toLatin1();
            // The three fields are joined with nothing between them and case is ignored: AB12
            // reads as "AB12Cabe MerahBumbu", which contains "12cAB" across the seam of code and
            // name.
            QTest::newRow(j + " kode ke nama") << jenis << "12cAB" << QStringList{"AB12"};
            QTest::newRow(j + " nama ke kategori") << jenis << "merahbum" << QStringList{"AB12"};
            // A NULL name must count as empty text, giving "Z1Minuman". If the NULL spread to the
            // whole joined text, this row could not be found.
            QTest::newRow(j + " nama NULL") << jenis << "1minum" << QStringList{"Z1"};
            // A typed percent sign stands for any run of characters, so "ca%rah" finds "Cabe
            // Merah". It is not looked up literally, although X9 has a percent sign in its name.
            QTest::newRow(j + " persen wildcard") << jenis << "ca%rah" << QStringList{"AB12"};
            QTest::newRow(j + " garis bawah satu huruf") << jenis << "b_ras" << QStringList{"X9"};
            // One underscore stands for any single character, so it matches every row that has
            // some text.
            QTest::newRow(j + " garis bawah apa saja") << jenis << "_" << QStringList{"AB12", "X9", "Z1"};
            QTest::newRow(j + " kosong semua") << jenis << "" << QStringList{"AB12", "X9", "Z1"};
            QTest::newRow(j + " tak ada") << jenis << "zzz" << QStringList{};
        }
    }
    void cariGabungan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        DuniaJual d(bersama.untuk(jenis));
        d.barang({{"Kode", "AB12"}, {"Nama", "Cabe Merah"}, {"Kategori", "Bumbu"}});
        d.barang({{"Kode", "X9"}, {"Nama", "Beras 5%"}, {"Kategori", "Pokok"}});
        d.barang({{"Kode", "Z1"}, {"Nama", db::Null()}, {"Kategori", "Minuman"}});
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        p->tungguDaftar();
        QCOMPARE(p->LV1->topLevelItemCount(), 3);
        cari(p, teks);
        // Sorted because only the set of hits is checked here; the order of the rows has its own
        // test below.
        QCOMPARE(urut(kolom(p->LV1, 1)), kode);
        QCOMPARE(p->TxtCari->text(), teks);
        // Enter in the search field moves the focus on to the list, even when nothing was found.
        QCOMPARE(p->focusWidget(), p->LV1);
        if (!kode.isEmpty())
            QCOMPARE(p->LV1->barisTerpilih(), 0);
    }

    // The rows come in the engine's own order of "SELECT * FROM MASTERBARANG" (not the codes', not
    // the names' that an index holds), with the whole read's cells, for the fill and a search.
    void urutanBacaanUtuh_data() { DatabaseUji::tambahKolomJenis(); }
    void urutanBacaanUtuh()
    {
        QFETCH(QString, jenis);
        DuniaJual d(bersama.untuk(jenis));
        // The rows go in sorted by neither code nor name. The three hits for "gul" are stored as
        // K1, B5, C3, while both a code order and a name order would give B5, C3, K1.
        for (const auto& [kode, nama] : {std::pair{"M2", "Abon"},
                                         {"A9", "Zaitun"},
                                         {"K1", "Mie Gula"},
                                         {"B5", "Gula Aren"},
                                         {"Z0", "Cabe"},
                                         {"C3", "Gulali"}})
            d.barang({{"Kode", kode},
                      {"Nama", nama},
                      {"Kategori", "Pokok"},
                      {"HargaJual", "1500"},
                      {"Jumlah", "2.5"}});
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        p->tungguDaftar();
        // The expected rows come from a plain read of the same table, so the test does not assume
        // which order an engine returns.
        samaDenganBacaanUtuh(p, d.baca(QStringLiteral("SELECT * FROM MASTERBARANG")));
        cari(p, QStringLiteral("gul"));
        QCOMPARE(p->LV1->topLevelItemCount(), 3);
        samaDenganBacaanUtuh(p, cariBarang(d, QStringLiteral("gul")));
        QCOMPARE(p->LV1->barisTerpilih(), 0);
    }

    // A catalogue of 100,000 items: the list holds them all, in the engine's order, yet makes the
    // cells of the rows in sight only; the window answers while they stream in.
    void katalogBesarTanpaSelPerBaris()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        isiBanyak(d, 100000);
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        p->tungguDaftar();
        // Painting is what asks for the rows in sight, so the count below is taken after it.
        DuniaJual::proses(); // painted
        QCOMPARE(p->LV1->topLevelItemCount(), 100000);
        // The limit of 500 leaves ample room for a screenful and is still only 0.5% of the
        // catalogue.
        QVERIFY2(p->LV1->barisDibuat() < 500, qPrintable(QString::number(p->LV1->barisDibuat())));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERBARANG"));
        // The first two rows, one far out of sight and the last.
        for (int i : {0, 1, 54321, 99999}) {
            QCOMPARE(p->LV1->teks(i, 0), QString::number(i + 1));
            QCOMPARE(p->LV1->teks(i, 1), r.at(i).teks(QStringLiteral("Kode")));
            // selBarangPemilih has no number column, so its index 3 is the list's column 4,
            // H.Ecer.
            QCOMPARE(p->LV1->teks(i, 4), selBarangPemilih(r.at(i)).at(3));
        }
        // Counted again, because reading the text of rows out of sight must not make the cells of
        // all the rows before them.
        QVERIFY2(p->LV1->barisDibuat() < 500, qPrintable(QString::number(p->LV1->barisDibuat())));
    }

    // Enter in the list right after a search, before its first rows came, picks the search's first
    // row (as when the read ran before the key), never the empty list's nothing.
    void pilihSebelumBarisDatang()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        CcJual* k = nullptr;
        // A QPointer, because the pick closes and deletes the picker while the test still asks
        // about it.
        QPointer<CcJualBarang> p = bukaDariKasir(d, k, 20000);
        QVERIFY(p);
        const db::Rows gula = cariBarang(d, QStringLiteral("gula"));
        QVERIFY(!gula.empty());
        p->TxtCari->setText(QStringLiteral("gula"));
        // The keys are sent directly and not through cari(), which would wait for the rows and so
        // remove the very moment under test.
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QTest::keyClick(p->LV1, Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        // The expected code is the first hit in the engine's order, taken from the separate whole
        // read above.
        QCOMPARE(k->TxtKode->text(), gula.at(0).teks(QStringLiteral("Kode")));
        QCOMPARE(k->focusWidget(), k->TxtJumlah);
    }

    // A second search while the first still streams replaces it: the list shows the second's rows
    // alone; Esc while a read streams closes the picker at once and lets the read go.
    void cariLagiDanTutupSaatMembaca()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        CcJual* k = nullptr;
        QPointer<CcJualBarang> p = bukaDariKasir(d, k, 20000);
        QVERIFY(p);
        // Six of every seven names start with "Barang", so this read has about 17,000 of the
        // 20,000 rows to bring and is long enough to be overtaken.
        p->TxtCari->setText(QStringLiteral("barang"));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        p->TxtCari->setText(QStringLiteral("gula 3"));
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        p->tungguDaftar();
        const db::Rows gula = cariBarang(d, QStringLiteral("gula 3"));
        // Checks the test's own data: the second search must have some hits, but fewer than the
        // whole catalogue, or rows left over from the first would not show.
        QVERIFY(gula.size() > 0 && gula.size() < 20000);
        samaDenganBacaanUtuh(p, gula);

        // An empty search brings all 20,000 rows, so the read is still running when Esc arrives;
        // the check before the key makes sure of that.
        p->TxtCari->setText(QString());
        QTest::keyClick(p->TxtCari, Qt::Key_Return);
        QVERIFY(p->sedangMembaca());
        QTest::keyClick(p->LV1, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        // Dropping a read halfway is not an error, so no message may appear.
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    // A table that cannot be read leaves the picker empty and says so once, however often it is
    // searched; once it reads again the list comes back.
    void gagalMuatSekali()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        // With the table renamed, every read by the picker fails.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANGLAMA"));
        // The database is shared with the other tests. If a check below returns early, the guard
        // still gives the table its name back.
        auto kembali = qScopeGuard([&d] {
            d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANGLAMA RENAME TO MASTERBARANG"));
        });
        // Earlier messages are cleared so that the count below starts from zero.
        d.pesan.bersihkan();
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();
        // With the fill on opening, these two searches make three failing reads, yet one message
        // is expected.
        cari(p, QStringLiteral("ber"));
        cari(p, QString());
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "));
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        // The guard is released first; otherwise it would rename the table a second time on
        // leaving, when the old name no longer exists.
        kembali.dismiss();
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANGLAMA RENAME TO MASTERBARANG"));
        cari(p, QStringLiteral("ber"));
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        // The count is still one: the read that works again adds no message.
        QCOMPARE(d.pesan.jumlah(), 1);
    }

    void pilihMenampilkanBarang_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("Enter di daftar") << "enter";
        QTest::newRow("klik ganda") << "ganda";
        QTest::newRow("tombol Pilih") << "tombol";
    }
    void pilihMenampilkanBarang()
    {
        QFETCH(QString, cara);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        d.barang({{"Kode", "G2"}, {"Nama", "Gula"}, {"HargaJual", "14000"}, {"Jumlah", "10"}});
        CcJual* k = nullptr;
        QPointer<CcJualBarang> p = bukaDariKasir(d, k);
        QVERIFY(p);
        // The cashier stays disabled while the picker is open, so nothing can be entered behind
        // it.
        QVERIFY(!k->isEnabled());
        // Leaves G2 as the only row. It is then the selected first row, which all three ways of
        // picking act on.
        cari(p, QStringLiteral("gula"));
        DaftarLaporan* lv = p->LV1;
        if (cara == QLatin1String("enter"))
            DuniaJual::tekan(lv, Qt::Key_Return);
        else if (cara == QLatin1String("ganda"))
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->kotakBaris(0).center());
        else
            p->CmdPilih->click();
        // The picker may go away only after further events have run, so the test waits for it
        // instead of checking once.
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        QCOMPARE(k->TxtKode->text(), QString("G2"));
        QCOMPARE(k->TxtNama->text(), QString("Gula"));
        // After a pick the cashier is ready for the quantity, so the focus goes past the code
        // field.
        QCOMPARE(k->focusWidget(), k->TxtJumlah);
    }

    void kodeYangSamaDitulisUlang()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        k->TxtKode->setText(QStringLiteral("B1"));
        // Setting the text is enough to look the item up; no Enter is needed.
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
        k->bukaPemilihBarang();
        DuniaJual::proses();
        CcJualBarang* p = pemilih();
        QVERIFY(p);
        p->tungguDaftar();
        // Attached only now, so it records the pick's writes and not the setText above. QLineEdit
        // sends textChanged only when the text differs, so writing "B1" over "B1" alone would
        // record nothing.
        QSignalSpy tulis(k->TxtKode, &QLineEdit::textChanged);
        p->CmdPilih->click();
        // The empty write makes the picked code a change even though the field held it already.
        QCOMPARE(tulis.size(), 2);
        QCOMPARE(tulis.at(0).at(0).toString(), QString());
        QCOMPARE(tulis.at(1).at(0).toString(), QString("B1"));
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
    }

    void daftarKosongMengosongkanKode_data()
    {
        QTest::addColumn<bool>("ganda");
        QTest::newRow("Enter") << false;
        QTest::newRow("klik ganda") << true;
    }
    void daftarKosongMengosongkanKode()
    {
        QFETCH(bool, ganda);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        // The field is filled beforehand, so that the emptying by the pick can be seen.
        k->TxtKode->setText(QStringLiteral("B1"));
        k->bukaPemilihBarang();
        DuniaJual::proses();
        QPointer<CcJualBarang> p = pemilih();
        QVERIFY(p);
        p->tungguDaftar();
        cari(p, QStringLiteral("tidak ada"));
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        QCOMPARE(p->focusWidget(), p->LV1);
        // With no rows there is no row rectangle to aim at, so the double-click lands on a fixed
        // point of the empty list area.
        if (ganda)
            QTest::mouseDClick(p->LV1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        else
            DuniaJual::tekan(p->LV1, Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        // Picking from an empty list still counts as a pick: it writes an empty code, and the
        // item's name goes with it.
        QCOMPARE(k->TxtKode->text(), QString());
        QCOMPARE(k->TxtNama->text(), QString());
        QVERIFY(k->isEnabled());
    }

    void escSetelahTidakDitemukan()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        // No item has the code ZZ, so Enter in the code field opens the picker by itself.
        d.ketik(k->TxtKode, QStringLiteral("ZZ"));
        d.tekan(k->TxtKode, Qt::Key_Return);
        QPointer<CcJualBarang> p = pemilih();
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        DuniaJual::tekan(p->TxtCari, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        // Esc leaves the typed code as it was, in contrast to a pick from an empty list, which
        // clears it.
        QCOMPARE(k->TxtKode->text(), QString("ZZ"));
        QCOMPARE(k->TxtNama->text(), QString());
    }

    void caraMenutup_data()
    {
        // The second column tells whether the picker must be gone afterwards. Ctrl+K closes it,
        // but with Shift added it must not.
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("tutup");
        QTest::newRow("Keluar") << "keluar" << true;
        QTest::newRow("Ctrl+K") << "ctrlk" << true;
        QTest::newRow("Alt+K") << "altk" << true;
        QTest::newRow("Esc") << "esc" << true;
        QTest::newRow("Shift+Esc") << "shiftesc" << true;
        QTest::newRow("Ctrl+Esc") << "ctrlesc" << true;
        QTest::newRow("kotak tutup") << "kotak" << true;
        QTest::newRow("dihapus") << "hapus" << true;
        QTest::newRow("Shift+Ctrl+K") << "shiftctrlk" << false;
        QTest::newRow("Ctrl+P") << "ctrlp" << false;
    }
    void caraMenutup()
    {
        QFETCH(QString, cara);
        QFETCH(bool, tutup);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        CcJual* k = nullptr;
        QPointer<CcJualBarang> p = bukaDariKasir(d, k);
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        QCOMPARE(p->focusWidget(), p->TxtCari);
        // Some keys go to the search field and others to the list, since closing must not depend
        // on which of them has the focus. Deleting the picker outright, without a close, must free
        // the cashier too.
        if (cara == QLatin1String("keluar"))
            p->CmdKeluar->click();
        else if (cara == QLatin1String("ctrlk"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("altk"))
            DuniaJual::tekan(p->LV1, Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("esc"))
            DuniaJual::tekan(p->LV1, Qt::Key_Escape);
        else if (cara == QLatin1String("shiftesc"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_Escape, Qt::ShiftModifier);
        else if (cara == QLatin1String("ctrlesc"))
            DuniaJual::tekan(p->LV1, Qt::Key_Escape, Qt::ControlModifier);
        else if (cara == QLatin1String("kotak"))
            p->close();
        else if (cara == QLatin1String("hapus"))
            delete p;
        else if (cara == QLatin1String("shiftctrlk"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        else
            DuniaJual::tekan(p->TxtCari, Qt::Key_P, Qt::ControlModifier);
        DuniaJual::proses();
        QCOMPARE(p.isNull(), tutup);
        QCOMPARE(ui::termuat(QStringLiteral("CcJualBarang")), !tutup);
        // The cashier is enabled exactly when the picker is gone, so the two keys that leave it
        // open must also leave the cashier disabled.
        QCOMPARE(k->isEnabled(), tutup);
        QCOMPARE(k->TxtKode->text(), QString());
        // Ctrl+P keeps the picker open and moves the focus from the search field to the list.
        if (cara == QLatin1String("ctrlp"))
            QCOMPARE(p->focusWidget(), p->LV1);
        QCOMPARE(d.pesan.jumlah(), 0);
    }
};

// Supplies main() with the application object that the windows need. The moc file is included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TstCcJualBarang)
#include "tst_CcJualBarang.moc"
