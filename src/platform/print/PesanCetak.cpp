// The message of a failed print.
#include "platform/print/PesanCetak.h"

#include "platform/ui/Pesan.h"

namespace wp::print {

QString teksGagalCetakLaporan(const QString& alasan)
{
    // alasan is added unchanged, and no full stop follows it.
    return QStringLiteral("Dokumen tidak bisa dicetak: ") + alasan;
}

QString teksGagalCetak(const QString& alasan)
{
    // Extends the report's text so both share one beginning. The added full stop means alasan
    // should come without its own.
    return teksGagalCetakLaporan(alasan) + QStringLiteral(". Data tetap tersimpan dan bisa dicetak ulang.");
}

void laporGagalCetak(const GagalCetak& galat, QWidget* induk)
{
    ui::galat(teksGagalCetak(galat.alasan()), QStringLiteral("Cetak Gagal"), induk);
}

void laporGagalCetakLaporan(const GagalCetak& galat, QWidget* induk)
{
    ui::galat(teksGagalCetakLaporan(galat.alasan()), QStringLiteral("Cetak Gagal"), induk);
}

}  // namespace wp::print
