// The detailed sales-per-customer report's shape and reading.
#include "reports/commission/LaporanJualPerPelanggan.h"

#include "documents/KondisiFilter.h"

namespace wp {

namespace {

// Describes the per-customer sales report as data: columns, two filters, seven totals and a title
// chosen by the terms. BacaJualPerPelanggan passes that shape, less the columns the table lacks,
// to the shared reader. Positions tie the parts together, so columns, totals and filters cannot be
// reordered separately.
QString L(const char* t)
{
    return QString::fromUtf8(t);
}

const QString kSemua = QStringLiteral("SEMUA");

} // namespace

// These names must match the sources in LaporanJualPerPelanggan(), since they are what a caller
// checks for and then passes on as tiada.
const QStringList& KolomMungkinTiadaPerPelanggan()
{
    static const QStringList k{L("PPN"), L("DiskonItem"), L("BiayaResep")};
    return k;
}

// One is added because column 0 is "No": HPP, at index 4 of the shape, gives 5. A source outside
// the shape gives -1, which callers must check before using it as an index.
int KolomUkuranPerPelanggan(const QString& sumber)
{
    static const QList<KolomLaporan> kolom = LaporanJualPerPelanggan().kolom;
    for (int i = 0; i < kolom.size(); ++i)
        if (kolom[i].sumber.compare(sumber, Qt::CaseInsensitive) == 0)
            return i + 1;
    return -1;
}

BentukLaporan LaporanJualPerPelanggan()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanJualPerPelanggan"), L("LAPORAN PENJUALAN"), L("PenjualanGlobal"));
    // The dates in their short form, with the time of day only when it is not midnight.
    b.kolom = {{L("Faktur"), 2000, L("Faktur")},
               {L("Tanggal "), 1300, L("Tanggal"), BentukSel::TanggalJam},
               {L("TunaiKredit"), 1300, L("TunaiKredit")},
               {L("JatuhTempo"), 1300, L("JatuhTempo"), BentukSel::TanggalJam},
               {L("HPP"), 1300, L("HPP")},
               {L("PPN"), 1300, L("PPN")},
               {L("Laba"), 1300, L("Laba")},
               {L("DiskonItem"), 1300, L("DiskonItem")},
               {L("DiskonFaktur"), 1300, L("DiskonFaktur")},
               {L("BiayaResep"), 1300, L("BiayaResep")},
               {L("GrandTotal"), 1300, L("GrandTotal")},
               {L("Operator"), 1300, L("Operator")}};
    // A fresh window chooses no customer: the empty code lists the sales without one.
    FilterLaporan pelanggan =
        FilterDari(FilterKotak(L("LblOperator"), L("KODE PELANGGAN"), 6360, 1200, L("TxtPelangganKode"), 6360,
                               1440, 2175, L("PelangganKode")),
                   L("MASTERPELANGGAN"), L("Kode"));
    pelanggan.awal.clear();
    pelanggan.awalSetelahIsi.clear();
    // The order fixes the positions in teksFilter: 0 the terms, 1 the customer code. The title
    // below reads position 0.
    b.filter = {FilterTunaiKredit(1455, false), pelanggan};
    const char* ket[7] = {"TotalHPP",          "TotalPPN",        "TotalLABA",      "TotalDiskonITEM",
                          "TotalDiskonFAKTUR", "TotalBiayaRESEP", "TotalGrandTOTAL"};
    const char* nama[7] = {"TxtTotalHPP",        "TxtTotalPPN",          "TxtTotalLaba",
                           "TxtTotalDiskonITEM", "TxtTotalDiskonFAKTUR", "TxtTotalBiayaRESEP",
                           "TxtTotalGrandTotal"};
    // The last value is the list column summed, 5 + i: HPP is 5 and GrandTotal 11, so the amounts
    // must stay adjacent and in this order. Label names go up by two, from Label3 to Label15.
    for (int i = 0; i < 7; ++i)
        // Captions right-aligned against 13725 twips, the totals beside them.
        b.total << TotalLaporan{L("Label%1").arg(3 + 2 * i),
                                L(ket[i]),
                                11925,
                                240 + 240 * i,
                                1800,
                                L(nama[i]),
                                L("--"),
                                13920,
                                240 + 240 * i,
                                8.25,
                                5 + i};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PENJUALAN PER-PELANGGAN")},
                               {L("TUNAI"), L("LAPORAN PENJUALAN TUNAI PER-PELANGGAN")},
                               {L("KREDIT"), L("LAPORAN PENJUALAN KREDIT PER-PELANGGAN")}});
    b.hariMundur = 0;
    b.kiriCetak = 10080;
    // Both days at midnight: a stored time of day later than that on the end day falls outside.
    b.akhirAwalHari = true;
    return b;
}

HasilLaporan BacaJualPerPelanggan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai,
                                  const QDate& akhir, const QStringList& teksFilter, const QStringList& tiada)
{
    // Absent columns leave the query but keep their empty cells, so the totals' column numbers
    // still hold.
    return BacaLaporan(k, TanpaKolom(b, tiada), mulai, akhir, teksFilter);
}

} // namespace wp
