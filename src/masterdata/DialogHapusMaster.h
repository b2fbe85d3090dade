// The delete confirmation of the master lists: code, name and a third value of the row, and "HAPUS",
// which has the list window delete its selected row, or "BATAL".
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/UtamaKembali.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace wp {

// What differs between the lists' dialogs: the size (twips), the code caption, the third row and the
// columns the first two rows show.
struct BentukDialogHapus {
    int lebar = 5925;
    int tinggi = 1875;
    QString judulKode = QStringLiteral("Kode");
    QString judulKetiga = QStringLiteral("Alamat");
    QString kolomKetiga = QStringLiteral("Alamat");  // the column shown, and the label's name "Txt" + it
    QString kolomKode = QStringLiteral("Kode");      // shown in TxtKode
    QString kolomNama = QStringLiteral("Nama");      // shown in TxtNama
};

class DialogHapusMaster : public QWidget {
    Q_OBJECT
public:
    // nama: the dialog's registry name; namaDaftar: the list window whose HAPUSDELETETERPILIH runs.
    DialogHapusMaster(const QString& nama, const QString& namaDaftar, QWidget* parent = nullptr,
                      const BentukDialogHapus& bentuk = {});

    // The labels from the stored row, untrimmed; a NULL keeps the label's "-".
    void isiDari(const db::Baris& b);

    void CmdHapus_Click();
    void CmdBatal_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

    QLabel* TxtKode;
    QLabel* TxtNama;
    QLabel* TxtKetiga;
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;

private:
    QString namaDaftar_;
    BentukDialogHapus bentuk_;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

class AaSuplierHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit AaSuplierHapus(QWidget* parent = nullptr)
        : DialogHapusMaster(QStringLiteral("AaSuplierHapus"), QStringLiteral("AaSuplier"), parent) {}
};

class AaBarangHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit AaBarangHapus(QWidget* parent = nullptr)
        : DialogHapusMaster(QStringLiteral("AaBarangHapus"), QStringLiteral("AaBarang"), parent,
                            {6270, 1950, QStringLiteral("Barcode"), QStringLiteral("Kategori"),
                             QStringLiteral("Kategori")}) {}
};

class AaPelangganHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit AaPelangganHapus(QWidget* parent = nullptr)
        : DialogHapusMaster(QStringLiteral("AaPelangganHapus"), QStringLiteral("AaPelanggan"), parent) {}
};

}  // namespace wp
