// A label with a Change event: teksBerubah fires whenever its text changes, whoever writes it, and
// not when the same text is written again (as the text boxes' textChanged already does).
//
// QLabel::setText is not virtual: write through a LabelBerubah* (or call aturTeks), never through a
// QLabel* pointer, or the event does not fire.
#pragma once

#include <QLabel>

namespace wp::ui {

class LabelBerubah : public QLabel {
    Q_OBJECT
public:
    explicit LabelBerubah(QWidget* induk = nullptr);
    LabelBerubah(const QString& nama, QWidget* induk);

public slots:
    void setText(const QString& teks);
    void clear() { setText(QString()); }

public:
    void aturTeks(const QString& teks) { setText(teks); }

signals:
    void teksBerubah(const QString& teks);
};

}  // namespace wp::ui
