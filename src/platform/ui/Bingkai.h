// Windows placed from their screen by the frame the window manager gives them. That frame (title bar
// and borders) is known only some time after a window's first show, and no event says when: a rule
// that reads frameGeometry() therefore runs at each show and again whenever the frame changes, so the
// window ends where its rule puts it with its real frame, not with none.
#pragma once

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace wp::ui {

// The frame around the window's client area; zero where there is none (offscreen, a frameless
// window) and before the window manager has framed the window.
QMargins bingkai(const QWidget* jendela);

// The window's frame rectangle on the screen, by those margins.
QRect bingkaiJendela(const QWidget* jendela);

// Moves the window so that its frame's top-left corner stands at kiriAtas.
void letakkanBingkai(QWidget* jendela, const QPoint& kiriAtas);

// The window's screen, else the primary one; nullptr without any screen.
QScreen* layarJendela(const QWidget* jendela);

// Runs `tata` at each show of the top-level window and again each time its frame changes while it
// is shown. The rule may move and resize the window.
void tataDariBingkai(QWidget* jendela, std::function<void()> tata);

// Centres the window's frame on its screen's available area in the directions given, once for each
// frame it has (`sudah` keeps the frame it was centred with): a re-show with the same frame keeps
// the place the window has, the frame the window manager adds after the first show centres it again.
void pusatkanSekali(QWidget* jendela, Qt::Orientations arah, std::optional<QMargins>& sudah);

// The window centred on its screen by its frame (pusatkanSekali in both directions as its rule).
void pusatkanDiLayar(QWidget* jendela);

// The window, frame included, covers its whole screen (a frameless backdrop covers it with its client).
void penuhiLayar(QWidget* jendela);

} // namespace wp::ui
