// Windows give their memory back when they close: the cashier and the year's stock movements, each
// opened (listed) and closed a hundred times as a day at the till does, every window's accessible
// tree walked as a screen reader walks it, leave the resident size at most 3 MB above what it was
// after the first open. What stayed: the style's pixmap cache, filled anew by every window's own
// palette (some 110 KB a cashier, now held to 1 MB), the accessible cells of a report list, made anew
// at every ask and kept to the program's end (some 800 KB a year's list walked), and the allocator's
// arenas of the toolkit's painting threads, one a core, some 350 KB resident in each after the first
// windows (now two arenas for every thread). WIRAPASAR_UJI_KALI sets another count (a measurement),
// WIRAPASAR_UJI_TANPA_AKSESIBEL leaves the accessible walk out. A year's list closed or printed, and
// a big spreadsheet export, give back what they freed once the windows are drawn again (they kept
// 2.4, 36 and 74 MB resident until the next big list).
#include "documents/EksportKeExcel.h"
#include "platform/print/Dokumen.h"
#include "platform/print/Printer.h"
#include "platform/print/Tujuan.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Tema.h"
#include "reports/DaftarJendelaLaporan.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "support/DuniaJual.h"
#include "support/ProsesUji.h"
#include "support/UkuranProses.h"

#include <QAccessible>
#include <QDateEdit>
#include <QFile>
#include <QtTest>

#include <malloc.h>

#include <memory>
#include <vector>

using namespace wp;

namespace {

const QDate kHari(2024, 12, 31);

// What a screen reader asks of a window: its accessible tree, every node's name, role and state.
int jelajahi(QAccessibleInterface* a, int sisa)
{
    if (!a || sisa <= 0)
        return 0;
    (void)a->text(QAccessible::Name);
    (void)a->role();
    (void)a->state();
    int n = 1;
    const int anak = a->childCount();
    for (int i = 0; i < anak && n < sisa; ++i)
        n += jelajahi(a->child(i), sisa - n);
    return n;
}

void bacaSepertiPembacaLayar(QWidget* w)
{
    if (w && !qEnvironmentVariableIsSet("WIRAPASAR_UJI_TANPA_AKSESIBEL"))
        jelajahi(QAccessible::queryAccessibleInterface(w), 20000);
}

double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

int kaliUji()
{
#if defined(__SANITIZE_ADDRESS__)
    return 10; // the walks and reads under the sanitizer, not the figure
#endif
    return qEnvironmentVariableIsSet("WIRAPASAR_UJI_KALI") ? qEnvironmentVariableIntValue("WIRAPASAR_UJI_KALI")
                                                           : 100;
}

} // namespace

class TstMemoriJendela : public QObject {
    Q_OBJECT

    // Rounds of buka, the resident size after the first round and after the last; printed. The first
    // round fills what the program keeps once (fonts, the reading thread, the first window's pixmaps);
    // every later round's share of the rise is what windows keep.
    static void ukur(const char* nama, const std::function<void()>& buka, double batasMb)
    {
        const int kali = kaliUji();
        double mulai = 0, heapMulai = 0;
        for (int i = 0; i < kali; ++i) {
            buka();
            DuniaJual::proses(3);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (i == 0) {
                sys::kembalikanMemoriBebas();
                mulai = residentMb();
                heapMulai = heapMb();
            }
        }
        sys::kembalikanMemoriBebas();
        const double akhir = residentMb();
        qInfo("%s: %d kali, %.1f MB sesudah yang pertama, %.1f MB sesudah %d (+%.2f MB; heap +%.2f MB)", nama, kali,
              mulai, akhir, kali, akhir - mulai, heapMb() - heapMulai);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's allocator holds what is freed in its quarantine: a resident size says nothing.
        Q_UNUSED(batasMb);
        return;
#endif
        QVERIFY2(akhir - mulai <= batasMb, qPrintable(QStringLiteral("%1 MB").arg(akhir - mulai)));
    }

private slots:
    void initTestCase()
    {
        // As the program starts.
        sys::aturMemoriProses();
        ui::batasiCacheGaya();
        if (!qEnvironmentVariableIsSet("WIRAPASAR_UJI_TANPA_AKSESIBEL"))
            QAccessible::setActive(true);
    }

    void kasirDibukaDitutup()
    {
        DuniaJual d;
        for (int i = 0; i < 50; ++i)
            d.barang({{"Kode", QStringLiteral("B%1").arg(i)}, {"Nama", QStringLiteral("Barang %1").arg(i)},
                      {"HargaJual", "15000"}, {"Jumlah", "10"}});
        d.masuk();
        ukur("kasir",
             [&] {
                 CcJual* k = d.bukaKasir();
                 QVERIFY(k);
                 bacaSepertiPembacaLayar(k);
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (w->isVisible())
                         bacaSepertiPembacaLayar(w);
                 QVERIFY(k->close());
                 // The backdrop goes on its own timer; the next open comes after it, as a cashier's does.
                 QTRY_VERIFY_WITH_TIMEOUT(!ui::jendela(QStringLiteral("CcJualBack")), 10000);
             },
             3);
    }

    // 20,500 stock movements over the year before kHari: a big list (sys::kBarisDaftarBesar).
    static void isiGerakSetahun(DuniaJual& d)
    {
        DaftarJendelaLaporan();
        db::Transaksi tr(*d.db.koneksi());
        for (int i = 0; i < 20500; ++i)
            d.sisip(QStringLiteral("KeluarMasuk"),
                    {{"Faktur", QStringLiteral("F%1").arg(i)},
                     {"Tanggal", QDateTime(kHari.addDays(-(i % 365)), QTime(10, 0))},
                     {"Kode", QStringLiteral("B%1").arg(i % 500)},
                     {"Nama", QStringLiteral("Barang %1").arg(i % 500)},
                     {"Masuk", QString::number(i % 7)},
                     {"Keluar", QStringLiteral("1")},
                     {"Operator", QStringLiteral("ani")},
                     {"Status", QStringLiteral("Masuk")},
                     {"Keterangan", QStringLiteral("Pembelian")}});
        tr.commit();
    }

    // The stock movements window, brought up and listing the year.
    static EeLaporanKeluarMasuk* bukaGerakSetahun()
    {
        ui::beriFokus(QStringLiteral("EeLaporanKeluarMasuk"));
        DuniaJual::proses(3);
        auto* w = ui::jendela<EeLaporanKeluarMasuk>(QStringLiteral("EeLaporanKeluarMasuk"));
        if (!w)
            return nullptr;
        {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(kHari.addDays(-365));
            w->TxtTanggal2->setDate(kHari);
        }
        w->IsiLV1();
        w->tungguDaftar();
        return w;
    }

    void gerakStokSetahun()
    {
        DuniaJual d;
        isiGerakSetahun(d);
        d.masuk();
        ukur("gerak stok setahun",
             [&] {
                 auto* w = bukaGerakSetahun();
                 QVERIFY(w);
                 // What a reader is told of a cell is what the list shows there, asked twice alike.
                 QAccessibleInterface* daftar = QAccessible::queryAccessibleInterface(w->LV1);
                 QVERIFY(daftar && daftar->tableInterface());
                 const QModelIndex i = w->LV1->model()->index(3, 1);
                 QAccessibleInterface* sel = daftar->tableInterface()->cellAt(3, 1);
                 QVERIFY(sel);
                 QCOMPARE(sel->text(QAccessible::Name), i.data().toString());
                 QCOMPARE(daftar->tableInterface()->cellAt(3, 1), sel);
                 QCOMPARE(daftar->indexOfChild(sel), 3 * w->LV1->model()->columnCount() + 1);
                 bacaSepertiPembacaLayar(w);
                 QVERIFY(ui::tutupJendela(QStringLiteral("EeLaporanKeluarMasuk")));
             },
             3);
    }

    // A year's list let go with its window: its rows go back to the system once the windows left are
    // drawn, not at the next big list.
    void gerakStokSetahunDitutup()
    {
        DuniaJual d;
        isiGerakSetahun(d);
        d.masuk();
        const auto bukaDanTutup = [] {
            QVERIFY(bukaGerakSetahun());
            QVERIFY(DuniaJual::tutupDanLepas(QStringLiteral("EeLaporanKeluarMasuk")));
        };
        const SisaPutaran s = ukurPutaranKedua(bukaDanTutup);
        qInfo("gerak stok setahun ditutup: %.1f MB sebelum, %.1f MB sesudah", s.sebelum, s.sesudah);
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(s.naik() <= 2, qPrintable(QStringLiteral("%1 MB").arg(s.naik())));
#endif
    }

    // A year's list printed: the window's copy of its rows and the long document are freed as the
    // print ends; their pages go back to the system once the window has been drawn again, not at the
    // next big list's reload. The queue keeps a small note of each job, made after the document, as
    // the program's later allocations do: the freed pages lie below it, where the allocator does
    // not give them back by itself.
    void gerakStokSetahunDicetak()
    {
        struct Antrian final : print::Tujuan {
            print::TujuanRekam ukuran;
            std::vector<std::unique_ptr<char[]>> catatan;
            int halaman = 0;
            std::unique_ptr<print::Pengukur> pengukur() override { return ukuran.pengukur(); }
            void cetak(const print::Dokumen& dokumen) override
            {
                halaman = int(dokumen.halaman.size());
                catatan.push_back(std::make_unique<char[]>(256));
            }
        };
        DuniaJual d;
        isiGerakSetahun(d);
        d.masuk();
        auto* w = bukaGerakSetahun();
        QVERIFY(w);
        const auto antrian = std::make_shared<Antrian>();
        print::aturTujuan(antrian);
        // The first print fills what every later one shares (the printing fonts' caches).
        double tercetak = 0;
        const SisaPutaran s = ukurPutaranKedua([&] {
            w->CetakLAPORAN();
            tercetak = residentMb();
            DuniaJual::proses(3);
        });
        print::aturTujuan(nullptr);
        qInfo("cetak setahun: %d halaman; %.1f MB sebelum, %.1f MB sesudah cetak, %.1f MB setelah digambar",
              antrian->halaman, s.sebelum, tercetak, s.sesudah);
        QCOMPARE(int(antrian->catatan.size()), 2);
        QVERIFY2(antrian->halaman >= print::Printer::kHalamanPanjang, qPrintable(QString::number(antrian->halaman)));
        QVERIFY(ui::tutupJendela(QStringLiteral("EeLaporanKeluarMasuk")));
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(s.naik() <= 3, qPrintable(QStringLiteral("%1 MB").arg(s.naik())));
#endif
    }

    // The same for a big spreadsheet export: the rows it read and the workbook's cells are freed as
    // it returns, and go back to the system once the window has been drawn again. The opener that
    // recorded the file's path holds a note made after them.
    void eksporSetahun()
    {
        DuniaJual d;
        isiGerakSetahun(d);
        PasangProsesUji proses;
        const QString sql = QStringLiteral("SELECT * FROM KeluarMasuk");
        // The first export fills what every later one shares.
        double diekspor = 0;
        const SisaPutaran s = ukurPutaranKedua([&] {
            QVERIFY(!EksportKeExcel(*d.db.koneksi(), sql).isEmpty());
            diekspor = residentMb();
            DuniaJual::proses(3);
        });
        QCOMPARE(proses->dibuka.size(), 2);
        qInfo("ekspor setahun: %.1f MB sebelum, %.1f MB sesudah ekspor, %.1f MB setelah digambar", s.sebelum,
              diekspor, s.sesudah);
        for (const QString& f : proses->dibuka)
            QFile::remove(f);
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(s.naik() <= 3, qPrintable(QStringLiteral("%1 MB").arg(s.naik())));
#endif
    }
};

QTEST_MAIN(TstMemoriJendela)
#include "tst_MemoriJendela.moc"
