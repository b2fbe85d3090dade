// The colours windows take from the theme palette. The palette window installs its provider when
// it loads; until then the defaults below are used.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <QString>

#include <functional>

namespace wp::ui {

// nama: "Input", "Transaksi", "Konfirmasi", "Registrasi" or "Laporan".
QColor warnaTema(const QString& nama);
void aturPenyediaWarna(std::function<QColor(const QString&)> penyedia);

// Sets a widget's background colour (auto-filled).
void aturLatar(QWidget* w, const QColor& warna);

// The style draws controls through the application's pixmap cache, its entries keyed by each
// window's own palette: every window opened anew (the cashier, a list) adds entries that no later
// window uses, until the cache's limit (10 MB by default) is reached. Set once at the start, a small
// limit keeps what closed windows leave there small; a control drawn again costs microseconds.
inline constexpr int kBatasCacheGayaKb = 1024;
void batasiCacheGaya();

// The main window's ribbon background: the picture full-size windows draw at their top-left corner
// and the colour around it. The main window installs the provider when it loads; without it (or once
// the main window is gone) both are null, and windows keep what they had.
struct LatarUtama {
    QPixmap gambar;
    QColor warna;
};
LatarUtama latarUtama();
void aturPenyediaLatar(std::function<LatarUtama()> penyedia);

// What a full-size window does at load: its own picture := the ribbon's picture (when denganGambar),
// then its background colour := the ribbon's colour. A part the ribbon cannot give is left as it was.
void terapkanLatarUtama(QWidget* w, bool denganGambar = true);
// A window's own picture, drawn at its natural size at the top-left corner over the background
// colour and under the window's controls; a null picture removes it.
void aturGambarLatar(QWidget* w, const QPixmap& gambar);

}  // namespace wp::ui
