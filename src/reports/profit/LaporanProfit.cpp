// The cash flow, profit and loss and customer sales reports without widgets.
#include "reports/profit/LaporanProfit.h"

#include "platform/convert/Konversi.h"
#include "documents/KondisiFilter.h"

namespace wp {

using convert::Round;
using convert::teksAngka;
using convert::Val;

namespace {

const QString kSemua = QStringLiteral("SEMUA");

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

bool sama(const QString& teks, const char* kata)
{
    return teks.trimmed().compare(QLatin1String(kata), Qt::CaseInsensitive) == 0;
}

QString teks(const QVariant& v)
{
    return db::adalahNull(v) ? QString() : v.toString();
}

double angka(const QVariant& v)
{
    return db::adalahNull(v) ? 0.0 : Val(v.toString());
}

// "dd-mm-yyyy" of the stored date in column c of a read row, built directly (a year's list makes two
// a line); NULL is an empty cell, a cell that is no date shows as stored.
QString tanggal(const db::Rows& rows, int i, int c)
{
    if (db::adalahNull(rows.mentah(i).at(c)))
        return QString();
    const db::Baris b = rows.at(i);
    const QDateTime w = b.waktuTersimpan(c);
    if (!w.isValid())
        return b.teks(c);
    const QDate d = w.date();
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy"));
    const QChar t[10] = {
        QChar(u'0' + d.day() / 10),   QChar(u'0' + d.day() % 10),   QChar(u'-'),
        QChar(u'0' + d.month() / 10), QChar(u'0' + d.month() % 10), QChar(u'-'),
        QChar(u'0' + y / 1000),       QChar(u'0' + y / 100 % 10),   QChar(u'0' + y / 10 % 10),
        QChar(u'0' + y % 10)};
    return QString(t, 10);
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
    KondisiQuery q;
    q.sql = QStringLiteral("SELECT Faktur, Tanggal, PemasukanPengeluaran, Kategori, Pemasukan, Pengeluaran, "
                           "Keterangan, Operator FROM Kas WHERE Tanggal >= ? AND Tanggal <= ?");
    q.param << mulai << akhir;
    const std::optional<ArahKas> a = ArahKasDari(arah);
    if (a == ArahKas::Pengeluaran && FilterSemua(op)) {
        // Every row that is not income (a NULL direction compares to nothing and is left out).
        q.sql += QStringLiteral(" AND PemasukanPengeluaran <> ?");
        q.param << QStringLiteral("PEMASUKAN");
    } else {
        KondisiTeks(QStringLiteral("PemasukanPengeluaran"), arah, q.sql, q.param);
    }
    KondisiTeks(QStringLiteral("Operator"), op, q.sql, q.param);
    return q;
}

QStringList TotalKasDari(const QList<QStringList>& baris)
{
    if (baris.isEmpty())
        return {QString(), QString(), QString()};
    double masuk = 0, keluar = 0;
    for (const QStringList& s : baris) {
        masuk += Val(s.value(5));
        keluar += Val(s.value(6));
    }
    return {convert::formatRibuan(masuk), convert::formatRibuan(keluar),
            convert::formatRibuan(masuk - keluar)};
}

QString JudulKas(const QString& arah)
{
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
    HasilLaporan h;
    h.judul = JudulKas(arah);
    const KondisiQuery q = QueryKas(mulai, akhir, arah, op);
    const db::Rows rows = k.query(q.sql, q.param);
    h.baris.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        auto jumlah = [](const QVariant& v) {
            return db::adalahNull(v) ? QString() : teksAngka(Val(v.toString()));
        };
        h.baris << QStringList{QString::number(i + 1),  teks(s.at(0)), tanggal(rows, i, 1),
                               teks(s.at(2)).toUpper(), teks(s.at(3)), jumlah(s.at(4)),
                               jumlah(s.at(5)),         teks(s.at(6)), teks(s.at(7))};
    }
    h.total = TotalKasDari(h.baris);
    return h;
}

BentukLaporan LaporanKas()
{
    BentukLaporan b;
    b.nama = L("EeLaporanKas");
    b.judulAwal = L("CASH FLOW");
    b.tabel = L("Kas");
    b.kolom = {{L("FAKTUR"), 2300, L("Faktur")},
               {L("TANGGAL"), 1300, L("Tanggal"), BentukSel::Tanggal},
               {L("JENIS"), 1800, L("PemasukanPengeluaran")},
               {L("KATEGORI"), 2000, L("Kategori")},
               {L("PEMASUKAN"), 1800, L("Pemasukan"), BentukSel::Angka},
               {L("PENGELUARAN"), 1800, L("Pengeluaran"), BentukSel::Angka},
               {L("KETERANGAN"), 3500, L("Keterangan")},
               {L("OPERATOR"), 1500, L("Operator")}};
    // The conditions of the two filters depend on each other: QueryKas makes them.
    b.filter = {{L("LblTunaiKredit"),
                 L("ARAH"),
                 4800,
                 600,
                 L("TxtPemasukanPengeluaran"),
                 4800,
                 840,
                 2055,
                 360,
                 {kSemua, L("PEMASUKAN"), L("PENGELUARAN")},
                 kSemua,
                 std::nullopt,
                 QString(),
                 nullptr},
                {L("LblOperator"),
                 L("OPERATOR"),
                 6960,
                 600,
                 L("TxtOperator"),
                 6960,
                 840,
                 2055,
                 360,
                 {kSemua},
                 kSemua,
                 IsiDariTabel{L("MASTERUSER"), L("Nama")},
                 kSemua,
                 nullptr}};
    b.total = {
        {L("Label6"), L("PEMASUKAN KAS"), 9480, 360, 0, L("TxtPemasukan"), QString(), 11595, 360, 8.25, 6},
        {L("Label3"), L("PENGELUARAN KAS"), 9480, 600, 0, L("TxtPengeluaran"), QString(), 11595, 600, 8.25,
         7},
        {L("Label8"), L("SALDO (SELISIH)"), 9480, 960, 0, L("TxtSaldo"), QString(), 11595, 960, 8.25, 0}};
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
    b.tombol = {
        {L("CmdCetak"), L("Cetak"), 2760, 1815, L("CmdCetak_Click")},
        {L("CmdCetakPemasukan"), L("Cetak Pemasukan"), 2760, 1815, L("CmdCetakPemasukan_Click")},
        {L("CmdCetakPengeluaran"), L("Cetak Pengeluaran"), 2760, 1815, L("CmdCetakPengeluaran_Click")}};
    return b;
}

// ---- item ranking ------------------------------------------------------------------------------------

BentukLaporan LaporanRatingBarang()
{
    BentukLaporan b;
    b.nama = L("EeLaporanRatingBarang");
    b.judulAwal = L("LAPORAN RATING BARANG");
    b.tabel = L("RatingBarang_Temp");
    b.kolom = {{L("Kode"), 1500, L("Kode")},
               {L("Nama"), 2500, L("Nama")},
               {L("Kategori"), 2200, L("Kategori")},
               {L("Jumlah Transaksi"), 2200, L("Rating1"), BentukSel::Angka},
               {L("Jumlah Item Terjual"), 2200, L("Rating2"), BentukSel::Angka}};
    FilterLaporan kategori{L("LblKategori"),
                           L("KATEGORI"),
                           4920,
                           1200,
                           L("TxtKategori"),
                           4920,
                           1440,
                           2055,
                           360,
                           {kSemua},
                           kSemua,
                           IsiDariTabel{L("Kategori"), L("Kategori")},
                           kSemua,
                           nullptr};
    kategori.pengisi = L("TampilkanKATEGORI");
    FilterLaporan suplier{L("LblSuplier"),
                          L("SUPLIER"),
                          7080,
                          1200,
                          L("TxtSuplier"),
                          7080,
                          1440,
                          2055,
                          360,
                          {kSemua},
                          kSemua,
                          IsiDariTabel{L("MASTERSUPLIER"), L("Kode")},
                          kSemua,
                          nullptr};
    suplier.pengisi = L("TampilkanSuplier");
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
    TotalLabaRugi t;
    const QVariantList periode{mulai, akhir};
    const db::Rows jual = k.query(
        QStringLiteral("SELECT GrandTotal, HPP FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal <= ?"),
        periode);
    for (int i = 0; i < jual.size(); ++i) {
        const db::SelBaris s = jual.mentah(i);
        t.penjualan += angka(s.at(0));
        t.hpp += angka(s.at(1));
    }
    const db::Rows biaya =
        k.query(QStringLiteral("SELECT Pengeluaran FROM Biaya WHERE Tanggal >= ? AND Tanggal <= ?"), periode);
    for (int i = 0; i < biaya.size(); ++i)
        t.biaya += angka(biaya.mentah(i).at(0));
    // Compared by the database without regard to case; a NULL category or direction matches neither.
    const db::Rows kas =
        k.query(QStringLiteral("SELECT Pemasukan FROM Kas WHERE Tanggal >= ? AND Tanggal <= ? "
                               "AND PemasukanPengeluaran = ? AND Kategori <> ?"),
                {mulai, akhir, L("Pemasukan"), L("Penjualan")});
    for (int i = 0; i < kas.size(); ++i)
        t.pemasukan += angka(kas.mentah(i).at(0));
    return t;
}

QList<QStringList> BarisLabaRugi(const TotalLabaRugi& t)
{
    // Each amount from the unrounded sums, rounded by itself: a profit may differ by one from the
    // difference of the rounded rows above it.
    auto nominal = [](double v) { return teksAngka(Round(v)); };
    auto baris = [](const QString& ket, const QString& rp, const QString& nilai) {
        return QStringList{QString(), ket, rp, QString(), QString(), nilai, QString()};
    };
    const QString rp = L("Rp");
    const double kotor = t.penjualan - t.hpp;
    const double usaha = t.penjualan - t.hpp - t.biaya;
    const double bersih = t.penjualan - t.hpp - t.biaya + t.pemasukan;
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
    for (int i = 0; i < b.size(); ++i)
        b[i][0] = QString::number(i + 1);
    return b;
}

BentukLaporan LaporanLabaRugi()
{
    BentukLaporan b;
    b.nama = L("EeLaporanLabaRugi");
    b.judulAwal = L("LAPORAN LABA RUGI");
    b.tabel = L("PenjualanGlobal");
    b.kolom = {{L("Keterangan"), 7000, QString()}, {L("Rp"), 800, QString()},
               {L("Nominal"), 200, QString()},     {L("Sp"), 800, QString()},
               {L("Nominal"), 2200, QString()},    {L("Sp"), 800, QString()}};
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
    BentukLaporan b;
    b.nama = L("EeLaporanJualPelanggan");
    b.judulAwal = L("LAPORAN PENJUALAN");
    b.tabel = L("PenjualanGlobal");
    b.kolom = {{L("Faktur"), 1500, L("Faktur")},
               {L("Tanggal"), 1500, L("Tanggal"), BentukSel::Tanggal},
               {L("Tunai/Kredit"), 1500, L("TunaiKredit")},
               {L("JatuhTempo"), 1500, L("JatuhTempo"), BentukSel::Tanggal},
               {L("GrandTotal"), 1500, L("GrandTotal"), BentukSel::Bulat},
               {L("Laba"), 1500, L("Laba"), BentukSel::Bulat},
               {L("Kode Pel"), 1500, L("PelangganKode")},
               {L("Nama Pelanggan"), 3000, L("PelangganNama")}};
    // Each filter adds its own condition, so "SEMUA" in one never becomes a literal value in the
    // other: a typed terms text with every customer filters on the terms alone.
    b.filter = {FilterTunaiKredit(2055, false),
                {L("LblPelanggan"),
                 L("PELANGGAN"),
                 6960,
                 1200,
                 L("TxtPelangganKode"),
                 6960,
                 1440,
                 2055,
                 360,
                 {kSemua},
                 kSemua,
                 IsiDariTabel{L("MASTERPELANGGAN"), L("Kode")},
                 kSemua,
                 KondisiSama(L("PelangganKode"), true)}};
    b.filter[1].pengisi = L("TampilkanPelanggan");
    b.isiSaatMuat = {L("TampilkanPelanggan")};
    b.warnaTetap = WarnaRgb{160, 190, 230};
    b.total = {
        {L("Label5"), L("TOTAL GRANDTOTAL"), 9240, 1200, 0, L("TxtTotalGrandTotal"), QString(), 11880, 1200,
         9.75, 5},
        {L("Label6"), L("TOTAL LABA"), 9240, 1560, 0, L("TxtTotalLaba"), QString(), 11880, 1560, 9.75, 6}};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PENJUALAN PER PELANGGAN")},
                               {L("TUNAI"), L("LAPORAN PENJUALAN TUNAI")},
                               {L("KREDIT"), L("LAPORAN PENJUALAN KREDIT")}});
    return b;
}

HasilLaporan BacaJualPelanggan(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& terms,
                               const QString& pelanggan)
{
    const BentukLaporan b = LaporanJualPelanggan();
    const QStringList teksFilter{terms, pelanggan};
    HasilLaporan h;
    h.judul = b.judul(teksFilter);
    // The frame's query and conditions; the columns in the shape's order.
    const KondisiQuery q = QueryLaporan(b, mulai, akhir, teksFilter);
    const db::Rows rows = k.query(q.sql, q.param);
    h.baris.reserve(rows.size());
    auto bulat = [](const QVariant& v) {
        return db::adalahNull(v) ? QString() : teksAngka(Round(Val(v.toString())));
    };
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        h.baris << QStringList{QString::number(i + 1), teks(s.at(0)),       tanggal(rows, i, 1),
                               teks(s.at(2)),          tanggal(rows, i, 3), bulat(s.at(4)),
                               bulat(s.at(5)),         teks(s.at(6)),       teks(s.at(7))};
    }
    h.total = TotalLaporanDari(b, h.baris);
    return h;
}

} // namespace wp
