// The item report: the items by category and supplier with prices, stock and stock values, the two
// value totals; the item list, the price catalogue and the two stock-count sheets.
#pragma once

#include "reports/JendelaLaporan.h"

namespace wp {

class EeLaporanBarang : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBarang(QWidget* parent = nullptr);

    Q_INVOKABLE void CmdCetakKatalog_Click();
    Q_INVOKABLE void CetakLAPORANStok();
    Q_INVOKABLE void CetakLAPORANStok2();

    QComboBox* TxtKategori;
    QComboBox* TxtSuplier;
    QLabel* TxtTotalNilaiBeli;
    QLabel* TxtTotalNilaiJual;
    QPushButton* CmdCetakKatalog;
    QPushButton* CmdCetakStok;
    QPushButton* CmdCetakStok2;
};

// The items below their minimum stock, by category and supplier; each activation writes an event-log
// row after its reload.
class EeLaporanBarangStokLimit : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBarangStokLimit(QWidget* parent = nullptr);

    QComboBox* TxtKategori;
    QComboBox* TxtSuplier;
};

// The items whose expiry date lies in a period, by category and supplier, with their stock total;
// both filters go back to "SEMUA" at every activation.
class EeLaporanBarangExpired : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanBarangExpired(QWidget* parent = nullptr);

    QLabel* TxtJudul;
    QComboBox* TxtKategori;
    QComboBox* TxtSuplierKode;
    QLabel* TxtTotalGrandTotal;
};

} // namespace wp
