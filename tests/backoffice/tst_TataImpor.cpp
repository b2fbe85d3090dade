// The imports without widgets: sheets read by header names, the item conversions, one transaction per
// import with refused rows counted, and the customer import's numbers. Writes run on both engines.
#include "backoffice/TataImpor.h"
#include "platform/workbook/Workbook.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace wp;
using workbook::Sel;

namespace {

// Reads the literal as UTF-8, so a two-byte escape such as \xc3\xa9 becomes one character. A NUL
// would end the literal, so a cell holding one cannot be built through this helper.
Sel t(const char* s)
{
    return Sel::dariTeks(QString::fromUtf8(s));
}

// A one-sheet workbook written by the program's own writer and read back by its reader.
workbook::Lembar lembarDari(const QList<QList<Sel>>& baris)
{
    // The folder and the workbook in it are deleted when dir goes out of scope. The return
    // expression below is evaluated before that, so the file is still there while it is read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uji.xlsx"));
    workbook::PenulisXlsx p(path);
    const int l = p.tambahLembar(QStringLiteral("Data"));
    // The writer takes zero-based row and column positions. Rows may differ in length, and a blank
    // Sel() is written like any other cell.
    for (int r = 0; r < baris.size(); ++r)
        for (int c = 0; c < baris[r].size(); ++c)
            p.tulis(l, r, c, baris[r][c]);
    // Must come before the read: p is still alive when the return expression runs, so its
    // destructor cannot be what completes the file.
    p.simpan();
    // value(0) gives a default-constructed sheet when the reader found none, so a failed read
    // shows up as a wrong row count in the test and not as an access out of range.
    return workbook::bacaWorkbook(path).lembar.value(0);
}

// Builds a fresh database of the given engine: first the tables, then the added columns, which
// need the tables to exist. The caller owns the result, and a reference taken from koneksi() is
// good only while that owner lives, so the tests keep d beside k.
std::unique_ptr<DatabaseUji> database(const QString& jenis)
{
    auto d = std::make_unique<DatabaseUji>(jenis);
    buatTabelPada(*d->koneksi());
    tambahKolomPada(*d->koneksi());
    return d;
}

// Every row of a table, each cell as text, in the order of its code.
QList<QStringList> isiTabel(db::Koneksi& k, const QString& tabel)
{
    // An identifier cannot be a bound value, so the table name is joined into the statement; the
    // callers pass a layout's own table name. The import refuses repeated codes, so sorting by
    // Kode leaves no ties and two tables can be compared row by row.
    const db::Rows r = k.query(QStringLiteral("SELECT * FROM ") + tabel + QStringLiteral(" ORDER BY Kode"));
    QList<QStringList> hasil;
    for (const db::Baris b : r) {
        QStringList sel;
        // NULL gets a mark of its own, so a column that is NULL in one table and empty text in the
        // other compares as different.
        for (int i = 0; i < r.kolom().size(); ++i)
            sel << (b.isNull(r.kolom()[i]) ? QStringLiteral("<NULL>") : b.teks(i));
        hasil << sel;
    }
    return hasil;
}

int hitung(db::Koneksi& k, const QString& tabel)
{
    // A count without GROUP BY returns one row even for an empty table, so at(0) needs no check.
    return k.query(QStringLiteral("SELECT count(*) AS n FROM ") + tabel).at(0).nilai(0).toInt();
}

} // namespace

// QtTest runs a slot named x_data before x and then calls x once per row it added. The tests that
// write take the engine name from the "jenis" column and open databases of their own, so none
// depends on the rows another test left or on the order in which they run.
class TstTataImpor : public QObject {
    Q_OBJECT
private slots:
    // Gives a layout position, the cell's text and the value the conversion must give. The
    // expected values are variants because the conversions differ in type: codes, prices and stock
    // stay text, while the expiry becomes a date-time.
    void ubahBarang_data()
    {
        // The positions used here are 0 for the code, 1 the name, 5 the selling price, 8 the
        // stock, 11 the minimum stock and 12 the expiry. Inserting a column into the item layout
        // shifts them.
        QTest::addColumn<int>("kolom"); // layout position
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QVariant>("tersimpan");
        const QString enam = QString(60, QLatin1Char('x'));
        QTest::newRow("code trimmed") << 0 << " X1 " << QVariant(QStringLiteral("X1"));
        QTest::newRow("code cut at 50") << 0 << enam << QVariant(QString(50, QLatin1Char('x')));
        // A number is read from the start of the text up to the first character that does not fit.
        // The comma is such a character, so "1,500" gives "1", while "1500" in the next row is
        // read whole.
        QTest::newRow("price 1,500 reads 1") << 5 << "1,500" << QVariant(QStringLiteral("1"));
        QTest::newRow("price 1500") << 5 << "1500" << QVariant(QStringLiteral("1500"));
        // Text with no number at its start gives "0", not an empty value or NULL.
        QTest::newRow("stock word") << 8 << "abc" << QVariant(QStringLiteral("0"));
        // This column is trimmed but not read as a number; a numeric conversion would have cut it
        // to "5".
        QTest::newRow("min stock kept as text") << 11 << " 5 pcs " << QVariant(QStringLiteral("5 pcs"));
        // Empty text and a word that is no date give the same far-off expiry, 12 December 9999 at
        // midnight, and do not refuse the row.
        QTest::newRow("expiry empty") << 12 << "" << QVariant(QDateTime(QDate(9999, 12, 12), QTime(0, 0)));
        QTest::newRow("expiry word") << 12 << "besok"
                                     << QVariant(QDateTime(QDate(9999, 12, 12), QTime(0, 0)));
        // Slashed dates are month first: 3/15/2027 has no reading with the day first, as there is
        // no month 15.
        QTest::newRow("expiry date") << 12 << "3/15/2027"
                                     << QVariant(QDateTime(QDate(2027, 3, 15), QTime(0, 0)));
        // The preview's own text of a date-time cell: its date is the expiry.
        QTest::newRow("expiry date and time as previewed")
            << 12 << teksPratinjau(Sel::dariTanggal(QDateTime(QDate(2027, 1, 15), QTime(14, 30))))
            << QVariant(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
        // With one second past midnight the cell still has a time part. The result must be the day
        // at 00:00:00, neither the 9999 date nor a value that keeps the second.
        QTest::newRow("expiry midnight-past as previewed")
            << 12 << teksPratinjau(Sel::dariTanggal(QDateTime(QDate(2027, 1, 15), QTime(0, 0, 1))))
            << QVariant(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
        // An emoji across the 50th place is kept whole or left out, never half of it.
        const QString x49(49, QLatin1Char('x'));
        // The limit of 50 counts the emoji as one character: 49 x's and the emoji make 50, and
        // "yz" is dropped. In QString units the result is 51 long, because the emoji takes two
        // UTF-16 units; a plain cut at 50 units would split the pair.
        QTest::newRow("name cut before an emoji") << 1 << x49 + QStringLiteral("\U0001F600yz")
                                                 << QVariant(x49 + QStringLiteral("\U0001F600"));
    }
    void ubahBarang()
    {
        QFETCH(int, kolom);
        QFETCH(QString, sel);
        QFETCH(QVariant, tersimpan);
        // The conversion is taken from the layout's own column, so a row fails when the conversion
        // is wrong and also when the layout assigns another conversion to that position.
        QCOMPARE(nilaiImpor(sel, tataImporBarang().kolom[kolom].ubah), tersimpan);
    }

    // Columns are found by header name without regard to case and come out in layout order. The
    // first sheet row supplies the headers and is not a preview row, so three sheet rows give two.
    void pratinjauMenurutNamaKolom()
    {
        // Columns reordered, a header in other case, a column the layout lacks, no "Lokasi".
        const workbook::Lembar l = lembarDari({
            {t("HargaJual"), t("lain"), t("KODE"), t("satuan"), t("Expired")},
            {Sel::dariAngka(1500), t("x"), t("B1"), t("PCS"), Sel::dariTanggal(QDate(2027, 3, 15))},
            {t("1,500"), t("y"), t(" B2 "), Sel(), Sel()},
        });
        const QList<QStringList> p = bacaPratinjau(l, tataImporBarang());
        QCOMPARE(p.size(), 2);
        // A preview row has the layout's 15 entries although the sheet has five columns. A column
        // missing from the sheet leaves an empty entry in its place, so later positions do not
        // shift.
        QCOMPARE(p[0].size(), 15);
        QCOMPARE(p[0][0], QStringLiteral("B1"));
        QCOMPARE(p[0][3], QStringLiteral("PCS"));
        // The price stands in sheet column 0 but arrives at layout position 5. The number cell
        // 1500 appears as "1500", without a decimal part.
        QCOMPARE(p[0][5], QStringLiteral("1500"));
        QCOMPARE(p[0][12], QStringLiteral("3/15/2027"));
        QCOMPARE(p[0][13], QString()); // Lokasi
        // The preview keeps the blanks around the code and the comma in the price. Trimming and
        // number reading belong to nilaiImpor, which runs when the row is stored.
        QCOMPARE(p[1][0], QStringLiteral(" B2 "));
        QCOMPARE(p[1][5], QStringLiteral("1,500"));
        // The date's preview text must read back to the same day, because the import converts that
        // text and not the original cell.
        QCOMPARE(nilaiImpor(p[0][12], UbahImpor::Tanggal),
                 QVariant(QDateTime(QDate(2027, 3, 15), QTime(0, 0))));
    }

    // Workbooks other programs wrote go in as they read: every row of inline strings, and an empty
    // shared string an empty code (refused), never the text before it.
    void workbookProgramLain_data() { DatabaseUji::tambahKolomJenis(); }
    void workbookProgramLain()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        // FOLDER_ASING has to be defined as a quoted string: the compiler joins it with the "/"
        // next to it into one literal.
        const QString asing = QStringLiteral(FOLDER_ASING "/");
        const workbook::Workbook python =
            workbook::bacaWorkbook(asing + QStringLiteral("pustaka-python.xlsx"));
        // Both workbooks go into the same database, so the second import also meets the codes the
        // first one stored.
        const HasilImpor a =
            simpanImpor(k, tataImporBarang(), bacaPratinjau(python.lembar[0], tataImporBarang()));
        QCOMPARE(a.tersimpan, 5);
        QCOMPARE(a.ditolak, 0);
        const db::Rows py =
            k.query(QStringLiteral("SELECT Nama, Satuan, HargaJual FROM MASTERBARANG WHERE Kode = 'PY003'"));
        QCOMPARE(py.at(0).teks(QStringLiteral("Nama")), QStringLiteral("Minyak 1 L"));
        QCOMPARE(py.at(0).teks(QStringLiteral("Satuan")), QStringLiteral("BTL"));
        QCOMPARE(py.at(0).teks(QStringLiteral("HargaJual")), QStringLiteral("18250.5"));

        const workbook::Workbook suite = workbook::bacaWorkbook(asing + QStringLiteral("suite-kantor.xlsx"));
        const HasilImpor b =
            simpanImpor(k, tataImporBarang(), bacaPratinjau(suite.lembar[0], tataImporBarang()));
        // Three rows are stored and two refused for an empty code. Those two still appear in
        // kodeDitolak, as empty strings, so the list has one entry per refused row.
        QCOMPARE(b.tersimpan, 3);
        QCOMPARE(b.kodeDitolak, (QStringList{QString(), QString()}));
        // Five rows from the first workbook and three from the second.
        QCOMPARE(hitung(k, QStringLiteral("MASTERBARANG")), 8);
        QVERIFY(k.query(QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode = 'blank2'")).empty());
        const db::Rows b1 =
            k.query(QStringLiteral("SELECT Expired, HargaJual FROM MASTERBARANG WHERE Kode = 'B1'"));
        // The day at midnight exactly, as the shop's clock stores it, whatever the machine's zone.
        QCOMPARE(b1.at(0).waktu(QStringLiteral("Expired")), QDateTime(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC));
        QCOMPARE(b1.at(0).teks(QStringLiteral("HargaJual")), QStringLiteral("65000"));
        QCOMPARE(k.query(QStringLiteral("SELECT HargaJual FROM MASTERBARANG WHERE Kode = 'B3'"))
                     .at(0)
                     .teks(QStringLiteral("HargaJual")),
                 QStringLiteral("1500"));
        // The code keeps its leading zeros. Read as a number it would have become 12, and this
        // query would find no row.
        QCOMPARE(k.query(QStringLiteral("SELECT Nama FROM MASTERBARANG WHERE Kode = '0012'"))
                     .at(0)
                     .teks(QStringLiteral("Nama")),
                 QStringLiteral("Gula Pasir"));
    }

    // An .xls as real writers save it (a small one in the mini stream, a formula's cached price, a
    // boolean quantity, a date and time as the expiry) stores what the writer was told, as the same
    // sheet saved as .xlsx does.
    void xlsSepertiXlsx_data() { DatabaseUji::tambahKolomJenis(); }
    void xlsSepertiXlsx()
    {
        QFETCH(QString, jenis);
        const QString asing = QStringLiteral(FOLDER_ASING "/");
        for (const char* nama : {"js-biff8.xls", "js.xlsx"}) {
            // Each file gets a database of its own: both hold the same codes, so in a shared one
            // the second import would refuse them as duplicates.
            auto d = database(jenis);
            db::Koneksi& k = *d->koneksi();
            const workbook::Workbook wb = workbook::bacaWorkbookTerpisah(asing + QLatin1String(nama));
            const HasilImpor h = simpanImpor(k, tataImporBarang(), bacaPratinjau(wb.lembar[0], tataImporBarang()));
            QCOMPARE(h.tersimpan, 2);
            const db::Rows r = k.query(
                QStringLiteral("SELECT Nama, HargaJual, Qty, Expired FROM MASTERBARANG WHERE Kode = '0012'"));
            QCOMPARE(r.at(0).teks(QStringLiteral("Nama")), QStringLiteral("Kopi \u00e9 \u65e5"));
            QCOMPARE(r.at(0).teks(QStringLiteral("HargaJual")), QStringLiteral("1400"));
            QCOMPARE(r.at(0).teks(QStringLiteral("Qty")), QStringLiteral("1"));
            QCOMPARE(r.at(0).waktu(QStringLiteral("Expired")).date(), QDate(2027, 1, 15));
            // This t hides the cell helper t() until the end of the loop body.
            const db::Rows t = k.query(QStringLiteral("SELECT Nama, Qty FROM MASTERBARANG WHERE Kode = 'B3'"));
            QCOMPARE(t.at(0).teks(QStringLiteral("Nama")), QStringLiteral("Teh"));
            QCOMPARE(t.at(0).teks(QStringLiteral("Qty")), QStringLiteral("2.5"));
        }
    }

    void gandaDanKosongDihitung_data() { DatabaseUji::tambahKolomJenis(); }
    void gandaDanKosongDihitung()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        // The stored code is in capitals while the import brings "lama", so the refusal below
        // shows that codes are compared without regard to case.
        k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES ('LAMA', 'stored before')"));
        // The list has to be as wide as the item layout, 15 entries; those not filled here stay
        // empty and take their column's value for empty text.
        auto baris = [](const char* kode, const char* nama) {
            QStringList b(15);
            b[0] = QString::fromUtf8(kode);
            b[1] = QString::fromUtf8(nama);
            return b;
        };
        // B1 is stored; "lama" meets the stored LAMA; the blank code is refused; the second B1
        // meets the row stored earlier in this same import; B2 is stored. That makes two stored
        // and three refused.
        const HasilImpor h =
            simpanImpor(k, tataImporBarang(),
                        {baris("B1", "Satu"), baris("lama", "dup of stored"), baris("  ", "empty"),
                         baris("B1", "dup of earlier"), baris("B2", "Dua")});
        QCOMPARE(h.tersimpan, 2);
        QCOMPARE(h.ditolak, 3);
        // Refused codes are listed in sheet order and as they were read, so the blank one keeps
        // its two spaces.
        QCOMPARE(h.kodeDitolak, (QStringList{"lama", "  ", "B1"}));
        QCOMPARE(hitung(k, QStringLiteral("MASTERBARANG")), 3);
        const db::Rows r =
            k.query(QStringLiteral("SELECT Nama, Expired, HargaJual FROM MASTERBARANG WHERE Kode = 'B1'"));
        QCOMPARE(r.at(0).teks(QStringLiteral("Nama")), QStringLiteral("Satu"));
        QCOMPARE(r.at(0).waktu(QStringLiteral("Expired")).date(), QDate(9999, 12, 12));
        QCOMPARE(r.at(0).teks(QStringLiteral("HargaJual")), QStringLiteral("0"));
        // A duplicate is refused, not merged: the row that was there first keeps its name.
        QCOMPARE(
            k.query(QStringLiteral("SELECT Nama FROM MASTERBARANG WHERE Kode = 'LAMA'")).at(0).teks("Nama"),
            QStringLiteral("stored before"));
        // With refusals the closing message adds the counts and the codes, and a blank code is
        // shown as "(kosong)". With none refused it is the first line alone, as the last check
        // shows. The four trailing spaces are part of the text.
        const QString pesan = pesanHasilImpor(tataImporBarang(), h);
        QVERIFY(pesan.startsWith(QStringLiteral("Imported    \n")));
        QVERIFY(pesan.contains(QStringLiteral("Baris tersimpan: 2, baris ditolak: 3")));
        QVERIFY(pesan.contains(QStringLiteral("lama, (kosong), B1")));
        QCOMPARE(pesanHasilImpor(tataImporBarang(), HasilImpor{2, 0, {}}), QStringLiteral("Imported    "));
    }

    // A NUL (from "_x0000_") or another control character refuses its row, and the closing message
    // names every refused code whole.
    void karakterKendaliDitolak_data() { DatabaseUji::tambahKolomJenis(); }
    void karakterKendaliDitolak()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        auto baris = [](const QString& kode, const QString& nama) {
            QStringList b(15);
            b[0] = kode;
            b[1] = nama;
            return b;
        };
        // A string of length one holding U+0000, not an empty string. QString stores its length
        // separately, so the NUL can stand in the middle of a code.
        const QString nul(QChar(0));
        // The check covers the code (T02) as well as other columns (the names of T01 and T03). The
        // line feed in T04's name is allowed, which leaves one row stored and three refused.
        const HasilImpor h = simpanImpor(k, tataImporBarang(),
                                         {baris(QStringLiteral("T01"), QStringLiteral("a") + nul),
                                          baris(QStringLiteral("T") + nul + QStringLiteral("02"), "b"),
                                          baris(QStringLiteral("T03"), QStringLiteral("c\x1b")),
                                          baris(QStringLiteral("T04"), QStringLiteral("baris\ndua"))});
        QCOMPARE(h.tersimpan, 1);
        QCOMPARE(h.ditolak, 3);
        QCOMPARE(hitung(k, QStringLiteral("MASTERBARANG")), 1);
        const QString pesan = pesanHasilImpor(tataImporBarang(), h);
        // A NUL left in the message could end it early wherever it is handled as a C string,
        // losing the codes after it. It is shown as U+FFFD instead, and endsWith proves that T03
        // still follows.
        QVERIFY2(!pesan.contains(nul), qPrintable(pesan));
        QVERIFY2(pesan.endsWith(QStringLiteral("Kode ditolak: T01, T\uFFFD02, T03")), qPrintable(pesan));
    }

    // The window stores a sheet's preview rows straight from its cells: the same rows, values,
    // refusals and codes as the preview's texts give, for every kind of cell in every kind of column
    // of the four imports (headers in another case, one far right).
    void dariLembarSamaDenganDariTeks_data() { DatabaseUji::tambahKolomJenis(); }
    // Runs the two overloads of simpanImpor side by side: one takes the preview's texts, the other
    // the sheet itself. Their counts, refused codes and stored tables must agree, so a change to
    // how a cell becomes text has to hold for both.
    void dariLembarSamaDenganDariTeks()
    {
        QFETCH(QString, jenis);
        QList<Sel> macam{t("B1"), t("  spasi di tepi  "), Sel::dariTeks(QString(60, u'x')),
                         t("kaf\xc3\xa9 \xf0\x9f\x91\x8d"), Sel::dariAngka(1500), Sel::dariAngka(-2.5),
                         Sel::dariAngka(0.1 + 0.2), Sel::dariAngka(1e20), Sel::dariAngka(123456789012345678.0),
                         Sel::dariAngka(0), Sel::dariTanggal(QDate(2027, 3, 15)),
                         Sel::dariTanggal(QDateTime(QDate(2027, 1, 15), QTime(14, 30))), t("1/15/2027"),
                         t("15-01-2027 10:20"), t("12abc"), Sel(), t("  "), t("007")};
        // A year before 1000 (not a date the server's DATETIME takes).
        if (jenis == QLatin1String("sqlite"))
            macam << Sel::dariTanggal(QDate(999, 1, 2));
        // Codes that test refusal: blank, empty and with a control character, then codes from
        // number, date and overlong cells, and B1 in three spellings to bring out duplicates.
        const QList<Sel> kodeLain{t("  "), Sel(), t("a\x01b"), Sel::dariAngka(7),
                                  Sel::dariTanggal(QDate(2027, 3, 15)), t("B1"), t("b1"), t(" B1 "),
                                  Sel::dariTeks(QString(60, u'k'))};
        const qsizetype n = macam.size();
        for (const TataImpor* tata :
             {&tataImporBarang(), &tataImporSuplier(), &tataImporPelanggan(), &tataImporDokter()}) {
            workbook::Lembar l;
            const int jauh = 16000;
            // The last layout column is placed at 16000 while the others keep their positions,
            // which leaves a wide gap. The column after it, "lain", belongs to no layout.
            for (int c = 0; c < tata->kolom.size(); ++c)
                l.tambah(0, c + 1 == tata->kolom.size() ? jauh : c,
                         Sel::dariTeks(tata->kolom[c].sheet.toUpper()));
            l.tambah(0, jauh + 1, t("lain"));
            // Every kind of cell in every column of rows stored (a code of their own), rows whose code
            // is of another kind, and rows with a control character in one cell.
            const int lebar = int(tata->kolom.size());
            // (r + c) % n shifts the kinds by one per row, so over 8n rows a column meets each
            // kind eight times. Every fourth row takes its code from kodeLain, and the rest get a
            // unique K code, so that their other cells reach the table.
            for (int r = 0; r < 8 * n; ++r)
                for (int c = 0; c <= lebar; ++c) {
                    Sel isi = macam[(r + c) % n];
                    if (c == 0)
                        isi = r % 4 == 0 ? kodeLain[(r / 4) % kodeLain.size()]
                                         : Sel::dariTeks(QStringLiteral("K%1").arg(r));
                    else if (r % 8 == 1 && c == 1 + (r / 8) % lebar)
                        isi = t("a\x01b");
                    // Sheet row 0 holds the headers, so data row r goes to r + 1. With 15 layout
                    // columns, c = 13 stays at 13, c = 14 goes to 16000 and the extra c = 15 to
                    // 16001.
                    l.tambah(r + 1, c + 1 == lebar ? jauh : c == lebar ? jauh + 1 : c, isi);
                }
            l.selesai();
            // Two empty databases of the same engine; in one database the second import would find
            // its codes already stored.
            auto teks = database(jenis);
            auto sel = database(jenis);
            const HasilImpor h1 = simpanImpor(*teks->koneksi(), *tata, bacaPratinjau(l, *tata));
            const HasilImpor h2 = simpanImpor(*sel->koneksi(), *tata, l);
            QCOMPARE(h2.tersimpan, h1.tersimpan);
            QCOMPARE(h2.ditolak, h1.ditolak);
            QCOMPARE(h2.kodeDitolak, h1.kodeDitolak);
            // Keeps the comparison from passing on two nearly empty tables. Of the 8n rows 6n have
            // K codes, and n of those carry a control character, which leaves at least 5n to
            // store: 90 of 144 when n is 18.
            QVERIFY2(h1.tersimpan >= 5 * n && h1.ditolak >= 2 * n,
                     qPrintable(QStringLiteral("%1 %2").arg(h1.tersimpan).arg(h1.ditolak)));
            QCOMPARE(isiTabel(*sel->koneksi(), tata->tabel), isiTabel(*teks->koneksi(), tata->tabel));
        }
    }

    void gagalDiTengahTidakMenyisakan_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalDiTengahTidakMenyisakan()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        // The trigger makes the database fail on the third row, after P1 and P2 went in. SQLite's
        // ABORT undoes just the failing statement and leaves the transaction open, so the two
        // earlier rows disappear only if the import rolls back.
        if (d->sqlite())
            k.execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON MASTERPELANGGAN WHEN NEW.Kode = 'P3' "
                               "BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
        else
            k.execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON MASTERPELANGGAN FOR EACH ROW "
                               "BEGIN IF NEW.Kode = 'P3' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                               "'disk penuh'; END IF; END"));
        QList<QStringList> baris;
        for (const char* kode : {"P1", "P2", "P3", "P4"})
            baris << QStringList{QString::fromLatin1(kode), "n", "", "", "", "", "", ""};
        bool gagal = false;
        // A database error is not counted as a refused row. It ends the import and reaches the
        // caller as DbError.
        try {
            simpanImpor(k, tataImporPelanggan(), baris);
        } catch (const db::DbError&) {
            gagal = true;
        }
        QVERIFY(gagal);
        QCOMPARE(hitung(k, QStringLiteral("MASTERPELANGGAN")), 0);
    }

    void pelangganAngkaDanNull_data() { DatabaseUji::tambahKolomJenis(); }
    void pelangganAngkaDanNull()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        // "12 kali" gives 12, while "Rp 5000" has no number at its start and gives 0, as does the
        // empty text. The code " P1 " keeps its blanks, unlike an item's code, which is trimmed.
        const HasilImpor h =
            simpanImpor(k, tataImporPelanggan(),
                        {{" P1 ", "Ani", "Jl. A", "0812", "catatan", "12 kali", "Rp 5000", "grosir"},
                         {"P2", "Budi", "", "", "", "", "2.5", ""}});
        QCOMPARE(h.tersimpan, 2);
        const db::Rows r = k.query(QStringLiteral("SELECT * FROM MASTERPELANGGAN ORDER BY Nama"));
        QCOMPARE(r.at(0).teks(QStringLiteral("Kode")), QStringLiteral(" P1 "));
        QCOMPARE(r.at(0).teks(QStringLiteral("RatingTransaksi")), QStringLiteral("12"));
        QCOMPARE(r.at(0).teks(QStringLiteral("RatingAkumulasi")), QStringLiteral("0"));
        QCOMPARE(r.at(0).teks(QStringLiteral("Level")), QStringLiteral("grosir"));
        // Columns this import does not fill stay NULL and are not set to zero or empty text.
        QVERIFY(r.at(0).isNull(QStringLiteral("SaldoPiutang")));
        QVERIFY(r.at(0).isNull(QStringLiteral("Jenis")));
        QCOMPARE(r.at(1).teks(QStringLiteral("RatingTransaksi")), QStringLiteral("0"));
        QCOMPARE(r.at(1).teks(QStringLiteral("RatingAkumulasi")), QStringLiteral("2.5"));
    }

    void suplierDanDokterApaAdanya_data() { DatabaseUji::tambahKolomJenis(); }
    void suplierDanDokterApaAdanya()
    {
        QFETCH(QString, jenis);
        auto d = database(jenis);
        db::Koneksi& k = *d->koneksi();
        const QString panjang(60, QLatin1Char('n'));
        // The name is 62 characters with its two blanks and is stored whole; an item's name would
        // be cut at 50.
        QCOMPARE(simpanImpor(k, tataImporSuplier(), {{"S1", " " + panjang + " ", "", "", "", "", "", "ket"}})
                     .tersimpan,
                 1);
        const db::Rows s = k.query(QStringLiteral("SELECT * FROM MASTERSUPLIER"));
        QCOMPARE(s.at(0).teks(QStringLiteral("Nama")), " " + panjang + " ");
        QCOMPARE(s.at(0).teks(QStringLiteral("Keterangan")), QStringLiteral("ket"));
        // QString() compares equal to empty text, so the NULL check is made apart. The supplier's
        // balance is stored as empty text, whereas the customer's stays NULL.
        QVERIFY(!s.at(0).isNull(QStringLiteral("SaldoHutang")));
        QCOMPARE(s.at(0).teks(QStringLiteral("SaldoHutang")), QString());

        // A doctor's rating is stored as written, "7 kali"; the customer import would have reduced
        // it to 7.
        QCOMPARE(simpanImpor(k, tataImporDokter(), {{"D1", "dr. A", "", "", "", "", "", "5", "7 kali", "x"}})
                     .tersimpan,
                 1);
        const db::Rows dr = k.query(QStringLiteral("SELECT * FROM MASTERDOKTER"));
        QCOMPARE(dr.at(0).teks(QStringLiteral("RatingAkumulasi")), QStringLiteral("7 kali"));
        QCOMPARE(dr.at(0).teks(QStringLiteral("spesialis")), QString());
    }
};

QTEST_MAIN(TstTataImpor)
#include "tst_TataImpor.moc"
