// The return receipts as the page model records them: the four sizes, the pages of 40 rows, the cash
// line, the size a stored text names, and the cutter that only the raw receipt printer gets.
#include "platform/print/Printer.h"
#include "platform/system/Sistem.h"
#include "returns/StrukRetur.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {

// Builds a receipt of baris equal rows, each 3 at 12500 for 37500, so the total follows the row
// count: 2 rows give 75000, printed as 75,000,-. The tunai text is independent of the total, and
// with header false both the header and the footer lists stay empty.
DataStrukRetur struk(int baris, const QString& tunai = QStringLiteral("300"), bool header = true)
{
    DataStrukRetur d;
    d.pihakKode = QStringLiteral("PLG0000001");
    d.pihakNama = QStringLiteral("Budi");
    d.pihakAlamat = QStringLiteral("Jl. Pasar 1");
    for (int i = 1; i <= baris; ++i)
        d.baris << BarisStrukRetur{QStringLiteral("Barang %1").arg(i), QStringLiteral("3"),
                                   QStringLiteral("PCS"), QStringLiteral("12500"), QStringLiteral("37500")};
    d.nilai = QString::number(37500 * baris);
    d.tunai = tunai;
    d.faktur = QStringLiteral("PJL050320260001");
    d.operatorNama = QStringLiteral("kasir1");
    if (header) {
        // The blanks around the address must survive printing, and an empty entry leaves no line:
        // the page still begins with two header texts followed by the blank line that a receipt
        // without a header starts with.
        d.header = QStringList{QStringLiteral("TOKO MAJU"), QStringLiteral(" Jl. Raya "), QString()};
        d.footer = QStringList{QStringLiteral("Terima kasih"), QString(), QString()};
    }
    return d;
}

// Composes one receipt into a recording target and hands back the recorded document. EndDoc()
// comes before terakhir(), so the document is closed when it is read.
print::Dokumen susun(UkuranStruk u, const DataStrukRetur& d)
{
    auto rekam = std::make_shared<print::TujuanRekam>();
    print::Printer p(rekam);
    SusunStrukRetur(p, u, d);
    p.EndDoc();
    return rekam->terakhir();
}

} // namespace

// A slot whose name ends in _data fills the rows for the slot it is named after, which then runs
// once for each row. Expected pages are lists of lines; a line is written as its cells, each with
// column and text, joined by a bar, so 30:3 is the text 3 at column 30.
class TstStrukRetur : public QObject {
    Q_OBJECT

private slots:
    // The receipt prints the current date and time, so the clock is fixed for each test: 9 March
    // 2026 14:05 appears as 09/03/2026 14:05.
    void init() { sys::aturJam(QDateTime(QDate(2026, 3, 9), QTime(14, 5))); }
    void cleanup() { sys::aturJam(std::nullopt); }

    void kecil()
    {
        const print::Dokumen dok = susun(UkuranStruk::KECIL, struk(2));
        const QString garis(43, QLatin1Char('_'));
        QCOMPARE(dok.halaman.size(), 1);
        QCOMPARE(dok.baris(0), (QStringList{"1:TOKO MAJU",
                                            "1: Jl. Raya ",
                                            "0: ",
                                            "1:PLG0000001",
                                            "1:Budi",
                                            "1:Jl. Pasar 1",
                                            "1:" + garis,
                                            "1:Nama|30:qty|38:Harga|48:Total",
                                            "1:" + garis,
                                            "1:Barang 1|30:3|33:x|38:12,500|48:37,500",
                                            "1:Barang 2|30:3|33:x|38:12,500|48:37,500",
                                            "1:" + garis + " ",
                                            "1:Total--- 2 ---item(s).|35:Rp.|40:75,000,-",
                                            "1:Tunai|35:Rp.|40:300,-",
                                            "1:" + garis,
                                            "1:PJL050320260001-09/03/2026 14:05  Opr: kasir1",
                                            "1:  ",
                                            "1:  ",
                                            "1:Terima kasih",
                                            "0: "}));
        // The cutter is kept as raw bytes, ESC and the letter i, apart from the text lines
        // compared above.
        QCOMPARE(dok.mentah(), QByteArray("\x1b"
                                          "i"));
        const print::Item it = dok.teks(0).first();
        QCOMPARE(it.huruf.nama, QStringLiteral("Verdana"));
        QCOMPARE(it.huruf.ukuran, 6.0);
        QCOMPARE(susun(UkuranStruk::KECIL2, struk(1)).teks(0).first().huruf.ukuran, 7.0);
    }

    // The wide layout numbers its rows, has a unit column and leaves row prices ungrouped, 12500
    // where the small one prints 12,500; the total is grouped in both. Cash of 0 drops the Tunai
    // line.
    void sedang()
    {
        const print::Dokumen dok = susun(UkuranStruk::SEDANG, struk(2, QStringLiteral("0"), false));
        const QString garis(100, QLatin1Char('_'));
        QCOMPARE(dok.baris(0),
                 (QStringList{"0: ", "3:Kepada:|15:PLG0000001", "15:Budi", "15:Jl. Pasar 1", "3:" + garis,
                              "3:No.|13:Nama|75:Jumlah|85:Satuan|100:Harga|115:Total", "3:" + garis,
                              "3: 1 |13:Barang 1|75:3|85:PCS|100:12500|115:37500",
                              "3: 2 |13:Barang 2|75:3|85:PCS|100:12500|115:37500", "3:" + garis + " ",
                              "3:Total--- 2 ---item(s).|32:Rp.|37:75,000,-", "3:" + garis,
                              "3:PJL050320260001-09/03/2026 14:05  Opr: kasir1", "3:  ", "0: "}));
        QVERIFY(dok.mentah().isEmpty());
        QCOMPARE(susun(UkuranStruk::BESAR, struk(1)).teks(0).first().huruf.ukuran, 9.0);
    }

    // 40 rows fill a page and the closing lines begin the next one without headings; a 41st row
    // begins the next page with its rule, headings and rule. The wide sizes number on across pages.
    void halaman_data()
    {
        QTest::addColumn<int>("baris");
        QTest::newRow("40") << 40;
        QTest::newRow("41") << 41;
    }
    void halaman()
    {
        QFETCH(int, baris);
        const print::Dokumen dok = susun(UkuranStruk::KECIL, struk(baris));
        QCOMPARE(dok.halaman.size(), 2);
        const QStringList kedua = dok.baris(1);
        const QString garis(43, QLatin1Char('_'));
        if (baris == 40) {
            // The closing rule carries a trailing blank and the heading rules do not, which proves
            // that the page opens with the closing lines and not with headings.
            QCOMPARE(kedua.first(), "1:" + garis + " ");
            QVERIFY(kedua.at(1).startsWith(QStringLiteral("1:Total--- 40 ---item(s).")));
            QVERIFY(!kedua.join(QLatin1Char('\n')).contains(QStringLiteral("Harga")));
        } else {
            QCOMPARE(kedua.mid(0, 4),
                     (QStringList{"1:" + garis, "1:Nama|30:qty|38:Harga|48:Total", "1:" + garis,
                                  "1:Barang 41|30:3|33:x|38:12,500|48:37,500"}));
            // Index 5, because three heading lines, row 41 and the closing rule stand before the
            // total.
            QVERIFY(kedua.at(5).startsWith(QStringLiteral("1:Total--- 41 ---item(s).")));
        }
        const print::Dokumen lebar = susun(UkuranStruk::SEDANG, struk(41));
        QVERIFY(lebar.baris(1).at(3).startsWith(QStringLiteral("3: 41 |13:Barang 41")));
    }

    // Zero, empty and negative cash each leave out the Tunai line, and without a footer the
    // invoice line is followed straight by the blank lines.
    void tanpaTunaiTanpaHeader()
    {
        for (const QString& tunai : {QStringLiteral("0"), QString(), QStringLiteral("-5")}) {
            const QStringList b = susun(UkuranStruk::KECIL, struk(1, tunai, false)).baris(0);
            QVERIFY(!b.join(QLatin1Char('\n')).contains(QStringLiteral("Tunai")));
            QCOMPARE(b.first(), QStringLiteral("0: "));
            QCOMPARE(b.mid(b.size() - 4),
                     (QStringList{"1:PJL050320260001-09/03/2026 14:05  Opr: kasir1", "1:  ", "1:  ", "0: "}));
        }
    }

    void ukuran_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("ukuran");
        // Letter case is ignored but blanks are not trimmed, and a text that names none of the
        // sizes falls back to KECIL. The sizes travel as int, so the column needs no meta type for
        // the enum.
        QTest::newRow("BESAR") << "BESAR" << int(UkuranStruk::BESAR);
        QTest::newRow("besar") << "besar" << int(UkuranStruk::BESAR);
        QTest::newRow("SEDANG") << "SEDANG" << int(UkuranStruk::SEDANG);
        QTest::newRow("kecil2") << "kecil2" << int(UkuranStruk::KECIL2);
        QTest::newRow("SEDANG2") << "SEDANG2" << int(UkuranStruk::KECIL);
        QTest::newRow("SURATJALAN") << "SURATJALAN" << int(UkuranStruk::KECIL);
        QTest::newRow("BESAR dengan spasi") << "BESAR " << int(UkuranStruk::KECIL);
        QTest::newRow("kosong") << "" << int(UkuranStruk::KECIL);
    }
    void ukuran()
    {
        QFETCH(QString, teks);
        QFETCH(int, ukuran);
        QCOMPARE(int(PilihUkuranStruk(teks)), ukuran);
    }

    // The cutter reaches the raw receipt printer once, at the end; a page printer never prints it.
    void potongHanyaMentah()
    {
        QTemporaryDir dir;
        const QString dev = dir.filePath(QStringLiteral("lp"));
        QFile f(dev);
        // A plain file takes the place of the printer device; it is created first, so the path
        // exists when the printer opens it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        {
            print::AturanRol teks;  // the printer's text mode, so the lines can be read back
            teks.teks = true;
            // The printer lives inside this block and is gone before the file is read back.
            print::Printer p(print::tujuanMentah(dev, teks));
            SusunStrukRetur(p, UkuranStruk::KECIL, struk(1));
            p.EndDoc();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray isi = f.readAll();
        // The cutter bytes close the output, after the last blank line; the count below shows that
        // text mode sends no other ESC.
        QVERIFY(isi.endsWith("Terima kasih\n\n\n \n\x1b"
                             "i"));
        QCOMPARE(isi.count("\x1b"), 1);
        for (const print::Item& it : susun(UkuranStruk::KECIL, struk(1)).teks(0))
            QVERIFY(!it.teks.contains(QLatin1Char('\x1b')));
    }
};

QTEST_MAIN(TstStrukRetur)
#include "tst_StrukRetur.moc"
