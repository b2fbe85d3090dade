// Spreadsheet files: an .xlsx writer (exports) and a workbook reader (.xlsx and the legacy .xls) that
// gives sheets of rows of cells (imports). Failures come as GalatWorkbook with an Indonesian reason.
#pragma once

#include "platform/system/Terpisah.h"

#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>

#include <atomic>
#include <cstdio>
#include <functional>

#include <memory>
#include <utility>
#include <vector>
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
    // A date keeps its day and time of day as given (a local date-time's own fields).
    static Sel dariTanggal(const QDateTime& waktu);
    static Sel dariTanggal(const QDate& tanggal) { return dariTanggal(tanggal, QTime(0, 0)); }
    static Sel dariTanggal(QDate tanggal, QTime jam);

    Jenis jenis() const { return jenis_; }
    bool isKosong() const { return jenis_ == Jenis::Kosong; }
    double angka() const { return angka_; }     // 0 unless a number
    // The date as the shop's local time (invalid unless a date); making it looks the zone up, so a
    // list of many cells reads tanggal() and jam() instead.
    QDateTime waktu() const { return jenis_ == Jenis::Tanggal ? QDateTime(tanggal_, jam_) : QDateTime(); }
    QDate tanggal() const { return tanggal_; }  // invalid unless a date
    QTime jam() const { return jam_; }          // invalid unless a date
    // The cell as text: a text as it is, a number as plain number text ("1500", "2.5"), a date as
    // "yyyy-MM-dd" (with " HH:mm:ss" when it has a time of day), an empty cell as "".
    QString teks() const;

    bool operator==(const Sel& o) const;

private:
    Jenis jenis_ = Jenis::Kosong;
    QString teks_;
    double angka_ = 0;
    QDate tanggal_;
    QTime jam_;
};

// One sheet: only the cells the file holds, in compact storage. A cell takes 16 bytes (its row, its
// column, its kind and an 8-byte value: the number, the date as milliseconds, or where its text lies
// in the sheet's one text store), and a text its characters once more (2 bytes each) in that store;
// a shared text used by many cells of a sheet is stored once. Nothing is laid out for an empty cell,
// so a cell far right or far down costs what one near the start does.
class Lembar {
public:
    QString nama;
    QMap<int, double> lebarKolom;  // the widths the file sets (character units), by column

    int jumlahBaris() const { return sel_.empty() ? 0 : int(sel_.back().baris) + 1; }  // last filled row + 1
    int jumlahKolom() const { return kolomMaks_; }  // the widest row
    qsizetype jumlahSel() const { return qsizetype(sel_.size()); }
    // An empty cell where the sheet holds none.
    Sel sel(int baris, int kolom) const;
    // Row baris up to its last filled cell (empty when the row holds none): every column up to it is
    // laid out, so a row whose cell sits far right costs its width. A list of rows reads selBaris.
    QList<Sel> isiBaris(int baris) const;
    // The cells of row baris at the given columns, in their order (an empty cell where the sheet holds
    // none, and for a column < 0): one search for the row, then one among its cells per column, so a
    // row costs its cells and the columns asked for, never the width they span.
    QList<Sel> selBaris(int baris, const QList<int>& kolom) const;
    // The filled cells of row baris with their columns, left to right.
    QList<std::pair<int, Sel>> selTerisi(int baris) const;
    // A cell seen in place, for a store that turns many rows into values without a Sel or a text
    // copy each: a text is a view into the sheet's store (valid while the sheet lives unchanged), a
    // date its day and time of day.
    struct SelLihat {
        Sel::Jenis jenis = Sel::Jenis::Kosong;
        double angka = 0;
        QDate tanggal;
        QTime jam;
        QStringView teks;
    };
    // selBaris seen in place: keluar[i] for kolom[i].
    void lihatBaris(int baris, const QList<int>& kolom, SelLihat* keluar) const;
    // The bytes this sheet's cells and texts take.
    qint64 bytesIsi() const;

    // Building: cells in any order (a later cell at the same place replaces the earlier one), then
    // selesai() once. An empty cell or an empty text is not stored.
    void tambah(int baris, int kolom, const Sel& sel);
    void tambahAngka(int baris, int kolom, double angka);
    void tambahTanggal(int baris, int kolom, const QDateTime& waktu);
    void tambahTanggal(int baris, int kolom, QDate hari, QTime jam);
    void tambahTeks(int baris, int kolom, QStringView teks);
    // A text already in the store (from simpanTeks): shared texts are stored once.
    void tambahTeksTersimpan(int baris, int kolom, quint32 awal, quint32 panjang);
    // Puts a text in the store and gives where it lies.
    std::pair<quint32, quint32> simpanTeks(QStringView teks);
    // A cell of shared text number indeks, whose text isiTeksBersama gives later.
    void tambahTeksBersama(int baris, int kolom, quint32 indeks);
    // The texts of those cells, looked up by number in bersama (where each lies in teks): each is
    // stored once in this sheet, a cell whose text is empty is dropped. Gives the characters stored;
    // GalatWorkbook for a number with no text.
    qint64 isiTeksBersama(const QHash<quint32, std::pair<quint32, quint32>>& bersama, QStringView teks);
    void selesai();

private:
    enum : quint8 { kAngka = 1, kTeks = 2, kTanggal = 3, kTeksBersama = 4 };
    struct SelPadat {
        quint32 baris;
        quint16 kolom;
        quint8 jenis;
        quint8 cadangan = 0;
        union {
            double angka;
            qint64 ms;  // a date and time as milliseconds, counted as if the shop's clock were UTC
            struct {
                quint32 awal, panjang;
            } teks;
        };
    };
    static_assert(sizeof(SelPadat) == 16, "a cell is 16 bytes");
    Sel jadikan(const SelPadat& s) const;
    void taruh(const SelPadat& s);
    // The cells of row baris: [first, last).
    using IterSel = std::vector<SelPadat>::const_iterator;
    std::pair<IterSel, IterSel> rentangBaris(int baris) const;
    static IterSel selDiKolom(IterSel awal, IterSel akhir, int kolom);

    std::vector<SelPadat> sel_;
    QString teks_;
    int kolomMaks_ = 0;
    bool urut_ = true;
    bool adaBersama_ = false;
};

struct Workbook {
    QList<Lembar> lembar;  // in the file's order
    // nullptr when no sheet has that name (compared without regard to case, as Excel does).
    const Lembar* cari(const QString& nama) const;
};

// The caps of a workbook read, sized so that a shop's real workbooks pass with room (100,000 items
// of 15 columns are 1.5 million cells): the grid of the format itself, the cells truly present, the
// sheets.
inline constexpr int kBarisMaks = 1048576;
inline constexpr int kKolomMaks = 16384;
inline constexpr qint64 kSelMaks = 10000000;
inline constexpr int kLembarMaks = 1024;
inline constexpr qint64 kTeksMaks = 128LL << 20;  // characters of text in all (2 bytes each)
// What a file holds beyond its cells has budgets of its own, so that a crafted file is refused in
// about a second: cells at or before one already given in their sheet (a repeated reference), per
// workbook; an .xlsx sheet's markup that gives no cell (kMarkupTanpaSelMaks, in the reader); zip
// entries that share their bytes are refused outright. Shared texts no cell uses stay in the reader.
inline constexpr qint64 kSelMundurMaks = 65536;

// What a reader hands on as it reads: each sheet with its widths and cells, in the file's order, then
// the shared texts the cells used (each once, by its number in the file; a text no cell uses is never
// handed on, so it costs the receiver nothing). A reader calls kemajuan with how far it is (0..1000)
// now and then.
class PenerimaWorkbook {
public:
    virtual ~PenerimaWorkbook() = default;
    // The text of shared text number indeks, after every cell.
    virtual void teksBersama(quint32 indeks, QStringView teks) = 0;
    virtual void lembar(const QString& nama) = 0;
    virtual void lebar(int kolom, double lebar) = 0;
    virtual void angka(int baris, int kolom, double angka) = 0;
    virtual void tanggal(int baris, int kolom, const QDateTime& waktu) = 0;
    // A date and time of day as the file shows them, taken as the shop's local time (tanggal); a
    // receiver that only passes them on can take them as they are.
    virtual void tanggalJam(int baris, int kolom, QDate hari, QTime jam) { tanggal(baris, kolom, QDateTime(hari, jam)); }
    virtual void teks(int baris, int kolom, QStringView teks) = 0;
    // Cell (baris, kolom) holds shared text number indeks (its text comes at the end).
    virtual void teksBersamaDi(int baris, int kolom, quint32 indeks) = 0;
    virtual void kemajuan(int) {}
};

// Builds a Workbook from what a reader hands on, within the caps above (GalatWorkbook past them).
class PembangunWorkbook : public PenerimaWorkbook {
public:
    void teksBersama(quint32 indeks, QStringView teks) override;
    void lembar(const QString& nama) override;
    void lebar(int kolom, double lebar) override;
    void angka(int baris, int kolom, double angka) override;
    void tanggal(int baris, int kolom, const QDateTime& waktu) override;
    void tanggalJam(int baris, int kolom, QDate hari, QTime jam) override;
    void teks(int baris, int kolom, QStringView teks) override;
    void teksBersamaDi(int baris, int kolom, quint32 indeks) override;
    // The workbook read; empty of sheets when the file gave none.
    Workbook ambil();

private:
    Lembar& kini();
    void hitungSel(int baris, int kolom);
    Workbook wb_;
    QString bersama_;                                         // the shared texts the cells used
    QHash<quint32, std::pair<quint32, quint32>> letakBersama_;  // by number: where each lies in bersama_
    void hitungTeks(qsizetype n);
    qint64 sel_ = 0;
    qint64 teks_ = 0;
};

// Reads a workbook in this process, telling .xlsx from .xls by the file's content rather than its
// name. A missing, empty, damaged or foreign file throws GalatWorkbook. The shop's windows read a
// file from outside through bacaWorkbookTerpisah instead.
Workbook bacaWorkbook(const QString& path);
Workbook bacaXlsx(const QString& path);
Workbook bacaXls(const QString& path);
// The same, handing the cells on as they are read.
void bacaWorkbookKe(const QString& path, PenerimaWorkbook& ke);
void bacaXlsxKe(const QString& path, PenerimaWorkbook& ke);
void bacaXlsKe(const QString& path, PenerimaWorkbook& ke);
// An .xlsx held by a device (open to read, seekable); namaFile names it in the messages.
void bacaXlsxDari(QIODevice* sumber, const QString& namaFile, PenerimaWorkbook& ke);
// An .xls held in memory; namaFile names it in the messages.
void bacaXlsDari(const QByteArray& isi, const QString& namaFile, PenerimaWorkbook& ke);
// Whether a file's first bytes are a worksheet of Excel 2.x to 4.0 (bare records, no compound document).
bool biffLama(const QByteArray& awal);

// The check of a legacy .xls's container: the compound document's sectors and the workbook stream
// (big or mini) are walked with bounds, and a stream that is cut off, or more than kLembarMaks sheets,
// is refused with its reason. A declared grid (DIMENSIONS) costs the reader nothing: only the cells
// the file holds are read.
// Empty when the file may be read; else the Indonesian reason.
QString periksaXls(const QByteArray& isi);

// Reads a workbook in the program's reading process (wirapasar-pembaca), under its limits, and builds
// the Workbook from the cells it writes back. The caller's thread waits; kemajuan, when given, hears
// how far it is (0..1000); batal stops it (GalatWorkbook "dibatalkan"). Any failure of the child
// (crash, limit, killed, output out of bounds) is refused as a damaged file: GalatWorkbook.
struct BatasBacaWorkbook : sys::BatasTerpisah {
    BatasBacaWorkbook()
    {
        memori = 512LL << 20;        // the reading process's address space
        detikCpu = 60;               // its CPU seconds
        batasWaktuMs = 120000;       // its wall clock
        keluaranMaks = 512LL << 20;  // the bytes it may hand back
    }
};
Workbook bacaWorkbookTerpisah(const QString& path, const std::function<void(int)>& kemajuan = {},
                              const std::atomic_bool* batal = nullptr, const BatasBacaWorkbook& batas = {});
// The task of the reading process: writes the workbook at path to out in the form
// bacaWorkbookTerpisah takes; 0 when read, else 1 with the reason written to salah.
int tugasBacaWorkbook(const QString& path, std::FILE* out, std::FILE* salah);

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
