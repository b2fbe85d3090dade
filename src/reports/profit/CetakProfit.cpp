// The prints of the ranking, customer sales, cash flow and profit and loss reports.
#include "reports/profit/CetakProfit.h"

#include "platform/convert/Konversi.h"

namespace wp {

using print::Butir;
using print::Lanjut;
using print::Tab;

namespace {

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

QString footer(const IsiCetakLaporan& isi)
{
    return L("Cetak: ") + convert::formatTanggal(isi.waktu, QStringLiteral("dd-mm-yyyy hh:nn")) +
           L("  Oleh: ") + isi.oleh;
}

// The first blank line and the header values at one column, each empty one giving its place to the
// next (the column is reached already); the line ends after a blank, with or without a 'Header' row.
void kepalaRapat(print::Printer& p, const IsiCetakLaporan& isi, int kolom)
{
    p.Print({" "});
    QList<Butir> b;
    if (isi.kepala)
        for (const QString& n : *isi.kepala)
            b << Tab(kolom) << n.trimmed();
    b << " ";
    p.Print(b);
}

} // namespace

TataCetakLaporan CetakanRating()
{
    TataCetakLaporan t = TataLega(8, false, 3, 130);
    t.kolom = {{L("Kode"), 15, 1},
               {L("Nama"), 40, 2},
               {L("Kategori"), 80, 3},
               {L("Jml Trs"), 100, 4},
               {L("Jumlah Item Terjual"), 120, 5}};
    t.ambang = 10;
    t.kaki = {{{5, L("MULAI TANGGAL")}, {30, L("{TxtTgl1}")}}, {{5, L("S/D TANGGAL")}, {30, L("{TxtTgl2}")}}};
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanJualPelanggan()
{
    TataCetakLaporan t = TataLega(7, false, 3, 137);
    t.kolom = {{L("Faktur"), 15, 1},     {L("Tanggal"), 35, 2},    {L("Tunai/Kredit"), 55, 3},
               {L("Jth. Tempo"), 75, 4}, {L("GrandTotal"), 95, 5}, {L("Laba"), 110, 6},
               {L("Kode Pel"), 130, 7},  {L("Nama Pel"), 145, 8}};
    t.kaki = {{{5, L("MULAI TANGGAL")}, {30, L("{TxtTgl1}")}},
              {{5, L("S/D TANGGAL")},
               {30, L("{TxtTgl2}")},
               {100, L("Total GrandTotal")},
               {120, L("{TxtTotalGrandTotal}")}},
              {{5, L("PelangganKode")},
               {30, L("{TxtPelangganKode}")},
               {100, L("Total Laba")},
               {120, L("{TxtTotalLaba}")}}};
    t.kosongAkhir = 1;
    return t;
}

void CetakKas(print::Printer& p, CetakanKas jenis, const IsiCetakLaporan& isi)
{
    p.FontName(L("Arial"));
    p.ForeColor(Qt::black);
    p.FontSize(8);
    p.FontBold(false);
    p.CurrentX(0);
    p.CurrentY(0);
    p.PaperSize(QPageSize(QPageSize::A4));
    p.PrintQuality(-2); // low
    const QString garis(210, QLatin1Char('-'));

    // The amount columns and the cut of the description by the print.
    struct Kolom {
        int tab;
        QString judul;
        int sel;
        int potong;
    };
    QList<Kolom> kolom{{10, L("Faktur"), 1, 0}, {55, L("Tanggal"), 2, 0}};
    switch (jenis) {
    case CetakanKas::Semua:
        kolom << Kolom{70, L("Pemasukan"), 5, 0} << Kolom{85, L("Pengeluaran"), 6, 0}
              << Kolom{100, L("Keterangan"), 7, 40};
        break;
    case CetakanKas::Pemasukan:
        kolom << Kolom{70, L("Pemasukan"), 5, 0} << Kolom{85, L("Keterangan"), 7, 40};
        break;
    case CetakanKas::Pengeluaran:
        kolom << Kolom{70, L("Pengeluaran"), 6, 0} << Kolom{85, L("Keterangan"), 7, 55};
        break;
    }
    kolom << Kolom{148, L("Operator"), 8, 0};

    // Only the blank lines and the row lines end explicitly; every other line begins because its
    // column lies left of where the one before stopped (an empty title so takes no line).
    qsizetype n = 0;
    while (n < isi.baris.size()) {
        kepalaRapat(p, isi, 3);
        p.Print({Tab(3), isi.judul.toUpper()}, Lanjut);
        p.Print({Tab(3), L("Periode"), Tab(24), L(":"), Tab(26),
                 isi.teks.value(L("TxtTgl1")) + L(" - ") + isi.teks.value(L("TxtTgl2"))},
                Lanjut);
        p.Print({Tab(3), L("Operator"), Tab(24), L(":"), Tab(26), isi.teks.value(L("TxtOperator"))}, Lanjut);
        p.Print({Tab(3), garis}, Lanjut);
        QList<Butir> judul{Tab(3), "No."};
        for (const Kolom& k : kolom)
            judul << Tab(k.tab) << k.judul;
        p.Print(judul, Lanjut);
        p.Print({Tab(3), garis}, Lanjut);
        int diHalaman = 0;
        for (; diHalaman < 50 && n < isi.baris.size(); ++diHalaman, ++n) {
            const QStringList& sel = isi.baris[n];
            QList<Butir> b{Tab(3), static_cast<double>(n + 1)};
            for (const Kolom& k : kolom)
                b << Tab(k.tab) << (k.potong > 0 ? sel.value(k.sel).left(k.potong) : sel.value(k.sel));
            b << " ";
            p.Print(b);
        }
        p.Print({Tab(3), garis}, Lanjut);
        p.Print({Tab(3), L("Pemasukan"), Tab(23), L(":"), Tab(25), isi.teks.value(L("TxtPemasukan"))},
                Lanjut);
        p.Print({Tab(3), L("Pengeluaran"), Tab(23), L(":"), Tab(25), isi.teks.value(L("TxtPengeluaran"))},
                Lanjut);
        p.Print({Tab(3), L("Saldo"), Tab(23), L(":"), Tab(25), isi.teks.value(L("TxtSaldo"))}, Lanjut);
        p.Print({Tab(3), garis}, Lanjut);
        p.Print({Tab(3), footer(isi)}, Lanjut);
        // A new page begun just before the end leaves no sheet: the page model makes pages lazily.
        if (diHalaman >= 39)
            p.NewPage();
    }
    p.EndDoc();
}

void CetakLabaRugi(print::Printer& p, const IsiCetakLaporan& isi)
{
    p.FontName(L("Verdana"));
    p.ForeColor(Qt::black);
    p.FontSize(10);
    p.FontBold(false);
    p.CurrentX(0);
    p.CurrentY(0);
    const QString garis(80, QLatin1Char('_'));

    qsizetype n = 0;
    while (n < isi.baris.size()) {
        kepalaRapat(p, isi, 5);
        p.Print({Tab(5), isi.judul.toUpper()});
        p.Print({" "});
        p.Print({Tab(5), L("MULAI TANGGAL"), Tab(30), isi.teks.value(L("TxtTgl1"))}, Lanjut);
        p.Print({Tab(5), L("S/D TANGGAL"), Tab(30), isi.teks.value(L("TxtTgl2"))}, Lanjut);
        // The empty text at column 5 moves to the next line, where the second rule then stays.
        p.Print({Tab(5), garis, Tab(5), QString(), Tab(5), garis}, Lanjut);
        int diHalaman = 0;
        for (; diHalaman < 60 && n < isi.baris.size(); ++diHalaman, ++n) {
            const QStringList& sel = isi.baris[n];
            p.Print({Tab(5), sel.value(1), Tab(80), sel.value(2), Tab(90), sel.value(5), " "});
        }
        p.Print({Tab(5), garis, Tab(5), footer(isi)}, Lanjut);
        if (diHalaman >= 50)
            p.NewPage();
    }
    p.EndDoc();
}

} // namespace wp
