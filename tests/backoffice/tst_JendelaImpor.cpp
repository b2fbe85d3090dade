// The import wizard as the operator drives it: the template opens, a chosen file lists its own
// sheets only, a sheet fills the preview, Yes stores it in one go, and the closing text tells what
// was refused.
#include "DuniaBackoffice.h"

#include "backoffice/JendelaImpor.h"
#include "platform/workbook/Workbook.h"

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

QStringList isiCombo(QComboBox* c)
{
    QStringList s;
    for (int i = 0; i < c->count(); ++i)
        s << c->itemText(i);
    return s;
}

void pilihSheet(JendelaImpor* w, const QString& nama)
{
    w->cmbSheets->setCurrentIndex(w->cmbSheets->findText(nama));
    w->ShowExcelFields();
}

} // namespace

class TstJendelaImpor : public QObject {
    Q_OBJECT
private slots:
    void templateDokter()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FfImportDokter>(QStringLiteral("FfImportDokter"));
        QVERIFY(w);
        QCOMPARE(w->TxtJudul->text(), QStringLiteral("IMPORT DATA DOKTER"));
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
        d.barang({{"Kode", "ADA"}, {"Nama", "sudah ada"}});
        auto* w = d.bukaLewat<FfImport1>(QStringLiteral("FfImport1"));
        const QString satu = tulisWorkbook(d.env.file("satu.xlsx"),
                                           {{"Barang", {{"Kode", "Nama"}, {"B1", "Beras"}, {"ada", "ganda"}}},
                                            {"Lain", {{"Kode"}, {"L1"}}}});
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
        QCOMPARE(w->LV1->model()->rowCount(), 0);
        pilihSheet(w, QStringLiteral("Stok"));
        QCOMPARE(w->LV1->model()->index(0, 2).data().toString(), QStringLiteral("Gula"));

        // Cancel changes nothing.
        w->CmdCari->click();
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
        QCOMPARE(d.hitung(QStringLiteral("MASTERBARANG")), 2);

        // No writes nothing.
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Tidak);
        w->CmdProses->click();
        QCOMPARE(d.pesan.jumlah(), 1);
    }

    void fileRusakDanPathKosong()
    {
        DuniaBackoffice d;
        auto* w = d.bukaLewat<FfImportSuplier>(QStringLiteral("FfImportSuplier"));
        w->cmdNext_Click();
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Please specify Excel source file"));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Error occured"));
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

QTEST_MAIN(TstJendelaImpor)
#include "tst_JendelaImpor.moc"
