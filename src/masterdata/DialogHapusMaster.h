// The delete confirmation of the supplier and customer lists: code, name and address of the row, and
// "HAPUS", which has the list window delete its selected row, or "BATAL".
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace wp {

class DialogHapusMaster : public QWidget {
    Q_OBJECT
public:
    // nama: the dialog's registry name; namaDaftar: the list window whose HAPUSDELETETERPILIH runs.
    DialogHapusMaster(const QString& nama, const QString& namaDaftar, QWidget* parent = nullptr);
    ~DialogHapusMaster() override;

    // The labels from the stored row, untrimmed; a NULL keeps the label's "-".
    void isiDari(const db::Baris& b);

    void CmdHapus_Click();
    void CmdBatal_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

    QLabel* TxtKode;
    QLabel* TxtNama;
    QLabel* TxtAlamat;
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;

private:
    QString nama_;
    QString namaDaftar_;
    bool utamaDiaktifkan_ = false;
};

class AaSuplierHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit AaSuplierHapus(QWidget* parent = nullptr)
        : DialogHapusMaster(QStringLiteral("AaSuplierHapus"), QStringLiteral("AaSuplier"), parent) {}
};

class AaPelangganHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit AaPelangganHapus(QWidget* parent = nullptr)
        : DialogHapusMaster(QStringLiteral("AaPelangganHapus"), QStringLiteral("AaPelanggan"), parent) {}
};

}  // namespace wp
