// The cashier window driven as a cashier drives it: code, quantity, Enter, cash, F8. The basket, the
// totals, the large display and its frames, what a sale writes, the refusals, the daily counter, the
// terms and the due date, the lifecycle with the main window and the backdrop, and the drawer kick.
#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "support/DuniaJual.h"
#include "support/PtyUji.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// The fixed clock behind the expected values: invoice numbers contain 20240115, and due dates
// count from 15 January 2024.
const QDateTime kJam(QDate(2024, 1, 15), QTime(10, 30));
// The message texts are compared whole, so their leading and trailing blanks matter as much as the
// words.
const QString kKosong =
    QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     ");
const QString kTanpaPelanggan =
    QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        ");
const QString kKurang = QStringLiteral("    Jumlah Tunai Belum Cukup     ");
// Two refusals for a bad number. This one answers text that is no number, such as 13500x or 9,5;
// kRibuan answers digits grouped in thousands, such as 9,000 or 9.000, where the fix is to drop
// the separator.
const QString kAngka = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
const QString kDiskon = QStringLiteral("Diskon harus antara 0 sampai 100 persen");
const QString kRibuan =
    QStringLiteral("Isikan angka tanpa titik atau koma pemisah ribuan, contoh: 150000 (bukan 150.000)");

// One basket row as text, hidden columns included. The order is number, code, name, quantity,
// unit, cost of the row, price, discount for one, net price, total, profit, price level; later
// checks use these positions, such as 6 for the price and 11 for the level.
QStringList baris(QTreeWidget* lv, int i)
{
    QStringList sel;
    for (int c = 0; c < lv->columnCount(); ++c)
        sel << lv->topLevelItem(i)->text(c);
    return sel;
}

// One column of the basket from top to bottom, which shows the row count and the order in a single
// comparison.
QStringList kolom(QTreeWidget* lv, int c)
{
    QStringList isi;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        isi << lv->topLevelItem(i)->text(c);
    return isi;
}

QColor warnaTeks(QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}
// The fill colour of an input box. The window uses it to show which boxes are open to typing, so
// the permission tests compare it beside the enabled or read-only state.
QColor dasar(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

// Gives the object name of the focused control, or an empty text when there is none.
// QWidget::focusWidget() remembers the window's own focus child, so the answer holds even while
// another window is active.
QString fokus(CcJual* k)
{
    return k->focusWidget() ? k->focusWidget()->objectName() : QString();
}

// Keys as a scanner or a cashier sends them: each to whichever control has the focus at that moment.
void kirim(CcJual* k, const QString& teks)
{
    // The focus is asked for again before each character, because a complete code moves it to the
    // quantity and the next character has to land there. Characters pass through toLatin1(), so
    // the text must stay within Latin-1.
    for (const QChar c : teks)
        QTest::keyClick(k->focusWidget() ? k->focusWidget() : k, c.toLatin1());
    DuniaJual::proses(2);
}
// The same for a single key. Function keys go to the focused control as well, so these tests also
// show that the window gets them from there.
void kirim(CcJual* k, Qt::Key tombol)
{
    QTest::keyClick(k->focusWidget() ? k->focusWidget() : k, tombol);
    DuniaJual::proses(2);
}

// The table name becomes part of the SQL, so it has to be a fixed name from the test code.
int jumlahBaris(DuniaJual& d, const char* tabel)
{
    return d.baca(QStringLiteral("SELECT COUNT(*) AS n FROM ") + QLatin1String(tabel)).at(0).nilai(0).toInt();
}

// The item must exist, since the first row is read without a check. The stock comes back as stored
// text, so 48 and 48.0 would differ.
QString stokDi(DuniaJual& d, const QString& kode)
{
    return d.baca(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode})
        .at(0)
        .teks("Jumlah");
}

// Beras: retail 15000, wholesale 14000 from 10, 10 % off; Gula: 12345 at 7.5 % off.
void isiBarang(DuniaJual& d)
{
    // Net price 15000 - 1500 = 13500 and profit 13500 - 12000 = 1500 for one piece. The expiry
    // year 9999 counts as no expiry, so selling it raises no question.
    d.barang({{"Kode", "B1"},
              {"Nama", "Beras"},
              {"Satuan", "KG"},
              {"HargaJual", "15000"},
              {"HargaJual2", "14000"},
              {"Qty", "10"},
              {"HargaBeli", "12000"},
              {"Jumlah", "50"},
              {"DiskonPersen", "10"},
              {"Expired", QDate(9999, 12, 31)}});
    // 7.5 % of 12345 is 925.875, which exercises the rounding. The unit is left empty on purpose
    // of the check on the row, and a stock of 5 is enough for the 3 sold.
    d.barang({{"Kode", "G1"},
              {"Nama", "Gula"},
              {"Satuan", ""},
              {"HargaJual", "12345"},
              {"HargaJual2", "12000"},
              {"Qty", "100"},
              {"HargaBeli", "10000"},
              {"Jumlah", "5"},
              {"DiskonPersen", "7.5"}});
}

} // namespace

// Each test builds its own DuniaJual with database, settings and recorded message boxes, opens the
// cashier through buka() and then acts on its controls. Some tests send keys to the focus with
// kirim(), others fill rows quickly with tambah() and bayar(). Results are read from the controls,
// from d.pesan for the messages and from the tables through d.baca().
class TstCcJual : public QObject {
    Q_OBJECT

    std::shared_ptr<print::TujuanRekam> rekam_; // every receipt goes here

    // The cashier as the sales menu opens it.
    static CcJual* buka(DuniaJual& d)
    {
        // The login comes before the window is opened, as it does when the sales menu opens it.
        d.masuk();
        CcJual* k = d.bukaKasir();
        // Focus and key handling need an active window. If it does not become active the result is
        // null, which is why the tests check k before using it.
        if (k && !QTest::qWaitForWindowActive(k))
            return nullptr;
        return k;
    }

    // One line through the walk: the code (a complete code fills the line by itself), the quantity,
    // Enter, and Enter again in the price when it is open to typing.
    static void tambah(CcJual* k, const QString& kode, const QString& jumlah)
    {
        // The old code is cleared first, because typing adds to what the box holds.
        k->TxtKode->clear();
        DuniaJual::ketik(k->TxtKode, kode);
        // Typing alone does not fill the line when a longer code begins with the same characters;
        // Enter then takes the exact code. For a code that names no item, Enter would open the
        // item picker instead, so pass existing codes.
        if (!k->barangDitemukan())
            DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        DuniaJual::ketik(k->TxtJumlah, jumlah);
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        // With the price open to typing, the first Enter stops at the price and the second adds
        // the row. With the price locked, the first Enter has already added it and the focus is
        // elsewhere.
        if (k->focusWidget() == k->TxtHargaJual)
            DuniaJual::tekan(k->TxtHargaJual, Qt::Key_Return);
    }

    // Replaces the cash amount. Without the clear, a second call would append its digits to the
    // first amount.
    static void bayar(CcJual* k, const QString& tunai)
    {
        k->TxtTunai->clear();
        DuniaJual::ketik(k->TxtTunai, tunai);
    }

    // Relies on the B1 of isiBarang(): 15000 less 10 % is 13500, so the cash covers the sale
    // exactly and no change is due.
    static void jualSatu(CcJual* k)
    {
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        bayar(k, QStringLiteral("13500"));
        kirim(k, Qt::Key_F8);
    }

private slots:
    void init()
    {
        // The clock is set before any window opens, because the cashier takes the sale date when
        // it opens and again on F5.
        sys::aturJam(kJam);
        rekam_ = print::aturTujuanUji();
    }
    void cleanup()
    {
        // The windows go first, while the fixed clock and the recording print target are still in
        // place; after that both are taken back, so nothing carries over into the next test.
        ui::tutupSemuaJendela();
        sys::aturJam(std::nullopt);
        print::aturTujuan(nullptr);
        rekam_.reset();
    }

    // ---- the whole sale -------------------------------------------------------------------------

    void jualTunai_data() { DatabaseUji::tambahKolomJenis(); }
    // The longest path, run for each database engine: two rows, an invoice discount, short cash,
    // enough cash, the save with all it writes, the locked window, the print and the new sale.
    // Later steps build on the state left by earlier ones, so their order matters.
    void jualTunai()
    {
        QFETCH(QString, jenis);
        DuniaJual d(jenis);
        isiBarang(d);
        // Opens the date, the price and the invoice discount. Without it the Enter in the quantity
        // would add the row at once and F6 would do nothing.
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        QCOMPARE(fokus(k), QString("TxtKode"));

        // The code fills the line and moves on; the quantity walks to the open price, then the row.
        kirim(k, QStringLiteral("B1"));
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
        QCOMPARE(fokus(k), QString("TxtJumlah"));
        kirim(k, QStringLiteral("2"));
        // 2 is below the wholesale quantity of 10, so the retail price and the level ECER apply,
        // and the total is 2 x 13500 = 27000.
        QCOMPARE(k->TxtHargaJual->text(), QString("15000"));
        QCOMPARE(k->TxtLevel->text(), QString("ECER"));
        QCOMPARE(k->TxtTotal->text(), QString("27000"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(fokus(k), QString("TxtHargaJual"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(fokus(k), QString("TxtKode"));
        kirim(k, QStringLiteral("G1"));
        kirim(k, QStringLiteral("3"));
        kirim(k, Qt::Key_Return);
        kirim(k, Qt::Key_Return);

        QCOMPARE(k->LV1->topLevelItemCount(), 2);
        // Cost 2 x 12000 = 24000, discount 10 % of 15000 = 1500, net price 13500, total 27000 and
        // profit 27000 - 24000 = 3000.
        QCOMPARE(baris(k->LV1, 0), (QStringList{"1.", "B1", "Beras", "2", "KG", "24000", "15000", "1500",
                                                "13500", "27000", "3000", "ECER"}));
        // The discount 925.875 is rounded to 925.88, and the net price 11419.12 to whole 11419, so
        // the total is 3 x 11419 = 34257. The profit keeps the cents: (11419.12 - 10000) x 3 =
        // 4257.36, not the 4257 that the rounded price would give.
        QCOMPARE(baris(k->LV1, 1), (QStringList{"2.", "G1", "Gula", "3", "", "30000", "12345", "925.88",
                                                "11419", "34257", "4257.36", "ECER"}));
        QVERIFY(k->TxtNama->text().isEmpty() && k->TxtHargaEcer->text().isEmpty() &&
                k->TxtLevel->text().isEmpty());
        // Runs the recompute directly instead of waiting for its timer, so the sums can be
        // compared at once.
        k->AturHitungan();
        // 27000 + 34257 = 61257, cost 24000 + 30000 = 54000, profit 3000 + 4257.36 = 7257.36.
        QCOMPARE(k->TxtSubTotal->text(), QString("61257"));
        QCOMPARE(k->TxtTotalHargaBeli->text(), QString("54000"));
        QCOMPARE(k->TxtTotalLaba->text(), QString("7257.36"));
        QCOMPARE(k->LblTampil->text(), QString("61,257"));
        QCOMPARE(k->LblTampilKet->text(), QString("   Total"));
        // The colour of the large display goes with its caption: red for the total, blue for the
        // cash and green for the change.
        QCOMPARE(warnaTeks(k->LblTampil), QColor(255, 0, 0));
        QCOMPARE(warnaTeks(k->LblTampilKet), QColor(255, 0, 0));

        // The invoice discount, then the cash: short, then enough.
        kirim(k, Qt::Key_F6);
        QCOMPARE(fokus(k), QString("TxtDiskonPersen"));
        kirim(k, QStringLiteral("10"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(fokus(k), QString("TxtTunai"));
        // The percent has no Change of its own: the 30 ms pass picks it up.
        QTRY_COMPARE(k->TxtDiskonRp->text(), QString("6125.7"));
        // 10 % of 61257 is 6125.7, which leaves 55131.3. The field keeps the fraction while the
        // large display rounds to whole rupiah.
        QCOMPARE(k->TxtGrandTotal->text(), QString("55131.3"));
        QCOMPARE(k->LblTampil->text(), QString("55,131"));
        kirim(k, QStringLiteral("50000"));
        // 50000 - 55131.3 = -5131.3. The change turns negative while the cash is short, and
        // neither hint frame shows until it is enough.
        QCOMPARE(k->TxtKembali->text(), QString("-5131.3"));
        QCOMPARE(k->LblTampil->text(), QString("50,000"));
        QCOMPARE(k->LblTampilKet->text(), QString("   Tunai"));
        QCOMPARE(warnaTeks(k->LblTampil), QColor(0, 0, 255));
        QVERIFY(k->LblCukup->isHidden() && k->LblTersimpan->isHidden());
        bayar(k, QStringLiteral("60000"));
        // 60000 - 55131.3 = 4868.7, so the frame that invites the save appears while the saved
        // frame stays hidden.
        QCOMPARE(k->TxtKembali->text(), QString("4868.7"));
        QVERIFY(!k->LblCukup->isHidden() && k->LblTersimpan->isHidden());

        kirim(k, Qt::Key_F8);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        // The invoice number appears with the save, not before: a refused or failed sale leaves
        // this field empty, as later tests check.
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0001"));
        // The change of 4868.7, rounded for the display.
        QCOMPARE(k->LblTampil->text(), QString("4,869"));
        QCOMPARE(k->LblTampilKet->text(), QString("   Kembali"));
        QCOMPARE(warnaTeks(k->LblTampil), QColor(0, 255, 0));
        QVERIFY(k->LblCukup->isHidden() && !k->LblTersimpan->isHidden());
        QVERIFY(!k->CmdSimpan->isEnabled());
        // After the save the fields that could alter the sale are locked, while the receipt style,
        // the print and the new sale stay open.
        for (QWidget* w : {static_cast<QWidget*>(k->TxtKode), static_cast<QWidget*>(k->TxtTunai),
                           static_cast<QWidget*>(k->LV1), static_cast<QWidget*>(k->TxtTunaiKredit),
                           static_cast<QWidget*>(k->TxtHari), static_cast<QWidget*>(k->TxtTanggal),
                           static_cast<QWidget*>(k->CmdPelanggan)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(k->TxtStruk->isEnabled() && k->CmdCetak->isEnabled() && k->CmdBaru->isEnabled());
        QCOMPARE(fokus(k), QString("CmdCetak"));

        const db::Rows g = d.baca(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(g.size(), 1);
        QCOMPARE(g.at(0).teks("Faktur"), QString("PJL20240115-0001"));
        // The sale date is stored with midnight as its time, although the clock stands at 10:30.
        QCOMPARE(g.at(0).waktu("Tanggal"), QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
        QCOMPARE(g.at(0).teks("TunaiKredit"), QString("TUNAI"));
        QCOMPARE(g.at(0).teks("nHari"), QString("0"));
        QCOMPARE(g.at(0).teks("HPP"), QString("54000"));
        QCOMPARE(g.at(0).teks("GrandTotal"), QString("55131.3"));
        // The stored profit is the sum over the rows. The invoice discount is kept beside it in
        // its own two fields and is not taken off here.
        QCOMPARE(g.at(0).teks("Laba"), QString("7257.36"));
        QCOMPARE(g.at(0).teks("DiskonFakturPersen"), QString("10"));
        QCOMPARE(g.at(0).teks("DiskonFaktur"), QString("6125.7"));
        QCOMPARE(g.at(0).teks("Tunai"), QString("60000"));
        const db::Rows det = d.baca(QStringLiteral("SELECT * FROM PenjualanDetail ORDER BY Kode"));
        QCOMPARE(det.size(), 2);
        QCOMPARE(det.at(0).teks("HargaBeli"), QString("24000"));
        QCOMPARE(det.at(1).teks("Diskon"), QString("925.88"));
        QCOMPARE(det.at(1).teks("Laba"), QString("4257.36"));
        // One stock movement and one rating row for each of the two basket rows.
        QCOMPARE(jumlahBaris(d, "KeluarMasuk"), 2);
        QCOMPARE(jumlahBaris(d, "RatingBarang"), 2);
        QCOMPARE(jumlahBaris(d, "Piutang"), 0);
        const db::Rows kas = d.baca(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(kas.size(), 1);
        // The cash book takes the amount due, 55131.3, and not the 60000 handed over, since the
        // rest went back as change.
        QCOMPARE(kas.at(0).teks("Pemasukan"), QString("55131.3"));
        // 50 - 2 = 48 and 5 - 3 = 2.
        QCOMPARE(stokDi(d, "B1"), QString("48"));
        QCOMPARE(stokDi(d, "G1"), QString("2"));

        // Saved: F8, Enter in the cash field and a direct click post nothing more; F9 prints.
        kirim(k, Qt::Key_F8);
        DuniaJual::tekan(k->TxtTunai, Qt::Key_Return);
        k->CmdSimpan_Click();
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 1);
        QCOMPARE(jumlahBaris(d, "KeluarMasuk"), 2);
        kirim(k, Qt::Key_F9);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        // One document after F9 means that the save itself printed nothing.
        QCOMPARE(rekam_->dokumen.size(), 1);
        QCOMPARE(fokus(k), QString("CmdBaru"));

        // F5 starts anew.
        kirim(k, Qt::Key_F5);
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QVERIFY(k->CmdSimpan->isEnabled() && k->TxtKode->isEnabled() && k->TxtHari->isEnabled());
        QVERIFY(k->TxtFaktur->text().isEmpty());
        QCOMPARE(fokus(k), QString("TxtKode"));
        // The display follows the basket in the recompute, so it is run before the empty display
        // is checked.
        k->AturHitungan();
        QVERIFY(k->LblTampil->text().isEmpty() && k->LblTersimpan->isHidden());
    }

    void nomorPerHari()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        jualSatu(k);
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0001"));
        kirim(k, Qt::Key_F5);
        jualSatu(k);
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0002"));
        // The clock moves on before F5, because the new sale takes its date at that moment.
        sys::aturJam(QDateTime(QDate(2024, 1, 16), QTime(8, 0)));
        kirim(k, Qt::Key_F5);
        QCOMPARE(k->TxtTanggal->date(), QDate(2024, 1, 16));
        jualSatu(k);
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240116-0001"));
        QVERIFY(d.pesan.teks().isEmpty());
        const db::Rows r = d.baca(QStringLiteral("SELECT * FROM FakturPenjualan ORDER BY Tanggal"));
        // The counter has one row for each date: 2 for the first day and a fresh 1 for the second.
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).teks("Nilai"), QString("2"));
        QCOMPARE(r.at(1).teks("Nilai"), QString("1"));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 3);
    }

    void jualKredit()
    {
        DuniaJual d;
        isiBarang(d);
        d.pelanggan({{"Kode", "P1"},
                     {"Nama", "Ani"},
                     {"Alamat", "Jl. Kenanga 2"},
                     {"Telpon", "0812"},
                     {"Level", "ECER"},
                     {"SaldoPiutang", "1000"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        // Cash is entered before the switch to credit so that the check below can show it being
        // cleared.
        bayar(k, QStringLiteral("5000"));
        k->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
        QCOMPARE(k->windowTitle(), QString("Penjualan KREDIT"));
        // "2 Minggu" stands for 14 days, and 15 January + 14 is 29 January. The day box stays
        // hidden because these terms fix the days themselves.
        QCOMPARE(k->TxtHari->text(), QString("14"));
        QVERIFY(k->TxtHari->isHidden() && k->LblHari->isHidden());
        QVERIFY(!k->TxtJatuhTempo->isHidden() && !k->LblJatuhTempo->isHidden());
        QCOMPARE(k->TxtJatuhTempo->text(), QString("29-January-2024"));
        for (QWidget* w : {static_cast<QWidget*>(k->TxtTunai), static_cast<QWidget*>(k->LblTunai),
                           static_cast<QWidget*>(k->TxtKembali), static_cast<QWidget*>(k->LblKembali)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(k->TxtTunai->text().isEmpty());
        // On credit the customer becomes required, which the window shows with a tinted caption
        // and a white code box.
        QVERIFY(k->TxtPelangganKet->autoFillBackground());
        QCOMPARE(k->TxtPelangganKet->palette().color(QPalette::Window), QColor(200, 226, 255));
        QCOMPARE(dasar(k->TxtPelangganKode), QColor(Qt::white));

        // Typed in small letters, the code still finds P1. The typed form is also what the
        // receivable stores, so code that joins on it has to allow for letter case.
        DuniaJual::ketik(k->TxtPelangganKode, QStringLiteral("p1"));
        QCOMPARE(k->TxtPelangganNama->text(), QString("Ani"));
        QCOMPARE(k->TxtPelangganAlamat->text(), QString("Jl. Kenanga 2"));
        QCOMPARE(k->TxtPelangganTelpon->text(), QString("0812"));
        QCOMPARE(k->TxtPelangganLevel->text(), QString("ECER"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("2"));
        kirim(k, Qt::Key_F7); // no cash field in credit mode
        QCOMPARE(fokus(k), QString("TxtKode"));
        kirim(k, Qt::Key_F8);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));

        // The amount due stays on the display and the saved frame shows.
        QCOMPARE(k->LblTampil->text(), QString("27,000"));
        QCOMPARE(warnaTeks(k->LblTampil), QColor(255, 0, 0));
        QVERIFY(!k->LblTersimpan->isHidden());
        const db::Rows p = d.baca(QStringLiteral("SELECT * FROM Piutang"));
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.at(0).teks("Tempo"), QString("2 Minggu"));
        QCOMPARE(p.at(0).waktu("JatuhTempo").date(), QDate(2024, 1, 29));
        QCOMPARE(p.at(0).teks("PiutangAwal"), QString("27000"));
        QCOMPARE(p.at(0).teks("PelangganKode"), QString("p1"));
        // Nothing was received, so the cash book stays empty; the amount due goes into the
        // receivable instead.
        QCOMPARE(jumlahBaris(d, "Kas"), 0);
        const db::Rows g = d.baca(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(g.at(0).teks("Tunai"), QString("0"));
        QCOMPARE(g.at(0).teks("nHari"), QString("14"));
        QCOMPARE(g.at(0).teks("PelangganNama"), QString("Ani"));
        const db::Rows c = d.baca(QStringLiteral("SELECT * FROM MASTERPELANGGAN"));
        // 1000 owed before + 27000 from this sale = 28000. The update finds the customer although
        // the code was typed as p1.
        QCOMPARE(c.at(0).teks("SaldoPiutang"), QString("28000"));
        // The customer started without a rating value, and the first sale makes it 1.
        QCOMPARE(c.at(0).teks("RatingTransaksi"), QString("1"));
    }

    // A customer typed while MASTERPELANGGAN cannot be read is looked up silently letter by letter;
    // F8 reads it again and says why it cannot, not "identitas Pelanggan harus diisi", and posts
    // nothing. Once the table reads again F8 takes the customer and posts the credit sale.
    void pelangganTakTerbaca()
    {
        DuniaJual d;
        isiBarang(d);
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Level", "ECER"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        k->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("2"));
        // Renames a table on the live connection, which makes each read of it fail without closing
        // the database.
        auto ganti = [&](const char* dari, const char* ke) {
            d.db.koneksi()->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(dari, ke));
        };
        ganti("MASTERPELANGGAN", "MASTERPELANGGAN_LAIN");
        // Puts the name back if a check below fails and leaves the function early.
        auto kembali = qScopeGuard([&] { ganti("MASTERPELANGGAN_LAIN", "MASTERPELANGGAN"); });
        // Forgets earlier messages, so the checks below count just those of the typing and of F8.
        d.pesan.bersihkan();
        DuniaJual::ketik(k->TxtPelangganKode, QStringLiteral("P1"));
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        kirim(k, Qt::Key_F8);
        QCOMPARE(d.pesan.jumlah(), 1);
        // Only the beginning is compared, because the rest is the text of the database error.
        QVERIFY2(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "),
                 qPrintable(d.pesan.terakhir().teks));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 0);
        QVERIFY(k->LblTersimpan->isHidden());

        // The guard is switched off before the table is renamed by hand. Left active, it would run
        // at the end of the function against a name that no longer exists.
        kembali.dismiss();
        ganti("MASTERPELANGGAN_LAIN", "MASTERPELANGGAN");
        d.pesan.bersihkan();
        kirim(k, Qt::Key_F8);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        // The name was not there while the table could not be read; the second F8 fetched it, with
        // no need to type the code again.
        QCOMPARE(k->TxtPelangganNama->text(), QString("Ani"));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 1);
    }

    // ---- terms and due date ---------------------------------------------------------------------

    void istilah_data()
    {
        // teks is the text entered as terms and hari the days that result. kotakHari tells whether
        // the day box is visible, which is so for terms that do not fix the days.
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("kredit");
        QTest::addColumn<QString>("hari");
        QTest::addColumn<bool>("kotakHari");
        QTest::addColumn<QString>("jatuhTempo");
        // Each starts from "2 Minggu" (14 days).
        QTest::newRow("tunai kecil") << "tunai" << false << "0" << false << "15-January-2024";
        QTest::newRow("TUNAI spasi di belakang") << "TUNAI " << false << "0" << false << "15-January-2024";
        QTest::newRow("TUNAI spasi di depan") << " TUNAI" << false << "0" << false << "15-January-2024";
        QTest::newRow("1 minggu kecil") << "1 minggu" << true << "7" << false << "22-January-2024";
        QTest::newRow("4 Minggu") << "4 Minggu" << true << "28" << false << "12-February-2024";
        // "1 Bulan" is a flat 30 days and not a calendar month: 15 January + 30 is 14 February,
        // not 15 February.
        QTest::newRow("1 Bulan") << "1 Bulan" << true << "30" << false << "14-February-2024";
        QTest::newRow("Custom menjaga hari") << "Custom" << true << "14" << true << "29-January-2024";
        QTest::newRow("spasi di depan minggu") << " 1 Minggu" << true << "7" << false << "22-January-2024";
        // A text that is neither cash nor a known term is treated like Custom: credit, with the
        // days left as they were and open to typing.
        QTest::newRow("teks lain") << "Giro" << true << "14" << true << "29-January-2024";
    }
    void istilah()
    {
        QFETCH(QString, teks);
        QFETCH(bool, kredit);
        QFETCH(bool, kotakHari);
        DuniaJual d;
        CcJual* k = buka(d);
        QVERIFY(k);
        // Starting from 14 days separates the two behaviours: terms with their own days overwrite
        // the 14, while Custom and unknown texts keep it.
        k->TxtTunaiKredit->setEditText(QStringLiteral("2 Minggu"));
        k->TxtTunaiKredit->setEditText(teks);
        QCOMPARE(k->windowTitle(), kredit ? QString("Penjualan KREDIT") : QString("Penjualan TUNAI"));
        QTEST(k->TxtHari->text(), "hari");
        QCOMPARE(!k->TxtHari->isHidden(), kotakHari);
        QCOMPARE(!k->LblHari->isHidden(), kotakHari);
        QCOMPARE(k->TxtTunai->isHidden(), kredit);
        // The due date is filled in for cash as well, with the sale date itself, but is shown for
        // credit alone.
        QCOMPARE(k->TxtJatuhTempo->isHidden(), !kredit);
        QTEST(k->TxtJatuhTempo->text(), "jatuhTempo");
    }

    // Terms typed with a blank are looked up as they are stored: the header and the receivable keep
    // "1 Minggu" with its 7 days.
    void istilahBerspasiDisimpan()
    {
        DuniaJual d;
        isiBarang(d);
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Level", "ECER"}, {"SaldoPiutang", "0"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        // The leading blank must be dropped before the terms are looked up and stored. Kept, it
        // would put a second spelling of the same terms into the tables.
        k->TxtTunaiKredit->setEditText(QStringLiteral(" 1 Minggu"));
        DuniaJual::ketik(k->TxtPelangganKode, QStringLiteral("P1"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        kirim(k, Qt::Key_F8);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        const db::Rows g = d.baca(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(g.size(), 1);
        QCOMPARE(g.at(0).teks("TunaiKredit"), QString("1 Minggu"));
        QCOMPARE(g.at(0).teks("nHari"), QString("7"));
        QCOMPARE(g.at(0).waktu("JatuhTempo").date(), QDate(2024, 1, 22));
        const db::Rows p = d.baca(QStringLiteral("SELECT * FROM Piutang"));
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.at(0).teks("Tempo"), QString("1 Minggu"));
        QCOMPARE(p.at(0).waktu("JatuhTempo").date(), QDate(2024, 1, 22));
    }

    void hariDiketikDanTanggalBerubah()
    {
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        k->TxtTunaiKredit->setEditText(QStringLiteral("Custom"));
        k->TxtHari->clear();
        DuniaJual::ketik(k->TxtHari, QStringLiteral("10x5"));
        QCOMPARE(k->TxtHari->text(), QString("10x")); // three characters at most
        // The screen counts the leading digits, so 10x gives 10 days, and text without digits in
        // front counts as 0. The save is stricter and refuses such a text, as masukanKetatFaktur()
        // shows with 1x.
        QCOMPARE(k->TxtJatuhTempo->text(), QString("25-January-2024"));
        k->TxtHari->setText(QStringLiteral("abc"));
        QCOMPARE(k->TxtJatuhTempo->text(), QString("15-January-2024"));
        k->TxtHari->setText(QStringLiteral("10"));
        // The due date follows the sale date too, so the screen shows what the save stores.
        k->TxtTanggal->setDate(QDate(2024, 1, 25));
        // 25 January + 10 days = 4 February.
        QCOMPARE(k->TxtJatuhTempo->text(), QString("04-February-2024"));
        k->TxtPelangganKode->setText(QStringLiteral("P1"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        kirim(k, Qt::Key_F8);
        QVERIFY(d.pesan.teks().isEmpty());
        const db::Rows g = d.baca(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(g.at(0).teks("Faktur"), QString("PJL20240115-0001")); // today's number for a later date
        QCOMPARE(g.at(0).waktu("Tanggal").date(), QDate(2024, 1, 25));
        // The stored due date equals the one shown, because both count from the chosen sale date
        // and not from the clock.
        QCOMPARE(g.at(0).waktu("JatuhTempo").date(), QDate(2024, 2, 4));
        QVERIFY(!k->TxtHari->isEnabled());
        QCOMPARE(k->TxtJatuhTempo->text(), QString("04-February-2024"));
    }

    void istilahDiketikHurufDemiHuruf()
    {
        DuniaJual d;
        CcJual* k = buka(d);
        QVERIFY(k);
        DuniaJual::ketik(k->TxtTunai, QStringLiteral("5000"));
        // The keys go to the combo box's inner line edit, so the window sees a change after each
        // letter and not one finished text.
        QLineEdit* e = k->TxtTunaiKredit->lineEdit();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Emptied terms are not cash, so the window switches to credit and clears the 5000 already
        // entered.
        QCOMPARE(k->windowTitle(), QString("Penjualan KREDIT"));
        QVERIFY(k->TxtTunai->text().isEmpty());
        QCOMPARE(k->TxtJatuhTempo->text(), QString("15-January-2024")); // the days kept: 0
        QTest::keyClicks(e, QStringLiteral("tun"));
        QCOMPARE(k->windowTitle(), QString("Penjualan KREDIT"));
        QVERIFY(!k->TxtHari->isHidden());
        QTest::keyClicks(e, QStringLiteral("ai"));
        // The fifth letter completes the word and the window turns back to cash. The text stays in
        // small letters, as typed.
        QCOMPARE(k->TxtTunaiKredit->currentText(), QString("tunai"));
        QCOMPARE(k->windowTitle(), QString("Penjualan TUNAI"));
        QVERIFY(!k->TxtTunai->isHidden() && k->TxtHari->isHidden());
        QCOMPARE(k->TxtHari->text(), QString("0"));
        // The cash cleared on the way through credit does not come back and has to be entered
        // again.
        QVERIFY(k->TxtTunai->text().isEmpty());
    }

    // ---- price level and entry line -------------------------------------------------------------

    void levelHarga_data()
    {
        QTest::addColumn<QString>("levelPelanggan");
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("grosir");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("level");
        QTest::newRow("tanpa pelanggan di bawah qty") << ""
                                                      << "9"
                                                      << "14000"
                                                      << "15000"
                                                      << "ECER";
        // The wholesale quantity is inclusive: 10 of 10 already gets the wholesale price, 9 does
        // not.
        QTest::newRow("tanpa pelanggan sama dengan qty") << ""
                                                         << "10"
                                                         << "14000"
                                                         << "14000"
                                                         << "GROSIR";
        // A wholesale customer gets the wholesale price even for 1 piece, and the stored level is
        // compared without regard to case or outer blanks.
        QTest::newRow("pelanggan grosir kecil berspasi") << " grosir "
                                                         << "1"
                                                         << "14000"
                                                         << "14000"
                                                         << "GROSIR";
        QTest::newRow("pelanggan ecer") << "ECER"
                                        << "1"
                                        << "14000"
                                        << "15000"
                                        << "ECER";
        // Prices go to whole rupiah with halves rounded to the even neighbour: 12500.5 becomes
        // 12500 and 12501.5 becomes 12502. Rounding halves up would give 12501 in the first case.
        QTest::newRow("grosir 12500.5") << "GROSIR"
                                        << "1"
                                        << "12500.5"
                                        << "12500"
                                        << "GROSIR";
        QTest::newRow("grosir 12501.5") << "GROSIR"
                                        << "1"
                                        << "12501.5"
                                        << "12502"
                                        << "GROSIR";
    }
    void levelHarga()
    {
        QFETCH(QString, levelPelanggan);
        QFETCH(QString, jumlah);
        QFETCH(QString, grosir);
        DuniaJual d;
        d.barang({{"Kode", "B1"},
                  {"Nama", "Beras"},
                  {"HargaJual", "15000"},
                  {"HargaJual2", grosir},
                  {"Qty", "10"},
                  {"Jumlah", "50"}});
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}, {"Level", levelPelanggan}});
        CcJual* k = buka(d);
        QVERIFY(k);
        // The customer is chosen before the item, so the level is known when the price is worked
        // out.
        if (!levelPelanggan.isEmpty())
            k->TxtPelangganKode->setText(QStringLiteral("P1"));
        tambah(k, QStringLiteral("B1"), jumlah);
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        // Column 6 is the price sold and column 11 the level; the row is checked, not the entry
        // line, which is empty by now.
        QTEST(k->LV1->topLevelItem(0)->text(6), "harga");
        QTEST(k->LV1->topLevelItem(0)->text(11), "level");
    }

    void hargaDiketikSaatFokus()
    {
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        QVERIFY(!k->TxtHargaJual->isReadOnly());
        QCOMPARE(dasar(k->TxtHargaJual), QColor(Qt::white));
        kirim(k, QStringLiteral("B1"));
        kirim(k, QStringLiteral("2"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(fokus(k), QString("TxtHargaJual"));
        // The level timer must rest while the price has the focus. Running, it would put the level
        // price of 15000 back over what the cashier types.
        QVERIFY(!k->TimerLevel->isActive());
        k->TxtHargaJual->selectAll();
        kirim(k, QStringLiteral("9000"));
        // Long enough for several 30 ms passes, so a timer still running would have replaced the
        // 9000 by now.
        QTest::qWait(100);
        QCOMPARE(k->TxtHargaJual->text(), QString("9000"));
        // The total comes from the 30 ms recompute, which a loaded machine may not have run yet.
        QTRY_COMPARE(k->TxtTotal->text(), QString("16200"));
        kirim(k, Qt::Key_Return);
        // The typed price is sold, 9000 less 10 % twice being 16200, and the level still follows
        // the quantity.
        QCOMPARE(kolom(k->LV1, 6), QStringList{"9000"});
        QCOMPARE(kolom(k->LV1, 11), QStringList{"ECER"});

        // Typed over, then left by a click elsewhere: the level price comes back.
        kirim(k, QStringLiteral("B1"));
        kirim(k, QStringLiteral("2"));
        kirim(k, Qt::Key_Return);
        k->TxtHargaJual->selectAll();
        kirim(k, QStringLiteral("9000"));
        // Leaving without Enter gives the typed price up, and the timer starts again with the
        // focus gone.
        k->TxtJumlah->setFocus();
        QTRY_COMPARE(k->TxtHargaJual->text(), QString("15000"));
        QVERIFY(k->TimerLevel->isActive());

        // The stock question takes the focus away as a real box does; the typed price is still sold.
        k->TxtKode->clear();
        k->TxtKode->setFocus();
        kirim(k, QStringLiteral("B1"));
        // 60 is more than the stock of 50, which brings up the question, and more than 10, which
        // makes the row wholesale.
        kirim(k, QStringLiteral("60"));
        kirim(k, Qt::Key_Return);
        k->TxtHargaJual->selectAll();
        kirim(k, QStringLiteral("9000"));
        QString hargaSaatTanya;
        // Prepares the answer to the next question. Without one the box takes its default, which
        // is No for the stock.
        d.pesan.jawab(ui::Jawaban::Ya);
        // The hook runs while the question is up. It opens and activates a real window, so the
        // cashier loses the focus as it would to a real box, and waits 100 ms to give the timer
        // its chance to overwrite the price.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            QWidget kotak;
            kotak.show();
            kotak.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&kotak));
            QTest::qWait(100);
            hargaSaatTanya = k->TxtHargaJual->text();
            kotak.close();
            k->activateWindow();
            // The cashier has to be active again before the hook returns, since the rest of the
            // sale depends on its focus. A QVERIFY in here leaves the lambda, not the test.
            QVERIFY(QTest::qWaitForWindowActive(k));
        });
        kirim(k, Qt::Key_Return);
        QCOMPARE(d.pesan.terakhir().judul, QString("Stok tidak cukup"));
        QCOMPARE(hargaSaatTanya, QString("9000"));
        QCOMPARE(kolom(k->LV1, 6), (QStringList{"9000", "9000"}));
        // The level is GROSIR because of the 60 pieces, although the price is the typed 9000 and
        // not the wholesale 14000.
        QCOMPARE(kolom(k->LV1, 11), (QStringList{"ECER", "GROSIR"}));
    }

    void pemindai_data() { DatabaseUji::tambahKolomJenis(); }
    void pemindai()
    {
        QFETCH(QString, jenis);
        DuniaJual d(jenis);
        // 12 is itself a code and also the start of 123, the case in which typing alone must not
        // decide. BRG0001 has no such neighbour and is taken as soon as it is complete.
        d.barang({{"Kode", "12"}, {"Nama", "Dua belas"}, {"HargaJual", "1200"}, {"Jumlah", "9"}});
        d.barang(
            {{"Kode", "123"}, {"Nama", "Seratus dua puluh tiga"}, {"HargaJual", "12300"}, {"Jumlah", "9"}});
        d.barang({{"Kode", "BRG0001"}, {"Nama", "Kopi"}, {"HargaJual", "5000"}, {"Jumlah", "9"}});
        CcJual* k = buka(d);
        QVERIFY(k);

        // "12" is a code, but a longer one begins with it: the line waits while the scanner sends "3".
        kirim(k, QStringLiteral("12"));
        QVERIFY(!k->barangDitemukan());
        QVERIFY(k->TxtNama->text().isEmpty());
        QCOMPARE(fokus(k), QString("TxtKode"));
        kirim(k, QStringLiteral("3"));
        QVERIFY(k->barangDitemukan());
        // The 3 went to the code box because the focus had not moved. Had 12 been taken at once,
        // it would have landed in the quantity and sold 3 of the wrong item.
        QCOMPARE(k->TxtKode->text(), QString("123"));
        QCOMPARE(k->TxtNama->text(), QString("Seratus dua puluh tiga"));
        QCOMPARE(fokus(k), QString("TxtJumlah"));
        kirim(k, Qt::Key_Return); // the scanner's closing Enter lands in the empty quantity
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QVERIFY(d.pesan.teks().isEmpty());

        // "12" with Enter sells item 12.
        k->TxtKode->clear();
        DuniaJual::ketik(k->TxtKode, QStringLiteral("12"));
        QVERIFY(k->TxtNama->text().isEmpty());
        DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        QCOMPARE(k->TxtNama->text(), QString("Dua belas"));
        QCOMPARE(fokus(k), QString("TxtJumlah"));
        kirim(k, QStringLiteral("1"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(kolom(k->LV1, 1), QStringList{"12"});

        // The picker's way in fills on an exact code whatever longer codes exist.
        k->TxtKode->setText(QStringLiteral("12"));
        // Setting the text follows the same waiting rule as typing. TampilkanDataBarang() skips
        // that rule and looks for the exact code alone.
        QVERIFY(!k->barangDitemukan());
        k->TampilkanDataBarang();
        QVERIFY(k->barangDitemukan());
        QCOMPARE(k->TxtNama->text(), QString("Dua belas"));

        // Small letters find the stored capitals; the row keeps the code as typed.
        k->TxtKode->clear();
        DuniaJual::ketik(k->TxtKode, QStringLiteral("brg0001"));
        QCOMPARE(k->TxtNama->text(), QString("Kopi"));
        kirim(k, QStringLiteral("1"));
        kirim(k, Qt::Key_Return);
        QCOMPARE(kolom(k->LV1, 1), (QStringList{"12", "brg0001"}));
    }

    void hanyaBarangDitemukan()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        // No item has the code ZZ, so the name stays empty and the quantity's Enter has nothing to
        // add.
        DuniaJual::ketik(k->TxtKode, QStringLiteral("ZZ"));
        DuniaJual::ketik(k->TxtJumlah, QStringLiteral("2"));
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().teks, QString("Barang tidak ditemukan, isikan kode barang yang benar"));
        QCOMPARE(d.pesan.terakhir().judul, QString("Input Salah"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Peringatan);
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QCOMPARE(fokus(k), QString("TxtKode"));

        // Enter on a code that names no item opens the item picker and disables the cashier.
        DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        // Windows are looked up by name; the result is null when none of that name is open, so it
        // is checked before use.
        QWidget* pemilih = ui::jendela(QStringLiteral("CcJualBarang"));
        QVERIFY(pemilih && pemilih->isVisible());
        // The cashier is disabled while a picker is open, which keeps a second entry from starting
        // behind it.
        QVERIFY(!k->isEnabled());
    }

    void masukanKetat_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("persen"); // the line discount percent
        // Each row has one bad value at one stage of the entry line: quantity, discount or price.
        // fokus names the box in which the cashier has to correct it.
        QTest::addColumn<QString>("harga");  // typed over the open price; empty: left
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("jumlah dengan koma") << "2,5"
                                            << "10"
                                            << "" << kAngka << "TxtJumlah";
        QTest::newRow("jumlah dua titik") << "1.2.3"
                                          << "10"
                                          << "" << kAngka << "TxtJumlah";
        QTest::newRow("jumlah negatif") << "-1"
                                        << "10"
                                        << "" << kAngka << "TxtJumlah";
        QTest::newRow("harga dengan koma") << "2"
                                           << "10"
                                           << "9,000" << kRibuan << "TxtHargaJual";
        // A point or a comma followed by three digits is read as a thousands separator, so 9.000
        // is refused instead of being sold as 9. With a single digit after the comma, as in 9,5,
        // the general number message comes.
        QTest::newRow("harga dengan titik ribuan") << "2"
                                                   << "10"
                                                   << "9.000" << kRibuan << "TxtHargaJual";
        QTest::newRow("harga koma desimal") << "2"
                                            << "10"
                                            << "9,5" << kAngka << "TxtHargaJual";
        QTest::newRow("diskon 150") << "2"
                                    << "150"
                                    << "" << kDiskon << "TxtDiskPersen";
        QTest::newRow("diskon negatif") << "2"
                                        << "-5"
                                        << "" << kDiskon << "TxtDiskPersen";
        QTest::newRow("diskon bukan angka") << "2"
                                            << "1x"
                                            << "" << kAngka << "TxtDiskPersen";
        // 0 and 100 are inside the allowed range, as this row and the next one show. A discount of
        // 100 gives the item away and still raises no message.
        QTest::newRow("diskon 100 boleh") << "2"
                                          << "100"
                                          << ""
                                          << ""
                                          << "TxtKode";
        QTest::newRow("jumlah setengah boleh") << "0.5"
                                               << "0"
                                               << ""
                                               << ""
                                               << "TxtKode";
    }
    void masukanKetat()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, persen);
        QFETCH(QString, harga);
        QFETCH(QString, pesan);
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        // Set after the code, because taking the item writes its own 10 % into this box and would
        // overwrite an earlier value.
        k->TxtDiskPersen->setText(persen);
        DuniaJual::ketik(k->TxtJumlah, jumlah);
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        // A refused quantity keeps the focus where it is, so the price step is passed over for
        // those rows.
        if (fokus(k) == QLatin1String("TxtHargaJual")) {
            if (!harga.isEmpty()) {
                k->TxtHargaJual->selectAll();
                kirim(k, harga);
            }
            kirim(k, Qt::Key_Return);
        }
        if (pesan.isEmpty()) {
            QVERIFY(d.pesan.teks().isEmpty());
            QCOMPARE(k->LV1->topLevelItemCount(), 1);
        } else {
            QCOMPARE(d.pesan.teks(), QStringList{pesan});
            QCOMPARE(d.pesan.terakhir().judul, QString("Input Salah"));
            QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Peringatan);
            QCOMPARE(k->LV1->topLevelItemCount(), 0);
            // A refusal leaves the entry line filled, so the cashier corrects one box and need not
            // scan the item again.
            QCOMPARE(k->TxtNama->text(), QString("Beras"));
        }
        QTEST(fokus(k), "fokus");
    }

    void ekspired_data()
    {
        QTest::addColumn<QVariant>("expired");
        QTest::addColumn<QString>("tanggal"); // shown in the question; empty: no question
        // The expiry day itself already counts as expired: with the clock on 15 January the item
        // dated the 15th asks and the one dated the 16th does not.
        QTest::newRow("hari ini") << QVariant(QDate(2024, 1, 15)) << "15-01-2024";
        QTest::newRow("kemarin") << QVariant(QDate(2024, 1, 14)) << "14-01-2024";
        QTest::newRow("besok") << QVariant(QDate(2024, 1, 16)) << "";
        // 31 December 9999 and an empty date both mean that the item does not expire.
        QTest::newRow("tanpa kedaluwarsa 9999") << QVariant(QDate(9999, 12, 31)) << "";
        QTest::newRow("NULL") << QVariant() << "";
    }
    void ekspired()
    {
        QFETCH(QVariant, expired);
        QFETCH(QString, tanggal);
        DuniaJual d;
        d.barang({{"Kode", "S1"},
                  {"Nama", "Susu"},
                  {"Satuan", "KTK"},
                  {"HargaJual", "8000"},
                  {"Jumlah", "10"},
                  {"Expired", expired}});
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("S1"), QStringLiteral("1"));
        // An empty tanggal marks the rows in which the item goes into the basket without a
        // question.
        if (tanggal.isEmpty()) {
            QVERIFY(d.pesan.teks().isEmpty());
            QCOMPARE(k->LV1->topLevelItemCount(), 1);
            return;
        }
        // The default answer is No: the line stays, nothing is added, the focus goes to the code.
        QCOMPARE(d.pesan.jumlah(), 1);
        const ui::KotakPesan& p = d.pesan.terakhir();
        QCOMPARE(p.teks, QStringLiteral("Barang sudah ekspired     \r\n\r\nEkspired: ") + tanggal +
                             QStringLiteral("\r\n\r\n\r\nApakah anda ingin tetap meneruskan ?\r\n\r\n"));
        QCOMPARE(p.judul, QString("Ekpired"));
        QCOMPARE(p.ikon, ui::Ikon::Tanya);
        QCOMPARE(p.tombol, ui::Tombol::YaTidak);
        QCOMPARE(p.bawaan, ui::Jawaban::Tidak);
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QCOMPARE(k->TxtNama->text(), QString("Susu"));
        QCOMPARE(fokus(k), QString("TxtKode"));
        // The entry line was kept, so Enter in the quantity is enough to ask again, and this time
        // the answer is Yes.
        d.pesan.jawab(ui::Jawaban::Ya);
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
    }

    void stok_data()
    {
        QTest::addColumn<QVariant>("stok");
        QTest::addColumn<QString>("jumlah");
        // An empty text cannot mark "no question" here, because an empty stock is shown as exactly
        // that; hence the dash.
        QTest::addColumn<QString>("tampil"); // the stock in the question; "-": no question
        // Selling the last piece is allowed: 5 of 5 passes and 6 of 5 asks.
        QTest::newRow("stok sama dengan jumlah") << QVariant("5") << "5"
                                                 << "-";
        QTest::newRow("stok kurang") << QVariant("5") << "6"
                                     << "5";
        // The stored 2.50 is shown as 2.5, without the closing zero.
        QTest::newRow("stok pecahan") << QVariant("2.50") << "3"
                                      << "2.5";
        QTest::newRow("stok NULL") << QVariant() << "1"
                                   << "";
    }
    void stok()
    {
        QFETCH(QVariant, stok);
        QFETCH(QString, jumlah);
        QFETCH(QString, tampil);
        DuniaJual d;
        d.barang({{"Kode", "B1"},
                  {"Nama", "Beras"},
                  {"Satuan", " KG "},
                  {"HargaJual", "15000"},
                  {"Jumlah", stok}});
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), jumlah);
        if (tampil == QLatin1String("-")) {
            QVERIFY(d.pesan.teks().isEmpty());
            QCOMPARE(k->LV1->topLevelItemCount(), 1);
            return;
        }
        QCOMPARE(d.pesan.jumlah(), 1);
        const ui::KotakPesan& p = d.pesan.terakhir();
        QCOMPARE(p.teks, QStringLiteral("Stok tidak cukup          \r\nStok = ") + tampil +
                             QStringLiteral(" KG\r\n\r\nApakah anda ingin melanjutkan ?\r\n\r\n"));
        QCOMPARE(p.judul, QString("Stok tidak cukup"));
        QCOMPARE(p.ikon, ui::Ikon::Tanya);
        QCOMPARE(p.bawaan, ui::Jawaban::Tidak);
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
        // Unlike the expiry question, a No here goes back to the quantity, since a smaller amount
        // may still be sold.
        QCOMPARE(fokus(k), QString("TxtJumlah"));
        d.pesan.jawab(ui::Jawaban::Ya);
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
    }

    // Each row is compared with the stock on file alone. Two rows of 3 pass against a stock of 5,
    // although the basket then holds 6.
    void stokTidakMenghitungKeranjang()
    {
        DuniaJual d;
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "5"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("3"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("3"));
        QVERIFY(d.pesan.teks().isEmpty());
        QCOMPARE(kolom(k->LV1, 0), (QStringList{"1.", "2."}));
    }

    void hapusBaris()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        // An empty basket: neither the Delete key nor the right button does anything.
        DuniaJual::tekan(k->LV1, Qt::Key_Delete);
        // Mouse events of an item view arrive at its viewport, so the click is sent there and not
        // to the list itself.
        QTest::mouseClick(k->LV1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(!k->mnuMenu->isVisible());
        QVERIFY(d.pesan.teks().isEmpty());

        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        tambah(k, QStringLiteral("G1"), QStringLiteral("1"));
        tambah(k, QStringLiteral("B1"), QStringLiteral("2"));
        QCOMPARE(kolom(k->LV1, 0), (QStringList{"1.", "2.", "3."}));
        // The click has to hit the second row, because the menu acts on the row under the pointer.
        const QRect r = k->LV1->visualItemRect(k->LV1->topLevelItem(1));
        QTest::mouseClick(k->LV1->viewport(), Qt::RightButton, {}, r.center());
        QVERIFY(k->mnuMenu->isVisible());
        // The menu is closed before its action is triggered by hand, so that no popup is left
        // holding the mouse and the keyboard.
        k->mnuMenu->hide();
        k->mnuHapus->trigger();
        QCOMPARE(d.pesan.jumlah(), 1);
        const ui::KotakPesan& p = d.pesan.terakhir();
        // The question is the item name followed by 22 blanks.
        QCOMPARE(p.teks, QString("Gula") + QString(22, ' '));
        QCOMPARE(p.judul, QString("Batalkan Penjualan"));
        QCOMPARE(p.ikon, ui::Ikon::Tanya);
        QCOMPARE(p.bawaan, ui::Jawaban::Ya);
        // No answer was prepared, so the default Yes applied. The rows that stay keep their
        // numbers and the gap is not closed.
        QCOMPARE(kolom(k->LV1, 0), (QStringList{"1.", "3."}));
        QCOMPARE(fokus(k), QString("TxtKode"));
        tambah(k, QStringLiteral("G1"), QStringLiteral("1"));
        // A new row is numbered by the row count, here 3, so the number can occur twice. It is for
        // display and cannot serve as a key to a row.
        QCOMPARE(kolom(k->LV1, 0), (QStringList{"1.", "3.", "3."}));
        k->AturHitungan();
        QCOMPARE(k->TxtSubTotal->text(), QString("51919")); // 13500 + 27000 + 11419

        // No keeps the row; the Delete key asks the same question.
        k->LV1->setCurrentItem(k->LV1->topLevelItem(0));
        // A prepared answer serves one question. The second Delete below gets the default Yes
        // again and removes the row.
        d.pesan.jawab(ui::Jawaban::Tidak);
        DuniaJual::tekan(k->LV1, Qt::Key_Delete);
        QCOMPARE(d.pesan.terakhir().teks, QString("Beras") + QString(22, ' '));
        QCOMPARE(k->LV1->topLevelItemCount(), 3);
        k->LV1->setCurrentItem(k->LV1->topLevelItem(0));
        DuniaJual::tekan(k->LV1, Qt::Key_Delete);
        QCOMPARE(kolom(k->LV1, 0), (QStringList{"3.", "3."}));

        // Emptying the basket empties the totals and the display; the profit sum stays.
        const QString laba = k->TxtTotalLaba->text();
        // Cleared directly on the list, so nothing but the recompute below can notice that the
        // basket is empty.
        k->LV1->clear();
        k->AturHitungan();
        QVERIFY(k->TxtSubTotal->text().isEmpty() && k->TxtGrandTotal->text().isEmpty());
        QVERIFY(k->LblTampil->text().isEmpty() && k->LblTampilKet->text().isEmpty());
        QVERIFY(!laba.isEmpty());
        QCOMPARE(k->TxtTotalLaba->text(), laba);
    }

    // ---- the save's checks ----------------------------------------------------------------------

    void penolakan_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("pelanggan");
        QTest::addColumn<int>("barisBarang");
        QTest::addColumn<QString>("persen");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("judul");
        QTest::addColumn<int>("ikon");
        QTest::addColumn<QString>("fokus");
        // The icons are carried as int so that the column needs no meta type for the enum.
        const int tidak = int(ui::Ikon::Tidak), awas = int(ui::Ikon::Peringatan);
        QTest::newRow("keranjang kosong") << "TUNAI"
                                          << "" << 0 << ""
                                          << "" << kKosong << "" << tidak << "TxtKode";
        QTest::newRow("kredit tanpa pelanggan") << "1 Minggu"
                                                << "" << 1 << ""
                                                << "" << kTanpaPelanggan << "" << tidak << "TxtPelangganKode";
        // A code that names no customer is refused like an empty one: what counts is the customer
        // found, not the text in the box.
        QTest::newRow("kredit kode tanpa pelanggan")
            << "1 Minggu"
            << "X9" << 1 << ""
            << "" << kTanpaPelanggan << "" << tidak << "TxtPelangganKode";
        QTest::newRow("tunai kosong") << "TUNAI"
                                      << "" << 1 << ""
                                      << "" << kKurang << "PENJUALAN TUNAI" << tidak << "TxtTunai";
        // The limit is exact: 13500 is due and 13499 is one short.
        QTest::newRow("tunai kurang satu") << "TUNAI"
                                           << "" << 1 << ""
                                           << "13499" << kKurang << "PENJUALAN TUNAI" << tidak << "TxtTunai";
        // Grouped thousands are refused with the form to use, not read as 13 and found short.
        QTest::newRow("tunai dengan koma") << "TUNAI"
                                           << "" << 1 << ""
                                           << "13,500" << kRibuan << "Input Salah" << awas << "TxtTunai";
        QTest::newRow("tunai bukan angka") << "TUNAI"
                                           << "" << 1 << ""
                                           << "13500x" << kAngka << "Input Salah" << awas << "TxtTunai";
        QTest::newRow("diskon faktur bukan angka")
            << "TUNAI"
            << "" << 1 << "5a"
            << "13500" << kAngka << "Input Salah" << awas << "TxtDiskonPersen";
        // The cash of 20000 would be enough, so the refusal can come from the discount alone.
        QTest::newRow("diskon faktur negatif")
            << "TUNAI"
            << "" << 1 << "-5"
            << "20000" << kDiskon << "Input Salah" << awas << "TxtDiskonPersen";
    }
    void penolakan()
    {
        QFETCH(QString, terms);
        QFETCH(QString, pelanggan);
        QFETCH(int, barisBarang);
        QFETCH(QString, persen);
        QFETCH(QString, tunai);
        QFETCH(QString, pesan);
        QFETCH(int, ikon);
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        k->TxtTunaiKredit->setEditText(terms);
        k->TxtPelangganKode->setText(pelanggan);
        for (int i = 0; i < barisBarang; ++i)
            tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        k->TxtDiskonPersen->setText(persen);
        // On credit the cash box is hidden and takes no keys.
        if (!k->TxtTunai->isHidden())
            bayar(k, tunai);
        // Filling in the values raises no message by itself; the refusal belongs to F8.
        QVERIFY(d.pesan.teks().isEmpty());
        kirim(k, Qt::Key_F8);
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        // QTEST compares with the column of the given name in the current data row, here the
        // window title of the message.
        QTEST(d.pesan.terakhir().judul, "judul");
        QCOMPARE(int(d.pesan.terakhir().ikon), ikon);
        QCOMPARE(d.pesan.terakhir().tombol, ui::Tombol::Ok);
        QTEST(fokus(k), "fokus");
        // After a refusal the sale is still open: it can be corrected and saved, and no invoice
        // number has been given.
        QVERIFY(k->CmdSimpan->isEnabled() && k->TxtKode->isEnabled());
        QVERIFY(k->TxtFaktur->text().isEmpty());
        QCOMPARE(k->LV1->topLevelItemCount(), barisBarang);
        // The counter table is on the list too, so a refused sale uses up no invoice number.
        for (const char* t : {"FakturPenjualan", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas",
                              "Piutang", "RatingBarang"})
            QVERIFY2(jumlahBaris(d, t) == 0, t);
        QCOMPARE(stokDi(d, "B1"), QString("50"));
    }

    // A cash text pasted in one piece meets the money rule: the change never shows its leading
    // number, the save refuses it at the cash box and nothing is written.
    void tunaiDitempel_data()
    {
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("titik ribuan") << "150.000" << kRibuan;
        QTest::newRow("koma ribuan") << "1,000" << kRibuan;
        QTest::newRow("Rp") << "Rp 500" << kAngka;
    }
    void tunaiDitempel()
    {
        QFETCH(QString, tunai);
        QFETCH(QString, pesan);
        DuniaJual d;
        // The price is low for a reason that shows in the first row: read as 150, the text 150.000
        // would cover 120 and the sale would go through. The refusal therefore cannot come from
        // short cash.
        d.barang({{"Kode", "K1"},
                  {"Nama", "Korek"},
                  {"Satuan", "PCS"},
                  {"HargaJual", "120"},
                  {"HargaJual2", "120"},
                  {"Qty", "100"},
                  {"HargaBeli", "100"},
                  {"Jumlah", "10"}});
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("K1"), QStringLiteral("1"));
        QCOMPARE(k->TxtGrandTotal->text(), QStringLiteral("120"));
        // Pasting sets the text in one change, without the single key presses that typing would
        // send.
        DuniaJual::tempel(k->TxtTunai, tunai);
        QCOMPARE(k->TxtTunai->text(), tunai);
        // The change stays empty. Shown as 30, it would be the result of reading 150.000 as 150.
        QCOMPARE(k->TxtKembali->text(), QString());
        d.pesan.bersihkan();
        kirim(k, Qt::Key_F8);
        QCOMPARE(d.pesan.teks(), QStringList{pesan});
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QCOMPARE(fokus(k), QString("TxtTunai"));
        QCOMPARE(k->TxtTunai->text(), tunai);
        QVERIFY(k->CmdSimpan->isEnabled());
        for (const char* t : {"PenjualanGlobal", "PenjualanDetail", "Kas"})
            QVERIFY2(jumlahBaris(d, t) == 0, t);
        // Typed as the rule wants it, the same sale goes through with its change.
        DuniaJual::tempel(k->TxtTunai, QStringLiteral("150000"));
        // 150000 - 120 = 149880.
        QCOMPARE(k->TxtKembali->text(), QStringLiteral("149880"));
    }

    // Enter in the invoice discount checks it at once; typed credit days are checked by the save.
    void masukanKetatFaktur()
    {
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        // The same two faults that the save refuses, a text and a negative number, met here by
        // Enter in the discount box.
        const struct {
            const char* persen;
            QString pesan;
        } kasus[] = {{"5a", kAngka}, {"-5", kDiskon}};
        for (const auto& c : kasus) {
            d.pesan.bersihkan();
            k->TxtDiskonPersen->setFocus();
            k->TxtDiskonPersen->setText(QString::fromLatin1(c.persen));
            kirim(k, Qt::Key_Return);
            QCOMPARE(d.pesan.teks(), QStringList{c.pesan});
            // The focus stays in the discount, while a valid 5 moves on to the cash, as checked
            // below.
            QCOMPARE(fokus(k), QString("TxtDiskonPersen"));
        }
        d.pesan.bersihkan();
        k->TxtDiskonPersen->setText(QStringLiteral("5"));
        kirim(k, Qt::Key_Return);
        QVERIFY(d.pesan.teks().isEmpty());
        QCOMPARE(fokus(k), QString("TxtTunai"));

        // Custom is what opens the day box to typing; terms such as "1 Minggu" set the days
        // themselves.
        k->TxtTunaiKredit->setEditText(QStringLiteral("Custom"));
        k->TxtHari->setText(QStringLiteral("1x"));
        k->TxtPelangganKode->setText(QStringLiteral("P1"));
        kirim(k, Qt::Key_F8);
        // The screen counts 1x as 1 day, yet the save refuses it and puts the focus on the day
        // box.
        QCOMPARE(d.pesan.teks(), QStringList{kAngka});
        QCOMPARE(fokus(k), QString("TxtHari"));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 0);
        k->TxtHari->setText(QStringLiteral("10"));
        kirim(k, Qt::Key_F8);
        // Still one message, the earlier refusal; the second F8 added none and the sale was
        // stored.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.baca(QStringLiteral("SELECT nHari FROM PenjualanGlobal")).at(0).teks("nHari"), QString("10"));
    }

    void simpanSekaliSaja()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));

        // A second F8 while the refusal is on screen starts no second save.
        d.pesan.saatKotak([k](const ui::KotakPesan&) { k->CmdSimpan_Click(); });
        // No cash was entered, so the save refuses, and the hook calls the save once more while
        // that message is up. A second run would have left a second message.
        kirim(k, Qt::Key_F8);
        QCOMPARE(d.pesan.teks(), QStringList{kKurang});

        // F8 and Enter queued behind the save arrive while the drawer kick lets events run.
        bayar(k, QStringLiteral("20000"));
        k->TxtTunai->setFocus();
        // Posted events wait in the queue and are delivered when events next run, which may be in
        // the middle of the save. The queue owns and deletes them, so they have to be created with
        // new.
        QCoreApplication::postEvent(k->TxtTunai, new QKeyEvent(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier));
        QCoreApplication::postEvent(k->TxtTunai,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        k->CmdSimpan->click();
        // The second click finds the sale saved and must do nothing, in the same way as the two
        // queued keys.
        k->CmdSimpan->click();
        DuniaJual::proses();
        // The one message is the refusal from the first half, so the repeated saves were ignored
        // without a word.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0001"));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 1);
        QCOMPARE(jumlahBaris(d, "PenjualanDetail"), 1);
        // One number was drawn from the counter. A value of 2 would betray a second posting even
        // if its rows had been rolled back elsewhere.
        QCOMPARE(d.baca(QStringLiteral("SELECT Nilai FROM FakturPenjualan")).at(0).teks("Nilai"),
                 QString("1"));
        QCOMPARE(stokDi(d, "B1"), QString("49"));
    }

    // Enter clicks the focused button once: after F8 the focus rests on "Cetak [F9]" and Enter prints
    // one receipt; Enter on "Simpan [F8]" reached by the focus posts the sale once.
    void enterMengklikTombol()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        bayar(k, QStringLiteral("13500"));
        k->CmdSimpan->setFocus();
        QCOMPARE(fokus(k), QString("CmdSimpan"));
        kirim(k, Qt::Key_Return);
        QVERIFY2(d.pesan.teks().isEmpty(), qPrintable(d.pesan.teks().join('|')));
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 1);
        QCOMPARE(stokDi(d, "B1"), QString("49"));
        QCOMPARE(fokus(k), QString("CmdCetak"));
        // Enter on the save button posted the sale and did not run on into the print button that
        // received the focus.
        QVERIFY(rekam_->dokumen.isEmpty());
        kirim(k, Qt::Key_Return);
        QCOMPARE(rekam_->dokumen.size(), 1);
        k->CmdCetak->setFocus();
        QTest::keyClick(k->CmdCetak, Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter as well
        // One more document for each Enter, so a receipt can be printed again at will without
        // posting the sale again.
        QCOMPARE(rekam_->dokumen.size(), 2);
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 1);
        QVERIFY(d.pesan.teks().isEmpty());
    }

    // A unit wider than its narrow box shows from its first letter, not cut at the front.
    void satuanDariHurufPertama()
    {
        DuniaJual d;
        d.barang(
            {{"Kode", "M1"}, {"Nama", "Mie"}, {"Satuan", "BUNGKUS"}, {"HargaJual", "3000"}, {"Jumlah", "9"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        kirim(k, QStringLiteral("M1"));
        QCOMPARE(k->TxtSatuan->text(), QString("BUNGKUS"));
        // A line edit scrolls to keep its cursor in view, so with the cursor at 0 the text shows
        // from its beginning.
        QCOMPARE(k->TxtSatuan->cursorPosition(), 0);
    }

    // A style typed into TxtStruk fires no Click, Enter included: only a style chosen from the list
    // is remembered; the typed one still prints.
    void gayaDiketikTidakDiingat()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        // Reads the remembered style, with a dash as the default, so that "nothing stored" differs
        // from any real style.
        const auto diingat = [] {
            return settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
                                        QStringLiteral("-"));
        };
        k->TxtStruk->setFocus();
        k->TxtStruk->lineEdit()->selectAll();
        QTest::keyClicks(k->TxtStruk->lineEdit(), QStringLiteral("BESAR"));
        QTest::keyClick(k->TxtStruk->lineEdit(), Qt::Key_Return);
        QCOMPARE(diingat(), QString("-"));
        QCOMPARE(k->TxtStruk->currentText(), QString("BESAR"));
        const int sedang = k->TxtStruk->findText(QStringLiteral("SEDANG"));
        k->TxtStruk->setCurrentIndex(sedang);
        // setCurrentIndex() changes the choice but does not emit activated(), which Qt reserves
        // for a choice by the user, so the signal is sent by hand.
        emit k->TxtStruk->activated(sedang);  // a pick from the list
        QCOMPARE(diingat(), QString("SEDANG"));
    }

    void pemilihMenonaktifkanKasir()
    {
        DuniaJual d;
        isiBarang(d);
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        k->AturHitungan();
        QCOMPARE(k->LblTampilKet->text(), QString("   Total"));

        // Enter in the customer code opens the picker even for a code that names a customer.
        DuniaJual::ketik(k->TxtPelangganKode, QStringLiteral("P1"));
        QCOMPARE(k->TxtPelangganNama->text(), QString("Ani"));
        // This differs from the item code, where Enter on a known code takes the item and opens no
        // picker.
        DuniaJual::tekan(k->TxtPelangganKode, Qt::Key_Return);
        QWidget* p = ui::jendela(QStringLiteral("CcJualPelanggan"));
        QVERIFY(p && p->isVisible());
        QVERIFY(!k->isEnabled());
        // A disabled window is still an open sale: the display does not turn to the saved state.
        k->AturHitungan();
        QCOMPARE(k->LblTampilKet->text(), QString("   Total"));
        QVERIFY(k->LblTersimpan->isHidden());
        QVERIFY(ui::tutupJendela(QStringLiteral("CcJualPelanggan")));
        // The cashier is enabled again once the events of the closing picker have run, so they are
        // let through before the check.
        DuniaJual::proses();
        QVERIFY(k->isEnabled());

        // The window for entering a customer by hand follows the same rule: the cashier is
        // disabled while it is open and comes back when it closes.
        k->CmdPelangganInput_Click();
        QWidget* q = ui::jendela(QStringLiteral("CcJualPelangganUmumInput"));
        QVERIFY(q && q->isVisible());
        QVERIFY(!k->isEnabled());
        QVERIFY(ui::tutupJendela(QStringLiteral("CcJualPelangganUmumInput")));
        DuniaJual::proses();
        QVERIFY(k->isEnabled());

        // A double-click on the code opens the item picker whatever the code holds.
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        QTest::mouseDClick(k->TxtKode, Qt::LeftButton);
        DuniaJual::proses();
        QWidget* b = ui::jendela(QStringLiteral("CcJualBarang"));
        QVERIFY(b && b->isVisible());
        QVERIFY(!k->isEnabled());
    }

    void grandTotalNolTanpaTunai()
    {
        DuniaJual d;
        isiBarang(d);
        d.izinkanSemua();
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        // A discount of 100 % makes the amount due 0, and the cash box is left empty.
        k->TxtDiskonPersen->setText(QStringLiteral("100"));
        k->AturHitungan();
        QCOMPARE(k->TxtGrandTotal->text(), QString("0"));
        // Nothing due: the display keeps its last amount and neither frame shows.
        QCOMPARE(k->LblTampil->text(), QString("13,500"));
        QVERIFY(k->LblCukup->isHidden() && k->LblTersimpan->isHidden());
        // With nothing due, the empty cash is enough and the sale is posted with a number like any
        // other.
        kirim(k, Qt::Key_F8);
        QVERIFY(d.pesan.teks().isEmpty());
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0001"));
    }

    void postingGagalMenjagaKeranjang()
    {
        DuniaJual d;
        isiBarang(d);
        // A pseudo terminal takes the place of the cash drawer's port, so the bytes sent to it can
        // be read back.
        PtyUji laci;
        QVERIFY(laci.ok());
        settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                              QStringLiteral("Port"), laci.pathSlave());
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("2"));
        bayar(k, QStringLiteral("30000"));
        // The last table of the chain is gone: everything written before it must go back.
        d.db.koneksi()->execute(QStringLiteral("DROP TABLE RatingBarang"));
        kirim(k, Qt::Key_F8);
        QCOMPARE(d.pesan.jumlah(), 1);
        // The rest of the message depends on the database error, so the fixed beginning is all
        // that is compared.
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QCOMPARE(d.pesan.terakhir().judul, QString("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        QVERIFY(k->CmdSimpan->isEnabled() && k->TxtKode->isEnabled() && k->TxtTunai->isEnabled());
        QVERIFY(k->TxtFaktur->text().isEmpty());
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        // The basket and the cash entry stay as they were, so the cashier can try again without
        // entering the sale anew.
        QCOMPARE(k->TxtTunai->text(), QString("30000"));
        QCOMPARE(k->LblTampilKet->text(), QString("   Tunai"));
        QVERIFY(k->LblTersimpan->isHidden());
        // The counter row is rolled back with the rest, so the next sale that succeeds gets the
        // number this one would have had.
        for (const char* t : {"FakturPenjualan", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas"})
            QVERIFY2(jumlahBaris(d, t) == 0, t);
        QCOMPARE(stokDi(d, "B1"), QString("50"));
        // The drawer must stay shut for a sale that was not saved; 300 ms without a byte is taken
        // as proof.
        QVERIFY(laci.bacaSemua(300).isEmpty());
    }

    void laciTerbukaSetelahSimpan()
    {
        DuniaJual d;
        isiBarang(d);
        PtyUji laci;
        QVERIFY(laci.ok());
        settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                              QStringLiteral("Port"), laci.pathSlave());
        // The code is set as decimal byte values and goes out as raw bytes: 27, 112, 0, 25, 250
        // are 1b 70 00 19 fa in hex.
        settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                              QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
        CcJual* k = buka(d);
        QVERIFY(k);
        jualSatu(k);
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20240115-0001"));
        // The bytes 1b 40 go ahead of the configured ones; they do not come from the setting.
        QCOMPARE(laci.bacaSemua(2000), QByteArray::fromHex("1b401b700019fa"));
    }

    // ---- window, keys, permissions --------------------------------------------------------------

    void jendelaUtamaDanPenutupan()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        // A QPointer turns null when its window is destroyed, so it can be asked after closing,
        // when k itself must no longer be used.
        QPointer<CcJual> kasir(k);
        QWidget* utama = ui::jendelaUtama();
        // While the cashier is open the main window is hidden and the backdrop CcJualBack stands
        // behind the cashier.
        QVERIFY(utama && utama->isHidden());
        QVERIFY(ui::jendela(QStringLiteral("CcJualBack")));
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));

        // Esc asks; No keeps the sale.
        d.pesan.jawab(ui::Jawaban::Tidak);
        kirim(k, Qt::Key_Escape);
        QCOMPARE(d.pesan.jumlah(), 1);
        const ui::KotakPesan p = d.pesan.terakhir();
        QCOMPARE(p.teks, QString("Keluar dari jendela Penjualan ?     "));
        QVERIFY(p.judul.isEmpty());
        QCOMPARE(p.ikon, ui::Ikon::Tanya);
        QCOMPARE(p.tombol, ui::Tombol::YaTidak);
        // The default is Yes, which is why the second Escape below closes the window without a
        // prepared answer.
        QCOMPARE(p.bawaan, ui::Jawaban::Ya);
        QVERIFY(kasir && kasir->isVisible());
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        QVERIFY(utama->isHidden());

        // Yes closes: the main window comes back, the backdrop follows 200 ms later.
        QElapsedTimer jam;
        jam.start();
        kirim(k, Qt::Key_Escape);
        DuniaJual::proses();
        // Noted right after the close and before the other checks, so that their running time does
        // not count against the 200 ms.
        const bool latarMasihAda = ui::jendela(QStringLiteral("CcJualBack"));
        // The window is destroyed on closing, not just hidden.
        QVERIFY(!kasir);
        QVERIFY(!ui::jendela(QStringLiteral("CcJual")));
        QVERIFY(!utama->isHidden());
        if (jam.elapsed() < 180) // a loaded machine may reach this line after the backdrop's timer
            QVERIFY(latarMasihAda);
        // Waits for the backdrop's timer to end it, with a wide margin for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!ui::jendela(QStringLiteral("CcJualBack")), 10000);
        // The basket is dropped on leaving; nothing of the unsaved sale reaches the tables.
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), 0);
    }

    void kotakTutupTanpaPertanyaan()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        tambah(k, QStringLiteral("B1"), QStringLiteral("1"));
        // Closing the window itself asks nothing, even with goods in the basket; the question
        // belongs to the Escape key. The main window must come back on this way out too.
        QVERIFY(k->close());
        DuniaJual::proses();
        QVERIFY(d.pesan.teks().isEmpty());
        QVERIFY(!ui::jendelaUtama()->isHidden());
        QVERIFY(!ui::jendela(QStringLiteral("CcJual")));
    }

    void tombolFungsi()
    {
        DuniaJual d;
        isiBarang(d);
        CcJual* k = buka(d);
        QVERIFY(k);
        // F6 while the invoice discount is refused does nothing.
        QVERIFY(!k->TxtDiskonPersen->isEnabled());
        // No permission was given in this test, so the discount box is disabled and the focus
        // stays on the code.
        kirim(k, Qt::Key_F6);
        QCOMPARE(fokus(k), QString("TxtKode"));
        kirim(k, Qt::Key_F7);
        QCOMPARE(fokus(k), QString("TxtTunai"));

        // F1 reads the item again and empties the quantity; F5 drops an unsaved basket unasked.
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        DuniaJual::ketik(k->TxtJumlah, QStringLiteral("4"));
        kirim(k, Qt::Key_F1);
        QVERIFY(k->TxtJumlah->text().isEmpty());
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
        tambah(k, QStringLiteral("G1"), QStringLiteral("1"));
        // The B1 left in the entry line never became a row; tambah() cleared it before entering
        // G1.
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        QTest::keyClick(k->TxtKode, Qt::Key_F5, Qt::ShiftModifier); // modifiers are not looked at
        DuniaJual::proses();
        QCOMPARE(k->LV1->topLevelItemCount(), 0);
        QVERIFY(d.pesan.teks().isEmpty());
        // F9 on an empty basket runs the print's checks.
        kirim(k, Qt::Key_F9);
        QCOMPARE(d.pesan.teks(), QStringList{kKosong});
        // The print is refused with the same message as the save, and no document is started.
        QVERIFY(rekam_->dokumen.isEmpty());
    }

    void izin_data()
    {
        QTest::addColumn<bool>("adaBaris");
        // Nilai04 governs the date, Nilai05 the price and Nilai06 the invoice discount. Each is
        // granted by one exact sentence; other text, NULL or an absent settings row refuses it.
        QTest::addColumn<QVariant>("nilai04");
        QTest::addColumn<QVariant>("nilai05");
        QTest::addColumn<QVariant>("nilai06");
        QTest::addColumn<bool>("tanggal");
        QTest::addColumn<bool>("harga");
        QTest::addColumn<bool>("diskon");
        QTest::newRow("semua diberikan")
            << true << QVariant("TANGGAL PENJUALAN BISA DIRUBAH") << QVariant("HARGA PENJUALAN BISA DIRUBAH")
            << QVariant("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR") << true << true << true;
        // Case and outer blanks are forgiven, while the row after this one shows that a doubled
        // blank inside the sentence is not.
        QTest::newRow("kecil berspasi")
            << true << QVariant("x") << QVariant("  harga penjualan bisa dirubah ") << QVariant() << false
            << true << false;
        QTest::newRow("spasi ganda di dalam")
            << true << QVariant("TANGGAL  PENJUALAN BISA DIRUBAH")
            << QVariant("HARGA  PENJUALAN BISA DIRUBAH")
            << QVariant("DAPAT MEMBERI  DISKON PENJUALAN PERFAKTUR") << false << false << false;
        QTest::newRow("teks penolak")
            << true << QVariant("TANGGAL PENJUALAN TIDAK BISA DIRUBAH")
            << QVariant("HARGA PENJUALAN TIDAK BISA DIRUBAH")
            << QVariant("TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR") << false << false << false;
        QTest::newRow("tanpa baris") << false << QVariant() << QVariant() << QVariant() << false << false
                                     << false;
    }
    void izin()
    {
        QFETCH(bool, adaBaris);
        QFETCH(QVariant, nilai04);
        QFETCH(QVariant, nilai05);
        QFETCH(QVariant, nilai06);
        QFETCH(bool, tanggal);
        QFETCH(bool, harga);
        QFETCH(bool, diskon);
        DuniaJual d;
        if (adaBaris)
            d.pengaturan(QStringLiteral("RubahTanggalHarga"),
                         {{"Nilai04", nilai04}, {"Nilai05", nilai05}, {"Nilai06", nilai06}});
        CcJual* k = buka(d);
        QVERIFY(k);
        QCOMPARE(k->TxtTanggal->isEnabled(), tanggal);
        QCOMPARE(!k->TxtHargaJual->isReadOnly(), harga);
        // A locked price box has the same fill as the name box, which is never typed in, and a
        // locked discount takes on the colour of the window.
        QCOMPARE(dasar(k->TxtHargaJual), harga ? QColor(Qt::white) : dasar(k->TxtNama));
        QCOMPARE(k->TxtDiskonPersen->isEnabled(), diskon);
        QCOMPARE(dasar(k->TxtDiskonPersen),
                 diskon ? QColor(Qt::white) : k->palette().color(QPalette::Window));
    }

    void izinBerlakuPadaTransaksiBaru()
    {
        DuniaJual d;
        d.pengaturan(QStringLiteral("RubahTanggalHarga"),
                     {{"Nilai05", QStringLiteral("HARGA PENJUALAN TIDAK BISA DIRUBAH")}});
        CcJual* k = buka(d);
        QVERIFY(k);
        QVERIFY(k->TxtHargaJual->isReadOnly());
        d.db.koneksi()->execute(
            QStringLiteral("UPDATE Pengaturan SET Nilai05 = ? WHERE Jenis = ?"),
            {QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"), QStringLiteral("RubahTanggalHarga")});
        // The recompute runs all the time and must not read the permissions again; they change
        // with the next new sale, here F5.
        k->AturHitungan();
        QVERIFY(k->TxtHargaJual->isReadOnly());
        kirim(k, Qt::Key_F5);
        QVERIFY(!k->TxtHargaJual->isReadOnly());
    }

    void gayaStrukDanKeadaanAwal()
    {
        DuniaJual d;
        // The style is stored with blanks around it and has to be matched trimmed against the
        // list.
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
                              QStringLiteral(" BESAR "));
        CcJual* k = buka(d);
        QVERIFY(k);
        QCOMPARE(k->TxtStruk->currentText(), QString("BESAR"));
        QCOMPARE(k->windowTitle(), QString("Penjualan TUNAI"));
        QCOMPARE(k->TxtTunaiKredit->currentText(), QString("TUNAI"));
        QCOMPARE(k->TxtTanggal->date(), QDate(2024, 1, 15));
        QVERIFY(k->TxtHari->isHidden() && k->TxtJatuhTempo->isHidden() && k->TxtFaktur->isHidden());
        QVERIFY(k->TxtHargaBeli->isHidden() && k->TxtLaba->isHidden() && k->TxtTotalLaba->isHidden());
        QCOMPARE(k->width(), 970); // 14,550 twips
        QCOMPARE(k->LV1->columnCount(), 12);
        QCOMPARE(k->LV1->headerItem()->text(9), QString("Total"));
        // Row number, cost and profit are hidden from the customer's side of the counter but still
        // hold their values, which baris() reads.
        for (int c : {0, 5, 10})
            QVERIFY(k->LV1->isColumnHidden(c));
        const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
        QCOMPARE(dasar(k->TxtNama), registrasi);
        QCOMPARE(dasar(k->TxtPelangganKode), registrasi);
        const QColor latar = k->palette().color(QPalette::Window);
        QCOMPARE(k->FrameBawah->palette().color(QPalette::Window), latar);
        // The resize rule on the screen's height.
        const int s = k->screen()->geometry().height();
        // The height is 14/15 of the screen less a fixed part. On a screen 1080 high that is 1008,
        // which gives a list of 613 and a lower frame starting at 804.
        QCOMPARE(k->LV1->height(), qRound(s * 14 / 15.0) - 395);
        QCOMPARE(k->FrameBawah->y(), qRound(s * 14 / 15.0) - 204);

        // The two hint frames at one place, with their lines and colours.
        QCOMPARE(k->LblCukup->geometry(), k->LblTersimpan->geometry());
        // findChildren() returns the labels in the order in which they were added to the frame,
        // and the indexes below depend on that order.
        const QList<QLabel*> cukup = k->LblCukup->findChildren<QLabel*>();
        const QList<QLabel*> simpan = k->LblTersimpan->findChildren<QLabel*>();
        QCOMPARE(cukup.size(), 2);
        QCOMPARE(simpan.size(), 3);
        QCOMPARE(cukup.at(1)->text(), QString(" Tekan F8 atau ENTER untuk menyimpan transaksi ini "));
        QCOMPARE(simpan.at(0)->text(), QString("Transaksi telah tersimpan"));
        QCOMPARE(simpan.at(2)->text(), QString("Tekan F5 untuk melakukan transaksi baru"));
        QCOMPARE(warnaTeks(cukup.at(0)), QColor(0, 0, 255));
        QCOMPARE(warnaTeks(simpan.at(1)), QColor(255, 0, 0));
        for (QLabel* l : {cukup.at(0), simpan.at(0)}) {
            QCOMPARE(l->font().pointSizeF(), 24.0);
            QVERIFY(!l->font().bold());
        }

        settings::DeleteSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"));
        // F5 reads the remembered style again; with the setting deleted it falls back to KECIL.
        kirim(k, Qt::Key_F5);
        QCOMPARE(k->TxtStruk->currentText(), QString("KECIL"));
    }
};

// The tests use real windows, so a full QApplication is needed. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstCcJual)
#include "tst_CcJual.moc"
