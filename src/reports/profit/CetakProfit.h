// The prints of the ranking, customer sales, cash flow and profit and loss reports. The ranking and
// the customer sales print on the report print skeleton; the cash flow's page (left column 3, a rule
// of "-", the colon blocks, three layouts of one list) and the statement's page (no numbering, label,
// "Rp" and amount) are laid out here on the page model. Each print takes what its window shows.
#pragma once

#include "reports/CetakLaporan.h"

namespace wp {

TataCetakLaporan CetakanRating();
TataCetakLaporan CetakanJualPelanggan();

// The three prints of the cash flow window: the whole cash flow, the income and the expense list.
enum class CetakanKas { Semua, Pemasukan, Pengeluaran };

// The cash book list by its cells (NO, FAKTUR, TANGGAL, JENIS, KATEGORI, PEMASUKAN, PENGELUARAN,
// KETERANGAN, OPERATOR), the title, TxtTgl1/TxtTgl2, TxtOperator and the three totals' captions
// (TxtPemasukan, TxtPengeluaran, TxtSaldo): 50 rows a page, a new page after 39 or more, the totals
// block on every page. An empty list begins no page. Throws print::GagalCetak.
void CetakKas(print::Printer& p, CetakanKas jenis, const IsiCetakLaporan& isi);

// The statement: one row line per list row (Keterangan at 5, "Rp" at 80, the amount at 90) under the
// header lines, title and period; 25 lines with three header values. Throws print::GagalCetak.
void CetakLabaRugi(print::Printer& p, const IsiCetakLaporan& isi);

} // namespace wp
