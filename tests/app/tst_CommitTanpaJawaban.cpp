// Every posting kind whose answer to COMMIT is lost (the server committed or rolled back, the program is
// told the connection dropped): saved again until it reports success, the document is stored once, as
// one normal save stores it, and the save reports what a normal save reports. On both engines.
#include "cashbook/BukuKas.h"
#include "debts/PostingAngsuran.h"
#include "platform/convert/Konversi.h"
#include "purchases/PostingPembelian.h"
#include "returns/PostingRetur.h"
#include "sales/BatalPenjualan.h"
#include "sales/PostingPenjualan.h"
#include "service/PostingService.h"
#include "startup/Skema.h"
#include "stockopname/PostingStokOpname.h"
#include "support/DatabaseBersama.h"
#include "support/KoneksiPutus.h"

#include <QtTest>

#include <functional>

using namespace wp;

namespace {

// The day and hour of the whole test. Literals further down carry the same date, such as the sale
// number PJL20260309-0001 in the retur jual case, so a change here has to be made there too.
const QDate kHari(2026, 3, 9);
const QDateTime kSekarang(kHari, QTime(10, 0));

// Stores an item that costs 100 and sells for 150. The documents below are worked out from these
// prices: three units cost 300, sell for 450 and earn 150.
void barang(db::Koneksi& k, const QString& kode, const QString& jumlah)
{
    k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Satuan, HargaBeli, HargaJual, Jumlah) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {kode, QStringLiteral("Barang ") + kode, QStringLiteral("PCS"), QStringLiteral("100"),
               QStringLiteral("150"), jumlah});
}

// A purchase of three B1 at 100, total 300. Only the number, the terms and the cash vary: "1
// Bulan" with no cash gives the instalment case its Hutang row, "TUNAI" with 300 pays in full.
DataPembelian pembelian(const QString& faktur, const QString& terms, double tunai)
{
    DataPembelian d;
    d.Faktur = faktur;
    d.Tanggal = kHari;
    d.TunaiKredit = terms;
    d.nHari = QStringLiteral("30");
    d.SuplierKode = QStringLiteral("S1");
    d.SuplierNama = QStringLiteral("Suplier Satu");
    d.GrandTotal = 300;
    d.Tunai = tunai;
    d.Operator = QStringLiteral("admin");
    d.baris << BarisPembelian{QStringLiteral("B1"),  QStringLiteral("Barang B1"), QStringLiteral("3"),
                              QStringLiteral("PCS"), QStringLiteral("100"),       QStringLiteral("0"),
                              QStringLiteral("100"), QStringLiteral("300")};
    return d;
}

// A cash sale of three B1, paid exactly. No invoice number is set: SimpanPenjualan draws one and
// returns it, and that is what the cases compare or hand on.
DataPenjualan penjualan()
{
    DataPenjualan d;
    d.Tanggal = kHari;
    d.TunaiKredit = QStringLiteral("TUNAI");
    d.nHari = QStringLiteral("0");
    d.Operator = QStringLiteral("admin");
    // Filled by position, so the values must stay in the order of BarisPenjualan's fields. With a
    // single line, its 300, 450 and 150 are also the document's totals below.
    BarisPenjualan b{QStringLiteral("B1"),  QStringLiteral("Barang B1"), QStringLiteral("3"),
                     QStringLiteral("PCS"), QStringLiteral("300"),       QStringLiteral("150"),
                     QStringLiteral("0"),   QStringLiteral("150"),       QStringLiteral("450"),
                     QStringLiteral("150"), QStringLiteral("ECER")};
    d.baris << b;
    d.HPP = 300;
    d.Laba = 150;
    d.GrandTotal = 450;
    d.Tunai = 450;
    return d;
}

// A return of one unit of B1 against the invoice; ke tells the saves apart: a save after a failure
// draws another number, as Auto does.
DataRetur retur(const QString& awalan, const QString& faktur, int ke, const QString& total)
{
    DataRetur d;
    d.Tanggal = kHari;
    // The first save gets RJ-1 and the second RJ-2, so the stored rows show which of the two saves
    // landed.
    d.NoRetur = awalan + QString::number(ke);
    d.Faktur = faktur;
    d.Tunai = convert::Val(total);
    d.Operator = QStringLiteral("admin");
    d.baris << BarisRetur{
        QStringLiteral("B1"), QStringLiteral("Barang B1"), QStringLiteral("1"), QString(), total, QVariant()};
    return d;
}

// One expense of 75000 that serves both the cash book and the expense book; the two cases differ
// only in the number they pass and the function they save it with.
EntriBuku entri(const QString& faktur)
{
    EntriBuku e;
    e.Faktur = faktur;
    e.Tanggal = kHari;
    e.PemasukanPengeluaran = QStringLiteral("pengeluaran");
    e.Kategori = QStringLiteral("Listrik");
    e.Keterangan = QStringLiteral("Bayar listrik");
    e.Pengeluaran = 75000;
    e.Operator = QStringLiteral("admin");
    return e;
}

// A repair priced at 50000 with 10000 paid ahead. Its number is left unset, as SimpanTerimaService
// returns it; the ambil service case pays the 40000 that remains.
DataTerimaService terimaService()
{
    DataTerimaService d;
    d.PelangganKode = QStringLiteral("P1");
    d.PelangganNama = QStringLiteral("Pelanggan Satu");
    d.Deskripsi = QStringLiteral("Ganti layar");
    d.Biaya = 50000;
    d.UangMuka = 10000;
    d.Operator = QStringLiteral("admin");
    return d;
}

// A stock count of B1 against the 10 that mulaiKasus puts in stock. hitungan(8) gives a difference
// of -2 worth -200, hitungan(6) one of -4 worth -400.
DataStokOpname hitungan(double nyata)
{
    DataStokOpname d;
    d.Kode = QStringLiteral("B1");
    d.Nama = QStringLiteral("Barang B1");
    d.Satuan = QStringLiteral("PCS");
    d.HargaBeli = 100;
    d.StokKomputer = 10;
    d.StokNyata = nyata;
    d.Selisih = nyata - 10;
    d.TotalSelisih = d.Selisih * 100;
    d.Alasan = QStringLiteral("Hilang");
    d.Tanggal = kHari;
    d.Operator = QStringLiteral("admin");
    return d;
}

// Joins the outcome's number and the resulting stock into one text, so that a single comparison
// covers both.
QString teksStokOpname(const HasilPostingStokOpname& h)
{
    return QString::number(static_cast<int>(h.hasil)) + QLatin1Char('/') + convert::teksAngka(h.stok);
}

// One posting kind: what it needs in the database first (and what its window read on opening), and
// one save of its entry (the ke-th) that gives what the window reports.
struct JenisPosting {
    const char* nama;
    // May be null when the kind needs nothing beforehand. Its result is handed to every simpan of
    // the case as dibuka.
    std::function<QVariant(db::Koneksi&)> siapkan;
    // Runs two or three times in a case: once for the model that is rolled back, then for the real
    // attempts. It must therefore work from ke and dibuka alone and keep no state between calls.
    std::function<QString(db::Koneksi&, int ke, const QVariant& dibuka)> simpan;
};

// The row id column has a different name on each engine, so the connection is asked for it. There
// is no ordering and no check for an empty result: the table must hold exactly the row meant.
QVariant idPertama(db::Koneksi& k, const QString& tabel)
{
    return k.query(QStringLiteral("SELECT %1 AS rid FROM %2").arg(k.kolomIdBaris(), tabel)).at(0).nilai(0);
}

// Built once and kept, so the data functions can pass a kind as its index in this list and the
// test can look it up again.
const QList<JenisPosting>& semuaJenis()
{
    static const QList<JenisPosting> j{
        {"penjualan", nullptr,
         [](db::Koneksi& k, int, const QVariant&) { return SimpanPenjualan(k, penjualan(), kSekarang); }},
        {"pembelian", nullptr,
         [](db::Koneksi& k, int, const QVariant&) {
             // There is nothing to report here, so the empty text makes the result comparison
             // trivial and the comparison of the tables decides the case.
             SimpanPembelian(k, pembelian(QStringLiteral("FB-7"), QStringLiteral("1 Bulan"), 0));
             return QString();
         }},
        {"angsuran hutang",
         [](db::Koneksi& k) {
             SimpanPembelian(k, pembelian(QStringLiteral("FB-1"), QStringLiteral("1 Bulan"), 0));
             return idPertama(k, QStringLiteral("Hutang"));
         },
         [](db::Koneksi& k, int, const QVariant& id) {
             DataAngsuran d;
             // The row id was read before the save, as a window holds it from its opening on;
             // every attempt uses the same one.
             d.idBaris = id;
             d.nomor = QStringLiteral("BH-FB-1-090326-1000");
             d.tanggal = kHari;
             d.faktur = QStringLiteral("FB-1");
             d.pihakKode = QStringLiteral("S1");
             d.pihakNama = QStringLiteral("Suplier Satu");
             d.tunai = 120;
             d.operatorNama = QStringLiteral("admin");
             // No value means no instalment was made; it becomes an empty text, which cannot equal
             // the "rest/paid off" text of a normal save.
             const std::optional<HasilAngsuran> h = SimpanAngsuran(k, JenisUtang::Hutang, d);
             return h ? convert::teksAngka(h->sisa) + QLatin1Char('/') + QString::number(h->lunas)
                      : QString();
         }},
        {"retur jual", [](db::Koneksi& k) { return QVariant(SimpanPenjualan(k, penjualan(), kSekarang)); },
         [](db::Koneksi& k, int ke, const QVariant&) {
             // The sale that the preparation stored. Its number can be written out because the
             // tables were just emptied, which makes it the first sale of kHari.
             return SimpanReturJual(k, retur(QStringLiteral("RJ-"), QStringLiteral("PJL20260309-0001"), ke,
                                             QStringLiteral("150")));
         }},
        {"retur beli",
         [](db::Koneksi& k) {
             SimpanPembelian(k, pembelian(QStringLiteral("FB-2"), QStringLiteral("TUNAI"), 300));
             return QVariant();
         },
         [](db::Koneksi& k, int ke, const QVariant&) {
             return SimpanRetur(
                 k, ReturBeli(),
                 retur(QStringLiteral("RB-"), QStringLiteral("FB-2"), ke, QStringLiteral("100")));
         }},
        {"kas", nullptr,
         [](db::Koneksi& k, int, const QVariant&) {
             simpanKasBaru(k, entri(QStringLiteral("KAS-1")));
             return QString();
         }},
        {"biaya", nullptr,
         [](db::Koneksi& k, int, const QVariant&) {
             simpanBiayaBaru(k, entri(QStringLiteral("BY-1")));
             return QString();
         }},
        {"terima service", nullptr,
         [](db::Koneksi& k, int, const QVariant&) { return SimpanTerimaService(k, terimaService(), kHari); }},
        {"ambil service",
         [](db::Koneksi& k) { return QVariant(SimpanTerimaService(k, terimaService(), kHari)); },
         [](db::Koneksi& k, int, const QVariant& faktur) {
             DataAmbilService d;
             d.Faktur = faktur.toString();
             d.PelangganKode = QStringLiteral("P1");
             d.PelangganNama = QStringLiteral("Pelanggan Satu");
             d.Deskripsi = QStringLiteral("Ganti layar");
             d.Pelunasan = 40000;
             d.Operator = QStringLiteral("admin");
             return QString::number(static_cast<int>(SimpanAmbilService(k, d, kHari)));
         }},
        {"stok opname", nullptr,
         [](db::Koneksi& k, int, const QVariant&) {
             return teksStokOpname(SimpanStokOpname(k, hitungan(8), kHari));
         }},
        {"edit stok opname",
         [](db::Koneksi& k) { return QVariant(teksStokOpname(SimpanStokOpname(k, hitungan(8), kHari))); },
         [](db::Koneksi& k, int, const QVariant&) {
             // The row is found by an id built from the day and the item, so both must be those
             // the preparation saved. The count goes from 8 to 6.
             return teksStokOpname(
                 SimpanEditStokOpname(k, IdStokOpname(kHari, QStringLiteral("B1")), hitungan(6)));
         }},
        {"batal penjualan", [](db::Koneksi& k) { return QVariant(SimpanPenjualan(k, penjualan(), kSekarang)); },
         [](db::Koneksi& k, int, const QVariant& faktur) {
             return QString::number(static_cast<int>(BatalkanPenjualan(k, faktur.toString())));
         }},
        {"hapus stok opname",
         [](db::Koneksi& k) { return QVariant(teksStokOpname(SimpanStokOpname(k, hitungan(8), kHari))); },
         [](db::Koneksi& k, int, const QVariant&) {
             return teksStokOpname(HapusStokOpname(k, IdStokOpname(kHari, QStringLiteral("B1"))));
         }},
    };
    return j;
}

// Every row of every table of the shop, each table's rows sorted.
QStringList keadaan(db::Koneksi& k)
{
    // One text for each table. Sorting the rows makes two states equal whatever order the engine
    // returns them in; a NULL and an empty text look the same here.
    QStringList s;
    for (const DefinisiTabel& t : DaftarTabel()) {
        const db::Rows r = k.query(QStringLiteral("SELECT * FROM ") + t.nama);
        QStringList baris;
        for (int i = 0; i < r.size(); ++i) {
            QStringList sel;
            for (const QVariant& v : r.mentah(i))
                sel << v.toString();
            baris << sel.join(QLatin1Char('|'));
        }
        baris.sort();
        s << t.nama + QLatin1Char(':') + baris.join(QLatin1Char('\n'));
    }
    return s;
}

// How the first COMMIT ends: stored with the server reachable again at once, stored with one
// failed reconnection after it, or rolled back by the server. Only in the first does the first
// save itself report success.
enum class Cara { Tersimpan, TersimpanTanpaServer, Dibatalkan };

// Every table emptied, item B1 and supplier S1 stored, then what the kind needs first: what its
// window read on opening.
QVariant mulaiKasus(db::Koneksi& k, const JenisPosting& j)
{
    // The database is shared by the cases, so the rows of the last one go first. This runs on the
    // plain connection, before any dropped COMMIT comes into play.
    for (const DefinisiTabel& t : DaftarTabel())
        k.execute(QStringLiteral("DELETE FROM ") + t.nama);
    barang(k, QStringLiteral("B1"), QStringLiteral("10"));
    k.execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama, SaldoHutang) VALUES (?, ?, ?)"),
              {QStringLiteral("S1"), QStringLiteral("Suplier Satu"), QStringLiteral("0")});
    // An empty std::function throws when called, hence the test; the kinds without a preparation
    // get an invalid QVariant.
    return j.siapkan ? j.siapkan(k) : QVariant();
}

} // namespace

// Both tests follow the same path: mulaiKasus sets the tables, a model save in a rolled back
// transaction gives the expected report and rows, and the real save over another connection is
// compared with them.
class TstCommitTanpaJawaban : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

private slots:
    void cleanupTestCase()
    {
        // The account goes before the database it was made on.
        db_.lepas();
        akun_.reset();
        pemilik_.reset();
    }

    // Thirteen kinds in three ways give 39 rows for each engine. The enum travels as an int and
    // the kind as its index, so neither has to be a registered meta type.
    void tersimpanSekali_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<int>("posting");
        QTest::addColumn<int>("cara");
        for (const QString& e : DatabaseUji::jenisTersedia()) {
            for (int p = 0; p < semuaJenis().size(); ++p) {
                const char* n = semuaJenis().at(p).nama;
                QTest::addRow("%s: %s, tersimpan", qPrintable(e), n) << e << p << int(Cara::Tersimpan);
                QTest::addRow("%s: %s, tersimpan, server belum bisa dicapai", qPrintable(e), n)
                    << e << p << int(Cara::TersimpanTanpaServer);
                QTest::addRow("%s: %s, dibatalkan server", qPrintable(e), n)
                    << e << p << int(Cara::Dibatalkan);
            }
        }
    }
    // The model is saved as number 2 only when the server rolls back, since then the second
    // attempt is the one stored. After a COMMIT that took effect, the second attempt must still
    // report and leave the first one's document, RJ-1 and not RJ-2.
    void tersimpanSekali()
    {
        QFETCH(QString, jenis);
        QFETCH(int, posting);
        QFETCH(int, cara);
        const JenisPosting& j = semuaJenis().at(posting);
        db::Koneksi& k = *db_.untuk(jenis)->koneksi();
        const QVariant dibuka = mulaiKasus(k, j);

        // What one normal save stores and reports, taken inside a transaction that is rolled back.
        const int keTersimpan = Cara(cara) == Cara::Dibatalkan ? 2 : 1;
        QString harapHasil;
        QStringList harap;
        {
            // Never committed, so the end of the block takes the model save away. The tables have
            // to be read before that, on the same connection.
            db::Transaksi t(k);
            harapHasil = j.simpan(k, keTersimpan, dibuka);
            harap = keadaan(k);
        }
        // Read after the rollback. The check below makes sure the posting changes something, since
        // otherwise the comparisons that follow could pass without a save.
        const QStringList awal = keadaan(k);
        QVERIFY(harap != awal);

        // The second argument says whether the COMMIT took effect before the connection dropped.
        // The saves go through putus, while k stays a plain connection for looking at the tables.
        KoneksiPutusSaatCommit putus(*db_.untuk(jenis), Cara(cara) != Cara::Dibatalkan);
        if (Cara(cara) == Cara::Tersimpan) {
            QCOMPARE(j.simpan(putus, 1, dibuka), harapHasil);
        } else {
            // Lets one reconnection fail, so the first save cannot find out that its document is
            // stored and has to fail with KoneksiPutus.
            if (Cara(cara) == Cara::TersimpanTanpaServer)
                putus.gagalSambung_ = 1;
            WP_HARUS_GAGAL(db::JenisGalat::KoneksiPutus, j.simpan(putus, 1, dibuka));
            // After a rollback nothing of the first attempt may be left, or the second save would
            // add to it.
            if (Cara(cara) == Cara::Dibatalkan)
                QCOMPARE(keadaan(k), awal);
            // The operator saves the entry kept on screen again.
            QCOMPARE(j.simpan(putus, 2, dibuka), harapHasil);
        }
        // The same for all three ways: a document stored twice would show as extra rows or as a
        // stock and balance moved twice.
        QCOMPARE(keadaan(k), harap);
    }

    // A workstation whose account has only SELECT, INSERT, UPDATE and DELETE on a database the owner's
    // account set up saves every posting kind as the owner would: nothing is made on the way.
    void akunHakDataSaja_data()
    {
        QTest::addColumn<int>("posting");
        for (int p = 0; p < semuaJenis().size(); ++p)
            QTest::addRow("%s", semuaJenis().at(p).nama) << p;
    }
    // The owner's save is the model here, and the same save through the limited account must give
    // the same report and rows.
    void akunHakDataSaja()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        QFETCH(int, posting);
        const JenisPosting& j = semuaJenis().at(posting);
        // Built by the first case that runs and kept for the others, as setting up the schema and
        // the account is needed only once.
        if (!pemilik_) {
            pemilik_ = std::make_unique<DatabaseUji>(QStringLiteral("mariadb"));
            buatTabelMySQLPada(*pemilik_->koneksi());
            tambahKolomPada(*pemilik_->koneksi());
            akun_ = std::make_unique<AkunData>(*pemilik_);
        }
        db::Koneksi& k = *pemilik_->koneksi();
        const QVariant dibuka = mulaiKasus(k, j);
        QString harapHasil;
        QStringList harap;
        {
            // The owner's model must be rolled back before the account saves, because both write
            // the same rows.
            db::Transaksi t(k);
            harapHasil = j.simpan(k, 1, dibuka);
            harap = keadaan(k);
        }
        const db::KoneksiPtr kasir = db::bukaMariaDb(akun_->parameter());
        QCOMPARE(j.simpan(*kasir, 1, dibuka), harapHasil);
        // Read over the owner's connection, which sees the account's save only once it is
        // committed.
        QCOMPARE(keadaan(k), harap);
    }
private:
    // Declared before akun_, so that it is also destroyed after it.
    std::unique_ptr<DatabaseUji> pemilik_;
    std::unique_ptr<AkunData> akun_;
};

QTEST_GUILESS_MAIN(TstCommitTanpaJawaban)
#include "tst_CommitTanpaJawaban.moc"
