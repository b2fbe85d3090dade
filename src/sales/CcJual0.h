// The sales menu: the door to the cashier, the sales register and the sales returns, each button
// shown by the operator's rights.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace wp {

class CcJual0 : public QWidget {
    Q_OBJECT
public:
    explicit CcJual0(QWidget* parent = nullptr);

    // Shows or hides the four buttons by the operator's rights; run at load and on every activation.
    Q_INVOKABLE void AturKetersediaanTombol();

    void CmdJual_Click();
    void CmdJualTabel_Click();
    void CmdReturJual_Click();
    void CmdReturJualTabel_Click();
    void CmdKeluar_Click();

    QLabel* Label7;
    QFrame* Frame2;
    QPushButton* CmdJual;
    QPushButton* CmdJualTabel;
    QFrame* Frame1;
    QPushButton* CmdReturJual;
    QPushButton* CmdReturJualTabel;
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
};

}  // namespace wp
