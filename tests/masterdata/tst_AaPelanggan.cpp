// The customer list window: newest code first, the rating texts, the blue wholesale rows, the search
// across the joined columns, the rights on buttons and keys, and the delete.
#include "masterdata/AaPelanggan.h"
#include "masterdata/DialogHapusMaster.h"

#include "support/DuniaMaster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

QAbstractItemView* daftar(QWidget* w) { return uji::daftar(w); }
// Reads column c from the top row down, so a comparison with the result checks the order on screen
// as well as the contents. A list without rows gives an empty QStringList.
QStringList kolom(QWidget* w, int c)
{
    QStringList isi;
    QAbstractItemView* lv = daftar(w);
    for (int i = 0; i < uji::jumlahBaris(lv); ++i)
        isi << uji::teks(lv, i, c);
    return isi;
}

// The row whose code is kode, -1 when none.
int barisKode(QWidget* w, const QString& kode)
{
    // Column 1 is Kode. Column 0 holds the running number, so a search there would match a
    // position instead of a customer.
    return uji::cari(daftar(w), kode, 1);
}

// Row r's colour, when every cell of the list's columns has the same one.
QColor warnaBaris(QWidget* w, int r)
{
    QAbstractItemView* lv = daftar(w);
    // Cell 0 is the reference and the loop compares the other cells with it. A differing cell
    // yields an invalid QColor, which equals neither the blue nor the black the tests expect, so a
    // half-coloured row fails the comparison.
    const QColor warna = uji::warna(lv, r, 0);
    for (int c = 1; c < uji::jumlahKolom(lv); ++c)
        if (uji::warna(lv, r, c) != warna)
            return QColor();
    return warna;
}

}  // namespace

// Each test builds a DuniaMaster, stores its customers through it and then opens the window, which
// therefore fills from rows already there. Tests that run per database kind take it as jenis from
// their data function.
class TstAaPelanggan : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    // Qt Test runs this after each data row, also when a failed check has returned early from the
    // test. A window left open would still count in the next row's ui::termuat checks. The test's
    // local DuniaMaster is already destroyed at this point.
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    void isiKodeTerbaruDulu_data() { DatabaseUji::tambahKolomJenis(); }
    void isiKodeTerbaruDulu()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        // The codes are inserted as 2, 10, 9, so the expected order cannot come from the insertion
        // order or its reverse.
        d.pelanggan({{"Kode", "PLG0000002"}, {"Nama", "Dua"}});
        d.pelanggan({{"Kode", "PLG0000010"}, {"Nama", "Sepuluh"}});
        d.pelanggan({{"Kode", "plg0000009"}, {"Nama", "Sembilan"}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        QVERIFY(w);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label7"))->text(), QString("PELANGGAN"));
        QStringList judul;
        for (int c = 0; c < uji::jumlahKolom(daftar(w)); ++c)
            judul << uji::judul(daftar(w), c);
        QCOMPARE(judul, (QStringList{"NO", "Kode", "Nama", "Alamat", "Telpon", "Keterangan", "RatingTransaksi",
                                     "RatingAkumulasi", "Level"}));
        // Descending by code without regard to case. A byte-wise comparison would put plg0000009
        // first, because lower-case letters sort above capitals.
        QCOMPARE(kolom(w, 1), (QStringList{"PLG0000010", "plg0000009", "PLG0000002"}));
        // The numbers follow the displayed order, so the newest code gets 1.
        QCOMPARE(kolom(w, 0), (QStringList{"1", "2", "3"}));
    }

    void selBaris_data()
    {
        // The ratings travel as QVariant so that one row can store a missing value and another an
        // empty text, two cases that give different cells.
        QTest::addColumn<QVariant>("transaksi");
        QTest::addColumn<QVariant>("akumulasi");
        QTest::addColumn<QString>("selTransaksi");
        QTest::addColumn<QString>("selAkumulasi");
        QTest::newRow("pernah beli") << QVariant("3") << QVariant("150000") << "3 kali transaksi"
                                     << "Nilai Penjualan = 150000";
        // A missing rating leaves its cell blank, while the empty text in the next row counts as
        // the number 0 and gets the full wording.
        QTest::newRow("belum pernah beli") << QVariant() << QVariant() << "" << "";
        QTest::newRow("teks kosong") << QVariant("") << QVariant("") << "0 kali transaksi" << "Nilai Penjualan = 0";
        // 2.50 loses its trailing zero, and 1,500 is read up to the comma, which leaves 1.
        QTest::newRow("desimal dan koma") << QVariant("2.50") << QVariant("1,500") << "2.5 kali transaksi"
                                          << "Nilai Penjualan = 1";
    }
    void selBaris()
    {
        QFETCH(QVariant, transaksi);
        QFETCH(QVariant, akumulasi);
        QFETCH(QString, selTransaksi);
        QFETCH(QString, selAkumulasi);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", " P1 "}, {"Nama", "Ani "}, {"Alamat", "Jl. A"}, {"Telpon", db::Null()},
                     {"Keterangan", "ket"}, {"RatingTransaksi", transaksi}, {"RatingAkumulasi", akumulasi},
                     {"Level", "grosir"}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        QVERIFY(uji::jumlahBaris(daftar(w)) > 0);
        QStringList sel;
        // Starts at 1 to skip the running number, so the eight cells line up with the expected
        // list. The blanks around the code and after the name must survive, and the NULL phone
        // shows as empty text.
        for (int c = 1; c < 9; ++c)
            sel << uji::teks(daftar(w), 0, c);
        QCOMPARE(sel, (QStringList{" P1 ", "Ani ", "Jl. A", "", "ket", selTransaksi, selAkumulasi, "grosir"}));
    }

    void warnaGrosir_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<bool>("biru");
        // Case does not matter for the level, but a leading blank does: " GROSIR" counts as
        // another level and its row stays black, like one with no level at all.
        QTest::newRow("GROSIR") << QVariant("GROSIR") << true;
        QTest::newRow("grosir") << QVariant("grosir") << true;
        QTest::newRow("spasi di depan") << QVariant(" GROSIR") << false;
        QTest::newRow("ECER") << QVariant("ECER") << false;
        QTest::newRow("lain") << QVariant("Agen") << false;
        QTest::newRow("tanpa level") << QVariant() << false;
    }
    void warnaGrosir()
    {
        QFETCH(QVariant, level);
        QFETCH(bool, biru);
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Level", level}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        const QColor harap = biru ? QColor(0, 0, 255) : QColor(0, 0, 0);
        QCOMPARE(warnaBaris(w, 0), harap);
        // The search colours its rows the same way.
        w->findChild<QLineEdit*>(QStringLiteral("TxtCari"))->setText(QStringLiteral("ani"));
        // Runs the search directly instead of pressing Return. The text ani matches the name Ani,
        // so row 0 is still the same customer.
        w->LakukanPencarian();
        QCOMPARE(warnaBaris(w, 0), harap);
    }

    void cariKolomGabungan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&j](const char* nama, const char* teks, const QStringList& kode) {
                QTest::addRow("%s/%s", qPrintable(j), nama) << j << QString::fromLatin1(teks) << kode;
            };
            // P1 matches through its Level and P3 through its Keterangan. P2 holds grosir too, but
            // in RatingAkumulasi, which the search leaves out. P1 also shows that a NULL phone
            // does not drop a row from the search.
            baris("grosir", "grosir", {"P1", "P3"});
            baris("telpon", "555-12", {"P2"});
            baris("keterangan", "TOKO KUE", {"P3"});
            // The match runs from the end of P2's phone, 0274-555-1234, into its level ECER. It
            // works because the columns are joined without a separator and P2 is given no
            // Keterangan to stand between the two.
            baris("melintasi kolom tanpa NULL", "1234ecer", {"P2"});
            baris("kosong semua", "", {"P1", "P2", "P3"});
            baris("tidak ada", "zzz", {});
        }
    }
    void cariKolomGabungan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        DuniaMaster d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Budi"}, {"Level", "GROSIR"}, {"Telpon", db::Null()}});
        d.pelanggan({{"Kode", "P2"}, {"Nama", "Ani"}, {"Telpon", "0274-555-1234"}, {"Alamat", "Jl. 21"},
                     {"Level", "ECER"}, {"RatingAkumulasi", "grosir"}});
        d.pelanggan({{"Kode", "P3"}, {"Nama", "Cici"}, {"Keterangan", "pemasok toko kue grosir"}, {"Level", "ECER"}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        QLineEdit* cari = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        cari->setText(teks);
        QTest::keyClick(cari, Qt::Key_Return);
        QStringList hasil = kolom(w, 1);
        // The order of the results is not under test here, so they are sorted to match the
        // ascending codes of the data rows.
        hasil.sort();
        QCOMPARE(hasil, kode);
        // The colours are checked just for customers the search returned; barisKode gives -1 for
        // the others. P1 is blue by its level, while P3 stays black although its Keterangan
        // contains grosir.
        if (const int p1 = barisKode(w, QStringLiteral("P1")); p1 >= 0)
            QCOMPARE(warnaBaris(w, p1), QColor(0, 0, 255));
        if (const int p3 = barisKode(w, QStringLiteral("P3")); p3 >= 0)
            QCOMPARE(warnaBaris(w, p3), QColor(0, 0, 0));
    }

    void hapusDitolak()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        // Budi may open the window, add and edit, but PelangganC is False, which takes away the
        // delete. The rights are stored before he logs in and before the window opens.
        d.operatorDengan(QStringLiteral("Budi"),
                         {{"pelanggan", "True"}, {"PelangganA", "True"}, {"PelangganB", "True"},
                          {"PelangganC", "False"}});
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        d.masuk(QStringLiteral("Budi"));
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        // isHidden looks at the button's own flag. isVisible would also depend on whether the
        // parent windows are shown.
        QVERIFY(!tombol(w, "CmdTambah")->isHidden());
        QVERIFY(!tombol(w, "CmdRubah")->isHidden());
        QVERIFY(tombol(w, "CmdHapus")->isHidden());
        // Hiding the button is not enough: the delete keys must be refused as well, with Ctrl and
        // with Alt.
        QTest::keyClick(daftar(w), Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(daftar(w), Qt::Key_H, Qt::AltModifier);
        QVERIFY(!ui::termuat(QStringLiteral("AaPelangganHapus")));
        // The counterpart to the refused keys: Ctrl+E opens the form, so key presses do reach the
        // list and it is the missing right that stopped Ctrl+H.
        QTest::keyClick(daftar(w), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(ui::termuat(QStringLiteral("AaPelangganInput")));
    }

    void hapusPelangganSaja()
    {
        DuniaMaster d;
        // P1 still owes 50000 and has a receivable in Piutang. Neither may stop the delete, and
        // the receivable must outlive the customer.
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Alamat", "Jl. A"}, {"SaldoPiutang", "50000"}});
        d.pelanggan({{"Kode", "P2"}, {"Nama", "Budi"}});
        d.sisip(QStringLiteral("Piutang"), {{"Faktur", "F1"}, {"PelangganKode", "P1"}, {"PelangganNama", "Ani"}});
        FrmUtama* u = d.masuk();
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        // Selects by code, because the newest code comes first and row 0 is therefore P2.
        QVERIFY(uji::pilihTeks(daftar(w), QStringLiteral("P1"), 1));
        QTest::keyClick(daftar(w), Qt::Key_H, Qt::AltModifier);
        auto* dlg = ui::jendela<AaPelangganHapus>(QStringLiteral("AaPelangganHapus"));
        QVERIFY(dlg);
        // The main window is disabled while the dialog is open and must be usable again once it
        // has closed.
        QVERIFY(!u->isEnabled());
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtKode"))->text(), QString("P1"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtNama"))->text(), QString("Ani"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtAlamat"))->text(), QString("Jl. A"));
        dlg->findChild<QPushButton*>(QStringLiteral("CmdHapus"))->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Pelanggan berhasil dihapus "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        // The closed dialog and the re-enabled main window are checked after the pending events
        // have run.
        prosesAcara();
        QVERIFY(!ui::termuat(QStringLiteral("AaPelangganHapus")));
        QVERIFY(u->isEnabled());
        QCOMPARE(kolom(w, 1), QStringList{"P2"});
        const db::Rows piutang = d.baca(QStringLiteral("SELECT PelangganKode FROM Piutang"));
        QCOMPARE(piutang.size(), 1);
        QCOMPARE(piutang.at(0).teks("PelangganKode"), QString("P1"));
    }

    // Opening the edit or the delete of a customer that cannot be read says why and opens no dialog,
    // never empty boxes as if the row were gone; once the table reads again it opens with the row.
    void bacaGagalDikatakan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("ubah");
        QTest::addColumn<QString>("dialog");
        for (const QString& jenis : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s RUBAH", qPrintable(jenis)) << jenis << true << QStringLiteral("AaPelangganInput");
            QTest::addRow("%s HAPUS", qPrintable(jenis)) << jenis << false << QStringLiteral("AaPelangganHapus");
        }
    }
    void bacaGagalDikatakan()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, ubah);
        QFETCH(QString, dialog);
        DuniaMaster d(bersama.untuk(jenis));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        QVERIFY(w);
        // Renaming the table makes reads of it fail without losing the rows, so the second attempt
        // can find the same customer. A table name cannot be a bound parameter, hence the text
        // built with arg.
        auto ganti = [&](const char* dari, const char* ke) {
            d.db.koneksi()->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(dari, ke));
        };
        ganti("MASTERPELANGGAN", "MASTERPELANGGAN_LAIN");
        // A failed check returns from the test at once. The guard then gives the table its name
        // back, so that later tests on this database still find it. Declared after d, it runs
        // before d is destroyed.
        auto kembali = qScopeGuard([&] { ganti("MASTERPELANGGAN_LAIN", "MASTERPELANGGAN"); });
        d.pesan.bersihkan();
        const auto buka = [&] { ubah ? w->CmdRubah_Click() : w->CmdHapus_Click(); };
        buka();
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY2(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "),
                 qPrintable(d.pesan.terakhir().teks));
        QVERIFY(!ui::termuat(dialog));
        // Without the dismiss the guard would rename a second time at the end of the test, when
        // MASTERPELANGGAN_LAIN no longer exists.
        kembali.dismiss();
        ganti("MASTERPELANGGAN_LAIN", "MASTERPELANGGAN");
        buka();
        // Still the one message from the failed attempt: the successful opening adds none.
        QCOMPARE(d.pesan.jumlah(), 1);
        QWidget* dlg = ui::jendela(dialog);
        QVERIFY(dlg);
        // TxtNama is a label in the delete dialog and a text box in the form; both have a text
        // property, so one check serves the two data rows.
        QCOMPARE(dlg->findChild<QWidget*>(QStringLiteral("TxtNama"))->property("text").toString(),
                 QString("Ani"));
    }

    void hapusBarisHilang()
    {
        DuniaMaster d(bersama.untuk(QStringLiteral("sqlite")));
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        auto* w = d.buka<AaPelanggan>(QStringLiteral("pelanggan"), QStringLiteral("AaPelanggan"));
        w->CmdHapus_Click();
        // The row vanishes while the dialog is already open, as if another computer had deleted
        // it. The delete must then report the missing row and refill the list, which ends up
        // empty.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
        w->HAPUSDELETETERPILIH();
        QCOMPARE(d.pesan.teks(),
                 QStringList{"Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        QCOMPARE(uji::jumlahBaris(daftar(w)), 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TstAaPelanggan)
#include "tst_AaPelanggan.moc"
