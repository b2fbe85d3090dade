// The intake and pick-up postings and the open-order reads on both engines: the service number drawn
// inside the intake, the rows each posting leaves, that a failure leaves nothing, that an order is
// settled once, and how the open orders are found and shown.
#include "service/BacaService.h"
#include "service/PostingService.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

// Drives the intake posting, the pick-up posting and the open-order reads, then checks the stored
// rows with plain queries. An intake draws the next number from the counter row, writes the order
// and, for a down payment, a cash row; a pick-up marks the order as taken and writes a cash row of
// its own. Tests whose data function lists the engines run once per engine, the others on SQLite
// alone. All tests share one database holder, so each begins with siapkan, and a test that plants
// a trigger drops it before its checks. The fixed date keeps the results free of the clock.
const QDate kHari(2024, 3, 5);
const QString kOperator = QStringLiteral("budi");

// The default code carries a leading blank, which lets a test see whether the posting keeps the
// code as typed. The second intake of terimaMenomoriDanMembukukan passes a code without it.
DataTerimaService terima(const QString& kode = QStringLiteral(" PLG0000007"), double biaya = 150000,
                         double uangMuka = 50000,
                         const QString& deskripsi = QStringLiteral("Laptop mati total"))
{
    DataTerimaService d;
    d.PelangganKode = kode;
    d.PelangganNama = QStringLiteral("Pelanggan Satu");
    d.PelangganAlamat = QStringLiteral("Jl. Mawar 1");
    d.PelangganTelpon = QStringLiteral("0812");
    d.Deskripsi = deskripsi;
    d.Biaya = biaya;
    d.UangMuka = uangMuka;
    d.Operator = kOperator;
    return d;
}

DataAmbilService ambil(const QString& faktur, double pelunasan)
{
    DataAmbilService d;
    d.Faktur = faktur;
    d.PelangganKode = QStringLiteral("PLG0000007");
    d.PelangganNama = QStringLiteral("Pelanggan Satu");
    d.Deskripsi = QStringLiteral("Laptop mati total");
    d.Pelunasan = pelunasan;
    d.Operator = kOperator;
    return d;
}

// A trigger that refuses every new row of a table, on either engine.
void tolakSisip(db::Koneksi& k, const QString& tabel)
{
    // Both forms fail just the insert and leave an open transaction open, so earlier writes of the
    // same posting vanish only if the posting itself rolls back. The table name is put into the
    // text because SQL cannot bind a name as a parameter. Both triggers carry the name gagal_uji,
    // so the caller can drop it with the same statement on either engine.
    k.execute(k.dialek() == db::Dialek::Sqlite
                  ? QStringLiteral(
                        "CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'uji'); END")
                        .arg(tabel)
                  : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'")
                        .arg(tabel));
}

} // namespace

class TstPostingService : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // KodeAuto is emptied along with the two data tables, so numbering starts again at SVS0000001
    // in each test. The reference points to a connection held by db_; callers must not keep it
    // past lepas.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, {"Service", "Kas", "KodeAuto"});
        return k;
    }

    // A missing counter row comes back as a marker text that no service number equals, so a
    // comparison fails with a readable value instead of indexing an empty result.
    static QString penghitung(db::Koneksi& k)
    {
        const db::Rows r = k.query(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = ?"),
                                   {QStringLiteral("KodeService")});
        return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].teks(QStringLiteral("Nilai"));
    }
    // The name is joined into the SQL as it stands, so pass table literals only.
    static int jumlah(db::Koneksi& k, const char* tabel)
    {
        return k.query(QStringLiteral("SELECT * FROM ") + QLatin1String(tabel)).size();
    }
    // Writes an order straight into the table, past the intake, so a test can choose number, date
    // and status freely while KodeAuto and Kas stay untouched. Pelunasan is not among the columns,
    // and the failed pick-up test relies on it reading as NULL. Amounts go in as text, which lets
    // orderTerbuka store 2500.5.
    static void order(db::Koneksi& k, const QString& faktur, const QDate& tanggal, const QString& kode,
                      const QString& status, const QString& uangMuka = QStringLiteral("0"))
    {
        k.execute(QStringLiteral(
                      "INSERT INTO Service (Faktur, Tanggal, PelangganKode, PelangganNama, Deskripsi, Biaya, "
                      "UangMuka, StatusPengerjaan, StatusAmbil) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {faktur, tanggal, kode, QStringLiteral("Pelanggan Satu"),
                   QStringLiteral("Laptop mati total"), QStringLiteral("150000"), uangMuka, kBelum, status});
    }

private slots:
    // Runs once after the last test, because the databases are kept from one test to the next.
    void cleanupTestCase() { db_.lepas(); }

    void terimaMenomoriDanMembukukan_data() { DatabaseUji::tambahKolomJenis(); }
    void terimaMenomoriDanMembukukan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // With no counter row the first number is 1, padded to seven digits behind SVS. The
        // posting also creates the row, as the next check shows.
        QCOMPARE(SimpanTerimaService(k, terima(), kHari), QStringLiteral("SVS0000001"));
        QCOMPARE(penghitung(k), QStringLiteral("SVS0000001"));

        const db::Rows s = bacaServiceFaktur(k, QStringLiteral("SVS0000001"));
        QCOMPARE(s.size(), 1);
        const db::Baris b = s[0];
        // The intake takes a date without a time, and the column reads back as midnight of that
        // day.
        QCOMPARE(b.waktu("Tanggal"), QDateTime(kHari, QTime(0, 0)));
        QCOMPARE(b.teks("PelangganKode"), QStringLiteral(" PLG0000007")); // stored as typed
        QCOMPARE(b.teks("PelangganNama"), QStringLiteral("Pelanggan Satu"));
        QCOMPARE(b.teks("PelangganAlamat"), QStringLiteral("Jl. Mawar 1"));
        QCOMPARE(b.teks("PelangganTelpon"), QStringLiteral("0812"));
        QCOMPARE(b.teks("Deskripsi"), QStringLiteral("Laptop mati total"));
        QCOMPARE(b.teks("Biaya"), QStringLiteral("150000"));
        QCOMPARE(b.teks("UangMuka"), QStringLiteral("50000"));
        QCOMPARE(b.teks("StatusPengerjaan"), kBelum);
        QCOMPARE(b.teks("StatusAmbil"), kBelum);
        QCOMPARE(b.teks("Operator"), kOperator);
        // These columns must be NULL rather than 0 or empty text. For Pelunasan this keeps an
        // order that was not settled apart from one settled with 0, which stores "0".
        for (const char* kosong : {"Pelunasan", "Kekurangan", "ServiceKode", "ServiceNama", "ServiceHarga"})
            QVERIFY2(b.isNull(QLatin1String(kosong)), kosong);

        const db::Rows kas = k.query(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(kas.size(), 1);
        // The suffix ties the cash row to its order: -UM for the down payment, -PLS for the
        // settlement, so one order can have both.
        QCOMPARE(kas[0].teks("Faktur"), QStringLiteral("SVS0000001-UM"));
        QCOMPARE(kas[0].waktu("Tanggal"), QDateTime(kHari, QTime(0, 0)));
        QCOMPARE(kas[0].teks("Kategori"), QStringLiteral("Uang Muka Service"));
        QCOMPARE(kas[0].teks("Pemasukan"), QStringLiteral("50000"));
        QCOMPARE(kas[0].teks("Pengeluaran"), QStringLiteral("0"));
        // The code's leading blank is kept here as well, hence two blanks between the number and
        // PLG0000007.
        QCOMPARE(
            kas[0].teks("Keterangan"),
            QStringLiteral("Uang Muka Service SVS0000001  PLG0000007 Pelanggan Satu - Laptop mati total"));
        QCOMPARE(kas[0].teks("Operator"), kOperator);
        QCOMPARE(kas[0].teks("Status"), QStringLiteral("Pemasukan"));
        QCOMPARE(kas[0].teks("PemasukanPengeluaran"), QStringLiteral("Pemasukan"));

        // No down payment, no cash row; the next number all the same.
        QCOMPARE(SimpanTerimaService(k, terima(QStringLiteral("PLG0000007"), 0, 0), kHari),
                 QStringLiteral("SVS0000002"));
        QCOMPARE(penghitung(k), QStringLiteral("SVS0000002"));
        QCOMPARE(jumlah(k, "Kas"), 1);
        // A down payment of zero is stored as 0 and not left NULL.
        QCOMPARE(bacaServiceFaktur(k, QStringLiteral("SVS0000002"))[0].teks("UangMuka"), QStringLiteral("0"));
    }

    void penghitungLanjut_data()
    {
        // nilai is what the counter row holds before the intake, nomor what the intake must
        // return. An empty nomor marks the case that must be refused.
        QTest::addColumn<QString>("nilai");
        QTest::addColumn<QString>("nomor");
        // The digits 0000041 are read as 41, raised to 42 and padded back to seven places.
        QTest::newRow("41") << "SVS0000041"
                            << "SVS0000042";
        QTest::newRow("12345") << "SVS0012345"
                               << "SVS0012346";
        QTest::newRow("kosong") << ""
                                << "SVS0000001";
        QTest::newRow("habis") << "SVS9999999"
                               << "";
    }
    void penghitungLanjut()
    {
        QFETCH(QString, nilai);
        QFETCH(QString, nomor);
        db::Koneksi& k = siapkan(QStringLiteral("sqlite"));
        // The counter row is planted by hand, so a number near the end of the range can be tested
        // without posting millions of intakes.
        k.execute(QStringLiteral("INSERT INTO KodeAuto (Jenis, Nilai) VALUES (?, ?)"),
                  {QStringLiteral("KodeService"), nilai});
        if (nomor.isEmpty()) {
            // Past the last seven-digit number the save is refused: no number repeats, nothing is written.
            QVERIFY_THROWS_EXCEPTION(NomorServiceHabis, SimpanTerimaService(k, terima(), kHari));
            QCOMPARE(penghitung(k), nilai);
            QCOMPARE(jumlah(k, "Service"), 0);
            QCOMPARE(jumlah(k, "Kas"), 0);
            // Depth 0 shows that the posting closed its transaction before the exception left it.
            // A level left open would swallow the later writes on this shared connection.
            QCOMPARE(k.kedalamanTransaksi(), 0);
            return;
        }
        QCOMPARE(SimpanTerimaService(k, terima(), kHari), nomor);
        QCOMPARE(penghitung(k), nomor);
    }

    void deskripsiPanjang()
    {
        db::Koneksi& k = siapkan(QStringLiteral("sqlite"));
        // 402 characters in all: two blanks and 400 times x. The order must keep every one of
        // them, while the cash text is shortened.
        const QString panjang = QStringLiteral("  ") + QString(400, QLatin1Char('x'));
        const QString faktur = SimpanTerimaService(k, terima(QStringLiteral("P1"), 0, 1000, panjang), kHari);
        QCOMPARE(bacaServiceFaktur(k, faktur)[0].teks("Deskripsi"), panjang);
        const QString ket = k.query(QStringLiteral("SELECT Keterangan FROM Kas"))[0].teks("Keterangan");
        // The cash text trims first and cuts to 300 afterwards. Cutting first would keep the two
        // blanks and only 298 times x, and this check would fail.
        QVERIFY(ket.endsWith(QStringLiteral(" - ") + QString(300, QLatin1Char('x'))));
        QVERIFY(!ket.endsWith(QString(301, QLatin1Char('x'))));
    }

    // A cash row that cannot be written undoes the whole intake: no order, no number used up.
    void terimaGagalTidakMeninggalkanApaPun_data() { DatabaseUji::tambahKolomJenis(); }
    void terimaGagalTidakMeninggalkanApaPun()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // One good intake first, so that the failure below has a counter value and rows that it
        // must leave unchanged.
        QCOMPARE(SimpanTerimaService(k, terima(), kHari), QStringLiteral("SVS0000001"));
        tolakSisip(k, QStringLiteral("Kas"));
        // The outcome is kept in a flag and checked after the trigger is dropped. QVERIFY returns
        // from the function when it fails, and a trigger left behind would make later inserts into
        // Kas fail too.
        bool gagal = false;
        try {
            SimpanTerimaService(k, terima(), kHari);
        } catch (const db::DbError& e) {
            // The text 'uji' comes from the trigger, so another database error does not pass for
            // the planned one.
            gagal = QString::fromUtf8(e.what()).contains(QLatin1String("uji"));
        }
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(penghitung(k), QStringLiteral("SVS0000001"));
        QCOMPARE(jumlah(k, "Service"), 1);
        QCOMPARE(jumlah(k, "Kas"), 1);
        // The next number is 2 and not 3: the number drawn by the failed intake was rolled back
        // with the rest. It also shows that the connection can still post.
        QCOMPARE(SimpanTerimaService(k, terima(), kHari), QStringLiteral("SVS0000002"));
    }

    void ambilSekaliSaja_data() { DatabaseUji::tambahKolomJenis(); }
    void ambilSekaliSaja()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Of the cost of 150000 a down payment of 50000 is already entered, which leaves the
        // 100000 settled below.
        order(k, QStringLiteral("SVS0000012"), QDate(2024, 3, 1), QStringLiteral("PLG0000007"), kBelum,
              "50000");
        // The number is passed with blanks on both sides and must still find the order. The cash
        // row below carries the trimmed form, SVS0000012-PLS.
        QCOMPARE(SimpanAmbilService(k, ambil(QStringLiteral(" SVS0000012 "), 100000), kHari),
                 HasilAmbilService::Tersimpan);
        const db::Rows rs = bacaServiceFaktur(k, QStringLiteral("SVS0000012"));
        const db::Baris s = rs[0];
        QCOMPARE(s.teks("Pelunasan"), QStringLiteral("100000"));
        QCOMPARE(s.teks("StatusAmbil"), kSudah);
        // The pick-up leaves cost and down payment alone. Together 50000 and 100000 make up the
        // cost, yet Kekurangan is not filled in.
        QCOMPARE(s.teks("Biaya"), QStringLiteral("150000"));
        QCOMPARE(s.teks("UangMuka"), QStringLiteral("50000"));
        QVERIFY(s.isNull("Kekurangan"));
        const db::Rows kas = k.query(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(kas.size(), 1);
        QCOMPARE(kas[0].teks("Faktur"), QStringLiteral("SVS0000012-PLS"));
        QCOMPARE(kas[0].waktu("Tanggal"), QDateTime(kHari, QTime(0, 0)));
        QCOMPARE(kas[0].teks("Kategori"), QStringLiteral("Pelunasan Service"));
        QCOMPARE(kas[0].teks("Pemasukan"), QStringLiteral("100000"));
        QCOMPARE(kas[0].teks("Pengeluaran"), QStringLiteral("0"));
        QCOMPARE(
            kas[0].teks("Keterangan"),
            QStringLiteral("Pelunasan Service SVS0000012 PLG0000007 Pelanggan Satu - Laptop mati total"));
        QCOMPARE(kas[0].teks("Status"), QStringLiteral("Pemasukan"));
        QCOMPARE(kas[0].teks("PemasukanPengeluaran"), QStringLiteral("Pemasukan"));

        // A second settlement, from this workstation or another, finds the order picked up.
        QCOMPARE(SimpanAmbilService(k, ambil(QStringLiteral("SVS0000012"), 5000), kHari),
                 HasilAmbilService::SudahDiambil);
        // The refused settlement of 5000 must neither replace the stored 100000 nor add a cash
        // row.
        QCOMPARE(bacaServiceFaktur(k, QStringLiteral("SVS0000012"))[0].teks("Pelunasan"),
                 QStringLiteral("100000"));
        QCOMPARE(jumlah(k, "Kas"), 1);

        // An unknown number is reported through the result and not as an exception, and it brings
        // no money into Kas.
        QCOMPARE(SimpanAmbilService(k, ambil(QStringLiteral("SVS0000099"), 5000), kHari),
                 HasilAmbilService::TidakDitemukan);
        QCOMPARE(jumlah(k, "Kas"), 1);
    }

    void ambilTanpaPelunasanDanGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void ambilTanpaPelunasanDanGagal()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // The status is written out in capitals instead of through kBelum; the pick-up must take
        // this spelling as open too.
        order(k, QStringLiteral("SVS0000001"), kHari, QStringLiteral("P1"), QStringLiteral("BELUM"));
        order(k, QStringLiteral("SVS0000002"), kHari, QStringLiteral("P1"), kBelum);
        // Paying nothing still closes the order and stores 0, but leaves no cash row. The order
        // has code P1 while the request says PLG0000007, and that difference does not stop the
        // settlement.
        QCOMPARE(SimpanAmbilService(k, ambil(QStringLiteral("SVS0000001"), 0), kHari),
                 HasilAmbilService::Tersimpan);
        const db::Rows rs = bacaServiceFaktur(k, QStringLiteral("SVS0000001"));
        const db::Baris s = rs[0];
        QCOMPARE(s.teks("StatusAmbil"), kSudah);
        QCOMPARE(s.teks("Pelunasan"), QStringLiteral("0"));
        QCOMPARE(jumlah(k, "Kas"), 0);

        tolakSisip(k, QStringLiteral("Kas"));
        bool gagal = false;
        try {
            SimpanAmbilService(k, ambil(QStringLiteral("SVS0000002"), 7000), kHari);
        } catch (const db::DbError&) {
            gagal = true;
        }
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        const db::Rows rt = bacaServiceFaktur(k, QStringLiteral("SVS0000002"));
        const db::Baris t = rt[0];
        // The order was to be marked in the same posting as the cash row, so the failed insert
        // must leave it open with no amount, ready to be settled again.
        QCOMPARE(t.teks("StatusAmbil"), kBelum);
        QVERIFY(t.isNull("Pelunasan"));
    }

    // The customer code compares as its column does, without regard to case, blanks trimmed.
    void orderTerbukaTanpaBedaHuruf_data() { DatabaseUji::tambahKolomJenis(); }
    void orderTerbukaTanpaBedaHuruf()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        order(k, QStringLiteral("SVS0000001"), QDate(2024, 3, 3), QStringLiteral("plg0000007"), kBelum);
        order(k, QStringLiteral("SVS0000002"), QDate(2024, 3, 4), QStringLiteral(" Plg0000007 "), kBelum);
        // A code that differs in its last digit, to show that the looser comparison still keeps
        // customers apart.
        order(k, QStringLiteral("SVS0000003"), QDate(2024, 3, 5), QStringLiteral("PLG0000008"), kBelum);
        QStringList f;
        for (const db::Baris b :
             bacaServiceTerbukaPelanggan(k, QStringLiteral("PLG0000007"), UrutanService::TerlamaDulu))
            f << b.teks("Faktur");
        QCOMPARE(f, QStringList({"SVS0000001", "SVS0000002"}));
    }

    void orderTerbuka_data() { DatabaseUji::tambahKolomJenis(); }
    void orderTerbuka()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // The four orders mix codes with blanks before and after, two spellings of the open status
        // and one order already picked up. The two down payments ending in .5 serve the rounding
        // checks at the end.
        order(k, QStringLiteral("SVS0000001"), QDate(2024, 3, 3), QStringLiteral(" PLG0000007"), kBelum,
              "2500.5");
        order(k, QStringLiteral("SVS0000002"), QDate(2024, 3, 5), QStringLiteral("PLG0000008"),
              QStringLiteral("BELUM"), "2501.5");
        order(k, QStringLiteral("SVS0000003"), QDate(2024, 3, 4), QStringLiteral("PLG0000007"), kSudah);
        order(k, QStringLiteral("SVS0000004"), QDate(2024, 3, 6), QStringLiteral("PLG0000007 "), kBelum);

        // Reduces a result to its numbers in the order returned, so one comparison checks both
        // which orders were found and how they are sorted.
        auto faktur = [](const db::Rows& rows) {
            QStringList f;
            for (const db::Baris b : rows)
                f << b.teks("Faktur");
            return f;
        };
        // Newest first: 6, 5 and 3 March. The order of 4 March is missing because it is picked up,
        // while BELUM counts as open.
        QCOMPARE(faktur(bacaServiceTerbuka(k)), QStringList({"SVS0000004", "SVS0000002", "SVS0000001"}));
        // The stored code with its blanks belongs to the customer; oldest first for the pick-up's choice.
        QCOMPARE(
            faktur(bacaServiceTerbukaPelanggan(k, QStringLiteral("PLG0000007"), UrutanService::TerlamaDulu)),
            QStringList({"SVS0000001", "SVS0000004"}));
        // The blank in the code asked for is ignored as well, so the same two orders come back,
        // now newest first.
        QCOMPARE(
            faktur(bacaServiceTerbukaPelanggan(k, QStringLiteral(" PLG0000007"), UrutanService::TerbaruDulu)),
            QStringList({"SVS0000004", "SVS0000001"}));
        // PLG00000 is only the beginning of the stored codes. The whole code has to match, so
        // nothing is found.
        QVERIFY(
            bacaServiceTerbukaPelanggan(k, QStringLiteral("PLG00000"), UrutanService::TerbaruDulu).empty());
        // The search finds picked-up orders too.
        QCOMPARE(faktur(cariService(k, QStringLiteral("0000003"))), QStringList({"SVS0000003"}));
        // Each of the four descriptions reads "Laptop mati total", so the search matches part of
        // the text and ignores case.
        QCOMPARE(cariService(k, QStringLiteral("laptop MATI")).size(), 4);

        const db::Rows r = bacaServiceTerbuka(k);
        // Row 1 is SVS0000002, by the newest-first order checked above. Its 2501.5 is shown as
        // 2502 and the 2500.5 of the next row as 2500: a half goes to the even neighbour. The
        // status is shown as stored.
        QCOMPARE(selDaftarService(r[1]),
                 QStringList({"SVS0000002", "05-03-2024", "PLG0000008", "Pelanggan Satu", "Laptop mati total",
                              "2502", "BELUM"}));
        QCOMPARE(selDaftarService(r[2]).at(5), QStringLiteral("2500"));
    }
};

// No widget is used here, so the program runs without a display.
QTEST_GUILESS_MAIN(TstPostingService)
#include "tst_PostingService.moc"
