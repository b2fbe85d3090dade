// The return receipts.
#include "returns/StrukRetur.h"

#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "shell/PengaturanToko.h"

namespace wp {

using print::Lanjut;
using print::Tab;

// Lays out and prints the receipt of a return in one of four sizes. PilihUkuranStruk turns a text
// into a size, BacaHeaderStruk fills the shop lines of the receipt data, and CetakStrukRetur opens
// the printer, lets SusunStrukRetur lay out the page and then ends the document. BacaHeaderStruk
// has to run before printing, because the layout does not load those lines itself. The sizes share
// two layouts, a wide and a narrow one, and gayaDari decides which applies.
UkuranStruk PilihUkuranStruk(const QString& teks)
{
    const struct {
        const char* nama;
        UkuranStruk ukuran;
    } urutan[] = {{"BESAR", UkuranStruk::BESAR},
                  {"SEDANG", UkuranStruk::SEDANG},
                  {"KECIL", UkuranStruk::KECIL},
                  {"KECIL2", UkuranStruk::KECIL2}};
    for (const auto& u : urutan)
        if (teks.compare(QLatin1String(u.nama), Qt::CaseInsensitive) == 0)
            return u.ukuran;
    return UkuranStruk::KECIL;
}

void BacaHeaderStruk(DataStrukRetur& d)
{
    // Cleared first, so that lines from an earlier read do not remain when the settings row is
    // missing or too short.
    d.header.reset();
    d.footer.reset();
    const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("Header"));
    // The highest position read below is 12, so a row with fewer than 13 values is treated as
    // absent.
    if (!nilai || nilai->size() < 13)
        return;
    d.header = QStringList{nilai->at(0), nilai->at(1), nilai->at(2)};
    d.footer = QStringList{nilai->at(10), nilai->at(11), nilai->at(12)};
}

namespace {

// Counts item rows only; header, column titles and closing lines come on top.
constexpr int kBarisPerHalaman = 40;
const QByteArray kPotong("\x1b"
                         "i"); // the cut command of ESC/POS receipt printers

struct Gaya {
    double ukuran;
    bool lebar; // SEDANG and BESAR
};

// KECIL leaves the switch for the final return, so the smallest font in the narrow layout is also
// the fallback for a value outside the enum.
Gaya gayaDari(UkuranStruk u)
{
    switch (u) {
    case UkuranStruk::KECIL2:
        return {7, false};
    case UkuranStruk::SEDANG:
        return {7, true};
    case UkuranStruk::BESAR:
        return {9, true};
    case UkuranStruk::KECIL:
        break;
    }
    return {6, false};
}

QString uang(const QString& teks)
{
    return convert::formatRibuan(convert::Val(teks));
}

} // namespace

void SusunStrukRetur(print::Printer& p, UkuranStruk ukuran, const DataStrukRetur& d)
{
    const Gaya g = gayaDari(ukuran);
    p.FontSize(g.ukuran);
    p.FontName(QStringLiteral("Verdana"));
    p.FontBold(false);
    p.FontItalic(false);
    p.ForeColor(Qt::black);
    p.CurrentX(0);
    p.CurrentY(0);

    // The text columns, the rule's length and the amount columns all depend on the layout and have
    // to be changed together.
    const int c1 = g.lebar ? 3 : 1; // the first column of the layout
    const QString garis(g.lebar ? 100 : 43, QLatin1Char('_'));
    const int rp = g.lebar ? 32 : 35, jumlah = g.lebar ? 37 : 40;

    if (d.header)
        for (const QString& h : *d.header)
            p.Print({Tab(c1), h});
    p.Print({" "});
    if (g.lebar)
        p.Print({Tab(3), "Kepada:", Tab(15), d.pihakKode, Tab(15), d.pihakNama, Tab(15), d.pihakAlamat},
                Lanjut);
    else
        p.Print({Tab(1), d.pihakKode, Tab(1), d.pihakNama, Tab(1), d.pihakAlamat}, Lanjut);

    const int n = d.baris.size();
    int no = 1;
    // Each pass prints one page with its column titles. An empty basket skips the loop, and the
    // closing lines follow without titles.
    while (no <= n) {
        if (g.lebar)
            p.Print({Tab(c1), garis, Tab(3), "No.", Tab(13), "Nama", Tab(75), "Jumlah", Tab(85), "Satuan",
                     Tab(100), "Harga", Tab(115), "Total", Tab(c1), garis},
                    Lanjut);
        else
            p.Print({Tab(1), garis, Tab(1), "Nama", Tab(30), "qty", Tab(38), "Harga", Tab(48), "Total",
                     Tab(1), garis},
                    Lanjut);
        int diHalaman = 0;
        // 85 rows split into 40, 40 and 5. With exactly 40 the page still ends, and the totals
        // stand alone on the second.
        while (no <= n && diHalaman < kBarisPerHalaman) {
            const BarisStrukRetur& b = d.baris[no - 1];
            // The wide layout prints price and total as the texts stand, while the narrow one
            // reformats them through uang().
            if (g.lebar)
                p.Print({Tab(3), no, Tab(13), b.nama, Tab(75), b.jumlah, Tab(85), b.satuan, Tab(100),
                         b.hargaBersih, Tab(115), b.total},
                        Lanjut);
            else
                p.Print({Tab(1), b.nama, Tab(30), b.jumlah, Tab(33), "x", Tab(38), uang(b.hargaBersih),
                         Tab(48), uang(b.total)},
                        Lanjut);
            ++no;
            ++diHalaman;
        }
        // A full page ends even when no row follows: the closing lines then stand on the next sheet.
        if (diHalaman == kBarisPerHalaman)
            p.NewPage();
    }

    p.Print({Tab(c1), garis, " "});
    // The number is the count of basket rows, not the sum of their quantities.
    p.Print({Tab(c1), "Total---", n, "---item(s).", Tab(rp), "Rp.", Tab(jumlah),
             uang(d.nilai) + QStringLiteral(",-")},
            Lanjut);
    if (convert::Val(d.tunai) > 0)
        p.Print({Tab(c1), "Tunai", Tab(rp), "Rp.", Tab(jumlah), uang(d.tunai) + QStringLiteral(",-")},
                Lanjut);
    p.Print({Tab(c1), garis}, Lanjut);
    // The time is that of printing, so a reprint shows a later time than the first receipt.
    p.Print({Tab(c1), d.faktur + QStringLiteral("-") +
                          sys::Sekarang().toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                          QStringLiteral("  Opr: ") + d.operatorNama},
            Lanjut);
    for (int i = 0; i < (g.lebar ? 1 : 2); ++i)
        p.Print({Tab(c1), "  "});
    if (d.footer)
        for (const QString& f : *d.footer)
            p.Print({Tab(c1), f});
    p.Print({" "});
    // The cut goes out as raw bytes after all text, and only in the narrow layout; any earlier it
    // would separate the closing lines.
    if (!g.lebar)
        p.Mentah(kPotong);
}

void CetakStrukRetur(UkuranStruk ukuran, const DataStrukRetur& d, QWidget* induk)
{
    print::Printer p(print::Untuk::Struk);
    SusunStrukRetur(p, ukuran, d);
    // Only ending the document is guarded. A GagalCetak is reported and goes no further, so the
    // caller gets no sign that nothing was printed.
    try {
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, induk);
    }
}

} // namespace wp
