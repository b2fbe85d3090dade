// The stock movement report: the movements of a period by direction, operator and item code, the
// totals in and out, the title and the one print button of the direction, and the item named by the
// code filter; its three prints.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanKeluarMasuk : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanKeluarMasuk(QWidget* parent = nullptr);

    // The item labels first, then the frame's reload.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void TampilkanDataPelangganTerpilih();
    Q_INVOKABLE void CmdCetakMasuk_Click();
    Q_INVOKABLE void CmdCetakKeluar_Click();

    QComboBox* TxtKeluarMasuk;
    QComboBox* TxtOperator;
    QComboBox* TxtBarangKode;
    QLabel* TxtBarangKode2;
    QLabel* TxtBarangNama;
    QLabel* TxtBarangKategori;
    QLabel* TxtMasuk;
    QLabel* TxtKeluar;
    QPushButton* CmdCetakMasuk;
    QPushButton* CmdCetakKeluar;
};

} // namespace wp
