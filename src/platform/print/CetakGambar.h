// The "Cetak" of a window that prints what it shows: the window's image on the default printer.
#pragma once

class QWidget;

namespace wp::print {

// The window's image as it shows now, on the default printer, shrunk to the page when wider; the job
// is named after the window's title. A printer that cannot print says so in the one print message.
void cetakGambarJendela(QWidget* jendela);

} // namespace wp::print
