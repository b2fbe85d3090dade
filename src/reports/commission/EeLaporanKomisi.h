// The commission report window: the invoices of the two customer kinds of a date range on the report
// frame, each kind's profit and the beneficiaries' shares in two framed groups, and its print.
#pragma once

#include "reports/JendelaLaporan.h"

#include <array>

namespace wp {

class EeLaporanKomisi : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanKomisi(QWidget* parent = nullptr);

    // The list and the ten value labels from the two dates.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void CetakLaporanDetail();

    // The ten value labels, in the order of LabelKomisi().
    QLabel* nilai(int i) const { return nilai_.at(static_cast<size_t>(i)); }

    QFrame* FrameUmum;
    QFrame* jcFrames1;
    QLabel* Label11;
    QLabel* TxtTotalLabaUMUM;
    QLabel* Label6;
    QLabel* TxtKomisiDokter;
    QLabel* Label3;
    QLabel* TxtKomisiRS;
    QLabel* Label5;
    QLabel* TxtKomisiRuangan;
    QLabel* Label9;
    QLabel* TxtKomisiKaryawanNonMedis;
    QLabel* Label8;
    QLabel* TxtKomisiKaryawanInstalasiFarmasi;
    QLabel* Label7;
    QLabel* TxtKomisiDirekturRS;
    QLabel* Label10;
    QLabel* TxtTotalLabaRS;
    QLabel* Label16;
    QLabel* TxtKomisiRS2;
    QLabel* Label12;
    QLabel* TxtKomisiKaryawanInstalasiFarmasi2;
    // Hidden, "--": nothing shows or changes them.
    QLabel* Label4;
    QLabel* TxtTotalKomisi;
    QLabel* Label15;
    QLabel* TxtTotalHPP;

private:
    std::array<QLabel*, 10> nilai_{};
    bool adaJenis_ = true;    // PenjualanGlobal carries PelangganJenis (asked once, at load)
    bool diberitahu_ = false; // the missing column was told, once per opening
};

} // namespace wp
