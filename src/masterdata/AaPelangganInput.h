// The customer entry form: a new customer or the one selected in the customer list.
#pragma once

#include "masterdata/MasterPelanggan.h"
#include "platform/ui/UtamaKembali.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

class AaPelangganInput : public QWidget {
    Q_OBJECT
public:
    explicit AaPelangganInput(QWidget* parent = nullptr);

    // The mode is the visible save button; the customer list sets it before showing the form.
    void aturModeBaru();
    void aturModeEdit();
    // Edit mode: the controls from a stored row, exactly as stored; a NULL leaves the load's value.
    void isiDari(const db::Baris& b);

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    bool periksa();
    DataPelanggan kumpulkan() const;
    void simpan(bool edit);

    QLineEdit* TxtKode;
    QPushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QComboBox* TxtLevel;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

    bool menyimpan_ = false;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

}  // namespace wp
