// The void of one sale on both engines: the stock comes back, the sale's rows go, a sales return's and
// the instalments' rows stay, the customer's balance drops by the open receivable, and a failure in
// the middle leaves everything as it was.
#include "platform/convert/Konversi.h"
#include "sales/BatalPenjualan.h"
#include "sales/PostingPenjualan.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;
using convert::teksAngka;

namespace {

// One fixed moment for the sales here, so the stored dates do not depend on the day the tests run.
const QDateTime kSekarang(QDate(2024, 5, 20), QTime(10, 0, 0));

// One sale line whose cost is half its price. HargaBeli and Laba hold amounts for the whole line,
// not for one piece: 2 at 1000 give a Total of 2000, HargaBeli 1000 and Laba 1000.
BarisPenjualan baris(const QString& kode, double jumlah, double jual)
{
    BarisPenjualan b;
    b.Kode = kode;
    b.Nama = QStringLiteral("Barang ") + kode;
    b.Jumlah = teksAngka(jumlah);
    b.Satuan = QStringLiteral("PCS");
    b.HargaBeli = teksAngka(jumlah * jual / 2);
    b.HargaJual = teksAngka(jual);
    b.Diskon = QStringLiteral("0");
    b.HargaBersih = teksAngka(jual);
    b.Total = teksAngka(jumlah * jual);
    b.Laba = teksAngka(jumlah * jual / 2);
    b.Level = QStringLiteral("ECER");
    return b;
}

// A sale whose GrandTotal, HPP and Laba are sums over its lines. PenjualanTunai() decides whether
// the terms mean cash; other terms get 14 days, which suits the "2 Minggu" used below.
DataPenjualan penjualan(const QString& terms, const QString& pelanggan, const QList<BarisPenjualan>& isi)
{
    DataPenjualan d;
    d.Tanggal = kSekarang.date();
    d.TunaiKredit = terms;
    d.nHari = PenjualanTunai(terms) ? QStringLiteral("0") : QStringLiteral("14");
    d.PelangganKode = pelanggan;
    d.PelangganNama = pelanggan.isEmpty() ? QString() : QStringLiteral("Pelanggan ") + pelanggan;
    d.Operator = QStringLiteral("kasir1");
    d.baris = isi;
    for (const BarisPenjualan& b : isi) {
        d.GrandTotal += convert::Val(b.Total);
        d.HPP += convert::Val(b.HargaBeli);
        d.Laba += convert::Val(b.Laba);
    }
    // The cash tendered is 1000 more than the amount due, so the two can be told apart; a credit
    // sale takes none.
    d.Tunai = PenjualanTunai(terms) ? d.GrandTotal + 1000 : 0;
    return d;
}

// The tables that siapkan() empties. A table that a test counts or reads has to be listed, or rows
// left by an earlier test on the same shared database would be counted too.
const char* const kTabel[] = {
    "FakturPenjualan", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk",  "Kas",
    "Piutang",         "RatingBarang",    "ReturJualGlobal", "BayarPiutang", "MASTERBARANG",
    "MASTERPELANGGAN"};

}  // namespace

// Each test follows one path: siapkan() resets the data, SimpanPenjualan() posts a sale, some
// tests then alter the rows as an instalment or a return would, and BatalkanPenjualan() voids it.
// The jenis column runs each test once for each database engine, and db_ is shared by the tests
// until cleanupTestCase().
class TstBatalPenjualan : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // Starting point of the expected numbers below: stock B1 10, B2 7, B3 20, B4 5, and customer
    // PLG1 owing 50000.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, kTabel);
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // plain braces after it follow that type.
        for (const auto& [kode, stok] : {std::pair{"B1", "10"}, {"B2", "7"}, {"B3", "20"}, {"B4", "5"}})
            k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(kode), QStringLiteral("Barang"), QString::fromLatin1(stok)});
        k.execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, SaldoPiutang) VALUES (?, ?, ?)"),
                  {QStringLiteral("PLG1"), QStringLiteral("Pelanggan PLG1"), QStringLiteral("50000")});
        return k;
    }
    // A deleted item gives a marker text, so it cannot be mistaken for an item whose stock is
    // empty.
    static QString stok(db::Koneksi& k, const QString& kode)
    {
        const db::Rows r = k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
        return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].teks(QStringLiteral("Jumlah"));
    }
    static QString saldo(db::Koneksi& k)
    {
        return k.query(QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN WHERE Kode = 'PLG1'"))[0]
            .teks(QStringLiteral("SaldoPiutang"));
    }
    // The table name is joined into the SQL because a placeholder can bind a value but not a
    // table; pass fixed names from the code here. The invoice number is bound.
    static int hitung(db::Koneksi& k, const QString& tabel, const QString& faktur)
    {
        return k
            .query(QStringLiteral("SELECT COUNT(*) FROM ") + tabel + QStringLiteral(" WHERE Faktur = ?"),
                   {faktur})[0]
            .nilai(0)
            .toInt();
    }
    static int semua(db::Koneksi& k, const QString& tabel)
    {
        return k.query(QStringLiteral("SELECT COUNT(*) FROM ") + tabel)[0].nilai(0).toInt();
    }
    // What a sales return of jumlah of the item leaves against the invoice.
    static void retur(db::Koneksi& k, const QString& faktur, const QString& kode, double jumlah)
    {
        // The return's movement is filed under the sale's own invoice number. Status and
        // Keterangan are what set it apart from the movements the sale wrote.
        k.execute(QStringLiteral(
                      "INSERT INTO KeluarMasuk (Faktur, Tanggal, Kode, Masuk, Keluar, Status, Keterangan) "
                      "VALUES (?, ?, ?, ?, '0', 'Masuk', 'ReturPenjualan')"),
                  {faktur, kSekarang.date(), kode, teksAngka(jumlah)});
        // The detail line is cut to what stays sold, 4 less 1 returned being 3. The update hits
        // each line of that item while the quantity is read from one, so the invoice must hold the
        // item on a single line.
        k.execute(QStringLiteral("UPDATE PenjualanDetail SET Jumlah = ? WHERE Faktur = ? AND Kode = ?"),
                  {teksAngka(convert::Val(k.query(QStringLiteral("SELECT Jumlah FROM PenjualanDetail WHERE "
                                                                 "Faktur = ? AND Kode = ?"),
                                                  {faktur, kode})[0]
                                              .teks(QStringLiteral("Jumlah"))) -
                             jumlah),
                   faktur, kode});
        k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"),
                  {teksAngka(convert::Val(stok(k, kode)) + jumlah), kode});
        // The return number is fixed, so one return for each test is what this helper allows for.
        k.execute(QStringLiteral("INSERT INTO ReturJualGlobal (NoRetur, Faktur) VALUES ('RJL-1', ?)"),
                  {faktur});
        k.execute(
            QStringLiteral("INSERT INTO Kas (Faktur, Kategori, Pemasukan) VALUES ('RJL-1', 'Retur', '0')"));
    }

private slots:
    void cleanupTestCase() { db_.lepas(); }

    void batalTunai_data() { DatabaseUji::tambahKolomJenis(); }
    void batalTunai()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // B1 stands on two lines; B2's quantity has a fraction.
        const QString faktur =
            SimpanPenjualan(k,
                            penjualan("TUNAI", QString(),
                                      {baris("B1", 2, 1000), baris("B2", 2.5, 3000), baris("B1", 3, 1000)}),
                            kSekarang);
        const QString lain =
            SimpanPenjualan(k, penjualan("TUNAI", QString(), {baris("B3", 1, 500)}), kSekarang);
        // Both B1 lines count: 10 - 2 - 3 = 5. For B2, 7 - 2.5 = 4.5.
        QCOMPARE(stok(k, "B1"), QStringLiteral("5"));
        QCOMPARE(stok(k, "B2"), QStringLiteral("4.5"));
        // Ratings and the invoice counter are noted after both sales, to show that the void takes
        // neither of them back.
        const int rating = semua(k, "RatingBarang");
        const QString counter =
            k.query(QStringLiteral("SELECT Nilai FROM FakturPenjualan"))[0].teks(QStringLiteral("Nilai"));

        // Typed in lower case, the number still names the stored sale.
        QCOMPARE(BatalkanPenjualan(k, faktur.toLower()), HasilBatalPenjualan::Dibatalkan);

        // 5 + 2 + 3 = 10 and 4.5 + 2.5 = 7, so the stock is back at its starting values. B3
        // belongs to the other sale and stays at 20 - 1 = 19.
        QCOMPARE(stok(k, "B1"), QStringLiteral("10"));
        QCOMPARE(stok(k, "B2"), QStringLiteral("7"));
        QCOMPARE(stok(k, "B3"), QStringLiteral("19"));
        for (const char* t : {"Kas", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk"})
            QCOMPARE(hitung(k, QLatin1String(t), faktur), 0);
        // The other sale, the ratings and the counter are untouched.
        QCOMPARE(hitung(k, "PenjualanGlobal", lain), 1);
        QCOMPARE(hitung(k, "KeluarMasuk", lain), 1);
        QCOMPARE(hitung(k, "Kas", lain), 1);
        QCOMPARE(semua(k, "RatingBarang"), rating);
        QCOMPARE(
            k.query(QStringLiteral("SELECT Nilai FROM FakturPenjualan"))[0].teks(QStringLiteral("Nilai")),
            counter);
        // A cash sale without a customer never touched the balance, so its void must not either.
        QCOMPARE(saldo(k), QStringLiteral("50000"));

        // The number is gone now: a second void finds nothing and changes nothing.
        QCOMPARE(BatalkanPenjualan(k, faktur), HasilBatalPenjualan::TidakDitemukan);
        QCOMPARE(stok(k, "B1"), QStringLiteral("10"));
        QVERIFY(!PenjualanAda(k, faktur));
        QVERIFY(PenjualanAda(k, lain));
    }

    void batalKredit_data() { DatabaseUji::tambahKolomJenis(); }
    void batalKredit()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const QString faktur = SimpanPenjualan(
            k, penjualan("2 Minggu", "PLG1", {baris("B1", 4, 2500), baris("B4", 1, 5000)}), kSekarang);
        // The sale comes to 4 x 2500 + 5000 = 15000, added to the 50000 already owed.
        QCOMPARE(saldo(k), QStringLiteral("65000"));
        // An instalment of 6000 was received: the receivable and the balance hold 6000 less.
        k.execute(
            QStringLiteral("UPDATE Piutang SET Piutang = '9000', PiutangDibayar = '6000' WHERE Faktur = ?"),
            {faktur});
        k.execute(QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = '59000' WHERE Kode = 'PLG1'"));
        k.execute(
            QStringLiteral("INSERT INTO BayarPiutang (Faktur, FakturPiutang, PelangganKode, Tunai) VALUES "
                           "('BPT-1', ?, 'PLG1', '6000')"),
            {faktur});
        k.execute(QStringLiteral(
            "INSERT INTO Kas (Faktur, Kategori, Pemasukan) VALUES ('BPT-1', 'Piutang', '6000')"));

        QCOMPARE(BatalkanPenjualan(k, faktur), HasilBatalPenjualan::Dibatalkan);

        QCOMPARE(hitung(k, "Piutang", faktur), 0);
        QCOMPARE(hitung(k, "PenjualanGlobal", faktur), 0);
        QCOMPARE(hitung(k, "PenjualanDetail", faktur), 0);
        QCOMPARE(stok(k, "B1"), QStringLiteral("10"));
        QCOMPARE(stok(k, "B4"), QStringLiteral("5"));
        // The balance drops by the open 9000, not by the original 15000: 59000 - 9000 = 50000,
        // where the full amount would have given 44000.
        QCOMPARE(saldo(k), QStringLiteral("50000"));
        // The money received stays on record, both as instalment and as cash entry, although the
        // receivable it paid is gone.
        QCOMPARE(semua(k, "BayarPiutang"), 1);
        QCOMPARE(hitung(k, "Kas", "BPT-1"), 1);
    }

    void batalDenganRetur_data() { DatabaseUji::tambahKolomJenis(); }
    void batalDenganRetur()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const QString faktur = SimpanPenjualan(
            k, penjualan("TUNAI", QString(), {baris("B1", 4, 1000), baris("B3", 5, 200)}), kSekarang);
        retur(k, faktur, "B1", 1);
        // 10 - 4 sold + 1 returned = 7. The void may add 3 more; adding the 4 first sold would end
        // at 11.
        QCOMPARE(stok(k, "B1"), QStringLiteral("7"));

        QCOMPARE(BatalkanPenjualan(k, faktur), HasilBatalPenjualan::Dibatalkan);

        // Back by what was sold and not returned: 3 of B1, 5 of B3.
        QCOMPARE(stok(k, "B1"), QStringLiteral("10"));
        QCOMPARE(stok(k, "B3"), QStringLiteral("20"));
        const db::Rows km = k.query(
            QStringLiteral("SELECT Status, Keterangan, Masuk FROM KeluarMasuk WHERE Faktur = ?"), {faktur});
        // The sale's two outgoing movements are gone and the return's incoming one is left,
        // although they share the invoice number.
        QCOMPARE(km.size(), 1);
        QCOMPARE(km[0].teks(QStringLiteral("Status")), QStringLiteral("Masuk"));
        QCOMPARE(km[0].teks(QStringLiteral("Keterangan")), QStringLiteral("ReturPenjualan"));
        QCOMPARE(hitung(k, "ReturJualGlobal", faktur), 1);
        QCOMPARE(hitung(k, "Kas", "RJL-1"), 1);
        QCOMPARE(hitung(k, "Kas", faktur), 0);
    }

    void stokKosongAtauBarangHilang_data() { DatabaseUji::tambahKolomJenis(); }
    void stokKosongAtauBarangHilang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const QString faktur = SimpanPenjualan(
            k, penjualan("TUNAI", QString(), {baris("B1", 2, 1000), baris("B2", 1, 1000)}), kSekarang);
        k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = NULL WHERE Kode = 'B1'"));
        k.execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = 'B2'"));

        QCOMPARE(BatalkanPenjualan(k, faktur), HasilBatalPenjualan::Dibatalkan);

        // An empty stock counts as 0, so returning 2 gives 2. The 8 that stood there before it was
        // set to NULL plays no part.
        QCOMPARE(stok(k, "B1"), QStringLiteral("2"));
        // An item deleted since the sale does not stop the void, and its row is not created anew.
        QCOMPARE(stok(k, "B2"), QStringLiteral("<tanpa baris>"));
        QCOMPARE(hitung(k, "PenjualanDetail", faktur), 0);
    }

    void gagalTidakMengubahApaPun_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalTidakMengubahApaPun()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const QString faktur =
            SimpanPenjualan(k, penjualan("2 Minggu", "PLG1", {baris("B1", 2, 1000)}), kSekarang);
        // The last step fails: its table is gone.
        k.execute(QStringLiteral("ALTER TABLE KeluarMasuk RENAME TO KeluarMasukLama"));
        bool gagal = false;
        try {
            BatalkanPenjualan(k, faktur);
        } catch (const db::DbError&) {
            gagal = true;
        }
        // The table gets its name back before the first check, because a failing QVERIFY leaves
        // the function at once and the later tests on the shared database would then miss the
        // table.
        k.execute(QStringLiteral("ALTER TABLE KeluarMasukLama RENAME TO KeluarMasuk"));
        QVERIFY(gagal);
        // The values are those after the sale, not those before it: stock 10 - 2 = 8 and balance
        // 50000 + 2000 = 52000. Steps that had already run in the void are rolled back.
        QCOMPARE(stok(k, "B1"), QStringLiteral("8"));
        QCOMPARE(saldo(k), QStringLiteral("52000"));
        QCOMPARE(hitung(k, "Piutang", faktur), 1);
        QCOMPARE(hitung(k, "PenjualanGlobal", faktur), 1);
        QCOMPARE(hitung(k, "PenjualanDetail", faktur), 1);
        QCOMPARE(hitung(k, "KeluarMasuk", faktur), 1);
        // No transaction may stay open after the failure, or later statements on this connection
        // would run inside it.
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }
};

// No window is opened here, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TstBatalPenjualan)
#include "tst_BatalPenjualan.moc"
