// The page model every printed document of the program is written on. It behaves like the printer
// object of the forms runtime the layouts were designed for, so a layout reads as a run of Print
// statements:
//
//   print::Printer p(print::Untuk::Struk);
//   p.FontSize(8); p.FontName("Arial"); p.FontBold(false); p.CurrentX(0); p.CurrentY(0);
//   p.Print({Tab(1), "Nama", Tab(28), "qty"});          // a line: items, then the line ends
//   p.Print({Tab(1), "Total---", 3, "---item(s)."}, Lanjut);  // ";" at the end: the line goes on
//   p.Mentah("\x1b" "i");                                 // the receipt cutter, raw printers only
//   p.EndDoc();                                           // throws GagalCetak when it cannot print
//
// Units: twips (1440 per inch) from the top-left corner of the printable area; CurrentX / CurrentY
// are the print position, ScaleWidth / ScaleHeight the printable area, TextWidth / TextHeight the
// size of a text in the current font; every measure is taken on the target's device.
//
// Print items (Butir): a text prints as it is; a number prints with its sign blank, a blank (or "-"
// when negative) before it and a blank after it, in plain number text ("3" -> " 3 ", -2.5 -> "-2.5 ");
// Tab(n) moves to column n, which starts (n - 1) x the average character width of the current font
// (LebarKolom; on a page printer the frequency-weighted average of the lower-case letters and the
// blank, so a metric-compatible substitute keeps the original's columns) from the left edge (n below
// 1 counts as 1): when the print position is already past that column
// the next item goes to column n of the next line, at exactly that column it stays; Spc(n) moves
// right by n blanks; Zona() moves to the next print zone of 14 columns. Each text moves the print
// position right behind it; an empty text prints nothing and is not recorded (its Tab still moves). After the last item the line ends (the print position goes to the left
// edge of the next line) unless the statement ends with Lanjut, the ";" of the forms runtime.
// A line is as high as its tallest item, at least the current font's TextHeight.
//
// Pages are made lazily: nothing printed, no job; a page exists only once something lands on it, so
// NewPage directly before EndDoc (or twice in a row) leaves no blank sheet. A text whose line would
// run past the printable bottom starts a new sheet at the same CurrentX, so a layout that never
// breaks pages itself loses no rows.
//
// Page set-up: PaperSize / Orientation apply from the next page on (the first page when set before
// anything is printed); PrintQuality is handed to the target (positive: dots per inch).
// Images (PaintPicture) and lines (Line) take twips positions. Raw bytes (Mentah) keep their place
// among the items; only the raw receipt-printer target sends them, the others drop them.
//
// Fonts: the name as the layout sets it (FontName reads it back); the family used is the substitute
// of hurufPengganti (Dokumen.h). FontSize reads back what was set.
//
// The document goes to the target given at construction, or to tujuanUntuk(untuk) (Tujuan.h), which
// tests replace with a recorder. A document not ended when the Printer is destroyed is dropped.
#pragma once

#include "platform/print/Dokumen.h"
#include "platform/print/Tujuan.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>
#include <type_traits>

namespace wp::print {

// One item of a Print statement.
class Butir {
public:
    enum class Jenis { Teks, Angka, Tab, Spc, Zona };

    Butir(const QString& teks) : jenis_(Jenis::Teks), teks_(teks) {}
    Butir(const char* teks) : jenis_(Jenis::Teks), teks_(QString::fromUtf8(teks)) {}
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    Butir(T angka) : jenis_(Jenis::Angka), angka_(static_cast<double>(angka))
    {
    }

    static Butir tab(int kolom) { return Butir(Jenis::Tab, kolom); }
    static Butir spc(int n) { return Butir(Jenis::Spc, n); }
    static Butir zona() { return Butir(Jenis::Zona, 0); }

    Jenis jenis() const { return jenis_; }
    const QString& teks() const { return teks_; }
    double angka() const { return angka_; }
    int n() const { return n_; }

    // The text a number prints as: its sign blank, the plain number text, a trailing blank.
    static QString teksAngka(double angka);

private:
    Butir(Jenis j, int n) : jenis_(j), n_(n) {}
    Jenis jenis_;
    QString teks_;
    double angka_ = 0;
    int n_ = 0;
};

inline Butir Tab(int kolom) { return Butir::tab(kolom); }
inline Butir Spc(int n) { return Butir::spc(n); }
inline Butir Zona() { return Butir::zona(); }

// How a Print statement ends: with a line end, or with ";" (the print position stays behind it).
enum Akhir { AkhirBaris, Lanjut };

class Printer {
public:
    explicit Printer(Untuk untuk = Untuk::Dokumen);
    explicit Printer(std::shared_ptr<Tujuan> tujuan);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // A document of this many pages or more gives its memory back to the system once printed.
    static constexpr int kHalamanPanjang = 100;

    // ---- font ------------------------------------------------------------------------------------
    void FontName(const QString& nama) { huruf_.nama = nama; }
    QString FontName() const { return huruf_.nama; }
    void FontSize(double poin) { huruf_.ukuran = poin > 0 ? poin : huruf_.ukuran; }
    double FontSize() const { return huruf_.ukuran; }
    void FontBold(bool b) { huruf_.tebal = b; }
    bool FontBold() const { return huruf_.tebal; }
    void FontItalic(bool b) { huruf_.miring = b; }
    bool FontItalic() const { return huruf_.miring; }
    void FontUnderline(bool b) { huruf_.garisBawah = b; }
    bool FontUnderline() const { return huruf_.garisBawah; }
    void ForeColor(const QColor& c) { huruf_.warna = c; }
    QColor ForeColor() const { return huruf_.warna; }
    const Huruf& huruf() const { return huruf_; }

    // ---- print position (twips) ------------------------------------------------------------------
    double CurrentX() const { return x_; }
    void CurrentX(double x) { x_ = x; }
    double CurrentY() const { return y_; }
    void CurrentY(double y);

    // ---- printing --------------------------------------------------------------------------------
    // One Print statement: the items in order, then a line end unless akhir is Lanjut. An empty list
    // with AkhirBaris ends the line (a blank line when the line was empty).
    void Print(std::initializer_list<Butir> butir = {}, Akhir akhir = AkhirBaris);
    void Print(const QList<Butir>& butir, Akhir akhir = AkhirBaris);
    // Raw device bytes at the print position (ESC/POS commands such as the cutter's ESC "i").
    void Mentah(const QByteArray& bytes);
    // An image in the rectangle at (x, y) in twips; a width or height of 0 or below takes the image's
    // own size at 96 dots per inch.
    void PaintPicture(const QImage& gambar, double x, double y, double lebar = 0, double tinggi = 0);
    // A line from (x1, y1) to (x2, y2), or with kotak the rectangle between them (filled with isi),
    // in the current ForeColor; the print position moves to (x2, y2), as the forms runtime's Line does.
    void Line(double x1, double y1, double x2, double y2, bool kotak = false, bool isi = false);

    // ---- measures on the target's device (twips) -------------------------------------------------
    double TextWidth(const QString& teks);
    double TextHeight(const QString& teks = QString());
    double ScaleWidth();
    double ScaleHeight();
    // The width of one Tab column in the current font.
    double LebarKolom();

    // ---- pages and the job -----------------------------------------------------------------------
    void PaperSize(const QPageSize& ukuran);
    void Orientation(QPageLayout::Orientation o);
    void PrintQuality(int kualitas) { dok_.kualitas = kualitas; }
    int PrintQuality() const { return dok_.kualitas; }
    void DocName(const QString& nama) { dok_.judul = nama; }
    // The number of the page now being printed on (1 for the first).
    int Page() const;
    // Ends the page; the next item lands on a new one.
    void NewPage();
    // Hands the document to the target, which prints it; a document without pages starts no job.
    // Afterwards the model is empty again, ready for the next document. Throws GagalCetak.
    void EndDoc();
    // Drops the document without printing.
    void KillDoc();

    // The document so far (the pages printed on; cleared by EndDoc and KillDoc).
    const Dokumen& dokumen() const { return dok_; }
    Tujuan& tujuan() { return *tujuan_; }

private:
    Pengukur& ukur();
    Halaman& halamanKini();  // creates the page when none is open
    void barisBaru();
    void letakkanTeks(const QString& teks, int kolom);
    void tambahItem(Item item);

    std::shared_ptr<Tujuan> tujuan_;
    std::unique_ptr<Pengukur> pengukur_;
    Huruf huruf_;
    Dokumen dok_;
    Kertas kertas_;          // the paper of the next page
    bool halamanTerbuka_ = false;
    double x_ = 0;
    double y_ = 0;
    double tinggiBaris_ = 0;  // the tallest item on the current line
};

}  // namespace wp::print
