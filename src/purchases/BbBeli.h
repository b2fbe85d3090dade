// The purchase entry window: the date, number and terms, the supplier, the entry line of one item,
// the list of lines, the totals, the cash and the save / print / new buttons. It lies over its
// backdrop BbBeliBack and leaves the main window as it is.
//
// Its controls are public: the pickers, the purchase register's reopening and the invoice write and
// read them directly; each carries its name as its objectName. Texts are written through the
// controls so their Change events run, as typing would.
#pragma once

#include "platform/ui/LabelBerubah.h"

#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace wp {

namespace db {
class Baris;
}

class BbBeli : public QWidget {
    Q_OBJECT
public:
    explicit BbBeli(QWidget* parent = nullptr);
    ~BbBeli() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void MenampilkanRubahTanggalHarga();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void TampilkanDataBarangENTER();
    Q_INVOKABLE void TampilkanDataBarang();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan();
    Q_INVOKABLE void TampilkanUangFormatAngkaBesar();
    Q_INVOKABLE void TampilkanSuplier();
    Q_INVOKABLE void Tunai();
    Q_INVOKABLE void Kredit();
    Q_INVOKABLE void AturDiskon() {}
    Q_INVOKABLE void CetakStrukKECIL() {}
    Q_INVOKABLE void CetakStrukBESAR();
    Q_INVOKABLE void Header();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdSimpan_Click(); // the save; does nothing while CmdSimpan is disabled
    void CmdCetak_Click();  // the print checks, then the invoice
    void CmdBaru_Click();
    void CmdSuplier_Click(); // the supplier picker
    void mnuHapus_Click();   // removes the selected line after a question
    void bukaPemilihBarang();
    void Timer1_Timer();

    // True while the last item lookup found the item now on the entry line.
    bool barangDitemukan() const { return !kodeDitemukan_.isEmpty(); }

    // ---- controls ----------------------------------------------------------------------------------
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QComboBox* TxtTunaiKredit;
    QLineEdit* TxtHari;
    QLabel* LblHari;
    QLabel* LblJatuhTempo;
    QLabel* TxtJatuhTempo;
    QLabel* TxtSuplierKet;
    QLineEdit* TxtSuplierKode;
    QPushButton* CmdSuplier;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* Label7;
    QLabel* LblTampil;
    QLabel* LblTampilKet;
    // entry line
    QLineEdit* TxtKode;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtNama;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtDiskPersen;
    QLineEdit* TxtDisk;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    // lines: 9 columns, 0 "NO" .. 8 "Total"
    QTreeWidget* LV1;
    QMenu* mnuMenu;
    QAction* mnuHapus;
    // bottom frame
    QFrame* FrameBawah;
    ui::LabelBerubah* TxtSubTotal;
    QLineEdit* TxtDiskonPersen;
    QLabel* TxtDiskonRp;
    ui::LabelBerubah* TxtGrandTotal;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QLabel* LblKembali;
    ui::LabelBerubah* TxtKembali;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;
    QFrame* LblCukup;
    QFrame* LblTersimpan;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buatKontrol();
    void hubungkanAcara();
    void Form_Load();
    void Form_Unload();
    bool Form_KeyDown(QKeyEvent* e);
    bool tanganiKunci(QObject* o, QKeyEvent* e);
    void aturTataTinggi();
    void TxtKode_Change();
    void TxtTunaiKredit_Change();
    void TxtHari_Change();
    void TxtTunai_Change();
    void tampilkanBarang(bool saatEnter);
    void isiBarisBarang(const db::Baris& b, const QString& kode);
    void kosongkanBarisBarang();
    void tambahBaris(); // the checks of a new line, then IsiKolomBelanja
    bool simpanTerbuka() const;
    bool periksaIsian(bool untukCetak);
    void simpan();

    QString kodeDitemukan_;  // the code the last lookup found; empty when none
    bool menyimpan_ = false; // a save is running: a second F8 / Enter / click posts nothing
    bool ditutup_ = false;
    bool menataTinggi_ = false;
    bool sudahTampil_ = false;
};

} // namespace wp
