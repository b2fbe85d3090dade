// The login window: the first window once the connection is open; its load also carries the start-up
// work that needs an open connection (regional check, reopened connection, schema).
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

// A panel that paints its colour and, over it, a picture unscaled from its top-left corner.
class PanelBergambar : public QWidget {
    Q_OBJECT
public:
    explicit PanelBergambar(QWidget* parent = nullptr);
    void aturWarna(const QColor& warna);
    void aturGambar(const QPixmap& gambar);
    QColor warna() const { return warna_; }
    QPixmap gambar() const { return gambar_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor warna_;
    QPixmap gambar_;
};

// What a ribbon or a themed window offers as its background: a ribbon's BackColor and
// LoadBackground; a window's "BackColor" and "Picture" properties, else those of its ribbon
// "ACPRibbon1" (the colour falling back to the window's palette). Empty when it offers none.
std::optional<QColor> warnaLatarDari(QObject* o);
std::optional<QPixmap> gambarLatarDari(QObject* o);

// The hidden skin window: its ribbon renders the theme NomorTema, and it keeps that ribbon's
// background picture and colour for the login window to copy. Never shown.
class FrmLogin2 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor)
    Q_PROPERTY(QPixmap Picture READ Picture)
public:
    explicit FrmLogin2(QWidget* parent = nullptr);
    QColor BackColor() const { return warna_; }
    QPixmap Picture() const { return gambar_; }

private:
    QColor warna_;
    QPixmap gambar_;
};

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void setVisible(bool visible) override;
    // True when the load found no operator and entered the program without a login.
    bool tanpaOperator() const { return tanpaOperator_; }

public slots:
    void AturSKIN();
    void TampilkanUserName();
    void CekNamaDanPassword();

    void CmdLogin_Click();
    void CmdBatal_Click();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Load();
    void masukTanpaOperator();

    QColor warna_;
    QPixmap gambar_;
    QFrame* Frame1;
    PanelBergambar* Picture1;
    PanelBergambar* Picture2;
    QLabel* Label2;
    QComboBox* TxtNama;
    QLabel* Label3;
    QLineEdit* TxtPassword;
    QPushButton* CmdLogin;
    QPushButton* CmdBatal;

    bool dimuat_ = false;
    bool tanpaOperator_ = false;
};

}  // namespace wp
