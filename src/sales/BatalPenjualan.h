// The void of one posted sale without widgets: its lines' quantities back into stock, its cash-book
// or receivable row, header, lines and stock-out rows deleted, all in one transaction.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>

namespace wp {

// The sale's lines (every column of its PenjualanDetail rows), in the database's order.
db::Rows BacaBarisPenjualan(db::Koneksi& k, const QString& faktur);

// True when a sale with this invoice number is stored: its header or at least one line.
bool PenjualanAda(db::Koneksi& k, const QString& faktur);

enum class HasilBatalPenjualan { Dibatalkan, TidakDitemukan };

// Voids the sale in one transaction on k; the invoice number is compared as given (not trimmed).
// The lines are re-read under lock and each line's quantity is added back to its item's stock (an
// item on two lines gets both; a line whose item is gone is skipped). Deleted: the first Kas,
// Piutang and PenjualanGlobal row of the invoice, all its PenjualanDetail rows and its stock-out
// rows in KeluarMasuk (Status "Keluar", Keterangan "Penjualan"); a sales return's rows stay. The
// customer's SaldoPiutang drops by what the receivable row still held. Ratings, the invoice counter
// and received instalments stay. Nothing changes when no such sale is stored (TidakDitemukan).
// On failure nothing of the void stays and db::DbError is thrown.
HasilBatalPenjualan BatalkanPenjualan(db::Koneksi& k, const QString& faktur);

// Whether a void of this invoice lost the answer to its commit and is undecided: BatalkanPenjualan
// then first looks whether it was stored (and reports it voided) before it voids anything.
bool BatalPenjualanBelumPasti(const QString& faktur);

}  // namespace wp
