// The service register and the switching among the three service windows: the ribbon id, the open
// orders newest first, the list refilled at every return, the input of a window kept across visits.
#include "service/CbServiceDaftar.h"

#include "DuniaService.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

class TstCbServiceDaftar : public QObject {
    Q_OBJECT

private slots:
    void daftarOrderTerbuka_data() { DatabaseUji::tambahKolomJenis(); }
    void daftarOrderTerbuka()
    {
        QFETCH(QString, jenis);
        DuniaService d(jenis);
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 3), QStringLiteral("P1"),
                QStringLiteral("belum"), QStringLiteral("0"), QStringLiteral("2500.5"));
        d.order(QStringLiteral("SVS0000002"), QDate(2024, 3, 5), QStringLiteral("P2"),
                QStringLiteral("BELUM"), QStringLiteral("0"), QStringLiteral("2501.5"));
        d.order(QStringLiteral("SVS0000003"), QDate(2024, 3, 4), QStringLiteral("P3"),
                QStringLiteral("sudah"));
        CbServiceDaftar* w = d.bukaDaftar();
        QVERIFY(w);
        QCOMPARE(w->Label7->text(), QStringLiteral("DAFTAR SERVICE"));
        QStringList judul;
        for (int c = 0; c < w->LV1->columnCount(); ++c)
            judul << w->LV1->headerItem()->text(c);
        QCOMPARE(judul, (QStringList{"No", "Faktur", "Tanggal", "PelangganKode", "PelangganNama", "Deskripsi",
                                     "UangMuka", "StatusAmbil"}));
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        const QTreeWidgetItem* r = w->LV1->topLevelItem(0);
        QCOMPARE(r->text(0), QStringLiteral("1"));
        QCOMPARE(r->text(1), QStringLiteral("SVS0000002"));
        QCOMPARE(r->text(2), QStringLiteral("05-03-2024"));
        QCOMPARE(r->text(6), QStringLiteral("2502"));
        QCOMPARE(r->text(7), QStringLiteral("BELUM"));
        QCOMPARE(w->LV1->topLevelItem(1)->text(1), QStringLiteral("SVS0000001"));
        QCOMPARE(w->LV1->topLevelItem(1)->text(6), QStringLiteral("2500"));
    }

    // A register that cannot be read says so once, not at every activation (the message box itself
    // activates it again); after a fill has worked, a new failure is said again.
    void gagalMuatSekali()
    {
        DuniaService d;
        d.order(QStringLiteral("SVS0000001"), QDate(2024, 3, 3), QStringLiteral("P1"),
                QStringLiteral("BELUM"));
        CbServiceDaftar* w = d.bukaDaftar();
        QVERIFY(w);
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE Service RENAME TO ServiceLama"));
        d.pesan.bersihkan();
        for (int i = 0; i < 3; ++i)
            w->Form_Activate();
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE ServiceLama RENAME TO Service"));
        w->Form_Activate();
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE Service RENAME TO ServiceLama"));
        w->Form_Activate();
        QCOMPARE(d.pesan.jumlah(), 2);
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE ServiceLama RENAME TO Service"));
    }

    void pindahJendela()
    {
        DuniaService d;
        d.pelanggan({{"Kode", "P1"}, {"Nama", "Ani"}});
        CbServiceDaftar* w = d.bukaDaftar();
        QVERIFY(w);
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        w->CmdTerima->click();
        d.proses();
        QPointer<CbServiceTerima> t = ui::jendela<CbServiceTerima>(QStringLiteral("CbServiceTerima"));
        QVERIFY(t);
        QVERIFY(!ui::termuat(QStringLiteral("CbServiceAmbil")));
        d.ketik(t->TxtPelangganKode, QStringLiteral("P1"));
        t->TxtDeskripsi->setPlainText(QStringLiteral("Setengah"));
        t->CmdTerima->click(); // its own tab changes nothing
        d.proses();
        QCOMPARE(ui::bingkaiMdi(t)->mdiArea()->activeSubWindow(), ui::bingkaiMdi(t));

        // A visit to the register and back keeps the half-typed intake.
        t->CmdDaftar->click();
        d.proses();
        QCOMPARE(ui::bingkaiMdi(w)->mdiArea()->activeSubWindow(), ui::bingkaiMdi(w));
        w->CmdTerima->click();
        d.proses();
        QCOMPARE(t->TxtPelangganKode->text(), QStringLiteral("P1"));
        QCOMPARE(t->TxtDeskripsi->toPlainText(), QStringLiteral("Setengah"));

        // An order saved there is listed at the next return; picked up, it leaves the list.
        t->CmdSimpan->click();
        t->CmdDaftar->click();
        d.proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        w->CmdAmbil->click();
        d.proses();
        auto* a = ui::jendela<CbServiceAmbil>(QStringLiteral("CbServiceAmbil"));
        QVERIFY(a);
        d.ketik(a->TxtFaktur, QStringLiteral("SVS0000001"));
        a->CmdSimpan->click();
        a->CmdDaftar->click();
        d.proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 0);

        // "Keluar" of the register leaves the others open.
        w->CmdKeluar->click();
        d.proses();
        QTRY_VERIFY(!ui::termuat(QStringLiteral("CbServiceDaftar")));
        QVERIFY(!t.isNull());
        QVERIFY(ui::termuat(QStringLiteral("CbServiceAmbil")));
        // Leaving the intake and opening it again starts empty.
        t->CmdKeluar->click();
        QTRY_VERIFY(t.isNull());
        QVERIFY(d.bukaTerima()->TxtPelangganKode->text().isEmpty());
    }
};

QTEST_MAIN(TstCbServiceDaftar)
#include "tst_CbServiceDaftar.moc"
