// The page model: Tab columns, ";" continuation, sign blanks, lazy pages and overflow, the raw
// receipt printer (device file and queue), PDF output read back, preview and font substitution.
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/settings/PengaturanPengguna.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace wp;
using namespace wp::print;

namespace {

struct Kata {
    int halaman;
    double y;  // points from the sheet's top edge
    double x;  // points from the sheet's left edge
    QString teks;
};

// The words of a PDF with their page and left edge, as pdftotext reads them back.
QList<Kata> pdfKeKata(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Kata> kata;
    if (!p.waitForFinished(20000))
        return kata;
    static const QRegularExpression re(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    int halaman = -1;
    for (const QRegularExpressionMatch& m : re.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++halaman;
        else
            kata.append({halaman, m.captured(2).toDouble(), m.captured(1).toDouble(), m.captured(3)});
    }
    std::sort(kata.begin(), kata.end(), [](const Kata& a, const Kata& b) {
        return std::tie(a.halaman, a.y, a.x) < std::tie(b.halaman, b.y, b.x);
    });
    return kata;
}

bool warnaMerah(QRgb c)
{
    return qRed(c) > 240 && qGreen(c) < 16 && qBlue(c) < 16;
}

}  // namespace

class TstPrinter : public QObject {
    Q_OBJECT

    std::unique_ptr<LingkunganUji> env;
    std::shared_ptr<TujuanRekam> rekam;

    void setPerangkat(const QString& p)
    {
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), QStringLiteral("Perangkat"), p);
    }
    static void setRol(const QString& kunci, const QString& nilai)
    {
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), kunci, nilai);
    }

private slots:
    void init()
    {
        env = std::make_unique<LingkunganUji>();
        rekam = aturTujuanUji();
    }
    void cleanup()
    {
        aturTujuan(nullptr);
        rekam.reset();
        env.reset();
    }

    // Column n starts (n - 1) average character widths from the left edge; a print position past it
    // sends the item to the next line, one exactly at it (or before it) keeps the line.
    void tabKolom_data()
    {
        QTest::addColumn<double>("awal");  // the print position before Tab, in columns
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("barisBaru");
        QTest::addColumn<int>("kolomJadi");
        QTest::newRow("sebelum kolom") << 2.5 << 5 << false << 5;
        QTest::newRow("tepat di kolom") << 4.0 << 5 << false << 5;
        QTest::newRow("lewat sedikit") << 4.05 << 5 << true << 5;
        QTest::newRow("kolom 1 dengan teks") << 0.5 << 1 << true << 1;
        QTest::newRow("kolom 0 berarti 1") << 0.0 << 0 << false << 1;
        QTest::newRow("kolom negatif berarti 1") << 0.3 << -4 << true << 1;
    }
    void tabKolom()
    {
        QFETCH(double, awal);
        QFETCH(int, n);
        QFETCH(bool, barisBaru);
        QFETCH(int, kolomJadi);
        Printer p;
        p.FontName(QStringLiteral("Arial"));
        p.FontSize(8);
        const double w = p.LebarKolom();
        QVERIFY(w > 0);
        p.Print({QStringLiteral("A")}, Lanjut);
        p.CurrentX(awal * w);
        p.Print({Tab(n), QStringLiteral("B")});
        QCOMPARE(p.dokumen().halaman.size(), 1);
        const QList<Item> t = p.dokumen().teks(0);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[1].y > t[0].y, barisBaru);
        QCOMPARE(t[1].x, (kolomJadi - 1) * w);
        QCOMPARE(t[1].kolom, std::max(n, 1));
    }

    // In character cells (the raw printer's text mode) the rule is exact: after "abc" at column 1 the
    // position is column 4.
    void tabDiSelKarakter()
    {
        setPerangkat(env->file(QStringLiteral("tidak-dipakai")));
        setRol(QStringLiteral("Mode"), QStringLiteral("teks"));
        aturTujuan(nullptr);
        Printer p(Untuk::Struk);
        p.Print({Tab(1), "abc", Tab(4), "d", Tab(5), "e", Tab(5), "f"});
        QCOMPARE(p.dokumen().baris(0), (QStringList{QStringLiteral("1:abc|4:d|5:e"), QStringLiteral("5:f")}));
        QCOMPARE(p.TextWidth(QStringLiteral("abc")), 3 * p.LebarKolom());
    }

    void lanjutDanAkhirBaris()
    {
        Printer p;
        p.Print({Tab(1), "Total---", 3, "---item(s)."}, Lanjut);
        p.Print({" "});
        // An empty value at column 1 behind a ";" leaves no blank line: the next value takes it.
        p.Print({Tab(1), "A"}, Lanjut);
        p.Print({Tab(1), ""}, Lanjut);
        p.Print({Tab(1), "B"});
        p.Print();  // a bare line end: a blank line
        p.Print({"C"});
        const QStringList b = p.dokumen().baris(0);
        QCOMPARE(b, (QStringList{QStringLiteral("1:Total--- 3 ---item(s). "), QStringLiteral("1:A"),
                                 QStringLiteral("1:B"), QStringLiteral("0:C")}));
        const QList<Item> t = p.dokumen().teks(0);
        const double h = p.TextHeight();
        QCOMPARE(t.first().y, 0.0);
        QCOMPARE(t.last().y, 4 * h);  // the blank line moved C one line further
        QCOMPARE(t[1].x, t[0].x + t[0].lebar);
    }

    void tandaAngka_data()
    {
        QTest::addColumn<double>("angka");
        QTest::addColumn<QString>("teks");
        QTest::newRow("positif") << 3.0 << " 3 ";
        QTest::newRow("nol") << 0.0 << " 0 ";
        QTest::newRow("negatif") << -2.5 << "-2.5 ";
        QTest::newRow("besar tanpa grup") << 1500000.0 << " 1500000 ";
        QTest::newRow("pecahan") << 0.25 << " 0.25 ";
    }
    void tandaAngka()
    {
        QFETCH(double, angka);
        QFETCH(QString, teks);
        Printer p;
        p.Print({Tab(1), angka});
        QCOMPARE(p.dokumen().teks(0).first().teks, teks);
    }

    void dokumenKosongTanpaJob()
    {
        Printer p;
        p.FontSize(12);
        p.Print();
        p.Print();
        p.NewPage();
        p.EndDoc();
        QCOMPARE(rekam->dicoba.size(), 0);
    }

    void newPageSebelumEndDoc()
    {
        Printer p;
        p.Print({"satu"});
        QCOMPARE(p.Page(), 1);
        p.NewPage();
        QCOMPARE(p.Page(), 2);
        p.NewPage();  // still no second sheet
        p.Print({"dua"});
        p.NewPage();
        p.EndDoc();
        QCOMPARE(rekam->dokumen.size(), 1);
        const Dokumen& d = rekam->terakhir();
        QCOMPARE(d.halaman.size(), 2);
        QCOMPARE(d.baris(1), QStringList{QStringLiteral("0:dua")});
        QCOMPARE(d.teks(1).first().y, 0.0);
        // The model is empty again for the next document.
        QVERIFY(p.dokumen().kosong());
        QCOMPARE(p.Page(), 1);
    }

    void lewatBawahPindahLembar()
    {
        Printer p;
        p.FontName(QStringLiteral("Arial"));
        p.FontSize(10);
        const int muat = int(p.ScaleHeight() / p.TextHeight());
        QVERIFY(muat > 10);
        for (int i = 1; i <= muat + 3; ++i)
            p.Print({Tab(3), i});
        p.EndDoc();
        const Dokumen& d = rekam->terakhir();
        QCOMPARE(d.halaman.size(), 2);
        QCOMPARE(d.teks(0).size(), muat);
        const QList<Item> kedua = d.teks(1);
        QCOMPARE(kedua.size(), 3);
        QCOMPARE(kedua.first().teks, Butir::teksAngka(muat + 1));
        QCOMPARE(kedua.first().y, 0.0);
        QCOMPARE(kedua.first().kolom, 3);
        for (const Item& it : d.teks(0))
            QVERIFY(it.y + it.tinggi <= d.halaman[0].tinggi + 0.01);
    }

    // The raw target sends text lines and the raw bytes in order; a page break sends nothing and
    // a cut behind text on its line is sent at the start of the next line.
    void mentahKePerangkat()
    {
        const QString dev = env->file(QStringLiteral("lp0"));
        env->tulisFile(QStringLiteral("lp0"), QByteArray());
        setPerangkat(dev);
        setRol(QStringLiteral("Mode"), QStringLiteral("teks"));
        aturTujuan(nullptr);
        Printer p(Untuk::Struk);
        p.FontName(QStringLiteral("Arial"));
        p.FontSize(8);
        p.Print({Tab(1), "TOKO", Tab(10), 12});
        p.Print({Tab(3), "baris 2"});
        p.NewPage();
        p.Print({Tab(1), "Halaman 2"});
        p.Print({Tab(1), "akhir"}, Lanjut);
        p.Mentah(QByteArray("\x1b" "i"));
        p.EndDoc();
        QCOMPARE(env->bacaFile(QStringLiteral("lp0")),
                 QByteArray("TOKO      12 \n  baris 2\nHalaman 2\nakhir\n\x1b" "i"));
        // A second job is appended behind the first, as on a device.
        p.Print({"lagi"});
        p.EndDoc();
        QVERIFY(env->bacaFile(QStringLiteral("lp0")).endsWith("\x1b" "ilagi\n"));
    }

    // Text mode: a line stops at the roll's width in characters instead of wrapping onto the next.
    void mentahTeksDipotong_data()
    {
        QTest::addColumn<QString>("kolom");
        QTest::addColumn<int>("lebar");
        QTest::newRow("bawaan 48") << "" << 48;
        QTest::newRow("58 mm") << "32" << 32;
        QTest::newRow("bukan angka") << "lebar" << 48;
    }
    void mentahTeksDipotong()
    {
        QFETCH(QString, kolom);
        QFETCH(int, lebar);
        setRol(QStringLiteral("Mode"), QStringLiteral(" TEKS "));
        setRol(QStringLiteral("Kolom"), kolom);
        const QString dev = env->file(QStringLiteral("lp0"));
        env->tulisFile(QStringLiteral("lp0"), QByteArray());
        setPerangkat(dev);
        aturTujuan(nullptr);
        Printer p(Untuk::Struk);
        QCOMPARE(p.ScaleWidth(), lebar * 120.0);
        p.Print({Tab(1), QString(67, QLatin1Char('-'))});
        p.Print({Tab(1), "Total", Tab(lebar - 3), "123,456"});
        p.Print({Tab(lebar + 10), "di luar"});
        p.Print({"akhir"});
        p.Mentah(QByteArray("\x1b" "i"));
        p.EndDoc();
        const QList<QByteArray> baris = env->bacaFile(QStringLiteral("lp0")).split('\n');
        QCOMPARE(baris.value(0), QByteArray(lebar, '-'));
        QCOMPARE(baris.value(1), QByteArray("Total") + QByteArray(lebar - 4 - 5, ' ') + "123,");
        QCOMPARE(baris.value(2), QByteArray());
        QCOMPARE(baris.value(3), QByteArray("akhir"));
        QCOMPARE(baris.value(4), QByteArray("\x1b" "i"));
        for (const QByteArray& b : baris)
            QVERIFY(b.size() <= lebar);
    }

    // Image mode, the default: each page as raster bands of the roll's width in dots, as high as the
    // document runs, the cut sent after the image that precedes it; an empty document sends nothing.
    void mentahGambar_data()
    {
        QTest::addColumn<QString>("titik");
        QTest::addColumn<int>("lebarByte");
        QTest::newRow("80 mm bawaan") << "" << 72;
        QTest::newRow("58 mm") << "384" << 48;
    }
    void mentahGambar()
    {
        QFETCH(QString, titik);
        QFETCH(int, lebarByte);
        setRol(QStringLiteral("LebarTitik"), titik);
        const QString dev = env->file(QStringLiteral("lp0"));
        setPerangkat(dev);
        aturTujuan(nullptr);
        // The bands and the raw bytes between them: rows of each run of bands, then the raw bytes.
        struct Bagian {
            int baris = 0;
            QByteArray mentah;
            bool hitam = false;
        };
        auto urai = [&](const QByteArray& b, QList<Bagian>& hasil) {
            qsizetype i = 0;
            Bagian cur;
            while (i < b.size()) {
                if (b.mid(i, 4) == QByteArray("\x1d" "v" "0" "\x00", 4)) {
                    if (!cur.mentah.isEmpty()) {
                        hasil << cur;
                        cur = {};
                    }
                    const int x = uchar(b[i + 4]) | uchar(b[i + 5]) << 8;
                    const int y = uchar(b[i + 6]) | uchar(b[i + 7]) << 8;
                    if (x != lebarByte || y < 1 || y > 256)
                        return false;
                    const QByteArray data = b.mid(i + 8, qsizetype(x) * y);
                    if (data.size() != qsizetype(x) * y)
                        return false;
                    cur.hitam = cur.hitam || data.count('\0') != data.size();
                    cur.baris += y;
                    i += 8 + data.size();
                } else {
                    cur.mentah += b[i++];
                }
            }
            hasil << cur;
            return true;
        };
        auto cetak = [&](int barisTeks) {
            env->tulisFile(QStringLiteral("lp0"), QByteArray());
            Printer p(Untuk::Struk);
            p.FontName(QStringLiteral("Arial"));
            p.FontSize(8);
            for (int i = 0; i < barisTeks; ++i)
                p.Print({Tab(1), "Minyak Goreng", Tab(28), i});
            p.Mentah(QByteArray("\x1b" "i"));
            p.EndDoc();
            return env->bacaFile(QStringLiteral("lp0"));
        };
        QList<Bagian> pendek, panjang;
        QVERIFY(urai(cetak(3), pendek));
        QVERIFY(urai(cetak(30), panjang));
        QCOMPARE(pendek.size(), 1);
        QCOMPARE(panjang.size(), 1);
        QVERIFY(pendek[0].hitam && panjang[0].hitam);
        QCOMPARE(pendek[0].mentah, QByteArray("\x1b" "i"));  // the cut after the image
        QCOMPARE(panjang[0].mentah, QByteArray("\x1b" "i"));
        // The image follows the document's length: ten times the lines, about ten times the rows
        // (an 8 point line is some 27 dots high at 203 dpi).
        QVERIFY2(pendek[0].baris >= 3 * 20 && pendek[0].baris <= 3 * 40,
                 qPrintable(QString::number(pendek[0].baris)));
        QVERIFY(panjang[0].baris > 256);  // more than one band
        QVERIFY(qAbs(panjang[0].baris - pendek[0].baris * 10) <= 10);

        // A document that prints nothing sends nothing.
        env->tulisFile(QStringLiteral("lp0"), QByteArray());
        {
            Printer p(Untuk::Struk);
            p.EndDoc();
        }
        QCOMPARE(env->bacaFile(QStringLiteral("lp0")), QByteArray());
        QVERIFY(bytesMentah(Dokumen{}, aturanRolStruk()).isEmpty());
    }

    // What runs past the roll's edge is clipped there, as a page printer clips: a filled box wider
    // than the roll blackens every dot of its rows up to the edge; the image keeps the roll's width.
    void mentahGambarDipotongDiTepi()
    {
        AturanRol rol;
        rol.lebarTitik = 384;
        Printer p(tujuanMentah(QStringLiteral("/dev/null"), rol));
        QCOMPARE(qRound(p.ScaleWidth()), qRound(384 * 1440 / 203.2));
        p.Line(0, 0, 6000, 300, true, true);
        const QByteArray b = bytesMentah(p.dokumen(), rol);
        p.KillDoc();
        QVERIFY(b.size() > 8);
        const int baris = uchar(b[6]) | uchar(b[7]) << 8;
        QCOMPARE(b.left(8), kepalaRaster(48, baris));
        QCOMPARE(b.size(), 8 + 48 * baris);
        QVERIFY(baris >= 300 * 203.2 / 1440);
        QCOMPARE(b.mid(8, 48), QByteArray(48, char(0xff)));
    }

    void mentahPerangkatHilangDilaporkan()
    {
        setPerangkat(env->file(QStringLiteral("tidak-ada")));
        aturTujuan(nullptr);
        PesanUji pesan;
        Printer p(Untuk::Struk);
        p.Print({"x"});
        try {
            p.EndDoc();
            QFAIL("no error");
        } catch (const GagalCetak& e) {
            laporGagalCetak(e);
        }
        QVERIFY(!QFile::exists(env->file(QStringLiteral("tidak-ada"))));
        QCOMPARE(pesan.jumlah(), 1);
        QCOMPARE(pesan.terakhir().teks,
                 QStringLiteral("Dokumen tidak bisa dicetak: printer struk tidak ditemukan di ") +
                     env->file(QStringLiteral("tidak-ada")) +
                     QStringLiteral(". Data tetap tersimpan dan bisa dicetak ulang."));
        QCOMPARE(pesan.terakhir().judul, QStringLiteral("Cetak Gagal"));
        QCOMPARE(pesan.terakhir().ikon, ui::Ikon::Kritis);
    }

    // A queue name goes to "lp -d <queue> -o raw" by its absolute path, the bytes on its input.
    void mentahKeAntrian()
    {
        QDir().mkpath(env->file(QStringLiteral("bin")));
        const QString lp = env->file(QStringLiteral("bin/lp"));
        env->tulisFile(QStringLiteral("bin/lp"),
                       "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args\"\n"
                       "cat > \"$(dirname \"$0\")/data\"\n");
        QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray pathLama = qgetenv("PATH");
        qputenv("PATH", env->file(QStringLiteral("bin")).toUtf8() + ':' + pathLama);
        setPerangkat(QStringLiteral("kasir; rm -rf x"));
        setRol(QStringLiteral("Mode"), QStringLiteral("teks"));
        aturTujuan(nullptr);
        Printer p(Untuk::Struk);
        p.Print({"struk"}, Lanjut);
        p.Mentah(QByteArray("\x1b" "i"));
        p.EndDoc();
        qputenv("PATH", pathLama);
        QCOMPARE(env->bacaFile(QStringLiteral("bin/args")), QByteArray("-d\nkasir; rm -rf x\n-o\nraw\n"));
        QCOMPARE(env->bacaFile(QStringLiteral("bin/data")), QByteArray("struk\n\x1b" "i"));
    }

    // The PDF carries the texts where the model put them and none of the raw bytes.
    void pdfDibacaUlang()
    {
        const QString pdf = env->file(QStringLiteral("uji.pdf"));
        Printer p(tujuanPdf(pdf));
        p.FontName(QStringLiteral("Courier New"));
        p.FontSize(10);
        p.Print({Tab(1), "Nama", Tab(28), "qty"});
        p.Print({Tab(1), "Beras", Tab(28), 2});
        p.NewPage();
        p.Print({Tab(1), "Halaman dua"}, Lanjut);
        p.Mentah(QByteArray("\x1b" "i"));
        const Dokumen d = p.dokumen();
        p.EndDoc();
        const QList<Kata> kata = pdfKeKata(pdf);
        QStringList semua;
        for (const Kata& k : kata)
            semua << QString::number(k.halaman) + QLatin1Char(':') + k.teks;
        QCOMPARE(semua, (QStringList{"0:Nama", "0:qty", "0:Beras", "0:2", "1:Halaman", "1:dua"}));
        // Each word where the model put it, behind the 18 point margin (20 twips a point); in a
        // monospace font of 10 points column 28 lies 27 characters of about 6 points in, and the
        // number keeps its sign blank in front.
        const QList<Item> t = d.teks(0);
        QCOMPARE(t.size(), 4);
        for (int i = 0; i < 4; ++i) {
            if (i < 3)
                QVERIFY(qAbs(kata[i].x - (18 + t[i].x / 20)) < 0.05);
            QVERIFY(qAbs(kata[i].y - (18 + t[i].y / 20)) < 0.05);
        }
        QVERIFY(qAbs(kata[1].x - (18 + 27 * 6)) < 1);
        QVERIFY(qAbs(kata[3].x - (18 + 28 * 6)) < 1);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("\x1b" "i"));
    }

    // An image lands at its twips position on the sheet.
    void gambarDiPosisiTwips()
    {
        QImage merah(40, 40, QImage::Format_RGB32);
        merah.fill(Qt::red);
        Printer p;
        p.PaintPicture(merah, 1440, 2880, 720, 720);
        p.EndDoc();
        const Dokumen& d = rekam->terakhir();
        QCOMPARE(d.halaman.size(), 1);
        const QString pdf = env->file(QStringLiteral("gambar.pdf"));
        simpanPdf(d, pdf);
        QProcess pp;
        pp.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  pdf, env->file(QStringLiteral("gambar"))});
        QVERIFY(pp.waitForFinished(20000));
        const QImage png(env->file(QStringLiteral("gambar.png")));
        QVERIFY(!png.isNull());
        // 72 dpi: 20 twips a pixel, behind the 18 pt margin.
        QVERIFY(warnaMerah(png.pixel(18 + 72 + 2, 18 + 144 + 2)));
        QVERIFY(warnaMerah(png.pixel(18 + 72 + 34, 18 + 144 + 34)));
        QVERIFY(!warnaMerah(png.pixel(18 + 72 - 3, 18 + 144 + 18)));
        QVERIFY(!warnaMerah(png.pixel(18 + 72 + 18, 18 + 144 + 36 + 3)));
    }

    void pratinjauTidakMenahan()
    {
        Printer p(tujuanPratinjau());
        p.Print({"pratinjau"});
        p.EndDoc();  // returns at once
        QPrintPreviewDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("PratinjauCetak") && w->isVisible())
                dialog = qobject_cast<QPrintPreviewDialog*>(w);
        }
        QVERIFY(dialog);
        QPointer<QPrintPreviewDialog> jaga(dialog);
        dialog->close();
        QTRY_VERIFY(jaga.isNull());
    }

    void hurufPengganti_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("ganti");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif" << "Liberation Sans";
        QTest::newRow("Tahoma") << "Tahoma" << "Liberation Sans";
        QTest::newRow("Verdana") << "verdana" << "DejaVu Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Arial Black") << "Arial Black" << "Liberation Sans";
        QTest::newRow("Arial Narrow") << "Arial Narrow" << "Liberation Sans Narrow";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier New") << " COURIER NEW " << "Liberation Mono";
        QTest::newRow("lainnya tetap") << "DejaVu Serif" << "DejaVu Serif";
    }
    void hurufPengganti()
    {
        QFETCH(QString, nama);
        QFETCH(QString, ganti);
        QCOMPARE(print::hurufPengganti(nama), ganti);
        Huruf h;
        h.nama = nama;
        h.ukuran = 9;
        // The substitute is installed: the font actually used is that family.
        QCOMPARE(QFontInfo(h.qfont()).family(), ganti);
    }
};

QTEST_MAIN(TstPrinter)
#include "tst_Printer.moc"
