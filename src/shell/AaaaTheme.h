// The palette window: hidden for the life of the program, it holds the five colours of the theme
// chosen by NomorTema and a ribbon that carries the theme number.
#pragma once

#include <QColor>
#include <QWidget>

namespace wp::ui {
class Ribbon;
}

namespace wp {

class AaaaTheme : public QWidget {
    Q_OBJECT
public:
    explicit AaaaTheme(QWidget* parent = nullptr);

    ui::Ribbon* ribbon() const { return ACPRibbon1; }
    // The BackColor of the box of "Input", "Transaksi", "Laporan", "Konfirmasi" or "Registrasi"
    // (any case); invalid for another name.
    QColor warna(const QString& nama) const;

    // The palette of a theme number: 0, 2, and every other value.
    static QColor warnaPalet(qint16 nomorTema, const QString& nama);

private:
    void Form_Load();
    QWidget* kotak(const QString& nama) const;

    ui::Ribbon* ACPRibbon1;
    QWidget* PictureInput;
    QWidget* PictureTransaksi;
    QWidget* PictureLaporan;
    QWidget* PictureKonfirmasi;
    QWidget* PictureRegistrasi;
};

}  // namespace wp
