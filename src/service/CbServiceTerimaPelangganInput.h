// The intake's quick customer entry: a new customer stored without leaving the intake, its code
// followed by the intake window at every change and the stored customer shown there.
#pragma once

#include "documents/PelangganCepat.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

class CbServiceTerimaPelangganInput : public QWidget {
    Q_OBJECT
public:
    explicit CbServiceTerimaPelangganInput(QWidget* parent = nullptr);
    ~CbServiceTerimaPelangganInput() override;

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdKeluar_Click();

    QLineEdit* TxtKode;
    QPushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void TxtKode_Change(const QString& teks);
    void kembalikan();

    IsianPelangganCepat isian_;
    bool menyimpan_ = false;
    bool kembali_ = false;
};

} // namespace wp
