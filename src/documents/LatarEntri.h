// The backdrop an entry window lies over: a borderless full-screen tool window that hands the
// activation on to its entry window and unloads itself 200 ms after that window has closed.
#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace wp {

class LatarEntri : public QWidget {
    Q_OBJECT
public:
    // Starts the closing: the backdrop unloads at the first tick of Timer1, 200 ms later.
    Q_INVOKABLE void Keluar();

    QTimer* Timer1;

protected:
    // nama is the backdrop's objectName, jendela the registry name of the entry window over it.
    LatarEntri(const QString& nama, QString jendela, QWidget* parent);

    // Loads the entry window (its own Load runs first when it is not loaded) and shows it over the
    // backdrop, then takes the input colours; returns the window, or nullptr when it cannot load.
    QWidget* muatEntri();

    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fokusKeEntri();

    QString jendela_;
};

} // namespace wp
