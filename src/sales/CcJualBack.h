// The cashier's backdrop: a borderless full-screen window behind the cashier window that owns it,
// carrying the main window's background and the shop's header line just above the cashier.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace wp {

class CcJualBack : public QWidget {
    Q_OBJECT
public:
    explicit CcJualBack(QWidget* parent = nullptr);
    ~CcJualBack() override;

    // Starts the closing: the backdrop unloads at the first tick of Timer1, 200 ms later.
    Q_INVOKABLE void Keluar();
    Q_INVOKABLE void MenampilkanHeaderFooter();

    QLabel* TxtHeader1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Form_Load();
    void Timer1_Timer();
    void fokusKeKasir();
};

} // namespace wp
