// The category dialog of the item entry form, and the list dialog it shares with the unit dialog:
// one keyless table of one text column, listed, added to and deleted from.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

class AaBarangInput;

// What tells the category dialog and the unit dialog apart.
struct JenisDaftarNilai {
    QString namaJendela;   // registry name and objectName
    QString judul;         // caption
    QString tabel;         // the table, whose one column has the same name
    QString namaKotak;     // objectName of the text box
    QString judulKolom;    // title of the value column
    QString pesanKosong;   // an empty text was to be added
    QString pesanDihapus;  // after a delete
    void (AaBarangInput::*isiUlang)();  // refills the entry form's combo on unload
    int lebarTwip;
};

class DialogDaftarNilai : public QWidget {
    Q_OBJECT
public:
    explicit DialogDaftarNilai(const JenisDaftarNilai& jenis, QWidget* parent = nullptr);
    ~DialogDaftarNilai() override;

public slots:
    void IsiLV1();
    void CmdTambah1_Click();
    void CmdHapus1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void kembaliKeForm();

    JenisDaftarNilai jenis_;
    QTreeWidget* LV1;
    QLineEdit* kotak_;  // TxtKategori1 / TxtSatuan1
    QPushButton* CmdTambah1;
    QPushButton* CmdHapus1;
    bool sudahKembali_ = false;
    ui::LaporanMuat laporanMuat_;
};

class AaBarangKategori : public DialogDaftarNilai {
    Q_OBJECT
public:
    explicit AaBarangKategori(QWidget* parent = nullptr);
};

}  // namespace wp
