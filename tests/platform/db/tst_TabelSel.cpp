// The compact held result of a streamed read past the size of its blocks: every cell reads back as
// it was streamed in (texts of every length, one longer than a block, NULLs, numbers and times, a
// cell equal to the one above), across the blocks of cells and of bytes. A plain amount read as a
// number is what every reading of its text gives, and a text read as 0 without its cell reads 0 in
// every form. A stored date read straight into its day and time is what the date-time read of the
// same text holds.
#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"
#include "platform/db/TeksWaktu.h"
#include "platform/db/Telusuri.h"

#include <QtTest>

#include <cstdio>

using namespace wp::db;

namespace {

// One row of a one-column table: a cell of that kind over those bytes.
void tambahSatu(TabelSel& t, SelAlir::Jenis jenis, const QByteArray& b)
{
    SelAlir s;
    s.jenis = jenis;
    s.p = b.constData();
    s.n = int(b.size());
    t.tambah(&s);
}

} // namespace

class TstTabelSel : public QObject {
    Q_OBJECT

private slots:
    void melewatiBlok()
    {
        // 40,000 rows of three cells: past the growing blocks of cells into the whole ones of 65,536, the
        // growing blocks of bytes up to 1 MB, and a value longer than a block between them.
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
            sel[2].aturWaktu(waktu.addSecs(r / 100));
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

    // A cell is kept as the one above it only when it is the same: short values that differ from the
    // value above in one byte (each place in turn, every length up to past the short compare's 16
    // bytes), texts against bytes, and an empty text against NULL, each read back as it came.
    void hampirSamaDenganAtas()
    {
        QList<QPair<SelAlir::Jenis, QByteArray>> masuk;
        for (int n = 0; n <= 24; ++n) {
            const QByteArray dasar(n, 'k');
            masuk.append({SelAlir::Jenis::Teks, dasar});
            masuk.append({SelAlir::Jenis::Teks, dasar}); // the same again: shared
            for (int i = 0; i < n; ++i) {
                QByteArray lain = dasar;
                lain[i] = 'l';
                masuk.append({SelAlir::Jenis::Teks, lain});
                masuk.append({SelAlir::Jenis::Biner, lain}); // the same bytes of another kind
                masuk.append({SelAlir::Jenis::Teks, dasar});
            }
            masuk.append({SelAlir::Jenis::Null, QByteArray()});
        }
        TabelSel t;
        t.mulai(std::make_shared<const KepalaRows>(QStringList{"Isi"}));
        for (const auto& [jenis, b] : masuk)
            tambahSatu(t, jenis, b);
        QCOMPARE(t.baris(), int(masuk.size()));
        for (int r = 0; r < t.baris(); ++r) {
            const QVariant v = t.nilai(r, 0);
            const auto& [jenis, b] = masuk[r];
            switch (jenis) {
            case SelAlir::Jenis::Null:
                QVERIFY2(v.isNull(), qPrintable(QString::number(r)));
                break;
            case SelAlir::Jenis::Biner:
                QCOMPARE(v.typeId(), int(QMetaType::QByteArray));
                QCOMPARE(v.toByteArray(), b);
                break;
            default:
                QCOMPARE(v.typeId(), int(QMetaType::QString));
                QCOMPARE(v.toString().toLatin1(), b);
                break;
            }
        }
    }

    // Every day of the years 1 to 9999 and the ends of each day, read as a day and a time, against
    // the date-time read of the same text; texts that are no stored form, or no real date or time,
    // refused by both.
    void hariJamSamaDenganWaktu()
    {
        auto sama = [](const QByteArray& t) {
            qint64 hari = 0;
            int ms = -1;
            const bool ok = detail::bacaHariJam(t.constData(), int(t.size()), hari, ms);
            const QDateTime w = detail::bacaWaktu(t.constData(), int(t.size()));
            if (ok != w.isValid())
                return false;
            return !ok || (hari == w.date().toJulianDay() && ms == w.time().msecsSinceStartOfDay());
        };
        for (QDate d(1, 1, 1); d.year() <= 9999; d = d.addDays(1)) {
            char b[16];
            const QByteArray t(b, std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year(), d.month(), d.day()));
            qint64 hari = 0;
            int ms = -1;
            QVERIFY2(detail::bacaHariJam(t.constData(), int(t.size()), hari, ms) && hari == d.toJulianDay() &&
                         ms == 0,
                     t.constData());
            if (d.day() == 1)
                QVERIFY2(sama(t + " 23:59:59") && sama(t + " 00:00:00.5") && sama(t + "T12:30:00"), t.constData());
        }
        for (const char* t : {"2023-02-29", "2024-02-29", "1900-02-29", "2000-02-29", "2100-02-29", "0000-01-01",
                              "9999-12-31 23:59:59", "2024-00-10", "2024-13-01", "2024-04-31", "2024-01-00",
                              "2024-01-01 24:00:00", "2024-01-01 23:60:00", "2024-01-01 23:59:60",
                              "2024-01-01 10:00", "2024-01-01 10:00:00x", "2024-01-01X10:00:00", "2024-1-01",
                              "2024/01/01", "20240101", "", "tanggal", "-024-01-01", "2024-01-01 -1:00:00"})
            QVERIFY2(sama(QByteArray(t)), t);
    }

    // A table moved into another goes on growing there, and the one it left takes rows anew of its
    // own: neither writes into the other's blocks.
    void pindah()
    {
        const auto tambahTeks = [](TabelSel& t, const QByteArray& b) { tambahSatu(t, SelAlir::Jenis::Teks, b); };
        const auto kepala = std::make_shared<const KepalaRows>(QStringList{"Isi"});
        TabelSel asal;
        asal.mulai(kepala);
        for (int r = 0; r < 1500; ++r) // past the first block of cells
            tambahTeks(asal, "a" + QByteArray::number(r));
        TabelSel baru(std::move(asal));
        QCOMPARE(asal.baris(), 0);
        asal.mulai(kepala);
        for (int r = 0; r < 1500; ++r) {
            tambahTeks(asal, "b" + QByteArray::number(r));
            tambahTeks(baru, "c" + QByteArray::number(r));
        }
        QCOMPARE(asal.baris(), 1500);
        QCOMPARE(baru.baris(), 3000);
        for (int r = 0; r < 1500; ++r) {
            QCOMPARE(asal.nilai(r, 0).toString(), "b" + QString::number(r));
            QCOMPARE(baru.nilai(r, 0).toString(), "a" + QString::number(r));
            QCOMPARE(baru.nilai(1500 + r, 0).toString(), "c" + QString::number(r));
        }
    }

    void angkaPolos_data()
    {
        QTest::addColumn<QVariant>("sel");
        QTest::addColumn<bool>("polos");
        QTest::addColumn<double>("angka");
        QTest::newRow("digits") << QVariant(QStringLiteral("150000")) << true << 150000.0;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << true << 0.0;
        QTest::newRow("negative") << QVariant(QStringLiteral("-2500")) << true << -2500.0;
        QTest::newRow("15 digits") << QVariant(QStringLiteral("999999999999999")) << true << 999999999999999.0;
        QTest::newRow("16 digits") << QVariant(QStringLiteral("1234567890123456")) << false << 0.0;
        QTest::newRow("leading zero") << QVariant(QStringLiteral("0150")) << false << 0.0;
        QTest::newRow("minus zero") << QVariant(QStringLiteral("-0")) << false << 0.0;
        QTest::newRow("decimal") << QVariant(QStringLiteral("12.5")) << false << 0.0;
        QTest::newRow("grouped") << QVariant(QStringLiteral("1,500")) << false << 0.0;
        QTest::newRow("blank before") << QVariant(QStringLiteral(" 15")) << false << 0.0;
        QTest::newRow("exponent") << QVariant(QStringLiteral("1e3")) << false << 0.0;
        QTest::newRow("Arabic-Indic digit") << QVariant(QStringLiteral("1\u0662")) << false << 0.0;
        QTest::newRow("empty") << QVariant(QString()) << false << 0.0;
        QTest::newRow("null") << QVariant() << false << 0.0;
        QTest::newRow("whole") << QVariant(qint64(-42)) << true << -42.0;
        QTest::newRow("whole, 15 digits") << QVariant(qint64(-999999999999999)) << true << -999999999999999.0;
        QTest::newRow("whole, 16 digits") << QVariant(qint64(1000000000000000)) << false << 0.0;
        QTest::newRow("fraction") << QVariant(2.5) << false << 0.0;
    }
    void angkaPolos()
    {
        QFETCH(QVariant, sel);
        QFETCH(bool, polos);
        QFETCH(double, angka);
        const QByteArray b = sel.toString().toUtf8();
        SelAlir s;
        if (sel.typeId() == QMetaType::QString && !b.isEmpty()) {
            s.jenis = SelAlir::Jenis::Teks;
            s.p = b.constData();
            s.n = int(b.size());
        } else if (sel.typeId() == QMetaType::LongLong) {
            s.jenis = SelAlir::Jenis::Bulat;
            s.bulat = sel.toLongLong();
        } else if (sel.typeId() == QMetaType::Double) {
            s.jenis = SelAlir::Jenis::Pecahan;
            s.pecahan = sel.toDouble();
        }
        TabelSel t;
        t.mulai(std::make_shared<const KepalaRows>(QStringList{"Jumlah"}));
        t.tambah(&s);
        const std::optional<double> a = t.angkaPolos(0, 0);
        QCOMPARE(a.has_value(), polos);
        if (a) {
            QCOMPARE(*a, angka);
            // What the listed text reads and what its plain number text reads back.
            const double val = wp::convert::Val(teksNilai(t.nilai(0, 0)));
            QCOMPARE(*a, val);
            QCOMPARE(wp::convert::Val(wp::convert::teksAngka(val)), val);
        }
    }

    // A text whose first character after Val's blanks is an ASCII letter is summed as 0 without a text
    // made of its cell: so it reads as it is, trimmed, in capitals and rounded. Anything else (a
    // sign, a point, a digit, another blank, a letter beyond ASCII) is read the long way.
    void hurufDulu_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("huruf");
        QTest::newRow("non piutang") << QStringLiteral("non piutang") << true;
        QTest::newRow("non Hutang") << QStringLiteral("non Hutang") << true;
        QTest::newRow("blanks before") << QStringLiteral(" \t\r\nabc 12") << true;
        QTest::newRow("exponent letter") << QStringLiteral("E5") << true;
        QTest::newRow("letter then digits") << QStringLiteral("x12") << true;
        QTest::newRow("digits then letters") << QStringLiteral("5 buah") << false;
        QTest::newRow("sign") << QStringLiteral("-x") << false;
        QTest::newRow("point") << QStringLiteral(".5") << false;
        QTest::newRow("ampersand") << QStringLiteral("&H10") << false;
        QTest::newRow("vertical tab") << QStringLiteral("\v5") << false;
        QTest::newRow("no-break space") << QStringLiteral("\u00a05") << false;
        QTest::newRow("accented letter") << QStringLiteral("\u00e9l") << false;
        QTest::newRow("blanks only") << QStringLiteral("  ") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void hurufDulu()
    {
        QFETCH(QString, teks);
        QFETCH(bool, huruf);
        const QByteArray b = teks.toUtf8();
        QCOMPARE(wp::db::hurufDulu(b.constData(), int(b.size())), huruf);
        if (huruf)
            for (const QString& bentuk : {teks, teks.trimmed(), teks.toUpper(),
                                          wp::convert::teksAngka(wp::convert::Round(wp::convert::Val(teks)))})
                QCOMPARE(wp::convert::Val(bentuk), 0.0);
    }
};

QTEST_MAIN(TstTabelSel)
#include "tst_TabelSel.moc"
