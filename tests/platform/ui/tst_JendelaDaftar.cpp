// The list-window base: search box, resize rule, double-click, keys, fill and selection, exit.
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {
// A list window with three fixed rows that counts each call the base makes to its hooks and opens
// the base's protected widgets to the tests.
class DaftarUji : public ui::JendelaDaftar {
public:
    // muat() calls virtual hooks, so it runs in this constructor's body: by then the overrides
    // below are in force and n, kode and the rights are initialised. Called from the base's
    // constructor it would not reach them.
    DaftarUji() : JendelaDaftar(QStringLiteral("DaftarUji"), QStringLiteral("UJI")) { muat(); }

    // Calls per hook. Reading a missing key inserts 0, so a hook that never ran compares as 0.
    QHash<QString, int> n;
    QStringList kode{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")};
    bool hakTambah = true, hakRubah = true, hakHapus = true;
    QString kodeSaatEdit;

    void Header() override
    {
        ++n["Header"];
        aturKolom({{QStringLiteral("NO"), 800}, {QStringLiteral("Kode"), 1800}, {QStringLiteral("Nama"), 3500}});
    }
    // Rows go in between mulaiIsi() and selesaiIsi(). A row is given from column 1 on: "A1" lands
    // under Kode, while the base numbers column 0 itself.
    void IsiLV1() override
    {
        ++n["IsiLV1"];
        mulaiIsi();
        for (const QString& k : kode)
            tambahBaris({k, QStringLiteral("nama ") + k});
        selesaiIsi();
    }
    void LakukanPencarian() override { ++n["Cari"]; }
    // Hands the current flags to the base. A test that changes a flag must cause another call, for
    // example through Form_Activate(), before the buttons follow.
    void AturKetersediaanTombol() override
    {
        ++n["Hak"];
        aturTombolHak(hakTambah, hakRubah, hakHapus);
    }
    void CmdTambah_Click() override { ++n["Tambah"]; }
    void CmdRubah_Click() override
    {
        ++n["Rubah"];
        // Keeps the code selected at the moment of the click, so a test can tell which row would
        // be edited.
        kodeSaatEdit = kodeTerpilih();
    }
    void CmdHapus_Click() override { ++n["Hapus"]; }
    void CmdKeluar_Click() override { ++n["Keluar"]; }

    DaftarLaporan* lv() const { return LV1; }
    // Finds a button by its object name; the result is null when there is none.
    QPushButton* tombol(const char* nama) const { return findChild<QPushButton*>(QLatin1String(nama)); }
    QLineEdit* cari() const { return TxtCari; }
};
}  // namespace

class TstJendelaDaftar : public QObject {
    Q_OBJECT

    DaftarUji* w = nullptr;

    // Shows the window and waits until it is active, since focus and key tests depend on that. The
    // activation also fills the list.
    void tampil()
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    // A new window for each test, so the counters start from zero and the rights from true.
    void init() { w = new DaftarUji; }
    void cleanup()
    {
        delete w;
        w = nullptr;
        ui::tutupSemuaJendela();
    }

    void muatMembuatKolomDanMembacaHakSekali()
    {
        QCOMPARE(w->n["Header"], 1);
        QCOMPARE(w->n["Hak"], 1);
        QCOMPARE(w->n["IsiLV1"], 0);  // the first activation fills it
        QCOMPARE(w->lv()->judulKolom(2), QStringLiteral("Nama"));
        QCOMPARE(w->findChild<QLabel*>("Label7")->text(), QStringLiteral("UJI"));
        // An '&' in the text makes Qt give the button an Alt shortcut by itself. It must have been
        // removed, since the window handles these keys on its own.
        for (const char* nama : {"CmdTambah", "CmdRubah", "CmdHapus"}) {
            QVERIFY(w->tombol(nama)->text().startsWith('&'));
            QVERIFY(w->tombol(nama)->shortcut().isEmpty());
        }
        QCOMPARE(w->cari()->text(), QStringLiteral("Cari..."));
        tampil();
        // Showing and activating the window fills rows but does not build the columns again.
        QCOMPARE(w->n["Header"], 1);
    }

    void aktifMengisiUlangDanMengembalikanCari()
    {
        w->cari()->setText(QStringLiteral("xyz"));
        w->hakHapus = false;
        // Called directly, without showing the window: one activation fills the list, puts the
        // search text back and reads the rights again.
        w->Form_Activate();
        QCOMPARE(w->n["IsiLV1"], 1);
        QCOMPARE(w->cari()->text(), QStringLiteral("Cari..."));
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // every button here, because the window is not shown.
        QVERIFY(w->tombol("CmdHapus")->isHidden());
        QVERIFY(!w->tombol("CmdTambah")->isHidden());
    }

    void barisTerpilihPertamaLaluPilihanPengguna()
    {
        w->IsiLV1();
        // Row 2 is the third row, and numbering starts at 1.
        QCOMPARE(w->lv()->teks(2, 0), QStringLiteral("3"));
        w->CmdRubah_Click();
        QCOMPARE(w->kodeSaatEdit, QStringLiteral("A1"));
        w->lv()->pilihBaris(2);
        w->CmdRubah_Click();
        QCOMPARE(w->kodeSaatEdit, QStringLiteral("C3"));
        // A refill drops the user's choice of C3 and selects the first row again, hence A1 below.
        w->IsiLV1();
        w->CmdRubah_Click();
        QCOMPARE(w->kodeSaatEdit, QStringLiteral("A1"));
    }

    // Only the exact text "Cari..." is cleared on focus. Other case or a trailing space makes it
    // the user's own text, which stays.
    void cariKosongSaatFokus_data()
    {
        QTest::addColumn<QString>("awal");
        QTest::addColumn<QString>("sesudah");
        QTest::newRow("Cari...") << "Cari..." << "";
        QTest::newRow("teks ketikan") << "abc" << "abc";
        QTest::newRow("huruf kecil") << "cari..." << "cari...";
        QTest::newRow("dengan spasi") << "Cari... " << "Cari... ";
        QTest::newRow("kosong") << "" << "";
    }
    void cariKosongSaatFokus()
    {
        QFETCH(QString, awal);
        QFETCH(QString, sesudah);
        tampil();
        // The focus is first put elsewhere; if the box already had it, setFocus() would raise no
        // focus event and nothing would be tested.
        w->tombol("CmdKeluar")->setFocus();
        w->cari()->setText(awal);
        w->cari()->setFocus();
        QTRY_VERIFY(w->cari()->hasFocus());
        QCOMPARE(w->cari()->text(), sesudah);
    }

    void enterMencariDanTeksTetap()
    {
        tampil();
        w->cari()->setFocus();
        QTest::keyClicks(w->cari(), QStringLiteral("ab "));
        // Typing alone starts no search; Return starts exactly one and leaves the text, trailing
        // space included.
        QCOMPARE(w->n["Cari"], 0);
        QTest::keyClick(w->cari(), Qt::Key_Return);
        QCOMPARE(w->n["Cari"], 1);
        QCOMPARE(w->cari()->text(), QStringLiteral("ab "));
    }

    void aturanUkuran_data()
    {
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("W");
        QTest::addColumn<QRect>("lvDiharap");
        QTest::addColumn<int>("atas");
        QTest::addColumn<int>("kiriCari");
        QTest::addColumn<int>("kiriKeluar");
        // In twips: top H-1000, search box centred, Keluar at W-1600, list H-2000 by W-500.
        QTest::newRow("besar") << 9000 << 15000 << ui::twipRect(120, 840, 14500, 7000) << ui::twip(8000)
                               << ui::twip(6292) << ui::twip(13400);
        // The list would become 300 - 500 = -200 by 1500 - 2000 = -500, so it keeps its 50 by 40
        // pixels but still moves to its place. The others follow the rule even off the window:
        // Keluar at 300 - 1600 = -1300. Both centres fit a box 2415 twips wide: (15000 - 2415) / 2
        // gives 6292 and (300 - 2415) / 2 gives -1057, truncated toward zero.
        QTest::newRow("kecil sekali") << 1500 << 300 << QRect(ui::twip(120), ui::twip(840), 50, 40)
                                      << ui::twip(500) << ui::twip(-1057) << ui::twip(-1300);
    }
    void aturanUkuran()
    {
        QFETCH(int, H);
        QFETCH(int, W);
        QFETCH(QRect, lvDiharap);
        QFETCH(int, atas);
        QFETCH(int, kiriCari);
        QFETCH(int, kiriKeluar);
        w->lv()->resize(50, 40);  // the size kept when the rule would make it negative
        // The height comes first, and both are in twips. Calling the rule directly allows sizes
        // that a real window might refuse.
        w->aturTata(H, W);
        QCOMPARE(w->lv()->geometry(), lvDiharap);
        // The three left buttons keep fixed left edges 840 twips apart; only their top depends on
        // the height.
        QCOMPARE(w->tombol("CmdTambah")->pos(), QPoint(ui::twip(240), atas));
        QCOMPARE(w->tombol("CmdRubah")->pos(), QPoint(ui::twip(1080), atas));
        QCOMPARE(w->tombol("CmdHapus")->pos(), QPoint(ui::twip(1920), atas));
        QCOMPARE(w->cari()->pos(), QPoint(kiriCari, atas));
        QCOMPARE(w->tombol("CmdKeluar")->pos(), QPoint(kiriKeluar, atas));
    }

    void ubahUkuranJendelaMengikutiAturan()
    {
        // At 15 twips to a pixel this is 15000 by 9000 twips, the same size as the "besar" row
        // above.
        w->resize(1000, 600);
        tampil();
        // The resize arrives through events, so the size is polled instead of read once.
        QTRY_COMPARE(w->lv()->size(), QSize(ui::twip(15000 - 500), ui::twip(9000 - 2000)));
        QCOMPARE(w->tombol("CmdKeluar")->pos(), QPoint(ui::twip(15000 - 1600), ui::twip(9000 - 1000)));
    }

    void klikGandaHanyaSaatEditTampil_data()
    {
        QTest::addColumn<bool>("hakRubah");
        QTest::addColumn<int>("edit");
        QTest::newRow("Edit tampil") << true << 1;
        QTest::newRow("Edit tersembunyi") << false << 0;
    }
    void klikGandaHanyaSaatEditTampil()
    {
        QFETCH(bool, hakRubah);
        QFETCH(int, edit);
        w->hakRubah = hakRubah;
        tampil();
        // The right was changed after the constructor had read it, so an activation is needed to
        // show or hide Edit.
        w->Form_Activate();
        QRect r = w->lv()->kotakBaris(1);
        // An item view takes its mouse events on the viewport, and the centre of row 1 is given in
        // those coordinates. Row 1 is B2.
        QTest::mouseDClick(w->lv()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->n["Rubah"], edit);
        if (edit)
            QCOMPARE(w->kodeSaatEdit, QStringLiteral("B2"));
    }

    void tombolKunci_data()
    {
        QTest::addColumn<int>("tombol");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("sembunyi");
        // The one hook that must run, or empty when the key must do nothing.
        QTest::addColumn<QString>("jalan");
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << int(Qt::ControlModifier) << "" << "Tambah";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "" << "Rubah";
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << int(Qt::ControlModifier) << "" << "Hapus";
        QTest::newRow("Alt+K") << int(Qt::Key_K) << int(Qt::AltModifier) << "" << "Keluar";
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << "" << "Keluar";
        QTest::newRow("Ctrl+T tanpa Tambah") << int(Qt::Key_T) << int(Qt::ControlModifier) << "CmdTambah" << "";
        QTest::newRow("Alt+E tanpa Edit") << int(Qt::Key_E) << int(Qt::AltModifier) << "CmdRubah" << "";
        QTest::newRow("Alt+H tanpa Hapus") << int(Qt::Key_H) << int(Qt::AltModifier) << "CmdHapus" << "";
        // Ctrl or Alt alone is accepted; a further modifier makes it a different key, as this row
        // and the next show.
        QTest::newRow("Ctrl+Shift+K") << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::ShiftModifier) << ""
                                      << "";
        QTest::newRow("Ctrl+Alt+T") << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::AltModifier) << "" << "";
    }
    void tombolKunci()
    {
        QFETCH(int, tombol);
        QFETCH(int, mod);
        QFETCH(QString, sembunyi);
        QFETCH(QString, jalan);
        // A button is hidden by taking its right away, the same path the window uses, and its key
        // must then be dead too.
        w->hakTambah = sembunyi != "CmdTambah";
        w->hakRubah = sembunyi != "CmdRubah";
        w->hakHapus = sembunyi != "CmdHapus";
        tampil();
        w->Form_Activate();
        w->lv()->setFocus();
        // The key goes to the list, not the window, so it must take effect even while a child has
        // the focus.
        QTest::keyClick(w->lv(), Qt::Key(tombol), Qt::KeyboardModifiers(mod));
        // All four hooks are checked, so a key that runs the wrong one fails as well as one that
        // runs none.
        for (const char* k : {"Tambah", "Rubah", "Hapus", "Keluar"})
            QCOMPARE(w->n[k], jalan == k ? 1 : 0);
    }

    void tombolMatiTidakJalanLewatKunci()
    {
        tampil();
        // Disabled but still visible: the key must respect that state too, not only a hidden
        // button. It is sent to the search box this time.
        w->tombol("CmdTambah")->setEnabled(false);
        QTest::keyClick(w->cari(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(w->n["Tambah"], 0);
    }
};

namespace {
// Rows "K<r>" / "nama <r>" made on demand, counting the rows asked for; column 0's UserRole is r.
class SumberUji : public ui::SumberDaftar {
public:
    explicit SumberUji(int n) : n_(n) {}
    int jumlah() const override { return n_; }
    QStringList baris(int r) const override
    {
        ++diminta;
        return {QStringLiteral("K%1").arg(r), QStringLiteral("nama %1").arg(r)};
    }
    // Only column 0 carries a UserRole value, ten times the row: row 99999 gives 999990. Anything
    // else is an invalid QVariant. These calls are not counted in diminta.
    QVariant data(int r, int kolom, int peran) const override
    {
        return kolom == 0 && peran == Qt::UserRole ? QVariant(r * 10) : QVariant();
    }
    // Mutable because baris() is const yet has to count its calls.
    mutable int diminta = 0;

private:
    int n_;
};
} // namespace

class TstDaftarMalasDasar : public QObject {
    Q_OBJECT
private slots:
    // A year of rows costs no cells until they are read; each then reads as an eager row would, and
    // the list shown makes the rows in sight, not the year.
    void isiMalasMembuatSelSaatDibaca()
    {
        DaftarUji w;
        // Puts three ordinary rows in first, so the count below also shows that the lazy source
        // replaces them.
        w.IsiLV1();
        auto sumber = std::make_shared<SumberUji>(100000);
        ui::isiMalas(w.lv(), sumber);
        QCOMPARE(w.lv()->topLevelItemCount(), 100000);
        // The list knows its row count from jumlah() alone, and selecting the first row has read
        // nothing either.
        QCOMPARE(sumber->diminta, 0);
        QCOMPARE(w.lv()->barisTerpilih(), 0);
        // The number in column 0 comes from the list, 99999 + 1, not from the source.
        QCOMPARE(w.lv()->teks(99999, 0), QStringLiteral("100000"));
        QCOMPARE(w.lv()->teks(99999, 1), QStringLiteral("K99999"));
        QCOMPARE(w.lv()->teks(99999, 2), QStringLiteral("nama 99999"));
        // The source returns two cells, for columns 1 and 2; a column beyond them reads as empty.
        QCOMPARE(w.lv()->teks(99999, 3), QString());
        QCOMPARE(w.lv()->data(99999, 0, Qt::UserRole), QVariant(999990));
        QCOMPARE(w.lv()->data(99999, 1, Qt::UserRole), QVariant());
        QCOMPARE(w.lv()->cariBaris(QStringLiteral("K5"), 1), 5);
        // A kodeTerpilih-style read of the selected row.
        w.CmdRubah_Click();
        QCOMPARE(w.kodeSaatEdit, QStringLiteral("K0"));
        const int dibaca = sumber->diminta;
        // The reads so far touched only the last row and a few at the top, the search for K5
        // stopping at row 5.
        QVERIFY(dibaca < 20);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QVERIFY(sumber->diminta > dibaca);
        // Painting asks for the rows in sight. The limit of 500 is generous for a tall window but
        // far below 100000.
        QVERIFY2(sumber->diminta < dibaca + 500, qPrintable(QString::number(sumber->diminta)));
        // A null source empties the list, and with no rows the selection is -1.
        ui::isiMalas(w.lv(), nullptr);
        QCOMPARE(w.lv()->topLevelItemCount(), 0);
        QCOMPARE(w.lv()->barisTerpilih(), -1);
    }
};

namespace {
// The real exit: FrmMuka takes the focus, the window unloads through the registry.
class DaftarKeluar : public DaftarUji {
public:
    // Skips the counting override in DaftarUji and runs the base's own exit.
    void CmdKeluar_Click() override { ui::JendelaDaftar::CmdKeluar_Click(); }
};
}  // namespace

class TstKeluarDaftar : public QObject {
    Q_OBJECT
private slots:
    void keluarMemberiFokusFrmMukaDanMenutup()
    {
        ui::daftarJendela(QStringLiteral("FrmMuka"), [] { return new QWidget; });
        // Registered under the same name that the constructor passes to the base.
        ui::daftarJendela(QStringLiteral("DaftarUji"), [] { return new DaftarKeluar; });
        QWidget* d = ui::tampilkanJendela(QStringLiteral("DaftarUji"));
        QVERIFY(d);
        QTest::keyClick(d, Qt::Key_K, Qt::ControlModifier);
        // FrmMuka was only registered, so it is the exit that loaded it.
        QVERIFY(ui::termuat(QStringLiteral("FrmMuka")));
        // The window is leaving from inside its own key handler, so its unloading is waited for.
        QTRY_VERIFY(!ui::termuat(QStringLiteral("DaftarUji")));
        ui::tutupSemuaJendela();
    }
};

// Written by hand because QTEST_MAIN runs a single test class and there are three. The
// QApplication must exist before any of their widgets.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstJendelaDaftar a;
    TstKeluarDaftar b;
    TstDaftarMalasDasar c;
    // The bitwise | runs all three classes even when one fails, where || would stop at the first
    // failure. The exit status is nonzero if any of them failed. The language does not fix the
    // order in which they run, so none may rely on another.
    return QTest::qExec(&a, argc, argv) | QTest::qExec(&b, argc, argv) | QTest::qExec(&c, argc, argv);
}
#include "tst_JendelaDaftar.moc"
