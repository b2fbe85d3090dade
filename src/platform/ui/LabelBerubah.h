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

// A field a recompute writes (a list's totals after each reload): the text only when it changed, and
// with pas the label then fitted to it. The same text again costs the window no new size and no
// layout pass. A LabelBerubah fires its event as when written through it.
void tulisLabel(QLabel* label, const QString& teks, bool pas = false);

}  // namespace wp::ui
