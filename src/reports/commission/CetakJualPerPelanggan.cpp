// The detailed sales-per-customer report's prints.
#include "reports/commission/CetakJualPerPelanggan.h"

#include "platform/convert/Konversi.h"
#include "reports/commission/LaporanJualPerPelanggan.h"

namespace wp {

namespace {

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

QString strip(int n)
{
    return QString(n, QLatin1Char('-'));
}

// An amount cell as a whole number (half away from zero, grouped); an empty cell prints 0.
KolomCetakLaporan kolomUkuran(const QString& judul, int tab, int sel, bool kosong = false)
{
    // The reader captures sel and kosong by value because the layout calls it long after this
    // function has returned. s.value(sel) gives an empty string when a row is shorter than sel, so
    // a short row prints 0 instead of reading out of range. With kosong the column keeps its head
    // and tab and only its cells stay blank.
    return {judul, tab, sel, 0, [sel, kosong](const QStringList& s) {
                return kosong ? QString() : convert::formatRibuan(convert::Val(s.value(sel)));
            }};
}

BarisCetakLaporan filterLine(const char* label, const char* nilai)
{
    return BarisBlok(L(label), L(nilai));
}

// What the three prints share: the page, the head block, the text columns.
TataCetakLaporan dasar(bool lengkap)
{
    TataCetakLaporan t = TataLega(7, false, 3, 119);
    // A name in braces is left as it is here and replaced by the window's text of that name when
    // the print runs, so renaming one of those labels means renaming it here too.
    t.blokKepala = {filterLine("Periode", "{TxtTgl1} - {TxtTgl2}"),
                    filterLine("TunaiKredit", "{TxtTunaiKredit}")};
    // The measure prints and the global print carry the customer's whole record; the plain print
    // names only the code chosen in the filter.
    if (lengkap)
        t.blokKepala << filterLine("Kode Pelanggan", "{TxtPelangganKode}")
                     << filterLine("Nama Pelanggan", "{TxtPelangganNama}")
                     << filterLine("Alamat Pelanggan", "{TxtPelangganAlamat}")
                     << filterLine("Telp. Pelanggan", "{TxtPelangganTelpon}");
    else
        t.blokKepala << filterLine("PelangganKode", "{TxtPelangganKode}");
    // These four columns end at tab 70, which leaves tab 90 and beyond for the amount columns that
    // the callers append.
    t.kolom = {
        {L("Faktur"), 13, 1}, {L("Tanggal"), 37, 2}, {L("Tunai/Kredit"), 53, 3}, {L("JatuhTempo"), 70, 4}};
    t.barisPerHalaman = 60;
    // With 110 rows the second page holds 50, so the totals move to a third page; with 109 rows it
    // holds 49 and the totals still follow on it.
    t.ambang = 50;
    t.penutup = false;
    t.kosongAkhir = 1;
    return t;
}

QString totalRecord(int jumlahBaris, int strip2)
{
    // For 12 rows and strip2 = 34 this gives 34 hyphens, "12 record" and 34 more. The hyphens are
    // not adjusted to the digits of the count, so the text grows by one character with each digit.
    return strip(34) + QString::number(jumlahBaris) + L(" record") + strip(strip2);
}

} // namespace

const QList<UkuranCetak>& UkuranCetakPerPelanggan()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references to its entries. The window matches its button positions, widths and member
    // pointers to these six entries by index, so a change of order or number here must be made
    // there as well.
    static const QList<UkuranCetak> u{
        {L("CmdCetakHPP"), L("Cetak HPP"), L("- TOTAL HPP"), L("HPP"), L("HPP"), L("TxtTotalHPP")},
        {L("CmdCetakPPN"), L("Cetak PPN"), L("- TOTAL PPN"), L("PPN"), L("PPN"), L("TxtTotalPPN")},
        {L("CmdCetakLaba"), L("Cetak Laba"), L("- TOTAL LABA"), L("Laba"), L("Laba"), L("TxtTotalLaba")},
        {L("CmdCetakDiskonItem"), L("Cetak Diskon Item"), L("- TOTAL DISKON ITEM"), L("Disk Item"),
         L("DiskonItem"), L("TxtTotalDiskonITEM")},
        {L("CandyButton1"), L("Cetak Diskon Faktur"), L("- TOTAL DISKON FAKTUR"), L("DiskonFaktur"),
         L("DiskonFaktur"), L("TxtTotalDiskonFAKTUR")},
        {L("CmdCetakBiayaResep"), L("Cetak Biaya Resep"), L("- TOTAL BIAYA RESEP"), L("Biaya Resep"),
         L("BiayaResep"), L("TxtTotalBiayaRESEP")}};
    return u;
}

TataCetakLaporan CetakanSatuUkuran(const UkuranCetak& u, int jumlahBaris)
{
    TataCetakLaporan t = dasar(true);
    t.a4 = true;
    t.kolom << kolomUkuran(u.kepala, 90, KolomUkuranPerPelanggan(u.sumber));
    // The total stands at tab 90, the tab of the amount column, so it prints directly under the
    // amounts.
    t.akhir = {{{5, L("Total") + totalRecord(jumlahBaris, 34)}, {90, L("{") + u.label + L("}")}},
               {{5, QString(t.garis, QLatin1Char('_'))}}};
    return t;
}

TataCetakLaporan CetakanGlobal(int jumlahBaris, const QStringList& tiada)
{
    TataCetakLaporan t = dasar(true);
    t.a4 = true;
    struct Kolom {
        const char* kepala;
        const char* sumber;
        int tab;
        const char* total;
        const char* label;
        int hubung; // the hyphens after the text
    };
    // hubung evens out the totals texts: "Total PPN" is 9 characters and 9 + 77 = 86, "Total Laba"
    // is 10 + 76 = 86, and the last two come to 85. The first row needs only 33 because
    // totalRecord already puts 34 hyphens and the count before them; with a three-digit count it
    // also reaches 86.
    static constexpr Kolom kolom[7] = {
        {"HPP", "HPP", 90, "Total HPP", "TxtTotalHPP", 33},
        {"PPN", "PPN", 100, "Total PPN", "TxtTotalPPN", 77},
        {"Laba", "Laba", 110, "Total Laba", "TxtTotalLaba", 76},
        {"DiskItem", "DiskonItem", 120, "Total Disk Item", "TxtTotalDiskonITEM", 71},
        {"DiskF", "DiskonFaktur", 130, "Total Disk Faktur", "TxtTotalDiskonFAKTUR", 69},
        {"BiayaRsp", "BiayaResep", 140, "Total Biaya Resep", "TxtTotalBiayaRESEP", 68},
        {"GrandT", "GrandTotal", 150, "Total GrandTotal", "TxtTotalGrandTotal", 69}};
    for (int i = 0; i < 7; ++i) {
        const Kolom& k = kolom[i];
        // A column the table lacks keeps its place with blank cells, so the tabs of the other
        // amounts do not shift.
        t.kolom << kolomUkuran(L(k.kepala), k.tab, KolomUkuranPerPelanggan(L(k.sumber)),
                               tiada.contains(L(k.sumber), Qt::CaseInsensitive));
        // The first line counts the records.
        const QString teks =
            i == 0 ? L(k.total) + totalRecord(jumlahBaris, k.hubung) : L(k.total) + strip(k.hubung);
        t.akhir << BarisCetakLaporan{{5, teks}, {90, L("{") + L(k.label) + L("}")}};
    }
    t.akhir << BarisCetakLaporan{{5, QString(t.garis, QLatin1Char('_'))}};
    return t;
}

TataCetakLaporan CetakanPolos(int jumlahBaris)
{
    TataCetakLaporan t = dasar(false);
    t.kolom << kolomUkuran(L("GrandTotal"), 90, KolomUkuranPerPelanggan(L("GrandTotal")));
    t.akhir = {{{5, L("Total") + totalRecord(jumlahBaris, 34)}, {90, L("{TxtTotalGrandTotal}")}},
               {{5, QString(t.garis, QLatin1Char('_'))}}};
    return t;
}

void CetakSatuUkuran(print::Printer& p, const UkuranCetak& u, IsiCetakLaporan isi)
{
    // isi is taken by value so that the title can change for this print alone. The suffix is added
    // after toUpper: "Penjualan" with the HPP entry becomes "PENJUALAN- TOTAL HPP".
    isi.judul = isi.judul.toUpper() + u.akhiran;
    CetakLaporan(p, CetakanSatuUkuran(u, static_cast<int>(isi.baris.size())), isi);
}

void CetakGlobal(print::Printer& p, const IsiCetakLaporan& isi, const QStringList& tiada)
{
    CetakLaporan(p, CetakanGlobal(static_cast<int>(isi.baris.size()), tiada), isi);
}

void CetakPolos(print::Printer& p, const IsiCetakLaporan& isi)
{
    CetakLaporan(p, CetakanPolos(static_cast<int>(isi.baris.size())), isi);
}

} // namespace wp
