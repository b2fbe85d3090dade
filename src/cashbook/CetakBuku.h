// The printed lists of the cash book and the expense book: one paged layout whose four members (all
// cash rows, income, expenses, the expense book) differ only by the rows of a family table.
#pragma once

#include "platform/print/Printer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wp {

enum class CetakanBuku { Semua, Pemasukan, Pengeluaran, Biaya };

// What a printout takes from its window: the list rows (cells by the list's column index, 0 being
// the list's own number, which is never printed), the title, the filter texts and the totals as the
// labels show them, the shop's three header lines (none without a 'Header' row), the operator and
// the moment of printing.
struct IsiCetakanBuku {
    QList<QStringList> baris;
    QString judul;
    QString tanggal1;
    QString tanggal2;
    QString operatorFilter;
    QString pemasukan;
    QString pengeluaran;
    QString saldo;
    std::optional<std::array<QString, 3>> kepala;
    QString oleh;
    QDateTime waktu;
};

// Whether the member asks "Cetak Laporan ke printer ?" before it prints.
bool cetakanBertanya(CetakanBuku c);

// Lays the whole document out on p and ends it; an empty list begins no page and starts no job.
// Throws print::GagalCetak when the document cannot reach its printer.
void cetakBuku(print::Printer& p, CetakanBuku c, const IsiCetakanBuku& isi);

} // namespace wp
