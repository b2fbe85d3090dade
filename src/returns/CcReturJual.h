// The sales return window: one sales invoice with its customer and open lines, a basket of the
// goods that come back, the value split into cash paid back and the reduction of the receivable,
// the number, the save and the receipt. A fixed window over the main window, which it disables.
//
// Its controls are public: the invoice picker writes TxtFaktur, tests type into them; each carries
// its name as objectName. Texts are written through the controls, so their Change events run as
// typing would.
#pragma once

#include "platform/ui/LabelBerubah.h"

#include <QVariant>
#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace wp {

namespace ui {
class KeyPreview;
}

struct DataStrukRetur;

class CcReturJual : public QWidget {
    Q_OBJECT
public:
    explicit CcReturJual(QWidget* parent = nullptr);
    ~CcReturJual() override;

    // ---- operations, in the order of the window's method table ------------------------------------
    Q_INVOKABLE void AturTransaksiBaru();
    Q_INVOKABLE void BersihkanIsianBaru();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void AturFaktur();
    Q_INVOKABLE void TampilkanDataPENJUALAN();
    Q_INVOKABLE void TampilkanDataPelanggan();
    Q_INVOKABLE void TampilkanDataPenjualanGlobal();
    Q_INVOKABLE void TampilkanDataPenjualanDetail();
    Q_INVOKABLE void TampilkanDataBarangENTER();
    Q_INVOKABLE void TampilkanDataBarang();
    Q_INVOKABLE void CekBarangCukup();
    Q_INVOKABLE void IsiKolomBelanja();
    Q_INVOKABLE void AturHitungan();
    Q_INVOKABLE void Tunai();
    Q_INVOKABLE void Kredit();
    Q_INVOKABLE void CetakStrukKECIL();
    Q_INVOKABLE void CetakStrukKECIL2();
    Q_INVOKABLE void CetakStrukSEDANG();
    Q_INVOKABLE void CetakStrukBESAR();
    Q_INVOKABLE void Header();

    // ---- events that other windows and tests run ---------------------------------------------------
    void CmdBaru_Click();
    void TimerBaru_Timer();
    void CmdNoReturAuto_Click();
    void CmdNoFakturBrowse_Click();
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void TxtStruk_Click();
    void mnuHapus_Click();

    // The invoice the basket's rows were taken from (trimmed); empty while the basket is empty.
    QString fakturKeranjang() const { return fakturKeranjang_; }

    // ---- controls ----------------------------------------------------------------------------------
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFakturReturJual;
    QPushButton* CmdNoReturAuto;
    QLineEdit* TxtFaktur;
    QPushButton* CmdNoFakturBrowse;
    QGroupBox* FramePelanggan;
    QLabel* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QGroupBox* FrameTransaksi;
    QLabel* TxtFaktur2;
    QLabel* TxtTanggalFaktur;
    ui::LabelBerubah* TxtTunaiKredit;
    QFrame* FrameBack;
    QTreeWidget* LVa;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    QTreeWidget* LV1;
    QMenu* mnuMenu;
    QAction* mnuHapus;
    QFrame* Frame2;
    ui::LabelBerubah* TxtSubTotal;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QLabel* LblPiutang;
    QLineEdit* TxtPiutang;
    QComboBox* TxtStruk;
    QPushButton* CmdBaru;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QTimer* Timer1;
    QTimer* TimerBaru;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buatKontrol();
    void hubungkanAcara();
    void Form_Load();
    void Form_Unload();
    bool Form_KeyDown(QKeyEvent* e);
    void tampilkanBarang(bool saatEnter);
    void kosongkanBarisBarang();
    void bagiDariTunai();
    void bagiDariPiutang();
    void simpan();
    bool periksaIsian();
    void isiStruk(DataStrukRetur& d) const;
    bool simpanTerbuka() const;
    // The quantities the basket already takes from an invoice line.
    QList<QString> diKeranjang(const QVariant& idBaris) const;

    ui::KeyPreview* keyPreview_ = nullptr;
    QVariant idBarisKini_;    // the invoice line now on the entry row
    QVariant idBarisDipilih_; // the line clicked in LVa, taken by the next lookup of its code
    QString fakturKeranjang_;
    int bagiAktif_ = 0; // depth of the split's back-and-forth
    bool menyimpan_ = false;
    bool tersimpan_ = false;
    bool ditutup_ = false;
};

} // namespace wp
