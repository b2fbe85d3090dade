// The item entry form: its checks and messages, the two saves, the margins, the expiry display, the
// supplier lookup, its keys and its unloading.
#include "support/DuniaMaster.h"

#include "masterdata/AaBarang.h"
#include "masterdata/AaBarangInput.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

// The trailing spaces belong to the expected text, because the tests compare the whole message. A
// new item and an edit that takes another item's code must both show this same wording.
const QString kKodeGanda = QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");
// Expected for stock, minimum stock and discount text that does not read as a number. Prices use
// other messages, listed in periksa_data.
const QString kAngka = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");

// The master-data world with the item list open, and the entry form opened by its Tambah or Edit.
struct Dunia : DuniaMaster {
    // The default initialisers of the members run before this body, so the window assigned to
    // utama here is not reset to null by them.
    explicit Dunia(std::shared_ptr<DatabaseUji> bersama) : DuniaMaster(std::move(bersama)) { utama = masuk(); }

    // Stores one complete item row, directly and without the form. The edit tests depend on these
    // figures: cost 1500, prices 2000 and 1800, wholesale minimum 12, stock 10, supplier name PT
    // Sumber. Only the stock and the expiry can be varied by the caller, so changing any other
    // value here also changes what those tests must expect.
    void barang(const QString& kode, const QString& nama, const QVariant& jumlah = QStringLiteral("10"),
                const QVariant& expired = QDate(2026, 5, 1))
    {
        DuniaMaster::barang({{"Kode", kode},          {"Nama", nama},         {"Kategori", "MINUMAN"},
                             {"Satuan", "BTL"},       {"HargaBeli", "1500"},  {"HargaJual", "2000"},
                             {"HargaJual2", "1800"},  {"Qty", "12"},          {"Jumlah", jumlah},
                             {"SuplierKode", "S01"},  {"SuplierNama", "PT Sumber"}, {"StokMin", "2.5"},
                             {"Expired", expired},    {"Lokasi", "Rak 3"},    {"DiskonPersen", "5"}});
    }
    db::Rows baca(const QString& kode)
    {
        return DuniaMaster::baca(QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = ?"), {kode});
    }
    int jumlahBarang()
    {
        return DuniaMaster::baca(QStringLiteral("SELECT COUNT(*) AS n FROM MASTERBARANG")).at(0).nilai(0).toInt();
    }

    // The list is opened on first use and the same window is reused afterwards. The stored pointer
    // is plain, so the list has to stay open for as long as this world is used.
    AaBarang* bukaDaftar()
    {
        if (!daftar)
            daftar = buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        return daftar;
    }
    // Runs the list's own Tambah handler and then finds the form by its window name, so the form
    // is reached through the list and not built by the test.
    AaBarangInput* bukaBaru()
    {
        bukaDaftar()->CmdTambah_Click();
        return ui::jendela<AaBarangInput>(QStringLiteral("AaBarangInput"));
    }
    // Goes through the list as a user would: refill, select the row, then Rubah. The refill makes
    // rows that were stored after the list was opened selectable. The 1 is the column that holds
    // the code, the same one simpanBaru reads.
    AaBarangInput* bukaEdit(const QString& kode)
    {
        auto* lv = bukaDaftar()->findChild<QAbstractItemView*>(QStringLiteral("LV1"));
        daftar->IsiLV1();
        // When no row has the code the function returns null before Rubah runs, so no form is
        // opened on some other selected item.
        if (!uji::pilihTeks(lv, kode, 1))
            return nullptr;
        daftar->CmdRubah_Click();
        return ui::jendela<AaBarangInput>(QStringLiteral("AaBarangInput"));
    }

    QWidget* utama = nullptr;
    AaBarang* daftar = nullptr;
};

QComboBox* combo(QWidget* f, const char* nama) { return f->findChild<QComboBox*>(QString::fromLatin1(nama)); }
// Enters a complete item that passes the checks of the save. Several texts carry outer spaces and
// one price is written 1800.50, so that simpanBaru can show what is trimmed and how numbers are
// stored. The expiry is left alone.
void isiLengkap(QWidget* f)
{
    kotak(f, "TxtKode")->setText(QStringLiteral("  BRG0101 "));
    kotak(f, "TxtNama")->setText(QStringLiteral(" Teh Botol "));
    combo(f, "TxtKategori")->setEditText(QStringLiteral(" MINUMAN "));
    combo(f, "TxtSatuan")->setEditText(QStringLiteral("BTL"));
    kotak(f, "TxtHargaBeli")->setText(QStringLiteral("1500"));
    kotak(f, "TxtJumlah")->setText(QStringLiteral("24"));
    kotak(f, "TxtHargaJual")->setText(QStringLiteral("2000"));
    kotak(f, "TxtHargaJual2")->setText(QStringLiteral("1800.50"));
    kotak(f, "TxtQty")->setText(QStringLiteral("12"));
    combo(f, "TxtSuplierKode")->setEditText(QStringLiteral("S09"));
    // Written after the supplier code, because a change of the code can itself fill the name, as
    // suplier shows. In the other order a matching code could overwrite this text.
    kotak(f, "TxtSuplierNama")->setText(QStringLiteral(" CV Jaya "));
    kotak(f, "TxtStokMin")->setText(QStringLiteral("2.5"));
    kotak(f, "TxtLokasi")->setText(QStringLiteral(" Rak 1 "));
    kotak(f, "TxtDiskonPersen")->setText(QStringLiteral("7.5"));
}

// Deferred deletes of unloaded windows.
void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each test builds its own Dunia over the shared databases and expects to start without items.
// Display and input tests run on SQLite alone, while the tests of what a save stores or refuses
// run once for each available database type.
class TstAaBarangInput : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }
    // A fixed clock keeps the default expiry predictable, since that date is counted from today.
    // The dates expected in expired_data depend on this day.
    void init() { sys::aturJam(QDateTime(QDate(2024, 2, 10), QTime(9, 30))); }
    // Runs after every test row, including failed ones, where a check has returned early and may
    // have left windows open. The placement, background, colour and clock settings are
    // process-wide, so leftovers would reach the next row.
    void cleanup()
    {
        ui::tutupSemuaJendela();
        ui::aturPenempatan({});
        ui::aturPenyediaLatar({});
        ui::aturPenyediaWarna({});
        sys::aturJam(std::nullopt);
    }

    // The entry form is a top-level window outside the MDI frame, and the main window stays
    // disabled while it is open. The tests of saving and closing check the other half, that the
    // main window is enabled again.
    void bukaSebagaiJendelaSendiri()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        AaBarangInput* f = d.bukaBaru();
        QVERIFY(f);
        QVERIFY(f->isWindow());
        QVERIFY(!ui::bingkaiMdi(f));
        QCOMPARE(f->windowTitle(), QStringLiteral("Input Data Barang"));
        QVERIFY(!d.utama->isEnabled());
        QCOMPARE(tombol(f, "CmdSimpan")->text(), QStringLiteral("&Simpan"));
        // Both timers tick every 10 ms. Timer1 refreshes the margins and TimerExpired the expiry
        // display. The other tests call the tick handlers directly, so their results do not depend
        // on waiting.
        QCOMPARE(f->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 10);
        QCOMPARE(f->findChild<QTimer*>(QStringLiteral("TimerExpired"))->interval(), 10);
        QVERIFY(f->findChild<QTimer*>(QStringLiteral("TimerExpired"))->isActive());
    }

    // Each row spoils one field of an otherwise valid entry. Two styles of refusal are expected: a
    // missing or unusable required value has no title and the Tidak icon, while a badly written
    // number or an out-of-range discount has the title Input Salah and the warning icon.
    void periksa_data()
    {
        QTest::addColumn<QString>("kontrol");
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("judul");
        QTest::addColumn<int>("ikon");
        const int tanpa = int(ui::Ikon::Tidak);
        const int awas = int(ui::Ikon::Peringatan);
        const QString salah = QStringLiteral("Input Salah");
        const QString kode = QStringLiteral("    Isikan barcode / kode barang   ");
        const QString beli = QStringLiteral("  Isikan harga beli    ");
        QTest::newRow("kode kosong") << "TxtKode" << "" << kode << QString() << tanpa;
        QTest::newRow("kode hanya spasi") << "TxtKode" << "   " << kode << QString() << tanpa;
        QTest::newRow("nama hanya spasi") << "TxtNama" << "  " << "    Isikan nama barang    " << QString() << tanpa;
        QTest::newRow("harga beli kosong") << "TxtHargaBeli" << "" << beli << QString() << tanpa;
        QTest::newRow("harga beli nol") << "TxtHargaBeli" << "0" << beli << QString() << tanpa;
        // Grouped thousands in a price get the shared money rule's message with the form to use.
        const QString ribuan = QStringLiteral(
            "Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");
        QTest::newRow("harga beli dengan koma") << "TxtHargaBeli"
                                                << "15,000" << ribuan << salah << awas;
        // One digit after the comma is not thousands grouping, so this gets the ordinary price
        // message, unlike 15,000 in the row above. Neither text may be saved as 15.
        QTest::newRow("harga beli koma desimal") << "TxtHargaBeli"
                                                 << "15,5" << beli << QString() << tanpa;
        QTest::newRow("harga beli dengan Rp") << "TxtHargaBeli" << "Rp1500" << beli << QString() << tanpa;
        QTest::newRow("harga beli negatif") << "TxtHargaBeli" << "-5" << beli << QString() << tanpa;
        QTest::newRow("harga jual") << "TxtHargaJual"
                                    << "2.000.000" << ribuan << salah << awas;
        QTest::newRow("harga jual huruf") << "TxtHargaJual"
                                          << "2000a"
                                          << "  Isikan harga jual    " << QString() << tanpa;
        // Zero counts as not filled in however it is written, so 0.0 is refused just as 0 is for
        // the cost.
        QTest::newRow("harga grosir") << "TxtHargaJual2" << "0.0" << "  Isikan harga jual2    " << QString()
                                      << tanpa;
        // A space inside a number makes it invalid. It must not be read as 1 or joined to 12.
        QTest::newRow("qty") << "TxtQty" << "1 2" << "  Isikan qty minimum grosir    " << QString() << tanpa;
        QTest::newRow("stok huruf") << "TxtJumlah" << "abc" << kAngka << salah << awas;
        QTest::newRow("stok min dengan koma") << "TxtStokMin" << "1,5" << kAngka << salah << awas;
        // For the minimum stock a minus sign gets the number message. For the discount below, -1
        // is read as a number and then refused by the range 0 to 100, so the same text gives two
        // different messages.
        QTest::newRow("stok min negatif") << "TxtStokMin" << "-1" << kAngka << salah << awas;
        QTest::newRow("diskon persen tanda") << "TxtDiskonPersen" << "5%" << kAngka << salah << awas;
        QTest::newRow("diskon di atas 100") << "TxtDiskonPersen" << "150"
                                            << "Diskon harus antara 0 sampai 100 persen" << salah << awas;
        QTest::newRow("diskon negatif") << "TxtDiskonPersen" << "-1" << "Diskon harus antara 0 sampai 100 persen"
                                        << salah << awas;
    }
    void periksa()
    {
        QFETCH(QString, kontrol);
        QFETCH(QString, isi);
        QFETCH(QString, pesan);
        QFETCH(QString, judul);
        QFETCH(int, ikon);
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        AaBarangInput* f = d.bukaBaru();
        isiLengkap(f);
        // Replaces one field after the valid fill, so whatever message follows can come from this
        // field alone.
        kotak(f, kontrol.toLatin1().constData())->setText(isi);
        f->CmdSimpan_Click();
        // Comparing the whole list also proves that one message was shown and that the save
        // stopped at the first refusal.
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().judul, judul);
        QCOMPARE(int(d.pesan.terakhir().ikon), ikon);
        // The focus must land on the refused field, so the user can correct it at once.
        QCOMPARE(f->focusWidget()->objectName(), kontrol);
        QCOMPARE(d.jumlahBarang(), 0);
        QCOMPARE(ui::jendela(QStringLiteral("AaBarangInput")), f);
        // The text stays exactly as typed, outer spaces included. A refused save may not tidy or
        // clear the entry.
        QCOMPARE(kotak(f, kontrol.toLatin1().constData())->text(), isi);
    }

    void simpanBaru_data() { DatabaseUji::tambahKolomJenis(); }
    // The full path of a new item: form, save, message, refilled list, unloaded form and stored
    // row. The form is held in a QPointer because a successful save destroys it, and the pointer
    // then turns null instead of dangling.
    void simpanBaru()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        QPointer<AaBarangInput> f = d.bukaBaru();
        QVERIFY(f);
        QVERIFY(!d.utama->isEnabled());
        // One tick before filling brings the expiry display into its starting state. The entry
        // leaves the expiry untouched, so the last check sees the default.
        f->TimerExpired_Timer();
        isiLengkap(f);
        // Clicks the button instead of calling the handler, which also proves that the button is
        // connected to the save.
        tombol(f, "CmdSimpan")->click();

        QCOMPARE(d.pesan.teks(), QStringList{"Data barang berhasil disimpan  "});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        QCOMPARE(d.pesan.terakhir().judul, QString());
        // The list refilled: the new item shows there.
        QCOMPARE(uji::teks(uji::daftar(d.daftar), 0, 1),
                 QStringLiteral("BRG0101"));
        // The form disappears from the window lookup at once, but the object lives on until its
        // deferred delete is handled. The test does not return to the event loop, so the next line
        // has to deliver that event before the pointer can be null.
        QVERIFY(!ui::jendela(QStringLiteral("AaBarangInput")));
        hapusTertunda();
        QVERIFY(!f);
        QVERIFY(d.utama->isEnabled());

        const db::Rows rows = d.baca(QStringLiteral("BRG0101"));
        QCOMPARE(rows.size(), 1);
        const db::Baris b = rows.at(0);
        const QStringList kolom{"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "HargaJual2",
                                "Qty", "Jumlah", "SuplierKode", "SuplierNama", "StokMin", "Lokasi", "DiskonPersen"};
        // In the order of kolom. Outer spaces are gone, as in BRG0101 and Teh Botol, and 1800.50
        // comes back as 1800.5.
        const QStringList harap{"BRG0101", "Teh Botol", "MINUMAN", "BTL", "1500", "2000", "1800.5",
                                "12", "24", "S09", "CV Jaya", "2.5", "Rak 1", "7.5"};
        for (int i = 0; i < kolom.size(); ++i)
            QCOMPARE(b.teks(kolom.at(i)), harap.at(i));
        // An untouched expiry is none, not a date the cashier would warn about.
        QCOMPARE(b.waktu(QStringLiteral("Expired")).date(), QDate(9999, 12, 31));
    }

    void kodeGanda_data() { DatabaseUji::tambahKolomJenis(); }
    // Stores BRG0101 and then tries to add brg0101. It runs on each database type because the
    // result must not depend on how an engine compares upper and lower case.
    void kodeGanda()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        d.barang(QStringLiteral("BRG0101"), QStringLiteral("Kopi"));
        AaBarangInput* f = d.bukaBaru();
        isiLengkap(f);
        // Letter case does not make another code.
        kotak(f, "TxtKode")->setText(QStringLiteral("brg0101"));
        // Moves the focus away from the code first. Otherwise the focus check below could pass
        // without the save having moved it.
        kotak(f, "TxtNama")->setFocus();
        f->CmdSimpan_Click();
        QCOMPARE(d.pesan.teks(), QStringList{kKodeGanda});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(f->focusWidget(), kotak(f, "TxtKode"));
        QCOMPARE(ui::jendela(QStringLiteral("AaBarangInput")), f);
        QCOMPARE(kotak(f, "TxtKode")->text(), QStringLiteral("brg0101"));
        // The outer spaces are still there, so the refusal has left the other fields alone too.
        QCOMPARE(kotak(f, "TxtNama")->text(), QStringLiteral(" Teh Botol "));
        QCOMPARE(d.jumlahBarang(), 1);
        QCOMPARE(d.baca(QStringLiteral("BRG0101")).at(0).teks(QStringLiteral("Nama")), QStringLiteral("Kopi"));
        QVERIFY(!d.utama->isEnabled());
    }

    // Only a refused code is called a duplicate: an over-long text and a lost connection get the
    // shared texts of their kind, and the entry stays on screen.
    void gagalLainBukanKodeGanda_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("awalan");
        QTest::addColumn<QString>("judul");
        // Every database type gets both failures, and the type is part of the row name so that a
        // failing row can be told apart.
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s/teks terlalu panjang", qPrintable(j))
                << j << "panjang" << "Transaksi gagal disimpan, tidak ada data yang berubah. " << "GAGAL";
            QTest::addRow("%s/koneksi putus", qPrintable(j))
                << j << "putus" << "Database tidak bisa diakses: " << "Koneksi Gagal";
        }
    }
    void gagalLainBukanKodeGanda()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, cara);
        QFETCH(QString, awalan);
        QFETCH(QString, judul);
        Dunia d(bersama.untuk(jenis));
        AaBarangInput* f = d.bukaBaru();
        QVERIFY(f);
        isiLengkap(f);
        // Kept so that the global connection can be put back after the save.
        const db::KoneksiPtr asli = KoneksiDatabase;
        // A separate database whose connection can be closed without harming the shared one. It is
        // declared outside the branch so that it outlives the save that uses it.
        DatabaseUji lain(QStringLiteral("sqlite"));
        if (cara == QLatin1String("panjang")) {
            // 300 characters are meant to exceed what the name column takes, so the form's own
            // checks pass and the refusal comes from storing the row.
            kotak(f, "TxtNama")->setText(QString(300, QLatin1Char('x')));
        } else {
            KoneksiDatabase = lain.koneksi();
            KoneksiDatabase->close();  // the connection is gone when the save runs
        }
        f->CmdSimpan_Click();
        // Restored before the first check, because a failing check returns from the function and
        // would leave the closed connection in place for later tests.
        KoneksiDatabase = asli;
        QCOMPARE(d.pesan.jumlah(), 1);
        // Only the beginning is fixed. The rest is the detail of the error, which differs between
        // databases, so the next check merely requires that some detail follows.
        QVERIFY2(d.pesan.terakhir().teks.startsWith(awalan), qPrintable(d.pesan.terakhir().teks));
        QVERIFY(d.pesan.terakhir().teks.size() > awalan.size());
        QCOMPARE(d.pesan.terakhir().judul, judul);
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        QCOMPARE(ui::jendela(QStringLiteral("AaBarangInput")), f);
        QCOMPARE(kotak(f, "TxtKode")->text(), QStringLiteral("  BRG0101 "));
        QCOMPARE(d.jumlahBarang(), 0);
    }

    void editKeKodeLainDitolak_data() { DatabaseUji::tambahKolomJenis(); }
    // Renames A1 to the code of B2. The save has to refuse it with the duplicate message, leave
    // the row of A1 as it was and keep the form open.
    void editKeKodeLainDitolak()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        d.barang(QStringLiteral("B2"), QStringLiteral("Gula"));
        AaBarangInput* f = d.bukaEdit(QStringLiteral("A1"));
        kotak(f, "TxtKode")->setText(QStringLiteral("B2"));
        f->CmdSimpanEdit_Click();
        QCOMPARE(d.pesan.teks(), QStringList{kKodeGanda});
        QCOMPARE(d.baca(QStringLiteral("A1")).at(0).teks(QStringLiteral("Nama")), QStringLiteral("Kopi"));
        QCOMPARE(ui::jendela(QStringLiteral("AaBarangInput")), f);
    }

    // The margin is (selling price - cost) / cost * 100, rounded to two decimals. With cost 1500,
    // a price of 2000 gives 500 / 1500 = 33.33 and 1800 gives 300 / 1500 = 20. Reading stops at
    // the first character that does not fit, so 15,000 counts as 15 and a price of 30 gives 100.
    void laba_data()
    {
        QTest::addColumn<QString>("beli");
        QTest::addColumn<QString>("ecer");
        QTest::addColumn<QString>("grosir");
        QTest::addColumn<QString>("laba");
        QTest::addColumn<QString>("laba2");
        QTest::newRow("sepertiga") << "1500" << "2000" << "1800" << "33.33" << "20";
        // A loss is shown as a negative margin: 500 against 1000 is -50, and a price of 0 is -100.
        QTest::newRow("rugi") << "1000" << "500" << "0" << "-50" << "-100";
        // A cost of zero would mean dividing by zero, so both margins show 0. An empty cost and
        // one that starts with letters read as zero and end the same way.
        QTest::newRow("beli nol") << "0" << "2000" << "1800" << "0" << "0";
        QTest::newRow("beli kosong") << "" << "2000" << "1800" << "0" << "0";
        QTest::newRow("beli bukan angka") << "Rp1500" << "2000" << "1800" << "0" << "0";
        // The display reads leniently as it is typed; only the save is strict.
        QTest::newRow("koma berhenti") << "15,000" << "30" << "15.000" << "100" << "0";
        QTest::newRow("dua pertiga") << "3" << "5" << "4" << "66.67" << "33.33";
    }
    void laba()
    {
        QFETCH(QString, beli);
        QFETCH(QString, ecer);
        QFETCH(QString, grosir);
        QFETCH(QString, laba);
        QFETCH(QString, laba2);
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        AaBarangInput* f = d.bukaBaru();
        kotak(f, "TxtHargaBeli")->setText(beli);
        kotak(f, "TxtHargaJual")->setText(ecer);
        kotak(f, "TxtHargaJual2")->setText(grosir);
        // Calls the tick directly, after all three prices are in place, so both margins are
        // computed from the complete set.
        f->Timer1_Timer();
        QCOMPARE(kotak(f, "TxtLaba")->text(), laba);
        QCOMPARE(kotak(f, "TxtLaba2")->text(), laba2);
        QVERIFY(kotak(f, "TxtLaba")->isReadOnly());
    }

    // An invalid first date means a new form. The actions are separated by commas and run in
    // order, and the remaining columns are the state expected after the last tick.
    void expired_data()
    {
        QTest::addColumn<QDate>("tersimpan");  // what the list's Edit writes before the first tick
        QTest::addColumn<QString>("aksi");
        QTest::addColumn<QDate>("tanggal");
        QTest::addColumn<bool>("dicentang");
        QTest::addColumn<QString>("label");
        const QDate tanpa(9999, 12, 31);
        // The default expiry is 365 days after the fixed clock. 2024 is a leap year, so from 10
        // February 2024 this gives 9 February 2025, not the 10th.
        const QDate setahun = QDate(2024, 2, 10).addDays(365);
        const QString teksSetahun = convert::formatTanggal(setahun, QStringLiteral("dd-MMM-yyyy"));
        QTest::newRow("baru") << QDate() << "" << tanpa << false << "Tanpa expired";
        QTest::newRow("baru dicentang") << QDate() << "centang" << setahun << true << teksSetahun;
        QTest::newRow("centang lalu lepas") << QDate() << "centang,lepas" << tanpa << false << "Tanpa expired";
        QTest::newRow("edit bertanggal") << QDate(2025, 3, 5) << "" << QDate(2025, 3, 5) << true << "05-Mar-2025";
        // The last date still treated as a real expiry. From the following day on, a date means no
        // expiry and is turned into 9999-12-31, as the next two rows show.
        QTest::newRow("edit 8888-12-30") << QDate(8888, 12, 30) << "" << QDate(8888, 12, 30) << true
                                         << "30-Dec-8888";
        QTest::newRow("edit 8888-12-31") << QDate(8888, 12, 31) << "" << tanpa << false << "Tanpa expired";
        QTest::newRow("edit 9999-12-12") << QDate(9999, 12, 12) << "" << tanpa << false << "Tanpa expired";
        // A date picked while the box is clear ticks the box within a tick, whose effect moves the date.
        QTest::newRow("pilih tanggal tanpa centang") << QDate() << "pilih" << setahun << true << teksSetahun;
        // With the box already ticked, a picked date is kept. In the row above the box was clear,
        // so ticking it replaced 2 January 2030 with the default date.
        QTest::newRow("pilih sesudah centang") << QDate() << "centang,pilih" << QDate(2030, 1, 2) << true
                                               << "02-Jan-2030";
    }
    void expired()
    {
        QFETCH(QDate, tersimpan);
        QFETCH(QString, aksi);
        QFETCH(QDate, tanggal);
        QFETCH(bool, dicentang);
        QFETCH(QString, label);
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        AaBarangInput* f = d.bukaBaru();
        auto* picker = f->findChild<QDateEdit*>(QStringLiteral("TxtExpired"));
        auto* box = f->findChild<QCheckBox*>(QStringLiteral("Cexpired"));
        if (tersimpan.isValid())
            picker->setDate(tersimpan);
        // The first tick takes over the date set above, as it does when the list's Edit opens the
        // form.
        f->TimerExpired_Timer();
        // Skipping empty parts matters for rows without an action: splitting an empty text would
        // otherwise give one empty part, which would fall through to the last branch and pick a
        // date.
        for (const QString& a : aksi.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (a == QLatin1String("centang"))
                box->setChecked(true);
            else if (a == QLatin1String("lepas"))
                box->setChecked(false);
            else
                picker->setDate(QDate(2030, 1, 2));
            // A tick after every action lets the form react to each step by itself, so ticking and
            // then clearing the box is seen as two changes.
            f->TimerExpired_Timer();
        }
        // One more tick without any input: the date, box and label must have settled and not keep
        // changing.
        f->TimerExpired_Timer();
        QCOMPARE(picker->date(), tanggal);
        QCOMPARE(box->isChecked(), dicentang);
        QCOMPARE(kotak(f, "LblExpired")->text(), label);
    }

    // Two stored forms of no expiry, a date near the end of the calendar and a null, are opened
    // and saved. Both must show the same label and end up as 9999-12-31.
    void expiredTersimpan()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"), QStringLiteral("10"), QDate(9999, 12, 12));
        d.barang(QStringLiteral("B2"), QStringLiteral("Susu"), QStringLiteral("10"), db::Null());
        for (const char* kode : {"A1", "B2"}) {
            AaBarangInput* f = d.bukaEdit(QString::fromLatin1(kode));
            f->TimerExpired_Timer();
            QCOMPARE(kotak(f, "LblExpired")->text(), QStringLiteral("Tanpa expired"));
            f->CmdSimpanEdit_Click();
            QCOMPARE(d.baca(QString::fromLatin1(kode)).at(0).waktu(QStringLiteral("Expired")).date(),
                     QDate(9999, 12, 31));
            // Destroys the saved form before the next item is opened.
            hapusTertunda();
        }
    }

    // The row is opened with 1500, 2000, 1800 and stock 10, then changed from outside to 1600,
    // 2100, 1900 and 7. Prices and stock the user did not touch must keep the outside values, so
    // an old figure on screen cannot undo a sale or a new cost.
    void editHanyaYangDiubah_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kontrol");  // the stock or price field the user changes, if any
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QStringList>("harap");  // HargaBeli, HargaJual, HargaJual2, Jumlah after the save
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const QByteArray n = j.toLatin1();
            // Another workstation sells 3 and buys at a new cost between the opening and the save.
            QTest::addRow("%s/hanya nama", n.constData()) << j << QString() << QString()
                                                          << QStringList{"1600", "2100", "1900", "7"};
            // Change is judged by value and not by text: 10.0 equals the opened 10, so the stock
            // stays 7.
            QTest::addRow("%s/angka sama ditulis lain", n.constData())
                << j << "TxtJumlah" << "10.0" << QStringList{"1600", "2100", "1900", "7"};
            // A changed stock is stored as entered. The result is 12, not the difference of 2
            // added to the current 7.
            QTest::addRow("%s/stok diubah", n.constData())
                << j << "TxtJumlah" << "12" << QStringList{"1600", "2100", "1900", "12"};
            QTest::addRow("%s/harga jual diubah", n.constData())
                << j << "TxtHargaJual" << "2500" << QStringList{"1600", "2500", "1900", "7"};
        }
    }
    void editHanyaYangDiubah()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kontrol);
        QFETCH(QString, isi);
        QFETCH(QStringList, harap);
        Dunia d(bersama.untuk(jenis));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        AaBarangInput* f = d.bukaEdit(QStringLiteral("A1"));
        // Makes sure the form has loaded the old stock before the outside change. Without that the
        // test would prove nothing.
        QCOMPARE(kotak(f, "TxtJumlah")->text(), QStringLiteral("10"));

        // A second connection to the same database plays the other workstation, and it writes
        // while the form is open.
        const db::KoneksiPtr lain = d.db.bukaLagi();
        lain->execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ?, HargaBeli = ?, HargaJual = ?, "
                                     "HargaJual2 = ? WHERE Kode = ?"),
                      {"7", "1600", "2100", "1900", "A1"});

        kotak(f, "TxtNama")->setText(QStringLiteral("Kopi Bubuk"));
        if (!kontrol.isEmpty())
            kotak(f, kontrol.toLatin1().constData())->setText(isi);
        f->CmdSimpanEdit_Click();
        QCOMPARE(d.pesan.teks(), QStringList{"Data barang berhasil disimpan  "});

        const db::Rows rows = d.baca(QStringLiteral("A1"));
        QCOMPARE(rows.size(), 1);
        const db::Baris b = rows.at(0);
        QCOMPARE(b.teks(QStringLiteral("Nama")), QStringLiteral("Kopi Bubuk"));
        const QStringList kolom{"HargaBeli", "HargaJual", "HargaJual2", "Jumlah"};
        for (int i = 0; i < kolom.size(); ++i)
            QCOMPARE(b.teks(kolom.at(i)), harap.at(i));
        // Fields that neither side changed must survive the save as they were.
        QCOMPARE(b.teks(QStringLiteral("Qty")), QStringLiteral("12"));
        QCOMPARE(b.teks(QStringLiteral("SuplierNama")), QStringLiteral("PT Sumber"));
    }

    void editGantiKode_data() { DatabaseUji::tambahKolomJenis(); }
    // A changed code renames the row instead of adding one: the old code is gone, the stock came
    // along and the count stays 1. The new code is trimmed first.
    void editGantiKode()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        AaBarangInput* f = d.bukaEdit(QStringLiteral("A1"));
        kotak(f, "TxtKode")->setText(QStringLiteral(" A1-BARU "));
        f->CmdSimpanEdit_Click();
        QCOMPARE(d.pesan.teks(), QStringList{"Data barang berhasil disimpan  "});
        QVERIFY(d.baca(QStringLiteral("A1")).empty());
        QCOMPARE(d.baca(QStringLiteral("A1-BARU")).at(0).teks(QStringLiteral("Jumlah")), QStringLiteral("10"));
        QCOMPARE(d.jumlahBarang(), 1);
    }

    void editBarisHilang_data() { DatabaseUji::tambahKolomJenis(); }
    // The row vanishes while its form is open. The save must report that and not quietly insert
    // the item again, and the form stays open with the entry.
    void editBarisHilang()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        AaBarangInput* f = d.bukaEdit(QStringLiteral("A1"));
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERBARANG"));
        f->CmdSimpanEdit_Click();
        QCOMPARE(d.pesan.teks(), QStringList{kTidakDitemukan});
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        QCOMPARE(d.jumlahBarang(), 0);
        QCOMPARE(ui::jendela(QStringLiteral("AaBarangInput")), f);
    }

    void suplier()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        // S02 is stored first, so finding S01 at index 0 shows that the list is sorted by code.
        for (const char* kode : {"S02", "S01"})
            d.db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama) VALUES (?, ?)"),
                                    {QString::fromLatin1(kode), QStringLiteral("PT ") + QString::fromLatin1(kode)});
        AaBarangInput* f = d.bukaBaru();
        QComboBox* c = combo(f, "TxtSuplierKode");
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->itemText(0), QStringLiteral("S01"));
        QCOMPARE(c->currentText(), QString());
        QCOMPARE(kotak(f, "TxtSuplierNama")->text(), QString());

        // Types key by key, as the lookup follows the text while it changes. The lower-case s02
        // must find S02.
        QTest::keyClicks(c->lineEdit(), QStringLiteral("s02"));
        QCOMPARE(kotak(f, "TxtSuplierNama")->text(), QStringLiteral("PT S02"));
        // s029 matches no supplier. The name found earlier stays, and the typed code is not
        // replaced by a listed one.
        QTest::keyClicks(c->lineEdit(), QStringLiteral("9"));
        QCOMPARE(kotak(f, "TxtSuplierNama")->text(), QStringLiteral("PT S02"));
        QCOMPARE(c->currentText(), QStringLiteral("s029"));
    }

    void isiKombo()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        for (const char* k : {"SNACK", "MINUMAN", "SNACK"})
            d.db.koneksi()->execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"), {k});
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO Satuan (Satuan) VALUES (?)"), {"PCS"});
        AaBarangInput* f = d.bukaBaru();
        QComboBox* kat = combo(f, "TxtKategori");
        // The repeated SNACK is kept, and MINUMAN at index 1 shows that the entries come in stored
        // order. Sorted, it would be first.
        QCOMPARE(kat->count(), 3);
        QCOMPARE(kat->itemText(1), QStringLiteral("MINUMAN"));
        QCOMPARE(kat->currentText(), QString());
        kat->setEditText(QStringLiteral("BUMBU"));
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES (?)"), {"ROKOK"});
        // Refilling picks up the new category but must keep the typed text, even though BUMBU is
        // not in the list.
        f->IsiKategori();
        QCOMPARE(kat->count(), 4);
        QCOMPARE(kat->currentText(), QStringLiteral("BUMBU"));
        QCOMPARE(combo(f, "TxtSatuan")->count(), 1);
    }

    // Ctrl+S and Alt+S save, in a new entry and in an edit alike. With a second modifier held the
    // key must do nothing, so the form stays open and the row keeps its old state.
    void tombolKunci_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("pengubah");
        QTest::addColumn<bool>("tersimpan");
        QTest::newRow("baru Ctrl+S") << false << int(Qt::ControlModifier) << true;
        QTest::newRow("baru Alt+S") << false << int(Qt::AltModifier) << true;
        QTest::newRow("edit Ctrl+S") << true << int(Qt::ControlModifier) << true;
        QTest::newRow("edit Ctrl+Shift+S") << true << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("baru Ctrl+Alt+S") << false << int(Qt::ControlModifier | Qt::AltModifier) << false;
    }
    void tombolKunci()
    {
        QFETCH(bool, edit);
        QFETCH(int, pengubah);
        QFETCH(bool, tersimpan);
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        AaBarangInput* f = edit ? d.bukaEdit(QStringLiteral("A1")) : d.bukaBaru();
        if (!edit)
            isiLengkap(f);
        kotak(f, "TxtNama")->setText(QStringLiteral("Baru"));
        // The key goes to a text field, not to the form, because the shortcut has to work wherever
        // the focus is.
        QTest::keyClick(kotak(f, "TxtLokasi"), Qt::Key_S, Qt::KeyboardModifiers(pengubah));
        QCOMPARE(!ui::jendela(QStringLiteral("AaBarangInput")), tersimpan);
        const QString kode = edit ? QStringLiteral("A1") : QStringLiteral("BRG0101");
        const db::Rows rows = d.baca(kode);
        QCOMPARE(!rows.empty() && rows.at(0).teks(QStringLiteral("Nama")) == QLatin1String("Baru"), tersimpan);
        // One item is stored beforehand. Only a saved new entry makes it two, while an edit or an
        // ignored key leaves one.
        QCOMPARE(d.jumlahBarang(), edit || !tersimpan ? 1 : 2);
    }

    // Enter moves from the code to the name only once a code is present. With an empty field the
    // focus stays.
    void enterDiKode()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        AaBarangInput* f = d.bukaBaru();
        kotak(f, "TxtKode")->setFocus();
        QTest::keyClick(kotak(f, "TxtKode"), Qt::Key_Return);
        QCOMPARE(f->focusWidget(), kotak(f, "TxtKode"));
        kotak(f, "TxtKode")->setText(QStringLiteral("X1"));
        QTest::keyClick(kotak(f, "TxtKode"), Qt::Key_Return);
        QCOMPARE(f->focusWidget(), kotak(f, "TxtNama"));
    }

    // However the form closes, the main window is enabled again and nothing is stored.
    void tutupMengaktifkanUtama_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("Keluar") << "Keluar";
        QTest::newRow("Ctrl+K") << "Ctrl+K";
        QTest::newRow("Alt+K") << "Alt+K";
        QTest::newRow("kotak tutup") << "tutup";
    }
    void tutupMengaktifkanUtama()
    {
        QFETCH(QString, cara);
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        QPointer<AaBarangInput> f = d.bukaBaru();
        // The entry is complete and could be saved, so an empty table at the end shows that
        // closing discards it.
        isiLengkap(f);
        QVERIFY(!d.utama->isEnabled());
        if (cara == QLatin1String("Keluar"))
            tombol(f, "CmdKeluar")->click();
        else if (cara == QLatin1String("Ctrl+K"))
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("Alt+K"))
            QTest::keyClick(kotak(f, "TxtNama"), Qt::Key_K, Qt::AltModifier);
        else
            f->close();
        hapusTertunda();
        QVERIFY(!f);
        QVERIFY(!ui::jendela(QStringLiteral("AaBarangInput")));
        QVERIFY(d.utama->isEnabled());
        QCOMPARE(d.jumlahBarang(), 0);
        // Closing a filled form neither asks nor warns.
        QVERIFY(d.pesan.teks().isEmpty());
    }

    // The stored A1 does not affect the numbering, which starts at BRG0001.
    void kodeOtomatis()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang(QStringLiteral("A1"), QStringLiteral("Kopi"));
        // In an edit too: it replaces the code that the save will store.
        AaBarangInput* f = d.bukaEdit(QStringLiteral("A1"));
        tombol(f, "CmdKodeAuto")->click();
        QCOMPARE(kotak(f, "TxtKode")->text(), QStringLiteral("BRG0001"));
        // Nothing was saved between the clicks, yet the second one gives the next number. Each
        // click therefore uses up a code, whether or not it is ever stored.
        tombol(f, "CmdKodeAuto")->click();
        QCOMPARE(kotak(f, "TxtKode")->text(), QStringLiteral("BRG0002"));
    }
};

// Supplies the main function with the application object that widgets need. The moc include after
// it is required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstAaBarangInput)
#include "tst_AaBarangInput.moc"
