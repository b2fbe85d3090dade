// The list print and the instalment receipt.
#include "debts/CetakUtang.h"

#include "platform/convert/Konversi.h"

namespace wp {

using print::Butir;
using print::Lanjut;
using print::Tab;

namespace {

// The printed texts the two sides differ in.
struct TeksCetak {
    // The two instances in teksCetak are filled by position, so a new field or a changed order
    // must be matched in both. The fields down to kolomSisa serve the list print.
    const char* judulDaftar;
    const char* labelPihak;
    const char* kolomKode;
    const char* kolomNama;
    const char* kolomAwal;
    const char* kolomSisa;
    // From here on the texts belong to the receipt only.
    const char* judulNota;
    const char* labelFaktur;
    const char* labelKode;
    const char* labelNama;
};

// Both sets are local statics, so the returned reference stays valid for the whole run. Every
// value other than Hutang gets the receivables texts.
const TeksCetak& teksCetak(JenisUtang j)
{
    static const TeksCetak hutang{"HUTANG KE SUPLIER YANG BELUM LUNAS",
                                  "Suplier",
                                  "Spl.Kode",
                                  "Spl.Nama",
                                  "HutangAwal",
                                  "SisaHutang",
                                  "NOTA BAYAR HUTANG",
                                  "Faktur Hutang",
                                  "Kode Suplier",
                                  "Nama Suplier"};
    static const TeksCetak piutang{"PIUTANG PELANGGAN YANG BELUM LUNAS",
                                   "Pelanggan",
                                   "Plg.Kode",
                                   "Plg.Nama",
                                   "PiutangAwal",
                                   "SisaPiutang",
                                   "NOTA BAYAR Piutang",
                                   "Faktur Piutang",
                                   "Kode Pelanggan",
                                   "Nama Pelanggan"};
    return j == JenisUtang::Hutang ? hutang : piutang;
}

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Sets the type and puts the position at the top left corner; both prints call it once, before
// their first line.
void aturHuruf(print::Printer& p)
{
    p.FontName(QStringLiteral("Verdana"));
    p.ForeColor(Qt::black);
    p.FontSize(7);
    p.FontBold(false);
    p.CurrentX(0);
    p.CurrentY(0);
}

// Rows of the list on one page, not counting the head and the foot.
constexpr int kBarisPerHalaman = 60;
// With 130 rows the pages hold 60, 60 and 10, and only the first two are followed by NewPage. The
// value must not exceed kBarisPerHalaman: a full page would then get no NewPage and the next head
// would follow on the same sheet.
constexpr int kHalamanPenuh = 50; // a page of this many rows or more ends with a new page

void kepalaDaftar(print::Printer& p, const TeksCetak& t, const IsiCetakDaftarUtang& isi, const QString& garis)
{
    p.Print({" "});
    // An empty header line takes no line: the next one stays at column 2.
    for (int i = 0; i < 3; ++i)
        p.Print({Tab(2), isi.kepala ? (*isi.kepala)[i].trimmed() : QString()}, Lanjut);
    p.Print({" "});
    p.Print({" "});
    p.Print({Tab(2), L(t.judulDaftar)}, Lanjut);
    p.Print({" "});
    p.Print({" "});
    p.Print({Tab(2), "MULAI TANGGAL", Tab(25), isi.tanggal1}, Lanjut);
    p.Print({Tab(2), "S/D TANGGAL", Tab(25), isi.tanggal2}, Lanjut);
    p.Print({Tab(2), L(t.labelPihak), Tab(25), isi.pihak}, Lanjut);
    p.Print({Tab(2), garis}, Lanjut);
    // The tab stops 8, 34, 50, 65, 80, 110, 125 and 140 are the ones the rows in cetakDaftarUtang
    // use, and the foot reuses the last three. Move a column in all three places.
    p.Print({Tab(2), "No.", Tab(8), "Faktur", Tab(34), "Tanggal", Tab(50), "Jth.Tempo", Tab(65),
             L(t.kolomKode), Tab(80), L(t.kolomNama), Tab(110), L(t.kolomAwal), Tab(125), "TelahDibayar",
             Tab(140), L(t.kolomSisa)},
            Lanjut);
    p.Print({Tab(2), garis}, Lanjut);
}

void kakiDaftar(print::Printer& p, const IsiCetakDaftarUtang& isi, const QString& garis)
{
    p.Print({Tab(2), garis}, Lanjut);
    // The filler counts 9 + 90 + 5 = 104 characters, so from column 2 it ends at 105, before the
    // first total at 110.
    p.Print({Tab(2), QStringLiteral("TOTAL  >>") + QString(90, QLatin1Char('-')) + QStringLiteral(">>>>>"),
             Tab(110), isi.totalAwal, Tab(125), isi.totalDibayar, Tab(140), isi.totalSisa},
            Lanjut);
    p.Print({Tab(2), garis}, Lanjut);
    // In this pattern mm is the month and nn the minutes, unlike Qt's own date patterns.
    p.Print({Tab(2), QStringLiteral("Cetak: ") +
                         convert::formatTanggal(isi.waktu, QStringLiteral("dd-mm-yyyy hh:nn")) +
                         QStringLiteral("  Oleh: ") + isi.oleh},
            Lanjut);
}

} // namespace

void cetakDaftarUtang(print::Printer& p, JenisUtang j, const IsiCetakDaftarUtang& isi)
{
    const TeksCetak& t = teksCetak(j);
    const QString garis(125, QLatin1Char('_'));
    aturHuruf(p);
    // Counts from 1 through the whole document, so the printed number runs on over the pages: the
    // second page begins with 61. The row itself is at i - 1.
    int i = 1;
    // With no rows the loop is skipped and neither head nor foot is printed; only EndDoc follows.
    while (i <= isi.baris.size()) {
        kepalaDaftar(p, t, isi, garis);
        int diHalaman = 0;
        for (; diHalaman < kBarisPerHalaman && i <= isi.baris.size(); ++diHalaman, ++i) {
            const QStringList& s = isi.baris[i - 1];
            // The cell indexes are the window's column indexes. Terms (3), note (10), operator
            // (11) and status (12) are left out, and value() gives an empty text for a row that is
            // too short.
            p.Print({Tab(2), i, Tab(8), s.value(1), Tab(34), s.value(2), Tab(50), s.value(4), Tab(65),
                     s.value(5), Tab(80), s.value(6), Tab(110), s.value(7), Tab(125), s.value(8), Tab(140),
                     s.value(9)},
                    Lanjut);
            // The row was printed with Lanjut, which leaves its line open; this ends it.
            p.Print({" "});
        }
        kakiDaftar(p, isi, garis);
        if (diHalaman >= kHalamanPenuh)
            p.NewPage();
    }
    p.EndDoc();
}

// A narrow layout with a rule of 30 characters. Of the six stored lines, 0 to 2 go above the title
// and 3 to 5 below the operator.
void cetakNotaAngsuran(print::Printer& p, JenisUtang j, const IsiNotaAngsuran& isi)
{
    const TeksCetak& t = teksCetak(j);
    const QString garis(30, QLatin1Char('_'));
    aturHuruf(p);
    p.Print({" "});
    p.Print({" "});
    // A missing 'Header' row leaves these lines out; an empty value prints an empty line.
    if (isi.kepalaKaki)
        for (int i = 0; i < 3; ++i)
            p.Print({Tab(3), (*isi.kepalaKaki)[i]});
    p.Print({" "});
    p.Print({Tab(3), L(t.judulNota)}, Lanjut);
    p.Print({" "});
    p.Print({Tab(3), garis}, Lanjut);
    p.Print({Tab(3), "Faktur Pembayaran", Tab(10), ":", Tab(12), isi.nomor});
    p.Print({Tab(3), "Tanggal Pembayaran", Tab(10), ":", Tab(12),
             convert::formatTanggal(isi.tanggal, QStringLiteral("dd-MMMM-yyyy"))},
            Lanjut);
    p.Print({Tab(3), L(t.labelFaktur), Tab(10), ":", Tab(12), isi.faktur});
    p.Print({Tab(3), L(t.labelKode), Tab(10), ":", Tab(12), isi.pihakKode});
    p.Print({Tab(3), L(t.labelNama), Tab(10), ":", Tab(12), isi.pihakNama}, Lanjut);
    // The typed text is turned into a number and grouped again, so "150000" prints as "150,000".
    p.Print({Tab(3), "Tunai", Tab(10), ":", Tab(12), convert::formatRibuan(convert::Val(isi.tunai))}, Lanjut);
    p.Print({Tab(3), garis}, Lanjut);
    p.Print({Tab(3), QStringLiteral("Opr: ") + isi.oleh}, Lanjut);
    p.Print({Tab(3), "  "});
    if (isi.kepalaKaki)
        for (int i = 3; i < 6; ++i)
            p.Print({Tab(3), (*isi.kepalaKaki)[i]});
    p.Print({" "});
    p.Print({" "});
    p.EndDoc();
}

} // namespace wp
