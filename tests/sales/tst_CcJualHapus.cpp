// The void window on both engines: the register hands it the invoice, it lists the lines, asks once,
// voids in one transaction and only then shows its six messages in order; the register is refilled.
// An unknown invoice is refused before the question; a failure changes nothing and says so.
#include "sales/CcJualHapus.h"

#include "support/DuniaJual.h"
#include "support/KoneksiPutus.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "sales/CcJualTabel.h"
#include "sales/PostingPenjualan.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// One fixed day serves the clock, the invoice date and the posting time, so no result depends on
// the day the tests run.
const QDate kHariIni(2024, 3, 10);

// The order and the trailing blanks are part of what is compared: one blank after the first two
// texts, two after the other four. The same list is expected for cash and credit sales, so the
// Piutang text also appears when a cash sale is voided.
const QStringList kPesanSukses{
    "Data barang berhasil diupdate ",
    "Kas dengan nomor faktur yang dipilih berhasil dihapus ",
    "Piutang dengan nomor faktur yang dipilih berhasil dihapus  ",
    "PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  ",
    "PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  ",
    "KeluarMasuk barang dengan nomor faktur yang dipilih berhasil dihapus  ",
};
const QString kTanya = QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?");

// Fills the fields of a sale line by position, so the order here must follow that of
// BarisPenjualan. The fifth and the tenth value are half of the line total: quantity 2.5 at 3000
// gives a total of 7500 and 3750 in both places, the figures batalTunai expects in the window.
BarisPenjualan baris(const QString& kode, const QString& jumlah, const QString& jual)
{
    // The numbers are needed only for the products; the quantity and the price go into the line as
    // the texts that were passed in, so "2.5" stays "2.5".
    const double q = convert::Val(jumlah), h = convert::Val(jual);
    return {kode,
            "Barang " + kode + " ",
            jumlah,
            "PCS",
            convert::teksAngka(q * h / 2),
            jual,
            "0",
            jual,
            convert::teksAngka(q * h),
            convert::teksAngka(q * h / 2),
            "ECER"};
}

// The starting state the expected figures are worked out from: stock of 10, 7 and 20 for B1, B2
// and B3, and a customer who already owes 1000. Changing one of these numbers changes the expected
// stock or balance in several tests.
struct Dunia : DuniaJual {
    explicit Dunia(const QString& jenis) : DuniaJual(jenis)
    {
        sys::aturJam(QDateTime(kHariIni, QTime(12, 0)));
        // Only the first entry spells out std::pair. The element type is deduced from it, which
        // lets the other entries be plain braces.
        for (const auto& [kode, stok] : {std::pair{"B1", "10"}, {"B2", "7"}, {"B3", "20"}})
            barang({{"Kode", kode}, {"Nama", "Barang"}, {"Jumlah", stok}});
        // The opening balance is not zero, so a void that cleared the balance instead of taking
        // off the invoice amount would be noticed.
        pelanggan({{"Kode", "PLG1"}, {"Nama", "Toko Maju"}, {"SaldoPiutang", "1000"}});
    }
    // The clock is set through a free function and outlives this object, so the fixed time has to
    // be withdrawn here.
    ~Dunia() { sys::aturJam(std::nullopt); }

    // Posts a sale straight through SimpanPenjualan, without the cashier window, and returns the
    // invoice number that the tests then look up. Cash terms are paid in full with nHari "0";
    // other terms get nHari "14" and nothing paid. A credit sale needs the customer code, which is
    // empty by default.
    QString jual(const QString& terms, const QList<BarisPenjualan>& isi, const QString& pelanggan = QString())
    {
        DataPenjualan data;
        data.Tanggal = kHariIni;
        data.TunaiKredit = terms;
        data.nHari = PenjualanTunai(terms) ? "0" : "14";
        data.PelangganKode = pelanggan;
        data.Operator = "Budi";
        data.baris = isi;
        // The total is added up from the line texts, so it agrees with the lines: the first sale
        // of batalTunai gives 2000 + 7500 + 2000 = 11500. The loop must come before Tunai is set,
        // because a cash sale copies the finished sum.
        for (const BarisPenjualan& b : isi)
            data.GrandTotal += convert::Val(b.Total);
        data.Tunai = PenjualanTunai(terms) ? data.GrandTotal : 0;
        return SimpanPenjualan(*db.koneksi(), data, QDateTime(kHariIni, QTime(9, 0)));
    }
    // Goes the way a user does, from the menu button to the register. The sales must be posted
    // before this call if the register is to list them on opening.
    CcJualTabel* bukaRegister()
    {
        masuk();
        bukaMenu()->findChild<QPushButton*>(QStringLiteral("CmdJualTabel"))->click();
        proses();
        return ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel"));
    }
    // The register's "Hapus" on the row of the invoice.
    CcJualHapus* bukaHapus(CcJualTabel* t, const QString& faktur)
    {
        // Column 1 of the register holds the invoice number. The row has to be selected before the
        // click, since the button works on the selected row.
        t->LV1->pilihBaris(t->LV1->cariBaris(faktur, 1));
        t->CmdHapus->click();
        proses();
        return ui::jendela<CcJualHapus>(QStringLiteral("CcJualHapus"));
    }
    // Reads the quantity as text, so the comparisons also cover how the number is written back:
    // "9", not "9.0". The item must exist, because the first row is taken without a check.
    QString stok(const QString& kode)
    {
        return baca("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?", {kode})[0].teks(
            QStringLiteral("Jumlah"));
    }
    // A table name cannot be a bound parameter, so it is joined into the statement, while the
    // invoice is bound. It works for tables that have a Faktur column.
    int hitung(const QString& tabel, const QString& faktur)
    {
        return baca("SELECT COUNT(*) FROM " + tabel + " WHERE Faktur = ?", {faktur})[0].nilai(0).toInt();
    }
    QString saldo()
    {
        return baca("SELECT SaldoPiutang FROM MASTERPELANGGAN WHERE Kode = 'PLG1'")[0].teks("SaldoPiutang");
    }
};

}  // namespace

// Each test builds its own Dunia and works out its expectations from that starting stock and
// balance. Tests with a jenis column run once per available engine; the others, which are about
// the window itself, run on SQLite.
class TstCcJualHapus : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also when a check has failed
    // halfway. Without it a leftover window could be found by name in the next test.
    void cleanup() { ui::tutupSemuaJendela(); }

    // Loads the window by itself, with no invoice handed over, so the list has to start empty.
    void tampilan()
    {
        Dunia d(QStringLiteral("sqlite"));
        d.masuk();
        auto* h = qobject_cast<CcJualHapus*>(ui::muatJendela(QStringLiteral("CcJualHapus")));
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QStringLiteral("HAPUS SATU TRANSAKSI"));
        const QString teks = CcJualHapus::teksPenjelasan();
        // The count includes the line break that ends the text.
        QCOMPARE(teks.count(QStringLiteral("\r\n")), 11);
        // QPlainTextEdit gives its text back with plain line feeds, so the expected text is
        // converted before the two are compared.
        QCOMPARE(h->Text1->toPlainText(),
                 QString(teks).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(teks.endsWith(QStringLiteral("faktur yang dihapus.\r\n")));
        QVERIFY(
            teks.startsWith(QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda "
                                           "pilih.\r\nHal ini sama")));
        QVERIFY(
            teks.contains(QStringLiteral("\r\n\r\nPengaruh:\r\n1. Jumlah stok barang akan bertambah.\r\n")));
        QCOMPARE(h->CmdHapus->text(), QStringLiteral("HAPUS"));
        QCOMPARE(h->LV1->columnCount(), 11);
        // The hidden columns are still filled: batalTunai reads "2", "3750" and "3750" from them
        // for the second line.
        for (int c : {0, 5, 10})
            QVERIFY(h->LV1->isColumnHidden(c));
        QCOMPARE(h->LV1->topLevelItemCount(), 0);
    }

    void batalTunai_data() { DatabaseUji::tambahKolomJenis(); }
    // Voids a cash sale of three lines while a second sale of the same item B1 stands beside it.
    // The second sale shows that the void is limited to the chosen invoice, in the tables, in the
    // stock and in the register.
    void batalTunai()
    {
        QFETCH(QString, jenis);
        Dunia d(jenis);
        const QString f =
            d.jual("TUNAI", {baris("B1", "2", "1000"), baris("B2", "2.5", "3000"), baris("B3", "4", "500")});
        const QString lain = d.jual("TUNAI", {baris("B1", "1", "1000")});
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QCOMPARE(t->LV1->topLevelItemCount(), 2);
        CcJualHapus* h = d.bukaHapus(t, f);
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->TxtFaktur->text(), f);
        QCOMPARE(h->LV1->topLevelItemCount(), 3);
        // The second line is the one with a fractional quantity, so all eleven cells are checked
        // on the hardest case.
        QStringList sel;
        for (int c = 0; c < 11; ++c)
            sel << h->LV1->topLevelItem(1)->text(c);
        QCOMPARE(sel, (QStringList{"2", "B2", "Barang B2", "2.5", "PCS", "3750", "3000", "0", "3000", "7500",
                                   "3750"}));
        // 10 in stock, less 2 from the chosen sale and 1 from the other, leaves 7.
        QCOMPARE(d.stok("B1"), QStringLiteral("7"));

        // The messages come after the commit: at the first one the sale is gone already.
        int headerSaatPesan = -1;
        // The answer has to be in place before the click, because the click runs through the
        // question and the messages before it returns.
        d.pesan.jawab(ui::Jawaban::Ya);
        // The outer hook runs at the question, when nothing has been voided yet, and puts the
        // inner hook in its place for the box that follows. The count starts at -1, which no query
        // returns, so a hook that never ran cannot pass for an empty table.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            d.pesan.saatKotak(
                [&](const ui::KotakPesan&) { headerSaatPesan = d.hitung("PenjualanGlobal", f); });
        });
        h->CmdHapus->click();
        d.proses();

        // One question and six success messages.
        QCOMPARE(d.pesan.jumlah(), 7);
        const ui::KotakPesan tanya = d.pesan.kotak().first();
        QCOMPARE(tanya.teks, kTanya);
        QCOMPARE(tanya.judul, QStringLiteral("Konfirmasi"));
        QCOMPARE(int(tanya.ikon), int(ui::Ikon::Tanya));
        QCOMPARE(int(tanya.tombol), int(ui::Tombol::YaTidak));
        // No is the preselected button, so pressing Enter without reading does not void the sale.
        QCOMPARE(int(tanya.bawaan), int(ui::Jawaban::Tidak));
        QCOMPARE(d.pesan.teks().mid(1), kPesanSukses);
        for (int i = 1; i < 7; ++i) {
            QCOMPARE(d.pesan.kotak()[i].judul, QString());
            QCOMPARE(int(d.pesan.kotak()[i].ikon), int(ui::Ikon::Informasi));
        }
        QCOMPARE(headerSaatPesan, 0);

        // 7 + 2 = 9: the unit sold on the other invoice stays out of stock. B2 goes from 4.5 back
        // to 7 and B3 from 16 back to 20.
        QCOMPARE(d.stok("B1"), QStringLiteral("9"));
        QCOMPARE(d.stok("B2"), QStringLiteral("7"));
        QCOMPARE(d.stok("B3"), QStringLiteral("20"));
        for (const char* tabel : {"Kas", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk"})
            QCOMPARE(d.hitung(QLatin1String(tabel), f), 0);
        QCOMPARE(d.hitung("PenjualanGlobal", lain), 1);
        // After a successful void the window stays open but empty, ready for another number, and
        // the register behind it has already lost the row.
        QCOMPARE(h->TxtFaktur->text(), QString());
        QCOMPARE(h->LV1->topLevelItemCount(), 0);
        QVERIFY(h->isVisible());
        QCOMPARE(t->LV1->topLevelItemCount(), 1);
        QCOMPARE(t->LV1->teks(0, 1), lain);
    }

    // The answer to the void's COMMIT is lost and the server is out of reach at first: the window
    // says so and keeps the invoice. Hapus again once the server is back finds this very void by its
    // mark and reports it done (stored by the server), or voids the sale once (rolled back).
    void batalCommitTanpaJawaban_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("tersimpan");
        // Each engine is paired with both outcomes of the lost COMMIT: stored by the server, or
        // rolled back.
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: tersimpan", qPrintable(j)) << j << true;
            QTest::addRow("%s: dibatalkan server", qPrintable(j)) << j << false;
        }
    }
    void batalCommitTanpaJawaban()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, tersimpan);
        Dunia d(jenis);
        const QString f = d.jual("TUNAI", {baris("B1", "2", "1000")});
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        CcJualHapus* h = d.bukaHapus(t, f);
        QVERIFY(h);
        // The connection is swapped only now, so the sale was posted and both windows were filled
        // over the ordinary one. With gagalSambung_ at 1 the first attempt to reconnect fails as
        // well, and the window cannot find out how the COMMIT ended.
        auto putus = std::make_shared<KoneksiPutusSaatCommit>(d.db, tersimpan);
        putus->gagalSambung_ = 1;
        KoneksiDatabase = putus;
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Ya);
        h->CmdHapus->click();
        d.proses();
        // The question and the connection failure; none of the success messages may appear while
        // the outcome is unknown.
        QCOMPARE(d.pesan.jumlah(), 2);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(h->TxtFaktur->text(), f);
        // The database differs between the two cases, yet the window must look the same in both:
        // the invoice number is still there for another try.
        QCOMPARE(d.hitung("PenjualanGlobal", f), tersimpan ? 0 : 1);

        d.pesan.bersihkan();
        // No answer is prepared for this click, since no question is expected.
        h->CmdHapus->click();
        d.proses();
        // Asked and answered at the first Hapus: the void is decided and carried out without asking again.
        QCOMPARE(d.pesan.teks(), kPesanSukses);
        QCOMPARE(d.hitung("PenjualanGlobal", f), 0);
        // The sale took the stock from 10 to 8, and one void brings it back to 10. Voiding a
        // second time after a stored COMMIT would give 12.
        QCOMPARE(d.stok("B1"), QStringLiteral("10"));
        QCOMPARE(h->TxtFaktur->text(), QString());
    }

    void batalKreditDenganRetur_data() { DatabaseUji::tambahKolomJenis(); }
    // Voids a credit sale after part of it was returned. Only what is still on the invoice may go
    // back into stock, and the records of the return must survive even though they carry the same
    // invoice number.
    void batalKreditDenganRetur()
    {
        QFETCH(QString, jenis);
        Dunia d(jenis);
        const QString f = d.jual("2 Minggu", {baris("B1", "4", "1000"), baris("B3", "5", "200")}, "PLG1");
        // The sale comes to 4 x 1000 + 5 x 200 = 5000, on top of the opening 1000.
        QCOMPARE(d.saldo(), QStringLiteral("6000"));
        // One of B1 came back in a sales return against the invoice.
        d.db.koneksi()->execute("UPDATE PenjualanDetail SET Jumlah = '3' WHERE Faktur = ? AND Kode = 'B1'",
                                {f});
        // The sale left 6 of B1, and the returned unit makes 7.
        d.db.koneksi()->execute("UPDATE MASTERBARANG SET Jumlah = '7' WHERE Kode = 'B1'");
        // This movement shares the invoice number with the movements of the sale and differs from
        // them by its Keterangan, so a delete by invoice number alone would take it too.
        d.sisip("KeluarMasuk", {{"Faktur", f},
                                {"Kode", "B1"},
                                {"Masuk", "1"},
                                {"Keluar", "0"},
                                {"Status", "Masuk"},
                                {"Keterangan", "ReturPenjualan"}});
        d.sisip("ReturJualGlobal", {{"NoRetur", "RJL-1"}, {"Faktur", f}});
        CcJualTabel* t = d.bukaRegister();
        CcJualHapus* h = d.bukaHapus(t, f);
        QVERIFY(h);
        // The list shows the quantity as it stands after the return, 3, not the 4 first sold.
        QCOMPARE(h->LV1->topLevelItem(0)->text(3), QStringLiteral("3"));
        d.pesan.jawab(ui::Jawaban::Ya);
        h->CmdHapus->click();
        d.proses();
        QCOMPARE(d.pesan.teks().mid(1), kPesanSukses);
        QCOMPARE(d.hitung("Piutang", f), 0);
        QCOMPARE(d.hitung("PenjualanGlobal", f), 0);
        // 7 + 3 = 10. Adding back the original 4 would give 11 and count the returned unit twice.
        QCOMPARE(d.stok("B1"), QStringLiteral("10"));
        QCOMPARE(d.stok("B3"), QStringLiteral("20"));
        // The full 5000 of the invoice comes off the balance: 6000 - 5000 = 1000.
        QCOMPARE(d.saldo(), QStringLiteral("1000"));
        const db::Rows km = d.baca("SELECT Status, Keterangan FROM KeluarMasuk WHERE Faktur = ?", {f});
        // The movements written by the sale are gone; the single row left is that of the return.
        QCOMPARE(km.size(), 1);
        QCOMPARE(km[0].teks("Keterangan"), QStringLiteral("ReturPenjualan"));
        QCOMPARE(d.hitung("ReturJualGlobal", f), 1);
    }

    void jawabTidak()
    {
        Dunia d(QStringLiteral("sqlite"));
        const QString f = d.jual("TUNAI", {baris("B1", "2", "1000")});
        CcJualTabel* t = d.bukaRegister();
        CcJualHapus* h = d.bukaHapus(t, f);
        QVERIFY(h);
        d.pesan.jawab(ui::Jawaban::Tidak);
        h->CmdHapus->click();
        // The question is the only box: after No there is neither a success nor a failure message,
        // and the window keeps its invoice and its line.
        QCOMPARE(d.pesan.teks(), QStringList{kTanya});
        QCOMPARE(d.stok("B1"), QStringLiteral("8"));
        QCOMPARE(d.hitung("PenjualanGlobal", f), 1);
        QCOMPARE(h->LV1->topLevelItemCount(), 1);
        QCOMPARE(h->TxtFaktur->text(), f);
    }

    // Uses the window without the register: the number is typed by hand, and a void must work with
    // no register there to refill.
    void fakturDiketik()
    {
        Dunia d(QStringLiteral("sqlite"));
        const QString f = d.jual("TUNAI", {baris("B1", "2", "1000"), baris("B2", "1", "1000")});
        d.masuk();
        auto* h = qobject_cast<CcJualHapus*>(ui::tampilkanJendela(QStringLiteral("CcJualHapus")));
        QVERIFY(h);
        // Lines show only once the whole number is typed, in any case.
        QTest::keyClicks(h->TxtFaktur, f.left(f.size() - 1).toLower());
        // One character is still missing, so a partial number must not list the lines of the
        // invoice it begins.
        QCOMPARE(h->LV1->topLevelItemCount(), 0);
        QTest::keyClicks(h->TxtFaktur, f.right(1));
        QCOMPARE(h->LV1->topLevelItemCount(), 2);

        // Blanks only: nothing at all. An invoice that names no sale: refused before the question.
        h->TxtFaktur->setText("   ");
        h->CmdHapus->click();
        QCOMPARE(d.pesan.jumlah(), 0);
        h->TxtFaktur->setText("PJL20991231-0001");
        h->CmdHapus->click();
        // Exactly one box, the refusal. Had the question come first, there would be two.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().teks,
                 QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(d.hitung("PenjualanGlobal", f), 1);

        // Typed in lower case, the stored sale is voided; the register is not loaded and is not opened.
        d.pesan.bersihkan();
        h->TxtFaktur->setText(f.toLower());
        d.pesan.jawab(ui::Jawaban::Ya);
        h->CmdHapus->click();
        QCOMPARE(d.pesan.teks().mid(1), kPesanSukses);
        QCOMPARE(d.hitung("PenjualanDetail", f), 0);
        QCOMPARE(d.stok("B1"), QStringLiteral("10"));
        QVERIFY(!ui::termuat(QStringLiteral("CcJualTabel")));
    }

    void gagalTidakMengubahApaPun_data() { DatabaseUji::tambahKolomJenis(); }
    // Makes the void fail inside its transaction and checks that stock, balance, receivable and
    // sale lines are all as they were, with both windows unchanged.
    void gagalTidakMengubahApaPun()
    {
        QFETCH(QString, jenis);
        Dunia d(jenis);
        const QString f = d.jual("1 Minggu", {baris("B1", "2", "1000")}, "PLG1");
        CcJualTabel* t = d.bukaRegister();
        CcJualHapus* h = d.bukaHapus(t, f);
        QVERIFY(h);
        // With the table renamed, a statement that needs KeluarMasuk fails on either engine. This
        // is done after the windows are filled, so only the void runs into it.
        d.db.koneksi()->execute("ALTER TABLE KeluarMasuk RENAME TO KeluarMasukLama");
        d.pesan.jawab(ui::Jawaban::Ya);
        h->CmdHapus->click();
        // The name is put back before the checks, because a failed check leaves the test at once
        // and would skip this step.
        d.db.koneksi()->execute("ALTER TABLE KeluarMasukLama RENAME TO KeluarMasuk");
        QCOMPARE(d.pesan.jumlah(), 2);
        // Only the fixed opening is compared; the whole message is printed if the check fails.
        QVERIFY2(d.pesan.terakhir().teks.startsWith(
                     QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")),
                 qPrintable(d.pesan.terakhir().teks));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(int(d.pesan.terakhir().ikon), int(ui::Ikon::Kritis));
        QCOMPARE(d.stok("B1"), QStringLiteral("8"));
        // 1000 owed before and 2 x 1000 from this sale: the amount is still on the customer's
        // account.
        QCOMPARE(d.saldo(), QStringLiteral("3000"));
        QCOMPARE(d.hitung("Piutang", f), 1);
        QCOMPARE(d.hitung("PenjualanDetail", f), 1);
        QCOMPARE(h->TxtFaktur->text(), f);
        QCOMPARE(h->LV1->topLevelItemCount(), 1);
        QCOMPARE(t->LV1->topLevelItemCount(), 1);
    }

    void keluar()
    {
        Dunia d(QStringLiteral("sqlite"));
        d.masuk();
        // QPointer turns null when the window is destroyed, which lets the test watch the deletion
        // without touching a dangling pointer.
        QPointer<CcJualHapus> h =
            qobject_cast<CcJualHapus*>(ui::tampilkanJendela(QStringLiteral("CcJualHapus")));
        QVERIFY(h);
        h->CmdKeluar->click();
        QVERIFY(!ui::termuat(QStringLiteral("CcJualHapus")));
        // The window counts as unloaded right after the click, but the object may be destroyed
        // later from the event loop, so this check waits.
        QTRY_VERIFY(!h);
        QVERIFY(ui::jendelaUtama()->isEnabled());
    }
};

// The test class is defined in this source file, so the moc output has to be included after it, or
// its meta-object code would be missing at link time.
QTEST_MAIN(TstCcJualHapus)
#include "tst_CcJualHapus.moc"
