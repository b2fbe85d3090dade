// The supplier list window: every supplier by code, the search, and the way in to adding, editing and
// deleting suppliers by the operator's rights.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include "platform/db/Koneksi.h"

namespace wp {

class AaSuplier : public ui::JendelaDaftar {
    Q_OBJECT
public:
    explicit AaSuplier(QWidget* parent = nullptr);

    void Header() override;
    void IsiLV1() override;
    void LakukanPencarian() override;
    void AturKetersediaanTombol() override;
    // A list row's cells from column 1 on, from the supplier's stored row.
    static QStringList selSuplier(const db::Baris& b);

    void CmdTambah_Click() override;
    void CmdRubah_Click() override;
    void CmdHapus_Click() override;

public slots:
    // Deletes the supplier of the selected row, says so and refills the list (the delete dialog's HAPUS).
    void HAPUSDELETETERPILIH();

protected:
    void BukaKoneksiSaatMuat() override;
};

}  // namespace wp
