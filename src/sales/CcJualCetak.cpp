// The cashier's print command, the receipt-style choice and the receipt layouts.
#include "sales/CcJual.h"

#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "sales/PostingPenjualan.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/ModFungsi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>

namespace wp {

namespace {

// Turns the sale shown in the cashier window into a printed receipt. CmdCetak_Click checks that
// the sale is complete and saved, looks up the text of TxtStruk in kGaya and calls the layout
// paired with that name. The small and SURATJALAN layouts are one-line calls that hand a font, a
// size and a few settings to cetakKecil or cetakSuratJalan, while CetakStrukBESAR has its own
// body. The layouts read the basket and the totals straight from the controls, so the sale must
// still be on the screen when they run. Each opens one printer document and closes it through
// akhiri.
struct GayaStruk {
    const char* nama;
    void (CcJual::*cetak)();
};

// The order of the comparison: the first equal name wins; any other text prints the small receipt.
const GayaStruk kGaya[] = {
    {"KECIL", &CcJual::CetakStrukKECIL},           {"KECIL2", &CcJual::CetakStrukKECIL2},
    {"KECIL3", &CcJual::CetakStrukKECIL3},         {"KECIL4", &CcJual::CetakStrukKECIL4},
    {"SEDANG", &CcJual::CetakStrukSEDANG},         {"SEDANG2", &CcJual::CetakStrukSEDANG2},
    {"BESAR", &CcJual::CetakStrukBESAR},           {"SURATJALAN", &CcJual::CetakStrukSURATJALAN},
    {"SURATJALAN2", &CcJual::CetakStrukSURATJALAN2}, {"SURATJALAN3", &CcJual::CetakStrukSURATJALAN3},
    {"KECIL+D", &CcJual::CetakStrukKECILDISKON},
};

// Refuses a command with a message and then puts the focus on the control that needs attention. A
// null, hidden or disabled control is left alone, so callers may pass one without checking it.
void tolak(QWidget* induk, const QString& teks, const QString& judul, QWidget* fokus)
{
    ui::tampilkan({teks, judul, ui::Ikon::Tidak, ui::Tombol::Ok, ui::Jawaban::Ok}, induk);
    if (fokus && fokus->isVisible() && fokus->isEnabled())
        fokus->setFocus();
}

}  // namespace

void CcJual::TxtStruk_Click()
{
    try {
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
                              TxtStruk->currentText().trimmed().toUpper());
    } catch (const std::exception&) {
        // A style that cannot be remembered still prints; the focus moves on all the same.
    }
    if (CmdCetak->isVisible())
        CmdCetak->setFocus();
}

// The checks run in a fixed order and the first that fails ends the command, so the operator sees
// one message at a time. Nothing reaches the printer before all four have passed.
void CcJual::CmdCetak_Click()
{
    if (LV1->topLevelItemCount() == 0) {
        tolak(this, QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "),
              QString(), TxtKode);
        return;
    }
    const bool tunai = PenjualanTunai(TxtTunaiKredit->currentText());
    // The test is on the name label, not on the typed code, so a code that brought up no name does
    // not let a credit sale through.
    if (!tunai && TxtPelangganNama->text().isEmpty()) {
        tolak(this, QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        "), QString(),
              TxtPelangganKode);
        return;
    }
    // Change of 0 passes and -10000 is refused. Credit sales skip this check, so their layouts may
    // meet a negative TxtKembali.
    if (tunai && convert::Val(TxtKembali->text()) < 0) {
        tolak(this, QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PENJUALAN TUNAI"), TxtTunai);
        return;
    }
    // An enabled save button stands for a sale that is not saved yet. The layouts print what the
    // controls hold, so a receipt printed earlier could differ from the posted sale.
    if (CmdSimpan->isEnabled()) {
        tolak(this, QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "), QString(), CmdSimpan);
        return;
    }
    const QString gaya = TxtStruk->currentText();
    void (CcJual::*cetak)() = &CcJual::CetakStrukKECIL;
    // Whole names are compared without regard to case, so "kecil2" finds KECIL2 and is not caught
    // by KECIL. Without a match the pointer keeps its starting value.
    for (const GayaStruk& g : kGaya) {
        if (gaya.compare(QLatin1String(g.nama), Qt::CaseInsensitive) == 0) {
            cetak = g.cetak;
            break;
        }
    }
    (this->*cetak)();
    if (CmdBaru->isVisible())
        CmdBaru->setFocus();
}


// ---- the layouts ----------------------------------------------------------------------------------

namespace {

using print::Lanjut;
using print::Tab;

// The basket's columns as the layouts read them.
enum KolomLV1 { kNama = 2, kJumlah = 3, kSatuan = 4, kHarga = 6, kDiskon = 7, kNetto = 8, kTotal = 9 };

const QByteArray kPotong("\x1b" "i");  // the cut command of ESC/POS receipt printers

// An amount: the leading number rounded half away from zero, grouped with ",".
QString uang(const QString& teks)
{
    return convert::formatRibuan(convert::Val(teks));
}

// The moment of printing, not the sale date in TxtTanggal, so a second copy of a receipt carries a
// later time.
QString waktuCetak()
{
    return sys::Sekarang().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// Header lines lose their leading and trailing blanks only; tabs and line breaks stay as stored.
QString tanpaBlankTepi(const QString& teks)
{
    qsizetype awal = 0;
    qsizetype akhir = teks.size();
    while (awal < akhir && teks.at(awal) == QLatin1Char(' '))
        ++awal;
    // The bound on awal matters for a text of blanks only: the first loop has then run to the end,
    // this one stops at once and the result is empty.
    while (akhir > awal && teks.at(akhir - 1) == QLatin1Char(' '))
        --akhir;
    return teks.mid(awal, akhir - awal);
}

// A missing row gives an empty cell, so callers need no null check of their own.
QString sel(const QTreeWidgetItem* baris, int kolom)
{
    return baris ? baris->text(kolom) : QString();
}

// Font, colour, weight and the print position at the top left, before the first line.
void siapkan(print::Printer& p, const char* huruf, double ukuran)
{
    p.FontSize(ukuran);
    p.FontName(QString::fromLatin1(huruf));
    p.FontItalic(false);
    p.ForeColor(Qt::black);
    p.CurrentX(0);
    p.CurrentY(0);
    p.FontBold(false);
}

// A print that cannot reach the printer says so once; the sale it prints is saved and stays so.
void akhiri(print::Printer& p, QWidget* induk)
{
    try {
        // Only GagalCetak is handled here; any other exception passes on to the caller.
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, induk);
    }
}

constexpr int kBarisStruk = 40;  // item rows a page of the small and large receipts

// What sets the small styles apart, kept as data so that one routine prints them all. panjangGaris
// counts dashes, not a width, so it has to be chosen together with the font and its size.
struct GayaKecil {
    const char* huruf;
    double ukuran;
    int panjangGaris;
    bool kolomDiskon;  // KECIL+D: price, discount and total where the others print net price and total
};

// Prints the shop header, the customer, the basket in pages of kBarisStruk rows, the totals and
// the footer. Most lines are printed with Lanjut, which keeps the position on the line; the Tab(1)
// that follows then starts the next one.
void cetakKecil(CcJual* k, const GayaKecil& g)
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p(print::Untuk::Struk);
    siapkan(p, g.huruf, g.ukuran);
    const QString garis(g.panjangGaris, QLatin1Char('-'));

    p.Print({Tab(1), toko.header[0], Tab(1), toko.header[1], Tab(1), toko.header[2], " "});
    p.Print({Tab(1), k->TxtPelangganKode->text(), Tab(1), k->TxtPelangganNama->text(), Tab(1),
             k->TxtPelangganAlamat->text()},
            Lanjut);

    auto judulKolom = [&] {
        if (g.kolomDiskon)
            p.Print({Tab(1), garis, Tab(1), "Nama", Tab(23), "Qty", Tab(28), "Harga", Tab(37), "Disk", Tab(44),
                     "Total", Tab(1), garis},
                    Lanjut);
        else
            p.Print({Tab(1), garis, Tab(1), "Nama", Tab(28), "qty", Tab(34), "Harga", Tab(44), "Total", Tab(1),
                     garis},
                    Lanjut);
    };
    // The small receipt right-aligns a cell by the length of its basket text, the discount style by
    // the length of the value rounded to a whole number.
    auto selKanan = [&](const QString& teks, int dasar) -> QList<print::Butir> {
        // With base 48, the basket text "12500.00" has 8 characters and starts at column 40, while
        // the discount style counts the 5 of "12500" and starts at column 43. The grouping commas
        // that uang adds are not counted in either case.
        const qsizetype n = g.kolomDiskon ? convert::teksAngka(convert::Round(convert::Val(teks))).size()
                                          : teks.size();
        return {Tab(dasar - int(n)), uang(teks)};
    };

    const int jumlah = k->LV1->topLevelItemCount();
    for (int i = 0; i < jumlah; ++i) {
        // Headings open each page that has rows: with 41 items they come before the first and the
        // forty-first.
        if (i % kBarisStruk == 0)
            judulKolom();
        const QTreeWidgetItem* b = k->LV1->topLevelItem(i);
        // The cut to 19 characters keeps a long name clear of the quantity, which starts at column
        // 24 or 29.
        QList<print::Butir> isi{Tab(1), convert::potongKarakter(sel(b, kNama), 19)};
        if (g.kolomDiskon) {
            isi << Tab(24) << sel(b, kJumlah);
            isi << selKanan(sel(b, kHarga), 32) << selKanan(sel(b, kDiskon), 40) << selKanan(sel(b, kTotal), 48);
        } else {
            isi << Tab(29) << sel(b, kJumlah);
            isi << selKanan(sel(b, kNetto), 38) << selKanan(sel(b, kTotal), 48);
        }
        p.Print(isi, Lanjut);
        // The break follows a full page even when no row is left, so a basket of exactly 40 items
        // has its totals on a page of their own, without column headings.
        if ((i + 1) % kBarisStruk == 0)
            p.NewPage();
    }

    p.Print({Tab(1), garis, " "});
    auto baris = [&](const print::Butir& label, const QString& jumlahUang) {
        p.Print({Tab(1), label, Tab(25), "Rp.", Tab(30), jumlahUang}, Lanjut);
    };
    // The count is of basket rows, not of pieces: one row with a quantity of 5 counts as one item.
    p.Print({Tab(1), "Total---", jumlah, "---item(s).", Tab(25), "Rp.", Tab(30),
             uang(k->TxtSubTotal->text()) + QStringLiteral(",-")},
            Lanjut);
    // Without a discount both lines are left out and the total line above is the only sum.
    if (convert::Val(k->TxtDiskonRp->text()) > 0) {
        baris("Diskon", uang(k->TxtDiskonRp->text()) + QStringLiteral(",-"));
        baris("GrandTotal", uang(k->TxtGrandTotal->text()));
    }
    if (convert::Val(k->TxtTunai->text()) > 0)
        baris("Tunai", uang(k->TxtTunai->text()) + QStringLiteral(",-"));
    // Zero change is printed, a negative amount is not. Coming from CmdCetak_Click, a negative
    // amount can only belong to a credit sale.
    if (convert::Val(k->TxtKembali->text()) >= 0)
        baris("Kembali", uang(k->TxtKembali->text()) + QStringLiteral(",-"));

    p.Print({Tab(1), garis, Tab(1), k->TxtFaktur->text(), Tab(1),
             waktuCetak() + QStringLiteral("  Opr: ") + NamaUserAktif, Tab(1), toko.footer[0], Tab(1),
             toko.footer[1], Tab(1), toko.footer[2]},
            Lanjut);
    // The cut is sent as raw bytes after the last text and before the document is closed, so it
    // falls below the footer.
    p.Mentah(kPotong);
    akhiri(p, k);
}

// What sets the SURATJALAN styles apart. barisPerHalaman must be above zero, as the row loop
// divides by it.
struct GayaSuratJalan {
    const char* huruf;
    double ukuran;
    int barisPerHalaman;
};

// Prints a wide page with two halves: Tab(1) starts a line on the left and Tab(55) continues it on
// the right, so shop and invoice details alternate in the calls.
void cetakSuratJalan(CcJual* k, const GayaSuratJalan& g)
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p(print::Untuk::Struk);
    siapkan(p, g.huruf, g.ukuran);
    const QString garis(140, QLatin1Char('-'));

    p.FontBold(true);
    // The name of the shop is two points larger, 14 in a 12 point style. The size is taken back
    // right after it, since the column positions of the lines below depend on the font.
    p.FontSize(p.FontSize() + 2);
    p.Print({Tab(1), tanpaBlankTepi(toko.header[0])}, Lanjut);
    p.FontSize(p.FontSize() - 2);
    p.FontBold(false);
    p.Print({Tab(55), QStringLiteral("FAKTUR No:  ") + k->TxtFaktur->text(), Tab(1), tanpaBlankTepi(toko.header[1]),
             Tab(55), k->TxtTanggal->date().toString(QStringLiteral("dd/MM/yyyy")), Tab(1),
             tanpaBlankTepi(toko.header[2]), Tab(55), "Kepada Yth :"},
            Lanjut);
    // Column 51 is taken in the regular face: the bold face's wider columns would put even an empty
    // name past column 55 and so push the address off the name's line.
    p.Print({Tab(51)}, Lanjut);
    p.FontBold(true);
    p.Print({QLatin1Char(' ') + k->TxtPelangganNama->text()}, Lanjut);
    p.FontBold(false);
    // A name that runs past column 55 sends the address to the next line; an empty name leaves it
    // on the same one.
    p.Print({Tab(55), k->TxtPelangganAlamat->text(), Tab(1), QStringLiteral("Opr: ") + NamaUserAktif, Tab(55),
             k->TxtPelangganTelpon->text(), Tab(1), QStringLiteral("Jth Tempo: ") + k->TxtJatuhTempo->text(),
             Tab(55), "Sales :"},
            Lanjut);

    const int jumlah = k->LV1->topLevelItemCount();
    for (int i = 0; i < jumlah; ++i) {
        // With 10 rows a page, 25 items get headings before rows 1, 11 and 21, and the totals
        // follow row 25 on the third page.
        if (i % g.barisPerHalaman == 0)
            p.Print({Tab(1), garis, Tab(1), "No", Tab(11), "Nama", Tab(50), "Qty", Tab(65), "Harga", Tab(80),
                     "Disc", Tab(95), "Total", Tab(1), garis},
                    Lanjut);
        const QTreeWidgetItem* b = k->LV1->topLevelItem(i);
        p.Print({Tab(1), i + 1, Tab(11), convert::potongKarakter(sel(b, kNama), 30), Tab(50),
                 sel(b, kJumlah) + QLatin1Char(' ') + sel(b, kSatuan), Tab(65), uang(sel(b, kHarga)), Tab(80),
                 uang(sel(b, kDiskon)), Tab(95), uang(sel(b, kTotal))},
                Lanjut);
        if ((i + 1) % g.barisPerHalaman == 0)
            p.NewPage();
    }

    p.Print({Tab(1), " ", Tab(1), " ", Tab(1), garis}, Lanjut);
    p.FontItalic(true);
    // The words spell out the grand total, whereas the first figure below is the subtotal: with
    // 100000 less a discount of 10000 they say 90000.
    p.Print({Tab(1), QLatin1Char('(') + Terbilang(convert::Val(k->TxtGrandTotal->text())).trimmed() +
                         QLatin1Char(')')},
            Lanjut);
    p.FontItalic(false);
    auto baris = [&](const char* label, const QString& jumlahUang) {
        p.Print({Tab(65), label, Tab(80), "Rp.", Tab(95), jumlahUang}, Lanjut);
    };
    baris("Total", uang(k->TxtSubTotal->text()) + QStringLiteral(",-"));
    // The optional lines follow the same conditions as in cetakKecil.
    if (convert::Val(k->TxtDiskonRp->text()) > 0) {
        baris("Diskon", uang(k->TxtDiskonRp->text()) + QStringLiteral(",-"));
        baris("GrandTotal", uang(k->TxtGrandTotal->text()));
    }
    if (convert::Val(k->TxtTunai->text()) > 0)
        baris("Tunai", uang(k->TxtTunai->text()) + QStringLiteral(",-"));
    if (convert::Val(k->TxtKembali->text()) >= 0)
        baris("Kembali", uang(k->TxtKembali->text()) + QStringLiteral(",-"));

    p.Print({Tab(1), toko.footer[0], Tab(1), toko.footer[1], Tab(1), toko.footer[2]}, Lanjut);

    // The captions and the signature lines below share this smaller size, so their equal Tab
    // columns fall under one another.
    p.FontSize(p.FontSize() - 2);
    p.FontItalic(true);
    p.Print({Tab(50), "Hormat kami,", Tab(65), "   Gudang,", Tab(80), "  Sopir,", Tab(95), "Penerima,"}, Lanjut);
    p.FontItalic(false);
    p.Print({Tab(5), " "});
    p.Print({Tab(5), " "});
    const QString tandaTangan(10, QLatin1Char('_'));
    p.Print({Tab(50), tandaTangan, Tab(65), tandaTangan, Tab(80), tandaTangan, Tab(95), tandaTangan}, Lanjut);
    p.Mentah(kPotong);
    akhiri(p, k);
}

}  // namespace

void CcJual::CetakStrukKECIL() { cetakKecil(this, {"Arial", 8, 67, false}); }
void CcJual::CetakStrukKECIL2() { cetakKecil(this, {"Arial Narrow", 8, 67, false}); }
// Passes the same values as CetakStrukKECIL, so both styles print the same receipt.
void CcJual::CetakStrukKECIL3() { cetakKecil(this, {"Arial", 8, 67, false}); }
void CcJual::CetakStrukKECIL4() { cetakKecil(this, {"Times New Roman", 8, 67, false}); }
void CcJual::CetakStrukKECILDISKON() { cetakKecil(this, {"Arial", 8, 67, true}); }
// The larger font needs a shorter rule, 55 dashes here against 67 at 8 points.
void CcJual::CetakStrukSEDANG() { cetakKecil(this, {"Verdana", 10, 55, false}); }
void CcJual::CetakStrukSEDANG2() { cetakKecil(this, {"Courier New", 10, 50, false}); }

// The large receipt prints item names uncut and takes net price and total as the basket shows
// them, without passing them through uang. It sends no cut command at the end.
void CcJual::CetakStrukBESAR()
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p(print::Untuk::Struk);
    siapkan(p, "Verdana", 9);
    const QString garis(120, QLatin1Char('_'));

    p.Print({Tab(3), tanpaBlankTepi(toko.header[0]), Tab(3), tanpaBlankTepi(toko.header[1]), Tab(3),
             tanpaBlankTepi(toko.header[2]), " "});
    p.Print({Tab(3), "Kepada:", Tab(15), TxtPelangganKode->text(), Tab(15), TxtPelangganNama->text(), Tab(15),
             TxtPelangganAlamat->text()},
            Lanjut);

    const int jumlah = LV1->topLevelItemCount();
    int r = 1;
    // r is the printed number and starts at 1, while the basket counts from 0. The inner loop
    // fills one page, so 85 items make pages of 40, 40 and 5 rows.
    while (r <= jumlah) {
        p.Print({Tab(3), garis, Tab(3), "No.", Tab(13), "Nama", Tab(65), "Jumlah", Tab(75), "Satuan", Tab(85),
                 "Harga", Tab(95), "Total", Tab(3), garis},
                Lanjut);
        int diHalaman = 0;
        while (diHalaman < kBarisStruk && r <= jumlah) {
            const QTreeWidgetItem* b = LV1->topLevelItem(r - 1);
            p.Print({Tab(3), r, Tab(13), sel(b, kNama), Tab(65), sel(b, kJumlah), Tab(75), sel(b, kSatuan), Tab(85),
                     sel(b, kNetto), Tab(95), sel(b, kTotal)},
                    Lanjut);
            ++r;
            ++diHalaman;
        }
        // Only a full page is broken here, so the totals follow directly below a shorter last
        // page.
        if (diHalaman == kBarisStruk)
            p.NewPage();
    }

    p.Print({Tab(3), garis, " "});
    p.Print({Tab(3), "Total---", jumlah, "---item(s).", Tab(32), "Rp.", Tab(37),
             uang(TxtSubTotal->text()) + QStringLiteral(",-")},
            Lanjut);
    // Takes the raw text of the control and formats it itself, unlike the helpers of the same name
    // above, which expect a finished amount.
    auto baris = [&](const char* label, const QString& teks) {
        p.Print({Tab(3), label, Tab(32), "Rp.", Tab(37), uang(teks) + QStringLiteral(",-")}, Lanjut);
    };
    if (convert::Val(TxtDiskonRp->text()) > 0)
        baris("Diskon", TxtDiskonRp->text());
    if (convert::Val(TxtTunai->text()) > 0)
        baris("Tunai", TxtTunai->text());
    if (convert::Val(TxtKembali->text()) >= 0)
        baris("Kembali", TxtKembali->text());
    p.Print({Tab(75), "Jatuh Tempo :", Tab(90), TxtJatuhTempo->text()}, Lanjut);

    p.Print({Tab(3), garis, Tab(3),
             TxtFaktur->text() + QLatin1Char('-') + waktuCetak() + QStringLiteral("  Opr: ") + NamaUserAktif});
    p.Print({Tab(3), "  "});
    // Printed without Lanjut, each footer text ends its own line.
    for (const QString& footer : {toko.footer[0], toko.footer[1], toko.footer[2]})
        p.Print({Tab(3), footer});
    p.Print({" "});
    akhiri(p, this);
}

void CcJual::CetakStrukSURATJALAN() { cetakSuratJalan(this, {"Microsoft Sans Serif", 12, 10}); }
void CcJual::CetakStrukSURATJALAN2() { cetakSuratJalan(this, {"Arial", 10, 10}); }
// With 1000 rows a page, a basket below that size prints in one run with a single heading.
void CcJual::CetakStrukSURATJALAN3() { cetakSuratJalan(this, {"Arial", 10, 1000}); }

}  // namespace wp
