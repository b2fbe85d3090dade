// The clock text, amounts in words and the event log.
#include "startup/Global.h"
#include "startup/ModFungsi.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/PesanUji.h"

#include <QLocale>
#include <QtTest>

#include <limits>

using namespace wp;

// Checks text functions by exact comparison, blanks included, and SimpanHistory() by reading back
// the table it writes to. SimpanHistory() takes no connection: it uses the global KoneksiDatabase,
// so each history test points that at its own database first and cleanup() puts a closed
// connection back.
class TstModFungsi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formatHariTanggal_data();
    void formatHariTanggal();

    void terbilang_data();
    void terbilang();
    void terbilangPecahan_data();
    void terbilangPecahan();
    void terbilangBatas();

    // The data function adds the "jenis" column, and the test runs once for each database kind
    // listed there.
    void simpanHistoryMenulisSatuBaris_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanHistoryMenulisSatuBaris();
    void simpanHistoryKeteranganApaSaja_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanHistoryKeteranganApaSaja();
    void simpanHistoryTanpaTabelDiam();
    void simpanHistoryKoneksiTertutupDiam();
};

namespace {

// Tables come first, since tambahKolomPada() adds columns to tables that must already exist.
void buatSkema(db::Koneksi &k) {
    buatTabelMySQLPada(k);
    tambahKolomPada(k);
}

} // namespace

// German writes a decimal comma, so code that followed the default locale would show itself, for
// example as "12,5" where a test expects "12.5".
void TstModFungsi::initTestCase() {
    // Nothing here may follow the system or default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The database object is local to its test while KoneksiDatabase is global; without this the next
// test would start with the connection of the last one.
void TstModFungsi::cleanup() {
    KoneksiDatabase = db::koneksiTertutup();
}

// Seven days in a row cover each day name. Two blanks stand between day, date and time, and the
// time has no seconds.
void TstModFungsi::formatHariTanggal_data() {
    QTest::addColumn<QDateTime>("waktu");
    QTest::addColumn<QString>("hasil");
    const auto w = [](int y, int m, int d, int h, int n) { return QDateTime(QDate(y, m, d), QTime(h, n)); };
    QTest::newRow("minggu") << w(2025, 12, 14, 9, 5) << "Minggu  14-12-2025  09:05";
    QTest::newRow("senin sore") << w(2025, 12, 15, 17, 30) << "Senin  15-12-2025  17:30";
    QTest::newRow("selasa") << w(2025, 12, 16, 12, 0) << "Selasa  16-12-2025  12:00";
    QTest::newRow("rabu") << w(2025, 12, 17, 23, 59) << "Rabu  17-12-2025  23:59";
    QTest::newRow("kamis") << w(2025, 12, 18, 10, 10) << "Kamis  18-12-2025  10:10";
    QTest::newRow("jumat") << w(2025, 12, 19, 13, 45) << "Jumat  19-12-2025  13:45";
    QTest::newRow("sabtu tengah malam") << w(2025, 12, 20, 0, 0) << "Sabtu  20-12-2025  00:00";
    // Day, month, hour and minute are all below ten here, so each must be padded with a zero.
    QTest::newRow("satu digit") << w(2025, 1, 5, 7, 3) << "Minggu  05-01-2025  07:03";
}

void TstModFungsi::formatHariTanggal() {
    QFETCH(QDateTime, waktu);
    QFETCH(QString, hasil);
    QCOMPARE(FormatHariTanggal(waktu), hasil);
}

// The blanks are part of the result: each text starts with one, and 0 gives nothing but a blank.
void TstModFungsi::terbilang_data() {
    QTest::addColumn<qint64>("jumlah");
    QTest::addColumn<QString>("hasil");
    QTest::newRow("0") << qint64(0) << " ";
    QTest::newRow("11") << qint64(11) << " Sebelas";
    QTest::newRow("12") << qint64(12) << " Dua Belas";
    QTest::newRow("19") << qint64(19) << " Sembilan Belas";
    QTest::newRow("20") << qint64(20) << " Dua Puluh ";
    QTest::newRow("101") << qint64(101) << " Seratus Satu";
    QTest::newRow("1000") << qint64(1000) << " Seribu ";
    QTest::newRow("12345") << qint64(12345) << " Dua Belas Ribu Tiga Ratus Empat Puluh Lima";
    // " Seratus " ends with a blank and " Ribu " begins with one, hence the two blanks between
    // them.
    QTest::newRow("100000") << qint64(100000) << " Seratus  Ribu ";
    QTest::newRow("1000000") << qint64(1000000) << " Satu Juta ";
    QTest::newRow("1100000") << qint64(1100000) << " Satu Juta Seratus  Ribu ";
    QTest::newRow("1e9") << qint64(1000000000) << " Satu Milyar ";
    QTest::newRow("2147483647")
        << qint64(2147483647)
        << " Dua Milyar Seratus Empat Puluh Tujuh Juta Empat Ratus Delapan Puluh Tiga Ribu Enam Ratus Empat "
           "Puluh Tujuh";
    // One more than the largest 32-bit number, so an int anywhere in the calculation would
    // overflow.
    QTest::newRow("2147483648")
        << qint64(2147483648LL)
        << " Dua Milyar Seratus Empat Puluh Tujuh Juta Empat Ratus Delapan Puluh Tiga Ribu Enam Ratus Empat "
           "Puluh Delapan";
    QTest::newRow("3e9") << qint64(3000000000LL) << " Tiga Milyar ";
    // The zero piece before "Milyar" keeps its blank, like " Seratus  Ribu ".
    QTest::newRow("5e12") << qint64(5000000000000LL) << " Lima Ribu  Milyar ";
    QTest::newRow("-20") << qint64(-20) << " Minus Dua Puluh ";
    // The amount without its sign, 9223372036854775808, is one more than qint64 can hold, so a
    // plain negation would overflow. The part above "Milyar" is 9223372036 and is itself spelled
    // with a "Milyar", so the word appears twice.
    QTest::newRow("INT64_MIN")
        << std::numeric_limits<qint64>::min()
        << " Minus Sembilan Milyar Dua Ratus Dua Puluh Tiga Juta Tiga Ratus Tujuh Puluh Dua Ribu Tiga Puluh "
           "Enam Milyar Delapan Ratus Lima Puluh Empat Juta Tujuh Ratus Tujuh Puluh Lima Ribu Delapan Ratus "
           "Delapan";
}

void TstModFungsi::terbilang() {
    QFETCH(qint64, jumlah);
    QFETCH(QString, hasil);
    QCOMPARE(Terbilang(jumlah), hasil);
    // Below 2^53 a double holds each whole number exactly, so both overloads must agree. INT64_MIN
    // lies outside that range and is checked as an integer only.
    if (jumlah > -(qint64(1) << 53) && jumlah < (qint64(1) << 53))
        QCOMPARE(Terbilang(double(jumlah)), hasil);
}

void TstModFungsi::terbilangPecahan_data() {
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<qint64>("bulat");
    // Half away from zero, as "#,##0" prints the same amount (half to even would give 1234 and 2).
    QTest::newRow("1234.5") << 1234.5 << qint64(1235);
    QTest::newRow("2.5") << 2.5 << qint64(3);
    QTest::newRow("1234.4999") << 1234.4999 << qint64(1234);
    QTest::newRow("11.5") << 11.5 << qint64(12);
    // Rounding must come before the number is split into groups: the half carries through all nine
    // digits and turns millions into " Satu Milyar ".
    QTest::newRow("999999999.5") << 999999999.5 << qint64(1000000000);
    QTest::newRow("-0.5") << -0.5 << qint64(-1);
    // Rounds to zero, so the text must be that of 0, without a "Minus".
    QTest::newRow("-0.4") << -0.4 << qint64(0);
}

// The expected text comes from the integer overload, whose own wording terbilang() checks.
void TstModFungsi::terbilangPecahan() {
    QFETCH(double, jumlah);
    QFETCH(qint64, bulat);
    QCOMPARE(Terbilang(jumlah), Terbilang(bulat));
}

void TstModFungsi::terbilangBatas() {
    QCOMPARE(Terbilang(1234.5), QStringLiteral(" Seribu Dua Ratus Tiga Puluh Lima"));
    QCOMPARE(Terbilang(5e12), QStringLiteral(" Lima Ribu  Milyar "));
    // No whole number of 64 bits holds these: the call ends with nothing rather than garbage.
    QCOMPARE(Terbilang(1e19), QString());
    // NaN compares false with every number, so a test for "too large" or "too small" alone would
    // let it through.
    QCOMPARE(Terbilang(std::numeric_limits<double>::quiet_NaN()), QString());
}

void TstModFungsi::simpanHistoryMenulisSatuBaris() {
    QFETCH(QString, jenis);
    DatabaseUji db(jenis);
    buatSkema(*db.koneksi());
    KoneksiDatabase = db.koneksi();
    PesanUji pesan;
    // The seconds are not zero, so a time cut to whole minutes would be noticed below.
    const QDateTime waktu(QDate(2025, 12, 14), QTime(9, 5, 7));
    // The apostrophe in "Ani's" would break a statement that pasted the name between quotes.
    SimpanHistory(QDate(2025, 12, 14), waktu, QStringLiteral("Ani's"), QStringLiteral("Buka"),
                  QStringLiteral("Membuka jendela laporan stok limit"));

    const db::Rows rows = KoneksiDatabase->query(QStringLiteral("SELECT * FROM HistoryProgram"));
    QCOMPARE(rows.size(), 1);
    // Tanggal holds the day alone and reads back as midnight, while Waktu keeps the full time.
    QCOMPARE(rows[0].waktu(QStringLiteral("Tanggal")), QDateTime(QDate(2025, 12, 14), QTime(0, 0)));
    QCOMPARE(rows[0].waktu(QStringLiteral("Waktu")), waktu);
    QCOMPARE(rows[0].teks(QStringLiteral("Operator")), QStringLiteral("Ani's"));
    QCOMPARE(rows[0].teks(QStringLiteral("Aksi")), QStringLiteral("Buka"));
    QCOMPARE(rows[0].teks(QStringLiteral("Keterangan")),
             QStringLiteral("Membuka jendela laporan stok limit"));
    QCOMPARE(pesan.jumlah(), 0);
}

void TstModFungsi::simpanHistoryKeteranganApaSaja() {
    QFETCH(QString, jenis);
    DatabaseUji db(jenis);
    buatSkema(*db.koneksi());
    KoneksiDatabase = db.koneksi();
    const QDateTime waktu(QDate(2025, 1, 2), QTime(3, 4, 5));
    // An empty QVariant must be stored as NULL, not as an empty text; the number in the next call
    // is stored as text with a decimal point.
    SimpanHistory(waktu.date(), waktu, QStringLiteral("a"), QStringLiteral("b"), QVariant());
    SimpanHistory(waktu.date(), waktu, QStringLiteral("a"), QStringLiteral("c"), QVariant(12.5));

    // Sorting by Aksi fixes the order: "b" with the NULL is row 0, "c" with 12.5 is row 1.
    const db::Rows rows =
        KoneksiDatabase->query(QStringLiteral("SELECT Aksi, Keterangan FROM HistoryProgram ORDER BY Aksi"));
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].isNull(QStringLiteral("Keterangan")));
    QCOMPARE(rows[1].teks(QStringLiteral("Keterangan")), QStringLiteral("12.5"));
}

// No buatSkema() here, so the table is missing. The call must show no message and must not create
// the table either.
void TstModFungsi::simpanHistoryTanpaTabelDiam() {
    DatabaseUji db(QStringLiteral("sqlite"));
    KoneksiDatabase = db.koneksi();
    PesanUji pesan;
    SimpanHistory(QDate(2025, 12, 14), QDateTime::currentDateTime(), QStringLiteral("x"),
                  QStringLiteral("Buka"), QStringLiteral("y"));
    QCOMPARE(pesan.jumlah(), 0);
    // Ignores case, so a table created under another spelling would also be found.
    QVERIFY(!KoneksiDatabase->daftarTabel().contains(QStringLiteral("HistoryProgram"), Qt::CaseInsensitive));
}

void TstModFungsi::simpanHistoryKoneksiTertutupDiam() {
    PesanUji pesan;
    KoneksiDatabase = db::koneksiTertutup();
    SimpanHistory(QDate(2025, 12, 14), QDateTime::currentDateTime(), QStringLiteral("x"),
                  QStringLiteral("Buka"), QStringLiteral("y"));

    // A connection that was open and then closed behaves the same, and its database gains no row.
    DatabaseUji db(QStringLiteral("sqlite"));
    buatSkema(*db.koneksi());
    // A second connection to the same database: k can be closed while db.koneksi() stays open to
    // count the rows afterwards.
    db::KoneksiPtr k = db.bukaLagi();
    k->close();
    KoneksiDatabase = k;
    SimpanHistory(QDate(2025, 12, 14), QDateTime::currentDateTime(), QStringLiteral("x"),
                  QStringLiteral("Buka"), QStringLiteral("y"));
    QCOMPARE(pesan.jumlah(), 0);

    QCOMPARE(db.koneksi()->query(QStringLiteral("SELECT * FROM HistoryProgram")).size(), 0);
}

QTEST_MAIN(TstModFungsi)
#include "tst_ModFungsi.moc"
