// What each index a sale writes costs a posting, and what it buys the read it is kept for. The posting
// side is bench/bare-posting-toko (the floor's bare writes on a file shaped like the year-old shop)
// run with every index and again without the one index, in turns (three rounds): the mean time and
// the WAL frames a posting commits, each with and without it. The read side is the bare engine on the
// bench's shop doing the reader's own statement through the index and without it (NOT INDEXED on the
// file, IGNORE INDEX on the server), in turns within the same iterations. The other indexes of the
// schema are on tables a cash sale does not write: they cost its posting nothing.
#include "TokoBench.h"

#include "sales/PostingPenjualan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using namespace wpbench;

// An index a sale writes, with the statement of the read it is kept for (%1 is the table as read: the
// table's name, or it with the index left out) and that read's values.
struct IndeksPosting {
    const char* nama;
    const char* tabel;
    const char* pembaca; // who reads it, as Skema.cpp names it
    QString sql;
    QVariantList param;
};

std::vector<IndeksPosting> indeksPosting()
{
    const QDate kemarin = kHariBench.addDays(-1), bulan = kHariBench.addDays(-30);
    const QVariantList hari{kemarin, kHariBench}, sebulan{bulan, kHariBench};
    // A sale and a cash row in the middle of the year (each Faktur's rows are one sale's).
    const QVariantList faktur{NomorFakturPenjualan(kHariBench.addDays(-180), 41)};
    return {
        {"ix_PenjualanGlobal_Faktur", "PenjualanGlobal", "the register's reopen, the void",
         QStringLiteral("SELECT * FROM %1 WHERE Faktur = ?"), faktur},
        {"ix_PenjualanGlobal_Tanggal", "PenjualanGlobal", "the sales register, a day",
         QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal < ?"), hari},
        {"ix_PenjualanDetail_Faktur", "PenjualanDetail", "a sale's lines (reopen, void, return)",
         QStringLiteral("SELECT * FROM %1 WHERE Faktur = ?"), faktur},
        {"ix_PenjualanDetail_Tanggal", "PenjualanDetail", "sale lines per item, 30 days",
         QStringLiteral("SELECT Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, Diskon, Total FROM %1 "
                        "WHERE Tanggal >= ? AND Tanggal < ?"),
         sebulan},
        {"ix_KeluarMasuk_Faktur", "KeluarMasuk", "the void's movements, a return's earlier ones",
         QStringLiteral("SELECT * FROM %1 WHERE Faktur = ?"), faktur},
        {"ix_KeluarMasuk_Tanggal", "KeluarMasuk", "the stock movements report, 30 days",
         QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal < ?"), sebulan},
        {"ix_Kas_Faktur", "Kas", "the void's cash row", QStringLiteral("SELECT * FROM %1 WHERE Faktur = ?"),
         faktur},
        {"ix_Kas_Tanggal", "Kas", "the cash book, a day",
         QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal < ?"), hari},
        {"ix_FakturPenjualan_Tanggal", "FakturPenjualan", "the day's invoice counter, every sale",
         QStringLiteral("SELECT Nilai FROM %1 WHERE Tanggal >= ? AND Tanggal < ?"), hari},
        {"ix_RatingBarang_Tanggal", "RatingBarang", "\"PROSES LIHAT\", 30 days",
         QStringLiteral("SELECT Kode, Rating2 FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?"), sebulan},
    };
}

// The floor with every index ("") and without each one, in turns: medians of three rounds.
const std::map<QString, HasilLantai>& lantaiTanpa()
{
    static std::map<QString, HasilLantai> hasil;
    if (!hasil.empty())
        return hasil;
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bare-posting-toko"));
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "bare-posting-toko tidak ada di samping bench: biaya indeks dilewati\n");
        return hasil;
    }
    QStringList varian{QString()};
    for (const IndeksPosting& ix : indeksPosting())
        varian << QString::fromLatin1(ix.nama);
    std::map<QString, std::vector<HasilLantai>> runs;
    QTemporaryDir folder;
    for (int putaran = 0; putaran < 3; ++putaran)
        for (const QString& v : varian)
            runs[v].push_back(jalankanLantai(
                program, {folder.filePath(QStringLiteral("toko.db")), QStringLiteral("--tanpa=") + v}));
    for (auto& [v, r] : runs) {
        auto median = [&r](double HasilLantai::*f) {
            std::vector<double> x;
            for (const HasilLantai& l : r)
                x.push_back(l.*f);
            std::sort(x.begin(), x.end());
            return x[x.size() / 2];
        };
        hasil[v] = HasilLantai{median(&HasilLantai::ms), median(&HasilLantai::frame)};
    }
    return hasil;
}

void biayaIndeks(benchmark::State& st, const QString& jenis, const IndeksPosting& ix)
{
    Toko& t = toko(jenis, 20000);
    siapkanRating(t);
    const bool file = jenis == QLatin1String("sqlite");
    const QString tabel = QString::fromLatin1(ix.tabel);
    const QString tanpa = file ? tabel + QStringLiteral(" NOT INDEXED")
                               : tabel + QStringLiteral(" IGNORE INDEX (%1)").arg(QLatin1String(ix.nama));
    const std::string dengan = s(ix.sql.arg(tabel)), tanpaIndeks = s(ix.sql.arg(tanpa));
    const Teks param = teksParam(ix.param);
    size_t baris = 0;
    bergantian(st, {{"dengan",
                     [&] {
                         Hasil h;
                         t.bare->jalankan(dengan, param, &h);
                         baris = h.size();
                     }},
                    {"tanpa", [&] {
                         Hasil h;
                         t.bare->jalankan(tanpaIndeks, param, &h);
                         benchmark::DoNotOptimize(h);
                     }}});
    st.counters["baris"] = double(baris);
    st.SetLabel(ix.pembaca);
    if (!file)
        return;
    const auto& lantai = lantaiTanpa();
    const auto semua = lantai.find(QString()), satu = lantai.find(QString::fromLatin1(ix.nama));
    if (semua == lantai.end() || satu == lantai.end())
        return;
    st.counters["posting_us"] = semua->second.ms * 1000;
    st.counters["posting_tanpa_us"] = satu->second.ms * 1000;
    st.counters["frame"] = semua->second.frame;
    st.counters["frame_tanpa"] = satu->second.frame;
}

void daftarIndeks(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis)
        for (const IndeksPosting& ix : indeksPosting())
            daftar("x_indeks/" + s(j) + "/" + ix.nama,
                   [j, ix](benchmark::State& st) { biayaIndeks(st, j, ix); });
}

} // namespace

DAFTAR_BENCH(daftarIndeks);
