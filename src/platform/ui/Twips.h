// Twips of the original layouts to pixels: 15 twips per pixel (96 dpi logical).
#pragma once

#include <QRect>
#include <QWidget>

namespace wp::ui {

constexpr int twip(int t) { return (t >= 0 ? t + 7 : t - 7) / 15; }
inline QRect twipRect(int kiri, int atas, int lebar, int tinggi)
{
    return QRect(twip(kiri), twip(atas), twip(lebar), twip(tinggi));
}
inline void letakkan(QWidget* w, int kiri, int atas, int lebar, int tinggi)
{
    w->setGeometry(twipRect(kiri, atas, lebar, tinggi));
}

}  // namespace wp::ui
