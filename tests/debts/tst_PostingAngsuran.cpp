// The instalment posting on both engines: the payment number, the four writes of a payable's and a
// receivable's instalment, paying off, a paid-off or vanished item refused with nothing written, two
// payments from dialogs opened on the same state, one number held by two suppliers, a failing
// history insert that leaves nothing, the strict amount, and two processes paying one item at once:
//   tst_PostingAngsuran --pekerja <sqlite|mariadb> <file path|database name> <count> <row id>
#include "debts/DaftarUtang.h"
#include "debts/PostingAngsuran.h"
#include "platform/convert/Konversi.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/DuaProses.h"

#include <QCoreApplication>
#include <QHash>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace wp;

namespace {

// Default payment date and the day part of every number built by data(), where it reads 150525. It
// also ends the period in which hutang() looks for the payable.
const QDate kHari(2025, 5, 15);
// The opening time has seconds so that a number ending in 0905 shows they are dropped.
const QDateTime kBuka(kHari, QTime(9, 5, 41));
// The purchase number contains dashes itself, so an instalment number cannot be split back into
// its parts by counting dashes.
const QString kFaktur = QStringLiteral("20250501-090000-INV77");

// Builds what a dialog would hand to SimpanAngsuran: invoice and party come from the state read
// earlier, not from the database at save time. sisaDisetujui stays unset, so a payment above the
// stored remainder is asked about unless the test fills it in.
DataAngsuran data(JenisUtang j, const UtangTerbuka& u, double tunai, const QDate& tanggal = kHari)
{
    DataAngsuran d;
    d.idBaris = u.idBaris;
    // The number depends on the kind, the invoice and kBuka, not on the payment date or amount.
    // Repeated calls for one item therefore give the same number, and the tests expect such
    // repeated numbers to be stored as separate rows.
    d.nomor = NomorAngsuran(j, u.faktur, kBuka);
    d.tanggal = tanggal;
    d.faktur = u.faktur;
    d.pihakKode = u.pihakKode;
    d.pihakNama = u.pihakNama;
    d.tunai = tunai;
    d.operatorNama = QStringLiteral("Budi");
    return d;
}

// The table name is joined into the SQL text, so pass only fixed names. COUNT(*) gives one row
// even for an empty table, which makes at(0) valid.
int hitung(db::Koneksi& k, const QString& tabel)
{
    return k.query(QStringLiteral("SELECT COUNT(*) FROM ") + tabel).at(0).nilai(0).toInt();
}

// One row's columns as texts, joined by "|" (a date as yyyy-MM-dd).
QString satu(db::Koneksi& k, const QString& sql, const QVariantList& p = {})
{
    const db::Rows r = k.query(sql, p);
    // Any count other than one becomes a text such as "<2 baris>", so the comparison fails and
    // shows the count. A query without WHERE thus also proves that the table holds exactly one
    // row.
    if (r.size() != 1)
        return QStringLiteral("<%1 baris>").arg(r.size());
    QStringList t;
    for (int c = 0; c < r.kolom().size(); ++c) {
        const QVariant v = r.at(0).nilai(c);
        // NULL gets its own word to keep it apart from an empty text. riwayatGagal() relies on
        // this to see that HutangDibayar was never touched.
        if (db::adalahNull(v))
            t << QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QDateTime)
            t << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        else
            t << v.toString();
    }
    return t.join(QLatin1Char('|'));
}

// Tables come first because the second call adds columns to them. riwayatGagal() runs the pair
// again on a database where only one table is missing, so both calls have to accept what already
// exists.
void siapkan(db::Koneksi& k)
{
    buatTabelPada(k);
    tambahKolomPada(k);
}

// Adds an unpaid payable whose original amount and remainder are the same text. HutangDibayar is
// left out and stays NULL, the state of an item before its first instalment.
void sisipHutang(db::Koneksi& k, const QString& faktur, const QString& kode, const QString& nama,
                 const QString& jumlah)
{
    k.execute(
        QStringLiteral("INSERT INTO Hutang (Faktur, Tanggal, Tempo, JatuhTempo, SuplierKode, SuplierNama, "
                       "HutangAwal, Hutang, Keterangan, Operator, Status) "
                       "VALUES (?, ?, '2 Minggu', ?, ?, ?, ?, ?, 'Pembelian', 'Ani', 'Belum lunas')"),
        {faktur, QDate(2025, 5, 1), QDate(2025, 5, 15), kode, nama, jumlah, jumlah});
}

// Returns the lowest row id, optionally for one party code, or a null QVariant when no row
// matches. The id column's name comes from the connection because the engines differ in it. The
// code is a LIKE pattern: "%" stands in for an empty one, and a "%" or "_" inside a code would act
// as a wildcard.
QVariant idPertama(db::Koneksi& k, const SifatUtang& s, const QString& kode = QString())
{
    const db::Rows r = k.query(QStringLiteral("SELECT %1 AS IdBaris FROM %2 WHERE %3 LIKE ? ORDER BY %1")
                                   .arg(k.kolomIdBaris(), s.tabel, s.kolomKode),
                               {kode.isEmpty() ? QStringLiteral("%") : kode});
    return r.empty() ? QVariant() : r.at(0).nilai(0);
}

int jalankanPekerja(const QStringList& arg)
{
    // Every instalment from the state read once at the opening, like a dialog left open.
    std::optional<UtangTerbuka> u;
    // The two functions share u: the second fills it from the row id, the first dereferences it
    // without a check. The reading must therefore run before the first instalment.
    return jalankanPekerjaan(
        arg, 2,
        [&u](db::Koneksi& k, const QString&, int) {
            // Each payment is 1, so all of them together stay far below the 11000 owed. That
            // matters because a result asking for consent is also non-empty and would pass this
            // check with nothing written.
            if (!SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, *u, 1)))
                throw std::runtime_error("angsuran tidak tersimpan");
            return QString();
        },
        [&u](db::Koneksi& k, const QString& id) {
            // The row id travels to the worker process as text and is turned back into a number
            // here.
            u = bacaUtangTerbuka(k, JenisUtang::Hutang, id.toLongLong());
            if (!u)
                throw std::runtime_error("hutang tidak terbaca");
        });
}

} // namespace

// The tests share one database per engine, kept in db_ and emptied by kosong() at the start of a
// test. A test that changes the table structure has to restore it before it ends. duaProses() is
// the exception and uses a database of its own.
class TstPostingAngsuran : public QObject {
    Q_OBJECT

    QHash<QString, std::shared_ptr<DatabaseUji>> db_;

    db::Koneksi& kosong(const QString& jenis)
    {
        // This is a reference into the hash, so assigning to d below also stores the new database
        // for later tests.
        std::shared_ptr<DatabaseUji>& d = db_[jenis];
        if (!d) {
            d = std::make_shared<DatabaseUji>(jenis);
            siapkan(*d->koneksi());
        }
        db::Koneksi& k = *d->koneksi();
        // Rows are deleted and the tables kept, so every listed table must exist at this point,
        // including BayarHutang, which riwayatGagal() drops and rebuilds.
        for (const char* t :
             {"Hutang", "Piutang", "MASTERSUPLIER", "MASTERPELANGGAN", "Kas", "BayarHutang", "BayarPiutang"})
            k.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        return k;
    }

    // Starts with one payable of 11000 for SUP001 and a matching supplier balance. SUP002 has a
    // balance but no payable, so an update that reaches the wrong supplier shows up as a change
    // from 9000.
    db::Koneksi& denganHutang(const QString& jenis)
    {
        db::Koneksi& k = kosong(jenis);
        k.execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, SaldoHutang) VALUES "
                                 "('SUP001', 'TOKO MAJU', '11000'), ('SUP002', 'TOKO LAIN', '9000')"));
        sisipHutang(k, kFaktur, QStringLiteral("SUP001"), QStringLiteral("TOKO MAJU"),
                    QStringLiteral("11000"));
        return k;
    }

private slots:
    void cleanupTestCase() { db_.clear(); }

    void nomorDanTunai_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<double>("tunai"); // 0: refused
        QTest::newRow("kosong") << "" << 0.0;
        QTest::newRow("nol") << "0" << 0.0;
        QTest::newRow("negatif") << "-5" << 0.0;
        QTest::newRow("huruf") << "abc" << 0.0;
        QTest::newRow("koma ribuan") << "50,000" << 0.0;
        // With the dot read as a decimal point this would be taken as 150 instead of 150000, so it
        // has to be refused, while "2.5" below stays valid.
        QTest::newRow("titik ribuan") << "150.000" << 0.0;
        QTest::newRow("20 digit") << "12345678901234567890" << 0.0;
        QTest::newRow("angka lalu huruf") << "4000x" << 0.0;
        QTest::newRow("bulat") << "4000" << 4000.0;
        QTest::newRow("berblank") << " 4000 " << 4000.0;
        QTest::newRow("pecahan") << "2.5" << 2.5;
    }
    void nomorDanTunai()
    {
        QFETCH(QString, teks);
        QFETCH(double, tunai);
        const std::optional<double> n = bacaTunaiAngsuran(teks);
        // An empty result is compared as 0, which is why the table can use 0 for a refused text.
        QCOMPARE(n.value_or(0), tunai);
        QCOMPARE(NomorAngsuran(JenisUtang::Hutang, kFaktur, kBuka),
                 QStringLiteral("BH-20250501-090000-INV77-150525-0905"));
        // 2 January at 23:59 gives 020125-2359: day before month, two digits each, then the
        // 24-hour time.
        QCOMPARE(NomorAngsuran(JenisUtang::Piutang, QStringLiteral("PJL20250515-0001"),
                               QDateTime(QDate(2025, 1, 2), QTime(23, 59))),
                 QStringLiteral("BP-PJL20250515-0001-020125-2359"));
    }

    // A payable's instalment, then the rest pays it off and it leaves the list; a third is refused.
    void hutang_data() { DatabaseUji::tambahKolomJenis(); }
    void hutang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = denganHutang(jenis);
        const SifatUtang& s = sifatUtang(JenisUtang::Hutang);
        const QVariant id = idPertama(k, s);
        std::optional<UtangTerbuka> u = bacaUtangTerbuka(k, JenisUtang::Hutang, id);
        QVERIFY(u);
        // The NULL in HutangDibayar arrives as an empty text, and the amounts arrive as the stored
        // texts.
        QCOMPARE((QStringList{u->faktur, u->pihakKode, u->pihakNama, u->awal, u->dibayar, u->sisa}),
                 (QStringList{kFaktur, "SUP001", "TOKO MAJU", "11000", "", "11000"}));

        // The payment is dated one day after the dialog opened, so the checks below can tell the
        // two dates apart: the number keeps 150525 while Tanggal is 2025-05-16.
        std::optional<HasilAngsuran> h =
            SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, *u, 4000, QDate(2025, 5, 16)));
        QVERIFY(h);
        QCOMPARE(h->sisa, 7000.0);
        QVERIFY(!h->lunas);
        // 11000 less 4000 leaves 7000. HutangAwal must keep the original amount.
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang, Status, HutangAwal FROM Hutang"),
                 QStringLiteral("4000|7000|Belum lunas|11000"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"),
                 QStringLiteral("7000"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP002'"),
                 QStringLiteral("9000"));
        const QString nomor = QStringLiteral("BH-20250501-090000-INV77-150525-0905");
        // The payment leaves as Pengeluaran with Pemasukan at 0, and the description repeats the
        // number together with the party's code and name.
        QCOMPARE(
            satu(k, "SELECT Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
                    "PemasukanPengeluaran FROM Kas"),
            nomor + QStringLiteral("|2025-05-16 00:00|Pembelian|0|4000|Bayar Hutang: ") + nomor +
                QStringLiteral(" - SUP001-TOKO MAJU|Budi|Pengeluaran|pengeluaran"));
        QCOMPARE(satu(k, "SELECT Faktur, Tanggal, FakturHutang, SuplierKode, SuplierNama, Tunai, Operator "
                         "FROM BayarHutang"),
                 nomor + QStringLiteral("|2025-05-16 00:00|") + kFaktur +
                     QStringLiteral("|SUP001|TOKO MAJU|4000|Budi"));

        u = bacaUtangTerbuka(k, JenisUtang::Hutang, id);
        QCOMPARE(u->dibayar, QStringLiteral("4000"));
        // 7000 is exactly the stored remainder, so it pays the item off without needing consent.
        h = SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, *u, 7000));
        QVERIFY(h && h->lunas);
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang, Status FROM Hutang"),
                 QStringLiteral("11000|0|Lunas"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"), QStringLiteral("0"));
        // The period reaches back 360 days and covers both the payable's date and its due date, so
        // the empty list comes from the paid-off state and not from the dates.
        QVERIFY(
            daftarUtang(k, JenisUtang::Hutang, kHari.addDays(-360), kHari, QStringLiteral("SEMUA")).empty());

        // Paid off: no dialog opens on it, and a dialog still open on it writes nothing.
        QVERIFY(!bacaUtangTerbuka(k, JenisUtang::Hutang, id));
        // u still holds the state from before the last payment, with 7000 open. The amount of 100
        // would fit that, so the refusal has to come from what is stored now.
        QVERIFY(!SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, *u, 100)));
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 2);
        QCOMPARE(hitung(k, QStringLiteral("BayarHutang")), 2);
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"), QStringLiteral("0"));
    }

    // A receivable: "BP-", cash taken in under "Penjualan"; more than the remainder pays it off
    // with a negative remainder.
    void piutang_data() { DatabaseUji::tambahKolomJenis(); }
    void piutang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        // The balance starts as an empty text rather than 0 or NULL, to check how the update adds
        // to it.
        k.execute(QStringLiteral(
            "INSERT INTO MASTERPELANGGAN (Kode, Nama, SaldoPiutang) VALUES ('PLG1', 'Ani', '')"));
        k.execute(
            QStringLiteral(
                "INSERT INTO Piutang (Faktur, Tanggal, PelangganKode, PelangganNama, PiutangAwal, "
                "Piutang, Status) VALUES ('PJL1', ?, 'PLG1', 'Ani', '150000', '150000', 'Belum lunas')"),
            {kHari});
        const std::optional<UtangTerbuka> u =
            bacaUtangTerbuka(k, JenisUtang::Piutang, idPertama(k, sifatUtang(JenisUtang::Piutang)));
        QVERIFY(u);
        // Beyond the stored remainder only once the operator agreed to that remainder.
        DataAngsuran d = data(JenisUtang::Piutang, *u, 200000);
        // The result is non-empty although nothing was written, so a caller must look at
        // perluTanya before treating the instalment as saved.
        std::optional<HasilAngsuran> h = SimpanAngsuran(k, JenisUtang::Piutang, d);
        QVERIFY(h && h->perluTanya);
        QCOMPARE(h->sisaSebelum, 150000.0);
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 0);
        // Consent names the exact remainder the operator was shown, here the 150000 just returned
        // in sisaSebelum.
        d.sisaDisetujui = 150000;
        h = SimpanAngsuran(k, JenisUtang::Piutang, d);
        QVERIFY(h && h->lunas && !h->perluTanya);
        // 150000 less 200000 is stored as -50000, not cut off at 0, and still counts as Lunas.
        QCOMPARE(satu(k, "SELECT PiutangDibayar, Piutang, Status FROM Piutang"),
                 QStringLiteral("200000|-50000|Lunas"));
        // An empty balance counts 0.
        QCOMPARE(satu(k, "SELECT SaldoPiutang FROM MASTERPELANGGAN"), QStringLiteral("-200000"));
        QCOMPARE(satu(k, "SELECT Faktur, Kategori, Pemasukan, Pengeluaran, Keterangan, Status, "
                         "PemasukanPengeluaran FROM Kas"),
                 QStringLiteral("BP-PJL1-150525-0905|Penjualan|200000|0|Bayar Piutang: BP-PJL1-150525-0905 - "
                                "PLG1-Ani|Pemasukan|pemasukan"));
        QCOMPARE(satu(k, "SELECT FakturPiutang, PelangganKode, PelangganNama, Tunai FROM BayarPiutang"),
                 QStringLiteral("PJL1|PLG1|Ani|200000"));
    }

    // Two dialogs opened on the same state, saved in turn: both instalments count. A vanished item
    // takes nothing; a party without its row still gets its instalment.
    void duaDialog_data() { DatabaseUji::tambahKolomJenis(); }
    void duaDialog()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = denganHutang(jenis);
        const QVariant id = idPertama(k, sifatUtang(JenisUtang::Hutang));
        const UtangTerbuka u = *bacaUtangTerbuka(k, JenisUtang::Hutang, id);
        QVERIFY(SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 3000)));
        // u still says that 11000 is open. The save must subtract from the stored 8000 and reach
        // 6000; working from u would give 9000 and lose the first payment.
        QVERIFY(SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 2000)));
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang FROM Hutang"), QStringLiteral("5000|6000"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"),
                 QStringLiteral("6000"));

        k.execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
        // With the supplier row gone there is no balance to lower, yet the item goes from 6000 to
        // 5000 and the cash and history rows are still written.
        QVERIFY(SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 1000)));
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang FROM Hutang"), QStringLiteral("6000|5000"));

        k.execute(QStringLiteral("DELETE FROM Hutang"));
        QVERIFY(!SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 1000)));
        // Three rows for the payments of 3000, 2000 and 1000; the refused fourth adds none.
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 3);
        QCOMPARE(hitung(k, QStringLiteral("BayarHutang")), 3);
    }

    // Two dialogs opened on a remainder of 11000 pay 6000 each: the second is asked on the 5000 stored
    // at its save (agreeing to the 11000 its dialog showed is not enough), and nothing is written
    // until the operator agrees to it.
    void duaDialogMelebihiSisa_data() { DatabaseUji::tambahKolomJenis(); }
    void duaDialogMelebihiSisa()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = denganHutang(jenis);
        const UtangTerbuka u =
            *bacaUtangTerbuka(k, JenisUtang::Hutang, idPertama(k, sifatUtang(JenisUtang::Hutang)));
        std::optional<HasilAngsuran> h =
            SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 6000));
        QVERIFY(h && !h->perluTanya && !h->lunas);

        DataAngsuran kedua = data(JenisUtang::Hutang, u, 6000);
        // First no consent at all, then consent to the outdated 11000. Both must end in the same
        // question about 5000 and leave the tables as the first payment left them.
        for (const std::optional<double> setuju : {std::optional<double>(), std::optional<double>(11000)}) {
            kedua.sisaDisetujui = setuju;
            h = SimpanAngsuran(k, JenisUtang::Hutang, kedua);
            QVERIFY(h && h->perluTanya);
            QCOMPARE(h->sisaSebelum, 5000.0);
            QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang, Status FROM Hutang"),
                     QStringLiteral("6000|5000|Belum lunas"));
            QCOMPARE(hitung(k, QStringLiteral("Kas")), 1);
            QCOMPARE(hitung(k, QStringLiteral("BayarHutang")), 1);
        }
        // Now the consent equals the stored remainder, so the same data is accepted: 6000 plus
        // 6000 is 12000 paid, which leaves -1000.
        kedua.sisaDisetujui = 5000;
        h = SimpanAngsuran(k, JenisUtang::Hutang, kedua);
        QVERIFY(h && h->lunas && !h->perluTanya);
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang, Status FROM Hutang"),
                 QStringLiteral("12000|-1000|Lunas"));
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 2);
    }

    // Purchase numbers repeat between suppliers: the row the list showed is the one paid.
    void satuNomorDuaSuplier_data() { DatabaseUji::tambahKolomJenis(); }
    void satuNomorDuaSuplier()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = denganHutang(jenis);
        sisipHutang(k, kFaktur, QStringLiteral("SUP002"), QStringLiteral("TOKO LAIN"),
                    QStringLiteral("9000"));
        // The lookup goes by supplier code because the invoice number now matches two rows.
        const QVariant id = idPertama(k, sifatUtang(JenisUtang::Hutang), QStringLiteral("SUP002"));
        const UtangTerbuka u = *bacaUtangTerbuka(k, JenisUtang::Hutang, id);
        QCOMPARE(u.pihakKode, QStringLiteral("SUP002"));
        // Paying the full 9000 makes a mix-up visible: an update by invoice number alone would
        // also change the 11000 of SUP001.
        QVERIFY(SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 9000)));
        QCOMPARE(satu(k, "SELECT Hutang, Status FROM Hutang WHERE SuplierKode = 'SUP001'"),
                 QStringLiteral("11000|Belum lunas"));
        QCOMPARE(satu(k, "SELECT Hutang, Status FROM Hutang WHERE SuplierKode = 'SUP002'"),
                 QStringLiteral("0|Lunas"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"),
                 QStringLiteral("11000"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP002'"), QStringLiteral("0"));
    }

    // The history insert fails: the open item, the balance and the cash book keep what they had.
    void riwayatGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void riwayatGagal()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = denganHutang(jenis);
        // The state is read while all tables still exist, so the failure can only arise in the
        // save.
        const UtangTerbuka u =
            *bacaUtangTerbuka(k, JenisUtang::Hutang, idPertama(k, sifatUtang(JenisUtang::Hutang)));
        // Removing the history table makes its insert fail on either engine. Later tests use the
        // same database and kosong() deletes from this table, so it is rebuilt at the end.
        k.execute(QStringLiteral("DROP TABLE BayarHutang"));
        WP_HARUS_GAGAL(db::JenisGalat::TidakAdaTabelKolom,
                       SimpanAngsuran(k, JenisUtang::Hutang, data(JenisUtang::Hutang, u, 4000)));
        // HutangDibayar must be NULL again, not 0 or 4000, which shows that the whole save was
        // undone as one transaction.
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang, Status FROM Hutang"),
                 QStringLiteral("NULL|11000|Belum lunas"));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'SUP001'"),
                 QStringLiteral("11000"));
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 0);
        buatTabelPada(k); // the table back for the next rows
        tambahKolomPada(k);
    }

    // Two workstations pay one payable from dialogs opened on the same state, at once.
    void duaProses_data() { tambahKolomJenisDuaProses(); }
    void duaProses()
    {
        QFETCH(QString, jenis);
        const std::unique_ptr<DatabaseUji> db = databaseDuaProses(jenis);
        if (!db)
            return;
        db::Koneksi& k = *db->koneksi();
        k.execute(QStringLiteral(
            "INSERT INTO MASTERSUPLIER (Kode, Nama, SaldoHutang) VALUES ('SUP001', 'TOKO MAJU', '11000')"));
        sisipHutang(k, kFaktur, QStringLiteral("SUP001"), QStringLiteral("TOKO MAJU"),
                    QStringLiteral("11000"));
        const QVariant id = idPertama(k, sifatUtang(JenisUtang::Hutang));
        // Two workers with 25 payments of 1 each make 50 in total, so the expected remainder is
        // 10950.
        constexpr int kPerPekerja = 25;
        // Both workers receive the same row id for every index, so they compete for one payable
        // and one supplier balance.
        DuaPekerja().jalankan(
            *db, kPerPekerja, [&id](int) { return id.toString(); }, 120000);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        const QString n = QString::number(2 * kPerPekerja);
        // Expects "50|10950". If one process overwrote the other's update, the paid sum would be
        // lower even though every save reported success.
        QCOMPARE(satu(k, "SELECT HutangDibayar, Hutang FROM Hutang"),
                 n + QLatin1Char('|') + QString::number(11000 - 2 * kPerPekerja));
        QCOMPARE(satu(k, "SELECT SaldoHutang FROM MASTERSUPLIER"), QString::number(11000 - 2 * kPerPekerja));
        // The row counts are checked apart from the sums: inserts do not overwrite each other, so
        // 50 rows with a smaller sum would point to a lost update.
        QCOMPARE(hitung(k, QStringLiteral("Kas")), 2 * kPerPekerja);
        QCOMPARE(hitung(k, QStringLiteral("BayarHutang")), 2 * kPerPekerja);
    }
};

// One executable plays both roles: it runs the tests, and when started with --pekerja it runs
// jalankanPekerja instead.
WP_MAIN_DUA_PROSES(TstPostingAngsuran, jalankanPekerja)

#include "tst_PostingAngsuran.moc"
