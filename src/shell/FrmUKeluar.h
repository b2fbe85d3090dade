// The exit question the main window shows when it is asked to close.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace wp {

class FrmUKeluar : public QWidget {
    Q_OBJECT
public:
    explicit FrmUKeluar(QWidget* parent = nullptr);

    // Starts the two backup programs beside the program, then ends the program at once.
    void CmdYa_Click();
    void CmDTidak_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* Label1;
    QPushButton* CmdYa;
    QPushButton* CmDTidak;
};

}  // namespace wp
