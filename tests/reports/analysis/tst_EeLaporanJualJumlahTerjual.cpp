// The quantity sold and bought windows on both engines: the question, one build per press in one transaction
// (a failing insert keeps the last build's rows and the list, says so and gives the button back), the counts
// and sums of the period with the stock read as a number, codes matched without regard to case, the numeric
// order, filters and dates that wait for the next press, the bought twin's zeros, the export of the whole
// scratch table and the print.
#include "reports/analysis/EeLaporanJualJumlahTerjual.h"

#include "../DuniaLaporan.h"

#include "reports/profit/BangunRating.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Twips.h"
#include "platform/workbook/Workbook.h"
#include "support/ProsesUji.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Seeds items and dated ratings, presses the button that asks its question and builds the scratch
// table, then compares that table, read by SQL, with the list on screen. The table holds every
// item with exact figures, while the list shows the filtered items with rounded ones, so the two
// are checked apart. Presses go through tekanProses, which waits for the table's write; reading
// the table sooner could meet the rows of the build before. Message boxes are answered and
// recorded by d.pesan, so an answer or a hook has to be set before the press that opens the box.
const QDate kHari = DuniaLaporan::kHariIni;

// Each row carries Rating1 as 1 and the quantity in Rating2, so an item's Rating1 in the scratch
// table equals its number of rows in the period.
void rating(DuniaLaporan& d, const QString& kode, const QDate& tanggal, const QString& jumlah,
            const QString& tabel = QStringLiteral("RatingBarang"))
{
    d.sisip(tabel,
            {{"Kode", kode}, {"Nama", "x"}, {"Tanggal", tanggal}, {"Rating1", "1"}, {"Rating2", jumlah}});
}

// Worked figures for 9 February to 10 March: BRG0001 has two rows, 2 + 1.5 = 3.5, one of them
// under a lower-case code, while the 7 falls a day too late. BRG0002 has one row of 9. BRG0003 has
// two rows, 12 and an empty text that counts as a row but adds 0. The stocks "12.5 strip", "80"
// and "" are to be read as 12.5, 80 and 0.
void isiToko(DuniaLaporan& d)
{
    d.sisip(QStringLiteral("Kategori"), {{"Kategori", "OBAT"}});
    d.sisip(QStringLiteral("Kategori"), {{"Kategori", "ALKES"}});
    d.suplier({{"Kode", "SUP01"}, {"Nama", "Sinar"}});
    d.barang({{"Kode", "BRG0001"},
              {"Nama", "Paracetamol"},
              {"Kategori", "OBAT"},
              {"SuplierKode", "SUP01"},
              {"SuplierNama", "Sinar"},
              {"Jumlah", "12.5 strip"}});
    d.barang({{"Kode", "BRG0002"}, {"Nama", "Kasa"}, {"Kategori", "ALKES"}, {"Jumlah", "80"}});
    d.barang({{"Kode", "BRG0003"}, {"Nama", "Plester"}, {"Kategori", "ALKES"}, {"Jumlah", ""}});
    rating(d, "BRG0001", kHari.addDays(-30), "2");
    rating(d, "brg0001", kHari, "1.5");
    rating(d, "BRG0001", kHari.addDays(1), "7");
    rating(d, "BRG0002", kHari, "9");
    rating(d, "BRG0003", kHari, "12");
    rating(d, "BRG0003", kHari, "");
}

// Row of the scratch table of an item: Rating1, Rating2, StokAkhir.
QStringList temp(DuniaLaporan& d, const QString& kode,
                 const QString& tabel = QStringLiteral("RatingBarang_Temp"))
{
    // The table name is put into the text because SQL cannot bind an identifier; the code is bound
    // as a value.
    const db::Rows r = d.baca(
        QStringLiteral("SELECT Rating1, Rating2, StokAkhir FROM %1 WHERE Kode = ?").arg(tabel), {kode});
    // Anything but exactly one row gives a text with the count, so the caller's comparison fails
    // and shows whether the item was missing or doubled.
    if (r.size() != 1)
        return {QStringLiteral("rows: %1").arg(r.size())};
    const db::Baris b = r.at(0);
    return {b.teks(QStringLiteral("Rating1")), b.teks(QStringLiteral("Rating2")),
            b.teks(QStringLiteral("StokAkhir"))};
}

// A press of "PROSES LIHAT" and the scratch table's write it started, to its end (the window lists
// before the table is written; a failed write is said when it ends).
void tekanProses(QPushButton* tombol)
{
    QTest::mouseClick(tombol, Qt::LeftButton);
    TungguTulisRating();
}

// The two engines write triggers differently, so the caller passes both texts and the one for the
// engine under test is run.
void pemicu(DuniaLaporan& d, bool mariadb, const QString& sqlite, const QString& maria)
{
    d.db.koneksi()->execute(mariadb ? maria : sqlite);
}

} // namespace

// The paths in dibuat_ belong to the test object, not to a single test, so that cleanup() can
// delete exported files after the test's own variables are gone.
class TstEeLaporanJualJumlahTerjual : public QObject {
    Q_OBJECT

    QStringList dibuat_;

private slots:
    // Qt Test runs this after every test function and data row, also after a failed check has left
    // the function early. Files and the print target are therefore put back here and not at the
    // end of a test.
    void cleanup()
    {
        for (const QString& p : std::as_const(dibuat_))
            QFile::remove(p);
        dibuat_.clear();
        print::aturTujuan(nullptr);
    }

    void proses_data() { DatabaseUji::tambahKolomJenis(); }
    void proses()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        isiToko(d);
        auto* w = d.bukaLaporan<EeLaporanJualJumlahTerjual>(QStringLiteral("EeLaporanJualJumlahTerjual"));
        QVERIFY(w);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH TERJUAL"));
        QCOMPARE(w->LV1->columnCount(), 9);
        // Opening the window builds nothing; the list stays empty until the first press.
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SEMUA"));
        // Two categories and one more entry; the supplier box below has one supplier and one more.
        QCOMPARE(w->TxtKategori->count(), 3);
        QCOMPARE(w->TxtSuplier->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtSuplier->count(), 2);
        QCOMPARE(w->TxtTanggal1->date(), kHari.addDays(-30));

        // No: nothing changes.
        d.pesan.jawab(ui::Jawaban::Tidak);
        tekanProses(w->CmdProses);
        QCOMPARE(d.pesan.jumlah(), 1);
        const ui::KotakPesan& k = d.pesan.terakhir();
        QCOMPARE(k.teks, QStringLiteral("Jika jumlah data cukup banyak, proses ini akan "
                                        "memerlukan waktu yang agak "
                                        "panjang. Apakah anda ingin melanjutkan?        "));
        QCOMPARE(k.judul, QString());
        // The enums are compared as int so that a failure prints their values.
        QCOMPARE(int(k.ikon), int(ui::Ikon::Tanya));
        QCOMPARE(int(k.bawaan), int(ui::Jawaban::Ya));
        QCOMPARE(d.baca(QStringLiteral("SELECT COUNT(*) AS n FROM RatingBarang_Temp"))
                     .at(0)
                     .teks(QStringLiteral("n")),
                 QStringLiteral("0"));

        // One build per press: every item once, counted by a trigger on the scratch table.
        const bool maria = jenis == QStringLiteral("mariadb");
        // The counter sees the inserts themselves, which the final rows cannot show: a build that
        // wrote the items twice and replaced the first set would leave the same three rows but
        // count 6.
        d.db.koneksi()->execute(QStringLiteral("CREATE TABLE HitungUji (n INT)"));
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO HitungUji (n) VALUES (0)"));
        pemicu(d, maria,
               QStringLiteral("CREATE TRIGGER hitung_uji AFTER INSERT ON "
                              "RatingBarang_Temp BEGIN UPDATE HitungUji "
                              "SET n = n + 1; END"),
               QStringLiteral("CREATE TRIGGER hitung_uji AFTER INSERT ON "
                              "RatingBarang_Temp FOR EACH ROW UPDATE "
                              "HitungUji SET n = n + 1"));
        // The hook runs while the question is open and shows that the button keeps its caption
        // until the user has answered. The earlier No held for one box: no new answer is set here,
        // and the build runs.
        d.pesan.saatKotak(
            [&](const ui::KotakPesan&) { QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT")); });
        tekanProses(w->CmdProses);
        // One box more than before, the question itself; a build that succeeds shows no message.
        QCOMPARE(d.pesan.jumlah(), 2);
        QCOMPARE(d.baca(QStringLiteral("SELECT n FROM HitungUji")).at(0).teks(QStringLiteral("n")),
                 QStringLiteral("3"));
        QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT"));
        QVERIFY(w->CmdProses->isEnabled());
        // BRG0001 takes the row stored as "brg0001" into its own sum, and the sale dated 11 March
        // stays out.
        QCOMPARE(temp(d, "BRG0001"), (QStringList{"2", "3.5", "12.5"}));
        QCOMPARE(temp(d, "BRG0002"), (QStringList{"1", "9", "80"}));
        QCOMPARE(temp(d, "BRG0003"), (QStringList{"2", "12", "0"}));
        // The title gains the word OBAT once a build has been listed.
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
        // By the number, not the text: 12 above 9 above 3.5.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"BRG0003", "BRG0002", "BRG0001"}));
        // The list rounds to whole numbers with halves going to the even neighbour, so 3.5 becomes
        // 4 and 12.5 becomes 12. The scratch table checked above keeps the decimals.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 7), (QStringList{"12", "9", "4"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 8), (QStringList{"0", "80", "12"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "3"}));

        // Filters and dates wait for the next press; an activation changes nothing.
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("alkes"));
        w->TxtTanggal1->setDate(kHari.addDays(1));
        // Called directly, as coming back to the window would; neither it nor the changed boxes
        // may touch the three listed rows.
        w->Form_Activate();
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        // A first day after the last: every item 0 / 0, through the category filter.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"BRG0002", "BRG0003"}));
        // BRG0001 is filtered out of the list as OBAT but is still rebuilt in the table: the
        // filters narrow the list, not the build. The counter agrees, going from 3 to 6 for three
        // more inserts.
        QCOMPARE(temp(d, "BRG0001"), (QStringList{"0", "0", "12.5"}));
        QCOMPARE(d.baca(QStringLiteral("SELECT n FROM HitungUji")).at(0).teks(QStringLiteral("n")),
                 QStringLiteral("6"));

        // A failing insert: the last build's rows and the list stay, it is said, the button returns.
        w->TxtTanggal1->setDate(kHari.addDays(-30));
        // The trigger refuses BRG0003 alone, so other items may already be written when the build
        // fails, and the old rows survive only if the whole transaction is rolled back. With the
        // start date moved back, a build that went through would give BRG0001 2 and 3.5 again,
        // which tells new rows from old ones.
        pemicu(d, maria,
               QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON "
                              "RatingBarang_Temp WHEN NEW.Kode = 'BRG0003' "
                              "BEGIN SELECT RAISE(ABORT, 'gagal uji'); END"),
               QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON "
                              "RatingBarang_Temp FOR EACH ROW BEGIN IF "
                              "NEW.Kode = 'BRG0003' THEN SIGNAL SQLSTATE '45000' "
                              "SET MESSAGE_TEXT = 'gagal uji'; END "
                              "IF; END"));
        // Clearing the record makes the count below start from nothing: the question and the
        // failure, two boxes.
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Ya);
        // The failure's message stands over the button as it is again, not over the waiting caption.
        QString tombolSaatPesan;
        // The outer hook runs at the question and sets the inner one for the box after it, so the
        // caption is read while the failure message is open.
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            d.pesan.saatKotak([&](const ui::KotakPesan&) {
                tombolSaatPesan = w->CmdProses->text() + QString::number(w->CmdProses->isEnabled());
            });
        });
        tekanProses(w->CmdProses);
        // The caption followed by the enabled state, where 1 means the button can be pressed.
        QCOMPARE(tombolSaatPesan, QStringLiteral("PROSES LIHAT1"));
        QCOMPARE(d.pesan.jumlah(), 2);
        // Only the opening words are compared, as the text goes on after them; the full message is
        // printed if the check fails.
        QVERIFY2(d.pesan.terakhir().teks.startsWith(
                     QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")),
                 qPrintable(d.pesan.terakhir().teks));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        // Still the zeros of the build before, not 2 and 3.5.
        QCOMPARE(temp(d, "BRG0001"), (QStringList{"0", "0", "12.5"}));
        QCOMPARE(d.baca(QStringLiteral("SELECT COUNT(*) AS n FROM RatingBarang_Temp"))
                     .at(0)
                     .teks(QStringLiteral("n")),
                 QStringLiteral("3"));
        // The order tells the builds apart too: the new figures, 12 and 9, would have put BRG0003
        // first.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"BRG0002", "BRG0003"}));
        QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT"));
        QVERIFY(w->CmdProses->isEnabled());
    }

    void dibeli_data() { DatabaseUji::tambahKolomJenis(); }
    void dibeli()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        isiToko(d);
        // One more sale, in the table of the sold side. The bought report must not see it, so
        // BRG0001 stays at 0 and 0 below.
        rating(d, "BRG0001", kHari, "5", QStringLiteral("RatingBarang"));
        auto* w = d.bukaLaporan<EeLaporanBeliJumlahDibeli>(QStringLiteral("EeLaporanBeliJumlahDibeli"));
        QVERIFY(w);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH DIBELI"));
        QCOMPARE(w->LV1->judulKolom(7), QStringLiteral("Jumlah Item Dibeli (total isi)"));
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QCOMPARE(temp(d, "BRG0001", "RatingBeliBarang_Temp"), (QStringList{"0", "0", "12.5"}));
        // The two windows write to separate scratch tables, so a build of the bought one leaves
        // the sold one's table empty.
        QCOMPARE(d.baca(QStringLiteral("SELECT COUNT(*) AS n FROM RatingBarang_Temp"))
                     .at(0)
                     .teks(QStringLiteral("n")),
                 QStringLiteral("0"));
        // Equal zeros come by code.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"BRG0001", "BRG0002", "BRG0003"}));
    }

    void eksport()
    {
        DuniaLaporan d;
        isiToko(d);
        auto* w = d.bukaLaporan<EeLaporanJualJumlahTerjual>(QStringLiteral("EeLaporanJualJumlahTerjual"));
        QVERIFY(w);
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        // Typed after the build and without another press, so the export could be narrowed only by
        // reading the box itself; it must still hold three rows.
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("OBAT"));
        // Takes the place of opening the file for the user and records the path, which is how the
        // test learns where the workbook was written.
        PasangProsesUji proses;
        QTest::mouseClick(w->CmdEksport, Qt::LeftButton);
        QCOMPARE(proses->dibuka.size(), 1);
        // Noted before the workbook is read, so that cleanup() removes the file even when a later
        // check fails.
        dibuat_ << proses->dibuka.last();
        const workbook::Lembar l = workbook::bacaWorkbook(proses->dibuka.last()).lembar.value(0);
        QCOMPARE(l.nama, QStringLiteral("Sheet1"));
        // The whole table, whatever the filters, no header, the nine columns in the table's order.
        QCOMPARE(l.jumlahBaris(), 3);
        QCOMPARE(l.jumlahKolom(), 9);
        // The rows are searched by code because the export's row order is not part of what is
        // checked.
        int baris = -1;
        for (int i = 0; i < 3; ++i)
            if (l.sel(i, 0).teks() == QStringLiteral("BRG0001"))
                baris = i;
        QVERIFY(baris >= 0);
        QCOMPARE(l.sel(baris, 1).teks(), QStringLiteral("Paracetamol"));
        QCOMPARE(l.sel(baris, 3).teks(), QStringLiteral("SUP01"));
        // This column has to come out as an empty cell, not as some text.
        QVERIFY(l.sel(baris, 5).isKosong());
        // The exported figures are those of the table: 3.5 and 12.5, where the list shows 4 and
        // 12.
        QCOMPARE(l.sel(baris, 7).teks(), QStringLiteral("3.5"));
        QCOMPARE(l.sel(baris, 8).teks(), QStringLiteral("12.5"));
    }

    // A lost connection during a build is said as such; the list stays and the button returns.
    void koneksiPutus()
    {
        DuniaLaporan d;
        isiToko(d);
        auto* w = d.bukaLaporan<EeLaporanJualJumlahTerjual>(QStringLiteral("EeLaporanJualJumlahTerjual"));
        QVERIFY(w);
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        // The original connection is kept here while the global one is replaced by a closed one,
        // after a good build has filled the list.
        const db::KoneksiPtr asli = KoneksiDatabase;
        KoneksiDatabase = db::koneksiTertutup();
        d.pesan.bersihkan();
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and would otherwise leave the closed connection in the global.
        KoneksiDatabase = asli;
        // The question and then the failure. Its text and title differ from those of a failed
        // transaction, so the user can tell a lost connection from a refused write.
        QCOMPARE(d.pesan.jumlah(), 2);
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QVERIFY(w->CmdProses->isEnabled());
    }

    void cetakDanTata()
    {
        DuniaLaporan d;
        d.masuk(QStringLiteral("Budi"));
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", "TOKO"}, {"Nilai02", "A"}, {"Nilai03", "B"}});
        // 81 items are one more than a page holds. They have no ratings, so they are equal at 0
        // and come by code, which the three-digit padding keeps in numeric order.
        for (int i = 1; i <= 81; ++i)
            d.barang({{"Kode", QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'))},
                      {"Nama", "Nama barang yang panjang sekali ya"},
                      {"Kategori", "OBAT"},
                      {"Jumlah", "1"}});
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanJualJumlahTerjual>(QStringLiteral("EeLaporanJualJumlahTerjual"));
        QVERIFY(w);
        w->CetakLAPORAN();
        // The empty list is caught before any document is started.
        QCOMPARE(rekam->dokumen.size(), 0); // nothing listed yet
        d.pesan.jawab(ui::Jawaban::Ya);
        tekanProses(w->CmdProses);
        w->Timer1_Timer();
        QCOMPARE(w->CmdCetak->text(), QStringLiteral("Cetak rating barang"));
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        // The pages are joined into one list of lines, so that headings can be counted and found
        // wherever a page begins.
        QStringList semua;
        for (int h = 0; h < rekam->terakhir().halaman.size(); ++h)
            semua << rekam->terakhir().baris(h);
        const QString garis = QStringLiteral("5:") + QString(140, QLatin1Char('_'));
        const int awal = int(semua.indexOf(QStringLiteral("5:TOKO")));
        // The long name is cut to 30 characters, "Nama barang yang panjang sekal", and the empty
        // supplier code and name leave no pieces at 100 and 120.
        QCOMPARE(semua.mid(awal, 9),
                 (QStringList{"5:TOKO", "5:A", "5:B", "5:LAPORAN JUMLAH OBAT TERJUAL",
                              "5:Periode|24::|26:09 February 2024 - 10 March 2024", garis,
                              "5:No.|15:Kode|40:Nama|80:Kategori|100:Kode Suplier|120:Nama "
                              "Suplier|145:n-Trs|"
                              "155:n-Terjual|170:StokAkhir",
                              garis,
                              "5: 1 |15:B001|40:Nama barang yang panjang "
                              "sekal|80:OBAT|145:0|155:0|170:1 "}));
        // Title and footer occur twice, once for each of the two pages.
        QCOMPARE(semua.count(QStringLiteral("5:LAPORAN JUMLAH OBAT TERJUAL")), 2);
        QCOMPARE(semua.count(QStringLiteral("5:Cetak: 10-03-2024 12:00  Oleh: Budi ")), 2);
        // The last "TOKO" opens the second page, and eight lines further is its first detail line,
        // as on the first page. Item 81 stands there, so 80 items fit on page one.
        const int kedua = int(semua.lastIndexOf(QStringLiteral("5:TOKO")));
        QVERIFY(semua.value(kedua + 8).startsWith(QStringLiteral("5: 81 |15:B081|")));

        w->resize(ui::twip(15000), ui::twip(9000));
        // The pending events are run first, so that the buttons have been moved for the new size
        // when their places are read. The print and export buttons then stand 1000 twips above the
        // bottom edge, 9000 - 8000.
        DuniaLaporan::proses();
        QCOMPARE(w->CmdCetak->pos(), QPoint(ui::twip(120), ui::twip(8000)));
        QCOMPARE(w->CmdEksport->pos(), QPoint(ui::twip(2280), ui::twip(8000)));
        QCOMPARE(w->CmdProses->pos(), QPoint(ui::twip(9240), ui::twip(1200)));
    }
};

QTEST_MAIN(TstEeLaporanJualJumlahTerjual)
#include "tst_EeLaporanJualJumlahTerjual.moc"
