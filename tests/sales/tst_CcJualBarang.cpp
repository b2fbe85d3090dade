// The cashier's item picker: the columns and cell formats, the search across the joined code, name
// and category, the pick (empty list, the code already in the cashier), the keys, and the cashier
// enabled again however the picker closes.
#include "sales/CcJualBarang.h"

#include "support/DuniaJual.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using namespace wp;

namespace {

CcJualBarang* pemilih() { return ui::jendela<CcJualBarang>(QStringLiteral("CcJualBarang")); }

QStringList kolom(QTreeWidget* lv, int c)
{
    QStringList isi;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        isi << lv->topLevelItem(i)->text(c);
    return isi;
}

QStringList urut(QStringList s)
{
    std::sort(s.begin(), s.end());
    return s;
}

void cari(CcJualBarang* p, const QString& teks)
{
    p->TxtCari->setFocus();
    p->TxtCari->setText(teks);
    DuniaJual::tekan(p->TxtCari, Qt::Key_Return);
}

}  // namespace

class TstCcJualBarang : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

    // The cashier with the picker opened from it, as a double-click on the code field opens it.
    CcJualBarang* bukaDariKasir(DuniaJual& d, CcJual*& k)
    {
        k = d.bukaKasir();
        if (!k)
            return nullptr;
        k->bukaPemilihBarang();
        DuniaJual::proses();
        return pemilih();
    }

private slots:
    void cleanup() { ui::tutupSemuaJendela(); }
    void cleanupTestCase() { bersama.lepas(); }

    void kolomDanFormat_data()
    {
        QTest::addColumn<QVariant>("ecer");
        QTest::addColumn<QVariant>("grosir");
        QTest::addColumn<QVariant>("jumlah");
        QTest::addColumn<QStringList>("sel");  // H.Ecer, H.Grosir, Jumlah
        const QVariant null;
        QTest::newRow("dikelompokkan") << QVariant("12500") << QVariant("1250000") << QVariant("7")
                                       << QStringList{"12,500", "1,250,000", "7"};
        QTest::newRow("koma menghentikan bacaan") << QVariant("12,500") << QVariant("") << QVariant("abc")
                                                  << QStringList{"12", "0", "0"};
        QTest::newRow("setengah menjauhi nol") << QVariant("1234.5") << QVariant("-1500.5") << QVariant("2.5")
                                               << QStringList{"1,235", "-1,501", "2"};
        QTest::newRow("stok setengah ke genap") << QVariant("999.4") << QVariant("0.5") << QVariant("3.5")
                                                << QStringList{"999", "1", "4"};
        QTest::newRow("NULL kosong") << null << null << null << QStringList{"", "", ""};
    }
    void kolomDanFormat()
    {
        QFETCH(QVariant, ecer);
        QFETCH(QVariant, grosir);
        QFETCH(QVariant, jumlah);
        QFETCH(QStringList, sel);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", " B1 "}, {"Nama", " Beras "}, {"Kategori", "Pokok "}, {"HargaJual", ecer},
                  {"HargaJual2", grosir}, {"Jumlah", jumlah}});
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        QTreeWidget* lv = p->LV1;
        QStringList judul;
        for (int c = 0; c < lv->columnCount(); ++c)
            judul << lv->headerItem()->text(c);
        QCOMPARE(judul, (QStringList{"NO", "Kode", "Nama", "Kategori", "H.Ecer", "H.Grosir", "Jumlah"}));
        QVERIFY(lv->isColumnHidden(0));
        QCOMPARE(lv->topLevelItemCount(), 1);
        QTreeWidgetItem* item = lv->topLevelItem(0);
        QCOMPARE(item->text(0), QString("1"));
        QCOMPARE((QStringList{item->text(1), item->text(2), item->text(3)}),
                 (QStringList{"B1", "Beras", "Pokok"}));
        QCOMPARE((QStringList{item->text(4), item->text(5), item->text(6)}), sel);
        QCOMPARE(lv->currentItem(), item);
    }

    void cariGabungan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QStringList>("kode");
        for (const QString& jenis : DatabaseUji::jenisTersedia()) {
            const QByteArray j = jenis.toLatin1();
            QTest::newRow(j + " kode ke nama") << jenis << "12cAB" << QStringList{"AB12"};
            QTest::newRow(j + " nama ke kategori") << jenis << "merahbum" << QStringList{"AB12"};
            QTest::newRow(j + " nama NULL") << jenis << "1minum" << QStringList{"Z1"};
            QTest::newRow(j + " persen wildcard") << jenis << "ca%rah" << QStringList{"AB12"};
            QTest::newRow(j + " garis bawah satu huruf") << jenis << "b_ras" << QStringList{"X9"};
            QTest::newRow(j + " garis bawah apa saja") << jenis << "_" << QStringList{"AB12", "X9", "Z1"};
            QTest::newRow(j + " kosong semua") << jenis << "" << QStringList{"AB12", "X9", "Z1"};
            QTest::newRow(j + " tak ada") << jenis << "zzz" << QStringList{};
        }
    }
    void cariGabungan()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, teks);
        QFETCH(QStringList, kode);
        DuniaJual d(bersama.untuk(jenis));
        d.barang({{"Kode", "AB12"}, {"Nama", "Cabe Merah"}, {"Kategori", "Bumbu"}});
        d.barang({{"Kode", "X9"}, {"Nama", "Beras 5%"}, {"Kategori", "Pokok"}});
        d.barang({{"Kode", "Z1"}, {"Nama", db::Null()}, {"Kategori", "Minuman"}});
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();  // its first activation
        QCOMPARE(p->LV1->topLevelItemCount(), 3);
        cari(p, teks);
        QCOMPARE(urut(kolom(p->LV1, 1)), kode);
        QCOMPARE(p->TxtCari->text(), teks);
        QCOMPARE(p->focusWidget(), p->LV1);
        if (!kode.isEmpty())
            QCOMPARE(p->LV1->currentItem(), p->LV1->topLevelItem(0));
    }

    // A table that cannot be read leaves the picker empty and says so once, however often it is
    // searched; once it reads again the list comes back.
    void gagalMuatSekali()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANGLAMA"));
        auto kembali = qScopeGuard([&d] {
            d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANGLAMA RENAME TO MASTERBARANG"));
        });
        d.pesan.bersihkan();
        auto* p = qobject_cast<CcJualBarang*>(ui::tampilkanJendela(QStringLiteral("CcJualBarang")));
        QVERIFY(p);
        DuniaJual::proses();
        cari(p, QStringLiteral("ber"));
        cari(p, QString());
        QCOMPARE(d.pesan.jumlah(), 1);
        QVERIFY(d.pesan.terakhir().teks.startsWith("Database tidak bisa diakses: "));
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        kembali.dismiss();
        d.db.koneksi()->execute(QStringLiteral("ALTER TABLE MASTERBARANGLAMA RENAME TO MASTERBARANG"));
        cari(p, QStringLiteral("ber"));
        QCOMPARE(p->LV1->topLevelItemCount(), 1);
        QCOMPARE(d.pesan.jumlah(), 1);
    }

    void pilihMenampilkanBarang_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("Enter di daftar") << "enter";
        QTest::newRow("klik ganda") << "ganda";
        QTest::newRow("tombol Pilih") << "tombol";
    }
    void pilihMenampilkanBarang()
    {
        QFETCH(QString, cara);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        d.barang({{"Kode", "G2"}, {"Nama", "Gula"}, {"HargaJual", "14000"}, {"Jumlah", "10"}});
        CcJual* k = nullptr;
        QPointer<CcJualBarang> p = bukaDariKasir(d, k);
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        cari(p, QStringLiteral("gula"));
        QTreeWidget* lv = p->LV1;
        if (cara == QLatin1String("enter"))
            DuniaJual::tekan(lv, Qt::Key_Return);
        else if (cara == QLatin1String("ganda"))
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(0)).center());
        else
            p->CmdPilih->click();
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        QCOMPARE(k->TxtKode->text(), QString("G2"));
        QCOMPARE(k->TxtNama->text(), QString("Gula"));
        QCOMPARE(k->focusWidget(), k->TxtJumlah);
    }

    void kodeYangSamaDitulisUlang()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        k->TxtKode->setText(QStringLiteral("B1"));
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
        k->bukaPemilihBarang();
        DuniaJual::proses();
        CcJualBarang* p = pemilih();
        QVERIFY(p);
        QSignalSpy tulis(k->TxtKode, &QLineEdit::textChanged);
        p->CmdPilih->click();
        // The empty write makes the picked code a change even though the field held it already.
        QCOMPARE(tulis.size(), 2);
        QCOMPARE(tulis.at(0).at(0).toString(), QString());
        QCOMPARE(tulis.at(1).at(0).toString(), QString("B1"));
        QCOMPARE(k->TxtNama->text(), QString("Beras"));
    }

    void daftarKosongMengosongkanKode_data()
    {
        QTest::addColumn<bool>("ganda");
        QTest::newRow("Enter") << false;
        QTest::newRow("klik ganda") << true;
    }
    void daftarKosongMengosongkanKode()
    {
        QFETCH(bool, ganda);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        k->TxtKode->setText(QStringLiteral("B1"));
        k->bukaPemilihBarang();
        DuniaJual::proses();
        QPointer<CcJualBarang> p = pemilih();
        QVERIFY(p);
        cari(p, QStringLiteral("tidak ada"));
        QCOMPARE(p->LV1->topLevelItemCount(), 0);
        QCOMPARE(p->focusWidget(), p->LV1);
        if (ganda)
            QTest::mouseDClick(p->LV1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        else
            DuniaJual::tekan(p->LV1, Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(k->TxtKode->text(), QString());
        QCOMPARE(k->TxtNama->text(), QString());
        QVERIFY(k->isEnabled());
    }

    void escSetelahTidakDitemukan()
    {
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
        CcJual* k = d.bukaKasir();
        QVERIFY(k);
        d.ketik(k->TxtKode, QStringLiteral("ZZ"));
        d.tekan(k->TxtKode, Qt::Key_Return);
        QPointer<CcJualBarang> p = pemilih();
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        DuniaJual::tekan(p->TxtCari, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QVERIFY(k->isEnabled());
        QCOMPARE(k->TxtKode->text(), QString("ZZ"));
        QCOMPARE(k->TxtNama->text(), QString());
    }

    void caraMenutup_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("tutup");
        QTest::newRow("Keluar") << "keluar" << true;
        QTest::newRow("Ctrl+K") << "ctrlk" << true;
        QTest::newRow("Alt+K") << "altk" << true;
        QTest::newRow("Esc") << "esc" << true;
        QTest::newRow("Shift+Esc") << "shiftesc" << true;
        QTest::newRow("Ctrl+Esc") << "ctrlesc" << true;
        QTest::newRow("kotak tutup") << "kotak" << true;
        QTest::newRow("dihapus") << "hapus" << true;
        QTest::newRow("Shift+Ctrl+K") << "shiftctrlk" << false;
        QTest::newRow("Ctrl+P") << "ctrlp" << false;
    }
    void caraMenutup()
    {
        QFETCH(QString, cara);
        QFETCH(bool, tutup);
        DuniaJual d(bersama.untuk(QStringLiteral("sqlite")));
        d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
        CcJual* k = nullptr;
        QPointer<CcJualBarang> p = bukaDariKasir(d, k);
        QVERIFY(p);
        QVERIFY(!k->isEnabled());
        QCOMPARE(p->focusWidget(), p->TxtCari);
        if (cara == QLatin1String("keluar"))
            p->CmdKeluar->click();
        else if (cara == QLatin1String("ctrlk"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
        else if (cara == QLatin1String("altk"))
            DuniaJual::tekan(p->LV1, Qt::Key_K, Qt::AltModifier);
        else if (cara == QLatin1String("esc"))
            DuniaJual::tekan(p->LV1, Qt::Key_Escape);
        else if (cara == QLatin1String("shiftesc"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_Escape, Qt::ShiftModifier);
        else if (cara == QLatin1String("ctrlesc"))
            DuniaJual::tekan(p->LV1, Qt::Key_Escape, Qt::ControlModifier);
        else if (cara == QLatin1String("kotak"))
            p->close();
        else if (cara == QLatin1String("hapus"))
            delete p;
        else if (cara == QLatin1String("shiftctrlk"))
            DuniaJual::tekan(p->TxtCari, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        else
            DuniaJual::tekan(p->TxtCari, Qt::Key_P, Qt::ControlModifier);
        DuniaJual::proses();
        QCOMPARE(p.isNull(), tutup);
        QCOMPARE(ui::termuat(QStringLiteral("CcJualBarang")), !tutup);
        QCOMPARE(k->isEnabled(), tutup);
        QCOMPARE(k->TxtKode->text(), QString());
        if (cara == QLatin1String("ctrlp"))
            QCOMPARE(p->focusWidget(), p->LV1);
        QCOMPARE(d.pesan.jumlah(), 0);
    }
};

QTEST_MAIN(TstCcJualBarang)
#include "tst_CcJualBarang.moc"
