// The sales register: its filters (dates, terms, operator), the search across the joined columns, the
// total, the buttons by the operator's rights (fail closed, read again at activation), and the
// reopening of a cash and a credit sale in the cashier, locked, with nothing written by F8.
#include "sales/CcJualTabel.h"

#include "support/BacaanUji.h"
#include "support/DuniaJual.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "sales/CcJualBack.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/PostingPenjualan.h"
#include "startup/Skema.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// The register opens with both of its date boxes on today, so the clock and the test sales hang on
// this one day. The expected texts further down, such as "3/10/2024" and "10 March 2024", are
// written out for it and must be changed together with it.
const QDate kHariIni(2024, 3, 10);

// The test world with the clock held still. The first constructor takes an engine name, SQLite by
// default; the second takes a database shared between the cases of a data-driven test. Both set
// the clock before any window exists, as the register reads today's date when it opens.
struct Dunia : DuniaJual {
    explicit Dunia(const QString& jenis = QStringLiteral("sqlite")) : DuniaJual(jenis) { siapkanRiwayat(); }
    explicit Dunia(std::shared_ptr<DatabaseUji> bersama) : DuniaJual(std::move(bersama)) { siapkanRiwayat(); }
    void siapkanRiwayat()
    {
        sys::aturJam(QDateTime(kHariIni, QTime(12, 0)));
    }
    // The clock setting is shared by the whole process, so it is taken back here; otherwise the
    // fixed noon would reach past this object's life.
    ~Dunia() { sys::aturJam(std::nullopt); }

    // The two general sales rights are granted in every case and only the three button rights
    // vary. They are QVariants so that a case can store a NULL as well as "True", "False" or
    // "true". hakTombol ties them to CmdLihat, CmdDetail and CmdHapus, in that order.
    void operatorHak(const QString& nama, const QVariant& b1, const QVariant& b2, const QVariant& b3)
    {
        operatorDengan(nama, {{"Penjualan", "True"},
                              {"PenjualanB", "True"},
                              {"PenjualanB1", b1},
                              {"PenjualanB2", b2},
                              {"PenjualanB3", b3}});
    }
    // The register through the sales menu's "Tabel Penjualan", its first activation run.
    CcJualTabel* bukaRegister()
    {
        // An open menu is used again, so a test may call bukaMenu itself and then this method to
        // activate a register that is already loaded. Null comes back when the menu cannot be
        // opened or no register is loaded after the click.
        QWidget* menu = ui::jendela(QStringLiteral("CcJual0"));
        if (!menu)
            menu = bukaMenu();
        if (!menu)
            return nullptr;
        menu->findChild<QPushButton*>(QStringLiteral("CmdJualTabel"))->click();
        proses();
        return ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel"));
    }
    void header(const QString& faktur, const QDate& tanggal, const QString& terms, const QString& op,
                const QString& total, const QString& kode = QString(), const QString& nama = QString())
    {
        // Only the header row is written, with no sale lines, so these sales serve the list, the
        // filters and the search but have no goods to reopen. The due date equals the sale date
        // and nHari is "0" whatever the terms say. An empty customer code is stored as NULL.
        sisip(QStringLiteral("PenjualanGlobal"),
              {{"Faktur", faktur},
               {"Tanggal", tanggal},
               {"TunaiKredit", terms},
               {"nHari", "0"},
               {"JatuhTempo", tanggal},
               {"PelangganKode", kode.isEmpty() ? QVariant() : QVariant(kode)},
               {"PelangganNama", nama},
               {"GrandTotal", total},
               {"Operator", op}});
    }
    // The register's sales of a fixed week: three on the day, the rest around it.
    void mingguIni()
    {
        // The expected lists and totals of the filter and search cases are worked out from these
        // six rows. Those on credit are 2000.25 + 500 + 700 = 3200.25, shown as "3,200"; all six
        // make 4600.75, shown as "4,601". A changed amount, date or operator changes those cases
        // too.
        header("PJL20240310-0001", kHariIni, "TUNAI", "Budi", "1000.5");
        header("PJL20240310-0002", kHariIni, "1 Minggu", "Ani", "2000.25", "PLG1", "Toko Maju");
        header("PJL20240309-0001", kHariIni.addDays(-1), "Custom", "Budi", "500", "PLG2", "Toko O'Neil");
        header("PJL20240309-0002", kHariIni.addDays(-1), "1 Bulan", "Budi", "700", "PLG1", "Toko Maju");
        header("PJL20240308-0001", kHariIni.addDays(-2), "TUNAI", "Ani", "300");
        header("PJL20240311-0001", kHariIni.addDays(1), "TUNAI", "Budi", "100");
    }
};

QStringList faktur(const CcJualTabel* t)
{
    // Column 1 holds the invoice number, after the row number in column 0. The result is sorted so
    // that a comparison does not hang on the order of the list; expected lists must therefore be
    // written in ascending order. Duplicates are kept and would show as a difference.
    QStringList f;
    for (int i = 0; i < t->LV1->topLevelItemCount(); ++i)
        f << t->LV1->teks(i, 1);
    f.sort();
    return f;
}

// A sale as the cashier posts it, on the given day.
QString jual(DuniaJual& d, const QString& terms, const QString& hari, const QString& pelanggan, double tunai,
             double diskonPersen)
{
    // The customer's name is stored with the sale whatever the customer table says, which lets the
    // reopening tests tell the saved name from the present one. The date is 8 March for each sale,
    // so a test must move the register's start date back before it can see it.
    DataPenjualan data;
    data.Tanggal = QDate(2024, 3, 8);
    data.TunaiKredit = terms;
    data.nHari = hari;
    data.PelangganKode = pelanggan;
    data.PelangganNama = QStringLiteral("Nama Tersimpan");
    data.Operator = QStringLiteral("Budi");
    // The line figures agree with each other: 15000 less 500 is 14500, times 2 is 29000; 12000
    // times 1.5 is 18000. Together they give the 47000 used below, and their profits 9000 + 3000
    // give the 12000 of Laba.
    BarisPenjualan a{"B1", "Beras", "2", "KG", "20000", "15000", "500", "14500", "29000", "9000", "ECER"};
    BarisPenjualan b{"B2", "Gula", "1.5", "KG", "15000", "12000", "0", "12000", "18000", "3000", "GROSIR"};
    data.baris = {a, b};
    data.HPP = 35000;
    data.Laba = 12000;
    // The discount is a percentage of the 47000 line total. With 10 it is 4700 and the grand total
    // 42300; with 0 the grand total stays 47000.
    data.DiskonFakturPersen = diskonPersen;
    data.DiskonFaktur = 47000 * diskonPersen / 100;
    data.GrandTotal = 47000 - data.DiskonFaktur;
    data.Tunai = tunai;
    return SimpanPenjualan(*d.db.koneksi(), data, QDateTime(QDate(2024, 3, 8), QTime(9, 0)));
}

// A row of a table that runs on each engine: "engine: case", the engine in the first column.
QTestData& kasus(const QString& jenis, const char* nama)
{
    // The engine is part of the row's name, so a failure report tells which database it came from.
    // The caller must stream the remaining values in the order of its addColumn calls, leaving out
    // the engine, which is already in.
    return QTest::newRow(qPrintable(jenis + QStringLiteral(": ") + QLatin1String(nama))) << jenis;
}

// Many sales over four days, with the awkward cells a shop's data holds: empty and NULL ones,
// times of day, texts that are no plain number, names outside ASCII, equal values one after another.
void banyakPenjualan(DuniaJual& d, int n)
{
    // The columns change at different paces, so the odd values meet in many combinations. For i =
    // 7: the day is 7 March at 07:07, the terms "1 Minggu", nHari "7", the code PLG1, the name and
    // the total empty, the operator Budi. For i = 0 the date has no time, and nHari, the due date
    // and the code are NULL.
    const QVariant total[] = {"1000.5", "-250", "0.125", "", "12345678.75", QVariant(), "1,500", "Rp 75"};
    const QVariant terms[] = {"TUNAI", "1 Minggu", "KREDIT", QVariant()};
    const QString nama[] = {"Toko Maju", QStringLiteral("Toko \u015ar\u012b Rezeki"), "", "Toko O'Neil"};
    // All rows go in under one transaction, which spares a commit per row. Nothing is kept until
    // the commit after the loop, so an insert that throws on the way does not reach it.
    db::Transaksi tx(*d.db.koneksi());
    for (int i = 0; i < n; ++i) {
        const QDate hari = kHariIni.addDays(-(i % 4));
        const QVariant tanggal = i % 3 ? QVariant(QDateTime(hari, QTime(i % 24, i % 60))) : QVariant(hari);
        d.sisip(QStringLiteral("PenjualanGlobal"),
                {{"Faktur", QStringLiteral("PJL-%1").arg(i, 5, 10, QLatin1Char('0'))},
                 {"Tanggal", tanggal},
                 {"TunaiKredit", terms[(i / 7) % 4]},
                 {"nHari", i % 5 ? QVariant(QString::number(i % 30)) : QVariant()},
                 {"JatuhTempo", i % 6 ? QVariant(hari.addDays(7)) : QVariant()},
                 {"PelangganKode", i % 2 ? QVariant("PLG1") : QVariant()},
                 {"PelangganNama", nama[(i / 3) % 4]},
                 {"GrandTotal", total[(i / 2) % 8]},
                 {"Operator", i % 9 ? "Budi" : "Ani"}});
    }
    tx.commit();
}

// The register's rows and total as a whole read of the same statement gives them: every cell's
// text (a date column as its short date), the total the sum of the GrandTotal cells.
QPair<QList<QStringList>, double> bacaPenuh(DuniaJual& d, const QString& sql, const QVariantList& param)
{
    // The statement must be the one the register runs, filters and row order included, since the
    // first cell of each row is only its position in this result.
    const db::Rows rows = d.baca(sql, param);
    const QStringList kolom{"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "PelangganKode",
                            "PelangganNama", "GrandTotal", "Operator"};
    QList<QStringList> semua;
    double total = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const db::Baris b = rows.at(i);
        // With the row number in front, the indices here are the register's column numbers: Faktur
        // is 1, GrandTotal is 8 and Operator is 9. A column added to or moved in kolom shifts the
        // index used for the total below.
        QStringList sel{QString::number(i + 1)};
        for (const QString& k : kolom) {
            const bool tanggal = k == QLatin1String("Tanggal") || k == QLatin1String("JatuhTempo");
            const QDateTime w = b.waktuTersimpan(k);
            // A NULL date gives an empty cell, a readable one its short form, and a date column
            // whose value cannot be read as a date shows its stored text. The other columns go
            // straight to their text.
            sel << (tanggal && b.isNull(k) ? QString()
                    : tanggal && w.isValid() ? convert::teksTanggalPendek(w)
                                             : b.teks(k));
        }
        total += convert::Val(sel[8]);
        semua << sel;
    }
    return {semua, total};
}

int jumlahBaris(DuniaJual& d, const QString& tabel)
{
    // COUNT(*) gives one row even for an empty table, so taking the first row needs no check. The
    // table name is joined into the SQL as it is and must be a plain literal from the tests.
    return d.baca(QStringLiteral("SELECT COUNT(*) FROM ") + tabel)[0].nilai(0).toInt();
}

}  // namespace

// Each test builds its own world, opens the register through the menu and reads the widgets. Tests
// that run on each engine take their database from bersama_, which lives as long as the test
// object and is released in cleanupTestCase.
class TstCcJualTabel : public QObject {
    Q_OBJECT

    DatabaseBersama bersama_;

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early. Windows are looked up by name, so one left open would be found by the next
    // case and taken for its own.
    void cleanup() { ui::tutupSemuaJendela(); }

    // A register whose query fails says so once and shows a blank total, not an invented 0.
    void gagalMuatTanpaTotal()
    {
        Dunia d;
        d.mingguIni();
        d.masuk();
        // Renaming the table makes the register's query fail while the connection and the rest of
        // the database keep working. The rename comes after the login, and the messages are
        // cleared after it, so the count below is the register's alone.
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalLama"));
        d.pesan.bersihkan();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QCOMPARE(faktur(t), QStringList{});
        QCOMPARE(t->TxtTotalGrandTotal->text(), QString());
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "));
        QCOMPARE(d.pesan.terakhir().judul, QString("Koneksi Gagal"));
        // Every change of a filter runs the fill again; the same failure says nothing more.
        t->TxtTunaiKredit->setEditText("TUNAI");
        t->TxtCari->setText("PJL");
        t->LakukanPencarian();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(t->TxtTotalGrandTotal->text(), QString());
        // Once the table is back, changing the terms text is enough to fill the list again: a
        // failed read must not leave the register stuck. The total returns as 1000.5 + 2000.25 =
        // 3000.75, rounded to "3,001".
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobalLama RENAME TO PenjualanGlobal"));
        t->TxtTunaiKredit->setEditText("SEMUA");
        QCOMPARE(faktur(t), (QStringList{"PJL20240310-0001", "PJL20240310-0002"}));
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("3,001"));
    }

    void muatDanHariIni()
    {
        Dunia d;
        d.mingguIni();
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QCOMPARE(t->TxtTanggal1->date(), kHariIni);
        QCOMPARE(t->TxtTanggal2->date(), kHariIni);
        QCOMPARE(t->TxtJudul->text(), QStringLiteral("TABEL PENJUALAN"));
        QCOMPARE(t->TxtCari->text(), QStringLiteral("Cari..."));
        QCOMPARE(faktur(t), (QStringList{"PJL20240310-0001", "PJL20240310-0002"}));
        // The two listed sales of 1000.5 and 2000.25 sum to 3,001.
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("3,001"));
        QCOMPARE(t->LV1->barisTerpilih(), 0);
        QCOMPARE(t->LV1->teks(0, 0), QStringLiteral("1"));
        QCOMPARE(t->LV1->columnCount(), 10);
        QCOMPARE(t->LV1->judulKolom(8), QStringLiteral("GrandTotal"));
        // The row as other windows read it by position.
        const int kredit = t->LV1->cariBaris("PJL20240310-0002", 1);
        QVERIFY(kredit >= 0);
        QStringList sel;
        for (int c = 2; c <= 9; ++c)
            sel << t->LV1->teks(kredit, c);
        QCOMPARE(sel, (QStringList{"3/10/2024", "1 Minggu", "0", "3/10/2024", "PLG1", "Toko Maju", "2000.25",
                                   "Ani"}));
        // The long date is waited for with the event loop running, unlike the checks above, which
        // must hold as soon as the register is open.
        QTRY_COMPARE(t->TxtTgl1->text(), QStringLiteral("10 March 2024"));
    }

    // Qt Test runs this once, after the last test function, wherever it stands in the class. The
    // shared databases must last until then, as several tests ask for them.
    void cleanupTestCase() { bersama_.lepas(); }

    // The filters and the search build their SQL per case: every case runs on both engines.
    void filter_data()
    {
        // The values streamed in kasusFilter must follow this order and these types; the engine
        // comes first because kasus streams it. The two day numbers are offsets from kHariIni, so
        // -2 and 1 mean 8 to 11 March.
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<int>("mulai");  // days from today
        QTest::addColumn<int>("akhir");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<QString>("total");
        for (const QString& jenis : DatabaseUji::jenisTersedia())
            kasusFilter(jenis);
    }
    // It stands among the slots but takes an argument, so Qt Test does not run it as a test of its
    // own.
    static void kasusFilter(const QString& j)
    {
        // The total is rounded to a whole number with the half going up: 1000.5 becomes "1,001".
        kasus(j, "tunai hari ini") << 0 << 0 << "TUNAI"
                                   << "SEMUA" << QStringList{"PJL20240310-0001"} << "1,001";
        kasus(j, "kredit seminggu") << -2 << 1 << "KREDIT"
                                    << "SEMUA"
                                    << QStringList{"PJL20240309-0001", "PJL20240309-0002", "PJL20240310-0002"}
                                    << "3,200";
        // The keyword counts without regard to case or blanks around it, so this case must give
        // the same sales as the one above. KREDIT is no stored text: it stands for all terms other
        // than TUNAI, here "1 Minggu", "Custom" and "1 Bulan".
        kasus(j, "kredit huruf kecil berblank")
            << -2 << 1 << "  kredit "
            << "SEMUA" << QStringList{"PJL20240309-0001", "PJL20240309-0002", "PJL20240310-0002"} << "3,200";
        kasus(j, "kredit satu operator")
            << -2 << 1 << "KREDIT"
            << "Budi" << QStringList{"PJL20240309-0001", "PJL20240309-0002"} << "1,200";
        kasus(j, "tunai satu operator") << -2 << 1 << "TUNAI"
                                        << " ani " << QStringList{"PJL20240308-0001"} << "300";
        kasus(j, "terms diketik") << -2 << 1 << "1 Minggu"
                                  << "SEMUA" << QStringList{"PJL20240310-0002"} << "2,000";
        // Typed terms are compared whole, not as a part: "1 Minggu" in the case above finds its
        // sale, "Minggu" finds none. An empty result has the total "0", unlike a failed read,
        // whose total is blank.
        kasus(j, "terms diketik tanpa hasil") << -2 << 1 << "Minggu"
                                              << "SEMUA" << QStringList{} << "0";
        kasus(j, "semua satu operator")
            << -2 << 1 << "semua"
            << "Budi"
            << QStringList{"PJL20240309-0001", "PJL20240309-0002", "PJL20240310-0001", "PJL20240311-0001"}
            << "2,301";
        // Both ends of the range belong to it: 500 + 700 from 9 March and 1000.5 + 2000.25 from 10
        // March make 4200.75, shown as "4,201".
        kasus(j, "hari akhir ikut") << -1 << 0 << "SEMUA"
                                    << "SEMUA"
                                    << QStringList{"PJL20240309-0001", "PJL20240309-0002", "PJL20240310-0001",
                                                   "PJL20240310-0002"}
                                    << "4,201";
        kasus(j, "mulai setelah akhir") << 1 << 0 << "SEMUA"
                                        << "SEMUA" << QStringList{} << "0";
    }
    void filter()
    {
        QFETCH(QString, jenis);
        QFETCH(int, mulai);
        QFETCH(int, akhir);
        QFETCH(QString, terms);
        QFETCH(QString, op);
        QFETCH(QStringList, hasil);
        QFETCH(QString, total);
        Dunia d(bersama_.untuk(jenis));
        d.mingguIni();
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        // Each change reloads the list by itself.
        t->TxtTanggal1->setDate(kHariIni.addDays(mulai));
        t->TxtTanggal2->setDate(kHariIni.addDays(akhir));
        t->TxtTunaiKredit->setEditText(terms);
        t->TxtOperator->setEditText(op);
        QCOMPARE(faktur(t), hasil);
        QCOMPARE(t->TxtTotalGrandTotal->text(), total);
        if (!hasil.isEmpty())
            QCOMPARE(t->LV1->barisTerpilih(), 0);
    }

    void ketikanMemuatUlang()
    {
        Dunia d;
        d.mingguIni();
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtTanggal1->setDate(kHariIni.addDays(-2));
        // Selecting the text first makes the typed letters replace "SEMUA" instead of being added
        // to it. Real key presses are used because setEditText would change the filter in a single
        // step.
        t->TxtTunaiKredit->lineEdit()->selectAll();
        QTest::keyClicks(t->TxtTunaiKredit->lineEdit(), "KRE");
        QCOMPARE(faktur(t), QStringList{});  // "KRE" is a typed terms text
        QTest::keyClicks(t->TxtTunaiKredit->lineEdit(), "DIT");
        // From 8 to 10 March three sales have terms other than TUNAI, so the completed word
        // "KREDIT" brings back what the half-typed one had emptied.
        QCOMPARE(faktur(t).size(), 3);
    }

    // The register reads its list streamed and makes a row's cells when shown: the same rows, cells
    // and total as a whole read, by the filters and by the search, on each engine.
    void samaDenganBacaPenuh_data()
    {
        QTest::addColumn<QString>("jenis");
        for (const QString& jenis : DatabaseUji::jenisTersedia())
            QTest::newRow(qPrintable(jenis)) << jenis;
    }
    void samaDenganBacaPenuh()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama_.untuk(jenis));
        banyakPenjualan(d, 700);
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtTanggal1->setDate(kHariIni.addDays(-2));
        // The same statement: a range over most of the table's days reads it in its stored order.
        auto penuh = bacaPenuh(d,
                               QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                                   .arg(DariRentang(*d.db.koneksi(), QStringLiteral("PenjualanGlobal"),
                                                    QStringLiteral("Tanggal"), kHariIni.addDays(-2), kHariIni)),
                               {kHariIni.addDays(-2), kHariIni});
        // Of the 700 sales 525 are dated on these three days. The lower bound keeps the comparison
        // from passing on two lists that are both empty or very short.
        QVERIFY(penuh.first.size() > 400);
        QCOMPARE(t->LV1->semuaBaris(), penuh.first);
        QCOMPARE(t->jumlah(8), penuh.second);
        QCOMPARE(t->TxtTotalGrandTotal->text(), convert::formatRibuan(penuh.second));
        QCOMPARE(t->LV1->barisTerpilih(), 0);

        // On the server the reading session is kept between reloads: ended there meanwhile (KILL), the
        // next reload reads on a new one, its rows as the whole read's.
        if (!d.db.sqlite()) {
            db::Koneksi& k = *d.db.koneksi();
            // These are the other sessions on this same database, the test's own connection left
            // out so that it does not end itself. The list must not be empty: that would mean the
            // register kept no reading session and there was nothing to test.
            const QString lain = QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                                "AND ID <> CONNECTION_ID()");
            const db::Rows sesi = k.query(lain);
            QVERIFY(!sesi.empty());
            for (const db::Baris b : sesi)
                k.execute(QStringLiteral("KILL CONNECTION ?"), {b.nilai(0)});
            // KILL only marks a session to end, and the server drops it a little later. The search
            // below must not start before the old session is gone, or it could still be answered
            // by it.
            QTRY_VERIFY(k.query(lain).empty());
        }
        t->TxtCari->setText(QStringLiteral("toko"));
        t->LakukanPencarian();
        // The search ignores the date range, so this read has no date condition. COALESCE matters
        // because joining a NULL would make the whole text NULL and lose the row, here the many
        // sales without a customer code or terms.
        penuh = bacaPenuh(d, QStringLiteral("SELECT * FROM PenjualanGlobal WHERE ") +
                                 d.db.koneksi()->gabung({"COALESCE(Faktur, '')", "COALESCE(TunaiKredit, '')",
                                                         "COALESCE(PelangganKode, '')",
                                                         "COALESCE(PelangganNama, '')"}) +
                                 QStringLiteral(" LIKE ? ESCAPE '!'"),
                          {QStringLiteral("%toko%")});
        // Three of the four names in banyakPenjualan hold "Toko", which makes 526 of the 700
        // sales; the search text is in small letters and must still find them.
        QVERIFY(penuh.first.size() > 300);
        QCOMPARE(t->LV1->semuaBaris(), penuh.first);
        QCOMPARE(t->TxtTotalGrandTotal->text(), convert::formatRibuan(penuh.second));
    }

    // A long read runs off the window's thread: the change returns at once and the window's timers
    // answer while it reads; its rows and total come when it ends.
    void menjawabSaatMembaca()
    {
        Dunia d;
        banyakPenjualan(d, 700);
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        const TanpaTunggu tanpa;
        // The reading thread is held until lepas() is called, so the check that the register is
        // still reading does not depend on how fast the database is.
        PembacaTertahan tahan(*KoneksiDatabase);
        t->TxtTanggal1->setDate(kHariIni.addDays(-3));
        QVERIFY(t->sedangMembaca());
        int selama = 0;
        QTimer tanya;
        tanya.setInterval(0);
        // An interval of 0 lets the timer fire on each pass of the event loop. The count grows
        // only while the register is reading, so a count above 0 proves that the window's events
        // ran during the read and not just after it.
        connect(&tanya, &QTimer::timeout, t, [&] { selama += t->sedangMembaca() ? 1 : 0; });
        tanya.start();
        // The reading thread let go from within the window's events: the timer has answered by then,
        // however soon the read ends after it.
        QTimer::singleShot(20, t, [&tahan] { tahan.lepas(); });
        // The wait has to run the event loop: the call that lets the reader go comes from a timer,
        // so a wait that blocked this thread would never end.
        t->tungguDaftar();
        tanya.stop();
        QVERIFY(selama > 0);
        QVERIFY(!t->sedangMembaca());
        // The expected number is counted by a query of its own over the same range, and the list
        // must hold exactly that many rows once the read has ended.
        const db::Rows n = d.baca(QStringLiteral("SELECT COUNT(*) FROM PenjualanGlobal WHERE Tanggal >= ? AND "
                                                 "Tanggal <= ?"),
                                  {kHariIni.addDays(-3), kHariIni});
        QVERIFY(n.at(0).nilai(0).toInt() > 500);
        QCOMPARE(t->LV1->topLevelItemCount(), n.at(0).nilai(0).toInt());
    }

    // Letters typed while a long read goes on each let the read before go: the list is filled once,
    // with all of them.
    void ketikanSaatMembaca()
    {
        Dunia d;
        banyakPenjualan(d, 700);
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtTanggal1->setDate(kHariIni.addDays(-3));
        const TanpaTunggu tanpa;
        PembacaTertahan tahan(*KoneksiDatabase);
        // terisi is counted from here on, after the date change, so that change's own fill is not
        // among them. Six letters are typed, but the count must stay 0 while the reader is held
        // and reach just 1 after it.
        int isi = 0;
        connect(t, &TabelTransaksi::terisi, t, [&] { ++isi; });
        QLineEdit* kotak = t->TxtTunaiKredit->lineEdit();
        kotak->selectAll(); // "SEMUA": the first letter replaces it
        QTest::keyClicks(kotak, QStringLiteral("KREDIT"));
        QVERIFY(t->sedangMembaca());
        QCOMPARE(isi, 0);
        tahan.lepas();
        t->tungguDaftar();
        QCOMPARE(isi, 1);
        const auto kredit =
            bacaPenuh(d,
                      QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ? AND "
                                     "UPPER(TRIM(COALESCE(TunaiKredit, ''))) <> 'TUNAI'")
                          .arg(DariRentang(*d.db.koneksi(), QStringLiteral("PenjualanGlobal"),
                                           QStringLiteral("Tanggal"), kHariIni.addDays(-3), kHariIni)),
                      {kHariIni.addDays(-3), kHariIni});
        QVERIFY(kredit.first.size() > 100);
        QCOMPARE(t->LV1->semuaBaris(), kredit.first);
    }

    void aktivasiMengembalikanOperator()
    {
        Dunia d;
        d.mingguIni();
        d.operatorHak("Budi", "True", "True", "True");
        d.operatorHak("Ani", "True", "True", "True");
        d.masuk("Budi");
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        // The list holds "SEMUA" and the two operators that have a rights row.
        QCOMPARE(t->TxtOperator->count(), 3);
        QCOMPARE(t->TxtOperator->itemText(0), QStringLiteral("SEMUA"));
        t->TxtTanggal1->setDate(kHariIni.addDays(-2));
        t->TxtTunaiKredit->setEditText("KREDIT");
        t->TxtOperator->setEditText("Budi");
        // Text put in the search box does not search by itself; LakukanPencarian or Enter does.
        // The list therefore still shows Budi's two credit sales of 9 March.
        t->TxtCari->setText("x");
        QCOMPARE(faktur(t).size(), 2);

        QVERIFY(d.bukaMenu());
        // The same window must come back, not a new one: a fresh register would also show "SEMUA"
        // and "Cari...", but it would have lost the terms and the start date. Activation resets
        // the operator and the search box and keeps the other two, so Ani's credit sale joins the
        // list and makes three.
        QVERIFY(d.bukaRegister() == t);
        QTRY_COMPARE(t->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(t->TxtTunaiKredit->currentText(), QStringLiteral("KREDIT"));
        QCOMPARE(t->TxtTanggal1->date(), kHariIni.addDays(-2));
        QCOMPARE(t->TxtCari->text(), QStringLiteral("Cari..."));
        QCOMPARE(faktur(t).size(), 3);
    }

    void pencarian_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<QString>("total");
        for (const QString& jenis : DatabaseUji::jenisTersedia())
            kasusCari(jenis);
    }
    static void kasusCari(const QString& j)
    {
        // This sale is of 9 March and by Budi, while the register stands on today and the test
        // sets the operator to Ani. Finding it shows that the search leaves the filters aside.
        kasus(j, "bagian faktur, tanggal lain") << "0309-0002" << QStringList{"PJL20240309-0002"} << "700";
        kasus(j, "nama pelanggan huruf kecil")
            << "toko maju" << QStringList{"PJL20240309-0002", "PJL20240310-0002"} << "2,700";
        // The columns are joined without a separator, invoice number, terms, customer code and
        // name in that order. "PJL20240311-0001" and "TUNAI" meet as "0311-0001TUN"; in the next
        // case "PLG2" and "Toko O'Neil" meet as "PLG2Toko".
        kasus(j, "melewati sambungan kolom") << "0311-0001TUN" << QStringList{"PJL20240311-0001"} << "100";
        kasus(j, "kode lalu nama") << "PLG2Toko" << QStringList{"PJL20240309-0001"} << "500";
        kasus(j, "apostrof") << "O'Neil" << QStringList{"PJL20240309-0001"} << "500";
        // The typed "%" and "_" are the pattern's own wildcards.
        kasus(j, "persen wildcard") << "0309%maju" << QStringList{"PJL20240309-0002"} << "700";
        kasus(j, "garis bawah satu huruf") << "03_1-0001" << QStringList{"PJL20240311-0001"} << "100";
        // An empty search text matches every sale of every day, here all six.
        kasus(j, "kosong semua") << ""
                                 << QStringList{"PJL20240308-0001", "PJL20240309-0001", "PJL20240309-0002",
                                                "PJL20240310-0001", "PJL20240310-0002", "PJL20240311-0001"}
                                 << "4,601";
    }
    void pencarian()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, hasil);
        QFETCH(QString, total);
        Dunia d(bersama_.untuk(jenis));
        d.mingguIni();
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtOperator->setEditText("Ani");
        t->TxtCari->setFocus();
        QCOMPARE(t->TxtCari->text(), QString());  // "Cari..." goes when the box takes the focus
        QTest::keyClicks(t->TxtCari, teks);
        QTest::keyClick(t->TxtCari, Qt::Key_Return);
        QCOMPARE(faktur(t), hasil);
        QCOMPARE(t->TxtTotalGrandTotal->text(), total);
        // A filter change returns to the filtered list.
        t->TxtTunaiKredit->setEditText("TUNAI");
        // The operator is still Ani and the dates still today. Her only sale of the day is on "1
        // Minggu", so TUNAI leaves nothing; a search result still in force would show here.
        QCOMPARE(faktur(t), QStringList{});
    }

    void hakTombol_data()
    {
        QTest::addColumn<QString>("operatorAktif");
        QTest::addColumn<QVariant>("b1");
        QTest::addColumn<QVariant>("b2");
        QTest::addColumn<QVariant>("b3");
        // The digits name the buttons expected to show: 1 for CmdLihat, 2 for CmdDetail, 3 for
        // CmdHapus. "13" thus means reopening and voiding without the detail window.
        QTest::addColumn<QString>("tampil");
        const QVariant ya = QStringLiteral("True"), tidak = QStringLiteral("False"), null;
        // With no operator logged in all three buttons show. Only an operator has rights to be
        // held to; for one of those a NULL or a wholly absent row hides the buttons, as the later
        // rows check.
        QTest::newRow("tanpa operator") << "" << null << null << null << "123";
        QTest::newRow("semua diberi") << "Budi" << ya << ya << QVariant("true") << "123";
        QTest::newRow("semua tidak") << "Budi" << tidak << tidak << tidak << "";
        QTest::newRow("NULL menyembunyikan") << "Budi" << null << ya << null << "2";
        QTest::newRow("hanya kasir dan hapus") << "Budi" << ya << tidak << ya << "13";
        QTest::newRow("operator tanpa baris") << "Tamu" << ya << ya << ya << "";
    }
    void hakTombol()
    {
        QFETCH(QString, operatorAktif);
        QFETCH(QVariant, b1);
        QFETCH(QVariant, b2);
        QFETCH(QVariant, b3);
        QFETCH(QString, tampil);
        Dunia d;
        d.mingguIni();
        // The rights row is always Budi's. For "Tamu" it exists with all rights granted, so the
        // case also shows that another operator's row is not used in place of the absent one.
        if (!operatorAktif.isEmpty())
            d.operatorHak("Budi", b1, b2, b3);
        d.masuk(operatorAktif);
        // Without a rights row neither the ribbon nor the menu opens the register; it shows nothing.
        CcJualTabel* t = operatorAktif == QLatin1String("Tamu")
                             ? qobject_cast<CcJualTabel*>(ui::beriFokus(QStringLiteral("CcJualTabel")))
                             : d.bukaRegister();
        if (t)
            d.proses();
        QVERIFY(t);
        // isHidden tells whether the button itself was hidden, whatever the state of the windows
        // around it, which isVisible would mix in.
        QCOMPARE(!t->CmdLihat->isHidden(), tampil.contains('1'));
        QCOMPARE(!t->CmdDetail->isHidden(), tampil.contains('2'));
        QCOMPARE(!t->CmdHapus->isHidden(), tampil.contains('3'));
        QVERIFY(!t->CmdKeluar->isHidden());
        // A double-click reaches the cashier only for an operator who may reopen.
        QTest::mouseDClick(t->LV1->viewport(), Qt::LeftButton, {},
                           t->LV1->kotakBaris(0).center());
        d.proses();
        QCOMPARE(ui::termuat(QStringLiteral("CcJual")), tampil.contains('1'));
    }

    void hakDibacaLagiSaatAktif()
    {
        Dunia d;
        d.operatorHak("Budi", "True", "True", "True");
        d.masuk("Budi");
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QVERIFY(!t->CmdHapus->isHidden());
        // The right is taken away in the database behind the open window, as another workstation
        // might do it. The button must stay until the register is activated again, and then only
        // this button goes.
        d.db.koneksi()->execute(
            QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = 'False' WHERE Nama = 'Budi'"));
        d.proses();
        QVERIFY(!t->CmdHapus->isHidden());  // not before the next activation
        QVERIFY(d.bukaMenu());
        QVERIFY(d.bukaRegister() == t);
        QTRY_VERIFY(t->CmdHapus->isHidden());
        QVERIFY(!t->CmdLihat->isHidden());
    }

    void daftarKosong()
    {
        Dunia d;
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        QCOMPARE(t->LV1->topLevelItemCount(), 0);
        QCOMPARE(t->TxtTotalGrandTotal->text(), QStringLiteral("0"));
        t->CmdLihat->click();
        t->CmdDetail->click();
        t->CmdHapus->click();
        // There is no row to aim at, so the click goes to a fixed point in the empty list. Neither
        // it nor the three buttons may open a window when no sale is selected.
        QTest::mouseDClick(t->LV1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        d.proses();
        QVERIFY(!ui::termuat(QStringLiteral("CcJual")));
        QVERIFY(!ui::termuat(QStringLiteral("CcJualHapus")));
        // The detail window may be loaded but hidden, so either state passes; only a visible one
        // fails.
        QVERIFY(!ui::jendela(QStringLiteral("CcJualTabelDetail")) ||
                !ui::jendela(QStringLiteral("CcJualTabelDetail"))->isVisible());
    }

    void dialogTidakMematikanUtama()
    {
        Dunia d;
        d.mingguIni();
        FrmUtama* u = d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->CmdHapus->click();
        d.proses();
        auto* h = ui::jendela<CcJualHapus>(QStringLiteral("CcJualHapus"));
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->TxtFaktur->text(), t->LV1->teks(t->LV1->barisTerpilih(), 1));
        // Another row, "Hapus" again: the open void window shows that sale instead.
        t->LV1->pilihBaris(1);
        t->CmdHapus->click();
        // The pointer must be the same as before: a second press refills the open window and does
        // not put another beside it. Both the first and the second invoice number are compared
        // with the selected row.
        QCOMPARE(ui::jendela<CcJualHapus>(QStringLiteral("CcJualHapus")), h);
        QCOMPARE(h->TxtFaktur->text(), t->LV1->teks(1, 1));
        t->CmdDetail->click();
        d.proses();
        QVERIFY(ui::jendela(QStringLiteral("CcJualTabelDetail"))->isVisible());
        // With the void and the detail window open, the main window and the register must stay
        // enabled, so the operator can go on working in them.
        QVERIFY(u->isEnabled());
        QVERIFY(t->isEnabled());
    }

    void keluar()
    {
        Dunia d;
        d.masuk();
        // QPointer turns null when the window is destroyed. Closing takes the register off the
        // list of loaded windows first; its deletion may come later from the event loop, so that
        // check waits.
        QPointer<CcJualTabel> t = d.bukaRegister();
        QVERIFY(t);
        t->CmdKeluar->click();
        d.proses();
        QVERIFY(!ui::termuat(QStringLiteral("CcJualTabel")));
        QTRY_VERIFY(!t);
    }

    void bukaUlangTunai()
    {
        Dunia d;
        // The customer's present record has another name than the one saved with the sale. After
        // reopening, the name must be the saved "Nama Tersimpan", while the address, which jual
        // does not set, comes from this record.
        d.pelanggan({{"Kode", "PLG1"},
                     {"Nama", "Nama Sekarang"},
                     {"Alamat", "Jl. Baru 2"},
                     {"Telpon", "0812"},
                     {"Level", "GROSIR"}});
        const QString f = jual(d, "TUNAI", "0", "PLG1", 50000, 10);
        // The count is taken after the sale is posted and before the cashier opens, so any header
        // the cashier writes would raise it.
        const int header = jumlahBaris(d, "PenjualanGlobal");
        FrmUtama* u = d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtTanggal1->setDate(QDate(2024, 3, 8));
        QCOMPARE(faktur(t), QStringList{f});

        t->CmdLihat->click();
        d.proses();
        auto* k = ui::jendela<CcJual>(QStringLiteral("CcJual"));
        QVERIFY(k);
        QTRY_VERIFY(k->isVisible());
        QVERIFY(ui::jendela(QStringLiteral("CcJualBack"))->isVisible());
        QVERIFY(!u->isVisible());
        QCOMPARE(k->LV1->topLevelItemCount(), 2);
        QStringList sel;
        // The second line is read over all twelve columns, its row number first. The values are
        // those given in jual, so a column swapped on loading shows up at once.
        for (int c = 0; c < 12; ++c)
            sel << k->LV1->topLevelItem(1)->text(c);
        QCOMPARE(sel, (QStringList{"2", "B2", "Gula", "1.5", "KG", "15000", "12000", "0", "12000", "18000",
                                   "3000", "GROSIR"}));
        QCOMPARE(k->TxtFaktur->text(), f);
        QCOMPARE(k->TxtTanggal->date(), QDate(2024, 3, 8));
        QCOMPARE(k->TxtTunaiKredit->currentText(), QStringLiteral("TUNAI"));
        QCOMPARE(k->windowTitle(), QStringLiteral("Penjualan TUNAI"));
        QCOMPARE(k->TxtPelangganKode->text(), QStringLiteral("PLG1"));
        QCOMPARE(k->TxtPelangganNama->text(), QStringLiteral("Nama Tersimpan"));
        QCOMPARE(k->TxtPelangganAlamat->text(), QStringLiteral("Jl. Baru 2"));
        // Only the percentage and the cash are typed values; the rest follows from the lines:
        // 29000 + 18000 = 47000, less 10 percent or 4700 is 42300, and 50000 less that leaves 7700
        // in change.
        QCOMPARE(k->TxtDiskonPersen->text(), QStringLiteral("10"));
        QCOMPARE(k->TxtTunai->text(), QStringLiteral("50000"));
        QCOMPARE(k->TxtSubTotal->text(), QStringLiteral("47000"));
        QCOMPARE(k->TxtDiskonRp->text(), QStringLiteral("4700"));
        QCOMPARE(k->TxtGrandTotal->text(), QStringLiteral("42300"));
        QCOMPARE(k->TxtKembali->text(), QStringLiteral("7700"));
        QVERIFY(!k->TxtTunai->isHidden());
        // Locked as after a save, the days box included; printing and a new sale stay usable.
        for (QWidget* w : QList<QWidget*>{k->TxtTanggal, k->TxtFaktur, k->TxtTunaiKredit, k->TxtPelangganKode,
                                          k->TxtKode, k->TxtJumlah, k->LV1, k->TxtDiskonPersen, k->TxtTunai,
                                          k->CmdPelanggan, k->CmdPelangganInput, k->CmdSimpan, k->TxtHari})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(k->CmdCetak->isEnabled());
        QVERIFY(k->CmdBaru->isEnabled());
        QVERIFY(k->TxtStruk->isEnabled());
        // The cashier's timer shows the change, as after a save.
        QTRY_COMPARE(k->LblTampilKet->text(), QStringLiteral("   Kembali"));
        QCOMPARE(k->LblTampil->text(), QStringLiteral("7,700"));
        QTRY_VERIFY(!k->LblTersimpan->isHidden());

        // Saving is tried in three ways: the F8 key, Enter in the cash box, and a direct call that
        // passes by the disabled button. The last one shows that the save itself refuses, not just
        // its button.
        d.tekan(k, Qt::Key_F8);
        d.tekan(k->TxtTunai, Qt::Key_Return);
        k->CmdSimpan_Click();
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), header);
        // One cash row and two stock movements, one for each line, are what the posting in jual
        // left behind. More would mean that a sale had been booked twice.
        QCOMPARE(jumlahBaris(d, "Kas"), 1);
        QCOMPARE(jumlahBaris(d, "KeluarMasuk"), 2);
    }

    void bukaUlangKredit_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("hari");
        // This tells whether the box for the number of days shows: it does only for "Custom",
        // where the days are not given by the terms text.
        QTest::addColumn<bool>("kotakHari");
        QTest::newRow("2 Minggu") << "2 Minggu"
                                  << "14" << false;
        QTest::newRow("Custom 10 hari") << "Custom"
                                        << "10" << true;
    }
    void bukaUlangKredit()
    {
        QFETCH(QString, terms);
        QFETCH(QString, hari);
        QFETCH(bool, kotakHari);
        Dunia d;
        const QString f = jual(d, terms, hari, "PLG9", 0, 0);  // the customer's record is gone
        const int header = jumlahBaris(d, "PenjualanGlobal");
        d.masuk();
        CcJualTabel* t = d.bukaRegister();
        QVERIFY(t);
        t->TxtTanggal1->setDate(QDate(2024, 3, 1));
        QCOMPARE(faktur(t), QStringList{f});
        t->CmdLihat->click();
        d.proses();
        auto* k = ui::jendela<CcJual>(QStringLiteral("CcJual"));
        QVERIFY(k);
        QTRY_VERIFY(k->isVisible());
        QCOMPARE(k->windowTitle(), QStringLiteral("Penjualan KREDIT"));
        QCOMPARE(k->TxtTunaiKredit->currentText(), terms);
        QCOMPARE(k->TxtHari->text(), hari);
        // The due date is counted from the sale's own date, not from today: 8 March plus 14 days
        // is 22 March, plus 10 days is 18 March.
        QCOMPARE(k->TxtJatuhTempo->text(), convert::formatTanggal(QDate(2024, 3, 8).addDays(hari.toInt()),
                                                                  QStringLiteral("dd-mmmm-yyyy")));
        QVERIFY(!k->TxtJatuhTempo->isHidden());
        QVERIFY(k->TxtTunai->isHidden());
        QVERIFY(k->TxtKembali->isHidden());
        // For "Custom" the days box is shown but stays locked, so being visible and being enabled
        // are checked apart.
        QCOMPARE(!k->TxtHari->isHidden(), kotakHari);
        QVERIFY(!k->TxtHari->isEnabled());
        QCOMPARE(k->TxtPelangganNama->text(), QStringLiteral("Nama Tersimpan"));
        // No customer PLG9 is ever entered in this test, so the address stays empty and the name
        // comes from the sale itself. Reopening must not fail because of the absent record.
        QCOMPARE(k->TxtPelangganAlamat->text(), QString());
        QCOMPARE(k->TxtGrandTotal->text(), QStringLiteral("47000"));
        QCOMPARE(k->LblTampilKet->text(), QStringLiteral("   Total"));
        QTRY_VERIFY(!k->LblTersimpan->isHidden());
        d.tekan(k, Qt::Key_F8);
        QCOMPARE(jumlahBaris(d, "PenjualanGlobal"), header);
        // The single receivable is the one posted by jual; F8 on the reopened sale must not add
        // another.
        QCOMPARE(jumlahBaris(d, "Piutang"), 1);
    }

    void bukaUlangLaluLainnya()
    {
        Dunia d;
        const QString f1 = jual(d, "TUNAI", "0", QString(), 50000, 0);
        const QString f2 = jual(d, "1 Minggu", "7", QString(), 0, 0);
        // The second sale keeps only its first line.
        d.db.koneksi()->execute(
            QStringLiteral("DELETE FROM PenjualanDetail WHERE Faktur = ? AND Kode = 'B2'"), {f2});
        FrmUtama* u = d.masuk();
        CcJualTabel* t = d.bukaRegister();
        t->TxtTanggal1->setDate(QDate(2024, 3, 8));
        t->LV1->pilihBaris(t->LV1->cariBaris(f1, 1));
        t->CmdLihat->click();
        d.proses();
        QPointer<CcJual> k = ui::jendela<CcJual>(QStringLiteral("CcJual"));
        QTRY_VERIFY(k && k->isVisible());
        QCOMPARE(k->LV1->topLevelItemCount(), 2);
        // The answer is set before the key is pressed, because the question comes up while the
        // Escape key is being handled.
        d.pesan.jawab(ui::Jawaban::Ya);
        d.tekan(k, Qt::Key_Escape);
        QTRY_VERIFY(u->isVisible());
        // The cashier and its background window must both be gone before the second sale is
        // opened; otherwise the lookup by name could return the old window and the checks would
        // read the first sale.
        QTRY_VERIFY(!k);
        QTRY_VERIFY(!ui::termuat(QStringLiteral("CcJualBack")));

        t->LV1->pilihBaris(t->LV1->cariBaris(f2, 1));
        t->CmdLihat->click();
        d.proses();
        k = ui::jendela<CcJual>(QStringLiteral("CcJual"));
        QTRY_VERIFY(k && k->isVisible());
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        QCOMPARE(k->TxtFaktur->text(), f2);
        QCOMPARE(k->TxtGrandTotal->text(), QStringLiteral("29000"));
    }
};

// QTEST_MAIN supplies the main function with an application object, which the widgets need. The
// .moc file is included because the class with Q_OBJECT is defined in this source and not in a
// header; without it the class would not link.
QTEST_MAIN(TstCcJualTabel)
#include "tst_CcJualTabel.moc"
