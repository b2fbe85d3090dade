// The payables and receivables reports and the instalment histories as windows: the year back to
// today as the default range (day -365 in, -366 out), the status words in any case, the history's
// fresh empty code, its party block, and its print of the code as typed.
#include "reports/EeLaporanHutang.h"

#include "DuniaLaporan.h"

#include "platform/print/Tujuan.h"

#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// One window class serves both sides: EeLaporanHutang also stands behind EeLaporanPiutang, and
// EeLaporanBayarHutang behind EeLaporanBayarPiutang. Each test therefore runs twice and builds the
// table, column and control names from the row's word.
class TstEeLaporanHutang : public QObject {
    Q_OBJECT

private slots:
    // The word in "tabel" is used as table name, as amount column, as the start of the "Awal"
    // column, and in capitals in the report's title.
    void hutangPiutang_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("tabel");
        QTest::newRow("hutang") << "EeLaporanHutang"
                                << "Hutang";
        QTest::newRow("piutang") << "EeLaporanPiutang"
                                 << "Piutang";
    }
    void hutangPiutang()
    {
        QFETCH(QString, nama);
        QFETCH(QString, tabel);
        DuniaLaporan d;
        // Adds a debt dated the given number of days from today. Each is 1000, so the total tells
        // how many rows were counted. No paid amount is set.
        auto baris = [&](const char* f, int hari, const char* st) {
            d.sisip(tabel, {{"Faktur", f},
                            {"Tanggal", DuniaLaporan::kHariIni.addDays(hari)},
                            {tabel + "Awal", "1000"},
                            {tabel, "1000"},
                            {"Status", st}});
        };
        // Two open debts on either side of the range's edge and a settled one from today. H366
        // must stay out, hence a total of 2,000 and not 3,000.
        baris("H365", -365, "Belum lunas");
        baris("H366", -366, "Belum lunas");
        baris("H0", 0, "Lunas");
        auto* w = d.bukaLaporan<EeLaporanHutang>(nama);
        QVERIFY(w);
        QCOMPARE(w->objectName(), nama);
        QCOMPARE(w->TxtLunasBelumLunas->objectName(), QStringLiteral("TxtLunasBelumLunas"));
        QCOMPARE(w->TxtAwal->objectName(), QStringLiteral("Txt") + tabel + QStringLiteral("Awal"));
        QStringList f = DuniaLaporan::kolom(w->LV1, 1);
        // Sorted because the test is about which rows are listed, not their order.
        f.sort();
        QCOMPARE(f, (QStringList{"H0", "H365"}));
        QCOMPARE(w->TxtAwal->text(), QStringLiteral("2,000"));
        QCOMPARE(w->TxtDibayar->text(), QStringLiteral("0")); // never paid: empty cells, 0 in the total
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN ") + tabel.toUpper());
        // Typed in small letters, the status still finds H365 and drops H0, and the title shows it
        // in capitals.
        DuniaLaporan::ketik(w->TxtLunasBelumLunas, QStringLiteral("belum lunas"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"H365"});
        QCOMPARE(w->TxtHeader->text(),
                 QStringLiteral("LAPORAN ") + tabel.toUpper() + QStringLiteral(" BELUM LUNAS"));
        // A part of a status word is no status: it matches nothing, and the total and title become
        // empty, not "0".
        DuniaLaporan::ketik(w->TxtLunasBelumLunas, QStringLiteral("BEL"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtSisa->text(), QString());
        QCOMPARE(w->TxtHeader->text(), QString());
    }

    void riwayat_data()
    {
        QTest::addColumn<bool>("piutang");
        QTest::newRow("hutang") << false;
        QTest::newRow("piutang") << true;
    }
    void riwayat()
    {
        QFETCH(bool, piutang);
        // P and H build all names of one side, for instance MASTERSUPLIER, BayarHutang and
        // SuplierKode.
        const QString P = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Suplier");
        const QString H = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
        DuniaLaporan d;
        // The spaces around the address and the 23 letters of the name are there on purpose: the
        // window must trim the first, the print must cut the second.
        d.sisip(QStringLiteral("MASTER") + P.toUpper(), {{"Kode", "S01"},
                                                         {"Nama", "Sinar Jaya Abadi Makmur"},
                                                         {"Alamat", " Jl. Pasar "},
                                                         {"Telpon", "0812"}});
        // 61 payments of 1000 add up to 61,000 and run onto a second printed page.
        for (int i = 0; i < 61; ++i)
            d.sisip(QStringLiteral("Bayar") + H, {{"Faktur", QStringLiteral("B-%1").arg(i)},
                                                  {"Tanggal", DuniaLaporan::kHariIni},
                                                  {P + "Kode", "S01"},
                                                  {P + "Nama", "Sinar Jaya Abadi Makmur"},
                                                  {"Tunai", "1000"}});
        auto* w = d.bukaLaporan<EeLaporanBayarHutang>(QStringLiteral("EeLaporanBayar") + H);
        QVERIFY(w);
        QCOMPARE(w->TxtKode->objectName(), QStringLiteral("Txt") + P + QStringLiteral("Kode"));
        QCOMPARE(w->TxtKode->currentText(), QString());
        QCOMPARE(w->TxtKode->itemText(1), QStringLiteral("S01"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0); // a fresh window: the empty code finds nothing
        QCOMPARE(w->TxtTotalTunai->text(), QString());
        QCOMPARE(w->TxtNama->text(), QString());
        QCOMPARE(w->TxtTanggal1->date(), DuniaLaporan::kHariIni.addDays(-365));

        // Spaces and small letters don't hinder the search. The party block shows the code as S01,
        // while the combo keeps the typed text, which the print uses below.
        DuniaLaporan::ketik(w->TxtKode, QStringLiteral(" s01 "));
        QCOMPARE(w->LV1->topLevelItemCount(), 61);
        QCOMPARE(w->TxtKode2->text(), QStringLiteral("S01"));
        QCOMPARE(w->TxtAlamat->text(), QStringLiteral("Jl. Pasar"));
        QCOMPARE(w->TxtTotalTunai->text(), QStringLiteral("61,000"));
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("HISTORY ANGSURAN ") + H.toUpper());

        // The recording target is taken away again before the checks, since a failing QCOMPARE
        // returns at once and would otherwise leave it set for the next row.
        auto rekam = print::aturTujuanUji();
        w->CetakLAPORAN();
        print::aturTujuan(nullptr);
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 2);
        QVERIFY(dok.baris(1).contains(QStringLiteral("5:Kode ") + P + QStringLiteral("|24::|26: s01 ")));
        // The name is cut after 15 characters, "Sinar Jaya Abad", to fit its column.
        QVERIFY(dok.baris(0).value(10).contains(QStringLiteral("|115:Sinar Jaya Abad|")));

        // The word for all parties works in small letters too. It is shown back as typed, and with
        // no single party the name stays empty.
        DuniaLaporan::ketik(w->TxtKode, QStringLiteral("semua"));
        QCOMPARE(w->LV1->topLevelItemCount(), 61);
        QCOMPARE(w->TxtKode2->text(), QStringLiteral("semua"));
        QCOMPARE(w->TxtNama->text(), QString());
    }
};

QTEST_MAIN(TstEeLaporanHutang)
#include "tst_EeLaporanHutang.moc"
