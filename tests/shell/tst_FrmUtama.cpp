// The main window: the ribbon from the operator's rights, the title, the ribbon's ids and the exit.
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmUKeluar.h"
#include "shell/FrmUtama.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/Tema.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseUji.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProgramUji.h"
#include "support/ProsesUji.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace wp;

namespace {

// The order is part of the expectation: ribbonDariHak compares these lists with the button ids of
// each tab as ordered lists, so swapping two entries fails the test even when the same buttons are
// present.
const QStringList SemuaTransaksi{"pembelian", "penjualan", "hutang", "piutang", "biaya", "kas", "laporan"};
const QStringList SemuaMaster{"barang",     "suplier",  "pelanggan", "backoffice",
                              "kalkulator", "password", "pengaturan"};

// One database, the settings store and the shell's windows, as the start-up leaves them.
struct Dunia {
    // The initializer names only db, yet env and pesan are built before it because members follow
    // declaration order. The tables must exist before the columns are added to them, and the
    // program setup comes last, on a complete schema.
    explicit Dunia(const QString& jenis) : db(jenis)
    {
        buatTabelPada(*db.koneksi());
        tambahKolomPada(*db.koneksi());
        aturProgramUji(db);
    }
    // Asks the window registry by name, so repeated calls in one test are expected to reach the
    // same loaded window. The result is null when what comes back is not a FrmUtama.
    FrmUtama* utama() { return qobject_cast<FrmUtama*>(ui::tampilkanJendela(QStringLiteral("FrmUtama"))); }
    // Column names go into the SQL text and only the values are bound, so every key of hak must be
    // a real column of MASTERUSER. Nama "Budi" with {Barang: "TRUE"} gives INSERT INTO MASTERUSER
    // (Nama, Barang) VALUES (?, ?) bound to "Budi" and "TRUE". An empty map inserts the name
    // alone.
    void operatorDengan(const QString& nama, const QVariantMap& hak)
    {
        QString kolom = QStringLiteral("Nama");
        QString tanda = QStringLiteral("?");
        QVariantList nilai{nama};
        for (auto it = hak.begin(); it != hak.end(); ++it) {
            kolom += QStringLiteral(", ") + it.key();
            tanda += QStringLiteral(", ?");
            nilai.push_back(it.value());
        }
        db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERUSER (%1) VALUES (%2)").arg(kolom, tanda),
                              nilai);
    }
    // Deletes before inserting so that one TitleBar row is left however often a test calls this. A
    // null value still makes a row, which is a different case from having no row.
    void judul(const QVariant& nilai01)
    {
        db.koneksi()->execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = ?"),
                              {QStringLiteral("TitleBar")});
        db.koneksi()->execute(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01) VALUES (?, ?)"),
                              {QStringLiteral("TitleBar"), nilai01});
    }

    // Keep this order: construction runs downwards and destruction upwards, so db goes first and
    // env last.
    LingkunganUji env;
    PesanUji pesan;
    DatabaseUji db;
};

// A window that counts how often it was made.
void daftarHitung(const QString& nama, int* dibuat, bool topLevel = false)
{
    // The factory keeps the pointer, not the number, so the counter has to outlive every load that
    // can go through this registration. It rises once per window made, not once per showing, which
    // is how tests tell a reload from a mere change of focus.
    ui::daftarJendela(nama, [nama, dibuat] {
        ++*dibuat;
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(nama);
        return w;
    });
    if (topLevel)
        ui::tetapTopLevel(nama);
}

// A failing QVERIFY here returns from this helper only. The test is marked as failed, but the
// calling function carries on.
void buatProgram(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // Adds the owner's execute bit to the permissions the file already has, since a program search
    // on a Unix system passes over files that cannot be executed.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the matching _data slot. Each
// test builds its own Dunia as a local, while the window registry and the globals are shared by
// all of them.
class TstFrmUtama : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row, when the test's local Dunia has already been destroyed. It puts back
    // process-wide state that would otherwise leak into the next row: loading FrmUtama sets
    // KonfirmasiKeluar to 1, and temaDariPalet leaves NomorTema at 0 or 2.
    void cleanup()
    {
        ui::tutupSemuaJendela();
        ui::aturPenempatan({});
        ui::aturPenyediaLatar({});
        ui::aturPenyediaWarna({});
        KoneksiDatabase = db::koneksiTertutup();
        NamaUserAktif.clear();
        KonfirmasiKeluar = 0;
        NomorTema = 1;
    }

    // An empty operator name gives every button, while a name that has no row in MASTERUSER gives
    // none. The two cases look alike but must stay opposite.
    void ribbonDariHak_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QVariantMap>("hak");
        QTest::addColumn<QStringList>("transaksi");
        QTest::addColumn<QStringList>("master");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s/tanpa operator", qPrintable(j))
                << j << QString() << QVariantMap() << SemuaTransaksi << SemuaMaster;
            QTest::addRow("%s/baris hilang", qPrintable(j))
                << j << QStringLiteral("Hilang") << QVariantMap() << QStringList() << QStringList();
            // Only the word true grants a right, in any letter case: "TRUE", "true", "True" and
            // "tRUE" count, while "False", "Ya" and NULL do not. That leaves biaya, kas and
            // laporan on the first tab, and barang and password on the second, the latter granted
            // by the column psw. Rights not listed, such as suplier, stay denied.
            QTest::addRow("%s/sebagian", qPrintable(j))
                << j << QStringLiteral("Budi")
                << QVariantMap{{"Barang", "TRUE"},  {"psw", "true"},         {"kas", "True"},
                               {"laporan", "True"}, {"penjualan", "False"},  {"pembelian", db::Null()},
                               {"hutang", "Ya"},    {"pengaturan", "False"}, {"Biaya", "tRUE"}}
                << QStringList{"biaya", "kas", "laporan"} << QStringList{"barang", "password"};
            // An empty string denies just as "False" does, so this operator has a row but sees no
            // buttons.
            QTest::addRow("%s/semua tidak", qPrintable(j))
                << j << QStringLiteral("Sari") << QVariantMap{{"Barang", "False"}, {"kas", ""}}
                << QStringList() << QStringList();
        }
    }
    void ribbonDariHak()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, nama);
        QFETCH(QVariantMap, hak);
        QFETCH(QStringList, transaksi);
        QFETCH(QStringList, master);
        Dunia d(jenis);
        // "Hilang" deliberately gets no row; inserting one for every name would turn the
        // missing-row case into an operator without rights.
        if (nama == QLatin1String("Budi") || nama == QLatin1String("Sari"))
            d.operatorDengan(nama, hak);
        // A second operator with rights of its own proves that the row is picked by name. If any
        // row were taken, "Hilang" would show barang and kas.
        d.operatorDengan(QStringLiteral("Lain"), {{"Barang", "True"}, {"kas", "True"}});
        // Must be set before the main window is loaded, because the ribbon is checked straight
        // after loading with no further refresh.
        NamaUserAktif = nama;

        FrmUtama* u = d.utama();
        QVERIFY(u);
        ui::Ribbon* r = u->ribbon();
        // Both tabs are expected even when the operator has no rights and they hold no buttons.
        QCOMPARE(r->daftarTab(), QStringList({"1", "2"}));
        QCOMPARE(r->captionTab("1"), QString("TRANSAKSI"));
        QCOMPARE(r->captionTab("2"), QString("  MASTER  "));
        QCOMPARE(r->tombolDiTab("1"), transaksi);
        QCOMPARE(r->tombolDiTab("2"), master);

        // The alternative bar: a button is disabled unless its right is granted.
        const QStringList semua = SemuaTransaksi + SemuaMaster;
        const QHash<QString, QString> tombolBar{
            {"barang", "CmdBarang"},         {"suplier", "CmdSuplier"},     {"pelanggan", "CmdPelanggan"},
            {"pembelian", "CmdPembelian"},   {"penjualan", "CmdPenjualan"}, {"hutang", "CmdHutang"},
            {"piutang", "CmdPiutang"},       {"laporan", "CmdLaporan"},     {"kas", "CmdKas"},
            {"backoffice", "CmdBackOffice"}, {"password", "CmdPassword"},   {"pengaturan", "CmdPengaturan"},
            {"kalkulator", "CmdKalkulator"}};
        for (const QString& id : semua) {
            // biaya is the one id without a button on the alternative bar, so it is skipped; this
            // is also why captionDanIkon counts 13 push buttons there against 14 ribbon captions.
            if (!tombolBar.contains(id))
                continue;
            auto* b = u->ribbonB()->findChild<QPushButton*>(tombolBar.value(id));
            QVERIFY2(b, qPrintable(id));
            // The two bars treat a missing right differently: the ribbon leaves the button out,
            // while this bar keeps it and disables it. The enabled state can be read although the
            // bar itself is hidden.
            QCOMPARE(b->isEnabled(), transaksi.contains(id) || master.contains(id));
        }
    }

    // No operator is active here, so every button exists and each id can be looked up as an object
    // name. The blanks around the captions are part of the expected text.
    void captionDanIkon()
    {
        Dunia d(QStringLiteral("sqlite"));
        FrmUtama* u = d.utama();
        const QHash<QString, QString> caption{
            {"barang", " BARANG "},     {"suplier", "  SUPLIER  "},   {"pelanggan", "PELANGGAN"},
            {"pembelian", "PEMBELIAN"}, {"penjualan", "PENJUALAN"},   {"hutang", " HUTANG "},
            {"piutang", " PIUTANG "},   {"biaya", "   BIAYA   "},     {"kas", "      KAS      "},
            {"laporan", "LAPORAN"},     {"backoffice", "BACKOFFICE"}, {"kalkulator", "KALKULATOR"},
            {"password", "PASSWORD"},   {"pengaturan", "PENGATURAN"}};
        QCOMPARE(u->imageList1().size(), 26);
        for (auto it = caption.begin(); it != caption.end(); ++it) {
            QToolButton* b = u->findChild<QToolButton*>(it.key());
            QVERIFY2(b, qPrintable(it.key()));
            QCOMPARE(b->text(), it.value());
            QVERIFY(!b->icon().isNull());
        }
        // Visibility is asked relative to the main window, so the answer does not depend on
        // whether that window is itself on the screen.
        QVERIFY(u->ribbon()->isVisibleTo(u));
        QVERIFY(!u->ribbonB()->isVisibleTo(u));
        QCOMPARE(u->ribbonB()->findChildren<QPushButton*>().size(), 13);
    }

    void edisiLain()
    {
        Dunia d(QStringLiteral("sqlite"));
        MerekEdisi = QStringLiteral("pasar");
        QVERIFY(d.utama()->ribbon()->isVisibleTo(d.utama()));
        // The first main window has to go before the edition changes, so that the next utama()
        // call builds a new one that reads the new MerekEdisi.
        ui::tutupSemuaJendela();
        ui::muatJendela(QStringLiteral("AaaaTheme"));
        MerekEdisi = QStringLiteral("APOTEK");
        FrmUtama* u = d.utama();
        QVERIFY(!u->ribbon()->isVisibleTo(u));
        QVERIFY(u->ribbonB()->isVisibleTo(u));
    }

    void muatan()
    {
        Dunia d(QStringLiteral("sqlite"));
        FrmUtama* u = d.utama();
        // Loading the main window switches the exit question on. The closing tests rely on this,
        // and tutupTanpaKonfirmasi has to undo it after loading.
        QCOMPARE(KonfirmasiKeluar, qint16(1));
        // The background window is the maximised active child, in the ribbon's colour.
        QWidget* muka = ui::jendela(QStringLiteral("FrmMuka"));
        QVERIFY(muka);
        QMdiSubWindow* sub = ui::bingkaiMdi(muka);
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), u->mdiArea());
        QVERIFY(sub->isMaximized());
        QCOMPARE(u->mdiArea()->activeSubWindow(), sub);
        QCOMPARE(muka->palette().color(QPalette::Window), u->ribbon()->BackColor());
        QCOMPARE(ui::latarUtama().warna, u->ribbon()->BackColor());
    }

    void temaDariPalet_data()
    {
        QTest::addColumn<int>("nomor");
        QTest::addColumn<int>("hasil");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        // A number without a palette of its own falls back: 5 in NomorTema comes out as 0, in the
        // global as well as in both ribbons.
        QTest::newRow("5 jadi 0") << 5 << 0;
    }
    void temaDariPalet()
    {
        QFETCH(int, nomor);
        QFETCH(int, hasil);
        NomorTema = qint16(nomor);
        Dunia d(QStringLiteral("sqlite"));
        ui::tutupSemuaJendela();
        // Set a second time because Dunia's setup and the closing of the windows ran in between;
        // AaaaTheme must find the row's number when it loads, and the main window must come after
        // it.
        NomorTema = qint16(nomor);
        ui::muatJendela(QStringLiteral("AaaaTheme"));
        FrmUtama* u = d.utama();
        QCOMPARE(int(NomorTema), hasil);
        QCOMPARE(int(u->ribbon()->Theme()), hasil);
        QCOMPARE(int(u->ribbonB()->Theme()), hasil);
    }

    void judul_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("adaBaris");
        QTest::addColumn<QVariant>("nilai");
        QTest::addColumn<QString>("judul");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            // Captures the loop variable by reference, which holds because each call is made
            // within the same pass of the loop.
            const auto baris = [&](const char* nama, bool ada, const QVariant& v, const QString& hasil) {
                QTest::addRow("%s/%s", qPrintable(j), nama) << j << ada << v << hasil;
            };
            baris("empat huruf", true, QStringLiteral("TOKO"), QStringLiteral("SOFTWARE WIRAPASAR"));
            // The length is judged without the surrounding blanks: "   TOKO   " has ten characters
            // but counts as four, so the default title is used.
            baris("empat huruf berblanko", true, QStringLiteral("   TOKO   "),
                  QStringLiteral("SOFTWARE WIRAPASAR"));
            // "  MAJU1  " counts as five and is accepted, and it is then shown with its blanks,
            // not trimmed.
            baris("lima huruf berblanko", true, QStringLiteral("  MAJU1  "), QStringLiteral("  MAJU1  "));
            baris("panjang", true, QStringLiteral("Toko Sumber Rejeki"),
                  QStringLiteral("Toko Sumber Rejeki"));
            baris("NULL", true, db::Null(), QStringLiteral("SOFTWARE WIRAPASAR"));
            baris("tanpa baris", false, QVariant(), QStringLiteral("SOFTWARE WIRAPASAR"));
        }
    }
    void judul()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, adaBaris);
        QFETCH(QVariant, nilai);
        QFETCH(QString, judul);
        Dunia d(jenis);
        if (adaBaris)
            d.judul(nilai);
        FrmUtama* u = d.utama();
        QCOMPARE(u->windowTitle(), judul);

        // Read again on demand; without a row the caption stays as it was.
        u->setWindowTitle(QStringLiteral("lain"));
        u->MenampilkanTitleBar();
        // A NULL or four-letter row does write the default title again; only the absence of a row
        // leaves "lain" in place.
        QCOMPARE(u->windowTitle(), adaBaris ? judul : QStringLiteral("lain"));
    }

    void aktifasiMenutupLoginDanMembacaJudul()
    {
        Dunia d(QStringLiteral("sqlite"));
        int login = 0;
        daftarHitung(QStringLiteral("frmLogin"), &login, true);
        ui::tampilkanJendela(QStringLiteral("frmLogin"));
        FrmUtama* u = d.utama();
        // The login window closes as a result of the main window's activation, which arrives
        // through the event loop, hence the retrying check.
        QTRY_VERIFY(!ui::termuat(QStringLiteral("frmLogin")));

        // An owned dialog of the registry closing gives the activation back: the title is read anew.
        int dialog = 0;
        daftarHitung(QStringLiteral("DialogUji"), &dialog, true);
        d.judul(QStringLiteral("TOKO BARU"));
        // Changing the row alone does not touch the title, so the later change can only come from
        // the activation.
        QCOMPARE(u->windowTitle(), QString("SOFTWARE WIRAPASAR"));
        ui::tampilkanJendela(QStringLiteral("DialogUji"));
        // The dialog must really hold the activation first; otherwise the main window would never
        // lose it and nothing would be read anew.
        QTRY_VERIFY(ui::jendela(QStringLiteral("DialogUji"))->isActiveWindow());
        ui::tutupJendela(QStringLiteral("DialogUji"));
        // Asks for the activation explicitly, so the test does not depend on which window the
        // platform picks after the dialog closes.
        u->activateWindow();
        QTRY_COMPARE(u->windowTitle(), QString("TOKO BARU"));
    }

    void klikMembukaJendela()
    {
        Dunia d(QStringLiteral("sqlite"));
        int password = 0, barang = 0;
        daftarHitung(QStringLiteral("FrmPassword"), &password);
        daftarHitung(QStringLiteral("AaBarang"), &barang);
        FrmUtama* u = d.utama();
        QMdiArea* area = u->mdiArea();

        // The PASSWORD button raises "password": the password window opens as a full-size child.
        QTest::mouseClick(u->ribbon()->findChild<QToolButton*>("tab:2"), Qt::LeftButton);
        QTest::mouseClick(u->ribbon()->tombol("password"), Qt::LeftButton);
        QCOMPARE(password, 1);
        QWidget* pw = ui::jendela(QStringLiteral("FrmPassword"));
        QVERIFY(pw && pw->isVisible());
        QVERIFY(ui::bingkaiMdi(pw) && ui::bingkaiMdi(pw)->isMaximized());

        const int anak = area->subWindowList().size();
        // Ids are matched by exact letter case: "Barang" does nothing, while the button's own id
        // "barang" opens the window further down. The child count taken just before shows that
        // none of these three calls opened anything.
        u->ACPRibbon1_ButtonClick(QStringLiteral("Barang"), QStringLiteral(" BARANG "));
        u->ACPRibbon1_ButtonClick(QStringLiteral("dokter"), QString());
        u->ACPRibbon1_ButtonClick(QStringLiteral("service"), QString());  // not registered here
        QCOMPARE(barang, 0);
        QCOMPARE(area->subWindowList().size(), anak);
        QVERIFY(u->isEnabled());

        QTest::mouseClick(u->ribbon()->tombol("barang"), Qt::LeftButton);
        QCOMPARE(barang, 1);
        QMdiSubWindow* sub = ui::bingkaiMdi(ui::jendela(QStringLiteral("AaBarang")));
        QVERIFY(sub);
        QCOMPARE(area->activeSubWindow(), sub);
        QVERIFY(sub->isMaximized());

        // A second click brings it to the front without loading it again.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        // Confirms that the focus really moved away, as otherwise the second click would prove
        // nothing.
        QVERIFY(area->activeSubWindow() != sub);
        QTest::mouseClick(u->ribbon()->tombol("barang"), Qt::LeftButton);
        QCOMPARE(barang, 1);
        QCOMPARE(area->activeSubWindow(), sub);
    }

    void about()
    {
        Dunia d(QStringLiteral("sqlite"));
        FrmUtama* u = d.utama();
        // The handler is called directly because "about" is not among the ids of either ribbon
        // tab.
        u->ACPRibbon1_ButtonClick(QStringLiteral("about"), QString());
        QWidget* about = ui::jendela(QStringLiteral("AaAbout"));
        QVERIFY(about && about->isVisible() && about->isWindow());
        QVERIFY(u->isEnabled());
        QCOMPARE(about->findChild<QLabel*>("TxtJudul")->text(), QString("SOFTWARE WIRAPASAR"));
        QTest::mouseClick(about->findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
        QVERIFY(!ui::termuat(QStringLiteral("AaAbout")));
        QVERIFY(u->isEnabled());
    }

    void kalkulator_data()
    {
        QTest::addColumn<QString>(
            "pengaturan");  // "" none, "ada" an existing program, "hilang" a missing one
        QTest::addColumn<bool>("diPath");
        QTest::addColumn<QString>("dimulai");  // "" nothing, "pengaturan", "path"
        // Both programs exist in this row, so it shows that the configured one wins over the one
        // in PATH.
        QTest::newRow("dari pengaturan") << "ada" << true << "pengaturan";
        QTest::newRow("dari PATH") << "" << true << "path";
        QTest::newRow("tidak ada di PATH") << "" << false << "";
        // A configured program that is missing does not fall back to PATH: galculator is there,
        // yet nothing is started.
        QTest::newRow("pengaturan hilang") << "hilang" << true << "";
    }
    void kalkulator()
    {
        QFETCH(QString, pengaturan);
        QFETCH(bool, diPath);
        QFETCH(QString, dimulai);
        Dunia d(QStringLiteral("sqlite"));
        // Has to be in place before the click so that the start is recorded in dimulai, where the
        // checks below read it.
        PasangProsesUji proses;
        QDir().mkpath(d.env.file("bin"));
        QDir().mkpath(d.env.file("alat"));
        buatProgram(d.env.file("alat/hitung"));
        if (diPath)
            buatProgram(d.env.file("bin/galculator"));
        const QByteArray pathLama = qgetenv("PATH");
        // PATH is reduced to the test's own directory, so a galculator installed on the machine
        // cannot be found in the row that expects none.
        qputenv("PATH", d.env.file("bin").toUtf8());
        if (pengaturan == QLatin1String("ada"))
            settings::SaveSetting("Wirapasar_K7", "Program", "Kalkulator", d.env.file("alat/hitung"));
        else if (pengaturan == QLatin1String("hilang"))
            settings::SaveSetting("Wirapasar_K7", "Program", "Kalkulator", d.env.file("alat/tidakada"));

        FrmUtama* u = d.utama();
        QTest::mouseClick(u->ribbon()->findChild<QToolButton*>("tab:2"), Qt::LeftButton);
        QTest::mouseClick(u->ribbon()->tombol("kalkulator"), Qt::LeftButton);
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the reduced PATH to the tests that follow.
        qputenv("PATH", pathLama);

        if (dimulai.isEmpty()) {
            QCOMPARE(proses->dimulai.size(), 0);
        } else {
            QCOMPARE(proses->dimulai.size(), 1);
            const QString harap =
                dimulai == QLatin1String("path") ? d.env.file("bin/galculator") : d.env.file("alat/hitung");
            QCOMPARE(proses->dimulai.at(0).program, QFileInfo(harap).absoluteFilePath());
            // The calculator starts in a normal window, unlike the programs started on exit, which
            // are expected minimized.
            QVERIFY(!proses->dimulai.at(0).minimized);
        }
        QVERIFY(u->isEnabled());
    }

    void tutupMenanyaDulu_data()
    {
        QTest::addColumn<bool>("lewatTidak");
        QTest::newRow("Tidak") << true;
        QTest::newRow("kotak tutup") << false;
    }
    void tutupMenanyaDulu()
    {
        QFETCH(bool, lewatTidak);
        Dunia d(QStringLiteral("sqlite"));
        int barang = 0;
        daftarHitung(QStringLiteral("AaBarang"), &barang);
        FrmUtama* u = d.utama();
        // Giving the focus also loads the window, which brings barang to 1; the final count of 1
        // shows that it was not made again after the refusal.
        ui::beriFokus(QStringLiteral("AaBarang"));

        // The close is refused because loading the window set KonfirmasiKeluar to 1. The window
        // stays loaded and the decision passes to FrmUKeluar.
        QVERIFY(!u->close());
        // The children have closed; the question is up, owned by a disabled main window.
        QVERIFY(!ui::termuat(QStringLiteral("AaBarang")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmMuka")));
        auto* tanya = qobject_cast<FrmUKeluar*>(ui::jendela(QStringLiteral("FrmUKeluar")));
        QVERIFY(tanya && tanya->isVisible() && tanya->isWindow());
        QCOMPARE(tanya->findChild<QLabel*>("Label1")->text(), QString("Keluar dari program ini ?"));
        QVERIFY(!u->isEnabled());
        QVERIFY(tanya->isEnabled());
        QVERIFY(ui::jendela(QStringLiteral("FrmUtama")) == u);

        // Answering Tidak and closing the question's own frame must have the same outcome: the
        // program goes on.
        if (lewatTidak)
            QTest::mouseClick(tanya->findChild<QPushButton*>("CmDTidak"), Qt::LeftButton);
        else
            tanya->close();
        QTRY_VERIFY(!ui::termuat(QStringLiteral("FrmUKeluar")));
        QVERIFY(u->isEnabled());
        // The background window comes back, the module window stays closed.
        QWidget* muka = ui::jendela(QStringLiteral("FrmMuka"));
        QVERIFY(muka && muka->isVisible());
        QCOMPARE(u->mdiArea()->activeSubWindow(), ui::bingkaiMdi(muka));
        QVERIFY(!ui::termuat(QStringLiteral("AaBarang")));
        QCOMPARE(barang, 1);
    }

    void yaMenjalankanCadangan_data()
    {
        QTest::addColumn<QStringList>("ada");
        QTest::addColumn<QStringList>("dimulai");
        QTest::newRow("keduanya") << QStringList{"SalinrupaD.exe", "SalinrupaE.exe"}
                                  << QStringList{"SalinrupaD.exe", "SalinrupaE.exe"};
        // A file without the .exe ending is accepted too, and it is started under the name that
        // was found.
        QTest::newRow("tanpa .exe") << QStringList{"SalinrupaE"} << QStringList{"SalinrupaE"};
        // With no such program present the exit still goes through, and nothing is started.
        QTest::newRow("tidak ada") << QStringList{} << QStringList{};
    }
    void yaMenjalankanCadangan()
    {
        QFETCH(QStringList, ada);
        QFETCH(QStringList, dimulai);
        Dunia d(QStringLiteral("sqlite"));
        for (const QString& n : ada)
            buatProgram(d.env.file("program/" + n));
        FrmUtama* u = d.utama();
        QVERIFY(!u->close());
        auto* tanya = qobject_cast<FrmUKeluar*>(ui::jendela(QStringLiteral("FrmUKeluar")));
        QVERIFY(tanya);

        // Installed before the answer, because Yes both starts programs and ends the process;
        // under the test the end arrives as an AkhirProgram exception.
        PasangProsesUji proses;
        bool berakhir = false;
        try {
            // Called directly rather than through a mouse click, so the exception reaches the
            // catch below without passing through Qt's event delivery, which does not support
            // exceptions.
            tanya->CmdYa_Click();
        } catch (const AkhirProgram& a) {
            berakhir = true;
            QCOMPARE(a.kode, 0);
        }
        QVERIFY(berakhir);
        QCOMPARE(proses->berakhir, 1);
        // Comparing the sizes first keeps the at(i) calls below within range, and the loop then
        // checks the order as well: SalinrupaD before SalinrupaE.
        QCOMPARE(proses->dimulai.size(), dimulai.size());
        for (int i = 0; i < dimulai.size(); ++i) {
            QCOMPARE(proses->dimulai.at(i).program,
                     QFileInfo(d.env.file("program/" + dimulai.at(i))).absoluteFilePath());
            QVERIFY(proses->dimulai.at(i).minimized);
        }
        // Nothing ran after the end: the main window is still disabled and the question still there.
        QVERIFY(!u->isEnabled());
        QVERIFY(ui::termuat(QStringLiteral("FrmUKeluar")));
    }

    void tutupTanpaKonfirmasi()
    {
        Dunia d(QStringLiteral("sqlite"));
        FrmUtama* u = d.utama();
        QVERIFY(u);
        // Has to follow the loading, which sets the value to 1; cleared any earlier it would be
        // overwritten and the question would appear.
        KonfirmasiKeluar = 0;
        QVERIFY(ui::tutupJendela(QStringLiteral("FrmUtama")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmUKeluar")));
        QVERIFY(!ui::termuat(QStringLiteral("FrmUtama")));
        // Closing without confirmation must not raise a message box either.
        QCOMPARE(d.pesan.jumlah(), 0);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFrmUtama)
#include "tst_FrmUtama.moc"
