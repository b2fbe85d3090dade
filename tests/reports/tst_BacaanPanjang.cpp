// A long reload of the report windows read through the frame runs off the window's thread: the change
// returns at once, the window's timers answer while it reads, and it still ends in the whole list and
// its totals: the movements (the frame's own reload), the detailed sales per customer and the gross
// profit (their own reloads through the frame). The movements show their first rows with the
// engine's totals while the rest comes in, a change meanwhile lets the read go, and a server session
// lost midway is said once.
#include "commission/DuniaAnalisis.h"

#include "reports/commission/EeLaporanJualPerPelanggan.h"
#include "reports/commission/EeLaporanLabaKotor.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "platform/ui/Jendela.h"
#include "startup/Global.h"
#include "support/BacaanUji.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace wp;

namespace {

constexpr int kGanda = 8; // the two rows, today and yesterday, doubled into 512

// The table's rows doubled kali times over.
void gandakan(DuniaLaporan& d, const QString& tabel, const QString& kolom, int kali)
{
    for (int i = 0; i < kali; ++i)
        d.db.koneksi()->execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1").arg(tabel, kolom));
}

template <class Jendela> Jendela* buka(DuniaAnalisis& d, const char* nama)
{
    return d.bukaLaporan<Jendela>(QString::fromLatin1(nama));
}

// The window of the test row with its rows of today and yesterday, and the label of its first total.
struct Jendela {
    JendelaLaporan* w = nullptr;
    QLabel* total = nullptr;
};

Jendela siapkan(DuniaAnalisis& d, const QString& jendela)
{
    const QDate hari = DuniaLaporan::kHariIni;
    if (jendela == QLatin1String("EeLaporanKeluarMasuk")) {
        for (const QDate& t : {hari, hari.addDays(-1)})
            d.sisip(QStringLiteral("KeluarMasuk"), {{"Faktur", "F1"},
                                                    {"Tanggal", QDateTime(t, QTime(0, 0))},
                                                    {"Kode", "BRG1"},
                                                    {"Masuk", "2"},
                                                    {"Keluar", "0"},
                                                    {"Status", "Masuk"}});
        gandakan(d, QStringLiteral("KeluarMasuk"),
                 QStringLiteral("Faktur, Tanggal, Kode, Masuk, Keluar, Status"), kGanda);
        auto* g = buka<EeLaporanKeluarMasuk>(d, "EeLaporanKeluarMasuk");
        return {g, g ? g->TxtMasuk : nullptr};
    }
    for (const QDate& t : {hari, hari.addDays(-1)})
        d.header(QStringLiteral("PJL1"), t, {{"HPP", "3"}, {"Laba", "1"}, {"PelangganKode", ""}});
    gandakan(d, QStringLiteral("PenjualanGlobal"),
             QStringLiteral("Faktur, Tanggal, HPP, Laba, PelangganKode"), kGanda);
    if (jendela == QLatin1String("EeLaporanLabaKotor")) {
        auto* l = buka<EeLaporanLabaKotor>(d, "EeLaporanLabaKotor");
        return {l, l ? l->TxtTotalHPP : nullptr};
    }
    auto* p = buka<EeLaporanJualPerPelanggan>(d, "EeLaporanJualPerPelanggan");
    return {p, p ? p->TxtTotalHPP : nullptr};
}

// Each window on each engine at hand.
void tabelJendela()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QString>("jendela");
    QTest::addColumn<QString>("total");   // the first total's text over the 512 rows
    QTest::addColumn<QString>("separuh"); // over today's 256
    const QList<QStringList> jendela{{"EeLaporanKeluarMasuk", "1,024", "512"},
                                     {"EeLaporanJualPerPelanggan", "1,536", "768"},
                                     {"EeLaporanLabaKotor", "1536", "768"}};
    for (const QString& jenis : DatabaseUji::jenisTersedia())
        for (const QStringList& j : jendela)
            QTest::newRow(qPrintable(j[0] + QLatin1Char('/') + jenis)) << jenis << j[0] << j[1] << j[2];
}

} // namespace

class TstBacaanPanjang : public QObject {
    Q_OBJECT

private slots:
    void menjawabSaatMembaca_data() { tabelJendela(); }
    void menjawabSaatMembaca()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, jendela);
        QFETCH(QString, total);
        DuniaAnalisis d(jenis);
        const auto [w, label] = siapkan(d, jendela);
        QVERIFY(w && label);
        int selama = 0;
        QTimer tanya;
        tanya.setInterval(0);
        connect(&tanya, &QTimer::timeout, w, [&, w = w] { selama += w->sedangMembaca() ? 1 : 0; });
        const TanpaTunggu tanpa;
        PembacaTertahan tahan(*KoneksiDatabase);
        w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
        QVERIFY(w->sedangMembaca());
        // The window answers while its read waits its turn; once the read runs, a short one may end
        // before the event loop comes round again.
        tanya.start();
        QTRY_VERIFY(selama > 0);
        tahan.lepas();
        w->tungguDaftar();
        tanya.stop();
        QCOMPARE(w->LV1->topLevelItemCount(), 1 << (kGanda + 1));
        QCOMPARE(label->text(), total);
        QVERIFY(!w->sedangMembaca());
    }

    // The list may show its first rows with the engine's totals before the last row is read (a read of
    // 512 rows may also end first), each showing with the period's final totals, while a query the
    // window runs meanwhile is answered; then every row with the same totals.
    void barisPertamaDenganTotal_data() { DatabaseUji::tambahKolomJenis(); }
    void barisPertamaDenganTotal()
    {
        QFETCH(QString, jenis);
        DuniaAnalisis d(jenis);
        const auto [w, label] = siapkan(d, QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w && label);
        QList<bool> lengkap;
        QList<int> baris;
        QStringList teks;
        connect(w, &JendelaLaporan::daftarTampil, w, [&, w = w, label = label](bool l) {
            lengkap << l;
            baris << w->LV1->topLevelItemCount();
            teks << label->text();
        });
        int ditanya = 0;
        QTimer tanya;
        tanya.setInterval(0);
        connect(&tanya, &QTimer::timeout, w, [&, w = w] {
            if (!w->sedangMembaca())
                return;
            QCOMPARE(KoneksiDatabase->query(QStringLiteral("SELECT COUNT(*) FROM KeluarMasuk")).size(), 1);
            ++ditanya;
        });
        const TanpaTunggu tanpa;
        PembacaTertahan tahan(*KoneksiDatabase);
        tanya.start();
        w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
        // Answered at least once while the read waits its turn: a short read may end before the
        // event loop comes round again once it runs.
        QTRY_VERIFY(ditanya > 0);
        tahan.lepas();
        w->tungguDaftar();
        tanya.stop();
        QCOMPARE(lengkap.last(), true);
        QCOMPARE(lengkap.count(true), 1);
        QCOMPARE(baris.last(), 1 << (kGanda + 1));
        QCOMPARE(teks.last(), QStringLiteral("1,024"));
        QCOMPARE(w->LV1->teks(baris.last() - 1, 0), QString::number(baris.last()));
        for (qsizetype i = 0; i + 1 < lengkap.size(); ++i) {
            QVERIFY2(baris[i] > 0 && baris[i] <= baris.last(), QByteArray::number(baris[i]));
            QCOMPARE(teks[i], QStringLiteral("1,024"));
        }
    }

    // The read's session lost on the server midway: the window says so once and leaves the list and
    // its totals empty; the next reload reads every row again.
    void sesiHilangSaatMembaca()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        DuniaAnalisis d(QStringLiteral("mariadb"));
        const auto [w, label] = siapkan(d, QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w && label);
        // Rows longer than the server's network buffer: it is never more than a few rows ahead.
        d.db.koneksi()->execute(QStringLiteral("UPDATE KeluarMasuk SET Keterangan = REPEAT('x', 40000)"));
        const db::KoneksiPtr lain = d.db.bukaLagi();
        // A session lost before the first of its answer came is read again once, unseen: its repeat is
        // killed too, so the loss always reaches the window, once.
        QList<qulonglong> dibunuh;
        QTimer tanya;
        tanya.setInterval(0);
        connect(&tanya, &QTimer::timeout, w, [&, w = w] {
            if (dibunuh.size() >= 2 || !w->sedangMembaca())
                return;
            const db::Rows r = lain->query(
                QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                               "AND ID <> CONNECTION_ID() AND INFO LIKE ?"),
                {QStringLiteral("SELECT Faktur, Tanggal%")});
            for (const db::Baris b : r) {
                const qulonglong id = b.nilai(0).toULongLong();
                if (dibunuh.contains(id))
                    continue;
                lain->execute(QStringLiteral("KILL CONNECTION ?"), {id});
                dibunuh << id;
                return;
            }
        });
        const int pesan = d.pesan.jumlah();
        {
            const TanpaTunggu tanpa;
            tanya.start();
            w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
            w->tungguDaftar();
            tanya.stop();
        }
        QVERIFY(!dibunuh.isEmpty());
        QCOMPARE(d.pesan.jumlah(), pesan + 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(label->text(), QString());
        w->IsiLV1();
        QCOMPARE(w->LV1->topLevelItemCount(), 1 << (kGanda + 1));
        QCOMPARE(label->text(), QStringLiteral("1,024"));
    }

    // The movements window closed while another workstation holds their table locked: the window goes
    // at once, and with it every statement its read had waiting on the server, none sent again.
    void ditutupSaatTabelTerkunci()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        DuniaAnalisis d(QStringLiteral("mariadb"));
        const auto [w, label] = siapkan(d, QStringLiteral("EeLaporanKeluarMasuk"));
        QVERIFY(w && label);
        const db::KoneksiPtr pengunci = d.db.bukaLagi();
        const db::KoneksiPtr lihat = d.db.bukaLagi();
        const QVariant idPengunci = pengunci->query(QStringLiteral("SELECT CONNECTION_ID() AS i")).at(0).nilai(0);
        const auto menunggu = [&] {
            return lihat
                ->query(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST "
                                       "WHERE DB = DATABASE() AND ID <> CONNECTION_ID() AND ID <> ? "
                                       "AND INFO LIKE ?"),
                        {idPengunci, QStringLiteral("%KeluarMasuk%")})
                .at(0)
                .nilai(0)
                .toInt();
        };
        pengunci->execute(QStringLiteral("LOCK TABLES KeluarMasuk WRITE"));
        {
            const TanpaTunggu tanpa;
            w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
            QTRY_VERIFY_WITH_TIMEOUT(menunggu() > 0, 5000);
            QTest::qWait(200);
            QVERIFY(w->sedangMembaca());
            QElapsedTimer jam;
            jam.start();
            QVERIFY(ui::tutupJendela(QStringLiteral("EeLaporanKeluarMasuk")));
            QVERIFY(!ui::jendela(QStringLiteral("EeLaporanKeluarMasuk")));
            // Within half a second of the close; the bound leaves room for a loaded machine, and is
            // far below the server's read limit of 10 s that each statement would otherwise wait out.
            QTRY_COMPARE_WITH_TIMEOUT(menunggu(), 0, 2000);
            QVERIFY2(jam.elapsed() < 2000, qPrintable(QString::number(jam.elapsed())));
            // Nor is any sent again on a new session afterwards.
            QTest::qWait(500);
            QCOMPARE(menunggu(), 0);
        }
        pengunci->execute(QStringLiteral("UNLOCK TABLES"));
    }

    // A change that arrives while a read goes on (a timer's) lets it go: the list is the change's.
    void diubahSaatMembaca_data() { tabelJendela(); }
    void diubahSaatMembaca()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, jendela);
        QFETCH(QString, separuh);
        DuniaAnalisis d(jenis);
        const auto [w, label] = siapkan(d, jendela);
        QVERIFY(w && label);
        const QDate hari = DuniaLaporan::kHariIni;
        int tampil = 0;
        connect(w, &JendelaLaporan::daftarTampil, w, [&](bool lengkap) { tampil += lengkap; });
        const TanpaTunggu tanpa;
        PembacaTertahan tahan(*KoneksiDatabase);
        QTimer::singleShot(0, w, [w = w, hari, &tahan] {
            w->TxtTanggal1->setDate(hari);
            tahan.lepas();
        });
        w->TxtTanggal1->setDate(hari.addDays(-1));
        QVERIFY(w->sedangMembaca());
        QTRY_COMPARE(w->TxtTanggal1->date(), hari);
        w->tungguDaftar();
        QCOMPARE(tampil, 1);
        QCOMPARE(w->LV1->topLevelItemCount(), 1 << kGanda);
        QCOMPARE(label->text(), separuh);
    }
};

QTEST_MAIN(TstBacaanPanjang)
#include "tst_BacaanPanjang.moc"
