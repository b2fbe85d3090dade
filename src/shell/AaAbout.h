// The about window, shown beside the main window without disabling it.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wp {

class AaAbout : public QWidget {
    Q_OBJECT
public:
    explicit AaAbout(QWidget* parent = nullptr);

    void CmdOK_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* TxtJudul;
    QLabel* Label1;
    QLabel* Label2;
    QPlainTextEdit* Text1;
    QPushButton* CmdOK;
};

}  // namespace wp
