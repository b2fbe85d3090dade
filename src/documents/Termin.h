// The payment terms of a document, one rule for every reader: the cashier's save and print, the
// purchase and return entries and postings, and the register filters. Cash or credit, the stored text,
// the days a listed terms text sets and the due date they give.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace wp {

// Cash or credit, decided once for every reader of the terms (the save, the print checks, the
// reopened sale): the terms trimmed equal "TUNAI" without regard to case.
bool PenjualanTunai(const QString& tunaiKredit);
// The terms as they are stored and decided on: trimmed.
QString TermsTersimpan(const QString& tunaiKredit);
// The days a listed terms text sets ("1 Minggu" 7, "2 Minggu" 14, "3 Minggu" 21, "4 Minggu" 28,
// "1 Bulan" 30), looked up on the stored terms without regard to case, so " 1 Minggu" sets 7 too;
// nullopt for any other text (its days are typed). Every entry window's terms box reads it.
std::optional<int> HariTermin(const QString& tunaiKredit);

// What the stored days give: the document date plus the leading number of the days text (0 when none).
QDate JatuhTempoPenjualan(const QDate& tanggal, const QString& nHari);

}  // namespace wp
