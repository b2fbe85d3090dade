// The window registry and the message service.
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Otomasi.h"
#include "platform/ui/Pesan.h"
#include "support/PesanUji.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QtTest>

using namespace wp;

namespace {
// A window that refuses to close while tolak is set. Once it is cleared the event stays accepted,
// as Qt delivers it, and the close goes through.
class JendelaMenolak : public QWidget {
public:
    bool tolak = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (tolak)
            e->ignore();
    }
};
}  // namespace

class TstJendela : public QObject {
    Q_OBJECT

private slots:
    // The registry outlives each test, so whatever a test left loaded is closed after it, even
    // when it failed.
    void cleanup() { ui::tutupSemuaJendela(); }

    void namaTakTerdaftarTidakMembukaApaApa()
    {
        QVERIFY(!ui::terdaftar(QStringLiteral("BelumAda")));
        QCOMPARE(ui::tampilkanJendela(QStringLiteral("BelumAda")), nullptr);
        // Closing a name that is not loaded counts as success: the answer tells whether the window
        // is gone, not whether something was closed.
        QVERIFY(ui::tutupJendela(QStringLiteral("BelumAda")));
    }

    void dimuatSekaliLaluKeDepan()
    {
        // Counts the factory's calls, which tells a reused window from a new one.
        int dibuat = 0;
        ui::daftarJendela(QStringLiteral("A"), [&] {
            ++dibuat;
            return new QWidget;
        });
        QWidget* w1 = ui::tampilkanJendela(QStringLiteral("A"));
        QWidget* w2 = ui::tampilkanJendela(QStringLiteral("A"));
        QCOMPARE(w1, w2);
        QCOMPARE(dibuat, 1);
        // The factory returned a bare QWidget, so the registry itself gave it the name.
        QCOMPARE(w1->objectName(), QStringLiteral("A"));
        QVERIFY(w1->isVisible());

        // QPointer turns null when the widget is destroyed, so it can be asked after the close
        // without touching freed memory.
        QPointer<QWidget> p = w1;
        QVERIFY(ui::tutupJendela(QStringLiteral("A")));
        QVERIFY(!ui::termuat(QStringLiteral("A")));
        // No event loop runs here, so the deferred deletion is delivered by hand. The registry has
        // already let go of the window before that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
        ui::tampilkanJendela(QStringLiteral("A"));
        QCOMPARE(dibuat, 2);
    }

    void penutupanYangDitolakTetapTermuat()
    {
        // Filled in by the factory, so that the test can lift the refusal later.
        JendelaMenolak* w = nullptr;
        ui::daftarJendela(QStringLiteral("B"), [&] { return w = new JendelaMenolak; });
        ui::tampilkanJendela(QStringLiteral("B"));
        QVERIFY(!ui::tutupJendela(QStringLiteral("B")));
        QVERIFY(ui::termuat(QStringLiteral("B")));
        w->tolak = false;
        QVERIFY(ui::tutupJendela(QStringLiteral("B")));
        QVERIFY(!ui::termuat(QStringLiteral("B")));
    }

    void dialogDimilikiTetapAktifSaatUtamaNonaktif()
    {
        ui::daftarJendela(QStringLiteral("FrmUtama"), [] { return new QWidget; });
        QWidget* utama = ui::tampilkanJendela(QStringLiteral("FrmUtama"));
        auto* dialog = new QWidget;
        ui::tampilkanDimiliki(dialog, utama);
        // Disables the main window as a modal dialog would; the dialog it owns must stay usable,
        // or the user could not answer it.
        ui::aturUtamaAktif(false);
        QVERIFY(!utama->isEnabled());
        QVERIFY(dialog->isEnabled());
        QVERIFY(dialog->isVisible());
        ui::aturUtamaAktif(true);
        QVERIFY(utama->isEnabled());
        // The dialog was not made through the registry, so the test deletes it itself, before
        // cleanup() closes its owner.
        delete dialog;
    }

    void otomasiMenyalinNamaKontrol()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        // With false nothing is installed and the answer says so; the second call, with true, must
        // report success.
        QVERIFY(!ui::pasangOtomasi(*app, false));
        QWidget w;
        w.setObjectName(QStringLiteral("CcJual"));
        auto* kode = new QLineEdit(&w);
        kode->setObjectName(QStringLiteral("TxtKode"));
        QVERIFY(ui::pasangOtomasi(*app, true));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The control's object name becomes its accessible description, where automation tools can
        // read it; the window gets its own likewise.
        QCOMPARE(kode->accessibleDescription(), QStringLiteral("TxtKode"));
        QCOMPARE(w.accessibleDescription(), QStringLiteral("CcJual"));
    }

    void pesanDirekamDanDijawab()
    {
        // While this object lives, messages are recorded and a question without a prepared answer
        // gets its default.
        PesanUji pesan;
        QVERIFY(ui::tanya(QStringLiteral("Hapus ?"), QStringLiteral("Konfirmasi")));  // default Yes
        QVERIFY(!ui::tanya(QStringLiteral("Kosongkan ?"), QString(), true));          // default No
        // A prepared answer wins over the default: the same question gave No a line earlier and
        // gives Yes now.
        pesan.jawab(ui::Jawaban::Ya);
        QVERIFY(ui::tanya(QStringLiteral("Kosongkan ?"), QString(), true));
        ui::peringatan(QStringLiteral(" teks dengan spasi  "), QStringLiteral("GAGAL"));
        // Three questions and one warning.
        QCOMPARE(pesan.jumlah(), 4);
        QCOMPARE(pesan.kotak().at(1).bawaan, ui::Jawaban::Tidak);
        // The text is recorded as given, with its outer spaces untrimmed.
        QCOMPARE(pesan.terakhir().teks, QStringLiteral(" teks dengan spasi  "));
        QCOMPARE(pesan.terakhir().ikon, ui::Ikon::Peringatan);
        QCOMPARE(pesan.terakhir().tombol, ui::Tombol::Ok);
    }
};

QTEST_MAIN(TstJendela)
#include "tst_Jendela.moc"
