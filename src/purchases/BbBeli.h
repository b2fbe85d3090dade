// The purchase entry window: the date, number and terms, the supplier, the entry line of one item,
// the list of lines, the totals, the cash and the save / print / new buttons. It lies over its
// backdrop BbBeliBack and leaves the main window as it is.
//
// Its controls are public: the pickers, the purchase register's reopening and the invoice write and
// read them directly; each carries its name as its objectName. Texts are written through the
// controls so their Change events run, as typing would.
#pragma once

#include "documents/JendelaEntri.h"

namespace wp {

class BbBeli : public JendelaEntriTermin {
    Q_OBJECT
public:
    explicit BbBeli(QWidget* parent = nullptr);
    ~BbBeli() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void MenampilkanRubahTanggalHarga();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan() override;
    Q_INVOKABLE void TampilkanSuplier();
    Q_INVOKABLE void AturDiskon() {}
    Q_INVOKABLE void CetakStrukKECIL() {}
    Q_INVOKABLE void CetakStrukBESAR();
    Q_INVOKABLE void Header();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdCetak_Click() override; // the print checks, then the invoice
    void CmdBaru_Click() override;
    void CmdSuplier_Click(); // the supplier picker
    void bukaPemilihBarang() override;
    void Timer1_Timer();

    // True while the last item lookup found the item now on the entry line.
    bool barangDitemukan() const { return !kodeDitemukan_.isEmpty(); }

    // ---- controls ----------------------------------------------------------------------------------
    // (the date, number, terms, days and due date are the shared ones)
    QLabel* TxtSuplierKet;
    QLineEdit* TxtSuplierKode;
    QPushButton* CmdSuplier;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* Label7;
    // entry line (besides the shared code, quantity, name, unit, line percent, net price and total)
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtDisk;
    // lines LV1: 9 columns, 0 "NO" .. 8 "Total"
    // bottom frame
    ui::LabelBerubah* TxtGrandTotal;
    ui::LabelBerubah* TxtKembali;

private:
    void buatKontrol();
    void hubungkanAcara();
    void Form_Load();
    void Form_Unload() override;
    // the entry line: the lookup, Enter through its fields, the checks of a new line
    void tampilkanBarang(bool saatEnter) override;
    void isiBarisBarang(const db::Baris& b, const QString& kode);
    void kosongkanBarisBarang();
    bool enterLain(QObject* o) override;
    void tambahBaris(); // the checks of a new line, then IsiKolomBelanja
    // the totals and the save; the print runs the save's checks up to the typed texts
    void TxtTunai_Change();
    bool periksaIsian(bool untukCetak);
    bool periksaSimpan() override;
    std::optional<QString> posting() override;
    void tersimpan(const QString& faktur) override;

    // the supplier of the typed code into its labels; false, said with induk, when it cannot be read
    bool tampilkanSuplier(QWidget* induk);

    QString kodeDitemukan_; // the code the last lookup found; empty when none
    bool suplierTakTerbaca_ = false;
};

} // namespace wp
