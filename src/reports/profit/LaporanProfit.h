// The cash flow, profit and loss and customer sales reports without widgets: the cash book's shape on
// the frame (a period by direction and operator, its cells, three totals and title); the four sums of the
// profit and loss statement and its thirteen rows; the customer sales report's shape on the frame.
#pragma once

#include "platform/db/Koneksi.h"
#include "reports/Laporan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wp {

// ---- cash flow ---------------------------------------------------------------------------------------

// Which of the three print buttons a direction shows: SEMUA, PEMASUKAN, PENGELUARAN; nullopt for any
// other text (the buttons stay as they are).
enum class ArahKas { Semua, Pemasukan, Pengeluaran };
std::optional<ArahKas> ArahKasDari(const QString& teks);

// The Kas rows dated from mulai to akhir (both at midnight, both included) of the direction and the
// operator filter, every value bound. "SEMUA" adds no condition, in either filter; PENGELUARAN for all
// operators is every row whose direction is not PEMASUKAN, for one operator the rows stored as
// PENGELUARAN; any other text is an equality on the trimmed text.
KondisiQuery QueryKas(const QDate& mulai, const QDate& akhir, const QString& arah, const QString& op);

// The list cells of a cash book read: NO, FAKTUR, TANGGAL ("dd-mm-yyyy"), JENIS (upper case),
// KATEGORI, PEMASUKAN and PENGELUARAN (the leading number in plain form), KETERANGAN, OPERATOR; a
// NULL field leaves its cell empty.
// The totals: income, expense and their difference, "#,##0"; empty texts for an empty list. The
// title by the direction alone ("CASH FLOW", "KAS MASUK", "KAS KELUAR", else empty). The failure of
// the query (db::DbError) reaches the caller.
HasilLaporan BacaKas(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& arah,
                     const QString& op);
QStringList TotalKasDari(const QList<QStringList>& baris);
QString JudulKas(const QString& arah);

// The report frame's shape of the cash flow window: the joint condition of its two filters, the
// balance as the income total less the expense total, the title and the print button by direction.
BentukLaporan LaporanKas();

// ---- profit and loss ---------------------------------------------------------------------------------

struct TotalLabaRugi {
    double penjualan = 0; // GrandTotal of the period's sales, cash and credit
    double hpp = 0;       // their HPP
    double biaya = 0;     // Pengeluaran of the period's Biaya rows
    double pemasukan = 0; // Pemasukan of the period's Kas rows stored as "Pemasukan" (any case) whose
                          // Kategori is set and is not "Penjualan" (any case)
};

// The four sums of the period (both days at midnight, both included), each stored text read as the
// number it begins with. A failing query (db::DbError) reaches the caller.
TotalLabaRugi HitungLabaRugi(db::Koneksi& k, const QDate& mulai, const QDate& akhir);

// The thirteen list rows of the statement, seven cells each ("No", Keterangan, Rp, Nominal, Sp,
// Nominal, Sp); each amount computed from the unrounded sums and rounded by itself, half to even.
QList<QStringList> BarisLabaRugi(const TotalLabaRugi& t);

// The report frame's shape of the profit and loss window (no filter, no total).
BentukLaporan LaporanLabaRugi();

// ---- item ranking ------------------------------------------------------------------------------------

// The report frame's shape of the ranking window: the category filter and the hidden supplier filter,
// the print, export and "PROSES LIHAT" buttons; nothing reloads it but the button.
BentukLaporan LaporanRatingBarang();

// ---- customer sales ----------------------------------------------------------------------------------

// The sales of a period by terms (the cashier's cash rule) and customer code, with the grand total
// and profit totals and the title by the terms filter; the frame reads it.
BentukLaporan LaporanJualPelanggan();

// Its reload held whole, as the window reads it row by row. The failure of the query (db::DbError)
// reaches the caller.
HasilLaporan BacaJualPelanggan(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const QString& terms,
                               const QString& pelanggan);

} // namespace wp
