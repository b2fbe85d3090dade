// The cashier's quick customer entry: a new retail customer stored without leaving the sale, and put
// on the sale in progress.
#pragma once

#include "documents/PelangganCepat.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

class CcJualPelangganUmumInput : public QWidget {
    Q_OBJECT
public:
    explicit CcJualPelangganUmumInput(QWidget* parent = nullptr);
    ~CcJualPelangganUmumInput() override;

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdKeluar_Click();

    QLineEdit* TxtKode;
    QPushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QComboBox* TxtLevel;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void TxtKode_Change(const QString& teks);
    void kembalikanKasir();

    IsianPelangganCepat isian_;
    bool menyimpan_ = false;
    bool kasirKembali_ = false;
};

}  // namespace wp
