// The reports' reload without widgets, on both engines: the filter conditions ("SEMUA" in any case,
// the terms by the cashier's cash rule, other text as equality, empty included), the cells (dates,
// whole numbers half to even, stored text, NULL empty), the totals from the shown cells and the titles.
#include "reports/Laporan.h"
#include "platform/db/BacaSejajar.h"

#include "BacaSama.h"

#include "support/DuniaMaster.h"

#include "platform/db/Koneksi.h"

#include <QThread>
#include <QtTest>

#include <algorithm>

using namespace wp;

namespace {

const QDate kHari1(2024, 3, 9);
const QDate kHari2(2024, 3, 10);
const QDate kHari3(2024, 3, 11);

QStringList faktur(const HasilLaporan& h)
{
    QStringList f;
    for (const QStringList& s : h.baris)
        f << s.value(1);
    return f;
}

} // namespace

class TstLaporan : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    std::shared_ptr<DatabaseUji> dbPenjualan(const QString& jenis)
    {
        std::shared_ptr<DatabaseUji> d = bersama.untuk(jenis);
        db::Koneksi& k = *d->koneksi();
        k.execute(QStringLiteral("DELETE FROM PenjualanGlobal"));
        auto jual = [&](const char* f, QDate t, const QVariant& terms, const QVariant& gt,
                        const QVariant& laba, const QVariant& op) {
            sisipBaris(k, QStringLiteral("PenjualanGlobal"),
                       {{"Faktur", QString::fromLatin1(f)},
                        {"Tanggal", t},
                        {"TunaiKredit", terms},
                        {"JatuhTempo", t},
                        {"GrandTotal", gt},
                        {"Laba", laba},
                        {"Operator", op}});
        };
        jual("F1", kHari1, QStringLiteral("TUNAI"), QStringLiteral("10000.5"), QStringLiteral("2000"),
             QStringLiteral("ani"));
        jual("F2", kHari1, QStringLiteral("1 Minggu"), QStringLiteral("10001.5"), QStringLiteral("-500"),
             QStringLiteral("budi"));
        jual("F3", kHari2, QStringLiteral("Custom"), QStringLiteral("5000"), QStringLiteral("2.5"),
             QStringLiteral("ani"));
        // A header without terms, amounts or operator, on a day of its own.
        jual("F4", kHari3, db::Null(), db::Null(), db::Null(), db::Null());
        return d;
    }

private slots:
    void cleanupTestCase() { bersama.lepas(); }

    void penjualan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QDate>("mulai");
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<QStringList>("faktur");
        QTest::addColumn<QString>("grand");
        QTest::addColumn<QString>("laba");
        QTest::addColumn<QString>("judul");
        const QString jual = QStringLiteral("LAPORAN PENJUALAN");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&](const char* nama, const char* terms, const char* op, QDate m, QDate a,
                             QStringList f, const char* g, const char* l, const QString& judul) {
                QTest::newRow(qPrintable(j + QLatin1Char(' ') + QLatin1String(nama)))
                    << j << QString::fromUtf8(terms) << QString::fromUtf8(op) << m << a << f
                    << QString::fromLatin1(g) << QString::fromLatin1(l) << judul;
            };
            baris("semua hari 1", "SEMUA", "SEMUA", kHari1, kHari1, {"F1", "F2"}, "20,002", "1,500", jual);
            baris("semua kecil berspasi", " semua ", " Semua ", kHari1, kHari2, {"F1", "F2", "F3"}, "25,002",
                  "1,502", jual);
            baris("tunai kecil", "tunai", "SEMUA", kHari1, kHari3, {"F1"}, "10,000", "2,000",
                  jual + " TUNAI");
            baris("kredit dua hari", "KREDIT", "SEMUA", kHari1, kHari2, {"F2", "F3"}, "15,002", "-498",
                  jual + " KREDIT");
            baris("kredit dan operator", "KREDIT", " ANI ", kHari1, kHari2, {"F3"}, "5,000", "2",
                  jual + " KREDIT");
            baris("operator saja", "SEMUA", " ANI ", kHari1, kHari2, {"F1", "F3"}, "15,000", "2,002", jual);
            baris("terms diketik", "1 Minggu", "SEMUA", kHari1, kHari2, {"F2"}, "10,002", "-500", QString());
            baris("terms diketik kecil dan operator", " 1 minggu ", " BUDI ", kHari1, kHari2, {"F2"},
                  "10,002", "-500", QString());
            baris("terms kosong", "", "SEMUA", kHari1, kHari2, {}, "", "", QString());
            baris("terms tak dikenal", "xyz", "SEMUA", kHari1, kHari2, {}, "", "", QString());
            baris("operator tak dikenal", "SEMUA", "xyz", kHari1, kHari2, {}, "", "", jual);
            // Terms left NULL count as credit, as the cashier decides; their NULL amounts count 0.
            baris("terms null kredit", "KREDIT", "SEMUA", kHari3, kHari3, {"F4"}, "0", "0", jual + " KREDIT");
            baris("terms null bukan tunai", "TUNAI", "SEMUA", kHari3, kHari3, {}, "", "", jual + " TUNAI");
            baris("mulai setelah akhir", "SEMUA", "SEMUA", kHari2, kHari1, {}, "", "", jual);
            baris("sampai 31-12-9999", "SEMUA", "SEMUA", kHari1, QDate(9999, 12, 31),
                  {"F1", "F2", "F3", "F4"}, "25,002", "1,502", jual);
        }
    }
    void penjualan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, terms);
        QFETCH(QString, op);
        QFETCH(QDate, mulai);
        QFETCH(QDate, akhir);
        QFETCH(QStringList, faktur);
        QFETCH(QString, grand);
        QFETCH(QString, laba);
        QFETCH(QString, judul);
        const auto d = dbPenjualan(jenis);
        const HasilLaporan h = bacaSama(*d->koneksi(), LaporanJual(), mulai, akhir, {terms, op});
        QStringList f = ::faktur(h);
        f.sort();
        QCOMPARE(f, faktur);
        QCOMPARE(h.total, (QStringList{grand, laba}));
        QCOMPARE(h.judul, std::optional<QString>(judul));
    }

    void selPenjualan()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const auto d = dbPenjualan(j);
            HasilLaporan h = bacaSama(*d->koneksi(), LaporanJual(), kHari1, kHari3, {"SEMUA", "SEMUA"});
            std::sort(h.baris.begin(), h.baris.end(),
                      [](const QStringList& a, const QStringList& b) { return a.value(1) < b.value(1); });
            QCOMPARE(h.baris.size(), 4);
            QCOMPARE(h.baris[0].mid(1),
                     (QStringList{"F1", "09-03-2024", "TUNAI", "09-03-2024", "10000", "2000", "ani"}));
            QCOMPARE(h.baris[1].mid(5, 2), (QStringList{"10002", "-500"}));
            QCOMPARE(h.baris[2].mid(5, 2), (QStringList{"5000", "2"}));
            QCOMPARE(h.baris[3].mid(1), (QStringList{"F4", "11-03-2024", "", "11-03-2024", "", "", ""}));
        }
    }

    // A later report without a date range: the query has no date condition and binds no day.
    // The later cell forms, the row test that keeps the read position as the line number, the last
    // day counted from its midnight only, and the button the filter shows.
    void bentukLain()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const auto d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM MASTERBARANG"));
            k.execute(QStringLiteral("DELETE FROM KeluarMasuk"));
            sisipBaris(
                k, QStringLiteral("MASTERBARANG"),
                {{"Kode", " B1 "}, {"HargaBeli", "1250.5"}, {"Jumlah", "3"}, {"Expired", QDate(2013, 3, 2)}});
            sisipBaris(k, QStringLiteral("MASTERBARANG"),
                       {{"Kode", "B2"},
                        {"HargaBeli", "12.500"},
                        {"Jumlah", db::Null()},
                        {"Expired", QDate(9999, 12, 31)}});
            sisipBaris(k, QStringLiteral("MASTERBARANG"),
                       {{"Kode", "B3"}, {"HargaBeli", "abc"}, {"Jumlah", "05"}});
            BentukLaporan b;
            b.tabel = QStringLiteral("MASTERBARANG");
            b.kolomTanggal.clear();
            b.kolom = {{"Kode", 1500, "Kode", BentukSel::Rapi},
                       {"HargaBeli", 1500, "HargaBeli", BentukSel::Angka},
                       {"Jumlah", 1500, "Jumlah", BentukSel::Angka},
                       {"Nilai", 1500, "Jumlah", BentukSel::Kali, "HargaBeli"},
                       {"Expired", 1500, "Expired", BentukSel::TanggalAS}};
            b.saring = [](const db::Baris& r) { return r.teks(QStringLiteral("Kode")).trimmed() != "B2"; };
            b.tombolMenurut = [](const QStringList&) {
                return std::optional<QString>(QStringLiteral("CmdX"));
            };
            HasilLaporan h = bacaSama(k, b, QDate(), QDate(), {});
            std::sort(h.baris.begin(), h.baris.end(),
                      [](const QStringList& a, const QStringList& c) { return a.value(1) < c.value(1); });
            QCOMPARE(h.baris.size(), 2);
            QCOMPARE(h.baris[0].mid(1), (QStringList{"B1", "1250.5", "3", "3751.5", "3/2/2013"}));
            QCOMPARE(h.baris[1].mid(1), (QStringList{"B3", "0", "5", "0", ""}));
            QCOMPARE(h.tombol, std::optional<QString>(QStringLiteral("CmdX")));
            // B2 kept out: a NULL factor would have left its product empty.
            b.saring = nullptr;
            h = bacaSama(k, b, QDate(), QDate(), {});
            bool ada = false;
            for (const QStringList& s : h.baris)
                if (s.value(1) == "B2") {
                    QCOMPARE(s.mid(2), (QStringList{"12.5", "", "", "12/31/9999"}));
                    ada = true;
                }
            QVERIFY(ada);
            QStringList nomor;
            for (const QStringList& s : h.baris)
                nomor << s.value(0);
            QCOMPARE(nomor, (QStringList{"1", "2", "3"}));

            sisipBaris(k, QStringLiteral("KeluarMasuk"),
                       {{"Faktur", "F1"}, {"Tanggal", QDateTime(kHari2, QTime(0, 0))}});
            sisipBaris(k, QStringLiteral("KeluarMasuk"),
                       {{"Faktur", "F2"}, {"Tanggal", QDateTime(kHari2, QTime(10, 30))}});
            BentukLaporan m;
            m.tabel = QStringLiteral("KeluarMasuk");
            m.kolom = {{"Faktur", 1500, "Faktur"}};
            QCOMPARE(bacaSama(k, m, kHari2, kHari2, {}).baris.size(), 2);
            m.akhirAwalHari = true;
            const HasilLaporan hm = bacaSama(k, m, kHari2, kHari2, {});
            QCOMPARE(hm.baris.size(), 1);
            QCOMPARE(hm.baris[0].value(1), QStringLiteral("F1"));
        }
    }

    // The streamed read's first showing carries the engine's totals over the same rows: they read
    // each cell as the same pass does (a text's leading number, halves to even, a product empty when a
    // factor is NULL, the line numbers), so they equal the final ones. On the server the read's own
    // wait (its sela finishes the sums sent ahead) makes a first showing come; on the file the sums
    // run on another thread and come before the last row or after it, as the machine's speed has it,
    // so only what a showing carries is checked there.
    void totalMesinSamaDenganSeLintasan()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const auto d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM KeluarMasuk"));
            const QList<QPair<QVariant, QVariant>> nilai{{QStringLiteral("2.5"), QStringLiteral("2.5")},
                                                         {QStringLiteral("12 kg"), QStringLiteral("4.5")},
                                                         {db::Null(), QStringLiteral("-2.5")},
                                                         {QStringLiteral("abc"), QStringLiteral("1")},
                                                         {QStringLiteral(" 7"), QStringLiteral("0.5")},
                                                         {QStringLiteral("-1.25"), db::Null()}};
            for (const auto& [masuk, keluar] : nilai)
                sisipBaris(k, QStringLiteral("KeluarMasuk"),
                           {{"Faktur", "F"}, {"Masuk", masuk}, {"Keluar", keluar}});
            for (int i = 0; i < 7; ++i) // 768 rows: the window's moments come every 256
                k.execute(QStringLiteral("INSERT INTO KeluarMasuk (Faktur, Masuk, Keluar) "
                                         "SELECT Faktur, Masuk, Keluar FROM KeluarMasuk"));
            // A table of few rows is summed in the same pass alone (below); with its row ids spread
            // as a big table's, the engine's sums are asked as well.
            const QString id = k.kolomIdBaris();
            k.execute(QStringLiteral("UPDATE KeluarMasuk SET %1 = %1 * 1000").arg(id));
            QVERIFY(!db::tabelKecil(k, QStringLiteral("KeluarMasuk")));
            BentukLaporan b;
            b.tabel = QStringLiteral("KeluarMasuk");
            b.kolomTanggal.clear();
            b.kolom = {{"Masuk", 1500, "Masuk"},
                       {"Keluar", 1500, "Keluar", BentukSel::Bulat},
                       {"Nilai", 1500, "Masuk", BentukSel::Kali, "Keluar"}};
            for (const int kolom : {1, 2, 3, 0}) {
                TotalLaporan t;
                t.kolom = kolom;
                b.total << t;
            }
            QList<HasilLaporan> sepintas;
            bool pertama = true;
            const HasilLaporan h = BacaLaporanMalas(
                k, b, QDate(), QDate(), {},
                [&] {
                    k.query(QStringLiteral("SELECT 1"));
                    // On the file the sums' thread gets a moment, so a first showing usually comes to
                    // be checked; whether it comes decides nothing.
                    if (std::exchange(pertama, false) && k.dialek() == db::Dialek::Sqlite)
                        QThread::msleep(50);
                },
                0, [&](const HasilLaporan& s) { sepintas << s; });
            const QStringList total{"2,592", "640", "8,160", "295,296"};
            QCOMPARE(h.total, total);
            QCOMPARE(h.jumlahBaris(), 768);
            QCOMPARE(bacaSama(k, b, QDate(), QDate(), {}).total, total);
            if (j != QLatin1String("sqlite"))
                QVERIFY(!sepintas.isEmpty());
            for (const HasilLaporan& s : sepintas) {
                QCOMPARE(s.total, total);
                QCOMPARE(s.malas, h.malas); // the one source, growing
            }
            // The same rows in a small table: no second read beside them, the same totals at the end.
            k.execute(QStringLiteral("DELETE FROM KeluarMasuk WHERE %1 > 200000").arg(id));
            k.execute(QStringLiteral("UPDATE KeluarMasuk SET %1 = %1 / 1000").arg(id));
            QVERIFY(db::tabelKecil(k, QStringLiteral("KeluarMasuk")));
            sepintas.clear();
            const HasilLaporan kecil = BacaLaporanMalas(
                k, b, QDate(), QDate(), {}, [&] { k.query(QStringLiteral("SELECT 1")); }, 0,
                [&](const HasilLaporan& s) { sepintas << s; });
            QVERIFY(sepintas.isEmpty());
            QCOMPARE(kecil.total, bacaSama(k, b, QDate(), QDate(), {}).total);
            QCOMPARE(kecil.jumlahBaris(),
                     k.query(QStringLiteral("SELECT COUNT(*) FROM KeluarMasuk")).at(0).nilai(0).toInt());
            // A keyed table (no row id on the server) is told by the engine's estimate; a missing
            // one is never small.
            QVERIFY(db::tabelKecil(k, QStringLiteral("PenjualanGlobal")));
            QVERIFY(!db::tabelKecil(k, QStringLiteral("TidakAdaTabel")));
        }
    }

    // Over most of the days of a dated table with sparse row ids, the engine's totals come from parts
    // of the ids summed side by side, on the file with the date's terms kept from the index: they equal
    // the pass's own, a row a day after the period left out, rows beside the parts' edges counted once.
    void totalMesinBagian()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            const auto d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM KeluarMasuk"));
            {
                db::Transaksi tr(k);
                for (int i = 0; i < 1024; ++i)
                    k.execute(QStringLiteral("INSERT INTO KeluarMasuk (%1, Faktur, Tanggal, Masuk, Keluar) "
                                             "VALUES (?, 'F', ?, ?, '1')")
                                  .arg(k.kolomIdBaris()),
                              {qint64(i) * 1000 + (i % 2), kHari1.addDays(i % 20), QString::number(i % 7)});
                k.execute(QStringLiteral("INSERT INTO KeluarMasuk (%1, Faktur, Tanggal, Masuk, Keluar) "
                                         "VALUES (500333, 'F', ?, '1000', '1')")
                              .arg(k.kolomIdBaris()),
                          {kHari1.addDays(20)});
                tr.commit();
            }
            BentukLaporan b;
            b.tabel = QStringLiteral("KeluarMasuk");
            b.kolom = {{"Masuk", 1500, "Masuk"}, {"Keluar", 1500, "Keluar"}};
            for (const int kolom : {1, 2, 0}) {
                TotalLaporan t;
                t.kolom = kolom;
                b.total << t;
            }
            QList<HasilLaporan> sepintas;
            // The pass waits at its moments for the parts' readers, so that their answer is in
            // before its end.
            const HasilLaporan h = BacaLaporanMalas(
                k, b, kHari1, kHari1.addDays(19), {}, [] { QVERIFY(db::BacaSejajar::tungguSemua(60000)); }, 0,
                [&](const HasilLaporan& s) { sepintas << s; });
            const QStringList total{"3,067", "1,024", "524,800"};
            QCOMPARE(h.total, total);
            QVERIFY(!sepintas.isEmpty());
            for (const HasilLaporan& s : sepintas)
                QCOMPARE(s.total, total);
        }
    }

    void tanpaTanggal()
    {
        BentukLaporan b = LaporanBeli();
        b.kolomTanggal.clear();
        const KondisiQuery q = QueryLaporan(b, kHari1, kHari2, {"TUNAI", "SEMUA"});
        QVERIFY(!q.sql.contains(QStringLiteral("Tanggal >=")));
        QCOMPARE(q.param, QVariantList{QStringLiteral("TUNAI")});
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            std::shared_ptr<DatabaseUji> d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM PembelianGlobal"));
            sisipBaris(k, QStringLiteral("PembelianGlobal"),
                       {{"Faktur", "B9"},
                        {"Tanggal", kHari1.addYears(-3)},
                        {"TunaiKredit", " tunai "},
                        {"GrandTotal", "7"}});
            QCOMPARE(faktur(bacaSama(k, b, kHari1, kHari1, {"TUNAI", "SEMUA"})), QStringList{"B9"});
        }
    }

    void pembelian()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            std::shared_ptr<DatabaseUji> d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM PembelianGlobal"));
            sisipBaris(k, QStringLiteral("PembelianGlobal"),
                       {{"Faktur", "B1"},
                        {"Tanggal", kHari1},
                        {"TunaiKredit", "TUNAI"},
                        {"GrandTotal", "1500000"},
                        {"SuplierKode", "S01"},
                        {"SuplierNama", "Sinar Jaya"},
                        {"Operator", "ani"}});
            sisipBaris(k, QStringLiteral("PembelianGlobal"),
                       {{"Faktur", "B2"},
                        {"Tanggal", kHari1},
                        {"TunaiKredit", "2 Minggu"},
                        {"GrandTotal", "250000.25"},
                        {"Operator", "ani"}});
            HasilLaporan h = bacaSama(k, LaporanBeli(), kHari1, kHari1, {"SEMUA", "SEMUA"});
            QCOMPARE(h.baris.size(), 2);
            QStringList total;
            for (const QStringList& s : h.baris)
                total << s.value(7);
            total.sort();
            QCOMPARE(total, (QStringList{"1500000", "250000.25"}));
            QCOMPARE(h.total, QStringList{"1,750,000"});
            QCOMPARE(h.judul, std::optional<QString>("LAPORAN PEMBELIAN"));
            h = bacaSama(k, LaporanBeli(), kHari1, kHari1, {"kredit", "ANI"});
            QCOMPARE(faktur(h), QStringList{"B2"});
            QCOMPARE(h.judul, std::optional<QString>("LAPORAN PEMBELIAN KREDIT"));
        }
    }

    void hutangPiutang_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("piutang");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j + " hutang")) << j << false;
            QTest::newRow(qPrintable(j + " piutang")) << j << true;
        }
    }
    void hutangPiutang()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, piutang);
        const QString H = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
        std::shared_ptr<DatabaseUji> d = bersama.untuk(jenis);
        db::Koneksi& k = *d->koneksi();
        k.execute(QStringLiteral("DELETE FROM ") + H);
        auto baris = [&](const char* f, const char* awal, const QVariant& dibayar, const char* sisa,
                         const char* st) {
            sisipBaris(k, H,
                       {{"Faktur", f},
                        {"Tanggal", kHari1},
                        {"Tempo", "1 Minggu"},
                        {"JatuhTempo", kHari2},
                        {H + "Awal", awal},
                        {H + "Dibayar", dibayar},
                        {H, sisa},
                        {"Status", st},
                        {"Keterangan", f}});
        };
        baris("H1", "1250.5", db::Null(), "1250.5", "Belum lunas");
        baris("H2", "1251.5", "1251.5", "0", "Lunas");
        const BentukLaporan b = LaporanHutang(piutang);
        const QString judul = QStringLiteral("LAPORAN ") + H.toUpper();

        HasilLaporan h = bacaSama(k, b, kHari1, kHari1, {" semua "});
        QCOMPARE(h.baris.size(), 2);
        QCOMPARE(h.total, (QStringList{"2,502", "1,252", "1,250"}));
        QCOMPARE(h.judul, std::optional<QString>(judul));
        for (const QStringList& s : h.baris)
            if (s.value(1) == QLatin1String("H1"))
                QCOMPARE(s.mid(1), (QStringList{"H1", "09-03-2024", "1 Minggu", "10-03-2024", "1250", "",
                                                "1250", "Belum lunas", "H1"}));

        h = bacaSama(k, b, kHari1, kHari1, {"lunas"});
        QCOMPARE(faktur(h), QStringList{"H2"});
        QCOMPARE(h.judul, std::optional<QString>(judul + " LUNAS"));
        h = bacaSama(k, b, kHari1, kHari1, {"BELUM LUNAS"});
        QCOMPARE(faktur(h), QStringList{"H1"});
        QCOMPARE(h.total, (QStringList{"1,250", "0", "1,250"}));
        QCOMPARE(h.judul, std::optional<QString>(judul + " BELUM LUNAS"));
        // Half-typed: the exact text, which no row has, and no title.
        h = bacaSama(k, b, kHari1, kHari1, {"BEL"});
        QVERIFY(h.baris.isEmpty());
        QCOMPARE(h.total, (QStringList{"", "", ""}));
        QCOMPARE(h.judul, std::optional<QString>(QString()));
        // The end day is in, the day after it is not.
        QCOMPARE(bacaSama(k, b, kHari1.addDays(-5), kHari1.addDays(-1), {"SEMUA"}).baris.size(), 0);
        QCOMPARE(bacaSama(k, b, kHari1, QDate(9999, 12, 31), {"SEMUA"}).baris.size(), 2);
    }

    void riwayatAngsuran()
    {
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            std::shared_ptr<DatabaseUji> d = bersama.untuk(j);
            db::Koneksi& k = *d->koneksi();
            k.execute(QStringLiteral("DELETE FROM BayarHutang"));
            k.execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
            sisipBaris(
                k, QStringLiteral("MASTERSUPLIER"),
                {{"Kode", "S01"}, {"Nama", " Sinar Jaya "}, {"Alamat", "Jl. Pasar"}, {"Telpon", "0812"}});
            for (const char* t : {"150000", "2500.5", "2501.5"})
                sisipBaris(k, QStringLiteral("BayarHutang"),
                           {{"Faktur", "BH-1"},
                            {"Tanggal", kHari1},
                            {"FakturHutang", "B1"},
                            {"SuplierKode", "S01"},
                            {"SuplierNama", "Sinar Jaya"},
                            {"Tunai", t},
                            {"Operator", "ani"}});
            const BentukLaporan b = LaporanBayar(false);
            HasilLaporan h = bacaSama(k, b, kHari1, kHari1, {" s01 "});
            QCOMPARE(h.baris.size(), 3);
            QStringList tunai;
            for (const QStringList& s : h.baris)
                tunai << s.value(6);
            tunai.sort();
            QCOMPARE(tunai, (QStringList{"150000", "2500", "2502"}));
            QCOMPARE(h.total, QStringList{"155,002"});
            QVERIFY(!h.judul); // the fixed title stays
            // The fresh window's empty code lists only payments without a supplier code.
            QVERIFY(bacaSama(k, b, kHari1, kHari1, {""}).baris.isEmpty());
            QCOMPARE(bacaSama(k, b, kHari1, kHari1, {"semua"}).baris.size(), 3);

            const std::optional<DataPihak> p =
                BacaPihak(k, QStringLiteral("MASTERSUPLIER"), QStringLiteral(" s01 "));
            QVERIFY(p);
            QCOMPARE(p->kode, QStringLiteral("S01"));
            QCOMPARE(p->nama, QStringLiteral("Sinar Jaya"));
        }
    }
};

QTEST_MAIN(TstLaporan)
#include "tst_Laporan.moc"
