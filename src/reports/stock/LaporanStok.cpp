// The stock and item reports' shapes, the low-stock test, the item lookup and the print layouts.
#include "reports/stock/LaporanStok.h"

#include "platform/convert/Konversi.h"

namespace wp {

namespace {

// Builds the stock and item reports as plain data: a BentukLaporan holds the table, cells,
// filters, totals, title and buttons of a list, and a TataCetakLaporan how its rows are printed.
// Small helpers make the filters, totals and print columns, and the public functions assemble
// them. The parts refer to each other by position: totals and print columns give a cell's number,
// counted from 1 in b.kolom, so inserting or moving a cell means renumbering both. Control and
// operation names are plain texts and must match the window classes.
const QString kSemua = QStringLiteral("SEMUA");

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// A filter combo under its caption (240 twips above it), "SEMUA" until filled.
FilterLaporan filter(const char* namaLabel, const char* teksLabel, const char* nama, int kiri, int atas,
                     int lebar, const QString& kolom)
{
    return FilterKotak(L(namaLabel), L(teksLabel), kiri, atas - 240, L(nama), kiri, atas, lebar, kolom);
}

// Adds the source of the combo's entries to a filter: the table, its column, and the name of the
// filling operation. That same name is what isiSaatMuat or isiSaatAktif lists.
FilterLaporan filterDari(FilterLaporan f, const char* tabel, const char* kolom, const char* pengisi)
{
    return FilterDari(std::move(f), L(tabel), L(kolom), L(pengisi));
}

// The category and supplier filters of the item and low-stock reports.
QList<FilterLaporan> filterBarang()
{
    // The column given to filter belongs to the report's own table, the pair given to filterDari
    // to the source of the entries: SuplierKode of an item goes with Kode of MASTERSUPLIER.
    return {filterDari(filter("LblKategori", "KATEGORI", "TxtKategori", 120, 1440, 2055, L("Kategori")),
                       "Kategori", "Kategori", "TampilkanKATEGORI"),
            filterDari(filter("LblSuplier", "SUPLIER", "TxtSuplier", 2280, 1440, 2055, L("SuplierKode")),
                       "MASTERSUPLIER", "Kode", "TampilkanSuplier")};
}

// kolom is the number of the summed cell, with the first entry of b.kolom as 1. The Ket arguments
// describe a separate caption and may be empty, as in the item report.
TotalLaporan total(const char* namaKet, const char* teksKet, int kiriKet, int atasKet, const char* nama,
                   const char* awal, int kiri, int atas, int kolom)
{
    TotalLaporan t;
    t.namaKeterangan = L(namaKet);
    t.teksKeterangan = L(teksKet);
    t.kiriKet = kiriKet;
    t.atasKet = atasKet;
    t.namaLabel = L(nama);
    t.teksAwal = L(awal);
    t.kiri = kiri;
    t.atas = atas;
    t.kolom = kolom;
    return t;
}

} // namespace

BentukLaporan LaporanKeluarMasuk()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanKeluarMasuk"), L("LAPORAN BARANG KELUAR-MASUK"), L("KeluarMasuk"));
    // A movement is dated by its posting window's picker, at midnight; one with a later time on the
    // last day falls outside, as every reader of this table has it.
    b.akhirAwalHari = true;
    // Masuk is cell 5 and Keluar cell 6; the totals below and CetakanKeluarMasuk rely on these
    // numbers.
    b.kolom = {{L("Faktur"), 1800, L("Faktur")},
               {L("Tanggal"), 1500, L("Tanggal"), BentukSel::Tanggal},
               {L("Kode"), 1500, L("Kode")},
               {L("Nama"), 3000, L("Nama")},
               {L("Masuk"), 1500, L("Masuk"), BentukSel::Angka},
               {L("Keluar"), 1500, L("Keluar"), BentukSel::Angka},
               {L("Operator"), 1500, L("Operator")},
               {L("Status"), 1500, L("Status")},
               {L("Keterangan"), 1500, L("Keterangan")}};
    FilterLaporan arah =
        filter("LblKeluarMasuk", "KELUAR/MASUK", "TxtKeluarMasuk", 4800, 1440, 1695, L("Status"));
    // The direction has fixed entries, so it needs no source table and no name in isiSaatMuat. The
    // title and button choices below compare with these same words.
    arah.isi = {kSemua, L("MASUK"), L("KELUAR")};
    b.filter = {
        arah,
        filterDari(filter("LblOperator", "OPERATOR", "TxtOperator", 6600, 1440, 1575, L("Operator")),
                   "MASTERUSER", "Nama", "TampilkanUserName"),
        filterDari(filter("LblBarangKode", "KODE BARANG", "TxtBarangKode", 8280, 1440, 1815, L("Kode")),
                   "MASTERBARANG", "Kode", "TampilkanKodeBarang")};
    // Index 2 is the item code filter, the one the window takes with filter(2).
    b.filter[2].isi.clear(); // an empty list until filled
    b.isiSaatMuat = {L("TampilkanUserName"), L("TampilkanKodeBarang")};
    b.total = {total("LblTotalMasuk", "TOTAL MASUK", 10320, 1200, "TxtMasuk", "--", 10320, 1440, 5),
               total("LblTotalKeluar", "TOTAL KELUAR", 12000, 1200, "TxtKeluar", "--", 12000, 1440, 6)};
    // The 0 is the direction filter's place in b.filter; its text picks the title.
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN BARANG KELUAR-MASUK")},
                               {L("MASUK"), L("LAPORAN BARANG MASUK")},
                               {L("KELUAR"), L("LAPORAN BARANG KELUAR")}});
    // The three buttons share one position, since tombolMenurut names a single one for the chosen
    // direction.
    b.tombol = {{L("CmdCetak"), L("Cetak"), 4800, 2055, L("CetakLAPORAN")},
                {L("CmdCetakMasuk"), L("Cetak Stok Masuk"), 4800, 2055, L("CmdCetakMasuk_Click")},
                {L("CmdCetakKeluar"), L("Cetak Stok Keluar"), 4800, 2055, L("CmdCetakKeluar_Click")}};
    // Any other direction text leaves the buttons as they were.
    b.tombolMenurut = [](const QStringList& t) -> std::optional<QString> {
        // value(0) gives an empty text for an empty list, which then ends at nullopt. Spaces and
        // case do not matter: " masuk " still picks CmdCetakMasuk.
        const QString arah = t.value(0).trimmed();
        if (arah.compare(kSemua, Qt::CaseInsensitive) == 0)
            return L("CmdCetak");
        if (arah.compare(L("MASUK"), Qt::CaseInsensitive) == 0)
            return L("CmdCetakMasuk");
        if (arah.compare(L("KELUAR"), Qt::CaseInsensitive) == 0)
            return L("CmdCetakKeluar");
        return std::nullopt;
    };
    return b;
}

BentukLaporan LaporanBarang()
{
    BentukLaporan b = BentukDari(L("EeLaporanBarang"), L("LAPORAN BARANG"), L("MASTERBARANG"));
    // The item table is listed without a period, so the date column, the period and the day span
    // are all taken off.
    b.kolomTanggal.clear();
    b.periode = false;
    b.hariMundur = std::nullopt;
    // Kali multiplies its two fields: a Jumlah of 12 and a HargaBeli of 2500 give 30000 in cell
    // 10. "Qty Grosir" reads the field Qty; the stock is Jumlah.
    b.kolom = {{L("Kode"), 1500, L("Kode"), BentukSel::Rapi},
               {L("Nama"), 2500, L("Nama"), BentukSel::Rapi},
               {L("Kategori"), 1500, L("Kategori"), BentukSel::Rapi},
               {L("HargaBeli"), 1100, L("HargaBeli"), BentukSel::Angka},
               {L("HargaJual"), 1100, L("HargaJual"), BentukSel::Angka},
               {L("HargaJual2"), 1100, L("HargaJual2"), BentukSel::Angka},
               {L("Qty Grosir"), 1100, L("Qty"), BentukSel::Angka},
               {L("Jumlah"), 1100, L("Jumlah"), BentukSel::Angka},
               {L("Satuan"), 1100, L("Satuan"), BentukSel::Rapi},
               {L("Total Nilai Beli"), 1500, L("Jumlah"), BentukSel::Kali, L("HargaBeli")},
               {L("Total Nilai Jual"), 1500, L("Jumlah"), BentukSel::Kali, L("HargaJual")}};
    b.filter = filterBarang();
    b.isiSaatMuat = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
    // The caption is left empty and the wording goes into awalan, ahead of the sum. Cells 10 and
    // 11 are the two products, so the totals add up stock values and not prices.
    TotalLaporan beli = total("", "", 0, 0, "TxtTotalNilaiBeli", "", 4560, 1080, 10);
    beli.awalan = L("Total Nilai Beli : ");
    TotalLaporan jual = total("", "", 0, 0, "TxtTotalNilaiJual", "", 4560, 1500, 11);
    jual.awalan = L("Total Nilai Jual : ");
    b.total = {beli, jual};
    b.judul = JudulTetap(L("LAPORAN DATA BARANG"));
    b.tombol = {{L("CmdCetak"), L("Cetak Data barang"), 120, 2055, L("CetakLAPORAN")},
                {L("CmdCetakKatalog"), L("Cetak Katalog Harga"), 2280, 2055, L("CmdCetakKatalog_Click")},
                {L("CmdCetakStok"), L("Cetak Kartu Stok"), 4440, 2055, L("CetakLAPORANStok")},
                {L("CmdCetakStok2"), L("Cetak Kartu Stok (2br)"), 6600, 2055, L("CetakLAPORANStok2")}};
    return b;
}

bool DiBawahStokMin(const db::Baris& barang)
{
    const QString min = QStringLiteral("StokMin"), jumlah = QStringLiteral("Jumlah");
    if (barang.isNull(min) || barang.isNull(jumlah))
        return true;
    // The comparison is numeric: a StokMin of 10 against a Jumlah of 9 lists the item, where
    // comparing texts would put "10" before "9". An item exactly at its minimum is not listed.
    return convert::Val(barang.teks(min)) > convert::Val(barang.teks(jumlah));
}

BentukLaporan LaporanBarangStokLimit()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanBarangStokLimit"), L("LAPORAN BARANG DI BAWAH STOK MIN"), L("MASTERBARANG"));
    // As in the item report, nothing here depends on a date; the rows are narrowed by the two
    // filters and by b.saring.
    b.kolomTanggal.clear();
    b.periode = false;
    b.hariMundur = std::nullopt;
    b.warnaTetap = WarnaRgb{160, 190, 230};
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 1500, L("Kategori")},
               {L("SuplierKode"), 1500, L("SuplierKode")},
               {L("SuplierNama"), 1500, L("SuplierNama")},
               {L("StokMin"), 1500, L("StokMin")},
               {L("Jumlah"), 1500, L("Jumlah")}};
    b.filter = filterBarang();
    b.isiSaatMuat = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
    // The test is made on the read texts, so "No" keeps each item's place among all those read.
    b.saring = DiBawahStokMin;
    b.judul = JudulTetap(L("LAPORAN BARANG DI BAWAH STOK MINIMUM"));
    b.catatanAktif = CatatanAktif{L("Buka"), L("Membuka jendela laporan stok limit")};
    b.tombol = {{L("CmdCetak"), L("Cetak"), 4800, 1215, L("CetakLAPORAN")}};
    return b;
}

BentukLaporan LaporanBarangExpired()
{
    // Filled field by field and not through BentukDari, so whatever is not set here keeps the
    // struct's own default.
    BentukLaporan b;
    b.nama = L("EeLaporanBarangExpired");
    b.judulAwal = L("LAPORAN BARANG EXPIRED");
    // The title label carries this name; the window keeps TxtJudul as a second pointer to the
    // base's TxtHeader.
    b.namaJudul = L("TxtJudul");
    b.kiriJudul = 4800;
    b.atasJudul = 120;
    b.tabel = L("MASTERBARANG");
    b.kolomTanggal = L("Expired");
    // Expired holds a day without a time; the last day compared as it is keeps 31 December 9999,
    // the mark of an item without expiry, reachable.
    b.akhirAwalHari = true;
    b.hariMundur = 1095;
    b.atasFrame = 120;
    b.atasDaftar = 1560;
    b.kurangTinggiDaftar = 2700;
    b.fontDaftar = 9.75;
    b.lebarNo = 800;
    b.headerSetelahKoneksi = true;
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 1500, L("Kategori")},
               {L("SuplierKode"), 1500, L("SuplierKode")},
               {L("SuplierNama"), 1500, L("SuplierNama")},
               {L("Expired"), 1500, L("Expired"), BentukSel::TanggalAS},
               {L("Jumlah"), 1500, L("Jumlah")},
               {L("Satuan"), 1500, L("Satuan")}};
    // The filling operation is named TampilkanUserName here too, though it stands for suppliers in
    // this report; the table and column beside it tell what is read.
    FilterLaporan suplier =
        filterDari(filter("LblSuplierKode", "SUPLIER", "TxtSuplierKode", 6840, 1080, 1815, L("SuplierKode")),
                   "MASTERSUPLIER", "Kode", "TampilkanUserName");
    suplier.dobelKlikMuatUlang = true;
    b.filter = {filterDari(filter("LblKategori", "KATEGORI", "TxtKategori", 4920, 1080, 1815, L("Kategori")),
                           "Kategori", "Kategori", "IsiKategori"),
                suplier};
    // Both filters are refilled (back to "SEMUA") at every activation, then the list; the dates stay.
    b.isiSaatMuat.clear();
    // These names must equal the ones given to the two filters above, or a filter would not be
    // matched with its refill.
    b.isiSaatAktif = {L("TampilkanUserName"), L("IsiKategori")};
    b.klikKeKeluar = false;
    // Cell 7 is Jumlah; "TOTAL" is the label's text at the start.
    b.total = {
        total("LblTotalJumlah", "TOTAL JUMLAH", 9000, 840, "TxtTotalGrandTotal", "TOTAL", 9000, 1080, 7)};
    b.totalKosong = L("0");
    b.tombol = {{L("CmdCetak"), L("Cetak"), 4920, 1095, L("CetakLAPORAN"), 2520}};
    return b;
}

std::optional<BarangTerpilih> BacaBarangTerpilih(db::Koneksi& k, const QString& teksKode)
{
    // The code is bound to the placeholder, so a quote typed in the filter is part of the value
    // and not of the statement.
    const db::Rows r = k.query(QStringLiteral("SELECT Kode, Nama, Kategori FROM MASTERBARANG WHERE Kode = ?"),
                               {teksKode.trimmed()});
    if (r.empty())
        return std::nullopt;
    // Should several rows match, the first is taken; without an ORDER BY the database decides
    // which that is.
    const db::Baris b = r.at(0);
    return BarangTerpilih{b.teks(QStringLiteral("Kode")).trimmed(), b.teks(QStringLiteral("Nama")).trimmed(),
                          b.teks(QStringLiteral("Kategori")).trimmed()};
}

// ---- prints ------------------------------------------------------------------------------------------

namespace {

// The first n characters of a cell, as the list shows it (not trimmed).
KolomCetakLaporan potong(const char* judul, int tab, int sel, int n)
{
    // The function copies sel and n because it runs at printing, after potong has returned. A row
    // too short to have the cell gives an empty text, and a text of n characters or fewer is left
    // whole.
    return {L(judul), tab, sel, 0, [sel, n](const QStringList& s) { return s.value(sel).left(n); }};
}

// The report print layout: three blank lines, the header values each on its line, a blank line, the
// title; the foot's closing rule, "Cetak: ... Oleh: ..." and a blank line; A4 at low quality.
TataCetakLaporan tataLaporan(double ukuran, int garis, int baris)
{
    TataCetakLaporan t = TataLega(ukuran, true, 3, garis);
    t.barisPerHalaman = baris;
    t.ambang = 50;
    t.kosongAkhir = 1;
    return t;
}

QString barisTotal(const char* nama, int strip1, int strip2)
{
    // Joins name, dashes, record count and dashes: "Total Masuk" with 34 and 33 around "12 record"
    // makes 11 + 34 + 9 + 33 = 87 characters. {JumlahBaris} stays a placeholder here. The dash
    // counts are fixed, so the line grows with the digits of the count.
    return L(nama) + QString(strip1, QLatin1Char('-')) + L("{JumlahBaris} record") +
           QString(strip2, QLatin1Char('-'));
}

// The item prints: Arial, no paper asked for, header values on one open line.
TataCetakLaporan tataBarang(double ukuran, int kiri, int garis, int baris, int ambang)
{
    TataCetakLaporan t;
    t.font = L("Arial");
    t.ukuran = ukuran;
    // The stock-count sheets pass a left column of 1 and get no blank lines on top; the item list
    // and the catalogue pass 5 and get two.
    t.kosongAtas = kiri == 1 ? 0 : 2;
    t.kolomKiri = kiri;
    t.kepalaLega = false;
    t.kepalaTetapSebaris = true;
    t.kosongSetelahKepala = 1;
    t.garis = garis;
    t.barisPerHalaman = baris;
    t.ambang = ambang;
    t.garisPenutup = false; // no total lines: one rule above the footer
    return t;
}

} // namespace

TataCetakLaporan CetakanKeluarMasuk(ArahCetak arah)
{
    const bool semua = arah == ArahCetak::Semua;
    // Both directions together print nine columns and take the smaller type with 80 lines a page;
    // a single direction prints six and takes the larger type with 60.
    TataCetakLaporan t = semua ? tataLaporan(6, 145, 80) : tataLaporan(7, 120, 60);
    // The names in braces are those of the window's controls: {TxtBarangNama} is the label that
    // TampilkanDataPelangganTerpilih fills. Renaming a control there means changing it here.
    t.blokKepala = {
        BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}")),
        BarisBlok(L("Kode Barang"), L("{TxtBarangKode}")), BarisBlok(L("Nama Barang"), L("{TxtBarangNama}")),
        BarisBlok(L("Kategori"), L("{TxtBarangKategori}")), BarisBlok(L("Operator"), L("{TxtOperator}"))};
    // Each entry gives heading, print position and cell number. These four columns are common to
    // all three prints; the branches below append the rest.
    t.kolom = {{L("Faktur"), 15, 1}, {L("Tanggal"), 40, 2}, {L("Kode"), 55, 3}, potong("Nama", 75, 4, 20)};
    if (semua) {
        t.kolom << KolomCetakLaporan(L("Masuk"), 105, 5) << KolomCetakLaporan(L("Keluar"), 115, 6)
                << potong("Operator", 130, 7, 10) << KolomCetakLaporan(L("Status"), 150, 8)
                << KolomCetakLaporan(L("Keterangan"), 165, 9);
        t.kaki = {{{5, barisTotal("Total Masuk", 34, 33)}, {105, L("{TxtMasuk}")}},
                  {{5, barisTotal("Total Keluar", 34, 33)}, {105, L("{TxtKeluar}")}}};
    } else if (arah == ArahCetak::Masuk) {
        t.kolom << KolomCetakLaporan(L("Masuk"), 105, 5) << KolomCetakLaporan(L("Keterangan"), 120, 9);
        t.kaki = {{{5, barisTotal("Total Masuk", 35, 34)}, {105, L("{TxtMasuk}")}}};
    } else {
        t.kolom << KolomCetakLaporan(L("Keluar"), 105, 6) << KolomCetakLaporan(L("Keterangan"), 120, 9);
        t.kaki = {{{5, barisTotal("Total Keluar", 35, 34)}, {105, L("{TxtKeluar}")}}};
    }
    return t;
}

TataCetakLaporan CetakanDataBarang()
{
    TataCetakLaporan t = tataBarang(8, 5, 150, 80, 50);
    // Cells 1 to 9 in list order; the two stock values, 10 and 11, are not printed.
    t.kolom = {{L("Kode"), 15, 1},      {L("Nama"), 35, 2},       {L("Kategori"), 75, 3},
               {L("HargaBeli"), 95, 4}, {L("HargaJual"), 110, 5}, {L("HargaJual2"), 125, 6},
               {L("Qty"), 140, 7},      {L("Jumlah"), 147, 8},    {L("Satuan"), 155, 9}};
    return t;
}

TataCetakLaporan CetakanKatalogHarga()
{
    TataCetakLaporan t = tataBarang(8, 5, 150, 80, 50);
    t.judulTetap = L("KATALOG HARGA");
    // The headings differ from the list's: "Harga Ecer" is cell 5, HargaJual, and "Harga Grosir"
    // cell 6, HargaJual2. Cells 4 and 8, the purchase price and the stock, are left out of the
    // catalogue.
    t.kolom = {{L("Kode"), 15, 1},        {L("Nama"), 35, 2},          {L("Kategori"), 75, 3},
               {L("Harga Ecer"), 100, 5}, {L("Harga Grosir"), 120, 6}, {L("Qty Grosir"), 140, 7},
               {L("Satuan"), 155, 9}};
    return t;
}

TataCetakLaporan CetakanKartuStok(bool duaBaris)
{
    // The sheets differ in the last two arguments, lines a page and ambang: 25 and 20 for the
    // two-line sheet, 50 and 30 for the other.
    TataCetakLaporan t = duaBaris ? tataBarang(10, 1, 110, 25, 20) : tataBarang(10, 1, 110, 50, 30);
    t.judulTetap = L("STOK OPNAME");
    // Makes a column function that ignores the row and returns the same text, so each line gets
    // empty brackets to fill in by hand. The text is held by value, as the function outlives this
    // call. The cell number 0 beside it is not used for the text.
    auto tetap = [](const char* teks) { return [s = L(teks)](const QStringList&) { return s; }; };
    // The stock stands five columns right of its heading.
    t.kolom = {{L("Kode"), 10, 1},
               {L("Nama"), 30, 2},
               {L("Stok Komputer"), 65, 8, 0, {}, 70},
               {L("Stok Nyata"), 85, 0, 0, tetap("(             )")},
               {L("Selisih"), 100, 0, 0, tetap("(        )")},
               {L("Satuan"), 115, 9}};
    if (duaBaris)
        t.garisPutus = 200;
    return t;
}

TataCetakLaporan CetakanStokLimit()
{
    TataCetakLaporan t = tataLaporan(6, 139, 80);
    // This print has no total lines, so it goes without the closing rule, as the tataBarang prints
    // do.
    t.garisPenutup = false;
    // Jumlah is cell 7; cell 6, StokMin, is shown in the list but not printed.
    t.kolom = {{L("Kode"), 15, 1},
               potong("Nama", 40, 2, 35),
               potong("Kategori", 80, 3, 15),
               potong("Kode Suplier", 100, 4, 15),
               potong("Nama Suplier", 120, 5, 15),
               {L("Jumlah"), 160, 7}};
    return t;
}

// The expiry list on the report layout, so that its "Cetak" prints what the list shows.
TataCetakLaporan CetakanBarangExpired()
{
    TataCetakLaporan t = tataLaporan(6, 145, 80);
    t.blokKepala = {BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}")),
                    BarisBlok(L("Kategori"), L("{TxtKategori}")),
                    BarisBlok(L("Suplier"), L("{TxtSuplierKode}"))};
    // The cut lengths stay below the distance to the next position: Nama starts at 35 and Kategori
    // at 70, 35 apart, and Nama keeps 30 characters; Kode Suplier has 15 and keeps 12. Moving a
    // column means checking the cut before it.
    t.kolom = {{L("Kode"), 15, 1},
               potong("Nama", 35, 2, 30),
               potong("Kategori", 70, 3, 15),
               potong("Kode Suplier", 87, 4, 12),
               potong("Nama Suplier", 102, 5, 15),
               {L("Expired"), 120, 6},
               {L("Jumlah"), 135, 7},
               {L("Satuan"), 150, 8}};
    // The sum stands at 135, under the Jumlah column, and is the text of the window's total label.
    t.kaki = {{{5, L("Total Jumlah")}, {135, L("{TxtTotalGrandTotal}")}}};
    return t;
}

} // namespace wp
