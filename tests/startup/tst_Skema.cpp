// The schema on both engines: a new database, an older shape brought up to date, and the server road.
#include "startup/Skema.h"

#include "startup/Global.h"
#include "support/DatabaseUji.h"
#include "support/KoneksiDepan.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace wp;
using wp::db::JenisGalat;

namespace {

// Keeps the order of the definition, so a comparison with daftarKolom checks the order of the
// columns as well as their names.
QStringList namaKolom(const DefinisiTabel& t)
{
    QStringList n;
    for (const DefinisiKolom& c : t.kolom)
        n << c.nama;
    return n;
}

// The first column the server's create list gives each of its tables.
const QHash<QString, QString>& kolomPertamaServer()
{
    // Built once, on the first call. It names 30 tables (14 under kode, 15 under faktur, 1 under
    // jenis). The lookup minds case, so each name must be spelled as in DaftarTabel.
    static const QHash<QString, QString> peta = [] {
        QHash<QString, QString> p;
        for (const char* t : {"MASTERBARANG", "MASTERPELANGGAN", "MASTERSUPLIER", "MASTERDOKTER", "Kategori",
                              "KodeAuto", "KeluarMasuk", "Kas", "HistoryProgram", "RatingBarang",
                              "RatingBarang_Temp", "RatingBeliBarang", "RatingBeliBarang_Temp", "KodeOtomatis"})
            p.insert(QString::fromLatin1(t), QStringLiteral("kode"));
        for (const char* t : {"PenjualanGlobal", "PenjualanDetail", "PembelianGlobal", "PembelianDetail",
                              "ReturJualGlobal", "ReturJualDetail", "ReturBeliGlobal", "Hutang", "Piutang",
                              "BayarHutang", "BayarPiutang", "FakturPembelian", "FakturReturBeli",
                              "FakturPenjualan", "FakturReturJual"})
            p.insert(QString::fromLatin1(t), QStringLiteral("faktur"));
        p.insert(QStringLiteral("Pengaturan"), QStringLiteral("jenis"));
        return p;
    }();
    return peta;
}

// On the server road the first column stands in front; a like-named column of the table is that column.
QStringList kolomJalurServer(const DefinisiTabel& t)
{
    // value() gives an empty string for a table the map lacks, such as MASTERUSER, and that table
    // then keeps its own column list unchanged.
    const QString pertama = kolomPertamaServer().value(t.nama);
    if (pertama.isEmpty())
        return namaKolom(t);
    // FakturPenjualan shows the rule: faktur goes in first, the table's own Faktur is then
    // skipped, and the result is faktur, Jenis, Nilai, Tanggal. The comparison ignores case
    // because the two spellings differ.
    QStringList n{pertama};
    for (const QString& c : namaKolom(t))
        if (c.compare(pertama, Qt::CaseInsensitive) != 0)
            n << c;
    return n;
}

// Ignores case, since an engine may list a table under another spelling than the one it was
// created with.
bool adaTabel(db::Koneksi& k, const QString& nama)
{
    return k.daftarTabel().contains(nama, Qt::CaseInsensitive);
}

// Writes one placeholder per column, so {"Kode", "Nama"} becomes (Kode,Nama) VALUES (?,?). The two
// lists must have the same length and order. Names go into the SQL as they stand, values are
// bound, and a refusal leaves as the exception that WP_HARUS_GAGAL waits for.
void isiBaris(db::Koneksi& k, const QString& tabel, const QStringList& kolom, const QVariantList& nilai)
{
    QStringList tanda;
    for (int i = 0; i < kolom.size(); ++i)
        tanda << QStringLiteral("?");
    k.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabel, kolom.join(u','), tanda.join(u',')),
              nilai);
}

// Gives the type in capitals, without its length on the server (INT, VARCHAR) and as declared in
// SQLite (INTEGER). On the server the column must exist, as the first row is taken directly.
QString tipeKolom(db::Koneksi& k, const QString& tabel, const QString& kolom)
{
    if (k.dialek() == db::Dialek::MariaDb)
        return k.query(QStringLiteral("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                      "DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                       {tabel, kolom})
            .at(0)
            .teks(QStringLiteral("DATA_TYPE"))
            .toUpper();
    for (const db::Baris b : k.query(QStringLiteral("PRAGMA table_info(%1)").arg(tabel)))
        if (b.teks(QStringLiteral("name")).compare(kolom, Qt::CaseInsensitive) == 0)
            return b.teks(QStringLiteral("type")).toUpper();
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once per
// row of its data. Each database test builds its own database, so none relies on what another left
// behind. Only rutinGlobal assigns the program's global connection settings.
class TestSkema : public QObject {
    Q_OBJECT

private slots:
    void daftarTabel();
    // Supplies the jenis column that the test fetches, so the same body runs for each engine
    // listed there.
    void databaseKosong_data() { DatabaseUji::tambahKolomJenis(); }
    void databaseKosong();
    void bentukLama_data() { DatabaseUji::tambahKolomJenis(); }
    void bentukLama();
    void galatSebentarDicobaLagi();
    void jalurServer();
    void gandaHurufDikatakanSekali();
    void rutinGlobal();
    void skemaMenurutSql_data();
    void skemaMenurutSql();
};

// Needs no database: it pins the schema list itself, which the other tests then use as their
// measure. A column added or retyped in the schema must change the numbers here too.
void TestSkema::daftarTabel()
{
    const QList<DefinisiTabel>& d = DaftarTabel();
    QCOMPARE(d.size(), 39);
    QCOMPARE(d.first().nama, QStringLiteral("MASTERUSER"));
    QCOMPARE(d.at(37).nama, QStringLiteral("Service"));
    QCOMPARE(d.at(38).nama, QStringLiteral("MASTERDOKTER"));

    // The hash keys mind case, so MEMO and Memo are counted apart. The four counts add up to the
    // total: 304 + 27 + 8 + 1 = 340.
    QHash<QString, int> tipe;
    QStringList kunci;
    int jumlah = 0;
    // Stops before index 38, because MASTERDOKTER is checked by itself further down and isn't part
    // of these totals.
    for (int i = 0; i < 38; ++i) {
        for (const DefinisiKolom& c : d.at(i).kolom) {
            ++tipe[c.tipe];
            ++jumlah;
            if (c.kunci)
                kunci << d.at(i).nama + u'.' + c.nama;
        }
    }
    QCOMPARE(jumlah, 340);
    QCOMPARE(tipe.value(QStringLiteral("text(250)")), 304);
    QCOMPARE(tipe.value(QStringLiteral("DateTime")), 27);
    QCOMPARE(tipe.value(QStringLiteral("MEMO")), 8);
    QCOMPARE(tipe.value(QStringLiteral("Memo")), 1);
    // Proves there is no fifth type spelling. The checks above read with value(), which adds no
    // entry for a missing key, so they can't change this size.
    QCOMPARE(tipe.size(), 4);
    // Collected in table order and then column order. Any of these 38 tables not named here has no
    // key, which is why later tests may insert equal rows into Kategori or PenjualanGlobal.
    QCOMPARE(kunci, (QStringList{"MASTERUSER.Nama", "MASTERBARANG.Kode", "MASTERSUPLIER.Kode", "MASTERPELANGGAN.Kode",
                                 "KasKategori1.Nilai", "KasKategori2.Nilai", "BiayaKategori1.Nilai",
                                 "BiayaKategori2.Nilai", "StokOpname.Id", "Service.Faktur"}));
    QCOMPARE(CariTabel(QStringLiteral("Service"))->kolom.at(9).tipe, QStringLiteral("Memo"));
    QCOMPARE(CariTabel(QStringLiteral("MASTERUSER"))->kolom.size(), 65);

    const DefinisiTabel* dokter = CariTabel(QStringLiteral("masterdokter"));
    // The pointer is null for an unknown table, so this check must come before the first use of
    // dokter.
    QVERIFY(dokter);
    QCOMPARE(namaKolom(*dokter), (QStringList{"Kode", "Nama", "Alamat", "Telpon", "Email", "Rekening", "spesialis",
                                              "RatingTransaksi", "RatingAkumulasi", "keterangan"}));
    QVERIFY(dokter->kolom.first().kunci);
    QCOMPARE(dokter->kolom.last().tipe, QStringLiteral("MEMO"));

    // The search ignores case but returns the schema's own spelling. It matches whole names: one
    // extra letter after MASTERBARANG must find nothing.
    QCOMPARE(CariTabel(QStringLiteral("BAYARHUTANG"))->nama, QStringLiteral("BayarHutang"));
    QCOMPARE(CariTabel(QStringLiteral("fakturReturBeli"))->nama, QStringLiteral("FakturReturBeli"));
    QVERIFY(!CariTabel(QStringLiteral("MASTERBARANGX")));
}

// Follows one new database through creation, a second start, the keys, the length limits and the
// indexes. The steps share the same rows and tables, so their order matters.
void TestSkema::databaseKosong()
{
    QFETCH(QString, jenis);
    DatabaseUji d(jenis);
    db::Koneksi& k = *d.koneksi();

    // The shop's 39 tables and the posting marks' table, so that no posting makes a table on its way.
    QCOMPARE(buatTabelPada(k), 40);
    // The query itself would fail if the table or either column were missing; the empty result
    // shows that creation puts no mark in it.
    QVERIFY(k.query(QStringLiteral("SELECT Token, Hasil FROM ") + db::tabelTandaPosting()).empty());
    // Creating the tables doesn't give them all their columns; this second step adds the rest, so
    // it must run after buatTabelPada and must report some work on a new database.
    QVERIFY(tambahKolomPada(k) > 0);
    for (const DefinisiTabel& t : DaftarTabel())
        QCOMPARE(k.daftarKolom(t.nama), namaKolom(t));
    // 40 tables were made but 39 are listed, because daftarTabel leaves out the posting marks'
    // table.
    QCOMPARE(k.daftarTabel().size(), 39);

    // A second start finds everything in place.
    QCOMPARE(buatTabelPada(k), 0);
    QCOMPARE(tambahKolomPada(k), 0);

    isiBaris(k, "MASTERBARANG", {"Kode", "Nama"}, {"B001", "Sabun"});
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "MASTERBARANG", {"Kode", "Nama"}, {"B001", "Sikat"}));
    isiBaris(k, "MASTERUSER", {"Nama"}, {"Budi"});
    // BUDI is refused after Budi: a key ignores case on both engines. MASTERDOKTER shows the same
    // below with D1 and d1.
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "MASTERUSER", {"Nama"}, {"BUDI"}));
    isiBaris(k, "StokOpname", {"Id", "Kode"}, {"01022024B001", "B001"});
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "StokOpname", {"Id", "Kode"}, {"01022024B001", "B001"}));
    isiBaris(k, "MASTERDOKTER", {"Kode"}, {"D1"});
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "MASTERDOKTER", {"Kode"}, {"d1"}));

    // Only the keys refuse rows: names and document numbers may repeat.
    for (int i = 0; i < 2; ++i) {
        isiBaris(k, "Kategori", {"Kategori"}, {"Sabun"});
        isiBaris(k, "PenjualanGlobal", {"Faktur", "Tanggal"}, {"PJL001", QDateTime(QDate(2024, 2, 1), QTime(9, 5))});
    }
    // Finds both rows written as PJL001 though the search is in small letters, so equality on an
    // ordinary text column ignores case too.
    QCOMPARE(k.query("SELECT Faktur FROM PenjualanGlobal WHERE Faktur = ?", {"pjl001"}).size(), 2);

    // The limit is inclusive: 250 characters go in and 251 are refused. The Kas row shows that it
    // also holds on a column that isn't a key, and the refusal must be an error, never a silent
    // cut.
    const QString batas(250, u'x');
    isiBaris(k, "MASTERBARANG", {"Kode", "Nama"}, {"B002", batas});
    WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, isiBaris(k, "MASTERBARANG", {"Kode", "Nama"}, {"B003", batas + "x"}));
    WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, isiBaris(k, "Kas", {"Faktur"}, {batas + "x"}));
    // Far above 250, to show that a memo column such as Keterangan has no such limit and gives the
    // whole text back.
    const QString panjang(5000, u'y');
    isiBaris(k, "Kas", {"Faktur", "Keterangan", "PemasukanPengeluaran"}, {"K1", panjang, "PEMASUKAN"});
    isiBaris(k, "Kas", {"Faktur", "PemasukanPengeluaran"}, {"K2", "Pengeluaran"});
    // Only K1 may answer: its PEMASUKAN equals Pemasukan when case is ignored, while K2 holds the
    // other word.
    const db::Rows masuk = k.query("SELECT Faktur, Keterangan FROM Kas WHERE PemasukanPengeluaran = ?", {"Pemasukan"});
    QCOMPARE(masuk.size(), 1);
    QCOMPARE(masuk.at(0).teks("Faktur"), QStringLiteral("K1"));
    QCOMPARE(masuk.at(0).teks("Keterangan"), panjang);

    // The indexes stand only on the columns the built windows' queries read.
    auto namaIndeks = [&k] {
        // The server's catalogue has one row per indexed column, so without DISTINCT
        // ix_MASTERBARANG_Nama_Kode would come twice. There the backslash makes the underscore
        // literal; SQLite's LIKE has no escape sign by default, so its pattern goes without one.
        // SQLite's own key indexes start with sqlite_ and stay out.
        const db::Rows ix =
            k.dialek() == db::Dialek::MariaDb
                ? k.query("SELECT DISTINCT INDEX_NAME AS n FROM information_schema.STATISTICS WHERE "
                          "TABLE_SCHEMA = DATABASE() AND INDEX_NAME LIKE ?",
                          {"ix\\_%"})
                : k.query("SELECT name AS n FROM sqlite_master WHERE type = ? AND name LIKE ?",
                          {"index", "ix_%"});
        QStringList nama;
        for (const db::Baris b : ix)
            nama << b.teks("n");
        // The engines return names in no agreed order, so they are sorted here before the
        // comparison by position.
        nama.sort(Qt::CaseInsensitive);
        return nama;
    };
    // Must be kept in alphabetical order ignoring case, as namaIndeks() returns its names that
    // way.
    const QStringList dipakai{"ix_Biaya_Tanggal",
                              "ix_FakturPenjualan_Tanggal",
                              "ix_Hutang_Faktur",
                              "ix_Kas_Faktur",
                              "ix_Kas_Tanggal",
                              "ix_KeluarMasuk_Faktur",
                              "ix_KeluarMasuk_Tanggal",
                              "ix_MASTERBARANG_Nama_Kode",
                              "ix_PembelianDetail_Faktur",
                              "ix_PembelianGlobal_Faktur",
                              "ix_PembelianGlobal_Tanggal",
                              "ix_PenjualanDetail_Faktur",
                              "ix_PenjualanDetail_Tanggal",
                              "ix_PenjualanGlobal_Faktur",
                              "ix_PenjualanGlobal_Tanggal",
                              "ix_Piutang_Faktur",
                              "ix_RatingBarang_Tanggal",
                              "ix_ReturBeliGlobal_Tanggal",
                              "ix_ReturJualGlobal_Tanggal",
                              "ix_Service_Tanggal"};
    QCOMPARE(namaIndeks(), dipakai);
    if (k.dialek() == db::Dialek::Sqlite) {
        // The item list comes in its order straight from the index, with no sort of every item first.
        QString rencana;
        // SQLite reports a separate sort step as a TEMP B-TREE in its plan, so the plan must name
        // the index and lack those words. The index holds Nama before Kode, the same order as the
        // ORDER BY.
        for (const db::Baris b : k.query("EXPLAIN QUERY PLAN SELECT * FROM MASTERBARANG ORDER BY Nama, Kode"))
            rencana += b.teks("detail") + QLatin1Char('\n');
        QVERIFY2(rencana.contains("ix_MASTERBARANG_Nama_Kode") && !rencana.contains("TEMP B-TREE"),
                 qPrintable(rencana));
    }

    // A database of an earlier version loses the indexes no query reads, and keeps the rest.
    k.execute("CREATE INDEX ix_PenjualanDetail_Kode ON PenjualanDetail (Kode)");
    k.execute("CREATE INDEX ix_RatingBarang_Kode ON RatingBarang (Kode)");
    // This one has a name the program doesn't use. It must survive although it stands on a column
    // the program indexes itself: clearing goes by known names, not by what an index covers.
    k.execute("CREATE INDEX ix_milik_toko ON RatingBarang (Tanggal)");
    tambahKolomPada(k);
    QStringList tersisa = dipakai;
    tersisa << "ix_milik_toko";
    tersisa.sort(Qt::CaseInsensitive);
    QCOMPARE(namaIndeks(), tersisa);
}

// Builds old tables by hand, runs the two steps of a start over them and checks that missing parts
// are added while old rows, types and unknown tables remain.
void TestSkema::bentukLama()
{
    QFETCH(QString, jenis);
    DatabaseUji d(jenis);
    db::Koneksi& k = *d.koneksi();
    const bool server = k.dialek() == db::Dialek::MariaDb;
    // The hand-written tables need each engine's own words: a MariaDB key column needs a length,
    // so TEXT alone would not do there.
    const QString teks = server ? QStringLiteral("VARCHAR(250)") : QStringLiteral("TEXT");
    const QString mesin = server ? QStringLiteral(" ENGINE=InnoDB") : QString();

    // Items without DiskonPersen and with a stock column of a number type; operators without a key;
    // a cash book with a column of its own; a table the schema does not know; no HistoryProgram.
    QStringList kolomBarang = namaKolom(*CariTabel("MASTERBARANG"));
    // DiskonPersen is the last column of the table. Added columns go to the end, so the upgraded
    // table can still match the schema's order exactly in the check below.
    kolomBarang.removeLast();
    QStringList def;
    // Gives for example Kode TEXT PRIMARY KEY and Jumlah INTEGER in a file. Every column but
    // Jumlah and Expired takes the text type, and only Kode gets the key.
    for (const QString& c : kolomBarang)
        def << c + u' ' +
                   (c == "Jumlah" ? QStringLiteral("INTEGER")
                    : c == "Expired" ? QStringLiteral("DATETIME")
                                     : teks + (c == "Kode" ? QStringLiteral(" PRIMARY KEY") : QString()));
    k.execute("CREATE TABLE MASTERBARANG (" + def.join(", ") + ")" + mesin);
    isiBaris(k, "MASTERBARANG", {"Kode", "Nama", "Jumlah"}, {"B1", "Sabun", 5});
    isiBaris(k, "MASTERBARANG", {"Kode", "Nama", "Jumlah"}, {"B2", "Sikat", 7});
    k.execute("CREATE TABLE MASTERUSER (Nama " + teks + ", Password " + teks + ")" + mesin);
    k.execute("CREATE TABLE Kas (Faktur " + teks + ", Catatan " + teks + ")" + mesin);
    isiBaris(k, "Kas", {"Faktur", "Catatan"}, {"K1", "lama"});
    k.execute("CREATE TABLE CatatanToko (Isi " + teks + ")" + mesin);
    isiBaris(k, "CatatanToko", {"Isi"}, {"tetap"});

    // 40 less the three program tables already there (MASTERBARANG, MASTERUSER, Kas) is 37.
    // CatatanToko is not in the schema, so it doesn't lower the count.
    QCOMPARE(buatTabelPada(k), 37);
    tambahKolomPada(k);

    QCOMPARE(k.daftarKolom("HistoryProgram"), namaKolom(*CariTabel("HistoryProgram")));
    QCOMPARE(k.daftarKolom("MASTERBARANG"), namaKolom(*CariTabel("MASTERBARANG")));
    const db::Rows barang = k.query("SELECT Kode, Nama, Jumlah, DiskonPersen FROM MASTERBARANG ORDER BY Kode");
    QCOMPARE(barang.size(), 2);
    QCOMPARE(barang.at(0).teks("Nama"), QStringLiteral("Sabun"));
    QCOMPARE(barang.at(1).nilai("Jumlah").toInt(), 7);
    // Old rows get NULL in a new column, not an empty text or a zero, so readers of DiskonPersen
    // must expect it.
    QVERIFY(barang.at(0).isNull("DiskonPersen"));
    QVERIFY(barang.at(1).isNull("DiskonPersen"));
    // The schema would have text here, but an existing column keeps its type, and the stock 7
    // above is still a number.
    QCOMPARE(tipeKolom(k, "MASTERBARANG", "Jumlah"), server ? QStringLiteral("INT") : QStringLiteral("INTEGER"));

    // The added columns follow the old ones; the old column and the unknown table stay as they were.
    QStringList kas{"Faktur", "Catatan"};
    for (const QString& c : namaKolom(*CariTabel("Kas")))
        if (c != "Faktur")
            kas << c;
    QCOMPARE(k.daftarKolom("Kas"), kas);
    QCOMPARE(k.query("SELECT Catatan FROM Kas").at(0).teks("Catatan"), QStringLiteral("lama"));
    QCOMPARE(k.query("SELECT Isi FROM CatatanToko").at(0).teks("Isi"), QStringLiteral("tetap"));
    QCOMPARE(k.daftarKolom("CatatanToko"), QStringList{"Isi"});

    const QStringList user = k.daftarKolom("MASTERUSER");
    // Nama and Password stood already, so 63 columns were added to reach the schema's 65.
    QCOMPARE(user.size(), 65);
    QCOMPARE(user.mid(0, 2), (QStringList{"Nama", "Password"}));
    isiBaris(k, "MASTERUSER", {"Nama"}, {"Budi"});
    // The desktop file keeps a keyless MASTERUSER; the server road keys it by Nama, as every reader
    // and writer of operators expects.
    if (server)
        WP_HARUS_GAGAL(db::JenisGalat::KunciGanda, isiBaris(k, "MASTERUSER", {"Nama"}, {"budi"}));
    else
        isiBaris(k, "MASTERUSER", {"Nama"}, {"Budi"});

    // Nothing is left to do even though Jumlah has another type and Kas a column of its own: such
    // differences are not counted as work, or every start would repeat it.
    QCOMPARE(buatTabelPada(k), 0);
    QCOMPARE(tambahKolomPada(k), 0);
}

// A statement or catalogue read of the schema refused for a passing reason (a deadlock, a link lost
// while the server worked) is tried again, so the table keeps every column; any other refusal is
// skipped at once, as an upgrade of an owner's database needs. The refusals come from the stand-in,
// in the server's numbers, so the file serves for both roads.
void TestSkema::galatSebentarDicobaLagi()
{
    const QString jenis = QStringLiteral("sqlite");
    DatabaseUji d(jenis);
    // Stands in front of the real connection and calls sebelum_ with the text of a statement, or
    // with daftarKolom and a table name for a catalogue read. An exception thrown there takes the
    // place of the engine's refusal.
    KoneksiDepan k(d.koneksi());
    QCOMPARE(buatTabelPada(k), 40);

    // One rule of refusal. dicoba counts every matching attempt, refused or let through, so it can
    // be set against the count of an undisturbed run.
    struct Tolak {
        QRegularExpression pola; // the statement's text, or the catalogue read
        int kali;                // refused this many times, then let through
        db::JenisGalat jenis;
        int kode;
        int dicoba = 0;
    };
    // Accepts backticks and double quotes, so it fits either engine's quoting. Both arguments are
    // patterns, and the closing quote ends the name: Kategori doesn't match a longer name that
    // begins with it.
    const auto tambah = [](const char* tabel, const char* kolom) {
        return QRegularExpression(QStringLiteral("^ALTER TABLE [`\"]%1[`\"] ADD COLUMN [`\"]%2[`\"]")
                                      .arg(QLatin1String(tabel), QLatin1String(kolom)));
    };
    // A count of 99 is more than any statement is tried, so that rule never gives way. The error
    // kind alone doesn't decide on a retry: Sibuk with 1213 is tried again but with 1205 or 5 is
    // not, and KoneksiPutus is tried again with 2013 but not with 0.
    std::vector<Tolak> tolak{
        {tambah("\\w+Global", "DiskonFaktur"), 1, JenisGalat::Sibuk, 1213},
        {QRegularExpression("^daftarKolom PembelianDetail$"), 2, JenisGalat::KoneksiPutus, 2013},
        {tambah("PembelianDetail", "HargaJual"), 99, JenisGalat::Sibuk, 1213},
        {tambah("\\w+", "Kategori"), 99, JenisGalat::Lain, 1118},
        {QRegularExpression("^daftarKolom FakturPenjualan$"), 99, JenisGalat::KoneksiPutus, 0},
        // Locks waited for until their time ran out: the server's, the file's busy time-out.
        {tambah("\\w+", "Keterangan"), 99, JenisGalat::Sibuk, 1205},
        {tambah("\\w+", "Status"), 99, JenisGalat::Sibuk, 5},
    };
    // How often each statement comes on a database that refuses nothing.
    std::vector<int> biasa;
    {
        // A second database runs the same step undisturbed. Its counts are the base for the checks
        // below, so they needn't be changed when another table gets one of these columns.
        DatabaseUji polos(jenis);
        KoneksiDepan p(polos.koneksi());
        buatTabelPada(p);
        biasa.assign(tolak.size(), 0);
        // Set only after the tables are made, as on the other connection, so both runs count
        // nothing but what tambahKolomPada sends.
        p.sebelum_ = [&](const QString& sql) {
            for (size_t i = 0; i < tolak.size(); ++i)
                biasa[i] += tolak[i].pola.match(sql).hasMatch();
        };
        tambahKolomPada(p);
    }
    // Makes sure every pattern really matches something; otherwise the later comparisons could
    // hold with zero on both sides. HargaJual must come exactly once, so that its count below is
    // the number of tries of a single statement.
    QVERIFY(biasa[0] >= 2 && biasa[1] >= 1 && biasa[2] == 1 && biasa[3] > 1 && biasa[4] >= 1 && biasa[5] > 1 &&
            biasa[6] > 1);

    k.sebelum_ = [&tolak](const QString& sql) {
        for (Tolak& t : tolak)
            if (t.pola.match(sql).hasMatch() && t.dicoba++ < t.kali)
                throw db::DbError(t.jenis, t.kode, QStringLiteral("ditolak uji"));
    };
    tambahKolomPada(k);
    // Cleared before the checks, since their own daftarKolom calls would otherwise match the
    // rules, be refused and change the counts.
    k.sebelum_ = nullptr;

    // Let through the second time (the deadlock) or the third (the lost link).
    QCOMPARE(tolak[0].dicoba, biasa[0] + 1);
    QCOMPARE(tolak[1].dicoba, biasa[1] + 2);
    for (const char* t : {"PembelianGlobal", "PenjualanGlobal"})
        QCOMPARE(k.daftarKolom(t), namaKolom(*CariTabel(t)));
    // Tried kCobaSkema times, then skipped like any refusal; the table's other columns are there.
    QCOMPARE(tolak[2].dicoba, kCobaSkema);
    QStringList beli = namaKolom(*CariTabel("PembelianDetail"));
    beli.removeOne("HargaJual");
    QCOMPARE(k.daftarKolom("PembelianDetail"), beli);
    // Refusals that are not passing come once each, and the rest of the table goes on.
    QCOMPARE(tolak[3].dicoba, biasa[3]);
    QVERIFY(k.daftarKolom("Kas").contains("Pemasukan"));
    QVERIFY(!k.daftarKolom("Kas").contains("Kategori"));
    QCOMPARE(tolak[4].dicoba, biasa[4]);
    // Without its column list the table can't be compared with the schema, so nothing is added and
    // it keeps the single column it was created with.
    QCOMPARE(k.daftarKolom("FakturPenjualan").size(), 1);
    QCOMPARE(tolak[5].dicoba, biasa[5]);
    QCOMPARE(tolak[6].dicoba, biasa[6]);
    QVERIFY(!k.daftarKolom("Kas").contains("Keterangan"));
    QVERIFY(!k.daftarKolom("Kas").contains("Status"));

    // The next start adds what was skipped.
    QVERIFY(tambahKolomPada(k) > 0);
    for (const DefinisiTabel& t : DaftarTabel()) {
        // Sorted on both sides, because a column skipped earlier now stands at the end of its
        // table: HargaJual comes after columns that follow it in the schema.
        QStringList ada = k.daftarKolom(t.nama), ingin = namaKolom(t);
        std::sort(ada.begin(), ada.end());
        std::sort(ingin.begin(), ingin.end());
        QCOMPARE(ada, ingin);
    }
}

// Covers the other create routine, whose tables differ from those of buatTabelPada: another first
// column, a hidden row id and a shorter item code.
void TestSkema::jalurServer()
{
    if (!DatabaseUji::adaMariaDb())
        QSKIP("No MariaDB test server");
    DatabaseUji d(QStringLiteral("mariadb"));
    db::Koneksi& k = *d.koneksi();

    QCOMPARE(buatTabelMySQLPada(k), 40);
    QVERIFY(k.query(QStringLiteral("SELECT Token, Hasil FROM ") + db::tabelTandaPosting()).empty());
    tambahKolomPada(k);
    for (const DefinisiTabel& t : DaftarTabel())
        QCOMPARE(k.daftarKolom(t.nama), kolomJalurServer(t));
    QCOMPARE(k.daftarKolom("Kas").first(), QStringLiteral("kode"));
    QCOMPARE(k.daftarKolom("FakturPenjualan"), (QStringList{"faktur", "Jenis", "Nilai", "Tanggal"}));

    // Counts the tables that break the rule, so zero means all of them keep it. With a nopad
    // collation, trailing blanks count in comparisons, so two codes that differ only by a blank at
    // the end are different keys.
    QCOMPARE(k.query("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND "
                     "(ENGINE <> ? OR TABLE_COLLATION <> ?)",
                     {"InnoDB", "utf8mb4_unicode_nopad_ci"})
                 .size(),
             0);
    // Asks the server's catalogue directly, because daftarTabel would leave out the posting marks'
    // table.
    QCOMPARE(k.query("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()")
                 .at(0)
                 .nilai(0)
                 .toInt(),
             40); // the shop's 39 and the posting marks'

    // The row id of a keyless table counts rows but never shows.
    isiBaris(k, "Kategori", {"Kategori"}, {"Sabun"});
    isiBaris(k, "Kategori", {"Kategori"}, {"Sabun"});
    // Two equal rows stand side by side, and SELECT * shows only the named columns. _rid has to be
    // asked for by name, and the second row carries 2.
    const db::Rows kat = k.query("SELECT * FROM Kategori");
    QCOMPARE(kat.kolom(), (QStringList{"kode", "Kategori"}));
    QCOMPARE(kat.size(), 2);
    QCOMPARE(k.query("SELECT _rid FROM Kategori ORDER BY _rid").at(1).nilai(0).toInt(), 2);

    // Operators are keyed by name; the item code holds 50 characters on this road.
    isiBaris(k, "MASTERUSER", {"Nama"}, {"Budi"});
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "MASTERUSER", {"Nama"}, {"BUDI"}));
    // The limit is inclusive here too: 50 pass and 51 are refused, whereas the tables made by
    // buatTabelPada take 250.
    isiBaris(k, "MASTERBARANG", {"Kode"}, {QString(50, u'k')});
    WP_HARUS_GAGAL(JenisGalat::TerlaluPanjang, isiBaris(k, "MASTERBARANG", {"Kode"}, {QString(51, u'k')}));
    isiBaris(k, "MASTERDOKTER", {"Kode", "keterangan"}, {"D1", QString(1000, u'z')});
    WP_HARUS_GAGAL(JenisGalat::KunciGanda, isiBaris(k, "MASTERDOKTER", {"Kode"}, {"d1"}));

    // Either create routine finds the tables the other made and leaves them alone, so running both
    // on one database doesn't mix the shapes.
    QCOMPARE(buatTabelMySQLPada(k), 0);
    QCOMPARE(tambahKolomPada(k), 0);
    QCOMPARE(buatTabelPada(k), 0);
}

// Operators whose names differ only in case keep an old server's MASTERUSER from its key: the start
// and the login both bring the schema up to date, and the refusal is said once.
void TestSkema::gandaHurufDikatakanSekali()
{
    if (!DatabaseUji::adaMariaDb())
        QSKIP("No MariaDB test server");
    DatabaseUji d(QStringLiteral("mariadb"));
    db::Koneksi& k = *d.koneksi();
    // Has no key on purpose, so that Ani and ani can both go in; the program's own table would
    // refuse the second.
    k.execute("CREATE TABLE MASTERUSER (Nama VARCHAR(250), Password VARCHAR(250)) ENGINE=InnoDB");
    isiBaris(k, "MASTERUSER", {"Nama"}, {"Ani"});
    isiBaris(k, "MASTERUSER", {"Nama"}, {"ani"});
    // Collects the messages shown from here on, so it must stand before the first schema call.
    const PesanUji pesan;
    buatTabelPada(k);
    tambahKolomPada(k);
    tambahKolomPada(k);
    // Three calls meet the same refused key, yet one message comes, and it names an operator so
    // the owner can find the pair. Both rows must still be there afterwards.
    QCOMPARE(pesan.jumlah(), 1);
    QVERIFY2(pesan.terakhir().teks.contains(QStringLiteral("Ani")), qPrintable(pesan.terakhir().teks));
    QCOMPARE(k.query("SELECT COUNT(*) FROM MASTERUSER").at(0).nilai(0).toInt(), 2);
}

// Tests the routines without a connection argument, which work through KoneksiDatabase,
// JenisDatabase and PathDatabase.
void TestSkema::rutinGlobal()
{
    LingkunganUji lingkungan;
    const QString path = lingkungan.file("toko.db");
    // Only the file is needed: it is made and closed at once, so that BuatTabel has to open it by
    // its path.
    db::buatSqlite(path, QString())->close();

    JenisDatabase = QStringLiteral("access");
    PathDatabase = path;
    BuatTabel();
    TambahKolom();
    QCOMPARE(KoneksiDatabase->dialek(), db::Dialek::Sqlite);
    QCOMPARE(KoneksiDatabase->daftarTabel().size(), 39);
    QCOMPARE(KoneksiDatabase->daftarKolom("Service"), namaKolom(*CariTabel("Service")));

    // A database that cannot be reached: nothing is thrown and nothing is created anywhere.
    KoneksiDatabase = db::koneksiTertutup();
    PathDatabase = lingkungan.file("tidak-ada.db");
    BuatTabel();
    TambahKolom();
    BuatTabelMySQL();
    QVERIFY(!KoneksiDatabase->isOpen());
    // SQLite normally creates a missing file when it opens one. That must not happen here, or a
    // mistyped path would give the shop a new empty database.
    QVERIFY(!QFile::exists(PathDatabase));

    // The server road works on the connection as it stands; on a file it gives the desktop shape.
    DatabaseUji d(QStringLiteral("sqlite"));
    // PathDatabase still points at the missing file, so success below shows that BuatTabelMySQL
    // uses the open connection and not the path.
    KoneksiDatabase = d.koneksi();
    BuatTabelMySQL();
    QVERIFY(adaTabel(*d.koneksi(), "MASTERDOKTER"));
    // Only the first column is there, as TambahKolom hasn't run on this database.
    QCOMPARE(d.koneksi()->daftarKolom("MASTERBARANG"), QStringList{"Kode"});
    // Lets go of the test database, so the global doesn't hold its connection after the test ends.
    KoneksiDatabase = db::koneksiTertutup();
}

// A file is the program's own by the SQL of each object, whatever its blanks, quoting and comments:
// the program's own schema passes, and every clause or object it never writes is named.
void TestSkema::skemaMenurutSql_data()
{
    // Here jenis is the kind of object in sqlite_master, table or index, and not the engine as in
    // the tests above.
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("nama");    // the object replaced, or added when the schema lacks it
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("sql");     // empty: the schema as the program made it
    QTest::addColumn<QStringList>("statistik");  // "tabel|indeks|stat", indeks NULL for none
    QTest::addColumn<QStringList>("asing");
    // The bare form that the rows below alter. Its last character is the closing bracket, so
    // inserting at size() - 1 puts a clause inside the table and appending puts one behind it. The
    // 1000 bytes are 250 characters of up to 4 bytes each in UTF-8.
    const QString satuan = QStringLiteral(
        "CREATE TABLE \"Satuan\" (\"Satuan\" TEXT COLLATE NOCASE CHECK(length(\"Satuan\")<=250 AND "
        "length(CAST(\"Satuan\" AS BLOB))<=1000))");
    // The addition in brackets is for a name the program does use with SQL it wouldn't write; an
    // unknown name is reported without it.
    const QStringList definisiLain{QStringLiteral("tabel Satuan (definisi lain)")};
    QTest::newRow("skema program") << QString() << QString() << QString() << QString() << QStringList() << QStringList();
    QTest::newRow("spasi, kutip dan komentar")
        << "table" << "Satuan" << "Satuan"
        << "CREATE TABLE [Satuan] (\n  satuan   text collate NOCASE check (length(`satuan`) <= 250 and "
           "length(cast(\"Satuan\" as blob))<=1000) -- diketik ulang\n /* akhir */)"
        << QStringList() << QStringList();
    // Passes although it lacks the byte check: this shorter column form is accepted beside the
    // present one.
    QTest::newRow("bentuk kolom lama")
        << "table" << "Satuan" << "Satuan" << "CREATE TABLE Satuan (Satuan TEXT COLLATE NOCASE CHECK(length(Satuan)<=250))"
        << QStringList() << QStringList();
    // With this clause a repeated value would silently replace the row already there instead of
    // being refused.
    QTest::newRow("konflik REPLACE") << "table" << "Satuan" << "Satuan"
                                     << QString(satuan).insert(satuan.size() - 1, ", UNIQUE(Satuan) ON CONFLICT REPLACE")
                                     << QStringList() << definisiLain;
    QTest::newRow("CHECK lain") << "table" << "Satuan" << "Satuan" << "CREATE TABLE Satuan (Satuan TEXT CHECK(0))"
                                << QStringList() << definisiLain;
    QTest::newRow("WITHOUT ROWID") << "table" << "Satuan" << "Satuan" << satuan + " WITHOUT ROWID" << QStringList()
                                   << definisiLain;
    QTest::newRow("DEFAULT") << "table" << "Satuan" << "Satuan"
                             << QString(satuan).replace("COLLATE NOCASE", "DEFAULT 'x' COLLATE NOCASE") << QStringList()
                             << definisiLain;
    QTest::newRow("kolom asing") << "table" << "Satuan" << "Satuan" << QString(satuan).insert(satuan.size() - 1, ", x")
                                 << QStringList() << definisiLain;
    // The clause is one the program does write, but only for tables with a key. Satuan has none,
    // so the judgement depends on the table and not just on known wording.
    QTest::newRow("kunci pada tabel tanpa kunci")
        << "table" << "Satuan" << "Satuan" << QString(satuan).insert(satuan.size() - 1, ", PRIMARY KEY (\"Satuan\")")
        << QStringList() << definisiLain;
    // The catalogue calls the object Satuan while its SQL creates x; a familiar name alone doesn't
    // make it pass.
    QTest::newRow("tabel lain bernama program") << "table" << "Satuan" << "Satuan" << "CREATE TABLE x AS SELECT 1"
                                                << QStringList() << definisiLain;
    // The program's index lets numbers repeat. A unique one under the same name would refuse the
    // second row with the same Faktur.
    QTest::newRow("indeks UNIQUE bernama program")
        << "index" << "ix_Kas_Faktur" << "Kas" << "CREATE UNIQUE INDEX ix_Kas_Faktur ON Kas (Faktur)" << QStringList()
        << QStringList{"indeks ix_Kas_Faktur (definisi lain)"};
    QTest::newRow("indeks ekspresi") << "index" << "ix_Kas_Faktur" << "Kas" << "CREATE INDEX ix_Kas_Faktur ON Kas (lower(Faktur))"
                                     << QStringList() << QStringList{"indeks ix_Kas_Faktur (definisi lain)"};
    QTest::newRow("indeks sebagian")
        << "index" << "ix_Kas_Faktur" << "Kas" << "CREATE INDEX ix_Kas_Faktur ON Kas (Faktur) WHERE Faktur > ''"
        << QStringList() << QStringList{"indeks ix_Kas_Faktur (definisi lain)"};
    // An index that tambahKolomPada would drop still counts as the program's own, so a file not
    // yet brought up to date isn't reported for it.
    QTest::newRow("indeks versi lama") << "index" << "ix_PenjualanDetail_Kode" << "PenjualanDetail"
                                       << "CREATE INDEX \"ix_PenjualanDetail_Kode\" ON \"PenjualanDetail\" (\"Kode\")"
                                       << QStringList() << QStringList();
    QTest::newRow("indeks asing") << "index" << "ix_Kas_Status" << "Kas" << "CREATE INDEX ix_Kas_Status ON Kas (Status)"
                                  << QStringList() << QStringList{"indeks ix_Kas_Status"};
    QTest::newRow("tanda posting bentuk lama")
        << "table" << "TandaPosting" << "TandaPosting" << "CREATE TABLE TandaPosting (Token TEXT NOT NULL PRIMARY KEY, Hasil TEXT)"
        << QStringList() << QStringList();
    // SQLite stores no SQL for the indexes it makes for keys, so only the name can be judged. Kas
    // has no key, so it can't have such an index; the one on MASTERBARANG in the statistics row
    // below is accepted.
    QTest::newRow("indeks mesin tanpa kunci") << "index" << "sqlite_autoindex_Kas_1" << "Kas" << QString("")
                                              << QStringList() << QStringList{"indeks sqlite_autoindex_Kas_1"};
    QTest::newRow("tabel mesin bentuk lain") << "table" << "sqlite_sequence" << "sqlite_sequence"
                                             << "CREATE TABLE sqlite_sequence(name,seq,x)" << QStringList()
                                             << QStringList{"tabel sqlite_sequence (definisi lain)"};
    QTest::newRow("tabel virtual") << "table" << "cari" << "cari" << "CREATE VIRTUAL TABLE cari USING fts3(x)"
                                   << QStringList() << QStringList{"tabel virtual cari"};
    const QString stat1 = QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)");
    // The accepted forms are a row count for a table without an index, and for an index the row
    // count followed by the average number of rows per key value.
    QTest::newRow("statistik ANALYZE") << "table" << "sqlite_stat1" << "sqlite_stat1" << stat1
                                       << QStringList{"Kas|NULL|1000", "Kas|ix_Kas_Faktur|1000 3",
                                                      "MASTERBARANG|sqlite_autoindex_MASTERBARANG_1|20000 1"}
                                       << QStringList();
    QTest::newRow("statistik sz=1") << "table" << "sqlite_stat1" << "sqlite_stat1" << stat1
                                    << QStringList{"Kas|NULL|1000 sz=1"} << QStringList{"statistik Kas"};
    // Four bad rows give four names in the same order, and a repeated name stays repeated. They
    // are an extra word, an average of zero, an unknown index and an unknown table.
    QTest::newRow("statistik lain")
        << "table" << "sqlite_stat1" << "sqlite_stat1" << stat1
        << QStringList{"Kas|ix_Kas_Faktur|1000 3 unordered", "Kas|ix_Kas_Faktur|1000 0", "Kas|ix_Asing|10 1",
                       "Rahasia|NULL|10"}
        << QStringList{"statistik Kas.ix_Kas_Faktur", "statistik Kas.ix_Kas_Faktur", "statistik Kas.ix_Asing",
                       "statistik Rahasia"};
}

// Reads a real schema, changes one object in memory and judges the list. The altered SQL is never
// run, so rows can hold objects SQLite itself would refuse to create.
void TestSkema::skemaMenurutSql()
{
    QFETCH(QString, jenis);
    QFETCH(QString, nama);
    QFETCH(QString, tabel);
    QFETCH(QString, sql);
    QFETCH(QStringList, statistik);
    QFETCH(QStringList, asing);
    LingkunganUji env;
    DatabaseUji d(QStringLiteral("sqlite"));
    buatTabelPada(*d.koneksi());
    tambahKolomPada(*d.koneksi());
    std::vector<db::ObjekSkema> skema;
    for (const db::Baris b : d.koneksi()->query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
        skema.push_back({b.teks(QStringLiteral("type")), b.teks(QStringLiteral("name")), b.teks(QStringLiteral("tbl_name")),
                         b.teks(QStringLiteral("sql"))});
    // Tables and indexes together exceed 40, so an empty or partial read can't let the first row
    // pass by having nothing to report.
    QVERIFY(skema.size() > 40);
    if (!nama.isEmpty()) {
        bool ganti = false;
        // Replaces the SQL where the name exists; otherwise the object is added below. So the
        // Satuan rows alter one table, while ix_Kas_Status joins the list as a new entry.
        for (db::ObjekSkema& o : skema)
            if (o.nama == nama) {
                o.sql = sql;
                ganti = true;
            }
        if (!ganti)
            skema.push_back({jenis, nama, tabel, sql});
    }
    std::vector<db::BarisStatistik> stat;
    for (const QString& s : statistik) {
        const QStringList f = s.split(QLatin1Char('|'));
        // NULL becomes an empty name with the flag set, so a statistic for a whole table can be
        // told from one whose index name is merely empty. Each text must have three parts.
        stat.push_back({f[0], f[1] == QLatin1String("NULL") ? QString() : f[1], f[2], f[1] == QLatin1String("NULL"), false});
    }
    QCOMPARE(ObjekBukanProgram(skema, stat), asing);
    // Holds for every row, also where one table is foreign, since the program's other tables are
    // still in the list.
    QVERIFY(!SkemaTanpaTabelProgram(skema));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included here after it.
QTEST_MAIN(TestSkema)
#include "tst_Skema.moc"
