// The stock opname entry dialog: an item's counted stock, reason and date, with the differences kept
// current; saves a new count or the edit of the record the stock opname window opened.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/UtamaKembali.h"
#include "stockopname/PostingStokOpname.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace wp {

class DjStokOpnameInput : public QWidget {
    Q_OBJECT
public:
    explicit DjStokOpnameInput(QWidget* parent = nullptr);

    // The count with its stock in one posting (a new count, or the edit of the record opened).
    Q_INVOKABLE void SimpanSTOKOPNAME();
    Q_INVOKABLE void SimpanEditSTOKOPNAME();
    // Shows the item of the code exactly as typed (trimmed), or empties the item fields.
    Q_INVOKABLE void TampilkanDataBarang();

    // Edit mode for the record of this key: its save rewrites that record whatever the day.
    void aturModeEdit(const QString& id);
    // The fields from a stored record, code first (its lookup is then overwritten by the record's
    // own name, unit, price and stock).
    void isiDari(const db::Baris& b);

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();
    void CmdKodeBarang_Click();
    void Timer1_Timer();

    QLabel* TxtHeader;
    QLineEdit* TxtKode;
    QPushButton* CmdKodeBarang;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtStokKomputer;
    QLineEdit* TxtStokNyata;
    QLineEdit* TxtSelisih;
    QLineEdit* TxtTotalSelisih;
    QComboBox* TxtAlasan;
    QDateEdit* TxtTanggal;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdKeluar;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The change of the code: the item is shown once the code is complete, i.e. it names an item and
    // no longer code begins with it (a scanner may still be sending); Enter shows it at once.
    void TxtKode_Change();
    void tampilkan(const db::Rows* r);
    bool periksa(double& stokNyata);
    DataStokOpname kumpulkan(double stokNyata);
    void simpan(bool edit);

    QString idEdit_;
    bool menyimpan_ = false;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

// A stored count's columns into the boxes of the entry or the delete window, in the order given:
// texts trimmed, amounts as their plain number.
void isiKotakRecord(const db::Baris& b, std::initializer_list<std::pair<QLineEdit*, const char*>> teks,
                    std::initializer_list<std::pair<QLineEdit*, const char*>> angka);

} // namespace wp
