// The parameters of the two returns.
#include "returns/JenisRetur.h"

namespace wp {

// Holds the two fixed parameter sets that tell a sales return from a purchase return. Each
// function builds its set on the first call and hands out a reference to that same object
// afterwards, so a caller may keep the reference for the rest of the run. The sets are read-only,
// and the choice of function is the only switch between the two kinds.
const JenisRetur& ReturJual()
{
    // The values are matched to the fields of JenisRetur by position alone. Most are strings, so
    // two swapped entries would still compile and send a query to the wrong table or column; a new
    // field needs its value at the same place in both sets.
    static const JenisRetur j{
        QStringLiteral("FakturReturJual"),
        QStringLiteral("RTJ"),
        QStringLiteral("ReturJualGlobal"),
        QStringLiteral("PenjualanGlobal"),
        QStringLiteral("PenjualanDetail"),
        QStringLiteral("PelangganKode"),
        QStringLiteral("PelangganNama"),
        QStringLiteral("MASTERPELANGGAN"),
        QStringLiteral("SaldoPiutang"),
        QStringLiteral("Piutang"),
        QStringLiteral("PiutangAwal"),
        QStringLiteral("Piutang"),
        QStringLiteral("TotalMengurangiPiutang"),
        QStringLiteral("non piutang"),
        QStringLiteral("; mengurangi piutang="),
        QStringLiteral("piutang"),
        +1,
        QStringLiteral("ReturPenjualan"),
        false,
        QStringLiteral("Retur dari penjualan: "),
        QStringLiteral("Pengeluaran"),
        QStringLiteral("pengeluaran"),
        true,
        QStringLiteral("Jual"),
    };
    return j;
}

const JenisRetur& ReturBeli()
{
    // The signs run opposite to the sales set: -1 takes the goods out of stock and the first true
    // brings the refund into the cash book. The later false leaves the quantities of the purchase
    // invoice's lines as they are.
    static const JenisRetur j{
        QStringLiteral("FakturReturBeli"),
        QStringLiteral("RTB"),
        QStringLiteral("ReturBeliGlobal"),
        QStringLiteral("PembelianGlobal"),
        QStringLiteral("PembelianDetail"),
        QStringLiteral("SuplierKode"),
        QStringLiteral("SuplierNama"),
        QStringLiteral("MASTERSUPLIER"),
        QStringLiteral("SaldoHutang"),
        QStringLiteral("Hutang"),
        QStringLiteral("HutangAwal"),
        QStringLiteral("Hutang"),
        QStringLiteral("TotalMengurangiHutang"),
        QStringLiteral("non Hutang"),
        QStringLiteral("; mengurangi Hutang="),
        QStringLiteral("hutang"),
        -1,
        QStringLiteral("ReturPembelian"),
        true,
        QStringLiteral("Retur dari Pembelian: "),
        QStringLiteral("Pemasukan"),
        QStringLiteral("Pemasukan"),
        false,
        QStringLiteral("Beli"),
    };
    return j;
}

} // namespace wp
