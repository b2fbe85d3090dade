// The returns' invoice picker and register, for the sales and the purchase return on both engines:
// the picker's search over the joined columns, its pick into the return window and its closing; the
// register's inclusive date range, its totals (the cash invoice's word adds nothing), its search over
// all dates and an empty range. Each window is opened from its menu.
#include "support/DuniaBeli.h"

#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "returns/CcReturJual.h"
#include "returns/DaftarJendelaRetur.h"
#include "returns/PemilihFakturRetur.h"
#include "returns/RegisterRetur.h"

#include "support/DuniaRetur.h"

#include <QDateEdit>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

const QDate kHariIni(2026, 3, 20);
const QString kPelanggan = QStringLiteral("PLG0000001");

// What tells the two returns apart here.
struct Sisi {
    const JenisRetur* jenis;
    const char* menu; // the ribbon's entry of the menu
    const char* namaMenu;
    const char* tombolRetur;
    const char* tombolTabel;
    const char* jendela;
    const char* pemilih;
    const char* tabel;
    const char* awalan; // of the numbers in the register
};

const Sisi kJual{&ReturJual(),  "penjualan",         "CcJual0",          "CmdReturJual", "CmdReturJualTabel",
                 "CcReturJual", "CcReturJualBarang", "CcReturJualTabel", "RTJ"};
const Sisi kBeli{&ReturBeli(),  "pembelian",         "BbBeli0",          "CmdReturBeli", "CmdReturBeliTabel",
                 "BbReturBeli", "BbReturBeliBarang", "BbReturBeliTabel", "RTB"};

struct Dunia : DuniaBeli {
    const Sisi& sisi;
    Dunia(const QString& jenis, const Sisi& s) : DuniaBeli(jenis), sisi(s)
    {
        DaftarJendelaRetur();
        sys::aturJam(QDateTime(kHariIni, QTime(9, 0)));
    }
    ~Dunia() { sys::aturJam(std::nullopt); }

    void faktur(const FakturUji& f)
    {
        if (sisi.jenis == &ReturBeli())
            simpanFakturBeli(*db.koneksi(), f);
        else
            simpanFaktur(*db.koneksi(), f);
    }
    void retur(const QString& no, const QString& faktur, const QDate& tanggal, const QString& nilai,
               const QString& dibayar, const QString& mengurangi)
    {
        const JenisRetur& j = *sisi.jenis;
        sisip(j.tabelRetur,
              {{"NoRetur", no},
               {"Faktur", faktur},
               {"Tanggal", tanggal},
               {j.kolomPihakKode, kPelanggan},
               {j.kolomPihakNama, "Toko Sumber Rejeki"},
               {"TotalNilaiRetur", nilai},
               {"TotalDibayar", dibayar},
               {j.kolomMengurangi, mengurangi == QLatin1String("non") ? j.kataNonTagihan : mengurangi},
               {"Operator", "kasir"}});
    }
    // The menu's button, its window loaded.
    QWidget* dariMenu(const char* tombol, const char* jendela)
    {
        QWidget* m = ui::jendela(QString::fromLatin1(sisi.namaMenu));
        if (!m)
            m = buka<QWidget>(QString::fromLatin1(sisi.menu), QString::fromLatin1(sisi.namaMenu));
        if (!m)
            return nullptr;
        m->findChild<QPushButton*>(QString::fromLatin1(tombol))->click();
        proses();
        return ui::jendela(QString::fromLatin1(jendela));
    }
};

void tambahKolom()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<const Sisi*>("sisi");
    for (const char* e : {"sqlite", "mariadb"})
        for (const Sisi* s : {&kJual, &kBeli})
            QTest::newRow((QByteArray(e) + '/' + s->jendela).constData()) << QString::fromLatin1(e) << s;
}

QStringList kolom(const DaftarLaporan* lv, int c)
{
    QStringList hasil;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        hasil << lv->teks(i, c);
    return hasil;
}

} // namespace

Q_DECLARE_METATYPE(const Sisi*)

class TstPemilihRegisterRetur : public QObject {
    Q_OBJECT

    std::unique_ptr<Dunia> d;

    bool siapkan(const QString& jenis, const Sisi* sisi)
    {
        if (jenis == QLatin1String("mariadb") && !DatabaseUji::adaMariaDb())
            return false;
        d = std::make_unique<Dunia>(jenis, *sisi);
        return true;
    }

private slots:
    void cleanup() { d.reset(); }

    void pemilih_data() { tambahKolom(); }
    void pemilih()
    {
        QFETCH(QString, jenis);
        QFETCH(const Sisi*, sisi);
        if (!siapkan(jenis, sisi))
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        d->faktur({QStringLiteral("PJL050320260001"),
                   QStringLiteral("1 Minggu"),
                   kPelanggan,
                   {{QStringLiteral("BRG0001"), 3, 300}}});
        d->faktur({QStringLiteral("PJL050320260002"),
                   QStringLiteral("TUNAI"),
                   kPelanggan,
                   {{QStringLiteral("BRG0001"), 5, 300}, {QStringLiteral("BRG0002"), 1, 100}}});
        d->masuk();
        auto* w = qobject_cast<JendelaRetur*>(d->dariMenu(sisi->tombolRetur, sisi->jendela));
        QVERIFY(w);
        const QString namaPemilih = QString::fromLatin1(sisi->pemilih);
        // The party's name as each invoice stores it.
        const QString nama =
            sisi->jenis == &ReturBeli() ? QStringLiteral("suplier") : QStringLiteral("pelanggan");

        // "Cari" opens the picker over the return window, which waits behind it.
        w->CmdNoFakturBrowse->click();
        DuniaJual::proses();
        auto* p = ui::jendela<PemilihFakturRetur>(namaPemilih);
        QVERIFY(p && p->isVisible());
        QVERIFY(!w->isEnabled());
        QCOMPARE(kolom(p->LV1, 1), QStringList({"PJL050320260001", "PJL050320260002"}));
        QCOMPARE(kolom(p->LV1, 2), QStringList({"3/5/2026", "3/5/2026"}));
        QCOMPARE(kolom(p->LV1, 5), QStringList({"1 Minggu", "TUNAI"}));

        // The searched columns are joined without a separator, and compared without regard to case.
        const struct {
            const char* cari;
            QStringList faktur;
        } kasus[] = {{"0002plg", {"PJL050320260002"}},
                     {"@ plg0000001", {"PJL050320260001", "PJL050320260002"}},
                     {"00000011 minggu", {"PJL050320260001"}},
                     {"o'brien", {}},
                     {"", {"PJL050320260001", "PJL050320260002"}}};
        for (const auto& c : kasus) {
            p->TxtCari->setText(QString::fromLatin1(c.cari).replace(QLatin1Char('@'), nama));
            DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
            QCOMPARE(kolom(p->LV1, 1), c.faktur);
        }

        // A pick loads the invoice into the return window, enabled again; the picker is gone.
        p->LV1->pilihBaris(1);
        DuniaJual::tekan(p->LV1, Qt::Key_Return);
        QVERIFY(!ui::jendela(namaPemilih));
        QVERIFY(w->isEnabled());
        QCOMPARE(w->TxtFaktur->text(), QStringLiteral("PJL050320260002"));
        QCOMPARE(w->LVa->topLevelItemCount(), 2);

        // Esc, and a pick from an empty list, close it as well; the latter leaves the field empty.
        w->CmdNoFakturBrowse->click();
        DuniaJual::proses();
        p = ui::jendela<PemilihFakturRetur>(namaPemilih);
        QVERIFY(p);
        DuniaJual::tekan(p->TxtCari, Qt::Key_Escape);
        QVERIFY(!ui::jendela(namaPemilih));
        QVERIFY(w->isEnabled());
        QCOMPARE(w->TxtFaktur->text(), QStringLiteral("PJL050320260002"));

        w->CmdNoFakturBrowse->click();
        DuniaJual::proses();
        p = ui::jendela<PemilihFakturRetur>(namaPemilih);
        QVERIFY(p);
        p->TxtCari->setText(QStringLiteral("tidak ada"));
        DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        p->CmdPilih->click();
        DuniaJual::proses();
        QVERIFY(!ui::jendela(namaPemilih));
        QVERIFY(w->isEnabled());
        QCOMPARE(w->TxtFaktur->text(), QString());
        QCOMPARE(w->LVa->topLevelItemCount(), 0);

        // A table that cannot be read: the picker opens empty and says so once, however often it
        // is searched; once the table reads again the list comes back.
        const QString tabel = sisi->jenis->tabelFaktur;
        d->db.koneksi()->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1X").arg(tabel));
        d->pesan.bersihkan();
        w->CmdNoFakturBrowse->click();
        DuniaJual::proses();
        p = ui::jendela<PemilihFakturRetur>(namaPemilih);
        QVERIFY(p);
        DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
        DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
        QCOMPARE(d->pesan.jumlah(), 1);
        QVERIFY(d->pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")));
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        d->db.koneksi()->execute(QStringLiteral("ALTER TABLE %1X RENAME TO %1").arg(tabel));
        DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
        QCOMPARE(p->LV1->topLevelItemCount(), 2);
        QCOMPARE(d->pesan.jumlah(), 1);
    }

    void tabel_data() { tambahKolom(); }
    void tabel()
    {
        QFETCH(QString, jenis);
        QFETCH(const Sisi*, sisi);
        if (!siapkan(jenis, sisi))
            QSKIP("WIRAPASAR_TEST_MYSQL_SOCKET tidak diisi");
        const QString a = QString::fromLatin1(sisi->awalan);
        const JenisRetur& j = *sisi->jenis;
        const QDate mulai = kHariIni.addDays(-30);
        d->retur(a + QStringLiteral("0000001"), QStringLiteral("PJL1"), mulai, QStringLiteral("1000"),
                 QStringLiteral("400"), QStringLiteral("600"));
        d->retur(a + QStringLiteral("0000002"), QStringLiteral("PJL2"), kHariIni, QStringLiteral("250.4"),
                 QStringLiteral("250.4"), QStringLiteral("non"));
        d->retur(a + QStringLiteral("0000003"), QStringLiteral("PJL3"), mulai.addDays(-1),
                 QStringLiteral("5000"), QStringLiteral("0"), QStringLiteral("5000"));
        d->masuk();
        auto* r = qobject_cast<RegisterRetur*>(d->dariMenu(sisi->tombolTabel, sisi->tabel));
        QVERIFY(r && r->isVisible());
        const auto total = [r](const char* nama) {
            return r->findChild<QLabel*>(QString::fromLatin1(nama))->text();
        };
        const auto totals = [&] {
            return QStringList{total("TxtTotalNilaiRetur"), total("TxtTotalDibayar"),
                               total(("Txt" + j.kolomMengurangi).toLatin1().constData())};
        };

        // The last 30 days up to today, both ends counted; the word of a cash invoice adds nothing.
        QCOMPARE(r->TxtTanggal1->date(), mulai);
        QCOMPARE(kolom(r->LV1, 1), QStringList({a + "0000001", a + "0000002"}));
        QCOMPARE(kolom(r->LV1, 3), QStringList({"2/18/2026", "3/20/2026"}));
        QCOMPARE(kolom(r->LV1, 8), QStringList({"600", j.kataNonTagihan}));
        QCOMPARE(totals(), QStringList({"1,250", "650", "600"}));

        // The search runs over every date, without regard to case.
        r->TxtCari->setText(a.toLower() + QStringLiteral("00"));
        DuniaJual::tekan(r->TxtCari, Qt::Key_Return);
        QCOMPARE(kolom(r->LV1, 1), QStringList({a + "0000001", a + "0000002", a + "0000003"}));
        QCOMPARE(totals(), QStringList({"6,250", "650", "5,600"}));
        r->TxtCari->setText(QStringLiteral("0003pjl3"));
        DuniaJual::tekan(r->TxtCari, Qt::Key_Return);
        QCOMPARE(kolom(r->LV1, 1), QStringList({a + "0000003"}));

        // A start after the end lists nothing.
        r->TxtTanggal1->setDate(kHariIni.addDays(1));
        DuniaJual::proses();
        QCOMPARE(r->LV1->topLevelItemCount(), 0);
        QCOMPARE(totals(), QStringList({"0", "0", "0"}));
    }
};

QTEST_MAIN(TstPemilihRegisterRetur)
#include "tst_PemilihRegisterRetur.moc"
