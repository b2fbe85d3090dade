// The shared failure messages: a text longer than its column is told in Indonesian with the field,
// never with the engine's own text; the length check before a posting names the field and its limit.
#include "masterdata/PesanMaster.h"

#include "support/DatabaseBersama.h"
#include "support/PesanUji.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace wp;

class TstPesanMaster : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }

    void terlaluPanjang_data() { DatabaseUji::tambahKolomJenis(); }
    void terlaluPanjang()
    {
        QFETCH(QString, jenis);
        db::Koneksi& k = bersama.kosongkan(jenis, {"PembelianGlobal"});
        PesanUji pesan;
        try {
            k.execute(QStringLiteral("INSERT INTO PembelianGlobal (Faktur) VALUES (?)"),
                      {QString(251, QLatin1Char('F'))});
            QFAIL("the column took 251 characters");
        } catch (const db::DbError& e) {
            QCOMPARE(e.jenis(), db::JenisGalat::TerlaluPanjang);
            pesanGagalSimpan(e, nullptr);
        }
        QCOMPARE(pesan.jumlah(), 1);
        const QString teks = pesan.terakhir().teks;
        QVERIFY2(teks.startsWith(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")),
                 qPrintable(teks));
        QVERIFY2(teks.endsWith(QStringLiteral(" lebih panjang dari yang bisa disimpan kolomnya.")),
                 qPrintable(teks));
        QVERIFY2(!teks.contains(QLatin1String("CHECK")) && !teks.contains(QLatin1String("too long")) &&
                     !teks.contains(QLatin1String("PembelianGlobal")),
                 qPrintable(teks));
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("GAGAL"));
        QCOMPARE(k.query(QStringLiteral("SELECT COUNT(*) FROM PembelianGlobal")).at(0).nilai(0).toInt(), 0);
    }

    // The first text over the limit is refused with its name; a text of exactly 250 passes.
    void teksMuatSebelumPosting()
    {
        QWidget induk;
        auto* a = new QLineEdit(QString(250, QLatin1Char('a')), &induk);
        auto* b = new QLineEdit(QString(300, QLatin1Char('b')), &induk);
        PesanUji pesan;
        QVERIFY(teksMuat({{a->text(), a, QStringLiteral("Nomor Faktur")}}, &induk));
        QCOMPARE(pesan.jumlah(), 0);
        QVERIFY(!teksMuat(
            {{a->text(), a, QStringLiteral("Nomor Faktur")}, {b->text(), b, QStringLiteral("Kode Suplier")}},
            &induk));
        QCOMPARE(pesan.teks(),
                 QStringList{QStringLiteral(
                     "Kode Suplier terlalu panjang, paling banyak 250 karakter (sekarang 300)")});
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QCOMPARE(b->text().size(), 300); // the entry stays as typed
    }
};

QTEST_MAIN(TstPesanMaster)
#include "tst_PesanMaster.moc"
