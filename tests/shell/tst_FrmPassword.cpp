// The password change window.
#include "shell/FrmPassword.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmOperator.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseProgram.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>

using namespace wp;
using ui::Ikon;

// Lets Ikon travel in a QVariant, which the "ikon" data column and its QFETCH in rubah depend on.
// The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(wp::ui::Ikon)

namespace {

// The four texts are compared verbatim, so the leading and trailing spaces are part of the
// expected value.
const QString kGagalEksekusi = QStringLiteral("Eksekusi tidak dapat dijalankan..");
const QString kLamaSalah = QStringLiteral(" Password Lama Salah !!!          ");
const QString kBerhasil = QStringLiteral("  Password berhasil dirubah          ");
const QString kBaruBeda = QStringLiteral("     Password baru harus diketik dua kali yang sama      ");

// Reads the stored hash straight from the table, past the window. An unknown name gives a null
// QVariant instead of an out-of-range row access.
QVariant passwordTersimpan(const QString& nama)
{
    const db::Rows r =
        KoneksiDatabase->query(QStringLiteral("SELECT Password FROM MASTERUSER WHERE Nama = ?"), {nama});
    return r.empty() ? QVariant() : r.at(0).nilai(0);
}

}  // namespace

// Each test runs pakai, then buka, then drives the boxes and buttons by their object names, and
// finally reads the recorded messages, the MASTERUSER table and the list of loaded windows.
class TstFrmPassword : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bukaDenganNamaAktif();
    void rubah_data();
    void rubah();
    void tanpaNamaAktif();
    void enterTidakApaApa();
    void batalMengosongkanDanKembaliLagi();
    void keluarMenutup();
    void tombolKeluarDiKananBawah();

private:
    void pakai(const QString& jenis);
    FrmPassword* buka();
    // Looks the control up by object name, so renaming one in the window makes this return null.
    // It works only after buka has set jendela_.
    template <class T>
    T* cari(const char* nama) const { return jendela_->findChild<T*>(QString::fromLatin1(nama)); }
    // Clears first because typed keys are added to what the box already holds. With an empty text
    // the box just ends up empty.
    void ketik(const char* kotak, const QString& teks)
    {
        auto* e = cari<QLineEdit>(kotak);
        e->clear();
        QTest::keyClicks(e, teks);
    }
    // The click is delivered before the call returns, so message counts can be checked on the next
    // line without waiting.
    void klik(const char* tombol) { QTest::mouseClick(cari<QPushButton>(tombol), Qt::LeftButton); }

    // Filled once in initTestCase and shared by all tests. Only the operators are put back between
    // tests, by pakai.
    std::map<QString, std::unique_ptr<DatabaseUji>> db_;
    std::unique_ptr<LingkunganUji> lingkungan_;
    std::unique_ptr<PesanUji> pesan_;
    // Borrowed from the window registry, not owned. cleanup sets it to null once the windows are
    // closed.
    FrmPassword* jendela_ = nullptr;
};

// Plain widgets are enough for FrmUtama and FrmMuka, because the tests only ask whether FrmMuka is
// loaded or active. Building the schema here spares every data row that cost.
void TstFrmPassword::initTestCase()
{
    ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new QWidget; });
    ui::daftarJendela(QStringLiteral("FrmMuka"), [] { return new QWidget; });
    DaftarJendelaLogin();
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        db_[j] = databaseDenganSkema(j);
    }
}

// "Budi" must be one of the two operators pakai inserts, since the window is expected to preselect
// this name.
void TstFrmPassword::init()
{
    lingkungan_ = std::make_unique<LingkunganUji>();
    pesan_ = std::make_unique<PesanUji>();
    NamaUserAktif = QStringLiteral("Budi");
}

// Windows are closed first, while the connection, the message recorder and the environment they
// may still use exist. The globals are then put back so that no data row inherits the engine or
// user of the one before.
void TstFrmPassword::cleanup()
{
    ui::tutupSemuaJendela();
    jendela_ = nullptr;
    KoneksiDatabase = db::koneksiTertutup();
    NamaUserAktif.clear();
    JenisDatabase = QStringLiteral("access");
    pesan_.reset();
    lingkungan_.reset();
}

// Leaves exactly two operators, Andi with password "a" and Budi with password "b". It has to run
// before buka, which waits for two names in the list. An engine that initTestCase did not prepare
// makes at() throw.
void TstFrmPassword::pakai(const QString& jenis)
{
    pakaiSebagaiDatabaseProgram(*db_.at(jenis));
    KoneksiDatabase->execute(QStringLiteral("DELETE FROM MASTERUSER"));
    // Hashed once per run: every Argon2 hash costs a good part of a second on a loaded machine.
    static const QString hashA = BuatHashPassword(QStringLiteral("a"));
    // Reusing one hash across tests is harmless: a password change replaces the stored column,
    // never these constants.
    static const QString hashB = BuatHashPassword(QStringLiteral("b"));
    // The pairs hold pointers to the hashes, so the list copies no strings.
    for (const auto& [nama, hash] : {std::pair{"Andi", &hashA}, std::pair{"Budi", &hashB}}) {
        DataOperator o;
        o.nama = QString::fromLatin1(nama);
        o.hashPassword = *hash;
        TambahOperator(*KoneksiDatabase, o);
    }
}

// Returns null when the window is not a FrmPassword or when its name list has not reached two
// entries within 10 seconds. Callers wrap it in QVERIFY, so a failed load stops the test before
// any control is touched.
FrmPassword* TstFrmPassword::buka()
{
    jendela_ = qobject_cast<FrmPassword*>(ui::beriFokus(QStringLiteral("FrmPassword")));
    // The list is filled by the activation, which runs from the event loop.
    if (jendela_ && !QTest::qWaitFor([this] { return cari<QComboBox>("TxtNama")->count() == 2; }, 10000))
        return nullptr;
    return jendela_;
}

void TstFrmPassword::bukaDenganNamaAktif()
{
    pakai(QStringLiteral("sqlite"));
    QVERIFY(buka());
    auto* nama = cari<QComboBox>("TxtNama");
    QCOMPARE(nama->currentText(), QStringLiteral("Budi"));
    // Sorted before comparing, so the test does not fix the order in which the window lists the
    // operators.
    QStringList daftar{nama->itemText(0), nama->itemText(1)};
    daftar.sort();
    QCOMPARE(daftar, (QStringList{QStringLiteral("Andi"), QStringLiteral("Budi")}));
    // With the name already filled in, the cursor is expected to wait in the old password box.
    QCOMPARE(jendela_->focusWidget(), cari<QLineEdit>("TxtPasswordLama"));
    QCOMPARE(cari<QLineEdit>("TxtPasswordLama")->echoMode(), QLineEdit::Password);
    QCOMPARE(pesan_->jumlah(), 0);
}

// Every case is repeated for each available engine. The order of the columns must match the order
// in which the lambda streams its values.
void TstFrmPassword::rubah_data()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("lama");
    QTest::addColumn<QString>("baru1");
    QTest::addColumn<QString>("baru2");
    QTest::addColumn<QString>("pesan");
    QTest::addColumn<Ikon>("ikon");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<bool>("tersimpan");
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        // Row names combine engine and case, for example "sqlite/benar", which keeps them distinct
        // when several engines run.
        const auto baris = [&](const char* kasus, const char* nama, const char* lama, const char* b1, const char* b2,
                               const QString& pesan, Ikon ikon, const char* judul, bool tersimpan) {
            QTest::addRow("%s/%s", qPrintable(j), kasus)
                << j << QString::fromLatin1(nama) << QString::fromLatin1(lama) << QString::fromLatin1(b1)
                << QString::fromLatin1(b2) << pesan << ikon << QString::fromLatin1(judul) << tersimpan;
        };
        baris("benar", "Budi", "b", "baru", "baru", kBerhasil, Ikon::Informasi, "", true);
        // The active user is Budi, yet Andi's password can be changed by someone who knows it.
        baris("operator-lain", "Andi", "a", "baru", "baru", kBerhasil, Ikon::Informasi, "", true);
        // An empty new password is accepted; rubah then checks that the empty text matches the
        // stored hash.
        baris("baru-kosong", "Budi", "b", "", "", kBerhasil, Ikon::Informasi, "", true);
        // A name that differs only in case is answered as a wrong old password, not with the
        // message an unknown name gets in the last row.
        baris("nama-huruf-lain", "BUDI", "b", "baru", "baru", kLamaSalah, Ikon::Peringatan, "GAGAL", false);
        // "B" against "b" shows that the old password is case-sensitive. The new ones, "x" and
        // "y", differ as well, so getting the old-password message proves that check comes first.
        baris("lama-salah-baru-tidak-dilihat", "Budi", "B", "x", "y", kLamaSalah, Ikon::Peringatan, "GAGAL", false);
        // The old password is right here, so the case compares the new pair: "baru" and "Baru" do
        // not count as equal.
        baris("baru-beda-huruf", "Budi", "b", "baru", "Baru", kBaruBeda, Ikon::Tidak, "", false);
        baris("nama-tidak-ada", "Siapa", "b", "baru", "baru", kGagalEksekusi, Ikon::Tidak, "", false);
    }
}

void TstFrmPassword::rubah()
{
    QFETCH(QString, jenis);
    QFETCH(QString, nama);
    QFETCH(QString, lama);
    QFETCH(QString, baru1);
    QFETCH(QString, baru2);
    QFETCH(QString, pesan);
    QFETCH(Ikon, ikon);
    QFETCH(QString, judul);
    QFETCH(bool, tersimpan);
    pakai(jenis);
    QVERIFY(buka());
    // Picks the row to watch. "BUDI" and the unknown "Siapa" both map to Budi, whose hash must
    // then stay as it was.
    const QString namaDb = nama.compare(QLatin1String("Andi"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Andi")
                                                                                         : QStringLiteral("Budi");
    const QVariant sebelum = passwordTersimpan(namaDb);

    auto* kotakNama = cari<QComboBox>("TxtNama");
    // The window has preselected Budi. Without clearing, typing "Andi" would extend that name
    // instead of replacing it.
    kotakNama->lineEdit()->clear();
    QTest::keyClicks(kotakNama->lineEdit(), nama);
    ketik("TxtPasswordLama", lama);
    ketik("TxtPasswordBaru1", baru1);
    ketik("TxtPasswordBaru2", baru2);
    klik("CmdRubah");

    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, pesan);
    QCOMPARE(pesan_->terakhir().ikon, ikon);
    QCOMPARE(pesan_->terakhir().judul, judul);
    QCOMPARE(pesan_->terakhir().tombol, ui::Tombol::Ok);
    // Changing a password, even another operator's, must not switch the logged-in user.
    QCOMPARE(NamaUserAktif, QStringLiteral("Budi"));
    QVERIFY(ui::termuat(QStringLiteral("FrmPassword")));
    if (tersimpan) {
        // Verified through CocokkanPassword instead of comparing strings, because a salted hash of
        // the same password differs each time it is made.
        QVERIFY(CocokkanPassword(baru1, passwordTersimpan(namaDb)));
        QVERIFY(!CocokkanPassword(lama, passwordTersimpan(namaDb)));
        for (const char* k : {"TxtPasswordLama", "TxtPasswordBaru1", "TxtPasswordBaru2"})
            QVERIFY2(cari<QLineEdit>(k)->text().isEmpty(), k);
        QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
    } else {
        // The exact old hash must still be there. Typed values also stay in the boxes, so the user
        // can correct one and try again.
        QCOMPARE(passwordTersimpan(namaDb), sebelum);
        QCOMPARE(cari<QLineEdit>("TxtPasswordLama")->text(), lama);
        QCOMPARE(cari<QLineEdit>("TxtPasswordBaru1")->text(), baru1);
        QCOMPARE(cari<QLineEdit>("TxtPasswordBaru2")->text(), baru2);
    }
    // The other operator is never touched.
    const QString lain = namaDb == QLatin1String("Andi") ? QStringLiteral("Budi") : QStringLiteral("Andi");
    // The expected password follows the untouched name: when Andi was changed, Budi must still
    // match "b", and the other way round.
    QVERIFY(CocokkanPassword(lain == QLatin1String("Andi") ? QStringLiteral("a") : QStringLiteral("b"),
                             passwordTersimpan(lain)));
}

// The name is cleared after init has set it but before the window opens. The name box then starts
// empty although the list holds two operators, and the click is refused.
void TstFrmPassword::tanpaNamaAktif()
{
    pakai(QStringLiteral("sqlite"));
    NamaUserAktif.clear();
    QVERIFY(buka());
    QCOMPARE(cari<QComboBox>("TxtNama")->currentText(), QString());
    klik("CmdRubah");
    QCOMPARE(pesan_->jumlah(), 1);
    QCOMPARE(pesan_->terakhir().teks, kGagalEksekusi);
    QCOMPARE(pesan_->terakhir().judul, QString());
}

// Return in either box must not trigger the change button, and must not alter the chosen name.
void TstFrmPassword::enterTidakApaApa()
{
    pakai(QStringLiteral("sqlite"));
    QVERIFY(buka());
    ketik("TxtPasswordLama", QStringLiteral("b"));
    QTest::keyClick(cari<QLineEdit>("TxtPasswordLama"), Qt::Key_Return);
    QTest::keyClick(cari<QComboBox>("TxtNama")->lineEdit(), Qt::Key_Return);
    QCOMPARE(pesan_->jumlah(), 0);
    QCOMPARE(cari<QComboBox>("TxtNama")->currentText(), QStringLiteral("Budi"));
}

// The typed values would make a valid change for Andi, so the unchanged hash at the end is due to
// the cancel button and not to a refusal.
void TstFrmPassword::batalMengosongkanDanKembaliLagi()
{
    pakai(QStringLiteral("sqlite"));
    QVERIFY(buka());
    auto* kotakNama = cari<QComboBox>("TxtNama");
    kotakNama->lineEdit()->clear();
    QTest::keyClicks(kotakNama->lineEdit(), QStringLiteral("Andi"));
    ketik("TxtPasswordLama", QStringLiteral("a"));
    ketik("TxtPasswordBaru1", QStringLiteral("x"));
    ketik("TxtPasswordBaru2", QStringLiteral("x"));
    klik("CmdBatal");
    for (const char* k : {"TxtPasswordLama", "TxtPasswordBaru1", "TxtPasswordBaru2"})
        QVERIFY2(cari<QLineEdit>(k)->text().isEmpty(), k);
    QVERIFY(ui::termuat(QStringLiteral("FrmPassword")));
    QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
    QVERIFY(CocokkanPassword(QStringLiteral("a"), passwordTersimpan(QStringLiteral("Andi"))));
    QCOMPARE(pesan_->jumlah(), 0);

    // Brought back from the ribbon: the same window, the logged-in operator's name again.
    QTRY_VERIFY(ui::jendela(QStringLiteral("FrmMuka"))->isActiveWindow());
    // The same pointer shows that cancelling kept the window loaded. FrmMuka had to be active
    // first, so that this call is a real return to the window.
    QCOMPARE(ui::beriFokus(QStringLiteral("FrmPassword")), jendela_);
    // Retried because the activation that replaces the typed "Andi" runs from the event loop.
    QTRY_COMPARE(kotakNama->currentText(), QStringLiteral("Budi"));
}

void TstFrmPassword::keluarMenutup()
{
    pakai(QStringLiteral("sqlite"));
    QVERIFY(buka());
    klik("CmdKeluar");
    // Asks the registry by name, since jendela_ may no longer point to a live window after it
    // closes.
    QVERIFY(!ui::termuat(QStringLiteral("FrmPassword")));
    QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
}

void TstFrmPassword::tombolKeluarDiKananBawah()
{
    pakai(QStringLiteral("sqlite"));
    QVERIFY(buka());
    jendela_->resize(900, 640);
    // pos() is the button's top-left corner, so the twip offsets are measured from the right and
    // bottom edges of the resized window.
    QCOMPARE(cari<QPushButton>("CmdKeluar")->pos(), QPoint(900 - ui::twip(1600), 640 - ui::twip(1000)));
}

// The test class is declared in a .cpp file, so its generated moc code has to be included at the
// end.
QTEST_MAIN(TstFrmPassword)
#include "tst_FrmPassword.moc"
