// The purchase backdrop: a borderless full-screen window that the purchase entry window lies over;
// it unloads itself 200 ms after that window has closed.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace wp {

class BbBeliBack : public QWidget {
    Q_OBJECT
public:
    explicit BbBeliBack(QWidget* parent = nullptr);

    // Starts the closing: the backdrop unloads at the first tick of Timer1, 200 ms later.
    Q_INVOKABLE void Keluar();

    QLabel* Label7;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fokusKePembelian();
};

} // namespace wp
