// The cash book window and its entry dialog driven as an operator drives them: the filters with the
// heading, print buttons and totals, the search, the rights, no keys of its own; a new income with
// its number, row, message and one drawer kick, its edit without a kick; the refusals; two rows of
// one number edited and deleted by the selected row; a long stored description kept by an edit; the
// printouts from the window.
#include "DuniaKas.h"

#include "masterdata/DialogHapusMaster.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QtTest>

using namespace wp;

namespace {

// The fixture, dated around the fixed day.
void campuran(DuniaKas& d)
{
    // With the default range ending today, K1 to K5 are in: income 1500 + 1000 + 200 = 2700,
    // expense 250 + 300 = 550, balance 2150. The direction words are stored in mixed case on
    // purpose of the filter checks, which must find each spelling.
    const QDate h = DuniaKas::hari();
    d.kas("K1", h, "PEMASUKAN", "1500", "0", "Budi");
    d.kas("K2", h, "pemasukan", "1000", "0", "Ani");
    d.kas("K3", h, "pengeluaran", "0", "250", "Budi");
    d.kas("K4", h.addDays(-3), "PENGELUARAN", "0", "300", "Ani");
    d.kas("K5", h, "Pemasukan", "200", "0", "Budi");
    // One day past the default end date, so the income total would read 3,699 instead of 2,700 if
    // the upper bound let it in.
    d.kas("K6", h.addDays(1), "PEMASUKAN", "999", "0", "Budi");
    d.operatorDengan("Budi", {});
    d.operatorDengan("Ani", {});
}

// Sorted, so the comparisons check which rows are listed and not the order the window lists them
// in.
QStringList faktur(FrmKas* w)
{
    QStringList f = DuniaKas::kolom(w->findChild<QAbstractItemView*>("LV1"), 1);
    f.sort();
    return f;
}

// The texts as displayed, not numbers: the tests tell an empty box from "0" and check the
// thousands grouping too.
QStringList total(FrmKas* w)
{
    return {w->TxtPemasukan->text(), w->TxtPengeluaran->text(), w->TxtSaldo->text()};
}

// isHidden() reports a button's own hidden state, so the result does not depend on whether its
// parents are on screen. The names come in the order of tombolCetak.
QStringList tombolTerlihat(FrmKas* w)
{
    QStringList t;
    for (QPushButton* b : w->tombolCetak)
        if (!b->isHidden())
            t << b->objectName();
    return t;
}

} // namespace

// Each test builds its own DuniaKas, fills it before or after signing in, opens the window through
// it and reads back widgets, recorded messages, table rows and printouts. No test relies on data
// left by another.
class TstFrmKas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed check
    // has returned early, so a window left open does not leak into the next one.
    void cleanup() { ui::tutupSemuaJendela(); }

    // One window goes through all the steps, and the filters stay set between them: a step starts
    // from the direction, operator and dates the step before left behind.
    void filterJudulDanTotal()
    {
        DuniaKas d;
        campuran(d);
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        // Both ends of the range count: K5, dated today, is listed, and K4, three days back, lies
        // well inside the 30 days.
        QCOMPARE(w->TxtTanggal1->date(), DuniaKas::hari().addDays(-30));
        QCOMPARE(w->TxtTanggal2->date(), DuniaKas::hari());
        QCOMPARE(faktur(w), (QStringList{"K1", "K2", "K3", "K4", "K5"}));
        QCOMPARE(total(w), (QStringList{"2,700", "550", "2,150"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("CASH FLOW"));
        QCOMPARE(tombolTerlihat(w), QStringList{"CmdCetak"});
        QCOMPARE(w->TxtOperator->count(), 3); // SEMUA and the two operators

        // Typed in small letters, it must still find K1, K2 and K5, whose stored words are
        // "PEMASUKAN", "pemasukan" and "Pemasukan".
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("pemasukan"));
        QCOMPARE(faktur(w), (QStringList{"K1", "K2", "K5"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS MASUK"));
        QCOMPARE(tombolTerlihat(w), QStringList{"CmdCetakPemasukan"});
        // The filtered list is expected to show the direction in capitals, whereas the search in
        // cariMembiarkanTotal shows Z1 with the spelling it was stored with.
        QCOMPARE(uji::teks(uji::daftar(w), 1, 3), QStringLiteral("PEMASUKAN"));

        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("PENGELUARAN"));
        QCOMPARE(faktur(w), (QStringList{"K3", "K4"}));
        // Rows are listed but none is an income, so that total is "0" and the balance is 0 - 550 =
        // -550. Compare the empty texts below, which mean that no row was listed at all.
        QCOMPARE(total(w), (QStringList{"0", "550", "-550"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS KELUAR"));

        // Spaces around the word and small letters must not matter. Together with the operator
        // Budi only K3 remains, because K4, the other expense, belongs to Ani.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral(" pengeluaran "));
        DuniaKas::ketikKombo(w->TxtOperator, QStringLiteral("Budi"));
        QCOMPARE(faktur(w), QStringList{"K3"});
        // Part of a name lists nothing; the totals are then empty, not "0".
        DuniaKas::ketikKombo(w->TxtOperator, QStringLiteral("Bud"));
        QCOMPARE(faktur(w), QStringList{});
        QCOMPARE(total(w), (QStringList{"", "", ""}));

        // Another direction word: no heading, the print buttons stay as they were.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("XYZ"));
        QCOMPARE(w->TxtHeader->text(), QString());
        QCOMPARE(tombolTerlihat(w), QStringList{"CmdCetakPengeluaran"});

        // Activation sets the operator back to SEMUA; the direction stays.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("SEMUA"));
        DuniaKas::ketikKombo(w->TxtOperator, QStringLiteral("Ani"));
        // Ani has one income, K2, and one expense, K4, so the pair shows that SEMUA lifts the
        // direction filter while the operator filter holds.
        QCOMPARE(faktur(w), (QStringList{"K2", "K4"}));
        // Called directly, so the step does not depend on the desktop delivering an activation
        // event.
        w->Form_Activate();
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(faktur(w), (QStringList{"K1", "K2", "K3", "K4", "K5"}));

        // The start after the end: nothing, empty totals.
        w->TxtTanggal1->setDate(DuniaKas::hari().addDays(1));
        w->TxtTanggal2->setDate(DuniaKas::hari());
        QCOMPARE(faktur(w), QStringList{});
        QCOMPARE(total(w), (QStringList{"", "", ""}));
    }

    // The search finds by number, text and category whatever the dates; the totals stay.
    void cariMembiarkanTotal()
    {
        DuniaKas d;
        campuran(d);
        // A year old, so outside the window's default range, and its text holds "Piutang" with a
        // capital while the search below is typed in small letters.
        d.kas("Z1", DuniaKas::hari().addYears(-1), "Pemasukan", "5", "0", "Ani", "Bayar Piutang: BP-1");
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        auto* cari = w->findChild<QLineEdit*>("TxtCari");
        DuniaKas::ketik(cari, QStringLiteral("piutang"));
        QTest::keyClick(cari, Qt::Key_Return);
        QCOMPARE(faktur(w), QStringList{"Z1"});
        QCOMPARE(uji::teks(uji::daftar(w), 0, 3), QStringLiteral("Pemasukan"));
        // Still the sums of K1 to K5. Had the totals followed the search result, they would show
        // Z1 alone, with an income of 5.
        QCOMPARE(total(w), (QStringList{"2,700", "550", "2,150"}));
    }

    // Rights fail closed; the window has no Ctrl/Alt keys of its own.
    void hakDanTombol()
    {
        DuniaKas d;
        d.kas("K1", DuniaKas::hari(), "PEMASUKAN", "1500", "0", "Budi");
        // One right is granted, one is stored as null and one as "False". Null must count as
        // refused, so both CmdRubah and CmdHapus stay hidden and only CmdTambah shows.
        d.operatorDengan("Budi",
                         {{"Kas", "True"}, {"KasA", "True"}, {"KasB", QVariant()}, {"KasC", "False"}});
        d.masuk(QStringLiteral("Budi"));
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        QVERIFY(!w->findChild<QPushButton*>("CmdTambah")->isHidden());
        QVERIFY(w->findChild<QPushButton*>("CmdRubah")->isHidden());
        QVERIFY(w->findChild<QPushButton*>("CmdHapus")->isHidden());
        auto* lv = w->findChild<QAbstractItemView*>("LV1");
        // A double-click on a row must not be a way round the hidden edit button. It is sent to
        // the viewport because that is the widget of an item view that receives mouse events.
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {},
                           uji::kotak(lv, 0).center());
        QTest::keyClick(lv, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(lv, Qt::Key_K, Qt::AltModifier);
        d.proses();
        // Neither the double-click nor the two key combinations may have opened the entry dialog,
        // and the list window itself must still be loaded.
        QVERIFY(!ui::termuat(QStringLiteral("FrmKasInput")));
        QVERIFY(ui::termuat(QStringLiteral("FrmKas")));
    }

    // One record is followed from the empty dialog to the table, the list and back into the
    // dialog, so the second half relies on the row saved in the first.
    void entriBaruLaluUbah()
    {
        DuniaKas d;
        // Checked first because the last line expects an empty read from the drawer, and a port
        // that never worked would satisfy that for the wrong reason.
        QVERIFY(d.laci.ok());
        // The only category stored, and the reason the category box must hold exactly one entry
        // once the income direction is chosen.
        d.sisip(QStringLiteral("KasKategori1"), {{"Nilai", "Modal"}});
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        w->findChild<QPushButton*>("CmdTambah")->click();
        auto* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        // The entry behaves as a modal dialog: the main window is disabled while it is open and
        // must be enabled again after CmdKeluar.
        QVERIFY(!d.utama()->isEnabled());
        // Both amount boxes are closed until a direction is chosen, and then just the matching one
        // opens, so a row cannot be given an income and an expense at once.
        QVERIFY(!f->TxtPemasukan->isEnabled() && !f->TxtPengeluaran->isEnabled());
        f->CmdKodeAuto->click();
        // Built from the fixed clock as day, month and year, then hours, minutes and seconds: 5
        // March 2026 at 14:15:03 gives 05032026-141503.
        QCOMPARE(f->TxtFaktur->text(), QStringLiteral("KAS-05032026-141503"));
        DuniaKas::ketikKombo(f->TxtPemasukanPengeluaran, QStringLiteral("PEMASUKAN"));
        QVERIFY(f->TxtPemasukan->isEnabled() && !f->TxtPengeluaran->isEnabled());
        QCOMPARE(f->TxtKategori->count(), 1);
        DuniaKas::ketikKombo(f->TxtKategori, QStringLiteral("Modal"));
        f->TxtKeterangan->setPlainText(QStringLiteral("Setoran modal"));
        DuniaKas::ketik(f->TxtPemasukan, QStringLiteral("1500"));
        // Forget earlier messages, so the comparison below proves that saving shows this one
        // message and no other.
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Data KAS berhasil disimpan      "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // The whole output is compared, so a second kick would make it longer and fail. Reading
        // also empties the port, which lets the read after the edit see only what the edit itself
        // sent.
        QCOMPARE(d.laci.bacaSemua(2000), QByteArray::fromHex("1b401b700019fa"));
        // After a save the entry is locked: the same data cannot be saved twice, the number can no
        // longer change, and printing becomes possible only now.
        QVERIFY(!f->CmdSimpan->isEnabled() && f->CmdCetak->isEnabled() && !f->TxtFaktur->isEnabled());
        QCOMPARE(f->CmdKeluar->text(), QStringLiteral("Selesai"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(r.size(), 1);
        const db::Baris b = r.at(0);
        QCOMPARE(b.teks("Faktur"), QStringLiteral("KAS-05032026-141503"));
        // Stored with the time set to midnight although the clock stands at 14:15:03; the time of
        // day survives only in the number.
        QCOMPARE(b.waktu("Tanggal"), QDateTime(DuniaKas::hari(), QTime(0, 0)));
        QCOMPARE(b.teks("Kategori"), QStringLiteral("Modal"));
        QCOMPARE(b.teks("Pemasukan"), QStringLiteral("1500"));
        // The amount box that stayed closed is written as "0", not left null.
        QCOMPARE(b.teks("Pengeluaran"), QStringLiteral("0"));
        QCOMPARE(b.teks("Keterangan"), QStringLiteral("Setoran modal"));
        QCOMPARE(b.teks("Operator"), QString());
        QVERIFY(b.isNull("Status"));
        QCOMPARE(b.teks("PemasukanPengeluaran"), QStringLiteral("PEMASUKAN"));
        // The window image on the printer.
        f->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 1);

        f->CmdKeluar->click();
        d.proses();
        QVERIFY(d.utama()->isEnabled());
        QCOMPARE(faktur(w), QStringList{"KAS-05032026-141503"});

        // The edit: filled from the row, the same row rewritten, no kick.
        w->findChild<QPushButton*>("CmdRubah")->click();
        // The dialog is looked up again, as the first one was closed. The same class serves both
        // modes and shows one save button in each: CmdSimpan for a new row, CmdSimpanEdit for an
        // existing one.
        f = d.dialog("FrmKasInput");
        QVERIFY(f && !f->CmdSimpanEdit->isHidden() && f->CmdSimpan->isHidden());
        QCOMPARE(f->TxtPemasukan->text(), QStringLiteral("1500"));
        QCOMPARE(f->TxtPengeluaran->text(), QStringLiteral("0"));
        QCOMPARE(f->TxtKategori->currentText(), QStringLiteral("Modal"));
        // A point followed by one digit is a decimal point and is accepted, unlike the "150.000"
        // that tempelDitolak expects to be refused as grouped thousands.
        DuniaKas::ketik(f->TxtPemasukan, QStringLiteral("1750.5"));
        d.pesan.bersihkan();
        f->CmdSimpanEdit->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Data KAS berhasil disimpan      "});
        QCOMPARE(d.baca(QStringLiteral("SELECT Pemasukan FROM Kas")).at(0).teks("Pemasukan"),
                 QStringLiteral("1750.5"));
        // Still one row: the edit updates the record and does not insert a second one.
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 1);
        QVERIFY(d.laci.bacaSemua(300).isEmpty());
    }

    // Each row takes a complete entry and spoils a single field, so the expected message can come
    // only from that field.
    void penolakan_data()
    {
        QTest::addColumn<QStringList>("isi"); // faktur, jenis, kategori, keterangan, jumlah
        QTest::addColumn<QString>("pesan");
        const QString nominal = QStringLiteral("    Isikan jumlah nominal    ");
        QTest::newRow("faktur kosong")
            << QStringList{"", "PEMASUKAN", "A", "B", "5"} << "    Isikan faktur    ";
        // Spaces alone count as empty, and the same holds for the description further down.
        QTest::newRow("faktur blank")
            << QStringList{"   ", "PEMASUKAN", "A", "B", "5"} << "    Isikan faktur    ";
        QTest::newRow("jenis kosong") << QStringList{"F", "", "A", "B", "5"} << "    Isikan Jenis    ";
        QTest::newRow("jenis XYZ") << QStringList{"F", "XYZ", "A", "B", "5"} << "    Isikan Jenis    ";
        QTest::newRow("kategori kosong")
            << QStringList{"F", "PEMASUKAN", "", "B", "5"} << "    Isikan Kategori    ";
        QTest::newRow("keterangan blank")
            << QStringList{"F", "PEMASUKAN", "A", "   ", "5"} << "  Isikan keterangan seperlunya   ";
        QTest::newRow("jumlah kosong") << QStringList{"F", "PEMASUKAN", "A", "B", ""} << nominal;
        QTest::newRow("jumlah negatif") << QStringList{"F", "PEMASUKAN", "A", "B", "-5"} << nominal;
        // The number must be the whole text: "12abc" is refused and not read as 12.
        QTest::newRow("jumlah 12abc") << QStringList{"F", "PEMASUKAN", "A", "B", "12abc"} << nominal;
    }
    // A refused save must leave no trace: one message, no table row, no drawer kick, and an entry
    // that is still open for correction.
    void penolakan()
    {
        QFETCH(QStringList, isi);
        QFETCH(QString, pesan);
        DuniaKas d;
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        w->findChild<QPushButton*>("CmdTambah")->click();
        auto* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        DuniaKas::ketik(f->TxtFaktur, isi[0]);
        // The amount box opens with the direction; "XYZ" is typed after it.
        DuniaKas::ketikKombo(f->TxtPemasukanPengeluaran, QStringLiteral("PEMASUKAN"));
        DuniaKas::ketik(f->TxtPemasukan, isi[4]);
        // For most data rows this types the same direction again; for "jenis kosong" and "jenis
        // XYZ" it replaces the valid one, after the amount has already been accepted by its box.
        DuniaKas::ketikKombo(f->TxtPemasukanPengeluaran, isi[1]);
        DuniaKas::ketikKombo(f->TxtKategori, isi[2]);
        f->TxtKeterangan->setPlainText(isi[3]);
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QVERIFY(f->CmdSimpan->isEnabled() && f->TxtFaktur->isEnabled());
        QVERIFY(d.laci.bacaSemua(300).isEmpty());
    }

    // Pasted in one piece, grouped thousands and an overlong number are refused at their box with
    // the shared messages; nothing is written and the entry stays.
    void tempelDitolak_data()
    {
        QTest::addColumn<QString>("faktur");
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        const QString ribuan = QStringLiteral(
            "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
        // Read with a decimal point this would be 150, a thousandth of what was meant, so it has
        // to be refused and not converted.
        QTest::newRow("titik ribuan") << "F1"
                                      << "150.000" << ribuan << "TxtPemasukan";
        QTest::newRow("koma ribuan") << "F1"
                                     << "1,500,000" << ribuan << "TxtPemasukan";
        // One character more than the limit of 250. The amount is valid here, so the number is the
        // only thing to refuse, and the focus must go to its box.
        QTest::newRow("faktur 251") << QString(251, QLatin1Char('F')) << "1500"
                                    << "Faktur terlalu panjang, paling banyak 250 karakter (sekarang 251)"
                                    << "TxtFaktur";
    }
    void tempelDitolak()
    {
        QFETCH(QString, faktur);
        QFETCH(QString, jumlah);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        DuniaKas d;
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        w->findChild<QPushButton*>("CmdTambah")->click();
        auto* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        // Pasting delivers the text in one insertion, a different way in from the key by key
        // typing used in penolakan.
        DuniaKas::tempel(f->TxtFaktur, faktur);
        DuniaKas::ketikKombo(f->TxtPemasukanPengeluaran, QStringLiteral("PEMASUKAN"));
        DuniaKas::ketikKombo(f->TxtKategori, QStringLiteral("Modal"));
        f->TxtKeterangan->setPlainText(QStringLiteral("Setoran"));
        DuniaKas::tempel(f->TxtPemasukan, jumlah);
        // The box takes the pasted text unchanged; the refusal comes only at the save.
        QCOMPARE(f->TxtPemasukan->text(), jumlah);
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Input Salah"));
        // Without a focus widget the comparison gets an empty name and fails with a readable
        // message instead of dereferencing null.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
        QCOMPARE(f->TxtPemasukan->text(), jumlah);
        QCOMPARE(f->TxtFaktur->text(), faktur);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QVERIFY(f->CmdSimpan->isEnabled());
    }

    // Two rows of one number: the edit and the delete act on the row selected, not the first found.
    void duaBarisSatuNomor()
    {
        DuniaKas d;
        // Number and date are the same in both rows, so only the direction, amounts and
        // description tell them apart. The tests therefore select by the description in column 7.
        d.kas("SAMA", DuniaKas::hari(), "PEMASUKAN", "100", "0", "", "pertama");
        d.kas("SAMA", DuniaKas::hari(), "PENGELUARAN", "0", "200", "", "kedua");
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        auto* lv = w->findChild<QAbstractItemView*>("LV1");
        QVERIFY(uji::pilihTeks(lv, QStringLiteral("kedua"), 7));
        w->findChild<QPushButton*>("CmdRubah")->click();
        auto* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        // The first row would show "0" here, so "200" proves that the dialog was filled from the
        // selected row.
        QCOMPARE(f->TxtPengeluaran->text(), QStringLiteral("200"));
        DuniaKas::ketik(f->TxtPengeluaran, QStringLiteral("250"));
        f->CmdSimpanEdit->click();
        f->CmdKeluar->click();
        d.proses();
        QCOMPARE(d.baca(QStringLiteral("SELECT Pengeluaran FROM Kas WHERE Keterangan = 'kedua'"))
                     .at(0)
                     .teks("Pengeluaran"),
                 QStringLiteral("250"));
        // An update keyed on the number alone would have changed this row as well.
        QCOMPARE(d.baca(QStringLiteral("SELECT Pemasukan FROM Kas WHERE Keterangan = 'pertama'"))
                     .at(0)
                     .teks("Pemasukan"),
                 QStringLiteral("100"));

        // Selected anew, so the delete does not depend on what the list kept selected after the
        // edit.
        QVERIFY(uji::pilihTeks(lv, QStringLiteral("kedua"), 7));
        w->findChild<QPushButton*>("CmdHapus")->click();
        // The number fits both rows, so the description in TxtNama is what shows that the dialog
        // is about to delete the right one.
        auto* h = d.dialog<DialogHapusMaster>("FrmKasHapus");
        QVERIFY(h);
        QCOMPARE(h->findChild<QLabel*>("TxtKode")->text(), QStringLiteral("SAMA"));
        QCOMPARE(h->findChild<QLabel*>("TxtNama")->text(), QStringLiteral("kedua"));
        QCOMPARE(h->findChild<QLabel*>("TxtKategori")->text(), QStringLiteral("Lain"));
        QCOMPARE(h->findChild<QLabel*>("Label1")->text(), QStringLiteral("Barcode"));
        d.pesan.bersihkan();
        // Looked up from the dialog, because the list window has a button of the same name, which
        // opened it.
        h->findChild<QPushButton*>("CmdHapus")->click();
        d.proses();
        QCOMPARE(d.pesan.teks(), QStringList{"Kas berhasil dihapus "});
        QCOMPARE(DuniaKas::kolom(lv, 7), QStringList{"pertama"});
        QVERIFY(d.utama()->isEnabled());
    }

    // A stored description longer than 250 characters (a service row) survives an edit whole; a row
    // gone meanwhile is reported and nothing is written.
    void keteranganPanjangDanBarisHilang()
    {
        DuniaKas d;
        // 300 characters, 50 over the limit of 250.
        const QString panjang = QString(300, QLatin1Char('s'));
        d.kas("SRV-1-UM", DuniaKas::hari(), "Pemasukan", "50000", "0", "", panjang);
        d.masuk();
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        w->findChild<QPushButton*>("CmdRubah")->click();
        auto* f = d.dialog("FrmKasInput");
        QVERIFY(f);
        QCOMPARE(f->TxtKeterangan->toPlainText(), panjang);
        // The stored spelling is kept in the box and, as checked after the save, in the table; an
        // edit must not turn it into capitals.
        QCOMPARE(f->TxtPemasukanPengeluaran->currentText(), QStringLiteral("Pemasukan"));
        // Only the category is changed, so the description and direction read back below went
        // through the save untouched by the operator.
        DuniaKas::ketikKombo(f->TxtKategori, QStringLiteral("Uang Muka Service"));
        f->CmdSimpanEdit->click();
        QCOMPARE(d.baca(QStringLiteral("SELECT Keterangan FROM Kas")).at(0).teks("Keterangan"), panjang);
        QCOMPARE(
            d.baca(QStringLiteral("SELECT PemasukanPengeluaran FROM Kas")).at(0).teks("PemasukanPengeluaran"),
            QStringLiteral("Pemasukan"));
        f->CmdKeluar->click();
        d.proses();

        w->findChild<QPushButton*>("CmdRubah")->click();
        f = d.dialog("FrmKasInput");
        QVERIFY(f);
        // The row disappears behind the open dialog, as it would if another computer deleted it.
        // The save must notice this and must not insert the row again, hence the count of 0.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM Kas"));
        d.pesan.bersihkan();
        f->CmdSimpanEdit->click();
        QCOMPARE(d.pesan.teks(),
                 QStringList{"Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"});
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QVERIFY(f->CmdSimpanEdit->isEnabled());
    }

    void cetakDariJendela()
    {
        DuniaKas d;
        d.masuk(QString());
        FrmKas* w = d.bukaKas();
        QVERIFY(w);
        // An empty list: the question, then no job.
        d.pesan.jawab(ui::Jawaban::Ya);
        w->findChild<QPushButton*>("CmdCetak")->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Cetak Laporan ke printer ?         "});
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Konfirmasi"));
        QVERIFY(d.rekam->dicoba.isEmpty());

        d.kas("K1", DuniaKas::hari(), "PEMASUKAN", "1500", "0", "Budi");
        d.sisip(QStringLiteral("Pengaturan"), {{"Jenis", "Header"}, {"Nilai01", "TOKO MAJU"}});
        // The row and the header were written straight to the database, so the open window is made
        // to read again by hand before it prints.
        w->IsiLV1();
        w->Timer1_Timer();
        d.pesan.bersihkan();
        // The list now has a row, so it is the answer "no" alone that keeps a job from being
        // started.
        d.pesan.jawab(ui::Jawaban::Tidak);
        w->findChild<QPushButton*>("CmdCetak")->click();
        QVERIFY(d.rekam->dicoba.isEmpty());
        d.pesan.jawab(ui::Jawaban::Ya);
        w->findChild<QPushButton*>("CmdCetak")->click();
        QCOMPARE(d.rekam->dokumen.size(), 1);
        // Each recorded line is a column and its text, with "|" between the cells. The period is
        // the window's default range: 30 days before 5 March 2026 is 3 February.
        const QStringList b = d.rekam->terakhir().baris(0);
        QCOMPARE(b.mid(0, 5), (QStringList{"0: ", "3:TOKO MAJU", "0: ", "3:CASH FLOW",
                                           "3:Periode|24::|26:03 February 2026 - 05 March 2026"}));
        // The income list prints at once.
        DuniaKas::ketikKombo(w->TxtPilihan, QStringLiteral("PEMASUKAN"));
        d.pesan.bersihkan();
        w->findChild<QPushButton*>("CmdCetakPemasukan")->click();
        // No answer is queued for this button, and no message may appear: unlike CmdCetak it does
        // not ask first.
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(d.rekam->dokumen.size(), 2);
        QVERIFY(d.rekam->terakhir().baris(0).contains("3:KAS MASUK"));
    }
};

QTEST_MAIN(TstFrmKas)
#include "tst_FrmKas.moc"
