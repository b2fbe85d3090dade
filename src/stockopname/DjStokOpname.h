// The stock opname window: the counts of a date range by reason and operator, or those matching a
// search text, with the sum of their value differences; the door to the entry, delete and report.
#pragma once

#include "masterdata/CariMaster.h"
#include "platform/db/Koneksi.h"
#include "platform/ui/JendelaDaftar.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QTimer;

namespace wp {

class DjStokOpname : public ui::JendelaDaftar {
    Q_OBJECT
public:
    explicit DjStokOpname(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void LakukanPencarian() override;
    Q_INVOKABLE void TampilkanUserName();
    Q_INVOKABLE void Header() override;
    // The window asks for no right: every button stays.
    Q_INVOKABLE void AturKetersediaanTombol() override { aturTombolHak(true, true, true); }

    void Form_Activate() override;
    void CmdTambah_Click() override;
    void CmdRubah_Click() override;
    void CmdHapus_Click() override;
    void CmdCetak_Click();
    void Timer1_Timer();
    void aturTata(int tinggiTwip, int lebarTwip) override;
    // A list row's cells from column 1 on, from the stored count.
    static QStringList selOpname(const db::Baris& b);

    QFrame* Frame1;
    QDateEdit* TxtTanggal1;
    QDateEdit* TxtTanggal2;
    QLineEdit* TxtTgl1;
    QLineEdit* TxtTgl2;
    QTimer* Timer1;
    QComboBox* TxtAlasan;
    QComboBox* TxtOperator;
    QLabel* TxtTotalGrandTotal;
    QPushButton* CmdCetak;

protected:
    void BukaKoneksiSaatMuat() override;

private:
    void isiDari(const std::function<QueryCari(db::Koneksi&)>& query);
};

} // namespace wp
