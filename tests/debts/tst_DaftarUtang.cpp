// The open payables and receivables lists on both engines, on a fixed day (15 May 2025): the period's
// bounds, what counts as open, the party filter, the cells and the red marking, the totals' rounding
// and the search across the joined columns.
#include "debts/DaftarUtang.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

const QDate kHari(2025, 5, 15);

// One payable or receivable for sisip. The amounts are given as texts, and the days count from
// kHari, so F01 with -360 lies on the first day of the period that filter asks for.
struct Item {
    const char* faktur;
    int tanggal; // days from kHari
    const char* kode;
    const char* awal;
    const char* dibayar; // nullptr: NULL
    const char* sisa;
    const char* status; // nullptr: NULL
    int jatuh = 7;      // days from kHari; 9999: NULL
};

// The cells of BarisUtang carry no row number, so index 0 is the invoice number.
QStringList faktur(const QList<BarisUtang>& b)
{
    QStringList f;
    for (const BarisUtang& x : b)
        f << x.sel.at(0);
    return f;
}

} // namespace

class TstDaftarUtang : public QObject {
    Q_OBJECT

    DatabaseBersama db_;

    // Empties the four tables the tests write to and returns the shared connection. Each test
    // calls it before storing anything, since db_ outlives the single test and so would the rows
    // of the test before.
    db::Koneksi& kosong(const QString& jenis)
    {
        db::Koneksi& k = db_.kosongkan(jenis, {"Hutang", "Piutang", "MASTERSUPLIER", "MASTERPELANGGAN"});
        return k;
    }

    static void sisip(db::Koneksi& k, JenisUtang j, const Item& i)
    {
        const SifatUtang& s = sifatUtang(j);
        // The table and five column names come from sifatUtang, so one statement serves both
        // sides; the values are bound. The twelve values must stay in the order of the column
        // list.
        k.execute(QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, Tempo, JatuhTempo, %2, %3, %4, %5, %6, "
                                 "Keterangan, Operator, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(s.tabel, s.kolomKode, s.kolomNama, s.kolomAwal, s.kolomDibayar, s.kolomSisa),
                  {QString::fromLatin1(i.faktur), kHari.addDays(i.tanggal), QStringLiteral("1 Minggu"),
                   i.jatuh == 9999 ? db::Null() : QVariant(kHari.addDays(i.jatuh)),
                   QString::fromLatin1(i.kode), QStringLiteral("Nama ") + QLatin1String(i.kode),
                   QString::fromLatin1(i.awal),
                   i.dibayar ? QVariant(QString::fromLatin1(i.dibayar)) : db::Null(),
                   QString::fromLatin1(i.sisa), QStringLiteral("Catatan ") + QLatin1String(i.faktur),
                   QStringLiteral("Budi"), i.status ? QVariant(QString::fromLatin1(i.status)) : db::Null()});
    }

    // The fixture: the period's edges, the status words, a paid-off remainder of 0 still open.
    void campuran(db::Koneksi& k, JenisUtang j)
    {
        // For the period from -360 to 0 this leaves F01, F03, F04 and F08. F02 is a day too early
        // and F07 a day too late, F05 is paid off by its status and F06 has no status at all. F03
        // shows that the status is compared without regard to case, and F04 that the status
        // decides and not the remainder.
        for (const Item& i : {Item{"F01", -360, "SUP001", "1000", nullptr, "1000", "Belum lunas", 1},
                              Item{"F02", -361, "SUP001", "500", nullptr, "500", "Belum lunas"},
                              Item{"F03", 0, "SUP002", "2000", "1500", "500", "belum lunas", 0},
                              Item{"F04", -10, "SUP001", "800", "800", "0", "Belum lunas", -3},
                              Item{"F05", -10, "SUP002", "700", "700", "0", "LUNAS"},
                              Item{"F06", -10, "SUP002", "700", nullptr, "700", nullptr},
                              Item{"F07", 1, "SUP001", "900", nullptr, "900", "Belum lunas"},
                              Item{"F08", -5, "", "300", nullptr, "300", "Belum lunas", 9999}})
            sisip(k, j, i);
    }

private slots:
    void cleanupTestCase() { db_.lepas(); }

    void filter_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<int>("sisi");
        QTest::addColumn<QString>("pihak");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<QStringList>("total");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            for (int sisi : {0, 1}) {
                const QString n = j + (sisi ? QStringLiteral(" piutang: ") : QStringLiteral(" hutang: "));
                // Initial 1000 + 2000 + 800 + 300 = 4100, paid 1500 + 800 = 2300 with NULL counted
                // as nothing, remaining 1000 + 500 + 0 + 300 = 1800.
                QTest::newRow(qPrintable(n + "semua"))
                    << j << sisi << "SEMUA" << QStringList{"F01", "F03", "F04", "F08"}
                    << QStringList{"4,100", "2,300", "1,800"};
                QTest::newRow(qPrintable(n + "semua berblank"))
                    << j << sisi << " semua " << QStringList{"F01", "F03", "F04", "F08"}
                    << QStringList{"4,100", "2,300", "1,800"};
                QTest::newRow(qPrintable(n + "satu pihak"))
                    << j << sisi << "SUP001" << QStringList{"F01", "F04"}
                    << QStringList{"1,800", "800", "1,000"};
                QTest::newRow(qPrintable(n + "kode tidak ada"))
                    << j << sisi << "SUP999" << QStringList{} << QStringList{"0", "0", "0"};
                // SEMUA is recognised with blanks around it and in lower case, as the row "semua
                // berblank" shows, but a party code is compared as typed: the leading blank finds
                // nothing.
                QTest::newRow(qPrintable(n + "kode tidak dipotong"))
                    << j << sisi << " SUP001" << QStringList{} << QStringList{"0", "0", "0"};
                // The box is taken as a code here too and not as SEMUA: only F08 is found.
                QTest::newRow(qPrintable(n + "kotak kosong"))
                    << j << sisi << "" << QStringList{"F08"} << QStringList{"300", "0", "300"};
            }
        }
    }
    void filter()
    {
        QFETCH(QString, jenis);
        QFETCH(int, sisi);
        QFETCH(QString, pihak);
        QFETCH(QStringList, hasil);
        QFETCH(QStringList, total);
        const JenisUtang j = sisi ? JenisUtang::Piutang : JenisUtang::Hutang;
        db::Koneksi& k = kosong(jenis);
        campuran(k, j);
        const db::Rows rows = daftarUtang(k, j, kHari.addDays(-360), kHari, pihak);
        QCOMPARE(faktur(barisDaftarUtang(rows, j, kHari)), hasil);
        const TotalUtang t = hitungTotalUtang(rows, j);
        QCOMPARE((QStringList{t.awal, t.dibayar, t.sisa}), total);
    }

    // The cells, the empty paid cell of a payable never paid, and red for due today or earlier.
    void selDanMerah_data() { DatabaseUji::tambahKolomJenis(); }
    void selDanMerah()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        campuran(k, JenisUtang::Hutang);
        // The period is one day wider at each end than in filter, so F02 and F07 come in while F05
        // and F06 stay out by their status.
        const QList<BarisUtang> b = barisDaftarUtang(daftarUtang(k, JenisUtang::Hutang, kHari.addDays(-361),
                                                                 kHari.addDays(1), QStringLiteral("semua")),
                                                     JenisUtang::Hutang, kHari);
        // F01 is expected before F02 although F02 is dated a day earlier, so the list does not go
        // by date.
        QCOMPARE(faktur(b), (QStringList{"F01", "F02", "F03", "F04", "F07", "F08"}));
        QCOMPARE(b[0].sel,
                 (QStringList{"F01", "20-05-2024", "1 Minggu", "16-05-2025", "SUP001", "Nama SUP001", "1,000",
                              "", "1,000", "Catatan F01", "Budi", "Belum lunas"}));
        QVERIFY(!db::adalahNull(b[0].idBaris));
        QList<bool> merah;
        for (const BarisUtang& x : b)
            merah << x.merah;
        // Due tomorrow, in a week, today, three days ago, in a week, no due date.
        QCOMPARE(merah, (QList<bool>{false, false, true, true, false, false}));
    }

    // The remainder total rounds half to even after each addition; the initial total does not.
    void pembulatan_data() { DatabaseUji::tambahKolomJenis(); }
    void pembulatan()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        sisip(k, JenisUtang::Piutang, {"P1", 0, "PLG1", "0.5", "", "0.5", "Belum lunas"});
        sisip(k, JenisUtang::Piutang, {"P2", 0, "PLG1", "0.5", "", "0.5", "Belum lunas"});
        const db::Rows rows = daftarUtang(k, JenisUtang::Piutang, kHari, kHari, QStringLiteral("SEMUA"));
        TotalUtang t = hitungTotalUtang(rows, JenisUtang::Piutang);
        // The initial amounts add up to 1. The remainder goes 0 + 0.5 = 0.5, rounded to 0, and
        // again 0 + 0.5, rounded to 0; rounding only the end sum would give 1.
        QCOMPARE((QStringList{t.awal, t.dibayar, t.sisa}), (QStringList{"1", "0", "0"}));
        // Beyond the old 32-bit range the sum goes on.
        sisip(k, JenisUtang::Piutang, {"P3", 0, "PLG1", "2000000000", "", "2000000000", "Belum lunas"});
        // The remainder becomes 4000000000.5 and rounds to the even 4000000000, while the initial
        // total is 1 + 4000000000. Each amount alone fits in a signed 32-bit number, their sum
        // does not.
        sisip(k, JenisUtang::Piutang, {"P4", 0, "PLG1", "2000000000", "", "2000000000.5", "Belum lunas"});
        t = hitungTotalUtang(daftarUtang(k, JenisUtang::Piutang, kHari, kHari, QStringLiteral("SEMUA")),
                             JenisUtang::Piutang);
        QCOMPARE(t.sisa, QStringLiteral("4,000,000,000"));
        QCOMPARE(t.awal, QStringLiteral("4,000,000,001"));
    }

    // Every party, the open items of the period only, and a text that spans two joined columns.
    void cari_data() { DatabaseUji::tambahKolomJenis(); }
    void cari()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        campuran(k, JenisUtang::Hutang);
        auto cari = [&](const char* teks) {
            QStringList f = faktur(barisDaftarUtang(
                cariUtang(k, JenisUtang::Hutang, kHari.addDays(-360), kHari, QString::fromLatin1(teks)),
                JenisUtang::Hutang, kHari));
            f.sort();
            return f;
        };
        // F03 is followed directly by the party code SUP002 in the searched text, so the match
        // runs across the two columns, and without regard to case.
        QCOMPARE(cari("f03sup0"), QStringList{"F03"});
        QCOMPARE(cari("nama sup"), (QStringList{"F01", "F03", "F04"}));
        QCOMPARE(cari(""), (QStringList{"F01", "F03", "F04", "F08"}));
        // F07 would match by its remark but is dated a day after the period.
        QCOMPARE(cari("catatan f07"), QStringList{});
        // No fixture value holds 50 followed by a per cent sign, so nothing may be found, although
        // F03 has amounts such as 1500 that contain 50.
        QCOMPARE(cari("50%"), QStringList{});
    }

    void pihak_data() { DatabaseUji::tambahKolomJenis(); }
    void pihak()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = kosong(jenis);
        k.execute(QStringLiteral(
            "INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat) VALUES ('PLG1', 'Ani', 'Jl. A')"));
        k.execute(QStringLiteral("INSERT INTO MASTERPELANGGAN (Kode, Nama) VALUES ('PLG2', 'Budi')"));
        QStringList kode = kodePihakUtang(k, JenisUtang::Piutang);
        kode.sort();
        QCOMPARE(kode, (QStringList{"PLG1", "PLG2"}));
        // Blanks and case do not matter in this lookup: the row stored as PLG1 is found. Telpon
        // was left out of the insert and must read as an empty text.
        const std::optional<PihakUtang> p = bacaPihakUtang(k, JenisUtang::Piutang, QStringLiteral(" plg1 "));
        QVERIFY(p);
        QCOMPARE((QStringList{p->nama, p->alamat, p->telpon}), (QStringList{"Ani", "Jl. A", ""}));
        // SEMUA is no party, so the optional stays empty even with customers in the table.
        QVERIFY(!bacaPihakUtang(k, JenisUtang::Piutang, QStringLiteral("SEMUA")));
    }
};

QTEST_GUILESS_MAIN(TstDaftarUtang)
#include "tst_DaftarUtang.moc"
