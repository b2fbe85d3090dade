// Two workstations post sales of the same items into one database at the same time (the SQLite file
// and the MariaDB server). The test starts this program twice as a worker:
//   tst_PenjualanDuaProses --pekerja <sqlite|mariadb> <file path|database name> <count> <worker number>
// Each worker connects, says "siap", waits for "mulai" on its input, posts its sales and prints one
// "<invoice number> <sale number>" line per sale.
#include "platform/convert/Konversi.h"
#include "sales/PostingPenjualan.h"
#include "support/DatabaseUji.h"
#include "support/DuaProses.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace wp;
using convert::teksAngka;
using convert::Val;

namespace {

// Two workers make 80 sales in all, and with three lines each 240 sold lines.
constexpr int kPenjualanPerPekerja = 40;
// All sales share one day, so both workers draw from the same series of invoice numbers.
const QDate kHari(2024, 3, 1);
const QString kPelanggan = QStringLiteral("PLG1");
const QStringList kBarang{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")};
// Runs parallel to kBarang: the same index gives an item and its price, so both must be changed
// together.
const double kHarga[] = {1000, 2500, 4000};
// High enough never to run out: a sale takes at most 4 of an item, and 80 sales therefore at most
// 320.
constexpr double kStokAwal = 1000;

QString operatorPekerja(int pekerja)
{
    return QStringLiteral("pekerja%1").arg(pekerja);
}

// Sale i of a worker: three lines over the same three items, in an order that differs between the
// workers; every fourth sale is on credit to the one customer, another fourth is cash with that customer.
DataPenjualan resep(int pekerja, int i)
{
    // The result depends on nothing but the two arguments. The worker posts it, and the checking
    // process later builds the same sale again from the worker and sale number to know what must
    // be stored.
    DataPenjualan d;
    d.Tanggal = kHari;
    d.Operator = operatorPekerja(pekerja);
    for (int n = 0; n < 3; ++n) {
        // For the same i the workers list the items in exactly opposite order. With i = 0 worker 1
        // gives 0, 1, 2 and worker 2 gives 2, 1, 0, so their postings meet on the same items from
        // different ends.
        const int b = pekerja == 1 ? (i + n) % 3 : (i + 2 - n + 3) % 3;
        // Quantities run from 1 to 4. Sale 0 of worker 1 has 2, 3 and 4 pieces, which makes 2 x
        // 1000 + 3 x 2500 + 4 x 4000 = 25500.
        const double jumlah = 1 + (i + n + pekerja) % 4;
        BarisPenjualan r;
        r.Kode = kBarang[b];
        r.Nama = QStringLiteral("Barang ") + kBarang[b];
        r.Jumlah = teksAngka(jumlah);
        r.Satuan = QStringLiteral("PCS");
        // This is the cost of the whole line, while HargaJual below is the price of one piece. Two
        // pieces of I1 cost 1600 and earn 400, together the line total of 2000.
        r.HargaBeli = teksAngka(jumlah * kHarga[b] * 0.8);
        r.HargaJual = teksAngka(kHarga[b]);
        r.Diskon = QStringLiteral("0");
        r.HargaBersih = teksAngka(kHarga[b]);
        r.Total = teksAngka(jumlah * kHarga[b]);
        r.Laba = teksAngka(jumlah * kHarga[b] * 0.2);
        r.Level = QStringLiteral("ECER");
        d.baris << r;
        d.GrandTotal += jumlah * kHarga[b];
        d.HPP += Val(r.HargaBeli);
        d.Laba += Val(r.Laba);
    }
    // Sales 1, 5, 9 and so on up to 37 are on credit: 10 for each worker. The same number, from i
    // = 2 on, are cash sales that name the customer.
    const bool kredit = i % 4 == 1;
    d.TunaiKredit = kredit ? QStringLiteral("1 Minggu") : QStringLiteral("TUNAI");
    d.nHari = kredit ? QStringLiteral("7") : QStringLiteral("0");
    if (kredit || i % 4 == 2) {
        d.PelangganKode = kPelanggan;
        d.PelangganNama = QStringLiteral("Pelanggan Satu");
    }
    d.Tunai = kredit ? 0 : d.GrandTotal;
    return d;
}

int jalankanPekerja(const QStringList& arg)
{
    // The worker number arrives as text in milik, as passed by the starting process. The returned
    // line has two parts separated by a space, and duaPekerja splits its meaning the same way:
    // invoice number, then sale number.
    return jalankanPekerjaan(arg, 3, [](db::Koneksi& k, const QString& milik, int i) {
        const QString faktur =
            SimpanPenjualan(k, resep(milik.toInt(), i), QDateTime(kHari, QTime::currentTime()));
        return QStringLiteral("%1 %2").arg(faktur).arg(i);
    });
}

// A sale's lines as sorted "code=quantity" texts.
QStringList isiBaris(const QList<QPair<QString, QString>>& baris)
{
    // Sorting makes the comparison independent of row order, which the queries do not fix.
    // Repeated lines stay in the list, so a line stored twice still shows up as a difference.
    QStringList hasil;
    for (const auto& [kode, jumlah] : baris)
        hasil << kode + QLatin1Char('=') + jumlah;
    hasil.sort();
    return hasil;
}

}  // namespace

class TstPenjualanDuaProses : public QObject {
    Q_OBJECT

private slots:
    void duaPekerja_data() { tambahKolomJenisDuaProses(); }
    void duaPekerja()
    {
        QFETCH(QString, jenis);
        const std::unique_ptr<DatabaseUji> db = databaseDuaProses(jenis);
        if (!db)
            return;
        db::Koneksi& k = *db->koneksi();
        // The items and the customer must exist before the workers start, because both post
        // against these same rows.
        for (const QString& kode : kBarang)
            k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah) VALUES (?, ?, ?)"),
                      {kode, QStringLiteral("Barang ") + kode, teksAngka(kStokAwal)});
        // Balance and ratings start at 0, so their final values must equal the plain sums over the
        // sales.
        k.execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, SaldoPiutang, RatingTransaksi, "
                                 "RatingAkumulasi) VALUES (?, ?, ?, ?, ?)"),
                  {kPelanggan, QStringLiteral("Pelanggan Satu"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0")});

        // Worker indexes 0 and 1 become the worker numbers 1 and 2 that resep expects.
        const auto keluaran = DuaPekerja().jalankan(
            *db, kPenjualanPerPekerja, [](int w) { return QString::number(w + 1); }, 240000);
        // A check that fails inside a helper ends just that helper, so the failure has to be asked
        // for here before its output is used.
        if (QTest::currentTestFailed())
            return;

        QHash<QString, QPair<int, int>> asal;  // invoice number -> (worker, sale number)
        QStringList urutan;                    // who posted, in the order the numbers were drawn
        for (int w = 0; w < 2; ++w) {
            for (const QList<QByteArray>& bagian : keluaran[w]) {
                // A line without exactly two parts names no sale and is skipped; a sale lost that
                // way would show in the count of 80 below.
                if (bagian.size() != 2)
                    continue;
                const QString faktur = QString::fromLatin1(bagian[0]);
                // Must come before the insert, which would silently replace the earlier entry and
                // hide that two sales got one number.
                QVERIFY2(!asal.contains(faktur), qPrintable(QStringLiteral("nomor ganda ") + faktur));
                asal.insert(faktur, {w + 1, bagian[1].toInt()});
            }
        }
        const int total = 2 * kPenjualanPerPekerja;
        QCOMPARE(asal.size(), total);

        // Every number of the day once, 1 to 2N without a gap, and the counter at 2N.
        QStringList nomor = asal.keys();
        nomor.sort();
        for (int n = 1; n <= total; ++n) {
            // Position n - 1 must hold number n, so a gap or a foreign number fails at the first
            // place where it occurs. Text order matches number order as long as the numbers are
            // equally long.
            QCOMPARE(nomor[n - 1], NomorFakturPenjualan(kHari, n));
            urutan << QString::number(asal.value(nomor[n - 1]).first);
        }
        // Printed for the reader and not checked: a mixed run of 1s and 2s shows that the workers
        // really took turns.
        qInfo("Urutan pekerja: %s", qPrintable(urutan.join(QString())));
        const db::Rows hitung = k.query(QStringLiteral("SELECT Nilai FROM FakturPenjualan"));
        QCOMPARE(hitung.size(), 1);
        QCOMPARE(hitung[0].teks(QStringLiteral("Nilai")), QString::number(total));

        // What the sales should have left, from their recipes.
        QMap<QString, double> terjual;
        double saldo = 0, akumulasi = 0;
        int transaksi = 0, kredit = 0;
        QHash<QString, DataPenjualan> harap;
        for (auto it = asal.cbegin(); it != asal.cend(); ++it) {
            // Rebuilds the sale from its origin, so the expected sums come from the recipe and not
            // from the tables under test.
            const DataPenjualan d = resep(it.value().first, it.value().second);
            harap.insert(it.key(), d);
            for (const BarisPenjualan& b : d.baris)
                terjual[b.Kode] += Val(b.Jumlah);
            // Counts every sale naming the customer, cash or credit, whereas the balance below
            // grows with credit sales alone.
            if (!d.PelangganKode.isEmpty()) {
                ++transaksi;
                akumulasi += d.GrandTotal;
            }
            if (!PenjualanTunai(d.TunaiKredit)) {
                ++kredit;
                saldo += d.GrandTotal;
            }
        }
        // Makes sure the credit checks further down have something to check.
        QVERIFY(kredit > 0);

        for (const QString& kode : kBarang) {
            const db::Rows r =
                k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
            // If one worker overwrote the other's stock change, more would be left here than the
            // start stock minus the quantities sold.
            QCOMPARE(r[0].teks(QStringLiteral("Jumlah")), teksAngka(kStokAwal - terjual.value(kode)));
        }
        const db::Rows p =
            k.query(QStringLiteral("SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi FROM "
                                   "MASTERPELANGGAN WHERE Kode = ?"),
                    {kPelanggan});
        QCOMPARE(p[0].teks(QStringLiteral("SaldoPiutang")), teksAngka(saldo));
        QCOMPARE(p[0].teks(QStringLiteral("RatingTransaksi")), teksAngka(transaksi));
        QCOMPARE(p[0].teks(QStringLiteral("RatingAkumulasi")), teksAngka(akumulasi));

        // Every sale complete in every table.
        QHash<QString, QList<QPair<QString, QString>>> detail, gerak;
        // Rows are grouped by invoice number in one pass, so each header can be compared with its
        // own lines afterwards.
        for (const db::Baris b : k.query(QStringLiteral("SELECT Faktur, Kode, Jumlah FROM PenjualanDetail")))
            detail[b.teks(QStringLiteral("Faktur"))]
                << qMakePair(b.teks(QStringLiteral("Kode")), b.teks(QStringLiteral("Jumlah")));
        for (const db::Baris b : k.query(QStringLiteral("SELECT Faktur, Kode, Keluar FROM KeluarMasuk")))
            gerak[b.teks(QStringLiteral("Faktur"))]
                << qMakePair(b.teks(QStringLiteral("Kode")), b.teks(QStringLiteral("Keluar")));
        QHash<QString, QStringList> kas, piutang;
        // Amounts are collected in a list per invoice, so a second cash entry for one sale would
        // make the list longer and fail the comparison.
        for (const db::Baris b : k.query(QStringLiteral("SELECT Faktur, Pemasukan FROM Kas")))
            kas[b.teks(QStringLiteral("Faktur"))] << b.teks(QStringLiteral("Pemasukan"));
        for (const db::Baris b :
             k.query(QStringLiteral("SELECT Faktur, Piutang, PelangganKode FROM Piutang")))
            piutang[b.teks(QStringLiteral("Faktur"))] << b.teks(QStringLiteral("Piutang")) +
                                                             QLatin1Char(' ') +
                                                             b.teks(QStringLiteral("PelangganKode"));
        const db::Rows header = k.query(QStringLiteral(
            "SELECT Faktur, GrandTotal, TunaiKredit, PelangganKode, Operator FROM PenjualanGlobal"));
        QCOMPARE(header.size(), total);
        for (const db::Baris h : header) {
            const QString faktur = h.teks(QStringLiteral("Faktur"));
            QVERIFY2(harap.contains(faktur), qPrintable(faktur));
            const DataPenjualan& d = harap[faktur];
            QCOMPARE(h.teks(QStringLiteral("GrandTotal")), teksAngka(d.GrandTotal));
            QCOMPARE(h.teks(QStringLiteral("TunaiKredit")), d.TunaiKredit);
            QCOMPARE(h.teks(QStringLiteral("PelangganKode")), d.PelangganKode);
            QCOMPARE(h.teks(QStringLiteral("Operator")), d.Operator);
            QList<QPair<QString, QString>> barisHarap;
            for (const BarisPenjualan& b : d.baris)
                barisHarap << qMakePair(b.Kode, b.Jumlah);
            // Sold lines and stock movements must both match the recipe; a sale saved in part
            // would miss lines in one of them.
            QCOMPARE(isiBaris(detail.value(faktur)), isiBaris(barisHarap));
            QCOMPARE(isiBaris(gerak.value(faktur)), isiBaris(barisHarap));
            // Each sale leaves exactly one entry on one side: cash sales in Kas, credit sales in
            // Piutang with the customer's code, and nothing on the other side.
            if (PenjualanTunai(d.TunaiKredit)) {
                QCOMPARE(kas.value(faktur), QStringList({teksAngka(d.GrandTotal)}));
                QVERIFY(!piutang.contains(faktur));
            } else {
                QCOMPARE(piutang.value(faktur),
                         QStringList({teksAngka(d.GrandTotal) + QLatin1Char(' ') + kPelanggan}));
                QVERIFY(!kas.contains(faktur));
            }
        }
        // Every posted sale was found above, so a larger count here would mean rows under an
        // invoice number that no worker reported.
        QCOMPARE(detail.size(), total);
        QCOMPARE(gerak.size(), total);
        QCOMPARE(kas.size() + piutang.size(), total);

        // The item ratings carry no number: one row per sold line, their quantities summing to what was sold.
        QMap<QString, double> rating;
        int barisRating = 0;
        for (const db::Baris b : k.query(QStringLiteral("SELECT Kode, Rating1, Rating2 FROM RatingBarang"))) {
            QCOMPARE(b.teks(QStringLiteral("Rating1")), QStringLiteral("1"));
            rating[b.teks(QStringLiteral("Kode"))] += Val(b.teks(QStringLiteral("Rating2")));
            ++barisRating;
        }
        QCOMPARE(barisRating, 3 * total);
        // Comparing the doubles exactly is fine, because the quantities are small whole numbers
        // and their sums carry no rounding error.
        QCOMPARE(rating, terjual);
    }
};

WP_MAIN_DUA_PROSES(TstPenjualanDuaProses, jalankanPekerja)

#include "tst_PenjualanDuaProses.moc"
