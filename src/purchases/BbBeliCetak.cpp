// The purchase invoice: the print checks and the A4 layout, read from the window's controls.
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "purchases/BbBeli.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using print::Lanjut;
using print::Tab;

namespace {

// Item lines per page. Only items count towards it, not the shop header, the supplier block or the
// column headings.
constexpr int kBarisHalaman = 40;

QString uang(const QString& teks)
{
    return convert::formatRibuan(convert::Val(teks));
}

} // namespace

void BbBeli::CmdCetak_Click()
{
    // The save's four checks, then the purchase must be saved.
    if (!periksaIsian(true))
        return;
    // An enabled save button stands for a purchase not yet saved. The register's LIHAT disables it
    // after filling the window, so a reopened purchase goes straight to the print.
    if (CmdSimpan->isEnabled()) {
        ui::tampilkan({QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "), QString(),
                       ui::Ikon::Tidak, ui::Tombol::Ok, ui::Jawaban::Ok},
                      this);
        if (CmdSimpan->isVisible())
            CmdSimpan->setFocus();
        return;
    }
    CetakStrukBESAR();
}

// Everything about the purchase is taken from the window's controls and not from the database, so
// the paper shows what the window holds, for a purchase just saved as well as for one reopened
// from the register.
void BbBeli::CetakStrukBESAR()
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p(print::Untuk::Dokumen);
    p.FontSize(7);
    p.FontName(QStringLiteral("Verdana"));
    p.ForeColor(Qt::black);
    p.CurrentX(0);
    p.CurrentY(0);
    p.PaperSize(QPageSize(QPageSize::A4));
    p.PrintQuality(-2);
    p.FontBold(false);
    const QString garis(120, QLatin1Char('_'));

    p.Print({" "});
    p.Print({" "});
    // Without a 'Header' row the header and footer lines are left out; the empty lines around stay.
    if (toko.ada)
        for (int i = 0; i < 3; ++i)
            p.Print({Tab(5), toko.header[i]});
    p.Print({" "});
    // The repeated Tab(15) relies on a Tab to a column already passed moving on to the next line:
    // code, name, address and telephone come out under each other. The column headings below use
    // Tab(5) in the same way.
    p.Print({Tab(5), "Suplier:", Tab(15), TxtSuplierKode->text(), Tab(15), TxtSuplierNama->text(), Tab(15),
             TxtSuplierAlamat->text(), Tab(15), TxtSuplierTelpon->text()},
            Lanjut);

    const int jumlah = LV1->topLevelItemCount();
    int r = 0;
    // One round of the outer loop is one page with its own headings. r runs on across pages, so
    // the numbering does not restart; with no lines at all, no headings are printed.
    while (r < jumlah) {
        p.Print({Tab(5),   garis,   Tab(5),   "No.",   Tab(15),     "Nama",  Tab(60),
                 "Jumlah", Tab(70), "Satuan", Tab(80), "HargaBeli", Tab(90), "Diskon",
                 Tab(100), "Netto", Tab(110), "Total", Tab(5),      garis},
                Lanjut);
        int diHalaman = 0;
        while (diHalaman < kBarisHalaman && r < jumlah) {
            const QTreeWidgetItem* b = LV1->topLevelItem(r);
            // The number comes from r, not from column 0, and column 1, the item code, is left
            // out. The other indexes must match the columns that LIHAT fills.
            p.Print({Tab(5), r + 1, Tab(15), b->text(2), Tab(60), b->text(3), Tab(70), b->text(4), Tab(80),
                     b->text(5), Tab(90), b->text(6), Tab(100), b->text(7), Tab(110), b->text(8)},
                    Lanjut);
            ++r;
            ++diHalaman;
        }
        // Only a full page is ended here. 85 lines give pages of 40, 40 and 5, with the totals
        // below the last 5; 80 lines give two full pages and the totals on a third.
        if (diHalaman == kBarisHalaman)
            p.NewPage();
    }

    p.Print({Tab(5), garis}, Lanjut);
    p.Print({" "});
    // jumlah counts the lines, not the pieces: one line with a quantity of 12 is one item here.
    p.Print({Tab(5), "Total---", jumlah, "---item(s).", Tab(32), "Rp.", Tab(37),
             uang(TxtSubTotal->text()) + QStringLiteral(",-")},
            Lanjut);
    // Without an invoice discount the subtotal above is already the amount due, so both the
    // discount and the grand total are left out.
    if (convert::Val(TxtDiskonRp->text()) > 0) {
        p.Print({Tab(5), "Diskon", Tab(32), "Rp.", Tab(37), uang(TxtDiskonRp->text()) + QStringLiteral(",-")},
                Lanjut);
        p.Print({Tab(5), "GrandTotal", Tab(32), "Rp.", Tab(37), uang(TxtGrandTotal->text())}, Lanjut);
    }
    if (convert::Val(TxtTunai->text()) > 0)
        p.Print({Tab(5), "Tunai", Tab(32), "Rp.", Tab(37), uang(TxtTunai->text()) + QStringLiteral(",-")},
                Lanjut);
    // A change of exactly 0 is printed; a negative one, where the cash falls short, is not.
    if (convert::Val(TxtKembali->text()) >= 0)
        p.Print({Tab(5), "Kembali", Tab(32), "Rp.", Tab(37), uang(TxtKembali->text()) + QStringLiteral(",-")},
                Lanjut);
    p.Print({Tab(75), "Jatuh Tempo :", Tab(90), TxtJatuhTempo->text()}, Lanjut);
    p.Print({Tab(5), garis}, Lanjut);
    p.Print({Tab(5), TxtFaktur->text() + QLatin1Char('-') +
                         sys::Sekarang().toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                         QStringLiteral("  Opr: ") + NamaUserAktif},
            Lanjut);
    p.Print({Tab(5), "  "});
    if (toko.ada)
        for (int i = 0; i < 3; ++i)
            p.Print({Tab(5), toko.footer[i]});
    p.Print({" "});
    // Only a GagalCetak from EndDoc is handled here and reported over this window; an exception
    // from the steps before it goes on to the caller.
    try {
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        // The purchase stays saved; it can be printed again.
        print::laporGagalCetak(e, this);
    }
}

} // namespace wp
