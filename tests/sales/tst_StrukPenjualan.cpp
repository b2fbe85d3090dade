// The sale receipts: a sale shown in the cashier as the sales register shows a stored one, printed
// through the print command in the small, discount-column, large and delivery-note styles; pages,
// lines, columns, cut names, amounts and the conditional totals lines; the cut command on a raw
// receipt printer and not in a PDF; a failed print reported once with the sale kept.
#include "support/DuniaJual.h"

#include "platform/print/Printer.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

using namespace wp;

namespace {

// Cells 1..11 of a basket row: Kode, Nama, Jumlah, Satuan, line cost, Harga, Diskon, Netto, Total,
// line profit, Level.
using Sel = QStringList;

// The expected amounts in most tests come from these four rows. The totals add up to 64000 + 22500
// + 37149 + 9500 = 133149. "Kopi Bubuk" is the rounding case: 12500 less 117.25 is 12382.75, held
// as the net price 12383, and three of them make 37149. "Gula Pasir" brings a fractional quantity,
// and the first name is too long for the small receipt. A changed cell moves the expected lines of
// several tests.
const QList<Sel> kKeranjang = {
    {"B1", "Minyak Goreng Bimoli 2L", "2", "Btl", "56000", "32000", "0", "32000", "64000", "8000", "1"},
    {"B2", "Gula Pasir", "1.5", "Kg", "21000", "15000", "0", "15000", "22500", "1500", "1"},
    {"B3", "Kopi Bubuk", "3", "Bks", "30000", "12500", "117.25", "12383", "37149", "7149", "1"},
    {"B4", "Korek", "10", "Pcs", "8000", "950", "0", "950", "9500", "1500", "1"},
};

// Builds n rows that differ only in code and name, each one piece at 1000, so the subtotal is n *
// 1000 and halaman() can pay exactly that. The numbered names let a row be recognised on whichever
// page it lands.
QList<Sel> keranjangPanjang(int n)
{
    QList<Sel> rows;
    for (int i = 1; i <= n; ++i)
        rows << Sel{QStringLiteral("K%1").arg(i), QStringLiteral("Barang %1").arg(i), "1", "Pcs", "800", "1000",
                    "0", "1000", "1000", "200", "1"};
    return rows;
}

// What tampilkan() needs to show one sale; a test overrides just the fields it is about. With the
// defaults the 10 percent discount on 133149 is 13314.9, printed as 13,315, the grand total is
// 119,834, and 150000 in cash gives 30,166 change. Changing a default changes the expected lines
// wherever a test passes an empty Penjualan.
struct Penjualan {
    QList<Sel> keranjang = kKeranjang;
    QString terms = QStringLiteral("TUNAI");
    QString pelanggan = QStringLiteral("P1");
    QString namaPelanggan = QStringLiteral("Toko Ani");
    QString kepala = QStringLiteral("TOKO MAJU");  // Nilai01
    QString diskonPersen = QStringLiteral("10");
    QString tunai = QStringLiteral("150000");
};

// The rule as text of n equal characters. Tests put the column prefix in front of it, and a
// trailing blank behind it for the rule that closes the item rows.
QString garis(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// The labels of the totals lines a receipt holds, found as runs at the labels' column.
QStringList labelTotal(const print::Dokumen& d, const QString& awalan)
{
    // A line of d.baris() is a list of runs, "column:text", joined by "|". A label counts only
    // when the run starts with awalan, so with "1:" the column heading "44:Total" is passed over,
    // and "1:GrandTotal" is not taken for "1:Total". The "---" form covers receipts that put the
    // item count behind the label, as in "1:Total--- 4 ---item(s).". The result keeps the order of
    // printing and any repeats, so one comparison checks presence, absence and order.
    QStringList hasil;
    for (int h = 0; h < d.halaman.size(); ++h) {
        for (const QString& b : d.baris(h)) {
            for (const QString& run : b.split(QLatin1Char('|'))) {
                for (const char* label : {"Total", "Diskon", "GrandTotal", "Tunai", "Kembali"}) {
                    const QString l = awalan + QLatin1String(label);
                    if (run == l || run.startsWith(l + QLatin1String("---")))
                        hasil << QLatin1String(label);
                }
            }
        }
    }
    return hasil;
}

}  // namespace

class TstStrukPenjualan : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;
    // The world of the current test; tampilkan() builds a new one each time, and cleanup() ends
    // it.
    std::unique_ptr<DuniaJual> d;
    // Receives the printed documents while it is the print destination. Tests that print to a
    // device file or a PDF replace it, and then cetak() cannot be used because nothing arrives
    // here.
    std::shared_ptr<print::TujuanRekam> rekam;
    // The cashier window opened from d. It is not owned here and must not be used once d is reset
    // or replaced.
    CcJual* k = nullptr;

    // The cashier showing a saved sale: the basket rows and header fields written in, the cashier's
    // own handlers and computation filling the rest, the save button off.
    CcJual* tampilkan(const Penjualan& p)
    {
        // The steps depend on each other: the clock is fixed before anything reads the time, the
        // customer and the header settings are stored before the cashier opens, and the operator's
        // name is set after the login. Returns null when the cashier does not open, which the
        // callers catch with QVERIFY.
        d = std::make_unique<DuniaJual>(bersama.untuk(QStringLiteral("sqlite")));
        sys::aturJam(QDateTime(QDate(2025, 3, 14), QTime(9, 5)));
        d->pelanggan({{"Kode", "P1"}, {"Nama", p.namaPelanggan}, {"Alamat", "Jl. Mawar 5"}, {"Telpon", "0812"},
                      {"Level", "1"}});
        d->pengaturan(QStringLiteral("Header"), {{"Nilai01", p.kepala},
                                                 {"Nilai02", "Jl. Pasar 1"},
                                                 {"Nilai03", "Telp 123"},
                                                 {"Nilai11", "Terima kasih"},
                                                 {"Nilai12", "Barang tidak dapat ditukar"},
                                                 {"Nilai13", "www.tokomaju.id"}});
        d->masuk();
        k = d->bukaKasir();
        if (!k)
            return nullptr;
        NamaUserAktif = QStringLiteral("Budi");
        k->TxtTanggal->setDate(QDate(2025, 3, 14));
        k->TxtTunaiKredit->setEditText(p.terms);
        k->TxtPelangganKode->setText(p.pelanggan);
        for (int i = 0; i < p.keranjang.size(); ++i) {
            // Column 0 takes the row number, "1." for the first, so cell c of a Sel goes to column
            // c + 1. The item has no parent until addTopLevelItem hands it to the tree, which then
            // owns it.
            auto* baris = new QTreeWidgetItem;
            baris->setText(0, QString::number(i + 1) + QLatin1Char('.'));
            for (int c = 0; c < p.keranjang[i].size(); ++c)
                baris->setText(c + 1, p.keranjang[i][c]);
            k->LV1->addTopLevelItem(baris);
        }
        k->TxtDiskonPersen->setText(p.diskonPersen);
        k->TxtTunai->setText(p.tunai);
        k->TxtFaktur->setText(QStringLiteral("PJL20250314-0001"));
        // Must come after the rows, the discount and the cash are in place, since it works out the
        // totals from them. The rows were written straight into the tree, so their own amounts are
        // taken as given in the Sel.
        k->AturHitungan();
        // A disabled save button is how the window looks once the sale is stored, and
        // gagalCetakSekaliPesan() checks that it stays that way.
        k->CmdSimpan->setEnabled(false);
        return k;
    }

    // Prints through the button's handler in the given style and returns the recorded document.
    // Null means that the click did not add exactly one document: none, or a second copy. The
    // pointer leads into the recorder's own list, so use it before printing again and before
    // cleanup() runs.
    const print::Dokumen* cetak(const QString& gaya)
    {
        k->TxtStruk->setEditText(gaya);
        const qsizetype sebelum = rekam->dokumen.size();
        k->CmdCetak_Click();
        if (rekam->dokumen.size() != sebelum + 1)
            return nullptr;
        return &rekam->dokumen.last();
    }

private slots:
    // Qt Test calls init() and cleanup() around every test function and around each data row, so
    // each row prints into its own recorder setup and builds its own world.
    void init() { rekam = print::aturTujuanUji(); }
    void cleanup()
    {
        // The recorder is taken out as print destination before this class lets go of it, and k is
        // cleared before the world that holds its window is destroyed. A test that set a device or
        // PDF destination is undone here too.
        print::aturTujuan(nullptr);
        rekam.reset();
        k = nullptr;
        d.reset();
    }
    // Runs after the last cleanup(), when no DuniaJual is left that could still be using the
    // shared database.
    void cleanupTestCase() { bersama.lepas(); }

    void strukKecil()
    {
        QVERIFY(tampilkan({}));
        // Checks the computed subtotal before printing, so a failure here points to the basket or
        // to AturHitungan and not to the receipt layout.
        QCOMPARE(k->TxtSubTotal->text(), QString("133149"));
        const print::Dokumen* dok = cetak(QStringLiteral("KECIL"));
        QVERIFY(dok);
        QCOMPARE(dok->halaman.size(), 1);
        const QString g = QStringLiteral("1:") + garis('-', 67);
        // Each entry is one printed line, each run given with its starting column. The name is cut
        // to 19 characters, "Minyak Goreng Bimol", and the price is the net one, 12,383 and not
        // 12,500. The rule after the items carries a trailing blank that the other rules lack, and
        // the grand total is the one amount without ",-". These small differences are part of what
        // is compared.
        QCOMPARE(dok->baris(0), (QStringList{
                                    "1:TOKO MAJU",
                                    "1:Jl. Pasar 1",
                                    "1:Telp 123 ",
                                    "1:P1",
                                    "1:Toko Ani",
                                    "1:Jl. Mawar 5",
                                    g,
                                    "1:Nama|28:qty|34:Harga|44:Total",
                                    g,
                                    "1:Minyak Goreng Bimol|29:2|33:32,000|43:64,000",
                                    "1:Gula Pasir|29:1.5|33:15,000|43:22,500",
                                    "1:Kopi Bubuk|29:3|33:12,383|43:37,149",
                                    "1:Korek|29:10|35:950|44:9,500",
                                    g + " ",
                                    "1:Total--- 4 ---item(s).|25:Rp.|30:133,149,-",
                                    "1:Diskon|25:Rp.|30:13,315,-",
                                    "1:GrandTotal|25:Rp.|30:119,834",
                                    "1:Tunai|25:Rp.|30:150,000,-",
                                    "1:Kembali|25:Rp.|30:30,166,-",
                                    g,
                                    "1:PJL20250314-0001",
                                    "1:14/03/2025 09:05  Opr: Budi",
                                    "1:Terima kasih",
                                    "1:Barang tidak dapat ditukar",
                                    "1:www.tokomaju.id",
                                }));
        const QList<print::Item> teks = dok->teks(0);
        // Goes through all text items because the line comparison above sees only text and
        // columns; a font change halfway down the receipt would not show there.
        for (const print::Item& it : teks) {
            QCOMPARE(it.huruf.nama, QString("Arial"));
            QCOMPARE(it.huruf.ukuran, 8.0);
            QVERIFY(!it.huruf.tebal);
            QCOMPARE(it.huruf.warna, QColor(Qt::black));
        }
        // The cut stands directly behind the last text, on its line, and ends the document.
        const print::Item& potong = dok->halaman[0].item.last();
        // The cut is a raw item of two bytes, ESC and "i", and not text. That is why it does not
        // show up in baris(0) and has to be read from the page's item list.
        QCOMPARE(potong.jenis, print::JenisItem::Mentah);
        QCOMPARE(potong.mentah, QByteArray("\x1b" "i"));
        QCOMPARE(potong.y, teks.last().y);
        QCOMPARE(potong.x, teks.last().x + teks.last().lebar);
        // After printing, the focus is on the button for a new sale, so the cashier can go on from
        // the keyboard.
        QCOMPARE(k->focusWidget(), k->CmdBaru);
    }

    // The discount column: price, discount and total right-aligned by the rounded value; a quantity
    // running past the price's start column sends the price to the next line.
    void strukKecilDiskon()
    {
        QVERIFY(tampilkan({}));
        // The style is typed in lower case on purpose: style names are matched without regard to
        // case.
        const print::Dokumen* dok = cetak(QStringLiteral("kecil+d"));
        QVERIFY(dok);
        const QStringList b = dok->baris(0);
        QCOMPARE(b.mid(7, 7), (QStringList{
                                  "1:Nama|23:Qty|28:Harga|37:Disk|44:Total",
                                  QStringLiteral("1:") + garis('-', 67),
                                  "1:Minyak Goreng Bimol|24:2|27:32,000|39:0|43:64,000",
                                  "1:Gula Pasir|24:1.5",
                                  "27:15,000|39:0|43:22,500",
                                  "1:Kopi Bubuk|24:3|27:12,500|37:117|43:37,149",
                                  "1:Korek|24:10|29:950|39:0|44:9,500",
                              }));
        // Index 14 follows from the seven lines before the heading and the seven compared above.
        // From here on the layout is that of the plain small receipt.
        QCOMPARE(b.mid(14, 2), (QStringList{QStringLiteral("1:") + garis('-', 67) + " ",
                                            "1:Total--- 4 ---item(s).|25:Rp.|30:133,149,-"}));
        QCOMPARE(dok->mentah(), QByteArray("\x1b" "i"));
    }

    void strukBesar()
    {
        QVERIFY(tampilkan({}));
        // The due date is read from the window, so the test does not repeat the cashier's date
        // calculation. It must not be empty, or the expected line would hold a run with no date in
        // it.
        const QString jt = k->TxtJatuhTempo->text();
        QVERIFY(!jt.isEmpty());
        const print::Dokumen* dok = cetak(QStringLiteral("BESAR"));
        QVERIFY(dok);
        QCOMPARE(dok->halaman.size(), 1);
        const QString g = QStringLiteral("3:") + garis('_', 120);
        // Here the names are printed in full, the item amounts have no thousands separators, and
        // the price is net, 12383. The due date shares the line of "Kembali". There is no
        // "GrandTotal" line even though the sale has a discount; syaratBarisTotal() checks the
        // same for this style.
        QCOMPARE(dok->baris(0), (QStringList{
                                    "3:TOKO MAJU",
                                    "3:Jl. Pasar 1",
                                    "3:Telp 123 ",
                                    "3:Kepada:|15:P1",
                                    "15:Toko Ani",
                                    "15:Jl. Mawar 5",
                                    g,
                                    "3:No.|13:Nama|65:Jumlah|75:Satuan|85:Harga|95:Total",
                                    g,
                                    "3: 1 |13:Minyak Goreng Bimoli 2L|65:2|75:Btl|85:32000|95:64000",
                                    "3: 2 |13:Gula Pasir|65:1.5|75:Kg|85:15000|95:22500",
                                    "3: 3 |13:Kopi Bubuk|65:3|75:Bks|85:12383|95:37149",
                                    "3: 4 |13:Korek|65:10|75:Pcs|85:950|95:9500",
                                    g + " ",
                                    "3:Total--- 4 ---item(s).|32:Rp.|37:133,149,-",
                                    "3:Diskon|32:Rp.|37:13,315,-",
                                    "3:Tunai|32:Rp.|37:150,000,-",
                                    "3:Kembali|32:Rp.|37:30,166,-|75:Jatuh Tempo :|90:" + jt,
                                    g,
                                    "3:PJL20250314-0001-14/03/2025 09:05  Opr: Budi",
                                    "3:  ",
                                    "3:Terima kasih",
                                    "3:Barang tidak dapat ditukar",
                                    "3:www.tokomaju.id",
                                    "0: ",
                                }));
        for (const print::Item& it : dok->teks(0)) {
            QCOMPARE(it.huruf.nama, QString("Verdana"));
            QCOMPARE(it.huruf.ukuran, 9.0);
        }
        QVERIFY(dok->mentah().isEmpty());  // the large receipt sends no cut
    }

    void suratJalan()
    {
        QVERIFY(tampilkan({}));
        const print::Dokumen* dok = cetak(QStringLiteral("SURATJALAN"));
        QVERIFY(dok);
        QCOMPARE(dok->halaman.size(), 1);
        const QString g = QStringLiteral("1:") + garis('-', 140);
        const QString ttd = garis('_', 10);
        const QStringList b = dok->baris(0);
        // The price is gross with the discount beside it, and quantity and unit form one run, "2
        // Btl". The customer's name is listed under column 0; its real position is measured in
        // suratJalanPelanggan(). "Toko Ani" in bold reaches past column 55, so the address drops
        // to the next line and the operator line comes after it. The words spell the grand total,
        // 119,834, not the subtotal.
        QCOMPARE(b, (QStringList{
                        "1:TOKO MAJU|55:FAKTUR No:  PJL20250314-0001",
                        "1:Jl. Pasar 1|55:14/03/2025",
                        "1:Telp 123|55:Kepada Yth :",
                        "0: Toko Ani",
                        "55:Jl. Mawar 5",
                        "1:Opr: Budi|55:0812",
                        "1:Jth Tempo: " + k->TxtJatuhTempo->text() + "|55:Sales :",
                        g,
                        "1:No|11:Nama|50:Qty|65:Harga|80:Disc|95:Total",
                        g,
                        "1: 1 |11:Minyak Goreng Bimoli 2L|50:2 Btl|65:32,000|80:0|95:64,000",
                        "1: 2 |11:Gula Pasir|50:1.5 Kg|65:15,000|80:0|95:22,500",
                        "1: 3 |11:Kopi Bubuk|50:3 Bks|65:12,500|80:117|95:37,149",
                        "1: 4 |11:Korek|50:10 Pcs|65:950|80:0|95:9,500",
                        "1: ",
                        "1: ",
                        g,
                        // The italic words run past column 65 in this font, so "Total" takes the next line.
                        "1:(Seratus Sembilan Belas Ribu Delapan Ratus Tiga Puluh Empat)",
                        "65:Total|80:Rp.|95:133,149,-",
                        "65:Diskon|80:Rp.|95:13,315,-",
                        "65:GrandTotal|80:Rp.|95:119,834",
                        "65:Tunai|80:Rp.|95:150,000,-",
                        "65:Kembali|80:Rp.|95:30,166,-",
                        "1:Terima kasih",
                        "1:Barang tidak dapat ditukar",
                        "1:www.tokomaju.id|50:Hormat kami,|65:   Gudang,|80:  Sopir,|95:Penerima,",
                        "5: ",
                        "5: ",
                        "50:" + ttd + "|65:" + ttd + "|80:" + ttd + "|95:" + ttd,
                    }));
        // Fonts: the first header line bold and two points larger, the customer's name bold, the
        // words and the signature titles italic, the signature block two points smaller.
        auto huruf = [&](const QString& teks) {
            for (const print::Item& it : dok->teks(0)) {
                if (it.teks == teks)
                    return it.huruf;
            }
            return print::Huruf{};
        };
        const print::Huruf kepala = huruf(QStringLiteral("TOKO MAJU"));
        QCOMPARE(kepala.nama, QString("Microsoft Sans Serif"));
        QCOMPARE(kepala.ukuran, 14.0);
        QVERIFY(kepala.tebal);
        // 12 points is the regular size of this style. The heading's 14 and the signature block's
        // 10 are checked as steps up and down from it.
        QCOMPARE(huruf(QStringLiteral("FAKTUR No:  PJL20250314-0001")).ukuran, 12.0);
        QVERIFY(!huruf(QStringLiteral("FAKTUR No:  PJL20250314-0001")).tebal);
        QVERIFY(huruf(QStringLiteral(" Toko Ani")).tebal);
        QVERIFY(!huruf(QStringLiteral("Jl. Mawar 5")).tebal);
        QVERIFY(huruf(QStringLiteral("(Seratus Sembilan Belas Ribu Delapan Ratus Tiga Puluh Empat)")).miring);
        QVERIFY(!huruf(QStringLiteral("Total")).miring);
        QCOMPARE(huruf(QStringLiteral("Hormat kami,")).ukuran, 10.0);
        QVERIFY(huruf(QStringLiteral("Hormat kami,")).miring);
        QVERIFY(!huruf(ttd).miring);
        QCOMPARE(huruf(ttd).ukuran, 10.0);
        const print::Item& potong = dok->halaman[0].item.last();
        QCOMPARE(potong.mentah, QByteArray("\x1b" "i"));
        // The cut has to sit on the line of the signatures; a lower position would feed more paper
        // before cutting.
        QCOMPARE(potong.y, dok->teks(0).last().y);
    }

    // The customer's name starts at column 51 of the regular face, so an empty or short name leaves
    // the address on its line and the operator follows on the next.
    void suratJalanPelanggan_data()
    {
        QTest::addColumn<QString>("pelanggan");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("barisNama");
        QTest::addColumn<QString>("barisOpr");
        // Without a customer code neither address nor telephone is printed, so the name's line
        // holds a single blank and the operator stands alone. "Ed" ends before column 55, which
        // leaves room for the address on the same line and puts the telephone beside the operator,
        // unlike "Toko Ani" in suratJalan().
        QTest::newRow("tanpa pelanggan") << "" << "" << "0: " << "1:Opr: Budi";
        QTest::newRow("nama pendek") << "P1" << "Ed" << "0: Ed|55:Jl. Mawar 5" << "1:Opr: Budi|55:0812";
    }
    void suratJalanPelanggan()
    {
        QFETCH(QString, pelanggan);
        QFETCH(QString, nama);
        QFETCH(QString, barisNama);
        QFETCH(QString, barisOpr);
        Penjualan p;
        p.pelanggan = pelanggan;
        p.namaPelanggan = nama;
        QVERIFY(tampilkan(p));
        const print::Dokumen* dok = cetak(QStringLiteral("SURATJALAN2"));
        QVERIFY(dok);
        const QStringList b = dok->baris(0);
        QCOMPARE(b.mid(2, 3), (QStringList{"1:Telp 123|55:Kepada Yth :", barisNama, barisOpr}));
        const QList<print::Item> teks = dok->teks(0);
        // Matches by prefix, since "Opr: " is followed by the operator's name. It returns a copy,
        // and an empty Item when nothing matches.
        auto item = [&](const QString& awal) {
            for (const print::Item& it : teks) {
                if (it.teks.startsWith(awal))
                    return it;
            }
            return print::Item{};
        };
        // The name is printed with a blank in front, so even the empty name leaves an item to
        // find: the first text that starts with a blank.
        const print::Item namaItem = item(QLatin1Char(' ') + nama);
        QVERIFY(namaItem.huruf.tebal);
        // A second Printer used only to measure: it gives the column width of the regular Arial
        // 10. Column 51 has 50 columns before it, hence 50 * LebarKolom(). The name itself is
        // bold, and measuring with the bold face could give another width and a wrong expected
        // position.
        print::Printer ukur(rekam);
        ukur.FontName(QStringLiteral("Arial"));
        ukur.FontSize(10);
        QCOMPARE(namaItem.x, 50 * ukur.LebarKolom());
        // No empty line between the name's line and the operator's.
        const double tinggi = namaItem.y - item(QStringLiteral("Kepada Yth :")).y;
        QCOMPARE(item(QStringLiteral("Opr: ")).y - namaItem.y, tinggi);
    }

    // Header lines lose only their edge blanks on the large receipt and the delivery note, and
    // print as stored on the small receipt.
    void kepalaDipangkas_data()
    {
        QTest::addColumn<QString>("gaya");
        QTest::addColumn<QString>("dicetak");
        // Only blanks are cut off, and only up to the first other character: "  TOKO MAJU\t "
        // loses two blanks in front and one behind, and the tab stays. QString::trimmed() would
        // remove the tab as well and fail these rows.
        QTest::newRow("BESAR") << "BESAR" << "TOKO MAJU\t";
        QTest::newRow("SURATJALAN") << "SURATJALAN" << "TOKO MAJU\t";
        QTest::newRow("KECIL") << "KECIL" << "  TOKO MAJU\t ";
    }
    void kepalaDipangkas()
    {
        QFETCH(QString, gaya);
        QFETCH(QString, dicetak);
        Penjualan p;
        p.kepala = QStringLiteral("  TOKO MAJU\t ");
        QVERIFY(tampilkan(p));
        const print::Dokumen* dok = cetak(gaya);
        QVERIFY(dok);
        QCOMPARE(dok->teks(0).first().teks, dicetak);
    }

    // Without an invoice discount the words spell the subtotal; a credit sale prints neither cash
    // nor change; a grand total beyond 32 bits still has its words.
    void suratJalanTerbilang_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("kata");
        QTest::newRow("seribu") << "TUNAI" << "1000" << "(Seribu)";
        // The hundreds of 500 are followed by no tens or units, and the empty place leaves a
        // second blank before "Ribu". The test expects the text exactly so.
        QTest::newRow("juta dengan dua blank") << "TUNAI" << "1500250"
                                               << "(Satu Juta Lima Ratus  Ribu Dua Ratus Lima Puluh)";
        // 3000000000 is above 2147483647, the largest signed 32-bit number, so an amount held in
        // an int on its way to the words would fail here.
        QTest::newRow("di atas 32 bit") << "1 Bulan" << "3000000000" << "(Tiga Milyar)";
        // A zero total has no words at all, and just the brackets are printed.
        QTest::newRow("nol") << "TUNAI" << "0" << "()";
    }
    void suratJalanTerbilang()
    {
        QFETCH(QString, terms);
        QFETCH(QString, harga);
        QFETCH(QString, kata);
        Penjualan p;
        // One piece with no line discount, so price, net price and total are all harga. With the
        // invoice discount at 0 the words must spell exactly that number.
        p.keranjang = {{"B1", "Barang", "1", "Pcs", "0", harga, "0", harga, harga, "0", "1"}};
        p.terms = terms;
        p.diskonPersen = QStringLiteral("0");
        // Cash sales are paid exactly. The credit row and the zero sale leave the cash field
        // empty.
        p.tunai = terms == QLatin1String("TUNAI") && harga != QLatin1String("0") ? harga : QString();
        QVERIFY(tampilkan(p));
        const print::Dokumen* dok = cetak(QStringLiteral("SURATJALAN2"));
        QVERIFY(dok);
        bool ada = false;
        for (const print::Item& it : dok->teks(0))
            ada = ada || it.teks == kata;
        // On failure the whole page is put into the message, since a bare "not found" would not
        // show what words were printed instead.
        QVERIFY2(ada, qPrintable(dok->baris(0).join(QLatin1Char('\n'))));
    }

    void syaratBarisTotal_data()
    {
        QTest::addColumn<QString>("gaya");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("diskon");
        QTest::addColumn<QString>("tunai");
        QTest::addColumn<QStringList>("label");
        QTest::addColumn<QString>("kembali");
        const QString kecil = QStringLiteral("KECIL");
        const QString besar = QStringLiteral("BESAR");
        const QString sj = QStringLiteral("SURATJALAN3");
        // The rows together fix when a line appears: "Diskon" only with an invoice discount,
        // "GrandTotal" with it except on the large receipt, "Tunai" and "Kembali" only for cash.
        // Paying the exact amount still prints the change, as "0,-". In the large receipt's
        // discount row, 119835 paid on 119,834 leaves "1,-".
        QTest::newRow("kecil pas tanpa diskon") << kecil << "TUNAI" << "0" << "133149"
                                                << QStringList{"Total", "Tunai", "Kembali"} << "0,-";
        QTest::newRow("kecil kredit") << kecil << "1 Minggu" << "0" << "" << QStringList{"Total"} << "";
        QTest::newRow("kecil kredit diskon") << kecil << "2 Minggu" << "5" << ""
                                             << QStringList{"Total", "Diskon", "GrandTotal"} << "";
        QTest::newRow("besar diskon tanpa grandtotal") << besar << "TUNAI" << "10" << "119835"
                                                       << QStringList{"Total", "Diskon", "Tunai", "Kembali"} << "1,-";
        QTest::newRow("besar kredit") << besar << "1 Bulan" << "0" << "" << QStringList{"Total"} << "";
        QTest::newRow("surat jalan pas") << sj << "TUNAI" << "0" << "133149"
                                         << QStringList{"Total", "Tunai", "Kembali"} << "0,-";
        QTest::newRow("surat jalan kredit diskon") << sj << "Custom" << "10" << ""
                                                   << QStringList{"Total", "Diskon", "GrandTotal"} << "";
    }
    void syaratBarisTotal()
    {
        QFETCH(QString, gaya);
        QFETCH(QString, terms);
        QFETCH(QString, diskon);
        QFETCH(QString, tunai);
        QFETCH(QStringList, label);
        QFETCH(QString, kembali);
        Penjualan p;
        p.terms = terms;
        p.diskonPersen = diskon;
        p.tunai = tunai;
        QVERIFY(tampilkan(p));
        const print::Dokumen* dok = cetak(gaya);
        QVERIFY(dok);
        // The totals labels start at another column in each style: 1 on the small receipt, 3 on
        // the large one, 65 on the delivery note. A new style in the data needs its column here,
        // or labelTotal() finds nothing.
        const QString awalan = gaya == QLatin1String("KECIL")   ? QStringLiteral("1:")
                               : gaya == QLatin1String("BESAR") ? QStringLiteral("3:")
                                                                : QStringLiteral("65:");
        QCOMPARE(labelTotal(*dok, awalan), label);
        // Credit rows give no change amount; the label list above has already shown that their
        // "Kembali" line is absent.
        if (!kembali.isEmpty()) {
            // The colon ties the amount to the start of its run. Without it "0,-" would also be
            // found at the end of an amount such as "150,000,-".
            bool ada = false;
            for (const QString& b : dok->baris(0))
                ada = ada || (b.contains(QLatin1String("Kembali|")) && b.contains(QLatin1Char(':') + kembali));
            QVERIFY(ada);
        }
    }

    // Pages: 40 item rows a page for the receipts, 10 for the first two delivery notes; a page that
    // ends with its last row is followed by a new one, which holds no column heading.
    void halaman_data()
    {
        QTest::addColumn<QString>("gaya");
        QTest::addColumn<int>("baris");
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QStringList>("awalKedua");  // the first lines of the second page
        const QString g67 = QStringLiteral("1:") + garis('-', 67);
        const QString g120 = QStringLiteral("3:") + garis('_', 120);
        const QString g140 = QStringLiteral("1:") + garis('-', 140);
        QTest::newRow("KECIL 39") << "KECIL" << 39 << 1 << QStringList{};
        // The page break comes right after row 40, before it is known whether another row follows.
        // With 40 rows the second page therefore starts with the closing rule and the totals; with
        // 41 it starts with a fresh heading and the one row left.
        QTest::newRow("KECIL 40") << "KECIL" << 40 << 2 << QStringList{g67 + " ", "1:Total--- 40 ---item(s).|25:Rp.|30:40,000,-"};
        QTest::newRow("KECIL 41") << "KECIL" << 41 << 2
                                  << QStringList{g67, "1:Nama|28:qty|34:Harga|44:Total", g67,
                                                 "1:Barang 41|29:1|34:1,000|44:1,000", g67 + " "};
        QTest::newRow("KECIL+D 41") << "KECIL+D" << 41 << 2
                                    << QStringList{g67, "1:Nama|23:Qty|28:Harga|37:Disk|44:Total", g67,
                                                   "1:Barang 41|24:1|28:1,000|39:0|44:1,000"};
        QTest::newRow("BESAR 40") << "BESAR" << 40 << 2 << QStringList{g120 + " ", "3:Total--- 40 ---item(s).|32:Rp.|37:40,000,-"};
        QTest::newRow("BESAR 41") << "BESAR" << 41 << 2
                                  << QStringList{g120, "3:No.|13:Nama|65:Jumlah|75:Satuan|85:Harga|95:Total", g120,
                                                 "3: 41 |13:Barang 41|65:1|75:Pcs|85:1000|95:1000", g120 + " "};
        // The same edge at 10 rows: the second page opens with the two blank lines that follow the
        // items, then the rule.
        QTest::newRow("SURATJALAN 10") << "SURATJALAN" << 10 << 2 << QStringList{"1: ", "1: ", g140};
        QTest::newRow("SURATJALAN2 11") << "SURATJALAN2" << 11 << 2
                                        << QStringList{g140, "1:No|11:Nama|50:Qty|65:Harga|80:Disc|95:Total", g140,
                                                       "1: 11 |11:Barang 11|50:1 Pcs|65:1,000|80:0|95:1,000", "1: "};
        // The third delivery note does not break after 10 rows: all 25 stay on one page.
        QTest::newRow("SURATJALAN3 25") << "SURATJALAN3" << 25 << 1 << QStringList{};
    }
    void halaman()
    {
        QFETCH(QString, gaya);
        QFETCH(int, baris);
        QFETCH(int, halaman);
        QFETCH(QStringList, awalKedua);
        Penjualan p;
        p.keranjang = keranjangPanjang(baris);
        p.diskonPersen = QStringLiteral("0");
        // Each row costs 1000, so this pays the exact total and leaves no change.
        p.tunai = QString::number(baris * 1000);
        QVERIFY(tampilkan(p));
        const print::Dokumen* dok = cetak(gaya);
        QVERIFY(dok);
        QCOMPARE(dok->halaman.size(), halaman);
        // Only as many lines are compared as the data row lists; what follows on the second page
        // is left to other tests.
        if (halaman > 1)
            QCOMPARE(dok->baris(1).mid(0, awalKedua.size()), awalKedua);
        // Every row printed once, each page's header only on the first.
        static const QRegularExpression barisBarang(QStringLiteral("^Barang [0-9]+$"));
        int kepala = 0;
        int barang = 0;
        for (int h = 0; h < dok->halaman.size(); ++h) {
            for (const print::Item& it : dok->teks(h)) {
                // Each test adds 0 or 1. Counting over all pages catches a row lost or printed
                // twice at a page break, which the first lines of page two alone would not show.
                kepala += it.teks.startsWith(QLatin1String("TOKO MAJU"));
                barang += barisBarang.match(it.teks).hasMatch();
            }
        }
        QCOMPARE(kepala, 1);
        QCOMPARE(barang, baris);
    }

    // The styles of the small-receipt family differ in font, size and rule length only.
    void gayaKeluarga_data()
    {
        QTest::addColumn<QString>("gaya");
        QTest::addColumn<QString>("huruf");
        QTest::addColumn<double>("ukuran");
        QTest::addColumn<int>("panjangGaris");
        QTest::newRow("KECIL") << "KECIL" << "Arial" << 8.0 << 67;
        QTest::newRow("KECIL2") << "KECIL2" << "Arial Narrow" << 8.0 << 67;
        // Mixed case again, to show that the style is found whatever its case. The last row shows
        // the limit: " KECIL2" with a blank in front is not trimmed, matches no style and falls
        // back to KECIL, so the font is Arial and not Arial Narrow.
        QTest::newRow("KECIL3") << "Kecil3" << "Arial" << 8.0 << 67;
        QTest::newRow("KECIL4") << "KECIL4" << "Times New Roman" << 8.0 << 67;
        QTest::newRow("SEDANG") << "SEDANG" << "Verdana" << 10.0 << 55;
        QTest::newRow("SEDANG2") << "SEDANG2" << "Courier New" << 10.0 << 50;
        QTest::newRow("lainnya: KECIL") << " KECIL2" << "Arial" << 8.0 << 67;
    }
    void gayaKeluarga()
    {
        QFETCH(QString, gaya);
        QFETCH(QString, huruf);
        QFETCH(double, ukuran);
        QFETCH(int, panjangGaris);
        QVERIFY(tampilkan({}));
        const print::Dokumen* dok = cetak(gaya);
        QVERIFY(dok);
        const QStringList b = dok->baris(0);
        QCOMPARE(b.at(6), QStringLiteral("1:") + garis('-', panjangGaris));
        QCOMPARE(b.at(7), QString("1:Nama|28:qty|34:Harga|44:Total"));
        const print::Item it = dok->teks(0).first();
        QCOMPARE(it.huruf.nama, huruf);
        QCOMPARE(it.huruf.ukuran, ukuran);
    }

    // A receipt printer in text mode gets the lines as text, none longer than the roll's 48
    // characters, and the cut at a line start.
    void printerStrukMentah()
    {
        QVERIFY(tampilkan({}));
        const QString dev = d->env.file(QStringLiteral("struk-lp"));
        // An empty file stands in for the printer device; the test reads back the bytes written to
        // it.
        d->env.tulisFile(QStringLiteral("struk-lp"), QByteArray());
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), QStringLiteral("Perangkat"), dev);
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), QStringLiteral("Mode"),
                              QStringLiteral("teks"));
        // With the recorder removed, the print goes to the device named in the settings. Both
        // settings have to be saved before the click. The handler is called directly because
        // cetak() counts documents in the recorder.
        print::aturTujuan(nullptr);
        k->TxtStruk->setEditText(QStringLiteral("KECIL"));
        k->CmdCetak_Click();
        QCOMPARE(d->pesan.jumlah(), 0);
        const QByteArray isi = d->env.bacaFile(QStringLiteral("struk-lp"));
        const QList<QByteArray> baris = isi.split('\n');
        QCOMPARE(baris.value(0), QByteArray("TOKO MAJU"));
        QCOMPARE(baris.value(2), QByteArray("Telp 123 "));
        // Columns become blanks: "Nama" and 23 blanks take up 27 characters, so "qty" starts at
        // column 28, "Harga" at 34 and "Total" at 44, as in strukKecil().
        QCOMPARE(baris.value(7), QByteArray("Nama") + QByteArray(23, ' ') + "qty" + QByteArray(3, ' ') + "Harga" +
                                     QByteArray(5, ' ') + "Total");
        // 19 characters and 9 blanks put the "2" at column 29, the price fills 33 to 38 and the
        // total 43 to 48. The row uses the roll's full width, so one more blank would break the
        // limit checked below.
        QCOMPARE(baris.value(9), QByteArray("Minyak Goreng Bimol") + QByteArray(9, ' ') + "2" + QByteArray(3, ' ') +
                                     "32,000" + QByteArray(4, ' ') + "64,000");
        QVERIFY(isi.endsWith("www.tokomaju.id\n\x1b" "i"));
        QCOMPARE(isi.count("\x1b" "i"), 1);
        // The rule is the line at risk: it is 67 characters long in the document and has to be
        // shortened for the roll.
        for (const QByteArray& b : baris)
            QVERIFY2(b.size() <= 48, b.constData());
    }

    // In image mode (the default) the receipt goes out as raster bands of the 80 mm roll, the cut
    // behind them.
    void printerStrukGambar()
    {
        QVERIFY(tampilkan({}));
        const QString dev = d->env.file(QStringLiteral("struk-lp"));
        d->env.tulisFile(QStringLiteral("struk-lp"), QByteArray());
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), QStringLiteral("Perangkat"), dev);
        print::aturTujuan(nullptr);
        k->TxtStruk->setEditText(QStringLiteral("KECIL"));
        k->CmdCetak_Click();
        QCOMPARE(d->pesan.jumlah(), 0);
        const QByteArray isi = d->env.bacaFile(QStringLiteral("struk-lp"));
        // The length 6 is given because the header holds zero bytes; without it the literal would
        // end at the first one and the comparison would cover less.
        QVERIFY(isi.startsWith(QByteArray("\x1d" "v" "0" "\x00" "\x48\x00", 6)));  // 72 bytes = 576 dots
        QVERIFY(isi.endsWith("\x1b" "i"));
        QVERIFY(!isi.contains("TOKO MAJU"));  // no text lines
    }

    // The PDF of a small receipt: its texts in order and none of the cut command.
    void pdfStruk()
    {
        QVERIFY(tampilkan({}));
        const QString pdf = d->env.file(QStringLiteral("struk.pdf"));
        // The PDF destination replaces the recorder, so the click writes the file and the checks
        // read it back from disk.
        print::aturTujuan(print::tujuanPdf(pdf));
        k->TxtStruk->setEditText(QStringLiteral("KECIL"));
        k->CmdCetak_Click();
        QCOMPARE(d->pesan.jumlah(), 0);
        QProcess pt;
        // Needs the pdftotext program on the machine; if it cannot be started, waitForFinished()
        // returns false and the test fails there. The final "-" sends the text to standard output.
        pt.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pt.waitForFinished(20000));
        const QString teks = QString::fromUtf8(pt.readAllStandardOutput());
        QStringList baris;
        // The -layout option fills the space between columns with a varying number of blanks.
        // simplified() reduces each run to one, so a row can be compared as "Korek 10 950 9,500".
        for (const QString& b : teks.split(QLatin1Char('\n')))
            baris << b.simplified();
        for (const char* harus : {"TOKO MAJU", "Nama qty Harga Total", "Minyak Goreng Bimol 2 32,000 64,000",
                                  "Korek 10 950 9,500", "Total--- 4 ---item(s). Rp. 133,149,-",
                                  "GrandTotal Rp. 119,834", "Kembali Rp. 30,166,-", "14/03/2025 09:05 Opr: Budi",
                                  "www.tokomaju.id"})
            QVERIFY2(baris.contains(QString::fromLatin1(harus)), harus);
        QVERIFY(!teks.contains(QLatin1Char('\x1b')));
    }

    // A print that cannot reach its printer says so once; the sale stays saved and prints again.
    void gagalCetakSekaliPesan()
    {
        QVERIFY(tampilkan({}));
        // A text in gagal makes the recorder refuse the document, and the same text appears in the
        // message as the reason.
        rekam->gagal = QStringLiteral("printer mati");
        k->TxtStruk->setEditText(QStringLiteral("SURATJALAN"));
        k->CmdCetak_Click();
        QCOMPARE(d->pesan.jumlah(), 1);
        QCOMPARE(d->pesan.terakhir().teks,
                 QString("Dokumen tidak bisa dicetak: printer mati. Data tetap tersimpan dan bisa dicetak ulang."));
        QCOMPARE(d->pesan.terakhir().judul, QString("Cetak Gagal"));
        QCOMPARE(d->pesan.terakhir().ikon, ui::Ikon::Kritis);
        // The button still off, the rows still in the basket and the receipt number unchanged
        // together show that the window still holds the saved sale and can print it again.
        QVERIFY(!k->CmdSimpan->isEnabled());
        QCOMPARE(k->LV1->topLevelItemCount(), kKeranjang.size());
        QCOMPARE(k->TxtFaktur->text(), QString("PJL20250314-0001"));
        rekam->gagal.clear();
        k->CmdCetak_Click();
        // The second click succeeds without a new message, so the count stays at 1. One recorded
        // document means that the failed attempt left none behind.
        QCOMPARE(d->pesan.jumlah(), 1);
        QCOMPARE(rekam->dokumen.size(), 1);
    }
};

// Supplies main() with the application object that the windows need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TstStrukPenjualan)
#include "tst_StrukPenjualan.moc"
