// The shared push button: Enter on the focused button clicks it once, also where a window's key
// preview looks at keys first; and the message boxes whose texts name "Yes" and "No".
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tombol.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace wp;

class TstTombol : public QObject {
    Q_OBJECT

private slots:
    void enterMengklikSekali_data()
    {
        QTest::addColumn<int>("tombol");
        QTest::addColumn<int>("pengubah");
        QTest::addColumn<int>("klik");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("Enter keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("huruf") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    }
    void enterMengklikSekali()
    {
        QFETCH(int, tombol);
        QFETCH(int, pengubah);
        QFETCH(int, klik);
        QWidget w;
        QPushButton* b = ui::buatTombol(&w, QStringLiteral("CmdOk"), QStringLiteral("OK"), w.font());
        int n = 0;
        connect(b, &QPushButton::clicked, [&] { ++n; });
        w.show();
        b->setFocus();
        QTest::keyClick(b, Qt::Key(tombol), Qt::KeyboardModifiers(pengubah));
        QCOMPARE(n, klik);
    }

    // A button that clicks on Enter by itself (a dialog's auto-default one) still clicks only once.
    void autoDefaultSekali()
    {
        QWidget w;
        QPushButton* b = ui::buatTombol(&w, QStringLiteral("CmdOk"), QStringLiteral("OK"), w.font());
        b->setAutoDefault(true);
        int n = 0;
        connect(b, &QPushButton::clicked, [&] { ++n; });
        w.show();
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(n, 1);
    }

    // A key preview that keeps Enter for itself: the button sees nothing.
    void keyPreviewDulu()
    {
        QWidget w;
        QPushButton* b = ui::buatTombol(&w, QStringLiteral("CmdOk"), QStringLiteral("OK"), w.font());
        int klik = 0, dilihat = 0;
        connect(b, &QPushButton::clicked, [&] { ++klik; });
        auto* kp = new ui::KeyPreview(&w);
        bool ambil = true;
        kp->aturPenangan([&](QKeyEvent* e) {
            if (e->key() != Qt::Key_Return)
                return false;
            ++dilihat;
            return ambil;
        });
        w.show();
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(dilihat, 1);
        QCOMPARE(klik, 0);
        ambil = false;
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(dilihat, 2);
        QCOMPARE(klik, 1);
    }

    // The real box: a question whose text says "klik Yes" carries Yes and No, one that says "tekan
    // CANCEL" OK and Cancel; the others Ya and Tidak, OK and Batal.
    void tombolPesan_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QStringList>("teks");
        QTest::newRow("YesNo") << int(ui::Tombol::YesNo) << QStringList{"&Yes", "&No"};
        QTest::newRow("YaTidak") << int(ui::Tombol::YaTidak) << QStringList{"&Ya", "&Tidak"};
        QTest::newRow("OkCancel") << int(ui::Tombol::OkCancel) << QStringList{"OK", "Cancel"};
        QTest::newRow("OkBatal") << int(ui::Tombol::OkBatal) << QStringList{"OK", "Batal"};
    }
    void tombolPesan()
    {
        QFETCH(int, jenis);
        QFETCH(QStringList, teks);
        QStringList dilihat;
        const bool ok = ui::Tombol(jenis) == ui::Tombol::OkCancel || ui::Tombol(jenis) == ui::Tombol::OkBatal;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                dilihat << b->text();
            box->button(ok ? QMessageBox::Cancel : QMessageBox::No)->click();
        });
        const ui::Jawaban j = ui::tampilkan({QStringLiteral("Untuk melanjutkan klik Yes !"), QString(),
                                            ui::Ikon::Tidak, ui::Tombol(jenis), ui::Jawaban::Ya});
        QCOMPARE(j, ok ? ui::Jawaban::Batal : ui::Jawaban::Tidak);
        dilihat.sort();
        teks.sort();
        QCOMPARE(dilihat, teks);
    }
};

QTEST_MAIN(TstTombol)
#include "tst_Tombol.moc"
