// The ranking rebuild on both engines: the count and the leading-number sum per item from one read,
// NULL Tanggal and StokAkhir (or the stock), a failing insert or read-back keeping the old rows, the
// read-back seeing the new ones, and the ranking list in numeric order with ties by code. The windows'
// road: the list made from the summed rows equals the list read from the written table, the table
// written off the window's thread equals the one-step build's, and a failed write leaves the old rows.
#include "reports/profit/BangunRating.h"

#include "reports/analysis/LaporanAnalisis.h"

#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/KoneksiDepan.h"
#include "platform/db/BacaSejajar.h"

#include <QtTest>

using namespace wp;

namespace {

const QDate D1(2024, 3, 1);
const QDate D2(2024, 3, 5);

struct Db {
    explicit Db(const QString& jenis) : db(jenis)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
    }
    db::Koneksi& k() { return *db.koneksi(); }
    void barang(const QString& kode, const QVariant& kategori = QStringLiteral("MAKANAN"),
                const QVariant& jumlah = QStringLiteral("7"))
    {
        k().execute(
            QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Kategori, SuplierKode, SuplierNama, "
                           "Jumlah) VALUES (?, ?, ?, ?, ?, ?)"),
            {kode, QStringLiteral("Nama ") + kode, kategori, QStringLiteral("S") + kode,
             QStringLiteral("Sup ") + kode, jumlah});
    }
    void rating(const QString& tabel, const QString& kode, const QVariant& tanggal, const QVariant& qty)
    {
        k().execute(
            QStringLiteral("INSERT INTO %1 (Kode, Nama, Tanggal, Rating1, Rating2) VALUES (?, ?, ?, '1', ?)")
                .arg(tabel),
            {kode, kode, tanggal, qty});
    }
    void temp(const QString& kode, const QString& kategori, const QVariant& rating2)
    {
        k().execute(QStringLiteral("INSERT INTO RatingBarang_Temp (Kode, Nama, Kategori, Rating1, Rating2) "
                                   "VALUES (?, ?, ?, '1', ?)"),
                    {kode, kode, kategori, rating2});
    }
    // Kode -> [Rating1, Rating2, Tanggal NULL?, StokAkhir (or "NULL")], and the codes in table order.
    QStringList baca(const QString& tabel, QHash<QString, QStringList>* per = nullptr)
    {
        QStringList urut;
        const db::Rows r = k().query(
            QStringLiteral("SELECT Kode, Rating1, Rating2, Tanggal, StokAkhir, SuplierKode, SuplierNama "
                           "FROM %1 ORDER BY %2")
                .arg(tabel, k().kolomIdBaris()));
        for (const db::Baris b : r) {
            urut << b.teks(QStringLiteral("Kode"));
            if (per)
                per->insert(
                    b.teks(QStringLiteral("Kode")),
                    {b.teks(QStringLiteral("Rating1")), b.teks(QStringLiteral("Rating2")),
                     b.isNull(QStringLiteral("Tanggal")) ? QStringLiteral("NULL") : QStringLiteral("ada"),
                     b.isNull(QStringLiteral("StokAkhir")) ? QStringLiteral("NULL")
                                                           : b.teks(QStringLiteral("StokAkhir")),
                     b.teks(QStringLiteral("SuplierKode")) + QLatin1Char('/') +
                         b.teks(QStringLiteral("SuplierNama"))});
        }
        return urut;
    }
    // Every column of a scratch table in its stored order, row by row ("NULL" for NULL).
    QList<QStringList> isi(const QString& tabel)
    {
        QList<QStringList> hasil;
        const db::Rows r = k().query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabel, k().kolomIdBaris()));
        for (int i = 0; i < r.size(); ++i) {
            QStringList baris;
            for (const QVariant& v : r.mentah(i))
                baris << (db::adalahNull(v) ? QStringLiteral("NULL") : v.toString());
            hasil << baris;
        }
        return hasil;
    }
    DatabaseUji db;
};

// One database per engine for the whole test (a server database takes seconds to build); each case
// starts from empty tables.
QHash<QString, std::shared_ptr<Db>> semua;

Db& dbUntuk(const QString& jenis)
{
    std::shared_ptr<Db>& d = semua[jenis];
    if (!d)
        d = std::make_shared<Db>(jenis);
    d->k().execute(QStringLiteral("DROP TRIGGER IF EXISTS tolak"));
    for (const char* t :
         {"MASTERBARANG", "RatingBarang", "RatingBeliBarang", "RatingBarang_Temp", "RatingBeliBarang_Temp"})
        d->k().execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    return *d;
}

} // namespace

class TstBangunRating : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { semua.clear(); }
    void cleanup() { TungguTulisRating(); }

    void hitungPerBarang_data() { DatabaseUji::tambahKolomJenis(); }
    void hitungPerBarang()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        for (const char* b : {"A", "B", "C"})
            d.barang(QLatin1String(b));
        const QString R = QStringLiteral("RatingBarang");
        d.rating(R, "A", D1, "0.5");
        d.rating(R, "A", D2, "1");
        d.rating(R, "a", D2, "1"); // the code matches without regard to case
        d.rating(R, "B", D2.addDays(1), "5");
        d.rating(R, "C", D1, "abc");
        d.rating(R, "X", D1, "9");                            // no such item: reported nowhere
        d.rating(R, "C", QDateTime(D2, QTime(0, 0, 1)), "4"); // after midnight of the end day
        d.temp("LAMA", "X", "1");                             // the last build's row goes

        BangunRating(d.k(), D1, D2, {});
        QHash<QString, QStringList> per;
        QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp"), &per), (QStringList{"A", "B", "C"}));
        QCOMPARE(per["A"], (QStringList{"3", "2.5", "NULL", "NULL", "SA/Sup A"}));
        QCOMPARE(per["B"], (QStringList{"0", "0", "NULL", "NULL", "SB/Sup B"}));
        QCOMPARE(per["C"], (QStringList{"1", "0", "NULL", "NULL", "SC/Sup C"}));

        // Twice with the same dates gives the same table; a start after the end counts nothing.
        BangunRating(d.k(), D1, D2, {});
        QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp")).size(), 3);
        BangunRating(d.k(), D2, D1, {});
        per.clear();
        d.baca(QStringLiteral("RatingBarang_Temp"), &per);
        for (const char* b : {"A", "B", "C"})
            QCOMPARE(per[QLatin1String(b)].mid(0, 2), (QStringList{"0", "0"}));
    }

    // Each quantity text counts as the number it begins with, as the stored texts are read everywhere.
    void angkaDepan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QStringList>("qty");
        QTest::addColumn<QString>("rating2");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const QByteArray n = j.toLatin1();
            QTest::newRow(n + " halves") << j << QStringList{"0.5", "1", "1.5"} << "3";
            QTest::newRow(n + " exponent as Val reads it") << j << QStringList{"1e3", "2", "1E3x"} << "2002";
            QTest::newRow(n + " inner blank and D exponent") << j << QStringList{"1 2", "2D2"} << "212";
            QTest::newRow(n + " grouping comma stops") << j << QStringList{"1,500", " 2"} << "3";
            QTest::newRow(n + " signs and text") << j << QStringList{"-2", "abc", ""} << "-2";
            QTest::newRow(n + " same text many times") << j << QStringList{"0.1", "0.1", "0.1"} << "0.3";
            QTest::newRow(n + " plain digits and their look-alikes")
                << j << QStringList{"05", "0", "123456789012345", "-7", "-", "-05", "7."}
                << "123456789012345";
        }
    }
    void angkaDepan()
    {
        QFETCH(QString, jenis);
        QFETCH(QStringList, qty);
        QFETCH(QString, rating2);
        Db& d = dbUntuk(jenis);
        d.barang("A");
        for (const QString& q : qty)
            d.rating(QStringLiteral("RatingBarang"), "A", D1, q);
        d.rating(QStringLiteral("RatingBarang"), "A", D1, QVariant()); // counts, adds nothing
        BangunRating(d.k(), D1, D1, {});
        QHash<QString, QStringList> per;
        d.baca(QStringLiteral("RatingBarang_Temp"), &per);
        QCOMPARE(per["A"].value(0), QString::number(qty.size() + 1));
        QCOMPARE(per["A"].value(1), rating2);
    }

    // A period short beside the history reads it through the date index (on the server its row ids
    // from the index), a long one the whole table: the same rows count either way, a back-dated row
    // written last among them.
    void periodePendek_data() { DatabaseUji::tambahKolomJenis(); }
    void periodePendek()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.barang("A");
        d.barang("B");
        const QString R = QStringLiteral("RatingBarang");
        d.rating(R, "A", D1.addDays(-400), "7");
        d.rating(R, "A", D1, "1");
        d.rating(R, "B", D2, "2");
        d.rating(R, "A", D2.addDays(400), "100");
        d.rating(R, "B", D1, "3");
        const struct {
            QDate mulai, akhir;
            QStringList a, b;
        } kasus[] = {{D1, D2, {"1", "1"}, {"2", "5"}},
                     {D1.addDays(-400), D2.addDays(400), {"3", "108"}, {"2", "5"}},
                     {D2.addDays(1), D2.addDays(399), {"0", "0"}, {"0", "0"}}};
        for (const auto& c : kasus) {
            BangunRating(d.k(), c.mulai, c.akhir, {});
            QHash<QString, QStringList> per;
            d.baca(QStringLiteral("RatingBarang_Temp"), &per);
            QCOMPARE(per["A"].mid(0, 2), c.a);
            QCOMPARE(per["B"].mid(0, 2), c.b);
        }
    }

    // A period over most of the days is read in parts of the row id, side by side on connections of
    // their own where the connection can open one again, else one after the other: rows on both sides
    // of a part's edge, far apart and sparse ids, a code in other cases in other parts all count once.
    // A reader that cannot open its connection fails the build, and the scratch table keeps its rows.
    void rentangId_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("cara");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " side by side")) << j << "sejajar";
            QTest::newRow(qPrintable(j + " one after the other")) << j << "satu";
            QTest::newRow(qPrintable(j + " a reader fails")) << j << "gagal";
        }
    }
    void rentangId()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, cara);
        Db& d = dbUntuk(jenis);
        d.barang("A");
        d.barang("B");
        d.temp("A", "MAKANAN", "99");
        QList<QPair<qint64, QString>> baris{{1, "A"},       {60000, "A"},   {60001, "b"},  {120001, "A"},
                                            {150000, "B"},  {2000000, "A"}, {2000001, "B"}};
        // Both sides of some parts' edges, side by side and one after the other.
        QSet<qint64> tepi;
        for (const int pembaca : {db::BacaSejajar::jumlahPembaca(), 1})
            for (const int i : {1, 2, 3})
                tepi << i * db::lebarBagian(1, 2000001, pembaca);
        for (const qint64 t : std::as_const(tepi))
            baris << qMakePair(t, QStringLiteral("a")) << qMakePair(t + 1, QStringLiteral("B"));
        const int n = int(tepi.size());
        for (const auto& [id, kode] : baris)
            d.k().execute(QStringLiteral("INSERT INTO RatingBarang (%1, Kode, Nama, Tanggal, Rating1, "
                                         "Rating2) VALUES (?, ?, ?, ?, '1', '2')")
                              .arg(d.k().kolomIdBaris()),
                          {id, kode, kode, D1});
        // A day after the period, among the parts' ids: left out by each part.
        d.k().execute(QStringLiteral("INSERT INTO RatingBarang (%1, Kode, Nama, Tanggal, Rating1, Rating2) "
                                     "VALUES (?, 'A', 'A', ?, '1', '2')")
                          .arg(d.k().kolomIdBaris()),
                      {qint64(999983), D2.addDays(1)});
        KoneksiDepan depan(d.db.koneksi());
        if (cara == QLatin1String("sejajar"))
            depan.pembuka_ = d.k().pembukaSerupa();
        if (cara == QLatin1String("gagal"))
            depan.pembuka_ = []() -> db::KoneksiPtr {
                throw db::DbError(db::JenisGalat::KoneksiPutus, 2013, QStringLiteral("Lost connection"));
            };
        if (cara == QLatin1String("gagal")) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, BangunRating(depan, D1, D2, {}));
            QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp")), QStringList{"A"});
            return;
        }
        BangunRating(depan, D1, D2, {});
        QHash<QString, QStringList> per;
        d.baca(QStringLiteral("RatingBarang_Temp"), &per);
        QCOMPARE(per["A"].mid(0, 2), (QStringList{QString::number(4 + n), QString::number(8 + 2 * n)}));
        QCOMPARE(per["B"].mid(0, 2), (QStringList{QString::number(3 + n), QString::number(6 + 2 * n)}));
    }

    // The purchase build: its own source and scratch table, the stock in StokAkhir.
    void beliDenganStok_data() { DatabaseUji::tambahKolomJenis(); }
    void beliDenganStok()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.barang("A", QStringLiteral("K"), QStringLiteral("12.5 pcs"));
        d.barang("B", QStringLiteral("K"), QVariant());
        d.rating(QStringLiteral("RatingBeliBarang"), "A", D1, "4");
        d.rating(QStringLiteral("RatingBarang"), "A", D1, "9");
        d.temp("JUAL", "K", "1");
        BangunRating(d.k(), D1, D2, {JenisRating::Beli, StokAkhirRating::Stok});
        QHash<QString, QStringList> per;
        QCOMPARE(d.baca(QStringLiteral("RatingBeliBarang_Temp"), &per), (QStringList{"A", "B"}));
        QCOMPARE(per["A"].mid(0, 4), (QStringList{"1", "4", "NULL", "12.5"}));
        QCOMPARE(per["B"].mid(0, 4), (QStringList{"0", "0", "NULL", "0"}));
        // The sales scratch table is not touched.
        QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp")), QStringList{"JUAL"});
    }

    // The read-back runs inside the transaction and sees this build; a failure in it, or a failing
    // insert, leaves the old rows.
    void gagalMenyimpanBarisLama_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalMenyimpanBarisLama()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        for (const char* b : {"A", "B", "C"})
            d.barang(QLatin1String(b));
        d.temp("LAMA1", "X", "1");
        d.temp("LAMA2", "X", "2");

        QStringList dibaca;
        BangunRating(d.k(), D1, D2, {}, [&] { dibaca = d.baca(QStringLiteral("RatingBarang_Temp")); });
        QCOMPARE(dibaca, (QStringList{"A", "B", "C"}));
        bool ok = false;
        try {
            BangunRating(d.k(), D1, D2, {}, [] { throw db::DbError(db::JenisGalat::Lain, 0, "baca"); });
        } catch (const db::DbError&) {
            ok = true;
        }
        QVERIFY(ok);
        QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp")), (QStringList{"A", "B", "C"}));

        d.k().execute(QStringLiteral("DELETE FROM RatingBarang_Temp"));
        d.temp("LAMA1", "X", "1");
        if (d.db.sqlite())
            d.k().execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp "
                                         "WHEN NEW.Kode = 'B' BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
        else
            d.k().execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp FOR EACH ROW "
                               "BEGIN IF NEW.Kode = 'B' THEN SIGNAL SQLSTATE '45000' "
                               "SET MESSAGE_TEXT = 'ditolak'; END IF; END"));
        ok = false;
        try {
            BangunRating(d.k(), D1, D2, {});
        } catch (const db::DbError& e) {
            ok = e.pesan().contains(QStringLiteral("ditolak"));
        }
        QVERIFY(ok);
        QCOMPARE(d.baca(QStringLiteral("RatingBarang_Temp")), QStringList{"LAMA1"});
        QCOMPARE(d.k().kedalamanTransaksi(), 0);
    }

    void daftarPeringkat_data() { DatabaseUji::tambahKolomJenis(); }
    void daftarPeringkat()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.temp("K9", "MINUMAN", "9");
        d.temp("K80", "MAKANAN", "80");
        d.temp("K0", "MAKANAN", "0");
        d.temp("K100", "MAKANAN", "100");
        d.temp("B12", "MINUMAN", "12");
        d.temp("K12.5", "MAKANAN", "12.5");
        d.temp("A12", "MAKANAN", "12");
        d.temp("KN", QString(), QVariant());
        QList<QStringList> l = BacaDaftarRating(d.k(), QStringLiteral("SEMUA"), QStringLiteral("semua"));
        QStringList kode, r2, no;
        for (const QStringList& s : l) {
            no << s[0];
            kode << s[1];
            r2 << s[5];
        }
        QCOMPARE(kode, (QStringList{"K100", "K80", "K12.5", "A12", "B12", "K9", "K0", "KN"}));
        QCOMPARE(r2, (QStringList{"100", "80", "12.5", "12", "12", "9", "0", ""}));
        QCOMPARE(no, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(l[0], (QStringList{"1", "K100", "K100", "MAKANAN", "1", "100"}));

        // A category: its rows ranked the same way; one without a category only in SEMUA.
        kode.clear();
        for (const QStringList& s :
             BacaDaftarRating(d.k(), QStringLiteral(" makanan "), QStringLiteral("SEMUA")))
            kode << s[1];
        QCOMPARE(kode, (QStringList{"K100", "K80", "K12.5", "A12", "K0"}));
        QVERIFY(BacaDaftarRating(d.k(), QStringLiteral("MAKANAN"), QStringLiteral("SX")).isEmpty());
    }

    // The windows' road over a shop whose codes sort differently by byte, by case and by the server's
    // collation, with ties of the quantity, decimals, missing values and filters in any case: for a
    // changed period the list made from the summed rows is the list read from the written table, and
    // the table written off the window's thread holds what the one-step build writes. Two writes
    // started one after the other leave the second's rows.
    void jalanJendela_data() { DatabaseUji::tambahKolomJenis(); }
    void jalanJendela()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        const QString R = QStringLiteral("RatingBarang");
        const QList<QPair<QString, QVariant>> barang{
            {"b-2", "Makanan"}, {"B10", "MAKANAN"}, {"a_1", "minuman"}, {"A1", QVariant()},
            {"~z", "makanan"},  {"Z", "Minuman "},  {"c", "MAKANAN"},   {"é1", "makanan"},
            {"e2", "MAKANAN"},  {"10", "Makanan"},  {"9", "MINUMAN"}};
        for (const auto& [kode, kategori] : barang)
            d.barang(kode, kategori, kode == "c" ? QVariant() : QVariant(QStringLiteral("3.25")));
        // The first period: every item sold something; the second: ties at 0, 2 and 12.5.
        for (const auto& [kode, kategori] : barang)
            d.rating(R, kode.toUpper(), D1, "4");
        for (const char* k : {"b-2", "B10", "~z", "é1"})
            d.rating(R, QLatin1String(k), D2, "2");
        for (const char* k : {"a_1", "A1", "10"})
            d.rating(R, QString::fromUtf8(k), D2, "12.5");
        d.rating(R, "9", D2, "0.125");
        d.rating(R, "9", D2, "0.000001");
        d.rating(R, "c", D2, QVariant());

        const QList<QStringList> filter{{"SEMUA", "semua"}, {" makanan ", "SEMUA"}, {"SEMUA", "SB10"},
                                        {"MINUMAN ", " sa_1"}, {"", "SEMUA"}};
        for (const AturanRating& aturan :
             {AturanRating{}, AturanRating{JenisRating::Jual, StokAkhirRating::Stok}}) {
            const QString temp = TabelRatingTemp(aturan.jenis);
            for (const QStringList& f : filter) {
                const bool jumlah = aturan.stokAkhir == StokAkhirRating::Stok;
                // f: category, supplier for the ranking; the quantity list's filters in its order.
                const KondisiQuery saring =
                    jumlah ? SaringanJumlah(false, f) : SaringanRating(f[0], f[1]);
                BangunRating(d.k(), D1, D1, aturan);
                const IsiRating baru = HitungRating(d.k(), D2, D2, aturan, saring);
                QVERIFY(baru.urutKode);
                QList<QStringList> daftar;
                if (jumlah) {
                    const std::optional<HasilLaporan> h = HasilJumlahDari(baru, false, f);
                    QVERIFY(h);
                    for (int i = 0; i < h->jumlahBaris(); ++i)
                        daftar << h->malas->baris(i);
                    QCOMPARE(h->judul.value_or(QString()), BacaJumlah(d.k(), false, f).judul.value_or(QString()));
                } else {
                    daftar = DaftarRatingDari(baru);
                }
                // Started one after the other, the later ends the table.
                TulisRatingLatar(d.k(), HitungRating(d.k(), D1, D2, aturan));
                TulisRatingLatar(d.k(), baru);
                TungguTulisRating();
                const QList<QStringList> latar = d.isi(temp);
                QCOMPARE(daftar, jumlah ? BacaJumlah(d.k(), false, f).baris : BacaDaftarRating(d.k(), f[0], f[1]));
                BangunRating(d.k(), D2, D2, aturan);
                QCOMPARE(latar, d.isi(temp));
                QCOMPARE(latar.size(), barang.size());
            }
        }
    }

    // A quantity the server's DECIMAL(30,6) rounds leaves the order to the written table.
    void jumlahDibulatkanServer_data() { DatabaseUji::tambahKolomJenis(); }
    void jumlahDibulatkanServer()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        d.barang("A");
        d.barang("B");
        d.rating(QStringLiteral("RatingBarang"), "A", D1, "0.1234567");
        const QStringList f{"SEMUA", "SEMUA"};
        const AturanRating aturan{JenisRating::Jual, StokAkhirRating::Stok};
        QVERIFY(!HasilJumlahDari(HitungRating(d.k(), D1, D1, aturan, SaringanJumlah(false, f)), false, f));
        d.k().execute(QStringLiteral("UPDATE RatingBarang SET Rating2 = '0.123456'"));
        QVERIFY(HasilJumlahDari(HitungRating(d.k(), D1, D1, aturan, SaringanJumlah(false, f)), false, f));
    }

    // A write that fails off the window's thread rolls back whole: the table keeps every old row and
    // none of the new, and the failure reaches selesai once.
    void tulisLatarGagal_data() { DatabaseUji::tambahKolomJenis(); }
    void tulisLatarGagal()
    {
        QFETCH(QString, jenis);
        Db& d = dbUntuk(jenis);
        for (const char* b : {"A", "B", "C"})
            d.barang(QLatin1String(b));
        d.temp("LAMA1", "X", "1");
        d.temp("LAMA2", "X", "2");
        const QList<QStringList> lama = d.isi(QStringLiteral("RatingBarang_Temp"));
        if (d.db.sqlite())
            d.k().execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp "
                                         "WHEN NEW.Kode = 'C' BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
        else
            d.k().execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp FOR EACH ROW "
                               "BEGIN IF NEW.Kode = 'C' THEN SIGNAL SQLSTATE '45000' "
                               "SET MESSAGE_TEXT = 'ditolak'; END IF; END"));
        QStringList galat;
        TulisRatingLatar(d.k(), HitungRating(d.k(), D1, D2, {}, SaringanRating("SEMUA", "SEMUA")),
                         [&](const std::optional<db::DbError>& g) {
                             galat << (g ? g->pesan() : QStringLiteral("berhasil"));
                         });
        TungguTulisRating();
        QCOMPARE(galat.size(), 1);
        QVERIFY2(galat[0].contains(QStringLiteral("ditolak")), qPrintable(galat[0]));
        QCOMPARE(d.isi(QStringLiteral("RatingBarang_Temp")), lama);
        QCOMPARE(d.k().kedalamanTransaksi(), 0);
    }
};

QTEST_MAIN(TstBangunRating)
#include "tst_BangunRating.moc"
