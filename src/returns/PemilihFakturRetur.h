// The invoice picker of both return windows: every invoice header of the kind's table, narrowed by a
// search over its number, party and terms; a pick writes the number into the return window's
// TxtFaktur (first the empty text, so the same number loads again), whose change loads the invoice.
#pragma once

#include "returns/JenisRetur.h"
#include "documents/PemilihJual.h"

namespace wp {

// The cells of one invoice header after "NO": number, date (the regional short date, the time only
// when stored), party code and name, terms; a NULL leaves its cell empty.
QStringList selFakturPemilih(const JenisRetur& jenis, const db::Baris& b);

class PemilihFakturRetur : public PemilihJual {
    Q_OBJECT
public:
    Q_INVOKABLE void Header();
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;

protected:
    // nama: the picker's registry name; pemilik: its return window's.
    PemilihFakturRetur(const JenisRetur& jenis, const QString& nama, const QString& pemilik, QWidget* parent);
    void pilih() override;

private:
    // The columns the cells read, and the cells of a row.
    QString kolom() const;
    BuatSel sel() const;

    const JenisRetur& jenis_;
};

// The sales return's picker (PenjualanGlobal, over CcReturJual).
class CcReturJualBarang : public PemilihFakturRetur {
    Q_OBJECT
public:
    explicit CcReturJualBarang(QWidget* parent = nullptr);
};

// The purchase return's picker (PembelianGlobal, over BbReturBeli).
class BbReturBeliBarang : public PemilihFakturRetur {
    Q_OBJECT
public:
    explicit BbReturBeliBarang(QWidget* parent = nullptr);
};

} // namespace wp
