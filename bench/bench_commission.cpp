// The sales analysis reports over a year of the generated shop (about 30,000 sale headers): the
// commission (both customer kinds), the detailed sales per customer (every customer, every terms) and
// the gross profit, query to cells and totals, beside the bare engine running the same statements
// and summing the same columns from the texts it copied out. The per-customer and gross profit
// figures run on the shop as generated (the shipped schema, without the four later columns) and on a
// copy of its headers that carries them; the commission needs the customer kind, so only the copy.
#include "TokoBench.h"

#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "reports/commission/LaporanJualPerPelanggan.h"
#include "reports/commission/LaporanKomisi.h"
#include "reports/commission/LaporanLabaKotor.h"
#include "reports/commission/SelPenjualan.h"
#include "startup/Skema.h"

#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace wp;
using namespace wpbench;

namespace {

// Sets the program's report code against the same questions put to the engine directly.
// daftarKomisi picks the engine and the schema, tokoUntuk turns that choice into a shop, and the
// figure functions take both sides from it: k for the report, bare for the engine. The shop with
// the added columns is built on first use and then shared by the figures of that engine, so a
// figure must only read from it. The order of the names here is also the order in which
// tokoLengkap appends their values to each row.
const QStringList kKolomBaru{QStringLiteral("PelangganJenis"), QStringLiteral("PPN"),
                             QStringLiteral("DiskonItem"), QStringLiteral("BiayaResep")};

// The year's headers copied into a database of their own whose PenjualanGlobal carries the four
// columns a later schema adds: every fourth invoice of a hospital employee ("RS"), a tenth of the
// total as tax, a prescription fee on every tenth.
Toko& tokoLengkap(const QString& jenis)
{
    // One finished shop per engine name, kept until the program exits. t refers to the map's own
    // slot, so filling it below is what makes the next call return early.
    static std::map<QString, std::unique_ptr<Toko>> semua;
    std::unique_ptr<Toko>& t = semua[jenis];
    if (t)
        return *t;
    Toko& asal = toko(jenis, 20000);
    t = std::make_unique<Toko>();
    t->jenis = jenis;
    if (jenis == QLatin1String("sqlite")) {
        // The Toko owns the folder, and a QTemporaryDir deletes its directory when destroyed, so
        // the database file lasts as long as the Toko does.
        t->folder = std::make_unique<QTemporaryDir>();
        t->path = t->folder->filePath(QStringLiteral("lengkap.db"));
        t->k = db::buatSqlite(t->path, QString());
    } else {
        t->param = asal.param;
        // A random 32-bit number as eight hex digits, zero-padded (42 becomes 0000002a), keeps
        // runs on one server from sharing a database name.
        t->param.database = QStringLiteral("wpbench_komisi_%1")
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // The new database can't be named in the connection that creates it, so this one is opened
        // with no database chosen.
        db::ParameterMariaDb admin = t->param;
        admin.database.clear();
        db::bukaMariaDb(admin)->execute(
            QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_nopad_ci")
                .arg(t->param.database));
        t->k = db::bukaMariaDb(t->param);
    }
    db::Koneksi& k = *t->k;
    buatTabelPada(k);
    tambahKolomPada(k);
    // NOCASE makes SQLite compare these texts without regard to ASCII case, in line with the
    // case-insensitive collation the MariaDB database was created with.
    const QString tipe = jenis == QLatin1String("sqlite") ? QStringLiteral("TEXT COLLATE NOCASE")
                                                          : QStringLiteral("VARCHAR(250)");
    for (const QString& c : kKolomBaru)
        k.execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN %1 %2").arg(c, tipe));
    // One list serves both the SELECT and the insert, so the values line up by position.
    // GrandTotal must stay at index 7, where the loop reads the total.
    const QStringList kolom{"Faktur",       "Tanggal", "TunaiKredit", "JatuhTempo", "PelangganKode",
                            "DiskonFaktur", "HPP",     "GrandTotal",  "Laba",       "Operator"};
    const db::Rows r = asal.k->query(QStringLiteral("SELECT %1 FROM PenjualanGlobal").arg(kolom.join(", ")));
    {
        // All rows go in under one transaction. The inner block ends the inserter's life before
        // the commit, so anything its destructor does still falls inside the transaction.
        db::Transaksi tr(k);
        {
            Sisip s(k, QStringLiteral("PenjualanGlobal"), kolom + kKolomBaru);
            for (int i = 0; i < r.size(); ++i) {
                QVariantList v;
                for (int c = 0; c < kolom.size(); ++c)
                    v << r.at(i).nilai(c);
                const double total = convert::Val(r.at(i).teks(7));
                // Values follow kKolomBaru's order. An eleventh of the total is the tax within a
                // price that includes 10%: 110000 gives 10000 on a base of 100000. Rows 0, 4 and 8
                // are "RS", rows 0, 10 and 20 carry the fee of 5000, so row 20 has both; the item
                // discount is zero throughout.
                v << (i % 4 == 0 ? QStringLiteral("RS") : QStringLiteral("UMUM"))
                  << convert::teksAngka(convert::Round(total / 11)) << QStringLiteral("0")
                  << (i % 10 == 0 ? QStringLiteral("5000") : QStringLiteral("0"));
                s.tambah(v);
            }
        }
        tr.commit();
    }
    // The reference k belongs to the connection replaced here and must not be used past this
    // point.
    if (jenis == QLatin1String("sqlite"))
        t->k = db::bukaSqlite(t->path, QString());
    // Opened after the commit, so the bare side finds the complete rows; SQLite is reached by file
    // path, MariaDB by database name.
    t->bare = bareDi(jenis, jenis == QLatin1String("sqlite") ? t->path : t->param.database);
    std::fprintf(stderr, "toko lengkap %s: %d faktur\n", qPrintable(jenis), r.size());
    return *t;
}

Toko& tokoUntuk(const QString& jenis, bool lengkap)
{
    return lengkap ? tokoLengkap(jenis) : toko(jenis, 20000);
}

// The bare side's sums of the named columns of its result.
double jumlahKolom(const Hasil& h, size_t c)
{
    // strtod gives 0 for an empty or non-numeric text, so such a cell adds nothing. The column c
    // must exist in each row.
    double n = 0;
    for (const Teks& r : h)
        n += std::strtod(r[c].c_str(), nullptr);
    return n;
}

// The statements written out below include both end dates, so the range covers 366 calendar days.
const QDate kAwal = kHariBench.addDays(-365);
const QDate kAkhir = kHariBench;

void komisi(benchmark::State& st, QString jenis)
{
    Toko& t = tokoLengkap(jenis);
    const std::string sql = "SELECT Faktur, Tanggal, HPP, Laba, PelangganJenis FROM PenjualanGlobal WHERE "
                            "Tanggal >= ? AND Tanggal <= ? AND PelangganJenis = ? ORDER BY Faktur";
    // Parameters are turned into text once, ahead of the measured lambdas, one set per customer
    // kind.
    const Teks umum = teksParam({kAwal, kAkhir, QStringLiteral("UMUM")});
    const Teks rs = teksParam({kAwal, kAkhir, QStringLiteral("RS")});
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilKomisi h = BacaKomisi(*t.k, kAwal, kAkhir);
                         benchmark::DoNotOptimize(h.nilai);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil a, b;
                         t.bare->jalankan(sql, umum, &a);
                         t.bare->jalankan(sql, rs, &b);
                         // Index 3 is Laba in the SELECT above. Passing the sum to DoNotOptimize
                         // keeps the compiler from dropping the work.
                         benchmark::DoNotOptimize(jumlahKolom(a, 3) + jumlahKolom(b, 3));
                     }}});
    st.counters["baris"] = baris;
}

void perPelanggan(benchmark::State& st, QString jenis, bool lengkap)
{
    Toko& t = tokoUntuk(jenis, lengkap);
    const BentukLaporan b = LaporanJualPerPelanggan();
    const QStringList tiada =
        KolomTiada(*t.k, QStringLiteral("PenjualanGlobal"), KolomMungkinTiadaPerPelanggan());
    const QStringList filter{QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    BentukLaporan q = b;
    // Selecting a column the table lacks would fail, so the bare statement is built from a copy
    // without them. The report itself gets the full layout plus the list of absent columns.
    q.kolom.removeIf(
        [&tiada](const KolomLaporan& c) { return tiada.contains(c.sumber, Qt::CaseInsensitive); });
    const KondisiQuery kq = QueryLaporan(q, kAwal, kAkhir, filter);
    const Teks param = teksParam(kq.param);
    std::vector<size_t> jumlah; // the amount columns of the bare result
    // Total columns are numbered from 1 in the full layout, and removals shift positions, so they
    // are matched by source name. If a total names column 5 and one earlier column was removed,
    // b.kolom[4] is found at index 3 of q. A total whose column was removed matches nothing and is
    // left out of the sum.
    for (int i = 0; i < q.kolom.size(); ++i)
        for (const TotalLaporan& tl : b.total)
            if (b.kolom[tl.kolom - 1].sumber == q.kolom[i].sumber)
                jumlah.push_back(static_cast<size_t>(i));
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLaporan h = BacaJualPerPelanggan(*t.k, b, kAwal, kAkhir, filter, tiada);
                         benchmark::DoNotOptimize(h.total);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(s(kq.sql), param, &h);
                         double n = 0;
                         for (size_t c : jumlah)
                             n += jumlahKolom(h, c);
                         benchmark::DoNotOptimize(n);
                     }}});
    st.counters["baris"] = baris;
}

void labaKotor(benchmark::State& st, QString jenis, bool lengkap)
{
    Toko& t = tokoUntuk(jenis, lengkap);
    const QStringList tiada =
        KolomTiada(*t.k, QStringLiteral("PenjualanGlobal"), {QStringLiteral("PelangganJenis")});
    // The optional column goes last, so HPP and Laba stay at indexes 2 and 3 under either schema.
    const std::string sql = std::string("SELECT Faktur, Tanggal, HPP, Laba") +
                            (tiada.isEmpty() ? ", PelangganJenis" : "") +
                            " FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal <= ? ORDER BY Faktur";
    const Teks param = teksParam({kAwal, kAkhir});
    int baris = 0;
    bergantian(st, {{"kami",
                     [&] {
                         const HasilLabaKotor h = BacaLabaKotor(*t.k, kAwal, kAkhir, tiada);
                         benchmark::DoNotOptimize(h.totalLaba);
                         baris = static_cast<int>(h.baris.size());
                     }},
                    {"bare", [&] {
                         Hasil h;
                         t.bare->jalankan(sql, param, &h);
                         benchmark::DoNotOptimize(jumlahKolom(h, 2) + jumlahKolom(h, 3));
                     }}});
    st.counters["baris"] = baris;
}

void daftarKomisi(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis) {
        // For sqlite this gives k_komisi/sqlite, then k_perpelanggan and k_labakotor each with
        // /skema and /lengkap. The lambdas capture by value because they outlive the loop
        // variables.
        const std::string e = s(j);
        daftar("k_komisi/" + e, [j](benchmark::State& st) { komisi(st, j); });
        for (bool lengkap : {false, true}) {
            const std::string skema = lengkap ? "/lengkap" : "/skema";
            daftar("k_perpelanggan/" + e + skema,
                   [j, lengkap](benchmark::State& st) { perPelanggan(st, j, lengkap); });
            daftar("k_labakotor/" + e + skema,
                   [j, lengkap](benchmark::State& st) { labaKotor(st, j, lengkap); });
        }
    }
}

} // namespace

DAFTAR_BENCH(daftarKomisi);
