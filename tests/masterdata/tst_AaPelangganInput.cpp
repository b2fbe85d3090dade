// The customer record's saves and the customer entry form: checks and messages, the trimmed level,
// duplicate codes and the automatic code, the edit that keeps balance and ratings, keys and unloading.
#include "masterdata/AaPelanggan.h"
#include "masterdata/AaPelangganInput.h"
#include "masterdata/MasterPelanggan.h"

#include "support/DuniaMaster.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

// The trailing blanks belong to the message. The tests compare whole texts, so trimming them here
// would make the checks fail.
const QString kGanda = QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
const QString kTersimpan = QStringLiteral("Data pelanggan berhasil disimpan  ");
// Fills DataPelanggan by position: code, name, address, phone, remark, level. The blanks around
// the name and the line breaks in address and remark are there to show whether a save alters the
// text.
DataPelanggan contoh(const QString& kode, const QString& level = QStringLiteral("ECER"))
{
    return {kode,
            QStringLiteral(" Ani "),
            QStringLiteral("Jl. Kenanga 2\nRT 3"),
            QStringLiteral("0812"),
            QStringLiteral("langganan\nlama"),
            level};
}

QComboBox* level(QWidget* f) { return f->findChild<QComboBox*>(QStringLiteral("TxtLevel")); }
}  // namespace

// The first two tests call tambahPelanggan and ubahPelanggan directly on the connection. The
// others work through the entry form, which bukaForm opens from the list window the way a user
// would.
class TstAaPelangganInput : public QObject {
    Q_OBJECT

private:
    DatabaseBersama bersama;

    // Returns the open form, or null when the list window did not open. With edit the form takes
    // the customer selected in the list; the tests that use it store a single customer, so they
    // need no selection of their own.
    AaPelangganInput* bukaForm(DuniaMaster& d, bool edit)
    {
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        if (!w)
            return nullptr;
        // Refills the list first, so that the edit has the stored rows to choose from.
        w->IsiLV1();
        if (edit)
            w->CmdRubah_Click();
        else
            w->CmdTambah_Click();
        return ui::jendela<AaPelangganInput>(QStringLiteral("AaPelangganInput"));
    }

private slots:
    // Several tests end with the form still open, among them the refused saves and Ctrl+Shift+S.
    // Closing it here keeps it out of the next row.
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    void tambahMenyimpan_data() { DatabaseUji::tambahKolomJenis(); }
    void tambahMenyimpan()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        // The level is the one field stored trimmed: " grosir " becomes grosir, while the code
        // keeps its trailing blank and the name keeps both of its blanks.
        QCOMPARE(tambahPelanggan(*d.db.koneksi(), contoh(QStringLiteral("P1 "), QStringLiteral(" grosir "))),
                 HasilSimpanMaster::Tersimpan);
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN"));
        QCOMPARE(r.size(), 1);
        const db::Baris b = r.at(0);
        QCOMPARE(b.teks("Kode"), QString("P1 "));
        QCOMPARE(b.teks("Nama"), QString(" Ani "));
        QCOMPARE(b.teks("Alamat"), QString("Jl. Kenanga 2\nRT 3"));
        QCOMPARE(b.teks("Keterangan"), QString("langganan\nlama"));
        QCOMPARE(b.teks("Level"), QString("grosir"));
        // A new customer gets empty text for balance and Jenis, but NULL for the ratings. The
        // difference shows in the list, where a NULL rating gives a blank cell and empty text
        // would read "0 kali transaksi".
        QVERIFY(!b.isNull("SaldoPiutang") && b.teks("SaldoPiutang").isEmpty());
        QVERIFY(!b.isNull("Jenis") && b.teks("Jenis").isEmpty());
        QVERIFY(b.isNull("RatingTransaksi"));
        QVERIFY(b.isNull("RatingAkumulasi"));
    }

    void ubahMenjagaSaldoDanRating_data() { DatabaseUji::tambahKolomJenis(); }
    void ubahMenjagaSaldoDanRating()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Lama"}, {"SaldoPiutang", "75000"}, {"RatingTransaksi", "3"},
                     {"RatingAkumulasi", "150000"}, {"Jenis", "X"}, {"Level", "GROSIR"}});
        d.pelanggan({{"Kode", "P2"}, {"Nama", "Dua"}});
        // The old code finds its row without regard to case, so p1 changes P1. The same save gives
        // the customer a new code, P9.
        QCOMPARE(ubahPelanggan(*d.db.koneksi(), QStringLiteral("p1"), contoh(QStringLiteral("P9"))),
                 HasilSimpanMaster::Tersimpan);
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN WHERE Kode = ?"), {"P9"});
        QCOMPARE(r.size(), 1);
        // DataPelanggan carries no balance or ratings, so an edit must leave the stored values
        // alone. Jenis is different: the save empties it, and the X is gone.
        QCOMPARE(r.at(0).teks("SaldoPiutang"), QString("75000"));
        QCOMPARE(r.at(0).teks("RatingTransaksi"), QString("3"));
        QCOMPARE(r.at(0).teks("RatingAkumulasi"), QString("150000"));
        QCOMPARE(r.at(0).teks("Jenis"), QString());
        QCOMPARE(r.at(0).teks("Level"), QString("ECER"));
        // The new code p2 collides with the existing P2, since duplicates are also compared
        // without regard to case.
        QCOMPARE(ubahPelanggan(*d.db.koneksi(), QStringLiteral("P9"), contoh(QStringLiteral("p2"))),
                 HasilSimpanMaster::KodeGanda);
        QCOMPARE(tambahPelanggan(*d.db.koneksi(), contoh(QStringLiteral("P2"))), HasilSimpanMaster::KodeGanda);
        // P1 became P9 above, so there is no row left to change. The code P1 is free, yet the edit
        // must not turn into an insert.
        QCOMPARE(ubahPelanggan(*d.db.koneksi(), QStringLiteral("P1"), contoh(QStringLiteral("P1"))),
                 HasilSimpanMaster::TidakDitemukan);
        // The three refused saves have left the table with its two customers.
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 2);
    }

    void periksaSebelumSimpan_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        // With both boxes empty the message is about the code, so the code is checked before the
        // name. Blanks alone count as empty in either box.
        QTest::newRow("keduanya kosong") << "" << "" << "isi kode pelanggan " << "TxtKode";
        QTest::newRow("kode hanya spasi") << "  " << "Ani" << "isi kode pelanggan " << "TxtKode";
        QTest::newRow("nama kosong") << "P1" << "" << "isi nama pelanggan " << "TxtNama";
        QTest::newRow("nama hanya spasi") << "P1" << " " << "isi nama pelanggan " << "TxtNama";
    }
    void periksaSebelumSimpan()
    {
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        AaPelangganInput* f = bukaForm(d, false);
        QVERIFY(f);
        kotak(f, "TxtKode")->setText(kode);
        kotak(f, "TxtNama")->setText(nama);
        tombol(f, "CmdSimpan")->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // focusWidget gives the child that last received the focus inside the form, so the check
        // does not need the form to be the active window.
        QCOMPARE(f->focusWidget()->objectName(), fokus);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 0);
    }

    void baruLewatCtrlS()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        FrmUtama* u = d.masuk();
        AaPelangganInput* f = bukaForm(d, false);
        QVERIFY(!u->isEnabled());
        QCOMPARE(f->windowTitle(), QString("Input Data Pelanggan"));
        // ECER is the level a new customer starts with.
        QCOMPARE(level(f)->currentText(), QString("ECER"));
        QVERIFY(tombol(f, "CmdSimpanEdit")->isHidden());
        kotak(f, "TxtKode")->setText(QStringLiteral("P1"));
        kotak(f, "TxtNama")->setText(QStringLiteral("Ani"));
        // The level box can be typed in. The blanks are trimmed on saving, as the stored value
        // below shows.
        level(f)->setEditText(QStringLiteral(" grosir "));
        // The key goes to the level box itself, so the shortcut must also work while the focus is
        // in an editable combo box.
        QTest::keyClick(level(f), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaPelangganInput")));
        QVERIFY(u->isEnabled());
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Level"), QString("grosir"));
        // The list window behind the form must have been refilled by the save. Its column 6,
        // RatingTransaksi, is blank because a new customer's rating is NULL.
        auto* lv = ui::jendela(QStringLiteral("AaPelanggan"))->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        QCOMPARE(uji::jumlahBaris(lv), 1);
        QCOMPARE(uji::teks(lv, 0, 1), QString("P1"));
        QCOMPARE(uji::teks(lv, 0, 6), QString());
    }

    void gandaLaluKodeAuto()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "PLG0000004"}, {"Nama", "Lama"}});
        // KodeAuto holds the last code handed out, from which the automatic code continues.
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO KodeAuto (Jenis, Nilai) VALUES (?, ?)"),
                                {"KodePelanggan", "PLG0000004"});
        AaPelangganInput* f = bukaForm(d, false);
        // Differs from the stored code just in case, which is enough to be refused as a duplicate.
        kotak(f, "TxtKode")->setText(QStringLiteral("plg0000004"));
        kotak(f, "TxtNama")->setText(QStringLiteral("Baru"));
        f->findChild<QPlainTextEdit*>(QStringLiteral("TxtAlamat"))->setPlainText(QStringLiteral("Jl. C"));
        tombol(f, "CmdSimpan")->click();
        QCOMPARE(d.pesan.teks(), QStringList{kGanda});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        prosesAcara();
        // After a duplicate the same form stays open, with the focus back on the code and the
        // other entries kept, so that the user can change the code alone.
        QVERIFY(ui::jendela(QStringLiteral("AaPelangganInput")) == f);
        QCOMPARE(f->focusWidget(), kotak(f, "TxtKode"));
        QCOMPARE(f->findChild<QPlainTextEdit*>(QStringLiteral("TxtAlamat"))->toPlainText(), QString("Jl. C"));

        tombol(f, "CmdKodeAuto")->click();
        // The number after 0000004 is 5, padded again to seven digits.
        QCOMPARE(kotak(f, "TxtKode")->text(), QString("PLG0000005"));
        tombol(f, "CmdSimpan")->click();
        // The list of messages keeps growing, so the refused save's text comes before that of the
        // successful one.
        QCOMPARE(d.pesan.teks(), (QStringList{kGanda, kTersimpan}));
        const db::Rows r = d.baca(QStringLiteral("SELECT Nama FROM MASTERPELANGGAN WHERE Kode = ?"), {"PLG0000005"});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Nama"), QString("Baru"));
    }

    void kodeAutoTidakMuat()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // After PLG9999999 the next number, 10000000, would need an eighth digit. The form then
        // asks for a code by hand and leaves the typed text in the box.
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO KodeAuto (Jenis, Nilai) VALUES (?, ?)"),
                                {"KodePelanggan", "PLG9999999"});
        AaPelangganInput* f = bukaForm(d, false);
        kotak(f, "TxtKode")->setText(QStringLiteral("KETIK"));
        tombol(f, "CmdKodeAuto")->click();
        QCOMPARE(d.pesan.teks(),
                 QStringList{"Kode otomatis tidak bisa dibuat, silakan isi kode secara manual"});
        QCOMPARE(kotak(f, "TxtKode")->text(), QString("KETIK"));
    }

    void editMengisiApaAdanya()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // The blanks in code and name and the two NULLs show what the form does with them: blanks
        // stay as stored, a NULL phone becomes an empty box and a NULL level becomes ECER.
        d.pelanggan({{"Kode", "P1 "}, {"Nama", " Ani"}, {"Alamat", "Jl. A\nNo 1"}, {"Telpon", db::Null()},
                     {"Keterangan", "ket"}, {"Level", db::Null()}, {"SaldoPiutang", "5000"},
                     {"RatingTransaksi", "2"}});
        FrmUtama* u = d.masuk();
        AaPelangganInput* f = bukaForm(d, true);
        QVERIFY(f);
        QVERIFY(!u->isEnabled());
        // The form has two save buttons and shows one at a time: CmdSimpan for a new customer,
        // CmdSimpanEdit for an edit.
        QVERIFY(tombol(f, "CmdSimpan")->isHidden());
        QVERIFY(!tombol(f, "CmdSimpanEdit")->isHidden());
        QCOMPARE(kotak(f, "TxtKode")->text(), QString("P1 "));
        QCOMPARE(kotak(f, "TxtNama")->text(), QString(" Ani"));
        QCOMPARE(f->findChild<QPlainTextEdit*>(QStringLiteral("TxtAlamat"))->toPlainText(), QString("Jl. A\nNo 1"));
        QCOMPARE(kotak(f, "TxtTelpon")->text(), QString());
        QCOMPARE(level(f)->currentText(), QString("ECER"));
        kotak(f, "TxtTelpon")->setText(QStringLiteral("0274"));
        // Alt+S must save as an edit here. A save as a new customer would be refused, because the
        // code P1 is already stored.
        QTest::keyClick(kotak(f, "TxtTelpon"), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(d.pesan.teks(), QStringList{kTersimpan});
        prosesAcara();
        QVERIFY(u->isEnabled());
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).teks("Kode"), QString("P1 "));
        QCOMPARE(r.at(0).teks("Telpon"), QString("0274"));
        // The ECER shown for the NULL level is written back, so an edit fills in a missing level
        // even if the user never touches that box.
        QCOMPARE(r.at(0).teks("Level"), QString("ECER"));
        QCOMPARE(r.at(0).teks("SaldoPiutang"), QString("5000"));
        QCOMPARE(r.at(0).teks("RatingTransaksi"), QString("2"));
    }

    void editBarisHilang()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        AaPelangganInput* f = bukaForm(d, true);
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
        tombol(f, "CmdSimpanEdit")->click();
        QCOMPARE(d.pesan.teks(), QStringList{kTidakDitemukan});
        QCOMPARE(d.pesan.terakhir().judul, QString("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        prosesAcara();
        // The form stays open after the failed save, so what was entered is not lost, and the edit
        // must not insert the deleted customer again.
        QVERIFY(ui::jendela(QStringLiteral("AaPelangganInput")) == f);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 0);
    }

    void kunciDanPenutupan_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("tutup");
        QTest::newRow("Alt+K") << "altk" << true;
        QTest::newRow("kotak tutup") << "tutup" << true;
        // The additional Shift makes it a different key from Ctrl+S: nothing is saved and the form
        // stays open.
        QTest::newRow("Ctrl+Shift+S") << "ctrlshifts" << false;
    }
    void kunciDanPenutupan()
    {
        QFETCH(QString, cara);
        QFETCH(bool, tutup);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        FrmUtama* u = d.masuk();
        // A QPointer turns null when its object is destroyed. The check below thus requires the
        // form to be really gone, not merely hidden.
        QPointer<AaPelangganInput> f = bukaForm(d, false);
        // Code and name are filled in so that a save would pass the checks and leave a row. The
        // empty table at the end then shows that nothing was saved.
        kotak(f, "TxtKode")->setText(QStringLiteral("P1"));
        kotak(f, "TxtNama")->setText(QStringLiteral("Ani"));
        if (cara == QLatin1String("altk"))
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("tutup"))
            f->close();
        else
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        prosesAcara();
        QCOMPARE(f.isNull(), tutup);
        QCOMPARE(u->isEnabled(), tutup);
        // Leaving with entries in the boxes asks no question and shows no message.
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN")).size(), 0);
    }
};

QTEST_MAIN(TstAaPelangganInput)
#include "tst_AaPelangganInput.moc"
