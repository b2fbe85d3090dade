// The unit dialog of the item entry form: the category dialog's twin over the table Satuan.
#pragma once

#include "masterdata/AaBarangKategori.h"

namespace wp {

class AaBarangSatuan : public DialogDaftarNilai {
    Q_OBJECT
public:
    explicit AaBarangSatuan(QWidget* parent = nullptr);
};

}  // namespace wp
