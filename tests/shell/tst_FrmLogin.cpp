// The login window: its load sequence, the road without operators and the login itself.
#include "shell/FrmLogin.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Ribbon.h"
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmOperator.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProsesUji.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>

using namespace wp;

namespace {

// What the main window saw when the login opened it.
struct Utama {
    // Counts how often the main window was created: 0 while the login holds the user back, 1 once
    // it has let the program go on.
    int dimuat = 0;
    // The active user at the moment of creation, which shows that the name is set before the main
    // window loads and not after.
    QString nama;
    bool adaTabelUser = false;
};
// Global because the factory registered in initTestCase writes to it during later tests; init puts
// it back to its starting values.
Utama utama;

// Compares without case, since engines differ in how they report table names. A database error
// counts as "not there", so the window factory can ask even when the connection is unusable.
bool adaTabel(const QString& nama)
{
    try {
        for (const QString& t : KoneksiDatabase->daftarTabel())
            if (t.compare(nama, Qt::CaseInsensitive) == 0)
                return true;
    } catch (const db::DbError&) {
    }
    return false;
}

// Unlike adaTabel this lets a database error through, so ask it about a table that is known to
// exist.
bool adaKolom(const QString& tabel, const QString& kolom)
{
    for (const QString& c : KoneksiDatabase->daftarKolom(tabel))
        if (c.compare(kolom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// Each engine test follows the same path: pakai connects the program to the shared database and
// empties MASTERUSER, the operators are added, and buka opens the login, whose load reads them.
// What happens next shows in three places: utama for the main window, pesan_ for the messages and
// NamaUserAktif for the user.
class TstFrmLogin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void daftarNama_data() { DatabaseUji::tambahKolomJenis(); }
    void daftarNama();
    void login_data();
    void login();
    void cobaBerulang();
    void enterDiNamaDanPilihDariDaftar();
    void tanpaOperator_data() { DatabaseUji::tambahKolomJenis(); }
    void tanpaOperator();
    void tanpaTabelUser_data() { DatabaseUji::tambahKolomJenis(); }
    void tanpaTabelUser();
    void kolomDitambahSesudahDaftar_data() { DatabaseUji::tambahKolomJenis(); }
    void kolomDitambahSesudahDaftar();
    void koneksiGagalMenunggu_data() { DatabaseUji::tambahKolomJenis(); }
    void koneksiGagalMenunggu();
    void kulitTema();
    void batalMengakhiri();

private:
    void pakai(const QString& jenis);
    void tambahOperator(const QString& nama, const QString& password);
    // Gives null when no login window comes back. A window that is returned may still be hidden,
    // as in the case without operators.
    frmLogin* buka() { return qobject_cast<frmLogin*>(ui::tampilkanJendela(QStringLiteral("frmLogin"))); }
    // Finds a child by object name and type; null if either does not match.
    template <class T>
    static T* cari(QWidget* w, const char* nama) { return w->findChild<T*>(QString::fromLatin1(nama)); }

    // Kept for the whole run, since building a schema is shared work. The two members below are
    // made anew around each test.
    std::map<QString, std::unique_ptr<DatabaseUji>> db_;
    std::unique_ptr<LingkunganUji> lingkungan_;
    std::unique_ptr<PesanUji> pesan_;
};

void TstFrmLogin::initTestCase()
{
    // Stands in for the main window: it notes the state at the moment the login opens it and
    // returns an empty widget under the expected name.
    ui::daftarJendela(QStringLiteral("FrmUtama"), [] {
        ++utama.dimuat;
        utama.nama = NamaUserAktif;
        utama.adaTabelUser = adaTabel(QStringLiteral("MASTERUSER"));
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("FrmUtama"));
        return w;
    });
    DaftarJendelaLogin();
    // One database per engine, with the schema, shared by the tests; each starts from an empty table.
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        db_[j] = databaseDenganSkema(j);
    }
}

void TstFrmLogin::init()
{
    lingkungan_ = std::make_unique<LingkunganUji>();
    pesan_ = std::make_unique<PesanUji>();
    utama = Utama{};
    // A known name beforehand shows the difference between a refused login, which leaves it alone,
    // and a start without operators, which clears it.
    NamaUserAktif = QStringLiteral("sebelumnya");
}

void TstFrmLogin::cleanup()
{
    // The windows go first, while the connection and the test environment they were opened with
    // still exist.
    ui::tutupSemuaJendela();
    KoneksiDatabase = db::koneksiTertutup();
    NamaUserAktif.clear();
    JenisDatabase = QStringLiteral("access");
    pesan_.reset();
    lingkungan_.reset();
}

void TstFrmLogin::pakai(const QString& jenis)
{
    pakaiSebagaiDatabaseProgram(*db_.at(jenis));
    // Some tests drop MASTERUSER or replace it with a narrower table, and the database is shared.
    // If the table or its pengaturan column is missing, it is built again here. The order of the
    // two questions matters: the column is only asked for once the table is known to exist.
    if (!adaTabel(QStringLiteral("MASTERUSER")) || !adaKolom(QStringLiteral("MASTERUSER"), QStringLiteral("pengaturan"))) {
        KoneksiDatabase->execute(QStringLiteral("DROP TABLE IF EXISTS MASTERUSER"));
        buatTabelPada(*KoneksiDatabase);
    }
    KoneksiDatabase->execute(QStringLiteral("DELETE FROM MASTERUSER"));
}

void TstFrmLogin::tambahOperator(const QString& nama, const QString& password)
{
    DataOperator d;
    d.nama = nama;
    // One hash per password for the whole run: every Argon2 hash costs a good part of a second on a
    // loaded machine, and the tests here log in with the password, not with a particular salt.
    static QHash<QString, QString> hashDari;
    if (!hashDari.contains(password))
        hashDari.insert(password, BuatHashPassword(password));
    d.hashPassword = hashDari.value(password);
    d.hak.insert(QStringLiteral("pengaturan"));
    TambahOperator(*KoneksiDatabase, d);
}

void TstFrmLogin::daftarNama()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    // The names are added out of alphabetical order, so a list sorted by the window itself would
    // show if the database returns them differently.
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("a"));
    tambahOperator(QStringLiteral("Citra"), QStringLiteral("c"));
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"));
    // SQL promises no row order without ORDER BY, so the expected list is read back from the table
    // instead of being written down.
    QStringList urutanDb;
    for (const db::Baris b : KoneksiDatabase->query(QStringLiteral("SELECT * FROM MASTERUSER")))
        urutanDb << b.teks(QStringLiteral("Nama"));

    frmLogin* w = buka();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    auto* nama = cari<QComboBox>(w, "TxtNama");
    QStringList daftar;
    for (int i = 0; i < nama->count(); ++i)
        daftar << nama->itemText(i);
    QCOMPARE(daftar, urutanDb);
    // The last name of the list is preselected and the focus waits in the password box, so that
    // user has only the password to type.
    QCOMPARE(nama->currentText(), urutanDb.last());
    QCOMPARE(w->focusWidget(), cari<QLineEdit>(w, "TxtPassword"));
    QCOMPARE(utama.dimuat, 0);
    QCOMPARE(pesan_->jumlah(), 0);
}

void TstFrmLogin::login_data()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("masukSebagai");  // empty: refused
    QTest::addColumn<QString>("pesan");
    // The blanks around the text belong to the message and are compared exactly.
    const QString salah = QStringLiteral("         Kombinasi Nama dan Password Salah        ");
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        // Names each row by engine and case, for example "sqlite/password-salah", so a failure
        // shows both.
        const auto baris = [&](const char* kasus, const char* nama, const char* pw, const char* sebagai,
                               const QString& pesan) {
            QTest::addRow("%s/%s", qPrintable(j), kasus)
                << j << QString::fromUtf8(nama) << QString::fromUtf8(pw) << QString::fromUtf8(sebagai) << pesan;
        };
        baris("nama-huruf-lain", "BUDI", "rahasia", "Budi", QString());
        // Case is ignored beyond ASCII too, and the active user becomes the stored spelling Çağrı,
        // not the one typed.
        baris("nama-bukan-ascii-huruf-lain", "çağrı", "rahasia-2", "Çağrı", QString());
        // The dotless ı stays small in this row: its Unicode capital is a plain I, which folds
        // back to the dotted i.
        baris("nama-bukan-ascii-huruf-besar", "ÇAĞRı", "rahasia-2", "Çağrı", QString());
        // Ignoring case does not mean ignoring accents: C and g are other letters than Ç and ğ.
        baris("nama-mirip-tanpa-aksen", "Cagrı", "rahasia-2", "", salah);
        // A blank after the name is not trimmed away, so this is a different name.
        baris("nama-blank-belakang", "Budi ", "rahasia", "", salah);
        // Only the name ignores case. A capital R makes this another password.
        baris("password-salah", "Budi", "Rahasia", "", salah);
        // An unknown name gives the same message as a wrong password, so the text does not tell
        // which of the two was wrong.
        baris("nama-tidak-ada", "Siapa", "rahasia", "", salah);
        baris("nama-tidak-ada-password-kosong", "Siapa", "", "", salah);
        baris("password-kosong", "kosong", "", "Kosong", QString());
        // A blank typed as the password counts as a character and does not match an operator
        // without a password.
        baris("password-kosong-diberi-blank", "Kosong", " ", "", salah);
        baris("nama-blank-saja", "   ", "rahasia", "", QStringLiteral("        Isikan Username Anda         "));
    }
}

void TstFrmLogin::login()
{
    QFETCH(QString, jenis);
    QFETCH(QString, nama);
    QFETCH(QString, password);
    QFETCH(QString, masukSebagai);
    QFETCH(QString, pesan);
    pakai(jenis);
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("rahasia"));
    tambahOperator(QStringLiteral("Kosong"), QString());
    tambahOperator(QStringLiteral("Çağrı"), QStringLiteral("rahasia-2"));

    frmLogin* w = buka();
    QVERIFY(w);
    auto* kotakNama = cari<QComboBox>(w, "TxtNama");
    auto* kotakPassword = cari<QLineEdit>(w, "TxtPassword");
    // The box already shows the last name of the list; without clearing it, the typed letters
    // would be added to that name.
    kotakNama->lineEdit()->clear();
    // Letters beyond ASCII typed as a keyboard layout sends them: a key event with its text.
    for (const QChar c : nama)
        QTest::sendKeyEvent(QTest::Click, kotakNama->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClicks(kotakPassword, password);
    // Enter in the password box starts the login, just as the button does in cobaBerulang.
    QTest::keyClick(kotakPassword, Qt::Key_Return);

    if (!masukSebagai.isEmpty()) {
        QCOMPARE(pesan_->jumlah(), 0);
        QCOMPARE(NamaUserAktif, masukSebagai);
        QCOMPARE(utama.dimuat, 1);
        QCOMPARE(utama.nama, masukSebagai);
        // After a successful login the window is unloaded, not merely hidden.
        QVERIFY(!ui::termuat(QStringLiteral("frmLogin")));
        return;
    }
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, pesan);
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(pesan_->terakhir().ikon, ui::Ikon::Tidak);
    QCOMPARE(pesan_->terakhir().tombol, ui::Tombol::Ok);
    // A refused login changes nothing: the previous name stays, the main window is not created and
    // the typed password remains in its box.
    QCOMPARE(NamaUserAktif, QStringLiteral("sebelumnya"));
    QCOMPARE(utama.dimuat, 0);
    QVERIFY(ui::termuat(QStringLiteral("frmLogin")));
    QVERIFY(w->isVisible());
    QCOMPARE(kotakPassword->text(), password);
}

void TstFrmLogin::cobaBerulang()
{
    pakai(QStringLiteral("sqlite"));
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("rahasia"));
    frmLogin* w = buka();
    auto* kotakPassword = cari<QLineEdit>(w, "TxtPassword");
    // Nine wrong passwords, salah0 to salah8, each bring one message. The right one still gets in
    // afterwards, so failed tries neither lock the window nor end the program.
    for (int i = 0; i < 9; ++i) {
        kotakPassword->clear();
        QTest::keyClicks(kotakPassword, QStringLiteral("salah%1").arg(i));
        QTest::mouseClick(cari<QPushButton>(w, "CmdLogin"), Qt::LeftButton);
    }
    QCOMPARE(pesan_->jumlah(), 9);
    kotakPassword->clear();
    QTest::keyClicks(kotakPassword, QStringLiteral("rahasia"));
    QTest::mouseClick(cari<QPushButton>(w, "CmdLogin"), Qt::LeftButton);
    QCOMPARE(pesan_->jumlah(), 9);
    QCOMPARE(NamaUserAktif, QStringLiteral("Budi"));
    QCOMPARE(utama.dimuat, 1);
}

void TstFrmLogin::enterDiNamaDanPilihDariDaftar()
{
    pakai(QStringLiteral("sqlite"));
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("a"));
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"));
    frmLogin* w = buka();
    // Widgets report the keyboard focus only in an active window, so the hasFocus checks below
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* kotakNama = cari<QComboBox>(w, "TxtNama");
    auto* kotakPassword = cari<QLineEdit>(w, "TxtPassword");

    // Enter in the name box does nothing, even on a name of the list.
    kotakNama->setFocus();
    kotakNama->lineEdit()->clear();
    QTest::keyClicks(kotakNama->lineEdit(), QStringLiteral("Andi"));
    QTest::keyClick(kotakNama->lineEdit(), Qt::Key_Return);
    QCOMPARE(pesan_->jumlah(), 0);
    QCOMPARE(utama.dimuat, 0);
    QVERIFY(kotakNama->hasFocus());

    // Choosing an entry from the list moves the focus to the password box.
    QTest::keyClick(kotakNama, Qt::Key_Down, Qt::AltModifier);
    // The list opens and the focus moves through the event loop, so these checks are repeated
    // until they hold or time out.
    QTRY_VERIFY(kotakNama->view()->isVisible());
    QTest::keyClick(kotakNama->view(), Qt::Key_Down);
    QTest::keyClick(kotakNama->view(), Qt::Key_Return);
    QTRY_VERIFY(kotakPassword->hasFocus());
    QCOMPARE(kotakNama->currentText(), QStringLiteral("Budi"));
    QCOMPARE(pesan_->jumlah(), 0);
}

void TstFrmLogin::tanpaOperator()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    frmLogin* w = buka();
    QVERIFY(w);
    // With an empty operator table there is nobody to log in: the window loads but stays hidden,
    // and the main window opens with an empty user name.
    QVERIFY(w->tanpaOperator());
    QVERIFY(!w->isVisible());
    QCOMPARE(utama.dimuat, 1);
    QCOMPARE(utama.nama, QString());
    QCOMPARE(NamaUserAktif, QString());
    // Without operators the right is granted although nobody logged in; otherwise the settings
    // could not be reached to create the first one.
    QVERIFY(HakDiberikan(QStringLiteral("pengaturan")));
    QCOMPARE(pesan_->jumlah(), 0);
    // Shown again (the main window still loading, say), it stays hidden.
    w->show();
    QVERIFY(!w->isVisible());
}

void TstFrmLogin::tanpaTabelUser()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    // Must come after pakai, which sets the connection and would build the table again.
    KoneksiDatabase->execute(QStringLiteral("DROP TABLE MASTERUSER"));
    frmLogin* w = buka();
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    QCOMPARE(utama.dimuat, 1);
    QCOMPARE(utama.nama, QString());
    // The main window loaded before the schema statements; they ran right after.
    QVERIFY(!utama.adaTabelUser);
    QVERIFY(adaTabel(QStringLiteral("MASTERUSER")));
    QVERIFY(adaKolom(QStringLiteral("MASTERUSER"), QStringLiteral("pengaturan")));
}

void TstFrmLogin::kolomDitambahSesudahDaftar()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    KoneksiDatabase->execute(QStringLiteral("DROP TABLE MASTERUSER"));
    // A table with names and passwords but no column for rights. The login must read the names
    // from it and add the missing columns during the same load.
    KoneksiDatabase->execute(
        QStringLiteral("CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Password VARCHAR(250))"));
    KoneksiDatabase->execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, Password) VALUES (?, ?)"),
                             {QStringLiteral("Budi"), BuatHashPassword(QStringLiteral("b"))});
    frmLogin* w = buka();
    QVERIFY(w->isVisible());
    QCOMPARE(cari<QComboBox>(w, "TxtNama")->currentText(), QStringLiteral("Budi"));
    QVERIFY(adaKolom(QStringLiteral("MASTERUSER"), QStringLiteral("pengaturan")));
    QVERIFY(adaTabel(QStringLiteral("MASTERBARANG")));
}

void TstFrmLogin::koneksiGagalMenunggu()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    // Neither the old connection nor a reopened one can read the names.
    PathDatabase = lingkungan_->file(QStringLiteral("tidak-ada.db"));
    // The file path serves one engine and the database name the other, so both are pointed at
    // something that does not exist.
    NamaDatabaseMySQL = QStringLiteral("tidak_ada_database_ini");
    KoneksiDatabase = db::koneksiTertutup();
    frmLogin* w = buka();
    QVERIFY(w);
    // A table that cannot be read must not pass for one without operators, or a failed connection
    // would open the main window without a login.
    QVERIFY(!w->tanpaOperator());
    QVERIFY(w->isVisible());
    QCOMPARE(utama.dimuat, 0);
    QCOMPARE(NamaUserAktif, QStringLiteral("sebelumnya"));
    QCOMPARE(cari<QComboBox>(w, "TxtNama")->count(), 0);
    QCOMPARE(pesan_->jumlah(), 0);
}

void TstFrmLogin::kulitTema()
{
    pakai(QStringLiteral("sqlite"));
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"));
    frmLogin* w = buka();
    // A ribbon of the test's own, set to the same theme number, supplies the expected colour, so
    // no colour value is fixed here.
    ui::Ribbon pita;
    pita.setTheme(NomorTema);
    const QColor warna = pita.BackColor();
    auto* p1 = cari<PanelBergambar>(w, "Picture1");
    auto* p2 = cari<PanelBergambar>(w, "Picture2");
    QCOMPARE(p1->warna(), warna);
    QCOMPARE(p2->warna(), warna);
    QVERIFY(!p2->gambar().isNull());
    QCOMPARE(cari<QPushButton>(w, "CmdLogin")->palette().color(QPalette::Button), warna);
    QCOMPARE(cari<QPushButton>(w, "CmdBatal")->palette().color(QPalette::Button), warna);
    QVERIFY(!ui::termuat(QStringLiteral("FrmLogin2")));
}

void TstFrmLogin::batalMengakhiri()
{
    // While this object is in place, ending the program raises AkhirProgram instead of stopping
    // the test process.
    PasangProsesUji proses;
    pakai(QStringLiteral("sqlite"));
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"));
    frmLogin* w = buka();
    QVERIFY_THROWS_EXCEPTION(AkhirProgram, QTest::mouseClick(cari<QPushButton>(w, "CmdBatal"), Qt::LeftButton));
    // The end is asked for exactly once, with no question to the user and without opening the main
    // window.
    QCOMPARE(proses->berakhir, 1);
    QCOMPARE(utama.dimuat, 0);
    QCOMPARE(pesan_->jumlah(), 0);
}

QTEST_MAIN(TstFrmLogin)
#include "tst_FrmLogin.moc"
