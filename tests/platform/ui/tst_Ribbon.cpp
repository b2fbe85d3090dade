// The ribbon: themes, what is added where, clicks, a tab chosen through the accessibility actions,
// and centring.
#include "platform/ui/Ribbon.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using wp::ui::Ribbon;

// Fills a ribbon with tabs, categories and buttons, then checks what it reports back and how it
// reacts on screen. Each test makes its own Ribbon, adds a tab before its categories and a
// category before its buttons, and calls Refresh() before it looks at the result. Widgets are
// found by object name: a button by its key, a tab header by "tab:" and the tab's key. The tests
// that need a visible page show the ribbon and wait until it is exposed.
class TestRibbon : public QObject {
    Q_OBJECT

    static QList<QIcon> ikon(int n)
    {
        QList<QIcon> daftar;
        for (int i = 0; i < n; ++i) {
            QPixmap pm(16, 16);
            // Steps of 30 keep the hue below 360 for up to 12 icons; the 5 used here get 0 to 120.
            pm.fill(QColor::fromHsv(i * 30, 200, 200));
            daftar << QIcon(pm);
        }
        return daftar;
    }

private slots:
    void tema_data()
    {
        QTest::addColumn<int>("diberi");
        QTest::addColumn<int>("dibaca");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3 jadi 0") << 3 << 0;
        QTest::newRow("-1 jadi 0") << -1 << 0;
        QTest::newRow("32767 jadi 0") << 32767 << 0;
    }
    void tema()
    {
        QFETCH(int, diberi);
        QFETCH(int, dibaca);
        Ribbon r;
        // 32767 is the largest qint16, so the cast changes none of the rows' values.
        r.setTheme(qint16(diberi));
        QCOMPARE(int(r.Theme()), dibaca);
        QCOMPARE(r.property("Theme").toInt(), dibaca);
        QCOMPARE(r.BackColor(), Ribbon::warnaTema(qint16(dibaca)));
        // The picture fades into the colour, so it sits seamlessly on a window of that colour.
        const QImage gambar = r.LoadBackground().toImage();
        QVERIFY(!gambar.isNull());
        // The fade ends at the bottom edge, which must match BackColor() exactly, while the top
        // corner must still differ from it.
        QCOMPARE(QColor(gambar.pixel(gambar.width() / 2, gambar.height() - 1)), r.BackColor());
        QVERIFY(QColor(gambar.pixel(0, 0)) != r.BackColor());
    }

    // Theme 1, the one the start-up sets, has the colour the windows that take it were drawn on.
    void warnaTemaSatu() { QCOMPARE(Ribbon::warnaTema(1), QColor(142, 176, 218)); }

    void temaBerbeda()
    {
        QVERIFY(Ribbon::warnaTema(0) != Ribbon::warnaTema(1));
        QVERIFY(Ribbon::warnaTema(1) != Ribbon::warnaTema(2));
        // The third pair is needed too: 0 differing from 1 and 1 from 2 would still let 0 equal 2.
        QVERIFY(Ribbon::warnaTema(0) != Ribbon::warnaTema(2));
    }

    void isiDanUrutan()
    {
        Ribbon r;
        const QList<QIcon> daftar = ikon(5);
        r.setImageList(daftar);
        QVERIFY(r.AddTab("1", "TRANSAKSI"));
        QVERIFY(r.AddTab("2", "  MASTER  "));
        // A second tab with a used key is refused, and the first caption stays, as captionTab("2")
        // shows below.
        QVERIFY(!r.AddTab("2", "lagi"));
        QVERIFY(r.AddCat("a", "1", "", false));
        QVERIFY(r.AddCat("b", "2", "", false));
        QVERIFY(r.AddCat("c", "1", "Lain", true));
        QVERIFY(!r.AddCat("d", "9", "", false));
        // x is added before y and w, but its category c comes after a on tab 1, so the tab lists
        // y, w, x.
        QVERIFY(r.AddButton("x", "c", "X", 1));
        QVERIFY(r.AddButton("y", "a", " Y ", 2));
        QVERIFY(r.AddButton("z", "b", "Z", 5));
        QVERIFY(r.AddButton("w", "a", "W", 0));
        // Refused although the category differs: a button's key must be unique in the whole
        // ribbon, not just within its category.
        QVERIFY(!r.AddButton("y", "b", "dua kali", 1));
        QVERIFY(!r.AddButton("v", "tidakada", "V", 1));
        r.Refresh();

        QCOMPARE(r.daftarTab(), QStringList({"1", "2"}));
        QCOMPARE(r.captionTab("2"), QString("  MASTER  "));
        QCOMPARE(r.kategoriDiTab("1"), QStringList({"a", "c"}));
        // In category order, then in the order added.
        QCOMPARE(r.tombolDiTab("1"), QStringList({"y", "w", "x"}));
        QCOMPARE(r.tombolDiTab("2"), QStringList({"z"}));
        QCOMPARE(r.captionTombol("y"), QString(" Y "));
        QVERIFY(r.tombol("v") == nullptr);

        QToolButton* y = r.findChild<QToolButton*>("y");
        QVERIFY(y);
        QCOMPARE(y->text(), QString(" Y "));
        QCOMPARE(y->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // Icons count from 1; 0 or past the end gives none.
        QCOMPARE(y->icon().cacheKey(), daftar.at(1).cacheKey());
        // Number 5 is the last of the five icons, at index 4; this is the upper edge of the valid
        // range.
        QCOMPARE(r.tombol("z")->icon().cacheKey(), daftar.at(4).cacheKey());
        QVERIFY(r.tombol("w")->icon().isNull());
        // The last argument of AddCat() decides this: c was added with true and gets a "dlg:"
        // button, a with false and gets none.
        QVERIFY(r.findChild<QToolButton*>("dlg:c"));
        QVERIFY(!r.findChild<QToolButton*>("dlg:a"));
    }

    // Two tabs with a button each, shown: "satu" on the first, "password" on the second.
    static void duaTab(Ribbon& r)
    {
        r.AddTab("1", "SATU");
        r.AddTab("2", "DUA");
        r.AddCat("1", "1", "", false);
        r.AddCat("2", "2", "", false);
        r.AddButton("satu", "1", "  SATU  ", 0);
        r.AddButton("password", "2", "PASSWORD", 0);
        r.Refresh();
        // Only the width is chosen; the height stays what the ribbon has after Refresh().
        r.resize(600, r.height());
        r.show();
    }

    void klikTabDanTombol()
    {
        Ribbon r;
        duaTab(r);
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // No tab has been chosen yet, so the first one added is active and the other tab's button
        // is hidden.
        QCOMPARE(r.tabAktif(), QString("1"));
        QVERIFY(!r.tombol("password")->isVisible());

        QSignalSpy klik(&r, &Ribbon::ButtonClick);
        QTest::mouseClick(r.findChild<QToolButton*>("tab:2"), Qt::LeftButton);
        QCOMPARE(r.tabAktif(), QString("2"));
        QVERIFY(r.tombol("password")->isVisible());
        QTest::mouseClick(r.tombol("password"), Qt::LeftButton);
        QCOMPARE(klik.count(), 1);
        // The signal carries the button's key first, then its caption.
        QCOMPARE(klik.at(0).at(0).toString(), QString("password"));
        QCOMPARE(klik.at(0).at(1).toString(), QString("PASSWORD"));
    }

    // A tab chosen through an assistive tool's actions on its header shows its page, as a click does.
    void tabLewatAksi_data()
    {
        QTest::addColumn<QString>("aksi");
        QTest::newRow("tekan") << QAccessibleActionInterface::pressAction();
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    }
    void tabLewatAksi()
    {
        QFETCH(QString, aksi);
        Ribbon r;
        duaTab(r);
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QToolButton* kepala = r.findChild<QToolButton*>("tab:2");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(kepala);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(aksi);
        // The action may take effect only after doAction() has returned, so the header's state is
        // polled, and the active tab after it.
        QTRY_VERIFY(kepala->isChecked());
        QVERIFY(!r.findChild<QToolButton*>("tab:1")->isChecked());
        QTRY_COMPARE(r.tabAktif(), QString("2"));
        QVERIFY(r.tombol("password")->isVisible());
        QVERIFY(!r.tombol("satu")->isVisible());
    }

    void tengah_data()
    {
        QTest::addColumn<bool>("tengah");
        QTest::newRow("kiri") << false;
        QTest::newRow("tengah") << true;
    }
    void tengah()
    {
        QFETCH(bool, tengah);
        Ribbon r;
        r.AddTab("1", "SATU");
        r.AddCat("1", "1", "", false);
        r.AddButton("a", "1", "A", 0);
        r.AddButton("b", "1", "B", 0);
        r.setButtonCenter(tengah);
        r.Refresh();
        r.resize(800, r.height());
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // Both buttons are mapped to the ribbon's coordinates, since a widget's own position is
        // relative to its parent.
        const QRect a(r.tombol("a")->mapTo(&r, QPoint(0, 0)), r.tombol("a")->size());
        const QRect b(r.tombol("b")->mapTo(&r, QPoint(0, 0)), r.tombol("b")->size());
        // The middle of the pair as a whole: edges at 350 and 449 give 399, which is 1 off the
        // centre of a ribbon 800 wide and within the 20 allowed.
        const int tengahTombol = (a.left() + b.right()) / 2;
        if (tengah)
            QVERIFY(qAbs(tengahTombol - r.width() / 2) < 20);
        else
            QVERIFY(a.left() < 20);
    }
};

QTEST_MAIN(TestRibbon)
#include "tst_Ribbon.moc"
