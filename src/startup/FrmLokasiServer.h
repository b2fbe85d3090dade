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
    // A change of server, port or user: the stored password belongs to the ones it was stored with,
    // so the password box holds it only while the boxes hold those again (blanks aside); otherwise it
    // is emptied and must be typed.
    void ServerDiganti();
    // Whether the server, port and user boxes hold the stored ones, blanks around them aside.
    bool alamatTersimpan() const;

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
