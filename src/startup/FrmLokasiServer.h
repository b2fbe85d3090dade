// The window in which the user corrects the MySQL server, port, user and password.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QFrame;

namespace wp {

class FrmLokasiServer : public QWidget {
    Q_OBJECT
public:
    explicit FrmLokasiServer(QWidget* parent = nullptr);

    void TampilkanServer();
    void SimpanServer();

    void CandyButton1_Click();
    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    // A change of server, port or user: the stored password belongs to the ones shown with it, so
    // the password box is emptied and must be typed again.
    void ServerDiganti();

    QFrame* Frame1;
    QLineEdit* TxtDatabaseServer;
    QLineEdit* TxtDatabasePort;
    QLineEdit* TxtDatabaseUser;
    QLineEdit* TxtDatabasePassword;
    bool ditutupProgram_ = false;
    bool menampilkan_ = false; // within TampilkanServer: its own filling changes nothing
};

// Saves the four server settings (the password protected); each save is tried on its own.
void SimpanServerMySQL();

}  // namespace wp
