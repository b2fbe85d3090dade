// The window in which the user chooses the desktop database file.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace wp {

class FrmLokasiDatabase : public QWidget {
    Q_OBJECT
public:
    explicit FrmLokasiDatabase(QWidget* parent = nullptr);

    // Opens the connection on PathDatabase; when that fails, KoneksiGagal (which does not return).
    void TesKon();

    void CmdCari_Click();
    void CmdOK_Click();
    void CmdKeluar_Click();

private:
    void Form_Load();

    QLineEdit* TxtLokasi;
    QPushButton* CmdCari;
    QPushButton* CmdOK;
    QPushButton* CmdKeluar;
    QString fileTerakhir_;  // the dialog keeps its last file name from one use to the next
};

// A push button in the look the program's windows share.
QPushButton* buatTombol(QWidget* induk, const QString& nama, const QString& teks);

}  // namespace wp
