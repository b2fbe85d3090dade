// The analysis reports' shapes, print layouts and reads.
#include "reports/analysis/LaporanAnalisis.h"

#include "platform/convert/Konversi.h"

namespace wp {

namespace {

// Describes the analysis windows' lists, filters and totals, lays out their prints, and reads the
// data behind them. A window hands a shape and a layout to its base class, and the two agree by
// number: totals and print columns name list columns counted from 1, because cell 0 holds the row
// number. The quantity reports read a table that a separate build fills. HasilJumlahDari makes the
// same list straight from the build's rows, and returns nothing when it can't settle the order
// itself.
const QString kSemua = QStringLiteral("SEMUA");

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// Used by both the shape and the export query, so the list and the export read the same table.
QString tabelJumlah(bool beli)
{
    return beli ? L("RatingBeliBarang_Temp") : L("RatingBarang_Temp");
}

QString tabelPerBarang(bool beli)
{
    return beli ? L("PembelianDetail") : L("PenjualanDetail");
}

// The supplier combo of the per-supplier reports: "SEMUA" and every supplier code, its text emptied.
FilterLaporan filterSuplier(const QString& label, int kiriLabel, int atasLabel, int kiri, int atas, int lebar,
                            int tinggi, const QString& awal)
{
    FilterLaporan f =
        FilterDari(FilterKotak(L("LblOperator"), label, kiriLabel, atasLabel, L("TxtSuplierKode"), kiri, atas,
                               lebar, L("SuplierKode"), tinggi),
                   L("MASTERSUPLIER"), L("Kode"));
    // The caller chooses the starting text, empty for the stock report and "SEMUA" for purchases;
    // awalSetelahIsi is cleared in either case.
    f.awal = awal;
    f.awalSetelahIsi.clear();
    return f;
}

// The supplier's lines of a per-supplier print's head block.
QList<BarisCetakLaporan> blokSuplier()
{
    // The code line names TxtSuplierKode, the combo itself, and not the block's label
    // TxtSuplierKode2; the other three name the block's labels.
    return {BarisBlok(L("Kode Suplier"), L("{TxtSuplierKode}")),
            BarisBlok(L("Nama Suplier"), L("{TxtSuplierNama}")),
            BarisBlok(L("Alamat Suplier"), L("{TxtSuplierAlamat}")),
            BarisBlok(L("Telp. Suplier"), L("{TxtSuplierTelpon}"))};
}

// A number cell of a print: the leading number, "#,##0".
QString angkaCetak(const QStringList& sel, int i)
{
    // value(i) gives an empty text when the row has no cell i, so a short row doesn't fail here.
    return convert::formatRibuan(convert::Val(sel.value(i)));
}

} // namespace

// ---- shapes ------------------------------------------------------------------------------------------

BentukLaporan LaporanStokPerSuplier()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanStokPerSuplier"), L("LAPORAN STOK PER SUPLIER"), L("MASTERBARANG"));
    // Stock is shown as stored, so the date column, the period and the default span are all
    // switched off together.
    b.kolomTanggal.clear();
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 1500, L("Kategori")},
               {L("Jumlah"), 1500, L("Jumlah")},
               {L("Satuan"), 1500, L("Satuan")}};
    b.filter = {filterSuplier(L("KODE SUPLIER"), 120, 1440, 1680, 1320, 2775, 420, QString())};
    // The closing 4 is the list column to add up: Jumlah, the fourth column.
    b.total = {{L("LblTotalStok"), L("Total Stok Persuplier"), 5130, 1560, 1875, L("TxtTotalStok"), L("--"),
                7125, 1560, 9.75, 4}};
    // The same filler is named again in isiSaatMuat, so a new name has to go into both.
    b.filter[0].pengisi = L("TampilkanSuplier");
    b.isiSaatMuat = {L("TampilkanSuplier")};
    b.judul = nullptr;
    b.periode = false;
    b.hariMundur = std::nullopt;
    b.kiriCetak = 1680;
    b.tombol = {{L("CmdCetak"), L("Cetak"), 1680, 2055}};
    return b;
}

BentukLaporan LaporanBeliPerSuplier()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanBeliPerSuplier"), L("LAPORAN PEMBELIAN PERSUPLIER"), L("PembelianGlobal"));
    b.kolom = LaporanBeli().kolom; // the purchase report's columns
    // "SEMUA" in the supplier box adds no condition whatever the terms say, so a typed terms text
    // with "SEMUA" filters on the terms alone.
    b.filter = {FilterTunaiKredit(2055, false),
                filterSuplier(L("KODE SUPLIER"), 6960, 1200, 6960, 1440, 2055, 360, kSemua)};
    // The closing 7 is a position among the columns borrowed from LaporanBeli, so adding or moving
    // a column there means changing this number too.
    b.total = {{L("Label7"), L("TOTAL GRANDTOTAL"), 9345, 1560, 2100, L("TxtTotalGrandTotal"), L("--"), 11565,
                1560, 9.75, 7}};
    // The 0 points at the terms filter, so the chosen supplier has no effect on the title.
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PEMBELIAN PERSUPLIER")},
                               {L("TUNAI"), L("LAPORAN PEMBELIAN PERSUPLIER TUNAI")},
                               {L("KREDIT"), L("LAPORAN PEMBELIAN PERSUPLIER KREDIT")}});
    b.hariMundur = 30;
    b.kiriCetak = 4800;
    return b;
}

BentukLaporan LaporanJumlah(bool beli)
{
    BentukLaporan b =
        BentukDari(beli ? L("EeLaporanBeliJumlahDibeli") : L("EeLaporanJualJumlahTerjual"),
                   beli ? L("LAPORAN JUMLAH DIBELI") : L("LAPORAN JUMLAH TERJUAL"), tabelJumlah(beli));
    // Both twins read Rating1 as the number of transactions and Rating2 as the quantity; only the
    // caption and width of the seventh column differ.
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 2200, L("Kategori")},
               {L("SuplierKode"), 2200, L("SuplierKode")},
               {L("SuplierNama"), 2200, L("SuplierNama")},
               {L("Jumlah Transaksi"), 2200, L("Rating1"), BentukSel::Bulat},
               beli ? KolomLaporan{L("Jumlah Item Dibeli (total isi)"), 3200, L("Rating2"), BentukSel::Bulat}
                    : KolomLaporan{L("Jumlah Item Terjual"), 2200, L("Rating2"), BentukSel::Bulat},
               {L("Stok Akhir"), 2200, L("StokAkhir"), BentukSel::Bulat}};
    b.filter = {FilterDari(FilterKotak(L("LblKeluarMasuk"), L("KATEGORI"), 4920, 1200, L("TxtKategori"), 4920,
                                       1440, 2055, L("Kategori")),
                           L("Kategori"), L("Kategori"), L("TampilkanKATEGORI")),
                FilterDari(FilterKotak(L("LblOperator"), L("SUPLIER"), 7080, 1200, L("TxtSuplier"), 7080,
                                       1440, 2055, L("SuplierKode")),
                           L("MASTERSUPLIER"), L("Kode"), L("TampilkanSuplier"))};
    b.judul = JudulTetap(beli ? L("LAPORAN JUMLAH OBAT DIBELI") : L("LAPORAN JUMLAH OBAT TERJUAL"));
    b.isiSaatMuat = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
    b.hariMundur = 30;
    // The table holds the figures of the last build, so a reload after a date change would only
    // show the same rows again.
    b.muatUlangSaatAktif = false;
    b.muatUlangSaatUbah = false;
    b.kiriCetak = 120;
    // Handlers are given as text, so renaming CmdEksport_Click or CmdProses_Click in the window
    // still compiles while this list keeps the old name.
    b.tombol = {{L("CmdCetak"), L("Cetak rating barang"), 120, 2055},
                {L("CmdEksport"), L("Eksport ke Excel"), 2280, 2055, L("CmdEksport_Click")},
                {L("CmdProses"), L("PROSES LIHAT"), 9240, 3255, L("CmdProses_Click"), 1200, 615}};
    // By the number, not the text ("9" above "80" as text); the code decides between equal ones.
    b.urutan = L("CAST(Rating2 AS DECIMAL(30,6)) DESC, Kode");
    return b;
}

BentukLaporan LaporanPerBarang(bool beli)
{
    BentukLaporan b = BentukDari(beli ? L("EeLaporanBeliPerBarang") : L("EeLaporanJualPerBarang"),
                                 beli ? L("LAPORAN PEMBELIAN PER OBAT") : L("LAPORAN PENJUALAN PER OBAT"),
                                 tabelPerBarang(beli));
    b.kolom = {{L("Faktur"), 1900, L("Faktur")},
               {L("Tanggal"), 1300, L("Tanggal"), BentukSel::TanggalAS},
               {L("Kode"), 1800, L("Kode")},
               {L("Nama"), 3000, L("Nama")},
               {L("Jumlah"), 1300, L("Jumlah")}};
    // The cost, tax and margin columns, and the purchase lines' TotalIsi, are not in the tables: an
    // empty source leaves their cells and totals empty rather than showing a zero nobody computed.
    if (beli) {
        b.kolom << KolomLaporan{L("TotalIsi"), 1300, QString()};
    } else {
        // The nameless column of no width takes position 11, after T.Diskon at 10, and puts Total
        // at 12. The totals and the print layout count on these positions, so dropping it would
        // make them miss Total.
        b.kolom << KolomLaporan{L("Satuan"), 1300, L("Satuan")} << KolomLaporan{L("T.HPP"), 1300, QString()}
                << KolomLaporan{L("T.PPN"), 1300, QString()} << KolomLaporan{L("T.Margin"), 1300, QString()}
                << KolomLaporan{L("T.Diskon"), 1300, L("Diskon")} << KolomLaporan{QString(), 0, QString()}
                << KolomLaporan{L("Total"), 1300, L("Total")};
    }
    b.filter = {FilterDari(FilterKotak(L("LblOperator"), L("KODE OBAT"), 4920, 1200, L("TxtBarangKode"), 4920,
                                       1440, 2055, L("Kode")),
                           L("MASTERBARANG"), L("Kode"))};
    b.filter[0].awalSetelahIsi.clear();
    // Two columns of totals at the top right, beside the item block.
    auto total = [](const char* nama, const char* ket, int i, int kolom) {
        // Totals 0 to 2 stand in the left column and 3 to 5 in the right, three rows each. For i =
        // 4 the caption is LblTotal5 at 13800, its top is 120 + 360 * 1 = 480, and the value
        // starts at 15240.
        const int kiriKet = i < 3 ? 10200 : 13800;
        const int atas = 120 + 360 * (i % 3);
        return TotalLaporan{QStringLiteral("LblTotal%1").arg(i + 1),
                            L(ket),
                            kiriKet,
                            atas,
                            1320,
                            L(nama),
                            L("--"),
                            kiriKet + 1440,
                            atas,
                            9.75,
                            kolom};
    };
    // The order is the index the window passes to labelTotal. The last argument is the list column
    // to add up, so 12 skips the nameless column at 11.
    if (beli)
        b.total = {total("TxtTotalJumlah", "T.Jumlah", 0, 5), total("TxtTotalIsi", "T. TotalIsi", 1, 6)};
    else
        b.total = {total("TxtTotalJumlah", "T.Jumlah", 0, 5),
                   total("TxtTotalHPP", "T.HPP", 1, 7),
                   total("TxtTotalPPN", "T.PPN", 2, 8),
                   total("TxtTotalLABA", "T.Laba", 3, 9),
                   total("TxtTotalDiskonITEM", "T.Diskon", 4, 10),
                   total("TxtTotalTotal", "T.Total", 5, 12)};
    b.judul = JudulTetap(beli ? L("LAPORAN PEMBELIAN PER-OBAT") : L("LAPORAN PENJUALAN PER-OBAT"));
    b.hariMundur = 30;
    return b;
}

// ---- print layouts -----------------------------------------------------------------------------------

TataCetakLaporan CetakanStokPerSuplier()
{
    TataCetakLaporan t = TataLega(8, true, 2, 107);
    t.blokKepala = blokSuplier();
    // The third value is the list column a cell comes from, so a reordered list needs these
    // numbers changed as well.
    t.kolom = {{L("Kode"), 15, 1},
               {L("Nama"), 40, 2, 36},
               {L("Kategori"), 80, 3, 20},
               {L("Stok"), 110, 4},
               {L("Satuan"), 125, 5, 10}};
    t.barisPerHalaman = 80;
    t.garisPenutup = false;
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanBeliPerSuplier()
{
    TataCetakLaporan t = TataLega(7, true, 2, 119);
    // The period stands above the supplier's four lines, which makes five. The list type is
    // spelled out because a bare braced list can't be an operand of +.
    t.blokKepala =
        QList<BarisCetakLaporan>{BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}"))} + blokSuplier();
    t.kolom = CetakanBeli().kolom; // the purchase report's columns
    t.spasiAkhirBaris = true;
    const QString strip(39, QLatin1Char('-'));
    // The count sits between two strips of 39 dashes, so the line grows with its digits: with 120
    // rows it is 16 + 39 + 10 + 39 = 104 characters long.
    t.kaki = {{{5, L("Total GrandTotal") + strip + L("{JumlahBaris} record") + strip},
               {125, L("{TxtTotalGrandTotal}")}}};
    t.spasiAkhirPenutup = true;
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanJumlah(bool beli)
{
    TataCetakLaporan t = TataLega(6, true, 3, 140);
    t.blokKepala = {BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}"))};
    // Prints all eight list columns in list order; the twins differ only in the caption of the
    // seventh.
    t.kolom = {{L("Kode"), 15, 1},
               {L("Nama"), 40, 2, 30},
               {L("Kategori"), 80, 3, 15},
               {L("Kode Suplier"), 100, 4, 15},
               {L("Nama Suplier"), 120, 5, 20},
               {L("n-Trs"), 145, 6},
               {beli ? L("n-Dibeli") : L("n-Terjual"), 155, 7},
               {L("StokAkhir"), 170, 8}};
    t.spasiAkhirBaris = true;
    t.barisPerHalaman = 80;
    t.garisPenutup = false;
    t.spasiAkhirPenutup = true;
    t.kosongAkhir = 1;
    return t;
}

TataCetakLaporan CetakanPerBarang(bool beli)
{
    TataCetakLaporan t = TataLega(7, true, 3, beli ? 90 : 125);
    t.blokKepala = {BarisBlok(L("Periode"), L("{TxtTgl1} - {TxtTgl2}")),
                    BarisBlok(L("Kode"), L("{TxtBarangKode}")), BarisBlok(L("Nama"), L("{TxtBarangNama}")),
                    BarisBlok(L("Kategori"), L("{TxtBarangKategori}"))};
    // Makes a formatter for one column. The formatter is given the whole row, so it has to
    // remember which cell is its own; i is captured by copy because it no longer exists once angka
    // has returned.
    auto angka = [](int i) { return [i](const QStringList& s) { return angkaCetak(s, i); }; };
    t.kolom = {{L("Faktur"), 13, 1},
               {L("Tanggal"), 37, 2},
               {L("Kode"), 53, 3, 15},
               {L("Nama"), 70, 4, 15},
               {L("Jumlah"), 90, 5, 0, angka(5)}};
    // The columns the table lacks print as their cells stand: blank, not a zero.
    if (beli) {
        t.kolom << KolomCetakLaporan{L("TotalIsi"), 100, 6, 6};
    } else {
        // T.HPP, T.PPN and T.LABA have no formatter, since angkaCetak would turn their empty cells
        // into 0. TOTAL reads cell 12, past the nameless list column.
        t.kolom << KolomCetakLaporan{L("Satuan"), 100, 6, 6} << KolomCetakLaporan{L("T.HPP"), 110, 7}
                << KolomCetakLaporan{L("T.PPN"), 120, 8} << KolomCetakLaporan{L("T.LABA"), 130, 9}
                << KolomCetakLaporan{L("T.DISK"), 140, 10, 0, angka(10)}
                << KolomCetakLaporan{L("TOTAL"), 150, 12, 0, angka(12)};
    }
    t.spasiAkhirBaris = true;
    // The number of dashes is chosen per caption: "Total PPN" has 9 + 77 = 86 characters and
    // "Total Laba" 10 + 76 = 86. A longer caption needs fewer dashes to end at the same place.
    const auto strip = [](int n) { return QString(n, QLatin1Char('-')); };
    if (beli)
        t.kaki = {{{5, L("Total Unit Jumlah Barang Terbeli") + strip(51)}, {90, L("{TxtTotalJumlah}")}},
                  {{5, L("Total Isi") + strip(35) + L("{JumlahBaris} record") + strip(33)},
                   {90, L("{TxtTotalIsi}")}}};
    else
        t.kaki = {{{5, L("Total Unit Jumlah Barang Terjual") + strip(51)}, {90, L("{TxtTotalJumlah}")}},
                  {{5, L("Total HPP") + strip(34) + L("{JumlahBaris} record") + strip(32)},
                   {90, L("{TxtTotalHPP}")}},
                  {{5, L("Total PPN") + strip(77)}, {90, L("{TxtTotalPPN}")}},
                  {{5, L("Total Laba") + strip(76)}, {90, L("{TxtTotalLABA}")}},
                  {{5, L("Total Disk Item") + strip(71)}, {90, L("{TxtTotalDiskonITEM}")}},
                  {{5, L("Total total") + strip(76)}, {90, L("{TxtTotalTotal}")}}};
    // Added after the totals of either twin, so the foot ends in a rule as long as the layout's
    // garis.
    t.kaki << BarisCetakLaporan{{5, QString(t.garis, QLatin1Char('_'))}};
    t.penutup = false;
    t.nomorHalaman = L("Halaman--");
    t.kosongAkhir = 1;
    return t;
}

// ---- reads -------------------------------------------------------------------------------------------

BentukLaporan BacaanJumlah(bool beli)
{
    // The build put the period's figures in the table.
    BentukLaporan b = LaporanJumlah(beli);
    // With no date column, BacaJumlah and BacaJumlahMalas can pass empty dates; the period was
    // already applied when the table was built.
    b.kolomTanggal.clear();
    return b;
}

HasilLaporan BacaJumlah(db::Koneksi& k, bool beli, const QStringList& teksFilter)
{
    // Waits for a write still under way, so the read shows the finished build and not the table
    // before it.
    TungguTulisRating();
    return BacaLaporan(k, BacaanJumlah(beli), QDate(), QDate(), teksFilter);
}

HasilLaporan BacaJumlahMalas(db::Koneksi& k, bool beli, const QStringList& teksFilter,
                             const std::function<void()>& sela)
{
    // Keeps the same order as BacaJumlah, the wait before the read, and hands sela to both steps.
    TungguTulisRating(sela);
    return BacaLaporanMalas(k, BacaanJumlah(beli), QDate(), QDate(), teksFilter, sela);
}

KondisiQuery SaringanJumlah(bool beli, const QStringList& teksFilter)
{
    const BentukLaporan b = BacaanJumlah(beli);
    KondisiQuery q;
    // The conditions share one statement text and one parameter list, so the filters' order is
    // also the order of the parameters. A missing text counts as empty, and a filter with no
    // kondisi is passed over.
    for (int i = 0; i < b.filter.size(); ++i)
        if (b.filter[i].kondisi)
            b.filter[i].kondisi(teksFilter.value(i), q.sql, q.param);
    return q;
}

namespace {

// The rows of a build, sorted as the list shows them; a row's cells are made when it is asked for,
// from the row as the table will hold it.
class IsiJumlah final : public SumberBaris {
public:
    IsiJumlah(BentukLaporan b, IsiRating isi, QList<int> urut)
        : b_(std::move(b)), isi_(std::move(isi)), urut_(std::move(urut)),
          kepala_(std::make_shared<const db::KepalaRows>(isi_.kolom))
    {
    }
    int jumlah() const override { return int(urut_.size()); }
    QStringList baris(int i) const override
    {
        // i is the place in the sorted list and urut_[i] the row in the build: with urut_ = {4, 0,
        // 2}, row 0 shows build row 4 and is numbered 1. The number overwrites cell 0, as
        // SelLaporan is given 0 for each row.
        QStringList sel = SelLaporan(b_, db::Rows::dariSel(kepala_, isi_.baris(urut_[i])), 0);
        sel[0] = QString::number(i + 1);
        return sel;
    }

private:
    BentukLaporan b_;
    IsiRating isi_;
    QList<int> urut_;
    // Must stay declared after isi_: members are initialised in the order of declaration, and
    // kepala_ is built from isi_.kolom once the constructor's argument has been moved there.
    db::KepalaPtr kepala_;
};

// The number the engine orders a written quantity by (CAST AS DECIMAL(30,6)), when a double holds it
// in the same order on both engines: a plain number text (as teksAngka writes it, at most 15
// significant digits) with at most 6 decimals and 24 whole digits.
std::optional<double> kunciJumlah(const QVariant& v)
{
    if (db::adalahNull(v))
        return std::nullopt;
    const QString t = v.toString();
    // "-12.5" counts 2 whole digits and 1 decimal and gives -12.5. An empty text, ".5", "5." and
    // "1e5" give nothing.
    int i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int awal = i;
    // isDigit also accepts digits of other scripts; the test against 128 keeps to 0 through 9.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const int bulat = i - awal;
    int pecahan = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        const int awalPecahan = i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        pecahan = i - awalPecahan;
        if (pecahan == 0)
            return std::nullopt;
    }
    // DECIMAL(30,6) leaves 30 - 6 = 24 whole digits. A seventh decimal would not survive the cast,
    // so two texts that differ here could be equal to the engine.
    if (i != t.size() || bulat == 0 || bulat > 24 || pecahan > 6)
        return std::nullopt;
    return convert::Val(t);
}

} // namespace

// Makes the list's result from the rows in memory, in the order that urutan asks of the database.
// It does not filter: teksFilter only goes to KepalaHasil, so the rows must already have been
// picked by SaringanJumlah's condition. An empty return means the written table has to be read
// instead.
std::optional<HasilLaporan> HasilJumlahDari(const IsiRating& isi, bool beli, const QStringList& teksFilter)
{
    const BentukLaporan b = BacaanJumlah(beli);
    // Without the code order, equal quantities could not be placed; a shape with saring or
    // kondisiGabung asks for more than is done here.
    if (!isi.urutKode || b.saring || b.kondisiGabung)
        return std::nullopt;
    const int r2 = int(isi.kolom.indexOf(QStringLiteral("Rating2")));
    // Ordered by the quantity, largest first, equal ones in the order of their codes (urutKode's).
    QList<int> urut = *isi.urutKode;
    // Indexed by build row, as the entries of urut are, and not by place in the sorted list.
    std::vector<double> kunci(size_t(isi.jumlah()), 0.0);
    for (const int i : urut) {
        const std::optional<double> n = kunciJumlah(isi.sel(i, r2));
        // One quantity that can't be compared gives up the whole result, as a guessed place could
        // differ from the database's order.
        if (!n)
            return std::nullopt;
        kunci[size_t(i)] = *n;
    }
    // The sort has to be stable to keep equal quantities in code order: codes A, B, C with 5, 80,
    // 5 come out as B, A, C.
    std::stable_sort(urut.begin(), urut.end(),
                     [&kunci](int a, int c) { return kunci[size_t(a)] > kunci[size_t(c)]; });
    HasilLaporan h = KepalaHasil(b, teksFilter);
    // Takes its own copy of isi, because the result goes on asking for rows after this call has
    // returned.
    auto isiBaris = std::make_shared<IsiJumlah>(b, isi, std::move(urut));
    // Totals need the cells of every row, so they are all made here at once; a shape without
    // totals leaves them to be made on demand.
    if (!b.total.isEmpty()) {
        QList<QStringList> semua;
        for (int i = 0; i < isiBaris->jumlah(); ++i)
            semua << isiBaris->baris(i);
        h.total = TotalLaporanDari(b, semua);
    } else {
        h.total = TotalLaporanDari(b, {});
    }
    h.malas = std::move(isiBaris);
    return h;
}

KondisiQuery QueryEksportPerBarang(db::Koneksi& k, bool beli, const QDate& mulai, const QDate& akhir,
                                   const QString& kode)
{
    BentukLaporan b = LaporanPerBarang(beli);
    // Replaces the list's columns by the table's own, while the table, the dates and the item
    // condition still come from the shape. The single text in the call below belongs to its only
    // filter.
    b.kolom = {{QString(), 0, L("*")}};
    return QueryLaporan(k, b, mulai, akhir, {kode});
}

QString QueryEksportJumlah(bool beli)
{
    return L("SELECT * FROM ") + tabelJumlah(beli);
}

std::optional<DataBarangBlok> BacaBarangBlok(db::Koneksi& k, const QString& kode)
{
    // The code is trimmed before the search, so " K01 " finds K01, and it is passed as a
    // parameter, so a quote in the typed text doesn't end the statement.
    const db::Rows r =
        k.query(L("SELECT Kode, Nama, Kategori FROM MASTERBARANG WHERE Kode = ?"), {kode.trimmed()});
    if (r.empty())
        return std::nullopt;
    const db::Baris b = r.at(0);
    return DataBarangBlok{b.teks(L("Kode")).trimmed(), b.teks(L("Nama")).trimmed(),
                          b.teks(L("Kategori")).trimmed()};
}

} // namespace wp
