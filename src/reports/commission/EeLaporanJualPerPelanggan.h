// The detailed sales-per-customer report window: the invoices of a date range by customer code and
// payment terms on the report frame, the chosen customer's record, the seven totals, the title by
// the terms, and its prints (the six one-measure prints, GLOBAL and the plain print).
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanJualPerPelanggan : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanJualPerPelanggan(QWidget* parent = nullptr);

    // The customer's record first, then the list, the totals and the title.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void TampilkanDataPelangganTerpilih();
    // The plain print (the button "Cetak").
    Q_INVOKABLE void CetakLAPORAN();
    // The one-measure print of member i of UkuranCetakPerPelanggan(), and the GLOBAL print.
    void cetakUkuran(int i);
    void cetakGlobal();

    void aturTata(int tinggiTwip, int lebarTwip);

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblOperator;
    QComboBox* TxtPelangganKode;
    QLabel* Label8;
    QLabel* Label6;
    QLabel* Label10;
    QLabel* Label12;
    QLabel* TxtPelangganKode2;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalHPP;
    QLabel* TxtTotalPPN;
    QLabel* TxtTotalLaba;
    QLabel* TxtTotalDiskonITEM;
    QLabel* TxtTotalDiskonFAKTUR;
    QLabel* TxtTotalBiayaRESEP;
    QLabel* TxtTotalGrandTotal;
    QFrame* FrameCetak;
    QPushButton* CmdCetakzzz;
    QPushButton* CmdCetakHPP;
    QPushButton* CmdCetakPPN;
    QPushButton* CmdCetakLaba;
    QPushButton* CmdCetakDiskonItem;
    QPushButton* CandyButton1;
    QPushButton* CmdCetakBiayaResep;

    // The amount columns the table lacks (asked once, at load).
    const QStringList& kolomTiada() const { return tiada_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void cetak(const std::function<void(print::Printer&, const IsiCetakLaporan&)>& f);
    QStringList tiada_;
};

} // namespace wp
