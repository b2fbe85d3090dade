// Operator maintenance: the settings window's operator panel and the operator window.
#include "shell/FrmOperator.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Twips.h"
#include "shell/DaftarJendelaShell.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"

#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <map>

using namespace wp;
using ui::Ikon;
using ui::Jawaban;

namespace {

// The messages are compared character for character, padding spaces included.
const QString kBerhasil = QStringLiteral("     Data operator berhasil disimpan        ");
const QString kNamaSama =
    QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");

// The settings window as far as the operator panel needs it: the frame holding the panel.
QWidget* buatPengaturanUji()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("FrmPengaturan"));
    w->resize(ui::twip(16485), ui::twip(8880));
    auto* frame = new QGroupBox(QStringLiteral("Pengaturan Data Operator"), w);
    frame->setObjectName(QStringLiteral("Frame2"));
    ui::letakkan(frame, 240, 720, 12375, 2175);
    // No pointer is kept: the panel hangs below the frame in the widget tree, and the tests find
    // it there with findChild.
    new PanelOperator(frame);
    return w;
}

// The row of an operator, column by lower-cased name; empty when there is none.
QHash<QString, QVariant> baris(const QString& nama)
{
    QHash<QString, QVariant> hasil;
    // The name is bound as a parameter, so one with an apostrophe such as O'Brien needs no
    // escaping.
    const db::Rows r = KoneksiDatabase->query(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama});
    if (r.empty())
        return hasil;
    // Lower-casing the names gives the same keys whichever capitals a database reports for its
    // columns.
    for (int i = 0; i < r.kolom().size(); ++i)
        hasil.insert(r.kolom().at(i).toLower(), r.at(0).nilai(i));
    return hasil;
}

int jumlahOperator()
{
    return KoneksiDatabase->query(QStringLiteral("SELECT COUNT(*) FROM MASTERUSER")).at(0).nilai(0).toInt();
}

// The flag columns of the schema's operator table that every save must write.
QStringList kolomHakSkema()
{
    // Works by exclusion: a column not listed here counts as a right, so a flag newly added to the
    // schema joins the check by itself.
    QStringList k;
    const QStringList bukanHak{QStringLiteral("nama"), QStringLiteral("alamat"), QStringLiteral("telepon"),
                               QStringLiteral("password"), QStringLiteral("servicea"), QStringLiteral("serviceb"),
                               QStringLiteral("servicec")};
    for (const DefinisiKolom& c : CariTabel(QStringLiteral("MASTERUSER"))->kolom)
        if (!bukanHak.contains(c.nama.toLower()))
            k << c.nama.toLower();
    return k;
}

}  // namespace

// Drives the operator panel and window with real clicks and keys, then reads the table to see what
// was saved. The databases live for the whole run, while the test environment and the message
// catcher are made anew for each test. A test calls pakai() first: it picks the database and opens
// the windows that panel() and lv() search. Rows are then added through the window or straight
// with tambahOperator(), which needs a call of IsiLV1() before the list shows them.
class TstFrmOperator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The data functions of this kind add the database kinds as rows, and the test body fetches
    // its kind as "jenis".
    void tambahBaru_data() { DatabaseUji::tambahKolomJenis(); }
    void tambahBaru();
    void operatorPertamaHarusPengaturan_data() { DatabaseUji::tambahKolomJenis(); }
    void operatorPertamaHarusPengaturan();
    void namaKosongDitolak_data();
    void namaKosongDitolak();
    void passwordHarusSama();
    void namaGanda_data() { DatabaseUji::tambahKolomJenis(); }
    void namaGanda();
    void edit_data() { DatabaseUji::tambahKolomJenis(); }
    void edit();
    void editBarisSudahHilang();
    void hapus_data() { DatabaseUji::tambahKolomJenis(); }
    void hapus();
    void daftarKosong();
    void kolomPasswordTidakTampil_data() { DatabaseUji::tambahKolomJenis(); }
    void kolomPasswordTidakTampil();
    void utamaAktifLagiBagaimanapunDitutup();

private:
    void pakai(const QString& jenis);
    void tambahOperator(const QString& nama, const QString& password, const QStringList& hak);
    // Needs pengaturan_, which is set by pakai(); before that call there is no window to search.
    PanelOperator* panel() const { return pengaturan_->findChild<PanelOperator*>(); }
    QTreeWidget* lv() const { return panel()->findChild<QTreeWidget*>(QStringLiteral("LV1")); }
    void klikPanel(const char* nama)
    {
        QTest::mouseClick(panel()->findChild<QPushButton*>(QString::fromLatin1(nama)), Qt::LeftButton);
    }
    void pilihBaris(const QString& nama);
    // Looked up afresh on each call, because a second "Tambah" or an "Edit" replaces the open
    // window and a kept pointer would go stale.
    FrmOperator* operatorWin() const { return ui::jendela<FrmOperator>(QStringLiteral("FrmOperator")); }
    FrmOperator* bukaBaru();
    void ketik(const char* kotak, const QString& teks);
    void klik(const char* tombol)
    {
        QTest::mouseClick(operatorWin()->findChild<QPushButton*>(QString::fromLatin1(tombol)), Qt::LeftButton);
    }
    // A click on the box's indicator: a box wider than its caption does not take clicks right of it.
    void centang(const char* kotak)
    {
        // A real click toggles the box, so the same helper also removes a right that is already
        // ticked, as edit() does with KasA.
        QCheckBox* c = operatorWin()->kotak(QString::fromLatin1(kotak));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }

    // A std::map because its values are unique_ptr, which cannot be copied as Qt's containers
    // require. Its at() throws for a kind that was not prepared.
    std::map<QString, std::unique_ptr<DatabaseUji>> db_;
    std::unique_ptr<LingkunganUji> lingkungan_;
    std::unique_ptr<PesanUji> pesan_;
    // Both windows are set by pakai() and closed by cleanup(); this class never deletes them
    // itself.
    QWidget* utama_ = nullptr;
    QWidget* pengaturan_ = nullptr;
};

void TstFrmOperator::initTestCase()
{
    // A bare widget is enough for the main window: the tests look only at whether it is enabled.
    ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new QWidget; });
    ui::daftarJendela(QStringLiteral("FrmPengaturan"), [] { return buatPengaturanUji(); });
    DaftarJendelaLogin();
    // The schema is built once per database kind; pakai() then only empties the operator table
    // between tests.
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        db_[j] = databaseDenganSkema(j);
    }
}

void TstFrmOperator::init()
{
    lingkungan_ = std::make_unique<LingkunganUji>();
    pesan_ = std::make_unique<PesanUji>();
    // The active user is a global, so a name left by an earlier test would otherwise carry over.
    NamaUserAktif.clear();
}

void TstFrmOperator::cleanup()
{
    // The windows go first, while the connection, the message catcher and the environment they may
    // use still exist. The last two are then released in the reverse order of init().
    ui::tutupSemuaJendela();
    KoneksiDatabase = db::koneksiTertutup();
    pesan_.reset();
    lingkungan_.reset();
}

void TstFrmOperator::pakai(const QString& jenis)
{
    // The connection is a global shared by the windows and by the helpers above, so it is set
    // before any window opens.
    KoneksiDatabase = db_.at(jenis)->koneksi();
    // A test that left a table of another shape gets the schema's table back.
    if (!KoneksiDatabase->daftarKolom(QStringLiteral("MASTERUSER")).contains(QStringLiteral("pengaturan"))) {
        // The missing "pengaturan" column gives the other shape away: the table that
        // kolomPasswordTidakTampil() creates has none. Dropping it first lets the schema code
        // build the table from nothing.
        KoneksiDatabase->execute(QStringLiteral("DROP TABLE IF EXISTS MASTERUSER"));
        buatTabelPada(*KoneksiDatabase);
        tambahKolomPada(*KoneksiDatabase);
    }
    // Comes after the possible rebuild, so the table exists, and each test starts with no operator
    // at all.
    KoneksiDatabase->execute(QStringLiteral("DELETE FROM MASTERUSER"));
    utama_ = ui::tampilkanJendela(QStringLiteral("FrmUtama"));
    pengaturan_ = ui::tampilkanJendela(QStringLiteral("FrmPengaturan"));
    panel()->IsiLV1();
}

// Stores an operator without going through the window, so the window's rules do not apply: an
// operator without rights can be the first one. The list on the panel is not refreshed.
void TstFrmOperator::tambahOperator(const QString& nama, const QString& password, const QStringList& hak)
{
    DataOperator d;
    d.nama = nama;
    // One hash per password for the whole run: every Argon2 hash costs a good part of a second on a
    // loaded machine, and the tests here log in with the password, not with a particular salt.
    static QHash<QString, QString> hashDari;
    if (!hashDari.contains(password))
        hashDari.insert(password, BuatHashPassword(password));
    d.hashPassword = hashDari.value(password);
    // Rights are kept in lower case, so a test may write "kasA" or "Barang" as it likes.
    for (const QString& h : hak)
        d.hak.insert(h.toLower());
    TambahOperator(*KoneksiDatabase, d);
}

void TstFrmOperator::pilihBaris(const QString& nama)
{
    // Column 1 holds the name; column 0 is the running number.
    const QList<QTreeWidgetItem*> item = lv()->findItems(nama, Qt::MatchExactly, 1);
    QVERIFY(item.size() == 1);
    // The view lays out its rows lazily. Forcing it here makes the rectangle used for the click
    // final, also right after the list was filled.
    lv()->doItemsLayout();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget.
    QTest::mouseClick(lv()->viewport(), Qt::LeftButton, {}, QPoint(20, lv()->visualItemRect(item.first()).center().y()));
    QCOMPARE(lv()->currentItem(), item.first());
}

// Opening does not block, so the window can be looked up as soon as the click returns. The result
// is null when no window opened.
FrmOperator* TstFrmOperator::bukaBaru()
{
    klikPanel("CmdBaru");
    return operatorWin();
}

void TstFrmOperator::ketik(const char* kotak, const QString& teks)
{
    auto* e = operatorWin()->findChild<QLineEdit*>(QString::fromLatin1(kotak));
    // Clearing first makes the typed text replace the old one. With an empty text the box simply
    // stays empty, which the empty-name rows rely on.
    e->clear();
    QTest::keyClicks(e, teks);
}

void TstFrmOperator::tambahBaru()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    FrmOperator* w = bukaBaru();
    QVERIFY(w);
    QVERIFY(w->isVisible() && w->isWindow());
    QVERIFY(!w->modeEdit());
    // The window has two save buttons and shows the one that fits its mode; edit() checks the
    // opposite pair.
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("CmdSimpan"))->isVisibleTo(w));
    QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("CmdSimpanEdit"))->isVisibleTo(w));
    QVERIFY(!utama_->isEnabled());
    QVERIFY(w->isEnabled());

    // The apostrophe checks that the name reaches the table whole and does not break the
    // statement.
    ketik("TxtNama", QStringLiteral("O'Brien Budi"));
    ketik("TxtPassword1", QStringLiteral("abc"));
    ketik("TxtPassword2", QStringLiteral("abc"));
    // A box name is not always a column name: the box Password sets the column psw, since the
    // column password holds the hash. SalesA is ticked as well, yet no flag is expected to become
    // True for it.
    for (const char* k : {"Pengaturan", "Barang", "BarangB", "Password", "PenjualanB2", "Dokter", "SalesA"})
        centang(k);
    klik("CmdSimpan");

    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, kBerhasil);
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Informasi);
    QVERIFY(!ui::termuat(QStringLiteral("FrmOperator")));
    QVERIFY(utama_->isEnabled());

    const auto r = baris(QStringLiteral("O'Brien Budi"));
    QVERIFY(!r.isEmpty());
    // The stored hash is salted, so it cannot be compared with a fixed text; the password is
    // matched against it instead.
    QVERIFY(CocokkanPassword(QStringLiteral("abc"), r.value(QStringLiteral("password"))));
    const QStringList hakKolom = kolomHakSkema();
    // A fixed count, so that adding or removing a flag column in the schema fails here and makes
    // someone look at the boxes too.
    QCOMPARE(hakKolom.size(), 58);
    const QStringList diharapkan{QStringLiteral("pengaturan"), QStringLiteral("barang"), QStringLiteral("barangb"),
                                 QStringLiteral("psw"), QStringLiteral("penjualanb2"), QStringLiteral("dokter")};
    // Flags are stored as the texts True and False. A column the save left out would be null and
    // read as an empty text, so it fails here as well.
    for (const QString& k : hakKolom)
        QVERIFY2(r.value(k).toString() == (diharapkan.contains(k) ? QLatin1String("True") : QLatin1String("False")),
                 qPrintable(k));
    // The save leaves these columns null; they are not rights that have a box.
    for (const char* k : {"servicea", "serviceb", "servicec", "alamat", "telepon"})
        QVERIFY2(db::adalahNull(r.value(QString::fromLatin1(k))), k);

    // The settings window's list was filled again.
    QCOMPARE(lv()->topLevelItemCount(), 1);
    // Column 0 is the running number, so the table's first column, the name, sits in column 1. The
    // null address after it shows as a question mark.
    QCOMPARE(lv()->topLevelItem(0)->text(0), QStringLiteral("1"));
    QCOMPARE(lv()->topLevelItem(0)->text(1), QStringLiteral("O'Brien Budi"));
    QCOMPARE(lv()->topLevelItem(0)->text(2), QStringLiteral("   ?   "));
}

void TstFrmOperator::operatorPertamaHarusPengaturan()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    FrmOperator* w = bukaBaru();
    ketik("TxtNama", QStringLiteral("Pemilik"));
    // Any right but Pengaturan, so the save is refused for the missing one and not because nothing
    // was ticked.
    centang("Barang");
    klik("CmdSimpan");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks,
             QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda buat "
                            "pertama kali adalah username utama yang berwenang penuh terhadap akses program ini."));
    QCOMPARE(pesan_->terakhir().judul, QString());
    // The refusal ticks the box itself. That is why the second click on save below succeeds with
    // nothing typed or ticked in between.
    QVERIFY(w->kotak(QStringLiteral("Pengaturan"))->isChecked());
    QCOMPARE(jumlahOperator(), 0);
    QVERIFY(ui::termuat(QStringLiteral("FrmOperator")));

    klik("CmdSimpan");
    QCOMPARE(pesan_->terakhir().teks, kBerhasil);
    QCOMPARE(baris(QStringLiteral("Pemilik")).value(QStringLiteral("pengaturan")).toString(), QStringLiteral("True"));

    // Every later operator may go without any right.
    bukaBaru();
    ketik("TxtNama", QStringLiteral("Kasir"));
    klik("CmdSimpan");
    QCOMPARE(pesan_->terakhir().teks, kBerhasil);
    QCOMPARE(baris(QStringLiteral("Kasir")).value(QStringLiteral("pengaturan")).toString(), QStringLiteral("False"));
}

// Covers both modes with an empty name and with one of spaces only. Each mode has its own wording
// and padding, so the expected text is part of the row.
void TstFrmOperator::namaKosongDitolak_data()
{
    QTest::addColumn<bool>("modeEdit");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("pesan");
    QTest::newRow("baru-kosong") << false << "" << "        Isikan nama operator      ";
    QTest::newRow("baru-blank") << false << "   " << "        Isikan nama operator      ";
    QTest::newRow("edit-kosong") << true << "" << "    Isikan nama operator   ";
    QTest::newRow("edit-blank") << true << "  " << "    Isikan nama operator   ";
}

void TstFrmOperator::namaKosongDitolak()
{
    QFETCH(bool, modeEdit);
    QFETCH(QString, nama);
    QFETCH(QString, pesan);
    pakai(QStringLiteral("sqlite"));
    // With an operator already present, the rule for the first operator cannot be what refuses the
    // save.
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("a"), {QStringLiteral("pengaturan")});
    panel()->IsiLV1();
    // No row is clicked before "Edit": with the list freshly filled, the button works on its
    // single row.
    if (modeEdit)
        klikPanel("CmdEdit");
    else
        bukaBaru();
    QVERIFY(operatorWin());
    ketik("TxtNama", nama);
    // Ticked so that a save that went through by mistake would leave a trace: Andi's flag would
    // turn True or a second row would appear.
    centang("Kas");
    klik(modeEdit ? "CmdSimpanEdit" : "CmdSimpan");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, pesan);
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(jumlahOperator(), 1);
    QCOMPARE(baris(QStringLiteral("Andi")).value(QStringLiteral("kas")).toString(), QStringLiteral("False"));
    QVERIFY(ui::termuat(QStringLiteral("FrmOperator")));
}

void TstFrmOperator::passwordHarusSama()
{
    pakai(QStringLiteral("sqlite"));
    bukaBaru();
    ketik("TxtNama", QStringLiteral("Andi"));
    // The two texts differ only in the capital R, so the comparison has to respect capitals.
    ketik("TxtPassword1", QStringLiteral("Rahasia"));
    ketik("TxtPassword2", QStringLiteral("rahasia"));
    centang("Pengaturan");
    klik("CmdSimpan");
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("    Password harus diketik 2 kali yang sama      "));
    QCOMPARE(jumlahOperator(), 0);

    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"), {});
    // The window for a new operator is still open from the first half; "Edit" then replaces it,
    // which the mode check below confirms.
    panel()->IsiLV1();
    klikPanel("CmdEdit");
    QVERIFY(operatorWin()->modeEdit());
    // Only the second box is filled. That counts as a mismatch, unlike two empty boxes, which mean
    // that the old password stays.
    ketik("TxtPassword2", QStringLiteral("baru"));
    klik("CmdSimpanEdit");
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("   Password harus diketik 2 kali yang sama      "));
    // The refused save must not have touched the hash, so the old password still matches.
    QVERIFY(CocokkanPassword(QStringLiteral("b"), baris(QStringLiteral("Budi")).value(QStringLiteral("password"))));
}

void TstFrmOperator::namaGanda()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"), {QStringLiteral("pengaturan")});
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("a"), {QStringLiteral("kas")});
    panel()->IsiLV1();

    // The key takes no notice of capitals.
    bukaBaru();
    // Differs from the stored "Budi" in capitals only, and has to be refused on every database
    // kind.
    ketik("TxtNama", QStringLiteral("BUDI"));
    klik("CmdSimpan");
    QCOMPARE(pesan_->terakhir().teks, kNamaSama);
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Kritis);
    QCOMPARE(pesan_->terakhir().judul, QString());
    QCOMPARE(jumlahOperator(), 2);
    QVERIFY(ui::termuat(QStringLiteral("FrmOperator")));
    // The window stays open with the text as typed, so the user can correct it.
    QCOMPARE(operatorWin()->findChild<QLineEdit*>(QStringLiteral("TxtNama"))->text(), QStringLiteral("BUDI"));

    // Renaming an operator to the name of another.
    pilihBaris(QStringLiteral("Andi"));
    klikPanel("CmdEdit");
    QVERIFY(operatorWin()->modeEdit());
    ketik("TxtNama", QStringLiteral("Budi"));
    klik("CmdSimpanEdit");
    QCOMPARE(pesan_->terakhir().teks, kNamaSama);
    // The two rows carry different rights. Finding each under its own name shows that the refused
    // rename changed neither.
    QCOMPARE(baris(QStringLiteral("Andi")).value(QStringLiteral("kas")).toString(), QStringLiteral("True"));
    QCOMPARE(baris(QStringLiteral("Budi")).value(QStringLiteral("pengaturan")).toString(), QStringLiteral("True"));
}

void TstFrmOperator::edit()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"), {QStringLiteral("pengaturan")});
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("lama"),
                   {QStringLiteral("Barang"), QStringLiteral("kasA"), QStringLiteral("service")});
    // A flag written by other software in other capitals still ticks its box.
    KoneksiDatabase->execute(QStringLiteral("UPDATE MASTERUSER SET laporan = ? WHERE Nama = ?"),
                             {QStringLiteral("TRUE"), QStringLiteral("Andi")});
    panel()->IsiLV1();
    // Kept as text: hashing the same password again would give another salt and so another text,
    // which makes an unwanted rewrite visible below.
    const QString hashLama = baris(QStringLiteral("Andi")).value(QStringLiteral("password")).toString();

    // A double-click on the row edits it.
    const QList<QTreeWidgetItem*> item = lv()->findItems(QStringLiteral("Andi"), Qt::MatchExactly, 1);
    lv()->doItemsLayout();
    const QPoint titik(20, lv()->visualItemRect(item.first()).center().y());
    // The first click makes the row current, as it does for a user, before the double-click
    // arrives at the same point.
    QTest::mouseClick(lv()->viewport(), Qt::LeftButton, {}, titik);
    QTest::mouseDClick(lv()->viewport(), Qt::LeftButton, {}, titik);
    QTest::mouseRelease(lv()->viewport(), Qt::LeftButton, {}, titik);
    FrmOperator* w = operatorWin();
    QVERIFY(w);
    QVERIFY(w->modeEdit());
    QVERIFY(!utama_->isEnabled());
    QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("CmdSimpan"))->isVisibleTo(w));
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("CmdSimpanEdit"))->isVisibleTo(w));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtNama"))->text(), QStringLiteral("Andi"));
    // The boxes start empty in edit mode; nothing of the stored password is filled in.
    QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("TxtPassword1"))->text().isEmpty());
    QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("TxtPassword2"))->text().isEmpty());
    // KasA was granted as "kasA" and Laporan was stored as "TRUE", so capitals must not matter on
    // either way in.
    for (const char* k : {"Barang", "KasA", "Service", "Laporan"})
        QVERIFY2(w->kotak(QString::fromLatin1(k))->isChecked(), k);
    // BarangA and Kas are close in name to the granted Barang and KasA, so a match on part of a
    // name would show up here.
    for (const char* k : {"BarangA", "Kas", "Pengaturan", "Sales", "SalesA"})
        QVERIFY2(!w->kotak(QString::fromLatin1(k))->isChecked(), k);

    // Rename, change rights, keep the password (both boxes empty).
    ketik("TxtNama", QStringLiteral("Andika"));
    // KasA was ticked, so this click takes the right away, while the next one grants BiayaC.
    centang("KasA");
    centang("BiayaC");
    klik("CmdSimpanEdit");
    QCOMPARE(pesan_->terakhir().teks, kBerhasil);
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Informasi);
    QVERIFY(!ui::termuat(QStringLiteral("FrmOperator")));
    QVERIFY(utama_->isEnabled());
    // The rename moves the row instead of adding one: the old name is gone and the new one carries
    // the data.
    QVERIFY(baris(QStringLiteral("Andi")).isEmpty());
    auto r = baris(QStringLiteral("Andika"));
    QCOMPARE(r.value(QStringLiteral("kasa")).toString(), QStringLiteral("False"));
    QCOMPARE(r.value(QStringLiteral("biayac")).toString(), QStringLiteral("True"));
    // Stored as "TRUE" before the edit; the save writes it back in the program's own spelling.
    QCOMPARE(r.value(QStringLiteral("laporan")).toString(), QStringLiteral("True"));
    // The identical hash shows that two empty password boxes leave the column alone.
    QCOMPARE(r.value(QStringLiteral("password")).toString(), hashLama);
    // The right "service" and the column servicea are separate: granting the first leaves the
    // second null.
    QVERIFY(db::adalahNull(r.value(QStringLiteral("servicea"))));
    QCOMPARE(lv()->findItems(QStringLiteral("Andika"), Qt::MatchExactly, 1).size(), 1);

    // A new password typed twice replaces it.
    pilihBaris(QStringLiteral("Andika"));
    klikPanel("CmdEdit");
    ketik("TxtPassword1", QStringLiteral("baru"));
    ketik("TxtPassword2", QStringLiteral("baru"));
    klik("CmdSimpanEdit");
    QCOMPARE(pesan_->terakhir().teks, kBerhasil);
    r = baris(QStringLiteral("Andika"));
    QVERIFY(CocokkanPassword(QStringLiteral("baru"), r.value(QStringLiteral("password"))));
    // The old password must stop working, not merely be joined by the new one.
    QVERIFY(!CocokkanPassword(QStringLiteral("lama"), r.value(QStringLiteral("password"))));
}

void TstFrmOperator::editBarisSudahHilang()
{
    pakai(QStringLiteral("sqlite"));
    tambahOperator(QStringLiteral("Andi"), QStringLiteral("a"), {QStringLiteral("pengaturan")});
    panel()->IsiLV1();
    klikPanel("CmdEdit");
    QVERIFY(operatorWin()->modeEdit());
    // Another workstation deletes the operator meanwhile.
    db_.at(QStringLiteral("sqlite"))->bukaLagi()->execute(QStringLiteral("DELETE FROM MASTERUSER"));
    // The window still holds the data it loaded, so only the save itself can find out that the row
    // is gone.
    klik("CmdSimpanEdit");
    QCOMPARE(pesan_->terakhir().teks,
             QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"));
    QCOMPARE(pesan_->terakhir().judul, QStringLiteral("GAGAL"));
    // Searches all messages caught so far and not just the last, so a success shown before the
    // error would be found too.
    QVERIFY(!pesan_->teks().contains(kBerhasil));
    // The save must not bring the deleted operator back by inserting the row again.
    QCOMPARE(jumlahOperator(), 0);
    QVERIFY(ui::termuat(QStringLiteral("FrmOperator")));
}

void TstFrmOperator::hapus()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"), {QStringLiteral("pengaturan")});
    tambahOperator(QStringLiteral("O'Neil"), QStringLiteral("o"), {});
    panel()->IsiLV1();

    pilihBaris(QStringLiteral("O'Neil"));
    // The answer is set before the click, because the question is asked while the click is still
    // being handled.
    pesan_->jawab(Jawaban::Tidak);
    klikPanel("CmdHapus");
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("Yakin hapus:    O'Neil   ??"));
    QCOMPARE(pesan_->terakhir().tombol, ui::Tombol::YaTidak);
    QCOMPARE(pesan_->terakhir().ikon, Ikon::Tidak);
    QCOMPARE(pesan_->terakhir().judul, QString());
    // Answering no leaves both rows in place.
    QCOMPARE(jumlahOperator(), 2);

    pesan_->jawab(Jawaban::Ya);
    klikPanel("CmdHapus");
    // One question per click and nothing more: a deletion that succeeds shows no message of its
    // own.
    QCOMPARE(pesan_->jumlah(), 2);
    QVERIFY(baris(QStringLiteral("O'Neil")).isEmpty());
    QCOMPARE(lv()->topLevelItemCount(), 1);

    // The last operator may go too.
    pesan_->jawab(Jawaban::Ya);
    // The remaining row is not clicked first: after the refill the button still finds it.
    klikPanel("CmdHapus");
    QCOMPARE(jumlahOperator(), 0);
    QCOMPARE(lv()->topLevelItemCount(), 0);
}

void TstFrmOperator::daftarKosong()
{
    pakai(QStringLiteral("sqlite"));
    // With no row to work on, "Edit" does nothing and says nothing, while "Hapus" below answers
    // with a message.
    klikPanel("CmdEdit");
    QVERIFY(!ui::termuat(QStringLiteral("FrmOperator")));
    QVERIFY(utama_->isEnabled());
    QCOMPARE(pesan_->jumlah(), 0);
    klikPanel("CmdHapus");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, QStringLiteral("Eksekusi tidak dapat dijalankan.."));
    QCOMPARE(pesan_->terakhir().judul, QString());
}

void TstFrmOperator::kolomPasswordTidakTampil()
{
    QFETCH(QString, jenis);
    pakai(jenis);
    tambahOperator(QStringLiteral("Budi"), QStringLiteral("b"), {QStringLiteral("Barang")});
    // The phone number is written directly, since tambahOperator() fills only the name, the hash
    // and the rights.
    KoneksiDatabase->execute(QStringLiteral("UPDATE MASTERUSER SET Telepon = ? WHERE Nama = ?"),
                             {QStringLiteral("0812"), QStringLiteral("Budi")});
    panel()->IsiLV1();
    QTreeWidgetItem* item = lv()->topLevelItem(0);
    QCOMPARE(item->text(3), QStringLiteral("0812"));  // Telepon
    // The cell is blanked but not left out, so the columns after it keep their places: Barang is
    // the fifth column of the table and shows in cell 5.
    QCOMPARE(item->text(4), QString());               // Password
    QCOMPARE(item->text(5), QStringLiteral("True"));  // Barang
    QCOMPARE(item->text(6), QStringLiteral("False")); // BarangA

    // A table written by other software keeps Password further along: it still never shows.
    KoneksiDatabase->execute(QStringLiteral("DROP TABLE MASTERUSER"));
    // Password is the seventh column here, not the fourth, so hiding it by a fixed position would
    // fail. The table also lacks Pengaturan, by which pakai() knows that it must restore the
    // schema's table.
    KoneksiDatabase->execute(QStringLiteral(
        "CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Alamat VARCHAR(250), Telepon VARCHAR(250), "
        "Barang VARCHAR(250), BarangA VARCHAR(250), BarangB VARCHAR(250), Password VARCHAR(250), BarangC VARCHAR(250))"));
    // A readable text stands where the hash would be, so that the search through the cells below
    // can recognise it.
    KoneksiDatabase->execute(
        QStringLiteral("INSERT INTO MASTERUSER (Nama, Barang, BarangB, Password, BarangC) VALUES (?, ?, ?, ?, ?)"),
        {QStringLiteral("Citra"), QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("RAHASIA-TERSIMPAN"),
         QStringLiteral("True")});
    panel()->IsiLV1();
    item = lv()->topLevelItem(0);
    QCOMPARE(item->text(1), QStringLiteral("Citra"));
    QCOMPARE(item->text(2), QStringLiteral("   ?   "));
    // Looks at every cell of the row, so the text is found even if it turned up under another
    // heading.
    for (int c = 0; c < lv()->columnCount(); ++c)
        QVERIFY2(!item->text(c).contains(QLatin1String("RAHASIA")), qPrintable(QString::number(c)));
    QCOMPARE(item->text(4), QStringLiteral("True"));   // Barang
    // The seventh column of the table lands in cell 7 because of the running number in cell 0; it
    // is blank, and BarangC follows in its normal place.
    QCOMPARE(item->text(7), QString());                // Password, moved
    QCOMPARE(item->text(8), QStringLiteral("True"));   // BarangC
}

void TstFrmOperator::utamaAktifLagiBagaimanapunDitutup()
{
    pakai(QStringLiteral("sqlite"));
    // The close box.
    FrmOperator* w = bukaBaru();
    QVERIFY(!utama_->isEnabled());
    // The main window has to be enabled as soon as close() returns. The operator window itself may
    // be unloaded a little later, so that is polled for.
    w->close();
    QVERIFY(utama_->isEnabled());
    QTRY_VERIFY(!ui::termuat(QStringLiteral("FrmOperator")));

    // "Keluar".
    bukaBaru();
    QVERIFY(!utama_->isEnabled());
    klik("CmdKeluar");
    QVERIFY(utama_->isEnabled());
    // Checked without waiting: after "Keluar" the window is already unloaded when the click
    // returns.
    QVERIFY(!ui::termuat(QStringLiteral("FrmOperator")));

    // A second "Tambah" discards the open window and opens a fresh one; the main window stays disabled.
    bukaBaru();
    ketik("TxtNama", QStringLiteral("setengah"));
    // A QPointer turns null when its window is destroyed, which lets the test see the end of the
    // old window without touching freed memory.
    QPointer<FrmOperator> lama = operatorWin();
    bukaBaru();
    QVERIFY(operatorWin() != lama.data());
    QVERIFY(operatorWin()->findChild<QLineEdit*>(QStringLiteral("TxtNama"))->text().isEmpty());
    QVERIFY(!utama_->isEnabled());
    QTRY_VERIFY(lama.isNull());
    // Checked again once the old window is gone: its late destruction must not enable the main
    // window while the new one is open.
    QVERIFY(!utama_->isEnabled());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstFrmOperator)
#include "tst_FrmOperator.moc"
