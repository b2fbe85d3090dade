// The cashier's quick customer entry: the fixed retail level, the code copied into the cashier at
// every keystroke, the save that shows the customer on the cashier, the checks, the duplicate code,
// the automatic code and the keys (Esc does not close).
#include "sales/CcJualPelangganUmumInput.h"

#include "support/DuniaJual.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace wp;

namespace {

// The trailing blanks are part of the compared texts, three here and two in the next one.
const QString kGanda = QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
const QString kTersimpan = QStringLiteral("Data pelanggan berhasil disimpan  ");

CcJualPelangganUmumInput* masukan()
{
    return ui::jendela<CcJualPelangganUmumInput>(QStringLiteral("CcJualPelangganUmumInput"));
}

}  // namespace

// The tests count the rows of the whole customer table, so each must start from a database without
// customers saved by an earlier one.
class TstCcJualPelangganUmumInput : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    // Opens the entry form from the cashier, because most of the checks concern what the form does
    // to the cashier's fields. A null result also covers a cashier that did not open.
    CcJualPelangganUmumInput* bukaDariKasir(DuniaJual& d, CcJual*& k)
    {
        k = d.bukaKasir();
        if (!k)
            return nullptr;
        k->CmdPelangganInput->click();
        DuniaJual::proses();
        return masukan();
    }

private slots:
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    // The stored code "PL" is the beginning of the typed "PL1", so the cashier passes through a
    // matching customer and has to drop it again with the next key.
    void kodeDisalinTiapKetukan()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "PL"}, {"Nama", "Lama"}});
        CcJual* k = nullptr;
        QPointer<CcJualPelangganUmumInput> f = bukaDariKasir(d, k);
        QVERIFY(f);
        QVERIFY(!k->isEnabled());
        QCOMPARE(f->windowTitle(), QString("Input Data Pelanggan"));
        QCOMPARE(f->TxtLevel->currentText(), QString("ECER"));
        QVERIFY(!f->TxtLevel->isEnabled());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QString("Level hanya bisa dirubah di database pelanggan"));

        QSignalSpy salin(k->TxtPelangganKode, &QLineEdit::textChanged);
        QStringList namaTampil;
        // Qt calls slots in the order they were connected. This one is connected after the cashier
        // was built, so it reads the name once the cashier has dealt with the new code.
        connect(k->TxtPelangganKode, &QLineEdit::textChanged, this,
                [&] { namaTampil << k->TxtPelangganNama->text(); });
        d.ketik(f->TxtKode, QStringLiteral("PL1"));
        // Three keys, three changes: the code is copied one character at a time, not once when the
        // field is left.
        QCOMPARE(salin.size(), 3);
        QCOMPARE(k->TxtPelangganKode->text(), QString("PL1"));
        // While typing the cashier shows the customer whose code equals the text so far, if any.
        QCOMPARE(namaTampil, (QStringList{"", "Lama", ""}));

        // Leaving without saving does not take the copied code back. The cashier keeps "PL1" with
        // no name beside it, and the table still holds just the older customer.
        f->CmdKeluar->click();
        QTRY_VERIFY(f.isNull());
        QVERIFY(k->isEnabled());
        QCOMPARE(k->TxtPelangganKode->text(), QString("PL1"));
        QCOMPARE(k->TxtPelangganNama->text(), QString());
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 1);
    }

    void simpanMenampilkanDiKasir_data() { DatabaseUji::tambahKolomJenis(); }
    // Saves with Ctrl+S and follows the customer to both ends, the cashier's fields and the stored
    // row.
    void simpanMenampilkanDiKasir()
    {
        QFETCH(QString, jenis);
        DuniaJual d(bersama.untuk(jenis));
        CcJual* k = nullptr;
        QPointer<CcJualPelangganUmumInput> f = bukaDariKasir(d, k);
        QVERIFY(f);
        d.ketik(f->TxtKode, QStringLiteral("P7"));
        d.ketik(f->TxtNama, QStringLiteral("Siti"));
        // The line break in the address has to survive being stored and read back, as the check on
        // the cashier's address shows.
        f->TxtAlamat->setPlainText(QStringLiteral("Jl. Kenanga\nRT 2"));
        d.ketik(f->TxtTelpon, QStringLiteral("0812"));
        f->TxtKeterangan->setPlainText(QStringLiteral("baru"));
        // A failed check in here leaves only the hook; Qt Test still records the failure while the
        // rest of the test runs on.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            // The customer reaches the cashier only after the message.
            QCOMPARE(k->TxtPelangganNama->text(), QString());
        });
        d.tekan(f->TxtTelpon, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // Closing follows the message, so the cashier is checked only after the form is gone.
        QTRY_VERIFY(f.isNull());
        QVERIFY(k->isEnabled());
        QCOMPARE(k->TxtPelangganKode->text(), QString("P7"));
        QCOMPARE(k->TxtPelangganNama->text(), QString("Siti"));
        QCOMPARE(k->TxtPelangganAlamat->text(), QString("Jl. Kenanga\nRT 2"));
        QCOMPARE(k->TxtPelangganTelpon->text(), QString("0812"));
        QCOMPARE(k->TxtPelangganLevel->text(), QString("ECER"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Kode"), QString("P7"));
        QCOMPARE(r.at(0).teks("Keterangan"), QString("baru"));
        QCOMPARE(r.at(0).teks("Level"), QString("ECER"));
        // Both conditions are needed to tell an empty text from NULL: the balance is stored as an
        // empty text, while RatingTransaksi and Jenis stay NULL.
        QVERIFY(!r.at(0).isNull("SaldoPiutang") && r.at(0).teks("SaldoPiutang").isEmpty());
        QVERIFY(r.at(0).isNull("RatingTransaksi"));
        QVERIFY(r.at(0).isNull("Jenis"));  // the till leaves the columns it does not name unset
    }

    // "p1" is taken as the existing "P1", so codes that differ only in case count as duplicates.
    // The save is refused and the form stays open for a correction.
    void kodeGandaTetapTerbuka()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Lama"}, {"Level", "GROSIR"}});
        CcJual* k = nullptr;
        QPointer<CcJualPelangganUmumInput> f = bukaDariKasir(d, k);
        QVERIFY(f);
        d.ketik(f->TxtKode, QStringLiteral("p1"));
        d.ketik(f->TxtNama, QStringLiteral("Baru"));
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kGanda});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        DuniaJual::proses();
        QVERIFY(!f.isNull());
        // The focus goes back to the code, the field to correct, and the other entries are kept.
        QCOMPARE(f->focusWidget(), f->TxtKode);
        QCOMPARE(f->TxtNama->text(), QString("Baru"));
        QVERIFY(!k->isEnabled());
        // The copied code names the existing customer, so the cashier shows that one meanwhile.
        QCOMPARE(k->TxtPelangganNama->text(), QString("Lama"));
        const db::Rows r = d.baca(QStringLiteral("SELECT Nama FROM MASTERPELANGGAN"));
        // A duplicate must neither add a second row nor overwrite the name of the first.
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Nama"), QString("Lama"));
    }

    // Each row breaks one rule and leaves the other field valid, so the message can come only from
    // the field under test. Blanks alone count as empty.
    void periksaSebelumSimpan_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("kode kosong") << "" << "Ani" << "isi kode pelanggan ";
        QTest::newRow("kode hanya spasi") << "  " << "Ani" << "isi kode pelanggan ";
        QTest::newRow("nama kosong") << "P1" << "" << "isi nama pelanggan ";
        QTest::newRow("nama hanya spasi") << "P1" << "   " << "isi nama pelanggan ";
    }
    void periksaSebelumSimpan()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        CcJual* k = nullptr;
        CcJualPelangganUmumInput* f = bukaDariKasir(d, k);
        QVERIFY(f);
        f->TxtKode->setText(kode);
        f->TxtNama->setText(nama);
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // The expected field is read from the message: a text with "kode" in it belongs to the
        // code box, the others to the name box.
        QCOMPARE(f->focusWidget(), pesan.contains(QLatin1String("kode")) ? f->TxtKode : f->TxtNama);
        QVERIFY(ui::jendela(QStringLiteral("CcJualPelangganUmumInput")) == f);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 0);
    }

    // The counter row holds the last code given out. The next one adds 1 and keeps the width:
    // PLG0000004 gives PLG0000005, then PLG0000006.
    void kodeAutoMaju()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.sisip(QStringLiteral("KodeAuto"), {{"Jenis", "KodePelanggan"}, {"Nilai", "PLG0000004"}});
        CcJual* k = nullptr;
        CcJualPelangganUmumInput* f = bukaDariKasir(d, k);
        QVERIFY(f);
        // The button takes no focus, so a click leaves the cursor in the field being filled in.
        QCOMPARE(f->CmdKodeAuto->focusPolicy(), Qt::NoFocus);
        f->CmdKodeAuto->click();
        QCOMPARE(f->TxtKode->text(), QString("PLG0000005"));
        // A generated code is copied to the cashier just like a typed one.
        QCOMPARE(k->TxtPelangganKode->text(), QString("PLG0000005"));
        f->CmdKodeAuto->click();
        QCOMPARE(f->TxtKode->text(), QString("PLG0000006"));
        // Used up in the counter at once, saved or not: an empty name refuses the save.
        QCOMPARE(d.baca(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = ?"), {"KodePelanggan"})
                     .at(0)
                     .teks("Nilai"),
                 QString("PLG0000006"));
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{"isi nama pelanggan "});
        // A refused save keeps the generated code in both windows; it does not draw another.
        QCOMPARE(f->TxtKode->text(), QString("PLG0000006"));
        QCOMPARE(k->TxtPelangganKode->text(), QString("PLG0000006"));
    }

    // Esc and Ctrl+Shift+S must do nothing at all. Of the ways that close the form, only Alt+S
    // saves.
    void kunciDanPenutupan_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("tutup");
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("Ctrl+K") << "ctrlk" << true;
        QTest::newRow("Alt+K") << "altk" << true;
        QTest::newRow("kotak tutup") << "kotak" << true;
        QTest::newRow("dihapus") << "hapus" << true;
        QTest::newRow("Ctrl+Shift+S") << "ctrlshifts" << false;
        QTest::newRow("Alt+S") << "alts" << true;
    }
    void kunciDanPenutupan()
    {
        QFETCH(QString, cara);
        QFETCH(bool, tutup);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        CcJual* k = nullptr;
        QPointer<CcJualPelangganUmumInput> f = bukaDariKasir(d, k);
        QVERIFY(f);
        // Both required fields are filled, so a save set off by mistake would succeed and show up
        // in the row count.
        f->TxtKode->setText(QStringLiteral("P1"));
        f->TxtNama->setText(QStringLiteral("Ani"));
        // The "hapus" case destroys the form directly, without a button or a close event, and the
        // cashier must still be released. The pointer f clears itself, so it can be checked
        // afterwards.
        if (cara == QLatin1String("esc"))
            DuniaJual::tekan(f->TxtNama, Qt::Key_Escape);
        else if (cara == QLatin1String("ctrlk"))
            DuniaJual::tekan(f->TxtNama, Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("altk"))
            DuniaJual::tekan(f->TxtKode, Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("kotak"))
            f->close();
        else if (cara == QLatin1String("hapus"))
            delete f;
        else if (cara == QLatin1String("ctrlshifts"))
            DuniaJual::tekan(f->TxtNama, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        else
            DuniaJual::tekan(f->TxtNama, Qt::Key_S, Qt::AltModifier);
        DuniaJual::proses();
        QCOMPARE(f.isNull(), tutup);
        // The cashier is usable again exactly when the form is gone.
        QCOMPARE(k->isEnabled(), tutup);
        const bool disimpan = cara == QLatin1String("alts");
        // A single saved row and a single message are expected for Alt+S, and neither in the other
        // cases, so closing may not save or ask anything.
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), disimpan ? 1 : 0);
        QCOMPARE(d.pesan.jumlah(), disimpan ? 1 : 0);
    }
};

QTEST_MAIN(TstCcJualPelangganUmumInput)
#include "tst_CcJualPelangganUmumInput.moc"
