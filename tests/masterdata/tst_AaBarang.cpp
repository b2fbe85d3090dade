// The item list window: filling and formats, search, order, rights and keys, Tambah and Edit handing
// over to the entry form, and the delete dialog.
#include "support/DuniaMaster.h"

#include "masterdata/AaBarang.h"
#include "support/BacaanUji.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;
using namespace ujimaster;

namespace {

// Runs the item list window against a test database and checks what a user would see. A test
// builds a DuniaMaster, stores items through d.barang, opens the window with d.buka and reads the
// cells back through lv and kolom, while message boxes are collected in d.pesan instead of
// stopping the run. The _data slots repeat a test for each available database kind or case. Tests
// taking their database from the shared member must leave its schema as they found it. Rows have
// to be stored before the window opens, or a refill has to follow, since the list shows what its
// last read found.
QAbstractItemView* lv(QWidget* w) { return uji::daftar(w); }

// Reads one column from top to bottom as displayed text, so comparing the result checks content,
// order and row count together. An empty list gives an empty QStringList.
QStringList kolom(QWidget* w, int k)
{
    QStringList hasil;
    for (int i = 0; i < uji::jumlahBaris(lv(w)); ++i)
        hasil << uji::teks(lv(w), i, k);
    return hasil;
}

// Sends the key to the list view rather than to the window, so a shortcut has to work while the
// list has the focus. Events are processed afterwards so that windows opened or closed by the key
// have settled before the caller looks.
void tekan(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(lv(w), k, m);
    QCoreApplication::processEvents();
}

// Adds one data row per available database kind, tagged with the kind and the case name. The kind
// is streamed first, so a test using this must declare "jenis" as its first column, and isi
// streams the remaining values in column order. With two kinds, the 19 cases of formatSel become
// 38 rows.
void barisJenis(const char* nama, const std::function<void(QTestData&)>& isi)
{
    for (const QString& j : DatabaseUji::jenisTersedia())
        isi(QTest::newRow(qPrintable(j + QStringLiteral(" ") + QLatin1String(nama))) << j);
}

}  // namespace

// QtTest runs each private slot as a test, apart from the cleanup slots and the _data slots that
// feed the test of the same name. The shared database holder is a member so that it outlives the
// DuniaMaster of a single test.
class TstAaBarang : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }
    // Runs after each test and each data row, also after a failed one. A failing QVERIFY or
    // QCOMPARE returns at once, so a test cannot be relied on to close its own windows, and a
    // leftover window would be found by name in the next test.
    void cleanup() { ui::tutupSemuaJendela(); }

    // A fill whose query fails says so once through the list base, not at each search or activation,
    // and again after a fill that worked; the list stays empty.
    void gagalMuatDikatakanSekali_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalMuatDikatakanSekali()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.barang({{"Kode", "K1"}, {"Nama", "beras"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QVERIFY(w);
        // The fill may finish after buka has returned, so the check is retried instead of made
        // once.
        QTRY_COMPARE(kolom(w, 1), QStringList{"K1"});
        // Renaming the table makes the list query fail while the connection itself keeps working,
        // and renaming it back lets the next fill succeed.
        auto ganti = [&](const char* dari, const char* ke) {
            d.db.koneksi()->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(dari, ke));
        };
        ganti("MASTERBARANG", "MASTERBARANG_LAIN");
        d.pesan.bersihkan();
        w->Form_Activate();
        QCOMPARE(kolom(w, 1), QStringList());
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY2(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "),
                 qPrintable(d.pesan.terakhir().teks));
        // The fixed opening is 29 characters long, so a size above 30 needs at least two
        // characters after it.
        QVERIFY(d.pesan.terakhir().teks.size() > 30);  // the engine's reason follows
        QCOMPARE(d.pesan.terakhir().judul, QString("Koneksi Gagal"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        // Two more failing fills, one by activation and one by search, must leave the count at 1.
        w->Form_Activate();
        w->LakukanPencarian();
        QCOMPARE(d.pesan.jumlah(), 1);
        ganti("MASTERBARANG_LAIN", "MASTERBARANG");
        // This successful fill ends the silence: the next failure is reported again, which brings
        // the count to 2.
        w->Form_Activate();
        QCOMPARE(kolom(w, 1), QStringList{"K1"});
        ganti("MASTERBARANG", "MASTERBARANG_LAIN");
        w->LakukanPencarian();
        // The name is put back before the last checks, because a failing check leaves the function
        // at once and the database comes from the shared holder.
        ganti("MASTERBARANG_LAIN", "MASTERBARANG");
        QCOMPARE(d.pesan.jumlah(), 2);
        QCOMPARE(kolom(w, 1), QStringList());
    }

    void formatSel_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kolomDb");
        QTest::addColumn<QVariant>("nilai");
        QTest::addColumn<int>("sel");
        QTest::addColumn<QString>("tampil");
        // One case: the table column to set, the value stored there, the index of the list column
        // that shows it and the text expected. An invalid QVariant stands for NULL.
        struct Kasus {
            const char* nama;
            const char* kolom;
            QVariant nilai;
            int sel;
            const char* tampil;
        };
        // Amounts are rounded to whole numbers with halves going to the even neighbour: 12500.5
        // gives 12500, 12501.5 gives 12502 and -3.5 gives -4. Number reading stops at the first
        // character that does not fit, so "1,500" is 1 and "abc" is 0. NULL and empty text differ:
        // a NULL price leaves the cell blank, an empty quantity shows 0. For the expiry date,
        // 8888-12-31 is the first of the tested days shown as "Tanpa expired"; the day before is
        // still printed as a date.
        const Kasus kasus[] = {
            {"nama dipangkas", "Nama", QStringLiteral("  Beras  "), 2, "Beras"},
            {"kategori NULL kosong", "Kategori", QVariant(), 3, ""},
            {"satuan dipangkas", "Satuan", QStringLiteral(" KG "), 4, "KG"},
            {"setengah ke genap bawah", "HargaBeli", QStringLiteral("12500.5"), 5, "12500"},
            {"setengah ke genap atas", "HargaJual", QStringLiteral("12501.5"), 6, "12502"},
            {"koma berhenti", "HargaJual2", QStringLiteral("1,500"), 7, "1"},
            {"kosong nol", "Qty", QStringLiteral(""), 8, "0"},
            {"huruf nol", "Jumlah", QStringLiteral("abc"), 9, "0"},
            {"harga NULL kosong", "HargaBeli", QVariant(), 5, ""},
            {"jumlah negatif", "Jumlah", QStringLiteral("-3.5"), 9, "-4"},
            {"suplier dipangkas", "SuplierNama", QStringLiteral(" PT Maju "), 11, "PT Maju"},
            {"stok minimum tidak dibulatkan", "StokMin", QStringLiteral("2.5"), 12, "2.5"},
            {"tanggal", "Expired", QDate(2015, 3, 5), 13, "05-Mar-2015"},
            {"sehari sebelum batas", "Expired", QDate(8888, 12, 30), 13, "30-Dec-8888"},
            {"batas tanpa expired", "Expired", QDate(8888, 12, 31), 13, "Tanpa expired"},
            {"9999-12-31", "Expired", QDate(9999, 12, 31), 13, "Tanpa expired"},
            {"expired NULL", "Expired", QVariant(), 13, "Tanpa expired"},
            {"lokasi", "Lokasi", QStringLiteral("Rak 2 "), 14, "Rak 2"},
            {"diskon tidak dibulatkan", "DiskonPersen", QStringLiteral("7.25"), 15, "7.25"},
        };
        for (const Kasus& k : kasus)
            barisJenis(k.nama, [&](QTestData& r) {
                r << QString::fromLatin1(k.kolom) << k.nilai << k.sel << QString::fromUtf8(k.tampil);
            });
    }
    void formatSel()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kolomDb);
        QFETCH(QVariant, nilai);
        QFETCH(int, sel);
        QFETCH(QString, tampil);
        DuniaMaster d(bersama.untuk(jenis));
        // These are defaults the case may replace: insert overwrites a key already present, so a
        // case on Nama or Expired takes the place of the value given here. The code is stored with
        // blanks around it, so each case also checks that it is trimmed.
        QVariantMap baris{{"Kode", " B1 "}, {"Nama", "Beras"}, {"Expired", QDate(9999, 12, 31)}};
        baris.insert(kolomDb, nilai);
        d.barang(baris);
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QVERIFY(w);
        QTRY_COMPARE(uji::jumlahBaris(lv(w)), 1);
        // Column 0 holds the row number, so the 16 columns run from 0 to 15 and the discount in
        // column 15 is the last.
        QCOMPARE(uji::jumlahKolom(lv(w)), 16);
        QCOMPARE(uji::teks(lv(w), 0, 0), QStringLiteral("1"));
        QCOMPARE(uji::teks(lv(w), 0, 1), QStringLiteral("B1"));
        QCOMPARE(uji::teks(lv(w), 0, sel), tampil);
    }

    void urutNamaTanpaHurufBesar_data() { DatabaseUji::tambahKolomJenis(); }
    void urutNamaTanpaHurufBesar()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.barang({{"Kode", "K1"}, {"Nama", "beras"}});
        d.barang({{"Kode", "K2"}, {"Nama", "Apel"}});
        d.barang({{"Kode", "K3"}, {"Nama", "cabai"}});
        d.barang({{"Kode", "K4"}, {"Nama", "Bawang"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QTRY_COMPARE(kolom(w, 2), QStringList({"Apel", "Bawang", "beras", "cabai"}));
        // Numbers follow the displayed order, not the order of storing: Apel was stored second and
        // gets 1.
        QCOMPARE(kolom(w, 0), QStringList({"1", "2", "3", "4"}));
        // After a fill the first row is selected, so Edit and Hapus have a target without a click.
        // Other tests here depend on that.
        QCOMPARE(uji::terpilih(lv(w)), 0);
        QCOMPARE(uji::judul(lv(w), 7), QStringLiteral("Harga Grosir"));
    }

    // The list takes its order from that order's index (on the server no sort of every item at each
    // reload); a database whose index is missing lists the same rows in the same order.
    void urutanDariIndeks_data() { DatabaseUji::tambahKolomJenis(); }
    void urutanDariIndeks()
    {
        QFETCH(QString, jenis);
        // Built from the kind directly and not from the shared holder, because the index is
        // dropped further down.
        DuniaMaster d(jenis);
        db::Koneksi& k = *d.db.koneksi();
        d.barang({{"Kode", "K5"}, {"Nama", "beras"}});
        d.barang({{"Kode", "K2"}, {"Nama", "Apel"}});
        d.barang({{"Kode", "K1"}, {"Nama", "beras"}});
        d.barang({{"Kode", "K4"}, {"Nama", "Bawang"}});
        const bool server = k.dialek() == db::Dialek::MariaDb;
        // Asks the database for the plan of the same SQL text the window lists with. The two kinds
        // need different statements and answer in different columns: MariaDB names the index in
        // "key" and a sort in "Extra", SQLite describes the step in "detail".
        const db::Rows rencana =
            k.query((server ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) +
                    AaBarang::sqlDaftar(k));
        // On SQLite a separate sort would appear as a second plan row, so a single row also rules
        // that out there.
        QCOMPARE(rencana.size(), 1);
        if (server) {
            QCOMPARE(rencana.at(0).teks(QStringLiteral("key")), QStringLiteral("ix_MASTERBARANG_Nama_Kode"));
            QVERIFY2(!rencana.at(0).teks(QStringLiteral("Extra")).contains(QLatin1String("filesort")),
                     qPrintable(rencana.at(0).teks(QStringLiteral("Extra"))));
        } else {
            const QString rinci = rencana.at(0).teks(QStringLiteral("detail"));
            QVERIFY2(rinci.contains(QLatin1String("ix_MASTERBARANG_Nama_Kode")), qPrintable(rinci));
        }
        // Equal names are ordered by code: both "beras" items come last, K1 before K5, although K5
        // was stored first.
        const QStringList harap{"K2", "K4", "K1", "K5"};
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QTRY_COMPARE(kolom(w, 1), harap);
        // MariaDB requires the table name when dropping an index, while SQLite does not accept it.
        k.execute(server ? QStringLiteral("DROP INDEX ix_MASTERBARANG_Nama_Kode ON MASTERBARANG")
                         : QStringLiteral("DROP INDEX ix_MASTERBARANG_Nama_Kode"));
        d.pesan.bersihkan();
        w->Form_Activate();
        QCOMPARE(kolom(w, 1), harap);
        // A query that broke on the missing index would have reported a failure here.
        QCOMPARE(d.pesan.jumlah(), 0);
    }

    void pencarian_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QStringList>("kode");
        // Expected codes are in code order, since the test sorts what it finds. The text is
        // matched, ignoring case, against several columns joined without a separator: K2 has "Roti
        // ab" followed by "cd", so both "abc" and "abcd" find it. The wildcards of LIKE stay
        // active: "kon%50" finds "Diskon 50%" and "pi_abc" finds "Kopi abc", the blank being
        // matched in both. "rak abc " finds nothing because its last blank counts; without it K4
        // would match.
        const QList<std::tuple<const char*, QString, QStringList>> kasus{
            {"kode", "abc", {"ABC1", "K2", "K3", "K4", "K5"}},
            {"tanpa pemisah antar kolom", "abcd", {"K2"}},
            {"suplier kode", "S-77", {"K6"}},
            {"kosong semua", "", {"ABC1", "K2", "K3", "K4", "K5", "K6", "K7"}},
            {"tidak ada", "zzz", {}},
            {"persen wildcard", "kon%50", {"K7"}},
            {"garis bawah satu huruf", "pi_abc", {"K5"}},
            {"tanda seru biasa", "!", {}},
            {"spasi tidak dipangkas", "rak abc ", {}},
        };
        for (const auto& [nama, cari, kode] : kasus)
            barisJenis(nama, [&](QTestData& r) { r << cari << kode; });
    }
    void pencarian()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, cari);
        QFETCH(QStringList, kode);
        DuniaMaster d(bersama.untuk(jenis));
        d.barang({{"Kode", "ABC1"}, {"Nama", "Gula"}});
        d.barang({{"Kode", "K2"}, {"Nama", "Roti ab"}, {"Kategori", "cd"}});  // "...abcd" when joined
        d.barang({{"Kode", "K3"}, {"Nama", "Susu"}, {"SuplierNama", "PT ABC"}});
        // K4 and K5 carry NULL in columns that are searched. In SQL, joining text with NULL can
        // make the whole result NULL, so finding these two by "abc" shows that NULL is treated as
        // empty.
        d.barang({{"Kode", "K4"}, {"Nama", "Teh"}, {"Kategori", QVariant()}, {"Lokasi", "rak abc"}});
        d.barang({{"Kode", "K5"}, {"Nama", "Kopi abc"}, {"Kategori", QVariant()}, {"SuplierKode", QVariant()}});
        d.barang({{"Kode", "K6"}, {"Nama", "Mie"}, {"SuplierKode", "S-77"}});
        d.barang({{"Kode", "K7"}, {"Nama", "Diskon 50%"}, {"Satuan", "abc"}});  // Satuan is not searched
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        auto* txt = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        txt->setFocus();
        txt->setText(cari);
        QTest::keyClick(txt, Qt::Key_Return);
        // Read without a retry: in this test the search has filled the list by the time the key
        // click returns.
        QStringList dapat = kolom(w, 1);
        dapat.sort();
        QCOMPARE(dapat, kode);
        // Row numbers restart at 1 for the rows found, so five hits are numbered 1 to 5 whatever
        // their place in the full list.
        QStringList nomor;
        for (int i = 1; i <= kode.size(); ++i)
            nomor << QString::number(i);
        QCOMPARE(kolom(w, 0), nomor);
        QCOMPARE(txt->text(), cari);
    }

    // The list reads off the window's thread: Enter in the search box returns at once, and a search
    // typed while the whole list still reads lets that read go: the list is the search's.
    void pencarianSaatMembaca()
    {
        DuniaMaster d;
        d.barang({{"Kode", "B"}, {"Nama", "Beras"}});
        d.barang({{"Kode", "A"}, {"Nama", "Apel"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        auto* txt = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        const TanpaTunggu tanpa;
        // Holds back the reads on the global connection until lepas is called, which keeps the
        // full read started next unfinished for as long as the test needs. It must exist before
        // IsiLV1, or that read could complete first.
        PembacaTertahan tahan(*KoneksiDatabase);
        w->IsiLV1();
        QVERIFY(w->sedangMembaca());
        txt->setText(QStringLiteral("ras"));
        QTest::keyClick(txt, Qt::Key_Return);
        QVERIFY(w->sedangMembaca());
        // Starting a read does not clear the view: the rows from opening the window stay until a
        // new result arrives.
        QCOMPARE(kolom(w, 2), QStringList({"Apel", "Beras"}));
        tahan.lepas();
        w->tungguDaftar();
        // The full read would have brought Apel back, so its absence shows that the result of the
        // overtaken read was dropped.
        QCOMPARE(kolom(w, 2), QStringList({"Beras"}));
    }

    void aktifLagiMengembalikanDaftarPenuh()
    {
        DuniaMaster d;
        d.barang({{"Kode", "B"}, {"Nama", "Beras"}});
        d.barang({{"Kode", "A"}, {"Nama", "Apel"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        auto* txt = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        txt->setText(QStringLiteral("ras"));
        QTest::keyClick(txt, Qt::Key_Return);
        QCOMPARE(kolom(w, 2), QStringList({"Beras"}));
        QVERIFY(d.buka<QWidget>(QStringLiteral("suplier"), QStringLiteral("AaSuplier")));
        // Opening the window again brings back the same instance and activates it, which reloads
        // the full list and resets the search box to its hint text.
        QVERIFY(d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang")) == w);
        QTRY_COMPARE(kolom(w, 2), QStringList({"Apel", "Beras"}));
        QCOMPARE(txt->text(), QStringLiteral("Cari..."));
    }

    // The values a, b and c go into the rights BarangA, BarangB and BarangC, which govern Tambah,
    // Edit and Hapus in that order. An empty operator name means that nobody is signed in, and
    // then the three buttons show. Otherwise a button needs the value "True" in any letter case,
    // and NULL counts as no right. The rights row is stored for "Budi", so "budi" still finds it
    // while "Tamu" has none and sees no button.
    void hakTombol_data()
    {
        QTest::addColumn<QString>("operatorAktif");
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<QVariant>("c");
        QTest::addColumn<QString>("tampil");  // T, E, H of the visible buttons
        const QVariant ya = QStringLiteral("True"), tidak = QStringLiteral("False"), null;
        QTest::newRow("tanpa operator") << "" << null << null << null << "TEH";
        QTest::newRow("semua diberi") << "Budi" << ya << ya << ya << "TEH";
        QTest::newRow("huruf kecil") << "budi" << QVariant("true") << tidak << tidak << "T";
        QTest::newRow("masing-masing sendiri") << "Budi" << tidak << ya << null << "E";
        QTest::newRow("NULL menyembunyikan") << "Budi" << null << null << ya << "H";
        QTest::newRow("operator tanpa baris") << "Tamu" << ya << ya << ya << "";
    }
    void hakTombol()
    {
        QFETCH(QString, operatorAktif);
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(QVariant, c);
        QFETCH(QString, tampil);
        DuniaMaster d;
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        if (!operatorAktif.isEmpty())
            d.operatorDengan(QStringLiteral("Budi"), {{"Barang", "True"}, {"BarangA", a}, {"BarangB", b}, {"BarangC", c}});
        d.masuk(operatorAktif);
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        if (operatorAktif == QLatin1String("Tamu")) {
            // Without a rights row the ribbon refuses the window; the window itself shows no button.
            w = qobject_cast<AaBarang*>(ui::beriFokus(QStringLiteral("AaBarang")));
            d.proses();
        }
        QVERIFY(w);
        // isHidden is asked rather than isVisible, since a button can also be invisible merely
        // because a parent is not shown.
        QCOMPARE(!tombol(w, "CmdTambah")->isHidden(), tampil.contains('T'));
        QCOMPARE(!tombol(w, "CmdRubah")->isHidden(), tampil.contains('E'));
        QCOMPARE(!tombol(w, "CmdHapus")->isHidden(), tampil.contains('H'));
        QVERIFY(!tombol(w, "CmdKeluar")->isHidden());

        // The keys follow the buttons: a hidden button's key opens nothing.
        tekan(w, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(ui::termuat(QStringLiteral("AaBarangInput")), tampil.contains('T'));
        // Tambah and Edit open the same form, so it is closed before the next key. In the case
        // "huruf kecil" Ctrl+T opens it and Alt+E must not; a form left open would make the second
        // check fail.
        ui::tutupJendela(QStringLiteral("AaBarangInput"));
        tekan(w, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(ui::termuat(QStringLiteral("AaBarangInput")), tampil.contains('E'));
        ui::tutupJendela(QStringLiteral("AaBarangInput"));
        tekan(w, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(ui::termuat(QStringLiteral("AaBarangHapus")), tampil.contains('H'));
    }

    void hakDibacaLagiSaatAktif()
    {
        DuniaMaster d;
        d.operatorDengan(QStringLiteral("Budi"), {{"Barang", "True"}, {"suplier", "True"}, {"BarangA", "True"},
                                                  {"BarangB", "True"}, {"BarangC", "True"}});
        d.masuk(QStringLiteral("Budi"));
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QVERIFY(!tombol(w, "CmdHapus")->isHidden());
        // Takes the delete right away in the table only. The open window learns of it when it is
        // activated again, which is why the test switches to the supplier window and back. That
        // window needs its own right, given above.
        d.db.koneksi()->execute(QStringLiteral("UPDATE MASTERUSER SET BarangC = 'False' WHERE Nama = 'Budi'"));
        d.buka<QWidget>(QStringLiteral("suplier"), QStringLiteral("AaSuplier"));
        d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QTRY_VERIFY(tombol(w, "CmdHapus")->isHidden());
    }

    void tambahMembukaFormBaru()
    {
        DuniaMaster d;
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QCOMPARE(uji::jumlahBaris(lv(w)), 0);
        tekan(w, Qt::Key_E, Qt::ControlModifier);  // an empty list: Edit and Hapus do nothing
        tekan(w, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!ui::termuat(QStringLiteral("AaBarangInput")));
        QVERIFY(!ui::termuat(QStringLiteral("AaBarangHapus")));
        tombol(w, "CmdTambah")->click();
        QWidget* f = ui::jendela(QStringLiteral("AaBarangInput"));
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // The two save buttons tell the modes of the form apart: CmdSimpan shows for a new item,
        // CmdSimpanEdit for an existing one.
        QVERIFY(!tombol(f, "CmdSimpan")->isHidden());
        QVERIFY(tombol(f, "CmdSimpanEdit")->isHidden());
        QVERIFY(!d.utama()->isEnabled());
        // The property holds the starting values of an edited item, so it stays unset for a new
        // one.
        QVERIFY(!f->property("nilaiAwal").isValid());
    }

    void editMengisiFormDariTabel()
    {
        DuniaMaster d;
        // The supplier's present name differs from the one stored with the item. The form must
        // show "Nama Lama", which proves that it takes the name from the item row.
        d.suplier({{"Kode", "S1"}, {"Nama", "Nama Suplier Sekarang"}});
        d.barang({{"Kode", "A1"}, {"Nama", "Apel"}});
        d.barang({{"Kode", "B1"}, {"Nama", "Beras "}, {"Kategori", "Sembako "}, {"Satuan", "KG"},
                  {"HargaBeli", "1,500"}, {"HargaJual", "12000.50"}, {"HargaJual2", QVariant()}, {"Qty", "10"},
                  {"Jumlah", "7"}, {"SuplierKode", "S1"}, {"SuplierNama", "Nama Lama"}, {"StokMin", "2.5"},
                  {"Expired", QDate(2030, 1, 15)}, {"Lokasi", "Rak 1"}, {"DiskonPersen", "5"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QCOMPARE(kolom(w, 1), QStringList({"A1", "B1"}));
        // The stored row changes behind the list: Edit reads the table, not the list.
        d.db.koneksi()->execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '9' WHERE Kode = 'B1'"));
        // Row 1 is B1. Row 0 is the one selected after the fill, so getting B1 in the form shows
        // that the double click acts on the row under the mouse. Mouse events go to the viewport,
        // because that is where an item view receives them.
        const QRect r = uji::kotak(lv(w), 1);
        QTest::mouseClick(lv(w)->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(lv(w)->viewport(), Qt::LeftButton, {}, r.center());
        QWidget* f = ui::jendela(QStringLiteral("AaBarangInput"));
        QVERIFY(f);
        auto teks = [f](const char* nama) { return f->findChild<QLineEdit*>(QLatin1String(nama))->text(); };
        auto combo = [f](const char* nama) { return f->findChild<QComboBox*>(QLatin1String(nama))->currentText(); };
        QCOMPARE(teks("TxtKode"), QStringLiteral("B1"));
        QCOMPARE(teks("TxtNama"), QStringLiteral("Beras"));
        QCOMPARE(combo("TxtKategori"), QStringLiteral("Sembako"));
        QCOMPARE(combo("TxtSatuan"), QStringLiteral("KG"));
        QCOMPARE(teks("TxtHargaBeli"), QStringLiteral("1"));
        // The form does not round as the list does: "12000.50" becomes 12000.5 here, where the
        // list would show 12000. Reading still stops at a comma, so the purchase price "1,500" is
        // 1.
        QCOMPARE(teks("TxtHargaJual"), QStringLiteral("12000.5"));
        QCOMPARE(teks("TxtJumlah"), QStringLiteral("9"));
        QCOMPARE(combo("TxtSuplierKode"), QStringLiteral("S1"));
        QCOMPARE(teks("TxtSuplierNama"), QStringLiteral("Nama Lama"));
        QCOMPARE(teks("TxtStokMin"), QStringLiteral("2.5"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("TxtExpired"))->date(), QDate(2030, 1, 15));
        QCOMPARE(teks("TxtDiskonPersen"), QStringLiteral("5"));
        QVERIFY(tombol(f, "CmdSimpan")->isHidden());
        QVERIFY(!tombol(f, "CmdSimpanEdit")->isHidden());
        QVERIFY(!d.utama()->isEnabled());

        // The starting values are those the form received after conversion, not the raw stored
        // text: the purchase price is "1", not "1,500".
        const QVariantMap awal = f->property("nilaiAwal").toMap();
        QCOMPARE(awal.value("Kode").toString(), QStringLiteral("B1"));
        QCOMPARE(awal.value("HargaBeli").toString(), QStringLiteral("1"));
        QCOMPARE(awal.value("Jumlah").toString(), QStringLiteral("9"));
        QVERIFY(!awal.contains("HargaJual2"));  // NULL: nothing was written
    }

    void klikGandaTanpaHakEditTidakMembuka()
    {
        DuniaMaster d;
        d.operatorDengan(QStringLiteral("Budi"), {{"Barang", "True"}, {"BarangA", "True"}, {"BarangB", "False"}, {"BarangC", "True"}});
        d.masuk(QStringLiteral("Budi"));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        const QRect r = uji::kotak(lv(w), 0);
        // The double click bypasses the button, so it has to check the edit right itself. The
        // other two rights are granted, leaving the missing edit right as the reason that nothing
        // opens.
        QTest::mouseDClick(lv(w)->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(!ui::termuat(QStringLiteral("AaBarangInput")));
    }

    void hapusLewatDialog_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusLewatDialog()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.barang({{"Kode", "A1"}, {"Nama", "Apel"}, {"Kategori", "Buah"}});
        d.barang({{"Kode", "B1"}, {"Nama", " Beras "}, {"Kategori", QVariant()}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        auto* txt = w->findChild<QLineEdit*>(QStringLiteral("TxtCari"));
        txt->setText(QStringLiteral("ras"));
        QTest::keyClick(txt, Qt::Key_Return);
        // The search leaves B1 as the sole row, so the delete key that follows acts on it and not
        // on A1.
        QCOMPARE(kolom(w, 1), QStringList({"B1"}));

        tekan(w, Qt::Key_H, Qt::AltModifier);
        QWidget* dlg = ui::jendela(QStringLiteral("AaBarangHapus"));
        QVERIFY(dlg);
        QVERIFY(dlg->isWindow());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Konfirmasi"));
        auto label = [dlg](const char* nama) { return dlg->findChild<QLabel*>(QLatin1String(nama))->text(); };
        QCOMPARE(label("TxtKode"), QStringLiteral("B1"));
        QCOMPARE(label("TxtNama"), QStringLiteral(" Beras "));  // as stored
        QCOMPARE(label("TxtKategori"), QStringLiteral("-"));     // NULL
        QVERIFY(!d.utama()->isEnabled());

        // Records the state at the moment the message appears: the dialog must still be open and
        // the main window still disabled. A flag is used because a failing QVERIFY inside the
        // callback would return from the callback alone and not from the test.
        bool terbukaSaatPesan = false;
        d.pesan.saatKotak([&](const ui::KotakPesan&) {
            terbukaSaatPesan = ui::termuat(QStringLiteral("AaBarangHapus")) && !d.utama()->isEnabled();
        });
        tombol(dlg, "CmdHapus")->click();
        QCOMPARE(d.pesan.jumlah(), 1);
        // The message ends in a blank, and the comparison is exact.
        QCOMPARE(d.pesan.terakhir().teks, QStringLiteral("Barang berhasil dihapus "));
        QCOMPARE(d.pesan.terakhir().judul, QString());
        QCOMPARE(int(d.pesan.terakhir().ikon), int(ui::Ikon::Informasi));
        QVERIFY(terbukaSaatPesan);
        QVERIFY(!ui::termuat(QStringLiteral("AaBarangHapus")));
        QVERIFY(d.utama()->isEnabled());
        QVERIFY(d.baca(QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = 'B1'")).empty());
        // The full list by name again, while the search box keeps its text.
        QCOMPARE(kolom(w, 1), QStringList({"A1"}));
        QCOMPARE(txt->text(), QStringLiteral("ras"));
    }

    void batalTidakMenghapus()
    {
        DuniaMaster d;
        d.barang({{"Kode", "A1"}, {"Nama", "Apel"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        tombol(w, "CmdHapus")->click();
        QWidget* dlg = ui::jendela(QStringLiteral("AaBarangHapus"));
        QVERIFY(dlg);
        tombol(dlg, "CmdBatal")->click();
        QVERIFY(!ui::termuat(QStringLiteral("AaBarangHapus")));
        QVERIFY(d.utama()->isEnabled());
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERBARANG")).size(), 1);

        // The dialog is opened a second time because its close box is another way out and must
        // enable the main window just as CmdBatal does.
        tombol(w, "CmdHapus")->click();
        ui::jendela(QStringLiteral("AaBarangHapus"))->close();  // its close box
        QVERIFY(d.utama()->isEnabled());
    }

    void hapusBarisYangSudahHilang_data() { DatabaseUji::tambahKolomJenis(); }
    void hapusBarisYangSudahHilang()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        d.barang({{"Kode", "A1"}, {"Nama", "Apel"}});
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        // Another workstation deletes the item before the dialog opens and while it is open.
        d.db.koneksi()->execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = 'A1'"));
        // The list was read before the deletion, so A1 is still shown and selected in row 0. The
        // dialog looks the item up in the table, finds nothing and shows "-".
        tombol(w, "CmdHapus")->click();
        QWidget* dlg = ui::jendela(QStringLiteral("AaBarangHapus"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("TxtKode"))->text(), QStringLiteral("-"));
        tombol(dlg, "CmdHapus")->click();
        // Comparing the whole list of texts also checks that no second message follows, such as
        // the one for success.
        QCOMPARE(d.pesan.teks(), QStringList({kTidakDitemukan}));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(int(d.pesan.terakhir().ikon), int(ui::Ikon::Kritis));
        // The failed delete reloads the list too, so the vanished item disappears from it while B1
        // stays untouched.
        QCOMPARE(kolom(w, 1), QStringList({"B1"}));
        QCOMPARE(d.baca(QStringLiteral("SELECT * FROM MASTERBARANG")).size(), 1);
    }

    void keluarMenutupJendela()
    {
        DuniaMaster d;
        auto* w = d.buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"));
        QVERIFY(w);
        tekan(w, Qt::Key_K, Qt::ControlModifier);
        // Retried, because the window may go away only after the key event has been handled. The
        // main form must stay loaded: Ctrl+K closes the list, not the program.
        QTRY_VERIFY(!ui::termuat(QStringLiteral("AaBarang")));
        QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstAaBarang)
#include "tst_AaBarang.moc"
