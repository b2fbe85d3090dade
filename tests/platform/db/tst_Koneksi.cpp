// The behaviour both engines must share: values, rows, counts, keys, collation, lengths and errors.
#include "platform/db/Koneksi.h"
#include "platform/db/SisipBanyak.h"
#include "platform/db/Telusuri.h"
#include "support/DatabaseUji.h"

#include <QTest>

#include <ctime>
#include <limits>

using namespace wp::db;

namespace {

// Picks the table text for the engine that k speaks: the sqlite text for Dialek::Sqlite, the
// mariadb text for whatever else dialek() answers. Both texts are to create the same table and
// column names, since the tests then run the same statements on either.
QString ddl(const Koneksi& k, const char* sqlite, const char* mariadb)
{
    return QString::fromUtf8(k.dialek() == Dialek::Sqlite ? sqlite : mariadb);
}

// The QVariant query() holds for a streamed cell.
QVariant dariAlir(const SelAlir& s)
{
    // There is no default branch, so a compiler can warn here when SelAlir::Jenis gains a kind
    // that has no conversion yet.
    switch (s.jenis) {
    case SelAlir::Jenis::Null:
        return QVariant();
    case SelAlir::Jenis::Teks:
        // The text is taken by its length n, not up to a NUL, and copied into the QString, so the
        // result stays valid after the cell's bytes are gone. The Biner branch does the same with
        // a QByteArray.
        return QString::fromUtf8(s.p, s.n);
    case SelAlir::Jenis::Bulat:
        return s.bulat;
    case SelAlir::Jenis::Pecahan:
        return s.pecahan;
    case SelAlir::Jenis::Waktu:
        return s.waktu();
    case SelAlir::Jenis::Biner:
        return QByteArray(s.p, s.n);
    case SelAlir::Jenis::Varian:
        // A Varian cell points to its value, so the pointer must be set whenever jenis says
        // Varian. The value is copied out.
        return *s.varian;
    }
    // Reached when jenis holds none of the kinds named above. The cell then counts as NULL, and
    // samakan() reports it wherever a value was expected.
    return QVariant();
}

// One column for each sort of value the tests bind, so a case can pick its column by name. teks
// takes at most 250 characters on both engines: a CHECK does it on SQLite, VARCHAR(250) on the
// server. memo has no such limit and carries the long texts.
void buatTabelNilai(Koneksi& k)
{
    k.execute(
        ddl(k,
            "CREATE TABLE uji (id INTEGER PRIMARY KEY, teks TEXT COLLATE NOCASE CHECK(length(teks)<=250), "
            "angka INTEGER, pecahan DOUBLE, waktu DATETIME, data BLOB, memo TEXT COLLATE NOCASE)",
            "CREATE TABLE uji (id BIGINT PRIMARY KEY, teks VARCHAR(250), angka BIGINT, pecahan DOUBLE, "
            "waktu DATETIME, data LONGBLOB, memo LONGTEXT) ENGINE=InnoDB"));
}

// A table whose primary key is text. On SQLite NOCASE makes the key and the comparisons ignore
// case; the server's columns name no collation and so take the default of their database. Of the
// two other columns, Nama has a length check on SQLite and Jenis has none.
void buatTabelPelanggan(Koneksi& k)
{
    k.execute(
        ddl(k,
            "CREATE TABLE Pelanggan (Kode TEXT COLLATE NOCASE PRIMARY KEY, "
            "Nama TEXT COLLATE NOCASE CHECK(length(Nama)<=250), Jenis TEXT COLLATE NOCASE)",
            "CREATE TABLE Pelanggan (Kode VARCHAR(50) PRIMARY KEY, Nama VARCHAR(250), Jenis VARCHAR(250)) "
            "ENGINE=InnoDB"));
}

// Compares a cell read back with the expected one, by type as well as by value. A failed QCOMPARE
// or QVERIFY returns from this helper alone, so a caller that goes on afterwards has to ask
// QTest::currentTestFailed() itself.
void samakan(const QVariant& hasil, const QVariant& harapan)
{
    // NULL is settled first: an expected NULL is met by whatever adalahNull() accepts, and the
    // types of the two variants are then not compared.
    if (adalahNull(harapan)) {
        QVERIFY2(adalahNull(hasil), qPrintable(hasil.toString()));
        return;
    }
    QVERIFY(!adalahNull(hasil));
    // QVariant's own comparison converts between number types, so an int 42 would pass for a
    // qint64 42. Comparing the type names first catches a cell that comes back in another type
    // than promised.
    QCOMPARE(QString::fromLatin1(hasil.typeName()), QString::fromLatin1(harapan.typeName()));
    if (harapan.typeId() == QMetaType::QDateTime) {
        // A stored date-time is a wall clock: its date and time, whatever zone either side names.
        QCOMPARE(hasil.toDateTime().date(), harapan.toDateTime().date());
        QCOMPARE(hasil.toDateTime().time(), harapan.toDateTime().time());
        return;
    }
    QCOMPARE(hasil, harapan);
}

// The machine's zone set for one test and restored after it (the C library reads TZ when told to).
class ZonaUji {
public:
    // The old value and whether there was one are both read in the initialiser list, before the
    // body overwrites TZ.
    explicit ZonaUji(const char* tz) : lama_(qgetenv("TZ")), adaLama_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    // Puts TZ back as it was. A variable that was not there is removed rather than set to an empty
    // text, because the C library reads an empty TZ as UTC but a missing one as the machine's own
    // zone.
    ~ZonaUji()
    {
        if (adaLama_)
            qputenv("TZ", lama_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Empty both when TZ was missing and when it was set to nothing; adaLama_ tells the two apart.
    QByteArray lama_;
    bool adaLama_;
};

// Central European time as a POSIX rule (no zone database needed): clocks go from 02:00 to 03:00 on
// the last Sunday of March and from 03:00 back to 02:00 on the last Sunday of October.
const char* const kZonaMusim = "CET-1CEST,M3.5.0,M10.5.0/3";

// A text of 9000 lines with a two-byte letter, both quote marks, a semicolon and a line break in
// each. It comes to 142,890 characters, or 151,890 bytes in UTF-8, so it is well past 65,535 bytes
// and has to be fetched and escaped properly to come back equal.
QString memoPanjang()
{
    QString s;
    for (int i = 0; i < 9000; ++i)
        s += QStringLiteral("baris %1 é;'\"\n").arg(i);
    return s;
}

}  // namespace

// Qt Test runs a slot once for each row its _data partner adds. The tests that need an engine
// fetch its name from the jenis column and open a DatabaseUji for that run, then create the tables
// they use, so no row depends on what an earlier one wrote.
class TestKoneksi : public QObject {
    Q_OBJECT

private slots:
    // Cases of one value written to one column. masuk is what gets bound and keluar what must come
    // back; they differ where storing changes the type: int 42 comes back as qint64 42, true as
    // qint64 1, and a QDate as a QDateTime at midnight.
    void nilaiBolakBalik_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kolom");
        QTest::addColumn<QVariant>("masuk");
        QTest::addColumn<QVariant>("keluar");
        // The face at the end lies outside the basic plane: four bytes in UTF-8, two units in a
        // QString. A character set limited to three bytes a character would lose it.
        const QString unicode = QStringLiteral("Kopi ☕ Gayo — Ñandú 中文 😀");
        const QString kutip = QStringLiteral("O'Brien\"; DROP TABLE uji; --");
        const QDateTime akhir(QDate(9999, 12, 31), QTime(23, 59, 59));
        const QDateTime tengahMalam(QDate(2024, 2, 29), QTime(0, 0));
        // The length 8 is given by hand because the bytes begin with a NUL: measured as a C string
        // the array would be empty. The byte 0xff is never valid in UTF-8, so a detour through
        // text would change the data.
        const QByteArray biner("\x00\x01\xff\x00teks", 8);
        // The two ends of the 64-bit range show that whole numbers do not pass through a double,
        // which cannot hold 9223372036854775807 exactly.
        const qint64 terbesar = std::numeric_limits<qint64>::max();
        const qint64 terkecil = std::numeric_limits<qint64>::min();
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            // Adds one case for engine j. The values must be streamed in the order the columns
            // were added above, and the engine's name goes in front of the case's name to keep row
            // names apart between engines.
            auto baris = [&](const char* nama, const char* kolom, const QVariant& masuk,
                             const QVariant& keluar) {
                QTest::addRow("%s: %s", qPrintable(j), nama)
                    << j << QString::fromLatin1(kolom) << masuk << keluar;
            };
            // This QString is empty but not null, unlike a default-made one. Together with the
            // next row it checks that an empty text and NULL stay two different things.
            baris("teks kosong bukan NULL", "teks", QString(QLatin1String("")), QString(QLatin1String("")));
            baris("teks NULL", "teks", Null(), Null());
            baris("teks unicode", "teks", unicode, unicode);
            baris("teks berkutip dan titik koma", "teks", kutip, kutip);
            baris("blank di ujung tetap", "teks", QStringLiteral("  Budi  "), QStringLiteral("  Budi  "));
            baris("bulat dari int", "angka", 42, qint64(42));
            baris("bulat terbesar", "angka", terbesar, terbesar);
            baris("bulat terkecil", "angka", terkecil, terkecil);
            baris("bool", "angka", true, qint64(1));
            baris("bulat NULL", "angka", Null(), Null());
            // Both fractions are exact in binary (0.125 is 1/8), so they can be compared for
            // equality without allowing for rounding.
            baris("pecahan", "pecahan", 1234.5, 1234.5);
            baris("pecahan negatif", "pecahan", -0.125, -0.125);
            // 29 February of a leap year: a real date that a wrong calendar check would refuse.
            // Compare 2023-02-29 further down, which must not read as a date.
            baris("tanggal disimpan tengah malam", "waktu", QDate(2024, 2, 29), tengahMalam);
            baris("tanggal dan jam", "waktu", QDateTime(QDate(2024, 7, 1), QTime(13, 45, 59)),
                  QDateTime(QDate(2024, 7, 1), QTime(13, 45, 59)));
            baris("tanggal 9999-12-31", "waktu", QDate(9999, 12, 31),
                  QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
            baris("waktu 9999-12-31 23:59:59", "waktu", akhir, akhir);
            baris("waktu NULL", "waktu", Null(), Null());
            // These rows put free text into the waktu column, which SQLite keeps as it is. The
            // server's DATETIME column holds dates and times, not such texts, so the cases make no
            // sense there.
            if (j == QLatin1String("sqlite")) {
                // The file keeps any text in a date column: only a stored form of a real date and time
                // reads as one (fractions of a second dropped), anything else stays the text it is.
                baris("waktu berpecahan detik", "waktu", QStringLiteral("2024-01-01 10:11:12.345"),
                      QDateTime(QDate(2024, 1, 1), QTime(10, 11, 12)));
                baris("waktu bertanda T", "waktu", QStringLiteral("2024-03-01T08:00:00"),
                      QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
                // Each text breaks one rule: no leap day in 2023 nor in 1900 (divisible by 100 but
                // not by 400), year 0, month 13, 31 April, hour 24, minute 60, second 60, seconds
                // left out, a one-digit month, and no date at all. keluar is a QString, so
                // samakan() fails on the type if one of them is read as a QDateTime.
                for (const char* t : {"2023-02-29 10:00:00", "1900-02-29", "0000-01-01", "2024-13-01",
                                      "2024-04-31", "2024-01-01 24:00:00", "2024-01-01 10:60:00",
                                      "2024-01-01 10:00:60", "2024-01-01 10:00", "2024-1-01", "tanggal"})
                    baris(qPrintable(QStringLiteral("teks bukan waktu ") + QLatin1String(t)), "waktu",
                          QString::fromLatin1(t), QString::fromLatin1(t));
            }
            baris("biner dengan nol", "data", biner, biner);
            baris("memo panjang", "memo", memoPanjang(), memoPanjang());
        }
    }
    // Writes one value as row 1 and reads it back in four ways: with a parameter, without one,
    // streamed by telusuri() and held by telusuriTampung(). Then it looks the value up by itself
    // and writes it again as row 2 through executeNilai(). Each reading must equal keluar.
    void nilaiBolakBalik()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kolom);
        QFETCH(QVariant, masuk);
        QFETCH(QVariant, keluar);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        // The column name comes from this table of cases; values are always bound.
        QCOMPARE(k.execute(QStringLiteral("INSERT INTO uji (id, %1) VALUES (?, ?)").arg(kolom), {1, masuk}),
                 1);

        // With parameters MariaDB goes through a prepared statement, without them through plain text.
        const Rows dgnParameter = k.query(QStringLiteral("SELECT %1 FROM uji WHERE id = ?").arg(kolom), {1});
        // Has no WHERE, so it counts on row 1 being the whole table. It must stay ahead of the
        // insert of row 2 at the end.
        const Rows tanpaParameter = k.query(QStringLiteral("SELECT %1 FROM uji").arg(kolom));
        QCOMPARE(dgnParameter.size(), 1);
        QCOMPARE(tanpaParameter.size(), 1);
        samakan(dgnParameter.at(0).nilai(kolom), keluar);
        // A failure inside samakan() does not leave this function. Without this check the later
        // comparisons would run on and add their own failures to the first one.
        if (QTest::currentTestFailed())
            return;
        samakan(tanpaParameter.at(0).nilai(kolom), keluar);
        if (QTest::currentTestFailed())
            return;

        // Streamed row after row (the report lists' read), the cell is the same value.
        int lebar = -1;
        // lebar starts at -1, so a header callback that is not called shows up as a wrong width.
        // dariAlir() copies the cell inside the row callback, and alir is compared after the
        // reading has ended.
        QVariantList alir;
        telusuri(
            k, QStringLiteral("SELECT %1 FROM uji WHERE id = ?").arg(kolom), {1},
            [&](const KepalaPtr& kepala) { lebar = int(kepala->kolom.size()); },
            [&](const SelAlir* sel) { alir << dariAlir(sel[0]); });
        QCOMPARE(lebar, 1);
        QCOMPARE(alir.size(), 1);
        samakan(alir.at(0), keluar);
        if (QTest::currentTestFailed())
            return;

        // Taken whole by the client first (a bounded range read at once), the cell is the same too,
        // a long text fetched in full from the held result included.
        QVariantList tampung;
        // id is selected as well, so the tested cell is sel[1] and the width must be 2. As lebar
        // still holds 1 from the streamed read, the 2 also proves that this call reported its own
        // header.
        telusuriTampung(
            k, QStringLiteral("SELECT id, %1 FROM uji WHERE id = ?").arg(kolom), {1},
            [&](const KepalaPtr& kepala) { lebar = int(kepala->kolom.size()); },
            [&](const SelAlir* sel) { tampung << dariAlir(sel[1]); });
        QCOMPARE(lebar, 2);
        QCOMPARE(tampung.size(), 1);
        samakan(tampung.at(0), keluar);
        if (QTest::currentTestFailed())
            return;

        // The stored value also matches itself as a bound parameter.
        if (!adalahNull(masuk) && kolom != QLatin1String("memo") && kolom != QLatin1String("data")) {
            // NULL is kept out of this search because in SQL a comparison with NULL is not true,
            // not even for a NULL cell: the count would be 0 instead of 1.
            const Rows cari =
                k.query(QStringLiteral("SELECT count(*) AS n FROM uji WHERE %1 = ?").arg(kolom), {masuk});
            QCOMPARE(cari.at(0).nilai(QStringLiteral("n")).toInt(), 1);
        }

        // Bound without a QVariant (a posting's lines), the value is stored the same.
        const QString teks = masuk.typeId() == QMetaType::QString ? masuk.toString() : QString();
        // A NilaiIkat made without a value binds NULL, which is what a NULL masuk needs, so that
        // case passes through the branches below unchanged. Kinds with no branch here, such as
        // bool, fractions, date-times and bytes, end the test at this point.
        NilaiIkat ikat;
        if (masuk.typeId() == QMetaType::QString)
            ikat = NilaiIkat(teks);
        else if (masuk.typeId() == QMetaType::Int || masuk.typeId() == QMetaType::LongLong)
            ikat = NilaiIkat::bulat(masuk.toLongLong());
        else if (masuk.typeId() == QMetaType::QDate)
            ikat = NilaiIkat::tanggal(masuk.toDate());
        else if (!adalahNull(masuk))
            return;
        // Id 2, since id 1 is taken by the first insert. The values stand in the order of the
        // placeholders.
        const NilaiIkat nilai[]{NilaiIkat::bulat(2), ikat};
        QCOMPARE(k.executeNilai(QStringLiteral("INSERT INTO uji (id, %1) VALUES (?, ?)").arg(kolom), nilai), 1);
        samakan(k.query(QStringLiteral("SELECT %1 FROM uji WHERE id = ?").arg(kolom), {2}).at(0).nilai(kolom),
                keluar);
    }

    // Many rows in one statement bound without a QVariant: texts past the room a call keeps on its
    // stack, unicode, dates and NULLs among them, each read back in its row; a NUL or a text too long
    // refuses the whole statement.
    void banyakBarisTanpaVarian_data() { DatabaseUji::tambahKolomJenis(); }
    // Writes 45 rows of four values with one sisipBanyak() call, reads them back by id, then tries
    // two statements whose second row must be refused.
    void banyakBarisTanpaVarian()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        const QStringList kolom{QStringLiteral("id"), QStringLiteral("teks"), QStringLiteral("waktu"),
                                QStringLiteral("memo")};
        // Both lists are filled completely before nilai is built from their elements, so no later
        // append can move the strings that were handed to it.
        QStringList teks, memo;
        for (int i = 0; i < 45; ++i) {
            // Rows 0, 3, 6 and so on get the text with multi-byte characters, the others a plain
            // one. The memo grows from 200 characters in row 0 to 772 in row 44, with a two-byte
            // letter in the odd rows, so the sizes in bytes jump from row to row.
            teks << (i % 3 ? QStringLiteral("BRG%1").arg(i) : QStringLiteral("Kopi ☕ %1 😀").arg(i));
            memo << QString(200 + 13 * i, QChar(i % 2 ? u'é' : u'a'));
        }
        // One flat list, row after row, with the values in the order of kolom: 45 rows of 4 make
        // 180 values. Row 7 gets a NULL text, and the dates run from 2024-06-01 to 2024-07-15.
        std::vector<NilaiIkat> nilai;
        for (int i = 0; i < 45; ++i)
            nilai.insert(nilai.end(), {NilaiIkat::bulat(i),
                                       i == 7 ? NilaiIkat() : NilaiIkat(teks[i]),
                                       NilaiIkat::tanggal(QDate(2024, 6, 1).addDays(i)), memo[i]});
        sisipBanyak(k, QStringLiteral("uji"), kolom, nilai);
        const Rows r = k.query(QStringLiteral("SELECT id, teks, waktu, memo FROM uji ORDER BY id"));
        QCOMPARE(r.size(), 45);
        // Thanks to ORDER BY id the row at position i is the one written with id i, so a value
        // that slipped into a neighbouring row is noticed.
        for (int i = 0; i < 45; ++i) {
            QCOMPARE(r.at(i).nilai(0).toLongLong(), qint64(i));
            if (i == 7)
                QVERIFY(r.at(i).isNull(QStringLiteral("teks")));
            else
                QCOMPARE(r.at(i).teks(1), teks[i]);
            // waktuTersimpan() gives the stored wall clock marked as UTC, so the expected midnight
            // is built in UTC too and the machine's zone has no part in the comparison.
            QCOMPARE(r.at(i).waktuTersimpan(2), QDateTime(QDate(2024, 6, 1).addDays(i), QTime(0, 0), Qt::UTC));
            QCOMPARE(r.at(i).teks(3), memo[i]);
        }

        // The NUL is joined on as a QChar to make a text of four characters, far below the limit.
        // The second text is one character over the 250 that teks allows.
        const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("c"), panjang(251, QLatin1Char('x'));
        for (const QString* salah : {&nul, &panjang}) {
            // The faulty text sits in the second row, behind a good row with id 100. The count
            // must still be 45 afterwards, so that good row may not stay behind either.
            const NilaiIkat baris[]{NilaiIkat::bulat(100), teks[1], NilaiIkat(), memo[1],
                                    NilaiIkat::bulat(101), *salah, NilaiIkat(), memo[2]};
            WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, sisipBanyak(k, QStringLiteral("uji"), kolom, baris));
            QCOMPARE(k.query(QStringLiteral("SELECT count(*) FROM uji")).at(0).nilai(0).toInt(), 45);
        }
    }

    // A statement of several rows that fails inside a transaction leaves nothing of itself committed.
    // On the file it went without the statement journal, so the rows it wrote before the refused one
    // are undone only with the whole transaction: a commit after the failure is refused and rolls back.
    // The server undoes the statement alone and commits the rest.
    void banyakBarisGagalDalamTransaksi_data() { DatabaseUji::tambahKolomJenis(); }
    // Runs a failing statement of many rows between an earlier insert and a commit, then a good
    // one in a new transaction, and counts what is left after each.
    void banyakBarisGagalDalamTransaksi()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        const QStringList kolom{QStringLiteral("id"), QStringLiteral("teks")};
        const QString panjang(251, QLatin1Char('x')), baik = QStringLiteral("BRG1");
        // Counts on the same connection that writes, so it would also see rows not yet committed.
        // That is why the tests call it after commit() has returned or thrown.
        const auto jumlah = [&] { return k.query(QStringLiteral("SELECT count(*) FROM uji")).at(0).nilai(0).toInt(); };
        {
            Transaksi t(k);
            k.execute(QStringLiteral("INSERT INTO uji (id, teks) VALUES (1, 'sebelum')"));
            std::vector<NilaiIkat> baris;
            // The row with i = 12 (id 22) is the refused one: twelve good rows stand before it and
            // seven behind it, so the failure comes in the middle of the work.
            for (int i = 0; i < 20; ++i)
                baris.insert(baris.end(), {NilaiIkat::bulat(10 + i), i == 12 ? panjang : baik});
            WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, sisipBanyak(k, QStringLiteral("uji"), kolom, baris));
            // On SQLite the count must be 0: the row 'sebelum', written by a statement that had
            // succeeded, goes with the rest. On the server that one row is committed and the count
            // is 1.
            if (jenis == QLatin1String("sqlite")) {
                QVERIFY_THROWS_EXCEPTION(DbError, t.commit());
                QCOMPARE(jumlah(), 0);
            } else {
                t.commit();
                QCOMPARE(jumlah(), 1);
            }
        }
        // The same rows without the refused one, in a transaction again: all of them stay.
        {
            // Ids 100 to 119 are new, so no leftover of the first block could cause a duplicate
            // key here. The block also shows that the connection takes a new transaction after a
            // refused commit.
            Transaksi t(k);
            std::vector<NilaiIkat> baris;
            for (int i = 0; i < 20; ++i)
                baris.insert(baris.end(), {NilaiIkat::bulat(100 + i), baik});
            sisipBanyak(k, QStringLiteral("uji"), kolom, baris);
            t.commit();
        }
        // SQLite has just the 20 rows of the second block; the server has those and 'sebelum' from
        // the first, 21.
        QCOMPARE(jumlah(), jenis == QLatin1String("sqlite") ? 20 : 21);
    }

    // Rows that share one value (the same text object, date or NULL in every row, as a posting's number,
    // date and operator on each of its lines) are written as rows holding copies of it: the same rows
    // read back from every chunk of the statements, and a shared text the column refuses (too long, a
    // NUL) refuses the whole call with the same kind and message as the copies, leaving nothing.
    void banyakBarisNilaiBersama_data() { DatabaseUji::tambahKolomJenis(); }
    // Writes the same rows once with shared values and once with separate ones, and compares the
    // outcome. tulis() turns both success and refusal into a text, so the two ways can be compared
    // with one QCOMPARE.
    void banyakBarisNilaiBersama()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        const QStringList kolom{QStringLiteral("id"), QStringLiteral("teks"), QStringLiteral("waktu"),
                                QStringLiteral("memo")};
        const QDate hari(2024, 6, 1);
        constexpr int n = 45; // chunks of 32, 8, 4 and 1 rows
        QStringList memo;
        for (int i = 0; i < n; ++i)
            memo << QStringLiteral("memo %1").arg(i);
        // n rows from id mulai with teks in each: one object for all (bagi) or a copy a row; "ok" or
        // the refusal's kind and message.
        const auto tulis = [&](int mulai, const QString& teks, bool bagi) {
            // Makes n separate QString objects. Qt lets them share their characters, yet each has
            // its own address, which is the difference between copies and one shared object that
            // this test is about.
            const std::vector<QString> salinan(n, teks);
            std::vector<NilaiIkat> nilai;
            // With bagi the text and the date are the same in each row; without it the text comes
            // from salinan and the date moves on a day a row. In both ways the odd rows have a
            // memo and the even ones NULL.
            for (int i = 0; i < n; ++i)
                nilai.insert(nilai.end(), {NilaiIkat::bulat(mulai + i), bagi ? NilaiIkat(teks) : NilaiIkat(salinan[size_t(i)]),
                                           NilaiIkat::tanggal(bagi ? hari : hari.addDays(i)),
                                           i % 2 ? NilaiIkat(memo[i]) : NilaiIkat()});
            try {
                sisipBanyak(k, QStringLiteral("uji"), kolom, nilai);
            } catch (const DbError& e) {
                // The kind and the message go into one text, so a shared value refused with
                // another message than its copies is a failure, not just one refused with another
                // kind.
                return QString::number(int(e.jenis())) + QLatin1Char(' ') + e.pesan();
            }
            return QStringLiteral("ok");
        };
        const QString bersama = QStringLiteral("Kopi ☕ bersama");
        QCOMPARE(tulis(0, bersama, true), QStringLiteral("ok"));
        const Rows r = k.query(QStringLiteral("SELECT id, teks, waktu, memo FROM uji ORDER BY id"));
        QCOMPARE(r.size(), n);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(r.at(i).nilai(0).toLongLong(), qint64(i));
            QCOMPARE(r.at(i).teks(1), bersama);
            QCOMPARE(r.at(i).waktuTersimpan(2), QDateTime(hari, QTime(0, 0), Qt::UTC));
            if (i % 2)
                QCOMPARE(r.at(i).teks(3), memo[i]);
            else
                QVERIFY(r.at(i).isNull(QStringLiteral("memo")));
        }

        // Days that change from value to value, with no date between them: each row keeps its own.
        {
            // The seven days repeat over the 45 rows and hold the turns that matter: the same day
            // twice, a change, a return to an earlier day, no date, and a day again after none. An
            // invalid QDate must be stored as NULL, which happens in the six rows where i % 7 is
            // 4.
            const QDate hariHari[]{hari, hari, hari.addDays(1), hari, QDate(), hari.addDays(1), hari.addDays(1)};
            std::vector<NilaiIkat> nilai;
            for (int i = 0; i < n; ++i)
                nilai.insert(nilai.end(), {NilaiIkat::bulat(300 + i), NilaiIkat(bersama),
                                           NilaiIkat::tanggal(hariHari[i % 7]), NilaiIkat()});
            sisipBanyak(k, QStringLiteral("uji"), kolom, nilai);
            const Rows h = k.query(QStringLiteral("SELECT waktu FROM uji WHERE id >= ? ORDER BY id"), {300});
            QCOMPARE(h.size(), n);
            for (int i = 0; i < n; ++i) {
                const QDate ingin = hariHari[i % 7];
                if (ingin.isValid())
                    QCOMPARE(h.at(i).waktuTersimpan(0), QDateTime(ingin, QTime(0, 0), Qt::UTC));
                else
                    QVERIFY(h.at(i).isNull(QStringLiteral("waktu")));
            }
            // Removes the rows from id 300 on, because the checks below expect the table to hold
            // the first n rows and nothing more.
            k.execute(QStringLiteral("DELETE FROM uji WHERE id >= ?"), {300});
        }

        const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("c");
        // Three texts the column refuses: one with a NUL, 251 plain letters, and 251 letters of
        // two bytes each, which is 502 bytes.
        for (const QString& salah : {nul, QString(251, QLatin1Char('x')), QString(251, QChar(0x00e9))}) {
            const QString dibagi = tulis(100, salah, true);
            // Checked before the comparison, since two calls that both succeeded would be equal as
            // well. Shared rows start at id 100 and copies at 200, so a leftover of the first try
            // could not turn the second one's refusal into a duplicate key.
            QVERIFY(dibagi != QLatin1String("ok"));
            QCOMPARE(dibagi, tulis(200, salah, false));
            QCOMPARE(k.query(QStringLiteral("SELECT count(*) FROM uji")).at(0).nilai(0).toInt(), n);
        }
    }

    // Dates are the shop's wall clock: across a daylight-saving change of the machine's zone every value
    // reads back as it was written, also an hour that the zone skips (stored by an older program or
    // typed on a machine in another zone), which no local time can hold.
    void waktuMelintasiPergantianMusim_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QVariant>("masuk");
        QTest::addColumn<QString>("tersimpan");
        // Needed here as well as in the test: the QDateTime values below are local times, made
        // while this function runs. Its destructor puts the old zone back before the test body
        // starts.
        const ZonaUji zona(kZonaMusim);
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            auto baris = [&](const char* nama, const QVariant& masuk, const char* tersimpan) {
                QTest::addRow("%s: %s", qPrintable(j), nama) << j << masuk << QString::fromLatin1(tersimpan);
            };
            baris("sebelum jam maju", QDateTime(QDate(2025, 3, 30), QTime(1, 59, 59)), "2025-03-30 01:59:59");
            baris("sesudah jam maju", QDateTime(QDate(2025, 3, 30), QTime(3, 0)), "2025-03-30 03:00:00");
            baris("hari jam maju", QDate(2025, 3, 30), "2025-03-30 00:00:00");
            // Given as text because on this day the clock goes from 02:00 straight to 03:00, so a
            // local QDateTime cannot hold 02:30. The text is stored and must come back unchanged.
            baris("jam yang dilompati", QStringLiteral("2025-03-30 02:30:00"), "2025-03-30 02:30:00");
            // In October 02:30 happens twice. The stored text does not say which of the two was
            // meant, just the wall clock.
            baris("jam yang terulang", QDateTime(QDate(2025, 10, 26), QTime(2, 30)), "2025-10-26 02:30:00");
            baris("sesudah jam mundur", QDateTime(QDate(2025, 10, 26), QTime(3, 0, 1)),
                  "2025-10-26 03:00:01");
            baris("hari jam mundur", QDate(2025, 10, 26), "2025-10-26 00:00:00");
        }
    }
    // Writes masuk under the zone with summer time, then checks the stored text inside the engine
    // and the values read with and without a parameter.
    void waktuMelintasiPergantianMusim()
    {
        QFETCH(QString, jenis);
        QFETCH(QVariant, masuk);
        QFETCH(QString, tersimpan);
        // Made before db, so it is destroyed after it: the database is opened, used and closed
        // within the test zone.
        const ZonaUji zona(kZonaMusim);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        k.execute(QStringLiteral("INSERT INTO uji (id, waktu) VALUES (?, ?)"), {1, masuk});

        // Stored as the text itself, so the engine's own comparisons see the wall clock too.
        QCOMPARE(k.query(QStringLiteral("SELECT count(*) AS n FROM uji WHERE waktu = ?"), {tersimpan})
                     .at(0)
                     .nilai(QStringLiteral("n"))
                     .toInt(),
                 1);
        // Splits the expected text into its first ten characters, the date, and what follows the
        // blank, the time: 2025-03-30 and 01:59:59 in the first case. They are compared
        // separately, so no date-time in the machine's zone has to be formed for the skipped hour.
        const QDate tanggal = QDate::fromString(tersimpan.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime jam = QTime::fromString(tersimpan.mid(11), QStringLiteral("HH:mm:ss"));
        for (const Rows& r : {k.query(QStringLiteral("SELECT waktu FROM uji WHERE id = ?"), {1}),
                              k.query(QStringLiteral("SELECT waktu FROM uji"))}) {
            const Baris b = r.at(0);
            QCOMPARE(b.teks(QStringLiteral("waktu")), tersimpan);
            QCOMPARE(b.nilai(QStringLiteral("waktu")).typeId(), QMetaType::QDateTime);
            QCOMPARE(b.waktuTersimpan(QStringLiteral("waktu")).date(), tanggal);
            QCOMPARE(b.waktuTersimpan(QStringLiteral("waktu")).time(), jam);
            // As local time it is the value written, where the zone has that hour at all.
            if (masuk.typeId() == QMetaType::QDateTime)
                QCOMPARE(b.waktu(QStringLiteral("waktu")), masuk.toDateTime());
        }
    }

    void kolomMenurutNamaTanpaBedaHuruf_data() { DatabaseUji::tambahKolomJenis(); }
    // Looks columns up by their alias in several spellings, and by a name that is not in the
    // result.
    void kolomMenurutNamaTanpaBedaHuruf()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        k.execute(QStringLiteral("INSERT INTO uji (id, teks, angka) VALUES (?, ?, ?)"),
                  {7, QString(""), Null()});
        const Rows r = k.query(QStringLiteral("SELECT teks AS NamaBarang, angka AS Jumlah FROM uji"));
        // The names come back spelled as in the SELECT; it is the lookup by name below that
        // ignores case.
        QCOMPARE(r.kolom(), (QStringList{QStringLiteral("NamaBarang"), QStringLiteral("Jumlah")}));
        const Baris b = r.at(0);
        for (const char* nama : {"NamaBarang", "namabarang", "NAMABARANG"}) {
            QVERIFY(b.ada(QLatin1String(nama)));
            QVERIFY(!b.isNull(QLatin1String(nama)));
            // A null and an empty QString compare equal, so this line alone would pass for a NULL
            // cell too. The isNull() check before it is what proves the cell holds an empty text.
            QCOMPARE(b.teks(QLatin1String(nama)), QString());
        }
        QVERIFY(b.isNull(QStringLiteral("jumlah")));
        // An unknown name must fail instead of giving an empty value, which would look like a NULL
        // cell.
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, b.nilai(QStringLiteral("Harga")));
    }

    void jumlahBarisBerubah_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows three rows through changes that find all, some or none of them and checks the number
    // execute() returns each time.
    void jumlahBarisBerubah()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelNilai(k);
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(k.execute(QStringLiteral("INSERT INTO uji (id, angka) VALUES (?, ?)"), {id, 10}), 1);
        // No row has id 99. That is not an error, so the count 0 is the one sign a caller gets
        // that nothing was found.
        QCOMPARE(k.execute(QStringLiteral("UPDATE uji SET angka = ? WHERE id = ?"), {5, 99}), 0);
        // A row found but left unchanged still counts: "success means a row was found".
        QCOMPARE(k.execute(QStringLiteral("UPDATE uji SET angka = ? WHERE id = ?"), {10, 1}), 1);
        QCOMPARE(k.execute(QStringLiteral("UPDATE uji SET angka = angka + 1")), 3);
        // Rows 1 and 2 go, which leaves row 3. Deleting id 1 once more must therefore count 0.
        QCOMPARE(k.execute(QStringLiteral("DELETE FROM uji WHERE id IN (?, ?)"), {1, 2}), 2);
        QCOMPARE(k.execute(QStringLiteral("DELETE FROM uji WHERE id = ?"), {1}), 0);
        // Row 3 is still there to be read, yet execute() answers 0: it counts rows changed, not
        // rows found by a SELECT.
        QCOMPARE(k.execute(QStringLiteral("SELECT * FROM uji")), 0);
    }

    // ganda says whether the code collides with the stored "Budi". Case makes no difference to the
    // key.
    void kunciGanda_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("ganda");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: sama persis", qPrintable(j)) << j << QStringLiteral("Budi") << true;
            QTest::addRow("%s: huruf besar", qPrintable(j)) << j << QStringLiteral("BUDI") << true;
            QTest::addRow("%s: huruf kecil", qPrintable(j)) << j << QStringLiteral("budi") << true;
            // A blank at the end makes another key. This needs a collation without padding on the
            // server: one that pads would take "Budi " and "Budi" for the same key and refuse the
            // row.
            QTest::addRow("%s: blank di ujung berbeda", qPrintable(j))
                << j << QStringLiteral("Budi ") << false;
            QTest::addRow("%s: kode lain", qPrintable(j)) << j << QStringLiteral("Budi2") << false;
        }
    }
    // Stores "Budi" first, then inserts the code of the case, which must either be refused as
    // KunciGanda, leaving a text in lastError(), or go in as one row.
    void kunciGanda()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kode);
        QFETCH(bool, ganda);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        const QString sql = QStringLiteral("INSERT INTO Pelanggan (Kode, Nama) VALUES (?, ?)");
        k.execute(sql, {QStringLiteral("Budi"), QStringLiteral("Budi Santoso")});
        if (ganda) {
            WP_HARUS_GAGAL(JenisGalat::KunciGanda, k.execute(sql, {kode, QStringLiteral("lain")}));
            QVERIFY(!k.lastError().isEmpty());
        } else {
            QCOMPARE(k.execute(sql, {kode, QStringLiteral("lain")}), 1);
        }
    }

    // The counts refer to the two rows the test stores, K1 with PEMASUKAN and K2 with Pengeluaran.
    // The value is tried both written into the SQL and bound, as the two can reach the server with
    // different collations.
    void cocokTanpaBedaHuruf_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("jumlah");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: teks tetap di SQL", qPrintable(j))
                << j << QStringLiteral("SELECT count(*) AS n FROM Pelanggan WHERE Jenis = 'Pemasukan'")
                << QVariantList() << 1;
            QTest::addRow("%s: parameter", qPrintable(j))
                << j << QStringLiteral("SELECT count(*) AS n FROM Pelanggan WHERE Jenis = ?")
                << QVariantList{QStringLiteral("pemasukan")} << 1;
            QTest::addRow("%s: blank di ujung tidak cocok", qPrintable(j))
                << j << QStringLiteral("SELECT count(*) AS n FROM Pelanggan WHERE Jenis = ?")
                << QVariantList{QStringLiteral("Pemasukan ")} << 0;
            // Without regard to case PEMASUKAN sorts before pengeluaran and Pengeluaran is equal
            // to it, so one row is smaller. Compared by bytes, both stored texts would come first
            // because of their capital P, and the count would be 2.
            QTest::addRow("%s: urutan tanpa beda huruf", qPrintable(j))
                << j << QStringLiteral("SELECT count(*) AS n FROM Pelanggan WHERE Jenis < ?")
                << QVariantList{QStringLiteral("pengeluaran")} << 1;
        }
    }
    // Stores the two rows in other capitals than the cases ask for, so a comparison that minds
    // case gives a different count.
    void cocokTanpaBedaHuruf()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, jumlah);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        const QString isi = QStringLiteral("INSERT INTO Pelanggan (Kode, Jenis) VALUES (?, ?)");
        k.execute(isi, {QStringLiteral("K1"), QStringLiteral("PEMASUKAN")});
        k.execute(isi, {QStringLiteral("K2"), QStringLiteral("Pengeluaran")});
        QCOMPARE(k.query(sql, params).at(0).nilai(QStringLiteral("n")).toInt(), jumlah);
    }

    // Cases around the limit of 250 for Nama. The limit is in characters, not bytes: 250 letters
    // of two bytes take 500 bytes and are still accepted.
    void teksTerlaluPanjang_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<bool>("diterima");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: 250 huruf", qPrintable(j)) << j << QString(250, QLatin1Char('a')) << true;
            QTest::addRow("%s: 251 huruf", qPrintable(j)) << j << QString(251, QLatin1Char('a')) << false;
            QTest::addRow("%s: 250 huruf bukan ASCII", qPrintable(j))
                << j << QString(250, QChar(0xE9)) << true;
            QTest::addRow("%s: 251 huruf bukan ASCII", qPrintable(j))
                << j << QString(251, QChar(0xE9)) << false;
            // length() of the desktop file stops at a NUL: such a text is refused whatever its length.
            QTest::addRow("%s: NUL di tengah teks panjang", qPrintable(j))
                << j << QStringLiteral("ab") + QChar(0) + QString(5000, QLatin1Char('a')) << false;
            // Two characters, so the length alone cannot be the reason for the refusal; the
            // expected kind is TerlaluPanjang all the same.
            QTest::addRow("%s: NUL di teks pendek", qPrintable(j))
                << j << QStringLiteral("a") + QChar(0) << false;
        }
    }
    // An accepted text must be stored whole, not cut. A refused one must fail on INSERT and on
    // UPDATE alike and leave the table as it was.
    void teksTerlaluPanjang()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, nama);
        QFETCH(bool, diterima);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        const QString sql = QStringLiteral("INSERT INTO Pelanggan (Kode, Nama) VALUES (?, ?)");
        if (diterima) {
            QCOMPARE(k.execute(sql, {QStringLiteral("A"), nama}), 1);
            QCOMPARE(k.query(QStringLiteral("SELECT Nama FROM Pelanggan")).at(0).teks(QStringLiteral("Nama")),
                     nama);
        } else {
            WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, k.execute(sql, {QStringLiteral("A"), nama}));
            // A short row is stored so that the UPDATE below has something to find; without a
            // matching row no value would be written and nothing would be refused.
            k.execute(sql, {QStringLiteral("B"), QStringLiteral("pendek")});
            WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang,
                           k.execute(QStringLiteral("UPDATE Pelanggan SET Nama = ? WHERE Kode = ?"),
                                     {nama, QStringLiteral("B")}));
            // One row with "pendek" proves both refusals at once: the insert of A left nothing,
            // and the update did not touch B.
            const Rows r = k.query(QStringLiteral("SELECT Kode, Nama FROM Pelanggan"));
            QCOMPARE(r.size(), 1);
            QCOMPARE(r.at(0).teks(QStringLiteral("Nama")), QStringLiteral("pendek"));
        }
    }

    // A missing table and a missing column, in statements with and without parameters, because on
    // the server those take different paths: prepared statement or plain text.
    void tabelAtauKolomTidakAda_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: tabel", qPrintable(j))
                << j << QStringLiteral("SELECT * FROM TidakAda") << QVariantList();
            QTest::addRow("%s: tabel dengan parameter", qPrintable(j))
                << j << QStringLiteral("UPDATE TidakAda SET a = ?") << QVariantList{1};
            QTest::addRow("%s: kolom", qPrintable(j))
                << j << QStringLiteral("SELECT TidakAda FROM Pelanggan") << QVariantList();
            QTest::addRow("%s: kolom yang diisi", qPrintable(j))
                << j << QStringLiteral("INSERT INTO Pelanggan (Kode, TidakAda) VALUES (?, ?)")
                << QVariantList{QStringLiteral("A"), 1};
            // The name begins with that of a table that does exist, so a check that compares just
            // the start of the name would be fooled.
            QTest::addRow("%s: tabel lain dengan parameter", qPrintable(j))
                << j << QStringLiteral("SELECT * FROM Pelanggan_Lama WHERE Kode = ?") << QVariantList{1};
        }
    }
    // Sends the same statement through query() and execute(), also where it is an UPDATE or
    // INSERT. Both must give the same kind, since callers tell a missing table or column from
    // other errors by it.
    void tabelAtauKolomTidakAda()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, k.query(sql, params));
        WP_HARUS_GAGAL(JenisGalat::TidakAdaTabelKolom, k.execute(sql, params));
        QVERIFY(!k.lastError().isEmpty());
    }

    // Commands that must be refused as a whole: two statements in one call, and a number of values
    // that does not match the placeholders, one for two and two for one.
    void perintahSalah_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: dua perintah sekaligus", qPrintable(j))
                << j << QStringLiteral("CREATE TABLE a (x INT); CREATE TABLE b (x INT)") << QVariantList();
            QTest::addRow("%s: parameter kurang", qPrintable(j))
                << j << QStringLiteral("INSERT INTO Pelanggan (Kode, Nama) VALUES (?, ?)")
                << QVariantList{QStringLiteral("A")};
            QTest::addRow("%s: parameter lebih", qPrintable(j))
                << j << QStringLiteral("INSERT INTO Pelanggan (Kode) VALUES (?)")
                << QVariantList{QStringLiteral("A"), QStringLiteral("B")};
        }
    }
    // Checks the kind of the error and, more importantly, that nothing of the refused command was
    // done.
    void perintahSalah()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        WP_HARUS_GAGAL(JenisGalat::Lain, k.execute(sql, params));
        // Table a must be missing too, not just b: running the first statement and refusing the
        // second would show here.
        QCOMPARE(k.daftarTabel(), QStringList{QStringLiteral("Pelanggan")});
        QCOMPARE(k.query(QStringLiteral("SELECT count(*) AS n FROM Pelanggan")).at(0).nilai(0).toInt(), 0);
    }

    // Version texts as servers report them, with the collation expected for each. They go straight
    // into kolasiUntukServer(), so no database is opened.
    void kolasiMenurutJenisServer_data()
    {
        QTest::addColumn<QString>("versi");
        QTest::addColumn<QString>("kolasi");
        QTest::newRow("MariaDB 10.11") << "10.11.6-MariaDB-0+deb12u1"
                                       << "utf8mb4_unicode_nopad_ci";
        QTest::newRow("MariaDB 11") << "11.4.2-MariaDB"
                                    << "utf8mb4_unicode_nopad_ci";
        // The text starts with 5.5.5 but the server is MariaDB. The expected collation is the one
        // of the other MariaDB rows, so the leading number may not decide.
        QTest::newRow("MariaDB lewat MySQL 5.5 di depan") << "5.5.5-10.6.12-MariaDB-log"
                                                          << "utf8mb4_unicode_nopad_ci";
        QTest::newRow("MySQL 8.0") << "8.0.36"
                                   << "utf8mb4_0900_ai_ci";
        QTest::newRow("MySQL 8.4") << "8.4.0-commercial"
                                   << "utf8mb4_0900_ai_ci";
        QTest::newRow("MySQL 9") << "9.1.0"
                                 << "utf8mb4_0900_ai_ci";
        // MySQL 5.7 does not have utf8mb4_0900_ai_ci, which came with 8.0, so an older collation
        // is expected. That one pads, unlike those in the rows above.
        QTest::newRow("MySQL 5.7") << "5.7.44-log"
                                   << "utf8mb4_unicode_ci";
    }
    void kolasiMenurutJenisServer()
    {
        QFETCH(QString, versi);
        QFETCH(QString, kolasi);
        QCOMPARE(kolasiUntukServer(versi), kolasi);
    }
    void kolasiKoneksi_data() { DatabaseUji::tambahKolomJenis(); }
    // kolasiTeks() has no name to give for SQLite, where the tables here carry NOCASE in their own
    // columns.
    void kolasiKoneksi()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        if (db.sqlite()) {
            QCOMPARE(kolasiTeks(*db.koneksi()), QString());
            return;
        }
        // The test server is MariaDB: the session speaks its no-pad collation.
        QCOMPARE(kolasiTeks(*db.koneksi()), QStringLiteral("utf8mb4_unicode_nopad_ci"));
        // Asks the server itself as well, so a name that is merely reported but not in force for
        // the session is caught.
        QCOMPARE(
            db.koneksi()->query(QStringLiteral("SELECT @@collation_connection")).at(0).nilai(0).toString(),
            QStringLiteral("utf8mb4_unicode_nopad_ci"));
    }

    void gabung_data() { DatabaseUji::tambahKolomJenis(); }
    // Joins two columns with a bound text between them, using the expression that gabung() writes
    // for the engine.
    void gabung()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        buatTabelPelanggan(k);
        k.execute(QStringLiteral("INSERT INTO Pelanggan (Kode, Nama) VALUES (?, ?)"),
                  {QStringLiteral("P01"), QStringLiteral("Ani")});
        // The "?" is handed to gabung() as one of the parts and must come out as a placeholder. It
        // stands before the one in WHERE, so the separator has to be bound first and the code
        // second.
        const QString sql =
            QStringLiteral("SELECT %1 AS hasil FROM Pelanggan WHERE Kode = ?")
                .arg(k.gabung({QStringLiteral("Kode"), QStringLiteral("?"), QStringLiteral("Nama")}));
        QCOMPARE(
            k.query(sql, {QStringLiteral(" - "), QStringLiteral("P01")}).at(0).teks(QStringLiteral("hasil")),
            QStringLiteral("P01 - Ani"));
    }

    void daftarTabelDanKolom_data() { DatabaseUji::tambahKolomJenis(); }
    // Follows the lists from an empty database through two new tables.
    void daftarTabelDanKolom()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        Koneksi& k = *db.koneksi();
        QCOMPARE(k.daftarTabel(), QStringList());
        buatTabelPelanggan(k);
        k.execute(QStringLiteral("CREATE TABLE Akun (NoAkun VARCHAR(20), Saldo DOUBLE)"));
        // Akun was created last but comes first: the tables are listed by name, not by age.
        QCOMPARE(k.daftarTabel(), (QStringList{QStringLiteral("Akun"), QStringLiteral("Pelanggan")}));
        // The columns come in the order of the table's definition, where Nama stands before Jenis.
        QCOMPARE(k.daftarKolom(QStringLiteral("Pelanggan")),
                 (QStringList{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Jenis")}));
        // An unknown table gives an empty list and no error, unlike a SELECT on it.
        QCOMPARE(k.daftarKolom(QStringLiteral("TidakAda")), QStringList());
    }

    // Checks the connection object that stands in before a database is open: its calls must throw
    // KoneksiPutus, so code holding it needs no check for a null pointer.
    void koneksiTertutup()
    {
        // The full name is needed because inside the class koneksiTertutup means this test itself.
        const KoneksiPtr k = wp::db::koneksiTertutup();
        QVERIFY(!k->isOpen());
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, k->query(QStringLiteral("SELECT 1")));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, k->execute(QStringLiteral("DELETE FROM Barang")));
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, k->daftarTabel());
        // Opening a transaction must fail in the constructor already, so no Transaksi object comes
        // into being. The depth checked at the end must still be 0.
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, Transaksi t(*k));
        // Compares the message's wording. If nothing were thrown this block would pass unnoticed,
        // but the same query has already been shown to throw above.
        try {
            k->query(QStringLiteral("SELECT 1"));
        } catch (const DbError& e) {
            QCOMPARE(e.pesan(), QStringLiteral("Koneksi database belum terbuka"));
        }
        QCOMPARE(k->kedalamanTransaksi(), 0);
    }

    void koneksiDitutup_data() { DatabaseUji::tambahKolomJenis(); }
    // Closes a connection got from bukaLagi(), so the one db.koneksi() hands out is not closed
    // under the DatabaseUji. A query afterwards must give the same kind of error as a connection
    // that was never open.
    void koneksiDitutup()
    {
        QFETCH(QString, jenis);
        DatabaseUji db(jenis);
        const KoneksiPtr k = db.bukaLagi();
        QVERIFY(k->isOpen());
        k->close();
        QVERIFY(!k->isOpen());
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, k->query(QStringLiteral("SELECT 1")));
    }
};

// Runs the tests with a QCoreApplication, without any windows. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKoneksi)
#include "tst_Koneksi.moc"
