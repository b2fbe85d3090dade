// Where a document goes and how it is measured before it goes there: the default printer, a PDF
// file, a print preview, a raw receipt printer (a device or a raw print queue) and, for tests, a
// recorder. The page model measures text on its target's device, so columns fall where that device
// puts them; a target then prints the recorded document.
#pragma once

#include "platform/print/Dokumen.h"

#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <stdexcept>

class QPrinter;
class QWidget;

namespace wp::print {

// A document that cannot reach its printer; alasan() is the Indonesian reason for the one message
// (laporGagalCetak in PesanCetak.h).
class GagalCetak : public std::runtime_error {
public:
    explicit GagalCetak(const QString& alasan);
    QString alasan() const { return alasan_; }

private:
    QString alasan_;
};

// How a target measures: the printable area of a page and the widths and heights of text, in twips.
class Pengukur {
public:
    virtual ~Pengukur() = default;
    // Width and height of the printable area; the height is infinity on a roll.
    virtual QSizeF halaman(const Kertas& kertas) = 0;
    virtual double lebarTeks(const Huruf& huruf, const QString& teks) = 0;
    virtual double tinggiTeks(const Huruf& huruf) = 0;  // the line height of the font
    // One Tab column: the font's average character width. The page printers take it as the classic
    // frequency-weighted average of the lower-case letters and the blank, measured on the device.
    virtual double lebarKolom(const Huruf& huruf) = 0;
};

class Tujuan {
public:
    virtual ~Tujuan() = default;
    virtual std::unique_ptr<Pengukur> pengukur() = 0;
    // Prints a document that has at least one page. Throws GagalCetak when it cannot.
    virtual void cetak(const Dokumen& dokumen) = 0;
};

// ---- the targets ---------------------------------------------------------------------------------

// The system's default printer, without a dialog, at its own paper and high resolution.
std::shared_ptr<Tujuan> tujuanPrinter();
// A PDF file (A4 unless the document sets its paper), written when the document ends.
std::shared_ptr<Tujuan> tujuanPdf(const QString& path);
// A print preview of the default printer (or of a PDF page when there is none), shown without
// blocking; the dialog deletes itself when closed. Its objectName is "PratinjauCetak".
std::shared_ptr<Tujuan> tujuanPratinjau(QWidget* induk = nullptr);
// How a raw receipt printer takes a document: settings "Struk"/"Printer"/"Mode", "LebarTitik" and
// "Kolom".
struct AturanRol {
    // "gambar" (the default): the page drawn as the printer's raster image (ESC/POS GS v 0), measured
    // and laid out in the layout's fonts as on a page printer; "teks": lines of text for printers
    // without raster images.
    bool teks = false;
    int lebarTitik = 576;  // the roll's printable width in dots at 203 dpi: 576 for 80 mm, 384 for 58 mm
    int kolom = 48;        // text mode: characters a line holds (font A: 48 on 80 mm, 32 on 58 mm)
};
AturanRol aturanRolStruk();

// A raw receipt printer: perangkat is a device path (or LPTn / COMn), else the name of a raw print
// queue. In image mode each page goes out as raster images of the roll's width (what lies beyond the
// roll's edge is clipped, as a page printer clips), cut into image bands where the layout's raw bytes
// (the cutter's command) stand, the bytes sent in their place between the bands. In text mode text is
// measured in character cells (one column = one character) and sent as lines of text, each clipped
// at the roll's width in characters, with the raw bytes where they stand; fonts, images and lines are
// dropped. A page break sends nothing (the roll goes on). A device gets the bytes written directly
// (an existing file is appended to, never created); a queue gets them through "lp -d <queue> -o raw".
std::shared_ptr<Tujuan> tujuanMentah(const QString& perangkat, const AturanRol& rol = aturanRolStruk());
// The bytes tujuanMentah sends for a document measured with its pengukur (pengukurMentah).
QByteArray bytesMentah(const Dokumen& dokumen, const AturanRol& rol);
// How tujuanMentah measures under rol.
std::unique_ptr<Pengukur> pengukurMentah(const AturanRol& rol);
// The raster band header ESC/POS sends before rows of lebarByte bytes (8 dots each, the leftmost dot
// in the high bit, 1 = black): GS "v" "0" 0, then the width in bytes and the rows, low byte first.
QByteArray kepalaRaster(int lebarByte, int baris);

// Records every document it is given and prints nothing. It measures like the PDF target (A4 at
// 1200 dpi), so a recorded document renders to PDF exactly as recorded. When gagal is set, cetak
// throws GagalCetak(gagal) instead (the document is still recorded in dicoba).
class TujuanRekam : public Tujuan {
public:
    std::unique_ptr<Pengukur> pengukur() override;
    void cetak(const Dokumen& dokumen) override;

    QList<Dokumen> dokumen;  // printed documents, in order
    QList<Dokumen> dicoba;   // every document handed over, failed ones included
    QString gagal;
    const Dokumen& terakhir() const { return dokumen.last(); }
};

// Draws a recorded document on a printer that is ready (its format, file or queue chosen); the
// pages keep the paper they were recorded with. Throws GagalCetak when the printer cannot start.
void gambarKe(const Dokumen& dokumen, QPrinter& printer);
// Writes a recorded document to a PDF file.
void simpanPdf(const Dokumen& dokumen, const QString& path);

// ---- the target every document takes -------------------------------------------------------------

enum class Untuk {
    Dokumen,  // invoices, slips, reports, labels: the default printer
    Struk,    // the cashier's receipts: the receipt printer of setting "Struk"/"Printer"/"Perangkat"
};

// The receipt printer setting: a device path or a raw queue name; empty means the default printer.
QString perangkatStruk();

// The target for a use: the one set by aturTujuan when there is one, else the program's: for
// receipts the raw printer that perangkatStruk() names, else (and for every other use) the default
// printer.
std::shared_ptr<Tujuan> tujuanUntuk(Untuk untuk);
// Sends every document from now on to t, whatever its use; nullptr returns to the program's choice.
void aturTujuan(std::shared_ptr<Tujuan> t);
// For tests: a fresh recorder as the target of every document; returns it.
std::shared_ptr<TujuanRekam> aturTujuanUji();

}  // namespace wp::print
