// The item record MASTERBARANG and its entry form AaBarangInput: one item entered or changed, checked,
// stored, the item list refreshed.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/UtamaKembali.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace wp {

namespace ui {
class KeyPreview;
}

// What the entry form stores: texts trimmed, numbers as read from their boxes.
struct DataBarang {
    QString Kode;
    QString Nama;
    QString Kategori;
    QString Satuan;
    double HargaBeli = 0;
    double HargaJual = 0;
    double HargaJual2 = 0;
    double Qty = 0;
    double Jumlah = 0;
    QString SuplierKode;
    QString SuplierNama;
    double StokMin = 0;
    QDate Expired;
    QString Lokasi;
    double DiskonPersen = 0;
};

// The date that stands for "no expiry", and the first date that reads as no expiry.
QDate tanggalTanpaExpired();
QDate batasTanpaExpired();

enum class HasilSimpanBarang {
    Tersimpan,
    KodeGanda,       // the primary key refused the code (any other failure is thrown)
    TidakDitemukan,  // the edited row is gone
};

// The columns that other postings change in an existing row (sales, purchases, stock counts).
const QStringList& kolomStokHarga();

// A failure other than a refused code is thrown (a DbError of its kind).
HasilSimpanBarang tambahBarang(db::Koneksi& k, const DataBarang& b);
// Rewrites the row stored under kodeLama (the code too). Of kolomStokHarga() only the columns named in
// stokHargaDiubah are written, so a sale or purchase posted meanwhile elsewhere survives the edit.
HasilSimpanBarang ubahBarang(db::Koneksi& k, const QString& kodeLama, const DataBarang& b,
                             const QStringList& stokHargaDiubah);

class AaBarangInput : public QWidget {
    Q_OBJECT
public:
    explicit AaBarangInput(QWidget* parent = nullptr);

public slots:
    void IsiKategori();
    void IsiSatuan();
    void IsiSuplier();

    // The two 10 ms timers: the margins of both prices, and the expiry box and label from the picker.
    void Timer1_Timer();
    void TimerExpired_Timer();

    void CmdKodeAuto_Click();
    void CmdKategori_Click();
    void CmdSatuan_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void bangunKontrol();
    void Cexpired_Change(bool dicentang);
    void TxtSuplierKode_Change();

    std::optional<DataBarang> periksaIsian();
    QStringList stokHargaDiubah(const DataBarang& b) const;
    QString kodeAsal() const;
    void simpanDengan(const std::function<HasilSimpanBarang(db::Koneksi&)>& simpan);
    void selesaiTersimpan();
    void bukaDialog(const QString& nama);
    void tutup();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QComboBox* TxtKategori;
    QComboBox* TxtSatuan;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtHargaJual2;
    QLineEdit* TxtQty;
    QComboBox* TxtSuplierKode;
    QLineEdit* TxtStokMin;
    QLineEdit* TxtLokasi;
    QLineEdit* TxtDiskonPersen;
    QCheckBox* Cexpired;
    QLineEdit* TxtSuplierNama;
    QDateEdit* TxtExpired;
    QLineEdit* LblExpired;
    QLineEdit* TxtLaba;
    QLineEdit* TxtLaba2;
    QPushButton* CmdKodeAuto;
    QPushButton* CmdKategori;
    QPushButton* CmdSatuan;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdKeluar;
    QTimer* Timer1;
    QTimer* TimerExpired;
    ui::KeyPreview* keyPreview_;

    // The first expiry recompute after load adopts the picker's date as the item's state: the list's
    // Edit writes a stored expiry between load and that tick, and it must not be replaced.
    bool expiredBelumDibaca_ = true;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

}  // namespace wp
