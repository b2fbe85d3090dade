// The main window: the frame with the ribbon across its top, under which every module window opens
// as a maximised child in front of the background window; closing it goes through the exit question.
#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>

class QMdiArea;
class QPushButton;

namespace wp::ui {
class Ribbon;
}

namespace wp {

class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmUtama(QWidget* parent = nullptr);

    ui::Ribbon* ribbon() const { return ACPRibbon1; }
    ui::Ribbon* ribbonB() const { return ACPRibbonB1; }
    QMdiArea* mdiArea() const { return MdiArea; }
    const QList<QIcon>& imageList1() const { return ImageList1; }

    // The word of the ribbon edition that MerekEdisi is compared with.
    static QString kataEdisiRibbon();
    // The 26 pictures of the ribbon's image list, addressed from 1 by the buttons.
    static QList<QIcon> buatImageList();

    // The ribbon's ButtonClick: opens what the id names, letter case included; errors are ignored.
    void ACPRibbon1_ButtonClick(const QString& id, const QString& caption);
    // Runs each time the main window really becomes the program's active window.
    void Form_Activate();

public slots:
    void MenampilkanTitleBar();
    void AturTombol();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void buatBarAlternatif();
    void jalankanKalkulator();

    ui::Ribbon* ACPRibbon1;
    ui::Ribbon* ACPRibbonB1;
    QMdiArea* MdiArea;
    QList<QIcon> ImageList1;

    QPushButton* CmdBarang;
    QPushButton* CmdSuplier;
    QPushButton* CmdPelanggan;
    QPushButton* CmdPembelian;
    QPushButton* CmdPenjualan;
    QPushButton* CmdHutang;
    QPushButton* CmdPiutang;
    QPushButton* CmdLaporan;
    QPushButton* CmdKas;
    QPushButton* CmdBackOffice;
    QPushButton* CmdPassword;
    QPushButton* CmdPengaturan;
    QPushButton* CmdKalkulator;
};

}  // namespace wp
