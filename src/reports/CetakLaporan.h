// The print of the report windows: one page skeleton (page top, the shop's header lines, title, head
// block, rules, headings, rows per page, new-page threshold, footer, closing line) that each report
// gives its values and its own lines as data. A print takes the list's cells, the title and the
// window's texts as a value and never reads the database again.
#pragma once

#include "platform/print/Printer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace wp {

// What a print takes from its window.
struct IsiCetakLaporan {
    QList<QStringList> baris;     // the list's cells, column 0 being the line's number
    QString judul;                // the text of TxtHeader
    QHash<QString, QString> teks; // the window's texts by control name (TxtTgl1, TxtOperator, totals)
    std::optional<std::array<QString, 3>> kepala; // Nilai01..03 of 'Header'; none without the row
    QString oleh;                                 // NamaUserAktif
    QDateTime waktu;                              // the moment of printing
};

// One printed column: heading, Tab column and the cell it shows (list column, optionally trimmed and
// cut to its first potong characters, or a cell made from the whole line).
struct KolomCetakLaporan {
    KolomCetakLaporan(QString j, int t, int s, int p = 0, std::function<QString(const QStringList&)> b = {},
                      int tn = 0)
        : judul(std::move(j)), tab(t), sel(s), potong(p), buat(std::move(b)), tabNilai(tn)
    {
    }
    QString judul;
    int tab = 0;
    int sel = 0;
    int potong = 0; // 0: the whole cell
    std::function<QString(const QStringList&)> buat;
    int tabNilai = 0; // the rows' column when it is not the heading's
};

// A line of items at their Tab columns; a text may name window texts as {TxtTgl1}.
using BarisCetakLaporan = QList<QPair<int, QString>>;

struct TataCetakLaporan {
    QString font = QStringLiteral("Verdana");
    double ukuran = 7;
    bool a4 = false;         // paper A4 and the low print quality
    int kosongAtas = 2;      // blank lines at the top of a page
    bool kepalaLega = false; // each header value on a line of its own, an empty one leaving a blank line
    int kosongSetelahKepala = 0;
    int garis = 80;                 // "_" characters of a rule
    QList<KolomCetakLaporan> kolom; // after "No." at column 5
    bool spasiAkhirBaris = false;   // each row line ends with a blank
    int barisPerHalaman = 60;
    int ambang = 50;                     // a page that holds this many lines is followed by a new page
    QList<BarisCetakLaporan> blokKepala; // between the title and the first rule
    QList<BarisCetakLaporan> kaki;       // after the rule that closes the rows
    bool penutup = true;                 // a rule and "Cetak: ... Oleh: ..." after the footer
    bool spasiAkhirPenutup = false;      // the closing line ends with a blank
    int kosongAkhir = 0;                 // blank lines at the end of every page

    int kolomKiri = 5; // the column of the header values, title, rules, "No." and the footer
    // The header values on one open line (kepalaLega false) take that line even without a 'Header'
    // row, as an empty one.
    bool kepalaTetapSebaris = false;
    bool garisPenutup = true; // the rule before "Cetak: ..."; a report without total lines has one rule
    QString judulTetap{};     // a fixed title in place of TxtHeader's
    int garisPutus = 0;       // "-" characters of a dashed line below every row; 0: none
    int tabKepala = 0;        // the Tab column of the header values and of the title; 0: kolomKiri
    // The font from the header values to the end of the head block (the body's again after it);
    // 0: the body's font throughout.
    double ukuranKepala = 0;
    bool tebalKepala = false;
    int kosongSetelahBlok = 0;      // blank lines after the head block, in the body's font
    QString nomorHalaman;           // set: after the footer, this text and the page's number in italics
    QList<BarisCetakLaporan> akhir; // once, after the last page; printed for an empty list as well
};

// The layout of a print whose header values stand each on a line of its own: kosongAtas blank lines
// at the top of a page, the values, a blank line, the title; rules of garis characters; a4: paper A4
// at the low print quality.
TataCetakLaporan TataLega(double ukuran, bool a4, int kosongAtas, int garis);

// A line of a head block: the caption at column 5, ":" at 24, the value at 26.
BarisCetakLaporan BarisBlok(const QString& judul, const QString& nilai);

// A window text put in place of each {Nama} of t; {JumlahBaris} is the number of the list's lines.
QString isiTeksCetak(const QString& t, const IsiCetakLaporan& isi);

// Lays the whole document out on p and ends it; an empty list begins no page and starts no job
// (unless the layout has closing lines, akhir, which stand alone then).
// Throws print::GagalCetak when the document cannot reach its printer.
void CetakLaporan(print::Printer& p, const TataCetakLaporan& tata, const IsiCetakLaporan& isi);

// ---- the reports' layouts ----------------------------------------------------------------------------
TataCetakLaporan CetakanJual();
TataCetakLaporan CetakanBeli();
TataCetakLaporan CetakanHutang(bool piutang);
TataCetakLaporan CetakanBayar(bool piutang);

} // namespace wp
