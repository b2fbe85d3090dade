// The purchase return window driven as an operator drives it, opened from the purchase menu: the
// invoice typed, its nine-column lines, the units per pack fixed at 1, the quantity still open after
// an earlier return, the split against the payable, the number, the save, the print by F9 alone and
// the stored receipt size; on both engines for the credit return.
#include "support/DuniaBeli.h"

#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "returns/CcReturJual.h"
#include "returns/DaftarJendelaRetur.h"
#include "returns/HitunganRetur.h"

#include "support/DuniaRetur.h"
#include "support/JendelaReturUji.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {
const QString kFaktur = QStringLiteral("PB-001");
const QString kSuplier = QStringLiteral("SUP0000001");
} // namespace

// Each test opens its own world through buka and works the window in w. It then reads the effect
// from three places: the messages in d->pesan, the tables through satu and the printed pages in
// rekam.
class TstBbReturBeli : public QObject {
    Q_OBJECT

    std::unique_ptr<DuniaBeli> d;
    // Not owned here: buka looks the window up once the menu has opened it, and cleanup clears the
    // pointer before the world is torn down.
    BbReturBeli* w = nullptr;
    std::shared_ptr<print::TujuanRekam> rekam;

    // The result is a bool because a failed QVERIFY leaves only the function it stands in, and the
    // test would go on with a null window. Callers therefore wrap the call in their own QVERIFY.
    // The default terms make a credit purchase.
    bool buka(const QString& jenis, const QString& terms = QStringLiteral("1 Bulan"))
    {
        d = std::make_unique<DuniaBeli>(jenis);
        DaftarJendelaRetur();
        db::Koneksi& k = *d->db.koneksi();
        // Later checks read tables such as Hutang and MASTERSUPLIER without a WHERE, so rows from
        // another seed would be mistaken for this invoice's. Table names cannot be bound as SQL
        // parameters, hence the joined text.
        for (const char* t : {"PembelianGlobal", "PembelianDetail", "Hutang", "MASTERSUPLIER",
                              "ReturBeliGlobal", "FakturReturBeli"})
            k.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The lines come to 250000 + 10000 + 20000 + 12505 = 292505, while the debt is given apart
        // as 400000. The checks on the debt start from 400000, not from the sum of the lines.
        simpanFakturBeli(k,
                         {kFaktur,
                          terms,
                          kSuplier,
                          {{QStringLiteral("BRG0002"), 10, 25000},
                           {QStringLiteral("Sabun"), 4, 2500},
                           {QStringLiteral("Shampo"), 2, 10000},
                           {QStringLiteral("BRG0009"), 10, 1250.5}}},
                         QStringLiteral("400000"));
        for (const char* kode : {"BRG0002", "Sabun", "Shampo", "BRG0009"})
            barangUji(k, QString::fromLatin1(kode), QStringLiteral("20"));
        suplierUji(k, kSuplier, QStringLiteral("400000"));
        rekam = print::aturTujuanUji();
        d->masuk();
        BbBeli0* menu = d->bukaMenuBeli();
        if (!menu)
            return false;
        menu->findChild<QPushButton*>(QStringLiteral("CmdReturBeli"))->click();
        DuniaJual::proses();
        w = ui::jendela<BbReturBeli>(QStringLiteral("BbReturBeli"));
        return w != nullptr;
    }
    void masukkan(const QString& kode, const QString& jumlah) { masukkanRetur(w, kode, jumlah); }
    QString satu(const QString& sql) { return nilaiPertama(d->baca(sql)); }
    // Column 0 is left out, so a nine-column row gives eight strings: code, name, quantity, unit,
    // units per pack, total units, price and value.
    static QStringList sel(const QTreeWidgetItem* it)
    {
        QStringList s;
        for (int c = 1; c < it->columnCount(); ++c)
            s << it->text(c);
        return s;
    }

private slots:
    // QtTest runs this after each test function and each data row, also after a failed check. The
    // print target is set through a free function and is not part of d, so it has to be reset on
    // its own.
    void cleanup()
    {
        w = nullptr;
        d.reset();
        print::aturTujuan(nullptr);
    }

    void kredit_data() { DatabaseUji::tambahKolomJenis(); }
    void kredit()
    {
        QFETCH(QString, jenis);
        QVERIFY(buka(jenis));
        // The last number is stored only after the window is open, so the 12 expected further down
        // shows that the automatic number is worked out on the click: RTB0000011 gives RTB0000012.
        d->db.koneksi()->execute(QStringLiteral("INSERT INTO FakturReturBeli (Jenis, Nilai) VALUES (?, ?)"),
                                 {QStringLiteral("FakturReturBeli"), QStringLiteral("RTB0000011")});
        QVERIFY(!ui::jendelaUtama()->isEnabled());
        QVERIFY(w->CmdCetak->isHidden() && !w->TxtStruk->isHidden());

        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        QCOMPARE(w->TxtSuplierKode->text(), kSuplier);
        QCOMPARE(w->TxtSuplierAlamat->text(), QStringLiteral("Jl. Gudang 2"));
        QCOMPARE(w->TxtTunaiKredit->text(), QStringLiteral("1 BULAN"));
        QVERIFY(!w->TxtHutang->isHidden());
        QCOMPARE(w->LVa->columnCount(), 9);
        QCOMPARE(sel(w->LVa->topLevelItem(0)),
                 QStringList({"BRG0002", "Barang BRG0002", "10", "PCS", "1", "10", "25000", "250000"}));

        DuniaJual::ketik(w->TxtKode, QStringLiteral("BRG0002"));
        QCOMPARE(w->TxtIsi->text(), QStringLiteral("1"));
        QVERIFY(w->TxtIsi->isReadOnly() && w->TxtTotalIsi->isReadOnly() && w->TxtHargaBersih->isReadOnly());
        // One above the 10 bought: the refusal names the 10 still open and the basket stays empty.
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("11"));
        QCOMPARE(d->pesan.terakhir().teks, TeksJumlahMelebihi(10, QStringLiteral("PCS")));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("6"));
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        QCOMPARE(sel(w->LV1->topLevelItem(0)),
                 QStringList({"BRG0002", "Barang BRG0002", "6", "PCS", "1", "6", "25000", "150000"}));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("150000"));
        w->TxtTunai->clear();
        DuniaJual::ketik(w->TxtTunai, QStringLiteral("50000"));
        // The payable takes what the cash part leaves: 150000 - 50000 = 100000.
        QCOMPARE(w->TxtHutang->text(), QStringLiteral("100000"));

        // F9 alone prints, and only a saved return.
        w->CmdNoReturAuto_Click();
        QCOMPARE(w->TxtFakturReturBeli->text(), QStringLiteral("RTB0000012"));
        d->pesan.bersihkan();
        DuniaJual::tekan(w->TxtKode, Qt::Key_F9);
        QCOMPARE(d->pesan.terakhir().teks,
                 QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        QVERIFY(rekam->dokumen.isEmpty());

        d->pesan.bersihkan();
        DuniaJual::tekan(w->TxtKode, Qt::Key_F8);
        QCOMPARE(d->pesan.teks(), QStringList{QStringLiteral("Transaksi retur berhasil disimpan  ")});
        QVERIFY(!w->CmdSimpan->isEnabled() && !w->TxtKode->isEnabled());
        // Each table moves by its own part of the return: the stock by the quantity, 20 - 6 = 14;
        // the debt and the supplier's balance by the payable part alone, 400000 - 100000 = 300000;
        // the cash book gets the 50000 as income.
        QCOMPARE(satu(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = 'BRG0002'")),
                 QStringLiteral("14"));
        QCOMPARE(satu(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("300000"));
        QCOMPARE(satu(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("300000"));
        QCOMPARE(satu(QStringLiteral("SELECT TotalMengurangiHutang FROM ReturBeliGlobal")),
                 QStringLiteral("100000"));
        QCOMPARE(satu(QStringLiteral("SELECT Pemasukan FROM Kas")), QStringLiteral("50000"));
        // The save has disabled the code box, so the key is sent to the receipt size box instead.
        DuniaJual::tekan(w->TxtStruk, Qt::Key_F9);
        QCOMPARE(rekam->dokumen.size(), 1);
        // Each cell is written as its position and its text. Money carries thousands commas on
        // paper, 25,000, though the boxes on screen hold 25000.
        QVERIFY(rekam->terakhir().baris(0).contains(
            QStringLiteral("1:Barang BRG0002|30:6|33:x|38:25,000|48:150,000")));

        // The next return of the invoice finds what this one took out.
        DuniaJual::tekan(w->TxtStruk, Qt::Key_F5);
        // The new entry is set up again 100 ms later: what is typed before then is cleared, so wait
        // for that second set-up rather than race it.
        QTRY_VERIFY(!w->TimerBaru->isActive());
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        d->pesan.bersihkan();
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("5"));
        // 10 bought less the 6 already saved leaves 4: 5 is refused with that figure, and 4 is
        // accepted.
        QCOMPARE(d->pesan.terakhir().teks, TeksJumlahMelebihi(4, QStringLiteral("PCS")));
        masukkan(QStringLiteral("BRG0002"), QStringLiteral("4"));
        QCOMPARE(w->LV1->topLevelItemCount(), 1);

        // The answer has to be queued before Esc, since the question comes up while the key press
        // is still being handled.
        d->pesan.jawab(ui::Jawaban::Ya);
        DuniaJual::tekan(w->TxtKode, Qt::Key_Escape);
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("Keluar dari jendela Pembelian ?     "));
        QTRY_VERIFY(!ui::jendela(QStringLiteral("BbReturBeli")));
        QVERIFY(ui::jendelaUtama()->isEnabled());
    }

    // A cash purchase: no payable box, "non Hutang", the cash part as income; the receipt of two goods
    // with the cash part; the size picked is stored for the purchases.
    void tunaiDanStruk()
    {
        QVERIFY(buka(QStringLiteral("sqlite"), QStringLiteral("TUNAI")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        QVERIFY(w->TxtHutang->isHidden() && w->LblHutang->isHidden());
        masukkan(QStringLiteral("Sabun"), QStringLiteral("2"));
        masukkan(QStringLiteral("Shampo"), QStringLiteral("1"));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("15000"));
        w->TxtTunai->clear();
        DuniaJual::ketik(w->TxtTunai, QStringLiteral("5000"));
        DuniaJual::ketik(w->TxtFakturReturBeli, QStringLiteral("RB-01"));
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.terakhir().teks, QStringLiteral("Transaksi retur berhasil disimpan  "));
        QCOMPARE(satu(QStringLiteral("SELECT TotalMengurangiHutang FROM ReturBeliGlobal")),
                 QStringLiteral("non Hutang"));
        // Only the 5000 in the cash box is booked, not the 15000 the goods are worth, and no debt
        // row exists for a cash purchase.
        QCOMPARE(satu(QStringLiteral("SELECT Pemasukan FROM Kas")), QStringLiteral("5000"));
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM Hutang")), QStringLiteral("0"));

        // The receipt of the saved return.
        w->TxtStruk->setEditText(QStringLiteral("KECIL"));
        DuniaJual::tekan(w->TxtStruk, Qt::Key_F9);
        QCOMPARE(rekam->dokumen.size(), 1);
        const QStringList b = rekam->terakhir().baris(0);
        QVERIFY(b.contains(QStringLiteral("1:Barang Sabun|30:2|33:x|38:2,500|48:5,000")));
        // The count on the total line is of rows, not of units: two goods are returned with 2 + 1
        // = 3 units, and it prints 2.
        QVERIFY(b.contains(QStringLiteral("1:Total--- 2 ---item(s).|35:Rp.|40:15,000,-")));
        QVERIFY(b.contains(QStringLiteral("1:Tunai|35:Rp.|40:5,000,-")));

        // Entered with blanks and small letters, the size has to be stored trimmed and in
        // capitals.
        w->TxtStruk->setEditText(QStringLiteral(" besar "));
        w->TxtStruk_Click();
        QCOMPARE(
            settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Beli")),
            QStringLiteral("BESAR"));
        // Purchases and sales have separate entries, so a choice made in this window leaves the
        // sales size unset.
        QCOMPARE(
            settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual")),
            QString());
    }

    // A text pasted in one piece stays as pasted, the other box keeps its value, the save refuses it
    // at its box and writes nothing.
    // Enter after a save, however it was saved: with the print button hidden the focus stays with the
    // window, so Enter opens nothing (not the invoice picker behind "Cari") and F5 starts the next return.
    void enterSetelahSimpan_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("F8") << "F8";
        QTest::newRow("klik Simpan") << "klik";
    }
    void enterSetelahSimpan()
    {
        QFETCH(QString, cara);
        QVERIFY(buka(QStringLiteral("sqlite"), QStringLiteral("TUNAI")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("Sabun"), QStringLiteral("2"));
        DuniaJual::ketik(w->TxtFakturReturBeli, QStringLiteral("RB-01"));
        w->TxtTunai->clear();
        DuniaJual::ketik(w->TxtTunai, QStringLiteral("5000"));
        d->pesan.bersihkan();
        if (cara == QLatin1String("klik")) {
            // The save disables this button while it has the focus, and Qt then looks for another
            // widget to pass the focus to. This row checks that none ends up with it.
            w->CmdSimpan->setFocus();
            QTest::mouseClick(w->CmdSimpan, Qt::LeftButton);
        } else {
            DuniaJual::tekan(w->TxtTunai, Qt::Key_F8);
        }
        QCOMPARE(d->pesan.teks(), QStringList{QStringLiteral("Transaksi retur berhasil disimpan  ")});
        // focusWidget is null when no child has the focus; the window itself then stands in as the
        // receiver of the keys. This is a function rather than a stored value because the focus
        // can change between the presses.
        auto fokus = [this] { return w->focusWidget() ? w->focusWidget() : static_cast<QWidget*>(w); };
        QVERIFY2(fokus() == w, qPrintable(fokus()->objectName()));

        DuniaJual::tekan(fokus(), Qt::Key_Return);
        QVERIFY(!ui::jendela(QStringLiteral("BbReturBeliBarang")));
        QVERIFY(w->isEnabled());
        DuniaJual::tekan(fokus(), Qt::Key_F5);
        // Both conditions are needed: the save button may already be enabled while the timer for
        // the second set-up is still running.
        QTRY_VERIFY(w->CmdSimpan->isEnabled() && !w->TimerBaru->isActive());
        QVERIFY(w->TxtFaktur->text().isEmpty() && w->LV1->topLevelItemCount() == 0);
    }

    void tempelDitolak_data()
    {
        QTest::addColumn<bool>("diTunai");
        QTest::newRow("tunai") << true;
        QTest::newRow("hutang") << false;
    }
    void tempelDitolak()
    {
        QFETCH(bool, diTunai);
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        masukkan(QStringLiteral("Sabun"), QStringLiteral("2"));
        QCOMPARE(w->TxtSubTotal->text(), QStringLiteral("5000"));
        QLineEdit* kotak = diTunai ? w->TxtTunai : w->TxtHutang;
        QLineEdit* lain = diTunai ? w->TxtHutang : w->TxtTunai;
        // Read by its leading digit, 1,000 would be 1 and the other box would turn to 4999 out of
        // 5000. The value kept here shows whether that happened.
        const QString sebelum = lain->text();
        DuniaJual::tempel(kotak, QStringLiteral("1,000"));
        QCOMPARE(kotak->text(), QStringLiteral("1,000"));
        QCOMPARE(lain->text(), sebelum);
        // The return number is filled in so that a missing one cannot be the cause of the refusal.
        DuniaJual::ketik(w->TxtFakturReturBeli, QStringLiteral("RB-09"));
        d->pesan.bersihkan();
        w->CmdSimpan_Click();
        QCOMPARE(d->pesan.teks(),
                 QStringList{QStringLiteral(
                     "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)")});
        QCOMPARE(w->focusWidget(), kotak);
        QVERIFY(w->CmdSimpan->isEnabled());
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM ReturBeliGlobal")), QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM Kas")), QStringLiteral("0"));
    }

    // The line value rounds a half to the even neighbour; TotalIsi is the quantity.
    void setengahGenap()
    {
        QVERIFY(buka(QStringLiteral("sqlite")));
        DuniaJual::ketik(w->TxtFaktur, kFaktur);
        DuniaJual::ketik(w->TxtKode, QStringLiteral("BRG0009"));
        // 3 x 1250.5 = 3751.5 lies halfway between 3751 and 3752, and 3752 is the even one.
        DuniaJual::ketik(w->TxtJumlah, QStringLiteral("3"));
        QCOMPARE(w->TxtTotalIsi->text(), QStringLiteral("3"));
        QCOMPARE(w->TxtTotal->text(), QStringLiteral("3752"));
    }
};

QTEST_MAIN(TstBbReturBeli)
#include "tst_BbReturBeli.moc"
