// The item list window: every item by name, the search, and the way in to adding, editing and deleting
// items by the operator's rights; with its delete confirmation AaBarangHapus.
#pragma once

#include "platform/db/Koneksi.h"
#include "masterdata/DialogHapusMaster.h"
#include "platform/ui/JendelaDaftar.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace wp {

class AaBarang : public ui::JendelaDaftar {
    Q_OBJECT
public:
    explicit AaBarang(QWidget* parent = nullptr);

    void Header() override;
    void IsiLV1() override;
    void LakukanPencarian() override;
    void AturKetersediaanTombol() override;
    // A list row's cells from column 1 on, from the item's stored row.
    static QStringList selBarang(const db::Baris& b);
    // The list's read in its order (by name, equal names by code). denganIndeks: on the server the rows
    // are read through the index of that order (a sort of every item grows faster than the items).
    static QString sqlDaftar(const db::Koneksi& k, bool denganIndeks = true);

    void CmdTambah_Click() override;
    void CmdRubah_Click() override;
    void CmdHapus_Click() override;

public slots:
    // Deletes the item of the selected row, says so and refills the list (the delete dialog's HAPUS).
    void HAPUSDELETETERPILIH();

protected:
    void BukaKoneksiSaatMuat() override;

private:
    // The stored row of the selected code (none when it is gone); nullopt, after saying so, when the
    // database cannot be reached.
    std::optional<db::Rows> barisTerpilih();
};

}  // namespace wp
