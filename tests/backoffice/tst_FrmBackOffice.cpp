// The back-office menu: the ribbon opens it, its links and buttons reach their windows once each,
// the clipped import links, the hover colours, a whole-table export and the dated backup.
#include "DuniaBackoffice.h"

#include "backoffice/CadanganDatabase.h"
#include "backoffice/FrmBackOffice.h"
#include "shell/FrmMuka.h"
#include "platform/ui/MenuTautan.h"
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Sends a move straight to w, which must not be null, without touching the real cursor. No button
// is held, so Qt drops the move for a widget whose mouse tracking is off.
void gerak(QWidget* w)
{
    const QPointF p(1, 1);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Clicks near the top left corner instead of the default centre, then lets pending work run so
// that the caller can look at the result at once.
void klik(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    DuniaBackoffice::proses();
}

} // namespace

// Each test builds its own DuniaBackoffice and calls masuk() before it opens the menu, so no test
// leans on windows or rows left by another.
class TstFrmBackOffice : public QObject {
    Q_OBJECT
private slots:
    void dibukaRibbonDanTautanTerpotong()
    {
        DuniaBackoffice d;
        d.masuk();
        // This test opens the menu by its ribbon key; the others go through bukaLewat() with the
        // window's name alone.
        FrmBackOffice* w =
            d.buka<FrmBackOffice>(QStringLiteral("backoffice"), QStringLiteral("FrmBackOffice"));
        QVERIFY(w);
        // A1..A3 lie inside the import group, A4 and A5 wholly below its edge.
        for (const char* n : {"A1", "A2", "A3"})
            QVERIFY(w->Frame1->rect().contains(w->tautan(QString::fromLatin1(n))->geometry().topLeft()));
        for (const char* n : {"A4", "A5"})
            QVERIFY(w->tautan(QString::fromLatin1(n))->y() >= w->Frame1->height());
        // QRect::bottom() is the last row inside the rectangle, y + height - 1. With y 40 and
        // height 20 it is 59, so one is added to get the edge, which must meet the frame's height
        // exactly.
        QCOMPARE(w->tautan("A3")->geometry().bottom() + 1, w->Frame1->height());
        int tampak = 0;
        // isVisibleTo(w) asks whether a button would show if w did, so the count does not depend
        // on the menu being on screen.
        for (QPushButton* b : {w->CmdBarcode, w->CmdBarcode2, w->CmdKodeOtomatis, w->CmdStokOpname,
                               w->CmdWallpaper, w->CmdBackUpDatabase})
            tampak += b->isVisibleTo(w) ? 1 : 0;
        QCOMPARE(tampak, 5);
        QVERIFY(!w->CmdBackUpDatabase->isVisibleTo(w));
    }

    void membukaJendelaSekali()
    {
        DuniaBackoffice d;
        d.masuk();
        auto* w = d.bukaLewat<FrmBackOffice>(QStringLiteral("FrmBackOffice"));
        klik(w->tautan("A3"));
        QVERIFY(ui::jendela(QStringLiteral("FfImportPelanggan")));
        w->CmdBarcode->click();
        d.proses();
        // The pointer is kept: comparing it after a second click shows that the same window is
        // found again, where a mere check for existence would also pass for a fresh one.
        QWidget* lembar = ui::jendela(QStringLiteral("FrmBarcode2"));
        QVERIFY(lembar && lembar->isWindow() && lembar->isVisible());
        w->CmdBarcode->click();
        QCOMPARE(ui::jendela(QStringLiteral("FrmBarcode2")), lembar);
        // The numbers cross: CmdBarcode opens FrmBarcode2, while CmdBarcode2 opens FrmBarcode.
        w->CmdBarcode2->click();
        QVERIFY(ui::jendela(QStringLiteral("FrmBarcode")));
        w->CmdKodeOtomatis->click();
        QVERIFY(ui::jendela(QStringLiteral("FrmKodeOtomatis")));
        w->CmdStokOpname->click();
        d.proses();
        // As with the barcode sheet, the first window is remembered so that the second click can
        // be checked against it.
        QWidget* opname = ui::jendela(QStringLiteral("DjStokOpname"));
        QVERIFY(opname);
        w->CmdStokOpname->click();
        d.proses();
        QCOMPARE(ui::jendela(QStringLiteral("DjStokOpname")), opname);
        // The menu closes; the windows it opened stay.
        w->CmdKeluar->click();
        d.proses();
        QVERIFY(!ui::jendela(QStringLiteral("FrmBackOffice")));
        QVERIFY(ui::jendela(QStringLiteral("FrmBarcode")));
    }

    void warnaSorot()
    {
        DuniaBackoffice d;
        d.masuk();
        auto* w = d.bukaLewat<FrmBackOffice>(QStringLiteral("FrmBackOffice"));
        const QColor biru(0, 0, 255), merah(255, 0, 0);
        // At most one link is red: entering A12 also has to turn A11 back to blue.
        gerak(w->tautan("A11"));
        QCOMPARE(w->tautan("A11")->warna(), merah);
        gerak(w->tautan("A12"));
        QCOMPARE(w->tautan("A11")->warna(), biru);
        QCOMPARE(w->tautan("A12")->warna(), merah);
        // Moves over the group frame, its header or Label16 leave the red link alone. Only a move
        // over the form's own surface resets it.
        gerak(w->Frame2);
        gerak(w->Frame2->findChild<QLabel*>(QStringLiteral("Header")));
        gerak(w->Label16);
        QCOMPARE(w->tautan("A12")->warna(), merah);
        gerak(w);
        QCOMPARE(w->tautan("A12")->warna(), biru);
        // BiruSemuaTombol() is called directly here, so the reset must work without a mouse move.
        gerak(w->tautan("A1"));
        w->BiruSemuaTombol();
        QCOMPARE(w->tautan("A1")->warna(), biru);
    }

    void eksportSeluruhTabel()
    {
        DuniaBackoffice d;
        d.barang({{"Kode", "BRG01"}, {"Nama", "Beras"}});
        d.masuk();
        auto* w = d.bukaLewat<FrmBackOffice>(QStringLiteral("FrmBackOffice"));
        klik(w->tautan("A11"));
        // The export hands its file to the process object, and the test's one records the path in
        // dibuka, which is how the file is found.
        QCOMPARE(d.prosesUji->dibuka.size(), 1);
        const workbook::Workbook wb = workbook::bacaWorkbook(d.prosesUji->dibuka[0]);
        QCOMPARE(wb.lembar[0].nama, QStringLiteral("Sheet1"));
        // Row 0 already holds the first record, so the sheet has no heading row; the second index
        // is the column.
        QCOMPARE(wb.lembar[0].sel(0, 0).teks(), QStringLiteral("BRG01"));
        QCOMPARE(wb.lembar[0].sel(0, 1).teks(), QStringLiteral("Beras"));
        QFile::remove(d.prosesUji->dibuka[0]);
    }

    void backupBertanggalMenimpa()
    {
        DuniaBackoffice d;
        // A set clock makes the dated file name predictable, and both backups below fall on the
        // same day and so on the same path.
        sys::aturJam(QDateTime(QDate(2015, 3, 7), QTime(9, 0)));
        d.masuk();
        auto* w = d.bukaLewat<FrmBackOffice>(QStringLiteral("FrmBackOffice"));
        const QString path = fileBackupBertanggal();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("2015-03-07-Database.db"));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(sys::folderProgram()).absoluteFilePath());
        w->FungsiBackUpDatabase();
        QVERIFY(QFile::exists(path));
        // The item is added between the two backups. The first copy has no such row, so a count of
        // 1 further down proves that the second replaced it.
        d.barang({{"Kode", "BARU"}});
        w->FungsiBackUpDatabase();
        // The copy is opened through a connection of its own, so the count comes from the backup
        // file and not from the live database.
        auto k = db::bukaSqlite(path, QString());
        QCOMPARE(k->query(QStringLiteral("SELECT count(*) FROM MASTERBARANG")).at(0).nilai(0).toInt(), 1);
        // The program's own connection must survive a backup, or later queries would fail.
        QVERIFY(KoneksiDatabase->isOpen());
        QCOMPARE(d.pesan.jumlah(), 0);
        sys::aturJam(std::nullopt);
    }

    void gantiWallpaper()
    {
        DuniaBackoffice d;
        d.masuk();
        auto* w = d.bukaLewat<FrmBackOffice>(QStringLiteral("FrmBackOffice"));
        const QString wallpaper = sys::fileProgram(QStringLiteral("wallpaper.jpg"));
        // A wallpaper left by an earlier run would make the existence checks below meaningless.
        QFile::remove(wallpaper);
        // Cancel: nothing changes, nothing is said.
        w->CmdWallpaper->click();
        // No path is queued in d.file yet, so the request is answered as a cancel; diminta records
        // it all the same, with its filter.
        QCOMPARE(d.diminta.last().filter, QStringLiteral("File Gambar JPG (*.jpg)"));
        QVERIFY(!QFile::exists(wallpaper));
        QImage gambar(8, 8, QImage::Format_RGB32);
        gambar.fill(Qt::red);
        const QString pilihan = d.env.file(QStringLiteral("pantai.jpg"));
        QVERIFY(gambar.save(pilihan, "JPG"));
        // The answer has to be queued before the click, because the click asks for it.
        d.file.enqueue(pilihan);
        w->CmdWallpaper->click();
        QVERIFY(QFile::exists(wallpaper));
        // Equal bytes mean that a picture that fits the screen is copied as it is, not encoded
        // again.
        QCOMPARE(d.env.bacaFile(QStringLiteral("pantai.jpg")), [&] {
            QFile f(wallpaper);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }());
        QCOMPARE(d.pesan.jumlah(), 0);

        // A picture that is not a JPEG, or one of no sane size, is refused when chosen, and the
        // wallpaper stays; one larger than the screen is kept at the screen's size.
        const QByteArray sebelum = d.env.bacaFile(QStringLiteral("pantai.jpg"));
        const QString png = d.env.file(QStringLiteral("gambar.jpg"));
        // The name ends in .jpg but the content is PNG, so the refusal must come from the data and
        // not from the extension.
        QVERIFY(gambar.save(png, "PNG"));
        d.file.enqueue(png);
        w->CmdWallpaper->click();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Ubah Wallpaper"));
        QCOMPARE(d.pesan.terakhir().teks,
                 QStringLiteral("Gambar tidak bisa dipakai sebagai wallpaper: ") + png + QStringLiteral(" (bukan gambar JPEG)"));
        QFile tersimpan(wallpaper);
        QVERIFY(tersimpan.open(QIODevice::ReadOnly));
        QCOMPARE(tersimpan.readAll(), sebelum);
        // Closed before the next click rewrites this file; on Windows an open handle can block
        // that.
        tersimpan.close();
        const QSize layar = FrmMuka::ukuranLayar();
        // Doubling both sides keeps the screen's proportions, so the reduced picture comes out at
        // exactly the screen's size.
        QImage besar(layar.width() * 2, layar.height() * 2, QImage::Format_RGB32);
        besar.fill(Qt::blue);
        const QString lebar = d.env.file(QStringLiteral("besar.jpg"));
        QVERIFY(besar.save(lebar, "JPG"));
        d.file.enqueue(lebar);
        w->CmdWallpaper->click();
        // Still the one message from the refused PNG: reducing a picture is done silently.
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(QImage(wallpaper).size(), layar);

        // The underlined letter: Alt+W asks for a picture as the button does; Alt+D, the hidden
        // backup button's letter, does nothing.
        QCOMPARE(w->CmdWallpaper->text(), QStringLiteral("Ubah &Walpaper"));
        QCOMPARE(w->CmdBackUpDatabase->text(), QStringLiteral("Backup &Database"));
        // Earlier clicks have already added requests, so only the growth from here counts. The
        // queue is empty again, so Alt+W ends as a cancel and writes nothing.
        const qsizetype diminta = d.diminta.size();
        QTest::keyClick(w->CmdWallpaper, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(d.diminta.size(), diminta + 1);
        QTest::keyClick(w->CmdWallpaper, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(d.diminta.size(), diminta + 1);
        QCOMPARE(d.pesan.jumlah(), 1);
    }
};

QTEST_MAIN(TstFrmBackOffice)
#include "tst_FrmBackOffice.moc"
