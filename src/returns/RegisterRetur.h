// The register of saved returns, for both returns: the header rows of a date range (both bounds
// inclusive) or those whose number, invoice and party contain a searched text, with the totals of
// the value, the cash and the reduction of the open item. It only reads; a double-click does nothing.
// Built on the document registers' shared shape; the kind gives its table, columns and words.
#pragma once

#include "returns/JenisRetur.h"
#include "documents/TabelTransaksi.h"

class QLabel;

namespace wp {

class RegisterRetur : public TabelTransaksi {
    Q_OBJECT
public:
    Q_INVOKABLE void LIHAT() override {}
    Q_INVOKABLE void TampilkanUserName() {}

    QLabel* TxtTotalNilaiRetur;
    QLabel* TxtTotalDibayar;
    QLabel* TxtTotalMengurangi; // objectName TxtTotalMengurangiPiutang / TxtTotalMengurangiHutang

protected:
    RegisterRetur(const JenisRetur& jenis, const QString& nama, const QString& judul, QWidget* parent);
    void saatDobelKlik() override {}
    void saatTerisi() override;
};

// The sales returns' register, "TABEL RETUR JUAL".
class CcReturJualTabel : public RegisterRetur {
    Q_OBJECT
public:
    explicit CcReturJualTabel(QWidget* parent = nullptr);
};

// The purchase returns' register, "TABEL RETUR BELI".
class BbReturBeliTabel : public RegisterRetur {
    Q_OBJECT
public:
    explicit BbReturBeliTabel(QWidget* parent = nullptr);
};

} // namespace wp
