// The settings window: the rows it shows and saves, the cash drawer panel, the database panel.
#include "shell/FrmPengaturan.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"
#include "support/PtyUji.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <map>

using namespace wp;
using ui::Ikon;
using ui::Jawaban;

namespace {

// The main window as far as this window uses it: its title operation.
class UtamaUji : public QWidget {
    Q_OBJECT
public:
    // Object name and registered name agree, so a lookup by either one finds this widget.
    UtamaUji() { setObjectName(QStringLiteral("FrmUtama")); }
    // Invokable by name through the meta-object system, so a caller needs no knowledge of this
    // class.
    Q_INVOKABLE void MenampilkanTitleBar() { ++judulDibaca; }
    // Starts at zero for every test because init loads a new main window; simpanTitleBar expects
    // exactly one call per save.
    int judulDibaca = 0;
};

// Serves as both the application and the section name in the settings store.
const QString kApp = QStringLiteral("CashDrawer");

// Pads the number to two digits, so 1 reads Nilai01 and 13 reads Nilai13. A missing row gives
// "<tidak ada>", which keeps it apart from a row whose column is empty.
QString nilaiDb(const QString& jenis, int kolom)
{
    const db::Rows r = KoneksiDatabase->query(
        QStringLiteral("SELECT Nilai%1 FROM Pengaturan WHERE Jenis = ?").arg(kolom, 2, 10, QLatin1Char('0')), {jenis});
    return r.empty() ? QStringLiteral("<tidak ada>") : r.at(0).teks(r.kolom().at(0));
}

// COUNT(*) yields one row even when nothing matches, so at(0) is valid here without a check.
int jumlahBaris(const QString& jenis)
{
    return KoneksiDatabase->query(QStringLiteral("SELECT COUNT(*) FROM Pengaturan WHERE Jenis = ?"), {jenis})
        .at(0)
        .nilai(0)
        .toInt();
}

}  // namespace

// A test prepares a database through siapkanDb or leaves that to buka, edits controls found by
// object name, queues answers for the coming message boxes and clicks. It then checks the
// messages, the Pengaturan table or the settings store. Database-bound tests run once per engine,
// while drawer and layout tests use the default one.
class TstFrmPengaturan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Releases the databases only after the last cleanup has swapped KoneksiDatabase for a closed
    // connection, so the global no longer refers to one of them.
    void cleanupTestCase() { semuaDb_.clear(); }

    void muatMenampilkanBaris_data() { DatabaseUji::tambahKolomJenis(); }
    void muatMenampilkanBaris();
    void databaseBaru();
    void simpanHeader_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanHeader();
    void simpanRubahTanggalHarga_data() { DatabaseUji::tambahKolomJenis(); }
    void simpanRubahTanggalHarga();
    void simpanTitleBar_data();
    void simpanTitleBar();
    void simpanGagalDatabase();
    void simpanTidakMenulisBaris();

    void drawerKosong();
    void simpanDrawer_data();
    void simpanDrawer();
    void simpanDrawerDitolakTidakMenyimpan();
    void aktifLagiMenggantiKetikan();
    void tesDrawerPty();
    void tesDrawerGagal_data();
    void tesDrawerGagal();

    void lokasiDatabaseTeks_data();
    void lokasiDatabaseTeks();
    void pilihLokasiDatabase_data();
    void pilihLokasiDatabase();
    void hapusDataTidakTerdaftar_data();
    void hapusDataTidakTerdaftar();
    // Must stay declared after hapusDataTidakTerdaftar. Qt Test runs slots in declaration order,
    // and this one registers a window that the earlier test needs to be absent.
    void hapusDataTerdaftar();

    void tataLetak();
    void keluar();

private:
    DatabaseUji* siapkanDb(const QString& jenis);
    // The default engine serves tests whose outcome does not depend on it, and
    // simpanTidakMenulisBaris, whose trigger is written in SQLite's dialect.
    FrmPengaturan* buka(const QString& jenis = QStringLiteral("sqlite"));
    // Returns null for an unknown object name, and needs jendela_ to have been set by buka.
    template <class T>
    T* cari(const char* nama) { return jendela_->findChild<T*>(QString::fromLatin1(nama)); }
    void klik(const char* nama) { QTest::mouseClick(cari<QPushButton>(nama), Qt::LeftButton); }

    std::unique_ptr<LingkunganUji> lingkungan_;
    std::unique_ptr<PesanUji> pesan_;
    // Filled on first use per engine and kept for the whole run, because building the schema is
    // repeated work.
    std::map<QString, std::unique_ptr<DatabaseUji>> semuaDb_;
    // Points into semuaDb_ without owning. Being non-null tells buka that this test has already
    // prepared its database.
    DatabaseUji* db_ = nullptr;
    // Borrowed from the window registry, like utama_; both are valid only until cleanup closes the
    // windows.
    FrmPengaturan* jendela_ = nullptr;
    UtamaUji* utama_ = nullptr;
};

// FrmPengaturanDBHapus is deliberately absent from this list, because hapusDataTidakTerdaftar
// relies on it being unknown. The plain widgets only have to be loadable, as the tests ask no more
// of them than that.
void TstFrmPengaturan::initTestCase()
{
    ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new UtamaUji(); });
    ui::daftarJendela(QStringLiteral("FrmPengaturan"), [] { return new FrmPengaturan(); });
    ui::daftarJendela(QStringLiteral("FrmMuka"), [] { return new QWidget(); });
    ui::daftarJendela(QStringLiteral("FrmLokasiDatabase"), [] { return new QWidget(); });
    ui::daftarJendela(QStringLiteral("FrmLokasiServer"), [] { return new QWidget(); });
}

// The environment and message recorder come first, so that they are in place before any window is
// loaded.
void TstFrmPengaturan::init()
{
    lingkungan_ = std::make_unique<LingkunganUji>();
    pesan_ = std::make_unique<PesanUji>();
    JudulDefault = QStringLiteral("SOFTWARE WIRAPASAR");
    JenisDatabase = QStringLiteral("access");
    // The cast holds because initTestCase registered a factory that returns UtamaUji under this
    // name.
    utama_ = static_cast<UtamaUji*>(ui::muatJendela(QStringLiteral("FrmUtama")));
    // The main window's ribbon background, as the main window provides it.
    ui::aturPenyediaLatar([] { return ui::LatarUtama{QPixmap(), QColor(10, 20, 30)}; });
}

// The placement is dropped before the windows close, since one test places them in an MDI area
// that is local to it. The connection, recorder and environment are let go only after the windows
// are gone.
void TstFrmPengaturan::cleanup()
{
    ui::aturPenempatan(nullptr);
    ui::aturPenyediaLatar(nullptr);
    ui::tutupSemuaJendela();
    // Runs pending deleteLater requests now. Otherwise a closed window could be destroyed later,
    // in the middle of another test and with its connection already replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    jendela_ = nullptr;
    KoneksiDatabase = db::koneksiTertutup();
    // The database itself stays in semuaDb_. Clearing the pointer makes the next buka prepare one
    // again.
    db_ = nullptr;
    pesan_.reset();
    lingkungan_.reset();
    JenisDatabase = QStringLiteral("access");
    SocketMySQL.clear();
}

// One database per engine for the run, its Pengaturan emptied for each test.
DatabaseUji* TstFrmPengaturan::siapkanDb(const QString& jenis)
{
    // operator[] creates an empty slot for an engine seen for the first time. Holding it by
    // reference lets the new object be stored in the map directly.
    std::unique_ptr<DatabaseUji>& db = semuaDb_[jenis];
    if (!db) {
        db = std::make_unique<DatabaseUji>(jenis);
        // The tables must exist before the extra columns can be added to them.
        buatTabelPada(*db->koneksi());
        tambahKolomPada(*db->koneksi());
    }
    // Only this table is emptied. A test that writes to another one would leave its rows behind
    // for the rest of the run.
    db->koneksi()->execute(QStringLiteral("DELETE FROM Pengaturan"));
    KoneksiDatabase = db->koneksi();
    db_ = db.get();
    return db_;
}

// Makes the database the road the window's load reconnects to, then loads the window.
FrmPengaturan* TstFrmPengaturan::buka(const QString& jenis)
{
    // A database prepared earlier in the test is kept, rows included, and the engine argument is
    // then ignored. That is how muatMenampilkanBaris gets its rows in before the window loads.
    if (!db_)
        siapkanDb(jenis);
    pakaiSebagaiDatabaseProgram(*db_);
    jendela_ = static_cast<FrmPengaturan*>(ui::muatJendela(QStringLiteral("FrmPengaturan")));
    return jendela_;
}

// Covers three rules at once: header, footer and title texts are shown with their spaces, the
// permission texts are trimmed, and a NULL column leaves the control at its starting value.
void TstFrmPengaturan::muatMenampilkanBaris()
{
    QFETCH(QString, jenis);
    db::Koneksi& k = *siapkanDb(jenis)->koneksi();
    // Nilai03 is left out and so stays NULL. Headers use the column of their own number, while
    // footers are offset by ten: Nilai11 goes to TxtFooter1 and Nilai14 to TxtFooter4.
    k.execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01, Nilai02, Nilai04, Nilai11, Nilai14) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("Header"), QStringLiteral("  TOKO MAJU"), QStringLiteral("Jl. Pasar "),
               QStringLiteral("Promo"), QStringLiteral("Terima kasih"), QStringLiteral("SJ")});
    k.execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES (?, ?)"),
              {QStringLiteral("TitleBar"), QStringLiteral(" Toko Maju Jaya ")});
    // The first value has odd case and spaces, the second is not one of the offered choices, and
    // the third is an explicit NULL.
    k.execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01, Nilai02, Nilai03) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("RubahTanggalHarga"), QStringLiteral("  tanggal pembelian tidak bisa dirubah "),
               QStringLiteral("apa saja"), db::Null()});
    buka(jenis);

    QCOMPARE(cari<QLineEdit>("TxtHeader1")->text(), QStringLiteral("  TOKO MAJU"));
    QCOMPARE(cari<QLineEdit>("TxtHeader2")->text(), QStringLiteral("Jl. Pasar "));
    QCOMPARE(cari<QLineEdit>("TxtHeader3")->text(), QString());  // NULL keeps the box as it was
    QCOMPARE(cari<QLineEdit>("TxtHeader4")->text(), QStringLiteral("Promo"));
    QCOMPARE(cari<QLineEdit>("TxtFooter1")->text(), QStringLiteral("Terima kasih"));
    QCOMPARE(cari<QLineEdit>("TxtFooter4")->text(), QStringLiteral("SJ"));
    QCOMPARE(cari<QLineEdit>("TxtTitleBar")->text(), QStringLiteral(" Toko Maju Jaya "));
    // Trimmed, but the lower case survives: the stored text is shown as it is and not swapped for
    // the matching list entry.
    QCOMPARE(cari<QComboBox>("txtRubahTanggalHarga1")->currentText(),
             QStringLiteral("tanggal pembelian tidak bisa dirubah"));
    // Free text from the database is shown even though it is neither of the two choices.
    QCOMPARE(cari<QComboBox>("txtRubahTanggalHarga2")->currentText(), QStringLiteral("apa saja"));
    QCOMPARE(cari<QComboBox>("txtRubahTanggalHarga3")->currentText(),
             QStringLiteral("DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"));
    // Nilai04 was not named in the INSERT at all, and gives the same default as the explicit NULL
    // in Nilai03.
    QCOMPARE(cari<QComboBox>("txtRubahTanggalHarga4")->currentText(), QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"));
    QCOMPARE(pesan_->jumlah(), 0);
}

// With an empty Pengaturan table, every permission starts at its "allowed" choice, and the header
// and title boxes start empty.
void TstFrmPengaturan::databaseBaru()
{
    buka();
    const QStringList boleh{"TANGGAL PEMBELIAN BISA DIRUBAH", "HARGA PEMBELIAN BISA DIRUBAH",
                            "DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR", "TANGGAL PENJUALAN BISA DIRUBAH",
                            "HARGA PENJUALAN BISA DIRUBAH", "DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"};
    const QStringList tolak{"TANGGAL PEMBELIAN TIDAK BISA DIRUBAH", "HARGA PEMBELIAN TIDAK BISA DIRUBAH",
                            "TIDAK DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR", "TANGGAL PENJUALAN TIDAK BISA DIRUBAH",
                            "HARGA PENJUALAN TIDAK BISA DIRUBAH", "TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"};
    // Control names count from 1 and the lists from 0, so txtRubahTanggalHarga3 is compared with
    // entry 2. The order of both lists must follow the numbering of the controls.
    for (int i = 1; i <= 6; ++i) {
        auto* c = jendela_->findChild<QComboBox*>(QStringLiteral("txtRubahTanggalHarga%1").arg(i));
        QCOMPARE(c->currentText(), boleh.at(i - 1));
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->itemText(0), boleh.at(i - 1));
        QCOMPARE(c->itemText(1), tolak.at(i - 1));
    }
    QCOMPARE(cari<QLineEdit>("TxtHeader1")->text(), QString());
    QCOMPARE(cari<QLineEdit>("TxtTitleBar")->text(), QString());
    // 51 entries are "NO" plus 25 LPT and 25 COM ports. One plus 25 puts COM1 at index 26.
    QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->count(), 51);
    QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->itemText(26), QStringLiteral("COM1"));
    QCOMPARE(cari<QComboBox>("TxtCashDrawerKode")->count(), 12);
    QCOMPARE(cari<QComboBox>("TxtCashDrawerKode")->itemText(6), QStringLiteral("27,112,0,50,250"));
    // The window takes the ribbon's colour at load.
    QCOMPARE(jendela_->palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(cari<QGroupBox>("Frame4")->palette().color(QPalette::Window), ui::warnaTema(QStringLiteral("Transaksi")));
}

// Checks that a save updates the existing row, touches only the columns the window shows, and
// keeps the spaces in the texts.
void TstFrmPengaturan::simpanHeader()
{
    QFETCH(QString, jenis);
    buka(jenis);
    KoneksiDatabase->execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai04, Nilai05) VALUES (?, ?, ?)"),
                             {QStringLiteral("Header"), QStringLiteral("Promo lama"), QStringLiteral("tetap")});
    // The row was inserted after the window had loaded, so the boxes must be read again. Otherwise
    // TxtHeader4 would still be empty when the save stores it over "Promo lama".
    jendela_->MenampilkanHeaderFooter();
    cari<QLineEdit>("TxtHeader1")->setText(QStringLiteral("  TOKO MAJU"));
    cari<QLineEdit>("TxtFooter3")->setText(QStringLiteral("Barang yang sudah dibeli "));
    klik("CmdHeader");
    // The second save must find the existing row and update it; the count of 1 below would expose
    // a duplicate.
    klik("CmdHeader");

    QCOMPARE(pesan_->jumlah(), 2);
    QCOMPARE(pesan_->terakhir().teks,
             QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    "));
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Informasi);
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 1);
    QCOMPARE(nilaiDb(QStringLiteral("Header"), 1), QStringLiteral("  TOKO MAJU"));
    QCOMPARE(nilaiDb(QStringLiteral("Header"), 2), QString());
    QCOMPARE(nilaiDb(QStringLiteral("Header"), 4), QStringLiteral("Promo lama"));
    // Nilai05 has no box in this test's window use, so its old value surviving shows that the save
    // does not blank other columns.
    QCOMPARE(nilaiDb(QStringLiteral("Header"), 5), QStringLiteral("tetap"));
    // TxtFooter3 lands in Nilai13, the same offset of ten that loading uses.
    QCOMPARE(nilaiDb(QStringLiteral("Header"), 13), QStringLiteral("Barang yang sudah dibeli "));
}

void TstFrmPengaturan::simpanRubahTanggalHarga()
{
    QFETCH(QString, jenis);
    buka(jenis);
    auto* c2 = cari<QComboBox>("txtRubahTanggalHarga2");
    auto* c5 = cari<QComboBox>("txtRubahTanggalHarga5");
    // Typing alone stores nothing.
    c5->setEditText(QStringLiteral("  harga penjualan bisa dirubah  "));
    QCOMPARE(jumlahBaris(QStringLiteral("RubahTanggalHarga")), 0);

    c2->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt reserves for a choice made by the
    // user, so the signal is sent by hand.
    emit c2->activated(1);
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     "));
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Informasi);
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(jumlahBaris(QStringLiteral("RubahTanggalHarga")), 1);
    // Choosing in one box stores all of them: the first was never touched, and the fifth was only
    // typed into.
    QCOMPARE(nilaiDb(QStringLiteral("RubahTanggalHarga"), 1), QStringLiteral("TANGGAL PEMBELIAN BISA DIRUBAH"));
    QCOMPARE(nilaiDb(QStringLiteral("RubahTanggalHarga"), 2), QStringLiteral("HARGA PEMBELIAN TIDAK BISA DIRUBAH"));
    // The surrounding spaces are removed before storing, but the case is kept.
    QCOMPARE(nilaiDb(QStringLiteral("RubahTanggalHarga"), 5), QStringLiteral("harga penjualan bisa dirubah"));
    // The permission check accepts the lower-case text, so it does not depend on the case of the
    // stored value.
    QVERIFY(IzinRubahDiberikan(IzinRubah::HargaPenjualan));
    QVERIFY(!IzinRubahDiberikan(IzinRubah::HargaPembelian));

    // Index 0 is only the signal's argument and the box is not changed. The point is that a second
    // save updates the same row and reports again.
    emit c5->activated(0);
    QCOMPARE(jumlahBaris(QStringLiteral("RubahTanggalHarga")), 1);
    QCOMPARE(pesan_->jumlah(), 2);
}

void TstFrmPengaturan::simpanTitleBar_data()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<bool>("pemberitahuan");
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        // The length that counts is the trimmed one. " Tokoh " has five characters without its
        // spaces and passes, while "  Toko  " is eight long but has only four left and brings the
        // notice.
        QTest::addRow("%s lima", qPrintable(j)) << j << QStringLiteral(" Tokoh ") << false;
        QTest::addRow("%s empat", qPrintable(j)) << j << QStringLiteral("  Toko  ") << true;
        QTest::addRow("%s kosong", qPrintable(j)) << j << QString() << true;
    }
}

// A title that is too short is still saved; the notice only precedes the success message. The
// order of the two is part of the expectation.
void TstFrmPengaturan::simpanTitleBar()
{
    QFETCH(QString, jenis);
    QFETCH(QString, judul);
    QFETCH(bool, pemberitahuan);
    buka(jenis);
    cari<QLineEdit>("TxtTitleBar")->setText(judul);
    klik("CmdTitleBar");

    QStringList harap;
    if (pemberitahuan)
        harap << QStringLiteral("Jika kurang dari 5 karakter maka yg ditampilkann adalah title bar default");
    harap << QStringLiteral("Pengaturan Title bar berhasil disimpan ke database pusat    ");
    QCOMPARE(pesan_->teks(), harap);
    if (pemberitahuan) {
        QCOMPARE(pesan_->kotak().first().ikon, Ikon::Tidak);
        QCOMPARE(pesan_->kotak().first().judul, QString());
    }
    // The first save adds the row and stores the title in the same click.
    QCOMPARE(jumlahBaris(QStringLiteral("TitleBar")), 1);
    // Stored with its spaces, even though the length rule ignores them.
    QCOMPARE(nilaiDb(QStringLiteral("TitleBar"), 1), judul);
    // A save makes the main window refresh its title, exactly once.
    QCOMPARE(utama_->judulDibaca, 1);
}

void TstFrmPengaturan::simpanGagalDatabase()
{
    buka();
    // Closed only after the window has loaded, so the failure falls on the save and not on the
    // load.
    KoneksiDatabase = db::koneksiTertutup();
    cari<QLineEdit>("TxtTitleBar")->setText(QStringLiteral("Toko Maju"));
    klik("CmdTitleBar");
    QCOMPARE(pesan_->jumlah(), 1);
    QVERIFY(pesan_->terakhir().teks.startsWith(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
    // The fixed opening is 55 characters long, so anything longer proves that a reason for the
    // failure follows it.
    QVERIFY(pesan_->terakhir().teks.size() > 55);
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("GAGAL"));
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Kritis);

    // A value the column cannot hold is refused, and the new row goes with it.
    KoneksiDatabase = db_->koneksi();
    // Makes a text of 251 characters. The header row does not exist yet, so this save would have
    // to create it.
    cari<QLineEdit>("TxtHeader2")->setText(QString(251, QLatin1Char('x')));
    klik("CmdHeader");
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("GAGAL"));
    QCOMPARE(jumlahBaris(QStringLiteral("Header")), 0);
}

void TstFrmPengaturan::simpanTidakMenulisBaris()
{
    buka();
    // The row has to exist already, so that the save goes through an UPDATE, which is what the
    // trigger intercepts.
    KoneksiDatabase->execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES (?, ?)"),
                             {QStringLiteral("TitleBar"), QStringLiteral("Toko lama")});
    // Something on the database swallows the change: no success may be claimed.
    KoneksiDatabase->execute(QStringLiteral("CREATE TRIGGER telan BEFORE UPDATE ON Pengaturan "
                                            "BEGIN SELECT RAISE(IGNORE); END"));
    // RAISE(IGNORE) skips the row without an error. The save can notice that only from the number
    // of rows changed, not from a failed statement.
    cari<QLineEdit>("TxtTitleBar")->setText(QStringLiteral("Toko baru"));
    klik("CmdTitleBar");
    // Dropped before the checks, because a failing QCOMPARE leaves the function at once and the
    // trigger would stay in a database that later tests share.
    KoneksiDatabase->execute(QStringLiteral("DROP TRIGGER telan"));
    QCOMPARE(pesan_->teks(),
             QStringList{QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain")});
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("GAGAL"));
    QCOMPARE(nilaiDb(QStringLiteral("TitleBar"), 1), QStringLiteral("Toko lama"));
}

void TstFrmPengaturan::drawerKosong()
{
    buka();
    // Called directly, so the drawer boxes are filled without depending on real window activation.
    jendela_->Form_Activate();
    QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->currentText(), QStringLiteral("NO"));
    QCOMPARE(cari<QComboBox>("TxtCashDrawerKode")->currentText(), QStringLiteral("27,112,0,25,250"));
}

// An empty portTersimpan marks a row that must be refused. It cannot be kodeTersimpan, since an
// empty code is valid in one of the rows.
void TstFrmPengaturan::simpanDrawer_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("pesan");
    QTest::addColumn<QString>("portTersimpan");
    QTest::addColumn<QString>("kodeTersimpan");
    const QString ok = QStringLiteral("Pengaturan CashDrawer berhasil disimpan    ");
    const QString portSalah = QStringLiteral("Port cash drawer harus NO, LPT1-LPT25, COM1-COM25 atau alamat perangkat");
    const QString kodeSalah = QStringLiteral("Kode cash drawer harus angka 0 sampai 255 dipisah koma");
    // Both values are trimmed and the port is turned to upper case, so " com1" is saved as "COM1".
    QTest::newRow("com huruf kecil") << " com1" << "27,112,0,25,250 " << ok << "COM1" << "27,112,0,25,250";
    // 25 is the highest accepted number, here in lower case and with a trailing space.
    QTest::newRow("lpt") << "lpt25 " << "27,112,0,48,251" << ok << "LPT25" << "27,112,0,48,251";
    // With the port "NO" nothing is ever sent: its code list, the offered "NO" included, is not checked.
    QTest::newRow("no") << "no" << "NO" << ok << "NO" << "NO";
    // "x1" would be refused for a real port, as a later row shows. Here it passes and is stored in
    // upper case.
    QTest::newRow("port no kode huruf") << "NO" << "x1" << ok << "NO" << "X1";
    QTest::newRow("port no") << " No " << "27,7" << ok << "NO" << "27,7";
    // A device path keeps its case. The empty element between the two commas is accepted and
    // stored as typed.
    QTest::newRow("alamat perangkat") << " /dev/null " << "27,112,,25" << ok << "/dev/null" << "27,112,,25";
    // Only a character device that exists is a device path.
    QTest::newRow("perangkat tidak ada") << "/dev/usb/MyDrawer" << "27" << portSalah << "" << "";
    // The path exists, but it is a regular file and not a character device.
    QTest::newRow("file biasa") << "/etc/passwd" << "27" << portSalah << "" << "";
    QTest::newRow("folder") << "/tmp" << "27" << portSalah << "" << "";
    // An empty code list is allowed with a real port, unlike an empty port, which is refused
    // further down.
    QTest::newRow("kode kosong") << "COM2" << "" << ok << "COM2" << "";
    // One past the upper limit of 25; the LPT0 row below lies one under the lower limit.
    QTest::newRow("com26") << "COM26" << "27" << portSalah << "" << "";
    QTest::newRow("lpt0") << "LPT0" << "27" << portSalah << "" << "";
    QTest::newRow("nama lain") << "PRN" << "27" << portSalah << "" << "";
    QTest::newRow("port kosong") << "" << "27" << portSalah << "" << "";
    // 256 is the first value that does not fit the range 0 to 255.
    QTest::newRow("kode 256") << "COM1" << "27,256" << kodeSalah << "" << "";
    QTest::newRow("kode huruf") << "COM1" << "27,x1" << kodeSalah << "" << "";
    QTest::newRow("kode negatif") << "COM1" << "-1" << kodeSalah << "" << "";
}

void TstFrmPengaturan::simpanDrawer()
{
    QFETCH(QString, port);
    QFETCH(QString, kode);
    QFETCH(QString, pesan);
    QFETCH(QString, portTersimpan);
    QFETCH(QString, kodeTersimpan);
    buka();
    cari<QComboBox>("TxtCashDrawerPort")->setEditText(port);
    cari<QComboBox>("TxtCashDrawerKode")->setEditText(kode);
    // The answer is queued before the click, because the question is asked and answered inside it.
    pesan_->jawab(Jawaban::Ya);
    klik("CmdCashDrawer");

    // One box for the confirmation and one for the result. The values are judged after the user
    // has said yes, so refused rows give two boxes as well.
    QCOMPARE(pesan_->jumlah(), 2);
    const ui::KotakPesan tanya = pesan_->kotak().first();
    QCOMPARE(tanya.judul, QStringLiteral("KONFIRMASI SIMPAN"));
    QCOMPARE(tanya.ikon, Ikon::Tanya);
    QCOMPARE(tanya.tombol, ui::Tombol::YaTidak);
    QVERIFY(tanya.teks.startsWith(QStringLiteral("Perhatian, ketika anda melakukan klik Save, ketika nomor port")));
    QVERIFY(tanya.teks.endsWith(QStringLiteral("cashdrawer berhasil keluar. Apakah anda akan melanjutkan save ?")));
    QCOMPARE(pesan_->terakhir().teks, pesan);
    const bool berhasil = portTersimpan.size() > 0;
    QCOMPARE(pesan_->terakhir().judul, berhasil ? QString() : QStringLiteral("GAGAL"));
    QCOMPARE(pesan_->terakhir().ikon, berhasil ? Ikon::Informasi : Ikon::Peringatan);
    // A refusal stores neither key, not even the half that was valid. On success both keys exist,
    // including an empty Kode.
    QCOMPARE(settings::AdaSetting(kApp, kApp, QStringLiteral("Port")), berhasil);
    QCOMPARE(settings::AdaSetting(kApp, kApp, QStringLiteral("Kode")), berhasil);
    if (berhasil) {
        QCOMPARE(settings::GetSetting(kApp, kApp, QStringLiteral("Port")), portTersimpan);
        QCOMPARE(settings::GetSetting(kApp, kApp, QStringLiteral("Kode")), kodeTersimpan);
        // Reading the settings back replaces the typed text, so " com1" now shows as "COM1".
        jendela_->Form_Activate();
        QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->currentText(), portTersimpan);
        QCOMPARE(cari<QComboBox>("TxtCashDrawerKode")->currentText(), kodeTersimpan);
    }
}

// Answering no ends after a single box and leaves the store untouched. The second half makes the
// store itself unwritable.
void TstFrmPengaturan::simpanDrawerDitolakTidakMenyimpan()
{
    buka();
    cari<QComboBox>("TxtCashDrawerPort")->setEditText(QStringLiteral("COM3"));
    pesan_->jawab(Jawaban::Tidak);
    klik("CmdCashDrawer");
    QCOMPARE(pesan_->jumlah(), 1);
    QVERIFY(!settings::AdaSetting(kApp, kApp, QStringLiteral("Port")));

    // A store that cannot be written claims no success.
    settings::aturFolder(lingkungan_->file(QStringLiteral("bukan-folder")));
    // A regular file now sits where the settings folder should be, so nothing can be created
    // beneath it.
    lingkungan_->tulisFile(QStringLiteral("bukan-folder"), "berkas biasa");
    pesan_->jawab(Jawaban::Ya);
    klik("CmdCashDrawer");
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("GAGAL"));
    QVERIFY(pesan_->terakhir().teks.startsWith(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
}

void TstFrmPengaturan::aktifLagiMenggantiKetikan()
{
    // Saved with spaces around them, to show that loading trims the values as saving does.
    settings::SaveSetting(kApp, kApp, QStringLiteral("Port"), QStringLiteral(" COM2 "));
    settings::SaveSetting(kApp, kApp, QStringLiteral("Kode"), QStringLiteral("27,7,11,55,7 "));
    // Lives only in this function, so the windows placed in it must be closed before it goes out
    // of scope.
    QMdiArea mdi;
    ui::aturPenempatan(ui::penempatanMdi(&mdi));
    mdi.resize(800, 600);
    mdi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mdi));
    // A second subwindow gives the test something to switch to and back from.
    QMdiSubWindow* lain = mdi.addSubWindow(new QWidget());
    lain->show();
    buka();
    QMdiSubWindow* sub = ui::bingkaiMdi(jendela_);
    QVERIFY(sub);
    ui::beriFokus(QStringLiteral("FrmPengaturan"));
    // Gives the event loop time to run the activation before the boxes are read.
    QTest::qWait(20);
    QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->currentText(), QStringLiteral("COM2"));
    QCOMPARE(cari<QComboBox>("TxtCashDrawerKode")->currentText(), QStringLiteral("27,7,11,55,7"));

    // Differs from the saved values, so it becomes visible whether a later activation has read
    // them again.
    cari<QComboBox>("TxtCashDrawerPort")->setEditText(QStringLiteral("COM9"));
    cari<QComboBox>("TxtCashDrawerKode")->setEditText(QStringLiteral("1,2"));
    // Another top-level window (a message box, a dialog) coming and going is no new activation.
    QWidget kotak;
    kotak.show();
    QApplication::setActiveWindow(&kotak);
    kotak.hide();
    QApplication::setActiveWindow(&mdi);
    QTest::qWait(20);
    // The typed value survives, because the active subwindow inside the MDI area did not change.
    QCOMPARE(cari<QComboBox>("TxtCashDrawerPort")->currentText(), QStringLiteral("COM9"));

    // Moving to the other subwindow and back does count as an activation, and the saved values
    // replace the typed ones.
    mdi.setActiveSubWindow(lain);
    QTest::qWait(20);
    mdi.setActiveSubWindow(sub);
    QTRY_COMPARE(cari<QComboBox>("TxtCashDrawerPort")->currentText(), QStringLiteral("COM2"));
    QTRY_COMPARE(cari<QComboBox>("TxtCashDrawerKode")->currentText(), QStringLiteral("27,7,11,55,7"));
    // These three steps repeat part of cleanup early, because cleanup runs only after the local
    // MDI area has been destroyed.
    ui::aturPenempatan(nullptr);
    ui::tutupSemuaJendela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pseudo-terminal takes the place of the drawer. Its slave side is a character device, so the
// window accepts the path, and the test reads what was sent from the other side.
void TstFrmPengaturan::tesDrawerPty()
{
    PtyUji pty;
    QVERIFY(pty.ok());
    buka();
    cari<QComboBox>("TxtCashDrawerPort")->setEditText(pty.pathSlave());
    cari<QComboBox>("TxtCashDrawerKode")->setEditText(QStringLiteral("27,112,0,25,250"));

    pesan_->jawab(Jawaban::Tidak);
    klik("CmdCasDrawerTes");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("KONFIRMASI PORT"));
    QVERIFY(pesan_->terakhir().teks.endsWith(QStringLiteral("Apakah anda akan melanjutkan tes ?")));
    // After a no, nothing may reach the port; the read is given 100 ms to show otherwise.
    QCOMPARE(pty.bacaSemua(100), QByteArray());

    pesan_->jawab(Jawaban::Ya);
    klik("CmdCasDrawerTes");
    // The typed codes 27,112,0,25,250 become 1b 70 00 19 fa, preceded by the two bytes 1b 40,
    // seven in all. The length is passed explicitly because the zero byte would otherwise end the
    // string early.
    QCOMPARE(pty.bacaSemua(2000), QByteArray("\x1b@\x1bp\x00\x19\xfa", 7));
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("Tes telah dilaksanan"));
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Informasi);
    QCOMPARE(pesan_->terakhir().judul, QString());
    // The test stores nothing.
    QVERIFY(!settings::AdaSetting(kApp, kApp, QStringLiteral("Port")));
}

void TstFrmPengaturan::tesDrawerGagal_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("pesan");
    const QString gagal = QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain");
    QTest::newRow("perangkat tidak ada") << "/dev/laci-tidak-ada" << "27,112" << gagal;
    // A code outside 0 to 255 gives the same message as a device that cannot be opened; the test
    // run does not tell the two apart.
    QTest::newRow("kode salah") << "/dev/laci-tidak-ada" << "27,999" << gagal;
    // With "NO" the test reports that it was carried out, although there is no port to send to.
    QTest::newRow("port NO") << "NO" << "27,112,0,25,250" << "Tes telah dilaksanan";
}

void TstFrmPengaturan::tesDrawerGagal()
{
    QFETCH(QString, port);
    QFETCH(QString, kode);
    QFETCH(QString, pesan);
    buka();
    cari<QComboBox>("TxtCashDrawerPort")->setEditText(port);
    cari<QComboBox>("TxtCashDrawerKode")->setEditText(kode);
    pesan_->jawab(Jawaban::Ya);
    klik("CmdCasDrawerTes");
    QCOMPARE(pesan_->jumlah(), 2);
    QCOMPARE(pesan_->terakhir().teks, pesan);
    QCOMPARE(pesan_->terakhir().judul, QString());
    // The icon is derived from the expected text: the one starting with "Belum" is the failure and
    // gets a warning.
    QCOMPARE(pesan_->terakhir().ikon, pesan.startsWith(QLatin1String("Belum")) ? Ikon::Peringatan : Ikon::Informasi);
    // Trying to open a missing device must not create an ordinary file in its place.
    QVERIFY(!QFile::exists(QStringLiteral("/dev/laci-tidak-ada")));
}

void TstFrmPengaturan::lokasiDatabaseTeks_data()
{
    QTest::addColumn<QString>("jalur");
    QTest::addColumn<QStringList>("teks");
    // "<path>" is a marker that the test replaces with PathDatabase, whose value is known only at
    // run time.
    QTest::newRow("access") << "access" << QStringList{"<path>", "---", "---"};
    QTest::newRow("mysql") << "mysql"
                           << QStringList{"Server MySQL: 192.168.1.5", "Port MySQL: 3307", "User MySQL: kasir"};
    // The engine name is compared without regard to case, so this row expects the same labels as
    // the one above.
    QTest::newRow("MySQL huruf besar") << "MySQL"
                                       << QStringList{"Server MySQL: 192.168.1.5", "Port MySQL: 3307",
                                                      "User MySQL: kasir"};
}

void TstFrmPengaturan::lokasiDatabaseTeks()
{
    QFETCH(QString, jalur);
    QFETCH(QStringList, teks);
    buka();
    // The road is switched after the load, so the load does not reach for a server that is not there.
    JenisDatabase = jalur;
    ServerMySQL = QStringLiteral("192.168.1.5");
    PortMySQL = QStringLiteral("3307");
    UserMySQL = QStringLiteral("kasir");
    // A distinctive value, so that finding it in a label can only mean the password is being
    // shown.
    PasswordMySQL = QStringLiteral("rahasia-sekali");
    // Refreshes the labels from the globals changed above, without loading the window again.
    jendela_->Form_Activate();
    teks.replaceInStrings(QStringLiteral("<path>"), PathDatabase);
    QCOMPARE(cari<QLabel>("TxtLokasiDatabase")->text(), teks.at(0));
    QCOMPARE(cari<QLabel>("TxtLokasiDatabase2")->text(), teks.at(1));
    QCOMPARE(cari<QLabel>("TxtLokasiDatabase3")->text(), teks.at(2));
    // Searches all labels of the window, nested ones included, and not just the three that
    // describe the location.
    for (QLabel* l : jendela_->findChildren<QLabel*>())
        QVERIFY(!l->text().contains(PasswordMySQL));
}

// The answer travels as an int, which needs no metatype registration, and is cast back in the
// test. An empty terbuka means that neither window may open.
void TstFrmPengaturan::pilihLokasiDatabase_data()
{
    QTest::addColumn<QString>("jalur");
    QTest::addColumn<int>("jawaban");
    QTest::addColumn<QString>("terbuka");
    QTest::newRow("tidak") << "access" << int(Jawaban::Tidak) << "";
    QTest::newRow("access") << "access" << int(Jawaban::Ya) << "FrmLokasiDatabase";
    QTest::newRow("mysql") << "MYSQL" << int(Jawaban::Ya) << "FrmLokasiServer";
}

void TstFrmPengaturan::pilihLokasiDatabase()
{
    QFETCH(QString, jalur);
    QFETCH(int, jawaban);
    QFETCH(QString, terbuka);
    buka();
    // Set after the load, so the window still loads from the test's own database whichever engine
    // the row names.
    JenisDatabase = jalur;
    pesan_->jawab(Jawaban(jawaban));
    klik("CmdLokasiDatabase");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "));
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("Konfirmasi"));
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Tanya);
    // Each line checks both directions: the expected window is loaded and the other one is not.
    QCOMPARE(ui::termuat(QStringLiteral("FrmLokasiDatabase")), terbuka == QLatin1String("FrmLokasiDatabase"));
    QCOMPARE(ui::termuat(QStringLiteral("FrmLokasiServer")), terbuka == QLatin1String("FrmLokasiServer"));
}

// The answers are given in the order in which the boxes appear, and kotak is the number of boxes
// expected. Saying no to the first question must stop before the second is asked.
void TstFrmPengaturan::hapusDataTidakTerdaftar_data()
{
    QTest::addColumn<QList<int>>("jawaban");
    QTest::addColumn<int>("kotak");
    QTest::newRow("tidak pertama") << QList<int>{int(Jawaban::Tidak)} << 1;
    QTest::newRow("tidak kedua") << QList<int>{int(Jawaban::Ya), int(Jawaban::Tidak)} << 2;
    // Confirmed twice, but the target window is not registered. No further box may appear, and the
    // main window has to remain usable.
    QTest::newRow("ya dua kali") << QList<int>{int(Jawaban::Ya), int(Jawaban::Ya)} << 2;
}

void TstFrmPengaturan::hapusDataTidakTerdaftar()
{
    QFETCH(QList<int>, jawaban);
    QFETCH(int, kotak);
    buka();
    for (int j : jawaban)
        pesan_->jawab(Jawaban(j));
    klik("CmdDatabaseHapus");
    QCOMPARE(pesan_->jumlah(), kotak);
    const ui::KotakPesan pertama = pesan_->kotak().at(0);
    QCOMPARE(pertama.teks, QStringLiteral("Masuk ke Hapus Data ? Untuk melanjutkan klik Yes !   "));
    QCOMPARE(pertama.judul, QStringLiteral("Peringatan"));
    QCOMPARE(pertama.ikon, Ikon::Peringatan);
    // No is the default in both boxes, so pressing Enter without reading does not lead on to
    // deleting.
    QCOMPARE(pertama.bawaan, Jawaban::Tidak);
    QCOMPARE(pertama.tombol, ui::Tombol::YesNo);  // the text says "klik Yes"
    if (kotak > 1) {
        const ui::KotakPesan kedua = pesan_->kotak().at(1);
        QCOMPARE(kedua.teks, QStringLiteral("Klik YES untuk melanjutkan masuk ke hapus data, klik NO untuk membatalkan "));
        QCOMPARE(kedua.judul, QString());
        QCOMPARE(kedua.ikon, Ikon::Tidak);
        QCOMPARE(kedua.bawaan, Jawaban::Tidak);
        QCOMPARE(kedua.tombol, ui::Tombol::YesNo);
    }
    // The main window must not be left disabled when there was no window to open.
    QVERIFY(utama_->isEnabled());
}

void TstFrmPengaturan::hapusDataTerdaftar()
{
    // Nothing in this test takes the registration back, so the name stays known for the tests that
    // follow.
    ui::daftarJendela(QStringLiteral("FrmPengaturanDBHapus"), [] { return new QWidget(); });
    buka();
    // Two answers are queued, one for each confirmation, and are used up in that order.
    pesan_->jawab(Jawaban::Ya);
    pesan_->jawab(Jawaban::Ya);
    klik("CmdDatabaseHapus");
    QWidget* hapus = ui::jendela(QStringLiteral("FrmPengaturanDBHapus"));
    QVERIFY(hapus);
    QVERIFY(hapus->isVisible());
    // The window has to be a top-level one and not embedded in another, while the main window
    // stays disabled behind it.
    QVERIFY(hapus->isWindow());
    QVERIFY(!utama_->isEnabled());
}

void TstFrmPengaturan::tataLetak()
{
    buka();
    jendela_->show();
    jendela_->resize(1000, 640);
    // Lets the pending resize and layout events run before any geometry is read.
    QTest::qWait(0);
    // The panel leaves 40 pixels of the window's width, so 960 of 1000, and the list inside it is
    // a further 400 twips narrower.
    QCOMPARE(cari<QGroupBox>("Frame2")->width(), 1000 - 40);
    QCOMPARE(cari<QWidget>("LV1")->width(), 1000 - 40 - ui::twip(400));
    QCOMPARE(cari<QPushButton>("CmdKeluar")->pos(), QPoint(1000 - ui::twip(1600), 640 - ui::twip(1000)));
    // The delivery-note lines lie outside their panel.
    auto* frame1 = cari<QGroupBox>("Frame1");
    // rect() is in the panel's own coordinates and geometry() in those of the parent, so the
    // comparison is meaningful because these frames are children of Frame1.
    QVERIFY(!frame1->rect().intersects(cari<QGroupBox>("Frame7")->geometry()));
    QVERIFY(!frame1->rect().intersects(cari<QGroupBox>("Frame6")->geometry()));
    QCOMPARE(cari<QPushButton>("CmdCasDrawerTes")->text(), QStringLiteral("TES"));
    QCOMPARE(cari<QLabel>("Label15")->text(), QStringLiteral("PORT"));
}

void TstFrmPengaturan::keluar()
{
    buka();
    klik("CmdKeluar");
    // Closing the settings window must bring up FrmMuka, so the user is not left without a window.
    QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
    QVERIFY(!ui::termuat(QStringLiteral("FrmPengaturan")));
}

// Supplies main() with a QApplication. The include after it brings in the moc code for both
// Q_OBJECT classes declared in this .cpp.
QTEST_MAIN(TstFrmPengaturan)
#include "tst_FrmPengaturan.moc"
