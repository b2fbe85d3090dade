// The one message of a print that could not reach its printer. The document's data is never touched
// by a failed print, so the message of a saved document says it stays saved and can be printed
// again; a report or a printed list has nothing saved to speak of and says only why.
#pragma once

#include "platform/print/Tujuan.h"

#include <QString>

class QWidget;

namespace wp::print {

// "Dokumen tidak bisa dicetak: " + alasan + ". Data tetap tersimpan dan bisa dicetak ulang."
QString teksGagalCetak(const QString& alasan);
// Shows that text, titled "Cetak Gagal", with the critical icon and an OK button.
void laporGagalCetak(const GagalCetak& galat, QWidget* induk = nullptr);
// A report's: "Dokumen tidak bisa dicetak: " + alasan, titled and shown as laporGagalCetak.
QString teksGagalCetakLaporan(const QString& alasan);
void laporGagalCetakLaporan(const GagalCetak& galat, QWidget* induk = nullptr);

}  // namespace wp::print
