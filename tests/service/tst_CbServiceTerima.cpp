// The intake window: reached from the register's tab, the customer shown while the code is typed,
// the save with its number and cash row, the refusals that write nothing, a failed posting that keeps
// the entry, the intake receipt, the customer picker and the quick customer entry.
#include "service/CbServiceTerima.h"

#include "platform/ui/DaftarLaporan.h"
#include "service/CbServiceTerimaPelangganInput.h"

#include "DuniaService.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// The blanks around these texts are part of what the window shows, and the tests compare them
// exactly.
const QString kIsikanPelanggan = QStringLiteral("    Isikan data pelanggan     ");
const QString kIsikanDeskripsi = QStringLiteral("    Isikan deskripsi barang yang akan diservice     ");
// Wrong amounts have three separate messages: this one for text that is no valid amount, such as
// "Rp 5000" or "-5000", the next for thousands separators, and the last for more than 15 digits.
const QString kAngkaSalah = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
const QString kRibuan =
    QStringLiteral("Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
const QString kPanjang =
    QStringLiteral("Angka terlalu panjang, paling banyak 15 digit, contoh: 1500 atau 2.5");
const QString kBerhasil = QStringLiteral("Transaksi Penerimaan Service Berhasil Disimpan   ");
const QString kGanda = QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   ");

// Fills the four inputs of an intake without saving. The customer code goes in first, as a user
// would enter it, and an empty amount stands for one left blank. The order number is not set here,
// since the save assigns it.
void isi(CbServiceTerima* t, const QString& kode, const QString& deskripsi, const QString& biaya,
         const QString& uangMuka)
{
    DuniaService::ketik(t->TxtPelangganKode, kode);
    t->TxtDeskripsi->setPlainText(deskripsi);
    DuniaService::ketik(t->TxtBiaya, biaya);
    DuniaService::ketik(t->TxtUangMuka, uangMuka);
}

} // namespace

// The tests drive the intake window from entry to receipt, together with the two windows it opens
// for choosing or adding a customer. A save touches three tables: Service for the order, Kas for
// the down payment and KodeAuto for the numbering. The tests therefore check all three when
// nothing may be written. The databases are shared through one member, while each test has its own
// DuniaService.
class TstCbServiceTerima : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    // Runs once after the last test, because the tests before it still take their database from
    // the shared member.
    void cleanupTestCase() { bersama.lepas(); }

    // Gives one row for each kind of database, so numbering and posting are checked on each of
    // them.
    void simpanMenomoriDanMembukukan_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows one intake from the typed code to the stored rows, then makes a second one to show
    // that the number moves on and that an intake without a down payment adds no cash row.
    void simpanMenomoriDanMembukukan()
    {
        QFETCH(QString, jenis);
        DuniaService d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "PLG0000007"},
                     {"Nama", "Pelanggan Satu"},
                     {"Alamat", "Jl. Mawar 1"},
                     {"Telpon", "0812"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        QCOMPARE(t->TxtPelangganNama->text(), QString());
        // The leading blank is ignored when the customer is looked up but kept when the order is
        // saved, as the stored PelangganKode below shows.
        d.ketik(t->TxtPelangganKode, QStringLiteral(" PLG0000007"));
        // The lookup trims the typed code.
        QCOMPARE(t->TxtPelangganNama->text(), QStringLiteral("Pelanggan Satu"));
        QCOMPARE(t->TxtPelangganAlamat->text(), QStringLiteral("Jl. Mawar 1"));
        t->TxtDeskripsi->setPlainText(QStringLiteral("Laptop mati total"));
        d.ketik(t->TxtBiaya, QStringLiteral("150000"));
        d.ketik(t->TxtUangMuka, QStringLiteral("50000"));
        // The callback runs while the message box is up, within the click below. It therefore has
        // to be set before the click.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            // The message comes after the commit.
            QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Service")).size(), 1);
        });
        t->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kBerhasil});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // The number appears only through the save. It is the first one, as nothing was numbered
        // before.
        QCOMPARE(t->TxtFaktur->text(), QStringLiteral("SVS0000001"));
        // The entry is locked after the save, so the same intake cannot be stored twice under two
        // numbers.
        QVERIFY(!t->CmdSimpan->isEnabled());
        QVERIFY(!t->TxtPelangganKode->isEnabled());
        QCOMPARE(t->focusWidget(), t->CmdCetak);

        const db::Rows s = d.baca(QStringLiteral("SELECT * FROM Service"));
        QCOMPARE(s[0].teks("PelangganKode"), QStringLiteral(" PLG0000007"));
        QCOMPARE(s[0].teks("Operator"), QStringLiteral("budi"));
        // The order is stored with the date alone, at midnight. The time of day is not kept in
        // this column.
        QCOMPARE(s[0].waktu("Tanggal"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        const db::Rows kas = d.baca(QStringLiteral("SELECT Faktur, Pemasukan, Keterangan FROM Kas"));
        QCOMPARE(kas.size(), 1);
        // The down payment is booked under the order number with "-UM" added, which sets it apart
        // from the "-PLS" row of a later settlement.
        QCOMPARE(kas[0].teks("Faktur"), QStringLiteral("SVS0000001-UM"));
        // The two blanks before PLG0000007 are right: one separates the parts, the other is the
        // blank typed in front of the code.
        QCOMPARE(
            kas[0].teks("Keterangan"),
            QStringLiteral("Uang Muka Service SVS0000001  PLG0000007 Pelanggan Satu - Laptop mati total"));

        // "3. BARU" empties the entry; the next save takes the next number.
        t->CmdBaru->click();
        QVERIFY(t->CmdSimpan->isEnabled());
        QCOMPARE(t->TxtPelangganKode->text(), QString());
        // The last number stays on view after the entry is emptied. It is replaced only when the
        // next save succeeds.
        QCOMPARE(t->TxtFaktur->text(), QStringLiteral("SVS0000001"));
        // Both amounts are left empty, which is allowed. Without a down payment the cash table
        // keeps its single row from the first intake.
        isi(t, QStringLiteral("PLG0000007"), QStringLiteral("Printer"), QString(), QString());
        t->CmdSimpan->click();
        QCOMPARE(t->TxtFaktur->text(), QStringLiteral("SVS0000002"));
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Kas")).size(), 1);
    }

    // Each row spoils one input and leaves the others acceptable, so the message and the focused
    // field can only come from that input. The last column holds the object name of the field that
    // must receive the focus.
    void penolakan_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("deskripsi");
        QTest::addColumn<QString>("biaya");
        QTest::addColumn<QString>("uangMuka");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        // Blanks alone count as an empty code, and they give the same message as a code that no
        // customer has.
        QTest::newRow("kode kosong") << "  "
                                     << "Laptop"
                                     << "1"
                                     << "1" << kIsikanPelanggan << "TxtPelangganKode";
        QTest::newRow("kode tak dikenal") << "PLG9"
                                          << "Laptop"
                                          << "1"
                                          << "1" << kIsikanPelanggan << "TxtPelangganKode";
        // Blanks and a line break are no description either, so the text must be trimmed before it
        // is tested for emptiness.
        QTest::newRow("deskripsi kosong") << "P1"
                                          << " \n "
                                          << "1"
                                          << "1" << kIsikanDeskripsi << "TxtDeskripsi";
        QTest::newRow("titik ribuan") << "P1"
                                      << "Laptop"
                                      << "150.000"
                                      << "0" << kRibuan << "TxtBiaya";
        // The comma is refused like the dot, and here in the down payment, so both amount fields
        // are covered by the separator check.
        QTest::newRow("koma ribuan") << "P1"
                                     << "Laptop"
                                     << "150000"
                                     << "50,000" << kRibuan << "TxtUangMuka";
        // Twenty digits are over the limit of 15. The message names the length, because the text
        // is otherwise a proper number.
        QTest::newRow("20 digit") << "P1"
                                  << "Laptop"
                                  << "12345678901234567890"
                                  << "0" << kPanjang << "TxtBiaya";
        QTest::newRow("awalan Rp") << "P1"
                                   << "Laptop"
                                   << "150000"
                                   << "Rp 5000" << kAngkaSalah << "TxtUangMuka";
        QTest::newRow("negatif") << "P1"
                                 << "Laptop"
                                 << "150000"
                                 << "-5000" << kAngkaSalah << "TxtUangMuka";
    }
    void penolakan()
    {
        QFETCH(QString, kode);
        QFETCH(QString, deskripsi);
        QFETCH(QString, biaya);
        QFETCH(QString, uangMuka);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        isi(t, kode, deskripsi, biaya, uangMuka);
        t->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        // The focus moves to the field at fault, so the user can correct it at once.
        QCOMPARE(t->focusWidget()->objectName(), fokus);
        QVERIFY(t->CmdSimpan->isEnabled());
        QCOMPARE(t->TxtFaktur->text(), QString());
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Service")).size(), 0);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Kas")).size(), 0);
        // No number may be used up by a refused entry, or the order numbers would show gaps.
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM KodeAuto")).size(), 0);
    }

    // A posting the database refuses leaves nothing and keeps the entry for another save.
    void gagalTetapDiIsian()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        // The down payment matters here: without one no cash row would be inserted, the blocked
        // table would not be touched and the save would succeed.
        isi(t, QStringLiteral("P1"), QStringLiteral("Laptop"), QStringLiteral("150000"),
            QStringLiteral("50000"));
        // Only the cash table refuses rows. The order and its number must still disappear with it,
        // which shows that the three writes stand or fall together.
        d.tolakSisip(QStringLiteral("Kas"));
        t->CmdSimpan->click();
        // Lifted before the checks, so that the second save below meets a table that accepts rows
        // again.
        d.lepasTolak();
        QCOMPARE(d.pesan.jumlah(), 1);
        // Only the start of the text is compared, which leaves the rest of the message free to
        // differ.
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QVERIFY(t->CmdSimpan->isEnabled());
        QVERIFY(t->TxtUangMuka->isEnabled());
        QCOMPARE(t->TxtUangMuka->text(), QStringLiteral("50000"));
        QCOMPARE(t->TxtFaktur->text(), QString());
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM Service")).size(), 0);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM KodeAuto")).size(), 0);

        d.pesan.bersihkan();
        t->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kBerhasil});
        // The retry gets number 1, not 2, because the failed attempt gave its number back.
        QCOMPARE(t->TxtFaktur->text(), QStringLiteral("SVS0000001"));
    }

    // A customer field the record leaves empty shows empty, not the previous customer's.
    void kolomKosongTidakMewarisi()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "A1"}, {"Nama", "Ani"}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"}});
        // B1 has neither address nor phone, while A1 has both, so leftovers from A1 would be
        // visible.
        d.pelanggan({{"Kode", "B1"}, {"Nama", "Budi"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        d.ketik(t->TxtPelangganKode, QStringLiteral("A1"));
        QCOMPARE(t->TxtPelangganAlamat->text(), QStringLiteral("Jl. Mawar"));
        // setText replaces the code in one change. No empty or half-typed code comes between that
        // could clear the fields and hide a leftover.
        t->TxtPelangganKode->setText(QStringLiteral("B1"));
        QCOMPARE(t->TxtPelangganNama->text(), QStringLiteral("Budi"));
        QCOMPARE(t->TxtPelangganAlamat->text(), QString());
        QCOMPARE(t->TxtPelangganTelpon->text(), QString());
    }

    // Checks the receipt line by line, and when printing is allowed: not before the save,
    // repeatedly after it, and no longer once a new entry has begun.
    void struk()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.header(QString(""), QStringLiteral("Jl. Pasar 1"), QStringLiteral("Telp 123"));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Alamat", "Jl. Mawar"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        // The text has 46 characters, one more than fits on a receipt line. The 45 letters "a"
        // fill the first line and the "b" must move to the next.
        const QString deskripsi = QString(45, QLatin1Char('a')) + QLatin1Char('b');
        isi(t, QStringLiteral("P1"), deskripsi, QStringLiteral("150000"), QStringLiteral("50000"));
        t->CmdCetak->click();
        QCOMPARE(d.pesan.teks(),
                 QStringList{QStringLiteral("  Silakan simpan dulu transaksinya sebelum dicetak      ")});
        QCOMPARE(t->focusWidget(), t->CmdSimpan);
        QVERIFY(d.rekam->dokumen.isEmpty());

        t->CmdSimpan->click();
        t->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 1);
        QCOMPARE(t->focusWidget(), t->CmdBaru);
        const QString g = QStringLiteral("1:") + QString(67, QLatin1Char('-'));
        // The whole page is compared, blanks at line ends included. The customer has no phone and
        // gets no line for it, and the cost of 150000 is not printed; only the down payment
        // appears, as "50,000,-".
        QCOMPARE(d.rekam->terakhir().baris(0), (QStringList{
                                                   "1:-----------------NOTA TERIMA SERVICE----------------",
                                                   "1:Jl. Pasar 1",
                                                   "1:Telp 123 ",
                                                   "0: ",
                                                   "1:P1",
                                                   "1:Ani",
                                                   "1:Jl. Mawar",
                                                   g,
                                                   "1:Deskripsi:",
                                                   "1:" + QString(45, QLatin1Char('a')),
                                                   "1:b",
                                                   g + " ",
                                                   "1:Uang Muka|25:Rp.|30:50,000,-",
                                                   g,
                                                   "1:Nomor Referensi: SVS0000001",
                                                   "1:05/03/2024 10:00  Opr: budi",
                                               }));
        // The comparison above covers text and position but not the font, so it is checked for
        // each piece of text on the page.
        for (const print::Item& it : d.rekam->terakhir().teks(0)) {
            QCOMPARE(it.huruf.nama, QStringLiteral("Arial"));
            QCOMPARE(it.huruf.ukuran, 8.0);
        }
        // Printed again as often as wanted until "3. BARU".
        t->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 2);
        t->CmdBaru->click();
        // The new entry is filled in but not saved. The earlier save must not count for it, so the
        // number of printed documents stays at 2.
        isi(t, QStringLiteral("P1"), QStringLiteral("x"), QString(), QString());
        t->CmdCetak->click();
        QCOMPARE(d.rekam->dokumen.size(), 2);
    }

    void pemilihPelanggan()
    {
        DuniaService d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        d.pelanggan({{"Kode", "P2"}, {"Nama", "Budi"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        t->CmdPelanggan->click();
        d.proses();
        // This picker's class is not included here, so the window and its parts are found by
        // object name. Renaming them would break the test without a compile error.
        QPointer<QWidget> p = ui::jendela(QStringLiteral("CbServiceTerimaPelanggan"));
        QVERIFY(p);
        QVERIFY(!d.utama()->isEnabled());
        auto* lv = p->findChild<DaftarLaporan*>(QStringLiteral("LV1"));
        QCOMPARE(lv->topLevelItemCount(), 2);
        // Rows count from 0, so this is the second customer, P2.
        lv->pilihBaris(1);
        p->findChild<QPushButton*>(QStringLiteral("CmdPilih"))->click();
        QTRY_VERIFY(p.isNull());
        QVERIFY(ui::jendelaUtama()->isEnabled());
        // The picker hands over the code, and the name shown must belong to it. The focus then
        // skips to the description, the next thing to enter.
        QCOMPARE(t->TxtPelangganKode->text(), QStringLiteral("P2"));
        QCOMPARE(t->TxtPelangganNama->text(), QStringLiteral("Budi"));
        QCOMPARE(t->focusWidget(), t->TxtDeskripsi);
    }

    void masukanPelangganCepat_data() { DatabaseUji::tambahKolomJenis(); }
    // One form is taken through three saves: a code already in use, a blank code and a generated
    // one. The form stays open after each refusal and closes only after the save that works.
    void masukanPelangganCepat()
    {
        QFETCH(QString, jenis);
        DuniaService d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Lama"}});
        CbServiceTerima* t = d.bukaTerima();
        QVERIFY(t);
        t->CmdPelangganInput->click();
        d.proses();
        QPointer<CbServiceTerimaPelangganInput> f =
            ui::jendela<CbServiceTerimaPelangganInput>(QStringLiteral("CbServiceTerimaPelangganInput"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Input Data Pelanggan"));
        QVERIFY(!ui::jendelaUtama()->isEnabled());

        // The code is followed by the intake; a code already in use shows that customer there.
        d.ketik(f->TxtKode, QStringLiteral("P1"));
        // The intake is updated while the main window is still disabled behind the form.
        QCOMPARE(t->TxtPelangganNama->text(), QStringLiteral("Lama"));
        d.ketik(f->TxtNama, QStringLiteral("Baru"));
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{kGanda});
        // A duplicate code must not close the form, or the typed name would be lost.
        QVERIFY(!f.isNull());

        // Blanks alone are no code.
        d.pesan.bersihkan();
        f->TxtKode->setText(QStringLiteral("   "));
        f->CmdSimpan->click();
        QCOMPARE(d.pesan.teks(), QStringList{QStringLiteral("isi kode pelanggan ")});

        d.pesan.bersihkan();
        f->CmdKodeAuto->click();
        // The existing P1 does not count towards the numbering, so the first generated code ends
        // in 1. Being set by the program, it must still reach the intake like a typed code.
        QCOMPARE(f->TxtKode->text(), QStringLiteral("PLG0000001"));
        QCOMPARE(t->TxtPelangganKode->text(), QStringLiteral("PLG0000001"));
        f->TxtAlamat->setPlainText(QStringLiteral("Jl. Kenanga"));
        // Ctrl+S works as the save button even while the cursor is in the name field. The name
        // "Baru" is still there from the refused attempt, which is why the intake shows it
        // afterwards.
        QTest::keyClick(f->TxtNama, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.pesan.teks(), QStringList{QStringLiteral("Data pelanggan berhasil disimpan  ")});
        QTRY_VERIFY(f.isNull());
        QVERIFY(ui::jendelaUtama()->isEnabled());
        QVERIFY(t->isEnabled());
        // While the form was open, the generated code had no customer record. The intake can show
        // name and address only by reading the customer again after the save.
        QCOMPARE(t->TxtPelangganNama->text(), QStringLiteral("Baru"));
        QCOMPARE(t->TxtPelangganAlamat->text(), QStringLiteral("Jl. Kenanga"));
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN WHERE Kode = ?"),
                                  {QStringLiteral("PLG0000001")});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].teks("SaldoPiutang"), QString());
        // An empty text alone does not settle whether the column is NULL. This check shows that
        // the balance is stored as an empty value, unlike the four columns below, which must be
        // NULL.
        QVERIFY(!r[0].isNull("SaldoPiutang"));
        for (const char* kolom : {"Jenis", "Level", "RatingTransaksi", "RatingAkumulasi"})
            QVERIFY2(r[0].isNull(QLatin1String(kolom)), kolom);
    }
};

// Builds this test as its own program. The moc include has to stay below the class it belongs to.
QTEST_MAIN(TstCbServiceTerima)
#include "tst_CbServiceTerima.moc"
