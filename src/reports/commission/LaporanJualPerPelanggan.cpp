// The detailed sales-per-customer report's shape and reading.
#include "reports/commission/LaporanJualPerPelanggan.h"

#include "reports/commission/SelPenjualan.h"
#include "documents/KondisiFilter.h"

namespace wp {

namespace {

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

const QString kSemua = QStringLiteral("SEMUA");

// The stored columns of the list, cell 1 on, and how each shows.
const QList<KolomJual>& kolomJual()
{
    static const QList<KolomJual> k{{L("Faktur")},       {L("Tanggal"), BentukSelJual::TanggalPendek},
                                    {L("TunaiKredit")},  {L("JatuhTempo"), BentukSelJual::TanggalPendek},
                                    {L("HPP")},          {L("PPN")},
                                    {L("Laba")},         {L("DiskonItem")},
                                    {L("DiskonFaktur")}, {L("BiayaResep")},
                                    {L("GrandTotal")},   {L("Operator")}};
    return k;
}

} // namespace

const QStringList& KolomMungkinTiadaPerPelanggan()
{
    static const QStringList k{L("PPN"), L("DiskonItem"), L("BiayaResep")};
    return k;
}

int KolomUkuranPerPelanggan(const QString& sumber)
{
    for (int i = 0; i < kolomJual().size(); ++i)
        if (kolomJual()[i].sumber.compare(sumber, Qt::CaseInsensitive) == 0)
            return i + 1;
    return -1;
}

BentukLaporan LaporanJualPerPelanggan()
{
    BentukLaporan b;
    b.nama = L("EeLaporanJualPerPelanggan");
    b.judulAwal = L("LAPORAN PENJUALAN");
    b.tabel = L("PenjualanGlobal");
    b.kolom = {{L("Faktur"), 2000, L("Faktur")},
               {L("Tanggal "), 1300, L("Tanggal")},
               {L("TunaiKredit"), 1300, L("TunaiKredit")},
               {L("JatuhTempo"), 1300, L("JatuhTempo")},
               {L("HPP"), 1300, L("HPP")},
               {L("PPN"), 1300, L("PPN")},
               {L("Laba"), 1300, L("Laba")},
               {L("DiskonItem"), 1300, L("DiskonItem")},
               {L("DiskonFaktur"), 1300, L("DiskonFaktur")},
               {L("BiayaResep"), 1300, L("BiayaResep")},
               {L("GrandTotal"), 1300, L("GrandTotal")},
               {L("Operator"), 1300, L("Operator")}};
    b.filter = {FilterTunaiKredit(1455, false),
                // A fresh window chooses no customer: the empty code lists the sales without one.
                {L("LblOperator"),
                 L("KODE PELANGGAN"),
                 6360,
                 1200,
                 L("TxtPelangganKode"),
                 6360,
                 1440,
                 2175,
                 360,
                 {kSemua},
                 QString(),
                 IsiDariTabel{L("MASTERPELANGGAN"), L("Kode")},
                 QString(),
                 KondisiSama(L("PelangganKode"), true)}};
    const char* ket[7] = {"TotalHPP",          "TotalPPN",        "TotalLABA",      "TotalDiskonITEM",
                          "TotalDiskonFAKTUR", "TotalBiayaRESEP", "TotalGrandTOTAL"};
    const char* nama[7] = {"TxtTotalHPP",        "TxtTotalPPN",          "TxtTotalLaba",
                           "TxtTotalDiskonITEM", "TxtTotalDiskonFAKTUR", "TxtTotalBiayaRESEP",
                           "TxtTotalGrandTotal"};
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
    HasilLaporan h;
    if (b.judul)
        h.judul = b.judul(teksFilter);
    // The query names only the columns the table has; the conditions are the shared builder's.
    BentukLaporan q = b;
    q.kolom.removeIf(
        [&tiada](const KolomLaporan& c) { return tiada.contains(c.sumber, Qt::CaseInsensitive); });
    const KondisiQuery kq = QueryLaporan(q, mulai, akhir, teksFilter);
    const db::Rows rows = k.query(kq.sql, kq.param);
    h.baris = SelJual(rows, kolomJual(), tiada);
    h.total = TotalLaporanDari(b, h.baris);
    for (int i = 0; i < b.total.size(); ++i) {
        const int c = b.total[i].kolom;
        if (c >= 1 && c <= kolomJual().size() &&
            tiada.contains(kolomJual()[c - 1].sumber, Qt::CaseInsensitive))
            h.total[i].clear();
    }
    return h;
}

} // namespace wp
