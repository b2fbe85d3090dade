// The cash flow, profit and loss and customer sales reports without widgets.
#include "reports/profit/LaporanProfit.h"

#include "platform/convert/Konversi.h"
#include "sales/KondisiFilter.h"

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

// "dd-mm-yyyy" of a stored date; a cell that is no date shows as stored.
QString tanggal(const db::Baris& b, const QString& kolom)
{
    const QDateTime w = b.waktuTersimpan(kolom);
    return w.isValid() ? convert::formatTanggal(w.date(), QStringLiteral("dd-mm-yyyy")) : b.teks(kolom);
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
        h.baris << QStringList{QString::number(i + 1),
                               teks(s.at(0)),
                               db::adalahNull(s.at(1)) ? QString()
                                                       : tanggal(rows.at(i), QStringLiteral("Tanggal")),
                               teks(s.at(2)).toUpper(),
                               teks(s.at(3)),
                               jumlah(s.at(4)),
                               jumlah(s.at(5)),
                               teks(s.at(6)),
                               teks(s.at(7))};
    }
    h.total = TotalKasDari(h.baris);
    return h;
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
    b.filter = {{L("LblTunaiKredit"),
                 L("TUNAI/KREDIT"),
                 4800,
                 1200,
                 L("TxtTunaiKredit"),
                 4800,
                 1440,
                 2055,
                 360,
                 {kSemua, L("TUNAI"), L("KREDIT")},
                 kSemua,
                 std::nullopt,
                 QString(),
                 [](const QString& t, QString& sql, QVariantList& p) { KondisiTunaiKredit(t, sql, p); }},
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
    b.total = {
        {L("Label5"), L("TOTAL GRANDTOTAL"), 9240, 1200, 0, L("TxtTotalGrandTotal"), QString(), 11880, 1200,
         9.75, 5},
        {L("Label6"), L("TOTAL LABA"), 9240, 1560, 0, L("TxtTotalLaba"), QString(), 11880, 1560, 9.75, 6}};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PENJUALAN PER PELANGGAN")},
                               {L("TUNAI"), L("LAPORAN PENJUALAN TUNAI")},
                               {L("KREDIT"), L("LAPORAN PENJUALAN KREDIT")}});
    return b;
}

} // namespace wp
