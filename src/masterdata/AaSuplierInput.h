// The supplier entry form: a new supplier or the one selected in the supplier list.
#pragma once

#include "masterdata/MasterSuplier.h"
#include "platform/ui/UtamaKembali.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

class AaSuplierInput : public QWidget {
    Q_OBJECT
public:
    explicit AaSuplierInput(QWidget* parent = nullptr);

    // The mode is the visible save button; the supplier list sets it before showing the form.
    void aturModeBaru();
    void aturModeEdit();
    // Edit mode: the boxes from a stored row, each text unchanged; a NULL leaves its box empty.
    void isiDari(const db::Baris& b);

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool periksa();
    DataSuplier kumpulkan() const;
    void simpan(bool edit);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QLineEdit* TxtEmail;
    QLineEdit* TxtKontak;
    QLineEdit* TxtRekening;
    QPlainTextEdit* TxtKeterangan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

    bool menyimpan_ = false;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

}  // namespace wp
