// The cash book and expense book printouts.
#include "cashbook/CetakBuku.h"

#include "platform/convert/Konversi.h"

namespace wp {

using print::Butir;
using print::Tab;

namespace {

// One printed column: its heading, its print column, the list column it shows and how many
// characters of it are printed (0: the whole cell).
struct KolomCetak {
    const char* judul;
    int tab;
    int kolomDaftar;
    int potong;
};

// One row of the family table. cetakBuku and the page head and foot read their differences from it
// and do not test for a particular member, so a layout change belongs in the rows of anggota.
struct AnggotaCetak {
    bool tanya;
    double ukuranFont;
    // Counted in hyphens, not in print columns or paper units, so the drawn length of the rule
    // depends on the font size as well.
    int panjangGaris;
    bool kepalaLega; // three blank lines, one header line each (an empty one stays), a blank line
    QList<KolomCetak> kolom;
    int barisPerHalaman;
    bool totalBiaya; // one "Total Biaya" line in place of the three totals, and a blank line at the end
};

// The rows are local statics, built on the first call and kept until the program ends, which is
// why callers may hold the returned reference. Biaya leaves the switch by break and reaches the
// last return, so a value outside the enumeration would print as the expense book too.
const AnggotaCetak& anggota(CetakanBuku c)
{
    static const AnggotaCetak semua{true,
                                    8,
                                    210,
                                    false,
                                    {{"Faktur", 10, 1, 0},
                                     {"Tanggal", 55, 2, 0},
                                     {"Pemasukan", 70, 5, 0},
                                     {"Pengeluaran", 85, 6, 0},
                                     {"Keterangan", 100, 7, 40},
                                     {"Operator", 148, 8, 0}},
                                    50,
                                    false};
    static const AnggotaCetak pemasukan{false,
                                        8,
                                        210,
                                        false,
                                        {{"Faktur", 10, 1, 0},
                                         {"Tanggal", 55, 2, 0},
                                         {"Pemasukan", 70, 5, 0},
                                         {"Keterangan", 85, 7, 40},
                                         {"Operator", 148, 8, 0}},
                                        50,
                                        false};
    // The note is cut at 55 characters here, against 40 for all rows and for income.
    static const AnggotaCetak pengeluaran{false,
                                          8,
                                          210,
                                          false,
                                          {{"Faktur", 10, 1, 0},
                                           {"Tanggal", 55, 2, 0},
                                           {"Pengeluaran", 70, 6, 0},
                                           {"Keterangan", 85, 7, 55},
                                           {"Operator", 148, 8, 0}},
                                          50,
                                          false};
    // "Biaya Rp." shows list column 6, the same cell that the cash lists print as "Pengeluaran".
    // The rows handed in for the expense book must therefore keep the amount at that index.
    static const AnggotaCetak biaya{
        true,
        7,
        130,
        true,
        {{"Faktur", 15, 1, 0}, {"Tanggal", 55, 2, 0}, {"Biaya Rp.", 75, 6, 0}, {"Keterangan", 95, 7, 0}},
        60,
        true};
    switch (c) {
    case CetakanBuku::Semua:
        return semua;
    case CetakanBuku::Pemasukan:
        return pemasukan;
    case CetakanBuku::Pengeluaran:
        return pengeluaran;
    case CetakanBuku::Biaya:
        break;
    }
    return biaya;
}

// Runs at the top of each page, so the title, period and operator filter repeat throughout the
// document. Without shop lines the spacious form prints nothing in their place, while the compact
// form prints one blank line.
void kepalaHalaman(print::Printer& p, const AnggotaCetak& a, const IsiCetakanBuku& isi)
{
    const QString baris = QString(a.panjangGaris, QLatin1Char('-'));
    auto garis = [&] { p.Print({Tab(3), baris}); };

    p.Print({" "});
    if (a.kepalaLega) {
        p.Print({" "});
        p.Print({" "});
        if (isi.kepala)
            for (const QString& k : *isi.kepala)
                p.Print({Tab(3), k.trimmed()});
        p.Print({" "});
    } else {
        // An empty first or second line takes no line: the next one stays at column 3.
        if (isi.kepala)
            p.Print({Tab(3), (*isi.kepala)[0].trimmed(), Tab(3), (*isi.kepala)[1].trimmed(), Tab(3),
                     (*isi.kepala)[2].trimmed(), " "});
        else
            p.Print({" "});
    }
    p.Print({Tab(3), isi.judul.toUpper()});
    p.Print({Tab(3), "Periode", Tab(24), ":", Tab(26), isi.tanggal1 + QStringLiteral(" - ") + isi.tanggal2});
    p.Print({Tab(3), "Operator", Tab(24), ":", Tab(26), isi.operatorFilter});
    garis();
    // The whole heading goes out in one Print call, each text preceded by its Tab. The rows in
    // cetakBuku use the same tab values, which is what keeps cells under their headings.
    QList<Butir> judul{Tab(3), "No."};
    for (const KolomCetak& k : a.kolom)
        judul << Tab(k.tab) << QString::fromLatin1(k.judul);
    p.Print(judul);
    garis();
}

// Closes each page. The totals are taken unchanged from isi, so every page shows the figures of
// the whole list and no page subtotals.
void kakiHalaman(print::Printer& p, const AnggotaCetak& a, const IsiCetakanBuku& isi)
{
    const QString baris = QString(a.panjangGaris, QLatin1Char('-'));
    p.Print({Tab(3), baris});
    if (a.totalBiaya) {
        // The count is that of all rows: an expense list of 61 rows prints on two pages, and both
        // say 61 record.
        p.Print({Tab(3),
                 QStringLiteral("Total Biaya----------------------%1 record------------------")
                     .arg(isi.baris.size()),
                 Tab(75), isi.pengeluaran});
    } else {
        p.Print({Tab(3), "Pemasukan", Tab(23), ":", Tab(25), isi.pemasukan});
        p.Print({Tab(3), "Pengeluaran", Tab(23), ":", Tab(25), isi.pengeluaran});
        p.Print({Tab(3), "Saldo", Tab(23), ":", Tab(25), isi.saldo});
    }
    p.Print({Tab(3), baris});
    p.Print({Tab(3), QStringLiteral("Cetak: ") +
                         convert::formatTanggal(isi.waktu, QStringLiteral("dd-mm-yyyy hh:nn")) +
                         QStringLiteral("  Oleh: ") + isi.oleh},
            print::Lanjut);
    if (a.totalBiaya) {
        p.Print({" "});
        p.Print();
    }
}

} // namespace

bool cetakanBertanya(CetakanBuku c)
{
    return anggota(c).tanya;
}

void cetakBuku(print::Printer& p, CetakanBuku c, const IsiCetakanBuku& isi)
{
    const AnggotaCetak& a = anggota(c);
    p.FontName(QStringLiteral("Arial"));
    p.ForeColor(Qt::black);
    p.FontSize(a.ukuranFont);
    p.FontBold(false);
    p.CurrentX(0);
    p.CurrentY(0);
    p.PaperSize(QPageSize(QPageSize::A4));
    p.PrintQuality(-2); // low

    // One-based and never reset between pages: it is the printed "No." and, less one, the index of
    // the row.
    int nomor = 1;
    while (nomor <= isi.baris.size()) {
        kepalaHalaman(p, a, isi);
        // Stops at a full page or at the end of the list. With 120 expense rows and 60 per page,
        // the first page takes 1 to 60 and the second 61 to 120; nomor is then 121, which also
        // ends the outer loop.
        for (int n = 0; n < a.barisPerHalaman && nomor <= isi.baris.size(); ++n, ++nomor) {
            const QStringList& sel = isi.baris[nomor - 1];
            QList<Butir> b{Tab(3), nomor};
            for (const KolomCetak& k : a.kolom) {
                // value() gives an empty string for an index the row does not have, so a short row
                // prints a blank cell where operator[] would go out of range.
                const QString teks = sel.value(k.kolomDaftar);
                b << Tab(k.tab) << (k.potong > 0 ? teks.left(k.potong) : teks);
            }
            b << " ";
            p.Print(b);
        }
        kakiHalaman(p, a, isi);
        // A new page is begun only while rows remain, otherwise a list that exactly fills its last
        // page would be followed by an empty one.
        if (nomor <= isi.baris.size())
            p.NewPage();
    }
    p.EndDoc();
}

} // namespace wp
