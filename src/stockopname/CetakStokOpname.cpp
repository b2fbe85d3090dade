// The stock opname report.
#include "stockopname/CetakStokOpname.h"

#include "platform/convert/Konversi.h"
#include "platform/print/Printer.h"
#include "platform/system/Sistem.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"

namespace wp {

using print::Tab;

namespace {
// Turns rows already gathered by the caller into printed pages, without querying them again. One
// row index runs through the whole document while a second count restarts on each page, so a page
// is complete in itself: shop lines, column heads, up to 60 rows, then the filters, the total and
// the print stamp. The shop's header is read once, before the first page, and the document is
// closed after the last.
constexpr int kBarisPerHalaman = 60;
// A page that reached this many rows is followed by a new page (the last one too: the page model
// leaves no blank sheet when the document ends right after it).
constexpr int kBarisHalamanBaru = 50;
} // namespace

void CetakLaporanStokOpname(const LaporanStokOpname& l)
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p;
    p.FontName(QStringLiteral("Arial"));
    p.FontSize(7);
    p.FontBold(false);
    p.ForeColor(Qt::black);
    p.CurrentX(0);
    p.CurrentY(0);
    const QString garis(145, QLatin1Char('_'));
    // A row with fewer cells than the report has columns prints blanks instead of reading past its
    // end.
    auto sel = [](const QStringList& b, int i) { return i < b.size() ? b.at(i) : QString(); };

    int i = 0;
    while (i < l.baris.size()) {
        p.Print({Tab(2), toko.header[0].trimmed(), Tab(2), toko.header[1].trimmed(), Tab(2),
                 toko.header[2].trimmed(), " "});
        p.Print({" "});
        p.Print({Tab(2), "LAPORAN STOK OPNAME/KOREKSI STOK"});
        p.Print({Tab(2), garis});
        p.Print({Tab(2),   "No.",     Tab(9),      "Kode",         Tab(30),    "Nama",   Tab(70),
                 "Satuan", Tab(85),   "HargaBeli", Tab(100),       "StokKptr", Tab(115), "StokNyata",
                 Tab(130), "Selisih", Tab(145),    "TotalSelisih", Tab(160),   "Alasan"});
        p.Print({Tab(2), garis});
        int diHalaman = 0;
        for (; diHalaman < kBarisPerHalaman && i < l.baris.size(); ++diHalaman, ++i) {
            const QStringList& b = l.baris.at(i);
            // Cells 0 and 1, the position and the Id, are not printed. The number comes from i, so
            // it runs on across pages: the second page starts at 61.
            p.Print({Tab(2),    i + 1,     Tab(9),    sel(b, 2), Tab(30),   sel(b, 3),  Tab(70),
                     sel(b, 4), Tab(85),   sel(b, 5), Tab(100),  sel(b, 6), Tab(115),   sel(b, 7),
                     Tab(130),  sel(b, 8), Tab(145),  sel(b, 9), Tab(160),  sel(b, 10), " "});
        }
        p.Print({Tab(2), garis});
        p.Print({Tab(2), "MULAI TANGGAL", Tab(25), l.tanggal1});
        p.Print({Tab(2), "S/D TANGGAL", Tab(25), l.tanggal2});
        p.Print({Tab(2), "Total Selisih", Tab(25), l.total});
        p.Print({Tab(2), "Alasan", Tab(25), l.alasan});
        p.Print({Tab(2), "Operator", Tab(25), l.operatorFilter});
        p.Print({Tab(2), garis});
        p.Print({Tab(2), QStringLiteral("Cetak: ") +
                             convert::formatTanggal(sys::Sekarang(), QStringLiteral("dd-mm-yyyy hh:nn")) +
                             QStringLiteral("  Oleh: ") + NamaUserAktif});
        // Pages before the last hold 60 rows and so pass this test. 130 rows give pages of 60, 60
        // and 10, and the third adds no break.
        if (diHalaman >= kBarisHalamanBaru)
            p.NewPage();
    }
    p.EndDoc();
}

} // namespace wp
