// The compact held result of a streamed read past the size of its blocks: every cell reads back as
// it was streamed in (texts of every length, one longer than a block, NULLs, numbers and times, a
// cell equal to the one above), across the blocks of cells and of bytes.
#include "platform/db/TabelSel.h"

#include <QtTest>

using namespace wp::db;

class TstTabelSel : public QObject {
    Q_OBJECT

private slots:
    void melewatiBlok()
    {
        // 40,000 rows of three cells: past the 65,536 cells of a block and the 1 MB of bytes.
        constexpr int kBaris = 40000;
        const QByteArray panjang(3 * 1024 * 1024, 'x'); // longer than a block of bytes
        auto teks = [&panjang](int r) -> QByteArray {
            if (r == 30000)
                return panjang;
            return QByteArray::number(r) + QByteArray(r % 61, 'a' + char(r % 26));
        };
        TabelSel t;
        t.mulai(std::make_shared<const KepalaRows>(QStringList{"Teks", "Angka", "Waktu"}));
        const QDateTime waktu(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC);
        for (int r = 0; r < kBaris; ++r) {
            const QByteArray b = teks(r);
            SelAlir sel[3];
            if (r % 7 != 3) {
                sel[0].jenis = SelAlir::Jenis::Teks;
                sel[0].p = b.constData();
                sel[0].n = int(b.size());
            }
            sel[1].jenis = SelAlir::Jenis::Bulat;
            sel[1].bulat = r / 3; // equal to the cell above in two rows of three
            sel[2].jenis = SelAlir::Jenis::Waktu;
            sel[2].waktu = waktu.addSecs(r / 100);
            t.tambah(sel);
        }
        QCOMPARE(t.baris(), kBaris);
        for (int r = 0; r < kBaris; ++r) {
            const QVariant v = t.nilai(r, 0);
            if (r % 7 == 3)
                QVERIFY2(v.isNull(), qPrintable(QString::number(r)));
            else
                QCOMPARE(v.toString().toUtf8(), teks(r));
            QCOMPARE(t.nilai(r, 1).toLongLong(), qint64(r / 3));
            QCOMPARE(t.nilai(r, 2).toDateTime(), waktu.addSecs(r / 100));
        }
    }
};

QTEST_MAIN(TstTabelSel)
#include "tst_TabelSel.moc"
