// The open payables and receivables windows and their payment dialogs, driven as the program opens
// them: the list by period and party with red rows and totals, the search, the payment of the
// selected row with its three messages after the commit, the drawer kick, the locked dialog and its
// receipt, paying off, the refused amounts, paying more than the remainder, a failed posting that
// keeps the entry, an item gone since the list was filled, and the printed list.
#include "DuniaUtang.h"

#include "debts/PostingAngsuran.h"

#include "platform/ui/Mdi.h"

#include <QDateEdit>
#include <QLabel>
#include <QtTest>

using namespace wp;

namespace {

const QString kFaktur = QStringLiteral("20250501-090000-INV77");
// The number a payment of kFaktur must get: BH for a payable, the invoice number, then the day and
// the time of the test's clock. The receivable side starts with BP.
const QString kNomor = QStringLiteral("BH-20250501-090000-INV77-150525-0905");

QString label(QWidget* w, const char* nama)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(nama));
    return l ? l->text() : QStringLiteral("<tidak ada>");
}

// Gives a marker for a box that does not exist, so that it cannot pass for an empty box where
// QString() is expected.
QString isian(QWidget* w, const char* nama)
{
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nama));
    return e ? e->text() : QStringLiteral("<tidak ada>");
}

} // namespace

class TstDdHutang : public QObject {
    Q_OBJECT

private slots:
    void daftar()
    {
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"Alamat", "Jl. Pasar 1"}, {"Telpon", "0812"}});
        d.suplier({{"Kode", "SUP002"}, {"Nama", "TOKO LAIN"}});
        // F1 lies on the first day of the default period of 360 days and F0 one day before it, so
        // F0 must be missing from each list below, filtered or searched.
        d.hutang(QStringLiteral("F1"), -360, QStringLiteral("SUP001"), QStringLiteral("1000"), 0);
        d.hutang(QStringLiteral("F0"), -361, QStringLiteral("SUP001"), QStringLiteral("1000"));
        d.hutang(QStringLiteral("F2"), 0, QStringLiteral("SUP002"), QStringLiteral("0.5"), 1,
                 QStringLiteral("TOKO LAIN"));
        d.hutang(QStringLiteral("F3"), -2, QStringLiteral("SUP002"), QStringLiteral("0.5"), -1,
                 QStringLiteral("TOKO LAIN"));
        // The database is filled before the login and the window, so the first fill of the list
        // already finds the rows.
        d.masuk();
        DdHutang* w = d.bukaHutang();
        QVERIFY(w);
        QVERIFY(ui::bingkaiMdi(w));
        QCOMPARE(w->TxtTanggal1->date(), DuniaUtang::hari().addDays(-360));
        // The member has a neutral name while its object name tells the side; the receivables
        // window has a TxtPelangganKode instead.
        QCOMPARE(w->TxtPihakKode->objectName(), QStringLiteral("TxtSuplierKode"));
        QCOMPARE(w->TxtPihakKode->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtPihakKode->count(), 3);
        QAbstractItemView* lv = w->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        QCOMPARE(uji::jumlahKolom(lv), 13);
        QCOMPARE(uji::judul(lv, 9), QStringLiteral("Sisa Hutang"));
        QCOMPARE(DuniaUtang::kolom(lv, 1), (QStringList{"F1", "F2", "F3"}));
        QCOMPARE(DuniaUtang::kolom(lv, 0), (QStringList{"1", "2", "3"}));
        // Due today and yesterday red in every column; due tomorrow black.
        QCOMPARE(uji::warna(lv, 0, 12), QColor(Qt::red));
        QCOMPARE(uji::warna(lv, 1, 0), QColor(Qt::black));
        QCOMPARE(uji::warna(lv, 2, 5), QColor(Qt::red));
        // 1000 + 0.5 + 0.5: the initial amounts are added without rounding at each step, unlike
        // the remainders below.
        QCOMPARE(label(w, "TxtTotalHutangAwal"), QStringLiteral("1,001"));
        QCOMPARE(label(w, "TxtTotalHutangDibayar"), QStringLiteral("0"));
        QCOMPARE(label(w, "TxtTotalHutang"), QStringLiteral("1,000")); // 1000 + 0.5 -> 1000, + 0.5 -> 1000

        // A supplier code: its labels and its items; the search then covers every supplier and the
        // totals stay those of the filtered list.
        DuniaUtang::ketikKombo(w->TxtPihakKode, QStringLiteral("SUP001"));
        QCOMPARE(label(w, "TxtSuplierNama"), QStringLiteral("TOKO MAJU"));
        QCOMPARE(label(w, "TxtSuplierAlamat"), QStringLiteral("Jl. Pasar 1"));
        QCOMPARE(label(w, "TxtSuplierTelpon"), QStringLiteral("0812"));
        // F0 belongs to SUP001 as well but stays out by its date.
        QCOMPARE(DuniaUtang::kolom(lv, 1), QStringList{"F1"});
        auto* cariBox = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        QCOMPARE(cariBox->text(), QStringLiteral("Cari..."));
        // The hint "Cari..." is real text in the box. Focus clears it; otherwise the typed word
        // would be added to the hint.
        cariBox->setFocus();
        QCOMPARE(cariBox->text(), QString());
        QTest::keyClicks(cariBox, QStringLiteral("toko"));
        QTest::keyClick(cariBox, Qt::Key_Return);
        QStringList cari = DuniaUtang::kolom(lv, 1);
        cari.sort();
        // The three match by their party name although the box still holds SUP001; F0 stays out,
        // as the search keeps to the period.
        QCOMPARE(cari, (QStringList{"F1", "F2", "F3"}));
        QCOMPARE(label(w, "TxtTotalHutangAwal"), QStringLiteral("1,000"));
        // A code without a supplier empties the list, the totals and the labels; those of SUP001
        // must not stay beside it.
        DuniaUtang::ketikKombo(w->TxtPihakKode, QStringLiteral("SUP999"));
        QCOMPARE(uji::jumlahBaris(lv), 0);
        QCOMPARE(label(w, "TxtTotalHutang"), QStringLiteral("0"));
        QCOMPARE(label(w, "TxtSuplierNama"), QString());

        // The receivables twin from its own ribbon id.
        d.pelanggan({{"Kode", "PLG1"}, {"Nama", "Ani"}});
        d.piutang(QStringLiteral("PJL1"), 0, QStringLiteral("PLG1"), QStringLiteral("2500"));
        DdPiutang* p = d.bukaPiutang();
        QVERIFY(p);
        QVERIFY(p->findChild<QComboBox*>(QStringLiteral("TxtPelangganKode")));
        QCOMPARE(DuniaUtang::kolom(p->findChild<QAbstractItemView*>(QStringLiteral("LV1")), 9),
                 QStringList{"2,500"});
        QCOMPARE(label(p, "TxtTotalPiutang"), QStringLiteral("2,500"));
    }

    // The payable of the issue, paid 4000 and then the rest, on both engines.
    void bayar_data() { DatabaseUji::tambahKolomJenis(); }
    void bayar()
    {
        QFETCH(QString, jenis);
        DuniaUtang d(jenis);
        // Without a working drawer the byte checks below would mean nothing, so the test stops
        // here.
        QVERIFY(d.laci.ok());
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "11000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        d.masuk();
        DdHutang* w = d.bukaHutang();
        DialogBayar* f = d.bayar(w);
        QVERIFY(f);
        // The main window is disabled as long as the dialog is open, and is checked to be enabled
        // again after CmdKeluar.
        QVERIFY(!d.utama()->isEnabled());
        QCOMPARE(f->windowTitle(), QStringLiteral("Bayar Hutang"));
        QCOMPARE(isian(f, "TxtFakturCicilan"), kNomor);
        QCOMPARE(isian(f, "TxtFaktur"), kFaktur);
        QCOMPARE(isian(f, "TxtSuplierKode"), QStringLiteral("SUP001"));
        QCOMPARE(isian(f, "TxtHutangAwal"), QStringLiteral("11000"));
        // A payable never paid shows an empty box and not 0.
        QCOMPARE(isian(f, "TxtHutangDibayar"), QString());
        QCOMPARE(isian(f, "TxtHutang"), QStringLiteral("11000"));
        QCOMPARE(f->TxtTanggal->date(), DuniaUtang::hari());
        QCOMPARE(f->LblTunai->text(), QStringLiteral("-"));
        QVERIFY(!f->CmdCetak->isEnabled());
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("4000"));
        QCOMPARE(f->LblTunai->text(), QStringLiteral("4,000"));
        // Calls the timer's slot directly, so the new remainder, 11000 - 4000, is there without
        // waiting for the timer.
        f->Timer1_Timer();
        QCOMPARE(isian(f, "TxtHutangBaru"), QStringLiteral("7000"));

        // Drops the messages collected so far, so that the list compared next holds those of the
        // save alone.
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(),
                 (QStringList{"Catatan Hutang berhasil diupdate",
                              "Saldo hutang pada suplier berhasil diupdate", "Cas flow brhasil diinput"}));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        // The bytes must be equal in full, so a second kick would fail the test as well as a
        // missing one.
        QCOMPARE(d.laci.bacaSemua(2000), QByteArray::fromHex("1b401b700019fa"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT HutangDibayar FROM Hutang")), QStringLiteral("4000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("7000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("7000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT Keterangan FROM Kas")),
                 QStringLiteral("Bayar Hutang: ") + kNomor + QStringLiteral(" - SUP001-TOKO MAJU"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT Tunai FROM BayarHutang")), QStringLiteral("4000"));
        // Locked; the list refreshed at once.
        QVERIFY(!f->CmdSimpan->isEnabled() && !f->TxtTunai->isEnabled() && !f->TxtTanggal->isEnabled());
        // The receipt can be printed only once the payment is stored; the button was disabled
        // before the save.
        QVERIFY(f->CmdCetak->isEnabled());
        QCOMPARE(f->CmdKeluar->text(), QStringLiteral("Selesai"));
        QAbstractItemView* lv = w->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        QCOMPARE(DuniaUtang::kolom(lv, 8), QStringList{"4,000"});
        // Two clicks, two receipts.
        f->CmdCetak->click();
        f->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 2);
        QVERIFY(d.rekam->terakhir().baris(0).contains(QStringLiteral("3:Tunai|10::|12:4,000")));
        f->CmdKeluar->click();
        // The closing is finished by pending events, so they are run before the window is looked
        // up.
        d.proses();
        QVERIFY(d.utama()->isEnabled());
        QVERIFY(!ui::termuat(QStringLiteral("DdHutangBayar")));

        // The rest: "Lunas", gone from the list.
        f = d.bayar(w);
        QVERIFY(f);
        QCOMPARE(isian(f, "TxtHutangDibayar"), QStringLiteral("4000"));
        // Exactly the stored remainder, so no question is asked and the three messages of a normal
        // save are the only ones.
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("7000"));
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.jumlah(), 3);
        QCOMPARE(d.nilai(QStringLiteral("SELECT Status FROM Hutang")), QStringLiteral("Lunas"));
        // The status Lunas takes the item off the list of open ones, though its row stays in
        // Hutang.
        QCOMPARE(uji::jumlahBaris(lv), 0);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 2);
    }

    void tolak_data()
    {
        // Each of these entries must end in the same message. 1,5 is among them because the comma
        // is not taken as a decimal sign.
        QTest::addColumn<QString>("tunai");
        QTest::newRow("kosong") << "";
        QTest::newRow("nol") << "0";
        QTest::newRow("negatif") << "-5";
        QTest::newRow("huruf") << "abc";
        QTest::newRow("koma desimal") << "1,5";
    }
    void tolak()
    {
        QFETCH(QString, tunai);
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "11000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        d.masuk();
        DialogBayar* f = d.bayar(d.bukaHutang());
        QVERIFY(f);
        DuniaUtang::ketik(f->TxtTunai, tunai);
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Tunai harus diisi dan harus lebih dari nol    "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // A refused entry leaves the dialog as it was, unlocked and with the text kept, so the
        // user can correct it.
        QVERIFY(f->CmdSimpan->isEnabled() && f->TxtTunai->isEnabled() && !f->CmdCetak->isEnabled());
        QCOMPARE(f->TxtTunai->text(), tunai);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QCOMPARE(d.jumlah(QStringLiteral("BayarHutang")), 0);
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("11000"));
        QVERIFY(d.laci.bacaSemua(300).isEmpty());
    }

    // A pasted amount the money rule refuses shows no amount and no new remainder, is refused with
    // the rule's message before the question over the remainder, and writes nothing.
    void tempelDitolak_data()
    {
        // Each row carries the message it must produce. 150.000 and 5,000 look like thousands with
        // a separator but could also be read as 150 or 5, so they are turned down and not
        // converted.
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("titik ribuan")
            << "150.000"
            << "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)";
        QTest::newRow("koma ribuan")
            << "5,000"
            << "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)";
        // 20 digits against a limit of 15. The value is also far above the remainder of 11000,
        // which shows that this rule is applied before the question about paying too much.
        QTest::newRow("20 digit") << "12345678901234567890"
                                  << "Angka terlalu panjang, paling banyak 15 digit, contoh: 1500 atau 2.5";
    }
    void tempelDitolak()
    {
        QFETCH(QString, tunai);
        QFETCH(QString, pesan);
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "11000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        d.masuk();
        DialogBayar* f = d.bayar(d.bukaHutang());
        QVERIFY(f);
        // The text goes in by pasting and not by typing as in tolak, and must stay in the box
        // unchanged.
        DuniaUtang::tempel(f->TxtTunai, tunai);
        f->Timer1_Timer();
        QCOMPARE(f->TxtTunai->text(), tunai);
        QCOMPARE(f->LblTunai->text(), QStringLiteral("-"));
        // Left empty and not shown as 11000, which would look like a payment of nothing.
        QCOMPARE(isian(f, "TxtHutangBaru"), QString());
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QCOMPARE(f->TxtTunai->text(), tunai);
        QVERIFY(f->CmdSimpan->isEnabled());
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QCOMPARE(d.jumlah(QStringLiteral("BayarHutang")), 0);
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("11000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("11000"));
    }

    // More than the remainder asks first: No writes nothing, Yes pays it off below zero.
    void lebihDariSisa()
    {
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "11000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        d.masuk();
        DialogBayar* f = d.bayar(d.bukaHutang());
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("15000"));
        f->Timer1_Timer();
        // 11000 - 15000. The dialog takes the amount and shows the negative result at once; the
        // question comes only at the save.
        QCOMPARE(isian(f, "TxtHutangBaru"), QStringLiteral("-4000"));
        d.pesan.bersihkan();
        f->CmdSimpan->click(); // the question's default is No
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().tombol, ui::Tombol::YaTidak);
        QCOMPARE(d.pesan.terakhir().bawaan, ui::Jawaban::Tidak);
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QVERIFY(f->CmdSimpan->isEnabled());
        // Sets the answer for the coming question; the first click had none and took the default.
        d.pesan.jawab(ui::Jawaban::Ya);
        f->CmdSimpan->click();
        // The surplus is kept as a negative remainder on the invoice and in the supplier's
        // balance, and the item still counts as paid off.
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("-4000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT Status FROM Hutang")), QStringLiteral("Lunas"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("-4000"));
    }

    // Another workstation paid while the dialog was open: the question is asked on the remainder
    // stored at the save, before anything is written.
    void lebihDariSisaTersimpan()
    {
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "1000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("1000"));
        d.masuk();
        DialogBayar* f = d.bayar(d.bukaHutang());
        // 600 is below the 1000 the dialog shows, so a check against the dialog's own figures
        // would ask nothing.
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("600"));
        db::Koneksi& k = *d.db.koneksi();
        DataAngsuran lain;
        // The connection tells the name of the row id column, so the query works on either engine.
        // There is one payable, so at(0) is the invoice.
        lain.idBaris = k.query(QStringLiteral("SELECT %1 FROM Hutang").arg(k.kolomIdBaris())).at(0).nilai(0);
        lain.nomor = QStringLiteral("BH-LAIN");
        lain.tanggal = DuniaUtang::hari();
        lain.faktur = kFaktur;
        lain.pihakKode = QStringLiteral("SUP001");
        lain.tunai = 600;
        // Posts the other payment beside the dialog, over the same connection: 1000 - 600 leaves
        // 400 stored while the dialog was filled with 1000.
        QVERIFY(SimpanAngsuran(k, JenisUtang::Hutang, lain));

        d.pesan.bersihkan();
        f->CmdSimpan->click(); // the question's default is No
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().tombol, ui::Tombol::YaTidak);
        QVERIFY2(d.pesan.terakhir().teks.contains(QStringLiteral("(400)")),
                 qPrintable(d.pesan.terakhir().teks));
        // The one row is the other workstation's payment; the refused save added none.
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 1);
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("400"));
        QVERIFY(f->CmdSimpan->isEnabled());
        d.pesan.jawab(ui::Jawaban::Ya);
        f->CmdSimpan->click();
        // 400 - 600 = -200: the posting starts from the stored remainder. From the dialog's 1000
        // it would have been 400.
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("-200"));
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 2);
    }

    // A failed posting: one message, nothing stays, no drawer kick, the entry kept to save again.
    // A payment posted meanwhile elsewhere is added to, not overwritten.
    void gagalLaluLagi()
    {
        DuniaUtang d;
        d.suplier({{"Kode", "SUP001"}, {"Nama", "TOKO MAJU"}, {"SaldoHutang", "11000"}});
        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        d.masuk();
        DialogBayar* f = d.bayar(d.bukaHutang());
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("4000"));
        // Takes away one of the tables the posting writes, so the save fails while the others are
        // still there to be written to. The checks on Kas and MASTERSUPLIER below show whether
        // anything stayed.
        d.db.koneksi()->execute(QStringLiteral("DROP TABLE BayarHutang"));
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        QVERIFY(f->CmdSimpan->isEnabled() && f->TxtTunai->isEnabled());
        QCOMPARE(f->TxtTunai->text(), QStringLiteral("4000"));
        QCOMPARE(d.jumlah(QStringLiteral("Kas")), 0);
        QCOMPARE(d.nilai(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("11000"));
        QVERIFY(d.laci.bacaSemua(300).isEmpty());

        // The schema routines put the dropped table back, so the same dialog can save again
        // without being reopened.
        buatTabelPada(*d.db.koneksi());
        tambahKolomPada(*d.db.koneksi());
        // Another workstation pays 3000 meanwhile.
        d.db.koneksi()->execute(QStringLiteral("UPDATE Hutang SET HutangDibayar = '3000', Hutang = '8000'"));
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.jumlah(), 3);
        // 3000 stored meanwhile + 4000 = 7000, and 8000 - 4000 = 4000. Posting from the figures of
        // the open dialog would have given 4000 and 7000 and lost the other payment.
        QCOMPARE(d.nilai(QStringLiteral("SELECT HutangDibayar FROM Hutang")), QStringLiteral("7000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("4000"));
        // The box, too, shows the stored result after the save and not 11000 - 4000.
        QCOMPARE(isian(f, "TxtHutangBaru"), QStringLiteral("4000"));
        QCOMPARE(d.laci.bacaSemua(2000), QByteArray::fromHex("1b401b700019fa"));
    }

    // An empty list, an item gone since the list was filled, and "Daftar Angsuran" before and
    // after its window exists.
    void tanpaDialog()
    {
        DuniaUtang d;
        d.masuk();
        DdHutang* w = d.bukaHutang();
        d.pesan.bersihkan();
        // bayar gives null when no dialog came up; the main window must not stay disabled then.
        QVERIFY(!d.bayar(w));
        QCOMPARE(d.pesan.teks(), QStringList{"Daftar Hutang Kosong !     "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QVERIFY(d.utama()->isEnabled());

        d.hutang(kFaktur, -14, QStringLiteral("SUP001"), QStringLiteral("11000"));
        w->IsiLV1();
        // Changes the row after the list was filled, so the list still shows an item that is no
        // longer open.
        d.db.koneksi()->execute(QStringLiteral("UPDATE Hutang SET Status = 'LUNAS'"));
        d.pesan.bersihkan();
        QVERIFY(!d.bayar(w));
        QCOMPARE(d.pesan.teks(),
                 QStringList{"Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"});
        QVERIFY(d.utama()->isEnabled());

        w->CmdDaftarBayar->click();
        d.proses();
        // No factory is registered under the name yet, so the click opens nothing. The next lines
        // register a plain widget in its place and click again.
        QVERIFY(!ui::termuat(QStringLiteral("EeLaporanBayarHutang")));
        ui::daftarJendela(QStringLiteral("EeLaporanBayarHutang"), [] {
            auto* r = new QWidget;
            r->setObjectName(QStringLiteral("EeLaporanBayarHutang"));
            return r;
        });
        w->CmdDaftarBayar->click();
        d.proses();
        QVERIFY(ui::termuat(QStringLiteral("EeLaporanBayarHutang")));
    }

    // The receivable side through its window: "BP-", cash in, its own message.
    void piutang()
    {
        DuniaUtang d;
        d.pelanggan({{"Kode", "PLG1"}, {"Nama", "Ani"}, {"SaldoPiutang", "2500"}});
        d.piutang(QStringLiteral("PJL1"), 0, QStringLiteral("PLG1"), QStringLiteral("2500"));
        d.masuk(QString());
        // A double-click on the row acts as "Bayar".
        DdPiutang* w = d.bukaPiutang();
        QAbstractItemView* lv = w->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        // The mouse event goes to the viewport, which is where an item view receives clicks on its
        // rows.
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {},
                           uji::kotak(lv, 0).center());
        d.proses();
        // The dialog is the same class as for payables and is told apart by its registered name.
        auto* f = ui::jendela<DialogBayar>(QStringLiteral("DdPiutangBayar"));
        QVERIFY(f);
        QVERIFY(!d.utama()->isEnabled());
        QCOMPARE(f->windowTitle(), QStringLiteral("Bayar Piutang"));
        QCOMPARE(isian(f, "TxtFakturCicilan"), QStringLiteral("BP-PJL1-150525-0905"));
        QCOMPARE(isian(f, "TxtPiutang"), QStringLiteral("2500"));
        DuniaUtang::ketik(f->TxtTunai, QStringLiteral("1000"));
        d.pesan.bersihkan();
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), (QStringList{"Catatan Piutang berhasil diupdate",
                                              "Saldo Piutang pada Pelanggan berhasil diupdate",
                                              "Cas flow berhasil diinput"}));
        // A receivable paid is money coming in, so the amount goes to Pemasukan, and the
        // customer's balance falls by it: 2500 - 1000.
        QCOMPARE(d.nilai(QStringLiteral("SELECT Pemasukan FROM Kas")), QStringLiteral("1000"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT PemasukanPengeluaran FROM Kas")),
                 QStringLiteral("pemasukan"));
        QCOMPARE(d.nilai(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")), QStringLiteral("1500"));
        QCOMPARE(isian(f, "TxtPiutangBaru"), QStringLiteral("1500"));
    }

    // The printed list from the window: what it shows, the party line, one job; none when empty.
    void cetakDaftar()
    {
        DuniaUtang d;
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", "TOKO KITA"}, {"Nilai02", ""}, {"Nilai03", "Jl. Pasar 1"}});
        // 61 rows spill onto a second page, so the page count and the numbering across pages can
        // be checked.
        for (int i = 1; i <= 61; ++i)
            d.hutang(QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')), -1, QStringLiteral("SUP001"),
                     QStringLiteral("100"));
        d.operatorDengan(QStringLiteral("Budi"), {{"hutang", "True"}});
        d.masuk(QStringLiteral("Budi"));
        DdHutang* w = d.bukaHutang();
        w->Timer1_Timer();
        w->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 1);
        const print::Dokumen& dok = d.rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 2);
        // Index 1 is the second page, where the last row, 61, must stand under a repeated header.
        const QStringList b = dok.baris(1);
        QVERIFY(b.contains(QStringLiteral("2:TOKO KITA")));
        QVERIFY(b.contains(QStringLiteral("2:MULAI TANGGAL|25:20 May 2024")));
        QVERIFY(b.contains(QStringLiteral("2:S/D TANGGAL|25:15 May 2025")));
        // With SEMUA there is no single party, so name, address and phone are blank between the
        // dashes.
        QVERIFY(b.contains(QStringLiteral("2:Suplier|25:SEMUA -  -  - ")));
        // No due day was passed to hutang, so the fixture's default applies, a week after today.
        QVERIFY(b.contains(
            QStringLiteral("2: 61 |8:F061|34:14-05-2025|50:22-05-2025|65:SUP001|80:TOKO MAJU|110:100|"
                           "140:100 ")));
        QCOMPARE(b.last(), QStringLiteral("2:Cetak: 15-05-2025 09:05  Oleh: Budi"));

        DuniaUtang::ketikKombo(w->TxtPihakKode, QStringLiteral("SUP999"));
        w->CmdCetak->click();
        // Still 1, the attempt of the first print: for an empty list the printing is not even
        // started.
        QCOMPARE(d.rekam->dicoba.size(), 1);
    }
};

QTEST_MAIN(TstDdHutang)
#include "tst_DdHutang.moc"
