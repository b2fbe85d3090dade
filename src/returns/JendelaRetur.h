// The return window of both returns: one invoice with its party and lines, a basket of the goods
// that come back (sales) or go back (purchases), the value split into cash and the reduction of the
// invoice's open item, the number, the save and the receipt. A fixed window over the main window,
// which it disables. The two windows differ only in what BentukJendelaRetur gives: names, words,
// the purchase's units per pack and its hidden print button.
//
// Its controls are public: the invoice picker writes TxtFaktur, tests type into them; each carries
// its name as objectName. Texts are written through the controls, so their Change events run as
// typing would.
#pragma once

#include "documents/JendelaEntri.h"
#include "returns/HitunganRetur.h"
#include "returns/JenisRetur.h"
#include "returns/StrukRetur.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>

class QGroupBox;
class QTreeWidgetItem;

namespace wp {

struct BentukJendelaRetur {
    const JenisRetur* jenis;
    QString nama;          // registry name and objectName
    QString judul;         // window title
    int tinggi;            // client height in twips
    QString namaPemilih;   // the invoice picker's registry name
    QString namaNomor;     // objectName of the return number box
    QString awalanPihak;   // "Pelanggan" / "Suplier": TxtPelangganKode, ...
    QStringList teksPihak; // the four captions of the party frame
    QString teksFaktur;    // caption of TxtFaktur2
    QString namaTagihan;   // "Piutang" / "Hutang": LblPiutang, TxtPiutang
    QString teksTagihan;   // caption of the reduction box
    bool denganIsi;        // the Isi and TotalIsi columns and boxes (purchases)
    bool cetakTampak;      // CmdCetak shown (else F9 prints)
    bool strukTampak;      // TxtStruk shown
    QString tanyaKeluar;   // the question of Esc
    QString judulHapus;    // title of the question that takes a basket row out
};

class JendelaRetur : public JendelaEntri {
    Q_OBJECT
public:
    ~JendelaRetur() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void AturFaktur();
    Q_INVOKABLE void CekBarangCukup();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan() override;
    Q_INVOKABLE void Tunai();
    Q_INVOKABLE void Kredit();
    Q_INVOKABLE void CetakStrukKECIL();
    Q_INVOKABLE void CetakStrukKECIL2();
    Q_INVOKABLE void CetakStrukSEDANG();
    Q_INVOKABLE void CetakStrukBESAR();
    Q_INVOKABLE void Header();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdBaru_Click() override;
    void TimerBaru_Timer();
    void CmdNoReturAuto_Click();
    void CmdNoFakturBrowse_Click();
    void CmdCetak_Click() override;
    void TxtStruk_Click();
    void mnuHapus_Click() override;

    // The invoice the basket's rows were taken from (trimmed); empty while the basket is empty.
    QString fakturKeranjang() const { return fakturKeranjang_; }

    // ---- controls (besides the shared ones) --------------------------------------------------------
    QLineEdit* TxtNoRetur;
    QPushButton* CmdNoReturAuto;
    QPushButton* CmdNoFakturBrowse;
    QGroupBox* FramePelanggan;
    QLabel* TxtPihakKode;
    QLabel* TxtPihakNama;
    QLabel* TxtPihakAlamat;
    QLabel* TxtPihakTelpon;
    QGroupBox* FrameTransaksi;
    QLabel* TxtFaktur2;
    QLabel* TxtTanggalFaktur;
    ui::LabelBerubah* TxtTunaiKredit;
    QFrame* FrameBack;
    QTreeWidget* LVa;
    QLineEdit* TxtIsi = nullptr;      // purchases only
    QLineEdit* TxtTotalIsi = nullptr; // purchases only
    QFrame* Frame2;
    QLabel* LblTagihan;
    QLineEdit* TxtTagihan;
    QComboBox* TxtStruk;
    QTimer* TimerBaru;

    const JenisRetur& jenis() const { return *bentuk_.jenis; }

protected:
    JendelaRetur(BentukJendelaRetur bentuk, QWidget* parent);

    // The invoice: looked up at each change of TxtFaktur; its party, header and lines.
    void tampilkanFaktur();
    void tampilkanPihak();
    void tampilkanKepala();
    void tampilkanBarisFaktur();

private:
    // the entry row: the invoice line of the code, Enter in the quantity
    void tampilkanBarang(bool saatEnter) override;
    void kosongkanBarisBarang();
    bool enterLain(QObject* o) override;
    // the split between cash and the open item
    void bagiDariTunai();
    void bagiDariPiutang();
    // the save and the receipt of the saved return
    bool periksaIsian();
    bool periksaSimpan() override;
    std::optional<QString> posting() override;
    void tersimpan(const QString& nomor) override;
    void isiStruk(DataStrukRetur& d) const;
    DataStrukRetur strukDariJendela() const;
    // the window's build, load and unload
    void buatKontrol();
    void hubungkanAcara();
    void Form_Load();
    void Form_Unload() override;
    // The quantities the basket already takes from an invoice line.
    QList<QString> diKeranjang(const QVariant& idBaris) const;
    int kolomHarga() const { return bentuk_.denganIsi ? 7 : 5; }
    int kolomTotal() const { return bentuk_.denganIsi ? 8 : 6; }

    BentukJendelaRetur bentuk_;

    QVariant idBarisKini_;    // the invoice line now on the entry row
    QVariant idBarisDipilih_; // the line clicked in LVa, taken by the next lookup of its code
    QString fakturKeranjang_;
    int bagiAktif_ = 0; // depth of the split's back-and-forth
    BagianRetur bagian_; // the split the save's checks accepted, which the posting stores
    bool tersimpan_ = false;
    // The saved return's receipt as it was saved: what F9 prints, whatever the window loads since.
    std::optional<DataStrukRetur> strukTersimpan_;
};

} // namespace wp
