// The background window: the wallpaper stretched over the main window's work area behind every
// other window, and the clock at its top right.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

namespace wp {

class FrmMuka : public QWidget {
    Q_OBJECT
public:
    explicit FrmMuka(QWidget* parent = nullptr);

    // The picture shown until a wallpaper has loaded.
    static QPixmap gambarPengganti();
    // The largest wallpaper kept and shown: the primary screen's size in device pixels.
    static QSize ukuranLayar();
    // True once a wallpaper file has been read (the placeholder is no longer shown).
    bool adaWallpaper() const { return adaWallpaper_; }

public slots:
    // Reads wallpaper.jpg from the program's folder by its content, decoded and scaled to the
    // screen in the reading process; a file that is missing, not a picture or one its decoder fails
    // on leaves the picture already shown.
    void AturBackground();
    void AturPenampilanJam();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void letakkanJam();

    QLabel* Image1;
    QLabel* LblLihatSekarang;
    QTimer* TimerJam;
    bool adaWallpaper_ = false;
};

}  // namespace wp
