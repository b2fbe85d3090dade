// The sales register: the posted sales of a date range by terms and operator, or those matching a
// search text, with the sum of their grand totals. Its selected row is the sale that "Tampilkan di
// Kasir" reopens in the cashier, "Lihat Detail" lists and "Hapus" voids.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace wp {

class CcJualTabel : public QWidget {
    Q_OBJECT
public:
    explicit CcJualTabel(QWidget* parent = nullptr);

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void IsiLV1();
    Q_INVOKABLE void LakukanPencarian();
    Q_INVOKABLE void LIHAT();
    Q_INVOKABLE void TampilkanUserName();
    Q_INVOKABLE void Header();
    Q_INVOKABLE void AturKetersediaanTombol();

    // ---- events that other windows and tests run ---------------------------------------------------
    void Form_Activate();
    void CmdLihat_Click();
    void CmdDetail_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();
    void Timer1_Timer();

    // The register's record: a column of the selected row (1 Faktur, 6 PelangganKode, 7 PelangganNama);
    // false when no row is selected.
    bool selTerpilih(int kolom, QString& teks) const;
    // The resize rule, from the window's height and width in twips.
    void aturTata(int tinggiTwip, int lebarTwip);

    // ---- controls ----------------------------------------------------------------------------------
    QLabel* TxtJudul;
    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* TxtTgl1;
    QLineEdit* TxtTgl2;
    QDateEdit* TxtTanggal1;
    QDateEdit* TxtTanggal2;
    QTimer* Timer1;
    QLabel* Label3;
    QComboBox* TxtTunaiKredit;
    QLabel* Label5;
    QComboBox* TxtOperator;
    QLabel* Label4;
    QLabel* TxtTotalGrandTotal;
    QTreeWidget* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdLihat;
    QPushButton* CmdDetail;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void isiDari(const db::Rows& rows);
    void hitungTotal();
    void ikutiPilihan();  // the detail window follows the selected row
    bool adaBaris() const;
};

}  // namespace wp
