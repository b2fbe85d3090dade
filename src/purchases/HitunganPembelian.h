// The purchase window's arithmetic without widgets: the entry line's discount, net price and
// total, the invoice totals, and the weighted average the posting gives each item. Every step works
// on the texts the window holds and writes plain number text, unrounded, so the values are exactly
// those the boxes show.
#pragma once

#include "documents/HitunganPenjualan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wp {

// The three results of the entry line; all empty while the quantity is not above 0 or the name is
// empty.
struct HasilBarisBeli {
    QString disk;        // discount per unit: price x percent / 100
    QString hargaBersih; // price less the discount
    QString total;       // net price x quantity
};
HasilBarisBeli HitungBarisBeli(const QString& jumlah, const QString& nama, const QString& hargaBeli,
                               const QString& diskPersen);

// The invoice totals from the lines' totals (column 8), the invoice percent and the cash: the same
// steps as the cashier's (a percent above 100 rounded half to even, modulo 100).
HasilKeranjang HitungFakturBeli(const QStringList& totalBaris, const QString& diskonPersen,
                                const QString& tunai);

// One item before and after a purchase line, as the stored texts hold them.
struct HargaBarang {
    QString Jumlah;
    QString HargaBeli;
    QString HargaJual;
    QString HargaJual2;
};

// The stock, weighted-average cost and rescaled selling prices after q units at the net price n:
// S + q unrounded; C' = (C x S + n x q) / (S + q) and Pi' = C' + C' x (Pi - C) / C from the
// unrounded C', each rounded half to even. A stored cost of 0 gives no markup: the cost follows the
// formula and the prices stay as stored. A resulting stock of 0 gives no average: the cost is the
// net price and the prices keep their markup over it (stay as stored when the cost was 0).
HargaBarang HargaRataRata(const HargaBarang& lama, double q, double n);

} // namespace wp
