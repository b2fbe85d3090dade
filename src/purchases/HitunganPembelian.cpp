/*
 * Works out purchase figures from number texts, with no state kept between calls. Line totals as
 * HitungBarisBeli gives them are what HitungFakturBeli sums through HitungKeranjang. HargaRataRata
 * stands apart and gives an item its new stock, cost and prices.
 */
#include "purchases/HitunganPembelian.h"

#include "platform/convert/Konversi.h"

namespace wp {

using convert::Round;
using convert::teksAngka;
using convert::Val;

HasilBarisBeli HitungBarisBeli(const QString& jumlah, const QString& nama, const QString& hargaBeli,
                               const QString& diskPersen)
{
    const double q = Val(jumlah);
    if (!(q > 0) || nama.isEmpty())
        return {};
    HasilBarisBeli h;
    const double p = Val(hargaBeli);
    // Each step reads the previous result back from its text. Price 10000, 5 percent, quantity 3:
    // discount 500, net 9500, total 28500.
    h.disk = teksAngka(p * Val(diskPersen) / 100);
    h.hargaBersih = teksAngka(p - Val(h.disk));
    h.total = teksAngka(Val(h.hargaBersih) * q);
    return h;
}

HasilKeranjang HitungFakturBeli(const QStringList& totalBaris, const QString& diskonPersen,
                                const QString& tunai)
{
    QList<SelJumlah> sel;
    sel.reserve(totalBaris.size());
    for (const QString& t : totalBaris)
        sel.append({QString(), t, QString()});
    HasilKeranjang h = HitungKeranjang(sel, diskonPersen, tunai);
    // The purchase window has no cost or profit sums.
    h.totalHargaBeli.reset();
    h.totalLaba.reset();
    return h;
}

HargaBarang HargaRataRata(const HargaBarang& lama, double q, double n)
{
    const double S = Val(lama.Jumlah);
    const double C = Val(lama.HargaBeli);
    const double P1 = Val(lama.HargaJual);
    const double P2 = Val(lama.HargaJual2);
    const double stok = S + q;

    HargaBarang baru = lama;
    baru.Jumlah = teksAngka(stok);
    // Stock 10 at cost 1000 plus 10 at 1200 gives 1100; a price of 1500 keeps its markup of 0.5
    // and becomes 1650.
    const double c = stok != 0 ? (C * S + n * q) / stok : n;
    baru.HargaBeli = teksAngka(Round(c));
    if (C != 0) {
        const double r1 = (P1 - C) / C;
        const double r2 = (P2 - C) / C;
        baru.HargaJual = teksAngka(Round(c + c * r1));
        baru.HargaJual2 = teksAngka(Round(c + c * r2));
    }
    return baru;
}

} // namespace wp
