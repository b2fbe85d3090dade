// The purchase entry window: lines typed through the keys with their arithmetic, the terms and
// supplier, the save's checks, the saves of a cash and a credit purchase, strict input, a failed
// save that keeps the entry, scanner safety and the item picker.
#include "support/DuniaBeli.h"

#include "platform/ui/DaftarLaporan.h"
#include "platform/print/Tujuan.h"
#include "purchases/BbBeliBarang.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// Reads columns 1 to 8 of a row and leaves out column 0, so the expected lists begin with the item
// code: code, name, quantity, unit, price, discount, net price, total.
QStringList sel(QTreeWidget* lv, int r)
{
    QStringList s;
    for (int c = 1; c < 9; ++c)
        s << lv->topLevelItem(r)->text(c);
    return s;
}

} // namespace

// Drives the real purchase window against a fresh database per test. There is no init(): the tests
// call buka() themselves, because some need another engine or an operator without the purchase
// settings. After that they act through keys, field texts or the window's own slots, and check the
// widgets, the recorded messages in d->pesan and the tables.
class TstBbBeli : public QObject {
    Q_OBJECT

    std::unique_ptr<DuniaBeli> d;
    // Not owned here: it comes from d->bukaBeli() and is of no use once d is gone, so cleanup()
    // clears it together with d.
    BbBeli* b = nullptr;

    // Seeds the items and the supplier, grants the settings if asked, then logs in and opens the
    // window, in that order, so that the data and settings are in place before the window is
    // built. The figures below are the starting point of the sums in the tests.
    void buka(const QString& jenis = QStringLiteral("sqlite"), bool izin = true)
    {
        d = std::make_unique<DuniaBeli>(jenis);
        // Stock 10 at cost 12345 and price 15000: simpanTunai() averages a new purchase into
        // exactly these numbers.
        d->barang({{"Kode", "B1"},
                   {"Nama", "Gula"},
                   {"Satuan", "Kg"},
                   {"HargaBeli", "12345"},
                   {"Jumlah", "10"},
                   {"HargaJual", "15000"},
                   {"HargaJual2", "14000"}});
        // Stock 0, so after a failed save a Jumlah of 0 proves that the stock was not touched.
        d->barang({{"Kode", "B2"},
                   {"Nama", "Kopi"},
                   {"Satuan", "Bks"},
                   {"HargaBeli", "10000"},
                   {"Jumlah", "0"},
                   {"HargaJual", "12000"},
                   {"HargaJual2", "11000"}});
        // Its code begins with the whole of B2's code, which is what makes "B2" ambiguous while it
        // is being typed in pemindai().
        d->barang({{"Kode", "B20"}, {"Nama", "Teh"}, {"Satuan", "Bks"}, {"HargaBeli", "500"}});
        d->suplier({{"Kode", "S1"},
                    {"Nama", "Toko Sumber"},
                    {"Alamat", "Jl. Pasar 2"},
                    {"Telpon", "555"},
                    {"SaldoHutang", "0"}});
        // Has to come before the window opens: bukaDariMenu() leaves it out and finds the date,
        // the price and the invoice discount locked.
        if (izin)
            d->izinkanBeli();
        d->masuk();
        b = d->bukaBeli();
        QVERIFY(b);
    }
    // Counts the rows of one table. The name is joined straight into the SQL, so pass a literal
    // table name.
    int baris(const char* tabel)
    {
        return d->baca(QStringLiteral("SELECT COUNT(*) FROM ") + tabel)[0].nilai(0).toInt();
    }

private slots:
    void cleanup()
    {
        // The print target is set outside the window and would outlive it, so the recorder that
        // simpanTunai() installs must not reach the next test.
        print::aturTujuan(nullptr);
        b = nullptr;
        d.reset();
    }

    void bukaDariMenu()
    {
        buka(QStringLiteral("sqlite"), false);
        QVERIFY(b->isVisible());
        QVERIFY(ui::termuat(QStringLiteral("BbBeliBack")));
        QVERIFY(ui::jendela(QStringLiteral("FrmUtama"))->isVisible()); // the main window stays
        QCOMPARE(b->windowTitle(), QStringLiteral("Pembelian TUNAI"));
        // Checks the ending alone; what stands before the dash is left open by this test.
        QVERIFY(b->TxtFaktur->text().endsWith(QLatin1Char('-')));
        // Without the settings row: date disabled, price locked, invoice discount disabled.
        QVERIFY(!b->TxtTanggal->isEnabled());
        QVERIFY(b->TxtHargaBeli->isReadOnly());
        QVERIFY(!b->TxtDiskonPersen->isEnabled());
        // The bottom panel's hidden fields are there under their names and stay hidden.
        for (const char* nama : {"TxtDiskonPersen2", "TxtTotalDiskon", "TxtTotalHargaBELI", "Label16", "Label4"}) {
            // isHidden() tells that the widget itself was hidden, whatever its parents do. The
            // test for w comes first, so a missing name fails here too and is reported by that
            // name.
            QWidget* w = b->findChild<QWidget*>(QString::fromLatin1(nama));
            QVERIFY2(w && w->isHidden(), nama);
        }
        // Closing the window takes the backdrop 200 ms later.
        b->close();
        // Both halves matter: right after close() the backdrop must still be loaded, and then it
        // must go without further input. QTRY_VERIFY keeps the event loop running while it waits.
        QVERIFY(ui::termuat(QStringLiteral("BbBeliBack")));
        QTRY_VERIFY(!ui::termuat(QStringLiteral("BbBeliBack")));
    }

    void barisDanTotal()
    {
        buka();
        QVERIFY(!b->TxtHargaBeli->isReadOnly()); // " harga pembelian bisa dirubah " grants it
        // The empty price leaves the item's own purchase price of 12345 in the row; 2.5 is the
        // discount in percent.
        DuniaBeli::baris(b, "B1", "1", QString(), "2.5");
        QCOMPARE(b->LV1->topLevelItemCount(), 1);
        // 12345 x 2.5 % = 308.625 discount, 12345 - 308.625 = 12036.375 net, times quantity 1
        // gives the same total. The fractions are kept in the row.
        QCOMPARE(sel(b->LV1, 0),
                 QStringList({"B1", "Gula", "1", "Kg", "12345", "308.625", "12036.375", "12036.375"}));
        QCOMPARE(b->TxtKode->text(), QString());
        QVERIFY(b->TxtKode->hasFocus());
        // Called directly, so the totals and the big display are refreshed now and the test need
        // not wait for the timer.
        b->Timer1_Timer();
        QCOMPARE(b->TxtSubTotal->text(), QStringLiteral("12036.375"));
        // The big display drops the fraction and groups the thousands, while the subtotal field
        // above keeps 12036.375.
        QCOMPARE(b->LblTampil->text(), QStringLiteral("12,036"));
        QCOMPARE(b->LblTampilKet->text(), QStringLiteral("   Total"));

        // 10000 x 3 less 10 % and the same item again: two rows, never merged.
        DuniaBeli::baris(b, "B2", "3", "10000", "10");
        QCOMPARE(sel(b->LV1, 1), QStringList({"B2", "Kopi", "3", "Bks", "10000", "1000", "9000", "27000"}));
        // A price of 0 is accepted, and the repeated code B2 makes a third row.
        DuniaBeli::baris(b, "B2", "1", "0");
        QCOMPARE(b->LV1->topLevelItemCount(), 3);
        // Only the 27000 row: invoice 10 %, cash 30000.
        delete b->LV1->topLevelItem(2);
        delete b->LV1->topLevelItem(0);
        b->TxtDiskonPersen->setText("10");
        DuniaBeli::ketik(b->TxtTunai, "30000");
        b->Timer1_Timer();
        // 27000 x 10 % = 2700, 27000 - 2700 = 24300 to pay, 30000 - 24300 = 5700 change.
        QCOMPARE(b->TxtDiskonRp->text(), QStringLiteral("2700"));
        QCOMPARE(b->TxtGrandTotal->text(), QStringLiteral("24300"));
        QCOMPARE(b->TxtKembali->text(), QStringLiteral("5700"));
        // Once cash has been entered, the display shows the cash instead of the total.
        QCOMPARE(b->LblTampil->text(), QStringLiteral("30,000"));
        QVERIFY(!b->LblCukup->isHidden());
        // 150 does not stand in the field: it holds 50 afterwards, and the grand total follows at
        // once, 27000 less 50 % = 13500, without another timer call.
        b->TxtDiskonPersen->setText("150");
        QCOMPARE(b->TxtDiskonPersen->text(), QStringLiteral("50"));
        QCOMPARE(b->TxtGrandTotal->text(), QStringLiteral("13500"));
    }

    // For a text in the terms box: the days expected in TxtHari, whether the purchase becomes a
    // credit one, and whether the box for typing the days is shown.
    void terms_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("hari");
        QTest::addColumn<bool>("kredit");
        QTest::addColumn<bool>("kotakHari");
        // Case and surrounding blanks make no difference to the match; this row and the next ones
        // cover both for cash and credit terms.
        QTest::newRow("tunai kecil") << "tunai"
                                     << "0" << false << false;
        QTest::newRow("tunai berblank") << " TUNAI"
                                        << "0" << false << false;
        // Weeks count 7 days, so 2 x 7 = 14. The days are known, and the box for typing them stays
        // hidden.
        QTest::newRow("2 Minggu") << "2 Minggu"
                                  << "14" << true << false;
        QTest::newRow("2 Minggu berblank") << " 2 Minggu "
                                           << "14" << true << false;
        // A month counts as 30 days, not as a calendar month.
        QTest::newRow("1 Bulan diketik") << "1 bulan"
                                         << "30" << true << false;
        QTest::newRow("Custom") << "Custom"
                                << "0" << true << true;
        // A text that matches no known term is handled like "Custom": credit, 0 days to begin
        // with, and the days box open for typing.
        QTest::newRow("teks lain") << "Tempo"
                                   << "0" << true << true;
    }
    void terms()
    {
        QFETCH(QString, terms);
        QFETCH(QString, hari);
        QFETCH(bool, kredit);
        QFETCH(bool, kotakHari);
        buka();
        // Cash is entered before the terms change, so the check further down can see that credit
        // terms empty the field and cash terms leave 500 in it.
        b->TxtTunai->setText("500");
        // The edit text is set, not a list entry chosen, so texts that are not in the list can be
        // tried as well.
        b->TxtTunaiKredit->setEditText(terms);
        QCOMPARE(b->TxtHari->text(), hari);
        QCOMPARE(b->windowTitle(),
                 kredit ? QStringLiteral("Pembelian KREDIT") : QStringLiteral("Pembelian TUNAI"));
        QCOMPARE(b->TxtTunai->isHidden(), kredit);
        QCOMPARE(b->TxtHari->isHidden(), !kotakHari);
        QCOMPARE(b->TxtTunai->text(), kredit ? QString() : QStringLiteral("500"));
        if (kotakHari) {
            // 1 May plus 45 days: 30 days lead to 31 May, 15 more to 15 June. The due date must
            // follow both the date and the days, and the month is written out in full.
            b->TxtTanggal->setDate(QDate(2024, 5, 1));
            b->TxtHari->setText("45");
            QCOMPARE(b->TxtJatuhTempo->text(), QStringLiteral("15-June-2024"));
        }
    }

    // The due date shows whole in every month of the year, the longest name too, and clear of the
    // days' caption " Hari" that typed terms show beside it.
    void jatuhTempoUtuh()
    {
        buka();
        // "Custom" begins with 0 days, so the due date equals the purchase date, and the loop can
        // predict its text from the date it sets.
        b->TxtTunaiKredit->setEditText("Custom");
        QVERIFY(!b->TxtJatuhTempo->isHidden() && !b->LblHari->isHidden());
        const QFontMetrics fm = b->TxtJatuhTempo->fontMetrics();
        for (int bulan = 1; bulan <= 12; ++bulan) {
            b->TxtTanggal->setDate(QDate(2026, bulan, 23));
            const QString t = b->TxtJatuhTempo->text();
            QCOMPARE(t, QLocale(QLocale::English).toString(QDate(2026, bulan, 23), "dd-MMMM-yyyy"));
            // Compares the width of the text in the field's own font with the room inside its
            // frame. On failure the message gives the text, the width needed and the width there
            // is.
            QVERIFY2(fm.horizontalAdvance(t) <= b->TxtJatuhTempo->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: perlu %2, ada %3")
                                    .arg(t)
                                    .arg(fm.horizontalAdvance(t))
                                    .arg(b->TxtJatuhTempo->contentsRect().width())));
        }
        // The caption begins with a blank, so its first visible letter stands one blank's width to
        // the right of the label's edge. The date field may reach into that blank, but not up to
        // the letter.
        const int hari = b->LblHari->x() + b->LblHari->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        QVERIFY(b->TxtJatuhTempo->geometry().right() < hari);
    }

    void supplier()
    {
        buka();
        DuniaBeli::ketik(b->TxtSuplierKode, "S1");
        QCOMPARE(b->TxtSuplierNama->text(), QStringLiteral("Toko Sumber"));
        QCOMPARE(b->TxtSuplierTelpon->text(), QStringLiteral("555"));
        // An unknown code empties the name left by S1 and does so silently: no message is raised
        // while a code is being typed.
        DuniaBeli::ketik(b->TxtSuplierKode, "X");
        QCOMPARE(b->TxtSuplierNama->text(), QString());
        QCOMPARE(d->pesan.jumlah(), 0);
        // Enter opens the picker even for a known code; the window takes no input while it is open.
        b->TxtSuplierKode->setText("S1");
        // The picker works on top of the window: the window is disabled until the picker is
        // closed, and leaving by CmdKeluar keeps the code that was there.
        DuniaBeli::tekan(b->TxtSuplierKode, Qt::Key_Return);
        auto* p = ui::jendela<BbBeliSuplier>(QStringLiteral("BbBeliSuplier"));
        QVERIFY(p);
        QVERIFY(!b->isEnabled());
        p->CmdKeluar_Click();
        d->proses();
        QVERIFY(b->isEnabled());
        QCOMPARE(b->TxtSuplierKode->text(), QStringLiteral("S1"));
    }

    void periksaSimpan_data()
    {
        // kasus chooses the set-up in periksaSimpan(). The other columns are the message text, its
        // title and the name of the field that must have the focus afterwards.
        QTest::addColumn<int>("kasus");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("judul");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("daftar kosong")
            << 0 << "    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "
            << ""
            << "TxtKode";
        // No cash is entered in this case either, yet the message is about the number: the invoice
        // number is checked before the cash.
        QTest::newRow("nomor blank") << 1 << "    Isikan Nomor Faktur Pembelian dari Suplier    "
                                     << ""
                                     << "TxtFaktur";
        QTest::newRow("kredit tanpa suplier")
            << 2 << "    Untuk pembelian kredit, identitas suplier harus diisi        "
            << ""
            << "TxtSuplierKode";
        QTest::newRow("tunai kurang") << 3 << "    Jumlah Tunai Belum Cukup     "
                                      << "PEMBELIAN TUNAI"
                                      << "TxtTunai";
        QTest::newRow("tunai bukan angka") << 4 << "Isikan angka yang benar, contoh: 1500 atau 2.5"
                                           << "Input Salah"
                                           << "TxtTunai";
        QTest::newRow("diskon faktur negatif") << 5 << "Diskon harus antara 0 sampai 100 persen"
                                               << "Input Salah"
                                               << "TxtDiskonPersen";
        // Pasted in one piece, grouped thousands are refused, not taken as the leading number.
        QTest::newRow("tunai ribuan ditempel")
            << 6 << "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)"
            << "Input Salah"
            << "TxtTunai";
        // A limit of the schema is named with the field, never the engine's text.
        QTest::newRow("nomor terlalu panjang")
            << 7 << "Nomor Faktur terlalu panjang, paling banyak 250 karakter (sekarang 251)"
            << "Input Salah"
            << "TxtFaktur";
    }
    // Spoils one thing per case, presses F8 and expects one message, the focus on the field at
    // fault and nothing written.
    void periksaSimpan()
    {
        QFETCH(int, kasus);
        QFETCH(QString, teks);
        QFETCH(QString, judul);
        QFETCH(QString, fokus);
        buka();
        // Every case but the empty list starts from one good row of 1 x 1000, so 1000 is the
        // amount the cash has to cover.
        if (kasus > 0)
            DuniaBeli::baris(b, "B2", "1", "1000");
        if (kasus == 1)
            b->TxtFaktur->setText("   ");
        if (kasus == 2) {
            b->TxtTunaiKredit->setEditText("1 Minggu");
            b->TxtSuplierKode->setText("S"); // no supplier: the name stays empty
        }
        // One short of the 1000 due, the nearest whole amount that must be refused.
        if (kasus == 3)
            b->TxtTunai->setText("999");
        // The leading 1000 would be enough to pay; the letter after it must make the whole text
        // invalid.
        if (kasus == 4)
            b->TxtTunai->setText("1000x");
        // The cash is ample, so the refusal can come from the negative discount alone.
        if (kasus == 5) {
            b->TxtTunai->setText("5000");
            b->TxtDiskonPersen->setText("-5");
        }
        if (kasus == 6) {
            // The pasted text stays in the field as it is, and the change stays empty because no
            // amount was taken from it.
            DuniaBeli::tempel(b->TxtTunai, "1000.000");
            QCOMPARE(b->TxtTunai->text(), QStringLiteral("1000.000"));
            QCOMPARE(b->TxtKembali->text(), QString());
        }
        if (kasus == 7) {
            // One character over the limit of 250, with enough cash that the length is what stops
            // the save.
            DuniaBeli::tempel(b->TxtFaktur, QString(251, QLatin1Char('F')));
            b->TxtTunai->setText("5000");
        }
        QTest::keyClick(b, Qt::Key_F8);
        d->proses();
        // Exactly one message: the save ends at the check that fails and does not go on to the
        // next.
        QCOMPARE(d->pesan.jumlah(), 1);
        QCOMPARE(d->pesan.terakhir().teks, teks);
        QCOMPARE(d->pesan.terakhir().judul, judul);
        // focusWidget() is null when nothing has the focus; the empty name then fails the
        // comparison instead of crashing the test.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), fokus);
        // A refused save can be tried again, and it has left no header, no cash entry and no
        // detail row.
        QVERIFY(b->CmdSimpan->isEnabled());
        QCOMPARE(baris("PembelianGlobal"), 0);
        QCOMPARE(baris("Kas"), 0);
        QCOMPARE(baris("PembelianDetail"), 0);
    }

    // The rows come from the shared test support and fill the column "jenis", which simpanTunai()
    // hands to buka(), so the whole path runs once per kind of database listed there.
    void simpanTunai_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanTunai()
    {
        QFETCH(QString, jenis);
        buka(jenis);
        // Installed before the save, so that a print started by the save itself would be caught by
        // the isEmpty() check below.
        const auto rekam = print::aturTujuanUji();
        // 10 x 11000 = 110000, which the cash then meets exactly.
        DuniaBeli::baris(b, "B1", "10", "11000");
        DuniaBeli::ketik(b->TxtTunai, "110000");
        DuniaBeli::tekan(b->TxtTunai, Qt::Key_Return); // Enter in the cash box saves
        QCOMPARE(d->pesan.jumlah(), 0);
        // "Tekan F9 atau ENTER": the print button has the focus, and Enter prints.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b->CmdCetak));
        QVERIFY(rekam->dokumen.isEmpty());
        DuniaBeli::tekan(b->CmdCetak, Qt::Key_Return);
        QCOMPARE(rekam->dokumen.size(), 1);
        QCOMPARE(d->pesan.jumlah(), 0);
        // After the save the entry is locked; the disabled save button is also what marks the
        // purchase on screen as saved.
        QVERIFY(!b->CmdSimpan->isEnabled());
        QVERIFY(!b->TxtTunai->isEnabled());
        b->Timer1_Timer();
        QVERIFY(!b->LblTersimpan->isHidden());
        // The caption changes from "   Total" to "   Kembali" after the save.
        QCOMPARE(b->LblTampilKet->text(), QStringLiteral("   Kembali"));
        QCOMPARE(baris("PembelianGlobal"), 1);
        QCOMPARE(baris("Kas"), 1);
        // (12345 x 10 + 11000 x 10) / 20 = 11672.5 -> 11672; prices from the unrounded cost.
        const db::Rows r = d->baca(
            QStringLiteral("SELECT Jumlah, HargaBeli, HargaJual FROM MASTERBARANG WHERE Kode = 'B1'"));
        // 10 in stock plus 10 bought.
        QCOMPARE(r[0].teks("Jumlah"), QStringLiteral("20"));
        // The half goes down here: 11672.5 is stored as 11672, not as 11673.
        QCOMPARE(r[0].teks("HargaBeli"), QStringLiteral("11672"));
        // The quotient is 14182.87, rounded to 14183. Starting from the stored 11672 it would be
        // 14182.26 and give 14182, so this line tells whether the price was worked out before the
        // cost was rounded.
        QCOMPARE(r[0].teks("HargaJual"), QStringLiteral("14183")); // 11672.5 x 15000 / 12345
        // F8, the button and Enter after the save write nothing.
        QTest::keyClick(b, Qt::Key_F8);
        // The slot is called directly because a disabled button ignores clicks; this way the
        // slot's own guard against a second save is tested.
        b->CmdSimpan_Click();
        d->proses();
        QCOMPARE(baris("PembelianGlobal"), 1);
        // F5 starts a new purchase.
        QTest::keyClick(b, Qt::Key_F5);
        // F5 unlocks the save and empties the list, undoing the lock that the save had set.
        QVERIFY(b->CmdSimpan->isEnabled());
        QCOMPARE(b->LV1->topLevelItemCount(), 0);
    }

    // Terms typed with blanks are looked up and stored trimmed: the header and the payable keep
    // "2 Minggu" with its 14 days.
    void simpanKredit_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::newRow("dari daftar") << "2 Minggu";
        QTest::newRow("berblank") << " 2 Minggu";
    }
    void simpanKredit()
    {
        QFETCH(QString, terms);
        buka();
        // A fixed date makes the due date predictable: 1 May plus 14 days is 15 May.
        b->TxtTanggal->setDate(QDate(2024, 5, 1));
        b->TxtTunaiKredit->setEditText(terms);
        b->TxtSuplierKode->setText("S1");
        DuniaBeli::baris(b, "B2", "2", "1000");
        QTest::keyClick(b, Qt::Key_F8);
        d->proses();
        QCOMPARE(d->pesan.jumlah(), 0);
        const db::Rows g =
            d->baca(QStringLiteral("SELECT TunaiKredit, nHari, JatuhTempo FROM PembelianGlobal"));
        QCOMPARE(g.size(), 1);
        // Both rows of the data table must end in the same stored text, without the leading blank.
        QCOMPARE(g[0].teks("TunaiKredit"), QStringLiteral("2 Minggu"));
        QCOMPARE(g[0].teks("nHari"), QStringLiteral("14"));
        QCOMPARE(g[0].waktu("JatuhTempo").date(), QDate(2024, 5, 15));
        // The payable repeats the terms and the due date of the header and carries the full 2 x
        // 1000 = 2000.
        const db::Rows h = d->baca(QStringLiteral("SELECT Tempo, JatuhTempo, Hutang FROM Hutang"));
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].teks("Tempo"), QStringLiteral("2 Minggu"));
        QCOMPARE(h[0].waktu("JatuhTempo").date(), QDate(2024, 5, 15));
        QCOMPARE(h[0].teks("Hutang"), QStringLiteral("2000"));
        // The supplier started with a balance of 0, so the whole 2000 comes from this purchase.
        QCOMPARE(d->baca(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER"))[0].teks("SaldoHutang"),
                 QStringLiteral("2000"));
        // A credit purchase makes no cash entry.
        QCOMPARE(baris("Kas"), 0);
    }

    // A posting that fails keeps everything on screen and the save button, and says so once.
    void simpanGagal()
    {
        buka();
        DuniaBeli::baris(b, "B2", "2", "1000");
        b->TxtTunai->setText("2000");
        // The trigger lets the insert into Kas fail in the middle of a posting whose input is
        // correct. It uses SQLite's RAISE, which fits because buka() opens SQLite by default.
        d->db.koneksi()->execute(QStringLiteral(
            "CREATE TRIGGER gagal_uji BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'uji'); END"));
        b->CmdSimpan_Click();
        QCOMPARE(d->pesan.jumlah(), 1);
        // Compares the beginning alone, since the reason for the failure follows it.
        QVERIFY(d->pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QVERIFY(b->CmdSimpan->isEnabled());
        QVERIFY(b->TxtTunai->isEnabled());
        QCOMPARE(b->LV1->topLevelItemCount(), 1);
        // Neither the header nor the stock change remains: the posting goes in as a whole or not
        // at all.
        QCOMPARE(baris("PembelianGlobal"), 0);
        QCOMPARE(
            d->baca(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = 'B2'"))[0].teks("Jumlah"),
            QStringLiteral("0"));
        // With the obstacle gone the same entry saves without being typed again, which proves that
        // the screen still held all that a save needs.
        d->db.koneksi()->execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        b->CmdSimpan_Click();
        QCOMPARE(baris("PembelianGlobal"), 1);
    }

    void barisDitolak_data()
    {
        // One bad value per row, with the message expected for it. An empty price means that the
        // test leaves the price field alone.
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QString>("teks");
        QTest::newRow("jumlah huruf") << "B1"
                                      << "2a"
                                      << ""
                                      << ""
                                      << "Isikan angka yang benar, contoh: 1500 atau 2.5";
        QTest::newRow("harga negatif") << "B1"
                                       << "1"
                                       << "-5"
                                       << ""
                                       << "Isikan angka yang benar, contoh: 1500 atau 2.5";
        QTest::newRow("persen di atas 100") << "B1"
                                            << "1"
                                            << ""
                                            << "101"
                                            << "Diskon harus antara 0 sampai 100 persen";
        QTest::newRow("persen negatif") << "B1"
                                        << "1"
                                        << ""
                                        << "-1"
                                        << "Diskon harus antara 0 sampai 100 persen";
        QTest::newRow("kode tak dikenal") << "ZZ"
                                          << "1"
                                          << ""
                                          << ""
                                          << "Barang tidak ditemukan, isikan kode barang yang benar";
    }
    void barisDitolak()
    {
        QFETCH(QString, kode);
        QFETCH(QString, jumlah);
        QFETCH(QString, harga);
        QFETCH(QString, persen);
        QFETCH(QString, teks);
        buka();
        b->TxtKode->setText(kode);
        b->TxtJumlah->setText(jumlah);
        if (!harga.isEmpty())
            b->TxtHargaBeli->setText(harga);
        b->TxtDiskPersen->setText(persen);
        // Enter is pressed in the price box and then in the quantity box, so the bad value meets
        // whichever of the two checks it. Both may complain, so the test asks for at least one
        // message and compares the last.
        DuniaBeli::tekan(b->TxtHargaBeli, Qt::Key_Return);
        DuniaBeli::tekan(b->TxtJumlah, Qt::Key_Return);
        QVERIFY(d->pesan.jumlah() >= 1);
        QCOMPARE(d->pesan.terakhir().teks, teks);
        QCOMPARE(d->pesan.terakhir().judul, QStringLiteral("Input Salah"));
        // Whatever was wrong, no row may have reached the list.
        QCOMPARE(b->LV1->topLevelItemCount(), 0);
    }

    // Typing B2 stops at B2 only when no longer code begins with it; B20 waits for its last digit.
    void pemindai()
    {
        buka();
        b->TxtKode->setFocus();
        // Typed key by key, as a scanner does; setting the text in one piece would not show what
        // happens after the "2".
        QTest::keyClicks(b->TxtKode, "B2");
        QCOMPARE(b->TxtNama->text(), QString());
        QVERIFY(b->TxtKode->hasFocus());
        // No longer code begins with B20, so the item is loaded without Enter and the focus moves
        // to the quantity.
        QTest::keyClicks(b->TxtKode, "0");
        QCOMPARE(b->TxtNama->text(), QStringLiteral("Teh"));
        QVERIFY(b->TxtJumlah->hasFocus());
        // Enter on the shorter code takes it.
        b->TxtKode->setText("B2");
        // An exact code is loaded on Enter without the picker; pemilihBarang() shows the other
        // path, where an unknown code opens it.
        DuniaBeli::tekan(b->TxtKode, Qt::Key_Return);
        QCOMPARE(b->TxtNama->text(), QStringLiteral("Kopi"));
    }

    void pemilihBarang()
    {
        buka();
        b->TxtKode->setText("tak ada");
        DuniaBeli::tekan(b->TxtKode, Qt::Key_Return);
        // A QPointer turns null when the picker is destroyed, which the wait below relies on; a
        // plain pointer would be left dangling.
        QPointer<BbBeliBarang> p = ui::jendela<BbBeliBarang>(QStringLiteral("BbBeliBarang"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("PILIH BARANG YANG DIBELI"));
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->TxtNama->text(), QString());
        QCOMPARE(p->LV1->topLevelItemCount(), 3);
        // The search looks in code and name joined, without regard to case: "B2" + "Kopi" holds
        // "2kop", while "B1Gula" and "B20Teh" do not.
        p->TxtCari->setText("2kop"); // across the joint of code and name
        p->LakukanPencarian();
        // Waits for the list to be filled; counting the rows straight after starting the search
        // could see the old ones.
        p->tungguDaftar();
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        // The focus has moved to the list, so Enter can take the row that was found.
        QVERIFY(p->LV1->hasFocus());
        QCOMPARE(p->LV1->teks(0, 4), QStringLiteral("0"));
        // The stock stands at the right of its column.
        QCOMPARE(p->LV1->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // Taking a row closes the picker, enables the window again and loads the item as if its
        // code had been entered.
        DuniaBeli::tekan(p->LV1, Qt::Key_Return);
        QTRY_VERIFY(!p);
        QVERIFY(b->isEnabled());
        QCOMPARE(b->TxtKode->text(), QStringLiteral("B2"));
        QCOMPARE(b->TxtNama->text(), QStringLiteral("Kopi"));
    }
};

QTEST_MAIN(TstBbBeli)
#include "tst_BbBeli.moc"
