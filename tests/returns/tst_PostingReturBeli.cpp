// The purchase return posting on both engines: the rows a return writes (stock out, supplier
// balance, payable with its note, header, movements, income in the cash book), the quantity still
// open after earlier returns of the invoice, the refusals that leave nothing written, and the counter.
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

// Shared by the cases below, which read back this invoice number in the payable note, the goods
// movement and the cash book text.
const QString kFaktur = QStringLiteral("PB-001");
const QString kSuplier = QStringLiteral("SUP0000001");
const QDate kTanggal(2026, 3, 9);

// The tables handed to db_.kosongkan before a case builds its data. The cases count on this: nomor
// expects the counter to start without a row, and many queries read a table with no WHERE because
// a single row is expected there.
const char* const kTabel[] = {"PembelianGlobal", "PembelianDetail", "Hutang",      "MASTERBARANG",
                              "MASTERSUPLIER",   "ReturBeliGlobal", "KeluarMasuk", "Kas",
                              "FakturReturBeli"};

// Date and operator are fixed, so a case varies just the number, invoice, cash part and rows. The
// operator "admin" comes back in the header and movement rows that kredit expects.
DataRetur retur(const QString& nomor, const QString& faktur, double tunai, const QList<BarisRetur>& baris)
{
    return dataRetur(kTanggal, QStringLiteral("admin"), nomor, faktur, tunai, baris);
}

} // namespace

// Each test slot has a _data partner that supplies the engine in the column "jenis", so its body
// runs once per row of that table. The connection comes from the shared db_, so a slot must build
// its own data through siapkan or tokoKredit and may not rely on what an earlier slot left behind.
class TstPostingReturBeli : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // The connection stays with db_, so callers hold a reference and must not keep it beyond
    // cleanupTestCase.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, kTabel);
        return k;
    }
    // The credit purchase of the examples: BRG0002 10 x 25000 and BRG0003 4 x 10000, payable and
    // supplier balance 400000, stock 20 and 5.
    db::Koneksi& tokoKredit(const QString& jenis, const QString& terms = QStringLiteral("1 Bulan"))
    {
        db::Koneksi& k = siapkan(jenis);
        // The payable of 400000 is 10 x 25000 + 4 x 10000. With the terms "TUNAI" no row appears
        // in Hutang, which tunai checks before it posts anything.
        simpanFakturBeli(k,
                         {kFaktur,
                          terms,
                          kSuplier,
                          {{QStringLiteral("BRG0002"), 10, 25000}, {QStringLiteral("BRG0003"), 4, 10000}}},
                         QStringLiteral("400000"));
        // Stock is above the 10 bought, so the refusals over quantity come from the invoice line
        // and not from running out of goods.
        barangUji(k, QStringLiteral("BRG0002"), QStringLiteral("20"));
        barangUji(k, QStringLiteral("BRG0003"), QStringLiteral("5"));
        suplierUji(k, kSuplier, QStringLiteral("400000"));
        return k;
    }

    // Reads the value as text, so both engines are compared against the same literals. It takes
    // the first value of the result, so the query should yield one row or be an aggregate.
    static QString satu(db::Koneksi& k, const QString& sql, const QVariantList& p = {})
    {
        return nilaiPertama(k.query(sql, p));
    }
    // Gives one string per row with the cells joined by '|', such as "300000|300000|0|Belum
    // lunas". A NULL cell turns into empty text and looks the same as an empty string.
    static QStringList baris(db::Koneksi& k, const QString& sql)
    {
        QStringList s;
        const db::Rows r = k.query(sql);
        for (int i = 0; i < r.size(); ++i) {
            QStringList sel;
            for (const QVariant& v : r.mentah(i))
                sel << v.toString();
            s << sel.join(QLatin1Char('|'));
        }
        return s;
    }
    static QString stok(db::Koneksi& k, const QString& kode)
    {
        return satu(k, QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
    }
    // What a refused return must leave as it was.
    static QStringList keadaan(db::Koneksi& k)
    {
        // Sorted, because the two snapshots are compared as lists and a different row order would
        // count as a change.
        QStringList s = baris(k, QStringLiteral("SELECT Kode, Jumlah FROM MASTERBARANG ORDER BY Kode"));
        s << baris(k,
                   QStringLiteral("SELECT Faktur, Kode, Jumlah FROM PembelianDetail ORDER BY Faktur, Kode"));
        s << baris(
            k, QStringLiteral("SELECT HutangAwal, Hutang, Keterangan, Status FROM Hutang ORDER BY Faktur"));
        s << baris(k, QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER"));
        // For these tables the row count stands for the content: a refused return must not add a
        // row. The counter FakturReturBeli is not part of the snapshot, so a drawn number does not
        // show up as a difference.
        for (const char* t : {"ReturBeliGlobal", "KeluarMasuk", "Kas"})
            s << satu(k, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        return s;
    }
    // Posts the return and expects a TolakRetur with this cause and an unchanged keadaan. The
    // message is compared only when one is passed in. An exception of another type is not caught
    // here and so does not pass for a refusal.
    static void harusDitolak(db::Koneksi& k, const DataRetur& d, TolakRetur::Sebab sebab,
                             const QString& pesan = {})
    {
        // Taken on each call, so a refusal that follows accepted returns is measured against the
        // state those left.
        const QStringList sebelum = keadaan(k);
        try {
            SimpanRetur(k, ReturBeli(), d);
            QFAIL("retur tidak ditolak");
        } catch (const TolakRetur& e) {
            QCOMPARE(int(e.sebab()), int(sebab));
            if (!pesan.isEmpty())
                QCOMPARE(e.pesan(), pesan);
        }
        QCOMPARE(keadaan(k), sebelum);
    }

private slots:
    void cleanupTestCase() { db_.lepas(); }

    void kredit_data() { DatabaseUji::tambahKolomJenis(); }
    // Traces one return through the tables: 6 x 25000 = 150000, of which 50000 comes back in cash
    // and the other 100000 lowers the debt. Two further returns then test the quantity left on the
    // same line.
    void kredit()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        // Seeds the counter with 11, so the draw below must give 12 and not start again at 1.
        k.execute(QStringLiteral("INSERT INTO FakturReturBeli (Jenis, Nilai) VALUES (?, ?)"),
                  {QStringLiteral("FakturReturBeli"), QStringLiteral("RTB0000011")});
        const QString nomor = AmbilNomorRetur(k, ReturBeli());
        QCOMPARE(nomor, QStringLiteral("RTB0000012"));
        QCOMPARE(SimpanRetur(k, ReturBeli(),
                             retur(nomor, kFaktur, 50000, {barisRetur(QStringLiteral("BRG0002"), 6, 25000)})),
                 nomor);

        QCOMPARE(stok(k, QStringLiteral("BRG0002")), QStringLiteral("14"));
        // 400000 - 100000: the cash part does not touch the supplier balance.
        QCOMPARE(satu(k, QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("300000"));
        // The original and the open amount both fall by 100000, while HutangDibayar stays 0: a
        // return shrinks the debt and is not booked as a payment.
        QCOMPARE(baris(k, QStringLiteral("SELECT HutangAwal, Hutang, HutangDibayar, Status FROM Hutang")),
                 QStringList({"300000|300000|0|Belum lunas"}));
        QCOMPARE(satu(k, QStringLiteral("SELECT Keterangan FROM Hutang")),
                 kFaktur + QStringLiteral(" # Terjadi Retur=RTB0000012; nilai retur=150000; dibayar=50000; "
                                          "mengurangi Hutang=100000"));
        QCOMPARE(
            baris(k, QStringLiteral("SELECT NoRetur, Faktur, SuplierKode, SuplierNama, TotalNilaiRetur, "
                                    "TotalDibayar, TotalMengurangiHutang, Operator FROM ReturBeliGlobal")),
            QStringList({"RTB0000012|PB-001|SUP0000001|Suplier SUP0000001|150000|50000|100000|admin"}));
        // The movement carries the purchase invoice in Faktur, not the return number. The cash
        // book row checked next does the opposite and names the invoice in its text.
        QCOMPARE(baris(k, QStringLiteral("SELECT Faktur, Kode, Nama, Masuk, Keluar, Operator, Status, "
                                         "Keterangan FROM KeluarMasuk")),
                 QStringList({"PB-001|BRG0002|Barang BRG0002|0|6|admin|Keluar|ReturPembelian"}));
        QCOMPARE(baris(k, QStringLiteral("SELECT Faktur, Pemasukan, Pengeluaran, Keterangan, Status, "
                                         "PemasukanPengeluaran FROM Kas")),
                 QStringList({"RTB0000012|50000|0|Retur dari Pembelian: PB-001 #No Retur=RTB0000012|"
                              "Pemasukan|Pemasukan"}));
        // The purchase line itself is never lowered.
        QCOMPARE(satu(k, QStringLiteral("SELECT Jumlah FROM PembelianDetail WHERE Kode = ?"),
                      {QStringLiteral("BRG0002")}),
                 QStringLiteral("10"));

        // A second return of the line finds what the first took out: 4 remain.
        harusDitolak(k,
                     retur(QStringLiteral("RTB0000013"), kFaktur, 0,
                           {barisRetur(QStringLiteral("BRG0002"), 5, 25000)}),
                     TolakRetur::Sebab::JumlahMelebihi, TeksJumlahMelebihi(4, QStringLiteral("PCS")));
        // Exactly the 4 still open, so the limit itself is accepted. The lower case code must
        // still find the line and the goods.
        SimpanRetur(k, ReturBeli(),
                    retur(QStringLiteral("RTB0000013"), kFaktur, 0,
                          {barisRetur(QStringLiteral("brg0002"), 4, 25000)}));
        QCOMPARE(stok(k, QStringLiteral("BRG0002")), QStringLiteral("10"));
        // No cash this time, so the full 4 x 25000 comes off: 300000 - 100000.
        QCOMPARE(satu(k, QStringLiteral("SELECT Hutang FROM Hutang")), QStringLiteral("200000"));
        // 10 - 6 - 4 leaves 0, so even a single unit is refused.
        harusDitolak(k,
                     retur(QStringLiteral("RTB0000014"), kFaktur, 0,
                           {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}),
                     TolakRetur::Sebab::JumlahMelebihi, TeksJumlahMelebihi(0, QStringLiteral("PCS")));
    }

    void tunai_data() { DatabaseUji::tambahKolomJenis(); }
    // A cash purchase has no payable to lower: the header stores the text "non Hutang" in place of
    // an amount, and the supplier balance stays as it was. With a cash part of 0 no cash book row
    // is written either.
    void tunai()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis, QStringLiteral("TUNAI"));
        QCOMPARE(satu(k, QStringLiteral("SELECT COUNT(*) FROM Hutang")), QStringLiteral("0"));
        SimpanRetur(k, ReturBeli(),
                    retur(QStringLiteral("RTB0000001"), kFaktur, 0,
                          {barisRetur(QStringLiteral("BRG0003"), 2, 10000)}));
        QCOMPARE(baris(k, QStringLiteral("SELECT TotalNilaiRetur, TotalDibayar, TotalMengurangiHutang FROM "
                                         "ReturBeliGlobal")),
                 QStringList({"20000|0|non Hutang"}));
        QCOMPARE(satu(k, QStringLiteral("SELECT COUNT(*) FROM Kas")), QStringLiteral("0"));
        QCOMPARE(satu(k, QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER")), QStringLiteral("400000"));
        QCOMPARE(stok(k, QStringLiteral("BRG0003")), QStringLiteral("3"));
    }

    void tolak_data() { DatabaseUji::tambahKolomJenis(); }
    // Each refusal breaks one rule and leaves the data as it was, so the cases can share one shop.
    // The two that alter Hutang come last because the earlier ones need the payable intact.
    void tolak()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        const QString lain = QStringLiteral("PB-002");
        // Holds the same goods code as PB-001, which the row id case needs. Being a cash invoice,
        // it can take the accepted return further down without a payable.
        simpanFakturBeli(k,
                         {lain, QStringLiteral("TUNAI"), kSuplier, {{QStringLiteral("BRG0002"), 5, 25000}}});
        using S = TolakRetur::Sebab;
        // Two rows together above the line.
        harusDitolak(k,
                     retur(QStringLiteral("B1"), kFaktur, 0,
                           {barisRetur(QStringLiteral("BRG0002"), 6, 25000),
                            barisRetur(QStringLiteral("BRG0002"), 5, 25000)}),
                     S::JumlahMelebihi, TeksJumlahMelebihi(10, QStringLiteral("PCS")));
        // Cash above the value.
        harusDitolak(
            k, retur(QStringLiteral("B2"), kFaktur, 25001, {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}),
            S::TunaiSalah);
        // A basket of invoice PB-002's line posted against PB-001.
        const QVariant idLain = BacaBarisFaktur(k, ReturBeli(), lain)[0].nilai(QStringLiteral("rid"));
        // BRG0002 stands on both invoices, so a search by code alone would find a line on PB-001.
        // The row id has to be checked against the invoice being returned.
        harusDitolak(k,
                     retur(QStringLiteral("B3"), kFaktur, 0,
                           {barisRetur(QStringLiteral("BRG0002"), 1, 25000, idLain)}),
                     S::BarisTidakAda);
        // A number already saved.
        SimpanRetur(
            k, ReturBeli(),
            retur(QStringLiteral("RTB0000001"), lain, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}));
        // The blanks around the number must not make it a new one, and it counts as used although
        // it was saved for the other invoice.
        harusDitolak(k,
                     retur(QStringLiteral(" RTB0000001 "), kFaktur, 0,
                           {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}),
                     S::NomorDipakai, TeksNomorDipakai());
        // The reduction above what is open on the payable, and a credit invoice with no payable row.
        k.execute(QStringLiteral("UPDATE Hutang SET Hutang = ?"), {QStringLiteral("20000")});
        // One unit is worth 25000 with no cash part, which is more than the 20000 still open.
        harusDitolak(
            k, retur(QStringLiteral("B4"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}),
            S::TagihanMelebihi, TeksTagihanMelebihi(ReturBeli(), 20000));
        k.execute(QStringLiteral("DELETE FROM Hutang"));
        // The terms are still "1 Bulan", so the absent payable is refused and not treated like a
        // cash purchase.
        harusDitolak(
            k, retur(QStringLiteral("B5"), kFaktur, 0, {barisRetur(QStringLiteral("BRG0002"), 1, 25000)}),
            S::TagihanTidakAda);
    }

    // The last write failing takes everything before it back.
    void gagalTerakhir_data() { DatabaseUji::tambahKolomJenis(); }
    // The return has a cash part of 1000 on purpose: with 0 no row would go to Kas, and hiding
    // that table would not make the save fail.
    void gagalTerakhir()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = tokoKredit(jenis);
        // Read before the rename, since keadaan counts the rows of Kas.
        const QStringList sebelum = keadaan(k);
        k.execute(QStringLiteral("ALTER TABLE Kas RENAME TO KasLama"));
        bool gagal = false;
        try {
            SimpanRetur(k, ReturBeli(),
                        retur(QStringLiteral("RTB0000001"), kFaktur, 1000,
                              {barisRetur(QStringLiteral("BRG0002"), 2, 25000)}));
        } catch (const db::DbError&) {
            gagal = true;
        }
        // Must come before the checks: keadaan reads Kas, and a failing QVERIFY leaves the
        // function, which would keep the shared database without that table.
        k.execute(QStringLiteral("ALTER TABLE KasLama RENAME TO Kas"));
        QVERIFY(gagal);
        QCOMPARE(keadaan(k), sebelum);
    }

    // A code standing twice: what earlier returns took out of it is taken from its first line, then
    // the next, so together the lines never give back more than was bought of the code.
    void barisGanda_data() { DatabaseUji::tambahKolomJenis(); }
    // The code is bought as 2 and 3, so 5 in all. Returning 3 uses up the first line's 2 and then
    // 1 of the second, which leaves 0 and 2 open.
    void barisGanda()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        simpanFakturBeli(k, {kFaktur,
                             QStringLiteral("TUNAI"),
                             kSuplier,
                             {{QStringLiteral("B1"), 2, 100}, {QStringLiteral("B1"), 3, 90}}});
        barangUji(k, QStringLiteral("B1"), QStringLiteral("10"));
        // The cases use the order of these rows: b[0] is the line of 2 and b[1] the line of 3.
        // Their rid is what ties a returned row to one line.
        const db::Rows b = BacaBarisFaktur(k, ReturBeli(), kFaktur);
        // The movements name no line: 3 taken from the second line count against the first first.
        SimpanRetur(k, ReturBeli(),
                    retur(QStringLiteral("R1"), kFaktur, 0,
                          {barisRetur(QStringLiteral("B1"), 3, 90, b[1].nilai(QStringLiteral("rid")))}));
        const QHash<qint64, double> terbuka = TerbukaPerBaris(k, ReturBeli(), kFaktur, b);
        QCOMPARE(terbuka.value(b[0].nilai(QStringLiteral("rid")).toLongLong()), 0.0);
        QCOMPARE(terbuka.value(b[1].nilai(QStringLiteral("rid")).toLongLong()), 2.0);
        // The second line was bought as 3 and is named by its id, yet 2 is the most it can still
        // give back.
        harusDitolak(k,
                     retur(QStringLiteral("R2"), kFaktur, 0,
                           {barisRetur(QStringLiteral("B1"), 3, 90, b[1].nilai(QStringLiteral("rid")))}),
                     TolakRetur::Sebab::JumlahMelebihi, TeksJumlahMelebihi(2, QStringLiteral("PCS")));
        SimpanRetur(k, ReturBeli(),
                    retur(QStringLiteral("R2"), kFaktur, 0,
                          {barisRetur(QStringLiteral("B1"), 2, 90, b[1].nilai(QStringLiteral("rid")))}));
        // 10 - 3 - 2: all 5 bought have gone back.
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("5"));
    }

    void nomor_data() { DatabaseUji::tambahKolomJenis(); }
    // Covers the counter from its first use: an empty table gives number 1 and creates the row
    // under the name checked here.
    void nomor()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        QCOMPARE(AmbilNomorRetur(k, ReturBeli()), QStringLiteral("RTB0000001"));
        QCOMPARE(satu(k, QStringLiteral("SELECT Jenis FROM FakturReturBeli")),
                 QStringLiteral("FakturReturBeli"));
        // Carrying from 99 to 100 must keep the seven digits after the prefix.
        k.execute(QStringLiteral("UPDATE FakturReturBeli SET Nilai = ?"), {QStringLiteral("RTB0000099")});
        QCOMPARE(AmbilNomorRetur(k, ReturBeli()), QStringLiteral("RTB0000100"));
        // A stored value with no usable number starts the count again at 1 and raises no error.
        k.execute(QStringLiteral("UPDATE FakturReturBeli SET Nilai = ?"), {QStringLiteral("AB")});
        QCOMPARE(AmbilNomorRetur(k, ReturBeli()), QStringLiteral("RTB0000001"));
        // Three draws leave one row, so the counter is updated in place and not added to.
        QCOMPARE(satu(k, QStringLiteral("SELECT COUNT(*) FROM FakturReturBeli")), QStringLiteral("1"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstPostingReturBeli)
#include "tst_PostingReturBeli.moc"
