// The customer list window: every customer with the newest code first, wholesale customers in blue,
// the search, and the way in to adding, editing and deleting customers by the operator's rights.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include "platform/db/Koneksi.h"

namespace wp {

class AaPelanggan : public ui::JendelaDaftar {
    Q_OBJECT
public:
    explicit AaPelanggan(QWidget* parent = nullptr);

    void Header() override;
    void IsiLV1() override;
    void LakukanPencarian() override;
    void AturKetersediaanTombol() override;

    void CmdTambah_Click() override;
    void CmdRubah_Click() override;
    void CmdHapus_Click() override;

public slots:
    // Deletes the customer of the selected row, says so and refills the list (the delete dialog's HAPUS).
    void HAPUSDELETETERPILIH();

protected:
    void BukaKoneksiSaatMuat() override;
};

// The cells of one customer row, columns 2 to 9 of the list.
QStringList selPelanggan(const db::Baris& b);
// A customer row's colour (ForegroundRole, every column): blue for a wholesale customer, else black.
QVariant warnaPelanggan(const db::Baris& b, int kolom, int peran);

}  // namespace wp
