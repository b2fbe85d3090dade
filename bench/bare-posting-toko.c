/* The floor of a posting on a file shaped like a year-old shop: the writes of bare-posting (counter,
   20 stock updates, customer, header, 20 lines, 20 movements, cash row, 20 rating rows, prepared once,
   WAL, synchronous=FULL), plus what the shop's own file carries beyond that empty file:
   - a year of rows in the tables a sale writes (29,930 headers and cash rows; 298,391 lines,
     movements and ratings), written before the timing starts;
   - the indexes the program keeps on those tables (each named with its reader in the schema);
   - the posting mark the program writes in every posting's transaction.
   The same bare engine calls as bare-posting, so the difference between the two is what the shop's
   file itself costs a posting, with no layer of ours on it.
   usage: bare-posting-toko FILE [KEY] [--tanpa=ix_A,ix_B] [--skema] [--barang-penuh]   prints the mean (WAL
   checkpoints included), median and p95 of 200 postings in ms, in bare-posting's format; --tanpa
   leaves the named indexes out (what each index costs a posting: the same writes without it);
   --skema declares the columns as the program stores them (each text column with its length CHECK,
   the dates DATETIME): what the stored format itself costs the same writes; --barang-penuh fills
   14 of the items' 15 columns (a four-word name among them), as a shop's items are filled.
   Built with LANTAI_DALAM, the same run is a function the bench calls in its own process
   (lantai_toko, which returns the mean in ms and prints nothing): the floor beside ours in one
   process, on the same allocator and caches. */
#include "bare-sqlite.h"

#include <string.h>

static const char *tanpa = ""; /* the indexes left out, comma-separated */
static int skema;               /* --skema: the program's own column types */
static int penuh;               /* --barang-penuh: every item column filled, as a shop's are */

/* CREATE TABLE tabel from a list of columns: "Nama" a text column, "@Nama" a date, "#Nama" a memo
   (a text without a length limit), "!Nama" the text key. */
static void tabel(const char *nama, const char *const *kolom)
{
    char sql[8192];
    int n = snprintf(sql, sizeof sql, "CREATE TABLE %s(", nama);
    for (int i = 0; kolom[i]; i++) {
        const char *k = kolom[i];
        const char jenis = (*k == '@' || *k == '#' || *k == '!') ? *k++ : 0;
        n += snprintf(sql + n, sizeof sql - n, "%s\"%s\" ", i ? ", " : "", k);
        if (jenis == '@')
            n += snprintf(sql + n, sizeof sql - n, "%s", skema ? "DATETIME" : "TEXT");
        else if (jenis == '#' || !skema)
            n += snprintf(sql + n, sizeof sql - n, "TEXT COLLATE NOCASE");
        else
            n += snprintf(sql + n, sizeof sql - n,
                          "TEXT COLLATE NOCASE CHECK(length(\"%s\")<=250 AND length(CAST(\"%s\" AS BLOB))<=1000)", k, k);
        if (jenis == '!')
            n += snprintf(sql + n, sizeof sql - n, " PRIMARY KEY");
    }
    snprintf(sql + n, sizeof sql - n, ")");
    jalan(sql);
}

static int banding(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : x > y;
}

/* The WAL frames the commits wrote, counted as the engine's own automatic checkpoint would run (a
   passive checkpoint past 1,000 frames), which this hook replaces. */
static long frames, frameTerakhir;
static int hitungFrame(void *tak, sqlite3 *d, const char *nama, int n)
{
    (void)tak;
    frames += n >= frameTerakhir ? n - frameTerakhir : n;
    frameTerakhir = n;
    if (n >= 1000) {
        sqlite3_wal_checkpoint_v2(d, nama, SQLITE_CHECKPOINT_PASSIVE, 0, 0);
        frameTerakhir = 0;
    }
    return SQLITE_OK;
}

/* CREATE INDEX ix ON tabel(kolom), unless --tanpa names ix. */
static void indeks(const char *ix, const char *tabel, const char *kolom)
{
    const size_t n = strlen(ix);
    for (const char *p = strstr(tanpa, ix); p; p = strstr(p + 1, ix))
        if ((p == tanpa || p[-1] == ',') && (p[n] == 0 || p[n] == ','))
            return;
    char sql[256];
    snprintf(sql, sizeof sql, "CREATE INDEX %s ON %s(%s)", ix, tabel, kolom);
    jalan(sql);
}

/* A run of n numbered rows, written by the engine itself. */
#define DERET(n) "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" #n ") "

#ifdef LANTAI_DALAM
#define GAGAL(n) return -(n) /* a refused run: no mean */
double lantai_toko(int argc, char **argv)
#else
#define GAGAL(n) return (n)
int main(int argc, char **argv)
#endif
{
    const char *file = 0, *kunci = 0;
    tanpa = "";
    skema = 0;
    penuh = 0;
    frames = frameTerakhir = 0;
    for (int i = 1; i < argc; i++) {
        if (strncmp(argv[i], "--tanpa=", 8) == 0)
            tanpa = argv[i] + 8;
        else if (strcmp(argv[i], "--skema") == 0)
            skema = 1;
        else if (strcmp(argv[i], "--barang-penuh") == 0)
            penuh = 1;
        else if (!file)
            file = argv[i];
        else
            kunci = argv[i];
    }
    if (!file)
        GAGAL(2);
    remove(file);
    if (sqlite3_open(file, &db))
        GAGAL(1);
    if (kunci)
        sqlite3_key(db, kunci, (int)strlen(kunci));
    jalan("PRAGMA journal_mode=WAL");
    jalan("PRAGMA synchronous=FULL");
    /* The columns in the program's order and kinds (the tables' first 14 or 15 columns as stored). */
    static const char *const barang[] = {"!Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "HargaJual2", "Qty", "Jumlah", "SuplierKode", "SuplierNama", "StokMin", "@Expired", "Lokasi", "DiskonPersen", 0};
    static const char *const pelanggan[] = {"!Kode", "Nama", "SaldoPiutang", "RatingTransaksi", "RatingAkumulasi", 0};
    static const char *const faktur[] = {"@Tanggal", "Nilai", "Jenis", 0};
    static const char *const global[] = {"Faktur", "@Tanggal", "TunaiKredit", "nHari", "@JatuhTempo", "PelangganKode", "PelangganNama", "HPP", "GrandTotal", "Laba", "DiskonFakturPersen", "Tunai", "Operator", "DiskonFaktur", "ResepNonResep", 0};
    static const char *const detail[] = {"Faktur", "@Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HargaBeli", "HargaJual", "Diskon", "HargaBersih", "Total", "Laba", "Level", "Operator", 0};
    static const char *const gerak[] = {"Faktur", "@Tanggal", "Kode", "Nama", "Masuk", "Keluar", "Operator", "Status", "#Keterangan", 0};
    static const char *const kas[] = {"Faktur", "@Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "#Keterangan", "Operator", "Status", "PemasukanPengeluaran", 0};
    static const char *const rating[] = {"Kode", "Nama", "@Tanggal", "Rating1", "Rating2", "StokAkhir", 0};
    tabel("MASTERBARANG", barang);
    tabel("MASTERPELANGGAN", pelanggan);
    tabel("FakturPenjualan", faktur);
    tabel("PenjualanGlobal", global);
    tabel("PenjualanDetail", detail);
    tabel("KeluarMasuk", gerak);
    tabel("Kas", kas);
    tabel("RatingBarang", rating);
    jalan("CREATE TABLE TandaPosting (Token TEXT NOT NULL PRIMARY KEY, Hasil TEXT) WITHOUT ROWID");

    jalan("BEGIN");
    sqlite3_stmt *ins = siapkan(penuh ? "INSERT INTO MASTERBARANG(Kode,Nama,Kategori,Satuan,HargaBeli,HargaJual,HargaJual2,Qty,Jumlah,SuplierKode,SuplierNama,StokMin,Lokasi,DiskonPersen) "
                                        "VALUES(?,?,'Minuman','PCS','40000','43750','43650','12','1000000','SUP001','Suplier Utama','5','RAK 7','0')"
                                      : "INSERT INTO MASTERBARANG(Kode,Nama,HargaBeli,HargaJual,Jumlah) VALUES(?,?,'40000','43750','1000000')");
    for (int i = 0; i < 20000; i++) {
        char k[16], n[64];
        snprintf(k, sizeof k, "BRG%05d", i);
        snprintf(n, sizeof n, penuh ? "Merek Barang Varian Ukuran %d" : "Barang nomor %d", i);
        sqlite3_bind_text(ins, 1, k, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 2, n, -1, SQLITE_TRANSIENT);
        langkah(ins);
    }
    sqlite3_finalize(ins);
    jalan("INSERT INTO MASTERPELANGGAN VALUES('PLG0000001','Budi','0','0','0')");
    /* The year before the posting day: ten lines a sale, one sale after another, day by day. */
    jalan(DERET(365) "INSERT INTO FakturPenjualan SELECT date('2025-12-15', '+' || i || ' days') || ' 00:00:00', '82', NULL FROM n");
    jalan(DERET(29930) "INSERT INTO PenjualanGlobal SELECT 'PJL' || strftime('%Y%m%d', date('2025-12-16', '+' || (i / 82) || ' days')) || '-' || printf('%04d', i % 82 + 1), date('2025-12-16', '+' || (i / 82) || ' days') || ' 00:00:00', 'TUNAI', '0', date('2025-12-16', '+' || (i / 82) || ' days') || ' 00:00:00', 'PLG0000001', 'Budi', '400000', '437500', '37500', '0', '450000', 'ani', NULL, NULL FROM n");
    jalan("INSERT INTO Kas SELECT Faktur, Tanggal, 'Penjualan', GrandTotal, '0', Faktur, 'ani', 'Pemasukan', 'Pemasukan' FROM PenjualanGlobal");
    jalan(DERET(298391) ", baris(i, f, t) AS (SELECT i, (SELECT Faktur FROM PenjualanGlobal WHERE rowid = (i - 1) / 10 + 1), (SELECT Tanggal FROM PenjualanGlobal WHERE rowid = (i - 1) / 10 + 1) FROM n) "
         "INSERT INTO PenjualanDetail SELECT f, t, 'BRG' || printf('%05d', (i * 7919) % 20000), 'Barang', '1', 'pcs', '40000', '43750', '0', '43750', '43750', '3750', 'ECER', 'ani' FROM baris");
    jalan("INSERT INTO KeluarMasuk SELECT Faktur, Tanggal, Kode, Nama, '0', Jumlah, Operator, 'Keluar', 'Penjualan' FROM PenjualanDetail");
    jalan("INSERT INTO RatingBarang SELECT Kode, Nama, Tanggal, '1', Jumlah, NULL FROM PenjualanDetail");
    /* The indexes the program keeps on the tables a sale writes. */
    indeks("ix_PenjualanGlobal_Faktur", "PenjualanGlobal", "Faktur");
    indeks("ix_PenjualanGlobal_Tanggal", "PenjualanGlobal", "Tanggal");
    indeks("ix_PenjualanDetail_Faktur", "PenjualanDetail", "Faktur");
    indeks("ix_PenjualanDetail_Tanggal", "PenjualanDetail", "Tanggal");
    indeks("ix_KeluarMasuk_Faktur", "KeluarMasuk", "Faktur");
    indeks("ix_KeluarMasuk_Tanggal", "KeluarMasuk", "Tanggal");
    indeks("ix_Kas_Faktur", "Kas", "Faktur");
    indeks("ix_Kas_Tanggal", "Kas", "Tanggal");
    indeks("ix_FakturPenjualan_Tanggal", "FakturPenjualan", "Tanggal");
    indeks("ix_RatingBarang_Tanggal", "RatingBarang", "Tanggal");
    jalan("INSERT INTO FakturPenjualan VALUES('2026-12-15 00:00:00','0',NULL)");
    jalan("COMMIT");
    jalan("PRAGMA wal_checkpoint(TRUNCATE)");

    sqlite3_stmt *rd = siapkan("SELECT Jumlah FROM MASTERBARANG WHERE Kode=?");
    sqlite3_stmt *up = siapkan("UPDATE MASTERBARANG SET Jumlah=? WHERE Kode=?");
    sqlite3_stmt *hd = siapkan("INSERT INTO PenjualanGlobal VALUES(?,'2026-12-15 00:00:00','TUNAI','0','2026-12-15 00:00:00','PLG0000001','Budi','800000','875000','75000','0','900000','ani',NULL,NULL)");
    sqlite3_stmt *dt = siapkan("INSERT INTO PenjualanDetail VALUES(?,'2026-12-15 00:00:00',?,'Barang','1','pcs','40000','43750','0','43750','43750','3750','ECER','ani')");
    sqlite3_stmt *km = siapkan("INSERT INTO KeluarMasuk VALUES(?,'2026-12-15 00:00:00',?,'Barang','0','1','ani','Keluar','Penjualan')");
    sqlite3_stmt *ks = siapkan("INSERT INTO Kas VALUES(?,'2026-12-15 00:00:00','Penjualan','875000','0',?,'ani','Pemasukan','Pemasukan')");
    sqlite3_stmt *rt = siapkan("INSERT INTO RatingBarang VALUES(?,'Barang','2026-12-15 00:00:00','1','1',NULL)");
    sqlite3_stmt *cn = siapkan("UPDATE FakturPenjualan SET Nilai=CAST(CAST(Nilai AS INTEGER)+1 AS TEXT) WHERE Tanggal='2026-12-15 00:00:00'");
    sqlite3_stmt *cu = siapkan("UPDATE MASTERPELANGGAN SET RatingTransaksi=CAST(CAST(RatingTransaksi AS INTEGER)+1 AS TEXT) WHERE Kode='PLG0000001'");
    sqlite3_stmt *tp = siapkan("INSERT INTO TandaPosting (Token, Hasil) VALUES (?, ?)");
    sqlite3_wal_hook(db, hitungFrame, 0);
    enum { N = 200 };
    double ms[N];
    for (int s = 0; s < N; s++) {
        const double t0 = kini();
        char f[32], tanda[64];
        snprintf(f, sizeof f, "PJL20261215-%04d", s + 1);
        snprintf(tanda, sizeof tanda, "20261215100000-%08x%08x%08x%08x", rand(), rand(), rand(), rand());
        jalan("BEGIN IMMEDIATE");
        langkah(cn);
        for (int l = 0; l < 20; l++) {
            char k[16], v[32];
            snprintf(k, sizeof k, "BRG%05d", (s * 37 + l * 997) % 20000);
            sqlite3_bind_text(rd, 1, k, -1, SQLITE_TRANSIENT);
            sqlite3_step(rd);
            const double j = atof((const char *)sqlite3_column_text(rd, 0));
            sqlite3_reset(rd);
            snprintf(v, sizeof v, "%.15g", j - 1);
            sqlite3_bind_text(up, 1, v, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(up, 2, k, -1, SQLITE_TRANSIENT);
            langkah(up);
            sqlite3_bind_text(dt, 1, f, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(dt, 2, k, -1, SQLITE_TRANSIENT);
            langkah(dt);
            sqlite3_bind_text(km, 1, f, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(km, 2, k, -1, SQLITE_TRANSIENT);
            langkah(km);
            sqlite3_bind_text(rt, 1, k, -1, SQLITE_TRANSIENT);
            langkah(rt);
        }
        langkah(cu);
        sqlite3_bind_text(hd, 1, f, -1, SQLITE_TRANSIENT);
        langkah(hd);
        sqlite3_bind_text(ks, 1, f, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ks, 2, f, -1, SQLITE_TRANSIENT);
        langkah(ks);
        sqlite3_bind_text(tp, 1, tanda, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(tp, 2, f, -1, SQLITE_TRANSIENT);
        langkah(tp);
        jalan("COMMIT");
        ms[s] = kini() - t0;
    }
    double jumlah = 0;
    for (int i = 0; i < N; i++)
        jumlah += ms[i];
    qsort(ms, N, sizeof ms[0], banding);
#ifndef LANTAI_DALAM
    printf("bare 20-line posting on a year-old shop's file (%s): mean %.2f ms, median %.2f ms, p95 %.2f ms, "
           "%.1f WAL frames a posting\n",
           kunci ? "encrypted" : "plain", jumlah / N, ms[N / 2], ms[N * 95 / 100], (double)frames / N);
#endif
    sqlite3_stmt *const semua[] = {rd, up, hd, dt, km, ks, rt, cn, cu, tp};
    for (size_t i = 0; i < sizeof semua / sizeof semua[0]; i++)
        sqlite3_finalize(semua[i]);
    sqlite3_close(db);
    db = 0;
#ifdef LANTAI_DALAM
    return jumlah / N;
#else
    return 0;
#endif
}
