// The sale lines (EeLaporanJualPerBarang) and the purchase lines (EeLaporanBeliPerBarang) of one item
// or of all items in a period: one class for the twins, whose differences are the shape and print
// layout of LaporanPerBarang / CetakanPerBarang (table, columns, totals, titles, rule). The item
// block, the list, the totals, the print on pages with their numbers, and the export of the table's
// own columns over the same period and item.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanJualPerBarang : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanJualPerBarang(bool beli = false, QWidget* parent = nullptr);

    // The item block first, then the list, the totals and the title.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void TampilkanDataPelangganTerpilih();
    void CmdEksport_Click();

    QLabel* LblOperator;
    QComboBox* TxtBarangKode;
    QLabel* TxtBarangKode2;
    QLabel* TxtBarangNama;
    QLabel* TxtBarangKategori;
    QLabel* TxtTotalJumlah;
    // The sales window's; null in the purchase window.
    QLabel* TxtTotalHPP = nullptr;
    QLabel* TxtTotalPPN = nullptr;
    QLabel* TxtTotalLABA = nullptr;
    QLabel* TxtTotalDiskonITEM = nullptr;
    QLabel* TxtTotalTotal = nullptr;
    // The purchase window's; null in the sales window.
    QLabel* TxtTotalIsi = nullptr;
    QFrame* FrameCetak;
    QPushButton* CmdEksport;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool beli_;
};

class EeLaporanBeliPerBarang : public EeLaporanJualPerBarang {
    Q_OBJECT
public:
    explicit EeLaporanBeliPerBarang(QWidget* parent = nullptr) : EeLaporanJualPerBarang(true, parent) {}
};

} // namespace wp
