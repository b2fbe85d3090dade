// The entry dialog: the count of the example on both engines (differences, messages in order after the
// commit, stock, record, list and total), the second count of the day refused with the stock kept,
// the refusals, scanner safety on the code, the keys, and the edit of an earlier day's record.
#include "DuniaStokOpname.h"

#include "platform/ui/Modal.h"

#include <QPointer>
#include <QtTest>

using namespace wp;

// The tests drive the dialog by keys and clicks and then compare its fields, the recorded
// messages, the item's stock and the stored records. A refusal must leave the dialog open and the
// tables as they were, while a save closes it and changes both stock and record.
class TstDjStokOpnameInput : public QObject {
    Q_OBJECT

private slots:
    // Also closes the dialogs that refused a save and are still open when their test ends.
    void cleanup() { ui::tutupSemuaJendela(); }

    void hitunganContoh_data() { DatabaseUji::tambahKolomJenis(); }
    void hitunganContoh()
    {
        QFETCH(QString, jenis);
        DuniaStokOpname d(jenis);
        NamaUserAktif = QStringLiteral("budi");
        d.operatorDengan(QStringLiteral("budi"), {});
        DjStokOpname* w = d.buka();
        QVERIFY(w);
        QWidget* utama = ui::jendelaUtama();
        DjStokOpnameInput* in = d.tambah(w);
        QVERIFY(in);
        QVERIFY(!utama->isEnabled());
        QVERIFY(in->TxtTanggal->date() == kHariOpname);
        // The complete code is enough to fill in the item and move the focus to the count, without
        // Enter.
        d.ketik(in->TxtKode, QStringLiteral("BRG0001"));
        QCOMPARE(in->TxtNama->text(), QStringLiteral("Beras"));
        QCOMPARE(in->TxtHargaBeli->text(), QStringLiteral("12500"));
        QCOMPARE(in->TxtStokKomputer->text(), QStringLiteral("10"));
        QVERIFY(in->TxtStokNyata->hasFocus());
        d.ketik(in->TxtStokNyata, QStringLiteral("7"));
        // The differences are filled in by a timer, so the check waits: 7 - 10 = -3, and -3 x
        // 12500 = -37500.
        QTRY_COMPARE(in->TxtSelisih->text(), QStringLiteral("-3"));
        QCOMPARE(in->TxtTotalSelisih->text(), QStringLiteral("-37500"));
        in->TxtAlasan->setEditText(QStringLiteral("Rusak"));

        // The messages come after the commit: the stock is already 7 at the first.
        QString stokSaatPesan;
        d.pesan.saatKotak([&](const ui::KotakPesan&) { stokSaatPesan = d.stok(); });
        // Watches for the dialog being destroyed after the save; the plain pointer must not be
        // used from then on.
        QPointer<DjStokOpnameInput> jaga(in);
        in->CmdSimpan->click();
        d.proses();
        QCOMPARE(d.pesan.teks(), QStringList({"Data stok (jumlah) barang berhasil di set menjadi = 7 PCS",
                                              "Data StokOpname berhasil disimpan  "}));
        QCOMPARE(d.pesan.kotak().at(0).ikon, ui::Ikon::Informasi);
        QCOMPARE(stokSaatPesan, QStringLiteral("7"));
        QTRY_VERIFY(!jaga);
        QVERIFY(utama->isEnabled());
        QCOMPARE(d.stok(), QStringLiteral("7"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM StokOpname"));
        QCOMPARE(r.size(), 1);
        // The id joins the date and the code, which leaves room for one count of an item per day.
        QCOMPARE(r[0].teks("Id"), QStringLiteral("05032026BRG0001"));
        QCOMPARE(r[0].teks("StokKomputer") + "/" + r[0].teks("StokNyata") + "/" + r[0].teks("Selisih") + "/" +
                     r[0].teks("TotalSelisih") + "/" + r[0].teks("Alasan") + "/" + r[0].teks("Operator"),
                 QStringLiteral("10/7/-3/-37500/Rusak/budi"));
        QAbstractItemView* lv = d.daftar(w);
        QCOMPARE(uji::jumlahBaris(lv), 1);
        QCOMPARE(uji::teks(lv, 0, 2), QStringLiteral("BRG0001"));
        // The list shows month, day and year without padding, unlike the id, where the day comes
        // first.
        QCOMPARE(uji::teks(lv, 0, 11), QStringLiteral("3/5/2026"));
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-37,500"));

        // The same item again the same day: refused before the stock moves, the dialog keeps its entry.
        d.pesan.bersihkan();
        // Gives the same id 05032026BRG0001 as the first count. The stock must stay at 7, not
        // become 3, and the first record must remain the only one.
        DjStokOpnameInput* kedua = d.hitung(w, QStringLiteral("BRG0001"), QStringLiteral("3"));
        QCOMPARE(d.pesan.teks(), QStringList({"Tidak bisa menyimpan data stok opname   "}));
        QVERIFY(ui::jendela(QStringLiteral("DjStokOpnameInput")) == kedua);
        QCOMPARE(kedua->TxtStokNyata->text(), QStringLiteral("3"));
        QCOMPARE(d.stok(), QStringLiteral("7"));
        QCOMPARE(d.jumlahRecord(), 1);
    }

    // No caption is cut by its control, in the substitute fonts.
    void keteranganMuat()
    {
        DuniaStokOpname d;
        DjStokOpname* w = d.buka();
        QList<QWidget*> jendela{w, d.tambah(w)};
        // Loaded directly, without a selected record, as just its captions are measured.
        jendela << ui::muatJendela(QStringLiteral("DjStokOpnameHapus"));
        for (QWidget* j : jendela) {
            for (QLabel* l : j->findChildren<QLabel*>())
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                         qPrintable(j->objectName() + "." + l->objectName()));
            // The "&" that marks a shortcut letter takes no room on the button, so it is removed
            // before measuring.
            for (QPushButton* b : j->findChildren<QPushButton*>())
                QVERIFY2(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) <
                             b->width(),
                         qPrintable(b->objectName()));
        }
    }

    // Each row has one wrong entry next to a valid one, so the expected message can come from that
    // entry alone. An empty code and a code of spaces give different messages.
    void penolakan_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nyata");
        QTest::addColumn<QString>("pesan");
        const QString angka = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
        QTest::newRow("kode kosong") << ""
                                     << "7"
                                     << "    Isikan barcode / kode barang   ";
        QTest::newRow("kode spasi") << "   "
                                    << "7"
                                    << "    data belum terplih    ";
        QTest::newRow("kode tak dikenal") << "XYZ"
                                          << "7"
                                          << "    data belum terplih    ";
        QTest::newRow("jumlah kosong") << "BRG0001"
                                       << "" << angka;
        QTest::newRow("huruf") << "BRG0001"
                               << "abc" << angka;
        // The whole text must be a number; reading the leading digits would store 12.
        QTest::newRow("angka lalu huruf") << "BRG0001"
                                          << "12abc" << angka;
        // The decimal mark is a point, as in the 2.5 of the message, so a comma is refused and not
        // taken for 1.5 or 15.
        QTest::newRow("koma") << "BRG0001"
                              << "1,5" << angka;
        QTest::newRow("negatif") << "BRG0001"
                                 << "-1" << angka;
    }
    void penolakan()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nyata);
        QFETCH(QString, pesan);
        DuniaStokOpname d;
        DjStokOpnameInput* in = d.hitung(d.buka(), kode, nyata);
        // Comparing the full list also proves that one refusal gives one message.
        QCOMPARE(d.pesan.teks(), QStringList({pesan}));
        QVERIFY(ui::jendela(QStringLiteral("DjStokOpnameInput")) == in);
        // The code stays as typed, spaces included, so the user can correct it.
        QCOMPARE(in->TxtKode->text(), kode);
        QCOMPARE(d.stok(), QStringLiteral("10"));
        QCOMPARE(d.jumlahRecord(), 0);
    }

    // Zero must not be treated like an empty count: 0 - 10 = -10 is stored and the stock becomes
    // 0. The reason is left empty here and does not block the save.
    void nolDiterima()
    {
        DuniaStokOpname d;
        d.hitung(d.buka(), QStringLiteral("BRG0001"), QStringLiteral("0"), QString());
        QCOMPARE(d.stok(), QStringLiteral("0"));
        QCOMPARE(d.baca(QStringLiteral("SELECT Alasan, Selisih FROM StokOpname"))[0].teks("Selisih"),
                 QStringLiteral("-10"));
    }

    void kodePemindaiMenungguKodeLengkap()
    {
        DuniaStokOpname d;
        d.barang({{"Kode", "A1"}, {"Nama", "Satu"}, {"Jumlah", "4"}});
        d.barang({{"Kode", "A12"}, {"Nama", "Dua belas"}, {"Jumlah", "9"}});
        DjStokOpnameInput* in = d.tambah(d.buka());
        // Typing A12 passes through A1, which is an item too. If A1 were accepted at once, the
        // focus would move on and a scanner's remaining 2 would land in the count, which is why
        // the count is checked to be empty.
        d.ketik(in->TxtKode, QStringLiteral("A12"));
        QCOMPARE(in->TxtNama->text(), QStringLiteral("Dua belas"));
        QCOMPARE(in->TxtStokNyata->text(), QString());
        // A1 begins a longer code: shown only on Enter.
        in->TxtKode->clear();
        d.ketik(in->TxtKode, QStringLiteral("A1"));
        QCOMPARE(in->TxtNama->text(), QString());
        QTest::keyClick(in->TxtKode, Qt::Key_Return);
        QCOMPARE(in->TxtNama->text(), QStringLiteral("Satu"));
        QCOMPARE(in->TxtStokKomputer->text(), QStringLiteral("4"));
        QVERIFY(in->TxtStokNyata->hasFocus());
    }

    void enterDanTombol()
    {
        DuniaStokOpname d;
        DjStokOpnameInput* in = d.tambah(d.buka());
        d.ketik(in->TxtKode, QStringLiteral("BRG0001"));
        QTest::keyClick(in->TxtStokNyata, Qt::Key_Return); // empty: the focus stays
        QVERIFY(in->TxtStokNyata->hasFocus());
        // A count of 0 is a count: Enter moves on to the reason.
        d.ketik(in->TxtStokNyata, QStringLiteral("0"));
        QTest::keyClick(in->TxtStokNyata, Qt::Key_Return);
        QVERIFY(in->TxtAlasan->hasFocus());
        // Typing adds to the text, so the 0 has to go before the 5.
        in->TxtStokNyata->clear();
        d.ketik(in->TxtStokNyata, QStringLiteral("5"));
        QTest::keyClick(in->TxtStokNyata, Qt::Key_Return);
        QVERIFY(in->TxtAlasan->hasFocus());
        QTest::keyClick(in->TxtAlasan, Qt::Key_Return);
        QVERIFY(in->CmdSimpan->hasFocus());
        // Ctrl and Alt together must not save, though Alt+S alone does so below. On Windows, AltGr
        // arrives as this pair.
        QTest::keyClick(in, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(d.jumlahRecord(), 0);
        QTest::keyClick(in->TxtAlasan, Qt::Key_S, Qt::AltModifier);
        d.proses();
        QCOMPARE(d.stok(), QStringLiteral("5"));

        QPointer<DjStokOpnameInput> lagi(d.tambah(ui::jendela<DjStokOpname>(QStringLiteral("DjStokOpname"))));
        // Escape leaves the dialog open; Ctrl+K closes it without saving.
        QTest::keyClick(lagi->TxtKode, Qt::Key_Escape);
        QVERIFY(lagi);
        QTest::keyClick(lagi->TxtKode, Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(!lagi);
        QVERIFY(ui::jendelaUtama()->isEnabled());
    }

    // The edit keeps the recorded computer stock of 12 as its base, giving a difference of 9 - 12
    // = -3 and a total of -3 x 12500 = -37500. The item's stock moves by the change in the count
    // alone: 10 + (9 - 8) = 11.
    void editRecordHariSebelumnya()
    {
        DuniaStokOpname d;
        // Differs from the "budi" that record() stores, so the test can tell who saved the edit.
        NamaUserAktif = QStringLiteral("ani");
        d.record("04032026BRG0001", "BRG0001", "12", "8", "-4", "-50000", "Hilang", kHariOpname.addDays(-1));
        d.record("05032026BRG0001", "BRG0001", "8", "7", "-1", "-12500", "Rusak", kHariOpname);
        DjStokOpname* w = d.buka();
        // The list starts with today's counts, so the start date goes back a day to bring in the
        // older record.
        w->TxtTanggal1->setDate(kHariOpname.addDays(-1));
        QCOMPARE(uji::jumlahBaris(d.daftar(w)), 2);
        QVERIFY(d.pilihId(w, QStringLiteral("04032026BRG0001")));
        w->findChild<QPushButton*>(QStringLiteral("CmdRubah"))->click();
        d.proses();
        auto* in = ui::jendela<DjStokOpnameInput>(QStringLiteral("DjStokOpnameInput"));
        QVERIFY(in);
        // The record's own values, not the item's current ones (stock 10).
        QVERIFY(in->CmdSimpan->isHidden());
        // New counts and edits have separate save buttons, and the dialog shows the one that fits.
        QVERIFY(!in->CmdSimpanEdit->isHidden());
        QCOMPARE(in->TxtStokKomputer->text(), QStringLiteral("12"));
        QCOMPARE(in->TxtStokNyata->text(), QStringLiteral("8"));
        QCOMPARE(in->TxtAlasan->currentText(), QStringLiteral("Hilang"));
        QVERIFY(in->TxtTanggal->date() == kHariOpname.addDays(-1));
        QTest::keyClick(in->TxtStokNyata, Qt::Key_S, Qt::ControlModifier); // no key saves an edit
        QCOMPARE(d.pesan.jumlah(), 0);

        in->TxtStokNyata->setText(QStringLiteral("9"));
        in->CmdSimpanEdit->click();
        d.proses();
        QCOMPARE(d.pesan.teks(), QStringList({"Data stok (jumlah) barang berhasil di set menjadi = 11 PCS",
                                              "Data StokOpname berhasil disimpan  "}));
        QCOMPARE(d.stok(), QStringLiteral("11"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM StokOpname WHERE Id = '04032026BRG0001'"));
        QCOMPARE(r[0].teks("StokNyata") + "/" + r[0].teks("Selisih") + "/" + r[0].teks("TotalSelisih") + "/" +
                     r[0].teks("Operator"),
                 QStringLiteral("9/-3/-37500/ani"));
        const db::Rows hariIni =
            d.baca(QStringLiteral("SELECT * FROM StokOpname WHERE Id = '05032026BRG0001'"));
        // Today's record of the same item must keep its count and operator, so the edit is tied to
        // the id and not to the code.
        QCOMPARE(hariIni[0].teks("StokNyata") + "/" + hariIni[0].teks("Operator"), QStringLiteral("7/budi"));
    }
};

QTEST_MAIN(TstDjStokOpnameInput)
#include "tst_DjStokOpnameInput.moc"
