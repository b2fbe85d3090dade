// Clearing a table: all rows of that table alone in one go, a failure deletes nothing and asks
// again, and both ways of closing enable the main window.
#include "DuniaBackoffice.h"

#include "backoffice/FrmPengaturanDBHapus.h"
#include "backoffice/HapusTabel.h"
#include "platform/ui/MenuTautan.h"
#include "platform/ui/Modal.h"

#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Drives the window that empties one table per request, with the answers to its message boxes
// queued beforehand and taken in order. buka() calls masuk(), shows the window owned by the main
// window, disables the main window and runs the pending events, so that closing has something to
// enable again; it returns null if the loaded window is of another class. The tests then call
// Hapus() or click a link and check the rows left, the boxes shown and the main window's state.
FrmPengaturanDBHapus* buka(DuniaBackoffice& d)
{
    d.masuk();
    QWidget* w = ui::muatJendela(QStringLiteral("FrmPengaturanDBHapus"));
    ui::tampilkanDimiliki(w, ui::jendelaUtama());
    ui::aturUtamaAktif(false);
    d.proses();
    return qobject_cast<FrmPengaturanDBHapus*>(w);
}

// Puts ten rows each in Hutang and Piutang, F0 to F9 and P0 to P9. Piutang is the control: its
// rows must still be there after Hutang is emptied.
void sepuluhHutang(DuniaBackoffice& d)
{
    for (int i = 0; i < 10; ++i) {
        d.sisip(QStringLiteral("Hutang"),
                {{"Faktur", QStringLiteral("F%1").arg(i)}, {"Tanggal", QDate(2026, 1, 1)}});
        d.sisip(QStringLiteral("Piutang"),
                {{"Faktur", QStringLiteral("P%1").arg(i)}, {"Tanggal", QDate(2026, 1, 1)}});
    }
}

} // namespace

class TstFrmPengaturanDBHapus : public QObject {
    Q_OBJECT
private slots:
    void pertanyaan()
    {
        QCOMPARE(
            tanyaHapus(daftarTabelHapus()[0]),
            QStringLiteral(
                "Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  BARANG ?   "));
        // The list counts from 0 and Hapus() from 1, so entry 8 is what Hapus(9) clears. The
        // second blank before the question mark belongs to the expected text.
        QCOMPARE(
            tanyaHapus(daftarTabelHapus()[8]),
            QStringLiteral(
                "Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  Hutang  ?   "));
        QCOMPARE(tanyaHapus(daftarTabelHapus()[7]),
                 QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  "
                                "KAS (Cash Flow) ?   "));
    }

    void hutangDihapusPiutangTetap_data() { DatabaseUji::tambahKolomJenis(); }
    void hutangDihapusPiutangTetap()
    {
        QFETCH(QString, jenis);
        DuniaBackoffice d(jenis);
        sepuluhHutang(d);
        FrmPengaturanDBHapus* w = buka(d);
        // buka() disabled the main window; with that confirmed, the check after closing proves
        // that the close enabled it.
        QVERIFY(!ui::jendelaUtama()->isEnabled());
        auto* a9 = w->findChild<ui::LabelTautan*>(QStringLiteral("A9"));
        QCOMPARE(a9->text(), QStringLiteral("Hapus Data HUTANG"));

        d.pesan.jawab(ui::Jawaban::Tidak);
        w->Hapus(9);
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Peringatan"));
        // No is the preselected answer, so Enter pressed by habit deletes nothing.
        QCOMPARE(d.pesan.terakhir().bawaan, ui::Jawaban::Tidak);
        QCOMPARE(d.hitung(QStringLiteral("Hutang")), 10);

        d.pesan.jawab(ui::Jawaban::Ya);
        // This time the request comes through the link A9, which must reach the same table as
        // Hapus(9).
        QTest::mouseClick(a9, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d.hitung(QStringLiteral("Hutang")), 0);
        QCOMPARE(d.hitung(QStringLiteral("Piutang")), 10);
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Proses hapus Data berhasil dilaksanakan    "));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Berhasil"));

        w->CmdClose->click();
        d.proses();
        QVERIFY(ui::jendelaUtama()->isEnabled());
        QVERIFY(!ui::jendela(QStringLiteral("FrmPengaturanDBHapus")));
    }

    void gagalTidakMenghapusDanBertanyaLagi_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalTidakMenghapusDanBertanyaLagi()
    {
        QFETCH(QString, jenis);
        DuniaBackoffice d(jenis);
        sepuluhHutang(d);
        // The third row refuses its deletion.
        if (d.db.sqlite())
            d.db.koneksi()->execute(
                QStringLiteral("CREATE TRIGGER tahan BEFORE DELETE ON Hutang WHEN OLD.Faktur = 'F2' "
                               "BEGIN SELECT RAISE(ABORT, 'baris dikunci'); END"));
        else
            d.db.koneksi()->execute(QStringLiteral(
                "CREATE TRIGGER tahan BEFORE DELETE ON Hutang FOR EACH ROW BEGIN IF OLD.Faktur = 'F2' THEN "
                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris dikunci'; END IF; END"));
        FrmPengaturanDBHapus* w = buka(d);
        // Yes starts the deletion, Ok closes the box that follows the failure, and No ends the
        // question asked again, which makes the three boxes counted below.
        d.pesan.jawab(ui::Jawaban::Ya);
        d.pesan.jawab(ui::Jawaban::Ok);
        d.pesan.jawab(ui::Jawaban::Tidak);
        w->Hapus(9);
        QCOMPARE(d.pesan.jumlah(), 3);
        QCOMPARE(d.pesan.kotak().at(1).judul, QStringLiteral("Ulangi"));
        QCOMPARE(d.pesan.kotak().at(1).tombol, ui::Tombol::Ok);
        QCOMPARE(d.pesan.kotak().at(2).teks, d.pesan.kotak().at(0).teks);
        // F2 is the third row, so F0 and F1 may already be gone when it refuses; ten rows left
        // means nothing of the attempt stays.
        QCOMPARE(d.hitung(QStringLiteral("Hutang")), 10);

        // The close box enables the main window as well.
        w->close();
        d.proses();
        QVERIFY(ui::jendelaUtama()->isEnabled());
        QVERIFY(!ui::jendela(QStringLiteral("FrmPengaturanDBHapus")));
    }
};

QTEST_MAIN(TstFrmPengaturanDBHapus)
#include "tst_FrmPengaturanDBHapus.moc"
