// The supplier list window: the fill and its order, the search across the joined columns, the
// rights on buttons and keys, Edit and Hapus with the delete dialog, activation and exit.
#include "masterdata/AaSuplier.h"
#include "masterdata/AaSuplierInput.h"
#include "masterdata/DialogHapusMaster.h"

#include "support/DuniaMaster.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

QAbstractItemView* daftar(QWidget* w) { return uji::daftar(w); }
QLineEdit* cari(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("TxtCari")); }
// Goes by the order on screen, so comparing column 0 checks the numbering and comparing column 1
// checks the sorting.
QStringList kolom(QWidget* w, int c)
{
    QStringList isi;
    QAbstractItemView* lv = daftar(w);
    for (int i = 0; i < uji::jumlahBaris(lv); ++i)
        isi << uji::teks(lv, i, c);
    return isi;
}

// Searches the way a user does: the text replaces whatever the box holds, then Return starts the
// search.
void ketikCari(QWidget* w, const QString& teks)
{
    cari(w)->setText(teks);
    QTest::keyClick(cari(w), Qt::Key_Return);
}

}  // namespace

// Each test stores its suppliers through a DuniaMaster and opens the list window through it.
// Checks on a dialog go by its window name with ui::jendela and ui::termuat, so a window left over
// from an earlier test would falsify them; cleanup closes them all.
class TstAaSuplier : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanup() { ui::tutupSemuaJendela(); }
    // Comes once after the last test, because the tests before it take their databases from
    // bersama.
    void cleanupTestCase() { bersama.lepas(); }

    void isiMenurutKode_data() { DatabaseUji::tambahKolomJenis(); }
    void isiMenurutKode()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        // S9 is the one row with its fields filled in, so that each column can be checked against
        // a value of its own. The codes arrive in neither ascending nor descending order.
        d.suplier({{"Kode", "S9"}, {"Nama", "Sembilan "}, {"Alamat", "Jl. A"}, {"Telpon", "0274"},
                   {"Email", db::Null()}, {"Kontak", "Ani"}, {"Rekening", "BCA 1"}, {"SaldoHutang", "5000"},
                   {"Keterangan", "ket"}});
        d.suplier({{"Kode", "S10"}, {"Nama", "Sepuluh"}});
        d.suplier({{"Kode", "s2"}, {"Nama", "Dua"}});
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        QVERIFY(w);
        QAbstractItemView* lv = daftar(w);
        QCOMPARE(uji::jumlahKolom(lv), 9);
        QStringList judul;
        for (int c = 0; c < 9; ++c)
            judul << uji::judul(lv, c);
        QCOMPARE(judul, (QStringList{"NO", "Kode", "Nama", "Alamat", "Telpon", "Email", "Kontak", "Rekening",
                                     "Keterangan"}));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label7"))->text(), QString("SUPLIER"));
        QCOMPARE(kolom(w, 0), (QStringList{"1", "2", "3"}));
        // Ascending as text without regard to case: after the S the characters 1, 2 and 9 decide,
        // so S10 comes before s2. A numeric order would put S10 last, and a byte-wise one s2.
        QCOMPARE(kolom(w, 1), (QStringList{"S10", "s2", "S9"}));
        QStringList sel;
        // Row 2 is S9, the last by code and the one with the full set of values.
        for (int c = 1; c < 9; ++c)
            sel << uji::teks(lv, 2, c);
        // The stored text exactly, the trailing blank too; the balance has no column.
        QCOMPARE(sel, (QStringList{"S9", "Sembilan ", "Jl. A", "0274", "", "Ani", "BCA 1", "ket"}));
        // The first row is selected after filling, so Edit and Hapus have a supplier without a
        // click.
        QCOMPARE(uji::terpilih(lv), 0);
        // "Cari..." is real text in the box, not a placeholder property, which is why text()
        // returns it.
        QCOMPARE(cari(w)->text(), QString("Cari..."));
    }

    void cariKolomGabungan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&j](const char* nama, const char* teks, const QStringList& kode) {
                QTest::addRow("%s/%s", qPrintable(j), nama) << j << QString::fromLatin1(teks) << kode;
            };
            baris("alamat", "melati", {"A1"});
            // The account number is shown in the list but is not part of the searched text, so
            // A3's "Mandiri 77" gives no match.
            baris("rekening tidak dicari", "MANDIRI", {});
            // The balance is the reverse case: it has no column in the list, yet it is searched.
            // 1500 is found inside A2's 150000.
            baris("saldo dicari", "1500", {"A2"});
            baris("tanpa huruf besar", "PT KARYA", {"A2"});
            // The match begins with the last character of the code A2 and runs into the name "pt
            // karya", since the columns are joined without a separator.
            baris("melintasi kolom", "2pt", {"A2"});
            baris("kosong semua", "", {"A1", "A2", "A3"});
            baris("tidak ada", "qqq", {});
            // A percent sign in the search text acts as the SQL wildcard. Here it bridges the
            // stretch between "Toko Satu" and "Jl. Melati 4" in A1's joined columns.
            baris("persen wildcard", "satu%melati", {"A1"});
            // The underscore stands for exactly one character, so a_ matches the code of each of
            // the three suppliers. None of them contains an underscore.
            baris("garis bawah satu huruf", "a_", {"A1", "A2", "A3"});
        }
    }
    void cariKolomGabungan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        DuniaMaster d(bersama.untuk(jenis));
        // The NULL columns are on purpose: joining with NULL must not make the whole text NULL, or
        // A1 and A2 could never be found.
        d.suplier({{"Kode", "A1"}, {"Nama", "Toko Satu"}, {"Alamat", "Jl. Melati 4"}, {"Email", db::Null()},
                   {"Keterangan", "diskon 5%"}});
        d.suplier({{"Kode", "A2"}, {"Nama", "pt karya"}, {"SaldoHutang", "150000"}, {"Alamat", db::Null()}});
        d.suplier({{"Kode", "A3"}, {"Nama", "Toko Tiga"}, {"Rekening", "Mandiri 77"}});
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        ketikCari(w, teks);
        QStringList hasil = kolom(w, 1);
        QStringList nomor = kolom(w, 0);
        // Just the codes are sorted. The numbers stay in display order, because the next check is
        // that they run from 1 without gaps.
        hasil.sort();
        QCOMPARE(hasil, kode);
        QStringList urut;
        // Builds the expected numbers from the count of matches: two codes give 1 and 2, and no
        // match gives an empty list.
        for (int i = 1; i <= kode.size(); ++i)
            urut << QString::number(i);
        QCOMPARE(nomor, urut);
        // The search leaves its text in the box, so the user can see what the list is narrowed to.
        QCOMPARE(cari(w)->text(), teks);
    }

    void hakPadaTombolDanKunci_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QVariantMap>("hak");
        QTest::addColumn<bool>("tambah");
        QTest::addColumn<bool>("rubah");
        QTest::addColumn<bool>("hapus");
        // With no operator name the rights do not apply and the three buttons are shown.
        QTest::newRow("tanpa operator") << QString() << QVariantMap() << true << true << true;
        // Hilang logs in without a rights row being stored for him, which hides the three buttons.
        QTest::newRow("baris hilang") << QStringLiteral("Hilang") << QVariantMap() << false << false << false;
        QTest::newRow("edit ditolak")
            << QStringLiteral("Budi")
            << QVariantMap{{"SuplierA", "True"}, {"SuplierB", "False"}, {"SuplierC", "True"}} << true << false
            << true;
        // NULL counts as not allowed, and so does SuplierC, which is not given here. The
        // lower-case true for SuplierB still grants the edit.
        QTest::newRow("NULL menyembunyikan")
            << QStringLiteral("Sari") << QVariantMap{{"SuplierA", db::Null()}, {"SuplierB", "true"}} << false << true
            << false;
    }
    void hakPadaTombolDanKunci()
    {
        QFETCH(QString, nama);
        QFETCH(QVariantMap, hak);
        QFETCH(bool, tambah);
        QFETCH(bool, rubah);
        QFETCH(bool, hapus);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // Creates a rights row just for the named operators that should have one; the empty name
        // and Hilang go without.
        if (nama != QLatin1String("Hilang") && !nama.isEmpty()) {
            QVariantMap denganJendela = hak;
            // The right to open the window itself is added here, so the data rows need to list
            // just the rights under test.
            denganJendela.insert(QStringLiteral("suplier"), QStringLiteral("True"));
            d.operatorDengan(nama, denganJendela);
        }
        d.suplier({{"Kode", "S1"}, {"Nama", "Satu"}});
        d.masuk(nama);
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        if (nama == QLatin1String("Hilang")) {
            // Without a rights row the ribbon refuses the window; the window itself shows no button.
            w = qobject_cast<AaSuplier*>(ui::beriFokus(QStringLiteral("AaSuplier")));
            d.proses();
        }
        QVERIFY(w);
        QCOMPARE(!tombol(w, "CmdTambah")->isHidden(), tambah);
        QCOMPARE(!tombol(w, "CmdRubah")->isHidden(), rubah);
        QCOMPARE(!tombol(w, "CmdHapus")->isHidden(), hapus);
        // The search box and the exit button do not depend on the rights and stay visible in each
        // data row.
        QVERIFY(!cari(w)->isHidden());
        QVERIFY(!tombol(w, "CmdKeluar")->isHidden());

        // Pairs a key with the window it opens and the right behind it, so that a key is expected
        // to work exactly when its button is shown.
        struct Kunci {
            Qt::Key tombol;
            const char* jendela;
            bool boleh;
        };
        for (const Kunci& k : {Kunci{Qt::Key_T, "AaSuplierInput", tambah}, Kunci{Qt::Key_E, "AaSuplierInput", rubah},
                               Kunci{Qt::Key_H, "AaSuplierHapus", hapus}}) {
            // Both modifiers do the same, so each letter is tried with Ctrl and with Alt.
            for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier}) {
                QTest::keyClick(daftar(w), k.tombol, m);
                QCOMPARE(ui::termuat(QString::fromLatin1(k.jendela)), k.boleh);
                // T and E open the same form. Without closing it after each press, the next check
                // would still see the form from the press before.
                ui::tutupJendela(QString::fromLatin1(k.jendela));
                prosesAcara();
            }
        }
        // Item views take mouse events on their viewport, so the click is sent there, at the
        // centre of row 0. A double click acts as Edit and is therefore bound to the same right.
        QTest::mouseDClick(daftar(w)->viewport(), Qt::LeftButton, {},
                           uji::kotak(daftar(w), 0).center());
        QCOMPARE(ui::termuat(QStringLiteral("AaSuplierInput")), rubah);
    }

    void kunciDenganShiftTidakBerbuat()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // The modifiers must match exactly. Shift added to Ctrl, or Ctrl and Alt together, do not
        // count as the shortcut, although Ctrl+T and Alt+T each open the form.
        QTest::keyClick(daftar(w), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(daftar(w), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierInput")));
    }

    void daftarKosong()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        QCOMPARE(uji::jumlahBaris(daftar(w)), 0);
        // With no row to act on, Edit and Hapus do nothing. In particular the main window must
        // stay enabled, since there would be no dialog whose closing enables it again.
        w->CmdRubah_Click();
        w->CmdHapus_Click();
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierInput")));
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierHapus")));
        QVERIFY(u->isEnabled());
        // Adding needs no selected row, so it works on an empty list and opens the form with an
        // empty code.
        w->CmdTambah_Click();
        auto* f = ui::jendela(QStringLiteral("AaSuplierInput"));
        QVERIFY(f);
        QVERIFY(!f->parentWidget());  // a dialog of its own, not in the MDI area
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("TxtKode"))->text(), QString());
        QVERIFY(!u->isEnabled());
    }

    void editBarisTerpilih()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S1"}, {"Nama", "Satu"}});
        d.suplier({{"Kode", "S2"}, {"Nama", "Dua"}, {"Telpon", "0812"}});
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // Row 1 is S2 in the order by code. Choosing it over the preselected row 0 shows that the
        // edit follows the selection.
        uji::pilih(daftar(w), 1);
        // The values come from the table, not from the list.
        d.db.koneksi()->execute(QStringLiteral("UPDATE MASTERSUPLIER SET Nama = ? WHERE Kode = ?"), {"Dua Baru", "S2"});
        w->CmdRubah_Click();
        auto* f = ui::jendela(QStringLiteral("AaSuplierInput"));
        QVERIFY(f);
        // The list was filled before the update and knows the name as Dua, so "Dua Baru" can only
        // come from a fresh read by code.
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("TxtNama"))->text(), QString("Dua Baru"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("TxtTelpon"))->text(), QString("0812"));
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("CmdSimpanEdit"))->isHidden());
    }

    void hapusLewatDialog()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // The trailing blank in the code must survive from the list to the dialog and on to the
        // delete, and the NULL address shows how the dialog fills a gap.
        d.suplier({{"Kode", "S1 "}, {"Nama", "Satu"}, {"Alamat", db::Null()}});
        d.suplier({{"Kode", "S2"}, {"Nama", "Dua"}, {"Alamat", "Jl. B"}});
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"SuplierKode", "S1 "}, {"SuplierNama", "Satu"}});
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // Narrowing the list to S1 first lets the later check show that the delete brings back the
        // full list, not the search result.
        ketikCari(w, QStringLiteral("satu"));
        QCOMPARE(kolom(w, 1), QStringList{"S1 "});
        w->CmdHapus_Click();
        auto* dlg = ui::jendela<AaSuplierHapus>(QStringLiteral("AaSuplierHapus"));
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Konfirmasi"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtKode"))->text(), QString("S1 "));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtNama"))->text(), QString("Satu"));
        // A missing address appears as a dash in the dialog.
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtAlamat"))->text(), QString("-"));
        QVERIFY(!u->isEnabled());
        bool dialogTerbuka = false;
        // The callback runs while the message box is up and records the state at that moment.
        // After the click it could no longer be seen, as the dialog closes once the message is
        // confirmed.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            dialogTerbuka = ui::termuat(QStringLiteral("AaSuplierHapus")) && !u->isEnabled();
        });
        dlg->findChild<QPushButton*>(QStringLiteral("CmdHapus"))->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Suplier berhasil dihapus "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        // The success message must come while the dialog is still open and the main window still
        // disabled; they are released afterwards.
        QVERIFY(dialogTerbuka);
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplierHapus")));
        QVERIFY(u->isEnabled());
        // Every supplier by code again; the search box keeps its text; the item keeps its supplier.
        QCOMPARE(kolom(w, 1), QStringList{"S2"});
        QCOMPARE(cari(w)->text(), QString("satu"));
        // The item still names the deleted supplier, trailing blank included. Deleting a supplier
        // does not touch the goods that refer to it.
        QCOMPARE(d.baca(QStringLiteral("SELECT SuplierKode FROM MASTERBARANG")).at(0).teks("SuplierKode"),
                 QString("S1 "));
    }

    void hapusBarisHilang()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S1"}, {"Nama", "Satu"}});
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // The row disappears after the list was filled but before the dialog opens, so the list
        // still offers S1.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
        w->CmdHapus_Click();
        auto* dlg = ui::jendela<AaSuplierHapus>(QStringLiteral("AaSuplierHapus"));
        QVERIFY(dlg);
        // The dialog opens even though the supplier cannot be found, and shows dashes for the
        // missing values. The click on CmdHapus is what reports the missing row.
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtKode"))->text(), QString("-"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtNama"))->text(), QString("-"));
        dlg->findChild<QPushButton*>(QStringLiteral("CmdHapus"))->click();
        QCOMPARE(d.pesan.teks(), QStringList{kTidakDitemukan});
        QCOMPARE(d.pesan.terakhir().judul, QString("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        prosesAcara();
        // After the failed delete the list is read again, so the vanished supplier no longer
        // appears.
        QCOMPARE(uji::jumlahBaris(daftar(w)), 0);
        QVERIFY(u->isEnabled());
    }

    void batalDanKotakTutup_data()
    {
        QTest::addColumn<bool>("batal");
        QTest::newRow("BATAL") << true;
        QTest::newRow("kotak tutup") << false;
    }
    void batalDanKotakTutup()
    {
        QFETCH(bool, batal);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S1"}, {"Nama", "Satu"}});
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        w->CmdHapus_Click();
        // Held as a QPointer because the dialog is destroyed during the test. A plain pointer
        // would dangle, while this one turns null and lets the test check for it.
        QPointer<QWidget> dlg = ui::jendela(QStringLiteral("AaSuplierHapus"));
        QVERIFY(dlg);
        if (batal)
            dlg->findChild<QPushButton*>(QStringLiteral("CmdBatal"))->click();
        else
            dlg->close();
        prosesAcara();
        QVERIFY(dlg.isNull());
        QVERIFY(u->isEnabled());
        // Both ways out leave the supplier in the table and show no message.
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERSUPLIER")).size(), 1);
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    void aktivasiMengembalikanDaftar()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.suplier({{"Kode", "S1"}, {"Nama", "Satu"}});
        d.suplier({{"Kode", "S2"}, {"Nama", "Dua"}});
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        ketikCari(w, QStringLiteral("dua"));
        QCOMPARE(kolom(w, 1), QStringList{"S2"});
        // Moves the focus to another window and back, since it is the activation of the list
        // window that refills it. The events are processed after each step, so that the two
        // changes take effect one after the other.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        prosesAcara();
        ui::beriFokus(QStringLiteral("AaSuplier"));
        prosesAcara();
        // Coming back drops the search: the list holds both suppliers again and the box returns to
        // its initial text.
        QCOMPARE(kolom(w, 1), (QStringList{"S1", "S2"}));
        QCOMPARE(cari(w)->text(), QString("Cari..."));
    }

    void ctrlKMenutup()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        auto* w = d.buka<AaSuplier>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        // Sent to the search box rather than the list, so the key to close must work while the
        // user is typing there.
        QTest::keyClick(cari(w), Qt::Key_K, Qt::ControlModifier);
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaSuplier")));
        QVERIFY(d.pesan.jumlah() == 0);
    }
};

QTEST_MAIN(TstAaSuplier)
#include "tst_AaSuplier.moc"
