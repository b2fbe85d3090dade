// The back-office menu: the Excel imports and the whole-table exports as hover links, and the
// buttons of the label windows, the code batch, the stock count and the wallpaper.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace wp {

namespace ui {
class LabelTautan;
class MenuTautan;
} // namespace ui

class FrmBackOffice : public QWidget {
    Q_OBJECT
public:
    explicit FrmBackOffice(QWidget* parent = nullptr);

    // Copies the chosen picture to wallpaper.jpg beside the program and shows it on FrmMuka.
    void FungsiRubahWallpaper();
    // The dated copy of the database file beside the program (its button is never shown).
    void FungsiBackUpDatabase();
    // Every link blue.
    void BiruSemuaTombol();

    void CmdBarcode_Click();
    void CmdKeluar_Click();

    // The link of that name (A1..A5, A11..A20).
    ui::LabelTautan* tautan(const QString& nama) const;

    QLabel* Label7;
    QFrame* Frame1;
    QFrame* Frame2;
    QLabel* Label2;
    QLabel* Label16;
    QPushButton* CmdBarcode;
    QPushButton* CmdBarcode2;
    QPushButton* CmdKodeOtomatis;
    QPushButton* CmdStokOpname;
    QPushButton* CmdWallpaper;
    QPushButton* CmdBackUpDatabase;
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ui::MenuTautan* menu_;
};

} // namespace wp
