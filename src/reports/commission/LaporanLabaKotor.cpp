// The gross profit report's shape and reading.
#include "reports/commission/LaporanLabaKotor.h"

#include "platform/convert/Konversi.h"

namespace wp {

namespace {

// The sum as its caption first holds it, then that caption's number rounded half to even.
QString totalBulat(double jumlah)
{
    return convert::teksAngka(convert::Round(convert::Val(convert::teksAngka(jumlah))));
}

} // namespace

BentukLaporan LaporanLabaKotor()
{
    BentukLaporan b =
        BentukDari(QStringLiteral("EeLaporanLabaKotor"), QStringLiteral("LAPORAN RUGI LABA KOTOR"),
                   QStringLiteral("PenjualanGlobal"));
    b.kolom = {{QStringLiteral("Faktur"), 2200, QStringLiteral("Faktur")},
               {QStringLiteral("Tanggal"), 2000, QStringLiteral("Tanggal"), BentukSel::Tanggal},
               {QStringLiteral("HPP"), 2000, QStringLiteral("HPP"), BentukSel::Angka},
               {QStringLiteral("Laba"), 2000, QStringLiteral("Laba")},
               {QStringLiteral("JenisPelanggan"), 2000, QStringLiteral("PelangganJenis")}};
    b.judul = nullptr; // one fixed title
    b.hariMundur = 30;
    b.kiriCetak = 4920;
    // Both days at midnight: a stored time of day later than that on the end day falls outside.
    b.akhirAwalHari = true;
    b.urutan = QStringLiteral("Faktur");
    b.tombol = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 4920, 1215,
                 QStringLiteral("CetakLaporanDetail")}};
    return b;
}

BentukLaporan BacaanLabaKotor(const QStringList& tiada)
{
    BentukLaporan b = TanpaKolom(LaporanLabaKotor(), tiada);
    TotalLaporan hpp, laba;
    hpp.namaLabel = QStringLiteral("TxtTotalHPP");
    hpp.kolom = 3;
    hpp.teksJumlah = totalBulat;
    laba.namaLabel = QStringLiteral("TxtTotalLaba");
    laba.kolom = 4;
    laba.teksJumlah = totalBulat;
    b.total = {hpp, laba};
    b.totalKosong = QStringLiteral("0");
    return b;
}

std::pair<QString, QString> TotalLabaKotor(const QList<QStringList>& baris)
{
    const QStringList t = TotalLaporanDari(BacaanLabaKotor({}), baris);
    return {t.value(0), t.value(1)};
}

HasilLabaKotor BacaLabaKotor(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QStringList& tiada)
{
    const HasilLaporan r = BacaLaporan(k, BacaanLabaKotor(tiada), mulai, akhir, {});
    HasilLabaKotor h;
    h.baris = r.baris;
    h.totalHpp = r.total.value(0);
    h.totalLaba = r.total.value(1);
    return h;
}

} // namespace wp
