// The payables and receivables reports (one class for the twins, over Hutang or Piutang) and the
// instalment histories (one class for BayarHutang and BayarPiutang), on the report frame.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanHutang : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanHutang(bool piutang = false, QWidget* parent = nullptr);

    QLabel* LblTunaiKredit;
    QComboBox* TxtLunasBelumLunas;
    // TxtHutangAwal / TxtHutangDibayar / TxtHutang, or the Piutang ones.
    QLabel* TxtAwal;
    QLabel* TxtDibayar;
    QLabel* TxtSisa;
};

// The receivables report: the same window over Piutang.
class EeLaporanPiutang : public EeLaporanHutang {
    Q_OBJECT
public:
    explicit EeLaporanPiutang(QWidget* parent = nullptr) : EeLaporanHutang(true, parent) {}
};

class EeLaporanBayarHutang : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBayarHutang(bool piutang = false, QWidget* parent = nullptr);

    // The block first, then the frame's reload; the title stays.
    Q_INVOKABLE void IsiLV1() override;
    // TampilkanDataSuplierTerpilih, or TampilkanDataPelangganTerpilih in the receivables window.
    Q_INVOKABLE void TampilkanDataSuplierTerpilih();
    Q_INVOKABLE void TampilkanDataPelangganTerpilih() { TampilkanDataSuplierTerpilih(); }

    QLabel* LblOperator;
    QComboBox* TxtKode; // TxtSuplierKode / TxtPelangganKode
    QLabel* TxtKode2;   // the block: TxtSuplierKode2 / TxtPelangganKode2 ...
    QLabel* TxtNama;
    QLabel* TxtAlamat;
    QLabel* TxtTelpon;
    QLabel* TxtTotalTunai;

private:
    bool piutang_;
};

class EeLaporanBayarPiutang : public EeLaporanBayarHutang {
    Q_OBJECT
public:
    explicit EeLaporanBayarPiutang(QWidget* parent = nullptr) : EeLaporanBayarHutang(true, parent) {}
};

} // namespace wp
