// The report list over a source that is still being read: the rows that came since join the list at
// tumbuh() with the view told of them, what was selected stays selected, and a new source starts over.
#include "platform/ui/DaftarLaporan.h"

#include <QSignalSpy>
#include <QtTest>

using namespace wp;

namespace {

// Rows "1".."n" with one cell each after the line number; n grows as a streamed read would.
class SumberTumbuh final : public SumberBaris {
public:
    int n = 0;
    int jumlah() const override { return n; }
    QStringList baris(int i) const override { return {QString::number(i + 1), QStringLiteral("B%1").arg(i)}; }
};

} // namespace

class TstDaftarLaporan : public QObject {
    Q_OBJECT

private slots:
    void tumbuhSaatDibaca()
    {
        QWidget induk;
        DaftarLaporan d(&induk);
        d.aturKolom({{QStringLiteral("No"), 600}, {QStringLiteral("Kode"), 1500}});
        auto sumber = std::make_shared<SumberTumbuh>();
        sumber->n = 3;
        d.isi(sumber);
        QCOMPARE(d.topLevelItemCount(), 3);
        d.pilihBaris(1);

        // Rows read since are not in the list until it is told, and then all at once.
        sumber->n = 10;
        QCOMPARE(d.topLevelItemCount(), 3);
        QCOMPARE(d.teks(5, 1), QString());
        QSignalSpy ditambah(d.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy diulang(d.model(), &QAbstractItemModel::modelReset);
        d.tumbuh();
        QCOMPARE(d.topLevelItemCount(), 10);
        QCOMPARE(ditambah.size(), 1);
        QCOMPARE(ditambah.at(0).at(1).toInt(), 3);
        QCOMPARE(ditambah.at(0).at(2).toInt(), 9);
        QCOMPARE(diulang.size(), 0);
        QCOMPARE(d.barisTerpilih(), 1);
        QCOMPARE(d.teks(9, 1), QStringLiteral("B9"));
        QCOMPARE(d.sumber(), std::shared_ptr<const SumberBaris>(sumber));

        // Nothing new: nothing said.
        d.tumbuh();
        QCOMPARE(ditambah.size(), 1);

        // Another source, or rows given whole, starts the list over.
        auto lain = std::make_shared<SumberTumbuh>();
        lain->n = 2;
        d.isi(lain);
        QCOMPARE(d.topLevelItemCount(), 2);
        QCOMPARE(diulang.size(), 1);
        d.isi(QList<QStringList>{{QStringLiteral("1"), QStringLiteral("X")}});
        QCOMPARE(d.topLevelItemCount(), 1);
        QVERIFY(!d.sumber());
        lain->n = 5;
        d.tumbuh();
        QCOMPARE(d.topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TstDaftarLaporan)
#include "tst_DaftarLaporan.moc"
