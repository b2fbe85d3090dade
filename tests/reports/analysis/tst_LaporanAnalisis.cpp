// The analysis reports without widgets, on both engines: the stock list with its total by supplier
// code, the quantity list in the order of its numbers (ties by code) through its filters, the item
// block, and the per-item export's query over every column of the lines of the period and item.
#include "reports/analysis/LaporanAnalisis.h"

#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QtTest>

using namespace wp;

namespace {

struct Db {
    explicit Db(const QString& jenis) : db(jenis)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
    }
    db::Koneksi& k() { return *db.koneksi(); }
    DatabaseUji db;
};

QStringList kolom(const QList<QStringList>& baris, int i)
{
    QStringList h;
    for (const QStringList& b : baris)
        h << b.value(i);
    return h;
}

} // namespace

class TstLaporanAnalisis : public QObject {
    Q_OBJECT

private slots:
    void stokPerSuplier_data() { DatabaseUji::tambahKolomJenis(); }
    void stokPerSuplier()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        const QStringList k{"Kode", "Nama", "SuplierKode", "Jumlah", "Satuan"};
        sisipBaris(d.k(), "MASTERBARANG", k, {"B1", "Beras", "SUP01", "10", " kg "});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B2", "Gula", "SUP01", "2.5", "kg"});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B3", "Kopi", "SUP01", "-3", "kg"});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B4", "Teh", "SUP02", "0.4", QVariant()});
        sisipBaris(d.k(), "MASTERBARANG", k, {"B5", "Garam", "", "abc", "kg"});
        const BentukLaporan b = LaporanStokPerSuplier();
        HasilLaporan h = BacaLaporan(d.k(), b, QDate(), QDate(), {QStringLiteral(" sup01 ")});
        QCOMPARE(h.baris.size(), 3);
        QCOMPARE(h.total, QStringList{"10"});
        QVERIFY(kolom(h.baris, 5).contains(QStringLiteral(" kg "))); // as stored
        h = BacaLaporan(d.k(), b, QDate(), QDate(), {QStringLiteral("SUP02")});
        QCOMPARE(h.total, QStringList{"0"});
        QCOMPARE(h.baris.value(0).value(5), QString());
        h = BacaLaporan(d.k(), b, QDate(), QDate(), {QString()});
        QCOMPARE(kolom(h.baris, 1), QStringList{"B5"});
        QCOMPARE(h.total, QStringList{"0"});
        h = BacaLaporan(d.k(), b, QDate(), QDate(), {QStringLiteral("XX")});
        QCOMPARE(h.total, QStringList{QString()});
        QVERIFY(!h.judul);
    }

    void urutanJumlah_data() { DatabaseUji::tambahKolomJenis(); }
    void urutanJumlah()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        const QStringList k{"Kode", "Nama", "Kategori", "SuplierKode", "Rating1", "Rating2", "StokAkhir"};
        const QList<QPair<QString, QString>> isi{{"B07", "10"}, {"B02", "9"},  {"B05", "100"},
                                                 {"B01", "80"}, {"B06", "12"}, {"B04", "80"},
                                                 {"B03", "0"},  {"B08", "1"},  {"B09", "2.5"}};
        for (const auto& [kode, r2] : isi)
            sisipBaris(d.k(), "RatingBarang_Temp", k,
                       {kode, "N" + kode, kode == "B05" ? "OBAT" : "LAIN", kode < "B05" ? "S1" : "S2", "1",
                        r2, "3.5"});
        HasilLaporan h = BacaJumlah(d.k(), false, {QStringLiteral("SEMUA"), QStringLiteral(" semua ")});
        QCOMPARE(kolom(h.baris, 1),
                 (QStringList{"B05", "B01", "B04", "B06", "B07", "B02", "B09", "B08", "B03"}));
        QCOMPARE(kolom(h.baris, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(h.baris.value(6).mid(6), (QStringList{"1", "2", "4"})); // 2.5 and 3.5 to the even neighbour
        QCOMPARE(*h.judul, QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
        h = BacaJumlah(d.k(), false, {QStringLiteral("obat"), QStringLiteral("SEMUA")});
        QCOMPARE(kolom(h.baris, 1), QStringList{"B05"});
        h = BacaJumlah(d.k(), false, {QStringLiteral("LAIN"), QStringLiteral("s1")});
        QCOMPARE(kolom(h.baris, 1), (QStringList{"B01", "B04", "B02", "B03"}));
        h = BacaJumlah(d.k(), false, {QString(), QStringLiteral("SEMUA")});
        QVERIFY(h.baris.isEmpty());
        h = BacaJumlah(d.k(), true, {QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
        QVERIFY(h.baris.isEmpty());
        QCOMPARE(*h.judul, QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"));
    }

    void blokDanEksport_data() { DatabaseUji::tambahKolomJenis(); }
    void blokDanEksport()
    {
        QFETCH(QString, jenis);
        Db d(jenis);
        sisipBaris(d.k(), "MASTERBARANG", {"Kode", "Nama", "Kategori"},
                   {"BRG0001", " Paracetamol ", " OBAT "});
        const std::optional<DataBarangBlok> b = BacaBarangBlok(d.k(), QStringLiteral(" brg0001 "));
        QVERIFY(b);
        QCOMPARE(b->kode, QStringLiteral("BRG0001"));
        QCOMPARE(b->nama, QStringLiteral("Paracetamol"));
        QCOMPARE(b->kategori, QStringLiteral("OBAT"));
        QVERIFY(!BacaBarangBlok(d.k(), QStringLiteral("SEMUA")));

        const QDate hari(2024, 3, 10);
        const QStringList k{"Faktur", "Tanggal", "Kode", "Jumlah", "Operator"};
        sisipBaris(d.k(), "PenjualanDetail", k, {"J1", hari.addDays(-1), "BRG0001", "1", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J2", hari, "brg0001", "2", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J3", hari.addDays(1), "BRG0001", "3", "ani"});
        sisipBaris(d.k(), "PenjualanDetail", k, {"J4", hari, "", "3", "ani"});
        auto baca = [&](const QDate& a, const QDate& b, const QString& kode) {
            const KondisiQuery q = QueryEksportPerBarang(false, a, b, kode);
            return d.k().query(q.sql, q.param);
        };
        const db::Rows semua = baca(hari.addDays(-1), hari, QStringLiteral(" Semua "));
        QCOMPARE(semua.size(), 3);
        QCOMPARE(semua.kolom(), d.k().daftarKolom(QStringLiteral("PenjualanDetail")));
        QCOMPARE(semua.kolom().size(), 14);
        QCOMPARE(baca(hari, hari, QStringLiteral("BRG0001")).size(), 1);
        QCOMPARE(baca(hari, hari, QString()).size(), 1);
        QCOMPARE(baca(hari, hari.addDays(-1), QStringLiteral("SEMUA")).size(), 0);
        const KondisiQuery q = QueryEksportPerBarang(true, hari, hari, QStringLiteral("B1"));
        QCOMPARE(d.k().query(q.sql, q.param).kolom().size(), 13);
    }
};

QTEST_MAIN(TstLaporanAnalisis)
#include "tst_LaporanAnalisis.moc"
