// The two sides of payables and receivables.
#include "debts/JenisUtang.h"

namespace wp {

// Both records are built on the first call and live until the program ends, so callers may keep
// the reference. They are filled by position, like the struct declares them.
const SifatUtang& sifatUtang(JenisUtang j)
{
    // The table and its remainder column share the name "Hutang". The true marks the instalment as
    // money going out, which puts it in the cash book as spending.
    static const SifatUtang hutang{QStringLiteral("Hutang"),
                                   QStringLiteral("SuplierKode"),
                                   QStringLiteral("SuplierNama"),
                                   QStringLiteral("HutangAwal"),
                                   QStringLiteral("HutangDibayar"),
                                   QStringLiteral("Hutang"),
                                   QStringLiteral("MASTERSUPLIER"),
                                   QStringLiteral("SaldoHutang"),
                                   QStringLiteral("BayarHutang"),
                                   QStringLiteral("FakturHutang"),
                                   QStringLiteral("BH-"),
                                   QStringLiteral("Pembelian"),
                                   true,
                                   QStringLiteral("Bayar Hutang: ")};
    // The false books the instalment as income; "Piutang" is again both table and remainder
    // column.
    static const SifatUtang piutang{QStringLiteral("Piutang"),
                                    QStringLiteral("PelangganKode"),
                                    QStringLiteral("PelangganNama"),
                                    QStringLiteral("PiutangAwal"),
                                    QStringLiteral("PiutangDibayar"),
                                    QStringLiteral("Piutang"),
                                    QStringLiteral("MASTERPELANGGAN"),
                                    QStringLiteral("SaldoPiutang"),
                                    QStringLiteral("BayarPiutang"),
                                    QStringLiteral("FakturPiutang"),
                                    QStringLiteral("BP-"),
                                    QStringLiteral("Penjualan"),
                                    false,
                                    QStringLiteral("Bayar Piutang: ")};
    // Any value other than Hutang gets the receivable record, so a third side would need its own
    // branch here.
    return j == JenisUtang::Hutang ? hutang : piutang;
}

} // namespace wp
