// The sales return posting on both engines: every row a return writes, the refusals that leave
// nothing written, and the return number's counter.
#include "returns/HitunganRetur.h"
#include "returns/PostingRetur.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include "support/DuniaRetur.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

// Posts sales returns into real tables on each engine and reads the rows back with plain SQL, so
// the posting is not checked through its own reading code alone. A test takes a connection from
// siapkan or tokoKredit, builds a DataRetur with retur and hands it to SimpanReturJual. Refusals
// go through harusDitolak, which compares a snapshot from keadaan before and after. The tests
// share one DatabaseBersama, so each must begin by preparing the tables and must undo its changes
// to the schema.
const QString kFaktur = QStringLiteral("PJL050320260001");
const QString kPelanggan = QStringLiteral("PLG0000001");
const QDate kTanggal(2026, 3, 9);

// The tables handed to kosongkan before each test. Counts such as one row in ReturJualGlobal, and
// a first number of RTJ0000001, hold only if nothing from an earlier test remains, so a further
// table that the posting writes belongs here too.
const char* const kTabel[] = {"PenjualanGlobal", "PenjualanDetail", "Piutang",     "MASTERBARANG",
                              "MASTERPELANGGAN", "ReturJualGlobal", "KeluarMasuk", "Kas",
                              "FakturReturJual"};

// Fixes the date and the operator, which kredit later expects in the stored row; a test states
// just what it varies.
DataRetur retur(const QString& nomor, const QString& faktur, double tunai, const QList<BarisRetur>& baris)
{
    return dataRetur(kTanggal, QStringLiteral("kasir1"), nomor, faktur, tunai, baris);
}

} // namespace

// Holds the shared connection and the helpers. The helpers are static and take the connection as
// an argument, so they read whichever engine the current row chose.
class TstPostingRetur : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // For tests that build their own invoice; tokoKredit starts from here as well. The reference
    // belongs to db_ and must not be used after lepas.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, kTabel);
        return k;
    }
    // The credit invoice of the examples: BRG0001 3 x 300 and BRG0002 2 x 300, receivable and balance 1500.
    db::Koneksi& tokoKredit(const QString& jenis, const QString& terms = QStringLiteral("1 Minggu"))
    {
        db::Koneksi& k = siapkan(jenis);
        // The terms decide whether a receivable exists: "1 Minggu" gives one of 3 x 300 + 2 x 300
        // = 1500, while a cash word gives none.
        simpanFaktur(k, {kFaktur,
                         terms,
                         kPelanggan,
                         {{QStringLiteral("BRG0001"), 3, 300}, {QStringLiteral("BRG0002"), 2, 300}}});
        barangUji(k, QStringLiteral("BRG0001"), QStringLiteral("10"));
        barangUji(k, QStringLiteral("BRG0002"), QStringLiteral("4"));
        // The balance is set by hand to the same 1500, also for a cash invoice, where it lets the
        // tunai test see that the balance is left alone.
        pelangganUji(k, kPelanggan, QStringLiteral("1500"));
        return k;
    }

    // Meant for queries that yield a single row: several callers give neither a filter nor an
    // order, so a second row would make the answer depend on the engine.
    static QString satu(db::Koneksi& k, const QString& sql, const QVariantList& p = {})
    {
        return nilaiPertama(k.query(sql, p));
    }
    static int hitung(db::Koneksi& k, const QString& tabel)
    {
        // A placeholder cannot stand for a table name, so it is joined into the text; callers pass
        // fixed names.
        return k.query(QStringLiteral("SELECT COUNT(*) FROM ") + tabel)[0].nilai(0).toInt();
    }
    static QString stok(db::Koneksi& k, const QString& kode)
    {
        return satu(k, QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
    }
    static QString barisFaktur(db::Koneksi& k, const QString& kode)
    {
        // Filters by code alone. Once two invoices carry the same code, or one invoice carries it
        // twice, this no longer names one line; barisGanda therefore reads its lines through
        // BacaBarisFaktur.
        return satu(k, QStringLiteral("SELECT Jumlah FROM PenjualanDetail WHERE Kode = ?"), {kode});
    }
    // What a refused return must leave as it was.
    static QStringList keadaan(db::Koneksi& k)
    {
        QStringList s;
        // Ordered, because the two snapshots are compared as lists and an engine may return
        // unordered rows differently each time.
        for (const db::Baris b :
             k.query(QStringLiteral("SELECT Kode, Jumlah FROM MASTERBARANG ORDER BY Kode")))
            s << b.teks(QStringLiteral("Kode")) + QLatin1Char('=') + b.teks(QStringLiteral("Jumlah"));
        for (const db::Baris b : k.query(
                 QStringLiteral("SELECT Faktur, Kode, Jumlah FROM PenjualanDetail ORDER BY Faktur, Kode")))
            s << b.teks(QStringLiteral("Faktur")) + QLatin1Char('/') + b.teks(QStringLiteral("Kode")) +
                     QLatin1Char('=') + b.teks(QStringLiteral("Jumlah"));
        // Has no order, which is enough while the tests that take snapshots set up a single credit
        // invoice.
        for (const db::Baris b :
             k.query(QStringLiteral("SELECT PiutangAwal, Piutang, Keterangan FROM Piutang")))
            s << b.teks(QStringLiteral("PiutangAwal")) + QLatin1Char('/') +
                     b.teks(QStringLiteral("Piutang")) + QLatin1Char('/') +
                     b.teks(QStringLiteral("Keterangan"));
        s << satu(k, QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN"));
        // Only the row counts are taken: an added row shows, a changed one would not. The number
        // counter is not part of the snapshot.
        for (const char* t : {"ReturJualGlobal", "KeluarMasuk", "Kas"})
            s << QString::number(hitung(k, QLatin1String(t)));
        return s;
    }
    // An empty pesan skips the comparison of the text. Only TolakRetur is caught, so a database
    // error escapes and fails the test instead of passing for a refusal.
    static void harusDitolak(db::Koneksi& k, const DataRetur& d, TolakRetur::Sebab sebab,
                             const QString& pesan = {})
    {
        // Taken on each call, not once per test, because tolak changes the tables between its
        // cases.
        const QStringList sebelum = keadaan(k);
        try {
            SimpanReturJual(k, d);
            // QFAIL returns from this helper only; the calling test is marked as failed but goes
            // on to its next case.
            QFAIL("retur tidak ditolak");
        } catch (const TolakRetur& e) {
            QCOMPARE(int(e.sebab()), int(sebab));
            if (!pesan.isEmpty())
                QCOMPARE(e.pesan(), pesan);
        }
        // The right reason is not enough: rows written before the refusal must be gone too.
        QCOMPARE(keadaan(k), sebelum);
    }

private slots:
    // Qt Test calls this once after the last test, not between tests, so the connection stays open
    // for all of them.
    void cleanupTestCase() { db_.lepas(); }

    // Adds the jenis column that the test fetches, with the engines as rows; the other _data
    // functions do the same.
    void kredit_data() { DatabaseUji::tambahKolomJenis(); }
    void kredit()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        const QString nomor = AmbilNomorRetur(k, ReturJual());
        QCOMPARE(nomor, QStringLiteral("RTJ0000001"));
        // Number, invoice and code carry stray spaces on purpose. The posting must trim them, or
        // it would miss the invoice and its line and return a number unlike the one drawn.
        QCOMPARE(SimpanReturJual(k, retur(QStringLiteral(" ") + nomor + QStringLiteral(" "),
                                          kFaktur + QStringLiteral(" "), 300,
                                          {barisRetur(QStringLiteral("BRG0001 "), 3, 300)})),
                 nomor);

        // Stock rises by the returned quantity, 10 + 3 = 13, while the item that was not returned
        // stays at 4.
        QCOMPARE(stok(k, QStringLiteral("BRG0001")), QStringLiteral("13"));
        QCOMPARE(stok(k, QStringLiteral("BRG0002")), QStringLiteral("4"));
        // The invoice line is lowered, 3 - 3 = 0, and stays in the table, so a later return finds
        // it with nothing open.
        QCOMPARE(barisFaktur(k, QStringLiteral("BRG0001")), QStringLiteral("0"));
        QCOMPARE(barisFaktur(k, QStringLiteral("BRG0002")), QStringLiteral("2"));
        // Only the part not paid in cash lowers the balance: 3 x 300 = 900, less 300 cash, leaves
        // 600, and 1500 - 600 = 900.
        QCOMPARE(satu(k, QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")), QStringLiteral("900"));

        const db::Rows h = k.query(QStringLiteral("SELECT * FROM ReturJualGlobal"));
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].teks(QStringLiteral("NoRetur")), nomor);
        QCOMPARE(h[0].teks(QStringLiteral("Faktur")), kFaktur);
        // The column holds a date and time; the return is stored at midnight of its day.
        QCOMPARE(h[0].waktu(QStringLiteral("Tanggal")), QDateTime(kTanggal, QTime(0, 0)));
        QCOMPARE(h[0].teks(QStringLiteral("PelangganKode")), kPelanggan);
        QCOMPARE(h[0].teks(QStringLiteral("PelangganNama")), QStringLiteral("Pelanggan ") + kPelanggan);
        QCOMPARE(h[0].teks(QStringLiteral("TotalNilaiRetur")), QStringLiteral("900"));
        QCOMPARE(h[0].teks(QStringLiteral("TotalDibayar")), QStringLiteral("300"));
        QCOMPARE(h[0].teks(QStringLiteral("TotalMengurangiPiutang")), QStringLiteral("600"));
        QCOMPARE(h[0].teks(QStringLiteral("Operator")), QStringLiteral("kasir1"));

        const db::Rows g = k.query(QStringLiteral("SELECT * FROM KeluarMasuk"));
        QCOMPARE(g.size(), 1);
        // The stock movement carries the invoice number, whereas the cash row below carries the
        // return number. A search by one number does not find both.
        QCOMPARE(g[0].teks(QStringLiteral("Faktur")), kFaktur);
        QCOMPARE(g[0].teks(QStringLiteral("Kode")), QStringLiteral("BRG0001"));
        QCOMPARE(g[0].teks(QStringLiteral("Masuk")), QStringLiteral("3"));
        QCOMPARE(g[0].teks(QStringLiteral("Keluar")), QStringLiteral("0"));
        QCOMPARE(g[0].teks(QStringLiteral("Status")), QStringLiteral("Masuk"));
        QCOMPARE(g[0].teks(QStringLiteral("Keterangan")), QStringLiteral("ReturPenjualan"));

        const db::Rows kas = k.query(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(kas.size(), 1);
        QCOMPARE(kas[0].teks(QStringLiteral("Faktur")), nomor);
        // The category must be NULL, which is not the same as an empty text.
        QVERIFY(kas[0].isNull(QStringLiteral("Kategori")));
        QCOMPARE(kas[0].teks(QStringLiteral("Pemasukan")), QStringLiteral("0"));
        QCOMPARE(kas[0].teks(QStringLiteral("Pengeluaran")), QStringLiteral("300"));
        // The invoice number is written out here, so a change to kFaktur must be made in this text
        // as well.
        QCOMPARE(kas[0].teks(QStringLiteral("Keterangan")),
                 QStringLiteral("Retur dari penjualan: PJL050320260001 #No Retur=RTJ0000001"));
        QCOMPARE(kas[0].teks(QStringLiteral("Status")), QStringLiteral("Pengeluaran"));
        QCOMPARE(kas[0].teks(QStringLiteral("PemasukanPengeluaran")), QStringLiteral("pengeluaran"));

        const db::Rows p = k.query(QStringLiteral("SELECT * FROM Piutang"));
        // The opening amount is lowered along with the open one, both 1500 - 600 = 900.
        QCOMPARE(p[0].teks(QStringLiteral("PiutangAwal")), QStringLiteral("900"));
        QCOMPARE(p[0].teks(QStringLiteral("Piutang")), QStringLiteral("900"));
        QCOMPARE(p[0].teks(QStringLiteral("Status")), QStringLiteral("Belum lunas"));
        QCOMPARE(
            p[0].teks(QStringLiteral("Keterangan")),
            kFaktur +
                QStringLiteral(
                    " # Terjadi Retur=RTJ0000001; nilai retur=900; dibayar=300; mengurangi piutang=600"));

        // Nothing is open on the line any more.
        harusDitolak(
            k,
            retur(QStringLiteral("RTJ0000002"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
            TolakRetur::Sebab::JumlahMelebihi, TeksJumlahMelebihi(0, QStringLiteral("PCS")));
        // The same number twice is refused.
        harusDitolak(k, retur(nomor, kFaktur, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 300)}),
                     TolakRetur::Sebab::NomorDipakai, TeksNomorDipakai());
    }

    // A receivable brought to 0 keeps its status; the whole value in cash leaves the balances as they were.
    void kreditSampaiNol_data() { DatabaseUji::tambahKolomJenis(); }
    void kreditSampaiNol()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        // The basket is the entire invoice with no cash: 900 + 600 = 1500, just what is open, so a
        // reduction equal to the receivable is still accepted.
        SimpanReturJual(k, retur(QStringLiteral("R1"), kFaktur, 0,
                                 {barisRetur(QStringLiteral("BRG0001"), 3, 300),
                                  barisRetur(QStringLiteral("BRG0002"), 2, 300)}));
        QCOMPARE(satu(k, QStringLiteral("SELECT Piutang FROM Piutang")), QStringLiteral("0"));
        QCOMPARE(satu(k, QStringLiteral("SELECT Status FROM Piutang")), QStringLiteral("Belum lunas"));
        QCOMPARE(satu(k, QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")), QStringLiteral("0"));
        // Without cash no row goes into the cash book, not even one of 0.
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 0);
        // One movement is written per basket row, here two.
        QCOMPARE(hitung(k, QStringLiteral("KeluarMasuk")), 2);
    }

    void tunai_data() { DatabaseUji::tambahKolomJenis(); }
    void tunai()
    {
        QFETCH(QString, jenis);
        // Lower case here and upper case in tolak: the word for cash is recognised either way.
        db::Koneksi& k = tokoKredit(jenis, QStringLiteral("tunai"));
        // A cash invoice has no receivable; the customer's balance must stay.
        QCOMPARE(hitung(k, QStringLiteral("Piutang")), 0);
        SimpanReturJual(k, retur(QStringLiteral("RTJ0000005"), kFaktur, 0,
                                 {barisRetur(QStringLiteral("BRG0002"), 2, 300)}));
        // The column holds this word instead of a number on a cash invoice, so code that adds it
        // up must allow for text.
        QCOMPARE(satu(k, QStringLiteral("SELECT TotalMengurangiPiutang FROM ReturJualGlobal")),
                 QStringLiteral("non piutang"));
        // The return is worth 600 but pays back 0, and nothing takes up the difference. On a cash
        // invoice the two parts need not add up to the value.
        QCOMPARE(satu(k, QStringLiteral("SELECT TotalDibayar FROM ReturJualGlobal")), QStringLiteral("0"));
        QCOMPARE(satu(k, QStringLiteral("SELECT TotalNilaiRetur FROM ReturJualGlobal")),
                 QStringLiteral("600"));
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 0);
        QCOMPARE(satu(k, QStringLiteral("SELECT SaldoPiutang FROM MASTERPELANGGAN")), QStringLiteral("1500"));
        // 4 + 2 = 6: stock comes back whether or not money does.
        QCOMPARE(stok(k, QStringLiteral("BRG0002")), QStringLiteral("6"));
        QCOMPARE(barisFaktur(k, QStringLiteral("BRG0002")), QStringLiteral("0"));
        // Cash paid back on a cash invoice goes into the cash book.
        SimpanReturJual(k, retur(QStringLiteral("RTJ0000006"), kFaktur, 600,
                                 {barisRetur(QStringLiteral("BRG0001"), 2, 300)}));
        // The query needs no filter because the first return wrote no cash row; this 600 is 2 x
        // 300 from the second.
        QCOMPARE(satu(k, QStringLiteral("SELECT Pengeluaran FROM Kas")), QStringLiteral("600"));
    }

    // Every refusal leaves the database as it was.
    void tolak_data() { DatabaseUji::tambahKolomJenis(); }
    // The cases share one database and the later ones take parts of it away, so their order
    // matters: a case that needs the receivable, the customer or the item must stand before its
    // deletion.
    void tolak()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        const QString lain = QStringLiteral("PJL050320260002");
        // A cash invoice beside the credit one. It carries BRG0001 too, so a code alone does not
        // tell which invoice a line belongs to.
        simpanFaktur(k, {lain, QStringLiteral("TUNAI"), kPelanggan, {{QStringLiteral("BRG0001"), 5, 300}}});
        using S = TolakRetur::Sebab;
        // Two rows of 5 against a line of 5.
        harusDitolak(k,
                     retur(QStringLiteral("A1"), lain, 0,
                           {barisRetur(QStringLiteral("BRG0001"), 5, 300),
                            barisRetur(QStringLiteral("BRG0001"), 5, 300)}),
                     S::JumlahMelebihi, TeksJumlahMelebihi(5, QStringLiteral("PCS")));
        // A basket taken from invoice B's line posted against invoice A.
        const QVariant idLain = BacaBarisFaktur(k, ReturJual(), lain)[0].nilai(QStringLiteral("rid"));
        // Code and quantity would fit the invoice, which has 3 of BRG0001 open; only the row id is
        // foreign. The id must be matched together with the invoice, or the other invoice's line
        // would be lowered.
        harusDitolak(
            k,
            retur(QStringLiteral("A2"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0001"), 1, 300, idLain)}),
            S::BarisTidakAda);
        // A code on no line of the invoice.
        harusDitolak(k, retur(QStringLiteral("A3"), lain, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 300)}),
                     S::BarisTidakAda);
        harusDitolak(k,
                     retur(QStringLiteral("A4"), QStringLiteral("PJL-TIDAK-ADA"), 0,
                           {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
                     S::FakturTidakAda);
        // A number made of spaces counts as empty after trimming.
        harusDitolak(k,
                     retur(QStringLiteral("  "), kFaktur, 0, {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
                     S::NomorKosong);
        harusDitolak(k, retur(QStringLiteral("A5"), kFaktur, 0, {}), S::TanpaBaris);
        // The value is 1 x 300, so 301 is the smallest whole amount above it; -1 below tests the
        // other end.
        harusDitolak(
            k, retur(QStringLiteral("A6"), kFaktur, 301, {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
            S::TunaiSalah);
        harusDitolak(
            k, retur(QStringLiteral("A7"), kFaktur, -1, {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
            S::TunaiSalah);
        // The reduction may not go above what is open on the receivable.
        k.execute(QStringLiteral("UPDATE Piutang SET Piutang = ?"), {QStringLiteral("500")});
        // 2 x 300 = 600 against 500 open. The customer's balance is still 1500, so the limit comes
        // from the receivable and not from the balance.
        harusDitolak(k,
                     retur(QStringLiteral("A8"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0002"), 2, 300)}),
                     S::TagihanMelebihi, TeksTagihanMelebihi(ReturJual(), 500));
        k.execute(QStringLiteral("DELETE FROM Piutang"));
        // The terms still say credit, so a missing receivable is refused and not treated as a cash
        // sale.
        harusDitolak(k,
                     retur(QStringLiteral("A9"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 300)}),
                     S::TagihanTidakAda);
        k.execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
        // The full 300 is paid in cash, so nothing is left to reduce. The receivable is already
        // gone by now, yet the expected reason is the missing customer.
        harusDitolak(
            k, retur(QStringLiteral("A10"), kFaktur, 300, {barisRetur(QStringLiteral("BRG0002"), 1, 300)}),
            S::PihakTidakAda);
        k.execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {QStringLiteral("BRG0001")});
        // Uses the cash invoice, whose line still names BRG0001 although the item is gone. The
        // customer is missing as well, but that is not the reason given here.
        harusDitolak(k,
                     retur(QStringLiteral("A11"), lain, 0, {barisRetur(QStringLiteral("BRG0001"), 1, 300)}),
                     S::BarangTidakAda);
    }

    // The last write failing takes everything before it back.
    void gagalTerakhir_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalTerakhir()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        // Taken before the rename, because keadaan counts the rows of Kas and would fail without
        // that table.
        const QStringList sebelum = keadaan(k);
        k.execute(QStringLiteral("ALTER TABLE Kas RENAME TO KasLama"));
        // The outcome is kept in a flag, since a failing check inside the try would return at once
        // and leave the shared database without its Kas table.
        bool gagal = false;
        try {
            // The 300 in cash is essential: with 0 no cash row is written, and the posting would
            // succeed without Kas.
            SimpanReturJual(k, retur(QStringLiteral("RTJ0000001"), kFaktur, 300,
                                     {barisRetur(QStringLiteral("BRG0001"), 3, 300)}));
        } catch (const db::DbError&) {
            gagal = true;
        }
        // Must come before both checks below, which return on failure, and before keadaan, which
        // reads Kas again.
        k.execute(QStringLiteral("ALTER TABLE KasLama RENAME TO Kas"));
        QVERIFY(gagal);
        QCOMPARE(keadaan(k), sebelum);
    }

    // A code standing twice on an invoice: each basket row lowers the very line it names.
    void barisGanda_data() { DatabaseUji::tambahKolomJenis(); }
    void barisGanda()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // Same code, different quantities and prices, so a mix-up of the lines shows in the
        // quantities. The invoice is cash and names no customer, so none is set up.
        simpanFaktur(k, {kFaktur,
                         QStringLiteral("TUNAI"),
                         QString(),
                         {{QStringLiteral("B1"), 2, 100}, {QStringLiteral("B1"), 3, 90}}});
        barangUji(k, QStringLiteral("B1"), QStringLiteral("0"));
        const db::Rows baris = BacaBarisFaktur(k, ReturJual(), kFaktur);
        QCOMPARE(baris.size(), 2);
        // Fixes which line comes first, because the basket below pairs its rows with baris by
        // position.
        QCOMPARE(baris[0].teks(QStringLiteral("Jumlah")), QStringLiteral("2"));
        // Each row takes the full quantity of its own line. Matched by code alone, the 3 could
        // land on the line of 2 and be refused. The second code is in lower case and must still
        // match.
        SimpanReturJual(
            k, retur(QStringLiteral("R1"), kFaktur, 0,
                     {barisRetur(QStringLiteral("B1"), 2, 100, baris[0].nilai(QStringLiteral("rid"))),
                      barisRetur(QStringLiteral("b1"), 3, 90, baris[1].nilai(QStringLiteral("rid")))}));
        const db::Rows sesudah = BacaBarisFaktur(k, ReturJual(), kFaktur);
        QCOMPARE(sesudah[0].teks(QStringLiteral("Jumlah")), QStringLiteral("0"));
        QCOMPARE(sesudah[1].teks(QStringLiteral("Jumlah")), QStringLiteral("0"));
        // Both lines feed the one item: 0 + 2 + 3 = 5.
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("5"));
        // Each row keeps its own price: 2 x 100 + 3 x 90 = 470.
        QCOMPARE(satu(k, QStringLiteral("SELECT TotalNilaiRetur FROM ReturJualGlobal")),
                 QStringLiteral("470"));
    }

    void nomor_data() { DatabaseUji::tambahKolomJenis(); }
    void nomor()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        // The counter table is empty here, so the first call must also create its row.
        QCOMPARE(AmbilNomorRetur(k, ReturJual()), QStringLiteral("RTJ0000001"));
        QCOMPARE(satu(k, QStringLiteral("SELECT Jenis FROM FakturReturJual")),
                 QStringLiteral("FakturReturJual"));
        QCOMPARE(AmbilNomorRetur(k, ReturJual()), QStringLiteral("RTJ0000002"));
        k.execute(QStringLiteral("UPDATE FakturReturJual SET Nilai = ?"), {QStringLiteral("RTJ9999999")});
        QCOMPARE(AmbilNomorRetur(k, ReturJual()), QStringLiteral("RTJ"));
        // The bare prefix is stored as well as returned, which is why the next call starts over at
        // 0000001. Numbers can then repeat, and the posting refuses one already in use.
        QCOMPARE(satu(k, QStringLiteral("SELECT Nilai FROM FakturReturJual")), QStringLiteral("RTJ"));
        QCOMPARE(AmbilNomorRetur(k, ReturJual()), QStringLiteral("RTJ0000001"));
        // Later calls update the same row; a second one would make the last number ambiguous.
        QCOMPARE(hitung(k, QStringLiteral("FakturReturJual")), 1);
    }
};

// Creates a core application without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TstPostingRetur)
#include "tst_PostingRetur.moc"
