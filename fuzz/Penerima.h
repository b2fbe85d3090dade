// A receiver for the fuzzers: takes every cell and counts it, so that a reader's whole road runs.
#pragma once

#include "platform/workbook/Workbook.h"

struct PenerimaHitung : wp::workbook::PenerimaWorkbook {
    long n = 0;
    void teksBersama(quint32, QStringView t) override { n += t.size(); }
    void lembar(const QString& nama) override { n += nama.size(); }
    void lebar(int, double) override { ++n; }
    void angka(int, int, double) override { ++n; }
    void tanggal(int, int, const QDateTime&) override { ++n; }
    void teks(int, int, QStringView t) override { n += t.size(); }
    void teksBersamaDi(int, int, quint32) override { ++n; }
};
