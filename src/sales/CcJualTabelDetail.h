// The lines of the sale selected in the sales register, with its customer; "Cetak" prints the
// window's image, "Eksport" copies the sale's lines into a new workbook, "OK" hides the window.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace wp {

class CcJualTabelDetail : public QWidget {
    Q_OBJECT
public:
    explicit CcJualTabelDetail(QWidget* parent = nullptr);

    // Fills the list from the register's selected row (invoice number, customer code and name).
    Q_INVOKABLE void IsiLV1();
    Q_INVOKABLE void Header();

    void Form_Activate();
    void CmdOk_Click();
    void CmdCetak_Click();
    void CmdEksport_Click();
    // The resize rule, from the window's height and width in twips.
    void aturTata(int tinggiTwip, int lebarTwip);

    QTreeWidget* LV1;
    QLabel* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QPushButton* CmdOk;
    QPushButton* CmdCetak;
    QPushButton* CmdEksport;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();

    ui::LaporanMuat laporanMuat_;
};

}  // namespace wp
