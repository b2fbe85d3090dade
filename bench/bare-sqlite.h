/* What the bench's bare C tools share: their one connection, and the engine calls that end the run
   at the engine's first refusal, with its message. */
#pragma once
#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static sqlite3 *db;

static void jalan(const char *sql)
{
    char *galat = 0;
    if (sqlite3_exec(db, sql, 0, 0, &galat)) {
        fprintf(stderr, "%s: %s\n", sql, galat);
        exit(1);
    }
}

static sqlite3_stmt *siapkan(const char *sql)
{
    sqlite3_stmt *st = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &st, 0)) {
        fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        exit(1);
    }
    return st;
}

/* A statement that writes, stepped to its end and reset. */
static void langkah(sqlite3_stmt *st)
{
    if (sqlite3_step(st) != SQLITE_DONE) {
        fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        exit(1);
    }
    sqlite3_reset(st);
}

static double kini(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
