// The cash flow, profit and loss and customer sales reports without widgets.
#include "startup/Skema.h"
#include "reports/profit/LaporanProfit.h"

#include "documents/KondisiFilter.h"
#include "platform/convert/Konversi.h"

namespace wp {

namespace {

// Describes four report windows as data and computes the profit and loss statement. Each shape
// function returns a BentukLaporan with the columns, filters, totals and buttons the report frame
// works from. The cash and customer readers pass the same shape to the shared query and total
// functions, so a window and a read without widgets follow one definition. The statement goes its
// own way: HitungLabaRugi sums four figures and BarisLabaRugi lays them out as rows. Positions tie
// the parts together, since totals name cells by number and callbacks pick filter texts by index.
const QString kSemua = QStringLiteral("SEMUA");

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// Ignores outer spaces and case, so " semua " equals "SEMUA". The word is read as Latin-1, so it
// should stay plain ASCII.
bool sama(const QString& teks, const char* kata)
{
    return teks.trimmed().compare(QLatin1String(kata), Qt::CaseInsensitive) == 0;
}

// NULL counts as 0, so one unset field does not disturb a sum. Any other value goes through its
// text, of which the leading number counts: "12abc" gives 12.
double angka(const QVariant& v)
{
    return db::adalahNull(v) ? 0.0 : convert::Val(v.toString());
}

} // namespace

// ---- cash flow ---------------------------------------------------------------------------------------

std::optional<ArahKas> ArahKasDari(const QString& t)
{
    if (sama(t, "SEMUA"))
        return ArahKas::Semua;
    if (sama(t, "PEMASUKAN"))
        return ArahKas::Pemasukan;
    if (sama(t, "PENGELUARAN"))
        return ArahKas::Pengeluaran;
    return std::nullopt;
}

KondisiQuery QueryKas(const QDate& mulai, const QDate& akhir, const QString& arah, const QString& op)
{
    // The order {arah, op} must match the filter list in LaporanKas, because kondisiKas reads text
    // 0 as the direction and text 1 as the operator.
    return QueryLaporan(LaporanKas(), mulai, akhir, {arah, op});
}

QStringList TotalKasDari(const QList<QStringList>& baris)
{
    // The cells must be laid out as BacaKas returns them, with NO in cell 0, since the totals of
    // the shape find their amounts by cell number.
    return TotalLaporanDari(LaporanKas(), baris);
}

QString JudulKas(const QString& arah)
{
    // The cast of -1 gives a value that equals none of the cases, so an unknown direction passes
    // the switch and ends at the empty title.
    switch (ArahKasDari(arah).value_or(static_cast<ArahKas>(-1))) {
    case ArahKas::Semua:
        return L("CASH FLOW");
    case ArahKas::Pemasukan:
        return L("KAS MASUK");
    case ArahKas::Pengeluaran:
        return L("KAS KELUAR");
    }
    return QString();
}

HasilLaporan BacaKas(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& arah,
                     const QString& op)
{
    return BacaLaporan(k, LaporanKas(), mulai, akhir, {arah, op});
}

namespace {

// The direction and operator conditions of the cash book, which depend on each other.
void kondisiKas(const QStringList& teksFilter, QString& sql, QVariantList& param)
{
    // value() gives an empty text when the list is too short, where operator[] would need the
    // entry to exist.
    const QString arah = teksFilter.value(0), op = teksFilter.value(1);
    // With PENGELUARAN and "SEMUA" the condition is "<> PEMASUKAN", so a row stored with some
    // other direction is listed too. With PENGELUARAN and operator "KASIR1" the other branch runs
    // and asks for rows equal to PENGELUARAN, and the last call adds the operator.
    if (ArahKasDari(arah) == ArahKas::Pengeluaran && FilterSemua(op)) {
        // Every row that is not income (a NULL direction compares to nothing and is left out).
        sql += QStringLiteral(" AND PemasukanPengeluaran <> ?");
        param << QStringLiteral("PEMASUKAN");
    } else {
        KondisiTeks(QStringLiteral("PemasukanPengeluaran"), arah, sql, param);
    }
    // Adds nothing after the first branch, where the operator is "SEMUA". It has to stay after the
    // direction, because each bound value must be appended in the order of its placeholder.
    KondisiTeks(QStringLiteral("Operator"), op, sql, param);
}

} // namespace

BentukLaporan LaporanKas()
{
    BentukLaporan b = BentukDari(L("EeLaporanKas"), L("CASH FLOW"), L("Kas"));
    // The list puts NO in front, so FAKTUR is cell 1, PEMASUKAN cell 5 and PENGELUARAN cell 6. The
    // totals below use 5 and 6; a column inserted before them means changing those numbers too.
    b.kolom = {{L("FAKTUR"), 2300, L("Faktur")},
               {L("TANGGAL"), 1300, L("Tanggal"), BentukSel::Tanggal},
               {L("JENIS"), 1800, L("PemasukanPengeluaran"), BentukSel::Besar},
               {L("KATEGORI"), 2000, L("Kategori")},
               {L("PEMASUKAN"), 1800, L("Pemasukan"), BentukSel::Angka},
               {L("PENGELUARAN"), 1800, L("Pengeluaran"), BentukSel::Angka},
               {L("KETERANGAN"), 3500, L("Keterangan")},
               {L("OPERATOR"), 1500, L("Operator")}};
    // Both days at midnight, both included.
    b.akhirAwalHari = true;
    FilterLaporan arah =
        FilterKotak(L("LblTunaiKredit"), L("ARAH"), 4800, 600, L("TxtPemasukanPengeluaran"), 4800, 840, 2055);
    // These words must stay ones that ArahKasDari knows. A new word here would give an empty title
    // and leave the print buttons unchanged.
    arah.isi = {kSemua, L("PEMASUKAN"), L("PENGELUARAN")};
    arah.awalSetelahIsi.clear();
    b.filter = {arah, FilterDari(FilterKotak(L("LblOperator"), L("OPERATOR"), 6960, 600, L("TxtOperator"),
                                             6960, 840, 2055),
                                 L("MASTERUSER"), L("Nama"))};
    // One function receives both filter texts, because the direction's condition cannot be chosen
    // without knowing the operator.
    b.kondisiGabung = kondisiKas;
    TotalLaporan saldo{
        L("Label8"), L("SALDO (SELISIH)"), 9480, 960, 0, L("TxtSaldo"), QString(), 11595, 960, 8.25, 5};
    // The balance sums cell 5 and takes off the sum of cell 6: an income of 500,000 and an expense
    // of 200,000 show 300,000.
    saldo.kolomKurang = 6;
    // The order is what EeLaporanKas relies on when it fetches labelTotal(0), (1) and (2), so the
    // balance must remain third.
    b.total = {
        {L("Label6"), L("PEMASUKAN KAS"), 9480, 360, 0, L("TxtPemasukan"), QString(), 11595, 360, 8.25, 5},
        {L("Label3"), L("PENGELUARAN KAS"), 9480, 600, 0, L("TxtPengeluaran"), QString(), 11595, 600, 8.25,
         6},
        saldo};
    b.judul = [](const QStringList& t) -> std::optional<QString> { return JudulKas(t.value(0)); };
    // Any other direction text leaves the buttons as they were.
    b.tombolMenurut = [](const QStringList& t) -> std::optional<QString> {
        // As in JudulKas, the cast of -1 matches no case, and an unknown text ends at nullopt. The
        // names returned must be the button names listed in b.tombol below.
        switch (ArahKasDari(t.value(0)).value_or(static_cast<ArahKas>(-1))) {
        case ArahKas::Semua:
            return L("CmdCetak");
        case ArahKas::Pemasukan:
            return L("CmdCetakPemasukan");
        case ArahKas::Pengeluaran:
            return L("CmdCetakPengeluaran");
        }
        return std::nullopt;
    };
    b.hariMundur = 30;
    b.intervalCermin = 300;
    b.kiriJudul = 5280;
    b.atasJudul = 120;
    b.atasFrame = 120;
    b.atasDaftar = 1320;
    b.kurangTinggiDaftar = 2500;
    b.lebarNo = 800;
    b.fontDaftar = 9.75;
    // Each activation: the rights, then the operator filter back to "SEMUA", then the one reload.
    b.isiSaatAktif = {L("AturKetersediaanTombol"), L("TampilkanUserName")};
    // The three buttons have the same position and width, so they would cover each other if shown
    // together; tombolMenurut names the one that belongs to the direction.
    b.tombol = {
        {L("CmdCetak"), L("Cetak"), 2760, 1815, L("CmdCetak_Click")},
        {L("CmdCetakPemasukan"), L("Cetak Pemasukan"), 2760, 1815, L("CmdCetakPemasukan_Click")},
        {L("CmdCetakPengeluaran"), L("Cetak Pengeluaran"), 2760, 1815, L("CmdCetakPengeluaran_Click")}};
    return b;
}

// ---- item ranking ------------------------------------------------------------------------------------

BentukLaporan LaporanRatingBarang()
{
    BentukLaporan b =
        BentukDari(L("EeLaporanRatingBarang"), L("LAPORAN RATING BARANG"), L("RatingBarang_Temp"));
    // The headings tell what the table's bare names hold: Rating1 is shown as the number of
    // transactions, Rating2 as the number of units sold.
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 2200, L("Kategori")},
               {L("Jumlah Transaksi"), 2200, L("Rating1"), BentukSel::Angka},
               {L("Jumlah Item Terjual"), 2200, L("Rating2"), BentukSel::Angka}};
    FilterLaporan kategori = FilterDari(
        FilterKotak(L("LblKategori"), L("KATEGORI"), 4920, 1200, L("TxtKategori"), 4920, 1440, 2055),
        L("Kategori"), L("Kategori"), L("TampilkanKATEGORI"));
    FilterLaporan suplier =
        FilterDari(FilterKotak(L("LblSuplier"), L("SUPLIER"), 7080, 1200, L("TxtSuplier"), 7080, 1440, 2055),
                   L("MASTERSUPLIER"), L("Kode"), L("TampilkanSuplier"));
    // The filter is hidden but stays in the list at index 1. The window fetches filter(1) for it
    // and passes its text to every read of the ranking, so dropping it here would break that
    // access.
    suplier.tersembunyi = true;
    b.filter = {kategori, suplier};
    b.hariMundur = 30;
    b.warnaTetap = WarnaRgb{160, 190, 230};
    b.isiSaatMuat = {L("TampilkanSuplier"), L("TampilkanKATEGORI")};
    b.muatUlangSaatAktif = false;
    b.muatUlangSaatUbah = false;
    b.tombol = {{L("CmdCetak"), L("Cetak rating barang"), 120, 2055},
                {L("CmdEksport"), L("Eksport ke Excel"), 2280, 2055, L("CmdEksport_Click")},
                {L("CmdProses"), L("PROSES LIHAT"), 9240, 3255, L("CmdProses_Click"), 1200, 615}};
    return b;
}

// ---- profit and loss ---------------------------------------------------------------------------------

TotalLabaRugi HitungLabaRugi(db::Koneksi& k, const QDate& mulai, const QDate& akhir)
{
    // The sums start at 0, so a period without rows yields a statement of zeros and not an error.
    TotalLabaRugi t;
    const QVariantList periode{mulai, akhir};
    // Supplies the FROM text for a table and the period. The queries still state both dates in
    // their WHERE, with the bounds included.
    const auto dari = [&](const QString& tabel) {
        return DariRentang(k, tabel, QStringLiteral("Tanggal"), mulai, akhir);
    };
    const db::Rows jual =
        k.query(QStringLiteral("SELECT GrandTotal, HPP FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                    .arg(dari(QStringLiteral("PenjualanGlobal"))),
                periode);
    // Adding up here sends every value through angka, so NULL and text fields are handled alike.
    // Cell 0 is GrandTotal and cell 1 HPP, in the order of the SELECT.
    for (int i = 0; i < jual.size(); ++i) {
        const db::SelBaris s = jual.mentah(i);
        t.penjualan += angka(s.at(0));
        t.hpp += angka(s.at(1));
    }
    const db::Rows biaya =
        k.query(QStringLiteral("SELECT Pengeluaran FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                    .arg(dari(QStringLiteral("Biaya"))),
                periode);
    for (int i = 0; i < biaya.size(); ++i)
        t.biaya += angka(biaya.mentah(i).at(0));
    // Compared by the database without regard to case; a NULL category or direction matches neither.
    const db::Rows kas =
        k.query(QStringLiteral("SELECT Pemasukan FROM %1 WHERE Tanggal >= ? AND Tanggal <= ? "
                               "AND PemasukanPengeluaran = ? AND Kategori <> ?")
                    .arg(dari(QStringLiteral("Kas"))),
                {mulai, akhir, L("Pemasukan"), L("Penjualan")});
    // The category test keeps cash book rows filed under "Penjualan" out of this sum; sales
    // revenue already enters the statement through GrandTotal.
    for (int i = 0; i < kas.size(); ++i)
        t.pemasukan += angka(kas.mentah(i).at(0));
    return t;
}

QList<QStringList> BarisLabaRugi(const TotalLabaRugi& t)
{
    // Each amount from the unrounded sums, rounded by itself: a profit may differ by one from the
    // difference of the rounded rows above it.
    auto nominal = [](double v) { return convert::teksAngka(convert::Round(v)); };
    // The seven cells are the number followed by the six columns of LaporanLabaRugi. The amount
    // goes into cell 5, the wide second "Nominal" column; cells 3, 4 and 6 stay empty as spacing.
    auto baris = [](const QString& ket, const QString& rp, const QString& nilai) {
        return QStringList{QString(), ket, rp, QString(), QString(), nilai, QString()};
    };
    const QString rp = L("Rp");
    // Each result starts again from the raw sums. Sales 1,000, cost 600, expenses 150 and other
    // income 50 give a gross profit of 400, an operating profit of 250 and a net profit of 300.
    const double kotor = t.penjualan - t.hpp;
    const double usaha = t.penjualan - t.hpp - t.biaya;
    const double bersih = t.penjualan - t.hpp - t.biaya + t.pemasukan;
    // The list has the same thirteen rows for every period, blank lines and rules included. The
    // signs after the rules tell how the amount above them enters the next result.
    QList<QStringList> b{baris(QString(), QString(), QString()),
                         baris(L("  Pendapatan dari penjualan"), rp, nominal(t.penjualan)),
                         baris(L("  Harga pokok penjualan"), rp, nominal(t.hpp)),
                         baris(QString(), QString(), L("----------- (-)")),
                         baris(L("  Laba kotor"), rp, nominal(kotor)),
                         baris(QString(), QString(), QString()),
                         baris(L("  Pengeluaran Biaya"), rp, nominal(t.biaya)),
                         baris(QString(), QString(), L("----------- (-)")),
                         baris(L("  Laba Usaha"), rp, nominal(usaha)),
                         baris(QString(), QString(), QString()),
                         baris(L("  Pemasukan (Pendapatan selain penjualan)"), rp, nominal(t.pemasukan)),
                         baris(QString(), QString(), L("----------- (+)")),
                         baris(L("  Laba Bersih (*Mengabaikan unsur pajak)"), rp, nominal(bersih))};
    // Cell 0 is filled only now, from the position, so rows can be moved above without
    // renumbering. Blank and rule rows are counted too, which gives 1 to 13.
    for (int i = 0; i < b.size(); ++i)
        b[i][0] = QString::number(i + 1);
    return b;
}

BentukLaporan LaporanLabaRugi()
{
    BentukLaporan b = BentukDari(L("EeLaporanLabaRugi"), L("LAPORAN LABA RUGI"), L("PenjualanGlobal"));
    // The field names are empty because the rows come ready made from BarisLabaRugi and not from
    // table columns. Order and number must match the cells built there.
    b.kolom = {{L("Keterangan"), 7000, QString()}, {L("Rp"), 800, QString()},
               {L("Nominal"), 200, QString()},     {L("Sp"), 800, QString()},
               {L("Nominal"), 2200, QString()},    {L("Sp"), 800, QString()}};
    // An empty function, as this window has no filter text from which a title could be chosen.
    b.judul = nullptr;
    b.hariMundur = 30;
    b.lebarNo = 0;
    b.lebarDaftarTetap = 12015;
    b.fontDaftar = 12;
    b.fontDaftarTebal = true;
    return b;
}

// ---- customer sales ----------------------------------------------------------------------------------

BentukLaporan LaporanJualPelanggan()
{
    BentukLaporan b = BentukDari(L("EeLaporanJualPelanggan"), L("LAPORAN PENJUALAN"), L("PenjualanGlobal"));
    // The shared invoice columns come first, so their number decides where GrandTotal and Laba
    // land. The totals below expect them in cells 5 and 6, with NO as cell 0; a change in
    // KolomFakturTempo has to be followed there.
    b.kolom = KolomFakturTempo(1500) +
              QList<KolomLaporan>{{L("GrandTotal"), 1500, L("GrandTotal"), BentukSel::Bulat},
                                  {L("Laba"), 1500, L("Laba"), BentukSel::Bulat},
                                  {L("Kode Pel"), 1500, L("PelangganKode")},
                                  {L("Nama Pelanggan"), 3000, L("PelangganNama")}};
    // Each filter adds its own condition, so "SEMUA" in one never becomes a literal value in the
    // other: a typed terms text with every customer filters on the terms alone.
    b.filter = {FilterTunaiKredit(2055, false),
                FilterDari(FilterKotak(L("LblPelanggan"), L("PELANGGAN"), 6960, 1200, L("TxtPelangganKode"),
                                       6960, 1440, 2055, L("PelangganKode")),
                           L("MASTERPELANGGAN"), L("Kode"), L("TampilkanPelanggan"))};
    b.isiSaatMuat = {L("TampilkanPelanggan")};
    b.warnaTetap = WarnaRgb{160, 190, 230};
    // The window takes these by position, the grand total as labelTotal(0) and the profit as
    // labelTotal(1), so the order must be kept.
    b.total = {
        {L("Label5"), L("TOTAL GRANDTOTAL"), 9240, 1200, 0, L("TxtTotalGrandTotal"), QString(), 11880, 1200,
         9.75, 5},
        {L("Label6"), L("TOTAL LABA"), 9240, 1560, 0, L("TxtTotalLaba"), QString(), 11880, 1560, 9.75, 6}};
    // The 0 selects the terms filter, the first in b.filter, so choosing a customer does not
    // change the title.
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PENJUALAN PER PELANGGAN")},
                               {L("TUNAI"), L("LAPORAN PENJUALAN TUNAI")},
                               {L("KREDIT"), L("LAPORAN PENJUALAN KREDIT")}});
    return b;
}

HasilLaporan BacaJualPelanggan(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& terms,
                               const QString& pelanggan)
{
    // Terms first, then customer, as in the filter list of LaporanJualPelanggan. Both are plain
    // strings, so swapped arguments would compile and filter the wrong fields.
    return BacaLaporan(k, LaporanJualPelanggan(), mulai, akhir, {terms, pelanggan});
}

} // namespace wp
