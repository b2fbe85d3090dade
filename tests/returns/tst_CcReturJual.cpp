// The sales return window driven as an operator drives it: the invoice typed, its lines, codes and
// quantities typed, the split, the number, the save and the print, on both engines.
#include "support/DuniaJual.h"

#include "platform/print/Tujuan.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "returns/CcReturJual.h"
#include "returns/DaftarJendelaRetur.h"
#include "returns/HitunganRetur.h"

#include "support/DuniaRetur.h"
#include "support/JendelaReturUji.h"

#include <QDateEdit>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {
const QString kFaktur = QStringLiteral("PJL050320260001");
// Unlike kFaktur, whose terms a test can choose, this invoice is stored as cash with a single line
// of 5. The tests use the difference to tell which invoice the window is showing.
const QString kLain = QStringLiteral("PJL050320260002");
const QString kPelanggan = QStringLiteral("PLG0000001");
} // namespace

// The usual path is a fresh world from buka, the invoice number, goods into the basket LV1, the
// split of the value between cash and receivable, the return number and the save. Refused saves
// are checked twice, by the message and by the tables staying as they were.
class TstCcReturJual : public QObject {
    Q_OBJECT

    std::unique_ptr<DuniaJual> d;
    CcReturJual* w = nullptr;
    std::shared_ptr<print::TujuanRekam> rekam;

    // The world of the examples, the return window opened from the sales menu.
    bool buka(const QString& jenis, const QString& terms = QStringLiteral("1 Minggu"))
    {
        d = std::make_unique<DuniaJual>(jenis);
        DaftarJendelaRetur();
        db::Koneksi& k = *d->db.koneksi();
        // 3 x 300 + 2 x 300 = 1500, the same as the customer's balance set below, so this invoice
        // accounts for the whole balance.
        simpanFaktur(k, {kFaktur,
                         terms,
                         kPelanggan,
                         {{QStringLiteral("BRG0001"), 3, 300}, {QStringLiteral("BRG0002"), 2, 300}}});
        simpanFaktur(k, {kLain, QStringLiteral("TUNAI"), kPelanggan, {{QStringLiteral("BRG0001"), 5, 300}}});
        barangUji(k, QStringLiteral("BRG0001"), QStringLiteral("10"));
        barangUji(k, QStringLiteral("BRG0002"), QStringLiteral("4"));
        pelangganUji(k, kPelanggan, QStringLiteral("1500"));
        rekam = print::aturTujuanUji();
        d->masuk();
        QWidget* menu = d->bukaMenu();
        // A missing menu ends the set-up with false, so QVERIFY in the caller stops the test
        // before w, still null, is used.
        if (!menu)
            return false;
        menu->findChild<QPushButton*>(QStringLiteral("CmdReturJual"))->click();
        DuniaJual::proses();
        w = ui::jendela<CcReturJual>(QStringLiteral("CcReturJual"));
        return w != nullptr;
    }
    void masukkan(const QString& kode, const QString& jumlah) { masukkanRetur(w, kode, jumlah); }
    QString satu(const QString& sql) { return nilaiPertama(d->baca(sql)); }

private slots:
    // Runs after each data row as well as each test. The pointer must not outlive the world, so it
    // is cleared first; the print target is set outside d and needs its own reset.
    void cleanup()
    {
        w = nullptr;
        d.reset();
        print::aturTujuan(nullptr);
    }

    void kredit_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows one credit return from the empty window to the closed one. The steps build on each
    // other: the basket of 3 and the cash of 300 typed early decide the stock, the balance and the
    // receipt checked at the end.
    void kredit()
    {
        QFETCH(QString, jenis);
        QVERIFY(buka(jenis));
        QVERIFY(!ui::jendelaUtama()->isEnabled());
        // With no invoice yet the name shows a row of 53 dashes and both money boxes are empty;
        // the 0 in the cash box appears only once goods give the split something to work on.
        QCOMPARE(w->TxtPelangganNama->text(), QString(53, QLatin1Char('-')));
        QCOMPARE(w->TxtTunai->text(), QString());
        QCOMPARE(w->TxtPiutang->text(), QString());

        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        QCOMPARE(w->TxtPelangganKode->text(), kPelanggan);
        QCOMPARE(w->TxtPelangganAlamat->text(), QStringLiteral("Jl. Pasar 1"));
        QCOMPARE(w->TxtTanggalFaktur->text(), QStringLiteral("05-03-2026"));
        QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("1 MINGGU"));
        QVERIFY(!w->TxtPiutang->isHidden());
        QCOMPARE(w->LVa->topLevelItemCount(), 2);
        QCOMPARE(w->LVa->topLevelItem(0)->text(3), QStringLiteral("3"));

        DuniaJual::ketik(w->TxtKode, QStringLiteral("BRG0001"));
        QCOMPARE(w->TxtNama->text(), QStringLiteral("Barang BRG0001"));
        QCOMPARE(w->TxtHargaBersih->text(), QStringLiteral("300"));
        QVERIFY(w->TxtNama->isReadOnly() && w->TxtHargaBersih->isReadOnly() && w->TxtTotal->isReadOnly());
        // One more than the line holds is refused with what is open.
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("4"));
        QCOMPARE(d->pesan.terakhir().teks, TeksJumlahMelebihi(3, QStringLiteral("PCS")));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("3"));
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(w->LV1->topLevelItem(0)->text(0), QStringLiteral("1."));
        QCOMPARE(w->LV1->topLevelItem(0)->text(6), QStringLiteral("900"));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("900"));
        // With the cash box empty the whole value reduces the receivable.
        QCOMPARE(w->TxtPiutang->text(), QStringLiteral("900"));
        QCOMPARE(w->TxtTunai->text(), QStringLiteral("0"));
        // Nothing more is open on the line now.
        d->pesan.bersihkan();
        // The basket counts against the line before anything is saved: 3 sold less 3 in the basket
        // leaves 0, so even 1 is refused.
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("1"));
        QCOMPARE(d->pesan.terakhir().teks, TeksJumlahMelebihi(0, QStringLiteral("PCS")));
        QCOMPARE(w->LV1->topLevelItemCount(), 1);

        // ketik types after the text already in a box, as kodeAwalan shows by turning B1 into B12.
        // Without the clear, the 0 set by the split would stay in the box.
        w->TxtTunai->clear();
        DuniaJual::ketik(w->TxtTunai, QStringLiteral("300"));
        QCOMPARE(w->TxtPiutang->text(), QStringLiteral("600"));

        // Printing before the save is refused.
        d->pesan.bersihkan();
        w->CmdNoReturAuto_Click();
        // The set-up stores no earlier return number, so the automatic one begins at 1, padded to
        // seven digits.
        QCOMPARE(w->TxtFakturReturJual->text(), QStringLiteral("RTJ0000001"));
        DuniaJual::tekan(w->TxtKode, Qt::Key_F9);
        QCOMPARE(d->pesan.terakhir().teks,
                 QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        QVERIFY(rekam->dokumen.isEmpty());

        d->pesan.bersihkan();
        DuniaJual::tekan(w->TxtKode, Qt::Key_F8);
        QCOMPARE(d->pesan.teks(), QStringList{QStringLiteral("Transaksi retur berhasil disimpan  ")});
        QCOMPARE(d->pesan.terakhir().judul, QStringLiteral("RETUR"));
        QVERIFY(!w->CmdSimpan->isEnabled() && !w->TxtKode->isEnabled());
        // Only the 600 counts against the receivable, so the customer's balance goes from 1500 to
        // 900. The stock rises by the full quantity returned, 10 + 3 = 13.
        QCOMPARE(satu(QStringLiteral("SELECT TotalMengurangiPiutang FROM ReturJualGlobal")),
                 QStringLiteral("600"));
        QCOMPARE(satu(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = 'BRG0001'")),
                 QStringLiteral("13"));
        QCOMPARE(satu(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")), QStringLiteral("900"));
        // F8 again posts nothing; F9 prints the saved return.
        DuniaJual::tekan(w->CmdCetak, Qt::Key_F8);
        // A second posting would show as a second row here.
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("1"));
        DuniaJual::tekan(w->CmdCetak, Qt::Key_F9);
        QCOMPARE(rekam->dokumen.size(), 1);
        QVERIFY(
            rekam->terakhir().baris(0).contains(QStringLiteral("1:Barang BRG0001|30:3|33:x|38:300|48:900")));

        // Esc asks with No as the default; the unload enables the main window again.
        d->pesan.jawab(ui::Jawaban::Ya);
        DuniaJual::tekan(w->CmdCetak, Qt::Key_Escape);
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("Keluar dari jendela Penjualan ?     "));
        QCOMPARE(d->pesan.terakhir().bawaan, ui::Jawaban::Tidak);
        // The window may go away only after the key press has returned, so its absence is polled
        // for.
        QTRY_VERIFY(!ui::jendela(QStringLiteral("CcReturJual")));
        QVERIFY(ui::jendelaUtama()->isEnabled());
    }

    // A cash invoice saved with an empty cash box is accepted: no cash row is written, and the
    // reduction is stored as the words non piutang in place of an amount.
    void tunaiTanpaUang()
    {
        // Terms in small letters must be recognised as cash just as TUNAI is.
        QVERIFY(buka(QStringLiteral("sqlite"), QStringLiteral("tunai")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("TUNAI"));
        QVERIFY(w->TxtPiutang->isHidden() && w->LblPiutang->isHidden());
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("2"));
        w->TxtTunai->clear();
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-01"));
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("Transaksi retur berhasil disimpan  "));
        QCOMPARE(satu(QStringLiteral("SELECT TotalMengurangiPiutang FROM ReturJualGlobal")),
                 QStringLiteral("non piutang"));
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM Kas")), QStringLiteral("0"));
    }

    // Two rows of 5 against a line of 5: the second row is refused in the window.
    void limaTambahLima()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kLain);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("5"));
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("5"));
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        // Both rows name the same code, so they share one limit: 5 - 5 = 0 is open for the second.
        QCOMPARE(d->pesan.terakhir().teks, TeksJumlahMelebihi(0, QStringLiteral("PCS")));
        QCOMPARE(w->TxtJumlah->text(), QString());
    }

    // The saved return's receipt is the return as saved: another invoice looked up since changes
    // neither its party, its invoice number nor its lines.
    void strukYangTersimpan()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        const QString fakturLain = QStringLiteral("PJL050320260003");
        const QString pelangganLain = QStringLiteral("PLG0000002");
        // The customer, good and price differ from the row returned below, so anything taken from
        // the wrong invoice shows up on the receipt.
        simpanFaktur(
            *d->db.koneksi(),
            {fakturLain, QStringLiteral("TUNAI"), pelangganLain, {{QStringLiteral("BRG0002"), 1, 700}}});
        pelangganUji(*d->db.koneksi(), pelangganLain, QStringLiteral("0"));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("2"));
        w->CmdNoReturAuto_Click();
        d->pesan.bersihkan();
        DuniaJual::tekan(w->TxtKode, Qt::Key_F8);
        QCOMPARE(d->pesan.teks(), QStringList{QStringLiteral("Transaksi retur berhasil disimpan  ")});

        // Another invoice picked through "Cari" after the save (the picker writes the number box).
        w->TxtFaktur->setText(QString());
        w->TxtFaktur->setText(fakturLain);
        DuniaJual::proses();
        // Proves that the window has really moved to the other invoice; without this the receipt
        // check could pass just because nothing changed.
        QCOMPARE(w->TxtPelangganKode->text(), pelangganLain);
        DuniaJual::tekan(w->CmdCetak, Qt::Key_F9);
        QCOMPARE(rekam->dokumen.size(), 1);
        const QString struk = rekam->terakhir().baris(0).join(QLatin1Char('\n'));
        // The receipt is joined into one text so that a foreign number is found wherever it might
        // stand, and it is printed whole on failure.
        QVERIFY2(struk.contains(kFaktur) && !struk.contains(fakturLain), qPrintable(struk));
        QVERIFY2(struk.contains(kPelanggan) && !struk.contains(pelangganLain), qPrintable(struk));
        QVERIFY2(struk.contains(QStringLiteral("1:Barang BRG0001|30:2|33:x|38:300|48:600")),
                 qPrintable(struk));
    }

    // A basket built on invoice A stays when the number changes to B, but is not posted against B.
    void keranjangFakturLain()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("1"));
        w->TxtFaktur->clear();
        DuniaJual::ketik(w->TxtFaktur, kLain);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        // The line list follows the new number, one line for kLain instead of two, while the
        // basket keeps the row taken from kFaktur.
        QCOMPARE(w->LVa->topLevelItemCount(), 1);
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-02"));
        d->pesan.bersihkan();
        w->CmdSimpan_Click();
        // The message names the invoice the goods came from, not the one now in the box. BRG0001
        // is on both invoices, so the code alone would not reveal the mismatch.
        QVERIFY(d->pesan.terakhir().teks.contains(QStringLiteral("diambil dari faktur ") + kFaktur));
        QVERIFY(w->CmdSimpan->isEnabled());
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = 'BRG0001'")),
                 QStringLiteral("10"));
    }

    // The save reads the split strictly and keeps the entry for another try.
    void bagianDitolak_data()
    {
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("pesan");
        // The cash part must lie between 0 and the return value of 1500, so 60000 and -5 fall out
        // on either side with the same message.
        QTest::newRow("di atas nilai") << "60000" << TeksTunaiDiLuarNilai();
        QTest::newRow("negatif") << "-5" << TeksTunaiDiLuarNilai();
        QTest::newRow("koma ribuan") << "1,000"
                                     << QStringLiteral(
                                            "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: "
                                            "150000 (bukan 150.000)");
        // One digit after the comma is no thousands group, so this gets the general number
        // message, not the one on separators.
        QTest::newRow("koma desimal") << "1,5" << TeksAngkaSalah();
    }
    void bagianDitolak()
    {
        QFETCH(QString, tunai);
        QFETCH(QString, pesan);
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("3"));
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("2"));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("1500"));
        w->TxtTunai->clear();
        // Typed rather than pasted, unlike in tempelDitolak, so the box passes through texts such
        // as 6 and 60 on the way to 60000. The save must judge the final one.
        DuniaJual::ketik(w->TxtTunai, tunai);
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-03"));
        d->pesan.bersihkan();
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks, pesan);
        QCOMPARE(d->pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QVERIFY(w->CmdSimpan->isEnabled());
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("0"));
    }

    // A text pasted in one piece stays as pasted: the split takes nothing from it, so it is never
    // written back as its leading number; the save refuses it at its box and writes nothing.
    void tempelDitolak_data()
    {
        QTest::addColumn<bool>("diTunai");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("pesan");
        const QString ribuan = QStringLiteral(
            "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
        QTest::newRow("tunai 1,000") << true << "1,000" << ribuan;
        QTest::newRow("tunai 50,000") << true << "50,000" << ribuan;
        // 1.000 would pass as the number 1 if the point were read as a decimal sign; with three
        // digits after it, it is treated as a thousands group and refused.
        QTest::newRow("tunai 1.000") << true << "1.000" << ribuan;
        QTest::newRow("tunai 20 digit")
            << true << "12345678901234567890"
            << QStringLiteral("Angka terlalu panjang, paling banyak 15 digit, contoh: 1500 atau 2.5");
        QTest::newRow("tunai Rp") << true << "Rp 500" << TeksAngkaSalah();
        QTest::newRow("piutang 1,000") << false << "1,000" << ribuan;
    }
    void tempelDitolak()
    {
        QFETCH(bool, diTunai);
        QFETCH(QString, teks);
        QFETCH(QString, pesan);
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("BRG0001"), QStringLiteral("3"));
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("2"));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("1500"));
        QLineEdit* kotak = diTunai ? w->TxtTunai : w->TxtPiutang;
        QLineEdit* lain = diTunai ? w->TxtPiutang : w->TxtTunai;
        const QString sebelum = lain->text();
        DuniaJual::tempel(kotak, teks);
        QCOMPARE(kotak->text(), teks);
        QCOMPARE(lain->text(), sebelum);
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-09"));
        d->pesan.bersihkan();
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.teks(), QStringList{pesan});
        QCOMPARE(d->pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QCOMPARE(w->focusWidget(), kotak);
        QCOMPARE(kotak->text(), teks);
        QVERIFY(w->CmdSimpan->isEnabled());
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM Kas")), QStringLiteral("0"));
        // Pasted as the rule wants it, the split follows again.
        DuniaJual::tempel(w->TxtTunai, QStringLiteral("1000"));
        // The split is live again after the refusal: 1500 - 1000 = 500. In the piutang row this
        // also replaces the rejected 1,000 in the receivable box.
        QCOMPARE(w->TxtPiutang->text(), QStringLiteral("500"));
    }

    // The receivable left open is the bound of the reduction; the posting says so and keeps the entry.
    void piutangTerbuka()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        // The open receivable is cut to 500 while the invoice lines still come to 1500, so the two
        // limits no longer agree.
        d->db.koneksi()->execute(QStringLiteral("UPDATE Piutang SET Piutang = '500'"));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("2"));
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-04"));
        w->CmdSimpan_Click();
        // 2 x 300 = 600 with no cash goes wholly against the receivable, 100 more than the 500
        // open. The amount is within the value of the goods, so it is the open receivable alone
        // that stops it.
        QCOMPARE(d->pesan.terakhir().teks, TeksTagihanMelebihi(ReturJual(), 500));
        QVERIFY(w->CmdSimpan->isEnabled());
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("0"));
    }

    // The refusals of the save, in their order, with nothing written.
    void periksa()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("   Isikan nomor faktur retur     "));
        // Each step supplies just what the last refusal asked for, which brings the next check to
        // the front: return number, invoice number, known invoice, basket. A change in that order
        // breaks the messages expected here.
        DuniaJual::ketik(w->TxtFakturReturJual, QStringLiteral("R-05"));
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("   Isikan nomor faktur yang akan diretur     "));
        DuniaJual::ketik(w->TxtFaktur, QStringLiteral("PJL-X"));
        w->CmdSimpan_Click();
        QCOMPARE(
            d->pesan.terakhir().teks,
            QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    "));
        w->TxtFaktur->clear();
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks,
                 QStringLiteral("   daftar barang yang akan diretur silakan diisi     "));
        QCOMPARE(d->pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturJualGlobal")), QStringLiteral("0"));
    }

    // A code that begins a longer code of the invoice waits for Enter, as a scanner may still send.
    void kodeAwalan()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        db::Koneksi& k = *d->db.koneksi();
        // B1 is a whole code and also the start of B12, so after B1 the window cannot yet tell
        // which is meant.
        simpanFaktur(k, {QStringLiteral("PJL-P"),
                         QStringLiteral("TUNAI"),
                         QString(),
                         {{QStringLiteral("B1"), 1, 100}, {QStringLiteral("B12"), 1, 200}}});
        DuniaJual::ketik(w->TxtFaktur, QStringLiteral("PJL-P"));
        DuniaJual::ketik(w->TxtKode, QStringLiteral("B1"));
        QCOMPARE(w->TxtNama->text(), QString());
        DuniaJual::tekan(w->TxtKode, Qt::Key_Return);
        QCOMPARE(w->TxtNama->text(), QStringLiteral("Barang B1"));
        // The 2 is added to the B1 still in the box. B12 begins no longer code, so it is taken at
        // once without Enter.
        DuniaJual::ketik(w->TxtKode, QStringLiteral("2"));
        QCOMPARE(w->TxtNama->text(), QStringLiteral("Barang B12"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it. QTEST_MAIN
// supplies the main function with the application object that widgets need.
QTEST_MAIN(TstCcReturJual)
#include "tst_CcReturJual.moc"
