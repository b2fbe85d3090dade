// The stock opname window: opened by the registry as a maximised child, its filters, search and total,
// the activation, no Ctrl/Alt keys; the delete dialog on both engines (the correction taken back out of
// the stock as it stands, a gone item or a failure changing nothing); and the recorded report.
#include "DuniaStokOpname.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Modal.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

using namespace wp;

namespace {

// Selects by id first because the delete button works on the selected row. Returns null when the
// id is not in the list.
DjStokOpnameHapus* bukaHapus(DuniaStokOpname& d, DjStokOpname* w, const QString& id)
{
    if (!d.pilihId(w, id))
        return nullptr;
    w->findChild<QPushButton*>(QStringLiteral("CmdHapus"))->click();
    d.proses();
    return ui::jendela<DjStokOpnameHapus>(QStringLiteral("DjStokOpnameHapus"));
}

// The table rows of a recorded page: the lines that begin with a row number and a code.
int barisData(const QStringList& baris)
{
    // The first row of a page reads "2: 1 |9:K001|..." and matches. The heading "2:No.|9:Kode|..."
    // does not, as it has no space and digits after the colon. The codes must begin with K, as
    // those made in laporan() do.
    static const QRegularExpression baris_(QStringLiteral("^2: \\d+ \\|9:K"));
    int n = 0;
    for (const QString& b : baris)
        n += b.contains(baris_);
    return n;
}

} // namespace

// Each test builds its own world as a local variable, opens the window through it and compares
// three things: what the widgets show, which messages were recorded and what the tables hold. The
// tests with a "jenis" column run once for each database engine.
class TstDjStokOpname : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also when a failed check has
    // returned early, so a window left open does not reach the next test.
    void cleanup() { ui::tutupSemuaJendela(); }

    void dibukaSebagaiAnakMdiTanpaKunci()
    {
        DuniaStokOpname d;
        d.record("05032026BRG0001", "BRG0001", "10", "7", "-3", "-37500", "Rusak", kHariOpname);
        DjStokOpname* w = d.buka();
        QVERIFY(w);
        QVERIFY(ui::bingkaiMdi(w));
        QVERIFY(ui::bingkaiMdi(w)->isMaximized());
        QCOMPARE(w->findChild<QLabel*>("TxtJudul")->text(), QStringLiteral("STOK OPNAME / KOREKSI STOK"));
        QCOMPARE(w->TxtTgl1->text(), QStringLiteral("05 March 2026"));
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        // The space at the end belongs to the heading.
        QCOMPARE(uji::judul(d.daftar(w), 9), QStringLiteral("TotalSelisih "));
        QVERIFY(d.daftar(w)->isColumnHidden(1));
        QVERIFY(ui::beriFokus(QStringLiteral("DjStokOpname")) == w); // raised, not loaded again
        // No Ctrl or Alt key acts here.
        for (Qt::Key k : {Qt::Key_T, Qt::Key_E, Qt::Key_H, Qt::Key_K}) {
            QTest::keyClick(d.daftar(w), k, Qt::ControlModifier);
            QTest::keyClick(d.daftar(w), k, Qt::AltModifier);
        }
        d.proses();
        // The window still being loaded shows that none of the keys closed it; the next two checks
        // show that none opened a dialog.
        QVERIFY(ui::termuat(QStringLiteral("DjStokOpname")));
        QVERIFY(!ui::termuat(QStringLiteral("DjStokOpnameInput")));
        QVERIFY(!ui::termuat(QStringLiteral("DjStokOpnameHapus")));
    }

    void filterCariDanTotal()
    {
        DuniaStokOpname d;
        d.record("01012026BRG0001", "BRG0001", "10", "7", "-3", "-37500", "Rusak", QDate(2026, 1, 1));
        d.record("05032026BRG0001", "BRG0001", "7", "9", "2", "25000", "Rusak", kHariOpname, "ani");
        d.record("05032026BRG0002", "BRG0002", "5", "4", "-1", "-1000", "Hilang", kHariOpname);
        DjStokOpname* w = d.buka();
        QAbstractItemView* lv = d.daftar(w);
        // Both dates start on the fixed day, so the January record is left out: 25000 - 1000 =
        // 24,000.
        QCOMPARE(uji::jumlahBaris(lv), 2);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("24,000"));

        // Spaces around the reason and its case do not matter, yet the whole reason must match:
        // "Rus" below finds nothing.
        w->TxtAlasan->setEditText(QStringLiteral(" rusak "));
        QCOMPARE(uji::jumlahBaris(lv), 1);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("25,000"));
        w->TxtAlasan->setEditText(QStringLiteral("Rus"));
        QCOMPARE(uji::jumlahBaris(lv), 0);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
        w->TxtAlasan->setEditText(QStringLiteral("semua"));
        w->TxtOperator->setEditText(QStringLiteral("ANI"));
        QCOMPARE(uji::jumlahBaris(lv), 1);
        w->TxtOperator->setEditText(QStringLiteral("semua"));
        QCOMPARE(uji::jumlahBaris(lv), 2);
        // The start date now lies one day after the end date. No row can match, and the total of
        // an empty list is "0", not an empty text.
        w->TxtTanggal1->setDate(kHariOpname.addDays(1));
        QCOMPARE(uji::jumlahBaris(lv), 0);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));

        // The search joins reason and code and ignores the dates; the total follows the found rows.
        d.ketik(w->findChild<QLineEdit*>("TxtCari"), QStringLiteral("rusakbrg0001"));
        QTest::keyClick(w->findChild<QLineEdit*>("TxtCari"), Qt::Key_Return);
        QCOMPARE(uji::jumlahBaris(lv), 2);
        // The January record counts again here: -37500 + 25000 = -12,500.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-12,500"));

        // Activation: the operator filter and the search box start again, dates and reason stay.
        w->TxtAlasan->setEditText(QStringLiteral("Hilang"));
        w->TxtOperator->setEditText(QStringLiteral("ani"));
        // Called directly, so the test does not depend on the window system sending an activation.
        w->Form_Activate();
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtAlasan->currentText(), QStringLiteral("Hilang"));
        // The hint is real text in the box, not a placeholder, so text() returns it.
        QCOMPARE(w->findChild<QLineEdit*>("TxtCari")->text(), QStringLiteral("Cari..."));
        QVERIFY(w->TxtTanggal1->date() == kHariOpname.addDays(1));

        // Edit and delete on an empty list open nothing.
        w->findChild<QPushButton*>("CmdRubah")->click();
        w->findChild<QPushButton*>("CmdHapus")->click();
        d.proses();
        QVERIFY(!ui::termuat(QStringLiteral("DjStokOpnameInput")));
        QVERIFY(!ui::termuat(QStringLiteral("DjStokOpnameHapus")));
    }

    // A list that cannot be read says so once through the list base, however often it refills, and
    // shows no total; once it reads again, so does the total.
    void gagalMuatSekaliTanpaTotal()
    {
        DuniaStokOpname d;
        d.record("05032026BRG0001", "BRG0001", "10", "7", "-3", "-37500", "Rusak", kHariOpname);
        DjStokOpname* w = d.buka();
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-37,500"));
        // Renaming the table makes the reads fail while the connection stays up, and keeps the row
        // for the second half of the test.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE StokOpname RENAME TO StokOpnameLama"));
        d.pesan.bersihkan();
        // Activation, a changed filter and a search each refill the list, and together they may
        // give one message.
        w->Form_Activate();
        w->TxtAlasan->setEditText(QStringLiteral("Rusak"));
        d.ketik(w->findChild<QLineEdit*>("TxtCari"), QStringLiteral("BRG"));
        QTest::keyClick(w->findChild<QLineEdit*>("TxtCari"), Qt::Key_Return);
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(uji::jumlahBaris(d.daftar(w)), 0);
        // An empty text means that the total is unknown, as opposed to the "0" of a list that was
        // read and has no rows.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QString());
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE StokOpnameLama RENAME TO StokOpname"));
        // The list does not notice that the table is back, so it is refilled by hand.
        w->IsiLV1();
        QCOMPARE(uji::jumlahBaris(d.daftar(w)), 1);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("-37,500"));
        QCOMPARE(d.pesan.jumlah(), 1);
    }

    // Enter on the delete dialog's focused button clicks it: "BATAL" closes, "HAPUS" deletes once.
    void enterDiDialogHapus()
    {
        DuniaStokOpname d;
        d.record("05032026BRG0001", "BRG0001", "10", "7", "-3", "-37500", "Rusak", kHariOpname);
        DjStokOpname* w = d.buka();
        DjStokOpnameHapus* h = bukaHapus(d, w, QStringLiteral("05032026BRG0001"));
        QVERIFY(h);
        h->CmdBatal->setFocus();
        QTest::keyClick(h->CmdBatal, Qt::Key_Return);
        d.proses();
        // The dialog may go away in a later turn of the event loop, so the check waits for it.
        QTRY_VERIFY(!ui::termuat(QStringLiteral("DjStokOpnameHapus")));
        QCOMPARE(d.jumlahRecord(), 1);
        d.pesan.bersihkan();
        h = bukaHapus(d, w, QStringLiteral("05032026BRG0001"));
        QVERIFY(h);
        h->CmdHapus->setFocus();
        // Enter on the keypad has another key code than Return, which was used on the other button
        // above.
        QTest::keyClick(h->CmdHapus, Qt::Key_Enter, Qt::KeypadModifier);
        d.proses();
        QCOMPARE(d.jumlahRecord(), 0);
        QCOMPARE(d.pesan.jumlah(), 2); // the stock given back and the delete, once each
        // record() did not move the stock from 10, so taking back a difference of -3 gives 10 -
        // (-3) = 13.
        QCOMPARE(d.stok(), QStringLiteral("13"));
    }

    void hapusMembalikKoreksi_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusMembalikKoreksi()
    {
        QFETCH(QString, jenis);
        DuniaStokOpname d(jenis);
        DjStokOpname* w = d.buka();
        d.hitung(w, QStringLiteral("BRG0001"), QStringLiteral("7"));
        // Stands for a sale of one piece after the count had set the stock to 7. It sets the stock
        // as it stands apart from both figures in the record.
        d.db.koneksi()->execute(
            QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '6' WHERE Kode = 'BRG0001'"));
        d.pesan.bersihkan();

        // The dialog is destroyed after a successful delete; the QPointer turns null then, which
        // the test waits for below.
        QPointer<DjStokOpnameHapus> h(bukaHapus(d, w, QStringLiteral("05032026BRG0001")));
        QVERIFY(h);
        // The main window is disabled while the dialog is open and must be usable again once it
        // has closed.
        QVERIFY(!ui::jendelaUtama()->isEnabled());
        // The dialog shows the figures of the record, 10 and 7, although the stock is 6 by now.
        QCOMPARE(h->TxtStokKomputer->text(), QStringLiteral("10"));
        QCOMPARE(h->TxtStokNyata->text(), QStringLiteral("7"));
        h->CmdHapus->click();
        d.proses();
        QCOMPARE(d.pesan.teks(),
                 QStringList({"Data stok (jumlah) barang berhasil di dikembalikan menjadi = 9 PCS",
                              "Data StokOpname berhasil dihapus  "}));
        // The difference is taken out of the present stock: 6 - (-3) = 9. Putting back the
        // recorded 10 would lose the piece sold since the count.
        QCOMPARE(d.stok(), QStringLiteral("9"));
        QCOMPARE(d.jumlahRecord(), 0);
        QCOMPARE(uji::jumlahBaris(d.daftar(w)), 0);
        QTRY_VERIFY(!h);
        QVERIFY(ui::jendelaUtama()->isEnabled());

        // Nothing moved since the count: back to 10.
        d.hitung(w, QStringLiteral("BRG0001"), QStringLiteral("4"));
        // The count just saved has the same id as the record inserted next, so it must go first.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM StokOpname"));
        d.record("05032026BRG0001", "BRG0001", "9", "4", "-5", "-62500", "Rusak", kHariOpname);
        // The rows were changed behind the window's back, so the list is refilled before one is
        // selected.
        w->IsiLV1();
        bukaHapus(d, w, QStringLiteral("05032026BRG0001"))->CmdHapus->click();
        d.proses();
        // The second count took the stock from 9 to 4, and 4 - (-5) = 9 again.
        QCOMPARE(d.stok(), QStringLiteral("9"));
    }

    void hapusGagalAtauHilang_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusGagalAtauHilang()
    {
        QFETCH(QString, jenis);
        DuniaStokOpname d(jenis);
        d.record("05032026BRG0001", "BRG0001", "10", "7", "-3", "-37500", "Rusak", kHariOpname);
        // This record's item was not put into the item table, which the second half of the test
        // needs.
        d.record("05032026BRG0009", "BRG0009", "10", "7", "-3", "-37500", "Rusak", kHariOpname);
        DjStokOpname* w = d.buka();
        db::Koneksi& k = *d.db.koneksi();
        // The trigger makes the delete of the record fail inside the database. In SQLite, ABORT
        // undoes just the failing statement and leaves the transaction open, so the stock is still
        // 10 below only if the program rolls back its own update. Each engine needs its own
        // syntax.
        k.execute(k.dialek() == db::Dialek::Sqlite
                      ? QStringLiteral("CREATE TRIGGER gagal_uji BEFORE DELETE ON StokOpname "
                                       "BEGIN SELECT RAISE(ABORT, 'uji'); END")
                      : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE DELETE ON StokOpname FOR EACH ROW "
                                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'"));
        DjStokOpnameHapus* h = bukaHapus(d, w, QStringLiteral("05032026BRG0001"));
        h->CmdHapus->click();
        d.proses();
        // Dropped before the second delete, which must be refused for the missing item and not by
        // the trigger.
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QCOMPARE(d.pesan.jumlah(), 1);
        // Just the beginning is compared; what follows it is left open.
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QVERIFY(ui::jendela(QStringLiteral("DjStokOpnameHapus")) == h); // stays, to try again
        QCOMPARE(d.stok(), QStringLiteral("10"));
        QCOMPARE(d.jumlahRecord(), 2);
        h->CmdBatal->click();
        d.proses();

        // The item of the record is gone: not found, nothing deleted.
        d.pesan.bersihkan();
        bukaHapus(d, w, QStringLiteral("05032026BRG0009"))->CmdHapus->click();
        d.proses();
        QCOMPARE(d.pesan.teks(),
                 QStringList({"Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"}));
        QCOMPARE(d.jumlahRecord(), 2);
        // Unlike after the database failure, the dialog closes here, as trying again would not
        // bring the item back.
        QTRY_VERIFY(!ui::termuat(QStringLiteral("DjStokOpnameHapus")));
        QVERIFY(ui::jendelaUtama()->isEnabled());
    }

    // Gives the number of records and the table rows expected on each page: 130 makes 60 + 60 +
    // 10. Exactly 60 must not start an empty second page, and no records means no printing.
    void laporan_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<QList<int>>("perHalaman");
        QTest::newRow("130") << 130 << QList<int>{60, 60, 10};
        QTest::newRow("60") << 60 << QList<int>{60};
        QTest::newRow("55") << 55 << QList<int>{55};
        QTest::newRow("kosong") << 0 << QList<int>{};
    }
    void laporan()
    {
        QFETCH(int, baris);
        QFETCH(QList<int>, perHalaman);
        DuniaStokOpname d;
        NamaUserAktif = QStringLiteral("budi");
        d.pengaturanHeader();
        for (int i = 1; i <= baris; ++i) {
            // Padding to three digits gives K001 to K130, so sorting the codes as text keeps them
            // in number order.
            const QString kode = QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
            // The total of -100 is not -3 x 12500 on purpose to the test: the printed row must
            // show the stored value.
            d.record("05032026" + kode, kode, "10", "7", "-3", "-100", "Rusak", kHariOpname);
        }
        auto rekam = print::aturTujuanUji();
        DjStokOpname* w = d.buka();
        w->CmdCetak->click();
        // The recorder is taken away before the first check, since a failed check returns at once
        // and would leave it in place for the next test.
        print::aturTujuan(nullptr);
        if (perHalaman.isEmpty()) {
            // Not even an attempt to print may have been made.
            QVERIFY(rekam->dicoba.isEmpty());
            return;
        }
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), perHalaman.size());
        // Taken from the window, so the report must agree with the screen, in figure and in
        // format.
        const QString total = w->TxtTotalGrandTotal->text();
        for (int h = 0; h < perHalaman.size(); ++h) {
            const QStringList b = dok.baris(h);
            // The heading and closing lines are checked on each page, not just on the first and
            // last. A recorded line is a row of parts split by "|", each a number, a colon and the
            // text.
            QCOMPARE(barisData(b), perHalaman[h]);
            // The stored shop name has spaces around it, which must be gone in print.
            QCOMPARE(b.at(0), QStringLiteral("2:TOKO MAJU"));
            QVERIFY(b.at(1).startsWith(QStringLiteral("2:Jl. Pasar 1")));
            QVERIFY(b.contains(QStringLiteral("2:LAPORAN STOK OPNAME/KOREKSI STOK")));
            for (const QString& penutup :
                 {QStringLiteral("2:MULAI TANGGAL|25:05 March 2026"),
                  QStringLiteral("2:S/D TANGGAL|25:05 March 2026"),
                  QStringLiteral("2:Total Selisih|25:") + total, QStringLiteral("2:Alasan|25:SEMUA"),
                  QStringLiteral("2:Operator|25:SEMUA"),
                  QStringLiteral("2:Cetak: 05-03-2026 10:00  Oleh: budi")})
                QVERIFY2(b.contains(penutup), qPrintable(penutup));
        }
        const QStringList pertama = dok.baris(0);
        const int kepala =
            int(pertama.indexOf(QStringLiteral("2:No.|9:Kode|30:Nama|70:Satuan|85:HargaBeli|100:StokKptr|115:"
                                               "StokNyata|130:Selisih|145:TotalSelisih|"
                                               "160:Alasan")));
        // indexOf gives -1 when the heading is missing; stopping here keeps the next check from
        // reading an unrelated line.
        QVERIFY(kepala > 0);
        QCOMPARE(
            pertama.at(kepala + 2),
            QStringLiteral("2: 1 |9:K001|30:Beras|70:PCS|85:12500|100:10|115:7|130:-3|145:-100|160:Rusak "));
    }
};

QTEST_MAIN(TstDjStokOpname)
#include "tst_DjStokOpname.moc"
