// The sale posting on both engines: the day's number, every row a sale writes, the stock and the
// customer, and that a failure in the middle leaves nothing of the sale behind.
#include "documents/UbahBarang.h"
#include "platform/convert/Konversi.h"
#include "sales/PostingPenjualan.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"
#include "support/KoneksiPutus.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QtTest>

#include <memory>
#include <thread>

using namespace wp;
using convert::teksAngka;

namespace {

const QString kOperator = QStringLiteral("kasir1");
const QDateTime kSekarang(QDate(2024, 1, 15), QTime(13, 45, 10));

QDateTime tengahMalam(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// A basket row as the cashier builds it: line cost and profit over the whole quantity.
BarisPenjualan baris(const QString& kode, double jumlah, double beli, double jual, double diskon = 0,
                     const QString& level = QStringLiteral("ECER"))
{
    BarisPenjualan b;
    b.Kode = kode;
    b.Nama = QStringLiteral("Barang ") + kode;
    b.Jumlah = teksAngka(jumlah);
    b.Satuan = QStringLiteral("PCS");
    b.HargaBeli = teksAngka(jumlah * beli);
    b.HargaJual = teksAngka(jual);
    b.Diskon = teksAngka(diskon);
    b.HargaBersih = teksAngka(jual - diskon);
    b.Total = teksAngka(jumlah * (jual - diskon));
    b.Laba = teksAngka(jumlah * (jual - diskon - beli));
    b.Level = level;
    return b;
}

DataPenjualan penjualan(const QString& terms, const QString& hari, const QList<BarisPenjualan>& isi,
                        double tunai = 0, double diskonPersen = 0)
{
    DataPenjualan d;
    d.Tanggal = kSekarang.date();
    d.TunaiKredit = terms;
    d.nHari = hari;
    d.Operator = kOperator;
    d.baris = isi;
    double subTotal = 0;
    for (const BarisPenjualan& b : isi) {
        subTotal += convert::Val(b.Total);
        d.HPP += convert::Val(b.HargaBeli);
        d.Laba += convert::Val(b.Laba);
    }
    d.DiskonFakturPersen = diskonPersen;
    d.DiskonFaktur = diskonPersen / 100 * subTotal;
    d.GrandTotal = subTotal - d.DiskonFaktur;
    d.Tunai = tunai;
    return d;
}

const char* const kTabelPenjualan[] = {
    "FakturPenjualan", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "Piutang", "RatingBarang"};

}  // namespace

class TstPostingPenjualan : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // One database per engine for the whole run; every case starts from empty tables.
    db::Koneksi& siapkan(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, kTabelPenjualan);
        k.execute(QStringLiteral("DELETE FROM MASTERBARANG"));
        k.execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
        return k;
    }

    // Another connection takes the write lock of the file, or the row locks of the counter, the item
    // and the customer, at once, and a full checkpoint finds no reader in its way. A lock still held
    // fails the attempt itself (the file without a busy wait, the server after its shortest lock
    // wait), so no time measured here decides, which a loaded machine would stretch.
    void tidakAdaKunciTertahan(const QString& jenis)
    {
        const db::KoneksiPtr lain = db_.untuk(jenis)->bukaLagi();
        try {
            ambilKunci(*lain);
        } catch (const db::DbError& e) {
            QFAIL(qPrintable(QStringLiteral("Kunci masih tertahan: ") + e.pesan()));
        }
    }
    static void ambilKunci(db::Koneksi& lain)
    {
        if (lain.dialek() == db::Dialek::Sqlite) {
            lain.query(QStringLiteral("PRAGMA busy_timeout = 0"));
            lain.execute(QStringLiteral("BEGIN IMMEDIATE"));
            lain.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = Jumlah WHERE Kode = ?"), {"B1"});
            lain.execute(QStringLiteral("ROLLBACK"));
            const db::Rows titik = lain.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            QCOMPARE(titik.at(0).nilai(0).toInt(), 0); // busy
        } else {
            lain.execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
            lain.execute(QStringLiteral("START TRANSACTION"));
            lain.query(QStringLiteral("SELECT Nilai FROM FakturPenjualan WHERE Tanggal >= ? FOR UPDATE"),
                        {kSekarang.date()});
            lain.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ? FOR UPDATE"), {"B1"});
            lain.query(QStringLiteral("SELECT Kode FROM MASTERPELANGGAN WHERE Kode = ? FOR UPDATE"), {"P1"});
            lain.execute(QStringLiteral("ROLLBACK"));
        }
    }

    static void barang(db::Koneksi& k, const QString& kode, const QVariant& jumlah)
    {
        k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah) VALUES (?, ?, ?)"),
                  {kode, QStringLiteral("Barang ") + kode, jumlah});
    }
    static void pelanggan(db::Koneksi& k, const QString& kode, const QVariant& saldo,
                          const QVariant& transaksi, const QVariant& akumulasi)
    {
        k.execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama, SaldoPiutang, RatingTransaksi, "
                                 "RatingAkumulasi) VALUES (?, ?, ?, ?, ?)"),
                  {kode, QStringLiteral("Pelanggan ") + kode, saldo, transaksi, akumulasi});
    }
    static QString stok(db::Koneksi& k, const QString& kode)
    {
        const db::Rows r = k.query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
        return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].teks(QStringLiteral("Jumlah"));
    }
    static QStringList nilaiPelanggan(db::Koneksi& k, const QString& kode)
    {
        const db::Rows r =
            k.query(QStringLiteral("SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi FROM "
                                   "MASTERPELANGGAN WHERE Kode = ?"),
                    {kode});
        if (r.empty())
            return {};
        return {r[0].teks(QStringLiteral("SaldoPiutang")), r[0].teks(QStringLiteral("RatingTransaksi")),
                r[0].teks(QStringLiteral("RatingAkumulasi"))};
    }
    static int jumlahBaris(db::Koneksi& k, const QString& tabel)
    {
        return k.query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabel)[0].nilai(0).toInt();
    }
    // The counter rows as "yyyy-MM-dd=Nilai", by day.
    static QStringList penghitung(db::Koneksi& k)
    {
        QStringList hasil;
        for (const db::Baris b : k.query(QStringLiteral("SELECT Tanggal, Nilai, Jenis FROM FakturPenjualan "
                                                        "ORDER BY Tanggal")))
            hasil << b.waktu(QStringLiteral("Tanggal")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                         QLatin1Char('=') + b.teks(QStringLiteral("Nilai")) +
                         (b.isNull(QStringLiteral("Jenis")) ? QString() : QStringLiteral(" Jenis diisi"));
        return hasil;
    }

private slots:
    void cleanupTestCase() { db_.lepas(); }

    void nomorFaktur_data()
    {
        QTest::addColumn<qint64>("urutan");
        QTest::addColumn<QString>("nomor");
        const QPair<qint64, const char*> kasus[] = {
            {1, "PJL20240115-0001"},      {9, "PJL20240115-0009"},        {10, "PJL20240115-0010"},
            {12, "PJL20240115-0012"},     {99, "PJL20240115-0099"},       {100, "PJL20240115-0100"},
            {999, "PJL20240115-0999"},    {1000, "PJL20240115-1000"},     {9999, "PJL20240115-9999"},
            {10000, "PJL20240115-10000"}, {123456, "PJL20240115-123456"},
        };
        for (const auto& [urutan, nomor] : kasus)
            QTest::newRow(nomor) << urutan << QString::fromLatin1(nomor);
    }
    void nomorFaktur()
    {
        QFETCH(qint64, urutan);
        QFETCH(QString, nomor);
        QCOMPARE(NomorFakturPenjualan(QDate(2024, 1, 15), urutan), nomor);
    }

    void tunaiAtauKredit_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<bool>("tunai");
        QTest::addColumn<QString>("tersimpan");
        QTest::newRow("TUNAI") << "TUNAI" << true << "TUNAI";
        QTest::newRow("huruf kecil") << "tunai" << true << "tunai";
        QTest::newRow("blank di belakang") << "TUNAI " << true << "TUNAI";
        QTest::newRow("blank di depan") << " TUNAI" << true << "TUNAI";
        QTest::newRow("1 Minggu") << "1 Minggu" << false << "1 Minggu";
        QTest::newRow("Custom berblank") << " Custom " << false << "Custom";
        QTest::newRow("kosong") << "" << false << "";
        QTest::newRow("TUNAI2") << "TUNAI2" << false << "TUNAI2";
    }
    void tunaiAtauKredit()
    {
        QFETCH(QString, terms);
        QFETCH(bool, tunai);
        QFETCH(QString, tersimpan);
        QCOMPARE(PenjualanTunai(terms), tunai);
        QCOMPARE(TermsTersimpan(terms), tersimpan);
    }

    void jatuhTempo_data()
    {
        QTest::addColumn<QString>("hari");
        QTest::addColumn<QDate>("tempo");
        QTest::newRow("0") << "0" << QDate(2024, 1, 15);
        QTest::newRow("14") << "14" << QDate(2024, 1, 29);
        QTest::newRow("30 lewat bulan") << "30" << QDate(2024, 2, 14);
        QTest::newRow("angka di depan teks") << "7 hari" << QDate(2024, 1, 22);
        QTest::newRow("kosong") << "" << QDate(2024, 1, 15);
        QTest::newRow("366 lewat kabisat") << "366" << QDate(2025, 1, 15);
    }
    void jatuhTempo()
    {
        QFETCH(QString, hari);
        QFETCH(QDate, tempo);
        QCOMPARE(JatuhTempoPenjualan(QDate(2024, 1, 15), hari), tempo);
    }

    // The counter row of the day as the sale finds it (absent, or with a stored Nilai) and the number drawn.
    void penghitungHariIni_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("adaBaris");
        QTest::addColumn<QVariant>("nilai");
        QTest::addColumn<QString>("nomor");
        QTest::addColumn<QString>("tersimpan");
        struct Kasus {
            const char* nama;
            bool adaBaris;
            QVariant nilai;
            const char* nomor;
            const char* tersimpan;
        };
        const Kasus kasus[] = {
            {"tanpa baris", false, {}, "PJL20240115-0001", "1"},
            {"Nilai kosong", true, QStringLiteral(""), "PJL20240115-0001", "1"},
            {"Nilai NULL", true, QVariant(), "PJL20240115-0001", "1"},
            {"Nilai 11", true, QStringLiteral("11"), "PJL20240115-0012", "12"},
            {"Nilai 11.7", true, QStringLiteral("11.7"), "PJL20240115-0012", "12"},
            {"Nilai negatif", true, QStringLiteral("-3"), "PJL20240115-0001", "1"},
            {"Nilai 9998", true, QStringLiteral("9998"), "PJL20240115-9999", "9999"},
            {"Nilai 9999 tumbuh", true, QStringLiteral("9999"), "PJL20240115-10000", "10000"},
        };
        for (const QString& j : DatabaseUji::jenisTersedia())
            for (const Kasus& c : kasus)
                QTest::newRow(qPrintable(j + QLatin1Char(' ') + QLatin1String(c.nama)))
                    << j << c.adaBaris << c.nilai << QString::fromLatin1(c.nomor)
                    << QString::fromLatin1(c.tersimpan);
    }
    void penghitungHariIni()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, adaBaris);
        QFETCH(QVariant, nilai);
        QFETCH(QString, nomor);
        QFETCH(QString, tersimpan);
        db::Koneksi& k = siapkan(jenis);
        // Yesterday's row is never read again.
        k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                  {QDate(2024, 1, 14), QStringLiteral("500")});
        if (adaBaris)
            k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                      {QDate(2024, 1, 15), nilai});
        QCOMPARE(SimpanPenjualan(k, penjualan("TUNAI", "0", {baris("B1", 1, 100, 150)}, 150), kSekarang),
                 nomor);
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-14 00:00:00=500"),
                                             QStringLiteral("2024-01-15 00:00:00=") + tersimpan}));
        QCOMPARE(
            k.query(QStringLiteral("SELECT Faktur FROM PenjualanGlobal"))[0].teks(QStringLiteral("Faktur")),
            nomor);
    }

    // Two counter rows of one day (left by an older program): the number follows the higher, and both
    // rows take it, so neither hands out a number again.
    void penghitungDuaBarisSehari_data() { DatabaseUji::tambahKolomJenis(); }
    void penghitungDuaBarisSehari()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        for (const char* nilai : {"7", "12"})
            k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                      {QDate(2024, 1, 15), QString::fromLatin1(nilai)});
        QCOMPARE(SimpanPenjualan(k, penjualan("TUNAI", "0", {baris("B1", 1, 100, 150)}, 150), kSekarang),
                 QStringLiteral("PJL20240115-0013"));
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=13"),
                                             QStringLiteral("2024-01-15 00:00:00=13")}));
    }

    // The counter's write refused by the engine (on the file it is the statement that reads the row):
    // the engine's message reaches the caller, nothing of the sale stays, no statement holds the file
    // or a row, and the next sale takes the number the refused one would have had.
    void penghitungDitolak_data() { DatabaseUji::tambahKolomJenis(); }
    void penghitungDitolak()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                  {kSekarang.date(), QStringLiteral("4")});
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        k.execute(k.dialek() == db::Dialek::Sqlite
                      ? QStringLiteral("CREATE TRIGGER gagal_uji BEFORE UPDATE ON FakturPenjualan "
                                       "BEGIN SELECT RAISE(ABORT, 'penghitung uji'); END")
                      : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE UPDATE ON FakturPenjualan FOR EACH ROW "
                                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'penghitung uji'"));
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 2, 100, 150)}, 300);
        QString pesan;
        try {
            SimpanPenjualan(k, d, kSekarang);
        } catch (const db::DbError& e) {
            pesan = e.pesan();
        }
        tidakAdaKunciTertahan(jenis);
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY2(pesan.contains(QLatin1String("penghitung uji")), qPrintable(pesan));
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=4")}));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("10"));
        for (const char* t : {"PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "RatingBarang"})
            QVERIFY2(jumlahBaris(k, QLatin1String(t)) == 0, t);
        QCOMPARE(SimpanPenjualan(k, d, kSekarang), QStringLiteral("PJL20240115-0005"));
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=5")}));
    }

    void penghitungPerHari_data() { DatabaseUji::tambahKolomJenis(); }
    void penghitungPerHari()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 1, 100, 150)}, 150);
        QCOMPARE(SimpanPenjualan(k, d, kSekarang), QStringLiteral("PJL20240115-0001"));
        QCOMPARE(SimpanPenjualan(k, d, kSekarang.addSecs(60)), QStringLiteral("PJL20240115-0002"));
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=2")}));
        // Just past midnight the next day starts its own row.
        const QDateTime besok(QDate(2024, 1, 16), QTime(0, 0, 5));
        QCOMPARE(SimpanPenjualan(k, d, besok), QStringLiteral("PJL20240116-0001"));
        QCOMPARE(SimpanPenjualan(k, d, besok), QStringLiteral("PJL20240116-0002"));
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=2"),
                                             QStringLiteral("2024-01-16 00:00:00=2")}));
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 4);
    }

    void penjualanTunaiDenganPelanggan_data() { DatabaseUji::tambahKolomJenis(); }
    void penjualanTunaiDenganPelanggan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        barang(k, QStringLiteral("B2"), QStringLiteral("20"));
        pelanggan(k, QStringLiteral("PLG01"), QStringLiteral("50000"), QStringLiteral("2"),
                  QStringLiteral("1000"));
        DataPenjualan d =
            penjualan("TUNAI", "0",
                      {baris("B1", 2, 20000, 25000), baris("B2", 3, 10000, 13000, 500, "GROSIR")}, 100000);
        d.PelangganKode = QStringLiteral(" plg01 ");
        d.PelangganNama = QStringLiteral(" Pelanggan PLG01 ");
        QCOMPARE(d.GrandTotal, 87500.0);

        const QString faktur = SimpanPenjualan(k, d, kSekarang);
        QCOMPARE(faktur, QStringLiteral("PJL20240115-0001"));

        // Ratings up by one sale and the grand total; a cash sale owes nothing.
        QCOMPARE(nilaiPelanggan(k, QStringLiteral("PLG01")),
                 QStringList({QStringLiteral("50000"), QStringLiteral("3"), QStringLiteral("88500")}));

        const db::Rows h = k.query(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].teks(QStringLiteral("Faktur")), faktur);
        QCOMPARE(h[0].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(h[0].teks(QStringLiteral("TunaiKredit")), QStringLiteral("TUNAI"));
        QCOMPARE(h[0].teks(QStringLiteral("nHari")), QStringLiteral("0"));
        QCOMPARE(h[0].waktu(QStringLiteral("JatuhTempo")), tengahMalam(kSekarang.date()));
        QCOMPARE(h[0].teks(QStringLiteral("PelangganKode")), QStringLiteral("plg01"));
        QCOMPARE(h[0].teks(QStringLiteral("PelangganNama")), QStringLiteral("Pelanggan PLG01"));
        QCOMPARE(h[0].teks(QStringLiteral("HPP")), QStringLiteral("70000"));
        QCOMPARE(h[0].teks(QStringLiteral("GrandTotal")), QStringLiteral("87500"));
        QCOMPARE(h[0].teks(QStringLiteral("Laba")), QStringLiteral("17500"));
        QCOMPARE(h[0].teks(QStringLiteral("DiskonFakturPersen")), QStringLiteral("0"));
        QCOMPARE(h[0].teks(QStringLiteral("DiskonFaktur")), QStringLiteral("0"));
        QCOMPARE(h[0].teks(QStringLiteral("Tunai")), QStringLiteral("100000"));
        QCOMPARE(h[0].teks(QStringLiteral("Operator")), kOperator);
        QVERIFY(h[0].teks(QStringLiteral("ResepNonResep")).isEmpty());

        const db::Rows det = k.query(QStringLiteral("SELECT * FROM PenjualanDetail ORDER BY Kode"));
        QCOMPARE(det.size(), 2);
        const QStringList kolomDetail{"Kode",   "Nama",        "Jumlah", "Satuan", "HargaBeli", "HargaJual",
                                      "Diskon", "HargaBersih", "Total",  "Laba",   "Level"};
        QCOMPARE(det[1].teks(QStringLiteral("Faktur")), faktur);
        QCOMPARE(det[1].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(det[1].teks(QStringLiteral("Operator")), kOperator);
        QStringList isi;
        for (const QString& c : kolomDetail)
            isi << det[1].teks(c);
        QCOMPARE(isi, QStringList({"B2", "Barang B2", "3", "PCS", "30000", "13000", "500", "12500", "37500",
                                   "7500", "GROSIR"}));

        const db::Rows km = k.query(QStringLiteral("SELECT * FROM KeluarMasuk ORDER BY Kode"));
        QCOMPARE(km.size(), 2);
        QCOMPARE(km[0].teks(QStringLiteral("Faktur")), faktur);
        QCOMPARE(km[0].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(km[0].teks(QStringLiteral("Kode")), QStringLiteral("B1"));
        QCOMPARE(km[0].teks(QStringLiteral("Nama")), QStringLiteral("Barang B1"));
        QCOMPARE(km[0].teks(QStringLiteral("Masuk")), QStringLiteral("0"));
        QCOMPARE(km[0].teks(QStringLiteral("Keluar")), QStringLiteral("2"));
        QCOMPARE(km[0].teks(QStringLiteral("Operator")), kOperator);
        QCOMPARE(km[0].teks(QStringLiteral("Status")), QStringLiteral("Keluar"));
        QCOMPARE(km[0].teks(QStringLiteral("Keterangan")), QStringLiteral("Penjualan"));

        // The cash book takes the grand total, not the cash tendered.
        const db::Rows kas = k.query(QStringLiteral("SELECT * FROM Kas"));
        QCOMPARE(kas.size(), 1);
        QCOMPARE(kas[0].teks(QStringLiteral("Faktur")), faktur);
        QCOMPARE(kas[0].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(kas[0].teks(QStringLiteral("Kategori")), QStringLiteral("Penjualan"));
        QCOMPARE(kas[0].teks(QStringLiteral("Pemasukan")), QStringLiteral("87500"));
        QCOMPARE(kas[0].teks(QStringLiteral("Pengeluaran")), QStringLiteral("0"));
        QCOMPARE(kas[0].teks(QStringLiteral("Keterangan")), faktur);
        QCOMPARE(kas[0].teks(QStringLiteral("Operator")), kOperator);
        QCOMPARE(kas[0].teks(QStringLiteral("Status")), QStringLiteral("Pemasukan"));
        QCOMPARE(kas[0].teks(QStringLiteral("PemasukanPengeluaran")), QStringLiteral("Pemasukan"));
        QCOMPARE(jumlahBaris(k, QStringLiteral("Piutang")), 0);

        const db::Rows rb = k.query(QStringLiteral("SELECT * FROM RatingBarang ORDER BY Kode"));
        QCOMPARE(rb.size(), 2);
        QCOMPARE(rb[1].teks(QStringLiteral("Kode")), QStringLiteral("B2"));
        QCOMPARE(rb[1].teks(QStringLiteral("Nama")), QStringLiteral("Barang B2"));
        QCOMPARE(rb[1].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(rb[1].teks(QStringLiteral("Rating1")), QStringLiteral("1"));
        QCOMPARE(rb[1].teks(QStringLiteral("Rating2")), QStringLiteral("3"));
        QVERIFY(rb[1].isNull(QStringLiteral("StokAkhir")));
    }

    void penjualanKredit_data() { DatabaseUji::tambahKolomJenis(); }
    void penjualanKredit()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        // Empty stored values count as 0.
        pelanggan(k, QStringLiteral("PLG02"), QStringLiteral(""), QVariant(), QStringLiteral("250000"));
        DataPenjualan d = penjualan(" 2 Minggu ", " 14 ", {baris("B1", 8, 20000, 25000)}, 0, 10);
        d.PelangganKode = QStringLiteral("PLG02");
        d.PelangganNama = QStringLiteral("Pelanggan PLG02");
        QCOMPARE(d.GrandTotal, 180000.0);

        const QString faktur = SimpanPenjualan(k, d, kSekarang);
        QCOMPARE(nilaiPelanggan(k, QStringLiteral("PLG02")),
                 QStringList({QStringLiteral("180000"), QStringLiteral("1"), QStringLiteral("430000")}));

        const db::Rows h = k.query(QStringLiteral("SELECT * FROM PenjualanGlobal"));
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].teks(QStringLiteral("TunaiKredit")), QStringLiteral("2 Minggu"));
        QCOMPARE(h[0].teks(QStringLiteral("nHari")), QStringLiteral("14"));
        QCOMPARE(h[0].waktu(QStringLiteral("JatuhTempo")), tengahMalam(QDate(2024, 1, 29)));
        QCOMPARE(h[0].teks(QStringLiteral("DiskonFakturPersen")), QStringLiteral("10"));
        QCOMPARE(h[0].teks(QStringLiteral("DiskonFaktur")), QStringLiteral("20000"));
        QCOMPARE(h[0].teks(QStringLiteral("GrandTotal")), QStringLiteral("180000"));
        QCOMPARE(h[0].teks(QStringLiteral("Laba")), QStringLiteral("40000"));
        QCOMPARE(h[0].teks(QStringLiteral("Tunai")), QStringLiteral("0"));

        const db::Rows p = k.query(QStringLiteral("SELECT * FROM Piutang"));
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].teks(QStringLiteral("Faktur")), faktur);
        QCOMPARE(p[0].waktu(QStringLiteral("Tanggal")), tengahMalam(kSekarang.date()));
        QCOMPARE(p[0].teks(QStringLiteral("Tempo")), QStringLiteral("2 Minggu"));
        QCOMPARE(p[0].waktu(QStringLiteral("JatuhTempo")), tengahMalam(QDate(2024, 1, 29)));
        QCOMPARE(p[0].teks(QStringLiteral("PelangganKode")), QStringLiteral("PLG02"));
        QCOMPARE(p[0].teks(QStringLiteral("PelangganNama")), QStringLiteral("Pelanggan PLG02"));
        QCOMPARE(p[0].teks(QStringLiteral("PiutangAwal")), QStringLiteral("180000"));
        QCOMPARE(p[0].teks(QStringLiteral("Piutang")), QStringLiteral("180000"));
        QVERIFY(p[0].isNull(QStringLiteral("PiutangDibayar")));
        QCOMPARE(p[0].teks(QStringLiteral("Keterangan")), faktur);
        QCOMPARE(p[0].teks(QStringLiteral("Operator")), kOperator);
        QCOMPARE(p[0].teks(QStringLiteral("Status")), QStringLiteral("Belum lunas"));
        QCOMPARE(jumlahBaris(k, QStringLiteral("Kas")), 0);
    }

    // Cash terms written otherwise still make a cash sale; anything else is credit.
    void kasAtauPiutang_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<bool>("tunai");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " tunai kecil")) << j << "tunai" << true;
            QTest::newRow(qPrintable(j + " TUNAI blank")) << j << "TUNAI " << true;
            QTest::newRow(qPrintable(j + " 1 Minggu")) << j << "1 Minggu" << false;
            QTest::newRow(qPrintable(j + " kosong")) << j << "" << false;
        }
    }
    void kasAtauPiutang()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, terms);
        QFETCH(bool, tunai);
        db::Koneksi& k = siapkan(jenis);
        pelanggan(k, QStringLiteral("P1"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
        DataPenjualan d = penjualan(terms, tunai ? "0" : "7", {baris("B1", 1, 100, 150)}, tunai ? 150 : 0);
        d.PelangganKode = QStringLiteral("P1");
        d.PelangganNama = QStringLiteral("Pelanggan P1");
        SimpanPenjualan(k, d, kSekarang);
        QCOMPARE(jumlahBaris(k, QStringLiteral("Kas")), tunai ? 1 : 0);
        QCOMPARE(jumlahBaris(k, QStringLiteral("Piutang")), tunai ? 0 : 1);
        QCOMPARE(nilaiPelanggan(k, QStringLiteral("P1")).value(0),
                 tunai ? QStringLiteral("100") : QStringLiteral("250"));
        QCOMPARE(k.query(QStringLiteral("SELECT TunaiKredit FROM PenjualanGlobal"))[0].teks(
                     QStringLiteral("TunaiKredit")),
                 terms.trimmed());
    }

    void stok_data() { DatabaseUji::tambahKolomJenis(); }
    void stok()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("A1"), QStringLiteral("10"));
        barang(k, QStringLiteral("B1"), QStringLiteral("5"));
        barang(k, QStringLiteral("C1"), QStringLiteral(""));
        barang(k, QStringLiteral("D1"), QStringLiteral("2.5"));
        barang(k, QStringLiteral("E1"), QStringLiteral("100"));
        // The same item on two rows is lowered twice; selling beyond the stock stores it negative; a code
        // without an item changes nothing yet writes its rows; a code typed in another case is that item.
        DataPenjualan d = penjualan("TUNAI", "0",
                                    {baris("A1", 3, 1, 2), baris("B1", 7, 1, 2), baris("X9", 4, 1, 2),
                                     baris("A1", 2, 1, 2), baris("C1", 1, 1, 2), baris("D1", 0.75, 1, 2),
                                     baris("e1", 1, 1, 2), baris("E1", 10, 1, 2)},
                                    1000);
        const QString faktur = SimpanPenjualan(k, d, kSekarang);
        QCOMPARE(stok(k, QStringLiteral("A1")), QStringLiteral("5"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("-2"));
        QCOMPARE(stok(k, QStringLiteral("C1")), QStringLiteral("-1"));
        QCOMPARE(stok(k, QStringLiteral("D1")), QStringLiteral("1.75"));
        QCOMPARE(stok(k, QStringLiteral("E1")), QStringLiteral("89"));
        QCOMPARE(stok(k, QStringLiteral("X9")), QStringLiteral("<tanpa baris>"));
        QCOMPARE(jumlahBaris(k, QStringLiteral("MASTERBARANG")), 5);
        for (const char* t : {"PenjualanDetail", "KeluarMasuk", "RatingBarang"}) {
            const db::Rows r =
                k.query(QStringLiteral("SELECT Kode FROM %1 WHERE Kode = ?").arg(QLatin1String(t)),
                        {QStringLiteral("X9")});
            QVERIFY2(r.size() == 1, t);
        }
        // The lines keep the basket's order and texts.
        QStringList kode;
        for (const db::Baris b :
             k.query(QStringLiteral("SELECT Kode, Jumlah FROM PenjualanDetail WHERE Faktur = ?"), {faktur}))
            kode << b.teks(QStringLiteral("Kode")) + QLatin1Char('=') + b.teks(QStringLiteral("Jumlah"));
        kode.sort();
        QCOMPARE(kode, QStringList({"A1=2", "A1=3", "B1=7", "C1=1", "D1=0.75", "E1=10", "X9=4", "e1=1"}));
    }

    // The item routine every posting shares: each item's change sees that item's stored texts alone,
    // whatever the change before it did to its own (a column dropped writes "", one added is not
    // written and never reaches the next item); lines of one item come in list order, the items in
    // code order.
    void ubahBarangPerItem_data() { DatabaseUji::tambahKolomJenis(); }
    void ubahBarangPerItem()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("A1"), QStringLiteral("10"));
        barang(k, QStringLiteral("B1"), QStringLiteral("20"));
        barang(k, QStringLiteral("C1"), QStringLiteral("30"));
        const QString jumlah = QStringLiteral("Jumlah"), nama = QStringLiteral("Nama"),
                      tambahan = QStringLiteral("Tambahan");
        QStringList dilihat;
        db::Transaksi t(k);
        const QList<bool> ada = UbahBarangPerBaris(
            k, {QStringLiteral("c1"), QStringLiteral(" B1"), QStringLiteral("A1"), QStringLiteral("Z9"),
                QStringLiteral("b1")},
            {jumlah, nama}, [&](int i, NilaiBarang& n) {
                QStringList kunci = n.keys();
                kunci.sort();
                dilihat << QStringLiteral("%1:%2=%3/%4").arg(i).arg(kunci.join(QLatin1Char(','))).arg(
                               n.value(jumlah), n.value(nama));
                if (i == 2) { // A1 drops its name and adds a column of no table
                    n.remove(nama);
                    n.insert(tambahan, QStringLiteral("x"));
                } else {
                    n[jumlah] = n.value(jumlah) + QLatin1Char('+');
                }
            });
        t.commit();
        QCOMPARE(ada, QList<bool>({true, true, true, false, true}));
        QCOMPARE(dilihat, QStringList({"2:Jumlah,Nama=10/Barang A1", "1:Jumlah,Nama=20/Barang B1",
                                       "4:Jumlah,Nama=20+/Barang B1", "0:Jumlah,Nama=30/Barang C1"}));
        const db::Rows r = k.query(QStringLiteral("SELECT Kode, Jumlah, Nama FROM MASTERBARANG ORDER BY Kode"));
        QStringList isi;
        for (const db::Baris b : r)
            isi << b.teks(0) + QLatin1Char('=') + b.teks(1) + QLatin1Char('/') + b.teks(2);
        QCOMPARE(isi, QStringList({"A1=10/", "B1=20++/Barang B1", "C1=30+/Barang C1"}));
    }

    // A stock stored as a number (an older program's or an import's) or as NULL is read as a read gives
    // it, whatever road the item routine takes on the engine.
    void stokTersimpanSebagaiAngka_data() { DatabaseUji::tambahKolomJenis(); }
    void stokTersimpanSebagaiAngka()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("A1"), QVariant(qint64(10)));
        barang(k, QStringLiteral("B1"), QVariant(2.5));
        barang(k, QStringLiteral("C1"), QVariant());
        barang(k, QStringLiteral("D1"), QVariant(1e20));
        {
            db::Transaksi t(k);
            TambahStokPerBaris(k, {"A1", "B1", "C1", "D1"}, {-1, -1, -1, 0});
            t.commit();
        }
        QCOMPARE(stok(k, QStringLiteral("A1")), QStringLiteral("9"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("1.5"));
        QCOMPARE(stok(k, QStringLiteral("C1")), QStringLiteral("-1"));
        QCOMPARE(stok(k, QStringLiteral("D1")), convert::teksAngka(1e20));
    }

    // What an item's change writes is refused as the engine refuses the same text written by a plain
    // UPDATE (too long for the column, a NUL character), with the same kind and message, and what
    // the change throws reaches the caller as it was thrown; either way nothing of it stays and no
    // statement is left holding the file or a row.
    void ubahBarangDitolak_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const QByteArray e = j.toUtf8();
            QTest::newRow((e + "/250").constData()) << j << QString(250, QLatin1Char('9'));
            QTest::newRow((e + "/251").constData()) << j << QString(251, QLatin1Char('9'));
            QTest::newRow((e + "/251 ditulis 2 byte").constData()) << j << QString(251, QChar(0x00e9));
            QTest::newRow((e + "/NUL").constData()) << j << (QStringLiteral("1") + QChar(0) + QStringLiteral("2"));
        }
    }
    void ubahBarangDitolak()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        const QString jumlah = QStringLiteral("Jumlah");
        // The outcome of a write: "ok" or the refusal's kind and message.
        const auto hasil = [&](const std::function<void()>& tulis) {
            QString h = QStringLiteral("ok");
            try {
                db::Transaksi t(k);
                tulis();
                t.commit();
            } catch (const db::DbError& e) {
                h = QString::number(int(e.jenis())) + QLatin1Char(' ') + e.pesan();
            }
            return h;
        };
        const QString langsung = hasil([&] {
            k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE Kode = ?"), {teks, QStringLiteral("B1")});
        });
        k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '10'"));
        const QString lewatRutin = hasil([&] {
            UbahBarangPerBaris(k, {QStringLiteral("B1")}, {jumlah}, [&](int, NilaiBarang& n) { n[jumlah] = teks; });
        });
        QCOMPARE(lewatRutin, langsung);
        if (langsung != QLatin1String("ok"))
            QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("10"));
        tidakAdaKunciTertahan(jenis);

        // A change that throws: its own exception, the item and the one before it unchanged.
        barang(k, QStringLiteral("A1"), QStringLiteral("5"));
        k.execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '10' WHERE Kode = ?"), {QStringLiteral("B1")});
        QString dilempar;
        try {
            db::Transaksi t(k);
            UbahBarangPerBaris(k, {QStringLiteral("A1"), QStringLiteral("B1")}, {jumlah}, [&](int i, NilaiBarang& n) {
                if (i == 1)
                    throw std::runtime_error("baris ditolak");
                n[jumlah] = QStringLiteral("0");
            });
            t.commit();
        } catch (const std::runtime_error& e) {
            dilempar = QString::fromUtf8(e.what());
        }
        QCOMPARE(dilempar, QStringLiteral("baris ditolak"));
        QCOMPARE(stok(k, QStringLiteral("A1")), QStringLiteral("5"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("10"));
        tidakAdaKunciTertahan(jenis);
        // The connection posts on.
        QCOMPARE(SimpanPenjualan(k, penjualan("TUNAI", "0", {baris("B1", 2, 100, 150)}, 300), kSekarang),
                 QStringLiteral("PJL20240115-0001"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("8"));
    }

    // The sale's date goes into every row; the number and the counter follow the clock.
    void tanggalMundur_data() { DatabaseUji::tambahKolomJenis(); }
    void tanggalMundur()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const QDate lalu(2024, 1, 10);
        for (const bool tunai : {true, false}) {
            DataPenjualan d = tunai ? penjualan("TUNAI", "0", {baris("B1", 1, 100, 150)}, 200)
                                    : penjualan("1 Bulan", "30", {baris("B1", 1, 100, 150)});
            d.Tanggal = lalu;
            d.PelangganKode = QStringLiteral("P9");
            d.PelangganNama = QStringLiteral("Orang");
            const QString faktur = SimpanPenjualan(k, d, kSekarang);
            QCOMPARE(faktur, tunai ? QStringLiteral("PJL20240115-0001") : QStringLiteral("PJL20240115-0002"));
        }
        for (const char* t :
             {"PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "Piutang", "RatingBarang"}) {
            const db::Rows r = k.query(QStringLiteral("SELECT Tanggal FROM ") + QLatin1String(t));
            QVERIFY2(!r.empty(), t);
            for (const db::Baris b : r)
                QCOMPARE(b.waktu(QStringLiteral("Tanggal")), tengahMalam(lalu));
        }
        const db::Rows p = k.query(QStringLiteral("SELECT JatuhTempo FROM Piutang"));
        QCOMPARE(p[0].waktu(QStringLiteral("JatuhTempo")), tengahMalam(QDate(2024, 2, 9)));
        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=2")}));
    }

    // A write that fails in the middle undoes the whole sale: the number, the stock, the customer.
    void gagalDiTengah_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalDiTengah()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                  {kSekarang.date(), QStringLiteral("4")});
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        pelanggan(k, QStringLiteral("P1"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("500"));
        DataPenjualan d = penjualan("1 Minggu", "7", {baris("B1", 2, 100, 150), baris("B1", 1, 100, 150)});
        d.PelangganKode = QStringLiteral("P1");
        d.PelangganNama = QStringLiteral("Pelanggan P1");

        k.execute(k.dialek() == db::Dialek::Sqlite
                      ? QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON RatingBarang "
                                       "BEGIN SELECT RAISE(ABORT, 'uji'); END")
                      : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON RatingBarang FOR EACH ROW "
                                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'"));
        bool gagal = false;
        try {
            SimpanPenjualan(k, d, kSekarang);
        } catch (const db::DbError& e) {
            gagal = QString::fromUtf8(e.what()).contains(QLatin1String("uji"));
        }
        // No statement the failed sale prepared still holds a lock or a read snapshot: another
        // workstation writes the same rows at once (before the trigger goes, which would clear the
        // kept statements).
        tidakAdaKunciTertahan(jenis);
        k.execute(QStringLiteral("DROP TRIGGER gagal_uji"));
        QVERIFY(gagal);
        QCOMPARE(k.kedalamanTransaksi(), 0);

        QCOMPARE(penghitung(k), QStringList({QStringLiteral("2024-01-15 00:00:00=4")}));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("10"));
        QCOMPARE(nilaiPelanggan(k, QStringLiteral("P1")),
                 QStringList({QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("500")}));
        for (const char* t :
             {"PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "Piutang", "RatingBarang"})
            QVERIFY2(jumlahBaris(k, QLatin1String(t)) == 0, t);

        // The number was not used up: the same sale posted again takes it.
        QCOMPARE(SimpanPenjualan(k, d, kSekarang), QStringLiteral("PJL20240115-0005"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("7"));
    }

    // The link drops during the commit. A sale the server stored counts as saved (a second F8 would post
    // it twice); one it rolled back is reported failed, and the reconnected link takes the next try.
    void commitTanpaJawaban_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("tersimpan");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: tersimpan di server", qPrintable(j)) << j << true;
            QTest::addRow("%s: dibatalkan server", qPrintable(j)) << j << false;
        }
    }
    void commitTanpaJawaban()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, tersimpan);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 2, 100, 150), baris("B1", 1, 100, 150)}, 500);
        KoneksiPutusSaatCommit putus(*db_.untuk(jenis), tersimpan);

        if (tersimpan) {
            QCOMPARE(SimpanPenjualan(putus, d, kSekarang), QStringLiteral("PJL20240115-0001"));
        } else {
            WP_HARUS_GAGAL(db::JenisGalat::KoneksiPutus, SimpanPenjualan(putus, d, kSekarang));
            QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 0);
            // The cashier presses F8 again on the reconnected link.
            QCOMPARE(SimpanPenjualan(putus, d, kSekarang), QStringLiteral("PJL20240115-0001"));
        }
        QCOMPARE(putus.sambungUlang_, 1);
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 1);
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanDetail")), 2);
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("7"));
    }

    // The lost sale was rolled back and another workstation has posted a sale under its number before
    // the lookup: that sale is not taken for ours.
    void commitTanpaJawabanNomorDipakaiLain_data() { DatabaseUji::tambahKolomJenis(); }
    void commitTanpaJawabanNomorDipakaiLain()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 2, 100, 150)}, 300);
        DataPenjualan lain = d;
        lain.Operator = QStringLiteral("kasir2");
        KoneksiPutusSaatCommit putus(*db_.untuk(jenis), false);
        putus.setelahSambung_ = [&] { QCOMPARE(SimpanPenjualan(k, lain, kSekarang), QStringLiteral("PJL20240115-0001")); };
        WP_HARUS_GAGAL(db::JenisGalat::KoneksiPutus, SimpanPenjualan(putus, d, kSekarang));
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 1);
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("8"));
        // The cashier's next F8 looks for the sale once more, finds the other one only, and posts it.
        QCOMPARE(SimpanPenjualan(putus, d, kSekarang), QStringLiteral("PJL20240115-0002"));
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("6"));
    }

    // The database cannot be reached to look for a sale whose commit lost its answer: the next save
    // of the same basket looks for it first and does not post it twice.
    void commitTanpaJawabanTanpaServer_data() { DatabaseUji::tambahKolomJenis(); }
    void commitTanpaJawabanTanpaServer()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        barang(k, QStringLiteral("B1"), QStringLiteral("10"));
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 2, 100, 150)}, 300);
        KoneksiPutusSaatCommit putus(*db_.untuk(jenis), true);
        putus.gagalSambung_ = 1;
        WP_HARUS_GAGAL(db::JenisGalat::KoneksiPutus, SimpanPenjualan(putus, d, kSekarang));
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 1);
        QCOMPARE(SimpanPenjualan(putus, d, kSekarang), QStringLiteral("PJL20240115-0001"));
        QCOMPARE(jumlahBaris(k, QStringLiteral("PenjualanGlobal")), 1);
        QCOMPARE(stok(k, QStringLiteral("B1")), QStringLiteral("8"));
        // Once answered, the same basket rung up again is a new sale.
        QCOMPARE(SimpanPenjualan(putus, d, kSekarang), QStringLiteral("PJL20240115-0002"));
    }

    // Two workstations draw the first number of a day at the same moment. The other workstation here
    // has read the missing counter row under lock and not yet inserted it when our sale starts.
    void penghitungPertamaBersamaan_data() { DatabaseUji::tambahKolomJenis(); }
    void penghitungPertamaBersamaan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = siapkan(jenis);
        const db::KoneksiPtr lain = db_.untuk(jenis)->bukaLagi();
        const db::KoneksiPtr kami = db_.untuk(jenis)->bukaLagi();
        const QString idKami =
            k.dialek() == db::Dialek::MariaDb
                ? kami->query(QStringLiteral("SELECT CONNECTION_ID()"))[0].nilai(0).toString()
                : QString();
        const DataPenjualan d = penjualan("TUNAI", "0", {baris("B1", 1, 100, 150)}, 150);

        auto t = std::make_unique<db::Transaksi>(*lain);
        // Rows the other has already written make it the heavier one, so the server rolls back our sale
        // when the two inserts deadlock, and our retry must find the other's counter row.
        for (int i = 0; i < 5; ++i)
            lain->execute(QStringLiteral("INSERT INTO KodeOtomatis (Kode) VALUES (?)"), {QString::number(i)});
        lain->query(QStringLiteral("SELECT Nilai FROM FakturPenjualan WHERE Tanggal >= ? AND Tanggal < ?") +
                        lain->kunciBaris(),
                    {kSekarang.date(), kSekarang.date().addDays(1)});

        QString nomorKami, galatKami;
        std::thread pekerja([&] {
            try {
                nomorKami = SimpanPenjualan(*kami, d, kSekarang);
            } catch (const std::exception& e) {
                galatKami = QString::fromUtf8(e.what());
            }
        });
        // Until our sale waits on the other's lock (the server shows the wait; the file has no such view).
        if (!idKami.isEmpty()) {
            QElapsedTimer jam;
            jam.start();
            while (jam.elapsed() < 3000 &&
                   k.query(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE "
                                          "trx_mysql_thread_id = ? AND trx_state = 'LOCK WAIT'"),
                           {idKami})[0]
                           .nilai(0)
                           .toInt() == 0)
                QThread::msleep(120);  // the server refreshes this table's snapshot only after 0.1 s
        } else {
            QThread::msleep(300);
        }
        bool lainBerhasil = true;
        int galatLain = -1;
        try {
            lain->execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                          {kSekarang.date(), QStringLiteral("1")});
            t->commit();
        } catch (const db::DbError& e) {
            // The server chose the other workstation to give way; its draw simply did not happen.
            galatLain = int(e.jenis());
            lainBerhasil = false;
        }
        t.reset();
        pekerja.join();
        if (!lainBerhasil)
            QCOMPARE(galatLain, int(db::JenisGalat::Sibuk));
        QCOMPARE(galatKami, QString());
        QCOMPARE(nomorKami,
                 lainBerhasil ? QStringLiteral("PJL20240115-0002") : QStringLiteral("PJL20240115-0001"));
        QCOMPARE(penghitung(k), QStringList({lainBerhasil ? QStringLiteral("2024-01-15 00:00:00=2")
                                                          : QStringLiteral("2024-01-15 00:00:00=1")}));
    }
};

QTEST_GUILESS_MAIN(TstPostingPenjualan)
#include "tst_PostingPenjualan.moc"
