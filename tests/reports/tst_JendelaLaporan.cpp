// The report frame's variants on a window of its own, on both engines: a report without a period,
// the title's name and place, fillers by name in the load's order (a NULL value adds no entry, a
// failing one is said), refills at activation with one reload, an event-log row per real activation
// (none behind a message box), no reload on a change where the report says so, the buttons with
// their tops at H - 1000 or fixed, and the one button a filter shows.
#include "reports/JendelaLaporan.h"

#include "DuniaLaporan.h"
#include "support/BacaanUji.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest>

using namespace wp;

namespace {

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

FilterLaporan filterDari(const char* nama, int kiri, const char* tabel, const char* kolom,
                         const char* pengisi, const char* sumber)
{
    FilterLaporan f{L("Lbl") + L(nama),
                    L(nama),
                    kiri,
                    1200,
                    L("Txt") + L(nama),
                    kiri,
                    1440,
                    2055,
                    360,
                    {L("SEMUA")},
                    L("SEMUA"),
                    IsiDariTabel{L(tabel), L(kolom)},
                    L("SEMUA"),
                    KondisiSama(L(sumber), true)};
    f.pengisi = L(pengisi);
    return f;
}

// Items by category and supplier; no period.
BentukLaporan bentukUji()
{
    BentukLaporan b;
    b.nama = L("JendelaUji");
    b.judulAwal = L("LAPORAN UJI");
    b.tabel = L("MASTERBARANG");
    b.kolomTanggal.clear();
    b.periode = false;
    b.hariMundur = std::nullopt;
    b.kolom = {{L("Kode"), 1500, L("Kode")}, {L("Jumlah"), 1500, L("Jumlah"), BentukSel::Angka}};
    b.filter = {filterDari("Kategori", 120, "Kategori", "Kategori", "TampilkanKATEGORI", "Kategori"),
                filterDari("Suplier", 2280, "MASTERSUPLIER", "Kode", "TampilkanSuplier", "SuplierKode")};
    b.isiSaatMuat = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
    b.namaJudul = L("TxtJudul");
    b.kiriJudul = 4800;
    b.atasJudul = 120;
    b.warnaTetap = WarnaRgb{160, 190, 230};
    b.tombol = {{L("CmdCetak"), L("Cetak"), 120, 2055, L("CetakSatu")},
                {L("CmdCetakDua"), L("Cetak Dua"), 2280, 2055, L("CetakDua")},
                {L("CmdProses"), L("PROSES"), 9240, 3255, L("CetakDua"), 1200, 615}};
    b.tombolMenurut = [](const QStringList& t) -> std::optional<QString> {
        if (t.value(0).trimmed() == QLatin1String("DUA"))
            return L("CmdCetakDua");
        if (FilterSemua(t.value(0)))
            return L("CmdCetak");
        return std::nullopt;
    };
    return b;
}

} // namespace

class JendelaUji : public JendelaLaporan {
    Q_OBJECT
public:
    explicit JendelaUji(BentukLaporan b) : JendelaLaporan(std::move(b), TataCetakLaporan()) { muat(); }
    Q_INVOKABLE void IsiLV1() override
    {
        ++muatUlang;
        JendelaLaporan::IsiLV1();
    }
    using JendelaLaporan::muatUlangAlir;
    using JendelaLaporan::Sementara;
    Q_INVOKABLE void CetakSatu() { klik << 1; }
    Q_INVOKABLE void CetakDua() { klik << 2; }

    int muatUlang = 0;
    QList<int> klik;
};

namespace {

BentukLaporan bentukBerlaku = bentukUji();

void daftarUji(const BentukLaporan& b)
{
    bentukBerlaku = b;
    ui::daftarJendela(QStringLiteral("JendelaUji"), [] { return new JendelaUji(bentukBerlaku); });
}

int jumlahHistory(DuniaLaporan& d)
{
    return d.db.koneksi()
        ->query(QStringLiteral("SELECT COUNT(*) AS n FROM HistoryProgram WHERE Aksi = ?"), {L("Buka")})
        .at(0)
        .teks(QStringLiteral("n"))
        .toInt();
}

} // namespace

class TstJendelaLaporan : public QObject {
    Q_OBJECT

private slots:
    void tanpaPeriodeDanTombol_data() { DatabaseUji::tambahKolomJenis(); }
    void tanpaPeriodeDanTombol()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        d.sisip(L("Kategori"), {{"Kategori", "OBAT"}});
        d.sisip(L("Kategori"), {{"Kategori", db::Null()}});
        d.sisip(L("Kategori"), {{"Kategori", "OBAT"}});
        d.sisip(L("MASTERSUPLIER"), {{"Kode", "S01"}, {"Nama", "Sinar"}});
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"Kategori", "OBAT"}, {"Jumlah", "05"}});
        d.barang({{"Kode", "B2"}, {"Nama", "Gula"}, {"Kategori", "obat"}, {"Jumlah", "x"}});
        daftarUji(bentukUji());
        auto* w = d.bukaLaporan<JendelaUji>(QStringLiteral("JendelaUji"));
        QVERIFY(w);
        QVERIFY(w->Frame1->isHidden());
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->TxtHeader->objectName(), QStringLiteral("TxtJudul"));
        QCOMPARE(w->TxtHeader->pos(), QPoint(ui::twip(4800), ui::twip(120)));
        // "SEMUA", then each value as stored, repeated as often, NULL left out.
        auto* kategori = w->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        QStringList isi;
        for (int i = 0; i < kategori->count(); ++i)
            isi << kategori->itemText(i);
        QCOMPARE(isi, (QStringList{"SEMUA", "OBAT", "OBAT"}));
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("TxtSuplier"))->count(), 2);
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QStringList jumlah = DuniaLaporan::kolom(w->LV1, 2);
        jumlah.sort();
        QCOMPARE(jumlah, (QStringList{"0", "5"}));

        // Buttons: the moving ones to H - 1000 at their designed lefts, the fixed one stays.
        w->aturTata(9000, 15000);
        QCOMPARE(w->tombol(L("CmdCetak"))->geometry(),
                 QRect(ui::twip(120), ui::twip(8000), ui::twip(2055), ui::twip(375)));
        QCOMPARE(w->tombol(L("CmdCetakDua"))->pos(), QPoint(ui::twip(2280), ui::twip(8000)));
        QCOMPARE(w->tombol(L("CmdProses"))->geometry(),
                 QRect(ui::twip(9240), ui::twip(1200), ui::twip(3255), ui::twip(615)));
        QCOMPARE(w->CmdCetak, w->tombol(L("CmdCetak")));
        QTest::mouseClick(w->tombol(L("CmdCetakDua")), Qt::LeftButton);
        QTest::mouseClick(w->CmdCetak, Qt::LeftButton);
        QCOMPARE(w->klik, (QList<int>{2, 1}));

        // The filter shows one button; a text with none leaves them as they are.
        QVERIFY(!w->tombol(L("CmdCetak"))->isHidden());
        QVERIFY(w->tombol(L("CmdCetakDua"))->isHidden());
        DuniaLaporan::ketik(kategori, L("DUA"));
        QVERIFY(w->tombol(L("CmdCetak"))->isHidden());
        QVERIFY(!w->tombol(L("CmdCetakDua"))->isHidden());
        DuniaLaporan::ketik(kategori, L("obat"));
        QCOMPARE(w->LV1->topLevelItemCount(), 2);
        QVERIFY(!w->tombol(L("CmdCetakDua"))->isHidden());
    }

    void aktifIsiDanHistory_data() { DatabaseUji::tambahKolomJenis(); }
    void aktifIsiDanHistory()
    {
        QFETCH(QString, jenis);
        DuniaLaporan d(jenis);
        BentukLaporan b = bentukUji();
        b.isiSaatMuat.clear();
        b.isiSaatAktif = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
        b.catatanAktif = CatatanAktif{L("Buka"), L("Membuka jendela uji")};
        daftarUji(b);
        d.masuk(QStringLiteral("Budi"));
        auto* w = d.bukaLaporan<JendelaUji>(QStringLiteral("JendelaUji"));
        QVERIFY(w);
        QCOMPARE(jumlahHistory(d), 1);
        const db::Rows r = d.db.koneksi()->query(
            QStringLiteral("SELECT Tanggal, Waktu, Operator, Keterangan FROM HistoryProgram"));
        QCOMPARE(r.at(0).waktu(QStringLiteral("Tanggal")), QDateTime(DuniaLaporan::kHariIni, QTime(0, 0)));
        QCOMPARE(r.at(0).waktu(QStringLiteral("Waktu")), QDateTime(DuniaLaporan::kHariIni, QTime(12, 0)));
        QCOMPARE(r.at(0).teks(QStringLiteral("Operator")), QStringLiteral("Budi"));
        QCOMPARE(r.at(0).teks(QStringLiteral("Keterangan")), QStringLiteral("Membuka jendela uji"));

        auto* kategori = w->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        QCOMPARE(kategori->count(), 1);
        DuniaLaporan::ketik(kategori, L("OBAT"));
        d.sisip(L("Kategori"), {{"Kategori", "OBAT"}});

        // A message box over the window and back: no refill, no row.
        auto* kotak = new QMessageBox(QMessageBox::Information, L("x"), L("y"), QMessageBox::Ok, d.utama());
        kotak->show();
        kotak->activateWindow();
        DuniaLaporan::proses(10);
        kotak->close();
        delete kotak;
        d.utama()->activateWindow();
        DuniaLaporan::proses(10);
        QCOMPARE(jumlahHistory(d), 1);
        QCOMPARE(kategori->currentText(), QStringLiteral("OBAT"));

        // Away and back: both refilled to "SEMUA", one reload, one more row.
        ui::beriFokus(QStringLiteral("FrmMuka"));
        DuniaLaporan::proses();
        const int sebelum = w->muatUlang;
        ui::beriFokus(QStringLiteral("JendelaUji"));
        DuniaLaporan::proses();
        QCOMPARE(w->muatUlang, sebelum + 1);
        QCOMPARE(kategori->currentText(), QStringLiteral("SEMUA"));
        QCOMPARE(kategori->count(), 2);
        QCOMPARE(jumlahHistory(d), 2);
    }

    void tanpaMuatUlang()
    {
        DuniaLaporan d;
        BentukLaporan b = bentukUji();
        b.muatUlangSaatUbah = false;
        b.muatUlangSaatAktif = false;
        daftarUji(b);
        auto* w = d.bukaLaporan<JendelaUji>(QStringLiteral("JendelaUji"));
        QVERIFY(w);
        auto* kategori = w->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        DuniaLaporan::ketik(kategori, L("OBAT"));
        kategori->setCurrentIndex(0);
        emit kategori->activated(0);
        DuniaLaporan::proses();
        QCOMPARE(w->muatUlang, 0);
        QCOMPARE(QApplication::focusWidget(), w->CmdKeluar);
    }

    // A reload reads off the window's thread: the change returns at once, the rows so far show as they
    // come while the window answers, the result shows at the end; a reload asked for meanwhile lets
    // the one before go (it is never shown), and a failing read is said once and leaves the list empty.
    void bacaanDiLatar()
    {
        DuniaLaporan d;
        d.barang({{"Kode", "B1"}, {"Kategori", "OBAT"}});
        d.barang({{"Kode", "B2"}, {"Kategori", "ALAT"}});
        daftarUji(bentukUji());
        auto* w = d.bukaLaporan<JendelaUji>(QStringLiteral("JendelaUji"));
        QVERIFY(w);
        const TanpaTunggu tanpa;
        QList<bool> tampil;
        connect(w, &JendelaLaporan::daftarTampil, w, [&](bool lengkap) { tampil << lengkap; });
        // A read that shows one row so far, then waits for the test (or for being let go).
        QSemaphore lanjut;
        auto tertahan = [&lanjut, b = w->bentuk()](db::Koneksi& k, const std::function<void()>& sela,
                                                  const JendelaUji::Sementara& sementara) {
            HasilLaporan s;
            s.baris = {{L("1"), L("SEMENTARA")}};
            sementara(s);
            while (!lanjut.tryAcquire(1, 5))
                sela();
            return BacaLaporanMalas(k, b, {}, {}, {L("SEMUA"), L("SEMUA")});
        };
        QList<int> setelah;
        auto catat = [&](const HasilLaporan* h) { setelah << (h ? h->jumlahBaris() : -1); };

        w->muatUlangAlir(tertahan, catat);
        QVERIFY(w->sedangMembaca());
        QTRY_COMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"SEMENTARA"});
        QCOMPARE(tampil, QList<bool>{false});
        lanjut.release();
        w->tungguDaftar();
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), (QStringList{"B1", "B2"}));
        QCOMPARE(tampil, (QList<bool>{false, true}));
        QCOMPARE(setelah, QList<int>{2});

        // Let go by the next reload: its own list shows, the first one's never.
        w->muatUlangAlir(tertahan, catat);
        QTRY_COMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"SEMENTARA"});
        auto* kategori = w->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        DuniaLaporan::ketik(kategori, L("OBAT"));
        w->tungguDaftar();
        QCOMPARE(DuniaLaporan::kolom(w->LV1, 1), QStringList{"B1"});
        QCOMPARE(setelah, QList<int>{2});

        const int pesan = d.pesan.jumlah();
        w->muatUlangAlir(
            [](db::Koneksi&, const std::function<void()>&, const JendelaUji::Sementara&) -> HasilLaporan {
                throw db::DbError(db::JenisGalat::KoneksiPutus, 0, L("Lost connection"));
            },
            catat);
        w->tungguDaftar();
        QCOMPARE(setelah, (QList<int>{2, -1}));
        QCOMPARE(w->LV1->topLevelItemCount(), 0);
        QCOMPARE(d.pesan.jumlah(), pesan + 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith(L("Database tidak bisa diakses: ")));
    }

    void isiGagalDikatakan()
    {
        DuniaLaporan d;
        d.db.koneksi()->execute(QStringLiteral("DROP TABLE Kategori"));
        daftarUji(bentukUji());
        auto* w = d.bukaLaporan<JendelaUji>(QStringLiteral("JendelaUji"));
        QVERIFY(w);
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        auto* kategori = w->findChild<QComboBox*>(QStringLiteral("TxtKategori"));
        QCOMPARE(kategori->count(), 1);
        QCOMPARE(kategori->currentText(), QStringLiteral("SEMUA"));
    }
};

QTEST_MAIN(TstJendelaLaporan)
#include "tst_JendelaLaporan.moc"
