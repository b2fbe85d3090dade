// The void of one sale by its invoice number: the sale's lines shown first, one question, then the
// void in one transaction and its six messages.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

class CcJualHapus : public QWidget {
    Q_OBJECT
public:
    explicit CcJualHapus(QWidget* parent = nullptr);

    // ---- operations, in the order of the window's method table ------------------------------------
    // LIHAT lists the invoice's lines; the six steps of the void run as one transaction
    // (BatalkanPenjualan), so they have no operations of their own here.
    Q_INVOKABLE void LIHAT();
    Q_INVOKABLE void Header();

    void Form_Activate();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The explanatory text of Text1.
    static QString teksPenjelasan();

    QPlainTextEdit* Text1;
    QLineEdit* TxtFaktur;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;
    QTreeWidget* LV1;

private:
    void Form_Load();
};

}  // namespace wp
