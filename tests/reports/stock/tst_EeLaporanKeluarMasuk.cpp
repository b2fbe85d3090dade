// The stock movement window on both engines: today as both days, the operator and item-code lists,
// a period of one day (a later time on it out), the direction typed in any case with its title and
// one print button, a half-typed direction emptying list, totals and title but not the buttons, an
// item code in small letters with the item's labels as stored; the menu's three links with their
// lock; the three prints of what the list shows, the count of the whole list on the second page, and
// a failed print said.
#include "reports/stock/EeLaporanKeluarMasuk.h"

#include "../DuniaLaporan.h"

#include "platform/print/Tujuan.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"
#include "reports/EeLaporan.h"

#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Five days before the test's today, 10 March 2024, so these movements lie outside the period the
// window opens with.
const QDate k5Maret(2024, 3, 5);

// Inserts one movement. Masuk and Keluar are variants so that a test can pass number text or NULL.
// The stored name is always "Barang " plus the code, which differs from the name in the item table
// and so shows which of the two a label was read from.
void gerak(DuniaLaporan& d, const QString& faktur, const QDateTime& t, const char* kode,
           const QVariant& masuk, const QVariant& keluar, const char* status, const char* op = "ani")
{
    d.sisip(QStringLiteral("KeluarMasuk"), {{"Faktur", faktur},
                                            {"Tanggal", t},
                                            {"Kode", QString::fromLatin1(kode)},
                                            {"Nama", QStringLiteral("Barang ") + QString::fromLatin1(kode)},
                                            {"Masuk", masuk},
                                            {"Keluar", keluar},
                                            {"Operator", QString::fromLatin1(op)},
                                            {"Status", QString::fromLatin1(status)},
                                            {"Keterangan", QStringLiteral("Pembelian")}});
}

// F1 to F3 stand at midnight on 5 March and are the rows a one-day period must show: 2.5 + 2.5 = 5
// in and 3 out, with a NULL adding nothing. F4 at 10:30 the same day and F5 at midnight the next
// day must stay out.
void isiGerakan(DuniaLaporan& d)
{
    const QDateTime pagi(k5Maret, QTime(0, 0));
    gerak(d, "F1", pagi, "BRG0001", QStringLiteral("2.5"), QStringLiteral("0"), "Masuk");
    gerak(d, "F2", pagi, "BRG0001", QStringLiteral("2.5"), db::Null(), "Masuk");
    gerak(d, "F3", pagi, "BRG0002", QStringLiteral("0"), QStringLiteral("3"), "Keluar");
    gerak(d, "F4", QDateTime(k5Maret, QTime(10, 30)), "BRG0001", QStringLiteral("7"), QStringLiteral("0"),
          "Masuk");
    gerak(d, "F5", QDateTime(k5Maret.addDays(1), QTime(0, 0)), "BRG0001", QStringLiteral("1"),
          QStringLiteral("0"), "Masuk");
}

// Which of the three print buttons show.
QString tombolTampak(EeLaporanKeluarMasuk* w)
{
    QStringList t;
    for (QPushButton* b : {w->CmdCetak, w->CmdCetakMasuk, w->CmdCetakKeluar})
        if (!b->isHidden())
            t << b->objectName();
    return t.join(QLatin1Char(','));
}

// Finds a link by name. An unknown name stops the whole test program through qFatal, which does
// not return, so no value is needed after it.
const TautanLaporan& tautan(const char* nama)
{
    for (const TautanLaporan& t : DaftarTautanLaporan())
        if (t.nama == QLatin1String(nama))
            return t;
    qFatal("no link");
}

} // namespace

// The filter test runs on each engine; the other three run once. Each builds its own DuniaLaporan.
class TstEeLaporanKeluarMasuk : public QObject {
    Q_OBJECT

private slots:
    void periodeDanFilter_data() { DatabaseUji::tambahKolomJenis(); }
    void periodeDanFilter()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        // The one operator and two items below give the expected box counts: "SEMUA" plus one
        // makes 2, "SEMUA" plus two makes 3.
        d.operatorDengan(QStringLiteral("ani"), {});
        d.barang({{"Kode", "BRG0001"}, {"Nama", " Beras Pandan "}, {"Kategori", "SEMBAKO "}});
        d.barang({{"Kode", "BRG0002"}, {"Nama", "Gula"}});
        isiGerakan(d);
        auto* w = d.bukaLaporan<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtTanggal2->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtOperator->count(), 2);
        QCOMPARE(w->TxtBarangKode->count(), 3);
        QCOMPARE(w->TxtBarangKode->itemText(0), QStringLiteral("SEMUA"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtMasuk->text(), QString());

        // Each setDate reloads the list at once. After the first the period runs from 5 to 10
        // March, and only the second narrows it to the single day checked here.
        w->TxtTanggal1->setDate(k5Maret);
        w->TxtTanggal2->setDate(k5Maret);
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"F1", "F2", "F3"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "3"}));
        // A stored 0 and a NULL stay apart on screen: F1 shows "0" and F2 a blank, though both add
        // nothing to the total.
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 6), (QStringList{"0", "", "3"}));
        QCOMPARE(w->TxtMasuk->text(), QStringLiteral("5"));
        QCOMPARE(w->TxtKeluar->text(), QStringLiteral("3"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG KELUAR-MASUK"));
        QCOMPARE(tombolTampak(w), QStringLiteral("CmdCetak"));
        QCOMPARE(w->TxtBarangNama->text(), QString());

        // Small letters and outer blanks must not matter. The direction sets the rows, the title
        // and which print button shows, so all three are checked.
        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral(" masuk "));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"F1", "F2"}));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG MASUK"));
        QCOMPARE(tombolTampak(w), QStringLiteral("CmdCetakMasuk"));

        // "MAS" is no direction, so list, totals and title are emptied. The print button stays as
        // the last valid direction, "masuk", left it.
        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral("MAS"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtMasuk->text(), QString());
        QCOMPARE(w->TxtKeluar->text(), QString());
        QCOMPARE(w->TxtHeader->text(), QString());
        QCOMPARE(tombolTampak(w), QStringLiteral("CmdCetakMasuk"));

        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral("SEMUA"));
        // The code is found whatever its case, and F4 is still out because the date filter keeps
        // working beside it. The labels come from the item table: the code in its stored capitals,
        // name and category without their outer blanks, and not the "Barang BRG0001" of the
        // movement rows.
        DuniaLaporan::ketik(w->TxtBarangKode, QStringLiteral("brg0001"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"F1", "F2"}));
        QCOMPARE(w->TxtBarangKode2->text(), QStringLiteral("BRG0001"));
        QCOMPARE(w->TxtBarangNama->text(), QStringLiteral("Beras Pandan"));
        QCOMPARE(w->TxtBarangKategori->text(), QStringLiteral("SEMBAKO"));
        // An unknown code empties the list and also clears the name left from the item before.
        DuniaLaporan::ketik(w->TxtBarangKode, QStringLiteral("BRG9"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtBarangNama->text(), QString());

        // A pick reloads and sends the focus to "Keluar".
        w->TxtBarangKode->setCurrentIndex(0);
        // Emitted by hand, because setCurrentIndex does not send activated itself. With "SEMUA" at
        // index 0 the three rows of the day return.
        emit w->TxtBarangKode->activated(0);
        DuniaLaporan::proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 3);
        QCOMPARE(QApplication::focusWidget(), w->CmdKeluar);
    }

    // One row per menu link: the direction it presets, whether the user may still change it, and
    // the print button that must show. Only A19 leaves the direction box enabled.
    void menu_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("arah");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QString>("tombol");
        QTest::newRow("A19") << "A19"
                             << "SEMUA" << true << "CmdCetak";
        QTest::newRow("A20") << "A20"
                             << "MASUK" << false << "CmdCetakMasuk";
        QTest::newRow("A21") << "A21"
                             << "KELUAR" << false << "CmdCetakKeluar";
    }
    void menu()
    {
        QFETCH(QString, link);
        QFETCH(QString, arah);
        QFETCH(bool, aktif);
        QFETCH(QString, tombol);
        DuniaLaporan d;
        d.masuk();
        // An open copy with a changed date is closed: the link opens it anew, today to today.
        auto* lama = d.bukaLaporan<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        lama->TxtTanggal1->setDate(k5Maret);
        // The temporary byte array lives until the end of this statement, long enough for the name
        // lookup and the call.
        JalankanTautan(tautan(link.toLatin1().constData()));
        DuniaLaporan::proses();
        auto* w = ui::jendela<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w);
        QCOMPARE(w->TxtTanggal1->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtKeluarMasuk->currentText(), arah);
        QCOMPARE(w->TxtKeluarMasuk->isEnabled(), aktif);
        QCOMPARE(tombolTampak(w), tombol);
    }

    // Prints 81 movements, one more than the first page holds, so that the page break, the totals
    // on both pages and the row numbering across pages can be checked.
    void cetak()
    {
        DuniaLaporan d;
        d.masuk(QStringLiteral("ADMINISTRATOR"));
        d.sisip(QStringLiteral("Pengaturan"),
                {{"Jenis", "Header"}, {"Nilai01", " TOKO "}, {"Nilai02", db::Null()}, {"Nilai03", "0274"}});
        // The number is padded to two digits, F01 to F81. An empty QTime beside a valid date makes
        // QDateTime use midnight, which keeps the rows inside the period from today to today.
        for (int i = 1; i <= 81; ++i)
            gerak(d, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                  QDateTime(DuniaLaporan::kHariIni, QTime()), "BRG0001", QStringLiteral("1"),
                  QStringLiteral("0"), "Masuk", "ADMINISTRATOR");
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& semua = rekam->terakhir();
        QCOMPARE(semua.halaman.size(), 2);
        for (int h = 0; h < 2; ++h) {
            const QStringList b = semua.baris(h);
            // A NULL header value prints as an empty one: its line stays, blank.
            QCOMPARE(b.mid(0, 3), (QStringList{"5:TOKO", "5:0274", "5:LAPORAN BARANG KELUAR-MASUK"}));
            QVERIFY(b.contains(QStringLiteral("5:Periode|24::|26:10 March 2024 - 10 March 2024")));
            // Both pages carry the figures of the whole list, not of their own rows. Each movement
            // brings in 1, so the record count and the total at 105 are both 81.
            QVERIFY(b.contains(QStringLiteral("5:Total Masuk") + QString(34, '-') + "81 record" +
                               QString(33, '-') + "|105:81"));
            QVERIFY(b.last().endsWith(QStringLiteral("Oleh: ADMINISTRATOR")));
        }
        // Index 11 is the first item line of a page. The operator's name is cut to ten characters
        // there, while the foot of the page prints it in full. On the second page that line is row
        // 81, so the first page took 80.
        QVERIFY(semua.baris(0).value(11).contains(QStringLiteral("|130:ADMINISTRA|")));
        QVERIFY(semua.baris(1).value(11).startsWith(QStringLiteral("5: 81 |15:F81|")));

        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral("MASUK"));
        QTest::mouseClick(w->CmdCetakMasuk, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 2);
        QCOMPARE(rekam->terakhir().halaman.size(), 2);
        QCOMPARE(rekam->terakhir().baris(0).value(2), QStringLiteral("5:LAPORAN BARANG MASUK"));
        // The same totals line in the incoming print has one dash more on each side of the count,
        // 35 and 34.
        QVERIFY(rekam->terakhir().baris(0).contains(QStringLiteral("5:Total Masuk") + QString(35, '-') +
                                                    "81 record" + QString(34, '-') + "|105:81"));
        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral("KELUAR"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QTest::mouseClick(w->CmdCetakKeluar, Qt::LeftButton);
        QCOMPARE(rekam->dokumen.size(), 2); // an empty list prints nothing

        // The list must have rows again before the failure is tried, since an empty one never
        // reaches the printer.
        DuniaLaporan::ketik(w->TxtKeluarMasuk, QStringLiteral("SEMUA"));
        rekam->gagal = QStringLiteral("printer mati");
        // Clears earlier messages so that the count of 1 belongs to the failed print alone.
        d.pesan.bersihkan();
        w->CetakLAPORAN();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Cetak Gagal"));
        print::aturTujuan(nullptr);
    }

    void tataUlang()
    {
        DuniaLaporan d;
        auto* w = d.bukaLaporan<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w);
        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->geometry(), QRect(ui::twip(120), ui::twip(1920), ui::twip(14500), ui::twip(5900)));
        // The three print buttons share one place, which works because the direction leaves just
        // one of them showing. Their top at 8000 lies below the list, which ends at 1920 + 5900 =
        // 7820.
        for (QPushButton* b : {w->CmdCetak, w->CmdCetakMasuk, w->CmdCetakKeluar})
            QCOMPARE(b->geometry(), QRect(ui::twip(4800), ui::twip(8000), ui::twip(2055), ui::twip(375)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        QCOMPARE(w->TxtKeluarMasuk->geometry(),
                 QRect(ui::twip(4800), ui::twip(1440), ui::twip(1695), ui::twip(360)));
    }
};

// Brings its own main(), so this source is built as a test program of its own.
QTEST_MAIN(TstEeLaporanKeluarMasuk)
#include "tst_EeLaporanKeluarMasuk.moc"
