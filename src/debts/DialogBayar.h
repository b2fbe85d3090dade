// The instalment dialogs DdHutangBayar and DdPiutangBayar: one dialog, its differences (caption,
// field names and label captions, messages) given as data. Opened fresh by its list on the open
// item of the selected row, which it keeps by row id; the save checks the amount strictly, asks
// before paying more than the remainder shown, posts in one transaction and only then shows its
// three messages, refills the list, locks itself and kicks the cash drawer. On a failure the entry
// stays on screen and can be saved again. Closing refills the list and enables the main window.
#pragma once

#include "debts/JenisUtang.h"
#include "debts/PostingAngsuran.h"
#include "platform/ui/UtamaKembali.h"

#include <QWidget>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace wp {

struct BentukDialogBayar;

class DialogBayar : public QWidget {
    Q_OBJECT
public:

    // Fills the dialog for the open item: the payment number from the clock now, the item's number,
    // today's date, the party and the three amounts.
    void isiDari(const UtangTerbuka& u);

    Q_INVOKABLE void BukaCashDrawer();
    Q_INVOKABLE void CetakNota();

    void CmdSimpan_Click();
    void CmdCetak_Click() { CetakNota(); }
    void CmdKeluar_Click();
    void Timer1_Timer();

    JenisUtang jenis() const;

    QFrame* Frame1;
    QLineEdit* TxtFakturCicilan;
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QLineEdit* TxtPihakKode; // TxtSuplierKode / TxtPelangganKode
    QLineEdit* TxtPihakNama;
    QLineEdit* TxtAwal;    // TxtHutangAwal / TxtPiutangAwal
    QLineEdit* TxtDibayar; // TxtHutangDibayar / TxtPiutangDibayar
    QLineEdit* TxtSisa;    // TxtHutang / TxtPiutang
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLineEdit* TxtSisaBaru; // TxtHutangBaru / TxtPiutangBaru
    QTimer* Timer1;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

protected:
    DialogBayar(const BentukDialogBayar& bentuk, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

private:
    void kunci();

    const BentukDialogBayar& bentuk_;
    QVariant idBaris_;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

class DdHutangBayar : public DialogBayar {
    Q_OBJECT
public:
    explicit DdHutangBayar(QWidget* parent = nullptr);
};

class DdPiutangBayar : public DialogBayar {
    Q_OBJECT
public:
    explicit DdPiutangBayar(QWidget* parent = nullptr);
};

} // namespace wp
