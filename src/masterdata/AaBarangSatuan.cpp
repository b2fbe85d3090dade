// The unit dialog.
#include "masterdata/AaBarangSatuan.h"

#include "masterdata/AaBarangInput.h"

namespace wp {

// Adds no behaviour of its own: it hands DialogDaftarNilai the names, the message texts and the
// item form's IsiSatuan as a member pointer, and the base does the rest.
AaBarangSatuan::AaBarangSatuan(QWidget* parent)
    : DialogDaftarNilai({QStringLiteral("AaBarangSatuan"), QStringLiteral("Input Satuan"), QStringLiteral("Satuan"),
                         QStringLiteral("TxtSatuan1"), QStringLiteral("Satuan "), QStringLiteral("Masukkan satuan "),
                         QStringLiteral("Satuan  berhasil dihapus "), &AaBarangInput::IsiSatuan, 3960},
                        parent)
{
}

}  // namespace wp
