// A printed document as the page model records it: pages of items (texts, images, lines, raw device
// bytes), each with its resolved position in twips, its font and the Tab column it was asked for.
// Every target prints from this record; tests read it.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace wp::print {

constexpr double kTwipsPerInci = 1440.0;
constexpr double kTwipsPerPoin = 20.0;

// The family that stands in for a font a layout names: the screen's substitute (ui::hurufPengganti),
// so a document prints in the fonts its window shows.
QString hurufPengganti(const QString& nama);

// A font as a layout sets it (the name as the layout gives it; the substitute is applied in qfont()).
struct Huruf {
    QString nama = QStringLiteral("Arial");
    double ukuran = 10;  // points
    bool tebal = false;
    bool miring = false;
    bool garisBawah = false;
    QColor warna = Qt::black;

    QFont qfont() const;  // substituted family, size in points, weight, slant, underline
    bool operator==(const Huruf&) const = default;
};

enum class JenisItem {
    Teks,    // teks at (x, y), top-left, in huruf
    Gambar,  // gambar scaled into the rectangle (x, y, lebar, tinggi)
    Garis,   // a line from (x, y) to (x + lebar, y + tinggi), or a box (kotak) in huruf.warna
    Mentah,  // raw device bytes; only a raw printer target sends them
};

struct Item {
    JenisItem jenis = JenisItem::Teks;
    int kolom = 0;  // the Tab column the item was placed at; 0 when it followed the print position
    double x = 0;   // twips from the printable area's left edge
    double y = 0;   // twips from the printable area's top edge
    double lebar = 0;
    double tinggi = 0;
    Huruf huruf;
    QString teks;
    QImage gambar;
    QByteArray mentah;
    bool kotak = false;  // Garis: a rectangle instead of a line
    bool isi = false;    // Garis with kotak: filled
};

// The paper a page asks for: an invalid size, or an orientation not set, leaves the printer's own.
struct Kertas {
    QPageSize ukuran;
    QPageLayout::Orientation orientasi = QPageLayout::Portrait;
    bool orientasiDiatur = false;
};

struct Halaman {
    Kertas kertas;
    double lebar = 0;   // printable area, twips
    double tinggi = 0;  // printable area, twips (infinite on a roll)
    QList<Item> item;
};

struct Dokumen {
    QString judul;     // the job's name
    int kualitas = 0;  // PrintQuality as the layout set it: dots per inch, or a negative level; 0: unset
    QList<Halaman> halaman;

    bool kosong() const { return halaman.isEmpty(); }

    // ---- views for tests and the raw target ------------------------------------------------------
    // The lines of a page in print order (items of equal y), each as its runs "kolom:teks" joined by
    // "|": a run starts at an item placed at a Tab column and takes in the items printed behind it at
    // the print position. A line starting at the print position begins with "0:". Raw bytes, images
    // and lines are left out.
    QStringList baris(int halaman) const;
    // Every raw byte of the document, in order.
    QByteArray mentah() const;
    // The text items of a page, in order.
    QList<Item> teks(int halaman) const;
};

}  // namespace wp::print
