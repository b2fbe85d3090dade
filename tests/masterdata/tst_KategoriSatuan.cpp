// The category and unit dialogs of the item entry form: list, add, delete, and the hand-back to the form.
#include "support/DuniaMaster.h"

#include "masterdata/AaBarang.h"
#include "masterdata/AaBarangInput.h"
#include "platform/ui/Tema.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// The master-data world with the entry form opened by the item list's Tambah.
struct Dunia : DuniaMaster {
    explicit Dunia(std::shared_ptr<DatabaseUji> bersama) : DuniaMaster(std::move(bersama))
    {
        utama = masuk();
        buka<AaBarang>(QStringLiteral("barang"), QStringLiteral("AaBarang"))->CmdTambah_Click();
        form = ui::jendela<AaBarangInput>(QStringLiteral("AaBarangInput"));
    }

    // Button and window names are both derived from the table name: "Kategori" clicks CmdKategori
    // and returns the window AaBarangKategori. One test body can so serve both dialogs.
    QWidget* bukaDialog(const QString& tabel)
    {
        form->findChild<QPushButton*>(QStringLiteral("Cmd") + tabel)->click();
        return ui::jendela(QStringLiteral("AaBarang") + tabel);
    }
    // Writes straight to the table, whose column has the same name as the table. An open form or
    // dialog does not show the row until it refills.
    void tambah(const QString& tabel, const QString& nilai) { sisip(tabel, {{tabel, nilai}}); }
    QStringList isiTabel(const QString& tabel)
    {
        QStringList hasil;
        // The table name goes in through arg() because SQL placeholders can stand for values only,
        // not for identifiers.
        for (const db::Baris b : baca(QStringLiteral("SELECT * FROM %1").arg(tabel)))
            hasil << b.teks(tabel);
        return hasil;
    }

    QWidget* utama = nullptr;
    // Turns null by itself when the form is deleted; formDitutupSaatDialogTerbuka depends on that.
    QPointer<AaBarangInput> form;
};

// Joins the number and the value of each row, as in "1 Pcs", so one comparison covers the
// contents, the order and the renumbering after a delete.
QStringList isiDaftar(QWidget* dialog)
{
    auto* lv = dialog->findChild<QTreeWidget*>(QStringLiteral("LV1"));
    QStringList hasil;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        hasil << lv->topLevelItem(i)->text(0) + QLatin1Char(' ') + lv->topLevelItem(i)->text(1);
    return hasil;
}

// Returns the entries on offer only. The text in the edit field is separate and is checked through
// currentText().
QStringList isiCombo(QComboBox* c)
{
    QStringList hasil;
    for (int i = 0; i < c->count(); ++i)
        hasil << c->itemText(i);
    return hasil;
}

// One row per engine and dialog. The texts are compared exactly, so the trailing space in "Satuan
// " and the double space in "Satuan  berhasil dihapus " have to stay.
void tambahDataDialog()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<QString>("judulKolom");
    QTest::addColumn<QString>("pesanKosong");
    QTest::addColumn<QString>("pesanDihapus");
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        // Keeps the converted name alive while addRow reads it through constData().
        const QByteArray n = j.toLatin1();
        QTest::addRow("%s/kategori", n.constData()) << j << "Kategori" << "Input Kategori" << "Kategori"
                                                    << "Masukkan kategori" << "Kategori berhasil dihapus ";
        QTest::addRow("%s/satuan", n.constData()) << j << "Satuan" << "Input Satuan" << "Satuan "
                                                  << "Masukkan satuan " << "Satuan  berhasil dihapus ";
    }
}

}  // namespace

// Each test builds a Dunia, opens a dialog from the form's own button and compares three places:
// the table, the dialog's list and the form. tambahHapus covers both dialogs on each engine; the
// later tests take one dialog each for a special case.
class TstKategoriSatuan : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }
    // Open windows and the placement, background and colour hooks are not members of a test's
    // Dunia, so they are cleared here after each data row to keep them from reaching the next one.
    void cleanup()
    {
        ui::tutupSemuaJendela();
        ui::aturPenempatan({});
        ui::aturPenyediaLatar({});
        ui::aturPenyediaWarna({});
    }

    void tambahHapus_data() { tambahDataDialog(); }
    void tambahHapus()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, tabel);
        QFETCH(QString, judul);
        QFETCH(QString, judulKolom);
        QFETCH(QString, pesanKosong);
        QFETCH(QString, pesanDihapus);
        Dunia d(bersama.untuk(jenis));
        QWidget* dialog = d.bukaDialog(tabel);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isWindow());
        QVERIFY(!d.form->isEnabled());
        QCOMPARE(dialog->windowTitle(), judul);
        auto* lv = dialog->findChild<QTreeWidget*>(QStringLiteral("LV1"));
        QCOMPARE(lv->headerItem()->text(0), QString());
        QCOMPARE(lv->headerItem()->text(1), judulKolom);
        // The trailing 1 tells the dialog's text box, such as TxtKategori1, from the form's combo
        // box TxtKategori.
        auto* kotak = dialog->findChild<QLineEdit*>(QStringLiteral("Txt") + tabel + QStringLiteral("1"));
        QVERIFY(kotak);
        auto* plus = dialog->findChild<QPushButton*>(QStringLiteral("CmdTambah1"));
        auto* minus = dialog->findChild<QPushButton*>(QStringLiteral("CmdHapus1"));
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(minus->text(), QStringLiteral("-"));

        minus->click();  // an empty list: nothing to ask
        QVERIFY(d.pesan.teks().isEmpty());

        kotak->setText(QStringLiteral("   "));
        plus->click();
        QCOMPARE(d.pesan.teks(), QStringList{pesanKosong});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tidak);
        QCOMPARE(dialog->focusWidget(), kotak);
        QVERIFY(d.isiTabel(tabel).isEmpty());
        d.pesan.bersihkan();

        // No key: an equal value is a second row.
        for (const char* nilai : {"  Pcs  ", "Pcs", "Box"}) {
            kotak->setText(QString::fromLatin1(nilai));
            plus->click();
            QCOMPARE(kotak->text(), QString());
        }
        QVERIFY(d.pesan.teks().isEmpty());
        // The input with spaces around it is stored trimmed, so "  Pcs  " and "Pcs" give two equal
        // rows, in contrast to supplier codes, where a duplicate is refused.
        QCOMPARE(d.isiTabel(tabel), (QStringList{"Pcs", "Pcs", "Box"}));
        QCOMPARE(isiDaftar(dialog), (QStringList{"1 Pcs", "2 Pcs", "3 Box"}));
        // After an add the first row is current, not the new one, so a delete right afterwards
        // would ask about row 1.
        QCOMPARE(lv->currentItem(), lv->topLevelItem(0));

        lv->setCurrentItem(lv->topLevelItem(1));
        // Prepares No for the next question only. The second click further down gets the default
        // answer, which is Yes.
        d.pesan.jawab(ui::Jawaban::Tidak);
        minus->click();
        QCOMPARE(d.pesan.teks(), QStringList{"Hapus Pcs  ?"});
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Tanya);
        QCOMPARE(d.pesan.terakhir().tombol, ui::Tombol::YaTidak);
        QCOMPARE(d.pesan.terakhir().bawaan, ui::Jawaban::Ya);
        QCOMPARE(d.isiTabel(tabel).size(), 3);
        d.pesan.bersihkan();

        minus->click();  // the default answer: Yes
        QCOMPARE(d.pesan.teks(), (QStringList{"Hapus Pcs  ?", pesanDihapus}));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Informasi);
        // Two rows hold Pcs, yet just one goes: three rows become two. A delete by value alone
        // would remove both and leave only Box.
        QCOMPARE(d.isiTabel(tabel), (QStringList{"Pcs", "Box"}));
        QCOMPARE(isiDaftar(dialog), (QStringList{"1 Pcs", "2 Box"}));

        // Closing hands the form back, its list refilled.
        dialog->close();
        QVERIFY(d.form->isEnabled());
        auto* c = d.form->findChild<QComboBox*>(QStringLiteral("Txt") + tabel);
        QCOMPARE(isiCombo(c), (QStringList{"Pcs", "Box"}));
    }

    void barisSudahHilang_data() { DatabaseUji::tambahKolomJenis(); }
    void barisSudahHilang()
    {
        QFETCH(QString, jenis);
        Dunia d(bersama.untuk(jenis));
        d.tambah(QStringLiteral("Kategori"), QStringLiteral("SNACK"));
        QWidget* dialog = d.bukaDialog(QStringLiteral("Kategori"));
        // The dialog is known here only as a QWidget, so its refill is called by name through the
        // meta-object. This fills the list at once, without waiting for the dialog to become
        // active.
        QMetaObject::invokeMethod(dialog, "IsiLV1");
        QCOMPARE(isiDaftar(dialog), QStringList{"1 SNACK"});
        // Removes the row behind the dialog's back; its list still shows SNACK, so the delete
        // button has something to ask about.
        d.db.bukaLagi()->execute(QStringLiteral("DELETE FROM Kategori"));
        dialog->findChild<QPushButton*>(QStringLiteral("CmdHapus1"))->click();
        QCOMPARE(d.pesan.teks(),
                 (QStringList{"Hapus SNACK  ?",
                              "Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"}));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Kritis);
        // The failed delete also refills the list, so the stale row disappears and cannot be tried
        // again.
        QVERIFY(isiDaftar(dialog).isEmpty());
    }

    // The text typed in the form's box survives the dialog, even when the dialog deleted that value;
    // an item carrying the deleted category keeps it.
    void teksFormBertahan()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        d.tambah(QStringLiteral("Kategori"), QStringLiteral("SNACK"));
        d.tambah(QStringLiteral("Kategori"), QStringLiteral("ROKOK"));
        d.barang({{"Kode", "A1"}, {"Nama", "Keripik"}, {"Kategori", "SNACK"}});
        // The rows were inserted directly while the form was already open, so its combo box has to
        // be refilled before the test starts.
        d.form->IsiKategori();
        auto* c = d.form->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        c->setEditText(QStringLiteral("SNACK"));
        QWidget* dialog = d.bukaDialog(QStringLiteral("Kategori"));
        // The dialog fills itself when it becomes active.
        QTRY_COMPARE(isiDaftar(dialog), (QStringList{"1 SNACK", "2 ROKOK"}));
        // SNACK is the first row and no answer is prepared, so the default Yes deletes it.
        dialog->findChild<QPushButton*>(QStringLiteral("CmdHapus1"))->click();
        dialog->close();
        QCOMPARE(isiCombo(c), QStringList{"ROKOK"});
        // The refill on closing drops SNACK from the choices but must put the typed text back, or
        // opening the dialog would change what the user had entered.
        QCOMPARE(c->currentText(), QStringLiteral("SNACK"));
        QCOMPARE(d.baca(QStringLiteral("SELECT Kategori FROM MASTERBARANG WHERE Kode = ?"), {"A1"})
                     .at(0)
                     .teks(QStringLiteral("Kategori")),
                 QStringLiteral("SNACK"));
    }

    void tambahDitolak()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        QWidget* dialog = d.bukaDialog(QStringLiteral("Satuan"));
        auto* kotak = dialog->findChild<QLineEdit*>(QStringLiteral("TxtSatuan1"));
        // A text of 251 characters is refused without a message. The box is cleared just as after
        // a successful add, so only the table and the list show that nothing was stored.
        kotak->setText(QString(251, QLatin1Char('x')));
        dialog->findChild<QPushButton*>(QStringLiteral("CmdTambah1"))->click();
        QVERIFY(d.isiTabel(QStringLiteral("Satuan")).isEmpty());
        QVERIFY(isiDaftar(dialog).isEmpty());
        QCOMPARE(kotak->text(), QString());
        QVERIFY(d.pesan.teks().isEmpty());
    }

    // The form cannot be left disabled: closing it takes its dialog along and enables the main window.
    void formDitutupSaatDialogTerbuka()
    {
        Dunia d(bersama.untuk(QStringLiteral("sqlite")));
        QPointer<QWidget> dialog = d.bukaDialog(QStringLiteral("Satuan"));
        d.form->close();
        // deleteLater() takes effect only when its event is handled, and no event loop is running
        // here. Without this call both pointers could still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!d.form);
        QVERIFY(!dialog);
        QVERIFY(d.utama->isEnabled());
    }
};

// Provides main() with a QApplication for the widgets; the moc include must follow the class,
// which is declared in this source file.
QTEST_MAIN(TstKategoriSatuan)
#include "tst_KategoriSatuan.moc"
