// The gross profit report window: the invoices of a date range in invoice order with their cost of
// goods and profit on the report frame, the two totals, and its print with page numbers.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanLabaKotor : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanLabaKotor(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void CetakLaporanDetail();

    QLabel* Label15;
    QLabel* TxtTotalHPP;
    QLabel* Label11;
    QLabel* TxtTotalLaba;

private:
    QStringList tiada_; // PelangganJenis when the table lacks it (asked once, at load)
};

} // namespace wp
