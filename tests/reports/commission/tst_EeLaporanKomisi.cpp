// The commission report: the shares of the two profit sums (quotient first, then the product with the
// unrounded sum, every label rounded half to even), the two kinds' rows in order with their numbers
// on both engines, the print's summary and rows under one head, and, on the shipped schema without
// the customer kind, one notice, "--" and no print.
#include "reports/commission/CetakKomisi.h"
#include "reports/commission/EeLaporanKomisi.h"
#include "reports/commission/LaporanKomisi.h"

#include "DuniaAnalisis.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

QStringList nilaiDari(const std::array<QString, 10>& n)
{
    return QStringList(n.begin(), n.end());
}

// An IsiCetakLaporan as the window leaves it: rows and the value labels.
IsiCetakLaporan isiKomisi(int baris, const QHash<QString, QString>& label = {})
{
    IsiCetakLaporan isi;
    isi.judul = QStringLiteral("LAPORAN KOMISI-KOMISI");
    isi.kepala =
        std::array<QString, 3>{QStringLiteral("APOTEK SEHAT"), QString(), QStringLiteral("Jl. Raya 1")};
    isi.teks = label;
    isi.teks.insert(QStringLiteral("TxtTgl1"), QStringLiteral("09 February 2024"));
    isi.teks.insert(QStringLiteral("TxtTgl2"), QStringLiteral("10 March 2024"));
    for (int i = 1; i <= baris; ++i)
        isi.baris << QStringList{QString::number(i),           QStringLiteral("F%1").arg(i),
                                 QStringLiteral("10-03-2024"), QStringLiteral("100"),
                                 QStringLiteral("25"),         QStringLiteral("UMUM")};
    return isi;
}

} // namespace

class TstEeLaporanKomisi : public QObject {
    Q_OBJECT

private slots:
    void nilai_data()
    {
        QTest::addColumn<double>("umum");
        QTest::addColumn<double>("rs");
        QTest::addColumn<QStringList>("nilai");
        // 3.5 of the doctor and the room and 0.5 of the director go to the even neighbour.
        QTest::newRow("16 dan 5") << 16.0 << 5.0
                                  << QStringList{"16", "5", "4", "2", "4", "1", "3", "0", "2", "2"};
        // The total label rounds 1234.5 down to 1234, but the doctor's share is of 1234.5.
        QTest::newRow("1234.5") << 1234.5 << 0.0
                                << QStringList{"1234", "0", "270", "154", "270", "77", "254", "39", "0", "0"};
        QTest::newRow("negatif") << -16.0 << 0.0
                                 << QStringList{"-16", "0", "-4", "-2", "-4", "-1", "-3", "0", "0", "0"};
        QTest::newRow("nol") << 0.0 << 0.0 << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    }
    void nilai()
    {
        QFETCH(double, umum);
        QFETCH(double, rs);
        QFETCH(QStringList, nilai);
        QCOMPARE(nilaiDari(NilaiKomisi(umum, rs)), nilai);
    }

    void jendela_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("peka");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::newRow(qPrintable(j)) << j << false;
            QTest::newRow(qPrintable(j + " kolom peka huruf")) << j << true;
        }
    }
    void jendela()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, peka);
        DuniaAnalisis d(jenis);
        // The kinds match without regard to case or blanks, whatever the column's own comparison.
        d.tambahKolom(QStringLiteral("PelangganJenis"), peka);
        const QDate hari = DuniaLaporan::kHariIni;
        auto jual = [&](const char* f, const QVariant& tgl, const char* kind, const QVariant& hpp,
                        const char* laba) {
            d.header(QString::fromLatin1(f), tgl,
                     {{"PelangganJenis", QString::fromLatin1(kind)},
                      {"HPP", hpp},
                      {"Laba", QString::fromLatin1(laba)}});
        };
        jual("U2", hari, "UMUM", "12500.50", "6");
        jual("U1", hari.addDays(-30), "umum", "x", "10");
        jual("R1", hari, " Rs ", QVariant(), "5");
        jual("U3", hari.addDays(-31), "UMUM", "1", "1000");               // before the range
        jual("U9", hari.addDays(1), "UMUM", "1", "1000");                 // after it
        jual("U8", QDateTime(hari, QTime(0, 0, 1)), "UMUM", "1", "1000"); // later than the end day's midnight
        jual("L1", hari, "LAIN", "1", "1000");
        auto* w = d.bukaLaporan<EeLaporanKomisi>(QStringLiteral("EeLaporanKomisi"));
        QVERIFY(w);
        QCOMPARE(d.pesan.jumlah(), 0);
        QCOMPARE(w->TxtTanggal1->date(), hari.addDays(-30));
        QCOMPARE(w->TxtTanggal2->date(), hari);
        QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN KOMISI-KOMISI"));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 0), (QStringList{"1", "2", "1"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"U1", "U2", "R1"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 2), (QStringList{"09-02-2024", "10-03-2024", "10-03-2024"}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 3), (QStringList{"0", "12500.5", ""}));
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 5), (QStringList{"umum", "UMUM", " Rs "}));
        QStringList label;
        for (int i = 0; i < 10; ++i)
            label << w->nilai(i)->text();
        QCOMPARE(label, (QStringList{"16", "5", "4", "2", "4", "1", "3", "0", "2", "2"}));
        QCOMPARE(w->TxtTotalKomisi->text(), QStringLiteral("--"));
        QVERIFY(w->TxtTotalKomisi->isHidden());

        // Letters in Laba show as stored and add nothing; a reload starts both sums from 0 again.
        jual("U0", hari, "UMUM", "1", "abc");
        w->IsiLV1();
        w->IsiLV1();
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 4), (QStringList{"abc", "10", "6", "5"}));
        QCOMPARE(w->TxtTotalLabaUMUM->text(), QStringLiteral("16"));

        // An end before the start: no rows, and the sums are real zeros.
        w->TxtTanggal2->setDate(hari.addDays(-40));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtKomisiDokter->text(), QStringLiteral("0"));
        QCOMPARE(w->TxtTotalLabaRS->text(), QStringLiteral("0"));
    }

    // A failing read is said once and shows no sums.
    void gagal()
    {
        DuniaAnalisis d;
        d.tambahKolom(QStringLiteral("PelangganJenis"));
        d.header(QStringLiteral("U1"), DuniaLaporan::kHariIni, {{"PelangganJenis", "UMUM"}, {"Laba", "16"}});
        auto* w = d.bukaLaporan<EeLaporanKomisi>(QStringLiteral("EeLaporanKomisi"));
        QVERIFY(w);
        QCOMPARE(w->TxtKomisiDokter->text(), QStringLiteral("4"));
        // Each activation reloads; TampilkanUserName changes nothing here.
        d.header(QStringLiteral("U2"), DuniaLaporan::kHariIni, {{"PelangganJenis", "UMUM"}, {"Laba", "16"}});
        w->TampilkanUserName();
        QCOMPARE(w->LV1->topLevelItemCount(), 1);
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        ui::beriFokus(QStringLiteral("EeLaporanKomisi"));
        DuniaLaporan::proses();
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QCOMPARE(w->TxtKomisiDokter->text(), QStringLiteral("7"));
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE PenjualanGlobal RENAME TO PenjualanGlobalX"));
        w->IsiLV1();
        w->IsiLV1();
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(w->TxtKomisiDokter->text(), QString());
        QCOMPARE(w->TxtTotalLabaUMUM->text(), QString());
    }

    // The shipped schema has no customer kind: one notice per opening, the labels keep "--" and the
    // print prints nothing.
    void tanpaJenis()
    {
        DuniaAnalisis d;
        d.header(QStringLiteral("U1"), DuniaLaporan::kHariIni, {{"Laba", "16"}});
        auto rekam = print::aturTujuanUji();
        auto* w = d.bukaLaporan<EeLaporanKomisi>(QStringLiteral("EeLaporanKomisi"));
        QVERIFY(w);
        QCOMPARE(d.pesan.jumlah(), 1);
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Laporan Komisi"));
        QVERIFY(d.pesan.terakhir().teks.contains(QStringLiteral("PelangganJenis")));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w->nilai(i)->text(), QStringLiteral("--"));
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        ui::beriFokus(QStringLiteral("EeLaporanKomisi"));
        DuniaLaporan::proses();
        w->TxtTanggal1->setDate(DuniaLaporan::kHariIni.addDays(-1));
        QCOMPARE(d.pesan.jumlah(), 1);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(rekam->dicoba.size(), 0);
        print::aturTujuan(nullptr);

        // Opened again, it tells again.
        QTest::mouseClick(w->CmdKeluar, Qt::LeftButton);
        DuniaLaporan::proses();
        QVERIFY(!ui::termuat(QStringLiteral("EeLaporanKomisi")));
        QVERIFY(d.bukaLaporan<EeLaporanKomisi>(QStringLiteral("EeLaporanKomisi")));
        QCOMPARE(d.pesan.jumlah(), 2);
    }

    void cetak()
    {
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            print::Printer p(rekam);
            IsiCetakLaporan isi = isiKomisi(3, {{"TxtTotalLabaUMUM", "1500"},
                                                {"TxtTotalLabaRS", "--"},
                                                {"TxtKomisiRS", "2"},
                                                {"TxtKomisiRS2", "2"},
                                                {"TxtKomisiKaryawanInstalasiFarmasi", "200"},
                                                {"TxtKomisiKaryawanInstalasiFarmasi2", "50"},
                                                {"TxtKomisiDokter", "1234567"}});
            isi.baris[1][0] = QStringLiteral("2");
            isi.baris[2][0] = QStringLiteral("1"); // the list numbers RS rows from 1; the print counts on
            CetakLaporan(p, CetakanKomisi(isi), isi);
        }
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QCOMPARE(dok.halaman.size(), 1);
        const QStringList b = dok.baris(0);
        const QStringList harap{"3:APOTEK SEHAT",
                                "3:Jl. Raya 1",
                                "3:LAPORAN KOMISI-KOMISI",
                                "3:Periode|47::|50:09 February 2024 - 10 March 2024",
                                "3:Total Laba dari Pelanggan UMUM (16%)|47::|50:Rp. 1,500",
                                "3:Total Laba dari Krywn RS (5%)|47::|50:Rp. 0",
                                "3:KomisiRS (2%Umum + 2.5%RS)|47::|50:2+2 = Rp. 4",
                                "3:Kywn Farmasi (3.29%Umum + 2.5%RS)|47::|50:200+50 = Rp. 250",
                                "3:KomisiDokter (3.5%Umum)|47::|50:Rp. 1,234,567",
                                "3:KomisiRuangan (3.5%Umum)|47::|50:Rp. 0",
                                "3:KomisiKaryawanNonMedis (1%Umum)|47::|50:Rp. 0",
                                "3:KomisiDirekturRS (0.5%Umum)|47::|50:Rp. 0",
                                "5:" + QString(119, QLatin1Char('_')),
                                "5:No.|15:Faktur|40:Tanggal|60:HPP|80:Laba|100:Jenis Pel",
                                "5:" + QString(119, QLatin1Char('_')),
                                "5: 1 |15:F1|40:10-03-2024|60:100|80:25|100:UMUM",
                                "5: 2 |15:F2|40:10-03-2024|60:100|80:25|100:UMUM",
                                "5: 3 |15:F3|40:10-03-2024|60:100|80:25|100:UMUM",
                                "5:" + QString(119, QLatin1Char('_'))};
        QCOMPARE(b, harap);
        // The head in bold 10, the rows in 6; the blank lines keep their places between them.
        const QList<print::Item> t = dok.teks(0);
        QVERIFY(t.first().huruf.tebal);
        QCOMPARE(t.first().huruf.ukuran, 10.0);
        QVERIFY(!t.last().huruf.tebal);
        QCOMPARE(t.last().huruf.ukuran, 6.0);
        QCOMPARE(t.first().huruf.nama, QStringLiteral("Verdana"));
        auto y = [&](const QString& awal) {
            for (const print::Item& i : t)
                if (i.teks.startsWith(awal))
                    return i.y;
            return -1.0;
        };
        // An empty Nilai02 leaves its line; blank lines after the RS profit and after the block.
        QVERIFY(y("Jl. Raya 1") - y("APOTEK SEHAT") > 1.5 * (y("LAPORAN KOMISI") - y("Jl. Raya 1")) / 2);
        QVERIFY(y("KomisiRS") - y("Total Laba dari Krywn") >
                1.5 * (y("Total Laba dari Krywn") - y("Total Laba dari Pel")));
    }

    // The print breaks no page of its own: 200 rows stand under one head and flow onto further
    // sheets without one, none lost; an empty list prints nothing.
    void cetakPanjang()
    {
        auto rekam = std::make_shared<print::TujuanRekam>();
        {
            print::Printer p(rekam);
            const IsiCetakLaporan isi = isiKomisi(200);
            CetakLaporan(p, CetakanKomisi(isi), isi);
            const IsiCetakLaporan kosong = isiKomisi(0);
            CetakLaporan(p, CetakanKomisi(kosong), kosong);
        }
        QCOMPARE(rekam->dokumen.size(), 1);
        const print::Dokumen& dok = rekam->terakhir();
        QVERIFY(dok.halaman.size() >= 2);
        int judul = 0;
        QStringList nomor;
        for (int h = 0; h < dok.halaman.size(); ++h)
            for (const QString& l : dok.baris(h)) {
                if (l.contains(QStringLiteral("LAPORAN KOMISI-KOMISI")))
                    ++judul;
                if (l.contains(QStringLiteral("|40:10-03-2024")))
                    nomor << l.section(QLatin1Char('|'), 0, 0);
            }
        QCOMPARE(judul, 1);
        QCOMPARE(nomor.size(), 200);
        QCOMPARE(nomor.last(), QStringLiteral("5: 200 "));
        QVERIFY(dok.baris(1).first().startsWith(QStringLiteral("5: ")));
    }

    void tataDanKeluar()
    {
        DuniaAnalisis d;
        auto* w = d.bukaLaporan<EeLaporanKomisi>(QStringLiteral("EeLaporanKomisi"));
        QVERIFY(w);
        w->aturTata(9000, 15000);
        QCOMPARE(w->LV1->size(), QSize(ui::twip(14500), ui::twip(5900)));
        QCOMPARE(w->CmdKeluar->pos(), QPoint(ui::twip(13400), ui::twip(8000)));
        QCOMPARE(w->CmdCetak->pos(), QPoint(ui::twip(4920), ui::twip(8000)));
        w->Timer1_Timer();
        QCOMPARE(w->TxtTgl1->text(), QStringLiteral("09 February 2024"));
        QCOMPARE(w->TxtTgl2->text(), QStringLiteral("10 March 2024"));
        QTest::mouseClick(w->CmdKeluar, Qt::LeftButton);
        DuniaLaporan::proses();
        QVERIFY(!ui::termuat(QStringLiteral("EeLaporanKomisi")));
    }
};

QTEST_MAIN(TstEeLaporanKomisi)
#include "tst_EeLaporanKomisi.moc"
