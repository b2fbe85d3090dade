// The barcode label sheet: fifteen Code 39 labels of one item with its price and name, printed as
// one sheet on white or on the window's own background.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class FrmBarcode2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmBarcode2(QWidget* parent = nullptr);

    // The print document: the fifteen label images at their laid-out places, 1:1.
    void AturUkuranDanPosisi();
    // Redraws the fifteen labels from Text1 (nothing when it is empty after trimming).
    void Gambar();
    // Lays the fifteen labels out in the grid from Picture1's size.
    void Ukuran();
    // Looks the code up and fills TxtNama and TxtHargaJual (both emptied when nothing is found).
    void TampilkanDataBarang();
    void GambarBarcode(const QString& teks, QLabel* picture);
    // Fills the list of Text1 with every item code.
    void TampilkanBarang();

    void TxtUkuran_Click();
    void CmdCetak_Click();
    void CmdCetak2_Click();

    // The label height now set (twips) and the image label k (1..15) holds.
    int tinggiLabel() const { return tinggi_; }
    // Label k's place in twips (k 1..15).
    QPoint letak(int k) const { return letak_[k - 1]; }
    QImage gambar(int k) const { return gambar_[k - 1]; }

    QLabel* Label1;
    QComboBox* Text1;
    QLabel* Label2;
    QComboBox* TxtUkuran;
    QPushButton* CmdCetak;
    QPushButton* CmdCetak2;
    QLineEdit* TxtNama;
    QLineEdit* TxtHargaJual;
    QLabel* Picture[15];

private:
    void gantiKode();
    void cetak(bool latarJendela);

    int tinggi_ = 1095;  // the label height set (twips)
    int lebarTw_ = 3000; // Picture1's size in twips, the pitch of the grid
    int tinggiTw_ = 1095;
    QList<QPoint> letak_;
    QImage gambar_[15];
    QList<QPair<QImage, QPoint>> cetakan_;
};

} // namespace wp
