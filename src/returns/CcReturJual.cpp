// The two return windows: what tells them apart.
#include "returns/CcReturJual.h"

namespace wp {

// Both constructors fill one list of settings and pass it to JendelaRetur, which holds the shared
// behaviour; the classes add just names for its controls and operations. The entries are
// positional, so two texts or two flags swapped by mistake still compile. The first entry is the
// address of what ReturJual() or ReturBeli() refers to, so that object must outlive its use by the
// window.
CcReturJual::CcReturJual(QWidget* parent)
    : JendelaRetur({&ReturJual(),
                    QStringLiteral("CcReturJual"),
                    QStringLiteral("Retur Penjualan"),
                    7680,
                    QStringLiteral("CcReturJualBarang"),
                    QStringLiteral("TxtFakturReturJual"),
                    QStringLiteral("Pelanggan"),
                    {QStringLiteral("Kode Pel "), QStringLiteral("Nama Pel"), QStringLiteral("Alamat Pel"),
                     QStringLiteral("Telpon Pel")},
                    QStringLiteral("Faktur Penjualan"),
                    QStringLiteral("Piutang"),
                    QStringLiteral("Total Mengurangi Piutang"),
                    false,
                    true,
                    false,
                    QStringLiteral("Keluar dari jendela Penjualan ?     "),
                    QStringLiteral("Batalkan Penjualan")},
                   parent)
{
}

// The three flags are the reverse of the sales return's: true, false, true against false, true,
// false. The party is the supplier and the reduced amount Hutang in place of Piutang.
BbReturBeli::BbReturBeli(QWidget* parent)
    : JendelaRetur({&ReturBeli(),
                    QStringLiteral("BbReturBeli"),
                    QStringLiteral("Retur Pembelian"),
                    7875,
                    QStringLiteral("BbReturBeliBarang"),
                    QStringLiteral("TxtFakturReturBeli"),
                    QStringLiteral("Suplier"),
                    {QStringLiteral("Kode Suplier"), QStringLiteral("Nama Suplier"),
                     QStringLiteral("Alamat Suplier"), QStringLiteral("Telpon Suplier")},
                    QStringLiteral("Faktur Pembelian"),
                    QStringLiteral("Hutang"),
                    QStringLiteral("Total Mengurangi Hutang"),
                    true,
                    false,
                    true,
                    QStringLiteral("Keluar dari jendela Pembelian ?     "),
                    QStringLiteral("Batalkan Retur Pembelian")},
                   parent)
{
}

} // namespace wp
