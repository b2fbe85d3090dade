// The table-clearing window: fourteen commands, each empties one table after a question, and the
// hidden backup and restore of the database file.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace wp {

namespace ui {
class MenuTautan;
}

class FrmPengaturanDBHapus : public QWidget {
    Q_OBJECT
public:
    explicit FrmPengaturanDBHapus(QWidget* parent = nullptr);

    // Copies the database to a file the operator names (a dated name proposed).
    void FungsiBackUpDatabase();
    // Replaces the database by a chosen backup after two confirmations.
    void FungsiRestoreDatabase();

    // The clearing command of label k (1..14): question, delete, success; a failure says so under
    // "Ulangi" and the command starts again from its question.
    void Hapus(int k);
    void CmdClose_Click();

    QLabel* Label1;
    QFrame* Frame1;
    QLabel* Label5;
    QPushButton* CmdClose;
    QPushButton* CmdBackup;
    QPushButton* Command2;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ui::MenuTautan* menu_;
};

} // namespace wp
