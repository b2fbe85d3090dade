// The item, low-stock and expiry windows on both engines: no period in the item windows, their
// filters filled supplier first, the stock values and totals, the four item prints and the low-stock
// print of what the list shows; one event-log row per real activation of the low-stock window (none
// behind a message box); the expiry window's period of 1095 days, its filters back to "SEMUA" at every
// return with the dates kept, its total "0" when empty, its print; the menu brings the three forward.
#include "reports/stock/EeLaporanBarang.h"

#include "../DuniaLaporan.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"
#include "reports/EeLaporan.h"

#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Counts only the rows logged for opening the low-stock window, matched on both Aksi and
// Keterangan, so other events in HistoryProgram don't disturb the number. COUNT(*) gives one row
// even when nothing matches, so at(0) holds and the result is then 0.
int jumlahHistory(DuniaLaporan& d)
{
    return d
        .baca(QStringLiteral("SELECT COUNT(*) AS n FROM HistoryProgram WHERE Aksi = ? AND Keterangan = ?"),
              {QStringLiteral("Buka"), QStringLiteral("Membuka jendela laporan stok limit")})
        .at(0)
        .teks(QStringLiteral("n"))
        .toInt();
}

// Gives the entries in box order, so comparing with a list checks order and duplicates as well as
// content.
QStringList isiKotak(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// Takes the activation away with a message box and gives it back to the main window. The box is
// opened with show(), not exec(), so the function runs on and can close it itself. The event loop
// must turn after each switch, or the activation changes would not have reached the report window
// when the caller counts the log rows.
void kotakPesanDanKembali(DuniaLaporan& d)
{
    auto* kotak = new QMessageBox(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("y"),
                                  QMessageBox::Ok, d.utama());
    kotak->show();
    kotak->activateWindow();
    DuniaLaporan::proses(10);
    kotak->close();
    delete kotak;
    d.utama()->activateWindow();
    DuniaLaporan::proses(10);
}

// Leaves the window called nama for FrmMuka and comes back to it. Events are processed between the
// two switches so that leaving and returning arrive as two separate changes; the callers rely on
// the return being seen as a real activation.
void keLainDanKembali(const QString& nama)
{
    ui::beriFokus(QStringLiteral("FrmMuka"));
    DuniaLaporan::proses();
    ui::beriFokus(nama);
    DuniaLaporan::proses();
}

} // namespace

// Every test builds its own DuniaLaporan and so sets up its own rows. The three tests with a _data
// slot run once for each engine row; menuKeDepan runs once.
class TstEeLaporanBarang : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with barang() by its name. It supplies the "jenis" column that
    // QFETCH reads there, so a renamed test needs its _data slot renamed too.
    void barang_data() { DatabaseUji::tambahKolomJenis(); }
    void barang()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.sisip(QStringLiteral("Kategori"), {{"Kategori", "OBAT"}});
        d.suplier({{"Kode", "S01"}, {"Nama", "Sinar"}});
        d.barang({{"Kode", "B1"},
                  {"Nama", "Obat Batuk"},
                  {"Kategori", "OBAT"},
                  {"HargaBeli", "1250.5"},
                  {"HargaJual", "1500"},
                  {"Jumlah", "3"},
                  {"SuplierKode", "S01"}});
        // "Obat" differs from the "OBAT" of B1 only in case, which the category filter must
        // ignore. The NULL quantity must leave the purchase value cell blank instead of showing 0,
        // and with no supplier code the item drops out of the supplier filter.
        d.barang({{"Kode", "B2"},
                  {"Nama", "Obat Pusing"},
                  {"Kategori", "Obat"},
                  {"HargaBeli", "100"},
                  {"Jumlah", db::Null()}});
        // The empty category is what the emptied filter box has to find further down.
        d.barang({{"Kode", "B3"}, {"Kategori", ""}, {"HargaBeli", "5"}, {"Jumlah", "1"}});
        auto* w = d.bukaLaporan<EeLaporanBarang>(QStringLiteral("EeLaporanBarang"));
        QVERIFY(w);
        QVERIFY(w->Frame1->isHidden());
        // The category box holds "SEMUA" and the single Kategori row; the "Obat" and empty
        // categories on the items themselves add no entries.
        QCOMPARE(isiKotak(w->TxtKategori), (QStringList{"SEMUA", "OBAT"}));
        QCOMPARE(isiKotak(w->TxtSuplier), (QStringList{"SEMUA", "S01"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN DATA BARANG"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"B1", "B2", "B3"}));
        // Purchase value is quantity times HargaBeli: 3 x 1250.5 = 3751.5 for B1, blank for B2, 1
        // x 5 = 5 for B3. The sum 3756.5 is shown without decimals as 3,757. The sales total has
        // only B1 to count, 3 x 1500 = 4,500.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 10), (QStringList{"3751.5", "", "5"}));
        QCOMPARE(w->TxtTotalNilaiBeli->text(), QStringLiteral("Total Nilai Beli : 3,757"));
        QCOMPARE(w->TxtTotalNilaiJual->text(), QStringLiteral("Total Nilai Jual : 4,500"));

        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("obat"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"B1", "B2"}));
        w->TxtKategori->lineEdit()->clear(); // deleted to nothing: a condition on the empty text
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"B3"});
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("MAKANAN"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        // With no rows the total label is emptied, unlike the expiry window, whose total then
        // reads "0".
        QCOMPARE(w->TxtTotalNilaiBeli->text(), QString());
        // "SEMUA" must be recognised in small letters and with blanks around it. Taken literally
        // it would match no category, and the supplier filter below would find nothing instead of
        // B1.
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral(" semua "));
        DuniaLaporan::ketik(w->TxtSuplier, QStringLiteral("s01"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"B1"});
        // setCurrentIndex alone does not emit activated, which Qt sends for a user's choice, so
        // the test emits it by hand to stand for a pick. After the pick all three items are back
        // and the focus has moved to CmdKeluar.
        w->TxtSuplier->setCurrentIndex(0);
        emit w->TxtSuplier->activated(0);
        DuniaLaporan::proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QCOMPARE(QApplication::focusWidget(), w->CmdKeluar);

        // Each of the four buttons prints the list as shown.
        auto rekam = print::aturTujuanUji();
        // A recorded line is a row of pieces joined by "|", each a number, a colon and the text.
        // The titles are looked for on the first page, baris(0). Both stock buttons carry the same
        // title.
        const QList<QPair<QPushButton*, QString>> tombol{{w->CmdCetak, "5:LAPORAN DATA BARANG"},
                                                         {w->CmdCetakKatalog, "5:KATALOG HARGA"},
                                                         {w->CmdCetakStok, "1:STOK OPNAME"},
                                                         {w->CmdCetakStok2, "1:STOK OPNAME"}};
        for (const auto& [b, judul] : tombol) {
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY2(rekam->terakhir().baris(0).contains(judul), qPrintable(judul));
        }
        QCOMPARE(rekam->dokumen.size(), 4);
        // The latest document is the one from CmdCetakStok2, the last button clicked. The row for
        // B3 has its row number, code and quantity 1, then two empty brackets.
        QVERIFY(rekam->terakhir().baris(0).contains(
            QStringLiteral("1: 3 |10:B3|70:1|85:(             )|100:(        )")));
        // Ends the use of the recorder, so that tests running later in this program don't print
        // into it.
        print::aturTujuan(nullptr);

        // The height comes first and the width second: the list becomes 14500 wide, which only
        // fits in 15000. The expected numbers go through ui::twip as well, so the comparison holds
        // at whatever scale that function applies.
        w->aturTata(9000, 15000);
        QCOMPARE(w->CmdCetakStok2->geometry(),
                 QRect(ui::twip(6600), ui::twip(8000), ui::twip(2055), ui::twip(375)));
        QCOMPARE(w->LV1->size(), QSize(ui::twip(14500), ui::twip(5900)));
    }

    void stokLimit_data() { DatabaseUji::tambahKolomJenis(); }
    void stokLimit()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.masuk(QStringLiteral("Budi"));
        // Pairs of StokMin and Jumlah. 9 under 10 is listed, while 11 and exactly 10 are not, so
        // the limit itself is still enough. The text "abc" under 5 is listed too. An empty minimum
        // with 0 in stock stays out, but a NULL minimum is listed even with 3 in stock.
        const QList<QPair<QVariant, QVariant>> barang{{"10", "11"}, {"10", "9"},  {"", "0"},
                                                      {"10", "10"}, {"5", "abc"}, {db::Null(), "3"}};
        for (int i = 0; i < barang.size(); ++i)
            d.barang({{"Kode", QStringLiteral("B%1").arg(i + 1)},
                      {"Nama", QStringLiteral("Barang %1").arg(i + 1)},
                      {"StokMin", barang[i].first},
                      {"Jumlah", barang[i].second}});
        auto* w = d.bukaLaporan<EeLaporanBarangStokLimit>(QStringLiteral("EeLaporanBarangStokLimit"));
        QVERIFY(w);
        // The first column shows 2, 5 and 6, the places of the items among the six inserted, not a
        // count of the rows shown. The print further down numbers the same rows from 1.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"2", "5", "6"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 6), (QStringList{"10", "5", ""}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
        QCOMPARE(jumlahHistory(d), 1);
        // Reads the table without a condition, so it relies on the row for opening this window
        // being the first one. Waktu holds the full date together with 12:00, not a bare time.
        const db::Rows r = d.baca(QStringLiteral("SELECT Tanggal, Waktu, Operator FROM HistoryProgram"));
        QCOMPARE(r.at(0).waktu(QStringLiteral("Tanggal")).date(), DuniaLaporan::kHariIni);
        QCOMPARE(r.at(0).waktu(QStringLiteral("Waktu")), QDateTime(DuniaLaporan::kHariIni, QTime(12, 0)));
        QCOMPARE(r.at(0).teks(QStringLiteral("Operator")), QStringLiteral("Budi"));

        kotakPesanDanKembali(d);
        QCOMPARE(jumlahHistory(d), 1);
        // Away and back: the list is read again first, then one more row.
        d.barang({{"Kode", "B7"}, {"StokMin", "2.5"}, {"Jumlah", "2"}});
        keLainDanKembali(QStringLiteral("EeLaporanBarangStokLimit"));
        QCOMPARE(jumlahHistory(d), 2);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"2", "5", "6", "7"}));
        // The menu brings the open window forward: another activation, another row.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        for (const TautanLaporan& t : DaftarTautanLaporan())
            if (t.nama == QLatin1String("A30"))
                JalankanTautan(t);
        DuniaLaporan::proses();
        // The same pointer as before proves that the link reused the open window instead of
        // building a second one.
        QCOMPARE(ui::jendela<EeLaporanBarangStokLimit>(QStringLiteral("EeLaporanBarangStokLimit")), w);
        QCOMPARE(jumlahHistory(d), 3);

        auto rekam = print::aturTujuanUji();
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        // Keeps the first two pieces of each item line, the row number and the code. Item lines
        // are told from titles by the blank after "5:", as in "5: 1 |15:B2".
        QStringList nomor;
        for (const QString& b : rekam->terakhir().baris(0))
            if (b.startsWith(QStringLiteral("5: ")))
                nomor << b.section(QLatin1Char('|'), 0, 1);
        QCOMPARE(nomor, (QStringList{"5: 1 |15:B2", "5: 2 |15:B5", "5: 3 |15:B6", "5: 4 |15:B7"}));
        print::aturTujuan(nullptr);
        w->aturTata(9000, 15000);
        QCOMPARE(w->CmdCetak->geometry(),
                 QRect(ui::twip(4800), ui::twip(8000), ui::twip(1215), ui::twip(375)));
    }

    void expired_data() { DatabaseUji::tambahKolomJenis(); }
    void expired()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        // The clock must be set before the window opens, because the default period is worked out
        // from it. 1095 days before 1 March 2016 is 2 March 2013, not 1 March, since 29 February
        // 2016 lies in between.
        sys::aturJam(QDateTime(QDate(2016, 3, 1), QTime(9, 0)));
        d.sisip(QStringLiteral("Kategori"), {{"Kategori", "OBAT"}});
        d.suplier({{"Kode", "S01"}, {"Nama", "Sinar"}});
        auto item = [&](const char* kode, QDate e, const char* kat, const QVariant& jumlah) {
            d.barang({{"Kode", QString::fromLatin1(kode)},
                      {"Expired", e},
                      {"Kategori", QString::fromLatin1(kat)},
                      {"SuplierKode", "S01"},
                      {"Jumlah", jumlah}});
        };
        // E1 and E2 sit on the first and last day of the period and must both be in. E3 is one day
        // too early and E4 far too late.
        item("E1", QDate(2013, 3, 2), "OBAT", QStringLiteral("10"));
        item("E2", QDate(2016, 3, 1), "ALAT", QStringLiteral("2.5"));
        item("E3", QDate(2013, 3, 1), "OBAT", QStringLiteral("1"));
        item("E4", QDate(9999, 12, 31), "OBAT", QStringLiteral("1"));
        auto* w = d.bukaLaporan<EeLaporanBarangExpired>(QStringLiteral("EeLaporanBarangExpired"));
        QVERIFY(w);
        QCOMPARE(w->TxtJudul->objectName(), QStringLiteral("TxtJudul"));
        QCOMPARE(w->TxtJudul->text(), QStringLiteral("LAPORAN BARANG EXPIRED"));
        QCOMPARE(w->TxtTanggal1->date(), QDate(2013, 3, 2));
        QCOMPARE(w->TxtTanggal2->date(), QDate(2016, 3, 1));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"E1", "E2"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 6), (QStringList{"3/2/2013", "3/1/2016"}));
        // 10 + 2.5 = 12.5, shown as a whole number rounded up to 13.
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("13"));
        QCOMPARE(isiKotak(w->TxtSuplierKode), (QStringList{"SEMUA", "S01"}));

        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("MAKANAN"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtTotalGrandTotal->text(), QStringLiteral("0"));
        DuniaLaporan::ketik(w->TxtKategori, QStringLiteral("obat"));
        // A pick reloads and leaves the focus in the filter.
        w->TxtKategori->setFocus();
        w->TxtKategori->setCurrentIndex(1);
        emit w->TxtKategori->activated(1);
        DuniaLaporan::proses();
        // The box can be typed in, so either the box or its inner line edit may be reported as
        // holding the focus.
        QVERIFY(QApplication::focusWidget() == w->TxtKategori ||
                QApplication::focusWidget() == w->TxtKategori->lineEdit());
        // Setting the date reloads the list without any further call. "OBAT" is still chosen, so
        // E2 stays out, and E3 still lies before the first day. The last possible day of year 9999
        // has to work as an included end.
        w->TxtTanggal2->setDate(QDate(9999, 12, 31));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"E1", "E4"}));
        // Moves the supplier filter off "SEMUA" too, so that the return below has two filters to
        // set back.
        DuniaLaporan::ketik(w->TxtSuplierKode, QStringLiteral("s01"));

        // Back from another window: both filters "SEMUA", dates kept, the list read again.
        keLainDanKembali(QStringLiteral("EeLaporanBarangExpired"));
        QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtSuplierKode->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtTanggal2->date(), QDate(9999, 12, 31));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"E1", "E2", "E4"}));

        // Its "Cetak" prints the list on the report layout.
        auto rekam = print::aturTujuanUji();
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        // The total covers the three rows now listed: 10 + 2.5 + 1 = 13.5, printed as 14.
        QVERIFY(rekam->terakhir().baris(0).contains(QStringLiteral("5:Total Jumlah|135:14")));
        print::aturTujuan(nullptr);

        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->geometry(), QRect(ui::twip(120), ui::twip(1560), ui::twip(14500), ui::twip(6300)));
        QCOMPARE(w->CmdCetak->geometry(),
                 QRect(ui::twip(4920), ui::twip(2520), ui::twip(1095), ui::twip(375)));
        QCOMPARE(w->Frame1->pos(), QPoint(ui::twip(120), ui::twip(120)));
    }

    // The menu's A25 and A29 bring an open window forward as it is.
    void menuKeDepan()
    {
        DuniaLaporan d;
        d.masuk();
        for (const char* nama : {"A25", "A29"})
            for (const TautanLaporan& t : DaftarTautanLaporan())
                if (t.nama == QLatin1String(nama))
                    JalankanTautan(t);
        DuniaLaporan::proses();
        auto* b = ui::jendela<EeLaporanBarang>(QStringLiteral("EeLaporanBarang"));
        auto* e = ui::jendela<EeLaporanBarangExpired>(QStringLiteral("EeLaporanBarangExpired"));
        QVERIFY(b && e);
        // Both values differ from what a freshly opened window shows, so they reveal a window that
        // was closed and rebuilt. For the expiry window a date is used, because its filters go
        // back to "SEMUA" on every return anyway.
        DuniaLaporan::ketik(b->TxtKategori, QStringLiteral("OBAT"));
        e->TxtTanggal1->setDate(QDate(2020, 1, 1));
        for (const TautanLaporan& t : DaftarTautanLaporan())
            if (t.nama == QLatin1String("A25") || t.nama == QLatin1String("A29"))
                JalankanTautan(t);
        DuniaLaporan::proses();
        QCOMPARE(ui::jendela<EeLaporanBarang>(QStringLiteral("EeLaporanBarang")), b);
        QCOMPARE(b->TxtKategori->currentText(), QStringLiteral("OBAT"));
        QCOMPARE(e->TxtTanggal1->date(), QDate(2020, 1, 1));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstEeLaporanBarang)
#include "tst_EeLaporanBarang.moc"
