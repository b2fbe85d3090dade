// The gross profit report's print.
#include "reports/commission/CetakLabaKotor.h"

#include "platform/convert/Konversi.h"

namespace wp {

TataCetakLaporan CetakanLabaKotor(const IsiCetakLaporan& isi)
{
    // The inner lambda outlives this call inside the layout, so it copies sel. total below runs at
    // once and may therefore refer to isi.
    auto jumlah = [](int sel) {
        return [sel](const QStringList& s) { return convert::formatRibuan(convert::Val(s.value(sel))); };
    };
    auto total = [&isi](const char* label) {
        return convert::formatRibuan(convert::Val(isi.teks.value(QString::fromUtf8(label))));
    };
    const QString strip(15, QLatin1Char('-'));
    TataCetakLaporan t = TataLega(8, true, 2, 100);
    t.blokKepala = {{{5, QStringLiteral("Periode  :  {TxtTgl1} - {TxtTgl2}")}}};
    t.kolom = {{QStringLiteral("Faktur"), 15, 1},
               {QStringLiteral("Tanggal"), 40, 2},
               {QStringLiteral("HPP"), 60, 3, 0, jumlah(3)},
               {QStringLiteral("Laba"), 80, 4, 0, jumlah(4)},
               {QStringLiteral("Jenis Pel"), 100, 5}};
    t.spasiAkhirBaris = true;
    // The foot repeats on every page but counts the whole list: 150 rows make three pages of 60,
    // 60 and 30, and each of them says "150 record". Both totals come from the window's labels and
    // are not added up from the rows.
    t.kaki = {{{5, QStringLiteral("Total HPP") + strip + QString::number(isi.baris.size()) +
                       QStringLiteral(" record") + strip},
               {60, total("TxtTotalHPP")}},
              {{5, QStringLiteral("Total Laba Kotor") + QString(35, QLatin1Char('-'))},
               {60, total("TxtTotalLaba")}},
              {{5, QString(t.garis, QLatin1Char('_'))}}};
    t.nomorHalaman = QStringLiteral("Halaman--");
    t.penutup = false;
    return t;
}

} // namespace wp
