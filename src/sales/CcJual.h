// The cashier window: the sale date and terms, the customer, the entry line of one item, the basket,
// the totals, the cash and the save / print / new buttons. It lies over its backdrop CcJualBack and
// hides the main window while it is loaded.
//
// Its controls are public, as the windows that work on it (pickers, quick customer entry, the sales
// register's reopening, the receipts) write and read them directly; each carries its name as its
// objectName. Texts are written through the controls so their Change events run, as typing would.
#pragma once

#include "documents/JendelaEntri.h"

namespace wp {

class CcJual : public JendelaEntriTermin {
    Q_OBJECT
public:
    explicit CcJual(QWidget* parent = nullptr);
    ~CcJual() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void AturFaktur();  // the number is drawn inside the posting; kept for the method table
    Q_INVOKABLE void MenampilkanRubahTanggalHarga();
    Q_INVOKABLE void HitungLevel();
    Q_INVOKABLE void CekBarangCukup();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan() override;
    Q_INVOKABLE void BukaCashDrawer();
    Q_INVOKABLE void TampilkanPelanggan();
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
    void CmdCetak_Click() override;  // the print command
    void CmdBaru_Click() override;   // a new transaction
    void TxtStruk_Click();           // remembers the chosen receipt style
    void CmdPelanggan_Click();       // the customer picker
    void CmdPelangganInput_Click();  // the quick customer entry
    void bukaPemilihBarang() override; // the item picker (double-click on TxtKode, not-found Enter / F1)

    // True while the last item lookup found the item now on the entry line.
    bool barangDitemukan() const { return barangDitemukan_; }

    // ---- controls ----------------------------------------------------------------------------------
    // head (the date, terms, days, due date and number are the shared ones)
    QLineEdit* TxtPelangganKode;
    QLabel* TxtPelangganKet;
    QPushButton* CmdPelanggan;
    QPushButton* CmdPelangganInput;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtPelangganLevel;
    // entry line (besides the shared code, quantity, name, unit, line percent, net price and total)
    QLineEdit* TxtHargaEcer;
    QLineEdit* TxtHargaGrosir;
    QLineEdit* TxtQty;
    QLabel* TxtLevel;
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtDiskRp;
    QLineEdit* TxtHargaBeli;  // hidden
    QLineEdit* TxtLaba;       // hidden
    // basket LV1: 12 columns, 0 "NO" .. 11 "Level"
    // bottom frame (TxtSubTotal's Change refreshes the large display)
    QLabel* TxtGrandTotal;
    QLabel* TxtKembali;
    QComboBox* TxtStruk;
    QLineEdit* TxtTotalHargaBeli;  // hidden
    QLineEdit* TxtTotalLaba;       // hidden
    // timers, 30 ms each (TimerLevel and Timer1)
    QTimer* TimerLevel;

protected:
    // A price typed over the level price stays while TxtHargaJual has the focus.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void Form_Unload() override;
    void buatKontrol();
    void hubungkanAcara();
    // the entry line: the lookup, Enter through its fields
    void TxtKode_Change();
    void tampilkanBarang(bool saatEnter) override;
    void isiBarisBarang(const db::Baris& b);
    void kosongkanBarisBarang();
    bool enterLain(QObject* o) override;
    // the save: its checks, the posting, the saved sale's number, the print and the drawer
    bool periksaSimpan() override;
    std::optional<QString> posting() override;
    void tersimpan(const QString& faktur) override;

    // the customer of the typed code into its labels; false, said with induk, when it cannot be read
    bool tampilkanPelanggan(QWidget* induk);

    bool barangDitemukan_ = false;
    bool pelangganTakTerbaca_ = false;
};

}  // namespace wp
