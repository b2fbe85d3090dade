// The cash entry dialog FrmKasInput and the expense entry dialog CdBiayaInput: one dialog, its
// differences (labels, the hidden direction and income of an expense, the category tables, the
// messages, the second table an expense writes) given as data. A new entry or an edit of the row the
// list had selected when the dialog opened (by its row id); a new entry kicks the cash drawer after
// the commit. The category button opens the category editor, which refreshes the list on closing.
#pragma once

#include "cashbook/BukuKas.h"
#include "platform/ui/UtamaKembali.h"

#include <QVariant>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

struct BentukEntriBuku;

class DialogEntriBuku : public QWidget {
    Q_OBJECT
public:

    // The mode is the visible save button; the list window sets it before showing the dialog.
    void aturModeBaru(const QDate& tanggal);
    // Edit mode on the row of the row id, whatever the list selects later.
    void aturModeEdit(const QVariant& idBaris);
    // Edit: the boxes from the stored row (date, number, direction, category, description, amounts,
    // in this order); a NULL leaves its box as it was.
    void isiDari(const db::Baris& b);

    Q_INVOKABLE void BukaCashDrawer();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void IsiKATEGORI1();
    Q_INVOKABLE void IsiKATEGORI2();

    void CmdKodeAuto_Click();
    void CmdKategori_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdCetak_Click();
    void CmdKeluar_Click();
    // The direction's handler: the category list and the open amount box follow the direction.
    void arahBerubah();

    // The most characters the description takes: 250, or the length of a longer stored description
    // an edit was opened with, so saving the edit never cuts it.
    int batasKeterangan() const { return batasKeterangan_; }

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QPushButton* CmdKodeAuto;
    QComboBox* TxtPemasukanPengeluaran;
    QComboBox* TxtKategori;
    QPushButton* CmdKategori;
    QPlainTextEdit* TxtKeterangan;
    QLineEdit* TxtPemasukan;
    QLineEdit* TxtPengeluaran;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

protected:
    DialogEntriBuku(const BentukEntriBuku& bentuk, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

private:
    void simpan(bool edit);
    void isiKategori(const QString& tabel);
    void bukaKotakJumlah(QLineEdit* buka, QLineEdit* tutup);
    void batasiKeterangan();

    const BentukEntriBuku& bentuk_;
    QVariant idBaris_;
    int batasKeterangan_ = 250;
    bool menyimpan_ = false;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

class FrmKasInput : public DialogEntriBuku {
    Q_OBJECT
public:
    explicit FrmKasInput(QWidget* parent = nullptr);
};

class CdBiayaInput : public DialogEntriBuku {
    Q_OBJECT
public:
    explicit CdBiayaInput(QWidget* parent = nullptr);
};

} // namespace wp
