// The cashier window: the sale date and terms, the customer, the entry line of one item, the basket,
// the totals, the cash and the save / print / new buttons. It lies over its backdrop CcJualBack and
// hides the main window while it is loaded.
//
// Its controls are public, as the windows that work on it (pickers, quick customer entry, the sales
// register's reopening, the receipts) write and read them directly; each carries its name as its
// objectName. Texts are written through the controls so their Change events run, as typing would.
#pragma once

#include "platform/ui/LabelBerubah.h"

#include <QDate>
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
namespace ui {
class KeyPreview;
}

class CcJual : public QWidget {
    Q_OBJECT
public:
    explicit CcJual(QWidget* parent = nullptr);
    ~CcJual() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void AturFaktur();  // the number is drawn inside the posting; kept for the method table
    Q_INVOKABLE void MenampilkanRubahTanggalHarga();
    Q_INVOKABLE void HitungLevel();
    Q_INVOKABLE void TampilkanDataBarangENTER();
    Q_INVOKABLE void TampilkanDataBarang();
    Q_INVOKABLE void CekBarangCukup();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan();
    Q_INVOKABLE void TampilkanUangFormatAngkaBesar();
    Q_INVOKABLE void BukaCashDrawer();
    Q_INVOKABLE void TampilkanPelanggan();
    Q_INVOKABLE void Tunai();
    Q_INVOKABLE void Kredit();
    // The receipt layouts (one per style of TxtStruk); they read the window and change nothing.
    Q_INVOKABLE void CetakStrukKECIL();
    Q_INVOKABLE void CetakStrukKECIL2();
    Q_INVOKABLE void CetakStrukKECIL3();
    Q_INVOKABLE void CetakStrukKECIL4();
    Q_INVOKABLE void CetakStrukKECILDISKON();
    Q_INVOKABLE void CetakStrukSEDANG();
    Q_INVOKABLE void CetakStrukSEDANG2();
    Q_INVOKABLE void CetakStrukBESAR();
    Q_INVOKABLE void CetakStrukSURATJALAN();
    Q_INVOKABLE void CetakStrukSURATJALAN2();
    Q_INVOKABLE void CetakStrukSURATJALAN3();
    Q_INVOKABLE void Header();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdSimpan_Click();   // the save; does nothing while CmdSimpan is disabled
    void CmdCetak_Click();    // the print command
    void CmdBaru_Click();     // a new transaction
    void TxtStruk_Click();    // remembers the chosen receipt style
    void mnuHapus_Click();    // removes the selected basket row after a question
    void CmdPelanggan_Click();       // the customer picker
    void CmdPelangganInput_Click();  // the quick customer entry
    void bukaPemilihBarang();        // the item picker (double-click on TxtKode, not-found Enter / F1)

    // True while the last item lookup found the item now on the entry line.
    bool barangDitemukan() const { return barangDitemukan_; }

    // ---- controls ----------------------------------------------------------------------------------
    // head
    QDateEdit* TxtTanggal;
    QComboBox* TxtTunaiKredit;
    QLineEdit* TxtHari;
    QLabel* LblHari;
    QLabel* TxtJatuhTempo;
    QLabel* LblJatuhTempo;
    QLineEdit* TxtFaktur;
    QLineEdit* TxtPelangganKode;
    QLabel* TxtPelangganKet;
    QPushButton* CmdPelanggan;
    QPushButton* CmdPelangganInput;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtPelangganLevel;
    QLabel* LblTampil;
    QLabel* LblTampilKet;
    // entry line
    QLineEdit* TxtKode;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaEcer;
    QLineEdit* TxtHargaGrosir;
    QLineEdit* TxtQty;
    QLabel* TxtLevel;
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtDiskPersen;
    QLineEdit* TxtDiskRp;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    QLineEdit* TxtHargaBeli;  // hidden
    QLineEdit* TxtLaba;       // hidden
    // basket: 12 columns, 0 "NO" .. 11 "Level"
    QTreeWidget* LV1;
    QMenu* mnuMenu;
    QAction* mnuHapus;
    // bottom frame
    QFrame* FrameBawah;
    ui::LabelBerubah* TxtSubTotal;  // its Change refreshes the large display
    QLineEdit* TxtDiskonPersen;
    QLabel* TxtDiskonRp;
    QLabel* TxtGrandTotal;
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLabel* TxtKembali;
    QLabel* LblKembali;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;
    QComboBox* TxtStruk;
    QFrame* LblCukup;
    QFrame* LblTersimpan;
    QLineEdit* TxtTotalHargaBeli;  // hidden
    QLineEdit* TxtTotalLaba;       // hidden
    // timers, 30 ms each
    QTimer* TimerLevel;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    bool Form_KeyDown(QKeyEvent* e);
    void buatKontrol();
    void hubungkanAcara();
    void aturTataTinggi();
    void TxtKode_Change();
    void TxtTunaiKredit_Change();
    void TxtHari_Change();
    void tampilkanBarang(bool saatEnter);
    // helpers of this window
    void Form_Unload();
    bool tanganiKunci(QObject* o, QKeyEvent* e);
    void isiBarisBarang(const db::Baris& b);
    void kosongkanBarisBarang();
    bool simpanTerbuka() const;  // CmdSimpan enabled by the window's own state (not by a picker)
    void simpan();

    ui::KeyPreview* keyPreview_ = nullptr;
    bool barangDitemukan_ = false;
    bool menyimpan_ = false;   // a save is running: a second F8 / Enter / click posts nothing
    bool ditutup_ = false;
    bool menataTinggi_ = false;
    bool sudahTampil_ = false;
};

}  // namespace wp
