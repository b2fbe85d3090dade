// The supplier record's saves and the supplier entry form: checks and messages, duplicate codes, the
// edit that keeps the balance, its keys and its unloading.
#include "masterdata/AaSuplier.h"
#include "masterdata/AaSuplierInput.h"
#include "masterdata/MasterSuplier.h"

#include "support/DuniaMaster.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

// The trailing spaces belong to the expected text. The form tests compare whole messages, so
// trimming a constant here makes them fail.
const QString kGanda = QStringLiteral("Suplier dengan kode yang sama sudah ada dalam daftar   ");
const QString kTersimpan = QStringLiteral("Data Suplier berhasil disimpan  ");
// Fills every field except the code, which the caller chooses. The spaces around the name and the
// line breaks in the address and notes matter: tambahMenyimpanApaAdanya expects them back
// unchanged, which catches a save that trims or joins lines. The values are positional and all
// strings, so a swapped pair would still compile.
DataSuplier contoh(const QString& kode)
{
    return {kode, QStringLiteral(" PT Sumber "), QStringLiteral("Jl. Mawar 1\nBlok B"), QStringLiteral("0274-555"),
            QStringLiteral("a@b.id"), QStringLiteral("Budi"), QStringLiteral("BCA 123"),
            QStringLiteral("baris satu\nbaris dua")};
}

// Counterpart of kotak() for the multi-line boxes. findChild gives null for a wrong name or type,
// and the callers use the result unchecked, so a renamed box crashes the test instead of failing a
// comparison.
QPlainTextEdit* kotakBaris(QWidget* f, const char* nama)
{
    return f->findChild<QPlainTextEdit*>(QString::fromLatin1(nama));
}
// Reads the codes from column 1 of the list on screen, top to bottom, not from the table. That
// lets a test prove that the list was refilled after a save, apart from what was stored.
QStringList kodeDaftar(AaSuplier* w)
{
    QStringList kode;
    auto* lv = w->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
    for (int i = 0; i < uji::jumlahBaris(lv); ++i)
        kode << uji::teks(lv, i, 1);
    return kode;
}

}  // namespace

// The tests that call tambahSuplier and ubahSuplier directly run once per available engine; those
// that drive the form run on sqlite only. Each builds its own DuniaMaster on a database from
// bersama, inserts its rows, acts, then checks messages, windows and table contents.
class TstAaSuplierInput : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class and released once in cleanupTestCase. The row counts rely
    // on untuk() handing out a database whose MASTERSUPLIER is empty: a test that inserts one
    // supplier expects exactly one row.
    DatabaseBersama bersama;

    // The supplier list through the ribbon, then its Tambah or Edit on the selected row.
    AaSuplierInput* bukaForm(DuniaMaster& d, bool edit)
    {
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        if (!w)
            return nullptr;
        // Brings rows that the test inserted directly into the list before a button is pressed.
        // Edit works on the selected row, so it needs the list filled first.
        w->IsiLV1();
        if (edit)
            w->CmdRubah_Click();
        else
            w->CmdTambah_Click();
        // The form is looked up by its window name because the button handlers return nothing.
        // Callers that check the pointer turn a form that did not open into a plain failure.
        return ui::jendela<AaSuplierInput>(QStringLiteral("AaSuplierInput"));
    }

private slots:
    // QtTest runs this after every data row, also when a check failed and left the test early. A
    // form left open would otherwise be found by name in the next test.
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    void tambahMenyimpanApaAdanya_data() { DatabaseUji::tambahKolomJenis(); }
    void tambahMenyimpanApaAdanya()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        QCOMPARE(tambahSuplier(*d.db.koneksi(), contoh(QStringLiteral(" S01 "))), HasilSimpanMaster::Tersimpan);
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER"));
        QCOMPARE(r.size(), 1);
        const db::Baris b = r.at(0);
        QCOMPARE(b.teks("Kode"), QString(" S01 "));
        QCOMPARE(b.teks("Nama"), QString(" PT Sumber "));
        QCOMPARE(b.teks("Alamat"), QString("Jl. Mawar 1\nBlok B"));
        QCOMPARE(b.teks("Rekening"), QString("BCA 123"));
        QCOMPARE(b.teks("Keterangan"), QString("baris satu\nbaris dua"));
        // Both checks are needed, because teks() gives an empty string for NULL as well. Together
        // they say that a new supplier's balance is stored as an empty value, neither NULL nor 0.
        QVERIFY(!b.isNull("SaldoHutang"));
        QCOMPARE(b.teks("SaldoHutang"), QString());
    }

    void kodeGandaDitolak_data() { DatabaseUji::tambahKolomJenis(); }
    void kodeGandaDitolak()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.suplier({{"Kode", "S01"}, {"Nama", "Satu"}, {"SaldoHutang", "100"}});
        d.suplier({{"Kode", "S02"}, {"Nama", "Dua"}});
        // Codes compare without regard to case on both engines.
        QCOMPARE(tambahSuplier(*d.db.koneksi(), contoh(QStringLiteral("s01"))), HasilSimpanMaster::KodeGanda);
        // The same rule on the edit path: S02 exists and may be edited, but its new code S01
        // belongs to another row.
        QCOMPARE(ubahSuplier(*d.db.koneksi(), QStringLiteral("S02"), contoh(QStringLiteral("S01"))),
                 HasilSimpanMaster::KodeGanda);
        // Both names still being the original ones shows that neither refused save wrote part of
        // its data.
        const db::Rows r = d.baca(QStringLiteral("SELECT Kode, Nama FROM MASTERSUPLIER ORDER BY Kode"));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).teks("Nama"), QString("Satu"));
        QCOMPARE(r.at(1).teks("Nama"), QString("Dua"));
    }

    // Two rows per engine, one with a balance of 150000 and one with NULL, because an edit must
    // preserve either state and not turn NULL into an empty value or a zero.
    void ubahMenjagaSaldo_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QVariant>("saldo");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s/saldo", qPrintable(j)) << j << QVariant(QStringLiteral("150000"));
            QTest::addRow("%s/saldo NULL dari impor", qPrintable(j)) << j << db::Null();
        }
    }
    void ubahMenjagaSaldo()
    {
        QFETCH(QString, jenis);
        QFETCH(QVariant, saldo);
        DuniaMaster d(bersama.untuk(jenis));
        d.suplier({{"Kode", "S01"}, {"Nama", "Lama"}, {"SaldoHutang", saldo}});
        // The old code is given as s01 while the table holds S01, so the row must be found without
        // regard to case. The record carries S99, so the key itself changes in the same save.
        QCOMPARE(ubahSuplier(*d.db.koneksi(), QStringLiteral("s01"), contoh(QStringLiteral("S99"))),
                 HasilSimpanMaster::Tersimpan);
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Kode"), QString("S99"));
        QCOMPARE(r.at(0).teks("Email"), QString("a@b.id"));
        // contoh() supplies no balance, so whatever is in the row must be what was there before.
        // NULL is checked by itself because teks() would show it as an empty string, just like a
        // stored empty value.
        QCOMPARE(r.at(0).isNull("SaldoHutang"), db::adalahNull(saldo));
        QCOMPARE(r.at(0).teks("SaldoHutang"), db::adalahNull(saldo) ? QString() : saldo.toString());
        // The same values again still count as the row found.
        QCOMPARE(ubahSuplier(*d.db.koneksi(), QStringLiteral("S99"), contoh(QStringLiteral("S99"))),
                 HasilSimpanMaster::Tersimpan);
        // The first edit renamed S01 to S99, so the old code no longer matches a row. The save has
        // to report that and must not insert a new supplier.
        QCOMPARE(ubahSuplier(*d.db.koneksi(), QStringLiteral("S01"), contoh(QStringLiteral("S01"))),
                 HasilSimpanMaster::TidakDitemukan);
    }

    // Each row names the input, the one message expected and the box that gets the focus. With
    // both boxes empty the code is reported, which fixes the order of the checks, and a value of
    // spaces only counts as empty.
    void periksaSebelumSimpan_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("keduanya kosong") << "" << "" << "isi kode Suplier " << "TxtKode";
        QTest::newRow("kode hanya spasi") << "   " << "PT A" << "isi kode Suplier " << "TxtKode";
        QTest::newRow("nama kosong") << "S01" << "" << "isi nama Suplier " << "TxtNama";
        QTest::newRow("nama hanya spasi") << "S01" << "  " << "isi nama Suplier " << "TxtNama";
    }
    void periksaSebelumSimpan()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // Both modes run in one world. The supplier is inserted only in the second pass, so the
        // table must hold 0 rows after the refused new entry and 1 after the refused edit.
        for (bool edit : {false, true}) {
            // Drops the message of the first pass; the comparison below expects exactly one entry.
            d.pesan.bersihkan();
            if (edit)
                d.suplier({{"Kode", "S01"}, {"Nama", "Lama"}});
            AaSuplierInput* f = bukaForm(d, edit);
            QVERIFY(f);
            kotak(f, "TxtKode")->setText(kode);
            kotak(f, "TxtNama")->setText(nama);
            // The key is sent to a box that is not being checked, so the shortcut has to work from
            // elsewhere in the form, and the same keys must reach the right save in both modes.
            QTest::keyClick(kotak(f, "TxtTelpon"), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(d.pesan.teks(), QStringList{pesan});
            QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
            QCOMPARE(d.pesan.terakhir().judul, QString());
            QCOMPARE(f->focusWidget()->objectName(), fokus);
            QVERIFY(ui::jendela(QStringLiteral("AaSuplierInput")) == f);
            const db::Rows r = d.baca(QStringLiteral("SELECT Nama FROM MASTERSUPLIER"));
            QCOMPARE(r.size(), edit ? 1 : 0);
            if (edit)
                QCOMPARE(r.at(0).teks("Nama"), QString("Lama"));
            // The form must be gone before the next pass, or the lookup by name could return this
            // one, still in new-entry mode. Running the pending events lets the close finish.
            f->CmdKeluar_Click();
            prosesAcara();
        }
    }

    void simpanBaruLewatCtrlS()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S05"}, {"Nama", "Lain"}});
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // A search result shows; the save's refill lists everything and the search text stays.
        w->findChild<QLineEdit*>(QStringLiteral("TxtCari"))->setText(QStringLiteral("zzz"));
        // Nothing matches zzz, so the list is empty before the save. The two codes expected at the
        // end can then only come from a refill that ignores the search text.
        w->LakukanPencarian();
        QCOMPARE(kodeDaftar(w), QStringList());
        w->CmdTambah_Click();
        auto* f = ui::jendela<AaSuplierInput>(QStringLiteral("AaSuplierInput"));
        QVERIFY(f);
        QVERIFY(!u->isEnabled());
        // isHidden() reads the button's own state and does not depend on whether its parents are
        // shown. A new entry offers CmdSimpan only; editMengisiDanMenyimpan checks the reverse for
        // an edit.
        QVERIFY(!tombol(f, "CmdSimpan")->isHidden());
        QVERIFY(tombol(f, "CmdSimpanEdit")->isHidden());
        QCOMPARE(f->focusWidget(), kotak(f, "TxtKode"));
        kotak(f, "TxtKode")->setText(QStringLiteral("S01"));
        kotak(f, "TxtNama")->setText(QStringLiteral("PT Sumber"));
        kotakBaris(f, "TxtAlamat")->setFocus();
        QTest::keyClicks(kotakBaris(f, "TxtAlamat"), QStringLiteral("Jl. A"));
        // Return inside the address must break the line and not press a button. The stored value
        // is later expected as "Jl. A", a line break, then "No 5".
        QTest::keyClick(kotakBaris(f, "TxtAlamat"), Qt::Key_Return);
        QTest::keyClicks(kotakBaris(f, "TxtAlamat"), QStringLiteral("No 5"));
        bool utamaMati = false;
        // Samples the main window at the moment the success message appears, which cannot be seen
        // after the save returns. The main window must still be disabled then and enabled only
        // once the form has gone.
        d.pesan.saatKotak([&](const ui::KotakPesan&) { utamaMati = !u->isEnabled(); });
        QTest::keyClick(kotakBaris(f, "TxtAlamat"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        QVERIFY(utamaMati);
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierInput")));
        QVERIFY(u->isEnabled());
        QCOMPARE(kodeDaftar(w), (QStringList{"S01", "S05"}));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtCari"))->text(), QString("zzz"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER WHERE Kode = ?"), {"S01"});
        QCOMPARE(r.at(0).teks("Alamat"), QString("Jl. A\nNo 5"));
        QCOMPARE(r.at(0).teks("Email"), QString());
    }

    // Enter on the focused save button of the dialog saves once, as a click does.
    void enterPadaTombolSimpan()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.masuk();
        AaSuplierInput* f = bukaForm(d, false);
        QVERIFY(f);
        kotak(f, "TxtKode")->setText(QStringLiteral("S01"));
        kotak(f, "TxtNama")->setText(QStringLiteral("PT Sumber"));
        tombol(f, "CmdSimpan")->setFocus();
        QTest::keyClick(tombol(f, "CmdSimpan"), Qt::Key_Return);
        // The exact one-entry list is what proves a single save: if the key triggered the button
        // twice, a second message would appear here.
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER")).size(), 1);
    }

    // Only Ctrl+S without further modifiers may save. The modifiers travel as int, a type the test
    // table handles directly, and are cast back when the key is sent.
    void kunciLainTidakMenyimpan_data()
    {
        QTest::addColumn<int>("pengubah");
        QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+S") << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("S") << int(Qt::NoModifier);
    }
    void kunciLainTidakMenyimpan()
    {
        QFETCH(int, pengubah);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        AaSuplierInput* f = bukaForm(d, false);
        kotak(f, "TxtKode")->setText(QStringLiteral("S01"));
        kotak(f, "TxtNama")->setText(QStringLiteral("PT Sumber"));
        QTest::keyClick(kotak(f, "TxtEmail"), Qt::Key_S, Qt::KeyboardModifiers(pengubah));
        // Code and name are both valid, so any save attempt would have ended in a message. None at
        // all means that not even the checks ran.
        QCOMPARE(d.pesan.jumlah(), 0);
        QVERIFY(ui::termuat(QStringLiteral("AaSuplierInput")));
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER")).size(), 0);
    }

    void keluarTanpaMenyimpan_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("Alt+K") << "altk";
        QTest::newRow("Ctrl+K") << "ctrlk";
        QTest::newRow("Keluar") << "klik";
        QTest::newRow("kotak tutup") << "tutup";
    }
    void keluarTanpaMenyimpan()
    {
        QFETCH(QString, cara);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        FrmUtama* u = d.masuk();
        // QPointer turns null when the form is deleted, which is what the test checks after
        // closing. A plain pointer would be left dangling.
        QPointer<AaSuplierInput> f = bukaForm(d, false);
        // The entry is complete on purpose of the check: if one of the ways out saved by mistake,
        // it would succeed and show in the row count.
        kotak(f, "TxtKode")->setText(QStringLiteral("S01"));
        kotak(f, "TxtNama")->setText(QStringLiteral("PT Sumber"));
        QVERIFY(!u->isEnabled());
        if (cara == QLatin1String("altk"))
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("ctrlk"))
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("klik"))
            QTest::mouseClick(tombol(f, "CmdKeluar"), Qt::LeftButton);
        else
            f->close();
        prosesAcara();
        QVERIFY(f.isNull());
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierInput")));
        QVERIFY(u->isEnabled());
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER")).size(), 0);
    }

    void kodeGandaFormTetapTerbuka()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S01"}, {"Nama", "Satu"}});
        FrmUtama* u = d.masuk();
        AaSuplierInput* f = bukaForm(d, false);
        kotak(f, "TxtKode")->setText(QStringLiteral("S01"));
        kotak(f, "TxtNama")->setText(QStringLiteral("Baru"));
        kotak(f, "TxtKontak")->setText(QStringLiteral("Ani"));
        // Moves the focus away from the code box first, so that finding it there afterwards proves
        // the refused save put it back.
        kotak(f, "TxtKontak")->setFocus();
        tombol(f, "CmdSimpan")->click();
        QCOMPARE(d.pesan.teks(), QStringList{kGanda});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        prosesAcara();
        QVERIFY(ui::jendela(QStringLiteral("AaSuplierInput")) == f);
        QCOMPARE(f->focusWidget(), kotak(f, "TxtKode"));
        QCOMPARE(kotak(f, "TxtNama")->text(), QString("Baru"));
        QCOMPARE(kotak(f, "TxtKontak")->text(), QString("Ani"));
        QVERIFY(!u->isEnabled());
        const db::Rows r = d.baca(QStringLiteral("SELECT Nama FROM MASTERSUPLIER"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Nama"), QString("Satu"));
    }

    void editMengisiDanMenyimpan()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // The values test the loading as well: the trailing space and the line break must show
        // unchanged, and the NULL email must show as an empty box.
        d.suplier({{"Kode", "S01"}, {"Nama", "PT Lama "}, {"Alamat", "Jl. B\nNo 2"}, {"Email", db::Null()},
                   {"Rekening", "BRI 9"}, {"SaldoHutang", "250000"}, {"Keterangan", "catatan"}});
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"SuplierKode", "S01"}, {"SuplierNama", "PT Lama "}});
        FrmUtama* u = d.masuk();
        AaSuplierInput* f = bukaForm(d, true);
        QVERIFY(f);
        QVERIFY(!u->isEnabled());
        QVERIFY(tombol(f, "CmdSimpan")->isHidden());
        QVERIFY(!tombol(f, "CmdSimpanEdit")->isHidden());
        QCOMPARE(kotak(f, "TxtNama")->text(), QString("PT Lama "));
        QCOMPARE(kotakBaris(f, "TxtAlamat")->toPlainText(), QString("Jl. B\nNo 2"));
        QCOMPARE(kotak(f, "TxtEmail")->text(), QString());
        QCOMPARE(kotak(f, "TxtRekening")->text(), QString("BRI 9"));
        QCOMPARE(kotakBaris(f, "TxtKeterangan")->toPlainText(), QString("catatan"));
        kotak(f, "TxtKode")->setText(QStringLiteral("S00"));
        // Alt+S saves the edit, here together with a new key, S01 to S00. The balance of 250000
        // must follow the row although the save does not come with one from the test.
        QTest::keyClick(kotak(f, "TxtKode"), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierInput")));
        QVERIFY(u->isEnabled());
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Kode"), QString("S00"));
        QCOMPARE(r.at(0).teks("SaldoHutang"), QString("250000"));
        QCOMPARE(r.at(0).teks("Email"), QString());
        // The item keeps the supplier code it had.
        QCOMPARE(d.baca(QStringLiteral("SELECT SuplierKode FROM MASTERBARANG")).at(0).teks("SuplierKode"),
                 QString("S01"));
        QCOMPARE(kodeDaftar(ui::jendela<AaSuplier>(QStringLiteral("AaSuplier"))), QStringList{"S00"});
    }

    void editBarisHilang()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S01"}, {"Nama", "Satu"}});
        AaSuplierInput* f = bukaForm(d, true);
        // Another workstation removes the supplier while the form is open.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
        tombol(f, "CmdSimpanEdit")->click();
        QCOMPARE(d.pesan.teks(), QStringList{kTidakDitemukan});
        QCOMPARE(d.pesan.terakhir().judul, QString("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        prosesAcara();
        // The form stays open after the failure, so the typed data is not lost, and the empty
        // table shows that the edit did not bring the removed supplier back.
        QVERIFY(ui::jendela(QStringLiteral("AaSuplierInput")) == f);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER")).size(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstAaSuplierInput)
#include "tst_AaSuplierInput.moc"
