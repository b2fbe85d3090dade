// A menu of link labels that light up under the pointer, as the back office and the report menu
// show them: moving over a link paints every link of the menu in the resting colour and that one in
// the hover colour; moving over the window's own background paints them all in the resting colour.
// Anything else (a group, a heading, a picture, a button) takes no part, so a link that the pointer
// leaves for it keeps the hover colour until the pointer reaches another link or the background.
#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QObject>

namespace wp::ui {

class MenuTautan;

// One link: a transparent label with a hand pointer; Click on a release of the left button over it.
class LabelTautan : public QLabel {
    Q_OBJECT
public:
    LabelTautan(MenuTautan* menu, const QString& nama, const QString& teks, QWidget* induk);
    QColor warna() const;

signals:
    void Click();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MenuTautan* menu_;
    bool ditekan_ = false;
};

class MenuTautan : public QObject {
    Q_OBJECT
public:
    // latar: the window whose own background paints every link in the resting colour.
    explicit MenuTautan(QWidget* latar, QColor biasa = QColor(0, 0, 255), QColor sorot = QColor(255, 0, 0));

    // A new link inside induk (the window or one of its groups), font "MS Sans Serif" 9.75 pt.
    LabelTautan* tambah(QWidget* induk, const QString& nama, const QString& teks);

    // Every link in the resting colour (the menus' BiruSemuaTombol).
    void biruSemua();
    // Every link resting, then this one lit.
    void sorot(LabelTautan* tautan);

    const QList<LabelTautan*>& tautan() const { return tautan_; }
    QColor warnaBiasa() const { return biasa_; }
    QColor warnaSorot() const { return sorot_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void warnai(LabelTautan* t, const QColor& c);

    QWidget* latar_;
    QColor biasa_;
    QColor sorot_;
    QList<LabelTautan*> tautan_;
};

} // namespace wp::ui
