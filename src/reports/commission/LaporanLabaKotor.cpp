// The gross profit report's shape and reading.
#include "reports/commission/LaporanLabaKotor.h"

#include "platform/convert/Konversi.h"
#include "reports/commission/SelPenjualan.h"

namespace wp {

namespace {

const QList<KolomJual>& kolomLabaKotor()
{
    static const QList<KolomJual> k{{QStringLiteral("Faktur"), BentukSelJual::Teks},
                                    {QStringLiteral("Tanggal"), BentukSelJual::TanggalStrip},
                                    {QStringLiteral("HPP"), BentukSelJual::Angka},
                                    {QStringLiteral("Laba"), BentukSelJual::Teks},
                                    {QStringLiteral("PelangganJenis"), BentukSelJual::Teks}};
    return k;
}

// The sum as its caption first holds it, then that caption's number rounded half to even.
QString totalBulat(double jumlah)
{
    return convert::teksAngka(convert::Round(convert::Val(convert::teksAngka(jumlah))));
}

} // namespace

BentukLaporan LaporanLabaKotor()
{
    BentukLaporan b;
    b.nama = QStringLiteral("EeLaporanLabaKotor");
    b.judulAwal = QStringLiteral("LAPORAN RUGI LABA KOTOR");
    b.tabel = QStringLiteral("PenjualanGlobal");
    b.kolom = {{QStringLiteral("Faktur"), 2200, QStringLiteral("Faktur")},
               {QStringLiteral("Tanggal"), 2000, QStringLiteral("Tanggal"), BentukSel::Tanggal},
               {QStringLiteral("HPP"), 2000, QStringLiteral("HPP")},
               {QStringLiteral("Laba"), 2000, QStringLiteral("Laba")},
               {QStringLiteral("JenisPelanggan"), 2000, QStringLiteral("PelangganJenis")}};
    b.judul = nullptr; // one fixed title
    b.hariMundur = 30;
    b.kiriCetak = 4920;
    b.akhirAwalHari = true;
    b.tombol = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 4920, 1215,
                 QStringLiteral("CetakLaporanDetail")}};
    return b;
}

std::pair<QString, QString> TotalLabaKotor(const QList<QStringList>& baris)
{
    double hpp = 0, laba = 0;
    for (const QStringList& sel : baris) {
        hpp += convert::Val(sel.value(3));
        laba += convert::Val(sel.value(4));
    }
    return {totalBulat(hpp), totalBulat(laba)};
}

HasilLabaKotor BacaLabaKotor(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QStringList& tiada)
{
    // Both days at midnight: a stored time of day later than that on the end day falls outside.
    const db::Rows rows = k.query(QStringLiteral("SELECT %1 FROM PenjualanGlobal WHERE Tanggal >= ? AND "
                                                 "Tanggal <= ? ORDER BY Faktur")
                                      .arg(DaftarPilih(kolomLabaKotor(), tiada)),
                                  {mulai, akhir});
    HasilLabaKotor h;
    h.baris = SelJual(rows, kolomLabaKotor(), tiada);
    std::tie(h.totalHpp, h.totalLaba) = TotalLabaKotor(h.baris);
    return h;
}

} // namespace wp
