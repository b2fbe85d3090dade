// What a report window of the report frame is, as data, and its reload without widgets: the table
// and its date column, the list columns and the form of each cell, the filter combos with the
// condition each adds, the totals summed from the shown cells, the titles by the naming filter, the
// default date range and the look of its own controls. The report frame (JendelaLaporan) shows one;
// bacaLaporan reads it.
#pragma once

#include "documents/KondisiFilter.h"
#include "platform/ui/SumberBaris.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace wp {

// How a stored field shows in its list cell. A NULL field always leaves its cell empty.
enum class BentukSel {
    Teks,       // as stored
    Tanggal,    // "dd-mm-yyyy"
    Bulat,      // the leading number, rounded half to even, as plain digits
    Angka,      // the leading number in plain number form ("05" shows 5, letters 0)
    Rapi,       // as stored, blanks trimmed at both ends
    TanggalAS,  // the short date "M/d/yyyy"
    Kali,       // the leading numbers of sumber and sumber2 multiplied, plain; empty when either is NULL
    Besar,      // as stored, in upper case
    TanggalJam, // the short date "M/d/yyyy", with the time of day only when it is not midnight
};

struct KolomLaporan {
    KolomLaporan(QString j, int l, QString s, BentukSel b = BentukSel::Teks, QString s2 = {})
        : judul(std::move(j)), lebar(l), sumber(std::move(s)), bentuk(b), sumber2(std::move(s2))
    {
    }
    QString judul;
    int lebar = 1500; // twips
    QString sumber;   // the stored column; empty: a column the table lacks, its cells and total empty
    BentukSel bentuk = BentukSel::Teks;
    QString sumber2; // the second factor of a Kali cell
};

// Where a filter combo's list comes from at load: only its fixed entries, or "SEMUA" followed by a
// column of every row of a table (in the order the database returns them).
struct IsiDariTabel {
    QString tabel;
    QString kolom;
};

struct FilterLaporan {
    QString namaLabel; // caption above the combo
    QString teksLabel;
    int kiriLabel = 0, atasLabel = 0;
    QString namaKotak; // the combo's objectName
    int kiri = 0, atas = 0, lebar = 2055, tinggi = 360;
    QStringList isi;                       // the fixed list
    QString awal;                          // the text it starts with
    std::optional<IsiDariTabel> dariTabel; // filled at load (TampilkanUserName)
    QString awalSetelahIsi;                // its text once filled from the table
    PembuatKondisi kondisi;                // the condition its text adds
    // The window operation that fills it from dariTabel (TampilkanKodeBarang, TampilkanSuplier, ...);
    // empty: TampilkanUserName.
    QString pengisi{};
    bool tersembunyi = false;        // hidden together with its caption
    bool dobelKlikMuatUlang = false; // a double-click in its text reloads as well
};

// A total: its caption and the label that shows the sum of a list column.
struct TotalLaporan {
    QString namaKeterangan;
    QString teksKeterangan;
    int kiriKet = 0, atasKet = 0, lebarKet = 0; // lebarKet 0: sized to its text
    QString namaLabel;
    QString teksAwal; // what the label shows until the first reload
    int kiri = 0, atas = 0;
    double ukuranFont = 12;
    int kolom = 0;        // the list column summed (0 is "No")
    QString awalan{};     // put before the sum ("Total Nilai Beli : "); not before the empty text
    int kolomKurang = -1; // >= 1: the sum of this list column is taken off (a balance)
    // The text of the sum; empty: "#,##0".
    std::function<QString(double)> teksJumlah{};
};

// A button at the foot of the window: the print and export buttons. The click runs the window's
// invokable operation of that name. A button without a fixed top goes to H - 1000 at every resize.
struct TombolLaporan {
    QString nama;
    QString teks;
    int kiri = 4800;
    int lebar = 1215;
    QString operasi = QStringLiteral("CetakLAPORAN");
    std::optional<int> atasTetap{}; // a button that stays where it was designed
    int tinggi = 375;
};

// The event-log row an activation writes after its reload.
struct CatatanAktif {
    QString aksi;
    QString keterangan;
};

struct WarnaRgb {
    int merah = 0, hijau = 0, biru = 0;
};

struct BentukLaporan {
    QString nama;      // registry name and objectName
    QString judulAwal; // TxtHeader until the first reload
    QString tabel;
    QString kolomTanggal = QStringLiteral("Tanggal"); // empty: the report has no date range
    QList<KolomLaporan> kolom; // after "No"
    QList<FilterLaporan> filter;
    QList<TotalLaporan> total;
    // The title for the filters' texts; nullopt: the reload leaves the title alone.
    std::function<std::optional<QString>(const QStringList& teksFilter)> judul;
    // The start date at load: today minus this many days (the end date: today); nullopt: the pickers
    // keep what they show until the window sets them.
    std::optional<int> hariMundur = 0;
    int intervalCermin = 100;                        // ms between the date mirrors of TxtTgl1/TxtTgl2
    QString warnaAwal = QStringLiteral("Transaksi"); // the palette colour taken before the ribbon's
    bool muatUlangSaatAktif = true;                  // an activation reloads the list
    bool klikKeKeluar = true;                        // a pick from a filter's list sends the focus to Keluar
    QString totalKosong;                             // what a total shows for an empty list
    // Places of the frame's controls, twips.
    int atasFrame = 480;
    int kiriCetak = 4800;
    int atasDaftar = 1920;
    int kurangTinggiDaftar = 3100; // LV1 height = H - this
    int kurangLebarDaftar = 500;   // LV1 width = W - this

    // The frame's variants of the stock, ranking, customer-sales and profit windows; the defaults keep
    // the sales, purchase, payables and history reports as they are.
    bool periode = true;                  // Frame1, the pickers, TxtTgl1/TxtTgl2 and the mirror
    std::optional<WarnaRgb> warnaTetap{}; // a fixed first colour in place of the palette's warnaAwal
    QString namaJudul = QStringLiteral("TxtHeader");
    int kiriJudul = 120, atasJudul = 0;
    int kiriFrame = 120;
    double fontDaftar = 8.25;
    bool fontDaftarTebal = false;
    int lebarDaftarTetap = 0;                                     // > 0: LV1 keeps this width at every resize
    QStringList isiSaatMuat{QStringLiteral("TampilkanUserName")}; // filter fillers at load, in order
    QStringList isiSaatAktif{}; // fillers at every activation, before its reload
    std::optional<CatatanAktif> catatanAktif{};
    bool muatUlangSaatUbah = true;     // a date or filter change reloads; false: nothing, a pick moves focus
    bool headerSetelahKoneksi = false; // Header after BukaKoneksi instead of first
    QList<TombolLaporan> tombol{};     // empty: one "Cetak" at kiriCetak, 1215 wide
    // The one button of tombol the filters' texts show, the others hidden; nullopt: all stay as they are.
    std::function<std::optional<QString>(const QStringList& teksFilter)> tombolMenurut;
    // Which read rows are listed; a row left out still advances the line number of the rows after it.
    std::function<bool(const db::Baris&)> saring;
    // A condition of several filters together (each filter's own kondisi comes first).
    std::function<void(const QStringList& teksFilter, QString& sql, QVariantList& param)> kondisiGabung;
    bool akhirAwalHari = false; // the last day counts from its midnight only (a later time falls out)
    int lebarNo = 600;          // twips of the "No" column
    // The order of the rows ("Kode, Tanggal"); empty: as the database yields them.
    QString urutan{};
};

// A shape of the given name, first title and table, with the frame's defaults.
BentukLaporan BentukDari(const QString& nama, const QString& judulAwal, const QString& tabel);

// The invoice head's first list columns: Faktur, Tanggal, Tunai/Kredit and JatuhTempo, the dates as
// "dd-mm-yyyy", 1500 twips each but the invoice's own.
QList<KolomLaporan> KolomFakturTempo(int lebarFaktur = 1500);

// The title chosen by one filter's text, compared trimmed without regard to case with the words of
// the table; a text without a title gives the empty title.
std::function<std::optional<QString>(const QStringList&)> JudulMenurut(int filter,
                                                                       QList<QPair<QString, QString>> judul);

// The query of a reload: the rows of the table whose date lies from mulai to akhir (both whole days
// included), with each filter's condition, every value bound. dari, when given, is read from in
// place of the table (DariRentang).
KondisiQuery QueryLaporan(const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                          const QStringList& teksFilter, const QString& dari = QString());
// The same, the table read as DariRentang reads the range on k (where the schema indexes the date).
KondisiQuery QueryLaporan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                          const QStringList& teksFilter);

// The cells of the stored row at index i: its line number (i + 1) first, then one per column.
QStringList SelLaporan(const BentukLaporan& b, const db::Rows& rows, int i);

// The totals of shown lines, in the order of b.total: the sum of the leading numbers of the column's
// cells (a cell without one counts 0) as "#,##0" after the total's awalan; b.totalKosong each when
// there are no lines.
QStringList TotalLaporanDari(const BentukLaporan& b, const QList<QStringList>& baris);

struct HasilLaporan {
    QList<QStringList> baris;
    // Set instead of baris by BacaLaporanMalas: the rows, made as they are shown.
    std::shared_ptr<const SumberBaris> malas{};
    int jumlahBaris() const { return malas ? malas->jumlah() : int(baris.size()); }
    QStringList total;
    std::optional<QString> judul;
    std::optional<QString> tombol{}; // the one button to show (BentukLaporan::tombolMenurut)
};

// What a reload shows before any row: the title and the button of the filters' texts (also what a
// failed reload leaves).
HasilLaporan KepalaHasil(const BentukLaporan& b, const QStringList& teksFilter);

// The whole reload without widgets. The title is decided even when the query fails; the failure
// itself (db::DbError) reaches the caller.
HasilLaporan BacaLaporan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                         const QStringList& teksFilter);

// The same reload with its rows held compactly and their cells made only when they are shown (the
// report list): the same rows, cells and totals as BacaLaporan, the totals summed in the one read.
// sela, when given, is called between rows about every selaMs of a long read (the window answers its
// events there). sementara, when given, is called there too once the first rows and the engine's
// totals over the same rows are in (where the rows stream on a session of their own, the server's),
// and again at each later call, with the rows read so far (the same growing source each time, the
// result's own at the end): the list shows its first rows and totals before the last row is read.
// The result's totals are the same-pass ones, as without it.
HasilLaporan BacaLaporanMalas(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                              const QStringList& teksFilter, const std::function<void()>& sela = {},
                              int selaMs = 25,
                              const std::function<void(const HasilLaporan&)>& sementara = {});

// The party's record shown in a history's block: code, name, address and phone, trimmed; nullopt
// when no record has the trimmed code.
struct DataPihak {
    QString kode, nama, alamat, telpon;
};
std::optional<DataPihak> BacaPihak(db::Koneksi& k, const QString& tabel, const QString& kode);

// The terms filter of the sales and purchase reports: "TUNAI/KREDIT" above TxtTunaiKredit, with
// "SEMUA", "TUNAI" and "KREDIT", through the shared cash rule. Without nullKredit a document whose
// terms hold no value is listed only under "SEMUA".
FilterLaporan FilterTunaiKredit(int lebar = 2055, bool nullKredit = true);

// A filter combo with "SEMUA" as its list and its start (also once filled), its text an equality on
// kolom (trimmed); no kolom: it adds no condition.
FilterLaporan FilterKotak(const QString& namaLabel, const QString& teksLabel, int kiriLabel, int atasLabel,
                          const QString& namaKotak, int kiri, int atas, int lebar, const QString& kolom = {},
                          int tinggi = 360);
// The same filter filled at load from a column of a table by the named window operation (empty:
// TampilkanUserName).
FilterLaporan FilterDari(FilterLaporan f, const QString& tabel, const QString& kolom,
                         const QString& pengisi = {});
// The shape with the columns of tiada (compared without regard to case) made columns the table lacks:
// left out of the query, their cells and totals empty.
BentukLaporan TanpaKolom(BentukLaporan b, const QStringList& tiada);

// A fixed title, set by every reload.
std::function<std::optional<QString>(const QStringList&)> JudulTetap(const QString& judul);

// ---- the report windows' shapes ---------------------------------------------------------------------
BentukLaporan LaporanJual();
BentukLaporan LaporanBeli();
BentukLaporan LaporanHutang(bool piutang);
BentukLaporan LaporanBayar(bool piutang);

} // namespace wp
