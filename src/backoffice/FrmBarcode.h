// The single barcode label window: a typed code drawn as a Code 39 label in six heights, each with
// its own "Cetak" that prints that label on the default printer.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class FrmBarcode : public QWidget {
    Q_OBJECT
public:
    explicit FrmBarcode(QWidget* parent = nullptr);

    // Draws teks into the label picture (one of Picture1..Picture6) with the module width its height
    // gives; an empty text clears the picture and leaves its width.
    void GambarBarcode(const QString& teks, QLabel* picture);

    void Text1_Change();
    // Prints label k (1..6): its image, cut to the print window's picture area, at 120 x 240 twips of
    // a white page area of 9915 x 3060 twips.
    void CmdCetak_Click(int k);
    void CmdKeluar_Click();

    // The image label k holds now (null when cleared).
    QImage gambar(int k) const { return gambar_[k - 1]; }

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* CmdCetak[6];
    QLabel* Picture[6];
    QPushButton* CmdKeluar;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage gambar_[6];
};

} // namespace wp
