// The purchase posting on both engines: every row a cash and a credit purchase writes, the weighted
// average from the stored values, a failure at the last write leaving nothing, and two workstations
// posting the same items at once.
#include "platform/convert/Konversi.h"
#include "purchases/HitunganPembelian.h"
#include "purchases/PostingPembelian.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>
#include <thread>

using namespace wp;
using convert::teksAngka;
using convert::Val;

namespace {

// Posts purchases through SimpanPembelian against real tables and compares what the tables hold
// afterwards. Small builders make the purchase lines and the invoice; siapkan empties the shared
// database and adds one supplier, barang adds items, and the remaining helpers read rows back as
// texts. Most tests run once per available engine. The failure tests check that stock, supplier
// balance and all written tables are as before, and the last test posts from two threads and
// recalculates the expected result in commit order.
const QString kOperator = QStringLiteral("pembeli1");

// The discount is an amount per unit, not a percent: 2100 with 99 off gives a net price of 2001,
// which is then multiplied by the quantity. All figures are texts, as the posting expects.
BarisPembelian baris(const QString& kode, double jumlah, double harga, double diskon = 0)
{
    return {kode,
            QStringLiteral("Barang ") + kode,
            teksAngka(jumlah),
            QStringLiteral("PCS"),
            teksAngka(harga),
            teksAngka(diskon),
            teksAngka(harga - diskon),
            teksAngka((harga - diskon) * jumlah)};
}

// Number, supplier code and supplier name carry spaces that the stored rows must not have. The
// grand total is worked out here from the lines: 13001 less 10 % is 11700.9. Tests that need their
// own number overwrite Faktur afterwards.
DataPembelian pembelian(const QString& terms, const QString& hari, const QList<BarisPembelian>& isi,
                        double diskonPersen = 0, double tunai = 0)
{
    DataPembelian d;
    d.Faktur = QStringLiteral("  20240501-101500-SUP77 ");
    d.Tanggal = QDate(2024, 5, 1);
    d.TunaiKredit = terms;
    d.nHari = hari;
    d.SuplierKode = QStringLiteral(" S1 ");
    d.SuplierNama = QStringLiteral("Toko Sumber ");
    d.DiskonFakturPersen = diskonPersen;
    double sub = 0;
    for (const BarisPembelian& b : isi)
        sub += Val(b.Total);
    d.GrandTotal = sub - diskonPersen / 100 * sub;
    d.Tunai = tunai;
    d.Operator = kOperator;
    d.baris = isi;
    return d;
}

// The tables a purchase inserts into. They are emptied before each test and counted after a failed
// posting. The item and supplier tables are absent because a purchase updates existing rows there.
const char* const kTabel[] = {"PembelianGlobal", "PembelianDetail", "KeluarMasuk", "Kas", "Hutang"};

} // namespace

class TstPostingPembelian : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // Hands out the connection for one engine with no purchases, no items and a supplier S1 who is
    // already owed 1000, so a changed balance can be told from an untouched one. Every test must
    // call it first, since the database is shared between tests.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, kTabel);
        k.execute(QStringLiteral("DELETE FROM MASTERBARANG"));
        k.execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
        k.execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, SaldoHutang) VALUES (?, ?, ?)"),
                  {QStringLiteral("S1"), QStringLiteral("Toko Sumber"), QStringLiteral("1000")});
        return k;
    }
    // Quantities and prices are inserted as texts, so the average starts from exactly the stored
    // values a test names.
    static void barang(db::Koneksi& k, const QString& kode, const char* jumlah, const char* beli,
                       const char* jual, const char* jual2)
    {
        k.execute(
            QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah, HargaBeli, HargaJual, HargaJual2) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {kode, QStringLiteral("Barang ") + kode, QString::fromLatin1(jumlah), QString::fromLatin1(beli),
             QString::fromLatin1(jual), QString::fromLatin1(jual2)});
    }
    // A missing item gives an empty list, which makes the caller's comparison fail instead of
    // reading a row that is not there.
    static QStringList item(db::Koneksi& k, const QString& kode)
    {
        const db::Rows r =
            k.query(QStringLiteral(
                        "SELECT Jumlah, HargaBeli, HargaJual, HargaJual2 FROM MASTERBARANG WHERE Kode = ?"),
                    {kode});
        if (r.empty())
            return {};
        return {r[0].teks(QStringLiteral("Jumlah")), r[0].teks(QStringLiteral("HargaBeli")),
                r[0].teks(QStringLiteral("HargaJual")), r[0].teks(QStringLiteral("HargaJual2"))};
    }
    // Relies on siapkan having inserted S1; the first row is read without a check.
    static QString saldo(db::Koneksi& k)
    {
        return k.query(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'"))[0].teks(
            QStringLiteral("SaldoHutang"));
    }
    // A table name cannot be a bound parameter, so it is joined into the statement; callers pass
    // fixed names.
    static int jumlahBaris(db::Koneksi& k, const QString& tabel)
    {
        return k.query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabel)[0].nilai(0).toInt();
    }
    // Every named column of the table's rows, as "Kolom=nilai" (dates as yyyy-MM-dd), in row order.
    static QList<QStringList> isi(db::Koneksi& k, const QString& tabel, const QStringList& kolom)
    {
        QList<QStringList> hasil;
        for (const db::Baris b : k.query(QStringLiteral("SELECT * FROM ") + tabel)) {
            QStringList r;
            for (const QString& c : kolom) {
                const QDateTime w = b.waktu(c);
                // Dates are compared with hours and minutes, so a date stored with a time of day
                // would not match the expected 00:00.
                const bool tanggal = c == QLatin1String("Tanggal") || c == QLatin1String("JatuhTempo");
                // NULL is tested first, which keeps a column the posting never filled apart from
                // one holding an empty text or 0.
                r << c + QLatin1Char('=') +
                         (b.isNull(c) ? QStringLiteral("NULL")
                          : tanggal   ? w.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                      : b.teks(c));
            }
            hasil << r;
        }
        return hasil;
    }

private slots:
    // Runs once after the last test, when no further test needs the shared database.
    void cleanupTestCase() { db_.lepas(); }

    void kredit_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows one credit purchase through each table it writes. The second line names its item
    // "b2" while the stock list has "B2", so finding the item must ignore case.
    void kredit()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "B1", "10", "1000", "1200", "1100");
        barang(k, "B2", "1", "2000", "2600", "2400");
        // 10 % off the invoice: the payable and the balance shrink, the costs do not.
        SimpanPembelian(k,
                        pembelian("2 Minggu", "14 ", {baris("B1", 10, 1100), baris("b2", 1, 2100, 99)}, 10));

        // B1 averages to (10000 + 11000) / 20 = 1050 from the line price of 1100, not from the 990
        // that the invoice discount would leave. B2 averages to 2000.5, stored as 2000, with
        // prices taken from the unrounded value.
        QCOMPARE(item(k, "B1"), QStringList({"20", "1050", "1260", "1155"}));
        QCOMPARE(item(k, "B2"), QStringList({"2", "2000", "2601", "2401"}));
        QCOMPARE(saldo(k), QStringLiteral("12700.9")); // 1000 + 0.9 x 13001
        // The days were given as "14 " and are stored trimmed; 1 May plus 14 days is 15 May.
        // DiskonFaktur stays NULL although a percent was given.
        QCOMPARE(isi(k, "PembelianGlobal",
                     {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "SuplierKode", "SuplierNama",
                      "DiskonFakturPersen", "DiskonFaktur", "GrandTotal", "Tunai", "Operator"}),
                 QList<QStringList>(
                     {{"Faktur=20240501-101500-SUP77", "Tanggal=2024-05-01 00:00", "TunaiKredit=2 Minggu",
                       "nHari=14", "JatuhTempo=2024-05-15 00:00", "SuplierKode=S1", "SuplierNama=Toko Sumber",
                       "DiskonFakturPersen=10", "DiskonFaktur=NULL", "GrandTotal=11700.9", "Tunai=0",
                       "Operator=pembeli1"}}));
        // The detail row keeps the code as it was entered, "b2", and leaves selling price and
        // profit NULL.
        QCOMPARE(
            isi(k, "PembelianDetail",
                {"Faktur", "Kode", "Nama", "Jumlah", "Satuan", "HargaBeli", "HargaJual", "Diskon",
                 "HargaBersih", "Total", "Laba", "Operator"}),
            QList<QStringList>({{"Faktur=20240501-101500-SUP77", "Kode=B1", "Nama=Barang B1", "Jumlah=10",
                                 "Satuan=PCS", "HargaBeli=1100", "HargaJual=NULL", "Diskon=0",
                                 "HargaBersih=1100", "Total=11000", "Laba=NULL", "Operator=pembeli1"},
                                {"Faktur=20240501-101500-SUP77", "Kode=b2", "Nama=Barang b2", "Jumlah=1",
                                 "Satuan=PCS", "HargaBeli=2100", "HargaJual=NULL", "Diskon=99",
                                 "HargaBersih=2001", "Total=2001", "Laba=NULL", "Operator=pembeli1"}}));
        // The second movement belongs to the second line: a purchase fills Masuk and leaves Keluar
        // NULL.
        QCOMPARE(
            isi(k, "KeluarMasuk",
                {"Faktur", "Tanggal", "Kode", "Masuk", "Keluar", "Operator", "Status", "Keterangan"})
                .at(1),
            QStringList({"Faktur=20240501-101500-SUP77", "Tanggal=2024-05-01 00:00", "Kode=b2", "Masuk=1",
                         "Keluar=NULL", "Operator=pembeli1", "Status=Masuk", "Keterangan=Pembelian"}));
        // A new payable is open in full: Hutang equals HutangAwal, and nothing is recorded as
        // paid.
        QCOMPARE(isi(k, "Hutang",
                     {"Faktur", "Tanggal", "Tempo", "JatuhTempo", "SuplierKode", "SuplierNama", "HutangAwal",
                      "HutangDibayar", "Hutang", "Keterangan", "Operator", "Status"}),
                 QList<QStringList>({{"Faktur=20240501-101500-SUP77", "Tanggal=2024-05-01 00:00",
                                      "Tempo=2 Minggu", "JatuhTempo=2024-05-15 00:00", "SuplierKode=S1",
                                      "SuplierNama=Toko Sumber", "HutangAwal=11700.9", "HutangDibayar=NULL",
                                      "Hutang=11700.9", "Keterangan=Pembelian: 20240501-101500-SUP77",
                                      "Operator=pembeli1", "Status=Belum lunas"}}));
        QCOMPARE(jumlahBaris(k, "Kas"), 0);
        // A depth of 0 shows that the posting closed its transaction; one left open would reach
        // into the next test on the same connection.
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    // Cash by the trimmed terms in any case; the Kas row takes the grand total, not the cash handed over.
    void tunai_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("terms");
        // Each engine is combined with each spelling of the terms, and the quotes in the row name
        // keep the spaces visible in the test output.
        for (const QString& j : DatabaseUji::jenisTersedia())
            for (const char* t : {"TUNAI", "tunai", " TUNAI "})
                QTest::newRow(qPrintable(j + QLatin1String(" '") + QLatin1String(t) + QLatin1Char('\'')))
                    << j << QString::fromLatin1(t);
    }
    void tunai()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, terms);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "B1", "10", "1000", "1200", "1100");
        // The cash of 20000 is larger than the grand total of 11000, so the rows below show which
        // of the two each table takes: the invoice stores both, the cash book 11000.
        SimpanPembelian(k, pembelian(terms, "0", {baris("B1", 10, 1100)}, 0, 20000));
        QCOMPARE(item(k, "B1"), QStringList({"20", "1050", "1260", "1155"}));
        // A cash purchase owes the supplier nothing, so the balance stays at the initial 1000.
        QCOMPARE(saldo(k), QStringLiteral("1000"));
        // The terms are stored trimmed but in the case they were typed. With 0 days the due date
        // is the purchase date.
        QCOMPARE(isi(k, "PembelianGlobal",
                     {"TunaiKredit", "nHari", "Tanggal", "JatuhTempo", "GrandTotal", "Tunai"}),
                 QList<QStringList>({{"TunaiKredit=" + terms.trimmed(), "nHari=0", "Tanggal=2024-05-01 00:00",
                                      "JatuhTempo=2024-05-01 00:00", "GrandTotal=11000", "Tunai=20000"}}));
        QCOMPARE(isi(k, "Kas",
                     {"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator",
                      "Status", "PemasukanPengeluaran"}),
                 QList<QStringList>(
                     {{"Faktur=20240501-101500-SUP77", "Tanggal=2024-05-01 00:00", "Kategori=Pembelian",
                       "Pemasukan=0", "Pengeluaran=11000", "Keterangan=Pembelian: 20240501-101500-SUP77",
                       "Operator=pembeli1", "Status=Pengeluaran", "PemasukanPengeluaran=pengeluaran"}}));
        QCOMPARE(jumlahBaris(k, "Hutang"), 0);
    }

    // One item on two lines is averaged twice in list order, the second time from the rounded first;
    // a second purchase under the same number is accepted.
    void duaBarisSatuBarang_data() { DatabaseUji::tambahKolomJenis(); }
    // Both lines name B2, so the second average must see what the first one stored, not the values
    // from before the purchase.
    void duaBarisSatuBarang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "B2", "1", "2000", "2600", "2400");
        const DataPembelian d =
            pembelian("TUNAI", "0", {baris("B2", 1, 2001), baris("B2", 2, 2003)}, 0, 100000);
        SimpanPembelian(k, d);
        // 2000.5 -> 2000 (2601 / 2401 stored); then (2000 x 2 + 2003 x 2) / 4 = 2001.5 -> 2002, the
        // ratios taken from the stored 2601 / 2401.
        const HargaBarang satu = HargaRataRata({"1", "2000", "2600", "2400"}, 1, 2001);
        const HargaBarang dua = HargaRataRata(satu, 2, 2003);
        // The expected values come from the same function the posting can use, so the next
        // comparison repeats them as fixed numbers: stock 1 + 1 + 2 = 4, cost 2002, and 2601 x
        // 2001.5 / 2000 = 2602.95, stored as 2603.
        QCOMPARE(item(k, "B2"), QStringList({dua.Jumlah, dua.HargaBeli, dua.HargaJual, dua.HargaJual2}));
        QCOMPARE(item(k, "B2"), QStringList({"4", "2002", "2603", "2403"}));
        // Posting the same purchase again adds a second header and two more lines, and the stock
        // grows by 3 to 7.
        SimpanPembelian(k, d);
        QCOMPARE(jumlahBaris(k, "PembelianGlobal"), 2);
        QCOMPARE(jumlahBaris(k, "PembelianDetail"), 4);
        QCOMPARE(item(k, "B2").first(), QStringLiteral("7"));
    }

    // The last write fails (a trigger on the cash book or the payable): nothing of the purchase stays.
    void gagalDiAkhir_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("tabel");
        // Each kind of terms is paired with the table that only this kind writes: the cash book
        // for cash, the payable for credit.
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " tunai")) << j << "TUNAI"
                                                    << "Kas";
            QTest::newRow(qPrintable(j + " kredit")) << j << "1 Minggu"
                                                     << "Hutang";
        }
    }
    void gagalDiAkhir()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, terms);
        QFETCH(QString, tabel);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "B1", "10", "1000", "1200", "1100");
        // Each engine has its own way to refuse an insert from a trigger, but both carry the text
        // "uji", which the catch below looks for.
        k.execute(
            k.dialek() == db::Dialek::Sqlite
                ? QStringLiteral(
                      "CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'uji'); END")
                      .arg(tabel)
                : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'")
                      .arg(tabel));
        // The outcome is noted here and checked later, because a failing QVERIFY leaves the method
        // at once and would leave the trigger behind for the following tests.
        bool gagal = false;
        try {
            SimpanPembelian(k, pembelian(terms, "7", {baris("B1", 10, 1100)}, 0, 50000));
        } catch (const db::DbError& e) {
            // Checking for the trigger's own text keeps an unrelated database error from counting
            // as the expected failure.
            gagal = QString::fromUtf8(e.what()).contains(QLatin1String("uji"));
        }
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        QCOMPARE(k.kedalamanTransaksi(), 0);
        // By the time the last insert fails, stock and cost may already have been updated; the old
        // values show that those updates were undone too.
        QCOMPARE(item(k, "B1"), QStringList({"10", "1000", "1200", "1100"}));
        QCOMPARE(saldo(k), QStringLiteral("1000"));
        for (const char* t : kTabel)
            QVERIFY2(jumlahBaris(k, QLatin1String(t)) == 0, t);
    }

    // A line whose item was deleted since it was entered refuses the purchase as a whole.
    void barangHilang_data() { DatabaseUji::tambahKolomJenis(); }
    // The valid line comes first, so B1 must come out unchanged even though nothing is wrong with
    // its own line.
    void barangHilang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "B1", "10", "1000", "1200", "1100");
        try {
            SimpanPembelian(k, pembelian("1 Minggu", "7", {baris("B1", 1, 900), baris("HILANG", 1, 900)}));
            QFAIL("tidak ditolak");
        } catch (const BarangTidakAda& e) {
            // The exception names the item that was not found, here the second line's code.
            QCOMPARE(e.kode(), QStringLiteral("HILANG"));
        }
        QCOMPARE(item(k, "B1"), QStringList({"10", "1000", "1200", "1100"}));
        QCOMPARE(saldo(k), QStringLiteral("1000"));
        for (const char* t : kTabel)
            QVERIFY2(jumlahBaris(k, QLatin1String(t)) == 0, t);
    }

    // Two workstations post purchases of the same two items at once. The stock is the sum of all
    // lines, and the cost and prices are those of averaging the purchases one by one in the order
    // they were committed (the order of their stock movements).
    void duaWorkstation_data() { DatabaseUji::tambahKolomJenis(); }
    void duaWorkstation()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, "X1", "5", "1000", "1300", "1200");
        barang(k, "X2", "3", "2000", "2500", "2300");
        // Each of the two workers posts 15 purchases, so 30 are expected in the end.
        constexpr int kPerPekerja = 15;
        // Builds a purchase from worker and index alone, so the replay below can rebuild it
        // exactly from its number. Worker 1 with index 0 buys 1 + (0 + 1) % 3 = 2 of X1 at 1011
        // and 3 of X2 at 2007.
        auto resep = [](int pekerja, int i) {
            const double q = 1 + (i + pekerja) % 3;
            const double h1 = 1000 + 37 * i + 11 * pekerja;
            const double h2 = 2000 - 23 * i + 7 * pekerja;
            // The two workers name the items in opposite orders.
            QList<BarisPembelian> isi{baris("X1", q, h1), baris("X2", q + 1, h2)};
            // Postings that took hold of their items in list order could each hold one item and
            // wait for the other, so the opposite orders test that both workers still finish.
            if (pekerja == 2)
                std::swap(isi[0], isi[1]);
            DataPembelian d = pembelian(i % 2 ? "TUNAI" : "1 Minggu", "7", isi, 0, 1e9);
            // Gives each purchase its own number, such as "P2-07"; the fixed positions of worker
            // and index are what the replay reads back.
            d.Faktur = QStringLiteral("P%1-%2").arg(pekerja).arg(i, 2, 10, QLatin1Char('0'));
            return d;
        };
        // Indexed by worker number, so slot 0 stays unused. Each thread writes to its own slot and
        // the main thread reads after both joins, so no lock is needed.
        QStringList galat[3];
        // Every worker opens its own connection, as a separate workstation would. Exceptions are
        // caught here because one that left the thread function would end the whole test program.
        auto kerja = [&](int pekerja) {
            try {
                const db::KoneksiPtr kon = db_.untuk(jenis)->bukaLagi();
                for (int i = 0; i < kPerPekerja; ++i)
                    SimpanPembelian(*kon, resep(pekerja, i));
            } catch (const std::exception& e) {
                galat[pekerja] << QString::fromUtf8(e.what());
            }
        };
        std::thread a(kerja, 1), b(kerja, 2);
        a.join();
        b.join();
        QCOMPARE(galat[1], QStringList());
        QCOMPARE(galat[2], QStringList());

        // Replay in commit order.
        const QString id =
            k.dialek() == db::Dialek::MariaDb ? QStringLiteral("`_rid`") : QStringLiteral("rowid");
        QStringList urutan;
        // A purchase has two movements, one per item, so each number is kept only at its first
        // appearance.
        for (const db::Baris r : k.query(QStringLiteral("SELECT Faktur FROM KeluarMasuk ORDER BY ") + id))
            if (!urutan.contains(r.teks(QStringLiteral("Faktur"))))
                urutan << r.teks(QStringLiteral("Faktur"));
        QCOMPARE(urutan.size(), 2 * kPerPekerja);
        // Starts from the same stock, cost and prices that were inserted for X1 and X2 above.
        QHash<QString, HargaBarang> harapan{{"X1", {"5", "1000", "1300", "1200"}},
                                            {"X2", {"3", "2000", "2500", "2300"}}};
        // Rounding after every step makes the result depend on the order, so the purchases are
        // averaged one after another as they were committed. "P2-07" gives worker 2 and index 7.
        for (const QString& f : urutan) {
            const int pekerja = f.mid(1, 1).toInt();
            const int i = f.mid(3).toInt();
            for (const BarisPembelian& r : resep(pekerja, i).baris)
                harapan[r.Kode] = HargaRataRata(harapan[r.Kode], Val(r.Jumlah), Val(r.HargaBersih));
        }
        for (const char* kode : {"X1", "X2"}) {
            const HargaBarang& h = harapan[QString::fromLatin1(kode)];
            // A lost update from either worker would show up here as a smaller stock or a
            // different cost.
            QCOMPARE(item(k, kode), QStringList({h.Jumlah, h.HargaBeli, h.HargaJual, h.HargaJual2}));
        }
        QCOMPARE(jumlahBaris(k, "PembelianGlobal"), 2 * kPerPekerja);
    }
};

// The posting is tested without windows, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstPostingPembelian)
#include "tst_PostingPembelian.moc"
