// The import wizard as the operator drives it: the template opens, a chosen file lists its own
// sheets only, a sheet fills the preview, Yes stores it in one go, and the closing text tells what
// was refused.
#include "DuniaBackoffice.h"

#include "backoffice/JendelaImpor.h"
#include "platform/system/Sistem.h"
#include "platform/system/Terpisah.h"
#include "platform/workbook/Workbook.h"
#include "support/WorkbookBuatan.h"
#include "support/UkuranProses.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

using namespace wp;
using workbook::Sel;

namespace {

// Operates the import windows from the choice of a file to the stored rows, mostly with workbooks
// written on the spot. Paths queued in d.file answer the file chooser and answers queued in
// d.pesan the message boxes, so both must be queued before the click that asks. A test then picks
// a sheet with pilihSheet(), reads the preview from the model of LV1, and after CmdProses compares
// the closing text and the rows in MASTERBARANG. tulisWorkbook() writes every cell as text and
// returns the path, so that the call itself can be queued.
QString tulisWorkbook(const QString& path, const QList<QPair<QString, QList<QStringList>>>& lembar)
{
    workbook::PenulisXlsx p(path);
    for (const auto& [nama, baris] : lembar) {
        const int l = p.tambahLembar(nama);
        for (int r = 0; r < baris.size(); ++r)
            for (int c = 0; c < baris[r].size(); ++c)
                p.tulis(l, r, c, Sel::dariTeks(baris[r][c]));
    }
    p.simpan();
    return path;
}

// Returns the entries in order, so one comparison catches a missing sheet, a wrong order and a
// leftover of the previous file.
QStringList isiCombo(QComboBox* c)
{
    QStringList s;
    for (int i = 0; i < c->count(); ++i)
        s << c->itemText(i);
    return s;
}

// setCurrentIndex() emits no activated signal, so ShowExcelFields() is called directly to fill the
// preview. For a name not in the list findText() gives -1, which leaves no sheet selected.
void pilihSheet(JendelaImpor* w, const QString& nama)
{
    w->cmbSheets->setCurrentIndex(w->cmbSheets->findText(nama));
    w->ShowExcelFields();
}

} // namespace

class TstJendelaImpor : public QObject {
    Q_OBJECT
private slots:
    void fileBuatanDitolak_data();
    void fileBuatanDitolak();
    void pembacaDibunuhAtauDibatalkan();
    void kolomJauhDiKanan_data();
    void kolomJauhDiKanan();

    void templateDokter()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FfImportDokter>(QStringLiteral("FfImportDokter"));
        QVERIFY(w);
        QCOMPARE(w->TxtJudul->text(), QStringLiteral("IMPORT DATA DOKTER"));
        // Eleven columns against the template's ten: column 0 of the preview holds the row number,
        // so field n of the sheet stands in column n + 1.
        QCOMPARE(w->LV1->model()->columnCount(), 11);
        QCOMPARE(w->LV1->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Spesialis"));
        w->CmdTemplate->click();
        QCOMPARE(d.prosesUji->dibuka.size(), 1);
        const workbook::Workbook wb = workbook::bacaWorkbook(d.prosesUji->dibuka[0]);
        QCOMPARE(wb.lembar[0].nama, QStringLiteral("Sheet1"));
        QCOMPARE(wb.lembar[0].jumlahKolom(), 10);
        QCOMPARE(wb.lembar[0].sel(0, 0).teks(), QStringLiteral("Kode"));
        QCOMPARE(wb.lembar[0].sel(0, 9).teks(), QStringLiteral("Keterangan"));
        QFile::remove(d.prosesUji->dibuka[0]);
    }

    void fileKeduaTidakMembacaYangPertama()
    {
        DuniaBackoffice d;
        // Stored as ADA while the sheet brings ada: the refusal further down shows that codes are
        // compared without regard to case.
        d.barang({{"Kode", "ADA"}, {"Nama", "sudah ada"}});
        auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
        const QString satu = tulisWorkbook(d.env.file("satu.xlsx"),
                                           {{"Barang", {{"Kode", "Nama"}, {"B1", "Beras"}, {"ada", "ganda"}}},
                                            {"Lain", {{"Kode"}, {"L1"}}}});
        // The headings kode and NAMA differ in case from those of the first file and must still
        // find their columns.
        const QString dua =
            tulisWorkbook(d.env.file("dua.xlsx"), {{"Stok", {{"kode", "NAMA"}, {"B9", "Gula"}}}});
        d.file.enqueue(satu);
        w->CmdCari->click();
        QCOMPARE(w->txtExcelFile->text(), satu);
        QCOMPARE(d.diminta.last().filter, QStringLiteral("Excel file (*.xls *.xlsx)"));
        QCOMPARE(isiCombo(w->cmbSheets), (QStringList{"Barang", "Lain"}));
        pilihSheet(w, QStringLiteral("Barang"));
        QCOMPARE(w->LV1->model()->rowCount(), 2);
        QCOMPARE(w->LV1->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(w->LV1->model()->index(0, 1).data().toString(), QStringLiteral("B1"));

        d.file.enqueue(dua);
        w->CmdCari->click();
        QCOMPARE(isiCombo(w->cmbSheets), QStringList{"Stok"});
        // The new file empties the preview at once, before a sheet is chosen, so no row of the
        // first file stays on view beside the second's path.
        QCOMPARE(w->LV1->model()->rowCount(), 0);
        pilihSheet(w, QStringLiteral("Stok"));
        QCOMPARE(w->LV1->model()->index(0, 2).data().toString(), QStringLiteral("Gula"));

        // Cancel changes nothing.
        w->CmdCari->click();
        // No path was queued for this request, which the chooser answers as a cancel.
        QCOMPARE(w->txtExcelFile->text(), dua);

        d.file.enqueue(satu);
        w->CmdCari->click();
        pilihSheet(w, QStringLiteral("Barang"));
        d.pesan.jawab(ui::Jawaban::Ya);
        w->CmdProses->click();
        QCOMPARE(d.pesan.kotak().at(0).teks,
                 QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  "));
        QCOMPARE(d.pesan.kotak().at(0).bawaan, ui::Jawaban::Tidak);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Status Import"));
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Imported    \n")));
        QVERIFY(d.pesan.terakhir().teks.endsWith(QStringLiteral("Kode ditolak: ada")));
        // ADA from before and B1 from the sheet; ada added nothing.
        QCOMPARE(d.hitung(QStringLiteral("MASTERBARANG")), 2);

        // No writes nothing.
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Tidak);
        w->CmdProses->click();
        // The one box is the question itself: no status follows a No.
        QCOMPARE(d.pesan.jumlah(), 1);
    }

    // A big sheet goes back to the system once its window closes and the windows left are drawn: it
    // stayed resident until the next big list. The file chooser's note of the next request is made
    // after the sheet, as the program's later allocations would be, so the freed pages lie below it.
    void lembarBesarDilepasSaatDitutup()
    {
        DuniaBackoffice d;
        QList<QStringList> baris{{"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "HargaJual2",
                                  "Qty", "Jumlah", "SuplierKode", "SuplierNama", "Lokasi"}};
        for (int i = 0; i < 20000; ++i)
            baris << QStringList{QStringLiteral("B%1").arg(i),       QStringLiteral("Barang nomor %1").arg(i),
                                 QStringLiteral("Kategori %1").arg(i % 40), QStringLiteral("PCS"),
                                 QString::number(1000 + i),         QString::number(1200 + i),
                                 QString::number(1100 + i),         QStringLiteral("12"),
                                 QString::number(i % 900),          QStringLiteral("SUP%1").arg(i % 30),
                                 QStringLiteral("Suplier %1").arg(i % 30), QStringLiteral("RAK %1").arg(i % 50)};
        const QString path = tulisWorkbook(d.env.file("besar.xlsx"), {{"Barang", baris}});
        // Frees the test's own copy of the 20,000 rows, which would otherwise count in the memory
        // measured.
        baris.clear();
        // One round of opening, previewing and closing. The check macros return from the lambda
        // alone, so a failed check ends the round but not the test function.
        const auto bukaDanTutup = [&] {
            auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
            QVERIFY(w);
            d.file.enqueue(path);
            w->CmdCari->click();
            pilihSheet(w, QStringLiteral("Barang"));
            QCOMPARE(w->LV1->model()->rowCount(), 20000);
            d.diminta.append(d.diminta.last());
            QVERIFY(DuniaBackoffice::tutupDanLepas(QStringLiteral("FfImport1")));
        };
        const SisaPutaran s = ukurPutaranKedua(bukaDanTutup);
        // Logged whether the limit holds or not. The limit below is left out under
        // AddressSanitizer, which keeps freed memory in quarantine and would raise the figure.
        qInfo("impor 20.000 baris dibuka lalu ditutup: %.1f MB sebelum, %.1f MB sesudah", s.sebelum, s.sesudah);
#if !defined(__SANITIZE_ADDRESS__)
        // Some 3.8 MB stayed resident before; 0.5 MB is what a round leaves now.
        QVERIFY2(s.naik() <= 2, qPrintable(QStringLiteral("%1 MB").arg(s.naik())));
#endif
    }

    void fileRusakDanPathKosong()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FfImportSuplier>(QStringLiteral("FfImportSuplier"));
        w->cmdNext_Click();
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Please specify Excel source file"));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Error occured"));
        // The name says xlsx but the content starts like a PNG, so the refusal must come from what
        // the file holds.
        d.env.tulisFile(QStringLiteral("gambar.xlsx"), QByteArray("\x89PNG\r\n\x1a\n bukan workbook"));
        d.file.enqueue(d.env.file(QStringLiteral("gambar.xlsx")));
        w->CmdCari->click();
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("File Excel tidak bisa dibuka: ")));
        QCOMPARE(w->cmbSheets->count(), 0);
        // A sheet cut off is refused whole: no sheet to choose, nothing to store.
        d.file.enqueue(QStringLiteral(FOLDER_ASING "/terpotong.xlsx"));
        w->CmdCari->click();
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("File Excel tidak bisa dibuka: File Excel rusak atau tidak bisa dibaca: ")));
        QCOMPARE(w->cmbSheets->count(), 0);
        QCOMPARE(w->LV1->model()->rowCount(), 0);
    }
};


// Crafted files chosen in the window: one clear refusal, no sheet, no preview row, nothing written,
// within 2 s; the window goes on and reads a real file after them.
void TstJendelaImpor::fileBuatanDitolak_data()
{
    QTest::addColumn<QByteArray>("isi");
    // A proper heading row, so that the files built around it are refused for their bulk and not
    // for a missing Kode.
    const QByteArray kode = "<row r=\"1\">" + buatan::selTeks("A1", "Kode") + "</row>";
    // 0xFFFFFF00 is 256 bytes short of 4 GiB, while the sheet itself is one small row: the stated
    // size must not be allocated as given.
    QTest::newRow("sheet menyebut 4 GB") << buatan::xlsx(kode, 0xFFFFFF00u);
    QTest::newRow("sheet mengembang 1 GiB") << buatan::xlsxKembung(1LL << 30);
    QTest::newRow("256 MiB blank di antara dua baris") << buatan::xlsxKembung(256LL << 20);
    // What the file holds beyond its cells, read to a small budget each.
    QTest::newRow("64 MiB elemen kosong") << buatan::xlsxUlang(kode, "<x/>", 16LL << 20, {});
    // The empty element above takes 4 bytes, and 16 << 20 of them make 64 MiB. Here the same
    // address comes ten million times, so a count of distinct cells would stay at one.
    QTest::newRow("10 juta kali sel A1") << buatan::xlsxUlang("<row r=\"1\">", "<c r=\"A1\"><v>1</v></c>", 10000000, "</row>");
    QTest::newRow("10 juta teks bersama kosong")
        << buatan::xlsxUlang("<row r=\"1\"><c t=\"s\"><v>5</v></c></row>", {}, 0, {}, "<si/>", 10000000);
    // One stream under 1024 names costs its size again with each name that is read, though the
    // file holds it once.
    QTest::newRow("satu stream 1024 nama") << buatan::xlsxSatuStreamBanyakNama(1024, 1000000);
}

void TstJendelaImpor::fileBuatanDitolak()
{
    QFETCH(QByteArray, isi);
    DuniaBackoffice d;
    auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
    d.env.tulisFile(QStringLiteral("buatan.xlsx"), isi);
    d.file.enqueue(d.env.file(QStringLiteral("buatan.xlsx")));
    QElapsedTimer jam;
    jam.start();
    w->CmdCari->click();
    QVERIFY2(jam.elapsed() < buatan::kBatasBacaMs, qPrintable(QString::number(jam.elapsed())));
    QCOMPARE(d.pesan.jumlah(), 1);
    QVERIFY2(d.pesan.terakhir().teks.startsWith(
                 QStringLiteral("File Excel tidak bisa dibuka: File Excel rusak atau tidak bisa dibaca: ")),
             qPrintable(d.pesan.terakhir().teks));
    QCOMPARE(w->cmbSheets->count(), 0);
    QCOMPARE(w->LV1->model()->rowCount(), 0);
    QCOMPARE(d.hitung(QStringLiteral("MASTERBARANG")), 0);
    // The same window then reads a proper file, so the refusal left nothing behind that blocks the
    // next choice.
    d.file.enqueue(tulisWorkbook(d.env.file("baik.xlsx"), {{"Barang", {{"Kode"}, {"B1"}}}}));
    w->CmdCari->click();
    QCOMPARE(isiCombo(w->cmbSheets), QStringList{"Barang"});
}

// A reading process that is killed, or that the operator stops with Batal, leaves the window
// without a sheet: the killed one with the damaged file's refusal, Batal with no message.
void TstJendelaImpor::pembacaDibunuhAtauDibatalkan()
{
    DuniaBackoffice d;
    auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
    const QString baik = tulisWorkbook(d.env.file("baik.xlsx"), {{"Barang", {{"Kode"}, {"B1"}}}});
    const QString mati = d.env.file(QStringLiteral("pembaca-mati"));
    d.env.tulisFile(QStringLiteral("pembaca-mati"), QByteArray("#!/bin/sh\nkill -9 $$\n"));
    // Without the execute bit the script could not be started, and the test would see a failed
    // start in place of a killed reader.
    QFile(mati).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Puts the script in place of the program that reads workbooks. It sends itself signal 9, so
    // it ends without output and without an exit code of its own.
    wp::sys::aturProgramPembaca(mati);
    d.file.enqueue(baik);
    w->CmdCari->click();
    QVERIFY(d.pesan.terakhir().teks.startsWith(
        QStringLiteral("File Excel tidak bisa dibuka: File Excel rusak atau tidak bisa dibaca: ") + baik));
    QCOMPARE(w->cmbSheets->count(), 0);

    const QString lambat = d.env.file(QStringLiteral("pembaca-lambat"));
    // exec turns the shell into sleep, so stopping the process leaves no child running on. Its 30
    // s lie far above the 5 s allowed below, so waiting it out cannot pass for a cancel.
    d.env.tulisFile(QStringLiteral("pembaca-lambat"), QByteArray("#!/bin/sh\nexec sleep 30\n"));
    QFile(lambat).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    wp::sys::aturProgramPembaca(lambat);
    d.pesan.bersihkan();
    // Set before the click, which does not return until the reading ends; the timer fires in the
    // event loop that runs meanwhile. With w as its context it is dropped if the window goes
    // first.
    QTimer::singleShot(300, w, [] {
        // The progress window's Batal, as the operator presses it.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("KemajuanBaca"))
                if (auto* batal = t->findChild<QPushButton*>())
                    batal->click();
    });
    QElapsedTimer jam;
    jam.start();
    d.file.enqueue(baik);
    w->CmdCari->click();
    // Restored before the checks, since a failed check returns at once and would leave the slow
    // reader to the following tests.
    wp::sys::aturProgramPembaca(QString());
    QVERIFY2(jam.elapsed() < 5000, qPrintable(QString::number(jam.elapsed())));
    QCOMPARE(d.pesan.jumlah(), 0);
    QCOMPARE(w->cmbSheets->count(), 0);
}

// Cells far right (20,000 in column XFC, nothing else) cost what the same cells in column A do: the
// file chosen, its preview shown to the last row and PROSES done within 2 s, and the preview shows the
// sheet as it is: no layout column in it, or "Kode" found at XFC.
void TstJendelaImpor::kolomJauhDiKanan_data()
{
    QTest::addColumn<QString>("judul"); // XFC1
    QTest::addColumn<QString>("kodeBaris1");
    QTest::addColumn<int>("tersimpan");
    // Without the heading, row 1 is a number like the rest, no Kode is found and the 19,999 rows
    // below it are refused.
    QTest::newRow("hanya angka di XFC") << QString() << QString() << 0;
    QTest::newRow("Kode di XFC1") << QStringLiteral("Kode") << QStringLiteral("2") << 19999;
}

void TstJendelaImpor::kolomJauhDiKanan()
{
    QFETCH(QString, judul);
    QFETCH(QString, kodeBaris1);
    QFETCH(int, tersimpan);
    DuniaBackoffice d;
    auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
    w->resize(1000, 700);
    w->show();
    QByteArray isi;
    // Each number equals its sheet row, so a value in the preview tells where it came from. XFC is
    // column 24 * 676 + 6 * 26 + 3 = 16383, so work done per column instead of per filled cell
    // would show in the time.
    for (int r = 1; r <= 20000; ++r)
        isi += "<row r=\"" + QByteArray::number(r) + "\">" +
               (r == 1 && !judul.isEmpty() ? buatan::selTeks(QStringLiteral("XFC1"), judul)
                                           : buatan::selAngka(QStringLiteral("XFC%1").arg(r), r)) +
               "</row>";
    d.env.tulisFile(QStringLiteral("xfc.xlsx"), buatan::xlsx(isi));
    d.file.enqueue(d.env.file(QStringLiteral("xfc.xlsx")));
    QElapsedTimer jam;
    jam.start();
    w->CmdCari->click();
    pilihSheet(w, QStringLiteral("Sheet1"));
    w->LV1->scrollToBottom();
    // Paints the view at its last rows, so that the drawing counts in the time; the image itself
    // is not used.
    w->grab();
    d.pesan.jawab(ui::Jawaban::Ya);
    w->CmdProses->click();
    QVERIFY2(jam.elapsed() < 2000, qPrintable(QString::number(jam.elapsed())));

    QAbstractItemModel* m = w->LV1->model();
    QCOMPARE(m->rowCount(), 19999);
    // The row number and 15 fields, from Kode to DiskonPersen: the 16,383 columns of the sheet add
    // none.
    QCOMPARE(m->columnCount(), 16);
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kode"));
    QCOMPARE(m->headerData(15, Qt::Horizontal).toString(), QStringLiteral("DiskonPersen"));
    QCOMPARE(m->index(19998, 0).data().toString(), QStringLiteral("19999"));
    QCOMPARE(m->index(0, 1).data().toString(), kodeBaris1);
    // The last preview row has index 19998, shows number 19999 and comes from sheet row 20000: the
    // index starts at 0 and the heading takes a row.
    QCOMPARE(m->index(19998, 1).data().toString(), judul.isEmpty() ? QString() : QStringLiteral("20000"));
    for (int c = 2; c < m->columnCount(); ++c)
        QCOMPARE(m->index(0, c).data().toString(), QString());
    QCOMPARE(d.hitung(QStringLiteral("MASTERBARANG")), tersimpan);
    // With no row refused the text is the bare word and its blanks; otherwise it must give both
    // counts.
    if (tersimpan)
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Imported    "));
    else
        QVERIFY2(
            d.pesan.terakhir().teks.contains(QStringLiteral("Baris tersimpan: 0, baris ditolak: 19999 ")),
            qPrintable(d.pesan.terakhir().teks));
}

QTEST_MAIN(TstJendelaImpor)
#include "tst_JendelaImpor.moc"
