// The report menu: the 29 links with their captions, sequences, presets and locks (targets not built
// yet open nothing), a preset over an open report reopening it fresh, a link that only brings its
// window forward, the hover colours with one red link at most, the ribbon id, and "Keluar".
#include "reports/EeLaporan.h"

#include "DuniaLaporan.h"

#include "platform/ui/MenuTautan.h"
#include "platform/ui/Twips.h"
#include "reports/EeLaporanGrafik.h"
#include "reports/EeLaporanHutang.h"
#include "reports/EeLaporanJual.h"

#include <QDateEdit>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace wp;

namespace {

// Opens the report menu in the given world and hands back its window, the starting point of each
// test below. The links are then found by object name with findChild, so renaming a label in the
// menu breaks these tests at run time and not at compile time.
EeLaporan* bukaMenu(DuniaLaporan& d)
{
    return d.buka<EeLaporan>(QStringLiteral("laporan"), QStringLiteral("EeLaporan"));
}

// Clicks a link by its object name and lets the program work before the caller looks for the
// window. QVERIFY2 returns from this helper only: with a wrong name no click is sent, the failure
// is recorded, and the calling test goes on to its own checks.
void klik(EeLaporan* m, const QString& nama)
{
    QLabel* l = m->findChild<QLabel*>(nama);
    QVERIFY2(l, qPrintable(nama));
    QTest::mouseClick(l, Qt::LeftButton);
    DuniaLaporan::proses();
}

// Hands the widget a mouse move with no button held, without touching the real pointer. sendEvent
// delivers it before returning, so the colours can be read on the next line. The point counts from
// the widget's own corner; the default lies just inside a label.
void gerak(QWidget* w, QPoint p = QPoint(2, 2))
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Each test builds its own DuniaLaporan, so windows and rows left by one test don't reach the
// next. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class TstEeLaporan : public QObject {
    Q_OBJECT

private slots:
    // One row for each link, A1 to A30 without A12, which makes the 29 that the test counts in the
    // menu. A new link needs a row here and a new count there.
    void tautan_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kotak");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("aktif");
        // The name serves twice, as the row's tag in the test output and as the object name to
        // click. A row that stops after the target, such as A26, gets an empty kotak and so takes
        // the short branch of the test.
        auto r = [](const char* n, const char* t, const char* target, const char* kotak = "",
                    const char* preset = "",
                    bool aktif = true) { QTest::newRow(n) << n << t << target << kotak << preset << aktif; };
        // The pattern of the families: the general link puts SEMUA in the combo and leaves it open
        // to change, while the narrowed links (A2, A3) set their word and lock the combo.
        r("A1", "Laporan Kas (Cash Flow)", "EeLaporanKas", "TxtPemasukanPengeluaran", "SEMUA", true);
        r("A2", "Laporan Kas Masuk", "EeLaporanKas", "TxtPemasukanPengeluaran", "PEMASUKAN", false);
        r("A3", "Laporan Kas Keluar", "EeLaporanKas", "TxtPemasukanPengeluaran", "PENGELUARAN", false);
        r("A4", "Laporan Pembelian", "EeLaporanBeli", "TxtTunaiKredit", "SEMUA", true);
        r("A5", "Laporan Pembelian TUNAI", "EeLaporanBeli", "TxtTunaiKredit", "TUNAI", false);
        r("A6", "Laporan Pembelian KREDIT", "EeLaporanBeli", "TxtTunaiKredit", "KREDIT", false);
        r("A7", "Laporan Penjualan", "EeLaporanJual", "TxtTunaiKredit", "SEMUA", true);
        r("A8", "Laporan Penjualan TUNAI", "EeLaporanJual", "TxtTunaiKredit", "TUNAI", false);
        r("A9", "Laporan Penjualan KREDIT", "EeLaporanJual", "TxtTunaiKredit", "KREDIT", false);
        // A10 and A11 do name a combo but expect it empty and enabled. That differs from A26 to
        // A28, which name no combo and so have none checked.
        r("A10", "Laporan Bayar Hutang", "EeLaporanBayarHutang", "TxtSuplierKode", "", true);
        r("A11", "Laporan Bayar Piutang", "EeLaporanBayarPiutang", "TxtPelangganKode", "", true);
        r("A13", "Laporan Hutang", "EeLaporanHutang", "TxtLunasBelumLunas", "SEMUA", true);
        r("A14", "Laporan Hutang LUNAS", "EeLaporanHutang", "TxtLunasBelumLunas", "LUNAS", false);
        r("A15", "Laporan Hutang BELUM LUNAS", "EeLaporanHutang", "TxtLunasBelumLunas", "BELUM LUNAS", false);
        r("A16", "Laporan Piutang", "EeLaporanPiutang", "TxtLunasBelumLunas", "SEMUA", true);
        r("A17", "Laporan Piutang LUNAS", "EeLaporanPiutang", "TxtLunasBelumLunas", "LUNAS", false);
        r("A18", "Laporan Piutang BELUM LUNAS", "EeLaporanPiutang", "TxtLunasBelumLunas", "BELUM LUNAS",
          false);
        r("A19", "Laporan Barang Keluar - Masuk", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "SEMUA", true);
        r("A20", "Laporan Barang Masuk", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "MASUK", false);
        r("A21", "Laporan Barang Keluar", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "KELUAR", false);
        // The three chart links each carry a preset of their own, yet all leave the combo enabled,
        // so the user can go on to another chart in the same window.
        r("A22", "Grafik Omzet Penjualan", "EeLaporanGrafik", "TxtJenis", "OMZET PENJUALAN", true);
        r("A23", "Grafik Laba Penjualan", "EeLaporanGrafik", "TxtJenis", "LABA PENJUALAN", true);
        // The preset is compared letter for letter with the combo's text, so this row keeps
        // TANSAKSI although the caption says Transaksi.
        r("A24", "Grafik Jumlah Transaksi Penjualan", "EeLaporanGrafik", "TxtJenis",
          "JUMLAH TANSAKSI PENJUALAN", true);
        r("A25", "Laporan Data BARANG", "EeLaporanBarang", "TxtKategori", "SEMUA", true);
        r("A26", "Laporan Rating Barang", "EeLaporanRatingBarang");
        r("A27", "Laporan Penjualan Per-Pelanggan", "EeLaporanJualPelanggan");
        r("A28", "Laporan Laba Rugi", "EeLaporanLabaRugi");
        r("A29", "Laporan Barang Ekspired", "EeLaporanBarangExpired", "TxtKategori", "SEMUA", true);
        r("A30", "Laporan Barang Stok Limit", "EeLaporanBarangStokLimit", "TxtKategori", "SEMUA", true);
    }
    void tautan()
    {
        QFETCH(QString, nama);
        QFETCH(QString, teks);
        QFETCH(QString, target);
        QFETCH(QString, kotak);
        QFETCH(QString, preset);
        QFETCH(bool, aktif);
        // A fresh world for each row: the window found under the target name after the click is
        // then the one this link opened, not one left from the row before.
        DuniaLaporan d;
        EeLaporan* m = bukaMenu(d);
        QVERIFY(m);
        QCOMPARE(m->tautan->tautan().size(), 29);
        // The numbering skips A12. Together with the count of 29 this catches a link added under
        // the free number.
        QVERIFY(!m->findChild<QLabel*>(QStringLiteral("A12")));
        QLabel* l = m->findChild<QLabel*>(nama);
        QVERIFY(l);
        QCOMPARE(l->text(), teks);
        klik(m, nama);
        QWidget* w = ui::jendela(target);
        // Rows A26 to A28 end in this branch. The return matters: the QVERIFY(w) further down
        // would fail for a target that isn't registered.
        if (kotak.isEmpty()) {
            // A link without a preset shows its window as it loads; one not built yet opens nothing.
            // Neither says anything.
            QCOMPARE(w != nullptr, ui::terdaftar(target));
            if (w)
                QVERIFY(w->isVisible());
            QCOMPARE(d.pesan.jumlah(), 0);
            return;
        }
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QComboBox* c = w->findChild<QComboBox*>(kotak);
        QVERIFY(c);
        QCOMPARE(c->currentText(), preset);
        QCOMPARE(c->isEnabled(), aktif);
        // Only windows derived from JendelaLaporan have this title box; for others the cast gives
        // null and the check is skipped. An unknown word leaves a report's title empty, so a
        // filled title shows that the preset was understood. A10 and A11 are left out by their
        // empty preset.
        if (auto* lap = qobject_cast<JendelaLaporan*>(w); lap && !preset.isEmpty())
            QCOMPARE(lap->TxtHeader->text().isEmpty(), false);
    }

    // The three sales tell the filters apart: F1 is cash today, F2 credit today, F3 credit three
    // days back. After "KREDIT" over the open report only F2 may remain, because the fresh window
    // is back on today's date.
    void presetAtasLaporanTerbuka()
    {
        DuniaLaporan d;
        d.jual("F1", DuniaLaporan::kHariIni, "TUNAI", "1000");
        d.jual("F2", DuniaLaporan::kHariIni, "1 Minggu", "2000");
        d.jual("F3", DuniaLaporan::kHariIni.addDays(-3), "Custom", "4000");
        EeLaporan* m = bukaMenu(d);
        klik(m, QStringLiteral("A7"));
        QPointer<EeLaporanJual> lama = ui::jendela<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(lama);
        QVERIFY(lama->TxtTunaiKredit->isEnabled());
        // These two changes are the traces a reused window would keep: a start date that lets F3
        // in, and an operator other than SEMUA.
        lama->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-5));
        DuniaLaporan::ketik(lama->TxtOperator, QStringLiteral("budi"));
        ui::beriFokus(QStringLiteral("EeLaporan"));
        DuniaLaporan::proses();
        klik(m, QStringLiteral("A9"));
        DuniaLaporan::proses();
        auto* w = ui::jendela<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QVERIFY(w);
        // A new window may be given the address of the deleted one, so comparing pointers alone
        // could fail wrongly. The QPointer turns null when the old window is destroyed, and that
        // counts as proof too.
        QVERIFY(w != lama.data() || lama.isNull());
        QCOMPARE(w->TxtTanggal1->date(), DuniaLaporan::kHariIni);
        QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("KREDIT"));
        QVERIFY(!w->TxtTunaiKredit->isEnabled());
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"F2"});
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN PENJUALAN KREDIT"));
        // Turned into a string so that a failed comparison prints readable text. The reopened
        // report must sit in an MDI frame like any other.
        QCOMPARE(ui::bingkaiMdi(w) ? QStringLiteral("mdi") : QString(), QStringLiteral("mdi"));

        // "TUNAI" then "Laporan Penjualan": SEMUA in an enabled combo.
        ui::beriFokus(QStringLiteral("EeLaporan"));
        klik(m, QStringLiteral("A8"));
        // A8 has just locked the combo on TUNAI, so this click also proves that the lock doesn't
        // carry over. Two rows are expected, F1 and F2; F3 is again outside the one-day range.
        klik(m, QStringLiteral("A7"));
        w = ui::jendela<EeLaporanJual>(QStringLiteral("EeLaporanJual"));
        QCOMPARE(w->TxtTunaiKredit->currentText(), QStringLiteral("SEMUA"));
        QVERIFY(w->TxtTunaiKredit->isEnabled());
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
    }

    // The counterpart of the test before: a link without a preset must leave an open report as the
    // user set it, with the typed code and the changed date still there.
    void keDepanTanpaUbah()
    {
        DuniaLaporan d;
        EeLaporan* m = bukaMenu(d);
        klik(m, QStringLiteral("A10"));
        QPointer<EeLaporanBayarHutang> w =
            ui::jendela<EeLaporanBayarHutang>(QStringLiteral("EeLaporanBayarHutang"));
        QVERIFY(w);
        DuniaLaporan::ketik(w->TxtKode, QStringLiteral("S01"));
        w->TxtTanggal1->setDate(QDate(2020, 1, 1));
        ui::beriFokus(QStringLiteral("EeLaporan"));
        DuniaLaporan::proses();
        klik(m, QStringLiteral("A10"));
        // The QPointer would be null had the window been closed and built again, so this and the
        // next line show that it is the very same window.
        QVERIFY(w);
        QCOMPARE(ui::jendela<EeLaporanBayarHutang>(QStringLiteral("EeLaporanBayarHutang")), w.data());
        QCOMPARE(w->TxtKode->currentText(), QStringLiteral("S01"));
        QCOMPARE(w->TxtTanggal1->date(), QDate(2020, 1, 1));
    }

    void grafik()
    {
        DuniaLaporan d;
        EeLaporan* m = bukaMenu(d);
        klik(m, QStringLiteral("A23"));
        auto* g = ui::jendela<EeLaporanGrafik>(QStringLiteral("EeLaporanGrafik"));
        QVERIFY(g);
        QCOMPARE(g->TxtJenis->currentText(), QStringLiteral("LABA PENJUALAN"));
        QVERIFY(g->TxtJenis->isEnabled());
        QCOMPARE(g->TxtHeader->text(), QStringLiteral("GRAFIK LABA PENJUALAN"));
        // The title follows the combo as "GRAFIK " and its text, and the combo also takes chart
        // kinds that have no link in the menu.
        DuniaLaporan::ketik(g->TxtJenis, QStringLiteral("TOTAL NILAI PEMBELIAN"));
        QCOMPARE(g->TxtHeader->text(), QStringLiteral("GRAFIK TOTAL NILAI PEMBELIAN"));
    }

    void sorotan()
    {
        DuniaLaporan d;
        EeLaporan* m = bukaMenu(d);
        // The red links; every other one is blue.
        auto merah = [m] {
            // Collects the names of the links in the highlight colour. A link in neither of the
            // two colours is added with a question mark in front, so every comparison below also
            // fails, and names the link, when a colour is wrong.
            QStringList r;
            for (ui::LabelTautan* l : m->tautan->tautan())
                if (l->warna() == m->tautan->warnaSorot())
                    r << l->objectName();
                else if (l->warna() != m->tautan->warnaBiasa())
                    r << QStringLiteral("?") + l->objectName();
            return r;
        };
        QCOMPARE(merah(), QStringList());
        gerak(m->findChild<QLabel*>(QStringLiteral("A9")));
        QCOMPARE(merah(), QStringList{"A9"});
        // No leave event is sent to A9 first. Moving onto A16 must by itself turn A9 blue again,
        // which is what keeps one red link at most.
        gerak(m->findChild<QLabel*>(QStringLiteral("A16")));
        QCOMPARE(merah(), QStringList{"A16"});
        // The move goes to the menu itself and not to a label; that alone must clear the red link.
        gerak(m, QPoint(ui::twip(14500), ui::twip(6500)));
        QCOMPARE(merah(), QStringList());
        m->BiruSemuaTombol();
        QCOMPARE(merah(), QStringList());
    }

    void tataDanKeluar()
    {
        DuniaLaporan d;
        EeLaporan* m = bukaMenu(d);
        QVERIFY(m);
        QCOMPARE(m->findChild<QFrame*>(QStringLiteral("Frame3"))->pos(),
                 QPoint(ui::twip(120), ui::twip(720)));
        QCOMPARE(m->findChild<QFrame*>(QStringLiteral("Frame1"))->pos(),
                 QPoint(ui::twip(3600), ui::twip(4320)));
        // With 9000 and 15000 the button lands at x 13400 and y 8000, which fits height first and
        // width second. Swapping the two would move the button and fail here.
        m->aturTata(9000, 15000);
        QCOMPARE(m->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        // Opens a report before the menu is closed, so that the last check has a window that could
        // wrongly have gone with it.
        klik(m, QStringLiteral("A4"));
        QTest::mouseClick(m->CmdKeluar, Qt::LeftButton);
        DuniaLaporan::proses();
        QVERIFY(!ui::termuat(QStringLiteral("EeLaporan")));
        QVERIFY(ui::termuat(QStringLiteral("EeLaporanBeli"))); // the reports it opened stay
    }
};

QTEST_MAIN(TstEeLaporan)
#include "tst_EeLaporan.moc"
