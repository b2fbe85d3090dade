// The password change: an operator's old password once, the new one twice.
#pragma once

#include <QPixmap>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class FrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit FrmPassword(QWidget* parent = nullptr);

public slots:
    void CekPasswordLamaApakahBenar();
    void TernyataPasswordLamaBenar();
    void TampilkanUserName();

    // Runs each time the window becomes the active child of the main window (the first time too).
    void Form_Activate();

    void CmdRubah_Click();
    void CmdBatal_Click();
    void CmdKeluar_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Load();

    QLabel* Label7;
    QGroupBox* FrameNama;
    QComboBox* TxtNama;
    QLineEdit* TxtPasswordLama;
    QLineEdit* TxtPasswordBaru1;
    QLineEdit* TxtPasswordBaru2;
    QPushButton* CmdRubah;
    QPushButton* CmdBatal;
    QPushButton* CmdKeluar;

    QPixmap gambarLatar_;
};

// Gives the focus to the background window FrmMuka (loading it when needed).
void FokusKeFrmMuka();

}  // namespace wp
