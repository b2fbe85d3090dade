// The category editors FrmKasInputKategori (the cash book's income and expense lists) and
// CdBiayaInputKategori (the expense book's lists, of which only the second is in view): one editor of
// two lists, its tables, headers and layout given as data. Closing it enables its entry dialog again
// and refills the dialog's category list for the dialog's direction.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

struct BentukEditorKategori;

class EditorKategori : public QWidget {
    Q_OBJECT
public:
    ~EditorKategori() override;

    Q_INVOKABLE void IsiLV1();
    Q_INVOKABLE void IsiLV2();

    void CmdTambah1_Click() { tambah(0); }
    void CmdTambah2_Click() { tambah(1); }
    void CmdHapus1_Click() { hapus(0); }
    void CmdHapus2_Click() { hapus(1); }

    QTreeWidget* LV1;
    QTreeWidget* LV2;
    QLineEdit* TxtKategori1;
    QLineEdit* TxtKategori2;
    QPushButton* CmdTambah1;
    QPushButton* CmdTambah2;
    QPushButton* CmdHapus1;
    QPushButton* CmdHapus2;

protected:
    EditorKategori(const BentukEditorKategori& bentuk, QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

private:
    void isi(int daftar);
    void tambah(int daftar);
    void hapus(int daftar);
    void kembaliKeDialog();

    const BentukEditorKategori& bentuk_;
    bool selesai_ = false;
    ui::LaporanMuat laporanMuat_;
};

class FrmKasInputKategori : public EditorKategori {
    Q_OBJECT
public:
    explicit FrmKasInputKategori(QWidget* parent = nullptr);
};

class CdBiayaInputKategori : public EditorKategori {
    Q_OBJECT
public:
    explicit CdBiayaInputKategori(QWidget* parent = nullptr);
};

} // namespace wp
