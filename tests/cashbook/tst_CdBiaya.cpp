// The expense book window and its entry dialog on both engines: a new expense writes two equal rows
// with both messages and one drawer kick, a failing cash book row leaves neither and keeps the
// dialog editable, an edit whose mirror is gone says so; deleting an expense keeps its mirror; the
// category filter; the two category editors refill their dialog's list on closing.
#include "DuniaKas.h"

#include "cashbook/EditorKategori.h"
#include "masterdata/DialogHapusMaster.h"

#include <QLabel>
#include <QtTest>

using namespace wp;

namespace {

// Opens the entry dialog through the window's own add button. The dialog lookup can come back
// null, so each caller verifies the result before using it.
DialogEntriBuku* bukaBaru(DuniaKas& d, CdBiaya* w)
{
    w->findChild<QPushButton*>("CmdTambah")->click();
    return d.dialog("CdBiayaInput");
}

// Fills the fields by hand and leaves saving to the caller. The category and description are
// fixed, so two entries differ only in number and amount.
void isiBiaya(DialogEntriBuku* f, const QString& faktur, const QString& jumlah)
{
    DuniaKas::ketik(f->TxtFaktur, faktur);
    DuniaKas::ketikKombo(f->TxtKategori, QStringLiteral("Listrik"));
    f->TxtKeterangan->setPlainText(QStringLiteral("Bayar listrik"));
    DuniaKas::ketik(f->TxtPengeluaran, jumlah);
}

// Ends in "FROM " so that a table name can be appended. Reading both tables with one column order
// is what allows them to be compared by index.
const QString kKolom =
    QStringLiteral("SELECT Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
                   "Status, PemasukanPengeluaran FROM ");

} // namespace

// Each test builds its own DuniaKas, so no rows or messages carry over between tests. Only the
// first test has a data function; the others run once on the default engine.
class TstCdBiaya : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, even when a QVERIFY has returned
    // early, so a failed test leaves no window open for the next one.
    void cleanup() { ui::tutupSemuaJendela(); }

    void biayaBaruDuaTabel_data() { DatabaseUji::tambahKolomJenis(); }
    void biayaBaruDuaTabel()
    {
        QFETCH(QString, jenis);
        DuniaKas d(jenis);
        QVERIFY(d.laci.ok());
        d.masuk();
        CdBiaya* w = d.bukaBiaya();
        QVERIFY(w);
        DialogEntriBuku* f = bukaBaru(d, w);
        QVERIFY(f);
        // Direction and income are hidden for an expense, yet the hidden combo must still hold
        // PENGELUARAN, because that value ends up in both rows.
        QVERIFY(f->TxtPemasukanPengeluaran->isHidden() && f->TxtPemasukan->isHidden());
        QCOMPARE(f->TxtPemasukanPengeluaran->currentText(), QStringLiteral("PENGELUARAN"));
        f->CmdKodeAuto->click();
        // The number is the prefix plus date and time, here 05-03-2026 and 14:15:03, so the exact
        // match depends on the test world's clock standing still.
        QCOMPARE(f->TxtFaktur->text(), QStringLiteral("Biaya-05032026-141503"));
        isiBiaya(f, f->TxtFaktur->text(), QStringLiteral("1500"));
        // Drops earlier messages so that the exact comparison below sees only what this save says.
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        // The trailing blanks belong to the texts, and the order matters: the expense is reported
        // before its cash book row.
        QCOMPARE(d.pesan.teks(),
                 (QStringList{"Data Biaya berhasil disimpan      ", "Data Kas berhasil disimpan      "}));
        // The whole buffer is compared, so a second kick would add bytes and fail here.
        QCOMPARE(d.laci.bacaSemua(2000), QByteArray::fromHex("1b401b700019fa"));
        const db::Rows b = d.baca(kKolom + QStringLiteral("Biaya"));
        const db::Rows k = d.baca(kKolom + QStringLiteral("Kas"));
        QCOMPARE(b.size(), 1);
        QCOMPARE(k.size(), 1);
        // The bound 9 is the number of columns in kKolom and must change with it. Comparing as
        // text avoids differences in column type.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(k.at(0).nilai(i).toString(), b.at(0).nilai(i).toString());
        QCOMPARE(b.at(0).teks("Pengeluaran"), QStringLiteral("1500"));
        QCOMPARE(b.at(0).teks("Pemasukan"), QStringLiteral("0"));
        QCOMPARE(b.at(0).teks("PemasukanPengeluaran"), QStringLiteral("PENGELUARAN"));
        f->CmdKeluar->click();
        d.proses();
        QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("1,500"));

        // A failing cash book row: neither row stays, the dialog keeps its entry, no kick.
        f = bukaBaru(d, w);
        QVERIFY(f);
        // The trigger refuses inserts into Kas alone, so the save fails between its two tables.
        // SQLite raises the error with RAISE, the other engine with SIGNAL, hence two statements.
        if (d.db.sqlite())
            d.db.koneksi()->execute(QStringLiteral(
                "CREATE TRIGGER tolakKas BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'tolak'); END"));
        else
            d.db.koneksi()->execute(
                QStringLiteral("CREATE TRIGGER tolakKas BEFORE INSERT ON Kas FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tolak'"));
        isiBiaya(f, QStringLiteral("B-2"), QStringLiteral("700"));
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        // The single row left in each table is the first expense. Two rows in Biaya would mean
        // that B-2 had outlived its refused cash book row.
        QCOMPARE(d.jumlah(QStringLiteral("Biaya")), 1);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 1);
        QVERIFY(f->CmdSimpan->isEnabled() && f->TxtPengeluaran->isEnabled());
        QCOMPARE(f->TxtPengeluaran->text(), QStringLiteral("700"));
        QVERIFY(d.laci.bacaSemua(300).isEmpty());
        d.db.koneksi()->execute(QStringLiteral("DROP TRIGGER tolakKas"));
        f->CmdKeluar->click();
        d.proses();

        // The mirror deleted in the cash book: the edit rewrites the expense and says the row is gone.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM Kas"));
        // No row is picked first: the list holds one expense, and the 1500 checked below shows
        // that it was the one loaded.
        w->findChild<QPushButton*>("CmdRubah")->click();
        f = d.dialog("CdBiayaInput");
        QVERIFY(f && !f->CmdSimpanEdit->isHidden());
        QCOMPARE(f->TxtPengeluaran->text(), QStringLiteral("1500"));
        DuniaKas::ketik(f->TxtPengeluaran, QStringLiteral("1600"));
        d.pesan.bersihkan();
        f->CmdSimpanEdit->click();
        // The missing mirror does not undo the edit: the expense is saved as 1600 and reported
        // first, then the second message tells of the lost row.
        QCOMPARE(d.pesan.teks(),
                 (QStringList{"Data Biaya berhasil disimpan      ",
                              "Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"}));
        QCOMPARE(d.baca(QStringLiteral("SELECT Pengeluaran FROM Biaya")).at(0).teks("Pengeluaran"),
                 QStringLiteral("1600"));
        // An edit does not insert the mirror again, and it does not kick the drawer either.
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QVERIFY(d.laci.bacaSemua(300).isEmpty());
    }

    // Deleting an expense keeps its cash book row; the category filter narrows the list.
    void hapusDanFilterKategori()
    {
        DuniaKas d;
        // Rows are inserted directly, without the dialog. B1 alone gets a cash book row, so the
        // count of 1 at the end can only be its surviving mirror.
        d.baris(QStringLiteral("Biaya"), "B1", DuniaKas::hari(), "PENGELUARAN", "0", "1500", "", "air",
                "Air");
        d.baris(QStringLiteral("Biaya"), "B2", DuniaKas::hari(), "PENGELUARAN", "0", "250", "", "sewa",
                "sewa");
        d.kas("B1", DuniaKas::hari(), "PENGELUARAN", "0", "1500", "", "air");
        d.sisip(QStringLiteral("BiayaKategori2"), {{"Nilai", "Sewa"}});
        d.masuk();
        CdBiaya* w = d.bukaBiaya();
        QVERIFY(w);
        auto* lv = w->findChild<QAbstractItemView*>("LV1");
        QCOMPARE(uji::jumlahBaris(lv), 2);
        QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("1,750"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("BIAYA"));
        QCOMPARE(w->TxtPilihan->objectName(), QStringLiteral("TxtKategori"));
        QCOMPARE(w->TxtPilihan->count(), 2); // SEMUA and Sewa
        // Case is ignored: typed SEWA finds the row stored as "sewa", though the category table
        // spells it "Sewa".
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("SEWA"));
        QCOMPARE(DuniaKas::kolom(lv, 1), QStringList{"B2"});
        // Blanks around the word and its case do not matter, so this still means all categories.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral(" semua "));
        QCOMPARE(uji::jumlahBaris(lv), 2);
        // The filter wants the whole name, so the prefix "Se" matches nothing. The total then goes
        // blank instead of showing 0.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("Se"));
        QCOMPARE(uji::jumlahBaris(lv), 0);
        QCOMPARE(w->TxtPengeluaran->text(), QString());

        // The list is empty after the last filter, so it must be widened before B1 can be picked.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("SEMUA"));
        QVERIFY(uji::pilihTeks(lv, QStringLiteral("B1"), 1));
        w->findChild<QPushButton*>("CmdHapus")->click();
        auto* h = d.dialog<DialogHapusMaster>("CdBiayaHapus");
        QVERIFY(h);
        // Lower-case "air" is the description; the category of B1 is "Air".
        QCOMPARE(h->findChild<QLabel*>("TxtNama")->text(), QStringLiteral("air"));
        d.pesan.bersihkan();
        h->findChild<QPushButton*>("CmdHapus")->click();
        d.proses();
        QCOMPARE(d.pesan.teks(), QStringList{"Biaya berhasil dihapus "});
        QCOMPARE(DuniaKas::kolom(lv, 1), QStringList{"B2"});
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 1);
    }

    void editorKategoriBiaya()
    {
        DuniaKas d;
        d.sisip(QStringLiteral("BiayaKategori2"), {{"Nilai", "Sewa"}});
        d.masuk();
        CdBiaya* w = d.bukaBiaya();
        QVERIFY(w);
        DialogEntriBuku* f = bukaBaru(d, w);
        QVERIFY(f);
        QCOMPARE(f->TxtKategori->count(), 1);
        // This text is in no category list, so the last check can tell whether refilling the combo
        // keeps what the user typed.
        DuniaKas::ketikKombo(f->TxtKategori, QStringLiteral("ketik"));
        f->CmdKategori->click();
        auto* e = d.dialog<EditorKategori>("CdBiayaInputKategori");
        QVERIFY(e);
        QVERIFY(!f->isEnabled());
        QCOMPARE(uji::judul(e->LV2, 1), QStringLiteral("Kategori Biaya"));
        QCOMPARE(DuniaKas::kolom(e->LV2, 1), QStringList{"Sewa"});
        // Blanks alone are refused; a name the list holds in another case is not added, silently.
        DuniaKas::ketik(e->TxtKategori2, QStringLiteral("   "));
        d.pesan.bersihkan();
        e->CmdTambah2->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Masukkan Kategori"});
        // Trimmed and compared without case this equals "Sewa", so the field is emptied but no row
        // is added.
        DuniaKas::ketik(e->TxtKategori2, QStringLiteral(" sewa "));
        d.pesan.bersihkan();
        e->CmdTambah2->click();
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(DuniaKas::kolom(e->LV2, 1), QStringList{"Sewa"});
        QVERIFY(e->TxtKategori2->text().isEmpty());
        DuniaKas::ketik(e->TxtKategori2, QStringLiteral(" Listrik "));
        e->CmdTambah2->click();
        // The new name is stored trimmed and comes after "Sewa", so the list is not alphabetical
        // and row 0 below is still "Sewa".
        QCOMPARE(DuniaKas::kolom(e->LV2, 1), (QStringList{"Sewa", "Listrik"}));
        // Delete: No keeps it; Yes deletes it and says so.
        uji::pilih(e->LV2, 0);
        d.pesan.bersihkan();
        // The answer is set before the click because the question is asked while the click is
        // being handled.
        d.pesan.jawab(ui::Jawaban::Tidak);
        e->CmdHapus2->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Hapus Sewa  ?"});
        QCOMPARE(d.jumlah(QStringLiteral("BiayaKategori2")), 2);
        d.pesan.jawab(ui::Jawaban::Ya);
        e->CmdHapus2->click();
        // Only the last message is checked, since the question asked again comes before it.
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Kategori berhasil dihapus "));
        QCOMPARE(DuniaKas::kolom(e->LV2, 1), QStringList{"Listrik"});

        // Closing the editor enables the dialog again and refills its combo; pending events are
        // processed before either is checked.
        e->close();
        d.proses();
        QVERIFY(f->isEnabled());
        QStringList isi;
        for (int i = 0; i < f->TxtKategori->count(); ++i)
            isi << f->TxtKategori->itemText(i);
        QCOMPARE(isi, QStringList{"Listrik"});
        QCOMPARE(f->TxtKategori->currentText(), QStringLiteral("ketik"));
    }

    // The cash editor refills the dialog's list for its direction: income from list 1.
    void editorKategoriKas()
    {
        DuniaKas d;
        d.sisip(QStringLiteral("KasKategori2"), {{"Nilai", "Belanja"}});
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        w->findChild<QPushButton*>("CmdTambah")->click();
        DialogEntriBuku* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        DuniaKas::ketikKombo(f->TxtPemasukanPengeluaran, QStringLiteral("pemasukan"));
        // "Belanja" sits in list 2, the expense side, so an income entry starts with no
        // categories.
        QCOMPARE(f->TxtKategori->count(), 0);
        f->CmdKategori->click();
        auto* e = d.dialog<EditorKategori>("FrmKasInputKategori");
        QVERIFY(e);
        QCOMPARE(uji::judul(e->LV1, 1), QStringLiteral("Kategori Pemasukan"));
        QCOMPARE(DuniaKas::kolom(e->LV2, 1), QStringList{"Belanja"});
        DuniaKas::ketik(e->TxtKategori1, QStringLiteral("Modal"));
        e->CmdTambah1->click();
        e->close();
        d.proses();
        QVERIFY(f->isEnabled());
        // A count of 1 shows that only list 1 was read: "Modal" arrives and "Belanja" stays out.
        QCOMPARE(f->TxtKategori->count(), 1);
        QCOMPARE(f->TxtKategori->itemText(0), QStringLiteral("Modal"));
    }
};

QTEST_MAIN(TstCdBiaya)
#include "tst_CdBiaya.moc"
