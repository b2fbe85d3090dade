// The two prints of payables and receivables, each one layout for both sides: the list of open items
// as the window shows it (paged by 60 rows, its head and foot with the totals on every page), and
// the receipt of one instalment.
#pragma once

#include "debts/JenisUtang.h"
#include "platform/print/Printer.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wp {

// What the list print takes from its window: the rows (cells by the list's column index; 0, the
// list's own number, is not printed), the two mirrored dates, the party line, the three totals as
// the labels show them, the shop's three header lines (none without a 'Header' row), the operator
// and the moment of printing.
struct IsiCetakDaftarUtang {
    QList<QStringList> baris;
    QString tanggal1;
    QString tanggal2;
    QString pihak;
    QString totalAwal;
    QString totalDibayar;
    QString totalSisa;
    std::optional<std::array<QString, 3>> kepala;
    QString oleh;
    QDateTime waktu;
};

// Lays the list out on p and ends the document; an empty list begins no page and starts no job.
// Throws print::GagalCetak when the document cannot reach its printer.
void cetakDaftarUtang(print::Printer& p, JenisUtang j, const IsiCetakDaftarUtang& isi);

// What the receipt takes from the payment dialog: the payment number and date, the paid item's
// number, the party, the amount as typed, the header and footer lines as stored (none without a
// 'Header' row) and the operator.
struct IsiNotaAngsuran {
    QString nomor;
    QDate tanggal;
    QString faktur;
    QString pihakKode;
    QString pihakNama;
    QString tunai;
    std::optional<std::array<QString, 6>> kepalaKaki; // header lines 1-3, footer lines 1-3
    QString oleh;
};

void cetakNotaAngsuran(print::Printer& p, JenisUtang j, const IsiNotaAngsuran& isi);

} // namespace wp
