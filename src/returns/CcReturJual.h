// The two return windows on the shared one: the sales return (goods of a sales invoice come back
// from the customer) and the purchase return (goods of a purchase invoice go back to the supplier).
// Each carries its own names for the controls and operations that differ.
#pragma once

#include "returns/JendelaRetur.h"

namespace wp {

class CcReturJual : public JendelaRetur {
    Q_OBJECT
public:
    explicit CcReturJual(QWidget* parent = nullptr);

    Q_INVOKABLE void TampilkanDataPENJUALAN() { tampilkanFaktur(); }
    Q_INVOKABLE void TampilkanDataPelanggan() { tampilkanPihak(); }
    Q_INVOKABLE void TampilkanDataPenjualanGlobal() { tampilkanKepala(); }
    Q_INVOKABLE void TampilkanDataPenjualanDetail() { tampilkanBarisFaktur(); }

    QLineEdit*& TxtFakturReturJual{TxtNoRetur};
    QLabel*& TxtPelangganKode{TxtPihakKode};
    QLabel*& TxtPelangganNama{TxtPihakNama};
    QLabel*& TxtPelangganAlamat{TxtPihakAlamat};
    QLabel*& TxtPelangganTelpon{TxtPihakTelpon};
    QLabel*& LblPiutang{LblTagihan};
    QLineEdit*& TxtPiutang{TxtTagihan};
};

class BbReturBeli : public JendelaRetur {
    Q_OBJECT
public:
    explicit BbReturBeli(QWidget* parent = nullptr);

    Q_INVOKABLE void TampilkanDataPembelian() { tampilkanFaktur(); }
    Q_INVOKABLE void TampilkanDataSuplier() { tampilkanPihak(); }
    Q_INVOKABLE void TampilkanDataPembelianGlobal() { tampilkanKepala(); }
    Q_INVOKABLE void TampilkanDataPembelianDetail() { tampilkanBarisFaktur(); }

    QLineEdit*& TxtFakturReturBeli{TxtNoRetur};
    QLabel*& TxtSuplierKode{TxtPihakKode};
    QLabel*& TxtSuplierNama{TxtPihakNama};
    QLabel*& TxtSuplierAlamat{TxtPihakAlamat};
    QLabel*& TxtSuplierTelpon{TxtPihakTelpon};
    QLabel*& LblHutang{LblTagihan};
    QLineEdit*& TxtHutang{TxtTagihan};
};

} // namespace wp
