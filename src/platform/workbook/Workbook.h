// Spreadsheet files: an .xlsx writer (exports) and a workbook reader (.xlsx and the legacy .xls) that
// gives sheets of rows of cells (imports). Failures come as GalatWorkbook with an Indonesian reason.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace wp::workbook {

class GalatWorkbook : public std::runtime_error {
public:
    explicit GalatWorkbook(const QString& alasan) : std::runtime_error(alasan.toStdString()), alasan_(alasan)
    {
    }
    const QString& alasan() const { return alasan_; }

private:
    QString alasan_;
};

// One cell: empty, a text (kept exactly, leading zeros included), a number or a date (with time).
class Sel {
public:
    enum class Jenis { Kosong, Teks, Angka, Tanggal };

    Sel() = default;
    static Sel kosong() { return Sel(); }
    static Sel dariTeks(const QString& teks);
    static Sel dariAngka(double angka);
    static Sel dariTanggal(const QDateTime& waktu);
    static Sel dariTanggal(const QDate& tanggal) { return dariTanggal(QDateTime(tanggal, QTime(0, 0))); }

    Jenis jenis() const { return jenis_; }
    bool isKosong() const { return jenis_ == Jenis::Kosong; }
    double angka() const { return angka_; }     // 0 unless a number
    QDateTime waktu() const { return waktu_; }  // invalid unless a date
    // The cell as text: a text as it is, a number as plain number text ("1500", "2.5"), a date as
    // "yyyy-MM-dd" (with " HH:mm:ss" when it has a time of day), an empty cell as "".
    QString teks() const;

    bool operator==(const Sel& o) const;

private:
    Jenis jenis_ = Jenis::Kosong;
    QString teks_;
    double angka_ = 0;
    QDateTime waktu_;
};

struct Lembar {
    QString nama;
    QList<QList<Sel>> baris;  // row 0 is the sheet's first row; a row ends at its last filled cell
    QMap<int, double> lebarKolom;  // the widths the file sets (character units), by column

    int jumlahBaris() const { return int(baris.size()); }
    int jumlahKolom() const;  // the widest row
    // An empty cell outside what the sheet holds.
    Sel sel(int baris, int kolom) const;
};

struct Workbook {
    QList<Lembar> lembar;  // in the file's order
    // nullptr when no sheet has that name (compared without regard to case, as Excel does).
    const Lembar* cari(const QString& nama) const;
};

// Reads a workbook, telling .xlsx from .xls by the file's content rather than its name. A missing,
// empty, damaged or foreign file throws GalatWorkbook.
Workbook bacaWorkbook(const QString& path);
Workbook bacaXlsx(const QString& path);
Workbook bacaXls(const QString& path);

// The look of a written cell: bold and a font colour (0xRRGGBB; none keeps Excel's automatic colour).
struct GayaSel {
    bool tebal = false;
    std::optional<quint32> warna;
};

// Writes a new .xlsx: sheets are added in order, cells set anywhere, and simpan() writes the file
// (an existing file is replaced). Numbers and dates go in as numbers with a date format; texts
// stay texts. Column widths are in Excel's character units.
class PenulisXlsx {
public:
    explicit PenulisXlsx(const QString& path);
    ~PenulisXlsx();
    PenulisXlsx(const PenulisXlsx&) = delete;
    PenulisXlsx& operator=(const PenulisXlsx&) = delete;

    // Index of the new sheet; a name Excel refuses (empty, over 31 characters, []:*?/\, a repeat)
    // throws GalatWorkbook.
    int tambahLembar(const QString& nama);
    void tulis(int lembar, int baris, int kolom, const Sel& sel);
    void lebarKolom(int lembar, int kolom, double lebar);
    // The look of the cells kolomAwal..kolomAkhir of one row, filled or not (Excel's range format).
    void gaya(int lembar, int baris, int kolomAwal, int kolomAkhir, const GayaSel& gaya);
    // Sets every filled column's width from our estimate of its widest cell.
    void lebarMenurutIsi(int lembar);
    void simpan();

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// The width in character units a cell needs as Excel shows it (ours: libxlsxwriter cannot autofit).
double perkiraanLebar(const Sel& sel);

}  // namespace wp::workbook
