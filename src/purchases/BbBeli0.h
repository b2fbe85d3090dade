// The purchase menu: the door to the purchase entry, the purchase register and the purchase
// returns, each button shown by the operator's rights.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace wp {

class BbBeli0 : public QWidget {
    Q_OBJECT
public:
    explicit BbBeli0(QWidget* parent = nullptr);

    // Shows or hides the four buttons by the operator's rights; run at load and on every activation.
    Q_INVOKABLE void AturKetersediaanTombol();

    void CmdBeli_Click();
    void CmdBeliTabel_Click();
    void CmdReturBeli_Click();
    void CmdReturBeliTabel_Click();
    void CmdKeluar_Click();

    QLabel* Label7;
    QFrame* Frame1;
    QPushButton* CmdBeli;
    QPushButton* CmdBeliTabel;
    QFrame* Frame3;
    QPushButton* CmdReturBeli;
    QPushButton* CmdReturBeliTabel;
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace wp
