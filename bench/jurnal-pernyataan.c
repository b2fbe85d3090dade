/* What the engine's statement journal costs a posting's writes: 20 one-row updates of 20,000 items and
   one 20-row insert into a table of 200,000 lines per transaction, every text column with the
   program's length CHECK (so each statement may stop half-way and the engine keeps its journal),
   with the plain statements or with OR FAIL (no journal).
   usage: jurnal-pernyataan FILE MODE N   MODE: 0 plain, 1 the updates OR FAIL, 2 the insert OR FAIL,
   3 both; prints the mean time of N transactions. The transactions run in lingkaran, for
   valgrind --tool=callgrind --toggle-collect=lingkaran. FILE is made anew. */
#include "bare-sqlite.h"

#define TEKS(c) "TEXT COLLATE NOCASE CHECK(length(" c ")<=250 AND length(CAST(" c " AS BLOB))<=1000)"

__attribute__((noinline)) void lingkaran(int n, sqlite3_stmt *ubah, sqlite3_stmt *sisip)
{
    for (int s = 0; s < n; s++) {
        jalan("BEGIN IMMEDIATE");
        for (int l = 0; l < 20; l++) {
            char kode[16];
            snprintf(kode, sizeof kode, "BRG%05d", (s * 37 + l * 997) % 20000);
            sqlite3_bind_text(ubah, 1, "5", -1, SQLITE_STATIC);
            sqlite3_bind_text(ubah, 2, kode, -1, SQLITE_TRANSIENT);
            langkah(ubah);
            sqlite3_bind_text(sisip, l * 3 + 1, "PJL-X", -1, SQLITE_STATIC);
            sqlite3_bind_text(sisip, l * 3 + 2, kode, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(sisip, l * 3 + 3, "Merek Barang Varian Ukuran", -1, SQLITE_STATIC);
        }
        langkah(sisip);
        jalan("COMMIT");
    }
}

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const int cara = atoi(argv[2]), n = atoi(argv[3]);
    remove(argv[1]);
    if (sqlite3_open(argv[1], &db))
        return 1;
    jalan("PRAGMA journal_mode=WAL");
    jalan("PRAGMA synchronous=FULL");
    jalan("CREATE TABLE B(Kode " TEKS("Kode") " PRIMARY KEY, Nama " TEKS("Nama") ", Jumlah " TEKS("Jumlah") ")");
    jalan("CREATE TABLE D(Faktur " TEKS("Faktur") ", Kode " TEKS("Kode") ", Nama " TEKS("Nama") ")");
    jalan("CREATE INDEX ix_D ON D(Faktur)");
    jalan("BEGIN");
    sqlite3_stmt *isi = siapkan("INSERT INTO B VALUES(?, 'Merek Barang Varian Ukuran', '1000000')");
    for (int i = 0; i < 20000; i++) {
        char kode[16];
        snprintf(kode, sizeof kode, "BRG%05d", i);
        sqlite3_bind_text(isi, 1, kode, -1, SQLITE_TRANSIENT);
        langkah(isi);
    }
    sqlite3_finalize(isi);
    jalan("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200000) "
          "INSERT INTO D SELECT 'PJL' || i/10, 'BRG' || (i%20000), 'Barang' FROM n");
    jalan("COMMIT");
    sqlite3_stmt *ubah = siapkan(cara & 1 ? "UPDATE OR FAIL B SET Jumlah=? WHERE Kode=?" : "UPDATE B SET Jumlah=? WHERE Kode=?");
    char sql[2048];
    int p = snprintf(sql, sizeof sql, cara & 2 ? "INSERT OR FAIL INTO D VALUES " : "INSERT INTO D VALUES ");
    for (int l = 0; l < 20; l++)
        p += snprintf(sql + p, sizeof sql - p, "%s(?,?,?)", l ? "," : "");
    sqlite3_stmt *sisip = siapkan(sql);
    const double t0 = kini();
    lingkaran(n, ubah, sisip);
    printf("cara %d: %.3f ms a transaction over %d\n", cara, (kini() - t0) / n, n);
    sqlite3_finalize(ubah);
    sqlite3_finalize(sisip);
    sqlite3_close(db);
    return 0;
}
