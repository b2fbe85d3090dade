// The commission report's print.
#include "reports/commission/CetakKomisi.h"

#include "platform/convert/Konversi.h"

namespace wp {

// The amounts are turned into text during this call, so a layout shows the labels as they were
// when it was made and must be built anew after a reload. The lambdas hold isi by reference, which
// is sound only because none of them is stored in the returned layout.
TataCetakLaporan CetakanKomisi(const IsiCetakLaporan& isi)
{
    // A label that holds no number ("--" before the first reload) reads 0.
    auto nilai = [&isi](const char* label) { return convert::Val(isi.teks.value(QString::fromUtf8(label))); };
    auto rp = [&](const char* label) { return QStringLiteral("Rp. ") + convert::formatRibuan(nilai(label)); };
    auto dua = [&](const char* a, const char* b) {
        // The sum is taken before rounding, so it can differ from the sum of the two printed
        // parts: 10.4 and 10.4 print as 10+10 = Rp. 21.
        return convert::formatRibuan(nilai(a)) + QStringLiteral("+") + convert::formatRibuan(nilai(b)) +
               QStringLiteral(" = Rp. ") + convert::formatRibuan(nilai(a) + nilai(b));
    };
    auto baris = [](const char* teks, const QString& n) {
        return BarisCetakLaporan{{3, QString::fromUtf8(teks)}, {47, QStringLiteral(":")}, {50, n}};
    };

    // TataLega has to come first, since the assignments below replace values in the layout it
    // returns.
    TataCetakLaporan t = TataLega(6, false, 2, 80);
    t.tabKepala = 3;
    t.ukuranKepala = 10;
    t.tebalKepala = true;
    t.garis = 119;
    // The period stays a placeholder that the print fills in, while the amounts are already
    // finished text. The empty entry makes a blank line between the profits and the shares.
    t.blokKepala = {baris("Periode", QStringLiteral("{TxtTgl1} - {TxtTgl2}")),
                    baris("Total Laba dari Pelanggan UMUM (16%)", rp("TxtTotalLabaUMUM")),
                    baris("Total Laba dari Krywn RS (5%)", rp("TxtTotalLabaRS")),
                    {},
                    baris("KomisiRS (2%Umum + 2.5%RS)", dua("TxtKomisiRS", "TxtKomisiRS2")),
                    baris("Kywn Farmasi (3.29%Umum + 2.5%RS)",
                          dua("TxtKomisiKaryawanInstalasiFarmasi", "TxtKomisiKaryawanInstalasiFarmasi2")),
                    baris("KomisiDokter (3.5%Umum)", rp("TxtKomisiDokter")),
                    baris("KomisiRuangan (3.5%Umum)", rp("TxtKomisiRuangan")),
                    baris("KomisiKaryawanNonMedis (1%Umum)", rp("TxtKomisiKaryawanNonMedis")),
                    baris("KomisiDirekturRS (0.5%Umum)", rp("TxtKomisiDirekturRS"))};
    t.kosongSetelahBlok = 1;
    t.kolom = {{QStringLiteral("Faktur"), 15, 1},
               {QStringLiteral("Tanggal"), 40, 2},
               {QStringLiteral("HPP"), 60, 3},
               {QStringLiteral("Laba"), 80, 4},
               {QStringLiteral("Jenis Pel"), 100, 5}};
    // The print breaks no page of its own before a million rows: the whole list stands under one head.
    t.barisPerHalaman = 1000090;
    t.ambang = 1000080;
    t.penutup = false;
    return t;
}

} // namespace wp
