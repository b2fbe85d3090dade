// The stock per supplier report on both engines: the load lists the items saved with an empty
// supplier code, a code typed in small letters finds the supplier (the block shows the stored code,
// the print the typed text), the total of the stock as numbers, "SEMUA" in any case, and the print:
// 80 lines under one head, 81 under two, the cut cells and no total.
#include "reports/analysis/EeLaporanStokPerSuplier.h"

#include "../DuniaLaporan.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// The printed name is cut to 36 characters, which drops the closing " mlX".
const QString kNama40 = QStringLiteral("Obat batuk sirup anak rasa jeruk 100 mlX"); // 40 characters

// Six items for two suppliers, with quantities that tell the rounding and the empty cases apart:
// 9.5 for SUP01, 0.4 for SUP02 and 21.9 for all. Call it before the window is opened, since the
// load fills the code box and the first list.
void isiToko(DuniaLaporan& d)
{
    d.suplier({{"Kode", "SUP01"}, {"Nama", " Sinar Jaya "}, {"Alamat", "Jl. Pasar 1"}, {"Telpon", "0361"}});
    d.suplier({{"Kode", "SUP02"}, {"Nama", "Maju"}});
    d.barang({{"Kode", "B0"}, {"Nama", "Tanpa suplier"}, {"SuplierKode", ""}, {"Jumlah", "7"}});
    // No supplier code is given, so it is NULL in the table. The empty text does not match it, and
    // it shows up only under "SEMUA".
    d.barang({{"Kode", "BN"}, {"Nama", "Suplier NULL"}, {"Jumlah", "5"}});
    d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"SuplierKode", "SUP01"}, {"Jumlah", "10"}});
    d.barang({{"Kode", "B2"}, {"Nama", "Gula"}, {"SuplierKode", "SUP01"}, {"Jumlah", "2.5"}});
    d.barang({{"Kode", "B3"}, {"Nama", "Kopi"}, {"SuplierKode", "SUP01"}, {"Jumlah", "-3"}});
    d.barang({{"Kode", "B4"}, {"Nama", "Teh"}, {"SuplierKode", "SUP02"}, {"Jumlah", "0.4"}});
}

// Takes its own copy, so the caller's list keeps its order; for checks where the order of the rows
// is left open.
QStringList urut(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TstEeLaporanStokPerSuplier : public QObject {
    Q_OBJECT

private slots:
    void saringDanTotal_data() { DatabaseUji::tambahKolomJenis(); }
    void saringDanTotal()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        isiToko(d);
        auto* w = d.bukaLaporan<EeLaporanStokPerSuplier>(QStringLiteral("EeLaporanStokPerSuplier"));
        QVERIFY(w);
        // isVisibleTo asks whether the frame would show inside its window, so the answer does not
        // depend on the window being on the screen.
        QVERIFY(!w->Frame1->isVisibleTo(w));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN STOK PER SUPLIER"));
        // Loaded: "SEMUA" and the codes to choose, an empty text, so only the empty supplier code.
        QCOMPARE(w->TxtSuplierKode->count(), 3);
        QCOMPARE(w->TxtSuplierKode->itemText(0), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtSuplierKode->currentText(), QString());
        // B0 alone is listed; BN, whose supplier code is NULL, is not.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"B0"});
        QCOMPARE(w->TxtTotalStok->text(), QStringLiteral("7"));
        QCOMPARE(w->TxtSuplierKode2->text(), QString());
        QCOMPARE(w->TxtSuplierNama->text(), QString());

        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("sup01"));
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 1)), (QStringList{"B1", "B2", "B3"}));
        // This column is compared unsorted: the numbers follow the place in the list, whatever
        // items stand there.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "3"}));
        // The cells are sorted as text, which is why 10 comes before 2.5.
        QCOMPARE(urut(DuniaLaporan::kolom(w->LV1, 4)), (QStringList{"-3", "10", "2.5"})); // as stored
        // 10 + 2.5 - 3 = 9.5, shown as 10; the negative stock is taken off.
        QCOMPARE(w->TxtTotalStok->text(), QStringLiteral("10"));
        QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral("SUP01"));
        QCOMPARE(w->TxtSuplierNama->text(), QStringLiteral("Sinar Jaya"));
        QCOMPARE(w->TxtSuplierAlamat->text(), QStringLiteral("Jl. Pasar 1"));
        QCOMPARE(w->TxtSuplierTelpon->text(), QStringLiteral("0361"));

        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("SUP02"));
        // 0.4 rounds to "0", which is not the same as the empty total of a list with no rows
        // further down.
        QCOMPARE(w->TxtTotalStok->text(), QStringLiteral("0"));
        QCOMPARE(w->TxtSuplierAlamat->text(), QString());

        // A code no supplier has: nothing listed, no total, the typed code in the block.
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("XX9"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalStok->text(), QString());
        QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral("XX9"));

        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral(" semua "));
        // All six items, those with an empty or NULL supplier included. The block repeats the
        // typed text, blanks and all, and the total is 7 + 5 + 10 + 2.5 - 3 + 0.4 = 21.9, shown as
        // 22.
        QCOMPARE(w->LV1->topLevelItemCount(), 6);
        QCOMPARE(w->TxtSuplierKode2->text(), QStringLiteral(" semua "));
        QCOMPARE(w->TxtSuplierNama->text(), QString());
        QCOMPARE(w->TxtTotalStok->text(), QStringLiteral("22"));
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    // One head serves 80 rows, so row 81 is the first to need a second one.
    void cetak_data()
    {
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("kepala"); // heads printed
        QTest::newRow("80") << 80 << 1;
        QTest::newRow("81") << 81 << 2;
    }
    void cetak()
    {
        QFETCH(int, baris);
        QFETCH(int, kepala);
        DuniaLaporan d;
        d.masuk(QStringLiteral("Budi"));
        // The second head line is empty and is left out of the print, so the address follows the
        // shop name directly; the blanks around the name are dropped.
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", " TOKO "}, {"Nilai02", ""}, {"Nilai03", "Jl. Raya"}});
        // The supplier has no address or telephone, so those two head lines end at their colon
        // with no piece at column 26.
        d.suplier({{"Kode", "SUP01"}, {"Nama", "Sinar"}});
        // The name, category and unit are longer than their printed columns and are cut to 36, 20
        // and 10 characters. The quantity of 2.5 is printed as stored, not rounded.
        for (int i = 1; i <= baris; ++i)
            d.barang({{"Kode", QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'))},
                      {"Nama", kNama40},
                      {"Kategori", QString(25, QLatin1Char('k'))},
                      {"Satuan", QString(12, QLatin1Char('s'))},
                      {"SuplierKode", "SUP01"},
                      {"Jumlah", "2.5"}});
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanStokPerSuplier>(QStringLiteral("EeLaporanStokPerSuplier"));
        QVERIFY(w);
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("sup01"));
        QCOMPARE(w->LV1->topLevelItemCount(), baris);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        // The lines of all sheets are joined into one list, because the heads are counted by their
        // text and not by the sheet they stand on.
        QStringList semua;
        for (int h = 0; h < dok.halaman.size(); ++h)
            semua << dok.baris(h);
        const QString garis = QStringLiteral("5:") + QString(107, QLatin1Char('_'));
        const QStringList kepalaHalaman{"5:TOKO",
                                        "5:Jl. Raya",
                                        "5:LAPORAN STOK PER SUPLIER",
                                        "5:Kode Suplier|24::|26:sup01",
                                        "5:Nama Suplier|24::|26:Sinar",
                                        "5:Alamat Suplier|24::",
                                        "5:Telp. Suplier|24::",
                                        garis,
                                        "5:No.|15:Kode|40:Nama|80:Kategori|110:Stok|125:Satuan",
                                        garis};
        QCOMPARE(semua.count(QStringLiteral("5:LAPORAN STOK PER SUPLIER")), kepala);
        const int awal = int(semua.indexOf(QStringLiteral("5:TOKO")));
        // Stops here if no head was printed, before the index is used to cut the list.
        QVERIFY(awal >= 0);
        QCOMPARE(semua.mid(awal, kepalaHalaman.size()), kepalaHalaman);
        QCOMPARE(semua.value(awal + kepalaHalaman.size()),
                 QStringLiteral("5: 1 |15:B001|40:") + kNama40.left(36) + QStringLiteral("|80:") +
                     QString(20, QLatin1Char('k')) + QStringLiteral("|110:2.5|125:") +
                     QString(10, QLatin1Char('s')));
        // The rows run on over the heads; each head's page closes with its own footer, no total.
        QCOMPARE(semua.count(QStringLiteral("5:Cetak: 10-03-2024 12:00  Oleh: Budi")), kepala);
        for (const QString& b : semua)
            QVERIFY2(!b.contains(QStringLiteral("Total")), qPrintable(b));
        // Read backwards from the last footer: the rule, then the row with the highest number,
        // which shows that no row was lost and none follows the footer.
        const int akhir = int(semua.lastIndexOf(QStringLiteral("5:Cetak: 10-03-2024 12:00  Oleh: Budi")));
        QCOMPARE(semua.value(akhir - 1), garis);
        QVERIFY(semua.value(akhir - 2).startsWith(QStringLiteral("5: %1 |").arg(baris)));
        // The second head is as long as the first, so row 81 has to stand right after its ten
        // lines.
        if (kepala == 2) {
            const int kedua = int(semua.lastIndexOf(QStringLiteral("5:TOKO")));
            QVERIFY(semua.value(kedua + kepalaHalaman.size()).startsWith(QStringLiteral("5: 81 |15:B081|")));
        }
    }

    // With nothing listed, printing makes no document at all, not even a page with a head.
    void cetakKosongDanTata()
    {
        DuniaLaporan d;
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanStokPerSuplier>(QStringLiteral("EeLaporanStokPerSuplier"));
        QVERIFY(w);
        w->CetakLAPORAN();
        QCOMPARE(rekam->dokumen.size(), 0);
        // The height comes first and the width second: the buttons stand at 8000, which is 9000 -
        // 1000, and CmdKeluar at 13400, which is 15000 - 1600.
        w->aturTata(9000, 15000);
        QCOMPARE(w->CmdCetak->geometry(),
                 QRect(ui::twip(1680), ui::twip(8000), ui::twip(2055), ui::twip(375)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        print::aturTujuan(nullptr);
    }
};

QTEST_MAIN(TstEeLaporanStokPerSuplier)
#include "tst_EeLaporanStokPerSuplier.moc"
