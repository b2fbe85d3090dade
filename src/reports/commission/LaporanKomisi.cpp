// The commission report's reading and its shares.
#include "reports/commission/LaporanKomisi.h"
#include "reports/commission/LaporanLabaKotor.h"

#include "platform/convert/Konversi.h"

namespace wp {

using convert::Round;
using convert::teksAngka;
using convert::Val;

const std::array<QString, 10>& LabelKomisi()
{
    static const std::array<QString, 10> nama{QStringLiteral("TxtTotalLabaUMUM"),
                                              QStringLiteral("TxtTotalLabaRS"),
                                              QStringLiteral("TxtKomisiDokter"),
                                              QStringLiteral("TxtKomisiRS"),
                                              QStringLiteral("TxtKomisiRuangan"),
                                              QStringLiteral("TxtKomisiKaryawanNonMedis"),
                                              QStringLiteral("TxtKomisiKaryawanInstalasiFarmasi"),
                                              QStringLiteral("TxtKomisiDirekturRS"),
                                              QStringLiteral("TxtKomisiRS2"),
                                              QStringLiteral("TxtKomisiKaryawanInstalasiFarmasi2")};
    return nama;
}

std::array<QString, 10> NilaiKomisi(double labaUmum, double labaRs)
{
    // The share is the quotient of the caption's two percentages, taken of the unrounded sum as its
    // label first holds it; only then is every label rounded.
    struct Bagian {
        int kelompok; // 0 UMUM, 1 RS
        double persen, dari;
    };
    static constexpr Bagian bagian[8] = {{0, 3.5, 16},  {0, 2, 16},   {0, 3.5, 16}, {0, 1, 16},
                                         {0, 3.29, 16}, {0, 0.5, 16}, {1, 2.5, 5},  {1, 2.5, 5}};
    std::array<QString, 10> n;
    n[0] = teksAngka(labaUmum);
    n[1] = teksAngka(labaRs);
    for (int i = 0; i < 8; ++i)
        n[static_cast<size_t>(i) + 2] =
            teksAngka(Val(n[static_cast<size_t>(bagian[i].kelompok)]) * (bagian[i].persen / bagian[i].dari));
    for (QString& t : n)
        t = teksAngka(Round(Val(t)));
    return n;
}

HasilKomisi BacaKomisi(db::Koneksi& k, const QDate& mulai, const QDate& akhir)
{
    // Held whole: each kind is numbered from 1 in a list of its own, and the shares need both sums.
    HasilKomisi h;
    double laba[2] = {0, 0};
    BentukLaporan b = LaporanKomisi();
    const QString jenis[2] = {QStringLiteral("UMUM"), QStringLiteral("RS")};
    for (int g = 0; g < 2; ++g) {
        // The kind as the words UMUM and RS mean it: any case, blanks around, whatever the column's
        // collation (a column added by hand may compare by case).
        b.kondisiGabung = [&jenis, g](const QStringList&, QString& sql, QVariantList& param) {
            sql += QStringLiteral(" AND UPPER(TRIM(PelangganJenis)) = ?");
            param << jenis[g];
        };
        const QList<QStringList> baris = BacaLaporan(k, b, mulai, akhir, {}).baris;
        for (const QStringList& sel : baris)
            laba[g] += Val(sel.value(4));
        h.baris += baris;
    }
    h.nilai = NilaiKomisi(laba[0], laba[1]);
    return h;
}

BentukLaporan LaporanKomisi()
{
    // The commission lists the same invoice columns over the same month as the gross profit.
    BentukLaporan b = LaporanLabaKotor();
    b.nama = QStringLiteral("EeLaporanKomisi");
    b.judulAwal = QStringLiteral("LAPORAN KOMISI-KOMISI");
    return b;
}

} // namespace wp
