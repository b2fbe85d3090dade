// The batch code generator: a prefix and a count make a batch of codes in KodeOtomatis, which then
// opens as a workbook.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class FrmKodeOtomatis : public QWidget {
    Q_OBJECT
public:
    explicit FrmKodeOtomatis(QWidget* parent = nullptr);

    // The three steps of one "Eksport": the emptying and the filling are one transaction, so both
    // run inside BuatDataBaru; HapusDataLama checks the count and hands over.
    void HapusDataLama();
    void BuatDataBaru();
    void Eksport();

    void CmdEksport_Click();
    void CmdKeluar_Click();

    QLabel* Label1;
    QLineEdit* TxtFront;
    QLabel* Label2;
    QLineEdit* TxtBanyak;
    QLineEdit* TxtKode;
    QPushButton* CmdEksport;
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    qint64 jumlah_ = 0;
};

} // namespace wp
