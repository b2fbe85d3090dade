// Windows left open while the server drops their sessions (idle past its wait_timeout, restarted,
// killed), on an account with the four data rights only: the cashier's lookup and save, the purchase
// entry's lookup and the sales register's search go on at the first try, without reopening the
// window; a server that still cannot be reached is said so, never taken for missing data.
#include "support/DuniaBeli.h"

#include "platform/print/Tujuan.h"
#include "platform/system/Sistem.h"
#include "purchases/BbBeli.h"
#include "sales/CcJualTabel.h"

#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

const QDateTime kJam(QDate(2024, 6, 3), QTime(10, 0));

// The world on the test server, its windows on a cashier's account of data rights only.
struct Dunia : DuniaBeli {
    Dunia() : DuniaBeli(QStringLiteral("mariadb")), akun(db)
    {
        barang({{"Kode", "B1"}, {"Nama", "Beras Lima"}, {"Satuan", "PCS"}, {"HargaBeli", "10000"},
                {"HargaJual", "13500"}, {"Jumlah", "10"}});
        suplier({{"Kode", "S1"}, {"Nama", "Suplier Satu"}, {"SaldoHutang", "0"}});
        KoneksiDatabase = db::bukaMariaDb(akun.parameter());
    }
    // Every session of the database but the fixture's own ends, as a server restart ends them.
    void putuskanSemua()
    {
        for (const db::Baris b :
             baca(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() AND "
                                 "ID <> CONNECTION_ID()")))
            db.koneksi()->execute(QStringLiteral("KILL CONNECTION ?"), {b.nilai(0).toLongLong()});
        QTest::qWait(50);
    }
    // The account can no longer log in: a reconnect fails as an unreachable server does.
    void kunciAkun(bool kunci)
    {
        db.koneksi()->execute(QStringLiteral("ALTER USER '%1'@'localhost' ACCOUNT %2")
                                  .arg(akun.nama, kunci ? QStringLiteral("LOCK") : QStringLiteral("UNLOCK")));
    }
    CcJual* kasir()
    {
        masuk();
        CcJual* k = bukaKasir();
        return k && QTest::qWaitForWindowActive(k) ? k : nullptr;
    }
    static void kirim(QWidget* w, Qt::Key tombol)
    {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, tombol);
        proses(2);
    }
    QStringList teksPesan() const
    {
        QStringList t;
        for (const ui::KotakPesan& k : pesan.kotak())
            t << k.teks;
        return t;
    }

    AkunData akun;
};

} // namespace

class TstJendelaServerPutus : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        sys::aturJam(kJam);
        rekam_ = print::aturTujuanUji();
    }
    void cleanup()
    {
        ui::tutupSemuaJendela();
        sys::aturJam(std::nullopt);
    }

    // The cashier open overnight: the code finds its item, the line goes in and F8 stores the sale
    // once, each after the sessions were dropped.
    void kasirSetelahPutus()
    {
        Dunia d;
        CcJual* k = d.kasir();
        QVERIFY(k);
        d.pesan.bersihkan();
        d.putuskanSemua();
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        if (!k->barangDitemukan())
            DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        QCOMPARE(k->TxtNama->text(), QStringLiteral("Beras Lima"));
        d.putuskanSemua();
        DuniaJual::ketik(k->TxtJumlah, QStringLiteral("2"));
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        if (k->focusWidget() == k->TxtHargaJual)
            DuniaJual::tekan(k->TxtHargaJual, Qt::Key_Return);
        QCOMPARE(k->LV1->topLevelItemCount(), 1);
        k->TxtTunai->clear();
        DuniaJual::ketik(k->TxtTunai, QStringLiteral("27000"));
        d.putuskanSemua();
        Dunia::kirim(k, Qt::Key_F8);
        QCOMPARE(d.teksPesan(), QStringList());
        QCOMPARE(d.jumlah(QStringLiteral("PenjualanGlobal")), 1);
        QCOMPARE(d.baca(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {QStringLiteral("B1")})
                     .at(0)
                     .teks(QStringLiteral("Jumlah")),
                 QStringLiteral("8"));
    }

    // While the server cannot be reached the code's Enter says so, and the item is not called
    // missing; once it is back the same window finds it.
    void kasirServerBelumBisa()
    {
        Dunia d;
        CcJual* k = d.kasir();
        QVERIFY(k);
        d.pesan.bersihkan();
        d.kunciAkun(true);
        d.putuskanSemua();
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        const QStringList pesan = d.teksPesan();
        QCOMPARE(pesan.size(), 1);
        QVERIFY2(pesan.first().startsWith(QStringLiteral("Database tidak bisa diakses: ")), qPrintable(pesan.first()));
        QVERIFY(!k->barangDitemukan());
        d.kunciAkun(false);
        d.pesan.bersihkan();
        k->TxtKode->clear();
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        if (!k->barangDitemukan())
            DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        QCOMPARE(k->TxtNama->text(), QStringLiteral("Beras Lima"));
        QCOMPARE(d.teksPesan(), QStringList());
    }

    // The purchase entry's code and Enter after the sessions were dropped.
    void pembelianSetelahPutus()
    {
        Dunia d;
        d.masuk();
        BbBeli* b = d.bukaBeli();
        QVERIFY(b);
        d.pesan.bersihkan();
        d.putuskanSemua();
        DuniaJual::ketik(b->TxtKode, QStringLiteral("B1"));
        DuniaJual::tekan(b->TxtKode, Qt::Key_Return);
        QCOMPARE(b->TxtNama->text(), QStringLiteral("Beras Lima"));
        QCOMPARE(d.teksPesan(), QStringList());
    }

    // The sales register's search after the sessions were dropped lists the stored sale.
    void registerSetelahPutus()
    {
        Dunia d;
        CcJual* k = d.kasir();
        QVERIFY(k);
        DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
        if (!k->barangDitemukan())
            DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
        DuniaJual::ketik(k->TxtJumlah, QStringLiteral("1"));
        DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
        if (k->focusWidget() == k->TxtHargaJual)
            DuniaJual::tekan(k->TxtHargaJual, Qt::Key_Return);
        k->TxtTunai->clear();
        DuniaJual::ketik(k->TxtTunai, QStringLiteral("13500"));
        Dunia::kirim(k, Qt::Key_F8);
        QCOMPARE(d.jumlah(QStringLiteral("PenjualanGlobal")), 1);
        ui::tutupSemuaJendela();

        d.masuk();
        d.bukaMenu()->findChild<QPushButton*>(QStringLiteral("CmdJualTabel"))->click();
        DuniaJual::proses();
        auto* t = ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel"));
        QVERIFY(t);
        QTRY_COMPARE(t->LV1->topLevelItemCount(), 1);
        d.pesan.bersihkan();
        for (int i = 0; i < 2; ++i) {
            d.putuskanSemua();
            t->TxtCari->setText(QStringLiteral("PJL"));
            t->LakukanPencarian();
            QTRY_COMPARE(t->LV1->topLevelItemCount(), 1);
            t->TxtCari->setText(QStringLiteral("PJL2"));
            t->LakukanPencarian();
            QTRY_COMPARE(t->LV1->topLevelItemCount(), 1);
        }
        QCOMPARE(d.teksPesan(), QStringList());
    }

private:
    std::shared_ptr<print::TujuanRekam> rekam_;
};

QTEST_MAIN(TstJendelaServerPutus)
#include "tst_JendelaServerPutus.moc"
