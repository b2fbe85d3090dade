// The report print skeleton and the layouts of the sales, purchase, payables and history reports.
#include "reports/CetakLaporan.h"

#include "platform/convert/Konversi.h"

#include <QRegularExpression>

namespace wp {

using print::Butir;
using print::Tab;

namespace {

// Lays a report out on a printer from two values, the layout and the content. CetakLaporan sets
// font and paper, then for each page has kepalaHalaman print the top and prints the rows and the
// footer itself. Lines of fixed text pass through cetakBaris, which fills their placeholders with
// isiTeksCetak, while row cells come from selCetak. The printer carries font and position from one
// call to the next, so the order of calls shapes the page. The layout functions at the end only
// build data, so a report's look changes there without touching the page loop.
QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// Gathers the items into one Print call, so that they share a line; a Print for each item would
// spread them over several.
void cetakBaris(print::Printer& p, const BarisCetakLaporan& baris, const IsiCetakLaporan& isi)
{
    QList<Butir> b;
    for (const auto& [tab, teks] : baris)
        b << Tab(tab) << isiTeksCetak(teks, isi);
    p.Print(b);
}

void kepalaHalaman(print::Printer& p, const TataCetakLaporan& t, const IsiCetakLaporan& isi,
                   const QString& garis)
{
    const int kiri = t.kolomKiri;
    for (int i = 0; i < t.kosongAtas; ++i)
        p.Print();
    if (t.ukuranKepala > 0) {
        p.FontSize(t.ukuranKepala);
        p.FontBold(t.tebalKepala);
    }
    // This column serves the header values and the title only; the rules and headings stay at
    // kolomKiri.
    const int tk = t.tabKepala > 0 ? t.tabKepala : kiri;
    // Without a 'Header' row no header value is printed at all; empty values are another matter.
    if (isi.kepala) {
        const std::array<QString, 3>& k = *isi.kepala;
        if (t.kepalaLega) {
            for (const QString& n : k)
                p.Print({Tab(tk), n.trimmed()});
        } else {
            // At the column already, an empty value's Tab stays: the next value takes its place, and
            // three empty values leave one blank line.
            p.Print({Tab(tk), k[0].trimmed(), Tab(tk), k[1].trimmed(), Tab(tk), k[2].trimmed()});
        }
    } else if (t.kepalaTetapSebaris) {
        p.Print();
    }
    for (int i = 0; i < t.kosongSetelahKepala; ++i)
        p.Print();
    // A fixed title is printed as written, whereas the window's title is put in capitals.
    p.Print({Tab(tk), t.judulTetap.isEmpty() ? isi.judul.toUpper() : t.judulTetap});
    for (const BarisCetakLaporan& b : t.blokKepala)
        cetakBaris(p, b, isi);
    // The body font returns before the blank lines and the rule, so that their height and width
    // follow the body's size and not the larger head.
    if (t.ukuranKepala > 0) {
        p.FontSize(t.ukuran);
        p.FontBold(false);
    }
    for (int i = 0; i < t.kosongSetelahBlok; ++i)
        p.Print();
    p.Print({Tab(kiri), garis});
    QList<Butir> judul{Tab(kiri), "No."};
    for (const KolomCetakLaporan& k : t.kolom)
        judul << Tab(k.tab) << k.judul;
    p.Print(judul);
    p.Print({Tab(kiri), garis});
}

// A cell builder wins over both sel and potong. Otherwise the cell is trimmed only when it is also
// cut: with potong 4, " Sinar" gives "Sina", while with 0 it keeps its leading blank.
QString selCetak(const KolomCetakLaporan& k, const QStringList& sel)
{
    if (k.buat)
        return k.buat(sel);
    // value() gives an empty text when the line has fewer cells than the layout expects, so a
    // short line prints a gap.
    const QString teks = sel.value(k.sel);
    return k.potong > 0 ? teks.trimmed().left(k.potong) : teks;
}

} // namespace

// Copies the text between matches and puts a value in place of each match. In "{TxtTgl1} -
// {TxtTgl2}" the first match covers characters 0 to 8, so dari becomes 9, and the three characters
// before the next match at 12 are copied as they stand. Inserted values are not searched again, so
// braces inside them stay.
QString isiTeksCetak(const QString& t, const IsiCetakLaporan& isi)
{
    static const QRegularExpression nama(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    if (!t.contains(QLatin1Char('{')))
        return t;
    QString hasil;
    qsizetype dari = 0;
    for (auto it = nama.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nama = m.captured(1);
        // A window text named JumlahBaris takes precedence over the counted lines. Other names the
        // window does not supply become empty text.
        hasil += t.mid(dari, m.capturedStart() - dari) +
                 (nama == QLatin1String("JumlahBaris") && !isi.teks.contains(nama)
                      ? QString::number(isi.baris.size())
                      : isi.teks.value(nama));
        dari = m.capturedEnd();
    }
    // Adds what follows the last match. Where a brace matched no name, dari is still 0 and the
    // whole text comes back unchanged.
    return hasil + t.mid(dari);
}

void CetakLaporan(print::Printer& p, const TataCetakLaporan& t, const IsiCetakLaporan& isi)
{
    p.FontName(t.font);
    p.FontSize(t.ukuran);
    p.ForeColor(Qt::black);
    p.FontBold(false);
    if (t.a4) {
        p.PaperSize(QPageSize(QPageSize::A4));
        p.PrintQuality(-2); // low
    }
    p.CurrentX(0);
    p.CurrentY(0);
    const QString garis(t.garis, QLatin1Char('_'));
    const QString putus(t.garisPutus, QLatin1Char('-'));
    const int kiri = t.kolomKiri;

    qsizetype n = 0;
    int halaman = 0;
    // n runs on over the pages while diHalaman starts again on each, so line numbers continue:
    // with 60 rows a page, 130 rows make pages of 60, 60 and 10, and the second begins at 61.
    // barisPerHalaman must be above 0, or n would never advance. It must also not be below ambang,
    // or a full page would not lead to NewPage.
    while (n < isi.baris.size()) {
        ++halaman;
        kepalaHalaman(p, t, isi, garis);
        int diHalaman = 0;
        for (; diHalaman < t.barisPerHalaman && n < isi.baris.size(); ++diHalaman, ++n) {
            const QStringList& sel = isi.baris[n];
            QList<Butir> b{Tab(kiri), static_cast<double>(n + 1)};
            // Values may stand at another column than their heading, for instance to line up
            // numbers.
            for (const KolomCetakLaporan& k : t.kolom)
                b << Tab(k.tabNilai > 0 ? k.tabNilai : k.tab) << selCetak(k, sel);
            if (t.spasiAkhirBaris)
                b << " ";
            p.Print(b);
            // The dashed line is placed at the left column behind the row; the next row's number
            // begins the line after it.
            if (t.garisPutus > 0)
                p.Print({Tab(kiri), putus});
        }
        p.Print({Tab(kiri), garis});
        for (const BarisCetakLaporan& b : t.kaki)
            cetakBaris(p, b, isi);
        if (!t.nomorHalaman.isEmpty()) {
            p.FontItalic(true);
            // Lanjut keeps the line open, so the italics cover only the page number and the blank
            // printed after it ends the line in upright type.
            p.Print({Tab(kiri), t.nomorHalaman + QString::number(halaman)}, print::Lanjut);
            p.FontItalic(false);
            p.Print({" "});
        }
        if (t.penutup) {
            if (t.garisPenutup)
                p.Print({Tab(kiri), garis});
            // In this pattern mm is the month, so the minutes are written nn.
            QList<Butir> tutup{Tab(kiri),
                               L("Cetak: ") +
                                   convert::formatTanggal(isi.waktu, QStringLiteral("dd-mm-yyyy hh:nn")) +
                                   L("  Oleh: ") + isi.oleh};
            if (t.spasiAkhirPenutup)
                tutup << " ";
            p.Print(tutup);
        }
        for (int i = 0; i < t.kosongAkhir; ++i)
            p.Print();
        // A new page begun just before the end leaves no sheet: the page model makes pages lazily.
        if (diHalaman >= t.ambang)
            p.NewPage();
    }
    // These lines follow the last page's footer when that page held fewer than ambang rows, and
    // otherwise start a new page. With the default 50, a last page of 30 rows keeps them and one
    // of 55 does not.
    for (const BarisCetakLaporan& b : t.akhir)
        cetakBaris(p, b, isi);
    p.EndDoc();
}

TataCetakLaporan TataLega(double ukuran, bool a4, int kosongAtas, int garis)
{
    // What is not set here keeps the struct's defaults, such as 60 rows a page and a threshold of
    // 50; callers adjust the returned copy.
    TataCetakLaporan t;
    t.ukuran = ukuran;
    t.a4 = a4;
    t.kosongAtas = kosongAtas;
    t.kepalaLega = true;
    t.kosongSetelahKepala = 1;
    t.garis = garis;
    return t;
}

BarisCetakLaporan BarisBlok(const QString& judul, const QString& nilai)
{
    return {{5, judul}, {24, QStringLiteral(":")}, {26, nilai}};
}

// ---- layouts -----------------------------------------------------------------------------------------

TataCetakLaporan CetakanJual()
{
    TataCetakLaporan t;
    // Each entry is heading, Tab column and list cell. Cells start at 1 because cell 0 holds the
    // line number, which the page loop prints from its own counter.
    t.kolom = {{L("Faktur"), 15, 1},     {L("Tanggal"), 35, 2},    {L("Tunai/Kredit"), 55, 3},
               {L("Jth. Tempo"), 75, 4}, {L("GrandTotal"), 95, 5}, {L("Laba"), 110, 6},
               {L("Operator"), 130, 7}};
    t.kaki = {
        {{5, L("MULAI TANGGAL")}, {30, L("{TxtTgl1}")}},
        {{5, L("S/D TANGGAL")},
         {30, L("{TxtTgl2}")},
         {100, L("Total GrandTotal")},
         {120, L("{TxtTotalGrandTotal}")}},
        {{5, L("Operator")}, {30, L("{TxtOperator}")}, {100, L("Total Laba")}, {120, L("{TxtTotalLaba}")}}};
    return t;
}

TataCetakLaporan CetakanBeli()
{
    TataCetakLaporan t = TataLega(7, false, 3, 119);
    // The supplier column joins cells 5 and 6, so "S01" and "Sinar Jaya" print as "S01/Sina"; that
    // is why GrandTotal reads cell 7. The 5 given beside the builder is not used.
    t.kolom = {{L("Faktur"), 15, 1},
               {L("Tanggal"), 35, 2},
               {L("Tunai/Kredit"), 55, 3},
               {L("Jth. Tempo"), 75, 4},
               {L("Suplier"), 95, 5, 0,
                [](const QStringList& s) { return s.value(5) + L("/") + s.value(6).left(4); }},
               {L("GrandTotal"), 125, 7},
               {L("Operator"), 145, 8}};
    t.kaki = {{{5, L("MULAI TANGGAL")}, {30, L("{TxtTgl1}")}},
              {{5, L("S/D TANGGAL")},
               {30, L("{TxtTgl2}")},
               {95, L("Total GrandTotal")},
               {120, L("{TxtTotalGrandTotal}")}},
              {{5, L("Operator")}, {30, L("{TxtOperator}")}}};
    t.spasiAkhirPenutup = true;
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanHutang(bool piutang)
{
    // This word goes into headings and placeholder names alike. For receivables the totals are
    // looked up as TxtPiutangAwal, TxtPiutangDibayar and TxtPiutang, and a window that names them
    // otherwise gets empty totals.
    const QString H = piutang ? L("Piutang") : L("Hutang");
    TataCetakLaporan t = TataLega(6, true, 3, 149);
    t.kolom = {{L("Faktur"), 15, 1},     {L("Tanggal"), 35, 2},  {L("Tempo"), 55, 3},
               {L("Jth. Tempo"), 75, 4}, {H + L("Awal"), 95, 5}, {L("TelahDibayar"), 110, 6},
               {L("Sisa") + H, 130, 7},  {L("Status"), 145, 8},  {L("Keterangan"), 160, 9}};
    t.kaki = {{{5, L("MULAI TANGGAL")},
               {30, L("{TxtTgl1}")},
               {95, L("Total ") + H + L(" Awal")},
               {120, L("{Txt") + H + L("Awal}")}},
              {{5, L("S/D TANGGAL")},
               {30, L("{TxtTgl2}")},
               {95, L("Total Telah Dibayar")},
               {120, L("{Txt") + H + L("Dibayar}")}},
              {{95, L("Total Sisa ") + H}, {120, L("{Txt") + H + L("}")}}};
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanBayar(bool piutang)
{
    const QString H = piutang ? L("Piutang") : L("Hutang");
    const QString P = piutang ? L("Pelanggan") : L("Suplier");
    TataCetakLaporan t = TataLega(7, true, 3, 119);
    // The party's details stand in the head block and so repeat on each page; the placeholder
    // names are built from P, as in {TxtSuplierKode}.
    t.blokKepala = {BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}")),
                    BarisBlok(L("Kode ") + P, L("{Txt") + P + L("Kode}")),
                    BarisBlok(L("Nama ") + P, L("{Txt") + P + L("Nama}")),
                    BarisBlok(L("Alamat ") + P, L("{Txt") + P + L("Alamat}")),
                    BarisBlok(L("Telp. ") + P, L("{Txt") + P + L("Telpon}"))};
    // The name is cut to 15 characters: from column 115 it then ends before Tunai at 135.
    t.kolom = {{L("Faktur"), 12, 1},   {L("Tanggal"), 52, 2},       {L("Faktur") + H, 70, 3},
               {L("Kode") + P, 95, 4}, {L("Nama") + P, 115, 5, 15}, {L("Tunai"), 135, 6},
               {L("Operator"), 147, 7}};
    t.spasiAkhirBaris = true;
    // With no footer lines and no closing line, the rule under the rows ends the page's print.
    t.penutup = false;
    t.kosongAkhir = 1;
    return t;
}

} // namespace wp
