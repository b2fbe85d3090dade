// The settings window: operators, editing permissions, receipt header and footer, the main window's
// title, this workstation's cash drawer, the database location and the entry to clearing tables.
#pragma once

#include "shell/PengaturanToko.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class PanelOperator;

class FrmPengaturan : public QWidget {
    Q_OBJECT
public:
    explicit FrmPengaturan(QWidget* parent = nullptr);

public slots:
    // Operator panel
    void TambahUserBaru();
    void EditingUserYangAda();
    void HapusItemTerpilih();
    void IsiLV1();
    // Shop settings rows
    void MenyimpanRubahTanggalHarga();
    void MenampilkanRubahTanggalHarga();
    void MenampilkanHeaderFooter();
    void MenyimpanHeaderFooter();
    void MenampilkanTitleBar();
    void MenyimpanTitleBar();

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

    void CmdCasDrawerTes_Click();
    void CmdCashDrawer_Click();
    void CmdLokasiDatabase_Click();
    void CmdDatabaseHapus_Click();
    void CmdTitleBar_Click();
    void CmdKeluar_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void pasangPanelOperator();
    // Writes one kind and tells the user whether it was written; true when it was.
    bool simpanJenis(const QString& jenis, const QList<NilaiPengaturan>& nilai, const QString& pesanBerhasil);

    QGroupBox* Frame[12] = {};  // Frame1..Frame11
    PanelOperator* panelOperator_ = nullptr;
    QLineEdit* TxtHeader[5] = {};  // TxtHeader1..TxtHeader4
    QLineEdit* TxtFooter[5] = {};  // TxtFooter1..TxtFooter4
    QPushButton* CmdHeader = nullptr;
    QComboBox* txtRubahTanggalHarga[7] = {};  // 1..6
    QLineEdit* TxtTitleBar = nullptr;
    QPushButton* CmdTitleBar = nullptr;
    QComboBox* TxtCashDrawerKode = nullptr;
    QComboBox* TxtCashDrawerPort = nullptr;
    QPushButton* CmdCasDrawerTes = nullptr;
    QPushButton* CmdCashDrawer = nullptr;
    QPushButton* CmdLokasiDatabase = nullptr;
    QPushButton* CmdDatabaseHapus = nullptr;
    QLabel* TxtLokasiDatabase[4] = {};  // TxtLokasiDatabase, TxtLokasiDatabase2, TxtLokasiDatabase3
    QPushButton* CmdKeluar = nullptr;
};

}  // namespace wp
