// The stock opname delete confirmation: the record's key, item and numbers, and "HAPUS", which
// deletes the record and takes its correction back out of the item's stock, or "BATAL".
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/UtamaKembali.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace wp {

class DjStokOpnameHapus : public QWidget {
    Q_OBJECT
public:
    explicit DjStokOpnameHapus(QWidget* parent = nullptr);

    // The fields from the stored record, texts trimmed and numbers as their number text.
    void isiDari(const db::Baris& b);

    // The delete with its stock in one posting.
    Q_INVOKABLE void SimpanEditSTOKOPNAME();

    void CmdHapus_Click();
    void CmdBatal_Click();

    QLineEdit* TxtId;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtStokKomputer;
    QLineEdit* TxtStokNyata;
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool menghapus_ = false;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

} // namespace wp
